// The pricing values, weights, extras and calculation of an estimate.
#include "pricing/pricingcalc.h"

#include "barlist/barlinelist.h"
#include "common/barsize.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/valueutils.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/matline.h"
#include "store/pricingfiles.h"
#include "weights/chartmath.h"
#include "weights/chartprices.h"
#include "weights/totalsengine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tlv {

namespace pricingcalc_detail {

constexpr int pricingcalc_width = 10;

// Cuts or pads to exactly ten characters, the fixed width that every text slot written through
// settext and setnumber keeps.
std::string pad10(std::string_view text) {
    std::string t(text.substr(0, std::min<std::size_t>(text.size(), pricingcalc_width)));
    t.resize(pricingcalc_width, ' ');
    return t;
}

std::string withoutcommas(std::string_view text) {
    std::string t;
    for (char c : text)
        if (c != ',') t += c;
    return t;
}

// The size column 1..12 of a material row; 0 for none.
int sizecolumnof(int m) {
    // Rows outside the material table get 0 instead of an index past its end, and callers treat 0
    // as a row with no size price.
    if (m < 1 || static_cast<std::size_t>(m) >= mattable.size()) return 0;
    const int j = sizepricecolumn(std::string(mattable[static_cast<std::size_t>(m)].mat6));
    return j >= 1 && j <= 12 ? j : 0;
}

// The pounds of a rebar row priced (less mill/stock unless it is included).
double pricedweight(const pricing_state& s, int m) {
    // Column 5 holds the row's total and column 4 its mill/stock part, so a row of 1000 with 200
    // of mill/stock is priced on 800 unless the switch includes it.
    double w = s.chart(m, 5, 2, 1);
    if (!s.switches.includesmillstock) w -= s.chart(m, 4, 2, 1);
    return w;
}

// A row whose whole weight is mill/stock drops out here when that stock is not included, because
// its priced weight comes to 0.
bool counts(const pricing_state& s, int m) {
    return materialkind(static_cast<std::int16_t>(m)) == 1 && pricedweight(s, m) > 0;
}

// General number form (up to 15 significant digits, no separators).
std::string generalnumber(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    return buf;
}

// The last material row is left out on purpose of the bound, matching the loop that adds up
// rebarlbs. An empty chart gives -1, so loops starting at 1 do not run.
int lastmaterialrow(const pricing_state& s) { return std::min(matcount, s.chart.materials()) - 1; }

} // namespace pricingcalc_detail

// Plain text without thousands separators; pricemoney and pricepercwt format from this text rather
// than from the double itself.
std::string Fstr(double x) { return formatnumber(x, "##########.######"); }
std::string pricemoney(double x) { return formatnumbertext(Fstr(x), "#,###,###.00"); }
std::string pricepercwt(double x) { return formatnumbertext(Fstr(x), "###.000"); }

// Drops all earlier contents: every cell is 0 afterwards, and references taken from operator()
// before the call must not be used again. A negative count gives an empty chart.
void pricing_chart::resize(int materials) {
    materials_ = std::max(materials, 0);
    cells_.assign(static_cast<std::size_t>(materials_) * 5 * 3 * 2, 0.0);
}
// Indexes count from 1: material, column 1 to 5, kind 1 to 3, group 1 to 2. Each material takes 30
// cells in a row, so (2, 1, 2, 1) lands on ((1*5+0)*3+1)*2+0 = 32.
double& pricing_chart::operator()(int m, int c, int k, int g) {
    static double outside = 0;
    if (m < 1 || m > materials_ || c < 1 || c > 5 || k < 1 || k > 3 || g < 1 || g > 2) {
        // An index out of range yields a shared spare cell, zeroed on each such call, so a read
        // gives 0 and a write never reaches the chart.
        outside = 0;
        return outside;
    }
    return cells_[static_cast<std::size_t>((((m - 1) * 5 + (c - 1)) * 3 + (k - 1)) * 2 + (g - 1))];
}
// Must use the same layout formula as the writable form; an index out of range simply reads as 0.
double pricing_chart::operator()(int m, int c, int k, int g) const {
    if (m < 1 || m > materials_ || c < 1 || c > 5 || k < 1 || k > 3 || g < 1 || g > 2) return 0;
    return cells_[static_cast<std::size_t>((((m - 1) * 5 + (c - 1)) * 3 + (k - 1)) * 2 + (g - 1))];
}

