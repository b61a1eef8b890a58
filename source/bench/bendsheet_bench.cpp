// A requested sheet of 15 shipped bend pictures drawn point by point at the smallest step (5
// twips), beside the same sheet with every picture placed whole (step 100). Twenty times the
// steps of the whole pictures make 1.3 to 5 times their time from run to run on a loaded
// machine (67 to 143 ms beside 28 to 51 ms; 70.9 ms beside 28.6 ms, 2.5x, in an earlier run):
// the whole sheet is a floor of the point-by-point one, not a plain form of it.
#include "core/settings.h"
#include "core/state.h"
#include "pictures/frmzzprintbendtypes.h"
#include "pictures/picturemaker.h"
#include "platform/printdoc.h"

#include "benchcheck.h"
#include "benchdrive.h"

#include <benchmark/benchmark.h>

#include <iterator>

namespace {

const char* const sheettypes[] = {"1", "2", "5", "6", "7", "8", "17", "T1", "T2", "T5",
                                  "S1", "S2", "S4A", "22", "24"};

void sheet(benchmark::State& state, int step) {
    tlv::reset_all_state();
    tlvbench::temp_data_drive drive('C', "talvern-bendsheet", {"TALVERN/SYSTEM/misc", "TALVERN/SYSTEM/pix"});
    tlv::cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
    tlv::writeshippedpictures();
    std::size_t circles = 0;
    for (auto _ : state) {
        tlv::VSPrinter().startdoc();
        tlv::cfg.parmline151 = static_cast<std::int16_t>(step);
        tlv::printbendtypesmode = true;
        tlv::bendtypelist = {""};
        for (const char* t : sheettypes) tlv::bendtypelist.push_back(t);
        tlv::show_frmZZprintbendtypes();
        circles = 0;
        std::size_t pictures = 0;
        for (const tlv::print_item& it : tlv::VSPrinter().pages().back().items) {
            circles += it.kind == tlv::item_kind::circle;
            pictures += it.kind != tlv::item_kind::text;
        }
        tlv::release_VSPrinter();
        // Every picture drawn: the shapes of the sheet, its dots only at the smallest step.
        tlvbench::made(state, "shapes", static_cast<double>(pictures), std::size(sheettypes));
        if (step == 5) tlvbench::made(state, "dots", static_cast<double>(circles), 1);
    }
    tlv::reset_all_state();
}

void BM_BendSheetPointByPoint(benchmark::State& state) { sheet(state, 5); }
void BM_BendSheetWhole(benchmark::State& state) { sheet(state, 100); }

} // namespace

BENCHMARK(BM_BendSheetPointByPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BendSheetWhole)->Unit(benchmark::kMillisecond);
