// The accounting interface's connection to QuickBooks: the session manager (one connection
// and at most one session over the platform's request processor), the program's shared
// session that start-up uses for the customer list, the newest qbXML version QuickBooks
// supports, the message set of a private session, the error report and the trace boxes.
// Every request and answer is qbXML (quickbooks/qbxml.h). A session manager is reusable: each
// caller that works in a session of its own makes one, opens, begins, sends and ends it.
#pragma once

#include "platform/qbtransport.h"
#include "quickbooks/qbxml.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

// The fixed values of every connection.
inline constexpr std::string_view qbappid = "";
inline constexpr std::string_view qbappname = "Talvern Rebar Software System";
inline constexpr std::string_view qbcompanyfileopen = ""; // the company file open in QuickBooks
inline constexpr int qbopenmode = 2;                      // single-user or multi-user, as QuickBooks offers

// One connection to QuickBooks and its session. The session ticket stays inside: it is never
// given out, shown or logged. Errors are values (the request processor's HRESULT and text).
class QBSessionManager {
public:
    QBSessionManager();
    ~QBSessionManager();
    QBSessionManager(const QBSessionManager&) = delete;
    QBSessionManager& operator=(const QBSessionManager&) = delete;

    qb_result OpenConnection(std::string_view appid, std::string_view appname);
    qb_result BeginSession(std::string_view companyfile, int openmode);
    // Sends the message set and reads the answer whole into `out`. A failed call, an answer
    // that is not well-formed qbXML, or one without a response to each request, is a failure
    // (qb_e_fail with the reason) and leaves `out` empty.
    qb_result DoRequests(const qbmsgsetrequest& request, qbresponseset& out);
    qb_result EndSession();
    qb_result CloseConnection();
    // A new message set of this manager: country and qbXML version.
    qbmsgsetrequest CreateMsgSetRequest(std::string_view country, int major, int minor) const;

    bool connectionopen() const { return open_; }
    bool sessionbegun() const { return begun_; }

private:
    std::unique_ptr<qb_transport> transport_;
    std::string ticket_;
    bool open_ = false;
    bool begun_ = false;
};

// --- The shared session -----------------------------------------------------------------

// The shared manager: empty until OpenConnectionBeginSession, released at exit.
extern std::unique_ptr<QBSessionManager> qbsessionmanager;
// A session of the shared manager has been begun and not yet ended.
extern bool qbsessionbegun;
// The qbXML 2.0 message set of the shared session, made by OpenConnectionBeginSession.
extern std::optional<qbmsgsetrequest> qbrequestset;

// Makes the shared manager, opens its connection and session, requires qbXML 2.0 and makes
// qbrequestset. `failed` is set true on every failure (after the user was told) and left as
// it was on success; a failure leaves the session ended and the connection closed.
void OpenConnectionBeginSession(bool& failed);
// Ends the shared session and closes its connection when a session is begun; an error is
// reported ("Error in EndSessionCloseConnection") and ends the step.
void EndSessionCloseConnection();
// Releases the shared manager.
void QBISetQBSessionManagertoNothing();

// --- Versions and message sets -----------------------------------------------------------

// The newest qbXML version the QuickBooks behind `manager` (a begun session) lists, as it
// spells it; "" when none can be found. Errors are passed over (a trace box with debugqbi).
std::string QBFCLatestVersion(QBSessionManager& manager);
// The qbXML version of a private session's message set for the supported version `v`:
// 3.0 from 3 on, 2.0, 1.1, else 1.0 (with `oldrelease` set: the notice is owed).
struct qbversionchoice {
    int major = 1;
    int minor = 0;
    bool oldrelease = false;
};
qbversionchoice qbchooseversion(std::string_view supported);
// The message set of a private session of `manager` by that choice; shows the notice about
// QuickBooks 2002 Release 1 when owed.
qbmsgsetrequest qbicreaterequest(QBSessionManager& manager);

// --- Reports -------------------------------------------------------------------------------

// "HRESULT = <decimal> (<hex>) " CR LF CR LF <description>.
std::string qbhresulttext(std::int32_t hresult, std::string_view description);
// The error report: OK, titled "Error in " + procedure ("" keeps the default title).
void qberrorreport(std::string_view procedure, std::int32_t hresult, std::string_view description);
// A trace box (OK, default title) when debugqbi is on; nothing otherwise.
void qbtrace(std::string_view text);

} // namespace tlv
