// The bill of lading and the loading report of a shipper on the print preview: the printer
// dialog, the opening questions, the page heading, the release table, the signature or test-bar
// block, the size chart and the page footers ("Page n of  m" on every page once the document
// is complete).
#pragma once

#include "shipping/shipperrules.h"

#include "records/shiprec.h"
#include "shipping/invoicetable.h"

#include <vector>

#include <cstdint>
#include <string>

namespace tlv {

// Kind 1 the loading report, 2 the bill of lading. The record is only read. False when the
// printer dialog was cancelled (nothing printed), the printer did not print the document (or,
// previewed, Print Page(s) printed none of it), or the kind is not one of the two.
bool printbolreport(const shiprec& rec, std::int32_t kind);

// The footer's page text: "Page", the page with one leading blank, " of ", the count with one
// leading blank.
std::string bolpagetext(int page, int count);

// The invoice per release of the lines: heading, invoice-line table with page breaks, total,
// footer; the lines go to the accounting export (or, with the QuickBooks interface on, to its
// document) when the user agrees. In the QuickBooks invoice modes no printer dialog and no
// preview, a closing message instead. False when cancelled or the printer did not take it.
// A locked shipper whose releases changed since its bill of lading says so under the total
// (`changes`, or shippedchanges of the record when none are given).
bool printinvoicereport(const shiprec& rec, const std::vector<invoiceline>& lines, double totalweight,
                        const std::vector<shippedchange>* changes = nullptr);

} // namespace tlv
