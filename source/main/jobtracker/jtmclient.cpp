// The request core, lookups, uploads and deletes of the job-tracking client.
#include "jobtracker/jtmclient.h"

#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobtracker/jtmjson.h"
#include "jobtracker/jtmsync.h"
#include "platform/ansi.h"
#include "platform/busypointer.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/http.h"
#include "store/jobtotals.h"
#include "store/webclient.h"

#include <QByteArray>
#include <QUrl>

namespace tlv {

namespace jtmclient_detail {

bool pendingtold = false;
bool notansweringtold = false;
jtm_settings timeouts;
// Set by a request that timed out: the session sends nothing more.
bool notanswering = false;
// The last request that went out was answered with a 2xx status.
bool lastanswered = false;
// The kind of request whose refusal put the last job on the pending list ("*": the service could
// not be reached, or its answer was lost), until the service takes a request of that kind (any
// request for "*").
std::string refusedkind;
long undelivered = 0;
// The jobs whose request failed within the save under way (store/webclient.h web_save): the
// pending run of that save leaves them for the next one.
std::vector<std::string> failedthissave;
// The records (their resource paths) whose upload failed within the save under way: they may
// have reached the service, so the save does not send them again.
std::vector<std::string> failedrecords;
// An upload the service took within the save under way asked for the pending run.
bool pendingwanted = false;
// The authority file last put in force (setting 485), and whether one was.
std::string trustedfile;
bool trustapplied = false;
const bool reset_registered = register_state_reset([] {
    pendingtold = false;
    notansweringtold = false;
    timeouts = jtm_settings{};
    notanswering = false;
    lastanswered = false;
    refusedkind.clear();
    failedthissave.clear();
    failedrecords.clear();
    pendingwanted = false;
    trustedfile.clear();
    trustapplied = false;
    std::string ignored;
    install_http_trust_file("", ignored);
});

// Puts the site's private certificate authority in force beside the system's, once a setting.
// A file that cannot be used is said once; the system's authorities alone are trusted then,
// and the checks stay on.
void applytrust() {
    if (trustapplied && trustedfile == cfg.jobtrackercafile) return;
    trustapplied = true;
    trustedfile = cfg.jobtrackercafile;
    std::string error;
    if (isblank(trustedfile)) {
        install_http_trust_file("", error);
        return;
    }
    const native_path file = resolve_path(trustedfile);
    if (!file.ok) error = "The certificate authority file " + trustedfile + " cannot be found: " + file.error + ".";
    if (file.ok && install_http_trust_file(file.path.string(), error)) return;
    // The user knows the file by the name in the setting.
    if (file.ok) error = replaceall(error, file.path.string(), trustedfile);
    std::string ignored;
    install_http_trust_file("", ignored);
    playerrorsound();
    msgbox(error + "\r\n\r\nIt is named in Setup Preferences, line 485 (Rez Izadeda private CA file). Only the "
                   "system's certificate authorities are trusted.",
           vbExclamation | vbOKOnly, "Rez Izadeda");
}

constexpr std::string_view tokenmessage = "Rez Izadeda Module: Login Token not available";

std::string serviceaddress() {
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(trimvalue(cfg.jobtrackerurl)));
    const std::string host = url.host().toStdString();
    return host.empty() ? std::string("(no address)") : host;
}

bool inrequest = false;

// "POST barlists" for a POST to the base address + "barlists/": the method and the first part of
// the path below the base address.
std::string requestkind(std::string_view method, std::string_view url) {
    std::string_view path = url;
    if (path.starts_with(cfg.jobtrackerurl)) path.remove_prefix(cfg.jobtrackerurl.size());
    path = path.substr(0, std::min(path.find('/'), path.find('?')));
    return std::string(method) + " " + std::string(path);
}

jtm_reply sendonce(std::string_view method, std::string_view url, std::string_view body, bool login) {
    // One request at a time: a request asked for while another waits (from an event the wait
    // processed) is not sent.
    if (inrequest) {
        jtm_reply busy;
        busy.error = "another request to the service is in progress";
        return busy;
    }
    // The service did not answer in time earlier this session: another wait would hold the
    // user off at every save, so nothing is sent until the program starts again.
    if (notanswering) {
        jtm_reply skipped;
        skipped.timedout = true;
        skipped.error = "The service did not answer in time earlier in this session.";
        return skipped;
    }
    applytrust();
    inrequest = true;
    struct inrequest_end {
        ~inrequest_end() { inrequest = false; }
    } end;
    const busy_pointer busy;
    http_request req;
    req.method = std::string(method);
    req.url = std::string(url);
    if (!login) req.headers.emplace_back("Authorization", app.jobtrackerauth);
    req.headers.emplace_back("content-type", "application/json");
    if (method != "GET") req.body = std::string(body);
    req.maxanswer = timeouts.maxanswerbytes;
    const http_answer a = http_send(req, {timeouts.connectseconds, timeouts.transferseconds});
    jtm_reply r;
    r.sent = true;
    r.transported = a.transported;
    r.status = a.status;
    r.body = a.body;
    r.error = a.error;
    r.delivered = a.delivered;
    r.timedout = a.timedout;
    r.kind = requestkind(method, url);
    if (a.timedout) notanswering = true;
    lastanswered = r.ok();
    if (r.ok() && (refusedkind == "*" || refusedkind == r.kind)) refusedkind.clear();
    return r;
}

jtm_reply sendwithretry(std::string_view method, std::string_view url, std::string_view body, bool login) {
    jtm_reply r = sendonce(method, url, body, login);
    // Once more only when the request cannot have reached the service (no connection stood);
    // a request that may have reached it (a closed connection, no answer in time) never.
    if (!r.transported && !r.delivered && !r.timedout && method != "POST") r = sendonce(method, url, body, login);
    return r;
}

std::string fullurl(std::string_view path) { return cfg.jobtrackerurl + std::string(path); }

} // namespace jtmclient_detail

