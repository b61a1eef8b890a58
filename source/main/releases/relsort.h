// The sort keys of releases and the reordering of a release list by them: the release-number
// key in its plain and full forms, the material usage, first note, tag date, order number and
// order date keys. The screen sorts its own list; the reports sort copies.
#pragma once

#include "records/jobline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// Keys 1..n (element 0 unused) of records 1..n of the list.
std::vector<std::string> relnosortkeys(const std::vector<relline>& list, int n);
std::vector<std::string> matusagesortkeys(const std::vector<relline>& list, int n);
std::vector<std::string> note1sortkeys(const std::vector<relline>& list, int n);
std::vector<std::string> tagdatesortkeys(const std::vector<relline>& list, int n);
std::vector<std::string> ordernosortkeys(const std::vector<relline>& list, int n);
std::vector<std::string> orderdatesortkeys(const std::vector<relline>& list, int n);
std::vector<std::string> shippersortkeys(const std::vector<relline>& list, int n);

// The order the keys give (shellsortrecords): element k is the old index of the record that
// goes to place k. Fewer than two keys give 1..n unchanged.
std::vector<std::int32_t> sortorder(std::vector<std::string> keys, bool ascending, bool blankslast);
// Records 1..m of the list put into that order (m the order's size less one); records after
// m stay.
template <class T>
void applyorder(std::vector<T>& list, const std::vector<std::int32_t>& order) {
    const std::size_t m = order.size() > 0 ? order.size() - 1 : 0;
    if (m < 2 || list.size() <= m) return;
    std::vector<T> work(m + 1);
    for (std::size_t k = 1; k <= m; ++k) work[k] = list[static_cast<std::size_t>(order[k])];
    for (std::size_t k = 1; k <= m; ++k) list[k] = work[k];
}

} // namespace tlv
