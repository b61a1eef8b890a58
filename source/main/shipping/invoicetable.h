// The invoice per release's line table (heading, lines, total) and the accounting export: one
// comma-separated line of 42 fields appended per printed invoice line, and the running number
// of preference line 218 raised once the invoice's last line is written.
#pragma once

#include "records/barline.h"
#include "records/shiprec.h"

#include <array>
#include <string>
#include <vector>

namespace tlv {

// One invoice line: fields 1 Quantity, 2 Unit, 3 Item, 4 Description, 5 Unit Price, 6 Extension,
// 7 a further text (element 0 unused).
using invoiceline = std::array<std::string, 8>;

// A text for the export: trimmed, between double quotes, inner quotes doubled.
std::string exportquoted(std::string_view text);
// The export line of invoice line `line` of an invoice of `count` lines, dated `today`
// (MM/DD/YY); the customer's key from the contractor list (empty field when not listed).
// The running number (the last field) is `number`; without it, `acctexportnumber`.
std::string invoiceexportline(const shiprec& rec, const invoiceline& line, int count, std::string_view today);
std::string invoiceexportline(const shiprec& rec, const invoiceline& line, int count, std::string_view today,
                              std::string_view number);

// One printing of the invoice-line table.
struct invoicetable {
    double total = 0;
    int exported = 0;
    bool handover = false;   // the user agreed to export
    bool exportfailed = false;
    // The running number of the invoice's export lines, taken from preference line 218 when
    // its first line is exported ("" before).
    std::string exportnumber;
    // The lines to export once the invoice printed: the shipper, the line, the invoice's count.
    struct pendingline {
        shiprec rec;
        invoiceline line;
        int count = 0;
    };
    std::vector<pendingline> pending;
    // With the QuickBooks interface on: the lines handed to it (customer, shipper number,
    // quantity, description, field 7), in place of the export file.
    std::vector<invoiceline> qblines{invoiceline{}};
};
extern invoicetable invoicetab;

// The QuickBooks document of an invoice: its kind name and its creation. The standard link
// has no QuickBooks to talk to and creates nothing; tests and the interface install their own.
struct invoicehandover {
    virtual ~invoicehandover() = default;
    // "Invoice", "Estimate" or "Sales Order".
    virtual std::string kindname();
    // True when the document was created.
    virtual bool create(const std::vector<invoiceline>& lines, const shiprec& rec, double totalweight);
    // The accounting description of a bar line (Straight, Bent Bar, Stirrup ...). The standard
    // link has none and says so.
    virtual std::string barlinedescription(const barline& line);
};
invoicehandover& invoicelink();
// nullptr puts the standard link back.
void install_invoicehandover(invoicehandover* link);

void invoicetableheadingblock();
// Line j of `lines` printed; with the hand-over on, kept to be exported once the invoice printed
// (invoiceexportprinted).
void invoicelineblock(const shiprec& rec, const std::vector<invoiceline>& lines, int j);
// The lines kept by invoicelineblock exported, when the invoice `printed` (a printer or the PDF
// file took it); else none is, and that is said. The first line exported takes the running
// number of preference line 218 (read and raised under the preferences' lock, so two
// workstations never export under one number) and every line of the invoice carries it. A
// file that cannot be written says so; when not even the first line was written the number is
// given back, unless another workstation took the next one meanwhile.
void invoiceexportprinted(bool printed);
void invoicetotalblock();
// The x (tenths) and alignment of invoice cell k.
double invoicecolumnx(int k, bool& rightalign);

} // namespace tlv
