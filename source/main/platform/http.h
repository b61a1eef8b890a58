// The HTTP request object: one synchronous HTTPS request on a TLS connection of its own (Qt
// Network's QSslSocket, HTTP/1.1, "Connection: close"), waited on with user input held off
// (windows still repaint). The server certificate and its host name are always verified
// against the system's authorities plus any installed with `install_http_trust` (a private or
// test authority); no certificate error is ever ignored. A request is sent once: a connection
// that closes without an answer is a failure, never a second sending. Failures are values,
// never exceptions. Nothing here logs a header or a body.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tlv {

struct http_request {
    std::string method; // "GET", "POST", "PUT", "DELETE"
    std::string url;    // full address, already percent-encoded; sent as it stands
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;   // bytes sent for POST, PUT and DELETE (may be empty)
    // The most answer bytes taken; a longer answer is abandoned as it arrives and fails
    // (`toolarge`). 0: no limit.
    std::size_t maxanswer = 0;
};

struct http_answer {
    bool transported = false; // an HTTP answer came back (any status)
    int status = 0;           // HTTP status code when transported
    std::string body;         // answer bytes as received
    std::string error;        // why no answer came back ("" when transported)
    bool delivered = false;   // the secure connection stood, so the request may have arrived
    bool timedout = false;    // no answer came in time
    bool toolarge = false;    // the answer was longer than `maxanswer`
};

// Time-outs of one request, in seconds: until the TLS connection stands, then for the rest of
// the exchange.
struct http_timeouts {
    double connect = 15;
    double transfer = 30;
};

// Sends one request and waits for its answer.
http_answer http_send(const http_request& request, const http_timeouts& timeouts);

// Authorities (PEM text, one or more certificates) trusted beside the system's for every later
// request; "" trusts only the system's again. Tests and the loopback peer use it.
void install_http_trust(const std::string& pem);

// Authorities read from a PEM file, trusted beside the system's and those of
// install_http_trust for every later request (a site's private authority); "" drops them.
// False, with the reason, when the file cannot be read or holds no certificate: none is
// trusted then.
bool install_http_trust_file(const std::string& nativepath, std::string& error);

} // namespace tlv
