// The pin-size tables: per bending class and size column, the diameter of the bending pin
// and the deduction of one 90-degree bend, kept in PINSIZES.TXT and PINSIZ90.TXT (or their
// .ALT pair while altbenddatafiles is on) in \TALVERN\DATA\BENDING\ of the data drive.
//
// Classes: 1 heavy bending, 2 light bending, 3 read and written but not shown. Columns:
// imperial bar number n in column n (2 to 11, 14 and 18 used; the files skip 1, 12, 13, 15,
// 16 and 17), or in the optimum-shearing size-code mode (parmsossizemode) the size codes in
// columns 1 to 12 and every column 1 to 18 in the files. A file is plain text, one number a
// line, class by class and column by column; readers also take commas and blanks between
// numbers. Pins are quarter inches (millimetres in the size-code mode), deductions inches
// with decimals (millimetres in the size-code mode).
#pragma once

#include "store/storeresult.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// [class][column]; class 0 and column 0 stay 0.
using pindiametertable = std::array<std::array<std::int16_t, 19>, 4>;
using deduct90table = std::array<std::array<float, 19>, 4>;
extern pindiametertable bdtableint;
extern deduct90table bdtablereal;

// Why a pin diameter (quarter inches, millimetres in the size-code mode), rounded to a whole
// number, cannot be kept ("" when it can): past the 16 bits of the table, or (`shown`, the
// classes the editor shows) below 0 or longer than the editor's length cell shows whole
// (lengthshownwhole in the plain form of its unit). The editor refuses what this refuses.
std::string pindiameterfault(double value, bool shown = true);
// Why a deduction cannot be kept: it is no finite 4-byte float.
std::string deductionfault(double value);

// Reloads both tables (all 0 first). A missing .ALT file falls back to its .TXT twin; a
// missing file leaves its table 0, a short file the rest of it, extra numbers are not read.
// A read that keeps failing is retried a bounded number of times and then given up (what was
// read stays). A number the editor would refuse (pindiameterfault, deductionfault; for the
// third class only what the table cannot hold) is taken as 0, and such numbers are said once
// in the run (refusedvalues), naming the file, each line, its class and size and why.
void fgetpinsizes();

// Writes both tables to the pair of the current choice (no fall-back), each file replaced
// atomically: a failed write leaves the old file whole. Numbers are written as a print
// statement does: a blank for the sign of a value not negative, no leading zero before the
// point, a trailing blank (' 15 ', ' 1.8 ', ' .5 '); a deduction with the fewest digits that
// read back as the same float (numtextexact: ' 12.345679 '), so what is read is what was
// written. Both files are tried; the result says which failed, and why.
store_result fputpinsizes();

// The path of PINSIZES or PINSIZ90 (`name`) with the current extension.
std::string pinsizefilepath(std::string_view name);

} // namespace tlv
