// Line-by-line text files of the small settings files: the lines of a file as line input
// reads them, the first item of a line as delimited input reads it, and a file written whole
// from its lines, each followed by CR LF.
#pragma once

#include "store/dispatch.h"
#include "store/storeresult.h"
#include "store/wholefile.h"

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// How a failing read or write is handled: `retry` goes through the retry policy and, when
// that is used up, the quit question "File error " and the path (store/fileaccess.h);
// `once` makes one try and hands the failure to the caller without a message.
enum class file_retry { retry, once };

struct text_file {
    read_status status = read_status::failed;
    std::vector<std::string> lines; // line k of the file is element k - 1
    std::string error;              // why it could not be read
};

// Reads a text file into its lines. A missing file is `missing` with no lines.
text_file readtextlines(std::string_view path, file_retry how);

// The lines of a text: CR LF, CR or LF ends a line; a last line without an end counts; an
// empty text has no line. Bytes are kept as they are.
std::vector<std::string> splittextlines(std::string_view bytes);
// The lines, each followed by CR LF.
std::string jointextlines(const std::vector<std::string>& lines);

// Why the bytes are not a settings text of lines ("" when they are one): a settings file holds
// characters of the code page, tabs and line ends only (no NUL or other control byte, DEL 127 included), at most
// `maxlines` lines that are not blank (blank lines after them are let through), and at most
// `maxbytes` bytes. The reason names the byte and its line ("it holds a NUL byte (byte 17,
// line 1)"). An empty file holds no line: it is refused when `emptyrefused`.
std::string settingstextfault(std::string_view bytes, std::size_t maxlines, std::size_t maxbytes,
                              bool emptyrefused);

// Replaces the file (atomically) with the lines, each followed by CR LF. The gate decides
// whether read-only mode stops it.
store_result writetextlines(std::string_view path, const std::vector<std::string>& lines,
                            write_gate gate, file_retry how);

// The first item of a line as delimited input reads it: leading blanks and tabs are skipped;
// an item that begins with a double quote runs to the closing quote (or the end of the line);
// otherwise it ends at the first comma or the end of the line, trailing blanks dropped.
std::string firstinputitem(std::string_view line);

} // namespace tlv
