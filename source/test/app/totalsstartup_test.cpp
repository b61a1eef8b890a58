// The totals engine in the running program: after the program's own start-up, saving a bar
// list of a release updates the release's weights in the release file and the job's totals
// in the job master, figured from the lines by the chart.
#include "app/startup_fixture.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/datapaths.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "store/jobtotals.h"
#include "store/releasefile.h"

#include <filesystem>

namespace tlv {
namespace {

barline bar(const char* size, std::int32_t qty, std::int32_t taglen, const char* typ = "",
            const char* fab = "") {
    barline l;
    l.szgr = size;
    l.qty = qty;
    l.taglen = taglen;
    l.typ = typ;
    l.fab = fab;
    return l;
}

TEST_F(menu_test, saving_a_bar_list_updates_its_release_and_job_weights) {
    markallnoticesseen();
    startmenu();
    ASSERT_FALSE(app.programended);
    ASSERT_GT(matcount, 0);
    for (const char* folder : {"BARLISTS", "REL"})
        std::filesystem::create_directories(drive.folder('C') / "TALVERN" / "DATA" / folder);

    jobline job;
    job.Jobnumber = "1234";
    std::vector<jobline> master{jobline{}, job};
    fputahjoblst(master);
    relline rel;
    rel.Releasenumber = "1234-001";
    rel.relno = "R";
    relline other;
    other.Releasenumber = "1234-002";
    other.relno = "R";
    other.reltotals(20, 3) = 70;
    std::vector<relline> rels{relline{}, rel, other};
    ASSERT_TRUE(fputahrellst("1234", rels));

    // What the bar-list screen does on a save: the list with its header, then the totals.
    app.barlistingmode = true;
    curjobline = job;
    currelline = rel;
    const std::vector<barline> lines{barline{},
                                     bar("5", 10, 480),              // #5 straight, 10 x 10 ft
                                     bar("5", 4, 480, "2"),          // #5 heavy bent, 4 x 10 ft
                                     bar("4", 3, 240, "", "T")};     // #4 straight, tagged
    ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath("1234-001"), lines));
    ASSERT_TRUE(updatejobmastotalsforcurrel()) << "weights computed by the installed engine";

    std::vector<relline> stored(2);
    ASSERT_TRUE(fgetahrellst("1234", stored));
    const auto& t = stored[1].reltotals;
    // Row 4 is #5: 104 lb unshipped straight, 42 lb unshipped bent; row 3 is #4: 10 lb
    // shipped straight.
    EXPECT_EQ((std::vector<int>{t(4, 1), t(4, 2), t(4, 3), t(4, 4)}), (std::vector<int>{0, 0, 104, 42}));
    EXPECT_EQ((std::vector<int>{t(3, 1), t(3, 2), t(3, 3), t(3, 4)}), (std::vector<int>{10, 0, 0, 0}));
    EXPECT_EQ((std::vector<int>{t(20, 1), t(20, 2), t(20, 3), t(20, 4)}), (std::vector<int>{10, 0, 104, 42}));

    std::vector<jobline> jobs;
    fgetahjoblst(jobs);
    ASSERT_GE(jobs.size(), 2u);
    EXPECT_EQ(jobs[1].jobtotals(20, 3), 104 + 70);
    EXPECT_EQ(jobs[1].jobtotals(20, 1), 10);
    EXPECT_EQ(jobs[1].jobtotals(4, 4), 42);
}

} // namespace
} // namespace tlv
