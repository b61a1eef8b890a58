// The manual's detailing road on every store (the files, the embedded SQL store without and
// with file copies, PostgreSQL): a detailing list holding a GRID function line with its inputs
// and the two bar lines under it, left by Esc, "Update Production Barlist?" Yes: the
// production list holds the derived bars, the detailing list keeps its function line, and the
// questions are those of the files road - the production list missing, or shorter, or longer
// than the detailing list (as each store counts its lines). The bar-list screen's switch to
// detailing makes the detailing list from the production list the same way.
#include "sql/edb_fixture.h"

#include "barlist/line_fixture.h"
#include "barlistscreen/frmbarlst.h"
#include "common/datapaths.h"
#include "common/material_fixture.h"
#include "sql/edbcreate.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"
#include "store/storeops.h"
#include "support/test_clock.h"

#include <QApplication>
#include <QPushButton>

#include <memory>
#include <sstream>

namespace tlv::test {
namespace detailingroad {

enum class detailroad { files, sqlite, sqlitecopies, postgres };

std::ostream& operator<<(std::ostream& os, detailroad r) {
    switch (r) {
    case detailroad::files: return os << "Files";
    case detailroad::sqlite: return os << "SQLite";
    case detailroad::sqlitecopies: return os << "SQLiteWithFileCopies";
    case detailroad::postgres: return os << "PostgreSQL";
    }
    return os;
}

std::string detailroad_name(const ::testing::TestParamInfo<detailroad>& info) {
    std::ostringstream os;
    os << info.param;
    return os.str();
}

// GRID #4 16-0 x 8-0 at 2-0: the function line with its inputs, then the 5 and 9 bars under it.
std::vector<barline> gridlist() {
    barline grid = bar("#4", 0);
    grid.code = "GRID";
    grid.line = 1;
    grid.dfinputs[1] = 768; // 16-0 in quarter inches
    grid.dfinputs[2] = 384; // 8-0
    grid.dfinputs[3] = 96;  // at 2-0
    grid.comment = "PIER CAPS MAT";
    barline across = bar("#4", 5);
    across.line = 2;
    across.taglen = 768;
    across.mark = "G1";
    barline along = bar("#4", 9);
    along.line = 3;
    along.taglen = 384;
    along.mark = "G2";
    return {barline{}, grid, across, along};
}

std::vector<barline> plainlist(int n, const std::string& mark) {
    std::vector<barline> lines(1);
    for (int i = 1; i <= n; ++i) {
        barline l = bar("#5", i);
        l.line = i;
        l.taglen = 480;
        l.mark = mark + std::to_string(i);
        lines.push_back(l);
    }
    return lines;
}

class DetailingRoad : public ::testing::TestWithParam<detailroad>, public edb_test {
  protected:
    test_clock clock{1000.0, 1.0};
    std::unique_ptr<frmBarlst> screen;

    void SetUp() override {
        const detailroad r = GetParam();
        use(r == detailroad::postgres ? edb_backend::postgres : edb_backend::sqlite);
        if (!skip.empty()) GTEST_SKIP() << skip;
        cfg.sqlstore = r != detailroad::files;
        cfg.sqldualwrite = r == detailroad::sqlitecopies;
        cfg.locksjobmas = false;
        userrights.ALLOWDATAENTRY = true;
        for (const char* f : {"REL", "BARLISTS", "ESTIMATE"})
            std::filesystem::create_directories(drive.path(std::string("X:\\TALVERN\\DATA\\") + f));
        put_material(1, "R", "I", "#4");
        put_material(2, "R", "I", "#5");
        curjobline = jobline{};
        curjobline.Jobnumber = "5120";
        curjobline.Jobname = "HARBOUR PIERS";
        curjobline.szish = "I";
        curjobline.lenim = "I";
        std::vector<jobline> jobs{jobline{}, curjobline};
        ASSERT_TRUE(fputahjoblst(jobs));
        std::vector<relline> rels(1);
        for (const char* name : {"5120-2", "5120-3"}) {
            relline r{};
            r.Releasenumber = name;
            r.Materialusage = "PIER CAPS";
            rels.push_back(r);
        }
        ASSERT_TRUE(fputahrellst("5120", rels));
        currelline = rels[2];
    }
    void TearDown() override {
        if (screen) {
            screen->close();
            QApplication::processEvents();
            screen.reset();
        }
    }

    std::string path(std::int32_t kind) {
        const list_kind_scope mode(kind);
        return ucase(barlistfilepath("5120-3"));
    }
    void putlist(std::int32_t kind, const std::vector<barline>& lines) {
        const list_kind_scope mode(kind);
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath("5120-3"), lines));
    }
    std::vector<barline> listof(std::int32_t kind) {
        std::vector<barline> lines(2);
        EXPECT_TRUE(fgetahbarlst(path(kind), lines));
        return lines;
    }
    // The bar-list screen on 5120-3 in a working mode.
    frmBarlst& open(std::int32_t kind) {
        app.barlistingmode = kind == edb_barlist_kind;
        app.detailingmode = kind == edb_detailing_kind;
        app.estimatingmode = false;
        screen = std::make_unique<frmBarlst>();
        screen->Form_Load();
        return *screen;
    }
    void leave() {
        screen->close();
        QApplication::processEvents();
        screen.reset();
    }
};

