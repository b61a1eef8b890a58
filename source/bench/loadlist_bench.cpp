// A load list of 5,000 tags (25 rows and 25 bend pictures a page, 200 pages) drawn on the
// print document and written as a PDF, beside the bare cost of the same 5,000 pictures drawn
// at the same places and written as a PDF: what the rows, boxes and page headers add. Both
// check that every tag's picture was drawn, each dot of its file a rectangle, beside the pages.
#include "benchcheck.h"
#include "common/materialschange.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/bendshape.h"
#include "platform/drives.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "printouts/loadlistprint.h"
#include "printouts/printsession.h"
#include "records/matline.h"
#include "tags/loadlist.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace loadlistbench {

constexpr int bench_tags = 5000;

// A drive C: with the T1 dot picture and the two rebar sizes the list and its pictures name.
struct loadlist_setup {
    QTemporaryDir dir;
    loadlist_setup() {
        tlv::reset_all_state();
        tlv::set_drive('C', dir.path().toStdString());
        const std::filesystem::path pix = std::filesystem::path(dir.path().toStdString()) / "TALVERN/SYSTEM/pix";
        std::filesystem::create_directories(pix);
        std::string pcs(1600, '\0');
        for (int c = 1; c <= 150; ++c) {
            pcs[static_cast<std::size_t>(c - 1)] = '\x80';
            pcs[static_cast<std::size_t>(160 * 9 + c - 1)] = '\x01';
        }
        for (int j = 1; j <= 10; ++j) pcs[static_cast<std::size_t>(160 * (j - 1) + 40)] = '\xFF';
        std::ofstream(pix / "TT1.PCS", std::ios::binary).write(pcs.data(), static_cast<std::streamsize>(pcs.size()));
        for (const char c : pcs) dots += std::popcount(static_cast<unsigned char>(c));
        for (int k : {1, 2}) {
            tlv::mattable[static_cast<std::size_t>(k)].category = "R";
            tlv::mattable[static_cast<std::size_t>(k)].mat6 = k == 1 ? "4" : "5";
            tlv::mattable[static_cast<std::size_t>(k)].lbsperunit = k == 1 ? 0.668 : 1.043;
        }
        tlv::matcount = 3;
        tlv::cfg.parmline168 = true; // the document is previewed, not printed, when it ends
        tlv::materials_changed();
        tlv::loadlisttable.assign(1, tlv::loadlisttablerow{});
        for (int t = 1; t <= bench_tags; ++t) {
            tlv::loadlisttablerow r{};
            r[1] = std::to_string(t);
            r[2] = "10";
            r[3] = "#5";
            r[4] = "12-06";
            r[5] = "M" + std::to_string(t);
            r[6] = "T1";
            r[7] = "130";
            r[9] = "2";
            r[10] = " 1-00";
            r[11] = "10-06";
            tlv::loadlisttable.push_back(r);
        }
    }
    ~loadlist_setup() { tlv::reset_all_state(); }
    double dots = 0; // the dots of the T1 picture, one rectangle each where a picture is drawn
};

void writepdf(benchmark::State& state, const std::filesystem::path& pdf) {
    tlv::printdoc& doc = tlv::VSPrinter();
    doc.enddoc();
    tlv::print_job job{&doc, {}, 1, true, 1};
    for (int p = 1; p <= doc.pagecount(); ++p) job.pages.push_back(p);
    if (!tlv::write_pdf(pdf, job)) state.SkipWithError("PDF not written");
}

void BM_LoadListWithPicturesToPdf(benchmark::State& state) {
    loadlist_setup setup;
    const std::filesystem::path pdf = setup.dir.filePath("loadlist.pdf").toStdString();
    std::vector<tlv::barline> lines(1);
    tlv::jobline job;
    tlv::relline rel;
    for (auto _ : state) {
        tlv::VSPrinter().set_preview(true);
        {
            tlv::printsession_scope scope;
            tlv::printloadlist(lines, job, rel);
        }
        // Every tag's picture drawn: its file found and read, each dot of it a rectangle.
        const double drawn = tlvbench::items(tlv::VSPrinter(), tlv::item_kind::rectangle);
        writepdf(state, pdf);
        tlvbench::made(state, "pages", tlv::VSPrinter().pagecount(), bench_tags / 25);
        tlvbench::made(state, "dots", drawn, bench_tags * setup.dots);
        tlv::release_VSPrinter();
    }
}
BENCHMARK(BM_LoadListWithPicturesToPdf)->Unit(benchmark::kMillisecond);

// The same pictures alone: the fields made once, each picture drawn where the list puts it.
void BM_BarePicturesToPdf(benchmark::State& state) {
    loadlist_setup setup;
    const std::filesystem::path pdf = setup.dir.filePath("pictures.pdf").toStdString();
    tlv::bendfieldset fields = tlv::emptybendfields();
    fields[12] = "T1";
    for (auto _ : state) {
        tlv::printdoc& doc = tlv::VSPrinter();
        doc.set_preview(true);
        doc.startdoc();
        for (int t = 1; t <= bench_tags; ++t) {
            const int row = (t - 1) % 25 + 1;
            if (t > 1 && row == 1) doc.newpage();
            tlv::bendfieldset f = fields;
            tlv::drawbendshape(f, static_cast<std::int32_t>(std::lround(6.2 * 1440)),
                               static_cast<std::int32_t>(std::lround((2.063 + (row - 1) / 3.0) * 1440)), 0.25, false,
                               false, "");
        }
        // Every tag's picture drawn: its file found and read, each dot of it a rectangle.
        const double drawn = tlvbench::items(tlv::VSPrinter(), tlv::item_kind::rectangle);
        writepdf(state, pdf);
        tlvbench::made(state, "pages", tlv::VSPrinter().pagecount(), bench_tags / 25);
        tlvbench::made(state, "dots", drawn, bench_tags * setup.dots);
        tlv::release_VSPrinter();
    }
}
BENCHMARK(BM_BarePicturesToPdf)->Unit(benchmark::kMillisecond);

} // namespace loadlistbench
