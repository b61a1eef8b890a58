// The PDF hand-over folders, the delivery-date refresh and the periodic step against a
// loopback HTTPS service on a temporary data drive: what is sent, what lands in the archive
// folders, what stays for the next sweep, and which release files change.
#include "jobtracker/jtmdocuments.h"
#include "jobtracker/jtmsync.h"
#include "jobtracker/jtmtexts.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/http.h"
#include "records/fieldtable.h"
#include "records/jobline.h"
#include "records/osrunrec.h"
#include "store/barlistfile.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"
#include "support/https_peer.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace tlv::test {
namespace {

constexpr const char* jt = "X:\\TALVERN\\DATA\\JOBTRACKER\\";

class jtmhandover_test : public ::testing::Test {
  protected:
    temp_drive drive{"CX"};
    scripted_dialogs dialogs;
    recording_sound sound;
    https_peer peer;

    jtmhandover_test() {
        cfg.datadrive = "X:";
        cfg.jobtrackerused = false; // while the fixture's files are written
        cfg.jobtrackerurl = peer.url();
        jtmsettings().connectseconds = 2;
        jtmsettings().transferseconds = 2;
        app.jobtrackerauth = "Bearer T0K3N";
        peer.trust();
    }
    ~jtmhandover_test() override {
        install_http_trust("");
    }
    void SetUp() override { ASSERT_TRUE(peer.ok()) << peer.problem; }

    // A bar list of `job` stored as `list`.DAT.
    void barlist(std::string_view list, std::string_view job) {
        curjobline = jobline{};
        curjobline.Jobnumber = job;
        currelline = relline{};
        currelline.Releasenumber = list;
        std::vector<barline> lines(2);
        makefolder("X:\\TALVERN\\DATA\\BARLISTS\\");
        makefolder("X:\\TALVERN\\DATA\\REL\\");
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath(list), lines, true));
    }
    std::string pdf(std::string_view folder, std::string_view name) const {
        return std::string(jt) + std::string(folder) + "\\" + std::string(name);
    }
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (const https_peer_request& r : peer.requests) out.push_back(r.method + " " + r.path);
        return out;
    }
};

