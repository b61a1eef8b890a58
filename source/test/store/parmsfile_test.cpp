// The setup preferences file: line lengths, the queued prompt lines, the applier and its
// repairs, the writer's refusals, the 30-day backup, the zip store and the SQL and read-only
// routes.
#include "store/parmsfile.h"

#include "core/state.h"
#include "store/datafile_fixture.h"
#include "store/parmslines.h"
#include "store/textlines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tlv::test {
namespace {

const std::string parms_path = "X:\\TALVERN\\SYSTEM\\PARMS.TXT";
const std::string queue_path = "X:\\TALVERN\\SYSTEM\\PARMS.que";

std::string padded(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, std::min(text.size(), width)));
    out.resize(width, ' ');
    return out;
}

// A preference line: label in columns 1 to 40, value from column 41.
std::string pref(std::string_view label, std::string_view value) {
    return padded(label, 40) + std::string(value);
}

std::string text_file(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\r\n";
    return out;
}

// The file the writer makes of the lines in memory.
std::string written_image() {
    std::string out;
    for (int k = 1; k <= 800; ++k)
        out += parmslines.line(k) + "\r\n";
    return out;
}

class parmsfile_test : public datafile_test {
  protected:
    int applied = 0;
    bool repair = false;

    parmsfile_test() {
        drive.write_file("C:\\TALVERN\\SYSTEM\\PARMSDRV.TXT", "X:\r\n");
        install_parms_applier([this](bool& changed) {
            ++applied;
            if (repair) {
                parmslines.setvalue(22, "Arial");
                changed = true;
            }
        });
    }

    void write_ten_lines() {
        std::vector<std::string> lines;
        lines.push_back(pref("System drive", "C:"));
        for (int k = 2; k <= 10; ++k)
            lines.push_back(pref("Old label " + std::to_string(k), "V" + std::to_string(k)));
        drive.write_file(parms_path, text_file(lines));
    }
};

TEST_F(parmsfile_test, lines_are_cut_or_padded_to_100_and_missing_lines_are_blank) {
    drive.write_file(parms_path,
                     text_file({pref("One", "C:"), std::string(120, 'x'), std::string(50, 'y')}));
    ASSERT_TRUE(getparms());
    EXPECT_EQ(parmslines.line(1), padded(pref("One", "C:"), 100));
    EXPECT_EQ(parmslines.line(2), std::string(100, 'x'));
    EXPECT_EQ(parmslines.line(3), std::string(50, 'y') + std::string(50, ' '));
    EXPECT_EQ(parmslines.line(4), std::string(100, ' '));
    EXPECT_EQ(parmslines.line(800), std::string(100, ' '));
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(jobmascols[0], "NONE");
}

TEST_F(parmsfile_test, the_queue_relabels_the_lines_in_use_and_adds_the_rest) {
    write_ten_lines();
    std::vector<std::string> queue;
    for (int k = 1; k <= 800; ++k)
        queue.push_back(pref("New label " + std::to_string(k), "Q" + std::to_string(k)));
    queue[4] = "Short"; // shorter than a label
    drive.write_file(queue_path, text_file(queue));
    ASSERT_TRUE(getparms());

    EXPECT_EQ(parmslines.line(1), padded(pref("New label 1", "C:"), 100));
    EXPECT_EQ(parmslines.line(5), padded(pref("Short", "V5"), 100)) << "the value stays";
    EXPECT_EQ(parmslines.line(10), padded(pref("New label 10", "V10"), 100));
    EXPECT_EQ(parmslines.line(11), padded(pref("New label 11", "Q11"), 100)) << "added whole";
    EXPECT_EQ(parmslines.line(800), padded(pref("New label 800", "Q800"), 100));
    EXPECT_EQ(drive.read_file(parms_path), written_image()) << "written after adding lines";
    EXPECT_EQ(drive.read_file(parms_path).size(), 800u * 102u);
    EXPECT_FALSE(drive.exists(queue_path));
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\SYSTEM\\PARMS.quf"), text_file(queue));
}

