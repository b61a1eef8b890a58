// The custom shape file of the separate bend-shape program, KURVATA.DAT in the folder
// `datadrive`\TALVERN\DATA\BENDING: 831-byte shape records back to back, no header; read
// only, with a backup (.BAK) made once a day. Lists are 1-based: element 0 is not used.
#pragma once

#include "records/shaperec.h"
#include "store/storeresult.h"

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The default custom shape file's path.
std::string customshapefilepath();

// The shapes of the file at `path` (the default file when blank), sized 1..n; one empty shape
// for a missing file or one without a whole record. A file last changed before today is
// first copied to its backup (the path without ".DAT", followed by ".BAK").
store_result fgetcustomshapes(std::vector<shaperec>& list, std::string_view path = "");

} // namespace tlv
