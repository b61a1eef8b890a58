// The jobs screen on a job master of 10,000 jobs: opening it (the load of the whole file, the
// grid set up and the first page shown) and paging through it, beside a plain load of the
// same job master through the data store. The goal is under 100 ms to show the screen.
#include "benchcheck.h"
#include "benchdrive.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/frmjobmaster.h"
#include "platform/clock.h"
#include "platform/drives.h"
#include "store/jobmasfile.h"

#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int bench_jobs = 10000;

// A data drive Y: holding the job master, removed at exit.
struct jobs_drive : tlvbench::temp_data_drive {
    jobs_drive() : temp_data_drive('Y', "talvern-jobsbench", {"TALVERN/DATA/REL", "TALVERN/SYSTEM/misc"}) {
        tlv::cfg.systemfolder = "Y:\\TALVERN\\SYSTEM\\";
        tlv::cfg.miscfolder = "Y:\\TALVERN\\SYSTEM\\misc\\";
        tlv::app.barlistingmode = true;
        std::vector<tlv::jobline> jobs(bench_jobs + 1);
        for (int i = 1; i <= bench_jobs; ++i) {
            tlv::jobline& j = jobs[static_cast<std::size_t>(i)];
            j.Jobnumber = std::to_string(10000 + i);
            j.Jobname = "BENCH JOB " + std::to_string(i);
            j.customer = "CUSTOMER " + std::to_string(i % 97);
            j.szish = "I";
            j.lenim = "I";
            j.contracttons = i % 500;
            j.jobtotals(20, 1) = i * 10;
        }
        tlv::fputahjoblst(jobs);
    }
};

jobs_drive& drive() {
    static jobs_drive d;
    return d;
}

void closescreen() {
    if (tlv::frmJobmaster* f = tlv::loadedjobmaster()) {
        tlv::app.jobmasmodified = false;
        tlv::cfg.locksjobmas = true; // closing writes nothing: the measured part is the showing
        f->close();
        QApplication::processEvents();
        tlv::cfg.locksjobmas = false;
    }
}

void BM_LoadJobMaster(benchmark::State& state) {
    drive();
    std::vector<tlv::jobline> jobs;
    for (auto _ : state) {
        jobs.assign(2, tlv::jobline{});
        tlv::fgetahjoblst(jobs);
        benchmark::DoNotOptimize(jobs.data());
        tlvbench::made(state, "jobs", static_cast<double>(jobs.size()) - 1, bench_jobs);
    }
}
BENCHMARK(BM_LoadJobMaster)->Unit(benchmark::kMillisecond);

// The same load into a new list each time, as every opening of the screen does (the memory
// comes back from the list freed before, as the program keeps freed memory).
void BM_LoadJobMasterFresh(benchmark::State& state) {
    drive();
    for (auto _ : state) {
        std::vector<tlv::jobline> jobs(2);
        tlv::fgetahjoblst(jobs);
        benchmark::DoNotOptimize(jobs.data());
        tlvbench::made(state, "jobs", static_cast<double>(jobs.size()) - 1, bench_jobs);
    }
}
BENCHMARK(BM_LoadJobMasterFresh)->Unit(benchmark::kMillisecond);

void BM_OpenJobsScreen(benchmark::State& state) {
    drive();
    for (auto _ : state) {
        tlv::show_frmJobmaster();
        QApplication::processEvents();
        state.PauseTiming();
        tlv::frmJobmaster* f = tlv::loadedjobmaster();
        // The first page shown: its first job's number in the grid.
        tlvbench::made(state, "screens", f != nullptr && f->grid().text(1, 1).find("10001") != std::string::npos, 1);
        closescreen();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenJobsScreen)->Unit(benchmark::kMillisecond);

void BM_PageThroughJobs(benchmark::State& state) {
    drive();
    tlv::show_frmJobmaster();
    QApplication::processEvents();
    tlv::frmJobmaster& f = *tlv::loadedjobmaster();
    int top = 1;
    for (auto _ : state) {
        top = top + 25 > bench_jobs ? 1 : top + 25;
        f.scrollbar().setValue(top);
        if (f.grid().text(1, 1).find(std::to_string(10000 + top)) == std::string::npos) {
            state.SkipWithError(("the page of job " + std::to_string(10000 + top) + " was not shown").c_str());
            break;
        }
    }
    closescreen();
}
BENCHMARK(BM_PageThroughJobs)->Unit(benchmark::kMicrosecond);

} // namespace
