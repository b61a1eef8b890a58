// The CSF and TXT bar-list readers on small hand-made texts, in millimetres (a plain number
// is a length in mm there).
#include "blockops/textlists.h"

#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

// Feeds short texts to the CSF, site TXT and standard TXT readers and checks the bar lines that
// come back. A reader returns its lines from index 1, with count() leaving out slot 0, and reports
// trouble in three ways: error when the whole text is refused, notread for single lines left out,
// and changed for lines kept with a shortened value. The mode flags and the material table are
// shared state that the fixture sets before each test, since the readers' results depend on them.
class textlists_test : public ::testing::Test {
  protected:
    temp_drive drive{"C"};
    textlists_test() {
        app.metricmode = true;
        app.imperialmode = false;
        app.barlistingmode = true;
        // The sizes the lines name, known in every size mode.
        int n = 0;
        // Size 19 is left out on purpose: the tests use it as the size no material knows.
        for (const char* size : {"5", "10", "11", "15", "25", "55"}) test::put_material(++n, "R", "", size);
    }
    // Both flags have to change together, as the constructor has already switched bar listing on.
    void detailing() {
        app.barlistingmode = false;
        app.detailingmode = true;
    }
};

// A BARSET line: mark, coating, size, count, multiplier, length, type, then dimensions.
std::string barset(std::string_view mark, std::string_view size, std::string_view count, std::string_view mult,
                   std::string_view typ = "", std::string_view dims = "") {
    // Counted from 1, the mark is field 4, the size field 6, the length field 9 and the first
    // dimension field 11. An empty type still writes its comma, so the dimensions keep their
    // place. The coating is the E after the slash.
    return "BARSET,x,x," + std::string(mark) + ",GR60/E," + std::string(size) + "," + std::string(count) + "," +
           std::string(mult) + ",1200," + std::string(typ) + (dims.empty() ? "" : "," + std::string(dims));
}

TEST_F(textlists_test, CsfSizesQuantitiesAndCoating) {
    struct csfcase {
        std::string size, count, mult;
        std::string szgr;
        std::int32_t qty;
    };
    // A multiplier is a count, blank counting 1 as in every reader.
    const csfcase cases[] = {
        {"#11M", "4", "1", "11", 4}, {"25MM", "4", "1", "25", 4}, {"5", "4", "3", "5", 12},
        {"5", "4", "", "5", 4},      {"5", "+4", "1.0", "5", 4},
    };
    // The quantity is count x multiplier, 4 x 3 = 12 in the third case. Signs and decimals are
    // accepted, so "+4" x "1.0" is 4. The size loses its # and its M or MM, and the mark is put in
    // capitals.
    for (const csfcase& c : cases) {
        const import_output out = readcsfbytes(barset("a1", c.size, c.count, c.mult));
        ASSERT_EQ(out.count(), 1u) << c.size << ": " << importproblemstext(out);
        EXPECT_EQ(trimvalue(out.lines[1].szgr.view()), c.szgr) << c.size;
        EXPECT_EQ(out.lines[1].qty, c.qty) << c.size << " x " << c.mult;
        EXPECT_EQ(trimvalue(out.lines[1].mark.view()), "A1");
        EXPECT_EQ(out.lines[1].ep.view().substr(0, 1), "E");
        EXPECT_EQ(out.lines[1].taglen, 1200);
    }
}

// One file names a few sizes over its lines, each written in its ways: every line gets the
// size its own field names, and every line of a size no material knows is named, each time.
TEST_F(textlists_test, CsfSizesRepeatedOverTheLinesOfAFile) {
    const char* const fields[] = {"#5", "19", "5", "10M", "19", "#11M", "#5", "", "19M"};
    std::string file;
    for (const char* f : fields) file += barset("a1", f, "1", "1") + "\r\n";
    const import_output out = readcsfbytes(file);
    ASSERT_EQ(out.count(), 6u) << importproblemstext(out);
    const char* const sizes[] = {"5", "5", "10", "11", "5", ""};
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(trimvalue(out.lines[k + 1].szgr.view()), sizes[k]) << k;
    EXPECT_EQ(out.notread, (std::vector<std::string>{"line 2: the size 19 is no material of the job's",
                                                     "line 5: the size 19 is no material of the job's",
                                                     "line 9: the size 19 is no material of the job's"}));
}

TEST_F(textlists_test, CsfT11ExchangesItsDimensionsEndToEnd) {
    const import_output out = readcsfbytes(barset("T", "5", "1", "1", "T11", "1,2,3,4,5,6,7"));
    ASSERT_EQ(out.count(), 1u);
    const barline& b = out.lines[1];
    EXPECT_EQ(trimvalue(b.typ.view()), "T11");
    // A to G are reversed, so D, the middle one, keeps its 4.
    const std::int32_t want[] = {7, 6, 5, 4, 3, 2, 1};
    for (int d = 1; d <= 7; ++d) EXPECT_EQ(b.dim[d], want[d - 1]) << d;
}

