// Job renumbering: the refusals of the check, the files of a job renamed with their headers,
// the order-number question, leading parts only, files that would be overwritten, the
// estimating variant and the rename primitive.
#include "store/renumber.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/datapaths.h"
#include "store/barlistfile.h"
#include "store/datafile_fixture.h"
#include "store/releasefile.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

const std::string lists = "X:\\TALVERN\\DATA\\BARLISTS\\";
const std::string relfolder = "X:\\TALVERN\\DATA\\REL\\";

relline renumrelease(std::string_view name, std::string_view relno = "R1") {
    relline r;
    r.Releasenumber = name;
    r.relno = relno;
    return r;
}

class renumber_test : public datafile_test {
  protected:
    // Bar listing is the starting mode; the estimating test switches it off, and a renumbering is
    // checked to leave it as it was.
    renumber_test() { app.barlistingmode = true; }

    void releases(std::string_view job, std::vector<relline> rels) {
        // Slot 0 goes in front because releases count from 1; an empty list therefore still writes
        // a release file.
        rels.insert(rels.begin(), relline{});
        // ASSERT inside a helper returns from the helper only, so the calling test goes on after a
        // failed save.
        ASSERT_TRUE(fputahrellst(job, rels));
    }
    std::vector<relline> releasesof(std::string_view job) {
        std::vector<relline> rels(2);
        fgetahrellst(job, rels);
        return rels;
    }
    // A bar list with its header: job number and release number.
    void barlist(const std::string& path, std::string_view job, std::string_view rel) {
        // The header is taken from the shared job and release lines, not from an argument, so both
        // are set anew before each write to carry nothing over from an earlier list.
        curjobline = jobline{};
        curjobline.Jobnumber = job;
        currelline = renumrelease(rel);
        ASSERT_TRUE(fputahbarlstwithheader(path, std::vector<barline>(2)));
    }
    std::pair<std::string, std::string> header(const std::string& path) {
        jobline j;
        relline r;
        fgetahbarlstheaderonly(path, j, r);
        return {trimvalue(j.Jobnumber), trimvalue(r.Releasenumber)};
    }
    std::string check(bool estimating, std::string_view oldjob, std::string_view newjob) {
        bool ok = true;
        // The text starts as stale so that an accepted number proves that the check clears it; the
        // flag and an empty message must agree.
        std::string message = "stale";
        checkrelname(estimating, oldjob, newjob, ok, message);
        EXPECT_EQ(ok, message.empty()) << message;
        return message;
    }
};

TEST_F(renumber_test, Refusals) {
    releases("1234", {renumrelease("5678-001")});
    releases("12", {renumrelease("12-ABCDEFGH")});
    EXPECT_EQ(check(false, "1", "J12345678"), "Too many characters: J12345678");
    EXPECT_EQ(check(true, "1", "J12345678"), "Too many characters: J12345678");
    EXPECT_EQ(check(false, "1", "..\\X"), "Invalid Name: ..\\X");
    EXPECT_EQ(check(false, "1234", "4321"),
              "Release Name prefix does not match Job: 5678-001 versus 1234");
    // 12-ABCDEFGH has 11 characters; with 123456 in place of 12 it would have 15, more than the 12
    // of the release name field.
    EXPECT_EQ(check(false, "12", "123456"), "Release Name would be too long: 123456-ABCDEFGH");
    EXPECT_EQ(check(false, "12", "123"), "") << "12-ABCDEFGH becomes 123-ABCDEFGH, 12 characters";
    // A release file without releases is enough to make a number count as in use.
    releases("123", {});
    EXPECT_EQ(check(false, "12", "123"), "Job number already in use: 123");
}

TEST_F(renumber_test, FilesThatWouldBeOverwrittenRefuseTheRenumbering) {
    releases("1234", {renumrelease("1234-001")});
    drive.write_file(lists + "1234-001.DAT", "old");
    drive.write_file(lists + "5678-001.DAT", "someone else's list");
    EXPECT_EQ(check(false, "1234", "5678"), "File already exists: " + lists + "5678-001.DAT");
    // The renumbering makes the same check itself, so a caller that skips it still gets the
    // refusal before a file moves.
    const renumber_result result = changejobnumber(false, "1234", "5678");
    EXPECT_EQ(result.refused, "File already exists: " + lists + "5678-001.DAT");
    EXPECT_EQ(drive.read_file(lists + "5678-001.DAT"), "someone else's list");
    EXPECT_TRUE(drive.exists(relfolder + "1234.REL"));
}

