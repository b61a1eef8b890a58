// The column bar layout and the column bar generator.
#include "detailing/colmbars.h"

#include "barlist/barlinelist.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/bardiameters.h"
#include "detailing/fcnsteps.h"
#include "detailing/genlines.h"
#include "detailing/hooklengths.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace tlv {

namespace colmbars {

using point = std::array<double, 3>;

double spacedistance(const point& a, const point& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Points fill path[1] upwards and `points` ends as the index of the last one. The array has five
// elements, so at most four points fit.
void setpath(colmbar& b, std::initializer_list<point> points) {
    b.points = 0;
    for (const point& p : points) b.path[static_cast<std::size_t>(++b.points)] = p;
}

std::int32_t dist(const colmbar& b, int from, int to) {
    return fcnroundlong(spacedistance(b.path[static_cast<std::size_t>(from)], b.path[static_cast<std::size_t>(to)]));
}

std::int32_t floorint(double v) { return to_int32(std::floor(v)); }

// The bars above, shifted by the offsets, in square cells of the link distance: a lower bar
// looks only at the cells around it, not at every bar. A bar within the distance lies at most
// one cell away; two are looked at, so rounding at a cell's edge loses none.
class nearbars {
  public:
    // `upper` is held by reference: colmbarsgenerate sets belowbar on the same bars while it pairs
    // them, and nearest sees each change at once. The vector must outlive this object. position_
    // gives a bar's place in the visiting order.
    nearbars(const std::vector<colmbar>& upper, const std::vector<std::int32_t>& order, double ox, double oy,
             double cell)
        : upper_(upper), ox_(ox), oy_(oy), cell_(cell), position_(upper.size(), 0) {
        for (std::size_t k = 0; k < order.size(); ++k) {
            const std::int32_t j = order[k];
            position_[static_cast<std::size_t>(j)] = static_cast<std::int32_t>(k);
            const colmbar& a = upper[static_cast<std::size_t>(j)];
            cells_[key(cellof(a.x + ox_), cellof(a.y + oy_))].push_back(j);
        }
    }
    // The nearest free bar above within the cells around (x, y), the first in visiting order of
    // equal distances, with its distance in `best`; 0 when the cells hold no free bar.
    std::int32_t nearest(double x, double y, double& best) const {
        // `best` is ignored until a first bar is found, so its starting value has no effect. The
        // cells reach past the link distance, so the caller must still test `best` against it.
        std::int32_t found = 0;
        const std::int64_t cx = cellof(x), cy = cellof(y);
        for (std::int64_t i = cx - 2; i <= cx + 2; ++i)
            for (std::int64_t j = cy - 2; j <= cy + 2; ++j) {
                const auto at = cells_.find(key(i, j));
                if (at == cells_.end()) continue;
                for (const std::int32_t bar : at->second) {
                    const colmbar& a = upper_[static_cast<std::size_t>(bar)];
                    if (a.belowbar > 0) continue;
                    const double distance = std::hypot(x - (a.x + ox_), y - (a.y + oy_));
                    // The cells are walked by place, not in visiting order; without position_ an
                    // equal distance would be settled by where the cell edges fall.
                    if (found == 0 || distance < best ||
                        (distance == best && position_[static_cast<std::size_t>(bar)] <
                                                 position_[static_cast<std::size_t>(found)])) {
                        best = distance;
                        found = bar;
                    }
                }
            }
        return found;
    }

  private:
    std::int64_t cellof(double v) const { return to_int64(std::floor(v / cell_)); }
    // i takes the upper 32 bits and j the lower. The mask keeps a negative j from borrowing from
    // i: (1, -1) gives 8589934591 and (2, 0) gives 8589934592.
    static std::int64_t key(std::int64_t i, std::int64_t j) { return i * 4294967296LL + (j & 0xffffffffLL); }

    const std::vector<colmbar>& upper_;
    double ox_, oy_, cell_;
    std::vector<std::int32_t> position_;
    std::unordered_map<std::int64_t, std::vector<std::int32_t>> cells_;
};

} // namespace colmbars

// Bars 1..N run along low y, N + 1..2N along high y, then come those between the corners at low x
// and at high x. A corner belongs to two faces. With n = 12 and N = 4, M2 is 2, face 3 holds 1, 5,
// 9, 10 and face 4 holds 4, 8, 11, 12.
bool colmbaronface(int face, std::int32_t bar, std::int32_t n, std::int32_t N) {
    const std::int32_t M2 = (n - 2 * N) / 2;
    switch (face) {
    case 1: return bar >= 1 && bar <= N;
    case 2: return bar >= N + 1 && bar <= 2 * N;
    case 3: return bar == 1 || bar == N + 1 || (bar >= 2 * N + 1 && bar <= n - M2);
    case 4: return bar == N || bar == 2 * N || (bar >= n - M2 + 1 && bar <= n);
    default: return false;
    }
}

std::int32_t colmbarvisitorder(std::int32_t k, std::int32_t n, std::int32_t N) {
    if (k < 1 || k > n) return 0;
    const std::vector<std::int32_t> order = colmbarvisitlist(n, N);
    return k <= static_cast<std::int32_t>(order.size()) ? order[static_cast<std::size_t>(k - 1)] : 0;
}

// For n = 12 and N = 4 the order is 1, 4, 5, 8, 2, 3, 6, 7, 9, 10, 11, 12. `seen` drops the
// corners when they come up again as face ends, and the second visit to the middle bar of an odd
// face.
std::vector<std::int32_t> colmbarvisitlist(std::int32_t n, std::int32_t N) {
    std::vector<std::int32_t> order;
    if (n < 1) return order;
    std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
    const auto visit = [&](std::int32_t b) {
        if (b < 1 || b > n || seen[static_cast<std::size_t>(b)]) return;
        seen[static_cast<std::size_t>(b)] = true;
        order.push_back(b);
    };
    for (std::int32_t c : {1, N, N + 1, 2 * N}) visit(c);
    const auto inward = [&](std::int32_t first, std::int32_t last) {
        for (std::int32_t a = first, b = last; a <= b; ++a, --b) {
            visit(a);
            visit(b);
        }
    };
    const std::int32_t M2 = (n - 2 * N) / 2;
    inward(1, N);
    inward(N + 1, 2 * N);
    inward(2 * N + 1, 2 * N + M2);
    inward(2 * N + M2 + 1, n);
    return order;
}

// N must be at least 2, since even spacing divides by N - 1. The bars must come in blank: corner
// and isbar2 are set here but not cleared.
void colmbarsplace(std::vector<colmbar>& bars, bool imperiallengths, double X, double Y, double clearance,
                   std::int32_t& qty2, std::int32_t N, std::int32_t tiesize, const std::string& wbeam,
                   std::int32_t wbeamclear) {
    using namespace colmbars;
    const std::int32_t n = static_cast<std::int32_t>(bars.size()) - 1;
    const std::int32_t M = (n - 2 * N) / 2 + 2;
    const double r = imperiallengths ? tiesize * 2.0 / 8.0 : tiesize * 0.5;
    const double o = clearance + r;
    const double Sx = X - 2 * o, Sy = Y - 2 * o;
    std::string designation = wbeam;
    designation.erase(std::remove(designation.begin(), designation.end(), '\0'), designation.end());
    const bool wbeamspacing = !isblank(designation) && wbeamclear != 0;
    const double w = wbeamclear;
    for (std::int32_t k = 1; k <= N; ++k) {
        // With the W-beam distance the lower half counts from the low corner and the rest back
        // from the high one: N = 6, w = 3 and Sx = 40 give 0, 3, 6, 34, 37, 40.
        const double p = !wbeamspacing ? Sx * (k - 1) / (N - 1) : k <= N / 2 ? (k - 1) * w : Sx - (N - k) * w;
        bars[static_cast<std::size_t>(k)].x = o + p;
        bars[static_cast<std::size_t>(k)].y = o;
        bars[static_cast<std::size_t>(N + k)].x = o + p;
        bars[static_cast<std::size_t>(N + k)].y = Y - o;
    }
    // The corners are already placed, so k = 1 is one step away from them: M = 5 and Sy = 40 give
    // 10, 20, 30 when spaced evenly.
    for (std::int32_t k = 1; k <= M - 2; ++k) {
        const double p =
            !wbeamspacing ? Sy * k / (M - 1) : k <= (M - 2) / 2 ? k * w : Sy - (M - 1 - k) * w;
        colmbar& low = bars[static_cast<std::size_t>(2 * N + k)];
        low.x = o;
        low.y = o + p;
        colmbar& high = bars[static_cast<std::size_t>(2 * N + M - 2 + k)];
        high.x = X - o;
        high.y = o + p;
    }
    for (std::int32_t c : {1, N, N + 1, 2 * N}) bars[static_cast<std::size_t>(c)].corner = true;

    if (qty2 > n - 4) qty2 = n - 4;
    if (qty2 <= 0) return;
    const std::int32_t m = N - 2, h = M - 2, Q = qty2, T = n - 4;
    std::int32_t a = 0, b = 0, u = 0, v = 0; // faces 1, 2, 4, 3
    // The face pair with fewer inner bars gets its share first, rounded down, and the other pair
    // takes the rest. N = 4, M = 6 and Q = 6 give a = floor(6 x 2 / 12) = 1 and b = 1, leaving 4,
    // so u = v = 2.
    if (m < h) {
        if (Q > 3) {
            a = floorint(static_cast<double>(Q) * m / T);
            if (m > 0 && a < 1) a = 1;
            b = a;
        } else if (Q == 3) {
            a = 1;
        }
        v = Q - a - b;
        u = v / 2;
        v -= u;
    } else {
        if (Q > 3) {
            v = floorint(static_cast<double>(Q) * h / T);
            if (h > 0 && v < 1) v = 1;
            u = v;
        } else if (Q == 3) {
            v = 1;
        }
        a = Q - v - u;
        b = a / 2;
        a -= b;
    }
    const auto mark = [&](std::int32_t interior, std::int32_t count, auto barof) {
        if (interior <= 0 || count <= 0) return;
        // E is the step between marked bars. In a section with N = 4 and M = 6, two marks among
        // four inner bars give E = 2: low x counts down and marks 12 and 10, high x counts up and
        // marks 13 and 15.
        const std::int32_t E = floorint(std::max(static_cast<double>(interior) / count, 1.0));
        for (std::int32_t i = 1; i <= count; ++i) {
            const std::int32_t bar = barof(E * (i - 1));
            if (bar >= 1 && bar <= n) bars[static_cast<std::size_t>(bar)].isbar2 = true;
        }
    };
    mark(h, v, [&](std::int32_t F) { return 2 * N + (M - 2) - F; });
    mark(h, u, [&](std::int32_t F) { return 2 * N + (M - 2) + 1 + F; });
    mark(m, a, [&](std::int32_t F) { return 2 + F; });
    mark(m, b, [&](std::int32_t F) { return 2 * N - 1 - F; });
}

void colmbarsgenerate(std::vector<barline>& lines, std::vector<colmbar>& lower, std::vector<colmbar>& upper,
                      bool imperiallengths, colminputs& in) {
    using namespace colmbars;
    // d refers into `in`: colmbarsplace writes the cut quantities to d[19] and d[27] through it,
    // and the steps after the layout read those cut values.
    auto& d = in.input;
    const double I = imperiallengths ? 4.0 : 25.4;
    const auto diameter = [&](std::int32_t size) {
        return size > 0 ? barsizetodiameterlen(size, imperiallengths, app.imperialsizes) : 0.0;
    };
    const std::int32_t N = d[17], M = d[18], Nu = d[25], Mu = d[26];
    if (N < 2 || M < 2) return;
    // No bar of either column has a size: no bar gives a line, so nothing is laid out.
    if (d[11] < 1 && d[20] < 1 && d[16] < 1 && d[24] < 1) return;
    // Each bar is a line of its own: a section of more bars than the generated lines can hold
    // is refused before the layout.
    const std::int64_t bars = 2 * (static_cast<std::int64_t>(N) + M) - 4;
    const std::int64_t barsabove = Nu < 2 || Mu < 2 ? 0 : 2 * (static_cast<std::int64_t>(Nu) + Mu) - 4;
    if (bars > fcnmaxlines || barsabove > fcnmaxlines) throw fcnstep_error("Too many bars");
    const std::int32_t n = static_cast<std::int32_t>(bars);
    const std::int32_t nu = static_cast<std::int32_t>(barsabove);
    const double X = d[1], Y = d[2], c = d[3], Xu = d[4], Yu = d[5];
    const double ox = d[6] - d[7], oy = d[8] - d[9], Zf = d[10];

    lower.assign(static_cast<std::size_t>(n) + 1, colmbar{});
    colmbarsplace(lower, imperiallengths, X, Y, c, d[19], N, d[33], in.wbeam, in.wbeamclear);
    upper.assign(static_cast<std::size_t>(nu) + 1, colmbar{});
    if (nu > 0) colmbarsplace(upper, imperiallengths, Xu, Yu, c, d[27], Nu, d[33], in.wbeam, in.wbeamclear);
    std::int32_t k2 = 0, k2u = 0;
    for (std::int32_t i = 1; i <= n; ++i) k2 += lower[static_cast<std::size_t>(i)].isbar2 ? 1 : 0;
    for (std::int32_t j = 1; j <= nu; ++j) k2u += upper[static_cast<std::size_t>(j)].isbar2 ? 1 : 0;

    constexpr double pi = 3.14159;
    const double s11 = d[11], s20 = d[20], s16 = d[16], s24 = d[24];
    // Dowels are left out when input 28 is below 1, or when both sections have equal sides and the
    // lower steel area is at least the upper. Sizes are squared as given, since both sides carry
    // the same scale.
    const bool nodowels = d[28] < 1 || (X == Xu && Y == Yu &&
                                        ((n - k2) * s11 * s11 + k2 * s20 * s20) * pi / 4 >=
                                            ((nu - k2u) * s16 * s16 + k2u * s24 * s24) * pi / 4);

    // Each lower bar, in visiting order, with the nearest free bar above (the first in the
    // upper visiting order of equal distances) when that is within 3 inches.
    const std::vector<std::int32_t> lowerorder = colmbarvisitlist(n, N);
    const nearbars above(upper, colmbarvisitlist(nu, Nu), ox, oy, 3 * I);
    for (std::int32_t k = 1; k <= n; ++k) {
        // An earlier bar keeps its match even if a later one lies nearer to it, so the visiting
        // order gives the corners first choice.
        const std::int32_t lowerbar = lowerorder[static_cast<std::size_t>(k - 1)];
        colmbar& b = lower[static_cast<std::size_t>(lowerbar)];
        double best = 9999999;
        const std::int32_t candidate = nu > 0 ? above.nearest(b.x, b.y, best) : 0;
        b.abovebar = 0;
        if (candidate > 0 && nu > 0 && best <= 3 * I) {
            upper[static_cast<std::size_t>(candidate)].belowbar = lowerbar;
            b.abovebar = candidate;
            b.barcase = 1;
        }
    }
    // With equal second-group quantities and every lower second-group bar linked, the upper marks
    // move to the partners of those bars, so that second-group bars lap with each other. One
    // unlinked bar leaves the upper layout as placed.
    if (d[19] == d[27] && d[19] > 0) {
        bool alllinked = true;
        for (std::int32_t i = 1; i <= n; ++i) {
            const colmbar& b = lower[static_cast<std::size_t>(i)];
            if (b.isbar2 && b.abovebar == 0) alllinked = false;
        }
        if (alllinked) {
            for (std::int32_t j = 1; j <= nu; ++j) upper[static_cast<std::size_t>(j)].isbar2 = false;
            for (std::int32_t i = 1; i <= n; ++i) {
                const colmbar& b = lower[static_cast<std::size_t>(i)];
                if (b.isbar2) upper[static_cast<std::size_t>(b.abovebar)].isbar2 = true;
            }
        }
    }

    // The lap goes by the upper bar's group; a second-group Lp of 0 falls back on input 15. For
    // linked bars an Lp of 1 is a marker for a coupler, not a length.
    const auto lapof = [&](const colmbar& a, double& L, double& Lp) {
        if (a.isbar2) {
            L = d[22];
            Lp = d[23] != 0 ? d[23] : d[15];
        } else {
            L = d[13];
            Lp = d[15];
        }
    };
    const auto topof = [&](double L, double Lp) { return d[19] != 0 || d[31] <= 0 ? Zf + L + Lp : Zf + d[31]; };
    const auto small = [&](std::int32_t size) { return size <= (app.imperialsizes ? 5 : 15); };
    const auto hookfor = [&](std::int32_t size) { return static_cast<double>(hooklenforsize(1, "2", fcnint(size), false)); };
    std::vector<int> hooks(static_cast<std::size_t>(n) + 1, 0); // 1 top, 2 bottom, 3 both

    for (std::int32_t i = 1; i <= n; ++i) {
        colmbar& b = lower[static_cast<std::size_t>(i)];
        b.barsize = b.isbar2 ? d[20] : d[11];
        double zs = b.isbar2 ? d[21] : d[12];
        const double sign = b.x <= X / 2 ? 1.0 : -1.0;
        if (b.barcase == 1) {
            colmbar& a = upper[static_cast<std::size_t>(b.abovebar)];
            a.barsize = a.isbar2 ? d[24] : d[16];
            double L = 0, Lp = 0;
            lapof(a, L, Lp);
            const bool coupler = Lp == 1;
            // The marker is cleared so that it adds nothing to the bar's top. The half inch then
            // taken off each end shortens the bar by 4 quarter inches in imperial lengths.
            if (coupler) Lp = 0;
            double zt = topof(L, Lp);
            if (coupler) {
                zs += I / 2;
                zt -= I / 2;
            }
            const double xa = a.x + ox, ya = a.y + oy;
            const double distance = std::hypot(b.x - xa, b.y - ya);
            if (in.nocrank || coupler) {
                setpath(b, {point{b.x, b.y, zs}, point{xa, ya, zt}});
            } else {
                // The sideways step is the upper bar's diameter plus a quarter inch: size 8 above
                // gives 1 + 4 = 5 quarter inches. `sign` turns it toward the middle of the
                // section.
                const double s = I / 4 + diameter(a.barsize);
                if (small(b.barsize)) {
                    // Small bars are not cranked: one at exactly its partner's x leans aside by s,
                    // any other keeps its x. Case 3 with abovebar set later gives it the lap
                    // comment.
                    const double xs = xa == b.x ? b.x + sign * s : b.x;
                    setpath(b, {point{b.x, b.y, zs}, point{xs, ya, zt}});
                    b.barcase = 3;
                } else {
                    const double xs = xa + sign * s;
                    // The crank ends at zc and begins 6 x H lower. Two size 8 bars in line give H
                    // = 4 + 4 + 0 = 8, so 48 quarter inches. The tie layout finds the crank's top
                    // with the same factor 6, so both must change together.
                    const double zc = d[14] < 1 || b.isbar2 ? Zf + L : Zf - d[14];
                    const double H = (diameter(b.barsize) + diameter(a.barsize)) * 1 + distance;
                    setpath(b, {point{b.x, b.y, zs}, point{b.x, b.y, zc - 6 * H}, point{xs, ya, zc},
                                point{xs, ya, zt}});
                    b.crankoffset = H;
                }
            }
            continue;
        }
        // Not linked: how far the faces of the column above stand off this bar's faces.
        const double offsets[5] = {0, std::fabs(oy), std::fabs(oy + Yu - Y), std::fabs(ox), std::fabs(ox + Xu - X)};
        double e = 0;
        int close = 0;
        // An inner bar needs one face within three inches and takes its offset. A corner needs
        // both of its faces that close before it may crank, and takes the larger offset.
        for (int face = 1; face <= 4; ++face) {
            if (!colmbaronface(face, i, n, N) || offsets[face] > 3 * I) continue;
            ++close;
            if (!b.corner) {
                e = offsets[face];
                break;
            }
            e = std::max(e, offsets[face]);
            if (close == 2) break;
        }
        const bool maycrank = b.corner ? close >= 2 : close >= 1;
        const bool outside = ox + c > b.x + 3 * I || ox + Xu - c < b.x - 3 * I || oy + c > b.y + 3 * I ||
                             oy + Yu - c < b.y - 3 * I;
        if (nu < 1 || outside) {
            b.barcase = 2;
            const double ztop = Zf - d[29];
            std::vector<point> p{point{b.x, b.y, zs}, point{b.x, b.y, ztop}};
            const double turn = b.x > X / 2 ? -1.0 : 1.0;
            int hooked = 0;
            // 90 turns the hook toward the middle of the section in x, 91 away from it. A bottom
            // hook goes in front of the path, which moves the straight leg from points 1-2 to 2-3.
            if (d[30] == 90 || d[30] == 91) {
                const double dir = (d[30] == 90 ? 1.0 : -1.0) * turn;
                p.push_back(point{b.x + dir * hookfor(b.barsize), b.y, ztop});
                hooked |= 1;
            }
            if (d[32] == 90 || d[32] == 91) {
                const double dir = (d[32] == 90 ? 1.0 : -1.0) * turn;
                p.insert(p.begin(), point{b.x + dir * hookfor(b.barsize), b.y, zs});
                hooked |= 2;
            }
            b.points = 0;
            for (const point& q : p) b.path[static_cast<std::size_t>(++b.points)] = q;
            hooks[static_cast<std::size_t>(i)] = hooked;
            continue;
        }
        b.barcase = 3;
        setpath(b, {point{b.x, b.y, zs}, point{b.x, b.y, Zf + d[31]}});
        if (maycrank && !cfg.parmline364 && !small(b.barsize)) {
            b.crankflag = true;
            // A size 8 bar, a size 4 tie and a face offset of 4 give H = 4 + 2 + 4 = 10 quarter
            // inches. The step is in x only, and a bar between the upper column's x faces keeps
            // its x.
            const double H = (diameter(b.barsize) + diameter(d[33])) * 1 + e;
            b.crankoffset = H;
            const double xs = b.x < ox ? b.x + H : b.x > ox + Xu ? b.x - H : b.x;
            setpath(b, {point{b.x, b.y, zs}, point{b.x, b.y, Zf - 6 * H}, point{xs, b.y, Zf},
                        point{xs, b.y, Zf + d[31]}});
        }
    }

    std::vector<bool> hookeddowel(static_cast<std::size_t>(nu) + 1, false);
    for (std::int32_t j = 1; j <= nu; ++j) {
        colmbar& a = upper[static_cast<std::size_t>(j)];
        a.barsize = a.isbar2 ? d[24] : d[16];
        if (nodowels || a.belowbar > 0) continue;
        a.barcase = 4;
        const double xd = a.x + ox, yd = a.y + oy;
        double L = 0, Lp = 0;
        lapof(a, L, Lp);
        const double zt = topof(L, Lp);
        const bool outside = xd < c || xd > X - c || yd < c || yd > Y - c;
        double zb = Zf - d[28];
        bool hooked = false;
        // A dowel within the lower column's clearances goes down by input 28. One outside them
        // starts c above Zf when input 46 is not positive; given enough depth it is hooked
        // instead, c above the level Zf - d[46]: 40 and c = 8 put it 32 below Zf.
        if (d[46] <= 0 && outside) {
            zb = Zf + c;
        } else if (outside && d[28] - c >= d[46]) {
            zb = Zf - (d[46] - c);
            hooked = true;
        }
        // The hook is not in the path: point 3 only repeats point 2, and the hook's length is
        // worked out when the line is made.
        if (hooked) setpath(a, {point{xd, yd, zb}, point{xd, yd, zt}, point{xd, yd, zt}});
        else setpath(a, {point{xd, yd, zb}, point{xd, yd, zt}});
        hookeddowel[static_cast<std::size_t>(j)] = hooked;
    }

    std::vector<barline> made(1);
    // The reference returned is good only until the next call, which may move the vector's
    // elements.
    const auto newline = [&](std::int32_t size) -> barline& {
        made.emplace_back();
        barline& l = made.back();
        l.qty = 1;
        l.szgr = std::to_string(size);
        return l;
    };
    constexpr int A = 1, B = 2, C = 3, D = 4, G = 7, H = 10;
    for (std::int32_t i = 1; i <= n; ++i) {
        const colmbar& b = lower[static_cast<std::size_t>(i)];
        if (b.barsize < 1) continue;
        barline& l = newline(b.barsize);
        const auto cranked = [&] {
            l.typ = "3";
            l.dim[H] = fcnroundlong(b.crankoffset);
            l.dim[B] = dist(b, 1, 2);
            l.dim[C] = dist(b, 2, 3);
            l.dim[D] = dist(b, 3, 4);
        };
        if (b.barcase == 1) {
            if (b.crankoffset > 0) {
                l.comment = "VB lap w/above bar";
                cranked();
            } else {
                // Different sizes give a transition note such as "VB use #8-#7 TRAN CPLR". With
                // nocrank no note is written, so no accessory line follows either.
                const std::int32_t above = upper[static_cast<std::size_t>(b.abovebar)].barsize;
                if (!in.nocrank)
                    l.comment = above == b.barsize ? std::string("VB use COUPLER")
                                                   : "VB use #" + std::to_string(b.barsize) + "-#" +
                                                         std::to_string(above) + " TRAN CPLR";
                l.taglen = dist(b, 1, 2);
            }
        } else if (b.barcase == 2) {
            l.comment = "VB term below FF";
            const int hooked = hooks[static_cast<std::size_t>(i)];
            if (hooked == 0) {
                l.taglen = dist(b, 1, 2);
            } else if (hooked == 3) {
                // The path is bottom hook 1-2, straight leg 2-3, top hook 3-4. Hooks turning
                // opposite ways make type 8, the same way type 2; A is measured on the top hook.
                l.typ = d[30] != d[32] ? "8" : "2";
                l.dim[B] = dist(b, 2, 3);
                l.dim[A] = dist(b, 3, 4);
                l.dim[G] = l.dim[A];
            } else {
                // One hook: B the straight leg, A the hook, whichever end it is at.
                l.typ = "2";
                l.dim[B] = hooked == 1 ? dist(b, 1, 2) : dist(b, 2, 3);
                l.dim[A] = hooked == 1 ? dist(b, 2, 3) : dist(b, 1, 2);
            }
        } else if (b.abovebar > 0) {
            l.comment = "VB lap w/above bar";
            l.taglen = dist(b, 1, 2);
        } else {
            l.comment = "VB proj abv FF";
            l.taglen = dist(b, 1, 2);
            if (b.crankoffset > 0 && b.crankflag) cranked();
        }
    }
    for (std::int32_t j = 1; j <= nu; ++j) {
        const colmbar& a = upper[static_cast<std::size_t>(j)];
        if (a.barcase != 4 || a.barsize < 1) continue;
        barline& l = newline(a.barsize);
        l.comment = "VB dowel bar";
        if (hookeddowel[static_cast<std::size_t>(j)]) {
            l.typ = "2";
            l.dim[A] = fcnroundlong(hookfor(a.barsize));
            l.dim[B] = dist(a, 1, 2);
        } else {
            l.taglen = dist(a, 1, 2);
        }
    }
    std::vector<barline> withcouplers(1);
    // Each coupler bar gets an accessory line right after it, found by the wording of its comment,
    // so the wording and this search must change together. "VB use COUPLER" becomes "COUPLER".
    for (std::size_t k = 1; k < made.size(); ++k) {
        withcouplers.push_back(made[k]);
        const std::string note = made[k].comment.str();
        if (note.find("TRAN CPLR") == std::string::npos && note.find("COUPLER") == std::string::npos) continue;
        barline acc{};
        acc.qty = 1;
        acc.szgr = "ACC";
        const std::string text = trimvalue(replaceall(replaceall(note, "VB", ""), "use", ""));
        acc.comment = text;
        acc.accdesc = text;
        withcouplers.push_back(acc);
    }
    if (withcouplers.size() < 2) return;
    compactlines(withcouplers);
    lines = std::move(withcouplers);
}

} // namespace tlv
