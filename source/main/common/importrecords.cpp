// The record layer: lines, the byte-order mark and the decoding of the text it marks, fields.
#include "common/importrecords.h"

#include "platform/ansi.h"

#include <cstdint>
#include <cstring>

namespace tlv {

namespace {

// The place of the first CR or LF at or after `from`, the text's size when there is none.
// Eight bytes at a time: both are below 14, and a word with no byte below 14 (no borrow into
// the top bit of a byte that had it clear) holds neither.
std::size_t importer_lineend(std::string_view s, std::size_t from) {
    constexpr std::uint64_t ones = 0x0101010101010101, tops = 0x8080808080808080;
    std::size_t i = from;
    const std::size_t n = s.size();
    while (i + 8 <= n) {
        std::uint64_t word;
        std::memcpy(&word, s.data() + i, 8);
        if (((word - 14 * ones) & ~word & tops) == 0) {
            i += 8;
            continue;
        }
        for (const std::size_t end = i + 8; i < end; ++i)
            if (s[i] == '\r' || s[i] == '\n') return i;
    }
    for (; i < n; ++i)
        if (s[i] == '\r' || s[i] == '\n') return i;
    return n;
}

} // namespace

std::vector<std::string_view> splitimportlines(std::string_view bytes) {
    std::vector<std::string_view> out;
    const std::size_t n = bytes.size();
    for (std::size_t start = 0; start < n;) {
        const std::size_t end = importer_lineend(bytes, start);
        out.push_back(bytes.substr(start, end - start));
        if (end == n) break;
        start = end + (bytes[end] == '\r' && end + 1 < n && bytes[end + 1] == '\n' ? 2 : 1);
    }
    return out;
}

namespace {

// What stands for a character the code page cannot hold, or a sequence that is no character:
// DEL, which no field reads as part of a number (a "?" would: it is what a lost three-quarter
// sign became, and the feet-inch readers take it so).
constexpr char importer_none = '\x7F';

// The 1252 text of decoded characters, one byte a character.
void importer_append(std::string& out, char32_t ch) {
    const unsigned char c = unicode_to_ansi(ch);
    out.push_back(c == '?' && ch != U'?' ? importer_none : static_cast<char>(c));
}

// UTF-8 after its mark: a sequence that is not one (a stray or missing continuation byte, an
// overlong or surrogate form) is one importer_none a byte, so no record loses or gains a column.
std::string importer_fromutf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        const int more = c >= 0xF0 && c <= 0xF4 ? 3 : c >= 0xE0 ? (c <= 0xEF ? 2 : -1) : c >= 0xC2 ? 1 : -1;
        char32_t ch = more == 3 ? c & 0x07u : more == 2 ? c & 0x0Fu : c & 0x1Fu;
        bool ok = more > 0 && i + static_cast<std::size_t>(more) < n;
        for (int k = 1; ok && k <= more; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d & 0xC0u) != 0x80u) ok = false;
            else ch = ch << 6 | (d & 0x3Fu);
        }
        if (ok && ((more == 2 && (ch < 0x800 || (ch >= 0xD800 && ch <= 0xDFFF))) ||
                   (more == 3 && (ch < 0x10000 || ch > 0x10FFFF))))
            ok = false;
        if (!ok) {
            out.push_back(importer_none);
            ++i;
            continue;
        }
        importer_append(out, ch);
        i += static_cast<std::size_t>(more) + 1;
    }
    return out;
}

// UTF-16 after its mark, in the byte order given: a pair of surrogates is one character, a
// lone surrogate and an odd last byte one importer_none each.
std::string importer_fromutf16(std::string_view s, bool little) {
    std::string out;
    out.reserve(s.size() / 2 + 1);
    const auto unit = [&](std::size_t at) -> char32_t {
        const unsigned char a = static_cast<unsigned char>(s[at]), b = static_cast<unsigned char>(s[at + 1]);
        return little ? static_cast<char32_t>(a | b << 8) : static_cast<char32_t>(b | a << 8);
    };
    std::size_t i = 0;
    for (; i + 1 < s.size(); i += 2) {
        const char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < s.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                importer_append(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        if (u >= 0xD800 && u <= 0xDFFF) out.push_back(importer_none);
        else importer_append(out, u);
    }
    if (i < s.size()) out.push_back(importer_none);
    return out;
}

} // namespace

import_records::import_records(std::string_view bytes) : text_(bytes) {
    const auto begins = [bytes](std::string_view m) { return bytes.substr(0, m.size()) == m; };
    if (begins("\xEF\xBB\xBF")) {
        mark_ = "UTF-8";
        decoded_ = importer_fromutf8(bytes.substr(3));
    } else if (begins("\xFF\xFE")) {
        mark_ = "UTF-16LE";
        decoded_ = importer_fromutf16(bytes.substr(2), true);
    } else if (begins("\xFE\xFF")) {
        mark_ = "UTF-16BE";
        decoded_ = importer_fromutf16(bytes.substr(2), false);
    }
    if (*mark_) text_ = decoded_;
    lines_ = splitimportlines(text_);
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
            while (j < n && line[j] != ',' && line[j] != '"') ++j;
            if (j > i) {
                f.append(line, i, j - i);
                i = j;
                continue;
            }
            const char c = line[i++];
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

bool splitimportviews(std::string_view line, std::vector<std::string_view>& fields, std::vector<std::string>& store) {
    fields.clear();
    if (line.find('"') == std::string_view::npos) {
        // One pass: the fields are a few characters, shorter than a library search pays for.
        std::size_t start = 0;
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] == ',') {
                fields.push_back(line.substr(start, i - start));
                start = i + 1;
            }
        fields.push_back(line.substr(start));
        return true;
    }
    if (!splitimportfields(line, store)) return false;
    fields.assign(store.begin(), store.end());
    return true;
}

bool importblankfields(const std::vector<std::string>& fields) {
    for (const std::string& f : fields)
        for (const char c : f)
            if (c != ' ' && c != '\t' && c != '\0') return false;
    return true;
}

} // namespace tlv
