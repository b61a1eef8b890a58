// Two orderings the screens and printouts share: a key sort that carries a parallel array
// of record numbers, and the gathering of a structure's substructure blocks by name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

struct barline;

// Sorts keys[1..n] (element 0 is not used) by a Shell sort with a halving gap, exchanging
// order[j] and order[k] with every exchange of keys j and k. Two keys compare as numbers
// when both are numeric and one holds a ".", otherwise as texts by character code (so
// "10" < "9"). Equal keys are never exchanged; the sort is not stable. With blankslast and
// ascending, blank keys go after all others. An order array shorter than the keys is used
// as far as it goes.
void shellsortrecords(std::vector<std::string>& keys, std::vector<std::int32_t>& order, bool ascending,
                      bool blankslast);
// shellsortrecords without blanks last.
void sortrecords(std::vector<std::string>& keys, std::vector<std::int32_t>& order, bool ascending);

// One substructure block: the index of its header line and of its last line.
struct linegroup {
    std::int32_t start = 0;
    std::int32_t end = 0;
};

// Within lines[first..last] (1-based), a line whose structure begins with ">" or "<" heads a
// substructure block. Blocks whose headers have the same name (sametext) are moved next to
// the first of them, in their order, and the later headers of a name get a blank structure;
// lines before the first header stay first. Without a header nothing changes. `count` and
// `groups[1..count]` (element 0 not used) then describe the final blocks. A range reaching
// outside the array is cut to it. Neither the lines nor the blocks have a fixed limit.
void sortlinegroup(std::vector<barline>& lines, std::int32_t first, std::int32_t last, std::int32_t& count,
                   std::vector<linegroup>& groups);

} // namespace tlv
