// The backup copy of a bar-list file: the file's path with the last letter of its extension
// replaced by K (.DAK, .DEK), refreshed only when it is missing or shorter than the file.
#pragma once

#include <string_view>

namespace tlv {

// Copies the file over its backup when the backup is missing or shorter (not while the SQL
// store is in use without reading the flat files, not when the file is missing, never for a
// file longer than the largest list: a backup is never larger than a list). A failing step is
// tried again a few times; then the backup stays as it was. True when the backup is now at
// least as long as the file (or nothing had to be done).
bool backupmaybe(std::string_view barlistpath);

} // namespace tlv
