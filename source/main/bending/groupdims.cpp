// Pitch counts of the looped shapes and dimensions read back from tag fields.
#include "bending/groupdims.h"

#include "bending/specialshapes.h"
#include "common/bendtypegroups.h"
#include "common/lengthtext.h"
#include "common/text.h"
#include "core/tagformatflags.h"

namespace tlv {

namespace {

// Counts how many pitches J fit the free length of a looped shape, with the dimensions given
// directly or parsed from tag texts. The text route fills all twelve dimensions and hands them to
// the same count. The positions here are 1-based, from A at 1 to R at 12, and must match the order
// in which the dimensions are stored.
enum dimpos : int { A = 1, B, C, D, E, F, G, J, O, H, K, R };

// a / j truncated and the result when it divides exactly (plus `extra_pitch`), else 0.
std::int32_t pitches(std::int64_t free, std::int64_t j, std::int64_t compare, std::int64_t extra_pitch) {
    // The caller must have ruled out j = 0. With j 25, a free length of 100 gives 4, while 110
    // also gives 4 but 4 * 25 is not 110, so the result is 0.
    const std::int64_t a = free / j;
    if (a * j != compare) return 0;
    const std::int64_t n = a + extra_pitch;
    return n >= INT32_MIN && n <= INT32_MAX ? static_cast<std::int32_t>(n) : 0;
}

} // namespace

std::int32_t dimsfromtext(std::string_view type, const std::vector<std::string>& tagfields) {
    benddims dims{};
    for (int k = 1; k <= 12; ++k) {
        const std::size_t field = static_cast<std::size_t>(dimletterindex(dimletterorder_text.substr(k - 1, 1)));
        std::string f = field < tagfields.size() ? tagfields[field] : std::string();
        // A dash goes in before the last three characters, so 12063 is parsed as 12-063; texts of
        // three characters or fewer stay as they are.
        if (barcodestdformat && f.size() > 3) f = f.substr(0, f.size() - 3) + "-" + f.substr(f.size() - 3);
        dims[k] = parselength(f);
    }
    return checkgroupdims(type, dims);
}

std::int32_t checkgroupdims(std::string_view type, const benddims& dims) {
    const std::int64_t extra = getspecialtypeextradim(type, dims);
    auto v = [&](int k) { return static_cast<std::int64_t>(dims[k]); };
    const std::int64_t j = v(J);

    if (isbendtype3group(type)) {
        std::int64_t free;
        if (sametext(type, "3D")) free = v(O) - v(B) - v(K) - v(F);
        else if (extra > 0) free = v(O) - v(B) - v(K) - v(D);
        else free = v(O) - v(B) - v(K) - v(D) - v(K) - v(F);
        if (j == 0) return 0;
        // With less than one pitch of free length the count is 1 only if C, D and K are given and
        // E is not.
        if (free < j) return v(C) > 0 && v(D) > 0 && v(K) > 0 && v(E) == 0 ? 1 : 0;
        // The 3A family counts one more than the quotient: free 100 with J 25 gives 5.
        return pitches(free, j, free, 1);
    }
    if (type == "S4A") {
        const std::int64_t free = v(O) - v(B) - v(D) - v(F) - extra;
        if (j == 0) return 0;
        if (free < j) return v(C) > 0 && v(D) > 0 && v(E) == 0 ? 1 : 0;
        return pitches(free, j, free, 0);
    }
    if (type == "S4B") {
        const std::int64_t free = v(O) - v(D) - v(E);
        if (j == 0) return 0;
        // The quotient comes from the full free length but is checked against the length less the
        // extra: free 110, extra 10 and J 25 give 4, as 4 * 25 = 100.
        return pitches(free, j, free - extra, 0);
    }
    if (type == "S4C") {
        const std::int64_t free = v(O) - v(D) + extra;
        if (j == 0) return 0;
        return pitches(free, j, free, 0);
    }
    return 0;
}

} // namespace tlv
