// The private CUPS scheduler of the print-queue tests.
#include "support/cups_scheduler.h"

#include "support/account_reach.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tlv {

namespace fs = std::filesystem;

namespace {

// The CUPS library of this process keeps the server it first found; it is told the test's.
void setcupsserver(const char* server) {
    // When the process already has this library loaded, dlopen returns that same copy, so the
    // server set here is the one its calls see, and dlclose drops only this extra reference. CUPS
    // keeps the setting per thread, so the call belongs on the thread that prints. Without the
    // library or the symbol nothing happens.
    void* lib = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return;
    using set_server_fn = void (*)(const char*);
    if (auto set = reinterpret_cast<set_server_fn>(::dlsym(lib, "cupsSetServer"))) set(server);
    ::dlclose(lib);
}

// A port on 127.0.0.1 where nothing listens (0 when none could be had).
int closedport() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return 0;
    // The port stays 0 in the zeroed address, so bind lets the kernel pick a free one and
    // getsockname reads back which. The socket never listens, so a connection to that port finds
    // nobody.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

// The order is a contract: makefolder writes the scripts and addqueue builds the URIs by index, 0
// for the one that prints, 1 for the one that fails, 2 for the one that hangs.
const char* const backends[] = {"talvernprints", "talvernfails", "talvernhangs"};

} // namespace

std::string cups_scheduler::lpcannotuse(const fs::path& root) const {
    // Every folder on the way to the backends, the backends themselves (a folder mounted
    // noexec keeps them from running) and the spool the scheduler's programs write.
    std::vector<account_need> needs = folders_on_the_way(root / "bin" / "backend");
    for (const char* b : backends)
        needs.push_back({(root / "bin" / "backend" / b).string(), X_OK});
    needs.push_back({(root / "spool").string(), W_OK | X_OK});
    return account_cannot_reach("lp", "the scheduler runs its printers' programs as", needs);
}

bool cups_scheduler::makefolder(const fs::path& under) {
    // mkdtemp replaces the six X in this buffer, so afterwards tmpl holds the real name. It makes
    // the folder with mode 0700, which is why the root case below has to open it.
    std::string tmpl = (under / "talvern-cups-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
        why_ = "no temporary folder in " + under.string();
        return false;
    }
    root_ = tmpl;
    for (const char* d :
         {"conf", "spool", "spool/tmp", "cache", "state", "log", "bin/backend", "run"})
        fs::create_directories(root_ / d);
    // The scheduler's own programs (filters, its daemons) beside the test's backends, and the
    // IPP backend for the printer that is switched off.
    std::error_code ec;
    // cupsd gets root_/bin as its ServerBin and looks for its helpers there. "backend" is left out
    // of the links because it must stay a real folder that can hold the test's scripts.
    for (const auto& e : fs::directory_iterator("/usr/lib/cups", ec))
        if (e.path().filename() != "backend")
            fs::create_symlink(e.path(), root_ / "bin" / e.path().filename(), ec);
    fs::create_symlink("/usr/lib/cups/backend/ipp", root_ / "bin" / "backend" / "ipp", ec);
    // A CUPS backend run without arguments is being asked for its devices and answers with one
    // "direct" line. With arguments it has a job: the script swallows its standard input, then
    // does what `end` says.
    auto backend = [&](const char* name, const char* end) {
        const fs::path p = root_ / "bin" / "backend" / name;
        std::ofstream(p) << "#!/bin/sh\n"
                         << "if [ $# -eq 0 ]; then echo 'direct " << name
                         << " \"Unknown\" \"Test printer\"'; exit 0; fi\n"
                         << "cat > /dev/null\n"
                         << end;
        // This is mode 0755. The rights for others matter: a cupsd running as root starts a
        // backend as its unprivileged account only when others have rights on the file, and as
        // root otherwise.
        fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    };
    backend(backends[0], "exit 0\n");
    backend(backends[1], "sleep 0.8\necho 'ERROR: the printer is out of order' >&2\nexit 1\n");
    // exec puts sleep in the shell's place, so a signal to the backend's process ends the sleep
    // itself and leaves no child behind.
    backend(backends[2], "exec sleep 600\n");
    // Without root the scheduler runs under the test's own account, which owns all of this
    // already, so neither the wider rights nor the check for lp is needed.
    if (::geteuid() != 0) return true;
    // The scheduler's account writes its spool, cache, state and log; its settings stay the
    // owner's alone, as cupsd wants them.
    for (const char* d : {"spool", "spool/tmp", "cache", "state", "log", "run"})
        fs::permissions(root_ / d, fs::perms::all, ec);
    const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    // The empty name stands for root_ itself. Others may enter and read these folders but not
    // write in them.
    for (const char* d : {"", "conf", "bin", "bin/backend"})
        fs::permissions(root_ / d, open, ec);
    // This must follow the changes of rights, or the 0700 folder would be reported as closed to
    // lp. On a refusal the folder is removed and root_ emptied, so the constructor can try the
    // next place.
    why_ = lpcannotuse(root_);
    if (why_.empty()) return true;
    fs::remove_all(root_, ec);
    root_.clear();
    return false;
}

