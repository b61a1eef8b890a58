// A placement list of 10,000 bar lines printed to the PDF printer (choices taken as they
// stand, no dialogs), beside the bare print-document cost of the same pages: the items the
// workload's document holds, drawn straight on a document and written as a PDF.
//
// The workload's pages hold, each, its heading (the title in 18-point bold, the release, the
// date, 17 column headings in a row box with 16 column rules), 31 rows each in its box with 16
// rules (the quantity, size, length and mark; the type, A and B of a bent line only) and the
// page number: 66,782 texts, 165,168 lines and 10,323 rectangles on 323 pages. The bare form
// drew no headings and no page numbers and 8 texts on every row (the empty type and legs of
// a straight line among them): 66,666 texts, 160,000 lines, 10,000 rectangles. It now draws
// the workload's items, and before the run its pages are checked against the workload's, page
// by page: texts, their characters, lines and rectangles. Beyond it the workload lays out each
// cell's text, copies and chooses the lines and keeps the print settings; both spend most of
// their time in the PDF engine (drawing the texts, compressing the page streams, allocating).
// Measured (2 cores, 5 repetitions, medians, a machine loaded to 14 on 15 cores, other test
// runs on the same cores): before, 881 ms beside 737 ms (1.20x) and 936 ms beside 723 ms
// (1.29x); after, 881 ms beside 807 ms (1.09x) and 848 ms beside 774 ms (1.10x).
#include "benchcheck.h"
#include "benchdrive.h"
#include "common/lengthtext.h"

#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "printouts/detailoptions.h"
#include "printouts/detailrun.h"
#include "common/materials.h"
#include "common/materialschange.h"
#include "records/matline.h"

#include <QDate>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int detailbench_lines = 10000;
constexpr int detailbench_rows_per_page = 31;

