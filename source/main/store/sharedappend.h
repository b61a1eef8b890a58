// Appending to a file that several workstations append to and that one of them takes over
// whole (renames away, reads, deletes): an append never lands in a file that was taken over,
// and two appends never interleave. Appenders and the taker hold an exclusive flock on the
// file while they write or read it.
#pragma once

#include "store/storeresult.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tlv {

// Appends the bytes at the end of the file (created when missing). With a record size above
// 0, a torn record at the end (a length that is no whole number of records) is cut off first,
// so the records stay aligned. Nothing in read-only mode. Failing steps go through the retry
// policy and its quit question.
store_result appendtosharedfile(std::string_view path, std::string_view bytes,
                                std::size_t recordsize);

// Rewrites the file in place under its lock: `change` gets its whole content and gives the new
// one; an empty result deletes the file. Appends waiting meanwhile land after the new content
// (or in a new file of the name). A missing file is left missing. Nothing in read-only mode.
store_result rewritesharedfile(std::string_view path, const std::function<std::string(std::string_view)>& change);

struct takeover_result {
    bool existed = false; // there was a file to take over
    std::string bytes;    // its whole content
    std::string error;    // why it could not be read (existed, bytes empty)
};

// Takes the file over: renames it to a name of this process in the same folder, waits for an
// append under way to finish, reads it whole and deletes it. Appends made after the rename go
// to a new file of the old name, so none is lost. Files a killed taker left under its private
// name are taken up first (their bytes come before the file's), each by one taker only. With
// a record size above 0 a torn record at the end of each is left out.
takeover_result takeoversharedfile(std::string_view path, std::size_t recordsize = 0);

} // namespace tlv
