// The file access layer: zip-store membership and its ring, the loaders' open through the zip
// store and local copies, atomic replacement with writes and renames made to fail, the quit
// question of a file error, lengths, count stamps and the read-only gate.
#include "store/fileaccess.h"

#include "core/settings.h"
#include "store/datafile_fixture.h"
#include "store/golden.h"
#include "store/retry.h"
#include "store/wholefile.h"
#include "store/zipstore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

namespace tlv::test {
namespace {

// Checks the file access functions by their effects: a test puts files on the fixture's drives,
// makes a call, then compares the answer with the plain file, with its archive (the same path plus
// .zip) and with the names left in the folder. The constructor turns the zip store on, so the
// local-copy test has to switch it off before its first open. Failures come from the counters in
// io_fault_injection() or from a folder on a drive that is not ready. Expected dialogs are queued
// ahead of the call that raises them.
class fileaccess_test : public datafile_test {
  protected:
    fileaccess_test() { cfg.zipstoreon = true; }

    // The answers of one exhausted retry policy: the quit question of each round, answered No.
    void expect_file_error_rounds(std::string_view path) {
        // The count is taken from file_error_rounds, so these expectations follow the policy when
        // its number of rounds changes.
        for (int round = 0; round < file_error_rounds; ++round)
            dialogs.expect_message("It is suggested you now quit Talvern", vbNo,
                                   "File error " + std::string(path));
    }
};

// Membership goes by the part after the last backslash, whatever the folder: PARMS.TXT counts
// under SYSTEM, and 1234.REL counts with no folder at all. CERTFILE matches only without an
// extension.
TEST_F(fileaccess_test, zip_store_files_are_named_by_bare_name_in_any_case) {
    struct row {
        const char* path;
        bool member;
    } rows[] = {
        {"X:\\TALVERN\\DATA\\jobmas.txt", true},
        {"X:\\TALVERN\\DATA\\EJOBMAS.TXT", true},
        {"X:\\TALVERN\\DATA\\JOBMAS.BAK", false},
        {"X:\\TALVERN\\DATA\\MATERIAL\\MATERIAL.TXT", true},
        {"X:\\TALVERN\\DATA\\SHIPPER\\MILLCERT\\CERTFILE", true},
        {"X:\\TALVERN\\DATA\\SHIPPER\\MILLCERT\\CERTFILE.TXT", false},
        {"X:\\TALVERN\\SYSTEM\\PARMS.TXT", true},
        {"X:\\TALVERN\\DATA\\REL\\1234.rel", true},
        {"X:\\TALVERN\\DATA\\BARLISTS\\1234-1.DAT", false},
        {"1234.REL", true},
    };
    for (const row& r : rows) {
        // Starts as true so that a flag left alone can be told from one set to false: for a name
        // outside the zip store the caller's value must survive.
        bool seen = true;
        EXPECT_EQ(iszipstorefile(r.path, seen), r.member) << r.path;
        if (!r.member) {
            EXPECT_TRUE(seen) << "untouched for " << r.path;
        }
    }
    // The setting is asked as well as the name: the first row's file is no member once the zip
    // store is off.
    cfg.zipstoreon = false;
    bool seen = false;
    EXPECT_FALSE(iszipstorefile("X:\\TALVERN\\DATA\\JOBMAS.TXT", seen));
}

// The two answers of iszipstorefile are separate: the return value is membership, and seen tells
// whether the ring holds the name. Asking changes nothing; notezipstorefile is the call that
// records.
TEST_F(fileaccess_test, the_ring_holds_30_names_of_the_data_drive_only) {
    bool seen = true;
    // The data drive is X: here. A release file on D: is still a member by its name, but noting it
    // leaves the slot at 0, the value of a ring with nothing in it.
    notezipstorefile("D:\\TALVERN\\DATA\\REL\\1.REL");
    EXPECT_TRUE(iszipstorefile("D:\\TALVERN\\DATA\\REL\\1.REL", seen));
    EXPECT_FALSE(seen) << "another drive never enters the ring";
    EXPECT_EQ(recentzipslot(), 0);

    // Names are noted with a small drive letter and extension and looked up in capitals below, so
    // the ring has to compare without regard to case; slot 1 gives back 1.REL.
    for (int job = 1; job <= 30; ++job) {
        const std::string path = "x:\\TALVERN\\DATA\\REL\\" + std::to_string(job) + ".rel";
        EXPECT_TRUE(iszipstorefile(path, seen));
        EXPECT_FALSE(seen);
        notezipstorefile(path);
    }
    EXPECT_TRUE(iszipstorefile("X:\\TALVERN\\DATA\\REL\\7.REL", seen));
    EXPECT_TRUE(seen);
    // Were 7.REL recorded again, the slot would wrap from 30 to 1 and push 1.REL out too early.
    notezipstorefile("X:\\TALVERN\\DATA\\REL\\7.REL");
    EXPECT_EQ(recentzipslot(), 30) << "a name in the ring is not recorded twice";
    EXPECT_EQ(recentzipfile(1), "1.REL");
    EXPECT_TRUE(iszipstorefile("X:\\TALVERN\\DATA\\REL\\31.REL", seen));
    EXPECT_FALSE(seen);
    EXPECT_EQ(recentzipslot(), 30) << "asking records nothing";
    // The 31st name wraps round to slot 1 and takes the place of the oldest, 1.REL, which stays a
    // member but is no longer seen.
    notezipstorefile("X:\\TALVERN\\DATA\\REL\\31.REL");
    EXPECT_EQ(recentzipslot(), 1);
    EXPECT_EQ(recentzipfile(1), "31.REL");
    EXPECT_TRUE(iszipstorefile("X:\\TALVERN\\DATA\\REL\\1.REL", seen));
    EXPECT_FALSE(seen) << "pushed out of the ring";
}

// A file with neither a plain copy nor an archive opens with ok and missing both true: absence is
// an answer and not a failure, so a loader must look at missing before it uses the bytes.
TEST_F(fileaccess_test, a_missing_file_is_recorded_only_once_its_archive_exists) {
    const std::string path = "X:\\TALVERN\\DATA\\REL\\404.REL";
    for (int open = 0; open < 3; ++open) {
        // No prompt at all: the loader gives the one message of a missing file.
        opened_file opened = openzipstorefile(path);
        EXPECT_TRUE(opened.ok);
        EXPECT_TRUE(opened.missing);
        EXPECT_EQ(recentzipslot(), 0) << "open " << open;
    }
    ASSERT_TRUE(putzipstorefile(path, "saved", write_gate::data_file));
    bool seen = false;
    EXPECT_TRUE(iszipstorefile(path, seen));
    EXPECT_TRUE(seen) << "recorded once its archive was made";
    EXPECT_EQ(openzipstorefile(path).bytes, "saved");

    // The other way into the ring: a plain file without an archive is archived and recorded within
    // the one open.
    const std::string made = "X:\\TALVERN\\DATA\\REL\\405.REL";
    drive.write_file(made, "plain");
    EXPECT_EQ(openzipstorefile(made).bytes, "plain");
    EXPECT_TRUE(iszipstorefile(made, seen));
    EXPECT_TRUE(seen) << "recorded once its archive was made from the plain file";
}

TEST_F(fileaccess_test, first_load_makes_the_archive_and_later_loads_read_it) {
    const std::string path = "X:\\TALVERN\\DATA\\REL\\1234.REL";
    drive.write_file(path, "first content");
    opened_file opened = openzipstorefile(path);
    ASSERT_TRUE(opened.ok);
    EXPECT_EQ(opened.bytes, "first content");
    // The work path is filled in even though no file is put there, so it proves nothing about a
    // file; made_work_file does that.
    EXPECT_EQ(opened.workpath, cfg.miscfolder + "1234.REL") << "no work drive: the misc folder";
    EXPECT_FALSE(drive.exists(opened.workpath)) << "unzipped in memory: no work file";
    EXPECT_FALSE(opened.made_work_file);
    EXPECT_EQ(drive.read_file(path), "first content") << "the plain file stays as it was";
    const auto entries = archive_entries(path + ".zip");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].first, "1234.REL");
    EXPECT_EQ(entries[0].second, "first content");