// Every box answers OK at once.
class detailbench_dialogs : public tlv::dialogs {
  public:
    int message(std::string_view, int, std::string_view) override { return tlv::vbOK; }
    std::string input(std::string_view, std::string_view, std::string_view, bool*) override { return {}; }
    std::string open_file(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::string save_file(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::string pick_folder(std::string_view, std::string_view) override { return {}; }
};

std::vector<tlv::barline> detailbench_list() {
    std::vector<tlv::barline> lines(1);
    for (int k = 1; k <= detailbench_lines; ++k) {
        tlv::barline b = k % 3 == 0 ? tlvbench::bentline("5", 1 + k % 20, "17", {{'A', 48}, {'B', 240 + k % 100}})
                                    : tlvbench::straightline("5", 1 + k % 20, 480 + k % 300);
        b.mark = "M" + std::to_string(k % 5000);
        lines.push_back(b);
    }
    return lines;
}

// The placement list printout as the workload runs it: its drive, every box answered OK,
// #5 in the materials, the list font and spacing, the lines in memory.
struct detailbench_workload {
    tlvbench::temp_data_drive drive{'C', "talvern-detailing", {"TALVERN/PDF", "TALVERN/SYSTEM", "TALVERN/MISC"}};
    detailbench_dialogs quiet;
    const std::vector<tlv::barline> lines = detailbench_list();
    tlv::detailing_call call;

    detailbench_workload() {
        tlv::install_dialogs(&quiet);
        tlvbench::putimperialnumber5();
        tlv::cfg.parmline168 = false;
        tlv::cfg.parmline237 = true;
        tlv::cfg.listfontname = "courier";
        tlv::cfg.printlinespacing = 7.2;
        call.lines = &lines;
        call.quiet = true;
        call.releasenumber = "R1";
    }
    ~detailbench_workload() { tlv::install_dialogs(nullptr); }
    detailbench_workload(const detailbench_workload&) = delete;
    detailbench_workload& operator=(const detailbench_workload&) = delete;

    void print() {
        tlv::detopts = tlv::detailing_options{};
        tlv::VSPrinter().set_device("Talvern PDF");
        tlv::detailinglistprintout(call);
    }
};

// What a page holds: its texts, lines and rectangles, and the characters of its texts.
struct detailbench_page {
    int texts = 0, lines = 0, rectangles = 0, other = 0;
    std::size_t characters = 0;
    bool operator==(const detailbench_page&) const = default;
};

std::vector<detailbench_page> detailbench_items(const tlv::printdoc& doc) {
    std::vector<detailbench_page> pages;
    for (const tlv::print_page& page : doc.pages()) {
        detailbench_page p;
        for (const tlv::print_item& it : page.items) {
            switch (it.kind) {
            case tlv::item_kind::text:
                ++p.texts;
                p.characters += it.text.size();
                break;
            case tlv::item_kind::line: ++p.lines; break;
            case tlv::item_kind::rectangle: ++p.rectangles; break;
            default: ++p.other;
            }
        }
        pages.push_back(p);
    }
    return pages;
}

void BM_PlacementListToPdf(benchmark::State& state) {
    detailbench_workload workload;
    for (auto _ : state) {
        workload.print();
        tlvbench::made(state, "pages", tlv::VSPrinter().pagecount(), detailbench_lines / detailbench_rows_per_page);
    }
}
BENCHMARK(BM_PlacementListToPdf)->Unit(benchmark::kMillisecond);

// The placement list's pages drawn straight on a document: on each page the workload's
// heading (the title in 18-point bold, the release, the date, the column headings in their
// row box and rules) and 31 rows, each in its box with 16 column rules; a row's texts as the
// list prints them (the quantity, size, length and mark; the type and A and B of a bent line
// only); the page number at the right. The list font is set once and the title's font around it.
void detailbench_bare(tlv::printdoc& doc, const std::vector<tlv::barline>& lines, const std::string& date) {
    const double rules[] = {4, 7.5, 15, 20.5, 27, 31, 35.25, 39.25, 43.25, 47.25, 51.25, 55.25, 59.25, 63.25, 67.25, 71.25};
    struct placed {
        double x;
        const char* text;
    };
    static const placed headings[] = {{173, "REQ"},      {749, "QTY"},      {1296, "SIZE"},     {2448, "LNGTH"},
                                      {3024, "MARK"},    {4032, "TYP"},     {4708.4, "A   "}, {5284.4, "B   "},
                                      {5860.4, "C   "},  {6436.4, "D   "},  {7012.4, "E   "},  {7502.4, "F/R  "},
                                      {8164.4, "G   "},  {8740.4, "J   "},  {9316.4, "O   "},  {9892.4, "H   "},
                                      {10468.4, "K   "}};
    const auto at = [&doc](double x, double y, std::string_view t) {
        doc.set_currentx(x);
        doc.set_currenty(y);
        doc.text(t);
    };
    // A text that ends at `x` (the list font's characters are 86.4 twips wide).
    const auto ending = [&at](double x, double y, const std::string& t) { at(x - 86.4 * static_cast<double>(t.size()), y, t); };
    const auto rowbox = [&doc, &rules](double y) {
        doc.drawrectangle(0, y - 90, 76 * 144, y + 270);
        for (double x : rules) doc.drawline(x * 144, y - 90, x * 144, y + 270);
    };
    const auto right = [](std::string t, std::size_t width) { return t.size() < width ? std::string(width - t.size(), ' ') + t : t; };
    const auto left = [](std::string t, std::size_t width) { return t.size() < width ? t + std::string(width - t.size(), ' ') : t; };
    doc.set_preview(true);
    doc.set_fontname("courier");
    doc.set_fontsize(7.2);
    doc.set_brushstyle(1);
    doc.startdoc();
    doc.set_origin(360, 360);
    int page = 0;
    int row = detailbench_rows_per_page;
    for (std::size_t k = 1; k < lines.size(); ++k, ++row) {
        if (row == detailbench_rows_per_page) {
            if (page > 0) {
                ending(10944.4, 756, "Page " + std::to_string(page));
                doc.newpage();
            }
            ++page;
            row = 0;
            doc.set_fontname("Arial");
            doc.set_fontsize(18);
            doc.set_fontbold(true);
            at(1851.5, 1584, "** REBAR CUT SHEET & SHIPPING LIST **");
            doc.set_fontname("courier");
            doc.set_fontsize(7.2);
            doc.set_fontbold(false);
            at(9475, 252, "Release Number R1");
            at(9043, 504, date);
            for (const placed& h : headings) at(h.x, 2340, h.text);
            rowbox(2340);
        }
        const double y = 2700 + 360.0 * row;
        const tlv::barline& b = lines[k];
        at(173, y, "  1");
        at(576, y, right(std::to_string(b.qty), 5));
        at(1296, y, "#5");
        at(2362, y, right(tlv::lengthtotext(b.taglen), 6));
        at(3024, y, left(b.mark.str(), 8));
        if (tlv::isbentline(b)) {
            at(4032, y, right(tlv::trimvalue(b.typ.str()), 3));
            ending(5054, y, tlv::trimvalue(tlv::lengthtotext(b.dim[1])));
            ending(5630.4, y, tlv::trimvalue(tlv::lengthtotext(b.dim[2])));
        }
        rowbox(y);
    }
    ending(10944.4, 756, "Page " + std::to_string(page));
    doc.enddoc();
}

void BM_BarePlacementPagesToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("placement.pdf").toStdString();
    const std::vector<tlv::barline> lines = detailbench_list();
    const std::string date = QLocale::c().toString(QDate::currentDate(), QStringLiteral("dddd, MMM d yyyy")).toStdString();
    {
        // The same items as the workload's document, page by page, or no figure.
        std::vector<detailbench_page> printed;
        {
            detailbench_workload workload;
            workload.print();
            printed = detailbench_items(tlv::VSPrinter());
        }
        tlv::printdoc doc;
        detailbench_bare(doc, lines, date);
        const std::vector<detailbench_page> drawn = detailbench_items(doc);
        for (std::size_t p = 0; p < std::max(printed.size(), drawn.size()); ++p)
            if (p >= printed.size() || p >= drawn.size() || !(printed[p] == drawn[p])) {
                const auto said = [](const std::vector<detailbench_page>& d, std::size_t p) {
                    if (p >= d.size()) return std::string("no page");
                    return std::to_string(d[p].texts) + " texts of " + std::to_string(d[p].characters) + " characters, " +
                           std::to_string(d[p].lines) + " lines, " + std::to_string(d[p].rectangles) + " rectangles, " +
                           std::to_string(d[p].other) + " other items";
                };
                const std::string why = "page " + std::to_string(p + 1) + ": " + said(drawn, p) + " beside the workload's " +
                                        said(printed, p);
                state.SkipWithError(why.c_str());
                return;
            }
    }
    for (auto _ : state) {
        tlv::printdoc doc;
        detailbench_bare(doc, lines, date);
        tlv::print_job job{&doc, {}, 1, true, 1};
        for (int p = 1; p <= doc.pagecount(); ++p) job.pages.push_back(p);
        if (!tlv::write_pdf(pdf, job)) state.SkipWithError("PDF not written");
        tlvbench::made(state, "pages", doc.pagecount(), detailbench_lines / detailbench_rows_per_page);
    }
}
BENCHMARK(BM_BarePlacementPagesToPdf)->Unit(benchmark::kMillisecond);

} // namespace
