// The report print routines on the print document.
#include "common/printprims.h"

#include "core/settings.h"
#include "platform/printdoc.h"
#include "support/fake_printers.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

// The constructor's body runs after the printers member is built, so the document starts on the
// fake printers.
class ReportLines : public ::testing::Test {
protected:
    ReportLines() { VSPrinter().startdoc(); }
    const std::vector<print_item>& items() const { return VSPrinter().pages().back().items; }
    fake_printers printers;
};

TEST_F(ReportLines, BoxedAndBandedOutlines) {
    struct {
        bool boxed;
        int line;
        double right;
        double x2, y1, y2;
    } cases[] = {
        {true, 10, 78, 11232, 2364, 2604},
        {false, 10, 78, 11232, 2364, 2844},
        {true, 0, 103, 14832, -36, 204},
        {false, 0, 103, 14832, -36, 444},
    };
    for (auto& c : cases) {
        // The brush is changed before each call, so the final 1 can only come from drawreportline.
        VSPrinter().set_brushstyle(0);
        drawreportline(c.boxed, c.line, 0, c.right);
        // The four cases share one page, so the rectangle just drawn is the last item.
        const print_item& r = items().back();
        EXPECT_EQ(r.kind, item_kind::rectangle);
        EXPECT_EQ(r.x1, 0);
        EXPECT_EQ(r.y1, c.y1) << c.boxed << " " << c.line;
        EXPECT_EQ(r.x2, c.x2);
        EXPECT_EQ(r.y2, c.y2) << c.boxed << " " << c.line;
        EXPECT_FALSE(r.filled);
        EXPECT_EQ(VSPrinter().brushstyle(), 1);
    }
}

TEST_F(ReportLines, PaperSourceFromTheSetupUnlessZero) {
    VSPrinter().set_paperbin(4);
    // Zero means no choice in the setup, so bin 4 set just before must stay.
    cfg.papersource = 0;
    setpaperbinfromsetup();
    EXPECT_EQ(VSPrinter().paperbin(), 4);
    cfg.papersource = 7;
    setpaperbinfromsetup();
    EXPECT_EQ(VSPrinter().paperbin(), 7);
}

} // namespace
} // namespace tlv