std::string_view pricingpattern(int n) {
    if (n == 2) return "#####.#";
    if (n == 8 || n == 9 || n == 10 || (n >= 24 && n <= 32)) return "###.000";
    if (n == 13 || n == 15) return "####";
    if (n == 14) return "###.00";
    if (n == 16 || n == 20 || n == 22 || (n >= 34 && n <= 50)) return "#,###,###.00";
    if (n == 17 || n == 18) return "##.###";
    if (n == 21) return ".#####";
    if (n == 33) return "#####.###";
    // Besides the indexes that pricingtextindex names, 1, 3 and 23 also end up here without a
    // pattern, and pricingdisplaytext then shows them through Fstr without padding.
    return "";
}

bool pricingtextindex(int n) { return n == 4 || n == 5 || n == 6 || n == 7 || n == 11 || n == 12 || n == 19; }

std::string pricingdisplaytext(int n, double x) {
    const std::string_view pattern = pricingpattern(n);
    if (pattern.empty()) return Fstr(x);
    // The field width is the pattern without its commas: "#,###,###.00" allows 10 characters.
    std::size_t w = 0;
    for (char c : pattern)
        if (c != ',') ++w;
    // Zero is shown as blanks across the full width, not as "0.00".
    std::string t = x != 0 ? trimvalue(formatnumbertext(Fstr(x), pattern)) : std::string();
    // Text that is too wide loses its commas first and then its decimals, which are cut and not
    // rounded. With width 10, "1,234,567.89" becomes "1234567.89", while "12,345,678.90" is still
    // 11 wide without commas and ends as "12345678" with two leading blanks. Text that is wider
    // even then is returned whole.
    if (t.size() > w) t = pricingcalc_detail::withoutcommas(t);
    if (t.size() > w && t.find('.') != std::string::npos) t = t.substr(0, t.find('.'));
    if (t.size() < w) t = std::string(w - t.size(), ' ') + t;
    return t;
}

// Takes a copy of the settings, so a calculation reads its switches from the state and later
// changes to cfg do not reach it.
pricing_switches pricing_switches::current() {
    pricing_switches w;
    w.includesmillstock = cfg.parmline400;
    w.untaxeddelivery = cfg.parmline502;
    w.specialpricingdefault = cfg.parmline536;
    w.showlinearfeet = cfg.parmline543;
    w.showalltons = cfg.parmline557;
    return w;
}

pricing_state::pricing_state() {
    clearall();
    for (auto& p : pp) p.clear();
}

// Only the values are blanked; the parameters in pp and the toolarge list stay. Blanking the
// pricing time also makes pricingdefaults fill in the defaults on the next calculation.
void pricing_state::clearall() {
    for (auto& v : pv) v = std::string(10, ' ');
    pvnumber.fill(0);
    pvhasnumber.fill(false);
}

void pricing_state::settext(int n, std::string_view text) {
    if (n < 1 || n > 50) return;
    pv[static_cast<std::size_t>(n)] = pricingcalc_detail::pad10(text);
    // Without this, value() would go on returning the number of an earlier setnumber instead of
    // reading the new text.
    pvhasnumber[static_cast<std::size_t>(n)] = false;
}

// Stores the exact number beside a text of at most ten characters, so later sums do not suffer
// from rounding or shortening for display. For 12345678.5 given as "12,345,678.50", the text
// shrinks to "12345678" while value() still returns 12345678.5.
void pricing_state::setnumber(int n, double x, std::string_view text) {
    if (n < 1 || n > 50) return;
    std::string t = trimvalue(text);
    if (t.size() > 10) t = pricingcalc_detail::withoutcommas(t);
    if (t.size() > 10) {
        const auto point = t.find('.');
        if (point != std::string::npos) t = t.substr(0, point);
    }
    if (t.size() > 10) {
        // Only a value whose whole part does not fit is listed, and each index just once. pad10
        // then keeps the first ten characters of the text, but the number stays complete.
        if (std::find(toolarge.begin(), toolarge.end(), n) == toolarge.end()) toolarge.push_back(n);
    }
    pv[static_cast<std::size_t>(n)] = pricingcalc_detail::pad10(t);
    pvnumber[static_cast<std::size_t>(n)] = x;
    pvhasnumber[static_cast<std::size_t>(n)] = true;
}

