// The material transaction sheet: only for customer switch 9, only on Yes, and the form's
// grid, lines and texts on an unfilled portrait page.
#include "printouts/transsheet.h"

#include "core/settings.h"
#include "core/state.h"
#include "support/fake_printers.h"
#include "support/scripted_dialogs.h"

#include "printouts_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace tlv::test {
namespace {

class TransactionSheet : public ::testing::Test {
  protected:
    // Built in place with the fixture, so the fake printers stand before a test body can print.
    std::optional<fake_printers> printers{std::in_place};
};

TEST_F(TransactionSheet, OnlyWithTheSwitchAndOnYes) {
    {
        scripted_dialogs none; // no question without the switch
        materialtransactionsheet();
    }
    app.custswitch09 = true;
    {
        scripted_dialogs dialogs;
        dialogs.expect_message("Print Material Transaction sheet?", vbNo, std::string("Material Transaction sheet"));
        materialtransactionsheet();
    }
    // Neither the missing switch nor the answer No may leave a trace: no job at the printer and no
    // document begun.
    EXPECT_TRUE(printers->jobs.empty());
    EXPECT_FALSE(VSPrinter().docstarted());
}

TEST_F(TransactionSheet, GridLinesAndTexts) {
    app.custswitch09 = true;
    cfg.parmline168 = false; // straight to the printer, no preview
    scripted_dialogs dialogs;
    dialogs.expect_message("Print Material Transaction sheet?", vbYes);
    materialtransactionsheet();
    ASSERT_EQ(printers->jobs.size(), 1u);
    ASSERT_EQ(VSPrinter().pagecount(), 1);
    EXPECT_EQ(VSPrinter().pages()[0].orientation, 0);
    EXPECT_EQ(VSPrinter().marginleft(), 0);
    EXPECT_EQ(VSPrinter().margintop(), 0);
    const std::vector<print_item> boxes = items_of(item_kind::rectangle);
    // The grid is made of nested boxes, not cells. Each box starts at the same top left corner,
    // and 7 right edges times 14 bottoms give 98 rectangles.
    ASSERT_EQ(boxes.size(), 7u * 14u);
    std::set<double> rights, bottoms;
    for (const print_item& b : boxes) {
        EXPECT_FALSE(b.filled);
        EXPECT_EQ(b.x1, 7 * 144);
        EXPECT_EQ(b.y1, 24.5 * 180);
        rights.insert(b.x2 / 144);
        // Dividing by 1.8 gives hundredths of a line, which rounding makes whole, so equal bottoms
        // fall together in the set: 5185.8 twips become 2881 and then 28.81.
        bottoms.insert(std::round(b.y2 / 1.8) / 100); // lines, two decimals
    }
    EXPECT_EQ(rights, (std::set<double>{16, 24, 31, 45, 54, 65, 77}));
    EXPECT_EQ(bottoms.size(), 14u);
    EXPECT_EQ(*bottoms.begin(), 28.81);
    EXPECT_EQ(*bottoms.rbegin(), 76.81);
    EXPECT_EQ(items_of(item_kind::line).size(), 5u);
    const print_item title = text_item("MATERIAL TRANSACTION");
    EXPECT_EQ(title.x1, 50 * 144);
    // The texts checked here are placed in units of 144 twips downwards too, unlike the grid's
    // lines of 180: the title lies at 720 twips, not 900.
    EXPECT_EQ(title.y1, 5 * 144);
    EXPECT_TRUE(title.bold);
    EXPECT_EQ(title.fontsize, 11);
    EXPECT_EQ(text_item("12345").x1, 67 * 144);
    EXPECT_EQ(text_item("12345").y1, 33.6 * 144);
}

} // namespace
} // namespace tlv::test
