// Bundling files (\TALVERN\DATA\BUNDLING\ on the data drive, named by a job number or
// "default"; no extension): 30 rows of 18 values, one value a line, row by row. Rows are bar
// sizes and mesh kinds; a row holds the most pieces and pounds per tagged bundle for
// straight, bent, stirrup-and-tie and standee bars, then five stock lengths with their
// pieces per stock bundle. This file reads and writes the texts and turns them into the two
// number tables of the tag run.
#pragma once

#include "store/setuptables.h"
#include "store/storeresult.h"
#include "store/textlines.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

inline constexpr int bundlingrows = 30;
inline constexpr int bundlingvalues = 18;

// (size row 1..30, 1 pieces or 2 pounds, category 1 straight, 2 bent, 3 stirrups and ties,
// 4 standees).
using bundlelimits_table = array3d<std::int32_t, 30, 2, 4>;
// (size row 1..30, 1 pieces per stock bundle or 2 stock length in quarter inches, stock
// entry 1..5).
using bundlestock_table = array3d<std::int32_t, 30, 2, 5>;

// The folder of the bundling files on the data drive, with its closing backslash.
std::string bundlingfolder();

// The path of the bundling file of that name; "" when the name is no plain file name.
std::string bundlingfilepath(std::string_view name);

// The row label of file row 1..18 as the editor shows it ("Size 2" .. "Size 18", "RW 2.9",
// "Sheets"), "row n" past them; the header of column 1..18 ("STR QTY", "STK LEN 5").
std::string bundlingrowlabel(int row);
std::string bundlingcolumnheader(int column);

// Why a value of column 1..18 cannot be kept ("" when it can): a quantity or weight (every
// column but the stock lengths) is a whole number 0 to 99999, what the editor's cells of five
// characters hold, read whole (outsidenumber: "12abc" and "2.5" are refused); a stock length
// (columns 10, 12, 14, 16, 18) is an imperial length text in the length form
// (lengthtextfault) not below 0 (lengthtextbelowzero) that a length cell shows whole (up to
// 999-11, quarter inches below 100 feet). A blank value reads as 0 and is kept. The editor
// refuses what this refuses.
std::string bundlingvaluefault(int column, std::string_view text);

// Reads the file of that name into the table (made 30 x 18 first), one line a cell, lines as
// they stand; the file's end leaves the rest empty. A value bundlingvaluefault refuses is
// taken as blank, and such lines are said once in the run (refusedvalues), naming the file,
// each line, its row and column and why. Creates the BUNDLING folder when missing.
// A missing file (or a name that is no plain file name) leaves the table as the caller gave
// it. Failing reads go through the retry policy (`how`); a read that failed for good is
// `failed` with the table as given. So is a file cut short (fewer than its 540 lines, a last
// line without its end, a NUL byte): it is said once and never saved over (refusecutfile).
read_status fgetbundlingfile(std::string_view name, text_table& table,
                             file_retry how = file_retry::retry);

// Writes the 540 cells of a 30 x 18 table row by row (the folder is not created). Nothing in
// read-only mode.
store_result fputbundlingfile(std::string_view name, const text_table& table);

// The size row of file row i: rows 1-10 are sizes 2-11, row 11 size 14, row 12 size 18, rows
// 13-24 size rows 19-30; 0 for rows 25-30, which the number tables do not take.
int bundlingsizerow(int filerow);

// Reads the file (fgetbundlingfile, so refused values are blank) and fills both tables (all 0
// first; a missing file leaves them 0). Values 1 to 8 and the stock pieces are the leading
// number of the text rounded (halves to even); stock lengths are imperial length texts
// (parselengthunits) in quarter inches. A file that could not be read fails with the reason,
// both tables 0.
store_result loadbundlinglimits(std::string_view name, bundlelimits_table& limits,
                                bundlestock_table& stock, file_retry how = file_retry::retry);

} // namespace tlv
