// Stock-and-lap files: per bar size (rows 1-13 the imperial sizes 2-12, 14, 18 in quarter
// inches; rows 14-21 the metric sizes 10-55 in millimetres) the stock length and the lap
// length, one length text a line. The active table comes from a job's own file
// (\TALVERN\DATA\STOCKLAP\ + job number), else the company's Stocklap.c<n>, else the shop's
// Stocklap.TXT; Stockla3.TXT keeps three alternative tables.
#pragma once

#include "records/fieldtable.h"
#include "store/setuptables.h"
#include "store/storeresult.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

inline constexpr int stocklaprows = 21;
inline constexpr int stocklapimperialrows = 13;

// The active table: (row 1..21, 1 stock length or 2 lap length).
extern array2d<std::int32_t, 21, 2> stklaptable;
// The three alternative tables: (row, value, set 1..3).
extern array3d<std::int32_t, 21, 2, 3> stkla3table;

// The folder of the jobs' own files, `datadrive` + \TALVERN\DATA\STOCKLAP (no trailing
// backslash), created when missing.
std::string stklapfolder();
// The path of a job's own file: the folder, "\" and the file-name part of the trimmed name;
// "" for a blank name or one that is no plain file name.
std::string stklapfilepath(std::string_view name);

// Fills stklaptable (all 0 first) from the job's file when it exists, else from
// Stocklap.c<company> in `systemfolder` when the company is not 0 and that file exists, else
// from Stocklap.TXT; with none of them the table stays 0. Rows 1-13 are read as imperial
// lengths and rows 14-21 as metric ones, whatever the job's unit. Failing reads go through
// the retry policy. A line whose length the editor would refuse (stocklaplengthfault) is
// taken as 0: such lines are said once in the run (refusedvalues: "The stock and lap file …
// holds lengths that cannot be kept:" and each line, its text, its row and why).
void fgetstklapfile(std::int16_t company, std::string_view jobname);
// fgetstklapfile(0, ""): the shop's default table.
void loadstklapdefault();
// Fills stkla3table from Stockla3.TXT (126 lines: set 1, 2, 3); without that file each set
// becomes the default table (and stklaptable is loaded with it). Lengths the editor would
// refuse are taken as 0 and said, as above.
void fgetstkla3file();

// Why a stock or lap length cannot be kept in the tables ("" when it can): a length below 0,
// or one longer than a length cell shows whole (lengthshownwhole in the plain form: up to
// 999-11 and quarter inches below 100 feet, up to 999999 mm), which the bar lines, function
// inputs and stock texts it fills would show cut. The editor refuses what this refuses, the
// readers take it as blank and the writers write no such length.
std::string stocklaplengthfault(std::int32_t length, bool imperial);
// The same for a length text read as `length` (parselengthunits in the row's unit), which is
// also below 0 when a minus sign stands before its feet (lengthtextbelowzero: "-5-00"), and is
// none when it is not in the length form (lengthtextfault: "12abc", "5-13").
std::string stocklaplengthfault(std::string_view text, std::int32_t length, bool imperial);

// The line text of a length that reads back as the same length in the row's unit: the text
// lengthtotextunits gives when it does, else the whole form: the feet, "-", two inch digits
// and the quarter digit (150-061), or all the millimetres. "" for 0; nothing when no text
// reads back as the length (a negative one). The writers write only the lengths
// stocklaplengthfault takes.
std::optional<std::string> stocklaplengthtext(std::int32_t length, bool imperial);
// The size label of a row ("Imperial Size 5", "Metric   Size 15").
std::string stocklaprowlabel(int row);

// Writes stklaptable as 42 length texts (rows 1-13 imperial, 14-21 metric, each as
// stocklaplengthtext gives it) to the path, or to Stocklap.TXT for an empty path. A length
// that stocklaplengthfault refuses, or that no text reads back as, fails the write before
// anything is written, naming its row.
store_result fputstklapfile(std::string_view path);
// Writes stkla3table to Stockla3.TXT, set by set, by the same rule.
store_result fputstkla3file();

} // namespace tlv