    // Makes the plain file and the archive differ, so that the bytes read back show which of them
    // was used.
    drive.write_file(path, "plain file changed");
    EXPECT_EQ(openzipstorefile(path).bytes, "first content")
        << "once made, the archive is the data file";
}

// 2079 bytes are three 693-byte release records and the second save is one. Writing over the old
// data without cutting it off would leave 1386 stale bytes, which would read back as two more
// releases.
TEST_F(fileaccess_test, a_shorter_save_leaves_work_file_and_entry_exactly_as_long_as_the_new_data) {
    const std::string path = "X:\\TALVERN\\DATA\\REL\\55.REL";
    ASSERT_TRUE(putzipstorefile(path, std::string(2079, 'a'), write_gate::data_file));
    ASSERT_TRUE(putzipstorefile(path, std::string(693, 'b'), write_gate::data_file));
    const std::string work = cfg.miscfolder + "55.REL";
    EXPECT_EQ(drive.read_file(work), std::string(693, 'b'))
        << "without a work drive the work file stays";
    const auto entries = archive_entries(path + ".zip");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].second, std::string(693, 'b'));
    // The size reported is that of the data inside, 693, and not that of the archive file, which
    // also carries zip headers.
    EXPECT_EQ(getzippedfilesize(path + ".zip"), 693);
    EXPECT_FALSE(drive.exists(path)) << "the plain file is not written";
}

