// The export record of one printed tag: a line of double-quoted, comma-separated values that
// describes the tag's bar line (release, tag number, quantity, size, kind, grade, weight,
// lengths, mark, bend type and the twelve bend dimensions, note, date). The tag run writes
// one such line per printed tag when an export file was asked for.
#pragma once

#include "records/barline.h"
#include "tags/tagfields.h"

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The fields of the record, in order, before quoting: 25, or 27 when the own company is
// customer Bruntel (the line's coating code and varying-bars group follow the date). Every
// field is trimmed; a blank one is "NULL".
//   1 `release` (the release number, or "COM" in a combined run)
//   2 tag field 32 without "TAG" and "#"      3 tag field 2      4 tag field 3
//   5 "R" rebar, "S" rebar by an alternate size name, "M" mesh, "A" anything else
//   6 tag field 36
//   rebar only: 7 the whole part of `weight`, 8 the tag length, 9 the cut length (the tag
//   length when the cut length is 0 or less), 11 the bend type or "STR" when straight,
//   12..23 (bent only) dimensions A B C D E F G J O H K R as length texts
//   10 mark   24 note   25 today as MM/DD/YY
std::vector<std::string> tagexportfields(std::string_view release, double weight,
                                         const barline& line, const tagfieldarray& fields);

// The record line, without a line break: each field in double quotes, a double quote inside
// a field doubled, commas between the fields and none after the last.
std::string tagexportrecord(std::string_view release, double weight, const barline& line,
                            const tagfieldarray& fields);

} // namespace tlv
