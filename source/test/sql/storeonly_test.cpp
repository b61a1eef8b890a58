// Lists held only in the SQL store (no file copies): the checks of whether a list is there, is
// tagged and what its header says go to the store, so the releases screen refuses to delete or
// rename a tagged release and an import never writes over a release the store holds; the file
// to import is described from the file itself.
#include "sql/edb_fixture.h"

#include "barlist/line_fixture.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "jobs/frmjobmaster.h"
#include "releases/frmrelmaster.h"
#include "releases/rellinks.h"
#include "store/barlistfile.h"
#include "store/parmslines.h"
#include "store/sqltwin.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace tlv::test {
namespace {

using names = std::vector<std::string>;

struct quiet_release_links : release_links {
    bool showjobmaster() override { return true; }
    bool showbarlist() override { return true; }
};

jobline storejob(const std::string& number, const std::string& name) {
    jobline j{};
    blank_texts(j);
    j.Jobnumber = number;
    j.Jobname = name;
    j.szish = "I";
    j.lenim = "I";
    return j;
}

relline storerelease(const std::string& number, const std::string& usage) {
    relline r{};
    blank_texts(r);
    r.Releasenumber = number;
    r.Materialusage = usage;
    return r;
}

class storeonly_test : public ::testing::Test, public edb_test {
  protected:
    temp_drive removable{"E"};
    quiet_release_links links;
    std::unique_ptr<frmRelmaster> releases;

    storeonly_test() {
        cfg.sqldualwrite = false;
        cfg.locksjobmas = false;
        app.barlistingmode = true;
        userrights.ALLOWDATAENTRY = userrights.ALLOWMODIFYJOBS = true;
        std::filesystem::create_directories(drive.path("X:\\TALVERN\\DATA\\REL"));
        install_release_links(&links);
        curjobline = storejob("9460", "FJELLHEIM DAM OUTLET WORKS");
        std::vector<jobline> jobs = {jobline{}, curjobline};
        EXPECT_TRUE(twin.EDBfputahjoblst(jobs).ok);
        std::vector<relline> rels = {relline{}, storerelease("9460-1", "FOOTINGS"), storerelease("9460-2", "WALLS")};
        EXPECT_TRUE(twin.EDBfputahrellst("9460", rels).ok);
        EXPECT_TRUE(twin.EDBfputahbarlst(barlistfilepath("9460-1"), stored("9460-1", 3)).ok);
        EXPECT_TRUE(twin.EDBfputahbarlst(barlistfilepath("9460-2"), stored("9460-2", 2)).ok);
    }
    ~storeonly_test() override {
        if (releases) releases->hide();
        releases.reset();
        if (frmJobmaster* f = loadedjobmaster()) {
            f->close();
            QApplication::processEvents();
        }
        install_release_links(nullptr);
    }

    // Lines whose marks name the list they were stored as.
    static std::vector<barline> stored(const std::string& list, int n) { return numbered_list(n, list); }
    names storemarks(const std::string& list) {
        std::vector<barline> lines(1);
        EXPECT_TRUE(twin.EDBfgetahbarlst(barlistfilepath(list), lines).ok);
        names marks;
        for (std::size_t i = 1; i < lines.size(); ++i) marks.push_back(trimvalue(lines[i].mark));
        return marks;
    }
    names storereleases() {
        std::vector<relline> rels(1);
        EXPECT_TRUE(twin.EDBfgetahrellst("9460", rels).ok);
        names out;
        for (std::size_t i = 1; i < rels.size(); ++i)
            if (!isblank(rels[i].Releasenumber)) out.push_back(trimvalue(rels[i].Releasenumber));
        return out;
    }
    frmRelmaster& openreleases() {
        releases = std::make_unique<frmRelmaster>();
        releases->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(releases.get()));
        releases->grid().set_focus();
        return *releases;
    }
    // Types a release number into row 1 as the user does.
    void enter(int row, const std::string& text) {
        spreadgrid& g = releases->grid();
        g.setactivecell(row, 1);
        g.set_text(row, 1, text);
        releases->zgrid_Change(1, row);
    }
    // An import folder E:\IMPORT holding one bar list made elsewhere.
    void importfile(const std::string& release, const std::string& usage) {
        std::filesystem::create_directories(removable.path("E:\\IMPORT"));
        const jobline job = curjobline;
        curjobline = storejob("9460", "MADE ELSEWHERE");
        currelline = storerelease(release, usage);
        EXPECT_TRUE(fputahbarlstwithheader("E:\\IMPORT\\" + release + ".DAT", stored("INCOMING", 4), true).ok);
        curjobline = job;
    }
    // The import's first questions: no browsing, the folder E:\IMPORT typed, its one file.
    void expectimportofonefile() {
    dialogs.expect_message("Browse for Import and Merge FOLDER?", vbNo);
    dialogs.expect_input("Enter Drive letter", "E:\\IMPORT");
    dialogs.expect_message("Insert USB Flash Drive or CD into Drive E", vbOK);
    dialogs.expect_message("Files to be Imported = 1", vbOK);
    }
    static frmJobmaster& openjobs() {
        show_frmJobmaster();
        frmJobmaster* f = loadedjobmaster();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return *f;
    }
};

