// A placement list of 10,000 bar lines printed to the PDF printer (choices taken as they
// stand, no dialogs), beside the bare print-document cost of the same pages: the same texts,
// row boxes and column rules drawn straight on a document and written as a PDF.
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

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>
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

void BM_PlacementListToPdf(benchmark::State& state) {
    tlvbench::temp_data_drive drive('C', "talvern-detailing", {"TALVERN/PDF", "TALVERN/SYSTEM", "TALVERN/MISC"});
    detailbench_dialogs quiet;
    tlv::install_dialogs(&quiet);
    if (tlv::mattable.size() < 2) tlv::mattable.resize(2);
    tlv::matline& rebar = tlv::mattable[1];
    rebar.category = "R";
    rebar.ish = "I";
    rebar.mat6 = "5";
    rebar.mat12 = "#5";
    rebar.lbsperunit = 1.043;
    if (tlv::matcount < 2) tlv::matcount = 2;
    tlv::materials_changed();
    tlv::cfg.parmline168 = false;
    tlv::cfg.parmline237 = true;
    tlv::cfg.listfontname = "courier";
    tlv::cfg.printlinespacing = 7.2;
    const std::vector<tlv::barline> lines = detailbench_list();
    tlv::detailing_call call;
    call.lines = &lines;
    call.quiet = true;
    call.releasenumber = "R1";
    for (auto _ : state) {
        tlv::detopts = tlv::detailing_options{};
        tlv::VSPrinter().set_device("Talvern PDF");
        tlv::detailinglistprintout(call);
        tlvbench::made(state, "pages", tlv::VSPrinter().pagecount(), detailbench_lines / detailbench_rows_per_page);
    }
    tlv::install_dialogs(nullptr);
}
BENCHMARK(BM_PlacementListToPdf)->Unit(benchmark::kMillisecond);

void BM_BarePlacementPagesToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("placement.pdf").toStdString();
    const std::vector<tlv::barline> lines = detailbench_list();
    const double rules[] = {4, 7.5, 15, 20.5, 27, 31, 35.25, 39.25, 43.25, 47.25, 51.25, 55.25, 59.25, 63.25, 67.25, 71.25};
    for (auto _ : state) {
        tlv::printdoc doc;
        doc.set_preview(true);
        doc.set_fontname("courier");
        doc.set_fontsize(7.2);
        doc.startdoc();
        int row = 0;
        for (std::size_t k = 1; k < lines.size(); ++k, ++row) {
            if (row == detailbench_rows_per_page) {
                doc.newpage();
                row = 0;
            }
            const double y = (15 + 2.0 * row) * 180;
            const tlv::barline& b = lines[k];
            const std::string texts[] = {"  1",       std::to_string(b.qty),          "#5 Gr60",   tlv::lengthtotext(b.taglen),
                                         b.mark.str(), b.typ.str(), tlv::lengthtotext(b.dim[1]), tlv::lengthtotext(b.dim[2])};
            const double xs[] = {3, 7, 9, 20, 21, 28, 35.1, 39.1};
            for (int t = 0; t < 8; ++t) {
                doc.set_currentx(xs[t] * 144);
                doc.set_currenty(y);
                doc.text(texts[t]);
            }
            doc.set_brushstyle(1);
            doc.drawrectangle(0, y - 90, 76 * 144, y + 270);
            for (double x : rules) doc.drawline(x * 144, y - 90, x * 144, y + 270);
        }
        doc.enddoc();
        tlv::print_job job{&doc, {}, 1, true, 1};
        for (int p = 1; p <= doc.pagecount(); ++p) job.pages.push_back(p);
        if (!tlv::write_pdf(pdf, job)) state.SkipWithError("PDF not written");
        tlvbench::made(state, "pages", doc.pagecount(), detailbench_lines / detailbench_rows_per_page);
    }
}
BENCHMARK(BM_BarePlacementPagesToPdf)->Unit(benchmark::kMillisecond);

} // namespace
