// The run line and arc steps of the function-code generator.
#include "detailing/runline.h"

#include "common/bendtypegroups.h"
#include "common/lengthconv.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcnframe.h"
#include "detailing/genlines.h"
#include "detailing/stockruns.h"
#include "detailing/tiedims.h"

#include <cmath>
#include <cstdio>

namespace tlv {

namespace runline {

// Builds the generated line of a straight run or an arc from the values in runvalues. runlineemit
// appends one line and lets the flagged cases reshape it in a fixed order; several cases return
// early, and a panel run that gets through them all ends in panelsplit, which cuts it into lapped
// stock pieces. arcbaremit handles curved bars by itself. The frame's line array and linecount are
// shared by all of them, and panelsplit also leaves its lap, stock and split figures in runvalues.
// The letters here are indexes into a line's dim array.
constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7, J = 8, O = 9, H = 10, K = 11, R = 12;
constexpr double pi = 3.14159;

// A real quotient whose divisor is 0 fails the step, as the run time's division does.
double divide(double a, double b) {
    if (b == 0) throw fcnstep_error("Division by zero");
    return a / b;
}

std::int32_t roundtaglen(const runvalues& v, std::int32_t length) {
    return v.panlrun ? roundlengthtofoot(length) : roundlengthifset(length);
}

std::string rtrimmed(const barline& line) { return rtrimnul(line.comment.str()); }

// Appends a copy of line `from` at the end of the array and gives its index.
std::size_t appendcopy(fcnframe& f, std::size_t from) {
    // Copied by value first, because the resize below can move the array and would leave a
    // reference into it dangling. For the same reason callers must not use an older reference to a
    // line after this call.
    const barline copy = f.lines[from];
    f.linecount = fcnint(static_cast<std::int64_t>(f.linecount) + 1);
    if (f.lines.size() <= static_cast<std::size_t>(f.linecount))
        f.lines.resize(static_cast<std::size_t>(f.linecount) + 1);
    f.lines[static_cast<std::size_t>(f.linecount)] = copy;
    return static_cast<std::size_t>(f.linecount);
}

void multiplyqty(barline& line, std::int64_t factor) { line.qty = fcnlong(line.qty * factor); }

// The lapped split of a panel run (the last step of runlineemit); `at` is the run line.
void panelsplit(fcnframe& f, runvalues& v, std::size_t at) {
    // Only these pairs of edge code and hook count get their hooked ends as separate short lines.
    const bool hookedhedge =
        (v.panledgecode == 8 && v.panlhedgehooks >= 1) || (v.panledgecode == 16 && v.panlhedgehooks >= 3);
    // For a hooked bar taglen already includes the hook leg, so the bare run length is split
    // instead; otherwise the rounded taglen is used.
    v.runtotallength = v.panlvedgehook || hookedhedge ? v.runlength : f.lines[at].taglen;
    // Metric lengths are brought to quarter inches, so one limit serves both modes: 2880 quarters
    // are 60 feet.
    const std::int32_t test = app.metricmode ? mmtoquarters(f.lines[at].taglen) : f.lines[at].taglen;
    if (cfg.parmline255 && test <= 2880) {
        v.laplength = 0;
        // A stock length no such run can reach, so the test below returns and the bar stays in one
        // piece.
        v.stocklength = 999999;
    } else {
        stklapforsize(f.lines[at], v.laplength, v.stocklength);
    }
    if (v.stocklength <= 0 || v.runtotallength <= v.stocklength) return;
    double feet = 0;
    std::int32_t overrun = 0;
    stockbarsforrun(v.runtotallength, v.stocklength, v.laplength, v.splitfullcount, v.splitshortcount,
                    v.splitshortlen, feet, 0, 0, overrun);

    // The run comes out in full bars alone: a line of 10 bars with a full count of 2 becomes 20
    // bars of stock length.
    if (v.splitshortcount == 0) {
        barline& l = f.lines[at];
        multiplyqty(l, v.splitfullcount);
        l.taglen = v.stocklength;
        l.comment = rtrimmed(l) + " (lap)";
        if (v.panlvedgehook) {
            // The copy is taken before mark and typ are cleared, so the hooked piece keeps its
            // bend and leg A while the stock bars become straight. Its B is cut to the lap, and G
            // is cleared because each piece has one hook.
            const std::size_t c = appendcopy(f, at);
            f.lines[at].mark = "";
            f.lines[at].typ = "";
            f.lines[c].dim[B] = v.laplength;
            f.lines[c].dim[G] = 0;
            f.lines[c].qty = fcnlong(static_cast<std::int64_t>(v.panlvedgehooks) * v.panledgelayers);
        }
        if (hookedhedge) {
            const std::size_t last = static_cast<std::size_t>(f.linecount);
            const std::size_t c = appendcopy(f, last);
            f.lines[last].mark = "";
            f.lines[last].typ = "";
            f.lines[c].dim[B] = v.laplength;
            f.lines[c].dim[G] = 0;
            const bool both = (v.panledgecode == 8 && v.panlhedgehooks >= 2) ||
                              (v.panledgecode == 16 && v.panlhedgehooks >= 4);
            f.lines[c].qty = fcnlong((both ? 2 : 1) * static_cast<std::int64_t>(v.panledgelayers));
        }
        return;
    }

    // Copied before the quantity is multiplied, so both lines start from the original count: 10
    // bars with 2 full and 1 short give 20 full and 10 short.
    const std::size_t s = appendcopy(f, at);
    {
        barline& l = f.lines[at];
        multiplyqty(l, v.splitfullcount);
        l.taglen = v.stocklength;
        if (v.panlvedgehook) l.typ = "";
    }
    barline& sb = f.lines[s];
    multiplyqty(sb, v.splitshortcount);
    if (v.panlvedgehook) {
        if (v.panlvedgehooks == 2) {
            multiplyqty(sb, 2);
            // With a hook at each end the short length is shared by two pieces that overlap by the
            // lap: 400 with a lap of 60 gives 230 each, hence the doubled quantity.
            sb.dim[B] = fcnroundlong(0.5 * v.splitshortlen + 0.5 * v.laplength);
            sb.dim[G] = 0;
        } else {
            sb.taglen = 0;
            sb.dim[B] = v.splitshortlen;
        }
    } else {
        sb.taglen = v.splitshortlen;
    }
    sb.comment = rtrimmed(f.lines[at]) + " lap w/above";

    if (hookedhedge) {
        // Three lines result: full bars, straight short bars and hooked pieces. The last is copied
        // from the short bar while that still has its mark and bend.
        const std::size_t p = appendcopy(f, s);
        f.lines[at].mark = "";
        f.lines[at].typ = "";
        // Fetched anew, since the append may have moved the array and left sb invalid.
        barline& sh = f.lines[s];
        const barline& piece = f.lines[p];
        sh.mark = "";
        sh.taglen = v.panledgecode == 8 && v.panlhedgehooks == 1
                        ? fcnlong(static_cast<std::int64_t>(v.splitshortlen) - piece.dim[A])
                        : v.splitshortlen;
        sh.typ = "";
        barline& pp = f.lines[p];
        pp.dim[B] = v.laplength;
        pp.dim[G] = 0;
        const bool both =
            (v.panledgecode == 8 && v.panlhedgehooks > 1) || (v.panledgecode == 16 && v.panlhedgehooks > 3);
        pp.qty = fcnlong((both ? 2 : 1) * static_cast<std::int64_t>(v.panledgelayers));
    }
}

} // namespace runline

std::string noteuppercasemaybe(std::string_view text) {
    return cfg.uppercasenotes ? ucase(std::string(text)) : std::string(text);
}

// Gives the bar size as it appears in front of a mark. The text must start with a digit or a
// point; "#5" or an empty size fails the step with a type mismatch.
std::string runlinesizetext(const barline& line) {
    const std::string t = trimvalue(line.szgr.str());
    if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '.'))
        throw fcnstep_error("Type mismatch");
    const double v = valnocommas(t);
    // Whole sizes are written without decimals. The limit keeps the cast within the range of the
    // integer type; other values get the six significant digits of %g.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// The order of the cases matters: later ones overwrite mark, typ and dimensions set by earlier
