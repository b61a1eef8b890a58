// The first bulk upload against a loopback HTTPS service: by a range of job-master lines, by
// the job selection screen and from the pending-jobs file, each job followed once by its
// releases and bar lists, and the report of the run.
#include "jobtracker/jtmsync.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/jobselection.h"
#include "jobtracker/jtmclient.h"
#include "platform/http.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "store/jobtotals.h"
#include "store/releasefile.h"
#include "support/https_peer.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

class jtminit_test : public ::testing::Test {
  protected:
    temp_drive drive{"CX"};
    scripted_dialogs dialogs;
    recording_sound sound;
    https_peer peer;

    jtminit_test() {
        cfg.datadrive = "X:";
        cfg.jobtrackerused = false; // while the fixture is written
        cfg.jobtrackerurl = peer.url();
        jtmsettings().connectseconds = 2;
        jtmsettings().transferseconds = 2;
        app.jobtrackerauth = "Bearer T0K3N";
        peer.trust();
        makefolder("X:\\TALVERN\\DATA\\REL\\");
        makefolder("X:\\TALVERN\\DATA\\BARLISTS\\");
        std::vector<jobline> jobs(1);
        for (const char* n : {"A", "", "B"}) {
            jobline j;
            j.Jobnumber = n;
            jobs.push_back(j);
        }
        fputahjoblst(jobs);
        releases("A", {"A1", "A2"});
        releases("B", {"B1"});
        barlist("A1", 2);
        barlist("B1", 1);
        peer.responder = [](const https_peer_request& r) {
            return r.method == "GET" ? https_peer::json(404, "") : https_peer::json(201, "{}");
        };
        app.estimatingmode = true;
        cfg.jobtrackerused = true;
    }
    ~jtminit_test() override {
        install_http_trust("");
        install_jtm_timeofday({});
        install_frmProductionreport({});
    }
    void SetUp() override { ASSERT_TRUE(peer.ok()) << peer.problem; }

    static void releases(std::string_view job, std::vector<std::string> numbers) {
        std::vector<relline> list(1);
        for (const std::string& n : numbers) {
            relline r;
            r.Releasenumber = n;
            list.push_back(r);
        }
        fputahrellst(job, list);
    }
    static void barlist(std::string_view name, int count) {
        curjobline = jobline{};
        currelline = relline{};
        currelline.Releasenumber = name;
        std::vector<barline> lines(static_cast<std::size_t>(count) + 1);
        fputahbarlstwithheader(barlistfilepath(name), lines, true);
    }
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (const https_peer_request& r : peer.requests) out.push_back(r.method + " " + r.path);
        return out;
    }
    static std::vector<std::string> job(const std::string& j, std::vector<std::string> rels) {
        std::vector<std::string> out = {"GET /jobs/" + j, "POST /jobs/" + j};
        for (const std::string& r : rels)
            for (const std::string& s : {"GET /releases/" + j + "/" + r, "POST /releases/" + j + "/" + r,
                                         "DELETE /barlists/" + j + "/" + r, std::string("POST /barlists/")})
                out.push_back(s);
        return out;
    }
    static std::vector<std::string> join(std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    }
};

TEST_F(jtminit_test, a_line_range_sends_each_job_then_its_releases_and_bar_lists_and_reports) {
    std::vector<double> times = {86390.7, 5.2};
    install_jtm_timeofday([&times] {
        const double t = times.front();
        times.erase(times.begin());
        return t;
    });
    dialogs.expect_input("Enter Starting jobline", "1").expect_input("Enter Ending jobline", "3");
    dialogs.expect_message("Time Started", 1, std::string("Talvern Rez Izadeda Database Creation"));
    std::int32_t stop = 0;
    jtminitialize(stop, false);
    EXPECT_EQ(stop, 0);
    EXPECT_EQ(sent(), join({job("A", {"A1", "A2"}), job("B", {"B1"})}));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0], "Time Started (in seconds) = 86390\r\n\r\nTime Completed (in seconds) = 5\r\n\r\n"
                                     "Duration Seconds = 15\r\n\r\nTotal Database Barlines Created = 3\r\n\r\n"
                                     "Seconds per 1000 barlines = 5000.00\r\n");
    EXPECT_TRUE(app.estimatingmode); // the modes are put back
    EXPECT_EQ(dialogs.shown()[1].detail, "3"); // the last used job line is offered
}

