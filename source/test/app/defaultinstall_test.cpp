// The default installation: share/install/ is what the program's own writers produce, its
// preferences give the applier's defaults, its materials are found in their size modes, and a
// first start lays it down.
#include "app/defaultinstall.h"

#include "app/prefapply.h"
#include "core/settings.h"
#include "core/state.h"
#include "bending/pinsizes.h"
#include "common/barsize.h"
#include "common/files.h"
#include "common/text.h"
#include "common/materials.h"
#include "store/letterheads.h"
#include "store/materialfile.h"
#include "records/matline.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/stocklap.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace tlv {

namespace fs = std::filesystem;

namespace {

// Keys are paths relative to the root, so trees in different places compare by name, and the bytes
// are read in binary so that line ends count too. A root that is no directory gives an empty map
// instead of an exception; folders without files leave no trace in the map.
std::map<std::string, std::string> filesunder(const fs::path& root) {
    std::map<std::string, std::string> files;
    if (!fs::is_directory(root)) return files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        files[fs::relative(e.path(), root).string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// Each test gets its own drive C filled with the installation. The applier is installed through a
// free function and would outlive the fixture, so the destructor puts an empty one in its place
// for the tests that follow.
class installed_drive_test : public ::testing::Test {
protected:
    installed_drive_test() : drive("C", temp_drive::fill::install) {
        install_parms_applier([](bool& changed) { applyparmslines(changed); });
    }
    ~installed_drive_test() override { install_parms_applier({}); }
    temp_drive drive;
};

} // namespace

TEST(defaultinstall, share_install_is_what_the_writers_produce) {
    temp_drive scratch("C");
    const fs::path out = scratch.folder('C').parent_path() / "generated";
    ASSERT_TRUE(writedefaultinstall(out));
    const auto generated = filesunder(out);
    const auto committed = filesunder(fs::path(TALVERN_SOURCE_DIR) / "share" / "install");
    // With nothing generated, the loop below would pass without comparing a single file.
    ASSERT_FALSE(generated.empty());
    for (const auto& [name, bytes] : generated) {
        auto it = committed.find(name);
        // Has to end the test on a missing file, since the next line dereferences the iterator.
        // That line compares to a plain bool, which keeps whole file contents out of the failure
        // message.
        ASSERT_NE(it, committed.end()) << name << " is missing from share/install; run talvern_mkinstall share/install";
        EXPECT_TRUE(it->second == bytes) << name << " differs; run talvern_mkinstall share/install";
    }
    // The other direction: the loop above cannot notice a file that is in share/install but no
    // longer generated.
    for (const auto& [name, bytes] : committed)
        EXPECT_TRUE(generated.count(name)) << name << " is no longer written; run talvern_mkinstall share/install";
}

TEST_F(installed_drive_test, the_default_preferences_give_the_applier_defaults_and_need_no_repair) {
    ASSERT_TRUE(getparms());
    // The settings as getparms left them. Running the applier on the same lines must neither raise
    // the flag nor give settings that compare unequal to this copy.
    const settings applied = cfg;
    bool changed = false;
    applyparmslines(changed);
    EXPECT_FALSE(changed) << "the repaired values are already in the file";
    EXPECT_TRUE(cfg == applied);
    EXPECT_EQ(cfg.systemdrive, "C:");
    EXPECT_EQ(cfg.datadrive, "C:");
    EXPECT_EQ(cfg.systemfolder, "C:\\TALVERN\\SYSTEM\\");
    EXPECT_EQ(cfg.tagfontname, "Courier");
    EXPECT_EQ(cfg.tagfontsize, 12);
    EXPECT_EQ(cfg.parmline69, 5);
    EXPECT_FALSE(cfg.readonlymode);
    EXPECT_FALSE(cfg.multiplesessions);
    EXPECT_FALSE(cfg.sqlstore);
    EXPECT_FALSE(cfg.jobtrackerused);
    EXPECT_FALSE(cfg.qbenabled);
    EXPECT_TRUE(cfg.marksizecheck) << "a blank 'not N' line is on";

    for (int n : {1, 2, 22, 75, 133, 468, 566, 618}) {
        SCOPED_TRACE(n);
        const std::string label = parmslines.label(n);
        EXPECT_NE(label, std::string(40, ' '));
        EXPECT_EQ(label.back(), ' ') << "a blank before the value";
    }
    EXPECT_EQ(trimvalue(parmslines.label(700)), "(not used)");
}

TEST_F(installed_drive_test, the_default_materials_are_found_in_their_size_modes) {
    ASSERT_TRUE(fgetahmaterials());
    // The codes below come to 34 (15, 11 and 8), so a material added to the default files needs
    // this count raised and an entry of its own to be looked up.
    ASSERT_EQ(matcount, 35);
    const struct {
        char mode;
        std::vector<const char*> codes;
        double firstweight;
    } modes[] = {
        {'I', {"3", "4", "5", "6", "7", "8", "9", "10", "11", "14", "18", "3GR40", "4GR40", "5GR40", "6GR40"}, 0.376},
        {'S', {"10", "13", "16", "19", "22", "25", "29", "32", "36", "43", "57"}, 0.376},
        {'H', {"10M", "15M", "20M", "25M", "30M", "35M", "45M", "55M"}, 0.5275},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        setsizemode(std::string(1, m.mode));
        for (const char* code : m.codes) {
            const int16_t i = materialindex(code);
            // Index 0 means not found, as the 10M check further down shows, so the test stops here
            // before the index is used as a subscript.
            ASSERT_GT(i, 0) << code;
            EXPECT_EQ(mattable[static_cast<size_t>(i)].ish.str(), std::string(1, m.mode)) << code;
            EXPECT_TRUE(isrebarmaterial(code)) << code;
            EXPECT_GT(mattable[static_cast<size_t>(i)].lbsperunit, 0) << code;
        }
        EXPECT_DOUBLE_EQ(mattable[static_cast<size_t>(materialindex(m.codes[0]))].lbsperunit, m.firstweight);
    }
    // The loop ends in mode H, where 10M is found; without this switch the next check would fail.
    setsizemode("I");
    EXPECT_EQ(materialindex("10M"), 0) << "a hard metric bar is not offered in an imperial job";
    EXPECT_DOUBLE_EQ(mattable[static_cast<size_t>(materialindex("18"))].lbsperunit, 13.6);
    std::string size, name, grade;
    materialsizeparts(materialindex("5GR40"), "", size, name, grade);
    EXPECT_EQ(size, "5");
    EXPECT_EQ(grade, "40");
    setsizemode("H");
    EXPECT_TRUE(hashardmetricmaterial());
    materialsizeparts(materialindex("20M"), "", size, name, grade);
    EXPECT_EQ(grade, "400W");
}

TEST_F(installed_drive_test, the_other_default_files_load) {
    letterhead own;
    getletterhead(own, 0, false);
    EXPECT_EQ(own[1], "Your Company Name");
    fgetpinsizes();
    // The table holds quarter inches: 6 x 0.625 in is 3.75 in, stored as 15, and 10 x 2.25 in is
    // 22.5 in, stored as 90. The first index separates the tie diameters (2) from the others
    // checked here (1).
    EXPECT_EQ(bdtableint[1][5], 15) << "6 bar diameters of #5: 3.75 in";
    EXPECT_EQ(bdtableint[1][9], 36) << "8 bar diameters of #9: 9 in";
    EXPECT_EQ(bdtableint[1][18], 90) << "10 bar diameters of #18: 22.5 in";
    EXPECT_EQ(bdtableint[2][4], 8) << "4 bar diameters for a #4 tie";
    loadstklapdefault();
    EXPECT_EQ(stklaptable(4, 1), 60 * 48);
    EXPECT_EQ(stklaptable(14, 1), 12000);
    EXPECT_TRUE(fileexists("C:\\TALVERN\\SYSTEM\\misc\\lockfile.txt"));
    EXPECT_TRUE(fileexists("C:\\TALVERN\\DATA\\MACROS\\DEFAULT"));
}

TEST(defaultinstall, a_first_start_lays_the_tree_down_once) {
    // Unlike the fixture's drive, this one is not filled with the installation, so the first call
    // has a tree to lay down.
    temp_drive drive("C");
    EXPECT_TRUE(firststartinstall());
    for (const char* f : {"C:\\TALVERN\\SYSTEM\\misc", "C:\\TALVERN\\DATA\\BARLISTS", "C:\\TALVERN\\DATA\\REL",
                          "C:\\TALVERN\\DATA\\shipper\\millcert", "C:\\TALVERN\\DATA\\UNITPRIC",
                          "C:\\TALVERN\\DATA\\DELETED"})
        EXPECT_TRUE(folderexists(f)) << f;
    EXPECT_TRUE(fileexists("C:\\TALVERN\\SYSTEM\\PARMS.TXT"));
    EXPECT_TRUE(fileexists("C:\\TALVERN\\DATA\\MATERIAL\\MATERIAL.TXT"));

    // The file is given other bytes before the second call, so that the read afterwards can show
    // it was not overwritten; the return value alone would not prove that.
    drive.write_file("C:\\TALVERN\\SYSTEM\\PARMS.TXT", "mine\r\n");
    EXPECT_FALSE(firststartinstall()) << "an installation that exists is left alone";
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\SYSTEM\\PARMS.TXT"), "mine\r\n");
}

} // namespace tlv
