// The CUPS scheduler's queues: listed through Qt's printer support, jobs handed over and
// followed through the CUPS library, loaded when the first job is printed.
#include "platform/printqueues.h"

#include "platform/clock.h"
#include "platform/dialogs.h"

#include <QPrinterInfo>

#include <algorithm>

#include <dlfcn.h>

namespace tlv {

namespace {

// The few calls of the CUPS library (libcups.so.2) a job needs, in its own terms.
struct cups_option {
    // The library reads this struct through the pointer given to create_job, so the order and
    // types of the two fields must stay as CUPS lays them out.
    char* name;
    char* value;
};
using create_job_fn = int (*)(void* http, const char* name, const char* title, int count, cups_option* options);
using start_document_fn = int (*)(void* http, const char* name, int job, const char* docname, const char* format,
                                  int last);
using write_request_fn = int (*)(void* http, const char* buffer, std::size_t length);
using finish_document_fn = int (*)(void* http, const char* name);
using cancel_job_fn = int (*)(const char* name, int job);
using last_error_string_fn = const char* (*)();
// The IPP requests that tell a job's and its printer's state.
using new_request_fn = void* (*)(int op);
using add_string_fn = void* (*)(void* ipp, int group, int valuetag, const char* name, const char* language,
                                const char* value);
using do_request_fn = void* (*)(void* http, void* request, const char* resource);
using find_attribute_fn = void* (*)(void* ipp, const char* name, int type);
using get_integer_fn = int (*)(void* attribute, int element);
using get_string_fn = const char* (*)(void* attribute, int element, const char** language);
using ipp_delete_fn = void (*)(void* ipp);

// Both start_document and write_request answer with an HTTP status; submit goes on sending only
// while it gets exactly this one.
constexpr int http_continue = 100;  // HTTP_STATUS_CONTINUE: go on sending
constexpr int ipp_ok_last = 0x00FF; // IPP status codes up to this one are successes
constexpr int ipp_get_job_attributes = 0x0009;
constexpr int ipp_get_printer_attributes = 0x000B;
// As the type given to find_attribute, ipp_tag_zero matches a value of whatever type, which is how
// ipptext finds its text; the two state lookups ask for ipp_tag_enum instead.
constexpr int ipp_tag_zero = 0x00, ipp_tag_operation = 0x01, ipp_tag_enum = 0x23, ipp_tag_uri = 0x45;
constexpr int ipp_printer_stopped = 5; // printer-state: stopped

// The library's calls in two groups: `loaded` covers those that hand over and cancel a job,
// `states` those that ask about one. The pointers of a group may be called only when its flag is
// true. `error` says why `loaded` is false.
struct cups_library {
    bool loaded = false;
    std::string error;
    create_job_fn create_job = nullptr;
    start_document_fn start_document = nullptr;
    write_request_fn write_request = nullptr;
    finish_document_fn finish_document = nullptr;
    cancel_job_fn cancel_job = nullptr;
    last_error_string_fn last_error = nullptr;
    bool states = false; // the IPP calls below were found
    new_request_fn new_request = nullptr;
    add_string_fn add_string = nullptr;
    do_request_fn do_request = nullptr;
    find_attribute_fn find_attribute = nullptr;
    get_integer_fn get_integer = nullptr;
    get_string_fn get_string = nullptr;
    ipp_delete_fn ipp_delete = nullptr;
};

// The lookup runs once, at the first call, and its outcome is kept, a failure too: a library that
// could not be loaded is not tried again while the program runs. The handle is never closed,
// because the function pointers stay in use.
const cups_library& cups() {
    static const cups_library lib = [] {
        cups_library l;
        void* handle = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = ::dlerror();
            l.error = "the CUPS library could not be loaded" + (why ? ": " + std::string(why) : std::string());
            return l;
        }
        l.create_job = reinterpret_cast<create_job_fn>(::dlsym(handle, "cupsCreateJob"));
        l.start_document = reinterpret_cast<start_document_fn>(::dlsym(handle, "cupsStartDocument"));
        l.write_request = reinterpret_cast<write_request_fn>(::dlsym(handle, "cupsWriteRequestData"));
        l.finish_document = reinterpret_cast<finish_document_fn>(::dlsym(handle, "cupsFinishDocument"));
        l.cancel_job = reinterpret_cast<cancel_job_fn>(::dlsym(handle, "cupsCancelJob"));
        l.last_error = reinterpret_cast<last_error_string_fn>(::dlsym(handle, "cupsLastErrorString"));
        // One missing call is enough to refuse printing, so submit needs no null checks after it
        // has looked at `loaded`.
        l.loaded = l.create_job && l.start_document && l.write_request && l.finish_document && l.cancel_job &&
                   l.last_error;
        if (!l.loaded) l.error = "the CUPS library lacks the calls a print job needs";
        l.new_request = reinterpret_cast<new_request_fn>(::dlsym(handle, "ippNewRequest"));
        l.add_string = reinterpret_cast<add_string_fn>(::dlsym(handle, "ippAddString"));
        l.do_request = reinterpret_cast<do_request_fn>(::dlsym(handle, "cupsDoRequest"));
        l.find_attribute = reinterpret_cast<find_attribute_fn>(::dlsym(handle, "ippFindAttribute"));
        l.get_integer = reinterpret_cast<get_integer_fn>(::dlsym(handle, "ippGetInteger"));
        l.get_string = reinterpret_cast<get_string_fn>(::dlsym(handle, "ippGetString"));
        l.ipp_delete = reinterpret_cast<ipp_delete_fn>(::dlsym(handle, "ippDelete"));
        // Missing state calls leave `loaded` as it is: submit still hands a job over, but status
        // then answers unknown and followjob ends it as failed.
        l.states = l.new_request && l.add_string && l.do_request && l.find_attribute && l.get_integer &&
                   l.get_string && l.ipp_delete;
        return l;
    }();
    return lib;
}

// Needs a library that is loaded. The text belongs to the latest CUPS request, so it has to be
// fetched before a clean-up call such as cancel_job replaces it.
std::string last_error(const cups_library& lib) {
    const char* text = lib.last_error();
    return text && *text ? std::string(text) : std::string("the scheduler gave no reason");
}

// The IPP keyword of a paper bin ("" when the printer's own choice stands).
const char* media_source(std::int16_t bin) {
    // The keyword goes out as the job's "media-source" option. Numbers without a case, 0 or 6 for
    // example, give "", and submit then sends no option.
    switch (bin) {
    case 1: return "top";
    case 2: return "bottom";
    case 3: return "middle";
    case 4: return "manual";
    case 5: return "envelope";
    case 7: return "auto";
    case 11: return "large-capacity";
    default: return "";
    }
}

// One IPP request on the default connection with one URI operation attribute; nullptr when
// the scheduler gave no answer. The caller deletes the answer.
void* ipprequest(const cups_library& lib, int op, const char* uriname, const std::string& uri) {
    void* request = lib.new_request(op);
    if (!request) return nullptr;
    lib.add_string(request, ipp_tag_operation, ipp_tag_uri, uriname, nullptr, uri.c_str());
    // cupsDoRequest frees the request itself, with or without an answer, so nothing is deleted
    // here; deleting it would free it twice. The null first argument picks the default connection.
    return lib.do_request(nullptr, request, "/");
}

// The first value of an attribute of the answer as text ("" when it has none).
std::string ipptext(const cups_library& lib, void* answer, const char* name) {
    // The text is copied into a string because it belongs to the answer, which status deletes soon
    // afterwards. A missing attribute and a value that is not text both come back as "".
    void* a = lib.find_attribute(answer, name, ipp_tag_zero);
    const char* text = a ? lib.get_string(a, 0, nullptr) : nullptr;
    return text ? std::string(text) : std::string();
}

// Turns the job-state number of IPP into the enum, whose own order differs, so a cast would not
// do. A number outside 3 to 9 becomes unknown, which followjob treats as a failed print.
queue_job_state jobstateof(int ipp) {
    switch (ipp) {
    case 3: return queue_job_state::pending;
    case 4: return queue_job_state::held;
    case 5: return queue_job_state::processing;
    case 6: return queue_job_state::stopped;
    case 7: return queue_job_state::canceled;
    case 8: return queue_job_state::aborted;
    case 9: return queue_job_state::completed;
    default: return queue_job_state::unknown;
    }
}

print_queues scheduler_queues;
print_queues* installed_queues = nullptr;

} // namespace

