// Release files against hand-built images: the record count of a file's length, the list
// left alone without a file, the never-shorter save outside the zip store and the exact one
// inside it, the daily backup, the repair of older records, other drives, the SQL and
// read-only routes.
#include "store/releasefile.h"

#include "store/datafile_fixture.h"
#include "store/golden.h"

#include <gtest/gtest.h>

#include <random>

namespace tlv::test {
namespace {

const std::string rel_path = "X:\\TALVERN\\DATA\\REL\\12.REL";
constexpr std::size_t rec = 693;

// Release records with relno R1, R2, ... built from the layout by hand.
golden release_image(int records) {
    golden g(rec * static_cast<std::size_t>(records));
    for (int i = 0; i < records; ++i)
        g.text(rec * static_cast<std::size_t>(i), "R" + std::to_string(i + 1), 8);
    return g;
}

// Only relno is set. The other fields stay as constructed, so a comparison with a fresh one shows
// that a list was left alone.
relline filerelease(int i) {
    relline r;
    r.relno = "R" + std::to_string(i);
    return r;
}

// Index 0 of a release list is not a release, so two elements mean one empty release at index 1.
std::vector<relline> one_empty() {
    return std::vector<relline>(2);
}

class releasefile_test : public datafile_test {};

TEST_F(releasefile_test, the_record_count_is_the_length_divided_by_693) {
    // A file ending inside a record reads its whole records and says it was not read whole.
    struct row {
        std::size_t length;
        std::size_t records;
        bool whole;
    } rows[] = {{0, 1, true}, {692, 1, false}, {693, 1, true}, {2079, 3, true}, {2080, 3, false}};
    // 692 / 693 is 0 and 2080 / 693 is 3 with one byte over, so both loads report failure, yet the
    // list gets the whole records. A file without one whole record leaves a single blank release
    // in the list, while countjobreleases gives 0.
    for (const row& r : rows) {
        golden g = release_image(4);
        g.bytes.resize(r.length);
        drive.write_file(rel_path, g.bytes);
        std::vector<relline> list = one_empty();
        EXPECT_EQ(fgetahrellst("12", list).ok, r.whole) << r.length;
        ASSERT_EQ(list.size(), r.records + 1) << r.length;
        if (r.length < rec) {
            EXPECT_TRUE(isblank(list[1].Releasenumber))
                << "a cleared record stays blank after its repair";
        } else {
            // The image sets relno alone; the release name read here was filled in from it by the
            // repair during the load.
            for (std::size_t i = 1; i <= r.records; ++i)
                EXPECT_EQ(trimvalue(list[i].Releasenumber), "R" + std::to_string(i)) << r.length;
        }
        EXPECT_EQ(countjobreleases("12"), static_cast<std::int16_t>(r.length / rec));
    }
}

// Files of records of random bytes, whole and cut short, around the pieces the plain load
// reads them in: read into a list that held other, longer releases, they come back as the
// work copy's whole read gives them (the same records, the same repair, the same failure), and
// nothing of the list before stays.
TEST_F(releasefile_test, the_plain_load_gives_what_the_whole_read_gives) {
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(7);
    // The lengths sit on and around multiples of 256 records. 513 * 693 - 100 leaves 512 whole
    // records and a part of 593 bytes, so it has to fail like 256 * 693 + 1.
    const std::size_t lengths[] = {255 * rec, 256 * rec, 256 * rec + 1, 257 * rec, 513 * rec - 100, 600 * rec};
    for (const std::size_t length : lengths) {
        std::string bytes(length, '\0');
        for (std::size_t i = 0; i < length; ++i) {
            // Half the records without a release name and a shipper load number, so that the
            // repair names them and moves their old load number.
            const std::size_t at = i % rec;
            // Bytes 638 to 649 hold the release name and 650 to 652 the shipper load number; they
            // are blanked in records with an even index, counted from 0.
            const bool blanked = (i / rec) % 2 == 0 && at >= 638 && at < 653;
            bytes[i] = blanked ? ' ' : static_cast<char>(random() % 256);
        }
        drive.write_file(rel_path, bytes);
        // 699 old releases are more than the largest file holds, so the load has to shorten the
        // list as well as overwrite it.
        std::vector<relline> before(700);
        for (std::size_t i = 1; i < before.size(); ++i) before[i] = filerelease(static_cast<int>(1000 + i));
        std::vector<relline> streamed = before;
        const store_result read = fgetahrellst("12", streamed);
        // This switch sends the same load through the work copy. It is turned off again below, or
        // the first load of the next length would take that way too.
        cfg.workcopyfiles = true;
        std::vector<relline> whole = before;
        const store_result wholeread = fgetahrellst("12", whole);
        cfg.workcopyfiles = false;
        EXPECT_EQ(read.ok, length % rec == 0) << length;
        EXPECT_EQ(read.error, wholeread.error) << length;
        ASSERT_EQ(streamed.size(), length / rec + 1) << length;
        EXPECT_TRUE(streamed == whole) << length;
    }
}

TEST_F(releasefile_test, the_job_number_is_trimmed_and_a_missing_file_leaves_the_list) {
    std::vector<relline> list = {relline{}, filerelease(9)};
    // A missing file is no error: the load succeeds and the caller's release stays, without even
    // the repair of its name. The save that follows creates the file.
    ASSERT_TRUE(fgetahrellst(" 12 ", list));
    EXPECT_EQ(list, (std::vector<relline>{relline{}, filerelease(9)}));
    EXPECT_EQ(countjobreleases("12"), 0);

    ASSERT_TRUE(fputahrellst(" 12 ", list));
    EXPECT_TRUE(drive.exists(rel_path));
    EXPECT_EQ(countjobreleases("12"), 1);
}

TEST_F(releasefile_test, a_shorter_list_is_padded_to_the_file_outside_the_zip_store) {
    drive.write_file(rel_path, release_image(5).bytes);
    std::vector<relline> list = {relline{}, filerelease(1), filerelease(2), filerelease(3)};
    ASSERT_TRUE(fputahrellst("12", list));
    ASSERT_EQ(list.size(), 6u) << "the caller's list comes back longer";
    EXPECT_EQ(list[4], relline{});
    // The three saved records carry a release name taken from relno, 12 characters wide at byte
    // 638. Records 4 and 5 are zero bytes, since the padding adds releases whose fields were never
    // assigned.
    golden want = release_image(3);
    for (int i = 0; i < 3; ++i)
        want.text(rec * static_cast<std::size_t>(i) + 638, "R" + std::to_string(i + 1), 12);
    want.bytes.resize(5 * rec, '\0');
    EXPECT_EQ(drive.read_file(rel_path), want.bytes);
}

TEST_F(releasefile_test, the_zip_store_entry_holds_exactly_the_list) {
    cfg.zipstoreon = true;
    drive.write_file(rel_path, release_image(5).bytes);
    std::vector<relline> list = {relline{}, filerelease(1), filerelease(2), filerelease(3)};
    // The 5 records of the plain file must not lengthen the entry, and later loads and counts take
    // the 3 of the archive. Unlike the plain save, this one adds no release name.
    ASSERT_TRUE(fputahrellst("12", list));
    EXPECT_EQ(list.size(), 4u);
    const auto entries = archive_entries(rel_path + ".zip");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].second, release_image(3).bytes) << "records go out as they are";
    EXPECT_EQ(drive.read_file(rel_path), release_image(5).bytes)
        << "the plain file is left as it was";
    EXPECT_EQ(countjobreleases("12"), 3);
    std::vector<relline> back = one_empty();
    ASSERT_TRUE(fgetahrellst("12", back));
    EXPECT_EQ(back.size(), 4u);
}

