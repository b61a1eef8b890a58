// The CUPS scheduler's queues: listed through Qt's printer support, jobs handed over through
// the CUPS library, loaded when the first job is printed.
#include "platform/printqueues.h"

#include <QPrinterInfo>

#include <algorithm>

#include <dlfcn.h>

namespace tlv {

namespace {

// The few calls of the CUPS library (libcups.so.2) a job needs, in its own terms.
struct cups_option {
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

constexpr int http_continue = 100;  // HTTP_STATUS_CONTINUE: go on sending
constexpr int ipp_ok_last = 0x00FF; // IPP status codes up to this one are successes

struct cups_library {
    bool loaded = false;
    std::string error;
    create_job_fn create_job = nullptr;
    start_document_fn start_document = nullptr;
    write_request_fn write_request = nullptr;
    finish_document_fn finish_document = nullptr;
    cancel_job_fn cancel_job = nullptr;
    last_error_string_fn last_error = nullptr;
};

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
        l.loaded = l.create_job && l.start_document && l.write_request && l.finish_document && l.cancel_job &&
                   l.last_error;
        if (!l.loaded) l.error = "the CUPS library lacks the calls a print job needs";
        return l;
    }();
    return lib;
}

std::string last_error(const cups_library& lib) {
    const char* text = lib.last_error();
    return text && *text ? std::string(text) : std::string("the scheduler gave no reason");
}

// The IPP keyword of a paper bin ("" when the printer's own choice stands).
const char* media_source(std::int16_t bin) {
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

print_queues scheduler_queues;
print_queues* installed_queues = nullptr;

} // namespace

std::vector<std::string> print_queues::names() {
    std::vector<std::string> out;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(n.toStdString());
    return out;
}

std::string print_queues::default_name() { return QPrinterInfo::defaultPrinterName().toStdString(); }

queue_submission print_queues::submit(std::string_view queue, std::string_view title, std::string_view pdf,
                                      std::int16_t paperbin) {
    queue_submission result;
    const cups_library& lib = cups();
    if (!lib.loaded) {
        result.reason = lib.error;
        return result;
    }
    const std::string name(queue);
    const std::string jobtitle = title.empty() ? std::string("Talvern") : std::string(title);
    std::string sourcename = "media-source", sourcevalue = media_source(paperbin);
    cups_option source{sourcename.data(), sourcevalue.data()};
    const int job = lib.create_job(nullptr, name.c_str(), jobtitle.c_str(), sourcevalue.empty() ? 0 : 1, &source);
    if (job <= 0) {
        result.reason = last_error(lib);
        return result;
    }
    bool sent = lib.start_document(nullptr, name.c_str(), job, jobtitle.c_str(), "application/pdf", 1) == http_continue;
    for (std::size_t at = 0; sent && at < pdf.size();) {
        const std::size_t n = std::min<std::size_t>(pdf.size() - at, 64 * 1024);
        sent = lib.write_request(nullptr, pdf.data() + at, n) == http_continue;
        at += n;
    }
    if (!sent) {
        result.reason = last_error(lib);
        lib.finish_document(nullptr, name.c_str());
        lib.cancel_job(name.c_str(), job);
        return result;
    }
    if (lib.finish_document(nullptr, name.c_str()) > ipp_ok_last) {
        result.reason = last_error(lib);
        lib.cancel_job(name.c_str(), job);
        return result;
    }
    result.ok = true;
    result.job = job;
    return result;
}

print_queues& printqueues() { return installed_queues ? *installed_queues : scheduler_queues; }

void install_print_queues(print_queues* queues) { installed_queues = queues; }

} // namespace tlv
