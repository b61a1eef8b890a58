// The texts read-only grids show when something is typed into them.
#include "common/readonlynotice.h"

#include "core/settings.h"

namespace tlv {

// Builds the sentences that explain why typing is refused or a button is greyed. The read-only and
// account notices both pass their reason through readonlynotice, so they share one opening, and
// viewonlynotice picks between them.
std::string readonlynotice(std::string_view reason) {
    return "Nothing typed here is taken: " + std::string(reason);
}

std::string readonlymodenotice() {
    return readonlynotice("Talvern is in read-only mode on this workstation (setup preference line 133, a user "
                          "account that may only view, or a data drive that cannot be written). Data can be changed "
                          "only outside read-only mode.");
}

std::string accountrightnotice(std::string_view what) {
    return readonlynotice("your user account may not " + std::string(what) +
                          ". An administrator can give it that right on the EDB User Account Setup screen.");
}

std::string lackedrightstip(const std::vector<std::string_view>& rights) {
    std::string names;
    // Rights A, B and C give "A, B and C". The test for the first name comes before the test for
    // the last, so a single right gets no " and " in front.
    for (std::size_t i = 0; i < rights.size(); ++i)
        names += (i == 0 ? "" : i + 1 == rights.size() ? " and " : ", ") + std::string(rights[i]);
    return "Greyed: your user account lacks the right" + std::string(rights.size() == 1 ? " " : "s ") + names +
           ". An administrator can give " + (rights.size() == 1 ? "it" : "them") +
           " on the EDB User Account Setup screen (setup menu).";
}

std::string viewonlynotice(std::string_view what) {
    // Read-only mode is tested first, since a right given to the account would not lift it.
    return cfg.readonlymode ? readonlymodenotice() : accountrightnotice(what);
}

} // namespace tlv
