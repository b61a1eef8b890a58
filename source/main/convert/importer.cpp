// The registry of the other systems' bar-list readers and the shared line splitting.
#include "convert/importer.h"

#include <array>
#include <string>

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

namespace {

// Splits the text into fields, quotes honoured; false when a quoted field does not close.
bool importer_split(std::string_view line, std::vector<std::string>& fields) {
    fields.clear();
    const std::size_t n = line.size();
    std::size_t i = 0;
    while (true) {
        std::string& f = fields.emplace_back();
        std::size_t q = i;
        while (q < n && line[q] == ' ') ++q;
        if (q < n && line[q] == '"') {
            // Quoted: up to the closing quote; "" is a quote.
            i = q + 1;
            bool closed = false;
            while (i < n) {
                const char c = line[i++];
                if (c == '\t') continue;
                if (c != '"') {
                    f += c;
                } else if (i < n && line[i] == '"') {
                    f += '"';
                    ++i;
                } else {
                    closed = true;
                    break;
                }
            }
            if (!closed) return false;
        }
        // Unquoted text, or what follows a closing quote, up to the next comma.
        while (i < n && line[i] != ',') {
            // A run of plain characters is taken at once.
            std::size_t j = i;
            while (j < n && line[j] != ',' && line[j] != '\t' && line[j] != '"') ++j;
            if (j > i) {
                f.append(line, i, j - i);
                i = j;
                continue;
            }
            const char c = line[i++];
            if (c == '\t') continue;
            if (c == '"' && !f.empty() && f.back() == '"' && i >= 2 && line[i - 2] == '"') continue;
            f += c;
        }
        if (i >= n) return true;
        ++i; // the comma
    }
}

} // namespace

bool splitimportfields(std::string_view line, std::vector<std::string>& fields) {
    if (!importer_split(line, fields)) {
        fields.clear();
        return false;
    }
    // A whole line in one pair of quotes: the fields are those of the text inside.
    if (fields.size() == 1 && fields.front().find(',') != std::string::npos) {
        std::size_t a = 0, b = line.size();
        while (a < b && (line[a] == ' ' || line[a] == '\t')) ++a;
        while (b > a && (line[b - 1] == ' ' || line[b - 1] == '\t')) --b;
        if (b - a >= 2 && line[a] == '"' && line[b - 1] == '"') {
            const std::string inside = fields.front();
            return splitimportfields(inside, fields);
        }
    }
    return true;
}

std::string importlinename(std::size_t number) { return "line " + std::to_string(number); }

std::string importproblemstext(const import_output& out, std::size_t shown) {
    std::string text;
    const auto list = [&text, shown](const std::vector<std::string>& items, const char* one, const char* many) {
        if (items.empty()) return;
        if (!text.empty()) text += "\r\n\r\n";
        text += items.size() == 1 ? std::string(one) : std::to_string(items.size()) + many;
        for (std::size_t i = 0; i < items.size() && i < shown; ++i) text += (i ? "; " : " ") + items[i];
        if (items.size() > shown) text += "; and " + std::to_string(items.size() - shown) + " more";
        text += ".";
    };
    list(out.notread, "1 line was not read:", " lines were not read:");
    list(out.changed, "1 value was changed:", " values were changed:");
    for (const std::string& n : out.notes) text += (text.empty() ? "" : "\r\n\r\n") + n;
    return text;
}

} // namespace tlv
