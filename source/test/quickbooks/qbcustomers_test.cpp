// The customer list read from QuickBooks in batches.
#include "quickbooks/qbcustomers.h"

#include "common/prompts.h"
#include "core/state.h"
#include "jobs/contractors.h"
#include "platform/dialogs.h"
#include "quickbooks/qb_fixture.h"
#include "quickbooks/qbsession.h"

namespace tlv {

class qbcustomers_test : public qb_test {
protected:
    void SetUp() override {
        app.qbactive = true;
        // contractorlistinit reaches QuickBooks through this installed function, so the tests call
        // the general list builder and not the reader itself.
        install_contractorlist_quickbooks(ZcontractorlistinitQBI);
    }
    void TearDown() override {
        // The hook is global and outlives the fixture, so it is emptied here; otherwise later
        // tests that build a contractor list would call QuickBooks.
        install_contractorlist_quickbooks({});
        // The base class checks here that the peer saw no violation and that no box showed a
        // ticket or a request. Without this call those checks would be skipped.
        qb_test::TearDown();
    }
    // The names of the list, rows 1 on.
    std::vector<std::string> names() const {
        // Row 0 is a placeholder, which is why an empty list has size 1 in the tests below.
        std::vector<std::string> out;
        for (std::size_t i = 1; i < contractorlist.size(); ++i) out.push_back(contractorlist[i].second);
        return out;
    }
};

TEST_F(qbcustomers_test, sub_customers_and_repeats_are_left_out_and_longer_names_stay) {
    // A colon marks a sub-customer. A name that merely begins like the one before it, such as ACME
    // BUILDERS after ACME, is a customer of its own. The last case loses its trailing blanks and
    // carries characters that XML must escape on the way and restore.
    const struct {
        std::vector<std::string> customers;
        std::vector<std::string> rows;
    } cases[] = {
        {{"ACME", "ACME:Job 1", "ACME:Job 2", "BETA"}, {"ACME", "BETA"}},
        {{"ACME", "ACME BUILDERS"}, {"ACME", "ACME BUILDERS"}},
        {{"Padded  ", "Z & <Co>"}, {"Padded", "Z & <Co>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.customers.front());
        reset_all_state();
        // The interface flag is set again after the reset, because the list is not read from
        // QuickBooks while it is off.
        app.qbactive = true;
        peer.customers = c.customers;
        contractorlistinit();
        EXPECT_EQ(names(), c.rows);
        EXPECT_EQ(contractorlist[1].first, "1");
        EXPECT_TRUE(qbcustomerpick);
        EXPECT_EQ(peer.opensessions, 0) << "the session ends with the read";
        EXPECT_EQ(peer.openconnections, 0);
    }
    EXPECT_EQ(displaytext, "Building Customer List - Please Wait . . .");
    EXPECT_EQ(displayseconds, 0.5f);
}

TEST_F(qbcustomers_test, exactly_9000_customers_ask_a_second_batch_from_the_last_name) {
    // 9000 is the size of a batch. A full batch does not tell whether more customers follow, so
    // the reader must ask once more, starting from the last name it got. That name must not enter
    // the list twice: 9000 rows and row 0 make 9001.
    peer.customers = qb_peer::numberedcustomers(9000);
    contractorlistinit();
    EXPECT_EQ(count("CustomerQueryRq from !"), 1);
    EXPECT_EQ(count("CustomerQueryRq from CUSTOMER 09000"), 1);
    ASSERT_EQ(contractorlist.size(), 9001u);
    EXPECT_EQ(contractorlist[9000], std::make_pair(std::string("9000"), std::string("CUSTOMER 09000")));
    EXPECT_TRUE(qbcustomerpick);
}

TEST_F(qbcustomers_test, twelve_thousand_customers_give_twelve_thousand_numbered_rows_without_sub_customers) {
    std::vector<std::string> all;
    for (const std::string& c : qb_peer::numberedcustomers(12000)) {
        all.push_back(c);
        // One number in ten ends in 7, so 1200 sub-customers bring the peer's list to 13200
        // entries: more than one batch of 9000 and fewer than two. The row numbers must still run
        // on without gaps where a sub-customer was left out.
        if (c.back() == '7') all.push_back(c + ":Job A"); // 1200 sub-customers among them
    }
    peer.customers = all;
    contractorlistinit();
    ASSERT_EQ(contractorlist.size(), 12001u);
    for (std::size_t i = 1; i <= 12000; ++i) {
        // ASSERT stops at the first wrong row; EXPECT could report thousands of rows after a
        // single shift.
        ASSERT_EQ(contractorlist[i].first, std::to_string(i));
        char want[32];
        std::snprintf(want, sizeof want, "CUSTOMER %05zu", i);
        ASSERT_EQ(contractorlist[i].second, want);
    }
    EXPECT_EQ(count("CustomerQueryRq from !"), 1);
    EXPECT_EQ(peer.calls.size(), 7u) << "open, begin, host query, two batches, end, close";
}

TEST_F(qbcustomers_test, a_status_other_than_0_ends_the_read_failed_with_quickbooks_message) {
    // An empty customer list is answered with the no-match status.
    dialogs.expect_message(
        "FillCustomerListBox unexpected Error - A query request did not find a matching object in QuickBooks", vbOK);
    // The peer has no customers here, so the query itself is answered with an error status, and
    // the reader shows that message in a box.
    contractorlistinit();
    EXPECT_EQ(contractorlist.size(), 1u);
    EXPECT_FALSE(qbcustomerpick);
    // Compare the failed opening further down, which does turn the interface off. A failed query
    // ends its session and leaves later reads possible.
    EXPECT_TRUE(app.qbactive) << "a failed read keeps the interface";
    EXPECT_EQ(peer.opensessions, 0);
}

TEST_F(qbcustomers_test, an_unreadable_answer_is_a_failed_request_and_nothing_of_it_enters_the_list) {
    // The first answer stops before its closing tags although the customer HALF is complete in it.
    // The second is well-formed but answers another request. Neither may add a row.
    const std::string head = "<?xml version=\"1.0\"?><QBXML><QBXMLMsgsRs>";
    const struct {
        const char* what;
        std::string answer;
        std::string reason;
    } cases[] = {
        {"cut short",
         head + "<CustomerQueryRs statusCode=\"0\"><CustomerRet><ListID>1</ListID><FullName>HALF</FullName></CustomerRet>",
         "not well-formed"},
        {"no response", head + "<HostQueryRs statusCode=\"0\"/></QBXMLMsgsRs></QBXML>", "holds no CustomerQueryRs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset_all_state();
        app.qbactive = true;
        peer.rawanswers["CustomerQueryRq"] = c.answer;
        // The number is the signed form of hexadecimal 80004005, the general COM failure code.
        // Both cases share this beginning of the message; the reason that tells them apart is
        // looked for in the last box shown.
        dialogs.expect_message("HRESULT = -2147467259 (80004005) \r\n\r\nThe answer of QuickBooks", vbOK,
                               "Error in GetCustomers", vbOKOnly);
        contractorlistinit();
        EXPECT_NE(dialogs.shown().back().text.find(c.reason), std::string::npos) << dialogs.shown().back().text;
        EXPECT_EQ(contractorlist.size(), 1u);
        EXPECT_FALSE(qbcustomerpick);
        EXPECT_EQ(peer.opensessions, 0);
    }
}

TEST_F(qbcustomers_test, a_customer_without_list_id_ends_the_read_and_keeps_the_rows_before_it) {
    // The record without a ListID stands between two good ones. ACME, read before it, stays; BETA,
    // after it, is not reached, and the pick flag stays off because the list is incomplete.
    peer.rawanswers["CustomerQueryRq"] =
        "<QBXML><QBXMLMsgsRs><CustomerQueryRs statusCode=\"0\">"
        "<CustomerRet><ListID>1</ListID><FullName>ACME</FullName></CustomerRet>"
        "<CustomerRet><FullName>NOID</FullName></CustomerRet>"
        "<CustomerRet><ListID>3</ListID><FullName>BETA</FullName></CustomerRet>"
        "</CustomerQueryRs></QBXMLMsgsRs></QBXML>";
    contractorlistinit();
    EXPECT_EQ(names(), std::vector<std::string>{"ACME"});
    EXPECT_FALSE(qbcustomerpick);
}

TEST_F(qbcustomers_test, a_peer_repeating_a_full_batch_is_not_asked_forever) {
    std::string answer = "<QBXML><QBXMLMsgsRs><CustomerQueryRs statusCode=\"0\">";
    // Exactly 9000 records make the answer a full batch, so the reader asks again from SAME and
    // receives the same batch. The second answer brings no new name, and the read must stop there:
    // one query from SAME, one row, and the pick flag off.
    for (int i = 0; i < 9000; ++i) answer += "<CustomerRet><ListID>1</ListID><FullName>SAME</FullName></CustomerRet>";
    answer += "</CustomerQueryRs></QBXMLMsgsRs></QBXML>";
    peer.rawanswers["CustomerQueryRq"] = answer;
    contractorlistinit();
    EXPECT_EQ(count("CustomerQueryRq from SAME"), 1);
    EXPECT_EQ(names(), std::vector<std::string>{"SAME"});
    EXPECT_FALSE(qbcustomerpick);
}

TEST_F(qbcustomers_test, a_failed_opening_turns_the_interface_off_and_a_second_build_does_nothing) {
    // The connection opens but beginning the session fails. Two boxes follow, first the error and
    // then the notice that the interface is gone for this run.
    peer.beginfault = -2147467259;
    dialogs.expect_message("HRESULT = -2147467259 (80004005) ", vbOK, "Error in OpenConnectionBeginSession");
    dialogs.expect_message("Quickbooks Interface FAILED: Quickbooks interface will not be available for this Talvern "
                           "session",
                           vbOK, "Quickbooks Interface Failed", vbCritical);
    peer.customers = {"ACME"};
    contractorlistinit();
    EXPECT_FALSE(app.qbactive);
    EXPECT_EQ(contractorlist.size(), 1u);
    // The call count is taken after the failed opening, so the two calls below must add nothing to
    // it: the list builder finds the interface off, and the closing routine finds no session.
    const std::size_t calls = peer.calls.size();
    contractorlistinit();
    EndSessionCloseConnection(); // as the exit would, were the interface still on
    EXPECT_EQ(peer.calls.size(), calls) << "no second build and no session to end";
    EXPECT_EQ(count("end"), 0);
}

TEST(customerclass, an_empty_wrapper_gives_empty_texts) {
    // A wrapper that holds no record must answer with empty texts, so callers need not test for
    // one first. ToString stays empty even after a record is set.
    CustomerClass c;
    EXPECT_EQ(c.GetListID(), "");
    EXPECT_EQ(c.GetFullName(), "");
    c.SetCustomerRet({"CustomerRet", {{"ListID", "80-1"}, {"FullName", "ACME"}}});
    EXPECT_EQ(c.GetListID(), "80-1");
    EXPECT_EQ(c.GetFullName(), "ACME");
    EXPECT_EQ(c.ToString(), "");
}

} // namespace tlv
