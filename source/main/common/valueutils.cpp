// Small value utilities.
#include "common/valueutils.h"

#include "common/number.h"

#include <algorithm>

namespace tlv {

// Rounding and the even test both rest on whole_part, and the two database-value helpers share one
// treatment of Null.
double roundup(double x) { return whole_part(x + 0.9999999); }

bool iseven(std::int32_t number) {
    // Rounding down also suits negatives: -3 halves to -1.5, goes down to -2, and -4 is not -3.
    return static_cast<double>(number) == 2 * whole_part(static_cast<double>(number) / 2);
}

std::string nulltoempty(const dbvalue& value) { return value ? *value : std::string(); }

std::string nulltoemptynoquotes(const dbvalue& value) {
    std::string text = nulltoempty(value);
    std::erase(text, '"');
    return text;
}

int findcharbackward(int position, std::string_view text, char ch) {
    // A position of 0 or less skips the loop and gives 0.
    const int last = std::min(position, static_cast<int>(text.size()));
    for (int i = last; i >= 1; --i)
        if (text[static_cast<std::size_t>(i - 1)] == ch) return i;
    return 0;
}

} // namespace tlv
