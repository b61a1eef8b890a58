// The panel bar grid: inputs, blocking, marking, opening extra bars and the run reading.
#include "detailing/panlgrid.h"

#include "common/lengthconv.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcninputstore.h"
#include "detailing/fcnsteps.h"
#include "detailing/genlines.h"
#include "platform/dialogs.h"
#include "store/custswitches.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace tlv {

namespace panlgrid {

// Free cells hold a sum of bar codes, 0 or more, so a negative value cannot be mistaken for bars.
constexpr std::int32_t blocked = -1;
constexpr std::int64_t maxcells = 1LL << 28; // 1 GB of cells: past it the panel is refused
// First element of each opening's four in the input vector: width, height, distance from the side,
// distance from the bottom. Odd openings are measured from the left, even ones from the right.
// Element 0 is filler, as openings count from 1.
constexpr std::array<int, 7> slotbase{0, 13, 17, 38, 42, 63, 67};

// Inputs that are sizes, counts or codes; every other element is a length.
bool isplainnumber(int q) {
    // The list decides what fill scales down to grid cells. A count left out of it would be
    // divided like a length, and a length put into it would stay in job units.
    return (q >= 4 && q <= 7) || q == 10 || q == 11 || q == 22 || q == 24 || q == 25 || (q >= 27 && q <= 32) ||
           q == 36 || q == 37 || q == 47 || q == 50 || q == 52 || (q >= 56 && q <= 62) || q >= 71;
}

// Rounded halves to even; 0 for a value no length field holds (a typed entry far out of range).
std::int32_t rhe(double x) { return to_int32(x); }

// Runs one step; a step that fails is left out and the next one goes on.
template <class F>
void trap(F&& step) {
    // What a step wrote before it failed stays in place; nothing is rolled back.
    try {
        step();
    } catch (const std::exception&) {
    }
}

// Working state of one panel, built by fill in a fixed order: sizes, empty grid, block,
// edgesandmats, extras. After that, walks or readruns can read it. Positions and lengths inside
// are in cells: 10 job units in metric mode, 4 in estimating mode, otherwise 1.
struct panel {
    std::array<std::int32_t, 76> in{}; // the converted input vector, 1-based
    // W and H are the panel without its peak, E the clearance at edges and openings, P and Px the
    // peak's height and its distance from the left. Sh and Sv are the mat spacings, Ch and Cv the
    // distances from the clearance to the first mat bar.
    std::int32_t W = 0, H = 0, E = 0, P = 0, Px = 0, Sh = 0, Sv = 0, minlen = 0, Ch = 0, Cv = 0;
    std::int32_t rows = 0; // H + P
    bool symh = false, symv = false, zones = false;
    panlzonetable zone{};
    std::string knockouts;
    panlcells grid; // W by rows cells, row-major, row y from 1 at the bottom
    // Openings present, counted from 1; walks skips the extra bar codes of the others.
    std::array<bool, 7> opening{};
    // The box around the openings that were blocked out, with 0 meaning none so far. readruns
    // places mat bars relative to it.
    std::int32_t leftmost = 0, lowest = 0, rightmost = 0, highest = 0;
    std::int32_t openings = 0, rectopenings = 0;

    bool inside(std::int64_t x, std::int64_t y) const { return x >= 1 && x <= W && y >= 1 && y <= rows; }
    std::int32_t& at(std::int64_t x, std::int64_t y) {
        // No range check: callers clamp or test with inside() first. In a grid 10 wide, x 3 and y
        // 2 is element 12.
        return grid.cells[static_cast<std::size_t>((y - 1) * W + (x - 1))];
    }
    // The text lists opening numbers as single digits, so "25" names openings 2 and 5.
    bool knockout(int n) const { return knockouts.find(static_cast<char>('0' + n)) != std::string::npos; }

    bool inzone(std::int64_t x) const {
        if (!zones) return false;
        // Column 1 is the zone's width and column 2 its start, both ends included: width 10 at 20
        // covers columns 20 to 30.
        for (int k = 1; k <= 4; ++k)
            if (zone[k][1] > 0 && zone[k][2] <= x && x <= static_cast<std::int64_t>(zone[k][2]) + zone[k][1]) return true;
        return false;
    }

    // Marks (or blocks, code -1) the rectangle; cells outside the grid are skipped and
    // blocked cells keep their -1.
    void mark(std::int32_t code, std::int64_t x1, std::int64_t x2, std::int64_t y1, std::int64_t y2) {
        // A rectangle wholly outside ends up with its start past its end, and the loops do
        // nothing.
        x1 = std::max<std::int64_t>(x1, 1);
        x2 = std::min<std::int64_t>(x2, W);
        y1 = std::max<std::int64_t>(y1, 1);
        y2 = std::min<std::int64_t>(y2, rows);
        for (std::int64_t y = y1; y <= y2; ++y)
            for (std::int64_t x = x1; x <= x2; ++x) {
                std::int32_t& c = at(x, y);
                // Codes add up: a cell where bars 8 and 32 cross holds 40, and a bar marked twice
                // counts twice. panlcellruns takes the sum apart again.
                if (c != blocked) c = code == blocked ? blocked : c + code;
            }
    }

