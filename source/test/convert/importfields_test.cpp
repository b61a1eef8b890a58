// The field splitting every comma-separated reader shares: quoted fields keep their commas and
// read a doubled quote as one, an unclosed quote refuses the line, a line quoted whole is read
// inside its quotes.
#include "convert/importer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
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

// Texts of a few characters drawn from `alphabet`, every length up to `longest`, the same
// each run.
std::vector<std::string> generatedtexts(std::string_view alphabet, std::size_t longest, int count) {
    std::mt19937 random(160);
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        std::string t(random() % (longest + 1), ' ');
        for (char& c : t) c = alphabet[random() % alphabet.size()];
        texts.push_back(t);
    }
    return texts;
}

// The views a reader looks at in place are the fields splitimportfields gives, for every line:
// without quotes views of the line itself, with them of the split strings.
TEST(importfields, ViewsAreTheSplitFields) {
    std::vector<std::string> lines = {"", ",", "a,,b,", "\"a,b\",c", "\"a,b,c\"", "a,\"b", "5'6\",x", " \" q \" ,"};
    for (const std::string& g : generatedtexts(std::string("ab ,\"'\t\0", 8), 12, 3000)) lines.push_back(g);
    std::vector<std::string> strings, store{"left over"};
    std::vector<std::string_view> views{"left over"};
    for (const std::string& line : lines) {
        const bool ok = splitimportfields(line, strings);
        ASSERT_EQ(splitimportviews(line, views, store), ok) << line;
        EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), strings) << line;
        if (line.find('"') == std::string::npos)
            for (const std::string_view v : views)
                EXPECT_TRUE(v.data() >= line.data() && v.data() + v.size() <= line.data() + line.size()) << line;
    }
}

// Lines end at CR LF, CR or LF wherever they stand against the eight bytes the search takes at
// a time, a tab, a NUL and bytes above 127 beside them (the bytes below and above an end's),
// checked against the byte-by-byte reading of the rule.
TEST(importrecords, LinesEndWhereverTheyStand) {
    const auto bybyte = [](std::string_view t) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] != '\r' && t[i] != '\n') continue;
            lines.emplace_back(t.substr(start, i - start));
            if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
            start = i + 1;
        }
        if (start < t.size()) lines.emplace_back(t.substr(start));
        return lines;
    };
    for (const std::string& t : generatedtexts(std::string("ab\r\n\t\0\x0B\x0C\x0E\x8D\x8A\xFF", 12), 40, 5000)) {
        const std::vector<std::string_view> lines = splitimportlines(t);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), bybyte(t)) << t;
    }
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
