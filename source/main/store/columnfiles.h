// Column arrangement files of the jobs, estimating jobs and releases screens (rmjob.dat,
// rmejob.dat, rmrel.dat in `miscfolder`): line 1 the arrangement mode ("Standard" or
// "Custom"), then seven lines for each column row (name, standard position, width and
// ON/OFF, custom position, width and ON/OFF), every value kept exactly as written.
#pragma once

#include "store/setuptables.h"
#include "store/storeresult.h"

#include <string>
#include <string_view>

namespace tlv {

// Fills the table (sized by the caller, rows x 7; its size never changes) and the mode from
// the file. A missing or empty file gives an empty mode and leaves the table as it was. A file
// that ends before the table is full leaves the rest as it was, except that a file ending
// while row 39 is read (a job file written before that column existed) gets the whole
// default row 39 ("EstCompar", "39", "8", "ON", "39", "8", "ON"). One try: a file that cannot
// be read counts as missing.
void fgetremapfile(std::string_view path, text_table& table, std::string& mode);

// Writes the mode and every cell row by row, one per line. Nothing in read-only mode. One try.
store_result fputremapfile(std::string_view path, const text_table& table, std::string_view mode);

} // namespace tlv
