// What the user waits for when a screen closes or opens, on the real clock (a wait counts as
// the user waits it): the bar-list screen closed on a list of 3,000 lines (saved, the release's
// totals brought up to date) beside the save of the same list on the same screen, its plain
// form; and the shipment screen opened from nothing to the end of its activation, when it
// takes the keys typed ahead, beside the reads of the files its activation makes.
#include "benchcheck.h"
#include "benchdrive.h"

#include "barlistscreen/frmbarlst.h"
#include "common/datapaths.h"
#include "common/materialschange.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/drives.h"
#include "records/barline.h"
#include "records/shiprec.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "shipping/zzzship.h"
#include "store/barlistfile.h"
#include "store/certfile.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"
#include "store/lastused.h"
#include "store/releasefile.h"
#include "store/shipperfile.h"
#include "store/smallsettings.h"
#include "weights/totalsengine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int list_lines = 3000;
constexpr int shop_jobs = 200;

// Drive X: with a shop's job master (200 jobs), job BENCH's release BENCH-1 and its list of
// 3,000 straight and bent bars, the shipper folder with the last shipper of this workstation.
struct screens_drive : tlvbench::temp_data_drive {
    screens_drive()
        : temp_data_drive('X', "talvern-screenclosebench",
                          {"TALVERN/DATA/BARLISTS", "TALVERN/DATA/REL", "TALVERN/DATA/shipper", "TALVERN/SYSTEM/misc"}) {
        tlv::set_drive('C', root); // the workstation's own files (its last shipper) on the same folder
        tlv::cfg.systemfolder = "X:\\TALVERN\\SYSTEM\\";
        tlv::cfg.miscfolder = "X:\\TALVERN\\SYSTEM\\misc\\";
        tlv::createlockfile();
        tlv::install_chart_engine();
        tlv::app.barlistingmode = true;
        tlv::matline& m = tlv::mattable[1];
        m.category = "R";
        m.ish = "I";
        m.mat6 = "5";
        m.lbsperunit = 1.043;
        m.wtfactor = "L";
        if (tlv::matcount < 2) tlv::matcount = 2;
        tlv::materials_changed();
        std::vector<tlv::jobline> jobs(1);
        for (int j = 1; j <= shop_jobs; ++j) {
            tlv::jobline job{};
            job.Jobnumber = j == 1 ? std::string("BENCH") : "J" + std::to_string(1000 + j);
            job.Jobname = "HARBOUR QUAY WALL " + std::to_string(j);
            job.customer = "LINDQVIST ANLEGG & BETONG";
            job.szish = "I";
            job.lenim = "I";
            jobs.push_back(job);
        }
        tlv::fputahjoblst(jobs);
        tlv::curjobline = jobs[1];
        tlv::app.jobsavepending = 1; // as the jobs screen sets it for the job it opens
        tlv::relline rel{};
        rel.Releasenumber = rel.relno = "BENCH-1";
        rel.Materialusage = "FOOTINGS AND WALLS";
        std::vector<tlv::relline> rels{tlv::relline{}, rel};
        tlv::fputahrellst("BENCH", rels);
        tlv::currelline = rel;
        std::vector<tlv::barline> lines(list_lines + 1);
        for (int i = 1; i <= list_lines; ++i) {
            tlv::barline& b = lines[static_cast<std::size_t>(i)];
            b = i % 3 == 0 ? tlvbench::bentline("5", 1 + i % 40, "2", {{'A', 48}, {'B', 144}})
                           : tlvbench::straightline("5", 1 + i % 40, 480 + 4 * (i % 100));
            b.line = i;
            b.mark = ("M" + std::to_string(i)).c_str();
        }
        tlv::fputahbarlstwithheader(tlv::barlistfilepath("BENCH-1"), lines);
        tlv::shiprec ship{};
        ship.shipperno = "1235";
        ship.jobno = "BENCH";
        tlv::fputshiprec("1235", ship);
        tlv::fputlastship("1235");
        // What the user waits for is measured: the real clock, not the drive's skipping one.
        tlv::install_clock(nullptr);
    }
};

