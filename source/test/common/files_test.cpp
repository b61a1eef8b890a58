// Files, folders and drives on a temporary drive: existence, folders, deletion with retries,
// copy and rename, path parts, listings, free space and the small settings files.
#include "common/files.h"

#include "core/settings.h"
#include "platform/drives.h"
#include "support/temp_drive.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tlv {
namespace {

namespace fs = std::filesystem;

// Each test gets its own drive and clock, so files and waiting time do not carry over from one
// test to the next.
class files_test : public ::testing::Test {
protected:
    // Only C: and D: are mapped, which leaves Q: as the unmapped drive of the failure cases.
    temp_drive drive{"CD"};
    // Lets the retry test measure how long the code waited.
    test_clock clock;
};

TEST_F(files_test, existence_ignores_case_and_takes_patterns_only_with_a_star) {
    drive.write_file("C:\\data\\Job1.dat", "x");
    drive.write_file("C:\\data\\what?.txt", "x");
    // This folder would fit S*.DAT by name, so that row shows that patterns look at plain files
    // alone.
    fs::create_directories(drive.folder() / "data" / "sub.DAT");
    struct row {
        const char* path;
        bool exists;
    } rows[] = {
        {"C:\\DATA\\JOB1.DAT", true},
        {"c:\\Data\\job1.Dat", true},
        {"C:\\DATA", true},            // a folder counts
        {"C:\\DATA\\*.DAT", true},     // a pattern
        {"C:\\DATA\\J*.D?T", true},
        {"C:\\DATA\\*.DET", false},
        {"C:\\DATA\\S*.DAT", false},   // a folder does not match a pattern
        {"C:\\DATA\\WHAT?.TXT", true}, // "?" without "*" is literal
        {"C:\\DATA\\WHATX.TXT", false},
        {"C:\\DATA\\JOB?.DAT", false},
        {"", false},
        {"   ", false},
        {"Q:\\DATA\\JOB1.DAT", false}, // unmapped drive
    };
    for (const row& r : rows) EXPECT_EQ(fileexists(r.path), r.exists) << r.path;
}

TEST_F(files_test, folderexists_ignores_one_trailing_backslash) {
    drive.write_file("C:\\DATA\\A.DAT", "x");
    EXPECT_TRUE(folderexists("C:\\DATA\\"));
    EXPECT_TRUE(folderexists("C:\\data"));
    EXPECT_TRUE(folderexists("C:\\DATA\\A.DAT")); // a plain file answers true as well
    EXPECT_FALSE(folderexists("C:\\NOPE\\"));
    // The root still counts as a folder once its trailing backslash is ignored.
    EXPECT_TRUE(folderexists("C:\\"));
}

// The drive may be given with or without its colon and in either case; an empty text is not ready.
TEST_F(files_test, drives_are_valid_and_ready_only_when_mapped_to_a_folder) {
    EXPECT_TRUE(isvaliddrive("D:"));
    EXPECT_TRUE(isdriveready("d"));
    EXPECT_FALSE(isvaliddrive("Q:"));
    EXPECT_FALSE(isdriveready("Q:"));
    EXPECT_FALSE(isdriveready(""));
}

TEST_F(files_test, makefolder_creates_missing_parents_inside_existing_ones_of_any_case) {
    makefolder("C:\\A\\B\\C");
    EXPECT_TRUE(fs::is_directory(drive.folder() / "A" / "B" / "C"));

    // The parent exists in lower case while the path asks for X, so the new folders have to go
    // into the existing x.
    fs::create_directories(drive.folder() / "x");
    // Blanks around the path and the closing backslash are dropped before the folders are made.
    makefolder("  C:\\X\\Y\\Z\\  ");
    EXPECT_TRUE(fs::is_directory(drive.folder() / "x" / "Y" / "Z"));
    // This check needs a host file system that tells x from X; on one that ignores case, X would
    // be found.
    EXPECT_FALSE(fs::exists(drive.folder() / "X")); // no twin of x
}

TEST_F(files_test, killfilewithretry_deletes_and_gives_up_after_five_tries) {
    drive.write_file("C:\\W\\WORK.TMP", "x");
    killfilewithretry("c:\\w\\work.tmp");
    EXPECT_FALSE(drive.exists("C:\\W\\WORK.TMP"));
    // A deletion that works at the first try must not wait at all.
    EXPECT_EQ(clock.rounds(), 0);

    killfilewithretry("C:\\W\\MISSING.TMP"); // returns at once
    EXPECT_EQ(clock.rounds(), 0);

    // A folder cannot be deleted: five tries, 0.2 s between them, and it stays.
    fs::create_directories(drive.folder() / "W" / "STUCK");
    // Five tries have four waits between them, 4 x 0.2 = 0.8 s. The upper limit of 1.0 s rules out
    // a fifth wait after the last try, and the 1e-9 allows for rounding in the summed times.
    const double start = clock.now();
    killfilewithretry("C:\\W\\STUCK");
    EXPECT_TRUE(fs::is_directory(drive.folder() / "W" / "STUCK"));
    EXPECT_GE(clock.now() - start, 0.8 - 1e-9);
    EXPECT_LT(clock.now() - start, 1.0);
}

// These functions report failure through their result, and the file contents are read back to show
// that a refused call changed nothing.
TEST_F(files_test, copy_rename_and_delete_one_try_each) {
    drive.write_file("C:\\F\\A.TXT", "alpha");
    drive.write_file("C:\\F\\B.TXT", "beta");

    // With true as the third argument an existing target is kept and the copy fails; with false
    // the target is overwritten.
    EXPECT_FALSE(copy_file_path("C:\\F\\A.TXT", "c:\\f\\b.txt", true));
    EXPECT_EQ(drive.read_file("C:\\F\\B.TXT"), "beta");
    EXPECT_TRUE(copy_file_path("C:\\F\\A.TXT", "c:\\f\\b.txt", false));
    EXPECT_EQ(drive.read_file("C:\\F\\B.TXT"), "alpha");
    // The target was named in lower case, yet the contents must land in B.TXT and not in a second
    // file beside it.
    EXPECT_FALSE(fs::exists(drive.folder() / "F" / "b.txt")); // the existing file was replaced
    EXPECT_FALSE(copy_file_path("C:\\F\\NONE.TXT", "C:\\F\\C.TXT", false));
    EXPECT_FALSE(copy_file_path("C:\\F\\A.TXT", "C:\\F\\A.TXT", false)); // onto itself

    // An existing target blocks a rename, but the file itself under another case does not count as
    // one, so the next call succeeds.
    EXPECT_FALSE(rename_file_path("C:\\F\\A.TXT", "C:\\F\\B.TXT")); // target exists
    EXPECT_TRUE(rename_file_path("C:\\F\\A.TXT", "C:\\F\\a.txt"));  // a change of case
    EXPECT_TRUE(fs::exists(drive.folder() / "F" / "a.txt"));
    // A rename may also cross from one drive letter to another, taking the contents along.
    EXPECT_TRUE(rename_file_path("C:\\F\\A.TXT", "D:\\MOVED.TXT"));
    EXPECT_EQ(drive.read_file("D:\\MOVED.TXT"), "alpha");

    EXPECT_TRUE(delete_file_path("C:\\F\\B.TXT"));
    // The file is already gone, and a missing file counts as a failure here, unlike in
    // killfilewithretry, which just returns.
    EXPECT_FALSE(delete_file_path("C:\\F\\B.TXT"));
    EXPECT_FALSE(delete_file_path("C:\\F")); // never a folder
}

// The name keeps its case while the folder comes back in capitals with its closing backslash or
// colon. The extension is cut at the first point, so AB.CD.EF gives AB, but a point at the very
// start is kept. A path that ends in a backslash has no name part and is returned whole as the
// name, with an empty folder.
TEST(file_name_parts, follow_the_colon_and_backslash_rules) {
    struct row {
        const char* path;
        const char* name;
        const char* noext;
        const char* folder;
    } rows[] = {
        {"C:\\DATA\\A.DAT", "A.DAT", "A", "C:\\DATA\\"},
        {"A.DAT", "A.DAT", "A", ""},
        {"C:A.DAT", "A.DAT", "A", "C:"},
        {"C:\\DATA\\", "C:\\DATA\\", "C:\\DATA\\", ""},
        {"c:\\data\\a\\a", "a", "a", "C:\\DATA\\A\\"},
        {"C:\\X\\AB.CD.EF", "AB.CD.EF", "AB", "C:\\X\\"},
        {"C:\\X\\.HIDDEN", ".HIDDEN", ".HIDDEN", "C:\\X\\"},
        {"  c:\\x\\y", "y", "y", "C:\\X\\"},
    };
    for (const row& r : rows) {
        EXPECT_EQ(filenamepart(r.path), r.name) << r.path;
        EXPECT_EQ(filenamenoext(r.path), r.noext) << r.path;
        EXPECT_EQ(folderpart(r.path), r.folder) << r.path;
    }
    EXPECT_EQ(filenamenodat("c:\\x\\1234-01.dat"), "1234-01");
    // Only .DAT is removed by this function; another extension stays, and the result is in
    // capitals.
    EXPECT_EQ(filenamenodat("c:\\x\\1234-01.det"), "1234-01.DET");
    EXPECT_EQ(filenamenodatdet("c:\\x\\1234-01.det"), "1234-01");
}

// "*.*" also fits a name without a point, README.* fits README, and "*." fits only names without
// an extension. A pattern must cover the whole name, so A*C refuses ABCD. Case is ignored for
// accented single-byte letters too, as the \xC9 and \xE9 row shows.
TEST(wildcards, match_as_on_windows_without_regard_to_case) {
    struct row {
        const char* name;
        const char* pattern;
        bool match;
    } rows[] = {
        {"1234-01.DAT", "*.DAT", true},   {"1234-01.dat", "*.DAT", true},
        {"1234-01.DATA", "*.DAT", false}, {"A.DAT", "?.DAT", true},
        {"AB.DAT", "?.DAT", false},       {"README", "*.*", true},
        {"A.B.C", "*.*", true},           {"README", "README.*", true},
        {"README", "*.", true},           {"A.TXT", "*.", false},
        {"ABC", "A*C", true},             {"ABXC", "A*C", true},
        {"ABCD", "A*C", false},           {"X", "*", true},
        {"", "*", true},                  {"\xC9T\xC9.TXT", "\xE9t\xE9.txt", true},
    };
    for (const row& r : rows) EXPECT_EQ(matches_pattern(r.name, r.pattern), r.match) << r.name << " ~ " << r.pattern;
}

// Element 0 is an empty placeholder, so callers count from 1. Old contents are dropped, and when
// nothing matches the list still has two elements, both empty; its size alone does not tell that
// there were no files.
TEST_F(files_test, listfiles_gives_plain_files_from_element_one) {
    std::vector<std::string> names{"stale", "stale", "stale"};
    listfiles("C:\\DATA\\*.DAT", names);
    EXPECT_EQ(names, (std::vector<std::string>{"", ""}));

    drive.write_file("C:\\data\\b.dat", "x");
    drive.write_file("C:\\data\\A.DAT", "x");
    drive.write_file("C:\\data\\C.DET", "x");
    fs::create_directories(drive.folder() / "data" / "D.DAT");
    listfiles("C:\\DATA\\*.DAT", names);
    // The names come in name order, not in the order the files were written, and keep their case
    // on disk. The folder D.DAT is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"", "A.DAT", "b.dat"}));
}

// Unlike listfiles, this one includes folders, returns capitals and leaves the caller's array as
// it was when nothing is found, so old entries may remain after a call.
TEST_F(files_test, listfolderbybatch_gives_upper_cased_entries_or_leaves_the_array) {
    std::vector<std::string> names{"keep"};
    listfolderbybatch("C:\\SHIP\\*.*", "C:\\SHIP\\", names);
    EXPECT_EQ(names, (std::vector<std::string>{"keep"}));

    drive.write_file("C:\\ship\\s100", "x");
    drive.write_file("C:\\ship\\S101.txt", "x");
    fs::create_directories(drive.folder() / "ship" / "old");
    listfolderbybatch("C:\\SHIP\\*.*", "C:\\SHIP\\", names);
    EXPECT_EQ(names, (std::vector<std::string>{"", "OLD", "S100", "S101.TXT"}));
}

TEST_F(files_test, freediskspace_reports_failure_through_its_flag) {
    // Starting with true shows that an empty drive text returns before the flag is touched; the
    // caller has to set the flag beforehand.
    bool failed = true;
    EXPECT_EQ(freediskspace("", failed), 0);
    EXPECT_TRUE(failed); // left as the caller set it

    failed = false;
    EXPECT_GT(freediskspace("D:", failed), 0);
    EXPECT_FALSE(failed);

    EXPECT_EQ(freediskspace("Q:", failed), 0);
    EXPECT_TRUE(failed);

    // With this setting a drive that cannot be read reports 9999999 free and clears the flag,
    // which was still true from the call before.
    cfg.sitecode101 = true;
    EXPECT_EQ(freediskspace("Q:", failed), 9999999);
    EXPECT_FALSE(failed);
}

// The first line is trimmed and the later ones are ignored. A missing file and an empty one both
// fall back to C:.
TEST_F(files_test, readdatadrive_reads_the_first_line_of_the_drive_file) {
    EXPECT_EQ(readdatadrive(), "C:");
    drive.write_file("C:\\talvern\\system\\parmsdrv.txt", "  X:  \r\nY:\r\n");
    EXPECT_EQ(readdatadrive(), "X:");
    drive.write_file("C:\\talvern\\system\\parmsdrv.txt", "");
    EXPECT_EQ(readdatadrive(), "C:");
}

// The letter is replaced only when a colon follows it, so a path without a drive and a lone "D"
// come back unchanged. The product drive setting holds just the letter, and the colon is added.
TEST(drive_texts, pathondrivec_and_earlierproductdrive) {
    EXPECT_EQ(pathondrivec("  D:\\TALVERN\\X "), "C:\\TALVERN\\X");
    EXPECT_EQ(pathondrivec("\\TALVERN\\X"), "\\TALVERN\\X");
    EXPECT_EQ(pathondrivec("D"), "D");

    EXPECT_EQ(earlierproductdrive(), "C:");
    cfg.earlierdrivesetting = "D";
    EXPECT_EQ(earlierproductdrive(), "D:");
}

TEST_F(files_test, text_files_read_whole_and_marker_files) {
    EXPECT_EQ(readtextfile("C:\\T\\NONE.TXT"), "");
    drive.write_file("C:\\T\\AB.TXT", "A\r\nB");
    // Reading ends each line with CR LF, including a last line that had no line end in the file.
    EXPECT_EQ(readtextfile("c:\\t\\ab.txt"), "A\r\nB\r\n");
    drive.write_file("C:\\T\\LF.TXT", "A\n\nB\n");
    // Bare LF endings become CR LF. The empty line in the middle is kept, and the final LF does
    // not add another line.
    EXPECT_EQ(readtextfile("C:\\T\\LF.TXT"), "A\r\n\r\nB\r\n");

    writetextfile("C:\\T\\MX3");
    EXPECT_EQ(drive.read_file("C:\\T\\MX3"), "text\r\n");
    writetextfile("C:\\NOFOLDER\\MX3"); // swallowed
    EXPECT_FALSE(drive.exists("C:\\NOFOLDER\\MX3"));
}

// Pads the label to 40 characters, so the value starts in column 41, where the reader expects it.
std::string settings_line(const std::string& label, const std::string& value) {
    std::string line = label;
    line.resize(40, ' ');
    return line + value;
}

TEST_F(files_test, readcadparm_takes_lines_4_and_36_of_the_data_drive_file) {
    std::string line4 = "old";
    bool line36 = true;
    readcadparm(line4, line36);
    EXPECT_EQ(line4, "");
    EXPECT_TRUE(line36);

    // The lookup has two steps: the drive file on C: names the data drive, and the parameter file
    // is then read from there.
    drive.write_file("C:\\TALVERN\\SYSTEM\\PARMSDRV.TXT", "D:\r\n");
    std::string three;
    for (int i = 1; i <= 3; ++i) three += settings_line("line", "v") + "\r\n";
    drive.write_file("D:\\TALVERN\\SYSTEM\\PARMSCAD.TXT", three);
    line4 = "old";
    readcadparm(line4, line36);
    EXPECT_EQ(line4, "");
    EXPECT_TRUE(line36); // untouched

    for (const char* value36 : {"yes", "N"}) {
        std::string all;
        for (int i = 1; i <= 36; ++i)
            all += settings_line("line", i == 4 ? "  dwg\\Folder " : i == 36 ? value36 : "z") + "\r\n";
        drive.write_file("D:\\talvern\\system\\parmscad.txt", all);
        readcadparm(line4, line36);
        EXPECT_EQ(line4, "DWG\\FOLDER");
        EXPECT_EQ(line36, std::string(value36) == "yes");
    }
}

// Text that does not begin with a number gives 0, and so does a number too large for a double,
// which keeps infinity out of later sums.
TEST(text_values, read_the_leading_number) {
    EXPECT_EQ(textvalue("12.5 FT"), 12.5);
    EXPECT_EQ(textvalue("FT 12"), 0);
    EXPECT_EQ(textvalue(""), 0);
    EXPECT_EQ(textvalue("1E999"), 0);
    EXPECT_EQ(textvalue("-1E999"), 0);
}

} // namespace
} // namespace tlv
