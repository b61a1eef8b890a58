/*
 * Sends raw label bytes to the device, file or print queue that a port name stands for. An opening
 * looks the name up in a text table, read afresh each time, and the route found there decides
 * which sink is built: one over a file descriptor or one over an `lp` child process. Writes pass
 * straight to that sink, which blocks until the bytes are handed on. Closing reports whether the
 * output succeeded, and for a queue this includes following the job in the scheduler, so its
 * result matters as much as that of the writes.
 */
#include "platform/printerport.h"

#include "platform/printqueues.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace tlv {

namespace fs = std::filesystem;

namespace {

fs::path table_override;

std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

// Changes ASCII letters only, so the result does not depend on the locale and the bytes of UTF-8
// characters stay as they are.
std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// "lpt1:" -> "LPT1"; blanks and line ends before the colon go too ("LPT1\r:"), so the
// table's names and the looked-up port are built alike.
std::string portkey(std::string_view port) {
    std::string k = upper(trim(port));
    if (!k.empty() && k.back() == ':') k = trim(std::string_view(k).substr(0, k.size() - 1));
    return k;
}

} // namespace

fs::path port_table_file() {
    if (!table_override.empty()) return table_override;
    // With HOME unset or empty the path starts at ".", the working directory.
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".config" / "talvern" / "ports.txt";
}

void set_port_table_file(const fs::path& file) { table_override = file; }

// Names that pass are pure ASCII, which lets queue_sink::start convert them with fromLatin1
// without loss.
bool valid_queue_name(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

// For example "LPT1:\tdevice /dev/usb/lp0" is cut at the tab into the name LPT1 and the rest, and
// the rest at its first blank into the kind DEVICE and the target /dev/usb/lp0. Nothing is cut
// after that, so a path may itself contain blanks.
std::vector<port_route> parse_port_table(std::string_view text) {
    std::vector<port_route> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string line = trim(text.substr(start, end - start));
        // Advanced before the checks below, so that every `continue` goes on to the next line.
        // After a last line without a line end it becomes text.size() + 1, which ends the loop.
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        // name, kind, then the rest of the line as the target
        const std::size_t a = line.find_first_of(" \t");
        if (a == std::string::npos) continue;
        const std::string name = portkey(line.substr(0, a));
        const std::string rest = trim(std::string_view(line).substr(a));
        const std::size_t b = rest.find_first_of(" \t");
        if (name.empty() || b == std::string::npos) continue;
        const std::string kind = upper(rest.substr(0, b));
        const std::string target = trim(std::string_view(rest).substr(b));
        port_route r;
        r.name = name;
        r.target = target;
        if (kind == "DEVICE" || kind == "FILE") {
            r.how = kind == "DEVICE" ? port_route::kind::device : port_route::kind::file;
            // The path later reaches ::open as a C string, which would stop at an embedded NUL and
            // name a different file.
            if (target.find('\0') != std::string::npos || !fs::path(target).is_absolute()) continue;
        } else if (kind == "QUEUE") {
            r.how = port_route::kind::queue;
            if (!valid_queue_name(target)) continue;
        } else {
            continue;
        }
        out.push_back(std::move(r));
        if (end == text.size()) break;
    }
    return out;
}