// Text and number travel together, so the copy keeps the full precision and a value that was text
// only stays text only.
void pricing_state::copyvalue(int to, int from) {
    if (to < 1 || to > 50 || from < 1 || from > 50) return;
    pv[static_cast<std::size_t>(to)] = pv[static_cast<std::size_t>(from)];
    pvnumber[static_cast<std::size_t>(to)] = pvnumber[static_cast<std::size_t>(from)];
    pvhasnumber[static_cast<std::size_t>(to)] = pvhasnumber[static_cast<std::size_t>(from)];
}

double pricing_state::value(int n) const {
    if (n < 1 || n > 50) return 0;
    // A computed number wins over its shortened text; the text is parsed only for slots last set
    // through settext or cleared.
    if (pvhasnumber[static_cast<std::size_t>(n)]) return pvnumber[static_cast<std::size_t>(n)];
    return valnocommas(pv[static_cast<std::size_t>(n)]);
}

// Trimmed and upper-cased, so " y" compares equal to "Y" and a blank slot gives "".
std::string pricing_state::flag(int n) const {
    if (n < 1 || n > 50) return "";
    return ucase(trimvalue(pv[static_cast<std::size_t>(n)]));
}

double pricing_state::param(int r) const {
    if (r < 1 || r > 100) return 0;
    return valnocommas(pp[static_cast<std::size_t>(r)]);
}

void fillinpp(pricing_state& s) {
    // Cleared before the mode is checked, so an invalid pricing mode leaves blank parameters and
    // not those of the previous mode.
    for (auto& p : s.pp) p.clear();
    if (pricingmode < 1 || pricingmode > 3) return;
    for (int r = 1; r <= 100; ++r) s.pp[static_cast<std::size_t>(r)] = pricparms(r, pricingmode);
}

void totalschartsandvarsforpricing(pricing_state& s, std::int32_t first, std::int32_t last, bool excludeadde) {
    const chart_options options = currentchartoptions(true);
    chart_outcome outcome;
    if (excludeadde) {
        totals_chart adds, deducts;
        group_counts counts{};
        // This branch starts from a fresh chart and works on all of s.lines; first and last matter
        // only to the other branch.
        s.listchart = totals_chart{};
        outcome = totalschartaddsdeducts(s.lines, s.listchart, adds, deducts, counts, options);
        s.addsleftout = static_cast<std::int16_t>(counts[2]);
        s.deductskept = static_cast<std::int16_t>(counts[3]);
    } else {
        outcome = totalschartaccumulate(first, last, s.lines, s.listchart, options);
    }
    s.notcomputed = outcome.notexpanded + outcome.incomplete;
    // Has to follow the totals, since the priced chart and the tonnages are derived from
    // listchart.
    pricingchartfromlistchart(s);
}

