// The spiral rules of the dimension solver.
#include "bending/spirals.h"

#include "core/state.h"
#include "bending/specialshapes.h"
#include "common/number.h"
#include "common/prompts.h"
#include "platform/dialogs.h"

#include <string>

namespace tlv {

namespace {

// A number as the general number-to-text conversion writes it: a leading blank when not
// negative.
std::string signed_text(double n) { return (n >= 0 ? " " : "") + numtext(n); }

// The text "<typed> to <computed>" of the question, in whole turns.
std::string turns_change_text(std::int32_t typed, double computed) {
    if (app.imperialmode) {
        const auto t = roundtolong(computed);
        return signed_text(typed / 48) + " to" + signed_text(t ? *t / 48 : 0);
    }
    return signed_text(typed) + " to" + signed_text(computed);
}

// The bar diameter of an imperial bar number in the job's length unit.
double bar_diameter(std::int16_t barnumber) {
    return app.imperialmode ? barnumber * 4 / 8.0 : barnumber / 8.0 * 25.4;
}

} // namespace

ruleflow apply_spiral_turns(solverstate& s) {
    if (s[dA] < 1 || s[dB] < 1 || s[dC] < 1) return ruleflow::ends;
    if (s[dD] != 0 && !checkdimdeviation(s.dims)) return ruleflow::ends;
    double t = expectedspiralturns(s.dims);
    if (s[dD] != 0 && s.showwarnings) {
        const std::string prompt =
            "Warning: Bad Spiral line. Okay to modify turns from " + turns_change_text(s[dD], t);
        if (msgbox(prompt, vbYesNo + vbExclamation, "Spiral Turns Appear Incorrect - WARNING!") != vbYes)
            return ruleflow::stops;
    }
    t = expectedspiralturns(s.dims);
    if (t >= 32000) {
        s[dD] = 0;
        playerrorsound();
        if (s.showwarnings) {
            std::string first = ">  THERE ARE TOO MANY TURNS IN THIS SPIRAL  <";
            std::string second = ">  MUST SET THE NUMBER OF TURNS = TO ZERO   <";
            showsolverwarning(first, second);
        }
        return ruleflow::ends;
    }
    set_step(s[dD], roundtolong(t));
    return ruleflow::ends;
}

void apply_spr_height(solverstate& s) {
    const double u = app.imperialmode ? 48 : 1;
    // The finishing turns A and J are closed: their pitch is the bar diameter.
    stepvalue len = stepvalue(bar_diameter(s.barnumber)) * whole(long_sum({s[dA], s[dJ]})) / u;
    if (len.ok()) s.worklen = len.value();
    set_step(s.worklen, stepvalue(s.worklen) + stepvalue(s[dB]) / u * s[dC]);
    set_step(s.worklen, stepvalue(s.worklen) + stepvalue(s[dD]) / u * s[dE]);
    set_step(s.worklen, stepvalue(s.worklen) + stepvalue(s[dF]) / u * s[dG]);
    setoverall(s);
}

} // namespace tlv
