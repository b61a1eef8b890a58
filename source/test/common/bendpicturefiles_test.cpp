// The folders of bend pictures and their labor-code variants, on a temporary drive.
#include "common/bendpicturefiles.h"

#include "core/settings.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

const std::string pix = "C:\\TALVERN\\SYSTEM\\pix\\";
const std::string wmf = "C:\\TALVERN\\SYSTEM\\misc\\bendswmf\\";
// Once the fixture sets cfg.datadrive to D:, datalist and systemlist are the same folder on two
// drives. With cfg.datadrive at C: they would be one and the same path.
const std::string datalist = "D:\\TALVERN\\DATA\\BENDING\\LISTWMF\\";
const std::string systemlist = "C:\\TALVERN\\DATA\\BENDING\\LISTWMF\\";

class bendpictures : public testing::Test {
protected:
    temp_drive drives{"CD"};
    void SetUp() override { cfg.datadrive = "D:"; }
};

// Files are added and never removed, so the steps prove precedence: at the end T17.PCS lies in
// both folders and the main one wins. Writing the main file first would leave the fallback to new
// untested.
TEST_F(bendpictures, PcsFolderPrefersTheMainFolder) {
    EXPECT_EQ(bendpcspath("17"), pix); // nowhere: the main folder
    drives.write_file(pix + "new\\T17.PCS", "x");
    // The number is trimmed before the file name is built, so " 17 " still finds T17.PCS.
    EXPECT_EQ(bendpcspath(" 17 "), pix + "new\\");
    drives.write_file(pix + "T17.PCS", "x");
    EXPECT_EQ(bendpcspath("17"), pix);
}

TEST_F(bendpictures, PcsFolderOfTheAlternativeNumbering) {
    cfg.altbendnumbers = true;
    drives.write_file(pix + "new\\T9A.PCS", "x");
    EXPECT_EQ(bendpcspath("9A"), pix); // not in pixa2: the main folder, not new
    drives.write_file(pix + "pixa2\\T9A.PCS", "x");
    EXPECT_EQ(bendpcspath("9A"), pix + "pixa2\\");
}

// The answer is a folder ending in a backslash, without the file name. The main folder is also the
// answer when no file is found, so getting it does not prove that the picture exists.
TEST_F(bendpictures, MetafileFolder) {
    EXPECT_EQ(bendpicturepath("17", false), wmf);
    drives.write_file(wmf + "new\\17.wmf", "x");
    EXPECT_EQ(bendpicturepath("17", false), wmf + "new\\");
    cfg.altbendnumbers = true;
    // 17.wmf is still in new, but the alternative numbering looks in bendswa2 instead and falls
    // back to the main folder.
    EXPECT_EQ(bendpicturepath("17", false), wmf);
    drives.write_file(wmf + "bendswa2\\17.wmf", "x");
    EXPECT_EQ(bendpicturepath("17", false), wmf + "bendswa2\\");
}

TEST_F(bendpictures, ListPicturesComeFromTheDataDriveOrAreCopiedThere) {
    EXPECT_EQ(bendpicturepath("T1", true), wmf); // in neither list folder
    EXPECT_TRUE(drives.exists(datalist));        // both are created
    EXPECT_TRUE(drives.exists(systemlist));

    drives.write_file(systemlist + "T1.wmf", "picture");
    std::string error;
    // The call that finds the picture only in the system folder returns that folder and copies the
    // file as a side effect, so the same arguments give the data drive next time.
    EXPECT_EQ(bendpicturepath("T1", true, &error), systemlist);
    EXPECT_EQ(error, "");
    EXPECT_EQ(drives.read_file(datalist + "T1.wmf"), "picture");
    EXPECT_EQ(bendpicturepath("T1", true), datalist); // found on the data drive now
}

TEST_F(bendpictures, NoCopyWhenBothFoldersAreOnOneDrive) {
    cfg.datadrive = "C:";
    drives.write_file(systemlist + "T1.wmf", "picture");
    EXPECT_EQ(bendpicturepath("T1", true), systemlist);
}

TEST_F(bendpictures, LaborCodeVariants) {
    EXPECT_EQ(bendpicturevariant("17", "A", 2), "17"); // labor-code pictures off
    cfg.parmline564 = true;
    EXPECT_EQ(bendpicturevariant("17", "a", 2), "17"); // no variant file
    drives.write_file(datalist + "17-A.WMF", "x");
    // The labor code is trimmed and capitalised before it is joined with a hyphen: " a " turns 17
    // into 17-A.
    EXPECT_EQ(bendpicturevariant("17", " a ", 2), "17-A");
    EXPECT_EQ(bendpicturevariant("17", "", 2), "17");
    EXPECT_EQ(bendpicturevariant("STR", "A", 2), "STR");

    // The last argument chooses where the variant is looked for: the 17-A.WMF that satisfied 2
    // does not count for 3, which needs the DWG file.
    EXPECT_EQ(bendpicturevariant("17", "A", 3), "17");
    drives.write_file("C:\\TALVERN\\SYSTEM\\misc\\bendsblx\\17-A.DWG", "x");
    EXPECT_EQ(bendpicturevariant("17", "A", 3), "17-A");

    const std::string full = wmf + "17.wmf";
    EXPECT_EQ(bendpicturevariant(full, "A", 1), full);
    drives.write_file(wmf + "17-A.wmf", "x");
    // A variant that is found comes back with its whole path in capitals, while a path without a
    // variant is returned unchanged.
    EXPECT_EQ(bendpicturevariant(full, "A", 1), "C:\\TALVERN\\SYSTEM\\MISC\\BENDSWMF\\17-A.WMF");
}

} // namespace
} // namespace tlv
