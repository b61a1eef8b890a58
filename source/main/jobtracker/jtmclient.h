// The job-tracking web client: the request core every operation goes through (address
// segments, headers, the login step, the checks before a request and their messages, the
// create-or-replace lookup, retries, time-outs, pending jobs), the login, the lookups and the
// uploads and deletes of jobs, releases and bar lists. Requests are synchronous HTTPS with a
// bearer token (platform/http.h). Answers are read by status: a lookup answering 404, or 2xx
// with a blank body, means the record is not held; 2xx with a body, held; anything else, or a
// transport failure, means nothing can be sent now: the job goes to the pending-jobs file (a
// deletion to the pending deletions) and one message a session names the service; nothing
// counts as sent that the service did not answer with a 2xx status. GET, PUT and DELETE are
// tried once more after a transport failure that kept the request from the service (no
// connection, not a time-out), POST never; a request that may have reached the service is not
// sent again within the save (store/webclient.h web_save). A service that did not
// answer in time is waited on once a session: every later request of the session is not sent,
// its job goes pending at once, and the session says so once. While a request waits the busy
// pointer shows. A 401 logs in once more and repeats the request once. The token and the
// password are never shown or written anywhere.
#pragma once

#include "records/barline.h"
#include "records/jobline.h"
#include "store/jobtotals.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// --- Request core ----------------------------------------------------------------------------

// The client's time-outs in seconds: until the secure connection stands, and for the rest of
// an exchange; the longest answer taken (a longer one fails as it arrives, the job stays
// pending). Put back to 15 s, 30 s and 4 MiB by a state reset.
struct jtm_settings {
    double connectseconds = 15;
    double transferseconds = 30;
    std::size_t maxanswerbytes = 4 * 1024 * 1024;
};
jtm_settings& jtmsettings();

// True once a request of this session timed out: nothing more is sent to the service until the
// program starts again (the jobs changed meanwhile wait on the pending list).
bool jtmnotanswering();
// True when the last request that went out was answered with a 2xx status (the service takes
// requests now).
bool jtmlastanswered();
// True while the refusal that put the last job on the pending list this session stands: the
// service answered a request of one kind (the method and the first part of its path, as "POST
// barlists") with an error, and has not taken a request of that kind since; or it could not be
// reached and has taken nothing since.
bool jtmrefusalstands();

// A record number as one path segment: trimmed, UTF-8, percent-encoded outside the unreserved
// characters of RFC 3986.
std::string jtmsegment(std::string_view number);
// True when the trimmed number is made of points only ("." or ".."): as a path segment an
// address resolves it away, so such a number is never sent.
bool jtmpointsonly(std::string_view number);
// Why the path of a full address would reach another address ("" when it would not): a part
// "." or "..", or an empty part before the last (the query is not looked at).
std::string jtmaddressfault(std::string_view url);
// Resource paths (without the base address).
std::string jtmjobpath(std::string_view jobno);
std::string jtmrelpath(std::string_view jobno, std::string_view relno);
std::string jtmbarlistpath(std::string_view jobno, std::string_view relno);

// The outcome of one request as the core saw it.
struct jtm_reply {
    bool sent = false;        // a request went out (the checks passed)
    bool transported = false; // an HTTP answer came back
    int status = 0;
    std::string body;  // answer bytes (UTF-8)
    std::string error; // why no answer came back
    bool delivered = false; // the connection stood, so the request may have arrived
    bool timedout = false;  // the service did not answer in time
    bool refused = false;   // the checks refused it for good (a needed number is blank): never sent
    std::string kind;       // the method and the first part of the path ("POST barlists"), once sent
    bool ok() const { return transported && status >= 200 && status < 300; }
};

// Request steps on the full address (an address jtmaddressfault refuses is not sent: the
// reply is not sent and its error says why): the Authorization header (the held token; none with
// `login`), "content-type: application/json", the body (none for GET). Retries GET, PUT and
// DELETE once after a transport failure; on 401 (not for the login) logs in again and repeats
// once.
jtm_reply jtmrequest(std::string_view method, std::string_view url, std::string_view body, bool login = false);

// The checks before a request: the login step, then the token and the needed numbers. On a
// failure plays the error sound and shows the token message, then `jobmessage` when the job
// number is needed and blank, then `relmessage` likewise, then (with a token) one message
// for each number made of points only; false.
bool jtmprecheck(std::string_view jobno, bool needjob, std::string_view jobmessage, std::string_view relno,
                 bool needrel, std::string_view relmessage);

