// The bend fields of a bar for print: the type text, the hook code, the dimension texts in
// each unit pairing, eighths, the spread layout and the bend field set.
#include "pictures/bendfields.h"

#include "barlist/line_fixture.h"
#include "common/material_fixture.h"
#include "core/settings.h"
#include "core/state.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

void materials() {
    put_material(1, "R", "I", "#5");
    put_material(2, "A", "", "CHR");
}

struct filled {
    std::vector<std::string> tags = std::vector<std::string>(100);
    std::string typetext;
    bendfieldset set, alt;
    std::vector<std::int32_t> eighths;
};

// Fills the fields of a line whose values (print order A B C ... R) are given.
filled fill(const barline& line, std::vector<std::int32_t> values, bool lengthsimperial, bool printimperial,
            bool centretype = false, bool eighthswanted = false, std::int16_t mode = 1) {
    filled f;
    values.insert(values.begin(), 0);
    values.resize(13, 0);
    f.alt = std::vector<std::string>(15, "old");
    fillbendfieldsforprint(lengthsimperial, printimperial, mode, "12-06", values, line, centretype, f.tags, f.typetext,
                           f.set, f.alt, f.eighths, eighthswanted);
    return f;
}

TEST(bend_fields, type_text_and_hook_code) {
    materials();
    cfg.parmline335 = true;
    struct {
        const char* size;
        const char* typ;
        const char* field14;
        const char* hook;
    } cases[] = {
        {"#5", "", "STR", "F"},   // straight rebar: class 0
        {"#5", "2", "  2", "HB"}, // heavy bent
        {"#5", "S1", " S1", "LB"},
        {"CHR", "T1", "STR", ""}, // no rebar: always straight, no hook code
    };
    for (const auto& c : cases) {
        const filled f = fill(bar(c.size, 1, c.typ), {48}, true, true);
        EXPECT_EQ(f.tags[14], c.field14) << c.size << " " << c.typ;
        EXPECT_EQ(f.typetext, c.field14);
        EXPECT_EQ(f.tags[99], c.hook) << c.size << " " << c.typ;
    }

    cfg.parmline335 = false;
    filled off;
    off.tags[99] = "keep";
    std::vector<std::int32_t> v(13, 0);
    fillbendfieldsforprint(true, true, 1, "", v, bar("#5", 1, "2"), false, off.tags, off.typetext, off.set, off.alt,
                           off.eighths, false);
    EXPECT_EQ(off.tags[99], "keep") << "line 335 off leaves field 99";
    cfg.parmline335 = true;
    std::vector<std::string> short_tags(27);
    fillbendfieldsforprint(true, true, 1, "", v, bar("#5", 1, "2"), false, short_tags, off.typetext, off.set, off.alt,
                           off.eighths, false);
    EXPECT_EQ(short_tags.size(), 27u) << "an array that ends before 99 is not grown to it";
}

TEST(bend_fields, straight_rebar_prints_its_tag_length_as_a_with_line_328) {
    materials();
    barline line = bar("#5", 1, "");
    line.taglen = 480;
    EXPECT_EQ(fill(line, {0}, true, true).tags[15], "       ");
    cfg.parmline328 = true;
    EXPECT_EQ(fill(line, {0}, true, true).tags[15], "  1000 ");
}

TEST(bend_fields, dimension_texts_in_each_unit_pairing) {
    materials();
    const barline line = bar("#5", 1, "2");
    // Quarter inches printed feet-inch: the fixed text.
    EXPECT_EQ(fill(line, {157}, true, true).tags[15], "   3031");
    // Millimetres printed feet-inch: 1000 mm is 157 quarter inches, 3'-3 1/4".
    EXPECT_EQ(fill(line, {1000}, false, true).tags[15], "   3031");
    // Millimetres printed metric.
    EXPECT_EQ(fill(line, {1000}, false, false).tags[15], "1000");
    app.parmsossizemode = true;
    EXPECT_EQ(fill(line, {1500}, false, false).tags[15], "1.500");
    app.parmsossizemode = false;
    // Quarter inches printed metric: converted to millimetres.
    EXPECT_EQ(fill(line, {48}, true, false).tags[15], "305");
    // Zero values print blank.
    EXPECT_EQ(fill(line, {0}, true, true).tags[16], "       ");
    EXPECT_EQ(fill(line, {0}, false, false).tags[16], "");
}

