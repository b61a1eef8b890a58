// Text helpers: trimming, blank tests, comparison, replacing, counting and splitting.
#include "common/text.h"

#include "common/number.h"
#include "platform/ansi.h"
#include "records/barline.h"

#include <cstdint>
#include <cstring>

namespace tlv {

namespace {

unsigned char upper_byte(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    switch (c) {
    case 0x9A: return 0x8A; // s caron
    case 0x9C: return 0x8C; // oe
    case 0x9E: return 0x8E; // z caron
    case 0xFF: return 0x9F; // y diaeresis
    default: return c;
    }
}

unsigned char lower_byte(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

} // namespace

std::string ucase(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(upper_byte(static_cast<unsigned char>(c)));
    return out;
}

std::string lcase(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(lower_byte(static_cast<unsigned char>(c)));
    return out;
}

std::string ltrimnul(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == '\0') ++i;
    while (i < text.size() && text[i] == ' ') ++i;
    return std::string(text.substr(i));
}

std::string_view rtrimnulview(std::string_view text) {
    size_t n = text.size();
    while (n > 0 && text[n - 1] == '\0') --n;
    while (n > 0 && text[n - 1] == ' ') --n;
    return text.substr(0, n);
}

std::string rtrimnul(std::string_view text) { return std::string(rtrimnulview(text)); }

std::string_view trimnulview(std::string_view text) {
    text = rtrimnulview(text);
    size_t i = 0;
    while (i < text.size() && text[i] == '\0') ++i;
    while (i < text.size() && text[i] == ' ') ++i;
    return text.substr(i);
}

std::string trimvalue(std::string_view text) { return std::string(trimview(text)); }

std::string trimvalue(double number) { return trimvalue(numtext(number)); }

std::string trimvalue(std::nullptr_t) { return {}; }

bool isblank(std::string_view text) {
    // A character other than a blank or a NUL is never trimmed away: such a text is not blank
    // (most texts show it at their first character). A text of blanks alone, or of NULs alone
    // (a field written blank, or never written), trims to nothing; one of both is blank only
    // if trimming leaves no blank between NULs.
    bool blanks = false, nuls = false;
    std::size_t i = 0;
    // Eight bytes at a time: a word of blanks and NULs alone has no bit but 0x20 in a byte;
    // it holds a blank unless it is all NULs, and a NUL unless it is all blanks.
    constexpr std::uint64_t all_blanks = 0x2020202020202020;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if ((word & ~all_blanks) != 0) return false;
        blanks |= word != 0;
        nuls |= word != all_blanks;
    }
    for (; i < text.size(); ++i) {
        if (text[i] == ' ') blanks = true;
        else if (text[i] == '\0') nuls = true;
        else return false;
    }
    if (!blanks || !nuls) return true;
    return trimview(text).find_first_not_of('\0') == std::string_view::npos;
}

bool sametext(std::string_view a, std::string_view b) {
    // Texts of the same bytes are the same text: most like fields compared are (one line's
    // fixed fields against another's).
    return a == b || sameupper(trimview(a), trimview(b));
}

bool sameupper(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x == y) continue;
        // Two ASCII bytes are the same letter in either case or differ (most compares end
        // here, at no call); other bytes go by the code page's upper case.
        if ((x | y) < 0x80) {
            const unsigned char lower = x | 0x20;
            if ((x ^ y) != 0x20 || lower < 'a' || lower > 'z') return false;
            continue;
        }
        if (upper_byte(x) != upper_byte(y)) return false;
    }
    return true;
}