TEST_F(jtmhandover_test, a_fixture_of_folders_is_sent_archived_and_emptied) {
    barlist("12345-01", "1234");
    barlist("LL-7", "1234");
    for (const char* l : {"R1", "R2", "R3"}) barlist(l, "900");
    osrunrec run{};
    run.listnames[1] = "R1";
    run.listnames[2] = "R2";
    run.listnames[3] = "R3";
    drive.write_file("X:\\TALVERN\\DATA\\OSRUNID\\77.INP", encode_record(run));
    drive.write_file(pdf("PDFTAGS", "12345-01.pdf"), "%PDF-tag");
    drive.write_file(pdf("PDFTAGS", "RID77.PDF"), "%PDF-run");
    drive.write_file(pdf("PDFLOADLISTS", "LL-7.PDF"), "%PDF-load");
    drive.write_file(std::string(jt) + "PDFLOADLISTS\\TAGNUMBERSLISTPERRELEASE\\LL-7.txt", "1,4\r\n");
    drive.write_file(pdf("PDFMILLCERTS", "HEAT1--MILLA.PDF"), "%PDF-cert");
    cfg.jobtrackerused = true;
    // Nothing is held yet: every lookup 404, every upload 201.
    peer.responder = [](const https_peer_request& r) {
        return r.method == "GET" ? https_peer::json(404, "") : https_peer::json(201, "{}");
    };
    jtmpdffoldersupload();
    std::vector<std::string> got = sent();
    std::sort(got.begin(), got.end());
    const std::vector<std::string> expected = {
        "GET /loadlists/1234/LL-7",  "GET /millcerts/HEAT1/MILLA", "GET /taglists/1234/12345-01",
        "GET /taglists/900/R1",      "GET /taglists/900/R2",       "GET /taglists/900/R3",
        "POST /loadlists/1234/LL-7", "POST /millcerts/HEAT1/MILLA", "POST /taglists/1234/12345-01",
        "POST /taglists/900/R1",     "POST /taglists/900/R2",      "POST /taglists/900/R3"};
    EXPECT_EQ(got, expected);
    for (const https_peer_request& r : peer.requests)
        if (r.method == "POST" && r.path == "/loadlists/1234/LL-7") {
            EXPECT_NE(r.body.find(R"("loadlines":[{"TAGNO": "1","QTY": "4")"), std::string::npos) << r.body;
        }
    EXPECT_EQ(drive.read_file(pdf("PDFTAGSARCHIVE", "12345-01.PDF")), "%PDF-tag");
    for (const char* l : {"R1.PDF", "R2.PDF", "R3.PDF"}) EXPECT_EQ(drive.read_file(pdf("PDFTAGSARCHIVE", l)), "%PDF-run");
    EXPECT_FALSE(drive.exists(pdf("PDFTAGSARCHIVE", "RID77.PDF"))); // split, not archived itself
    EXPECT_EQ(drive.read_file(pdf("PDFLOADLISTSARCHIVE", "LL-7.PDF")), "%PDF-load");
    EXPECT_EQ(drive.read_file(pdf("PDFLOADLISTSARCHIVE", "LL-7.TXT")), "1,4\r\n");
    EXPECT_EQ(drive.read_file(pdf("PDFMILLCERTSARCHIVE", "HEAT1--MILLA.PDF")), "%PDF-cert");
    for (const char* f : {"PDFTAGS", "PDFMILLCERTS"})
        EXPECT_TRUE(std::filesystem::is_empty(drive.path(std::string(jt) + f))) << f;
    EXPECT_FALSE(drive.exists(pdf("PDFLOADLISTS", "LL-7.PDF")));
    EXPECT_FALSE(drive.exists(std::string(jt) + "PDFLOADLISTS\\TAGNUMBERSLISTPERRELEASE\\LL-7.txt"));
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(jtmhandover_test, a_mill_certificate_name_without_a_double_hyphen_stops_its_pass) {
    drive.write_file(pdf("PDFMILLCERTS", "A--ONE.PDF"), "1");
    drive.write_file(pdf("PDFMILLCERTS", "BROKEN.PDF"), "2");
    drive.write_file(pdf("PDFMILLCERTS", "C--TWO.PDF"), "3");
    cfg.jobtrackerused = true;
    peer.responder = [](const https_peer_request& r) {
        return r.method == "GET" ? https_peer::json(404, "") : https_peer::json(201, "{}");
    };
    jtmpdffoldersupload();
    EXPECT_EQ(sent(), (std::vector<std::string>{"GET /millcerts/A/ONE", "POST /millcerts/A/ONE"}));
    EXPECT_TRUE(drive.exists(pdf("PDFMILLCERTS", "BROKEN.PDF")));
    EXPECT_TRUE(drive.exists(pdf("PDFMILLCERTS", "C--TWO.PDF")));
    // A name that begins with the double hyphen is listed first and holds back the rest.
    drive.write_file(pdf("PDFMILLCERTS", "--D.PDF"), "4");
    peer.requests.clear();
    jtmpdffoldersupload();
    EXPECT_TRUE(peer.requests.empty());
    EXPECT_TRUE(drive.exists(pdf("PDFMILLCERTS", "C--TWO.PDF")));
}

TEST_F(jtmhandover_test, a_failed_upload_leaves_the_pdf_and_the_next_sweep_sends_only_the_rest) {
    drive.write_file(pdf("PDFMILLCERTS", "A--1.PDF"), "1");
    drive.write_file(pdf("PDFMILLCERTS", "B--2.PDF"), "2");
    drive.write_file(pdf("PDFMILLCERTS", "C--3.PDF"), "3");
    cfg.jobtrackerused = true;
    // The service takes the first certificate, then goes away.
    int answered = 0;
    peer.responder = [&answered](const https_peer_request& r) {
        ++answered;
        if (answered > 2) {
            https_peer_answer gone;
            gone.what = https_peer_answer::close;
            return gone;
        }
        return r.method == "GET" ? https_peer::json(404, "") : https_peer::json(201, "{}");
    };
    dialogs.expect_message("could not be updated", 1);
    jtmpdffoldersupload();
    EXPECT_FALSE(drive.exists(pdf("PDFMILLCERTS", "A--1.PDF")));
    EXPECT_TRUE(drive.exists(pdf("PDFMILLCERTS", "B--2.PDF")));
    EXPECT_TRUE(drive.exists(pdf("PDFMILLCERTS", "C--3.PDF")));
    peer.requests.clear();
    peer.responder = [](const https_peer_request& r) {
        return r.method == "GET" ? https_peer::json(404, "") : https_peer::json(201, "{}");
    };
    jtmpdffoldersupload();
    std::vector<std::string> got = sent();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"GET /millcerts/B/2", "GET /millcerts/C/3", "POST /millcerts/B/2",
                                             "POST /millcerts/C/3"}));
    EXPECT_TRUE(std::filesystem::is_empty(drive.path(std::string(jt) + "PDFMILLCERTS")));
}

