// The scrap allowance on a totals chart.
#include "printouts/scrapallowance.h"

#include "common/barsize.h"
#include "common/prompts.h"
#include "core/settings.h"
#include "core/state.h"
#include "printouts/listprims.h"
#include "records/matline.h"
#include "weights/lineweight.h"

#include <cmath>

namespace tlv {

namespace {

// Raises the weights of a totals chart in place by a scrap percentage, then sums them again. The
// first pass takes each non-zero weight cell of the material rows, finds its percentage from the
// bar number of the row and the coating column, and cuts the result to a whole number. The second
// pass rebuilds category 5 and the last row from the raised cells, so it must run after the first.
// A second call on the same chart would raise the weights again.
constexpr int weightmeasure = 2;

// The bar number of a material row's size: 1 to 20 for a rebar size, else 0.
int barnumberofrow(int k) {
    if (k < 1 || k >= static_cast<int>(mattable.size())) return 0;
    const std::int16_t n = sizenumberfromtext(mattable[static_cast<std::size_t>(k)].mat6.str());
    // The percentages are looked up by imperial bar number, so a metric size is converted first;
    // the range check below keeps the index within 1 to 20.
    const int bar = app.metricmode ? imperialnumberofsize(n) : n;
    return bar >= 1 && bar <= 20 ? bar : 0;
}

} // namespace

void scrappersizeprint(totals_chart& chart) {
    const double general = cfg.scrappercent;
    // The general percentage also gates the per-size figures: at 0 or above 99 neither is applied.
    // Written as a negation, the test turns away a NaN too.
    if (!(general > 0 && general <= 99)) return;
    if (!wtmarkupon) loadmarkuppersize();
    playdonesound();
    showdisplaybox("Scrap% = " + (wtmarkupon ? std::string("Per Bar Size") : strnumber(general)), 0.2f);
    const int n = chart.materials();
    const int coatings = chart.coatings();
    for (int k = 1; k <= n - 1; ++k) {
        const int bar = barnumberofrow(k);
        for (int category = 1; category <= 5; ++category) {
            for (int set = 1; set <= 2; ++set) {
                for (int g = 1; g <= coatings; ++g) {
                    double& w = chart(k, category, weightmeasure, set, g);
                    if (w == 0) continue;
                    double p = 0;
                    if (bar > 0) {
                        const auto& row = wtmarkuppersize[static_cast<std::size_t>(bar)];
                        p = row[0];
                        // Column 1 is taken as all epoxy when it equals column 3. This works
                        // because the coatings run upwards: column 3 is still unraised when column
                        // 1 is compared with it.
                        const bool allepoxy =
                            g == 1 && coatings >= 3 && w == chart(k, category, weightmeasure, set, 3);
                        if ((g == 3 || allepoxy) && row[1] > 0) p = row[1];
                    }
                    // A row that is no rebar size, or whose figure is 0, falls back to the general
                    // percentage.
                    if (p == 0) p = general;
                    // Whole numbers times a whole percentage stay exact this way round.
                    w = std::floor((p + 100) * w / 100);
                }
            }
        }
    }
    // Each cell was cut on its own, so totals have to come from the cut cells. At 3 percent two
    // weights of 250 become 257 each and total 514, where raising 500 directly would give 515.
    for (int set = 1; set <= 2; ++set) {
        for (int g = 1; g <= coatings; ++g) {
            for (int k = 1; k <= n - 1; ++k) {
                double all = 0;
                for (int category = 1; category <= 4; ++category) all += chart(k, category, weightmeasure, set, g);
                chart(k, 5, weightmeasure, set, g) = all;
            }
            if (n < 1) continue;
            for (int category = 1; category <= 5; ++category) {
                double sum = 0;
                for (int k = 1; k <= n - 1; ++k) sum += chart(k, category, weightmeasure, set, g);
                chart(n, category, weightmeasure, set, g) = sum;
            }
        }
    }
}

} // namespace tlv
