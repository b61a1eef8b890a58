// The estimating list of 10,000 bar lines drawn on the print document (the list rows with
// their boxes, the page frame, the totals part) and written as a PDF, beside the bare
// document cost: the pages it drew, replayed item by item at the same places and written the
// same way. Measured (2 cores, a machine at twice its cores): 1.1 to 1.4 s beside 0.96 to
// 1.2 s (1.1x). The plain form it replaced drew each row's slot texts apart, 24 rows a page:
// more texts on fewer pages than the list, and slower than the list itself (0.83x).
#include "printouts/estlistframe.h"

#include "benchcheck.h"
#include "printouts/estlistlines.h"
#include "printouts/estlisttotals.h"

#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "records/barline.h"
#include "records/matline.h"
#include "store/smallsettings.h"
#include "weights/totalsengine.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int estbench_lines = 10000;

void estbench_materials() {
    tlv::reset_all_state();
    tlv::mattable.assign(101, tlv::matline{});
    int row = 0;
    for (int size = 3; size <= 11; ++size) {
        auto& m = tlv::mattable[static_cast<std::size_t>(++row)];
        m.category = "R";
        m.ish = "I";
        m.mat6 = std::to_string(size);
        m.mat12 = "#" + std::to_string(size) + " GR60";
        m.lbsperunit = 0.0417 * size * size;
        m.wtfactor = "L";
    }
    tlv::matcount = row + 1;
    tlv::app.estimatingmode = true;
    tlv::cfg.listfontname = "Arial";
    tlv::cfg.parmline66 = 60;
    tlv::install_chart_engine();
}

std::vector<tlv::barline> estbench_list() {
    std::vector<tlv::barline> lines{tlv::barline{}};
    for (int i = 1; i <= estbench_lines; ++i) {
        const std::string size = std::to_string(3 + i % 9);
        tlv::barline l = i % 3 == 0 ? tlvbench::bentline(size, 1 + i % 40, "T1", {{'A', 48 + 4 * (i % 30)}, {'B', 96}})
                                    : tlvbench::straightline(size, 1 + i % 40, 48 * (2 + i % 30));
        l.line = i;
        l.structure = i % 200 == 1 ? "WALL " + std::to_string(i / 200) : "";
        l.comment = "STEP " + std::to_string(i % 17);
        lines.push_back(l);
    }
    return lines;
}

void estbench_write(tlv::printdoc& doc, const std::filesystem::path& pdf, benchmark::State& state) {
    tlv::print_job job{&doc, {}, 1, true, 1};
    for (int p = 1; p <= doc.pagecount(); ++p) job.pages.push_back(p);
    if (!tlv::write_pdf(pdf, job)) state.SkipWithError("PDF not written");
}

// The list of the lines drawn on the print document and ended there.
tlv::printdoc& estbench_document(std::vector<tlv::barline> work) {
    tlv::totals_chart chart;
    tlv::estlist() = tlv::estlist_state{};
    tlv::estlist().lastline = 60;
    tlv::esttotals() = tlv::esttotals_state{};
    tlv::printdoc& doc = tlv::VSPrinter();
    doc.set_preview(true);
    doc.startdoc();
    tlv::estlistlines(work, tlv::estlist_listing{});
    tlv::esttotalspart(work, nullptr, chart);
    doc.enddoc();
    return doc;
}

void BM_EstimatingList10000LinesToPdf(benchmark::State& state) {
    estbench_materials();
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("estlist.pdf").toStdString();
    const std::vector<tlv::barline> source = estbench_list();
    for (auto _ : state) {
        tlv::printdoc& doc = estbench_document(source);
        estbench_write(doc, pdf, state);
        tlvbench::made(state, "pages", doc.pagecount(), estbench_lines / 60);
        tlv::release_VSPrinter();
    }
}
BENCHMARK(BM_EstimatingList10000LinesToPdf)->Unit(benchmark::kMillisecond);

// The baseline: the pages the list drew (its texts, row boxes and rules, its totals part),
// replayed straight onto a document at the same places, a font set only where it changes, and
// written the same way.
void BM_EstimatingListBareDocument(benchmark::State& state) {
    estbench_materials();
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("bare.pdf").toStdString();
    const std::vector<tlv::print_page> pages = estbench_document(estbench_list()).pages();
    tlv::release_VSPrinter();
    for (auto _ : state) {
        tlv::printdoc doc;
        doc.set_preview(true);
        doc.startdoc();
        std::string font;
        double size = 0;
        bool bold = false;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            if (p > 0) doc.newpage();
            for (const tlv::print_item& it : pages[p].items) {
                switch (it.kind) {
                case tlv::item_kind::text:
                    if (it.fontname != font) doc.set_fontname(font = it.fontname);
                    if (it.fontsize != size) doc.set_fontsize(size = it.fontsize);
                    if (it.bold != bold) doc.set_fontbold(bold = it.bold);
                    doc.set_currentx(it.x1);
                    doc.set_currenty(it.y1);
                    doc.text(it.text);
                    break;
                case tlv::item_kind::line: doc.drawline(it.x1, it.y1, it.x2, it.y2); break;
                case tlv::item_kind::rectangle: doc.drawrectangle(it.x1, it.y1, it.x2, it.y2); break;
                default: break;
                }
            }
        }
        doc.enddoc();
        estbench_write(doc, pdf, state);
        tlvbench::made(state, "pages", doc.pagecount(), static_cast<double>(pages.size()));
    }
}
BENCHMARK(BM_EstimatingListBareDocument)->Unit(benchmark::kMillisecond);

} // namespace
