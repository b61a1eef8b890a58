// The long straight bar split: the warning rules, the replacement lines and their notes, and
// the answers that end without a split.
#include "barlistscreen/longbarsplit.h"

#include "barlist/line_fixture.h"
#include "common/barsize.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/stockruns.h"
#include "store/stocklap.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tlv {
namespace {

// Checks how a straight bar too long for stock is replaced by full stock bars and one short
// closing bar. longbarwarning decides from the settings and the line whether to warn;
// longstraightbarmaybesplit asks for a stock length and a lap; longbarsplitlines works out the new
// lines and their run notes. The new lines go into a separate buffer whose index 0 is a
// placeholder, as in the list itself. Lengths are whole quarter inches in imperial mode and
// millimetres in metric mode.
constexpr std::int32_t ft = 48; // quarter inches a foot

class longbarsplit_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    scripted_dialogs dialogs;
    std::vector<barline> lines{barline{}};

    void SetUp() override {
        // The warning depends on this mode: production and estimating do not ask for a split.
        app.detailingmode = true;
        test::put_material(1, "R", "I", "8");
        test::put_material(2, "A", "", "CHR");
        const std::int16_t slot = sizeslot(8);
        // Column 1 holds the stock length and column 2 the lap. Both are offered as the default
        // answer for a #8 bar.
        stklaptable(slot, 1) = 60 * ft;
        stklaptable(slot, 2) = 2 * ft + 24; // 2 ft 6 in
    }
    // A straight #8 line of 12 bars, mark B1.
    barline& add(std::int32_t taglen, std::string_view szgr = "8") {
        barline b = test::bar(szgr, 12);
        b.taglen = taglen;
        b.cutlen = taglen;
        b.mark = "B1";
        lines.push_back(b);
        // The reference holds only until the next add, since push_back may move the elements.
        // Finish with one line before adding another.
        return lines.back();
    }
};

TEST_F(longbarsplit_test, SeventyFootBarSplitsIntoSixtyFootBarsAndAShortBar) {
    add(70 * ft);
    // The arguments are part of the prompt, the answer to give and the dialog title. The answer is
    // stock first, then lap.
    dialogs.expect_input("Warning: Tag length is over 60 feet!\r\nsplit line?", "60-00 , 2-06", "Line 1");
    std::vector<barline> buffer;
    ASSERT_TRUE(longstraightbarmaybesplit(lines, 1, buffer));
    // The placeholder, the full bars and the closing bars.
    ASSERT_EQ(buffer.size(), 3u);
    EXPECT_EQ(buffer[1].qty, 12);
    EXPECT_EQ(buffer[1].taglen, 60 * ft);
    EXPECT_EQ(trimvalue(buffer[1].comment), "12 runs, Lap 2-06");
    EXPECT_EQ(trimvalue(buffer[1].mark), "B1");
    EXPECT_EQ(buffer[2].qty, 12);
    // The closing bar covers what is left plus the lap: 70 - 60 + 2.5 = 12.5 ft, or 12 x 48 + 24 =
    // 600 quarter inches.
    EXPECT_EQ(buffer[2].taglen, 12 * ft + 24);
    EXPECT_EQ(trimvalue(buffer[2].comment), "1 run=1x60'+ 1 short");
    // The mark stays on the first new line and is not repeated on the closing one.
    EXPECT_TRUE(isblank(buffer[2].mark));
    // Everything else comes from the line as it was.
    EXPECT_EQ(buffer[2].cutlen, 70 * ft);
    EXPECT_EQ(drive.errorsounds(), 1);
    // The default answer is the stock and lap of the size.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].detail, "60-00  ,  2-06 ");
    // The list itself is not touched.
    EXPECT_EQ(lines[1].taglen, 70 * ft);
}

struct warncase {
    const char* name;
    // In feet, unlike taglen. 0 leaves the 60-foot rule in force, a positive value replaces 60,
    // and a negative value switches this rule off.
    double maxlen;
    bool warn40;
    std::int32_t taglen;
    const char* warning; // "" none
};
// Lets GoogleTest print the case by name in a failure instead of dumping its bytes.
std::ostream& operator<<(std::ostream& o, const warncase& c) { return o << c.name; }

class longbarwarning_test : public longbarsplit_test, public ::testing::WithParamInterface<warncase> {};

TEST_P(longbarwarning_test, WarnsByTheSettings) {
    const warncase& c = GetParam();
    cfg.maxstraightlen = c.maxlen;
    cfg.warn40ft = c.warn40;
    EXPECT_EQ(longbarwarning(add(c.taglen)), c.warning);
}

