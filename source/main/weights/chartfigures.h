// Single figures from a totals chart: the warning of a release heavier than the truck weight
// limit, the average pounds per linear foot and the average size of the rebar of a chart, and
// the total weight of a bar-list file. Weight cells read are those of category 5 (all), tag
// state 1 (all lines) and coating column c.
#pragma once

#include "records/barline.h"
#include "store/totalschart.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tlv {

struct heavy_answer {
    bool cancel = false;   // the user answered Cancel
    bool tooheavy = false; // the release weighs more than the limit
};
// Outside estimating mode and with a truck weight limit (preference line 253) above 0: when
// the lines weigh more than the limit (kilograms taken at 2.2046 pounds), plays the error
// sound and shows "Release Too Heavy" with the weight in pounds and tons, with OK only, or
// with OK and Cancel (Cancel the default) when `askcancel`.
heavy_answer warnreltooheavy(const std::vector<barline>& lines, bool askcancel);

// The total weight of column c over the linear feet of the chart's rebar (weight over pounds
// per foot of each rebar row that has a weight and a weight per foot); 0 when no row counts
// or the column is not in the chart.
double avglbsperfoot(const totals_chart& chart, int column);
// The weight-weighted mean of the size numbers of the chart's rebar rows; the undivided sum
// when the total weight is 0; 0 when the column is not in the chart.
double avgrebarsize(const totals_chart& chart, int column);

// The total weight in pounds of the bar-list file of that name in the bar-list folder (any
// folder given is dropped); 0 for a missing or unreadable file; nothing when a line's weight
// could not be computed.
std::optional<double> barlistfiletotalwt(std::string_view name);

} // namespace tlv
