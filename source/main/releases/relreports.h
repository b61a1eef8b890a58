// The texts of the releases screen's reports: the releases report (75 columns, 25 releases a
// page), the shipper report (110 or 130 columns, pages of 35 counted lines) and the vertical
// view of one release. Each is built from a copy of the screen's releases and gives its lines
// (a page break is a line holding only the form feed); the screen writes them to the
// temporary text file.
#pragma once

#include "records/jobline.h"

#include <functional>
#include <string>
#include <vector>

namespace tlv {

struct releasesreport_options {
    bool selection = false;   // only the releases in `selected`
    std::vector<std::string> selected;
    bool metric = false;      // kilograms (or metric tons)
    bool tons = false;
    bool notes = false;       // the first two notes instead of the material usage
    bool notesort = false;    // sorted by the first note (all-releases mode)
    bool linenumbers = false;
    bool revision = false;    // the revision instead of the order date
    int first = 1, last = 0;  // range of line numbers (all-releases mode)
    std::string date;         // the date of the heading, mm-dd-yyyy
};

// The releases report of the list (records 1..n, element 0 unused). The list is the caller's
// copy: it may be sorted and changed here.
std::vector<std::string> releasesreport(std::vector<relline> list, const releasesreport_options& o);

struct shipperreport_options {
    bool selection = false;
    std::vector<std::string> selected; // picked release numbers, in their order
    std::string titlesuffix;           // " - n Selected Releases" or ""
    bool shipunship = false, taggedheads = false, lightheavy = false, ctrlcode = false;
    bool ordernumber = false, forapproval = false, metricweight = false, tons = false;
    bool sortbyshipper = true;         // off for the customers that keep their order
    bool asksubtotals = true;          // off for those that never get subtotals
    std::function<bool()> subtotals;   // asked at the first end of a shipper group
    std::string date;                  // mm-dd-yyyy
};

std::vector<std::string> shipperreport(std::vector<relline> list, const shipperreport_options& o);

// The vertical view of a release: one 75-character line per shown column, its heading from
// position 1 and its value from position 18 over a line of points.
std::string verticalviewline(const std::string& heading, const std::string& value);

// Writes the lines to the text file (CR LF after each); false when it could not be written.
bool writereportfile(const std::string& path, const std::vector<std::string>& lines);

} // namespace tlv