// ones, and those that return are never split into stock lengths. Does nothing for a count of 0 or
// less.
void runlineemit(fcnframe& f, runvalues& v) {
    using namespace runline;
    if (v.tiecount <= 0) return;
    // If the append fails, linecount does not point at a new line, and going on would change an
    // earlier one.
    if (!f.step([&] { fcnlineappend(f.lines, f.linecount, f.functionline, v.tiecount); })) return;
    const std::size_t at = static_cast<std::size_t>(f.linecount);
    // Looks the line up by index at each use, so it stays right even if the array has moved.
    const auto line = [&]() -> barline& { return f.lines[at]; };

    f.step([&] { line().taglen = roundtaglen(v, v.runlength); });
    line().comment = v.tienote;

    if (v.panlcornerbar) {
        f.step([&] { line().mark = runlinesizetext(line()) + "CB1"; });
        line().typ = "17";
        line().dim[B] = v.panlcornerleg1;
        line().dim[C] = v.panlcornerleg2;
    }

    if (v.panlpeakbar) {
        f.step([&] { line().mark = runlinesizetext(f.functionline) + "TEBP1"; });
        line().typ = "3";
        f.step([&] {
            const double h = v.panlpeakheight, d = v.panlpeakdist, w = v.panlwidth;
            // Each slope is the long side of a right triangle under the peak: height 300, distance
            // 400 and width 800 give 500 for both.
            line().dim[B] = fcnroundlong(std::sqrt(h * h + d * d));
            line().dim[C] = fcnroundlong(std::sqrt(h * h + (w - d) * (w - d)));
            if (2 * static_cast<std::int64_t>(v.panlpeakdist) == v.panlwidth) line().dim[C] = line().dim[B];
        });
        double angle1 = 0, angle2 = 0;
        f.step([&] {
            // A peak right at either end of the panel makes a divisor 0, and divide then fails the
            // step.
            angle1 = std::atan(divide(v.panlpeakheight, v.panlpeakdist));
            angle2 = std::atan(divide(v.panlpeakheight, static_cast<double>(v.panlwidth) - v.panlpeakdist));
        });
        f.step([&] {
            // Must come before H, which is taken from the shortened leg.
            line().dim[C] = fcnlong(static_cast<std::int64_t>(line().dim[C]) - v.panlclear);
            line().dim[B] = fcnlong(static_cast<std::int64_t>(line().dim[B]) - v.panlclear);
        });
        // The height of leg C's end above the line of leg B, whose bend is the sum of both slopes.
        // With slopes of 300 to 400 and C 492, the sine is 0.96 and H 472.
        f.step([&] { line().dim[H] = fcnroundlong(line().dim[C] * std::sin(angle1 + angle2)); });
    }

    if (v.panldiagline) {
        f.step([&] {
            // The opening bars are 1-based, so index 0 is refused along with those past the end.
            // The shape is copied from the bar already worked out for the opening.
            if (v.panlopgindex < 1 || static_cast<std::size_t>(v.panlopgindex) >= v.panlopgbars.size())
                throw fcnstep_error("Subscript out of range");
            const barline& o = v.panlopgbars[static_cast<std::size_t>(v.panlopgindex)];
            line().typ = o.typ;
            for (int d : {C, D, E, H, K}) line().dim[d] = o.dim[d];
        });
        return;
    }

    if (v.panldiagbot && v.panlinput30 > 0) {
        f.step([&] { line().mark = runlinesizetext(line()) + "DB1"; });
        line().typ = "3";
        f.step([&] {
            // Two equal legs at 45 degrees, with 1.414 standing for the square root of 2: a length
            // of 200 gives legs of 100 and offsets of 71.
            line().dim[C] = line().dim[D] = fcnroundlong(v.runlength / 2.0);
            line().dim[H] = line().dim[K] = fcnroundlong(v.runlength / 2.0 / 1.414);
        });
    }

    // The whole bar line is replaced by a comment line with the note, quantity and size included.
    // With a blank note the bar line stays.
    if (v.notelinemode && !isblank(v.tienote)) {
        line() = barline{};
        line().code = "C";
        line().commentexpanded = noteuppercasemaybe(v.tienote);
        return;
    }

    if (v.matedgebar) {
        f.step([&] { line().mark = runlinesizetext(line()) + "EB1"; });
        if (v.octaedgetype14) {
            line().typ = "14";
            f.step([&] {
                // The ends A and E together make one side plus the lap, so the bar closes on
                // itself: side 100 and lap 40 give 70 each.
                line().dim[A] = line().dim[E] = fcnroundlong((v.matedgeside + v.octaedgelap) / 2);
                line().dim[B] = line().dim[C] = line().dim[D] = v.matedgeside;
                // Written back into the shared values, so the rise stays there after this call. A
                // side of 100 gives 71.
                v.matedgerise = fcnroundlong(v.matedgeside * std::cos(pi / 4));
                line().dim[H] = line().dim[K] = v.matedgerise;
            });
        } else {
            line().typ = "3";
            line().dim[C] = v.matedgeleg;
            line().dim[D] = v.matedgeside;
            line().dim[E] = v.matedgeleg;
            line().dim[H] = v.matedgerise;
        }
    }

    if (v.panlpeakhook && v.runhooklen != 0) {
        line().mark = v.tiemark;
        line().typ = "48A";
        f.step([&] {
            barline& l = line();
            l.dim[A] = v.runhooklen;
            l.dim[K] = fcnlong(static_cast<std::int64_t>(v.panlpeakdist) - v.panlclear);
            l.dim[H] = fcnlong(static_cast<std::int64_t>(v.panlpeakheight) - v.panlclear);
            l.dim[J] = l.dim[H];
            // What the clear width leaves beyond K, so K has to be set first.
            l.dim[R] = fcnlong(static_cast<std::int64_t>(v.panlclearwidth) - l.dim[K]);
            // For a peak in the middle K takes the value of R, which keeps both halves alike.
            if (2 * static_cast<std::int64_t>(v.panlpeakdist) == v.panlwidth) l.dim[K] = l.dim[R];
            // The far end gets its hook only when all four are asked for.
            if (v.panlhedgehooks == 4) l.dim[D] = v.runhooklen;
        });
        return;
    }

    if (v.panlslopehook && v.runhooklen != 0) {
        line().mark = v.tiemark;
        line().typ = "34";
        barline& l = line();
        l.dim[B] = v.runhooklen;
        l.dim[C] = v.runlength;
        double angle = 0;
        f.step([&] { angle = std::atan(divide(v.panlpeakheight, v.panlclearwidth)); });
        f.step([&] { l.dim[C] = fcnlong(static_cast<std::int64_t>(l.dim[C]) - v.panlclear); });
        f.step([&] {
            // The hook leg follows the slope, so K and H are its offsets across and along: B times
            // the sine and the cosine of the angle.
            l.dim[K] = fcnroundlong(l.dim[B] * std::sin(angle));
            l.dim[H] = fcnroundlong(l.dim[B] * std::cos(angle));
            // On a slight slope rounding can make H as long as the leg itself. With B 48 and 1
            // degree, H rounds to 48 and is set to 47, so it stays shorter than the sloping leg.
            if (l.dim[H] == l.dim[B]) l.dim[H] = l.dim[B] - 1;
        });
        // Four hooks repeat the same leg and offsets at the other end.
        if (v.panlhedgehooks == 4) {
            l.dim[D] = l.dim[B];
            l.dim[F] = l.dim[K];
            l.dim[J] = l.dim[H];
        }
        return;
    }

    if (v.runhooklen != 0) {
        barline& l = line();
        l.mark = v.tiemark;
        l.typ = "2";
        l.dim[A] = v.runhooklen;
        l.dim[B] = v.runlength;
        // A dowel keeps its single leg A and the taglen set at the start.
        if (!v.panldowel) {
            if (v.panlextrafull) {
                l.dim[G] = v.runhooklen;
            } else if (v.panlvedgehook) {
                if (v.panlvedgehooks == 2) l.dim[G] = v.runhooklen;
            } else if (v.panlhedgehooks == 2 || v.panlhedgehooks == 4 ||
                       (v.panledgecode == 8 && v.panlhedgehooks >= 2)) {
                l.dim[G] = v.runhooklen;
            }
            f.step([&] { l.taglen = roundtaglen(v, fcnlong(static_cast<std::int64_t>(l.dim[A]) + l.dim[B])); });
        }
    }

    // Splitting comes last because it copies the finished line, with its mark, bend and
    // dimensions, into the extra pieces.
    if (!v.panlrun) return;
    f.step([&] { panelsplit(f, v, at); });
}

