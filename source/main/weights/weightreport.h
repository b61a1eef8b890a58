// The weight report of a release, a job or all jobs: the weight-by-size table the release and
// job records hold (20 size columns by shipped straight, shipped bent, unshipped straight and
// unshipped bent, whole pounds) as a 55-character text table, in pounds or kilograms.
#pragma once

#include "records/fieldtable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

using weighttotals = array2d<std::int32_t, 20, 4>;
// The same table with 64-bit cells, for sums over many jobs.
using weighttotals64 = array2d<std::int64_t, 20, 4>;

// The report's bytes: the title, the unit note and the heading, each under a rule of 55
// underscores; then the totals row (20) and rows 1 to 19, each as an empty line, the row and a
// rule, leaving out rows whose four values add up to 0. A category figure that rounds to 0 is
// blank; the row total (taken from the sum in pounds) always shows. Kilograms (x 0.4536)
// relabel rows 2 to 12 with their soft metric sizes; `hardmetric` labels rows 3, 4, 6, 7 and 9
// to 12 with the hard metric sizes 10 to 55. The notes (what the table could not hold as the
// store keeps it) follow under an empty line, each broken into lines of 55 characters.
std::string jobweightreporttext(const weighttotals& table, std::string_view title, bool pounds, bool hardmetric,
                                const std::vector<std::string>& notes = {});
std::string jobweightreporttext(const weighttotals64& table, std::string_view title, bool pounds, bool hardmetric,
                                const std::vector<std::string>& notes = {});
// The report written to the temporary text file; false (and the user told) when it could not be.
bool jobweightreport(const weighttotals& table, std::string_view title, bool pounds, bool hardmetric,
                     const std::vector<std::string>& notes = {});
bool jobweightreport(const weighttotals64& table, std::string_view title, bool pounds, bool hardmetric,
                     const std::vector<std::string>& notes = {});
// jobweightreport in pounds unless site code 101 or 102 is set.
bool jobweightreportbymode(const weighttotals& table, std::string_view title, bool hardmetric,
                           const std::vector<std::string>& notes = {});

} // namespace tlv
