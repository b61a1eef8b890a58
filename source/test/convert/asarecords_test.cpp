// The records of an ASA file made from a bar list: golden lines of each record kind, the
// release and line grade codes, length texts, which lines give bend and bar records, and the
// refusals of values the format cannot hold.
#include "convert/asarecords.h"

#include "barlist/line_fixture.h"
#include "common/barsize.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "convert/asa_fixture.h"
#include "core/state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

using namespace asa;
using test::asaline;

// Builds export requests in memory and compares the records with fixed column positions; no
// dialogs or files take part. Column n of a record is offset n - 1 in the substr calls.
class asarecords_test : public ::testing::Test {
  protected:
    asarecords_test() {
        setsizemode("I");
        test::put_material(1, "R", "I", "4", "#4 GR60", 0.668).wtfactor = "L";
        test::put_material(2, "R", "I", "5", "#5 GR60", 1.043).wtfactor = "L";
        // Size 6 is the only material of grade 706, which lets the line grade tests tell a grade
        // taken from the material from one taken from the release.
        test::put_material(3, "R", "I", "6", "#6 GR706", 1.502).wtfactor = "L";
    }

    // Puts a blank line in slot 0 so that the caller's bars count from 1, the numbering that
    // refusals use. The release grade, coating, comments and reference stay empty; tests set them
    // on the returned request.
    export_request request(std::vector<barline> lines) {
        export_request q;
        q.lines.assign(1, barline{});
        for (barline& l : lines) q.lines.push_back(l);
        q.jobnumber = "J100";
        q.releasenumber = "R2";
        q.controlcode = "AB";
        q.job.customer = "ACME STEEL";
        q.job.Jobname = "BRIDGE";
        q.job.szish = "I";
        q.job.lenim = "I";
        return q;
    }
};

TEST_F(asarecords_test, ReleaseGradeCodes) {
    struct grade_case {
        const char* grade;
        const char* matcode;
        bool softmetric;
        const char* code;
    };
    // The code fills four columns, right-aligned, with the coating letter directly before the
    // grade. 420 is cut to 42, 706 takes an A when there is no coating, and FX gives no letter at
    // all.
    for (const grade_case& c : {grade_case{"420", "", false, "  42"}, {"", "", false, "  60"},
                                {"706", "", false, "A706"}, {"706", "EP", false, "E706"}, {"75", "", true, "  52"},
                                {"60", "E", false, " E60"}, {"60", "GA", false, " G60"}, {"60", "FX", false, "  60"}}) {
        relline r{};
        r.grade = c.grade;
        r.Matcode = c.matcode;
        EXPECT_EQ(asareleasegrade(r, c.softmetric).code, c.code) << c.grade << " " << c.matcode;
    }
}

TEST_F(asarecords_test, LengthTexts) {
    struct length_case {
        std::int32_t length;
        bool drop, pad, imperial;
        const char* text;
    };
    // Imperial lengths are in quarter inches: 254 is 5 ft 3 in and 2 quarters, hence " 5032".
    // Dropping blanks the quarter column, so 985 (20 ft 6 in 1 quarter) becomes "2006 ", and
    // padding adds one blank in front. Metric lengths ignore the drop, and length 0 gives an empty
    // text.
    for (const length_case& c : {length_case{26, false, false, true, " 0062"}, {0, false, false, true, ""},
                                 {254, false, false, true, " 5032"}, {985, true, false, true, "2006 "},
                                 {985, true, true, true, " 2006 "}, {254, true, true, true, "  503 "},
                                 {1234, false, false, false, " 1234"}, {1234, true, true, false, "  1234"}}) {
        EXPECT_EQ(asalengthtext(c.length, c.drop, c.pad, c.imperial), c.text) << c.length;
    }
}

