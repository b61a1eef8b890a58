// The synchronous HTTPS request: one request on one TLS connection of its own (QSslSocket).
#include "platform/http.h"

#include "platform/form.h"
#include "platform/httpreader.h"

#include <QByteArray>
#include <QFile>
#include <QEventLoop>
#include <QList>
#include <QSslCertificate>
#include <QSslError>
#include <QSslSocket>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <string_view>

namespace tlv {

namespace {

// A function-local static, so the list exists from its first use on. It holds the authorities
// given as PEM text, and http_send adds them to each request.
QList<QSslCertificate>& http_extra_authorities() {
    static QList<QSslCertificate> extra;
    return extra;
}

// Kept apart from the list above, so that replacing the file's authorities leaves those given as
// text in place, and the other way round.
QList<QSslCertificate>& http_file_authorities() {
    static QList<QSslCertificate> fromfile;
    return fromfile;
}

// Turns seconds into timer milliseconds: 2.5 gives 2500. The negated test also catches NaN, which
// like zero and negative values gives 1 ms. The cap of one day (86,400,000 ms) keeps the cast
// within an int.
int http_milliseconds(double seconds) {
    if (!(seconds > 0)) return 1;
    if (seconds > 86400) return 86400 * 1000;
    return static_cast<int>(seconds * 1000);
}

// A limit of whole mebibytes is told in MiB, any other in bytes: 4194304 reads "4 MiB", 1500000
// reads "1500000 bytes".
std::string http_toolarge_text(std::size_t limit) {
    constexpr std::size_t mebibyte = 1024 * 1024;
    const std::string size = limit % mebibyte == 0 ? std::to_string(limit / mebibyte) + " MiB"
                                                   : std::to_string(limit) + " bytes";
    return "The answer was larger than " + size + " and was not taken.";
}

} // namespace

// Replaces the earlier list rather than adding to it; text without a PEM certificate leaves it
// empty.
void install_http_trust(const std::string& pem) {
    http_extra_authorities() = QSslCertificate::fromData(QByteArray::fromStdString(pem), QSsl::Pem);
}

// The old list is cleared first, so after a failure no file authorities are in force, not the
// previous ones. An empty path is the way to remove them and counts as success.
bool install_http_trust_file(const std::string& nativepath, std::string& error) {
    http_file_authorities().clear();
    error.clear();
    if (nativepath.empty()) return true;
    QFile file(QString::fromStdString(nativepath));
    if (!file.open(QIODevice::ReadOnly)) {
        error = "The certificate authority file " + nativepath + " cannot be read: " + file.errorString().toStdString();
        return false;
    }
    // A PEM file of a few certificates; a larger file is not one.
    const QByteArray pem = file.read(4 * 1024 * 1024);
    const QList<QSslCertificate> cas = QSslCertificate::fromData(pem, QSsl::Pem);
    // fromData reports no error of its own; an empty list is the only sign that nothing could be
    // parsed.
    if (cas.isEmpty()) {
        error = "The certificate authority file " + nativepath + " holds no PEM certificate.";
        return false;
    }
    http_file_authorities() = cas;
    return true;
}

namespace {

// The request target: the address from the first "/" after its host, as it stands (already
// percent-encoded), without a fragment; "/" when it has no path.
std::string http_target(std::string_view url) {
    const std::size_t scheme = url.find("://");
    const std::size_t from = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    if (from == std::string_view::npos) return "/";
    std::string_view target = url.substr(from);
    target = target.substr(0, target.find('#'));
    return std::string(target);
}

std::string http_requestbytes(const http_request& request, const QUrl& url) {
    std::string host = url.host(QUrl::FullyEncoded).toStdString();
    // QUrl gives an IPv6 host without its brackets, but the Host header needs them to tell the
    // address from the port.
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    // port() is -1 when the address names none, and the header then carries the host alone.
    if (url.port() > 0) host += ":" + std::to_string(url.port());
    std::string out = request.method + " " + http_target(request.url) + " HTTP/1.1\r\nHost: " + host + "\r\n";
    for (const auto& [name, value] : request.headers) out += name + ": " + value + "\r\n";
    // A GET carries no body; the others say the length of theirs, an empty one too.
    if (request.method != "GET") out += "Content-Length: " + std::to_string(request.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    if (request.method != "GET") out += request.body;
    return out;
}

} // namespace

// Makes the socket's signals look like one blocking call: handlers feed the reader or note a
// failure, finish() ends the local loop, and the answer is then built from what they left behind.
http_answer http_send(const http_request& request, const http_timeouts& timeouts) {
    http_answer answer;
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(request.url), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare("https", Qt::CaseInsensitive) != 0 || url.host().isEmpty()) {
        answer.error = "The address is not a valid https:// address.";
        return answer;
    }
    // Header names and values are the caller's; a line break in one would start another header.
    for (const auto& [name, value] : request.headers)
        if ((name + value).find_first_of("\r\n") != std::string::npos) {
            answer.error = "A header of the request holds a line break.";
            return answer;
        }

