// The body of the estimating list: one row of seventeen slots for every line of the working
// copy, the column heading row of each page, the rows that explain a function-code line (its
// inputs, the bars it generates), and the export file that receives every row printed while
// the list runs (sixteen fields, commas made blanks, never quoted).
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// How the list explains function-code lines: 0 not expanded, 1 inputs, 2 generated bars,
// 3 both, 4 replaced by their bars (the working copy holds them already).
struct estlist_listing {
    int expansion = 0;
    int fchoice = 4;     // the F field in the LA (1), EP (2) or A/D (3) column, or left out (4)
    std::string grade;   // the release grade
};

// Prints the current row texts on line y, then writes them to the export file when it is open.
void estprintrow(double y);
// The column heading row on line firstline.
void estcolumnheads(const estlist_listing& how);
// The slot texts of one line's row (comment lines: the long comment; bar lines: the fields,
// special quantities and the weight, "Not Calc" where the bars of a function line are not known).
void estlinerow(barline& line, const estlist_listing& how);
// The multiplier text of slot 16: "" for 1, 0 or less (or preference line 456), else the
// shortest decimal text of the single, no leading zero, at most 5 characters.
std::string estmulttext(float mult);
// The input rows and generated rows of an expansion (at least one row each).
std::vector<std::string> estinputrows(barline& line);
std::vector<std::string> estgeneratedrows(barline& line, std::int32_t index);
// The whole listing of the working copy (1-based); ends the last page.
void estlistlines(std::vector<barline>& lines, const estlist_listing& how);

// --- The export file -----------------------------------------------------------------------
// Opens (replacing) the export file; false, with the reason in `why`, when it cannot be opened.
bool estexportopen(const std::string& winpath, std::string& why);
bool estexportisopen();
// Closes the file when it is open; false when a write or the close failed.
bool estexportclose();
// The 16 fields of the current row joined by commas.
std::string estexportrow();

} // namespace tlv
