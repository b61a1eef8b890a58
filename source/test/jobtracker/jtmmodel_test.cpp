// The job-tracking client against a model of the service, over a random week of a shop's
// changes: jobs, releases and bar lists made, edited, renamed and deleted, in both units, in
// bar listing, detailing and estimating, through the same store and client calls the screens
// make, one session a day. The service fails at random: 503 and 500 (nothing taken), a
// request that hangs, a reply cut mid-body after the change was taken, a restart that drops
// the connection and every token. After a last session on a healthy service the service holds
// exactly the shop's production jobs, releases and bar lists, each once, with the figures and
// names the shop's files hold, and nothing waits on a pending list. Every session says a
// failure at most once.
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/jobunitshold.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "app/menulinks.h"
#include "barlist/line_fixture.h"
#include "jobtracker/jtmclient.h"
#include "jobtracker/jtmjson.h"
#include "jobtracker/jtmsync.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/http.h"
#include "store/barlistfile.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"
#include "store/jobtotals.h"
#include "store/releasefile.h"
#include "store/renumber.h"
#include "store/storeops.h"
#include "store/webclient.h"
#include "support/https_peer.h"
#include "support/test_clock.h"
#include "store/fileaccess.h"
#include "weights/totalsengine.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tlv {
namespace {

using jtmmodel_key = std::pair<std::string, std::string>; // job, release

// The service: what it holds, and the faults it plays at random while `faultrate` is above 0.
// A POST of a record it holds is refused (409), a PUT of one it does not hold too (404), a
// release of a job it does not hold and a list of a release it does not hold too (422); a bar
// list's POST adds a list (a second POST without a DELETE would hold two); deleting a job takes
// whatever it holds under the job's number, deleting a release its list.
struct jtmmodel_service {
    std::map<std::string, std::string> jobs;
    std::map<jtmmodel_key, std::string> releases;
    std::multimap<jtmmodel_key, std::string> barlists;
    std::string token = "T0";
    int restarts = 0;
    double faultrate = 0;
    std::mt19937 rng;
    std::map<std::string, int> faults; // played, by kind

    explicit jtmmodel_service(unsigned seed) : rng(seed) {}

    static std::string segment(const std::string& s) { return QUrl::fromPercentEncoding(QByteArray::fromStdString(s)).toStdString(); }
    static std::vector<std::string> parts(const std::string& path) {
        std::vector<std::string> out;
        std::size_t from = 1;
        while (from <= path.size()) {
            const std::size_t slash = std::min(path.find('/', from), path.size());
            out.push_back(segment(path.substr(from, slash - from)));
            from = slash + 1;
        }
        return out;
    }
    static https_peer_answer say(int status, std::string body = "") { return https_peer::json(status, std::move(body)); }

