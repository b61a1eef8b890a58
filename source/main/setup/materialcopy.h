// The copy and print commands of the materials screen: the materials file copied to and from
// the MATERIAL.TXT of a removable drive's current folder ("F:MATERIAL.TXT"), and the materials
// printout through the text report printer. A file copied in must be a whole number of
// 150-byte lines (at least 3000 bytes) that reads as a materials table; it replaces the own
// file atomically after a copy of the old one is kept as MATERIAL.OLD, and in SQL mode it is
// written to the store as well.
#pragma once

#include "store/storeresult.h"

#include <functional>
#include <string>
#include <string_view>

namespace tlv {

// The drive letter asked in an input box titled `title`: the answer upper-cased and trimmed,
// its first character ("" for an empty answer).
std::string askmaterialdriveletter(std::string_view title);

// The path of the materials file on a drive: letter, colon, "MATERIAL.TXT".
std::string materialdrivefile(std::string_view letter);

// Why a file's bytes cannot be taken as a materials file ("" when they can): a length that is
// not a whole number of 150-byte lines, a line whose weight is not a number, no line in use.
std::string materialimagefault(std::string_view bytes);

// "Copy FROM Floppy". `restart` rebuilds the screen on the new table (called after the copy).
// True when the own file was replaced.
bool copymaterialsfromdrive(const std::function<void()>& restart);

// "Copy TO Floppy". `savefirst` stores the screen's changes first; a fault of it or of the copy
// brings the Retry/Cancel box. True when the file was copied.
bool copymaterialstodrive(const std::function<store_result()>& savefirst);

// "Print Materials": the printout written to the temporary text file and printed. True when
// it was printed (not cancelled).
bool printmaterials();

} // namespace tlv
