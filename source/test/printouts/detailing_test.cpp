// The detailing printout: the line ranges asked before the choices, the options and the kind
// kept in preference line 32, the choices form, the column layouts and headings of each kind,
// and whole runs drawn into the print document (rows, notes, comment marks, pages, vary
// blocks, headings, the text copy and the closing warning).
#include "printouts/detailrun.h"

#include "common/lengthtext.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "printouts/detailoptions.h"
#include "printouts/detailtexts.h"
#include "pictures/frmzzprintbendtypes.h"
#include "printouts/frmzdlinputs.h"
#include "store/parmslines.h"
#include "platform/printers.h"
#include "support/fake_printers.h"
#include "support/pdf_reader.h"
#include "support/line_arrays.h"
#include "support/modal_driver.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "weights/chart_fixture.h"

#include "printouts_fixture.h"

#include <QLineEdit>
#include <QImage>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>

namespace tlv::test {
namespace {

// Rebar "5" printed "#5" (1.043 lb/ft) beside the chart materials.
void put_detail_materials() {
    // The chart materials go in first, and the size "5" that most runs here print is then set at
    // place 1. Its stored name is "5" and its printed name "#5", so bars carry "5" while the tests
    // look for "#5" on the paper.
    put_chart_materials();
    put_material(1, "R", "I", "5", "#5", 1.043).wtfactor = "F";
}
// The size is fixed at "5", so a test that uses this helper needs put_detail_materials to have run
// first. Only the mark, the quantity and the length vary.
barline detailbar(std::string_view mark, std::int32_t qty = 1, std::int32_t taglen = 120) {
    barline b = bar("5", qty, taglen);
    b.mark = mark;
    return b;
}
barline notebar(std::string_view code, std::string_view note) {
    barline b{};
    b.code = code;
    b.comment = note;
    return b;
}
// Code C marks a comment line. Its text goes into commentexpanded, not into comment, where notebar
// puts the note of a coded row.
barline commentline(std::string_view text) {
    barline b{};
    b.code = "C";
    b.commentexpanded = text;
    return b;
}

// --- line ranges ------------------------------------------------------------------------------

struct range_case {
    const char* answer;
    bool valid;
    // The number of pairs expected back, which is 0 for each refused answer: a refusal hands over
    // no partial result.
    std::size_t pairs;
};

TEST(DetailRanges, WhichAnswersAreTaken) {
    std::string numbers24, numbers40;
    for (int k = 1; k <= 24; ++k) numbers24 += (k > 1 ? "," : "") + std::to_string(k);
    for (int k = 1; k <= 40; ++k) numbers40 += (k > 1 ? "," : "") + std::to_string(k);
    const range_case cases[] = {
        {"5,9", true, 1},          {"5,9,", true, 1},      {"9,5", false, 0},   {"5,5", false, 0},
        {"5", false, 0},           {"5,9,7,12", false, 0}, {"0,3", false, 0},   {"5,13", false, 0},
        {"A,5", false, 0},         {"1,2,3,40", false, 0}, {"1,2,3,12", true, 2},
        {"5x,9", false, 0},        {"5,1 2", false, 0},    {"2.5,9", false, 0}, {" 5 , 9 ", true, 1},
        {numbers24.c_str(), true, 10}, {numbers40.c_str(), false, 0},
    };
    for (const range_case& c : cases) {
        // The two generated answers are the ones longer than 20 characters, and they are checked
        // against 40 lines so that each number in them is in range. The 24 numbers make 12 pairs
        // of which 10 are kept; the 40 numbers are refused for their amount, not for their values.
        const std::int32_t count = std::string(c.answer).size() > 20 ? 40 : 12;
        const sortranges_answer a = checksortranges(c.answer, count);
        EXPECT_EQ(a.valid, c.valid) << c.answer;
        EXPECT_EQ(a.pairs.size(), c.pairs) << c.answer;
    }
    // The last line itself may end a range: 40 is accepted for a list of 40 lines. The pairs come
    // back in the order typed.
    const sortranges_answer a = checksortranges("10,20,30,40", 40);
    ASSERT_EQ(a.pairs.size(), 2u);
    EXPECT_EQ(a.pairs[1], (std::pair<std::int32_t, std::int32_t>{30, 40}));
}

class DetailRangesRun : public ::testing::Test {
  protected:
    void SetUp() override { put_detail_materials(); }
    // Twelve lines; 5, 6 and 8 are the same bars (mark A), 7 is B and 9 is C; the others are
    // named by their place.
    std::vector<barline> twelve() {
        // Slot 0 is a blank line that stands for nothing, so a line's index is its number and
        // twelve lines make a vector of 13.
        std::vector<barline> v(1);
        for (int k = 1; k <= 12; ++k) {
            std::string mark = "L" + std::to_string(k);
            if (k == 5 || k == 6 || k == 8) mark = "A";
            if (k == 7) mark = "B";
            if (k == 9) mark = "C";
            v.push_back(detailbar(mark));
        }
        return v;
    }
};

TEST_F(DetailRangesRun, MergedLinesCloseTheGap) {
    std::vector<barline> lines = twelve();
    applysortranges(lines, {{5, 9}});
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(trimvalue(lines[5].mark.str()), "A");
    EXPECT_EQ(lines[5].qty, 3);
    EXPECT_EQ(trimvalue(lines[4].mark.str()), "L4");
    for (int k = 8; k <= 10; ++k) EXPECT_EQ(trimvalue(lines[static_cast<std::size_t>(k)].mark.str()), "L" + std::to_string(k + 2));
}

TEST_F(DetailRangesRun, RefusedAnswerIsAskedAgain) {
    std::vector<barline> lines = twelve();
    scripted_dialogs dialogs;
    // Each refused answer brings a message that quotes it, then the same question again. 9,5 runs
    // backwards and 5,40 passes the twelfth line; the third answer is accepted with its blanks and
    // ends the loop.
    dialogs.expect_input("Sort and Accumulate", "9,5")
        .expect_message("Invalid input: 9,5", vbOK, std::string("Sort and accumulate ranges of Lines for printout"))
        .expect_input("Sort and Accumulate", "5,40")
        .expect_message("Invalid input: 5,40", vbOK)
        .expect_input("Sort and Accumulate", " 5,9 ");
    // The accepted range is applied by the same call, so the vector is down to 11 entries when it
    // returns.
    asksortranges(lines);
    EXPECT_EQ(lines.size(), 11u);
}

// --- options ------------------------------------------------------------------------------------

TEST(DetailOptions, KindKeptInLine32) {
    // The values have a fixed width of six for the one-letter kinds, with the letter last, so the
    // comparison includes the leading blanks.
    detailing_options o;
    EXPECT_EQ(detailline32value(o), "     N");
    o.detlandscape = true;
    EXPECT_EQ(detailline32value(o), "     Y");
    // The landscape choice is still set here, so this also shows that the paper size wins over it.
    o.paper85x14 = true;
    EXPECT_EQ(detailline32value(o), "85x14");
    o = {};
    o.detcutsheet = true;
    EXPECT_EQ(detailline32value(o), "     C");
    o = {};
    o.paper11x17 = true;
    EXPECT_EQ(detailline32value(o), "11X17");
    o = {};
    o.detlabellist = true;
    EXPECT_EQ(detailline32value(o), "     N");
}

TEST(DetailOptions, WeightFactor) {
    // Two results are checked. The converted flag is set when the job's unit and the unit of the
    // lengths differ. The factor leads from the job's unit to the wanted one, which the pounds
    // choice decides on the 8.5 x 14 sheet and the unit of the lengths decides elsewhere. An
    // imperial job with metric lengths on that sheet in pounds therefore has factor 1 and still
    // counts as converted.
    struct wcase {
        bool imperialjob, lengthsimperial, p85, lbs;
        double factor;
        bool converted;
    };
    const wcase cases[] = {
        {true, true, false, true, 1, false},       {true, false, false, true, 0.4536, true},
        {false, true, false, false, 2.2046, true}, {true, false, true, true, 1, true},
        {true, true, true, false, 0.4536, false},  {false, false, true, true, 2.2046, false},
    };
    for (const wcase& c : cases) {
        detailing_options o;
        o.detimperiallengths = c.lengthsimperial;
        o.paper85x14 = c.p85;
        o.detweightlbs = c.lbs;
        // The function reports through this reference, so it starts false for each case and cannot
        // carry over the previous answer.
        bool converted = false;
        EXPECT_DOUBLE_EQ(detailweightfactor(c.imperialjob, o, converted), c.factor);
        EXPECT_EQ(converted, c.converted);
    }
}

TEST(DetailOptions, LayoutVariantsKeepOneByPriority) {
    // At most one variant is left. On the cut sheet the last one set wins, so the fourth beats the
    // third and so on down. The label list keeps just the second and the landscape list none. The
    // 8.5 x 14 and 11 x 17 sheets end with the fourth, even when no variant was asked for.
    struct vcase {
        layout_variants in;
        detailkind kind;
        layout_variants out;
    };
    const vcase cases[] = {
        {{true, true, true, true}, detailkind::cutsheet, {false, false, false, true}},
        {{true, true, true, false}, detailkind::cutsheet, {false, false, true, false}},
        {{true, true, false, false}, detailkind::cutsheet, {false, true, false, false}},
        {{true, false, false, false}, detailkind::cutsheet, {true, false, false, false}},
        {{true, true, true, true}, detailkind::labellist, {false, true, false, false}},
        {{true, true, true, true}, detailkind::landscape, {false, false, false, false}},
        {{false, false, false, false}, detailkind::sheet85x14, {false, false, false, true}},
        {{true, true, true, false}, detailkind::sheet11x17, {false, false, false, true}},
    };
    for (const vcase& c : cases) {
        layout_variants v = c.in;
        fixlayoutvariants(v, c.kind);
        EXPECT_EQ(v, c.out) << static_cast<int>(c.kind);
    }
}

// --- the choices form and the kind of the next run -------------------------------------------------

class DetailPrintoutBase : public ::testing::Test {
  protected:
    // The settings, the unit flags and the options are globals that outlive a test, so each one a
    // run depends on is set here before the test changes its own.
    void SetUp() override {
        put_detail_materials();
        cfg.parmline168 = false;
        cfg.parmline237 = true; // no totals page unless a test asks for one
        cfg.listfontname = "courier";
        cfg.printfontname = "Arial";
        cfg.printfontsize = 9;
        cfg.printlinespacing = 7.2;
        cfg.miscfolder = "C:\\Talvern\\MISC\\";
        // The two unit flags are separate variables. A test that switches units has to set both,
        // or a run would see a job that is imperial and metric at once.
        app.imperialmode = true;
        app.metricmode = false;
        // The options keep the last run's choices, which is what the form offers next time, so
        // without this reset a kind chosen in one test would be printed by the next.
        detopts = detailing_options{};
    }
    temp_drive drive;
    std::optional<fake_printers> printers{std::in_place};

