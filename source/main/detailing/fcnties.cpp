// The tie line and tie zone steps, and the rectangular tie branch (RTI, RTIS, 3RT, 3RTS,
// BDT, BDTS) of the function-code generator.
#include "barlist/linecategories.h"
#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcnframe.h"
#include "detailing/fcntiesteps.h"
#include "detailing/genlines.h"
#include "detailing/tiedims.h"

#include <string>

namespace tlv {

namespace fcnties_detail {

// Turns a function line for rectangular ties into generated tie lines. The branch works out one
// tie count, then for each tie shape puts the two inside sizes into the frame and calls the
// emitter, which reads them back from there; a tie zone first prepares the hooks and the note and
// then goes the same way. Frame values stay set between calls, so a caller must refresh whatever
// differs for the next tie. Work that can overflow runs inside f.step, so a failure ends that step
// and the code after it decides whether to go on.
constexpr std::int16_t rti = 10, rtis = 11, threert = 14, threerts = 15, bdt = 16, bdts = 17;
constexpr int dimA = 1, dimG = 7, dimH = 10, dimK = 11;

// The note's length in metric mode: the number with the blank of its sign place.
std::string signedplace(std::int32_t value) { return (value >= 0 ? " " : "") + std::to_string(value); }

// The diamond of a box and diamond tie: a T4 with the hooks at A and G and the inside sizes
// at H and K; the bend-type engine works out its lengths.
void diamondtieemit(fcnframe& f) {
    barline& fl = f.functionline;
    const std::int32_t c = fl.dfinputs[6];
    f.step([&] {
        // The deduction is taken off at both ends: an input of 24 with a deduction of 2 gives 24 -
        // 4 = 20. The arithmetic is in double, so it cannot overflow before the later rounding
        // checks the range.
        f.tieside1 = static_cast<double>(fl.dfinputs[1]) - 2.0 * c;
        f.tieside2 = static_cast<double>(fl.dfinputs[2]) - 2.0 * c;
        f.tiehook = tiehooklen(fl.szgr, f.tieseismic);
    });
    if (f.tiecount <= 0) return;
    // Without an appended line there is no element to fill, and the code below would overwrite the
    // previous line.
    if (!f.step([&] { fcnlineappend(f.lines, f.linecount, fl, f.tiecount); })) return;
    const std::size_t at = static_cast<std::size_t>(f.linecount);
    f.step([&] {
        barline& d = f.lines[at];
        d.typ = "T4";
        d.dim[dimA] = fcnroundlong(f.tiehook);
        d.dim[dimG] = fcnroundlong(f.tiehook);
        d.dim[dimH] = fcnroundlong(f.tieside1);
        d.dim[dimK] = fcnroundlong(f.tieside2);
    });
}

} // namespace fcnties_detail

void tielineemit(fcnframe& f) {
    if (f.tiecount <= 0) return;
    barline& fl = f.functionline;
    if (!f.step([&] { fcnlineappend(f.lines, f.linecount, fl, f.tiecount); })) return;
    const std::size_t at = static_cast<std::size_t>(f.linecount);
    // The element is looked up anew on each use because the append for the note line below can
    // move the vector's storage, which would leave a stored reference dangling.
    const auto tie = [&]() -> barline& { return f.lines[at]; };

    f.step([&] {
        // Sides of 20 and 12 with a hook of 4 give 40 + 24 + 8 = 72.
        tie().taglen = roundlengthifset(fcnroundlong(2 * f.tieside1 + 2 * f.tieside2 + 2 * f.tiehook));
    });
    if (!isblank(f.tiemark)) tie().mark = f.tiemark;
    std::string type = f.tieseismic ? "T1" : "T2";
    if (!isblank(f.tieexplicittype)) type = f.tieexplicittype;
    if (f.tietypegiven) type = f.tiegiventype;
    tie().typ = type;
    tie().comment = f.tienote;
    f.step([&] {
        tiedimsforbendtype(tie(), fl, f.tietypegiven, f.tiegiventype, f.tiehook, f.tieside2, f.tieside1, f.drprflag,
                           f.tiedimsvalue1, f.tiedimsvalue2);
    });
    if (!f.tietypegiven) {
        f.step([&] { tieextrahookset(tie(), fl, f.tieexplicittype); });
        // This has to follow tiedimsforbendtype, so that the explicit hook length is the one that
        // stays in G.
        if (f.tiedimsvalue2 > 0) f.step([&] { tie().dim[fcnties_detail::dimG] = fcnroundlong(f.tiedimsvalue2); });
    }

    if (!isblank(tie().comment) && !cfg.parmline282 && hashookdims(tie())) {
        // The blank template keeps the note line from inheriting the function line's size, mark-up
        // codes and other shared fields.
        const barline notelinetemplate{};
        // When the append fails, the note has not been moved yet and stays on the tie's own line.
        if (!f.step([&] { fcnlineappend(f.lines, f.linecount, notelinetemplate, 0); })) return;
        barline& noteline = f.lines[static_cast<std::size_t>(f.linecount)];
        noteline.comment = tie().comment;
        tie().comment = "";
        tie().noteonnextline = 1;
    }
}

void tiezoneemit(fcnframe& f) {
    barline& fl = f.functionline;
    f.step([&] { f.tiehook = tiehooklen(fl.szgr, f.tieseismic); });
    // Cleared for each zone, since a value above 0 left by an earlier zone would be written into G
    // by tielineemit.
    f.tiedimsvalue2 = 0;
    f.step([&] { tiehooklengths(f.tiehook, f.tiedimsvalue2, f.tieexplicittype, fl); });
    f.tieword = !f.tieexplicittype.empty() && f.tieexplicittype[0] == 'S' ? "STIRRUPS" : "TIES";

    const std::string head = f.tiezonelabel + " ";
    switch (f.tiezonespacing) {
    case -1: f.tienote = head + leftchars(f.tieword, 4) + " over LT supp"; break;
    case -2:
        f.tienote = f.drprflag ? std::string("Ties over Pier Cap") : head + leftchars(f.tieword, 4) + " over RT supp";
        break;
    case 0: f.tienote = head + f.tieword; break;
    default:
        f.step([&] {
            if (app.imperialmode)
                f.tienote =
                    head + f.tieword + " @" + trimvalue(lengthtotextinchesunder49(f.tiezonespacing)) + mmsuffix();
            else
                f.tienote = head + f.tieword + " @" +
                            fcnties_detail::signedplace(lengthtoinchesormm(f.tiezonespacing)) + lengthunitmark();
        });
        break;
    }
    tielineemit(f);
}

void fcnrectiebranch(fcnframe& f) {
    using namespace fcnties_detail;
    barline& fl = f.functionline;
    const std::int16_t n0 = f.fnumber;
    if (app.estimatingmode && isblank(fl.typ)) fl.typ = "L";
    const std::int32_t c = fl.dfinputs[6];

    std::int32_t n = 0;
    f.step([&] {
        // The typed count goes in by reference and is cleared on the function line when span and
        // spacing give the count. If the step throws, n stays 0 and the emitters append nothing.
        n = fcnqtyfromspanorcount(fl, fcnlong(static_cast<std::int64_t>(fl.dfinputs[3]) - 2LL * c), fl.dfinputs[4],
                                  fl.dfinputs[5]);
    });
    const bool rtiform = n0 == rti || n0 == rtis;
    // A side without its own deduction takes the common one, and the result is stored in the
    // function line. With a common value of 2, entries of 0 and 3 become 2 and 3.
    if (rtiform)
        for (int k = 7; k <= 10; ++k)
            if (fl.dfinputs[k] == 0) fl.dfinputs[k] = fl.dfinputs[6];
    f.tieseismic = n0 == rtis || n0 == threerts || n0 == bdts;

    const auto in = [&](int k) { return static_cast<double>(fl.dfinputs[k]); };
    f.tiecount = n;
    if (rtiform) {
        // The deductions go crosswise: 9 and 10 reduce the first size, 7 and 8 the second.
        f.tieside1 = in(1) - in(9) - in(10);
        f.tieside2 = in(2) - in(7) - in(8);
    } else {
        f.tieside1 = in(1) - 2.0 * c;
        f.tieside2 = in(2) - 2.0 * c;
    }
    f.step([&] { f.tiehook = tiehooklen(fl.szgr, f.tieseismic); });
    tielineemit(f);

    if (n0 == threert || n0 == threerts) {
        // The two further ties each span one full inside size and a third of the other. For 24 by
        // 18 with a deduction of 3, the outer tie is 18 by 12, this one 18 by 4 and the next 12 by
        // 6.
        f.tieside1 = in(1) - 2.0 * c;
        f.tieside2 = (in(2) - 2.0 * c) / 3;
        tielineemit(f);
        f.tieside1 = in(2) - 2.0 * c;
        f.tieside2 = (in(1) - 2.0 * c) / 3;
        tielineemit(f);
    }
    if (n0 == bdt || n0 == bdts) {
        f.tiecount = n;
        diamondtieemit(f);
    }
}

} // namespace tlv
