// The fixed (TEK) and mapped CSV bar-list readers: header into the release, rows, the column
// orders, imperial length marks, the column map and its absence.
#include "convert/csvimport.h"

#include "common/files.h"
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

// Runs both CSV bar-list readers on file text built in the tests: the fixed form, with 30 header
// lines and set columns, and the mapped form, whose columns are named by an index line. A reader
// fills an import_output, where accepted rows land in lines from index 1, refused rows in notread
// with their file line, and shortened values in changed. Lengths are held in quarter inches, so a
// foot is 48 and an inch 4. The fixture's constructor runs again for every test and sets imperial
// mode and the material sizes 5 and 15, because a size without a material refuses its row.
class csvimport_test : public ::testing::Test {
  protected:
    temp_drive drive{"C"};
    csvimport_test() {
        app.imperialmode = true;
        app.metricmode = false;
        test::put_material(1, "R", "I", "5");
        test::put_material(2, "R", "I", "15");
    }
};

// A fixed-form file: 30 header lines (line n holds `header[n]` or "H<n>"), then the rows.
std::string tekfile(const std::vector<std::string>& rows, std::string weight = "1234.5 LBS") {
    std::string s;
    for (int n = 1; n <= 30; ++n) s += (n == 25 ? weight : "H" + std::to_string(n)) + "\r\n";
    for (const std::string& r : rows) s += r + "\r\n";
    return s;
}

TEST_F(csvimport_test, FixedHeaderFillsTheReleaseAndWeightWithoutRows) {
    std::string s;
    for (int n = 1; n <= 30; ++n) s += (n == 25 ? "  1234.5 LBS" : n == 4 ? "" : n == 13 ? std::string(25, 'F') : "H" + std::to_string(n)) + "\n";
    relline r{};
    r.grade = "G40";
    import_output out;
    importcsvbarlines(s, out, r);
    EXPECT_EQ(out.count(), 0u);
    // The blanks before the number and the unit after it are both passed over, and the weight is
    // reported although the file has no rows.
    EXPECT_DOUBLE_EQ(out.declaredweight, 1234.5);
    EXPECT_EQ(trimvalue(r.Materialusage.view()), "H2");
    EXPECT_EQ(trimvalue(r.Matcode.view()), "H3");
    EXPECT_EQ(trimvalue(r.grade.view()), "G40") << "a blank header line leaves the field";
    EXPECT_EQ(r.fabinfo.view(), std::string(20, 'F')) << "cut to the field";
    EXPECT_EQ(trimvalue(r.inputby.view()), "H14");
    EXPECT_EQ(trimvalue(r.notes[1].view()), "H15");
    EXPECT_EQ(trimvalue(r.notes[10].view()), "H24");
    // No header line is read into the release number, though every line but the fourth holds text
    // here.
    EXPECT_EQ(trimvalue(r.Releasenumber.view()), "");
}

TEST_F(csvimport_test, FixedRowsColumnsAndLengthMarks) {
    // Columns: 1 BARLINE, 2 ep, 3 lab, 4 mark, 5 -, 6 size, 7 mult, 8 qty, 9 length, 10 type,
    // 11..22 A B C D E F G H J K O R, 23 vary group, 24 note.
    relline r{};
    import_output out;
    importcsvbarlines(tekfile({
                          "barline ,e,l1,a1,x,#5,3,4,6\",,,,,,,,,,,,,,7,Note text",
                          "BARLINE,,,a2,,5,,+2,5'6",
                          "BARLINE,,,a3,,5,0,4.0,5",
                          "BARLINE,,,a4,,5,200,200,5",
                          "OTHER,,,a5,,5,1,1,5",
                          "\"BARLINE\",,,a6,,5,1,1,5",
                          "\"BARLINE,,,a7,,5,1,1,5\"",
                      }),
                      out, r);
    // Must be an ASSERT: the checks below index lines up to 5 and would read past the end if fewer
    // rows had been accepted.
    ASSERT_EQ(out.count(), 5u);
    ASSERT_EQ(out.notread.size(), 1u);
    // Quantity times multiplier is what has to fit: 200 and 200 would each pass, but their product
    // 40000 does not.
    EXPECT_EQ(out.notread[0], "line 34: the quantity 40000 does not fit a bar line");
    const barline& a1 = out.lines[1];
    EXPECT_EQ(trimvalue(a1.mark.view()), "A1");
    EXPECT_EQ(trimvalue(a1.ep.view()), "E");
    EXPECT_EQ(trimvalue(a1.lab.view()), "L1");
    EXPECT_EQ(trimvalue(a1.szgr.view()), "5");
    // Multiplier 3 times quantity 4.
    EXPECT_EQ(a1.qty, 12);
    EXPECT_EQ(a1.taglen, 24) << "6\" is 6 inches";
    EXPECT_EQ(a1.varygroup, 7);
    EXPECT_EQ(trimvalue(a1.comment.view()), "Note text");
    // 5 feet at 48 plus 6 inches at 4 is 240 + 24 = 264.
    EXPECT_EQ(out.lines[2].taglen, 264) << "5'6 is 5-6";
    EXPECT_EQ(out.lines[2].qty, 2) << "+2 is 2";
    EXPECT_EQ(out.lines[3].taglen, 240) << "5 is five feet";
    EXPECT_EQ(out.lines[3].qty, 4) << "4.0 is 4, a multiplier of 0 counts 1";
    EXPECT_EQ(trimvalue(out.lines[4].mark.view()), "A6") << "a quoted first column is a column";
    EXPECT_EQ(trimvalue(out.lines[5].mark.view()), "A7") << "a line quoted whole is read inside its quotes";
    EXPECT_EQ(out.lines[5].taglen, 240);
}

