// Mark parsing, automatic marks, next running numbers and vary-group headings.
#include "barlist/marks.h"

#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"

#include "support/line_arrays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

// The digit test is narrower than its name: 85 passes but 95 does not. The dash position is the
// count of characters before the dash, or the full length without one, so "520-06" and "501" both
// give 3.
TEST(Markparts, DigitTextDashAndCoating) {
    EXPECT_TRUE(isdigittext("5"));
    EXPECT_TRUE(isdigittext("85"));
    EXPECT_FALSE(isdigittext("95"));
    EXPECT_FALSE(isdigittext("A"));
    EXPECT_FALSE(isdigittext(""));

    EXPECT_EQ(markdashpos("520-06"), 3);
    EXPECT_EQ(markdashpos("501"), 3);
    EXPECT_EQ(markdashpos("-1"), 0);

    // The coating letter goes together with what follows it, so 501E-2 becomes 501. A letter that
    // is not a coating, such as X, stays, and so does a dash suffix without a letter. E-1 is kept
    // because nothing would be left in front.
    const struct {
        const char* in;
        const char* out;
    } strips[] = {{"501E-2", "501"}, {"5-01", "5-01"}, {"501-2", "501-2"}, {"5e-1", "5"},
                  {"E-1", "E-1"},    {"501F-", "501"}, {"501X-2", "501X-2"}, {"", ""}};
    for (const auto& c : strips) {
        std::string t = c.in;
        stripmarkcoating(t);
        EXPECT_EQ(t, c.out) << c.in;
    }
}

