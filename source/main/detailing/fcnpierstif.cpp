// The DRPR and STIF branches of the function-code generator: drilled piers (vertical bar
// sets, ties in zones or one T99 spiral, dowels, alignment bars) and stiffener cages
// (vertical and edge bars, ties in up to three zones, tie caps).
#include "detailing/fcnstructural.h"

#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcnframe.h"
#include "detailing/fcngradenote.h"
#include "detailing/fcninputreaders.h"
#include "detailing/fcntiesteps.h"
#include "detailing/genlines.h"
#include "detailing/runbars.h"
#include "detailing/runline.h"
#include "detailing/stockruns.h"
#include "detailing/structzones.h"

#include <algorithm>
#include <string>

namespace tlv {

namespace fcnpierstif_detail {

// Turns the inputs of one function line into bar list lines, either for a round pier cage or for
// up to four stiffeners. Both branches are chains of f.step calls over one shared frame: a step
// works out counts, lengths and spacings, stores them in the frame or its function line, and then
// calls an emitter such as tiezoneemit, runlineemit or spiralrun. The fields therefore have to be
// set before the emitter runs, and what one step leaves in the frame is still there for the next.
// Lines are numbered from 1 with slot 0 unused, and the grade is applied last or nearly last, once
// the lines exist.
void commentlineappend(fcnframe& f, const barline& line) {
    f.linecount = fcnint(static_cast<std::int64_t>(f.linecount) + 1);
    f.lines.resize(static_cast<std::size_t>(f.linecount) + 1);
    f.lines[static_cast<std::size_t>(f.linecount)] = line;
}

} // namespace fcnpierstif_detail

// Picks the long or the short prefix by length so that a prefixed note never passes 22 characters:
// 13 + 9 and 15 + 7 both come to 22. Notes of 16 or more stay as they are, which also keeps "Drl
// Pier Dowel Bars" (19) from getting a second prefix.
std::string drprnoteprefixed(std::string_view comment) {
    const std::string c = trimvalue(comment);
    if (c.size() < 14) return "Drl Pier " + c;
    if (c.size() < 16) return "Drl Pr " + c;
    return c;
}

// Describes the zones that have turns, bottom to top, then the cap. Zones 2, 4 and 6 take length
// and pitch straight from dfinputs; zones 1, 3 and 5 add no text.
std::string drprspiralnote(const tiezonecounts& zones, const barline& pier) {
    const auto& in = pier.dfinputs;
    const auto pitch = [](std::int32_t v) { return trimvalue(lengthtotextinchesunder49(v)); };
    const auto zone = [&](const char* name, std::int32_t length, std::int32_t spacing) {
        return std::string(name) + trimvalue(lengthtotext(length)) + "@" + pitch(spacing) + ",";
    };
    const drprinputs p = drprfcninputsget(pier);
    std::string note = "T99: ";
    for (int z = 1; z <= 7; ++z) {
        if (zones[static_cast<std::size_t>(z)] <= 0) continue;
        if (z == 2) note += zone("Bot=", in[48], in[47]);
        if (z == 4) note += zone("Mid=", in[46], in[45]);
        if (z == 6) note += zone("Top=", in[44], in[43]);
        // The cap shows its pitch if one was entered, otherwise its number of turns.
        if (z == 7)
            note += "Cap:" + (p.captiespacing > 0 ? " @" + pitch(p.captiespacing)
                                                  : std::to_string(zones[7]) + " turns") +
                    ", ";
    }
    // The cap part ends in a comma and a blank, so the trim has to come before the test for a
    // trailing comma.
    note = trimvalue(note);
    if (!note.empty() && note.back() == ',') note.pop_back();
    return note;
}

void fcndrprbranch(fcnframe& f) {
    using namespace fcnpierstif_detail;
    barline& fl = f.functionline;
    f.drprflag = true;
    drprinputs p;
    f.step([&] { p = drprfcninputsget(fl); });
    barline templ;
    // Declared outside the loop because the spiral height further down subtracts it too. A group
    // with a length override leaves it unchanged.
    std::int32_t t = 0;
    for (int k = 1; k <= 3; ++k) {
        const drprbargroup& g = p.group[static_cast<std::size_t>(k)];
        if (g.qty <= 0) continue;
        f.step([&] {
            std::int32_t length = g.lenoverride;
            if (length == 0) {
                t = std::max(p.clrtop, g.distfromtop);
                // A bar projecting into the cap ignores the top clearance. With length 480, bottom
                // clearance 3 and t 3, a projection of 24 gives 501 and no projection gives 474.
                length = g.capprojection > 0 ? fcnlong(static_cast<std::int64_t>(p.length) - p.clrbot + g.capprojection)
                                             : fcnlong(static_cast<std::int64_t>(p.length) - t - p.clrbot);
            }
            // The size has to be in templ before stklapforsize looks up the default lap and stock
            // for it.
            templ.szgr = std::to_string(g.size);
            std::int32_t lap = 0, stock = 0;
            stklapforsize(templ, lap, stock);
            // A coupler wins over an entered lap, and an entered lap over the default.
            lap = g.coupler > 0 ? 0 : (g.lap > 0 ? g.lap : lap);
            if (g.stock > 0) stock = g.stock;
            const std::string label =
                k == 1 ? (p.group[2].qty > 0 ? "Vert #1" : "Vert") : k == 2 ? "Vert #2" : "Cntr Bars";
            fcnrunbarsadd(30, static_cast<std::int16_t>(k), g.qty, f.lines, f.linecount, templ, length, stock, lap,
                          g.qty, 0, g.tophooklen, g.bothooklen, g.tophookkind, g.bothookkind, label);
        });
    }
    tiezonecounts zones{};
    std::vector<double> heights;
    f.step([&] { drprtiezonescompute(fl, zones, heights); });
    f.unitfactor = app.imperialmode ? 4.0 : 25.0;
    const std::string type = p.tietype.empty() ? "T2" : p.tietype;
    // Two sets count only for T2 and T12; with other types the entry is ignored and one set is
    // used.
    const std::int32_t sets = p.sets == 2 && (type == "T2" || type == "T12") ? 2 : 1;
    f.tiedimsvalue1 = static_cast<double>(p.diameter) - 2.0 * p.clrside;
    // 0.7071 is about 1 / sqrt(2), so this is the side of the square inscribed in the tie circle,
    // widened by 1.25 unit factors. In imperial mode diameter 120 and side clearance 12 give (96 +
    // 5) * 0.7071, about 71.4.
    f.tieside1 = f.tieside2 = (p.diameter - 2.0 * p.clrside + 1.25 * f.unitfactor) * 0.7071;
    f.tieexplicittype = type;
    const auto& in = fl.dfinputs;

    if (sametext(type, "T99")) {
        f.step([&] {
            fl.szgr = std::to_string(p.tiesize);
            f.tiecount = sets;
            std::int64_t turns = 0;
            for (int z : {2, 4, 6, 7})
                if (zones[static_cast<std::size_t>(z)] > 0) turns += zones[static_cast<std::size_t>(z)];
            const std::string note = drprspiralnote(zones, fl);
            // Indexed by zone number, hence the zeros in the slots of zones 0, 1, 3 and 5.
            const std::int32_t spacing[8] = {0, 0, in[47], 0, in[45], 0, in[43], p.captiespacing};
            std::int32_t same = 0;
            bool equal = true;
            // One pair of zones with turns but different pitches is enough to make drprspiraldimc
            // 0.
            for (int z : {2, 4, 6, 7}) {
                if (zones[static_cast<std::size_t>(z)] <= 0) continue;
                for (int y : {2, 4, 6, 7})
                    if (zones[static_cast<std::size_t>(y)] > 0 && spacing[y] != spacing[z]) equal = false;
            }
            if (equal)
                for (int z : {2, 4, 6, 7})
                    if (same == 0 && spacing[z] != 0) same = spacing[z];
            f.drprspiraldimc = equal ? same : 0;
            if (turns <= 0) return;
            if (!isblank(note)) {
                barline c;
                c.code = "C";
                c.commentexpanded = noteuppercasemaybe(note);
                commentlineappend(f, c);
            }
            // Three turns are added to the zone sum: 10 + 20 + 10 becomes 43.
            f.drprspiralturns = fcnlong(turns + 3);
            // Without a middle distance the spiral spans the pier less t and the bottom clearance;
            // with one, the three zone distances are summed. The cap depth in[6] is added only
            // when the cap has turns.
            double height = in[46] == 0 ? static_cast<double>(p.length) - t - p.clrbot
                                        : static_cast<double>(in[48]) + in[46] + in[44];
            if (zones[7] > 0 && height > 0) height += in[6];
            f.spiralheight = height;
            f.spiraldiameter = f.tiedimsvalue1;
            templ.szgr = std::to_string(p.tiesize);
            f.spiralturns = f.drprspiralturns;
            std::int32_t lap = 0;
            stklapforsize(templ, lap, f.stocklength);
            f.fnlineqty = 1;
            spiralrun(f);
        });
    } else {
        // Runs from the cap (7) down to the bottom. Zones 1, 3 and 5 set neither spacing nor label
        // here.
        for (int z = 7; z >= 1; --z) {
            f.step([&] {
                fl.szgr = std::to_string(p.tiesize);
                f.tiecount = fcnlong(static_cast<std::int64_t>(sets) * zones[static_cast<std::size_t>(z)]);
                if (f.tiecount <= 0) return;
                if (z == 2) f.tiezonespacing = in[47], f.tiezonelabel = "BOT";
                if (z == 4) f.tiezonespacing = in[45], f.tiezonelabel = "CNTR";
                if (z == 6) f.tiezonespacing = in[43], f.tiezonelabel = "TOP";
                if (z == 7) f.tiezonespacing = -2;
                tiezoneemit(f);
            });
        }
    }
    if (p.dowelqty > 0) {
        f.step([&] {
            templ.szgr = std::to_string(p.dowelsize);
            // The stock passed is twice the bar length and the lap 0, so the stock is never
            // shorter than the dowel.
            fcnrunbarsadd(30, 4, p.dowelqty, f.lines, f.linecount, templ, p.doweltotallength,
                          fcnlong(2LL * p.doweltotallength), 0, p.dowelqty, 0, p.doweltophooklen, p.dowelbothooklen,
                          p.doweltophookangle, p.dowelbothookangle, "Drl Pier Dowel Bars");
        });
    }
    if (p.alignmentqty > 0) {
        f.step([&] {
            barline a;
            a.qty = p.alignmentqty;
            a.szgr = "ACC";
            a.accdesc = "Drl Pier Alignment Bars";
            a.comment = "Drl Pier Alignment Bars";
            commentlineappend(f, a);
        });
    }
    // Has to follow the last append, or later lines would miss the prefix.
    for (std::int32_t i = 1; i <= f.linecount; ++i) {
        barline& b = f.lines[static_cast<std::size_t>(i)];
        b.comment = drprnoteprefixed(b.comment.str());
    }
    f.step([&] { fcngradeapply(textfromcodenumber(fl.dim[12]), f.lines); });
    f.step([&] { fcnepcodeapply(fl, f.lines); });
}

void fcnstifbranch(fcnframe& f) {
    barline& fl = f.functionline;
    auto& in = fl.dfinputs;
    // in is a reference, so the default of 2 layers is written into the function line and the
    // helpers that receive fl see it too.
    if (in[27] < 1) in[27] = 2;
    const bool zonetext = cfg.stiffenerzonetext;
    const auto stiffenertext = [&](int k, const char* rest) {
        return std::string(zonetext ? "Zone " : "Stiffener ") + std::to_string(k) + rest;
    };
    const std::string st = zonetext ? "Zone " : "St ";
    for (int k = 1; k <= 4; ++k) {
        // The inputs of stiffener k start at 1, 7, 13 or 19: bars per layer, width, height.
        const int b = 6 * k - 5;
        const std::int32_t height = in[b + 2];
        std::int64_t total = 0;
        runvalues v;
        f.step([&] { v.tiecount = fcnlong(static_cast<std::int64_t>(in[b]) * in[27]); });
        // Two bars of each layer are edge bars, so a split needs at least three. With 5 bars in 2
        // layers, 4 go out in the edge size and the remaining 6 in the normal size.
        if (in[b] >= 3 && in[28] != 0 && in[28] != in[26]) {
            f.step([&] {
                fl.szgr = std::to_string(in[28]);
                v.runlength = height;
                v.tiecount = fcnlong(2LL * in[27]);
                v.tienote = stiffenertext(k, " Vert Edge");
                runlineemit(f, v);
            });
            f.step([&] { v.tiecount = fcnlong((static_cast<std::int64_t>(in[b]) - 2) * in[27]); });
        }
        f.step([&] {
            fl.szgr = std::to_string(in[26]);
            v.runlength = height;
            v.tienote = stiffenertext(k, " Verts");
            runlineemit(f, v);
        });
        if (height == 0) continue;
        tiezonecounts zones{};
        std::vector<double> heights;
        f.step([&] { stiftiezonescompute(fl, zones, heights, height); });
        f.tieexplicittype = stiftietype(fl);
        f.tieside2 = in[b + 1];
        f.tieside1 = in[35];
        int used = 0;
        for (int z = 0; z < 3; ++z)
            if (in[37 + 4 * z] > 0 || in[38 + 4 * z] > 0 || in[39 + 4 * z] > 0) ++used;
        for (int z = 1; z <= 3; ++z) {
            const int q = 33 + 4 * z, s = q + 1, d = q + 2;
            f.step([&] {
                fl.szgr = std::to_string(in[29]);
                f.tiemark = "";
                f.tiecount = zones[static_cast<std::size_t>(z)];
                f.tiezonespacing = in[s];
                // Derives the spacing from quantity and distance: 5 ties over 48 have 4 gaps of
                // 12. A single tie has no gap and would divide by zero, so it takes the whole
                // distance.
                if (in[q] > 0 && in[s] == 0 && in[d] > 0)
                    f.tiezonespacing = in[q] > 1 ? roundlengthifset(fcnroundlong(in[d] / (in[q] - 1.0)))
                                                 : roundlengthifset(in[d]);
                f.tiezonelabel = st + std::to_string(k);
                // Position words appear only when several zones are in use. With two in use, zone
                // 2 is called Top, since Mid needs all three.
                if (used > 1) f.tiezonelabel += z == 1 ? " Bot" : (z == 2 && used == 3) ? " Mid" : " Top";
                tiezoneemit(f);
                // Summed over the three zones to give the number of tie caps below.
                total += f.tiecount;
            });
        }
        const std::string cap = stifcapbendtype(fl);
        if (!cap.empty()) {
            f.step([&] {
                f.tiecount = fcnlong(total);
                f.tiegiventype = cap;
                f.tienote = st + std::to_string(k) + " Tie caps";
                f.tietypegiven = true;
                tielineemit(f);
            });
            // The frame is reused by the next stiffener, whose zone ties must not go out as a
            // given type.
            f.tietypegiven = false;
        }
    }
    f.step([&] { fcngradeapply(textfromcodenumber(in[30]), f.lines); });
}

} // namespace tlv
