#include "bending/pinsizes.h"

#include "core/settings.h"
#include "core/state.h"
#include "store/wholefile.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace tlv;

namespace {

constexpr const char* pins_txt = "C:\\TALVERN\\DATA\\BENDING\\PINSIZES.TXT";
constexpr const char* pins_alt = "C:\\TALVERN\\DATA\\BENDING\\PINSIZES.ALT";
constexpr const char* deducts_txt = "C:\\TALVERN\\DATA\\BENDING\\PINSIZ90.TXT";

// The numbers 1..n, one a line.
std::string numbered(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += " " + std::to_string(i) + " \r\n";
    return s;
}

} // namespace

TEST(Fgetpinsizes, ValuesGoToTheUsedColumnsClassByClass) {
    temp_drive drive;
    drive.write_file(pins_txt, numbered(36));
    drive.write_file(deducts_txt, "1.8, .5 2.25\n");
    fgetpinsizes();
    EXPECT_EQ(bdtableint[1][2], 1);
    EXPECT_EQ(bdtableint[1][11], 10);
    EXPECT_EQ(bdtableint[1][14], 11);
    EXPECT_EQ(bdtableint[1][18], 12);
    EXPECT_EQ(bdtableint[2][2], 13);
    EXPECT_EQ(bdtableint[3][18], 36);
    EXPECT_EQ(bdtableint[1][1], 0);
    EXPECT_EQ(bdtableint[1][12], 0);
    // Commas and blanks separate numbers too; a short file leaves the rest 0.
    EXPECT_FLOAT_EQ(bdtablereal[1][2], 1.8f);
    EXPECT_FLOAT_EQ(bdtablereal[1][3], 0.5f);
    EXPECT_FLOAT_EQ(bdtablereal[1][4], 2.25f);
    EXPECT_FLOAT_EQ(bdtablereal[1][5], 0);
}

TEST(Fgetpinsizes, SizeCodeModeReadsEveryColumn) {
    temp_drive drive;
    drive.write_file(pins_txt, numbered(36));
    app.parmsossizemode = true;
    fgetpinsizes();
    for (int c = 1; c <= 18; ++c) {
        EXPECT_EQ(bdtableint[1][c], c);
        EXPECT_EQ(bdtableint[2][c], 18 + c);
        EXPECT_EQ(bdtableint[3][c], 0);
    }
}

TEST(Fgetpinsizes, MissingFilesGiveZerosAndAltFallsBackToTxt) {
    temp_drive drive;
    bdtableint[1][2] = 99;
    fgetpinsizes();
    EXPECT_EQ(bdtableint[1][2], 0);
    EXPECT_EQ(bdtablereal[1][2], 0);

    drive.write_file(pins_txt, numbered(36));
    app.altbenddatafiles = true;
    fgetpinsizes();
    EXPECT_EQ(bdtableint[1][2], 1);
    // A later write goes to the ALT file, not back to the TXT one.
    bdtableint[1][2] = 15;
    ASSERT_TRUE(fputpinsizes().ok);
    EXPECT_TRUE(drive.exists(pins_alt));
    EXPECT_EQ(drive.read_file(pins_txt), numbered(36));
    fgetpinsizes();
    EXPECT_EQ(bdtableint[1][2], 15);
}

TEST(Fputpinsizes, PrintFormAndRoundTrip) {
    temp_drive drive;
    drive.write_file(pins_txt, "");
    bdtableint[1][2] = 15;
    bdtableint[2][3] = -4;
    bdtablereal[1][2] = 1.8f;
    bdtablereal[1][3] = 0.5f;
    bdtablereal[2][18] = 2.75f;
    ASSERT_TRUE(fputpinsizes().ok);
    const std::string pins = drive.read_file(pins_txt);
    EXPECT_EQ(pins.substr(0, 6), " 15 \r\n");
    EXPECT_NE(pins.find("\r\n-4 \r\n"), std::string::npos);
    EXPECT_EQ(std::count(pins.begin(), pins.end(), '\n'), 36);
    const std::string deducts = drive.read_file(deducts_txt);
    EXPECT_EQ(deducts.substr(0, 13), " 1.8 \r\n .5 \r\n");

    const auto ints = bdtableint;
    const auto reals = bdtablereal;
    bdtableint = {};
    bdtablereal = {};
    fgetpinsizes();
    EXPECT_EQ(bdtableint, ints);
    EXPECT_EQ(bdtablereal, reals);
}

TEST(Fputpinsizes, AFailedWriteSaysSoAndKeepsTheOldFile) {
    temp_drive drive;
    drive.write_file(pins_txt, numbered(36));
    bdtableint[1][2] = 15;
    io_fault_injection().failing_renames = -1;
    const store_result r = fputpinsizes();
    io_fault_injection() = {};
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("PINSIZES"), std::string::npos) << r.error;
    EXPECT_EQ(drive.read_file(pins_txt), numbered(36));

    // Read-only mode refuses the write, and says so.
    cfg.readonlymode = true;
    EXPECT_FALSE(fputpinsizes().ok);
    EXPECT_EQ(drive.read_file(pins_txt), numbered(36));
}
