// Comma-separated bar lists of other programs: the fixed form (30 header lines into the
// release, then "BARLINE" rows in a fixed column order) and the mapped form (each line a bar
// line, its columns named by the first line of "import-index.csv" in the file's folder). Both
// pure over the bytes, read (the map too) through the record layer (common/importrecords.h: a
// byte-order mark passed over, UTF-16 decoded, Windows-1252 kept); lines end at LF, CR LF or CR.
#pragma once

#include "convert/importer.h"
#include "records/jobline.h"

#include <string>
#include <string_view>

namespace tlv {

// The name of the column map of the mapped form, looked up in the data file's folder.
inline constexpr const char* csvimport_indexname = "import-index.csv";

// Lines are split into fields by splitimportfields (quoted fields keep their commas, a tab
// stays in its field); a blank line, and one whose fields are all empty, is passed over; a
// line with an unclosed quote, a count (quantity, multiplier) that is no whole number or past
// 16 bits, a length past what a bar line takes or a size no material knows (importsize) is not
// read and is named in out.notread, quoting the field as the file holds it; a mark cut to 8
// characters is said in out.changed.

// The fixed form: header lines 2 to 24 into the release's fields, line 25's number into
// out.declaredweight, every later "BARLINE" row a bar line; the converted weight added to
// out.convertedweight. Settings read: the length unit, the materials.
void importcsvbarlines(std::string_view bytes, import_output& out, relline& release);

// The mapped form with the map's first line given: every prepared non-blank line a bar line.
// A blank map line reads nothing and gives false; so does a map position that is no whole
// number not below 0, out.error naming it ("Position 3 of the column map holds 7x, ...").
bool importcsvbyindex(std::string_view bytes, std::string_view indexline, import_output& out);

// Readers of the importer interface. The mapped one reads the map from the data file's own
// folder (path's folder and csvimport_indexname, nothing else); a missing map or a blank first
// line is said in out.error (the insert command plays the error sound), with nothing read.
bool readtekcsv(std::string_view bytes, std::string_view path, import_output& out, relline& release);
bool readcsvbyindexfile(std::string_view bytes, std::string_view path, import_output& out, relline& release);

} // namespace tlv
