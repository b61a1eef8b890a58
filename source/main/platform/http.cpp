// The synchronous HTTPS request over QNetworkAccessManager.
#include "platform/http.h"

#include "platform/form.h"

#include <QByteArray>
#include <QFile>
#include <QEventLoop>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace tlv {

namespace {

QList<QSslCertificate>& http_extra_authorities() {
    static QList<QSslCertificate> extra;
    return extra;
}

QList<QSslCertificate>& http_file_authorities() {
    static QList<QSslCertificate> fromfile;
    return fromfile;
}

int http_milliseconds(double seconds) {
    if (!(seconds > 0)) return 1;
    if (seconds > 86400) return 86400 * 1000;
    return static_cast<int>(seconds * 1000);
}

std::string http_toolarge_text(std::size_t limit) {
    constexpr std::size_t mebibyte = 1024 * 1024;
    const std::string size = limit % mebibyte == 0 ? std::to_string(limit / mebibyte) + " MiB"
                                                   : std::to_string(limit) + " bytes";
    return "The answer was larger than " + size + " and was not taken.";
}

} // namespace

void install_http_trust(const std::string& pem) {
    http_extra_authorities() = QSslCertificate::fromData(QByteArray::fromStdString(pem), QSsl::Pem);
}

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
    if (cas.isEmpty()) {
        error = "The certificate authority file " + nativepath + " holds no PEM certificate.";
        return false;
    }
    http_file_authorities() = cas;
    return true;
}

http_answer http_send(const http_request& request, const http_timeouts& timeouts) {
    http_answer answer;
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(request.url), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare("https", Qt::CaseInsensitive) != 0 || url.host().isEmpty()) {
        answer.error = "The address is not a valid https:// address.";
        return answer;
    }
    QNetworkRequest req(url);
    for (const auto& [name, value] : request.headers)
        req.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (!http_extra_authorities().isEmpty() || !http_file_authorities().isEmpty()) {
        QList<QSslCertificate> cas = tls.caCertificates();
        cas += http_extra_authorities();
        cas += http_file_authorities();
        tls.setCaCertificates(cas);
    }
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    req.setSslConfiguration(tls);

    QNetworkAccessManager manager;
    manager.setAutoDeleteReplies(false);
    const QByteArray body = QByteArray::fromStdString(request.body);
    std::unique_ptr<QNetworkReply> reply;
    if (request.method == "GET") reply.reset(manager.get(req));
    else reply.reset(manager.sendCustomRequest(req, QByteArray::fromStdString(request.method), body));

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedout = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedout = true;
        reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::encrypted, &loop,
                     [&] {
                         answer.delivered = true;
                         timer.start(http_milliseconds(timeouts.transfer));
                     });
    // The answer is taken as it arrives, so one longer than the limit is never held whole.
    QByteArray received;
    bool toolarge = false;
    auto take = [&] {
        if (toolarge) return;
        received += reply->readAll();
        if (request.maxanswer > 0 && static_cast<std::size_t>(received.size()) > request.maxanswer) {
            toolarge = true;
            received.clear();
            reply->abort();
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (request.maxanswer > 0 && length.isValid() && length.toULongLong() > request.maxanswer && !toolarge) {
            toolarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, take);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(http_milliseconds(timeouts.connect));
    if (!reply->isFinished()) {
        nested_events waiting;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    timer.stop();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (toolarge) {
        answer.toolarge = true;
        answer.error = http_toolarge_text(request.maxanswer);
    } else if (timedout) {
        answer.timedout = true;
        answer.error = "The service did not answer in time.";
    } else if (status.isValid() && reply->error() != QNetworkReply::ProtocolFailure &&
               (reply->error() == QNetworkReply::NoError || reply->error() >= QNetworkReply::ContentAccessDenied)) {
        // An answer with an error status is still an answer.
        answer.transported = true;
        answer.status = status.toInt();
        take();
        if (toolarge) {
            answer.transported = false;
            answer.status = 0;
            answer.toolarge = true;
            answer.error = http_toolarge_text(request.maxanswer);
        } else {
            answer.body = received.toStdString();
        }
    } else {
        answer.error = reply->errorString().toStdString();
    }
    return answer;
}

} // namespace tlv
