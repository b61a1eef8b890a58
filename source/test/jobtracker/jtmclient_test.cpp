// The job-tracking client against a loopback HTTPS service: the requests of a job, a release
// and a bar-list save byte for byte, the login answers, the service's faults (a closed port, a
// stalled answer, an HTML 502, an untrusted certificate), the 401 re-login, the checks before
// a request and the deletes.
#include "jobtracker/jtmclient.h"

#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/http.h"
#include "store/retry.h"
#include "support/https_peer.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

namespace tlv::test {
namespace {

// Both lists lie under cfg.datadrive, which the fixture sets to X:, so the temporary drives must
// include X beside C. This one holds a job number a line; the deletions hold job, tab and release.
// Lines end in CR LF.
constexpr const char* pendingfile = "X:\\TALVERN\\DATA\\JOBTRACKER\\VKZjobspending.txt";
constexpr const char* deletionsfile = "X:\\TALVERN\\DATA\\JOBTRACKER\\VKZdeletespending.txt";

// The fixture joins the client's global settings to a local service. A test scripts the answers
// and the expected messages, calls the client, then compares peer.requests and the pending list.
// It starts with a token held, so a request goes out without a login unless the test clears
// app.jobtrackerauth.
class jtmclient_test : public ::testing::Test {
  protected:
    temp_drive drive{"CX"};
    scripted_dialogs dialogs;
    recording_sound sound;
    https_peer peer;

    jtmclient_test() {
        cfg.datadrive = "X:";
        cfg.jobtrackerused = true;
        cfg.jobtrackerurl = peer.url();
        // Short limits keep the stalled-answer tests brief; the client really waits out the time.
        jtmsettings().connectseconds = 2;
        jtmsettings().transferseconds = 2;
        app.jobtrackerauth = "Bearer T0K3N";
        peer.trust();
    }
    // The trust set by peer.trust() is not tied to this object's life, so it is taken back here
    // and the next test starts without it.
    ~jtmclient_test() override { install_http_trust(""); }

    // The check is here and not in the constructor because ASSERT_TRUE returns from its function,
    // which a constructor does not allow. A failure in SetUp also keeps the test body from
    // running.
    void SetUp() override { ASSERT_TRUE(peer.ok()) << peer.problem; }

