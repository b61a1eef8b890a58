// The loopback HTTPS stand-in for the job-tracking service.
#include "support/https_peer.h"

#include "platform/http.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>

namespace tlv {

namespace {

// What one run of openssl leaves behind, as PEM text: the authority's certificate, the server's
// certificate and the server's key. `ok` stays false until all three are there.
struct https_peer_material {
    bool ok = false;
    std::string problem;
    std::string ca, cert, key;
};

// A command that cannot start, runs past 30 seconds, crashes or exits non-zero counts as failed.
// `problem` then holds the command and what it wrote on standard error.
bool https_peer_run(const QString& dir, const QStringList& args, std::string& problem) {
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start("openssl", args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        problem = "openssl " + args.join(' ').toStdString() + ": " + p.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

std::string https_peer_read(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "";
    return f.readAll().toStdString();
}

// The authority and the server certificate, made once a process.
const https_peer_material& https_peer_made() {
    // A failed attempt is kept like a good one: later calls get the same result and openssl is not
    // run again.
    static const https_peer_material m = [] {
        https_peer_material r;
        // The folder goes when this lambda returns, so the files are read into strings before
        // that.
        QTemporaryDir tmp;
        if (!tmp.isValid()) {
            r.problem = "no temporary folder";
            return r;
        }
        const QString d = tmp.path();
        QFile ext(d + "/san.ext");
        if (!ext.open(QIODevice::WriteOnly)) return r;
        // Clients check the host against these names, so the certificate has to carry both the
        // name url() gives and the loopback address. The file is closed before openssl reads it.
        ext.write("subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
        ext.close();
        // The order matters: the third command signs the second's server.csr with the first's
        // ca.pem and ca.key. The chain stops at the first failure, so `problem` tells of that
        // command.
        const bool made =
            https_peer_run(d, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
                               "-days", "2", "-subj", "/CN=Talvern test authority"},
                           r.problem) &&
            https_peer_run(d, {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr",
                               "-subj", "/CN=localhost"},
                           r.problem) &&
            https_peer_run(d, {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                               "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "san.ext"},
                           r.problem);
        if (!made) return r;
        r.ca = https_peer_read(d + "/ca.pem");
        r.cert = https_peer_read(d + "/server.pem");
        r.key = https_peer_read(d + "/server.key");
        // https_peer_read gives "" for a file it cannot open, which is caught here.
        r.ok = !r.ca.empty() && !r.cert.empty() && !r.key.empty();
        return r;
    }();
    return m;
}

std::string https_peer_lower(std::string s) {
    // Taken as unsigned char because std::tolower is undefined for negative values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

std::string https_peer_request::header(const std::string& name) const {
    // When a header is sent twice the first one wins.
    for (const auto& [n, v] : headers)
        if (https_peer_lower(n) == https_peer_lower(name)) return v;
    return "";
}

std::string https_peer_request::logline() const {
    return method + " " + path + "\nAuthorization: " + header("Authorization") +
           "\ncontent-type: " + header("content-type") + "\n" + body + "\n";
}

https_peer_answer https_peer::json(int status, std::string body) {
    https_peer_answer a;
    a.status = status;
    a.body = std::move(body);
    return a;
}

int https_peer::closedport() {
    QTcpServer s;
    // Port 0 lets the system choose a free port; closing the listener leaves that number with
    // nobody behind it.
    s.listen(QHostAddress::LocalHost, 0);
    const int port = s.serverPort();
    s.close();
    return port;
}

https_peer::https_peer(int port) : server_(std::make_unique<QSslServer>()) {
    const https_peer_material& m = https_peer_made();
    if (!m.ok) {
        problem = m.problem;
        return;
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(QByteArray::fromStdString(m.cert), QSsl::Pem));
    tls.setPrivateKey(QSslKey(QByteArray::fromStdString(m.key), QSsl::Rsa, QSsl::Pem));
    // The server asks the client for no certificate; the client still checks the server's.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_->setSslConfiguration(tls);
    // QSslServer queues a socket here once its TLS handshake is done, whereas newConnection would
    // come at the bare TCP connection.
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] { incoming(); });
    ok_ = server_->listen(QHostAddress::LocalHost, static_cast<quint16>(port));
    if (!ok_) problem = "cannot listen on 127.0.0.1";
}

// The server (and with it every socket still open) goes first, while the buffers its
// sockets' `destroyed` handlers erase from are still there.
https_peer::~https_peer() { server_.reset(); }

// The port is asked of the server, since the one given to the constructor may be 0.
std::string https_peer::url() const { return "https://localhost:" + std::to_string(server_->serverPort()) + "/"; }

void https_peer::trust() const { install_http_trust(https_peer_made().ca); }

const std::string& https_peer::authority() const { return https_peer_made().ca; }

void https_peer::incoming() {
    while (server_->hasPendingConnections()) {
        auto* socket = static_cast<QSslSocket*>(server_->nextPendingConnection());
        if (!socket) return;
        // The entry must exist before readyRead is connected, as readfrom ignores a socket without
        // one.
        buffers_.emplace_back(socket, std::string());
        QObject::connect(socket, &QIODevice::readyRead, this, [this, socket] { readfrom(socket); });
        QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        // By now the socket is being destroyed, so its pointer serves as a key to compare and is
        // not followed.
        QObject::connect(socket, &QObject::destroyed, this, [this, socket] {
            std::erase_if(buffers_, [socket](const auto& b) { return b.first == socket; });
        });
    }
}

// Called whenever bytes arrive, which may be any piece of a request. Until the headers and the
// declared body are complete it returns with the buffer kept, and the next call parses from the
// start again.
void https_peer::readfrom(QSslSocket* socket) {
    auto it = std::find_if(buffers_.begin(), buffers_.end(), [socket](const auto& b) { return b.first == socket; });
    if (it == buffers_.end()) return;
    std::string& buf = it->second;
    buf += socket->readAll().toStdString();
    const std::size_t end = buf.find("\r\n\r\n");
    if (end == std::string::npos) return;
    https_peer_request req;
    std::size_t length = 0;
    std::size_t pos = 0;
    bool first = true;
    // `end` is where the last header line stops. For "GET / HTTP/1.1", "Host: a" and the blank
    // line, `end` is 23: the lines end at 14 and 23, `pos` goes 0, 16, 25, and the loop stops.
    while (pos < end) {
        std::size_t eol = buf.find("\r\n", pos);
        const std::string line = buf.substr(pos, eol - pos);
        pos = eol + 2;
        if (first) {
            first = false;
            // The path lies between the first and the last space: in "POST /users/login HTTP/1.1"
            // these are at 4 and 17, which gives the 12 characters "/users/login".
            const std::size_t a = line.find(' '), b = line.rfind(' ');
            req.method = line.substr(0, a);
            req.path = line.substr(a + 1, b - a - 1);
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.erase(0, 1);
        req.headers.emplace_back(line.substr(0, colon), value);
        if (https_peer_lower(line.substr(0, colon)) == "content-length") length = std::stoul(value);
    }
    // With `end` at 100 and a Content-Length of 20, 124 bytes are needed: the headers, the four
    // bytes of the blank line, the body. Without that header the length is 0 and the body empty.
    if (buf.size() < end + 4 + length) return;
    req.body = buf.substr(end + 4, length);
    buf.erase(0, end + 4 + length);
    // Recorded before an answer is chosen, so stalled and closed requests are in the list too.
    requests.push_back(req);
    if (onrequest) onrequest(req);

    // The responder, when set, is called for scripted requests as well; a waiting script entry
    // then replaces its answer.
    https_peer_answer a = responder ? responder(req) : standard;
    if (!script.empty()) {
        a = script.front();
        script.pop_front();
    }
    switch (a.what) {
    // The connection stays open with nothing written, so the client waits until it gives up
    // itself.
    case https_peer_answer::stall: return;
    case https_peer_answer::close: socket->disconnectFromHost(); return;
    case https_peer_answer::garbage:
        socket->write("\x01\x02 not http at all \xff\r\n\r\n");
        socket->disconnectFromHost();
        return;
    case https_peer_answer::reply:
    case https_peer_answer::cut: break;
    }
    // A cut reply must declare more than it sends. A 40-byte body declares 40 and sends 20; an
    // empty one declares 16 and sends none, so the client is still left short.
    const std::size_t declared = a.what == https_peer_answer::cut ? std::max<std::size_t>(a.body.size(), 16) : a.body.size();
    std::string out = "HTTP/1.1 " + std::to_string(a.status) + " Status\r\nContent-Type: " + a.contenttype +
                      "\r\nContent-Length: " + std::to_string(declared) + "\r\nConnection: close\r\n\r\n" +
                      (a.what == https_peer_answer::cut ? a.body.substr(0, a.body.size() / 2) : a.body);
    socket->write(out.data(), static_cast<qint64>(out.size()));
    // Qt closes the connection after the pending bytes are written, so the reply is not lost.
    socket->disconnectFromHost();
}

} // namespace tlv