TEST_F(parmsfile_test, a_queue_within_the_lines_in_use_only_relabels_and_writes_nothing) {
    write_ten_lines();
    const std::string before = drive.read_file(parms_path);
    drive.write_file(queue_path, text_file({"Fresh", "", "Third"}));
    ASSERT_TRUE(getparms());
    EXPECT_EQ(parmslines.label(1), padded("Fresh", 40));
    EXPECT_EQ(parmslines.label(2), std::string(40, ' ')) << "a blank queued line blanks the label";
    EXPECT_EQ(parmslines.label(3), padded("Third", 40));
    EXPECT_EQ(drive.read_file(parms_path), before);
    EXPECT_FALSE(drive.exists(queue_path));
}

TEST_F(parmsfile_test, lines_the_applier_repairs_are_written_back) {
    write_ten_lines();
    repair = true;
    ASSERT_TRUE(getparms());
    EXPECT_EQ(drive.read_file(parms_path), written_image());
    EXPECT_EQ(parmslines.value(22).substr(0, 5), "Arial");
}

TEST_F(parmsfile_test, the_writer_refuses_lines_never_read_and_the_saved_tag_document_mode) {
    ASSERT_TRUE(putparms());
    EXPECT_FALSE(drive.exists(parms_path)) << "line 1 has no value";
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\SYSTEM\\PARMS.BAK"));

    parmslines.setline(1, pref("System drive", "C:"));
    app.custswitch04 = true;
    cfg.tagdocmode = "TAGSSAVEDOC";
    ASSERT_TRUE(putparms());
    EXPECT_FALSE(drive.exists(parms_path));
    cfg.tagdocmode = "tagssavedoc"; // exact case only
    ASSERT_TRUE(putparms());
    EXPECT_TRUE(drive.exists(parms_path));
}

TEST_F(parmsfile_test, the_sql_store_takes_the_users_values_even_when_line_1_is_blank) {
    fake_twin twin;
    twin.user = "ANN";
    cfg.sqlstore = true;
    ASSERT_TRUE(putparms());
    EXPECT_EQ(twin.calls, std::vector<std::string>{"EDBputparms ANN"});
    EXPECT_FALSE(drive.exists(parms_path));
}

TEST_F(parmsfile_test, without_a_logged_in_user_the_file_is_read) {
    fake_twin twin;
    cfg.sqlstore = true;
    write_ten_lines();
    ASSERT_TRUE(getparms());
    EXPECT_EQ(parmslines.value(2).substr(0, 2), "V2");
}

// The lines the applier did not read are said once a session, after the file is read: each
// with its label, text and why, the file named; a line said is not said again, a new text on
// it is; the SQL store's rows are named as the user's.
TEST_F(parmsfile_test, the_lines_not_read_are_said_once_with_where_they_came_from) {
    install_parms_applier([&](bool&) {
        clearparmsnotread();
        const std::string v = trimvalue(parmslines.value(5));
        if (v != "7") noteparmnotread(5, v, "is not a number");
    });
    const auto put5 = [&](const std::string& value) {
        std::vector<std::string> lines;
        for (int k = 1; k <= 10; ++k)
            lines.push_back(pref(k == 1 ? "System drive" : "Old label " + std::to_string(k),
                                 k == 1 ? "C:" : k == 5 ? value : "V" + std::to_string(k)));
        drive.write_file(parms_path, text_file(lines));
    };
    put5("12abc");
    dialogs.expect_message("These lines of the setup preferences file " + parms_path +
                               " are not read as they are written",
                           vbOK, std::string("Setup Preferences"));
    ASSERT_TRUE(getparms());
    ASSERT_TRUE(getparms()) << "read again: not said again";
    EXPECT_EQ(dialogs.remaining(), 0u);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages()[0].find("\r\n\r\nLine 5 (Old label 5): 12abc is not a number\r\n"), std::string::npos)
        << dialogs.messages()[0];

    put5("12 x");
    dialogs.expect_message("Line 5 (Old label 5): 12 x is not a number", vbOK);
    ASSERT_TRUE(getparms());
    put5("7");
    ASSERT_TRUE(getparms());
    EXPECT_TRUE(parmsnotread().empty());
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(dialogs.messages().size(), 2u);

    struct rows_twin : fake_twin {
        store_result EDBgetparms(std::string_view, std::vector<int>&) override {
            parmslines.setvalue(1, "C:");
            parmslines.setvalue(5, "1/2");
            return {};
        }
        store_result EDBgetparmsprompts(std::vector<std::string>&) override { return {}; }
    } twin;
    twin.user = "ANN";
    cfg.sqlstore = true;
    dialogs.expect_message("These lines of the setup preferences of ANN in the SQL store are not read", vbOK);
    ASSERT_TRUE(getparms());
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_NE(dialogs.messages().back().find("Line 5: 1/2 is not a number"), std::string::npos);
    cfg.sqlstore = false;
}

