// The customer (contractor) list the jobs screen's type-ahead offers: built once while the
// program runs, from QuickBooks when it is in use (the branch quickbooks/ installs), else from
// the contractor list file.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tlv {

// Entry i (1-based; element 0 unused): first the key, second the customer name.
extern std::vector<std::pair<std::string, std::string>> contractorlist;
// The list has entries.
extern bool qbcustomerpick;

// Builds the list once. With app.qbactive: "Building Customer List - Please Wait . . ." in the
// display box for half a second, then the installed QuickBooks branch (none installed builds
// nothing). Otherwise every line of the file named by preference line 155 whose first two
// comma-separated fields (quotes removed) are both non-blank gives an entry. A missing file
// gives none. Later calls do nothing.
void contractorlistinit();
// Installs the QuickBooks branch; an empty function removes it.
void install_contractorlist_quickbooks(std::function<void()> read);

} // namespace tlv