// Appends one curved bar and picks its bend from the arc length: a closed single bar, an arc over
// half a circle, or a shorter one. Arcs are not split into stock lengths here.
void arcbaremit(fcnframe& f, runvalues& v) {
    using namespace runline;
    if (v.tiecount <= 0) return;
    if (!f.step([&] { fcnlineappend(f.lines, f.linecount, f.functionline, v.tiecount); })) return;
    const std::int16_t index = f.linecount;
    barline& l = f.lines[static_cast<std::size_t>(index)];
    l.taglen = roundlengthifset(v.runlength);
    l.comment = v.tienote;
    f.step([&] {
        if (v.arcsinglebar) {
            l.typ = "T3";
            // O is the diameter, twice the radius, and K holds the lap.
            l.dim[O] = fcnlong(2 * static_cast<std::int64_t>(v.arcradius));
            l.dim[K] = v.laplength;
            ctisbendtypeset(f.fnumber, f.functionline, f.lines, index);
        } else if (pi * v.arcradius < v.runlength) {
            // Pi times the radius is half the circle. With radius 100 that is about 314, so a
            // length of 400 lands here and one of 300 becomes type 9.
            l.typ = curvedbartype();
            l.dim[B] = v.runlength;
            l.dim[O] = fcnlong(2 * static_cast<std::int64_t>(v.arcradius));
            l.dim[R] = v.arcradius;
        } else {
            l.typ = "9";
            l.dim[B] = v.runlength;
            l.dim[R] = v.arcradius;
        }
    });
}

} // namespace tlv
