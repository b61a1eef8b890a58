// Marks of generated lines: which new lines keep their mark and which new mark the others get.
#include "barlist/generatedmarks.h"

#include "barlist/line_fixture.h"
#include "common/text.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

using test::bar;

// All these bars share size, quantity, type and tag length, so two of them are the same bar
// exactly when their dimensions agree.
barline marked(std::string_view mark, std::string_view dims) {
    barline b = bar("5", 2, "17", dims);
    b.mark = mark;
    b.taglen = 300;
    return b;
}

// Skips the blank entry at index 0 and trims, so expected marks can be written without padding.
std::vector<std::string> marks_of(const std::vector<barline>& lines) {
    std::vector<std::string> out;
    for (std::size_t i = 1; i < lines.size(); ++i) out.push_back(trimvalue(lines[i].mark));
    return out;
}

using marks = std::vector<std::string>;

TEST(Matchnewlinemarks, SameBarKeepsItsMark) {
    barline in_list = marked("B12", "B96 C48");
    barline same = in_list;
    // From here on the fields that do not make a different bar are changed, quantity, notes and
    // cut length among them. If any of them were compared, B12 would be seen as a collision and
    // renamed.
    same.line = 7;
    same.req = 2;
    same.times = 3;
    same.qty = 40;
    same.plusminus = "-";
    same.estmult = 2;
    same.code = "C";
    same.comment = "other note";
    same.commentexpanded = "long";
    same.noteonnextline = 1;
    same.cutlen = 290;
    same.fab = "T";
    same.relcode = 5;
    std::vector<barline> fresh{barline{}, same};
    matchnewlinemarks({barline{}, in_list}, fresh);
    EXPECT_EQ(marks_of(fresh), marks{"B12"});
    EXPECT_EQ(fresh[1].cutlen, 290) << "nothing but the mark may change";
}

// A new mark keeps the leading letters and takes the next free number, or gets a number added when
// it ends in a letter. The number runs on across the new lines: after B12 becomes B13, C5 becomes
// C13 and not C6.
TEST(Matchnewlinemarks, NewMarksFromTheCollidingMark) {
    struct tcase {
        const char* what;
        std::vector<const char*> list; // marks of list lines, each a bar of its own
        std::vector<const char*> fresh;
        marks result;
    } const cases[] = {
        {"the next number", {"B12"}, {"B12"}, {"B13"}},
        {"the next one is taken too", {"B12", "B13"}, {"B12"}, {"B14"}},
        {"a mark ending in a letter", {"A"}, {"A"}, {"A1"}},
        {"case and blanks do not count", {"B12"}, {" b12"}, {"B13"}},
        {"the running number is shared", {"B12", "C5"}, {"B12", "C5"}, {"B13", "C13"}},
        {"a mark of digits only", {"12"}, {"12"}, {"13"}},
        {"blank marks", {""}, {"", ""}, {"", ""}},
        {"no collision", {"B12"}, {"B11"}, {"B11"}},
    };
    for (const auto& c : cases) {
        std::vector<barline> list{barline{}};
        // Counts on through both lists and is never reset within a case, so no two bars have equal
        // dimensions and an equal mark is a true collision.
        int legs = 10;
        for (const char* m : c.list) list.push_back(marked(m, "B" + std::to_string(legs++)));
        std::vector<barline> fresh{barline{}};
        for (const char* m : c.fresh) fresh.push_back(marked(m, "B" + std::to_string(legs++)));
        matchnewlinemarks(list, fresh);
        EXPECT_EQ(marks_of(fresh), c.result) << c.what;
        EXPECT_EQ(marks_of(list).size(), c.list.size());
    }
}

TEST(Matchnewlinemarks, NewLinesAmongThemselves) {
    std::vector<barline> same{barline{}, marked("B1", "B96"), marked("B1", "B96")};
    matchnewlinemarks({barline{}}, same);
    EXPECT_EQ(marks_of(same), (marks{"B1", "B1"}));

    // The first line is handled while the second still holds B1, so it moves to B2. After that B1
    // belongs to the second line alone, which keeps it.
    std::vector<barline> differ{barline{}, marked("B1", "B96"), marked("B1", "B48")};
    matchnewlinemarks({barline{}}, differ);
    EXPECT_EQ(marks_of(differ), (marks{"B2", "B1"})) << "the first of them gets a new mark";
}

// By the rule that turns A into A1, this eight-letter mark would need a ninth character. The line
// keeps its mark with a message, and the line after it is still handled. The listed mark is in
// small letters, as case does not count.
TEST(Matchnewlinemarks, AMarkThatCannotBeFreedKeepsItAndTheUserIsTold) {
    scripted_dialogs d;
    d.expect_message("The generated line with mark ABCDEFGH names a different bar", vbOK, "Marks of Generated Lines");
    std::vector<barline> fresh{barline{}, marked("ABCDEFGH", "B96"), marked("X", "B97")};
    matchnewlinemarks({barline{}, marked("abcdefgh", "B48")}, fresh);
    EXPECT_EQ(marks_of(fresh), (marks{"ABCDEFGH", "X"}));
}

} // namespace
} // namespace tlv
