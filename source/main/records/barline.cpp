// The bar-line record's field table.
#include "records/barline.h"

#include "records/fixedcodec.h"

namespace tlv {

namespace {

constexpr std::array barline_fields = {
    field<&barline::fab>("fab", 0),
    field<&barline::lab>("lab", 2),
    field<&barline::ep>("ep", 4),
    field<&barline::adde>("adde", 6),
    field<&barline::structure>("structure", 9),
    field<&barline::req>("req", 24),
    field<&barline::line>("line", 28),
    field<&barline::code>("code", 32),
    field<&barline::plusminus>("plusminus", 36),
    field<&barline::times>("times", 37),
    field<&barline::qty>("qty", 41),
    field<&barline::szgr>("szgr", 45),
    field<&barline::taglen>("taglen", 57),
    field<&barline::cutlen>("cutlen", 61),
    field<&barline::mark>("mark", 65),
    field<&barline::typ>("typ", 73),
    field<&barline::comment>("comment", 76),
    field<&barline::dim>("dim", 106),
    field<&barline::markexists>("markexists", 158),
    field<&barline::varygroup>("varygroup", 159),
    field<&barline::k9>("k9", 163),
    field<&barline::rccode>("rccode", 167),
    field<&barline::rcshoplen>("rcshoplen", 168),
    field<&barline::lineweightlbs>("lineweightlbs", 172),
    field<&barline::dfinputs>("dfinputs", 176),
    field<&barline::noteonnextline>("noteonnextline", 376),
    field<&barline::taglenentered>("taglenentered", 378),
    field<&barline::cutlenentered>("cutlenentered", 380),
    field<&barline::callno>("callno", 382),
    field<&barline::functiongroup>("functiongroup", 384),
    field<&barline::calloutondrawing>("calloutondrawing", 386),
    field<&barline::relcode>("relcode", 388),
    field<&barline::holddims>("holddims", 392),
    field<&barline::acclbs>("acclbs", 394),
    field<&barline::accunits>("accunits", 398),
    field<&barline::accdesc>("accdesc", 403),
    field<&barline::cadentityhandle>("cadentityhandle", 433),
    field<&barline::cadautolabelfcnco>("cadautolabelfcnco", 441),
    field<&barline::estmult>("estmult", 442),
    field<&barline::detlabel>("detlabel", 446),
    field<&barline::commentexpanded>("commentexpanded", 450),
};
static_assert(barline_fields.size() == 41);
static_assert(fields_are_packed(barline_fields, record_layout<barline>::size));
const bool barline_fields_unrolled = register_fixed_codec<barline_fields>();

} // namespace

std::span<const field_desc> record_layout<barline>::fields() { return barline_fields; }

} // namespace tlv