// Positions count from 1 in the trimmed mark. The letter position points just past the letter: in
// 5A07 the A is second and the result is 3, where the digits start. A lone letter gives 0. Without
// a letter the run starts at 1 and stops before a dash, so 501-2 gives 1 to 3. After a letter it
// goes to the end, so 5A07E-1 gives 3 to 7.
TEST(Markparts, LettersAndDigitRuns) {
    const struct {
        const char* mark;
        std::int16_t letter, start, end;
        const char* trimmed;
    } cases[] = {
        {"5A07", 3, 3, 4, "5A07"},   {"501", 0, 1, 3, "501"},     {"5AB", 3, 3, 3, "5AB"},
        {"5A07E-1", 3, 3, 7, "5A07E-1"}, {" 501-2 ", 0, 1, 3, "501-2"}, {"A", 0, 0, 0, "A"},
        {"5", 0, 0, 0, "5"}, // a lone digit at the end is no run
        {"5-", 0, 1, 1, "5-"},       {"AB", 2, 2, 2, "AB"},       {"", 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(marklastletterpos(trimvalue(c.mark)), c.letter) << c.mark;
        // The call trims the text in place, and the positions it returns are valid for that
        // trimmed text, not for the mark as typed.
        std::string t = c.mark;
        // Starting at -1 shows that the call itself writes the 0 that stands for no run.
        std::int16_t start = -1, end = -1;
        markdigitrun(t, start, end);
        EXPECT_EQ(t, c.trimmed) << c.mark;
        EXPECT_EQ(start, c.start) << c.mark;
        EXPECT_EQ(end, c.end) << c.mark;
    }
}

// Digits are removed only if they form a size in the current mode. 1A01 keeps its 1 in imperial
// mode, where 11A01 loses both digits. A leading blank goes along with a removed size, but a mark
// without one comes back untouched, blank included.
TEST(Markwithoutsize, BySizeMode) {
    const struct {
        const char* mode;
        const char* mark;
        const char* rest;
    } cases[] = {
        {"I", "5A07", "A07"},   {"I", "11A01", "A01"}, {"I", "A01", "A01"},   {"I", "1A01", "1A01"},
        {"I", " 5A07", "A07"},  {"I", " 1A01", " 1A01"}, {"H", "15A01", "A01"}, {"H", "6A01", "A01"},
        {"S", "10A01", "A01"},  {"S", "5", ""},        {"I", "", ""},
    };
    for (const auto& c : cases) {
        // With both flags off the sizes are imperial, which is how the "I" cases are set up.
        app.softmetricsizes = c.mode[0] == 'S';
        app.hardmetricsizes = c.mode[0] == 'H';
        EXPECT_EQ(markwithoutsize(c.mark), c.rest) << c.mode << " " << c.mark;
    }
}

// The size digits do not belong to the number: 501 and 1101 are both number 1, of sizes 5 and 11.
// Coating letters and dash suffixes are left out, so 520-06 is number 20. 0 means that the mark
// has no number.
TEST(Marknumber, RunningNumbers) {
    const struct {
        const char* mark;
        std::int32_t number;
    } cases[] = {{"501", 1}, {"5A07", 7}, {"501B", 1}, {"GB12", 12}, {"ABC", 0}, {"", 0},
                 {"1101", 1}, {"5a9", 9}, {"501E-2", 1}, {"520-06", 20}};
    for (const auto& c : cases) EXPECT_EQ(marknumber(c.mark), c.number) << c.mark;
}

// The number after the dash is filled with zeros until the key is 8 characters long. Plain text
// order then follows the numbers: A-2 gives A-000002, which sorts before A-000010, whereas the
// bare marks would sort the other way. Marks without a number after the dash, or with nothing
// before it, are just filled up with blanks.
TEST(Marksortkey, DashSuffixesInNumericOrder) {
    const struct {
        const char* mark;
        const char* key;
    } cases[] = {{"A-1", "A-000001"}, {"12-5", "12-00005"}, {"A-", "A-      "},
                 {"501", "501     "},  {"-5", "-5      "},   {"520-06", "520-0006"}};
    for (const auto& c : cases) EXPECT_EQ(marksortkey(c.mark), c.key) << c.mark;
}

// The blank type and zero length defaults describe a straight bar without a length. Tests that
// need a bent bar pass type "1".
barline markbar(const char* size, const char* mark, const char* type = "", std::int32_t taglen = 0) {
    barline l{};
    l.qty = 1;
    l.szgr = size;
    l.mark = mark;
    l.typ = type;
    l.taglen = taglen;
    return l;
}

using test::lines_of;

// Rebar exists in sizes 4, 5 and 11 only. Size 6 is left out on purpose of the cases that need a
// line without rebar material.
class Automark : public ::testing::Test {
protected:
    void SetUp() override {
        for (int s : {4, 5, 11}) test::put_material(s, "R", "I", std::to_string(s));
    }
};

// Style 1 builds the mark from size, feet and inches. Lengths are in quarter inches: 984 is 20 x
// 48 + 24, so 20 feet 6 inches and 520-06. Odd quarters add a digit, so 986 gives 520-062, and
// feet are padded to two digits. 100 feet has no room in the pattern, so the line keeps its mark,
// as do bent bars, metric work and sizes without rebar material.
TEST_F(Automark, LengthMarksOfStraightBars) {
    cfg.automarkstyle = 1;
    const struct {
        const char* what;
        barline line;
        bool imperial;
        const char* mark;
    } cases[] = {
        {"20-06", markbar("5", "", "", 984), true, "520-06"},
        {"feet padded", markbar("5", "", "", 264), true, "505-06"},
        {"quarter digit", markbar("5", "", "", 986), true, "520-062"},
        {"two-digit size", markbar("11", "", "", 984), true, "1120-06"},
        {"100 feet", markbar("5", "X1", "", 4800), true, "X1"},
        {"bent", markbar("5", "X1", "1", 984), true, "X1"},
        {"metric", markbar("5", "X1", "", 984), false, "X1"},
        {"no rebar material", markbar("6", "X1", "", 984), true, "X1"},
        {"dash mark", markbar("6", "-", "", 984), true, ""},
    };
    for (const auto& c : cases) {
        const auto lines = lines_of({c.line});
        EXPECT_EQ(automarkforline(lines, 1, c.imperial), c.mark) << c.what;
    }
}

// Style 2 builds the size, a T and two digits each for dimensions 2 and 3 in whole inches. 48 and
// 72 quarter inches give 12 and 18, so 4T1218. Half inches round up, 50 / 4 = 12.5 to 13, and 130
// inches keeps just its last two digits, 30. A CB mark, another bend type or a missing dimension
// leaves the mark as it is.
TEST_F(Automark, TieMarks) {
    cfg.automarkstyle = 2;
    auto tie = [](const char* type, std::int32_t b, std::int32_t c, const char* mark = "") {
        barline l = markbar("4", mark, type);
        l.dim[2] = b;
        l.dim[3] = c;
        return l;
    };
    const struct {
        const char* what;
        barline line;
        const char* mark;
    } cases[] = {
        {"12 by 18", tie("T1", 48, 72), "4T1218"},
        {"130 inches", tie("S3", 520, 28), "4T3007"},
        {"12.5 inches round up", tie("B5", 50, 48), "4T1312"},
        {"37A", tie("37a", 48, 48), "4T1212"},
        {"CB mark", tie("T1", 48, 72, "4CB1"), "4CB1"},
        {"not a tie type", tie("1", 48, 72, "401"), "401"},
        {"no C", tie("T1", 48, 0, "401"), "401"},
    };
    for (const auto& c : cases) {
        const auto lines = lines_of({c.line});
        EXPECT_EQ(automarkforline(lines, 1, true), c.mark) << c.what;
    }
}

// The letter is added with no mark style chosen as well as when a style is on but does not apply
// to the line.
TEST_F(Automark, CoatingLetterWithMarkCoatingOn) {
    cfg.parmline355 = true;
    barline l = markbar("5", "501");
    l.ep = "G";
    EXPECT_EQ(automarkforline(lines_of({l}), 1, true), "501G");
    cfg.automarkstyle = 1;
    l.taglen = 4800; // fits no style: the mark, with its coating letter
    EXPECT_EQ(automarkforline(lines_of({l}), 1, true), "501G");
}

// The new mark is one above the highest number among the lines, either of the same size or of all
// sizes. The pattern of that reference mark is kept, with the new line's size in front. Across
// sizes it is padded to the reference's length: 11A07 has 5 characters, so size 4 gets 4A008,
// while 5A07 has 4 and size 11 gets 11A8. Of two equal numbers the first line gives the pattern.
TEST_F(Automark, NextNumberWithinSizeOrOverAll) {
    const struct {
        const char* what;
        std::vector<barline> lines; // the last line is the one marked
        bool samesize;
        const char* mark;
    } cases[] = {
        {"first of size 5", lines_of({markbar("4", "401", "1"), markbar("5", "", "1")}), true, "501"},
        {"first of size 11", lines_of({markbar("11", "", "1")}), true, "1101"},
        {"after 501", lines_of({markbar("5", "501", "1"), markbar("5", "", "1")}), true, "502"},
        {"after 509", lines_of({markbar("5", "509", "1"), markbar("5", "", "1")}), true, "510"},
        {"after 5001", lines_of({markbar("5", "5001", "1"), markbar("5", "", "1")}), true, "5002"},
        {"suffix stays", lines_of({markbar("5", "507E", "1"), markbar("5", "", "1")}), true, "508E"},
        {"letter keeps zero", lines_of({markbar("5", "5A07", "1"), markbar("5", "", "1")}), true, "5A08"},
        {"letter widens", lines_of({markbar("5", "5A9", "1"), markbar("5", "", "1")}), true, "5A10"},
        {"other size ignored", lines_of({markbar("4", "4A09", "1"), markbar("5", "5A07", "1"), markbar("5", "", "1")}), true,
         "5A08"},
        {"NN over all sizes", lines_of({markbar("4", "4A09", "1"), markbar("5", "5A07", "1"), markbar("5", "", "1")}), false,
         "5A10"},
        {"NN pads to reference", lines_of({markbar("11", "11A07", "1"), markbar("4", "", "1")}), false, "4A008"},
        {"NN no zero needed", lines_of({markbar("5", "5A07", "1"), markbar("11", "", "1")}), false, "11A8"},
        {"NN digits 11 after 509", lines_of({markbar("5", "509", "1"), markbar("11", "", "1")}), false, "1110"},
        {"CB and GB never count", lines_of({markbar("5", "5CB09", "1"), markbar("5", "GB12", "1"), markbar("5", "501", "1"),
                                             markbar("5", "", "1")}),
         true, "502"},
        {"first of two highest", lines_of({markbar("5", "5A07", "1"), markbar("5", "5B07", "1"), markbar("5", "", "1")}), true,
         "5A08"},
    };
    for (const auto& c : cases) {
        // Entry 0 is a filler, so the last index is also the number of the line to be marked.
        const auto n = static_cast<std::int32_t>(c.lines.size() - 1);
        // The call returns the mark and must not write it, so the lines are compared with this
        // copy afterwards.
        const std::vector<barline> before = c.lines;
        EXPECT_EQ(assignautomark(c.lines, n, c.samesize), c.mark) << c.what;
        EXPECT_EQ(c.lines, before) << c.what;
    }
}

TEST_F(Automark, StylesShapeTheNumbering) {
    // Style 1: straight lines do not number, and a straight line gets its length mark.
    cfg.automarkstyle = 1;
    // The first line is straight, having no bend type, so its 509 is passed over. Counting starts
    // from the bent 501 and gives 502, not 510.
    auto lines = lines_of({markbar("5", "509", "", 100), markbar("5", "501", "1"), markbar("5", "", "1")});
    EXPECT_EQ(assignautomark(lines, 3, true), "502");
    lines = lines_of({markbar("5", "", "", 984)});
    EXPECT_EQ(assignautomark(lines, 1, true), "520-06");

    // Style 2: a mark equal to its own automatic tie mark is not a numbered mark.
    cfg.automarkstyle = 2;
    // 48 and 72 quarter inches are 12 and 18 inches, so this mark is what style 2 would give the
    // line itself. Its 1218 must not be taken for a running number, which leaves 401 as the
    // highest.
    barline tie = markbar("4", "4T1218", "T1");
    tie.dim[2] = 48;
    tie.dim[3] = 72;
    lines = lines_of({tie, markbar("4", "401", "1"), markbar("4", "", "1")});
    EXPECT_EQ(assignautomark(lines, 3, true), "402");
    lines[1].dim[3] = 76; // no longer its automatic mark: 4T1219 != 4T1218, number 1218
    EXPECT_EQ(assignautomark(lines, 3, true), "4T1219");
}

TEST_F(Automark, MarkCoatingDropsTheReferenceLetter) {
    cfg.parmline355 = true;
    auto lines = lines_of({markbar("5", "507E", "1"), markbar("5", "", "1")});
    EXPECT_EQ(assignautomark(lines, 2, true), "508");
    lines = lines_of({markbar("5", "5A07E", "1"), markbar("5", "", "1")});
    EXPECT_EQ(assignautomark(lines, 2, true), "5A08");
}

TEST(Varygroups, HeadingsAndStarts) {
    auto line = [](const char* mark, const char* size, std::int32_t group) {
        barline l{};
        l.mark = mark;
        l.szgr = size;
        l.varygroup = group;
        return l;
    };
    const auto lines = lines_of({line("501", "5", 7), line("502", "5", 7), line("509", "5", 7), line("601", "6", 7),
                                 line("", "6", 7), line("610", "6", 0)});
    EXPECT_EQ(varygroupheading(lines, 1), "VARY GROUP 501 TO 509");
    // The group's last line has no mark: the heading ends in " TO ".
    EXPECT_EQ(varygroupheading(lines, 4), "VARY GROUP 601 TO ");
    EXPECT_EQ(varygroupheading(lines, 5), "VARY GROUP FOLLOWS");
    EXPECT_EQ(varygroupheading(lines, 6), "VARY GROUP 610 TO 610") << "the last line of the array";

    EXPECT_TRUE(startsnewvarygroup(lines, 1));
    EXPECT_FALSE(startsnewvarygroup(lines, 2));
    EXPECT_FALSE(startsnewvarygroup(lines, 4)) << "same group number, other size";
    EXPECT_FALSE(startsnewvarygroup(lines, 6)) << "no group";
    const auto other = lines_of({line("1", "5", 3), line("2", "5", 4)});
    EXPECT_TRUE(startsnewvarygroup(other, 2));
}

} // namespace
} // namespace tlv

