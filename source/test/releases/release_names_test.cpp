// Release numbers that are only a job prefix and a dash, only a dash, empty, with a doubled dash
// or filling their field, through every helper that splits a release number into job and
// release part: each gives a plain answer (nothing thrown, no length out of range).
#include "common/datapaths.h"
#include "common/listname.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "releases/relcommon.h"
#include "releases/relsort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

enum class jobwidth { none, four, five, three };

void set_jobwidth(jobwidth w) {
    cfg.parmline304 = w == jobwidth::four;
    cfg.parmline243 = w == jobwidth::five;
    cfg.parmline86 = w == jobwidth::three;
}

struct name_case {
    const char* name;
    // The release and job parts with no job-number width set, then with a width of four.
    const char* release;
    const char* job;
    const char* release4;
    const char* job4;
};

const name_case name_cases[] = {
    {"1234-", "", "1234", "-", "1234"},
    {"-", "", "", "-", "-"},
    {"", "", "", "", ""},
    {"1234--1", "-1", "1234", "-1", "1234"},
    {"1234-ABCDEFG", "ABCDEFG", "1234", "ABCDEFG", "1234"},
    {"123456789012", "123456789012", "123456789012", "56789012", "1234"},
};

class release_names_test : public ::testing::Test {
  protected:
    release_names_test() { curjobline.Jobnumber = "1234"; }
    ~release_names_test() override { set_jobwidth(jobwidth::none); }
};

TEST_F(release_names_test, ReleaseAndJobParts) {
    for (const name_case& c : name_cases) {
        set_jobwidth(jobwidth::none);
        EXPECT_EQ(relnamesuffix(c.name), c.release) << '"' << c.name << '"';
        EXPECT_EQ(jobnopart(c.name), c.job) << '"' << c.name << '"';
        set_jobwidth(jobwidth::four);
        EXPECT_EQ(relnamesuffix(c.name), c.release4) << '"' << c.name << '"';
        EXPECT_EQ(jobnopart(c.name), c.job4) << '"' << c.name << '"';
        for (jobwidth w : {jobwidth::five, jobwidth::three}) {
            set_jobwidth(w);
            EXPECT_NO_THROW(relnamesuffix(c.name)) << c.name;
            EXPECT_NO_THROW(jobnopart(c.name)) << c.name;
        }
    }
}

// A release list holding every such name sorts, with and without a dashless name among them
// (the two ways the key is cut from the job number).
TEST_F(release_names_test, ReleaseNumberSortKeys) {
    for (const char* extra : {"1234-2", "12342"}) {
        std::vector<relline> list(1);
        for (const name_case& c : name_cases) {
            relline r;
            r.Releasenumber = c.name;
            list.push_back(r);
        }
        relline last;
        last.Releasenumber = extra;
        list.push_back(last);
        const int n = static_cast<int>(list.size()) - 1;
        for (jobwidth w : {jobwidth::none, jobwidth::four, jobwidth::five, jobwidth::three}) {
            set_jobwidth(w);
            std::vector<std::string> keys;
            ASSERT_NO_THROW(keys = relnosortkeys(list, n)) << extra;
            ASSERT_EQ(keys.size(), static_cast<std::size_t>(n) + 1);
            EXPECT_NO_THROW(sortorder(keys, true, true));
        }
    }
}

// The file and resource names made from a release number.
TEST_F(release_names_test, FileAndResourceNames) {
    app.barlistingmode = true;
    app.detailingmode = app.estimatingmode = false;
    for (const name_case& c : name_cases) {
        std::string path;
        ASSERT_NO_THROW(path = barlistfilepath(c.name)) << c.name;
        if (*c.name) {
            EXPECT_TRUE(path.ends_with(std::string("\\") + c.name + ".DAT")) << path;
        }
        EXPECT_NO_THROW(jtmresource("1234", c.name, false)) << c.name;
    }
    app.barlistingmode = false;
}

} // namespace
} // namespace tlv