// An empty PDF (its printer met a full drive) is not sent, split or deleted; the others are.
TEST_F(jtmhandover_test, an_empty_pdf_stays_unsent) {
    drive.write_file(pdf("PDFMILLCERTS", "A--1.PDF"), "");
    drive.write_file(pdf("PDFMILLCERTS", "B--2.PDF"), "2");
    drive.write_file(pdf("PDFTAGS", "RID77.PDF"), "");
    cfg.jobtrackerused = true;
    peer.responder = [](const https_peer_request& r) {
        return r.method == "GET" ? https_peer::json(404, "") : https_peer::json(201, "{}");
    };
    jtmpdffoldersupload();
    EXPECT_EQ(sent(), (std::vector<std::string>{"GET /millcerts/B/2", "POST /millcerts/B/2"}));
    EXPECT_TRUE(drive.exists(pdf("PDFMILLCERTS", "A--1.PDF")));
    EXPECT_FALSE(drive.exists(pdf("PDFMILLCERTSARCHIVE", "A--1.PDF")));
    EXPECT_TRUE(drive.exists(pdf("PDFTAGS", "RID77.PDF")));
    EXPECT_FALSE(drive.exists(pdf("PDFMILLCERTS", "B--2.PDF")));
}

// A tag or load-list PDF whose bar list does not exist is refused once, with the numbers
// message, kept in the archive and deleted: the next sweep says nothing more.
TEST_F(jtmhandover_test, a_held_load_list_is_put_without_tracking_and_a_pdf_of_no_bar_list_is_archived_once) {
    barlist("LL-8", "55");
    drive.write_file(pdf("PDFLOADLISTS", "LL-8.PDF"), "x");
    drive.write_file(pdf("PDFTAGS", "NOLIST.PDF"), "y");
    drive.write_file(pdf("PDFLOADLISTS", "GONE.PDF"), "z");
    cfg.jobtrackerused = true;
    peer.responder = [](const https_peer_request& r) {
        return r.method == "GET" ? https_peer::json(200, "{\"held\":1}") : https_peer::json(200, "{}");
    };
    dialogs.expect_message("Job number and/or Release number empty", 1)
        .expect_message("Job number and/or Release number empty", 1);
    jtmpdffoldersupload();
    EXPECT_EQ(sent(), (std::vector<std::string>{"GET /loadlists/55/LL-8", "PUT /loadlists/55/LL-8?tracking=false"}));
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_NE(dialogs.messages()[0].find("Filename = X:\\TALVERN\\DATA\\JOBTRACKER\\PDFTAGS\\NOLIST.PDF"),
              std::string::npos);
    EXPECT_NE(dialogs.messages()[1].find("Filename = X:\\TALVERN\\DATA\\JOBTRACKER\\PDFLOADLISTS\\GONE.PDF"),
              std::string::npos);
    EXPECT_FALSE(drive.exists(pdf("PDFTAGS", "NOLIST.PDF")));
    EXPECT_EQ(drive.read_file(pdf("PDFTAGSARCHIVE", "NOLIST.PDF")), "y");
    EXPECT_FALSE(drive.exists(pdf("PDFLOADLISTS", "GONE.PDF")));
    EXPECT_EQ(drive.read_file(pdf("PDFLOADLISTSARCHIVE", "GONE.PDF")), "z");
    EXPECT_FALSE(drive.exists(pdf("PDFLOADLISTS", "LL-8.PDF")));
    peer.requests.clear();
    jtmpdffoldersupload();
    EXPECT_TRUE(peer.requests.empty());
    EXPECT_EQ(dialogs.messages().size(), 2u) << "said once, not at every sweep";
}

