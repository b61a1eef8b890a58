// The earlier product's bar-list files (.DAT, 160-byte lines) and detailing files (.DET,
// 64-byte lines), read whole, without header. Arrays are 1-based: element 0 is not used.
#pragma once

#include "records/oldrecords.h"
#include "store/storeresult.h"

#include <string_view>
#include <vector>

namespace tlv {

// The lines of the file, sized 1..(length div record size). A missing file, or one shorter
// than one line, leaves the array as it was; so does a read that fails.
store_result fgetoldbarlst(std::string_view path, std::vector<oldbarline>& lines);
store_result fgetolddetlst(std::string_view path, std::vector<olddetline>& lines);

} // namespace tlv
