// The size a tag prints in its job's units, through the real tag run at the first-start
// installation: the styles that label a size with its other-unit twin (10, 31, 32 and 40)
// give an imperial job "4/13mm", printed as the bar number with its metric size beside;
// a job in metric sizes gets its own size alone, whatever its lengths, so no imperial bar
// number stands on its tag. The suffix stands clear of the size.
#include "tags/tagsymbolfit_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tlv::test {
namespace {

// A job's units: its size mode (blank: imperial, as a new job has it) and its length mode.
struct sizeunits {
    const char* name;
    const char* szish;
    const char* lenim;
};
constexpr sizeunits imperialjob{"imperial", "", "I"};
constexpr sizeunits metricjob{"metric", "S", "M"};
constexpr sizeunits metricsizesonly{"metric sizes, imperial lengths", "S", "I"};

// A text the tag prints, at its size in points (0: any, a fitted text).
struct printedtext {
    const char* text;
    double points;
};

struct sizeformcase {
    int style;
    sizeunits units;
    const char* field3;
    std::vector<printedtext> printed;
    const char* suffix; // the smaller text after the large size, or none
};

bool metricsized(const sizeunits& u) { return *u.szish == 'S'; }

class tagsizeform : public tagsymbolfit {
  protected:
    // One straight bar of #4 (13 in metric sizes), 12 pieces, 20-00 (6000 mm).
    void printone(int style, const sizeunits& u) {
        freshrun();
        choose(style);
        listheader h;
        h.matcode = "B";
        h.lenim = u.lenim;
        const bool metriclengths = *u.lenim == 'M';
        const barline bar = symbolfitbar(12, metricsized(u) ? "13" : "4", "", "S4STRW01", {}, metriclengths ? 6000 : 960);
        printrun({barline{}, bar}, h, {"A1", "FOOTINGS", u.szish});
    }
    std::vector<const print_item*> printedtexts() const {
        std::vector<const print_item*> out;
        for (const shownpreview& p : previews)
            for (const print_page& page : p.pages)
                for (const print_item& it : page.items)
                    if (it.kind == item_kind::text) out.push_back(&it);
        return out;
    }
};

TEST_F(tagsizeform, TheLabelStylesLabelOnlyAnImperialSize) {
    const std::vector<sizeformcase> cases = {
        // The bar number large with its metric size beside; the stub holds the two together.
        {32, imperialjob, "4/13mm", {{"4#", 26.4}, {"/13", 13}, {"4#/13", 0}}, "/13"},
        {32, metricjob, "13mm", {{"13", 26.4}, {"13", 0}}, nullptr},
        {32, metricsizesonly, "13mm", {{"13", 26.4}}, nullptr},
        {10, imperialjob, "4/13mm", {{"4", 26.4}, {"/13mm", 13}, {"4/13mm", 18.4}}, "/13mm"},
        {10, metricjob, "13mm", {{"13mm", 26.4}, {"13mm", 18.4}}, nullptr},
        {10, metricsizesonly, "13mm", {{"13mm", 26.4}}, nullptr},
        {31, imperialjob, "4/13mm", {{"4", 24}, {"/13mm", 13}}, "/13mm"},
        {31, metricjob, "13mm", {{"13mm", 24}}, nullptr},
        {31, metricsizesonly, "13mm", {{"13mm", 24}}, nullptr},
        {40, imperialjob, "4/13mm", {{"#4", 0}}, nullptr},
        {40, metricjob, "13mm", {{"13", 0}}, nullptr},
        // A style outside the family prints the size label alone in either unit.
        {38, imperialjob, "#4", {{"#4", 0}}, nullptr},
        {38, metricjob, "13mm", {{"13", 0}}, nullptr},
    };
    for (const sizeformcase& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style) + ", " + c.units.name + " job");
        printone(c.style, c.units);
        ASSERT_EQ(drawn.tags.size(), 1u);
        EXPECT_EQ(trimvalue(tagfield(drawn.tags[0].fields, 3)), c.field3);
        const std::vector<const print_item*> texts = printedtexts();
        auto find = [&](const printedtext& p) -> const print_item* {
            for (const print_item* it : texts)
                if (trimvalue(it->text) == p.text && (p.points == 0 || std::abs(it->fontsize - p.points) < 1e-3))
                    return it;
            return nullptr;
        };
        for (const printedtext& p : c.printed)
            EXPECT_TRUE(find(p)) << "\"" << p.text << "\" at " << p.points << " points";
        // No imperial bar number on a tag of metric sizes, in any of its forms.
        if (metricsized(c.units)) {
            for (const print_item* it : texts)
                for (const char* imperial : {"4", "#4", "4#", "4/13mm", "4#/13", "/13", "/13mm"})
                    EXPECT_NE(trimvalue(it->text), imperial);
        }
        if (!c.suffix) continue;
        // The suffix stands clear of the size: the white a reader needs, a dot at 300 dpi.
        const print_item* size = find(c.printed[0]);
        const print_item* suffix = find({c.suffix, 13});
        ASSERT_TRUE(size && suffix);
        ASSERT_TRUE(item_box(*size) && item_box(*suffix));
        EXPECT_GE(item_box(*suffix)->x1 - item_box(*size)->x2, 5);
    }
}

} // namespace
} // namespace tlv::test
