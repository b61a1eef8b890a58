// The result of a data-store operation: done, or failed with an error text for the caller.
#pragma once

#include <string>
#include <utility>

namespace tlv {

struct store_result {
    bool ok = true;
    std::string error; // why it failed; empty when ok
    int code = 0;      // the system's error number of a failed file step (errno); 0 when none

    static store_result failure(std::string why, int code = 0) {
        return store_result{false, std::move(why), code};
    }
    explicit operator bool() const { return ok; }
};

} // namespace tlv
