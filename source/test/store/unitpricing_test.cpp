// Unit pricing files: reading into matcount rows, the first filling from the materials table
// with its two questions, read-only mode, and names given as paths.
#include "store/unitpricing.h"

#include "core/settings.h"
#include "common/material_fixture.h"
#include "store/datafile_fixture.h"
#include "records/jobline.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tlv::test {
namespace {

// Files planted on the test drive are read by fgetunitpricfile into a text_table, 20 lines to a
// row. The tests then compare the table, the file's bytes and the dialogs shown. When no row has a
// name in its first column, a yes to the first question fills the names from the materials the
// fixture put in place. The expected questions are scripted before the read that asks them, since
// the answers decide what is filled.
const std::string folder = "X:\\TALVERN\\DATA\\UNITPRIC\\";

class unitpricing_test : public datafile_test {
  protected:
    unitpricing_test() {
        put_material(1, "R", "I", "#4");
        put_material(2, "R", "S", "10M");
        put_material(3, "A", "", "CHAIR");
        put_material(4, "R", "H", "20MH");
        // matcount is 5: one more than the last line in use.
    }

    // Scripts the dialogs in the order they are asked. The size mode is asked for only after a
    // yes, so a no leaves just one question expected.
    void expect_questions(std::string_view name, int answer, std::string_view sizemode = "") {
        dialogs.expect_message(std::string(name) +
                                   ": File is empty; Initialize it with Size/Gr Short Names",
                               answer, "Unit Pricing File Initialization", vbYesNo);
        if (answer == vbYes)
            dialogs.expect_input("Enter Size Mode: I or S or H", sizemode,
                                 "Initializing Unit Pricing File");
    }
};

TEST_F(unitpricing_test, ReadsMatcountRowsOfTwentyValues) {
    std::string file;
    for (int i = 1; i <= 20 * 6; ++i)
        file += "V" + std::to_string(i) + "\r\n";
    drive.write_file(folder + "1234", file);
    text_table table;
    fgetunitpricfile("1234", table);
    ASSERT_EQ(table.rows(), 5);
    ASSERT_EQ(table.fields(), 20);
    EXPECT_EQ(table(1, 1), "V1");
    EXPECT_EQ(table(5, 20), "V100") << "lines past matcount rows are not read";
}

TEST_F(unitpricing_test, AFileWithoutNamesIsFilledFromTheMaterials) {
    // A size mode keeps the materials of that mode and those with a blank one, so S gives 10M and
    // CHAIR. An empty answer keeps all four and leaves the fifth row blank, and a small i works as
    // I.
    struct row {
        std::string answer;
        std::vector<std::string> names;
    } rows[] = {
        {"S", {"10M", "CHAIR"}},
        {"", {"#4", "10M", "CHAIR", "20MH", ""}},
        {"i", {"#4", "CHAIR"}},
    };
    curjobline.szish = "S";
    for (const row& r : rows) {
        // Two blank lines hold no name, so the file counts as empty although it has bytes.
        drive.write_file(folder + "1234", "\r\n\r\n");
        expect_questions("1234", vbYes, r.answer);
        text_table table;
        fgetunitpricfile("1234", table);
        for (std::size_t i = 0; i < r.names.size(); ++i) {
            EXPECT_EQ(table(static_cast<int>(i) + 1, 1), r.names[i]) << r.answer;
        }
        // The names are packed from row 1 without gaps, so the row after the last one must be
        // blank.
        if (r.names.size() < 5) {
            EXPECT_EQ(table(static_cast<int>(r.names.size()) + 1, 1), "");
        }
        const std::string saved = drive.read_file(folder + "1234");
        EXPECT_EQ(saved.substr(0, r.names[0].size() + 2), r.names[0] + "\r\n");
        // The filled table is saved whole, blanks included: 5 rows of 20 values make 100 lines.
        EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 100);
    }
    EXPECT_EQ(dialogs.shown()[1].detail, "S") << "the job's size mode is offered";
}

TEST_F(unitpricing_test, NoStopsTheFillingAndAFileInUseAsksNothing) {
    drive.write_file(folder + "1234", "");
    expect_questions("1234", vbNo);
    text_table table;
    fgetunitpricfile("1234", table);
    EXPECT_EQ(drive.read_file(folder + "1234"), "");

    std::string file;
    for (int i = 1; i <= 60; ++i)
        file += (i == 41 ? "#4" : "") + std::string("\r\n");
    drive.write_file(folder + "1234", file);
    fgetunitpricfile("1234", table);
    EXPECT_EQ(table(3, 1), "#4");
}

TEST_F(unitpricing_test, ReadOnlyModeAsksAndFillsButWritesNothing) {
    cfg.readonlymode = true;
    drive.write_file(folder + "default", "");
    expect_questions("default", vbYes, "");
    text_table table;
    fgetunitpricfile("default", table);
    EXPECT_EQ(table(1, 1), "#4");
    EXPECT_EQ(drive.read_file(folder + "default"), "");
}

TEST_F(unitpricing_test, AFullPathNamesTheFileOfThatNameInTheFolder) {
    drive.write_file(folder + "1234", "#4\r\n");
    text_table table;
    fgetunitpricfile("X:\\OTHER\\1234", table);
    EXPECT_EQ(table(1, 1), "#4");
    // The table is deliberately not 5 by 20, so a resize or a clearing before the missing file is
    // noticed would lose its value.
    text_table untouched(1, 1);
    untouched(1, 1) = "mine";
    fgetunitpricfile("5678", untouched);
    EXPECT_EQ(untouched(1, 1), "mine") << "a missing file leaves the table";
}

} // namespace
} // namespace tlv::test