TEST_F(releasefile_test, a_file_last_written_before_today_is_backed_up_at_each_load) {
    const std::string backup = "X:\\TALVERN\\DATA\\REL\\12.BAK";
    drive.write_file(rel_path, release_image(2).bytes);
    // A load copies the file but leaves its date alone, so the next load finds it just as old and
    // copies it again. Only the save gives it today's date and ends this.
    age_file(rel_path, 1);
    std::vector<relline> list = one_empty();
    fgetahrellst("12", list);
    EXPECT_EQ(drive.read_file(backup), release_image(2).bytes);
    drive.write_file(backup, "stale");
    fgetahrellst("12", list);
    EXPECT_EQ(drive.read_file(backup), release_image(2).bytes) << "again until the file is saved";

    ASSERT_TRUE(fputahrellst("12", list));
    drive.write_file(backup, "kept");
    fgetahrellst("12", list);
    EXPECT_EQ(drive.read_file(backup), "kept");
}

TEST_F(releasefile_test, an_older_load_number_moves_to_the_shipper_load_number) {
    golden g = release_image(1);
    // The old load number has two characters at byte 621 and the shipper load number three at byte
    // 650, so 7 is padded to the wider field and the old field becomes blanks, not zero bytes.
    g.text(621, "7", 2);
    drive.write_file(rel_path, g.bytes);
    std::vector<relline> list = one_empty();
    ASSERT_TRUE(fgetahrellst("12", list));
    EXPECT_EQ(trimvalue(list[1].shipperloadno), "7");
    EXPECT_TRUE(isblank(list[1].oldloadno));
    ASSERT_TRUE(fputahrellst("12", list));
    const std::string bytes = drive.read_file(rel_path);
    EXPECT_EQ(bytes.substr(650, 3), "7  ");
    EXPECT_EQ(bytes.substr(621, 2), "  ");
}

