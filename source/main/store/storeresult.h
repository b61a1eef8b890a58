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

// A yes-or-no question put to the data store ("is the list there?", "has it tagged lines?"):
// `yes` is the answer when `read` is ok. When the store could not answer (a lost server, a
// file that cannot be read) `read` says why, and the caller does nothing that depends on it.
struct store_answer {
    store_result read;
    bool yes = false;
};

} // namespace tlv
