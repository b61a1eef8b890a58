// The leg plans of the built-in bend types: each case is a bend type with its dimensions (and
// settings) and the legs, turns and angles its string carries. θ of 100 over 50 is 030, over
// 71 045, over 87 060, over 34 020, over 64 040, over 77 050, over 42 025; letters A to G
// not named are 100 long.
#include "bender/bendercode.h"

#include "bender/tagfields_fixture.h"
#include "core/settings.h"
#include "core/tagformatflags.h"

#include <gtest/gtest.h>

#include <string>

using namespace tlv;
using tlv::test::plan_of;
using tlv::test::tagfields;

namespace {

// One table row drives one run of the test below: type and dims are turned into tag fields, flags
// into settings, and the string built from them is reduced by plan_of and compared with expected.
// It stays an aggregate of literal pointers, so a row is a plain brace list, nothing is owned, and
// the trailing flags may be left out.
struct rowcase {
    // Becomes the last part of the test's name, so it may hold letters, digits and underscores and
    // must be unique within its table. The type alone would not do, because many types have
    // several rows.
    const char* name;
    // Copied unchanged into tag field 14, case included: "S1" has a plan, while the row with "s1"
    // expects no string.
    const char* type;
    // Letter and number are written together and parted by spaces, as in "H50 K71". A named letter
    // replaces the default 100 of A to G, and 0 blanks it, so "B0" tests a missing B. H, J, K, O
    // and R have no default and stay blank unless named. If a letter is repeated, the last value
    // stands.
    const char* dims;
    // There is one more leg than there are turns, with one angle per turn, because plan_of stops
    // after the letter of the last leg: "ABG|12|090 090" is three legs and two bends. A non-empty
    // string too short to hold a leg would read "||", so a row with "" passes on a truly empty
    // string and not on a stunted one.
    const char* expected; // plan_of of the string; "" for no string
    // Searched by substring, so several words may stand in one text, and a new word must not
    // contain or be contained in another. The default "" matches none of them and leaves the three
    // settings off.
    const char* flags = ""; // "alt" altbendnumbers, "site101" sitecode101, "462" parmline462
};

// GoogleTest prints the parameter of a failing case through this operator, for example "T61 H50";
// without it the struct would be shown as raw bytes. It must stay in the namespace of rowcase to
// be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const rowcase& c) { return os << c.type << " " << c.dims; }

// Passed as the last argument to each INSTANTIATE_TEST_SUITE_P below. It replaces GoogleTest's
// running index, so a case keeps its name, and any filter on it, when rows are added above it.
std::string rowcasename(const ::testing::TestParamInfo<rowcase>& info) { return info.param.name; }

// Holds no state; it ties the tables to the one test body. A table takes part through its own
// INSTANTIATE_TEST_SUITE_P, whose prefix must be unique here, giving names such as
// Arcs/BenderRows.GiveTheirLegsTurnsAndAngles/Type9F.
class BenderRows : public ::testing::TestWithParam<rowcase> {};

// Runs once per row of each table. The settings are assigned before the string is built, and the
// three checks are EXPECTs, so a wrong plan does not hide a wrong value or changed fields in the
// same run.
TEST_P(BenderRows, GiveTheirLegsTurnsAndAngles) {
    const rowcase& c = GetParam();
    // A global that is set here and not put back, so it stays true for whatever runs later in the
    // same process.
    barcodestdformat = true;
    const std::string flags = c.flags;
    // Assigned for both outcomes, not just switched on, since cfg outlives the test: a row without
    // "alt" clears what an earlier row set. Type 36 on H50 shows the effect, with a first angle of
    // 180 normally and 030 with the flag.
    cfg.altbendnumbers = flags.find("alt") != std::string::npos;
    // Type 19 with H50 K71 is the row that depends on this: 030 045 with it off, 030 030 with it
    // on, where K no longer counts.
    cfg.sitecode101 = flags.find("site101") != std::string::npos;
    // Type 25 with H50 gives 150 030 030 150 with this off and four times 090 with it on.
    cfg.parmline462 = flags.find("462") != std::string::npos;
    // The metric argument is left at false, so numbers are quarter inches in feet-inch digits: 71
    // is 1 foot, 5 inches and 3 quarters, and "H71" becomes "H001053". The default 100 in A
    // becomes "A002010".
    const std::vector<std::string> fields = tagfields(c.type, c.dims);
    // Starts at 1 so that the later check for 0 proves the call wrote to it; starting at 0 would
    // pass even if it were left untouched.
    double value = 1;
    // The last two arguments are the same for all rows, so the tables pin the plans for this one
    // combination.
    const std::string code = bendercodestring(fields, value, 0, false);
    // Compares text, since plan_of returns a std::string. From each 11-character block plan_of
    // reads the letter at 0, the angle at 6 to 8 and the turn at 9. The dimension digits and the
    // tail of the string are not compared, so a change there passes this check.
    EXPECT_EQ(plan_of(code), c.expected);
    // Holds for the rows that expect no string as well, so value must be cleared on that path too.
    EXPECT_EQ(value, 0);
    // tagfields depends on its arguments alone, so building the fields a second time gives the
    // same content as before the call and no copy has to be kept.
    EXPECT_EQ(fields, tagfields(c.type, c.dims)) << "the tag fields are not changed";
}

// The first rows of the dispatch and the special items.
const rowcase first_group_rows[] = {
    {"T61", "T61", "H50", "BCDE|111|120 120 120"},
    {"T61_H_above_C", "T61", "H200", "BCDE|111|090 180 090"},
    {"T62_third_angle_minus_10", "T62", "H50 R64", ""},
    {"T62_third_angle_minus_5", "T62", "H50 R57", "ABCD|121|090 060 000"},
    {"T93", "T93", "C50 D50 H100 O100 K100 J50", "ABEGHOKA|1211111|165 030 000 090 090 120 105"},
    {"Type26C_first_row", "26C", "", "ACDEG|1111|180 090 090 180"},
    {"T1B", "T1B", "", "ABCDEFG|111111|090 090 090 090 090 090"},
    {"B17", "B17", "J100", "ABCDCEFGJ|21111112|180 090 090 090 090 090 090 180"},
    {"B14", "B14", "", "ABCDCDCEG|11111111|180 090 090 090 090 090 090 180"},
    {"S5C", "S5C", "K50", "BCDEFG|11121|090 090 090 030 090"},
    {"S5B", "S5B", "K50", "BCDEF|1112|090 030 060 090"},
    {"S9N", "S9N", "K50", "ABCDEF|11112|090 030 060 090 090"},
    {"T1A", "T1A", "", "ABCDEFG|111111|135 090 090 090 090 135"},
    {"P", "P", "H50", "BCD|11|090 030"},
    {"RL", "RL", "H50", "BCD|11|000 030"},
    {"RT", "RT", "H50", "BCD|11|000 030"},
    {"RR", "RR", "H50", "BCD|11|000 030"},
    {"RLX", "RLX", "H50", "BCDE|112|000 030 030"},
    {"RLY_fourth_bend_000", "RLY", "H50", "ABCDE|1121|090 030 030 000"},
};
// The two T62 rows enclose a limit. With C 100, H50 is 30 degrees, R57 is 35 and R64 is 40. The
// third angle, 30 - 35 = -5, is written as 000, but 30 - 40 = -10 gives no string at all. Keep
// both rows when either is changed. T61 with H200 covers a height above its slope leg, where no
// arcsine exists, and expects 090 180 090. B17 names J100 because its last leg is J, which has no
// default.
INSTANTIATE_TEST_SUITE_P(FirstGroupAndSpecialItems, BenderRows, ::testing::ValuesIn(first_group_rows), rowcasename);

// Polygons, zigzags, hooks and the plain types of fixed angles.
const rowcase polygon_hook_rows[] = {
    {"T3C_six_of_072", "T3C", "", "ACCCCCG|111111|072 072 072 072 072 072"},
    {"T3D_seven_of_060", "T3D", "", "ACCCCCCG|1111111|060 060 060 060 060 060 060"},
    {"T3E_eight_of_052", "T3E", "", "ACCCCCCCG|11111111|052 052 052 052 052 052 052 052"},
    {"T3F_nine_of_045", "T3F", "", "ACCCCCCCCG|111111111|045 045 045 045 045 045 045 045 045"},
    {"T3J_ends_135", "T3J", "", "ACCCCCCCCG|111111111|135 045 045 045 045 045 045 045 135"},
    {"T3K_slope_30", "T3K", "H50", "ABCBCBCBCG|111111111|030 060 060 030 030 060 060 030 030"},
    {"T3K_without_H", "T3K", "", "ABCBCBCBCG|111111111|000 090 090 000 000 090 090 000 000"},
    {"T3L_slope_30", "T3L", "K50", "ABCDCBCDCG|111111111|060 060 030 030 060 060 030 030 060"},
    {"T3P_ends_135", "T3P", "K50", "ABCDCBCDCG|111111111|135 060 030 030 060 060 030 030 135"},
    {"T3M_slope_45", "T3M", "H71", "ACCBCCBG|1111111|045 090 045 045 090 045 045"},
    {"T3N_slope_45_turns_2", "T3N", "H71", "ACCDCCG|222222|045 090 045 045 090 045"},
    {"Type1_hooks_180", "1", "", "ABG|11|180 180"},
    {"Type2_right_angles", "2", "", "ABG|11|090 090"},
    {"Type8_second_turn_2", "8", "", "ABG|12|090 090"},
    {"Type17_legs_BCD", "17", "", "BCD|11|090 090"},
    {"Type18_legs_ABC", "18", "", "ABC|12|180 090"},
    {"Type24", "24", "", "ABG|12|180 180"},
    {"T5", "T5", "", "ABG|11|180 090"},
    {"T9", "T9", "", "ABG|11|135 090"},
    {"T9A", "T9A", "", "ABG|11|135 180"},
    {"T17", "T17", "", "ABG|11|135 135"},
    {"Type1A_takes_the_first_row", "1A", "", "ABG|11|090 090"},
    {"T42", "T42", "O100 H100", "OHO|11|180 180"},
    {"T41", "T41", "H50", "ABCDEF|11111|090 090 030 090 090"},
    {"T64", "T64", "H50", "ABCDEFG|111112|090 090 030 090 090 030"},
    {"Type2D_takes_the_first_row", "2D", "", "ABCD|111|090 090 090"},
    {"T32_takes_the_first_row", "T32", "", "ABCG|111|180 090 180"},
    {"GU", "GU", "", "BCEF|111|090 090 090"},
    {"HJ", "HJ", "", "ABCD|111|090 090 090"},
    {"UX_repeats_A", "UX", "", "AAB|11|090 090"},
    {"Type36A", "36A", "H50", "BCD|12|150 150"},
    {"Type36B", "36B", "H50", "BCDEFG|12211|150 150 090 090 090"},
};
// Most rows have fixed angles, so they guard the leg order and the turns. In T3K, H50 over 100
// gives the slope 030 and its complement 060; without H the slope is 0, and the same places read
// 000 and 090 while the string is still made. T3M and T3N share H71 and the angles 045 and 090,
// but differ in legs and turns. T42 has to name O and H, its legs outside A to G.
INSTANTIATE_TEST_SUITE_P(PolygonsAndHooks, BenderRows, ::testing::ValuesIn(polygon_hook_rows), rowcasename);

// The types with computed slope angles.
const rowcase slope_rows[] = {
    {"S32", "S32", "H50", "ABCDEDCBA|21222212|180 030 030 090 090 030 030 180"},
    {"S23", "S23", "H50", "ABCDCBA|122221|030 030 090 090 030 030"},
    {"T50_five_bends", "T50", "H50 R50", "EDCBGA|21111|045 135 060 030 180"},
    {"T52_diagonal_E", "T52", "F30 J40 K50", "DCBEA|1121|090 030 053 180"},
    {"T46_F_equal_R", "T46", "F100 R100 K50", "DBFA|121|120 045 180"},
    {"T46_without_F", "T46", "F0 R100", ""},
    {"T51", "T51", "H50", "ABCDE|1221|090 030 180 030"},
    {"T63", "T63", "H50", "ABCDEG|12212|090 030 180 030 090"},
    {"T47", "T47", "K87 R50", "ABCDEFG|212222|180 030 060 090 090 090"},
    {"T58", "T58", "K87 R50", "ABCDEFG|212122|180 030 060 090 090 090"},
    {"T47_p_not_below_q", "T47", "K50 R50", ""},
    {"T44", "T44", "R34 H77", "ABCCBA|12121|160 030 100 030 160"},
    {"S26", "S26", "K34 J77", "EDCB|212|140 030 070"},
    {"S26_p_not_below_q", "S26", "K77 J34", ""},
    {"S24", "S24", "K34 J77", "DCBCD|1221|030 070 070 030"},
    {"S25", "S25", "K34 J77", "DCBCD|1221|070 110 110 070"},
    {"T45", "T45", "H77 R87", "ABCDEDCA|1111111|090 130 030 020 020 030 130"},
    {"T45_negative_fourth", "T45", "H34 R50", "ABCDEDCA|1111111|090 160 060 000 000 060 160"},
    {"T53_0_minus_5_reads_0", "T53", "H34 R42", "GEDCBCDEG|11211211|090 065 000 025 020 000 065 090"},
    {"T43", "T43", "H77 R34", "ABCDEDCA|1121121|135 050 030 160 160 030 105"},
    {"T92", "T92", "H50", "ABCEFGA|222222|135 090 030 060 090 135"},
    {"T89", "T89", "K50", "ABCEFGA|222222|135 090 090 030 060 135"},
    {"T91", "T91", "H50 J71 O100", "ABCDEFOG|2222222|090 090 030 060 045 045 090"},
};
// The angles agree with sums and differences of whole-degree slopes. T45 with H77 R87 has slopes
// 50 and 60: 130 is 180 - 50, 030 is 90 - 60, and the fourth is 50 - 30 = 020. With H34 R50 the
// fourth would be 20 - 60 = -40 and reads 000. Other types refuse instead: S26 needs the slope of
// K below that of J, so K34 J77 gives 50 - 20 = 030, while K77 J34 gives no string.
INSTANTIATE_TEST_SUITE_P(Slopes, BenderRows, ::testing::ValuesIn(slope_rows), rowcasename);

// Types 3 to 7 with 22, 23, 27 and 33.
const rowcase numbered_3_to_7_rows[] = {
    {"Type3E", "3E", "H50", "ABCDCECFCGA|2122112212|090 030 030 030 030 030 030 030 030 090"},
    {"Type3_without_C_slopes_on_E", "3", "C0 E100 H50", "ABCDEFG|221122|180 000 000 030 030 180"},
    {"Type3_with_C", "3", "C100 E100 H50", "ABCDEFG|221122|180 030 030 030 030 180"},
    {"Type4_without_C", "4", "C0 E100 H71", "ABCDEFG|221122|090 000 000 045 045 090"},
    {"Type4B", "4B", "H50", "ABCDEFG|121121|090 030 030 030 030 090"},
    {"Type22_always_E_K", "22", "C0 E100 H50 K71", "ABCDEFG|221122|180 000 000 045 045 180"},
    {"Type22A", "22A", "H50 K71", "ABCDEFG|121121|180 030 030 045 045 180"},
    {"Type23", "23", "H50 K71", "ABCDEFG|221122|090 030 030 045 045 090"},
    {"Type4C", "4C", "R50 H71 K34 J87", "ABCDEFG|121121|060 045 045 020 020 030"},
    {"Type4A_ends_of_acos_1", "4A", "O40 R20 A10 G10 H50", "ABCDEFG|221122|000 030 030 030 030 000"},
    {"Type4A_half_run_over_each_end", "4A", "O40 R20 A40 G10 H50", "ABCDEFG|221122|076 030 030 030 030 000"},
    {"Type4A_whole_run_over_A_alone", "4A", "O60 R20 A80 G0 H50", "ABCDEF|22112|060 030 030 030 030"},
    {"Type4A_O_equal_R", "4A", "O20 R20 H50", ""},
    {"Type4A_R_0", "4A", "O20 H50", ""},
    {"Type33A", "33A", "H50 J71", "BCDEF|2121|030 030 045 045"},
    {"Type33B", "33B", "H50 J71", "BCDEF|2122|030 030 045 045"},
    {"Type5B", "5B", "H50", "ABCG|111|180 030 180"},
    {"Type5", "5", "H50", "ABCDG|2211|180 030 030 180"},
    {"Type33", "33", "H50", "ABCDG|2211|090 030 030 090"},
    {"Type5A", "5A", "H50", "ABCDG|2212|180 030 030 180"},
    {"Type27", "27", "H50", "ABCDG|2212|090 030 030 090"},
    {"Type6F", "6F", "H50", "ABCDG|2121|090 030 030 090"},
    {"Type6D_five_bends", "6D", "H50", "ABCDEF|22112|090 030 030 090 090"},
    {"Type6E_turn_2_at_bend_4", "6E", "H50", "ABCDEF|22121|090 030 030 090 090"},
    {"Type7", "7", "H50", "ACDEG|2112|180 030 030 180"},
    {"Type7A", "7A", "H50", "ACDEG|2121|180 030 030 180"},
    {"Type7B", "7B", "H50", "ACDEG|1111|180 030 030 180"},
    {"Type7C", "7C", "H50 E100", "ACDEG|1111|135 030 030 135"},
    {"Type7D", "7D", "H50 E200", "ACDEG|1111|150 030 014 150"},
};
// The type 4A rows agree with a run of O less R. With O40 R20 the run is 20, and half of it, 10,
// lies over each end: 10 over A40 is acos 0.25 = 076, and 10 over G10 is acos 1 = 000. With G
// blank the whole run lies over A: 40 over 80 is 060, and leg G drops out. O equal to R, or a
// blank R, gives no string. In type 7D, E200 shows the second slope using its own leg: 50 over 200
// is 014.
INSTANTIATE_TEST_SUITE_P(Numbered3To7, BenderRows, ::testing::ValuesIn(numbered_3_to_7_rows), rowcasename);

// Types 12 to 71 and ten S and T types.
const rowcase numbered_12_to_71_rows[] = {
    {"T88", "T88", "H50", "ABCDEFGA|1111111|135 090 030 060 060 030 135"},
    {"T87", "T87", "H50", "ABCDEFGA|1111111|090 090 030 060 060 030 090"},
    {"T27", "T27", "", "ABCD|111|135 090 135"},
    {"Type47", "47", "", "ABCDE|2221|180 090 090 090"},
    {"Type48_triangle", "48", "D50 H50 K30 E26", "BCDEF|1111|090 053 067 060"},
    {"Type48_D_below_K", "48", "D30 K50 H50 E26", "BCDEF|1111|090 090 000 000"},
    {"Type71", "71", "D10 K40 E50", "BCDEF|2222|090 090 053 037"},
    {"Type71_without_E", "71", "D10 K40 E0", "BCDEF|2222|090 090 000 000"},
    {"Type71_E_below_K_less_D", "71", "D10 K40 E20", ""},
    {"T48", "T48", "E100 H50", "ABDE|111|180 180 030"},
    {"Type12_repeats_bend_3", "12", "H50", "ABCDE|2221|180 090 030 030"},
    {"Type16_ends_000", "16", "H50", "ABCDE|2221|090 090 030 000"},
    {"Type12A_ends_000", "12A", "H50", "ABCDE|2221|090 090 150 000"},
    {"Type14X", "14X", "H50 K71", "ABCDEFG|211112|090 060 030 045 045 090"},
    {"Type14", "14", "H50 K71", "ABCDE|1111|060 030 045 045"},
    {"Type19_D_K", "19", "H50 K71", "BCD|12|030 045"},
    {"Type19_D_H_at_site_101", "19", "H50 K71", "BCD|12|030 030", "site101"},
    {"Type34", "34", "H50 J71", "BCD|11|030 135"},
    {"Type36", "36", "H50", "ABC|11|180 150"},
    {"Type36_alternative_numbering", "36", "H50", "ABC|11|030 150", "alt"},
    {"Type35", "35", "D50 H25 E40 R10 J100", "ABCDEJ|22211|090 090 030 016 014"},
    {"Type35B", "35B", "D50 H25 E40 R10 J100", "ABCDEJ|22212|090 090 030 016 076"},
    {"Type35A_x_below_a3", "35A", "D50 H25 E40 R10 J100", ""},
    {"Type35A", "35A", "D50 H25 E40 R30 J100", "ABCDEJ|22221|090 090 030 019 049"},
    {"Type35_x_above_a3", "35", "D50 H25 E40 R30 J100", ""},
    {"Type35B_x_above_a3", "35B", "D50 H25 E40 R30 J100", ""},
    {"Type35A_without_E", "35A", "D50 H25 E0 J100", "ABCDEJ|22211|090 090 030 000 000"},
    {"Type35_alternative_numbering", "35", "D60 J30 E40 R30", "ABCDE|2221|090 090 030 000", "alt"},
    {"S3B", "S3B", "K50", "ABCDG|1111|150 090 090 150"},
    {"S2B", "S2B", "K50", "ABCDG|2112|030 090 090 090"},
    {"S2C", "S2C", "K50 R50", "ABCDG|2112|030 090 090 150"},
    {"S4E", "S4E", "", "ABCDEFG|121121|180 090 090 090 090 180"},
    {"T5B", "T5B", "", "ABCDG|1211|180 090 090 180"},
    {"S4D", "S4D", "K100", "BCDEFGK|221122|090 090 090 090 090 090"},
};
// Type 35 compares x, the arcsine of R over E, with the third angle, here 25 over 50 = 030. R10
// over E40 is 014, so 35 gives 30 - 14 = 016 and then 014, 35B ends on 90 - 14 = 076, and 35A has
// no string. R30 makes x 049 and reverses this: 35A gives 49 - 30 = 019 and 049, the other two
// nothing. In type 71, K less D is 30: over E50 that is 037 with 053 beside it, E20 is too short,
// and a blank E yields zeros instead of no string.
INSTANTIATE_TEST_SUITE_P(Numbered12To71, BenderRows, ::testing::ValuesIn(numbered_12_to_71_rows), rowcasename);

// The stirrups S5A to S9U.
const rowcase stirrup_rows[] = {
    {"S5A", "S5A", "", "ABCDEF|11112|090 090 090 090 090"},
    {"S1", "S1", "", "ABCDG|2112|135 090 090 135"},
    {"S2", "S2", "", "ABCDG|1112|135 090 090 135"},
    {"S2A_last_090", "S2A", "", "ABCDG|1112|135 090 090 090"},
    {"S3", "S3", "", "ABCDG|1111|135 090 090 135"},
    {"S4", "S4", "", "ABCDG|2112|090 090 090 090"},
    {"S5", "S5", "", "ABCDG|1112|090 090 090 090"},
    {"S6", "S6", "", "ABCDG|1111|090 090 090 090"},
    {"S7", "S7", "", "ABCDG|2112|180 090 090 180"},
    {"S7A", "S7A", "", "ABCDG|2112|180 090 090 090"},
    {"S7B", "S7B", "", "ABCDG|2111|180 090 090 090"},
    {"S8", "S8", "", "ABCDG|1112|180 090 090 180"},
    {"S9", "S9", "", "ABCDG|1111|180 090 090 180"},
    {"S9J", "S9J", "H50", "ACDG|212|030 120 090"},
    {"S9S", "S9S", "K50", "ABCDEG|11111|120 030 090 090 135"},
    {"S9P", "S9P", "H50 E100 J71", "ABCDEG|11112|030 060 090 045 045"},
    {"S9A_without_H", "S9A", "", "ABCDG|1111|180 090 090 180"},
    {"S9D", "S9D", "H50", "ABCDG|1111|090 060 120 090"},
    {"S9F", "S9F", "H50", "ABCDG|2112|090 060 120 090"},
    {"S9K", "S9K", "H50", "ABCDG|2111|090 090 150 030"},
    {"S9M", "S9M", "H50", "ABCDG|2111|090 090 030 150"},
    {"S9Q", "S9Q", "H50", "ABCDG|1112|090 090 030 030"},
    {"S9L_without_H", "S9L", "", "ABCDG|1112|135 090 180 270"},
    {"S27", "S27", "H50 J71", "ABCDEFG|111111|030 060 090 090 045 045"},
    {"S2D", "S2D", "K50", "ABCDE|2112|090 090 090 150"},
    {"S9T", "S9T", "H50 J71", "ABCD|222|030 150 045"},
    {"S9U_mirrors_S9T", "S9U", "H50 J71", "ABCD|111|150 030 045"},
    {"Lower_case_takes_no_row", "s1", "", ""},
};
// Several types differ in their turns alone: S4, S5 and S6 share the legs ABCDG and four angles of
// 090, and just 2112, 1112 and 1111 tell them apart. S1 to S3 and S7 to S9 repeat the pattern with
// ends of 135 and 180. S9U has the legs of S9T with the opposite turns, and its first two angles,
// 150 and 030, are those of S9T swapped. S9L without H counts the slope as 0 and reaches 270.
INSTANTIATE_TEST_SUITE_P(Stirrups, BenderRows, ::testing::ValuesIn(stirrup_rows), rowcasename);

// The arc types: w is the arc of B (C for 9F) on R; B 79 on R 100 is 45, B 80 46.
const rowcase arc_rows[] = {
    {"Type37A_B_equal_R", "37A", "B100 R100", "ABRG|111|090 057 090"},
    {"Type37A_without_R", "37A", "R0", "ABRG|111|090 000 090"},
    {"Type37B", "37B", "B100 R100", "ABRG|111|135 057 135"},
    {"Type37C", "37C", "B100 R100", "ABRG|111|090 057 135"},
    {"Type9FX_no_string", "9FX", "J100", ""},
    {"Type9F", "9F", "C100 R100", "ABCDBCE|111111|090 057 090 090 057 090"},
    {"Type9M_half_to_even", "9M", "B79 R100", "DABRGE|11111|090 068 045 068 090"},
    {"Type9B", "9B", "B80 R100", "ABRG|111|067 046 067"},
    {"Type9C", "9C", "B100 R100", "ABRG|212|180 057 180"},
    {"Type9D", "9D", "B100 R100", "ABRG|111|180 057 180"},
    {"Type9E", "9E", "B79 R100", "ABRG|212|022 045 023"},
    {"Type9G", "9G", "B100 R100", "ABRG|111|090 057 090"},
    {"Type9_H_equal_R", "9", "R100 H100", "BR|1|180"},
    {"Type9_H_below_R", "9", "R100 H50", "BR|1|120"},
    {"Type9_H_twice_R", "9", "R100 H200", "BR|1|360"},
    {"Type9A", "9A", "R100 H50", "BR|1|120"},
};
// B100 on R100 is one radian, 57.3 degrees, hence 057. The odd arc of 45 tests the rounding of
// halves to the even number: type 9E splits it into 22.5, written 022, and the remainder 023,
// where rounding up would swap the two; 9M gets 90 - 22.5 = 67.5, written 068. Type 9 agrees with
// twice the arccosine of (R - H) / R: H50 gives 2 x 60 = 120, H100 gives 180, and H200 the full
// 360.
INSTANTIATE_TEST_SUITE_P(Arcs, BenderRows, ::testing::ValuesIn(arc_rows), rowcasename);

// T, H and numbered types T19 to T7D.
const rowcase t19_to_t7d_rows[] = {
    {"T19", "T19", "", "ABCDEFG|111111|180 090 090 090 090 135"},
    {"T29", "T29", "H50", "ACD|12|180 150"},
    {"Type72C", "72C", "", "ABCDEF|11212|090 090 090 090 090"},
    {"Type72B", "72B", "", "ABCDE|1121|090 090 090 090"},
    {"T5A", "T5A", "", "ABCE|112|180 090 090"},
    {"Type45A", "45A", "", "ABCDEFG|211112|090 090 090 090 090 090"},
    {"H12", "H12", "H50", "ABCDE|1111|180 030 090 090"},
    {"H12_without_H", "H12", "", "ABCDE|1111|180 000 090 090"},
    {"H13", "H13", "H50", "ABCDE|1122|180 030 090 090"},
    {"H14", "H14", "H50", "ABCDE|1122|090 030 090 090"},
    {"H15", "H15", "K50", "ABCDEG|22111|060 030 090 090 180"},
    {"H16", "H16", "K50", "ABCDEG|11111|180 030 090 090 090"},
    {"T34", "T34", "J100", "ABCDEFJG|2222212|090 090 090 090 090 090 090"},
    {"T55", "T55", "J100", "ABCDEFJG|1111121|135 090 090 090 090 090 135"},
    {"T35", "T35", "H50", "ABCDEG|11111|135 090 030 150 135"},
    {"T36", "T36", "", "ACDEG|1211|090 180 090 090"},
    {"T59", "T59", "", "ACDEG|1211|135 180 090 135"},
    {"T60", "T60", "", "ACDG|111|090 180 090"},
    {"Type74E", "74E", "H50 J34", "ABCG|222|150 050 160"},
    {"Type74C", "74C", "K50 R50", "ABCG|121|150 120 060"},
    {"Type74D", "74D", "K50 R50", "ABCG|121|060 120 060"},
    {"T7F", "T7F", "H50 J71", "ABCDEG|11111|150 030 135 045 135"},
    {"T7E", "T7E", "H50 R50", "ABCDEG|22222|135 090 030 090 195"},
    {"T7D", "T7D", "H64 J50", "ABCDEFG|222222|090 040 030 110 090 090"},
    {"T7D_slopes_equal", "T7D", "H64 J64", ""},
    {"T7D_without_D", "T7D", "D0", "ABCDEFG|222122|090 000 000 000 090 090"},
};
// Three slopes are combined in T7D: H64 is 040, J50 is 030, and the angle between is 180 - 40 - 30
// = 110. Equal slopes give no string, but a blank D gives one with three angles of 000, and the
// fourth turn changes from 2 to 1. Type 74E shows the same kind of sum: 180 - 30 = 150, 30 + 20 =
// 050 and 180 - 20 = 160.
INSTANTIATE_TEST_SUITE_P(T19ToT7D, BenderRows, ::testing::ValuesIn(t19_to_t7d_rows), rowcasename);

// The S and T types S34 to S9H.
const rowcase st_family_rows[] = {
    {"S34_negative_bend_2", "S34", "H50 J71 K50 R50", "ABCDEFG|111111|060 000 045 030 000 060"},
    {"S28", "S28", "H50 R64", "ABCDEG|11111|135 030 100 050 135"},
    {"S29_without_H", "S29", "R64", "ABCDEG|11111|180 000 130 050 180"},
    {"T7G", "T7G", "K50", "ABCDEG|22222|135 090 060 120 135"},
    {"T1", "T1", "", "ABCDEG|11111|135 090 090 090 135"},
    {"T2", "T2", "", "ABCDEG|11111|090 090 090 090 090"},
    {"T4_H_equal_K", "T4", "H100 K100", "ABCDEG|22222|090 090 090 090 090"},
    {"T4_slope", "T4", "H50 K100", "ABCDEG|22222|127 053 127 053 127"},
    {"T4_without_H", "T4", "K100", "ABCDEG|22222|090 090 090 090 090"},
    {"T4A_slope", "T4A", "H50 K100", "ABCDEG|22222|135 053 127 053 135"},
    {"T4A_without_K", "T4A", "H50", "ABCDEG|22222|090 090 090 090 090"},
    {"T6", "T6", "", "ABCDEG|11111|090 090 090 090 135"},
    {"T7", "T7", "H50", "ABCDEG|11111|090 090 150 030 090"},
    {"T7B", "T7B", "H50", "ABCDEG|11111|135 090 150 030 135"},
    {"T8", "T8", "H50", "ABCDEG|11111|090 090 150 030 135"},
    {"T10", "T10", "", "ABCDEG|11111|090 090 090 090 090"},
    {"T11", "T11", "H50", "ABCDEFG|111111|090 090 090 060 030 090"},
    {"T11_alternative_numbering", "T11", "H50", "ABCDEFG|111111|090 060 030 090 090 090", "alt"},
    {"Type21_four_legs", "21", "H50", "ABCD|111|180 090 150"},
    {"T30", "T30", "", "ABCDEFG|111111|090 090 090 090 090 090"},
    {"ST", "ST", "K50", "ABCDEG|11111|090 090 030 060 090"},
    {"S30_above_180", "S30", "J50 H71", "BDE|21|210 045"},
    {"T7A", "T7A", "J50 H71", "ABCDEG|11111|060 120 135 045 060"},
    {"T14", "T14", "J50 H71", "ABCDEG|11111|060 120 135 045 060"},
    {"T7C_ends_135", "T7C", "J50 H71", "ABCDEG|11111|135 120 135 045 135"},
    {"T18", "T18", "H50 J71", "ABCDEFG|111111|090 030 045 105 090 090"},
    {"T13", "T13", "H100 K100", "ABCDG|1111|135 135 135 135"},
    {"T13_without_H", "T13", "K100", ""},
    {"T12", "T12", "H100 K100", "ABCDG|1111|090 135 135 090"},
    {"T12_without_K", "T12", "H100", ""},
    {"T28", "T28", "", "ABCDCBCECG|111111111|135 090 090 090 090 090 090 090 135"},
    {"S9C", "S9C", "H50 K71", "ABCDEFG|111111|030 090 090 090 090 045"},
    {"S9H", "S9H", "H50 J71", "ABCDEFG|222112|090 090 030 030 045 045"},
};
// An angle may exceed 180: S30 with J50 gives 180 + 30 = 210, still three digits. S28 has 180 - 30
// - 50 = 100 as its third angle, and S29, with H blank, has 180 - 0 - 50 = 130. A missing
// dimension is not treated alike everywhere: T4 without H falls back to right angles, while T13
// without H and T12 without K give no string. T11 keeps its legs and turns under alternative
// numbering and moves its 060 and 030 two bends forward.
INSTANTIATE_TEST_SUITE_P(STFamily, BenderRows, ::testing::ValuesIn(st_family_rows), rowcasename);

// Numbered and B types 13B to 48A.
const rowcase numbered_13b_to_48a_rows[] = {
    {"Type13B_K_not_below_B", "13B", "K100", "ABDE|211|180 270 090"},
    {"Type13C_the_arc_wins", "13C", "K50 R100 H50", "ABDE|211|057 147 060"},
    {"Type13B_neither", "13B", "B0", "ABDE|211|000 090 090"},
    {"Type11", "11", "", "ABD|11|180 090"},
    {"Type32", "32", "", "ABD|11|180 090"},
    {"Type13", "13", "R100", "BDG|11|057 180"},
    {"Type13A", "13A", "R100", "BDG|11|057 090"},
    {"Type13_without_R", "13", "", "BDG|11|000 180"},
    {"Type44", "44", "H50", "BCD|12|030 090"},
    {"Type42", "42", "", "BCDEF|1111|090 090 090 090"},
    {"Type45", "45", "", "BCDEF|2221|090 090 090 090", "alt"},
    {"Type46", "46", "H50", "BCDEF|2221|090 090 030 060"},
    {"Type46_alternative_numbering", "46", "H50", "ABCDG|2221|090 090 030 060", "alt"},
    {"Type72", "72", "", "BCDE|121|090 090 090"},
    {"Type72A", "72A", "H50", "BCDEF|1212|090 090 090 060"},
    {"Type75", "75", "", "BCDEFG|12221|090 090 090 090 090"},
    {"Type41", "41", "", "ABCDEG|11111|135 090 090 090 135"},
    {"Type74", "74", "H100 K100", "BCDE|121|063 126 063"},
    {"Type74A", "74A", "H100 K100", "BCDE|121|090 126 063"},
    {"Type74B_without_C", "74B", "C0 H100 K100", "BCDE|121|180 045 180"},
    {"Type40", "40", "", "AB|1|090"},
    {"Type39", "39", "H50", "ABCDEFG|112211|030 060 090 090 060 030"},
    {"Type39_without_B", "39", "B0 H50", "ABCDEFG|112211|000 090 090 090 090 000"},
    {"Type84_half_up", "84", "A777 R1000 J100", "ABCC|122|045 045 057"},
    {"Type84_below_the_half", "84", "A776 R1000 J100", "ABCC|122|044 044 057"},
    {"Type84_without_J", "84", "R1000", ""},
    {"Type83", "83", "H50 K50", "ABCD|111|060 060 030"},
    {"Type82", "82", "H50 K71", "BCDEF|1222|030 090 090 045"},
    {"Type82A", "82A", "H50 K71", "BCDEF|2222|030 090 090 045"},
    {"B12", "B12", "H100 K100", "ABCDEFEDGDHK|11111111111|135 090 090 090 090 090 090 090 090 090 090"},
    {"B11", "B11", "H100", "ABCDCEFGFH|111111111|135 090 090 090 090 090 090 090 135"},
    {"B16", "B16", "H100", "ABCDEDFBGH|111111111|135 090 090 090 090 090 090 090 135"},
    {"B19", "B19", "H100", "ABCDEDFBHG|111111111|135 090 090 090 090 090 090 090 135"},
    {"B4", "B4", "", "ABCDCECFCG|111111111|135 090 090 090 090 090 090 090 135"},
    {"Type48C", "48C", "K50 R50", "BCDE|111|060 090 030"},
    {"Type48B", "48B", "K50 R50", "ABCD|121|150 120 150"},
    {"Type46B", "46B", "K50 O50 R50", "ABCDE|2221|030 090 060 060"},
    {"Type46C", "46C", "K50 O50 R50", "ABCDE|2221|150 090 060 060"},
    {"Type48A", "48A", "K50 R50", "ABCD|222|030 120 030"},
};
// The type 84 pair sits on either side of a half degree: 777 over 1000 is 44.52 degrees and gives
// 045, 776 is 44.46 and gives 044. Type 13C is given both K50 and R100, and the arc of 057 is
// used: the second angle is 90 + 57 = 147 and the third 90 - 30 = 060. In type 74, 126 is exactly
// twice the whole-degree 063, so a change from whole to fractional degrees can shift it by one.
INSTANTIATE_TEST_SUITE_P(Numbered13BTo48A, BenderRows, ::testing::ValuesIn(numbered_13b_to_48a_rows), rowcasename);

// Numbered and B types 12B to B3.
const rowcase numbered_12b_to_b3_rows[] = {
    {"Type12B", "12B", "", "ABCD|112|135 090 090"},
    {"Type12C", "12C", "K50 H71", "ABC|21|150 045"},
    {"Type20A", "20A", "", "ABCD|112|090 090 090"},
    {"Type2E", "2E", "", "ABCD|112|090 090 090"},
    {"B5", "B5", "", "ABCBDBDEDG|111111111|135 090 090 090 090 090 090 090 135"},
    {"B5A", "B5A", "K100", "AKBCBDBDEDFG|11111111111|090 090 090 090 090 090 090 090 090 090 090"},
    {"B15_turns_2", "B15", "J100 O100 H100 K100", "ABCDEFGJOHK|2222222222|090 090 090 090 090 090 090 090 090 090"},
    {"B18", "B18", "J100 O100 H100 K100 R100", "ABCDEFGJOHKR|11111111111|090 090 090 090 090 090 090 090 090 090 090"},
    {"B6", "B6", "J100", "ABCDEFGJ|1111111|090 090 090 090 090 090 090"},
    {"B7", "B7", "", "ABCDCECFCGCA|11111111111|135 090 090 090 090 090 090 090 090 090 135"},
    {"B10", "B10", "H100 R100 J100 K100", "ABCBDBEBFBGBHBRBJKJA|1111111111111111111|135 090 090 090 090 090 090 090 090 090 090 090 090 090 090 090 090 090 135"},
    {"Type24A", "24A", "", "ABCG|212|180 180 180"},
    {"Type25", "25", "H50", "BCDEF|1111|150 030 030 150"},
    {"Type25_line_462", "25", "H50", "BCDEF|1111|090 090 090 090", "462"},
    {"Type25B_two_digit_sum", "25B", "C100 J50 D2000 R1999 E1000 H996", "BCDEF|1111|150 028 097 095", "462"},
    {"Type26", "26", "", "BCDEF|1111|090 090 090 090"},
    {"Type80", "80", "C90 R100", "ABC|11|090 051"},
    {"Type80_without_A", "80", "A0 C90 R100", "GBC|11|090 051"},
    {"Type80_without_R", "80", "", "ABC|11|090 000"},
    {"Type80A_C_equal_R", "80A", "C100 R100", "ABCD|111|090 057 033"},
    {"Type80A_without_R", "80A", "", "ABCD|111|090 000 090"},
    {"Type10B_171_raised", "10B", "B100 R100 C100 J100 D100 K100", "ABCDE|1111|000 060 060 060"},
    {"Type10B_178", "10B", "B1047 R1000 C1012 J1000 D1047 K1000", "ABCDE|1111|000 061 058 061"},
    {"Type10B_175", "10B", "B1030 R1000 C1012 J1000 D1012 K1000", "ABCDE|1111|000 061 059 060"},
    {"Type10B_179_untouched", "10B", "B1047 R1000 C1047 J1000 D1030 K1000", "ABCDE|1111|000 060 060 059"},
    {"Type10B_without_J", "10B", "B100 R100 C100 D100 K100", ""},
    {"Type10A", "10A", "", "ACCG|111|090 180 090"},
    {"Type10C", "10C", "H50", "ABCA|111|030 180 030"},
    {"B2A", "B2A", "K100 O100 H100 J100", "AKBCDEDFDGHCJO|1111111111111|090 090 090 090 090 090 090 090 090 090 090 090 090"},
    {"B3", "B3", "H100 K100 J100", "ABCBCDCECFCGHKJ|11111111111111|135 090 090 090 090 090 090 090 090 090 090 090 090 135"},
};
// Type 10B turns B on R, C on J and D on K into arcs and, in these rows, brings a sum just short
// of 180 up to it. Arcs of 57, 57 and 57 make 171 and become 060 each. 60, 58 and 60 make 178, and
// the outer two gain one. 59, 58 and 58 make 175 and gain 2, 1 and 2. 60, 60 and 59 make 179 and
// stay as they are. The other tag radii matter as well: without J there is no string. Type 80 with
// A blank starts on leg G.
INSTANTIATE_TEST_SUITE_P(Numbered12BToB3, BenderRows, ::testing::ValuesIn(numbered_12b_to_b3_rows), rowcasename);

// The S and T types S9E to DTS.
const rowcase s9e_to_dts_rows[] = {
    {"S9E", "S9E", "H50 J100 R100", "ABCDEFGJR|22211222|090 090 030 030 030 030 090 090"},
    {"S9R", "S9R", "", "ABCDEG|21122|090 090 090 090 180"},
    {"S9B", "S9B", "H50", "ABCDEG|11111|135 060 030 090 135"},
    {"S9G", "S9G", "H50", "ABCDEG|11111|180 060 030 090 180"},
    {"T33", "T33", "", "ABCDEFEG|1111111|135 090 090 090 090 090 135"},
    {"T22", "T22", "H50 K71", "ABCDG|1221|075 045 045 075"},
    {"T37", "T37", "H50", "ABCDEG|21112|180 030 120 030 180"},
    {"T57", "T57", "H50", "ABCDEG|11111|135 030 120 030 135"},
    {"T56_four_legs", "T56", "H50", "ABCDG|1111|135 030 150 135"},
    {"T66", "T66", "H50", "ABCDG|1111|090 030 150 090"},
    {"T67", "T67", "H50", "ABCDEG|11111|090 030 120 030 090"},
    {"T9B", "T9B", "H50", "ABCG|222|135 030 180"},
    {"T23", "T23", "K50 H50", "ABCDG|2221|180 090 060 090"},
    {"T24_copies_bend_3", "T24", "K50 H50", "ABCDG|2221|180 090 060 060"},
    {"T25", "T25", "K50 H50", "ABCDG|2221|090 090 060 090"},
    {"T23bad", "T23bad", "K50 H50", "ABCDG|1112|090 120 090 180"},
    {"T24bad", "T24bad", "K50 H50", "ABCDG|1112|060 120 090 180"},
    {"T31", "T31", "", "ABCDEFEG|1111111|090 090 090 090 090 090 090"},
    {"T20", "T20", "J100", "ABCBDBCEFJFEFG|1111111111111|090 090 090 090 090 090 090 090 090 090 090 090 090"},
    {"T21_C_equal_E", "T21", "", "ABCBCDEEEEG|1111111111|090 090 090 090 090 030 120 060 120 060"},
    {"T21_without_E", "T21", "E0", "ABCBCDEEEEG|1111111111|090 090 090 090 090 090 000 180 000 180"},
    {"T21_C_twice_E", "T21", "C200", "ABCBCDEEEEG|1111111111|090 090 090 090 090 090 000 180 000 180"},
    {"T54", "T54", "", "ABCBCDEEEEG|1111111111|135 090 090 090 090 030 120 060 120 060"},
    {"T90", "T90", "H50 J71", "ABCDEFGA|1111111|135 060 030 090 045 045 135"},
    {"S12", "S12", "", "ABBG|212|090 180 090"},
    {"S16", "S16", "", "ABBG|112|090 180 090"},
    {"S33", "S33", "H50", "EDB|11|060 120"},
    {"S20_K_equal_C", "S20", "K100 H50", "ABDG|212|090 180 090"},
    {"S20_slope", "S20", "K200 H50", "ABDG|212|045 090 045"},
    {"S20_K_below_C", "S20", "K50 H50", ""},
    {"S21_K_equal_C", "S21", "K100 H50", "ABDG|111|135 180 135"},
    {"S31_C_equal_R", "S31", "R100", "ABDG|212|029 057 061"},
    {"S31_without_R", "S31", "", ""},
    {"S19_O_equal_A", "S19", "O100", "CC|1|180"},
    {"S19_O_below_A", "S19", "O50", ""},
    {"DTS", "DTS", "O100", "CC|1|180"},
};
// T21 agrees with the arccosine of half C over E: 50 over 100 is 060, giving 90 - 60 = 030 and 180
// - 60 = 120. C200 makes the ratio 1 and the angle 000, the same plan as with a blank E. S20 needs
// K no smaller than C: K200 leaves 50 on each side over H50, so 045 and twice that, 090; K100
// gives 090 and 180; K50 gives nothing. S31 halves its arc of 57.3 to 029 and ends on 90 - 29 =
// 061.
INSTANTIATE_TEST_SUITE_P(S9EToDTS, BenderRows, ::testing::ValuesIn(s9e_to_dts_rows), rowcasename);

} // namespace