TEST_F(fileaccess_test,
       with_a_work_drive_the_work_files_go_to_its_root_and_a_save_removes_its_own) {
    // Given without a backslash; the work path D:\MATERIAL.TXT below shows that one is added. A
    // save's work file is gone from here afterwards, while without a work drive it stays in the
    // misc folder.
    cfg.workfolder = "D:";
    const std::string path = "X:\\TALVERN\\DATA\\MATERIAL\\MATERIAL.TXT";
    ASSERT_TRUE(putzipstorefile(path, "materials", write_gate::data_file));
    EXPECT_FALSE(drive.exists("D:\\MATERIAL.TXT"));
    opened_file opened = openzipstorefile(path);
    EXPECT_EQ(opened.workpath, "D:\\MATERIAL.TXT");
    EXPECT_EQ(opened.bytes, "materials");
    EXPECT_FALSE(drive.exists("D:\\MATERIAL.TXT")) << "a read writes no work file";
}

// The entry is matched by the last part of its name, and the output is named after the argument.
// The folder steps stored in the entry therefore have no say in where the data lands.
TEST_F(fileaccess_test, unzip_finds_the_entry_in_any_case_and_writes_only_our_bare_name) {
    write_archive("X:\\A.zip", {{"../../evil/Jobmas.Txt", "payload"}});
    ASSERT_TRUE(unzipfile("X:\\A.zip", "JOBMAS.TXT", "D:\\"));
    EXPECT_EQ(drive.read_file("D:\\JOBMAS.TXT"), "payload");
    EXPECT_EQ(names_in("D:\\"), std::vector<std::string>{"JOBMAS.TXT"});
    EXPECT_FALSE(std::filesystem::exists(drive.folder('D').parent_path() / "evil"));
}

// An unreadable archive gives ok false, unlike a missing file, which gives ok true with missing
// set. A loader can so tell a damaged file from one never made.
TEST_F(fileaccess_test, a_damaged_archive_says_so_once_and_reads_nothing) {
    const std::string path = "X:\\TALVERN\\DATA\\REL\\9.REL";
    drive.write_file(path + ".zip", "not an archive");
    dialogs.expect_message("Unzipping " + path + ".zip to 9.REL\r\n\r\nUnzip Unsuccessful. Error # 19 "
                           "occurred. Description: Not a zip archive",
                           vbOK);
    opened_file opened = openzipstorefile(path);
    EXPECT_FALSE(opened.ok);
    EXPECT_TRUE(opened.bytes.empty());
}

