// The merge of a screen's job list into the job master as another workstation left it: one
// table of what each side did to the list the screen read, and what the save then holds.
#include "store/jobmasmerge.h"

#include "common/text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tlv {
namespace {

// A list from "NUMBER:NAME NUMBER:NAME ..." ("-" a blank line).
std::vector<jobline> joblistof(const std::string& text) {
    // Entry 0 stays a default record, so the first item of the text becomes entry 1 as in a real
    // job list.
    std::vector<jobline> list(1);
    std::istringstream in(text);
    std::string item;
    while (in >> item) {
        jobline j{};
        // A "-" falls through and is pushed as an empty record, so blank lines keep their place in
        // the list.
        if (item != "-") {
            const std::size_t colon = item.find(':');
            j.Jobnumber = item.substr(0, colon);
            // An item without a colon is all number. The npos case needs its own branch because
            // npos + 1 wraps to 0, which would make the whole item the name.
            j.Jobname = colon == std::string::npos ? std::string() : item.substr(colon + 1);
            j.szish = "I";
            j.lenim = "I";
        }
        list.push_back(j);
    }
    return list;
}

// The reverse of joblistof, so the tables can compare whole lists as text and a failure shows both
// in readable form.
std::string listtext(const std::vector<jobline>& list) {
    std::string t;
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (!t.empty()) t += " ";
        t += isblank(list[i].Jobnumber) ? "-" : trimvalue(list[i].Jobnumber) + ":" + trimvalue(list[i].Jobname);
    }
    return t;
}

std::string joinednumbers(const std::vector<std::string>& v) {
    std::string t;
    // No separator goes before the first number, so an empty vector gives "", which is what a
    // table row without clashes expects.
    for (const std::string& s : v) t += (t.empty() ? "" : " ") + s;
    return t;
}