TEST(bend_fields, the_fourth_value_of_a_spiral_counts_turns) {
    materials();
    for (const char* typ : {"SP", "SPS", "T99"}) {
        const filled f = fill(bar("#5", 1, typ), {1000, 0, 0, 12}, false, true);
        EXPECT_EQ(f.tags[18], "  1200 ") << typ << ": D x 48";
        EXPECT_EQ(f.tags[15], "   3031") << typ << ": A converted";
    }
    EXPECT_EQ(fill(bar("#5", 1, "2"), {0, 0, 0, 12}, false, true).tags[18], "   0002") << "not a spiral: mm";
}

TEST(bend_fields, eighths_blank_the_quarter_digit_or_give_it_its_fraction) {
    materials();
    cfg.eighthsoption = true;
    cfg.labelstring3 = "\xBE";
    const barline line = bar("#5", 1, "2");
    // 1000 mm is 39 3/8": the eighth is found, the quarter digit blanked.
    filled f = fill(line, {1000}, false, true, false, true);
    EXPECT_EQ(f.tags[15], "   303 ");
    EXPECT_EQ(f.eighths[1], 3);
    // 1010 mm is 39 3/4" and no odd eighth: the quarter digit becomes its fraction.
    f = fill(line, {1010}, false, true, false, true);
    EXPECT_EQ(f.tags[15], "   303\xBE");
    EXPECT_EQ(f.eighths[1], 0);
    // Not wanted by the caller: plain quarters.
    EXPECT_EQ(fill(line, {1000}, false, true, false, false).tags[15], "   3031");
}

TEST(bend_fields, centred_type_and_spread_digits) {
    materials();
    const filled f = fill(bar("#5", 1, "T1"), {1000}, true, true, true);
    EXPECT_EQ(f.tags[14], "   T1");
    EXPECT_EQ(f.typetext, " T1");
    EXPECT_EQ(f.set[12], "T1");
    // "  20101" (1000 quarters, 20'-10") spread: feet, two blanks, inches, three blanks, quarter.
    EXPECT_EQ(f.tags[15], " 20  10    ");
    EXPECT_EQ(fill(bar("#5", 1, ""), {0}, true, true, true).tags[14], "  STR");
    cfg.installcode = 11;
    EXPECT_EQ(fill(bar("#5", 1, "T1"), {1001}, true, true).tags[15], " 20 10  1") << "narrow gaps, spread by code 11";
}

TEST(bend_fields, held_dimensions_carry_their_mark) {
    materials();
    barline line = bar("#5", 1, "2");
    line.holddims = 102; // A and B held, fabricator
    const filled f = fill(line, {48, 96, 144}, true, true);
    EXPECT_EQ(f.tags[15], "FB   100 ");
    EXPECT_EQ(f.tags[16], "FB   200 ");
    EXPECT_EQ(f.tags[17], "   300 ");
    line.holddims = -3;
    EXPECT_EQ(fill(line, {48, 96, 144}, true, true).tags[17], "CR   300 ");
}

TEST(bend_fields, the_set_goes_where_the_mode_says) {
    materials();
    filled one = fill(bar("#5", 1, "2"), {48, 96}, true, true, false, false, 1);
    EXPECT_EQ(one.set[1], "   100 ");
    EXPECT_EQ(one.set[2], "   200 ");
    EXPECT_EQ(one.set[12], "2");
    EXPECT_EQ(one.set[13], "12-06");
    EXPECT_EQ(one.set[14], "");
    EXPECT_EQ(one.alt, std::vector<std::string>(15)) << "mode 1 empties the other set";
    filled other = fill(bar("#5", 1, "2"), {48}, true, true, false, false, 2);
    EXPECT_EQ(other.alt[1], "   100 ");
    EXPECT_EQ(other.alt[13], "12-06");
}

TEST(bend_fields, set_from_tag_fields) {
    std::vector<std::string> tags(100);
    tags[14] = " T1";
    for (int i = 1; i <= 12; ++i) tags[static_cast<std::size_t>(14 + i)] = std::to_string(i);
    bendfieldset set(3, "x");
    bendfieldsfromtagfields(tags, "len", set);
    ASSERT_EQ(set.size(), 15u);
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(set[static_cast<std::size_t>(i)], std::to_string(i));
    EXPECT_EQ(set[0], "12");
    EXPECT_EQ(set[12], "T1");
    EXPECT_EQ(set[13], "len");
    EXPECT_EQ(set[14], "");
}

} // namespace
} // namespace tlv::test
