// Where function inputs live in a bar line, how typed texts are stored and shown again, and
// the readers of the structural codes.
#include "detailing/fcninputstore.h"

#include "common/lengthtext.h"
#include "common/text.h"
#include "core/state.h"
#include "detailing/fcninputreaders.h"
#include "detailing/fcnprompts.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

// Stores the text as the question's table kind says and reads it back shown.
std::string roundtrip(barline& line, std::int16_t number, int q, std::string_view text) {
    // The kind comes from the question table, so a test only names the code and the question. q
    // indexes kinds directly and unchecked; questions count from 1, and q has to lie within the
    // table of that code.
    std::int16_t n = 0;
    std::vector<std::int16_t> kinds;
    std::vector<std::string> labels;
    fcnprompttable(number, n, kinds, labels);
    fcninputstore(line, number, q, kinds[static_cast<std::size_t>(q)], text);
    return fcninputshow(line, number, q, kinds[static_cast<std::size_t>(q)]);
}

// A short text is stored as one number with two decimal digits for each character code. "AB" is 65
// and 66, so 6566; "F4,0" is 70, 52, 44, 48, so 70524448. Four characters fill eight digits. Five
// would give 6566676869, past the 32-bit range, which is why "ABCDE" comes back as "BCDE".
TEST(Fcninputstore, ShortTextsArePackedUpperCase) {
    barline b{};
    EXPECT_EQ(roundtrip(b, fcnno_fpad, 1, "ab"), "AB");
    EXPECT_EQ(b.dfinputs[1], 6566);
    EXPECT_EQ(roundtrip(b, fcnno_fpad, 1, "F4,0"), "F4,0");
    EXPECT_EQ(b.dfinputs[1], 70524448);
    EXPECT_EQ(roundtrip(b, fcnno_fpad, 1, "ABCDE"), "BCDE") << "a longer text keeps its last four";
    EXPECT_EQ(roundtrip(b, fcnno_fpad, 1, ""), "");
    EXPECT_EQ(b.dfinputs[1], 0);
}

// A count that cannot be read as a number is stored as 0, and 0 is shown as an empty text. After a
// round trip, a zero and an unanswered question therefore look the same.
TEST(Fcninputstore, CountsAndLengths) {
    barline b{};
    EXPECT_EQ(roundtrip(b, fcnno_line, 6, "12.5"), "12") << "halves to even";
    EXPECT_EQ(b.dfinputs[6], 12);
    EXPECT_EQ(roundtrip(b, fcnno_line, 6, "x"), "");
    EXPECT_EQ(b.dfinputs[6], 0);
    // Imperial lengths are held in quarter inches: 10 ft is 10 x 48 = 480.
    roundtrip(b, fcnno_line, 2, "10-0");
    EXPECT_EQ(b.dfinputs[2], 480);
    EXPECT_EQ(roundtrip(b, fcnno_line, 2, ""), "");
}

// Square brackets mark a negative length: [2-06] is 30 inches, 120 quarter inches, stored as -120
// and shown in brackets again.
TEST(Fcninputstore, BracketedLengthsOfDonutAndColumn) {
    barline b{};
    EXPECT_EQ(roundtrip(b, fcnno_dnut, 8, "[2-06]"), "[2-06]");
    EXPECT_EQ(b.dfinputs[8], -120);
    EXPECT_EQ(roundtrip(b, fcnno_colm, 12, "[1-00]"), "[1-00]");
    EXPECT_EQ(b.dfinputs[12], -48);
    roundtrip(b, fcnno_dnut, 7, "[1-00]");
    EXPECT_GE(b.dfinputs[7], 0) << "only DNUT 8 and COLM 12 take a negative length";
}

