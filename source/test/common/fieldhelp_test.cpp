/*
 * Checks the functions that fill a caller's table with help texts, one per column number, for the
 * job screen and the release screen. The caller decides the table's size: the functions keep that
 * size, fill the entries that fit and leave columns without a text as they were. Some texts depend
 * on shared state, namely the estimating flag in app and the system date, so that state has to be
 * set before the table is filled.
 */
#include "common/fieldhelp.h"

#include "core/state.h"
#include "common/dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tlv;

TEST(Fieldhelp, JobTextsFollowTheWorkingMode) {
    // Fifty-one entries make 50 the last valid column, and the marker text shows which columns
    // were not written.
    std::vector<std::string> table(51, "untouched");
    jobfieldhelp(table);
    EXPECT_EQ(table[1], "Job Number from 1 to 8 characters or digits. Examples: 1234  AB567  (INS key inserts "
                        "line, DEL key deletes line). NEXT=next #.");
    EXPECT_EQ(table[2], "Job Name appears on many documents, including tags, barlists, etc.");
    EXPECT_EQ(table[39], "For the 'Fab vs Est' report, available from the barlist mode Jobmaster screen, this "
                         "estimating job # will automatically be compared.");
    for (size_t column : {0, 7, 15, 17, 32, 34, 37, 40, 50}) EXPECT_EQ(table[column], "untouched") << column;

    // The same table is filled again, so entries 2 and 39 must be overwritten with the estimating
    // wording.
    app.estimatingmode = true;
    jobfieldhelp(table);
    EXPECT_EQ(table[2], "Job Name appears on many documents, including barlists, pricing reports, etc.");
    EXPECT_EQ(table[39], "Leave empty for Estimating Job screen.");
}

TEST(Fieldhelp, ShortTablesGetTheEntriesTheyHold) {
    // Seven entries end at column 6; the texts for later columns, such as 39, must be dropped
    // without growing the table.
    std::vector<std::string> jobs(7);
    jobfieldhelp(jobs);
    EXPECT_EQ(jobs.size(), 7u);
    EXPECT_EQ(jobs[6], "Contract tons is the documented job tons (not the actual detailed job weight).");

    std::vector<std::string> releases(12);
    relfieldhelp(releases);
    EXPECT_EQ(releases.size(), 12u);
    EXPECT_EQ(releases[11], "UNSHIPPED Imperial tons (lbs/2000) (Not Tagged=Unshipped) - you can not enter this "
                            "item - it is computed for you");
}

TEST(Fieldhelp, ReleaseDeliveryDateTextCarriesToday) {
    // The date is fixed before the fill because the text takes it in at that moment, as
    // month/day/two-digit year.
    fix_system_date(2026, 3, 15);
    std::vector<std::string> table(20, "untouched");
    relfieldhelp(table);
    EXPECT_EQ(table[15], "Delivery Date: for today's date (03/15/26), enter - or .");
    EXPECT_EQ(table[1], "Rel Number, must be UNIQUE!!  STRONGLY recommend 123456-001 system (JOBNO-REL) (12 "
                        "characters maximum)");
    EXPECT_EQ(table[19], "Your initials, or type the Line Number of another release to copy Initials and all Notes");
    for (size_t column : {0, 7, 8, 12, 13, 14, 16, 17, 18}) EXPECT_EQ(table[column], "untouched") << column;
}