// A read of a zip-store file unzips in memory: with no work folder to write to (a full drive,
// a drive not ready) it reads, asks nothing and leaves no work file.
TEST_F(fileaccess_test, a_zip_store_read_needs_no_room_to_write) {
    const std::string path = "X:\\TALVERN\\DATA\\REL\\9.REL";
    ASSERT_TRUE(putzipstorefile(path, "good", write_gate::data_file));
    // Taken before the misc folder is changed below, so that the last comparison still looks at
    // the first folder. The list need not be empty: the save above leaves its work file there.
    const std::string misc = zipworkfolder();
    const std::vector<std::string> before = names_in(misc);
    // -1 makes every write fail until the injection is cleared; a positive number fails that many
    // and then lets writes through.
    io_fault_injection().failing_writes = -1;
    io_fault_injection().error = ENOSPC;
    opened_file opened = openzipstorefile(path);
    EXPECT_TRUE(opened.ok);
    EXPECT_EQ(opened.bytes, "good");
    EXPECT_FALSE(opened.made_work_file);
    // Clears the fault first, so that the next open is tested against the missing folder alone.
    io_fault_injection() = {};
    cfg.miscfolder = "Q:\\MISC\\"; // drive not ready
    EXPECT_EQ(openzipstorefile(path).bytes, "good");
    EXPECT_EQ(names_in(misc), before);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(fileaccess_test, a_local_copy_that_cannot_be_made_leaves_the_data_file_to_be_read) {
    // With the zip store off, the same open serves plain files and, with workcopyfiles on, reads
    // them through a copy in the misc folder.
    cfg.zipstoreon = false;
    cfg.workcopyfiles = true;
    const std::string path = "X:\\TALVERN\\DATA\\BARLISTS\\7.DAT";
    drive.write_file(path, "list");
    opened_file copied = openzipstorefile(path);
    EXPECT_EQ(copied.workpath, cfg.miscfolder + "7.DAT");
    EXPECT_TRUE(copied.made_work_file);
    EXPECT_EQ(copied.bytes, "list");

    cfg.miscfolder = "Q:\\MISC\\"; // drive not ready: every copy fails
    opened_file direct = openzipstorefile(path);
    EXPECT_TRUE(direct.ok);
    EXPECT_EQ(direct.bytes, "list");
    EXPECT_EQ(direct.workpath, "Q:\\MISC\\7.DAT") << "still names the local copy";
    // A caller that tidies up must go by this flag and not by the work path, which names a copy
    // that was never made.
    EXPECT_FALSE(direct.made_work_file);
}

TEST_F(fileaccess_test, a_write_that_fails_half_way_leaves_the_old_file_intact) {
    const std::string path = "X:\\TALVERN\\DATA\\BARLISTS\\OLD.DAT";
    drive.write_file(path, std::string(4500, 'o'));
    // Every attempt stops after 2000 of the 5000 new bytes, until the retries run out. Writing
    // straight into OLD.DAT would have damaged it at the first attempt; its 4500 old bytes survive
    // because the new data replaces it only when complete.
    io_fault_injection().failing_writes = -1;
    io_fault_injection().fail_after_bytes = 2000;
    store_result r = writefileretry(path, std::string(5000, 'n'), write_gate::data_file);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(drive.read_file(path), std::string(4500, 'o'));
    EXPECT_EQ(names_in("X:\\TALVERN\\DATA\\BARLISTS"), std::vector<std::string>{"OLD.DAT"})
        << "no temporary left";
}

TEST_F(fileaccess_test, a_write_that_fails_once_is_retried_without_a_question) {
    const std::string path = "X:\\TALVERN\\DATA\\BARLISTS\\OLD.DAT";
    drive.write_file(path, "old and longer");
    // The first attempt breaks off after two of the three bytes and the second goes through. No
    // dialog is queued, as a single failure must pass in silence.
    io_fault_injection().failing_writes = 1;
    io_fault_injection().fail_after_bytes = 2;
    ASSERT_TRUE(writefileretry(path, "new", write_gate::data_file));
    EXPECT_EQ(drive.read_file(path), "new");
}

TEST_F(fileaccess_test, the_zip_store_keeps_its_last_good_archive_when_the_rename_fails) {
    const std::string path = "X:\\TALVERN\\DATA\\REL\\77.REL";
    ASSERT_TRUE(putzipstorefile(path, "good", write_gate::data_file));
    // The save is taken apart here: this call names the work file, the caller fills it, and
    // zipspeedupsubjustafterput packs it and replaces the archive. The rename fault is set only
    // after the work file is written, so that it strikes the replacement of the archive.
    const std::string work = zipspeedupsubjustbeforeput(path);
    ASSERT_TRUE(replace_file(work, "newer", write_gate::always));
    io_fault_injection().failing_renames = -1;
    // Said once, not tried again, no quit question: the caller says what was not saved.
    dialogs.expect_message(work + " to " + path + ".zip Zip Unsuccessful. Error # ", vbOK);
    EXPECT_FALSE(zipspeedupsubjustafterput(path, work, write_gate::data_file).ok);
    io_fault_injection().failing_renames = 0;
    const auto entries = archive_entries(path + ".zip");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].second, "good");
    EXPECT_EQ(names_in("X:\\TALVERN\\DATA\\REL"), std::vector<std::string>{"77.REL.zip"});
    EXPECT_EQ(openzipstorefile(path).bytes, "good");
}

