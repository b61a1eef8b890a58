// The throw-away PostgreSQL cluster of the SQL store tests.
#include "support/pg_cluster.h"

#include <QProcess>
#include <QStringList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace tlv {

namespace pg_cluster_detail {

// Builds a private PostgreSQL server for a test and takes it down again. The constructor finds the
// server programs, makes a temporary folder, picks a port, runs initdb, starts the server and
// creates the database, in that order; a step that gives up leaves ok_ false with the reason in
// why_. The server programs and psql are launched through run, which switches to the postgres
// account when the test is root. Folder, port and running_ are the state shared by start,
// stop_immediate and stop_and_remove.
int free_port() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the kernel to choose a free port; getsockname then tells which one. A failure
    // leaves the result at 0.
    a.sin_port = 0;
    int port = 0;
    socklen_t n = sizeof a;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

std::filesystem::path find_bindir() {
    std::error_code ec;
    const std::filesystem::path base = "/usr/lib/postgresql";
    std::filesystem::path best;
    // With several versions installed, the last one listed that contains initdb is kept; directory
    // order is unspecified. No match returns an empty path, which the constructor reports.
    if (std::filesystem::is_directory(base, ec))
        for (const auto& e : std::filesystem::directory_iterator(base, ec))
            if (std::filesystem::exists(e.path() / "bin" / "initdb")) best = e.path() / "bin";
    return best;
}

void chown_tree(const std::filesystem::path& root, uid_t uid, gid_t gid) {
    std::error_code ec;
    if (::chown(root.c_str(), uid, gid) != 0) return;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root, ec))
        if (::chown(e.path().c_str(), uid, gid) != 0) return;
}

} // namespace pg_cluster_detail

pg_cluster::pg_cluster(std::string database) : database_(std::move(database)) {
    using namespace pg_cluster_detail;
    bindir_ = find_bindir();
    if (bindir_.empty()) {
        why_ = "the PostgreSQL server programs are not installed";
        return;
    }
    std::string tmpl = (std::filesystem::temp_directory_path() / "talvern-pg-XXXXXX").string();
    // mkdtemp replaces the X letters in place, so the string must be writable and holds the real
    // folder name afterwards.
    if (!::mkdtemp(tmpl.data())) {
        why_ = "no temporary folder";
        return;
    }
    root_ = tmpl;
    // Registered once root_ is set and before any server exists, so the cleanup has a folder to
    // work on from here on.
    early_.emplace([this] { stop_and_remove(); });
    asroot_ = ::geteuid() == 0;
    if (asroot_) {
        const passwd* pw = ::getpwnam("postgres");
        if (!pw) {
            why_ = "running as root without a postgres account";
            return;
        }
        // initdb refuses to run as root, so the postgres account must own the folder before run
        // starts it under that account.
        chown_tree(root_, pw->pw_uid, pw->pw_gid);
    }
    port_ = free_port();
    std::string out;
    if (!run(bin("initdb"), {"-D", (root_ / "data").string(), "-A", "trust", "-U", user_, "-E", "UTF8", "--no-sync",
                             "--no-instructions"},
             &out)) {
        why_ = "initdb failed: " + out;
        return;
    }
    if (!start()) return;
    psql("CREATE DATABASE " + database_);
    ok_ = true;
}

pg_cluster::~pg_cluster() { stop_and_remove(); }

// Can run twice, from the early end and from the destructor: running_ is then false and root_
// empty, so the second pass does nothing. The server is stopped before its files are removed.
void pg_cluster::stop_and_remove() {
    if (running_) run(bin("pg_ctl"), {"-D", (root_ / "data").string(), "-m", "immediate", "-w", "stop"});
    running_ = false;
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
    root_.clear();
}

std::string pg_cluster::bin(const std::string& program) const {
    return (bindir_ / program).string();
}

bool pg_cluster::run(const std::string& program, const std::vector<std::string>& args, std::string* out) const {
    QStringList list;
    QString exe = QString::fromStdString(program);
    if (asroot_) {
        // The "--" ends runuser's own options, so the program's arguments are passed on unread.
        list << QStringLiteral("-u") << QStringLiteral("postgres") << QStringLiteral("--") << exe;
        exe = QStringLiteral("runuser");
    }
    for (const std::string& a : args) list << QString::fromStdString(a);
    QProcess p;
    // Error output joins standard output, so the text put into why_ includes what the program
    // complained about.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(QString::fromStdString(root_.string()));
    p.start(exe, list);
    // Also returns false when the program could not be started. On this path out is left
    // untouched.
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    if (out) *out = p.readAll().toStdString();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool pg_cluster::start() {
    std::string out;
    // The Unix socket goes into the cluster's own folder instead of the system-wide one. With
    // fsync off the server does not wait for the disk, which suits data that is thrown away.
    const std::string options = "-p " + std::to_string(port_) + " -k " + root_.string() +
                                " -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=60";
    running_ = run(bin("pg_ctl"), {"-D", (root_ / "data").string(), "-o", options, "-l", (root_ / "log").string(),
                                   "-w", "-t", "60", "start"},
                   &out);
    if (!running_) why_ = "the server did not start: " + out;
    return running_;
}

bool pg_cluster::stop_immediate() {
    const bool stopped = run(bin("pg_ctl"), {"-D", (root_ / "data").string(), "-m", "immediate", "-w", "stop"});
    // A failed stop keeps running_ true, so the cleanup tries again.
    if (stopped) running_ = false;
    return stopped;
}

std::string pg_cluster::psql(const std::string& statement) const {
    std::string out;
    // Connects to the built-in postgres database, because the constructor uses this to create
    // database_. The flags drop headers and alignment, leaving bare values.
    run(bin("psql"), {"-h", "127.0.0.1", "-p", std::to_string(port_), "-U", user_, "-d", "postgres", "-tAqc", statement},
        &out);
    return out.substr(0, out.find('\n'));
}

std::string pg_cluster::connect_text() const {
    return "PSQL;host=127.0.0.1;port=" + std::to_string(port_) + ";dbname=" + database_ + ";user=" + user_;
}

bool pg_cluster::write_odbc_ini(const std::string& dsn) {
    const char* drivers[] = {"/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so", "/usr/lib/aarch64-linux-gnu/odbc/psqlodbcw.so",
                             "/usr/lib/odbc/psqlodbcw.so"};
    std::string driver;
    for (const char* d : drivers)
        if (std::filesystem::exists(d)) driver = d;
    if (driver.empty()) return false;
    const std::filesystem::path folder = root_ / "odbc";
    std::filesystem::create_directories(folder);
    // The unnamed streams close at the end of their statements, so both files are complete before
    // the environment variables point to them.
    std::ofstream(folder / "odbcinst.ini") << "[PostgreSQL Unicode]\nDriver=" << driver << "\n";
    std::ofstream(folder / "odbc.ini") << "[" << dsn << "]\nDriver=" << driver << "\nServername=127.0.0.1\nPort="
                                       << port_ << "\nDatabase=" << database_ << "\nUsername=" << user_
                                       << "\nUseServerSidePrepare=1\n";
    ::setenv("ODBCSYSINI", folder.c_str(), 1);
    ::setenv("ODBCINI", (folder / "odbc.ini").c_str(), 1);
    return true;
}

} // namespace tlv
