// A tag run at the installation a first start writes (only the tag style, 13, chosen), in an
// imperial and a metric job: every tag of a bent bar carries a record that a bending machine
// takes, read back from the PDF by the guideline's rules, or prints "NO BAR CODE" in its place,
// and the run names each such line once with what went wrong. The bar list holds a stirrup
// whose last bend the formula puts past 180 degrees (S9L), a hoop with a lap (an arc past a
// full turn), a ladder whose dimensions make no loop (two tags), a type that had a leg row but
// no bar code (GU), a type with no bar-code shape (80), a hooked bar, a straight bar, and two
// offset bars (19) whose bends take their angles from the offsets H and K: one typed without H,
// which would bend through no angle at its first bend, and one with both; a hoop with a tail and
// no lap, and a hairpin whose arc C is no half turn of its radius R (a record of it would not
// add up to its length).
#include "tags/tagrun.h"

#include "app/defaultinstall.h"
#include "app/prefapply.h"
#include "bending/taglength.h"
#include "common/barsize.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "store/barlistfile.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "support/bvbs_reader.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"
#include "support/pdf_reader.h"
#include "support/symbol_reader.h"
#include "tags/tagrun_fixture.h"
#include "tags/tagrunprint_fixture.h"
#include "tags/symbolfitbar.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tlv::test {
namespace {

class tagrecordrun : public tagrun_test_base, public ::testing::WithParamInterface<bool> {
  protected:
    modal_driver driver;
    fake_printers printers;

    tagrecordrun() {
        install_parms_applier([](bool& changed) { applyparmslines(changed); });
        EXPECT_TRUE(writedefaultinstall(drive.folder('C')).ok);
    }
    ~tagrecordrun() override { install_parms_applier({}); }

    bool metric() const { return GetParam(); }
    // A length: quarter inches in the imperial job, their millimetres in the metric one.
    std::int32_t len(std::int32_t quarters) const { return metric() ? static_cast<std::int32_t>(std::lround(quarters * 6.35)) : quarters; }

