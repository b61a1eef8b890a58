// Span values and tie zones of grade beams, drilled piers and stiffeners.
#include "detailing/structzones.h"

#include "barlist/linecategories.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcninputreaders.h"
#include "detailing/fcninputstore.h"
#include "common/number.h"
#include "detailing/fcnsteps.h"
#include "detailing/genlines.h"
#include "detailing/stockruns.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace tlv {

namespace structzones_detail {

// Turns the numbered inputs of a beam, pier or stiffener line into tie counts by zone and a list
// of tie positions, and merges bars of neighbouring beam spans. A beam is taken one span at a
// time: beamspaninputsget picks out the values of span k and beamtiezonescompute builds the zones
// from them. The three compute functions place the end zones before the middle one, which fills
// what is left, so positions come out by zone and not in rising order. tieroom runs before each
// batch is placed.
constexpr int dimA = 1, dimB = 2, dimG = 7;

// barcountforspan of real values, both rounded halves to even first.
std::int32_t countforspan(double span, double spacing) {
    return barcountforspan(fcnroundlong(span), fcnroundlong(spacing));
}

double unitinch() { return app.imperialmode ? 4.0 : 25.0; }

// Room in the tie positions for `count` more: a count that would take the list past the most
// ties one element holds stops the step before any of them is placed.
void tieroom(const std::vector<double>& heights, std::initializer_list<std::int64_t> counts) {
    // Summed in 64 bits, because several 32-bit counts together could overflow before the
    // comparison. Counts of zero or less add nothing, so a negative middle count cannot make room
    // for others.
    std::int64_t total = static_cast<std::int64_t>(heights.size());
    for (const std::int64_t count : counts)
        if (count > 0) total += count;
    if (total > maxtiepositions) throw fcnstep_error("Too many ties");
}

} // namespace structzones_detail

std::int16_t beamspancount(const barline& beam) {
    const std::int32_t style = beam.dfinputs[1] % 10;
    if ((style != 1 && style != 2) || beam.dim[1] == 0) return 1;
    // dim(1) already stands for span 2 here. Its high half is tested for span 3, and so on up to
    // dim(11) for span 13; the first empty half ends the count even if later ones are filled.
    std::int16_t count = 2;
    while (count < 13 && packedhighget(beam.dim[static_cast<std::size_t>(count - 1)]) != 0) ++count;
    return count;
}

// Spans 1 and 2 have their clear spans in inputs 4 and 12. From span 3 on, dim(k-2) packs the
// support left of span k in its low half and the clear span in its high half, so an inner span 4
// reads dim(2) and, for its right support, dim(3).
beamspanvalues beamspaninputsget(std::int32_t k, std::int32_t n, const barline& beam) {
    const auto in = [&](int q) { return beam.dfinputs[q]; };
    const auto low = [&](std::int32_t j) { return packedlowget(beam.dim[static_cast<std::size_t>(j)]); };
    const auto high = [&](std::int32_t j) { return packedhighget(beam.dim[static_cast<std::size_t>(j)]); };
    beamspanvalues s;
    bool ends = true;
    if (k <= 1 || n == 1) {
        s.leftsupp = in(3), s.clearspan = in(4), s.rightsupp = in(5), s.nextspan = in(12), s.priorspan = in(27);
    } else if (k == 2 && n == 2) {
        s.leftsupp = low(1), s.clearspan = in(12), s.rightsupp = in(5), s.nextspan = in(27), s.priorspan = 0;
    } else if (k == 2) {
        s.leftsupp = in(5), s.clearspan = in(12), s.rightsupp = low(1), s.nextspan = high(1), s.priorspan = in(4);
        ends = false;
    } else if (k < n) {
        s.leftsupp = low(k - 2), s.clearspan = high(k - 2), s.rightsupp = low(k - 1), s.nextspan = high(k - 1);
        s.priorspan = k == 3 ? in(12) : high(k - 3);
        ends = false;
    } else {
        // The last span is turned round: the outer support comes in as the left one, the inner
        // support as the right one, and nextspan is the span before it. With k = n = 4 that is
        // dim(3) left, dim(2) right and the clear span of span 3 from dim(1).
        s.leftsupp = low(k - 1), s.clearspan = high(k - 2), s.rightsupp = low(k - 2);
        s.nextspan = k == 3 ? in(12) : high(k - 3);
        s.priorspan = 0;
    }
    if (ends) s.endclear = in(2), s.hooklen = in(11);
    s.beamnumber = in(1) / 10, s.style = in(1) % 10;
    s.toplap = in(6), s.botlap = in(7), s.lenoverride = in(8), s.topsize = in(9), s.botsize = in(10);
    s.tiesize = in(13), s.width = in(14), s.depth = in(15);
    s.clrleft = in(16), s.clrright = in(17), s.clrtop = in(18), s.clrbot = in(19);
    // A spacing without a quantity is dropped, so that the tie computation sees 0 and falls back
    // to another spacing.
    s.outerqty = in(20), s.outerspacing = in(20) == 0 ? 0 : in(21);
    s.nextqty = in(22), s.nextspacing = in(22) == 0 ? 0 : in(23);
    s.routerqty = in(28), s.routerspacing = in(28) == 0 ? 0 : in(29);
    s.rnextqty = in(40), s.rnextspacing = in(40) == 0 ? 0 : in(41);
    if (s.routerqty == 0 && s.rnextqty == 0) {
        s.routerqty = s.outerqty, s.routerspacing = s.outerspacing;
        s.rnextqty = s.nextqty, s.rnextspacing = s.nextspacing;
    }
    s.remspacing = in(24);
    s.share = (in(26) == 33 ? 33.3333 : static_cast<double>(in(26))) * 0.01;
    s.topqty = in(31), s.botqty = in(32), s.ctrqty = in(36), s.ctrsize = in(37), s.ctroverride = in(38);
    s.endspan = s.endclear > 0;
    return s;
}

