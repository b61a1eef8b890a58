// The BEAM branch of the function-code generator: per span the top, bottom and centre bars,
// the ties in seven zones and the beam caps; then the join of bars of neighbouring spans, the
// grade and the beam note style.
#include "detailing/fcnstructural.h"

#include "common/lengthconv.h"
#include "common/lengthtext.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcnframe.h"
#include "detailing/fcngradenote.h"
#include "detailing/fcntiesteps.h"
#include "detailing/runbars.h"
#include "detailing/runline.h"
#include "detailing/stockruns.h"
#include "detailing/structzones.h"

#include <algorithm>
#include <string>

namespace tlv {

namespace fcnbeam_detail {

std::int32_t rounded(double x) { return fcnroundlong(x); }

// The state of one BEAM run: the span's values, the run step's values and the kind table.
struct beamrun {
    // Both references point at the caller's frame: fl is that frame's own function line, so a size
    // written through setsize stays in force for the steps that follow.
    fcnframe& f;
    barline& fl;
    std::int32_t span = 0, spans = 0;
    beamspanvalues s{};
    runvalues v{};
    // Picks the mark suffix and the hook rule in endbaremit, so the branch sets it before each
    // call that makes top or bottom bars.
    bool topbars = true;
    // Line numbers by kind: 1 top, 2 bottom, 3 centre. Entries count from 1, so entry 0 of each
    // kind stays unused.
    beamkindtable kindlines{};
    std::array<std::int32_t, 4> kindcount{};

    std::int32_t in(int q) const { return fl.dfinputs[q]; }
    std::int32_t outer() const { return s.leftsupp; }
    std::int32_t inner() const { return s.rightsupp; }

    // Stores the line count as it stands after an emit, so it must run after runlineemit and
    // before another line is made. The check comes before the write, so a kind holds 100 entries
    // and the next one raises the step error.
    void record(int kind) {
        auto& count = kindcount[static_cast<std::size_t>(kind)];
        if (count >= 100) throw fcnstep_error("Subscript out of range");
        ++count;
        kindlines[static_cast<std::size_t>(kind)][static_cast<std::size_t>(count)] = f.linecount;
    }
    // Builds texts such as "GB1 TOP, LAP 24" plus the unit mark. A negative number gets no space,
    // because its minus sign takes that place.
    std::string lapnote(const char* word, std::int32_t lap) const {
        const std::int32_t l = lengthtoinchesormm(lap);
        return f.tiezonelabel + word + (l >= 0 ? " " : "") + std::to_string(l) + lengthunitmark();
    }
    // Emits a bar that ends at an outer support, with the span's hook and a mark made of size,
    // zone label and T or B.
    void endbaremit() {
        v.runhooklen = fcnint(s.hooklen);
        v.tiemark = runlinesizetext(fl) + f.tiezonelabel;
        if (topbars) {
            v.tiemark += "T";
        } else {
            // For bottom bars input 34 can replace the span's hook: 0 keeps it, 1 means no hook,
            // and a larger value is the hook length itself.
            if (in(34) > 0) v.runhooklen = in(34) == 1 ? std::int16_t{0} : fcnint(in(34));
            v.tiemark += "B";
        }
        runlineemit(f, v);
        // v is shared by the whole beam, so without this reset the next plain run would inherit
        // the hook.
        v.runhooklen = 0;
    }
    // Scales the count already in v, so the caller has to set tiecount afresh before each run or
    // the factors would pile up. The product is formed in 64 bits before fcnlong narrows it.
    void multiply(std::int32_t q) { v.tiecount = fcnlong(static_cast<std::int64_t>(v.tiecount) * q); }
    void topendrun() { multiply(in(31)), endbaremit(), record(1); }
    void botendrun() { multiply(in(32)), endbaremit(), record(2); }
    void toprun() { multiply(in(31)), runlineemit(f, v), record(1); }
    void botrun() { multiply(in(32)), runlineemit(f, v), record(2); }
    void ctrrun() { runlineemit(f, v), record(3); }
    // Runs from the outer face less its end clearance to half a lap past midspan. With support 48,
    // clearance 8, clear span 960 and lap 96 that is 480 + 40 + 48 = 568.
    void topouter() {
        v.tienote = f.tiezonelabel + " TOP OUTER  ";
        v.tiecount = 1;
        v.runlength = rounded(0.5 * s.clearspan + (outer() - s.endclear) + 0.5 * in(6));
        topendrun();
    }
    // Starts half a lap before midspan, crosses the right support and ends half a lap past the
    // middle of the next span. It therefore overlaps the bar from topouter by exactly one lap.
    void toplap() {
        v.tienote = lapnote(" TOP, LAP", in(6));
        v.tiecount = 1;
        v.runlength = rounded(0.5 * in(6) + 0.5 * s.clearspan + inner());
        v.runlength = rounded(v.runlength + 0.5 * s.nextspan + 0.5 * in(6));
        // In a two-span beam the lap bar made in span 1 already crosses the middle support, so
        // span 2 only fills in the values and adds no second bar. topouter then overwrites the
        // note, count and length.
        if (!(span == 2 && spans == 2)) toprun();
    }
    void setsize(std::int32_t size) { fl.szgr = std::to_string(size); }

