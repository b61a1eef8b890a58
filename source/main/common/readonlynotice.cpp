// The texts read-only grids show when something is typed into them.
#include "common/readonlynotice.h"

#include "core/settings.h"

namespace tlv {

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

std::string viewonlynotice(std::string_view what) {
    return cfg.readonlymode ? readonlymodenotice() : accountrightnotice(what);
}

} // namespace tlv
