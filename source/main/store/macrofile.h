// The macro formulas file (\TALVERN\DATA\MACROS\ on the data drive, "DEFAULT" or an
// upper-cased job number; no extension), one macro a line, at most 900: characters 1-40 the
// usage note, 41-80 the formula (in use when not blank), 81 on the macro identifier (81-83 as
// the editor writes it).
#pragma once

#include "store/storeresult.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

inline constexpr int macroentries = 900;
inline constexpr int macrowidth = 100;

// The macros, entries 1 to 900 (element 0 is not used); each exactly 100 characters after a
// load.
extern std::vector<std::string> macroformulas;
// The file name (without folder) of the file loaded last.
extern std::string macrofilename;

// Loads the job's file (name upper-cased and trimmed; DEFAULT for a blank name or when the
// job has no file of its own) into macroformulas: every entry 100 blanks, then each line laid
// over the start of its entry (cut at 100). The file is written back at once (which creates
// DEFAULT when neither file exists) and macrofilename set. The MACROS folder is created when
// missing. Failing reads and writes go through the retry policy. A file cut short (a NUL or
// other control byte, as a file cut inside an entry holds, or a last line without its line
// end) is said once and refused whole: every entry is blank, and neither the write-back nor a
// save writes over it until it is whole again.
void fgetmacrosfile(std::string_view name);
// The load of fgetmacrosfile without the write back (for a view-only editor): the table and
// macrofilename as fgetmacrosfile leaves them; the path of the file read (or of DEFAULT).
std::string readmacrosfile(std::string_view name);

// Writes entries 1 to macrocount() to the file named by the file-name part of `name`,
// trimmed and upper-cased, in the MACROS folder.
store_result savemacrosfile(std::string_view name);

// The last entry whose formula (characters 41-80) is not blank; 900 when none is. A save
// therefore keeps every formula, entry 900's too.
std::int32_t macrocount();

// The first entry (1 to 900) whose identifier (characters 81 on: the editor keeps 3, a file
// may hold more) is the same text as `id` (sametext); 0 when none.
std::int32_t macrorowbyid(std::string_view id);

} // namespace tlv
