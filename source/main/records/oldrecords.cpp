// Field tables of the earlier product's line records.
#include "records/oldrecords.h"

#include "records/fixedcodec.h"

namespace tlv {

namespace {

// Binds the fields of two older line records, 160 and 64 bytes, to their byte offsets, so that the
// shared record codec can read and write them. Both tables follow the same steps: list the fields
// in disk order, check count and packing while compiling, register the codec and return the table
// from fields().
constexpr std::array oldbarline_fields = {
    TLV_FIELD(oldbarline, oldlinecode, 0),
    TLV_FIELD(oldbarline, oldtext4, 1),
    TLV_FIELD(oldbarline, oldnums9, 5),
    TLV_FIELD(oldbarline, oldmark, 23),
    TLV_FIELD(oldbarline, oldtext3, 31),
    TLV_FIELD(oldbarline, oldnums12, 34),
    TLV_FIELD(oldbarline, oldtext1a, 58),
    TLV_FIELD(oldbarline, oldnum1, 59),
    TLV_FIELD(oldbarline, oldvals7, 61),
    TLV_FIELD(oldbarline, oldnote, 89),
    TLV_FIELD(oldbarline, oldtext1b, 131),
    TLV_FIELD(oldbarline, oldnum2, 132),
    TLV_FIELD(oldbarline, oldtext26, 134),
};
static_assert(oldbarline_fields.size() == 13);
// Offsets follow from the widths: nine 2-byte numbers from 5 end at 23, where oldmark begins, and
// the last text from 134 ends at 160.
static_assert(fields_are_packed(oldbarline_fields, record_layout<oldbarline>::size));
const bool oldbarline_fields_unrolled = register_fixed_codec<oldbarline_fields>();

constexpr std::array olddetline_fields = {
    TLV_FIELD(olddetline, oldnums, 0),
    TLV_FIELD(olddetline, oldmark, 18),
    TLV_FIELD(olddetline, oldtyp, 26),
    TLV_FIELD(olddetline, olddims, 29),
    TLV_FIELD(olddetline, oldcode1, 53),
    TLV_FIELD(olddetline, oldcode2, 54),
    TLV_FIELD(olddetline, oldnums3, 55),
    TLV_FIELD(olddetline, oldtext1, 61),
    TLV_FIELD(olddetline, oldnum, 62),
};
static_assert(olddetline_fields.size() == 9);
// The 2-byte number at 62 closes the image at 64.
static_assert(fields_are_packed(olddetline_fields, record_layout<olddetline>::size));
const bool olddetline_fields_unrolled = register_fixed_codec<olddetline_fields>();

} // namespace

std::span<const field_desc> record_layout<oldbarline>::fields() { return oldbarline_fields; }
std::span<const field_desc> record_layout<olddetline>::fields() { return olddetline_fields; }

} // namespace tlv
