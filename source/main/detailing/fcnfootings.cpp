// The footing branches of the function-code generator: the spread footing (FPAD) with its
// mats each way and standees, and the continuous footing (FCON) with its longitudinal,
// transverse and keyway bars, ties, dowels and standees.
#include "detailing/fcnfootings.h"

#include "barlist/generatedlines.h"
#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/bardiameters.h"
#include "detailing/fcnframe.h"
#include "detailing/fcngradenote.h"
#include "detailing/fcninputreaders.h"
#include "detailing/fcntiesteps.h"
#include "detailing/genlines.h"
#include "detailing/hooklengths.h"
#include "detailing/runbars.h"
#include "detailing/runline.h"
#include "detailing/stockruns.h"
#include "detailing/tiedims.h"
#include "platform/dialogs.h"

#include <cmath>
#include <string>

namespace tlv {

namespace fcnfootings {

// Indices into a bar line's dim array, named by dimension letter. They do not simply follow the
// alphabet: H is 10, not 8, so the index of another letter cannot be counted out from these.
constexpr int dimB = 2, dimC = 3, dimD = 4, dimE = 5, dimF = 6, dimH = 10, dimK = 11;

// " @" and the spacing in whole inches or millimetres with the unit mark.
std::string atspacing(std::int32_t spacing) {
    return " @" + std::to_string(lengthtoinchesormm(spacing)) + lengthunitmark();
}

// A size of 0 or less gives 0.0, so a layer of bars that is not there takes nothing off a
// standee's height.
double diameter(std::int32_t size) {
    return size > 0 ? barsizetodiameterlen(size, app.imperialmode, app.imperialsizes) : 0.0;
}

// Holds a size and nothing else. The stock, lap and run steps work from it; the footing line's own
// fields are put on the generated lines afterwards by copyheader and copycodes.
barline sizetemplate(std::int32_t size) {
    barline t{};
    t.szgr = std::to_string(size);
    return t;
}

// Lines count from 1, so i is used as it stands and element 0 stays unused. The element must
// already exist, and the reference dies when the vector grows, so take it after an append.
barline& at(std::vector<barline>& lines, std::int32_t i) { return lines[static_cast<std::size_t>(i)]; }

// plusminus, times, estmult and req of the function line onto lines first+1..last, their
// quantities multiplied by `factor`.
void copyheader(std::vector<barline>& lines, std::int32_t first, std::int32_t last, const barline& functionline,
                std::int64_t factor) {
    // `first` is the line count noted before the bars were added, so the loop starts one past it.
    // If nothing was added, first equals last and no line is touched.
    for (std::int32_t i = first + 1; i <= last; ++i) {
        barline& b = at(lines, i);
        b.plusminus = functionline.plusminus.view();
        b.times = functionline.times;
        b.estmult = functionline.estmult;
        b.req = functionline.req;
        // The quantity is multiplied, not replaced: a line of 2 with a factor of 15 becomes 30.
        // Calling this twice over the same lines would therefore multiply twice. The 64-bit factor
        // keeps the product wide until fcnlong narrows it.
        b.qty = fcnlong(b.qty * factor);
    }
}

// fab, relcode, lab and ep of the function line onto lines 1..count.
void copycodes(std::vector<barline>& lines, std::int32_t count, const barline& functionline) {
    for (std::int32_t i = 1; i <= count; ++i) {
        barline& b = at(lines, i);
        b.fab = functionline.fab.view();
        b.relcode = functionline.relcode;
        b.lab = functionline.lab.view();
        b.ep = functionline.ep.view();
    }
}

// One more line at the end of the list with the function line's header fields.
barline& appendplain(std::vector<barline>& lines, std::int16_t& linecount, const barline& functionline,
                     std::int32_t qty) {
    linecount = fcnint(static_cast<std::int64_t>(linecount) + 1);
    // The vector needs one element more than the count because element 0 is unused. A fresh list
    // already has element 1, so a first append fills that one without growing.
    if (lines.size() <= static_cast<std::size_t>(linecount)) lines.resize(static_cast<std::size_t>(linecount) + 1);
    barline& b = at(lines, linecount);
    b.plusminus = functionline.plusminus.view();
    b.times = functionline.times;
    b.estmult = functionline.estmult;
    b.req = functionline.req;
    b.qty = qty;
    return b;
}

// The standee values both footings share, completed from the defaults of each code.
struct standee {
    // 0 means "not known yet": callers put the overrides in first and then fill from defaults
    // whatever is still 0. One value, bf, serves both B and F.
    std::int32_t height = 0, bf = 0, d = 0, k = 0;
    std::int32_t shape = 0; // 1 "25", 2 "26", 3 "26A"
    // A value still 0 or negative after the defaults means no standee. K counts for shape 1 alone,
    // the one shape that writes it.
    bool valid() const { return bf > 0 && d > 0 && height > 0 && (shape != 1 || k > 0); }
    void write(barline& b) const {
        b.dim[dimB] = bf;
        b.dim[dimF] = bf;
        b.dim[dimD] = d;
        // The height goes to H for shape 1, with K beside it, and to both C and E for the other
        // shapes.
        if (shape == 1) {
            b.dim[dimH] = height;
            b.dim[dimK] = k;
        } else {
            b.dim[dimC] = height;
            b.dim[dimE] = height;
        }
        b.typ = shape == 1 ? "25" : shape == 2 ? "26" : shape == 3 ? "26A" : "";
    }
};

// ---- FPAD

void fpadmat(barline& fl, const fpadinputs& in, std::vector<barline>& lines, std::int16_t& linecount, bool top) {
    // Makes one mat, bottom or top. A size of 0 or less means the footing does not have that mat.
    const std::int32_t size = top ? in.topsize : in.botsize;
    if (size <= 0) return;
    const std::int32_t spacing = top ? in.topspacing : in.botspacing;
    const std::int32_t hooklen = top ? in.tophooklen : in.bothooklen;
    const std::int32_t hooktype = top ? in.tophooktype : in.bothooktype;
    const bool square = in.width == in.length;
    // Direction 1 lays bars along the length and spaces them over the width; direction 2 swaps the
    // two. A square footing stops after the first and doubles the quantity in copyheader below.
    for (int direction = 1; direction <= (square ? 1 : 2); ++direction) {
        const std::int32_t across = direction == 1 ? in.width : in.length;
        const std::int32_t along = direction == 1 ? in.length : in.width;
        // The space the bars are spread over, less the side clearance and the first bar's
        // clearance at both edges. In quarter inches, a width of 384 with clearances of 12 and 12
        // leaves 384 - 2 * 24 = 336.
        const std::int32_t span = fcnlong(across - 2 * (static_cast<std::int64_t>(in.clrsides) + in.firstmatclr));
        // The bar's own length loses the side clearances alone: 384 with 12 at each end gives 360.
        const std::int32_t barlength = fcnlong(along - 2 * static_cast<std::int64_t>(in.clrsides));
        // Read again for each direction, so nothing done to it in the first pass carries into the
        // second.
        std::int32_t count = top ? in.topqty : in.botqty;
        std::int32_t n = fcnqtyfromspanorcount(fl, span, spacing, count);
        // A mat has at least two bars each way, even where the span or the typed count gives
        // fewer.
        if (n < 2) n = 2;
        // Clearances that use up the whole side leave no bar in this direction; the other
        // direction is still tried.
        if (barlength <= 0) continue;
        const barline tmpl = sizetemplate(size);
        std::int32_t lap = 0, stock = 0;
        stklapforsize(tmpl, lap, stock);
        const std::string spacingtext =
            spacing > 0 ? " @ " + trimvalue(lengthtotextinchesunder49(spacing)) : std::string();
        // The number in the note is the count one way. A square bottom mat with n = 12 reads "12
        // Bars EW Bot" while its quantities are multiplied by 24.
        std::string text = std::to_string(n) + (square ? (top ? " Bars EW Top" : " Bars EW Bot")
                                                       : (top ? " Bars Top" : " Bars Bot")) +
                           spacingtext;
        if (app.custswitch23) text = replaceall(text, "Bars", "Runs");
        // Without a hook length the angle is 0 whatever the hook type says. Otherwise type 1 is
        // 180 degrees, type 2 is 135 and the rest are 90; both ends get the same hook.
        const std::int32_t angle = hooklen <= 0 ? 0 : hooktype == 1 ? 180 : hooktype == 2 ? 135 : 90;
        const std::int16_t before = linecount;
        fcnrunbarsadd(0, 1, n, lines, linecount, tmpl, barlength, stock, lap, 1, 0, hooklen, hooklen, angle, angle,
                      text);
        copyheader(lines, before, linecount, fl, static_cast<std::int64_t>(n) * (square ? 2 : 1));
        // A run can come out as several lines, and each gets the whole note.
        for (std::int32_t i = before + 1; i <= linecount; ++i) at(lines, i).comment = text;
    }
}

void fpadstandees(const barline& fl, const fpadinputs& in, std::vector<barline>& lines, std::int16_t& linecount) {
    if (in.standeesize <= 0 || in.standeespacing <= 0) return;
    // Length units in an inch, so 6 * U below is six inches in either mode.
    const std::int32_t U = app.imperialmode ? 4 : 25;
    standee s;
    s.shape = in.standeetype;
    s.height = in.heightoverride > 0 ? in.heightoverride : 0;
    s.bf = in.bfoverride > 0 ? in.bfoverride : 0;
    s.d = in.doverride > 0 ? in.doverride : 0;
    // Each mat has two crossing layers, hence twice each diameter. A depth of 96 with clearances
    // of 12 and 12 and bars 2.5 thick in both mats gives 96 - 24 - 5 - 5 = 62.
    if (s.height == 0)
        s.height = fcnroundlong(in.depth - in.clrtop - in.clrbot - 2 * diameter(in.topsize) - 2 * diameter(in.botsize));
    if (s.bf == 0) {
        // The two switches come first, then the typed spacing, then a spacing worked out from the
        // count. Width 384, side clearance 12 and 11 bars give 360 / 10 = 36, plus 24 makes 60.
        // The count must exceed 1 or the division would be by zero; if no case applies, the width
        // stays 0 and valid() stops the standees.
        if (app.custswitch25) s.bf = fcnroundlong(in.botspacing * 1.5);
        else if (app.custswitch23) s.bf = 18 * U;
        else if (in.botspacing > 0) s.bf = 6 * U + in.botspacing;
        else if (in.botqty > 1)
            s.bf = fcnroundlong(6 * U + static_cast<double>(in.width - 2 * in.clrsides) / (in.botqty - 1));
    }
    if (s.d == 0) s.d = 8 * U;
    s.k = in.type25k;
    // Half the height, rounded down: 62 gives 31 and 61 gives 30. It has to follow the height
    // default, which it is worked out from.
    if (s.shape == 1 && s.k == 0) s.k = static_cast<std::int32_t>(std::floor(s.height / 2.0));
    if (!s.valid()) return;
    // One standee spacing comes off the clear length before counting: 384 with clearance 12 and
    // spacing 144 leaves a span of 216.
    std::int32_t nl = barcountforspan(fcnlong(static_cast<std::int64_t>(in.length) - 2 * in.clrsides - in.standeespacing),
                                      in.standeespacing);
    if (nl < 2) nl = 2;
    const std::int32_t nw = barcountforspan(
        fcnlong(static_cast<std::int64_t>(in.width) - 2 * in.clrsides - in.standeespacing), in.standeespacing);
    // At least two rows each way, so four standees is the least; 3 along and 1 across gives 3 * 2
    // = 6. The total goes straight into appendplain, with no copyheader afterwards to multiply it.
    const std::int32_t count = fcnlong(static_cast<std::int64_t>(nl) * (nw < 2 ? 2 : nw));
    barline& b = appendplain(lines, linecount, fl, count);
    b.szgr = std::to_string(in.standeesize);
    s.write(b);
    b.comment = "Standees" + atspacing(in.standeespacing);
}

// ---- FCON

// A continuous run of the footing's length: the bars of one kind lapped from stock, the
// closing piece rounded up to the piece-off length and merged with the bar before when they
// then match.
void fconcontinuous(fcnframe& f, const fconinputs& in, std::int32_t qty, std::int32_t size, std::int32_t stockinput,
                    std::int32_t lapinput, const char* stocknote, const char* note) {
    if (size <= 0) return;
    const std::int32_t run = fcnlong(static_cast<std::int64_t>(in.footinglength) - 2 * in.clrsides);
    if (run <= 0) return;
    const barline tmpl = sizetemplate(size);
    std::int32_t lap = 0, stock = 0;
    stklapforsize(tmpl, lap, stock);
    // A typed lap or stock length replaces the one found for the size; 0 or less keeps the found
    // one.
    if (lapinput > 0) lap = lapinput;
    if (stockinput > 0) stock = stockinput;
    // The plain note is for a run that is shorter than one stock bar. A run equal to the stock
    // length, or a stock length of 0, takes the "Stk" note.
    const std::string text = stock > 0 && run < stock ? note : stocknote;
    const std::int16_t before = f.linecount;
    fcnrunbarsadd(runfcnfcon, 1, qty, f.lines, f.linecount, tmpl, run, stock, lap, 1, 0, 0, 0, 90, 90, text);
    // Only the last line of this run is rounded. The count test keeps a line made by an earlier
    // step from being changed when this run added none.
    if (in.pieceoffround > 0 && f.linecount > before) {
        barline& last = at(f.lines, f.linecount);
        const std::int32_t r = roundupmultiple(last.taglen, in.pieceoffround);
        if (r != last.taglen) {
            last.taglen = r;
            // Rounding can make the closing piece as long as the line before it. Rounding to 48
            // turns 2870 into 2880; if the line before holds 3 of 2880 and the last holds 1, one
            // line of 4 remains. The count test keeps the merge within this run, away from the
            // bars of an earlier step.
            if (f.linecount - before > 1 && at(f.lines, f.linecount - 1).taglen == r) {
                barline& previous = at(f.lines, f.linecount - 1);
                previous.qty = fcnlong(static_cast<std::int64_t>(previous.qty) + last.qty);
                --f.linecount;
                // The vector must shrink with the count: the common tail walks to the end of the
                // vector, not to linecount, and would still weigh the merged line.
                f.lines.resize(static_cast<std::size_t>(f.linecount) + 1);
            }
        }
    }
    // Runs after the merge, so the range ends at the final count. `qty` is the number of bars side
    // by side: a line of 4 with qty 5 becomes 20.
    copyheader(f.lines, before, f.linecount, f.functionline, qty);
}

// Bars as long as the clear width, counted along the clear footing length. Stock and lap are
// passed as 0. The branch uses this for the bottom bars and, when there are no ties, for the top
// bars with the tie size and spacing.
void fcontransverse(fcnframe& f, const fconinputs& in, std::int32_t size, std::int32_t spacing, const char* label) {
    const std::int32_t inside = fcnlong(static_cast<std::int64_t>(in.width) - 2 * in.clrsides);
    if (size <= 0 || inside <= 0) return;
    const std::int32_t count =
        barcountforspan(fcnlong(static_cast<std::int64_t>(in.footinglength) - 2 * in.clrsides), spacing);
    if (count <= 0) return;
    const std::int16_t before = f.linecount;
    fcnrunbarsadd(runfcnfcon, 1, count, f.lines, f.linecount, sizetemplate(size), inside, 0, 0, 1, 0, 0, 0, 90, 90,
                  std::string(label) + atspacing(spacing));
    copyheader(f.lines, before, f.linecount, f.functionline, count);
}

// The tie step takes its input from the frame, so the function line is borrowed to carry the tie
// size. It is the caller's own line, so a copy is kept to put back.
void fconties(fcnframe& f, const fconinputs& in) {
    const barline kept = f.functionline;
    const std::int32_t inside = fcnlong(static_cast<std::int64_t>(in.width) - 2 * in.clrsides);
    if (inside <= 0) return;
    f.step([&] {
        // Set before the hook length is worked out, which reads the size from the function line.
        f.functionline.szgr = std::to_string(in.tiesize);
        f.tiecount = barcountforspan(fcnlong(static_cast<std::int64_t>(in.footinglength) - 2 * in.clrsides),
                                     in.tiespacing);
        f.tieside2 = inside;
        // Side 1 is the height inside the clearances and side 2 the width. A depth of 96 with
        // clearances of 12 and 12 gives 72.
        f.tieside1 = static_cast<double>(in.depth) - in.clrtop - in.clrbot;
        f.tieseismic = in.tietype == 1;
        f.tiehook = tiehooklen(f.functionline.szgr.view(), f.tieseismic);
        f.tienote = "Ties" + atspacing(in.tiespacing);
        tielineemit(f);
    });
    // Stands outside the step, so the line is restored even when the step fails. Otherwise the
    // later bars and the copied codes would come from a changed line.
    f.functionline = kept;
}

void fconkeydowels(fcnframe& f, const fconinputs& in) {
    if (in.keydowelsize <= 0 || in.keydowelspacing <= 0) return;
    // Bar thickness taken from the size numbers: imperial sizes are eighths of an inch, so sizes 5
    // and 3 make 8 / 8 = 1 inch, or 4 quarter-inch units.
    const double deduction = (in.topsize + in.tiesize) / (app.imperialsizes ? 8.0 : 1.0) * (app.imperialmode ? 4 : 1);
    // The dowel runs through footing and key: depth 96 plus key 16, less clearances of 12 and 12
    // and a deduction of 4, gives 84.
    const std::int32_t length =
        fcnroundlong(static_cast<double>(in.depth) + in.keydepth - in.clrbot - in.clrtop - deduction);
    if (length <= 0) return;
    // Dowels are counted along the wall, whose length can differ from the footing's.
    const std::int32_t count =
        barcountforspan(fcnlong(static_cast<std::int64_t>(in.walllength) - 2 * in.clrsides), in.keydowelspacing);
    const std::int16_t hook = hooklenforsize(1, "2", fcnint(in.keydowelsize), true);
    if (count <= 0) return;
    const std::int16_t before = f.linecount;
    fcnrunbarsadd(runfcnfcon, 1, count, f.lines, f.linecount, sizetemplate(in.keydowelsize), length, 0, 0, 1, 0, hook,
                  0, 90, 90, "Key Dwls" + atspacing(in.keydowelspacing));
    copyheader(f.lines, before, f.linecount, f.functionline, count);
    for (std::int32_t i = before + 1; i <= f.linecount; ++i) {
        barline& b = at(f.lines, i);
        // The bend type is set before maketype17, which works on the finished bar.
        b.typ = "2";
        if (app.custswitch02) maketype17(b);
    }
}

void fcondowels(fcnframe& f, const fconinputs& in) {
    if (in.dowelsize <= 0 || in.dowelspacing <= 0) return;
    // With ties in use the branch has zeroed the bottom transverse size, so the deduction then
    // comes from the bottom bars alone.
    double deduction =
        cfg.parmline538 ? (in.botsize + in.bottranssize) / (app.imperialsizes ? 8.0 : 1.0) * (app.imperialmode ? 4 : 1)
                        : 0.0;
    double length = 0;
    // A typed length wins and is used whole, with no deduction. Next comes style 1 with the slab
    // above the footing, which reaches up to the slab: 96 - 12 - 12 + 192 = 264. Otherwise the
    // dowel projects from the footing, and the top clearance is not taken off.
    if (in.dowelboverride > 0) {
        length = in.dowelboverride;
        deduction = 0;
    } else if (in.slabelev - in.footingelev > 0 && in.style == 1) {
        length = static_cast<double>(in.depth) - in.clrbot - in.clrtop + in.slabelev - in.footingelev;
    } else {
        length = static_cast<double>(in.depth) - in.clrbot + in.dowelprojection;
    }
    const std::int32_t len = fcnroundlong(length - deduction);
    if (len <= 0) return;
    const std::int32_t count =
        barcountforspan(fcnlong(static_cast<std::int64_t>(in.walllength) - 2 * in.clrsides), in.dowelspacing);
    const bool straight = in.dowelhooka == 1 && in.dowelhookg == 0;
    if (count <= 0) return;
    std::string note = "Dwls" + atspacing(in.dowelspacing);
    if (in.dowelfaces == 2) note += std::to_string(count) + " ef";
    const std::int32_t angle = straight ? 0 : in.dowelbendtype == 1 ? 180 : 90;
    // A straight dowel carries no hook: the 1 typed as its first hook only marks it straight.
    const std::int32_t hook1 = straight ? 0 : in.dowelhooka, hook2 = straight ? 0 : in.dowelhookg;
    const std::int16_t before = f.linecount;
    fcnrunbarsadd(runfcnfcon, 1, count, f.lines, f.linecount, sizetemplate(in.dowelsize), len, 0, 0, 1, 0, hook1,
                  hook2, angle, angle, note);
    // The count is for one face, so 20 dowels on 2 faces multiply the quantity by 40.
    copyheader(f.lines, before, f.linecount, f.functionline, static_cast<std::int64_t>(count) * in.dowelfaces);
    for (std::int32_t i = before + 1; i <= f.linecount; ++i) {
        barline& b = at(f.lines, i);
        b.typ = straight ? std::string() : std::to_string(in.dowelbendtype);
        if (app.custswitch02 && in.dowelbendtype == 2) maketype17(b);
    }
}

void fconstandees(fcnframe& f, const fconinputs& in) {
    // Relies on the branch having set the tie type to 0 when no ties were made, so this step has
    // to come after that choice.
    if (in.tietype != 0 || in.standeesize <= 0 || in.standeespacing <= 0) return;
    standee s;
    s.shape = in.standeetype;
    s.height = in.heightoverride > 0 ? in.heightoverride : 0;
    s.bf = in.bfoverride > 0 ? in.bfoverride : 0;
    s.d = in.doverride > 0 ? in.doverride : 0;
    // One layer of each kind is taken off, unlike the spread footing's two per mat. Depth 96,
    // clearances of 12 and 12 and bars 2 thick give 72 - 6 = 66; shape 1 also clears the bottom
    // continuous bars and gets 64.
    if (s.height == 0) {
        double h = static_cast<double>(in.depth) - in.clrtop - in.clrbot - diameter(in.topsize) -
                   diameter(in.tiesize) - diameter(in.bottranssize);
        if (s.shape == 1) h -= diameter(in.botsize);
        s.height = fcnroundlong(h);
    }
    // A chair over a single bottom bar has no width: B and F stay 0 and no standee is made.
    if (s.bf == 0 && s.shape == 1) s.bf = fcnroundlong(6 * f.unitfactor + in.bottransspacing);
    else if (s.bf == 0 && in.botqty != 1)
        s.bf = fcnroundlong(6 * f.unitfactor + static_cast<double>(in.width - 2 * in.clrsides) / (in.botqty - 1));
    if (s.d == 0) s.d = fcnroundlong(8 * f.unitfactor);
    s.k = in.type25k;
    if (s.shape == 1 && s.k == 0) s.k = static_cast<std::int32_t>(std::floor(s.height * 0.5));
    if (!s.valid()) return;
    std::int32_t count = barcountforspan(
        fcnlong(static_cast<std::int64_t>(in.footinglength) - 2 * in.clrsides - in.standeespacing), in.standeespacing);
    if (count <= 0) return;
    const std::int32_t across = barcountforspan(
        fcnlong(static_cast<std::int64_t>(in.width) - 2 * in.clrsides - in.standeespacing), in.standeespacing);
    // There is no minimum of two here. If the width is too narrow for a count across, the
    // lengthwise count stands as a single row; 10 along and 3 across make 30.
    if (across > 0) count = fcnlong(static_cast<std::int64_t>(count) * across);
    barline& b = appendplain(f.lines, f.linecount, f.functionline, count);
    b.szgr = trimvalue(std::to_string(in.standeesize));
    s.write(b);
    b.comment = "Standees" + atspacing(in.standeespacing);
}

} // namespace fcnfootings

void fpadbarsgenerate(barline& functionline, std::vector<barline>& lines, std::int16_t& linecount) {
    using namespace fcnfootings;
    const fpadinputs in = fpadfcninputsget(functionline);
    linecount = fcnint(static_cast<std::int64_t>(linecount) + 1);
    if (lines.size() <= static_cast<std::size_t>(linecount)) lines.resize(static_cast<std::size_t>(linecount) + 1);
    // This reference is good until the mats append and may move the vector, so the naming text is
    // finished before they run.
    barline& comment = at(lines, linecount);
    comment.code = "C";
    const auto marked = [](std::int32_t length) { return feetinchmarks(trimvalue(lengthtotext(length))); };
    std::string text = in.width == in.length ? trimvalue(marked(in.width)) + " SQ "
                                             : marked(in.width) + " x " + marked(in.length) + " ";
    text += "SPREAD FTG";
    if (!isblank(in.name)) text += " NOTED AS " + in.name;
    comment.commentexpanded = text;
    fpadmat(functionline, in, lines, linecount, false);
    fpadmat(functionline, in, lines, linecount, true);
    fpadstandees(functionline, in, lines, linecount);
    if (linecount > 1) copycodes(lines, linecount, functionline);
}

void fcnfpadbranch(fcnframe& f) {
    // Generation and grade note are separate steps, so a failure in the first still lets the note
    // be applied to the lines made so far.
    f.step([&] { fpadbarsgenerate(f.functionline, f.lines, f.linecount); });
    f.step([&] { fcngradeapply(textfromcodenumber(f.functionline.dfinputs[34]), f.lines); });
}

void fcnfconbranch(fcnframe& f) {
    using namespace fcnfootings;
    fconinputs in = fconfcninputsget(f.functionline);
    barline& fl = f.functionline;
    if (!isblank(in.footingid)) {
        // When estimating, the name goes in the function line's own comment and no naming line is
        // made. A blank comment or one naming another footing is replaced, so "CONT FTG F2" gives
        // way to F3; other text the user typed stays.
        if (app.estimatingmode) {
            const std::string text = "CONT FTG " + in.footingid;
            const std::string note = fl.comment.str();
            if (isblank(note) || (note.find("CONT FTG") != std::string::npos && note.find(text) == std::string::npos))
                fl.comment = text;
        } else {
            f.linecount = 1;
            barline& c = at(f.lines, 1);
            c.code = "C";
            c.commentexpanded = noteuppercasemaybe("CONTINUOUS FTG NOTED AS " + in.footingid);
        }
    }
    // Ties take the place of the transverse bars and standees: their inputs are ignored for
    // this call, the line keeps them.
    if (in.tietype == 1 || in.tietype == 2) {
        // Any typed value makes the sum nonzero and brings up the warning. Widening the first term
        // makes the whole addition 64-bit, so large inputs cannot overflow it.
        const std::int64_t sum = static_cast<std::int64_t>(in.standeesize) + in.standeespacing + in.standeetype +
                                 in.type25k + in.heightoverride + in.bfoverride + in.doverride + in.bottranssize +
                                 in.bottransspacing;
        if (sum != 0) {
            msgbox("FCON: You have indicated you want to use TIES, instead of Transverse Bars and Standees.\r\n\r\n"
                   "However, you have input values for bottom transverse bars and standees.\r\n\r\n"
                   "These values for bottom transverse bars and for standees are being ignored!",
                   vbCritical | vbOKOnly, "FCON function warning:");
            in.standeesize = in.standeespacing = in.standeetype = in.type25k = 0;
            in.heightoverride = in.bfoverride = in.doverride = in.bottranssize = in.bottransspacing = 0;
        }
    }
    // Each kind of bar has its own step, so one that fails does not stop the rest. The order of
    // the steps is the order of the lines.
    f.step([&] { fconcontinuous(f, in, in.botqty, in.botsize, in.botstock, in.botlap, "Bot Cont Stk", "Bot Cont"); });
    f.step([&] { fconcontinuous(f, in, in.topqty, in.topsize, in.topstock, in.toplap, "Top Cont Stk", "Top Cont"); });
    if ((in.tietype == 1 || in.tietype == 2) && in.tiespacing > 0 && in.tiesize > 0) {
        fconties(f, in);
    } else {
        // Also reached when ties were asked for without a size or spacing. Clearing the type opens
        // the standee step, but the standee and bottom transverse inputs zeroed above stay zero,
        // so neither of those is made.
        in.tietype = 0;
        f.step([&] { fcontransverse(f, in, in.bottranssize, in.bottransspacing, "Bot trv"); });
        f.step([&] { fcontransverse(f, in, in.tiesize, in.tiespacing, "Top trv"); });
    }
    f.step([&] { fconcontinuous(f, in, in.keyqty, in.keysize, in.keystock, in.keylap, "Key Cont Stk", "Key Cont"); });
    f.step([&] { fconkeydowels(f, in); });
    f.step([&] { fcondowels(f, in); });
    f.step([&] { fconstandees(f, in); });
    if (f.linecount > 1) copycodes(f.lines, f.linecount, fl);
    f.step([&] { fcngradeapply(textfromcodenumber(fl.dfinputs[48]), f.lines); });
}

} // namespace tlv
