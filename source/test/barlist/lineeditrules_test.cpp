// Rules of editing one bar line: held dimensions, the keypad bend types, weights typed as
// lengths, span/spacing notes, function inputs that follow a quantity or a bend class, and
// vary-group numbers.
#include "barlist/lineeditrules.h"

#include "barlist/line_fixture.h"
#include "core/settings.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace tlv {
namespace {

struct hold_step {
    std::string entry;
    int d;
    std::int16_t holddims;
    std::string left; // the entry after the call
};

// The holds of a line are packed into one number: 100 times the first held dimension plus the
// second, positive for H and negative for K. Holding 3 and then 5 gives 300 and then 305, and a
// third hold on 6 replaces the second, giving 306. A hold of the other letter starts afresh, so
// 305 becomes -300 after 12K on dimension 3. A plain number typed into the first held dimension
// releases it and leaves the second, so 305 becomes 5.
TEST(lineeditholds, SequencesOfHoldsAndReleases) {
    // Each sequence starts from a line without holds, unless its first step says otherwise.
    const std::vector<std::vector<hold_step>> sequences = {
        {{"12H", 3, 300, "12"}, {"10H", 5, 305, "10"}, {"8H", 6, 306, "8"}},
        {{"12H", 3, 300, "12"}, {"10h", 5, 305, "10"}, {"12K", 3, -300, "12"}},
        {{"12H", 3, 300, "12"}, {"10H", 5, 305, "10"}, {"12", 3, 5, "12"}},
        {{"12K", 3, -300, "12"}, {"10K", 5, -305, "10"}, {"12", 3, -5, "12"}},
        {{"H", 2, 200, ""}, {"5", 7, 200, "5"}, {"3H", 2, 200, "3"}},
        {{" 4k ", 11, -1100, "4"}, {"2H", 1, 100, "2"}},
    };
    for (const auto& seq : sequences) {
        // The same line serves a whole sequence, since what a step should give depends on the
        // holds left by the steps before it.
        barline b{};
        int step = 0;
        for (const auto& s : seq) {
            // The call strips the letter and blanks from the entry in place, so it works on a copy
            // of the table's text.
            std::string entry = s.entry;
            setorclearholddimension(entry, b, s.d);
            EXPECT_EQ(b.holddims, s.holddims) << "step " << step << " " << s.entry;
            EXPECT_EQ(entry, s.left) << "step " << step << " " << s.entry;
            ++step;
        }
    }
}

// A leading 5 stands for S and a leading 6 for T, but just where the rest is an accepted type
// number. 512 becomes S12 and 617 becomes T17, while 513, 613, 628 and 60 come back as typed, as
// does a type already written with its letter.
TEST(lineeditkeypad, NumbersBecomeSAndTTypes) {
    const std::pair<const char*, const char*> cases[] = {
        {"51", "S1"},   {"59", "S9"},   {"510", "S10"}, {"512", "S12"}, {"519", "S19"}, {"513", "513"},
        {"61", "T1"},   {"612", "T12"}, {"617", "T17"}, {"627", "T27"}, {"613", "613"}, {"60", "60"},
        {"628", "628"}, {"T1", "T1"},   {"", ""},
    };
    for (const auto& [typed, result] : cases) EXPECT_EQ(keypadbendtype(typed), result) << typed;
}

struct weight_case {
    std::string text;
    double lbs;
    bool metric;
    weightlength result;
    std::int32_t taglen; // the length after the call (it starts at 77)
};

// The weight divided by the pounds per foot gives feet, stored as quarter inches (48 a foot) or as
// millimetres. W100 at 1.043 is 95.877 feet, so 4602 quarter inches or 29223 mm. A K or KG after
// the number turns kilograms into pounds first: 220.46 / 1.043 x 48 rounds to 10146. The limit
// lies between 99,999 and 100,000 feet.
TEST(lineeditweights, WeightsTypedAsLengths) {
    const weight_case cases[] = {
        {"W100", 1.043, false, weightlength::ok, 4602},
        {"W100K", 1.043, false, weightlength::ok, 10146},
        {"W100KG", 1.043, false, weightlength::ok, 10146},
        {"w100", 1.043, true, weightlength::ok, 29223},
        {"W100K", 1.043, true, weightlength::ok, 64427},
        {"W100000", 1.0, false, weightlength::toolong, 0},   // 100,000 feet: six digits
        {"W99999", 1.0, false, weightlength::ok, 4799952},
        {"W100", 0.0, false, weightlength::refused, 77},      // no weight a foot
        {"W1E12", 1.0, false, weightlength::refused, 77},     // no length that fits
        {"W", 1.0, false, weightlength::ok, 0},
    };
    for (const auto& c : cases) {
        // 77 is a result none of the accepted weights gives, so a refused entry, which leaves the
        // length alone, can be told from a too long one, which sets it to 0.
        std::int32_t len = 77;
        EXPECT_EQ(weighttolength(c.text, c.lbs, c.metric, len), c.result) << c.text << " " << c.metric;
        EXPECT_EQ(len, c.taglen) << c.text << " " << c.metric;
    }
}

TEST(lineeditspanspacing, TheNoteTakesTheDescriptionWhileItFits) {
    const std::string twenty = "SPAN 10-0 AT 12 O.C."; // 20 characters
    ASSERT_EQ(twenty.size(), 20u);
    EXPECT_EQ(spanspacingnote("", twenty), twenty);
    EXPECT_EQ(spanspacingnote("TOP", twenty), "TOP");   // 20 + 1 + 3 = 24
    // One character less than the case above: 2 + 1 + 20 = 23 still fits, so the description stays
    // in front of the note.
    EXPECT_EQ(spanspacingnote("TO", twenty), "TO " + twenty);
    // Length is not the reason here, as 4 + 1 + 13 = 18 would fit: a description that begins like
    // the word SPACING gives way to the note, whatever its case.
    EXPECT_EQ(spanspacingnote("spac", "SPAN 4-0 AT 6"), "SPAN 4-0 AT 6");
    EXPECT_EQ(spanspacingnote("TOP", ""), "TOP");
    // The accepted count has at most three digits and no sign.
    EXPECT_TRUE(spanspacingcountok(999));
    EXPECT_FALSE(spanspacingcountok(1000));
    EXPECT_FALSE(spanspacingcountok(-1));
}

// Which input receives the quantity depends on the function code, matched without regard to case.
// An input that is already filled in blocks the carry, so that a value typed by the user is not
// joined by a second one.
TEST(lineeditinputs, QuantityAndClassCarriedIntoFunctionInputs) {
    struct qty_case {
        const char* code;
        int guard1, guard2, to;
    };
    const qty_case cases[] = {{"MLEN", 1, 2, 3}, {"macr", 1, 2, 3}, {"LINE", 2, 3, 6}, {"COLV", 2, 3, 6},
                              {"VARY", 3, 4, 7}, {"RTI", 3, 4, 5},  {"CMUV", 3, 4, 5}};
    for (const auto& c : cases) {
        barline b = test::bar("5", 12);
        b.code = c.code;
        EXPECT_TRUE(carryqtyintoinputs(b)) << c.code;
        EXPECT_EQ(b.dfinputs[c.to], 12) << c.code;
        barline guarded = test::bar("5", 12);
        guarded.code = c.code;
        // A value in this input must make the call return false and leave the target at 0,
        // although the line has the same quantity of 12 as the one before.
        guarded.dfinputs[c.guard2] = 1;
        EXPECT_FALSE(carryqtyintoinputs(guarded)) << c.code;
        EXPECT_EQ(guarded.dfinputs[c.to], 0) << c.code;
    }
    barline other = test::bar("5", 12);
    other.code = "GRID";
    EXPECT_FALSE(carryqtyintoinputs(other));

    barline mlen = test::bar("5", 1, "L");
    mlen.code = "MLEN";
    mlen.dfinputs[12] = 9;
    // The second argument is the class before the change. Going from none to L writes 2 over the 9
    // that was there.
    carryclassintoinputs(mlen, "");
    EXPECT_EQ(mlen.dfinputs[12], 2);
    mlen.typ = "M";
    carryclassintoinputs(mlen, "L");
    EXPECT_EQ(mlen.dfinputs[12], 2); // M leaves it
    mlen.typ = "H";
    carryclassintoinputs(mlen, "h"); // the same class: nothing
    EXPECT_EQ(mlen.dfinputs[12], 2);
    barline line = test::bar("5", 1, "");
    line.code = "LINE";
    line.dfinputs[7] = 4;
    line.dfinputs[8] = 5;
    // On a LINE code the change of class clears both inputs, 7 and 8, instead of writing a class
    // number.
    carryclassintoinputs(line, "H");
    EXPECT_EQ(line.dfinputs[7], 0);
    EXPECT_EQ(line.dfinputs[8], 0);
}

TEST(lineeditvarygroups, NumbersAreDrawnUntilUnused) {
    std::vector<barline> lines(6);
    lines[4].varygroup = 5;
    std::deque<std::int32_t> draws = {5, 5, 7};
    // Taking from the front makes the number of draws visible. A draw too many would read an empty
    // deque, so the list has to hold as many values as the call needs.
    auto draw = [&] {
        const std::int32_t v = draws.front();
        draws.pop_front();
        return v;
    };
    EXPECT_EQ(assignrandomids(lines, 2, 3, draw), 7);
    EXPECT_EQ(lines[2].varygroup, 7);
    EXPECT_EQ(lines[3].varygroup, 7);
    EXPECT_EQ(lines[4].varygroup, 5);
    EXPECT_TRUE(draws.empty());
    // No draws are left at this point, so the call has to return 0 before it asks for a number.
    EXPECT_EQ(assignrandomids(lines, 12, 10, draw), 0); // start above end: nothing
    draws = {9};
    EXPECT_EQ(assignrandomids(lines, 4, 99, draw), 9);   // past the end: passed over
    EXPECT_EQ(lines[5].varygroup, 9);
}

TEST(lineeditnewline, FieldsFromTheBarLineAbove) {
    std::vector<barline> lines(5);
    lines[1] = test::bar("5", 2);
    lines[1].ep = "EP";
    lines[1].req = 2;
    lines[1].times = 3;
    lines[1].estmult = 1.5f;
    lines[2].code = "C";
    lines[2].commentexpanded = "NOTE";
    // line 3 empty
    setsomefieldssameaslineabove(lines, 4);
    EXPECT_EQ(lines[4].ep.str(), "EP");
    EXPECT_EQ(lines[4].req, 2);
    EXPECT_EQ(lines[4].times, 3);
    EXPECT_EQ(lines[4].estmult, 1.5f);
    std::vector<barline> stopped = lines;
    stopped[4] = barline{};
    cfg.commentstopscopy = true;
    setsomefieldssameaslineabove(stopped, 4);
    EXPECT_EQ(stopped[4].req, 0);
}

} // namespace
} // namespace tlv