TEST_F(textlists_test, CsfBendTypeTranslations) {
    // fields 11.. are A B C D E F G H J K O R
    const import_output l14 = readcsfbytes(barset("L", "5", "1", "1", "L14", "0,100,0,0,0,0,0,50,0,60"));
    EXPECT_EQ(trimvalue(l14.lines[1].typ.view()), "14");
    EXPECT_EQ(l14.lines[1].dim[11], 50); // K: the old H
    EXPECT_EQ(l14.lines[1].dim[10], 80); // H: the square root of 100 x 100 - 60 x 60
    // Type 30 becomes 36 with B and C exchanged: 20 and 30 go in, 30 and 20 come out.
    const import_output t30 = readcsfbytes(barset("S", "5", "1", "1", "30", "10,20,30"));
    EXPECT_EQ(trimvalue(t30.lines[1].typ.view()), "36");
    EXPECT_EQ(t30.lines[1].dim[2], 30);
    EXPECT_EQ(t30.lines[1].dim[3], 20);
    const import_output t20 = readcsfbytes(barset("S", "5", "1", "1", "T20", "10"));
    EXPECT_EQ(trimvalue(t20.lines[1].typ.view()), "T32");
}

TEST_F(textlists_test, CsfTextLinesAreCommentsInDetailingOnly) {
    // The second line is a quoted field whose doubled quotes stand for single ones, so it reads as
    // TEXT="FOOTING F1". A bare TEXT still gives a comment, an empty one, and the HEADER line
    // gives nothing.
    const std::string bytes = "TEXT\r\n\"TEXT=\"\"FOOTING F1\"\"\"\r\nHEADER,1\r\n";
    EXPECT_EQ(readcsfbytes(bytes).count(), 0u);
    detailing();
    const import_output out = readcsfbytes(bytes);
    ASSERT_EQ(out.count(), 2u);
    EXPECT_EQ(out.lines[1].code.view().substr(0, 1), "C");
    EXPECT_EQ(trimvalue(out.lines[1].commentexpanded.view()), "");
    EXPECT_EQ(trimvalue(out.lines[2].commentexpanded.view()), "FOOTING F1");
}

TEST_F(textlists_test, SiteTxtTakesOnlyTheListedSizes) {
    // The columns are mark, quantity, size, length, type and dimensions. "#10" is taken but "10M"
    // is not, although the CSF reader takes it, so A2 drops out and A3 moves up to index 2. The
    // three lines also end in three different ways.
    const import_output out = readtxtsitebytes("A1,5,#10,1200\nA2,5,10M,1200\rA3,2,55,600,17,100,200\r\n");
    ASSERT_EQ(out.count(), 2u);
    EXPECT_EQ(trimvalue(out.lines[1].szgr.view()), "10");
    EXPECT_EQ(out.lines[1].qty, 5);
    EXPECT_EQ(out.lines[1].taglen, 1200);
    EXPECT_EQ(trimvalue(out.lines[2].mark.view()), "A3");
    EXPECT_EQ(out.lines[2].dim[1], 100);
}

TEST_F(textlists_test, StandardTxtRequiredCountByMode) {
    // The first two columns are the required count and the quantity. A bar list has them
    // multiplied, 3 x 4 = 12 with req left at 0, while detailing keeps 3 and 4 apart.
    const std::string bytes = "3,4,#5,1200,B1\n\n";
    const import_output bar = readtxtstandardbytes(bytes);
    ASSERT_EQ(bar.count(), 2u);
    EXPECT_EQ(bar.lines[1].qty, 12);
    EXPECT_EQ(bar.lines[1].req, 0);
    EXPECT_EQ(trimvalue(bar.lines[1].szgr.view()), "5");
    EXPECT_EQ(trimvalue(bar.lines[1].mark.view()), "B1");
    // The blank line: an empty line.
    EXPECT_TRUE(isblank(bar.lines[2].szgr.view()) && isblank(bar.lines[2].mark.view()));
    EXPECT_EQ(bar.lines[2].qty + bar.lines[2].req + bar.lines[2].taglen, 0);
    detailing();
    const import_output det = readtxtstandardbytes(bytes);
    EXPECT_EQ(det.lines[1].req, 3);
    EXPECT_EQ(det.lines[1].qty, 4);
}

TEST_F(textlists_test, OverlongLineOrQuantityReadsNothing) {
    const std::string longline = barset("A", "5", "1", "1") + std::string(1 << 20, 'x');
    // One overlong line refuses the whole text: the good line in front of it is not returned
    // either. This is reported in error, not in notread.
    for (const import_output& out : {readcsfbytes("BARSET,x,x,A,,5,1,1,100\n" + longline),
                                     readtxtstandardbytes("1,1,5\n" + longline), readtxtsitebytes(longline)}) {
        EXPECT_EQ(out.count(), 0u);
        EXPECT_NE(out.error.find("longer than"), std::string::npos) << out.error;
    }
    // Here only the line is dropped. 1E9 is read as a number with an exponent, and the multiplier
    // is turned down by itself, before any product with 32000 could overflow.
    const import_output big = readcsfbytes(barset("A", "5", "32000", "1E9"));
    EXPECT_EQ(big.count(), 0u);
    EXPECT_EQ(importproblemstext(big), "1 line was not read: line 1: the multiplier 1000000000 does not fit a bar line.");
}

