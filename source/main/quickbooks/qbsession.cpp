// The accounting interface's connection to QuickBooks.
#include "quickbooks/qbsession.h"

#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"

#include <cstdio>

namespace tlv {

// Manages connections and sessions with QuickBooks and settles which qbXML version to speak. A
// QBSessionManager moves from open connection to begun session to requests, and its two flags
// refuse steps taken out of order. OpenConnectionBeginSession runs that path on the shared manager
// and insists on version 2.0, while callers with a manager of their own use qbicreaterequest,
// which adapts to older versions. Both learn the version from QBFCLatestVersion, which itself
// sends a request and so needs a begun session.
std::unique_ptr<QBSessionManager> qbsessionmanager;
bool qbsessionbegun = false;
std::optional<qbmsgsetrequest> qbrequestset;

namespace qbsession_detail {

const bool reset = register_state_reset([] {
    qbsessionmanager.reset();
    qbsessionbegun = false;
    qbrequestset.reset();
});

// The response name that answers a request ("HostQueryRq" is answered by "HostQueryRs").
std::string answername(const std::string& request) {
    if (request.size() > 2 && request.compare(request.size() - 2, 2, "Rq") == 0)
        return request.substr(0, request.size() - 2) + "Rs";
    return request + "Rs";
}

// The leading number of a version entry; 0 when it does not begin with one.
double leadingnumber(std::string_view text) {
    const std::string t = trimvalue(text);
    // An entry such as "CA2.0" counts as 0 because it starts with a letter, so QBFCLatestVersion
    // never picks it.
    if (t.empty() || !((t[0] >= '0' && t[0] <= '9') || t[0] == '.')) return 0;
    return val(t);
}

void closequietly(QBSessionManager& m, bool opened) {
    // The session goes before the connection that carries it. Results are dropped because the
    // callers have already told the user what went wrong.
    if (m.sessionbegun()) m.EndSession();
    qbsessionbegun = false;
    if (opened) m.CloseConnection();
}

} // namespace qbsession_detail

QBSessionManager::QBSessionManager() : transport_(make_qb_transport()) {}

QBSessionManager::~QBSessionManager() {
    // A manager let go with its session still begun ends it, so QuickBooks is not left with
    // a session no one holds.
    if (begun_) transport_->end_session(ticket_);
    if (open_) transport_->close_connection();
}

qb_result QBSessionManager::OpenConnection(std::string_view appid, std::string_view appname) {
    qb_result r = transport_->open_connection(appid, appname);
    // Set only on success, so after a failed open BeginSession refuses and the destructor has
    // nothing to close.
    if (r.ok()) open_ = true;
    return r;
}

qb_result QBSessionManager::BeginSession(std::string_view companyfile, int openmode) {
    if (!open_) return {qb_e_fail, "The connection to QuickBooks is not open.", {}};
    qb_result r = transport_->begin_session(companyfile, openmode);
    if (r.ok()) {
        // The ticket is moved out and the text cleared, so the result handed to the caller does
        // not carry it.
        ticket_ = std::move(r.text);
        r.text.clear();
        begun_ = true;
    }
    return r;
}

qb_result QBSessionManager::DoRequests(const qbmsgsetrequest& request, qbresponseset& out) {
    // Emptied before the first check, so every failure return below leaves the caller with no old
    // answer.
    out = {};
    if (!begun_) return {qb_e_fail, "No QuickBooks session is begun.", {}};
    qb_result r = transport_->process_request(ticket_, request.ToXMLString());
    if (!r.ok()) return r;
    qbresponseset set;
    std::string why;
    if (!readqbxmlresponse(r.text, set, why))
        return {qb_e_fail, "The answer of QuickBooks could not be read: " + why + ".", {}};
    std::size_t next = 0;
    // Responses are matched by position and name: HostQueryRq followed by ItemQueryRq needs
    // HostQueryRs first and ItemQueryRs second. Callers index the responses without a size check
    // because of this. Responses beyond the last request are accepted.
    for (const qbelement& rq : request.requests) {
        const std::string want = qbsession_detail::answername(rq.name);
        if (next >= set.responses.size() || set.responses[next].name != want)
            return {qb_e_fail, "The answer of QuickBooks holds no " + want + ".", {}};
        ++next;
    }
    out = std::move(set);
    return {};
}

qb_result QBSessionManager::EndSession() {
    if (!begun_) return {};
    qb_result r = transport_->end_session(ticket_);
    // After a failed end the flag and ticket are kept, so CloseConnection or the destructor can
    // still try to end the session.
    if (r.ok()) {
        begun_ = false;
        ticket_.clear();
    }
    return r;
}

qb_result QBSessionManager::CloseConnection() {
    if (!open_) return {};
    // A session still begun is ended first and its result ignored; only the result of closing is
    // returned.
    if (begun_) {
        transport_->end_session(ticket_);
        begun_ = false;
        ticket_.clear();
    }
    qb_result r = transport_->close_connection();
    // Cleared even when closing failed, so a second call does nothing and the destructor does not
    // close again.
    open_ = false;
    return r;
}

qbmsgsetrequest QBSessionManager::CreateMsgSetRequest(std::string_view country, int major, int minor) const {
    qbmsgsetrequest m;
    m.country = std::string(country);
    m.major = major;
    m.minor = minor;
    return m;
}

std::string qbhresulttext(std::int32_t hresult, std::string_view description) {
    char hex[16];
    // The cast shows a negative code as its 32-bit pattern: -2147467259 is printed as 80004005,
    // beside the signed decimal.
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(hresult));
    return "HRESULT = " + std::to_string(hresult) + " (" + hex + ") \r\n\r\n" + std::string(description);
}

