// Fuzz target of the lap-splice codes typed in place of a length (libFuzzer).
//
// The first input byte picks the size mode, the length unit and the coating; the second the
// bar size; the rest is the typed text. Besides running without a fault: a text taken as a
// code parses to a class, its length is never negative and never above the longest lap of
// the table, and the same text in lower case with blanks between its characters gives the
// same answers.
//
// Main path: lapspecparse
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/lapsplice.h"
#include "platform/dialogs.h"
#include "platform/drives.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tlv::clear_drives();
    static fuzzfiles::quiet_dialogs quiet; // "LAP?" shows its note
    tlv::install_dialogs(&quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::uint8_t mode = data[0];
    const auto barsize = static_cast<std::int16_t>(data[1] % 70);
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

    tlv::reset_settings();
    tlv::app = tlv::appstate{};
    tlv::app.imperialmode = (mode & 1) == 0;
    tlv::app.metricmode = !tlv::app.imperialmode;
    tlv::app.imperialsizes = (mode & 6) == 0;
    tlv::app.softmetricsizes = (mode & 6) == 2;
    tlv::app.hardmetricsizes = (mode & 6) >= 4;
    const bool epoxy = mode & 8;

    const bool code = tlv::islapspec(text);
    if (code && tlv::lapspecparse(tlv::replaceall(tlv::ucase(tlv::trimvalue(text)), " ", "")).lapclass.empty())
        std::abort();
    const std::int32_t length = tlv::laplenfromtable(text, barsize, epoxy);
    if (length < 0 || length > 8030) std::abort(); // 316 inches, the longest lap, as millimetres

    bool ascii = text.find(' ') == std::string::npos;
    for (char c : text) ascii = ascii && c > ' ' && static_cast<unsigned char>(c) < 0x80;
    if (ascii && !text.empty()) {
        std::string spaced;
        for (char c : text) {
            spaced.push_back((c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c);
            spaced.push_back(' ');
        }
        if (tlv::islapspec(spaced) != code) std::abort();
        if (tlv::laplenfromtable(spaced, barsize, epoxy) != length) std::abort();
    }
    return 0;
}