void beamtiezonescompute(std::int32_t k, std::int32_t n, barline& beam, tiezonecounts& zones,
                         std::vector<double>& heights) {
    using namespace structzones_detail;
    heights.clear();
    auto& in = beam.dfinputs;
    // Read before input 42 is filled in below: in this call the default 1 reaches zones[1] only,
    // while the branches on f still take the path for a beam without support inputs.
    const bool f = in[42] > 0 || in[43] > 0 || in[44] > 0 || in[45] > 0;
    if (n > 1 && !f) in[42] = 1;
    const beamspanvalues s = beamspaninputsget(k, n, beam);
    const double ls = s.leftsupp, span = s.clearspan, rs = s.rightsupp, e = s.endclear;
    zones[1] = in[42];
    zones[7] = in[43];
    if (f) {
        tieroom(heights, {in[42], in[43]});
        // Spreads the ties evenly with both limits left free: clearance 8, support 48 and three
        // ties give 18, 28 and 38.
        for (std::int32_t i = 1; i <= in[42]; ++i) heights.push_back(e + i * (ls - e) / (in[42] + 1.0));
        for (std::int32_t i = 1; i <= in[43]; ++i) heights.push_back(ls + span + i * rs / (in[43] + 1.0));
    }
    std::int32_t oq = s.outerqty, nq = s.nextqty, orq = s.routerqty, nrq = s.rnextqty;
    double os = s.outerspacing, ns = s.nextspacing, ors = s.routerspacing, nrs = s.rnextspacing;
    const double rem = s.remspacing;
    zones[2] = oq, zones[3] = nq, zones[5] = nrq, zones[6] = orq;
    std::int32_t extra = 0;
    // Gives an end without an outer quantity its one tie. If there is a second group, the tie is
    // taken from it: 0 and 4 become 1 and 3, and the 4 already stored in the zone counts still
    // covers them. Otherwise extra carries it into zone 4. A missing spacing comes from the second
    // group, then from the remaining spacing.
    const auto enddefault = [&](std::int32_t& q, std::int32_t& nextq, double& sp, double nextsp) {
        if (q == 0) {
            q = 1;
            if (nextq > 0)
                --nextq;
            else
                ++extra;
        }
        if (sp == 0) sp = nextsp;
        if (sp == 0) sp = rem;
    };
    enddefault(oq, nq, os, ns);
    enddefault(orq, nrq, ors, nrs);

    double x0 = 0;
    if (f)
        x0 = ls + in[44];
    else if (e > 0)
        x0 = e + os / 2;
    else
        x0 = nq == 0 ? rem / 2 : os / 2;
    // An inner span without support inputs gets no left end groups; xl then stays 0 until the
    // middle zone sets it.
    const bool leftends = n < 2 || f || k < 2 || k >= n;
    double xl = 0, xr = 0;
    tieroom(heights, {leftends ? oq : 0, leftends ? nq : 0, orq, nrq});
    if (leftends)
        for (std::int32_t i = 1; i <= oq; ++i) heights.push_back(xl = x0 + (i - 1) * os);
    const double xr0 = f ? ls + span - in[45] : ls + span + rs - x0;
    const bool addright = !(k == n && n >= 2 && !f);
    for (std::int32_t i = 1; i <= orq; ++i) {
        // xr moves on even when the tie is not stored, because the next group and the middle count
        // are measured from it.
        xr = xr0 - (i - 1) * ors;
        if (addright) heights.push_back(xr);
    }
    if (leftends)
        for (std::int32_t i = 1; i <= nq; ++i) heights.push_back(xl = xl + ns);
    {
        const double start = xr;
        for (std::int32_t i = 1; i <= nrq; ++i) heights.push_back(xr = start - i * nrs);
    }
    std::int32_t m = 0;
    if (n < 2 || k < 2 || f) {
        m = countforspan(xr - xl, rem) - 2;
    } else if (k < n) {
        // Set one spacing before the inner face of the left support, so that the loop puts its
        // first tie on that face: support 48 and spacing 24 give xl 24 and a first tie at 48.
        xl = xl + ls - rem;
        m = countforspan(xr - ls - rem, rem);
    } else {
        m = countforspan(xr - rs - e, rem);
    }
    tieroom(heights, {m});
    for (std::int32_t i = 1; i <= m; ++i) heights.push_back(xl + i * rem);
    zones[4] = fcnlong(static_cast<std::int64_t>(m) + extra);
    // When the right-hand spacings in use equal the remaining spacing, the right zones continue
    // the middle run and their counts fold into zone 4: 10, 0 and 3 in zones 4 to 6 become 13, 0
    // and 0. The positions stay as they are.
    if ((ors == rem || nrs == rem) && (ors == rem || ors == 0) && (nrs == rem || nrs == 0)) {
        zones[4] = fcnlong(static_cast<std::int64_t>(zones[4]) + zones[5] + zones[6]);
        zones[5] = zones[6] = 0;
    }
}