    // A quiet run does not show the choices form and takes its kind from the stored settings and
    // detopts. Pass false to have the form come up, with a modal_driver ready to answer it.
    void run(const std::vector<barline>& lines, bool quiet = true) {
        detailing_call call;
        // The call holds a pointer to the caller's lines, not a copy. A temporary list passed to
        // run is still good, because it lives until the whole call expression ends.
        call.lines = &lines;
        call.jobnumber = "J1";
        call.releasenumber = "R7";
        call.customer = "ACME";
        call.jobname = "BRIDGE";
        call.quiet = quiet;
        detailinglistprintout(call);
    }
    static void storekind(std::string_view value) {
        parmslines.setvalue(32, value);
        const std::string v = ucase(trimvalue(value));
        cfg.parmline32 = v == "Y";
        cfg.papercustom = v == "C";
        cfg.paper11x17 = v == "11X17";
        cfg.paper85x14 = v == "85X14";
    }
};

using DetailChoices = DetailPrintoutBase;

TEST_F(DetailChoices, KindStoredAndOfferedNextTime) {
    storekind("     Y");
    const std::vector<barline> lines = lines_of({detailbar("A")});
    {
        modal_driver driver;
        // The stored Y makes landscape the offered kind. The pounds choice can be used on the 8.5
        // x 14 kind alone, so it is switched on and off as that kind is picked and left.
        driver.expect("frmzDLinputs", [](form& f) {
            EXPECT_TRUE(f.option("optLandscape")->isChecked());
            EXPECT_FALSE(f.option("optWtlbs")->isEnabled());
            f.option("optLandscape85x14")->click();
            EXPECT_TRUE(f.option("optWtlbs")->isEnabled());
            EXPECT_FALSE(f.option("optLandscape")->isChecked()) << "one kind at a time";
            f.option("optPortrait")->click();
            EXPECT_FALSE(f.option("optWtlbs")->isEnabled());
            EXPECT_FALSE(f.option("optLandscape85x14")->isChecked());
            f.option("optLandscape85x14")->click();
            f.button("cmdOkay")->click();
        });
        driver.expect([](form& f) { f.button("cmdCancel")->click(); });
        run(lines, false);
    }
    EXPECT_EQ(trimvalue(parmslines.value(32)), "85x14");
    EXPECT_TRUE(detopts.paper85x14);
    {
        modal_driver driver;
        driver.expect("frmzDLinputs", [](form& f) {
            EXPECT_TRUE(f.option("optLandscape85x14")->isChecked());
            f.button("cmdCancel")->click();
        });
        run(lines, false);
    }
    // Both runs ended in a cancel, one at the second form and one at the choices, and neither may
    // leave a page in the document.
    EXPECT_EQ(VSPrinter().pagecount(), 0);
}

TEST_F(DetailChoices, BadLineNumbersKeepTheFormOpen) {
    const std::vector<barline> lines = lines_of({detailbar("A"), detailbar("B"), detailbar("C")});
    scripted_dialogs dialogs;
    dialogs.expect_message("Invalid Starting Line Number ", vbOK)
        .expect_message("Invalid Ending Line Number ", vbOK)
        .expect_message("Invalid Starting Line Number ", vbOK);
    modal_driver driver;
    driver.expect("frmzDLinputs", [](form& f) {
        // A refused number is put right in its box and the form stays open: a start goes back to
        // 1, and an end goes to the last line, here 3, written with a leading blank.
        f.textbox("txtLinenumberstart")->setText("0");
        f.button("cmdOkay")->click();
        EXPECT_EQ(f.textbox("txtLinenumberstart")->text().toStdString(), "1");
        EXPECT_TRUE(f.isVisible());
        f.textbox("txtLinenumberstart")->setText("2");
        f.textbox("txtLinenumberend")->setText("4");
        f.button("cmdOkay")->click();
        EXPECT_EQ(f.textbox("txtLinenumberend")->text().toStdString(), " 3");
        f.textbox("txtLinenumberstart")->setText("x");
        // Cancel checks the numbers too. With "x" as the start the first press shows the message
        // and sets the box back to 1; only the second press closes the form. That is why three
        // messages are scripted.
        f.button("cmdCancel")->click();
        EXPECT_TRUE(f.isVisible());
        f.button("cmdCancel")->click();
    });
    run(lines, false);
    EXPECT_TRUE(detopts.detchoicescancelled);
    // The start was reset to 1 before the form closed, so neither the 2 typed earlier nor the "x"
    // is left in the options.
    EXPECT_EQ(detopts.detfirstline, 1);
}

// A line number is read whole: "2x" is an invalid start, never line 2; "2" then goes on.
TEST_F(DetailChoices, ALineNumberThatIsNoWholeNumberIsInvalid) {
    const std::vector<barline> lines = lines_of({detailbar("A"), detailbar("B"), detailbar("C")});
    scripted_dialogs dialogs;
    dialogs.expect_message("Invalid Starting Line Number ", vbOK);
    modal_driver driver;
    driver.expect("frmzDLinputs", [](form& f) {
        f.textbox("txtLinenumberstart")->setText("2x");
        f.button("cmdOkay")->click();
        EXPECT_EQ(f.textbox("txtLinenumberstart")->text().toStdString(), "1");
        EXPECT_TRUE(f.isVisible());
        f.textbox("txtLinenumberstart")->setText("2");
        // Cancel checks the number as well, so closing without a second message shows that "2" is
        // accepted. The count of remaining dialogs then proves that the single scripted message
        // was used.
        f.button("cmdCancel")->click();
    });
    run(lines, false);
    EXPECT_EQ(dialogs.remaining(), 0u);
}

// --- column layouts and headings --------------------------------------------------------------------

struct layout_probe {
    detailing_run r;
    layout_probe(detailkind k, bool portrait) {
        r.kind = k;
        r.portraitlayout = portrait;
        // The two large sheets have 21 text slots and the other kinds 18. The slots are sized for
        // the kind before the layout is worked out, since slot 18 exists on the large sheets only.
        r.coltext.assign(k == detailkind::sheet11x17 || k == detailkind::sheet85x14 ? 21 : 18, std::string());
        r.setcolumnlayout();
    }
};

TEST(DetailColumns, SlotPositionsByKind) {
    struct slot_case {
        detailkind kind;
        bool portrait;
        std::size_t slot;
        // Tenths of an inch from the run's origin. Where the flag after it is true, this is the
        // place where the column's text ends; otherwise it is where the text starts.
        double x;
        bool right;
    };
    const slot_case cases[] = {
        {detailkind::portrait, true, 0, 3, true},          {detailkind::portrait, true, 6, 35.1, true},
        {detailkind::portrait, true, 7, 39.1, true},       {detailkind::portrait, true, 16, 75.1, true},
        {detailkind::portrait, true, 17, 0, false},        {detailkind::landscape, false, 6, 44.4, true},
        {detailkind::landscape, false, 4, 26, false},      {detailkind::cutsheet, false, 1, 5, true},
        {detailkind::bendingdetails, false, 2, 1, false},  {detailkind::bendingdetails, false, 16, 99.4, true},
        {detailkind::sheet85x14, false, 6, 56.75, true},   {detailkind::sheet85x14, false, 14, 109.75, true},
        {detailkind::sheet85x14, false, 18, 4, true},      {detailkind::sheet11x17, false, 6, 97, true},
        {detailkind::sheet11x17, false, 14, 160, true},     {detailkind::sheet11x17, false, 15, 141.1, true},
        {detailkind::labellist, true, 5, 27, false},       {detailkind::varybars, true, 2, 12, true},
    };
    for (const slot_case& c : cases) {
        layout_probe p(c.kind, c.portrait);
        // The portrait dimension columns are 4 apart from slot 6 on: 35.1, then 39.1 for slot 7,
        // and 35.1 + 10 x 4 = 75.1 for slot 16. Slot 17 is not placed there and stays at 0.
        EXPECT_NEAR(p.r.colpos[c.slot], c.x, 1e-9) << static_cast<int>(c.kind) << " slot " << c.slot;
        EXPECT_EQ(p.r.colright[c.slot], c.right) << static_cast<int>(c.kind) << " slot " << c.slot;
    }
    layout_probe vary(detailkind::varybars, true);
    // The layout depends on the block, so it has to be worked out again after the block changes.
    // Blocks are 24 apart: the mark column is at 15 in the first block and at 15 + 2 x 24 = 63 in
    // the third.
    vary.r.varyblock = 3;
    vary.r.setcolumnlayout();
    EXPECT_DOUBLE_EQ(vary.r.colpos[3], 63);
    EXPECT_DOUBLE_EQ(vary.r.colpos[1], 49);
}

TEST(DetailColumns, VariantLinesOverwriteInOrder) {
    layout_probe p(detailkind::cutsheet, false);
    // Two variants are set together, which fixlayoutvariants would not leave so, to show how the
    // layout treats them: each adjusts the columns in turn, and the positions checked are those
    // left after both.
    p.r.variants.p47 = p.r.variants.p141 = true;
    p.r.setcolumnlayout();
    EXPECT_DOUBLE_EQ(p.r.colpos[0], 3.5);
    EXPECT_DOUBLE_EQ(p.r.colpos[1], 9.5);
    EXPECT_DOUBLE_EQ(p.r.colpos[2], 12.5);
    EXPECT_DOUBLE_EQ(p.r.colpos[17], 4.5);
    // With this setting at 5, slot 18 of the 8.5 x 14 sheet stands at 54 where the table of slots
    // above has 4. The setting is read while the layout is worked out, so it has to be set before
    // the probe is built.
    cfg.parmline315 = 5;
    layout_probe s(detailkind::sheet85x14, false);
    EXPECT_DOUBLE_EQ(s.r.colpos[18], 54);
    EXPECT_DOUBLE_EQ(s.r.colpos[0], 25);
}

// --- whole runs ---------------------------------------------------------------------------------------

using DetailPrintout = DetailPrintoutBase;

// A place of a whole run in twips of the paper: the run draws from a quarter-inch origin.
constexpr double detailingrunorigin = 360;
// There are 1440 twips to the inch, so a tenth is 144: column 21 is at 360 + 21 x 144 = 3384.
double twips(double tenths) { return detailingrunorigin + tenths * 144; }
// Where a text ends, measured in its own font.
double rightend(const print_item& it) {
    // The measuring is done in a document of its own, so the fonts of the printed one are not
    // touched. Bold must be carried over, since bold text is wider and the end would come out
    // short.
    printdoc measure;
    measure.set_fontname(it.fontname);
    measure.set_fontsize(it.fontsize);
    measure.set_fontbold(it.bold);
    return it.x1 + measure.textwidth(it.text);
}

TEST_F(DetailPrintout, PortraitRowsAndHeadings) {
    barline bent = detailbar("B1", 4, 300);
    // The required count is multiplied by the times, 2 x 3 = 6, while the quantity of 4 stays the
    // pieces in each.
    bent.req = 2;
    bent.times = 3;
    bent.typ = "17";
    bent.dim[1] = 48;
    bent.dim[6] = 12;
    // Both dimension 6 (F) and dimension 12 (R) are given. Dimension n stands in slot n + 5, so F
    // has slot 11, which ends at 35.1 + 5 x 4 = 55.1, and the value found there is R's 30.
    bent.dim[12] = 30;
    run(lines_of({bent}));
    ASSERT_EQ(VSPrinter().pagecount(), 1);
    for (const char* heading : {"REQ", "QTY", "SIZE", "LNGTH", "MARK", "TYP", "F/R"}) EXPECT_FALSE(text_item(heading).text.empty()) << heading;
    EXPECT_NEAR(text_item("B1").x1, twips(21), 0.5);
    // Required 6 (2 x 3 folded in), 4 pieces per.
    const print_item qty = text_item("    4");
    ASSERT_FALSE(qty.text.empty());
    EXPECT_NEAR(rightend(qty), twips(7), 1);
    // R stands in the F slot.
    const print_item r = text_item(trimvalue(lengthtotextother(30, false)), 1);
    ASSERT_FALSE(r.text.empty());
    EXPECT_NEAR(rightend(r), twips(35.1 + 4 * 5), 1);
    EXPECT_FALSE(text_item("Page 1").text.empty());
    EXPECT_FALSE(text_item("Release Number R7").text.empty());
    EXPECT_FALSE(text_item("** REBAR CUT SHEET & SHIPPING LIST **").text.empty());
}

TEST_F(DetailPrintout, NoteRowsAndMarks) {
    barline colm = notebar("COLM", "COLUMN NOTE");
    barline hooked = detailbar("H1");
    hooked.typ = "T1";
    hooked.dim[1] = 24;
    hooked.dim[8] = 6; // J
    // The long note has 25 characters and does not fit at the end of the row, so it goes below the
    // bar and ends at 76. The short one stays in the row and starts at 60.
    hooked.comment = "PLACE AT EACH END OF WALL";
    barline shortnote = hooked;
    shortnote.mark = "H2";
    shortnote.comment = "SHORT";
    // Backquotes at the start of a comment line are marks, not text. Two print the text in bold
    // with the marks removed, and three keep the whole line off the paper.
    barline emph = commentline("``WORD`");
    barline hidden = commentline("```SECRET");
    run(lines_of({colm, hooked, shortnote, emph, hidden}));
    const print_item c = text_item("COLUMN NOTE");
    EXPECT_NEAR(c.x1, twips(2), 0.5);
    const print_item longnote = text_item("PLACE AT EACH END");
    ASSERT_FALSE(longnote.text.empty());
    EXPECT_NEAR(rightend(longnote), twips(76), 1);
    EXPECT_GT(longnote.y1, text_item("H1").y1);
    EXPECT_NEAR(text_item("SHORT").x1, twips(60), 0.5);
    const print_item word = text_item("WORD");
    EXPECT_EQ(trimvalue(word.text), "WORD");
    EXPECT_TRUE(word.bold);
    EXPECT_TRUE(text_item("SECRET").text.empty());
}

TEST_F(DetailPrintout, MetricAccessoryWeightInKilograms) {
    app.imperialmode = false;
    // Both flags are switched, and the accessory line then gives its weight in kilograms although
    // the bar's own field is filled in pounds.
    app.metricmode = true;
    barline acc = bar("ACC", 10, 0);
    acc.accunits = "EA";
    acc.accdesc = "CHAIRS";
    acc.acclbs = 5;
    run(lines_of({acc}));
    const print_item a = text_item("Accessories: ");
    ASSERT_FALSE(a.text.empty());
    EXPECT_TRUE(a.text.ends_with(" KG)")) << a.text;
    EXPECT_NEAR(a.x1, twips(2), 0.5);
}

TEST_F(DetailPrintout, WithoutPreviewTheListGoesToThePrinter) {
    run(lines_of({detailbar("P1")}));
    // The fake printers record what would have been sent: a single job holding page 1.
    ASSERT_EQ(printers->jobs.size(), 1u);
    EXPECT_EQ(printers->jobs[0].pages, (std::vector<int>{1}));
}

// The run draws from a quarter inch inside the paper's edges and leaves the document's
// origin as it found it for what draws next.
TEST_F(DetailPrintout, DrawsFromAQuarterInchOriginAndPutsItBack) {
    run(lines_of({detailbar("P1")}));
    ASSERT_EQ(VSPrinter().pagecount(), 1);
    // The search starts from a value far beyond the paper, so the first item replaces it.
    double left = 1e9, top = 1e9;
    for (const print_item& it : VSPrinter().pages()[0].items) {
        // A line or box may be drawn from right to left or from the bottom up, so both its ends
        // are compared. For a text only the starting point counts.
        left = std::min(left, std::min(it.x1, it.kind == item_kind::text ? it.x1 : it.x2));
        top = std::min(top, std::min(it.y1, it.kind == item_kind::text ? it.y1 : it.y2));
    }
    EXPECT_GE(left, 360);
    EXPECT_GE(top, 360);
    EXPECT_EQ(VSPrinter().originx(), 0);
    EXPECT_EQ(VSPrinter().originy(), 0);
}

TEST_F(DetailPrintout, BreakMarkStartsAPageUnprinted) {
    // A comment line holding just this mark ends the page. The next bar begins page 2, and the
    // mark itself is not printed there.
    barline mark = commentline("`>");
    run(lines_of({detailbar("P1"), mark, detailbar("P2")}));
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_FALSE(text_item("P1", 1).text.empty());
    EXPECT_FALSE(text_item("P2", 2).text.empty());
    EXPECT_TRUE(text_item("`>", 2).text.empty());
    EXPECT_FALSE(text_item("Page 2", 2).text.empty());
}

TEST_F(DetailPrintout, TotalWeightOnTheFirstPageOnly) {
    app.custswitch22 = true;
    std::vector<barline> lines(1);
    // Forty bars are more than one page holds, which gives a second page on which the total must
    // not appear again.
    for (int k = 1; k <= 40; ++k) lines.push_back(detailbar("M" + std::to_string(k), 10, 120));
    run(lines);
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    const print_item total = text_item("Total Wt ", 1);
    EXPECT_EQ(total.text, "Total Wt Lbs 1040");
    EXPECT_TRUE(text_item("Total Wt", 2).text.empty());
    // The switch is global and the fixture's SetUp does not reset it, so the test turns it off
    // itself.
    app.custswitch22 = false;
}

TEST_F(DetailPrintout, VaryGroupsFillThreeBlocksThenAPage) {
    detopts.detvarystrbars = true;
    std::vector<barline> lines(1);
    for (int g = 1; g <= 5; ++g) {
        barline b = detailbar("V" + std::to_string(g));
        // One bar in each of five groups. Each group takes a block, three side by side at 15, 39
        // and 63, so the fourth starts again at 15 on page 2.
        b.varygroup = g;
        lines.push_back(b);
    }
    run(lines);
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_NEAR(text_item("V1", 1).x1, twips(15), 0.5);
    EXPECT_NEAR(text_item("V2", 1).x1, twips(39), 0.5);
    EXPECT_NEAR(text_item("V3", 1).x1, twips(63), 0.5);
    EXPECT_NEAR(text_item("V4", 2).x1, twips(15), 0.5);
    EXPECT_NEAR(text_item("V5", 2).x1, twips(39), 0.5);
    const std::vector<std::string> texts = all_texts();
    // Six headings for five groups, so headings are not simply one for each group.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "VARY STR BARS"), 6);
}

TEST_F(DetailPrintout, LabelHeadingsOnTheFirstPageUnlessAsked) {
    cfg.parmline336 = 10;
    std::vector<barline> lines(1);
    for (int k = 1; k <= 8; ++k) lines.push_back(detailbar("K" + std::to_string(k)));
    // The loop value also serves as the quiet argument. The first pass shows the forms and answers
    // No to a heading on each page; the quiet second pass is not asked and prints the heading on
    // page 2 as well.
    for (bool every : {false, true}) {
        // A quiet run has no form to pick the label list on, so the kind is set here. It is set
        // again in each pass in case the run before it changed the options.
        detopts.detlabellist = true;
        scripted_dialogs dialogs;
        dialogs.expect_input("Label List Title", "LABEL LIST")
            .expect_message("Print Release # in Label List Heading", vbNo);
        // A quiet run answers the heading question itself.
        if (!every) dialogs.expect_message("Do you want a Heading on Every Page", vbNo);
        dialogs.expect_message("Include Notes", vbYes).expect_input("indent", "");
        modal_driver driver;
        if (!every) {
            driver.expect("frmzDLinputs", [](form& f) {
                f.option("optLabellist")->click();
                f.button("cmdOkay")->click();
            });
            // A second form comes after the choices and has to be confirmed, or the run would end
            // without pages.
            driver.expect([](form& f) { f.button("cmdOkay")->click(); });
        }
        run(lines, every);
        ASSERT_GE(VSPrinter().pagecount(), 2) << every;
        EXPECT_FALSE(text_item("LABEL LIST", 1).text.empty());
        EXPECT_FALSE(text_item("MK/LGTH", 1).text.empty());
        EXPECT_EQ(text_item("MK/LGTH", 2).text.empty(), !every);
        EXPECT_EQ(text_item("LABEL LIST", 2).text.empty(), !every);
    }
}

TEST_F(DetailPrintout, TextCopyColumns) {
    cfg.parmline30 = true;
    // A file from an earlier run is already there. The new copy has to replace it, not add to it,
    // which the last check shows by finding REQ at the very start.
    drive.write_file("C:\\Talvern\\MISC\\detlist.TXT", "an earlier copy");
    barline b = detailbar("TX1", 3, 120);
    b.req = 2;
    run(lines_of({b}));
    const std::string copy = drive.read_file("C:\\Talvern\\MISC\\detlist.TXT");
    ASSERT_FALSE(copy.empty());
    // The heading row, then the bar: required at column 1, pieces per at 7, size at 14,
    // length at 23, mark at 32.
    const std::size_t second = copy.find("\r\n") + 2;
    // The second line is cut out without its line end. Columns count from 1 and substr from 0, so
    // column 7 is read at 6, column 14 at 13 and column 32 at 31.
    const std::string row = copy.substr(second, copy.find("\r\n", second) - second);
    EXPECT_EQ(row.substr(0, 3), "  2");
    EXPECT_EQ(row.substr(6, 5), "    3");
    EXPECT_EQ(row.substr(13, 2), "#5");
    EXPECT_EQ(row.substr(31, 3), "TX1");
    EXPECT_EQ(copy.substr(0, second).find("REQ"), 0u);
    cfg.parmline30 = false;
}

TEST(DetailTextFile, FieldColumns) {
    // From field 8 on the columns are 6 apart: field 13 is at 60 + 5 x 6 = 90 and field 17 at 114.
    // Columns count from 1, so field 0 starts the line.
    const std::pair<int, int> cases[] = {{1, 7}, {2, 14}, {3, 23}, {4, 32}, {5, 41}, {6, 48}, {7, 54},
                                         {8, 60}, {16, 108}, {17, 114}, {0, 1}, {13, 90}};
    for (auto [field, column] : cases) EXPECT_EQ(detailtextcolumn(field), column) << field;
    detailing_run r;
    r.textfilewanted = true;
    r.dettextline("ABCDEFGHIJ", 1, false);
    r.dettextline("XY", 2, false);
    r.dettextline("Z", 3, true);
    EXPECT_EQ(r.textfile, "      ABCDEFGXYJ      Z\r\n");
    r.variants.p141 = true;
    // With this variant set the text copy takes nothing more, so the text stays as it was even
    // though this call asks for the line to end.
    r.dettextline("NOT", 1, true);
    EXPECT_EQ(r.textfile, "      ABCDEFGXYJ      Z\r\n");
}

TEST_F(DetailPrintout, TotalsPageFollowsTheList) {
    // False turns the totals page on, which the fixture leaves out. The list takes page 1 and the
    // totals page 2, numbered on from the list.
    cfg.parmline237 = false;
    scripted_dialogs none;
    run(lines_of({detailbar("T1")}));
    EXPECT_FALSE(text_item("T1").text.empty());
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_FALSE(text_item("** SHIPPING LIST TOTALS PAGE (LBS) **", 2).text.empty());
    EXPECT_FALSE(text_item("Total", 2).text.empty());
    EXPECT_FALSE(text_item("Page 2", 2).text.empty());
    // Boxes are outlines over the texts printed before them.
    for (const print_item& box : items_of(item_kind::rectangle)) EXPECT_FALSE(box.filled);
}

// The three sizes with 6A24, whose length could not be worked out, in a run of each kind that
// lists bent bars: 6A24's row shows "??" for its length, its 7 bars are in the totals chart
// (62 #8, 663 in all, the weights of the other lines alone) and a note under the chart names it.
TEST_F(DetailPrintout, ALineThatCannotBeWorkedOutIsListedCountedAndNamed) {
    put_material(2, "R", "I", "4", "#4", 0.668).wtfactor = "L";
    put_material(6, "R", "I", "8", "#8", 2.67).wtfactor = "L";
    cfg.parmline237 = false;
    const struct {
        const char* name;
        const char* kind; // as the kind of the next run is kept
        std::vector<std::string> row;
    } cases[] = {
        {"shipping list", "N", {"1", "7", "#8", "??", "6A24", "15", "1-06", "7-10", "1-08"}},
        {"placement list", "     Y", {"1", "7", "#8", "??", "6A24", "15", "1-06", "7-10", "1-08"}},
        {"cut sheet", "C", {"1", "7", "#8", "??", "6A24", "15", "1-06", "7-10", "1-08"}},
        {"11x17 sheet", "11X17", {"7", "#8", "??", "6A24", "15", "1-06", "7-10", "1-08", "1", "4"}},
    };
    cfg.parmline611 = "N"; // the totals chart on a page of its own
    for (const auto& c : cases) {
        detopts = detailing_options{};
        storekind(c.kind);
        scripted_dialogs none;
        run(unworkedlines("4", "5", "8"));
        std::string all;
        // Every text of every page with its page number. It is shown when a check fails and is
        // also searched for question marks at the end.
        for (int p = 1; p <= VSPrinter().pagecount(); ++p)
            for (const print_item& it : items_of(item_kind::text, p)) all += "[" + std::to_string(p) + ":" + it.text + "]";
        SCOPED_TRACE(std::string(c.name) + " " + all);
        int page = 0;
        print_item mark;
        // The assignment in the condition keeps the item found, and the loop stops at the first
        // page that has the mark, so page and mark belong together.
        for (int p = 1; p <= VSPrinter().pagecount() && mark.text.empty(); ++p)
            if (!(mark = text_item("6A24", p)).text.empty()) page = p;
        ASSERT_GT(page, 0);
        std::vector<std::string> row;
        // Texts with exactly the mark's height make up its row, in the order they were drawn. On
        // the 11 x 17 sheet two figures are drawn after the dimensions, which is why its expected
        // list ends with 1 and 4.
        for (const print_item& it : items_of(item_kind::text, page))
            if (it.y1 == mark.y1 && !trimvalue(it.text).empty()) row.push_back(trimvalue(it.text));
        EXPECT_EQ(row, c.row);
        // The totals chart is on the last page, whichever number of pages the kind needs for the
        // rows.
        const int totals = VSPrinter().pagecount();
        std::vector<std::string> size8, total;
        const print_item eight = text_item("#8", totals), sum = text_item("Total", totals);
        for (const print_item& it : items_of(item_kind::text, totals)) {
            // Only cells to the right of the label are taken, so the label itself is not part of
            // the expected figures.
            if (it.y1 == eight.y1 && it.x1 > eight.x1) size8.push_back(trimvalue(it.text));
            if (it.y1 == sum.y1 && it.x1 > sum.x1) total.push_back(trimvalue(it.text));
        }
        // The 62 bars are 55 and 7. Both weights are 5874, so the 7 bars of 6A24 are counted but
        // add no weight.
        EXPECT_EQ(size8, (std::vector<std::string>{"62", "5874", "55", "5874", "7"}));
        // The figures add up across the row: 555 + 7 + 101 = 663 bars, and 9214 + 2107 = 11321 for
        // the weight.
        EXPECT_EQ(total, (std::vector<std::string>{"663", "11321", "555", "9214", "7", "101", "2107"}));
        EXPECT_FALSE(text_item(unworkednote24, totals).text.empty());
        EXPECT_EQ(std::count(all.begin(), all.end(), '?'), 2 + 2) << "the row's ?? and the note's";
    }
}

// Bending details and the label list, which print no totals, keep 6A24: bending details with
// "??" for its length, the label list with its 7 bars under its mark.
TEST_F(DetailPrintout, ALineThatCannotBeWorkedOutStaysOnTheBendingDetailsAndTheLabelList) {
    put_material(2, "R", "I", "4", "#4", 0.668).wtfactor = "L";
    put_material(6, "R", "I", "8", "#8", 2.67).wtfactor = "L";
    for (bool labels : {false, true}) {
        detopts = detailing_options{};
        scripted_dialogs dialogs;
        if (labels) {
            detopts.detlabellist = true;
            dialogs.expect_input("Label List Title", "LABEL LIST")
                .expect_message("Print Release # in Label List Heading", vbNo)
                .expect_message("Include Notes", vbYes)
                .expect_input("indent", "");
        } else {
            detopts.detbendingdetails = true;
        }
        run(unworkedlines("4", "5", "8"));
        std::vector<std::string> texts;
        for (const std::string& t : all_texts()) texts.push_back(trimvalue(t));
        const std::vector<std::string> row = labels ? std::vector<std::string>{"1", "7", "#8", "6A24"}
                                                    : std::vector<std::string>{"#8", "??", "6A24", "15", "1-06", "7-10", "1-08"};
        // The expected texts must follow one another directly in drawing order. A missing length
        // or a text drawn in between breaks the match even if each text is on the page.
        EXPECT_NE(std::search(texts.begin(), texts.end(), row.begin(), row.end()), texts.end())
            << (labels ? "label list" : "bending details");
    }
}

} // namespace
} // namespace tlv::test

