// Angle-entry bend-type lists.
#include "barlist/angleentry.h"

#include "common/text.h"

#include <algorithm>
#include <array>
#include <string>

namespace tlv {

namespace {

// Holds two fixed lists of bend types and answers whether a given type is in one of them. Both
// public tests go through listed, which trims and upper-cases the type and then searches from the
// front, so an entry must stand here in upper case, without blanks around it, to be found. The
// array lengths are written out in the declarations and must change together with the entries.
constexpr std::array<std::string_view, 161> angletypes = {
    "3",    "3A",   "3B",   "3C",   "3D",   "3E",   "3F",   "4",    "4A",   "4B",   "5",    "5A",
    "5B",   "6",    "6A",   "6B",   "6C",   "6D",   "6E",   "6F",   "7",    "7A",   "7B",   "7C",
    "7D",   "10C",  "12",   "12A",  "12C",  "15",   "16",   "19",   "21",   "25B",  "26B",  "27",
    "33",   "33A",  "33B",  "34",   "35",   "35A",  "35B",  "36",   "36A",  "36B",  "46",   "46B",
    "46C",  "48A",  "48B",  "48C",  "72A",  "74C",  "74D",  "74E",
    "H12",  "H13",  "H14",  "H15",  "H16",  "P",    "RL",   "RLX",  "RLY",  "RR",   "RT",   "TR1",
    "TR2",
    "S2B",  "S2C",  "S2D",  "S3B",  "S5B",  "S5C",  "S9A",  "S9B",  "S9D",  "S9E",  "S9F",  "S9G",
    "S9H",  "S9J",  "S9K",  "S9L",  "S9M",  "S9N",  "S9P",  "S9Q",  "S9S",  "S9T",  "S9U",  "S22",
    "S23",  "S24",  "S25",  "S26",  "S27",  "S28",  "S29",  "S30",  "S31",  "S32",
    "T3C",  "T3D",  "T3E",  "T3F",  "T3J",  "T3K",  "T3L",  "T3M",  "T3N",  "T3P",  "T7",   "T7A",
    "T7B",  "T7C",  "T7D",  "T7E",  "T7F",  "T7G",  "T8",   "T9B",  "T11",  "T12",  "T13",  "T14",
    "T25",  "T26",  "T29",  "T35",  "T37",  "T38",  "T39",  "T40",  "T41",  "T43",  "T44",  "T45",
    "T46",  "T47",  "T48",  "T50",  "T51",  "T52",  "T53",  "T56",  "T57",  "T58",  "T61",  "T62",
    "T63",  "T64",  "T66",  "T67",  "T87",  "T89",  "T90",  "T91",  "T92",  "T93",
};

// Only 6A, 46B and 46C are in both lists; type 14, for example, is in this one alone, so an answer
// from one list says nothing about the other.
constexpr std::array<std::string_view, 19> eq45types = {
    "4C", "6A", "14", "22", "22A", "23", "23A", "37", "37A", "37B",
    "37C", "46B", "46C", "48", "82", "82A", "83", "S34", "T24",
};

// Every slot holds a type (a short list would leave empty slots that match a blank type).
template <std::size_t N>
constexpr bool all_filled(const std::array<std::string_view, N>& list) {
    for (std::string_view t : list)
        if (t.empty()) return false;
    return true;
}
static_assert(all_filled(angletypes) && all_filled(eq45types));

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view type) {
    // A type typed as " t11 " is looked up as T11, while a blank type becomes an empty text, which
    // matches no entry.
    const std::string t = ucase(trimvalue(type));
    return std::find(list.begin(), list.end(), t) != list.end();
}

} // namespace

bool isangledimbendtype(std::string_view type) { return listed(angletypes, type); }
bool iseq45bendtype(std::string_view type) { return listed(eq45types, type); }

} // namespace tlv