TEST_F(fileaccess_test, the_quit_question_ends_the_program_on_yes_only) {
    int ended = 0;
    // Puts a counter in place of the real end of the program, so that a Yes comes back here as
    // true and the test can go on.
    install_program_end([&] { ++ended; });
    const std::string expected =
        "File error X:\\A\r\n\r\n\r\nIt is suggested you now quit Talvern and investigate."
        "\r\n\r\nQuit Talvern?\r\n\r\n";
    dialogs.expect_message(expected, vbNo, "File error X:\\A", vbYesNo + vbCritical);
    EXPECT_FALSE(quitonfileerror("File error X:\\A"));
    EXPECT_EQ(ended, 0);
    dialogs.expect_message(expected, vbYes);
    EXPECT_TRUE(quitonfileerror("File error X:\\A"));
    EXPECT_EQ(ended, 1);
}

// Records are 1000 bytes long, with the marker 2468 at offset 937 and the count in the two bytes
// at 939. For record 3 that is 2000 + 937 = 2937 and 2939. The first count comes from record 1,
// the last from the record number passed in.
TEST_F(fileaccess_test, count_stamps_are_read_where_the_marker_is_valid) {
    golden jobmas(3000);
    jobmas.i16(937, 2468).i16(939, 3);               // slot 1
    jobmas.i16(2000 + 937, 2468).i16(2000 + 939, 5); // slot 3
    drive.write_file("X:\\JOBMAS.TXT", jobmas.bytes);
    std::int16_t first = -1, last = -1;
    getrecordretry("X:\\JOBMAS.TXT", 3, first, last, false);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, -1) << "checklast off";
    getrecordretry("X:\\JOBMAS.TXT", 3, first, last, true);
    EXPECT_EQ(last, 5);
    // Record 2 carries no marker, so the variable keeps its -7. Callers must set both counts
    // before the call, since no stamp means no change.
    std::int16_t unstamped = -7;
    getrecordretry("X:\\JOBMAS.TXT", 2, first, unstamped, true);
    EXPECT_EQ(unstamped, -7);
}

TEST_F(fileaccess_test, lengths_and_whole_reads_report_what_they_cannot_read) {
    drive.write_file("X:\\EMPTY.BIN", "");
    drive.write_file("X:\\FULL.BIN", "abc");
    std::string bytes = "kept";
    // An empty file fails just as a missing one does, and a failed read leaves the caller's buffer
    // as it was.
    EXPECT_FALSE(readfilebytes("X:\\EMPTY.BIN", bytes).ok);
    EXPECT_FALSE(readfilebytes("X:\\NONE.BIN", bytes).ok);
    EXPECT_EQ(bytes, "kept");
    EXPECT_TRUE(readfilebytes("X:\\FULL.BIN", bytes).ok);
    EXPECT_EQ(bytes, "abc");
    EXPECT_EQ(filelenretry("X:\\FULL.BIN"), 3);
    // Asking the length of a missing file goes through all the retry rounds before it gives 0,
    // whereas the whole read above fails without a question.
    expect_file_error_rounds("X:\\NONE.BIN");
    EXPECT_EQ(filelenretry("X:\\NONE.BIN"), 0);
}

TEST_F(fileaccess_test, read_only_mode_blocks_data_files_but_not_the_preferences) {
    cfg.readonlymode = true;
    drive.write_file("X:\\TALVERN\\DATA\\A.DAT", "old");
    // The gate must hold on each route to the drive: a direct write, a copy and a zip-store save,
    // which may not leave an archive either.
    EXPECT_FALSE(writefileretry("X:\\TALVERN\\DATA\\A.DAT", "new", write_gate::data_file).ok);
    EXPECT_FALSE(copyfileapi("X:\\TALVERN\\DATA\\A.DAT", "X:\\TALVERN\\DATA\\B.DAT", false));
    EXPECT_FALSE(putzipstorefile("X:\\TALVERN\\DATA\\REL\\1.REL", "x", write_gate::data_file).ok);
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\A.DAT"), "old");
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\B.DAT"));
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\REL\\1.REL.zip"));
    // The gate is chosen by bare name in any case, so the full path here and the plain PARMS.TXT
    // below both give always, which lets the write through in read-only mode.
    EXPECT_EQ(gate_for("X:\\TALVERN\\SYSTEM\\parms.txt"), write_gate::always);
    EXPECT_TRUE(writefileretry("X:\\TALVERN\\SYSTEM\\PARMS.TXT", "p", gate_for("PARMS.TXT")));

    // A load in read-only mode makes no archive: it reads the plain file.
    drive.write_file("X:\\TALVERN\\DATA\\REL\\2.REL", "plain");
    EXPECT_EQ(openzipstorefile("X:\\TALVERN\\DATA\\REL\\2.REL").bytes, "plain");
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\REL\\2.REL.zip"));
}

} // namespace
} // namespace tlv::test
