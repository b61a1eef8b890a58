// Every screen that sends to the job-tracking service, driven by keys in each working mode,
// against a loopback HTTPS stand-in that keeps what it is sent: the requests in order, and
// nothing of estimating or of a detailing list among them. Then the service's faults on the
// same roads: a bar list whose POST failed sent whole at the next session's login, a service
// that hangs waited on once a session, the periodic step on the production's files whatever
// mode the menu was left in.
#include "app/menulinks.h"
#include "barlist/line_fixture.h"
#include "barlistscreen/frmbarlst.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/formshow.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/frmjobmaster.h"
#include "jobtracker/jtmclient.h"
#include "jobtracker/jtmdocuments.h"
#include "jobtracker/jtmsync.h"
#include "platform/http.h"
#include "releases/frmrelmaster.h"
#include "shipping/shipperrules.h"
#include "shipping/zzzship.h"
#include "store/barlistfile.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"
#include "store/jobtotals.h"
#include "store/releasefile.h"
#include "store/webclient.h"
#include "support/https_peer.h"
#include "support/scripted_dialogs.h"
#include "weights/totalsengine.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace tlv {
namespace {

using names = std::vector<std::string>;

// The service: keeps what it is sent by address, answers a lookup with what it keeps (404 and
// an empty body for what it does not), takes a bar list's POST under its job and release.
struct jtmroads_service {
    std::map<std::string, std::string> held;
    bool failbarlistpost = false;

    https_peer_answer answer(const https_peer_request& r) {
        const std::string path = r.path.substr(0, r.path.find('?'));
        if (path == "/users/login") return https_peer::json(200, R"({"token":"T0K3N"})");
        if (r.method == "GET") {
            if (path.starts_with("/releases/outdated/")) return https_peer::json(200, "TRUE");
            const auto it = held.find(path);
            return it == held.end() ? https_peer::json(404, "") : https_peer::json(200, it->second);
        }
        if (r.method == "DELETE") {
            // A job goes with its releases and lists, a release with its list.
            const std::string under = path.starts_with("/jobs/")       ? path.substr(5) + "/"
                                      : path.starts_with("/releases/") ? path.substr(9)
                                                                       : std::string();
            std::erase_if(held, [&](const auto& h) {
                if (h.first == path) return true;
                if (under.empty()) return false;
                const std::size_t slash = h.first.find('/', 1);
                const std::string rest = slash == std::string::npos ? "" : h.first.substr(slash);
                return (h.first.starts_with("/releases/") || h.first.starts_with("/barlists/")) &&
                       (path.starts_with("/jobs/") ? rest.starts_with(under) : rest == under);
            });
            return https_peer::json(204, "");
        }
        if (path == "/barlists/") {
            if (failbarlistpost) return https_peer::json(500, "oops");
            const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.body)).object();
            held["/barlists/" + o.value("jobNo").toString().toStdString() + "/" +
                 o.value("releaseNo").toString().toStdString()] = r.body;
            return https_peer::json(201, "{}");
        }
        held[path] = r.body;
        return https_peer::json(r.method == "POST" ? 201 : 200, "{}");
    }
    // The value of a key of the object kept at an address ("" when none).
    std::string value(const std::string& path, const char* key) const {
        const auto it = held.find(path);
        if (it == held.end()) return "";
        return QJsonDocument::fromJson(QByteArray::fromStdString(it->second)).object().value(key).toString().toStdString();
    }
    // The quantities of the bar list kept for a release.
    names quantities(const std::string& path) const {
        names out;
        const auto it = held.find(path);
        if (it == held.end()) return out;
        for (const QJsonValue& v : QJsonDocument::fromJson(QByteArray::fromStdString(it->second)).object().value("barlines").toArray())
            out.push_back(v.toObject().value("qty").toString().toStdString());
        return out;
    }
};

enum class jtmroads_mode { barlisting, detailing, estimating };
void PrintTo(jtmroads_mode m, std::ostream* os) {
    *os << (m == jtmroads_mode::barlisting ? "barlisting" : m == jtmroads_mode::detailing ? "detailing" : "estimating");
}

void jtmroads_setmode(jtmroads_mode m) {
    app.barlistingmode = m == jtmroads_mode::barlisting;
    app.detailingmode = m == jtmroads_mode::detailing;
    app.estimatingmode = m == jtmroads_mode::estimating;
}

jobline jtmroads_job(const char* number, const char* name, const char* customer) {
    jobline j{};
    j.Jobnumber = number;
    j.Jobname = name;
    j.customer = customer;
    j.szish = "I";
    j.lenim = "I";
    return j;
}

relline jtmroads_release(const char* number, const char* usage) {
    relline r{};
    r.Releasenumber = number;
    r.relno = number;
    r.Materialusage = usage;
    return r;
}