    // An extra bar from its split point outwards, each walk stopping at the first blocked cell.
    void markextra(std::int32_t code, bool vertical, std::int64_t line, std::int64_t from, std::int64_t to,
                   std::int64_t split) {
        const auto walk = [&](std::int64_t a, std::int64_t b, int dir) {
            for (std::int64_t i = a; dir > 0 ? i <= b : i >= b; i += dir) {
                const std::int64_t x = vertical ? line : i, y = vertical ? i : line;
                // Cells outside the grid are stepped over without ending the walk; only a blocked
                // cell ends it. By contrast, mark goes on behind a blocked cell.
                if (!inside(x, y)) continue;
                std::int32_t& c = at(x, y);
                if (c == blocked) return;
                c += code;
            }
        };
        walk(split, to, 1);
        // Starts one cell before the split, so the split cell is not marked twice.
        walk(split - 1, from, -1);
    }

    void widen(std::int64_t l, std::int64_t b, std::int64_t r, std::int64_t t) {
        if (leftmost == 0 || l < leftmost) leftmost = static_cast<std::int32_t>(l);
        if (lowest == 0 || b < lowest) lowest = static_cast<std::int32_t>(b);
        if (rightmost == 0 || r > rightmost) rightmost = static_cast<std::int32_t>(r);
        if (highest == 0 || t > highest) highest = static_cast<std::int32_t>(t);
    }

    // Width, height, bottom and left side of slot n.
    void slot(int n, std::int32_t& w, std::int32_t& h, std::int32_t& y0, std::int32_t& x0) const {
        // Gives the left side for either kind of opening. An even one 20 wide and 10 from the
        // right of a panel 100 wide has its left side at 70.
        const int b = slotbase[static_cast<std::size_t>(n)];
        w = in[b];
        h = in[b + 1];
        y0 = in[b + 3];
        x0 = n % 2 == 1 ? in[b + 2] : static_cast<std::int32_t>(static_cast<std::int64_t>(W) - in[b + 2] - w);
    }
    std::int64_t reference(int n) const {
        const int b = slotbase[static_cast<std::size_t>(n)];
        // The side the opening is measured from: the left side of an odd opening, the right side
        // of an even one.
        return n % 2 == 1 ? in[b + 2] : static_cast<std::int64_t>(W) - in[b + 2];
    }

    void block();
    void edgesandmats();
    void extras();
    std::vector<panlcodewalk> walks() const;
    void readruns(std::vector<panlrow>& out);
};

void panel::block() {
    if (E > 0) {
        mark(blocked, 1, E, 1, rows);
        mark(blocked, static_cast<std::int64_t>(W) - E + 1, W, 1, rows);
        mark(blocked, 1, W, 1, E);
        // Under a peak the top edge slopes, so the cell-by-cell test below blocks it instead of a
        // straight strip.
        if (P == 0) mark(blocked, 1, W, static_cast<std::int64_t>(H) - E + 1, H);
    }
    if (P > 0) {
        // fill refuses peaked panels wider or higher than 32767 cells, so the row and column fit
        // the 16-bit arguments.
        for (std::int64_t y = std::max<std::int64_t>(1, static_cast<std::int64_t>(H) - E); y <= rows; ++y)
            for (std::int64_t x = 1; x <= W; ++x)
                if (!belowpeakedge(static_cast<std::int16_t>(y), static_cast<std::int16_t>(x),
                                   static_cast<std::int16_t>(P), static_cast<std::int16_t>(Px),
                                   static_cast<std::int16_t>(H), static_cast<std::int16_t>(W),
                                   static_cast<std::int16_t>(E)))
                    at(x, y) = blocked;
    }
    // Opening 4 can be a circle: element 46 is its radius, 44 the distance of its centre from the
    // right and 45 the centre's height.
    const std::int32_t r = in[46];
    const double cx = static_cast<double>(W) - in[44], cy = in[45];
    if (r > 0 && !knockout(4)) {
        // Only the square around the circle and its clearance is tested; its limits are rounded
        // outwards so no cell at the rim is missed.
        const double reach = static_cast<double>(r) + E;
        const std::int64_t x1 = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::floor(cx - reach)));
        const std::int64_t x2 = std::min<std::int64_t>(W, static_cast<std::int64_t>(std::ceil(cx + reach)));
        const std::int64_t y1 = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::floor(cy - reach)));
        const std::int64_t y2 = std::min<std::int64_t>(rows, static_cast<std::int64_t>(std::ceil(cy + reach)));
        for (std::int64_t y = y1; y <= y2; ++y)
            for (std::int64_t x = x1; x <= x2; ++x)
                if (withinradius(static_cast<double>(y), static_cast<double>(x), cy, cx, r, E)) at(x, y) = blocked;
    }
    for (int n = 1; n <= 6; ++n) {
        // With zones the line's dims hold the zone table, so elements 63 to 70 carry no openings 5
        // and 6.
        if (zones && n >= 5) break;
        trap([&] {
            // The circle's cells were blocked above; here it is only counted, and not among the
            // rectangular openings. The box takes its radius without the clearance.
            if (n == 4 && r > 0) {
                opening[4] = true;
                ++openings;
                if (!knockout(4)) widen(static_cast<std::int64_t>(cx - r), static_cast<std::int64_t>(cy - r),
                                        static_cast<std::int64_t>(cx + r), static_cast<std::int64_t>(cy + r));
                return;
            }
            std::int32_t w, h, y0, x0;
            slot(n, w, h, y0, x0);
            // A knockout is counted whatever its size, but its cells are not blocked and the box
            // does not grow, so mat bars run through it.
            if (knockout(n)) {
                opening[static_cast<std::size_t>(n)] = true;
                ++openings;
                ++rectopenings;
            } else if (h > 0) {
                opening[static_cast<std::size_t>(n)] = true;
                ++openings;
                ++rectopenings;
                // A left side of 20, a width of 10 and a clearance of 2 block columns 19 to 32:
                // the opening's own 21 to 30 and two on each side.
                const std::int64_t l = static_cast<std::int64_t>(x0) - E + 1, rr = static_cast<std::int64_t>(x0) + w + E;
                const std::int64_t b = static_cast<std::int64_t>(y0) - E + 1, t = static_cast<std::int64_t>(y0) + h + E;
                mark(blocked, l, rr, b, t);
                widen(l, b, rr, t);
            }
        });
    }
}

