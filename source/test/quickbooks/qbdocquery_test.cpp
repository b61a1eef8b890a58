// The document number query.
#include "quickbooks/qbdocquery.h"

#include "core/settings.h"
#include "platform/dialogs.h"
#include "quickbooks/qb_fixture.h"

namespace tlv {

// Asks for one number at a time and checks that the query goes to the one kind the settings
// select: invoices with both flags off, sales orders ahead of estimates. Number 1234 is held only
// as an invoice, so asking for it as an estimate must answer false.
TEST_F(qb_test, the_number_query_looks_for_the_configured_kind_only) {
    peer.documents = {{"Invoice", "1234"}, {"Estimate", "E-9"}, {"SalesOrder", "S&<1>"}};
    const struct {
        const char* what;
        bool estimates, salesorders;
        std::string number;
        bool exists;
        std::string request;
    } cases[] = {
        {"an invoice held", false, false, "1234", true, "InvoiceQueryRq from 1234"},
        {"no such number: status 1", false, false, "9999", false, "InvoiceQueryRq from 9999"},
        {"an estimate asked for a number held as an invoice", true, false, "1234", false, "EstimateQueryRq from 1234"},
        {"an estimate held", true, false, "E-9", true, "EstimateQueryRq from E-9"},
        {"sales orders come before estimates; the number is escaped", true, true, "S&<1>", true,
         "SalesOrderQueryRq from S&<1>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cfg.qbestimates = c.estimates;
        cfg.qbsalesorders = c.salesorders;
        // Without this the calls of earlier cases would stay in the list and could be counted
        // again.
        peer.calls.clear();
        EXPECT_EQ(qbidocumentexists(c.number), c.exists);
        EXPECT_EQ(count(c.request), 1);
        EXPECT_EQ(peer.opensessions, 0);
        EXPECT_EQ(peer.openconnections, 0);
    }
    EXPECT_TRUE(dialogs.shown().empty()) << "no message on any of these";
}

TEST_F(qb_test, an_error_status_counts_as_found_and_a_failed_call_as_not_found) {
    // Status 3120 does not say that the number is free, so the answer is true; status 1 above
    // gives false.
    peer.status["InvoiceQueryRq"] = {3120, "Object not valid"};
    EXPECT_TRUE(QueryInvoices("1"));

    peer.status.clear();
    peer.beginfault = -2147467259;
    peer.faultdescription = "Unspecified error";
    dialogs.expect_message("Unspecified error", vbOK, "Error in QueryInvoices", vbExclamation);
    EXPECT_FALSE(QueryInvoices("1"));
    // The connection is opened before the session begins, so a failed begin still has to close it.
    EXPECT_EQ(peer.openconnections, 0);
}

} // namespace tlv

namespace tlv {

TEST_F(qb_test, a_number_answer_without_its_response_is_an_error_and_not_found) {
    // The invoice is held and the status is 0, so the false answer comes from the missing
    // InvoiceQueryRs.
    peer.documents = {{"Invoice", "1"}};
    peer.rawanswers["InvoiceQueryRq"] = "<QBXML><QBXMLMsgsRs><HostQueryRs statusCode=\"0\"/></QBXMLMsgsRs></QBXML>";
    dialogs.expect_message("The answer of QuickBooks holds no InvoiceQueryRs.", vbOK, "Error in QueryInvoices",
                           vbExclamation);
    EXPECT_FALSE(QueryInvoices("1"));
    EXPECT_EQ(peer.opensessions, 0);
}

} // namespace tlv
