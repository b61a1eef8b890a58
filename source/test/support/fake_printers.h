// A printer system for tests: a fixed list of printers and ports, paper sizes a printer lacks,
// and a record of every print job (the printer, the pages in order, copies, collation and the
// dump of each page printed). Installs itself while it lives.
#pragma once

#include "platform/pdfnotice.h"
#include "platform/printers.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tlv {

class fake_printers : public printer_system {
public:
    struct job {
        std::string printer;
        std::vector<int> pages;
        int copies = 1;
        bool collate = true;
        std::string title; // the document's title (the PDF's Title, the printer job's name)
    };

    fake_printers() : previous_(&tlv::printers()) { install_printer_system(this); }
    ~fake_printers() override { install_printer_system(previous_); }
    fake_printers(const fake_printers&) = delete;
    fake_printers& operator=(const fake_printers&) = delete;

    std::vector<std::string> printers() override { return names; }
    std::string default_printer() override { return default_name; }
    std::vector<std::string> ports() override { return port_names; }
    bool supports_paper(std::string_view printer, std::int16_t code) override {
        auto it = missing_paper.find(std::string(printer));
        return it == missing_paper.end() || !it->second.count(code);
    }
    bool print(std::string_view printer, const print_job& j) override {
        jobs.push_back({std::string(printer), j.pages, j.copies, j.collate, j.doc ? j.doc->title() : std::string()});
        // A job the PDF printer took is noted as written to `pdf_file`, as the real one does.
        if (succeed && printer == talvern_pdf_printer && !pdf_file.empty()) notepdffile(pdf_file);
        return succeed;
    }

    // Every page printed so far, in order, all jobs together.
    std::vector<int> printed_pages() const {
        std::vector<int> out;
        for (const job& j : jobs) out.insert(out.end(), j.pages.begin(), j.pages.end());
        return out;
    }

    std::vector<std::string> names = {"Office Laser", "Shop Tags", std::string(talvern_pdf_printer)};
    std::string default_name = "Office Laser";
    std::vector<std::string> port_names = {"LPT1:", "LPT2:"};
    std::map<std::string, std::set<std::int16_t>> missing_paper; // printer -> paper codes it lacks
    std::vector<job> jobs;
    bool succeed = true;
    std::filesystem::path pdf_file; // empty: the PDF printer names no file

private:
    printer_system* previous_;
};

} // namespace tlv