// Three sizes, bent and straight.
std::vector<barline> jtmroads_lines(std::int32_t first) {
    std::vector<barline> lines(1);
    const struct {
        const char* size;
        const char* type;
        const char* dims;
    } made[] = {{"4", "", ""}, {"5", "17", "A24 G12"}, {"6", "", ""}};
    std::int32_t n = 0;
    for (const auto& m : made) {
        barline b = test::bar(m.size, first + n, m.type, m.dims);
        b.line = ++n;
        b.taglen = 240 + 48 * n;
        b.mark = ("M" + std::to_string(n)).c_str();
        lines.push_back(b);
    }
    return lines;
}

class jtmroads_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    scripted_dialogs dialogs;
    https_peer peer;
    jtmroads_service service;

    jtmroads_test() {
        cfg.datadrive = "C:";
        for (const char* f : {"C:\\TALVERN\\DATA\\REL", "C:\\TALVERN\\DATA\\BARLISTS", "C:\\TALVERN\\DATA\\ESTIMATE",
                              "C:\\TALVERN\\SYSTEM\\misc", "C:\\TALVERN\\DATA\\shipper\\shipfils"})
            makefolder(f);
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
        createlockfile();
        install_chart_engine();
        test::put_material(1, "R", "I", "4", "#4-60", 0.668);
        test::put_material(2, "R", "I", "5", "#5-60", 1.043);
        test::put_material(3, "R", "I", "6", "#6-60", 1.502);
        writefiles();
        cfg.jobtrackerurl = peer.url();
        jtmsettings().connectseconds = 2;
        jtmsettings().transferseconds = 2;
        peer.trust();
        peer.responder = [this](const https_peer_request& r) { return service.answer(r); };
        install_jobtracker_client();
        app.jobtrackerauth = "Bearer T0K3N";
        cfg.jobtrackerused = true;
        // The service holds the production job and its first release already.
        service.held["/jobs/9301"] = R"({"jobNo": "9301","jobName": "NORTH YARD WALL"})";
        service.held["/releases/9301/9301-1"] = R"({"releaseNo": "9301-1"})";
    }
    ~jtmroads_test() override {
        for (form* f : loaded_forms()) f->hide();
        install_web_client(nullptr);
        install_http_trust("");
    }
    void SetUp() override { ASSERT_TRUE(peer.ok()) << peer.problem; }

    // Production job 9301 (two releases, a bar list, a detailing list), job 9302; the
    // estimating job list with a job of the same number 9301 and the estimate E9340.
    static void writefiles() {
        cfg.jobtrackerused = false;
        jtmroads_setmode(jtmroads_mode::barlisting);
        std::vector<jobline> jobs = {jobline{}, jtmroads_job("9301", "NORTH YARD WALL", "KESTREL BUILDERS"),
                                     jtmroads_job("9302", "SOUTH RAMP", "KESTREL BUILDERS")};
        fputahjoblst(jobs);
        std::vector<relline> rels = {relline{}, jtmroads_release("9301-1", "FOOTINGS"), jtmroads_release("9301-2", "WALLS")};
        fputahrellst("9301", rels);
        curjobline = jtmroads_job("9301", "NORTH YARD WALL", "KESTREL BUILDERS");
        currelline = jtmroads_release("9301-1", "FOOTINGS");
        fputahbarlstwithheader(barlistfilepath("9301-1"), jtmroads_lines(10));
        jtmroads_setmode(jtmroads_mode::detailing);
        currelline = jtmroads_release("9301-2", "WALLS");
        fputahbarlstwithheader(barlistfilepath("9301-2"), jtmroads_lines(20));
        jtmroads_setmode(jtmroads_mode::estimating);
        std::vector<jobline> bids = {jobline{}, jtmroads_job("9301", "BID ONLY TEST", "OTHER BIDDER CO"),
                                     jtmroads_job("E9340", "BID SCHOOL", "OTHER BIDDER CO")};
        fputahjoblst(bids);
        curjobline = jtmroads_job("E9340", "BID SCHOOL", "OTHER BIDDER CO");
        currelline = relline{};
        currelline.Releasenumber = "E9340";
        fputahbarlstwithheader(barlistfilepath("E9340"), jtmroads_lines(30));
        jtmroads_setmode(jtmroads_mode::barlisting);
        curjobline = jobline{};
        currelline = relline{};
    }

    names sent() const {
        names out;
        for (const https_peer_request& r : peer.requests) out.push_back(r.method + " " + r.path);
        return out;
    }
    std::string pending() const { return drive.drive.read_file("C:\\TALVERN\\DATA\\JOBTRACKER\\VKZjobspending.txt"); }

    static void key(int qt_key, Qt::KeyboardModifiers mods = {}) {
        QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QTest::keyClick(w, Qt::Key(qt_key), mods);
    }
    static void type(const std::string& text) {
        for (char c : text) QTest::keyClick(QApplication::focusWidget(), c);
    }
    // The button's Alt letter pressed where the focus is.
    static void press(form& f, const char* button) {
        const char letter = f.access_letter(button);
        ASSERT_NE(letter, 0) << button;
        key(letter >= 'A' ? Qt::Key_A + (letter - 'A') : Qt::Key_0 + (letter - '0'), Qt::AltModifier);
    }
    static void shown(form& f) {
        f.show();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    }

    // The bar-list screen of a release (an estimate: its job's estimate), shown and active.
    std::unique_ptr<frmBarlst> openlist(jtmroads_mode m, const char* release) {
        jtmroads_setmode(m);
        std::vector<jobline> jobs;
        fgetahjoblst(jobs);
        const std::string job = m == jtmroads_mode::estimating ? "E9340" : "9301";
        for (const jobline& j : jobs)
            if (sametext(j.Jobnumber.view(), job)) curjobline = j;
        currelline = relline{};
        currelline.Releasenumber = release;
        if (m != jtmroads_mode::estimating) {
            std::vector<relline> rels;
            fgetahrellst("9301", rels);
            for (const relline& r : rels)
                if (sametext(r.Releasenumber.view(), release)) currelline = r;
        }
        auto screen = std::make_unique<frmBarlst>();
        screen->Form_Load();
        shown(*screen);
        screen->zgrid().set_focus();
        return screen;
    }
};

