// The custom bend-shape record's field table.
#include "records/shaperec.h"

#include "records/fixedcodec.h"

namespace tlv {

namespace {

constexpr std::array shaperec_fields = {
    field<&shaperec::shapetype>("shapetype", 0),
    field<&shaperec::shapeflag>("shapeflag", 3),
    field<&shaperec::shapex12>("shapex12", 4),
    field<&shaperec::shapeform1>("shapeform1", 16),
    field<&shaperec::shapelegs>("shapelegs", 36),
    field<&shaperec::shapex3>("shapex3", 336),
    field<&shaperec::shapex20>("shapex20", 351),
    field<&shaperec::shapex6>("shapex6", 451),
    field<&shaperec::shapex9>("shapex9", 541),
    field<&shaperec::shapex4>("shapex4", 631),
    field<&shaperec::shapenums>("shapenums", 639),
    field<&shaperec::shapeform2>("shapeform2", 657),
    field<&shaperec::shapetail>("shapetail", 677),
};
static_assert(shaperec_fields.size() == 13);
static_assert(fields_are_packed(shaperec_fields, record_layout<shaperec>::size));
const bool shaperec_fields_unrolled = register_fixed_codec<shaperec_fields>();

} // namespace

std::span<const field_desc> record_layout<shaperec>::fields() { return shaperec_fields; }

} // namespace tlv
