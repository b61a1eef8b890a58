// A loopback HTTPS server standing in for the job-tracking service: a throw-away authority
// and a "localhost" certificate made by the openssl command when first needed, a QSslServer
// on 127.0.0.1 serving on the caller's event loop (the client's wait serves it). It records
// every request (method, raw path, headers, body) and plays scripted answers in order: a
// status and body, a stall (no answer), garbage, or a closed connection; after the script the
// standard answer. `trust()` makes the client trust its authority. No GoogleTest here, so a
// tool can use it.
#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QSslServer;
class QSslSocket;

namespace tlv {

struct https_peer_request {
    std::string method;
    std::string path; // raw, as on the request line
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string header(const std::string& name) const; // "" when missing (name any case)
    std::string logline() const; // "METHOD path" then the two headers and the body
};

struct https_peer_answer {
    // cut: the status line and headers of the whole answer, then half its body, then the
    // connection closes (a reply cut mid-body).
    enum kind { reply, stall, garbage, close, cut } what = reply;
    int status = 200;
    std::string body;
    std::string contenttype = "application/json";
};

class https_peer : public QObject {
  public:
    explicit https_peer(int port = 0);
    ~https_peer() override;
    // False when the certificate could not be made (openssl missing); `problem` says why.
    bool ok() const { return ok_; }
    std::string problem;

    // Base address "https://localhost:<port>/".
    std::string url() const;
    // The client trusts this peer's authority (install_http_trust).
    void trust() const;
    // The authority's PEM text.
    const std::string& authority() const;

    std::deque<https_peer_answer> script;
    https_peer_answer standard; // after the script: 200 with an empty body
    // When set, answers every request the script does not (in place of `standard`).
    std::function<https_peer_answer(const https_peer_request&)> responder;
    // Each request as it arrives (the demo tool prints them).
    std::function<void(const https_peer_request&)> onrequest;
    std::vector<https_peer_request> requests;

    // Answers for a login: {"token":"..."} to POST users/login; other requests the script.
    static https_peer_answer json(int status, std::string body);

    // A port on 127.0.0.1 where nothing listens.
    static int closedport();

  private:
    void incoming();
    void readfrom(QSslSocket* socket);
    bool ok_ = false;
    // The buffers outlive the server: deleting the server deletes its sockets, whose
    // `destroyed` handlers erase their buffers.
    std::vector<std::pair<QSslSocket*, std::string>> buffers_;
    std::unique_ptr<QSslServer> server_;
};

} // namespace tlv
