// The line processor on a bar list of 5,000 lines: one typed quantity, from the Change event
// to the recomputed and redrawn line, beside the plain store of the same cell that the screen
// did before the processor (the baseline). The goal is one frame, 16 ms.
#include "benchcheck.h"
#include "benchdrive.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/lineprocessor.h"
#include "common/datapaths.h"
#include "common/materialschange.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "store/barlistfile.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int bench_lines = 5000;

// A data drive X: holding a 5,000-line production list of straight and bent bars, each with
// a mark of its own.
struct lines_drive : tlvbench::temp_data_drive {
    lines_drive()
        : temp_data_drive('X', "talvern-lineprocbench",
                          {"TALVERN/DATA/BARLISTS", "TALVERN/DATA/ESTIMATE", "TALVERN/SYSTEM/misc"}) {
        tlv::cfg.systemfolder = "X:\\TALVERN\\SYSTEM\\";
        tlv::cfg.miscfolder = "X:\\TALVERN\\SYSTEM\\misc\\";
        tlv::app.barlistingmode = true;
        tlv::matline& m = tlv::mattable[1];
        m.category = "R";
        m.ish = "I";
        m.mat6 = "5";
        m.lbsperunit = 1.043;
        m.wtfactor = "L";
        if (tlv::matcount < 2) tlv::matcount = 2;
        tlv::materials_changed();
        tlv::curjobline.Jobnumber = "BENCH";
        tlv::currelline.Releasenumber = "BENCH-1";
        std::vector<tlv::barline> lines(bench_lines + 1);
        for (int i = 1; i <= bench_lines; ++i) {
            tlv::barline& b = lines[static_cast<std::size_t>(i)];
            b = i % 3 == 0 ? tlvbench::bentline("5", 1 + i % 40, "2", {{'A', 48}, {'B', 144}})
                           : tlvbench::straightline("5", 1 + i % 40, 480 + 4 * (i % 100));
            b.line = i;
            b.mark = ("M" + std::to_string(i)).c_str();
        }
        tlv::fputahbarlstwithheader(tlv::barlistfilepath("BENCH-1"), lines);
    }
};

lines_drive& drive() {
    static lines_drive d;
    return d;
}

// The screen open on the list, scrolled to the middle; the cursor on a Qty cell.
std::unique_ptr<tlv::frmBarlst> openscreen() {
    drive();
    auto f = std::make_unique<tlv::frmBarlst>();
    f->Form_Load();
    f->showbarlinepage(2500);
    QApplication::processEvents();
    return f;
}

// Types a new quantity into the Qty cell of line 2500 (a straight bar) and hands it over as
// the grid's Change event does.
void typequantity(tlv::frmBarlst& f, int& n) {
    n = n % 40 + 1;
    const int row = f.gridrowforbarline(2500);
    f.zgrid().set_text(row, 15, std::to_string(n));
    f.zgrid_Change(15, row);
}

void BM_KeystrokeStoredAsTyped(benchmark::State& state) {
    tlv::install_barlst_processor({});
    auto f = openscreen();
    int n = 0;
    for (auto _ : state) typequantity(*f, n);
    tlvbench::made(state, "stored", f->barlines[2500].qty == n, 1);
}
BENCHMARK(BM_KeystrokeStoredAsTyped)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeToRecomputedLine(benchmark::State& state) {
    tlv::install_lineprocessor();
    auto f = openscreen();
    int n = 0;
    for (auto _ : state) typequantity(*f, n);
    tlvbench::made(state, "recomputed", f->barlines[2500].qty == n && f->barlines[2500].cutlen > 0, 1);
    tlv::install_barlst_processor({});
}
BENCHMARK(BM_KeystrokeToRecomputedLine)->Unit(benchmark::kMicrosecond);

// A bent line whose bend type changes between two and its legs A and B are typed again (a new
// type clears the line's dimensions): the lengths are computed again from them (the mark
// synchronisation finds no other line of its mark). The benchmark fails unless the line ends
// with the last type typed and the engine's lengths for it.
void BM_BendTypeToRecomputedLine(benchmark::State& state) {
    tlv::install_lineprocessor();
    auto f = openscreen();
    f->showbarlinepage(2502); // the line on the page: a change elsewhere is not the grid's
    QApplication::processEvents();
    const int row = f->gridrowforbarline(2502);
    bool two = false;
    auto type = [&](int column, const char* text) {
        f->zgrid().set_text(row, column, text);
        f->zgrid_Change(column, row);
    };
    for (auto _ : state) {
        two = !two;
        type(21, two ? "2" : "17");
        type(25, "1-0");
        type(26, "3-0");
    }
    const tlv::barline& b = f->barlines[2502];
    const tlv::barline engine = tlvbench::bentline("5", 1, two ? "2" : "17", {{'A', 48}, {'B', 144}});
    tlvbench::made(state, "recomputed", tlv::trimvalue(b.typ) == (two ? "2" : "17") && b.taglen == engine.taglen &&
                                            b.cutlen == engine.cutlen, 1);
    tlv::install_barlst_processor({});
}
BENCHMARK(BM_BendTypeToRecomputedLine)->Unit(benchmark::kMicrosecond);

} // namespace