// Three lists meet here: what the screen read, what it holds now, and what the file holds now.
// With 8302:WALL read, 8312:WALL on the screen and 8302:THEIRS stored, the result is 8312:THEIRS:
// the number comes from one side and the name from the other, without a clash.
TEST(jobmasmerge, EachSidesChangeIsKeptAndOnlyAJobBothChangedClashes) {
    const std::string base = "8301:PIER 8302:WALL 8303:DECK";
    const struct {
        const char* name;
        const char* mine;
        const char* stored;
        const char* saved;         // the list saved (the stored job when a clash is not the screen's)
        const char* clashes = "";
        // A null pointer means that the choice makes no difference. It is set for rows with a
        // clash: a job deleted on the screen but changed elsewhere comes back at the end of the
        // list when the stored side wins, and stays deleted when the screen wins.
        const char* savedminewins = nullptr; // when it differs
    } cases[] = {
        {"nobody changed anything", base.c_str(), base.c_str(), base.c_str()},
        {"only the screen changed a job", "8301:PIER 8302:WALL2 8303:DECK", base.c_str(), "8301:PIER 8302:WALL2 8303:DECK"},
        {"the other workstation changed a job the screen did not touch", base.c_str(), "8301:PIER 8302:THEIRS 8303:DECK",
         "8301:PIER 8302:THEIRS 8303:DECK"},
        {"each changed a job of its own", "8301:MINE 8302:WALL 8303:DECK", "8301:PIER 8302:WALL 8303:THEIRS",
         "8301:MINE 8302:WALL 8303:THEIRS"},
        {"both NEXT: each added a job of its own number", "8301:PIER 8302:WALL 8303:DECK 8304:MINE",
         "8301:PIER 8302:WALL 8303:DECK 8305:THEIRS", "8301:PIER 8302:WALL 8303:DECK 8304:MINE 8305:THEIRS"},
        {"jobs added elsewhere follow the screen's last job, past its blank lines", "8301:PIER 8302:WALL 8303:DECK - -",
         "8301:PIER 8302:WALL 8303:DECK 8310:A 8311:B", "8301:PIER 8302:WALL 8303:DECK 8310:A 8311:B"},
        {"the screen deleted a job", "8301:PIER 8303:DECK", base.c_str(), "8301:PIER 8303:DECK"},
        {"the other workstation deleted a job the screen did not touch", base.c_str(), "8301:PIER 8303:DECK",
         "8301:PIER 8303:DECK"},
        {"the screen deleted the job the other changed", "8301:PIER 8303:DECK", "8301:PIER 8302:THEIRS 8303:DECK",
         "8301:PIER 8303:DECK 8302:THEIRS", "8302", "8301:PIER 8303:DECK"},
        {"the screen deleted its last job, which the other changed", "-", "8301:PIER 8302:WALL 8303:THEIRS",
         "8303:THEIRS", "8303", "-"},
        {"the screen renamed a job the other changed", "8301:PIER 8312:WALL 8303:DECK", "8301:PIER 8302:THEIRS 8303:DECK",
         "8301:PIER 8312:THEIRS 8303:DECK"},
        {"the screen renamed and changed a job the other changed", "8301:PIER 8312:MINE 8303:DECK",
         "8301:PIER 8302:THEIRS 8303:DECK", "8301:PIER 8312:MINE 8303:DECK 8302:THEIRS", "8302",
         "8301:PIER 8312:MINE 8303:DECK"},
        {"the screen's last job deleted, another added elsewhere", "-", "8301:PIER 8302:WALL 8303:DECK 8320:NEW",
         "8320:NEW"},
        {"the screen renamed a job, the store renamed its row", "8301:PIER 8312:WALL 8303:DECK",
         "8301:PIER 8312:WALL 8303:DECK", "8301:PIER 8312:WALL 8303:DECK"},
        {"the screen renamed a job, the files kept the old number", "8301:PIER 8312:WALL 8303:DECK", base.c_str(),
         "8301:PIER 8312:WALL 8303:DECK"},
        {"the screen sorted its lines", "8303:DECK 8302:WALL 8301:PIER", "8301:PIER 8302:THEIRS 8303:DECK",
         "8303:DECK 8302:THEIRS 8301:PIER"},
        {"both made the same change", "8301:PIER 8302:SAME 8303:DECK", "8301:PIER 8302:SAME 8303:DECK",
         "8301:PIER 8302:SAME 8303:DECK"},
        {"both changed one job", "8301:PIER 8302:MINE 8303:DECK", "8301:PIER 8302:THEIRS 8303:DECK",
         "8301:PIER 8302:THEIRS 8303:DECK", "8302", "8301:PIER 8302:MINE 8303:DECK"},
        {"the screen changed a job the other deleted", "8301:PIER 8302:MINE 8303:DECK", "8301:PIER 8303:DECK",
         "8301:PIER 8303:DECK", "8302", "8301:PIER 8302:MINE 8303:DECK"},
        {"both added a job under one number", "8301:PIER 8302:WALL 8303:DECK 8304:MINE",
         "8301:PIER 8302:WALL 8303:DECK 8304:THEIRS", "8301:PIER 8302:WALL 8303:DECK 8304:THEIRS", "8304",
         "8301:PIER 8302:WALL 8303:DECK 8304:MINE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row runs both ways. The clashes must be the same in both, because minewins settles
        // a clash but does not decide whether there is one.
        for (const bool minewins : {false, true}) {
            const joblist_merge m = mergejoblists(joblistof(base), joblistof(c.mine), joblistof(c.stored), minewins);
            EXPECT_EQ(joinednumbers(m.clashes), c.clashes);
            EXPECT_EQ(listtext(m.list), minewins && c.savedminewins ? c.savedminewins : c.saved);
            // This flag depends only on the stored list against the one read, so it stays false
            // for rows where only the screen changed something.
            EXPECT_EQ(m.stored_changed, std::string(c.stored) != base);
        }
    }
}

TEST(jobmasmerge, AddedAndGoneNameTheOtherWorkstationsJobs) {
    // The screen changed nothing, so the result has to equal the stored list: 8330 and 8331 are
    // new to it and 8302 is missing from it.
    const joblist_merge m = mergejoblists(joblistof("8301:PIER 8302:WALL"), joblistof("8301:PIER 8302:WALL"),
                                          joblistof("8301:PIER 8330:NEW 8331:NEWER"), false);
    EXPECT_EQ(joinednumbers(m.added), "8330 8331");
    EXPECT_EQ(joinednumbers(m.gone), "8302");
    EXPECT_EQ(listtext(m.list), "8301:PIER 8330:NEW 8331:NEWER");
}

TEST(jobmasmerge, TheSaveStampsAreNoPartOfAJob) {
    std::vector<jobline> read = joblistof("8301:PIER 8302:WALL");
    // The copy gets stamps and nothing else. If they counted as job data, each save elsewhere
    // would look like a change to its first and last job.
    std::vector<jobline> stored = read;
    stored[1].jobmarker = 2468;
    stored[1].jobupdcount = 2;
    stored[2].jobmarker = 2468;
    stored[2].jobupdcount = 2;
    EXPECT_TRUE(samejobrecord(read[1], stored[1]));
    const joblist_merge m = mergejoblists(read, read, stored, false);
    EXPECT_FALSE(m.stored_changed);
    EXPECT_TRUE(m.clashes.empty());
}

// A job another workstation changed in fields the screen did not touch (a shipper took its
// next load number, a saved bar list brought its totals) while the screen changed another:
// nothing clashes, and the save keeps both; a load number never goes back, not even where
// both sides changed the job's name and the screen's name is saved.
TEST(jobmasmerge, AJobBothChangedKeepsTheFieldsEachSideChanged) {
    const std::vector<jobline> read = joblistof("8300:PIER 8301:DECK");
    std::vector<jobline> mine = read;
    // The screen changes one field and the store two others of the same job, so the record differs
    // on both sides although no field was changed twice.
    mine[1].location1 = "NORTH QUAY";
    std::vector<jobline> stored = read;
    stored[1].highestloadnumber = 1;
    stored[1].jobtotals(20, 3) = 842;
    // With no contested field, both settings must give the same merged record.
    for (const bool minewins : {false, true}) {
        SCOPED_TRACE(minewins);
        const joblist_merge m = mergejoblists(read, mine, stored, minewins);
        EXPECT_TRUE(m.clashes.empty());
        ASSERT_EQ(m.list.size(), 3u);
        EXPECT_EQ(trimvalue(m.list[1].location1), "NORTH QUAY");
        EXPECT_EQ(m.list[1].highestloadnumber, 1);
        EXPECT_EQ(m.list[1].jobtotals(20, 3), 842);
        EXPECT_EQ(trimvalue(m.list[1].Jobname), "PIER");
    }

    // Now the name is changed on both sides, which turns the same job into a clash while the other
    // fields stay as they were.
    mine[1].Jobname = "PIER MINE";
    stored[1].Jobname = "PIER THEIRS";
    joblist_merge m = mergejoblists(read, mine, stored, false);
    EXPECT_EQ(joinednumbers(m.clashes), "8300");
    // The stored record is taken whole, so the screen's "NORTH QUAY" is given up as well, though
    // nobody else touched that field.
    EXPECT_TRUE(samejobrecord(m.list[1], stored[1])) << "not the screen's: the stored job as it is";
    // When the screen wins, the merge still goes field by field: the contested name is the
    // screen's, while the load number 1 and the total 842 survive because only the store changed
    // them. Taking the screen's whole record would lose both.
    m = mergejoblists(read, mine, stored, true);
    EXPECT_EQ(joinednumbers(m.clashes), "8300");
    EXPECT_EQ(trimvalue(m.list[1].Jobname), "PIER MINE");
    EXPECT_EQ(trimvalue(m.list[1].location1), "NORTH QUAY");
    EXPECT_EQ(m.list[1].highestloadnumber, 1) << "the load number taken there stays";
    EXPECT_EQ(m.list[1].jobtotals(20, 3), 842);
}

} // namespace
} // namespace tlv
