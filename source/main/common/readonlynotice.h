// What a read-only grid says when something is typed into it: why nothing is taken, and what
// to press. The screens give their grid one of these while it is locked as a whole
// (spreadgrid::set_readonly_notice).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// "Nothing typed here is taken: " followed by the reason (a sentence of its own).
std::string readonlynotice(std::string_view reason);
// The workstation's read-only mode: preference line 133, a user account that may only view, or
// a data drive the start-up found read-only.
std::string readonlymodenotice();
// A user account of the SQL store without the right to `what` ("modify jobs").
std::string accountrightnotice(std::string_view what);
// What a greyed button says when the logged-in account lacks rights of the SQL store: "Greyed:
// your user account lacks the right Permit Printing Tags. ..." (the rights by their names on
// the EDB User Account Setup screen, joined with "and").
std::string lackedrightstip(const std::vector<std::string_view>& rights);
// A screen opened for viewing only: read-only mode when it is on, else the account's missing
// right to `what`.
std::string viewonlynotice(std::string_view what);

} // namespace tlv
