#include "bending/specialshapes.h"

#include "core/settings.h"
#include "core/state.h"
#include "bending/dims_fixture.h"
#include "records/barline.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tlv;
using tlv::test::dims_of;

TEST(Diagonals, LengthWithAllowances) {
    // Sides 40 and 40: halves 20 and 20, ratio 1, the last class (factor 0.25, 14 x 19).
    double sizeallowance = 0, shapeallowance = 0;
    ASSERT_TRUE(diagallowances(5, 20, 20, sizeallowance, shapeallowance));
    EXPECT_DOUBLE_EQ(sizeallowance, 0.25 * 4 * 2);
    EXPECT_NEAR(shapeallowance, (14 - std::sqrt(9.5 * 9.5 + 9.5 * 9.5)) * 4, 1e-12);
    // The first class that the ratio does not exceed: 0.4 is below 19.001 / 45.
    ASSERT_TRUE(diagallowances(5, 4, 10, sizeallowance, shapeallowance));
    EXPECT_DOUBLE_EQ(sizeallowance, 0.75 * 4 * 2);
    EXPECT_NEAR(shapeallowance, halfdiagshortfall(19, 45, 26.25) * 4, 1e-12);
    // 0.76 falls in the class of 0.76004, 0.7601 in the next.
    ASSERT_TRUE(diagallowances(3, 0.76, 1, sizeallowance, shapeallowance));
    EXPECT_NEAR(shapeallowance, halfdiagshortfall(19, 25, 16.5) * 4, 1e-12);
    ASSERT_TRUE(diagallowances(3, 0.7601, 1, sizeallowance, shapeallowance));
    EXPECT_NEAR(shapeallowance, halfdiagshortfall(19, 23, 15.75) * 4, 1e-12);
    EXPECT_EQ(sizeallowance, 0) << "size 3 has no size allowance";

    std::int32_t out = -1;
    calcdiaglenallowance(5, 40, 40, out);
    EXPECT_EQ(out, static_cast<std::int32_t>(std::floor(std::sqrt(800.0) + 2 + shapeallowance * 0 +
                                                        (14 - std::sqrt(180.5)) * 4 + 0.5 + 0.5)));
    // With preference line 129 only the half-diagonal remains, plus 0.5, rounded.
    cfg.parmline129 = true;
    calcdiaglenallowance(5, 30, 40, out);
    EXPECT_EQ(out, 26); // 25 + 0.5 is 25.5, to the even 26
    // Both sides 0: the ratio divides by zero and the length stays.
    out = 77;
    calcdiaglenallowance(5, 0, 0, out);
    EXPECT_EQ(out, 77);
}

TEST(Spirals, RoundSpiralLength) {
    // Two turns (96 in imperial mode) are flat circles.
    EXPECT_NEAR(spirallength(0, 40, 10, 96), 2 * 3.14159 * 40, 1e-9);
    // A third turn is pitched: a little longer than a flat one.
    const double three = spirallength(0, 40, 10, 144);
    const double flat = 3.14159 * 40;
    EXPECT_GT(three - 2 * flat, flat);
    EXPECT_LT(three - 2 * flat, std::sqrt(flat * flat + 10 * 10) + 0.01);
    // Metric: D is the count itself.
    app.metricmode = true;
    app.imperialmode = false;
    EXPECT_NEAR(spirallength(0, 40, 10, 2), 2 * 3.14159 * 40, 1e-9);
}

TEST(Spirals, RectangularSpiralLength) {
    // Two turns of 40 x 20, the first zone pitched 30: (50 - 40) x 2 + 2 x 2 x 60.
    EXPECT_NEAR(rectspirallength(dims_of("B96 C30 H40 K20")), 260, 1e-9);
    EXPECT_NEAR(rectspirallength(dims_of("A48 H40 K20")), 120, 1e-9);
}

TEST(Spirals, ExpectedTurnsAndDeviation) {
    EXPECT_EQ(expectedspiralturns(dims_of("A480 C24")), 23 * 48);
    EXPECT_EQ(expectedspiralturns(dims_of("A481 C24")), 24 * 48);
    EXPECT_EQ(expectedspiralturns(dims_of("A481 C0")), 0);
    app.metricmode = true;
    app.imperialmode = false;
    EXPECT_EQ(expectedspiralturns(dims_of("A480 C24")), 23);
    EXPECT_TRUE(checkdimdeviation(dims_of("A480 C24 D30")));   // 7 turns off
    EXPECT_FALSE(checkdimdeviation(dims_of("A480 C24 D25")));  // 2 turns, 9 %
    EXPECT_FALSE(checkdimdeviation(dims_of("A0 C24 D99")));    // no height
    EXPECT_TRUE(checkdimdeviation(dims_of("A48 C24 D1")));     // 5 expected: 80 % off
    app.metricmode = false;
    app.imperialmode = true;
    // Imperial: whole turns of 48.
    EXPECT_FALSE(checkdimdeviation(dims_of("A480 C24 D1248"))); // 26 typed, 23 expected
    EXPECT_TRUE(checkdimdeviation(dims_of("A480 C24 D1296")));  // 27: 4 whole turns off
}

