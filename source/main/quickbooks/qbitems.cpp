// The group items of QuickBooks.
#include "quickbooks/qbitems.h"

#include "common/text.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "quickbooks/qbsession.h"

#include <algorithm>

namespace tlv {

// Collects the names of QuickBooks group items through one item query in a private session.
// qbiitemsquery connects, begins the session, lets qbicreaterequest pick the message version, and
// copies the matching records into qbgroupitems. It overwrites from element 0 without clearing, so
// resetqbgroupitems has to run before a repeated query or names of a longer earlier list remain at
// the end.
std::vector<std::string> qbgroupitems(1);

namespace qbitems_detail {
const bool reset = register_state_reset([] { qbgroupitems.assign(1, {}); });

// The largest number of items one query asks for.
constexpr std::int32_t qbitemsquerylimit = 4999;
} // namespace qbitems_detail

void resetqbgroupitems() { qbgroupitems.assign(1, {}); }

void qbiitemsquery() {
    QBSessionManager manager;
    auto fault = [](const qb_result& r) { msgbox(r.description, vbExclamation, "Error"); };
    // An early return needs no cleanup here: the destructor of the local manager ends the session
    // and closes the connection.
    if (const qb_result r = manager.OpenConnection(qbappid, qbappname); !r.ok()) return fault(r);
    if (const qb_result r = manager.BeginSession(qbcompanyfileopen, qbopenmode); !r.ok()) return fault(r);
    qbmsgsetrequest request = qbicreaterequest(manager);
    request.onerror = qbcontinueonerror;
    request.requests.push_back(itemqueryrq(qbitems_detail::qbitemsquerylimit));
    qbresponseset answer;
    if (const qb_result r = manager.DoRequests(request, answer); !r.ok()) return fault(r);
    // A successful DoRequests has matched a response to the one request, so element 0 exists.
    const qbresponse& items = answer.responses[0];
    if (items.statuscode == 0) {
        std::size_t n = 0;
        for (const qbret& item : items.rets) {
            if (item.name != "ItemGroupRet") continue;
            ++n;
            // The list grows but never shrinks: the first group item reuses the one empty element,
            // the second makes the size 2.
            qbgroupitems.resize(std::max(n, qbgroupitems.size()));
            qbgroupitems[n - 1] = ucase(item.value("Name"));
        }
    }
    if (const qb_result r = manager.EndSession(); !r.ok()) return fault(r);
    if (const qb_result r = manager.CloseConnection(); !r.ok()) return fault(r);
}

} // namespace tlv
