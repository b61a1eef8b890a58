// The one shape every reader of another system's bar-list file has: it reads the bytes of the
// file (never the disk), fills a 1-based insert buffer of bar lines, and reports the weight the
// file declares for itself and the weight of the lines it converted (pounds). Readers of a
// kind are installed by their room at start-up; a kind with no reader yet says so. Beside it
// the line splitting the text readers share.
#pragma once

#include "records/barline.h"
#include "records/jobline.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The most lines one insert takes from a file; a reader stops there and sets `cut`.
inline constexpr std::size_t import_buffer_lines = 5000;

// What a reader hands back.
struct import_output {
    std::vector<barline> lines{barline{}}; // 1-based: element 0 unused
    double declaredweight = 0;             // pounds, as the file states it; 0 when it states none
    double convertedweight = 0;            // pounds, the sum of the converted lines' weights
    bool cut = false;                      // the file held more lines than import_buffer_lines
    std::string error;                     // not empty: the file could not be read (the text says why)
    std::size_t count() const { return lines.empty() ? 0 : lines.size() - 1; }
};

// The kinds whose readers live in other rooms.
enum class import_kind { csv_by_index, tek_csv, asa_file, asa_report, shp_file };

// Caption of a kind for messages ("The CSV bar-list import").
std::string import_kind_caption(import_kind kind);

// A reader: the file's bytes and its path (for side files such as a column map in the same
// folder), the output to fill, and the current release record, whose fields a file header may
// fill. True when the file was read (even when it held no line).
using import_reader = std::function<bool(std::string_view bytes, std::string_view path, import_output& out,
                                         relline& release)>;

// Installs (or, with an empty function, removes) the reader of a kind.
void install_import_reader(import_kind kind, import_reader reader);
// The reader of a kind; nullptr when none is installed.
const import_reader* import_reader_for(import_kind kind);

// The lines of a text file's bytes, split on CR LF, CR or LF; the bytes are not changed. A last
// line without an end counts; an empty input gives no line.
std::vector<std::string_view> splitimportlines(std::string_view bytes);

} // namespace tlv