    // A copy of the default configuration: the added authorities join the default ones and apply
    // to this request's socket alone.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (!http_extra_authorities().isEmpty() || !http_file_authorities().isEmpty()) {
        QList<QSslCertificate> cas = tls.caCertificates();
        cas += http_extra_authorities();
        cas += http_file_authorities();
        tls.setCaCertificates(cas);
    }
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);

    // One connection, one request, one answer: nothing is ever sent twice here.
    QSslSocket socket;
    socket.setSslConfiguration(tls);
    http_answer_reader reader(request.maxanswer);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool finished = false, timedout = false;
    std::string failure, certificate;
    // The flag is needed beside quit(), which has no effect on a loop not yet running; it also
    // makes later signals do nothing.
    const auto finish = [&] {
        finished = true;
        loop.quit();
    };
    const auto take = [&] {
        if (finished) return;
        if (reader.feed(socket.readAll().toStdString()) != http_answer_reader::state::more) finish();
    };
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedout = true;
        finish();
    });
    QObject::connect(&socket, &QSslSocket::encrypted, &loop, [&] {
        // Set before the write: from here on the service may have received the request, even if
        // the answer fails or times out.
        answer.delivered = true;
        // Restarts the same timer, so the connect limit ends here. The new limit spans sending and
        // the whole answer; arriving data does not extend it.
        timer.start(http_milliseconds(timeouts.transfer));
        const std::string bytes = http_requestbytes(request, url);
        socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
    });
    QObject::connect(&socket, qOverload<const QList<QSslError>&>(&QSslSocket::sslErrors), &loop,
                     [&](const QList<QSslError>& errors) {
                         // The errors are only collected, not ignored, so the handshake still
                         // fails and the error handler below reports these texts.
                         for (const QSslError& e : errors)
                             certificate += (certificate.empty() ? "" : "; ") + e.errorString().toStdString();
                     });
    QObject::connect(&socket, &QIODevice::readyRead, &loop, take);
    QObject::connect(&socket, &QAbstractSocket::disconnected, &loop, [&] {
        // Takes the bytes still buffered first, as they may complete the answer.
        take();
        if (finished) return;
        if (answer.delivered) reader.closed();
        else failure = "The connection was closed before it was secured.";
        finish();
    });
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError error) {
        take();
        if (finished) return;
        // A close by the service after the request went out can be the normal end of an answer, so
        // the reader judges it.
        if (error == QAbstractSocket::RemoteHostClosedError && answer.delivered) {
            reader.closed();
        } else if (!certificate.empty()) {
            failure = "SSL handshake failed: " + certificate;
        } else {
            failure = socket.errorString().toStdString();
        }
        finish();
    });
    // Covers the connection and the TLS handshake together.
    timer.start(http_milliseconds(timeouts.connect));
    socket.connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(443)));
    if (!finished) {
        // Timers and other events still run in this loop, though user input waits, so forms loaded
        // now must not be deleted under a handler that called this.
        nested_events waiting;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    timer.stop();
    // Must come before abort(), which can emit disconnected and run the handlers again.
    QObject::disconnect(&socket, nullptr, nullptr, nullptr);
    socket.abort();

    // The reader's verdict comes before the timeout and failure notes, so a complete answer counts
    // whatever else was noted.
    if (reader.current() == http_answer_reader::state::toolarge) {
        answer.toolarge = true;
        answer.error = http_toolarge_text(request.maxanswer);
    } else if (reader.current() == http_answer_reader::state::done) {
        // An answer with an error status is still an answer.
        answer.transported = true;
        answer.status = reader.status();
        answer.body = reader.body();
    } else if (timedout) {
        answer.timedout = true;
        answer.error = "The service did not answer in time.";
    } else if (!failure.empty()) {
        answer.error = failure;
    } else {
        answer.error = reader.error().empty() ? "The service gave no answer." : reader.error();
    }
    return answer;
}

} // namespace tlv
