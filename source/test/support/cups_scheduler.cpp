// The private CUPS scheduler of the print-queue tests.
#include "support/cups_scheduler.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace tlv {

namespace fs = std::filesystem;

namespace {

// The CUPS library of this process keeps the server it first found; it is told the test's.
void setcupsserver(const char* server) {
    void* lib = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return;
    using set_server_fn = void (*)(const char*);
    if (auto set = reinterpret_cast<set_server_fn>(::dlsym(lib, "cupsSetServer"))) set(server);
    ::dlclose(lib);
}

} // namespace

cups_scheduler::cups_scheduler() {
    const fs::path cupsd = "/usr/sbin/cupsd";
    if (!fs::exists(cupsd) || QStandardPaths::findExecutable("lpadmin", {"/usr/sbin", "/usr/bin"}).isEmpty()) {
        why_ = "cupsd is not installed";
        return;
    }
    std::string tmpl = (fs::temp_directory_path() / "talvern-cups-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
        why_ = "no temporary folder";
        return;
    }
    root_ = tmpl;
    for (const char* d : {"conf", "spool", "spool/tmp", "cache", "state", "log", "bin/backend", "run"})
        fs::create_directories(root_ / d);
    // The scheduler's own programs (filters, its daemons) beside the test's backends.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/usr/lib/cups", ec))
        if (e.path().filename() != "backend") fs::create_symlink(e.path(), root_ / "bin" / e.path().filename(), ec);
    auto backend = [&](const char* name, bool fails) {
        const fs::path p = root_ / "bin" / "backend" / name;
        std::ofstream(p) << "#!/bin/sh\n"
                         << "if [ $# -eq 0 ]; then echo 'direct " << name << " \"Unknown\" \"Test printer\"'; exit 0; fi\n"
                         << "cat > /dev/null\n"
                         << (fails ? "echo 'ERROR: the printer is out of order' >&2\nexit 1\n" : "exit 0\n");
        fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    };
    backend("talvernprints", false);
    backend("talvernfails", true);

    std::string user, groupname;
    if (::geteuid() == 0) {
        user = groupname = "lp";
        if (!::getpwnam("lp")) {
            why_ = "running as root without an lp account";
            return;
        }
        // The scheduler's account writes its spool, cache, state and log; its settings stay
        // the owner's alone, as cupsd wants them.
        for (const char* d : {"spool", "spool/tmp", "cache", "state", "log", "run"}) fs::permissions(root_ / d, fs::perms::all, ec);
        const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
        for (const char* d : {"", "conf", "bin", "bin/backend"}) fs::permissions(root_ / d, open, ec);
    } else {
        const passwd* pw = ::getpwuid(::geteuid());
        const struct group* gr = ::getgrgid(::getegid());
        user = pw ? pw->pw_name : "";
        groupname = gr ? gr->gr_name : "";
    }
    const fs::path socket = root_ / "run" / "cups.sock";
    std::ofstream(root_ / "conf" / "cupsd.conf")
        << "Listen " << socket.string() << "\nLogLevel warn\nBrowsing Off\nDefaultAuthType None\n"
        << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
        << "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n";
    std::ofstream(root_ / "conf" / "cups-files.conf")
        << "ServerRoot " << (root_ / "conf").string() << "\nRequestRoot " << (root_ / "spool").string()
        << "\nCacheDir " << (root_ / "cache").string() << "\nStateDir " << (root_ / "state").string()
        << "\nServerBin " << (root_ / "bin").string() << "\nDataDir /usr/share/cups\nAccessLog "
        << (root_ / "log" / "access_log").string() << "\nErrorLog " << (root_ / "log" / "error_log").string()
        << "\nPageLog " << (root_ / "log" / "page_log").string() << "\nTempDir " << (root_ / "spool" / "tmp").string()
        << "\nUser " << user << "\nGroup " << groupname << "\nSandboxing Relaxed\n";

    if (const char* s = std::getenv("CUPS_SERVER")) {
        hadserver_ = true;
        oldserver_ = s;
    }
    ::setenv("CUPS_SERVER", socket.c_str(), 1);
    setcupsserver(socket.c_str());
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    cupsd_.start(QString::fromStdString(cupsd.string()),
                 {"-f", "-c", QString::fromStdString((root_ / "conf" / "cupsd.conf").string()), "-s",
                  QString::fromStdString((root_ / "conf" / "cups-files.conf").string())});
    if (!cupsd_.waitForStarted(10000)) {
        why_ = "cupsd did not start";
        return;
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 15000) {
        bool answered = false;
        if (fs::exists(socket) && run("lpstat", {"-r"}, &answered).find("scheduler is running") != std::string::npos &&
            answered) {
            ok_ = true;
            return;
        }
        if (cupsd_.state() == QProcess::NotRunning) break;
        QThread::msleep(50);
    }
    why_ = "cupsd did not answer: " + cupsd_.readAll().toStdString();
}

cups_scheduler::~cups_scheduler() {
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(2000);
        }
    }
    if (hadserver_) ::setenv("CUPS_SERVER", oldserver_.c_str(), 1);
    else ::unsetenv("CUPS_SERVER");
    setcupsserver(nullptr);
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);
}

std::string cups_scheduler::run(const std::string& program, const std::vector<std::string>& args, bool* ok) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CUPS_SERVER", QString::fromStdString((root_ / "run" / "cups.sock").string()));
    p.setProcessEnvironment(env);
    QStringList list;
    for (const std::string& a : args) list << QString::fromStdString(a);
    QString exe = QStandardPaths::findExecutable(QString::fromStdString(program), {"/usr/sbin", "/usr/bin"});
    p.start(exe.isEmpty() ? QString::fromStdString(program) : exe, list);
    const bool done = p.waitForFinished(20000);
    if (ok) *ok = done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return p.readAllStandardOutput().toStdString();
}

bool cups_scheduler::addqueue(const std::string& name, bool fails) {
    bool ok = false;
    run("lpadmin", {"-p", name, "-E", "-v", std::string(fails ? "talvernfails" : "talvernprints") + ":/" + name, "-m", "raw"},
        &ok);
    return ok;
}

bool cups_scheduler::stopqueue(const std::string& name) {
    bool ok = false;
    run("cupsdisable", {name}, &ok);
    return ok;
}

} // namespace tlv
