// The bender code string: the element layout, the trimming of legs of length 0, the whole
// elements, the custom-shape path with its tenth formula, the fallback and the bender file
// line.
#include "bender/bendercode.h"

#include "bender/benderrows.h"
#include "bender/legplan.h"
#include "bender/tagfields_fixture.h"
#include "core/settings.h"
#include "core/tagformatflags.h"
#include "store/shapetable.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace tlv;
using tlv::test::plan_of;
using tlv::test::tagfields;

namespace {

// A custom shape of up to ten leg formulas.
void add_shape(const char* name, std::vector<const char*> formulas) {
    shaperec s{};
    s.shapetype = name;
    for (std::size_t i = 0; i < formulas.size(); ++i) s.shapelegs[static_cast<int>(i) + 1] = formulas[i];
    shapetable.push_back(s);
}

std::string code_of(const std::vector<std::string>& fields, double* value = nullptr, std::int16_t size = 0,
                    bool fallback = false) {
    double v = 0;
    const std::string code = bendercodestring(fields, v, size, fallback);
    if (value) *value = v;
    return code;
}

legplan plan(const char* legs, const char* turns, std::vector<const char*> angles) {
    legplan p;
    p.start(legs);
    for (int n = 1; turns[n - 1]; ++n) p.setturn(n, std::string(1, turns[n - 1]));
    for (std::size_t n = 0; n < angles.size(); ++n) p.setangle(static_cast<int>(n) + 1, angles[n]);
    return p;
}

} // namespace

TEST(BenderElements, OneElementALegClosedByTheTail) {
    // A and C one foot six inches, B two feet, two bends of 090 with turn 1.
    const auto fields = tagfields("X", "A72 B96 C72");
    EXPECT_EQ(writebenderelements(plan("ABC", "11", {"090", "090"}), fields), "A010600901@B020000901@C010600000@<XXXX");
    // A text with FB or CR in it gives the length of the rest.
    auto marked = fields;
    marked[16] = "BFB002000CR";
    EXPECT_EQ(writebenderelements(plan("ABC", "11", {"090", "090"}), marked), "A010600901@B020000901@C010600000@<XXXX");
}

// A metric tag's dimension fields hold the millimetres as typed (or metres with a point under
// line 309): each length field is the millimetres zero-filled to 5 digits, as the bender reads
// them, not feet-inch digits; no leg comes out 0.
TEST(BenderElements, MetricTagsGiveMillimetres) {
    barcodestdformat = false;
    std::vector<std::string> f(101);
    f[14] = "2";
    const struct {
        const char* a;
        const char* b;
        const char* g;
    } forms[] = {{"300", "2483", "200"}, {"0.300", "2.483", "0.200"}, {"A000300", "B002483", "G000200"}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.b);
        f[15] = form.a;
        f[16] = form.b;
        f[21] = form.g;
        EXPECT_EQ(writebenderelements(plan("ABG", "11", {"090", "090"}), f), "A00300090" "1@B02483090" "1@G00200000" "0@<XXXX");
        EXPECT_EQ(code_of(f), "A00300090" "1@B02483090" "1@G00200000" "0@<XXXX");
    }
    barcodestdformat = true;
}

