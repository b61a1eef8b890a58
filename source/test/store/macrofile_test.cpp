// The macro formulas file: the fallback to DEFAULT, entries laid over 100 blanks, the file
// written back with macrocount lines, and the lookup by identifier.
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

TEST_F(macrofile_test, AJobWithoutAFileLoadsDefault) {
    drive.write_file(folder + "DEFAULT", macro("", "L1", "D1") + "\r\n");
    fgetmacrosfile("5678");
    EXPECT_EQ(macrofilename, "DEFAULT");
    EXPECT_EQ(macrorowbyid("d1"), 1);
    EXPECT_FALSE(drive.exists(folder + "5678"));
}

TEST_F(macrofile_test, OnlyEntry900HoldingAFormulaCountsAs900) {
    fgetmacrosfile("");
    macroformulas[900] = macro("", "L9", "Z");
    EXPECT_EQ(macrocount(), 900);
    macroformulas[899] = macro("", "L8", "");
    EXPECT_EQ(macrocount(), 899);
}

TEST_F(macrofile_test, IdentifiersMatchTrimmedAndTheLowerEntryWins) {
    fgetmacrosfile("");
    macroformulas[7] = macro("", "L1", "X12 ");
    macroformulas[9] = macro("", "L2", "X12");
    macroformulas[11] = macro("", "L3", "X1234");
    EXPECT_EQ(macrorowbyid("x12"), 7);
    EXPECT_EQ(macrorowbyid("X123"), 0) << "only three characters are the identifier";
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