TEST_F(storeonly_test, TheStoreAnswersWhetherAListIsThere) {
    EXPECT_FALSE(fileexists(barlistfilepath("9460-1")));
    const store_answer held = barlistexists("9460-1");
    EXPECT_TRUE(held.read.ok);
    EXPECT_TRUE(held.yes);
    EXPECT_FALSE(barlistexists("9460-9").yes);
    // A file of the folder counts too, whether or not the store has its release.
    drive.write_file(barlistfilepath("9460-7"), std::string(3000, ' '));
    EXPECT_TRUE(barlistexists("9460-7").yes);
    // Header getters of the site's lists read the store; a file elsewhere is read itself.
    jobline header{};
    relline rel{};
    EXPECT_TRUE(twin.EDBfputahbarlstheaderonly(barlistfilepath("9460-1"), curjobline, storerelease("9460-1", "FOOTINGS")).ok);
    EXPECT_EQ(getbarlstmatusage(barlistfilepath("9460-1")), "FOOTINGS");
    importfile("9460-1", "IMPORTED FOOTINGS");
    ASSERT_TRUE(fgetbarlstheaderfile("E:\\IMPORT\\9460-1.DAT", header, rel).ok);
    EXPECT_EQ(trimvalue(rel.Materialusage), "IMPORTED FOOTINGS");
    EXPECT_EQ(trimvalue(header.Jobname), "MADE ELSEWHERE");
}

// Preference 528: a release whose lines in the store are tagged is neither deleted nor
// renamed, though no file of it exists.
TEST_F(storeonly_test, ATaggedReleaseHeldOnlyInTheStoreIsNeitherDeletedNorRenamed) {
    std::vector<barline> lines = stored("9460-1", 3);
    lines[2].fab = "T";
    ASSERT_TRUE(twin.EDBfputahbarlst(barlistfilepath("9460-1"), lines).ok);
    cfg.parmline528 = true;
    frmRelmaster& f = openreleases();
    dialogs.expect_message("You can't DELETE or RENAME a Release which has been TAGGED!", vbOK);
    dialogs.expect_message("You can't DELETE or RENAME a Release which has been TAGGED!", vbOK);
    enter(1, "9460-5");
    enter(1, "");
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(trimvalue(f.rellines[1].Releasenumber), "9460-1");
    EXPECT_EQ(f.grid().text(1, 1), "9460-1");
    EXPECT_EQ(storereleases(), (names{"9460-1", "9460-2"}));
    EXPECT_EQ(storemarks("9460-1"), (names{"9460-1", "9460-1", "9460-1"}));
}

// A store that cannot give the lines: whether the release was tagged is not known, so it is
// not deleted, and the user is told why.
TEST_F(storeonly_test, AReleaseWhoseLinesCannotBeReadIsNotDeletedOnAGuess) {
    struct unreadable_lines : edb_twin {
        store_result EDBfgetahbarlst(std::string_view, std::vector<barline>&) override {
            return store_result::failure("the server went away");
        }
    } store;
    install_sql_twin(&store);
    cfg.parmline528 = true;
    frmRelmaster& f = openreleases();
    dialogs.expect_message("it is not known whether it has been TAGGED", vbOK);
    enter(1, "");
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_NE(dialogs.messages().back().find("the server went away"), std::string::npos);
    EXPECT_EQ(trimvalue(f.rellines[1].Releasenumber), "9460-1");
    install_sql_twin(&twin);
    EXPECT_EQ(storereleases(), (names{"9460-1", "9460-2"}));
}

