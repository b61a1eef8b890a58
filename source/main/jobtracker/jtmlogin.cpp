// The job-tracking client's login: the token for the run, or the user's choice to quit or go
// on without the service.
#include "jobtracker/jtmclient.h"

#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobtracker/jtmjson.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "store/retry.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace tlv {

namespace jtmlogin_detail {

constexpr std::string_view notokentitle = "The Rez Izadeda Module TOKEN is NOT AVAILABLE!";

// Both answers come back to jtmlogin: Yes asks the program to end and leaves the flags alone,
// while No turns the service off. The cleared jobtrackerused is the first thing jtmperiodicsync
// tests, so no further step runs.
void notoken() {
    playerrorsound();
    const std::string twice = "\r\n\r\n";
    const int answer = msgbox("You have chosen to use the Talvern Rez Izadeda Module" + twice +
                                  "However, The Rez Izadeda Module TOKEN is NOT AVAILABLE!" + twice +
                                  "It is suggested you now quit Talvern and investigate." + twice + "Quit Talvern?" +
                                  twice,
                              vbCritical | vbYesNo | vbDefaultButton1, notokentitle);
    if (answer == vbYes) {
        end_program();
        return;
    }
    msgbox("NOTE: The Rez Izadeda Module web data WILL NOT BE UPDATED\r\nfor the duration of this Talvern session!\r\n\r\n",
           vbCritical | vbOKOnly, notokentitle);
    app.jobtrackeroff = true;
    cfg.jobtrackerused = false;
}

} // namespace jtmlogin_detail

// Takes the raw UTF-8 body and gives "" for every answer it can't use, so the caller needs a
// single test for empty.
std::string jtmtokenfromanswer(std::string_view answer) {
    QJsonParseError error{};
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray(answer.data(), static_cast<qsizetype>(answer.size())), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return "";
    const QJsonValue token = doc.object().value(QStringLiteral("token"));
    if (!token.isString()) return "";
    const QByteArray bytes = token.toString().toUtf8();
    // The limit counts bytes after the UTF-8 conversion, not characters.
    if (bytes.isEmpty() || bytes.size() > 8192) return "";
    // The token goes into a header: only visible ASCII is accepted.
    for (char c : bytes)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f) return "";
    return bytes.toStdString();
}

void jtmlogin() {
    using namespace jtmlogin_detail;
    // A token already held is kept, so the delivery-date refresh can call this each time without a
    // new request.
    if (!isblank(app.jobtrackerauth)) return;
    // Escaped with jtmjsonescape rather than jtmvalue, so blanks at either end of the name or
    // password are sent as typed.
    const std::string body = "{\"userName\":\"" + jtmjsonescape(app.jobtrackeruser) + "\",\"passWord\":\"" +
                             jtmjsonescape(app.jobtrackerpassword) + "\"}";
    const jtm_reply r = jtmrequest("POST", cfg.jobtrackerurl + "users/login", body, true);
    if (!r.transported) {
        msgbox("The Rez Izadeda login could not reach the service: " + utf8_to_ansi(r.error), vbOKOnly, "Talvern");
    } else {
        // This converted copy is for comparing and showing only; the token is read from r.body.
        // The refusal text is tested before the status, so it is recognised under any status code.
        const std::string answer = utf8_to_ansi(r.body);
        if (sametext(answer, "WRONG USERNAME OR PASSWORD")) {
            playerrorsound();
            const std::string shown = trimvalue(answer);
            msgbox(shown, vbCritical | vbOKOnly, shown);
        } else if (r.ok()) {
            const std::string token = jtmtokenfromanswer(r.body);
            if (!token.empty()) app.jobtrackerauth = "Bearer " + token;
        }
    }
    // Every failure ends here: no connection, a refusal, an error status or an unusable token each
    // leave the authorization blank.
    if (isblank(app.jobtrackerauth)) notoken();
}

} // namespace tlv
