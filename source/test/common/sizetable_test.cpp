/*
 * Checks how the size table is filled and how sizes, names, grades and key codes are looked up
 * through it. The tests put materials into the materials table, and some also write a size file to
 * a temporary drive; loadsizetable then builds the table from the file if it has usable lines,
 * otherwise from the materials. The table and its flags are shared globals, so settings must be in
 * place before the first load or lookup. A finished table is kept, which is why several tests
 * clear sizetableloaded to force a new build.
 */
#include "common/sizetable.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/barsize.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

using namespace tlv;
using tlv::test::put_material;

namespace {

// The size codes of the table's rows, trimmed, joined by "|".
std::string table_codes() {
    std::string codes;
    for (int row = 1; row <= sizetable.rowcount(); ++row) {
        if (row > 1) codes += "|";
        // The column comes first and the row second, both counted from 1. Cells are padded with
        // blanks, hence the trimming.
        codes += trimvalue(sizetable.cell(1, row));
    }
    return codes;
}

// Mesh and accessory lines for each size system, and lines the table never takes.
void put_mesh_and_accessories() {
    put_material(1, "R", "", "5");
    put_material(2, "M", "I", "W2.9", "6X6 W2.9");
    put_material(3, "M", "S", "MW19", "152X152 MW19");
    put_material(4, "M", "H", "MW25", "MESH MW25");
    put_material(5, "A", "", "CHAIR", "CHAIR 3IN");
    put_material(6, "a", "", "ACC");
    put_material(7, "L", "", "LAB1");
    put_material(8, "m", "h", "LOWH"); // a lower-case size letter fits no size mode
}

} // namespace

TEST(SizeTable, WithoutSizeFileBuiltFromMaterialsButNeverSearched) {
    put_mesh_and_accessories();
    setsizemode("I");
    loadsizetable();
    EXPECT_EQ(table_codes(), "W2.9|CHAIR");
    // Codes are padded to 6 characters and names to 12. The other columns stay empty in a table
    // built from materials.
    EXPECT_EQ(sizetable.cell(1, 1), "W2.9  ");
    EXPECT_EQ(sizetable.cell(2, 1), "6X6 W2.9    ");
    EXPECT_EQ(sizetable.cell(3, 1), "");
    EXPECT_TRUE(sizetablefrommaterials);
    // The mode the table was built for is kept as a number: 1 for I, 2 for S, 3 for H. A later
    // load compares it with the current mode.
    EXPECT_EQ(sizetablemode, 1);

    // W2.9 is in row 1, yet the search gives 0, because no size file is named. isknownsize still
    // finds it by going to the materials.
    EXPECT_EQ(sizetableindex("W2.9"), 0);
    EXPECT_TRUE(isknownsize("W2.9")); // from the materials
    EXPECT_TRUE(isknownsize("MW19")); // mesh is found whatever its size letter
    EXPECT_FALSE(isknownsize("NOPE"));
}

TEST(SizeTable, RebuiltWhenTheSizeModeChanges) {
    put_mesh_and_accessories();
    setsizemode("S");
    loadsizetable();
    EXPECT_EQ(table_codes(), "MW19|CHAIR");
    EXPECT_EQ(sizetablemode, 2);

    // No flag is cleared here: the changed mode alone makes the next load rebuild the table.
    setsizemode("H");
    loadsizetable();
    EXPECT_EQ(table_codes(), "MW25|CHAIR");
    EXPECT_EQ(sizetablemode, 3);

    // A build for the current mode is kept until the materials screen clears the flag.
    put_material(9, "A", "H", "SPACER");
    loadsizetable();
    EXPECT_EQ(table_codes(), "MW25|CHAIR");
    sizetableloaded = false;
    loadsizetable();
    EXPECT_EQ(table_codes(), "MW25|CHAIR|SPACER");
}

TEST(SizeTable, NoSizeModeYetTakesPreferenceLine240) {
    put_mesh_and_accessories();
    // Blanks around the letter are ignored but its case is not, so " H " picks hard metric while
    // "h" and an empty line fall back to I.
    struct {
        const char* line240;
        const char* mode;
        const char* codes;
    } cases[] = {{"S", "S", "MW19|CHAIR"}, {" H ", "H", "MW25|CHAIR"}, {"h", "I", "W2.9|CHAIR"},
                 {"", "I", "W2.9|CHAIR"}};
    for (const auto& c : cases) {
        app.imperialsizes = app.softmetricsizes = app.hardmetricsizes = false;
        sizetableloaded = false;
        cfg.parmline240 = c.line240;
        loadsizetable();
        EXPECT_EQ(table_codes(), c.codes) << c.line240;
        EXPECT_EQ(app.softmetricsizes, std::string(c.mode) == "S") << c.line240;
        EXPECT_EQ(app.hardmetricsizes, std::string(c.mode) == "H") << c.line240;
    }
}