    // Takes the request as the service would, or not; its answer.
    https_peer_answer apply(const https_peer_request& r, const std::vector<std::string>& p) {
        const std::string& m = r.method;
        if (p.size() == 2 && p[0] == "jobs") {
            const auto it = jobs.find(p[1]);
            if (m == "GET") return it == jobs.end() ? say(404) : say(200, it->second);
            if (m == "POST" && it != jobs.end()) return say(409, "held");
            if (m == "PUT" && it == jobs.end()) return say(404);
            if (m == "POST" || m == "PUT") {
                jobs[p[1]] = r.body;
                return say(m == "POST" ? 201 : 200, "{}");
            }
            if (m == "DELETE") {
                const std::size_t held = (it != jobs.end() ? 1 : 0) +
                                         std::erase_if(releases, [&](const auto& e) { return e.first.first == p[1]; }) +
                                         std::erase_if(barlists, [&](const auto& e) { return e.first.first == p[1]; });
                if (it != jobs.end()) jobs.erase(it);
                return say(held > 0 ? 204 : 404);
            }
        }
        if (p.size() >= 2 && p[0] == "releases" && p[1] == "outdated") return say(200, "TRUE");
        if (p.size() == 3 && (p[0] == "releases" || p[0] == "barlists")) {
            const jtmmodel_key k{p[1], p[2]};
            if (p[0] == "barlists" && m == "DELETE") {
                const bool held = barlists.count(k) > 0;
                barlists.erase(k);
                return say(held ? 204 : 404);
            }
            const auto it = releases.find(k);
            if (m == "GET") return it == releases.end() ? say(404) : say(200, it->second);
            if ((m == "POST" || m == "PUT") && !jobs.count(p[1])) return say(422, "no such job");
            if (m == "POST" && it != releases.end()) return say(409, "held");
            if (m == "PUT" && it == releases.end()) return say(404);
            if (m == "POST" || m == "PUT") {
                releases[k] = r.body;
                return say(m == "POST" ? 201 : 200, "{}");
            }
            if (m == "DELETE") {
                if (it == releases.end()) return say(404);
                releases.erase(it);
                barlists.erase(k);
                return say(204);
            }
        }
        if (p.size() == 2 && p[0] == "barlists" && p[1].empty() && m == "POST") {
            const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.body)).object();
            if (o.isEmpty()) return say(400, "not a bar list");
            if (!releases.count({o.value("jobNo").toString().toStdString(), o.value("releaseNo").toString().toStdString()}))
                return say(422, "no such release");
            barlists.emplace(jtmmodel_key{o.value("jobNo").toString().toStdString(), o.value("releaseNo").toString().toStdString()},
                             r.body);
            return say(201, "{}");
        }
        return say(200, "");
    }

    https_peer_answer answer(const https_peer_request& r) {
        const std::string path = r.path.substr(0, r.path.find('?'));
        const std::vector<std::string> p = parts(path);
        const bool login = path == "/users/login";
        std::uniform_real_distribution<double> chance(0, 1);
        // A fault, and which: 503, 500, a hang (taken or not), a cut reply (taken), a restart.
        if (faultrate > 0 && chance(rng) < (login ? faultrate / 3 : faultrate)) {
            const int kind = std::uniform_int_distribution<int>(0, 5)(rng);
            https_peer_answer a;
            switch (kind) {
            case 0: ++faults["503"]; return say(503, "<html>Service Unavailable</html>");
            case 1: ++faults["500"]; return say(500, "oops");
            case 2:
            case 3:
                ++faults["hang"];
                if (kind == 3 && !login) (void)apply(r, p);
                a.what = https_peer_answer::stall;
                return a;
            case 4:
                if (login) break;
                ++faults["cut"];
                a = apply(r, p);
                a.what = https_peer_answer::cut;
                return a;
            default:
                ++faults["restart"];
                token = "T" + std::to_string(++restarts);
                a.what = https_peer_answer::close;
                return a;
            }
        }
        if (login) return say(200, R"({"token":")" + token + R"("})");
        if (r.header("Authorization") != "Bearer " + token) return say(401, "token expired");
        return apply(r, p);
    }
};

