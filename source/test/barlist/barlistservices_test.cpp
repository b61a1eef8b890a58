/*
 * Checks the bar-list services against files on the test drive: finding tagged or suspended lines,
 * copying a production list to a detailing list, clearing lines that hold no bar, placing the
 * accessory material, and merging an imported list's job and release. The helper write_list sets
 * the globals curjobline and currelline, which supply the header of the list it writes, and the
 * merge tests then look for that job and release in the job master and release files. A merge test
 * therefore prepares the target files first, writes the list next and merges last.
 */
#include "barlist/barlistservices.h"

#include "barlist/relmerge.h"
#include "common/text.h"
#include "common/material_fixture.h"
#include "core/state.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "store/barlistfile.h"
#include "store/datafile_fixture.h"
#include "store/jobmasfile.h"
#include "store/materialfile.h"
#include "store/parmslines.h"
#include "store/releasefile.h"
#include "store/wholefile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tlv;
using tlv::test::put_material;

namespace {

const std::string barlists = "X:\\TALVERN\\DATA\\BARLISTS\\";

class services_test : public test::datafile_test {
  protected:
    // Gives each test a job master that can be read but names no job: slot 0 and one default line.
    // A merge can then report a job as added.
    services_test() {
        std::vector<jobline> none(2);
        fputahjoblst(none);
    }
    // Here the name carries its extension, and the globals are overwritten on each call, so a test
    // that needs a certain job or release in the header must pass it. The ASSERT leaves this
    // helper, not the calling test.
    void write_list(std::string_view name, std::vector<barline> lines, const jobline& job = {},
                    const relline& rel = {}) {
        curjobline = job;
        currelline = rel;
        ASSERT_TRUE(fputahbarlstwithheader(barlists + std::string(name), lines, true));
    }
};

// A line with size and quantity, so that it counts as a bar; the fab code is the one thing that
// differs between the lines of these tests.
barline tagged(std::string_view fab) {
    barline b{};
    b.szgr = "4";
    b.qty = 1;
    b.fab = fab;
    return b;
}

} // namespace

// The fab code "t" counts as tagged in either case. "TS" and "S" do not count as tagged, but they
// do satisfy the wider question. A missing list answers no with read.ok still true, so callers can
// tell an absent file from one that failed to read.
TEST_F(services_test, TaggedAndSuspendedLines) {
    write_list("T1-1.DAT", {barline{}, tagged(""), tagged("t")});
    write_list("T1-2.DAT", {barline{}, tagged("TS"), tagged("S")});
    write_list("T1-3.DAT", {barline{}, tagged("")});
    EXPECT_TRUE(filehastaggedlines("T1-1").yes);
    EXPECT_FALSE(filehastaggedlines("T1-2").yes);
    EXPECT_TRUE(filehastaggedorsuspended("T1-2").yes);
    EXPECT_FALSE(filehastaggedorsuspended("T1-3").yes);
    EXPECT_FALSE(filehastaggedlines("MISSING").yes);
    EXPECT_TRUE(filehastaggedlines("MISSING").read.ok);
}

TEST_F(services_test, CopyProductionListToDetailingList) {
    write_list("J7-1.DAT", {barline{}, tagged("T")});
    // The argument names the list to be made, and the source is the .DAT of the same name beside
    // it.
    ASSERT_TRUE(copydattodet(barlists + "J7-1.DET"));
    EXPECT_EQ(drive.read_file(barlists + "J7-1.DET"), drive.read_file(barlists + "J7-1.DAT"));
    // Only the extension changes: a name holding ".DAT" keeps it.
    write_list("A.DAT.X.DAT", {barline{}, tagged("")});
    // A .DAT path is accepted too and leads to the same pair of files. Replacing the first ".DAT"
    // in the text would hit the middle of this name, which is why both possible results are
    // checked.
    ASSERT_TRUE(copydattodet(barlists + "A.DAT.X.DAT"));
    EXPECT_TRUE(drive.exists(barlists + "A.DAT.X.DET"));
    EXPECT_FALSE(drive.exists(barlists + "A.DET.X.DET"));
}

// Each expected message is registered before the call that raises it. The three refusals are a
// source that does not exist, a list outside the bar-list folder, and an extension that is neither
// .DAT nor .DET.
TEST_F(services_test, CopyFailuresAreTold) {
    dialogs.expect_message("could not be made from", vbOK, std::string("Detailing List Not Made"));
    EXPECT_FALSE(copydattodet(barlists + "NONE-1.DAT"));
    dialogs.expect_message("it is not a bar list of the bar-list folder", vbOK);
    EXPECT_FALSE(copydattodet("X:\\TALVERN\\DATA\\REL\\J7-1.DAT"));
    dialogs.expect_message("it is not a bar list of the bar-list folder", vbOK);
    EXPECT_FALSE(copydattodet(barlists + "J7-1.TXT"));
}

