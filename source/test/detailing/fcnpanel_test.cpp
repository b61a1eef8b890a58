// The PANL branch of the function-code generator: the header comment line, the notes and
// counts of the bar groups, the marks of full-length extra bars, the rounding setting, the
// blanked marks, and the square feet of panel lines and their totals.
#include "detailing/fcngenerator.h"

#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcninputstore.h"
#include "detailing/panlsqft.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tlv {
namespace {

class fcnpanel_test : public ::testing::Test {
  protected:
    void SetUp() override {
        // Registers six bar sizes named "3" to "8", so that the sizes used by the panels below are
        // known.
        for (int i = 1; i <= 6; ++i) test::put_material(i, "R", "", std::to_string(i + 2), "", 1.0);
    }
    void generate(barline& f) { outcome = fcngeneratebarlines(f, lines, weight); }
    // The result counts from 0 while the lines count from 1: notes()[0] is the note of lines[1].
    std::vector<std::string> notes() const {
        std::vector<std::string> out;
        for (int i = 1; i <= outcome.linecount; ++i) out.push_back(trimvalue(lines[static_cast<std::size_t>(i)].comment));
        return out;
    }
    // rfind with position 0 can match only at the start, so this is a prefix test. The first
    // matching line is returned, or null. The pointer goes into the shared vector, so it has to be
    // fetched again after each generate.
    const barline* withnote(std::string_view start) const {
        for (int i = 1; i <= outcome.linecount; ++i) {
            const barline& b = lines[static_cast<std::size_t>(i)];
            if (trimvalue(b.comment).rfind(start, 0) == 0) return &b;
        }
        return nullptr;
    }
    std::vector<barline> lines;
    double weight = 0;
    fcnbars_outcome outcome;
};

// The map names only the inputs a test cares about, by question number; the others keep the
// defaults of barline.
barline panlfcn(std::map<int, std::int32_t> inputs) {
    barline f;
    f.code = "PANL";
    f.szgr = "5";
    f.qty = 1;
    for (const auto& [k, v] : inputs) f.dfinputs[k] = v;
    return f;
}

// A plain panel 20 by 10 ft with a vertical mat of #4 at 12 inches, clearance 3 inches.
barline plainpanel() { return panlfcn({{1, 960}, {2, 480}, {3, 12}, {7, 4}, {9, 48}}); }

// The comment line is built from three text fields. The long form "Panel # 12 Thickness = 8"" is
// used with one knockout opening; with two openings the "#" and "=" are dropped, which gives 40
// characters where the long form would need 44. In "9x33" the 9 and the x are passed over and the
// repeated 3 counts once.
TEST_F(fcnpanel_test, HeaderCommentLine) {
    struct headercase {
        const char* id;
        const char* thickness;
        const char* knockouts;
        const char* note; // "" for no comment line
    } cases[] = {
        {"", "", "", ""},
        {"7", "", "", "Panel # 7 "},
        {"12", "0-08", "2", "Panel # 12 Thickness = 8\"  Knockout Opg 2"},
        {"", "", "23", "Opgs 2,3 are knockout opgs"},
        {"", "", "3", "Opg 3 is a knockout opg"},
        {"", "", "9x33", "Opg 3 is a knockout opg"},
        {"12", "0-08", "13", "Panel 12 Thickness 8\"  Knockout Opgs 1,3"},
    };
    for (const headercase& c : cases) {
        barline f = plainpanel();
        // The three fields lie side by side, each six columns wide: thickness at 31 to 36,
        // knockouts at 37 to 42 and the panel name at 43 to 48. The writes can therefore come in
        // any order.
        fcntextfieldwrite(f, 43, 6, c.id);
        fcntextfieldwrite(f, 31, 6, c.thickness);
        fcntextfieldwrite(f, 37, 6, c.knockouts);
        generate(f);
        const barline& first = lines[1];
        if (*c.note == 0) {
            EXPECT_NE(trimvalue(first.code), "C") << c.id << c.knockouts;
            continue;
        }
        EXPECT_EQ(trimvalue(first.code), "C");
        const std::string text = first.commentexpanded.str();
        // The first check compares exactly, with the trailing blank of "Panel # 7 "; the trimmed
        // check after it catches leftover text behind the note.
        EXPECT_EQ(text.substr(0, std::string(c.note).size()), c.note);
        EXPECT_EQ(trimvalue(text), trimvalue(c.note)) << "nothing after it";
    }
}

// In estimating mode no "C" line is made, and the name goes into the comment of the function line,
// which generate therefore changes.
TEST_F(fcnpanel_test, EstimatingModeNamesThePanelInTheLineItself) {
    app.estimatingmode = true;
    barline f = plainpanel();
    fcntextfieldwrite(f, 43, 6, "12");
    generate(f);
    for (int i = 1; i <= outcome.linecount; ++i) EXPECT_NE(trimvalue(lines[static_cast<std::size_t>(i)].code), "C");
    EXPECT_EQ(trimvalue(f.comment), "Panel 12");
}

// The clearance of 12 comes off both sides: 936 / 48 = 19.5 spaces, taken as 20, with one bar more
// than spaces, so 21.
TEST_F(fcnpanel_test, MatNoteAndMergedCount) {
    barline f = plainpanel();
    generate(f);
    ASSERT_EQ(outcome.linecount, 1);
    EXPECT_EQ(notes()[0], "VRT @ 12\"");
    EXPECT_EQ(lines[1].qty, 21) << "barcountforspan(960 - 24, 48)";
    // Two layers stay on one line with the doubled quantity 42, while the note keeps the 21 of one
    // face.
    f.dfinputs[32] = 2;
    generate(f);
    EXPECT_EQ(notes()[0], "VRT @ 12\" 21EF") << "two layers, no openings";
    EXPECT_EQ(lines[1].qty, 42);
}

TEST_F(fcnpanel_test, EdgeLayersAndEachFaceText) {
    // Two openings at the left edge cut the left edge bar into three pieces of 100.
    barline f = panlfcn({{1, 480}, {2, 332}, {3, 2}, {5, 5}, {31, 2}, {13, 20}, {14, 10}, {15, 0}, {16, 104},
                         {38, 20}, {39, 10}, {40, 0}, {41, 218}});
    // With a clearance of 2, the pieces run from 2 to 102, 116 to 216 and 230 to 330, around
    // openings at 104 to 114 and 218 to 228. Three pieces in two layers make the quantity 6,
    // written as 3EF.
    generate(f);
    const barline* left = withnote("VERT EDGE LEFT");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(trimvalue(left->comment), "VERT EDGE LEFT 3EF");
    EXPECT_EQ(left->qty, 6);
    f.dfinputs[31] = 3;
    // Zero sizes remove the openings although their positions stay in the inputs, so the edge is
    // one bar again and three layers give 3.
    f.dfinputs[13] = f.dfinputs[38] = 0;
    f.dfinputs[14] = f.dfinputs[39] = 0;
    generate(f);
    left = withnote("VERT EDGE LEFT");
    ASSERT_NE(left, nullptr);
    // The raw text is compared because trimming would hide the trailing blank.
    EXPECT_EQ(left->comment.str().substr(0, 15), "VERT EDGE LEFT ") << "an odd count: a trailing blank only";
    EXPECT_EQ(left->qty, 3);
}

// Extra bars get a mark when they reach the full length: the size, HX or VX for the direction,
// then OP and the opening number.
TEST_F(fcnpanel_test, FullLengthExtrasAreMarked) {
    // One opening; extensions beyond the panel make both kinds of extra bars full length.
    barline f = panlfcn({{1, 480}, {2, 480}, {3, 8}, {13, 48}, {14, 48}, {15, 200}, {16, 200}, {22, 5},
                         {24, 1}, {34, 999}, {35, 999}});
    generate(f);
    const barline* h = withnote("OPG #1 HORIZ EXTRA");
    const barline* v = withnote("OPG #1 VERT EXTRA");
    ASSERT_NE(h, nullptr);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(trimvalue(h->mark), "5HXOP1");
    EXPECT_EQ(trimvalue(v->mark), "5VXOP1");
    EXPECT_EQ(h->dim[2], 480 - 16) << "the clear width";

    // The setting suppresses marks on all lines of the result, not just on the extra bars.
    cfg.parmline539 = true;
    generate(f);
    for (int i = 1; i <= outcome.linecount; ++i)
        EXPECT_TRUE(trimvalue(lines[static_cast<std::size_t>(i)].mark).empty()) << i;
}

// With no clearance the generator switches rounding on for the bar groups and must restore it
// afterwards, since cfg is global. The mat length 482 goes up to 484, the next multiple of 4. The
// corner bar is 2 x 49 = 98 and stays as it is.
TEST_F(fcnpanel_test, NoClearanceRoundsTheGroupsOnlyAndPutsTheSettingBack) {
    cfg.roundlengths = false;
    barline f = panlfcn({{1, 482}, {2, 482}, {7, 4}, {9, 48}, {11, 4}, {12, 49}, {10, 1}});
    generate(f);
    EXPECT_FALSE(cfg.roundlengths);
    const barline* mat = withnote("VRT @");
    const barline* corner = withnote("CORNER BARS");
    ASSERT_NE(mat, nullptr);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(mat->taglen, 484) << "120 1/2 inches rounded up to the inch";
    EXPECT_EQ(corner->qty, 4);
    EXPECT_EQ(corner->taglen, 98) << "not rounded: 24 1/2 inches";
    // A clearance of 4 leaves 482 - 8 = 474, which is 118 1/2 inches and is not rounded.
    f.dfinputs[3] = 4;
    generate(f);
    EXPECT_EQ(withnote("VRT @")->taglen, 474) << "with a clearance the setting stays off";
}

TEST_F(fcnpanel_test, DiagonalChoicesAreAskedWhenATotalIsGiven) {
    barline f = panlfcn({{1, 480}, {2, 480}, {3, 8}, {13, 24}, {14, 24}, {15, 200}, {16, 200}, {22, 5},
                         {23, 96}, {24, 1}, {29, 2}});
    // The dialog has to be set up before generate, because the question comes up while the bars
    // are being made.
    scripted_dialogs dialogs;
    dialogs.expect_input("Diagonal Bars: 1=lower left", "1 x 1, 3 x 1", std::string("Opening #1"));
    generate(f);
    const barline* diag = withnote("DIAG BARS");
    ASSERT_NE(diag, nullptr);
    EXPECT_EQ(diag->qty, 2) << "two straight corner bars merged";
    EXPECT_EQ(diag->taglen, 96);
}

// The clear width is 2944 - 2 x 8 = 2928, and 2928 / 48 = 61 ft. The peak at 1472 is exactly half
// of the panel width. The sloped top bar then needs separate lap bars, which appear on a line of
// their own.
TEST_F(fcnpanel_test, PeakTopEdgeOfAWidePanelIsLapped) {
    // A peak in the middle of a panel whose clear width is 61 ft; edge hooks bottom and top.
    barline f = panlfcn({{1, 2944}, {2, 480}, {3, 8}, {4, 5}, {31, 1}, {36, 4}, {48, 96}, {49, 1472}});
    generate(f);
    const barline* top = withnote("HORZ EDGE TOP");
    const barline* lap = withnote("LAP W/HORZ EDG TOP");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(lap, nullptr);
    EXPECT_EQ(trimvalue(top->typ), "3") << "the two-slope bar";
    EXPECT_EQ(lap->taglen, 192);
    EXPECT_EQ(lap->qty, 2);
    EXPECT_EQ(lap->dim[7], 0);

    // With this setting the top edge becomes the hooked form and the lap line disappears. The
    // pointers from the first run are not used again, as generate has rewritten the lines.
    cfg.parmline255 = true;
    generate(f);
    top = withnote("HORZ EDGE TOP");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(trimvalue(top->typ), "48A") << "the hooked form";
    EXPECT_EQ(withnote("LAP W/HORZ EDG TOP"), nullptr);
}

// Sides in quarter inches are divided by 48 x 48 = 2304 to get square feet. A peak adds a
// triangle: 20 x 2 / 2 = 20. A 4 x 8 ft opening takes away 32 unless it is listed as a knockout.
// With no height the area is the triangle alone, 20 x 4 / 2 = 40, and the opening is not deducted.
TEST(Panlsqft, PanelArea) {
    struct areacase {
        std::map<int, std::int32_t> in;
        const char* knockouts;
        double sqft;
    } cases[] = {
        {{{1, 960}, {2, 480}}, "", 200},
        {{{1, 960}, {2, 480}, {48, 96}}, "", 220},
        {{{1, 960}, {2, 480}, {13, 192}, {14, 384}}, "", 168},
        {{{1, 960}, {2, 480}, {13, 192}, {14, 384}}, "1", 200},
        {{{48, 192}, {1, 960}, {13, 192}, {14, 384}}, "", 40},
        {{{1, 960}, {2, 480}, {42, 10}, {46, 96}}, "", 200 - 3.14159 * 24 * 24 / 144},
    };
    for (const areacase& c : cases) {
        barline b = panlfcn(c.in);
        fcntextfieldwrite(b, 37, 6, c.knockouts);
        // The tolerance is tight enough to tell 3.14159 from a more exact pi: over 4 square feet
        // the difference is about 1e-5. In that row the 96 is a radius of 24 inches.
        EXPECT_NEAR(panlsqftcompute(b), c.sqft, 1e-9) << c.knockouts;
        EXPECT_EQ(b.qty, 1);
    }
}

TEST(Panlsqft, TotalsText) {
    app.estimatingmode = true;
    barline whole = panlfcn({{1, 960}, {2, 480}});
    barline less = panlfcn({{1, 192}, {2, 384}});
    less.plusminus = "-";
    // Element 0 is unused, since lines count from 1. The line marked "-" is subtracted: 200 - 32 =
    // 168.
    std::vector<barline> lines{barline{}, whole, less};
    EXPECT_EQ(sqfttotalstext(lines), "Panels Total Square Feet = 168");
    app.estimatingmode = false;

    // The product of the sides is 2,844,444,144, more than a signed 32-bit number can hold, so the
    // area must not be computed in that type. The fraction is cut off, not rounded: .77 would
    // otherwise give 1,234,568.
    std::vector<barline> big{barline{}, panlfcn({{1, 40013}, {2, 71088}})};
    EXPECT_EQ(sqfttotalstext(big), "Panels Total Square Feet = 1,234,567") << "1,234,567.77 written whole";

    // Grids are summed apart from panels, here 10 x 10 ft. The two totals are joined by an empty
    // line, and a kind with no lines gets no text at all.
    barline grid;
    grid.code = "GRID";
    grid.dfinputs[1] = 480;
    grid.dfinputs[2] = 480;
    std::vector<barline> both{barline{}, whole, grid};
    EXPECT_EQ(sqfttotalstext(both), "Panels Total Square Feet = 200\r\n\r\nGrid/Grix Total Square Feet = 100");
    std::vector<barline> grids{barline{}, grid};
    EXPECT_EQ(sqfttotalstext(grids), "Grid/Grix Total Square Feet = 100");
}

} // namespace
} // namespace tlv
