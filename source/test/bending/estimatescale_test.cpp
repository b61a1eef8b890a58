#include "bending/estimatescale.h"

#include "core/state.h"
#include "common/material_fixture.h"
#include "weights/lineweight.h"
#include "records/barline.h"
#include "records/matline.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

// Function lines weigh 2 pounds per unit of their first input times their second (a grid's
// area), or per unit of the first alone.
struct area_weights {
    area_weights() {
        install_fcnweight_generator([](const barline& l, bool) {
            return l.dfinputs[2] != 0 ? 2.0 * l.dfinputs[1] * l.dfinputs[2] / 100 : 2.0 * l.dfinputs[1];
        });
    }
    ~area_weights() { install_fcnweight_generator(nullptr); }
};

} // namespace

TEST(Scalefcnlineweight, PlainLines) {
    barline line;
    line.times = 2;
    line.qty = 5;
    line.lineweightlbs = 9;
    barline outside = line;
    scalefcnlineweight(outside, 1.5);
    EXPECT_EQ(outside, line) << "outside estimating mode nothing changes, the weight included";

    app.estimatingmode = true;
    scalefcnlineweight(line, 1.5);
    EXPECT_EQ(line.qty, 8); // 7.5 to the even 8
    EXPECT_EQ(line.times, 2);
    barline tie;
    tie.times = 5;
    tie.qty = 5;
    scalefcnlineweight(tie, 1.5);
    EXPECT_EQ(tie.qty, 8);
    EXPECT_EQ(tie.times, 5);
    barline times;
    times.times = 6;
    times.qty = 5;
    scalefcnlineweight(times, 0.5);
    EXPECT_EQ(times.times, 3);
    // A tag length is scaled first, and the weight is brought up to date.
    test::put_material(1, "R", "", "#5", "", 1.043).wtfactor = "L";
    barline bars;
    bars.szgr = "#5";
    bars.qty = 10;
    bars.taglen = 480;
    scalefcnlineweight(bars, 1.25);
    EXPECT_EQ(bars.taglen, 600);
    EXPECT_EQ(bars.qty, 10);
    EXPECT_EQ(bars.lineweightlbs, 130); // 12.5 feet x 10 x 1.043 = 130.4
    // A comment line is left alone.
    barline comment;
    comment.code = "C";
    comment.qty = 4;
    scalefcnlineweight(comment, 2);
    EXPECT_EQ(comment.qty, 4);
    // A result beyond 32 bits leaves the value as it was, and says the line did not take it.
    barline huge;
    huge.taglen = 2000000000;
    EXPECT_FALSE(scalefcnlineweight(huge, 4));
    EXPECT_EQ(huge.taglen, 2000000000);
    EXPECT_TRUE(scalefcnlineweight(comment, 2));
}

TEST(Scalefcnlineweight, FunctionInputs) {
    app.estimatingmode = true;
    area_weights weights;
    barline grid;
    grid.code = "GRID";
    grid.dfinputs[1] = 100;
    grid.dfinputs[2] = 200;
    scalefcnlineweight(grid, 4);
    EXPECT_EQ(grid.dfinputs[1], 200);
    EXPECT_EQ(grid.dfinputs[2], 400);
    EXPECT_EQ(grid.lineweightlbs, 1600); // four times 400

    // Other functions scale their own inputs by the factor.
    struct { const char* code; int input; } cases[] = {{"VARY", 2}, {"SPRL", 2}, {"BEAM", 4}, {"MLEN", 9},
                                                       {"COLM", 10}, {"FCON", 33}, {"RTI", 1}};
    for (auto c : cases) {
        barline l;
        l.code = c.code;
        l.dfinputs[c.input] = 10;
        scalefcnlineweight(l, 3);
        EXPECT_EQ(l.dfinputs[c.input], 30) << c.code;
    }
    // OCTA takes the first positive of inputs 1, 2 and 11, by the root of the factor.
    barline octa;
    octa.code = "OCTA";
    octa.dfinputs[2] = 0;
    octa.dfinputs[11] = 50;
    scalefcnlineweight(octa, 4);
    EXPECT_EQ(octa.dfinputs[11], 100);
}

TEST(Scalefcnlineweight, OneCorrectedTryWhenTheFirstMisses) {
    app.estimatingmode = true;
    // The weight counts the input in whole tens. From 25 (weighing 40) the factor 1.6 gives
    // 40, weighing 80 against the wanted 64; the corrected factor 1.6 + (1.6 - 80/40) = 1.2
    // gives 30, weighing 60, which is closer and is kept.
    install_fcnweight_generator([](const barline& l, bool) { return 2.0 * (l.dfinputs[1] / 10 * 10); });
    barline rti;
    rti.code = "RTI";
    rti.dfinputs[1] = 25;
    scalefcnlineweight(rti, 1.6);
    EXPECT_EQ(rti.dfinputs[1], 30);
    // With the factor 1.3 the first result (32, weighing 60 for 52) is closer than the
    // corrected one (28, weighing 40) and stays.
    rti.dfinputs[1] = 25;
    scalefcnlineweight(rti, 1.3);
    EXPECT_EQ(rti.dfinputs[1], 32);
    // Within one weight unit no second try is made.
    rti.dfinputs[1] = 30;
    scalefcnlineweight(rti, 2);
    EXPECT_EQ(rti.dfinputs[1], 60);
    install_fcnweight_generator(nullptr);
}

TEST(Scalefcnlineweight, WithoutTheGeneratorTheStoredWeightStays) {
    app.estimatingmode = true;
    barline grid;
    grid.code = "GRID";
    grid.dfinputs[1] = 100;
    grid.lineweightlbs = 321;
    scalefcnlineweight(grid, 2);
    EXPECT_EQ(grid.dfinputs[1], 141) << "scaled all the same";
    EXPECT_EQ(grid.lineweightlbs, 321) << "not known, so not stored as 0";
}