TEST_F(services_test, BlankOrNone) {
    EXPECT_TRUE(isblankornone("none "));
    // A field filled with zero bytes counts as blank, just as an empty one does.
    EXPECT_TRUE(isblankornone(std::string(4, '\0')));
    EXPECT_TRUE(isblankornone(""));
    EXPECT_FALSE(isblankornone("NONE1"));
}

TEST_F(services_test, FunctionCodeAndCommentLinesAreCleared) {
    barline fcn{};
    fcn.code = "sprl";
    barline comment{};
    comment.code = "C";
    barline note{};
    note.commentexpanded = "ONLY A NOTE";
    barline bar = tagged("");
    bar.mark = "A1";
    std::vector<barline> lines = {barline{}, fcn, comment, note, bar};
    // Clearing happens in place: a cleared line becomes equal to a default barline and nothing
    // moves up, so the bar stays at index 4. A line with a note but no bar data is cleared as
    // well, even though its code is empty.
    blankfcnandcommentlines(lines);
    EXPECT_EQ(lines[1], barline{});
    EXPECT_EQ(lines[2], barline{});
    EXPECT_EQ(lines[3], barline{});
    EXPECT_EQ(trimvalue(lines[4].mark), "A1");
}

TEST_F(services_test, AccessoryMaterialAfterTheLastAccessoryLine) {
    for (int k = 1; k <= 39; ++k) put_material(k, "R", "", "R" + std::to_string(k));
    for (int k = 40; k <= 45; ++k) put_material(k, "A", "", "A" + std::to_string(k));
    for (int k = 46; k <= 60; ++k) put_material(k, "M", "", "M" + std::to_string(k));
    ASSERT_TRUE(ensureaccmaterial());
    EXPECT_EQ(trimvalue(mattable[46].mat6), "ACC");
    EXPECT_EQ(mattable[46].category.str(), "A");
    // The inserted line needs the hash of its own name; the hash of the line that stood there
    // before would belong to M46.
    EXPECT_EQ(mattable[46].mathashcode, computemathash("ACC"));
    EXPECT_EQ(trimvalue(mattable[47].mat6), "M46");
    EXPECT_EQ(trimvalue(mattable[61].mat6), "M60");
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\MATERIAL\\MATERIAL.TXT")) << "the caller saves the table";
    // Already there: nothing changes.
    const auto before = mattable;
    // A second call must find the ACC line and succeed without inserting another, which would push
    // the M block down again.
    ASSERT_TRUE(ensureaccmaterial());
    EXPECT_EQ(mattable, before);
}

TEST_F(services_test, AccessoryMaterialWithoutAccessoryLinesAndWithAFullTable) {
    put_material(1, "R", "", "4");
    put_material(2, "R", "", "5");
    ASSERT_TRUE(ensureaccmaterial());
    EXPECT_EQ(trimvalue(mattable[3].mat6), "ACC");

    // Every line is in use and the last A line is 9. Inserting at 10 would push the final material
    // off the end, so the call has to fail before it moves anything; the comparison with the saved
    // table proves that.
    for (int k = 1; k <= materiallines; ++k) put_material(k, k < 10 ? "A" : "R", "", "X" + std::to_string(k));
    const auto before = mattable;
    dialogs.expect_message("no free line for the accessory material ACC", vbOK,
                           std::string("Materials Table Full"));
    EXPECT_FALSE(ensureaccmaterial());
    EXPECT_EQ(mattable, before);
}

// --- the merge of imported files ---------------------------------------------------------

namespace {

jobline job_of(std::string_view number) {
    jobline j{};
    j.Jobnumber = number;
    j.Jobname = "IMPORTED";
    return j;
}

relline rel_of(std::string_view number, std::string_view usage) {
    relline r{};
    r.Releasenumber = number;
    r.Materialusage = usage;
    return r;
}

} // namespace

