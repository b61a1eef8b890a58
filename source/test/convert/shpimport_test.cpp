// The .shp reader: fields, lengths in both units, dropped records, code translation and the
// two dimension placements.
#include "convert/shpimport.h"

#include "common/material_fixture.h"
#include "common/text.h"
#include "convert/asa_fixture.h"
#include "core/settings.h"
#include "core/state.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

namespace tlv {
namespace {

using test::asaline;

// The reader takes the unit mode from the global app state, so the fixture sets metric for each
// test; the imperial test switches over in its own body. Lengths are then whole millimetres.
class shpimport_test : public ::testing::Test {
  protected:
    shpimport_test() {
        app.imperialmode = false;
        app.metricmode = true;
        // The sizes the records name, materials of the job.
        test::put_material(1, "R", "", "5");
        test::put_material(2, "R", "", "10");
    }
    // Takes the bytes of a file and not a path, so a test decides on line ends, control characters
    // and encoding itself.
    static import_output run(const std::string& bytes) {
        import_output out;
        importshpfile(bytes, out);
        return out;
    }
};

// A record: qty, size, tag, cut, mark, code, then dimension values 1..14 by number.
std::string shprecord(std::string qty, std::string size, std::string tag, std::string cut, std::string mark,
                std::string code, std::initializer_list<std::pair<int, std::string>> values = {}) {
    // The numbers are the columns at which the fields start, counted from 1. A value has to be
    // padded by the caller if it should stand at the right of its field, as "   2" does for the
    // quantity.
    std::string s = asaline({{1, qty}, {5, size}, {7, tag}, {13, cut}, {19, mark}, {27, code}});
    for (const auto& [i, text] : values) {
        // Value 1 starts at column 30 and each value takes five columns, so value 14 starts at
        // column 95. The last -1 turns the column into a string index.
        const std::size_t at = static_cast<std::size_t>(30 + 5 * (i - 1) - 1);
        // Blanks fill the record up to the end of this value; without them replace would throw
        // when the position lies past the end.
        if (s.size() < at + 5) s.resize(at + 5, ' ');
        // As many characters are replaced as are written, so the columns behind keep their places.
        // A short text stands at the left of its five columns.
        s.replace(at, text.size(), text);
    }
    return s;
}

TEST_F(shpimport_test, FieldsTitlesAndRecordsWithoutABar) {
    const import_output out = run("TITLE OF THE LIST\r\n\r\n" + shprecord("   2", "05", "  1500", "     0", "A12", "0") +
                                  "\n" + shprecord("   2", "10", " 32001", "     0", "X", "") + "\r" +
                                  shprecord("   0", "10", "  1000", "", "Y", "") + "\r\n" +
                                  shprecord("   3", "10", "  1200", "  1100", "Z1", "000") + "\n" +
                                  shprecord("   4", "10", "      ", "", "W", "") + "\r\n" + "-------------\r\n");
    ASSERT_EQ(out.count(), 2u);
    EXPECT_EQ(trimvalue(out.lines[1].szgr.view()), "5");
    // The mark is set to the right of its eight characters, though the record has it at the left.
    EXPECT_EQ(out.lines[1].mark.view(), "     A12");
    EXPECT_EQ(out.lines[1].taglen, 1500);
    EXPECT_EQ(out.lines[1].cutlen, 1500) << "straight, cut = tag";
    EXPECT_EQ(trimvalue(out.lines[1].typ.view()), "");
    EXPECT_EQ(trimvalue(out.lines[2].szgr.view()), "10");
    EXPECT_EQ(trimvalue(out.lines[2].typ.view()), "") << "000 is straight";
    // A cut length that is given stays, even on a straight bar; only an empty or zero one is
    // filled from the tag length.
    EXPECT_EQ(out.lines[2].cutlen, 1100);
    // A title and a rule are passed over; a bar without pieces or length is named.
    EXPECT_EQ(importproblemstext(out), "3 lines were not read: line 4: the tag length 32001 is out of range; line 5: the "
                                       "record of mark Y has no quantity; line 7: the record of mark W has no tag length.");
}

// A control character is a character of its field: the columns after it stay where they are,
// and a number it stands in is no number.
TEST_F(shpimport_test, ControlCharactersKeepTheColumns) {
    const std::string bent = shprecord("   2", "10", "  1500", "  1400", "A\t1", "2", {{1, "  300"}});
    // The length 3 is passed because the text holds a zero byte, at which a plain literal would
    // end. The literal is split after \0 so that the 1 is not read as part of the escape.
    const std::string nul = shprecord("   2", "10", "  1500", "  1400", std::string("B\0" "1", 3), "2", {{1, "  300"}});
    const import_output out = run(bent + "\r\n" + nul + "\r\n" + shprecord("\x01  4", "10", "  1000", "", "C1", "") +
                                  "\r\n" + shprecord("   4", "10", " 1\t00", "", "C2", "") + "\r\n");
    ASSERT_EQ(out.count(), 2u) << importproblemstext(out);
    for (std::size_t k = 1; k <= 2; ++k) {
        EXPECT_EQ(trimvalue(out.lines[k].typ.view()), "2") << k;
        // The value stands behind the mark, at column 30. It reads 300 only if the tab or zero
        // byte in the mark took up exactly one column.
        EXPECT_EQ(out.lines[k].dim[1], 300) << k;
        EXPECT_EQ(out.lines[k].cutlen, 1400) << k;
    }
    EXPECT_EQ(trimvalue(out.lines[1].mark.view()), "A\t1");
    EXPECT_EQ(importproblemstext(out), "2 lines were not read: line 3: the quantity \x01  4 is not a number; line 4: "
                                       "the tag length 1\t00 is not a number.");
}

// A byte-order mark is passed over and UTF-16 decoded: the first record is read as the others.
TEST_F(shpimport_test, AByteOrderMarkIsPassedOver) {
    const std::string records = shprecord("   2", "05", "  1500", "", "A1", "") + "\r\n" +
                                shprecord("   3", "05", "  1600", "", "A2", "") + "\r\n";
    std::string le = "\xFF\xFE", be = "\xFE\xFF";
    for (const char c : records) {
        // The records are plain ASCII, so UTF-16 is each byte with a zero byte beside it: behind
        // it for little endian, before it for big endian.
        le += c, le += '\0';
        be += '\0', be += c;
    }
    // The same two records without a mark, with the UTF-8 mark and in both UTF-16 orders have to
    // give the same lines.
    for (const std::string& file : {records, "\xEF\xBB\xBF" + records, le, be}) {
        const import_output out = run(file);
        ASSERT_EQ(out.count(), 2u) << importproblemstext(out);
        EXPECT_EQ(out.lines[1].qty, 2);
        EXPECT_EQ(out.lines[1].taglen, 1500);
        EXPECT_EQ(out.lines[2].taglen, 1600);
        EXPECT_TRUE(out.notread.empty()) << importproblemstext(out);
    }
}

TEST_F(shpimport_test, ARecordWithALengthOutOfRangeIsNamed) {
    const import_output out = run(shprecord("   2", "10", "  1500", "     0", "A1", "0") + "\r\n" +
                                  shprecord("   2", "10", " 32001", "     0", "A2", "0") + "\r\n" +
                                  shprecord("   2", "10", "  1500", "     0", "A3", "17", {{1, "99999"}}) + "\r\n");
    ASSERT_EQ(out.count(), 1u);
    EXPECT_EQ(trimvalue(out.lines[1].mark.view()), "A1");
    EXPECT_EQ(importproblemstext(out), "2 lines were not read: line 2: the tag length 32001 is out of range; line 3: "
                                       "the length 99999 is out of range.");
    // Metric millimetres are whole digits; a count is a whole number not below 0.
    const import_output bad = run(shprecord("  -5", "10", "  1500", "", "B1", "") + "\r\n" +
                                  shprecord("10.6", "10", "  1500", "", "B2", "") + "\r\n" +
                                  shprecord("0x10", "10", "  1500", "", "B3", "") + "\r\n" +
                                  shprecord("   2", "10", " 3 000", "", "B4", "") + "\r\n" +
                                  shprecord("   2", "10", "  15.5", "", "B5", "") + "\r\n" +
                                  shprecord("  +2", "10", "  1500", "", "B6", "") + "\r\n");
    // The record taken is the last one: a plus sign before the quantity is accepted.
    ASSERT_EQ(bad.count(), 1u);
    EXPECT_EQ(bad.lines[1].qty, 2);
    EXPECT_EQ(importproblemstext(bad),
              "5 lines were not read: line 1: the quantity -5 is below 0; line 2: the quantity 10.6 is not a whole "
              "number; line 3: the quantity 0x10 is not a number; line 4: the tag length 3 000 is not a number; line 5: "
              "the tag length 15.5 is not a whole number.");
}

// A feet-inch field keeps its columns: one the end of the record cuts reads its missing last
// columns as blank (a trimmed "0100" leg is 1 foot, never 10 inches), and a cut tag length
// ("010" of "010000") is refused as cut, never read as one inch.
TEST_F(shpimport_test, ImperialLengths) {
    app.imperialmode = true;
    app.metricmode = false;
    // Stands for a length that is refused, as against blank or all zeros, which read as 0.
    const std::optional<std::int32_t> none;
    // The last digit is quarter inches, the two before it inches, the rest feet. "012063" is 12 x
    // 48 + 6 x 4 + 3 = 603; "01063" in five columns is 48 + 24 + 3 = 75 but is cut short in six.
    // Twelve inches ("010120") and six quarters ("010006") are refused.
    const std::tuple<const char*, int, std::optional<std::int32_t>> cases[] = {
        {"012063", 6, 603}, {"01063", 5, 75}, {"      ", 6, 0},  {"000000", 6, 0},   {"01200 ", 6, 576},
        {"0100", 5, 48},    {"01", 5, none},  {"010", 6, none}, {"-5", 6, none},     {"010120", 6, none},
        {"010006", 6, none}, {"01 000", 6, none}, {"0,1000", 6, none}, {"+01000", 6, none}, {"01063", 6, none}};
    for (const auto& [text, width, want] : cases) EXPECT_EQ(shplength(text, width), want) << text << " in " << width;
    // The first record ends after three columns of its tag length. In the second the code ends at
    // column 28, so one blank puts the leg at column 30, where its four characters lack the fifth.
    const import_output out = run("   505010\r\n" + shprecord("   1", "05", "010000", "", "L1", "17") + std::string(30 - 29, ' ') + "0100\r\n");
    ASSERT_EQ(out.count(), 1u) << importproblemstext(out);
    EXPECT_EQ(out.lines[1].dim[1], 48) << "a trimmed 0100 leg is 1 foot";
    EXPECT_EQ(importproblemstext(out), "1 line was not read: line 1: the tag length 010 is cut short by the end of the record.");
}

TEST_F(shpimport_test, CodesAndDimensionPlacement) {
    // Values 1..14; 11 <-> 13 and 12 <-> 14 are exchanged on reading.
    const auto values = std::initializer_list<std::pair<int, std::string>>{
        {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}, {8, "8"}, {9, "9"}, {10, "10"},
        {11, "11"}, {12, "12"}, {13, "13"}, {14, "14"}};
    // The five records differ only in mark, code and cut length, so every difference in the
    // results below comes from the code or from whether the cut is 0.
    const import_output out = run(shprecord("1", "10", "1000", "900", "A", "T11", values) + "\r\n" +
                                  shprecord("1", "10", "1000", "900", "B", "t11", values) + "\r\n" +
                                  shprecord("1", "10", "1000", "900", "C", "27", values) + "\r\n" +
                                  shprecord("1", "10", "1000", "0", "D", "2", values) + "\r\n" +
                                  shprecord("1", "10", "1000", "900", "E", "3", values) + "\r\n");
    ASSERT_EQ(out.count(), 5u);
    EXPECT_EQ(trimvalue(out.lines[1].typ.view()), "T17");
    // The translation looks at the case of the letter: T11 becomes T17, t11 stays.
    EXPECT_EQ(trimvalue(out.lines[2].typ.view()), "t11");
    const barline& c = out.lines[3];
    EXPECT_EQ(trimvalue(c.typ.view()), "XA");
    // For this code the dimensions move down by one: value 2 goes to A and value 6 to E, value 1
    // is not used, and F is left at 0.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(c.dim[k], k + 1) << k;
    EXPECT_EQ(c.dim[6], 0);
    const barline& t11 = out.lines[1];
    EXPECT_EQ(t11.dim[8], 8) << "cut not 0: value 8 to J";
    EXPECT_EQ(t11.dim[10], 10) << "value 10 to H";
    EXPECT_EQ(t11.dim[11], 13) << "value 11 holds what was read as 13";
    const barline& d = out.lines[4];
    EXPECT_EQ(d.dim[8], 9) << "cut 0: value 9 to J";
    EXPECT_EQ(d.dim[10], 8) << "value 8 to H";
    // The file has 11 and 13 in each other's place, so value 11 holds the text 13 by the time it
    // is placed.
    EXPECT_EQ(d.dim[9], 13) << "O from value 11";
    EXPECT_EQ(d.dim[11], 10);
    // Cut is 900 as for the first record, where H is 10 and K is 13; type 3 ends with the two the
    // other way round.
    EXPECT_EQ(out.lines[5].dim[10], 13) << "type 3 exchanges H and K";
    EXPECT_EQ(out.lines[5].dim[11], 10);
}

} // namespace
} // namespace tlv
