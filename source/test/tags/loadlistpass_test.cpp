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

} // namespace
} // namespace tlv::test
