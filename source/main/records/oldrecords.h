// The line records of the earlier product's bar-list file (160 bytes) and detailing file
// (64 bytes, also the other-vendor import's line form), with their disk images
// (encode_record / decode_record of records/fieldtable.h). Fields marked carried are kept
// but given no use.
#pragma once

#include "records/fieldtable.h"

#include <cstdint>

namespace tlv {

struct oldbarline {
    fixedtext<1> oldlinecode; // line letter ("C", "N" ...)
    fixedtext<4> oldtext4;    // carried
    based_array<std::int16_t, 1, 9> oldnums9;
    fixedtext<8> oldmark;
    fixedtext<3> oldtext3;
    based_array<std::int16_t, 1, 12> oldnums12;
    fixedtext<1> oldtext1a;
    std::int16_t oldnum1 = 0;                 // carried
    based_array<std::int32_t, 1, 7> oldvals7; // carried 4-byte values
    fixedtext<42> oldnote;
    fixedtext<1> oldtext1b;   // carried
    std::int16_t oldnum2 = 0; // carried
    fixedtext<26> oldtext26;  // carried

    bool operator==(const oldbarline&) const = default;
};

struct olddetline {
    // 1 quantity, 2 bar size number, 3 tag length, 4 half the cut length, 7 size code,
    // 9 the shipped quantity; 5, 6 and 8 carried.
    based_array<std::int16_t, 1, 9> oldnums;
    fixedtext<8> oldmark;
    fixedtext<3> oldtyp;
    based_array<std::int16_t, 1, 12> olddims; // bend dimensions A to R
    fixedtext<1> oldcode1;                    // labor code letter
    fixedtext<1> oldcode2;                    // second code letter, also the coating letter
    based_array<std::int16_t, 1, 3> oldnums3; // 1 the tag-length-entered flag; 2, 3 carried
    fixedtext<1> oldtext1;                    // carried
    std::int16_t oldnum = 0;                  // carried

    bool operator==(const olddetline&) const = default;
};

template <>
struct record_layout<oldbarline> {
    static constexpr int size = 160;
    static std::span<const field_desc> fields();
};

template <>
struct record_layout<olddetline> {
    static constexpr int size = 64;
    static std::span<const field_desc> fields();
};

} // namespace tlv
