// The rules of the shipment screen's release grid, size chart and header fields that need
// no window: release symbols, the colour list's numbers, taking a release slot out, heat
// numbers against the mill cert records, heats kept with their sizes over a rebuild, and the
// deliver-to and money texts.
#pragma once

#include "records/shiprec.h"
#include "shipping/millcertrules.h" // heatnumbase

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// A release symbol is empty, or 1 or 2 characters each 0-9 or A-Z (upper case).
bool validreleasesymbol(std::string_view symbol);

// The colour numbers of the grid's colour list, entry by entry: 0 for the blank first entry,
// then 1..17 whose names are not blank.
std::vector<int> colourlistnumbers();
// The entries of that list: "" first, then the names.
std::vector<std::string> colourlistentries();

// Takes release slot `slot` (1..30) out: the slots below move up with their six texts and
// hundred numbers, and slot 30 is cleared. A slot outside 1..30 changes nothing.
void removeshipperslot(shiprec& rec, int slot);

// What the deliver-to box becomes when left: 1 "Will Call", 2 "Jobsite", 3 the default text
// ("Coater" when it is blank), by the leading number of the trimmed text; anything else as typed.
std::string delivertotext(std::string_view typed, std::string_view defaulttext);
// A money text rewritten as its leading number with two decimals ("1234.50", ".50", ".00").
std::string moneyboxtext(std::string_view typed);

// The candidate list of a typed heat: the records (1-based list of the mill cert records)
// whose heat without its suffix equals the heat, each with its list line, and the last one
// whose size-grade equals the row's (`proposed`, 0 when none).
struct heat_candidates {
    std::vector<std::int32_t> records;
    std::string listtext;
    std::int32_t proposed = 0;
};
heat_candidates heatcandidatelist(std::string_view heat, const std::vector<certrec>& certs,
                                  std::string_view sizegrade);
// The prompt of the duplicate question, with its candidate list.
std::string duplicateheatprompt(const heat_candidates& candidates);
// True when the answer's number is a record (1..n) whose heat without its suffix is the heat.
bool validheatline(std::string_view answer, std::string_view heat, const std::vector<certrec>& certs);

// The heats of the size rows before a rebuild, put back beside the same size texts after it.
// Row 1 (the totals) keeps its own. Each heat whose size is gone is named in `dropped`
// ("#5: 0012345").
void carryheatsbysize(const shiprec& before, shiprec& after, std::int32_t rows, std::vector<std::string>& dropped);

} // namespace tlv

namespace tlv {
// Sorts keys[1..n] (element 0 unused) and leaves in tag[1..n] the former place of each key;
// one key gives tag (1); no key leaves tag as it was.
void finishsort(std::vector<std::int32_t>& tag, std::vector<std::string>& keys, bool ascending, bool blankslast);
} // namespace tlv
