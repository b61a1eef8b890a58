// Fuzz target of the answers QuickBooks gives the accounting interface (libFuzzer).
//
// The input is the answer text. It is read alone (refused whole, or read with every response
// named), then given as the answer to every request of a whole start-up read: the shared
// session with its version test, the customer batches, the group items, a number query and
// a document creation (which reads the add answer). None may fault or loop; the customer list never takes a sub-customer, and the group list
// never becomes empty.
//
// Main path: readqbxmlresponse
#include "fuzz_files.h"

#include "jobs/contractors.h"
#include "platform/qbtransport.h"
#include "quickbooks/qbcustomers.h"
#include "quickbooks/qbdocquery.h"
#include "quickbooks/qbdocument.h"
#include "quickbooks/qbitems.h"
#include "quickbooks/qbsession.h"
#include "quickbooks/qbxml.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string& fuzzanswer() {
    static std::string a;
    return a;
}

class fuzz_transport final : public tlv::qb_transport {
public:
    tlv::qb_result open_connection(std::string_view, std::string_view) override { return {}; }
    tlv::qb_result begin_session(std::string_view, int) override { return {0, {}, "ticket"}; }
    tlv::qb_result process_request(std::string_view, std::string_view) override {
        // A bound on the rounds, so a fault that loops shows as a crash, not a timeout.
        if (++rounds_ > 100) std::abort();
        return {0, {}, fuzzanswer()};
    }
    tlv::qb_result end_session(std::string_view) override { return {}; }
    tlv::qb_result close_connection() override { return {}; }

private:
    int rounds_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    tlv::install_qb_transport([] { return std::make_unique<fuzz_transport>(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzfiles::fresh();
    fuzzanswer().assign(reinterpret_cast<const char*>(data), size);

    tlv::qbresponseset set;
    std::string error;
    if (tlv::readqbxmlresponse(fuzzanswer(), set, error)) {
        for (const tlv::qbresponse& r : set.responses)
            if (r.name.empty()) std::abort();
    } else if (!set.responses.empty() || error.empty()) {
        std::abort();
    }

    tlv::app.qbactive = true;
    bool failed = false;
    tlv::OpenConnectionBeginSession(failed);
    if (!failed) {
        tlv::GetCustomers(failed);
        tlv::EndSessionCloseConnection();
    }
    for (std::size_t i = 1; i < tlv::contractorlist.size(); ++i)
        if (tlv::contractorlist[i].second.find(':') != std::string::npos) std::abort();
    tlv::qbiitemsquery();
    if (tlv::qbgroupitems.empty()) std::abort();
    tlv::QueryInvoices("1001");
    std::vector<tlv::invoiceline> rows(2);
    rows[1][1] = "ACME";
    rows[1][2] = "1001";
    rows[1][3] = "1";
    rows[1][4] = "TIE WIRE";
    const tlv::shiprec rec{};
    tlv::qbidocumentcreate(rows, rec, 1);
    tlv::QBISetQBSessionManagertoNothing();
    return 0;
}