// A quoted comma stays in its field: the columns after it do not move.
TEST_F(textlists_test, QuotedFieldsKeepTheirCommas) {
    // Split at the quoted comma, the fields would move by one and GR60/E would be read as the
    // size. The second mark is longer than the 8 characters a line holds, so it is cut and listed
    // in changed while its line stays.
    const import_output csf = readcsfbytes(barset("\"A,1\"", "15", "2", "3") + "\n" + barset("LONGMARK12", "15", "1", "1"));
    ASSERT_EQ(csf.count(), 2u);
    EXPECT_EQ(trimvalue(csf.lines[1].mark.view()), "A,1");
    EXPECT_EQ(trimvalue(csf.lines[1].szgr.view()), "15");
    EXPECT_EQ(csf.lines[1].qty, 6);
    EXPECT_EQ(csf.lines[1].taglen, 1200);
    EXPECT_EQ(trimvalue(csf.lines[1].ep.view()), "E");
    ASSERT_EQ(csf.changed.size(), 1u);
    EXPECT_EQ(csf.changed[0], "line 2: the mark LONGMARK12 was cut to LONGMARK");

    // Only the first line survives. The unclosed quote in the third costs that line alone, and the
    // problems are joined in file order with their line numbers.
    const import_output txt = readtxtstandardbytes("3,4,#5,1200,\"B,1\",17,100,200\n1,99999,5,1200,B2\n1,1,5,1200,\"B3\n");
    ASSERT_EQ(txt.count(), 1u);
    EXPECT_EQ(txt.lines[1].qty, 12);
    EXPECT_EQ(trimvalue(txt.lines[1].mark.view()), "B,1");
    EXPECT_EQ(trimvalue(txt.lines[1].typ.view()), "17");
    EXPECT_EQ(txt.lines[1].dim[1], 100);
    EXPECT_EQ(importproblemstext(txt), "2 lines were not read: line 2: the quantity 99999 does not fit a bar line; "
                                       "line 3: a quoted field is not closed.");

    const import_output site = readtxtsitebytes("\"A,1\",5,10,1200\n");
    ASSERT_EQ(site.count(), 1u);
    EXPECT_EQ(trimvalue(site.lines[1].mark.view()), "A,1");
    EXPECT_EQ(site.lines[1].qty, 5);
}

TEST_F(textlists_test, CountsAndLengthsPastABarLineAreNamed) {
    // The limit covers dimensions as well as the bar length: the second line has a good length of
    // 1200 but is dropped for its dimension of 5000000.
    const import_output csf = readcsfbytes("BARSET,x,x,A1,,15,1,1,1000000\nBARSET,x,x,A2,,15,1,1,1200,17,5000000,100\n" +
                                           barset("A3", "15", "1", "1"));
    ASSERT_EQ(csf.count(), 1u);
    EXPECT_EQ(trimvalue(csf.lines[1].mark.view()), "A3");
    EXPECT_EQ(importproblemstext(csf), "2 lines were not read: line 1: the length 1000000 is longer than a bar line "
                                       "takes; line 2: the length 5000000 is longer than a bar line takes.");
    const import_output count = readcsfbytes(barset("C1", "15", "99999", "1") + "\n" + barset("C2", "15", "2", "1"));
    ASSERT_EQ(count.count(), 1u);
    EXPECT_EQ(count.lines[1].qty, 2);
    EXPECT_EQ(importproblemstext(count), "1 line was not read: line 1: the quantity 99999 does not fit a bar line.");
    // 99999999999 does not fit in 32 bits, so it has to be turned down before it is narrowed.
    // 999999 is the last length taken, as 1000000 was refused above.
    const import_output txt = readtxtstandardbytes("1,1,5,99999999999,B1\n1,1,5,999999,B2\n");
    ASSERT_EQ(txt.count(), 1u);
    EXPECT_EQ(txt.lines[1].taglen, 999999) << "the longest a line takes";
    EXPECT_EQ(txt.notread.size(), 1u);
    const import_output site = readtxtsitebytes("A1,5,10,1200,17,2000000\n");
    EXPECT_EQ(site.count(), 0u);
    EXPECT_EQ(site.notread.size(), 1u);
}

TEST_F(textlists_test, LinesEndInCrLfCrOrLf) {
    // CR LF counts as one line end, otherwise this would give 5 lines. A line end closes its line
    // and opens no new one, so "a\r\n" is one line and "\n\n" is two empty ones.
    EXPECT_EQ(splitimportlines("a\r\nb\rc\nd").size(), 4u);
    EXPECT_EQ(splitimportlines("a\r\n").size(), 1u);
    EXPECT_EQ(splitimportlines("\n\n").size(), 2u);
    EXPECT_TRUE(splitimportlines("").empty());
}

} // namespace
} // namespace tlv
