// Standard dimensions of bent lines.
#include "barlist/standarddims.h"

#include "core/settings.h"
#include "barlist/bendletters.h"
#include "barlist/linecategories.h"
#include "bending/bendtypecodes.h"
#include "common/barsize.h"
#include "common/bendtypegroups.h"
#include "common/number.h"
#include "common/text.h"
#include "detailing/hooklengths.h"

#include <cstdlib>
#include <initializer_list>
#include <string>

namespace tlv {

namespace {

// Fills one empty dimension of a bent line from its bend type and bar size. Guards first refuse
// lines, letters and values that must stay as they are, then a custom shape's own length is tried,
// and last a switch on the letter applies the type's rule. Some rules copy from or compare with
// another dimension, so A and B should be filled before the letters that depend on them.
enum : int { A = 1, B = 2, E = 5, F = 6, G = 7, J = 8, O = 9, H = 10, K = 11, R = 12 };

bool one_of(std::string_view type, std::initializer_list<std::string_view> types) {
    for (auto t : types)
        if (type == t) return true;
    return false;
}

// J gets no standard value for these types.
bool no_standard_j(const std::string& type) {
    if (isbendtype3group(type)) return true;
    // Goes by the number read from the type, not by its exact text.
    const double lead = round_half_even(valdigits(type));
    if (lead == 19 || lead == 34) return true;
    return one_of(type, {"S4A", "T7A", "T14", "T18", "S9E"});
}

// Types whose G takes the value of A when their standard G is only a little off it.
bool equal_hook_type(const std::string& type) {
    return one_of(type, {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "T1", "T2", "T4", "T7", "T7D",
                         "T7E", "T11", "T12", "T13"});
}

} // namespace

void filldefaultdim(std::int16_t n, barline& line, bool& changed) {
    changed = false;
    const std::string type = trimvalue(line.typ);
    // The range test stands before the read of dim[n], so a bad n never indexes the array. A value
    // that is not 0 is never replaced.
    if (!isbentline(line) || n < 1 || n > 12 || line.dim[n] != 0 || !bendtypeusesletter(type, n)) return;
    const bool custom = findcustomshape(type) > 0;
    // A filter ahead of the switch: a rule added there for another letter has no effect until the
    // letter is let through here. Custom shapes pass with any letter, since they may have their
    // own length.
    const bool ruled = custom || n == A || n == F || n == G || n == J || n == H || (n == E && type == "SPS") ||
                       (n == O && type == "B2A") || (n == K && (type == "B12" || type == "B17")) ||
                       (n == R && type == "S9E");
    if (!ruled) return;

    const std::int16_t size = sizenumberfromtext(line.szgr);
    auto standard = [size](int m, std::string_view t) -> std::int32_t {
        return hooklenforsize(static_cast<std::int16_t>(m), t, size, false);
    };
    // Leaves `changed` false although the dimension was filled. A result of 0 means no own length,
    // and the general rules below then apply.
    if (custom) {
        if (const std::int32_t own = standard(n, type); own != 0) {
            line.dim[n] = own;
            return;
        }
    }
    const bool line10 = !cfg.parmline10; // preference line 10 is Y
    auto& dim = line.dim;

    switch (n) {
    case A:
    case G:
        if (type == "T3" || !line10) return;
        // Set before the lookup, so it reports that the rule applied, even if the standard length
        // is 0.
        changed = true;
        if (type == "T22" || (n == G && (type == "T23" || type == "T24"))) {
            dim[n] = 7;
            return;
        }
        dim[n] = standard(n, type);
        // With A at 18, a standard G of 20 is 2 off and becomes 18, while a G of 23 is 5 off and
        // stays. If A is still 0, G keeps its standard value.
        if (n == G && dim[A] > 0 && equal_hook_type(type)) {
            const std::int64_t apart = std::llabs(static_cast<std::int64_t>(dim[G]) - dim[A]);
            if (apart >= 1 && apart <= 4) dim[G] = dim[A];
        }
        return;
    case E:
        // The length is looked up under type S3, not the line's own type, and `changed` stays
        // false.
        if (type == "SPS") dim[E] = standard(A, "S3");
        return;
    case F:
        if (type == "4A") {
            // Copies B as it stands: if B is still 0, F stays 0 and `changed` is set all the same.
            dim[F] = dim[B];
            changed = true;
        } else if (type == "SPS") {
            dim[F] = standard(A, "S3");
        }
        return;
    case J:
        if (!line10 || no_standard_j(type)) return;
        dim[J] = standard(J, type);
        changed = true;
        return;
    case O:
        if (type == "B2A") dim[O] = standard(A, "S4");
        return;
    case H:
        if (!line10 || type == "T24") return;
        // The first letter decides, so SPS gets a standard H as well.
        if (type.starts_with('S') || type.starts_with('T') || type == "B11" || type == "B16") {
            dim[H] = standard(H, type);
            changed = true;
        }
        return;
    case K:
        // Both types borrow a length from a tie type: B12 the A of S4, B17 the J of S8.
        if (type == "B12") dim[K] = standard(A, "S4");
        else if (type == "B17") dim[K] = standard(J, "S8");
        return;
    case R:
        if (type == "S9E" && line10) {
            // Takes the A length of S4, not a value of S9E itself.
            dim[R] = standard(A, "S4");
            changed = true;
        }
        return;
    default:
        return;
    }
}

} // namespace tlv