namespace tlv::test {
namespace {

barline noted(std::string_view note, std::string_view structure = "") {
    barline b{};
    b.comment = note;
    b.structure = structure;
    return b;
}

TEST(DetailTexts, ListsAndRanges) {
    // Each name is cut to six characters, and one that then repeats is left out: WALL A1 and WALL
    // A2 both become WALL A, and FOOTING becomes FOOTIN. The blank name adds nothing, not even a
    // comma.
    EXPECT_EQ(structurelist(lines_of({noted("", "WALL A1"), noted("", "WALL A2"), noted("", "FOOTING"), noted("", "")})),
              "WALL A,FOOTIN");
    const std::vector<barline> pm =
        lines_of({noted("PM 1-A,3"), noted("PM 1-A,4"), noted("PM 1-A,5"), noted("PM 1-A,9"), noted("PM 1-B,1")});
    // The range covers consecutive numbers from the first one and stops at the gap: 3, 4, 5 and 9
    // give 3-5. A single number prints without a dash, and a blank label gives nothing.
    EXPECT_EQ(pmlabelrange(pm, "A"), "3-5");
    EXPECT_EQ(pmlabelrange(pm, "B"), "1");
    EXPECT_EQ(pmlabelrange(pm, ""), "");
    // The piecemark needs its number between PM and the dash. Without it the note is not taken as
    // a label.
    EXPECT_EQ(pmlabelrange(lines_of({noted("PM-A,3")}), "A"), "");
    EXPECT_EQ(vuvovozecodetext(1), "XP");
    EXPECT_EQ(vuvovozecodetext(6), "SI");
    // Codes above 6 have no text and give a blank, not an error.
    EXPECT_EQ(vuvovozecodetext(7), "");
}

TEST(DetailTexts, MaterialItemNumbers) {
    put_material(1, "R", "I", "5", "#5", 1.043);
    put_material(2, "M", "", "S4W4.5", "", 20);
    put_material(3, "R", "I", "12", "#12", 1);
    // The numbers found are joined by two blanks. A material that has none, as the third, and a
    // place where no material is stored, as 900, both give an empty text.
    EXPECT_EQ(materialitemnumbers(1, false), "900500  943647  999505");
    EXPECT_EQ(materialitemnumbers(2, false), "944545");
    EXPECT_EQ(materialitemnumbers(3, false), "");
    EXPECT_EQ(materialitemnumbers(900, false), "");
}

} // namespace
} // namespace tlv::test

