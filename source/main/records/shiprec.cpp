// Field tables of the shipper and mill certificate records.
#include "records/shiprec.h"

#include "records/fixedcodec.h"

namespace tlv {

namespace {

// Binds the fields of the shipper record, 21,609 bytes, and of the heat record, 368 bytes, to
// their offsets for the shared record codec. Each table is checked while compiling, registered at
// start-up and returned by the fields() of its record. Nearly all of the shipper image is taken up
// by five arrays between 539 and 21509.
constexpr std::array shiprec_fields = {
    TLV_FIELD(shiprec, shipperno, 0),
    TLV_FIELD(shiprec, jobno, 8),
    TLV_FIELD(shiprec, jobname, 16),
    TLV_FIELD(shiprec, customer, 41),
    TLV_FIELD(shiprec, shipx1a, 66),
    TLV_FIELD(shiprec, shipx1b, 67),
    TLV_FIELD(shiprec, shipx8, 68),
    TLV_FIELD(shiprec, location1, 76),
    TLV_FIELD(shiprec, location2, 106),
    TLV_FIELD(shiprec, citystzip, 136),
    TLV_FIELD(shiprec, deliverydate, 166),
    TLV_FIELD(shiprec, loadnumber, 174),
    TLV_FIELD(shiprec, customerjobno, 178),
    TLV_FIELD(shiprec, pojobno, 193),
    TLV_FIELD(shiprec, dateordered, 208),
    TLV_FIELD(shiprec, coaterno, 216),
    TLV_FIELD(shiprec, deliverto, 224),
    TLV_FIELD(shiprec, testedjob, 242),
    TLV_FIELD(shiprec, accessories1, 292),
    TLV_FIELD(shiprec, accessories2, 342),
    TLV_FIELD(shiprec, fabdate, 392),
    TLV_FIELD(shiprec, shipx39, 400),
    TLV_FIELD(shiprec, instructions1, 439),
    TLV_FIELD(shiprec, instructions2, 489),
    TLV_FIELD(shiprec, shiprels, 539),
    TLV_FIELD(shiprec, shipnums, 5939),
    TLV_FIELD(shiprec, shipsizes, 17939),
    TLV_FIELD(shiprec, shipsizewts, 18149),
    TLV_FIELD(shiprec, shipsizeheats, 19829),
    TLV_FIELD(shiprec, deliverytime, 21509),
    TLV_FIELD(shiprec, shipx4, 21517),
    TLV_FIELD(shiprec, shipx8b, 21521),
    TLV_FIELD(shiprec, freighttotal, 21529),
    TLV_FIELD(shiprec, priceperlb, 21533),
    TLV_FIELD(shiprec, pricelumpsum, 21537),
    TLV_FIELD(shiprec, fordom, 21541),
    TLV_FIELD(shiprec, shipx27, 21542),
    TLV_FIELD(shiprec, shipx10, 21569),
};
static_assert(shiprec_fields.size() == 38);
// The arrays fix the large steps: 30 x 6 texts of 30 characters take 5400 bytes (539 to 5939), 30
// x 100 numbers of 4 bytes take 12000 (to 17939), and 35 x 6 doubles take 1680 (18149 to 19829).
static_assert(fields_are_packed(shiprec_fields, record_layout<shiprec>::size));
const bool shiprec_fields_unrolled = register_fixed_codec<shiprec_fields>();

constexpr std::array certrec_fields = {
    TLV_FIELD(certrec, certfld, 0),
};
// One array fills the record: 23 texts of 16 characters make 368 bytes.
static_assert(fields_are_packed(certrec_fields, record_layout<certrec>::size));
const bool certrec_fields_unrolled = register_fixed_codec<certrec_fields>();

} // namespace

std::span<const field_desc> record_layout<shiprec>::fields() { return shiprec_fields; }
std::span<const field_desc> record_layout<certrec>::fields() { return certrec_fields; }

} // namespace tlv