    // Requests are joined in the order they arrived, so one comparison covers their order, number,
    // headers and bodies.
    std::string log() const {
        std::string out;
        for (const https_peer_request& r : peer.requests) out += r.logline();
        return out;
    }
    // Read as binary so that the CR LF line ends can be compared. A list that does not exist reads
    // as "", the same as an empty one.
    std::string pending() const {
        std::ifstream in(drive.path(pendingfile), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The fields set here and the text of blankjobbody belong together: a field added to one must
    // be added to the other.
    static jobline job(std::string_view number) {
        jobline j;
        j.Jobnumber = number;
        j.Jobname = "TOWER";
        j.szish = "I";
        j.lenim = "I";
        return j;
    }
};

// The exact body for job("1234"), blanks after the colons included. Numbers are sent as quoted
// text, so an unset count is "0" while an unset text is "".
constexpr const char* blankjobbody =
    R"({"jobNo": "1234","jobName": "TOWER","contractor": "","sz": "I","ln": "I","ctons": "0","shpd": "","unsh": "",)"
    R"("startDate": "","location1": "","location2": "","cityStZip": "","poNo": "","phoneNo": "","dot": "","idNo": "",)"
    R"("inspectedBy": "","contact": "","fabricationUnion": "","customerJobNo": "","loadNo": "0","co": "0",)"
    R"("jobColor": "","muSwitch": "","mtr": "","scrap": "","qtr": "","estCompar": ""})";

TEST_F(jtmclient_test, a_new_job_is_looked_up_then_posted_and_a_held_one_put) {
    // Answers are used up in the order of the requests. The first lookup gets 404, so the job is
    // posted; the second gets 200, so it is put.
    peer.script = {https_peer::json(404, ""), https_peer::json(201, "{}"), https_peer::json(200, R"({"jobNo":"1234"})"),
                   https_peer::json(200, "{}")};
    // The trailing blanks must be gone from both the address and jobNo, since both saves are
    // compared with the same path and body.
    jtmputjob(job("1234    "));
    jtmputjob(job("1234"));
    const std::string expected = std::string("GET /jobs/1234\nAuthorization: Bearer T0K3N\ncontent-type: application/json\n\n") +
                                 "POST /jobs/1234\nAuthorization: Bearer T0K3N\ncontent-type: application/json\n" +
                                 blankjobbody + "\n" +
                                 "GET /jobs/1234\nAuthorization: Bearer T0K3N\ncontent-type: application/json\n\n" +
                                 "PUT /jobs/1234\nAuthorization: Bearer T0K3N\ncontent-type: application/json\n" +
                                 blankjobbody + "\n";
    EXPECT_EQ(log(), expected);
    EXPECT_EQ(pending(), "");
}

TEST_F(jtmclient_test, a_release_number_with_blank_slash_and_number_sign_is_one_segment) {
    relline rel;
    // Left as it is, the slash would add a path segment and the number sign would start a
    // fragment. In the address the blank becomes %20, the slash %2F and the sign %23, while
    // releaseNo in the body keeps the number as typed.
    rel.Releasenumber = "12 A/B#";
    // The 1000 comes back unchanged as totals201, while tons and shpd are both expected as "1".
    rel.reltotals(20, 1) = 1000;
    peer.script = {https_peer::json(200, "{\"held\":true}"), https_peer::json(200, "{}")};
    jtmputrel(rel, job("1234"));
    ASSERT_EQ(peer.requests.size(), 2u);
    EXPECT_EQ(peer.requests[0].method + " " + peer.requests[0].path, "GET /releases/1234/12%20A%2FB%23");
    const std::string body =
        R"({"materialUsage": "","mat": "","grd": "","ordDate": "","tagDate": "","tons": "1","shpd": "1","unsh": "",)"
        R"("dwgno": "","revision": "","orderNo": "","fabLocation": "","fabInformation": "","by": "",)"
        R"("notes": ["","","","","","","","","",""],"shipperNo": "","relColor": "","loadNo": "","epoxyTotalLbs": "0",)"
        R"("totals201": "1000","totals202": "0","totals203": "0","totals204": "0","lightBentTotalLbs": "0",)"
        R"("jobNo": "1234","releaseNo": "12 A/B#","deliveryDate": "","fabDate": "","relsymbol": "","relBidItem": ""})";
    EXPECT_EQ(peer.requests[1].logline(), "PUT /releases/1234/12%20A%2FB%23\nAuthorization: Bearer T0K3N\n"
                                          "content-type: application/json\n" +
                                              body + "\n");
}

TEST_F(jtmclient_test, a_bar_list_is_deleted_then_posted_whole) {
    // Element 0 is a filler and is not sent: two elements give one entry in barlines, and a vector
    // of one gives an empty array.
    std::vector<barline> lines(2);
    lines[1].qty = 5;
    lines[1].szgr = "#4";
    lines[1].mark = "A1";
    lines[1].line = 1;
    relline rel;
    rel.Releasenumber = "1A";
    peer.script = {https_peer::json(204, ""), https_peer::json(201, "{}")};
    jtmputbarlst(lines, rel, job("1234"));
    const std::string line =
        R"({"fab": "","lab": "","ep": "","adde": "","structure": "","req": "0","line": "1","code": "","plusminus": "",)"
        R"("times": "0","qty": "5","szgr": "#4","taglen": "","cutlen": "","mark": "A1","typ": "","comment": "",)"
        R"("dim1": "","dim2": "","dim3": "","dim4": "","dim5": "","dim6": "","dim7": "","dim8": "","dim9": "",)"
        R"("dim10": "","dim11": "","dim12": "","lineweightlbs": "0"})";
    EXPECT_EQ(log(), "DELETE /barlists/1234/1A\nAuthorization: Bearer T0K3N\ncontent-type: application/json\n\n"
                     "POST /barlists/\nAuthorization: Bearer T0K3N\ncontent-type: application/json\n"
                     R"({"releaseNo":"1A","jobNo":"1234","barlines":[)" +
                         line + "]}\n");
    // The count is asserted first because the next line reads requests[1]. The comparison above
    // fixes the bytes; parsing shows that they are also well-formed JSON.
    ASSERT_EQ(peer.requests.size(), 2u);
    EXPECT_FALSE(QJsonDocument::fromJson(QByteArray::fromStdString(peer.requests[1].body)).isNull());
}

TEST_F(jtmclient_test, a_failed_post_after_the_bar_list_delete_leaves_the_job_pending) {
    std::vector<barline> lines(1);
    relline rel;
    rel.Releasenumber = "1A";
    // The delete succeeds and the post fails, so the service no longer holds the bar list. Only
    // the pending line remembers that the job must be sent again.
    peer.script = {https_peer::json(200, ""), https_peer::json(500, "oops")};
    dialogs.expect_message("could not be updated: it answered with status 500", vbOK, "Rez Izadeda");
    jtmputbarlst(lines, rel, job("1234"));
    ASSERT_EQ(peer.requests.size(), 2u);
    EXPECT_EQ(peer.requests[1].body, R"({"releaseNo":"1A","jobNo":"1234","barlines":[]})");
    EXPECT_EQ(pending(), "1234\r\n");
}

// --- Faults --------------------------------------------------------------------------------

struct jtmfault_case {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    int kind; // 0 closed port, 1 stall, 2 HTML 502, 3 untrusted certificate
    std::size_t received; // requests the service saw in two saves (a stall is not waited on twice)
    const char* why;      // part of the one message
};
// GoogleTest finds this by argument type and prints the case's name in a failure instead of the
// bytes of the struct.
void PrintTo(const jtmfault_case& c, std::ostream* os) { *os << c.name; }

// WithParamInterface is used because the fixture already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class jtmfault_test : public jtmclient_test, public ::testing::WithParamInterface<jtmfault_case> {};

TEST_P(jtmfault_test, gives_one_message_sends_nothing_twice_and_leaves_the_job_pending) {
    const jtmfault_case& c = GetParam();
    switch (c.kind) {
    // Only the client's address changes. The peer keeps running, so its empty request list shows
    // that nothing went elsewhere.
    case 0: cfg.jobtrackerurl = "https://localhost:" + std::to_string(https_peer::closedport()) + "/"; break;
    case 1: {
        https_peer_answer stall;
        stall.what = https_peer_answer::stall;
        // With no script set, standard answers each request, so both saves meet the same fault.
        peer.standard = stall;
        break;
    }
    case 2: {
        https_peer_answer html = https_peer::json(502, "<html><body>Bad Gateway</body></html>");
        html.contenttype = "text/html";
        peer.standard = html;
        break;
    }
    // Takes back the trust the constructor gave. The connection fails while it is being secured,
    // before a request is sent, so the service counts 0.
    case 3: install_http_trust(""); break;
    }
    // One expectation for two saves: a second message would have no answer scripted and would
    // raise the count checked below.
    dialogs.expect_message(c.why, vbOK, "Rez Izadeda");
    jtmputjob(job("1234"));
    jtmputjob(job("1234")); // the second failure of the run says nothing more
    EXPECT_EQ(peer.requests.size(), c.received);
    // Every request seen is a lookup: when it fails, the client cannot tell whether to post or to
    // put, so it does neither.
    for (const https_peer_request& r : peer.requests) EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(pending(), "1234\r\n"); // one line a job, however many requests failed
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // The message carries the error text to the user, and the login token must not be part of it.
    EXPECT_EQ(dialogs.messages()[0].find("T0K3N"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(jtmclient, jtmfault_test,
                         ::testing::Values(jtmfault_case{"closed_port", 0, 0, "could not be updated: Connection refused"},
                                           jtmfault_case{"stalled_answer", 1, 1, "did not answer in time"},
                                           jtmfault_case{"html_502", 2, 2, "answered with status 502"},
                                           jtmfault_case{"untrusted_certificate", 3, 0, "certificate"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A stalled service is waited on once a session: the rest of the save (the job and release
// after the bar list) and every later request go onto the pending list at once, with the busy
// pointer shown while it waits.
TEST_F(jtmclient_test, after_one_time_out_the_rest_of_the_session_is_not_waited_on) {
    https_peer_answer stall;
    stall.what = https_peer_answer::stall;
    peer.standard = stall;
    bool busyshown = false;
    // Runs when the request reaches the service, while the client is still waiting, so it sees the
    // pointer of that moment. After the calls the override must be gone again.
    peer.onrequest = [&](const https_peer_request&) { busyshown = QGuiApplication::overrideCursor() != nullptr; };
    std::vector<barline> lines(1);
    relline rel;
    rel.Releasenumber = "1A";
    dialogs.expect_message("did not answer in time", vbOK, "Rez Izadeda");
    // The bar list's delete is the request that times out. Its post is then not tried, and the two
    // saves after it send nothing, so the service sees one request from all three calls.
    jtmputbarlst(lines, rel, job("1234"));
    jtmputjob(job("1234"));
    jtmputrel(rel, job("1234"));
    ASSERT_EQ(peer.requests.size(), 1u);
    EXPECT_EQ(peer.requests[0].method + " " + peer.requests[0].path, "DELETE /barlists/1234/1A");
    EXPECT_TRUE(busyshown);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(pending(), "1234\r\n");
    EXPECT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages()[0].find("Nothing more is sent to it in this session"), std::string::npos);
    // Later in the session, also after the service came back, nothing is sent or waited on.
    peer.standard = https_peer::json(200, "{}");
    // The service would now answer 200, so a count still at 1 shows that the client did not try.
    // Job 5678 gets its own pending line, without a second message.
    jtmputjob(job("5678"));
    EXPECT_EQ(peer.requests.size(), 1u);
    EXPECT_EQ(pending(), "1234\r\n5678\r\n");
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

// A service that takes a request and closes the connection without an answer: each request
// is sent once (it may have reached the service), a POST never twice, and the job waits.
TEST_F(jtmclient_test, a_connection_closed_without_an_answer_sends_each_request_once) {
    https_peer_answer gone;
    gone.what = https_peer_answer::close;
    peer.standard = gone;
    dialogs.expect_message("could not be updated: Connection closed", vbOK, "Rez Izadeda");
    jtmputjob(job("1234"));
    // The lookup got no answer, so no post or put follows it.
    EXPECT_EQ(peer.requests.size(), 1u);
    // These calls go straight to jtmrequest, below the code that shows messages and keeps the
    // pending list, so the list still holds only the job saved above. They also show that a closed
    // connection, unlike a time-out, does not stop later requests.
    for (const char* method : {"GET", "PUT", "DELETE", "POST"}) {
        peer.requests.clear();
        const jtm_reply r = jtmrequest(method, peer.url() + "barlists/", "{}");
        // An answer with an error status would still count as transported; here no answer came at
        // all.
        EXPECT_FALSE(r.transported) << method;
        EXPECT_EQ(peer.requests.size(), 1u) << method;
    }
    EXPECT_EQ(pending(), "1234\r\n");
}

// An answer above the client's limit (4 MiB) is abandoned as it arrives and is no answer: the
// lookup cannot tell, nothing is put, the job stays pending.
TEST_F(jtmclient_test, an_answer_above_the_limit_is_refused_and_the_job_stays_pending) {
    EXPECT_EQ(jtmsettings().maxanswerbytes, 4u * 1024 * 1024);
    // 5 MiB is 5242880 bytes against a limit of 4194304.
    peer.script = {https_peer::json(200, std::string(5 * 1024 * 1024, 'x'))};
    dialogs.expect_message("The answer was larger than 4 MiB", vbOK, "Rez Izadeda");
    jtmputjob(job("1234"));
    ASSERT_EQ(peer.requests.size(), 1u);
    EXPECT_EQ(peer.requests[0].method, "GET");
    EXPECT_EQ(pending(), "1234\r\n");
    // An answer of the limit itself is taken.
    peer.script = {https_peer::json(200, std::string(4 * 1024 * 1024, 'y'))};
    // The limit is inclusive: exactly 4194304 bytes are returned whole.
    EXPECT_EQ(jtmgetjob("1234").size(), 4u * 1024 * 1024);
}

// The service's certificate is signed by a private authority (made for the test): refused while
// only the system's authorities are trusted, accepted once the authority's file is named in
// preference line 485; the check itself stays on.
TEST_F(jtmclient_test, a_private_authority_named_in_the_settings_is_trusted) {
    // Undoes the fixture's trust, leaving the system's authorities alone to judge the certificate.
    install_http_trust("");
    drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\shopca.pem", peer.authority());
    dialogs.expect_message("certificate", vbOK, "Rez Izadeda");
    // A lookup that fails returns "". It uses up the one expected message, so the save after it
    // must fail silently and only leave its pending line.
    EXPECT_EQ(jtmgetjob("1234"), "");
    jtmputjob(job("1234"));
    EXPECT_TRUE(peer.requests.empty());
    EXPECT_EQ(pending(), "1234\r\n");

    // Written in other letter case than the file just made: the path must be found as on a drive
    // that ignores case.
    cfg.jobtrackercafile = "C:\\TALVERN\\SYSTEM\\MISC\\SHOPCA.PEM";
    peer.script = {https_peer::json(200, R"({"jobNo":"1234"})")};
    EXPECT_EQ(jtmgetjob("1234"), R"({"jobNo":"1234"})");
    // This is the only request to arrive in the whole test. The refused connections before and
    // after it never get as far as a request.
    ASSERT_EQ(peer.requests.size(), 1u);

    // A missing file, and one that holds no certificate, are said once each, by the name the
    // setting gives; nothing else is trusted.
    cfg.jobtrackercafile = "C:\\TALVERN\\SYSTEM\\misc\\gone.pem";
    dialogs.expect_message("The certificate authority file C:\\TALVERN\\SYSTEM\\misc\\gone.pem cannot be read", vbOK,
                           "Rez Izadeda");
    EXPECT_EQ(jtmgetjob("1234"), "");
    drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\empty.pem", "not a certificate\n");
    cfg.jobtrackercafile = "C:\\TALVERN\\SYSTEM\\misc\\empty.pem";
    dialogs.expect_message("holds no PEM certificate", vbOK, "Rez Izadeda");
    EXPECT_EQ(jtmgetjob("1234"), "");
    // The same lookup again, with no message expected: the fault of this file has been said.
    EXPECT_EQ(jtmgetjob("1234"), "");
    EXPECT_EQ(peer.requests.size(), 1u);
}

TEST_F(jtmclient_test, a_refused_token_logs_in_once_more_and_repeats_the_request) {
    // The new login needs these two; the fixture sets only a token.
    app.jobtrackeruser = "ann";
    app.jobtrackerpassword = "pw";
    // One save makes four requests: the lookup refused with 401, the login, the lookup repeated
    // with the new token and answered 404, and then the post. Without the repeat, the refused
    // lookup would not tell whether the job is held.
    peer.script = {https_peer::json(401, ""), https_peer::json(200, R"({"token":"NEW"})"), https_peer::json(404, ""),
                   https_peer::json(201, "{}")};
    jtmputjob(job("1234"));
    ASSERT_EQ(peer.requests.size(), 4u);
    EXPECT_EQ(peer.requests[1].path, "/users/login");
    EXPECT_EQ(peer.requests[2].header("Authorization"), "Bearer NEW");
    EXPECT_EQ(peer.requests[3].method, "POST");
    EXPECT_EQ(app.jobtrackerauth, "Bearer NEW");
}

// --- Login ----------------------------------------------------------------------------------

struct jtmlogin_case {
    const char* name;
    const char* answer;
    const char* auth;     // "" the login fails
    bool rejectionbox;    // the answer shown before the question
};
void PrintTo(const jtmlogin_case& c, std::ostream* os) { *os << c.name; }

class jtmlogin_test : public jtmclient_test, public ::testing::WithParamInterface<jtmlogin_case> {};

// Each answer comes with status 200, so the outcome rests on its text alone: a usable token is
// stored behind "Bearer ", and anything else switches the module off.
TEST_P(jtmlogin_test, answer) {
    const jtmlogin_case& c = GetParam();
    app.jobtrackerauth.clear();
    app.jobtrackeruser = "Ann";
    // The quote and the backslash are there to test the escaping in the JSON body.
    app.jobtrackerpassword = "a\"b\\c";
    peer.script = {https_peer::json(*c.auth ? 200 : 200, c.answer)};
    if (c.rejectionbox) dialogs.expect_message("wrong Username or PASSWORD", vbOK, "wrong Username or PASSWORD", vbCritical);
    // A failed login asks whether to quit and, after No, tells that the service will not be
    // updated. A rejection text is shown before both, so that case gives 1 + 2 = 3 messages, a
    // plain false 2 and a token 0.
    if (!*c.auth) {
        dialogs.expect_message("Quit Talvern?", vbNo, "The Rez Izadeda Module TOKEN is NOT AVAILABLE!");
        dialogs.expect_message("WILL NOT BE UPDATED", vbOK, "The Rez Izadeda Module TOKEN is NOT AVAILABLE!");
    }
    jtmlogin();
    EXPECT_EQ(app.jobtrackerauth, c.auth);
    EXPECT_EQ(dialogs.messages().size(), (c.rejectionbox ? 1u : 0u) + (*c.auth ? 0u : 2u));
    EXPECT_EQ(cfg.jobtrackerused, *c.auth != 0);
    EXPECT_EQ(app.jobtrackeroff, *c.auth == 0);
    ASSERT_EQ(peer.requests.size(), 1u);
    const https_peer_request& r = peer.requests[0];
    EXPECT_EQ(r.method + " " + r.path, "POST /users/login");
    // No token is held yet, so the login must go without an Authorization header.
    EXPECT_EQ(r.header("Authorization"), "");
    EXPECT_EQ(r.body, R"({"userName":"Ann","passWord":"a\"b\\c"})");
    // Reading the body back proves that the escaping loses nothing: the parsed password equals the
    // one set above.
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.body)).object();
    EXPECT_EQ(o.value("passWord").toString().toStdString(), "a\"b\\c");
    // The start of the password is enough to find it, should a message ever show it.
    for (const std::string& m : dialogs.messages()) EXPECT_EQ(m.find("a\"b"), std::string::npos);
}

// The table marks the border of a usable token. It must be a string member of a real JSON object,
// other members may stand around it, and one with a line break is refused because it would end the
// Authorization header early and begin another.
INSTANTIATE_TEST_SUITE_P(
    jtmclient, jtmlogin_test,
    ::testing::Values(jtmlogin_case{"false_with_blanks", " False ", "", false},
                      jtmlogin_case{"blank", "", "", false},
                      jtmlogin_case{"rejection_other_case", "  wrong Username or PASSWORD ", "", true},
                      jtmlogin_case{"token", R"({"token":"abc.DEF-123_~"})", "Bearer abc.DEF-123_~", false},
                      jtmlogin_case{"token_among_members", R"({"user":"ann","token":"t0k","expires":"x\"y"})", "Bearer t0k", false},
                      jtmlogin_case{"token_text_not_json", R"(token":"abc")", "", false},
                      jtmlogin_case{"token_with_a_line_break", "{\"token\":\"a\\r\\nX-Evil: 1\"}", "", false},
                      jtmlogin_case{"token_not_a_string", R"({"token":12})", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(jtmclient_test, with_a_token_held_the_login_sends_nothing) {
    jtmlogin();
    EXPECT_TRUE(peer.requests.empty());
    EXPECT_EQ(app.jobtrackerauth, "Bearer T0K3N");
}

TEST_F(jtmclient_test, yes_at_the_question_ends_the_program) {
    app.jobtrackerauth.clear();
    bool ended = false;
    // Replaces the real program end by a flag, so the test goes on after Yes. It is cleared again
    // below because the lambda refers to a local variable that is gone once the test returns.
    install_program_end([&] { ended = true; });
    peer.script = {https_peer::json(200, "false")};
    dialogs.expect_message("Quit Talvern?", vbYes);
    jtmlogin();
    install_program_end({});
    EXPECT_TRUE(ended);
    // Yes takes the other way out: the message about no updates is not shown and the module is not
    // marked off.
    EXPECT_FALSE(app.jobtrackeroff);
}

// --- Checks before a request, deletes --------------------------------------------------------

TEST_F(jtmclient_test, blank_numbers_without_a_token_give_the_three_messages_and_send_no_record) {
    app.jobtrackerauth.clear();
    peer.script = {https_peer::json(200, "false")};
    // The checks do not stop at the first fault. The failed login gives its two messages, then the
    // missing token, the job number and the release number are each reported, in this order.
    dialogs.expect_message("Quit Talvern?", vbNo)
        .expect_message("WILL NOT BE UPDATED", vbOK)
        .expect_message("Rez Izadeda Module: Login Token not available", vbOK, "Talvern", vbExclamation)
        .expect_message("Job number empty", vbOK, "Talvern", vbExclamation)
        .expect_message("Release number empty", vbOK, "Talvern", vbExclamation);
    relline rel;
    jtmputrel(rel, job("        "));
    ASSERT_EQ(peer.requests.size(), 1u); // the login only
    EXPECT_EQ(peer.requests[0].path, "/users/login");
}

TEST_F(jtmclient_test, a_blank_job_number_is_refused_before_anything_is_sent) {
    dialogs.expect_message("Job number empty", vbOK);
    // Eight blanks count as empty, as in a fixed-length field that was never filled.
    jtmputjob(job("        "));
    EXPECT_TRUE(peer.requests.empty());
    cfg.jobtrackerused = false;
    // With the module switched off even a valid job is passed over silently: no request and no
    // message.
    jtmputjob(job("1234"));
    EXPECT_TRUE(peer.requests.empty());
}

// A whole job's deletion needs no release number. A deletion the service refuses is said once
// and waits like an upload: on the pending deletions, sent again before anything else of its
// job goes, and taken off once the service took it.
TEST_F(jtmclient_test, deleting_a_whole_job_needs_no_release_number_and_a_refused_deletion_waits) {
    std::string why;
    // The number is trimmed and its slash encoded, so the address ends in 12%2F3. The release is
    // empty, which is accepted because true asks for the whole job.
    EXPECT_TRUE(jtmdeletejoborrel("", " 12/3 ", true, why));
    peer.script = {https_peer::json(500, "")};
    dialogs.expect_message("could not be updated: it answered with status 500\r\n\r\nThe deletion of release R 1 of job "
                           "123 is kept on the pending list",
                           vbOK, "Rez Izadeda");
    // The result is true although the service answered 500: the deletion is kept and will be sent
    // later, so the caller may go on.
    EXPECT_TRUE(jtmdeletejoborrel(" R 1 ", "123", false, why)) << why;
    EXPECT_EQ(drive.read_file(deletionsfile), "123\tR 1\r\n");
    peer.script = {https_peer::json(500, "")};
    EXPECT_TRUE(jtmdeletejoborrel(" R 1 ", "123", false, why)) << "refused again: said no more, kept once";
    EXPECT_EQ(drive.read_file(deletionsfile), "123\tR 1\r\n");
    // The next upload of job 123 sends the deletion first; the job then waits to be sent whole.
    relline rel;
    rel.Releasenumber = "R 2";
    // In order of use: 204 for the waiting deletion, 404 for the lookup of R 2 and 201 for its
    // post.
    peer.script = {https_peer::json(204, ""), https_peer::json(404, ""), https_peer::json(201, "{}")};
    jtmputrel(rel, job("123"));
    // The file is removed with its last entry, not left empty.
    EXPECT_FALSE(drive.exists(deletionsfile));
    EXPECT_EQ(pending(), "123\r\n");
    std::vector<std::string> sent;
    // The first character of the body is enough to tell a request with a record, "{", from one
    // without.
    for (const https_peer_request& r : peer.requests) sent.push_back(r.method + " " + r.path + "|" + r.body.substr(0, 1));
    // Six requests: the whole job, release R 1 three times (refused, refused again, then taken),
    // and the lookup and post of R 2. The third deletion must stand before the lookup, or an old
    // deletion could follow newer data of the same job.
    EXPECT_EQ(sent, (std::vector<std::string>{"DELETE /jobs/12%2F3|", "DELETE /releases/123/R%201|",
                                              "DELETE /releases/123/R%201|", "DELETE /releases/123/R%201|",
                                              "GET /releases/123/R%202|", "POST /releases/123/R%202|{"}));
    EXPECT_EQ(dialogs.remaining(), 0u);
}

// A job or release number made of points only, from a record typing cannot make: every
// request that would carry it is refused with one message naming it, and nothing is sent
// (an address resolves "." and ".." away, so DELETE /releases/2468/.. would reach the whole
// collection).
TEST_F(jtmclient_test, a_number_of_points_only_is_refused_and_nothing_is_sent) {
    const auto release = [](std::string_view number) {
        relline r;
        r.Releasenumber = number;
        return r;
    };
    const std::string relmessage = " is made of points only: it cannot be sent to the Rez Izadeda service, where it "
                                   "would name another address. Nothing was sent.";
    // Each entry calls one way into the client, with the number of points once as the job and once
    // as the release where both exist. message is only the start of the expected text; relmessage
    // completes it.
    const struct {
        const char* what;
        std::function<void()> send;
        const char* message;
    } cases[] = {
        {"delete release ..",
         [] {
             std::string why;
             // Unlike a deletion the service refuses, this one returns false and is not kept: it
             // could never be sent.
             EXPECT_FALSE(jtmdeletejoborrel("..", "2468", false, why));
             EXPECT_EQ(why, "Nothing was sent (no login token, or a number is empty or made of points only).");
         },
         "Release number \"..\""},
        {"delete job .",
         [] {
             std::string why;
             EXPECT_FALSE(jtmdeletejoborrel("", " . ", true, why));
         },
         "Job number \".\""},
        {"bar list of release ..", [&] { jtmputbarlst(std::vector<barline>(2), release(".."), job("2468")); },
         "Release number \"..\""},
        {"release .", [&] { jtmputrel(release("."), job("2468")); }, "Release number \".\""},
        {"release of job ..", [&] { jtmputrel(release("1A"), job("..")); }, "Job number \"..\""},
        {"job ..", [] { jtmputjob(job("..")); }, "Job number \"..\""},
        {"lookup of release ..", [] { EXPECT_EQ(jtmgetrel("..", "2468"), ""); }, "Release number \"..\""},
        {"lookup of job .", [] { EXPECT_EQ(jtmgetjob("."), ""); }, "Job number \".\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.expect_message(std::string(c.message) + relmessage, vbOK, "Talvern", vbExclamation);
        c.send();
        // Checked inside the loop, so a message that did not appear is blamed on its own case and
        // not on a later one.
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_TRUE(peer.requests.empty()) << log();
        // The refused number must not be put on the pending list either, where it would be tried
        // again and again.
        EXPECT_EQ(pending(), "");
    }
    // A number holding points beside other characters is one segment and is sent.
    peer.script = {https_peer::json(204, "")};
    std::string why;
    EXPECT_TRUE(jtmdeletejoborrel("1.2", "2468", false, why));
    ASSERT_EQ(peer.requests.size(), 1u);
    EXPECT_EQ(peer.requests[0].method + " " + peer.requests[0].path, "DELETE /releases/2468/1.2");
}

// The request core's last check: an address with a part "." or ".." or an empty part before
// the last is not sent, whoever built it.
TEST_F(jtmclient_test, an_address_that_would_resolve_to_another_is_not_sent) {
    const std::string base = peer.url();
    // The last three paths are the ones to let through. An empty part is allowed at the end, as in
    // "barlists/"; what follows the question mark is not part of the path; and three points are an
    // ordinary name.
    const struct {
        std::string path;
        std::string fault; // "" when sent
    } cases[] = {
        {"releases/2468/..", "the part \"..\""},
        {"millcerts/A/.", "the part \".\""},
        {"releases//5", "an empty part"},
        {"barlists/", ""},
        {"releases/2468/1.2?x=/../", ""},
        {"jobs/...", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The peer keeps its requests from case to case, so they are cleared for the counts below
        // to concern one address.
        peer.requests.clear();
        peer.script = {https_peer::json(200, "{}")};
        const jtm_reply r = jtmrequest("GET", base + c.path, "");
        if (c.fault.empty()) {
            EXPECT_TRUE(r.ok()) << r.error;
            EXPECT_EQ(peer.requests.size(), 1u);
        } else {
            // sent tells a request held back from one that went out and failed; error names the
            // address and the part at fault.
            EXPECT_FALSE(r.sent);
            EXPECT_EQ(r.error, "the address " + base + c.path + " holds " + c.fault +
                                   ", which would send the request to another address");
            EXPECT_TRUE(peer.requests.empty());
        }
    }
}

TEST_F(jtmclient_test, a_lookup_by_address_and_base64) {
    peer.script = {https_peer::json(200, "held")};
    EXPECT_EQ(jtmgeturl(peer.url() + "millcerts/x.pdf", ""), "held");
    EXPECT_EQ(jtmbase64(""), "");
    // The length is given because the zero byte would end a plain C string. The bytes 00 FF 10
    // split into the 6-bit values 0, 15, 60 and 16, which are A, P, 8 and Q. Two bytes, as in
    // "ab", leave one place to fill with "=".
    EXPECT_EQ(jtmbase64(std::string("\0\xff\x10", 3)), "AP8Q");
    EXPECT_EQ(jtmbase64("ab"), "YWI=");
}

} // namespace
} // namespace tlv::test