// Builds the priced chart and from it the weights that the later steps share. Group 1 comes from
// listchart's group 1 and group 2 from its group 3; cells that no branch writes keep the 0 that
// resize gave them.
void pricingchartfromlistchart(pricing_state& s) {
    if (s.listchart.materials() < matcount) s.listchart.resize(matcount, 5);
    const bool metric = app.metricmode;
    s.chart.resize(matcount);
    for (int m = 1; m <= matcount; ++m) {
        const bool mesh = materialkind(static_cast<std::int16_t>(m)) == 2;
        for (int c = 1; c <= 5; ++c) {
            for (int k = 1; k <= 3; ++k) {
                if (k == 3) {
                    // Kind 3 is copied unscaled and only for group 1, in metric mode too.
                    s.chart(m, c, 3, 1) = s.listchart(m, c, 3, 1, 1);
                } else if (k == 2 && metric) {
                    // In metric mode the weights are scaled here, so that the pound-based
                    // arithmetic below holds: 100 becomes 220.46. This test comes before the mesh
                    // test, so metric mesh weights are not rounded up.
                    s.chart(m, c, 2, 1) = s.listchart(m, c, 2, 1, 1) * 2.2046;
                    s.chart(m, c, 2, 2) = s.listchart(m, c, 2, 1, 3) * 2.2046;
                } else if (mesh) {
                    s.chart(m, c, k, 1) = roundup(s.listchart(m, c, k, 1, 1));
                } else {
                    s.chart(m, c, k, 1) = s.listchart(m, c, k, 1, 1);
                    s.chart(m, c, k, 2) = s.listchart(m, c, k, 1, 3);
                }
            }
        }
    }
    s.rebarlbs = 0;
    double all = 0;
    for (int m = 1; m <= matcount - 1; ++m) {
        // rebarlbs takes only rebar rows and follows the mill/stock switch, while the sum for
        // alltons takes every kind with mill/stock included. The price brackets use rebartons and
        // delivery uses alltons, so the two must not be swapped.
        if (materialkind(static_cast<std::int16_t>(m)) == 1) s.rebarlbs += pricingcalc_detail::pricedweight(s, m);
        all += s.chart(m, 5, 2, 1);
    }
    s.rebartons = s.rebarlbs / 2000;
    s.alltons = all / 2000;
}

std::string Priceprorate(const pricing_state& s, std::string_view text) {
    // With no whole weight to compare with, the text comes back unchanged, which also avoids a
    // division by 0. Otherwise "200" with 5000 of 20000 pounds gives 50.
    if (s.wholerebarlbs == 0) return std::string(text);
    return Fstr(valnocommas(text) * s.rebarlbs / s.wholerebarlbs);
}

// An average of the per-size extras (parameters 29 to 40) weighted by pounds: 3000 lb at 2.00 and
// 1000 lb at 4.00 give 1.50 + 1.00 = 2.50. Rows without a size column add nothing, yet their
// pounds stay in the divisor.
void computesizeextra(pricing_state& s) {
    double sum = 0;
    for (int m = 1; m <= pricingcalc_detail::lastmaterialrow(s); ++m) {
        if (!pricingcalc_detail::counts(s, m)) continue;
        const int j = pricingcalc_detail::sizecolumnof(m);
        if (s.rebarlbs > 0 && j > 0) sum += pricingcalc_detail::pricedweight(s, m) * s.param(28 + j) / s.rebarlbs;
    }
    s.setnumber(pvix::sizeextracwt, sum, Fstr(sum));
}

void computeepoxyextrapersize(pricing_state& s) {
    // A flat extra takes precedence, and the per-size parameters 56 to 67 are then not looked at.
    if (s.value(pvix::epoxyextra) != 0) {
        s.copyvalue(pvix::epoxyextracwt, pvix::epoxyextra);
        return;
    }
    bool any = false;
    for (int r = 56; r <= 67; ++r) any = any || s.param(r) != 0;
    if (!any) {
        // Neither a flat nor a per-size extra: no epoxy extra at all, not a stale one.
        s.settext(pvix::epoxyextracwt, "");
        return;
    }
    // Only group 2 weight earns the extra, but it is spread over all priced rebar: 1000 lb at 8.00
    // in an estimate of 4000 lb adds 2.00 per hundred pounds.
    double sum = 0;
    for (int m = 1; m <= pricingcalc_detail::lastmaterialrow(s); ++m) {
        if (!pricingcalc_detail::counts(s, m)) continue;
        const int j = pricingcalc_detail::sizecolumnof(m);
        if (s.chart(m, 5, 2, 2) > 0 && s.rebarlbs > 0 && j > 0)
            sum += s.param(55 + j) * s.chart(m, 5, 2, 2) / s.rebarlbs;
    }
    s.setnumber(pvix::epoxyextracwt, sum, Fstr(sum));
}