jtm_settings& jtmsettings() { return jtmclient_detail::timeouts; }

std::string jtmsegment(std::string_view number) {
    return QUrl::toPercentEncoding(QString::fromStdString(ansi_to_utf8(trimvalue(number))).toUtf8()).toStdString();
}
std::string jtmjobpath(std::string_view jobno) { return "jobs/" + jtmsegment(jobno); }
std::string jtmrelpath(std::string_view jobno, std::string_view relno) {
    return "releases/" + jtmsegment(jobno) + "/" + jtmsegment(relno);
}
std::string jtmbarlistpath(std::string_view jobno, std::string_view relno) {
    return "barlists/" + jtmsegment(jobno) + "/" + jtmsegment(relno);
}

bool jtmpointsonly(std::string_view number) {
    const std::string t = trimvalue(number);
    return !t.empty() && t.find_first_not_of('.') == std::string::npos;
}

std::string jtmaddressfault(std::string_view url) {
    const std::size_t scheme = url.find("://");
    const std::size_t start = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    if (start == std::string_view::npos) return "";
    std::string_view path = url.substr(start + 1);
    path = path.substr(0, std::min(path.find('?'), path.find('#')));
    for (std::size_t from = 0; from <= path.size();) {
        const std::size_t slash = std::min(path.find('/', from), path.size());
        const std::string_view segment = path.substr(from, slash - from);
        const bool last = slash == path.size();
        if (segment == "." || segment == ".." || (segment.empty() && !last))
            return "the address " + std::string(url) + " holds " +
                   (segment.empty() ? std::string("an empty part") : "the part \"" + std::string(segment) + "\"") +
                   ", which would send the request to another address";
        from = slash + 1;
    }
    return "";
}

jtm_reply jtmrequest(std::string_view method, std::string_view url, std::string_view body, bool login) {
    using namespace jtmclient_detail;
    // An address whose path a client or server would resolve to another one is not sent.
    if (std::string why = jtmaddressfault(url); !why.empty()) {
        jtm_reply refused;
        refused.error = std::move(why);
        return refused;
    }
    jtm_reply r = sendwithretry(method, url, body, login);
    if (!login && r.transported && r.status == 401) {
        // The token was refused: one new login, then the request once more.
        app.jobtrackerauth.clear();
        jtmlogin();
        if (isblank(app.jobtrackerauth)) return r;
        r = sendwithretry(method, url, body, login);
    }
    return r;
}