std::string marks(const std::vector<barline>& lines) {
    std::string t;
    for (std::size_t i = 1; i < lines.size(); ++i)
        t += (t.empty() ? "" : " ") + trimvalue(lines[i].code) + "/" + trimvalue(lines[i].mark) + "x" +
             std::to_string(lines[i].qty);
    return t;
}

TEST_P(DetailingRoad, TheProductionListHoldsTheDerivedBarsAndTheDetailingListKeepsItsFunctionLine) {
    putlist(edb_detailing_kind, gridlist());
    open(edb_detailing_kind);
    ASSERT_EQ(screen->linecount(), 3);
    dialogs.expect_message("Update Production Barlist?", vbYes, std::string("Exiting Detailing Screen"))
        .expect_message("Barlist File Not Found. Create Barlist from Detailing File?", vbYes);
    leave();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(marks(listof(edb_barlist_kind)), "/G1x5 /G2x9") << "the production list holds the derived bars";
    const std::vector<barline> detailing = listof(edb_detailing_kind);
    EXPECT_EQ(marks(detailing), "GRID/x0 /G1x5 /G2x9") << "the detailing list keeps its function line";
    ASSERT_EQ(detailing.size(), 4u);
    EXPECT_EQ(detailing[1].dfinputs[1], 768);
    EXPECT_EQ(detailing[1].dfinputs[3], 96);
    EXPECT_EQ(storedlinecount(path(edb_barlist_kind)).count, 2);
    EXPECT_EQ(storedlinecount(path(edb_detailing_kind)).count, 3);

    // Made again, the production list found now: no line is tagged, it is made over.
    open(edb_detailing_kind);
    dialogs.expect_message("Update Production Barlist?", vbYes)
        .expect_message("Barlist File Found, no line has T or S. Update Barlist from Detailing File?", vbYes);
    leave();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(marks(listof(edb_barlist_kind)), "/G1x5 /G2x9");
}

// The line counts of the warning are each store's own: a production list longer than the
// detailing list warns on every store, one as long or shorter does not.
TEST_P(DetailingRoad, TheWarningCountsTheLinesEachStoreHolds) {
    const struct {
        const char* name;
        int production;
        const char* second; // the question after "Update Production Barlist?"
    } cases[] = {
        {"a production list of 3 lines against 3", 3, "Barlist File Found, no line has T or S."},
        {"a production list of 4 lines against 3", 4, "WARNING: Barlist File Has More Lines Than the Detailing File!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        putlist(edb_barlist_kind, plainlist(c.production, "P"));
        putlist(edb_detailing_kind, gridlist());
        open(edb_detailing_kind);
        dialogs.expect_message("Update Production Barlist?", vbYes).expect_message(c.second, vbNo);
        dialogs.expect_message("NOT UPDATING BARLIST!!!", vbOK);
        leave();
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(storedlinecount(path(edb_barlist_kind)).count, c.production) << "the production list as it was";
        EXPECT_EQ(marks(listof(edb_detailing_kind)), "GRID/x0 /G1x5 /G2x9");
    }
}

// The bar-list screen's switch to detailing: a release without a detailing list gets one made
// of its production list, in the store as in the files.
TEST_P(DetailingRoad, TheSwitchToDetailingMakesTheDetailingListOfTheProductionList) {
    putlist(edb_barlist_kind, plainlist(3, "P"));
    frmBarlst& s = open(edb_barlist_kind);
    dialogs.expect_message("Detailing File Not Found, but the Barlist File Exists. Create from Barlist?", vbYes);
    cfg.parmline184 = false;
    s.cmdBarlistingordetailing_Click();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(marks(listof(edb_detailing_kind)), "/P1x1 /P2x2 /P3x3");
    EXPECT_TRUE(app.detailingmode);
    EXPECT_EQ(screen->linecount(), 3) << "the detailing screen shows the list it made";
    dialogs.expect_message("Update Production Barlist?", vbNo);
    leave();
}

// The bar-list screen's switch back from detailing ("Go Barlist"): the production list is made
// of the detailing list's bars in the store it keeps lists in, and the detailing list stays.
TEST_P(DetailingRoad, TheSwitchBackFromDetailingMakesTheProductionListOfTheDerivedBars) {
    putlist(edb_detailing_kind, gridlist());
    frmBarlst& s = open(edb_detailing_kind);
    dialogs.expect_message("Barlist File Not Found. Create Barlist from Detailing File?", vbYes, std::string("Go To Barlist"))
        .expect_message("Switching to Barlisting Mode; Creating New Barlist from Detailing List", vbOK);
    s.cmdBarlistingordetailing_Click();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(app.barlistingmode);
    EXPECT_EQ(marks(listof(edb_barlist_kind)), "/G1x5 /G2x9");
    EXPECT_EQ(marks(listof(edb_detailing_kind)), "GRID/x0 /G1x5 /G2x9");
    EXPECT_EQ(screen->linecount(), 2) << "the bar-list screen shows the production list";
    leave();
}

INSTANTIATE_TEST_SUITE_P(Roads, DetailingRoad,
                         ::testing::Values(detailroad::files, detailroad::sqlite, detailroad::sqlitecopies, detailroad::postgres),
                         detailroad_name);

} // namespace detailingroad
} // namespace tlv::test
