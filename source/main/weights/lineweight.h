// The weight of one bar line as the rest of the system sees it (pounds, also for metric
// jobs: callers that show kilograms multiply by 0.4536), the optional weight mark-up per bar
// size (markuppersize.txt in the misc folder), the signed multiplier of a line and the
// rounding of a length for weights that the bend count uses.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tlv {

struct barline;

// Mark-up percentages by bar size number 1..20 (row 0 unused): column 0 plain bars, column 1
// epoxy-coated bars; 0 where the file gives nothing. Read at most once a run.
extern std::array<std::array<double, 2>, 21> wtmarkuppersize;
// True once markuppersize.txt has been found and read.
extern bool wtmarkupon;

// What one function-code generation gave: `built` false when the code's branch is not in
// this version yet (no lines, no weight); `failedsteps` the steps that failed and were
// skipped (a length or count out of range), so the lines may be incomplete; `linecount` the
// lines generated.
struct fcnbars_outcome {
    bool built = false;
    int failedsteps = 0;
    int linecount = 0;
    std::string notice = {}; // why the branch made no lines, when it says so
    bool complete() const { return built && failedsteps == 0; }
};
// The text that tells the user, once, that a generation was incomplete, or why its branch
// made no lines ("" when complete and silent, or not built).
std::string fcnincompletetext(const fcnbars_outcome& outcome);

// The weight of the bars a function-code line generates, nothing when it cannot be known
// (the code's branch is not built, or steps failed); the function-code generator installs
// it, tests install their own. An empty function removes it.
using fcnweight_generator = std::function<std::optional<double>(const barline& line, bool imperial)>;
void install_fcnweight_generator(fcnweight_generator generator);

// The bar lines a function-code line generates (1-based, element 0 unused; each carries the
// function line's F, REL, L, coating, required, size-grade, sign, times and multiplier) and
// their total weight; installed by the function-code generator beside the weight, which
// runs it on a copy of the line. An empty function removes it.
using fcnbars_generator =
    std::function<fcnbars_outcome(const barline& line, std::vector<barline>& bars, double& weight)>;
void install_fcnbars_generator(fcnbars_generator generator);
// Fills `bars` (element 0 and the generated lines only) through the installed generator;
// `built` false, with `bars` holding element 0 only, while none is installed.
fcnbars_outcome fcngeneratebarlines(const barline& line, std::vector<barline>& bars, double& weight);

// lineweightexpand with the job's length unit.
double lineweight(barline& line);
// A line weight as its whole-pound field keeps it: rounded; 0, after the message "Line Weight
// Too Large", when it is a billion pounds or more.
std::int32_t keptlineweight(double w);
// The weight of a line. Its code is looked up and rewritten to its table form (fcnlookup);
// a line without a function code (its code then cleared) weighs what its material gives
// (accunitscompute); a function-code line weighs 0 outside estimating mode, and in
// estimating mode the bars it generates. While that weight is not known (no generator, a
// code without its branch, a generation with failed steps): 0 here, and lineweightknown
// says so.
double lineweightexpand(barline& line, bool imperial);
// lineweightexpand, or nothing for a function-code line in estimating mode while no
// function-code generator is installed. What shows or stores a weight asks this one.
std::optional<double> lineweightknown(barline& line, bool imperial);
// The material weight alone (accunitscompute), with no function-code handling.
double lineweightplain(const barline& line);
// lineweight with the scrap mark-up, while scrappercent is above 0 and at most 99: the
// file's plain percentage for the line's size (its imperial bar number in metric mode), or
// its epoxy percentage when the line or the current release is epoxy-coated and the file
// gives one; scrappercent where the file gives nothing.
double lineweightmarkup(barline& line);
// lineweightmarkup, or nothing when the line's weight is not known (lineweightknown).
std::optional<double> lineweightmarkupknown(barline& line);
// Reads markuppersize.txt the first time it is called in a run: lines "size,plain[,epoxy]";
// lines without a comma and sizes outside 1..20 are skipped. Each number is read whole: a size
// that is no whole number, and a percentage the general mark-up (line 67) would not take (no
// number, below 0, above 99: "5,-250", "5,1e400"), are said once in one message naming each
// line, and that size takes line 67's mark-up.
void loadmarkuppersize();

// (req, or 1 when 0) x (estmult, or 1 when 0) x (times, or 1 when 0), negated when
// plusminus is "-". The quantity is not part of it.
double linemultiplier(const barline& line);

// A weight as every paper prints it as a whole number (tags, load lists, the bar list, the
// totals chart, the range totals): rounded to the nearest, halves up (away from 0 below 0), as
// the tag and line weights have always rounded. A total rounds the exact sum of its weights
// once, never a sum of weights already rounded.
double wholeweight(double weight);
// Pounds in kilograms, the factor every paper uses.
inline double poundstokg(double pounds) { return pounds * 0.4536; }
// A printed weight in the other unit as the tags that print it give it: kilograms x 2.2046 in
// pounds, or pounds x 0.4536 in kilograms, cut down to a whole number (toward minus infinity;
// 115 kg is 253 lb, not the 254 a rounding gives). Worked on the product's decimal figures, so
// that a product that is whole (5000 kg is 11023 lb) is never cut a unit short.
double wholepoundsofkg(double kilograms);
double wholekgofpounds(double pounds);

// value - 0.5 (the value itself with parmline295); with the second rounding option
// (preference line 16) then, in imperial mode, 0.25 less, 0.5 less or 0.25 more for a length
// remainder of 1, 2 or 3 quarters (a negative length matches none), and rounded to a whole
// number (halves up). A negative result gives 0 unless parmline593 is set or `allownegative`.
double roundlenforwt(double value, std::int32_t length, bool allownegative);

} // namespace tlv
