// A bar list written as an ASA file and read back: every type that both directions translate
// comes back field by field; the format's own losses are shown one by one.
#include "convert/asarecords.h"
#include "convert/asareader.h"
#include "convert/importer.h"

#include "barlist/line_fixture.h"
#include "bending/linelength.h"
#include "common/barsize.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "convert/asa_fixture.h"
#include "core/state.h"
#include "store/textlines.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

// Sends bar lines through the ASA writer and reader and compares what comes back with what went
// in. roundtrip completes the lengths, writes the records, joins them into one text and reads that
// text again. It leaves the completed input, the text, the writer's note on quarter inches and the
// reader's output in the fixture, where tests look at them after the call. Other tests skip the
// writer and give the reader hand-made records. Lines count from 1 on both sides, because index 0
// holds an empty line.
class asaroundtrip_test : public ::testing::Test {
  protected:
    asaroundtrip_test() {
        setsizemode("I");
        app.imperialmode = true;
        app.metricmode = false;
        test::put_material(1, "R", "I", "4", "#4 GR60", 0.668).wtfactor = "L";
        test::put_material(2, "R", "I", "5", "#5 GR60", 1.043).wtfactor = "L";
        test::put_material(3, "R", "I", "6", "#6 GR60", 1.502).wtfactor = "L";
    }

    // Writes the lines and reads the file back.
    std::vector<barline> roundtrip(std::vector<barline> lines) {
        asa::export_request q;
        // The empty line at index 0 makes the first bar number 1, so original[i] and the line read
        // back at i belong together as long as no line is left out.
        q.lines.assign(1, barline{});
        for (barline& l : lines) {
            bool bad = false;
            // Bent lines are given by their dimensions alone, so their tag and cut lengths are
            // worked out here, before the writer needs them and before they serve as expected
            // values.
            calctagcutlen(l, bad, false, 0);
            q.lines.push_back(l);
        }
        q.jobnumber = "J1";
        q.imperial = app.imperialmode;
        q.job.szish = "I";
        q.job.lenim = "I";
        // Taken after the lengths are worked out, so tests compare with the completed lines and
        // not with what they passed in.
        original = q.lines;
        const asa::export_result r = asa::asafilerecords(q);
        EXPECT_FALSE(r.refused) << r.refusal;
        // EXPECT does not leave the function, and ASSERT cannot be used in one that returns a
        // value. The empty result makes a caller that asserts the size stop before it indexes.
        if (r.refused) return {};
        bytes = jointextlines(r.records);
        quarternote = r.quarternote;
        // One test calls this twice on the same fixture, so each call starts from an empty output.
        out = import_output{};
        relline rel{};
        EXPECT_TRUE(readasafile(bytes, "X.ASA", out, rel));
        return out.lines;
    }

    std::vector<barline> original;
    std::string bytes;
    std::string quarternote;
    import_output out;
};

// The numbers in dims are stored units, not inches: in an imperial job A24 B48 means 6 and 12
// inches, while in a metric job they are millimetres.
barline bent(const char* szgr, std::int32_t qty, const char* typ, const char* dims, const char* mark) {
    barline b = test::bar(szgr, qty, typ, dims);
    b.mark = mark;
    return b;
}

barline straight(const char* szgr, std::int32_t qty, std::int32_t inches, const char* mark) {
    barline b = test::bar(szgr, qty);
    // Four units to the inch, so 240 inches are stored as 960. This holds for imperial jobs only;
    // metric tests set the lengths themselves.
    b.taglen = 4 * inches;
    b.cutlen = b.taglen;
    b.mark = mark;
    return b;
}