// Two beam lengths share one dim element as high x 10000 + low. Question 51 is the low part and 52
// the high part, so 30 stored over an existing 120 gives 30 x 10000 + 120 = 300120. Storing either
// part has to leave the other as it was.
TEST(Fcninputstore, BeamPackedPairs) {
    barline b{};
    b.dim[1] = 120;
    fcninputstore(b, fcnno_beam, 52, 0, lengthtotext(30));
    EXPECT_EQ(b.dim[1], 300120);
    EXPECT_EQ(fcninputshow(b, fcnno_beam, 51, 0), trimvalue(lengthtotext(120)));
    EXPECT_EQ(fcninputshow(b, fcnno_beam, 52, 0), trimvalue(lengthtotext(30)));
    // Replacing the low part keeps the 30 above it: 300000 + 8.
    fcninputstore(b, fcnno_beam, 51, 0, lengthtotext(8));
    EXPECT_EQ(b.dim[1], 300008);
    // Question 73 fits the same pairing counted from 51: (73 - 51) / 2 + 1 = 12 with no remainder,
    // so it is the low part of dim[12].
    fcninputstore(b, fcnno_beam, 73, 0, lengthtotext(4));
    EXPECT_EQ(b.dim[12], 4);
}

// The answer is reduced to a flag in dim[9]: the numbers 1 and 2 both become 1, while 0, a letter
// or an empty text becomes 0 and is shown empty.
TEST(Fcninputstore, PanelZoneFlag) {
    struct tcase {
        const char* typed;
        std::int32_t stored;
        const char* shown;
    } const cases[] = {{"2", 1, "1"}, {"1", 1, "1"}, {"0", 0, ""}, {"N", 0, ""}, {"", 0, ""}};
    for (const auto& c : cases) {
        barline b{};
        EXPECT_EQ(roundtrip(b, fcnno_panl, 62, c.typed), c.shown) << c.typed;
        EXPECT_EQ(b.dim[9], c.stored) << c.typed;
    }
}

// These answers are kept as text in fixed columns of commentexpanded or in fields of their own
// width, not as numbers in dfinputs. A longer text is cut on the right, unlike the packed short
// texts, which lose their first characters.
TEST(Fcninputstore, TextFieldsOfPanelFootingColumnAndPier) {
    barline b{};
    roundtrip(b, fcnno_panl, 58, "A-12345");
    EXPECT_EQ(panlidget(b), "A-1234") << "cut to its 6 columns";
    // Offset 42 is column 43 counted from 1, the column the panel tests use when they write the
    // same field directly.
    EXPECT_EQ(b.commentexpanded.str().substr(42, 6), "A-1234");
    EXPECT_EQ(roundtrip(b, fcnno_panl, 59, "gr60"), "GR60");

    barline c{};
    EXPECT_EQ(roundtrip(c, fcnno_colm, 51, "W14X120"), "W14X120");
    EXPECT_EQ(roundtrip(c, fcnno_colm, 51, "W14X1200"), "W14X120");
    roundtrip(c, fcnno_colm, 54, "2-00");
    // The field is filled up with blanks to its six columns, so a shorter answer leaves nothing of
    // a longer one behind.
    EXPECT_EQ(c.commentexpanded.str().substr(14, 6), "2-00  ");
    // A copy of the whole text is compared, so a write to a wrong column would show up wherever it
    // landed.
    const std::string before = c.commentexpanded.str();
    fcninputstore(c, fcnno_colm, 55, 0, "9-00");
    EXPECT_EQ(c.commentexpanded.str(), before) << "question 55 has no place";
    EXPECT_EQ(roundtrip(c, fcnno_colm, 53, "n"), "N") << "shown again, so a second pass keeps it";
    EXPECT_EQ(fcninputshow(c, fcnno_colm, 54, 4), "2-00");

    barline d{};
    EXPECT_EQ(roundtrip(d, fcnno_drpr, 52, "123"), "12");
    roundtrip(d, fcnno_fcon, 51, "1-6");
    EXPECT_EQ(fcninputshow(d, fcnno_fcon, 51, 0), trimvalue(lengthtotext(72)));
}

// The reader puts a T before the stored type unless one was typed, so "12" gives T12 and "t99"
// gives T99 rather than TT99. "T5" is not taken as a type and reads as empty.
TEST(Drprfcninputsget, TieTypes) {
    struct tcase {
        const char* typed;
        const char* tietype;
    } const cases[] = {{"3a", "T3A"}, {"T5", ""}, {"12", "T12"}, {"t99", "T99"}, {"", ""}};
    for (const auto& c : cases) {
        barline b{};
        roundtrip(b, fcnno_drpr, 53, c.typed);
        EXPECT_EQ(drprfcninputsget(b).tietype, c.tietype) << c.typed;
    }
}

