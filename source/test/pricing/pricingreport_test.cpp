// The pricing report: sections by structure with their labels, the totals and calculation
// rows, the end lines; the bend unit price report's pages.
#include "pricing/pricingreport.h"

#include "app/defaultinstall.h"

#include "common/dates.h"
#include "common/text.h"
#include "core/settings.h"
#include "support/temp_drive.h"
#include "records/jobline.h"
#include "store/pricingfiles.h"
#include "weights/chart_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <cstdlib>

namespace tlv::test {
namespace {

barline structured(std::string_view structure, std::string_view adde, std::int32_t qty = 10) {
    // Lengths are in quarter inches, so 480 is 10 ft, and the usual ten bars make 100 ft of #5,
    // about 104 lb.
    barline l = bar("#5", qty, 480);
    l.structure = structure;
    l.adde = adde;
    return l;
}

pricing_state reportstate(std::vector<barline> lines) {
    put_chart_materials();
    pricing_state s;
    s.lines = std::move(lines);
    totalschartsandvarsforpricing(s, 1, static_cast<std::int32_t>(s.lines.size()) - 1, true);
    s.settext(pvix::pricingtime, "3:05 PM");
    s.pp[1] = "30";
    allpvcalculate(s);
    return s;
}

int count(const std::vector<std::string>& lines, std::string_view text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

TEST(pricing_report, sections_by_structure) {
    // The report prints the current date and time in its header, so both are fixed before it is
    // made.
    fix_system_date(2026, 12, 17);
    fix_system_time(15, 5);
    curjobline.Jobnumber = "J100";
    curjobline.Jobname = "MAIN ST";
    bool comments = false;

    pricing_state plain = reportstate({barline{}, bar("#5", 10, 480), bar("#5", 5, 480)});
    std::vector<std::string> one = pricingreportlines(plain, {}, comments);
    EXPECT_EQ(count(one, "** PRICING REPORT **"), 1) << "one section when no line has a structure";
    EXPECT_EQ(one.back(), "\f");
    EXPECT_EQ(count(one, "END OF PRICING REPORT FOR ALL STRUCTURES"), 1);
    EXPECT_NE(one[1].find("FILE J100 PP:"), std::string::npos);
    EXPECT_EQ(one[1].size(), 75u);
    // The header line is 75 characters wide, with the file name at the left and the date and time
    // filling the last 23 characters.
    EXPECT_EQ(one[1].substr(75 - 23), " THU 12-17-2026 3:05 PM");

    pricing_state s = reportstate({barline{}, structured("WALL", ""), structured("FOOTING", "A1"),
                                   structured("PIER", "A2"), structured("SLAB", "D2", 5)});
    s.settext(pvix::taxrate, ".0825");
    s.settext(pvix::localdelivery, "Y");
    s.pp[12] = "75";
    s.pp[13] = "40000";
    allpvcalculate(s);
    const std::vector<std::string> lines = pricingreportlines(s, {}, comments);
    // Four structures and the whole list make five sections. A1 and A2 mark adds and D2 a deduct,
    // which the last end line counts as two excluded and one included.
    EXPECT_EQ(count(lines, "** PRICING REPORT **"), 5);
    EXPECT_EQ(count(lines, "STRUCTURE: ADD 1> FOOTING        "), 2) << "its header and its end line";
    EXPECT_EQ(count(lines, "STRUCTURE: DED 2> SLAB           "), 2);
    EXPECT_EQ(count(lines, "END OF PRICING REPORT FOR ALL STRUCTURES (excl2 ADDs) (incl1 DEDUCT)"), 1);
    EXPECT_EQ(count(lines, std::string(14, ' ') + "     (8.25%) TAX $"), 5) << "right-aligned in 20 from column 15";
    EXPECT_GE(count(lines, " W/TAX & W/DELV "), 1);
    // The sections are priced one by one through the same state, so the report has to put the
    // whole list's values back before it returns. The caller goes on using them.
    EXPECT_EQ(trimvalue(s.pv[pvix::taxrate]), ".0825") << "the whole list's values are back";
    if (std::getenv("PRICING_REPORT_DUMP"))
        for (const auto& l : lines) std::printf("|%s|\n", l.c_str());
}

TEST(pricing_report, a_structure_whose_runs_lie_apart_is_one_section) {
    fix_system_date(2026, 12, 17);
    fix_system_time(15, 5);
    curjobline.Jobnumber = "J100";
    bool comments = false;
    std::vector<barline> lines{barline{}};
    // A comes back after B. Sections are gathered by structure name, not by runs of neighboring
    // lines, so the last two lines join the first three.
    for (const char* structure : {"A", "A", "A", "B", "B", "A", "A"}) lines.push_back(structured(structure, ""));
    pricing_state s = reportstate(lines);
    const std::vector<std::string> report = pricingreportlines(s, {}, comments);
    EXPECT_EQ(count(report, "STRUCTURE: A              "), 2) << "one header and one end line";
    EXPECT_EQ(count(report, "STRUCTURE: B              "), 2);
    EXPECT_EQ(count(report, "** PRICING REPORT **"), 3) << "A, B and the whole list";
}

TEST(pricing_report, the_lines_of_a_whole_list_section) {
    fix_system_date(2026, 12, 17);
    fix_system_time(9, 15);
    curjobline.Jobnumber = "J100";
    curjobline.Jobname = "MAIN ST";
    curjobline.customer = "ACME";
    curjobline.biddate = "12/24/26";
    pricing_state s = reportstate({barline{}, bar("#5", 10, 480)});
    s.settext(pvix::taxrate, ".0825");
    allpvcalculate(s);
    // The row's label is read from the material table when the report is made, so naming the
    // material after the totals changes the text and not the pounds.
    mattable[1].mat12 = "#5 GR60";
    bool comments = false;
    const std::vector<std::string> lines = pricingreportlines(s, {}, comments);
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[2], "MAIN ST" + std::string(22, ' ') + "** PRICING REPORT **");
    // The bid date ends at column 75, like the date in the header: 4 characters of customer, 54
    // blanks and 17 of bid date.
    EXPECT_EQ(lines[3], "ACME" + std::string(54, ' ') + "Bid Date 12/24/26");
    EXPECT_EQ(lines[6], std::string(19, ' ') + "  SIZE              QTY       LBS");
    EXPECT_EQ(lines[8], std::string(19, ' ') + "#5 GR60     " + std::string(11, ' ') + "       104")
        << "a rebar row without a price unit prints its pounds";
    EXPECT_EQ(lines[11], std::string(19, ' ') + "TOTAL" + std::string(18, ' ') + "       104");
    const auto base = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.find("BASE PRICE") != std::string::npos; });
    ASSERT_NE(base, lines.end());
    EXPECT_EQ(*base, std::string(14, ' ') + "  ($/CWT) BASE PRICE " + " 30.000   ");
}