TEST_F(asaroundtrip_test, EveryTwoWayTypeComesBackFieldByField) {
    std::vector<barline> lines = {
        straight("4", 10, 240, "401"),
        straight("5", 3, 121, "501"),
        straight("6", 1, 1199, "601"),
        bent("4", 2, "17", "A24 B48", "402"),
        bent("5", 4, "1", "A60", "502"),
        bent("5", 4, "2", "A12 B60", "503"),
        bent("6", 6, "4", "A12 B40 C12", "602"),
        bent("4", 8, "T17", "A10 B20 C30", "403"),
        bent("4", 8, "T12", "A10 B20", "404"),
        bent("4", 8, "T7A", "A10 B20 C30", "405"),
        bent("4", 8, "T15", "A10 B20 C30", "406"),
        bent("4", 8, "T18", "A10 B20 C30", "407"),
        bent("5", 2, "33", "A10 B20 C30", "504"),
        bent("5", 2, "5A", "A10 B20 C30", "505"),
        bent("5", 2, "36", "A10 B20 C30", "506"),
        bent("5", 2, "S9A", "A10 H20 K30", "507"),
        bent("6", 2, "T11", "A1 B2 C3 E5 F6 G7", "603"),
        bent("6", 2, "9", "A40 R120", "604"),
        bent("6", 2, "S1", "A12 B24", "605"),
        bent("6", 2, "21", "A12 B24", "606"),
        bent("4", 1, "3", "A12 B24 C12 D24", "408"),
        bent("4", 1, "6", "A12 B24 C12", "409"),
        bent("4", 1, "8", "A12 B24 C12 D24", "410"),
        bent("5", 1, "13", "A12 B24 R24", "508"),
        bent("5", 1, "10", "A12 B24 R24", "509"),
        bent("5", 1, "T2", "A10 B20 C30", "510"),
        bent("5", 1, "L1", "A10 B20", "511"),
        straight("4", 7, 48, "411"),
        straight("5", 2, 600, ""),
        bent("6", 3, "17", "A30 B30", "607"),
    };
    // The loop below runs to a fixed 30, so a bar added to the list without changing that number
    // fails here instead of going unchecked.
    ASSERT_EQ(lines.size(), 30u);
    const std::vector<barline> back = roundtrip(lines);
    ASSERT_EQ(back.size(), 31u) << bytes;
    for (std::size_t i = 1; i <= 30; ++i) {
        const barline& a = original[i];
        const barline& b = back[i];
        SCOPED_TRACE("line " + std::to_string(i) + " type " + trimvalue(a.typ));
        EXPECT_EQ(b.qty, a.qty);
        EXPECT_EQ(trimvalue(b.szgr), trimvalue(a.szgr));
        EXPECT_EQ(trimvalue(b.mark), trimvalue(a.mark));
        EXPECT_EQ(trimvalue(b.typ), trimvalue(a.typ));
        // All twelve slots are compared, the unused ones too, so a value that comes back under
        // another letter is caught twice: where it is gone and where it turns up.
        for (int d = 1; d <= 12; ++d) EXPECT_EQ(b.dim[d], a.dim[d]) << "dim " << d;
        EXPECT_EQ(b.taglen, a.taglen);
        EXPECT_EQ(b.cutlen, a.cutlen);
    }
}

TEST_F(asaroundtrip_test, TheFormatsOwnLosses) {
    barline longmark = straight("4", 1, 240, "ABCDEFGH"); // a mark past 6 characters comes back whole
    barline quarter = straight("4", 1, 243, "Q1");        // the quarter of a straight length is kept
    // straight takes whole inches only, so the quarter is added afterwards: 243 inches are 972
    // units, and one more makes 973.
    quarter.taglen += 1;
    quarter.cutlen += 1;
    barline grade = bent("6", 1, "17", "A24 B48", "G1"); // the grade of a bent bar
    grade.szgr = "6A706";
    test::put_material(4, "R", "I", "6A706", "#6 GR706", 1.502).wtfactor = "L";
    barline note = straight("4", 1, 240, "N1"); // notes past 16 characters
    note.comment = "A NOTE OF TWENTY CHARS";
    barline times = straight("4", 5, 240, "M1"); // a multiplier comes back in the quantity
    times.times = 2;
    barline unmarked = bent("5", 1, "17", "A24 B48", ""); // a bent bar without a mark
    barline odd = straight("5", 1, 243, "Q3");           // 243 1/2": half units round up
    odd.taglen += 3;
    odd.cutlen += 3;
    const std::vector<barline> back = roundtrip({longmark, quarter, grade, note, times, unmarked, odd});
    // Seven bars go in, but the size of 7 includes the empty line at index 0. The bent bar without
    // a mark is left out, which moves the last bar from place 7 to place 6.
    ASSERT_EQ(back.size(), 7u) << bytes;
    EXPECT_EQ(trimvalue(back[1].mark), "ABCDEFGH");
    EXPECT_EQ(back[2].taglen, 973);
    EXPECT_EQ(back[2].cutlen, 973);
    // The size went out as 6A706 and comes back as the bare 6.
    EXPECT_EQ(trimvalue(back[3].szgr), "6");
    EXPECT_EQ(trimvalue(back[4].comment), "A NOTE OF TWENTY");
    // 5 bars times 2 come back as 10 with no multiplier, so the total number of bars is unchanged.
    EXPECT_EQ(back[5].qty, 10);
    EXPECT_EQ(back[5].times, 0);
    EXPECT_EQ(back[6].taglen, 243 * 4 + 3);
    EXPECT_EQ(back[6].cutlen, 243 * 4 + 3);
    // The bent bar without a mark takes no bend record: it has no size, and it is said.
    ASSERT_EQ(out.notread.size(), 1u);
    // The number 12 counts the records of the file, not the bars of the list, where this bar was
    // the sixth.
    EXPECT_EQ(out.notread[0], "line 12: the bar record has no size");
}

