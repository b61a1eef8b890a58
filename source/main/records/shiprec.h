// The shipper record (one shipment document, 21,609 bytes, one per file) and the mill
// certificate heat record (368 bytes), with their disk images (encode_record /
// decode_record of records/fieldtable.h).
#pragma once

#include "records/fieldtable.h"

#include <cstdint>

namespace tlv {

struct shiprec {
    fixedtext<8> shipperno; // also the file name
    fixedtext<8> jobno;
    fixedtext<25> jobname;
    fixedtext<25> customer;
    fixedtext<1> shipx1a; // reserved
    fixedtext<1> shipx1b; // reserved
    fixedtext<8> shipx8;  // reserved
    fixedtext<30> location1;
    fixedtext<30> location2;
    fixedtext<30> citystzip;
    fixedtext<8> deliverydate;
    fixedtext<4> loadnumber;
    fixedtext<15> customerjobno;
    fixedtext<15> pojobno;
    fixedtext<8> dateordered;
    fixedtext<8> coaterno;
    fixedtext<18> deliverto;
    fixedtext<50> testedjob;
    fixedtext<50> accessories1;
    fixedtext<50> accessories2;
    fixedtext<8> fabdate;
    fixedtext<39> shipx39; // reserved
    fixedtext<50> instructions1;
    fixedtext<50> instructions2;
    array2d<fixedtext<30>, 30, 6> shiprels;    // up to 30 releases, six texts each
    array2d<std::int32_t, 30, 100> shipnums;   // a hundred 4-byte values per release, carried whole
    based_array<fixedtext<6>, 1, 35> shipsizes; // size names of the size chart
    array2d<double, 35, 6> shipsizewts;        // six weights per size; (1, 1) the total pounds
    array2d<fixedtext<12>, 35, 4> shipsizeheats; // four heat numbers per size
    fixedtext<8> deliverytime;
    std::int32_t shipx4 = 0; // reserved 4-byte value
    fixedtext<8> shipx8b;    // reserved
    float freighttotal = 0;  // dollars
    float priceperlb = 0;    // dollars
    float pricelumpsum = 0;  // dollars
    fixedtext<1> fordom;     // foreign or domestic letter
    fixedtext<27> shipx27;   // reserved
    based_array<std::int32_t, 1, 10> shipx10; // reserved 4-byte values

    bool operator==(const shiprec&) const = default;
};

// One heat: certfld[c] holds grid column c of the mill certificate screen (1 mill, 2 heat
// number, 3 size-grade, ...); element 4 holds columns 4 and 5 and element 5 columns 24 and
// 25, each as two 8-character halves.
struct certrec {
    based_array<fixedtext<16>, 1, 23> certfld;

    bool operator==(const certrec&) const = default;
};

template <>
struct record_layout<shiprec> {
    static constexpr int size = 21609;
    static std::span<const field_desc> fields();
};

template <>
struct record_layout<certrec> {
    static constexpr int size = 368;
    static std::span<const field_desc> fields();
};

} // namespace tlv
