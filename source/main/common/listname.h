// Bar-list names: the release part and the job-number part of a list name ("1234-05"), split
// by the job-number width settings; the RS and estimate release tests; and the number of
// lines of a bar-list file, from its size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// The release part of a list name. With a job-number width set (4, 5 or 3 characters, in
// that order of precedence) the characters after it, less a "-"; otherwise the part after
// the current job's number and its separator, or after the last "-".
std::string relnamesuffix(std::string_view name);
// The job-number part of a list name or path: the first 5, 3 or 4 characters of its file
// name (without ".DAT") by the width settings, else the part before its first "-".
std::string jobnopart(std::string_view name);
// True when RS releases are on and the name ends in "RS_" (any case).
bool isrsrelease(std::string_view release);
// True for "EST" (any case), or, for the customer variant 25, a name ending in "_".
bool isestrelease(std::string_view release);

} // namespace tlv