// The boxes of a session, answered as a user at the screen would: the login given up goes on
// without the service, every other box is taken with its default.
struct jtmmodel_dialogs : dialogs {
    std::vector<std::string> texts;
    jtmmodel_dialogs() { install_dialogs(this); }
    ~jtmmodel_dialogs() override { install_dialogs(nullptr); }
    int message(std::string_view prompt, int style, std::string_view title) override {
        texts.push_back(std::string(title) + ": " + std::string(prompt));
        const int buttons = style & 7;
        if (buttons == vbYesNo || buttons == vbYesNoCancel) return vbNo;
        if (buttons == vbOKCancel) return vbOK;
        return vbOK;
    }
    std::string input(std::string_view, std::string_view, std::string_view, bool* cancelled) override {
        if (cancelled) *cancelled = true;
        return "";
    }
    std::string open_file(std::string_view, std::string_view, std::string_view) override { return ""; }
    std::string save_file(std::string_view, std::string_view, std::string_view) override { return ""; }
    std::string pick_folder(std::string_view, std::string_view) override { return ""; }
    int count(std::string_view part) const {
        int n = 0;
        for (const std::string& t : texts) n += t.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
};

enum class jtmmodel_mode { barlisting, detailing, estimating };
void jtmmodel_setmode(jtmmodel_mode m) {
    app.barlistingmode = m == jtmmodel_mode::barlisting;
    app.detailingmode = m == jtmmodel_mode::detailing;
    app.estimatingmode = m == jtmmodel_mode::estimating;
}

// Names that fill their fields, and the shop's own marks: quotes, an apostrophe, an ampersand,
// Windows-1252 letters.
const char* const jtmmodel_names[] = {"O'NEIL, \"BROS\" & S\xf8N", "Quay St, Bridge \"N\"", "NORTH YARD RETAINING WALL",
                             "HARBOUR PIER DECK", "CAF\xc9 ROYALE \x80 WING", "SOUTH RAMP"};

class jtmmodel_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    // The store's short pauses between file steps pass at once.
    test_clock clock{1000.0, 0.01};
    jtmmodel_dialogs dialogs;
    https_peer peer;
    jtmmodel_service service{2};
    std::mt19937 rng{14};
    int nextjob = 9100;
    std::vector<std::string> gone; // numbers renamed or deleted, for a later job to take again

    void SetUp() override {
        ASSERT_TRUE(peer.ok()) << peer.problem;
        peer.responder = [this](const https_peer_request& r) { return service.answer(r); };
        for (const char* f : {"C:\\TALVERN\\DATA\\REL", "C:\\TALVERN\\DATA\\BARLISTS", "C:\\TALVERN\\DATA\\ESTIMATE",
                              "C:\\TALVERN\\SYSTEM\\misc", "C:\\TALVERN\\DATA\\shipper\\shipfils"})
            makefolder(f);
    }
    ~jtmmodel_test() override {
        install_web_client(nullptr);
        install_http_trust("");
    }

