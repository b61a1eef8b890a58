// The ASA interchange file import: bar records and their multipliers, headers into the release,
// the grades of the bar records, the stated weight, bend records by mark, the import-side type
// table, line ends, varying series and what does not fit.
#include "convert/asaimport.h"

#include "common/text.h"
#include "convert/asabendtypes.h"
#include "convert/asa_fixture.h"
#include "convert/asaformat.h"
#include "convert/asaworkrecord.h"
#include "core/state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tlv {
namespace {

using test::asafile;
using test::asaline;
using namespace asa;

// A straight bar record: quantity, size, FFIIQ length from column 17, mark, grade field.
std::string barrecord(std::string qty, std::string size, std::string length, std::string mark, std::string grade = "",
                std::string mult = "") {
    return asaline({{1, "6R"}, {4, qty}, {9, mult}, {13, size}, {17, length}, {22, mark}, {49, grade}});
}

// A bend record: size, type text, mark, the eleven dimensions A B C D E F G H J K O as FFIIQ.
std::string bendrecord(std::string size, std::string type, std::string mark,
                 std::initializer_list<std::pair<int, std::string>> dims, std::string code = "2R") {
    std::string s = asaline({{1, code}, {3, size}, {5, type}, {12, mark}});
    for (const auto& [letter, text] : dims) {
        const std::size_t at = static_cast<std::size_t>(18 + 5 * (letter - 1) - 1);
        if (s.size() < at + 5) s.resize(at + 5, ' ');
        s.replace(at, text.size(), text);
    }
    return s;
}

struct imported {
    import_result result;
    relline release{};
    int asked = 0;
};

imported run(const std::string& bytes, import_settings s = {}, relline release = {}, bool dash = false) {
    imported out;
    out.release = release;
    out.result = importasafile(bytes, out.release, s, [&out, dash] {
        ++out.asked;
        return dash;
    });
    return out;
}

olddetline& rec(imported& r, int k) { return r.result.records[static_cast<std::size_t>(k)]; }

// The coating letter of a grade field: the last of E, G, S, W found, in that order, any case.
TEST(asaformat, CoatingLetterOfAGradeField) {
    const struct {
        const char* grade;
        char letter;
    } cases[] = {{"60E", 'E'}, {"60e", 'E'}, {"E G", 'G'}, {"gw", 'W'}, {"WE", 'W'}, {"S60", 'S'},
                 {"60", '\0'},  {"", '\0'},   {"\xE9", '\0'}, {"ESGW", 'W'}, {"es", 'S'}};
    for (const auto& c : cases) EXPECT_EQ(coatingchar(c.grade), c.letter) << "'" << c.grade << "'";
}

// The columns of a bar record are read whole: a number with blanks around it, a length in
// FFIIQ; anything else refuses the bar, naming its line and the field.
TEST(asaimport, ColumnTextsReadAsNumbers) {
    const struct {
        const char* qty;
        const char* length;
        std::int16_t wantqty, wantlength;
        const char* refused; // "" when the bar is read
    } cases[] = {
        {"   12", "2006 ", 12, (20 * 12 + 6) * 4, ""},
        {"00007", "00100", 7, 10 * 4, ""},
        {"\t  7 ", " 1061", 7, (12 + 6) * 4 + 1, ""},
        {"  +10", "10063", 10, (10 * 12 + 6) * 4 + 3, ""},
        {"  7.0", "    3", 7, 3, ""},
        {" 1 2 ", "2006 ", 0, 0, "line 1: the quantity 1 2 is not a number"},
        {"  2.5", "2006 ", 0, 0, "line 1: the quantity 2.5 is not a whole number"},
        {"  3.5", "2006 ", 0, 0, "line 1: the quantity 3.5 is not a whole number"},
        {"1e1  ", "2006 ", 0, 0, "line 1: the quantity 1e1 is not a number"},
        {"  -3 ", "2006 ", 0, 0, "line 1: the quantity -3 is below 0"},
        {"  x9 ", "2006 ", 0, 0, "line 1: the quantity x9 is not a number"},
        {"   12", " 5 61", 0, 0, "line 1: the length 5 61 is not a length in feet, inches and quarters (FFIIQ)"},
        {"   12", "1-061", 0, 0, "line 1: the length 1-061 is not a length in feet, inches and quarters (FFIIQ)"},
        {"   12", "1\t061", 0, 0, "line 1: the length 1\t061 is not a length in feet, inches and quarters (FFIIQ)"},
        {"   12", "+1061", 0, 0, "line 1: the length +1061 is not a length in feet, inches and quarters (FFIIQ)"},
        {"   12", "-1 6 ", 0, 0, "line 1: the length -1 6 is not a length in feet, inches and quarters (FFIIQ)"},
        {"   12", "1x061", 0, 0, "line 1: the length 1x061 is not a length in feet, inches and quarters (FFIIQ)"},
        {"   12", "99999", 0, 0, "line 1: the length 99999 is not a length in feet, inches and quarters (FFIIQ)"},
        {"   12", "20,06", 0, 0, "line 1: the length 20,06 is not a length in feet, inches and quarters (FFIIQ)"},
    };
    for (const auto& c : cases) {
        imported r = run(asafile({barrecord(c.qty, " 6", c.length, "B1")}));
        if (std::string(c.refused).empty()) {
            ASSERT_EQ(r.result.count, 1) << "'" << c.qty << "' '" << c.length << "'";
            EXPECT_EQ(wqty(rec(r, 1)), c.wantqty) << "'" << c.qty << "'";
            EXPECT_EQ(wtaglen(rec(r, 1)), c.wantlength) << "'" << c.length << "'";
            EXPECT_TRUE(r.result.notread.empty());
        } else {
            EXPECT_EQ(r.result.count, 0) << "'" << c.qty << "' '" << c.length << "'";
            ASSERT_EQ(r.result.notread.size(), 1u) << "'" << c.qty << "' '" << c.length << "'";
            EXPECT_EQ(r.result.notread[0], c.refused);
        }
    }
}

TEST(asaimport, QuantityTimesMultiplierSizeLengthMarkNoteAndCodes) {
    std::string line = barrecord("    5", " 6", "2006 ", "B12", "  60", "  2");
    line = asaline({{1, line}, {31, "A"}, {32, "B"}, {63, "NOTE TEXT"}});
    imported r = run(asafile({line}));
    ASSERT_EQ(r.result.count, 1);
    olddetline& b = rec(r, 1);
    EXPECT_EQ(wqty(b), 10);
    EXPECT_EQ(wsizenumber(b), 6);
    EXPECT_EQ(wtaglen(b), (20 * 12 + 6) * 4); // 2006 and a blank quarter column
    EXPECT_EQ(whalfcutlen(b), 492);
    EXPECT_EQ(trimvalue(b.oldmark), "B12");
    EXPECT_EQ(b.oldcode1.str(), "A");
    EXPECT_EQ(b.oldcode2.str(), "B");
    EXPECT_EQ(r.result.notes[1], "NOTE TEXT");
    EXPECT_EQ(wbentflag(b), 0);
    // A multiplier of 0 counts as 1; blank quantity columns read 0.
    imported z = run(asafile({barrecord("    7", " 4", " 1000", "", "", "  0"), barrecord("", " 4", " 1000", "")}));
    EXPECT_EQ(wqty(rec(z, 1)), 7);
    EXPECT_EQ(wqty(rec(z, 2)), 0);
}

TEST(asaimport, MetricSizesJoinALengthThatStartsInColumn16) {
    import_settings s;
    s.metric = true;
    s.imperialsizes = false;
    // Size 15 from columns 13-16, metric length in columns 16-21.
    imported r = run(asafile({asaline({{1, "6R"}, {4, "1"}, {13, "15"}, {17, "10000"}, {22, "M1"}})}), s);
    EXPECT_EQ(wsizenumber(rec(r, 1)), 15);
    EXPECT_EQ(wtaglen(rec(r, 1)), 10000);
    // A length text written from column 16 meets the size in its columns: "15 1" is no size, and
    // the bar is refused, never read as size 151.
    imported joined = run(asafile({asaline({{1, "6R"}, {4, "1"}, {13, "15"}, {16, "1000"}, {22, "M1"}})}), s);
    EXPECT_EQ(joined.result.count, 0);
    ASSERT_EQ(joined.result.notread.size(), 1u);
    EXPECT_EQ(joined.result.notread[0], "line 1: the size 15 1 is not a number");
}

TEST(asaimport, HeaderGradesAndReleaseFields) {
    // "70" gives 706 (a bar of grade code 0 leaves it).
    imported a = run(asafile({asaline({{1, "1A"}, {82, "  70"}}), barrecord("1", "4", " 1000", "")}));
    EXPECT_EQ(trimvalue(a.release.grade), "706");
    // "60E" gives Matcode E and grade 60.
    imported b = run(asafile({asaline({{1, "3B"}, {21, " 60E"}}), barrecord("1", "4", " 1000", "", "  60")}));
    EXPECT_EQ(trimvalue(b.release.Matcode), "E");
    EXPECT_EQ(trimvalue(b.release.grade), "60");
    // M gives FX; material usage and drawing number from 3A, cut to their fields.
    imported c = run(asafile({asaline({{1, "3A"}, {24, "  FOOTINGS AND WALLS"}, {55, "DWG-123456"}}),
                              asaline({{1, "1A"}, {82, "M60 "}}), barrecord("1", "4", " 1000", "", "  60")}));
    EXPECT_EQ(trimvalue(c.release.Matcode), "FX");
    EXPECT_EQ(trimvalue(c.release.Materialusage), "FOOTINGS AND WALLS");
    EXPECT_EQ(c.release.dwgno.str(), "DWG-1234");
    // Filled fields stay.
    relline filled{};
    filled.Matcode = "GA";
    filled.Materialusage = "MINE";
    imported d = run(asafile({asaline({{1, "3A"}, {24, "THEIRS"}}), asaline({{1, "1A"}, {82, " E60"}}),
                              barrecord("1", "4", " 1000", "", "  60")}),
                     {}, filled);
    EXPECT_EQ(trimvalue(d.release.Matcode), "GA");
    EXPECT_EQ(trimvalue(d.release.Materialusage), "MINE");
}

TEST(asaimport, ReleaseGradeFromTheBarRecords) {
    const std::string header = asaline({{1, "1A"}, {82, "  60"}});
    struct grade_case {
        std::vector<std::string> grades;
        std::string expected;
    };
    const grade_case cases[] = {
        {{"  60", "  60", "  70", "  70"}, "70"}, // the leading code-0 records do not count
        {{"  70", "  60"}, ""},                   // different codes
        {{}, ""},                                 // headers and no bar record
        {{"  60", "  60"}, "60"},                 // all grade 60: the header grade stays
        {{"  40", "  40"}, "40"},                 // code 1 is stored as grade 40
        {{"  75"}, "75"},
    };
    for (const grade_case& c : cases) {
        std::string bytes = header + "\r\n";
        for (const std::string& g : c.grades) bytes += barrecord("1", "4", " 1000", "", g) + "\r\n";
        imported r = run(bytes);
        EXPECT_EQ(trimvalue(r.release.grade), c.expected) << c.grades.size() << " bars";
    }
    // Alternate-size bars (code 2) leave the grade as read.
    imported alt = run(asafile({header, asaline({{1, "6P"}, {4, "1"}, {13, " 4"}, {17, "1000 "}, {49, "  60"}})}));
    EXPECT_EQ(trimvalue(alt.release.grade), "60");
}

TEST(asaimport, StatedWeight) {
    imported r = run(asafile({barrecord("1", "4", " 1000", ""), asaline({{1, "8 WEIGHT:"}, {11, "     123456"}})}));
    EXPECT_TRUE(r.result.weightstated);
    EXPECT_EQ(r.result.statedweight, 123456);
    imported none = run(asafile({barrecord("1", "4", " 1000", "")}));
    EXPECT_FALSE(none.result.weightstated);
    // The last one wins, any case.
    imported two = run(asafile({"8 WEIGHT: 5", "x Weight   77"}));
    EXPECT_EQ(two.result.statedweight, 77);
}

TEST(asaimport, BendRecordsByMark) {
    // Two 2R records for one mark: both applied, the second stands.
    const std::string bytes = asafile({
        bendrecord(" 5", " 17", "A1", {{A, " 1000"}, {B, " 2000"}}),
        bendrecord(" 6", "  2", "A1", {{A, "30000"}, {G, "  060"}}),
        bendrecord(" 8", "  2", "", {{A, " 1000"}}),
        asaline({{1, "6R"}, {4, "3"}, {22, "A1"}}),
        asaline({{1, "6R"}, {4, "4"}, {13, " 4"}, {17, " 5000"}}),
    });
    imported r = run(bytes);
    olddetline& a1 = rec(r, 1);
    EXPECT_EQ(trimvalue(a1.oldtyp), "2");
    EXPECT_EQ(wsizenumber(a1), 6);
    EXPECT_EQ(a1.olddims[1], 30 * 48);
    EXPECT_EQ(a1.olddims[2], 0);
    EXPECT_EQ(a1.olddims[7], 24);
    EXPECT_EQ(wbentflag(a1), 1);
    EXPECT_EQ(whalfcutlen(a1), 0);
    // A blank mark takes no bend, even with a blank-marked 2R in the file.
    olddetline& plain = rec(r, 2);
    EXPECT_TRUE(isblank(plain.oldtyp));
    EXPECT_EQ(wsizenumber(plain), 4);
    EXPECT_EQ(wbentflag(plain), 0);
}

TEST(asaimport, TypeT3ByItsAAndB) {
    // T3 with A = B = 0 stays T3 (G to K); with A > 0 it becomes T3A (B to G, G to K).
    imported r = run(asafile({
        bendrecord(" 5", "T 3", "S1", {{C, "  050"}, {G, "  100"}}),
        bendrecord(" 5", "T 3", "S2", {{A, "  020"}, {B, "  030"}, {C, "  050"}, {G, "  100"}}),
        asaline({{1, "6R"}, {4, "1"}, {22, "S1"}}),
        asaline({{1, "6R"}, {4, "1"}, {22, "S2"}}),
    }));
    olddetline& s1 = rec(r, 1);
    EXPECT_EQ(trimvalue(s1.oldtyp), "T3");
    EXPECT_EQ(s1.olddims[3], 0);
    EXPECT_EQ(s1.olddims[7], 0);
    EXPECT_EQ(s1.olddims[11], 40); // K
    olddetline& s2 = rec(r, 2);
    EXPECT_EQ(trimvalue(s2.oldtyp), "T3A");
    EXPECT_EQ(s2.olddims[1], 8);
    EXPECT_EQ(s2.olddims[2], 0);
    EXPECT_EQ(s2.olddims[7], 12); // G: the old B
    EXPECT_EQ(s2.olddims[11], 40); // K: the old G
}

TEST(asaimport, LineEndsOfAnyKindAndLongLines) {
    const std::string crlf = asafile({barrecord("1", "4", " 1000", "X1"), barrecord("2", "5", "2000 ", "X2")});
    std::string lf = crlf, cr = crlf;
    lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
    cr.erase(std::remove(cr.begin(), cr.end(), '\n'), cr.end());
    const std::string kept = lf;
    for (const std::string* bytes : std::vector<const std::string*>{&crlf, &lf, &cr}) {
        imported r = run(*bytes);
        ASSERT_EQ(r.result.count, 2);
        EXPECT_EQ(wqty(rec(r, 2)), 2);
        EXPECT_EQ(wtaglen(rec(r, 2)), 20 * 48);
    }
    EXPECT_EQ(lf, kept);
    // A bar record padded far past 250 characters is still one record.
    imported wide = run(barrecord("3", "4", " 1000", "W1") + std::string(5000, ' ') + "\n");
    EXPECT_EQ(wqty(rec(wide, 1)), 3);
}

TEST(asaimport, GradeCodesOfBarRecords) {
    import_settings s;
    imported r = run(asafile({barrecord("1", "4", " 1000", "", "  40"), barrecord("1", "4", " 1000", "", "  75"),
                              barrecord("1", "4", " 1000", "", "E 60"),
                              asaline({{1, "6P"}, {4, "1"}, {13, " 4"}, {17, " 1000"}, {49, "  60"}})}),
                     s);
    EXPECT_EQ(wgradecode(rec(r, 1)), 1);
    EXPECT_EQ(wgradecode(rec(r, 2)), 75);
    EXPECT_EQ(wgradecode(rec(r, 3)), 0);
    EXPECT_EQ(wcoatcode(rec(r, 3)), 1);
    EXPECT_EQ(wgradecode(rec(r, 4)), 2);
    EXPECT_EQ(asagradecode("40", false), 0);
    EXPECT_EQ(asagradecode("", true), 0);
    EXPECT_EQ(asagradecode("0000000070", true), 70);
}

TEST(asaimport, VaryingSeriesMembersAndQuantities) {
    struct series_case {
        std::string total;
        std::size_t members;
        std::vector<int> qty;
    };
    const series_case cases[] = {
        {"   21", 6, {1, 4, 4, 4, 4, 4}},
        {"   20", 5, {4, 4, 4, 4, 4}},
    };
    for (const series_case& c : cases) {
        // Size in 13-14, the two end lengths 10 ft and 15 ft, multiplier 1, 4 a member.
        const std::string line =
            asaline({{1, "6R"}, {4, c.total}, {13, " 5"}, {17, "1500 "}, {22, "405"}, {34, "V"}, {38, "  4"},
                     {43, "1000 "}});
        imported r = run(asafile({line}), {}, {}, true);
        ASSERT_EQ(static_cast<std::size_t>(r.result.count), c.members) << c.total;
        for (std::size_t k = 1; k <= c.members; ++k) {
            EXPECT_EQ(wqty(rec(r, static_cast<int>(k))), c.qty[k - 1]) << c.total << " member " << k;
            EXPECT_EQ(wvarygroup(rec(r, static_cast<int>(k))), 1);
        }
        EXPECT_EQ(wtaglen(rec(r, 1)), 480); // the shorter bar first
        EXPECT_EQ(trimvalue(rec(r, 1).oldmark), c.members < 10 ? "405-1" : "405-01");
        EXPECT_EQ(r.asked, 1);
    }
}

TEST(asaimport, TheMarksQuestionOncePerFile) {
    const std::string series = asaline({{1, "6R"}, {4, "8"}, {13, " 5"}, {17, "1500 "}, {22, "405"}, {34, "S"},
                                        {38, "  2"}, {43, "1000 "}});
    imported r = run(asafile({"4T  VARYING BARS", series, "4T  END", series, "7M SERIES", series}));
    EXPECT_EQ(r.asked, 1);
    EXPECT_EQ(r.result.count, 12);
    EXPECT_EQ(wvarygroup(rec(r, 1)), 2); // the title and the series each count a group
    imported none = run(asafile({barrecord("1", "4", " 1000", "")}));
    EXPECT_EQ(none.asked, 0);
}

TEST(asaimport, SeriesOfOneMemberOrNoneIsOnePlainLine) {
    for (const char* per : {"  0", " 30"}) {
        const std::string line = asaline(
            {{1, "6R"}, {4, "   12"}, {13, " 5"}, {17, "1500 "}, {22, "405"}, {34, "V"}, {38, per}, {43, "1000 "}});
        imported r = run(asafile({line}));
        ASSERT_EQ(r.result.count, 1) << per;
        EXPECT_EQ(wqty(rec(r, 1)), 12);
        EXPECT_EQ(wtaglen(rec(r, 1)), 15 * 48);
    }
}

TEST(asaimport, SeriesWithBendRecordsAtBothEnds) {
    const std::string bytes = asafile({
        bendrecord(" 6", " 17", "V1", {{A, "1000 "}, {B, "2000 "}}),
        bendrecord(" 6", " 17", "V1", {{A, "1400 "}, {B, "2000 "}}, "2V"),
        asaline({{1, "6R"}, {4, "3"}, {22, "V1"}, {34, "G"}, {38, "  1"}}),
    });
    imported r = run(bytes, {}, {}, true);
    ASSERT_EQ(r.result.count, 3);
    EXPECT_EQ(rec(r, 1).olddims[1], 480);
    EXPECT_EQ(rec(r, 2).olddims[1], 576);
    EXPECT_EQ(rec(r, 3).olddims[1], 672);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(wsizenumber(rec(r, k)), 6);
        EXPECT_EQ(trimvalue(rec(r, k).oldtyp), "17");
    }
}

TEST(asaimport, WhatDoesNotFitIsCounted) {
    import_settings s;
    s.capacity = 2;
    imported r = run(asafile({barrecord("99999", "4", " 1000", ""), barrecord("1", "4", " 1000", ""),
                              barrecord("2", "4", " 1000", ""), barrecord("3", "4", " 1000", "")}),
                     s);
    EXPECT_EQ(r.result.count, 2);
    EXPECT_EQ(r.result.linesdropped, 1);
    EXPECT_EQ(wqty(rec(r, 1)), 1) << "a quantity too large refuses its bar, never read as 0";
    ASSERT_EQ(r.result.notread.size(), 1u);
    EXPECT_EQ(r.result.notread[0], "line 1: the quantity 99999 does not fit a bar line");
    EXPECT_EQ(r.result.overflowed, 0);
    import_settings b;
    b.bendcapacity = 1;
    imported bends = run(asafile({bendrecord(" 5", " 17", "A", {}), bendrecord(" 5", " 17", "B", {})}), b);
    EXPECT_EQ(bends.result.bendsdropped, 1);
}

} // namespace
} // namespace tlv
