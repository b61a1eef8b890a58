// The stock quantity calculator.
#include "barlist/stockqty.h"

#include "core/settings.h"
#include "core/state.h"
#include "barlist/lengthentry.h"
#include "barlist/line_fixture.h"
#include "store/stocklap.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

using test::bar;

constexpr const char* title = "Stock Quantity: Enter your 4 values";

class stockqty_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    stockqty_test() {
        stklaptable(4, 1) = 1920; // #5: 40 ft stock, 2 ft 6 in lap
        stklaptable(4, 2) = 120;
        stklaptable(3, 1) = 1440; // #4: 30 ft stock, 2 ft lap
        stklaptable(3, 2) = 96;
        stklaptable(15, 1) = 12000; // hard metric 15: 12 m stock, 600 mm lap
        stklaptable(15, 2) = 600;
        qtycalcresult = 5;
    }
    // Runs the calculator on one typed answer; the defaults offered are checked.
    std::int32_t calc(const barline& line, std::string_view answer, std::string_view defaults) {
        scripted_dialogs d;
        d.expect_input("This will compute the total quantity of stock bars required", answer, title);
        stockqtycalc(line);
        EXPECT_EQ(d.shown().at(0).detail, defaults);
        return qtycalcresult;
    }
};

TEST_F(stockqty_test, RunsOfLappedStockBars) {
    struct tcase {
        const char* answer;
        std::int32_t total;
    } const cases[] = {
        {"40-0 , 2-6 , 10 , 100-0", 27}, // 10 x 2 full bars, then 10 x 100 ft to 40 ft bars: 6.25 up to 7
        {"40-0,2-6,10,15-0", 4},         // no full bar: 150 ft from 40 ft bars
        {"40-0,2-6,3,40-0", 3},          // one stock length exactly
        {"40-0,0,2,80-0", 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calc(bar("5", 1), c.answer, "40-00 , 2-06 , 1 , 9000-0 "), c.total) << c.answer;
        EXPECT_EQ(drive.errorsounds(), 0) << c.answer;
    }
}

TEST_F(stockqty_test, ALapNotShorterThanTheStockIsRefusedWithTheReason) {
    scripted_dialogs d;
    d.expect_input("This will compute the total quantity of stock bars required", "20-0,20-0,1,100-0", title);
    d.expect_message("The lap 20-00 is not shorter than the stock length 20-00: a run of 100-00 cannot be made",
                     vbOK, "Stock Quantity");
    stockqtycalc(bar("5", 1));
    EXPECT_EQ(qtycalcresult, 5) << "the quantity stays";
    EXPECT_EQ(drive.errorsounds(), 1);
}

TEST_F(stockqty_test, RefusalsLeaveTheQuantity) {
    for (const char* answer : {"40-0,2-6,10", "40-0,2-6,0,100-0", ",2-6,10,100-0", "40-0,2-6,10,0", "", "1,2,3,4,5"}) {
        qtycalcresult = 5;
        EXPECT_EQ(calc(bar("5", 1), answer, "40-00 , 2-06 , 1 , 9000-0 "), 5) << "'" << answer << "'";
    }
    EXPECT_EQ(drive.errorsounds(), 6);
}

TEST_F(stockqty_test, DefaultsOfTheLinesSize) {
    calc(bar("", 1), "", "30-00 , 2-00 , 1 , 9000-0 "); // no size-grade: bar size 4
    app.imperialsizes = false;
    app.hardmetricsizes = true;
    calc(bar("", 1), "", "39-042 , 1-112 , 1 , 9000-0 "); // size 15, its millimetres in quarter inches
    app.imperialmode = false;
    app.metricmode = true;
    calc(bar("15", 1), "", "12000 , 600 , 1 , 9000-0 ");
}

TEST_F(stockqty_test, LapTypedAsACode) {
    // 40 bar diameters of #5 lap 100 quarter inches (2 ft 1 in).
    EXPECT_EQ(calc(bar("5", 1), "40-0, 40D ,10,100-0", "40-00 , 2-06 , 1 , 9000-0 "), 27);
    EXPECT_EQ(calc(bar("5", 1), "40-0,40D,2,77-11", "40-00 , 2-06 , 1 , 9000-0 "), 4) << "two bars lapped 2 ft 1 in cover the run exactly";
}

} // namespace
} // namespace tlv
