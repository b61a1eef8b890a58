// The invoice's item classing: codes by QuickBooks mode, merged items, feet and piece
// quantities, stock lengths and the customer stock rule.
#include "shipping/invoiceclassing.h"

#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "shipping/invoicetable.h"
#include "store/custswitches.h"
#include "store/letterheads.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

// Checks how bar lines are grouped into invoice items, and which code, quantity and weight each
// item gets. The fixture sets up three materials and a blank job line in the global state; a test
// picks the QuickBooks mode and job fields, builds lines with bar() and reads the result of
// classinvoiceitems. These settings must be in place before the call, because the classing reads
// them from the globals. Lines and items both count from 1, with entry 0 left blank.
class InvoiceClassing : public ::testing::Test {
  protected:
    InvoiceClassing() {
        reset_all_state();
        // The factor decides how a quantity is counted: L by weight, here 1.043 lb per foot, Q by
        // pieces and F by feet.
        test::put_material(1, "R", "I", "#5", "#5-60", 1.043).wtfactor = "L";
        test::put_material(2, "A", "", "CHAIR", "", 0).wtfactor = "Q";
        test::put_material(3, "A", "", "WIRE", "", 0).wtfactor = "F";
        curjobline = jobline{};
        curjobline.szish = "I";
        cfg.qbmode = 0;
    }
    // The tests change globals such as cfg and curjobline, so the state is also reset afterwards
    // for whatever runs next.
    ~InvoiceClassing() override { reset_all_state(); }
    // Lengths are in quarter inches, 48 to the foot: 480 is 10 ft and 1920 is 40 ft.
    static barline bar(std::string_view size, std::int32_t qty, std::int32_t quarters, std::string_view ep = "",
                       std::string_view typ = "") {
        barline b{};
        b.szgr = size;
        b.qty = qty;
        b.taglen = quarters;
        b.ep = ep;
        b.typ = typ;
        return b;
    }
    std::vector<std::string> codes(const invoiceclassing& c) const {
        std::vector<std::string> out;
        for (std::size_t i = 1; i < c.items.size(); ++i) out.push_back(trimvalue(c.items[i].szgr));
        return out;
    }
};

TEST_F(InvoiceClassing, ModeZeroMergesEpoxyRebarAndKeepsAccessoriesApart) {
    std::vector<barline> lines{barline{}, bar("#5", 10, 480, "E"), bar("#5", 10, 480, "E"),
                               bar("#5", 2, 480, "E", "17"), bar("CHAIR", 5, 0), bar("CHAIR", 7, 0)};
    const invoiceclassing c = classinvoiceitems(lines);
    // The code is the size without its #, followed by the coating. The bent line joins the
    // straight ones, but the two chair lines stay two items.
    EXPECT_EQ(codes(c), (std::vector<std::string>{"5E", "CHAIR", "CHAIR"}));
    // 10 bars of 10 ft at 1.043 lb/ft: 104 lb each line, 21 lb for the two bent bars.
    EXPECT_EQ(c.items[1].qty, 104 + 104 + 21);
    // Pounds only: the 12 chairs add nothing to it.
    EXPECT_EQ(c.totalweight, 229);
    EXPECT_EQ(trimvalue(c.items[2].code), "stk");
    EXPECT_EQ(c.items[2].qty, 5);
    EXPECT_EQ(c.items[3].qty, 7);
}

TEST_F(InvoiceClassing, FeetAccessoryCountsFeet) {
    std::vector<barline> lines{barline{}, bar("WIRE", 3, 480)};
    const invoiceclassing c = classinvoiceitems(lines);
    ASSERT_EQ(c.items.size(), 2u);
    // 3 pieces of 480 quarters: 480 / 48 = 10 ft each, so 30 ft.
    EXPECT_EQ(c.items[1].qty, 30);
}