TEST_F(parmsfile_test, the_backup_is_refreshed_when_more_than_30_days_old) {
    const std::string backup = "X:\\TALVERN\\SYSTEM\\PARMS.BAK";
    parmslines.setline(1, pref("System drive", "C:"));
    ASSERT_TRUE(putparms());
    EXPECT_EQ(drive.read_file(backup), written_image()) << "made when missing";
    parmslines.setline(2, pref("Data drive", "X:"));
    struct row {
        int days;
        bool refreshed;
    } rows[] = {{30, false}, {31, true}};
    for (const row& r : rows) {
        drive.write_file(backup, "old backup");
        age_file(backup, r.days);
        ASSERT_TRUE(putparms());
        EXPECT_EQ(drive.read_file(backup) == written_image(), r.refreshed) << r.days;
    }
}

TEST_F(parmsfile_test, the_zip_store_without_a_work_drive_reads_the_file_and_writes_both) {
    cfg.zipstoreon = true;
    write_ten_lines();
    write_archive(parms_path + ".zip", {{"PARMS.TXT", text_file({pref("From archive", "A:")})}});
    ASSERT_TRUE(getparms());
    EXPECT_EQ(parmslines.value(1).substr(0, 2), "C:");

    parmslines.setvalue(3, "NEW");
    ASSERT_TRUE(putparms());
    EXPECT_EQ(drive.read_file(parms_path), written_image());
    const auto entries = archive_entries(parms_path + ".zip");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].second, written_image());

    cfg.workfolder = "D:";
    parmslines.clear();
    ASSERT_TRUE(getparms());
    EXPECT_EQ(parmslines.value(3).substr(0, 3), "NEW") << "with a work drive the archive is read";
}

TEST_F(parmsfile_test, read_only_mode_still_writes_the_preferences) {
    cfg.readonlymode = true;
    parmslines.setline(1, pref("System drive", "C:"));
    ASSERT_TRUE(putparms());
    EXPECT_EQ(drive.read_file(parms_path), written_image());
}

