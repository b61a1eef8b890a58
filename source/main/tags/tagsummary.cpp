/*
 * Turns the run's chart of bars and weights into the text lines of a summary tag. The run fills
 * tagbundles first; tagsummaryfields then reads it through cell() and writes lines into the tag's
 * fields, and printtagsummarylines prints from those fields. A field that gets no line keeps its
 * old text, which would print as well.
 */
#include "tags/tagsummary.h"

#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/state.h"
#include "records/matline.h"
#include "tags/taghelpers.h"

namespace tlv {

totals_chart tagbundles;

namespace {

const bool tagsummary_reset_registered = register_state_reset([] { tagbundles = totals_chart(); });

// Row 100 becomes the total row before the range check, so on an empty chart it turns into
// matcount, fails the check and reads 0.
double cell(int row, int measure, int coating) {
    if (row == 100) row = tagbundletotalrow();
    if (row < 1 || row > tagbundles.materials() || coating < 1 || coating > tagbundles.coatings()) return 0;
    return tagbundles(row, 5, measure, 1, coating);
}

std::string rightaligned(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

} // namespace

double tagbundlebars(int row, int coating) { return cell(row, 1, coating); }
double tagbundleweight(int row, int coating) { return cell(row, 2, coating); }
int tagbundletotalrow() { return tagbundles.materials() > 0 ? tagbundles.materials() : matcount; }

void tagsummaryfields(tagfieldarray& f, const tagsummaryform& form, std::int32_t tagcount) {
    if (f.size() < tagfieldcount + 1) f.resize(tagfieldcount + 1);
    const int total = tagbundletotalrow();
    std::size_t next = 81;
    for (int i = 1; i <= total; ++i) {
        double count = tagbundlebars(i, form.coating);
        if (form.roundcount) count = round_half_even(count);
        // Tested after the rounding: with roundcount a count of 0.5 becomes 0 and its line is
        // dropped.
        if (!(count > 0)) continue;
        const bool last = i == total;
        const std::string mat6 = i < static_cast<int>(mattable.size()) ? mattable[static_cast<std::size_t>(i)].mat6.str() : "";
        if (!last && !isrebarmaterial(mat6)) continue;
        // Goes on instead of ending the loop, so the total row, which comes last, is still
        // reached.
        if (!last && next > 99) continue; // sizes past field 99 are left off
        double weight = tagbundleweight(i, form.coating);
        // 100.4 pounds rounded first gives 100 x 0.4536 = 45.36, so 45; without this step it gives
        // 45.54, so 46.
        if (form.roundweightfirst) weight = round_half_even(weight);
        if (!form.metricweights) weight *= 0.4536;
        weight = round_half_even(weight);
        std::string line(50, ' ');
        const std::string head = last ? "TOTAL " : "SZ " + mat6;
        line.replace(0, std::min(head.size(), line.size()), head.substr(0, 14));
        const std::string bars = rightaligned(numtext(count), 6) + " BARS";
        line.replace(14, bars.size(), bars);
        const std::string w = formatnumbertext(numtext(weight), "######.00") + form.unit;
        line.replace(29, std::min(w.size(), line.size() - 29), w.substr(0, line.size() - 29));
        f[last ? 100 : next++] = line;
    }
    f[79] = (form.signspace && tagcount >= 0 ? " " : "") + std::to_string(tagcount) + " TAGS";
}

void printtagsummarylines(const tagfieldarray& f, double x, double y0) {
    int filled = 0;
    for (std::size_t i = 80; i <= 100; ++i) filled += !isblank(tagfield(f, i));
    const bool small = filled >= 7;
    const float size = small ? 8.0f : 10.0f;
    const double pitch = small ? 1.25025 : 1.667;
    int n = 0;
    auto put = [&](std::size_t i) { printboldtextat(trimvalue(tagfield(f, i)), x, y0 + n * pitch, size, 0); };
    for (std::size_t i = 80; i <= 89; ++i)
        if (!isblank(tagfield(f, i))) {
            // Raised before printing, so the first line lands one pitch below y0; after three
            // sizes the total stands at n = 5 and the tag count at 6.
            ++n;
            put(i);
        }
    if (!isblank(tagfield(f, 100))) {
        n += 2;
        put(100);
    }
    ++n;
    put(79);
}

} // namespace tlv
