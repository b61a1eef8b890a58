// The customer (contractor) list the jobs screen's type-ahead offers: built once while the
// program runs, from the contractor list file when QuickBooks is not in use.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tlv {

// Entry i (1-based; element 0 unused): first the key, second the customer name.
extern std::vector<std::pair<std::string, std::string>> contractorlist;
// The list has entries.
extern bool qbcustomerpick;

// Builds the list once: every line of the file named by preference line 155 whose first two
// comma-separated fields (quotes removed) are both non-blank gives an entry. A missing file
// gives none. Later calls do nothing.
void contractorlistinit();

} // namespace tlv
