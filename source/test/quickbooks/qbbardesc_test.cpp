// The words QuickBooks documents give bar lines, the 49-character cut and the kind name.
#include "quickbooks/qbbardesc.h"

#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

namespace tlv {

class qbbardesc_test : public ::testing::Test {
protected:
    void SetUp() override {
        cfg.datadrive = "C:";
        test::put_material(1, "R", "I", "#5", "#5 REBAR", 1.043).wtfactor = "Q";
        test::put_material(2, "A", "", "CHAIR", "CHAIR 3IN");
        test::put_material(3, "A", "", "CABLE", "CABLE");
        // Bundling: size 5 comes in 20-foot stock bundles.
        std::string file;
        for (int r = 1; r <= 30; ++r)
            for (int v = 1; v <= 18; ++v) file += (r == 4 && v == 9 ? "10" : r == 4 && v == 10 ? "20-0" : "") + std::string("\r\n");
        drive.write_file("C:\\TALVERN\\DATA\\BUNDLING\\default", file);
    }
    temp_drive drive;
};

// Builds a bar from its size, type and tag length; dims lists pairs of a leg's slot and its
// length. Legs not named stay 0 and do not show in the expected descriptions.
barline qbbardesc_line(const char* size, const char* type, std::int32_t taglen,
                       std::initializer_list<std::pair<int, std::int32_t>> dims = {}) {
    barline b{};
    b.szgr = size;
    b.typ = type;
    b.qty = 1;
    b.taglen = taglen;
    for (const auto& [n, v] : dims) b.dim[n] = v;
    return b;
}

TEST_F(qbbardesc_test, descriptions_by_kind_of_bar) {
    // Imperial lengths are in quarter inches. 970 is 20 x 48 + 10, so 20 feet, 2 inches and 2
    // quarters, written 20-022; a leg of 50 is 12.5 inches. Metric legs print as they stand, 1200
    // as 1200. Slots do not follow the alphabet throughout: slot 10 prints as H. In the 45-degree
    // case the text up to the blank after H fills 49 characters, so the leg in slot 11 gives way
    // to the mark.
    const struct {
        const char* what;
        bool imperial;
        barline line;
        std::string description;
    } cases[] = {
        {"a straight bar of a 20-foot stock length", true, qbbardesc_line("#5", "", 960), "Stock: #5  20-00"},
        {"a straight bar of another length", true, qbbardesc_line("#5", "", 970), "Straight: #5  20-022"},
        {"type T3 whatever its legs", true, qbbardesc_line("#5", "T3", 400, {{1, 16}}), "Circle Ties: #5 -  Typ T3  A=4\""},
        {"metric stirrup", false, qbbardesc_line("#5", "T1", 3000, {{2, 1200}, {3, 600}}),
         "Stirrup: #5 -  Typ T1  B=1200 C=600"},
        {"imperial stirrup with a fraction", true, qbbardesc_line("#5", "T1", 400, {{2, 48}, {3, 50}}),
         "Stirrup: #5 -  Typ T1  B=12\" C=12.5\""},
        {"type S6 with A", true, qbbardesc_line("#5", "S6", 400, {{1, 16}}), "Box Ties: #5 -  Typ S6  A=4\""},
        {"type 2 with G = 0", true, qbbardesc_line("#5", "2", 400, {{1, 48}, {2, 96}}),
         "Corner Bars: #5 -  Typ 2  A=12\" B=24\""},
        {"type 8", true, qbbardesc_line("#5", "8", 400, {{1, 48}, {2, 96}, {3, 48}}),
         "\"Z\" Bars: #5   Typ 8  A=12\" B=24\" C=12\""},
        {"a 45-degree corner bar, cut at its last blank before 49", true, qbbardesc_line("#5", "3", 400, {{1, 48}, {2, 96}, {10, 24}, {11, 24}}),
         "#5  45 Deg. Corner Bar   Typ 3  A=12\" B=24\" H=6\" ~"},
        {"a cable at whole feet", true, qbbardesc_line("CABLE", "", 960), "CABLE x 20'"},
        {"a cable at 970 quarter inches", true, qbbardesc_line("CABLE", "", 970), "CABLE x 20-022"},
        {"an accessory with its material", true, qbbardesc_line("CHAIR", "", 0), "CHAIR: CHAIR 3IN"},
        {"an accessory without material", true, qbbardesc_line("ACC", "", 0), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The two mode flags are separate variables and must be set as opposites, since the same
        // leg length reads differently in each mode.
        app.imperialmode = c.imperial;
        app.metricmode = !c.imperial;
        EXPECT_EQ(qbibarlinedescription(c.line), c.description);
    }
}

TEST_F(qbbardesc_test, long_descriptions_are_cut_at_a_blank_to_49_and_marked) {
    // 44 letters and a blank make 45 characters. With 15 more the text is too long, so it is cut
    // after that blank, filled with four blanks to 49 and marked with ~ as the 50th character.
    // Blanks beyond 49 do not count as text that was lost: the second case comes back without a
    // mark.
    const std::string word45 = std::string(44, 'a') + " " ;
    const struct {
        std::string in, out;
    } cases[] = {
        {word45 + std::string(15, 'b'), word45 + "    ~"},
        {std::string(49, 'c') + "   ", std::string(49, 'c')},
        {std::string(60, 'd'), std::string(49, 'd') + "~"}, // no blank: cut at 49, not emptied
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qbcutdescription(c.in), c.out);
        // 50 is the 49 characters of text plus the mark.
        EXPECT_LE(qbcutdescription(c.in).size(), 50u);
    }
}

TEST(qbkindname, follows_the_mode_and_the_switches) {
    // In mode 2 the estimates switch decides between Estimate and Invoice. The rows for modes 3
    // and 5 set the switches against the expected name: mode 3 gives Sales Order with estimates
    // on, and mode 5 gives Estimate with them off.
    const struct {
        int mode;
        bool estimates, salesorders;
        const char* name;
    } cases[] = {{1, false, true, "Sales Order"}, {2, true, false, "Estimate"}, {2, false, false, "Invoice"},
                 {3, true, false, "Sales Order"}, {5, false, false, "Estimate"}};
    for (const auto& c : cases) {
        cfg.qbmode = c.mode;
        cfg.qbestimates = c.estimates;
        cfg.qbsalesorders = c.salesorders;
        EXPECT_EQ(qbidocumentkindname(), c.name) << c.mode;
    }
}

} // namespace tlv
