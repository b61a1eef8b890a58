// The jobs selection screen's state: the grid rows offered, the first-use choices, and the
// selection form's place until that form is built.
#include "jobs/jobselection.h"

#include "core/state.h"
#include "platform/dialogs.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

jobline jobof(const char* number, const char* name, const char* customer) {
    jobline j{};
    j.Jobnumber = number;
    j.Jobname = name;
    j.customer = customer;
    return j;
}

class jobselection_test : public ::testing::Test {
  protected:
    // prodstate() is shared by the whole program, so it is reset before and after each test;
    // otherwise the first-use defaults would depend on which test ran earlier.
    jobselection_test() { reset_all_state(); }
    ~jobselection_test() override { reset_all_state(); }
};

TEST_F(jobselection_test, BlankJobNumbersLeftOutAndTheFormSeesSelectMode) {
    bool selectmode = false;
    install_frmProductionreport([&] {
        selectmode = prodstate().prodjobsonly;
        prodstate().prodjoblist = {"", "1234"};
    });
    // Element 0 is a filler and still counts as a grid row, so two usable jobs give size 3. Blanks
    // around the values go and letters become capitals: " 1234" turns into "1234", " Smith co"
    // into "SMITH CO".
    openproductionreport({jobline{}, jobof(" 1234", "riverside", "acme"), jobof("", "NO NUMBER", ""),
                          jobof("77", "Mall ", " Smith co")});
    const prodselection& s = prodstate();
    ASSERT_EQ(s.prodgridlist.size(), 3u);
    EXPECT_EQ(s.prodgridlist[1].jobnumber, "1234");
    EXPECT_EQ(s.prodgridlist[1].jobname, "RIVERSIDE");
    EXPECT_EQ(s.prodgridlist[2].jobnumber, "77");
    EXPECT_EQ(s.prodgridlist[2].customer, "SMITH CO");
    EXPECT_TRUE(selectmode);
    EXPECT_FALSE(s.prodjobsonly);
    EXPECT_FALSE(s.prodcancelled);
    EXPECT_EQ(s.prodjoblist[1], "1234");
}

TEST_F(jobselection_test, FirstUseDefaultsThenASecondCallKeepsTheChoices) {
    install_frmProductionreport([] {});
    openproductionreport({jobline{}});
    // A reference, not a copy: the later calls of openproductionreport are seen through s.
    prodselection& s = prodstate();
    EXPECT_EQ(s.prodchoicea[1], "10-00");
    EXPECT_EQ(s.prodchoicea[2], "20-00");
    EXPECT_TRUE(s.prodoption1);
    EXPECT_EQ(s.prodnumberformat, 1);
    EXPECT_EQ(s.prodoption2, 1);
    EXPECT_EQ(s.prodgridlist.size(), 1u) << "no job number: no rows";
    // Each value differs from its default, so a second call that set the defaults again would
    // show.
    s.prodchoicea[1] = "30-00";
    s.prodoption1 = false;
    s.prodnumberformat = 3;
    s.prodchoiceb[1] = "01/01/26";
    openproductionreport({jobline{}, jobof("1", "A", "")});
    EXPECT_EQ(s.prodchoicea[1], "30-00");
    EXPECT_FALSE(s.prodoption1);
    EXPECT_EQ(s.prodnumberformat, 3);
    EXPECT_EQ(s.prodchoiceb[1], "01/01/26");
    openproductionreport({jobline{}, jobof("2", "B", "")});
    ASSERT_EQ(s.prodgridlist.size(), 2u) << "each showing lists only the jobs offered now";
    EXPECT_EQ(s.prodgridlist[1].jobnumber, "2");
}

TEST_F(jobselection_test, WithoutTheFormTheUserIsToldAndTheSelectionIsCancelled) {
    scripted_dialogs dialogs;
    dialogs.expect_message("The jobs selection screen is not available in this version of Talvern yet.", vbOK,
                           std::string("Jobs Selection Screen"));
    // No form is installed in this test, so the call ends in the message and marks the selection
    // cancelled.
    openproductionreport({jobline{}, jobof("1", "A", "")});
    EXPECT_TRUE(prodstate().prodcancelled);
    EXPECT_FALSE(prodstate().prodjobsonly);
}

} // namespace
} // namespace tlv::test
