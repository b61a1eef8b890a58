// Fuzz target of the bender code string and the bender file line (libFuzzer).
//
// The first byte picks the bend type (one of the built-in types, or the next bytes as a type
// of their own), the text form of the dimensions and whether a custom shape of that name is
// made from the input; then come twelve 16-bit dimension values (written in the feet-inch
// digit form or as millimetres) or, in the raw mode, twelve texts cut from the input. The
// string must be "" or whole elements of 11 characters, each ending in "@", and the tail
// "<XXXX"; the tag fields must come back unchanged; the bender file line must hold no line break.
//
// Main path: bendercodestring
#include "bender/bendercode.h"
#include "bender/benderrows.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/drives.h"
#include "store/shapetable.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    std::uint8_t byte() { return at < size ? data[at++] : 0; }
    std::int16_t int16() {
        std::int16_t v = static_cast<std::int16_t>(byte() | (byte() << 8));
        return v;
    }
    // Up to `max` bytes, ended early by a 0 byte.
    std::string text(std::size_t max) {
        std::string s;
        while (at < size && s.size() < max) {
            const char c = static_cast<char>(data[at++]);
            if (c == 0) break;
            s += c;
        }
        return s;
    }
};

const char letters[] = "ABCDEFGHKOJR";

std::string dimtext(char letter, std::int16_t v, bool metric) {
    char buf[32];
    if (v == 0) return "";
    if (metric) std::snprintf(buf, sizeof buf, "%c%06d", letter, static_cast<int>(v));
    else if (v > 0) std::snprintf(buf, sizeof buf, "%c%03d%02d%d", letter, v / 48, v % 48 / 4, v % 4);
    else std::snprintf(buf, sizeof buf, "%c%d", letter, static_cast<int>(v));
    return buf;
}

void check(const std::string& code) {
    if (code.empty()) return;
    if (code.size() < 5 || (code.size() - 5) % 11 != 0) std::abort();
    if (code.compare(code.size() - 5, 5, "<XXXX") != 0) std::abort();
    for (std::size_t at = 10; at + 5 < code.size(); at += 11)
        if (code[at] != '@') std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tlv::clear_drives();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> types = tlv::benderrowtypes();
    tlv::reset_settings();
    tlv::cfg.errorsoundfile = "NONE";
    tlv::shapetable.assign(2, tlv::shaperec{});
    reader in{data, size};

    const std::uint8_t mode = in.byte();
    const bool metric = mode & 1, raw = mode & 2, custom = mode & 4;
    tlv::cfg.altbendnumbers = mode & 8;
    tlv::cfg.sitecode101 = mode & 16;
    tlv::cfg.parmline462 = mode & 32;
    tlv::barcodestdformat = !metric;

    std::vector<std::string> fields(101);
    fields[14] = (mode & 64) ? in.text(4) : types[in.byte() % types.size()];
    if (custom) {
        tlv::shaperec shape{};
        shape.shapetype = fields[14];
        for (int i = 1; i <= 10; ++i) shape.shapelegs[i] = in.text(30);
        tlv::shapetable.push_back(shape);
    }
    for (int i = 0; i < 12; ++i) {
        const std::size_t n = 15 + static_cast<std::size_t>(i);
        fields[n] = raw ? in.text(8) : dimtext(letters[i], in.int16(), metric);
    }
    fields[3] = in.text(4);
    fields[5] = in.text(12);
    fields[32] = in.text(12);

    const std::vector<std::string> before = fields;
    double value = 0;
    check(tlv::bendercodestring(fields, value, static_cast<std::int16_t>(mode >> 4), false));
    if (fields != before) std::abort();
    const std::string line = tlv::benderfileline(fields);
    if (line.find('\r') != std::string::npos || line.find('\n') != std::string::npos) std::abort();
    if (fields != before) std::abort();
    return 0;
}