namespace tlv::test {
namespace {

using DetailHeadings = DetailPrintoutBase;

TEST_F(DetailHeadings, MarkHeadingOfTheRowEndItem) {
    struct heading_case {
        const char* line579;
        const char* line580;
        bool metricjob;
        const char* mark;
    };
    const heading_case cases[] = {
        {"N", "N", false, "MARK"},
        {"Y", "N", false, "MARK        REL"},
        {"N", "Y", false, "MARK           LB"},
        {"N", "Y", true, "MARK           KG"},
    };
    for (const heading_case& c : cases) {
        storekind("     C");
        detopts = detailing_options{};
        // Y here widens the mark heading with REL, and Y in the field set next widens it with the
        // weight unit, LB or KG by the job's unit. With N in both, the heading is the plain word.
        cfg.printbarshapes = c.line579;
        cfg.printrelcolumn = c.line580;
        app.imperialmode = !c.metricjob;
        app.metricmode = c.metricjob;
        scripted_dialogs dialogs;
        run(lines_of({detailbar("C1")}));
        const print_item mark = text_item("MARK", 1);
        EXPECT_EQ(mark.text, c.mark) << c.line579 << c.line580;
        EXPECT_FALSE(text_item("F/R  ", 1).text.empty());
        EXPECT_FALSE(text_item("LENGTH", 1).text.empty());
        // This heading belongs to the portrait list, so finding none shows that the run really
        // printed the cut sheet.
        EXPECT_TRUE(text_item("REQ", 1).text.empty());
    }
    // Emptied again because the fixture's SetUp does not set these two.
    cfg.printbarshapes.clear();
    cfg.printrelcolumn.clear();
}

// The column rules of a portrait row: the last three dimension rules stand only on a row
// without its note.
TEST_F(DetailHeadings, PortraitRulesLeaveRoomForTheNote) {
    barline withnote = detailbar("N1");
    withnote.comment = "NOTE";
    run(lines_of({detailbar("P1"), withnote}));
    const double y1 = text_item("P1").y1, y2 = text_item("N1").y1;
    // Looks for an upright rule at a given column that passes through a given height, by requiring
    // its ends to lie above and below it. The callers ask 10 twips below the top of a row's text,
    // which is well within that row.
    const auto ruleat = [](double tenths, double y) {
        for (const print_item& it : items_of(item_kind::line))
            if (std::abs(it.x1 - twips(tenths)) < 0.5 && it.y1 < y && it.y2 > y) return true;
        return false;
    };
    EXPECT_TRUE(ruleat(71.25, y1 + 10));
    // The note starts at 60, so the rule at 59.25 just left of it stays, while those at 63.25 and
    // 71.25 would run through its words and are left out.
    EXPECT_TRUE(ruleat(59.25, y2 + 10));
    EXPECT_FALSE(ruleat(71.25, y2 + 10));
    EXPECT_FALSE(ruleat(63.25, y2 + 10));
}

} // namespace
} // namespace tlv::test