namespace tlv {
namespace {

// The text after the first dash is taken, so 1-2-3 gives 2-3, and a dash at either end leaves the
// text whole.
TEST(Markparts, PrecastMarkAfterDashBedAndJobId) {
    const std::pair<const char*, const char*> after[] = {
        {"1047-A12", "A12"}, {"A12", "A12"}, {"-A12", "-A12"}, {"A12-", "A12-"}, {"1-2-3", "2-3"}, {"  1047-A12 ", "A12"}};
    for (const auto& [text, want] : after) EXPECT_EQ(markafterdash(text), want) << text;
    // Only underscores at the very end go: one in front stays, and a blank after the last one
    // protects it.
    const std::pair<const char*, const char*> bed[] = {{"B2_", "B2"}, {"B__", "B"}, {"___", ""}, {"_B_", "_B"}, {"B_ ", "B_ "}};
    for (const auto& [text, want] : bed) EXPECT_EQ(striptrailingunderscores(text), want) << text;
    // The part after the first comma is searched, and the digits just before its dash are the
    // result, so A12-P1 gives 12. Without a dash, or without digits in front of it, the result is
    // empty.
    const std::pair<const char*, const char*> job[] = {
        {"RE,1047-A12", "1047"}, {"PM,A12-P1,BED3", "12"}, {"PM,NODASH", ""}, {"PM,-P1", ""}, {"PM,A-P1", ""}};
    for (const auto& [text, want] : job) EXPECT_EQ(marknumberbeforedash(text), want) << text;
}

} // namespace
} // namespace tlv