TEST(BenderElements, LegsOfLengthZeroAtTheEndsAreDropped) {
    const struct {
        const char* dims;
        const char* expected;
    } cases[] = {
        {"A0 B96 C72 D72", "B020000902@C010600901@D010600000@<XXXX"},  // the first leg goes
        {"A72 B96 C72 D0", "A010600901@B020000902@C010600000@<XXXX"},  // the last; C closes
        {"A0 B0 C72 D0", "C010600000@<XXXX"},                          // one leg is left
        {"A72 B0 C72 D72", "A010600901@B000000902@C010600901@D010600000@<XXXX"}, // inner 0 stays
        {"A0 B0 C0 D0", "<XXXX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dims);
        EXPECT_EQ(writebenderelements(plan("ABCD", "121", {"090", "090", "090"}), tagfields("X", c.dims)), c.expected);
    }
}

TEST(BenderElements, ElementsAreAlwaysWhole) {
    const auto fields = tagfields("X", "A72 B72 C72 D72 E72");
    // A negative angle, an empty one, a two-character one and one beyond three characters.
    EXPECT_EQ(plan_of(writebenderelements(plan("ABCDE", "1111", {"0-5", "", "97", "1090"}), fields)),
              "ABCDE|1111|000 000 097 090");
    EXPECT_EQ(plan_of(writebenderelements(plan("ABC", "11", {"-19", "090"}), fields)), "ABC|11|000 090");
    // Lists shorter than the legs: the bends they do not hold are 000 with turn 1.
    legplan shortlists;
    shortlists.legs = "ABCD";
    shortlists.makelists(1);
    shortlists.setangle(1, "045");
    shortlists.setturn(1, "2");
    const std::string code = writebenderelements(shortlists, fields);
    EXPECT_EQ(code, "A010600452@B010600001@C010600001@D010600000@<XXXX");
}

TEST(BenderCode, NoStringWithoutDimensionsOrARow) {
    barcodestdformat = true;
    EXPECT_EQ(code_of(tagfields("S1", "A0 B0 C0 D0 E0 F0 G0")), "") << "all twelve fields blank";
    EXPECT_EQ(code_of(tagfields("S1", "A0 B0 C0 D0 E0 F0 G0 R1")), "<XXXX") << "one set field is enough";
    EXPECT_EQ(code_of(tagfields("s1", "")), "") << "compared with its case";
    EXPECT_EQ(code_of(tagfields("ZZ9", "")), "");
    // The type is read without the NULs and blanks around it.
    EXPECT_EQ(plan_of(code_of(tagfields(std::string("\0 S1 \0", 6), ""))), "ABCDG|2112|135 090 090 135");
    // Fewer fields than a tag has: the missing ones read as blank.
    std::vector<std::string> few = tagfields("S1", "");
    few.resize(20);
    EXPECT_EQ(plan_of(code_of(few)), "ABCD|211|135 090 090") << "G is missing: D closes";
}

TEST(BenderCode, TheFallbackServesOnlyTypesNoRowKnows) {
    barcodestdformat = true;
    const auto unknown = tagfields("ZZ9", "");
    EXPECT_EQ(code_of(unknown, nullptr, 0, true), "") << "nothing installed";
    int calls = 0;
    install_bcgeometry_fallback([&](const std::vector<std::string>& f) {
        ++calls;
        return f[14] == "ZZ9" ? std::string("A010000450@<XXXX") : std::string();
    });
    EXPECT_EQ(code_of(unknown, nullptr, 0, true), "A010000450@<XXXX");
    EXPECT_EQ(code_of(unknown, nullptr, 0, false), "") << "only when the caller asks";
    EXPECT_EQ(plan_of(code_of(tagfields("S1", ""), nullptr, 0, true)), "ABCDG|2112|135 090 090 135");
    EXPECT_EQ(code_of(tagfields("s1", ""), nullptr, 0, true), "");
    EXPECT_EQ(calls, 2);
    install_bcgeometry_fallback(nullptr);
}

TEST(BenderCode, Type9FXHasNoStringEvenWithTheFallback) {
    barcodestdformat = true;
    install_bcgeometry_fallback([](const std::vector<std::string>&) { return std::string("A010000450@<XXXX"); });
    EXPECT_EQ(code_of(tagfields("9FX", "J100"), nullptr, 0, true), "");
    install_bcgeometry_fallback(nullptr);
}

TEST(BenderCode, T52WritesItsDiagonalIntoItsOwnCopy) {
    barcodestdformat = true;
    // F 30 and J 40 quarter inches: leg E is 50 (1 ft 0 in 2 q), θ(E,J) 053.
    const auto fields = tagfields("T52", "F30 J40 K50");
    EXPECT_EQ(code_of(fields), "D020100901@C020100301@B020100532@E010021801@A020100000@<XXXX");
    EXPECT_EQ(fields[19], "E002010") << "the caller's E is untouched";
    // A diagonal beyond 16 bits, and squares beyond 32, leave leg E its own text.
    barcodestdformat = false;
    EXPECT_EQ(code_of(tagfields("T52", "F30000 J30000", true)),
              "D001000901@C001000001@B001000002@E001001801@A001000000@<XXXX");
    EXPECT_EQ(code_of(tagfields("T52", "F50000 J10", true)),
              "D001000901@C001000001@B001000062@E001001801@A001000000@<XXXX") << "θ of E 100 over J 10";
    EXPECT_EQ(plan_of(code_of(tagfields("T52", "F300 J400", true))), "DCBEA|1121|090 000 053 180");
}

// Every row, over random dimensions in both text forms: "" or whole elements of 11
// characters each ending in "@", then "<XXXX"; the tag fields never change.
TEST(BenderCode, EveryTypeGivesWholeElements) {
    std::mt19937 random(20240517);
    std::uniform_int_distribution<int> length(0, 4000), zero(0, 3);
    for (const std::string& type : benderrowtypes()) {
        for (int form = 0; form < 2; ++form) {
            barcodestdformat = form == 0;
            for (int n = 0; n < 1000; ++n) {
                std::vector<std::string> fields(101);
                fields[14] = type;
                for (int i = 0; i < 12; ++i)
                    fields[15 + static_cast<std::size_t>(i)] =
                        tlv::test::dimtext("ABCDEFGHKOJR"[i], zero(random) == 0 ? 0 : length(random), form == 1);
                const std::vector<std::string> before = fields;
                const std::string code = code_of(fields);
                ASSERT_EQ(fields, before) << type;
                if (code.empty()) continue;
                ASSERT_EQ((code.size() - 5) % 11, 0u) << type << " " << code;
                ASSERT_EQ(code.substr(code.size() - 5), "<XXXX") << type << " " << code;
                for (std::size_t at = 10; at + 5 < code.size(); at += 11) ASSERT_EQ(code[at], '@') << type << " " << code;
            }
        }
    }
}

TEST(BenderCustomShape, FormulasGiveTheLegsAndAngles) {
    barcodestdformat = true;
    // Formula 1 runs on into formula 2; the next pair replaces the last letter of the legs.
    add_shape("ZZ1", {"AB PI/4++", "+PI/4", "BC PI/2", "CD -0.5"});
    EXPECT_EQ(plan_of(code_of(tagfields("ZZ1", "D72"))), "ABCD|111|090 090 000") << "a negative angle is 000";
    // An angle needs both its legs set.
    EXPECT_EQ(plan_of(code_of(tagfields("ZZ1", "A0 B0 D72"))), "CD|1|000");
    // A custom shape takes the place of the built-in type of its name.
    add_shape("S1", {"AB PI", "BG PI"});
    EXPECT_EQ(plan_of(code_of(tagfields("S1", ""))), "ABG|11|180 180");
    // No legs and no tenth formula: no string.
    add_shape("ZZ2", {});
    EXPECT_EQ(code_of(tagfields("ZZ2", "")), "");
}

TEST(BenderCustomShape, TheTenthFormulaIsTheExtraDeduction) {
    barcodestdformat = true;
    const struct {
        const char* formula;
        std::int16_t size;
        double inches;
    } cases[] = {
        {"[<5,1-06][2-00]", 4, 18},   {"[<5,1-06][2-00]", 5, 24}, {"[<5,1-06][2-00]", 6, 24},
        {"[1-06]", 9, 18},            {"[300]", 4, 300 * 0.03937}, {"[2-00-]", 4, -24},
        {"2-00-]", 4, -24},           {"A+B", 4, (40 + 100) / 4.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " size " + std::to_string(c.size));
        shapetable.assign(2, shaperec{});
        add_shape("ZZ3", {"AB PI/2", "", "", "", "", "", "", "", "", c.formula});
        double value = 0;
        EXPECT_EQ(plan_of(code_of(tagfields("ZZ3", "A40"), &value, c.size)), "AB|1|090");
        EXPECT_NEAR(value, c.inches, 1e-9);
    }
}

TEST(BenderCustomShape, FormulasSeeQuarterInchesInBothTextForms) {
    barcodestdformat = true;
    add_shape("ZZ4", {"AB PI/2", "", "", "", "", "", "", "", "", "A"});
    double inches = 0;
    code_of(tagfields("ZZ4", "A40"), &inches);
    EXPECT_EQ(inches, 10);
    barcodestdformat = false;
    double metric = 0;
    const std::string code = code_of(tagfields("ZZ4", "A254 B1000", true), &metric);
    EXPECT_EQ(metric, 10) << "254 mm are 40 quarter inches";
    EXPECT_EQ(code, "A002540901@B010000000@<XXXX") << "the length fields keep the millimetres";
}

class BenderFileLine : public ::testing::Test {
protected:
    BenderFileLine() : drive("C") {
        barcodestdformat = true;
        fields = tagfields("S1", "");
        fields[32] = "TG 12-0034";
        fields[3] = "#5";
        fields[5] = "MK:A1";
    }
    temp_drive drive;
    std::vector<std::string> fields;
    const std::string code = "A020101352@B020100901@C020100901@D020101352@G020100000@<XXXX";
};

TEST_F(BenderFileLine, TheTwoForms) {
    EXPECT_EQ(benderfileline(fields), "12-0034   >  A05   A1    S1   @" + code);
    drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\NUBCD", "");
    EXPECT_EQ(benderfileline(fields),
              "0034>05   A1      S1   ,A020101352,B020100901,C020100901,D020101352,G020100000,<");
}

TEST_F(BenderFileLine, TextsCannotShiftAField) {
    fields[5] = "MK:A@1,";
    fields[32] = "TG 1@2\r\n3,4567890123";
    fields[3] = "#1\x01" "0";
    EXPECT_EQ(benderfileline(fields), "1234567890>  A10   A1    S1   @" + code);
    fields[5] = "MK:LONGMARK9";
    EXPECT_EQ(benderfileline(fields).substr(0, 31), "1234567890>  A10   LONGMAS1   @");
}

TEST_F(BenderFileLine, NoLineForAStringThatWouldBreakIt) {
    // A damaged custom shape whose leg letter is a line feed.
    add_shape("ZZ5", {"A\n PI/2", "\nC PI/2"});
    fields[14] = "ZZ5";
    ASSERT_EQ(plan_of(code_of(fields)).substr(0, 4), "A\nC|");
    EXPECT_EQ(benderfileline(fields), "");
}

TEST_F(BenderFileLine, NothingForStraightBarsAndTypesWithoutAString) {
    for (const char* type : {"", "  ", "STR", "ZZ9", "s1"}) {
        SCOPED_TRACE(type);
        fields[14] = type;
        EXPECT_EQ(benderfileline(fields), "");
    }
}