screens_drive& screensdrive() {
    static screens_drive d;
    return d;
}

std::int64_t closelistbytes() {
    std::error_code ec;
    const auto size = std::filesystem::file_size(screensdrive().root / "TALVERN/DATA/BARLISTS/BENCH-1.DAT", ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

// The screen open on the list, one quantity changed as a user types it.
std::unique_ptr<tlv::frmBarlst> closeopenlist(int n) {
    auto f = std::make_unique<tlv::frmBarlst>();
    f->Form_Load();
    f->on_return = [] {};
    f->barlines[1500].qty = 1 + n % 40;
    QApplication::processEvents();
    return f;
}

// "" when the list on file is the list the screen held (its lines counted), else what is wrong.
std::string listwrong(benchmark::State& state, int n) {
    std::vector<tlv::barline> stored(1);
    tlv::fgetahbarlst(tlv::barlistfilepath("BENCH-1"), stored, true);
    state.counters["lines"] = static_cast<double>(stored.size()) - 1;
    if (closelistbytes() != 3000 + 500LL * list_lines) return "the file holds " + std::to_string(closelistbytes()) + " bytes";
    if (stored.size() != list_lines + 1u || stored[1500].qty != 1 + n % 40) return "the lines on file are not the screen's";
    return {};
}

void BM_CloseBarlist3000Lines(benchmark::State& state) {
    screensdrive();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto f = closeopenlist(++n);
        state.ResumeTiming();
        f->close();
        state.PauseTiming();
        std::vector<tlv::relline> rels(2);
        tlv::fgetahrellst("BENCH", rels);
        std::string wrong = f->hasclosed() ? listwrong(state, n) : "the screen did not close";
        std::int64_t total = 0;
        if (rels.size() >= 2)
            for (const std::int32_t v : rels[1].reltotals.items) total += v;
        if (wrong.empty() && total <= 0) wrong = "the release's totals were not written";
        f.reset();
        if (!wrong.empty()) {
            state.SkipWithError(wrong.c_str());
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CloseBarlist3000Lines)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SaveBarlist3000Lines(benchmark::State& state) {
    screensdrive();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto f = closeopenlist(++n);
        state.ResumeTiming();
        f->savebarlst(true);
        state.PauseTiming();
        const std::string wrong = listwrong(state, n);
        f.reset();
        if (!wrong.empty()) {
            state.SkipWithError(wrong.c_str());
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveBarlist3000Lines)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenShipmentScreen(benchmark::State& state) {
    screensdrive();
    for (auto _ : state) {
        tlv::zzzship* f = tlv::show_zzzship();
        QElapsedTimer t;
        t.start();
        // Its activation runs once it is shown; it takes the keys when that has ended.
        while ((f->activating || f->zjobmaster.size() < 2) && t.elapsed() < 10000)
            QApplication::processEvents();
        state.PauseTiming();
        state.counters["jobs"] = static_cast<double>(f->zjobmaster.size()) - 1;
        const bool right = f->zjobmaster.size() >= shop_jobs + 1u && f->boxtext("txtShipperno") == "1235";
        f->hide();
        delete f;
        if (!right) {
            state.SkipWithError("the screen does not show the last shipper of the shop's jobs");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenShipmentScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ShipmentScreenReadsPlain(benchmark::State& state) {
    screensdrive();
    for (auto _ : state) {
        std::vector<tlv::certrec> certs;
        tlv::fgetcertlst(certs);
        std::vector<tlv::jobline> jobs;
        tlv::fgetahjoblst(jobs);
        tlv::fgetparmsbol();
        std::string last;
        tlv::fgetlastship(last);
        tlv::fgetshiphigh();
        tlv::shiprec ship{};
        tlv::fgetshiprec(last, ship);
        state.counters["jobs"] = static_cast<double>(jobs.size()) - 1;
        if (jobs.size() < shop_jobs + 1u || last != "1235") {
            state.SkipWithError("the shop's files were not read");
            break;
        }
        benchmark::DoNotOptimize(ship);
    }
}
BENCHMARK(BM_ShipmentScreenReadsPlain)->Unit(benchmark::kMillisecond);

} // namespace
