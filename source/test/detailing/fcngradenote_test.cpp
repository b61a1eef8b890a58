// The grade input given to generated bars, and the footing length put in front of the note of
// a continuous footing's first bar line.
#include "detailing/fcngradenote.h"

#include "common/material_fixture.h"
#include "common/text.h"
#include "records/matline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

// The code stays blank and the quantity above zero on purpose: the tests below show that a line
// with code C or LINE, or with quantity 0, keeps its size whatever the grade.
barline gradedbar(std::string_view size) {
    barline b{};
    b.szgr = size;
    b.qty = 2;
    b.taglen = 480;
    return b;
}

// Bar lines count from 1 and entry 0 is a blank line, so the first text returned belongs to
// lines[1].
std::vector<std::string> gradesizes(const std::vector<barline>& lines) {
    std::vector<std::string> out;
    for (std::size_t i = 1; i < lines.size(); ++i) out.push_back(trimvalue(lines[i].szgr));
    return out;
}

// The first case holds both 575 and 5G75 and expects 575, so size plus grade is tried before size,
// G and grade.
TEST(Fcngradeapply, TheFirstCandidateThatIsAMaterial) {
    struct tcase {
        std::vector<const char*> materials;
        const char* grade;
        const char* size;
    } const cases[] = {
        {{"5", "575", "5G75"}, "75", "575"},
        {{"5", "5G75"}, "75", "5G75"},
        {{"5", "5GR60"}, "60", "5GR60"},
        {{"5", "575"}, "G75", "575"}, // the G is dropped and the pass starts again
        {{"5", "575"}, " ", "5"},
        {{"5", "575"}, "80", "5"},    // no material has the grade
    };
    for (const auto& c : cases) {
        // Blanks the table at its present size. Otherwise 5G75, entry 3 of the first case, would
        // stay behind for the later cases, which fill only entries 1 and 2.
        mattable.assign(mattable.size(), matline{});
        matcount = 0;
        int k = 1;
        for (const char* m : c.materials) test::put_material(k++, "R", "", m);
        std::vector<barline> lines{barline{}, gradedbar("5")};
        fcngradeapply(c.grade, lines);
        EXPECT_EQ(trimvalue(lines[1].szgr), c.size) << c.grade << " with " << c.materials.size() << " materials";
    }
}

// The name 5X is none of 560, 5G60 or 5GR60, so only its Taggradetoprint of 60 can lead to it.
TEST(Fcngradeapply, TagGradeFindsTheMaterialForEveryLine) {
    test::put_material(1, "R", "", "5");
    test::put_material(2, "R", "", "5X").Taggradetoprint = "60";
    test::put_material(3, "R", "", "6");
    barline comment{};
    comment.code = "C";
    comment.comment = "TOP BARS";
    barline function = gradedbar("5");
    function.code = "LINE";
    barline none = gradedbar("5");
    none.qty = 0;
    std::vector<barline> lines{barline{}, gradedbar("5"), comment, function, none, gradedbar("6"), gradedbar("5")};
    fcngradeapply("60", lines);
    EXPECT_EQ(gradesizes(lines), (std::vector<std::string>{"5X", "", "5", "5", "6", "5X"}));
}

TEST(Fcngradeapply, GradeFortyTakesTheGMaterial) {
    test::put_material(1, "R", "", "5");
    test::put_material(2, "R", "", "5G", "#5 GR40");
    std::vector<barline> lines{barline{}, gradedbar("5")};
    fcngradeapply("G40", lines);
    EXPECT_EQ(trimvalue(lines[1].szgr), "5G");
}

// The note goes on lines[1], so count must be at least 1.
std::vector<barline> footinglines(std::string_view firstnote, int count = 3) {
    std::vector<barline> lines(1);
    for (int i = 1; i <= count; ++i) lines.push_back(gradedbar("5"));
    lines[1].comment = firstnote;
    return lines;
}

// A front text that fits leaves the note's case alone (6 + 13 = 19 characters). Shortening also
// puts the note in capitals, and a note still too long after the last stage gets no front text at
// all.
TEST(Fconnotetext, FrontTextBeforeTheFirstBarNote) {
    struct tcase {
        const char* note;
        const char* front;
        const char* result; // "" when the note stays as it was
    } const cases[] = {
        {"Cont 3-#5 top", "40-0, ", "40-0, Cont 3-#5 top"},         // fits: its own case
        {"Cont 3-#5 top, STK", "120-06, ", "120-06, CONT 3-#5 TOP,"}, // 18 + 8: the second stage
        {"Cont 3-#5 top STK, x", "40-0, ", "40-0, CONT 3-#5 TOP X"},  // the first stage
        {"CONT 3-#5 TOP BOT,BAR", "120-06, ", "120-06, CNT 3-#5 T BBAR"},
        {"CONTINUOUS BARS FOR THE WALL", "120-06, ", ""},
    };
    for (const auto& c : cases) {
        std::vector<barline> lines = footinglines(c.note);
        std::string note = "x";
        fconnotetext(3, lines, c.front, note);
        const std::string expected = *c.result ? c.result : c.note;
        EXPECT_EQ(trimvalue(lines[1].comment), expected) << c.note;
    }
}

TEST(Fconnotetext, ACommentLineFirstAndTooFewLines) {
    std::vector<barline> lines = footinglines("TOP BARS");
    lines[1].code = "C";
    lines[2].comment = "2-#5 bot";
    std::string note;
    fconnotetext(3, lines, "12-0, ", note);
    EXPECT_EQ(trimvalue(lines[2].comment), "12-0, 2-#5 bot");
    EXPECT_EQ(note, "2-#5 bot");

    // With 2 lines nothing is put in front, although the 9 characters of "12-0, TOP" would fit.
    std::vector<barline> two = footinglines("TOP", 2);
    fconnotetext(2, two, "12-0, ", note);
    EXPECT_EQ(trimvalue(two[1].comment), "TOP");
}

} // namespace
} // namespace tlv
