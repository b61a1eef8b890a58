// The tag run's entry as its three callers start it: the file list each one brings, Cancel
// of the Tagging Choices screen, a second run of one file, the passes and the run's end.
#include "tags/tagrun.h"

#include "app/menulinks.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/state.h"
#include "records/shiprec.h"
#include "store/shipperfile.h"
#include "store/sqltwin.h"
#include "support/modal_driver.h"
#include "tags/frmtaggingchoices.h"
#include "tags/tagrun_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Records the passes the run hands over, and ends the run on the last one.
struct recording_passes : tagrun_links {
    struct pass {
        bool firstpass;
        bool tagspass;
        int filecount;
    };
    std::vector<pass> passes;
    std::string jobduringpass;
    void runpass(tagrun& run) override {
        passes.push_back({run.firstpass, run.tagspass, run.filecount});
        jobduringpass = trimvalue(curjobline.Jobnumber.view());
        if (!run.firstpass) endofrun(run);
    }
};

class tagrun_entry_test : public tagrun_test_base {
protected:
    modal_driver driver;
    recording_passes passes;

    tagrun_entry_test() {
        install_tagrun_links(&passes);
        cfg.installcode = 14; // a tag style with a layout
        curjobline = jobline{};
        currelline = relline{};
        curjobline.Jobnumber = "CALLER";
        currelline.Releasenumber = "CALLER-1";
    }
    ~tagrun_entry_test() override { install_tagrun_links(nullptr); }

    // The screen's next showing: checks `look` on it, then presses the button.
    void choices(const char* button, std::function<void(frmztagsinputs&)> look = {}) {
        driver.expect("frmztagsinputs", [button, look](form& f) {
            auto& s = static_cast<frmztagsinputs&>(f);
            if (look) look(s);
            s.button(button)->click();
        });
    }
    static std::string job() { return trimvalue(curjobline.Jobnumber.view()); }
    static std::string release() { return trimvalue(currelline.Releasenumber.view()); }
};

TEST_F(tagrun_entry_test, TheMasterMenuStartsARunWithoutAFile) {
    tagfilelist(1, 1) = "OLD";
    choices("cmdCancel", [](frmztagsinputs& s) {
        EXPECT_EQ(s.caption(), "Tag Choices");
        EXPECT_TRUE(s.option("optTags")->isChecked());
        EXPECT_EQ(s.grid().text(1, 1), ""); // the previous run's list was emptied
    });
    EXPECT_TRUE(menulinks().printtagrun());
    EXPECT_TRUE(passes.passes.empty());
    EXPECT_FALSE(tagchoicescancelled);
}

TEST_F(tagrun_entry_test, CancelAfterABarListRunLoadedItsFileRestoresJobAndRelease) {
    writebarlist("A1", {"", "S"}, "M");
    dialogs.expect_message("One or more barlines has S", vbOK);
    choices("cmdCancel", [](frmztagsinputs& s) {
        EXPECT_EQ(s.grid().text(1, 1), "A1");
        EXPECT_EQ(s.grid().text(1, 2), "Metric");
        EXPECT_EQ(job(), "1234"); // the file's job is current while the screen shows
    });
    printtagrun(true, "A1");
    EXPECT_EQ(job(), "CALLER");
    EXPECT_EQ(release(), "CALLER-1");
    EXPECT_TRUE(passes.passes.empty());
}

TEST_F(tagrun_entry_test, ASecondRunOfOneFileShowsItsLastChoices) {
    writebarlist("A1", {""});
    writebarlist("B2", {""});
    choices("cmdOkay", [](frmztagsinputs& s) {
        s.grid().set_combo_index(1, 3, 3); // colour Red
        s.grid().set_combo_index(1, 4, 12); // symbol A
    });
    printtagrun(true, "A1");
    ASSERT_EQ(passes.passes.size(), 1u);
    EXPECT_EQ(tagfilelist(1, 3), "3");

    choices("cmdCancel", [](frmztagsinputs& s) {
        EXPECT_EQ(s.grid().combo_index(1, 3), 3);
        EXPECT_EQ(s.grid().combo_index(1, 4), 12);
    });
    printtagrun(true, "a1.dat");

    // Another file starts from that file alone.
    choices("cmdCancel", [](frmztagsinputs& s) {
        EXPECT_EQ(s.grid().text(1, 1), "B2");
        EXPECT_EQ(s.grid().combo_index(1, 3), 0);
    });
    printtagrun(true, "B2");
}