int compare_codes(std::string_view a, std::string_view b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const char16_t ca = ansi_to_unicode(static_cast<unsigned char>(a[i]));
        const char16_t cb = ansi_to_unicode(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::string leftchars(std::string_view text, int n) {
    if (n <= 0) return {};
    return std::string(text.substr(0, static_cast<size_t>(n)));
}

std::string replaceall(std::string_view text, std::string_view sought, std::string_view replacement) {
    std::string out(text);
    if (sought.empty() || sought == replacement) return out;
    const bool holds_sought = replacement.find(sought) != std::string_view::npos;
    size_t start = 0;
    for (;;) {
        const size_t at = out.find(sought, start);
        if (at == std::string::npos) break;
        out.replace(at, sought.size(), replacement);
        if (holds_sought) {
            start = at + replacement.size();
        } else {
            // Looking again from the same place: no occurrence began before `at`, so one the
            // replacement forms with the text before it begins at most sought.size() - 1
            // characters before `at` (which may be before the last start).
            const size_t back = sought.size() - 1;
            start = at > back ? at - back : 0;
        }
    }
    return out;
}

int countoccurrences(std::string_view text, std::string_view sought) {
    if (text.empty()) return 0;
    int count = 0;
    size_t from = 0;
    while (from < text.size()) {
        const size_t at = text.find(sought, from);
        if (at == std::string_view::npos) break;
        ++count;
        if (at + 1 >= text.size()) break;
        from = at + 1;
    }
    return count;
}

namespace {

enum class split_kind { text, commas, lines };

// The loop the three splits share; see text.h.
void split(split_kind kind, char separator, std::string_view text, std::vector<std::string>& pieces,
           int& count) {
    count = 0;
    if (isblank(text)) return;
    std::string rest(text);
    for (;;) {
        const size_t at = rest.find(separator);
        std::string piece;
        bool taken = true;
        if (at == std::string::npos) {
            piece = rest;
            rest.clear();
        } else if (at == 0) {
            rest.clear();
            taken = false;
        } else {
            piece = rest.substr(0, at);
            rest.erase(0, at + 1);
        }
        if (taken) {
            if (kind == split_kind::text) {
                ++count;
                if (static_cast<size_t>(count) < pieces.size()) pieces[static_cast<size_t>(count)] = piece;
            } else if (!isblank(piece)) {
                ++count;
                if (static_cast<size_t>(count) >= pieces.size()) pieces.resize(static_cast<size_t>(count) + 1);
                pieces[static_cast<size_t>(count)] = piece;
            }
        }
        if (isblank(rest)) break;
        if (kind != split_kind::lines && count >= 20) break;
    }
}

} // namespace

void splittext(char separator, std::string_view text, std::vector<std::string>& pieces, int& count) {
    split(split_kind::text, separator, text, pieces, count);
}

void splitcommas(std::string_view text, std::vector<std::string>& pieces, int& count) {
    if (pieces.size() < 21) pieces.resize(21);
    split(split_kind::commas, ',', text, pieces, count);
}

void splitlines(std::string_view text, std::vector<std::string>& pieces, int& count) {
    std::string t = replaceall(text, "\n", "\r");
    t = replaceall(t, "\r\r", "\r");
    split(split_kind::lines, '\r', t, pieces, count);
}

std::string csvfield(std::string_view text, int n) {
    if (isblank(text) || n <= 0) return {};
    std::string t(text);
    if (t.back() != ',') t.push_back(',');
    size_t from = 0, to = std::string::npos;
    int commas = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != ',') continue;
        ++commas;
        if (commas == n - 1) from = i + 1;
        if (commas == n) {
            to = i;
            break;
        }
    }
    if (to == std::string::npos) return {};
    std::string field;
    for (size_t i = from; i < to; ++i)
        if (t[i] != '\'') field.push_back(t[i]);
    return field;
}

namespace {
bool digit09(char c) { return c >= '0' && c <= '9'; }
} // namespace

std::string digitsonly(std::string_view text) {
    std::string out;
    for (char c : text)
        if (digit09(c)) out.push_back(c);
    return out;
}

bool alldigits(std::string_view text) {
    if (isblank(text)) return false;
    for (char c : text)
        if (!digit09(c)) return false;
    return true;
}

std::string unquote(std::string_view text) {
    if (text.size() > 2 && text.front() == '"' && text.back() == '"')
        return std::string(text.substr(1, text.size() - 2));
    return std::string(text);
}

bool stripcarets(barline& line) {
    bool found = false;
    auto strip = [&found](auto& field) {
        const std::string before = field.str();
        if (before.find('^') == std::string::npos) return;
        found = true;
        field = replaceall(before, "^", "");
    };
    strip(line.comment);
    strip(line.commentexpanded);
    return found;
}

bool startswithnondigit(std::string_view text) {
    if (isblank(text)) return false;
    const std::string t = trimvalue(text);
    return t.empty() || !digit09(t.front());
}

std::string fromfirstdigit(std::string_view text) {
    std::string t = trimvalue(text);
    for (size_t i = 0; i < t.size(); ++i)
        if (digit09(t[i])) return t.substr(i);
    return t;
}

std::string uptolastdigit(std::string_view text) {
    std::string t = rtrimnul(text);
    for (size_t i = t.size(); i >= 2; --i)
        if (digit09(t[i - 1])) return t.substr(0, i);
    return t;
}

std::string pluralsuffix(int count) { return count == 1 ? "" : "s"; }

std::vector<std::string> splitbychar(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (separator.size() == 1 && c == separator[0]) pieces.emplace_back();
        else pieces.back() += c;
    }
    return pieces;
}

std::vector<std::string> split_file_lines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return lines;
}

} // namespace tlv
