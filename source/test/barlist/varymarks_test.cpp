// The marks of the lines of a run of varying bars, and the mark parts they are built from.
#include "barlist/varymarks.h"

#include <gtest/gtest.h>

#include <string>

namespace tlv {
namespace {

// The marks of lines 1..n of a run, joined by blanks, with the first and last mark as the
// run leaves them.
struct run_result {
    std::string marks, first, last;
};

// Line by line through varybarmark, or through one varymarkrun for the whole run.
run_result run(std::string first, std::string last, int n, int count, bool onerun = false) {
    run_result r;
    varymarkrun marks(static_cast<std::int16_t>(n), static_cast<std::int16_t>(count));
    for (int i = 1; i <= n; ++i) {
        std::string mark;
        if (onerun) mark = marks.mark(first, last, static_cast<std::int16_t>(i));
        else
            varybarmark(first, last, static_cast<std::int16_t>(i), static_cast<std::int16_t>(n), mark,
                        static_cast<std::int16_t>(count));
        r.marks += (i > 1 ? " " : "") + mark;
    }
    r.first = first;
    r.last = last;
    return r;
}

TEST(Varybarmark, Runs) {
    const struct {
        const char* first;
        const char* last;
        int n, count;
        const char* marks;
        const char* lastafter;
    } cases[] = {
        {"5A1", "5A10", 10, 10, "5A1 5A02 5A03 5A04 5A05 5A06 5A07 5A08 5A09 5A10", "5A10"},
        {"601", "610", 10, 10, "601 602 603 604 605 606 607 608 609 610", "610"},
        {"601", "610", 5, 5, "601 603 605 607 610", "610"},
        {"601", "610", 7, 7, "601 602 603 604 605 606 607", "607"},
        {"610", "601", 10, 10, "610 609 608 607 606 605 604 603 602 601", "601"},
        {"A5-001", "", 12, 12,
         "A5-001 A5-002 A5-003 A5-004 A5-005 A5-006 A5-007 A5-008 A5-009 A5-010 A5-011 A5-012", ""},
        {"A5-01", "", 3, 3, "A5-01 A5-02 A5-03", ""},
        {"5A1", "5A1", 3, 3, "5-1A1 5-2A1 5-3A1", "5A1"},
        {"BA", "AE", 5, 5, "BA BB BC BD AE", "AE"},
        {"A", "E", 5, 5, "A B C D E", "E"},
        {"A1", "A10", 5, 10, "A1 A03 A05 A07 A10", "A10"},
        {"", "", 3, 3, "  ", ""},
        // Marks numbered one per bar (1 to 10) of which 5 lines were kept: the lead steps 1
        // from the first mark.
        {"1A", "10A", 5, 10, "1A 2A 3A 4A 5A", "10A"},
        {"5101A", "5110A", 10, 10, "5101A 5102A 5103A 5104A 5105A 5106A 5107A 5108A 5109A 5110A", "5110A"},
        // Runs whose end marks are rewritten on the first line and read so by the later ones.
        {"5101A", "5110A", 7, 7, "5101A 5102A 5103A 5104A 5105A 5106A 5110A", "5110A"},
        {"610", "601", 7, 7, "607 606 605 604 603 602 601", "601"},
        {"5A1", "5A10", 7, 7, "5A1 5A02 5A03 5A04 5A05 5A06 5A10", "5A10"},
        {"B1-X", "B9-X", 4, 4, "B1-X B3-X B5-X B9-X", "B9-X"},
        {"A5-001", "", 5, 9, "A5-001 A5-002 A5-003 A5-004 A5-005", ""},
    };
    for (const auto& c : cases)
        for (const bool onerun : {false, true}) {
            const run_result r = run(c.first, c.last, c.n, c.count, onerun);
            EXPECT_EQ(r.marks, c.marks) << c.first << " to " << c.last << " over " << c.n << (onerun ? " in one run" : "");
            EXPECT_EQ(r.last, c.lastafter) << c.first << " to " << c.last << " over " << c.n
                                           << (onerun ? " in one run" : "");
        }
}

TEST(Varybarmark, OverLongMarks) {
    // A first mark ending in -001 over 1000 lines is not extended: first mark, "-" and the
    // line number in 4 digits, over 8 characters.
    std::string first = "A5-001", last, mark;
    varybarmark(first, last, 7, 1000, mark, 1000);
    EXPECT_EQ(mark, "XX-7");
    first = "ABCDEFG1";
    last = "ABCDEFG99";
    varybarmark(first, last, 2, 3, mark, 3); // ABCDEFG50
    EXPECT_EQ(mark, "XX-2");
}

TEST(Markparts, SplitAndInterpolate) {
    const struct {
        const char* mark;
        std::int32_t lead;
        const char* middle;
        std::int32_t trail;
    } splits[] = {{"5A10", 5, "A", 10}, {"A5-001", 0, "A5-", 1}, {"B12", 0, "B", 12}, {"601", 601, "", 0},
                  {"5A", 5, "A", 0},   {"", 0, "", 0}};
    for (const auto& c : splits) {
        std::int32_t lead = -1, trail = -1;
        std::string middle = "stale";
        splitmarkparts(c.mark, lead, middle, trail);
        EXPECT_EQ(lead, c.lead) << c.mark;
        EXPECT_EQ(middle, c.middle) << c.mark;
        EXPECT_EQ(trail, c.trail) << c.mark;
    }

    std::string out;
    const char* expected[] = {"1", "02", "03", "04", "05", "06", "07", "08", "09", "10"};
    for (int i = 1; i <= 10; ++i) {
        interpolatemarknumber(1, 10, static_cast<std::int16_t>(i), 10, out);
        EXPECT_EQ(out, expected[i - 1]) << i;
    }
    interpolatemarknumber(20, 10, 3, 3, out);
    EXPECT_EQ(out, "10");
    interpolatemarknumber(7, 7, 3, 3, out);
    EXPECT_EQ(out, "7");

    std::string last = "AB";
    interpolatemarkletters("AB", last, 2, 4, out);
    EXPECT_EQ(out, "AB");
    last = "C";
    interpolatemarkletters("AB", last, 3, 3, out);
    EXPECT_EQ(last, "C ");
    EXPECT_EQ(out, "C") << "B steps down to the padding blank, which is left out";
}

} // namespace
} // namespace tlv
