// Fuzz target of the per-release tag options read from a release's notes 9 and 8 (libFuzzer).
//
// The notes come from a bar-list header written on another workstation. The first 15 bytes
// are note 9, the next 15 note 8, the rest the name of user colour 1. Besides running without
// a fault, the options must settle after one write: what a second write and read gives is
// what the first gave, and every note written is 15 characters.
//
// Main path: taglistoptionsfromnotes
#include "core/settings.h"
#include "core/state.h"
#include "platform/drives.h"
#include "tags/taglistoptions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tlv::clear_drives();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string note9 = bytes.substr(0, std::min<std::size_t>(bytes.size(), 15));
    const std::string note8 = bytes.size() > 15 ? bytes.substr(15, 15) : std::string();
    tlv::reset_settings();
    tlv::cfg.codetable[1] = bytes.size() > 30 ? bytes.substr(30) : std::string();

    const auto once = tlv::taglistoptionsfromnotes(note9, note8);
    const auto [w9, w8] = tlv::notesfromtaglistoptions(once);
    if (w9.size() != 15 || w8.size() != 15) std::abort();
    const auto twice = tlv::taglistoptionsfromnotes(w9, w8);
    const auto [x9, x8] = tlv::notesfromtaglistoptions(twice);
    if (tlv::taglistoptionsfromnotes(x9, x8) != twice) std::abort();

    tlv::tagfieldarray fields = tlv::newtagfields();
    tlv::tagfiletable list;
    for (int c = 3; c <= 8; ++c) list(1, c) = once[static_cast<std::size_t>(c - 3)];
    tlv::tagcoloursfromtaglist(1, fields, list);
    return 0;
}