// Marks the edge bars and then the two mats. The codes are 1 left, 2 right, 4 vertical mat, 8
// bottom, 16 top and 32 horizontal mat; extras uses the bits above them. Blocking must come first,
// since marks leave blocked cells alone and so break a bar at an opening.
void panel::edgesandmats() {
    const std::int64_t top = static_cast<std::int64_t>(rows) - E;
    trap([&] {
        if (in[5] > 0) {
            // Zones hold back vertical bars only; the horizontal ones are marked straight through.
            if (!inzone(E + 1)) mark(1, E + 1, E + 1, E + 1, top);
            const std::int64_t right = static_cast<std::int64_t>(W) - E;
            if (!inzone(right)) mark(2, right, right, E + 1, top);
        }
        if (in[4] > 0) {
            mark(8, E + 1, static_cast<std::int64_t>(W) - E, E + 1, E + 1);
            // A peaked panel gets no top edge bar.
            if (P == 0) mark(16, E + 1, static_cast<std::int64_t>(W) - E, static_cast<std::int64_t>(H) - E,
                             static_cast<std::int64_t>(H) - E);
        }
    });
    // Factor from cells back to job units, in which barcountforspan is asked for the count.
    const std::int32_t back = app.metricmode ? 10 : app.estimatingmode ? 4 : 1;
    // Column (row) of bar i of n about the middle `mid` of a symmetric mat.
    const auto symmetric = [](std::int32_t n, std::int32_t i, double mid, std::int32_t spacing) {
        // An even count has no bar on the middle: 4 bars at 12 about 50 stand at 32, 44, 56 and
        // 68.
        if (n % 2 == 0)
            return rhe(i <= n / 2 ? mid - (n / 2.0 - i + 0.5) * spacing : mid + (i - 0.5 - n / 2.0) * spacing);
        // An odd count puts its middle bar on the middle: with 5 bars at 12 about 50, bars 2 to 4
        // stand at 38, 50 and 62.
        const double half = (n + 1) / 2.0;
        return rhe(i <= half ? mid - (half - i) * spacing : mid + (i - half) * spacing);
    };
    trap([&] {
        // The span runs between the first and last mat bar, so the clearance and Cv come off at
        // both sides.
        const std::int32_t wi = fcnlong(static_cast<std::int64_t>(W) - 2LL * E);
        const std::int32_t n = barcountforspan(fcnlong((static_cast<std::int64_t>(wi) - 2LL * Cv) * back),
                                               fcnlong(static_cast<std::int64_t>(Sv) * back));
        for (std::int32_t i = 1; i <= n; ++i) {
            std::int64_t x;
            // Bars step from the left by the spacing, while the last is set from the right edge;
            // the gap before it takes up the remainder.
            if (i < n) {
                x = static_cast<std::int64_t>(Cv) + E + 1 + static_cast<std::int64_t>(i - 1) * Sv;
                // Symmetry moves the inner bars only; the first and last keep their distance from
                // the edges.
                if (symv && i > 1) x = symmetric(n, i, W / 2.0, Sv);
            } else {
                x = static_cast<std::int64_t>(W) - (static_cast<std::int64_t>(E) + Cv);
            }
            if (in[7] > 0 && !inzone(x)) mark(4, x, x, 1, rows);
        }
    });
    trap([&] {
        // Counted over the height with the peak, and the last row is set from the peak's top.
        const std::int32_t hi = fcnlong(static_cast<std::int64_t>(rows) - 2LL * E);
        const std::int32_t n = barcountforspan(fcnlong((static_cast<std::int64_t>(hi) - 2LL * Ch) * back),
                                               fcnlong(static_cast<std::int64_t>(Sh) * back));
        for (std::int32_t i = 1; i <= n; ++i) {
            std::int64_t y;
            if (i < n) {
                y = static_cast<std::int64_t>(Ch) + E + 1 + static_cast<std::int64_t>(i - 1) * Sh;
                // A peaked panel ignores the symmetry setting here, since the bars would be
                // centred on H alone.
                if (symh && P == 0 && i > 1) y = symmetric(n, i, H / 2.0, Sh);
            } else {
                y = static_cast<std::int64_t>(rows) - (static_cast<std::int64_t>(E) + Ch);
            }
            if (in[6] > 0) mark(32, 1, W, y, y);
        }
    });
}