void computebendingextra(pricing_state& s) {
    const std::string mode = s.flag(pvix::bendextramode);
    // In mode "U" bending is priced by the piece instead, and computemillandmal adds it to the
    // labor charge; a rate here as well would charge it twice.
    if (mode == "U" || mode == "N") {
        s.settext(pvix::bendingextracwt, "");
        return;
    }
    double heavy = 0, light = 0;
    for (int m = 1; m <= pricingcalc_detail::lastmaterialrow(s); ++m) {
        if (materialkind(static_cast<std::int16_t>(m)) != 1 || s.chart(m, 5, 2, 1) <= 0) continue;
        // Column 2 is charged at the heavy rate (parameter 21) and column 3 at the light rate
        // (22), each by its share of the rebar pounds: 1000 of 4000 lb at 12.00 adds 3.00.
        const double h = s.chart(m, 2, 2, 1);
        const double l = s.chart(m, 3, 2, 1);
        if (s.rebarlbs == 0) continue; // no rebar pounds to share the bending by: no extra
        if (h != 0) heavy += h / s.rebarlbs * s.param(21);
        if (l != 0) light += l / s.rebarlbs * s.param(22);
    }
    s.heavybendcwt = heavy;
    s.lightbendcwt = light;
    s.setnumber(pvix::bendingextracwt, heavy + light, pricepercwt(heavy + light));
}

void computemillandmal(pricing_state& s, std::int32_t first, std::int32_t last) {
    double sum = 0;
    for (int m = 1; m <= pricingcalc_detail::lastmaterialrow(s); ++m) {
        if (materialkind(static_cast<std::int16_t>(m)) != 1 || s.chart(m, 4, 2, 1) == 0) continue;
        const int j = pricingcalc_detail::sizecolumnof(m);
        // Parameters 69 to 80 are prices per hundred pounds, one per size column, hence the
        // division by 100.
        if (j > 0) sum += s.chart(m, 4, 2, 1) * s.param(68 + j) / 100;
        // When mill/stock is included, its pounds are already in rebarlbs through pricedweight, so
        // a separate charge would count them twice.
        if (s.switches.includesmillstock) sum = 0;
    }
    s.setnumber(pvix::millstockcharge, sum, Fstr(sum));
    const double mesh = unitpricetotal(2, s.listchart);
    const double acc = unitpricetotal(3, s.listchart);
    double labor = unitpricetotal(4, s.listchart);
    s.setnumber(pvix::meshcharge, mesh, pricingcalc_detail::generalnumber(mesh));
    s.setnumber(pvix::accessoriescharge, acc, pricingcalc_detail::generalnumber(acc));
    if (s.flag(pvix::bendextramode) == "U") labor += Bendtotalbyunitpric(s, first, last);
    s.setnumber(pvix::laborcharge, labor, pricingcalc_detail::generalnumber(labor));
}

// Adds the rates in slots 24 to 31, which must all be set by now. A sum of 30.00 on 5000 lb gives
// 50 hundredweight and a subtotal of 1500.00.
void computesumtotaldolpercwt(pricing_state& s) {
    double sum = 0;
    for (int n = 24; n <= 31; ++n) sum += s.value(n);
    s.setnumber(pvix::sumcwt, sum, pricepercwt(sum));
    s.setnumber(pvix::cwt, s.rebarlbs / 100, pricemoney(s.rebarlbs / 100));
    s.setnumber(pvix::subtotal, sum * s.rebarlbs / 100, pricemoney(sum * s.rebarlbs / 100));
}

void computequote(pricing_state& s) {
    double sum = 0;
    for (int n = 35; n <= 43; ++n) sum += s.value(n);
    s.setnumber(pvix::pretaxtotal, sum, pricemoney(sum));
    const double rate = s.value(pvix::taxrate);
    // Untaxed delivery leaves only the taxed base, not the total. With 1000 before tax, 100 of it
    // delivery and a rate of 0.05, the tax is 45 and the quote 1045.
    const double taxed = s.switches.untaxeddelivery ? sum - s.value(pvix::deliverycharge) : sum;
    s.setnumber(pvix::tax, taxed * rate, pricemoney(taxed * rate));
    const double quote = s.value(pvix::tax) + s.value(pvix::pretaxtotal);
    s.setnumber(pvix::quote, quote, pricemoney(quote));
}

