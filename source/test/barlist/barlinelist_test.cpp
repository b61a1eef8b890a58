// Bar-line list helpers: pieces and feet, vary groups, copies, special bend notes, merged
// lines, mark clashes between lists and the duplicate-mark dialogue.
#include "barlist/barlinelist.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tlv {
namespace {

// Lines made with the same arguments are equal in every field, so a test can vary one field and
// know that it alone causes a difference. The tag length of 480 quarter inches is 10 ft.
barline listbar(const char* mark, std::int32_t qty, const char* size = "4", const char* note = "") {
    barline l{};
    l.mark = mark;
    l.qty = qty;
    l.szgr = size;
    l.taglen = 480;
    l.cutlen = 470;
    l.typ = "17";
    l.comment = note;
    l.dim[1] = 24;
    return l;
}

// A 1-based array of the given lines.
std::vector<barline> listlines(std::initializer_list<barline> lines) {
    std::vector<barline> v(1);
    v.insert(v.end(), lines);
    return v;
}

TEST(Linetotalpieces, MultipliersOfZeroCountAsOne) {
    barline l{};
    l.qty = 5;
    l.times = 2;
    l.plusminus = "-";
    // req and estmult are still 0 here and count as one, so the result is 5 x 2 = 10, negated by
    // the minus sign.
    EXPECT_EQ(linetotalpieces(l), -10);
    l.req = 3;
    l.estmult = 1.5f;
    l.plusminus = "+";
    // 5 x 2 x 3 x 1.5 = 45.
    EXPECT_EQ(linetotalpieces(l), 45);
    // The quantity itself is not a multiplier: a 0 here makes the total 0 and is not read as one.
    l.qty = 0;
    EXPECT_EQ(linetotalpieces(l), 0);
}

TEST(Linetotalfeet, RunningFeetOfMaterialLines) {
    test::put_material(1, "R", "I", "4");
    barline l = listbar("A1", 10);
    EXPECT_EQ(linetotalfeet(l, true), 100); // 10 bars of 10 feet
    l.taglen = 3048;                         // millimetres: 10 feet
    // The flag says which unit taglen is in: true for quarter inches, false for millimetres, where
    // 3048 / 304.8 = 10 ft.
    EXPECT_NEAR(linetotalfeet(l, false), 100, 0.01);
    // A size that matches no material line adds no feet.
    l.szgr = "ZZ";
    EXPECT_EQ(linetotalfeet(l, true), 0);
}

std::vector<barline> with_groups(std::initializer_list<std::int32_t> groups) {
    std::vector<barline> v(1);
    for (auto g : groups) {
        barline l{};
        l.varygroup = g;
        v.push_back(l);
    }
    return v;
}

// A group number may not come back once another number, 0 included, has followed it: 5, 6, 5 fails
// while 7, 7, 9, 9, 0 passes. Zero means no group and may repeat freely. The found flag reports
// whether a nonzero number exists, even when the runs are broken.
TEST(Checkvarygroups, GroupsMustBeUnbrokenRuns) {
    const struct {
        std::initializer_list<std::int32_t> groups;
        bool result, found;
    } cases[] = {
        {{0, 7, 7, 0, 7}, false, true},
        {{7, 7, 9, 9, 0}, true, true},
        {{0, 0, 0}, true, false},
        {{}, true, false},
        {{5}, true, true},
        {{5, 6, 5}, false, true},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so a call that forgot to set it would
        // fail.
        bool found = !c.found;
        EXPECT_EQ(checkvarygroups(with_groups(c.groups), found), c.result);
        EXPECT_EQ(found, c.found);
    }
}

// The new number must differ from those already in the array. Reusing 11 or 12 would tie the range
// to a line outside it, and a reused 11 would also break the unbroken-run rule checked by
// checkvarygroups.
TEST(Setvarygroup, OneUnusedNumberForTheRange) {
    std::vector<barline> lines = with_groups({11, 0, 0, 0, 0, 12});
    setvarygroup(lines, 3, 5, false);
    const std::int32_t g = lines[3].varygroup;
    EXPECT_GE(g, 1);
    EXPECT_LE(g, 1000000);
    EXPECT_NE(g, 11);
    EXPECT_NE(g, 12);
    EXPECT_EQ(lines[4].varygroup, g);
    EXPECT_EQ(lines[5].varygroup, g);
    EXPECT_EQ(lines[2].varygroup, 0);
    EXPECT_EQ(lines[6].varygroup, 12);

    setvarygroup(lines, 3, 99, true); // the range is clamped to the array
    EXPECT_EQ(lines[3].varygroup, 0);
    EXPECT_EQ(lines[6].varygroup, 0);
    EXPECT_EQ(lines[1].varygroup, 11);
}

// Each call must take account of the numbers given out by earlier calls; 200 groups of one line
// each have to end up with 200 different numbers.
TEST(Setvarygroup, SuccessiveGroupsDiffer) {
    std::vector<barline> lines = with_groups(std::initializer_list<std::int32_t>{});
    lines.resize(201);
    for (std::int32_t k = 1; k <= 200; ++k) setvarygroup(lines, k, k, false);
    std::set<std::int32_t> groups;
    for (std::int32_t k = 1; k <= 200; ++k) groups.insert(lines[k].varygroup);
    EXPECT_EQ(groups.size(), 200u);
}

// The source here lacks even the unused element 0, yet the target must end with that element and
// one cleared line. Its former lines X and Y do not survive.
TEST(Copybarlines, TargetHasAtLeastOneLine) {
    std::vector<barline> target = listlines({listbar("X", 1), listbar("Y", 2)});
    copybarlines(std::vector<barline>{}, target);
    ASSERT_EQ(target.size(), 2u);
    EXPECT_EQ(target[1], barline{});

    // The target takes the size of the source, growing from two elements to four.
    copybarlines(listlines({listbar("A", 1), listbar("B", 2), listbar("C", 3)}), target);
    ASSERT_EQ(target.size(), 4u);
    EXPECT_EQ(target[3].qty, 3);
}

// The text is added when the preference is on, the type is nonblank and unknown, dim 1 is the sole
// dimension and the last argument is 1. Each later check breaks one of these conditions, and the
// changed value is put back before the next one, so a failure points at a single condition.
TEST(Specialbendnote, AppendedForAnUnknownTypeWithOnlyA) {
    cfg.specialbendnoteon = true;
    benddims d{};
    d[1] = 120;
    const std::string note = "NOTE";
    const std::string special = "NOTE   Special Bend Type - See special sketch";
    EXPECT_EQ(specialbendnote(note, d, "ZZ9", 1), special);
    EXPECT_EQ(specialbendnote(note, d, "ZZ9", 2), note);
    EXPECT_EQ(specialbendnote(note, d, "17", 1), note); // a known type
    EXPECT_EQ(specialbendnote(note, d, "", 1), note);
    d[2] = 10;
    EXPECT_EQ(specialbendnote(note, d, "ZZ9", 1), note);
    d[2] = 0;
    d[12] = 1;
    EXPECT_EQ(specialbendnote(note, d, "ZZ9", 1), note);
    d[12] = 0;
    cfg.specialbendnoteon = false;
    EXPECT_EQ(specialbendnote(note, d, "ZZ9", 1), note);
}

// Quantities are added into the first of the equal lines and the remaining lines keep their order:
// X 2, Y 1, X 3 becomes X 5, Y 1.
TEST(Compactlines, EqualLinesMergeIntoTheFirst) {
    std::vector<barline> lines = listlines({listbar("X", 2), listbar("Y", 1), listbar("X", 3)});
    compactlines(lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(trimvalue(lines[1].mark), "X");
    EXPECT_EQ(lines[1].qty, 5);
    EXPECT_EQ(trimvalue(lines[2].mark), "Y");
    EXPECT_EQ(lines[2].qty, 1);

    lines = listlines({listbar("X", 2), listbar("X", -2), listbar("Y", 1)});
    compactlines(lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(trimvalue(lines[1].mark), "Y");

    // When nothing would be left, both lines stay with quantity 0, so the list does not become
    // empty.
    lines = listlines({listbar("X", 2), listbar("X", -2)});
    compactlines(lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].qty, 0);
    EXPECT_EQ(lines[2].qty, 0);

    lines.assign(1, barline{});
    compactlines(lines);
    EXPECT_EQ(lines.size(), 1u);
}

// INT32_MAX + 1 does not fit the quantity. The merge is then given up as a whole, with no
// half-added line left behind.
TEST(Compactlines, TotalsBeyondThirtyTwoBitsLeaveTheArrayUnchanged) {
    std::vector<barline> lines = listlines({listbar("X", INT32_MAX), listbar("X", 1), listbar("Y", 1)});
    const std::vector<barline> before = lines;
    compactlines(lines);
    EXPECT_EQ(lines, before);
}

TEST(Comparelinelists, ClashNotReportedNearTheLineItself) {
    std::vector<barline> list1 = listlines({listbar("A12", 1)});
    barline other = listbar("a12", 1);
    other.dim[2] = 5;
    std::vector<barline> list2 = listlines({listbar("B1", 1), listbar("B2", 1), listbar("B3", 1), other});
    std::string message = "untouched";
    EXPECT_FALSE(comparelinelists(list1, list2, 5, message)); // line 4 is next to line 5
    EXPECT_EQ(message, "untouched");

    list2.push_back(listbar("B5", 1));
    list2.push_back(other);
    EXPECT_TRUE(comparelinelists(list1, list2, 5, message));
    EXPECT_EQ(message, "a12 on line 6");

    // A quantity of 9 against 1 is no clash, because a mark stands for a shape and not for a
    // count; a different type is one.
    std::vector<barline> same = listlines({listbar("A12", 9)}); // same type and dimensions
    EXPECT_FALSE(comparelinelists(list1, same, 0, message));
    barline t = listbar("A12", 1);
    t.typ = "T1";
    EXPECT_TRUE(comparelinelists(list1, listlines({t}), 0, message));
    EXPECT_EQ(message, "A12 on line 1");
}

TEST(Checkduplicatemarks, ConflictYesRenamesTheLineInTheRange) {
    std::vector<barline> lines = listlines({listbar("12A", 1, "4"), listbar("12a", 1, "5")});
    scripted_dialogs d;
    d.expect_message("appears on both of these Lines: 1 and 2", vbYes, std::string("Mark Conflict 12a"),
                     vbYesNoCancel + vbCritical);
    checkduplicatemarks(lines, 1, 1, true);
    EXPECT_EQ(trimvalue(lines[1].mark), "Changeme");
    EXPECT_EQ(trimvalue(lines[2].mark), "12a");
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0],
              "WARNING: Mark 12a\r\n\r\nappears on both of these Lines: 1 and 2\r\n\r\n"
              "yet these lines have Different Data!! (Size/Grade are different)\r\n\r\n\r\n"
              "Do you want to Change the mark on line1\r\n\r\nto read 'Changeme'?\r\n");
}