TEST_F(parmsfile_test, the_jobs_column_choices_come_from_recut_when_lengths_are_hidden) {
    write_ten_lines();
    drive.write_file(cfg.miscfolder + "recut.TXT",
                     text_file({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"}));
    ASSERT_TRUE(getparms());
    EXPECT_EQ(jobmascols[1], "");
    cfg.hidelenmode = true; // the applier set it
    ASSERT_TRUE(getparms());
    EXPECT_EQ(jobmascols[0], "NONE");
    EXPECT_EQ(jobmascols[1], "A");
    EXPECT_EQ(jobmascols[10], "J");
}

TEST_F(parmsfile_test, a_missing_file_is_asked_about_and_leaves_blank_lines) {
    for (int round = 0; round < 2; ++round)
        dialogs.expect_message("Quit Talvern?", vbNo, "File error " + parms_path);
    EXPECT_FALSE(getparms().ok);
    EXPECT_EQ(parmslines.line(1), std::string(100, ' '));
    EXPECT_EQ(applied, 1);
}

TEST_F(parmsfile_test, the_backup_is_made_of_the_file_as_it_was_before_the_write) {
    const std::string backup = "X:\\TALVERN\\SYSTEM\\PARMS.BAK";
    write_ten_lines();
    const std::string before = drive.read_file(parms_path);
    repair = true; // the applier rewrites line 22, so the read writes the file back
    ASSERT_TRUE(getparms());
    EXPECT_EQ(drive.read_file(parms_path), written_image());
    EXPECT_EQ(drive.read_file(backup), before) << "the lines as they were, not the rewritten ones";
}

// A file that is no text of preference lines: said once with its path and the reason, kept as
// it is with the queue beside it, and the run starts from default lines on the file's drive.
struct refused_parms_case {
    const char* name;
    std::string bytes;
    const char* reason;
};

void PrintTo(const refused_parms_case& c, std::ostream* os) { *os << c.name; }

class refused_parms_test : public parmsfile_test, public ::testing::WithParamInterface<refused_parms_case> {};

std::string eight_hundred_lines_and(std::string_view more) {
    std::vector<std::string> lines;
    for (int k = 1; k <= 800; ++k) lines.push_back(pref("Line " + std::to_string(k), k <= 2 ? "D:" : "V"));
    return text_file(lines) + std::string(more);
}

TEST_P(refused_parms_test, is_said_once_kept_and_the_defaults_are_used) {
    const refused_parms_case& c = GetParam();
    drive.write_file(parms_path, c.bytes);
    drive.write_file(queue_path, text_file({pref("Queued label", "")}));
    dialogs.expect_message(std::string("The setup preferences file ") + parms_path + " is not a preferences file: " +
                               c.reason,
                           vbOK, "Setup Preferences");
    EXPECT_FALSE(getparms().ok);
    EXPECT_EQ(parmslines.value(1).substr(0, 3), "X: ") << "the drive the file was looked for on";
    EXPECT_EQ(parmslines.value(2).substr(0, 3), "X: ");
    EXPECT_EQ(parmslines.line(3), std::string(100, ' '));
    EXPECT_EQ(applied, 1) << "the defaults are applied";

    EXPECT_FALSE(getparms().ok) << "read again: refused again, not said again";
    EXPECT_FALSE(putparms().ok);
    EXPECT_FALSE(putparmline(37).ok);
    EXPECT_EQ(drive.read_file(parms_path), c.bytes);
    EXPECT_TRUE(drive.exists(queue_path)) << "the queue waits for a file it can be merged into";
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\SYSTEM\\PARMS.BAK"));

    // A mended file is taken again and written as before.
    write_ten_lines();
    EXPECT_TRUE(getparms().ok);
    EXPECT_TRUE(putparms().ok);
    EXPECT_EQ(drive.read_file(parms_path), written_image());
}

INSTANTIATE_TEST_SUITE_P(
    parmsfile, refused_parms_test,
    ::testing::Values(
        refused_parms_case{"nul_byte", pref("System drive", "C:") + "\r\n" + pref("Data", std::string("D\0:", 3)),
                           "it holds a NUL byte (byte 86, line 2)"},
        refused_parms_case{"control_byte", pref("System drive", "C:\x1b"), "it holds the control byte 27 (byte 43, line 1)"},
        refused_parms_case{"del_byte", pref("System drive", "C:\x7f"), "it holds the control byte 127 (byte 43, line 1)"},
        refused_parms_case{"line_past_800", eight_hundred_lines_and("Line 801\r\n"),
                           "it has a line 801, past the last line 800 such a file holds"},
        refused_parms_case{"too_large", std::string(400000, 'x'), "it is 400000 bytes long, more than the 326400"},
        refused_parms_case{"empty", "", "it is empty"}),
    [](const ::testing::TestParamInfo<refused_parms_case>& i) { return std::string(i.param.name); });

// A queue holding a control byte (in a value, or DEL in a label) beside a sound file: said
// once, kept, not merged; the file stays as it was and is taken at the next start too.
TEST_F(parmsfile_test, a_queue_the_check_refuses_is_kept_and_not_merged) {
    write_ten_lines();
    const std::string before = drive.read_file(parms_path);
    const struct {
        std::string line22;
        const char* reason;
    } cases[] = {
        {pref("Queued 22", "A\x02" "B"), "it holds the control byte 2 (byte 978, line 22)"},
        {pref("Queued\x7f" "22", "Q22"), "it holds the control byte 127 (byte 943, line 22)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        std::vector<std::string> queue;
        for (int k = 1; k <= 30; ++k) queue.push_back(pref("Queued " + std::to_string(k), "Q" + std::to_string(k)));
        queue[21] = c.line22;
        const std::string queued = text_file(queue);
        drive.write_file(queue_path, queued);
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            reset_all_state(); // a new start
            cfg.datadrive = "X:";
            dialogs.expect_message("The queued setup preferences " + queue_path + " are not preference lines: " +
                                       c.reason + ".",
                                   vbOK, std::string("Setup Preferences"));
            EXPECT_TRUE(getparms().ok) << "the file is sound";
            EXPECT_EQ(dialogs.remaining(), 0u);
            EXPECT_EQ(parmslines.label(1), padded("System drive", 40)) << "nothing of the queue is merged";
            EXPECT_EQ(parmslines.line(11), std::string(100, ' '));
            EXPECT_EQ(drive.read_file(parms_path), before);
            EXPECT_EQ(drive.read_file(queue_path), queued) << "kept";
            EXPECT_FALSE(drive.exists("X:\\TALVERN\\SYSTEM\\PARMS.quf"));
        }
    }
}

// No writer writes a file its reader refuses: a line holding a control byte or a line end is
// refused (said once for one reason), and the file, the line writer's file and the SQL rows
// keep what they held.
TEST_F(parmsfile_test, the_writers_refuse_lines_the_reader_would_refuse) {
    write_ten_lines();
    ASSERT_TRUE(getparms());
    ASSERT_TRUE(putparms());
    const std::string before = drive.read_file(parms_path);
    ASSERT_EQ(before, written_image());
    const struct {
        const char* what;
        std::string value;
        const char* reason;
    } cases[] = {
        {"control byte", "A\x02" "B", "it holds the control byte 2 (byte 2184, line 22)"},
        {"NUL", std::string("A\0B", 3), "it holds a NUL byte (byte 2184, line 22)"},
        {"line end", "A\r\nB", "it holds a line end inside a line (it would be read as 801 lines)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        parmslines.setvalue(22, c.value);
        dialogs.expect_message("The setup preferences were not saved to " + parms_path +
                                   ": the file they make would not be a preferences file, as " + c.reason,
                               vbOK, std::string("Setup Preferences"));
        EXPECT_FALSE(putparms().ok);
        EXPECT_FALSE(putparms().ok) << "said once";
        EXPECT_FALSE(putparmline(22).ok);
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(drive.read_file(parms_path), before);
        EXPECT_TRUE(putparmline(37).ok) << "another line of the file is still written";
        EXPECT_EQ(drive.read_file(parms_path), before);
    }
    {
        fake_twin twin;
        twin.user = "ANN";
        cfg.sqlstore = true;
        EXPECT_FALSE(putparms().ok) << "the reason was said";
        EXPECT_TRUE(twin.calls.empty()) << "nothing goes to the SQL store";
        cfg.sqlstore = false;
    }
    parmslines.setvalue(22, "Arial");
    EXPECT_TRUE(putparms().ok);
    EXPECT_EQ(drive.read_file(parms_path), written_image());
}

// The user's rows in the SQL store get the file's check: a value holding a control byte
// refuses them, said once; the run goes on from the defaults and writes nothing over them.
TEST_F(parmsfile_test, sql_rows_the_check_refuses_are_kept_and_the_defaults_used) {
    struct rows_twin : fake_twin {
        std::string value22;
        store_result EDBgetparms(std::string_view, std::vector<int>&) override {
            calls.push_back("EDBgetparms");
            parmslines.setvalue(1, "C:");
            parmslines.setvalue(2, "C:");
            parmslines.setvalue(22, value22);
            return {};
        }
        store_result EDBgetparmsprompts(std::vector<std::string>&) override { return {}; }
    } twin;
    twin.user = "ANN";
    twin.value22 = "A\x1b";
    cfg.sqlstore = true;
    write_ten_lines();
    const std::string before = drive.read_file(parms_path);
    dialogs.expect_message("The setup preferences of ANN in the SQL store are not taken: the preferences file they "
                           "make would not be one, as it holds the control byte 27 (byte 2184, line 22).",
                           vbOK, std::string("Setup Preferences"));
    EXPECT_FALSE(getparms().ok);
    EXPECT_FALSE(getparms().ok) << "refused again, not said again";
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(parmslines.value(1).substr(0, 3), "X: ") << "the default lines on the drive of PARMSDRV.TXT";
    EXPECT_EQ(parmslines.line(22), std::string(100, ' '));
    EXPECT_FALSE(putparms().ok);
    EXPECT_EQ(twin.calls, (std::vector<std::string>{"EDBgetparms", "EDBgetparms"})) << "no rows written";
    EXPECT_EQ(drive.read_file(parms_path), before);

    twin.value22 = "Arial";
    EXPECT_TRUE(getparms().ok) << "mended rows are taken again";
    EXPECT_TRUE(putparms().ok);
    EXPECT_EQ(twin.calls.back(), "EDBputparms ANN");
    cfg.sqlstore = false;
}

TEST_F(parmsfile_test, blank_lines_after_line_800_and_tabs_are_taken) {
    drive.write_file(parms_path, eight_hundred_lines_and("\r\n   \r\n") + pref("\tTabbed", "Y"));
    // a line 801 that is not blank is past the end; here the tabbed line is line 803
    dialogs.expect_message("it has a line 803", vbOK);
    EXPECT_FALSE(getparms().ok);
    drive.write_file(parms_path, eight_hundred_lines_and("\r\n   \r\n"));
    EXPECT_TRUE(getparms().ok);
    EXPECT_EQ(parmslines.value(2).substr(0, 2), "D:");
    drive.write_file(parms_path, text_file({pref("System drive", "C:"), pref("\tTabbed", "Y")}));
    EXPECT_TRUE(getparms().ok);
    EXPECT_EQ(parmslines.value(2).substr(0, 1), "Y");
}

} // namespace
} // namespace tlv::test

namespace tlv::test {
namespace {

// The line writer on every route the preferences are stored by: another workstation changed
// line 7 after this one read the lines; lines 29 and 162 written here go over what is stored
// now, so both changes are kept. A missing file is written whole from the lines held.
TEST_F(parmsfile_test, the_line_writer_keeps_the_lines_another_workstation_saved) {
    const std::string archive = parms_path + ".zip";
    const struct {
        const char* route;
        bool zipstore, workdrive, missing;
    } routes[] = {
        {"the file", false, false, false},
        {"the zip store without a work drive", true, false, false},
        {"the zip store on a work drive", true, true, false},
        {"no file yet", false, false, true},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        cfg.zipstoreon = r.zipstore;
        cfg.workfolder = r.workdrive ? "D:" : "";
        write_ten_lines();
        if (r.zipstore) write_archive(archive, {{"PARMS.TXT", drive.read_file(parms_path)}});
        ASSERT_TRUE(getparms());
        const std::string mine = written_image();
        // The other workstation's save.
        std::vector<std::string> theirs = splittextlines(mine);
        theirs[6] = pref("Tag style", "13");
        if (r.workdrive) write_archive(archive, {{"PARMS.TXT", text_file(theirs)}});
        else drive.write_file(parms_path, text_file(theirs));
        if (r.missing) std::filesystem::remove(drive.path(parms_path));

        parmslines.setvalue(29, "N");
        parmslines.setvalue(162, "Y");
        ASSERT_TRUE(putparmlines({29, 162}));
        std::vector<std::string> expected = r.missing ? splittextlines(written_image()) : theirs;
        expected.resize(800);
        for (std::string& line : expected) line.resize(100, ' ');
        expected[28] = parmslines.line(29);
        expected[161] = parmslines.line(162);
        EXPECT_EQ(drive.read_file(parms_path), text_file(expected));
        if (r.zipstore) {
            const auto entries = archive_entries(archive);
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0].second, text_file(expected));
        }
        EXPECT_EQ(parmslines.value(7).substr(0, 2), "V7") << "the lines held are not read over";
        std::filesystem::remove(drive.path(archive));
    }
}

// A counter of a file whose line 1 is blank is taken from the file under its lock, as any
// other: two workstations never step through the same numbers. Lines never read from a file
// (none there) give no number at all, and say why.
TEST_F(parmsfile_test, a_counter_is_taken_from_the_file_whatever_its_line_1_holds) {
    std::vector<std::string> lines(800, std::string());
    lines[0] = pref("System drive", "");
    lines[539] = pref("Next order number", "7001");
    drive.write_file(parms_path, text_file(lines));
    ASSERT_TRUE(getparms());
    ASSERT_TRUE(isblank(parmslines.value(1)));
    const auto next = [](const std::string& v) -> std::optional<std::string> {
        return std::to_string(std::stol(trimvalue(v)) + 1);
    };
    std::string held;
    ASSERT_TRUE(takeparmcounter(540, next, held));
    EXPECT_EQ(trimvalue(held), "7001");
    // The other workstation's take: the file as it holds it now, not the lines held here.
    std::vector<std::string> theirs = splittextlines(drive.read_file(parms_path));
    ASSERT_EQ(theirs.size(), 800u);
    EXPECT_EQ(trimvalue(theirs[539].substr(40)), "7002");
    theirs[539] = pref("Next order number", "7010");
    drive.write_file(parms_path, text_file(theirs));
    ASSERT_TRUE(takeparmcounter(540, next, held));
    EXPECT_EQ(trimvalue(held), "7010");
    EXPECT_EQ(trimvalue(splittextlines(drive.read_file(parms_path))[539].substr(40)), "7011");
    EXPECT_TRUE(isblank(splittextlines(drive.read_file(parms_path))[0].substr(40))) << "line 1 as it was";

    // No file: the lines held were never read, and nothing is taken from them.
    std::filesystem::remove(drive.path(parms_path));
    parmslines.setvalue(540, "7020");
    const store_result refused = takeparmcounter(540, next, held);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("no number was taken"), std::string::npos) << refused.error;
    EXPECT_EQ(trimvalue(parmslines.value(540)), "7020");
    EXPECT_FALSE(drive.exists(parms_path));
}

// A file that cannot be read again, or that another workstation left as no preferences file,
// is not written over: the failure names it, and what the drive holds stays.
TEST_F(parmsfile_test, the_line_writer_writes_nothing_over_a_file_it_cannot_take) {
    write_ten_lines();
    ASSERT_TRUE(getparms());
    parmslines.setvalue(162, "Y");
    drive.write_file(parms_path, text_file({pref("System drive", "C:"), std::string("Tag style\0", 10)}));
    const std::string broken = drive.read_file(parms_path);
    store_result written = putparmline(162);
    EXPECT_FALSE(written.ok);
    EXPECT_NE(written.error.find(parms_path + " is not a preferences file (it holds a NUL byte"), std::string::npos)
        << written.error;
    EXPECT_EQ(drive.read_file(parms_path), broken);

    std::filesystem::remove(drive.path(parms_path));
    std::filesystem::create_directories(drive.path(parms_path)); // a file that cannot be read
    written = putparmline(162);
    EXPECT_FALSE(written.ok);
    EXPECT_NE(written.error.find(parms_path + " could not be read again, so nothing was written over it"),
              std::string::npos)
        << written.error;
}

// A whole save writes what was read or typed: a counter another workstation took since this
// one read the lines (the order number, the bar-list number) stays as the file holds it, and the
// line held takes it; a counter typed here is written. With the SQL store and file copies the
// file keeps the store switch of line 468, which the store holds for nobody.
TEST_F(parmsfile_test, a_whole_save_keeps_what_it_did_not_read_or_type) {
    std::vector<std::string> lines{pref("System drive", "C:")};
    for (int k = 2; k <= 800; ++k) lines.push_back(pref("Label " + std::to_string(k), ""));
    lines[36] = pref("Bar-list number", " 120");
    lines[467] = pref("SQL store", "EDBUSING");
    lines[539] = pref("Next order number", " 5001");
    drive.write_file(parms_path, text_file(lines));
    ASSERT_TRUE(getparms());
    // The other workstation's takes.
    std::vector<std::string> theirs = lines;
    theirs[36] = pref("Bar-list number", " 123");
    theirs[539] = pref("Next order number", " 5004");
    drive.write_file(parms_path, text_file(theirs));

    parmslines.setvalue(7, "13");
    ASSERT_TRUE(putparms());
    std::vector<std::string> stored = splittextlines(drive.read_file(parms_path));
    ASSERT_EQ(stored.size(), 800u);
    EXPECT_EQ(stored[6], padded(pref("Label 7", "13"), 100));
    EXPECT_EQ(stored[36], padded(theirs[36], 100));
    EXPECT_EQ(stored[539], padded(theirs[539], 100));
    EXPECT_EQ(parmslines.value(540).substr(0, 5), " 5004") << "what is shown is what is stored";

    parmslines.setvaluenumber(540, 6000);
    ASSERT_TRUE(putparms());
    stored = splittextlines(drive.read_file(parms_path));
    EXPECT_EQ(stored[539].substr(40, 5), " 6000");
    EXPECT_EQ(stored[36].substr(40, 4), " 123");

    struct store_rows : fake_twin {
        store_result EDBgetparms(std::string_view, std::vector<int>&) override {
            for (int n = 1; n <= 800; ++n)
                if (n != 468 && n != 469) parmslines.setvalue(n, n == 1 ? "C:" : "S" + std::to_string(n));
            return {};
        }
        store_result EDBgetparmsprompts(std::vector<std::string>&) override { return {}; }
    } twin;
    twin.user = "ANN";
    cfg.sqlstore = true;
    cfg.sqldualwrite = true;
    ASSERT_TRUE(getparms());
    EXPECT_EQ(trimvalue(parmslines.value(468)), "") << "the store holds the switch for nobody";
    ASSERT_TRUE(putparms());
    stored = splittextlines(drive.read_file(parms_path));
    EXPECT_EQ(stored[467].substr(40, 8), "EDBUSING") << "the file keeps the site's switch";
    EXPECT_EQ(stored[6].substr(40, 2), "S7");
    EXPECT_EQ(twin.calls, std::vector<std::string>{"EDBputparms ANN"}) << "no counter typed: the site's stay";
    cfg.sqlstore = false;
    cfg.sqldualwrite = false;
}

// A store that cannot be read leaves the lines held as they were (not the file's, not blank),
// with the failure; nothing of the settings is applied again.
TEST_F(parmsfile_test, a_store_read_that_fails_leaves_the_lines_held) {
    struct gone : fake_twin {
        store_result EDBgetparms(std::string_view, std::vector<int>&) override {
            parmslines.setvalue(7, "HALF READ");
            return store_result::failure("Error during EDBgetparms: the server is gone");
        }
    } twin;
    twin.user = "ANN";
    write_ten_lines();
    ASSERT_TRUE(getparms());
    parmslines.setvalue(7, "ANN'S 13");
    const int before = applied;
    cfg.sqlstore = true;
    const store_result read = getparms();
    cfg.sqlstore = false;
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.error.find("the server is gone"), std::string::npos);
    EXPECT_EQ(trimvalue(parmslines.value(7)), "ANN'S 13");
    EXPECT_EQ(trimvalue(parmslines.value(1)), "C:");
    EXPECT_EQ(applied, before);
}

