// The question tables of the function-input sub-grid.
#include "detailing/fcnprompts.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

// The count starts at 0 because fcnprompttable may leave it untouched; element 0 of both vectors
// is unused, as questions count from 1.
struct table {
    std::int16_t count = 0;
    std::vector<std::int16_t> kinds;
    std::vector<std::string> labels;
};

table prompts(std::int16_t number) {
    table t;
    fcnprompttable(number, t.count, t.kinds, t.labels);
    return t;
}

// For these numbers the function returns without touching its outputs. A caller has to set the
// count to 0 first, or it would go on using the table of the previous code.
TEST(Fcnprompttable, CodesWithoutQuestionsLeaveTheCountAlone) {
    for (std::int16_t number : {1, 26, 28, 0, 35}) {
        table t;
        t.labels = {"", "kept"};
        fcnprompttable(number, t.count, t.kinds, t.labels);
        EXPECT_EQ(t.count, 0) << number;
        EXPECT_EQ(t.labels.size(), 2U) << number;
    }
}

// The tables part at question 12: the octagon asks for Typ14=1 there, while the hexagon has a
// counted question with an empty label. The comparison therefore stops at 11.
TEST(Fcnprompttable, OctagonAndHexagonShareTheirFirstQuestions) {
    const table octa = prompts(fcnno_octa), hexa = prompts(fcnno_hexa);
    EXPECT_EQ(octa.count, 14);
    EXPECT_EQ(octa.labels[12], "Typ14=1");
    EXPECT_EQ(octa.labels[13], "CtrBar1");
    EXPECT_EQ(octa.kinds[12], 1);
    EXPECT_EQ(octa.kinds[8], 2);
    EXPECT_EQ(hexa.count, 12);
    EXPECT_EQ(hexa.labels[11], "Out-Out");
    EXPECT_EQ(hexa.labels[12], "");
    for (int q = 1; q <= 11; ++q)
        EXPECT_EQ(octa.labels[q], hexa.labels[q]) << q;
}

// Kind 0 is a length, 1 a count and 3 a packed short text, as fcninputstore treats them. The label
// of question 13 is empty although it is included in the count.
TEST(Fcnprompttable, LineFunctionLabelsAndKinds) {
    const table line = prompts(fcnno_line);
    EXPECT_EQ(line.count, 13);
    EXPECT_EQ(line.labels[2], "Span");
    EXPECT_EQ(line.labels[12], "HkStk=1");
    EXPECT_EQ(line.labels[13], "");
    EXPECT_EQ(line.kinds[6], 1);
    EXPECT_EQ(line.kinds[4], 0);
    const table grid = prompts(fcnno_grid);
    EXPECT_EQ(grid.count, 13);
    EXPECT_EQ(grid.labels[12], "Layers ");
    const table mlen = prompts(fcnno_mlen);
    EXPECT_EQ(mlen.labels[4], "Len 1");
    EXPECT_EQ(mlen.labels[9], "Len 6");
    EXPECT_EQ(mlen.kinds[12], 2);
    const table sprl = prompts(8);
    EXPECT_EQ(sprl.kinds[7], 3);
}

// The stock and lap questions are found by searching the label texts, so rewording a label can
// change the answer. 0 can mean "none" because questions start at 1.
TEST(Fcnprompttable, StockAndLapQuestions) {
    struct tcase {
        std::int16_t number;
        int stock, lap;
    } const cases[] = {
        {fcnno_line, 4, 5},  // HkStk=1 holds "Stk" but is never the stock question
        {fcnno_grix, 4, 5},  // LenStk, LenLap
        {fcnno_mlen, 0, 0},  // none at all
        {fcnno_fcon, 0, 0},  // "Top bars Cont STOCK" and "...LAP": not found, the search minds case
        {fcnno_beam, 0, 6},  // "Top Bar Lap Length : "
        {fcnno_drpr, 10, 11} // "VB#1 Stock Length", "VB#1 Lap"
    };
    for (const auto& c : cases) {
        const table t = prompts(c.number);
        EXPECT_EQ(fcnstockquestion(t.labels), c.stock) << c.number;
        EXPECT_EQ(fcnlapquestion(t.labels), c.lap) << c.number;
    }
}

// Each FCON label is filled up to 19 columns and followed by ": ", which gives 21 characters. A
// label without text still gets its padding, as COLM 75 shows.
TEST(Fcnprompttable, PaddedStructuralTables) {
    const table fcon = prompts(fcnno_fcon);
    ASSERT_EQ(fcon.count, 75);
    EXPECT_EQ(fcon.labels[49], "-" + std::string(18, ' ') + ": ");
    EXPECT_EQ(fcon.kinds[49], 1);
    EXPECT_EQ(fcon.labels[48], "Non-std grade ex 75: ");
    EXPECT_EQ(fcon.labels[47], "D dim 8\"def OVERRID: ");
    EXPECT_EQ(fcon.labels[8], "Top bars Cont STOCK: ");
    for (int q = 1; q <= 75; ++q)
        EXPECT_EQ(fcon.labels[q].size(), 21U) << q;
    const table colm = prompts(fcnno_colm);
    EXPECT_EQ(colm.labels[75], std::string(19, ' ') + ": ");
    EXPECT_EQ(colm.kinds[51], 4);
    const table drpr = prompts(fcnno_drpr);
    EXPECT_EQ(drpr.labels[50], "-" + std::string(18, ' ') + ": ");
    EXPECT_EQ(drpr.kinds[50], 1);
    const table fpad = prompts(fcnno_fpad);
    EXPECT_EQ(fpad.count, 50);
    EXPECT_EQ(fpad.kinds[1], 3);
}

// These labels are taken as written, so "-" stays one character and an empty label stays empty.
// Code that shows them cannot count on 21 characters or on a closing colon.
TEST(Fcnprompttable, StoredWholeStructuralTables) {
    const table beam = prompts(fcnno_beam);
    EXPECT_EQ(beam.labels[49], "-");
    EXPECT_EQ(beam.kinds[49], 1);
    EXPECT_EQ(beam.labels[75], "");
    EXPECT_EQ(beam.labels[73], "Span#13 Rt Supp Wid: ");
    const table stif = prompts(fcnno_stif);
    EXPECT_EQ(stif.count, 50);
    EXPECT_EQ(stif.labels[48], "See Manl. 6.75");
    const table panl = prompts(fcnno_panl);
    EXPECT_EQ(panl.labels[30], "-");
    EXPECT_EQ(panl.kinds[30], 1);
    EXPECT_EQ(panl.kinds[47], 1);
    EXPECT_EQ(panl.labels[63], "#5 Opg. Width      : ");
    EXPECT_EQ(panl.labels[74], "See Manual 6.41    : ");
}

// The call overwrites labels 63 to 70 in place, and the second call shows that it can switch back
// from zones to openings. Its neighbours 62 and 71 must survive both calls. The vector needs 76
// elements for questions 1 to 75.
TEST(Panlzoneopeningprompts, ZonesOrOpenings) {
    std::vector<std::string> labels(76, "-");
    panlzoneopeningprompts(labels, true);
    EXPECT_EQ(labels[63], "#1 ZONE WIDTH      : ");
    EXPECT_EQ(labels[70], "Zone Dist from LEFT: ");
    panlzoneopeningprompts(labels, false);
    EXPECT_EQ(labels[69], "#6 Dist from RIGHT : ");
    EXPECT_EQ(labels[62], "-");
    EXPECT_EQ(labels[71], "-");
}

} // namespace
} // namespace tlv