bool jtmprecheck(std::string_view jobno, bool needjob, std::string_view jobmessage, std::string_view relno,
                 bool needrel, std::string_view relmessage) {
    using namespace jtmclient_detail;
    jtmlogin();
    const bool notoken = isblank(app.jobtrackerauth);
    const bool nojob = needjob && isblank(jobno);
    const bool norel = needrel && isblank(relno);
    const bool dotjob = jtmpointsonly(jobno), dotrel = jtmpointsonly(relno);
    if (!notoken && !nojob && !norel && !dotjob && !dotrel) return true;
    playerrorsound();
    if (notoken) msgbox(tokenmessage, vbExclamation | vbOKOnly, "Talvern");
    if (nojob && !jobmessage.empty()) msgbox(jobmessage, vbExclamation | vbOKOnly, "Talvern");
    if (norel && !relmessage.empty()) msgbox(relmessage, vbExclamation | vbOKOnly, "Talvern");
    // Typing cannot make such a number; a record of another workstation, an import or the SQL
    // store can.
    const auto pointsmessage = [](std::string_view what, std::string_view number) {
        msgbox(std::string(what) + " number \"" + trimvalue(number) +
                   "\" is made of points only: it cannot be sent to the Rez Izadeda service, where it would "
                   "name another address. Nothing was sent.",
               vbExclamation | vbOKOnly, "Talvern");
    };
    if (!notoken && dotjob) pointsmessage("Job", jobno);
    if (!notoken && dotrel) pointsmessage("Release", relno);
    return false;
}

jtm_held jtmheld(const jtm_reply& lookup) {
    if (!lookup.transported) return jtm_held::unknown;
    if (lookup.status == 404) return jtm_held::no;
    if (lookup.status >= 200 && lookup.status < 300) return isblank(lookup.body) ? jtm_held::no : jtm_held::yes;
    return jtm_held::unknown;
}

namespace jtmclient_detail {

// A request for `jobno` the service did not take (`what` names what waits: "Job 9301", "The
// deletion of job 9102"): counted, the refusal noted, and the first time in a session said,
// naming the service and the failure, never a token or password; once more the first time the
// service does not answer in time.
void notdelivered(const std::string& job, const std::string& what, const jtm_reply& failed) {
    ++undelivered;
    // What the service refused: the same kind of request taken again shows it takes them now.
    refusedkind = failed.transported && !failed.kind.empty() ? failed.kind : "*";
    if (!job.empty() && websaveopen()) failedthissave.push_back(job);
    // A service that stopped answering is said once, also after another failure was said.
    const bool stalled = notanswering && failed.timedout;
    if (pendingtold && (!stalled || notansweringtold)) return;
    pendingtold = true;
    const std::string service = "The Rez Izadeda service at " + serviceaddress();
    const std::string kept = "\r\n\r\n" + what + " is kept on the pending list";
    playerrorsound();
    if (stalled) {
        notansweringtold = true;
        msgbox(service + " is not answering: " + utf8_to_ansi(failed.error) +
                   "\r\n\r\nNothing more is sent to it in this session, so no save waits for it again." + kept +
                   ", with every job changed after it, and they are sent when Talvern is next started.",
               vbExclamation | vbOKOnly, "Rez Izadeda");
        return;
    }
    std::string why;
    if (!failed.sent) why = failed.error.empty() ? std::string("nothing could be sent") : failed.error;
    else if (!failed.transported) why = failed.error;
    else why = "it answered with status " + std::to_string(failed.status);
    msgbox(service + " could not be updated: " + utf8_to_ansi(why) + kept +
               " and sent again with the next change the service takes, or at the next start of Talvern. "
               "This message is shown once a session.",
           vbExclamation | vbOKOnly, "Rez Izadeda");
}

std::string deletionwhat(const pendingdelete& d) {
    return d.release.empty() ? "The deletion of job " + d.job : "The deletion of release " + d.release + " of job " + d.job;
}

std::string deletionurl(const pendingdelete& d) {
    return fullurl(d.release.empty() ? jtmjobpath(d.job) : jtmrelpath(d.job, d.release));
}

} // namespace jtmclient_detail