std::vector<std::string> print_queues::names() {
    std::vector<std::string> out;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(n.toStdString());
    return out;
}

std::string print_queues::default_name() { return QPrinterInfo::defaultPrinterName().toStdString(); }

// Runs create, start, write, finish in that order on the default connection. Once a job number
// exists, each failing step cancels the job before returning, so no half-sent job stays in the
// queue. `ok` and `job` are set only at the very end, and `reason` is filled on each failure.
queue_submission print_queues::submit(std::string_view queue, std::string_view title, std::string_view pdf,
                                      std::int16_t paperbin) {
    queue_submission result;
    const cups_library& lib = cups();
    if (!lib.loaded) {
        result.reason = lib.error;
        return result;
    }
    // A string_view need not end in a zero byte, which the C calls rely on, hence the copy.
    const std::string name(queue);
    const std::string jobtitle = title.empty() ? std::string("Talvern") : std::string(title);
    // The option's fields are plain char pointers, so the texts live in local strings that stay
    // alive through the create_job call.
    std::string sourcename = "media-source", sourcevalue = media_source(paperbin);
    cups_option source{sourcename.data(), sourcevalue.data()};
    // With an empty source value the count is 0 and the library ignores the option, leaving the
    // printer its own bin.
    const int job = lib.create_job(nullptr, name.c_str(), jobtitle.c_str(), sourcevalue.empty() ? 0 : 1, &source);
    // CUPS answers 0 when it made no job, so there is nothing to cancel yet.
    if (job <= 0) {
        result.reason = last_error(lib);
        return result;
    }
    // The final 1 marks this as the job's last document; the scheduler need not wait for another
    // before it prints.
    bool sent = lib.start_document(nullptr, name.c_str(), job, jobtitle.c_str(), "application/pdf", 1) == http_continue;
    // Sends the PDF in pieces of at most 64 KiB and stops at the first one refused. 150000 bytes
    // go as 65536, 65536 and 18928.
    for (std::size_t at = 0; sent && at < pdf.size();) {
        const std::size_t n = std::min<std::size_t>(pdf.size() - at, 64 * 1024);
        sent = lib.write_request(nullptr, pdf.data() + at, n) == http_continue;
        at += n;
    }
    if (!sent) {
        // The reason is taken before the two clean-up calls, which are requests of their own and
        // would overwrite it. finish_document closes the open transfer so that the connection can
        // carry the cancel.
        result.reason = last_error(lib);
        lib.finish_document(nullptr, name.c_str());
        lib.cancel_job(name.c_str(), job);
        return result;
    }
    // The scheduler's verdict on the whole document arrives only here, as an IPP status: 0x0001
    // still passes, 0x0400 and above are errors.
    if (lib.finish_document(nullptr, name.c_str()) > ipp_ok_last) {
        result.reason = last_error(lib);
        lib.cancel_job(name.c_str(), job);
        return result;
    }
    result.ok = true;
    result.job = job;
    return result;
}

