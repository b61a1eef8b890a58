// The run record that the separate optimum-shearing program leaves in a run's .INP file
// (1952 bytes), with its disk image (encode_record / decode_record of records/fieldtable.h).
// Only listnames is read here; the rest belongs to that program and is carried.
#pragma once

#include "records/fieldtable.h"

namespace tlv {

struct osrunrec {
    raw_bytes<14> runlead;     // numbers of the other program
    fixedtext<48> runtext48;
    based_array<fixedtext<12>, 1, 20> listnames; // the bar lists the run covers; blank unused
    raw_bytes<1600> runnumbers; // numbers of the other program
    fixedtext<50> runtext50;

    bool operator==(const osrunrec&) const = default;
};

template <>
struct record_layout<osrunrec> {
    static constexpr int size = 1952;
    static std::span<const field_desc> fields();
};

} // namespace tlv