namespace tlv::test {
namespace {

using DetailPdf = DetailPrintoutBase;

// Each kind written as a PDF and read back: its heading words, its page size and
// orientation.
TEST_F(DetailPdf, EachKindReadsBack) {
    struct kind_case {
        const char* line32;
        bool bending, label, vary;
        const char* word;
        bool landscape;
        // Paper widths at 1440 twips to the inch: 12240 is 8.5 inches, 15840 is 11, 20160 is 14
        // and 24480 is 17. For the landscape kinds this is the longer side.
        double width; // twips, as printed
    };
    const kind_case cases[] = {
        {"     N", false, false, false, "LNGTH", false, 12240},
        {"     Y", false, false, false, "LNGTH", true, 15840},
        {"     C", false, false, false, "LENGTH", true, 15840},
        {"11X17", false, false, false, "PLACING", true, 24480},
        {"85x14", false, false, false, "Barmark", true, 20160},
        {"     N", true, false, false, "BENDING", true, 15840},
        {"     N", false, true, false, "MK/LGTH", false, 12240},
        {"     N", false, false, true, "VARY", false, 12240},
    };
    for (const kind_case& c : cases) {
        storekind(c.line32);
        detopts = detailing_options{};
        detopts.detbendingdetails = c.bending;
        detopts.detlabellist = c.label;
        detopts.detvarystrbars = c.vary;
        barline b = detailbar("K1");
        // The two bars together give every kind something to print: K1 is straight and in a vary
        // group, K2 is bent for the bending details.
        b.varygroup = 1;
        barline bent = detailbar("K2");
        bent.typ = "17";
        bent.dim[1] = 48;
        const std::vector<barline> lines = lines_of({b, bent});
        // Held in an optional so that the script ends right after the run and each kind starts
        // with a new one.
        std::optional<scripted_dialogs> dialogs;
        dialogs.emplace();
        if (c.label)
            dialogs->expect_input("Label List Title", "LABEL LIST")
                .expect_message("Print Release #", vbNo)
                .expect_message("Include Notes", vbYes)
                .expect_input("indent", "");
        run(lines);
        dialogs.reset();
        QTemporaryDir dir;
        const std::filesystem::path pdf = dir.filePath("kind.pdf").toStdString();
        print_job job{&VSPrinter(), {}, 1, true, 1};
        for (int p = 1; p <= VSPrinter().pagecount(); ++p) job.pages.push_back(p);
        ASSERT_TRUE(write_pdf(pdf, job)) << c.word;
        const pdf_contents read = read_pdf(pdf);
        ASSERT_TRUE(read.ok) << c.word;
        bool found = false;
        // The PDF is read back as separate words, so each kind is recognised by one word of its
        // heading on the first page.
        for (const pdf_word& w : read.words[0]) found = found || w.text == c.word;
        EXPECT_TRUE(found) << c.word;
        EXPECT_NEAR(read.page_widths[0], c.width, 2) << c.word;
        EXPECT_EQ(read.page_widths[0] > read.page_heights[0], c.landscape) << c.word;
    }
}

} // namespace
} // namespace tlv::test

