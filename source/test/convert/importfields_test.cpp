// The field splitting every comma-separated reader shares: quoted fields keep their commas and
// read a doubled quote as one, an unclosed quote refuses the line, a line quoted whole is read
// inside its quotes.
#include "convert/importer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tlv {
namespace {

struct fieldscase {
    const char* name;
    std::string line;
    bool ok;
    std::vector<std::string> fields;
};
void PrintTo(const fieldscase& c, std::ostream* os) { *os << c.name; }

class importfields_test : public ::testing::TestWithParam<fieldscase> {};

TEST_P(importfields_test, SplitsTheLine) {
    const fieldscase& c = GetParam();
    std::vector<std::string> fields{"left over"};
    EXPECT_EQ(splitimportfields(c.line, fields), c.ok);
    EXPECT_EQ(fields, c.fields);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, importfields_test,
    ::testing::Values(
        fieldscase{"Plain", "BARLINE,,,A1,,5", true, {"BARLINE", "", "", "A1", "", "5"}},
        fieldscase{"QuotedComma", "BARLINE,,,\"A,1\",,5,1,2,10,", true,
                   {"BARLINE", "", "", "A,1", "", "5", "1", "2", "10", ""}},
        fieldscase{"DoubledQuote", "\"12\"\" OC\",x", true, {"12\" OC", "x"}},
        fieldscase{"BlanksBeforeAQuote", "a, \"b,c\" ,d", true, {"a", "b,c ", "d"}},
        fieldscase{"InchMarkUnquoted", "5'6\",6\"\"", true, {"5'6\"", "6\""}},
        fieldscase{"TabsDropped", "a\t,\"b\tc\"", true, {"a", "bc"}},
        fieldscase{"Unclosed", "a,\"b,c", false, {}},
        fieldscase{"WholeLineQuoted", "\"BARLINE,,,A7,,5\"", true, {"BARLINE", "", "", "A7", "", "5"}},
        fieldscase{"OneQuotedFieldWithoutComma", "\"A7\"", true, {"A7"}},
        fieldscase{"Empty", "", true, {""}}),
    [](const ::testing::TestParamInfo<fieldscase>& info) { return std::string(info.param.name); });

TEST(importproblems, SaysEachKindOnceWithTheFirstOnesListed) {
    import_output out;
    EXPECT_EQ(importproblemstext(out), "");
    for (int i = 1; i <= 12; ++i) out.notread.push_back("line " + std::to_string(i) + ": x");
    out.changed.push_back("line 2: the mark LONGMARK12 was cut to LONGMARK");
    out.notes.push_back("Whole-file note.");
    EXPECT_EQ(importproblemstext(out, 2), "12 lines were not read: line 1: x; line 2: x; and 10 more.\r\n\r\n1 value "
                                          "was changed: line 2: the mark LONGMARK12 was cut to LONGMARK.\r\n\r\n"
                                          "Whole-file note.");
}

} // namespace
} // namespace tlv
