// Temporary files of interrupted saves: saves killed between the temporary's creation and the
// rename, the next save of the same file and the start-up sweep that remove what they left,
// and the temporaries that must stay (a save under way, names not of our making).
#include "store/wholefile.h"

#include "platform/drives.h"

#include "store/datafile_fixture.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace tlv::test {
namespace {

namespace fs = std::filesystem;

const std::string barlists = "X:\\TALVERN\\DATA\\BARLISTS";
const std::string barlist = barlists + "\\1234-1.DAT";

class wholefile_test : public datafile_test {
  protected:
    // The temporaries in a folder (names beginning with "~").
    std::vector<std::string> temporaries_in(std::string_view winfolder) const {
        std::vector<std::string> found;
        for (const std::string& n : names_in(winfolder))
            if (n.starts_with("~")) found.push_back(n);
        return found;
    }

    // A process id that is surely not running: a child that ended and was reaped.
    static pid_t dead_pid() {
        const pid_t pid = ::fork();
        if (pid == 0) ::_exit(0);
        ::waitpid(pid, nullptr, 0);
        return pid;
    }

    void plant(std::string_view winpath, int minutes_old = 0) {
        drive.write_file(winpath, "partial");
        if (minutes_old > 0) {
            const auto p = drive.path(winpath);
            fs::last_write_time(p, fs::last_write_time(p) - std::chrono::minutes(minutes_old));
        }
    }
};

TEST_F(wholefile_test, two_hundred_killed_saves_leave_at_most_one_temporary) {
    const std::string old_content(1 << 20, 'o');
    drive.write_file(barlist, old_content);
    const fs::path folder = drive.path(barlists);
    for (int kill = 0; kill < 200; ++kill) {
        // Two contents in turn: a save of the bytes the file holds already writes nothing.
        const std::string content[2] = {std::string(1 << 20, static_cast<char>('a' + kill % 26)),
                                        std::string(1 << 20, static_cast<char>('A' + kill % 26))};
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The saving workstation: saves until it is killed.
            for (int n = 0;; ++n)
                replace_file(barlist, content[n % 2], write_gate::always);
        }
        // Kill it while its temporary exists, between the create and the rename.
        const std::string mine = "~1234-1.DAT." + std::to_string(child) + ".";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        bool seen = false;
        while (!seen && std::chrono::steady_clock::now() < deadline) {
            std::error_code ec;
            for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
                if (it->path().filename().string().starts_with(mine)) seen = true;
            if (!seen) std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ASSERT_TRUE(seen) << "save " << kill << " never made its temporary";
        ASSERT_LE(temporaries_in(barlists).size(), 1u) << "after kill " << kill;
        const std::string now = drive.read_file(barlist);
        ASSERT_EQ(now.size(), std::size_t{1} << 20) << "the file is always whole";
        ASSERT_EQ(std::count(now.begin(), now.end(), now[0]), static_cast<long>(now.size()));
    }
    ASSERT_TRUE(replace_file(barlist, "clean", write_gate::always));
    EXPECT_EQ(names_in(barlists), std::vector<std::string>{"1234-1.DAT"})
        << "the next clean save removes the last leftover";
    EXPECT_EQ(drive.read_file(barlist), "clean");
}

TEST_F(wholefile_test, a_save_removes_the_leftovers_of_its_own_file_only) {
    const std::string dead = std::to_string(dead_pid());
    plant(barlists + "\\~A.DAT." + dead + ".1.tmp");
    plant(barlists + "\\~A.DAT." + dead + ".7.tmp");
    plant(barlists + "\\~B.DAT." + dead + ".1.tmp");
    ASSERT_TRUE(replace_file(barlists + "\\A.DAT", "a", write_gate::always));
    EXPECT_EQ(temporaries_in(barlists), std::vector<std::string>{"~B.DAT." + dead + ".1.tmp"});
}

TEST_F(wholefile_test, the_start_up_sweep_keeps_live_saves_and_names_not_of_ours) {
    const std::string dead = std::to_string(dead_pid());
    const std::string live = std::to_string(::getpid());
    const std::string system = "X:\\TALVERN\\SYSTEM";
    plant(barlists + "\\~1.DAT." + dead + ".1.tmp");    // its process is gone
    plant(system + "\\~PARMS.TXT." + dead + ".2.tmp");   // a level up
    plant(barlists + "\\~2.DAT." + live + ".1.tmp", 10); // nobody holds it, and it is old
    plant(barlists + "\\~3.DAT." + live + ".1.tmp");     // just made: its lock may follow
    plant(barlists + "\\~4.DAT." + dead + ".1.tmp");     // held by a save under way
    plant(barlists + "\\~notes.tmp");
    plant(barlists + "\\~5.DAT.12x.1.tmp");
    plant(barlists + "\\~6.DAT." + dead + ".tmp");
    const int held = ::open(drive.path(barlists + "\\~4.DAT." + dead + ".1.tmp").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    EXPECT_EQ(remove_stale_temporaries("X:\\TALVERN", 3), 3);
    ::close(held);
    std::vector<std::string> kept = temporaries_in(barlists);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"~3.DAT." + live + ".1.tmp",
                                              "~4.DAT." + dead + ".1.tmp", "~5.DAT.12x.1.tmp",
                                              "~6.DAT." + dead + ".tmp", "~notes.tmp"}));
    EXPECT_TRUE(temporaries_in(system).empty());
    EXPECT_EQ(remove_stale_temporaries("X:\\TALVERN\\DATA", 0), 0) << "depth 0: the folder only";
    EXPECT_EQ(remove_stale_temporaries("X:\\TALVERN\\DATA", 1), 1) << "the lock is gone now";
}

