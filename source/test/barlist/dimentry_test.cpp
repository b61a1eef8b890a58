/*
 * Checks how a typed angle ("30<"), an equals sign or a plain length becomes bar dimensions in two
 * entry grids. Both maingriddimentry and vertgriddimentry change the given line in place and
 * return an outcome with the cell text and an error-sound flag. The bend type decides whether the
 * angle is read as an offset, a triangle or an arc, and other dimensions already on the line
 * supply the known side or radius. The two grids share most of the geometry but store it
 * differently: the main grid may fill other dimensions, the vertical grid fills the one being
 * typed. Lengths are whole quarter inches, so one foot is 48.
 */
#include "barlist/dimentry.h"

#include "barlist/line_fixture.h"
#include "common/lengthtext.h"
#include "core/state.h"

#include <gtest/gtest.h>

using namespace tlv;
using tlv::test::bar;

namespace {

// Indexes into barline::dim, which is used from 1 to 12. They do not follow the alphabet: H is 10
// and K is 11.
constexpr std::int32_t A = 1, B = 2, C = 3, H = 10, K = 11, R = 12;

// n is the dimension typed into and want_dim the one checked. They differ where an entry in one
// cell must fill, or must leave alone, another cell.
struct main_case {
    const char* name;
    const char* type;
    const char* dims;
    std::int32_t n;
    const char* entry;
    std::int32_t want_dim; // the dimension checked
    std::int32_t want;
    bool errorsound;
};

void PrintTo(const main_case& c, std::ostream* os) { *os << c.name; }

class maingrid_entry : public ::testing::TestWithParam<main_case> {};

TEST_P(maingrid_entry, GivesTheGeometry) {
    const main_case& c = GetParam();
    // The mode is global state and decides how a typed length is read; the expected values are
    // quarter inches, so it is set before the entry is made.
    app.imperialmode = true;
    barline line = bar("5", 1, c.type, c.dims);
    const dimentry_outcome out = maingriddimentry(line, c.n, c.entry);
    EXPECT_EQ(line.dim[c.want_dim], c.want);
    EXPECT_EQ(out.errorsound, c.errorsound);
}

// Results are rounded to whole quarter inches. For a diagonal of 100, "30<" gives 100 * sin 30 =
// 50 and 100 * cos 30 = 86.6, so 87. At 89 degrees the sine gives 99.98, which would round to 100,
// but the leg is held at 99 to stay below the diagonal. With no diagonal the tangent is used: 40 *
// tan 30 = 23. An arc is radius times angle: 48 * pi / 2 = 75. A refused angle empties the typed
// dimension and sounds the error, while the other dimensions stay.
const main_case main_cases[] = {
    // 45-degree offsets: H from B on type 82.
    {"Type82_30DegreesInH", "82", "B96", H, "30<", H, 48, false},
    {"Type82_45DegreesInH", "82", "B96", H, "45<", H, 68, false},
    {"Type82_EqualsIsFortyFive", "82", "B96", H, "=", H, 68, false},
    {"Type82_KFromF", "82", "F40", K, "30<", K, 20, false},
    // A form that does not apply keeps what the length reader made of it (30 feet).
    {"Type6A_NoOffsetInK", "6A", "C40 K7", K, "30<", K, 1440, false},
    // Triangle B-H-K of type 5B: both legs from the diagonal.
    {"Diagonal_30Degrees_H", "5B", "B100", H, "30<", H, 50, false},
    {"Diagonal_30Degrees_K", "5B", "B100", H, "30<", K, 87, false},
    {"Angle120IsUsedAs60", "5B", "B100", H, "120<", H, 87, false},
    {"Diagonal89_LegShorterThanDiagonal", "5B", "B100", H, "89<", H, 99, false},
    {"Diagonal89_OtherLeg", "5B", "B100", H, "89<", K, 2, false},
    {"Angle90Refused", "5B", "B100 H30", H, "90<", H, 0, true},
    {"Angle180Refused", "5B", "B100 H30", H, "180<", H, 0, true},
    {"Angle0ChangesNothingMore", "5B", "B100 K30", H, "0<", K, 30, false},
    // No diagonal: the typed leg from the other leg.
    {"NoDiagonal_KFromH", "5B", "H40", K, "45<", K, 40, false},
    {"NoDiagonal_HFromK", "5B", "K40", H, "30<", H, 23, false},
    {"NoDiagonal_NoOtherLeg", "5B", "", K, "45<", K, 0, false},
    // Equal legs.
    {"EqualLegs_H", "5B", "B100", H, "=", H, 71, false},
    {"EqualLegs_K", "5B", "B100", H, "=", K, 71, false},
    // Arc types.
    {"Arc37_ArcLengthInB", "37", "R48", A, "90<", B, 75, false},
    {"Arc37_NoRadiusIgnoresAngle", "37", "B20", A, "90<", B, 20, false},
    {"Arc37_Angle400Refused_A", "37", "A30 B20 R48", A, "400<", A, 0, true},
    {"Arc37_Angle400Refused_BKept", "37", "A30 B20 R48", A, "400<", B, 20, true},
    {"Arc37_Angle4Refused", "37", "A30 R48", A, "4<", A, 0, true},
    {"S31_ArcInC", "S31", "R48", C, "90<", C, 75, false},
    {"S31_OtherColumnIsATriangle", "S31", "A100", H, "30<", H, 50, false},
    // Plain lengths, and forms that do not apply.
    {"PlainLength", "5B", "", A, "1-00", A, 48, false},
    {"AngleOnAStraightType", "", "", A, "30<", A, 1440, false},
};

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(cases, maingrid_entry, ::testing::ValuesIn(main_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// On a type with 45-degree offsets the equals sign is replaced in the cell by the angle it stands
// for. On a triangle type it means equal legs, which is no fixed entry, so the cell is not
// replaced.
TEST(maingrid_entry_cell, EqualsOnA45DegreeTypeRewritesTheCell) {
    barline line = bar("5", 1, "14", "B96");
    const dimentry_outcome out = maingriddimentry(line, H, "=");
    EXPECT_TRUE(out.cellreplaced);
    EXPECT_EQ(out.celltext, "45<");
    barline other = bar("5", 1, "5B", "B96");
    EXPECT_FALSE(maingriddimentry(other, H, "=").cellreplaced);
}

// d is the dimension typed into and row the grid row it is typed in; both are passed, since the
// row is not simply the dimension number (H is in row 3 for type 14 and row 2 for type 5B).
struct vert_case {
    const char* name;
    const char* type;
    const char* dims;
    std::int32_t d;
    std::int32_t row;
    const char* entry;
    std::int32_t want; // dim(d) afterwards
    bool errorsound;
};

void PrintTo(const vert_case& c, std::ostream* os) { *os << c.name; }

class vertgrid_entry : public ::testing::TestWithParam<vert_case> {};

TEST_P(vertgrid_entry, GivesTheGeometry) {
    const vert_case& c = GetParam();
    app.imperialmode = true;
    barline line = bar("5", 1, c.type, c.dims);
    // The copy must be taken before the call, because the entry changes line in place and the loop
    // below compares against the old dimensions.
    const barline before = line;
    const dimentry_outcome out = vertgriddimentry(line, c.d, c.row, c.entry);
    EXPECT_EQ(line.dim[c.d], c.want);
    // The cell text is derived from the wanted length, so the stored dimension and the displayed
    // text cannot drift apart unnoticed.
    EXPECT_EQ(out.celltext, Long2lenshorter(lengthtotext(c.want)));
    EXPECT_EQ(out.errorsound, c.errorsound);
    // No dimension but the typed one may change, even where the main grid would fill a second leg
    // or put an arc length elsewhere.
    for (std::int32_t j = 1; j <= 12; ++j) {
        if (j == c.d) continue;
        EXPECT_EQ(line.dim[j], before.dim[j]) << "dimension " << j;
    }
}

// Some entries end differently here than in the main grid. "=" in A of type 14 stores the angle
// itself, 45, as a length, and "=" without a triangle empties the cell. 95 degrees is used as 180
// - 95 = 85, so K is 100 * cos 85 = 8.7, rounded to 9. In "2-063" the last digit counts quarter
// inches: 2 * 48 + 6 * 4 + 3 = 123.
const vert_case vert_cases[] = {
    {"Type14_EqualsInH", "14", "B96", H, 3, "=", 68, false},
    {"Type14_EqualsInA_IsTheAngleAsLength", "14", "B96", A, 1, "=", 45, false},
    {"Type82_30DegreesInH", "82", "B96", H, 3, "30<", 48, false},
    {"Angle120IsUsedAs60", "5B", "B100", H, 2, "120<", 87, false},
    {"Angle95IsUsedAs85", "5B", "B100", K, 3, "95<", 9, false},
    {"Angle90Refused", "5B", "B100 H30", H, 2, "90<", 0, true},
    {"Angle180Refused", "5B", "B100 H30", H, 2, "180<", 0, true},
    {"Diagonal89_ShorterThanDiagonal", "5B", "B100", H, 2, "89<", 99, false},
    {"NoDiagonal_HFromK", "5B", "K40", H, 2, "30<", 23, false},
    {"NoDiagonal_KFromH", "5B", "H40", K, 3, "45<", 40, false},
    {"EqualsOnTriangle", "5B", "B100", H, 2, "=", 71, false},
    {"EqualsWithNoDiagonalLeavesEmpty", "5B", "", H, 2, "=", 0, false},
    {"EqualsWithoutTriangleEmpties", "12C", "A40", A, 1, "=", 0, false},
    {"Arc37_Angle90", "37", "R48", A, 1, "90<", 75, false},
    {"Arc37_Angle400Refused", "37", "A30 R48", A, 1, "400<", 0, true},
    {"S31_ArcInRow3", "S31", "R48", C, 3, "90<", 75, false},
    {"PlainLength", "5B", "", A, 1, "2-063", 123, false},
};

INSTANTIATE_TEST_SUITE_P(cases, vertgrid_entry, ::testing::ValuesIn(vert_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(dimension_entry_paths, TheTwoGridsDifferOnATriangle) {
    // The main grid sets both legs; the vertical grid only the row typed.
    barline main = bar("5", 1, "5B", "B100");
    barline vert = main;
    maingriddimentry(main, H, "30<");
    vertgriddimentry(vert, H, 2, "30<");
    EXPECT_EQ(main.dim[K], 87);
    EXPECT_EQ(vert.dim[K], 0);
    EXPECT_EQ(vert.dim[H], 50);
}

// The arc length of 75 is the same in both grids and only its place differs: typing in A fills B
// in the main grid, but A itself in the vertical one, which leaves B at 0.
TEST(dimension_entry_paths, AnArcAngleGoesToBInTheMainGridAndToTheRowInTheVertical) {
    barline main = bar("5", 1, "37", "R48");
    barline vert = main;
    maingriddimentry(main, A, "90<");
    vertgriddimentry(vert, A, 1, "90<");
    EXPECT_EQ(main.dim[B], 75);
    EXPECT_EQ(vert.dim[A], 75);
    EXPECT_EQ(vert.dim[B], 0);
}

// Surplus blanks are dropped to bring a text down to seven places. The six-place text is not
// padded, and eight digits come back whole, because cutting one would change the value.
TEST(long2lenshorter, RightAlignsWhatFitsInSeven) {
    EXPECT_EQ(Long2lenshorter("   12-06  "), "  12-06");
    EXPECT_EQ(Long2lenshorter(" 5-063"), " 5-063");
    EXPECT_EQ(Long2lenshorter("12345678"), "12345678");
}

} // namespace
