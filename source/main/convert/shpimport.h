// The .shp bar-list files of another system: one bar line per record in fixed columns, with
// its own bend-type codes and dimension order. Pure over the bytes (Windows-1252 kept): control
// characters are dropped from each line in memory (the columns after one shift left by one),
// lines end at LF, CR LF or CR.
#pragma once

#include "convert/importer.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tlv {

// One length field as it lies in the record, or nothing when it is not one: metric, whole
// millimetres 0 to 32000 in the field's digits; imperial, FFFIIQ (feet, two inch digits 0 to
// 11, a quarter digit 0 to 3) read from the field padded on the left to 6 characters, up to
// what 16 bits hold. A blank field is 0.
std::optional<std::int32_t> shplength(std::string_view field);

// Reads the records into out.lines (1-based): a record whose quantity is no whole number not
// below 0, or with a length field that is not one (shplength), is not read and is named in
// out.notread; records without quantity or tag length are dropped (a record whose quantity
// columns hold no digit is no bar: a title, a rule, a total);
// sizes, marks, lengths with the rounding options, translated bend types and the dimensions
// placed by whether the record gives a cut length. Lengths are not computed here.
void importshpfile(std::string_view bytes, import_output& out);

// The reader of the importer interface. Always true.
bool readshpfile(std::string_view bytes, std::string_view path, import_output& out, relline& release);

} // namespace tlv