    // A new day: Talvern starts again (nothing of the last session's state stays) and logs in.
    void startsession() {
        reset_all_state();
        cfg.datadrive = "C:";
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
        createlockfile();
        install_chart_engine();
        test::put_material(1, "R", "I", "4", "#4-60", 0.668);
        test::put_material(2, "R", "I", "5", "#5-60", 1.043);
        test::put_material(3, "R", "I", "6", "#6-60", 1.502);
        cfg.jobtrackerurl = peer.url();
        cfg.jobtrackerused = true;
        jtmsettings().connectseconds = 2;
        jtmsettings().transferseconds = 0.3;
        peer.trust();
        install_jobtracker_client();
        app.jobtrackeruser = "ann";
        app.jobtrackerpassword = "pw";
        jtmmodel_setmode(jtmmodel_mode::barlisting);
        dialogs.texts.clear();
        menu_links links;
        links.jtmlogin();
    }
    // The day ends: the master menu's last periodic step. Each failure was said once.
    void endsession() {
        jtmperiodicsync();
        EXPECT_LE(dialogs.count("could not be updated"), 1);
        EXPECT_LE(dialogs.count("is not answering"), 1);
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

    static std::vector<jobline> joblist() {
        std::vector<jobline> jobs(1);
        EXPECT_TRUE(fgetahjoblst(jobs).ok);
        if (jobs.empty()) jobs.resize(1);
        return jobs;
    }
    static std::vector<relline> rels(const std::string& job) {
        std::vector<relline> list(1);
        EXPECT_TRUE(fgetahrellst(job, list).ok);
        if (list.empty()) list.resize(1);
        return list;
    }
    // The production jobs the shop holds (index into the job master).
    std::vector<std::size_t> jobindexes(const std::vector<jobline>& jobs) const {
        std::vector<std::size_t> out;
        for (std::size_t i = 1; i < jobs.size(); ++i)
            if (!isblank(jobs[i].Jobnumber.view())) out.push_back(i);
        return out;
    }
    std::string freshjob() {
        if (!gone.empty() && chance(0.3)) {
            const std::size_t i = static_cast<std::size_t>(pick(static_cast<int>(gone.size())));
            const std::string again = gone[i];
            gone.erase(gone.begin() + static_cast<std::ptrdiff_t>(i));
            // A number taken again only when no file of it is left.
            if (!datafileexists(releasefilepath(cfg.datadrive, again))) return again;
        }
        return std::to_string(nextjob++);
    }
    // Lines of three sizes, bent and straight, in the job's units.
    std::vector<barline> lines(bool metric) {
        std::vector<barline> out(1);
        const int n = 1 + pick(4);
        const char* sizes[] = {"4", "5", "6"};
        for (int i = 1; i <= n; ++i) {
            barline b = chance(0.4) ? test::bar(sizes[pick(3)], 1 + pick(40), "17", metric ? "A600 G300" : "A24 G12")
                                    : test::bar(sizes[pick(3)], 1 + pick(40));
            b.line = i;
            b.taglen = metric ? 1000 + 50 * pick(220) : 240 + 4 * pick(400);
            b.mark = ("M" + std::to_string(i) + (chance(0.2) ? "'" : "")).c_str();
            out.push_back(b);
        }
        return out;
    }

    // --- the shop's changes, each as its screen makes it -----------------------------------

    // A job typed on the jobs screen: the job master saved, the job sent.
    void newjob(jtmmodel_mode m) {
        jtmmodel_setmode(m);
        std::vector<jobline> jobs = joblist();
        jobline j{};
        j.Jobnumber = freshjob();
        if (m == jtmmodel_mode::estimating) j.Jobnumber = "E" + trimvalue(j.Jobnumber.view());
        j.Jobname = jtmmodel_names[pick(6)];
        j.customer = jtmmodel_names[pick(6)];
        j.location1 = jtmmodel_names[pick(6)];
        j.szish = "I";
        j.lenim = chance(0.4) ? "M" : "I";
        jobs.push_back(j);
        ASSERT_TRUE(fputahjoblst(jobs).ok);
        webputjob(j);
    }
    void editjob(jtmmodel_mode m) {
        jtmmodel_setmode(m);
        std::vector<jobline> jobs = joblist();
        const auto ix = jobindexes(jobs);
        if (ix.empty()) return;
        jobline& j = jobs[ix[static_cast<std::size_t>(pick(static_cast<int>(ix.size())))]];
        j.Jobname = jtmmodel_names[pick(6)];
        j.customer = jtmmodel_names[pick(6)];
        ASSERT_TRUE(fputahjoblst(jobs).ok);
        webputjob(j);
    }
    // A production job chosen at random, its release file read (false: none).
    bool somejob(jobline& job, std::vector<relline>& list) {
        jtmmodel_setmode(jtmmodel_mode::barlisting);
        const std::vector<jobline> jobs = joblist();
        const auto ix = jobindexes(jobs);
        if (ix.empty()) return false;
        job = jobs[ix[static_cast<std::size_t>(pick(static_cast<int>(ix.size())))]];
        list = rels(trimvalue(job.Jobnumber.view()));
        return true;
    }
    std::size_t somerelease(const std::vector<relline>& list) {
        std::vector<std::size_t> ix;
        for (std::size_t i = 1; i < list.size(); ++i)
            if (!isblank(list[i].Releasenumber.view())) ix.push_back(i);
        return ix.empty() ? 0 : ix[static_cast<std::size_t>(pick(static_cast<int>(ix.size())))];
    }
    // A release typed on the releases screen: its file saved, the release sent.
    void newrelease() {
        jobline job;
        std::vector<relline> list;
        if (somejob(job, list)) newrelease(job);
    }
    void newrelease(const jobline& job) {
        std::vector<relline> list = rels(trimvalue(job.Jobnumber.view()));
        relline r{};
        const std::string jobno = trimvalue(job.Jobnumber.view());
        for (int k = 1;; ++k) {
            bool taken = false;
            const std::string number = jobno + "-" + std::to_string(k);
            for (const relline& e : list) taken = taken || sametext(e.Releasenumber.view(), number);
            if (taken) continue;
            r.Releasenumber = number;
            break;
        }
        r.Materialusage = jtmmodel_names[pick(6)];
        r.notes[3] = "SEE \"A\"";
        list.push_back(r);
        ASSERT_TRUE(fputahrellst(jobno, list).ok);
        webputrel(r, job);
    }
    void editrelease() {
        jobline job;
        std::vector<relline> list;
        if (!somejob(job, list)) return;
        const std::size_t i = somerelease(list);
        if (i == 0) return;
        list[i].Materialusage = jtmmodel_names[pick(6)];
        ASSERT_TRUE(fputahrellst(trimvalue(job.Jobnumber.view()), list).ok);
        webputrel(list[i], job);
    }
    // A bar list saved on its screen and left: the list written (and sent), then the job's and
    // the release's weights; in detailing mode its detailing list, never sent.
    void writelist(jtmmodel_mode m) {
        jobline job;
        std::vector<relline> list;
        if (!somejob(job, list)) return;
        const std::size_t i = somerelease(list);
        // A job without a release gets one first: the releases screen's change, a save of its own.
        if (i == 0) return newrelease(job);
        jtmmodel_setmode(m);
        curjobline = job;
        currelline = list[i];
        setunitsfromjob();
        const web_save save;
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath(trimvalue(currelline.Releasenumber.view())),
                                           lines(sametext(job.lenim.view(), "M")))
                        .ok);
        updatejobmastotalsforcurrel();
        jtmmodel_setmode(jtmmodel_mode::barlisting);
    }
    // An estimate: its own job master and list; the service hears nothing of it.
    void estimate() {
        newjob(jtmmodel_mode::estimating);
        std::vector<jobline> bids = joblist();
        curjobline = bids.back();
        currelline = relline{};
        currelline.Releasenumber = curjobline.Jobnumber.view();
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath(trimvalue(curjobline.Jobnumber.view())), lines(false)).ok);
        jtmmodel_setmode(jtmmodel_mode::barlisting);
    }
    // A job renamed on the jobs screen: its files and line, then what the edit sends, one save.
    void renamejob() {
        jobline job;
        std::vector<relline> list;
        if (!somejob(job, list)) return;
        const std::string was = trimvalue(job.Jobnumber.view()), now = freshjob();
        const renumber_result r = changejobnumber(false, was, now);
        if (!r.refused.empty()) return;
        std::vector<jobline> jobs = joblist();
        for (jobline& j : jobs)
            if (sametext(j.Jobnumber.view(), was)) j.Jobnumber = now;
        ASSERT_TRUE(fputahjoblst(jobs).ok);
        gone.push_back(was);
        const web_save save;
        webrenamejob(was, now);
        for (const jobline& j : jobs)
            if (sametext(j.Jobnumber.view(), now)) webputjob(j);
    }
    // A release renamed on the releases screen: its files, the releases saved, what it sends.
    void renamerelease() {
        jobline job;
        std::vector<relline> list;
        if (!somejob(job, list)) return;
        const std::size_t i = somerelease(list);
        if (i == 0) return;
        const std::string jobno = trimvalue(job.Jobnumber.view());
        const std::string was = trimvalue(list[i].Releasenumber.view()), now = jobno + "-R" + std::to_string(pick(1000));
        for (const relline& e : list)
            if (sametext(e.Releasenumber.view(), now)) return;
        const release_rename plan = planreleaserename(ucase(barlistfilepath(was)), ucase(barlistfilepath(now)), "", false,
                                                      filesofstoreoperation());
        if (!plan.existingtarget.empty()) return;
        std::vector<std::pair<std::string, std::string>> moved;
        if (!renamereleaseinstore(jobno, was, now, plan, moved).done()) return;
        list[i].Releasenumber = now;
        ASSERT_TRUE(fputahrellst(jobno, list).ok);
        const web_save save;
        webrenamerelease(list[i], job, was);
        webputrel(list[i], job);
    }
    // A release erased on the releases screen: its files, the releases saved, the job's weights.
    void deleterelease() {
        jobline job;
        std::vector<relline> list;
        if (!somejob(job, list)) return;
        const std::size_t i = somerelease(list);
        if (i == 0) return;
        const std::string jobno = trimvalue(job.Jobnumber.view()), was = trimvalue(list[i].Releasenumber.view());
        if (!deletereleasefromstore(jobno, was).done()) return;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        ASSERT_TRUE(fputahrellst(jobno, list).ok);
        const web_save save;
        std::string why;
        EXPECT_TRUE(webdeletejoborrel(was, jobno, false, why)) << why;
        curjobline = job;
        updatejobmastotalsfromrels();
    }
    // A job erased on the jobs screen.
    void deletejob() {
        jobline job;
        std::vector<relline> list;
        if (!somejob(job, list)) return;
        const std::string was = trimvalue(job.Jobnumber.view());
        if (!deletejobfromstore(was, false).done()) return;
        std::vector<jobline> jobs = joblist();
        std::erase_if(jobs, [&](const jobline& j) { return sametext(j.Jobnumber.view(), was); });
        if (jobs.empty()) jobs.resize(1);
        ASSERT_TRUE(fputahjoblst(jobs).ok);
        gone.push_back(was);
        std::string why;
        EXPECT_TRUE(webdeletejoborrel("", was, true, why)) << why;
    }

    void change() {
        const int c = pick(100);
        if (c < 12) return newjob(chance(0.3) ? jtmmodel_mode::detailing : jtmmodel_mode::barlisting);
        if (c < 20) return editjob(chance(0.3) ? jtmmodel_mode::detailing : jtmmodel_mode::barlisting);
        if (c < 36) return newrelease();
        if (c < 42) return editrelease();
        if (c < 72) return writelist(chance(0.25) ? jtmmodel_mode::detailing : jtmmodel_mode::barlisting);
        if (c < 77) return estimate();
        if (c < 83) return renamejob();
        if (c < 89) return renamerelease();
        if (c < 95) return deleterelease();
        return deletejob();
    }

    // What the shop's files hold of its production, as the service should hold it.
    struct holding {
        std::map<std::string, std::string> jobs;
        std::map<jtmmodel_key, std::string> releases;
        std::map<jtmmodel_key, std::string> barlists;
        std::map<std::string, std::string> jobnames; // UTF-8, as typed
        std::map<jtmmodel_key, std::vector<std::string>> quantities;
    };
    holding shop() const {
        holding h;
        const jtm_barlisting_modes modes;
        const job_units_hold kept;
        for (const jobline& j : joblist()) {
            const std::string jobno = trimvalue(j.Jobnumber.view());
            if (jobno.empty()) continue;
            h.jobs[jobno] = jtmjobjson(j);
            h.jobnames[jobno] = ansi_to_utf8(trimvalue(j.Jobname.view()));
            curjobline = j;
            setunitsfromjob();
            for (const relline& r : rels(jobno)) {
                const std::string relno = trimvalue(r.Releasenumber.view());
                if (relno.empty()) continue;
                h.releases[{jobno, relno}] = jtmreljson(r, jobno);
                const std::string path = barlistfilepath(relno);
                if (!datafileexists(path)) continue;
                std::vector<barline> l(1);
                EXPECT_TRUE(fgetahbarlst(path, l).ok) << path;
                h.barlists[{jobno, relno}] = jtmbarlistjson(l, relno, jobno);
                for (std::size_t i = 1; i < l.size(); ++i) h.quantities[{jobno, relno}].push_back(std::to_string(l[i].qty));
            }
        }
        return h;
    }
};