// Without a token nothing is refused for good: the PDF waits for a sweep that can send it.
TEST_F(jtmhandover_test, without_a_token_a_pdf_of_no_bar_list_waits) {
    drive.write_file(pdf("PDFTAGS", "NOLIST.PDF"), "y");
    cfg.jobtrackerused = true;
    app.jobtrackerauth.clear();
    // The login is refused, so no token is held.
    peer.standard = https_peer::json(401, "");
    dialogs.expect_message("TOKEN is NOT AVAILABLE!", vbNo).expect_message("WILL NOT BE UPDATED", vbOK);
    jtmpdffoldersupload();
    EXPECT_TRUE(drive.exists(pdf("PDFTAGS", "NOLIST.PDF")));
    for (const std::string& m : dialogs.messages()) EXPECT_EQ(m.find("Release number empty"), std::string::npos) << m;
}

TEST_F(jtmhandover_test, with_the_service_off_or_a_missing_file_nothing_is_sent) {
    drive.write_file(pdf("PDFMILLCERTS", "A--1.PDF"), "1");
    jtmpdffoldersupload();
    EXPECT_EQ(jtmputfile(pdf("PDFMILLCERTS", "A--1.PDF"), "millcerts/A/1", "", "").sent, false);
    cfg.jobtrackerused = true;
    EXPECT_EQ(jtmputfile(pdf("PDFMILLCERTS", "NONE.PDF"), "millcerts/A/1", "", "").sent, false);
    EXPECT_TRUE(peer.requests.empty());
    EXPECT_TRUE(dialogs.messages().empty());
}

// --- Delivery dates ------------------------------------------------------------------------

class jtmrefresh_test : public jtmhandover_test {
  protected:
    void jobs(std::vector<std::string> numbers) {
        std::vector<jobline> list(1);
        for (const std::string& n : numbers) {
            jobline j;
            j.Jobnumber = n;
            list.push_back(j);
        }
        makefolder("X:\\TALVERN\\DATA\\REL\\");
        fputahjoblst(list);
    }
    void releases(std::string_view job, std::vector<std::string> numbers) {
        std::vector<relline> list(1);
        for (const std::string& n : numbers) {
            relline r;
            r.Releasenumber = n;
            r.datetodeliver = "01/01/20";
            list.push_back(r);
        }
        ASSERT_TRUE(fputahrellst(job, list));
    }
    std::vector<std::string> dates(std::string_view job) {
        std::vector<relline> list(1);
        fgetahrellst(job, list);
        std::vector<std::string> out;
        for (std::size_t i = 1; i < list.size(); ++i) out.push_back(list[i].datetodeliver.str());
        return out;
    }
    jtm_filetime markertime() {
        jtm_filetime t = 0;
        jtmfiletime(jtmdeliverymarker(), t, true);
        return t;
    }
    // The marker as stamped a minute ago.
    void oldmarker() {
        drive.write_file(jtmdeliverymarker(), "");
        jtm_filetime t = 0;
        jtmfiletime(jtmdeliverymarker(), t, false);
        const auto p = drive.path(jtmdeliverymarker());
        std::filesystem::last_write_time(p, std::filesystem::last_write_time(p) - std::chrono::seconds(60));
    }
};