void panel::extras() {
    // Records which sides of which openings have had their extra bar marked. A later opening whose
    // side falls on the same line looks here for an earlier bar to share.
    std::array<bool, 7> L{}, R{}, B{}, T{};
    const std::int32_t Xh = in[34], Xv = in[35];
    for (int n = 1; n <= 6; ++n) {
        if (zones && n >= 5) break;
        // A circular opening 4 gets no extra bars.
        if (n == 4 && in[46] > 0) continue;
        trap([&] {
            const int b = slotbase[static_cast<std::size_t>(n)];
            std::int32_t w, h, y0, x0;
            slot(n, w, h, y0, x0);
            if (h <= 0 || w <= 0) {
                // Cleared so that the comparisons made for other openings do not meet the offsets
                // of an opening that has no size.
                for (int q = b; q <= b + 3; ++q) in[static_cast<std::size_t>(q)] = 0;
                return;
            }
            const std::size_t sn = static_cast<std::size_t>(n);
            const std::int64_t e = E;
            // A third slot k whose width (widened by the clearance) holds column c and whose
            // bottom lies between those of n and j interrupts the shared line.
            const auto crossedcolumn = [&](int j, std::int64_t c) {
                for (int k = 1; k <= 6; ++k) {
                    if (k == n || k == j) continue;
                    const int bk = slotbase[static_cast<std::size_t>(k)];
                    const int bj = slotbase[static_cast<std::size_t>(j)];
                    if (!isvaluebetween(in[bk + 3], y0, in[bj + 3])) continue;
                    const std::int64_t lo = k % 2 == 1 ? in[bk + 2] - e : W - in[bk + 2] - in[bk] - e;
                    const std::int64_t hi = k % 2 == 1 ? in[bk + 2] + in[bk] + e : W - in[bk + 2] + e;
                    if (lo <= c && c <= hi) return true;
                }
                return false;
            };
            const auto crossedrow = [&](int j, std::int64_t r) {
                for (int k = 1; k <= 6; ++k) {
                    if (k == n || k == j) continue;
                    const int bk = slotbase[static_cast<std::size_t>(k)];
                    if (isvaluebetween(static_cast<double>(r), in[bk + 3], static_cast<double>(in[bk + 3]) + in[bk + 1]) &&
                        isvaluebetween(static_cast<double>(reference(k)), x0, static_cast<double>(reference(j))))
                        return true;
                }
                return false;
            };

            // Vertical extra bars.
            const std::int32_t vcode = 1 << (2 * n + 5);
            // The walks start at the opening's middle and go outwards, so the bar ends at the
            // first obstacle in each direction.
            const std::int64_t ym = rhe(y0 + h / 2.0);
            std::int64_t y1 = 1, y2 = H;
            // The extra length is shared between both ends: a bottom of 20, a height of 30 and an
            // extra of 24 give cells 9 to 62, which is 54 = 30 + 24. Without an extra length the
            // bar runs the full height H.
            if (Xv > 0) {
                y1 = rhe((y0 + 1.0) - Xv / 2.0);
                y2 = rhe((static_cast<double>(y0) + h) + Xv / 2.0);
            }
            bool leftmark = false, rightmark = false;
            // The first free column beside the blocked strip. A left side of 20 with a clearance
            // of 2 gives 18, as blocking starts at 19.
            const std::int64_t xl = x0 - e;
            const std::int64_t xr = static_cast<std::int64_t>(x0) + w + e + 1;
            if (!inzone(xl)) {
                // Only full-height bars can be shared; one of limited length belongs to its own
                // opening.
                if (y1 == 1 && y2 == H) {
                    for (int j = 1; j <= 6; ++j) {
                        if (j == n) continue;
                        const int bj = slotbase[static_cast<std::size_t>(j)];
                        const std::int64_t cj = j % 2 == 1 ? in[bj + 2] - e : W - in[bj + 2] - in[bj] - e;
                        if (cj == xl && L[static_cast<std::size_t>(j)]) leftmark = !crossedcolumn(j, cj);
                        const std::int64_t dj = j % 2 == 1 ? static_cast<std::int64_t>(in[bj + 2]) + in[bj] + e + 1
                                                           : W - in[bj + 2] + e + 1;
                        if (dj == xr && R[static_cast<std::size_t>(j)]) rightmark = !crossedcolumn(j, dj);
                    }
                }
                if (!leftmark && !rightmark) {
                    L[sn] = true;
                    markextra(vcode, true, xl, y1, y2, ym);
                }
                leftmark = false;
            }
            if (!inzone(xr)) {
                if (rightmark) rightmark = false;
                else {
                    R[sn] = true;
                    markextra(vcode, true, xr, y1, y2, ym);
                }
            }

            // Horizontal extra bars.
            const std::int32_t hcode = 1 << (2 * n + 4);
            const std::int64_t xm = rhe(x0 + w / 2.0);
            std::int64_t x1 = 1, x2 = W;
            if (Xh > 0) {
                x1 = rhe((x0 + 1.0) - Xh / 2.0);
                x2 = rhe((static_cast<double>(x0) + w) + Xh / 2.0);
            }
            const std::int64_t yb = y0 - e;
            const std::int64_t yt = static_cast<std::int64_t>(y0) + h + e + 1;
            bool bottommark = false, topmark = false;
            // As for the columns, only bars over the full width can be shared.
            if (x1 == 1 && x2 == W) {
                for (int j = 1; j <= 6; ++j) {
                    if (j == n) continue;
                    const int bj = slotbase[static_cast<std::size_t>(j)];
                    const std::int64_t rj = in[bj + 3] - e;
                    if (rj == yb && B[static_cast<std::size_t>(j)]) bottommark = !crossedrow(j, rj);
                    const std::int64_t tj = static_cast<std::int64_t>(in[bj + 3]) + in[bj + 1] + e + 1;
                    if (tj == yt && T[static_cast<std::size_t>(j)]) topmark = !crossedrow(j, tj);
                }
            }
            if (!bottommark && !topmark) {
                B[sn] = true;
                markextra(hcode, false, yb, x1, x2, xm);
            }
            if (!topmark) {
                T[sn] = true;
                markextra(hcode, false, yt, x1, x2, xm);
            }
        });
    }
}

