// Steel to concrete area percentage of a column.
#include "detailing/steelarea.h"

#include "common/barsize.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/state.h"
#include "detailing/bardiameters.h"
#include "platform/dialogs.h"

#include <vector>

namespace tlv {

namespace steelarea_detail {

// Works out how much of a column's cross-section is reinforcing steel and shows the result as
// text. steelareapctcalc runs the dialog and passes the typed answer to steelareamessage, which
// checks the quantity, then takes the inputs from read and the areas from steelareacompute. The
// answer stays one comma-separated text all the way, and both functions parse it through read, so
// the inputs shown match the figures. The job's unit settings are read from app and must not
// change between the parsing and the message.
constexpr double pi = 3.14159;
constexpr std::string_view br = "\r\n";

struct items {
    double qty = 0;
    std::int32_t size = 0, lapsize = 0, d1 = 0, d2 = 0;
    std::string t4, t5;
};

items read(std::string_view answer) {
    // Items are stored from index 1, and those not typed stay empty; a circular column is simply
    // an answer without a fifth item.
    std::vector<std::string> parts(21);
    int count = 0;
    splittext(',', answer, parts, count);
    items it;
    it.qty = round_half_even(val(parts[1]));
    it.size = sizenumberfromtext(parts[2]);
    it.lapsize = sizenumberfromtext(parts[3]);
    it.t4 = parts[4];
    it.t5 = parts[5];
    // The dimensions are parsed from copies, so t4 and t5 keep the text as typed for the message.
    std::string a = parts[4], b = parts[5];
    it.d1 = parselength(a);
    it.d2 = parselength(b);
    return it;
}

// A number after "=": one blank before a number that is not negative.
std::string signed_number(double x) { return (x < 0 ? "" : " ") + numtext(x); }

std::string pattern(double x, std::string_view p) { return formatnumbertext(numtext(x), p); }

} // namespace steelarea_detail

steelarea_result steelareacompute(std::string_view answer) {
    const steelarea_detail::items it = steelarea_detail::read(answer);
    steelarea_result r;
    // Held as a double so that the products below are not formed in 32-bit integers, which large
    // metric dimensions could overflow.
    const double d1 = it.d1;
    // A second dimension below one length unit, not just a missing one, makes the column round
    // with d1 as its diameter.
    r.circular = it.d2 < 1;
    r.columnarea = r.circular ? d1 * (d1 * 0.5 * 0.5) * steelarea_detail::pi : d1 * static_cast<double>(it.d2);
    // Imperial lengths are in quarter inches, so 16 square units make a square inch: 2-4 by 2-4 is
    // 112 x 112 = 12544, or 784 square inches. Metric lengths are already in millimetres.
    if (app.imperialmode) r.columnarea /= 16;
    // Half the diameter, so db and dl are radii, in inches or millimetres to match the column
    // area.
    const double db = barsizediameter(it.size, app.imperialmode, app.imperialsizes) * 0.5;
    const double dl = barsizediameter(it.lapsize, app.imperialmode, app.imperialsizes) * 0.5;
    // Each position counts its bar and its lapping bar. With 12 positions and both diameters 0.5
    // inch this is 12 x 3.14159 x 0.125 = 4.71 square inches, about 0.60 percent of 784.
    r.rebararea = it.qty * steelarea_detail::pi * (db * db + dl * dl);
    return r;
}

std::string steelareamessage(std::string_view answer) {
    using steelarea_detail::br;
    // The bar quantity is read whole: one that is no whole number gives no figures.
    {
        std::vector<std::string> parts(21);
        int count = 0;
        splittext(',', answer, parts, count);
        // The quantity is tested as typed, ahead of read, which would round it. An empty reason
        // accepts it; otherwise the reason completes the sentence and no area is computed.
        if (const std::string why = outsidecountfault(parts[1]); !why.empty())
            return "Your inputs were: " + std::string(answer) + std::string(br) + std::string(br) + "Bar Qty " +
                   trimvalue(parts[1]) + " " + why + ": nothing was worked out. Please try again.";
    }
    const steelarea_detail::items it = steelarea_detail::read(answer);
    const steelarea_result r = steelareacompute(answer);
    const std::string unit = app.imperialmode ? " square inches" : " square mm";
    const std::string two = std::string(br) + std::string(br);
    std::string m = "Your inputs were: " + std::string(answer) + two;
    m += "Bar Qty =" + steelarea_detail::signed_number(it.qty) + two;
    m += "Bar Size =" + steelarea_detail::signed_number(it.size) + two;
    m += "Lapping Bar Size =" + steelarea_detail::signed_number(it.lapsize) + two;
    if (r.circular) m += "Circ Col Diameter =" + trimvalue(it.t4) + two;
    else m += "Rect Col =" + trimvalue(it.t4) + " x " + trimvalue(it.t5) + two;
    m += std::string(35, '_') + two;
    m += "Column Area = " + steelarea_detail::pattern(r.columnarea, "########.00") + unit + two;
    m += "Total Rebar Area = " + steelarea_detail::pattern(r.rebararea, "########.00") + unit + two;
    // Guards the division. The inputs and both areas are already in the message at this point, so
    // the user still sees them above the error line.
    if (r.columnarea > 0) {
        m += "Rebar/Column Area Percentage = " +
             steelarea_detail::pattern(r.rebararea / r.columnarea * 100, "#####.00") + " %" + two;
    } else {
        m += "Error: Column area is zero! Please try again.";
    }
    return m;
}

void steelareapctcalc() {
    using steelarea_detail::br;
    const std::string two = std::string(br) + std::string(br);
    const std::string three = two + std::string(br);
    const std::string prompt = "Calculations choice." + three + "1 = Steel to Concrete area percentage.'" + two +
                               "2 = Exit" + three + "Enter your choice 1-2 below" + two;
    const std::string calcprompt =
        "Enter Qty, Bar Size, Lapping Bar Size, Concrete Dimensions (separate with commas)" + two +
        "example 1 square column: 12,4,4,2-4,2-4" + two + "example 2 rectangular column: 12,4,5,2-4,3-6" + two +
        "example 3 circular column, 3-6 diameter: 12,4,5,3-6" + two;
    for (int round = 0; round < steelarearounds; ++round) {
        // Read whole: a text that is no whole number is said and asked again ("1.5" is none).
        bool blank = false;
        const std::optional<double> typed =
            typedcountanswer(inputbox(prompt, "Calculations choice.", ""), "choice", "1 or 2", &blank);
        // A text that is neither blank nor a number uses up a round and asks again, while a blank
        // goes on as choice 0 and leaves through the test for 1 below.
        if (!typed && !blank) continue;
        const double choice = typed.value_or(0);
        if (choice > 2) {
            playerrorsound();
            continue;
        }
        if (choice != 1) return;
        const std::string answer = inputbox(calcprompt, "Steel to Concrete area percentage.", "");
        // After the result the loop returns to the choice box, so each calculation also counts
        // towards the limit of rounds.
        msgbox(steelareamessage(answer), vbOKOnly, "Steel to Concrete area percentage");
    }
}

} // namespace tlv