namespace pricingcalc_detail {

void pricingdefaults(pricing_state& s) {
    // Defaults apply only while the pricing time is blank; once it is set, edited values survive a
    // new calculation.
    if (!isblank(s.pv[pvix::pricingtime])) return;
    // "U" is the one bending mode kept here; any other, "N" included, becomes "Y".
    if (s.flag(pvix::bendextramode) != "U") s.settext(pvix::bendextramode, "Y");
    if (s.switches.specialpricingdefault) s.settext(pvix::specialpricing, "Y");
    s.settext(pvix::millbase, s.pp[7]);
    s.settext(pvix::markup, s.pp[8]);
    s.settext(pvix::freight, s.pp[9]);
    s.settext(pvix::deliverypermile, s.pp[10]);
    s.settext(pvix::gradeextra, s.pp[19]);
    s.settext(pvix::epoxyextra, s.pp[41]);
    s.settext(pvix::taxrate, s.pp[20]);
    s.settext(pvix::gradeextracwt, s.pp[19]);
}

// Counts truckloads from the weight of all materials and charges them either per load (local) or
// per load and mile. It settles the local delivery flag to "Y" or "N" on the way.
void pricingdelivery(pricing_state& s) {
    const double w = s.alltons * 2000;
    long loads = 0;
    // Keeps the cast to long within range: an infinite, undefined or very large count leaves loads
    // at 0.
    auto fits = [](double x) { return std::isfinite(x) && x <= 32767 && x >= -32768; };
    if (s.flag(pvix::localdelivery) == "Y") {
        s.settext(pvix::deliverypermile, "");
        s.settext(pvix::miles, "");
        const double per = s.param(13);
        // An exact multiple still counts one more load: 40000 lb at 20000 per load gives 3.
        if (per != 0 && fits(std::floor(w / per) + 1)) loads = static_cast<long>(std::floor(w / per)) + 1;
        const double charge = static_cast<double>(loads) * s.param(12);
        s.setnumber(pvix::deliverycharge, charge, pricemoney(charge));
    } else {
        s.settext(pvix::localdelivery, "N");
        const double per = s.param(11);
        if (per > 0 && fits(std::floor(w / per) + 1)) {
            loads = static_cast<long>(std::floor(w / per)) + 1;
            // A last load under 500 lb is dropped, though never the only one. At 20000 per load,
            // 40400 lb first gives 3 loads, the third with 400 lb, and so ends at 2; 40500 lb
            // keeps all 3.
            if (w - static_cast<double>(loads - 1) * per < 500 && loads > 1) --loads;
        }
        const double charge = static_cast<double>(loads) * s.value(pvix::deliverypermile) * s.value(pvix::miles);
        s.setnumber(pvix::deliverycharge, charge, pricemoney(charge));
    }
    s.setnumber(pvix::truckloads, static_cast<double>(loads), Fstr(static_cast<double>(loads)));
    // The minimum is compared after both branches, so it also applies when no loads were counted.
    if (s.value(pvix::deliverycharge) < s.param(42)) s.settext(pvix::deliverycharge, s.pp[42]);
}

// Works backwards from a target quote, replacing the totals of computequote and letting the markup
// absorb the difference. Without a positive target everything stays as computed.
void pricingworkback(pricing_state& s) {
    const double q = s.value(pvix::quotetarget);
    if (!(q > 0)) return;
    const double d = s.value(pvix::deliverycharge);
    const double r = s.value(pvix::taxrate);
    s.copyvalue(pvix::quote, pvix::quotetarget);
    if (1 + r != 0) {
        // Solves quote = pre + (pre - delivery) * rate for pre when delivery is untaxed: 1045 with
        // delivery 100 and rate 0.05 gives 945 / 1.05 + 100 = 1000.
        const double pre = s.switches.untaxeddelivery ? (q - d) / (1 + r) + d : q / (1 + r);
        s.setnumber(pvix::pretaxtotal, pre, pricemoney(pre));
    }
    // Tax is what remains of the target, so that it and the pre-tax total add up to the target
    // exactly.
    const double tax = q - s.value(pvix::pretaxtotal);
    s.setnumber(pvix::tax, tax, pricemoney(tax));
    // Removing the other charges leaves what the rebar itself has to bring in.
    double b = s.value(pvix::pretaxtotal);
    for (int n : {pvix::misccharge, pvix::laborcharge, pvix::accessoriescharge, pvix::meshcharge,
                  pvix::deliverycharge, pvix::mindetailingfee, pvix::millstockcharge})
        b -= s.value(n);
    s.setnumber(pvix::subtotal, b, pricemoney(b));
    const double cwt = s.value(pvix::cwt);
    if (cwt == 0) return; // no rebar weight to spread the difference over
    const double old = s.value(pvix::sumcwt);
    const double n = b / cwt;
    s.setnumber(pvix::sumcwt, n, pricepercwt(n));
    // If the needed rate per hundredweight is 32.00 where 30.00 was computed, a markup of 5.00
    // becomes 7.00.
    const double markup = s.value(pvix::markupcwt) + n - old;
    s.setnumber(pvix::markupcwt, markup, pricemoney(markup));
    // Under special pricing allpvcalculate copies markup into markupcwt, so the new figure has to
    // be stored there to survive the next calculation.
    if (s.flag(pvix::specialpricing) == "Y") s.copyvalue(pvix::markup, pvix::markupcwt);
    else s.settext(pvix::markup, "");
}

} // namespace pricingcalc_detail