// The walks of the kind bits from the highest down, each over the lines that can carry it; the
// bits of openings the panel has not are not walked.
std::vector<panlcodewalk> panel::walks() const {
    std::vector<panlcodewalk> out;
    const std::int64_t e = E;
    // The highest code has to come first, because a cell is read by dividing and keeping the
    // remainder: 44 gives one 32, then one 8 from the 12 left, then one 4.
    for (int k = 18; k >= 1; --k) {
        const std::int32_t code = 1 << (k - 1);
        // Codes from 64 up come in pairs per opening: k 7 and 8 belong to opening 1, k 17 and 18
        // to opening 6.
        if (k >= 7 && !opening[static_cast<std::size_t>((k - 7) / 2 + 1)]) continue;
        const bool vertical = k <= 3 || (k >= 8 && k % 2 == 0);
        std::int64_t first = 1, last = vertical ? W : rows;
        // An edge code is walked only on the line where it was put. On other lines its value can
        // then be read as layers of a lower code: an 8 away from the bottom edge row is two layers
        // of code 4.
        if (code == 1) first = last = e + 1;
        if (code == 2) first = last = W - e;
        if (code == 8) first = last = e + 1;
        if (code == 16 && P == 0) first = last = H - e;
        const std::int64_t from = std::max<std::int64_t>(first, 1), to = std::min<std::int64_t>(last, vertical ? W : rows);
        if (from <= to) out.push_back({code, vertical, static_cast<std::int32_t>(from), static_cast<std::int32_t>(to)});
    }
    return out;
}

// Turns the grid into rows of bars: runs are read and sorted by their place around the openings,
// equal ones are added up, lengths go back to job units, and the result is ordered by kind.
void panel::readruns(std::vector<panlrow>& out) {
    std::vector<panlrow> found;
    const std::int64_t e = E;
    const auto position = [&](std::int32_t code, std::int64_t start, std::int64_t end, std::int64_t line) {
        // Position 0 means no distinction; bars other than the two mats get it as well.
        if (openings <= 0) return 0;
        if (code == 4) {
            if (leftmost == 0 && rightmost == 0) return 0;
            // Three cells of slack decide whether a bar reaches an edge. For vertical bars 1
            // starts at the bottom and stops short, 3 reaches the top only, 2 reaches neither.
            // Full-height bars are 4 left of the openings, 6 right of them and 2 in between.
            if (start > e + 3) return end < H - e - 3 ? 2 : 3;
            if (end < H - e - 3) return 1;
            return line < leftmost ? 4 : line > rightmost ? 6 : 2;
        }
        if (code == 32) {
            if (lowest == 0 && highest == 0) return 0;
            // For horizontal bars that start at the left edge, 4 stops short of the right one.
            // Full-width bars are 1 below the openings, 3 above them and 2 level with them.
            if (start <= e + 3 && line <= H) {
                if (end < W - e - 3) return 4;
                return line < lowest ? 1 : line > highest ? 3 : 2;
            }
            // Rows above H lie in the peak, whatever their length.
            if (line > H) return 7;
            if (line > highest) return 3;
            return end < W - e - 3 ? 2 : 6;
        }
        return 0;
    };
    // panlcellruns finds its walks in the grid, so they must be stored there before the call.
    grid.walks = walks();
    for (const panlcellrun& run : panlcellruns(grid)) {
        const std::int64_t n = static_cast<std::int64_t>(run.end) - run.start + 1;
        // Pieces under 4 cells are dropped even when the minimum length is smaller.
        if (n >= 4 && n >= minlen)
            found.push_back({run.code, static_cast<std::int32_t>(n), position(run.code, run.start, run.end, run.line), 1});
    }
    // Equal rows merge into the first of them, in three passes of growing strides.
    const std::size_t count = found.size();
    // The stride matters where openings cut each line into several pieces. With positions 1, 2, 3,
    // 1, 2, 3 a stride of 1 stops at once because a 2 meets another position, while a stride of 3
    // compares like with like.
    for (std::size_t j = 1; j <= 3; ++j)
        for (std::size_t i = 0; i + j < count; ++i)
            for (std::size_t m = i + j; m < count; m += j) {
                panlrow& a = found[i];
                panlrow& b = found[m];
                if (a.kind != b.kind) continue;
                if ((a.position == 2) != (b.position == 2)) break;
                // Lengths need only agree after rounding to the foot; the first row keeps its own
                // length for the merged bars.
                if (a.position != b.position || roundlengthtofoot(a.length) != roundlengthtofoot(b.length)) continue;
                a.count += b.count;
                // The merged row stays in the list with a count of 0, so a reader of the rows has
                // to expect that.
                b.count = 0;
            }
    const std::int32_t back = app.metricmode ? 10 : app.estimatingmode ? 4 : 1;
    for (panlrow& r : found) r.length = fcnlong(static_cast<std::int64_t>(r.length) * back);
    // The runs arrive with the highest code first. A stable sort turns that round and keeps the
    // order within a kind.
    std::stable_sort(found.begin(), found.end(), [](const panlrow& a, const panlrow& b) { return a.kind < b.kind; });
    if (found.empty()) return;
    if (out.empty()) out.emplace_back();
    // Rows are written from index 0, and rows beyond the new ones keep what they held. When
    // nothing was found, `out` is left alone altogether.
    out.resize(std::max(out.size(), found.size()));
    std::copy(found.begin(), found.end(), out.begin());
}

} // namespace panlgrid

