// Style 4's stacked eighths: a metric job whose bend dimensions the run prints in feet-inches
// ("Imperial rather than Metric Bend Dimensions?" Yes) with eighths asked for ("Print eighths on
// these tags" Yes) gets, beside each dimension that lies an odd eighth past its inches, the
// eighths stacked over an 8, and the quarter digit of that dimension is left blank; a dimension
// on a whole quarter gets none. Without eighths the quarters print as they are.
#include "tags/tagsymbolfit_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tlv::test {
namespace {

class tagstyle4eighths : public tagsymbolfit {
  protected:
    // The texts of the one tag of a line of type 17: B 1000 mm (3'-3 3/8"), C 500 mm
    // (1'-7 5/8"), D 1219 mm (4'-0", on a quarter).
    std::vector<print_item> printline(bool eighths) {
        choose(4, {{379, "Y"}});
        listheader header;
        header.jobnumber = "W5830";
        header.matcode = "B";
        header.lenim = "M";
        header.szish = "S";
        std::vector<barline> lines;
        {
            const symbolfitunits units(true, "S");
            lines = {barline{}, symbolfitbar(12, "16", "17", "16B1701", {{2, 1000}, {3, 500}, {4, 1219}})};
        }
        tagrunflags[1] = eighths; // "Print eighths on these tags"
        printrun(lines, header, {"W5830-1", "FOOTINGS", "S"}, {}, [](tagrun& run) {
            run.metricdimsimperial = true; // "Imperial rather than Metric Bend Dimensions?" Yes
        });
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(drawn.tags.size(), 1u);
        std::vector<print_item> texts;
        for (const shownpreview& shown : previews)
            for (const print_page& page : shown.pages)
                for (const print_item& it : page.items)
                    if (it.kind == item_kind::text) texts.push_back(it);
        return texts;
    }
    static const print_item* named(const std::vector<print_item>& texts, const std::string& t, double near = -1) {
        for (const print_item& it : texts)
            if (it.text == t && (near < 0 || std::abs(it.y1 - near) < 200)) return &it;
        return nullptr;
    }
};

TEST_F(tagstyle4eighths, ADimensionAnOddEighthPastItsInchesGetsItsEighthsStackedBesideIt) {
    const std::vector<print_item> texts = printline(true);
    struct stacked {
        const char* dimension;
        const char* eighths; // none for a dimension on a quarter
    };
    const stacked cases[] = {{"  3  03", "3"}, {"  1  07", "5"}, {"  4  00", nullptr}};
    for (const stacked& c : cases) {
        SCOPED_TRACE(c.dimension);
        const print_item* dim = named(texts, c.dimension);
        ASSERT_TRUE(dim);
        const std::vector<const char*> parts = {c.eighths, "_", "8"};
        const double dx[] = {0, 0, 0}, dy[] = {0, -0.05 * 144, 0.8 * 144};
        for (std::size_t i = 0; i < parts.size() && c.eighths; ++i) {
            const print_item* p = named(texts, parts[i], dim->y1);
            ASSERT_TRUE(p) << parts[i];
            // 6.85 tenths after the dimension's column, on its row, bold 6.5 points.
            EXPECT_NEAR(p->x1, dim->x1 + 6.85 * 144 + dx[i], 1) << parts[i];
            EXPECT_NEAR(p->y1, dim->y1 + dy[i], 1.5) << parts[i];
            EXPECT_DOUBLE_EQ(p->fontsize, 6.5);
            EXPECT_TRUE(p->bold);
        }
    }
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const print_item& it) { return it.text == "_"; }), 2);
}

TEST_F(tagstyle4eighths, WithoutEighthsTheQuartersPrintAndNothingIsStacked) {
    const std::vector<print_item> texts = printline(false);
    for (const char* dimension : {"  3  03   1", "  1  07   3", "  4  00"})
        EXPECT_TRUE(named(texts, dimension)) << dimension;
    EXPECT_FALSE(named(texts, "_"));
}

} // namespace
} // namespace tlv::test