// The first usable line for a port wins. Lines that parse_port_table leaves out do not hide a
// later, usable line of the same name. An unreadable table gives the same answer as a port that is
// not listed.
std::optional<port_route> find_port_route(std::string_view port) {
    const std::string key = portkey(port);
    if (key.empty()) return std::nullopt;
    std::ifstream in(port_table_file(), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // The routes own their strings, so they do not depend on the temporary text they were parsed
    // from.
    for (port_route& r : parse_port_table(text.str()))
        if (r.name == key) return std::move(r);
    return std::nullopt;
}

// Where an open port's bytes go.
struct printerport::sink {
    virtual ~sink() = default;
    virtual bool write(std::string_view bytes, std::string& error) = 0;
    virtual bool close(std::string& error) = 0;
};

namespace {

// Serves both device and file routes; they differ only in the flags printerport::open uses. Owns
// the descriptor, and -1 marks it as given up.
class fd_sink : public printerport::sink {
public:
    explicit fd_sink(int fd) : fd_(fd) {}
    ~fd_sink() override {
        if (fd_ >= 0) ::close(fd_);
    }
    bool write(std::string_view bytes, std::string& error) override {
        const char* p = bytes.data();
        std::size_t left = bytes.size();
        // ::write may take fewer bytes than offered, so the loop goes on from where it stopped; a
        // signal that interrupts the call is no failure.
        while (left > 0) {
            const ssize_t n = ::write(fd_, p, left);
            if (n < 0) {
                if (errno == EINTR) continue;
                error = std::string("The printer port could not be written: ") + std::strerror(errno);
                return false;
            }
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        return true;
    }
    bool close(std::string& error) override {
        const int fd = fd_;
        // Given up before the call, whatever its outcome, so that the destructor cannot close the
        // same number again after it may have been reused.
        fd_ = -1;
        // EINTR counts as closed: Linux has released the descriptor by then, and a second try
        // could hit another one.
        if (::close(fd) != 0 && errno != EINTR) {
            error = std::string("The printer port could not be closed: ") + std::strerror(errno);
            return false;
        }
        return true;
    }

private:
    int fd_;
};

class queue_sink : public printerport::sink {
public:
    bool start(const std::string& queue, std::string& error) {
        queue_ = queue;
        // Each argument is passed on its own, so no quoting is needed. "raw" keeps the print
        // system from converting the printer's own label commands.
        proc_.start(QStringLiteral("lp"), QStringList{QStringLiteral("-d"), QString::fromLatin1(queue), QStringLiteral("-o"), QStringLiteral("raw")});
        if (!proc_.waitForStarted(10000)) {
            error = "The print queue " + queue + " could not be reached (lp did not start).";
            return false;
        }
        return true;
    }
    // Covers a sink dropped without close(). Ending the input lets lp finish what it was given; it
    // is killed only after 30 seconds, and the last wait collects the ended process.
    ~queue_sink() override {
        if (proc_.state() != QProcess::NotRunning) {
            proc_.closeWriteChannel();
            if (!proc_.waitForFinished(30000)) proc_.kill();
            proc_.waitForFinished(1000);
        }
    }
    bool write(std::string_view bytes, std::string& error) override {
        if (proc_.state() != QProcess::Running ||
            proc_.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
            error = "The print queue stopped taking the label data.";
            return false;
        }
        // QProcess::write only buffers. Waiting here pushes the bytes into the pipe without an
        // event loop and shows a stalled lp at this write; the 30 seconds apply to each wait, not
        // to the whole amount.
        while (proc_.bytesToWrite() > 0)
            if (!proc_.waitForBytesWritten(30000)) {
                error = "The print queue stopped taking the label data.";
                return false;
            }
        return true;
    }
    bool close(std::string& error) override {
        // The end of input is what tells lp that the job is complete; without it the wait below
        // would run out.
        proc_.closeWriteChannel();
        if (!proc_.waitForFinished(30000)) {
            proc_.kill();
            proc_.waitForFinished(1000);
            error = "The print queue did not take the labels in time.";
            return false;
        }
        if (proc_.exitStatus() != QProcess::NormalExit || proc_.exitCode() != 0) {
            const QString said = QString::fromLocal8Bit(proc_.readAllStandardError()).trimmed().section(QLatin1Char('\n'), 0, 0);
            error = "The print queue refused the labels (lp ended with " + std::to_string(proc_.exitCode()) +
                    (said.isEmpty() ? std::string() : ": " + said.toStdString()) + ").";
            return false;
        }
        // lp says the job's number ("request id is Shop_Labels-12 (1 file(s))"); the labels
        // printed once the scheduler says the job printed.
        const std::string said = QString::fromLocal8Bit(proc_.readAllStandardOutput()).toStdString();
        const std::size_t at = said.find("request id is ");
        // With the reply above, `at` is 0, the id starts at 14 and the blank after it is at 28, so
        // `request` is "Shop_Labels-12" and the job 12.
        const std::size_t dash = at == std::string::npos ? std::string::npos : said.find_first_of(" \r\n", at + 14);
        const std::string request = at == std::string::npos ? std::string() : said.substr(at + 14, dash - at - 14);
        // Searched from the end, since a queue name may contain "-" itself.
        const std::size_t cut = request.rfind('-');
        const int job = cut == std::string::npos ? 0 : std::atoi(request.c_str() + cut + 1);
        if (job <= 0) {
            error = "The print queue " + queue_ + " gave no job number for the labels, so whether they print is not known.";
            return false;
        }
        // A good exit of lp means only that the job was queued, so the result comes from the
        // scheduler.
        const queue_submission followed = followjob(printqueues(), queue_, job);
        if (!followed.ok) {
            error = "The print queue " + queue_ + " did not print the labels (job " + std::to_string(job) +
                    "): " + followed.reason + ".";
            return false;
        }
        return true;
    }

private:
    QProcess proc_;
    std::string queue_;
};

} // namespace

// Constructor and destructor are defined here because unique_ptr needs the complete `sink` type to
// destroy it.
printerport::printerport() = default;
printerport::~printerport() = default;

bool printerport::isopen() const { return sink_ != nullptr; }

bool printerport::open(std::string_view port) {
    close();
    // Cleared after close(), so that the text left behind concerns this opening.
    error_.clear();
    const std::optional<port_route> route = find_port_route(port);
    if (!route) {
        error_ = "The printer port " + trim(port) + " is not in the port table (" + port_table_file().string() + ").";
        return false;
    }
    switch (route->how) {
    case port_route::kind::queue: {
        auto q = std::make_unique<queue_sink>();
        if (!q->start(route->target, error_)) return false;
        sink_ = std::move(q);
        return true;
    }
    case port_route::kind::device:
    case port_route::kind::file: {
        // A device is opened without O_CREAT, so a missing one fails instead of becoming an
        // ordinary file. O_NOCTTY keeps a serial line from becoming the controlling terminal, and
        // O_CLOEXEC keeps child processes such as lp from inheriting the descriptor.
        const int flags = route->how == port_route::kind::device ? (O_WRONLY | O_NOCTTY | O_CLOEXEC)
                                                                 : (O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
        int fd;
        do fd = ::open(route->target.c_str(), flags, 0644);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            error_ = "The printer port " + route->name + " (" + route->target + ") could not be opened: " + std::strerror(errno);
            return false;
        }
        sink_ = std::make_unique<fd_sink>(fd);
        return true;
    }
    }
    return false;
}

bool printerport::write(std::string_view bytes) {
    if (!sink_) {
        error_ = "The printer port is not open.";
        return false;
    }
    return sink_->write(bytes, error_);
}

bool printerport::close() {
    if (!sink_) return true;
    // Moved out first, so the port counts as closed even when the sink reports a failure; the sink
    // is destroyed on return.
    std::unique_ptr<sink> s = std::move(sink_);
    return s->close(error_);
}

} // namespace tlv
