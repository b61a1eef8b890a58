// The item at the end of a placing-list row: the weight, the F field or the bend picture, on
// the cut sheet and the 11 x 17 and 8.5 x 14 sheets only, below their heading rows.
#include "printouts/detailblocks.h"

#include "core/settings.h"
#include "platform/printdoc.h"
#include "printouts/dettext.h"
#include "weights/chart_fixture.h"

#include "printouts_fixture.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

class DetailRowExtra : public ::testing::Test {
  protected:
    void SetUp() override {
        put_chart_materials();
        VSPrinter().startdoc();
        cfg.printfontname = "Arial";
        cfg.printfontsize = 9;
        r.printlines = {barline{}, bar("#5", 2, 480)};
        r.printlines[1].fab = "R";
        r.curline = 1;
        r.lineweightout = 1234.9; // prints 1235: a weight rounds, halves up
    }
    detailing_run r;
};

struct extra_case {
    detailkind kind;
    double pageline;
    bool detlabel;
    const char* text; // "" for no item
    double x;
};

TEST_F(DetailRowExtra, WeightWhereTheKindHasRoom) {
    r.printlineweights = true;
    r.printrelfield = true; // the weight wins
    const extra_case cases[] = {
        {detailkind::cutsheet, 7, false, "", 0},         {detailkind::cutsheet, 8, false, "1235", 34},
        {detailkind::sheet11x17, 9, false, "1235", 43},  {detailkind::sheet11x17, 9, true, "1235", 34},
        {detailkind::sheet85x14, 11, false, "", 0},      {detailkind::sheet85x14, 12, false, "1235", 47},
        {detailkind::portrait, 20, false, "", 0},        {detailkind::landscape, 20, false, "", 0},
    };
    for (const extra_case& c : cases) {
        VSPrinter().startdoc();
        r.kind = c.kind;
        r.pageline = c.pageline;
        r.anydetlabel = c.detlabel;
        printplacingextra(r);
        const std::vector<std::string> texts = all_texts();
        if (*c.text == 0) {
            EXPECT_TRUE(texts.empty()) << c.pageline;
            continue;
        }
        const print_item it = text_item(c.text);
        ASSERT_EQ(it.text, c.text) << c.pageline;
        printdoc measure;
        measure.set_fontname(it.fontname);
        measure.set_fontsize(it.fontsize);
        EXPECT_NEAR(it.x1 + measure.textwidth(it.text), c.x * 144, 1) << c.pageline;
    }
}

TEST_F(DetailRowExtra, FieldThenPicture) {
    r.kind = detailkind::cutsheet;
    r.pageline = 8;
    r.printrelfield = true;
    r.printshapes = true;
    printplacingextra(r);
    const print_item f = text_item("R");
    EXPECT_EQ(f.text, "R "); // the F field as stored, two characters
    EXPECT_NEAR(f.x1, 31 * 144, 0.5);
    // The picture prints no F field; an accessory line draws nothing at all.
    VSPrinter().startdoc();
    r.printrelfield = false;
    printplacingextra(r);
    EXPECT_TRUE(text_item("R").text.empty());
    VSPrinter().startdoc();
    r.printlines[1] = bar("CHR", 2, 0);
    printplacingextra(r);
    EXPECT_TRUE(VSPrinter().pages().empty() || VSPrinter().pages().front().items.empty());
}

} // namespace
} // namespace tlv::test
