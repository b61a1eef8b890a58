// The macro formulas file: the fallback to DEFAULT, entries laid over 100 blanks, the file
// written back with macrocount lines, a file cut short refused, and the lookup by identifier.
#include "store/macrofile.h"

#include "core/settings.h"
#include "store/datafile_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tlv::test {
namespace {

const std::string folder = "X:\\TALVERN\\DATA\\MACROS\\";

// A macro line: note, formula and identifier in their columns.
std::string macro(std::string_view note, std::string_view formula, std::string_view id) {
    std::string line(note);
    line.resize(40, ' ');
    line += formula;
    line.resize(80, ' ');
    return line + std::string(id);
}

std::size_t linecount(const std::string& bytes) {
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

class macrofile_test : public datafile_test {};

TEST_F(macrofile_test, NeitherFileCreatesDefaultWith900BlankLines) {
    fgetmacrosfile("1234");
    EXPECT_EQ(macrofilename, "DEFAULT");
    const std::string bytes = drive.read_file(folder + "DEFAULT");
    EXPECT_EQ(linecount(bytes), 900u);
    EXPECT_EQ(bytes.substr(0, 102), std::string(100, ' ') + "\r\n");
    EXPECT_EQ(macrocount(), 900);
}

TEST_F(macrofile_test, AJobsOwnFileIsLoadedAndNormalised) {
    drive.write_file(folder + "AB12", macro("NOTE", "L1+L2", "X12") + "\r\nshort\r\n" +
                                          macro("", "2*L1", "Y1") + std::string(20, 'Z') + "\r\n");
    fgetmacrosfile(" ab12 ");
    EXPECT_EQ(macrofilename, "AB12");
    EXPECT_EQ(macroformulas[2], "short" + std::string(95, ' '));
    EXPECT_EQ(macroformulas[3].size(), 100u) << "a long line is cut at 100";
    EXPECT_EQ(macroformulas[4], std::string(100, ' '));
    EXPECT_EQ(macrocount(), 3);
    const std::string bytes = drive.read_file(folder + "AB12");
    EXPECT_EQ(linecount(bytes), 3u);
    EXPECT_EQ(bytes.substr(102, 102), "short" + std::string(95, ' ') + "\r\n");
}

// A file cut short inside its third entry: "U B9R" with NUL bytes where its formula was. It is
// refused whole, named with the line of the first NUL; the write-back of the load and a save
// leave it as it is, so the next load (of a mended file) finds entry 3 again.
TEST_F(macrofile_test, AnEntryCutToNulBytesRefusesTheFileAndNothingIsWrittenOverIt) {
    std::string third = macro("U B9R", "", "B9R");
    third.replace(40, 40, std::string(40, '\0'));
    const std::string cut = macro("STIRRUP", "2*L1+2*L2", "S1") + "\r\n" + macro("TIE", "L1+L2", "T1") + "\r\n" + third +
                            "\r\n";
    drive.write_file(folder + "DEFAULT", cut);
    dialogs.expect_message("The macros file " + folder + "DEFAULT is cut short: it holds a NUL byte (byte 209, line 3).",
                           vbOK, std::string("Macros"));
    fgetmacrosfile("");
    EXPECT_EQ(macrorowbyid("S1"), 0) << "no entry of it is taken";
    EXPECT_EQ(drive.read_file(folder + "DEFAULT"), cut) << "the write-back writes nothing over it";
    fgetmacrosfile(""); // said once
    macroformulas[1] = macro("STIRRUP", "2*L1+2*L2", "S1");
    EXPECT_FALSE(savemacrosfile("DEFAULT"));
    EXPECT_EQ(drive.read_file(folder + "DEFAULT"), cut);

    // Mended, the file is taken with its third entry, and written back as loaded.
    const std::string mended = cut.substr(0, 168) + macro("U B9R", "L1+L2+L3", "B9R") + "\r\n";
    drive.write_file(folder + "DEFAULT", mended);
    fgetmacrosfile("");
    EXPECT_EQ(macrorowbyid("B9R"), 3);
    EXPECT_EQ(macrocount(), 3);
    fgetmacrosfile("");
    EXPECT_EQ(macrorowbyid("B9R"), 3) << "the next load has entry 3";
}

TEST_F(macrofile_test, AJobWithoutAFileLoadsDefault) {
    drive.write_file(folder + "DEFAULT", macro("", "L1", "D1") + "\r\n");
    fgetmacrosfile("5678");
    EXPECT_EQ(macrofilename, "DEFAULT");
    EXPECT_EQ(macrorowbyid("d1"), 1);
    EXPECT_FALSE(drive.exists(folder + "5678"));
}

TEST_F(macrofile_test, TheCountIsTheLastEntryWithAFormulaEntry900Too) {
    fgetmacrosfile("");
    macroformulas[900] = macro("", "L9", "Z");
    EXPECT_EQ(macrocount(), 900);
    macroformulas[899] = macro("", "L8", "");
    EXPECT_EQ(macrocount(), 900);
    macroformulas[900] = std::string(100, ' ');
    EXPECT_EQ(macrocount(), 899);
}

TEST_F(macrofile_test, LoadingKeepsEntry900sFormula) {
    std::string bytes = macro("FIRST", "L1+L2", "A1") + "\r\n";
    for (int i = 2; i <= 899; ++i) bytes += "\r\n";
    bytes += macro("LAST", "2*L1+S90", "Z9") + "\r\n";
    drive.write_file(folder + "DEFAULT", bytes);
    fgetmacrosfile("");
    EXPECT_EQ(macrorowbyid("Z9"), 900);
    const std::string written = drive.read_file(folder + "DEFAULT");
    EXPECT_EQ(linecount(written), 900u);
    EXPECT_EQ(written.substr(899 * 102, 102), macro("LAST", "2*L1+S90", "Z9") + std::string(18, ' ') + "\r\n");
    fgetmacrosfile("");
    EXPECT_EQ(macroformulas[900].substr(40, 40), macro("", "2*L1+S90", "").substr(40, 40)) << "a second load keeps it too";
}

TEST_F(macrofile_test, ReadingWithoutWritingBackLeavesTheFileAsItIs) {
    const std::string bytes = macro("NOTE", "L1", "X1") + "\r\nshort\r\n";
    drive.write_file(folder + "AB12", bytes);
    EXPECT_EQ(readmacrosfile("ab12"), folder + "AB12");
    EXPECT_EQ(macrofilename, "AB12");
    EXPECT_EQ(macroformulas[2], "short" + std::string(95, ' '));
    EXPECT_EQ(drive.read_file(folder + "AB12"), bytes);
    EXPECT_EQ(readmacrosfile("NONE"), folder + "DEFAULT");
    EXPECT_FALSE(drive.exists(folder + "DEFAULT")) << "nothing is created either";
}

TEST_F(macrofile_test, IdentifiersMatchTrimmedAndTheLowerEntryWins) {
    fgetmacrosfile("");
    macroformulas[7] = macro("", "L1", "X12 ");
    macroformulas[9] = macro("", "L2", "X12");
    macroformulas[11] = macro("", "L3", "X1234");
    EXPECT_EQ(macrorowbyid("x12"), 7);
    EXPECT_EQ(macrorowbyid("X123"), 0);
    EXPECT_EQ(macrorowbyid("x1234"), 11) << "a file's identifier of more than three characters is found whole";
    EXPECT_EQ(macrorowbyid("Q"), 0);
}

TEST_F(macrofile_test, SavingAPathWritesTheFileOfThatNameInTheFolder) {
    fgetmacrosfile("");
    macroformulas[2] = macro("", "L1*2", "");
    ASSERT_TRUE(savemacrosfile("Y:\\ELSEWHERE\\job9"));
    EXPECT_EQ(linecount(drive.read_file(folder + "JOB9")), 2u);
}

} // namespace
} // namespace tlv::test