void jtmmarkpending(std::string_view jobno, const jtm_reply& failed) {
    using namespace jtmclient_detail;
    const std::string job = trimvalue(jobno);
    if (!job.empty()) addtopendingjobs(job);
    notdelivered(job, "Job " + job, failed);
}

bool jtmfailedthissave(std::string_view jobno) {
    for (const std::string& j : jtmclient_detail::failedthissave)
        if (sametext(j, jobno)) return true;
    return false;
}

jtm_deletion jtmsenddeletion(const pendingdelete& d) {
    using namespace jtmclient_detail;
    const jtm_reply r = jtmrequest("DELETE", deletionurl(d), "");
    if (r.ok() || (r.transported && r.status == 404)) {
        (void)removefrompendingdeletes({d});
        return jtm_deletion::taken;
    }
    const store_result kept = addtopendingdeletes(d);
    notdelivered(d.job, deletionwhat(d), r);
    return kept ? jtm_deletion::kept : jtm_deletion::lost;
}

void jtmpendingafterthesave() { jtmclient_detail::pendingwanted = true; }

void jtmsaveended() {
    using namespace jtmclient_detail;
    if (pendingwanted) {
        pendingwanted = false;
        jtmsendpending();
    }
    failedthissave.clear();
    failedrecords.clear();
}

bool jtmclearsdeletions(std::string_view jobno, bool& sent) {
    sent = false;
    std::vector<pendingdelete> waiting;
    if (!readpendingdeletes(waiting)) return false;
    for (const pendingdelete& d : waiting) {
        if (!sametext(d.job, jobno)) continue;
        if (jtmsenddeletion(d) != jtm_deletion::taken) return false;
        sent = true;
    }
    return true;
}

long jtmundelivered() { return jtmclient_detail::undelivered; }
bool jtmnotanswering() { return jtmclient_detail::notanswering; }
bool jtmlastanswered() { return jtmclient_detail::lastanswered; }
bool jtmrefusalstands() { return !jtmclient_detail::refusedkind.empty(); }

jtm_reply jtmcreateorreplace(std::string_view url, std::string_view body, std::string_view jobno,
                             std::string_view putsuffix) {
    const jtm_reply lookup = jtmrequest("GET", url, "");
    const jtm_held held = jtmheld(lookup);
    if (held == jtm_held::unknown) {
        jtmmarkpending(jobno, lookup);
        return {};
    }
    const jtm_reply up = held == jtm_held::yes ? jtmrequest("PUT", std::string(url) + std::string(putsuffix), body)
                                               : jtmrequest("POST", url, body);
    if (!up.ok()) jtmmarkpending(jobno, up);
    return up;
}

std::string jtmbase64(std::string_view bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64().toStdString();
}

std::string jtmgeturl(std::string_view url, std::string_view jobno) {
    const bool needjob = url.find("millcerts/") == std::string_view::npos;
    if (!jtmprecheck(jobno, needjob, "", "", false, "")) return "";
    const jtm_reply r = jtmrequest("GET", url, "");
    return r.ok() ? r.body : "";
}

std::string jtmgetjob(std::string_view jobno) {
    using namespace jtmclient_detail;
    const std::string job = trimvalue(jobno);
    if (!jtmprecheck(job, true, "Job number empty", "", false, "")) return "";
    const jtm_reply r = jtmrequest("GET", fullurl(jtmjobpath(job)), "");
    return r.ok() ? r.body : "";
}

std::string jtmgetrel(std::string_view relno, std::string_view jobno) {
    using namespace jtmclient_detail;
    const std::string rel = trimvalue(relno), job = trimvalue(jobno);
    if (!jtmprecheck(job, false, "", rel, true, "Release number empty")) return "";
    const jtm_reply r = jtmrequest("GET", fullurl(jtmrelpath(job, rel)), "");
    return r.ok() ? r.body : "";
}

