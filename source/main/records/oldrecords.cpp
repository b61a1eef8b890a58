// Field tables of the earlier product's line records.
#include "records/oldrecords.h"

#include "records/fixedcodec.h"

namespace tlv {

namespace {

constexpr std::array oldbarline_fields = {
    field<&oldbarline::oldlinecode>("oldlinecode", 0),
    field<&oldbarline::oldtext4>("oldtext4", 1),
    field<&oldbarline::oldnums9>("oldnums9", 5),
    field<&oldbarline::oldmark>("oldmark", 23),
    field<&oldbarline::oldtext3>("oldtext3", 31),
    field<&oldbarline::oldnums12>("oldnums12", 34),
    field<&oldbarline::oldtext1a>("oldtext1a", 58),
    field<&oldbarline::oldnum1>("oldnum1", 59),
    field<&oldbarline::oldvals7>("oldvals7", 61),
    field<&oldbarline::oldnote>("oldnote", 89),
    field<&oldbarline::oldtext1b>("oldtext1b", 131),
    field<&oldbarline::oldnum2>("oldnum2", 132),
    field<&oldbarline::oldtext26>("oldtext26", 134),
};
static_assert(oldbarline_fields.size() == 13);
static_assert(fields_are_packed(oldbarline_fields, record_layout<oldbarline>::size));
const bool oldbarline_fields_unrolled = register_fixed_codec<oldbarline_fields>();

constexpr std::array olddetline_fields = {
    field<&olddetline::oldnums>("oldnums", 0),
    field<&olddetline::oldmark>("oldmark", 18),
    field<&olddetline::oldtyp>("oldtyp", 26),
    field<&olddetline::olddims>("olddims", 29),
    field<&olddetline::oldcode1>("oldcode1", 53),
    field<&olddetline::oldcode2>("oldcode2", 54),
    field<&olddetline::oldnums3>("oldnums3", 55),
    field<&olddetline::oldtext1>("oldtext1", 61),
    field<&olddetline::oldnum>("oldnum", 62),
};
static_assert(olddetline_fields.size() == 9);
static_assert(fields_are_packed(olddetline_fields, record_layout<olddetline>::size));
const bool olddetline_fields_unrolled = register_fixed_codec<olddetline_fields>();

} // namespace

std::span<const field_desc> record_layout<oldbarline>::fields() { return oldbarline_fields; }
std::span<const field_desc> record_layout<olddetline>::fields() { return olddetline_fields; }

} // namespace tlv