// Runs the whole calculation in a fixed order: defaults, rates per hundredweight, their sum, the
// lump charges, the quote, then the target. The weights must already be there from
// totalschartsandvarsforpricing or pricingchartfromlistchart.
void allpvcalculate(pricing_state& s) {
    s.toolarge.clear();
    pricingcalc_detail::pricingdefaults(s);
    const double t = s.rebartons;
    // Special pricing.
    if (s.flag(pvix::specialpricing) == "Y" || t >= 30) {
        s.settext(pvix::specialpricing, "Y");
        s.copyvalue(pvix::basecwt, pvix::millbase);
        s.copyvalue(pvix::freightcwt, pvix::freight);
        s.copyvalue(pvix::markupcwt, pvix::markup);
    } else {
        // Clearing basecwt here is what lets the tonnage bracket further down supply the base
        // price.
        for (int n : {pvix::basecwt, pvix::freightcwt, pvix::markupcwt, pvix::millbase, pvix::markup, pvix::freight})
            s.settext(n, "");
        s.settext(pvix::specialpricing, "N");
    }
    // Detailing.
    if (s.flag(pvix::listprovided) == "Y") {
        s.settext(pvix::detailingcwt, s.pp[18]);
        s.settext(pvix::mindetailingfee, "");
    } else {
        s.settext(pvix::detailingcwt, "");
        if (t > 1) {
            s.settext(pvix::mindetailingfee, "");
            s.settext(pvix::detailingcwt, t <= 5 ? s.pp[15] : t <= 10 ? s.pp[16] : s.pp[17]);
            // Detailing is charged by rate or by minimum fee, never both. At 2 tons and a rate of
            // 3.00 the rate brings 120; with a minimum of 150 the rate is blanked and the fee
            // takes its place.
            if (s.value(pvix::detailingcwt) * s.rebarlbs / 100 < s.param(14)) {
                s.settext(pvix::detailingcwt, "");
                s.settext(pvix::mindetailingfee, s.pp[14]);
            }
        } else {
            s.settext(pvix::mindetailingfee, s.pp[14]);
        }
    }
    pricingcalc_detail::pricingdelivery(s);
    s.copyvalue(pvix::gradeextracwt, pvix::gradeextra);
    computeepoxyextrapersize(s);
    computesizeextra(s);
    computebendingextra(s);
    // Also reached under special pricing when the mill base is 0 or blank. 7.5 tons picks row 4;
    // above 30 tons no row applies and the base stays as it is.
    if (s.value(pvix::basecwt) == 0) {
        const int row = t <= 1 ? 1 : t <= 2 ? 2 : t <= 5 ? 3 : t <= 10 ? 4 : t <= 20 ? 5 : t <= 30 ? 6 : 0;
        if (row > 0) s.settext(pvix::basecwt, s.pp[static_cast<std::size_t>(row)]);
    }
    computesumtotaldolpercwt(s);
    computemillandmal(s, 1, static_cast<std::int32_t>(s.lines.size()) - 1);
    s.copyvalue(pvix::misccharge, pvix::miscellaneous);
    computequote(s);
    // Must be last, because it overwrites the totals that the steps before it computed.
    pricingcalc_detail::pricingworkback(s);
}

