// The spiral step and the SPRL branch of the function-code generator.
#include "common/lengthconv.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcnframe.h"
#include "detailing/fcntiesteps.h"
#include "detailing/genlines.h"

#include <cmath>

namespace tlv {

namespace fcnspiral_detail {

constexpr double pi = 3.14159;
constexpr int dimA = 1, dimB = 2, dimC = 3, dimD = 4;

// Int() of a real into 32 bits; a failed step when it does not fit.
std::int32_t intpart(double x) {
    return fcnwholelong(std::floor(x));
}

std::int32_t turnsdim(std::int32_t turns) {
    return app.imperialmode ? fcnlong(static_cast<std::int64_t>(turns) * 48) : turns;
}

// The pier's form of the spiral line: a T99 whose lengths the common tail leaves alone.
void spiraldrprlineemit(fcnframe& f) {
    f.spiralturns = f.drprspiralturns;
    if (!f.step([&] { fcnlineappend(f.lines, f.linecount, f.functionline, f.tiecount); })) return;
    barline& s = f.lines[static_cast<std::size_t>(f.linecount)];
    f.step([&] { s.taglen = roundlengthifset(f.spirallength); });
    s.typ = "T99";
    f.step([&] { s.dim[dimA] = fcnroundlong(f.spiralheight); });
    f.step([&] { s.dim[dimB] = fcnroundlong(f.tiedimsvalue1); });
    f.step([&] { s.dim[dimD] = turnsdim(f.spiralturns); });
    if (f.drprspiraldimc > 0) f.step([&] { s.dim[dimC] = fcnroundlong(f.drprspiraldimc); });
}

void spirallineemit(fcnframe& f) {
    if (f.drprflag) {
        spiraldrprlineemit(f);
        return;
    }
    if (f.tiecount <= 0) return;
    const barline& fl = f.functionline;
    if (!f.step([&] { fcnlineappend(f.lines, f.linecount, fl, f.tiecount); })) return;
    barline& s = f.lines[static_cast<std::size_t>(f.linecount)];
    f.step([&] { s.taglen = roundlengthifset(f.spirallength); });
    s.typ = "SP";
    f.step([&] { s.dim[dimA] = fcnroundlong(f.spiralheight); });
    f.step([&] {
        const double b = static_cast<double>(fl.dfinputs[1]) - f.spiralclearance2;
        s.dim[dimB] = b < 0 ? 0 : fcnroundlong(b);
    });
    s.dim[dimC] = fl.dfinputs[3];
    f.step([&] { s.dim[dimD] = turnsdim(f.spiralturns); });
}

// The smallest k of at least 1 whose k pieces of `perbar` turns, one turn shared at each
// joint, hold `turns`: k x perbar >= turns + k - 1 (perbar above 1).
std::int64_t piecesfor(std::int64_t turns, std::int64_t perbar) {
    if (turns <= perbar) return 1;
    return (turns - 1 + perbar - 2) / (perbar - 1);
}

// The height of a piece of `turns` turns at the pitch, as the engine's turn rule reads it back
// (turns = height / pitch + 3, the finishing turns beside the pitched ones): the pitched turns
// times the pitch, 0 for a piece of no more than the finishing turns. A piece with a height the
// rule reads as other turns would be questioned, and with the answer offered made longer.
double pieceheight(std::int64_t turns, double pitch) { return turns > 3 ? static_cast<double>(turns - 3) * pitch : 0; }

} // namespace fcnspiral_detail

void spiralrun(fcnframe& f) {
    using namespace fcnspiral_detail;
    const double d = f.spiraldiameter;
    const std::int32_t stock = f.stocklength, turns = f.spiralturns;
    if (d > 0) {
        f.step([&] {
            const std::int32_t round = intpart(pi * d);
            if (round == 0) throw fcnstep_error("Division by zero");
            f.spiralturnsperbar = intpart(stock / static_cast<double>(round));
        });
    }
    const std::int32_t perbar = f.spiralturnsperbar;

    bool split = false;
    f.step([&] { split = intpart(pi * d * turns) > stock && perbar > 1 && stock != 0 && cfg.parmline165; });

    if (!split) {
        f.step([&] { f.spirallength = intpart(pi * d * turns); });
        if (!f.drprflag) f.spiralheight = f.functionline.dfinputs[2];
        if (f.spirallength > 0) spirallineemit(f);
        return;
    }

    // k pieces, one turn shared at each joint: k - 1 full pieces of perbar turns, and a last one
    // carrying what is left of the turns with its joint counted (1 to perbar turns).
    const std::int64_t k = piecesfor(turns, perbar);
    const std::int64_t full = k - 1;
    const std::int64_t last = turns + full - full * perbar;
    const bool allfull = last == perbar;
    f.step([&] { f.tiecount = fcnroundlong(f.fnlineqty * static_cast<double>(allfull ? k : full)); });
    f.spirallength = stock;
    f.spiralturns = perbar;
    f.spiralheight = pieceheight(perbar, f.spiralpitch);
    if (allfull || full > 0) spirallineemit(f);
    if (allfull) return;

    f.step([&] {
        f.spiralturns = fcnlong(last);
        f.tiecount = fcnroundlong(f.fnlineqty);
        f.spirallength = intpart(pi * d * f.spiralturns);
        f.spiralheight = pieceheight(f.spiralturns, f.spiralpitch);
    });
    if (f.spiralturns > 0 && f.spirallength > 0) spirallineemit(f);
}

void fcnspiralbranch(fcnframe& f) {
    barline& fl = f.functionline;
    const auto in = [&](int k) { return fl.dfinputs[k]; };
    f.stocklength = in(5);
    const bool all3 = in(1) > 0 && in(2) > 0 && in(3) > 0;
    if (!((in(1) > 0 && in(4) > 0) || all3)) playerrorsound();
    f.spiralclearance2 = 2.0 * in(6);
    if (all3) {
        f.spiraldiameter = in(1);
        f.spiralpitch = in(3);
        f.step([&] {
            fl.dfinputs[4] = fcnlong(static_cast<std::int64_t>(
                                 fcnspiral_detail::intpart(static_cast<double>(in(2)) / in(3) + 0.999)) +
                             3);
        });
    } else if (in(2) == 0 && in(1) > 0 && in(4) > 0) {
        f.spiraldiameter = in(1);
        f.spiralpitch = in(3);
    } else if (in(1) == 0) {
        fl.dfinputs[4] = 0;
    }
    f.spiraldiameter -= f.spiralclearance2;
    if (f.spiraldiameter < 0) f.spiraldiameter = 0;
    f.step([&] { f.tiecount = fcnroundlong(f.fnlineqty); });
    f.spiralturns = in(4);
    f.step([&] {
        const std::int32_t extra = fcnroundlong(val(textfromcodenumber(in(7))));
        const std::int64_t withextra = static_cast<std::int64_t>(f.spiralturns) + extra;
        if (withextra > 3) f.spiralturns = fcnlong(withextra);
    });
    spiralrun(f);
}

} // namespace tlv
