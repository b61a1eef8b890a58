// The materials file against hand-built images: the older forms expanded once, other lengths
// of whole lines read as far as the table reaches, a file cut inside a line refused, the repeated load of an empty or missing file, the
// material count and hash, the daily backups, alternate size names and the SQL fallback.
#include "store/materialfile.h"

#include "common/altsize.h"
#include "store/datafile_fixture.h"
#include "store/golden.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace tlv::test {
namespace {

// Writes byte images of the materials file to a test drive, loads them with fgetahmaterials and
// checks mattable, matcount, the messages and what is on the drive afterwards. The table has 1501
// entries because slot 0 is unused, and file line n is entry n. Loading can itself write: it
// expands older forms, makes backups and saves alternate size names. A load that refuses the file
// also blocks a later fputahmaterials, so the order of load, change and save matters in these
// tests.
const std::string mat_path = "X:\\TALVERN\\DATA\\MATERIAL\\MATERIAL.TXT";
// Bytes in one line of the file. Line n starts at rec * (n - 1), and a full file is 1500 * 150 =
// 225000 bytes.
constexpr std::size_t rec = 150;

// A materials file of `lines` lines with rebar #4 on line 1 and #5 on line 40.
golden materials_image(std::size_t lines) {
    golden g(rec * lines);
    g.text(0, "R", 1).text(1, "I", 1).text(2, "#4", 6).i32(114, 5550);
    g.text(rec * 39, "R", 1).text(rec * 39 + 2, "#5", 6).i32(rec * 39 + 114, 5650);
    return g;
}

class materialfile_test : public datafile_test {
  protected:
    void expect_expansion_notice() {
        dialogs.expect_message(
            "Important: Your Materials File has just been expanded to 1500 lines.\r\n\r\n\r\n"
            "For category R (Rebar items), enter them in the Material file using any line #, 1 "
            "thru 99.\r\n\r\n"
            "For all other categories (Mesh, Accessories, Labor codes), you can use any line #, 1 "
            "thru 1498."
            "\r\n\r\n\r\nThis is the only time you'll see this message on your screen, so please "
            "make a note to"
            "\r\n\r\ntell the other Talvern users in your company about this improvement!\r\n\r\n"
            "IMPORTANT: ALL OTHER TALVERN USERS IN YOUR COMPANY MUST UPGRADE NOW!!!!",
            vbOK, "Materials File Now Expanded to 1500 Lines", vbOKOnly + vbExclamation);
    }
};

TEST_F(materialfile_test, older_forms_expand_to_1500_lines_once) {
    for (std::size_t lines : {100u, 900u}) {
        drive.write_file(mat_path, materials_image(lines).bytes);
        expect_expansion_notice();
        ASSERT_TRUE(fgetahmaterials()) << lines;
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(mattable.size(), 1501u);
        EXPECT_EQ(matcount, 41);
        EXPECT_EQ(trimvalue(mattable[40].mat6), "#5");
        golden want = materials_image(lines);
        // Expansion only appends zero bytes; the lines already there keep their bytes and their
        // numbers.
        want.bytes.resize(225000, '\0');
        EXPECT_EQ(drive.read_file(mat_path), want.bytes) << "written back at once";

        // The file now has its full 1500 lines, so this load has nothing to expand and no notice
        // is queued for it.
        ASSERT_TRUE(fgetahmaterials()) << "no second notice";
        EXPECT_EQ(matcount, 41);
    }
}

TEST_F(materialfile_test, other_lengths_are_read_as_far_as_the_table_reaches) {
    golden g = materials_image(1000);
    g.text(rec * 999 + 2, "LAST", 6);
    drive.write_file(mat_path, g.bytes);
    ASSERT_TRUE(fgetahmaterials());
    EXPECT_EQ(matcount, 1001);
    EXPECT_EQ(drive.read_file(mat_path).size(), 150000u) << "not rewritten";
}

// A file ending inside a line is cut short: said once, nothing of it taken, and neither the file
// nor its backups written from it; one longer than the table is said at its load and never
// saved over.
TEST_F(materialfile_test, a_file_cut_inside_a_line_or_longer_than_the_table_is_never_saved_over) {
    const std::string bak = replaceall(mat_path, ".TXT", ".BAK");
    golden g = materials_image(1500);
    g.text(rec * 1499, "R", 1).text(rec * 1499 + 2, "END", 6);
    drive.write_file(bak, g.bytes);
    age_file(bak, 2);
    // One byte short of 225000: 1499 whole lines take 224850 bytes, which leaves the 149 named in
    // the message.
    const std::string cut = g.bytes.substr(0, g.bytes.size() - 1);
    drive.write_file(mat_path, cut);
    age_file(mat_path, 1);
    dialogs.expect_message("The materials file " + mat_path + " is cut short: it ends inside line 1500 (its last 149 "
                           "bytes are not a whole 150-byte line).",
                           vbOK, std::string("Materials File"));
    EXPECT_FALSE(fgetahmaterials().ok);
    EXPECT_EQ(matcount, 0) << "nothing of it is taken";
    EXPECT_FALSE(fgetahmaterials().ok) << "said once";
    // The refused load left matcount at 0, and a save with a count of 0 succeeds without writing.
    // Putting a line in use makes the count 2, so the failure below comes from the refused file
    // and not from the empty table.
    mattable[1].mat6 = "#4";
    setmaterialcount();
    EXPECT_FALSE(fputahmaterials().ok);
    EXPECT_EQ(drive.read_file(mat_path), cut);
    EXPECT_EQ(drive.read_file(bak), g.bytes) << "the backup is not made of it";
    // A load that accepts the file makes a missing .BAC, so its absence shows that the backup step
    // did not run on the cut file.
    EXPECT_FALSE(drive.exists(replaceall(mat_path, ".TXT", ".BAC")));

    golden longer = materials_image(1600);
    longer.text(rec * 1599 + 2, "PAST", 6);
    drive.write_file(mat_path, longer.bytes);
    dialogs.expect_message("MATERIAL.TXT holds 1,600 lines, more than the 1,500 a materials file can hold: only the "
                           "first 1,500 were read.\r\n\r\nThe materials file is not saved over",
                           vbOK, "Materials File");
    EXPECT_FALSE(fgetahmaterials().ok);
    EXPECT_EQ(matcount, 41);
    EXPECT_FALSE(fputahmaterials().ok);
    EXPECT_EQ(drive.read_file(mat_path), longer.bytes);
}

TEST_F(materialfile_test, a_missing_or_empty_file_is_loaded_a_few_times_then_reported) {
    dialogs.expect_message("is missing or has no line in use", vbOK, "Materials File");
    store_result r = fgetahmaterials();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(matcount, 0);
    EXPECT_EQ(mattable.size(), 1501u);
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\MATERIAL\\MATERIAL.BAK"));

    // A file of the right length holding only zero bytes has no line in use and gets the same
    // message as a missing one.
    drive.write_file(mat_path, std::string(225000, '\0'));
    dialogs.expect_message("is missing or has no line in use", vbOK);
    EXPECT_FALSE(fgetahmaterials().ok);
}

TEST_F(materialfile_test, an_empty_table_never_overwrites_the_file) {
    drive.write_file(mat_path, materials_image(1500).bytes);
    matcount = 0;
    // Success here means that nothing had to be done: with matcount 0 the file is left alone, so a
    // table that was never loaded cannot blank it.
    ASSERT_TRUE(fputahmaterials());
    EXPECT_EQ(drive.read_file(mat_path), materials_image(1500).bytes);
}

TEST_F(materialfile_test, the_count_is_one_past_the_last_line_in_use) {
    struct row {
        std::vector<std::size_t> used;
        int count;
    } rows[] = {{{}, 0}, {{1}, 2}, {{1, 40}, 41}, {{1500}, 1501}};
    for (const row& r : rows) {
        mattable.assign(1501, matline{});
        for (std::size_t i : r.used)
            mattable[i].mat6 = "X";
        // A name of blanks does not put a line in use, so the first case still counts 0.
        mattable[3].mat6 = "   "; // blank
        setmaterialcount();
        EXPECT_EQ(matcount, r.count);
    }
}

TEST_F(materialfile_test, the_hash_sums_character_codes_by_powers_of_ten) {
    // The trimmed name is summed as code times a power of ten, starting at 10: "B4" is 66 * 10 +
    // 52 * 100 = 5860. Seven characters count at most. The byte FA in seventh place would add 250
    // * 10000000, more than 32 bits hold, so only the six "A" terms remain.
    struct row {
        const char* text;
        std::int32_t hash;
    } rows[] = {
        {"", 0},
        {"   ", 0},
        {"B4", 5860},
        {" B4 ", 5860},
        {"ABCDEFG", 787654250},
        {"ABCDEFGH", 787654250},  // the eighth character never counts
        {"AAAAAA\xFA", 72222150}, // a term that would leave 32 bits is left out
        {"ZZZZZZZ", 999999900},
    };
    for (const row& r : rows)
        EXPECT_EQ(computemathash(r.text), r.hash) << r.text;
    mattable.assign(3, matline{});
    mattable[1].mat6 = "B4";
    setmathashcodes();
    EXPECT_EQ(mattable[1].mathashcode, 5860);
    EXPECT_EQ(mattable[2].mathashcode, 0);
}

// The .BAK is made from a file last changed before today, while the .BAC is made when it is
// missing or at least two days older than the file. Ages are set by hand because a file just
// written counts as changed today.
TEST_F(materialfile_test, backups_are_made_outside_the_zip_store_only) {
    const std::string bak = "X:\\TALVERN\\DATA\\MATERIAL\\MATERIAL.BAK";
    const std::string bac = "X:\\TALVERN\\DATA\\MATERIAL\\MATERIAL.BAC";
    drive.write_file(mat_path, materials_image(1500).bytes);
    ASSERT_TRUE(fgetahmaterials());
    EXPECT_FALSE(drive.exists(bak)) << "changed today";
    EXPECT_TRUE(drive.exists(bac)) << "missing";

    age_file(mat_path, 1);
    drive.write_file(bac, "old");
    // The file is one day old and the .BAC two, a gap of one day, so it is kept. At three days the
    // gap is two and it is replaced.
    age_file(bac, 2);
    ASSERT_TRUE(fgetahmaterials());
    EXPECT_EQ(drive.read_file(bak), materials_image(1500).bytes);
    EXPECT_EQ(drive.read_file(bac), "old") << "only a day older than the file";
    age_file(bac, 3);
    ASSERT_TRUE(fgetahmaterials());
    EXPECT_EQ(drive.read_file(bac), materials_image(1500).bytes);

    cfg.zipstoreon = true;
    // Both backups are removed first, so finding them absent after the load proves that the zip
    // store makes none; the load leaves an archive beside the file instead.
    std::filesystem::remove(drive.path(bak));
    std::filesystem::remove(drive.path(bac));
    ASSERT_TRUE(fgetahmaterials());
    EXPECT_FALSE(drive.exists(bak));
    EXPECT_FALSE(drive.exists(bac));
    EXPECT_TRUE(drive.exists(mat_path + ".zip"));
}

TEST_F(materialfile_test, alternate_size_names_are_put_in_and_saved) {
    golden g = materials_image(1500);
    // The stored hash of 1 is wrong on purpose: the check below passes only if the hash is
    // computed again after the name is replaced.
    g.text(rec * 4, "R", 1).text(rec * 4 + 2, "5S", 6).i32(rec * 4 + 114, 1);
    drive.write_file(mat_path, g.bytes);
    cfg.altsizes = true;
    ASSERT_TRUE(fgetahmaterials());
    EXPECT_EQ(trimvalue(mattable[5].mat6), altsizetable(5, 2));
    EXPECT_EQ(trimvalue(mattable[5].mat12), altsizetable(5, 2));
    EXPECT_EQ(mattable[5].mathashcode, computemathash(altsizetable(5, 2)));
    EXPECT_EQ(drive.read_file(mat_path).substr(rec * 4 + 2, 6),
              fixedtext<6>(altsizetable(5, 2)).str());
}

// Weights per unit and prices past what their fields hold, beside the largest they hold: the
// refused ones are said in one message at loading, naming each line, its material and field,
// and taken as 0; the next load says nothing again, and a save writes back what was taken.
TEST_F(materialfile_test, values_past_their_fields_are_said_once_and_taken_as_zero) {
    const std::string weights = "more than the field holds (weights per unit between -1000000000 and 1000000000)";
    const std::string amounts = "more than the field holds (amounts from -900000000000000 to 900000000000000)";
    struct value_case {
        std::size_t line;
        const char* name;
        double lbsperunit;
        std::int64_t price1, price3;
        std::string said; // what the message says of the line ("" when nothing is refused)
        double lbstaken;
        std::int64_t price1taken, price3taken;
    };
    const value_case cases[] = {
        {1, "#4 GR60", 0.668, 900'000'000'000'000LL * 10000 - 10000, 0, "", 0.668, 900'000'000'000'000LL * 10000 - 10000, 0},
        {5, "#5 GR60", 1e20, 0, 0, "\r\nline 5 \"1E+20\" (LBS Per Unit of #5 GR60: " + weights + ")", 0, 0, 0},
        {6, "#6 GR60", 999'999'999.9999, INT64_MAX, 0,
         "\r\nline 6 \"922337203685477.5807\" (Price #1 of #6 GR60: " + amounts + ")", 999'999'999.9999, 0, 0},
        {7, "ACC", -1e9, 0, INT64_MIN,
         "\r\nline 7 \"-1000000000\" (LBS Per Unit of ACC: " + weights + ")\r\nline 7 \"-922337203685477.5808\" "
         "(Price #3 of ACC: " + amounts + ")",
         0, 0, 0},
        {8, "#8 GR60", std::numeric_limits<double>::quiet_NaN(), -9'000'000'000'000'000'000, 0,
         "\r\nline 8 \"NaN\" (LBS Per Unit of #8 GR60: " + weights + ")\r\nline 8 \"-900000000000000\" (Price #1 of "
         "#8 GR60: " + amounts + ")",
         0, 0, 0},
        {9, "#9 GR60", -5, -1, 0, "", -5, -1, 0},
        {10, "#10 GR60", 1, 8'999'999'999'999'999'999, -8'999'999'999'999'999'999, "", 1, 8'999'999'999'999'999'999,
         -8'999'999'999'999'999'999},
    };
    std::vector<matline> table(1501);
    std::string said;
    for (const value_case& c : cases) {
        matline& m = table[c.line];
        m.category = "R";
        m.mat6 = std::string(c.name).substr(0, 2);
        m.mat12 = c.name;
        m.lbsperunit = c.lbsperunit;
        m.price1.tenthousandths = c.price1;
        m.price3.tenthousandths = c.price3;
        // The refusals are joined in line order, and within a line the weight comes before the
        // prices, because the single message lists them that way.
        said += c.said;
    }
    std::string image;
    // Entry 0 has no place in the file, so writing starts at 1 and gives exactly 1500 lines, a
    // length that brings no expansion notice.
    for (std::size_t i = 1; i < table.size(); ++i) image += encode_record(table[i]);
    drive.write_file(mat_path, image);

    dialogs.expect_message("The materials file " + mat_path + " holds values that cannot be kept:" + said +
                               "\r\n\r\nThey are taken as blank. Mend them in the Materials File.",
                           vbOK, std::string("Materials File"));
    // Refused values do not fail the load: each is taken as 0 and the other fields of its line are
    // kept.
    ASSERT_TRUE(fgetahmaterials());
    EXPECT_EQ(dialogs.remaining(), 0u);
    for (const value_case& c : cases) {
        const matline& m = mattable[c.line];
        EXPECT_EQ(m.lbsperunit, c.lbstaken) << c.name;
        EXPECT_EQ(m.price1.tenthousandths, c.price1taken) << c.name;
        EXPECT_EQ(m.price3.tenthousandths, c.price3taken) << c.name;
    }
    // The copy is taken before the save, so the comparison at the end shows that saving and
    // loading again change no entry.
    const std::vector<matline> taken = mattable;
    ASSERT_TRUE(fgetahmaterials()) << "said once: the next load says nothing";
    ASSERT_TRUE(fputahmaterials());
    ASSERT_TRUE(fgetahmaterials());
    EXPECT_EQ(mattable, taken) << "what the reader took, the writer keeps";
}

TEST_F(materialfile_test, an_sql_store_without_materials_falls_back_to_the_file) {
    // No materials are set up in this twin, so the count of 41 comes from the file, whose last
    // line in use is 40.
    fake_twin twin;
    cfg.sqlstore = true;
    drive.write_file(mat_path, materials_image(1500).bytes);
    ASSERT_TRUE(fgetahmaterials());
    EXPECT_EQ(matcount, 41);
}

} // namespace
} // namespace tlv::test
