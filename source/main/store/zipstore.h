// The zip compression component of the zip store (libzip): one file zipped into an archive
// that holds it as its one entry under its bare name, one entry unzipped into a folder, and
// the uncompressed size of an archive's content. A new archive is built and tested in memory
// and then replaces the old one atomically, so the last good archive survives any failure.
#pragma once

#include "store/dispatch.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

// Zips the source file into the archive (created, or replaced whole) as its one entry, named
// by the source's bare name, and tests the new archive (every entry read back, checksums
// checked, content compared) before it takes the archive's place. True only when all of that
// succeeded; otherwise shows (OK button) the source, " to ", the archive, " Zip Unsuccessful.
// Error # ", the result code, " occurred. ", "Description: " and the code's description.
bool zipfile(std::string_view source, std::string_view archive,
             write_gate gate = write_gate::data_file);

// The most bytes one entry (and the whole content of one archive) may hold: more than the
// largest file the zip store keeps. An entry claiming more is refused as too large to unpack
// (ziptoolarge) before anything is read.
inline constexpr std::uint64_t zipstoremaxentrybytes = std::uint64_t{1} << 28;

// Result codes of the zip store beside libzip's, for damage its own codes misname: an archive
// holding two entries of one name (libzip says "File already exists"), and an entry that
// would unpack to more than zipstoremaxentrybytes. zipresulttext describes them; both are
// zipdamaged.
inline constexpr int zipduplicatename = 101;
inline constexpr int ziptoolarge = 102;

// Writes the archive's entry of that name (found without regard to case, folders in the
// archive ignored) into the folder as a file named `entryname`, replacing a file of that name;
// no name or path stored in the archive is used. True on success; otherwise shows (OK button)
// "Unzipping ", the archive, " to ", the entry name, two line breaks, "Unzip Unsuccessful.
// Error # ", the result code, " occurred. ", "Description: " and the code's description.
// `folder` ends with a backslash.
bool unzipfile(std::string_view archive, std::string_view entryname, std::string_view folder);
// unzipfile without the message: the result code (ZIP_ER_OK on success).
int unzipfilecode(std::string_view archive, std::string_view entryname, std::string_view folder);
// The message unzipfile shows for a failure code.
void reportunzipfailure(std::string_view archive, std::string_view entryname, int code);
// True for a code that says the archive's bytes are bad (not a zip archive, inconsistent, a
// failed checksum, a size beyond zipstoremaxentrybytes, ...): trying again cannot help.
bool zipdamaged(int code);

// The content of the archive's entry of that name (as unzipfile finds it) from the archive's
// bytes; nothing and the code when it cannot be read.
std::optional<std::string> unzipentry(const std::string& archive, std::string_view entryname,
                                      int& code);

// The uncompressed size in bytes of the archive's content; 0 when it cannot be read or its
// entries claim more than zipstoremaxentrybytes together.
std::int64_t getzippedfilesize(std::string_view archive);
// The same of an archive's bytes.
std::int64_t zippedsize(const std::string& archive);

// The description of a result code (libzip's).
std::string zipresulttext(int code);

} // namespace tlv