TEST_F(renumber_test, AJobsListsAndSetupFilesTakeTheNewNumber) {
    // The second release has no name, so it has no list to rename and must not stop the
    // renumbering of the first.
    releases("1234", {renumrelease("1234-001", "001"), relline{}});
    barlist(lists + "1234-001.DAT", "1234", "1234-001");
    barlist(lists + "1234-001.DET", "1234", "1234-001");
    drive.write_file(lists + "1234-001.DAK", "backup");
    drive.write_file(lists + "1234-001.DEK", "backup");
    drive.write_file(relfolder + "1234.DOC", "notes");
    for (const char* folder : {"UNITPRIC", "BUNDLING", "MACROS", "STOCKLAP"})
        drive.write_file("X:\\TALVERN\\DATA\\" + std::string(folder) + "\\1234", folder);
    // A name that merely begins with the old number belongs to another job, so setup files have to
    // be matched by their whole name.
    drive.write_file("X:\\TALVERN\\DATA\\BUNDLING\\12345", "another job's file");

    const renumber_result result = changejobnumber(false, "1234", "5678");
    EXPECT_EQ(result.refused, "");
    EXPECT_TRUE(result.notrenamed.empty());
    for (const char* ext : {".DAT", ".DAK", ".DET", ".DEK"}) {
        EXPECT_FALSE(drive.exists(lists + "1234-001" + ext)) << ext;
        EXPECT_TRUE(drive.exists(lists + "5678-001" + ext)) << ext;
    }
    // Renaming alone would leave the old number inside the list, so the job and release numbers in
    // the header are read back from both kinds of list.
    EXPECT_EQ(header(lists + "5678-001.DAT"),
              (std::pair<std::string, std::string>{"5678", "5678-001"}));
    EXPECT_EQ(header(lists + "5678-001.DET"),
              (std::pair<std::string, std::string>{"5678", "5678-001"}));
    EXPECT_FALSE(drive.exists(relfolder + "1234.REL"));
    const auto rels = releasesof("5678");
    EXPECT_EQ(trimvalue(rels[1].Releasenumber), "5678-001");
    // relno does not contain the job number and stays as it was.
    EXPECT_EQ(trimvalue(rels[1].relno), "001");
    EXPECT_EQ(drive.read_file(relfolder + "5678.DOC"), "notes");
    for (const char* folder : {"UNITPRIC", "BUNDLING", "MACROS", "STOCKLAP"})
        EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\" + std::string(folder) + "\\5678"), folder)
            << folder;
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\BUNDLING\\12345"), "another job's file");
    EXPECT_TRUE(app.barlistingmode);
    EXPECT_FALSE(app.detailingmode);
}

TEST_F(renumber_test, OnlyTheLeadingJobNumberChanges) {
    // The old number occurs twice in 12-012; replacing both occurrences would give 56-056 instead
    // of 56-012.
    releases("12", {renumrelease("12-012")});
    barlist(lists + "12-012.DAT", "12", "12-012");
    ASSERT_TRUE(changejobnumber(false, "12", "56").notrenamed.empty());
    EXPECT_TRUE(drive.exists(lists + "56-012.DAT"));
    EXPECT_EQ(header(lists + "56-012.DAT"), (std::pair<std::string, std::string>{"56", "56-012"}));
    EXPECT_EQ(trimvalue(releasesof("56")[1].Releasenumber), "56-012");
}

TEST_F(renumber_test, MatchingOrderNumbersChangeOnlyWhenTheUserAgrees) {
    // vbDefaultButton2 makes No the preselected answer, so pressing Enter changes no order number.
    // One answer holds for both matching releases.
    for (const int answer : {vbNo, vbYes}) {
        std::vector<relline> rels = {renumrelease("1234-001"), renumrelease("1234-002")};
        rels[0].orderno = "1234";
        rels[1].orderno = "1234";
        releases("1234", rels);
        dialogs.expect_message(
            "Release(s) found in this job with their Order # matching the OLD Job #.", answer,
            "Change Matching Order # to New Job number?", vbYesNo + vbDefaultButton2);
        changejobnumber(false, "1234", "5678");
        const auto back = releasesof("5678");
        EXPECT_EQ(trimvalue(back[1].orderno), answer == vbYes ? "5678" : "1234");
        EXPECT_EQ(trimvalue(back[2].orderno), answer == vbYes ? "5678" : "1234");
        // Left in place, 5678.REL would make the second round stop with the number already in use.
        std::filesystem::remove(drive.path(relfolder + "5678.REL"));
    }
    EXPECT_EQ(dialogs.messages().size(), 2u) << "asked once per renumbering";
}

// Releases that cannot be read whole (a damaged archive of the zip store, a file one byte
// short) refuse the renumbering: no file moves and nothing is written.
TEST_F(renumber_test, ReleasesThatCannotBeReadWholeRefuseTheRenumbering) {
    for (bool zip : {false, true}) {
        SCOPED_TRACE(zip ? "zip store" : "plain file");
        cfg.zipstoreon = zip;
        releases("77", {renumrelease("77-1"), renumrelease("77-2")});
        barlist(lists + "77-1.DAT", "77", "77-1");
        const std::string file = relfolder + (zip ? "77.REL.zip" : "77.REL");
        std::string bytes = drive.read_file(file);
        // Half of an archive cannot be unpacked, and one byte less leaves the last record of the
        // plain file short. Going on with the records that can still be read would save the new
        // job without the others.
        bytes.resize(zip ? bytes.size() / 2 : bytes.size() - 1);
        drive.write_file(file, bytes);
        if (zip) dialogs.expect_message("Unzip Unsuccessful", vbOK);
        const renumber_result r = changejobnumber(false, "77", "78");
        EXPECT_EQ(r.refused.rfind("The releases of job 77 could not be read: ", 0), 0u) << r.refused;
        EXPECT_EQ(drive.read_file(file), bytes);
        EXPECT_TRUE(drive.exists(lists + "77-1.DAT"));
        EXPECT_FALSE(drive.exists(lists + "78-1.DAT"));
        EXPECT_FALSE(drive.exists(relfolder + "78.REL") || drive.exists(relfolder + "78.REL.zip"));
        std::filesystem::remove(drive.path(file));
    }
    cfg.zipstoreon = false;
}

