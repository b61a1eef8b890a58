/*
 * Checks how a list name splits into a job number and a release, and which releases count as
 * special. Both splits cut at a fixed width when a cfg switch sets one, and at a dash otherwise;
 * the release split also looks at the job number in curjobline. These globals are read at the time
 * of the call, so each test sets them first.
 */
#include "common/listname.h"

#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

enum class width { none, four, five, three };

// Writes all three switches, so the width of one table row cannot carry over into the next.
void set_width(width w) {
    cfg.parmline304 = w == width::four;
    cfg.parmline243 = w == width::five;
    cfg.parmline86 = w == width::three;
}

} // namespace

// Without a width, the current job number and its dash are removed from the front, so 1234-A-3
// gives A-3; a name of another job is cut at its last dash. Widths four and five also drop leading
// zeros but keep a final one, while width three keeps them.
TEST(ListNames, ReleasePart) {
    curjobline.Jobnumber = "1234";
    struct {
        width w;
        const char* name;
        const char* release;
    } cases[] = {
        {width::none, "1234-05", "05"},    {width::none, "1234-A-3", "A-3"},
        {width::none, "99-A-3", "3"},      {width::none, "ABC", "ABC"},
        {width::none, " 1234-05 ", "05"},  {width::none, "1234-05-", "05-"},
        {width::four, "1234-005", "5"},    {width::four, "12340", "0"},
        {width::four, "1234", "1234"},     {width::four, "1234-0", "0"},
        {width::four, "1234- 07", "7"},    {width::four, "1234000", "0"},
        {width::four, "1234-", "-"},       {width::five, "12345-07", "7"},
        {width::five, "12345", "12345"},   {width::three, "123-05", "05"},
        {width::three, "123", "123"},      {width::three, "123- 05", " 05"},
    };
    for (const auto& c : cases) {
        set_width(c.w);
        EXPECT_EQ(relnamesuffix(c.name), c.release) << c.name << " width " << static_cast<int>(c.w);
    }
    // The four-character width goes before the others.
    cfg.parmline304 = cfg.parmline243 = cfg.parmline86 = true;
    EXPECT_EQ(relnamesuffix("1234-005"), "5");
}

// Without a current job the name is cut only at its last "-".
TEST(ListNames, ReleasePartWithoutACurrentJob) {
    curjobline = jobline{};
    EXPECT_EQ(relnamesuffix("1234-A-3"), "3");
    EXPECT_EQ(relnamesuffix("A-B"), "B");
}

// Folder and extension go first, then the name is cut at its first dash, unlike the release, and
// put in capitals.
TEST(ListNames, JobNumberPart) {
    struct {
        width w;
        const char* name;
        const char* job;
    } cases[] = {
        {width::none, "X:\\TALVERN\\DATA\\BARLISTS\\1234-05.DAT", "1234"},
        {width::three, "X:\\TALVERN\\DATA\\BARLISTS\\1234-05.DAT", "123"},
        {width::four, "123405.dat", "1234"},
        {width::five, "12345-1", "12345"},
        {width::none, "abc", "ABC"},
        {width::none, "c:\\lists\\77-1-2.det", "77"},
    };
    for (const auto& c : cases) {
        set_width(c.w);
        EXPECT_EQ(jobnopart(c.name), c.job) << c.name;
    }
    // Five goes before three, three before four.
    cfg.parmline304 = cfg.parmline243 = cfg.parmline86 = true;
    EXPECT_EQ(jobnopart("123456-1"), "12345");
    cfg.parmline243 = false;
    EXPECT_EQ(jobnopart("123456-1"), "123");
}

// Case and outer blanks do not matter. The RS_ ending counts only with rsreleases on, whereas EST
// must be the whole name; custswitch25 adds names ending in an underscore.
TEST(ListNames, SpecialReleases) {
    EXPECT_FALSE(isrsrelease("0012rs_"));
    cfg.rsreleases = true;
    EXPECT_TRUE(isrsrelease("0012rs_"));
    EXPECT_TRUE(isrsrelease(" RS_ "));
    EXPECT_FALSE(isrsrelease("0012RS"));
    EXPECT_FALSE(isrsrelease("S_"));

    EXPECT_TRUE(isestrelease(" est "));
    EXPECT_FALSE(isestrelease("EST1"));
    EXPECT_FALSE(isestrelease("05_"));
    app.custswitch25 = true;
    EXPECT_TRUE(isestrelease("05_ "));
    EXPECT_FALSE(isestrelease("_05"));
}