TEST_F(releasefile_test, another_drive_without_the_file_lets_the_caller_go_on) {
    std::vector<relline> list = {relline{}, filerelease(4)};
    bool ok = false;
    // The flag is separate from the returned result: a file missing on another drive sets it to
    // true and one missing on the data drive leaves it false, though both calls succeed.
    ASSERT_TRUE(fgetahrellstfromdrive("12", list, ok, "D"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(list, (std::vector<relline>{relline{}, filerelease(4)}));
    EXPECT_TRUE(drive.exists("D:\\TALVERN\\DATA\\REL"));

    ok = false;
    ASSERT_TRUE(fgetahrellstfromdrive("12", list, ok, "X:"));
    EXPECT_FALSE(ok) << "missing on the data drive itself";

    drive.write_file("D:\\TALVERN\\DATA\\REL\\12.REL", release_image(2).bytes);
    age_file("D:\\TALVERN\\DATA\\REL\\12.REL", 3);
    ASSERT_TRUE(fgetahrellstfromdrive("12", list, ok, "d"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_FALSE(drive.exists("D:\\TALVERN\\DATA\\REL\\12.BAK"))
        << "no daily backup on another drive";
}

TEST_F(releasefile_test, the_sql_store_and_read_only_mode_route_the_releases) {
    fake_twin twin;
    cfg.sqlstore = true;
    twin.releases = {relline{}, filerelease(1), filerelease(2)};
    std::vector<relline> list = one_empty();
    ASSERT_TRUE(fgetahrellst("12", list));
    EXPECT_EQ(list.size(), 3u);
    ASSERT_TRUE(fputahrellst("12", list));
    EXPECT_FALSE(drive.exists(rel_path));
    EXPECT_EQ(twin.calls.back(), "EDBfputahrellst");

    cfg.readonlymode = true;
    twin.calls.clear();
    // Dual writing is on to show that read-only mode comes first: the save reports success but
    // reaches neither the SQL store nor the file.
    cfg.sqldualwrite = true;
    ASSERT_TRUE(fputahrellst("12", list));
    EXPECT_TRUE(twin.calls.empty());
    EXPECT_FALSE(drive.exists(rel_path));
}

TEST(RelLineRepair, LoadNumberAndReleaseName) {
    // The old load number moves only into a blank shipper load number, so 7 stays where 12 is
    // already set. A release name is filled from relno only when it is blank or unassigned: A100-2
    // is kept, while two blanks become A100 padded to 12 characters.
    struct {
        const char* oldloadno; // nullptr: never assigned
        const char* shipperloadno;
        const char* relno;
        const char* Releasenumber;
        std::string oldafter, shipperafter, nameafter;
    } cases[] = {
        {"7", "", "A100", "A100-2", "  ", "7  ", "A100-2      "},
        {"7", nullptr, "A1", "X", "  ", "7  ", "X           "},
        {"7", "12", "A1", "X", "7 ", "12 ", "X           "},
        {"", "", "A1", "X", "  ", "   ", "X           "},
        {nullptr, nullptr, "A100", nullptr, std::string(2, '\0'), std::string(3, '\0'),
         "A100        "},
        {nullptr, nullptr, "A100", "  ", std::string(2, '\0'), std::string(3, '\0'),
         "A100        "},
    };
    for (const auto& c : cases) {
        relline r;
        // A field left unassigned holds zero bytes, whereas assigning an empty text fills it with
        // blanks. Both count as blank, but the expected bytes differ.
        if (c.oldloadno) r.oldloadno = c.oldloadno;
        if (c.shipperloadno) r.shipperloadno = c.shipperloadno;
        r.relno = c.relno;
        if (c.Releasenumber) r.Releasenumber = c.Releasenumber;
        repairrelline(r);
        EXPECT_EQ(r.oldloadno.str(), c.oldafter) << c.relno;
        EXPECT_EQ(r.shipperloadno.str(), c.shipperafter) << c.relno;
        EXPECT_EQ(r.Releasenumber.str(), c.nameafter) << c.relno;
    }
}

} // namespace
} // namespace tlv::test