TEST_F(asarecords_test, GoldenRecordsOfASmallList) {
    barline a1 = test::bar("5", 4, "17", "A24 B36");
    a1.mark = "a1";
    a1.taglen = 985;
    a1.cutlen = 978; // 7 quarter inches: 3 half inches
    // A repeated mark gives its bar record again but not a second bend record.
    barline again = a1;
    barline b5 = test::bar("4", 5);
    b5.mark = "B5";
    b5.taglen = 985;
    b5.times = 2;
    b5.comment = "TOP";
    // This bent bar shares mark B5 with the straight line before it. The expected list has no 2R
    // for it, yet its 6R leaves size and length blank, as for the other bent bars.
    barline b5bent = test::bar("4", 1, "2", "A12");
    b5bent.mark = "B5";
    barline none = test::bar("4", 0);
    none.taglen = 480;
    none.mark = "Z0";
    export_request q = request({a1, again, b5, b5bent, none});
    const export_result r = asafilerecords(q);
    ASSERT_FALSE(r.refused) << r.refusal;
    // The mark a1 comes out in capitals. Bent bars carry size and length in the 2R, while the
    // straight B5 has them in its 6R with the quarter kept: 985 gives 20061.
    const std::vector<std::string> expected = {
        asaline({{1, "1A"}, {4, "J100"}, {14, "ACME STEEL"}, {35, "BRIDGE"}, {78, "NII"}, {81, "I"}, {82, "  60"},
                 {87, "  60"}, {98, "1996BB"}}),
        asaline({{1, "2R"}, {3, " 5"}, {5, " 17"}, {12, "A1"}, {18, " 006"}, {23, " 009"}, {79, " 3"}, {81, " 2006"}}),
        "8",
        asaline({{1, "3A"}, {4, "J100"}, {14, "R2"}, {20, "AB"}}),
        asaline({{1, "3B"}, {21, "  60"}, {27, "  60"}, {39, "40000"}}),
        asaline({{1, "6R"}, {4, "    4"}, {22, "A1"}, {49, "  60"}}),
        asaline({{1, "6R"}, {4, "    4"}, {22, "A1"}, {49, "  60"}}),
        asaline({{1, "6R"}, {4, "    5"}, {9, "  2"}, {13, " 4"}, {17, "20061"}, {22, "B5"}, {49, "  60"}, {63, "TOP"}}),
        asaline({{1, "6R"}, {4, "    1"}, {22, "B5"}, {49, "  60"}}),
        asaline({{1, "8 WEIGHT:"}, {11, std::to_string(static_cast<long>(r.totalweight))}}),
    };
    EXPECT_EQ(r.records, expected);
    // The line of quantity 0 gives no record.
    EXPECT_GT(r.totalweight, 0);
}

TEST_F(asarecords_test, BendDeductionsAndLongMarks) {
    struct deduction_case {
        std::int32_t tag, cut;
        const char* columns7980;
    };
    // Columns 79-80 hold tag length minus cut length in half inches: 107 - 100 is 7 quarters,
    // giving 3, and 100 - 104 gives -2. They stay blank without a cut length, and also for 300 -
    // 100, whose 100 half inches need three columns.
    for (const deduction_case& c : {deduction_case{107, 100, " 3"}, {100, 104, "-2"}, {100, 0, "  "}, {300, 100, "  "}}) {
        barline b = test::bar("5", 1, "17", "A24");
        b.mark = "LONGMARK";
        b.taglen = c.tag;
        b.cutlen = c.cut;
        export_request q = request({b});
        const export_result r = asafilerecords(q);
        ASSERT_GE(r.records.size(), 2u);
        const std::string& bend = r.records[1];
        EXPECT_EQ(bend.substr(78, 2), c.columns7980) << c.tag << " " << c.cut;
        // The mark columns hold six characters, so a longer mark is cut there and repeated in full
        // further right, from column 116 in the bend record and column 91 in the bar record.
        EXPECT_EQ(bend.substr(11, 6), "LONGMA");
        EXPECT_EQ(bend.substr(115, 8), "LONGMARK");
        const std::string& barrec = r.records[5];
        EXPECT_EQ(barrec.substr(90, 8), "LONGMARK");
    }
}

