// The column branch of the function-code generator: the vertical bars from the column bar
// generator, then one tie line for each run of tie zones, ordered by height and merged.
#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/state.h"
#include "detailing/bardiameters.h"
#include "detailing/colmbars.h"
#include "detailing/colmties.h"
#include "detailing/fcnfootings.h"
#include "detailing/fcnframe.h"
#include "detailing/fcngradenote.h"
#include "detailing/fcninputreaders.h"
#include "detailing/fcntiesteps.h"
#include "detailing/genlines.h"
#include "detailing/hooklengths.h"
#include "detailing/tiedims.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tlv {

namespace fcncolumns {

bool oneof(const std::string& type, std::initializer_list<const char*> types) {
    return std::any_of(types.begin(), types.end(), [&](const char* t) { return type == t; });
}

// The hooks, word and note of one zone's ties, then the tie line.
void zonetieemit(fcnframe& f, const colminputs& in, const colmtierow& zone, const std::string& tietype) {
    const std::int16_t size = fcnint(in.input[33]);
    // Starts with the hook for the function line's size, which the branch has already set to the
    // tie size. The listed types then replace it, and a type in neither list keeps this value.
    f.tiehook = tiehooklen(f.functionline.szgr.view(), false);
    // The frame is reused from zone to zone, so the second hook value is cleared before it is set
    // again for the three types that need it.
    f.tiedimsvalue2 = 0;
    if (oneof(tietype, {"T2", "T4", "S4", "S4D", "S5", "S6", "S7", "S8", "S9", "T6", "T7", "T8", "T3B", "T12", "T20",
                        "T21"}))
        f.tiehook = hooklenforsize(1, tietype, size, false);
    else if (oneof(tietype, {"T1", "S1", "S2", "S3", "T3A", "B1", "B2", "B3", "B4", "B5"}))
        f.tiehook = hooklenforsize(1, tietype, size, true);
    if (oneof(tietype, {"T6", "T8", "T3A"})) f.tiedimsvalue2 = hooklenforsize(1, tietype, size, true);
    // The first letter of the type decides the word; the test for an empty string comes first
    // because the letter is read by index.
    f.tieword = !tietype.empty() && tietype[0] == 'S' ? "STIRRUPS" : "TIES";
    f.tiezonespacing = fcnroundlong(zone.spacing);
    std::string note;
    colmnotetext(static_cast<std::int16_t>(fcnroundlong(zone.zone)), f.tieword, note, f.tiezonespacing, in.nocrank,
                 in.zonetiespacing);
    // The spacing is added to the note only when it is positive, so a zone without one does not
    // end in "@ 0".
    if (f.tiezonespacing > 0) {
        note += " @";
        note += app.imperialmode ? trimvalue(lengthtotextinchesunder49(f.tiezonespacing)) + mmsuffix()
                                 : std::to_string(lengthtoinchesormm(f.tiezonespacing)) + lengthunitmark();
    }
    f.tienote = note;
    tielineemit(f);
}

} // namespace fcncolumns

void fcncolmbranch(fcnframe& f) {
    using namespace fcncolumns;
    barline& fl = f.functionline;
    colminputs in = colmfcninputsget(fl);
    // Slot 0 is a filler and bars start at slot 1, so a size of 2 with a zero quantity in slot 1
    // means that no bars were made.
    std::vector<barline> made(2);
    std::vector<colmbar> lower, upper;
    f.step([&] { colmbarsgenerate(made, lower, upper, app.imperialmode, in); });
    if (made.size() == 2 && made[1].qty == 0) {
        f.notice = "COLM: this column makes no bars. It needs 2 or more vertical bars along each face "
                   "(\"VB placement N*x,N=\" and \"VB placement M*y,M=\") and a size for them.";
        // Ends the branch before ties and grade, leaving the notice as the result.
        return;
    }
    // Numbering restarts at 1, so the bars overwrite whatever lines the frame held before.
    f.linecount = 0;
    for (std::size_t k = 1; k < made.size(); ++k) {
        const barline& m = made[k];
        if (m.qty <= 0) continue;
        f.step([&] {
            // The new line starts from the function line, and the fields below are then replaced
            // by the generated bar's own size, lengths, mark and bends.
            fcnlineappend(f.lines, f.linecount, fl, m.qty);
            barline& b = f.lines[static_cast<std::size_t>(f.linecount)];
            b.qty = m.qty;
            b.szgr = m.szgr.view();
            b.taglen = m.taglen;
            b.cutlen = m.cutlen;
            b.mark = m.mark.view();
            b.comment = m.comment.view();
            b.accdesc = m.accdesc.view();
            b.typ = m.typ.view();
            for (int d = 1; d <= 12; ++d) b.dim[d] = m.dim[d];
        });
    }
    std::vector<colmtierow> zones;
    // Takes the lower bars found by the generator, so it has to follow colmbarsgenerate.
    f.step([&] { colmtiezonescompute(in, lower, zones); });
    std::string tietype = trimvalue(in.tietypecode);
    // A blank type falls back to T1 before it is stored or compared with the type lists.
    if (isblank(tietype)) tietype = "T1";
    f.tieexplicittype = tietype;
    if (!zones.empty()) {
        // Merging comes before the loop, since each remaining zone gives at most one tie line.
        colmzonesmerge(zones);
        // Set only now, after the vertical bars are in place, because zonetieemit reads the tie
        // size from the function line.
        fl.szgr = std::to_string(in.input[33]);
        const double c = in.input[3];
        const double d = in.input[16] > 0 ? barsizetodiameterlen(in.input[16], app.imperialmode, app.imperialsizes) : 0;
        for (const colmtierow& zone : zones) {
            f.step([&] {
                f.tiecount = fcnroundlong(zone.count);
                // Leaves this zone's step only; the loop goes on with the next zone.
                if (f.tiecount <= 0) return;
                const bool alignment = fcnroundlong(zone.zone) == 8;
                if (alignment && in.nocrank && in.zonetiespacing > 0) {
                    // Three cases for the tie sides. With inputs 1 and 4 both 96, cover 8 and bar
                    // diameter 4, this one gives 96 - 16 + 4 = 84, the other zone 8 case 96 - 2 *
                    // 12 = 72, and an ordinary zone with offset 0 gives 80.
                    f.tieside1 = in.input[1] - 2 * c + d;
                    f.tieside2 = in.input[2] - 2 * c;
                } else if (alignment) {
                    f.tieside1 = in.input[4] - 2 * (c + d);
                    f.tieside2 = in.input[5] - 2 * (c + d);
                } else {
                    f.tieside1 = zone.offset + in.input[1] - 2 * c;
                    f.tieside2 = zone.offset + in.input[2] - 2 * c;
                }
                zonetieemit(f, in, zone, tietype);
            });
        }
    }
    // Runs last, so the tie lines get the grade as well as the vertical bars.
    f.step([&] { fcngradeapply(textfromcodenumber(fl.dfinputs[48]), f.lines); });
}

} // namespace tlv
