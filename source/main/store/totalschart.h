// The totals chart of a line list: weights, quantities and lengths by material row, category,
// measure, line set and coating group, as the totals engine of the estimating list fills it;
// the report option flags that change what the engine counts; and the interface through which
// the data store has a chart filled.
#pragma once

#include "records/barline.h"

#include <array>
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

  private:
    std::size_t index(int material, int category, int measure, int set, int coating) const;
    int materials_ = 0;
    int coatings_ = 0;
    std::vector<double> cells_;
};

// Makes every value of the chart non-negative.
void absallvalues5d(totals_chart& chart);

// The report option flags 1 to 10 (element 0 is not used): 2 classifies lines by the bend
// rules also in estimating mode, 3 leaves out the estimating bundling test, 4 breaks the
// totals out by twelve coating groups.
extern std::array<bool, 11> reportchoices;

// The engine that fills a chart from a line list (1-based) in the current mode; the flag is
// that of the estimating list's totals.
class totals_engine {
  public:
    virtual ~totals_engine() = default;
    virtual void fill(const std::vector<barline>& lines, totals_chart& chart, bool flag) = 0;
};
// The engine in use; nullptr until the estimating list installs one (a data store that has no
// engine leaves the stored totals as they are).
totals_engine* totalsengine();
// Installs an engine; nullptr removes it. Not owned.
void install_totals_engine(totals_engine* engine);

} // namespace tlv
