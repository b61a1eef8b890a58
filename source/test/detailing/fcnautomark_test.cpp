// Marks of generated lines before they go into the bar list.
#include "detailing/fcnautomark.h"

#include "core/settings.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

// Checks the marks that fcnlinesautomark puts on freshly made lines, given the bar list, the index
// of the function line in it and a flag that settles a match without asking. bar() and
// automarkfcnline() build both lists with slot 0 left blank, so index 2 is the function line
// behind one earlier entry. Marks have a fixed width of 8 and are compared with their trailing
// blanks. Questions are answered by scripted_dialogs, whose answers must be queued before the call
// that asks.
barline bar(const char* szgr, const char* typ, std::int32_t b, const char* mark = "",
            const char* note = "") {
    barline l{};
    l.szgr = szgr;
    l.typ = typ;
    l.qty = 4;
    l.taglen = 100;
    l.dim[2] = b;
    l.mark = mark;
    l.comment = note;
    return l;
}

barline automarkfcnline(const char* code, const char* szgr) {
    barline l{};
    l.code = code;
    l.szgr = szgr;
    return l;
}

class fcnautomark_test : public ::testing::Test {
  protected:
    scripted_dialogs dialogs;
};

TEST_F(fcnautomark_test, TiesShareOneBaseMark) {
    std::vector<barline> list{{}, bar("5", "2", 30, "501"), automarkfcnline("RTI", "5")};
    std::vector<barline> made{{}, bar("5", "T2", 12), bar("5", "T2", 16), bar("5", "", 0)};
    // Marks go onto the made lines alone; the copy shows that the function line in the list is
    // left as it was.
    const barline before = list[2];
    fcnlinesautomark(2, made, list, false);
    EXPECT_EQ(made[1].mark.view(), "502     ");
    EXPECT_EQ(made[2].mark.view(), "502     ");
    EXPECT_EQ(made[3].mark.view(), "        ") << "a straight bar keeps its blank mark";
    EXPECT_EQ(list.size(), 3U);
    EXPECT_EQ(list[2], before);
}

// The lap line is tied to the ring before it by its note, so the two share number 1 and differ by
// the letters A and B. The next ring stands alone and gets a plain 2.
TEST_F(fcnautomark_test, DonutRingAndItsLapLine) {
    std::vector<barline> list{{}, bar("5", "2", 30, "501"), automarkfcnline("DNUT", "5")};
    std::vector<barline> made{{},
                              bar("5", "3", 12, "", "ring"),
                              bar("5", "3", 14, "", "5-00 lap w/above"),
                              bar("5", "3", 18, "", "ring")};
    fcnlinesautomark(2, made, list, false);
    EXPECT_EQ(made[1].mark.view(), "502-1A  ");
    EXPECT_EQ(made[2].mark.view(), "502-1B  ");
    EXPECT_EQ(made[3].mark.view(), "502-2   ") << "numbering goes on after the pair";
}

TEST_F(fcnautomark_test, MatchQuestionAskedOnce) {
    struct tcase {
        int answer;
        const char* mark;
    } const cases[] = {{vbNo, "502     "}, {vbYes, "501     "}};
    for (const auto& c : cases) {
        dialogs.expect_message("Identical to a Pre-existing Mark", c.answer, "Match Marks?");
        std::vector<barline> list{{}, bar("5", "2", 30, "501"), automarkfcnline("LINE", "5")};
        std::vector<barline> made{{}, bar("5", "2", 30), bar("5", "2", 30)};
        // The quantity is no part of what makes two bars the same, so this line shares the mark
        // without a second question. Just one answer is queued for the two lines.
        made[2].qty = 9;
        fcnlinesautomark(2, made, list, false);
        EXPECT_EQ(made[1].mark.view(), c.mark);
        EXPECT_EQ(made[2].mark.view(), c.mark) << "the second line is the same bar";
    }
}

// The same bars as in the question test, but the last argument is true: mark 501 is taken over
// with no dialog queued.
TEST_F(fcnautomark_test, SilentMatching) {
    std::vector<barline> list{{}, bar("5", "2", 30, "501"), automarkfcnline("LINE", "5")};
    std::vector<barline> made{{}, bar("5", "2", 30)};
    fcnlinesautomark(2, made, list, true);
    EXPECT_EQ(made[1].mark.view(), "501     ");
}

TEST_F(fcnautomark_test, PanelIdTakenStopsTheMarks) {
    cfg.panelautomark = "Y";
    barline other = automarkfcnline("PANL", "");
    // The panel ID sits at a fixed place in the text, behind 42 blanks.
    other.commentexpanded = std::string(42, ' ') + "P1";
    barline mine = other;
    std::vector<barline> list{{}, other, mine};
    std::vector<barline> made{{}, bar("5", "2", 30)};
    dialogs.expect_message("A previous panel has this same ID number: P1", vbOK,
                           "Panel ID Automark Failed");
    fcnlinesautomark(2, made, list, false);
    EXPECT_EQ(made[1].mark.view(), "        ");
    // With the other panel renamed, P1 is free. The same made lines can be used again because the
    // refused run left their marks blank.
    list[1].commentexpanded = std::string(42, ' ') + "P2";
    fcnlinesautomark(2, made, list, false);
    EXPECT_EQ(made[1].mark.view(), "P1-1    ");
}

TEST(Automarklines, ResetToOneClearedLine) {
    automarklines.assign(3, barline{});
    automarklinesreset();
    ASSERT_EQ(automarklines.size(), 1U);
    EXPECT_EQ(automarklines[0], barline{});
}

} // namespace
} // namespace tlv
