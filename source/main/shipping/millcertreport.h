// The mill cert report of one shipper: for every heat of its size chart a row of the heat's
// test data from the mill certificate records, under the firm's letterhead and the shipper's
// header, above the certification statement and a signature line, landscape on the print
// document. Marked heats (a mill company ending in "*IP") print in a section of their own when
// the shipper has both kinds. After the document, each printed heat's own certificate PDF is
// opened from \TALVERN\DATA\SHIPPER\MILLCERTPDF\ on the data drive.
#pragma once

#include "records/shiprec.h"

#include <string>
#include <vector>

namespace tlv {

// What one run printed: the heats of the table rows in print order (every section).
struct certreport_result {
    bool printed = false; // the printer took the report (not cancelled, not refused)
    std::vector<std::string> heats;
};

// Prints the report of the shipper with the heat records (1-based) and runs the PDF step.
certreport_result printcertreport(const shiprec& rec, const std::vector<certrec>& certs);

// The PDF step alone, for the printed heats.
void certreportpdfstep(const std::vector<std::string>& heats);

// The size and grade text of a heat's row for material m: its "Mill Cert Report Print
// Size-Grade" text, with the material's size (its name up to a blank or hyphen) in front when the
// text does not name it ("ASTM A615 GRADE 60" of #5 GR60 prints "#5 ASTM A615 GRADE 60"), so
// every row names its size; the material's name when that text is blank.
std::string certsizegrade(int m);

// The place (tenths of an inch) of a table column and whether it is right-aligned; the
// chemistry layout (25 columns) when `wide`.
double certreportcolumnx(int col, bool wide);

} // namespace tlv
