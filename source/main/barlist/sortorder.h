// The order of a bar-list sort: a Shell sort of the `sortaux` records with an exact rule for
// which of two records comes first. The sort is not stable; the order of lines with equal keys
// is what this algorithm gives, and printouts, tags and saved lists show it.
#pragma once

#include "barlist/sortkeys.h"

#include <vector>

namespace tlv {

enum class sortorder {
    first, // mark, size, length, labor, F field, coating: brings alike lines together
    final, // the order the options ask for (the first order under the DOT sort)
};

// Sorts elements 1..n of `keys` (element 0 unused) in place. The final order under the
// vary-group option reads `varygroup` of `lines` at each record's lineindex.
void sortkeys(std::vector<sortaux>& keys, sortorder order, const std::vector<barline>& lines);

} // namespace tlv