std::string captypefromnumber(std::int32_t number) {
    switch (number) {
    case 1: return "T5";
    case 2: return "T9";
    case 3: return "2";
    case 4: return "1";
    case 5: return "T17";
    default: return "";
    }
}

std::string beamtietype(const barline& beam) {
    const std::int32_t t = beam.dfinputs[47], s = beam.dfinputs[48];
    std::string r;
    if (t == 1 || t == 4 || t == 6 || t == 7 || t == 8 || t == 10) r = "T" + std::to_string(t);
    if (s >= 1 && s <= 9) r = "S" + std::to_string(s);
    return r;
}

std::string beamcapbendtype(const barline& beam) { return captypefromnumber(beam.dfinputs[46]); }

void beamspanbarsjoin(barline& beam, std::int32_t style, std::int32_t spans, std::vector<barline>& lines,
                      std::int16_t& linecount, const beamkindtable& kindlines, const beamkindsizes& kinds) {
    using namespace structzones_detail;
    if (spans < 2 || style == 3 || beam.dfinputs[25] == 0) return;
    // All changes go into this copy, so a failure or a pass without a join leaves the caller's
    // lines as they were, kind marks included.
    std::vector<barline> work = lines;
    bool joined = false;
    const auto at = [&](std::int32_t index) -> barline& {
        if (index < 1 || static_cast<std::size_t>(index) >= work.size()) throw fcnstep_error("Subscript out of range");
        return work[static_cast<std::size_t>(index)];
    };
    try {
        for (int i = 1; i <= 3; ++i) {
            barline sizeline;
            sizeline.szgr = std::to_string(kinds.size[static_cast<std::size_t>(i)]);
            std::int32_t lap = 0, stock = 0;
            stklapforsize(sizeline, lap, stock);
            if (kinds.lap[static_cast<std::size_t>(i)] > 0) lap = kinds.lap[static_cast<std::size_t>(i)];
            const std::int32_t limit = std::min(beam.dfinputs[25], stock);
            const auto& table = kindlines[static_cast<std::size_t>(i)];
            for (std::size_t j = 1; j < table.size() && table[j] != 0; ++j) {
                barline& l1 = at(table[j]);
                l1.dfinputs[1] = i;
                if (l1.qty <= 0) continue;
                for (std::size_t j2 = j + 1; j2 < table.size() && table[j2] != 0; ++j2) {
                    barline& l2 = at(table[j2]);
                    l2.dfinputs[1] = i;
                    if (l2.qty == 0) continue;
                    // The result must stay strictly below the limit: 160 and 100 with a lap of 20
                    // make 240, which a limit of 240 refuses. The break ends this chain, and the
                    // next record not yet absorbed starts its own.
                    if (static_cast<std::int64_t>(l1.taglen) + l2.taglen - lap >= limit) break;
                    if (style == 2 && i == 2 && !cfg.parmline599) break;
                    const std::int32_t a2 = l2.dim[dimA];
                    // Taken before A is overwritten: afterwards l1 would have an A whenever l2 has
                    // one, and the two cases could not be told apart.
                    const bool bothA = l1.dim[dimA] > 0 && a2 > 0;
                    l1.dim[dimA] = std::max(l1.dim[dimA], a2);
                    l1.dim[dimG] = std::max(l1.dim[dimG], l2.dim[dimG]);
                    if (bothA && j == 1) l1.dim[dimG] = a2;
                    const bool bent1 = isbentline(l1), bent2 = isbentline(l2);
                    // The straight part of a bent bar is its B, that of a straight bar its taglen.
                    // A straight 200 joined to a bent bar with B 150, G 10 and no A, at a lap of
                    // 20, gives B 330 and a taglen of 340.
                    if (!bent1 && !bent2)
                        l1.taglen = fcnlong(static_cast<std::int64_t>(l1.taglen) + l2.taglen - lap);
                    else if (bent1)
                        l1.dim[dimB] = fcnlong(static_cast<std::int64_t>(bent2 ? l2.dim[dimB] : l2.taglen) +
                                               l1.dim[dimB] - lap);
                    else
                        l1.dim[dimB] = fcnlong(static_cast<std::int64_t>(l2.dim[dimB]) + l1.taglen - lap);
                    if (static_cast<std::int64_t>(l1.dim[dimA]) + l1.dim[dimG] <= 0) {
                        l1.typ = "";
                    } else {
                        l1.typ = "2";
                        l1.taglen = fcnlong(static_cast<std::int64_t>(l1.dim[dimA]) + l1.dim[dimB] + l1.dim[dimG]);
                    }
                    l2.qty = 0;
                    joined = true;
                }
            }
        }
    } catch (const std::exception&) {
        return;
    }
    if (!joined) return;
    // Element 0 stays an unused filler, as lines count from 1. The lines close up here, so the
    // numbers in kindlines may no longer match them afterwards.
    std::vector<barline> kept(1);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(linecount) && i < work.size(); ++i)
        if (work[i].qty != 0) kept.push_back(work[i]);
    if (kept.size() == 1) kept.emplace_back();
    linecount = static_cast<std::int16_t>(kept.size() - 1);
    if (linecount == 1 && kept[1].qty == 0) linecount = 0;
    lines = std::move(kept);
}