void qberrorreport(std::string_view procedure, std::int32_t hresult, std::string_view description) {
    msgbox(qbhresulttext(hresult, description), vbOKOnly, procedure.empty() ? "" : "Error in " + std::string(procedure));
}

void qbtrace(std::string_view text) {
    if (cfg.debugqbi) msgbox(text, vbOKOnly, "");
}

void OpenConnectionBeginSession(bool& failed) {
    qbsessionbegun = false;
    bool opened = false;
    // Captures `opened` by reference, so one handler serves both steps: a failed open skips
    // CloseConnection, a failed begin calls it. It also sets `failed`, which is why each failing
    // step can simply return through it.
    auto fault = [&](const qb_result& r) {
        if (r.hresult == qb_e_notrunning) {
            msgbox("You must have QuickBooks running with the company\r\nfile open to use this program.");
            if (opened) qbsessionmanager->CloseConnection();
            qbsessionbegun = false;
        } else if (r.hresult == qb_e_singleuserbusy) {
            msgbox("This QuickBooks company file is open in single user mode and\r\n"
                   "another application is already accessing it.  Please exit the\r\n"
                   "other application and run this application again.");
            if (opened) qbsessionmanager->CloseConnection();
            qbsessionbegun = false;
        } else {
            qberrorreport("OpenConnectionBeginSession", r.hresult, r.description);
            qbsession_detail::closequietly(*qbsessionmanager, opened);
        }
        failed = true;
    };

    qbtrace("next statement is set qbsessionmanager = new qbsessionmanager");
    qbsessionmanager = std::make_unique<QBSessionManager>();
    // Dropped before the first step that can fail, so a failed start leaves no message set from an
    // earlier session.
    qbrequestset.reset();
    qbtrace("open connection starts");
    if (const qb_result r = qbsessionmanager->OpenConnection(qbappid, qbappname); !r.ok()) return fault(r);
    opened = true;
    qbtrace("open connection ends");
    qbtrace("begin session starts");
    if (const qb_result r = qbsessionmanager->BeginSession(qbcompanyfileopen, qbopenmode); !r.ok()) return fault(r);
    qbtrace("begin session ends");
    qbsessionbegun = true;

    // Has to follow BeginSession, since the version is found by sending a request in that session.
    const std::string version = QBFCLatestVersion(*qbsessionmanager);
    qbtrace("your QB supportedVersion is " + version);
    if (val(fromfirstdigit(version)) >= 2.0) {
        qbtrace("next statement is QBSessionManager.CreateMsgSetRequest(US, 2, 0)");
        qbrequestset = qbsessionmanager->CreateMsgSetRequest("US", 2, 0);
        qbtrace("just completed statement QBSessionManager.CreateMsgSetRequest(US, 2, 0)");
        return;
    }
    qbtrace("bad news - booSupports2dot0 is false. your QB supportedVersion is " + version);
    msgbox("This program only runs against QuickBooks installations which support the 2.0 qbXML spec.  Your "
           "version of QuickBooks does not support qbXML 2.0");
    // QuickBooks answered but is too old, so the session and connection opened above are given
    // back before reporting failure.
    qbsession_detail::closequietly(*qbsessionmanager, opened);
    failed = true;
}