// The delivered materials leave Price Units empty: their rebar rows still print their pounds
// under LBS, as the total does.
TEST(pricing_report, rebar_rows_of_the_delivered_materials_carry_their_pounds) {
    fix_system_date(2026, 12, 17);
    fix_system_time(9, 15);
    curjobline.Jobnumber = "J300";
    curjobline.Jobname = "HARBOR PUMP STATION";
    // These materials take the place of the chart fixture's, so the state is built here and not by
    // reportstate, which would put the fixture's materials in.
    makedefaultmaterials();
    pricing_state s;
    s.lines = {barline{}, bar("4", 80, 960), bar("8", 60, 384), bar("4", 12, 144, "17")};
    totalschartsandvarsforpricing(s, 1, static_cast<std::int32_t>(s.lines.size()) - 1, true);
    s.settext(pvix::pricingtime, "9:15 AM");
    allpvcalculate(s);
    bool comments = false;
    const std::vector<std::string> lines = pricingreportlines(s, {}, comments);
    const auto row = [&](std::string_view name) {
        const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.compare(0, 19 + name.size(), std::string(19, ' ') + std::string(name)) == 0;
        });
        // An absent row gives an empty string, so the comparison fails with a readable message and
        // the end of the list is not dereferenced.
        return at == lines.end() ? std::string() : *at;
    };
    // 92 #4 bars: 80 of 20 ft and 12 of 3 ft; 60 #8 bars of 8 ft.
    EXPECT_EQ(row("#4 GR60"), std::string(19, ' ') + "#4 GR60     " + std::string(11, ' ') + "     1,093");
    EXPECT_EQ(row("#8 GR60"), std::string(19, ' ') + "#8 GR60     " + std::string(11, ' ') + "     1,282");
    // The total agrees with the rows as printed: 1,093 + 1,282 = 2,375. At the usual .668 and 2.67
    // lb a foot the exact weights are 1,092.85 and 1,281.6, whose sum would round to 2,374.
    EXPECT_EQ(row("TOTAL"), std::string(19, ' ') + "TOTAL" + std::string(18, ' ') + "     2,375");
}

TEST(pricing_report, a_report_that_cannot_be_replaced_is_an_error) {
    temp_drive drive{"C"};
    cfg.miscfolder = "C:\\MISC\\";
    // A folder with the report's name stands where the file belongs, so the old report cannot be
    // cleared away and the write has to fail with a message.
    std::filesystem::create_directories(drive.path("C:\\MISC\\pricing.txt"));
    pricing_state s = reportstate({barline{}, bar("#5", 10, 480)});
    bool comments = false;
    std::string path, error;
    EXPECT_FALSE(writepricingreport(s, {}, comments, path, error));
    EXPECT_NE(error.find("could not be removed"), std::string::npos) << error;
}

TEST(pricing_report, labels_of_alternates) {
    struct {
        const char* adde;
        const char* label;
        bool add;
    } cases[] = {{"A1", "ADD 1> WALL           ", true},
                 {"d2", "DED 2> WALL           ", false},
                 {"A", "A> WALL           ", false},
                 {"", "WALL           ", false}};
    for (const auto& c : cases) {
        barline l;
        l.structure = "WALL";
        l.adde = c.adde;
        bool add = false;
        // A letter and a number make the label ADD or DED, in capitals or not. A letter without a
        // number is printed as it is and does not count as an add. The structure name is padded to
        // 15 characters, which keeps the text after it in line.
        EXPECT_EQ(pricingsectionlabel(l, add), c.label) << c.adde;
        EXPECT_EQ(add, c.add) << c.adde;
    }
}

TEST(bend_unit_report, pages_of_25_lines) {
    buptable[1] = "AB        2.50                          ";
    pricing_state s;
    for (int i = 0; i < 26; ++i) {
        barline l = bar("#5", 10, 480);
        l.comment = "AB]";
        s.lines.push_back(l);
    }
    barline nopieces = bar("#5", 0, 480);
    nopieces.comment = "AB]";
    s.lines.push_back(nopieces);
    const std::vector<std::string> lines = bendunitpricereportlines(s);
    EXPECT_EQ(count(lines, "PAGE 1"), 1);
    EXPECT_EQ(count(lines, "PAGE 2"), 1);
    const auto ff = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(ff, lines.end());
    EXPECT_NE((ff + 1)->find("PAGE 2"), std::string::npos) << "the new page starts with its header";
    EXPECT_EQ(count(lines, "TOTAL BENDING LABOR $ 650.00"), 1);
    buptable[1].clear();
}

} // namespace
} // namespace tlv::test