std::string beamshortnote(std::string_view note, const barline& beam) {
    const std::string u = ucase(note);
    const auto from = [&](std::string_view word) { return trimvalue(u.substr(u.find(word))); };
    const auto placed = [&](std::int32_t qty, std::string_view place) {
        std::string t = std::to_string(qty) + std::string(place);
        // With input 31 at 3, the note "4 top lap 24 w/stk" becomes "3 @ TOP LAP 24": the count
        // comes from the beam and only the lap text from the note.
        if (u.find("LAP") != std::string::npos) t += trimvalue(replaceall(from("LAP"), "W/STK", ""));
        return t;
    };
    std::string t;
    if (u.find("TIES") != std::string::npos)
        t = from("TIES") + " OC";
    else if (u.find("TOP") != std::string::npos || u.find("T.B.") != std::string::npos)
        t = placed(beam.dfinputs[31], " @ TOP ");
    else if (u.find("BOT") != std::string::npos)
        t = placed(beam.dfinputs[32], " @ BOT ");
    else if (u.find("CTR") != std::string::npos)
        t = placed(beam.dfinputs[36], " @ CTR ");
    else
        return std::string(note);
    return leftchars(t, 30);
}

void beamlinenotesset(std::vector<barline>& lines, std::int16_t linecount, const barline& beam) {
    if (cfg.beamnotesmode != 2) return;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(linecount) && i < lines.size(); ++i) {
        try {
            lines[i].comment = beamshortnote(lines[i].comment.str(), beam);
        } catch (const std::exception&) {
        }
    }
}