// The name is an in-out argument: it goes in as "1234-05.DAT" and comes back without the
// extension. The part before the dash gives job 1234, which the empty job master lacks, so both
// the job and the release are new. An empty note means that nothing was skipped.
TEST_F(services_test, MergeAddsJobAndRelease) {
    write_list("1234-05.DAT", {barline{}, tagged("")}, job_of("1234"), rel_of("1234-05", "FOOTINGS"));
    std::string name = " 1234-05.dat ";
    name = "1234-05.DAT";
    const relmerge_outcome r = mergeincomingrelline(name, true, barlists + "1234-05.DAT", false);
    EXPECT_EQ(name, "1234-05");
    EXPECT_TRUE(r.jobadded);
    EXPECT_TRUE(r.releaseadded);
    EXPECT_EQ(r.note, "");
    std::vector<jobline> jobs;
    fgetahjoblst(jobs);
    bool found = false;
    // The search starts at 1 because slot 0 of a job list is not a job.
    for (std::size_t k = 1; k < jobs.size(); ++k) found = found || trimvalue(jobs[k].Jobnumber) == "1234";
    EXPECT_TRUE(found);
    std::vector<relline> rels;
    fgetahrellst("1234", rels);
    ASSERT_GE(rels.size(), 2u);
    EXPECT_EQ(trimvalue(rels.back().Releasenumber), "1234-05");
    EXPECT_EQ(trimvalue(rels.back().Materialusage), "FOOTINGS");

    // The same file again: the job and the release are there.
    name = "1234-05";
    // Both flags report additions, not success. Here the release is found and may be replaced, so
    // they are false although the merge ran.
    const relmerge_outcome again = mergeincomingrelline(name, true, barlists + "1234-05.DAT", false);
    EXPECT_FALSE(again.jobadded);
    EXPECT_FALSE(again.releaseadded);
}

