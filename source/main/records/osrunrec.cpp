// The run record's field table.
#include "records/osrunrec.h"

#include "records/fixedcodec.h"

namespace tlv {

namespace {

// Binds the fields of the 1952-byte run record to their offsets for the shared record codec.
constexpr std::array osrunrec_fields = {
    TLV_FIELD(osrunrec, runlead, 0),
    TLV_FIELD(osrunrec, runtext48, 14),
    TLV_FIELD(osrunrec, listnames, 62),
    TLV_FIELD(osrunrec, runnumbers, 302),
    TLV_FIELD(osrunrec, runtext50, 1902),
};
// Twenty 12-character names from 62 end at 302, and the 1600 raw bytes after them end at 1902.
static_assert(fields_are_packed(osrunrec_fields, record_layout<osrunrec>::size));
const bool osrunrec_fields_unrolled = register_fixed_codec<osrunrec_fields>();

} // namespace

std::span<const field_desc> record_layout<osrunrec>::fields() { return osrunrec_fields; }

} // namespace tlv