std::string QBFCLatestVersion(QBSessionManager& manager) {
    // Asked in version 1.0, the lowest this code uses, because the supported version is not known
    // yet.
    qbmsgsetrequest request = manager.CreateMsgSetRequest("US", 1, 0);
    request.requests.push_back(hostqueryrq());
    qbresponseset answer;
    const qb_result r = manager.DoRequests(request, answer);
    const qbret* host = nullptr;
    if (r.ok() && answer.responses[0].statuscode == 0)
        for (const qbret& ret : answer.responses[0].rets)
            if (ret.name == "HostRet") {
                host = &ret;
                break;
            }
    if (!host) {
        qbtrace("Error in QBFCLatestVersion function.");
        return {};
    }
    double best = 0;
    std::string result;
    for (const std::string& entry : host->values("SupportedQBXMLVersion")) {
        const double v = qbsession_detail::leadingnumber(entry);
        // Entries are compared as numbers but returned as spelled: "1.0", "2.0", "1.1" gives
        // "2.0". An entry valued 0 never wins, and of equal entries the first is kept.
        if (v > best) {
            best = v;
            result = entry;
        }
    }
    return result;
}

void EndSessionCloseConnection() {
    if (!qbsessionmanager || !qbsessionbegun) return;
    // A failed end returns here with qbsessionbegun still true and the connection still open, so
    // the call can be repeated.
    if (const qb_result r = qbsessionmanager->EndSession(); !r.ok())
        return qberrorreport("EndSessionCloseConnection", r.hresult, r.description);
    qbsessionbegun = false;
    if (const qb_result r = qbsessionmanager->CloseConnection(); !r.ok())
        qberrorreport("EndSessionCloseConnection", r.hresult, r.description);
}

// Destroying the manager runs its destructor, which ends a session and closes a connection still
// held. EndSessionCloseConnection does nothing afterwards because it tests the pointer first.
void QBISetQBSessionManagertoNothing() { qbsessionmanager.reset(); }

qbversionchoice qbchooseversion(std::string_view supported) {
    // The numeric test has to come before the text comparison: "13.0" sorts before "2.0" as text,
    // but is caught here and gets 3.0.
    if (val(fromfirstdigit(supported)) >= 3) return {3, 0, false};
    // What is left is compared as text: "1.1" keeps its own version, other text sorting before
    // "2.0", including an empty version, gets 1.0 with the notice owed, and "2.1" falls through to
    // 2.0.
    if (std::string_view(supported) < std::string_view("2.0")) {
        if (supported == "1.1") return {1, 1, false};
        return {1, 0, true};
    }
    return {2, 0, false};
}

qbmsgsetrequest qbicreaterequest(QBSessionManager& manager) {
    // `manager` needs a begun session, because the version query is sent through it. Without one
    // the version comes back empty.
    const qbversionchoice v = qbchooseversion(QBFCLatestVersion(manager));
    if (v.oldrelease)
        msgbox("You are apparently running QuickBooks 2002 Release 1, we strongly recommend that you use "
               "QuickBooks' online update feature to obtain the latest fixes and enhancements",
               vbExclamation);
    return manager.CreateMsgSetRequest("US", v.major, v.minor);
}

} // namespace tlv
