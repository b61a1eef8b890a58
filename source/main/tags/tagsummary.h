// The summary tags of a run (styles 22 and 25): the run's chart of bars and weights by
// material and coating column, which the run fills from its printed lines before it asks for
// the summary tags, and the summary lines drawn from it.
//
// The chart is the totals chart of the bar-list totals (weights/totalsengine.h): material rows
// 1..matcount with the total row at matcount, category 5 (all), set 1, coating columns 1 all
// bars, 2 uncoated, 3 epoxy. Pieces are measure 1, weights measure 2 (the job's weight unit).
#pragma once

#include "store/totalschart.h"
#include "tags/tagfields.h"

#include <string>

namespace tlv {

// The run's chart (empty until the run fills it).
extern totals_chart tagbundles;

// Bars and weight of a material row in a coating column; 0 outside the chart. Row 100 reads
// the total row, as some layouts address it.
double tagbundlebars(int row, int coating);
double tagbundleweight(int row, int coating);
// The chart's total row (matcount).
int tagbundletotalrow();

struct tagsummaryform {
    int coating = 2;               // the chart column read
    bool metricweights = false;    // weights as they stand (else pounds x 0.4536 to kilograms)
    bool roundcount = false;       // bar counts rounded to whole numbers first
    bool roundweightfirst = false; // the weight rounded before the conversion, and after it
    std::string unit = " kg";      // after the weight
    bool signspace = false;        // the tag count with a leading sign space (" 5 TAGS")
};

// Fills the summary fields of a tag: one 50-character line per listed material (count above 0,
// and a rebar material or the total row) into fields 81 onwards, never past field 99; the TOTAL
// line into field 100; the tag count and " TAGS" into field 79.
void tagsummaryfields(tagfieldarray& fields, const tagsummaryform& form, std::int32_t tagcount);

// Prints fields 80 to 89 and then 100 (one empty line before it) and field 79 on the line after,
// at x and y0 + n x pitch: bold 8 points three quarters of a row apart when 7 or more of fields
// 80 to 100 are not blank, else bold 10 points a row apart.
void printtagsummarylines(const tagfieldarray& fields, double x, double y0);

} // namespace tlv
