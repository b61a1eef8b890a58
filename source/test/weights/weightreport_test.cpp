// The weight report of a release or job table: byte-exact against small reports written by
// hand, and the file it leaves behind.
#include "weights/weightreport.h"

#include "core/settings.h"
#include "core/state.h"
#include "store/wholefile.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

namespace tlv::test {
namespace {

std::string weightlines(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) s += std::string(l) + "\r\n";
    return s;
}

const char* const weightrule = "_______________________________________________________";

class weightreport_test : public ::testing::Test {
  protected:
    weightreport_test() { reset_all_state(); }
    ~weightreport_test() override { reset_all_state(); }
};

TEST_F(weightreport_test, PoundsTotalsRowFirstZeroSumLeftOutMillions) {
    weighttotals t{};
    t(20, 1) = 123456789;
    t(20, 4) = 40;
    t(4, 1) = 123456789; // #5
    t(3, 1) = 500;       // #4: shipped and unshipped cancel out, so the row is left out
    t(3, 3) = -500;
    t(17, 2) = 12; // accessories
    const std::string expected = weightlines({
        "Job 1234  RIVERSIDE",
        weightrule,
        "NOTE: All figures are LBS (except Accessories)",
        weightrule,
        "SIZE     SHPD STR SHPD BNT UNSH STR UNSH BNT  **TOTAL**",
        weightrule,
        "",
        "Total    123.456M                         40   123.456M", // cut, not rounded
        weightrule,
        "",
        "5        123.456M                              123.456M",
        weightrule,
        "",
        "Acc QTY                 12                           12",
        weightrule,
    });
    EXPECT_EQ(jobweightreporttext(t, "Job 1234  RIVERSIDE", true, false), expected);
}

TEST_F(weightreport_test, KilogramsAndHardMetricLabels) {
    weighttotals t{};
    t(1, 1) = 10;   // 1/4"
    t(2, 1) = 1000; // #3: soft metric 10
    t(3, 2) = 1000; // #4: hard metric 10
    t(5, 1) = 1;    // #6: 1 lb in three categories
    t(5, 2) = 1;
    t(5, 4) = 1;
    const std::string expected = weightlines({
        "Rel 7",
        weightrule,
        "NOTE: All figures are KG. (except Accessories)",
        weightrule,
        "SIZE     SHPD STR SHPD BNT UNSH STR UNSH BNT  **TOTAL**",
        weightrule,
        "",
        "1/4\"            5                                     5",
        weightrule,
        "",
        "10            454                                   454",
        weightrule,
        "",
        "10                     454                          454",
        weightrule,
        "",
        "19                                                    0", // three values of 0 kg each
        weightrule,
    });
    EXPECT_EQ(jobweightreporttext(t, "Rel 7", false, true), expected);
}

// In kilograms every total is the sum of the values printed: 131, 133 and 135 lb are 59, 60
// and 61 kg, so the #4 row totals 119 kg (not 264 lb converted, 120) and the Total row 180 kg
// (not 399 lb converted, 181). A Total row whose pounds are not the sum of the size rows' (a
// table kept by hand) is converted as it stands.
TEST_F(weightreport_test, KilogramsAddUpToTheTotalsTheyPrint) {
    weighttotals t{};
    t(3, 1) = 131; // #4 shipped straight
    t(3, 3) = 133; // #4 unshipped straight
    t(4, 2) = 135; // #5 shipped bent
    t(20, 1) = 131;
    t(20, 2) = 135;
    t(20, 3) = 133;
    const std::string expected = weightlines({
        "Job 6 ",
        weightrule,
        "NOTE: All figures are KG. (except Accessories)",
        weightrule,
        "SIZE     SHPD STR SHPD BNT UNSH STR UNSH BNT  **TOTAL**",
        weightrule,
        "",
        "Total          59       61       60                 180",
        weightrule,
        "",
        "13             59                60                 119",
        weightrule,
        "",
        "16                      61                           61",
        weightrule,
    });
    EXPECT_EQ(jobweightreporttext(t, "Job 6 ", false, false), expected);
    // The pounds are printed as they stand.
    const std::string lb = jobweightreporttext(t, "Job 6 ", true, false);
    EXPECT_NE(lb.find("Total         131      135      133                 399"), std::string::npos) << lb;
    t(20, 4) = 1000; // not in any size row: converted on its own
    const std::string kg = jobweightreporttext(t, "Job 6 ", false, false);
    EXPECT_NE(kg.find("Total          59       61       60      454        634"), std::string::npos) << kg;
}

TEST_F(weightreport_test, EmptyTableAndLongTitle) {
    const std::string title(60, 'T');
    const std::string text = jobweightreporttext(weighttotals{}, title, true, false);
    EXPECT_EQ(text, title + "\r\n" +
                        weightlines({weightrule, "NOTE: All figures are LBS (except Accessories)", weightrule,
                                   "SIZE     SHPD STR SHPD BNT UNSH STR UNSH BNT  **TOTAL**", weightrule}));
}

TEST_F(weightreport_test, SiteCodesChooseKilograms) {
    temp_drive drive;
    drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\keep", "");
    weighttotals t{};
    t(4, 1) = 1000;
    ASSERT_TRUE(jobweightreportbymode(t, "R", false));
    EXPECT_NE(drive.read_file(cfg.temptxtpath).find("NOTE: All figures are LBS"), std::string::npos);
    cfg.sitecode102 = true;
    ASSERT_TRUE(jobweightreportbymode(t, "R", false));
    const std::string kg = drive.read_file(cfg.temptxtpath);
    EXPECT_NE(kg.find("NOTE: All figures are KG."), std::string::npos);
    EXPECT_NE(kg.find("\r\n16            454"), std::string::npos) << kg;
}

TEST_F(weightreport_test, AFileThatCannotBeWrittenIsToldAndLeavesNoOldReport) {
    temp_drive drive;
    drive.write_file(cfg.temptxtpath, "an older report");
    io_fault_injection().failing_renames = 1;
    scripted_dialogs dialogs;
    dialogs.expect_message("File error C:\\TALVERN\\SYSTEM\\misc\\TEMP.TXT", vbOK);
    EXPECT_FALSE(jobweightreport(weighttotals{}, "R", true, false));
    EXPECT_FALSE(std::filesystem::exists(drive.path(cfg.temptxtpath))) << "no older report to show in its place";
}

} // namespace
} // namespace tlv::test
