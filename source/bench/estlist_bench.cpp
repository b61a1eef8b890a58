// The estimating list of 10,000 bar lines drawn on the print document (the list rows with
// their boxes, the page frame, the totals part) and written as a PDF, beside the bare
// document cost: the same row texts and boxes, formatted beforehand, drawn at the same places
// and written the same way.
#include "printouts/estlistframe.h"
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
        tlv::barline l;
        l.line = i;
        l.structure = i % 200 == 1 ? "WALL " + std::to_string(i / 200) : "";
        l.szgr = std::to_string(3 + i % 9);
        l.qty = 1 + i % 40;
        l.taglen = 48 * (2 + i % 30);
        l.typ = i % 3 == 0 ? "T1" : "";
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

void BM_EstimatingList10000LinesToPdf(benchmark::State& state) {
    estbench_materials();
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("estlist.pdf").toStdString();
    const std::vector<tlv::barline> source = estbench_list();
    for (auto _ : state) {
        std::vector<tlv::barline> work = source;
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
        estbench_write(doc, pdf, state);
        state.counters["pages"] = doc.pagecount();
        tlv::release_VSPrinter();
    }
}
BENCHMARK(BM_EstimatingList10000LinesToPdf)->Unit(benchmark::kMillisecond);

// The baseline: every row of the list as its slot texts, ready, drawn with one box and the
// column rules a row, 24 rows a page, and the same PDF writer.
void BM_EstimatingListBareDocument(benchmark::State& state) {
    estbench_materials();
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("bare.pdf").toStdString();
    std::vector<tlv::barline> work = estbench_list();
    std::vector<std::vector<std::pair<double, std::string>>> rows;
    for (std::size_t i = 1; i < work.size(); ++i) {
        tlv::estlinerow(work[i], tlv::estlist_listing{});
        std::vector<std::pair<double, std::string>> r;
        const double x[] = {0, 4, 6, 8, 11, 27, 28, 32.75, 36.25, 40, 41, 54, 55.65, 57.5, 75.5, 3, 20};
        for (int k = 1; k <= 16; ++k)
            if (!tlv::estlist().rowtext[static_cast<std::size_t>(k)].empty())
                r.emplace_back(x[k], tlv::estlist().rowtext[static_cast<std::size_t>(k)]);
        rows.push_back(std::move(r));
    }
    const double rules[] = {3.5, 5.75, 7.75, 10.5, 19.75, 23.5, 27.5, 32, 34, 36.5, 40.25, 46.5, 54.75, 57.25, 70.5};
    for (auto _ : state) {
        tlv::printdoc doc;
        doc.set_preview(true);
        doc.set_fontname("Arial");
        doc.set_fontsize(8.5);
        doc.startdoc();
        int row = 0;
        for (const auto& r : rows) {
            if (row == 24) {
                doc.newpage();
                row = 0;
            }
            const double y = (15 + 2 * row) * 180;
            doc.drawrectangle(0, y - 90, 76 * 144, y + 270);
            for (double c : rules) doc.drawline(c * 144, y - 90, c * 144, y + 270);
            for (const auto& [col, text] : r) {
                doc.set_currentx(col * 144);
                doc.set_currenty(y);
                doc.text(text);
            }
            ++row;
        }
        doc.enddoc();
        estbench_write(doc, pdf, state);
        state.counters["pages"] = doc.pagecount();
    }
}
BENCHMARK(BM_EstimatingListBareDocument)->Unit(benchmark::kMillisecond);

} // namespace
