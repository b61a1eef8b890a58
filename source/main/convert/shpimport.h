// The .shp bar-list files of another system: one bar line per record in fixed columns, with
// its own bend-type codes and dimension order. Pure over the bytes (Windows-1252 kept): control
// characters are dropped from each line in memory (the columns after one shift left by one),
// lines end at LF, CR LF or CR.
#pragma once

#include "convert/importer.h"

#include <cstdint>
#include <string_view>

namespace tlv {

// One length field as it lies in the record: metric, the leading number in millimetres (above
// 32000 reads 0); imperial, FFFIIQ read from the field padded on the left to 6 characters (a
// leading number of 0 or less is taken as it stands). Rounded to a 16-bit whole number; a
// value beyond that range reads 0.
std::int32_t shplength(std::string_view field);

// Reads the records into out.lines (1-based): a record with a length field out of range is
// not read and is named in out.notread; records without quantity or tag length are dropped;
// sizes, marks, lengths with the rounding options, translated bend types and the dimensions
// placed by whether the record gives a cut length. Lengths are not computed here.
void importshpfile(std::string_view bytes, import_output& out);

// The reader of the importer interface. Always true.
bool readshpfile(std::string_view bytes, std::string_view path, import_output& out, relline& release);

} // namespace tlv