// Asks twice: first for the job, then for its printer. Without an answer on the job the state
// stays unknown and the printer is not asked; without one on the printer the job's state still
// stands and queue_stopped stays false.
queue_job_status print_queues::status(std::string_view queue, int job) {
    queue_job_status st;
    const cups_library& lib = cups();
    if (!lib.loaded || !lib.states) {
        st.reason = lib.loaded ? "the CUPS library lacks the calls a job's state needs" : lib.error;
        return st;
    }
    std::string jobmessage, reasons, printermessage;
    if (void* answer = ipprequest(lib, ipp_get_job_attributes, "job-uri", "ipp://localhost/jobs/" + std::to_string(job))) {
        // An answer that lacks the attribute leaves the state at unknown.
        if (void* a = lib.find_attribute(answer, "job-state", ipp_tag_enum)) st.state = jobstateof(lib.get_integer(a, 0));
        jobmessage = ipptext(lib, answer, "job-printer-state-message");
        reasons = ipptext(lib, answer, "job-state-reasons");
        lib.ipp_delete(answer);
    } else {
        st.reason = last_error(lib);
        return st;
    }
    if (void* answer = ipprequest(lib, ipp_get_printer_attributes, "printer-uri",
                                  "ipp://localhost/printers/" + std::string(queue))) {
        if (void* a = lib.find_attribute(answer, "printer-state", ipp_tag_enum))
            st.queue_stopped = lib.get_integer(a, 0) == ipp_printer_stopped;
        printermessage = ipptext(lib, answer, "printer-state-message");
        lib.ipp_delete(answer);
    }
    // A reason that only names the state says nothing more.
    const bool statealone = reasons == "none" || reasons == "job-printing" || reasons == "job-queued" ||
                            reasons == "job-incoming";
    // The job's own message comes first, then the printer's, then the reasons keyword unless it
    // merely repeats the state. With both messages empty, "job-printing" gives "" while
    // "job-hold-until-specified" is passed on as it is.
    st.reason = !jobmessage.empty() ? jobmessage : !printermessage.empty() ? printermessage
                                               : statealone               ? std::string()
                                                                          : reasons;
    return st;
}

