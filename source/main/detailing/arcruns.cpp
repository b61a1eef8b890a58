// Lapped stock runs bent to a curve.
#include "detailing/arcruns.h"

#include "barlist/arcbars.h"
#include "barlist/fabclasses.h"
#include "barlist/linecategories.h"
#include "bending/linelength.h"
#include "common/bendtypegroups.h"
#include "common/lengthconv.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcnsteps.h"
#include "detailing/stockruns.h"

#include <cmath>
#include <cstdlib>

namespace tlv {

namespace arcruns {

constexpr int dimB = 2, dimR = 12;

// The largest n from 1 to 9999 with n x (stock - lap) + extra not above the run; 0 when
// none fits, when the stock is 0 or less, or when 9999 would be passed.
std::int32_t fullbars(std::int64_t run, std::int64_t stock, std::int64_t lap, std::int64_t extra) {
    if (stock <= 0) return 0;
    const std::int64_t step = stock - lap;
    if (step <= 0) return 0; // every count fits, so the count passes 9999
    // Past this check run - extra is at least one step, so the division cannot give 0 or a
    // negative count.
    if (step + extra > run) return 0;
    const std::int64_t n = (run - extra) / step;
    return n > 9999 ? 0 : static_cast<std::int32_t>(n);
}

} // namespace arcruns

// Candidates run from longest to shortest after the first: a 60-foot stock gives 60, 30, 20, 15,
// 12 and 10 feet, each an even division of it. stockbarsforarc stops at the first that passes, so
// the order matters.
std::vector<std::int32_t> arcpiecelengths(std::int32_t stock) {
    if (app.parmsossizemode) return {stock, 18000, 12000, 10000, 9000, 8000, 6000};
    std::vector<std::int32_t> quarters;
    switch (lengthtofeet(stock, app.imperialmode)) {
    case 20: quarters = {960, 480}; break;
    case 30: quarters = {1440, 720, 480}; break;
    case 40: quarters = {1920, 960, 480}; break;
    case 60: quarters = {2880, 1440, 960, 720, 576, 480}; break;
    default: return {stock};
    }
    std::vector<std::int32_t> out;
    for (std::int32_t q : quarters) out.push_back(quarterstolength(q));
    return out;
}

// stock goes in as the wanted length and comes back as the one used; it may already be changed
// when the refusal is thrown.
void stockbarsforarc(std::int32_t run, std::int32_t& stock, std::int32_t lap, std::int32_t& full,
                     std::int32_t& shortcount, std::int32_t& shortlen, double& totalfeet,
                     const barline& functionline, bool openarc, std::int32_t arcradius, bool noquestion) {
    full = shortcount = shortlen = 0;
    totalfeet = 0;
    // 300 mm in the job's unit, about 47.24 quarter inches; candidates farther than this from the
    // stock are skipped.
    const double near = app.imperialmode ? 1200 / 25.4 : 300;
    for (const std::int32_t f : arcpiecelengths(stock)) {
        if (f > run || std::abs(static_cast<double>(f) - stock) > near) continue;
        barline trial{};
        trial.typ = openarc || run / 2.0 >= f ? std::string("9") : curvedbartype();
        trial.dim[arcruns::dimB] = f;
        // A closed ring has no given radius, so it comes from the circumference.
        trial.dim[arcruns::dimR] = openarc ? arcradius : fcnroundlong(run / 6.28318);
        const double height = getlinearcheight(trial, false);
        if (!noquestion && trimvalue(trial.typ) == "9") {
            barline copy = trial;
            copy.szgr = functionline.szgr;
            asktype9shipstraight(copy, true, "");
            // When the copy is no longer bent, the length is taken whatever its arc height.
            if (!isbentline(copy)) {
                stock = f;
                break;
            }
        }
        if (height <= cfg.parmlen343) {
            if (app.imperialmode || std::abs(static_cast<double>(f) - stock) >= 300) stock = f;
            break;
        }
    }

    // Never one bar as long as the whole ring or arc, which no stock bar is.
    if (!stockrunlappable(run, stock, lap)) throw fcnstep_error(stockrunrefusal(run, stock, lap));
    // An open arc has one lap fewer than it has bars, a ring as many laps as bars. With run 10000,
    // stock 2880 and lap 120 both get 3 full bars; the short bar is 1720 on the arc and 1840 on
    // the ring.
    std::int64_t extra = openarc ? lap : 0;
    full = arcruns::fullbars(run, stock, lap, extra);
    // A ring that one bar closes counts as a short bar, even when run + lap is exactly the stock.
    if (!openarc && run / 3.14159 <= quarterstolength(cfg.parmlen343) &&
        static_cast<std::int64_t>(run) + lap <= stock)
        full = 0;
    if (full == 0) extra = 0;
    const std::int64_t rest = run - (static_cast<std::int64_t>(full) * stock - static_cast<std::int64_t>(full) * lap + extra);
    if (rest > 0) {
        // A lone bar on an open arc meets no other, so it gets no lap.
        shortlen = fcnlong(full >= 1 || !openarc ? rest + lap : rest);
        if (shortlen > 0) shortcount = 1;
    }
    totalfeet = (static_cast<double>(shortcount) * shortlen + static_cast<double>(full) * stock) / 48;
}

} // namespace tlv