TEST_F(jtmrefresh_test, the_answer_scan_takes_members_in_order_and_at_most_1000) {
    const auto one = jtmoutdatedentries(
        R"([{"x":"1","jobNo":"1001","releaseNo":" 3 ","deliveryDate":"2020-09-15T00:00","y":2},)"
        R"({"jobNo":"1001","releaseNo":"4","deliveryDate":""},{"jobNo":"1002","releaseNo":"1","deliveryDate":"2020-9"},)"
        R"({"jobNo":"1003","releaseNo":"1","deliveryDate":"4940-09-15"}])");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].jobno, "1001");
    EXPECT_EQ(one[0].relno, " 3 ");
    EXPECT_EQ(one[0].date, "09/15/20");
    EXPECT_TRUE(jtmoutdatedentries("true").empty());
    EXPECT_TRUE(jtmoutdatedentries("[]").empty());
    std::string many = "[";
    for (int i = 1; i <= 1005; ++i)
        many += R"({"jobNo":"J)" + std::to_string(i) + R"(","releaseNo":"1","deliveryDate":"2020-09-15"},)";
    many.back() = ']';
    const auto first = jtmoutdatedentries(many);
    ASSERT_EQ(first.size(), 1000u);
    EXPECT_EQ(first.back().jobno, "J1000");
}

TEST_F(jtmrefresh_test, a_missing_marker_asks_from_august_2020_and_is_made) {
    cfg.jobtrackerused = true;
    peer.standard = https_peer::json(200, "true");
    jtmrefreshdeliverydates();
    ASSERT_EQ(peer.requests.size(), 1u);
    EXPECT_EQ(peer.requests[0].path,
              "/releases/outdated/1596240000000:" + std::to_string(jtmtimezonebias(true, true)));
    EXPECT_TRUE(drive.exists(jtmdeliverymarker()));
    // Made just now: the next refresh finds it less than 5 seconds old and sends nothing.
    jtmrefreshdeliverydates();
    EXPECT_EQ(peer.requests.size(), 1u);
}

TEST_F(jtmrefresh_test, with_the_debug_switch_the_last_check_date_can_be_typed) {
    cfg.jobtrackerused = true;
    cfg.debugjtm = true;
    peer.standard = https_peer::json(200, "true");
    dialogs.expect_input("Enter Delivery Dates last checked date", "09/15/20").expect_message("", 1);
    jtmrefreshdeliverydates();
    cfg.debugjtm = false;
    ASSERT_EQ(peer.requests.size(), 1u);
    EXPECT_EQ(peer.requests[0].path, "/releases/outdated/1600128000000:" + std::to_string(jtmtimezonebias(true, true)));
    EXPECT_EQ(dialogs.shown()[0].detail, "08/01/20");
    EXPECT_EQ(dialogs.shown()[0].title, "Example 08/01/20");
}

TEST_F(jtmrefresh_test, answers_change_release_files_and_stamp_the_marker_as_the_service_says) {
    jobs({"1001", "1002", "LOCKED"});
    releases("1001", {"1", "3", "7"});
    releases("1002", {"A"});
    releases("LOCKED", {"1"});
    cfg.jobtrackerused = true;
    struct {
        const char* answer;
        bool stamped;
    } cases[] = {{"true", false}, {"", false}, {"[]", false}};
    for (const auto& c : cases) {
        oldmarker();
        const jtm_filetime before = markertime();
        peer.standard = https_peer::json(200, c.answer);
        jtmrefreshdeliverydates();
        EXPECT_EQ(markertime() != before, c.stamped) << c.answer;
        EXPECT_EQ(dates("1001"), (std::vector<std::string>{"01/01/20", "01/01/20", "01/01/20"}));
    }
    oldmarker();
    const jtm_filetime before = markertime();
    peer.standard = https_peer::json(
        200, R"([{"jobNo":"1001","releaseNo":" 3 ","deliveryDate":"2020-09-15"},)"
             R"({"jobNo":"1001 ","releaseNo":"7","deliveryDate":"2020-10-01"},)"
             R"({"jobNo":"GHOST","releaseNo":"1","deliveryDate":"2020-10-01"}])");
    jtmrefreshdeliverydates();
    EXPECT_EQ(dates("1001"), (std::vector<std::string>{"01/01/20", "09/15/20", "10/01/20"}));
    EXPECT_FALSE(drive.exists(relfilepath("GHOST")));
    EXPECT_NE(markertime(), before);

    // A locked job waits, and the marker is not stamped.
    oldmarker();
    const jtm_filetime old = markertime();
    drive.write_file(rellockpath("LOCKED"), "File Lock");
    peer.standard = https_peer::json(200, R"([{"jobNo":"LOCKED","releaseNo":"1","deliveryDate":"2021-02-03"},)"
                                          R"({"jobNo":"1002","releaseNo":"a","deliveryDate":"2021-02-03"}])");
    jtmrefreshdeliverydates();
    EXPECT_EQ(dates("LOCKED"), (std::vector<std::string>{"01/01/20"}));
    EXPECT_EQ(dates("1002"), (std::vector<std::string>{"02/03/21"}));
    EXPECT_EQ(markertime(), old);
}