// With the SQL store only the user's rows of the lines go to the store; in dual-write mode the
// file's lines too, over the file as it is.
TEST_F(parmsfile_test, the_line_writer_sends_only_its_rows_to_the_sql_store) {
    fake_twin twin;
    twin.user = "ANN";
    cfg.sqlstore = true;
    write_ten_lines();
    const std::string before = drive.read_file(parms_path);
    parmslines.setline(1, pref("System drive", "C:"));
    parmslines.setvalue(162, "Y");
    ASSERT_TRUE(putparmlines({162}));
    EXPECT_EQ(twin.calls, std::vector<std::string>{"EDBputparmlines ANN 162"});
    EXPECT_EQ(drive.read_file(parms_path), before) << "the file is left as it was";

    cfg.sqldualwrite = true;
    ASSERT_TRUE(putparmlines({162, 29}));
    EXPECT_EQ(twin.calls.back(), "EDBputparmlines ANN 162 29");
    std::vector<std::string> expected = splittextlines(before);
    expected.resize(800);
    for (std::string& line : expected) line.resize(100, ' ');
    expected[28] = parmslines.line(29);
    expected[161] = parmslines.line(162);
    EXPECT_EQ(drive.read_file(parms_path), text_file(expected));
    cfg.sqlstore = false;
    cfg.sqldualwrite = false;
}

// A screen's change that is not stored is said once, naming the line and its label, and the
// line held goes back to what is stored; a stored change says nothing.
TEST_F(parmsfile_test, a_change_not_stored_is_said_and_put_back) {
    write_ten_lines();
    ASSERT_TRUE(getparms());
    const std::string held = parmslines.line(3);
    drive.write_file(parms_path, text_file({pref("System drive", "C:"), std::string("Tag style\0", 10)}));
    dialogs.expect_message("Setup Preferences line 3 (Old label 3) was not saved: " + parms_path +
                               " is not a preferences file",
                           vbOK, std::string("Preferences Not Saved"), vbOKOnly + vbExclamation);
    EXPECT_FALSE(saveparmlines({3}, [] { parmslines.setvalue(3, "NEW"); }).ok);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(parmslines.line(3), held);

    write_ten_lines();
    EXPECT_TRUE(saveparmlines({3}, [] { parmslines.setvalue(3, "NEW"); }).ok);
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(parmslines.value(3).substr(0, 4), "NEW ");
}

} // namespace
} // namespace tlv::test
