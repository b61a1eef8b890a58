// Windows-1252 <-> Unicode tables.
#include "platform/ansi.h"

#include <QList>
#include <array>

namespace tlv {

namespace {

// 0x80..0x9F, the block where 1252 differs from Latin-1.
constexpr std::array<char16_t, 32> high_block = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char16_t ansi_to_unicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return high_block[byte - 0x80];
    return byte;
}

unsigned char unicode_to_ansi(char32_t ch) {
    // 0x80 to 0x9F is left out of the direct range so that it goes through the table: U+0081 is
    // found there and gives 0x81, while U+0080 has no entry and gives '?'.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<unsigned char>(ch);
    for (unsigned i = 0; i < high_block.size(); ++i)
        if (high_block[i] == ch) return static_cast<unsigned char>(0x80 + i);
    return '?';
}

QString ansi_to_qstring(std::string_view bytes) {
    QString out;
    // Every 1252 byte maps to a single UTF-16 unit, so the length is known beforehand.
    out.resize(static_cast<qsizetype>(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        out[static_cast<qsizetype>(i)] = QChar(ansi_to_unicode(static_cast<unsigned char>(bytes[i])));
    return out;
}

std::string qstring_to_ansi(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    // Whole code points are needed here: a character outside the 16-bit range is a surrogate pair
    // in the QString and would otherwise give two '?' instead of one.
    const auto ucs4 = text.toUcs4();
    for (char32_t ch : ucs4) out.push_back(static_cast<char>(unicode_to_ansi(ch)));
    return out;
}

std::string ansi_to_utf8(std::string_view bytes) {
    return ansi_to_qstring(bytes).toStdString();
}

// Lossy: characters outside the code page become '?', as do malformed sequences, which Qt first
// decodes to U+FFFD.
std::string utf8_to_ansi(std::string_view utf8) {
    return qstring_to_ansi(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

} // namespace tlv
