// The tie zones of a column lift and their notes.
#include "detailing/colmties.h"

#include "bending/metricround.h"
#include "common/text.h"
#include "core/state.h"
#include "detailing/bardiameters.h"
#include "detailing/fcnsteps.h"
#include "detailing/genlines.h"

#include <algorithm>
#include <cmath>

namespace tlv {

namespace colmties {

// The working values of one lift's tie layout.
struct layout {
    const colminputs& in;
    std::vector<colmtierow>& rows;
    double U = 4;
    double c = 0, s = 0, t = 0; // crank offset, crank start, crank top
    bool K = false;             // couplers
    // p, T and B are the spacing, top and bottom of the next stretch to fill, and o the tie
    // offset. They carry over from step to step in run, so the order of its steps matters.
    double h = 0, p = 0, T = 0, B = 0, o = 0;
    std::int32_t z = 0;
    bool F = false; // fill bottom-up

    double v(int q) const { return in.input[static_cast<std::size_t>(q)]; }

    // A height is dropped when it equals that of one of two neighbouring rows or lies between two
    // of the same zone. With fewer than two rows nothing is compared.
    void add(double height) {
        for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
            const double lo = std::min(rows[k].height, rows[k + 1].height);
            const double hi = std::max(rows[k].height, rows[k + 1].height);
            if (rows[k].zone == rows[k + 1].zone && lo <= height && height <= hi) return;
            if (height == lo || height == hi) return;
        }
        colmtierow r;
        r.height = height;
        t = s + 6 * c;
        // Inside the crank the offset grows by one for every six of height: 24 above s gives -4.
        if (!K && v(19) == 0 && s > 0 && s < t && s < height && height < t) o = -(height - s) / 6;
        if (z == 8) {
            r.offset = in.nocrank ? barsizetodiameterlen(in.input[16], app.imperialmode, app.imperialsizes) : 0;
        } else {
            r.offset = s <= 0 || s <= height ? o : 0;
        }
        r.spacing = p;
        r.zone = z;
        r.count = 1;
        rows.push_back(r);
    }

    // B is first raised to input 35, to the top of the bottom zone for zone 0, and to 2 x U at
    // least. The raised B stays for the next step. A stretch with B above T adds nothing.
    void fill() {
        if (z == 0 && v(37) > 0 && v(36) > 0) B = std::max(B, v(35) + v(37));
        B = std::max(B, v(35));
        B = std::max(B, 2 * U);
        if (B > T) {
            z = 0;
            return;
        }
        std::int32_t n = 1;
        if (T != B) {
            n = barcountforspan(fcnroundlong(T - B), fcnroundlong(p));
            if (n == 0) n = 1;
        }
        if (F) {
            for (std::int32_t j = 1; j <= n; ++j) {
                // The last tie goes on T itself, so the last gap takes up what the spacing leaves
                // over.
                const double height = j == n ? T : B + (j - 1) * p;
                if (height <= T) add(height);
            }
            F = false;
        } else {
            for (std::int32_t j = 1; j <= n; ++j) {
                const double height = T - (j - 1) * p;
                // One unit of slack keeps a tie that misses an end through rounding: with B = 77 a
                // tie at 76 still counts.
                if (B - 1 <= height && height <= T + 1) add(height);
            }
        }
        z = 0;
    }

    bool nozonesabove38() const {
        for (int q = 39; q <= 45; ++q)
            if (v(q) != 0) return false;
        return true;
    }

