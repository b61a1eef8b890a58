// Field tables of the shipper and mill certificate records.
#include "records/shiprec.h"

#include "records/fixedcodec.h"

namespace tlv {

namespace {

constexpr std::array shiprec_fields = {
    field<&shiprec::shipperno>("shipperno", 0),
    field<&shiprec::jobno>("jobno", 8),
    field<&shiprec::jobname>("jobname", 16),
    field<&shiprec::customer>("customer", 41),
    field<&shiprec::shipx1a>("shipx1a", 66),
    field<&shiprec::shipx1b>("shipx1b", 67),
    field<&shiprec::shipx8>("shipx8", 68),
    field<&shiprec::location1>("location1", 76),
    field<&shiprec::location2>("location2", 106),
    field<&shiprec::citystzip>("citystzip", 136),
    field<&shiprec::deliverydate>("deliverydate", 166),
    field<&shiprec::loadnumber>("loadnumber", 174),
    field<&shiprec::customerjobno>("customerjobno", 178),
    field<&shiprec::pojobno>("pojobno", 193),
    field<&shiprec::dateordered>("dateordered", 208),
    field<&shiprec::coaterno>("coaterno", 216),
    field<&shiprec::deliverto>("deliverto", 224),
    field<&shiprec::testedjob>("testedjob", 242),
    field<&shiprec::accessories1>("accessories1", 292),
    field<&shiprec::accessories2>("accessories2", 342),
    field<&shiprec::fabdate>("fabdate", 392),
    field<&shiprec::shipx39>("shipx39", 400),
    field<&shiprec::instructions1>("instructions1", 439),
    field<&shiprec::instructions2>("instructions2", 489),
    field<&shiprec::shiprels>("shiprels", 539),
    field<&shiprec::shipnums>("shipnums", 5939),
    field<&shiprec::shipsizes>("shipsizes", 17939),
    field<&shiprec::shipsizewts>("shipsizewts", 18149),
    field<&shiprec::shipsizeheats>("shipsizeheats", 19829),
    field<&shiprec::deliverytime>("deliverytime", 21509),
    field<&shiprec::shipx4>("shipx4", 21517),
    field<&shiprec::shipx8b>("shipx8b", 21521),
    field<&shiprec::freighttotal>("freighttotal", 21529),
    field<&shiprec::priceperlb>("priceperlb", 21533),
    field<&shiprec::pricelumpsum>("pricelumpsum", 21537),
    field<&shiprec::fordom>("fordom", 21541),
    field<&shiprec::shipx27>("shipx27", 21542),
    field<&shiprec::shipx10>("shipx10", 21569),
};
static_assert(shiprec_fields.size() == 38);
static_assert(fields_are_packed(shiprec_fields, record_layout<shiprec>::size));
const bool shiprec_fields_unrolled = register_fixed_codec<shiprec_fields>();

constexpr std::array certrec_fields = {
    field<&certrec::certfld>("certfld", 0),
};
static_assert(fields_are_packed(certrec_fields, record_layout<certrec>::size));
const bool certrec_fields_unrolled = register_fixed_codec<certrec_fields>();

} // namespace

std::span<const field_desc> record_layout<shiprec>::fields() { return shiprec_fields; }
std::span<const field_desc> record_layout<certrec>::fields() { return certrec_fields; }

} // namespace tlv
