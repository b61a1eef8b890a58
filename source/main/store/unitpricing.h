// Unit pricing files (\TALVERN\DATA\UNITPRIC\ on the data drive, named by a job number or
// "default"; no extension): `matcount` rows of 20 values, one value a line, row by row. Value 1
// is a material's mat6, then the customer's item numbers and unit prices for straight, light,
// heavy and stock items and the price unit code; values 11 to 20 are carried. A file that
// holds no material name yet is offered to be filled from the materials table.
#pragma once

#include "store/setuptables.h"
#include "store/storeresult.h"

#include <string_view>

namespace tlv {

inline constexpr int unitpricvalues = 20;

// Reads the file (the file-name part of `name`, so a full path names the file of that name in
// the UNITPRIC folder, which is created when missing) into the table, made `matcount` x 20
// first; lines beyond the table are not read. A missing file (or a name that is no plain file
// name) leaves the table as given. When no row has a material name, asks
// "<name>: File is empty; Initialize it with Size/Gr Short Names" (Yes, No) and then the size
// mode ("Enter Size Mode: I or S or H", the job's szish or "I" offered); on Yes every
// material whose size letter `ish` is blank, or equals the answer, or any material when the
// answer is blank, fills the next row's value 1 with its trimmed mat6, and the table is
// written back (not in read-only mode). Failing reads and writes go through the retry policy.
void fgetunitpricfile(std::string_view name, text_table& table);

// Writes rows 1 to `matcount` of the table (20 values each, one a line; the table must have
// that many rows) to the file of that name (the folder is not created). Nothing in read-only
// mode.
store_result fputunitpricfile(std::string_view name, const text_table& table);

} // namespace tlv
