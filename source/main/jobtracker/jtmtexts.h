// Small texts and times of the job-tracking client: the length and dimension texts of a bar
// line as the bar-line JSON sends them, the time-zone offset the delivery-date refresh sends,
// and the marker file's time, kept as the local clock time in a Windows file-time count.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// Index 0: the text of `length` (tag or cut length) in the job's unit, or the other unit
// with `convert`; 0 gives "". Index 1..12: the line's dimension of that index (`length` not
// read), trimmed, with counts of turns or arcs and the hold marks; 0 gives "". With
// preference line 143 a feet-inch text shows its quarter digit as the fraction text.
std::string jtmlengthtext(std::int16_t index, const barline& line, bool convert, std::int32_t length);

// Minutes to add to local time to get UTC (the standard offset; with `withdaylight`, the
// offset in force when daylight saving time is on). In hours: rounded, a half to even.
std::int32_t jtmtimezonebias(bool inhours, bool withdaylight);

// 100-nanosecond intervals since 1601-01-01 00:00 of a local clock time, and back.
using jtm_filetime = std::uint64_t;

// Read mode: `filetime` gets the file's last-write time as local clock time (0 when the file
// cannot be read). Stamp mode: the file's access and write times become the local clock time
// now, stored without conversion to UTC; `filetime` is not used. Failures say nothing.
void jtmfiletime(std::string_view path, jtm_filetime& filetime, bool read);

} // namespace tlv
