// The customer list read from QuickBooks.
#include "quickbooks/qbcustomers.h"

#include "common/text.h"
#include "core/state.h"
#include "jobs/contractors.h"
#include "platform/dialogs.h"
#include "quickbooks/qbsession.h"

namespace tlv {

// Fills the contractor list with the top-level customers QuickBooks returns.
// ZcontractorlistinitQBI opens the shared session, lets GetCustomers query batch after batch, and
// closes the session whether or not the reading worked. QBIFillCustomerarray checks each answer,
// appends its names and hands back the last one, from which the next query starts. The contractor
// list is shared state that grows in place, so names taken before a failure stay in it.
// CustomerClass wraps one record and gives empty texts until a record is set.
std::string CustomerClass::GetListID() const { return set_ ? customerret_.value("ListID") : std::string(); }
std::string CustomerClass::GetFullName() const { return set_ ? customerret_.value("FullName") : std::string(); }

void ZcontractorlistinitQBI() {
    qbtrace("ZcontractorlistinitQBI: next statement is call to OpenConnectionBeginSession");
    bool failed = false;
    OpenConnectionBeginSession(failed);
    qbtrace("ZcontractorlistinitQBI: just returned from call to OpenConnectionBeginSession");
    if (failed) {
        msgbox("Quickbooks Interface FAILED: Quickbooks interface will not be available for this Talvern session",
               vbCritical, "Quickbooks Interface Failed");
        app.qbactive = false;
        return;
    }
    failed = false;
    qbtrace("get customers starts");
    GetCustomers(failed);
    qbtrace("get customers ends");
    EndSessionCloseConnection();
    // The flag is set only after a complete read; after a failure it keeps its former value.
    if (!failed) qbcustomerpick = true;
}

void GetCustomers(bool& failed) {
    if (!qbrequestset || !qbsessionmanager) {
        failed = true;
        return;
    }
    qbmsgsetrequest& request = *qbrequestset;
    request.onerror = qbcontinueonerror;
    bool done = false;
    // The first query starts from "!", which sorts before digits and letters in ASCII; later ones
    // start from the last full name read.
    std::string lastname = "!";
    while (!done) {
        const std::string fromname = lastname;
        request.ClearRequests();
        request.requests.push_back(customerqueryrq(qbcustomerbatch, fromname));
        qbresponseset answer;
        if (const qb_result r = qbsessionmanager->DoRequests(request, answer); !r.ok()) {
            qberrorreport("GetCustomers", r.hresult, r.description);
            failed = true;
            return;
        }
        QBIFillCustomerarray(&answer, done, lastname, failed);
        // A full batch that ends where it began would be asked for again and again.
        if (!done && lastname == fromname) {
            done = true;
            failed = true;
        }
    }
}

void QBIFillCustomerarray(const qbresponseset* answer, bool& done, std::string& lastname, bool& failed) {
    auto stop = [&] {
        done = true;
        failed = true;
    };
    if (!answer || answer->responses.empty()) return stop();
    const qbresponse& rs = answer->responses[0];
    if (rs.statuscode != 0) {
        msgbox("FillCustomerListBox unexpected Error - " + rs.statusmessage);
        return stop();
    }
    if (rs.name != "CustomerQueryRs" || rs.rets.empty()) return stop();
    // The record types are checked in a pass of their own, so a batch with a foreign record adds
    // nothing at all.
    for (const qbret& ret : rs.rets)
        if (ret.name != "CustomerRet") return stop();
    // 8999 records mean the list is exhausted; exactly 9000 lead to one more query.
    if (rs.rets.size() < static_cast<std::size_t>(qbcustomerbatch)) done = true;
    for (const qbret& ret : rs.rets) {
        bool haslistid = false;
        bool hasfullname = false;
        ret.value("ListID", &haslistid);
        const std::string fullname = ret.value("FullName", &hasfullname);
        if (!haslistid || !hasfullname || isblank(ret.value("ListID")) || isblank(fullname)) return stop();
        CustomerClass customer;
        customer.SetCustomerRet(ret);
        const std::string name = trimvalue(customer.GetFullName());
        // A sub-customer or job is named "Parent:Job"; the first customer of a next batch is
        // the last of the batch before.
        const bool subcustomer = name.find(':') != std::string::npos;
        // A batch ending with "Smith" is followed by one starting with "Smith", which is dropped
        // here. The size test keeps the entry at index 0 out of the comparison.
        const bool repeated = contractorlist.size() > 1 && sametext(name, contractorlist.back().second);
        if (!subcustomer && !repeated)
            contractorlist.emplace_back(std::to_string(contractorlist.size()), name);
        // Skipped sub-customers move the name on too, otherwise a batch ending in many jobs would
        // be partly read again. The untrimmed text is kept as QuickBooks gave it.
        lastname = fullname;
    }
}

} // namespace tlv
