// The group items read at start-up.
#include "quickbooks/qbitems.h"

#include "core/state.h"
#include "platform/dialogs.h"
#include "quickbooks/qb_fixture.h"

namespace tlv {

TEST_F(qb_test, the_group_items_are_kept_upper_cased_in_quickbooks_order) {
    std::vector<std::pair<std::string, std::string>> past;
    // Names S0 to S4997 fill the first 4998 places, so the next item appended to a copy stands
    // 4999th.
    for (int i = 0; i < 4998; ++i) past.emplace_back("ItemServiceRet", "S" + std::to_string(i));
    std::vector<std::pair<std::string, std::string>> at4999 = past, at5000 = past;
    at4999.emplace_back("ItemGroupRet", "Last In");
    // One more service item takes the 4999th place and pushes the group to the 5000th, where the
    // expected list no longer holds it.
    at5000.emplace_back("ItemServiceRet", "S4999");
    at5000.emplace_back("ItemGroupRet", "Too Far");
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> items;
        std::vector<std::string> groups;
    } cases[] = {
        {"no items", {}, {""}},
        {"no groups", {{"ItemServiceRet", "Cut"}, {"ItemInventoryRet", "Bar"}}, {""}},
        {"two groups",
         {{"ItemGroupRet", "Door Set"}, {"ItemNonInventoryRet", "Tie"}, {"ItemGroupRet", "Steel Kit"}},
         {"DOOR SET", "STEEL KIT"}},
        {"a group as the 4999th item", at4999, {"LAST IN"}},
        {"a group past the 4999th item", at5000, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset_all_state();
        peer.items = c.items;
        qbiitemsquery();
        // When no group is found the list is not empty but holds one empty string, so code that
        // indexes it still finds an element.
        EXPECT_EQ(qbgroupitems, c.groups);
        EXPECT_EQ(peer.opensessions, 0);
        EXPECT_EQ(peer.openconnections, 0);
    }
}

TEST_F(qb_test, the_item_query_uses_the_version_rule_and_an_error_keeps_the_interface) {
    peer.versions = {"1.0", "1.1", "2.0"};
    peer.itemqueryversion = "2.0";
    peer.items = {{"ItemGroupRet", "Kit"}};
    qbiitemsquery();
    EXPECT_EQ(qbgroupitems, std::vector<std::string>{"KIT"});

    // The list still holds KIT from the query above, so it is put back to its empty form before
    // the failing query runs.
    resetqbgroupitems();
    app.qbactive = true;
    peer.openfault = -2147220458;
    peer.faultdescription = "Could not start QuickBooks.";
    dialogs.expect_message("Could not start QuickBooks.", vbOK, "Error", vbExclamation);
    qbiitemsquery();
    EXPECT_EQ(qbgroupitems, std::vector<std::string>{""});
    // A failed item query reports its error but leaves the interface switched on, unlike a failed
    // opening at start-up, which clears this flag.
    EXPECT_TRUE(app.qbactive);
}

} // namespace tlv

namespace tlv {

TEST_F(qb_test, an_unreadable_item_answer_is_an_error_and_no_group_of_it_is_kept) {
    // The group named Half is complete in itself, but the closing tags of ItemQueryRs, QBXMLMsgsRs
    // and QBXML are absent, so the answer as a whole is not well-formed.
    peer.rawanswers["ItemQueryRq"] =
        "<QBXML><QBXMLMsgsRs><ItemQueryRs statusCode=\"0\"><ItemGroupRet><Name>Half</Name></ItemGroupRet>";
    dialogs.expect_message("The answer of QuickBooks could not be read: the answer is not well-formed XML", vbOK, "Error",
                           vbExclamation);
    qbiitemsquery();
    EXPECT_EQ(qbgroupitems, std::vector<std::string>{""});
    // The error path must still end the session and close the connection.
    EXPECT_EQ(peer.opensessions, 0);
    EXPECT_EQ(peer.openconnections, 0);
}

} // namespace tlv
