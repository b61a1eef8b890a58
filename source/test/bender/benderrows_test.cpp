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

struct rowcase {
    const char* name;
    const char* type;
    const char* dims;
    const char* expected; // plan_of of the string; "" for no string
    const char* flags = ""; // "alt" altbendnumbers, "site101" sitecode101, "462" parmline462
};

std::ostream& operator<<(std::ostream& os, const rowcase& c) { return os << c.type << " " << c.dims; }

std::string casename(const ::testing::TestParamInfo<rowcase>& info) { return info.param.name; }

class BenderRows : public ::testing::TestWithParam<rowcase> {};

TEST_P(BenderRows, GiveTheirLegsTurnsAndAngles) {
    const rowcase& c = GetParam();
    barcodestdformat = true;
    const std::string flags = c.flags;
    cfg.altbendnumbers = flags.find("alt") != std::string::npos;
    cfg.sitecode101 = flags.find("site101") != std::string::npos;
    cfg.parmline462 = flags.find("462") != std::string::npos;
    const std::vector<std::string> fields = tagfields(c.type, c.dims);
    double value = 1;
    const std::string code = bendercodestring(fields, value, 0, false);
    EXPECT_EQ(plan_of(code), c.expected);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(fields, tagfields(c.type, c.dims)) << "the tag fields are not changed";
}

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
INSTANTIATE_TEST_SUITE_P(PolygonsAndHooks, BenderRows, ::testing::ValuesIn(polygon_hook_rows), casename);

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
INSTANTIATE_TEST_SUITE_P(Numbered3To7, BenderRows, ::testing::ValuesIn(numbered_3_to_7_rows), casename);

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
INSTANTIATE_TEST_SUITE_P(Numbered12To71, BenderRows, ::testing::ValuesIn(numbered_12_to_71_rows), casename);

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
INSTANTIATE_TEST_SUITE_P(Stirrups, BenderRows, ::testing::ValuesIn(stirrup_rows), casename);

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
INSTANTIATE_TEST_SUITE_P(STFamily, BenderRows, ::testing::ValuesIn(st_family_rows), casename);

} // namespace