TEST(Checkduplicatemarks, EachPairIsMetFromBothSides) {
    std::vector<barline> lines = listlines({listbar("12A", 1, "4"), listbar("12A", 1, "5")});
    scripted_dialogs d;
    d.expect_message("Lines: 1 and 2", vbNo, std::string("Mark Conflict 12A"));
    d.expect_message("Lines: 2 and 1", vbNo, std::string("Mark Conflict 12A"));
    checkduplicatemarks(lines, 1, 2, true);
    EXPECT_EQ(trimvalue(lines[1].mark), "12A");
}

// After Cancel the pairs 1 and 3, 2 and 3 and the reversed ones are not asked about; a closing
// message is shown and no mark changes.
TEST(Checkduplicatemarks, CancelEndsTheScan) {
    std::vector<barline> lines = listlines({listbar("12A", 1, "4"), listbar("12A", 1, "5"), listbar("12A", 1, "6")});
    scripted_dialogs d;
    d.expect_message("Lines: 1 and 2", vbCancel);
    d.expect_message("Cancelling Mark Conflict Scan", vbOK, std::string("Mark Conflict Scan"), vbOKOnly);
    checkduplicatemarks(lines, 1, 3, true);
    EXPECT_EQ(trimvalue(lines[1].mark), "12A");
}

