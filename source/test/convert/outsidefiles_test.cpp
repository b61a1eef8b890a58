// Files of our own for every text reader of another system's bar list, in an imperial and a
// metric job: a byte-order mark, a tab or NUL inside a field, a short record, a number with
// trailing text, a blank and a huge number. Each field comes in as the file holds it or its line
// is refused, named with the text as the file holds it; no line comes in half.
#include "blockops/textlists.h"
#include "convert/asareader.h"
#include "convert/csvimport.h"
#include "convert/importer.h"
#include "convert/shpimport.h"

#include "common/barsize.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "convert/asa_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "support/temp_drive.h"
#include "weights/lineweight.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tlv {
namespace {

using test::asaline;

// One reader: a file of one bar line made of its quantity, mark and length texts, and the read.
struct reader {
    const char* name;
    std::function<std::string(const std::string& qty, const std::string& mark, bool imperial)> file;
    std::function<import_output(const std::string& bytes)> read;
};

std::string tekheader() {
    std::string s;
    for (int n = 1; n <= 30; ++n) s += (n == 2 ? std::string("USAGE") : n == 25 ? std::string("") : "H" + std::to_string(n)) + "\r\n";
    return s;
}

const std::vector<reader>& readers() {
    static const std::vector<reader> all = {
        {"tek",
         [](const std::string& qty, const std::string& mark, bool imperial) {
             return tekheader() + "BARLINE,,," + mark + ",," + (imperial ? "5" : "15M") + ",1," + qty + "," +
                    (imperial ? "10'6" : "3000") + "\r\n";
         },
         [](const std::string& bytes) {
             import_output out;
             relline r{};
             importcsvbarlines(bytes, out, r);
             return out;
         }},
        {"mapped",
         [](const std::string& qty, const std::string& mark, bool imperial) {
             return mark + "," + qty + "," + (imperial ? "5" : "15M") + "," + (imperial ? "10'6" : "3000") + "\r\n";
         },
         [](const std::string& bytes) {
             import_output out;
             importcsvbyindex(bytes, "11,7,8,9", out);
             return out;
         }},
        {"csf",
         [](const std::string& qty, const std::string& mark, bool imperial) {
             return "BARSET,x,x," + mark + ",GR60," + (imperial ? "5" : "15M") + "," + qty + ",1," +
                    (imperial ? "10-6" : "3000") + "\r\n";
         },
         [](const std::string& bytes) { return readcsfbytes(bytes); }},
        {"txt",
         [](const std::string& qty, const std::string& mark, bool imperial) {
             return "0," + qty + "," + (imperial ? "5" : "15M") + "," + (imperial ? "10-6" : "3000") + "," + mark + "\r\n";
         },
         [](const std::string& bytes) { return readtxtstandardbytes(bytes); }},
        {"shp",
         [](const std::string& qty, const std::string& mark, bool imperial) {
             std::string q = qty;
             if (q.size() < 4) q.insert(0, 4 - q.size(), ' ');
             return asaline({{1, q}, {5, imperial ? "05" : "15"}, {7, imperial ? " 10060" : "  3000"}, {19, mark}}) + "\r\n";
         },
         [](const std::string& bytes) {
             import_output out;
             importshpfile(bytes, out);
             return out;
         }},
        {"asa",
         [](const std::string& qty, const std::string& mark, bool imperial) {
             std::string q = qty;
             if (q.size() < 5) q.insert(0, 5 - q.size(), ' ');
             return (imperial ? asaline({{1, "6R"}, {4, q}, {13, " 5"}, {17, "10060"}, {22, mark}})
                              : asaline({{1, "6R"}, {4, q}, {13, "  15"}, {16, "  3000"}, {22, mark}})) +
                    "\r\n";
         },
         [](const std::string& bytes) {
             import_output out;
             relline r{};
             readasafile(bytes, "X.ASA", out, r);
             return out;
         }},
    };
    return all;
}

class outsidefiles_test : public ::testing::TestWithParam<bool> {
  protected:
    temp_drive drive{"C"};
    outsidefiles_test() {
        const bool imperial = GetParam();
        setsizemode(imperial ? "I" : "H");
        app.imperialmode = imperial;
        app.metricmode = !imperial;
        app.barlistingmode = true;
        // Known in every size mode: the imperial job's #5, the metric job's 15M.
        test::put_material(1, "R", "", "5", "", 1.043).wtfactor = "L";
        test::put_material(2, "R", "", "15M", "", 1.57).wtfactor = "L";
    }
};

// A count field read whole in every reader: a tab or NUL inside it, trailing text, an
// exponent past a double and a figure past a line are refused and named as the file holds them.
TEST_P(outsidefiles_test, QuantityFieldsReadWholeOrRefusedAsTheFileHoldsThem) {
    const bool imperial = GetParam();
    const struct {
        std::string qty;
        int want; // -1: refused
    } cases[] = {
        {"12", 12},
        {"5\t10", -1},
        {std::string("5\0" "1", 3), -1},
        {"12abc", -1},
        {"1e400", -1},
        {"99999", -1},
        {"3.5", -1},
        {"-2", -1},
    };
    for (const reader& r : readers()) {
        for (const auto& c : cases) {
            if ((std::string_view(r.name) == "shp" && c.qty.size() > 4) || c.qty.size() > 5) continue;
            const import_output out = r.read(r.file(c.qty, "A1", imperial));
            const std::string said = importproblemstext(out);
            if (c.want >= 0) {
                ASSERT_EQ(out.count(), 1u) << r.name << " '" << c.qty << "': " << said;
                EXPECT_EQ(out.lines[1].qty, c.want) << r.name;
                EXPECT_GT(out.lines[1].taglen, 0) << r.name;
                EXPECT_EQ(trimvalue(out.lines[1].mark.view()), "A1") << r.name;
                continue;
            }
            EXPECT_EQ(out.count(), 0u) << r.name << " '" << c.qty << "' came in as " << (out.count() ? out.lines[1].qty : 0);
            EXPECT_NE(said.find(trimvalue(c.qty)), std::string::npos)
                << r.name << " '" << c.qty << "' is not named as the file holds it: " << said;
        }
    }
}

// A byte-order mark (UTF-8, and UTF-16 in both byte orders) is no part of the first record:
// the first bar comes in with the rest.
TEST_P(outsidefiles_test, AByteOrderMarkLosesNoRecord) {
    const bool imperial = GetParam();
    for (const reader& r : readers()) {
        std::string text = r.file("3", "B1", imperial);
        // The mark before the first record, the header's rows for the fixed CSV in between.
        if (std::string_view(r.name) != "tek") text = text + r.file("4", "B2", imperial);
        else text = text + "BARLINE,,,B2,," + (imperial ? "5" : "15M") + ",1,4," + (imperial ? "10'6" : "3000") + "\r\n";
        const auto utf16 = [&text](bool little) {
            std::string s = little ? "\xFF\xFE" : "\xFE\xFF";
            for (const char c : text) {
                if (little) s += c, s += '\0';
                else s += '\0', s += c;
            }
            return s;
        };
        for (const std::string& bytes : {"\xEF\xBB\xBF" + text, utf16(true), utf16(false)}) {
            const import_output out = r.read(bytes);
            ASSERT_EQ(out.count(), 2u) << r.name << ": " << importproblemstext(out);
            EXPECT_EQ(out.lines[1].qty, 3) << r.name;
            EXPECT_EQ(trimvalue(out.lines[1].mark.view()), "B1") << r.name;
            EXPECT_EQ(out.lines[2].qty, 4) << r.name;
            EXPECT_EQ(out.lines[1].taglen, out.lines[2].taglen) << r.name;
        }
    }
}

// A length with trailing text, with a tab inside it, or past what a length holds refuses its
// line, named with the text as the file holds it; a good line beside it comes in.
TEST_P(outsidefiles_test, LengthFieldsReadWholeOrRefused) {
    const bool imperial = GetParam();
    const std::vector<std::string> bad = imperial
        ? std::vector<std::string>{"10-6x", "1\t0-6", "99999999-0", std::string(40, '9')}
        : std::vector<std::string>{"3000x", "3\t000", "99999999", std::string(40, '9')};
    const auto tek = [imperial](const std::string& length) {
        return "BARLINE,,,C1,," + std::string(imperial ? "5" : "15M") + ",1,2," + length + "\r\n";
    };
    const auto mapped = [imperial](const std::string& length) {
        return "C1,2," + std::string(imperial ? "5" : "15M") + "," + length + "\r\n";
    };
    const auto csf = [imperial](const std::string& length) {
        return "BARSET,x,x,C1,GR60," + std::string(imperial ? "5" : "15M") + ",2,1," + length + "\r\n";
    };
    for (const std::string& length : bad) {
        const std::string good = imperial ? "10-6" : "3000";
        {
            import_output out;
            relline rel{};
            importcsvbarlines(tekheader() + tek(good) + tek(length), out, rel);
            EXPECT_EQ(out.count(), 1u) << "tek " << length;
            EXPECT_NE(importproblemstext(out).find("line 32: the length " + length), std::string::npos)
                << "tek " << length << ": " << importproblemstext(out);
        }
        {
            import_output out;
            importcsvbyindex(mapped(good) + mapped(length), "11,7,8,9", out);
            EXPECT_EQ(out.count(), 1u) << "mapped " << length;
            EXPECT_NE(importproblemstext(out).find("line 2: the length " + length), std::string::npos)
                << "mapped " << length << ": " << importproblemstext(out);
        }
        {
            const import_output out = readcsfbytes(csf(good) + csf(length));
            EXPECT_EQ(out.count(), 1u) << "csf " << length;
            EXPECT_NE(importproblemstext(out).find("line 2: the length " + length), std::string::npos)
                << "csf " << length << ": " << importproblemstext(out);
        }
    }
}

// Short records: a mapped CSV row that stops after its quantity, a .shp record the line ends
// inside its tag length (its missing column blank); rows of empty fields are no lines.
TEST_P(outsidefiles_test, ShortRecordsAndEmptyRows) {
    const bool imperial = GetParam();
    {
        import_output out;
        importcsvbyindex(",,,,\r\n\"\",\"\"\r\n \t \r\nD1,2\r\n", "11,7,8,9", out);
        ASSERT_EQ(out.count(), 1u) << importproblemstext(out);
        EXPECT_EQ(trimvalue(out.lines[1].mark.view()), "D1");
        EXPECT_EQ(out.lines[1].qty, 2);
    }
    {
        // A fixed-form file whose header is cut short: its bar rows stand among the 30 header
        // lines. The file is refused whole, and the release keeps its fields.
        relline rel{};
        rel.dwgno = "DWG1";
        std::string bytes;
        for (int n = 1; n <= 4; ++n) bytes += "H" + std::to_string(n) + "\r\n";
        for (int k = 1; k <= 3; ++k)
            bytes += "BARLINE,,,F" + std::to_string(k) + ",," + (imperial ? "5" : "15M") + ",1,2," + (imperial ? "10'6" : "3000") + "\r\n";
        import_output out;
        importcsvbarlines(bytes, out, rel);
        EXPECT_EQ(out.count(), 0u);
        EXPECT_EQ(out.error, "Line 5 of the file is a BARLINE row, where the file's 30 header lines are due: its "
                             "header is cut short, so the file was not read.");
        EXPECT_EQ(trimvalue(rel.dwgno.view()), "DWG1");
        EXPECT_EQ(trimvalue(rel.Materialusage.view()), "");
    }
    if (imperial) {
        import_output out;
        importshpfile(asaline({{1, "   2"}, {5, "05"}, {7, "  100"}}) + "\r\n", out);
        // The tag length's sixth column, past the end of the line, reads as blank: 1 ft 0 in.
        ASSERT_EQ(out.count(), 1u) << importproblemstext(out);
        EXPECT_EQ(out.lines[1].taglen, 48);
    }
}

// A .shp record's two size columns name the job's material: in a hard-metric job the file's
// "15" is the material 15M, so the line weighs what it should; a size no material knows is
// named, never a line that weighs nothing.
TEST_P(outsidefiles_test, ShpSizesAreTheJobsMaterials) {
    const bool imperial = GetParam();
    const std::string tag = imperial ? " 10060" : "  3000";
    import_output out;
    importshpfile(asaline({{1, "   4"}, {5, imperial ? "05" : "15"}, {7, tag}, {19, "E1"}}) + "\r\n" +
                      asaline({{1, "   2"}, {5, "99"}, {7, tag}, {19, "E2"}}) + "\r\n",
                  out);
    ASSERT_EQ(out.count(), 1u) << importproblemstext(out);
    EXPECT_EQ(trimvalue(out.lines[1].szgr.view()), imperial ? "5" : "15M");
    EXPECT_GT(lineweight(out.lines[1]), 0);
    EXPECT_EQ(importproblemstext(out), "1 line was not read: line 2: the size 99 is no material of the job's.");
}

INSTANTIATE_TEST_SUITE_P(BothUnits, outsidefiles_test, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Imperial" : "Metric"; });

} // namespace
} // namespace tlv