TEST_F(asaroundtrip_test, LongMarksKeepTheirOwnShape) {
    // Both marks begin with LONG12, so a match on six characters alone would give the two bars one
    // shape. Their different types, 17 and 2, show that each found its own bend record.
    const std::vector<barline> back = roundtrip({bent("5", 2, "17", "A1440 B1440", "LONG123"),
                                                 bent("5", 3, "2", "A192 B2016 C192", "LONG124")});
    ASSERT_EQ(back.size(), 3u) << bytes;
    EXPECT_EQ(trimvalue(back[1].mark), "LONG123");
    EXPECT_EQ(trimvalue(back[1].typ), "17");
    EXPECT_EQ(back[1].dim[1], 1440);
    EXPECT_EQ(back[1].taglen, 720 * 4);
    EXPECT_EQ(trimvalue(back[2].mark), "LONG124");
    EXPECT_EQ(trimvalue(back[2].typ), "2");
    EXPECT_EQ(back[2].taglen, original[2].taglen);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(out.changed.empty()) << out.changed.front();
}

TEST_F(asaroundtrip_test, ABentTagLengthsQuarterTheOverallFieldCannotHoldIsSaidOnce) {
    // The three bars differ in what is left over a whole inch: 481 + 492 is 973 and 481 + 496 is
    // 977, both one quarter over, while 480 + 492 is 972, exactly 243 inches. Only the first two
    // may be named in the note.
    roundtrip({bent("5", 2, "17", "A481 B492", "Q2"), bent("5", 2, "17", "A481 B496", "Q3"),
               bent("5", 2, "17", "A480 B492", "Q4")});
    EXPECT_EQ(out.lines[1].taglen, 973) << "read back from the dimensions";
    EXPECT_EQ(quarternote, "2 bent line(s) have a tag length with a quarter inch, which the ASA overall length "
                           "field cannot hold: it is written without it (Line 1 (mark Q2), Line 2 (mark Q3)).");
}

TEST_F(asaroundtrip_test, AMetricSize15BarOf10000MillimetresKeepsItsSize) {
    // The size mode and both flags have to change together. The fixture's constructor sets them
    // back to imperial for the next test of this class.
    setsizemode("H");
    app.imperialmode = false;
    app.metricmode = true;
    test::put_material(5, "R", "H", "15", "15M", 1.0).wtfactor = "L";
    barline b = test::bar("15", 2);
    // Metric lengths are whole millimetres, so the value is set directly and not through straight,
    // which multiplies by 4.
    b.taglen = 10000;
    b.cutlen = 10000;
    b.mark = "M1";
    const std::vector<barline> back = roundtrip({b});
    ASSERT_EQ(back.size(), 2u) << bytes;
    EXPECT_EQ(trimvalue(back[1].szgr), "15");
    EXPECT_EQ(back[1].taglen, 10000);
}

