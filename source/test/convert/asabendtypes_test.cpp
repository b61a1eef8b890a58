// The ASA bend-type translation: the program's types and dimensions to the ASA ones, the type
// text of a bend record, and the import table's types.
#include "convert/asabendtypes.h"

#include "bending/dims_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tlv {
namespace {

using namespace asa;

// Builds the bar to translate. The size and quantity are fixed, and dims is a text such as "A10
// G20", each letter followed by its value.
barline line(std::string typ, std::string dims) {
    barline b{};
    b.szgr = "5";
    b.qty = 1;
    b.typ = typ;
    b.dim = test::dims_of(dims);
    return b;
}

struct export_case {
    const char* name;
    const char* typ;
    const char* dims; // the program's dimensions (dims_of)
    bool suffixs, translatet3a;
    // Numbers stand at the right, as in "  2", and a letter with one digit has a blank between
    // them, as in "T 3".
    const char* asatype; // the 3-character text
    // Letters not listed are not compared. A listed 0 states that the value has left that letter
    // or was never put there.
    std::vector<std::pair<int, std::int64_t>> expected; // ASA letter, value
};

// googletest prints a parameter through this operator, so a failure shows the row's name.
std::ostream& operator<<(std::ostream& o, const export_case& c) { return o << c.name; }

class asa_export_types : public ::testing::TestWithParam<export_case> {};

TEST_P(asa_export_types, TypeAndDimensions) {
    const export_case& c = GetParam();
    barline b = line(c.typ, c.dims);
    // The last argument is true for imperial and false for metric, which matters for spirals.
    const asa_bend out = programbendtoasa(b, c.suffixs, c.translatet3a, true);
    EXPECT_EQ(asabendtypetext(out.type), c.asatype);
    for (const auto& [letter, value] : c.expected) EXPECT_EQ(out.dims[static_cast<std::size_t>(letter)], value) << "letter " << letter;
}

// Some rows compute a value. In T3, O 100 becomes the circumference C 314. In type14, K is the
// other leg of a right triangle, the root of 20 x 20 - 12 x 12 = 256, so 16; with B shorter than H
// there is no such root and the given K 5 stays. Others choose: type 20 goes out as 17 when D is
// 0, and R fills F only if F is empty, except in type 9, where R wins. T11 is turned end for end:
// A and G, B and F, C and E change places.
INSTANTIATE_TEST_SUITE_P(
    table, asa_export_types,
    ::testing::Values(
        export_case{"T17", "T17", "A10", false, false, "T12", {{A, 10}}},
        export_case{"T12", "T12", "", false, false, "T13", {}},
        export_case{"type2_A0", "2", "G30", false, false, "  2", {{A, 30}, {G, 0}}},
        export_case{"type2_A5", "2", "A5 G30", false, false, "  2", {{A, 5}, {G, 30}}},
        export_case{"type20_D0", "20", "B1 C1", false, false, " 17", {}},
        export_case{"type20_all", "20", "B1 C1 D1", false, false, " 20", {}},
        export_case{"type19_D0", "19", "F8 J9 H4", false, false, " 19", {{K, 8}, {F, 0}, {J, 0}}},
        export_case{"type19_D", "19", "D2 F8 J9 K7", false, false, " 29", {{K, 7}, {F, 0}, {J, 0}}},
        export_case{"type14", "14", "B20 H12", false, false, " 14", {{K, 16}}},
        export_case{"type14_negative", "14", "B12 H20 K5", false, false, " 14", {{K, 5}}},
        export_case{"T3", "T3", "O100 K6", false, false, "T 3", {{C, 314}, {G, 6}, {K, 0}}},
        export_case{"T3A_flag", "T3A", "O100 G7 K6", false, true, "T 3", {{C, 314}, {B, 7}, {G, 6}, {K, 0}}},
        export_case{"T3A", "T3A", "O100 G7 K6", false, false, "T3A", {{C, 0}, {B, 7}, {G, 6}, {K, 0}}},
        export_case{"T3_suffixS", "T3", "O100 K6", true, false, "T 3", {{C, 0}, {K, 6}}},
        export_case{"T3A_suffixS", "T3A", "O100 G7 K6", true, true, "T3A", {{B, 0}, {G, 7}, {K, 6}}},
        export_case{"T3G_suffixS", "T3G", "G7 K6", true, false, "T 3", {{B, 7}, {G, 6}, {K, 0}}},
        export_case{"SP", "SP", "A10 B20 C30 D240", false, false, "X  ", {{J, 5}, {H, 10}, {O, 20}, {F, 30}, {D, 0}, {A, 0}}},
        export_case{"R_in_F", "4", "R12", false, false, "  4", {{F, 12}}},
        export_case{"F_kept", "4", "F3 R12", false, false, "  4", {{F, 3}}},
        export_case{"type9_R", "9", "F3 R12", false, false, "  9", {{F, 12}}},
        export_case{"type72", "72", "A1 B2 C3 D4 E5", false, false, "L32", {{A, 2}, {B, 3}, {C, 4}, {D, 5}, {E, 0}}},
        export_case{"S9", "S9", "", false, false, "S 9", {}},
        export_case{"X9", "X9", "", false, false, " X9", {}},
        export_case{"T11", "T11", "A1 B2 C3 E5 F6 G7", false, false, "T11", {{A, 7}, {G, 1}, {B, 6}, {F, 2}, {C, 5}, {E, 3}}}),
    [](const ::testing::TestParamInfo<export_case>& i) { return std::string(i.param.name); });

TEST(asa_export_types, GroupTextOfS4AAndLinesThatUseTheTagLength) {
    barline s4a = line("S4A", "J50 O100");
    const asa_bend g = programbendtoasa(s4a, false, false, true);
    EXPECT_EQ(asabendtypetext(g.type), "S14");
    EXPECT_EQ(g.grouptext, "  2/3");
    barline s12 = line("S12", "A10 G20");
    // The tag length must be set first, because B is worked out from it: 100 - 10 - 20 = 70. For
    // S11 it is taken whole and O 5 is not subtracted.
    s12.taglen = 100;
    EXPECT_EQ(programbendtoasa(s12, false, false, true).dims[B], 70);
    barline s11 = line("S11", "O5");
    s11.taglen = 100;
    EXPECT_EQ(programbendtoasa(s11, false, false, true).dims[B], 100);
    // Metric spirals keep D as J.
    barline sp = line("SP", "D240");
    EXPECT_EQ(programbendtoasa(sp, false, false, false).dims[J], 240);
}

TEST(asa_import_types, TableOfTheOtherSystemsTypes) {
    struct import_case {
        const char* asa;
        const char* stored;
    };
    // A type is translated once: T13 becomes T12 and must stop there, although T12 itself becomes
    // T17. T12 and T13 thus undo the export. A type without an entry, such as 17, passes
    // unchanged, and a longer text is cut to three characters.
    for (const import_case& c : {import_case{"S15", "S10"}, {"15", "3A"}, {"28", "5A"}, {"29", "19"}, {"30", "36"},
                                 {"31", "33"}, {"T17", "1"}, {"L50", "26A"}, {"XL", "SP"}, {"S13", "S9A"},
                                 {"S14", "S4A"}, {"T12", "T17"}, {"T13", "T12"}, {"T14", "T7A"}, {"T16", "T18"},
                                 {"17", "17"}, {"ABCD", "ABC"}}) {
        asadims d{};
        EXPECT_EQ(asabendtoprogram(c.asa, d, "", "", false).type, c.stored) << c.asa;
    }
    // S15: B C D take A B G; A and G 0.
    asadims d{};
    d[A] = 1;
    d[B] = 2;
    d[G] = 3;
    // The result's dims count from 1 in the program's own order: 1 to 4 are A to D, 6 is F, 7 is
    // G, 8 is J, 9 is O and 12 is R. The letter constants index the ASA side and do not fit here.
    const imported_bend s15 = asabendtoprogram("S15", d, "", "", false);
    EXPECT_EQ(s15.dims[1], 0);
    EXPECT_EQ(s15.dims[2], 1);
    EXPECT_EQ(s15.dims[3], 2);
    EXPECT_EQ(s15.dims[4], 3);
    EXPECT_EQ(s15.dims[7], 0);
    // A spiral: J field 5 and K 0 give D 240 in imperial mode, J + 2 in metric.
    asadims x{};
    x[H] = 10;
    // 5 x 48 = 240, the reverse of the export row SP, where D 240 gives J 5. H returns to A in the
    // same way.
    EXPECT_EQ(asabendtoprogram("X", x, "5", "", false).dims[4], 240);
    EXPECT_EQ(asabendtoprogram("X", x, "5", "", false).dims[1], 10);
    EXPECT_EQ(asabendtoprogram("X", x, "500", "", true).dims[4], 502);
    // S14 with "/2": the overall length is the tag length; O from the group count.
    asadims s{};
    s[D] = 4;
    s[E] = 6;
    // The 3 before the slash multiplies J: 4 + 6 = 10, times 3 is 30, plus D 4 makes 34, with B
    // and F at 0. "  503" is read as 5 and 03, so 5 x 12 + 3 = 63, times 4 is 252.
    const imported_bend s14 = asabendtoprogram("S14", s, "3/2", "  503", false);
    EXPECT_TRUE(s14.overall);
    EXPECT_EQ(s14.taglen, (5 * 12 + 3) * 4);
    EXPECT_EQ(s14.dims[8], 10);       // J = D + E
    EXPECT_EQ(s14.dims[9], 30 + 4);   // O = J x 3 + B + D + F
    // The F and R rule: type 11 carries F in R.
    asadims e{};
    e[F] = 9;
    const imported_bend eleven = asabendtoprogram("11", e, "", "", false);
    EXPECT_EQ(eleven.dims[12], 9);
    EXPECT_EQ(eleven.dims[6], 0);
    // The same F 9 stays in F for type 17, so the move to R depends on the type.
    EXPECT_EQ(asabendtoprogram("17", e, "", "", false).dims[6], 9);
}

} // namespace
} // namespace tlv
