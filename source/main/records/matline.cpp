// The materials record's field table and the materials table.
#include "records/matline.h"

#include "records/fixedcodec.h"

#include "core/state.h"

namespace tlv {

namespace {

constexpr std::array matline_fields = {
    field<&matline::category>("category", 0),
    field<&matline::ish>("ish", 1),
    field<&matline::mat6>("mat6", 2),
    field<&matline::mat12>("mat12", 8),
    field<&matline::wtfactor>("wtfactor", 20),
    field<&matline::lbsperunit>("lbsperunit", 22),
    field<&matline::priceunits>("priceunits", 30),
    field<&matline::price1>("price1", 32),
    field<&matline::price2>("price2", 40),
    field<&matline::price3>("price3", 48),
    field<&matline::fabcode>("fabcode", 56),
    field<&matline::keycode>("keycode", 58),
    field<&matline::Tagsizetoprint>("Tagsizetoprint", 64),
    field<&matline::Taggradetoprint>("Taggradetoprint", 74),
    field<&matline::Millcerttoprint>("Millcerttoprint", 84),
    field<&matline::sqftper>("sqftper", 110),
    field<&matline::mathashcode>("mathashcode", 114),
    field<&matline::qtyperbag>("qtyperbag", 118),
    field<&matline::tagqtyperbundle>("tagqtyperbundle", 122),
    field<&matline::Qbiitemname>("Qbiitemname", 126),
    field<&matline::matx12>("matx12", 138),
};
static_assert(matline_fields.size() == 21);
static_assert(fields_are_packed(matline_fields, record_layout<matline>::size));
const bool matline_fields_unrolled = register_fixed_codec<matline_fields>();

constexpr std::size_t materials_lines = 1500;

void reset_materials() {
    mattable.assign(materials_lines + 1, matline{});
    matcount = 0;
}

const bool materials_reset_registered = register_state_reset(reset_materials);

} // namespace

std::span<const field_desc> record_layout<matline>::fields() { return matline_fields; }

std::vector<matline> mattable(materials_lines + 1);
int matcount = 0;

} // namespace tlv
