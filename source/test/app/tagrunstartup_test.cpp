// The tag run in the running program: the bar-list screen's Tags and Load List buttons reach
// the run through the links the start-up installs, with the open bar list as its file.
#include "app/startup_fixture.h"

#include "barlistscreen/barlstlinks.h"
#include "common/datapaths.h"
#include "common/text.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/webclient.h"
#include "tags/tagrun.h"
#include "support/modal_driver.h"
#include "tags/frmtaggingchoices.h"

#include <QPushButton>

#include <filesystem>

namespace tlv {
namespace {

TEST_F(menu_test, the_bar_list_screens_load_list_starts_the_tag_run_on_its_file) {
    std::filesystem::create_directories(drive.folder('C') / "TALVERN" / "DATA" / "BARLISTS");
    curjobline = jobline{};
    curjobline.lenim = "M";
    std::vector<barline> lines(2);
    lines[1].qty = 1;
    lines[1].szgr = "4";
    lines[1].taglen = 480;
    const std::string path = barlistfilepath("1234-7");
    ASSERT_TRUE(fputahbarlstwithheader(path, lines).ok);
    curjobline = jobline{};
    curjobline.Jobnumber = "CALLER";

    modal_driver driver;
    driver.expect("frmztagsinputs", [](form& f) {
        auto& s = static_cast<frmztagsinputs&>(f);
        EXPECT_EQ(s.caption(), "Loadlist Choices");
        EXPECT_EQ(s.grid().text(1, 1), "1234-7");
        EXPECT_EQ(s.grid().text(1, 2), "Metric");
        s.button("cmdCancel")->click();
    });
    EXPECT_TRUE(barlstlinks().printtagrun(false, path));
    EXPECT_EQ(trimvalue(curjobline.Jobnumber.view()), "CALLER");
}

// What the start-up installs for the running program goes with the rest of the state, so a
// printout test after a start-up test does not re-apply preferences or reach the web service.
TEST(programlinks, go_back_with_the_state) {
    int applied = 0;
    install_tagrun_app_links({[&] { ++applied; }, {}});
    static web_client service;
    install_web_client(&service);
    reset_all_state();
    tagrunapplyparms();
    EXPECT_EQ(applied, 0);
    EXPECT_NE(&webclient(), &service);
}

} // namespace
} // namespace tlv
