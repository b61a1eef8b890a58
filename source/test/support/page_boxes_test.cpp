// The print-page check itself: hand-made pages, one fault each, and pages that fit.
#include "support/page_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

// Holds print_page_faults and print_document_faults to an exact result: a page that fits gives no
// fault line, and a page with one defect gives one line with the expected wording. The small
// builders make items at chosen twip positions, pagecases combines them into named pages, and the
// parameterised test runs the check on each page. A last test goes through printdoc instead, to
// see that the page number reaches the message.
print_item pagetext(std::string t, double x, double y, double points = 10, std::string font = "Arial") {
    print_item it;
    it.kind = item_kind::text;
    it.text = std::move(t);
    it.x1 = x;
    it.y1 = y;
    it.fontname = std::move(font);
    it.fontsize = points;
    return it;
}

print_item pageshape(item_kind k, double x1, double y1, double x2, double y2) {
    print_item it;
    it.kind = k;
    it.x1 = x1;
    it.y1 = y1;
    it.x2 = x2;
    it.y2 = y2;
    return it;
}

// Measures with the item's own font and style, so positions derived from the width follow the font
// metrics in use rather than a fixed guess.
double widthof(const print_item& it) {
    return print_text_width(it.text, it.fontname, it.fontsize, it.bold, it.italic);
}

struct pagecase {
    const char* name;
    std::vector<print_item> items;
    std::vector<std::string> faults; // each must appear, in order, as a part of its line
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure instead
// of the raw bytes of the struct.
void PrintTo(const pagecase& c, std::ostream* os) { *os << c.name; }

std::vector<pagecase> pagecases() {
    const print_item label = pagetext("Project Name", 1440, 1440);
    // The label's measured right side. The colon cases start 60 and 30 twips before it, so they
    // overlap the last letter whatever width the font gives.
    const double end = 1440 + widthof(label);
    print_item nul = pagetext(std::string("AC: ") + std::string(3, '\0'), 1440, 2000);
    print_item box = pageshape(item_kind::textbox, 1440, 3000, 2880, 3400);
    box.text = "Heavy";
    box.fontname = "Arial";
    box.fontsize = 10;
    box.align = box_align::right;
    // Positions are twips, 1440 to the inch, so the 0.25-in margin is 360. The left edge case at
    // 300 is inside it; the right edge case starts at 11680, only 200 twips before the limit of
    // 11880.
    return {
        {"fits", {label, pagetext("Job", 1440, 1640), pageshape(item_kind::line, 1440, 1900, 6000, 1900)}, {}},
        {"rows one em apart", {pagetext("Jgy", 1440, 1440), pagetext("ABC", 1440, 1640)}, {}},
        {"text drawn twice", {label, label}, {}},
        {"left edge", {pagetext("Material For:", 300, 1440)}, {"\"Material For:\"", "0.25-in margin"}},
        {"right edge", {pagetext("Cell____", 12240 - 360 - 200, 1440)}, {"\"Cell____\"", "0.25-in margin"}},
        {"rule past the edge", {pageshape(item_kind::line, 100, 1000, 6000, 1000)}, {"drawing", "0.25-in margin"}},
        {"colon over a letter", {label, pagetext(":", end - 60, 1440)}, {"\"Project Name\"", "lies over", "\":\""}},
        {"colon below its line", {label, pagetext(":", end - 30, 1440 + 120)}, {"lies over"}},
        {"across a column rule", {label, pageshape(item_kind::line, end - 200, 1000, end - 200, 3000)},
         {"\"Project Name\"", "crossed by the rule"}},
        {"across a frame edge", {label, pageshape(item_kind::rectangle, 1500, 1000, 6000, 3000)},
         {"\"Project Name\"", "crossed by the frame edge"}},
        {"a text box past its rule", {box, pageshape(item_kind::line, 2700, 2900, 2700, 3500)},
         {"\"Heavy\"", "crossed by the rule"}},
        {"a text box inside its cell", {box, pageshape(item_kind::rectangle, 1440, 3000, 2880, 3400)}, {}},
        {"NUL glyphs", {nul}, {"holds a control character"}},
    };
}

class PrintPageFaults : public testing::TestWithParam<pagecase> {};

TEST_P(PrintPageFaults, NameEachFaultOnALine) {
    print_page page;
    page.items = GetParam().items;
    const std::vector<std::string> faults = print_page_faults(page);
    if (GetParam().faults.empty()) {
        EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
        return;
    }
    ASSERT_EQ(faults.size(), 1u) << testing::PrintToString(faults);
    // Moving the start past each match makes the parts appear in the listed order without
    // overlapping.
    std::size_t at = 0;
    for (const std::string& part : GetParam().faults) {
        const std::size_t found = faults[0].find(part, at);
        ASSERT_NE(found, std::string::npos) << part << " in " << faults[0];
        at = found + part.size();
    }
}

// GoogleTest accepts only letters, digits and underscores here, so "left edge" becomes
// "left_edge". Case names must stay distinct after this change.
INSTANTIATE_TEST_SUITE_P(Pages, PrintPageFaults, testing::ValuesIn(pagecases()), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(PrintPageFaults, EveryPageOfADocumentIsNamed) {
    printdoc doc;
    doc.startdoc();
    doc.set_fontname("Arial");
    doc.set_fontsize(10);
    doc.set_currentx(1440);
    doc.set_currenty(1440);
    doc.text("Fits");
    doc.newpage();
    // At x 0 the second page's text starts inside the margin, while the first page stays without a
    // fault.
    doc.set_currentx(0);
    doc.set_currenty(1440);
    doc.text("Off the edge");
    const std::vector<std::string> faults = print_document_faults(doc);
    ASSERT_EQ(faults.size(), 1u) << testing::PrintToString(faults);
    EXPECT_EQ(faults[0].rfind("page 2: \"Off the edge\"", 0), 0u) << faults[0];
}

} // namespace
} // namespace tlv