// Quoted fields keep their commas and doubled quotes, in every form of the family.
TEST_F(csvimport_test, QuotedFieldsKeepTheirCommas) {
    relline r{};
    import_output fixed;
    // Were the comma in "A,1" to split the field, every later column would move right by one: the
    // quantity would read 1 with a multiplier of 5, the length 2 and the type 10. The quantity,
    // length and blank type checked below rule that out.
    importcsvbarlines(tekfile({"BARLINE,,,\"A,1\",,5,1,2,10,", "BARLINE,,,A2,,5,1,1,\"6\"\"\",,,,,,,,,,,,,,,\"12\"\" OC, TOP\"",
                               "BARLINE,,,\"A3,,5,1,1,10"}),
                      fixed, r);
    ASSERT_EQ(fixed.count(), 2u);
    const barline& a = fixed.lines[1];
    EXPECT_EQ(trimvalue(a.mark.view()), "A,1");
    EXPECT_EQ(trimvalue(a.szgr.view()), "5");
    EXPECT_EQ(a.qty, 2);
    EXPECT_EQ(a.taglen, 480);
    EXPECT_EQ(trimvalue(a.typ.view()), "");
    EXPECT_EQ(fixed.lines[2].taglen, 24) << "a quoted 6\"\" is six inches";
    EXPECT_EQ(trimvalue(fixed.lines[2].comment.view()), "12\" OC, TOP");
    ASSERT_EQ(fixed.notread.size(), 1u);
    EXPECT_EQ(fixed.notread[0], "line 33: a quoted field is not closed");

    import_output mapped;
    // The map's n-th number says which field the file's n-th column holds: 11 is the mark, 7 the
    // quantity, 8 the size and 9 the tag length. The mapped form has no header, so the first line
    // is already a row.
    ASSERT_TRUE(importcsvbyindex("\"B,1\",4,5,10\r\n", "11,7,8,9", mapped));
    ASSERT_EQ(mapped.count(), 1u);
    EXPECT_EQ(trimvalue(mapped.lines[1].mark.view()), "B,1");
    EXPECT_EQ(mapped.lines[1].qty, 4);
    EXPECT_EQ(trimvalue(mapped.lines[1].szgr.view()), "5");
    EXPECT_EQ(mapped.lines[1].taglen, 480);
}

// Values a bar line cannot hold refuse their line, and a cut mark is said.
TEST_F(csvimport_test, HostileRowsAreNamed) {
    relline r{};
    import_output fixed;
    importcsvbarlines(tekfile({"BARLINE,,,Q1,,5,1,99999999,10", "BARLINE,,,Q2,,5,1,2,99999",
                               "BARLINE,,,LONGMARK12,,5,1,3,10", "BARLINE,,,Q4,,5,1,4,999-11",
                               "BARLINE,,,Q5,,5,1,5,10,2,100000", "BARLINE,,,Q6,,5,1,-12,10"}),
                      fixed, r);
    ASSERT_EQ(fixed.count(), 2u);
    // A mark is cut to 8 characters and its row is still accepted, so it is reported under changed
    // and not under notread.
    EXPECT_EQ(trimvalue(fixed.lines[1].mark.view()), "LONGMARK");
    EXPECT_EQ(fixed.lines[1].qty, 3);
    // 999-11 is 47952 + 44 = 47996 quarter inches.
    EXPECT_EQ(fixed.lines[2].taglen, 999 * 48 + 44) << "the longest length a line shows";
    EXPECT_EQ(importproblemstext(fixed),
              "4 lines were not read: line 31: the quantity 99999999 does not fit a bar line; line 32: the length "
              "99999 is longer than a bar line takes; line 35: the length 100000 is longer than a bar line takes; "
              "line 36: the quantity -12 is below 0."
              "\r\n\r\n1 value was changed: line 33: the mark LONGMARK12 was cut to LONGMARK.");

    import_output mapped;
    ASSERT_TRUE(importcsvbyindex("M1,99999999,5,10\r\nM2,1,5,99999\r\nM3,1,5,10\r\n", "11,7,8,9", mapped));
    ASSERT_EQ(mapped.count(), 1u);
    // The mapped reader refuses the same kinds of value, and the good third row is still read
    // after two refusals.
    EXPECT_EQ(mapped.notread.size(), 2u);
}