TEST_F(InvoiceClassing, DocumentModesStockLengthsAndBent) {
    // 1920 quarters are exactly 40 ft and give a stock code; 1919, a quarter inch less, does not.
    // A bend type rules stock out even at 40 ft. 960, or 20 ft, gives a stock code only in the
    // last case, where the job's F also turns the D in the code into I.
    struct { int mode; std::int32_t quarters; const char* typ; const char* foreign; const char* code; } cases[] = {
        {3, 1920, "", "", "5ED40"},
        {4, 1919, "", "", "5EDBENT"},
        {3, 1920, "17", "", "5EDBENT"},
        {3, 960, "", "", "5EDBENT"},
        {4, 960, "", "F", "5EI20"},
    };
    for (const auto& c : cases) {
        cfg.qbmode = c.mode;
        curjobline.mtrrequired = c.foreign;
        std::vector<barline> lines{barline{}, bar("#5", 1, c.quarters, "E", c.typ)};
        const invoiceclassing r = classinvoiceitems(lines);
        EXPECT_EQ(codes(r), std::vector<std::string>{c.code}) << c.mode << " " << c.quarters;
        // k9 carries the number of bars, here 1.
        EXPECT_EQ(r.items[1].k9, 1);
    }
}

TEST_F(InvoiceClassing, CustomerStockRuleCountsPiecesOfTwentyAndThirtyFeet) {
    // The rule depends on the customer's name, found through the job's company index, so both must
    // be set before the call.
    comptable(1, 1) = "OSKE STEEL";
    curjobline.companyindex = 1;
    // 1440 / 48 = 30 ft is a stock length and is counted in pieces; 1392 / 48 = 29 ft is not, and
    // is weighed.
    std::vector<barline> lines{barline{}, bar("#5", 4, 1440, "B"), bar("#5", 4, 1392, "B")};
    const invoiceclassing c = classinvoiceitems(lines);
    EXPECT_EQ(codes(c), (std::vector<std::string>{"530B", "5B"}));
    EXPECT_EQ(trimvalue(c.items[1].code), "stk");
    EXPECT_EQ(c.items[1].qty, 4);
    // Only the 29 ft bars weigh: 4 x 29 x 1.043 = 120.988.
    EXPECT_EQ(c.items[2].qty, 121);
    EXPECT_EQ(c.totalweight, 121);
    // Cleared again so that the customer rule does not carry over into another test.
    comptable(1, 1) = "";
}

TEST_F(InvoiceClassing, SubItemMarkersOnlyWhenSet) {
    cfg.qbmode = 3;
    cfg.qbparentitems = true;
    std::vector<barline> lines{barline{}, bar("#5", 1, 1920, "E"), bar("CHAIR", 2, 0)};
    const invoiceclassing c = classinvoiceitems(lines);
    // The marker R* goes before the rebar code only; the accessory keeps its plain code.
    EXPECT_EQ(codes(c), (std::vector<std::string>{"R*5ED40", "CHAIR"}));
    cfg.qbparentitems = false;
}

// An accounting interface stand-in that describes straight and bent lines.
struct describing_handover : invoicehandover {
    // Looks at the bend type alone, so lines of different length and count can share a
    // description.
    std::string barlinedescription(const barline& line) override { return isblank(line.typ) ? "Straight" : "Stirrup"; }
};

TEST_F(InvoiceClassing, DocumentModesKeepLinesOfOtherDescriptionsApart) {
    cfg.qbmode = 3;
    std::vector<barline> lines{barline{}, bar("#5", 1, 1919, "E"), bar("#5", 2, 480, "E", "17"),
                               bar("#5", 3, 1000, "E")};
    describing_handover fake;
    install_invoicehandover(&fake);
    const invoiceclassing c = classinvoiceitems(lines);
    // Taken out before the checks, as the object is local and the second half needs the interface
    // to be absent.
    install_invoicehandover(nullptr);
    EXPECT_EQ(codes(c), (std::vector<std::string>{"5EDBENT", "5EDBENT"}));
    EXPECT_EQ(trimvalue(c.items[1].commentexpanded), "Straight");
    EXPECT_EQ(c.items[1].k9, 1 + 3);
    EXPECT_EQ(trimvalue(c.items[2].commentexpanded), "Stirrup");
    // Without the accounting interface the description says so rather than reading blank.
    std::vector<barline> again{barline{}, bar("#5", 1, 1919, "E")};
    const invoiceclassing d = classinvoiceitems(again);
    EXPECT_EQ(trimvalue(d.items[1].commentexpanded), "Accounting description not there yet");
}

} // namespace
} // namespace tlv