// Generated lines of three sizes, straight and bent, quantities and lengths up to the edges the
// format holds, in an imperial and a metric job: written, then given a byte-order mark and each
// kind of line end, and read back, every line equal.
TEST_F(asaroundtrip_test, GeneratedListsComeBackWithAMarkAndAnyLineEnd) {
    for (const bool imperial : {true, false}) {
        SCOPED_TRACE(imperial ? "imperial" : "metric");
        setsizemode(imperial ? "I" : "H");
        app.imperialmode = imperial;
        app.metricmode = !imperial;
        const char* sizes[3] = {"4", "5", "6"};
        const char* metricsizes[3] = {"10", "15", "20"};
        // The metric sizes go into places 10 to 12, clear of the imperial ones in 1 to 3.
        if (!imperial)
            for (int k = 0; k < 3; ++k) test::put_material(10 + k, "R", "H", metricsizes[k], "", 1.0).wtfactor = "L";
        std::vector<barline> lines;
        // Fixed seeds make each run produce the same bars, so a failing line can be found again.
        unsigned seed = imperial ? 7u : 11u;
        const auto next = [&seed](unsigned most) {
            // Unsigned arithmetic wraps without error. The low bits of such a generator repeat
            // after few steps, so they are shifted out before the remainder is taken. The result
            // runs from 0 to most - 1.
            seed = seed * 1103515245u + 12345u;
            return (seed >> 8) % most;
        };
        for (int k = 1; k <= 40; ++k) {
            const char* size = imperial ? sizes[k % 3] : metricsizes[k % 3];
            // The first two bars take the edge quantities 32000 and 1; the others fall between 1
            // and 999.
            const std::int32_t qty = k == 1 ? 32000 : k == 2 ? 1 : static_cast<std::int32_t>(1 + next(999));
            // Each mark contains k, so no two are equal, and the longest, such as B14XYZ, has six
            // characters. No two bars can therefore clash on a short mark.
            const std::string mark = (k % 5 == 0 ? "M" : "B") + std::to_string(k) + (k % 7 == 0 ? "XYZ" : "");
            if (k % 4 == 0) {
                lines.push_back(bent(size, qty, "17", imperial ? "A24 B48" : "A300 B600", mark.c_str()));
                continue;
            }
            barline b = test::bar(size, qty);
            // Imperial: whole inches up to 99 ft 11 in; metric: millimetres up to 18000.
            b.taglen = imperial ? 4 * static_cast<std::int32_t>(k == 3 ? 1199 : 12 + next(1188))
                                : static_cast<std::int32_t>(k == 3 ? 18000 : 100 + next(17900));
            b.cutlen = b.taglen;
            b.mark = mark;
            lines.push_back(b);
        }
        // The returned lines are not used: this call supplies the written text and the completed
        // originals for the three reads below.
        roundtrip(lines);
        const std::string written = bytes;
        ASSERT_FALSE(written.empty());
        for (const char* end : {"\r\n", "\n", "\r"}) {
            // Both CRLF and CR begin with the same character, so the second one decides; for a
            // lone CR it is the terminating zero.
            SCOPED_TRACE(std::string("line end ") + (end[0] == '\r' && end[1] ? "CRLF" : end[0] == '\r' ? "CR" : "LF"));
            // The three bytes are the UTF-8 byte-order mark, which must not hide the first record
            // from the reader. Replacing CRLF by itself leaves the text as written.
            const std::string ends = "\xEF\xBB\xBF" + replaceall(written, "\r\n", end);
            import_output back;
            relline rel{};
            ASSERT_TRUE(readasafile(ends, "X.ASA", back, rel));
            ASSERT_EQ(back.count(), 40u) << importproblemstext(back);
            EXPECT_TRUE(back.notread.empty()) << importproblemstext(back);
            for (std::size_t i = 1; i <= 40; ++i) {
                const barline& a = original[i];
                const barline& b = back.lines[i];
                SCOPED_TRACE("line " + std::to_string(i));
                EXPECT_EQ(b.qty, a.qty);
                EXPECT_EQ(trimvalue(b.szgr), trimvalue(a.szgr));
                EXPECT_EQ(trimvalue(b.mark), trimvalue(a.mark));
                EXPECT_EQ(trimvalue(b.typ), trimvalue(a.typ));
                EXPECT_EQ(b.taglen, a.taglen);
                for (int d = 1; d <= 12; ++d) EXPECT_EQ(b.dim[d], a.dim[d]) << "dim " << d;
            }
        }
    }
}

TEST_F(asaroundtrip_test, TheReaderSaysWhatItLeftOut) {
    import_output out;
    relline rel{};
    const std::string file =
        test::asafile({test::asaline({{1, "6R"}, {4, "99999"}, {13, " 4"}, {17, "1000 "}, {22, "B1"}}),
                       test::asaline({{1, "6R"}, {4, "    2"}, {13, " 4"}, {17, "1000 "}, {22, "B2"}})});
    EXPECT_TRUE(readasafile(file, "X.ASA", out, rel));
    ASSERT_EQ(out.lines.size(), 2u);
    EXPECT_EQ(out.lines[1].qty, 2);
    EXPECT_EQ(importproblemstext(out), "1 line was not read: line 1: the quantity 99999 does not fit a bar line.");
}

TEST_F(asaroundtrip_test, ARecordCutShortIsNotABarLine) {
    import_output out;
    relline rel{};
    // The first record ends after its quantity and the third has a size but no length; only the
    // second has all its fields.
    const std::string file =
        test::asafile({test::asaline({{1, "6R"}, {4, "    5"}}),
                       test::asaline({{1, "6R"}, {4, "    2"}, {13, " 4"}, {17, "1000 "}, {22, "B2"}}),
                       test::asaline({{1, "6R"}, {4, "    3"}, {13, " 4"}, {22, "B3"}})});
    EXPECT_TRUE(readasafile(file, "X.ASA", out, rel));
    ASSERT_EQ(out.count(), 1u);
    EXPECT_EQ(trimvalue(out.lines[1].mark), "B2");
    // The first record lacks its length too, but only the size is named. A mark is quoted where
    // the record has one, as with B3.
    EXPECT_EQ(importproblemstext(out), "2 lines were not read: line 1: the bar record has no size; line 3: the bar "
                                       "record of mark B3 has no length.");
}

