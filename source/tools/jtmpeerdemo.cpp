// Talvern with the loopback job-tracking service of the tests: the whole program, its
// preferences pointed at a local HTTPS peer whose throw-away authority the client trusts for
// this run. The peer accepts any login with the password "demo" (token "DEMO-TOKEN"), answers
// every lookup as held, and prints each request it receives (method, path, the content type
// and the body; never the token) on standard error. For trying the client without a service.
#include "app/defaultinstall.h"
#include "app/startup.h"
#include "app/tlvmain.h"
#include "common/files.h"
#include "core/state.h"
#include "platform/drives.h"
#include "platform/memory.h"
#include "store/wholefile.h"
#include "support/https_peer.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

// Sets preference line n (value from column 41, 60 characters) in PARMS.TXT on drive C:.
void jtmdemo_preference(int line, const std::string& value) {
    const std::string file = "C:\\TALVERN\\SYSTEM\\PARMS.TXT";
    std::string text;
    if (!tlv::readfilebytes(file, text)) return;
    const std::size_t at = static_cast<std::size_t>(line - 1) * 102 + 40;
    if (at + 60 > text.size()) return;
    std::string v = value;
    v.resize(60, ' ');
    text.replace(at, 60, v);
    tlv::replace_file(file, text, tlv::write_gate::always);
}

} // namespace

int main(int argc, char** argv) {
    tlv::keep_freed_memory();
    QApplication qapp(argc, argv);
    qapp.setQuitOnLastWindowClosed(false);
    tlv::https_peer peer;
    if (!peer.ok()) {
        std::fprintf(stderr, "jtmpeer: %s\n", peer.problem.c_str());
        return 1;
    }
    peer.trust();
    peer.responder = [](const tlv::https_peer_request& r) {
        if (r.path == "/users/login") {
            const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.body)).object();
            if (o.value("passWord").toString() == "demo") return tlv::https_peer::json(200, R"({"token":"DEMO-TOKEN"})");
            return tlv::https_peer::json(401, "Wrong username or password");
        }
        if (r.method == "GET") return tlv::https_peer::json(200, R"({"held":true})");
        return tlv::https_peer::json(200, "{}");
    };
    peer.onrequest = [](const tlv::https_peer_request& r) {
        const std::string body = r.path == "/users/login" ? std::string("(login body not shown)") : r.body;
        std::fprintf(stderr, "jtmpeer: %s %s content-type: %s\njtmpeer: %s\n", r.method.c_str(), r.path.c_str(),
                     r.header("content-type").c_str(), body.c_str());
    };
    tlv::load_drive_map();
    tlv::install_program_links();
    tlv::firststartinstall();
    jtmdemo_preference(480, "JTMUSING");
    jtmdemo_preference(481, peer.url());
    int rc = 0;
    {
        tlv::TlvMain menu;
        menu.Form_Load();
        if (!tlv::app.programended) rc = qapp.exec();
    }
    return rc;
}