std::string bendunitcode(std::string_view note) {
    // Only the first five characters are searched, so a code has one to four characters: "A12]
    // note" gives "A12", and a note that starts with "]" gives none.
    const std::size_t p = note.substr(0, std::min<std::size_t>(note.size(), 5)).find(']');
    if (p == std::string_view::npos || p == 0) return "";
    return std::string(note.substr(0, p));
}

double bendunitprice(const barline& line) {
    const std::string code = bendunitcode(std::string(line.comment));
    if (code.empty()) return 0;
    const std::string* found = nullptr;
    for (int i = 1; i <= 200 && !found; ++i)
        if (sametext(buptable[static_cast<std::size_t>(i)].substr(0, 10), code)) found = &buptable[static_cast<std::size_t>(i)];
    // The second pass runs only if no entry matches the code, so an "OTHER" entry never hides an
    // exact one, wherever it stands in the table.
    for (int i = 1; i <= 200 && !found; ++i)
        if (sametext(buptable[static_cast<std::size_t>(i)].substr(0, 10), "OTHER")) found = &buptable[static_cast<std::size_t>(i)];
    if (!found) return 0;
    std::string entry = *found;
    // An entry is four fields of ten characters: code, price, length limit and price from that
    // limit on. Padding to 40 keeps substr from throwing on a short entry.
    entry.resize(40, ' ');
    std::string longtext = trimvalue(entry.substr(20, 10));
    const std::int32_t longlen = longtext.empty() ? 0 : parselengthunits(longtext, app.imperialmode);
    // The second price applies from the limit itself upwards, and only if a limit is given. With
    // prices 1.25 and 2.00, ten pieces at or over the limit come to 20.00.
    const std::string price = longlen > 0 && line.taglen >= longlen ? entry.substr(30, 10) : entry.substr(10, 10);
    // The prices are numbers read whole when the table is loaded (bupentryfault); blank is 0.
    return outsidenumber(price).value_or(0) * linetotalpieces(line);
}

double Bendtotalbyunitpric(const pricing_state& s, std::int32_t first, std::int32_t last) {
    double sum = 0;
    for (std::int32_t i = std::max(first, 1); i <= last && static_cast<std::size_t>(i) < s.lines.size(); ++i)
        sum += bendunitprice(s.lines[static_cast<std::size_t>(i)]);
    return sum;
}

std::string pricingfilepathfor(std::string_view listpath) {
    std::string path = ucase(listpath);
    const std::size_t slash = path.find_last_of("\\/");
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    // The length test counts from the start of the file name, so the ending must lie within the
    // name. "jobs\a.dat" gives "JOBS\A.PRI", while "list.txt" only gains an ending:
    // "LIST.TXT.PRI".
    if (path.size() >= start + 4 && path.compare(path.size() - 4, 4, ".DAT") == 0)
        return path.substr(0, path.size() - 4) + ".PRI";
    return path + ".PRI";
}

std::string pricingtimetext(int hour, int minute) {
    const auto two = [](int v) {
        // The double remainder keeps the result between 0 and 99 even for negative input.
        std::string t = std::to_string(((v % 100) + 100) % 100);
        return t.size() < 2 ? "0" + t : t;
    };
    // Only hours after 12 lose their leading zero: 9:05 gives "09:05 AM", 13:05 gives "1:05 PM",
    // and midnight shows as "00:05 AM".
    const std::string h = hour > 12 ? std::to_string(hour - 12) : two(hour);
    return h + ":" + two(minute) + (hour < 12 ? " AM" : " PM");
}

} // namespace tlv
