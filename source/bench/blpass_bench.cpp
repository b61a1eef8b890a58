// A 10,000-line style-2 bar list through the print pass (schedule, headings, weight summary,
// trailer) into the print document and out as a PDF, beside the bare print-document cost of
// the same texts and boxes: the texts the pass placed, drawn again as they stand, and the
// grid of each page drawn as merged runs (one box over the rows, one line a row and one a
// column) rather than one box and sixteen rules a row.
#include "benchcheck.h"
#include "common/materialschange.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "printouts/barlistprintout.h"
#include "printouts/printoutstate.h"
#include "records/barline.h"
#include "records/matline.h"
#include "weights/totalsengine.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace blpass_bench {

void fill_table() {
    tlv::reset_all_state();
    tlv::mattable.assign(1501, tlv::matline{});
    int row = 0;
    for (int size = 3; size <= 11; ++size) {
        auto& m = tlv::mattable[static_cast<std::size_t>(++row)];
        m.category = "R";
        m.ish = "I";
        m.mat6 = std::to_string(size);
        m.mat12 = "#" + std::to_string(size);
        m.lbsperunit = 0.0417 * size * size;
        m.wtfactor = "L";
    }
    tlv::matcount = row + 1;
    tlv::materials_changed();
    tlv::install_chart_engine();
    tlv::cfg.barliststyle = 2;
    tlv::cfg.parmline168 = false;
    tlv::tagprintchoices[9] = 75;
    tlv::tagprintchoices[10] = 2;
    tlv::setchoice(2, true);
    tlv::setchoice(4, true);
}

// Runs of one size, straight and bent, as a bar list is ordered.
std::vector<tlv::barline> list_of_lines() {
    std::vector<tlv::barline> lines(1);
    const char* types[] = {"", "", "17", "T1", ""};
    for (int i = 0; i < 10000; ++i) {
        const std::string size = std::to_string(3 + (i / 40) % 9), type = types[i % 5];
        const std::int32_t qty = 1 + i % 17;
        tlv::barline l = type.empty() ? tlvbench::straightline(size, qty, 240 + (i * 37) % 1700)
                                      : tlvbench::bentline(size, qty, type, {{'A', 48 + i % 40}, {'B', 96 + i % 60}});
        l.mark = "M" + std::to_string(i);
        lines.push_back(l);
    }
    return lines;
}

tlv::print_job whole(const tlv::printdoc& doc) {
    tlv::print_job job{&doc, {}, 1, true, 1};
    for (int p = 1; p <= doc.pagecount(); ++p) job.pages.push_back(p);
    return job;
}

// The pass's document, left open, ended and written here.
void printpass(const std::vector<tlv::barline>& lines) {
    tlv::barlistprintout_call call;
    call.lines = &lines;
    call.releasename = "1234-1";
    call.customername = "ACME BUILDERS";
    call.jobname = "BRIDGE DECK";
    call.materialusage = "FOOTINGS";
    call.interactive = false;
    call.keepdocopen = true;
    tlv::barlistprintout(call);
    tlv::VSPrinter().set_preview(true);
    tlv::VSPrinter().enddoc();
}

void BM_BarlistPrintPassToPdf(benchmark::State& state) {
    fill_table();
    const std::vector<tlv::barline> lines = list_of_lines();
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("pass.pdf").toStdString();
    for (auto _ : state) {
        printpass(lines);
        if (!tlv::write_pdf(pdf, whole(tlv::VSPrinter()))) state.SkipWithError("PDF not written");
        tlvbench::made(state, "pages", tlv::VSPrinter().pagecount(), 10000 / 100);
    }
}
BENCHMARK(BM_BarlistPrintPassToPdf)->Unit(benchmark::kMillisecond);

void BM_BareDocumentSameTextsMergedGrid(benchmark::State& state) {
    fill_table();
    printpass(list_of_lines());
    // The pass's texts by page, and the rows and columns its grid covers.
    struct page_items {
        std::vector<tlv::print_item> texts;
        std::set<double> rowtops, columns;
        double left = 1e9, right = 0, top = 1e9, bottom = 0;
    };
    std::vector<page_items> pages;
    for (const tlv::print_page& p : tlv::VSPrinter().pages()) {
        page_items out;
        for (const tlv::print_item& it : p.items) {
            if (it.kind == tlv::item_kind::text) {
                out.texts.push_back(it);
            } else if (it.kind == tlv::item_kind::rectangle) {
                out.rowtops.insert(it.y1);
                out.left = std::min(out.left, it.x1);
                out.right = std::max(out.right, it.x2);
                out.top = std::min(out.top, it.y1);
                out.bottom = std::max(out.bottom, it.y2);
            } else if (it.kind == tlv::item_kind::line) {
                out.columns.insert(it.x1);
            }
        }
        pages.push_back(std::move(out));
    }
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("bare.pdf").toStdString();
    for (auto _ : state) {
        tlv::printdoc doc;
        doc.set_preview(true);
        doc.startdoc();
        bool first = true;
        for (const page_items& p : pages) {
            if (!first) doc.newpage();
            first = false;
            for (const tlv::print_item& t : p.texts) {
                doc.set_fontname(t.fontname);
                doc.set_fontsize(t.fontsize);
                doc.set_fontbold(t.bold);
                doc.set_currentx(t.x1);
                doc.set_currenty(t.y1);
                doc.text(t.text);
            }
            if (p.rowtops.empty()) continue;
            doc.set_brushstyle(1);
            doc.drawrectangle(p.left, p.top, p.right, p.bottom);
            for (double y : p.rowtops) doc.drawline(p.left, y, p.right, y);
            for (double x : p.columns) doc.drawline(x, p.top, x, p.bottom);
        }
        doc.enddoc();
        if (!tlv::write_pdf(pdf, whole(doc))) state.SkipWithError("PDF not written");
        tlvbench::made(state, "pages", doc.pagecount(), 10000 / 100);
    }
}
BENCHMARK(BM_BareDocumentSameTextsMergedGrid)->Unit(benchmark::kMillisecond);

} // namespace blpass_bench
