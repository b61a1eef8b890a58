// The run record's field table.
#include "records/osrunrec.h"

#include "records/fixedcodec.h"

namespace tlv {

namespace {

constexpr std::array osrunrec_fields = {
    field<&osrunrec::runlead>("runlead", 0),
    field<&osrunrec::runtext48>("runtext48", 14),
    field<&osrunrec::listnames>("listnames", 62),
    field<&osrunrec::runnumbers>("runnumbers", 302),
    field<&osrunrec::runtext50>("runtext50", 1902),
};
static_assert(fields_are_packed(osrunrec_fields, record_layout<osrunrec>::size));
const bool osrunrec_fields_unrolled = register_fixed_codec<osrunrec_fields>();

} // namespace

std::span<const field_desc> record_layout<osrunrec>::fields() { return osrunrec_fields; }

} // namespace tlv
