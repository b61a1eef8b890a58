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
        fieldscase{"TabsAndNulsStayInTheirFields", std::string("a\t,\"b\tc\",5\t10,1\0" "2", 17), true, {"a\t", "b\tc", "5\t10", std::string("1\0" "2", 3)}},
        fieldscase{"Unclosed", "a,\"b,c", false, {}},
        fieldscase{"WholeLineQuoted", "\"BARLINE,,,A7,,5\"", true, {"BARLINE", "", "", "A7", "", "5"}},
        fieldscase{"OneQuotedFieldWithoutComma", "\"A7\"", true, {"A7"}},
        fieldscase{"Empty", "", true, {""}}),
    [](const ::testing::TestParamInfo<fieldscase>& info) { return std::string(info.param.name); });

TEST(importfields, BlankRowsHoldNoValue) {
    std::vector<std::string> fields;
    for (const char* row : {",,,,,,", "\"\",\"\"", " \t ", "", " , \"  \" "}) {
        ASSERT_TRUE(splitimportfields(row, fields)) << row;
        EXPECT_TRUE(importblankfields(fields)) << row;
    }
    ASSERT_TRUE(splitimportfields(",,0,", fields));
    EXPECT_FALSE(importblankfields(fields));
}

// The record layer: a byte-order mark passed over and the text it marks decoded to 1252, one
// character a character, so that every record and every column stays where the file has it;
// a character 1252 has not is DEL, never a "?" a length reads as three quarters.
TEST(importrecords, AByteOrderMarkIsPassedOverAndItsTextDecoded) {
    struct markcase {
        const char* name;
        std::string bytes;
        const char* mark;
        std::vector<std::string> lines;
    } const cases[] = {
        {"none", "6R  1\r\n\xBD", "", {"6R  1", "\xBD"}},
        {"UTF-8", "\xEF\xBB\xBF" "6R  1\r\n5\xC2\xBD\"\n", "UTF-8", {"6R  1", "5\xBD\""}},
        {"UTF-8 not in 1252", "\xEF\xBB\xBF\xEF\xBC\x95|\xE2\x82\xAC|\xF0\x9F\x98\x80", "UTF-8", {"\x7F|\x80|\x7F"}},
        {"UTF-8 broken", "\xEF\xBB\xBF" "a\xC2|\x80|\xC0\xAF|\xED\xA0\x80|\xE2\x82", "UTF-8", {"a\x7F|\x7F|\x7F\x7F|\x7F\x7F\x7F|\x7F\x7F"}},
        {"UTF-16LE", std::string("\xFF\xFE" "5\0\r\0\n\0\xAC\x20\x3D\xD8\x00\xDE", 12), "UTF-16LE", {"5", "\x80\x7F"}},
        {"UTF-16BE", std::string("\xFE\xFF\0" "5\0\r\0" "a\xD8\x00", 10), "UTF-16BE", {"5", "a\x7F"}},
        {"UTF-16 odd byte", std::string("\xFF\xFE" "a\0b", 5), "UTF-16LE", {"a\x7F"}},
        {"mark alone", "\xEF\xBB\xBF", "UTF-8", {}},
        {"a mark later is text", "a\r\n\xEF\xBB\xBF" "b", "", {"a", "\xEF\xBB\xBF" "b"}},
    };
    for (const markcase& c : cases) {
        const import_records r(c.bytes);
        EXPECT_STREQ(r.mark(), c.mark) << c.name;
        EXPECT_EQ(std::vector<std::string>(r.lines().begin(), r.lines().end()), c.lines) << c.name;
    }
    // Without a mark no byte is copied.
    const std::string plain = "a\r\nb";
    const import_records r(plain);
    EXPECT_EQ(r.text().data(), plain.data());
}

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