// Whether the cancel worked is not reported. Without the library there is no job to take out, so
// nothing happens.
void print_queues::cancel(std::string_view queue, int job) {
    const cups_library& lib = cups();
    if (lib.loaded) lib.cancel_job(std::string(queue).c_str(), job);
}

// Asks for the state, acts on it, then waits about a tenth of a second with the events running,
// and repeats until a state ends the job or the user gives up. It has no time limit of its own: as
// long as the user answers Yes, it goes on.
queue_submission followjob(print_queues& queues, std::string_view queue, int job) {
    queue_submission result;
    result.job = job;
    clock_source& c = clock();
    // The patience runs from the hand-over, and again from each Yes.
    double askedsince = c.now();
    // Builds the failed result, `ok` still false, with the scheduler's words in brackets when
    // there are any. It cancels the job unless told not to.
    auto failed = [&](const std::string& what, const queue_job_status& st, bool cancel = true) {
        result.reason = what + (st.reason.empty() ? std::string() : " (" + st.reason + ")");
        if (cancel) queues.cancel(queue, job);
        return result;
    };
    for (;;) {
        const queue_job_status st = queues.status(queue, job);
        switch (st.state) {
        case queue_job_state::completed:
            result.ok = true;
            return result;
        case queue_job_state::pending:
            // A stopped queue fails a pending job at once, without the patience, since nothing
            // would start it. A job already processing is not judged by this flag.
            if (st.queue_stopped) return failed("the print queue is stopped", st);
            [[fallthrough]];
        case queue_job_state::processing: {
            // Still printing (a printer switched off or unplugged keeps its job printing, its
            // backend trying to reach it) or still waiting: nothing is counted until the
            // scheduler says it printed, and the user decides how long to wait.
            if (c.now() - askedsince < queue_waiting_patience) break;
            // Reached only when the patience has run out; until then the break above leaves the
            // switch, not the loop, and the next round follows.
            const std::string name(queue);
            const bool printing = st.state == queue_job_state::processing;
            const std::string where = printing ? "is still printing on the print queue " + name + " (job " +
                                                     std::to_string(job) + "), not printed yet"
                                               : "waits in the print queue " + name + " (job " + std::to_string(job) +
                                                     ") behind other jobs";
            if (msgbox("The printout " + where + (st.reason.empty() ? std::string() : ": " + st.reason) +
                           ".\r\n\r\nYes: wait on for it.\r\nNo: take it out of the queue; nothing of it is "
                           "counted as printed.",
                       vbYesNo + vbQuestion, "Print Queue " + name) != vbYes)
                return failed(printing ? "it was taken out of the queue before it printed"
                                       : "it was taken out of the queue while it waited",
                              st);
            // Counted from the answer, not from when the box appeared: asked at 30 s and answered
            // at 50 s, the next question comes at 80 s.
            askedsince = c.now();
            break;
        }
        case queue_job_state::held: return failed("the print queue holds the job", st);
        case queue_job_state::stopped: return failed("the print system stopped the job", st);
        // Canceled and aborted are final states in the scheduler, so these two pass false and skip
        // the cancel.
        case queue_job_state::canceled: return failed("the job was cancelled", st, false);
        case queue_job_state::aborted: return failed("the print system aborted the job", st, false);
        // A single unknown is enough to end the job, with no second try. It is cancelled because
        // it might still print after being reported as failed.
        case queue_job_state::unknown: return failed("the print system does not tell whether the job prints", st);
        }
        // Paces the polling at roughly ten rounds a second and keeps the windows alive meanwhile.
        // Event handlers run inside this loop, so the caller's state can change before followjob
        // returns.
        const double until = c.now() + 0.1;
        while (c.now() < until) {
            c.process_events();
            c.rest();
        }
    }
}

queue_submission printonqueue(std::string_view queue, std::string_view title, std::string_view pdf,
                              std::int16_t paperbin) {
    // The same object serves both steps, even if an event handler installs other queues while the
    // job is followed.
    print_queues& queues = printqueues();
    const queue_submission sent = queues.submit(queue, title, pdf, paperbin);
    if (!sent.ok) return sent;
    return followjob(queues, queue, sent.job);
}

print_queues& printqueues() { return installed_queues ? *installed_queues : scheduler_queues; }

// Only the pointer is kept, so the object must stay alive until it is replaced and no followjob
// uses it any more.
void install_print_queues(print_queues* queues) { installed_queues = queues; }

} // namespace tlv