// Neither heights nor zones is cleared here. Positions are added to what the list holds, and zone
// 5 enters the last sum as the caller left it, so both must come in prepared.
void drprtiezonescompute(const barline& pier, tiezonecounts& zones, std::vector<double>& heights) {
    using namespace structzones_detail;
    const auto& in = pier.dfinputs;
    const drprinputs p = drprfcninputsget(pier);
    const bool ties = p.tietype != "T99";
    // Working copies of three pairs, spacing and length: 43 and 44 top, 45 and 46 middle, 47 and
    // 48 bottom. The shifts below try to fill the middle spacing, without which nothing is placed.
    std::int32_t w43 = in[43], w44 = in[44], w45 = in[45], w46 = in[46], w47 = in[47], w48 = in[48];
    if (!ties && w45 == 0 && w46 == 0) {
        if (w44 > 0 && w43 > 0 && w48 == 0 && w47 == 0) {
            w45 = w43, w46 = w44, w43 = w44 = 0;
        } else if (w48 > 0 && w47 > 0) {
            w45 = w47, w46 = w48, w47 = w48 = 0;
        }
    }
    if (w45 == 0 && w47 > 0) w45 = w47, w47 = w48 = 0;
    if (w45 == 0 && w43 > 0) w45 = w43, w43 = w44 = 0;
    if (w45 == 0) return;
    std::int32_t bottom = barcountforspan(w48, w47), top = barcountforspan(w44, w43);
    std::int32_t cap = p.captieqty;
    if (cap == 0 && p.captiespacing > 0 && in[6] > 0) cap = barcountforspan(in[6], p.captiespacing);
    zones[7] = cap;
    if (cap >= 1 && ties) {
        double h = in[6];
        std::int32_t proj = p.dowelprojection > 0 ? p.dowelprojection : 0;
        proj = std::max({proj, in[14], in[26], in[38]});
        if (proj > 0 && proj < in[6]) h = proj;
        tieroom(heights, {cap});
        for (std::int32_t k = 1; k <= cap; ++k) heights.push_back(in[1] + k * h / (cap + 1.0));
    }
    zones[2] = bottom, zones[6] = top;
    std::int32_t extra = 0;
    // A zone without ties still gets one, so that the middle run has a tie to start from and one
    // to end at. The zone counts are already stored, so extra carries these ties into zone 4.
    const auto onetie = [&](std::int32_t& count, std::int32_t& spacing) {
        if (count != 0) return;
        count = 1, ++extra;
        if (spacing == 0) spacing = w45;
    };
    onetie(bottom, w47);
    onetie(top, w43);
    const double u = unitinch();
    double lastbottom = 0, lasttop = 0;
    tieroom(heights, {bottom, top});
    for (std::int32_t k = 1; k <= bottom; ++k) heights.push_back(lastbottom = in[3] + u + (k - 1.0) * w47);
    const double topstart = ties ? in[1] - in[2] - u : 0;
    for (std::int32_t k = 1; k <= top; ++k) heights.push_back(lasttop = topstart - (k - 1.0) * w43);
    // An entered middle length wins; otherwise the gap between the last bottom and the last top
    // tie counts, which is why both end zones come first.
    const double span = w46 >= 1 ? w46 : round_half_even(lasttop - lastbottom);
    const std::int32_t n = countforspan(span, w45);
    tieroom(heights, {static_cast<std::int64_t>(n) - 2});
    for (std::int32_t k = 1; k <= n - 2; ++k) heights.push_back(lastbottom + k * static_cast<double>(w45));
    zones[4] = fcnlong(static_cast<std::int64_t>(n) - 2 + extra);
    if (w43 == w45) {
        zones[4] = fcnlong(static_cast<std::int64_t>(zones[4]) + zones[5] + zones[6]);
        zones[5] = zones[6] = 0;
    }
}

