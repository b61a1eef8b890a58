// The custom bend-shape record of the separate bend-shape program's shape file (831 bytes),
// with its disk image (encode_record / decode_record of records/fieldtable.h). The reserved
// fields belong to that program and are carried unread.
#pragma once

#include "records/fieldtable.h"

#include <cstdint>

namespace tlv {

struct shaperec {
    fixedtext<3> shapetype;  // bend type name of the shape
    fixedtext<1> shapeflag;  // "L" is the value the program tests for
    fixedtext<12> shapex12;  // reserved
    fixedtext<20> shapeform1; // first 20 characters of the length formula
    based_array<fixedtext<30>, 1, 10> shapelegs; // ten leg formulas
    based_array<fixedtext<3>, 1, 5> shapex3;     // reserved
    based_array<fixedtext<20>, 1, 5> shapex20;   // reserved
    based_array<fixedtext<6>, 1, 15> shapex6;    // reserved
    based_array<fixedtext<9>, 1, 10> shapex9;    // reserved
    based_array<fixedtext<4>, 1, 2> shapex4;     // reserved
    based_array<std::int16_t, 1, 9> shapenums;   // reserved
    fixedtext<20> shapeform2; // last 20 characters of the length formula
    fixedtext<154> shapetail; // reserved

    bool operator==(const shaperec&) const = default;
};

template <>
struct record_layout<shaperec> {
    static constexpr int size = 831;
    static std::span<const field_desc> fields();
};

} // namespace tlv
