// The shipment screen's two reports: the shipper listings ("List Shippers") and the stock
// received versus shipments comparison ("Shpd vs Rec'd"), with the rules they are made of.
#pragma once

#include "records/shiprec.h"
#include "store/totalschart.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

class zzzship;

// The choices of one shipper listing.
struct listing_choices {
    bool landscape = false;
    bool releaselines = false;
    std::string starttext, endtext; // "ALL" and "" for every shipper
    double startno = 0, endno = 99999999;
    bool undated = false;           // shippers without a valid delivery date are listed
    bool alldelivery = true;
    std::string deliverystart, deliveryend; // MM/DD/YY
    bool fabfilter = false;
    std::string fabstart, fabend;
    int sort = 1;                   // 1 shipper, 2 job, 3 delivery, 4 fab, 5 contractor, 6 job name
};

// The file names of the shipper folder (listed once) that a listing or the stock report reads:
// with "ALL" (`all`) the names whose file is a whole shipper record holding its own number;
// else the names whose digits' number lies in one of the ranges (and that begin with the
// start's letter when the start text begins with one).
struct shipper_range {
    double first = 0, last = 0;
};
std::vector<std::string> shippernamesinfolder(const std::vector<std::string>& folder, bool all,
                                              const std::vector<shipper_range>& ranges, std::string_view letter);

// The sort key of a shipper for the listing's sort choice. Dates sort by year, month and day,
// shippers without the date after all others.
std::string listingsortkey(const shiprec& rec, int sort);
// The text of the listing of the shippers (in the order given) as it is written to the file:
// pages, headings, lines and end lines, each line ended by CR LF. `company` is the first line of
// the letterhead, `now` the date and time text of the headings.
std::string shipperlistingtext(const std::vector<shiprec>& shippers, const listing_choices& c,
                               std::string_view company, std::string_view now);

// The ranges of the stock report's text ("12345-12360,12372"), up to the first blank field.
// Each shipper number is read whole, a whole number from 1 up ("12a", "000", "-200" are none);
// with one that is none no range comes back, and `refused` (when given) names it ("the shipper
// number 12a is not a number").
std::vector<shipper_range> stockreportranges(std::string_view text, std::string* refused = nullptr);

// The stock lines of the heat records received between the two dates (MM/DD/YY, both
// included): one piece of the material named by the size-grade (exactly, as mat12), its
// length the pounds received over the pounds per foot times 48. The first line is empty; a
// record whose material is not found stays an empty line.
std::vector<barline> stockreceivedlines(const std::vector<certrec>& certs, std::string_view from, std::string_view to);

// The chart of a release's or the stock's lines added into the target: sizes that are no
// rebar weigh nothing, labour is cleared, kilograms become pounds in metric mode.
void addstockreportchart(std::vector<barline> lines, totals_chart& target);

// The reports, as the buttons run them.
void shipperlistingsreport(zzzship& screen);
void shipmentsversusstockreceivedcomparisonreport(zzzship& screen);
// The listing written to the temporary text file, shown in the big viewer and printed:
// landscape on the wide printer, portrait on the report printer.
void printshipperlisting(bool landscape);

// The received-versus-shipped table printer: the standard one is the weight reports' table
// (weights/chartreports.h); a test may install its own. False: nothing was written.
struct recdvsshipped_args {
    const totals_chart& received;
    const totals_chart& shipped;
    std::string title, heading1, heading2;
};
using recdvsshipped_fn = bool (*)(const recdvsshipped_args& args);
void install_recdvsshippedchart(recdvsshipped_fn fn);

} // namespace tlv
