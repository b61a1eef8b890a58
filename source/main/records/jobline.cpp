// The job and release records' field tables, the current job and release, and the
// release record repair.
#include "records/jobline.h"

#include "records/fixedcodec.h"

#include "core/state.h"

namespace tlv {

namespace {

// Lays out the job and release records on disk and holds the one current record of each kind. Each
// table is checked at compile time, registers its unrolled copies at static initialisation and is
// handed to the engine by its fields(). A reset callback registered here puts both current records
// back to their empty state.
constexpr std::array jobline_fields = {
    TLV_FIELD(jobline, Jobnumber, 0),
    TLV_FIELD(jobline, Jobname, 8),
    TLV_FIELD(jobline, customer, 33),
    TLV_FIELD(jobline, szish, 58),
    TLV_FIELD(jobline, lenim, 59),
    TLV_FIELD(jobline, contracttons, 60),
    TLV_FIELD(jobline, startdate, 64),
    TLV_FIELD(jobline, biddate, 72),
    TLV_FIELD(jobline, location1, 80),
    TLV_FIELD(jobline, location2, 110),
    TLV_FIELD(jobline, Citystzip, 140),
    TLV_FIELD(jobline, pojobno, 170),
    TLV_FIELD(jobline, phoneno, 185),
    TLV_FIELD(jobline, dot, 200),
    TLV_FIELD(jobline, idno, 215),
    TLV_FIELD(jobline, inspectedby, 230),
    TLV_FIELD(jobline, contact, 245),
    TLV_FIELD(jobline, fabrule, 260),
    TLV_FIELD(jobline, enotes, 290),
    TLV_FIELD(jobline, jobtotals, 590),
    TLV_FIELD(jobline, customerjobno, 910),
    TLV_FIELD(jobline, highestloadnumber, 925),
    TLV_FIELD(jobline, loadcolor, 927),
    TLV_FIELD(jobline, companyindex, 935),
    TLV_FIELD(jobline, jobmarker, 937),
    TLV_FIELD(jobline, jobupdcount, 939),
    TLV_FIELD(jobline, jobcolor, 941),
    TLV_FIELD(jobline, muswitch, 949),
    TLV_FIELD(jobline, mtrrequired, 950),
    TLV_FIELD(jobline, jobscrap, 951),
    TLV_FIELD(jobline, roundtaglenroundcu, 956),
    TLV_FIELD(jobline, jobcomparetothises, 957),
    TLV_FIELD(jobline, jobx3, 965),
    TLV_FIELD(jobline, jobx8, 968),
};
static_assert(jobline_fields.size() == 34);
// A field's width comes from its member's type, so resizing a member breaks the build until the
// later offsets move too: enotes must fill exactly 590 - 290 = 300 bytes.
static_assert(fields_are_packed(jobline_fields, record_layout<jobline>::size));
const bool jobline_fields_unrolled = register_fixed_codec<jobline_fields>();

// The order is that of the disk, and each offset is the sum of the widths before it. reltotals
// spans 603 - 283 = 320 bytes, more than the 256 of one move, so copying by runs splits it.
constexpr std::array relline_fields = {
    TLV_FIELD(relline, relno, 0),
    TLV_FIELD(relline, Materialusage, 8),
    TLV_FIELD(relline, Matcode, 38),
    TLV_FIELD(relline, grade, 40),
    TLV_FIELD(relline, datetagged, 44),
    TLV_FIELD(relline, dwgno, 52),
    TLV_FIELD(relline, revision, 60),
    TLV_FIELD(relline, orderno, 68),
    TLV_FIELD(relline, dateordered, 76),
    TLV_FIELD(relline, datetodeliver, 84),
    TLV_FIELD(relline, datetofab, 92),
    TLV_FIELD(relline, fablocation, 100),
    TLV_FIELD(relline, fabinfo, 110),
    TLV_FIELD(relline, inputby, 130),
    TLV_FIELD(relline, notes, 133),
    TLV_FIELD(relline, reltotals, 283),
    TLV_FIELD(relline, relcolor, 603),
    TLV_FIELD(relline, shipperno, 611),
    TLV_FIELD(relline, relsymbol, 619),
    TLV_FIELD(relline, oldloadno, 621),
    TLV_FIELD(relline, lasttagnumber, 623),
    TLV_FIELD(relline, reldescriptor, 625),
    TLV_FIELD(relline, relbiditem, 628),
    TLV_FIELD(relline, Releasenumber, 638),
    TLV_FIELD(relline, shipperloadno, 650),
    TLV_FIELD(relline, lightbenttotallbs, 653),
    TLV_FIELD(relline, epoxytotallbs, 657),
    TLV_FIELD(relline, epoxytotallbsshipp, 661),
    TLV_FIELD(relline, relx7, 665),
};
static_assert(relline_fields.size() == 29);
static_assert(fields_are_packed(relline_fields, record_layout<relline>::size));
// Each table takes its own codec slot; if the slots were full, the engine would walk this table
// field by field.
const bool relline_fields_unrolled = register_fixed_codec<relline_fields>();

const bool current_records_reset_registered = register_state_reset([] {
    // Assigning a whole fresh record also resets members added later, and the object stays in
    // place, so pointers to it remain valid.
    curjobline = jobline{};
    currelline = relline{};
});

} // namespace

// Must view the registered array itself: a copy has another address, and the codec lookup would
// miss it.
std::span<const field_desc> record_layout<jobline>::fields() { return jobline_fields; }
std::span<const field_desc> record_layout<relline>::fields() { return relline_fields; }

// Defined outside the unnamed namespace, so all users share these two objects.
jobline curjobline;
relline currelline;

} // namespace tlv
