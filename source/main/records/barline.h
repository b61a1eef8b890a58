// The bar-line record: one line of a bar list, detailing list or estimate, with its
// 500-byte disk image (encode_record / decode_record of records/fieldtable.h; arrays of lines
// are images back to back). A value-initialised `barline{}` is the empty line: every number
// 0, every text NUL-filled, as a freshly sized array holds.
#pragma once

#include "records/fieldtable.h"

#include <cstdint>

namespace tlv {

struct barline {
    fixedtext<2> fab;        // fabrication code: "T" tagged, "S" suspended, a group number
    fixedtext<2> lab;        // labor code
    fixedtext<2> ep;         // coating code
    fixedtext<3> adde;       // structure line: alternate add (A1 ...) or deduct (D1 ...) code
    fixedtext<15> structure; // structure name; blank: as the line above; ">" a substructure
    std::int32_t req = 0;    // required-quantity multiplier (0 counts as 1)
    std::int32_t line = 0;   // line number
    fixedtext<4> code;       // function code; "C" a comment line
    fixedtext<1> plusminus;  // "+" or "-"
    std::int32_t times = 0;  // times multiplier (0 counts as 1)
    std::int32_t qty = 0;
    fixedtext<12> szgr;      // size-grade: a material's mat6
    std::int32_t taglen = 0; // length
    std::int32_t cutlen = 0; // length
    fixedtext<8> mark;
    fixedtext<3> typ;        // bend type; blank for a straight bar
    fixedtext<30> comment;
    based_array<std::int32_t, 0, 12> dim; // dim[1..12]: letters A B C D E F G J O H K R; dim[0] carried
    fixedtext<1> markexists;
    std::int32_t varygroup = 0;
    std::int32_t k9 = 0;        // shipped quantity
    fixedtext<1> rccode;        // "R", "I" or blank
    std::int32_t rcshoplen = 0; // shipped length
    std::int32_t lineweightlbs = 0;
    based_array<std::int32_t, 0, 49> dfinputs; // dfinputs[1..49]; dfinputs[0] carried
    std::int16_t noteonnextline = 0;
    std::int16_t taglenentered = 0;
    std::int16_t cutlenentered = 0;
    std::int16_t callno = 0;
    std::int16_t functiongroup = 0;
    std::int16_t calloutondrawing = 0;
    std::int32_t relcode = 0;  // REL text packed as a number
    std::int16_t holddims = 0; // +-(100 * first + second held dimension); negative for "K"
    std::int32_t acclbs = 0;
    fixedtext<5> accunits;
    fixedtext<30> accdesc;
    fixedtext<8> cadentityhandle;
    fixedtext<1> cadautolabelfcnco;
    float estmult = 0; // estimating multiplier (0 counts as 1)
    fixedtext<4> detlabel;
    fixedtext<50> commentexpanded;

    bool operator==(const barline&) const = default;
};

template <>
struct record_layout<barline> {
    static constexpr int size = 500;
    static std::span<const field_desc> fields();
};

} // namespace tlv
