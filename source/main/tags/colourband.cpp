/*
 * Prints one closing page from either the texts waiting in tagcodes or the company letterhead. In
 * variation 383 the texts are used up by the call, so a second call without a refill prints no
 * page. The letterhead branch leaves tagcodes alone.
 */
#include "tags/colourband.h"

#include "common/colour.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "store/letterheads.h"
#include "tags/lstexport.h"

#include <cmath>

namespace tlv {

array2d<std::string, 3, 2> tagcodes;

namespace {
const bool colourband_reset_registered = register_state_reset([] { tagcodes = {}; });
} // namespace

void printcolourbandpage() {
    if (!cfg.parmline541) return;
    printdoc& doc = VSPrinter();
    const double x0 = -10 * cfg.parmline408;
    if (tagvar383inforce() == 383) {
        // Three blank texts give no page, but colour names left without a text are still cleared.
        if (isblank(tagcodes(1, 1)) && isblank(tagcodes(2, 1)) && isblank(tagcodes(3, 1))) {
            tagcodes = {};
            return;
        }
        doc.newpage();
        for (int i = 1; i <= 3; ++i) {
            if (isblank(tagcodes(i, 1))) continue;
            const printcolour colour = printcolourvalue(ucase(tagcodes(i, 2)));
            doc.set_textangle(900);
            printboldtextat(tagcodes(i, 1), x0 + 74, 24 + (i - 1) * 110.0 / 3, 48, colour);
            doc.set_textangle(0);
        }
        tagcodes = {};
        return;
    }
    letterhead lines{};
    getletterhead(lines, curjobline.companyindex, false);
    doc.newpage();
    static constexpr double rows[6] = {0, 1.5, 7.5, 10.5, 13.5, 16.5};
    for (int i = 1; i <= 3; ++i) {
        // The copies start at 4, 41 and 77 (40.67 and 77.33 rounded). Lines count from 1, so
        // rows[0] is only a filler.
        const double top = std::nearbyint(4 + (i - 1) * 110.0 / 3);
        for (int l = 1; l <= 5; ++l)
            printboldtextat(lines[static_cast<std::size_t>(l)], x0 + 12, top + rows[l] * 1.667, l == 1 ? 28 : 22, 0);
    }
}

} // namespace tlv
