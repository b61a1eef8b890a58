// The run files exchanged with the separate optimum-shearing program in
// \talvern\data\osrunid\ on the data drive: the names of a run id's files, the .BWS file of a
// run's bar lines (500-byte bar-line records from byte 1, no header) and the .INP run record
// the other program leaves.
#pragma once

#include "records/barline.h"
#include "records/osrunrec.h"
#include "store/storeresult.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// `datadrive` + \talvern\data\osrunid\ .
std::string osrunfolder();
// The run folder (created when missing) + the trimmed id + ".INP"; "" when the id cannot be a
// plain file name.
std::string osruninpname(std::string_view id);
// osruninpname upper-cased, with ".INP" replaced by ".TXT".
std::string osruntxtname(std::string_view id);
// osruntxtname with ".TXT" replaced by ".BWS".
std::string osrunbwsname(std::string_view id);

// With a count above 0: replaces the run's .BWS file with lines 1 to the end of `lines`
// (1-based; element 0 is not used) as 500-byte records; otherwise deletes the file when it
// exists. Failing steps are retried 0.1 s apart (bounded, then the quit question); waits
// 0.1 s before returning.
store_result fputosrunbws(std::int32_t count, const std::vector<barline>& lines,
                          std::string_view id);

// Reads the run's .INP record into `rec` (cleared first; a shorter file leaves the rest
// zero). A blank id or a missing file leaves `rec` as it was and is no error; a file that
// cannot be read is an error for the caller.
store_result fgetosruninp(std::string_view id, osrunrec& rec);

} // namespace tlv