    // A style-3 run cut from stock: one template of the size, the new lines taking the
    // function line's sign and multipliers and `count` times their quantity.
    void stockrun(std::int16_t runindex, std::int32_t size, std::int32_t count, std::int32_t length,
                  std::int32_t lapinput, std::int32_t hook) {
        // The size goes on a separate line, so the function line keeps its own size while lap and
        // stock are looked up. A positive lap input then replaces the looked-up lap.
        barline templ;
        templ.szgr = std::to_string(size);
        std::int32_t lap = 0, stock = 0;
        stklapforsize(templ, lap, stock);
        if (lapinput > 0) lap = lapinput;
        const std::int16_t first = f.linecount;
        fcnrunbarsadd(19, runindex, count, f.lines, f.linecount, templ, length, stock, lap, 1, 0, hook, hook, 90, 90,
                      f.tiezonelabel);
        // Starts after the old line count, so lines from earlier spans are not multiplied a second
        // time.
        for (std::int32_t i = first + 1; i <= f.linecount; ++i) {
            barline& b = f.lines[static_cast<std::size_t>(i)];
            b.plusminus = fl.plusminus, b.req = fl.req, b.times = fl.times, b.estmult = fl.estmult;
            b.qty = fcnlong(static_cast<std::int64_t>(b.qty) * count);
        }
    }
    // Face to face over both supports less the clearance at each end: 48 + 960 + 48 - 2 * 8 =
    // 1040.
    std::int32_t fulllength() const { return outer() + s.clearspan + inner() - 2 * s.endclear; }

