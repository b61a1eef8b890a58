// The custom bend-shape record's field table.
#include "records/shaperec.h"

#include "records/fixedcodec.h"

namespace tlv {

namespace {

// Binds the 13 fields of the 831-byte bend-shape record to their offsets for the shared record
// codec; reserved fields are listed too, so that their bytes survive a read and write.
constexpr std::array shaperec_fields = {
    TLV_FIELD(shaperec, shapetype, 0),
    TLV_FIELD(shaperec, shapeflag, 3),
    TLV_FIELD(shaperec, shapex12, 4),
    TLV_FIELD(shaperec, shapeform1, 16),
    TLV_FIELD(shaperec, shapelegs, 36),
    TLV_FIELD(shaperec, shapex3, 336),
    TLV_FIELD(shaperec, shapex20, 351),
    TLV_FIELD(shaperec, shapex6, 451),
    TLV_FIELD(shaperec, shapex9, 541),
    TLV_FIELD(shaperec, shapex4, 631),
    TLV_FIELD(shaperec, shapenums, 639),
    TLV_FIELD(shaperec, shapeform2, 657),
    TLV_FIELD(shaperec, shapetail, 677),
};
static_assert(shaperec_fields.size() == 13);
// Ten 30-character legs from 36 end at 336, and the 154-byte tail from 677 ends at 831.
static_assert(fields_are_packed(shaperec_fields, record_layout<shaperec>::size));
const bool shaperec_fields_unrolled = register_fixed_codec<shaperec_fields>();

} // namespace

std::span<const field_desc> record_layout<shaperec>::fields() { return shaperec_fields; }

} // namespace tlv
