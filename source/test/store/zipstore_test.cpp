// Damaged zip-store archives, crafted byte by byte (the inputs the fuzzing found among them):
// entries claiming sizes beyond any data file or beyond their real content, ZIP64 sizes, sums
// of sizes, and what the loaders make of such an archive: one message, the last good data kept.
#include "store/zipstore.h"

#include "store/craftedzip.h"
#include "store/datafile_fixture.h"
#include "store/fileaccess.h"
#include "store/releasefile.h"

#include <gtest/gtest.h>

#include <zip.h>

namespace tlv::test {
namespace {

constexpr std::uint64_t huge64 = ~std::uint64_t{0} - 15; // 2^64 - 16

TEST(Zipentry, AnHonestCraftedArchiveReadsBack) {
    int code = -1;
    const auto content = unzipentry(crafted_zip({{"12.REL", "release records", std::nullopt, false}}), "12.rel", code);
    ASSERT_TRUE(content.has_value()) << zipresulttext(code);
    EXPECT_EQ(*content, "release records");
    EXPECT_EQ(code, ZIP_ER_OK);
    EXPECT_EQ(zippedsize(crafted_zip({{"A", "abc", std::nullopt, false}, {"B", "defg", std::nullopt, true}})), 7);
}

TEST(Zipentry, ClaimedSizesBeyondTheContentOrAnyDataFileAreRefusedAsDamaged) {
    const struct {
        const char* what;
        crafted_entry entry;
    } cases[] = {
        {"ZIP64, 2^64 - 16 bytes", {"1.REL", "abc", huge64, true}},
        {"ZIP64, 2^62 bytes", {"1.REL", "abc", std::uint64_t{1} << 62, true}},
        {"plain, 4 GB", {"1.REL", "abc", 0xFFFFFFF0u, false}},
        {"one byte beyond the largest entry", {"1.REL", "abc", zipstoremaxentrybytes + 1, false}},
        {"less than the content", {"1.REL", "abcdef", 3, false}},
        {"more than the content", {"1.REL", "abc", 100, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int code = ZIP_ER_OK;
        std::optional<std::string> content;
        EXPECT_NO_THROW(content = unzipentry(crafted_zip({c.entry}), "1.REL", code));
        EXPECT_FALSE(content.has_value());
        EXPECT_TRUE(zipdamaged(code)) << code << " " << zipresulttext(code);
    }
}

TEST(Zipentry, SizeSumsAreChecked) {
    const crafted_entry half{"A", "a", std::uint64_t{1} << 63, true};
    const crafted_entry other{"B", "b", std::uint64_t{1} << 63, true};
    EXPECT_EQ(zippedsize(crafted_zip({half, other})), 0) << "the sum of two ZIP64 claims overflows";
    const crafted_entry big{"A", "a", zipstoremaxentrybytes - 1, false};
    EXPECT_EQ(zippedsize(crafted_zip({big})), static_cast<std::int64_t>(zipstoremaxentrybytes - 1))
        << "a claim within the bound is the size the archive states";
    EXPECT_EQ(zippedsize(crafted_zip({big, {"B", "bb", std::nullopt, false}})), 0) << "together beyond the bound";
    EXPECT_EQ(zippedsize("not an archive"), 0);
}

class damaged_archive_test : public datafile_test {
  protected:
    damaged_archive_test() { cfg.zipstoreon = true; }
};

TEST_F(damaged_archive_test, a_damaged_release_archive_gives_one_message_and_the_list_stays) {
    const std::string path = "X:\\TALVERN\\DATA\\REL\\12.REL";
    std::vector<relline> list(3);
    list[1].relno = "R1";
    list[2].relno = "R2";
    ASSERT_TRUE(fputahrellst("12", list));
    const std::vector<relline> good = list;
    EXPECT_EQ(countjobreleases("12"), 2);

    drive.write_file(path + ".zip", crafted_zip({{"12.REL", "abc", huge64, true}}));
    dialogs.expect_message("Unzipping " + path + ".zip to 12.REL\r\n\r\nUnzip Unsuccessful. Error # " +
                               std::to_string(ZIP_ER_INCONS),
                           vbOK);
    EXPECT_FALSE(fgetahrellst("12", list).ok);
    ASSERT_EQ(list.size(), good.size()) << "the last good data stays";
    EXPECT_EQ(list[2].relno.str(), good[2].relno.str());
    EXPECT_EQ(countjobreleases("12"), 0) << "a size beyond any release file counts nothing";

    drive.write_file(path + ".zip",
                     crafted_zip({{"12.REL", "a", std::uint64_t{1} << 63, true},
                                  {"X", "b", std::uint64_t{1} << 63, true}}));
    EXPECT_EQ(countjobreleases("12"), 0) << "the sizes of two ZIP64 entries do not wrap round";
}

} // namespace
} // namespace tlv::test
