// The bundle count of a line split into several bundles ("250 REQ. TOTAL BUNDLES=2") on tag
// styles 2 and 7, where it stands under the large top line at the top of the bend picture's
// box: heavy straight and bent lines of an imperial and a metric job at the first-start
// installation, every count whole in its place, inside its tag and clear of the picture's
// dots, frame and texts and of every other text.
#include "tags/tagsymbolfit_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <regex>

namespace tlv::test {
namespace {

struct bundlecountcase {
    int style;
    bool metric;
};
void PrintTo(const bundlecountcase& c, std::ostream* os) {
    *os << "style " << c.style << (c.metric ? " metric" : " imperial");
}

// Lines heavy enough for the first-start bundle limits to split them: straight bars, the
// stirrup T1, the tie T2, the hooks 17 and the spiral.
// The metric job's bent lines are of size 10, which the first-start limits split as they do
// the imperial sizes.
std::vector<barline> bundlecountlines(bool metric) {
    auto size = [metric](int n) -> const char* {
        static const char* const soft[] = {"", "", "", "10", "13", "16", "19", "22", "25"};
        static const char* const imperial[] = {"", "", "", "3", "4", "5", "6", "7", "8"};
        return metric ? soft[n] : imperial[n];
    };
    auto d = [metric](std::initializer_list<std::tuple<int, std::int32_t, std::int32_t>> given) {
        std::vector<std::pair<int, std::int32_t>> out;
        for (const auto& [n, q, mm] : given) out.emplace_back(n, metric ? mm : q);
        return out;
    };
    auto len = [metric](std::int32_t quarters, std::int32_t mm) { return metric ? mm : quarters; };
    return {barline{},
            symbolfitbar(250, size(3), "", "10ST01HN", {}, len(960, 6000)),
            symbolfitbar(900, size(metric ? 3 : 4), "T1", "13T102HN",
                         d({{1, 18, 95}, {2, 72, 460}, {3, 96, 610}, {4, 72, 460}, {5, 96, 610}, {7, 18, 95}})),
            symbolfitbar(900, size(3), "T2", "10T203HN",
                         d({{1, 16, 100}, {2, 48, 300}, {3, 72, 450}, {4, 48, 300}, {5, 72, 450}, {7, 16, 100}})),
            symbolfitbar(300, size(metric ? 3 : 6), "17", "191705HN", d({{2, 480, 3000}, {3, 48, 300}, {4, 36, 230}})),
            symbolfitbar(metric ? 400 : 40, size(metric ? 3 : 8), "SP", "25SP08HN", d({{2, 96, 600}, {3, 24, 150}, {4, 480, 10}}))};
}

class tagbundlecount : public tagsymbolfit, public ::testing::WithParamInterface<bundlecountcase> {};

TEST_P(tagbundlecount, EveryCountIsWholeInItsPlaceAndClearOfThePicture) {
    const bundlecountcase c = GetParam();
    listheader header;
    header.jobnumber = c.metric ? "M2291" : "Q4417";
    header.jobname = "CEDAR RIDGE MEDICAL CENTER";
    header.customer = "HALVORSEN & PRICES CONCRETE";
    header.matcode = "B";
    if (c.metric) header.lenim = "M";
    freshrun();
    choose(c.style);
    // The lengths are worked out in the job's units, as the bar list works them out.
    app.metricmode = c.metric;
    app.imperialmode = !c.metric;
    const std::vector<barline> lines = bundlecountlines(c.metric);
    for (std::size_t k = 1; k < lines.size(); ++k) ASSERT_GT(lines[k].taglen, 0) << lines[k].mark.str();
    printrun(lines, header, {header.jobnumber + "-1", "PODIUM SLABS", c.metric ? "S" : ""});
    // The tags that carry a count, and the row it stands on (its Part's place under the top line).
    const double row = tagrowy(0, c.style == 2 ? 5 : 4) * 144;
    std::size_t counted = 0;
    std::vector<std::string> splitmarks;
    for (const symbolfitdrawntag& t : drawn.tags) {
        const std::string count = trimvalue(tagfield(t.fields, 51));
        if (count.empty()) continue;
        EXPECT_TRUE(std::regex_match(count, std::regex(R"(\d+ REQ\. TOTAL BUNDLES=\d+)"))) << count;
        const std::string mark = trimvalue(tagfield(t.fields, 5));
        if (std::find(splitmarks.begin(), splitmarks.end(), mark) == splitmarks.end()) splitmarks.push_back(mark);
    }
    // Every line here is split: the straight bars, the three bent shapes and the spiral.
    EXPECT_EQ(splitmarks.size(), lines.size() - 1);
    for (const shownpreview& p : previews)
        for (const print_page& page : p.pages) {
            const std::vector<page_box> areas = tagareas(page, c.style);
            for (const print_item& it : page.items) {
                if (it.kind != item_kind::text || it.text.find("REQ. TOTAL BUNDLES=") == std::string::npos) continue;
                ++counted;
                SCOPED_TRACE(it.text);
                EXPECT_DOUBLE_EQ(it.y1, row);
                // At the layout's x (x0 + 19), or a blank after the picture's label or value
                // standing at the picture's top there.
                const double x0 = c.style == 2 ? (it.x1 < 40 * 144 ? 0 : 40) : (it.x1 < 41 * 144 ? 1 : 41);
                EXPECT_GE(it.x1, (x0 + 19) * 144);
                EXPECT_LE(it.x1, (x0 + 23) * 144);
                EXPECT_GE(it.fontsize, 8);
            }
            // The counts and what stands around them: nothing over, through or touching them,
            // nothing past the tag's edge.
            std::vector<std::string> faults = text_faults(page);
            for (const std::vector<std::string>& more :
                 {touching_text_faults(page, 5), edge_text_faults(page, areas, 0.02 * 1440)})
                faults.insert(faults.end(), more.begin(), more.end());
            for (const std::string& fault : faults)
                if (fault.find("REQ. TOTAL BUNDLES=") != std::string::npos) ADD_FAILURE() << fault;
        }
    EXPECT_EQ(counted, std::count_if(drawn.tags.begin(), drawn.tags.end(), [](const symbolfitdrawntag& t) {
                  return !isblank(tagfield(t.fields, 51));
              }));
}

// Style 24's bar-code labels are one to a line, each carrying the line's pieces in its text and
// its record (the run gives this style one bundle of all the line's pieces), where the same
// heavy lines print several bundle tags on the other styles.
class tagbundlelabels : public tagsymbolfit {};
TEST_F(tagbundlelabels, Style24LabelsCarryTheWholeLine) {
    listheader header;
    header.jobnumber = "Q4417";
    header.matcode = "B";
    const std::vector<barline> lines = bundlecountlines(false);
    freshrun();
    choose(24);
    printrun(lines, header, {"Q4417-1", "PODIUM SLABS", ""});
    ASSERT_EQ(drawn.tags.size(), lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const symbolfitdrawntag& t = drawn.tags[i - 1];
        SCOPED_TRACE(lines[i].mark.str());
        EXPECT_EQ(trimvalue(tagfield(t.fields, 5)), trimvalue(lines[i].mark.str()));
        EXPECT_EQ(trimvalue(tagfield(t.fields, 2)), std::to_string(lines[i].qty));
        ASSERT_EQ(t.records.size(), 1u);
        if (isblank(lines[i].typ.str())) continue; // a straight bar gets no symbol
        EXPECT_NE(t.records[0].find("@n" + std::to_string(lines[i].qty) + "@"), std::string::npos) << t.records[0];
    }
    freshrun();
    choose(13);
    printrun(lines, header, {"Q4417-1", "PODIUM SLABS", ""});
    EXPECT_GT(drawn.tags.size(), lines.size() - 1) << "the heavy lines are split into bundles on style 13";
}

INSTANTIATE_TEST_SUITE_P(bystyle, tagbundlecount,
                         ::testing::Values(bundlecountcase{2, false}, bundlecountcase{2, true}, bundlecountcase{7, false},
                                           bundlecountcase{7, true}),
                         [](const ::testing::TestParamInfo<bundlecountcase>& i) {
                             return "Style" + std::to_string(i.param.style) + (i.param.metric ? "Metric" : "Imperial");
                         });

} // namespace
} // namespace tlv::test