TEST_F(csvimport_test, FixedDimensionsLandInTheBarListOrder) {
    relline r{};
    import_output out;
    // Column 10 is the type, 11 and 12 hold A and B, and only columns 18 and 19 of the later
    // dimensions are not zero, so a value found at dim[10] or dim[8] can have come from one place
    // only.
    importcsvbarlines(tekfile({"BARLINE,,,a1,,5,1,1,10,2,1,2,0,0,0,0,0,10,8,0,0,0"}), out, r);
    ASSERT_EQ(out.count(), 1u);
    // File order and bar-list order differ: H is the eighth dimension in the file but is stored at
    // 10, while J, the ninth, is stored at 8. Copying the columns straight across would misplace
    // both.
    EXPECT_EQ(out.lines[1].dim[10], 480) << "column 18 (H)";
    EXPECT_EQ(out.lines[1].dim[8], 384) << "column 19 (J)";
}

TEST_F(csvimport_test, MappedColumnsByTheIndexLine) {
    import_output out;
    // Column 5 maps to 12, the type, and the quantity's number 7 stands at positions 3, 6 and 7.
    // For b2 position 3 holds 3 and position 6 holds 7, so the quantity shows which position wins.
    ASSERT_TRUE(importcsvbyindex("MARK,LEN,QTY\r\nb1,5'6,4,5\r\n\r\nb2,10,3,15,0,7\r\n,,,,\r\n\"\",\"\"\r\n \t ,\r\n",
                                 "11,9,7,8,12,7,7", out));
    ASSERT_EQ(out.count(), 2u) << "a title line is no bar line: its numbers are none; rows of empty fields are none";
    ASSERT_EQ(out.notread.size(), 1u);
    // The title row is refused like any row with an unreadable quantity, and it is named once
    // although its LEN is no length either.
    EXPECT_EQ(out.notread[0], "line 1: the quantity QTY is not a number");
    const barline& b1 = out.lines[1];
    EXPECT_EQ(trimvalue(b1.mark.view()), "B1");
    EXPECT_EQ(b1.taglen, 264);
    EXPECT_EQ(b1.qty, 4) << "both multipliers count 1";
    EXPECT_EQ(out.lines[2].taglen, 480) << "a bare 10 is ten feet";
    EXPECT_EQ(trimvalue(out.lines[2].typ.view()), "") << "type 0 is blank";
    EXPECT_EQ(out.lines[2].qty, 3) << "the first position of a repeated number";
    import_output none;
    // A map of blanks alone makes the reader return false, so the caller can tell a missing map
    // from a file without rows.
    EXPECT_FALSE(importcsvbyindex("b1,5,4\r\n", "  ", none));
    EXPECT_EQ(none.count(), 0u);
}

// A size is kept as the job's materials spell it, with or without a hard metric size's final
// M; one that no material knows refuses its line, so that no line weighs nothing unsaid.
TEST_F(csvimport_test, SizesAsTheJobsMaterialsNameThem) {
    // With imperial sizes off, the fixture's size 5 no longer counts as a material of the job,
    // which is why row a5 is refused below.
    app.imperialsizes = false;
    app.hardmetricsizes = true;
    test::put_material(3, "R", "H", "10M");
    test::put_material(4, "R", "H", "20");
    import_output out;
    // The match works both ways: 10 and #10m become the material's 10M, while 20M becomes the
    // material's 20. No length column is mapped, and the rows are accepted without one.
    ASSERT_TRUE(importcsvbyindex("a1,4,10M\r\na2,4,10\r\na3,4,#10m\r\na4,4,20M\r\na5,4,5\r\na6,4,X\r\na7,4,\r\n",
                                 "11,7,8", out));
    ASSERT_EQ(out.count(), 5u) << importproblemstext(out);
    for (std::size_t k = 1; k <= 3; ++k) EXPECT_EQ(trimvalue(out.lines[k].szgr.view()), "10M") << k;
    EXPECT_EQ(trimvalue(out.lines[4].szgr.view()), "20");
    EXPECT_EQ(trimvalue(out.lines[5].szgr.view()), "") << "a line without a size is taken as it stands";
    EXPECT_EQ(importproblemstext(out), "2 lines were not read: line 5: the size 5 is no material of the job's; line 6: "
                                       "the size X is no material of the job's.");
    relline r{};
    import_output fixed;
    importcsvbarlines(tekfile({"BARLINE,,,a1,,10,1,2,10", "BARLINE,,,a2,,#19M,1,2,10"}), fixed, r);
    ASSERT_EQ(fixed.count(), 1u);
    EXPECT_EQ(trimvalue(fixed.lines[1].szgr.view()), "10M");
    // The size is named after its # has been removed, so #19M is reported as 19M.
    EXPECT_EQ(fixed.notread, std::vector<std::string>{"line 32: the size 19M is no material of the job's"});
}