namespace jtmclient_detail {

// A deletion of the job still waits: it goes first, and once it went the service holds less of
// the job than the files do, so the job is sent whole from the pending list after this save.
// False (the job marked pending) when a deletion was not taken: nothing of the job may go
// before it.
bool deletionsfirst(const std::string& jobno) {
    // A deletion that failed within this save may have reached the service: not sent again in it.
    if (jtmfailedthissave(jobno)) {
        std::vector<pendingdelete> waiting;
        (void)readpendingdeletes(waiting);
        for (const pendingdelete& d : waiting)
            if (sametext(d.job, jobno)) {
                (void)addtopendingjobs(jobno);
                return false;
            }
    }
    bool sent = false;
    if (!jtmclearsdeletions(jobno, sent)) {
        (void)addtopendingjobs(jobno);
        return false;
    }
    if (sent) (void)addtopendingjobs(jobno);
    return true;
}

// An upload that could not go because the service was given up this session (its login
// failed, here or at a 401) or no token is held: the job waits on the pending list and counts
// as not delivered (the login said why). A blank number, or one of points only, can never go.
void keptwithoutservice(const std::string& jobno) {
    if (jobno.empty() || jtmpointsonly(jobno)) return;
    if (!app.jobtrackeroff && !isblank(app.jobtrackerauth)) return;
    ++undelivered;
    (void)addtopendingjobs(jobno);
}

// Within a save, a record whose upload failed in it is not sent again (its job waits on the
// pending list); true when `path` is such a record.
bool failedinthissave(const std::string& path) {
    for (const std::string& p : failedrecords)
        if (p == path) return true;
    return false;
}
void notefailed(const std::string& path) {
    if (websaveopen() && !failedinthissave(path)) failedrecords.push_back(path);
}

} // namespace jtmclient_detail

std::string jtmputjob(const jobline& job) {
    using namespace jtmclient_detail;
    const std::string jobno = trimvalue(job.Jobnumber.view());
    if (!cfg.jobtrackerused) {
        if (app.jobtrackeroff) keptwithoutservice(jobno);
        return "";
    }
    if (!jtmprecheck(jobno, true, "Job number empty", "", false, "")) {
        keptwithoutservice(jobno);
        return "";
    }
    if (!deletionsfirst(jobno)) return "";
    const std::string path = jtmjobpath(jobno);
    if (failedinthissave(path)) {
        (void)addtopendingjobs(jobno);
        return "";
    }
    const jtm_reply up = jtmcreateorreplace(fullurl(path), jtmjobjson(job), jobno);
    if (up.ok()) jtmsendpending();
    else notefailed(path);
    return up.body;
}

std::string jtmputrel(const relline& rel, const jobline& job) {
    using namespace jtmclient_detail;
    const std::string jobno = trimvalue(job.Jobnumber.view()), relno = trimvalue(rel.Releasenumber.view());
    if (!jtmprecheck(jobno, true, "Job number empty", relno, true, "Release number empty")) {
        if (!relno.empty() && !jtmpointsonly(relno)) keptwithoutservice(jobno);
        return "";
    }
    if (!deletionsfirst(jobno)) return "";
    const std::string path = jtmrelpath(jobno, relno);
    if (failedinthissave(path)) {
        (void)addtopendingjobs(jobno);
        return "";
    }
    const jtm_reply up = jtmcreateorreplace(fullurl(path), jtmreljson(rel, jobno), jobno);
    if (up.ok()) jtmsendpending();
    else notefailed(path);
    return up.body;
}

std::string jtmputbarlst(const std::vector<barline>& lines, const relline& rel, const jobline& job) {
    using namespace jtmclient_detail;
    const std::string jobno = trimvalue(job.Jobnumber.view()), relno = trimvalue(rel.Releasenumber.view());
    if (!jtmprecheck(jobno, true, "Job number empty", relno, true, "Release number empty")) {
        if (!relno.empty() && !jtmpointsonly(relno)) keptwithoutservice(jobno);
        return "";
    }
    if (!deletionsfirst(jobno)) return "";
    const std::string path = jtmbarlistpath(jobno, relno);
    if (failedinthissave(path)) {
        (void)addtopendingjobs(jobno);
        return "";
    }
    const jtm_reply gone = jtmrequest("DELETE", fullurl(path), "");
    if (!gone.ok() && !(gone.transported && gone.status == 404)) {
        jtmmarkpending(jobno, gone);
        notefailed(path);
        return "";
    }
    const jtm_reply up = jtmrequest("POST", fullurl("barlists/"), jtmbarlistjson(lines, relno, jobno));
    // The delete went: without the list the release stays empty on the service until the job
    // is sent again from the pending list.
    if (!up.ok()) {
        jtmmarkpending(jobno, up);
        notefailed(path);
    } else {
        jtmsendpending();
    }
    return up.body;
}

