// A printed shipment invoice made into a QuickBooks invoice, estimate or sales order: the
// document model (header fields and lines in order), its add request in the schema's element
// order, the text, price and summary lines, the lines of the invoice rows and the creation
// in a session of its own.
#pragma once

#include "quickbooks/qbxml.h"
#include "records/shiprec.h"
#include "shipping/invoicetable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// One document line: a text line (Desc only), a price or item line, or a group line.
struct qbdocline {
    bool group = false;
    std::string item; // ItemRef (ItemGroupRef) FullName; "" sets none
    std::optional<std::string> desc;
    std::optional<std::string> quantity; // number texts
    std::optional<std::string> rate;
};

struct qbdocument {
    std::string kind; // "Invoice", "Estimate" or "SalesOrder"
    std::string customer;
    std::string refnumber;
    std::optional<std::string> shipaddr1, ponumber, duedate, shipdate, memo; // dates YYYY-MM-DD
    std::vector<qbdocline> lines;

    void text(std::string desc) { lines.push_back({false, {}, std::move(desc), {}, {}}); }
    void price(std::string item, std::string quantity, std::string rate) {
        lines.push_back({false, std::move(item), {}, std::move(quantity), std::move(rate)});
    }
};

// The add request (InvoiceAddRq, EstimateAddRq, SalesOrderAddRq) of a document.
qbelement qbdocumentaddrq(const qbdocument& doc);
// The qbXML kind of the document the settings make: "SalesOrder", "Estimate" or "Invoice"
// (the same decision as qbidocumentkindname).
std::string qbdocumentkind();

// The material totals of the invoice rows (stock by size and length class, fabricated by
// size, cable length and count).
struct qbmaterialtotals {
    std::int32_t stock[21][6] = {};
    std::int32_t fab[21] = {};
    std::int32_t stocktotal = 0;
    std::int32_t fabtotal = 0;
    std::int32_t cablelength = 0;
    std::int32_t cablecount = 0;
};
// The totals of rows 1 on of `rows` (columns 3, 4 and 5).
qbmaterialtotals qbcomputetotals(const std::vector<invoiceline>& rows);

// The text and price lines of mode 1 and the steel-origin, totals and size lines of modes 3
// to 5 (computing `totals` when they are needed).
void qbaddheaderlines(qbdocument& doc, const shiprec& rec, double totalweight, const std::vector<invoiceline>& rows,
                      qbmaterialtotals& totals);
// The summary rows of the summary variant, then one line per row (rows may be inserted and
// descriptions rewritten).
void qbaddrowlines(qbdocument& doc, const shiprec& rec, std::vector<invoiceline>& rows, const qbmaterialtotals& totals);

// Adds the invoice of `rows` (row 1 on; columns 1 customer, 2 number, 3 quantity, 4 item,
// 5 description) to QuickBooks. True when QuickBooks answered with the created document.
// Every failure is shown; nothing is sent twice: a number QuickBooks already holds is
// reported before anything is added.
bool qbidocumentcreate(std::vector<invoiceline>& rows, const shiprec& rec, double totalweight);

// Makes the shipping invoice hand its documents to QuickBooks.
void install_qbinvoicehandover();

} // namespace tlv
