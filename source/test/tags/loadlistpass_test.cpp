// A load-list run through the tag passes: the file's rows reach loadlist.TXT with the
// release total, and the text is printed under the file's name.
#include "tags/loadlist.h"

#include "common/material_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "support/fake_printers.h"
#include "tags/tagpass.h"
#include "tags/tagrun_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace tlv::test {
namespace {

class loadlistpass : public tagrun_test_base {
  protected:
    fake_printers printers;
    tagrun run;

    loadlistpass() {
        put_material(1, "R", "I", "4", "#4", 0.668).wtfactor = "L";
        cfg.installcode = 29;
        cfg.parmline168 = false;
    }
};

TEST_F(loadlistpass, RowsTotalAndPrintingOfAFile) {
    writebarlist("A1", {"", ""}); // two lines of one #4 bar of 10 feet
    tagfilelist.clear();
    tagfilelist(1, 1) = "A1";
    tagfilelist(1, 2) = "Imperial";
    run.filecount = 1;
    run.tagspass = false;
    run.loadlistpass = true;
    run.loadlistpath = cfg.miscfolder + "loadlist.TXT";
    dialogs.expect_input("Enter starting Line Number", "1")
        .expect_input("Enter starting tag number", "1")
        .expect_message("Print Total Weight Line?", vbYes)
        .expect_message("LOADLIST Printing For A1", vbNo, std::string("LOADLIST Printing For A1"));
    runtagpass(run);
    const std::string text = drive.read_file(run.loadlistpath);
    EXPECT_NE(text.find("LOAD LIST FOR RECENTLY PRINTED TAGS"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n  1      1 "), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n  2      1 "), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("TOTAL WEIGHT:     14 LB\r\n")) << text;
}

// The load list has a row for each bundle the tags were cut to: a #6 line of 9,999 pieces,
// 61.83 lb each, in 208 rows of 48 pieces and one of 15, none heavier than the 3,000 lb a
// bundle holds.
TEST_F(loadlistpass, RowsAreTheBundlesOfTheSplit) {
    put_material(2, "R", "I", "6", "#6", 1.502).wtfactor = "L";
    barline l{};
    l.qty = 9999;
    l.szgr = "6";
    l.taglen = 1976; // 41-02, 61.83 lb a piece
    l.cutlen = 1976;
    writebarlistlines("A1", {barline{}, l});
    tagfilelist.clear();
    tagfilelist(1, 1) = "A1";
    tagfilelist(1, 2) = "Imperial";
    run.filecount = 1;
    run.tagspass = false;
    run.loadlistpass = true;
    run.loadlistpath = cfg.miscfolder + "loadlist.TXT";
    dialogs.expect_input("Enter starting Line Number", "1")
        .expect_input("Enter starting tag number", "1")
        .expect_message("Print Total Weight Line?", vbNo)
        .expect_message("LOADLIST Printing For A1", vbNo, std::string("LOADLIST Printing For A1"));
    runtagpass(run);
    const std::string text = drive.read_file(run.loadlistpath);
    // Each row: the tag number, then the bundle's pieces.
    std::vector<int> pieces;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) {
        int tag = 0, count = 0;
        if (std::sscanf(text.c_str() + at + 2, "%d %d", &tag, &count) == 2 && tag == static_cast<int>(pieces.size()) + 1)
            pieces.push_back(count);
    }
    ASSERT_EQ(pieces.size(), 209u) << text.substr(0, 2000);
    EXPECT_EQ(std::count(pieces.begin(), pieces.end(), 48), 208);
    EXPECT_EQ(pieces.back(), 15);
}

} // namespace
} // namespace tlv::test
