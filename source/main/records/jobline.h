// The job and release records with their disk images (1000 and 693 bytes; encode_record /
// decode_record of records/fieldtable.h), the current job and release shared by all screens,
// and the repair of a release record read from an older file.
#pragma once

#include "records/fieldtable.h"

#include <cstdint>

namespace tlv {

struct jobline {
    fixedtext<8> Jobnumber; // key of the job, stem of its release file name
    fixedtext<25> Jobname;
    fixedtext<25> customer;
    fixedtext<1> szish; // bar-size mode: "I", "S" or "H"
    fixedtext<1> lenim; // length mode: "I" quarter inches, "M" millimetres
    std::int32_t contracttons = 0;
    fixedtext<8> startdate;
    fixedtext<8> biddate;
    fixedtext<30> location1;
    fixedtext<30> location2;
    fixedtext<30> Citystzip;
    fixedtext<15> pojobno;
    fixedtext<15> phoneno;
    fixedtext<15> dot;
    fixedtext<15> idno;
    fixedtext<15> inspectedby;
    fixedtext<15> contact;
    fixedtext<30> fabrule;
    based_array<fixedtext<30>, 1, 10> enotes;
    array2d<std::int32_t, 20, 4> jobtotals; // weight totals, shaped as reltotals
    fixedtext<15> customerjobno;
    std::int16_t highestloadnumber = 0;
    fixedtext<8> loadcolor;
    std::int16_t companyindex = 0; // letterhead; 0 the own company
    std::int16_t jobmarker = 0;    // 2468 marks jobupdcount as valid
    std::int16_t jobupdcount = 0;  // records written, in the first and last slot of the file
    fixedtext<8> jobcolor;
    fixedtext<1> muswitch;
    fixedtext<1> mtrrequired;
    fixedtext<5> jobscrap;
    fixedtext<1> roundtaglenroundcu; // "Y": lengths show quarter inches, not rounded to the inch
    fixedtext<8> jobcomparetothises;
    fixedtext<3> jobx3;                     // reserved, carried
    based_array<std::int32_t, 1, 8> jobx8; // reserved 4-byte values, carried

    bool operator==(const jobline&) const = default;
};

struct relline {
    fixedtext<8> relno; // short release number, upper-case
    fixedtext<30> Materialusage;
    fixedtext<2> Matcode;
    fixedtext<4> grade;
    fixedtext<8> datetagged;
    fixedtext<8> dwgno;
    fixedtext<8> revision;
    fixedtext<8> orderno;
    fixedtext<8> dateordered;
    fixedtext<8> datetodeliver;
    fixedtext<8> datetofab;
    fixedtext<10> fablocation;
    fixedtext<20> fabinfo;
    fixedtext<3> inputby;
    based_array<fixedtext<15>, 1, 10> notes;
    // Pounds; columns 1 shipped straight, 2 shipped bent, 3 unshipped straight, 4 unshipped
    // bent; row 20 the release totals.
    array2d<std::int32_t, 20, 4> reltotals;
    fixedtext<8> relcolor;
    fixedtext<8> shipperno;
    fixedtext<2> relsymbol;
    fixedtext<2> oldloadno; // older form of the load number (see repairrelline)
    std::int16_t lasttagnumber = 0;
    fixedtext<3> reldescriptor;
    fixedtext<10> relbiditem;
    fixedtext<12> Releasenumber; // the release's name as typed
    fixedtext<3> shipperloadno;
    std::int32_t lightbenttotallbs = 0;
    std::int32_t epoxytotallbs = 0;
    std::int32_t epoxytotallbsshipp = 0;
    based_array<std::int32_t, 1, 7> relx7; // reserved 4-byte values, carried

    bool operator==(const relline&) const = default;
};

template <>
struct record_layout<jobline> {
    static constexpr int size = 1000;
    static std::span<const field_desc> fields();
};

template <>
struct record_layout<relline> {
    static constexpr int size = 693;
    static std::span<const field_desc> fields();
};

// The current job and release; empty records after a state reset.
extern jobline curjobline;
extern relline currelline;

} // namespace tlv