TEST(Specialshapes, Type36DefaultHAndK) {
    barline line;
    line.typ = "36";
    line.dim[3] = 100;
    filltype36hk(line);
    EXPECT_EQ(line.dim[10], 71);
    EXPECT_EQ(line.dim[11], 71);
    line.dim[10] = 5;
    line.dim[11] = 0;
    filltype36hk(line);
    EXPECT_EQ(line.dim[11], 0) << "an H already set keeps K empty";
    barline other;
    other.typ = "35";
    other.dim[3] = 100;
    filltype36hk(other);
    EXPECT_EQ(other.dim[10], 0);
}

TEST(Specialshapes, ExtraAndLessDimensionsOfLoopedShapes) {
    struct { const char* type; const char* dims; std::int32_t extra, less; } cases[] = {
        {"3A ", "R96 K20 C7", 20, 7},
        {"3B ", "R96 K20 C7", 20, 7},
        {"3C", "R96 K20 C7", 20, 7},
        {"3F ", "R96 K20 C7", 20, 7},
        {"15 ", "R96 K20 C7", 20, 7},
        {"17 ", "R96 K20 C7", 0, 0},
        {"3A ", "R95 K20 C7", 0, 0},
        {"3A ", "R96 K20 C7 F1", 0, 0},
        {"3D ", "R96 K20 C7", 0, 7},
        {"S4A", "R96 C7 D3 E4", 0, 7},
        {"S4B", "R96 C7 D3 E4", 4, 11},
        {"S4C", "R96 C7 D3 E4", 3, 10},
        {"s4b", "R96 C7 D3 E4", 0, 11},
        {"T1 ", "R96 K20 C7", 0, 0},
        {"S4B", "R96 C2147483647 E1", 1, 0},
    };
    for (auto c : cases) {
        EXPECT_EQ(getspecialtypeextradim(c.type, dims_of(c.dims)), c.extra) << c.type << " " << c.dims;
        EXPECT_EQ(getspecialtypelessdim(c.type, dims_of(c.dims)), c.less) << c.type << " " << c.dims;
    }
    app.metricmode = true;
    app.imperialmode = false;
    EXPECT_TRUE(specialtypeextraallowed("15", dims_of("R2")));
    EXPECT_EQ(getspecialtypeextradim("3A", dims_of("R2 K20")), 20);
    EXPECT_FALSE(specialtypeextraallowed("15", dims_of("R96")));
}

TEST(Specialshapes, SolverWarningBlanksTheBrackets) {
    temp_drive drive;
    drive.write_file("C:\\windows\\media\\music~16.wav", "RIFF");
    recording_sound sound;
    scripted_dialogs dialogs;
    dialogs.expect_message("   Arc Length Exceeds   \r   Half   ", vbOK);
    std::string first = ">  Arc Length Exceeds  <", second = ">  Half  <";
    showsolverwarning(first, second);
    EXPECT_EQ(first, "   Arc Length Exceeds   ");
    EXPECT_EQ(second, "   Half   ");
    EXPECT_EQ(sound.played.size(), 1u);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].style, vbOKOnly);
}

TEST(Specialshapes, T4RightTriangle) {
    // With B to E cleared the solver takes B (and C, D, E) from H and K as the diagonal with
    // its allowances.
    std::int32_t derived = 0;
    calcdiaglenallowance(5, 40, 40, derived);
    auto t4 = [](std::int32_t b, std::int32_t e) {
        barline line;
        line.typ = "T4";
        line.szgr = "#5";
        line.dim[2] = b;
        line.dim[3] = 10;
        line.dim[4] = 10;
        line.dim[5] = e;
        line.dim[10] = 40;
        line.dim[11] = 40;
        return line;
    };
    EXPECT_TRUE(checkt4righttriangle(t4(derived + 2, 10)));
    EXPECT_TRUE(checkt4righttriangle(t4(derived - 2, 10)));
    EXPECT_FALSE(checkt4righttriangle(t4(derived + 1, 10)));
    EXPECT_FALSE(checkt4righttriangle(t4(derived + 20, 0))) << "a line with E = 0 is never flagged";
    app.metricmode = true;
    app.imperialmode = false;
    EXPECT_FALSE(checkt4righttriangle(t4(derived + 12, 10)));
    EXPECT_TRUE(checkt4righttriangle(t4(derived + 13, 10)));
}
