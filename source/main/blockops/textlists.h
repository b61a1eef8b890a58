// Readers of the comma-separated bar-list texts other detailing systems write, pure over the
// file's bytes, read through the record layer (common/importrecords.h: a byte-order mark
// passed over, UTF-16 decoded; lines end in CR LF, CR or LF; bytes stay Windows-1252): the
// CSF file (BARSET and TEXT lines, with its bend-type translation), the site TXT layout and
// the standard TXT layout. Each accepted line becomes one bar line of the insert buffer, and
// bent lines get their lengths from the bend-type engine. A count (a multiplier too, blank
// counting 1) is read whole from the field as the file holds it; a size no material knows
// refuses its line (importsize). They read the working mode and the bend-numbering switch
// from the settings.
#pragma once

#include "convert/importer.h"

#include <cstddef>
#include <string_view>

namespace tlv {

// A file line longer than this is not a bar-list line: the reader stops with an error.
inline constexpr std::size_t textlist_max_line = 32768;

// The CSF file. TEXT lines become comment lines in detailing mode only; BARSET lines bar
// lines; anything else is passed over. out.count() is the count of accepted lines.
import_output readcsfbytes(std::string_view bytes);
// The site TXT layout (mark, quantity, size, length, type, dimensions); only the sizes 10, 15,
// 20, 25, 30, 35, 45 and 55 are taken.
import_output readtxtsitebytes(std::string_view bytes);
// The standard TXT layout (required, quantity, size, length, mark, type, dimensions): every
// line, a blank one too, is a line; in barlisting mode the required count goes into the
// quantity.
import_output readtxtstandardbytes(std::string_view bytes);

} // namespace tlv