// A head read stops where it is told and still gives the whole length; a copy goes piece by
// piece and gives the same bytes, a missing source copying nothing.
// The calendar day of a file's last change is the local day of that instant: over changes a
// few minutes either side of local midnight through a year, the day Qt's local time gives.
TEST_F(wholefile_test, a_files_day_is_the_local_day_of_its_last_change) {
    ASSERT_TRUE(replace_file(barlist, "x", write_gate::data_file));
    const fs::path native = resolve_path(barlist).path;
    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0));
    for (int day = 0; day < 365; day += 7) {
        for (const int minutes : {-3, -1, 0, 1, 3, 720}) {
            const QDateTime when = start.addDays(day).addSecs(minutes * 60);
            const timespec times[2] = {{static_cast<time_t>(when.toSecsSinceEpoch()), 0},
                                       {static_cast<time_t>(when.toSecsSinceEpoch()), 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, native.c_str(), times, 0), 0);
            EXPECT_EQ(file_day_number(barlist), QDateTime::fromSecsSinceEpoch(when.toSecsSinceEpoch()).date().toJulianDay())
                << when.toString(Qt::ISODate).toStdString();
        }
    }
    EXPECT_FALSE(file_day_number(barlists + "\\NONE.DAT"));
}

TEST_F(wholefile_test, a_head_read_stops_at_its_limit_and_copies_keep_every_byte) {
    std::string content(3 * (1 << 20) + 7, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 + i / 4096);
    drive.write_file(barlist, content);
    const file_bytes head = read_file_head(barlist, 3001);
    ASSERT_EQ(head.status, read_status::ok);
    EXPECT_EQ(head.bytes, content.substr(0, 3001));
    EXPECT_EQ(head.length, static_cast<std::int64_t>(content.size()));
    EXPECT_EQ(read_file_head(barlist, content.size() + 10).bytes, content);
    EXPECT_EQ(read_file_head(barlists + "\\NONE.DAT", 10).status, read_status::missing);

    ASSERT_TRUE(copyfileapi(barlist, barlists + "\\COPY.DAT", false));
    EXPECT_EQ(drive.read_file(barlists + "\\COPY.DAT"), content);
    EXPECT_FALSE(copyfileapi(barlists + "\\NONE.DAT", barlists + "\\COPY.DAT", false));
    EXPECT_EQ(drive.read_file(barlists + "\\COPY.DAT"), content) << "a failed copy leaves the target";
    io_fault_injection().failing_writes = 1;
    io_fault_injection().fail_after_bytes = 1 << 20;
    EXPECT_FALSE(copyfileapi(barlist, barlists + "\\COPY.DAT", false));
    EXPECT_EQ(drive.read_file(barlists + "\\COPY.DAT"), content);
    EXPECT_TRUE(temporaries_in(barlists).empty());
}

} // namespace
} // namespace tlv::test
