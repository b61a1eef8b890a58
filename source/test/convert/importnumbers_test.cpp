// One table over the number fields of every importer of another system's bar list (the fixed
// and mapped CSV forms, .shp, the ASA interchange file, the printed ASA report, CSF and the two
// TXT layouts), in both units: a field with commas, blanks inside, signs, exponents, fractions
// in counts, fixed-field digits out of range and half turns is read as written, or its line is
// refused and named in the lines not read. Never some other number.
#include "blockops/textlists.h"
#include "convert/asareader.h"
#include "convert/asareport.h"
#include "convert/csvimport.h"
#include "convert/shpimport.h"

#include "common/altsize.h"
#include "common/barsize.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "convert/asa_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace tlv {
namespace {

using test::asafile;
using test::asaline;

// Each row of a table puts one number text into a small file that is otherwise well formed, runs
// the importer the row names, and compares the result. readone builds the file and calls the
// importer, readback picks the wanted number out of the import output, and the test body checks
// either that number or the words of the refusal. The importers work under the global app
// settings, so the job's unit and mode are set before readone runs. Line numbers in the expected
// messages follow from the file layouts built in readone, so a change to a layout changes the
// messages too.
enum class reader { tekcsv, mappedcsv, shp, asafile, asareport, csf, txtstandard, txtsite };
// Not every pair with a reader has a place in readone: turns go only into the ASA file, a weight
// into the fixed CSV, the ASA file and the ASA report, and .shp and the TXT layouts take no
// multiplier. A row with another pair would import the default file and never use its text.
enum class field { quantity, multiplier, length, weight, turns };

// The name serves both the failure text and the test name, where casename turns its blanks and
// dots into underscores.
const char* readername(reader r) {
    switch (r) {
    case reader::tekcsv: return "fixed CSV";
    case reader::mappedcsv: return "mapped CSV";
    case reader::shp: return ".shp";
    case reader::asafile: return "ASA file";
    case reader::asareport: return "ASA report";
    case reader::csf: return "CSF";
    case reader::txtstandard: return "TXT standard";
    case reader::txtsite: return "TXT site";
    }
    // Reached only by a value outside the enumerators; a new reader without a case above would
    // show up with an empty name.
    return "";
}

const char* fieldname(field f) {
    switch (f) {
    case field::quantity: return "quantity";
    case field::multiplier: return "multiplier";
    case field::length: return "length";
    case field::weight: return "weight";
    case field::turns: return "turns";
    }
    return "";
}

// The table fills these members by position, so their order here is the order of each row.
struct numbercase {
    reader from;
    field what;
    const char* text; // the field as the file holds it
    bool imperial;
    // A length is held in the job's own unit: quarter inches in an imperial job, so 10'6" is (10 *
    // 12 + 6) * 4 = 504, and millimetres in a metric one. For a multiplier this is the line's
    // resulting quantity, not the multiplier itself.
    std::optional<double> read; // what the line holds (nothing: refused)
    // Searched for as a part of the whole message. A refused row must not leave it empty, since an
    // empty string is found in every text and the check would pass whatever was said.
    const char* named;          // the refusal as the lines not read name it ("" when read)
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// numbercase; without it a failing case would be printed as raw bytes.
void PrintTo(const numbercase& c, std::ostream* os) {
    *os << readername(c.from) << " " << fieldname(c.what) << " '" << c.text << "'" << (c.imperial ? " imperial" : " metric");
}

// A CSV field: quoted when it holds a comma, as a spreadsheet writes it.
std::string csvfield(std::string_view text) {
    // A quote mark inside the text is not doubled, so a case may hold a comma or a quote mark but
    // not both. A length like 10'6" goes in bare, with its inch mark as the last character of the
    // field.
    return std::string(text).find(',') == std::string::npos ? std::string(text) : "\"" + std::string(text) + "\"";
}

// Right-aligned in `width` columns.
std::string right(std::string_view text, std::size_t width) {
    // Text as wide as the field or wider comes back whole, never cut, which also keeps the
    // unsigned subtraction from wrapping. A longer text would therefore push into the columns
    // after it.
    return text.size() >= width ? std::string(text) : std::string(width - text.size(), ' ') + std::string(text);
}

// The output of one import, with the number under test picked out by field.
struct readback {
    import_output out;
    double value(field f) const {
        // The stated weight belongs to the list and not to a bar line, so it is taken before the
        // line count is looked at.
        if (f == field::weight) return out.declaredweight;
        // NaN equals nothing, so a line that should have been read but was refused fails the
        // comparison instead of passing by chance or reading past the lines.
        if (out.count() < 1) return std::nan("");
        // Bar lines are counted from 1, so the first one is at index 1.
        const barline& b = out.lines[1];
        if (f == field::length) return b.taglen;
        if (f == field::turns) return b.dim[4];
        // Quantity and multiplier both end here, because the line keeps their product: the default
        // quantity 2 with a multiplier of 3 gives 6.
        return b.qty;
    }
};

// Builds the smallest file that carries the case's text in the chosen field and good values
// elsewhere, so a refusal can only come from that field. The release is a throwaway that some
// importers need as an argument.
readback readone(const numbercase& c) {
    readback r;
    relline release{};
    const std::string t = c.text;
    const bool q = c.what == field::quantity, m = c.what == field::multiplier, l = c.what == field::length;
    // The default length for the comma-separated forms, in the notation of the job's unit, so that
    // a case about another field is not refused for its length.
    const std::string ten = c.imperial ? "10-00" : "3000";
    switch (c.from) {
    case reader::tekcsv: {
        std::string s;
        for (int n = 1; n <= 30; ++n) s += (n == 25 ? (c.what == field::weight ? t : "") : "H" + std::to_string(n)) + "\r\n";
        // Here the multiplier stands before the quantity; in the CSF row below it stands after it.
        s += "BARLINE,,,M1,,5," + (m ? csvfield(t) : "1") + "," + (q ? csvfield(t) : "2") + "," + (l ? csvfield(t) : ten) + "\r\n";
        importcsvbarlines(s, r.out, release);
        break;
    }
    case reader::mappedcsv:
        // The index list has one number for each column of the row, in the same order: mark,
        // length, quantity, size, multiplier. Moving a column means moving its number too.
        importcsvbyindex("M1," + (l ? csvfield(t) : ten) + "," + (q ? csvfield(t) : "2") + ",5," + (m ? csvfield(t) : "1") + "\r\n",
                         "11,9,7,8,4", r.out);
        break;
    case reader::shp: {
        // The tag length fills six columns from column 7. In an imperial job these are three
        // digits of feet, two of inches and one of quarter inches, so 010000 is 10 ft; a metric
        // length is right-aligned in the same columns.
        const std::string tag = l ? right(t, 6) : (c.imperial ? "010000" : "  3000");
        std::string rec = asaline({{1, q ? right(t, 4) : "   2"}, {5, "05"}, {7, tag}, {19, "M1"}});
        importshpfile(rec + "\r\n", r.out);
        break;
    }
    case reader::asafile: {
        // Five columns here, with two digits for the feet, so 1000 after a blank is 1 ft in an
        // imperial job and 3000 after a blank is 3000 mm in a metric one.
        const std::string length = l ? t : (c.imperial ? " 1000" : " 3000");
        std::string file;
        if (c.what == field::turns) {
            std::string bend = asaline({{1, "2R"}, {3, " 4"}, {5, "X  "}, {12, "S1"}, {23, " 1000"}, {53, " 0100"}});
            // Fixes the record at 57 columns, whatever asaline returned, so that the five columns
            // of the turns begin at column 58.
            bend.resize(57, ' ');
            bend += right(t, 5);
            file = asafile({bend, asaline({{1, "6R"}, {4, "    2"}, {13, " 4"}, {22, "S1"}})});
        } else {
            file = asafile({asaline({{1, "6R"}, {4, q ? t : "    2"}, {9, m ? t : ""}, {13, " 4"}, {17, length}, {22, "M1"}}),
                            asaline({{1, "8 WEIGHT:"}, {11, c.what == field::weight ? t : "100"}})});
        }
        readasafile(file, "X.ASA", r.out, release);
        break;
    }
    case reader::asareport: {
        // The count is followed by an X and the two are right-aligned together in columns 13 to
        // 17, so 2.5 becomes " 2.5X" and ends just before the quantity at column 18.
        const std::string mult = m ? right(t + "X", 5) : "";
        const std::string line = asaline({{13, mult}, {18, q ? right(t, 5) : "    2"}, {25, " 5"}, {27, l ? t : "10-00"}});
        // The heading makes the bar line number 2 and the total weight, when there is one, number
        // 3.
        std::string file = asafile({"A: HEADING", line});
        if (c.what == field::weight) file += asafile({asaline({{3, "TOTAL WEIGHT: " + t}})});
        importasareport(file, r.out);
        break;
    }
    case reader::csf:
        // An empty multiplier counts as 1, so the row with an empty text expects the plain
        // quantity 2.
        r.out = readcsfbytes("BARSET,x,x,M1,GR60,5," + (q ? csvfield(t) : "2") + "," + (m ? csvfield(t) : "1") + "," +
                             (l ? csvfield(t) : ten) + "\r\n");
        break;
    case reader::txtstandard:
        r.out = readtxtstandardbytes("0," + (q ? csvfield(t) : "2") + ",5," + (l ? csvfield(t) : ten) + ",M1\r\n");
        break;
    case reader::txtsite:
        // This has to come before the read, and it makes the size 15 in the row match the third
        // material of the fixture, which is entered under the same mode letter.
        setsizemode("S"); // the site's layout takes the metric sizes
        r.out = readtxtsitebytes("M1," + (q ? csvfield(t) : "2") + ",15," + (l ? csvfield(t) : "3000") + "\r\n");
        break;
    }
    return r;
}

// Sets up a bar listing job with the materials that the built files name.
class importnumbers_test : public ::testing::TestWithParam<numbercase> {
  protected:
    // As a member it is made before the constructor body runs, so the temporary drive is in place
    // when the settings and materials are filled in.
    temp_drive drive{"C"};
    importnumbers_test() {
        app.barlistingmode = true;
        app.detailingmode = false;
        // Sizes 4 and 5 serve the imperial layouts and 15 the site's TXT layout. A size used in
        // readone needs its material here, or the line could be refused for its size and not for
        // the number under test.
        test::put_material(1, "R", "I", "4");
        test::put_material(2, "R", "I", "5");
        test::put_material(3, "R", "S", "15");
        fillaltsizetable();
    }
};

// Three outcomes are told apart: a number read, a weight refused, and a bar line refused.
TEST_P(importnumbers_test, ReadAsWrittenOrTheLineRefusedAndNamed) {
    const numbercase& c = GetParam();
    app.imperialmode = c.imperial;
    app.metricmode = !c.imperial;
    // The printed report is imported in detailing mode, the reverse of what the fixture sets.
    if (c.from == reader::asareport) {
        app.detailingmode = true;
        app.barlistingmode = false;
    }
    // Kept after the settings above, since the importer reads the text by the job's unit.
    const readback r = readone(c);
    const std::string said = importproblemstext(r.out);
    if (c.read) {
        EXPECT_DOUBLE_EQ(r.value(c.what), *c.read) << said;
        // The right number alone is not enough: no line of the file may be reported as not read
        // either.
        EXPECT_EQ(said.find("not read"), std::string::npos) << said;
    } else if (c.what == field::weight) {
        // A bad weight does not refuse a bar line, so the number of lines is not checked here,
        // only that the weight is unknown and the message names it.
        EXPECT_TRUE(std::isnan(r.out.declaredweight)) << "a stated weight that is no number is not known, never 0";
        EXPECT_NE(said.find(c.named), std::string::npos) << said;
    } else {
        // One bad field refuses its whole line, so nothing may come in with the other fields
        // filled.
        EXPECT_EQ(r.out.count(), 0u) << "the line is not read";
        EXPECT_NE(said.find(c.named), std::string::npos) << said;
    }
}

// An empty optional under a name, so that a refused row reads as such in the table.
const std::optional<double> refused;
// These say which unit the job is in, not the unit of the text: a row marked mm may hold a text in
// feet, to show that it is refused.
constexpr bool ft = true, mm = false;

// Some expected numbers, in quarter inches: 5'-6 1/2" is (5 * 12 + 6) * 4 + 2 = 266, and 12-063 is
// (12 * 12 + 6) * 4 + 3 = 603, its last digit being quarters. In the standard TXT layout 5.06 is 5
// ft 6 in, so 264 and not a decimal 5.06 ft. Turns of 10.5 in an imperial job are kept as 10.5 *
// 48 = 504. The same text can be right in one field and refused in another: 12 345 is a weight,
// but 1 2 is no quantity.
const numbercase numbercases[] = {
    // The CSV import by column index and the fixed CSV form.
    {reader::mappedcsv, field::quantity, "1,000", ft, 1000, ""},
    {reader::mappedcsv, field::quantity, "+10", ft, 10, ""},
    {reader::mappedcsv, field::quantity, "12abc", ft, refused, "line 1: the quantity 12abc is not a number"},
    {reader::mappedcsv, field::quantity, "10.6", ft, refused, "line 1: the quantity 10.6 is not a whole number"},
    {reader::mappedcsv, field::quantity, "1e-1", ft, refused, "line 1: the quantity 1e-1 is not a whole number"},
    {reader::mappedcsv, field::quantity, "1 2", ft, refused, "line 1: the quantity 1 2 is not a number"},
    {reader::mappedcsv, field::quantity, "-5", ft, refused, "line 1: the quantity -5 is below 0"},
    {reader::mappedcsv, field::multiplier, "2.5", ft, refused, "line 1: the multiplier 2.5 is not a whole number"},
    {reader::mappedcsv, field::length, "1,000", mm, 1000, ""},
    {reader::mappedcsv, field::length, "3000mm", mm, 3000, ""},
    {reader::mappedcsv, field::length, "12 345", mm, 12345, ""},
    {reader::mappedcsv, field::length, "1,00", mm, refused, "line 1: the length 1,00 is not a length"},
    {reader::mappedcsv, field::length, "1E1'", ft, refused, "line 1: the length 1E1' is not a length"},
    {reader::mappedcsv, field::length, "5'-6 1/2\"", ft, 266, ""},
    {reader::mappedcsv, field::length, "5-13", ft, refused, "line 1: the length 5-13 is not a length"},
    {reader::mappedcsv, field::length, "10'6\"", ft, 504, ""},
    {reader::mappedcsv, field::length, "10' 6\"", ft, 504, ""},
    {reader::mappedcsv, field::length, "6\"", ft, 24, ""},
    {reader::mappedcsv, field::length, "10-6.5", ft, refused, "line 1: the length 10-6.5 is not a length"},
    {reader::mappedcsv, field::length, "3000 mm", mm, 3000, ""},
    {reader::mappedcsv, field::length, "10'6\"", mm, refused, "line 1: the length 10'6\" is not a length"},
    {reader::mappedcsv, field::quantity, "1e400", ft, refused, "line 1: the quantity 1e400 is not a number"},
    {reader::mappedcsv, field::quantity, "1e-400", mm, refused, "line 1: the quantity 1e-400 is not a number"},
    {reader::tekcsv, field::quantity, "1,000", ft, 1000, ""},
    {reader::tekcsv, field::quantity, "12abc", ft, refused, "line 31: the quantity 12abc is not a number"},
    {reader::tekcsv, field::quantity, "10.6", ft, refused, "line 31: the quantity 10.6 is not a whole number"},
    {reader::tekcsv, field::quantity, "1e1", ft, 10, ""},
    {reader::tekcsv, field::multiplier, "-2", ft, refused, "line 31: the multiplier -2 is below 0"},
    {reader::tekcsv, field::length, "1,000", mm, 1000, ""},
    {reader::tekcsv, field::length, "1E1'", ft, refused, "line 31: the length 1E1' is not a length"},
    {reader::tekcsv, field::length, "12' - 6\"", ft, 600, ""},
    {reader::tekcsv, field::weight, "12 345", ft, 12345, ""},
    {reader::tekcsv, field::weight, "1,234.5 LBS", ft, 1234.5, ""},
    {reader::tekcsv, field::weight, "1,23", ft, refused, "Header line 25 of the file holds 1,23, which is not a number"},
    {reader::tekcsv, field::weight, "-100 LBS", ft, refused, "Header line 25 of the file holds -100 LBS, which is below 0"},
    {reader::tekcsv, field::weight, "1E300", ft, refused, "holds 1E300, which is more than any list weighs"},
    // .shp records, fixed columns.
    {reader::shp, field::quantity, "-5", ft, refused, "line 1: the quantity -5 is below 0"},
    {reader::shp, field::quantity, "10.6", ft, refused, "line 1: the quantity 10.6 is not a whole number"},
    {reader::shp, field::quantity, "0x10", ft, refused, "line 1: the quantity 0x10 is not a number"},
    {reader::shp, field::quantity, "+10", ft, 10, ""},
    {reader::shp, field::length, "010120", ft, refused, "line 1: the tag length 010120 is not a length in feet, inches"},
    {reader::shp, field::length, "010006", ft, refused, "line 1: the tag length 010006 is not a length in feet, inches"},
    {reader::shp, field::length, "01 000", ft, refused, "line 1: the tag length 01 000 is not a length in feet, inches"},
    {reader::shp, field::length, "0,1000", ft, refused, "line 1: the tag length 0,1000 is not a length in feet, inches"},
    {reader::shp, field::length, "010063", ft, (10 * 12 + 6) * 4 + 3, ""},
    {reader::shp, field::length, "3 000", mm, refused, "line 1: the tag length 3 000 is not a number"},
    {reader::shp, field::length, "1E3", mm, refused, "line 1: the tag length 1E3 is not a number"},
    {reader::shp, field::length, "000000", ft, refused, "line 1: the record of mark M1 has no tag length"},
    {reader::shp, field::quantity, "   0", ft, refused, "line 1: the record of mark M1 has no quantity"},
    {reader::shp, field::quantity, "\xEF\xBC\x95", ft, refused, "line 1: the quantity \xEF\xBC\x95 is not a number"},
    {reader::shp, field::quantity, "5\t", ft, 5, ""},
    {reader::shp, field::quantity, "1\t2", ft, refused, "line 1: the quantity 1\t2 is not a number"},
    {reader::shp, field::length, "3000", mm, 3000, ""},
    // The ASA interchange file, fixed columns.
    {reader::asafile, field::quantity, "  -3 ", ft, refused, "line 1: the quantity -3 is below 0"},
    {reader::asafile, field::quantity, "  2.5", ft, refused, "line 1: the quantity 2.5 is not a whole number"},
    {reader::asafile, field::quantity, " 1 2 ", ft, refused, "line 1: the quantity 1 2 is not a number"},
    {reader::asafile, field::quantity, "1e1  ", ft, refused, "line 1: the quantity 1e1 is not a number"},
    {reader::asafile, field::quantity, "  +10", ft, 10, ""},
    // A multiplier is a count: a fraction of it is no number of bars.
    {reader::asafile, field::multiplier, "1.5", ft, refused, "line 1: the multiplier 1.5 is not a whole number"},
    {reader::asafile, field::multiplier, ".01", ft, refused, "line 1: the multiplier .01 is not a whole number"},
    {reader::asafile, field::multiplier, "  3", ft, 6, ""},
    {reader::asafile, field::multiplier, "   ", ft, 2, ""},
    {reader::asafile, field::multiplier, " -2", ft, refused, "line 1: the multiplier -2 is below 0"},
    {reader::asafile, field::length, "99999", ft, refused, "line 1: the length 99999 is not a length in feet, inches"},
    {reader::asafile, field::length, "+2006", ft, refused, "line 1: the length +2006 is not a length in feet, inches"},
    {reader::asafile, field::length, "20,06", ft, refused, "line 1: the length 20,06 is not a length in feet, inches"},
    {reader::asafile, field::length, "-2006", ft, refused, "line 1: the length -2006 is not a length in feet, inches"},
    {reader::asafile, field::length, "20063", ft, (20 * 12 + 6) * 4 + 3, ""},
    {reader::asafile, field::length, "3 000", mm, refused, "line 1: the length 3 000 is not a number"},
    {reader::asafile, field::length, "40000", mm, refused, "line 1: the length 40000 is longer than a length field holds"},
    {reader::asafile, field::weight, "1,234.5", ft, 1234.5, ""},
    {reader::asafile, field::weight, "12 345", ft, 12345, ""},
    {reader::asafile, field::weight, "1,2x", ft, refused, "line 2: the weight 1,2x is not a number"},
    {reader::asafile, field::weight, "-257", ft, refused, "line 2: the weight -257 is below 0"},
    {reader::asafile, field::turns, "10.5", ft, 10.5 * 48, ""},
    {reader::asafile, field::turns, "10", mm, 12, ""},
    {reader::asafile, field::turns, "10.5", mm, refused, "line 2: the bend record of line 1: the turns 10.5 are not a whole number"},
    {reader::asafile, field::turns, "-4", ft, refused, "line 2: the bend record of line 1: the turns -4 are below 0"},
    {reader::asafile, field::turns, "1O", ft, refused, "line 2: the bend record of line 1: the turns 1O are not a number"},
    // The printed ASA report.
    {reader::asareport, field::quantity, "2.5", ft, refused, "line 2: the quantity 2.5 is not a whole number"},
    {reader::asareport, field::quantity, "-3", ft, refused, "line 2: the quantity -3 is below 0"},
    {reader::asareport, field::quantity, "+3", ft, 3, ""},
    {reader::asareport, field::multiplier, "3", ft, 6, ""},
    {reader::asareport, field::multiplier, "2.5", ft, refused, "line 2: the multiplier 2.5 is not a whole number"},
    {reader::asareport, field::length, "10-13", ft, refused, "line 2: the length 10-13 is not a length"},
    {reader::asareport, field::length, "1E1", ft, refused, "line 2: the length 1E1 is not a length"},
    {reader::asareport, field::weight, "1,234.5", ft, 1234.5, ""},
    {reader::asareport, field::weight, "12x", ft, refused, "line 3: the weight 12x is not a number"},
    // CSF and TXT bar lists.
    {reader::csf, field::quantity, "2.5", ft, refused, "line 1: the quantity 2.5 is not a whole number"},
    {reader::csf, field::quantity, "-3", ft, refused, "line 1: the quantity -3 is below 0"},
    {reader::csf, field::multiplier, "2.5", ft, refused, "line 1: the multiplier 2.5 is not a whole number"},
    {reader::csf, field::multiplier, "0.01", ft, refused, "line 1: the multiplier 0.01 is not a whole number"},
    {reader::csf, field::multiplier, "", ft, 2, ""},
    {reader::csf, field::multiplier, "3", ft, 6, ""},
    {reader::csf, field::multiplier, "1x", ft, refused, "line 1: the multiplier 1x is not a number"},
    {reader::csf, field::length, "1234", ft, refused, "line 1: the length 1234 is not a length"},
    {reader::csf, field::length, "1,500", mm, 1500, ""},
    {reader::txtstandard, field::quantity, "12abc", ft, refused, "line 1: the quantity 12abc is not a number"},
    {reader::txtstandard, field::quantity, "1,000", ft, 1000, ""},
    {reader::txtstandard, field::quantity, "1'000", ft, refused, "line 1: the quantity 1'000 is not a number"},
    {reader::mappedcsv, field::quantity, "5\"", ft, refused, "line 1: the quantity 5\" is not a number"},
    {reader::mappedcsv, field::quantity, "5\t10", ft, refused, "line 1: the quantity 5\t10 is not a number"},
    {reader::mappedcsv, field::length, "1\t000", mm, refused, "line 1: the length 1\t000 is not a length"},
    {reader::mappedcsv, field::length, "--5", ft, refused, "line 1: the length --5 is below 0"},
    {reader::tekcsv, field::quantity, "5\t10", ft, refused, "line 31: the quantity 5\t10 is not a number"},
    {reader::csf, field::quantity, "5\t10", ft, refused, "line 1: the quantity 5\t10 is not a number"},
    {reader::txtstandard, field::quantity, "5\t10", ft, refused, "line 1: the quantity 5\t10 is not a number"},
    {reader::txtstandard, field::length, "5.06", ft, 264, ""},
    {reader::txtstandard, field::length, "5.6.1", ft, refused, "line 1: the length 5.6.1 is not a length"},
    {reader::txtsite, field::quantity, "1e-1", mm, refused, "line 1: the quantity 1e-1 is not a whole number"},
    {reader::txtsite, field::length, "3,000", mm, 3000, ""},
    {reader::txtsite, field::length, "3 m", mm, refused, "line 1: the length 3 m is not a length"},
    // A blank after a length is no part of it: the quarter digit at its end still counts.
    {reader::txtsite, field::length, "0-001 ", ft, 1, ""},
    {reader::txtstandard, field::length, " 12-063 ", ft, 603, ""},
};

// The index comes first because many rows share a reader and a field, and GoogleTest needs unique
// names. A row added in the middle renumbers the ones after it, which matters to a filter that
// names a single case.
std::string casename(const ::testing::TestParamInfo<numbercase>& info) {
    std::string n = std::to_string(info.index) + "_" + readername(info.param.from) + "_" + fieldname(info.param.what);
    // GoogleTest takes only letters, digits and underscores in these names. The cast is needed
    // because isalnum is undefined for a negative char.
    for (char& ch : n)
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_')) ch = '_';
    return n;
}

// Makes one test of each row; the first is named 0_mapped_CSV_quantity.
INSTANTIATE_TEST_SUITE_P(Fields, importnumbers_test, ::testing::ValuesIn(numbercases), casename);

} // namespace
} // namespace tlv
