// Field-by-field comparison of bar lines and the empty-line test.
#include "barlist/linecompare.h"

#include "barlist/linecategories.h"
#include "core/state.h"
#include "common/text.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "records/shiprec.h"

#include <utility>

namespace tlv {

namespace {

// Coating codes: equal texts, or blank against "B" (an uncoated black bar).
bool samecoating(std::string_view a, std::string_view b) {
    // The exception works in both directions but covers only "B": a blank against any other code
    // remains a difference.
    if (sametext(a, b)) return true;
    return (isblank(a) && sametext(b, "B")) || (isblank(b) && sametext(a, "B"));
}

// Returning false lets the caller store the text and leave in one statement.
bool differs(std::string& difference, const char* text) {
    difference = text;
    return false;
}

} // namespace

// The order of the tests decides which text the caller gets: lines that differ in both mark and
// bend type report "Marks are different". A new field must therefore be placed with that in mind.
// The lines are not const because of the estmult rewrite, so callers holding const lines pass
// copies.
bool samebarlinefields(barline& a, barline& b, std::string& difference, bool withdims) {
    difference.clear();
    if (!sametext(a.fab, b.fab)) return differs(difference, "'F' fields are different");
    if (!sametext(a.lab, b.lab)) return differs(difference, "Labor codes are different");
    if (!samecoating(a.ep, b.ep)) return differs(difference, "Epoxy codes are different");
    // Outside estimating mode these two fields are ignored, so lines from different structures can
    // still be equal.
    if (app.estimatingmode) {
        if (!sametext(a.adde, b.adde) || !sametext(a.structure, b.structure)) return false;
    }
    if (a.req != b.req) return false;
    if (!sametext(a.code, b.code) || !sametext(a.plusminus, b.plusminus) || a.times != b.times)
        return false;
    // Rewriting both sides before the test makes 0 equal to 1, while 0 against 2 still differs.
    if (a.estmult == 1) a.estmult = 0;
    if (b.estmult == 1) b.estmult = 0;
    if (a.estmult != b.estmult || a.qty != b.qty) return false;
    if (!sametext(a.szgr, b.szgr)) return differs(difference, "Size/Grade are different");
    if (a.taglen != b.taglen) return differs(difference, "Taglengths are different");
    if (a.cutlen != b.cutlen) return differs(difference, "Cutlengths are different");
    if (a.taglenentered != b.taglenentered || a.cutlenentered != b.cutlenentered) return false;
    if (!sametext(a.mark, b.mark)) return differs(difference, "Marks are different");
    if (!sametext(a.typ, b.typ)) return differs(difference, "Bend Types are different");
    if (!sametext(a.comment, b.comment)) return differs(difference, "Notes are different");
    if (!sametext(a.commentexpanded, b.commentexpanded)) return false;
    // The mirrored comparison turns this test off for its first pass, to learn whether everything
    // but the shape agrees.
    if (withdims && !samebenddims(a, b)) return differs(difference, "Bend Dimension(s) are different");
    if (!sametext(a.markexists, b.markexists) || a.varygroup != b.varygroup || a.k9 != b.k9 ||
        !sametext(a.rccode, b.rccode) || a.rcshoplen != b.rcshoplen)
        return false;
    // Function inputs are numbered from 1; slot 0 is not compared.
    for (int k = 1; k <= 49; ++k)
        if (a.dfinputs[k] != b.dfinputs[k]) return false;
    return true;
}

bool samebarline(barline& a, barline& b, std::string& difference) {
    return samebarlinefields(a, b, difference, true);
}

bool samebarlinequiet(barline& a, barline& b) {
    std::string ignored;
    return samebarline(a, b, ignored);
}

bool samebenddims(const barline& a, const barline& b) {
    // Slot 0 is outside the numbering and does not take part.
    for (int k = 1; k <= 12; ++k)
        if (a.dim[k] != b.dim[k]) return false;
    return true;
}

bool isemptybarline(const barline& line) {
    // The probe is a copy, so the caller's line is never changed.
    barline probe = line;
    // These values may be filled in on a line that otherwise holds nothing, so they are cleared
    // before the comparison with a blank line. The structure fields are not: in estimating mode a
    // line carrying one counts as used.
    probe.line = 0;
    probe.req = 0;
    probe.times = 0;
    probe.estmult = 0;
    probe.varygroup = 0;
    barline cleared{};
    return samebarlinequiet(probe, cleared);
}

bool isemptyexceptnote(const barline& line) {
    barline probe = line;
    // The expanded note is left in place and still compared, so a line that has one does not count
    // as empty.
    probe.comment = "";
    return isemptybarline(probe);
}

bool isemptyjobline(const jobline& job) { return isblank(job.Jobnumber); }
// Either number alone is enough to make the release count as used.
bool isemptyrelline(const relline& release) {
    return isblank(release.relno) && isblank(release.Releasenumber);
}
bool isemptycertrec(const certrec& cert) {
    return isblank(cert.certfld[1]) && isblank(cert.certfld[2]) && isblank(cert.certfld[3]);
}

namespace {

// Shared by the job, release and certificate arrays; the caller supplies the emptiness test for
// its record type.
template <typename T, typename Empty>
std::int16_t lastused(const std::vector<T>& items, Empty empty) {
    // Capping the size at 32768 makes 32767 the highest index tested, the largest that fits the
    // 16-bit result.
    std::size_t last = items.size() > 32768 ? 32768 : items.size();
    // The condition compares first and then decrements: a size of 4 tests 3, 2 and 1. Sizes 0 and
    // 1 read no element and give 0, which therefore means that no record is used.
    for (std::size_t i = last; i-- > 1;)
        if (!empty(items[i])) return static_cast<std::int16_t>(i);
    return 0;
}

} // namespace

// Kept apart from the template because its result is 32 bits wide and needs no cap.
std::int32_t lastusedbarline(const std::vector<barline>& lines) {
    for (std::size_t i = lines.size(); i-- > 1;)
        if (!isemptybarline(lines[i])) return static_cast<std::int32_t>(i);
    return 0;
}
std::int16_t lastusedjobline(const std::vector<jobline>& jobs) {
    return lastused(jobs, [](const jobline& j) { return isemptyjobline(j); });
}
std::int16_t lastusedrelline(const std::vector<relline>& releases) {
    return lastused(releases, [](const relline& r) { return isemptyrelline(r); });
}
std::int16_t lastusedcertrec(const std::vector<certrec>& certs) {
    return lastused(certs, [](const certrec& c) { return isemptycertrec(c); });
}

// Assigning a fresh record resets every field at once, including any added to the type later.
void clearbarline(barline& line) { line = barline{}; }
void clearjobline(jobline& job) { job = jobline{}; }
void clearrelline(relline& release) { release = relline{}; }
void clearcertrec(certrec& cert) { cert = certrec{}; }

bool samelineignoringf(const barline& a, const barline& b) {
    // Copies are needed twice over: fields are blanked here, and the comparison itself may rewrite
    // estmult.
    barline ca = a, cb = b;
    ca.fab = "";
    cb.fab = "";
    ca.relcode = 0;
    cb.relcode = 0;
    return samebarlinequiet(ca, cb);
}

bool samelinemirroredag(const barline& a, const barline& b) {
    if (!sametext(a.typ, b.typ)) return false;
    const std::string type = ucase(trimvalue(a.typ));
    if (type != "1" && type != "2" && type != "T17") return false;
    // With equal hooks the mirrored line would be the line itself, which is no mirrored pair. A 6
    // and G 8 against A 8 and G 6 is one, if the other dimensions agree.
    if (a.dim[1] == a.dim[7]) return false;
    barline mirrored = a;
    std::swap(mirrored.dim[1], mirrored.dim[7]);
    return samebenddims(mirrored, b);
}

bool samelinemirroredbcde(const barline& a, const barline& b, std::string& difference) {
    difference.clear();
    if (!sametext(a.typ, b.typ)) return false;
    const std::string type = ucase(trimvalue(a.typ));
    if (type != "T2" && type != "T1") return false;
    barline ca = a, cb = b;
    // On a mismatch here `difference` already names the field, so the caller can tell an unrelated
    // line from a mirrored shape.
    if (!samebarlinefields(ca, cb, difference, false)) return false;
    // Leaves with `difference` empty, because the comparison just made found none.
    if (a.dim[2] == a.dim[3]) return false;
    // B 20, C 30, D 20, E 30 turns into 30, 20, 30, 20 and is then compared as a whole. If that is
    // not the shape of `b`, the text becomes the one for bend dimensions.
    std::swap(ca.dim[2], ca.dim[3]);
    std::swap(ca.dim[4], ca.dim[5]);
    return samebarlinefields(ca, cb, difference, true);
}

bool samematerial(const matline& a, const matline& b) {
    return sametext(a.category, b.category) && sametext(a.ish, b.ish) && sametext(a.mat6, b.mat6) &&
           sametext(a.mat12, b.mat12) && sametext(a.wtfactor, b.wtfactor) &&
           a.lbsperunit == b.lbsperunit && a.price1 == b.price1 && a.price2 == b.price2 &&
           a.price3 == b.price3 && sametext(a.priceunits, b.priceunits) &&
           sametext(a.fabcode, b.fabcode) && sametext(a.keycode, b.keycode) &&
           sametext(a.Tagsizetoprint, b.Tagsizetoprint) &&
           sametext(a.Taggradetoprint, b.Taggradetoprint) &&
           sametext(a.Millcerttoprint, b.Millcerttoprint) && a.sqftper == b.sqftper &&
           a.qtyperbag == b.qtyperbag && a.tagqtyperbundle == b.tagqtyperbundle &&
           a.Qbiitemname == b.Qbiitemname;
}

void blanklinekeepheader(barline& line) {
    // Starting from a blank line and copying back what stays means that a field not named here is
    // lost; a new header field has to be added to this list.
    barline kept{};
    kept.structure = line.structure;
    kept.line = line.line;
    kept.req = line.req;
    kept.times = line.times;
    kept.estmult = line.estmult;
    kept.fab = line.fab;
    kept.adde = line.adde;
    line = kept;
}

void resetcopiedbarline(barline& line) {
    // The vary group, dimensions and remaining inputs stay as copied, so the new line still
    // carries the group number of its source.
    line.callno = 0;
    line.functiongroup = 0;
    line.calloutondrawing = 0;
    line.cadentityhandle = "";
    if (sametext(line.code, "PANL")) line.dfinputs[47] = 0;
    if (sametext(line.code, "BEAM") || sametext(line.code, "STIF") || sametext(line.code, "FCON") ||
        sametext(line.code, "FPAD") || isdrprcode(line.code) || iscolmcode(line.code))
        line.dfinputs[49] = 0;
}

std::int16_t maxfunctiongroup(const std::vector<barline>& lines) {
    // Starts at 1 because slot 0 of a line array is not a line; negative groups never beat the
    // starting 0.
    std::int16_t best = 0;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].functiongroup > best) best = lines[i].functiongroup;
    return best;
}

} // namespace tlv
