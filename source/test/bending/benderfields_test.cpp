/*
 * Checks the text side of the bender code: fixed-width digit fields, dimensions read out of tag
 * fields, and bend angles worked out from them. The dimension reader goes by the global
 * barcodestdformat, so the tests that read dimensions set it first.
 */
#include "bending/benderfields.h"

#include "core/tagformatflags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tlv;

namespace {

// Tag fields with one dimension text set (A is field 15, B 16, H 22, K 23, O 24, J 25).
std::vector<std::string> fields_with(std::vector<std::pair<int, std::string>> set) {
    // Index and field number are the same, so the numbers passed in must stay within 0 to 100; the
    // access is unchecked.
    std::vector<std::string> f(101);
    for (auto& [n, text] : set) f[static_cast<std::size_t>(n)] = text;
    return f;
}

} // namespace

TEST(Benderfields, FiveAndThreeDigitFields) {
    // The point is dropped and the digits are padded on the left; of more than five, the last five
    // stay.
    struct { const char* in; const char* out; } five[] = {
        {"12.5", "00125"}, {"1234567.8", "45678"}, {"AB12345", "12345"}, {"AB12", "12000"},
        {"A", "00000"},    {"", "00000"},           {"A 10063", "10063"}, {"..", "00000"}};
    for (auto c : five) EXPECT_EQ(formatfivedigits(c.in), c.out) << c.in;
    struct { std::int16_t n; const char* out; } three[] = {{90, "090"}, {5, "005"}, {1234, "234"}, {-5, "0-5"}, {0, "000"}};
    for (auto c : three) EXPECT_EQ(formatthreedigits(c.n), c.out) << c.n;
    EXPECT_EQ(getxxxxtext("anything"), "XXXX");
}

TEST(Benderfields, DimensionsFromTagFields) {
    barcodestdformat = true;
    // Ten feet, 06 inches and 3 quarters: 480 + 24 + 3 = 507 quarter inches.
    EXPECT_EQ(getdimfromtagfields("A", fields_with({{15, "xx10063"}})), 507);
    EXPECT_EQ(getdimfromtagfields("J", fields_with({{25, "J 2 06 "}})), 2 * 48 + 6 * 4);
    EXPECT_EQ(getdimfromtagfields("Q", fields_with({{15, "xx10063"}})), 0);
    EXPECT_EQ(getdimfromtagfields("R", {}), 0) << "a field past the end is empty";
    barcodestdformat = false;
    EXPECT_EQ(getdimfromtagfields("A", fields_with({{15, "R1500"}})), 1500);
    // A decimal point marks metres, so 1.5 becomes 1500, while 7 stays 7.
    EXPECT_EQ(getdimfromtagfields("A", fields_with({{15, "1.5"}})), 1500);
    EXPECT_EQ(getdimfromtagfields("A", fields_with({{15, "7"}})), 7);
}

TEST(Benderfields, BendAngles) {
    barcodestdformat = false;
    auto angle = [](const char* a, const char* b) {
        return bendanglefromdims("A", "B", fields_with({{15, a}, {16, b}}));
    };
    // The angle is the arcsine of B over A: 50 / 100 gives 30 degrees.
    EXPECT_EQ(angle("100", "50"), "030");
    EXPECT_EQ(angle("100", "100"), "082"); // B taken as 99
    EXPECT_EQ(angle("100", "0"), "000");
    EXPECT_EQ(angle("100", "120"), "000");
    EXPECT_EQ(angle("100", ""), "000");

    EXPECT_EQ(complementangle90("45"), "045");
    // 90 - 22.5 is 67.5, a tie that goes to the even 68.
    EXPECT_EQ(complementangle90("22.5"), "068");
    EXPECT_EQ(complementangle90("23.5"), "066"); // 66.5 to the even 66
    EXPECT_EQ(complementangle90(""), "090");
    EXPECT_EQ(supplementangle180("45"), "135");
    EXPECT_EQ(supplementangle180("200"), "-20");
    EXPECT_EQ(complementangle90("99999"), std::nullopt) << "beyond 16 bits: a failed step";
}