namespace tlv::test {
namespace {

using DetailBendSheets = DetailPrintoutBase;

TEST_F(DetailBendSheets, AskedOnPlacementListsNeverOnTheIronList) {
    cfg.parmline152 = true;
    // Three stale entries show whether the bend sheets were asked for: a request builds the list
    // anew, and a run without one leaves it alone.
    bendtypelist.assign(3, "stale");
    run(lines_of({detailbar("S1")}));
    EXPECT_EQ(bendtypelist.size(), 2u) << "the request was made (nothing bent to show)";
    // This setting together with landscape makes the iron list, for which the three stale entries
    // must still be there afterwards.
    cfg.parmline302 = true;
    storekind("     Y");
    bendtypelist.assign(3, "stale");
    {
        scripted_dialogs dialogs;
        run(lines_of({detailbar("S1")}));
    }
    EXPECT_EQ(bendtypelist.size(), 3u);
    cfg.parmline302 = false;
    cfg.parmline152 = false;
}

} // namespace
} // namespace tlv::test

namespace tlv::test {
namespace {

using DetailVariants = DetailPrintoutBase;

// The layout variants are the cut sheet's: on the landscape placement list line 47 leaves
// the headings and columns as they are, on the cut sheet it adds the bars column.
TEST_F(DetailVariants, OnlyTheCutSheetKeepsLine47) {
    cfg.parmline47 = true;
    storekind("     Y");
    run(lines_of({detailbar("V1")}));
    EXPECT_TRUE(text_item("BARS").text.empty());
    EXPECT_NEAR(text_item("SIZE").x1, twips(10), 0.5);
    storekind("     C");
    {
        scripted_dialogs dialogs;
        run(lines_of({detailbar("V1")}));
    }
    EXPECT_FALSE(text_item("BARS").text.empty());
    EXPECT_NEAR(text_item("SZ").x1, twips(14), 0.5);
    cfg.parmline47 = false;
}

} // namespace
} // namespace tlv::test

