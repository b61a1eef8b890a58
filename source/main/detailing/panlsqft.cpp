// Panel square feet and the square-feet totals of a list.
#include "detailing/panlsqft.h"

#include "barlist/barlinelist.h"
#include "common/number.h"
#include "common/text.h"
#include "core/state.h"
#include "detailing/panlgrid.h"
#include "weights/linetests.h"

#include <cmath>
#include <string>

namespace tlv {

// Works out the area of a panel line in square inches in either unit mode, and only its last step
// turns that into square feet for all pieces. The list total below calls it for PANL lines and
// takes GRID and GRIX areas from panelsqft. Both sums stay unrounded until the text is built,
// where each is cut down to whole feet.
double panlsqftcompute(barline& line) {
    const double d = app.imperialmode ? 4 : 1;
    const double w = line.dfinputs[1] / d, h = line.dfinputs[2] / d, p = line.dfinputs[48] / d;
    double a = 0;
    if (h == 0) {
        // Without a height the panel is its peak triangle alone, and no openings are taken off.
        if (p > 0) a = 0.5 * w * p;
    } else {
        a = w * h;
        if (p > 0) a += 0.5 * w * p;
        panlzonetable zones;
        const bool zoneflag = panldimstableget(line, zones);
        const std::string knockouts = panlknockoutsget(line);
        // Input number of the width of openings 1 to 4, with the height in the next input; entry 0
        // is a filler.
        static constexpr int base[] = {0, 13, 17, 38, 42};
        for (int i = 1; i <= 6; ++i) {
            if (i == 5 && zoneflag) break;
            if (knockouts.find(std::to_string(i)) != std::string::npos) continue;
            double ow = 0, oh = 0;
            if (i <= 4) {
                ow = line.dfinputs[base[i]] / d;
                oh = line.dfinputs[base[i] + 1] / d;
            } else {
                std::int32_t iw = 0, ih = 0, y = 0, x = 0;
                bool zf = false;
                panlopeningget(line, i, iw, ih, y, x, zf);
                ow = iw / d;
                oh = ih / d;
            }
            if (i == 4 && line.dfinputs[46] > 0) {
                const double r = line.dfinputs[46] / d;
                // A positive input 46 makes opening 4 round: a radius of 12 inches takes off about
                // 452 square inches.
                a -= 3.14159 * r * r;
            } else if (ow != 0 && oh != 0) {
                a -= ow * oh;
            }
        }
    }
    // Square millimetres to square inches, so the 144 below fits both modes.
    if (app.metricmode) a /= 25.4 * 25.4;
    line.qty = 1;
    if (!app.estimatingmode) {
        line.estmult = 1.0f;
        line.plusminus = "";
    }
    return linetotalpieces(line) * a / 144;
}

std::string sqfttotalstext(std::vector<barline>& lines) {
    double panels = 0, grids = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        barline& l = lines[i];
        const std::string code = trimvalue(l.code.str());
        if (sametext(code, "PANL")) panels += panlsqftcompute(l);
        else if (sametext(code, "GRID") || sametext(code, "GRIX")) grids += panelsqft(l);
    }
    std::string text;
    if (panels != 0) text = "Panels Total Square Feet = " + formatnumber(std::floor(panels), "##,###,###");
    if (grids != 0) {
        if (panels != 0) text += "\r\n\r\n";
        text += "Grid/Grix Total Square Feet = " + formatnumber(std::floor(grids), "##,###,###");
    }
    return text;
}

} // namespace tlv
