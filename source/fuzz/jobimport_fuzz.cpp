// Fuzz target of the jobs screen's import and merge of a folder (libFuzzer): the folder walk
// over files another workstation or a removable drive brought. The input is a list of files,
// each a name byte count, the name, a two-byte length and the content (a bar-list file or
// anything else); they are put into E:\IMPORT and the import runs over them, answering Skip
// for a file that is there already and No to the emptying. Nothing may be written outside the
// data tree of drive C: and the import folder.
//
// Main path: mergeincomingrelline
#include "fuzz_files.h"
#include "jobs/frmjobmaster.h"
#include "records/jobline.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

QApplication* qapp = nullptr;

class import_dialogs : public fuzzfiles::quiet_dialogs {
  public:
    int message(std::string_view prompt, int style, std::string_view title) override {
        if ((style & 7) == tlv::vbOKCancel) return tlv::vbOK;
        return quiet_dialogs::message(prompt, style, title);
    }
    std::string input(std::string_view prompt, std::string_view, std::string_view, bool* cancelled) override {
        if (cancelled) *cancelled = false;
        return prompt.find("Enter Drive letter") != std::string_view::npos ? "E:\\IMPORT" : "S";
    }
};

} // namespace

// The font library keeps its caches (loaded once, on the first text drawn or measured)
// until the process ends: not memory of the program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qapp = new QApplication(*argc, *argv);
    fuzzfiles::start();
    static import_dialogs dialogs;
    tlv::install_dialogs(&dialogs);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzfiles::fresh();
    const fs::path removable = fuzzfiles::root() / "E";
    std::error_code ec;
    fs::remove_all(removable, ec);
    fs::create_directories(removable / "IMPORT");
    tlv::set_drive('E', removable);
    for (const char* folder : {"TALVERN/DATA/BARLISTS", "TALVERN/DATA/REL", "TALVERN/SYSTEM/misc", "TALVERN/DATA/MACROS"})
        fs::create_directories(fuzzfiles::root() / "C" / folder);
    tlv::createlockfile();
    tlv::app.barlistingmode = true;
    std::vector<tlv::jobline> jobs(2);
    jobs[1].Jobnumber = "1201";
    jobs[1].Jobname = "JOB 1201";
    tlv::fputahjoblst(jobs);

    std::size_t at = 0;
    for (int n = 0; n < 20 && at < size; ++n) {
        const std::size_t namelen = data[at++];
        if (at + namelen + 2 > size) break;
        std::string name(reinterpret_cast<const char*>(data) + at, namelen);
        at += namelen;
        const std::size_t length = data[at] | (data[at + 1] << 8);
        at += 2;
        const std::size_t take = std::min(length, size - at);
        for (char& c : name)
            if (c == '/' || c == '\0') c = '_';
        if (name.empty() || name == "." || name == "..") name = "_" + name;
        std::ofstream out(removable / "IMPORT" / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data) + at, static_cast<std::streamsize>(take));
        at += take;
    }

    tlv::show_frmJobmaster();
    if (tlv::frmJobmaster* f = tlv::loadedjobmaster()) {
        f->cmdImportmergedatdetfiles_Click();
        f->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every file stays inside the data tree of C: or the import folder.
    for (const auto& [drive, inside] : {std::pair{"C", "TALVERN"}, std::pair{"E", "IMPORT"}})
        for (fs::recursive_directory_iterator it(fuzzfiles::root() / drive, ec), end; !ec && it != end;
             it.increment(ec))
            if (it->path().lexically_relative(fuzzfiles::root() / drive).begin()->string() != inside) std::abort();
    return 0;
}