bool panldimstableget(const barline& line, panlzonetable& table) {
    table = {};
    // dim[9] tells how dims 1 to 8 are to be read: 1 means four zones, anything else the sizes of
    // openings 5 and 6.
    if (line.dim[9] != 1) return false;
    for (int k = 1; k <= 4; ++k)
        for (int c = 1; c <= 2; ++c) {
            // Zone k takes dims 2k - 1 and 2k, so zone 4 reads 7 and 8.
            const std::int32_t v = line.dim[2 * k - 2 + c];
            // Scaled to cells, like the panel. Estimating lengths are rounded here, not cut: 6
            // becomes 2.
            table[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)] =
                app.metricmode ? v / 10 : app.estimatingmode ? panlgrid::rhe(v / 4.0) : v;
        }
    return true;
}

void panlopeningget(const barline& line, int opening, std::int32_t& width, std::int32_t& height,
                    std::int32_t& frombottom, std::int32_t& fromleft, bool& zoneflag) {
    panlzonetable ignored;
    zoneflag = panldimstableget(line, ignored);
    width = height = frombottom = fromleft = 0;
    // With zones the same dims mean something else, so every opening is reported as zero. Results
    // are in job units, not in cells.
    if (zoneflag) return;
    if (opening == 5) {
        width = line.dim[1];
        height = line.dim[2];
        frombottom = line.dim[4];
        fromleft = line.dim[3];
    } else if (opening == 6) {
        width = line.dim[5];
        height = line.dim[6];
        frombottom = line.dim[8];
        // Opening 6 is stored by its distance from the right: in a panel 1000 wide, 100 from the
        // right and 200 wide gives 700 from the left.
        fromleft = fcnlong(static_cast<std::int64_t>(line.dfinputs[1]) - line.dim[7] - line.dim[5]);
    }
}

std::string panlknockoutsget(const barline& line) { return trimvalue(fcntextfieldread(line, 37, 6)); }

bool withinradius(double y, double x, double centrey, double centrex, double radius, double clearance) {
    // A cell exactly at the radius plus clearance still counts as within.
    return std::hypot(x - centrex, y - centrey) <= radius + clearance;
}

bool belowpeakedge(std::int16_t y, std::int16_t x, std::int16_t peakheight, std::int16_t peakdist,
                   std::int16_t height, std::int16_t width, std::int16_t clearance) {
    // Height above the straight part of the wall; it is negative below it.
    const double rise = static_cast<double>(y) - height;
    // Left slope, rising from 0 at the left edge. A peak of 25 at 50 reaches 10 at column 20; with
    // a clearance of 2 a rise of 7 is below the edge and 8 is not. The zero test also avoids a
    // division by zero.
    if (peakdist != 0 && x < peakdist) {
        const double slope = static_cast<float>(peakheight) / static_cast<float>(peakdist);
        if (!(std::floor(slope * x) - clearance > rise)) return false;
    }
    // Right slope, falling to 0 at the panel's width. Slope and distance are both negative, so
    // their product is a height. A peak at or beyond the right side has no such slope.
    if (peakdist < width) {
        const double slope = static_cast<float>(peakheight) / static_cast<float>(peakdist - width);
        if (!(std::floor(slope * (static_cast<double>(x) - width)) - clearance > rise)) return false;
    }
    return true;
}

