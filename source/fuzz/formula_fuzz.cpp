// Fuzz target of the length formula evaluator (libFuzzer).
//
// The first input byte picks how the twelve dimension values are read from the next 24 bytes
// (16-bit values, or scaled far out to the ends of the 32-bit range); the rest is the
// formula. Besides running without a fault, the evaluator must give a finite number, the
// number of the text evaluator (the compiled form must not differ), and the
// same one for the formula with blanks and commas between its characters, in lower case
// (for a formula of ASCII characters) and with "X" written "*".
//
// Main path: run_program
#include "core/settings.h"
#include "core/state.h"
#include "common/formula.h"
#include "common/text.h"
#include "platform/drives.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No drive is mapped and the error sound is off: SQRT of a negative number plays nothing.
    tlv::clear_drives();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 25) return 0;
    tlv::reset_settings();
    tlv::cfg.errorsoundfile = "NONE";

    const std::uint8_t mode = data[0];
    std::array<std::int32_t, 13> dims{};
    for (int i = 1; i <= 12; ++i) {
        std::int16_t v = 0;
        std::memcpy(&v, data + 1 + 2 * (i - 1), 2);
        std::int64_t value = v;
        if (mode & 1) value *= 65537; // reaches both ends of the 32-bit range
        if (value > INT32_MAX) value = INT32_MAX;
        if (value < INT32_MIN) value = INT32_MIN;
        dims[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(value);
    }
    const std::string formula(reinterpret_cast<const char*>(data + 25), size - 25);

    const double value = tlv::formulaevaluate(formula, dims);
    if (!std::isfinite(value)) std::abort();
    // The compiled form gives the text evaluator's number, to the last bit.
    const double by_text = tlv::formulaevaluate_by_text(formula, dims);
    if (value != by_text || std::signbit(value) != std::signbit(by_text)) std::abort();
    tlv::isformula(formula);

    // Blanks and commas are dropped before anything else.
    std::string spaced;
    for (char c : formula) {
        spaced.push_back(c);
        spaced += (mode & 2) ? ", " : " ";
    }
    if (tlv::formulaevaluate(spaced, dims) != value) std::abort();

    bool ascii = true;
    for (char c : formula) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii && tlv::formulaevaluate(tlv::lcase(formula), dims) != value) std::abort();

    std::string starred = formula;
    for (char& c : starred)
        if (c == 'X' || c == 'x') c = '*';
    if (tlv::formulaevaluate(starred, dims) != value) std::abort();
    return 0;
}
