// The small settings files of single screens: the estimating list choices (parmelis.TXT), the
// sort options (parmsort.TXT), the CAD callout choices (stddetalc.txt), the shipping options
// (PARMSBOL.TXT, read only), the optimum-shearing program's size codes (parmsOS.txt, read
// only) and the size-code lookup that uses them. Readers only turn choices on (or, where
// said, set them either way); a missing file leaves every choice as it was.
#pragma once

#include "store/storeresult.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// The estimating list choices; the file keeps the ten marked with their line.
struct estlistchoices {
    bool estlenimperial = false;   // lengths in feet-inches (not stored)
    bool esttotalsonly = false;    // 1 "ONLY Totals Page"
    bool estcancelled = false;     // the choices dialog was cancelled (not stored)
    bool estexpanded = false;      // 2 "Expanded List"
    bool estexportcsv = false;     // 9 "Export Barlines to Excel compatible file"
    bool estsubtotalsbyf = false;  // 3 "Subtotals Report per F field grouping"
    bool estcommentsafter = false; // 4 "Comments After Totals"
    bool estnograndtotals = false; // 5 "Suppress Grand Totals"
    bool estcompress = false;      // 6 "Compress lines, no boxes"
    bool estnosubtotals = false;   // 7 "Suppress Substructure Totals"
    bool estcoversheet = false;    // 8 "Edit/Print Cover Sheet"
    bool estweightlbs = false;     // 10 weights in pounds; false: kilograms
};
extern estlistchoices estchoices;

// The sort options of bar lists, lines 1 to 11 of parmsort.TXT in this order.
struct sortoptions {
    bool sortbysize = false;
    bool sortopt2 = false;
    bool dotsort = false;
    bool sortopt4 = false;
    bool sortbysizestrfirst = false;
    bool sortopt6 = false;
    bool sortopt7 = false;
    bool sortmarkedfirst = false;
    bool sortepfirst = false;
    bool sortbycutlen = false;
    bool sortmeshaccfirst = false;
};
extern sortoptions sortopts;

// The CAD callout choices kept in stddetalc.txt (line in brackets). printkind 0 means no
// format was chosen yet in this run.
// The callout format a new installation starts with, and the one a number outside 1 to 7 in
// the choices file reads as.
inline constexpr std::int16_t calloutdefaultkind = 2;

struct calloutchoices {
    std::int16_t printkind = 0;       // [2] format number 1 to 7
    std::string printheading;         // [1] heading of the callout list
    bool calloutimperial = false;     // [3] "IMPERIAL Callout Lengths"
    bool calloutdrawboxes = false;    // [4]
    bool calloutsort = false;         // [5]
    bool calloutnotes = false;        // [6]
    bool calloutcommentlines = false; // [7]
    bool calloutbentbars = false;     // [8]
    bool calloutstraightbars = false; // [9]
};
extern calloutchoices calloutopts;

// The shipping options of PARMSBOL.TXT (off, off, on at program start).
struct shipperoptions {
    bool shipperflag1 = false; // a new shipper number must be the next one
    bool shipperflag2 = false; // the "Delete Shipper" button is disabled
    bool shipperflag3 = true;  // shippers with a bill-of-lading date are not locked
};
extern shipperoptions shipopts;

// The optimum-shearing program's 12 size codes (elements 1 to 12, upper-cased; element 0 is
// not used). Its size-code mode is app.parmsossizemode.
extern std::array<std::string, 13> parmsossizes;

// parmelis.TXT in `systemfolder`. The reader sets estweightlbs to the job's unit
// (app.imperialmode) first; then lines 1 to 9 reading "T" (trimmed, any case) turn their
// choice on, and a line 10 that is not blank sets pounds unless it is "F". Failing reads and
// writes go through the retry policy.
void fgetparmelis();
// Writes the ten lines "T" or "F" (line 10 "T" for pounds).
store_result fputparmelis();

// parmsort.TXT in `systemfolder`: each flag is true when its line (1 to 11) reads "T"
// (trimmed, any case) and false otherwise, also when the line or the whole file is missing.
// Failing reads and writes go through the retry policy.
void fgetparmsort();
// Writes the eleven lines "T" or "F".
store_result fputparmsort();

// stddetalc.txt in \TALVERN\SYSTEM\MISC\ on `systemdrive`: line 1 trimmed is the heading,
// line 2 the format number (its leading number, rounded; 0 when none), lines 3 to 9 a choice
// that is on exactly when the upper-cased line holds "TRUE". Lines the file lacks leave their
// value alone. One try; a failure changes nothing.
void fgetstddetalc();
// Writes the heading, the format number without blanks and "TRUE" or an empty line for
// each of the seven choices. One try.
store_result fputstddetalc();

// PARMSBOL.TXT in \TALVERN\DATA\shipper\ on the data drive: sets shipperflag3, then reads up
// to 3 lines, each as its first delimited item, value from column 41: line 1 "Y" sets
// shipperflag1, line 2 "Y" shipperflag2, line 3 "N" clears shipperflag3. One try.
void fgetparmsbol();

// C:\TALVERN\system\parmsOS.txt (always drive C:): up to 200 lines, each laid over 100
// blanks; app.parmsossizemode becomes true when the value of line 31 is "Y" or
// `sitecode101` or `sitecode102` is set; parmsossizes become the values of lines 32 to 43,
// trimmed and upper-cased. `lastline` gets the number of the last non-blank line. A missing
// file changes nothing (lastline 0); a file that cannot be read is an error for the caller.
store_result fgetparmsos(int& lastline);

// The index 1 to 12 of the size code that stands for a size-grade text: 0 when the size-code
// mode is off or the text blank; a code equal to the text (trimmed, any case) wins at once;
// otherwise the last code whose leading number exceeds the text's size number
// (sizenumberfromtext); 0 when none does.
int findparmsossize(std::string_view sizegrade);

} // namespace tlv