bool jtmdeletejoborrel(std::string_view relno, std::string_view jobno, bool wholejob, std::string& why) {
    using namespace jtmclient_detail;
    why.clear();
    const std::string job = trimvalue(jobno), rel = trimvalue(relno);
    // The job is gone here: nothing of it waits to be uploaded any more.
    if (wholejob && !job.empty()) (void)removefrompendingjobs({job});
    if (!jtmprecheck(job, true, "Job number empty", rel, !wholejob, "Release number empty")) {
        // Without a token (the login was given up) it waits like an upload; a number that
        // cannot name the record on the service can never be sent.
        const bool numbersgood = !job.empty() && !jtmpointsonly(job) && (wholejob || (!rel.empty() && !jtmpointsonly(rel)));
        if (isblank(app.jobtrackerauth) && numbersgood) {
            if (const store_result kept = addtopendingdeletes({job, wholejob ? std::string() : rel}); !kept) {
                why = "The deletion could not be kept on the pending list: " + kept.error;
                return false;
            }
            return true;
        }
        why = "Nothing was sent (no login token, or a number is empty or made of points only).";
        return false;
    }
    // Taken (a job's deletion takes its releases' deletions still waiting with it), or kept on
    // the pending list, said once a session, and sent again like an upload.
    if (jtmsenddeletion({job, wholejob ? std::string() : rel}) != jtm_deletion::lost) return true;
    why = "The service did not take the deletion, and it could not be kept on the pending list.";
    return false;
}

void jtmrenamejob(std::string_view oldjob, std::string_view newjob) {
    using namespace jtmclient_detail;
    const std::string was = trimvalue(oldjob), now = trimvalue(newjob);
    if (!was.empty() && !sametext(was, now)) {
        std::string why;
        if (!jtmdeletejoborrel("", was, true, why) && !why.empty()) {
            playerrorsound();
            msgbox("Job " + was + " could not be deleted on the job-tracking service:\r\n" + why, vbOKOnly | vbExclamation,
                   "Job Renaming");
        }
    }
    if (!now.empty()) jtmsendjobwhole(now);
}

void jtmrenamerelease(const relline& rel, const jobline& job, std::string_view oldrelease) {
    using namespace jtmclient_detail;
    const std::string jobno = trimvalue(job.Jobnumber.view()), was = trimvalue(oldrelease);
    if (jobno.empty()) return;
    if (!was.empty() && !sametext(was, trimvalue(rel.Releasenumber.view()))) {
        std::string why;
        if (!jtmdeletejoborrel(was, jobno, false, why) && !why.empty()) {
            playerrorsound();
            msgbox("Release " + was + " could not be deleted on the job-tracking service:\r\n" + why,
                   vbOKOnly | vbExclamation, "Rename Release");
        }
    }
    jtmsendreleasewhole(rel, job);
}

namespace jtmclient_detail {

class jobtracker_client final : public web_client {
  public:
    void jtmputbarlst(const std::vector<barline>& lines, const relline& rel, const jobline& job) override {
        tlv::jtmputbarlst(lines, rel, job);
    }
    void jtmputjob(const jobline& job) override { tlv::jtmputjob(job); }
    void jtmputrel(const relline& rel, const jobline& job) override { tlv::jtmputrel(rel, job); }
    bool jtmdeletejoborrel(std::string_view release, std::string_view job, bool wholejob, std::string& why) override {
        return tlv::jtmdeletejoborrel(release, job, wholejob, why);
    }
    void jtmrenamejob(std::string_view oldjob, std::string_view newjob) override { tlv::jtmrenamejob(oldjob, newjob); }
    void jtmrenamerelease(const relline& rel, const jobline& job, std::string_view oldrelease) override {
        tlv::jtmrenamerelease(rel, job, oldrelease);
    }
    void saveended() override { jtmsaveended(); }
    bool jobtrackeroffline() override { return app.jobtrackeroff; }
};

} // namespace jtmclient_detail

void install_jobtracker_client() {
    static jtmclient_detail::jobtracker_client client;
    install_web_client(&client);
}

} // namespace tlv