// What a lookup says of a record.
enum class jtm_held { no, yes, unknown };
jtm_held jtmheld(const jtm_reply& lookup);

// The job goes onto the pending-jobs file; the first time in a session the user is told why
// (naming the service and the failure, never a token or password), and once more the first
// time the service does not answer in time. Each call counts one job not delivered.
void jtmmarkpending(std::string_view jobno, const jtm_reply& failed);
// The count of requests not delivered in this program run (jtmmarkpending, deletions kept): a
// job whose uploads all went leaves it as it was.
long jtmundelivered();
// True when a request for the job failed within the save under way (store/webclient.h): it may
// have reached the service, so the save's pending run does not send the job again.
bool jtmfailedthissave(std::string_view jobno);
// Within a save the pending run waits for its end: this asks for it.
void jtmpendingafterthesave();
// The outermost save ended: the pending run it asked for, then its failures are forgotten.
void jtmsaveended();

// A deletion on the service (the job's address for a whole job, else the release's): taken (or
// the service no longer held it), or not taken and kept on the pending deletions (said once a
// session, as a failed upload is), or neither.
enum class jtm_deletion { taken, kept, lost };
jtm_deletion jtmsenddeletion(const pendingdelete& d);
// Sends the job's deletions still waiting, in their order; false at the first one not taken.
// `sent` when one was taken.
bool jtmclearsdeletions(std::string_view jobno, bool& sent);

// Create or replace a record at the full address: the lookup, then POST (not held) or PUT
// (held) of the body; nothing when the lookup cannot tell. The answer of the upload; on any
// failure the job is marked pending. (`putsuffix` is appended to the address of a PUT.)
jtm_reply jtmcreateorreplace(std::string_view url, std::string_view body, std::string_view jobno,
                             std::string_view putsuffix = "");

// Base64 (RFC 4648, "=" padding, one line) of a whole file's bytes.
std::string jtmbase64(std::string_view bytes);

// GET on a full address; the job number is needed unless the address holds "millcerts/". The
// answer text; "" when nothing was asked or the request failed.
std::string jtmgeturl(std::string_view url, std::string_view jobno);

// --- Login ---------------------------------------------------------------------------------

// Logs in once with app.jobtrackeruser and app.jobtrackerpassword when no token is held;
// app.jobtrackerauth becomes "Bearer " and the token of the answer's "token" member. Without
// a token the user quits the program or goes on with the service off for the run.
void jtmlogin();
// The token of a login answer: the string member "token" of a JSON object, when it is a
// header-safe text (visible ASCII); "" otherwise.
std::string jtmtokenfromanswer(std::string_view answer);

// --- Lookups, uploads and deletes ------------------------------------------------------------

std::string jtmgetjob(std::string_view jobno);
std::string jtmgetrel(std::string_view relno, std::string_view jobno);
std::string jtmputjob(const jobline& job);
std::string jtmputrel(const relline& rel, const jobline& job);
// The bar list of a 1-based line array: DELETE of the release's bar list, then POST of the
// whole list on "barlists/".
std::string jtmputbarlst(const std::vector<barline>& lines, const relline& rel, const jobline& job);
// DELETE of the job (wholejob, its pending upload dropped) or the release. Not taken, it is kept
// on the pending deletions and sent again, before anything else of the job goes (each upload
// of the job sends them first; the pending run sends them before the jobs). False, with the
// reason, only when it could neither be sent nor kept (a number that can never be sent).
bool jtmdeletejoborrel(std::string_view relno, std::string_view jobno, bool wholejob, std::string& why);
// After each upload of these three that the service took, the pending jobs go (jtmsendpending,
// jobtracker/jtmsync.h), once the save under way ended.
// A job renamed: the old one deleted (kept pending until the service takes it), the new one
// sent whole from the files (jtmsendjobwhole).
void jtmrenamejob(std::string_view oldjob, std::string_view newjob);
// A release renamed (`rel` under its new number): the old one deleted as above, the new one
// sent with its bar list (jtmsendreleasewhole).
void jtmrenamerelease(const relline& rel, const jobline& job, std::string_view oldrelease);

// Installs the client behind store/webclient.h.
void install_jobtracker_client();

} // namespace tlv