TEST_F(jtminit_test, missing_or_reversed_lines_send_nothing) {
    struct {
        const char* first;
        const char* last; // nullptr: not asked
        std::int32_t stop;
        const char* refused = nullptr; // the message of a typed number not read whole
    } cases[] = {{"", nullptr, 1},
                 {"0", nullptr, 1},
                 {"2", "0", 1},
                 {"5", "3", 0},
                 {"2.5", nullptr, 1, "2.5 is not a whole number"},
                 {"1x", nullptr, 1, "1x is not a number"},
                 {"1", "3abc", 1, "3abc is not a number"}};
    for (const auto& c : cases) {
        scripted_dialogs d;
        d.expect_input("Enter Starting jobline", c.first);
        if (c.last) d.expect_input("Enter Ending jobline", c.last);
        if (c.refused) d.expect_message(c.refused, 1);
        if (c.stop == 0) d.expect_message("Total Database Barlines Created = 0\r\n\r\n", 1);
        std::int32_t stop = 0;
        jtminitialize(stop, false);
        EXPECT_EQ(stop, c.stop) << c.first;
        EXPECT_EQ(d.remaining(), 0u) << c.first;
        if (c.stop == 0) {
            EXPECT_EQ(d.messages()[0].find("Seconds per 1000"), std::string::npos);
        }
    }
    EXPECT_TRUE(peer.requests.empty());
}

TEST_F(jtminit_test, a_selection_and_the_pending_jobs_file_send_their_jobs_in_order) {
    install_frmProductionreport([] {
        prodstate().prodcancelled = false;
        prodstate().prodjoblist = {"", "b", "NOPE", "B"};
    });
    dialogs.expect_input("Enter Starting jobline", "s").expect_message("Total Database Barlines Created = 2", 1);
    std::int32_t stop = 0;
    jtminitialize(stop, false);
    EXPECT_EQ(sent(), join({job("B", {"B1"}), job("B", {"B1"})}));

    peer.requests.clear();
    drive.write_file(jtmpendingjobsfile(), "\r\nB\r\n\r\nA\r\n");
    dialogs.expect_message("Total Database Barlines Created = 3", 1, std::string("Rez Izadeda - Pending Jobs Updated"));
    jtminitialize(stop, true);
    EXPECT_EQ(sent(), join({job("B", {"B1"}), job("A", {"A1", "A2"})}));
    EXPECT_FALSE(drive.exists(jtmpendingjobsfile()));
    peer.requests.clear();
    jtminitialize(stop, true); // no file: nothing at all
    EXPECT_TRUE(peer.requests.empty());
    EXPECT_EQ(stop, 0);
}

// The pending run takes off the file only the jobs the service took whole: a job whose bar
// list was refused stays and is named in the report, and a job another workstation added while
// the run went stays too.
TEST_F(jtminit_test, the_pending_run_keeps_what_the_service_did_not_take) {
    drive.write_file(jtmpendingjobsfile(), "B\r\nA\r\n");
    peer.responder = [](const https_peer_request& r) {
        if (r.method == "POST" && r.body.find("\"releaseNo\":\"A1\"") != std::string::npos) return https_peer::json(500, "no");
        return r.method == "GET" ? https_peer::json(404, "") : https_peer::json(201, "{}");
    };
    bool added = false;
    peer.onrequest = [&added](const https_peer_request&) {
        if (!added) addtopendingjobs("C");
        added = true;
    };
    dialogs.expect_message("could not be updated: it answered with status 500", vbOK, "Rez Izadeda");
    dialogs.expect_message("Not taken by the service, kept on the pending list: A", 1,
                           std::string("Rez Izadeda - Pending Jobs Updated"));
    std::int32_t stop = 0;
    jtminitialize(stop, true);
    EXPECT_EQ(sent(), join({job("B", {"B1"}), job("A", {"A1", "A2"})}));
    EXPECT_EQ(drive.read_file(jtmpendingjobsfile()), "A\r\nC\r\n");
}

// A bar list that cannot be read is not sent (the service keeps its copy) and its job stays
// pending; a file of blank lines goes without a run.
TEST_F(jtminit_test, an_unreadable_list_is_not_sent_and_its_job_stays_pending) {
    drive.write_file("X:\\TALVERN\\DATA\\BARLISTS\\B1.DAT", "not a bar list");
    drive.write_file(jtmpendingjobsfile(), "B\r\n");
    dialogs.expect_message("Continue anyway?", vbYes, std::string("File Conversion Error"));
    dialogs.expect_message("Not taken by the service, kept on the pending list: B", 1,
                           std::string("Rez Izadeda - Pending Jobs Updated"));
    std::int32_t stop = 0;
    jtminitialize(stop, true);
    EXPECT_EQ(sent(), (std::vector<std::string>{"GET /jobs/B", "POST /jobs/B", "GET /releases/B/B1", "POST /releases/B/B1"}));
    EXPECT_EQ(drive.read_file(jtmpendingjobsfile()), "B\r\n");

    drive.write_file(jtmpendingjobsfile(), "\r\n  \r\n");
    peer.requests.clear();
    app.estimatingmode = false;
    ASSERT_TRUE(jtmrequest("PUT", peer.url() + "jobs/B", "{}").ok()); // the service takes requests
    peer.requests.clear();
    jtmsendpending();
    EXPECT_TRUE(peer.requests.empty());
    EXPECT_FALSE(drive.exists(jtmpendingjobsfile()));
}

} // namespace
} // namespace tlv::test
