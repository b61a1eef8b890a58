// The synchronous HTTPS request over QNetworkAccessManager.
#include "platform/http.h"

#include <QByteArray>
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

int http_milliseconds(double seconds) {
    if (!(seconds > 0)) return 1;
    if (seconds > 86400) return 86400 * 1000;
    return static_cast<int>(seconds * 1000);
}

} // namespace

void install_http_trust(const std::string& pem) {
    http_extra_authorities() = QSslCertificate::fromData(QByteArray::fromStdString(pem), QSsl::Pem);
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
    if (!http_extra_authorities().isEmpty()) {
        QList<QSslCertificate> cas = tls.caCertificates();
        cas += http_extra_authorities();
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
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(http_milliseconds(timeouts.connect));
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (timedout) {
        answer.error = "The service did not answer in time.";
    } else if (status.isValid() && reply->error() != QNetworkReply::ProtocolFailure &&
               (reply->error() == QNetworkReply::NoError || reply->error() >= QNetworkReply::ContentAccessDenied)) {
        // An answer with an error status is still an answer.
        answer.transported = true;
        answer.status = status.toInt();
        answer.body = reply->readAll().toStdString();
    } else {
        answer.error = reply->errorString().toStdString();
    }
    return answer;
}

} // namespace tlv
