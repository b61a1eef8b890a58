// The .shp bar-list files of another system: one bar line per record in fixed columns, with
// its own bend-type codes and dimension order. Pure over the bytes: the records come through
// the record layer (import_records: a byte-order mark passed over, UTF-16 decoded, lines end at
// LF, CR LF or CR), every character in its column as the file holds it.
#pragma once

#include "convert/importer.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tlv {

// One length field of `width` columns as it lies in the record, or nothing when it is not one:
// metric, whole millimetres 0 to 32000 in the field's digits; imperial, FFFIIQ in a 6-column
// field, FFIIQ in a 5-column one (feet, two inch digits 0 to 11, a quarter digit 0 to 3:
// importfeetinches), up to what 16 bits hold. A field shorter than its width (the record ends
// inside it) reads its missing last columns as blank. A blank field is 0.
std::optional<std::int32_t> shplength(std::string_view field, int width = 6);

// Reads the records into out.lines (1-based). A record whose quantity columns make no number
// and whose tag length columns hold no digit is no bar (a title, a rule, a total) and is passed
// over; any other record is a bar: one whose quantity is no whole number not below 0, with a
// length field that is not one (shplength; a feet-inch field the record's end cuts is named as
// cut), without pieces or tag length, or whose size no material knows (importsize: a
// hard-metric job's 15 is its material 15M), is not read and is named in out.notread. Sizes,
// marks, lengths with the rounding options, translated bend types and the dimensions placed by
// whether the record gives a cut length. Lengths are not computed here.
void importshpfile(std::string_view bytes, import_output& out);

// The reader of the importer interface. Always true.
bool readshpfile(std::string_view bytes, std::string_view path, import_output& out, relline& release);

} // namespace tlv