TEST(SizeTable, NoFittingMaterialLeavesOneEmptyRow) {
    temp_drive drive("C");
    cfg.sizefilename = "C:\\TALVERN\\SYSTEM\\SIZES.CSV"; // named but missing
    put_material(1, "R", "", "5");
    loadsizetable();
    EXPECT_EQ(sizetable.rowcount(), 1);
    EXPECT_EQ(table_codes(), "");
    // A blank size is not known through the empty row.
    EXPECT_EQ(sizetableindex(""), 0);
    EXPECT_FALSE(isknownsize("  "));
}

TEST(SizeTable, MissingSizeFileBuildsFromMaterialsAndSearchesThem) {
    temp_drive drive("C");
    cfg.sizefilename = "C:\\TALVERN\\SYSTEM\\SIZES.CSV";
    put_mesh_and_accessories();
    // No load comes before this: the search builds the table itself. Unlike the first test, a file
    // is named, and though it is missing, that is enough for the rows to be searched. CHAIR is row
    // 2, after W2.9, and case is ignored.
    EXPECT_EQ(sizetableindex("chair"), 2);
    EXPECT_TRUE(isknownsize("CHAIR"));
    EXPECT_EQ(sizename("CHAIR"), "CHAIR 3IN"); // the material's name comes first, trimmed
    // This mesh has size letter S, so it isn't among the rows built for mode I.
    EXPECT_EQ(sizetableindex("MW19"), 0);
}

TEST(SizeTable, FromTheSizeFile) {
    temp_drive drive("C");
    // A line needs both a code and a name to count: "A,,X" has no name, ",B" has no code, and the
    // empty line has neither. The three others become rows 1 to 3, and fields beyond the ones used
    // are ignored.
    drive.write_file("C:\\TALVERN\\SYSTEM\\SIZES.CSV",
                     "10,10M,,,,,\r\n"
                     "A,,X\r\n"
                     "\"15\",\"15M\",f3,f4,f5,f6,f7,f8,f9,f10,f11,f12\r\n"
                     "\r\n"
                     ",B\r\n"
                     "20,20M,f3,f4,f5,f6,f7,f8,f9,f10,f11,f12,f13\r\n");
    cfg.sizefilename = "c:\\talvern\\system\\sizes.csv";
    put_mesh_and_accessories();
    cfg.parmline212 = true;
    loadsizetable();
    EXPECT_EQ(table_codes(), "10|15|20");
    EXPECT_FALSE(sizetablefrommaterials);
    EXPECT_EQ(sizetable.cell(2, 2), "15M");
    const char* with212[] = {"f7", "f8", "f9", "f10", "f11", "f12", "f5"};
    for (int col = 3; col <= 9; ++col) EXPECT_EQ(sizetable.cell(col, 3), with212[col - 3]) << col;
    EXPECT_EQ(sizetable.cell(3, 1), "");

    // Line 211 wins over line 212.
    cfg.parmline211 = true;
    // The fields are picked while loading, so a changed preference has no effect until the table
    // is built again.
    sizetableloaded = false;
    loadsizetable();
    const char* with211[] = {"f5", "f6", "f7", "f8", "f9", "f10", "f4"};
    for (int col = 3; col <= 9; ++col) EXPECT_EQ(sizetable.cell(col, 3), with211[col - 3]) << col;

    EXPECT_EQ(sizetableindex(" 20 "), 3);
    EXPECT_EQ(sizetableindex("A"), 0);
    EXPECT_EQ(sizename("15"), "15M");
    EXPECT_TRUE(isknownsize("10"));

    // A table from the size file stays when the size mode changes.
    setsizemode("H");
    EXPECT_EQ(sizetableindex("10"), 1);
    EXPECT_EQ(table_codes(), "10|15|20");
}

