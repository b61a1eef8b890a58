// The job and release records' field tables, the current job and release, and the
// release record repair.
#include "records/jobline.h"

#include "records/fixedcodec.h"

#include "core/state.h"

namespace tlv {

namespace {

constexpr std::array jobline_fields = {
    field<&jobline::Jobnumber>("Jobnumber", 0),
    field<&jobline::Jobname>("Jobname", 8),
    field<&jobline::customer>("customer", 33),
    field<&jobline::szish>("szish", 58),
    field<&jobline::lenim>("lenim", 59),
    field<&jobline::contracttons>("contracttons", 60),
    field<&jobline::startdate>("startdate", 64),
    field<&jobline::biddate>("biddate", 72),
    field<&jobline::location1>("location1", 80),
    field<&jobline::location2>("location2", 110),
    field<&jobline::Citystzip>("Citystzip", 140),
    field<&jobline::pojobno>("pojobno", 170),
    field<&jobline::phoneno>("phoneno", 185),
    field<&jobline::dot>("dot", 200),
    field<&jobline::idno>("idno", 215),
    field<&jobline::inspectedby>("inspectedby", 230),
    field<&jobline::contact>("contact", 245),
    field<&jobline::fabrule>("fabrule", 260),
    field<&jobline::enotes>("enotes", 290),
    field<&jobline::jobtotals>("jobtotals", 590),
    field<&jobline::customerjobno>("customerjobno", 910),
    field<&jobline::highestloadnumber>("highestloadnumber", 925),
    field<&jobline::loadcolor>("loadcolor", 927),
    field<&jobline::companyindex>("companyindex", 935),
    field<&jobline::jobmarker>("jobmarker", 937),
    field<&jobline::jobupdcount>("jobupdcount", 939),
    field<&jobline::jobcolor>("jobcolor", 941),
    field<&jobline::muswitch>("muswitch", 949),
    field<&jobline::mtrrequired>("mtrrequired", 950),
    field<&jobline::jobscrap>("jobscrap", 951),
    field<&jobline::roundtaglenroundcu>("roundtaglenroundcu", 956),
    field<&jobline::jobcomparetothises>("jobcomparetothises", 957),
    field<&jobline::jobx3>("jobx3", 965),
    field<&jobline::jobx8>("jobx8", 968),
};
static_assert(jobline_fields.size() == 34);
static_assert(fields_are_packed(jobline_fields, record_layout<jobline>::size));
const bool jobline_fields_unrolled = register_fixed_codec<jobline_fields>();

constexpr std::array relline_fields = {
    field<&relline::relno>("relno", 0),
    field<&relline::Materialusage>("Materialusage", 8),
    field<&relline::Matcode>("Matcode", 38),
    field<&relline::grade>("grade", 40),
    field<&relline::datetagged>("datetagged", 44),
    field<&relline::dwgno>("dwgno", 52),
    field<&relline::revision>("revision", 60),
    field<&relline::orderno>("orderno", 68),
    field<&relline::dateordered>("dateordered", 76),
    field<&relline::datetodeliver>("datetodeliver", 84),
    field<&relline::datetofab>("datetofab", 92),
    field<&relline::fablocation>("fablocation", 100),
    field<&relline::fabinfo>("fabinfo", 110),
    field<&relline::inputby>("inputby", 130),
    field<&relline::notes>("notes", 133),
    field<&relline::reltotals>("reltotals", 283),
    field<&relline::relcolor>("relcolor", 603),
    field<&relline::shipperno>("shipperno", 611),
    field<&relline::relsymbol>("relsymbol", 619),
    field<&relline::oldloadno>("oldloadno", 621),
    field<&relline::lasttagnumber>("lasttagnumber", 623),
    field<&relline::reldescriptor>("reldescriptor", 625),
    field<&relline::relbiditem>("relbiditem", 628),
    field<&relline::Releasenumber>("Releasenumber", 638),
    field<&relline::shipperloadno>("shipperloadno", 650),
    field<&relline::lightbenttotallbs>("lightbenttotallbs", 653),
    field<&relline::epoxytotallbs>("epoxytotallbs", 657),
    field<&relline::epoxytotallbsshipp>("epoxytotallbsshipp", 661),
    field<&relline::relx7>("relx7", 665),
};
static_assert(relline_fields.size() == 29);
static_assert(fields_are_packed(relline_fields, record_layout<relline>::size));
const bool relline_fields_unrolled = register_fixed_codec<relline_fields>();

const bool current_records_reset_registered = register_state_reset([] {
    curjobline = jobline{};
    currelline = relline{};
});

} // namespace

std::span<const field_desc> record_layout<jobline>::fields() { return jobline_fields; }
std::span<const field_desc> record_layout<relline>::fields() { return relline_fields; }

jobline curjobline;
relline currelline;

} // namespace tlv
