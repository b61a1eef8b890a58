// The bundling table of a job kept loaded (the job's own bundling file, else "default"),
// reloaded when another file is asked for or the file's change time moves; the stock bundle
// quantity of a straight rebar line of a stock length; and the split of a list's rebar
// weight into stock and non-stock weight with its summary text.
#pragma once

#include "records/barline.h"
#include "store/bundling.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The loaded bundling file: its name ("" before the first load), its change time when loaded
// (0 when the file was missing) and its two tables, indexed by imperial bar size number.
struct bundling_state {
    std::string name;
    std::int64_t changed = 0;
    bundlelimits_table limits{};
    bundlestock_table stock{};
};
const bundling_state& bundlingloaded();

// Makes the job's bundling file (trimmed job number; "default" when blank, not a plain file
// name or without a file of its own) the loaded one, reading it when the name or its change
// time differ from what is loaded. Neither file present: empty tables, time 0. A file that
// cannot be read leaves empty tables, is read again by the next call, and gives the reason;
// "" otherwise. Never asks the user.
std::string refreshbundling(std::string_view job);
// The stock bundle quantity of the line in the loaded tables: for a straight rebar line of
// size number 1..30 (imperial bar number for metric sizes), the quantity of the first stock
// slot whose length the tag length matches (exactly in imperial mode; in metric mode within
// 8 quarter inches, or 50 for tag lengths of 6000, 9000, 12000, 15000, 18000 and 18100 mm);
// 0 otherwise.
std::int32_t stockbundlequantity(const barline& line);
// refreshbundling, then stockbundlequantity; 0 when the file could not be read.
std::int32_t loadbundlingforjob(std::string_view job, const barline& line);

// The rebar weight of the lines in pounds (lineweightmarkup with `markup`, else lineweight)
// split into stock lines (a stock bundle quantity, a tag length of 18100, of 12000 unless the
// job has hard metric sizes, or a straight hard metric line of 6000, 9000, 12000 or 18000 mm
// in metric mode) and the others. Lines whose weight is not known yet (a function-code line
// without its generator) are counted apart and weigh nothing.
struct stock_weights {
    double stock = 0;
    double nonstock = 0;
    std::int32_t notcomputed = 0;
    std::string error; // a bundling file that could not be read
};
stock_weights stockweights(std::string_view job, const std::vector<barline>& lines, bool markup);
// "  Stock Rebar lbs = S  Non-Stock Rebar lbs = N  Total Rebar lbs = T" (kilograms for a
// metric job with hard metric sizes), whole figures rounded down, a blank before each figure
// that is not negative; "" while the stock weight summary (preference line 207) is off. When
// some weights are not known yet, or the bundling file could not be read, the text says so
// instead of the figures.
std::string stockweightsummary(std::string_view job, const std::vector<barline>& lines,
                               bool markup);

} // namespace tlv
