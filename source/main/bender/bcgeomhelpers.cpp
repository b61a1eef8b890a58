// Helpers of the bar-code leg sequences and the bender code string.
#include "bender/bcgeomhelpers.h"

#include "bending/benderfields.h"
#include "bending/checkedstep.h"
#include "common/number.h"

#include <string>

namespace tlv {

void bcgeoms28s29(std::string_view bendtype, legplan& plan, const std::vector<std::string>& tagfields) {
    if (bendtype != "S28" && bendtype != "S29") return;
    plan.start("ABCDEG");
    const std::string end = bendtype == "S28" ? "135" : "180";
    plan.setangle(1, end);
    plan.setangle(5, end);
    plan.setangle(2, bendanglefromdims("C", "H", tagfields));
    plan.setangle(3, bendanglefromdims("D", "R", tagfields));
    if (const auto a4 = complementangle90(plan.angle(3))) plan.setangle(4, *a4);
    if (const auto c2 = complementangle90(plan.angle(2)))
        if (const auto a3 = roundtoint(val(plan.angle(3)) + val(*c2))) plan.setangle(3, formatthreedigits(*a3));
}

void bcgeomendhook(std::string_view code, legplan& plan) {
    struct hook {
        std::string_view codes[3];
        std::string_view legs, angles[2];
    };
    static const hook hooks[] = {
        {{"E"}, "BC", {"090"}},         {{"G", "GT", "GP"}, "AG", {"180"}}, {{"M", "MT"}, "ABG", {"090", "090"}},
        {{"N"}, "AB", {"180"}},         {{"W"}, "BC", {"135"}},
    };
    for (const hook& h : hooks)
        for (std::string_view c : h.codes)
            if (!c.empty() && c == code) {
                plan.start(h.legs);
                for (int n = 0; n < 2; ++n)
                    if (!h.angles[n].empty()) plan.setangle(n + 1, h.angles[n]);
                return;
            }
    plan.makelists(static_cast<std::int16_t>(plan.legs.size()) - 1);
}

} // namespace tlv
