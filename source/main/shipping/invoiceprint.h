// The invoice of a shipper: its items priced from the job's unit pricing table into invoice
// lines (quantity, unit, size, description, unit price, extension), or, for the QuickBooks
// invoice modes, item codes and quantities.
#pragma once

#include "records/barline.h"
#include "records/shiprec.h"
#include "shipping/invoicetable.h"

#include <string>
#include <vector>

namespace tlv {

using unitprice_table = std::vector<std::vector<std::string>>;

// One line per item (element 0 of both unused). `qbform`: the QuickBooks form.
std::vector<invoiceline> buildinvoicelines(const std::vector<barline>& items, const unitprice_table& prices,
                                           bool qbform);
// The divisor of a price unit (compared trimmed and upper-cased): KG 2.2046, T 2000, WH and CWT
// 100, any other 1.
double invoiceunitdivisor(std::string_view unit);
// The description of an item code in the unit-price form.
std::string invoicedescription(std::string_view code);

// The invoice of the shipper: the bar lines of its releases (coatings normalised), classed into
// items, priced from the unit pricing file of the shipper's job (that job taken from the job
// master by the shipper's job number; "default" when the job has no file) and printed as the
// invoice per release. A release without its bar list is named first; no line at all gives
// the error sound and prints nothing. False when nothing was printed.
bool printshipinvoice(const shiprec& rec);

} // namespace tlv