TEST(Drprfcninputsget, GroupsAndTextFields) {
    barline b{};
    // Each input holds its own question number, so a value read back tells where it came from.
    // Three groups of 12 questions fill 7 to 42: they start at 7, 19 and 31, and the last field of
    // the third is 42.
    for (int q = 7; q <= 42; ++q)
        b.dfinputs[q] = q;
    roundtrip(b, fcnno_drpr, 58, "20-0");
    roundtrip(b, fcnno_drpr, 64, "4");
    const drprinputs r = drprfcninputsget(b);
    EXPECT_EQ(r.group[1].qty, 7);
    EXPECT_EQ(r.group[2].qty, 19);
    EXPECT_EQ(r.group[3].bothookkind, 42);
    EXPECT_EQ(r.doweltotallength, 960);
    EXPECT_EQ(r.alignmentqty, 4);
}

// This reader changes the line it is given: missing clearances are filled in as 2 and 3 inches (8
// and 12 quarter inches), or 50 and 75 mm, and stay 0 in estimating mode.
TEST(Fpadfcninputsget, MissingClearancesAreWrittenIntoTheLine) {
    struct tcase {
        bool metric, estimating;
        std::int32_t top, sides, bottom;
    } const cases[] = {
        {false, false, 8, 12, 12}, {true, false, 50, 75, 75}, {false, true, 0, 0, 0}};
    for (const auto& c : cases) {
        // Both unit flags are set, as they are separate globals and would otherwise contradict
        // each other.
        app.imperialmode = !c.metric;
        app.metricmode = c.metric;
        app.estimatingmode = c.estimating;
        barline b{};
        b.dfinputs[3] = 480;
        b.dfinputs[4] = 480;
        const fpadinputs r = fpadfcninputsget(b);
        EXPECT_EQ(b.dfinputs[20], c.top);
        EXPECT_EQ(b.dfinputs[21], c.sides);
        EXPECT_EQ(b.dfinputs[22], c.bottom);
        EXPECT_EQ(r.clrsides, c.sides);
    }
    barline kept{};
    kept.dfinputs[3] = 480;
    kept.dfinputs[4] = 480;
    kept.dfinputs[21] = 5;
    // The last row of the table left estimating mode on. It is switched off so that the defaults
    // apply and a typed 5 is really at risk of being replaced by 12.
    app.estimatingmode = false;
    fpadfcninputsget(kept);
    EXPECT_EQ(kept.dfinputs[21], 5);
}

// Unlike the pad reader, this one corrects values in its result alone: bend type 5 is read as 2
// while the line still holds 5. A missing wall length is taken from the footing length.
TEST(Fconfcninputsget, Defaults) {
    barline b{};
    b.dfinputs[33] = 960; // footing length
    b.dfinputs[40] = 5;   // no such bend type
    b.dfinputs[41] = 4, b.dfinputs[42] = 48;
    fcninputstore(b, fcnno_fcon, 53, 1, "3");
    const fconinputs r = fconfcninputsget(b);
    EXPECT_EQ(r.dowelbendtype, 2);
    EXPECT_EQ(r.style, 3) << "no slab elevation";
    EXPECT_EQ(r.dowelfaces, 0) << "no dowels";
    EXPECT_EQ(r.standeetype, 1);
    EXPECT_EQ(r.walllength, 960);
    EXPECT_EQ(r.keyqty, 3);
    EXPECT_EQ(b.dfinputs[40], 5) << "the line keeps its own values";
}

// "N" turns the crank off, and 0-06 is a spacing of 24 quarter inches. The tie count is then
// worked out again from the 120 in input 15: 119 / 24 + 1 = 5.96, cut to 5, which replaces the 9
// given.
TEST(Colmfcninputsget, AlignmentTiesWithoutCrank) {
    barline b{};
    b.dfinputs[15] = 120;
    b.dfinputs[47] = 9;
    roundtrip(b, fcnno_colm, 53, "N");
    roundtrip(b, fcnno_colm, 54, "0-06");
    const colminputs r = colmfcninputsget(b);
    EXPECT_TRUE(r.nocrank);
    EXPECT_EQ(r.zonetiespacing, 24);
    EXPECT_EQ(r.input[47], 5) << "Int((120 - 1) / 24 + 1)";
}

} // namespace
} // namespace tlv
