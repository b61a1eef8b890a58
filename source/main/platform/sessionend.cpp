// The end from outside (see sessionend.h): the self-pipe of the end signals, the session
// manager's request and the quit of the application object, each running the end once.
#include "platform/sessionend.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <utility>

namespace tlv {

namespace {

constexpr std::array<int, 3> endsignals = {SIGTERM, SIGHUP, SIGINT};

// Read end and write end of the pipe; -1 when none is open.
int endpipe[2] = {-1, -1};
std::array<struct sigaction, endsignals.size()> previousactions{};

std::function<void()>& endlink() {
    static std::function<void()> end;
    return end;
}
bool endran = false;

// Only what a signal handler may do: one write, errno kept for the code it interrupted.
void on_end_signal(int sig) {
    const int saved = errno;
    const char byte = static_cast<char>(sig);
    [[maybe_unused]] const ssize_t written = ::write(endpipe[1], &byte, 1);
    errno = saved;
}

void runend() {
    if (endran || !endlink()) return;
    endran = true;
    // Called through a copy: the end may take the link away (a test removing it).
    const std::function<void()> end = endlink();
    end();
}

// The quit the session manager (or the platform) sends the application object: the end runs
// instead, and ends the program itself.
class quit_watch : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Quit || watched != QCoreApplication::instance() || endran)
            return false;
        runend();
        return true;
    }
};

struct installed_watch {
    QPointer<QSocketNotifier> notifier;
    QPointer<quit_watch> quitwatch;
    std::array<QMetaObject::Connection, 2> connections;
};
std::unique_ptr<installed_watch>& watch() {
    static std::unique_ptr<installed_watch> w;
    return w;
}

void drainpipe() {
    char bytes[64];
    while (::read(endpipe[0], bytes, sizeof bytes) > 0) {
    }
}

} // namespace

bool install_session_end(std::function<void()> end) {
    QCoreApplication* qapp = QCoreApplication::instance();
    if (!qapp) return false;
    remove_session_end();
    if (::pipe2(endpipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        endpipe[0] = endpipe[1] = -1;
        return false;
    }
    endlink() = std::move(end);
    endran = false;
    auto w = std::make_unique<installed_watch>();
    w->notifier = new QSocketNotifier(endpipe[0], QSocketNotifier::Read, qapp);
    QObject::connect(w->notifier, &QSocketNotifier::activated, qapp, [] {
        drainpipe();
        runend();
    });
    w->quitwatch = new quit_watch(qapp);
    qapp->installEventFilter(w->quitwatch);
    w->connections[0] =
        QObject::connect(qapp, &QCoreApplication::aboutToQuit, qapp, [] { runend(); });
    if (auto* gui = qobject_cast<QGuiApplication*>(qapp))
        w->connections[1] = QObject::connect(
            gui, &QGuiApplication::commitDataRequest, gui, [](QSessionManager&) { runend(); },
            Qt::DirectConnection);
    watch() = std::move(w);
    for (std::size_t i = 0; i < endsignals.size(); ++i) {
        struct sigaction act {};
        act.sa_handler = on_end_signal;
        sigemptyset(&act.sa_mask);
        act.sa_flags = SA_RESTART;
        sigaction(endsignals[i], &act, &previousactions[i]);
    }
    return true;
}

void remove_session_end() {
    if (endpipe[0] < 0) return;
    for (std::size_t i = 0; i < endsignals.size(); ++i)
        sigaction(endsignals[i], &previousactions[i], nullptr);
    if (std::unique_ptr<installed_watch> w = std::exchange(watch(), nullptr)) {
        for (const QMetaObject::Connection& c : w->connections)
            QObject::disconnect(c);
        delete w->notifier.data();
        delete w->quitwatch.data();
    }
    ::close(endpipe[0]);
    ::close(endpipe[1]);
    endpipe[0] = endpipe[1] = -1;
    endlink() = nullptr;
    endran = false;
}

} // namespace tlv