// Files of other systems: bend records that only short marks tell apart.
TEST_F(asaroundtrip_test, ClashingShortMarksAreSaid) {
    // The bend records carry only the six-character mark in column 12, while the bar records also
    // give the whole mark in column 91. Neither whole mark has a bend record of its own, so both
    // bars fall back on LONG12. The bar records hold no size or length, so these must come from
    // the bend record.
    const std::string twoshapes = test::asafile({
        test::asaline({{1, "2R"}, {3, " 5"}, {5, " 17"}, {12, "LONG12"}, {18, " 3000"}, {23, " 3000"}}),
        test::asaline({{1, "2R"}, {3, " 5"}, {5, "  2"}, {12, "LONG12"}, {18, "  040"}, {23, " 4100"}, {28, "  040"}}),
        test::asaline({{1, "6R"}, {4, "    2"}, {22, "LONG12"}, {91, "LONG123"}}),
        test::asaline({{1, "6R"}, {4, "    3"}, {22, "LONG12"}, {91, "LONG124"}}),
    });
    import_output out;
    relline rel{};
    EXPECT_TRUE(readasafile(twoshapes, "X.ASA", out, rel));
    ASSERT_EQ(out.count(), 2u) << importproblemstext(out);
    EXPECT_EQ(trimvalue(out.lines[1].mark), "LONG123");
    EXPECT_EQ(trimvalue(out.lines[1].typ), "2") << "the last bend record of the short mark";
    EXPECT_EQ(trimvalue(out.lines[2].mark), "LONG124");
    // Two bars share the shape, but one entry names both marks, at the first bar record concerned.
    ASSERT_EQ(out.changed.size(), 1u);
    EXPECT_EQ(out.changed[0], "line 3: the marks LONG123, LONG124 all read the bend records of mark LONG12, so "
                              "they share one shape");

    const std::string onemark = test::asafile({
        test::asaline({{1, "2R"}, {3, " 5"}, {5, " 17"}, {12, "B1"}, {18, " 3000"}, {23, " 3000"}}),
        test::asaline({{1, "2R"}, {3, " 5"}, {5, " 17"}, {12, "B1"}, {18, " 2000"}, {23, " 3000"}}),
        test::asaline({{1, "6R"}, {4, "    2"}, {22, "B1"}}),
        test::asaline({{1, "6R"}, {4, "    1"}, {22, "B1"}}),
    });
    import_output same;
    EXPECT_TRUE(readasafile(onemark, "X.ASA", same, rel));
    ASSERT_EQ(same.count(), 2u);
    // The last bend record prints 2000, which is 2 feet, 00 inches and 0 quarters, or 96 units.
    // The earlier record with 3000 would have given 144.
    EXPECT_EQ(same.lines[1].dim[1], 2 * 48);
    ASSERT_EQ(same.changed.size(), 1u);
    EXPECT_EQ(same.changed[0], "line 3: the file holds bend records of different shapes for mark B1: the last one "
                               "was taken");

    // Another system's mark of 10 characters: matched whole, said as cut to the bar line's 8.
    const std::string tenchars = test::asafile({
        test::asaline({{1, "2R"}, {3, " 5"}, {5, " 17"}, {12, "MARK12"}, {18, " 3000"}, {23, " 3000"}, {116, "MARK123456"}}),
        test::asaline({{1, "6R"}, {4, "    2"}, {22, "MARK12"}, {91, "MARK123456"}}),
    });
    import_output ten;
    EXPECT_TRUE(readasafile(tenchars, "X.ASA", ten, rel));
    ASSERT_EQ(ten.count(), 1u);
    EXPECT_EQ(trimvalue(ten.lines[1].mark), "MARK1234");
    // The bend record gives the whole mark in column 116. The type found here shows that the ten
    // characters were matched before the mark was cut to eight.
    EXPECT_EQ(trimvalue(ten.lines[1].typ), "17");
    EXPECT_EQ(importproblemstext(ten), "1 value was changed: line 2: the mark MARK123456 was cut to MARK1234.");
}

} // namespace
} // namespace tlv
