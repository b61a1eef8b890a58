// The write path on a full and on a read-only drive, at the installation a first start writes:
// a failed write is tried no more than it can help, asks no question and hands its reason (the
// system's own words, naming the file) to the caller, and leaves the file as it was; a save of
// the bytes a file holds already writes nothing; and no writer writes into a file whose last
// read failed or was partial.
#include "core/settings.h"
#include "core/state.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/certfile.h"
#include "store/dispatch.h"
#include "store/fileaccess.h"
#include "store/fileformat.h"
#include "store/jobmasfile.h"
#include "store/macrofile.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/pricingfiles.h"
#include "store/releasefile.h"
#include "store/retry.h"
#include "store/wholefile.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tlv {
namespace {

const std::string listpath = "C:\\TALVERN\\DATA\\BARLISTS\\1234-2.DAT";

std::vector<barline> somelines(int n) {
    std::vector<barline> lines(1);
    for (int i = 1; i <= n; ++i) {
        barline b;
        b.line = i;
        b.qty = 10 * i;
        b.szgr = i % 3 == 0 ? "8" : i % 2 == 0 ? "5" : "4";
        b.taglen = 480 + 12 * i;
        b.mark = ("M" + std::to_string(i)).c_str();
        lines.push_back(b);
    }
    return lines;
}

class writefailure_test : public ::testing::Test {
  protected:
    temp_drive drive{"C", temp_drive::fill::install};
    test_clock clock;
    scripted_dialogs dialogs;

    writefailure_test() {
        cfg.datadrive = "C:";
        cfg.systemdrive = "C:";
        cfg.systemfolder = "C:\\TALVERN\\SYSTEM\\";
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
        std::filesystem::create_directories(drive.path("C:\\TALVERN\\DATA\\BARLISTS"));
        std::filesystem::create_directories(drive.path("C:\\TALVERN\\DATA\\REL"));
        curjobline.Jobnumber = "1234";
        curjobline.Jobname = "PARK GARAGE";
        curjobline.lenim = "I";
        currelline.Releasenumber = "1234-2";
    }
    ~writefailure_test() override { io_fault_injection() = {}; }