// Each step that fails returns with ok_ still false and the reason in why_; only probe() can make
// ok_ true. The folder, the settings and the environment must be in place before cupsd starts.
cups_scheduler::cups_scheduler() {
    const fs::path cupsd = "/usr/sbin/cupsd";
    if (!fs::exists(cupsd) ||
        QStandardPaths::findExecutable("lpadmin", {"/usr/sbin", "/usr/bin"}).isEmpty()) {
        why_ = "cupsd is not installed";
        return;
    }
    // The test's temporary folder, else /tmp where the lp account cannot enter it (a build
    // under a folder of mode 0700, as root).
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec);
    std::vector<fs::path> places;
    if (!tmp.empty()) places.push_back(tmp);
    // With a temporary folder of /var/tmp both places are tried, in that order; with /tmp there is
    // just one.
    if (tmp != "/tmp") places.push_back("/tmp");
    std::string reasons;
    bool made = false;
    for (const fs::path& under : places) {
        if ((made = makefolder(under))) break;
        reasons += (reasons.empty() ? "" : "; ") + why_;
    }
    if (!made) {
        why_ = reasons;
        return;
    }
    // A first place that was refused leaves its reason here even when the second one worked.
    why_.clear();
    // Should the test end early, the scheduler goes with it, and its folder.
    early_.emplace([this] {
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate(); // it stops its printers' programs
            if (!cupsd_.waitForFinished(10000)) {
                cupsd_.kill();
                cupsd_.waitForFinished(2000);
            }
        }
        std::error_code gone;
        if (!root_.empty()) fs::remove_all(root_, gone);
    });

    std::string user, groupname;
    if (::geteuid() == 0) {
        user = groupname = "lp";
    } else {
        // A cupsd that is not root cannot change accounts, so it is given the names of the account
        // it already runs under.
        const passwd* pw = ::getpwuid(::geteuid());
        const struct group* gr = ::getgrgid(::getegid());
        user = pw ? pw->pw_name : "";
        groupname = gr ? gr->gr_name : "";
    }
    const fs::path socket = root_ / "run" / "cups.sock";
    // Open access without authentication lets lpadmin and cupsdisable work with no password
    // prompt. The stream is a temporary, so the file is written out and closed before cupsd reads
    // it.
    std::ofstream(root_ / "conf" / "cupsd.conf")
        << "Listen " << socket.string() << "\nLogLevel warn\nBrowsing Off\nDefaultAuthType None\n"
        << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
        << "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  "
           "</Limit>\n</Policy>\n";
    std::ofstream(root_ / "conf" / "cups-files.conf")
        << "ServerRoot " << (root_ / "conf").string() << "\nRequestRoot "
        << (root_ / "spool").string() << "\nCacheDir " << (root_ / "cache").string()
        << "\nStateDir " << (root_ / "state").string() << "\nServerBin " << (root_ / "bin").string()
        << "\nDataDir /usr/share/cups\nAccessLog " << (root_ / "log" / "access_log").string()
        << "\nErrorLog " << (root_ / "log" / "error_log").string() << "\nPageLog "
        << (root_ / "log" / "page_log").string() << "\nTempDir "
        << (root_ / "spool" / "tmp").string() << "\nUser " << user << "\nGroup " << groupname
        << "\nSandboxing Relaxed\n";

    // The value is copied before setenv replaces it, and the flag tells a variable that was not
    // set from one that was set but empty.
    if (const char* s = std::getenv("CUPS_SERVER")) {
        hadserver_ = true;
        oldserver_ = s;
    }
    ::setenv("CUPS_SERVER", socket.c_str(), 1);
    setcupsserver(socket.c_str());
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground, so this QProcess is the scheduler itself: its state,
    // its merged output and terminate() all refer to the real daemon.
    cupsd_.start(QString::fromStdString(cupsd.string()),
                 {"-f", "-c", QString::fromStdString((root_ / "conf" / "cupsd.conf").string()),
                  "-s", QString::fromStdString((root_ / "conf" / "cups-files.conf").string())});
    if (!cupsd_.waitForStarted(10000)) {
        why_ = "cupsd did not start";
        return;
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 15000) {
        bool answered = false;
        // lpstat is started only once the socket exists. If cupsd has ended, the loop stops at
        // once and its output becomes the reason.
        if (fs::exists(socket) &&
            run("lpstat", {"-r"}, &answered).find("scheduler is running") != std::string::npos &&
            answered) {
            ok_ = probe();
            return;
        }
        if (cupsd_.state() == QProcess::NotRunning) break;
        QThread::msleep(50);
    }
    why_ = "cupsd did not answer: " + cupsd_.readAll().toStdString();
}

