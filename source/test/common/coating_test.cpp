/*
 * Checks how the coating code of a bar line becomes an index, a two-letter code, a name, a mark
 * suffix and a group, and when a release has one coating and grade throughout. Most tests walk
 * through a table of cases. Several functions also read global state, namely cfg.installcode,
 * currelline.Matcode, cfg.sitecode101 and app.coatingbreakdown, so a loop sets the value it needs
 * before the call; a value left from the row before could change the answer. The last test enters
 * its materials before it compares any lines.
 */
#include "common/coating.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/material_fixture.h"
#include "records/barline.h"
#include "records/jobline.h"

#include <gtest/gtest.h>

using namespace tlv;
using tlv::test::put_material;

namespace {

// Starts from a value-initialised barline so that only the coating and the size differ between
// cases. Without szgr the line has no size, which samecoatgradeall does not accept for an added
// line.
barline coated(std::string_view ep, std::string_view szgr = "") {
    barline line{};
    line.ep = ep;
    line.szgr = szgr;
    return line;
}

} // namespace

TEST(Coatings, IndexesAndCodes) {
    struct {
        const char* code;
        int16_t index;
    } cases[] = {
        {"", 2},   {"B", 2},   {"bl", 2}, {"E", 3},  {"EP", 3}, {"1", 3},  {"10", 3},
        {"7", 3},  {"g", 4},   {"ga", 4}, {"SS", 5}, {"W", 7},  {"WE", 7}, {"EW", 8},
        {"GW", 9}, {"M", 10},  {"MA", 10}, {"FX", 11}, {"F2", 11}, {"F4", 11}, {"FR", 12},
        {"X", 0},  {"FS", 0},  {"PB", 0}, {" E", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(linecoatingindex(coated(c.code)), c.index) << c.code;
        // No code in the table has index 1 and unknown codes give 0, so 2 is the lowest index of a
        // known code. An empty code counts as known, with the index of black.
        EXPECT_EQ(iscoatingcode(c.code), c.index >= 2) << c.code;
    }
    EXPECT_TRUE(iscoatingcode("EPX")); // cut to two characters
    EXPECT_FALSE(iscoatingcode("XEP"));

    // Going from index back to code does not restore what was typed: 7 and 10 both have index 3,
    // which gives EP. Black has index 2, which gives two blanks, while BL stands at index 6.
    const char* codes[] = {"  ", "  ", "  ", "EP", "GA", "SS", "BL", "WE", "EW", "GW", "MA", "FX", "FR", "  "};
    for (int16_t i = 0; i <= 13; ++i) EXPECT_EQ(coatingcodeofindex(i), codes[i]) << i;
    EXPECT_EQ(coatingcodeofindex(-1), "  ");

    for (const char* code : {"E", "ep", " 1 ", "10", "7"}) EXPECT_TRUE(isepoxycoating(code)) << code;
    // EW is not epoxy here, although linecoatinggroup puts it in group 3 with epoxy when the
    // breakdown is off. Nor is 100 cut to 10, unlike EPX in iscoatingcode, which is cut to EP.
    for (const char* code : {"", "EW", "GA", "100", "PB"}) EXPECT_FALSE(isepoxycoating(code)) << code;
}

// The name follows the code itself and not just its index: E and EP share index 3, but with
// installcode 10 they are EPOXY COATED and GREEN EPOXY. A code without a name comes back as typed,
// blanks included, as " ma " shows.
TEST(Coatings, Names) {
    struct {
        const char* code;
        int16_t installcode;
        const char* name;
    } cases[] = {
        {"ep", 0, "EPOXY"},       {"EP", 10, "GREEN EPOXY"},  {"EW", 1, "EPOXY"},
        {"EW", 0, "EPOXY COATED"}, {"E", 10, "EPOXY COATED"}, {"GW", 0, "GALVANIZED"},
        {"GA", 0, "GALVANIZED"},  {"MA", 0, "MA"},            {" ma ", 0, " ma "},
        {"FS", 0, "FORM SAVER"},  {"F", 0, "FORM SAVER"},     {"F3", 0, "FORM SAVER"},
        {"10", 0, "10 MIL EPOXY"}, {"7", 0, "7 MIL EPOXY"},   {"FR", 0, "FRP"},
        {"F4", 0, "MMF4"},        {"F2", 0, "MMF2"},          {"fx", 0, "MMFX"},
        {"SS", 0, "STAINLESS"},   {"PB", 0, "PRE-BENT EPOXY"}, {"P", 0, "PRE-BENT EPOXY"},
        {"W", 0, "WELDABLE"},     {"WE", 0, "WELDABLE"},      {"B", 0, "BLACK"},
        {"BL", 0, "BLACK"},       {"", 0, ""},                {"X", 0, "X"},
    };
    for (const auto& c : cases) {
        cfg.installcode = c.installcode;
        EXPECT_EQ(coatingname(c.code), c.name) << c.code << " " << c.installcode;
    }
}

// The release coating fills in for a line that has none or an unknown one: X under 7 prints EP.
// The two spellings of black differ, since B gives way to a GA release while BL stays BL.
TEST(Coatings, PrintedCodeOfALine) {
    struct {
        const char* ep;
        const char* release;
        const char* printed;
    } cases[] = {
        {"E", "GA", "EP"}, {"", "SS", "SS"}, {"", "", "BL"},  {"B", "GA", "GA"}, {"1", "", "EP"},
        {"F2", "", "BL"},  {"F4", "W", "WE"}, {"m", "", "MA"}, {"g", "E", "GA"}, {"X", "7", "EP"},
        {"FR", "", "FR"},  {"BL", "GA", "BL"},
    };
    for (const auto& c : cases) {
        currelline.Matcode = c.release;
        EXPECT_EQ(linecoatingcode(coated(c.ep)), c.printed) << c.ep << " in " << c.release;
    }
}

// The suffix marks a line whose coating differs from that of its release, and it is not added
// twice: 5A01E stays as it is. The comparison is not the same for all codes: GA in a release with
// G still gets its G, while WE in a release with W gets nothing.
TEST(Coatings, MarkSuffixes) {
    struct {
        const char* mark;
        const char* ep;
        const char* release;
        bool site101;
        const char* result;
    } cases[] = {
        {"5A01", "E", "", false, "5A01E"},
        {"5A01E", "E", "", false, "5A01E"},
        {"5a01e", "EP", "BL", false, "5a01e"},
        {" 5A01 ", "EW", "", false, "5A01E"},
        {"5A01", "GA", "GA", false, "5A01"},
        {"5A01", "G", "", false, "5A01G"},
        {"5A01", "GA", "G", false, "5A01G"},
        {"5A01", "SS", "", false, "5A01S"},
        {"5A01", "SS", "SS", false, "5A01"},
        {"5A01", "W", "", false, "5A01W"},
        {"5A01", "WE", "W", false, "5A01"},
        {"5A01", "FX", "", false, "5A01F"},
        {"5A01", "F2", "", false, "5A01F2"},
        {"5A0F", "F2", "", false, "5A0F"},
        {"5A01", "F4", "F4", false, "5A01"},
        {"5A01", "FR", "", false, "5A01FR"},
        {"5A01FR", "FR", "", false, "5A01FR"},
        {"5A0F", "FR", "", false, "5A0FFR"},
        {"5A01", "FR", "FR", false, "5A01"},
        {"5A01", "", "", false, "5A01"},
        {"5A01", "X", "GA", false, "5A01"},
        // An epoxy or pre-bent release: no letters, unless the site variant 101.
        {"5A01", "GA", "E", false, "5A01"},
        {"5A01", "", "PB", false, "5A01"},
        {"5A01", "", "EP", true, "5A01E"},
        {"5A01", "GA", "7", true, "5A01E"},
        {"5A01E", "", "EP", true, "5A01E"},
        {"5A01", "", "PB", true, "5A01E"},
    };
    for (const auto& c : cases) {
        currelline.Matcode = c.release;
        // With the site variant on, the letter follows the release and not the line: a GA line
        // under 7 becomes 5A01E, not 5A01G.
        cfg.sitecode101 = c.site101;
        EXPECT_EQ(linecoatingtext(c.mark, coated(c.ep)), c.result)
            << c.mark << " " << c.ep << " in " << c.release << (c.site101 ? " (101)" : "");
    }
}

// With the breakdown on, the group matches linecoatingindex for codes such as GW (9) and SS (5),
// but X, whose index is 0, falls into group 2 with black. With it off, W and WE part ways: W is in
// group 2, WE in group 3.
TEST(Coatings, Groups) {
    struct {
        const char* ep;
        int16_t plain, breakdown;
    } cases[] = {
        {"", 2, 2},    {"BL", 2, 2},   {"G", 4, 4},   {"GW", 4, 9},  {"EP", 3, 3},  {"7", 3, 3},
        {"10", 3, 3},  {"ew", 3, 8},   {"SS", 2, 5},  {"WE", 3, 7},  {"W", 2, 7},   {"MA", 2, 10},
        {"FX", 2, 11}, {"F2", 2, 11},  {"FR", 2, 12}, {"XE", 3, 3},  {"X", 2, 2},   {" G", 4, 4},
    };
    for (const auto& c : cases) {
        app.coatingbreakdown = false;
        EXPECT_EQ(linecoatinggroup(coated(c.ep)), c.plain) << c.ep;
        app.coatingbreakdown = true;
        EXPECT_EQ(linecoatinggroup(coated(c.ep)), c.breakdown) << c.ep;
    }
}

TEST(Coatings, SameCoatingAndGradeForAllLines) {
    put_material(1, "R", "", "5GR60", "#5 GR60");
    put_material(2, "R", "", "6GR60", "#6 GR60");
    put_material(3, "R", "", "6GR40", "#6 GR40");
    relline release{};
    release.grade = "60";
    release.Matcode = "E";
    // The empty barline at index 0 does not spoil the result, whereas a line without a size added
    // at the end does. The release has E and the last line EP, so coatings are compared by meaning
    // and not by spelling.
    std::vector<barline> lines{barline{}, coated("", "5GR60"), coated("EP", "6GR60")};
    EXPECT_TRUE(samecoatgradeall(release, lines));

    // Works on a copy of the list, so each extra line is judged alone and cannot fail because of
    // an earlier one.
    auto with = [&](barline extra) {
        auto more = lines;
        more.push_back(extra);
        return samecoatgradeall(release, more);
    };
    EXPECT_FALSE(with(coated("", "6GR40")));
    EXPECT_FALSE(with(coated("GA", "6GR60")));
    EXPECT_FALSE(with(coated("", ""))); // a comment line has no size
    EXPECT_TRUE(with(coated("10", "5GR60")));

    release.grade = "";
    EXPECT_FALSE(samecoatgradeall(release, lines));
    // The grade is put back before the coating is blanked, so that each failure has a single
    // cause.
    release.grade = "60";
    release.Matcode = "  ";
    EXPECT_FALSE(samecoatgradeall(release, lines));
}
