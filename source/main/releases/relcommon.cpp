// Small texts the releases screen and its reports share.
#include "releases/relcommon.h"

#include "common/lengthconv.h"
#include "common/number.h"
#include "common/text.h"
#include "core/state.h"
#include "jobtracker/jtmclient.h"


#include <cstdint>

namespace tlv {

std::string jtmresource(std::string_view job, std::string_view release, bool wholejob) {
    return wholejob ? jtmjobpath(job) : jtmrelpath(job, release);
}

std::string leadnum(long long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

std::string relweighttext(const relline& r, int c1, int c2) {
    double pounds = 0;
    for (int c = c1; c <= c2; ++c) pounds += r.reltotals(20, c);
    if (app.parmsossizemode) pounds *= 0.9072;
    const double whole = round_half_even(pounds);
    // Checked before the cast, because a double outside the int32 range has no defined conversion;
    // such a sum gives an empty text.
    if (whole > 2147483647.0 || whole < -2147483647.0) return {};
    return weighttotons(static_cast<std::int32_t>(whole));
}

} // namespace tlv
