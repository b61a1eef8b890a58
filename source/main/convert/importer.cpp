// The registry of the other systems' bar-list readers and the shared line splitting.
#include "convert/importer.h"

#include <array>

namespace tlv {

namespace {

std::array<import_reader, 5>& importer_readers() {
    static std::array<import_reader, 5> readers;
    return readers;
}

} // namespace

std::string import_kind_caption(import_kind kind) {
    switch (kind) {
    case import_kind::csv_by_index: return "The CSV bar-list import";
    case import_kind::tek_csv: return "The TEK bar-list import";
    case import_kind::asa_file: return "The ASA interchange file import";
    case import_kind::asa_report: return "The printed ASA report import";
    case import_kind::shp_file: return "The .shp bar-list import";
    }
    return "The import";
}

void install_import_reader(import_kind kind, import_reader reader) {
    importer_readers()[static_cast<std::size_t>(kind)] = std::move(reader);
}

const import_reader* import_reader_for(import_kind kind) {
    const import_reader& r = importer_readers()[static_cast<std::size_t>(kind)];
    return r ? &r : nullptr;
}

std::vector<std::string_view> splitimportlines(std::string_view bytes) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        out.push_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < n) out.push_back(bytes.substr(start));
    return out;
}

} // namespace tlv