// One job on a queue of its own that prints: the scheduler prints only when it completes.
bool cups_scheduler::probe() {
    const std::string queue = "TalvernProbe";
    if (!addqueue(queue, printer::prints)) {
        why_ = "lpadmin did not make a queue";
        return false;
    }
    const fs::path file = root_ / "probe.txt";
    std::ofstream(file) << "probe\n";
    bool sent = false;
    run("lp", {"-d", queue, file.string()}, &sent);
    if (!sent) {
        why_ = "lp did not hand a job to the scheduler";
        return false;
    }
    QElapsedTimer t;
    t.start();
    std::string waiting;
    // lpstat -o lists only jobs that are not completed, so an empty answer means the probe was
    // dealt with. The last answer is kept for the message.
    while (t.elapsed() < 10000) {
        waiting = run("lpstat", {"-l", "-o", queue});
        if (waiting.empty()) break;
        QThread::msleep(50);
    }
    if (!waiting.empty()) {
        run("cancel", {"-a", queue});
        std::string said = run("lpstat", {"-l", "-p", queue});
        while (!said.empty() && (said.back() == '\n' || said.back() == ' '))
            said.pop_back();
        why_ = "the scheduler did not print a job on a working queue in 10 s: " + waiting + said;
        return false;
    }
    bool removed = false;
    run("lpadmin", {"-x", queue}, &removed);
    // addqueue recorded the probe queue; left in the list it would be the first name and so the
    // default printer.
    list_.queues.clear();
    return true;
}

cups_scheduler::~cups_scheduler() {
    // The installed pointer leads into this object, so it is withdrawn before list_ goes away.
    if (listed_) install_print_queues(nullptr);
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(2000);
        }
    }
    if (hadserver_)
        ::setenv("CUPS_SERVER", oldserver_.c_str(), 1);
    else
        ::unsetenv("CUPS_SERVER");
    // Null makes the CUPS library look for its server afresh, CUPS_SERVER included, so this comes
    // after the change to the environment.
    setcupsserver(nullptr);
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);
}

std::string cups_scheduler::run(const std::string& program, const std::vector<std::string>& args,
                                bool* ok) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CUPS_SERVER", QString::fromStdString((root_ / "run" / "cups.sock").string()));
    p.setProcessEnvironment(env);
    QStringList list;
    for (const std::string& a : args)
        list << QString::fromStdString(a);
    QString exe =
        QStandardPaths::findExecutable(QString::fromStdString(program), {"/usr/sbin", "/usr/bin"});
    p.start(exe.isEmpty() ? QString::fromStdString(program) : exe, list);
    const bool done = p.waitForFinished(20000);
    // A program that could not start, took over 20 s, crashed or returned a code other than 0
    // counts as failed. Whatever it wrote to standard output is returned all the same.
    if (ok) *ok = done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return p.readAllStandardOutput().toStdString();
}

bool cups_scheduler::addfaultyqueues() {
    // The first refusal ends the loop: queues added before it stay, but the list is not installed.
    for (const faultyqueue& q : faultyqueues)
        if (!addqueue(q.queue, q.kind)) return false;
    listqueues();
    return true;
}

bool cups_scheduler::addqueue(const std::string& name, printer kind) {
    std::string uri;
    switch (kind) {
    case printer::prints:
        // CUPS takes the backend's file name from the URI scheme, so "talvernprints:/Name" runs
        // bin/backend/talvernprints.
        uri = std::string(backends[0]) + ":/" + name;
        break;
    case printer::fails:
        uri = std::string(backends[1]) + ":/" + name;
        break;
    case printer::hangs:
        uri = std::string(backends[2]) + ":/" + name;
        break;
    case printer::switchedoff: {
        const int port = closedport();
        if (port == 0) return false;
        uri = "ipp://127.0.0.1:" + std::to_string(port) + "/ipp/print";
        break;
    }
    }
    bool ok = false;
    // -E after -p enables the queue and makes it accept jobs; before -p it would ask for
    // encryption instead. "raw" passes the job on unfiltered.
    run("lpadmin", {"-p", name, "-E", "-v", uri, "-m", "raw"}, &ok);
    if (ok) list_.queues.push_back(name);
    return ok;
}

void cups_scheduler::listqueues() {
    listed_ = true;
    // The list is installed by address, so a queue added later shows up without another call.
    install_print_queues(&list_);
}

bool cups_scheduler::stopqueue(const std::string& name) {
    bool ok = false;
    run("cupsdisable", {name}, &ok);
    return ok;
}

// The clock in force is remembered before this one replaces it, so nested clocks must end in
// reverse order. The timer starts first because now() reads it.
paced_clock::paced_clock(double factor) : factor_(factor), previous_(&clock()) {
    real_.start();
    install_clock(this);
}

paced_clock::~paced_clock() {
    install_clock(previous_);
}

double paced_clock::now() {
    // With a factor of 20, half a real second after the start reads 1000 + 0.5 * 20 = 1010.
    return 1000.0 + static_cast<double>(real_.nsecsElapsed()) * 1e-9 * factor_;
}

void paced_clock::process_events() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

void paced_clock::rest() {
    // This is a real millisecond, not scaled: at factor 20 the clock moves on by at least 0.02 s.
    QThread::usleep(1000);
}

} // namespace tlv
