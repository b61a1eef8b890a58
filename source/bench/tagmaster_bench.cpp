// A tag run of a 5,000-line bar list in style 41 to PDF in master-bundle order (the counting
// pass, the grouping, a MASTER BUNDLE tag before each master bundle's tags), beside the same
// tags of the same list in line order in one pass: what the master-bundle order costs.
#include "benchdrive.h"
#include "common/datapaths.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "records/matline.h"
#include "store/barlistfile.h"
#include "tags/loadlist.h"
#include "tags/tagpass.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace tagmasterbench {

constexpr int bench_lines = 5000;

// Every box answered as a run without questions would: starting numbers 1, OK.
struct answering_dialogs : tlv::dialogs {
    int message(std::string_view, int, std::string_view) override { return tlv::vbOK; }
    std::string input(std::string_view, std::string_view, std::string_view, bool* cancelled) override {
        if (cancelled) *cancelled = false;
        return "1";
    }
    std::string open_file(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::string save_file(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::string pick_folder(std::string_view, std::string_view) override { return {}; }
};

// The master order's lists are the bar-list printout's work, not the tags'.
struct nolists : tlv::loadlist_links {
    bool runlistprintout(const tlv::loadlistprintoutrequest&) override { return true; }
};

void setup() {
    tlv::reset_all_state();
    tlv::cfg.datadrive = "X:";
    tlv::mattable.assign(101, tlv::matline{});
    for (int size = 3; size <= 11; ++size) {
        auto& m = tlv::mattable[static_cast<std::size_t>(size - 2)];
        m.category = "R";
        m.ish = "I";
        m.mat6 = std::to_string(size);
        m.mat12 = "#" + std::to_string(size);
        m.lbsperunit = 0.0417 * size * size;
        m.wtfactor = "L";
    }
    tlv::matcount = 10;
    tlv::app.imperialmode = true;
    tlv::app.barlistingmode = true;
    tlv::cfg.installcode = 41;
    tlv::cfg.parmline411 = true;
    tlv::cfg.parmline168 = false;
    tlv::cfg.asktagalignment = false;
    tlv::curjobline = tlv::jobline{};
    tlv::currelline = tlv::relline{};
    tlv::curjobline.Jobnumber = "1234";
    tlv::curjobline.lenim = "I";
    tlv::currelline.Releasenumber = "R1";
    // Lines of several sizes and lengths, so that like lines gather into master bundles.
    std::vector<tlv::barline> lines(1);
    for (int n = 0; n < bench_lines; ++n) {
        tlv::barline l{};
        l.qty = 1 + n % 7;
        l.szgr = std::to_string(3 + n % 5);
        l.taglen = 480 + 48 * (n % 11);
        l.mark = "M" + std::to_string(n);
        lines.push_back(l);
    }
    tlv::fputahbarlstwithheader(tlv::barlistfilepath("R1"), lines);
    tlv::tagfilelist.clear();
    tlv::tagfilelist(1, 1) = "R1";
    tlv::tagfilelist(1, 2) = "Imperial";
}

// One run of the list, to the PDF; `master` in master-bundle order with its counting pass.
void runonce(bool master, const std::filesystem::path& pdf) {
    tlv::release_VSPrinter();
    tlv::tagrun run;
    run.filecount = 1;
    run.savedjobline = tlv::curjobline;
    run.savedrelline = tlv::currelline;
    tlv::startloadlistrun();
    if (master) {
        tlv::mastertagsmode = true;
        tlv::tagrunletter = "A";
        tlv::tagruntable.assign(2, tlv::tagrunentry{});
        run.firstpass = true;
        run.tagspass = false;
        run.loadlistpass = true;
        tlv::runtagpass(run);
        tlv::tagrunlinecount = 0;
        run.firstpass = false;
    }
    run.tagspass = true;
    run.loadlistpass = false;
    // The run ends its document: the pages are written out from the preview shown at the end.
    tlv::install_modal_hook([&pdf](tlv::form& f) {
        if (QPushButton* ok = f.button("cmdOkay")) {
            ok->click();
            return;
        }
        std::vector<int> pages;
        for (int p = 1; p <= tlv::VSPrinter().pagecount(); ++p) pages.push_back(p);
        tlv::write_pdf(pdf, tlv::print_job{&tlv::VSPrinter(), pages, 1, true, 2});
        tlv::printerok = true;
        f.close();
    });
    tlv::runtagpass(run);
    tlv::install_modal_hook({});
}

void bench(benchmark::State& state, bool master) {
    tlvbench::temp_data_drive drive('X', "tagmasterbench", {"TALVERN/DATA/BARLISTS", "TALVERN/SYSTEM/misc"});
    answering_dialogs answers;
    tlv::install_dialogs(&answers);
    setup();
    nolists lists;
    tlv::install_loadlist_links(&lists);
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("tags.pdf").toStdString();
    for (auto _ : state) {
        state.PauseTiming();
        setup(); // the list unmarked again
        state.ResumeTiming();
        runonce(master, pdf);
    }
    tlv::install_loadlist_links(nullptr);
    tlv::install_dialogs(nullptr);
}

void BM_TagRun5000LinesMasterBundleOrderToPdf(benchmark::State& state) { bench(state, true); }
BENCHMARK(BM_TagRun5000LinesMasterBundleOrderToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_TagRun5000LinesLineOrderToPdf(benchmark::State& state) { bench(state, false); }
BENCHMARK(BM_TagRun5000LinesLineOrderToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace tagmasterbench
