// The BEAM, DRPR and STIF branches through the generator: grade beam bars, ties and caps,
// drilled pier verticals, tie zones, the T99 spiral, dowels and notes, stiffener bars, ties
// and caps.
#include "detailing/fcngenerator.h"

#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcninputstore.h"
#include "detailing/fcnstructural.h"
#include "detailing/made_lines.h"
#include "detailing/structzones.h"
#include "support/recording_sound.h"

#include <gtest/gtest.h>

#include <utility>

#include <map>
#include <string>
#include <vector>

namespace tlv {
namespace {

// Shared fixture for the function-line tests. Each call of generate replaces outcome and refills
// lines, and at() reads whatever the last call left there, so a test has to finish its checks on
// one function line before it generates the next.
class structural_test : public ::testing::Test {
  protected:
    // Inputs are keyed by their question number, which is also the index in dfinputs. The size 5
    // and quantity 1 are the common start, and a test changes header fields on the returned line.
    static barline fcnline(const char* code, std::map<int, std::int32_t> in) {
        barline f;
        f.code = code;
        f.szgr = "5";
        f.qty = 1;
        for (const auto& [k, v] : in) f.dfinputs[k] = v;
        return f;
    }
    // For inputs held as packed text. The place and width are looked up from the question number,
    // so a test names only the question. Writing a question again on the same pier replaces the
    // earlier answer.
    static void pierfield(barline& p, int q, const char* text) {
        int s = 0, w = 0;
        drprtextinputplace(q, s, w);
        fcntextfieldwrite(p, s, w, text);
    }
    // The function line goes in by reference because the generator writes defaults back into it;
    // tests read inputs 42 and 27 afterwards for that reason. The returned list is a short form,
    // so marks, sizes and notes are checked through at().
    std::vector<made> generate(barline& f) {
        double weight = 0;
        outcome = fcngeneratebarlines(f, lines, weight);
        return madelines(lines, outcome.linecount);
    }
    // Made lines count from 1 up to outcome.linecount; element 0 is not one of them. The index is
    // not checked here.
    barline& at(int i) { return lines[static_cast<std::size_t>(i)]; }
    std::vector<barline> lines;
    fcnbars_outcome outcome;
    recording_sound sound;
};

// A two-span style-2 beam 5: spans of 960 and 720 between supports of 48, hooks of 12 in,
// outer ties 2 at 4 in, the rest at 12 in, caps of type 3.
barline twospanbeam(std::map<int, std::int32_t> more = {}) {
    barline b;
    b.code = "BEAM";
    b.szgr = "5";
    b.qty = 1;
    // Lengths are in quarter inches: 960 is 20 ft and 48 is 12 in. Input 1 packs two values, the
    // beam number in the tens and the style in the last digit, so 52 is beam 5 of style 2.
    std::map<int, std::int32_t> in{{1, 52}, {2, 12}, {3, 48}, {4, 960}, {5, 48}, {6, 96}, {7, 48}, {9, 5},
                                   {10, 6}, {11, 48}, {12, 720}, {13, 4}, {14, 72}, {15, 96}, {16, 6}, {17, 6},
                                   {18, 6}, {19, 6}, {20, 2}, {21, 16}, {24, 48}, {31, 2}, {32, 3}, {46, 3}};
    // The caller's values are laid over the defaults before anything is stored, so passing 0 for
    // an input switches its default off, as {46, 0} does for the caps.
    for (const auto& [k, v] : more) in[k] = v;
    for (const auto& [k, v] : in) b.dfinputs[k] = v;
    b.dim[1] = 48;
    return b;
}

TEST_F(structural_test, BeamBarsOfTheSpans) {
    barline b = twospanbeam();
    generate(b);
    ASSERT_EQ(outcome.linecount, 14);
    EXPECT_EQ(madelines(lines, 2), (std::vector<made>{{2, 1500, "GB5 SINGLE TOP", "2"}, {3, 1092, "GB5 BOT OUTER", "2"}}))
        << "style 2: single top bars into half the next span and half the lap";
    EXPECT_EQ(trimvalue(at(1).mark), "5GB5T");
    EXPECT_EQ(trimvalue(at(2).mark), "6GB5B");
    EXPECT_EQ(madelines(lines, 9).back(), (made{3, 852, "GB5 BOT OUTER", "2"}));

    // The length drops from 1092 to 1044, which is the 48 (12 in) of the hook.
    barline unhooked = twospanbeam({{34, 1}});
    generate(unhooked);
    EXPECT_EQ(madelines(lines, 2).back(), (made{3, 1044, "GB5 BOT OUTER", ""})) << "input 34 = 1: no bottom hook";

    struct tcase {
        const char* name;
        std::map<int, std::int32_t> in;
        std::vector<made> expected;
    };
    // Base for the single-beam cases: a span of 960 beside one of 480. Each case overrides only
    // what it tests, and input 1 selects both beam and style: 11 is beam 1 style 1, 12 is beam 1
    // style 2, and 2 is beam 0 style 2.
    const std::map<int, std::int32_t> one{{2, 12}, {3, 48}, {4, 960}, {5, 48}, {6, 96}, {7, 48}, {9, 5}, {12, 480}, {31, 2}};
    const auto with = [&](std::map<int, std::int32_t> more) {
        std::map<int, std::int32_t> in = one;
        for (const auto& [k, v] : more) in[k] = v;
        return in;
    };
    // The first two cases differ by 160, which is 480 - 320: half and a third of the 960 span. So
    // 33 stands for an exact third, not 33 percent (about 317), and the 480 span is not the one
    // measured.
    const tcase cases[] = {
        {"a third of the longer span", with({{1, 11}, {26, 33}}), {{2, 1364, "GB1 SINGLE TOP", ""}}},
        {"half the longer span", with({{1, 11}, {26, 50}}), {{2, 1524, "GB1 SINGLE TOP", ""}}},
        {"no end clearance: a central span", with({{1, 12}, {2, 0}, {10, 6}, {12, 0}, {32, 3}}),
         {{2, 624, "GB1 TOP, LAP 24\"", ""}, {3, 1056, "GB1 BOT, EMBED 12\"", ""}}},
        {"beam 0: the label alone", with({{1, 2}, {2, 0}, {12, 0}}), {{2, 624, "GB TOP, LAP 24\"", ""}}},
    };
    for (const tcase& c : cases) {
        barline f = fcnline("BEAM", c.in);
        EXPECT_EQ(generate(f), c.expected) << c.name;
    }
}

TEST_F(structural_test, BeamStyleThreeRunsTakeNoHeaderFields) {
    barline f = fcnline("BEAM", {{1, 3}, {3, 48}, {4, 960}, {5, 48}, {9, 5}, {31, 2}});
    // These header fields are filled so that a copy onto a made line would show. Of them, only
    // plusminus is expected to carry over in style 3.
    f.fab = "T", f.lab = "L", f.ep = "E", f.relcode = 7, f.plusminus = "+";
    generate(f);
    ASSERT_GE(outcome.linecount, 1);
    for (int i = 1; i <= outcome.linecount; ++i) {
        EXPECT_TRUE(trimvalue(at(i).comment).starts_with("GB")) << trimvalue(at(i).comment);
        EXPECT_TRUE(isblank(at(i).fab) && isblank(at(i).lab) && isblank(at(i).ep) && at(i).relcode == 0) << i;
        EXPECT_EQ(trimvalue(at(i).plusminus), "+") << i;
    }
    EXPECT_EQ(at(1).qty % 2, 0) << "quantities times the top bars";
    barline g = twospanbeam();
    g.fab = "T";
    generate(g);
    EXPECT_EQ(trimvalue(at(1).fab), "T") << "other styles copy the function line";
}

TEST_F(structural_test, BeamTiesAndCaps) {
    barline b = twospanbeam();
    generate(b);
    // The test never set input 42; the generator stored this default in the function line itself.
    EXPECT_EQ(b.dfinputs[42], 1) << "two spans without support ties";
    // The 24 caps equal the span's 2 + 20 + 2 spaced ties; the one tie over the left support is
    // not counted.
    EXPECT_EQ(madelines(lines, 7).back(), (made{24, 124, "GB5 Beam Caps", "2"}));
    EXPECT_EQ(trimvalue(at(7).mark), "4GB5-2");
    const std::vector<made> ties{{1, 324, "GB5 TIES over LT supp", "T2"}, {2, 324, "GB5 TIES @4\"", "T2"},
                                 {20, 324, "GB5 TIES @12\"", "T2"}, {2, 324, "GB5 TIES @4\"", "T2"}};
    const std::vector<made> first = madelines(lines, 6);
    // The first two lines are the top and bottom bars, so the comparison starts at the third.
    EXPECT_EQ(std::vector<made>(first.begin() + 2, first.end()), ties);
    for (int i = 3; i <= 6; ++i) EXPECT_EQ(trimvalue(at(i).mark), "4GB5-1") << i;

    // Both 0 and 6 mean no caps, so neither may leave a caps line in either span.
    for (std::int32_t cap : {0, 6}) {
        barline n = twospanbeam({{46, cap}});
        generate(n);
        for (int i = 1; i <= outcome.linecount; ++i) EXPECT_NE(trimvalue(at(i).comment), "GB5 Beam Caps") << cap;
    }
    // With stirrups the note becomes a separate line after the stirrup line, so every later line
    // number moves up by one compared with the tied beam.
    barline s2 = twospanbeam({{47, 1}, {48, 2}});
    generate(s2);
    EXPECT_EQ(trimvalue(at(3).typ), "S2");
    EXPECT_EQ(trimvalue(at(4).comment), "GB5 STIR over LT supp") << "the note on a line of its own";
    barline t2 = twospanbeam({{47, 2}});
    generate(t2);
    EXPECT_EQ(trimvalue(at(3).typ), "T2") << "type 2 is not in the list";
}

TEST_F(structural_test, ATieCountNoListCanHoldIsAFailedStepOfTheSpan) {
    // Both counts still fit a 32-bit input (the limit is 2147483647), so they reach the generator
    // intact and the step that works out the ties has to refuse them.
    for (const auto& [input, count] : {std::pair{43, 100000000}, std::pair{42, 2000000000}}) {
        barline b = twospanbeam({{input, count}});
        generate(b);
        EXPECT_EQ(outcome.failedsteps, 2) << input << ": the ties of each span";
        EXPECT_FALSE(outcome.complete()) << input;
        // A refused count must not turn up on a line in some cut-down or wrapped form, so the
        // quantities of all lines that were made are checked too.
        for (int i = 1; i <= outcome.linecount; ++i)
            EXPECT_LT(at(i).qty, 100000) << input << ": line " << i << " " << trimvalue(at(i).comment);
    }
    barline s = fcnline("STIF", {{1, 4}, {2, 48}, {3, 384}, {26, 5}, {28, 6}, {29, 3}, {35, 24}, {37, 3},
                                 {38, 16}, {41, 100000000}, {42, 48}});
    generate(s);
    EXPECT_EQ(outcome.failedsteps, 1);
}

// A pier of 20 ft, clearances 3 in, diameter 36 in, side clearance 3 in; set 1 of 8 #8;
// bottom and top 24 in at 6 in, the middle at 12 in; #4 ties.
barline pier(std::map<int, std::int32_t> more = {}) {
    barline p;
    p.code = "DRPR";
    p.szgr = "5";
    p.qty = 1;
    // Quarter inches again: 960 is the 20 ft depth and 144 the 36 in diameter. Inputs 43, 45 and
    // 47 are the bottom, middle and top pitches.
    std::map<int, std::int32_t> in{{1, 960}, {2, 12}, {3, 12}, {4, 144}, {5, 12}, {7, 8}, {8, 8},
                                   {43, 24}, {44, 96}, {45, 48}, {47, 24}, {48, 96}};
    for (const auto& [k, v] : more) in[k] = v;
    for (const auto& [k, v] : in) p.dfinputs[k] = v;
    int s = 0, w = 0;
    drprtextinputplace(55, s, w);
    fcntextfieldwrite(p, s, w, "4");
    return p;
}

TEST_F(structural_test, PierVerticalsAndTies) {
    barline p = pier();
    p.plusminus = "-";
    // The vertical is 960 less the two clearances of 12, giving 936. An end zone of 96 at a pitch
    // of 24 has 4 spaces and therefore 5 ties.
    EXPECT_EQ(generate(p), (std::vector<made>{{8, 936, "Drl Pier Vert", ""},
                                              {5, 388, "Drl Pier TOP TIES @6\"", "T2"},
                                              {15, 388, "Drl Pr CNTR TIES @12\"", "T2"},
                                              {5, 388, "Drl Pier BOT TIES @6\"", "T2"}}));
    for (int i = 1; i <= outcome.linecount; ++i) EXPECT_EQ(trimvalue(at(i).plusminus), "-") << i;

    barline two = pier({{19, 4}, {20, 6}});
    generate(two);
    EXPECT_EQ(trimvalue(at(1).comment), "Drl Pier Vert #1");
    EXPECT_EQ(trimvalue(at(2).comment), "Drl Pier Vert #2");

    struct tcase {
        const char *type, *sets;
        std::int32_t ties;
    };
    // One set is 5 + 15 + 5 = 25 ties. Two sets double that to 50 for T2, T12 and T5, while type 3
    // stays at 25 even when 2 sets are asked for.
    for (const tcase& c : {tcase{"T2", "2", 50}, tcase{"T12", "2", 50}, tcase{"3", "2", 25}, tcase{"T5", "2", 50},
                           tcase{"", "1", 25}}) {
        barline t = pier();
        structural_test::pierfield(t, 53, c.type);
        structural_test::pierfield(t, 54, c.sets);
        generate(t);
        std::int32_t ties = 0;
        // Verticals carry no type, so a non-blank type picks out the tie lines.
        for (int i = 1; i <= outcome.linecount; ++i)
            if (!trimvalue(at(i).typ).empty()) ties += at(i).qty;
        EXPECT_EQ(ties, c.ties) << c.type;
    }
    barline cap = pier();
    pierfield(cap, 52, "2");
    generate(cap);
    EXPECT_EQ(madelines(lines, 2).back(), (made{2, 388, "Ties over Pier Cap", "T2"}));
}

TEST(PierNotes, ShortNotesGetThePierName) {
    struct tcase {
        const char *note, *expected;
    };
    // "Drl Pier " takes 9 characters, so a 13-letter note comes to 22. One letter more would make
    // 23, and the 7-character "Drl Pr " is used instead, which reaches 22 at 15 letters.
    for (const tcase& c : {tcase{"ABCDEFGHIJKLM", "Drl Pier ABCDEFGHIJKLM"}, tcase{"ABCDEFGHIJKLMN", "Drl Pr ABCDEFGHIJKLMN"},
                           tcase{"ABCDEFGHIJKLMNO", "Drl Pr ABCDEFGHIJKLMNO"},
                           tcase{"Ties over Pier Cap", "Ties over Pier Cap"}})
        EXPECT_EQ(drprnoteprefixed(c.note), c.expected) << c.note;
}

TEST_F(structural_test, PierCouplersAndDowels) {
    barline lapped = pier({{10, 480}, {11, 48}});
    barline coupled = pier({{10, 480}, {11, 48}, {12, 1}});
    const auto lengths = [&](barline& p) {
        generate(p);
        std::vector<std::int32_t> out;
        // The verticals come first and have a blank type, so the loop stops at the first tie line.
        // It collects one length per line, not per bar.
        for (int i = 1; i <= outcome.linecount && trimvalue(at(i).typ).empty(); ++i) out.push_back(at(i).taglen);
        return out;
    };
    // Both cases cover the same 936: lapped, 480 + 480 + 72 less two laps of 48; coupled, 480 +
    // 456 with nothing lost at the joint.
    EXPECT_EQ(lengths(lapped), (std::vector<std::int32_t>{480, 72})) << "2 stock bars and a closing bar";
    EXPECT_EQ(lengths(coupled), (std::vector<std::int32_t>{480, 456})) << "a coupler makes the lap 0";

    barline d = pier();
    pierfield(d, 56, "4");
    pierfield(d, 57, "8");
    pierfield(d, 58, "100");
    generate(d);
    // 100 ft is 4800 quarter inches.
    EXPECT_EQ(madelines(lines, outcome.linecount).back(), (made{4, 4800, "Drl Pier Dowel Bars", ""}))
        << "one line of the whole length";
    // The dowel answers are still in place, so this also shows that the alignment bars come after
    // the dowels. They are counted pieces with size ACC and no length.
    pierfield(d, 64, "3");
    generate(d);
    EXPECT_EQ(madelines(lines, outcome.linecount).back(), (made{3, 0, "Drl Pier Alignment Bars", ""}));
    EXPECT_EQ(trimvalue(at(outcome.linecount).szgr), "ACC");
}

TEST_F(structural_test, PierSpiral) {
    barline p = pier({{43, 24}, {45, 24}, {47, 24}, {46, 480}});
    pierfield(p, 53, "99");
    generate(p);
    int spiral = 0;
    // The spiral's position depends on the lines before it, so it is searched for; 0 means not
    // found, as made lines start at 1. Its note is the line just before it.
    for (int i = 1; i <= outcome.linecount; ++i)
        if (trimvalue(at(i).typ) == "T99") spiral = i;
    ASSERT_GT(spiral, 0) << "99 reads T99";
    EXPECT_EQ(at(spiral).dim[3], 24) << "equal pitches give C";
    EXPECT_TRUE(sametext(at(spiral - 1).code, "C"));
    EXPECT_EQ(trimvalue(at(spiral - 1).commentexpanded), "T99: Bot=2-00@6\",Mid=10-00@6\"")
        << "the top zone at the middle pitch is folded into it";

    // The bottom pitch is now 36 against 24 elsewhere, so no single pitch describes the spiral and
    // C stays 0.
    barline q = pier({{43, 36}, {45, 24}, {47, 24}, {46, 480}});
    pierfield(q, 53, "T99");
    generate(q);
    for (int i = 1; i <= outcome.linecount; ++i)
        if (trimvalue(at(i).typ) == "T99") {
            EXPECT_EQ(at(i).dim[3], 0) << "different pitches: no C";
        }

    // Only the bottom zone has a count; zones with 0 are left out of the note.
    tiezonecounts bottomonly{};
    bottomonly[2] = 5;
    EXPECT_EQ(drprspiralnote(bottomonly, pier()), "T99: Bot=2-00@6\"");
}

TEST_F(structural_test, StiffenerBarsTiesAndCaps) {
    barline s = fcnline("STIF", {{1, 4}, {2, 48}, {3, 384}, {26, 5}, {28, 6}, {29, 3}, {35, 24}, {33, 3}, {37, 3},
                                 {38, 16}, {42, 48}, {45, 2}, {46, 16}});
    // 4 bars a layer in 2 layers make 8, split into 4 edge bars and 4 others. The 11 caps match
    // the 3 + 6 + 2 ties.
    EXPECT_EQ(generate(s), (std::vector<made>{{4, 384, "Stiffener 1 Vert Edge", ""},
                                              {4, 384, "Stiffener 1 Verts", ""},
                                              {3, 176, "St 1 Bot TIES @4\"", "T2"},
                                              {6, 176, "St 1 Mid TIES @12\"", "T2"},
                                              {2, 176, "St 1 Top TIES @4\"", "T2"},
                                              {11, 96, "St 1 Tie caps", "2"}}));
    EXPECT_EQ(s.dfinputs[27], 2) << "layers default to 2";

    barline two = fcnline("STIF", {{1, 2}, {3, 384}, {26, 5}, {28, 6}, {27, 2}});
    EXPECT_EQ(generate(two), (std::vector<made>{{4, 384, "Stiffener 1 Verts", ""}})) << "no edge bars for 2 a layer";

    barline q5 = fcnline("STIF", {{1, 2}, {2, 48}, {3, 384}, {26, 5}, {29, 3}, {35, 24}, {37, 5}, {39, 192}, {32, 3},
                                  {31, 1}});
    generate(q5);
    // A height of 192 at a spacing of 48 has 4 spaces, so 5 stirrups.
    EXPECT_EQ(at(2).qty, 5);
    EXPECT_EQ(trimvalue(at(2).typ), "S3");
    EXPECT_EQ(trimvalue(at(3).comment), "St 1 STIRRUPS @12\"") << "the note on a line of its own";

    cfg.stiffenerzonetext = true;
    // Zone 2 has its own inputs: the bar count and length are 7 and 9 here, where the first zone
    // uses 1 and 3.
    barline z = fcnline("STIF", {{7, 2}, {9, 384}, {26, 5}, {29, 3}, {37, 3}, {38, 16}});
    generate(z);
    // The setting is global, so it is put back before the ASSERT below, which would leave the test
    // early on failure and carry the setting into later tests.
    cfg.stiffenerzonetext = false;
    ASSERT_EQ(outcome.linecount, 2);
    EXPECT_EQ(trimvalue(at(1).comment), "Zone 2 Verts");
    EXPECT_EQ(trimvalue(at(2).comment).substr(0, 7), "Zone 2 ");
}

} // namespace
} // namespace tlv