// A job master or release file that cannot be read whole fails the merge, naming it, and
// neither list is written: the damaged file stays as it was.
TEST_F(services_test, AMergeOverAListItCannotReadWritesNothing) {
    // Job 1234 is in both files beforehand, so the two lists are real data that a careless rewrite
    // could shorten.
    std::vector<jobline> jobs = {jobline{}, job_of("1234"), job_of("77")};
    ASSERT_TRUE(fputahjoblst(jobs));
    std::vector<relline> rels = {relline{}, rel_of("1234-01", "SLAB"), rel_of("1234-02", "WALLS")};
    ASSERT_TRUE(fputahrellst("1234", rels));
    write_list("1234-05.DAT", {barline{}, tagged("")}, job_of("1234"), rel_of("1234-05", "FOOTINGS"));
    // One case for each file the merge has to read, with the words that must open its error text.
    const struct {
        std::string file;
        const char* names;
    } cases[] = {
        {releasefilepath(cfg.datadrive, "1234"), "The release file "},
        {jobmasfilepath(cfg.datadrive), "The job master file "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        file_bytes before = read_whole_file(c.file);
        ASSERT_EQ(before.status, read_status::ok);
        std::string cut = before.bytes;
        // One byte less leaves the last record incomplete, while the records before it are still
        // readable. A reader that accepted those would lose the last one on the next write.
        cut.pop_back();
        ASSERT_TRUE(replace_file(c.file, cut, write_gate::data_file));
        std::string name = "1234-05.DAT";
        const relmerge_outcome r = mergeincomingrelline(name, true, barlists + "1234-05.DAT", false);
        // rfind with position 0 returns 0 exactly when the text begins with the expected words, so
        // anything may follow them.
        EXPECT_EQ(r.error.rfind(c.names + c.file + " could not be read: " + c.file + " ends inside a record", 0), 0u)
            << r.error;
        EXPECT_FALSE(r.releaseadded);
        // The bytes are compared with the cut version, not with the original: the merge must
        // neither repair the file nor write the readable part back.
        EXPECT_EQ(read_whole_file(c.file).bytes, cut);
        // Mended behind the program's back: its next read finds it whole.
        drive.write_file(c.file, before.bytes);
    }
}

// A replaced release takes its description from the import but keeps what was entered for it here:
// tag date, order number, revision, delivery date, and the two fabrication fields.
TEST_F(services_test, MergeReplacesAndKeepsTheReleasesOwnFields) {
    relline old = rel_of("1234-05", "OLD USAGE");
    old.datetagged = "01/02/26";
    old.orderno = "PO-7";
    old.revision = "R2";
    old.datetodeliver = "03/04/26";
    old.fablocation = "YARD 2";
    old.fabinfo = "BENDER 4";
    std::vector<relline> rels = {relline{}, old};
    ASSERT_TRUE(fputahrellst("1234", rels));
    relline incoming = rel_of("1234-05", "NEW USAGE");
    // The import brings an order number of its own. That PO-7 survives shows that the old value
    // wins outright and does not merely fill a blank.
    incoming.orderno = "XX";
    write_list("1234-05.DAT", {barline{}, tagged("")}, job_of("1234"), incoming);
    std::string name = "1234-05.DAT";
    const relmerge_outcome r = mergeincomingrelline(name, true, barlists + "1234-05.DAT", false);
    EXPECT_FALSE(r.releaseadded);
    std::vector<relline> after;
    fgetahrellst("1234", after);
    // Slot 0 and one release: the line was replaced where it stood, not appended a second time.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(trimvalue(after[1].Materialusage), "NEW USAGE");
    EXPECT_EQ(trimvalue(after[1].orderno), "PO-7");
    EXPECT_EQ(trimvalue(after[1].datetagged), "01/02/26");
    EXPECT_EQ(trimvalue(after[1].revision), "R2");
    EXPECT_EQ(trimvalue(after[1].datetodeliver), "03/04/26");
    EXPECT_EQ(trimvalue(after[1].fablocation), "YARD 2");
    EXPECT_EQ(trimvalue(after[1].fabinfo), "BENDER 4");

    // Without the right to replace the release stays as it was.
    write_list("1234-05.DAT", {barline{}, tagged("")}, job_of("1234"), rel_of("1234-05", "THIRD"));
    name = "1234-05";
    // The second argument is the right to replace. With false the matching release is left alone,
    // so the usage stays "NEW USAGE" and "THIRD" is dropped.
    mergeincomingrelline(name, false, barlists + "1234-05.DAT", false);
    fgetahrellst("1234", after);
    EXPECT_EQ(trimvalue(after[1].Materialusage), "NEW USAGE");
}

TEST_F(services_test, MergeJobNumberFromTheHeaderAndRebuild) {
    // Two dashes starting with the header's job number.
    write_list("1234-5-A.DAT", {barline{}, tagged("")}, job_of("1234"), rel_of("1234-5-A", "U"));
    std::string name = "1234-5-A";
    mergeincomingrelline(name, true, barlists + "1234-5-A.DAT", false);
    std::vector<relline> rels;
    fgetahrellst("1234", rels);
    EXPECT_EQ(trimvalue(rels.back().Releasenumber), "1234-5-A");

    // REBUILDDATABASE: the bar list's own header names the job.
    parmslines.setvalue(3, "rebuilddatabase");
    write_list("77-1.DAT", {barline{}, tagged("")}, job_of("9001"), rel_of("77-1", "U"));
    name = "77-1";
    mergeincomingrelline(name, true, barlists + "77-1.DAT", false);
    fgetahrellst("9001", rels);
    EXPECT_EQ(trimvalue(rels.back().Releasenumber), "77-1");
}

TEST_F(services_test, MergeEstimateTouchesOnlyTheJobMaster) {
    app.estimatingmode = true;
    std::vector<jobline> none(2);
    // Written again after the switch to estimating mode, so that the merge starts from a job
    // master without E55.
    fputahjoblst(none);
    std::filesystem::create_directories(drive.path("X:\\TALVERN\\DATA\\ESTIMATE"));
    curjobline = job_of("E55");
    currelline = rel_of("E55-1", "U");
    ASSERT_TRUE(fputahbarlstwithheader("X:\\TALVERN\\DATA\\ESTIMATE\\E55-1.DAT", {barline{}, tagged("")}, true));
    std::string name = "E55-1";
    // The last argument marks the list as an estimate. Job E55 is added as usual, but the release
    // in the header is ignored: no flag is set and no release file appears.
    const relmerge_outcome r = mergeincomingrelline(name, true, "", true);
    EXPECT_TRUE(r.jobadded);
    EXPECT_FALSE(r.releaseadded);
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\REL\\E55-1.REL"));
}

TEST_F(services_test, MergeRefusesUnsafeOrBlankJobNumbers) {
    // A job number becomes part of the release file's name, so it may not be a parent folder, hold
    // a drive colon or a backslash, or contain a control character.
    struct {
        const char* job;
        const char* note;
    } cases[] = {
        {"..", "its job number is not a usable file name"},
        {"A:B", "its job number is not a usable file name"},
        {"X\\Y", "its job number is not a usable file name"},
        {"A\x01", "its job number is not a usable file name"},
    };
    for (auto& c : cases) {
        // The name gives no job (no dash before the release part) so the header's number is used.
        write_list("_1.DAT", {barline{}, tagged("")}, job_of(c.job), rel_of("_1", "U"));
        std::string name = "_1";
        const relmerge_outcome r = mergeincomingrelline(name, true, barlists + "_1.DAT", false);
        // The note is searched, not compared whole, as it may carry more text. The job must not
        // reach the job master either.
        EXPECT_NE(r.note.find(c.note), std::string::npos) << c.job << ": " << r.note;
        EXPECT_FALSE(r.jobadded);
    }
    // A list name from outside that leaves its folder is refused before any path is made.
    std::string bad = "..\\..\\X-1";
    const relmerge_outcome r = mergeincomingrelline(bad, true, "", false);
    EXPECT_NE(r.note.find("list name is not a usable file name"), std::string::npos);
    // A blank job number is skipped with a note.
    parmslines.setvalue(3, "REBUILDDATABASE");
    write_list("K-1.DAT", {barline{}, tagged("")}, job_of(""), rel_of("K-1", "U"));
    std::string k = "K-1";
    const relmerge_outcome blank = mergeincomingrelline(k, true, barlists + "K-1.DAT", false);
    EXPECT_NE(blank.note.find("no job number"), std::string::npos) << blank.note;
    EXPECT_FALSE(blank.jobadded);
}
