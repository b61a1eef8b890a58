// The run record's field table.
#include "records/osrunrec.h"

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

} // namespace

std::span<const field_desc> record_layout<osrunrec>::fields() { return osrunrec_fields; }
void record_layout<osrunrec>::encode(const osrunrec& rec, char* image) {
    encode_fixed<osrunrec_fields>(&rec, image);
}
void record_layout<osrunrec>::decode(osrunrec& rec, const char* image) {
    decode_fixed<osrunrec_fields>(&rec, image);
}

} // namespace tlv
