// The group items of QuickBooks, read once at start-up in a session of their own: the
// document lines need to know which item names stand for a group.
#pragma once

#include <string>
#include <vector>

namespace tlv {

// The upper-cased names of the group items in QuickBooks' order; element 0 is the first.
// Reset to one empty element before the customer list is built; with no group item that one
// empty element remains.
extern std::vector<std::string> qbgroupitems;

// Resets qbgroupitems to one empty element.
void resetqbgroupitems();

// Reads up to 4999 items of QuickBooks and keeps the names of the group items among them.
// An error is shown (its description, titled "Error"); what was read before it stays.
void qbiitemsquery();

} // namespace tlv