TEST_F(tagrun_entry_test, AShipperRunListsItsReleasesAndPutsTheShipmentScreensRecordsBack) {
    shiprec rec{};
    rec.shiprels(1, 1) = "1234-1";
    rec.shiprels(2, 1) = "1234-2";
    ASSERT_TRUE(fputshiprec("77", rec).ok);
    writebarlist("1234-1", {""});
    writebarlist("1234-2", {""});
    choices("cmdOkay", [](frmztagsinputs& s) {
        EXPECT_EQ(s.grid().text(1, 1), "1234-1");
        EXPECT_EQ(s.grid().text(1, 2), "Imperial");
        EXPECT_EQ(s.grid().text(2, 1), "1234-2");
        EXPECT_EQ(s.textbox("txtShipperno")->text().toStdString(), "77");
        EXPECT_FALSE(s.textbox("txtShipperno")->isEnabled());
    });
    printshippertags(" 77 ");
    ASSERT_EQ(passes.passes.size(), 1u);
    EXPECT_EQ(passes.passes[0].filecount, 2);
    EXPECT_EQ(tagrunshipperno, "");
    EXPECT_EQ(job(), "CALLER");
}

TEST_F(tagrun_entry_test, AMissingShipperSaysShipperNotFound) {
    dialogs.expect_message("Shipper Not Found", vbOK, std::string("79"));
    choices("cmdCancel", [](frmztagsinputs& s) { EXPECT_EQ(s.grid().text(1, 1), ""); });
    printshippertags("79");
}

TEST_F(tagrun_entry_test, OkayHandsTheChoiceOfTagsOrLoadListToThePass) {
    choices("cmdOkay", [](frmztagsinputs& s) { s.option("optLoadlist")->click(); });
    printtagrun(true, "");
    ASSERT_EQ(passes.passes.size(), 1u);
    EXPECT_FALSE(passes.passes[0].tagspass);
    EXPECT_FALSE(passes.passes[0].firstpass);
}

TEST_F(tagrun_entry_test, LoadListsWithTagsRunAFirstPassThatOnlyCounts) {
    cfg.parmline92 = true;
    choices("cmdOkay");
    printtagrun(true, "");
    ASSERT_EQ(passes.passes.size(), 2u);
    EXPECT_TRUE(passes.passes[0].firstpass);
    EXPECT_FALSE(passes.passes[0].tagspass);
    EXPECT_FALSE(passes.passes[1].firstpass);
    EXPECT_TRUE(passes.passes[1].tagspass);
}

// What the run can print is checked once the screen has closed: a list that does not read (the
// SQL store gone) stops the run before any pass, and nothing is written to the store.
TEST_F(tagrun_entry_test, AListThatDoesNotReadEndsTheRunBeforeAnyPass) {
    struct gonestore : sql_twin {
        int writes = 0;
        store_result EDBfgetahbarlst(std::string_view, std::vector<barline>&) override {
            return store_result::failure("the server closed the connection");
        }
        store_result EDBfgetahbarlstheaderonly(std::string_view, jobline&, relline&) override {
            return store_result::failure("the server closed the connection");
        }
        store_result EDBfputahbarlst(std::string_view, const std::vector<barline>&) override {
            ++writes;
            return {};
        }
    } store;
    install_sql_twin(&store);
    cfg.sqlstore = true;
    dialogs.expect_message("A1: the bar list could not be read: the server closed the connection\r\n\r\n"
                           "Nothing is printed and no line is marked as tagged.",
                           vbOK, std::string("Tag Printing"));
    choices("cmdOkay", [](frmztagsinputs& s) { EXPECT_EQ(s.grid().text(1, 1), "A1"); });
    printtagrun(true, "A1");
    install_sql_twin(nullptr);
    EXPECT_TRUE(passes.passes.empty());
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(job(), "CALLER");
}

} // namespace
} // namespace tlv::test