TEST_F(renumber_test, AJobWithoutReleasesMovesOnlyItsReleaseFile) {
    releases("1234", {});
    // This setup file stays under the old number, although a job with named releases takes it
    // along.
    drive.write_file("X:\\TALVERN\\DATA\\BUNDLING\\1234", "stays");
    changejobnumber(false, "1234", "5678");
    EXPECT_TRUE(drive.exists(relfolder + "5678.REL"));
    EXPECT_FALSE(drive.exists(relfolder + "1234.REL"));
    EXPECT_TRUE(drive.exists("X:\\TALVERN\\DATA\\BUNDLING\\1234"));
}

TEST_F(renumber_test, CadDrawingsAreCopiedIntoTheNewJobsFolder) {
    std::string cad;
    for (int k = 1; k <= 36; ++k)
        cad += std::string(40, ' ') + (k == 4 ? "DWG" : k == 36 ? "Y" : "") + "\r\n";
    drive.write_file("C:\\TALVERN\\SYSTEM\\PARMSCAD.TXT", cad);
    releases("1234", {renumrelease("1234-001")});
    drive.write_file("X:\\TALVERN\\DATA\\CADDWGS\\1234\\1234-001.DWG", "drawing");
    changejobnumber(false, "1234", "5678");
    // The folder for 5678 did not exist before, so the renumbering has to make it, and the copy
    // takes the new release name.
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\CADDWGS\\5678\\5678-001.DWG"), "drawing");
    EXPECT_TRUE(drive.exists("X:\\TALVERN\\DATA\\CADDWGS\\1234\\1234-001.DWG"))
        << "the old drawing stays";
}

TEST_F(renumber_test, AnEstimateRenamesItsListAndSetupFiles) {
    app.barlistingmode = false;
    app.estimatingmode = true;
    const std::string estimate = "X:\\TALVERN\\DATA\\ESTIMATE\\";
    std::filesystem::create_directories(drive.path(estimate));
    // An estimate has one list named by the job number alone, without a release part, so its
    // header carries E77 as both numbers.
    barlist(estimate + "E77.DAT", "E77", "E77");
    drive.write_file(estimate + "E77.PRI", "prices");
    drive.write_file("X:\\TALVERN\\DATA\\MACROS\\E77", "macros");
    drive.write_file("X:\\TALVERN\\DATA\\UNITPRIC\\E77", "not an estimating file");
    EXPECT_EQ(check(true, "E77", "E88"), "");
    ASSERT_TRUE(changejobnumber(true, "E77", "E88").notrenamed.empty());
    EXPECT_EQ(header(estimate + "E88.DAT"), (std::pair<std::string, std::string>{"E88", "E88"}));
    EXPECT_EQ(drive.read_file(estimate + "E88.PRI"), "prices");
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\MACROS\\E88"), "macros");
    // Which setup files move depends on the mode: MACROS goes with an estimate but UNITPRIC does
    // not, though it does for a bar list job.
    EXPECT_TRUE(drive.exists("X:\\TALVERN\\DATA\\UNITPRIC\\E77"));
    // Going from E88 to E88 is accepted, so the job's own files do not make its number count as in
    // use.
    EXPECT_EQ(check(true, "E88", "E88"), "");
    barlist(estimate + "E99.DAT", "E99", "E99");
    EXPECT_EQ(check(true, "E88", "E99"), "Job number already in use: E99");
}

TEST_F(renumber_test, RenameFileReplacesOnlyWhenThereIsSomethingToMove) {
    const std::string a = "X:\\TALVERN\\DATA\\A.TXT", b = "X:\\TALVERN\\DATA\\B.TXT";
    drive.write_file(b, "b");
    // Clearing the way for the new file before looking for the old one would lose the contents of
    // b here.
    renamefile(a, b);
    EXPECT_EQ(drive.read_file(b), "b") << "a missing old file leaves the new one";
    drive.write_file(a, "a");
    // The two paths differ only in case. Removing the target before the move would delete the only
    // copy, so they have to be recognised as one file first.
    renamefile(a, "x:\\talvern\\data\\a.txt");
    EXPECT_EQ(drive.read_file(a), "a") << "the same file";
    renamefile(a, b);
    EXPECT_EQ(drive.read_file(b), "a");
    EXPECT_FALSE(drive.exists(a));
}

} // namespace
} // namespace tlv::test