const names jobandrelease1 = {"GET /jobs/9301", "PUT /jobs/9301", "GET /releases/9301/9301-1", "PUT /releases/9301/9301-1"};
const names barlist1 = {"DELETE /barlists/9301/9301-1", "POST /barlists/"};

// The first n of the requests.
names jtmroads_first(const names& all, std::size_t n) { return names(all.begin(), all.begin() + std::min(n, all.size())); }

names jtmroads_join(std::initializer_list<names> parts) {
    names out;
    for (const names& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// ---- every screen that uploads, in each mode ------------------------------------------------

class jtmroads_mode_test : public jtmroads_test, public ::testing::WithParamInterface<jtmroads_mode> {};

// A cell of job 9301 edited on the jobs screen: the production job (BARLISTING and DETAILING
// share it) is looked up and put; the estimating job of the same number is never sent, and the
// service's job keeps the production's name.
TEST_P(jtmroads_mode_test, the_jobs_screen_sends_a_production_job_only) {
    const jtmroads_mode m = GetParam();
    jtmroads_setmode(m);
    show_frmJobmaster();
    frmJobmaster* f = loadedjobmaster();
    ASSERT_NE(f, nullptr);
    shown(*f);
    f->zactivateindex(1, 2);
    f->grid().set_focus();
    type(" II");
    key(Qt::Key_Tab);
    if (m == jtmroads_mode::estimating) {
        EXPECT_EQ(sent(), names{});
        EXPECT_EQ(service.value("/jobs/9301", "jobName"), "NORTH YARD WALL");
    } else {
        EXPECT_EQ(sent(), (names{"GET /jobs/9301", "PUT /jobs/9301"}));
        EXPECT_EQ(service.value("/jobs/9301", "jobName"), "NORTH YARD WALL II");
        EXPECT_EQ(service.value("/jobs/9301", "contractor"), "KESTREL BUILDERS");
    }
    f->close();
    QApplication::processEvents();
    EXPECT_EQ(pending(), "");
}

// The bar-list screen saved (Alt+S) and left (Esc): a production list goes after each write,
// then the job and the release with their weights; an estimate sends nothing; a detailing
// list is never sent, and the production list made from it goes after "Update Production
// Barlist?" Yes (with No only the production job and release, whose weights did not change).
TEST_P(jtmroads_mode_test, the_bar_list_screen_sends_the_production_list_after_it_is_written) {
    const jtmroads_mode m = GetParam();
    const char* release = m == jtmroads_mode::barlisting ? "9301-1" : m == jtmroads_mode::detailing ? "9301-2" : "E9340";
    std::unique_ptr<frmBarlst> screen = openlist(m, release);
    press(*screen, "cmdSavefile");
    QApplication::processEvents();
    if (m == jtmroads_mode::barlisting) {
        EXPECT_EQ(sent(), barlist1);
        EXPECT_EQ(service.quantities("/barlists/9301/9301-1"), (names{"10", "11", "12"}));
    } else {
        EXPECT_EQ(sent(), names{});
    }
    if (m == jtmroads_mode::detailing) {
        // Nothing is sent before the question, and with No nothing of the list after it.
        dialogs.expect_message("Update Production Barlist?", vbNo);
        key(Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(sent(), (names{"GET /jobs/9301", "PUT /jobs/9301", "GET /releases/9301/9301-2",
                                 "POST /releases/9301/9301-2"}));
        EXPECT_EQ(service.held.count("/barlists/9301/9301-2"), 0u);
        // Again, with Yes: the production list is written from the detailing list, then sent.
        peer.requests.clear();
        screen = openlist(m, release);
        dialogs.expect_message("Update Production Barlist?", vbYes)
            .expect_message("Barlist File Not Found. Create Barlist from Detailing File?", vbYes);
        key(Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(sent(), (names{"DELETE /barlists/9301/9301-2", "POST /barlists/", "GET /jobs/9301", "PUT /jobs/9301",
                                 "GET /releases/9301/9301-2", "PUT /releases/9301/9301-2"}));
        EXPECT_EQ(service.quantities("/barlists/9301/9301-2"), (names{"20", "21", "22"}));
        EXPECT_EQ(service.value("/barlists/9301/9301-2", "releaseNo"), "9301-2");
    } else {
        key(Qt::Key_Escape);
        QApplication::processEvents();
        if (m == jtmroads_mode::barlisting) {
            EXPECT_EQ(sent(), jtmroads_join({barlist1, barlist1, jobandrelease1}));
            EXPECT_EQ(service.value("/releases/9301/9301-1", "materialUsage"), "FOOTINGS");
        } else {
            EXPECT_EQ(sent(), names{}) << "an estimate is never sent";
            EXPECT_EQ(service.held.count("/jobs/E9340"), 0u);
            EXPECT_EQ(service.value("/jobs/9301", "jobName"), "NORTH YARD WALL");
        }
    }
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(pending(), "");
}

INSTANTIATE_TEST_SUITE_P(modes, jtmroads_mode_test,
                         ::testing::Values(jtmroads_mode::barlisting, jtmroads_mode::detailing,
                                           jtmroads_mode::estimating),
                         [](const auto& info) {
                             std::ostringstream s;
                             PrintTo(info.param, &s);
                             return s.str();
                         });

// A release line edited on the releases screen (BARLISTING and DETAILING; estimating has no
// releases screen): the release is looked up and put.
TEST_F(jtmroads_test, the_releases_screen_sends_the_release) {
    for (const jtmroads_mode m : {jtmroads_mode::barlisting, jtmroads_mode::detailing}) {
        SCOPED_TRACE(m == jtmroads_mode::barlisting ? "barlisting" : "detailing");
        peer.requests.clear();
        jtmroads_setmode(m);
        curjobline = jtmroads_job("9301", "NORTH YARD WALL", "KESTREL BUILDERS");
        auto screen = std::make_unique<frmRelmaster>();
        shown(*screen);
        screen->zactivaterowcol(1, 4);
        screen->grid().set_focus();
        type(" A");
        key(Qt::Key_Tab);
        QApplication::processEvents();
        // The screen's activation asks for the changed delivery dates first (once in 5 s).
        names got = sent();
        if (!got.empty() && got.front().starts_with("GET /releases/outdated/")) got.erase(got.begin());
        EXPECT_EQ(got, (names{"GET /releases/9301/9301-1", "PUT /releases/9301/9301-1"}));
        const std::string usage = service.value("/releases/9301/9301-1", "materialUsage");
        EXPECT_TRUE(usage.starts_with("FOOTINGS") && usage.ends_with(" A")) << usage;
        screen->hide();
    }
}

// The shipment screen writes the shipper into the releases it ships and sends each release.
TEST_F(jtmroads_test, the_shipment_screen_sends_the_releases_it_ships) {
    cfg.highestshipperno = "1234";
    drive.drive.write_file("C:\\TALVERN\\DATA\\shipper\\shiphigh.TXT", "1234\r\n");
    auto screen = std::make_unique<zzzship>();
    screen->Form_Activate();
    dialogs.expect_message("Shipper Not Found - Add It To File?", vbYes, std::string("1235"));
    screen->setboxtext("txtShipperno", "N");
    screen->txtShipperno_LostFocus();
    screen->setboxtext("txtJobno", "9301");
    screen->txtJobno_LostFocus();
    QListWidget* l = screen->list("lstRels");
    bool added = false;
    for (int i = 0; i < l->count() && !added; ++i)
        if (releaselistnumber(l->item(i)->text().toStdString()) == "9301-1") {
            l->setCurrentRow(i);
            screen->lstRels_DblClick();
            added = true;
        }
    ASSERT_TRUE(added);
    ASSERT_TRUE(screen->Form_QueryUnload());
    EXPECT_EQ(sent(), (names{"GET /releases/9301/9301-1", "PUT /releases/9301/9301-1"}));
    EXPECT_EQ(service.value("/releases/9301/9301-1", "shipperNo"), "1235");
}

// Deleting a job on the jobs screen deletes it on the service, outside estimating only.
TEST_F(jtmroads_test, deleting_a_job_deletes_it_on_the_service_outside_estimating) {
    for (const jtmroads_mode m : {jtmroads_mode::barlisting, jtmroads_mode::estimating}) {
        SCOPED_TRACE(m == jtmroads_mode::barlisting ? "barlisting" : "estimating");
        peer.requests.clear();
        jtmroads_setmode(m);
        show_frmJobmaster();
        frmJobmaster* f = loadedjobmaster();
        ASSERT_NE(f, nullptr);
        shown(*f);
        f->zactivateindex(2, 1);
        f->grid().set_focus();
        const std::string number = m == jtmroads_mode::barlisting ? "9302" : "E9340";
        dialogs.expect_message("Are you SURE", vbYes);
        key(Qt::Key_F2);
        for (std::size_t i = 0; i < number.size(); ++i) key(Qt::Key_Backspace);
        key(Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(sent(), m == jtmroads_mode::barlisting ? names{"DELETE /jobs/9302"} : names{});
        f->close();
        QApplication::processEvents();
    }
}

// ---- the service's faults --------------------------------------------------------------------

// The service takes the bar list's DELETE and fails its POST: the release's list is gone on the
// service and job 9301 waits, said once. After the service is back a new session's login sends
// the job whole, its releases and their lists, and the pending file goes.
TEST_F(jtmroads_test, a_failed_post_is_sent_whole_at_the_next_sessions_login) {
    service.held["/barlists/9301/9301-1"] = "{}";
    service.failbarlistpost = true;
    {
        std::unique_ptr<frmBarlst> screen = openlist(jtmroads_mode::barlisting, "9301-1");
        dialogs.expect_message("could not be updated: it answered with status 500", vbOK, "Rez Izadeda");
        press(*screen, "cmdSavefile");
        QApplication::processEvents();
        EXPECT_EQ(sent(), barlist1);
        EXPECT_EQ(service.held.count("/barlists/9301/9301-1"), 0u);
        EXPECT_EQ(pending(), "9301\r\n");
        screen->hide();
    }
    // A new session: the state of the run is gone; the service is back.
    reset_all_state();
    cfg.datadrive = "C:";
    cfg.jobtrackerurl = peer.url();
    cfg.jobtrackerused = true;
    peer.trust();
    install_jobtracker_client();
    service.failbarlistpost = false;
    peer.requests.clear();
    app.jobtrackeruser = "ann";
    app.jobtrackerpassword = "pw";
    dialogs.expect_message("Total Database Barlines Created = 3", vbOK, "Rez Izadeda - Pending Jobs Updated");
    menu_links links;
    links.jtmlogin();
    EXPECT_EQ(app.jobtrackerauth, "Bearer T0K3N");
    EXPECT_EQ(sent(), (names{"POST /users/login", "GET /jobs/9301", "PUT /jobs/9301", "GET /releases/9301/9301-1",
                             "PUT /releases/9301/9301-1", "DELETE /barlists/9301/9301-1", "POST /barlists/",
                             "GET /releases/9301/9301-2", "POST /releases/9301/9301-2",
                             "DELETE /barlists/9301/9301-2", "POST /barlists/"}));
    EXPECT_EQ(service.quantities("/barlists/9301/9301-1"), (names{"10", "11", "12"}));
    EXPECT_FALSE(drive.drive.exists("C:\\TALVERN\\DATA\\JOBTRACKER\\VKZjobspending.txt"));
    EXPECT_EQ(dialogs.remaining(), 0u);
}

// The same, the service back within the session. While it refuses bar lists, the rest of that
// save (the job and the release it takes), the periodic step and a change of another job do not
// send the waiting job again, and nothing more is said; the next bar list it takes sends the
// waiting job whole after it. A service that could not be reached is back with any request it
// takes.
class jtmroads_back_test : public jtmroads_test, public ::testing::WithParamInterface<bool> {};

TEST_P(jtmroads_back_test, the_next_change_the_service_takes_sends_the_waiting_jobs) {
    const bool refusesbarlists = GetParam(); // else: each connection closes unanswered
    bool down = true;
    peer.responder = [&](const https_peer_request& r) {
        if (down && !refusesbarlists) {
            https_peer_answer closed;
            closed.what = https_peer_answer::close;
            return closed;
        }
        service.failbarlistpost = down;
        return service.answer(r);
    };
    std::unique_ptr<frmBarlst> screen = openlist(jtmroads_mode::barlisting, "9301-1");
    dialogs.expect_message(refusesbarlists ? "it answered with status 500" : "Connection closed: the service gave no answer.",
                           vbOK, "Rez Izadeda");
    key(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(pending(), "9301\r\n");
    if (refusesbarlists) {
        EXPECT_EQ(sent(), jtmroads_join({barlist1, jobandrelease1})) << "the waiting job is not sent again at once";
        peer.requests.clear();
        jtmperiodicsync();
        jtmputjob(jtmroads_job("9302", "SOUTH RAMP", "KESTREL BUILDERS"));
        ASSERT_EQ(peer.requests.size(), 3u);
        EXPECT_EQ(jtmroads_first(sent(), 1)[0].rfind("GET /releases/outdated/", 0), 0u);
        EXPECT_EQ(sent()[1], "GET /jobs/9302");
        EXPECT_EQ(sent()[2], "POST /jobs/9302");
        EXPECT_EQ(pending(), "9301\r\n");
    }
    EXPECT_EQ(dialogs.messages().size(), 1u) << "said once";
    // Back: the next save sends its list, then the waiting job whole, and the file goes.
    down = false;
    peer.requests.clear();
    screen = openlist(jtmroads_mode::barlisting, "9301-1");
    dialogs.expect_message("Total Database Barlines Created = 3", vbOK, "Rez Izadeda - Pending Jobs Updated");
    press(*screen, "cmdSavefile");
    QApplication::processEvents();
    names got = sent();
    if (!got.empty() && got.front().starts_with("GET /releases/outdated/")) got.erase(got.begin());
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(jtmroads_first(got, 4), jtmroads_join({barlist1, {"GET /jobs/9301", "PUT /jobs/9301"}}));
    EXPECT_EQ(service.quantities("/barlists/9301/9301-1"), (names{"10", "11", "12"}));
    EXPECT_FALSE(drive.drive.exists("C:\\TALVERN\\DATA\\JOBTRACKER\\VKZjobspending.txt"));
    EXPECT_EQ(dialogs.remaining(), 0u);
    screen->hide();
}

INSTANTIATE_TEST_SUITE_P(faults, jtmroads_back_test, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "refused" : "unreachable"); });

// A pending run sends each job's lists in that job's own units, as its bar-list screen saves
// them (millimetres and their weights for a metric job, whatever job the session was on), and
// leaves the current job, release and units as it found them: it may run inside a save.
TEST_F(jtmroads_test, the_pending_run_sends_each_list_in_its_jobs_units) {
    jobline metric = jtmroads_job("9303", "HARBOUR PIER DECK", "OSPREY CIVIL");
    metric.lenim = "M";
    std::vector<jobline> jobs;
    fgetahjoblst(jobs);
    jobs.push_back(metric);
    fputahjoblst(jobs);
    const relline pier = jtmroads_release("9303-1", "PIER CAP");
    std::vector<relline> rels = {relline{}, pier};
    fputahrellst("9303", rels);
    std::vector<barline> lines(1);
    lines.push_back(test::bar("5", 12));
    lines.push_back(test::bar("6", 4));
    lines[1].taglen = 6000;
    lines[2].taglen = 12000;
    // The list saved from its screen: the job's units in force.
    curjobline = metric;
    currelline = pier;
    setunitsfromjob();
    ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath("9303-1"), lines));
    ASSERT_EQ(sent(), (names{"DELETE /barlists/9303/9303-1", "POST /barlists/"}));
    const std::string saved = peer.requests.back().body;
    EXPECT_NE(saved.find(R"("taglen": "6000")"), std::string::npos) << saved;

    // The session on an imperial job, the metric one waiting.
    curjobline = jtmroads_job("9301", "NORTH YARD WALL", "KESTREL BUILDERS");
    currelline = jtmroads_release("9301-1", "FOOTINGS");
    setunitsfromjob();
    ASSERT_TRUE(addtopendingjobs("9303"));
    peer.requests.clear();
    dialogs.expect_message("Total Database Barlines Created = 2", vbOK, "Rez Izadeda - Pending Jobs Updated");
    std::int32_t stop = 0;
    jtminitialize(stop, true);
    ASSERT_EQ(sent(), (names{"GET /jobs/9303", "POST /jobs/9303", "GET /releases/9303/9303-1",
                             "POST /releases/9303/9303-1", "DELETE /barlists/9303/9303-1", "POST /barlists/"}));
    EXPECT_EQ(peer.requests.back().body, saved) << "the run sends what the save sent";
    EXPECT_EQ(trimvalue(curjobline.Jobnumber.view()), "9301");
    EXPECT_EQ(trimvalue(currelline.Releasenumber.view()), "9301-1");
    EXPECT_TRUE(app.imperialmode);
    EXPECT_FALSE(app.metricmode);
    EXPECT_FALSE(drive.drive.exists("C:\\TALVERN\\DATA\\JOBTRACKER\\VKZjobspending.txt"));
}

// A service that takes the request and never answers: the first save waits once (the test's
// bounded wait) and says the service is not answering; the second save and the leaving of the
// screen send nothing and wait on nothing, and the job waits for the next start.
TEST_F(jtmroads_test, a_hanging_service_is_waited_on_once_a_session) {
    jtmsettings().transferseconds = 0.5;
    https_peer_answer hang;
    hang.what = https_peer_answer::stall;
    peer.responder = [hang](const https_peer_request&) { return hang; };
    std::unique_ptr<frmBarlst> screen = openlist(jtmroads_mode::barlisting, "9301-1");
    dialogs.expect_message("is not answering: The service did not answer in time.", vbOK, "Rez Izadeda");
    press(*screen, "cmdSavefile");
    QApplication::processEvents();
    EXPECT_EQ(sent(), names{"DELETE /barlists/9301/9301-1"});
    EXPECT_TRUE(jtmnotanswering());
    press(*screen, "cmdSavefile");
    QApplication::processEvents();
    key(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(screen->isVisible());
    jtmperiodicsync();
    EXPECT_EQ(sent(), names{"DELETE /barlists/9301/9301-1"}) << "nothing more is sent this session";
    EXPECT_EQ(dialogs.messages().size(), 1u) << "said once";
    EXPECT_EQ(pending(), "9301\r\n");
}

// A job typed on the jobs screen while the service answers 503 waits on the pending list. The
// next change the service takes runs the list before the screen saved the job master: the job
// is not in the job file yet, so it stays (it is not dropped); once the screen saved it, the
// next change the service takes sends it, and only then does it leave the list.
TEST_F(jtmroads_test, a_job_typed_while_the_service_fails_waits_until_the_service_took_it) {
    bool down = true;
    peer.responder = [&](const https_peer_request& r) { return down ? https_peer::json(503, "busy") : service.answer(r); };
    show_frmJobmaster();
    frmJobmaster* f = loadedjobmaster();
    ASSERT_NE(f, nullptr);
    shown(*f);
    f->zactivateindex(2, 1);
    f->grid().set_focus();
    key(Qt::Key_Down);
    dialogs.expect_message("could not be updated: it answered with status 503\r\n\r\nJob 9152 is kept on the pending list",
                           vbOK, "Rez Izadeda");
    type("9152");
    key(Qt::Key_Tab);
    // Its size and length modes, as a new job needs them.
    for (const int col : {4, 5}) {
        f->zactivateindex(3, col);
        f->grid().set_focus();
        type("I");
        key(Qt::Key_Tab);
    }
    QApplication::processEvents();
    EXPECT_EQ(pending(), "9152\r\n");
    // Back: another job's change is taken; 9152 is not in the job file yet and stays.
    down = false;
    peer.requests.clear();
    f->zactivateindex(1, 2);
    f->grid().set_focus();
    type(" II");
    key(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(sent(), (names{"GET /jobs/9301", "PUT /jobs/9301"}));
    EXPECT_EQ(pending(), "9152\r\n") << "not dropped";
    EXPECT_EQ(service.held.count("/jobs/9152"), 0u);
    // The screen saves the job master as it closes; the next change taken sends 9152.
    f->close();
    QApplication::processEvents();
    dialogs.expect_message("Total Database Barlines Created = 0", vbOK, "Rez Izadeda - Pending Jobs Updated");
    jtmputjob(jtmroads_job("9302", "SOUTH RAMP", "KESTREL BUILDERS"));
    EXPECT_EQ(service.held.count("/jobs/9152"), 1u);
    EXPECT_FALSE(drive.drive.exists("C:\\TALVERN\\DATA\\JOBTRACKER\\VKZjobspending.txt"));
    EXPECT_EQ(dialogs.remaining(), 0u);
}

// A job renamed on the jobs screen by keys: the old job goes from the service with its releases
// and its list, and the new one arrives whole, its releases and its list with it.
TEST_F(jtmroads_test, a_renamed_job_leaves_the_service_and_arrives_whole_under_its_new_number) {
    service.held["/releases/9301/9301-2"] = R"({"releaseNo": "9301-2"})";
    service.held["/barlists/9301/9301-1"] = R"({"releaseNo":"9301-1","jobNo":"9301","barlines":[]})";
    show_frmJobmaster();
    frmJobmaster* f = loadedjobmaster();
    ASSERT_NE(f, nullptr);
    shown(*f);
    f->zactivateindex(1, 1);
    f->grid().set_focus();
    dialogs.expect_message("Rename Job # from 9301 to 9309", vbYes).expect_message("Are you SURE you are sure??", vbYes);
    key(Qt::Key_F2);
    for (int i = 0; i < 4; ++i) key(Qt::Key_Backspace);
    type("9309");
    key(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(dialogs.remaining(), 0u);
    ASSERT_FALSE(peer.requests.empty());
    EXPECT_EQ(sent().front(), "DELETE /jobs/9301");
    for (const auto& h : service.held) EXPECT_EQ(h.first.find("/9301"), std::string::npos) << h.first;
    EXPECT_EQ(service.value("/jobs/9309", "jobName"), "NORTH YARD WALL");
    EXPECT_EQ(service.value("/releases/9309/9309-1", "materialUsage"), "FOOTINGS");
    EXPECT_EQ(service.value("/releases/9309/9309-2", "materialUsage"), "WALLS");
    EXPECT_EQ(service.quantities("/barlists/9309/9309-1"), (names{"10", "11", "12"}));
    EXPECT_EQ(pending(), "");
    f->close();
    QApplication::processEvents();
}

// A release renamed on the releases screen by keys: the old release goes from the service with
// its list, the new one arrives with its list.
TEST_F(jtmroads_test, a_renamed_release_leaves_the_service_and_arrives_with_its_list) {
    service.held["/barlists/9301/9301-1"] = R"({"releaseNo":"9301-1","jobNo":"9301","barlines":[]})";
    curjobline = jtmroads_job("9301", "NORTH YARD WALL", "KESTREL BUILDERS");
    auto screen = std::make_unique<frmRelmaster>();
    shown(*screen);
    screen->zactivaterowcol(1, 1);
    screen->grid().set_focus();
    dialogs.expect_message("Are you SURE?", vbYes, "Rename Release 9301-1 to 9301-5")
        .expect_message("has just been RENAMED TO", vbOK, "Rename Release");
    key(Qt::Key_F2);
    for (int i = 0; i < 6; ++i) key(Qt::Key_Backspace);
    type("9301-5");
    key(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(service.held.count("/releases/9301/9301-1"), 0u);
    EXPECT_EQ(service.held.count("/barlists/9301/9301-1"), 0u);
    EXPECT_EQ(service.value("/releases/9301/9301-5", "materialUsage"), "FOOTINGS");
    EXPECT_EQ(service.quantities("/barlists/9301/9301-5"), (names{"10", "11", "12"}));
    EXPECT_EQ(pending(), "");
    screen->hide();
}

// The service given up within a pending run (its token refused, the login again refused, the
// user going on without it): nothing of what was not sent leaves the pending list, and no
// second login is tried for the jobs after it.
TEST_F(jtmroads_test, a_service_given_up_within_a_pending_run_keeps_every_job_waiting) {
    ASSERT_TRUE(addtopendingjobs("9301"));
    ASSERT_TRUE(addtopendingjobs("9302"));
    peer.responder = [this](const https_peer_request& r) {
        if (r.path == "/users/login") return https_peer::json(500, "down");
        if (r.path == "/jobs/9301") return https_peer::json(401, "token expired");
        return service.answer(r);
    };
    dialogs.expect_message("Quit Talvern?", vbNo)
        .expect_message("WILL NOT BE UPDATED", vbOK)
        .expect_message("could not be updated: it answered with status 401", vbOK, "Rez Izadeda")
        .expect_message("Not taken by the service, kept on the pending list: 9301\r\n\r\nNot sent this time, kept on "
                        "the pending list: 9302",
                        vbOK,
                        "Rez Izadeda - Pending Jobs Updated");
    std::int32_t stop = 0;
    jtminitialize(stop, true);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(sent(), (names{"GET /jobs/9301", "POST /users/login"}));
    EXPECT_EQ(pending(), "9301\r\n9302\r\n");
}

// A reply cut mid-body as the bar-list screen is left: the service may have taken the list, so
// the save sends it once, says it once, runs no pending run that would send it again, and
// ends at once; the job waits and goes whole with the next change the service takes.
TEST_F(jtmroads_test, a_reply_cut_mid_body_is_not_sent_again_within_the_save) {
    peer.responder = [&](const https_peer_request& r) {
        https_peer_answer a = service.answer(r);
        if (r.method == "POST" && r.path == "/barlists/") a.what = https_peer_answer::cut;
        return a;
    };
    std::unique_ptr<frmBarlst> screen = openlist(jtmroads_mode::barlisting, "9301-1");
    dialogs.expect_message("could not be updated", vbOK, "Rez Izadeda");
    key(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(dialogs.messages().size(), 1u) << "one box";
    names got = sent();
    EXPECT_EQ(std::count(got.begin(), got.end(), "POST /barlists/"), 1) << ::testing::PrintToString(got);
    EXPECT_EQ(std::count(got.begin(), got.end(), "DELETE /barlists/9301/9301-1"), 1);
    EXPECT_EQ(pending(), "9301\r\n");
    // The next change the service takes sends the job whole.
    peer.responder = [this](const https_peer_request& r) { return service.answer(r); };
    dialogs.expect_message("Total Database Barlines Created = 3", vbOK, "Rez Izadeda - Pending Jobs Updated");
    jtmputjob(jtmroads_job("9302", "SOUTH RAMP", "KESTREL BUILDERS"));
    EXPECT_EQ(service.quantities("/barlists/9301/9301-1"), (names{"10", "11", "12"}));
    EXPECT_EQ(pending(), "");
    EXPECT_EQ(dialogs.remaining(), 0u);
}

// The master menu left in ESTIMATING: the periodic step hands over the production's tag PDF
// under its production job (the header of BARLISTS\9301-1.DAT), never loses it for want of an
// estimate of that name, and asks the service for the changed delivery dates.
TEST_F(jtmroads_test, the_periodic_step_works_on_the_production_files_in_every_mode) {
    drive.drive.write_file("C:\\TALVERN\\DATA\\JOBTRACKER\\PDFTAGS\\9301-1.PDF", "%PDF-1.4 tags");
    jtmroads_setmode(jtmroads_mode::estimating);
    jtmperiodicsync();
    EXPECT_TRUE(app.estimatingmode) << "the mode is put back";
    ASSERT_GE(peer.requests.size(), 3u);
    EXPECT_EQ(jtmroads_first(sent(), 2), (names{"GET /taglists/9301/9301-1", "POST /taglists/9301/9301-1"}));
    EXPECT_EQ(sent()[2].rfind("GET /releases/outdated/", 0), 0u) << sent()[2];
    EXPECT_EQ(service.value("/taglists/9301/9301-1", "jobNo"), "9301");
    EXPECT_FALSE(drive.drive.exists("C:\\TALVERN\\DATA\\JOBTRACKER\\PDFTAGS\\9301-1.PDF"));
    EXPECT_TRUE(drive.drive.exists("C:\\TALVERN\\DATA\\JOBTRACKER\\PDFTAGSARCHIVE\\9301-1.PDF"));
}

} // namespace
} // namespace tlv
