// The accounting interface through the whole start-up and exit of the master menu.
#include "app/startup_fixture.h"
#include "common/prompts.h"
#include "jobs/contractors.h"
#include "quickbooks/qbitems.h"
#include "quickbooks/qbsession.h"
#include "support/qb_peer.h"

#include <algorithm>

namespace tlv {

// Runs the menu with the real QuickBooks links against a simulated peer that records its calls and
// any breach of the calling rules.
class qbstartup_test : public menu_test {
protected:
    qbstartup_test() {
        install_menu_links(nullptr); // the real QuickBooks links
        install_display_box([] {});
        markallnoticesseen();
        setpreference(416, "Y");
        peer.customers = {"ACME", "ACME:Job 1", "BETA"};
        peer.items = {{"ItemGroupRet", "Door Set"}};
    }
    ~qbstartup_test() override {
        // The menu goes first, while the peer it may still call is alive: peer belongs to this
        // class and is destroyed before the base class's members. Breaches made during that
        // teardown are then caught by the check below.
        menu.reset();
        std::string all;
        for (const std::string& v : peer.violations) all += v + "\n";
        EXPECT_TRUE(peer.violations.empty()) << all;
    }
    void answeryes() {
        dialogs.expect_message("Utilize the Quickbooks interface for this Talvern session", vbYes, "Quickbooks Interface");
    }
    qb_peer peer;
};

TEST_F(qbstartup_test, yes_reads_customers_and_group_items_and_the_exit_only_releases_the_manager) {
    answeryes();
    startmenu();
    EXPECT_TRUE(app.qbactive);
    // Three customers were offered, but "ACME:Job 1" gets no entry of its own: element 0 stands
    // before the customers, then come ACME and BETA.
    ASSERT_EQ(contractorlist.size(), 3u);
    EXPECT_EQ(contractorlist[1].second, "ACME");
    EXPECT_EQ(contractorlist[2].second, "BETA");
    EXPECT_TRUE(qbcustomerpick);
    EXPECT_EQ(qbgroupitems, std::vector<std::string>{"DOOR SET"});
    EXPECT_EQ(peer.opensessions, 0);
    const std::size_t calls = peer.calls.size();
    menu->close();
    EXPECT_EQ(peer.calls.size(), calls) << "the session was ended at start-up; the exit ends none";
    EXPECT_FALSE(qbsessionmanager) << "the manager is released";
}

TEST_F(qbstartup_test, a_failed_opening_turns_the_interface_off_skips_the_items_and_the_exit_touches_nothing) {
    peer.beginfault = -2147220458;
    // The question, the reason for the failure and the notice that the interface is off are
    // expected in this order.
    answeryes();
    dialogs.expect_message("You must have QuickBooks running with the company\r\nfile open to use this program.", vbOK);
    dialogs.expect_message("Quickbooks Interface FAILED", vbOK, "Quickbooks Interface Failed");
    startmenu();
    EXPECT_FALSE(app.qbactive);
    EXPECT_EQ(qbgroupitems, std::vector<std::string>{""});
    // The one open belongs to the customer read that failed; an item query would have added a
    // second.
    EXPECT_EQ(std::count(peer.calls.begin(), peer.calls.end(), "open"), 1) << "no item query";
    const std::size_t calls = peer.calls.size();
    menu->close();
    EXPECT_EQ(peer.calls.size(), calls);
}

TEST_F(qbstartup_test, skipping_the_item_query_leaves_one_empty_group) {
    setpreference(434, "Y");
    answeryes();
    startmenu();
    EXPECT_EQ(qbgroupitems, std::vector<std::string>{""});
    // The customers are still read, so only the item query is left out.
    EXPECT_EQ(contractorlist.size(), 3u);
}

} // namespace tlv