    void topbarsmake();
    void botbarsmake();
    void ctrbarsmake(bool& ctrlapmade);
    void tiesmake();
};

// Style 3 cuts one full run from stock. Otherwise an end span gets either one bar or an outer bar
// with a lap bar, and an inner span gets one bar over its right support.
void beamrun::topbarsmake() {
    if (s.style == 3) {
        stockrun(1, in(9), in(31), in(8) != 0 ? in(8) : fulllength(), in(6), s.hooklen);
        return;
    }
    const double longernext = std::max(s.clearspan, s.nextspan);
    if (s.endspan) {
        setsize(in(9));
        // One bar covers the end span when a share is set, the style is 2 or a length is given. A
        // nonzero share overrides the given length, and the style 2 formula is used only while the
        // length is still 0.
        if (s.share > 0 || s.style == 2 || in(8) > 0) {
            v.tiecount = 1;
            v.runlength = in(8);
            if (s.share != 0)
                v.runlength = rounded((outer() - s.endclear) + s.clearspan + inner() + s.share * longernext);
            if (s.style == 2 && v.runlength == 0)
                v.runlength =
                    rounded((outer() - s.endclear) + s.clearspan + inner() + 0.5 * s.nextspan + 0.5 * in(6));
            v.tienote = f.tiezonelabel + " SINGLE TOP";
            topendrun();
        } else if (span == spans && spans > 1) {
            // The last span emits its lap bar before the outer bar and the first span does it the
            // other way round, so lines follow the beam from one end to the other.
            f.step([&] { toplap(); });
            topouter();
        } else {
            f.step([&] { topouter(); });
            toplap();
        }
        return;
    }
    v.tienote = lapnote(" TOP, LAP", in(6));
    setsize(in(9));
    v.tiecount = 1;
    v.runlength = rounded(0.5 * in(6) + 0.5 * s.clearspan + inner());
    v.runlength = rounded(v.runlength + 0.5 * s.nextspan + 0.5 * in(6));
    if (in(8) > 0) v.runlength = in(8);
    // A nonzero share replaces both the lap length and the length from input 8. The bar passes
    // each support by that share of the longer adjoining span: share 0.25, spans 800, 960 and 1200
    // and supports of 48 give 240 + 48 + 960 + 48 + 300 = 1596.
    if (s.share != 0) {
        v.runlength = rounded(s.share * std::max(s.clearspan, s.priorspan));
        v.runlength = rounded(v.runlength + outer() + s.clearspan + inner() + s.share * longernext);
    }
    // The last span makes its own bar over the support it shares with this one, so emitting here
    // as well would double that bar. With a share set the bar is kept.
    const bool lastbutone =
        span == spans - 1 && ((s.style == 1 && spans >= 2) || (s.style == 2 && spans >= 3));
    if (!(s.share == 0 && lastbutone)) toprun();
}

// Bottom bars are spliced over the supports, whereas the lapped top bars are spliced at midspan.
// When not lapped, input 7 is an embedment past the support face instead of a lap.
void beamrun::botbarsmake() {
    const bool lapped = s.style == 1 || cfg.parmline599;
    if (s.style == 3) {
        std::int32_t hook = s.hooklen;
        if (in(34) > 0) hook = in(34) == 1 ? 0 : in(34);
        stockrun(2, in(10), in(32), fulllength(), in(7), hook);
        return;
    }
    setsize(in(10));
    v.tiecount = 1;
    if (s.endspan) {
        v.runlength = (outer() - s.endclear) + s.clearspan;
        // With support 48, clearance 8, clear span 960 and input 7 at 96, the lapped bar is 40 +
        // 960 + 24 + 48 = 1072 and the embedded one 40 + 960 + 96 = 1096.
        v.runlength = lapped ? rounded(v.runlength + 0.5 * inner() + 0.5 * in(7)) : fcnlong(v.runlength + in(7));
        v.tienote = f.tiezonelabel + " BOT OUTER  ";
        botendrun();
        return;
    }
    if (lapped) {
        // Both ends pass the middle of their support by half a lap, so neighbouring bars overlap
        // by a full lap there: 48 + 24 + 960 + 24 + 48 = 1104.
        v.runlength = rounded(0.5 * in(7) + 0.5 * outer() + s.clearspan);
        v.runlength = rounded(v.runlength + 0.5 * inner() + 0.5 * in(7));
        v.tienote = lapnote(" BOT, LAP", in(7));
    } else {
        v.runlength = fcnlong(static_cast<std::int64_t>(in(7)) + s.clearspan + in(7));
        v.tienote = lapnote(" BOT, EMBED", in(7));
    }
    botrun();
}

// Input 33 at 1 gives bars lapped at midspan like the top bars; other values give a bar per span
// that ends around the middle of the supports. The count comes straight from input 36.
void beamrun::ctrbarsmake(bool& ctrlapmade) {
    setsize(in(37));
    v.tiecount = in(36);
    if (s.style == 3) {
        stockrun(3, in(37), in(36), in(38) != 0 ? in(38) : fulllength(), in(39), 0);
        return;
    }
    if (in(33) != 1) {
        v.runlength = s.endspan ? (outer() - s.endclear) + s.clearspan : rounded(0.5 * outer() + s.clearspan);
        v.runlength = rounded(v.runlength + 0.5 * inner());
        // A given length replaces the span length, but the half laps are still added: 900 with a
        // lap of 60 becomes 930 in an end span and 960 in an inner one.
        if (in(38) > 0) v.runlength = in(38);
        v.runlength = rounded(v.runlength + 0.5 * in(39));
        if (!s.endspan) v.runlength = rounded(v.runlength + 0.5 * in(39));
        v.tienote = f.tiezonelabel + " CENTER BARS";
        ctrrun();
        return;
    }
    // Stays set for the rest of the beam, even when this span emits nothing, and makes the branch
    // hand the centre lap to the join.
    ctrlapmade = true;
    const std::int32_t lap = in(39);
    // Fills in the note and length without emitting, which lets the inner-span case below decide
    // whether the bar is wanted.
    const auto lapbar = [&] {
        v.tienote = lapnote(" CTR, LAP", lap);
        v.runlength = rounded(0.5 * lap + 0.5 * s.clearspan + inner());
        v.runlength = rounded(v.runlength + 0.5 * s.nextspan + 0.5 * lap);
    };
    if (s.endspan && s.style == 1) {
        f.step([&] {
            v.tienote = f.tiezonelabel + " CTR OUTER  ";
            v.runlength = rounded(0.5 * s.clearspan + (outer() - s.endclear) + 0.5 * lap);
            ctrrun();
        });
        lapbar();
        ctrrun();
    } else if (s.endspan) {
        v.tienote = lapnote(" CTR, LAP", lap);
        v.runlength = rounded((outer() - s.endclear) + s.clearspan + inner() + 0.5 * s.nextspan + 0.5 * lap);
        ctrrun();
    } else {
        lapbar();
        // As with the top bars, the last span supplies the bar over this support itself.
        const bool lastbutone = span == spans - 1 && (s.style == 1 || s.style == 2) && spans >= 2;
        if (!lastbutone) ctrrun();
    }
}

// Emits the ties zone by zone, then one cap for each entry in heights, so ties and caps come from
// the same zone computation.
void beamrun::tiesmake() {
    tiezonecounts zones{};
    std::vector<double> heights;
    beamtiezonescompute(span, spans, fl, zones, heights);
    const std::int32_t total = static_cast<std::int32_t>(heights.size());
    f.tieexplicittype = beamtietype(fl);
    f.tieside2 = static_cast<double>(in(14)) - in(16) - in(17);
    f.tieside1 = static_cast<double>(in(15)) - in(18) - in(19);
    const auto mark = [&](int number) {
        setsize(in(13));
        f.tiemark = runlinesizetext(fl) + f.tiezonelabel + "-" + std::to_string(number);
    };
    // Indexed by zone number, so the order must match the counts in zones. Entry 0 is a filler,
    // and zones 1 and 7 carry negative codes instead of a spacing.
    const std::int32_t spacings[] = {0, -1, s.outerspacing, s.nextspacing, s.remspacing, s.rnextspacing,
                                     s.routerspacing, -2};
    for (int z = 1; z <= 7; ++z) {
        f.step([&] {
            mark(1);
            f.tiecount = zones[static_cast<std::size_t>(z)];
            f.tiezonespacing = spacings[z];
            tiezoneemit(f);
        });
    }
    const std::string cap = beamcapbendtype(fl);
    if (cap.empty()) return;
    f.step([&] {
        f.tiecount = total;
        f.tiegiventype = "";
        mark(2);
        // The given type applies to the caps alone. The flag is dropped again after the step, or
        // the next span's ties would be drawn with the cap type.
        f.tietypegiven = true;
        f.tiegiventype = cap;
        f.tieword = "Beam Caps";
        f.tienote = f.tiezonelabel + " Beam Caps";
        tielineemit(f);
    });
    f.tietypegiven = false;
}

} // namespace fcnbeam_detail

void fcnbeambranch(fcnframe& f) {
    using namespace fcnbeam_detail;
    barline& fl = f.functionline;
    beamrun r{f, fl};
    r.spans = beamspancount(fl);
    bool ctrlapmade = false;
    for (r.span = 1; r.span <= r.spans; ++r.span) {
        // The span's values are loaded first, because the label and the bar makers below read
        // them.
        f.step([&] { r.s = beamspaninputsget(r.span, r.spans, fl); });
        r.topbars = true;
        f.tiezonelabel = "GB" + (r.s.beamnumber != 0 ? std::to_string(r.s.beamnumber) : std::string());
        if (r.in(9) > 0) f.step([&] { r.topbarsmake(); });
        r.topbars = false;
        if (r.in(10) > 0) f.step([&] { r.botbarsmake(); });
        if (r.in(37) > 0) f.step([&] { r.ctrbarsmake(ctrlapmade); });
        f.step([&] { r.tiesmake(); });
        // The notes live in state shared by the spans, so estimating mode clears them here to keep
        // them from carrying over.
        if (app.estimatingmode) r.v.tienote.clear(), f.tienote.clear();
    }
    beamkindsizes kinds;
    // Slots follow the kind numbers used by record: 1 top, 2 bottom, 3 centre. The centre lap
    // stays 0 unless lapped centre bars were chosen.
    kinds.size = {0, r.in(9), r.in(10), r.in(37)};
    kinds.lap = {0, r.in(6), r.in(7), ctrlapmade ? r.in(39) : 0};
    // Only the units digit is the style, so 13 gives style 3.
    const std::int32_t style = r.in(1) % 10;
    // The join relies on the recorded line numbers, so no line may be inserted or removed before
    // it. Grade and notes follow, so they are applied to the joined lines.
    f.step([&] { beamspanbarsjoin(fl, style, r.spans, f.lines, f.linecount, r.kindlines, kinds); });
    f.step([&] { fcngradeapply(textfromcodenumber(r.in(35)), f.lines); });
    f.step([&] { beamlinenotesset(f.lines, f.linecount, fl); });
}

} // namespace tlv