// The comparison is strict: exactly 60 ft passes and one quarter inch more warns. A maximum of 80
// lets 65 ft through, while 50 catches 55 ft. A negative maximum leaves the 40-foot warning
// working by itself.
INSTANTIATE_TEST_SUITE_P(
    cases, longbarwarning_test,
    ::testing::Values(warncase{"Exactly60ft", 0, false, 60 * ft, ""},
                      warncase{"Over60ft", 0, false, 60 * ft + 1, "Warning: Tag length is over 60 feet!"},
                      warncase{"Warn40At45ft", 0, true, 45 * ft, "Warning: Tag length is over 40 feet!"},
                      warncase{"Max50At55ft", 50, false, 55 * ft, "Warning: Tag length is over 50 feet!"},
                      warncase{"Max50At65ft", 50, false, 65 * ft, "Warning: Tag length is over 50 feet!"},
                      warncase{"Max80At65ft", 80, false, 65 * ft, ""},
                      warncase{"Max50Warn40At45ft", 50, true, 45 * ft, "Warning: Tag length is over 50 feet!"},
                      warncase{"NegativeMaxNoRule", -1, false, 90 * ft, ""},
                      warncase{"NegativeMaxWarn40", -1, true, 45 * ft, "Warning: Tag length is over 40 feet!"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each line is 70 ft long, so length alone would warn. One is bent, one has a function code and
// one is a CHR item, and each of these is enough to stop the warning.
TEST_F(longbarsplit_test, OnlyStraightRebarLinesWarn) {
    barline& bent = add(70 * ft);
    bent.typ = "2";
    bent.dim[1] = 70 * ft;
    EXPECT_EQ(longbarwarning(bent), "");
    barline& fcn = add(70 * ft);
    fcn.code = "LINE";
    EXPECT_EQ(longbarwarning(fcn), "");
    EXPECT_EQ(longbarwarning(add(70 * ft, "CHR")), "");
}

TEST_F(longbarsplit_test, ProductionAndEstimatingNeverWarn) {
    add(70 * ft);
    std::vector<barline> buffer;
    app.detailingmode = false;
    app.barlistingmode = true;
    EXPECT_FALSE(longstraightbarmaybesplit(lines, 1, buffer));
    app.barlistingmode = false;
    app.estimatingmode = true;
    EXPECT_FALSE(longstraightbarmaybesplit(lines, 1, buffer));
    // No input is scripted either; the refusal comes before any sound or prompt.
    EXPECT_EQ(drive.errorsounds(), 0);
}

TEST_F(longbarsplit_test, AnswersWithoutAStockAboveTheLapEndWithoutASplit) {
    add(70 * ft);
    // The five answers are used in turn, one for each pass of the loop: stock shorter than lap,
    // nothing, no stock, no lap, and cancel.
    dialogs.expect_input("split line?", "2-06 , 60-00")
        .expect_input("split line?", "")
        .expect_input("split line?", ",2-06")
        .expect_input("split line?", "60-00,")
        .expect_input_cancelled("split line?");
    for (int i = 0; i < 5; ++i) {
        std::vector<barline> buffer;
        EXPECT_FALSE(longstraightbarmaybesplit(lines, 1, buffer)) << i;
        // Without a split the buffer still holds the placeholder and one blank line, so a caller
        // must go by the returned flag and not by the buffer being empty.
        ASSERT_EQ(buffer.size(), 2u);
        EXPECT_EQ(buffer[1], barline{});
    }
}

TEST_F(longbarsplit_test, NotesAndMarks) {
    std::vector<barline> buffer;
    // An exact fit of two bars: one line, the lap named; a single run has no "s".
    barline c = test::bar("8", 1);
    // Two 60 ft bars that share a 1 ft lap reach 2 x 60 - 1 = 119 ft, so nothing is left for a
    // closing bar.
    c.taglen = 2 * 60 * ft - ft;
    c.mark = "B1";
    longbarsplitlines(c, 60 * ft, ft, buffer);
    ASSERT_EQ(buffer.size(), 2u);
    EXPECT_EQ(buffer[1].qty, 2);
    EXPECT_EQ(trimvalue(buffer[1].comment), "1 run, Lap 1-00");
    // A note of its own stays on the full bars; the closing bar always gets its run note.
    c.taglen = 70 * ft;
    c.comment = "WALL";
    longbarsplitlines(c, 60 * ft, 30, buffer);
    ASSERT_EQ(buffer.size(), 3u);
    EXPECT_EQ(trimvalue(buffer[1].comment), "WALL");
    EXPECT_EQ(trimvalue(buffer[2].comment), "1 run=1x60'+ 1 short");
    // With preference line 530 no run note is written.
    cfg.parmline530 = true;
    // The note is cleared first, because one of its own would be kept and hide whether a run note
    // was written.
    c.comment = "";
    longbarsplitlines(c, 60 * ft, 30, buffer);
    EXPECT_TRUE(isblank(buffer[1].comment));
    EXPECT_TRUE(isblank(buffer[2].comment));
    // No full stock bar fits: the line comes back unchanged.
    cfg.parmline530 = false;
    c.taglen = 50 * ft;
    longbarsplitlines(c, 60 * ft, 30, buffer);
    ASSERT_EQ(buffer.size(), 2u);
    // Compares the whole record, so quantity, mark and length must all have survived.
    EXPECT_EQ(buffer[1], c);
}

TEST_F(longbarsplit_test, MetricLengthsAreAskedInMillimetres) {
    app.metricmode = true;
    app.imperialmode = false;
    // 20000 mm is about 65.6 ft, over the limit that the message still gives in feet. The closing
    // bar is 20000 - 12000 + 1000 = 9000 mm.
    add(20000);
    dialogs.expect_input("Warning: Tag length is over 60 feet!", "12000 , 1000");
    std::vector<barline> buffer;
    ASSERT_TRUE(longstraightbarmaybesplit(lines, 1, buffer));
    ASSERT_EQ(buffer.size(), 3u);
    EXPECT_EQ(buffer[1].taglen, 12000);
    EXPECT_EQ(buffer[2].taglen, 9000);
    EXPECT_EQ(trimvalue(buffer[2].comment), "1 run=1x12m+ 1 short");
}

TEST(stocklentext, FeetInchesAndMetres) {
    // A zero length gives the word stock in place of a size.
    EXPECT_EQ(stocklentext(0), " stock");
    EXPECT_EQ(stocklentext(20 * ft), "x20'");
    EXPECT_EQ(stocklentext(20 * ft + 24), "x20'-6\"");
    app.metricmode = true;
    app.imperialmode = false;
    EXPECT_EQ(stocklentext(6000), "x6m");
    // A length that is not whole metres is written in millimetres, without a unit.
    EXPECT_EQ(stocklentext(6500), "x6500");
}

} // namespace
} // namespace tlv
