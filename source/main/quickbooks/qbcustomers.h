// The customer list read from QuickBooks: the full names of its active customers, in batches
// of 9000, into the jobs screen's contractor list (jobs/contractors.h), through the shared
// session (quickbooks/qbsession.h). Sub-customers ("Parent:Job") are left out.
#pragma once

#include "quickbooks/qbxml.h"

#include <cstdint>
#include <string>

namespace tlv {

// The largest batch of one customer query; a batch this long asks for the next.
inline constexpr std::int32_t qbcustomerbatch = 9000;

// One QuickBooks customer record.
class CustomerClass {
public:
    std::string GetListID() const;
    std::string GetFullName() const;
    const qbret& GetCustomerRet() const { return customerret_; }
    void SetCustomerRet(const qbret& record) {
        customerret_ = record;
        set_ = true;
    }
    std::string ToString() const { return {}; }

private:
    qbret customerret_;
    bool set_ = false;
};

// The QuickBooks branch of the customer list: opens the shared session, reads the customers,
// ends the session. A failed opening tells the user the interface is off and turns qbactive
// off for the run.
void ZcontractorlistinitQBI();
// Reads every batch of customers into contractorlist; `failed` becomes true on any failure
// and is left as it was otherwise.
void GetCustomers(bool& failed);
// Takes one batch (`answer` the response set, nullptr when there is none). `done` says
// whether it was the last, `lastname` becomes the last full name read.
void QBIFillCustomerarray(const qbresponseset* answer, bool& done, std::string& lastname, bool& failed);

} // namespace tlv
