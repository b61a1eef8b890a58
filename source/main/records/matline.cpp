// The materials record's field table and the materials table.
#include "records/matline.h"

#include "records/fixedcodec.h"

#include "core/state.h"

namespace tlv {

namespace {

// Binds the fields of the 150-byte materials record to their byte offsets in the disk image and
// owns the materials table with its line count. The field list is checked while compiling,
// registered as a codec at start-up and handed out by fields(). Table and count start empty, and a
// state reset brings both back to that state together.
constexpr std::array matline_fields = {
    TLV_FIELD(matline, category, 0),
    TLV_FIELD(matline, ish, 1),
    TLV_FIELD(matline, mat6, 2),
    TLV_FIELD(matline, mat12, 8),
    TLV_FIELD(matline, wtfactor, 20),
    TLV_FIELD(matline, lbsperunit, 22),
    TLV_FIELD(matline, priceunits, 30),
    TLV_FIELD(matline, price1, 32),
    TLV_FIELD(matline, price2, 40),
    TLV_FIELD(matline, price3, 48),
    TLV_FIELD(matline, fabcode, 56),
    TLV_FIELD(matline, keycode, 58),
    TLV_FIELD(matline, Tagsizetoprint, 64),
    TLV_FIELD(matline, Taggradetoprint, 74),
    TLV_FIELD(matline, Millcerttoprint, 84),
    TLV_FIELD(matline, sqftper, 110),
    TLV_FIELD(matline, mathashcode, 114),
    TLV_FIELD(matline, qtyperbag, 118),
    TLV_FIELD(matline, tagqtyperbundle, 122),
    TLV_FIELD(matline, Qbiitemname, 126),
    TLV_FIELD(matline, matx12, 138),
};
static_assert(matline_fields.size() == 21);
// The last field starts at 138 and is 12 bytes long, which ends the image at 150; a changed width
// shifts the offsets after it.
static_assert(fields_are_packed(matline_fields, record_layout<matline>::size));
const bool matline_fields_unrolled = register_fixed_codec<matline_fields>();

constexpr std::size_t materials_lines = 1500;

void reset_materials() {
    // One element more than the 1500 lines, because element 0 is not used.
    mattable.assign(materials_lines + 1, matline{});
    matcount = 0;
}

const bool materials_reset_registered = register_state_reset(reset_materials);

} // namespace

std::span<const field_desc> record_layout<matline>::fields() { return matline_fields; }

std::vector<matline> mattable(materials_lines + 1);
int matcount = 0;

} // namespace tlv
