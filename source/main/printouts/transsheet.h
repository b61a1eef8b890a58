// The material transaction sheet: one blank form on which the shop records material taken
// from stock (a title, three entry lines, a ruled table of seven columns and fourteen rows
// and one filled-in example row), printed after a load list for one customer's variant
// (customer switch 9). It carries no data of the job or the bar list.
#pragma once

namespace tlv {

// Nothing unless customer switch 9 is set; asks first, and prints only on Yes, in a document
// of its own (portrait, no margins).
void materialtransactionsheet();

} // namespace tlv
