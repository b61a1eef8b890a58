// The fields of the import's work record (olddetline) by the names the ASA import and the
// varying-bar expansion use.
#pragma once

#include "records/oldrecords.h"

#include <cstdint>

namespace tlv::asa {

inline std::int16_t& wqty(olddetline& r) { return r.oldnums[1]; }
inline std::int16_t& wsizenumber(olddetline& r) { return r.oldnums[2]; }
inline std::int16_t& wtaglen(olddetline& r) { return r.oldnums[3]; }
inline std::int16_t& whalfcutlen(olddetline& r) { return r.oldnums[4]; }
inline std::int16_t& wbentflag(olddetline& r) { return r.oldnums[5]; }
inline std::int16_t& wgradecode(olddetline& r) { return r.oldnums[7]; }
inline std::int16_t& wtaglenentered(olddetline& r) { return r.oldnums3[1]; }
inline std::int16_t& wvarygroup(olddetline& r) { return r.oldnums3[3]; }
inline std::int16_t& wcoatcode(olddetline& r) { return r.oldnum; }

} // namespace tlv::asa