// Import, answering N to rename: the release the store holds is named as existing (its usage
// from the store, the incoming one from the file), the next free number is proposed, a name
// the store holds is refused, and the import goes in under the new name; nothing the store
// held is written over.
TEST_F(storeonly_test, AnImportRenamedByNNeverWritesOverAReleaseTheStoreHolds) {
    importfile("9460-1", "IMPORTED FOOTINGS");
    ASSERT_TRUE(twin.EDBfputahbarlstheaderonly(barlistfilepath("9460-1"), curjobline, storerelease("9460-1", "FOOTINGS")).ok);
    expectimportofonefile();
    dialogs.expect_input("File server Material Usage: FOOTINGS\r\nImport File Material Usage: IMPORTED FOOTINGS", "N");
    dialogs.expect_input("Next available Release # is: 9460-3\r\nEnter New name for 9460-1.DAT", "9460-2");
    dialogs.expect_message("9460-2: File already exists.", vbOK, std::string("Release Already Exists!"));
    dialogs.expect_input("Next available Release # is: 9460-3", "9460-3");
    dialogs.expect_message("9460-1 has been RENAMED to 9460-3", vbOK);
    dialogs.expect_message("Files Imported = 1", vbOK);
    dialogs.expect_message("Would you like to EMPTY", vbNo);
    frmJobmaster& f = openjobs();
    f.cmdImportmergedatdetfiles_Click();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(storemarks("9460-1"), (names{"9460-1", "9460-1", "9460-1"}));
    EXPECT_EQ(storemarks("9460-2"), (names{"9460-2", "9460-2"}));
    EXPECT_EQ(storemarks("9460-3"), (names{"INCOMING", "INCOMING", "INCOMING", "INCOMING"}));
}

// A store that cannot say whether the destination is there: the file is not imported and
// stays in the import folder; the release the store holds keeps its lines.
TEST_F(storeonly_test, AnImportTheStoreCannotAnswerForIsLeftOut) {
    struct silent_store : edb_twin {
        store_result EDBrelexists(std::string_view, bool& exists) override {
            exists = false;
            return store_result::failure("the server went away");
        }
    } store;
    install_sql_twin(&store);
    importfile("9460-1", "IMPORTED FOOTINGS");
    expectimportofonefile();
    dialogs.expect_message("9460-1: the server went away", vbOK);
    dialogs.expect_message("Files Imported = 0", vbOK);
    dialogs.expect_message("Would you like to EMPTY", vbYes);
    dialogs.expect_message("Import FOLDER has been Emptied", vbOK);
    frmJobmaster& f = openjobs();
    f.cmdImportmergedatdetfiles_Click();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(removable.exists("E:\\IMPORT\\9460-1.DAT")) << "a file not imported is kept";
    install_sql_twin(&twin);
    EXPECT_EQ(storemarks("9460-1"), (names{"9460-1", "9460-1", "9460-1"}));
}

// The estimating rebuild takes each job line from the header of the file to import, not from
// the store (which holds nothing of it).
TEST_F(storeonly_test, TheEstimatingRebuildReadsEachHeaderFromTheFileItself) {
    app.barlistingmode = false;
    app.estimatingmode = true;
    std::vector<jobline> none = {jobline{}};
    ASSERT_TRUE(twin.EDBfputahjoblst(none).ok);
    std::filesystem::create_directories(drive.path("X:\\TALVERN\\DATA\\ESTIMATE"));
    std::filesystem::create_directories(removable.path("E:\\IMPORT"));
    curjobline = storejob("7301", "KVARNHOLMEN BRUCKE SUD");
    currelline = relline{};
    ASSERT_TRUE(fputahbarlstwithheader("E:\\IMPORT\\7301.DAT", stored("EST", 2), true).ok);
    parmslines.setvalue(3, "REBUILDDATABASENOCOPY");
    expectimportofonefile();
    dialogs.expect_message("Estimating Job file updated.", vbOK);
    frmJobmaster& f = openjobs();
    f.cmdImportmergedatdetfiles_Click();
    parmslines.setvalue(3, "");
    EXPECT_EQ(dialogs.remaining(), 0u);
    std::vector<jobline> jobs(1);
    ASSERT_TRUE(twin.EDBfgetahjoblst(jobs).ok);
    names stored;
    for (std::size_t i = 1; i < jobs.size(); ++i)
        if (!isblank(jobs[i].Jobnumber)) stored.push_back(trimvalue(jobs[i].Jobnumber) + " " + trimvalue(jobs[i].Jobname));
    EXPECT_EQ(stored, (names{"7301 KVARNHOLMEN BRUCKE SUD"}));
}

} // namespace
} // namespace tlv::test