// The sizes all differ, so any pair that was compared would prompt. Blank marks are skipped, and
// so is Changeme in any case: it is the mark a Yes answer writes, and several renamed lines would
// otherwise clash with each other.
TEST(Checkduplicatemarks, MarksOfOtherNumbersOrTextsAreNeverCompared) {
    std::vector<barline> lines =
        listlines({listbar("12A", 1, "4"), listbar("12B", 1, "5"), listbar("", 1, "6"), listbar("A12", 1, "7"), listbar("CHANGEME", 1, "8"),
                  listbar("changeme", 1, "9")});
    scripted_dialogs d; // no prompt expected
    checkduplicatemarks(lines, 1, 6, false);
    EXPECT_EQ(d.shown().size(), 0u);
}

// The notes check is on here too, so the silence comes from qty, req and fab being left out of the
// comparison.
TEST(Checkduplicatemarks, QuantitiesAndFFieldNeverConflict) {
    barline b = listbar("7", 9);
    b.fab = "T";
    b.req = 3;
    std::vector<barline> lines = listlines({listbar("7", 1), b});
    scripted_dialogs d;
    checkduplicatemarks(lines, 1, 2, false);
    EXPECT_EQ(d.shown().size(), 0u);
}

TEST(Checkduplicatemarks, DifferentNotes) {
    std::vector<barline> lines = listlines({listbar("5", 1, "4", "NORTH"), listbar("5", 1, "4", "SOUTH"), listbar("5", 1, "4", "EAST")});
    {
        // The inner block ends this dialog script before the next one is created.
        scripted_dialogs d; // notes ignored: silent
        checkduplicatemarks(lines, 1, 3, true);
    }
    scripted_dialogs d;
    d.expect_message("These lines are the Same except they have Different NOTES \r\n\r\n\r\n"
                     "Do you want to accept different NOTES without asking?\r\n\r\n",
                     vbNo, std::string("Notes Different 5"), vbYesNo);
    d.expect_message("yet these lines have Different Data!! (Notes are different)", vbNo,
                     std::string("Mark Conflict 5"));
    d.expect_message("Lines: 1 and 3", vbYes, std::string("Notes Different 5")); // accepted from now on
    checkduplicatemarks(lines, 1, 3, false);
}