TEST_F(asarecords_test, LineGradeCodes) {
    struct line_case {
        const char* szgr;
        const char* ep;
        const char* relgrade;
        const char* relcoat;
        const char* code;
    };
    // E and G stand before the grade and W behind it, and the A of an uncoated 706 gives way to
    // either. A line without its own coating takes the one of the release, as GA shows.
    for (const line_case& c : {line_case{"5", "W", "", "", " 60W"}, // szgr without 60: the release grade
                               {"5", "", "75", "", "  75"},
                               {"6", "E", "", "", "E706"},
                               {"6", "W", "", "", "706W"},
                               {"6", "", "", "", "A706"},
                               {"5", "", "", "GA", " G60"}}) {
        barline b = test::bar(c.szgr, 1);
        b.taglen = 480;
        b.ep = c.ep;
        export_request q = request({b});
        q.release.grade = c.relgrade;
        q.release.Matcode = c.relcoat;
        const export_result r = asafilerecords(q);
        // A straight bar gives no bend record, so its 6R is the fifth record, after 1A, 8, 3A and
        // 3B.
        EXPECT_EQ(r.records[4].substr(48, 4), c.code) << c.szgr << " " << c.ep;
    }
}

TEST_F(asarecords_test, WhatTheFormatCannotHold) {
    // A multiplier past three columns: the pieces go as the quantity.
    barline many = test::bar("4", 3);
    many.taglen = 480;
    many.times = 1000;
    export_request q = request({many});
    export_result r = asafilerecords(q);
    ASSERT_FALSE(r.refused);
    // 3 bars times 1000 go out as quantity 3000, and the three multiplier columns stay blank.
    EXPECT_EQ(r.records[4].substr(3, 8), " 3000   ");
    // A fraction that does not fit, a quantity past 5 digits, an imperial length of 100 ft.
    barline fraction = test::bar("4", 3);
    fraction.taglen = 480;
    fraction.estmult = 1.3333f;
    barline huge = test::bar("4", 100000);
    huge.taglen = 480;
    barline longbar = test::bar("4", 1);
    longbar.taglen = 100 * 48;
    longbar.mark = "L9";
    for (const barline& bad : {fraction, huge, longbar}) {
        export_request b = request({test::bar("4", 1), bad});
        const export_result refused = asafilerecords(b);
        EXPECT_TRUE(refused.refused);
        EXPECT_TRUE(refused.records.empty());
        EXPECT_NE(refused.refusal.find("Line 2"), std::string::npos) << refused.refusal;
    }
    // 99 ft 11 3/4 in still fits.
    barline fits = test::bar("4", 1);
    // A foot is 48 quarter inches, so one quarter below 4800 is the longest length that two
    // columns of feet can express.
    fits.taglen = 100 * 48 - 1;
    export_request ok = request({fits});
    EXPECT_FALSE(asafilerecords(ok).refused);
}

TEST_F(asarecords_test, CommentsReferenceAndTheSeparator) {
    // Even without bars the header records, the separator and a weight of 0 are written.
    export_request q = request({});
    q.comments = {"DOMESTIC, MTR'S REQUIRED", std::string(90, 'x')};
    q.reference = "REF";
    const export_result r = asafilerecords(q);
    ASSERT_EQ(r.records.size(), 7u);
    EXPECT_EQ(r.records[1], "8");
    EXPECT_EQ(r.records[3].substr(3, 3), "REF");
    EXPECT_EQ(r.records[4], "0  DOMESTIC, MTR'S REQUIRED");
    // The 90 characters and the three leading columns are cut to a record of 80, leaving 77 of the
    // comment.
    EXPECT_EQ(r.records[5].size(), 80u);
    EXPECT_EQ(r.records[6], "8 WEIGHT: 0");
}

} // namespace
} // namespace tlv
