// The export record of a printed tag: the 25 (27) quoted fields, the kind of line and which
// fields only rebar lines fill, NULL for blanks, quotes inside values doubled.
#include "tags/tagexport.h"

#include "barlist/line_fixture.h"
#include "common/altsize.h"
#include "common/dates.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/state.h"
#include "store/datafile_fixture.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// The materials give one size for each way a line gets its kind: rebar by its own size, rebar by
// an alternate name, mesh and accessory. The expected records show where the tag fields go: f[32]
// second, without its "TAG #", f[2] third, f[3] fourth and f[36] sixth.
class tagexport : public datafile_test {
  protected:
    tagfieldarray f = newtagfields();

    tagexport() {
        fix_system_date(2026, 3, 7);
        put_material(1, "R", "I", "5", "#5");
        put_material(2, "R", "I", "5S", "5/8\"");
        put_material(3, "M", "", "SW2.9", "SHEETS");
        put_material(4, "A", "", "ACC", "ACCESSORY");
        fillaltsizetable();
        f[32] = "TAG #123";
        f[2] = "12";
        f[3] = "#5";
        f[36] = "60";
    }

    // Must run before the fields are built: the tests that skip this call expect 25 fields, the
    // one that makes it 27.
    void bruntel() {
        drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\comp.TXT", "Bruntel Steel\r\n\r\n");
    }
};

// Each entry brings its own leading comma, so the result can follow a quoted field but cannot
// begin a record.
std::string nulls(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += ",\"NULL\"";
    return s;
}

TEST_F(tagexport, StraightRebarLineGivesTheWholeRecord) {
    barline line = bar("5", 12);
    line.taglen = 480;
    line.cutlen = 0; // the cut length falls back on the tag length
    line.mark = "A1";
    // The release is trimmed and the weight cut, not rounded, to 1234. Lengths are in quarter
    // inches: 480 / 48 = 10 feet. The twelve NULLs are the dimensions, the one after them the
    // blank comment.
    EXPECT_EQ(tagexportrecord(" 7 ", 1234.9, line, f),
              "\"7\",\"123\",\"12\",\"#5\",\"R\",\"60\",\"1234\",\"10-00\",\"10-00\",\"A1\",\"STR\"" +
                  nulls(12) + nulls(1) + ",\"03/07/26\"");
}

TEST_F(tagexport, BentRebarLineCarriesTypeAndDimensionsInLetterOrder) {
    barline line = bar("5", 12, "17", "A48 B96 R144");
    line.taglen = 576;
    line.cutlen = 560;
    line.comment = "EAST WALL";
    const auto fields = tagexportfields("COM", 88.0, line, f);
    ASSERT_EQ(fields.size(), 25u);
    EXPECT_EQ(fields[6], "88");
    EXPECT_EQ(fields[7], "12-00");
    // 560 quarter inches are 140 inches, or 11 feet 8.
    EXPECT_EQ(fields[8], "11-08");
    EXPECT_EQ(fields[10], "17");
    EXPECT_EQ(fields[11], "1-00"); // A
    EXPECT_EQ(fields[12], "2-00"); // B
    // The twelve dimension fields sit at indexes 11 to 22 whether given or not, so R keeps its
    // place although nothing lies between B and R.
    for (int i = 13; i < 22; ++i) EXPECT_EQ(fields[static_cast<std::size_t>(i)], "NULL") << i + 1;
    EXPECT_EQ(fields[22], "3-00"); // R, the last
    EXPECT_EQ(fields[23], "EAST WALL");
}

TEST_F(tagexport, KindOfLineAndTheFieldsOnlyRebarFills) {
    const struct {
        const char* size;
        const char* kind;
        bool rebar;
    } cases[] = {
        {"5", "R", true},
        {"5S", "S", true},     // rebar given by an alternate size name
        {"SW2.9", "M", false}, // mesh
        {"ACC", "A", false},
        {"XYZ", "A", false}, // no material at all
    };
    for (const auto& c : cases) {
        barline line = bar(c.size, 4, "17", "A48");
        line.taglen = 480;
        const auto fields = tagexportfields("7", 50.0, line, f);
        ASSERT_EQ(fields.size(), 25u) << c.size;
        EXPECT_EQ(fields[4], c.kind) << c.size;
        // These are field numbers counted from 1: weight, the two lengths, bend type and dimension
        // A. Every case fills them alike, so a NULL here can come only from the kind of line.
        for (int n : {7, 8, 9, 11, 12})
            EXPECT_EQ(fields[static_cast<std::size_t>(n - 1)] == "NULL", !c.rebar) << c.size << " field " << n;
    }
}

TEST_F(tagexport, BlankFieldsAreNullAndQuotesAreDoubled) {
    tagfieldarray empty = newtagfields();
    barline line = bar("", 0);
    line.mark = "A\"1";
    line.comment = "  say \"hi\"  ";
    const std::string record = tagexportrecord("", 0.0, line, empty);
    // A blank size matches no material and gives kind A. The comment loses its outer spaces but
    // keeps its inner quotes, doubled.
    EXPECT_EQ(record, "\"NULL\",\"NULL\",\"NULL\",\"NULL\",\"A\"" + nulls(4) + ",\"A\"\"1\"" + nulls(13) +
                          ",\"say \"\"hi\"\"\",\"03/07/26\"");
    EXPECT_EQ(record.back(), '"');
}

TEST_F(tagexport, BruntelAddsCoatingAndVaryGroup) {
    bruntel();
    barline line = bar("5", 12);
    line.taglen = 480;
    line.ep = "E";
    line.varygroup = 3;
    const auto fields = tagexportfields("7", 10.0, line, f);
    ASSERT_EQ(fields.size(), 27u);
    // The two extra fields come after the date, so the first 25 keep their positions.
    EXPECT_EQ(fields[24], "03/07/26");
    EXPECT_EQ(fields[26], "3");
    EXPECT_NE(fields[25], ""); // the coating code of the line (or NULL): never an empty field
}

} // namespace
} // namespace tlv::test