// A spreadsheet's CSV: a byte-order mark before the first code, quoted names with commas and
// inch marks (a doubled quote one), UTF-16: every row read as the file holds it.
TEST(SizeTable, ASizeFileASpreadsheetWrote) {
    // The literals are split because an escape would otherwise swallow what follows: "\xBF10"
    // would be read as one longer hex number, and "\05" as one octal character.
    for (const std::string& file :
         {std::string("\xEF\xBB\xBF" "10M,\"No. 10, metric\"\r\n\"#5\",\"5/8\"\"\"\r\n"),
          std::string("\xFF\xFE" "1\0" "0\0M\0,\0\"\0N\0o\0.\0 \0" "1\0" "0\0,\0 \0m\0\"\0\r\0\n\0#\0" "5\0,\0" "5\0/\0" "8\0\"\0\"\0", 58)}) {
        temp_drive drive("C");
        drive.write_file("C:\\SIZES.CSV", file);
        cfg.sizefilename = "C:\\SIZES.CSV";
        loadsizetable();
        EXPECT_EQ(sizetableindex("10M"), 1);
        // Only the start is compared, since the cell has a fixed width and may hold padding.
        EXPECT_EQ(sizetable.cell(2, 1).substr(0, 7), "No. 10,");
        EXPECT_EQ(sizetableindex("#5"), 2);
        EXPECT_EQ(sizetable.cell(2, 2).substr(0, 4), "5/8\"");
    }
}

TEST(SizeTable, SizeFileWithoutUsableLinesCountsAsNone) {
    temp_drive drive("C");
    // Neither line has both a code and a name, so the table is built from the materials and
    // flagged as such, just as if the file didn't exist.
    drive.write_file("C:\\SIZES.CSV", "A,,X\r\n,B\r\n");
    cfg.sizefilename = "C:\\SIZES.CSV";
    put_mesh_and_accessories();
    loadsizetable();
    EXPECT_EQ(table_codes(), "W2.9|CHAIR");
    EXPECT_TRUE(sizetablefrommaterials);
}

TEST(SizeTable, MaterialByKeyCode) {
    temp_drive drive("C");
    put_material(1, "R", "", "5GR60").keycode = "K5";
    // The second material's key code equals the first one's own code. A lookup of "5GR60" must
    // take it as a material code and not go on to "6GR60".
    put_material(2, "R", "", "6GR60").keycode = "5GR60";
    std::string code = "old";
    EXPECT_TRUE(materialbykeycode("k5", code));
    EXPECT_EQ(code, "5GR60");
    EXPECT_TRUE(materialbykeycode("5GR60", code)); // a material code: no code out
    EXPECT_EQ(code, "");
    // The old text shows that a failed lookup clears the output too, so a caller never keeps a
    // code from before.
    code = "old";
    EXPECT_FALSE(materialbykeycode("  ", code));
    EXPECT_EQ(code, "");
    EXPECT_FALSE(materialbykeycode("K9", code));

    drive.write_file("C:\\SIZES.CSV", "K9,NINE\r\n");
    cfg.sizefilename = "C:\\SIZES.CSV";
    sizetableloaded = false; // built already, from the materials
    // The size file's codes count as known as well, but they name no material, so the code comes
    // out empty.
    EXPECT_TRUE(materialbykeycode("K9", code));
    EXPECT_EQ(code, "");
}

TEST(SizeTable, SizeNameAndGrade) {
    temp_drive drive("C");
    drive.write_file("C:\\SIZES.CSV", "15,15M GR400\r\n");
    cfg.sizefilename = "C:\\SIZES.CSV";
    put_material(1, "R", "", "6GR60", "#6 GR60");

    std::string size = "x", name = "x", grade = "x";
    // The code splits at "GR": "6GR60" gives size 6 and grade 60. A grade passed in, such as 75
    // below, replaces the one in the code.
    sizenamegrade("6GR60", "", size, name, grade);
    EXPECT_EQ(size + "|" + name + "|" + grade, "6|#6 GR60|60");
    sizenamegrade("6GR60", "75", size, name, grade);
    EXPECT_EQ(grade, "75");
    sizenamegrade("15", "75", size, name, grade);
    // For a size from the file the grade stays empty, whether passed in or written in the name.
    EXPECT_EQ(size + "|" + name + "|" + grade, "15|15M GR400|");
    sizenamegrade("NOPE", "75", size, name, grade);
    // An unknown size empties all three outputs, so nothing of the previous call is left in them.
    EXPECT_EQ(size + "|" + name + "|" + grade, "||");
    EXPECT_EQ(sizename("NOPE"), "");
}
