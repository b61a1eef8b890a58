// The bundling table of a job and the stock weights.
#include "weights/bundlingtable.h"

#include "core/settings.h"
#include "core/state.h"
#include "barlist/linecategories.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/lengthconv.h"
#include "common/materials.h"
#include "common/number.h"
#include "store/bundling.h"
#include "common/text.h"
#include "store/retry.h"
#include "store/wholefile.h"
#include "weights/lineweight.h"

#include <cmath>

namespace tlv {

namespace {

bundling_state loaded;

const bool bundlingtable_reset_registered = register_state_reset([] { loaded = bundling_state{}; });

bool one_of(std::int32_t v, std::initializer_list<std::int32_t> set) {
    for (std::int32_t s : set)
        if (v == s) return true;
    return false;
}

// A whole figure of the summary: rounded down, a blank before it when not negative.
std::string figure(double x) {
    // Floor moves negative figures away from zero: 12.9 gives " 12" and -0.5 gives "-1".
    const double whole = std::floor(x);
    const std::string digits = numtext(std::fabs(whole));
    return (whole < 0 ? "-" : " ") + digits;
}

} // namespace

const bundling_state& bundlingloaded() { return loaded; }

std::string refreshbundling(std::string_view job) {
    const std::string folder = bundlingfolder();
    std::string name = trimvalue(job);
    if (name.empty()) {
        name = "default";
    } else if (!is_safe_file_name(name) || !fileexists(folder + name)) {
        name = "default"; // a job number that is no plain file name has no file of its own
    }
    const std::string path = data_file_path(folder, name);
    // The time is taken before the file is read, so a write during the read leaves an older time
    // here and the next call loads the file again.
    const std::int64_t changed = file_change_time(path).value_or(0);
    if (!loaded.name.empty() && sametext(name, loaded.name) && changed == loaded.changed)
        return "";
    // Cleared before reading, so limits or stock of the previous job cannot remain among the new
    // ones.
    loaded = bundling_state{};
    store_result read;
    retry_step(file_step_retry, [&] {
        read = loadbundlinglimits(name, loaded.limits, loaded.stock, file_retry::once);
        return read.ok;
    });
    if (!read) {
        // A failed read may have filled part of the tables. The reset drops that part and empties
        // the name, which makes the next call read again.
        loaded = bundling_state{};
        return read.error;
    }
    loaded.name = name;
    loaded.changed = changed;
    return "";
}

// Works on whatever table is loaded, so refreshbundling has to have run for the right job;
// loadbundlingforjob does both.
std::int32_t stockbundlequantity(const barline& line) {
    if (!rebarsizeonline(line) || isbentline(line)) return 0;
    std::int32_t s = sizenumberfromtext(line.szgr.view());
    // The tables are indexed by imperial bar number, so a metric size is converted before the
    // range check that guards the index.
    if (!app.imperialsizes) s = imperialnumberofsize(s);
    if (s < 1 || s > 30) return 0;
    const std::int32_t stored = line.taglen;
    const std::int64_t length = app.metricmode ? mmtoquarters(stored) : stored;
    std::int64_t tolerance = 8;
    // The tolerance is in quarter inches although the listed lengths are millimetres: 6000 mm is
    // about 945 quarters, which is 15 away from a 20 foot slot of 960 and matches only with the
    // wider 50.
    if (app.metricmode && one_of(stored, {6000, 9000, 12000, 15000, 18000, 18100})) tolerance = 50;
    for (int k = 1; k <= 5; ++k) {
        // Row 2 of the table holds the slot's length and row 1 its quantity; the first matching
        // slot wins, even if a later one is closer.
        const std::int64_t slot = loaded.stock(s, 2, k);
        const bool match = app.metricmode ? std::llabs(length - slot) < tolerance : length == slot;
        if (match) return loaded.stock(s, 1, k);
    }
    return 0;
}

std::int32_t loadbundlingforjob(std::string_view job, const barline& line) {
    if (!refreshbundling(job).empty()) return 0;
    return stockbundlequantity(line);
}

stock_weights stockweights(std::string_view job, const std::vector<barline>& lines, bool markup) {
    stock_weights out;
    out.error = refreshbundling(job);
    // Starts at 1, so entry 0 of the list is not weighed.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        barline line = lines[i];
        if (!rebarsizeonline(line)) continue;
        const std::optional<double> w =
            markup ? lineweightmarkupknown(line) : lineweightknown(line, !app.metricmode);
        if (!w) {
            ++out.notcomputed;
            continue;
        }
        const std::int32_t len = line.taglen;
        // With an unreadable bundling file only the fixed lengths decide. The tests for 18100 and
        // 12000 do not look at bends, so a bent line of 18100 counts as stock although its table
        // quantity is 0.
        const bool stock =
            (out.error.empty() && stockbundlequantity(line) != 0) || len == 18100 ||
            (!app.hardmetricsizes && len == 12000) ||
            (!isbentline(line) && app.metricmode && app.hardmetricsizes &&
             one_of(len, {6000, 9000, 12000, 18000}));
        (stock ? out.stock : out.nonstock) += *w;
    }
    return out;
}

std::string stockweightsummary(std::string_view job, const std::vector<barline>& lines,
                               bool markup) {
    if (!cfg.stockweightsummary) return "";
    const stock_weights w = stockweights(ucase(trimvalue(job)), lines, markup);
    // Uncomputed weights are reported before a file error, so when both occur only this message
    // appears.
    if (w.notcomputed > 0)
        return "  Stock Rebar weights not computed: " + std::to_string(w.notcomputed) +
               (w.notcomputed == 1 ? " function-code line needs" : " function-code lines need") +
               " the function-code bar generator, which is not in this version yet.";
    if (!w.error.empty()) return "  " + w.error;
    const bool kg = app.hardmetricsizes && app.metricmode;
    const double f = kg ? 0.4536 : 1;
    const char* unit = kg ? " kg =" : " lbs =";
    // Each figure is rounded down on its own, so the total can exceed the sum of the parts: 10.6
    // and 20.7 print as 10, 20 and 31.
    return std::string("  Stock Rebar") + unit + figure(w.stock * f) + "  Non-Stock Rebar" +
           unit + figure(w.nonstock * f) + "  Total Rebar" + unit +
           figure((w.nonstock + w.stock) * f);
}

} // namespace tlv
