// The printers a document can go to: the CUPS queues of the workstation and the built-in PDF
// printer, which writes each print job as a PDF file into a folder. Tests install a fake.
#pragma once

#include "platform/printdoc.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class QPrinter;

namespace tlv {

// The name of the built-in PDF printer.
inline constexpr std::string_view talvern_pdf_printer = "Talvern PDF";

// One print job: pages of a document in the order they print (1-based numbers), as many
// copies as asked, collated or not.
struct print_job {
    const printdoc* doc = nullptr;
    std::vector<int> pages;
    int copies = 1;
    bool collate = true;
    std::int16_t colormode = 1;
};

class printer_system {
public:
    virtual ~printer_system() = default;
    // The installed printers in a stable order, and the default one ("" when none).
    virtual std::vector<std::string> printers() = 0;
    virtual std::string default_printer() = 0;
    // The printer ports ("LPT1:" ...).
    virtual std::vector<std::string> ports() = 0;
    // Whether the printer offers a paper size (a paper_code other than paper_user).
    virtual bool supports_paper(std::string_view printer, std::int16_t code) = 0;
    // Sends the job to the printer; false when it could not be printed.
    virtual bool print(std::string_view printer, const print_job& job) = 0;
    // Why the last print that failed did not print, in words for the user ("" when the
    // printer gave no reason).
    virtual std::string failure() { return {}; }
};

printer_system& printers();
// nullptr puts the real one back. Not owned.
void install_printer_system(printer_system* p);

// The real printers: the queues of the CUPS scheduler (platform/printqueues.h: a job goes to a
// queue as a PDF and counts as printed only when the scheduler says it printed; a refusal, or a
// job it holds, stops or aborts, or one taken out while it still printed, is a failed print
// whose reason failure() gives), then the built-in PDF printer, whose files go
// to `pdffolder` (made when missing) as "Talvern-yyyymmdd-hhmmss.pdf" (-2, -3 ... when taken).
// The ports are the names (first word of each line, "LPT1:") of the port table
// ~/.config/talvern/ports.txt, in their order; `#` starts a comment.
printer_system& qt_printers();
void set_pdf_folder(const std::filesystem::path& folder);
std::filesystem::path pdf_folder();

// Renders the job's pages on a QPrinter set up by the caller (printer or PDF output): full
// page, each page's paper and orientation, the copies done here. False when the printer
// could not be started.
bool render_to_printer(QPrinter& printer, const print_job& job);
// Writes the job's pages as a PDF file (QPdfWriter): drawn whole first, then written into a
// temporary file beside it, flushed to the disk and renamed, so the file is there whole or not
// at all. False when it could not be written, with the system's reason in `reason` ("No space
// left on device"); no file, empty or partial, is left then.
bool write_pdf(const std::filesystem::path& file, const print_job& job, std::string* reason = nullptr);

} // namespace tlv
