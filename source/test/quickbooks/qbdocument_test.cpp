// Documents added to QuickBooks from the printed shipment invoice, compared element by
// element as the loopback peer received them.
#include "quickbooks/qbdocument.h"

#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "quickbooks/qb_fixture.h"
#include "quickbooks/qbitems.h"
#include "records/jobline.h"
#include "support/recording_sound.h"
#include "support/temp_drive.h"

namespace tlv {

using qbfields = std::vector<std::pair<std::string, std::string>>;

// Runs the document code against the loopback peer with one shipment, number 1001 for ACME, which
// the tests change as needed. A create call asks whether the number is held and then adds the
// document, made of header lines and row lines; the tests compare what the peer, the scripted
// dialogs and the sound recorded. Other tests call the totals, header and row steps directly to
// see each one alone.
class qbdocument_test : public qb_test {
protected:
    void SetUp() override {
        cfg.datadrive = "C:";
        drive.write_file("C:\\DONE.WAV", "RIFF");
        cfg.donesoundfile = "C:\\DONE.WAV";
        ship.shipperno = "1001";
        ship.customer = "ACME";
        ship.jobno = "J1";
        ship.jobname = "TOWER 2";
        ship.loadnumber = "3";
        ship.pojobno = "PO-77";
        ship.deliverydate = "03/07/26";
        ship.shiprels(1, 1) = "R1";
        ship.shiprels(1, 3) = "FOOTINGS";
    }
    // The invoice rows handed over: a blank row 0, then (quantity, item, description).
    std::vector<invoiceline> rows(const std::vector<std::array<std::string, 3>>& r) const {
        // Row 0 stays blank, so data starts at index 1, and a vector holding row 0 alone counts as
        // an invoice without rows.
        std::vector<invoiceline> out{invoiceline{}};
        for (const auto& [q, i, d] : r) {
            invoiceline l{};
            // Columns 1 and 2 carry the customer and shipper number in capitals. They are taken
            // from ship at the time of the call, so a test changes ship before it builds its rows.
            l[1] = ucase(trimvalue(ship.customer.str()));
            l[2] = ucase(trimvalue(ship.shipperno.str()));
            l[3] = q;
            l[4] = i;
            l[5] = d;
            out.push_back(l);
        }
        return out;
    }
    static std::string dump(const qbfields& f) {
        std::string s;
        for (const auto& [p, t] : f) s += "{\"" + p + "\", \"" + t + "\"},\n";
        return s;
    }
    temp_drive drive;
    recording_sound sound;
    shiprec ship{};
};

TEST_F(qbdocument_test, each_mode_sends_its_header_text_price_and_row_lines) {
    // The P.O. number goes out at a fixed width of 15: 5 characters and 10 blanks. The mode 1
    // invoice carries it as PONumber, the sales order as its first Desc line.
    const std::string blank15 = "PO-77          ";
    const struct {
        const char* what;
        // The mode decides the kind: with both flags off, 1 and 2 make an invoice, 3 a sales
        // order, 4 and 5 an estimate. In mode 1 the sales order flag changes the invoice to a
        // sales order.
        int mode, submode;
        bool salesorders, estimates;
        std::vector<std::array<std::string, 3>> rows;
        std::string kind;
        // One pair per element, its path and its text, in the order received. Item names differ by
        // mode: R*5-20 goes out as "REBAR:#5 REBAR:5-20" on the mode 1 invoice, as "REBAR:5-20" in
        // mode 3 and unchanged in mode 2.
        qbfields fields;
    } cases[] = {
        {"mode 1 invoice priced by the pound, with freight", 1, 0, false, false,
         {{"1,200", "R*5-20", "Straight"}, {"2", "TIE WIRE", "wire"}},
         "Invoice",
         {{"CustomerRef/FullName", "ACME"}, {"RefNumber", "1001"}, {"PONumber", blank15},
          {"DueDate", "2026-03-07"}, {"ShipDate", "2026-03-07"},
          {"InvoiceLineAdd/Desc", ""},
          {"InvoiceLineAdd/Desc", "   Job # J1   Load # 3   TOWER 2"},
          {"InvoiceLineAdd/Desc", ""},
          {"InvoiceLineAdd/Desc", "Releases:   R1   Material For: FOOTINGS"},
          {"InvoiceLineAdd/Desc", ""},
          {"InvoiceLineAdd/ItemRef/FullName", "PER LB"}, {"InvoiceLineAdd/Quantity", "1234"},
          {"InvoiceLineAdd/Rate", "0.3"},
          {"InvoiceLineAdd/Desc", ""},
          {"InvoiceLineAdd/ItemRef/FullName", "FREIGHT"}, {"InvoiceLineAdd/Quantity", "1"},
          {"InvoiceLineAdd/Rate", "125.5"},
          {"InvoiceLineAdd/Desc", ""},
          {"InvoiceLineAdd/ItemRef/FullName", "REBAR:#5 REBAR:5-20"}, {"InvoiceLineAdd/Quantity", "1200"},
          {"InvoiceLineAdd/Rate", "0"},
          {"InvoiceLineAdd/ItemRef/FullName", "WIRE 16GA"}, {"InvoiceLineAdd/Quantity", "2"},
          {"InvoiceLineAdd/Rate", "0"}}},
        {"mode 1 sales order: P.O. number as first line, no dates", 1, 0, true, false,
         {{"4", "TIE WIRE", "wire"}},
         "SalesOrder",
         {{"CustomerRef/FullName", "ACME"}, {"RefNumber", "1001"}, {"ShipAddress/Addr1", "TOWER 2"},
          {"SalesOrderLineAdd/Desc", blank15},
          {"SalesOrderLineAdd/Desc", ""},
          {"SalesOrderLineAdd/Desc", "   Job # J1   Load # 3   TOWER 2"},
          {"SalesOrderLineAdd/Desc", ""},
          {"SalesOrderLineAdd/Desc", "Releases:   R1   Material For: FOOTINGS"},
          {"SalesOrderLineAdd/Desc", ""},
          {"SalesOrderLineAdd/ItemRef/FullName", "PER LB"}, {"SalesOrderLineAdd/Quantity", "1234"},
          {"SalesOrderLineAdd/Rate", "0.3"},
          {"SalesOrderLineAdd/Desc", ""},
          {"SalesOrderLineAdd/ItemRef/FullName", "FREIGHT"}, {"SalesOrderLineAdd/Quantity", "1"},
          {"SalesOrderLineAdd/Rate", "125.5"},
          {"SalesOrderLineAdd/Desc", ""},
          {"SalesOrderLineAdd/ItemRef/FullName", "WIRE 16GA"}, {"SalesOrderLineAdd/Desc", "wire"},
          {"SalesOrderLineAdd/Quantity", "4"}, {"SalesOrderLineAdd/Rate", "0"}}},
        {"mode 2: customer, number and item lines only", 2, 0, false, false,
         {{"1,200", "R*5-20", "Straight"}, {"1", "FOOTING KIT", "kit"}},
         "Invoice",
         {{"CustomerRef/FullName", "ACME"}, {"RefNumber", "1001"},
          {"InvoiceLineAdd/ItemRef/FullName", "R*5-20"}, {"InvoiceLineAdd/Quantity", "1200"},
          {"InvoiceLineGroupAdd/ItemGroupRef/FullName", "FOOTING KIT"}, {"InvoiceLineGroupAdd/Quantity", "1"}}},
        {"mode 3 sales order: steel note, totals, parent items, group line without Desc", 3, 0, false, false,
         {{"1,200", "R*5-20", "Straight"}, {"300", "R*4 BENT", "Bent"}, {"1", "FOOTING KIT", "kit"}},
         "SalesOrder",
         {{"CustomerRef/FullName", "ACME"}, {"RefNumber", "1001"}, {"ShipAddress/Addr1", "TOWER 2"},
          {"SalesOrderLineAdd/Desc", "Domestic Steel is specified in this invoice"},
          {"SalesOrderLineAdd/Desc", ""},
          {"SalesOrderLineAdd/Desc", "Stock = 1200       Fab = 300       Cable = 0"},
          {"SalesOrderLineAdd/Desc", ""},
          {"SalesOrderLineAdd/Desc", "#4 Fab = 300"},
          {"SalesOrderLineAdd/Desc", ""},
          {"SalesOrderLineAdd/Desc", "#5 - 20' Stock = 1200"},
          {"SalesOrderLineAdd/Desc", ""},
          {"SalesOrderLineAdd/Desc", ""},
          {"SalesOrderLineAdd/ItemRef/FullName", "REBAR:5-20"}, {"SalesOrderLineAdd/Desc", "Straight"},
          {"SalesOrderLineAdd/Quantity", "1200"},
          {"SalesOrderLineAdd/ItemRef/FullName", "REBAR:4 BENT"}, {"SalesOrderLineAdd/Desc", "Bent"},
          {"SalesOrderLineAdd/Quantity", "300"},
          {"SalesOrderLineGroupAdd/ItemGroupRef/FullName", "FOOTING KIT"},
          {"SalesOrderLineGroupAdd/Quantity", "1"}}},
        {"mode 4 summary variant: summary rows first, R* and CABLE rows left out", 4, 1, false, false,
         {{"1,200", "R*5-20", "Straight"}, {"300", "R*4 BENT", "Bent"}, {"200", "CABLE", "4 cables"},
          {"2", "TIE WIRE", "wire"}},
         "Estimate",
         {{"CustomerRef/FullName", "ACME"}, {"RefNumber", "1001"}, {"Memo", "TOWER 2"},
          {"EstimateLineAdd/Desc", "4 Cables"},
          {"EstimateLineAdd/Desc", ""},
          {"EstimateLineAdd/ItemRef/FullName", "CABLE ITEM"}, {"EstimateLineAdd/Desc", "Cable"},
          {"EstimateLineAdd/Quantity", "200"},
          {"EstimateLineAdd/ItemRef/FullName", "STOCK ITEM"}, {"EstimateLineAdd/Desc", "Stock Rebar"},
          {"EstimateLineAdd/Quantity", "1200"},
          {"EstimateLineAdd/ItemRef/FullName", "FAB ITEM"}, {"EstimateLineAdd/Desc", "Fabricated Rebar"},
          {"EstimateLineAdd/Quantity", "300"},
          {"EstimateLineAdd/ItemRef/FullName", "WIRE 16GA"}, {"EstimateLineAdd/Desc", "wire"},
          {"EstimateLineAdd/Quantity", "2"}}},
        {"mode 5 estimate: long descriptions end in ETC.", 5, 0, false, false,
         {{"10", "R*5-33", std::string(49, 'x') + "~"}},
         "Estimate",
         {{"CustomerRef/FullName", "ACME"}, {"RefNumber", "1001"}, {"Memo", "TOWER 2"},
          {"EstimateLineAdd/Desc", "Domestic Steel is specified in this invoice"},
          {"EstimateLineAdd/Desc", ""},
          {"EstimateLineAdd/Desc", "Stock = 10       Fab = 0       Cable = 0"},
          {"EstimateLineAdd/Desc", ""},
          {"EstimateLineAdd/Desc", "#5 Stock = 10"},
          {"EstimateLineAdd/Desc", ""},
          {"EstimateLineAdd/Desc", ""},
          {"EstimateLineAdd/ItemRef/FullName", "REBAR:5-33"},
          {"EstimateLineAdd/Desc", std::string(49, 'x') + " ETC."}, {"EstimateLineAdd/Quantity", "10"}}},
    };
    // The first three lines name the cable, stock and fabricated items of the mode 4 summary.
    // Aliases follow, and TIE WIRE goes out as WIRE 16GA, in capitals. The file must exist before
    // the first case, because it is loaded once.
    drive.write_file("C:\\TALVERN\\DATA\\SHIPPER\\QBAlias.txt",
                     "CABLE ITEM\r\nSTOCK ITEM\r\nFAB ITEM\r\nTIE WIRE alias Wire 16ga\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cfg.qbmode = c.mode;
        cfg.qbsubmode = c.submode;
        cfg.qbsalesorders = c.salesorders;
        cfg.qbestimates = c.estimates;
        cfg.qbextraitem421 = "PER LB";
        cfg.qbextraitem422 = "FREIGHT";
        cfg.parmline430 = cfg.parmline431 = true;
        cfg.qbparentitems = true;
        // This value brings the line "Domestic Steel is specified in this invoice" in modes 3 and
        // 5; modes 1 and 2 and the mode 4 summary leave it out.
        curjobline.mtrrequired = "d";
        // Entry 0 is blank and names no group. FOOTING KIT matches, so its row becomes a
        // LineGroupAdd with a quantity but no Desc and no Rate.
        qbgroupitems = {"", "FOOTING KIT"};
        // As a double, 0.3f is slightly more than 0.3, so the price has to become text at float
        // precision to give "0.3".
        ship.priceperlb = 0.3f;
        ship.freighttotal = 125.5f;
        // All cases use number 1001. A document kept from an earlier case could be found under
        // that number and bring up the question whether to proceed.
        peer.added.clear();
        peer.documents.clear();
        std::vector<invoiceline> r = rows(c.rows);
        // The weight 1234.7 is cut to a whole number, not rounded: the PER LB line carries 1234.
        EXPECT_TRUE(qbidocumentcreate(r, ship, 1234.7));
        ASSERT_EQ(peer.added.size(), 1u);
        EXPECT_EQ(peer.added[0].kind, c.kind);
        // Totals lines go by rising size: with 300 bent of #4 and 1200 straight of #5, mode 3
        // sends "#4 Fab = 300" before "#5 - 20' Stock = 1200". In mode 5 a description of 49 x and
        // a tilde goes out as 49 x and " ETC.".
        EXPECT_EQ(peer.added[0].fields, c.fields) << dump(peer.added[0].fields);
        EXPECT_EQ(peer.opensessions, 0);
        EXPECT_EQ(peer.openconnections, 0);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

// The first index of stock is the bar size, with 20 for Other. The second is the length: 1 for 20
// feet, 2 for 30, 3 for 40, 4 for 60 and 5 for the rest. Bent material is kept by size alone, so
// r*4bent20 goes to fab[4] and its 20 is not used.
TEST_F(qbdocument_test, material_totals_count_sizes_classes_and_cables) {
    const std::vector<invoiceline> r = rows({{"1,000", "R*4 X 20", ""},
                                             {"10", "r*4bent20", ""},
                                             {"7", "R*25-40", ""},
                                             {"3", "R*X-60", ""},
                                             {"2.5", "R*5-33", ""},
                                             {"2.5", "R*5-33", ""},
                                             {"120", "MY CABLE 1/2", "6 pcs"},
                                             {"80", "CABLE", "no count"}});
    const qbmaterialtotals t = qbcomputetotals(r);
    EXPECT_EQ(t.stock[4][1], 1000) << "thousands commas count in full";
    EXPECT_EQ(t.fab[4], 10);
    EXPECT_EQ(t.stock[20][3], 7) << "size 25 is Other";
    EXPECT_EQ(t.stock[20][4], 3) << "a non-digit after R* is Other";
    EXPECT_EQ(t.stock[5][5], 4) << "2.5 rounds to 2 (even), then 4.5 to 4";
    // The sum is 1000 + 7 + 3 + 4: the two rows of 2.5 count as 4, and the 10 bent are left out.
    EXPECT_EQ(t.stocktotal, 1014);
    EXPECT_EQ(t.fabtotal, 10);
    EXPECT_EQ(t.cablelength, 200);
    EXPECT_EQ(t.cablecount, 6);
}

// The size and the length class of an item code are the digits it holds: a D or E after the
// size is no exponent ("R*4D40", domestic 40-foot stock of #4) and a blank ends the size
// ("R*4 20"); a cable's count is the number its description begins with.
TEST_F(qbdocument_test, item_codes_are_read_by_their_digits) {
    const std::vector<invoiceline> r = rows({{"40", "R*4D40", ""},
                                             {"20", "R*4 20", ""},
                                             {"30", "R*5E30", ""},
                                             {"60", "R*6E1 60", ""},
                                             {"5", "R*6 E BENT", ""},
                                             {"8", "R*11D 1D", ""},
                                             {"100", "CABLE", "12 6 pcs"}});
    const qbmaterialtotals t = qbcomputetotals(r);
    EXPECT_EQ(t.stock[4][3], 40) << "R*4D40: #4, 40 feet";
    EXPECT_EQ(t.stock[4][1], 20) << "R*4 20: #4, 20 feet";
    EXPECT_EQ(t.stock[5][2], 30);
    // Read as an exponent, 6E1 would be 60 and land under Other. The size ends at the E, leaving
    // #6, and the 60 after the blank gives the length.
    EXPECT_EQ(t.stock[6][4], 60);
    EXPECT_EQ(t.fab[6], 5);
    EXPECT_EQ(t.stock[11][5], 8) << "no length class in 1D";
    EXPECT_EQ(t.stock[20][1] + t.stock[20][2] + t.stock[20][3] + t.stock[20][4] + t.stock[20][5], 0) << "no Other";
    // The sum is 40 + 20 + 30 + 60 + 8; the 5 bent and the 100 of cable stay out.
    EXPECT_EQ(t.stocktotal, 158);
    // The count ends at the first blank: "12 6 pcs" is 12 and not 126.
    EXPECT_EQ(t.cablecount, 12);
}

// Calls the header step alone and lists the lines it appended. The mode 1 invoice above has five
// blank lines in its header; with parmline433 set two remain, one after the releases and one after
// freight.
TEST_F(qbdocument_test, header_lines_follow_the_options) {
    const struct {
        const char* what;
        int mode;
        bool noblank, metric;
        float perlb, lumpsum;
        std::string lumpitem;
        std::vector<std::string> texts; // the Desc of each line, "$item" for a price line
    } cases[] = {
        {"no blank lines keeps the ones after releases and freight", 1, true, false, 0.3f, 0, "",
         {"   Job # J1   Load # 3   TOWER 2", "Releases:   R1   Material For: FOOTINGS", "", "$PER LB", "$FREIGHT", ""}},
        {"lump sum item set but no lump sum: no price line", 1, true, false, 0, 0, "LUMP",
         {"   Job # J1   Load # 3   TOWER 2", "Releases:   R1   Material For: FOOTINGS", "", "$FREIGHT", ""}},
        {"a lump sum", 1, true, false, 0, 900, "LUMP",
         {"   Job # J1   Load # 3   TOWER 2", "Releases:   R1   Material For: FOOTINGS", "", "$LUMP", "$FREIGHT", ""}},
        {"a metric job gets no totals", 3, false, true, 0, 0, "",
         {"Domestic Steel is specified in this invoice", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cfg.qbmode = c.mode;
        cfg.parmline433 = c.noblank;
        cfg.parmline430 = cfg.parmline431 = true;
        cfg.qbextraitem421 = "PER LB";
        cfg.qbextraitem422 = "FREIGHT";
        cfg.qbextraitem423 = c.lumpitem;
        app.imperialsizes = !c.metric;
        app.metricmode = c.metric;
        app.imperialmode = !c.metric;
        curjobline.mtrrequired = "d";
        ship.priceperlb = c.perlb;
        ship.pricelumpsum = c.lumpsum;
        ship.freighttotal = 10;
        qbdocument doc;
        doc.kind = "Invoice";
        qbmaterialtotals t;
        qbaddheaderlines(doc, ship, 100, rows({{"5", "R*4-20", ""}}), t);
        std::vector<std::string> got;
        // The "?" marks a line with neither item nor Desc, which would otherwise look the same as
        // a line with a blank Desc.
        for (const qbdocline& l : doc.lines) got.push_back(l.item.empty() ? l.desc.value_or("?") : "$" + l.item);
        EXPECT_EQ(got, c.texts);
        // The row of 5 straight #4 bars would give a stock total of 5. None of these cases sends
        // totals, so t must still be zero.
        EXPECT_EQ(t.stocktotal, 0);
    }
}

// The group list is matched against the code as it stands in the row, before the name to send is
// worked out: R*KIT matches, then goes out as REBAR:KIT on a sales order but unchanged on an
// invoice or estimate.
TEST_F(qbdocument_test, group_rows_by_kind_and_a_blank_item_is_never_a_group) {
    const struct {
        int mode;
        const char* kind;
        const char* item;
        bool group;
        const char* name;
    } cases[] = {
        {1, "SalesOrder", "R*KIT", true, "REBAR:KIT"}, {1, "Estimate", "R*KIT", true, "R*KIT"},
        {1, "Invoice", "R*KIT", true, "R*KIT"},        {4, "Estimate", "R*KIT", true, "R*KIT"},
        {2, "Invoice", "", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + c.kind);
        cfg.qbmode = c.mode;
        // Entry 0 is blank, so a plain search would match it to a row without an item and turn
        // that row into a group.
        qbgroupitems = {"", "R*KIT"};
        qbdocument doc;
        doc.kind = c.kind;
        std::vector<invoiceline> r = rows({{"2", c.item, "a kit"}});
        qbaddrowlines(doc, ship, r, {});
        // One line comes from two rows: the blank row 0 adds nothing, while a data row with a
        // blank item still adds its line.
        ASSERT_EQ(doc.lines.size(), 1u);
        EXPECT_EQ(doc.lines[0].group, c.group);
        EXPECT_EQ(doc.lines[0].item, c.name);
        EXPECT_FALSE(c.group && doc.lines[0].desc) << "a group line carries no Desc";
    }
}

TEST_F(qbdocument_test, every_number_is_queried_first_and_the_done_sound_follows_the_answer) {
    cfg.qbmode = 3;
    std::vector<invoiceline> r = rows({{"1", "TIE WIRE", ""}});
    EXPECT_TRUE(qbidocumentcreate(r, ship, 1));
    // The first session stays open while the number query opens a second one of its own and closes
    // it again; the add then goes through the first. Each session sends HostQueryRq before
    // anything else.
    EXPECT_EQ(peer.calls, (std::vector<std::string>{"open", "begin", "HostQueryRq", "open", "begin", "HostQueryRq",
                                                    "SalesOrderQueryRq from 1001", "end", "close",
                                                    "SalesOrderAddRq", "end", "close"}));
    EXPECT_TRUE(sound.played.empty()) << "the printout plays it with its closing message in mode 3";

    cfg.qbmode = 2;
    peer.documents.clear();
    EXPECT_TRUE(qbidocumentcreate(r, ship, 1));
    EXPECT_EQ(sound.played.size(), 1u);
}

TEST_F(qbdocument_test, a_number_held_is_asked_about_and_no_sends_nothing) {
    cfg.qbmode = 1;
    peer.documents = {{"Invoice", "1001"}};
    // The two boxes must come in this order. vbDefaultButton2 puts the default on No, so pressing
    // Enter does not create a second invoice with the number.
    dialogs.expect_message("1001 Invoice already exists!\r\n\r\nIf you proceed, another invoice with this number will "
                           "be created!\r\n\r\nProceed anyway? ",
                           vbNo, "Quickbooks Invoice Creation - Invoice Number found!",
                           vbYesNo + vbCritical + vbDefaultButton2)
        .expect_message("1001 Invoice NOT created.", vbOK, "Quickbooks Invoice NOT Created");
    std::vector<invoiceline> r = rows({{"1", "TIE WIRE", ""}});
    EXPECT_FALSE(qbidocumentcreate(r, ship, 1));
    EXPECT_EQ(count("InvoiceAddRq"), 0);
    EXPECT_TRUE(peer.added.empty());
    EXPECT_EQ(peer.opensessions, 0);
    EXPECT_EQ(peer.openconnections, 0);

    // Part of the question's text is enough to match it. Yes adds the invoice although the number
    // is held.
    dialogs.expect_message("Proceed anyway?", vbYes);
    EXPECT_TRUE(qbidocumentcreate(r, ship, 1));
    EXPECT_EQ(peer.added.size(), 1u);
}

// A dropped answer leaves the document with the peer while the caller cannot tell that it was
// stored. Sending again would make a duplicate, so the create fails after one request, and the
// number query of the next attempt finds the document.
TEST_F(qbdocument_test, a_lost_answer_is_not_sent_again_and_the_next_attempt_finds_the_number) {
    const struct {
        int mode;
        const char* kind;
        const char* add;
        const char* found;
    } cases[] = {
        {2, "Invoice", "InvoiceAddRq", "Proceed anyway?"},
        {4, "Estimate", "EstimateAddRq", "1001 Estimate already exists!\r\n\r\nIt is not created again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        cfg.qbmode = c.mode;
        peer.documents.clear();
        peer.added.clear();
        // Cleared once per case and not between the two attempts, so the last count of 1 covers
        // both.
        peer.calls.clear();
        peer.dropanswers = {c.add};
        dialogs.expect_message("The answer of QuickBooks could not be read", vbOK, "")
            .expect_message(std::string("Quickbooks ") + c.kind + " Creation FAILED", vbOK,
                            std::string("Quickbooks ") + c.kind + " Creation Failed", vbCritical);
        std::vector<invoiceline> r = rows({{"1", "TIE WIRE", ""}});
        EXPECT_FALSE(qbidocumentcreate(r, ship, 1));
        EXPECT_EQ(count(c.add), 1) << "sent once";
        EXPECT_EQ(peer.opensessions, 0);
        EXPECT_EQ(peer.openconnections, 0);

        peer.dropanswers.clear();
        // In mode 2 the user may still choose to create a second invoice; in mode 4 the box says
        // that the estimate is not created again.
        dialogs.expect_message(c.found, vbNo, "Quickbooks Invoice Creation - Invoice Number found!");
        if (c.mode < 3) dialogs.expect_message("1001 Invoice NOT created.", vbOK);
        r = rows({{"1", "TIE WIRE", ""}});
        EXPECT_FALSE(qbidocumentcreate(r, ship, 1));
        EXPECT_EQ(count(c.add), 1);
        EXPECT_EQ(peer.added.size(), 1u) << "the peer holds exactly one document";
    }
}

// Each failure shows two boxes, the particular reason and then the general Creation FAILED, and
// the create answers false. A fault is cleared before the next one is set, so each reason shown
// comes from its own cause.
TEST_F(qbdocument_test, failures_show_their_boxes_then_the_creation_failure) {
    cfg.qbmode = 2;
    std::vector<invoiceline> r = rows({{"1", "TIE WIRE", ""}});

    peer.status["InvoiceAddRq"] = {3140, "Invalid reference to Item"};
    dialogs.expect_message("Status: Code = 3140, Message = Invalid reference to Item, Severity = Warn\r\n", vbOK, "")
        .expect_message("Quickbooks Invoice Creation FAILED", vbOK, "Quickbooks Invoice Creation Failed");
    EXPECT_FALSE(qbidocumentcreate(r, ship, 1));
    peer.status.clear();

    peer.openfault = qb_e_singleuserbusy;
    dialogs.expect_message("This QuickBooks company file is open in single user mode and\r\nanother application is "
                           "already accessing it.  Please exit the\r\nother application and run this application again.",
                           vbOK, "")
        .expect_message("Quickbooks Invoice Creation FAILED", vbOK);
    EXPECT_FALSE(qbidocumentcreate(r, ship, 1));
    peer.openfault = 0;

    peer.beginfault = qb_e_notrunning;
    peer.faultdescription = "QuickBooks is not running.";
    // The box gives one code twice, signed and in hex: 4294967296 - 2147220458 = 2147746838, which
    // is 80040416.
    dialogs.expect_message("HRESULT = -2147220458 (80040416) \r\n\r\nQuickBooks is not running.", vbOK, "")
        .expect_message("Quickbooks Invoice Creation FAILED", vbOK);
    EXPECT_FALSE(qbidocumentcreate(r, ship, 1));
    peer.beginfault = 0;

    std::vector<invoiceline> none{invoiceline{}};
    dialogs.expect_message("The invoice has no rows to add.", vbOK).expect_message("Creation FAILED", vbOK);
    EXPECT_FALSE(qbidocumentcreate(none, ship, 1));

    // Status 0 and a returned invoice are not enough: the requestID must be that of the request
    // sent, or the create fails.
    peer.rawanswers["InvoiceAddRq"] =
        "<QBXML><QBXMLMsgsRs><InvoiceAddRs requestID=\"7\" statusCode=\"0\"><InvoiceRet><TxnID>1</TxnID></InvoiceRet>"
        "</InvoiceAddRs></QBXMLMsgsRs></QBXML>";
    dialogs.expect_message("belongs to another request", vbOK).expect_message("Creation FAILED", vbOK);
    EXPECT_FALSE(qbidocumentcreate(r, ship, 1));
    EXPECT_EQ(peer.opensessions, 0);
    EXPECT_EQ(peer.openconnections, 0);
}

// Texts are held with one byte per character and sent as UTF-8: C9 becomes C3 89 and E7 becomes C3
// A7. The peer's fields hold the text after the XML is parsed, so markup characters must come back
// exactly as they were set.
TEST_F(qbdocument_test, markup_and_accented_letters_arrive_unchanged) {
    cfg.qbmode = 3;
    ship.customer = "B&<\"\xC9TOILE\">";
    ship.jobname = "CAF\xC9 & <BAR>";
    // The literal is split after E7 because the letters a and d that follow are hex digits and
    // would be read as part of the escape.
    std::vector<invoiceline> r = rows({{"1", "TIE WIRE", "Fa\xE7" "ade \"A\" & <B>"}});
    EXPECT_TRUE(qbidocumentcreate(r, ship, 1));
    ASSERT_EQ(peer.added.size(), 1u);
    const qbfields& f = peer.added[0].fields;
    EXPECT_EQ(f[0].second, "B&<\"\xC3\x89TOILE\">");
    EXPECT_EQ(f[2].second, "CAF\xC3\x89 & <BAR>");
    // Mode 3 sends no Rate, so the quantity is the last field and the description stands just
    // before it.
    EXPECT_EQ(f.back().first, "SalesOrderLineAdd/Quantity");
    EXPECT_EQ(f[f.size() - 2].second, "Fa\xC3\xA7" "ade \"A\" & <B>");
}

} // namespace tlv
