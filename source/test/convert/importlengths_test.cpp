// The length texts of the comma-separated readers (mapped CSV, fixed CSV, CSF) in every form
// they rewrite: marks, dashes with blanks, written and 1252 fractions, bare feet, decimals,
// areas, exponents, blanks and lengths too long for a bar line, in both units. Each reader
// reads a file of one row a text; the table holds the length each row comes to in each
// reader, or `none` where the row is not read: a text is read as written (the fractions a
// reader rewrites, millimetres with decimals rounded to the millimetre, grouped or with an
// exponent) or refused (a fraction a reader does not rewrite, a feet-inch text in
// millimetres, decimals in feet and inches, inches past 11, letters, a length below 0).
#include "blockops/textlists.h"
#include "convert/csvimport.h"
#include "convert/importer.h"

#include "common/lengthtext.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <optional>
#include <string>

namespace tlv {
namespace {

constexpr std::int32_t none = INT32_MIN; // the row was not read

struct lengthcase {
    const char* text;
    std::array<std::int32_t, 3> imperial; // mapped CSV, fixed CSV, CSF
    std::array<std::int32_t, 3> metric;
};

const lengthcase length_cases[] = {
    {"12'6", {600, 600, 600}, {none, none, none}},
    {"12'6\"", {600, 600, 600}, {none, none, none}},
    {"12'-6\"", {600, 600, 600}, {none, none, none}},
    {"12' - 6\"", {600, 600, 600}, {none, none, none}},
    {"12 - 6", {600, 600, 600}, {none, none, none}},
    {"12- 6", {600, 600, 600}, {none, none, none}},
    {"12 -6", {600, 600, 600}, {none, none, none}},
    {"12-6", {600, 600, 600}, {none, none, none}},
    {"12-06", {600, 600, 600}, {none, none, none}},
    {"12-063", {603, 603, 603}, {none, none, none}},
    {"12-06-3", {none, none, none}, {none, none, none}},
    {"6\"", {24, 24, 24}, {none, none, none}},
    {"0-6", {24, 24, 24}, {none, none, none}},
    {"-6", {24, 24, 24}, {none, none, none}},
    {"6 1/4\"", {25, none, none}, {none, none, none}},
    {"6 1/2\"", {26, none, none}, {none, none, none}},
    {"6 3/4\"", {27, none, none}, {none, none, none}},
    {"5' - 6 3/4\"", {267, none, none}, {none, none, none}},
    {"5'6 1/4\"", {265, none, none}, {none, none, none}},
    {"5'6?\"", {267, none, none}, {none, none, none}},
    {"5'-6\xBE\"", {267, 267, 267}, {none, none, none}},
    {"5'6\xBD\"", {266, 266, 266}, {none, none, none}},
    {"5'6\xC2\xBD\"", {266, 266, 266}, {none, none, none}},
    {"5'6\xBC", {265, 265, 265}, {none, none, none}},
    // A fraction without inches before it is a fraction of an inch, never a whole inch.
    {"5'-\xBC\"", {241, 241, 241}, {none, none, none}},
    {"0'-\xBD\"", {2, 2, 2}, {none, none, none}},
    {"5'-1/4\"", {241, none, none}, {none, none, none}},
    // A "Â" that is no first byte of a UTF-8 fraction is a character of the field.
    {"99\xC2'-11 3/4\"", {none, none, none}, {none, none, none}},
    {"99\xC2'-11\xBE\"", {none, none, none}, {none, none, none}},
    {"1/2", {2, none, none}, {none, none, none}},
    {"3/4\"", {3, none, none}, {none, none, none}},
    {"\xBC", {1, 1, 1}, {none, none, none}},
    {"5", {240, 240, 20}, {5, 5, 5}},
    {" 7 ", {336, 336, 28}, {7, 7, 7}},
    {"5'", {240, 240, 240}, {none, none, none}},
    {"5-", {240, 240, 240}, {none, none, none}},
    {"10'0", {480, 480, 480}, {none, none, none}},
    {"0", {0, 0, 0}, {0, 0, 0}},
    {"", {0, 0, 0}, {0, 0, 0}},
    {"  ", {0, 0, 0}, {0, 0, 0}},
    {"1234", {none, none, none}, {1234, 1234, 1234}},
    {"1234.5", {none, none, none}, {1235, 1235, 1235}},
    {"12.5", {none, none, none}, {13, 13, 13}},
    {"2.5'", {none, none, none}, {none, none, none}},
    {"5.06", {none, none, none}, {5, 5, 5}},
    {"100SQ", {44, 44, 44}, {100, 100, 100}},
    {"100sq", {44, 44, 44}, {100, 100, 100}},
    {"1E3", {none, none, none}, {1000, 1000, 1000}},
    {"2d1", {none, none, none}, {20, 20, 20}},
    {"-5", {20, 20, 20}, {none, none, none}},
    {"-2-6", {none, none, none}, {none, none, none}},
    {"999999", {none, none, none}, {999999, 999999, 999999}},
    {"1000000", {none, none, none}, {none, none, none}},
    {"3000mm", {none, none, none}, {3000, 3000, 3000}},
    {"3000 MM", {none, none, none}, {3000, 3000, 3000}},
    {"12abc", {none, none, none}, {none, none, none}},
    {"5-13", {none, none, none}, {none, none, none}},
    {"700-0", {33600, 33600, 33600}, {none, none, none}},
    {"8000-0", {none, none, none}, {none, none, none}},
    {"abc", {none, none, none}, {none, none, none}},
    {"#5", {none, none, none}, {none, none, none}},
    {"12+6", {none, none, none}, {none, none, none}},
    {"0012-6", {600, 600, 600}, {none, none, none}},
    {"12'6\"\"", {600, 600, 600}, {none, none, none}},
    {"'6", {24, 24, 24}, {none, none, none}},
    {"\"6", {none, none, none}, {none, none, none}},
    {"12--6", {600, none, none}, {none, none, none}},
    {"--5", {none, none, none}, {none, none, none}},
    {"- -5", {none, none, none}, {none, none, none}},
    {"1\t000", {none, none, none}, {none, none, none}},
    {"12-\t6", {none, none, none}, {none, none, none}},
    {"99999999", {none, none, none}, {none, none, none}},
    {"1234567890123456789012345678901234567890", {none, none, none}, {none, none, none}},
    {"12'-'6", {600, 600, 600}, {none, none, none}},
    {"3-4-", {none, none, none}, {none, none, none}},
    {"45.75", {none, none, none}, {46, 46, 46}},
    // Unquoted, the comma splits the field: the mapped row's size column then holds 1, no size.
    {"1,5", {none, 0, 0}, {none, 0, 0}},
};

// Each row's tag length by its mark "C<n>", n the case's place; rows not read are left out.
std::map<std::string, std::int32_t> bymark(const import_output& out) {
    std::map<std::string, std::int32_t> m;
    for (std::size_t k = 1; k < out.lines.size(); ++k) m[trimvalue(out.lines[k].mark.view())] = out.lines[k].taglen;
    return m;
}

// The file of each reader: one row a case, the text in the tag length's column.
std::array<std::map<std::string, std::int32_t>, 3> readall() {
    std::string mapped, fixed, csf;
    for (int n = 1; n <= 30; ++n) fixed += "H" + std::to_string(n) + "\r\n";
    for (std::size_t i = 0; i < std::size(length_cases); ++i) {
        const std::string mark = "C" + std::to_string(i), text = length_cases[i].text;
        mapped += mark + "," + text + ",1,5\r\n";
        fixed += "BARLINE,,," + mark + ",,5,1,1," + text + "\r\n";
        csf += "BARSET,1,1," + mark + ",GR60,5,1,1," + text + "\r\n";
    }
    import_output a;
    importcsvbyindex(mapped, "11,9,7,8", a);
    relline r{};
    import_output b;
    importcsvbarlines(fixed, b, r);
    return {bymark(a), bymark(b), bymark(readcsfbytes(csf))};
}

class importlengths_test : public ::testing::Test {
  protected:
    temp_drive drive{"C"};
    importlengths_test() {
        app.barlistingmode = true;
        test::put_material(1, "R", "", "5");
    }
};

TEST_F(importlengths_test, EveryFormReadsToItsLengthInEachReader) {
    static const char* const readers[] = {"mapped CSV", "fixed CSV", "CSF"};
    for (const bool imperial : {true, false}) {
        app.imperialmode = imperial;
        app.metricmode = !imperial;
        const auto read = readall();
        for (std::size_t i = 0; i < std::size(length_cases); ++i) {
            const lengthcase& c = length_cases[i];
            for (std::size_t r = 0; r < 3; ++r) {
                const auto found = read[r].find("C" + std::to_string(i));
                const std::int32_t got = found == read[r].end() ? none : found->second;
                EXPECT_EQ(got, imperial ? c.imperial[r] : c.metric[r])
                    << readers[r] << (imperial ? " imperial" : " metric") << ": '" << c.text << "'";
            }
        }
    }
}

// The feet-inch texts a reader's rewriting makes of most fields ("12-06", "-06", "5-113") are
// read at once: every such text, and those beside the form (inches past 11, a quarter digit
// past 3, four digits of feet, blanks, a sign, a point), reads as the length form's checks and
// the parser read it, and a text of the form as 48 a foot, 4 an inch and its quarters.
TEST_F(importlengths_test, PlainFeetInchTextsReadAsTheWholeChecksReadThem) {
    const auto general = [](const std::string& text) -> std::optional<std::int32_t> {
        std::string t = trimvalue(text);
        if (!lengthtextfault(t, true).empty()) return std::nullopt;
        const std::string asgiven = t;
        const std::int32_t v = parselengthunits(t, true);
        if (lengthtextbelowzero(asgiven, v, true) || !importlengthfits(v, true)) return std::nullopt;
        return v;
    };
    for (int feet = -1; feet <= 1001; feet += feet < 20 || feet > 990 ? 1 : 37)
        for (int inches = 0; inches <= 13; ++inches)
            for (int quarters = -1; quarters <= 4; ++quarters) {
                std::string inch = (inches < 10 ? "0" : "") + std::to_string(inches);
                const std::string form = (feet < 0 ? "" : std::to_string(feet)) + "-" + inch +
                                         (quarters < 0 ? "" : std::to_string(quarters));
                const bool plain = feet < 1000 && inches <= 11 && quarters <= 3;
                for (const std::string& text : {form, " " + form, form + " ", "+" + form, "0" + form, form + ".",
                                                std::string(form).insert(form.size() - 1, "0")}) {
                    std::string why;
                    const std::optional<std::int32_t> got = importlengthtext(text, text, true, why);
                    EXPECT_EQ(got, general(text)) << "'" << text << "' " << why;
                }
                if (plain) {
                    std::string why;
                    EXPECT_EQ(importlengthtext(form, form, true, why),
                              48 * std::max(feet, 0) + 4 * inches + std::max(quarters, 0))
                        << form;
                }
            }
}

} // namespace
} // namespace tlv