    barline line(std::string_view type, std::int32_t qty, std::string_view mark,
                 std::initializer_list<std::pair<int, std::int32_t>> dims) const {
        barline l{};
        l.qty = qty;
        l.szgr = metric() ? "15M" : "5";
        l.typ = type;
        l.mark = mark;
        std::int32_t total = 0;
        for (const auto& [n, v] : dims) {
            l.dim[static_cast<std::size_t>(n)] = len(v);
            total += len(v);
        }
        // The bar list's tag length of the line, out to out, worked out in the job's units; the
        // sum of its dimensions where the type's rule gives none (a ladder whose loops do not fit).
        const symbolfitunits units(metric(), metric() ? "H" : "");
        const std::int32_t rule = calctaglen(type, l.dim, l.szgr.str()).value_or(0);
        l.taglen = l.cutlen = rule > 0 ? rule : total;
        return l;
    }
};

// Dimension positions in a bar line: A B C D E F G J O H K R.
constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7, J = 8, O = 9, H = 10, K = 11, R = 12;

TEST_P(tagrecordrun, EveryTagCarriesARecordOrSaysNoBarCode) {
    ASSERT_TRUE(getparms());
    parmslines.setvalue(7, "13");
    applyparms();
    ASSERT_TRUE(fgetahmaterials().ok);
    cfg.datadrive = "X:";
    barcodestdformat = !app.parmsossizemode; // as the start-up sets it

    const std::vector<barline> lines = {
        barline{},
        line("S9L", 10, "S9L1", {{A, 480}, {B, 96}, {C, 240}, {D, 120}, {G, 300}, {H, 50}}),
        line("T3", 10, "HOOP1", {{O, 96}, {K, 24}}),
        line("3A", 300, "LAD1", {{A, 480}, {B, 96}, {C, 48}, {D, 48}, {O, 100}, {J, 7}}),
        line("GU", 10, "GU1", {{B, 96}, {C, 240}, {E, 96}, {F, 240}}),
        line("80", 10, "EIGHTY", {{B, 96}, {O, 240}, {H, 48}}),
        line("1", 10, "HOOK1", {{A, 480}, {G, 40}}),
        line("", 10, "STR1", {}),
        line("19", 10, "OFFS1", {{B, 48}, {C, 96}, {D, 48}, {K, 12}}),
        line("19", 10, "OFFS2", {{B, 48}, {C, 96}, {D, 48}, {H, 12}, {K, 12}}),
        line("T3", 10, "HOOP2", {{O, 96}, {G, 48}}),
        line("T36", 10, "HAIR1", {{A, 24}, {B, 96}, {C, 100}, {D, 96}, {E, 48}, {G, 24}, {R, 48}}),
    };
    std::vector<barline> written = lines;
    written[7].taglen = written[7].cutlen = len(960);
    curjobline = jobline{};
    currelline = relline{};
    curjobline.Jobnumber = "J117";
    curjobline.Jobname = "HARBOUR PIER";
    curjobline.customer = "RIVERSIDE CONCRETE SUPPLY";
    curjobline.lenim = metric() ? "M" : "I";
    curjobline.szish = metric() ? "H" : "I";
    currelline.Releasenumber = "A1";
    ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath("A1"), written).ok);
    setunitsfromjob();

    QTemporaryDir dir;
    const std::vector<printeddocument> documents = printtagsasasked(
        driver, dialogs, dir, "A1",
        {"Line 2 (bend type T3, mark HOOP1) bends an arc past a full turn, which a bar code cannot describe: its tags "
         "print \"NO BAR CODE\" in place of the bar code.",
         "Line 3 (bend type 3A, mark LAD1): its dimensions make no shape of its bend type that a bar code describes: its "
         "tags print \"NO BAR CODE\" in place of the bar code.",
         "Line 5 (bend type 80, mark EIGHTY): its bend type has no bar-code shape: its tags print \"NO BAR CODE\" in "
         "place of the bar code.",
         "Line 8 (bend type 19, mark OFFS1) lacks a bend dimension: its tags print \"NO BAR CODE\" in place of the bar "
         "code.",
         "Line 11 (bend type T36, mark HAIR1): its legs and arcs do not add up to its length: its tags print \"NO BAR "
         "CODE\" in place of the bar code."});
    ASSERT_EQ(documents.size(), 2u);

    // One tag a page, in the order of the lines (the ladder's 300 bars in two bundles).
    const std::vector<std::pair<const char*, bool>> tags = {{"S9L1", true},  {"HOOP1", false}, {"LAD1", false},
                                                            {"LAD1", false}, {"GU1", true},    {"EIGHTY", false},
                                                            {"HOOK1", true}, {"STR1", false},  {"OFFS1", false},
                                                            {"OFFS2", true},  {"HOOP2", true},  {"HAIR1", false}};
    std::vector<std::pair<const print_page*, std::pair<int, const printeddocument*>>> pages;
    for (const printeddocument& d : documents)
        for (std::size_t p = 0; p < d.pages.size(); ++p) pages.push_back({&d.pages[p], {static_cast<int>(p), &d}});
    ASSERT_EQ(pages.size(), tags.size());
    for (std::size_t t = 0; t < tags.size(); ++t) {
        const auto& [mark, coded] = tags[t];
        SCOPED_TRACE(mark);
        const print_page& page = *pages[t].first;
        int bars = 0, nobarcode = 0;
        bool marked = false;
        for (const auto& it : page.items) {
            if (it.kind == item_kind::bars) ++bars;
            if (it.kind == item_kind::text && it.text == "NO BAR CODE") ++nobarcode;
            if (it.kind == item_kind::text && it.text.find(mark) != std::string::npos) marked = true;
        }
        EXPECT_TRUE(marked);
        EXPECT_EQ(bars, coded ? 1 : 0);
        // The straight bar gets neither: line 328 gives straight bars no bar code.
        EXPECT_EQ(nobarcode, coded || std::string_view(mark) == "STR1" ? 0 : 1);
        if (!coded || !symbol_reader_available()) continue;
        const auto read = decode_printed_symbols(page, pages[t].second.first, symbol_format::pdf417,
                                                 pages[t].second.second->pdf);
        ASSERT_EQ(read.size(), 1u);
        const bvbsread r = readbvbs(read.front());
        std::string faults;
        for (const std::string& f : r.faults) faults += f + "; ";
        EXPECT_TRUE(r.ok()) << read.front() << ": " << faults;
        // S9L's fourth bend, 270 less its slope of 25 to the right, is 115 to the left.
        if (std::string_view(mark) == "S9L1") {
            EXPECT_NE(read.front().find("@w155@"), std::string::npos) << read.front();
            EXPECT_NE(read.front().find("@w115@"), std::string::npos) << read.front();
        }
        // The hoop turns once round and runs on into its tail.
        if (std::string_view(mark) == "HOOP2") {
            EXPECT_NE(read.front().find(metric() ? "@Gr305@w360@l305@w0@C" : "@Gr12@w360@l12@w0@C"), std::string::npos)
                << read.front();
        }
        // Only the last leg bends through no angle: a bend of 0 degrees is none a bender makes.
        EXPECT_EQ(read.front().find("@w0@l"), std::string::npos) << read.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Units, tagrecordrun, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Metric" : "Imperial"; });

} // namespace
} // namespace tlv::test
