// The totals chart of a line list: weights, quantities and lengths by material row, category,
// measure, line set and coating group, as the totals engine of the estimating list fills it;
// the report option flags that change what the engine counts; and the interface through which
// the data store has a chart filled.
#pragma once

#include "records/barline.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace tlv {

// Cells (material 1..materials, category 1..5, measure 0..3, set 1..2, coating 1..coatings),
// all 0 after resize. Categories: 1 straight, 2 heavy bent, 3 light bent, 4 stock and mill,
// 5 all. Measures: 0 lines, 1 pieces, 2 weight in the job's weight unit, 3 length in feet.
// Sets: 1 all lines, 2 shipped lines. Coatings: 1 all, then the coating groups (3 epoxy).
class totals_chart {
  public:
    void resize(int materials, int coatings);
    int materials() const { return materials_; }
    int coatings() const { return coatings_; }
    double& operator()(int material, int category, int measure, int set, int coating);
    double operator()(int material, int category, int measure, int set, int coating) const;
    // Every cell, for whole-chart changes.
    std::vector<double>& cells() { return cells_; }
    const std::vector<double>& cells() const { return cells_; }

  private:
    std::size_t index(int material, int category, int measure, int set, int coating) const;
    int materials_ = 0;
    int coatings_ = 0;
    std::vector<double> cells_;
};

// Makes every value of the chart non-negative.
void absallvalues5d(totals_chart& chart);

// The report option flags 1 to 10 (element 0 is not used) that reports set around a chart
// run: 2 production lines totalled in estimating form (categories from the bend types,
// function-code lines not expanded), 3 leaves out the stock-length rule, 4 breaks the totals
// out by twelve coating groups. The chart engine never reads them itself: callers that set
// them hand them over through currentchartoptions.
extern std::array<bool, 11> reportchoices;
// Switches report options on for the life of the object and puts the earlier values back when
// it goes, also when an error leaves the scope early.
class report_choices_scope {
  public:
    explicit report_choices_scope(std::initializer_list<int> on);
    ~report_choices_scope();
    report_choices_scope(const report_choices_scope&) = delete;
    report_choices_scope& operator=(const report_choices_scope&) = delete;

  private:
    std::array<bool, 11> saved_;
};

// What the engine counts and how, passed with every run.
struct chart_options {
    bool estimating = false;     // the estimating rules (categories H/L/M, coating columns)
    bool imperial = true;        // the lines' lengths; weights in pounds, kilograms (x 0.4536) otherwise
    // The weights in pounds (false) or kilograms (true) whatever the lengths are, where a
    // paper prints the other unit; unset: as `imperial` says. Each line weighs a whole number
    // of that unit, so that a paper's total is the sum of the line weights it prints.
    std::optional<bool> kilograms;
    bool prodlines = false;      // production lines in estimating form
    bool nostockrule = false;    // the stock-length rule is off
    bool twelvecoatings = false; // 12 coating columns instead of 5
    bool stockrule = false;      // the stock-length rule is wanted (preference line 397)
    bool rebaronly = false;      // the estimating total row adds rebar weights only (line 398)
    bool countlabor = false;     // labor codes that name a material count their pieces there
    // A line of a rebar size with pieces and no length (its bend could not be worked out)
    // counts its pieces and weighs nothing, and is counted in the outcome's `unworked`;
    // otherwise it counts nothing and is counted in the outcome's `leftout`.
    bool countunworked = false;
};
// The options of the working mode: the mode and unit flags, report options 2 to 4 and the
// two preference lines.
chart_options currentchartoptions(bool countlabor);

// What a run could not count. The chart holds everything else.
struct chart_outcome {
    int notexpanded = 0; // function-code lines whose bars could not be generated
    int incomplete = 0;  // function-code lines whose generation lost failed steps
    std::string error;   // a file the run needed could not be read
    int unworked = 0;    // with countunworked: lines counted whose length could not be worked out
    int leftout = 0;     // without countunworked: lines left out whose length could not be worked out
    bool complete() const { return notexpanded == 0 && incomplete == 0 && error.empty(); }
    // The text for the user; "" when complete.
    std::string message() const;
};

// The engine that fills a chart from a line list (1-based).
class totals_engine {
  public:
    virtual ~totals_engine() = default;
    virtual chart_outcome fill(const std::vector<barline>& lines, totals_chart& chart,
                               const chart_options& options) = 0;
};
// The engine in use; nullptr until start-up installs it (a data store that has no engine
// leaves the stored totals as they are and says so).
totals_engine* totalsengine();
// Installs an engine; nullptr removes it. Not owned.
void install_totals_engine(totals_engine* engine);

} // namespace tlv