void stiftiezonescompute(barline& stif, tiezonecounts& zones, std::vector<double>& heights, std::int32_t height) {
    using namespace structzones_detail;
    heights.clear();
    auto& in = stif.dfinputs;
    const auto allzero = [&](std::initializer_list<int> qs) {
        return std::all_of(qs.begin(), qs.end(), [&](int q) { return in[q] == 0; });
    };
    if (allzero({41, 42, 43, 45, 46, 47}) && in[39] == 0 && ((in[37] > 0) != (in[38] > 0)) &&
        (in[37] == 0 || in[38] == 0))
        in[39] = height;
    // Each triple is quantity, spacing and length. Top moves to middle before middle moves to
    // bottom, so an entry made for the top alone travels down to inputs 37 to 39; the other order
    // would leave it in the middle.
    if (allzero({41, 42, 43}))
        for (int d = 0; d < 3; ++d) in[41 + d] = in[45 + d], in[45 + d] = 0;
    if (allzero({37, 38, 39}))
        for (int d = 0; d < 3; ++d) in[37 + d] = in[41 + d], in[41 + d] = 0;
    const double u = unitinch(), highest = height - 2 * u;
    const auto place = [&](double h) {
        // Ties above the limit are pulled down to it, so several may share one height. The limited
        // value is returned because the middle zone starts from the last bottom tie.
        if (h > highest) h = highest;
        heights.push_back(h);
        return h;
    };
    double xb = 0, t = 0;
    std::int32_t n = in[37];
    double p = in[38];
    if (n < 1 && in[39] > 0 && p > 0) n = countforspan(in[39], p);
    if (n > 0) {
        tieroom(heights, {n});
        for (std::int32_t i = 1; i <= n; ++i) xb = place(2 * u + (i - 1) * p);
        zones[1] = n;
    }
    if (in[45] != 0 || in[46] != 0 || in[47] != 0) {
        n = in[45], p = in[46];
        if (n < 1 && in[47] > 0 && p > 0) n = countforspan(in[47], p);
        if (n > 0) {
            tieroom(heights, {n});
            // The top run starts n spacings below the top: height 400 and three ties at 20 give
            // 340, 360 and 380, and t keeps the 60 for the middle zone.
            const double t0 = height - n * p;
            for (std::int32_t i = 1; i <= n; ++i) place(t0 + (i - 1) * p);
            zones[3] = n;
            t = height - t0;
        }
    }
    n = in[41], p = in[42];
    double d = in[43];
    // Without an entered length the middle takes the gap left by the other zones: height 400, last
    // bottom tie 56, top run 60 and spacing 24 leave 236.
    if (d == 0) d = t > 0 ? height - xb - t - 2 * p : height - xb - t - p;
    if (n < 1 && d > 0 && p > 0) n = std::max(2, countforspan(d, p));
    if (n > 0) {
        tieroom(heights, {n});
        for (std::int32_t i = 1; i <= n; ++i) place(xb + i * p);
        zones[2] = n;
    }
}

std::string stiftietype(const barline& stif) {
    const std::int32_t t = stif.dfinputs[31], s = stif.dfinputs[32];
    std::string r;
    if (t >= 1 && t <= 10 && t != 3 && t != 5 && t != 9) r = "T" + std::to_string(t);
    if (s >= 1 && s <= 9) r = "S" + std::to_string(s);
    return r;
}

std::string stifcapbendtype(const barline& stif) { return captypefromnumber(stif.dfinputs[33]); }

} // namespace tlv
