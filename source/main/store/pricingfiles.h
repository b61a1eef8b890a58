// The small files of estimating and pricing: the SAC code lists (bid item codes) in
// \TALVERN\DATA\ESTIMATE\, the pricing parameters (pricparm.TXT, 100 rows of three price
// columns, and ppptr.TXT, the column in use) and the bend unit prices (bupS.TXT, 200 lines
// of four 10-character fields).
#pragma once

#include "records/fieldtable.h"
#include "store/storeresult.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The pricing parameters (row 1..100, price column 1..3), texts as stored.
extern array2d<std::string, 100, 3> pricparms;
// The price column in use, 1 to 3.
extern std::int16_t pricingmode;
// The bend unit prices, entries 1 to 200 (element 0 is not used): bend type, standard
// price, long length and long price, 10 characters each.
extern std::array<std::string, 201> buptable;

// The SAC codes into `list` (1-based; element 0 is not used). The file is SACCODES.C<n> when
// the company index n is not 0 and that file exists; else, with company 0 and a job number
// given, SACCODES-<job>.txt when it exists; else SACCODES.TXT. Each line is trimmed, every
// quote-comma-quote and then every remaining double quote becomes one blank, it is upper-cased
// and trimmed again; non-blank results are kept in order. Without a file, or with blank lines
// only, the list is one empty text. Failing reads go through the retry policy.
void fgetsaccodes(std::int16_t company, std::string_view job, std::vector<std::string>& list);

// The folder of pricparm.TXT: \TALVERN\DATA\ESTIMATE\PRICPARM\ on the data drive when
// preference line 504 is set (estpricparmfolder), else `systemfolder`.
std::string pricparmfolder();

// Fills pricparms (all empty first) from pricparm.TXT, three lines a row; when it exists,
// also takes pricingmode from the first line of ppptr.TXT in `systemfolder` (a whole number,
// read whole: one that is none is said once in the run, refusedvalues) and puts a pricingmode
// outside 1..3 to 1. Without pricparm.TXT the table stays
// empty and only a pricingmode outside 1..3 is put to 1. Failing reads go through the retry policy.
// A value that is no number (pricparmfault) is taken as blank, such lines said once in the
// run (refusedvalues).
void fgetpricparm();
// Writes the 300 values and ppptr.TXT (pricingmode, put to 1 first when outside 1..3).
store_result fputpricparm();

// Why a pricing parameter cannot be kept ("" when it can): a text that is not one number read
// whole (outsidenumber: "12abc", "$12"); a blank one can.
std::string pricparmfault(std::string_view text);

// Why an entry of the bend unit prices cannot be kept, naming its field ("Price Std 12abc is
// not a number"); "" when it can: each price is a number read whole, the long length a length
// in the length form, not below 0; blank fields can.
std::string bupentryfault(std::string_view entry);

// Fills buptable from readdatadrive() + \TALVERN\SYSTEM\bupS.TXT: each of the 200 entries
// 40 characters (a line's first 40, blank-padded) when the file exists, empty texts when it
// does not; then writes the table back, but not after a failed read nor in read-only mode. A
// field bupentryfault refuses is taken as blank, such lines said once in the run, and the file
// is then not written back (it keeps what it holds until the screen mends it).
void fgetbupfile();
// Writes entries 1 to 200, one a line, as they stand.
store_result fputbupfile();

} // namespace tlv
