// The document number query.
#include "quickbooks/qbdocquery.h"

#include "core/settings.h"
#include "platform/dialogs.h"
#include "quickbooks/qbsession.h"

namespace tlv {

namespace qbdocquery_detail {
// The status QuickBooks gives a query that found nothing.
constexpr std::int32_t qbstatusnomatch = 1;
} // namespace qbdocquery_detail

// Asks QuickBooks, in a connection and session opened for this one question, whether a document
// number is taken. The settings choose the kind through qbquerykind, sales orders winning over
// estimates, unless the caller names one. Both qbidocumentexists forms only pass on to
// QueryInvoices.
std::string qbquerykind() {
    if (cfg.qbsalesorders) return "SalesOrder";
    if (cfg.qbestimates) return "Estimate";
    return "Invoice";
}

bool QueryInvoices(std::string_view number) { return QueryInvoices(number, qbquerykind()); }

bool QueryInvoices(std::string_view number, std::string_view kind) {
    QBSessionManager manager;
    // Shared exit for a failing step: it shows the text, gives up session and connection, and
    // yields the same false as a number that was not found.
    auto fault = [&manager](const qb_result& r) {
        msgbox(r.description, vbExclamation, "Error in QueryInvoices");
        manager.EndSession();
        manager.CloseConnection();
        return false;
    };
    if (const qb_result r = manager.OpenConnection(qbappid, qbappname); !r.ok()) return fault(r);
    if (const qb_result r = manager.BeginSession(qbcompanyfileopen, qbopenmode); !r.ok()) return fault(r);
    qbmsgsetrequest request = qbicreaterequest(manager);
    request.onerror = qbcontinueonerror;
    request.requests.push_back(txnqueryrq(kind, number));
    qbresponseset answer;
    if (const qb_result r = manager.DoRequests(request, answer); !r.ok()) return fault(r);
    if (const qb_result r = manager.EndSession(); !r.ok()) return fault(r);
    if (const qb_result r = manager.CloseConnection(); !r.ok()) return fault(r);
    // Only status 1 frees the number. Status 0, a match, and any other status count as taken, so
    // an unclear answer holds the caller back.
    return answer.responses[0].statuscode != qbdocquery_detail::qbstatusnomatch;
}

bool qbidocumentexists(std::string_view number) { return QueryInvoices(number); }
bool qbidocumentexists(std::string_view number, std::string_view kind) { return QueryInvoices(number, kind); }

} // namespace tlv
