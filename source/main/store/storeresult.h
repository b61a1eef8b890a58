// The result of a data-store operation: done, or failed with an error text for the caller.
#pragma once

#include <string>
#include <utility>

namespace tlv {

struct store_result {
    bool ok = true;
    std::string error; // why it failed; empty when ok

    static store_result failure(std::string why) { return store_result{false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

} // namespace tlv