namespace panlgrid {

// The panel of a PANL line from its inputs with its grid filled: blocked, edge bars and mats
// marked, the opening extra bars marked; false where there is no grid to read.
bool fill(const barline& line, std::string_view knockouts, panel& p) {
    // Loads and scales the inputs, checks the size, then runs block, edgesandmats and extras in
    // that order. Blocking comes first because the marking steps respect blocked cells.
    p.knockouts = std::string(knockouts);
    for (int q = 1; q <= 49; ++q) p.in[static_cast<std::size_t>(q)] = line.dfinputs[q];
    p.zones = panldimstableget(line, p.zone);
    // Elements 63 to 70 stay 0 when zones are in use, since the dims then describe no openings.
    if (!p.zones)
        for (int q = 63; q <= 70; ++q) p.in[static_cast<std::size_t>(q)] = line.dim[q - 62];
    // An opening lacking its width or its height is cleared whole, its offsets included.
    if (line.dim[1] == 0 || line.dim[2] == 0) std::fill(p.in.begin() + 63, p.in.begin() + 67, 0);
    if (line.dim[5] == 0 || line.dim[6] == 0) std::fill(p.in.begin() + 67, p.in.begin() + 71, 0);
    for (int q = 1; q <= 75; ++q) {
        if (isplainnumber(q)) continue;
        std::int32_t& v = p.in[static_cast<std::size_t>(q)];
        // Integer division cuts the rest off: 128 mm becomes 12 cells.
        if (app.metricmode) v /= 10;
        else if (app.estimatingmode) v /= 4;
    }
    p.W = p.in[1];
    // A panel without a height still gets one row.
    p.H = p.in[2] == 0 ? 1 : p.in[2];
    p.E = std::max(0, p.in[3]);
    p.Sh = p.in[8];
    p.Sv = p.in[9];
    p.minlen = p.in[21];
    p.P = p.in[48];
    p.Px = p.in[49];
    trap([&] {
        // Input 33 sets both distances; when it is 0 they are worked out from the spacings.
        p.Ch = p.Cv = p.in[33];
        if (p.Ch == 0) {
            p.Ch = fcnqtyfactorapply("PANL", p.Sh);
            p.Cv = fcnqtyfactorapply("PANL", p.Sv);
        }
        // With a distance of 0 the first mat bar would fall on the edge bar's line, so this
        // setting moves it in by one spacing where edge bars are present.
        if (cfg.parmline405) {
            if (p.Ch == 0 && p.in[4] > 0) p.Ch = p.Sh;
            if (p.Cv == 0 && p.in[5] > 0) p.Cv = p.Sv;
        }
    });
    // Input 25 selects symmetry: 1 horizontal bars, 2 vertical bars, 3 both.
    p.symh = p.in[25] == 1 || p.in[25] == 3;
    p.symv = p.in[25] == 2 || p.in[25] == 3;
    if (p.W == 0) {
        msgbox("Panel Width can not be zero", vbOKOnly, "Panel Function");
        return false;
    }
    // Added in 64 bits, so the check below sees the true height even when the sum exceeds an
    // int32.
    const std::int64_t height = static_cast<std::int64_t>(p.H) + p.P;
    if (p.W < 0 || height < 1) return false;
    // Must come before the cells are allocated and before any 16-bit cast in block.
    if ((p.P > 0 && (p.W > 32767 || height > 32767)) || static_cast<std::int64_t>(p.W) * height > maxcells) {
        msgbox("The panel is too large for its bar grid (at most 32,767 cells wide and high with a peak, "
               "268,435,456 cells in all); make it smaller or split it.",
               vbOKOnly, "Panel Function");
        return false;
    }
    p.rows = static_cast<std::int32_t>(height);
    p.grid.width = p.W;
    p.grid.height = p.rows;
    p.grid.cells.assign(static_cast<std::size_t>(p.W) * static_cast<std::size_t>(p.rows), 0);
    p.block();
    p.edgesandmats();
    p.extras();
    return true;
}

} // namespace panlgrid

namespace {

// What one walk takes from one cell: the cell's line and place along it, and how many times.
struct taken {
    std::int32_t line, along, layers;
};

// The runs of one walk's cells, ordered by line and along each line, layer on layer: a layer's
// run opens at the first cell that holds it and closes before the first that does not, and
// the runs are listed as they open, so by first cell and from the lowest layer up.
void peel(const std::vector<taken>& cells, std::int32_t code, std::vector<panlcellrun>& runs) {
    // Holds indexes and not pointers, since `runs` may move while it grows. The cells must come
    // sorted by line and along each line. Layers of 1, 2, 2, 1 at places 5 to 8 give one run from
    // 5 to 8 and one from 6 to 7.
    std::vector<std::size_t> open; // the runs open at the last cell, lowest layer first
    std::int32_t line = 0, last = 0;
    const auto closeabove = [&](std::size_t layers) {
        for (; open.size() > layers; open.pop_back()) runs[open.back()].end = last;
    };
    for (const taken& c : cells) {
        const auto layers = static_cast<std::size_t>(c.layers);
        // A new line or a gap closes all open runs; otherwise only the layers this cell no longer
        // has are closed.
        closeabove(c.line == line && c.along == last + 1 ? layers : 0);
        line = c.line;
        while (open.size() < layers) {
            open.push_back(runs.size());
            // The end is a placeholder until closeabove fills it with the last cell seen, which is
            // why `last` is updated after this loop.
            runs.push_back({code, line, c.along, 0});
        }
        last = c.along;
    }
    // Closes the runs that reach the last cell; without it they would keep an end of 0.
    closeabove(0);
}

} // namespace

