// Fuzz target of the length parser and the spacing-list counter (libFuzzer).
//
// The first input byte picks the unit and the settings that change parsing; the rest is the
// text. Besides running without a fault, a length below 100 feet (or any millimetre length
// below a million) that the parse gives must come back from its own text unchanged.
//
// Main path: parsespacing
#include "core/settings.h"
#include "core/state.h"
#include "common/importlength.h"
#include "common/lengthtext.h"
#include "platform/drives.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No drive is mapped, so the error sound finds no wave file and plays nothing.
    tlv::clear_drives();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    tlv::reset_settings();
    tlv::app = tlv::appstate{};
    const bool imperial = (mode & 1) == 0;
    tlv::app.imperialmode = imperial;
    tlv::app.metricmode = !imperial;
    tlv::cfg.dotmeans2to6 = mode & 2;
    tlv::cfg.decimalfeetquarters = mode & 4;
    tlv::cfg.parmline180 = mode & 8;
    tlv::cfg.sitecode101 = mode & 16;
    tlv::app.estimatingmode = mode & 32;
    const bool plain = (mode & 0x3E) == 0; // no setting that changes the texts

    std::string t = text;
    const std::int32_t n = tlv::parselengthunits(t, imperial);
    std::string again = tlv::lengthtotextunits(n, imperial);
    const bool short_enough = imperial ? n > 0 && n < 4800 : n > 0 && n < 1000000;
    if (plain && short_enough && tlv::parselengthunits(again, imperial) != n) std::abort();

    // Span from the next four bytes; the list is the whole text.
    std::uint32_t span = 0;
    for (std::size_t i = 1; i < size && i <= 4; ++i) span = span * 256 + data[i];
    tlv::parsespacing(text, static_cast<std::int32_t>(span & 0x7FFFFF));
    tlv::parsespacing(text, 1208);
    return 0;
}