// A position of the map is read whole: one that is no whole number would map some other
// column (the quantity from column 3 of "7x"), so nothing of the file is read and the position
// is named; a blank position, 0 and a number past 25 map no field, as before.
TEST_F(csvimport_test, MapPositionsReadWhole) {
    struct mapcase {
        const char* map;
        // A value of -1 marks a map that must be refused; the loop tests for it before looking at
        // any line.
        int qty;           // the line's quantity when the file is read
        const char* error; // "" when it is read
    } const cases[] = {
        {"11,9,7,8", 4, ""},
        {"11,9,'7',8", 4, ""},
        {"11,9,+7,8", 4, ""},
        {"11,9,7,8,,0,26", 4, ""},
        {"11,9,7x,8", -1, "Position 3 of the column map holds 7x, which is not a number, so it names no field: the file was not read."},
        {"11,9,7.5,8", -1, "Position 3 of the column map holds 7.5, which is not a whole number, so it names no field: the file was not read."},
        {"11,9,-7,8", -1, "Position 3 of the column map holds -7, which is below 0, so it names no field: the file was not read."},
        {"11,9 7,8", -1, "Position 2 of the column map holds 9 7, which is not a number, so it names no field: the file was not read."},
    };
    for (const mapcase& c : cases) {
        SCOPED_TRACE(c.map);
        import_output out;
        const bool read = importcsvbyindex("B1,5-06,4,5\r\n", c.map, out);
        EXPECT_EQ(out.error, c.error);
        if (c.qty < 0) {
            EXPECT_FALSE(read);
            EXPECT_EQ(out.count(), 0u);
            continue;
        }
        ASSERT_TRUE(read);
        ASSERT_EQ(out.count(), 1u);
        EXPECT_EQ(out.lines[1].qty, c.qty);
        EXPECT_EQ(out.lines[1].taglen, 264);
    }
    // Only the index file is written. The rows are passed as text, and the path of A.CSV serves to
    // find the folder holding the map.
    drive.write_file("C:\\IMP\\IMPORTCSVFILES\\import-index.csv", "11,9,7x,8\r\n");
    relline r{};
    import_output file;
    EXPECT_FALSE(readcsvbyindexfile("B1,5-06,4,5\r\n", "C:\\IMP\\IMPORTCSVFILES\\A.CSV", file, r));
    // The map's own path is put before the message, so a bad map is not mistaken for a bad data
    // file.
    EXPECT_EQ(file.error, "The column map C:\\IMP\\IMPORTCSVFILES\\import-index.csv: position 3 of the column map holds 7x, "
                          "which is not a number, so it names no field: the file was not read.");
}

TEST_F(csvimport_test, MappedReaderTakesTheMapFromTheFilesFolderOnly) {
    drive.write_file("C:\\IMP\\IMPORTCSVFILES\\A.CSV", "b1,5,4\r\n");
    relline r{};
    import_output out;
    // No index file exists yet, so the read is refused and the error names the file that was
    // looked for.
    EXPECT_FALSE(readcsvbyindexfile("b1,5,4\r\n", "C:\\IMP\\IMPORTCSVFILES\\A.CSV", out, r));
    EXPECT_EQ(out.count(), 0u);
    EXPECT_NE(out.error.find("import-index.csv"), std::string::npos);
    // The name is found whatever its letter case, and only the first line of the index file is
    // used as the map.
    drive.write_file("C:\\IMP\\IMPORTCSVFILES\\Import-Index.CSV", "11,9,7\nignored\n");
    import_output good;
    EXPECT_TRUE(readcsvbyindexfile("b1,5,4\r\n", "C:\\IMP\\IMPORTCSVFILES\\A.CSV", good, r));
    ASSERT_EQ(good.count(), 1u);
    EXPECT_EQ(good.lines[1].qty, 4);
}

} // namespace
} // namespace tlv