TEST(Checkduplicatemarks, DifferentCutLengths) {
    barline b = listbar("5", 1);
    b.cutlen = 400;
    std::vector<barline> lines = listlines({listbar("5", 1), b, b});
    scripted_dialogs d;
    d.expect_message("Different CUTLENGTHS ", vbNo, std::string("CUTLENGTHS Different 5"), vbYesNo);
    d.expect_message("Different Data!! ()", vbNo, std::string("Mark Conflict 5"));
    d.expect_message("Lines: 1 and 3", vbYes, std::string("CUTLENGTHS Different 5"));
    checkduplicatemarks(lines, 1, 1, false);
}

} // namespace
} // namespace tlv

namespace tlv {
namespace {

// Lines named by their mark, with their function groups.
std::vector<barline> grouped(std::initializer_list<std::pair<const char*, std::int16_t>> lines) {
    std::vector<barline> v(1);
    for (const auto& [mark, group] : lines) {
        barline l{};
        l.mark = mark;
        l.functiongroup = group;
        v.push_back(l);
    }
    return v;
}

std::string marks_of(const std::vector<barline>& lines) {
    std::string s;
    for (std::size_t i = 1; i < lines.size(); ++i) s += (i > 1 ? " " : "") + trimvalue(lines[i].mark);
    return s;
}

// A plain reversal would leave a function line behind its bars. F G1 G2 G3 X first becomes X G3 G2
// G1 F, and F is then moved in front of its group, giving X F G3 G2 G1. Lines of group 0 are
// simply reversed.
TEST(Reversebarlines, FunctionLinesLeadTheirGroups) {
    const struct {
        const char* what;
        std::vector<barline> lines;
        const char* reversed;
    } cases[] = {
        {"one line", grouped({{"A", 0}}), "A"},
        {"no groups", grouped({{"A", 0}, {"B", 0}, {"C", 0}}), "C B A"},
        {"function line and three bars", grouped({{"F", 4}, {"G1", 4}, {"G2", 4}, {"G3", 4}, {"X", 0}}),
         "X F G3 G2 G1"},
        {"group of one", grouped({{"A", 0}, {"F", 2}, {"B", 0}}), "B F A"},
        // Reversed: G2 F2 X G1 F1; the last line of group 3 anywhere (F1) moves in front of G2.
        {"two runs of one group", grouped({{"F1", 3}, {"G1", 3}, {"X", 0}, {"F2", 3}, {"G2", 3}}),
         "F1 G2 F2 X G1"},
    };
    // Taken by value because the table is const and the call reorders the lines in place.
    for (auto c : cases) {
        reversebarlines(c.lines);
        EXPECT_EQ(marks_of(c.lines), c.reversed) << c.what;
    }
    std::vector<barline> none(1);
    reversebarlines(none);
    EXPECT_EQ(none.size(), 1u);
}

} // namespace
} // namespace tlv
