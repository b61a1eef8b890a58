// The .shp reader: fields, lengths in both units, dropped records, code translation and the
// two dimension placements.
#include "convert/shpimport.h"

#include "common/text.h"
#include "convert/asa_fixture.h"
#include "core/settings.h"
#include "core/state.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tlv {
namespace {

using test::asaline;

class shpimport_test : public ::testing::Test {
  protected:
    shpimport_test() {
        app.imperialmode = false;
        app.metricmode = true;
    }
    static import_output run(const std::string& bytes) {
        import_output out;
        importshpfile(bytes, out);
        return out;
    }
};

// A record: qty, size, tag, cut, mark, code, then dimension values 1..14 by number.
std::string shprecord(std::string qty, std::string size, std::string tag, std::string cut, std::string mark,
                std::string code, std::initializer_list<std::pair<int, std::string>> values = {}) {
    std::string s = asaline({{1, qty}, {5, size}, {7, tag}, {13, cut}, {19, mark}, {27, code}});
    for (const auto& [i, text] : values) {
        const std::size_t at = static_cast<std::size_t>(30 + 5 * (i - 1) - 1);
        if (s.size() < at + 5) s.resize(at + 5, ' ');
        s.replace(at, text.size(), text);
    }
    return s;
}

TEST_F(shpimport_test, FieldsDroppedRecordsAndControlCharacters) {
    const import_output out = run("TITLE OF THE LIST\r\n\r\n" + shprecord("   2", "05", "  1500", "     0", "A12", "0") +
                                  "\n" + shprecord("   2", "10", " 32001", "     0", "X", "") + "\r" +
                                  shprecord("   0", "10", "  1000", "", "Y", "") + "\r\n" +
                                  shprecord("   3", "10", "  1200", "  1100", "Z1", "000") + "\n" + "\x01" +
                                  shprecord("  4", "10", "  1000", "", "C1", ""));
    ASSERT_EQ(out.count(), 3u);
    EXPECT_EQ(trimvalue(out.lines[1].szgr.view()), "5");
    EXPECT_EQ(out.lines[1].mark.view(), "     A12");
    EXPECT_EQ(out.lines[1].taglen, 1500);
    EXPECT_EQ(out.lines[1].cutlen, 1500) << "straight, cut = tag";
    EXPECT_EQ(trimvalue(out.lines[1].typ.view()), "");
    EXPECT_EQ(trimvalue(out.lines[2].szgr.view()), "10");
    EXPECT_EQ(trimvalue(out.lines[2].typ.view()), "") << "000 is straight";
    EXPECT_EQ(out.lines[2].cutlen, 1100);
    EXPECT_EQ(out.lines[3].qty, 4) << "a control character is dropped and the columns shift";
}

TEST_F(shpimport_test, ARecordWithALengthOutOfRangeIsNamed) {
    const import_output out = run(shprecord("   2", "10", "  1500", "     0", "A1", "0") + "\r\n" +
                                  shprecord("   2", "10", " 32001", "     0", "A2", "0") + "\r\n" +
                                  shprecord("   2", "10", "  1500", "     0", "A3", "17", {{1, "99999"}}) + "\r\n");
    ASSERT_EQ(out.count(), 1u);
    EXPECT_EQ(trimvalue(out.lines[1].mark.view()), "A1");
    EXPECT_EQ(importproblemstext(out), "2 lines were not read: line 2: the length 32001 is out of range; line 3: "
                                       "the length 99999 is out of range.");
    // Metric millimetres are whole digits; a count is a whole number not below 0.
    const import_output bad = run(shprecord("  -5", "10", "  1500", "", "B1", "") + "\r\n" +
                                  shprecord("10.6", "10", "  1500", "", "B2", "") + "\r\n" +
                                  shprecord("0x10", "10", "  1500", "", "B3", "") + "\r\n" +
                                  shprecord("   2", "10", " 3 000", "", "B4", "") + "\r\n" +
                                  shprecord("   2", "10", "  15.5", "", "B5", "") + "\r\n" +
                                  shprecord("  +2", "10", "  1500", "", "B6", "") + "\r\n");
    ASSERT_EQ(bad.count(), 1u);
    EXPECT_EQ(bad.lines[1].qty, 2);
    EXPECT_EQ(importproblemstext(bad),
              "5 lines were not read: line 1: the quantity -5 is below 0; line 2: the quantity 10.6 is not a whole "
              "number; line 3: the quantity 0x10 is not a number; line 4: the length 3 000 is not a number; line 5: "
              "the length 15.5 is not a whole number.");
}

TEST_F(shpimport_test, ImperialLengths) {
    app.imperialmode = true;
    app.metricmode = false;
    const std::optional<std::int32_t> none;
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"012063", 603}, {"01063", 75}, {"      ", 0}, {"000000", 0}, {"01200 ", 576},
        {"-5", none},    {"010120", none}, {"010006", none}, {"01 000", none}, {"0,1000", none}, {"+01000", none}};
    for (const auto& [text, want] : cases) EXPECT_EQ(shplength(text), want) << text;
}

TEST_F(shpimport_test, CodesAndDimensionPlacement) {
    // Values 1..14; 11 <-> 13 and 12 <-> 14 are exchanged on reading.
    const auto values = std::initializer_list<std::pair<int, std::string>>{
        {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}, {8, "8"}, {9, "9"}, {10, "10"},
        {11, "11"}, {12, "12"}, {13, "13"}, {14, "14"}};
    const import_output out = run(shprecord("1", "10", "1000", "900", "A", "T11", values) + "\r\n" +
                                  shprecord("1", "10", "1000", "900", "B", "t11", values) + "\r\n" +
                                  shprecord("1", "10", "1000", "900", "C", "27", values) + "\r\n" +
                                  shprecord("1", "10", "1000", "0", "D", "2", values) + "\r\n" +
                                  shprecord("1", "10", "1000", "900", "E", "3", values) + "\r\n");
    ASSERT_EQ(out.count(), 5u);
    EXPECT_EQ(trimvalue(out.lines[1].typ.view()), "T17");
    EXPECT_EQ(trimvalue(out.lines[2].typ.view()), "t11");
    const barline& c = out.lines[3];
    EXPECT_EQ(trimvalue(c.typ.view()), "XA");
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(c.dim[k], k + 1) << k;
    EXPECT_EQ(c.dim[6], 0);
    const barline& t11 = out.lines[1];
    EXPECT_EQ(t11.dim[8], 8) << "cut not 0: value 8 to J";
    EXPECT_EQ(t11.dim[10], 10) << "value 10 to H";
    EXPECT_EQ(t11.dim[11], 13) << "value 11 holds what was read as 13";
    const barline& d = out.lines[4];
    EXPECT_EQ(d.dim[8], 9) << "cut 0: value 9 to J";
    EXPECT_EQ(d.dim[10], 8) << "value 8 to H";
    EXPECT_EQ(d.dim[9], 13) << "O from value 11";
    EXPECT_EQ(d.dim[11], 10);
    EXPECT_EQ(out.lines[5].dim[10], 13) << "type 3 exchanges H and K";
    EXPECT_EQ(out.lines[5].dim[11], 10);
}

} // namespace
} // namespace tlv