namespace tlv::test {
namespace {

using DetailPictures = DetailPrintoutBase;

// On the 8.5 x 14 sheet a comment pair carries a picture from the misc folder: at 25 mm from
// the left, 100 by 50 mm (sizes above 15 are millimetres).
TEST_F(DetailPictures, PictureRowFromTheMiscFolder) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Saving an image does not create folders, so the folder must exist first.
    std::filesystem::create_directories(drive.path("C:\\Talvern\\MISC"));
    ASSERT_TRUE(image.save(QString::fromStdString(drive.path("C:\\Talvern\\MISC\\PIC.BMP").string()), "BMP"));
    storekind("85x14");
    // A picture takes two comment lines, the first with the file name, the place after @ and the
    // size as height by width. The second is blank here.
    const std::vector<barline> lines = lines_of({commentline("@@@PIC.BMP @25 50X100"), commentline(""), detailbar("A1"),
                                                 commentline("@@@GONE.BMP"), commentline(""), detailbar("A2")});
    {
        scripted_dialogs dialogs;
        // A missing file is reported and the run goes on, so the list still prints, with one
        // picture in it.
        dialogs.expect_message("The picture GONE.BMP is missing from the misc folder.", vbOK);
        run(lines);
    }
    const std::vector<print_item> pictures = items_of(item_kind::picture);
    ASSERT_EQ(pictures.size(), 1u);
    // One millimetre is 0.03937 inch, so 25 mm are about 1417 twips, added to the origin of 360.
    // The size comes from the text of the line, 100 mm being about 5669 twips, and not from the 20
    // by 10 pixels of the image.
    EXPECT_NEAR(pictures[0].x1, detailingrunorigin + 25 * 0.03937 * 1440, 0.5);
    EXPECT_NEAR(pictures[0].x2 - pictures[0].x1, 100 * 0.03937 * 1440, 0.5);
    EXPECT_NEAR(pictures[0].y2 - pictures[0].y1, 50 * 0.03937 * 1440, 0.5);
}

} // namespace
} // namespace tlv::test