TEST_F(jtmmodel_test, after_a_week_of_faults_the_service_holds_exactly_the_shops_production) {
    service.faultrate = 0.12;
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        startsession();
        for (int n = 0; n < 20; ++n) {
            const int reports = dialogs.count("Pending Jobs Updated");
            change();
            EXPECT_LE(dialogs.count("Pending Jobs Updated"), reports + 1) << "one pending run a save";
        }
        endsession();
    }
    // The service is well again; the next morning's login sends what waits.
    service.faultrate = 0;
    startsession();
    endsession();

    const holding h = shop();

    EXPECT_FALSE(drive.drive.exists("C:\\TALVERN\\DATA\\JOBTRACKER\\VKZjobspending.txt"))
        << drive.drive.read_file("C:\\TALVERN\\DATA\\JOBTRACKER\\VKZjobspending.txt");
    EXPECT_FALSE(drive.drive.exists("C:\\TALVERN\\DATA\\JOBTRACKER\\VKZdeletespending.txt"))
        << drive.drive.read_file("C:\\TALVERN\\DATA\\JOBTRACKER\\VKZdeletespending.txt");
    // The week was a week of faults and of every kind of change.
    for (const char* kind : {"503", "500", "hang", "cut", "restart"}) EXPECT_GT(service.faults[kind], 0) << kind;
    EXPECT_GE(h.jobs.size(), 4u);
    EXPECT_GE(h.barlists.size(), 4u);

    // Exactly the shop's jobs and releases, with its figures and names.
    std::set<std::string> servicejobs, shopjobs;
    for (const auto& [k, v] : service.jobs) servicejobs.insert(k);
    for (const auto& [k, v] : h.jobs) shopjobs.insert(k);
    EXPECT_EQ(servicejobs, shopjobs);
    for (const auto& [k, v] : h.jobs) {
        SCOPED_TRACE("job " + k);
        EXPECT_EQ(service.jobs[k], v);
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(service.jobs[k])).object();
        EXPECT_EQ(o.value("jobName").toString().toStdString(), h.jobnames.at(k)) << "the name as typed";
    }
    std::set<jtmmodel_key> servicerels, shoprels;
    for (const auto& [k, v] : service.releases) servicerels.insert(k);
    for (const auto& [k, v] : h.releases) shoprels.insert(k);
    EXPECT_EQ(servicerels, shoprels);
    for (const auto& [k, v] : h.releases) EXPECT_EQ(service.releases[k], v) << k.first << "/" << k.second;
    // Each release's list once: the one its file holds (a release without a file: none, or an
    // empty one), and no list of a release the shop does not hold.
    for (const auto& [k, v] : service.barlists) EXPECT_TRUE(shoprels.count(k)) << "a list of " << k.first << "/" << k.second;
    for (const jtmmodel_key& k : shoprels) {
        SCOPED_TRACE(k.first + "/" + k.second);
        const std::size_t held = service.barlists.count(k);
        const auto file = h.barlists.find(k);
        if (file == h.barlists.end()) {
            EXPECT_LE(held, 1u);
            if (held == 1) {
                EXPECT_TRUE(QJsonDocument::fromJson(QByteArray::fromStdString(service.barlists.find(k)->second))
                                .object()
                                .value("barlines")
                                .toArray()
                                .isEmpty());
            }
            continue;
        }
        ASSERT_EQ(held, 1u);
        const std::string& got = service.barlists.find(k)->second;
        EXPECT_EQ(got, file->second);
        std::vector<std::string> quantities;
        for (const QJsonValue& line : QJsonDocument::fromJson(QByteArray::fromStdString(got)).object().value("barlines").toArray())
            quantities.push_back(line.toObject().value("qty").toString().toStdString());
        EXPECT_EQ(quantities, h.quantities.at(k));
    }
    // Nothing of estimating ever went.
    for (const auto& [k, v] : service.jobs) EXPECT_NE(k.front(), 'E') << k;
}

} // namespace
} // namespace tlv
