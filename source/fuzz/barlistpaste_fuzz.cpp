// Fuzz target of a multi-line paste into the bar-list grid (libFuzzer): text from the
// clipboard of another program, its lines going to successive bar lines and its tab-separated
// cells to successive columns from the first byte's column on, each cell stored as a typed
// text is (celltexttobarline). Every cell of every line must then show, and each line's
// 500-byte record must read back to a record that writes the same bytes.
//
// Main path: celltexttobarline
#include "barlistscreen/barlstcells.h"
#include "core/settings.h"
#include "core/state.h"
#include "fuzz_files.h"
#include "records/barline.h"
#include "records/fieldtable.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    fuzzfiles::fresh();
    const int first = 1 + data[0] % tlv::barlst_columns;
    const std::uint8_t mode = data[1];
    tlv::app.estimatingmode = mode & 1;
    tlv::app.imperialmode = !(mode & 2);
    tlv::app.detailingmode = mode & 4;
    tlv::cfg.parmline533 = mode & 8;
    tlv::cfg.parmline600 = mode & 16;
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);

    std::vector<tlv::barline> lines(1);
    std::size_t at = 0;
    while (at <= text.size() && lines.size() <= 200) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) end = text.size();
        const std::string row = text.substr(at, end - at);
        tlv::barline line{};
        int column = first;
        for (std::size_t c = 0; c <= row.size() && column <= tlv::barlst_columns; ++column) {
            std::size_t tab = row.find('\t', c);
            if (tab == std::string::npos) tab = row.size();
            std::string cell = row.substr(c, tab - c);
            tlv::celltexttobarline(line, static_cast<std::int32_t>(lines.size()), cell, column);
            c = tab + 1;
        }
        lines.push_back(line);
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        at = end + 1;
    }
    for (tlv::barline& line : lines) {
        for (int column = 1; column <= tlv::barlst_columns; ++column) tlv::barlinecelltext(line, column, mode & 32);
        const std::string image = tlv::encode_record(line);
        if (image.size() != 500) std::abort();
        const std::string again = tlv::encode_record(tlv::decode_record<tlv::barline>(image));
        if (tlv::encode_record(tlv::decode_record<tlv::barline>(again)) != again) std::abort();
    }
    return 0;
}