// With the zip store on (line 601 = Y) a job's releases live only in its archive: a new
// delivery date reaches them there.
TEST_F(jtmrefresh_test, with_the_zip_store_on_the_dates_reach_the_release_archive) {
    cfg.zipstoreon = true;
    makefolder(cfg.miscfolder);
    jobs({"1001"});
    releases("1001", {"1", "3"});
    ASSERT_FALSE(drive.exists(relfilepath("1001")));
    cfg.jobtrackerused = true;
    oldmarker();
    peer.standard = https_peer::json(200, R"([{"jobNo":"1001","releaseNo":"3","deliveryDate":"2020-09-15"}])");
    jtmrefreshdeliverydates();
    EXPECT_EQ(dates("1001"), (std::vector<std::string>{"01/01/20", "09/15/20"}));
    EXPECT_FALSE(drive.exists(relfilepath("1001"))) << "written into the archive";
}

TEST_F(jtmrefresh_test, an_activation_during_a_pause_of_the_step_does_not_start_it_again) {
    test_clock clock(1000.0, 0.01);
    cfg.jobtrackerused = true;
    drive.write_file(pdf("PDFMILLCERTS", "A--1.PDF"), "1");
    peer.responder = [](const https_peer_request& r) {
        return r.method == "GET" ? https_peer::json(404, "") : https_peer::json(201, "{}");
    };
    int inner = 0;
    clock.on_events = [&inner] {
        ++inner;
        jtmperiodicsync();
    };
    jtmperiodicsync();
    clock.on_events = nullptr;
    EXPECT_GT(inner, 0);
    std::vector<std::string> got = sent();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], "GET /millcerts/A/1");
    EXPECT_EQ(got[1], "POST /millcerts/A/1");
    EXPECT_EQ(got[2].rfind("GET /releases/outdated/1596240000000:", 0), 0u);
}

TEST_F(jtmrefresh_test, two_activations_within_5_seconds_refresh_once) {
    test_clock clock(1000.0, 0.0);
    cfg.jobtrackerused = true;
    peer.standard = https_peer::json(200, "true");
    oldmarker();
    jtmperiodicsync();
    oldmarker();
    clock.advance(4.9);
    jtmperiodicsync();
    int outdated = 0;
    for (const auto& r : peer.requests) outdated += r.path.rfind("/releases/outdated/", 0) == 0;
    EXPECT_EQ(outdated, 1);
    clock.advance(0.2);
    jtmperiodicsync();
    outdated = 0;
    for (const auto& r : peer.requests) outdated += r.path.rfind("/releases/outdated/", 0) == 0;
    EXPECT_EQ(outdated, 2);
    app.jobtrackerauth.clear();
    cfg.jobtrackerused = false;
    clock.advance(10);
    jtmperiodicsync();
    EXPECT_EQ(peer.requests.size(), 2u);
}

} // namespace
} // namespace tlv::test
