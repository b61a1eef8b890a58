// Fuzz target of the printed ASA report reader (libFuzzer).
//
// The input is a report saved as text on another workstation. The first byte picks the length
// unit and whether detector labels are read; the rest is read as a report. The reader may not
// fault, may not give more lines than a report import takes, and the detection must agree with
// itself on the same bytes.
// The same bytes also describe straight bar lines (quantity, a size the materials know or not,
// a length with quarter inches) printed in the report's columns: each known one must read back
// field for field, and each of an unknown size must be named, not lost.
//
// Main path: importasareport
#include "convert/asareport.h"

#include "common/materialschange.h"
#include "common/text.h"
#include "records/matline.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

namespace {

std::string asareportfuzz_at(std::string line, std::size_t column, const std::string& text) {
    if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
    line.replace(column - 1, text.size(), text);
    return line;
}

[[noreturn]] void asareportfuzz_differs(const char* what, std::size_t line, const std::string& file) {
    std::fprintf(stderr, "line %zu: %s read back differently\n%s\n", line, what, file.c_str());
    std::abort();
}

// Five bytes a line.
void asareportfuzz_roundtrip(std::string_view bytes) {
    tlv::app.detailingmode = true;
    tlv::app.metricmode = false;
    tlv::app.imperialmode = true;
    tlv::cfg.parmline130 = false;
    if (tlv::mattable.size() < 8) tlv::mattable.resize(8);
    for (int n = 4; n <= 6; ++n) {
        tlv::matline& m = tlv::mattable[static_cast<std::size_t>(n - 3)];
        m.category = "R";
        m.ish = "I";
        m.mat6 = std::to_string(n);
        m.mat12 = "#" + std::to_string(n);
    }
    if (tlv::matcount < 4) tlv::matcount = 4;
    tlv::materials_changed();
    struct printed {
        int qty;
        std::string size;
        std::int32_t length;
    };
    std::vector<printed> lines;
    std::string file;
    for (std::size_t at = 0; at + 5 <= bytes.size() && lines.size() < 20; at += 5) {
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(bytes[at + k]); };
        const printed p{1 + (b(0) | b(1) << 8) % 9999, b(2) % 4 == 3 ? std::string("77") : std::to_string(4 + b(2) % 4), 19 + (b(3) | b(4) << 8) % 40000};
        const std::int32_t inches = p.length / 4 % 12;
        const std::string length = std::to_string(p.length / 48) + "-" + (inches < 10 ? "0" : "") +
                                   std::to_string(inches) + std::to_string(p.length % 4);
        std::string line = asareportfuzz_at("", 18, std::string(5 - std::to_string(p.qty).size(), ' ') + std::to_string(p.qty));
        line = asareportfuzz_at(line, 25, p.size.size() == 1 ? " " + p.size : p.size);
        line = asareportfuzz_at(line, 27, std::string(7 - length.size(), ' ') + length);
        file += line + "\r\n";
        lines.push_back(p);
    }
    if (lines.empty()) return;
    tlv::import_output out;
    tlv::importasareport(file, out);
    std::size_t next = 1, refused = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const printed& p = lines[i];
        if (p.size == "77") {
            if (refused >= out.notread.size() ||
                out.notread[refused].rfind("line " + std::to_string(i + 1) + ":", 0) != 0)
                asareportfuzz_differs("the refusal", i + 1, file);
            ++refused;
            continue;
        }
        if (next > out.count()) asareportfuzz_differs("the line count", i + 1, file);
        const tlv::barline& l = out.lines[next++];
        if (l.qty != p.qty) asareportfuzz_differs("the quantity", i + 1, file);
        if (tlv::trimvalue(l.szgr.view()) != p.size) asareportfuzz_differs("the size", i + 1, file);
        if (l.taglen != p.length) asareportfuzz_differs("the length", i + 1, file);
    }
    if (next != out.count() + 1 || refused != out.notread.size()) asareportfuzz_differs("the line count", 0, file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t flags = data[0];
    tlv::app.detailingmode = true;
    tlv::app.metricmode = (flags & 1) != 0;
    tlv::app.imperialmode = !tlv::app.metricmode;
    tlv::cfg.parmline130 = (flags & 2) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (tlv::asareportformdetect(bytes) != tlv::asareportformdetect(bytes)) std::abort();
    tlv::import_output out;
    const tlv::asareport_result r = tlv::importasareport(bytes, out);
    if (out.lines.empty() || out.count() > tlv::asareport_lines) std::abort();
    if (r.linesdropped > 0 && out.count() != tlv::asareport_lines) std::abort();
    if (out.convertedweight != out.convertedweight) std::abort();
    asareportfuzz_roundtrip(bytes);
    return 0;
}