    // Every later write of a temporary file fails with the error number.
    static void failwrites(int code) {
        io_fault_injection().failing_writes = -1;
        io_fault_injection().error = code;
    }
};

struct drivefault {
    int code;
    const char* reason;
};
const drivefault drivefaults[] = {{ENOSPC, "No space left on device"}, {EROFS, "Read-only file system"}};

// Each writer of the shop's data, with the file it writes.
struct writer {
    const char* name;
    std::function<std::string()> path;
    std::function<store_result()> write;
};

// Each call writes other bytes than the one before (a write of the bytes a file holds writes
// nothing, so it cannot fail).
int writes = 0;

std::vector<writer> datawriters() {
    return {
        {"bar list", [] { return listpath; }, [] { return fputahbarlstwithheader(listpath, somelines(3 + ++writes)); }},
        {"release file", [] { return releasefilepath("C:", "1234"); },
         [] {
             std::vector<relline> rels(3);
             rels[1].Releasenumber = "1234-1";
             rels[2].Releasenumber = ("1234-" + std::to_string(2 + ++writes)).c_str();
             return fputahrellst("1234", rels);
         }},
        {"job master", [] { return jobmasfilepath("C:"); },
         [] {
             std::vector<jobline> jobs(2);
             jobs[1].Jobnumber = "1234";
             jobs[1].Jobname = ("PARK GARAGE " + std::to_string(++writes)).c_str();
             return fputahjoblst(jobs);
         }},
        {"materials", [] { return materialfilepath(); },
         [] {
             fgetahmaterials();
             mattable[1].mat12 = ("CHANGED" + std::to_string(++writes)).c_str();
             return fputahmaterials();
         }},
        {"preferences", [] { return parmsfilepath(); },
         [] {
             getparms();
             parmslines.setline(700, "(not used)" + std::string(30, ' ') + std::to_string(++writes));
             return putparms();
         }},
    };
}

// A full drive and a read-only one: each writer fails once, with the system's reason and the
// file's name, asks nothing, and the file keeps its bytes.
TEST_F(writefailure_test, a_write_on_a_full_or_read_only_drive_fails_once_with_the_reason) {
    for (const writer& w : datawriters()) {
        for (const drivefault& fault : drivefaults) {
            SCOPED_TRACE(std::string(w.name) + ": " + fault.reason);
            const std::string path = w.path();
            if (!drive.exists(path)) {
                io_fault_injection() = {};
                ASSERT_TRUE(w.write()) << "the first write";
            }
            const std::string before = drive.read_file(path);
            failwrites(fault.code);
            const std::size_t shown = dialogs.shown().size();
            const store_result r = w.write();
            io_fault_injection() = {};
            EXPECT_FALSE(r.ok);
            EXPECT_NE(r.error.find(fault.reason), std::string::npos) << r.error;
            EXPECT_EQ(r.code, fault.code);
            EXPECT_EQ(dialogs.shown().size(), shown) << "no question inside a save";
            EXPECT_EQ(drive.read_file(path), before);
        }
    }
}

// A lasting failure is not tried again; one that may pass is, and the write then succeeds.
TEST_F(writefailure_test, only_a_failure_that_may_pass_is_tried_again) {
    const std::string path = "C:\\TALVERN\\DATA\\BARLISTS\\A.TXT";
    struct row {
        int code;
        bool written;
    } rows[] = {{ENOSPC, false}, {EROFS, false}, {EACCES, false}, {EIO, true}, {EBUSY, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.code);
        io_fault_injection().failing_writes = 1;
        io_fault_injection().error = r.code;
        const store_result written = writefileretry(path, "text " + std::to_string(r.code), write_gate::data_file);
        EXPECT_EQ(written.ok, r.written);
        EXPECT_EQ(drive.exists(path) && drive.read_file(path) == "text " + std::to_string(r.code), r.written);
        io_fault_injection() = {};
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

// A save of what a file holds already writes nothing: it succeeds even where nothing could be
// written, and the file keeps its time.
TEST_F(writefailure_test, a_save_of_the_bytes_a_file_holds_writes_nothing) {
    ASSERT_TRUE(fputahbarlstwithheader(listpath, somelines(9)));
    const auto changed = file_change_time(listpath);
    failwrites(ENOSPC);
    EXPECT_TRUE(fputahbarlstwithheader(listpath, somelines(9)));
    EXPECT_EQ(file_change_time(listpath), changed);
    EXPECT_FALSE(fputahbarlstwithheader(listpath, somelines(10)).ok);
}

// Opening a list reads the macro file and the bend unit prices and saves them back: on a
// read-only drive (every write fails) that read writes nothing and says nothing.
TEST_F(writefailure_test, reading_the_macro_file_and_the_bend_unit_prices_writes_nothing) {
    // The first read makes the installed files whole (as the program writes them).
    fgetmacrosfile("1234");
    fgetbupfile();
    const std::string macros = "C:\\TALVERN\\DATA\\MACROS\\DEFAULT";
    const std::string bups = "C:\\TALVERN\\SYSTEM\\bupS.TXT";
    ASSERT_TRUE(drive.exists(macros));
    ASSERT_TRUE(drive.exists(bups));
    const auto macrostime = file_change_time(macros);
    const auto bupstime = file_change_time(bups);
    failwrites(EROFS);
    for (int i = 0; i < 3; ++i) {
        fgetmacrosfile("1234");
        fgetbupfile();
    }
    EXPECT_EQ(file_change_time(macros), macrostime);
    EXPECT_EQ(file_change_time(bups), bupstime);
    EXPECT_TRUE(dialogs.shown().empty());
}

// Every writer of a fixed-record file, run after the file's own reader found it partial (a
// last record cut short) and the file was then made whole again by someone else: the writer
// writes nothing, for what the program holds is not what the file holds. The same after a
// read that failed.
struct gatedwriter {
    const char* name;
    std::string path;
    std::int64_t record;                  // the bytes of one record of the file
    std::function<store_result()> read;   // the file's own reader
    std::function<store_result()> write;  // a writer of the file
    bool rereads = false;                 // the writer reads the file whole itself first
};

TEST_F(writefailure_test, no_writer_writes_a_file_whose_last_read_failed_or_was_partial) {
    jobline job;
    job.Jobnumber = "1234";
    job.Jobname = "PARK GARAGE";
    relline rel;
    rel.Releasenumber = "1234-2";
    const std::string jobmas = jobmasfilepath("C:");
    const std::string relfile = releasefilepath("C:", "1234");
    const std::vector<gatedwriter> writers = {
        {"bar list, whole", listpath, 500, [] { std::vector<barline> l(2); return fgetahbarlstwithheader(listpath, l); },
         [] { return fputahbarlstwithheader(listpath, somelines(12)); }},
        {"bar list, lines only", listpath, 500, [] { std::vector<barline> l(2); return fgetahbarlst(listpath, l); },
         [] { return fputahbarlst(listpath, somelines(12)); }},
        {"bar list, header (job record)", listpath, 500,
         [] { std::vector<barline> l(2); return fgetahbarlst(listpath, l); },
         [job, rel] { return fputahbarlstheaderonly(listpath, job, rel); }, true},
        {"bar list, headers of the release", listpath, 500,
         [] { std::vector<barline> l(2); return fgetahbarlst(listpath, l); },
         [job, rel] { return updatebarlstheaders(job, rel); }, true},
        {"release file", relfile, 693, [] { std::vector<relline> l; return fgetahrellst("1234", l); },
         [] {
             std::vector<relline> rels(2);
             rels[1].Releasenumber = "1234-9";
             return fputahrellst("1234", rels);
         }},
        {"job master", jobmas, 1000, [] { std::vector<jobline> l; return fgetahjoblst(l); },
         [] {
             std::vector<jobline> jobs(2);
             jobs[1].Jobnumber = "9999";
             return fputahjoblst(jobs);
         }},
        {"job master, totals in place", jobmas, 1000, [] { std::vector<jobline> l; return fgetahjoblst(l); },
         [job] {
             jobline totals = job;
             totals.jobtotals(1, 1) = 777;
             bool done = true;
             fputjoblinetotals(totals, 1, done);
             return done ? store_result{} : store_result::failure("not done");
         }},
    };
    for (const gatedwriter& w : writers) {
        SCOPED_TRACE(w.name);
        // A whole file of two records, written by the program.
        {
            std::vector<barline> lines = somelines(2);
            ASSERT_TRUE(fputahbarlstwithheader(listpath, lines));
            std::vector<relline> rels(3);
            rels[1].Releasenumber = "1234-1";
            rels[2].Releasenumber = "1234-2";
            ASSERT_TRUE(fputahrellst("1234", rels));
            std::vector<jobline> jobs(2);
            jobs[1] = job;
            ASSERT_TRUE(fputahjoblst(jobs));
        }
        const std::string whole = drive.read_file(w.path);
        // Cut inside its last record: the reader reads it partial.
        drive.write_file(w.path, whole.substr(0, whole.size() - static_cast<std::size_t>(w.record) / 2));
        EXPECT_FALSE(w.read().ok);
        // Made whole again behind the program's back: only the read state stops the writer.
        drive.write_file(w.path, whole);
        EXPECT_FALSE(readrefusal(w.path).empty());
        (void)w.write();
        EXPECT_EQ(drive.read_file(w.path), whole) << "nothing written into it";
        // A read that finds it whole lets the writers go again.
        EXPECT_TRUE(w.read().ok);
        EXPECT_TRUE(readrefusal(w.path).empty());
        // A read that failed stops them too (the header rewrite reads the whole file again
        // first, and keeps every byte it read after the header).
        if (!w.rereads) {
            notereadfailed(w.path, "cannot open: Input/output error");
            (void)w.write();
            EXPECT_EQ(drive.read_file(w.path), whole) << "nothing written after a failed read";
            notereadwhole(w.path);
        }
    }
}

// The data drive found read-only at start-up makes the run read-only: the data files' gate
// stays shut whatever the preferences say, and the probe names the system's reason.
TEST_F(writefailure_test, a_read_only_data_drive_is_found_and_shuts_the_data_gate) {
    EXPECT_EQ(probedatadrive(), "");
    EXPECT_FALSE(datadrivereadonly());
    EXPECT_FALSE(write_blocked(write_gate::data_file));
    const std::filesystem::path data = drive.path("C:\\TALVERN\\DATA");
    if (::geteuid() != 0) {
        std::filesystem::permissions(data, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
        EXPECT_EQ(probedatadrive(), "Permission denied");
        EXPECT_TRUE(datadrivereadonly());
        EXPECT_TRUE(write_blocked(write_gate::data_file));
        EXPECT_FALSE(write_blocked(write_gate::always));
        std::filesystem::permissions(data, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }
}

} // namespace
} // namespace tlv
