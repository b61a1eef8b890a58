// Older-format line records to bar lines.
#include "barlist/oldlines.h"

#include "barlist/linecategories.h"
#include "bending/linelength.h"
#include "common/altsize.h"
#include "common/materials.h"
#include "common/text.h"
#include "core/state.h"
#include "weights/lineweight.h"

namespace tlv {

namespace {

// The record's numbers by the names of its layout (bytes 0 to 17, 55 to 60 and 62).
std::int16_t oldqty(const olddetline& r) { return r.oldnums[1]; }
std::int16_t oldsizenum(const olddetline& r) { return r.oldnums[2]; }
std::int16_t oldtaglen(const olddetline& r) { return r.oldnums[3]; }
std::int16_t oldhalfcut(const olddetline& r) { return r.oldnums[4]; }
std::int16_t oldtagged(const olddetline& r) { return r.oldnums[6]; }
std::int16_t oldsizecode(const olddetline& r) { return r.oldnums[7]; }
std::int16_t oldk9(const olddetline& r) { return r.oldnums[9]; }
std::int16_t oldtaglenentered(const olddetline& r) { return r.oldnums3[1]; }
std::int16_t oldvarygroup(const olddetline& r) { return r.oldnums3[3]; }
// Returns a reference, unlike the readers above, because the conversion also clears this number in
// the record.
std::int16_t& oldcoating(olddetline& r) { return r.oldnum; }

std::string sizegradeof(const olddetline& r) {
    std::string g, printed, grade;
    if (app.custswitch05) {
        // In this mode the size code is not passed on (0 goes in its place). It only selects the
        // ending: 70 gives -706, and other codes give -615 when imperial sizes are on.
        altsizeinfo(oldsizenum(r), 0, g, printed, grade);
        std::string s = trimvalue(g);
        if (oldsizecode(r) == 70) s += "-706";
        else if (app.imperialsizes) s += "-615";
        return s;
    }
    altsizeinfo(oldsizenum(r), oldsizecode(r), g, printed, grade);
    if (oldsizecode(r) == 2) g = materialcodeforsize(g);
    return trimvalue(g);
}

} // namespace

void importrecstobarlines(std::vector<olddetline>& records, std::vector<barline>& lines, double& weight,
                          const std::vector<std::string>& notes) {
    if (records.size() < 2) return;
    if (lines.size() < records.size()) lines.resize(records.size());
    std::size_t n = 1;
    for (std::size_t i = records.size() - 1; i >= 1; --i)
        if (oldqty(records[i]) != 0 || oldsizenum(records[i]) != 0) {
            n = i;
            break;
        }
    for (std::size_t i = 1; i <= n; ++i) {
        olddetline& r = records[i];
        barline& line = lines[i];
        if (oldtagged(r) == 1) line.fab = "T";
        line.qty = oldqty(r);
        line.szgr = sizegradeof(r);
        const bool c1 = !isblank(r.oldcode1), c2 = !isblank(r.oldcode2);
        if (c1 || c2) {
            // The two codes change places: the second one's first character comes first. Codes A
            // and B give "BA", and a missing code leaves its blank, so B alone gives "B ".
            line.lab = "  ";
            if (c2) line.lab[0] = r.oldcode2[0];
            if (c1) line.lab[1] = r.oldcode1[0];
        }
        switch (oldcoating(r)) {
        case 1: line.ep = "E"; break;
        case 2: line.ep = "GA"; break;
        case 3: line.ep = "SS"; break;
        case 4: line.ep = "W"; break;
        // Any other number leaves the line's coating as it was.
        default: break;
        }
        oldcoating(r) = 0;
        if (!ismeshline(line)) {
            line.taglen = oldtaglen(r);
            // The record holds half the cut length in 16 bits. Widening before doubling keeps long
            // bars whole: 20000 becomes 40000, which 16 bits could not hold.
            line.cutlen = 2 * static_cast<std::int32_t>(oldhalfcut(r));
            line.taglenentered = oldtaglenentered(r);
        }
        line.k9 = oldk9(r);
        line.mark = r.oldmark.view();
        line.typ = r.oldtyp.view();
        for (int d = 1; d <= 12; ++d) line.dim[d] = r.olddims[d];
        line.markexists = r.oldcode1.view();
        line.varygroup = oldvarygroup(r);
        line.rccode = r.oldtext1.view();
        line.rcshoplen = oldcoating(r);
        // The notes may be fewer than the records, so the index is checked first. A blank note
        // leaves the line's comment alone.
        if (i < notes.size() && !isblank(notes[i])) line.comment = notes[i];
        bool bad = false;
        // Comes after the fields are filled and before the weight, because the weight is to be
        // taken from the computed line.
        calctagcutlen(line, bad, false, 0);
        weight += lineweight(line);
    }
}

} // namespace tlv
