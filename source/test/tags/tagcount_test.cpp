// The tag count file of tag style 4 runs: made on the first count, one line per kind, only
// while the run's style is 4; and the kind a tag counts under.
#include "tags/tagcount.h"

#include "common/dates.h"
#include "support/temp_drive.h"
#include "tags/tagrun.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

class tagcount : public ::testing::Test {
protected:
    temp_drive drive{"C"};
    tagcount() {
        fix_system_date(2026, 3, 7);
        tagrunstate4 = true;
    }
    ~tagcount() override {
        fix_system_date(0, 0, 0);
        tagrunstate4 = false;
    }
};

TEST_F(tagcount, ANewFileCountsTheFirstTag) {
    ASSERT_TRUE(bumptagcount(3));
    EXPECT_EQ(drive.read_file(tagcountfilepath),
              "03-07-2026  Counts Follow: Shear Black, Shear Epoxy, Cust Black, Cust Epoxy\r\n"
              "0\r\n0\r\n1\r\n0\r\n");
}

TEST_F(tagcount, CountsGrowByKind) {
    drive.write_file(tagcountfilepath, "01-01-2020  heading\r\n41\r\n 7\r\n\r\n");
    ASSERT_TRUE(bumptagcount(1));
    ASSERT_TRUE(bumptagcount(1));
    ASSERT_TRUE(bumptagcount(2));
    ASSERT_TRUE(bumptagcount(3));
    ASSERT_TRUE(bumptagcount(4)); // the short file gets its fifth line
    EXPECT_EQ(drive.read_file(tagcountfilepath), "01-01-2020  heading\r\n43\r\n8\r\n1\r\n1\r\n");
}

TEST_F(tagcount, TheTagsThatPrintedAreAddedInOneGo) {
    drive.write_file(tagcountfilepath, "01-01-2020  heading\r\n41\r\n7\r\n0\r\n0\r\n");
    ASSERT_TRUE(bumptagcount(1, 12));
    ASSERT_TRUE(bumptagcount(2, 0)); // none printed: nothing
    bumpprintedtagcounts({0, 0, 0, 3, 1});
    EXPECT_EQ(drive.read_file(tagcountfilepath), "01-01-2020  heading\r\n53\r\n7\r\n3\r\n1\r\n");
}

// A count read whole: one that is none is not counted on from another number, and its file is
// left as it is.
TEST_F(tagcount, ALineThatIsNoCountLeavesTheFile) {
    for (const char* held : {"x", "12abc", "2.5", "-3"}) {
        const std::string file = std::string("01-01-2020  heading\r\n41\r\n") + held + "\r\n0\r\n0\r\n";
        drive.write_file(tagcountfilepath, file);
        const store_result r = bumptagcount(2);
        EXPECT_FALSE(r) << held;
        EXPECT_NE(r.error.find("which is not a count"), std::string::npos) << r.error;
        EXPECT_EQ(drive.read_file(tagcountfilepath), file) << held;
        EXPECT_TRUE(bumptagcount(1)) << "the other kinds count on";
    }
}

TEST_F(tagcount, NothingOutsideStyle4OrForOtherKinds) {
    for (std::int16_t kind : {0, 5, -1}) EXPECT_TRUE(bumptagcount(kind));
    EXPECT_FALSE(drive.exists(tagcountfilepath));
    tagrunstate4 = false;
    EXPECT_TRUE(bumptagcount(1));
    EXPECT_FALSE(drive.exists(tagcountfilepath));
}

TEST(tagcountkind, EpoxyByMaterialCode) {
    EXPECT_EQ(tagcountkind(false, "  5A"), 1);
    EXPECT_EQ(tagcountkind(false, " 7E"), 2);
    EXPECT_EQ(tagcountkind(true, ""), 3);
    EXPECT_EQ(tagcountkind(true, "1"), 4);
}

} // namespace
} // namespace tlv::test