    void run(const std::vector<colmbar>& bars) {
        U = app.imperialmode ? 4 : 25;
        // Bar 1, a corner, sets the offset for the whole lift; when it has no crank, the start is
        // the lowest among the other bars.
        if (bars.size() > 1) {
            c = bars[1].crankoffset;
            if (c > 0) s = bars[1].crankstart();
        }
        if (s == 0) {
            for (std::size_t i = 1; i < bars.size(); ++i) {
                const double start = bars[i].crankstart();
                if (start > 0 && (s == 0 || start < s)) s = start;
            }
        }
        // Below the crank, or below the beam or slab above.
        h = 0;
        if (!in.nocrank || in.zonetiespacing < 1) {
            if (s > 0 && s <= v(10)) {
                // Without a count in input 42, s only becomes the top of the main stretch.
                // Otherwise ties step down from it: s = 200, input 41 = 12 and a count of 3 give
                // 200, 188, 176, and filling goes on from 176.
                if (v(42) < 1) {
                    h = s;
                } else {
                    for (std::int32_t i = 1; i <= in.input[42]; ++i) {
                        h = s - (i - 1) * v(41);
                        z = 1;
                        p = v(41);
                        add(h);
                    }
                }
            }
        } else if (v(42) > 0) {
            for (std::int32_t i = 1; i <= in.input[42]; ++i) {
                h = v(10) - v(46) - 2 * U - (i - 1) * v(41);
                z = 1;
                p = v(41);
                add(h);
            }
        }
        z = 0;
        double L = v(40);
        // An L of 1 marks couplers and is no length, so the zone is taken as 12 x U.
        if (L == 1) {
            K = true;
            L = 12 * U;
        }
        const double A1 = v(12) + L, A2 = v(19) > 0 ? v(21) + L : 0;
        T = h;
        p = v(38);
        const auto lap = [&](double top, std::int32_t zone) {
            p = v(39);
            T = top;
            B = top - L;
            z = zone;
            fill();
        };
        const auto between = [&] {
            p = v(38);
            T = B - v(38);
            B = T - L;
            if (B < T) fill();
        };
        // Filling goes from the top down, so the higher lap zone comes first and the stretch
        // between the two starts one spacing under it.
        if (v(19) < 1) {
            B = A1;
            if (A1 == 0) F = true;
            fill();
            lap(A1, 3);
        } else if (A2 <= A1) {
            B = A1;
            fill();
            lap(A1, 3);
            between();
            lap(A2, 2);
        } else {
            B = A2;
            fill();
            lap(A2, 2);
            between();
            lap(A1, 3);
        }
        p = v(38);
        T = B - v(38);
        if (v(36) == 0 && v(37) == 0 && v(38) > 0 && nozonesabove38()) {
            B = v(35) >= 1 ? v(35) : 2 * U;
            T = v(10) - v(38) / 2 - v(46);
            F = true;
            fill();
        }
        if (v(36) > 0 && v(37) > 0 && v(38) > 0 && nozonesabove38()) {
            B = v(35) >= 1 ? v(35) : 2 * U;
            // The ties laid so far are dropped: with just a bottom zone and a regular spacing the
            // lift is laid again from the bottom, the regular ties starting one spacing above zone
            // 4.
            rows.clear();
            p = v(36);
            T = B + v(37);
            F = true;
            z = 4;
            fill();
            p = v(38);
            B = T + v(38);
            T = v(10) - v(38) / 2 - v(46);
            F = true;
            z = 0;
            fill();
        }
        if (v(37) != 0) {
            p = v(38);
            B = v(37);
            fill();
            F = true;
            p = v(36);
            T = B - v(36);
            B = v(35) > 0 ? v(35) : v(36);
            z = 4;
            fill();
        } else {
            B = p;
            F = true;
            fill();
        }
        // In the crank.
        if (s > 0 && s <= v(10) && v(44) > 0) {
            double q = v(43);
            // The crank's height is split into one gap more than there are ties: 48 high with 3
            // ties gives 12.
            if (q == 0 && t - s > 0) q = fcnroundlong((t - s) / (v(44) + 1));
            if (q == 0) q = v(38);
            for (std::int32_t i = 1; i <= in.input[44]; ++i) {
                h = s + i * q;
                if (K) {
                    o = U;
                    z = 5;
                } else {
                    z = 6;
                    if (v(19) == 0) o = -(h - s) / 6;
                }
                p = q;
                add(h);
            }
            B = h;
            z = 0;
        }
        o = 0;
        if (!K && v(19) == 0) o = -c;
        p = v(38);
        B += v(38);
        if (v(46) > 0) {
            T = v(10) - v(46) - p;
            if (s > 0) B = s + v(44) * v(43) + p;
            if (v(36) == 0 && v(37) == 0 && v(35) > 0) B = v(35);
            fill();
            B = v(10) - v(46);
        }
        if (v(45) > 0) {
            p = v(45);
            T = v(10) - 2 * U;
            z = 7;
            fill();
        }
        if (v(47) > 0) {
            double loc = v(22), len = v(23) != 0 ? v(23) : v(15);
            if (v(22) == 0) {
                loc = v(13);
                len = v(15);
            }
            if (len == 1) len = 0;
            const double bartop = v(19) == 0 && v(31) >= 1 ? v(10) + v(31) : v(10) + loc + len;
            if (bartop > v(10)) {
                // The ties divide the projecting length evenly: 80 above input 10 with 3 ties
                // gives g = 20, so they sit 20, 40 and 60 above it.
                const double g = (bartop - v(10)) / (v(47) + 1);
                B = v(10) + g;
                T = bartop - g;
                p = g;
                z = 8;
                fill();
            }
        }
    }
};

} // namespace colmties

void colmtiezonescompute(const colminputs& in, const std::vector<colmbar>& bars, std::vector<colmtierow>& rows) {
    colmties::layout l{in, rows};
    l.run(bars);
}

// The sort must come first, as only neighbours in height with equal offset, spacing and zone
// merge, into the lowest of them. Merged rows stay with count 0, which readers must skip: three
// equal ties and a different one give 3, 0, 0, 1.
void colmzonesmerge(std::vector<colmtierow>& zones) {
    const std::size_t n = zones.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        std::size_t low = i;
        for (std::size_t j = i + 1; j < n; ++j)
            if (zones[j].height < zones[low].height) low = j;
        std::swap(zones[i], zones[low]);
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (zones[i].count <= 0) continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            if (zones[j].count <= 0) continue;
            if (zones[j].offset != zones[i].offset || zones[j].spacing != zones[i].spacing ||
                zones[j].zone != zones[i].zone)
                break;
            zones[i].count += zones[j].count;
            zones[j].count = 0;
        }
    }
}

void colmnotetext(std::int16_t zone, const std::string& tieword, std::string& note, std::int32_t& spacing,
                  bool nocrank, std::int32_t zonetiespacing) {
    const std::string W = leftchars(tieword, 4);
    // The zone numbers are those set in layout::run; 0, the regular ties, takes the default. Only
    // zone 8 in metric mode changes `spacing`.
    switch (zone) {
    case 1: note = nocrank && zonetiespacing >= 1 ? std::string("ties below beam/slab") : W + " below crank"; break;
    case 2: note = W + " over vb2lap"; break;
    case 3: note = W + " over vb1lap"; break;
    case 4: note = W + " bottom ties"; break;
    case 5: note = W + " over cplr"; break;
    case 6: note = W + " over crank"; break;
    case 7: note = W + " bm/slab"; break;
    case 8:
        note = nocrank && zonetiespacing > 0 ? "ties over lap abv NFF" : "alignment ties";
        if (app.metricmode) spacing = roundto5down(spacing);
        break;
    default: note = "Col " + W; break;
    }
}

} // namespace tlv
