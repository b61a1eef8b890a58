#include "weights/summarylines.h"

#include "barlist/barlinelist.h"
#include "common/number.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"

#include <cmath>

namespace tlv {

namespace {

// A number's text with a sign place: a blank before one that is not negative.
std::string signedtext(double x) { return (x < 0 ? "" : " ") + numtext(x); }

} // namespace

std::string accessorylinetext(const barline& line, bool jobunits, bool showweight, bool tagform) {
    const std::string indent = cfg.parmline612 ? std::string(7, ' ') : std::string();
    std::string label = cfg.parmline612 || tagform ? std::string() : std::string("Accessories: ");
    if (line.qty != 0 && !tagform) label += signedtext(linetotalpieces(line));
    std::string t = indent + label + " " + indent + trimvalue(line.accunits.str());
    t += " " + indent + trimvalue(line.accdesc.str());
    if (showweight && line.acclbs != 0) {
        const bool metric = jobunits ? app.metricmode : app.imperialmode;
        const std::string weight = metric ? trimvalue(signedtext(std::floor(line.acclbs * 0.4536))) + " KG)"
                                          : trimvalue(signedtext(line.acclbs)) + " LBS)";
        t += " " + indent + " (" + weight;
    }
    return t;
}

std::string threadlaborsummary(const std::vector<barline>& lines, std::int32_t first, std::int32_t last) {
    std::vector<std::string> codes;
    for (std::int32_t k = std::max<std::int32_t>(first, 0); k <= last; ++k) {
        if (k >= static_cast<std::int32_t>(lines.size())) break;
        const std::string code = lines[static_cast<std::size_t>(k)].lab.str();
        if (isblank(code)) continue;
        bool seen = false;
        for (const auto& c : codes) seen = seen || sametext(c, code);
        if (!seen) codes.push_back(code);
    }
    if (codes.empty()) return "";
    std::string t = "THREADING/LABOR:  ";
    for (std::size_t n = 0; n < codes.size(); ++n) {
        if (n > 0) t += ",  ";
        t += trimvalue(codes[n]) + " = " + trimvalue(sizename(codes[n]));
    }
    return t;
}

} // namespace tlv
