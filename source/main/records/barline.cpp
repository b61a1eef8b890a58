// The bar-line record's field table.
#include "records/barline.h"

#include "records/fixedcodec.h"

namespace tlv {

namespace {

// Maps the members of a bar line to their places in the 500-byte disk image. The encode and decode
// engine gets the table through fields(), then finds its unrolled copies by the table's address.
// Disk offsets leave out memory padding: plusminus ends at 37 and times follows at once, while a
// times aligned to 4 bytes sits at 40 in memory and so starts a new copy run.
constexpr std::array barline_fields = {
    TLV_FIELD(barline, fab, 0),
    TLV_FIELD(barline, lab, 2),
    TLV_FIELD(barline, ep, 4),
    TLV_FIELD(barline, adde, 6),
    TLV_FIELD(barline, structure, 9),
    TLV_FIELD(barline, req, 24),
    TLV_FIELD(barline, line, 28),
    TLV_FIELD(barline, code, 32),
    TLV_FIELD(barline, plusminus, 36),
    TLV_FIELD(barline, times, 37),
    TLV_FIELD(barline, qty, 41),
    TLV_FIELD(barline, szgr, 45),
    TLV_FIELD(barline, taglen, 57),
    TLV_FIELD(barline, cutlen, 61),
    TLV_FIELD(barline, mark, 65),
    TLV_FIELD(barline, typ, 73),
    TLV_FIELD(barline, comment, 76),
    TLV_FIELD(barline, dim, 106),
    TLV_FIELD(barline, markexists, 158),
    TLV_FIELD(barline, varygroup, 159),
    TLV_FIELD(barline, k9, 163),
    TLV_FIELD(barline, rccode, 167),
    TLV_FIELD(barline, rcshoplen, 168),
    TLV_FIELD(barline, lineweightlbs, 172),
    TLV_FIELD(barline, dfinputs, 176),
    TLV_FIELD(barline, noteonnextline, 376),
    TLV_FIELD(barline, taglenentered, 378),
    TLV_FIELD(barline, cutlenentered, 380),
    TLV_FIELD(barline, callno, 382),
    TLV_FIELD(barline, functiongroup, 384),
    TLV_FIELD(barline, calloutondrawing, 386),
    TLV_FIELD(barline, relcode, 388),
    TLV_FIELD(barline, holddims, 392),
    TLV_FIELD(barline, acclbs, 394),
    TLV_FIELD(barline, accunits, 398),
    TLV_FIELD(barline, accdesc, 403),
    TLV_FIELD(barline, cadentityhandle, 433),
    TLV_FIELD(barline, cadautolabelfcnco, 441),
    TLV_FIELD(barline, estmult, 442),
    TLV_FIELD(barline, detlabel, 446),
    TLV_FIELD(barline, commentexpanded, 450),
};
static_assert(barline_fields.size() == 41);
// Checks disk offsets only: 9 + 15 = 24 lets req follow structure, and 450 + 50 gives the 500. Two
// members of equal type exchanged in the table would still pass.
static_assert(fields_are_packed(barline_fields, record_layout<barline>::size));
// Runs for its side effect at static initialisation; an earlier lookup finds no pair and walks the
// table instead.
const bool barline_fields_unrolled = register_fixed_codec<barline_fields>();

} // namespace

std::span<const field_desc> record_layout<barline>::fields() { return barline_fields; }

} // namespace tlv
