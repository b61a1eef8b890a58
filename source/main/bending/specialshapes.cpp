// Companions of the solver and the tag-length formulas for particular bend types.
#include "bending/specialshapes.h"

#include "core/settings.h"
#include "core/state.h"
#include "bending/checkedstep.h"
#include "bending/linelength.h"
#include "common/bendtypegroups.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "platform/dialogs.h"
#include "records/barline.h"

#include <algorithm>
#include <cmath>

namespace tlv {

namespace {

// These follow the letter order A B C D E F G J O H K R of dims, which is why 9, the overall
// length O, has no name here.
constexpr int dim_a = 1, dim_b = 2, dim_c = 3, dim_d = 4, dim_e = 5, dim_f = 6, dim_g = 7, dim_j = 8,
              dim_h = 10, dim_k = 11, dim_r = 12;

// One slope class of a sloped leg: the largest ratio it takes, its factor and the reference
// length and width (inches) of its rectangle.
struct slope_class {
    // Compared with shorter side over longer side, so the rows must stay in ascending order of
    // limit for the first match to be the right one.
    double limit;
    double factor;
    double length;
    double width;
};

// Tried in this order; the last takes every larger ratio.
constexpr slope_class slope_classes[] = {
    {19.001 / 45, 0.75, 26.25, 45},  {19.001 / 43, 0.625, 25.25, 43}, {19.001 / 41, 0.625, 24.25, 41},
    {19.001 / 39, 0.5, 23.25, 39},   {19.001 / 37, 0.5, 22.25, 37},   {19.001 / 35, 0.5, 21.25, 35},
    {19.001 / 33, 0.375, 20.25, 33}, {19.001 / 31, 0.375, 19.25, 31}, {19.001 / 29, 0.375, 18.25, 29},
    {19.001 / 27, 0.375, 17.25, 27}, {0.76004, 0.25, 16.5, 25},       {19.001 / 23, 0.25, 15.75, 23},
    {19.001 / 21, 0.25, 14.75, 21},  {HUGE_VAL, 0.25, 14, 19}};

// In imperial mode turn counts are stored times 48, so 5 turns are held as 240; otherwise the
// count is stored as it is.
double turns_divisor() { return app.imperialmode ? 48.0 : 1.0; }

} // namespace

// True reports a mismatch: the typed B differs from the B that calctagcutlen leaves on a copy by
// at least half an inch (2 quarter inches, or 12.7 mm). A missing dimension gives false.
bool checkt4righttriangle(const barline& line) {
    for (int d : {dim_b, dim_c, dim_d, dim_e, dim_h, dim_k})
        if (line.dim[d] <= 0) return false;
    barline copy = line;
    // Cleared so that the typed values cannot pass through as results; H and K stay as the input.
    for (int d : {dim_b, dim_c, dim_d, dim_e}) copy.dim[d] = 0;
    bool badgeometry = false;
    calctagcutlen(copy, badgeometry, false, 0);
    const double difference = std::fabs(static_cast<double>(line.dim[dim_b]) - copy.dim[dim_b]);
    return app.imperialmode ? difference >= 2 : difference >= 12.7;
}

// Fails only when the ratio a / b cannot be formed, as with b = 0, and then leaves both allowances
// untouched. Results are in quarter inches, hence the factors of 4.
bool diagallowances(std::int16_t barsize, double a, double b, double& sizeallowance,
                    double& shapeallowance) {
    const stepvalue r = stepvalue(a) / b;
    if (!r.ok()) return false;
    const slope_class* c = std::find_if(std::begin(slope_classes), std::end(slope_classes),
                                        [&](const slope_class& s) { return r.value() <= s.limit; });
    if (c == std::end(slope_classes)) c = std::end(slope_classes) - 1; // a NaN-free ratio always finds one
    // Grows from size 3 upward: ratio 0.25 takes the first class, so size 5 gets 0.75 * 4 * 2 = 6,
    // size 3 gets 0.
    sizeallowance = c->factor * 4 * (barsize - 3);
    shapeallowance = halfdiagshortfall(19, c->width, c->length) * 4;
    // Still returns true, so the caller goes on with the bare diagonal.
    if (cfg.parmline129) sizeallowance = shapeallowance = 0;
    return true;
}

// Negative when half the diagonal is longer than the reference. For 19 by 45 against 26.25 it is
// 26.25 - 24.42, about 1.83.
double halfdiagshortfall(double a, double b, double reference) {
    return reference - std::sqrt((a / 2) * (a / 2) + (b / 2) * (b / 2));
}

// Sides 60 and 80 with size 3 give a half diagonal of 50, ratio 0.75, no size allowance and a
// shape allowance of about 3.2; with the 0.5 that is 53.7, stored as 54. When no ratio can be
// formed, out keeps its value.
void calcdiaglenallowance(std::int16_t barsize, std::int32_t side1, std::int32_t side2,
                          std::int32_t& out) {
    const double s = std::min(side1, side2) / 2.0, l = std::max(side1, side2) / 2.0;
    const double d = std::sqrt(s * s + l * l);
    double sizeallowance = 0, shapeallowance = 0;
    if (!diagallowances(barsize, s, l, sizeallowance, shapeallowance)) return;
    set_step(out, roundtolong(d + sizeallowance + shapeallowance + 0.5));
}

std::int64_t dimensionturns(std::int32_t value) {
    return app.imperialmode ? static_cast<std::int64_t>(round_half_even(value / 48.0)) : value;
}

double spirallength(std::int32_t, std::int32_t b, std::int32_t c, std::int32_t d) {
    const double n = static_cast<double>(dimensionturns(d));
    // Up to two turns are flat circles of diameter B; beyond that, two flat turns remain and the
    // other n - 2 are pitched.
    if (n <= 2) return n * engine_pi * b;
    // One pitched turn: 360 chords of one degree, each rising C / 360.
    const double r = b / 2.0, rise = c / 360.0;
    // The start point is angle 0, so the first chord is measured from the right place.
    double turn = 0, x0 = 0, y0 = r;
    for (int k = 1; k <= 360; ++k) {
        const double angle = k * engine_pi / 180;
        const double x = r * std::sin(angle), y = r * std::cos(angle);
        turn += std::sqrt(rise * rise + (x - x0) * (x - x0) + (y - y0) * (y - y0));
        x0 = x;
        y0 = y;
    }
    return 2 * engine_pi * b + (n - 2) * turn;
}

double rectspirallength(const benddims& dims) {
    const double f = turns_divisor();
    const double h = dims[dim_h], k = dims[dim_k];
    double length = 0;
    const std::pair<int, int> zones[] = {{dim_b, dim_c}, {dim_d, dim_e}, {dim_f, dim_g}};
    for (auto [turns, pitch] : zones) {
        const double p = dims[pitch];
        // Only the extra length that the pitch adds to side H: H 40 and pitch 30 add 50 - 40 = 10
        // a turn. The flat perimeter of every turn, A and J included, is added below.
        length += (std::sqrt(h * h + p * p) - h) * dims[turns] / f;
    }
    const double allturns = static_cast<double>(dims[dim_a]) + dims[dim_b] + dims[dim_d] + dims[dim_f] +
                            dims[dim_j];
    return length + allturns / f * 2 * (h + k);
}

double expectedspiralturns(const benddims& dims) {
    if (dims[dim_c] <= 0) return 0;
    // Adding 0.999 before cutting rounds a part pitch up: A 100 and C 30 give 4 + 3 = 7 turns,
    // held as 336 in imperial mode.
    const double turns = whole_part(static_cast<double>(dims[dim_a]) / dims[dim_c] + 0.999) + 3;
    return app.imperialmode ? turns * 48 : turns;
}

bool checkdimdeviation(const benddims& dims) {
    if (dims[dim_a] == 0) return false;
    const double e = expectedspiralturns(dims);
    const double typed = dims[dim_d];
    double d = round_half_even(std::fabs(typed - e));
    // Part turns are dropped, so in imperial mode a difference of 191 counts as 3 turns and passes
    // this test, while 192 counts as 4.
    if (app.imperialmode) d = truncate_toward_zero(d / 48);
    if (d > 3) return true;
    // Catches short spirals that the turn limit lets through: 4 typed turns against 7 expected
    // differ by only 3, but by 43 %.
    return e > 0 && typed > 0 && std::fabs(e - typed) / e > 0.4;
}

void filltype36hk(barline& line) {
    if (!sametext(line.typ, "36")) return;
    if (line.dim[dim_h] != 0 || line.dim[dim_k] != 0 || line.dim[dim_c] <= 0) return;
    // K is copied only once H has been stored, so the two stay equal; C 100 gives 71 for both.
    if (set_step(line.dim[dim_h], floortolong(line.dim[dim_c] / 1.414 + 1))) line.dim[dim_k] = line.dim[dim_h];
}

bool specialtypeextraallowed(std::string_view type, const benddims& dims) {
    if (!isbendtype3group(type) && !isbendtypes4group(type)) return false;
    // 96 is 2 in the same 48-fold scale as the turn counts.
    if (dims[dim_r] != (app.imperialmode ? 96 : 2)) return false;
    return dims[dim_f] == 0 && dims[dim_g] == 0;
}

std::int32_t getspecialtypeextradim(std::string_view type, const benddims& dims) {
    if (!specialtypeextraallowed(type, dims)) return 0;
    const std::string t = trimvalue(type);
    if (t == "S4B") return dims[dim_e];
    if (t == "S4C") return dims[dim_d];
    if (t == "3A" || t == "3B" || t == "3C" || t == "3F" || t == "15") return dims[dim_k];
    return 0;
}

// C plus, for S4B and S4C, the leg that getspecialtypeextradim returns; a sum that does not fit
// gives 0.
std::int32_t getspecialtypelessdim(std::string_view type, const benddims& dims) {
    if (!specialtypeextraallowed(type, dims)) return 0;
    std::optional<std::int32_t> less = dims[dim_c];
    if (sametext(type, "S4B")) less = long_sum({dims[dim_c], dims[dim_e]});
    else if (sametext(type, "S4C")) less = long_sum({dims[dim_c], dims[dim_d]});
    return less.value_or(0);
}

// Changes the caller's strings: the angle marks around each line become blanks before it is shown.
void showsolverwarning(std::string& first, std::string& second) {
    playerrorsound();
    for (std::string* t : {&first, &second}) std::replace_if(t->begin(), t->end(), [](char c) { return c == '<' || c == '>'; }, ' ');
    msgbox(first + "\r" + second, vbOKOnly, "");
}

} // namespace tlv
