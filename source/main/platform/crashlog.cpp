// Fault handlers that leave the cause and the call stack in the crash log (see crashlog.h).
// The signal handler uses only async-signal-safe calls: the log's path is kept as bytes made
// before any fault, and the stack is written by backtrace_symbols_fd.
#include "platform/crashlog.h"

#include "platform/drives.h"

#include <QString>
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <system_error>
#include <typeinfo>
#include <unistd.h>

namespace tlv {

namespace {

char crashlog_path[4096];
QtMessageHandler crashlog_previous_qt = nullptr;

void crashlog_write(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

// Writes the heading, the cause and the stack to the log and to standard error.
void crashlog_report(const char* cause, const char* detail) {
    void* frames[64];
    const int count = backtrace(frames, 64);
    char stamp[32] = "";
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    if (gmtime_r(&now, &parts)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S UTC", &parts);
    const int log = crashlog_path[0] ? ::open(crashlog_path, O_WRONLY | O_CREAT | O_APPEND, 0644) : -1;
    for (int fd : {log, static_cast<int>(STDERR_FILENO)}) {
        if (fd < 0) continue;
        crashlog_write(fd, "\n==== Talvern ended on a fault, ");
        crashlog_write(fd, stamp);
        crashlog_write(fd, ": ");
        crashlog_write(fd, cause);
        if (detail && *detail) {
            crashlog_write(fd, ": ");
            crashlog_write(fd, detail);
        }
        crashlog_write(fd, "\nWhere (innermost first):\n");
        backtrace_symbols_fd(frames, count, fd);
    }
    if (log >= 0) ::close(log);
}

const char* crashlog_signal_name(int sig) {
    switch (sig) {
    case SIGSEGV: return "signal SIGSEGV (invalid memory access)";
    case SIGBUS: return "signal SIGBUS (bus error)";
    case SIGFPE: return "signal SIGFPE (arithmetic fault)";
    case SIGILL: return "signal SIGILL (illegal instruction)";
    case SIGABRT: return "signal SIGABRT (aborted)";
    default: return "a fatal signal";
    }
}

void crashlog_on_signal(int sig) {
    crashlog_report(crashlog_signal_name(sig), nullptr);
    // The default action then ends the program as the signal would have (and dumps core).
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void crashlog_on_terminate() {
    std::string what = "no exception";
    if (std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            what = std::string(typeid(x).name()) + ": " + x.what();
        } catch (...) {
            what = "an exception of an unknown type";
        }
    }
    crashlog_report("an exception no handler took", what.c_str());
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

void crashlog_on_qt_message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        // The report says the message; the abort that follows writes nothing more.
        std::signal(SIGABRT, SIG_DFL);
        crashlog_report("a fatal Qt message", message.toLocal8Bit().constData());
        return;
    }
    if (crashlog_previous_qt) crashlog_previous_qt(type, context, message);
    else std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

std::filesystem::path crash_log_file() { return user_data_folder() / "talvern-crash.log"; }

void install_crash_log(const std::filesystem::path& log) {
    std::error_code ec;
    std::filesystem::create_directories(log.parent_path(), ec);
    const std::string bytes = log.string();
    if (bytes.size() < sizeof crashlog_path) std::memcpy(crashlog_path, bytes.c_str(), bytes.size() + 1);
    // Frames are looked up once now, so the first fault does not load the unwinder in a handler.
    void* warm[1];
    backtrace(warm, 1);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        struct sigaction act {};
        act.sa_handler = crashlog_on_signal;
        sigemptyset(&act.sa_mask);
        act.sa_flags = SA_RESETHAND | SA_NODEFER;
        sigaction(sig, &act, nullptr);
    }
    std::set_terminate(crashlog_on_terminate);
    crashlog_previous_qt = qInstallMessageHandler(crashlog_on_qt_message);
}

} // namespace tlv
