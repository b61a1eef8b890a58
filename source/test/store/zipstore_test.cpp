// Damaged zip-store archives, crafted byte by byte (the inputs the fuzzing found among them):
// entries claiming sizes beyond any data file or beyond their real content, ZIP64 sizes, sums
// of sizes, empty archives and archives without their file, and what the loaders make of such
// an archive: one message, the last good data kept. Names above 127 written and read back, and
// the archives of other zip tools.
#include "store/zipstore.h"

#include "store/craftedzip.h"
#include "store/datafile_fixture.h"
#include "store/fileaccess.h"
#include "store/foreignzips.inc"
#include "store/releasefile.h"
#include "store/wholefile.h"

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

// Two entries of one name leave the archive's content in doubt: damaged, and said so (not as
// libzip's "File already exists"); a size beyond any data file is too large to unpack.
TEST(Zipentry, TwoEntriesOfOneNameAndOversizedEntriesAreNamedForWhatTheyAre) {
    const struct {
        const char* what;
        std::vector<crafted_entry> entries;
        int code;
        const char* description;
    } cases[] = {
        {"two entries JOBMAS.TXT",
         {{"JOBMAS.TXT", "first", std::nullopt, false}, {"JOBMAS.TXT", "second", std::nullopt, false}},
         zipduplicatename, "Zip archive damaged: it holds two entries of one name"},
        {"two entries of another name",
         {{"JOBMAS.TXT", "jobs", std::nullopt, false}, {"A", "a", std::nullopt, false}, {"A", "b", std::nullopt, false}},
         zipduplicatename, "Zip archive damaged: it holds two entries of one name"},
        {"1 GB claimed", {{"JOBMAS.TXT", "jobs", std::uint64_t{1} << 30, false}}, ziptoolarge,
         "Zip archive too large to unpack: an entry would unpack to more than 268435456 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int code = ZIP_ER_OK;
        EXPECT_FALSE(unzipentry(crafted_zip(c.entries), "JOBMAS.TXT", code).has_value());
        EXPECT_EQ(code, c.code);
        EXPECT_TRUE(zipdamaged(code)) << "trying again cannot mend it";
        EXPECT_EQ(zipresulttext(code), c.description);
    }
    EXPECT_EQ(zipresulttext(ZIP_ER_EXISTS), "File already exists") << "libzip's own codes keep their words";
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
    const std::string path = "X:\\TALVERN\\DATA\\REL\\12.REL";
    damaged_archive_test() { cfg.zipstoreon = true; }
    // Job 12's releases R1 and R2, as its release file holds them.
    static std::vector<relline> tworeleases() {
        std::vector<relline> list(3);
        list[1].relno = "R1";
        list[2].relno = "R2";
        return list;
    }
};

TEST_F(damaged_archive_test, a_damaged_release_archive_gives_one_message_and_the_list_stays) {
    std::vector<relline> list = tworeleases();
    ASSERT_TRUE(fputahrellst("12", list));
    const std::vector<relline> good = list;
    EXPECT_EQ(countjobreleases("12"), 2);

    drive.write_file(path + ".zip", crafted_zip({{"12.REL", "abc", huge64, true}}));
    dialogs.expect_message("Unzipping " + path + ".zip to 12.REL\r\n\r\nUnzip Unsuccessful. Error # " +
                               std::to_string(ziptoolarge) +
                               " occurred. Description: Zip archive too large to unpack: an entry would unpack "
                               "to more than 268435456 bytes",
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

// An empty file, an archive without entries and one holding another file say so once for one
// load, as a truncated archive does; trying again cannot mend them.
TEST_F(damaged_archive_test, an_archive_without_its_file_gives_one_message_for_one_load) {
    std::vector<relline> good = tworeleases();
    ASSERT_TRUE(fputahrellst("12", good));
    const std::string holdsanother = crafted_zip({{"13.REL", "other", std::nullopt, false}});
    const struct {
        const char* what;
        std::string bytes;
        int code;
    } cases[] = {
        {"0 bytes", "", ZIP_ER_NOZIP},
        {"truncated", holdsanother.substr(0, holdsanother.size() / 2), ZIP_ER_NOZIP},
        {"no entry", crafted_zip({}), ZIP_ER_NOENT},
        {"another file", holdsanother, ZIP_ER_NOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        drive.write_file(path + ".zip", c.bytes);
        dialogs.expect_message("Unzipping " + path + ".zip to 12.REL\r\n\r\nUnzip Unsuccessful. Error # " +
                                   std::to_string(c.code) + " occurred. Description: " + zipresulttext(c.code),
                               vbOK);
        std::vector<relline> list = good;
        EXPECT_FALSE(fgetahrellst("12", list).ok);
        EXPECT_EQ(dialogs.remaining(), 0u);
        ASSERT_EQ(list.size(), good.size()) << "the list stays";
        EXPECT_EQ(trimvalue(list[2].relno), "R2");
    }
}

class zip_names_test : public datafile_test {
  protected:
    zip_names_test() { cfg.zipstoreon = true; }
    // The stored name of an archive's one entry as the zip format's own rule reads it: UTF-8
    // only when the archive's UTF-8 flag is set.
    std::string strict_name(std::string_view archive) const {
        const file_bytes in = read_whole_file(archive);
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* src = zip_source_buffer_create(in.bytes.data(), in.bytes.size(), 0, &error);
        zip_t* z = src ? zip_open_from_source(src, ZIP_RDONLY, &error) : nullptr;
        zip_error_fini(&error);
        if (!z) return "(no archive)";
        const char* name = zip_get_num_entries(z, 0) == 1 ? zip_get_name(z, 0, ZIP_FL_ENC_STRICT) : nullptr;
        std::string out = name ? name : "(not one entry)";
        zip_discard(z);
        return out;
    }
};

// Windows-1252 names: "M\xfcller.REL" is Müller.REL, "Caf\xe9 \xbd.TXT" Café ½.TXT.
TEST_F(zip_names_test, names_above_127_go_in_as_flagged_utf8_and_come_back_in_any_case) {
    const struct {
        const char* name;
        const char* utf8;
        const char* asked; // the name a load gives, in another case
    } cases[] = {
        {"M\xfcller.REL", "M\xc3\xbcller.REL", "M\xdcLLER.REL"},
        {"Caf\xe9 \xbd.TXT", "Caf\xc3\xa9 \xc2\xbd.TXT", "CAF\xc9 \xbd.txt"},
        {"PLAIN.REL", "PLAIN.REL", "plain.rel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        const std::string source = std::string("X:\\TALVERN\\DATA\\REL\\") + c.name;
        const std::string archive = source + ".zip";
        drive.write_file(source, "content of " + std::string(c.name));
        ASSERT_TRUE(zipfile(source, archive)) << "no message: the new archive passed its test";
        EXPECT_EQ(strict_name(archive), c.utf8);
        ASSERT_TRUE(unzipfile(archive, c.asked, "D:\\"));
        EXPECT_EQ(drive.read_file(std::string("D:\\") + c.asked), "content of " + std::string(c.name));
        int code = -1;
        const auto back = unzipentry(drive.read_file(archive), c.name, code);
        ASSERT_TRUE(back.has_value()) << zipresulttext(code);
    }
}

TEST_F(zip_names_test, the_archives_of_other_zip_tools_read) {
    const struct {
        const char* tool;
        const std::string& archive;
        const char* asked;
    } cases[] = {
        {"Python's zipfile, UTF-8 flag set", foreignzips::python_mueller, "M\xfcller.REL"},
        {"Python's zipfile, upper case asked", foreignzips::python_cafe, "CAF\xc9 \xbd.TXT"},
        {"Debian's zip, UTF-8 without the flag", foreignzips::infozip_mueller, "m\xfcller.rel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        int code = -1;
        const auto content = unzipentry(c.archive, c.asked, code);
        ASSERT_TRUE(content.has_value()) << zipresulttext(code);
        EXPECT_EQ(*content, foreignzips::content);
    }
    // A tool that stores the 1252 bytes as they are.
    write_archive("X:\\RAW.zip", {{"M\xfcller.REL", "raw"}});
    int code = -1;
    EXPECT_EQ(unzipentry(drive.read_file("X:\\RAW.zip"), "M\xfcller.REL", code).value_or("(none)"), "raw");
}

// The release file of job Müller, saved and loaded through the zip store, and the file Debian's
// zip made of it read as the job's release file.
TEST_F(zip_names_test, a_job_named_with_an_accent_keeps_its_releases_in_the_zip_store) {
    std::vector<relline> list(3);
    list[1].Releasenumber = "M\xfcller-1";
    list[2].Releasenumber = "M\xfcller-2";
    ASSERT_TRUE(fputahrellst("M\xfcller", list));
    const std::string path = "X:\\TALVERN\\DATA\\REL\\M\xfcller.REL";
    EXPECT_TRUE(drive.exists(path + ".zip"));
    std::vector<relline> back(2);
    ASSERT_TRUE(fgetahrellst("M\xfcller", back));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(trimvalue(back[2].Releasenumber), "M\xfcller-2");
    EXPECT_EQ(countjobreleases("M\xfcller"), 2);

    // The other tool's archive holds a 25-byte text, not whole releases: it is found by its
    // name and read (and then refused as no whole release record), not missed as "No such file".
    drive.write_file(path + ".zip", foreignzips::infozip_mueller);
    {
        const store_result r = fgetahrellst("M\xfcller", back);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find("ends inside a record: its last 25 bytes"), std::string::npos) << r.error;
    }
}

} // namespace
} // namespace tlv::test
