// The materials record: one line of the materials file, with its 150-byte disk image
// (encode_record / decode_record of records/fieldtable.h), and the materials table that every
// size, weight and price lookup reads.
#pragma once

#include "records/fieldtable.h"

#include <cstdint>
#include <vector>

namespace tlv {

struct matline {
    fixedtext<1> category;  // "R" rebar; other letters for mesh, accessories, labor codes
    fixedtext<1> ish;       // size system "I", "S" or "H"
    fixedtext<6> mat6;      // material code, what a barline holds in szgr; in use when not blank
    fixedtext<12> mat12;    // size-grade name; blank: the code serves as the name
    fixedtext<2> wtfactor;
    double lbsperunit = 0;  // weight per unit (pounds per foot for bars)
    fixedtext<2> priceunits;
    currency price1;
    currency price2;
    currency price3;
    fixedtext<2> fabcode;
    fixedtext<6> keycode;
    fixedtext<10> Tagsizetoprint;
    fixedtext<10> Taggradetoprint;
    fixedtext<26> Millcerttoprint;
    std::int32_t sqftper = 0;
    std::int32_t mathashcode = 0; // hash of mat6; 0 for a line not in use
    std::int32_t qtyperbag = 0;
    std::int32_t tagqtyperbundle = 0;
    fixedtext<12> Qbiitemname;
    fixedtext<12> matx12; // reserved, carried

    bool operator==(const matline&) const = default;
};

template <>
struct record_layout<matline> {
    static constexpr int size = 150;
    static std::span<const field_desc> fields();
};

// The materials table, indexed from 1 (element 0 is not used): 1..1500 empty lines until
// the materials are loaded, and again after a state reset.
extern std::vector<matline> mattable;
// One more than the number of the last line whose mat6 is not blank; 0 when none is.
extern int matcount;

} // namespace tlv