// Reads the grid twice, once by rows and once by strips of columns, collecting for each walk the
// cells that hold its code and letting peel join them into runs.
std::vector<panlcellrun> panlcellruns(const panlcells& grid) {
    const std::size_t walks = grid.walks.size();
    std::vector<std::vector<taken>> cells(walks);
    std::vector<std::vector<panlcellrun>> runs(walks);
    // The first walk that can take from a value of b bits: every walk before it has a code of
    // more than b bits.
    std::array<std::size_t, 33> firstfor{};
    // A shortcut past codes larger than the cell: 40 needs 6 bits, so walks with a code of 64 or
    // more are skipped. It relies on the walks being ordered from the highest code down.
    for (std::size_t b = 0; b < firstfor.size(); ++b)
        while (firstfor[b] < walks && grid.walks[firstfor[b]].code >= (std::int64_t{1} << b)) ++firstfor[b];
    // The walks come to a cell in their order over the grid, each taking its code as often as
    // it goes into what the walks before left; the cell is kept for the walks of one direction.
    const auto take = [&](std::int32_t v, std::int32_t x, std::int32_t y, bool vertical) {
        for (std::size_t w = firstfor[static_cast<std::size_t>(std::bit_width(static_cast<std::uint32_t>(v)))];
             v > 0 && w < walks; ++w) {
            const panlcodewalk& walk = grid.walks[w];
            const std::int32_t line = walk.vertical ? x : y;
            if (v < walk.code || line < walk.from || line > walk.to) continue;
            // A walk of the other direction is not recorded in this pass, but its share still has
            // to be taken off below, or the lower codes would be read wrongly.
            if (walk.vertical == vertical) cells[w].push_back({line, vertical ? y : x, v / walk.code});
            v %= walk.code;
        }
    };
    const auto peelall = [&] {
        for (std::size_t w = 0; w < walks; ++w) {
            peel(cells[w], grid.walks[w].code, runs[w]);
            cells[w].clear();
        }
    };
    const auto rowof = [&](std::int64_t y) { return grid.cells.data() + (y - 1) * grid.width; };
    // The cells are read a band at a time, so that what is kept of them stays small: whole rows
    // for the walks along the rows, then strips of whole columns for the others.
    constexpr std::int64_t band = 1 << 20;
    const std::int64_t width = grid.width, height = grid.height;
    // At least one row, however wide the grid. A width of 2000 gives bands of 524 rows. Bands hold
    // whole rows, so no horizontal run is cut at a band's end.
    const std::int64_t bandrows = std::max<std::int64_t>(1, band / std::max<std::int64_t>(width, 1));
    const std::int64_t strip = std::max<std::int64_t>(1, band / std::max<std::int64_t>(height, 1));
    for (std::int64_t y0 = 1; y0 <= height; y0 += bandrows) {
        for (std::int64_t y = y0; y <= std::min(height, y0 + bandrows - 1); ++y) {
            const std::int32_t* row = rowof(y);
            // Empty and blocked cells are passed over, and the gap they leave ends the runs in
            // peel.
            for (std::int64_t x = 1; x <= width; ++x)
                if (row[x - 1] > 0)
                    take(row[x - 1], static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), false);
        }
        peelall();
    }
    // Strips hold whole columns, so vertical runs are not cut at a strip's end either.
    for (std::int64_t x0 = 1; x0 <= width; x0 += strip) {
        const std::int64_t x1 = std::min(width, x0 + strip - 1);
        for (std::int64_t y = 1; y <= height; ++y) {
            const std::int32_t* row = rowof(y);
            for (std::int64_t x = x0; x <= x1; ++x)
                if (row[x - 1] > 0)
                    take(row[x - 1], static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), true);
        }
        // Met row by row: ordered by column, each column from the bottom up.
        for (std::size_t w = 0; w < walks; ++w) {
            if (!grid.walks[w].vertical || cells[w].empty()) continue;
            // A counting sort by column. Columns with 2, 0 and 3 cells get the starts 0, 2 and 2.
            // It keeps the order of arrival, bottom to top, which peel needs.
            std::vector<std::size_t> first(static_cast<std::size_t>(x1 - x0) + 2, 0);
            for (const taken& c : cells[w]) ++first[static_cast<std::size_t>(c.line - x0) + 1];
            for (std::size_t i = 1; i < first.size(); ++i) first[i] += first[i - 1];
            std::vector<taken> bycolumn(cells[w].size());
            for (const taken& c : cells[w]) bycolumn[first[static_cast<std::size_t>(c.line - x0)]++] = c;
            cells[w].swap(bycolumn);
        }
        peelall();
    }
    std::vector<panlcellrun> all;
    // Joined in the order of the walks, so the runs of the highest code come first.
    for (const std::vector<panlcellrun>& r : runs) all.insert(all.end(), r.begin(), r.end());
    return all;
}

bool panlcellsfill(const barline& line, std::string_view knockouts, panlcells& grid) {
    panlgrid::panel p;
    // On refusal the caller's grid keeps its former contents.
    if (!panlgrid::fill(line, knockouts, p)) return false;
    // The walks travel with the cells, so panlcellruns can read the grid without the panel it came
    // from.
    p.grid.walks = p.walks();
    grid = std::move(p.grid);
    return true;
}

void panlbarsgenerate(const barline& line, std::vector<panlrow>& rows, std::int32_t& openings,
                      std::int32_t& rectopenings, std::string_view knockouts) {
    using namespace panlgrid;
    // Set to 0 first, so a refused panel reports no openings.
    openings = rectopenings = 0;
    panel p;
    if (!fill(line, knockouts, p)) return;
    openings = p.openings;
    rectopenings = p.rectopenings;
    // If reading the runs fails, the opening counts set above still stand.
    trap([&] { p.readruns(rows); });
}

} // namespace tlv
