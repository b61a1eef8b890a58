// The ANSI code page (Windows-1252): conversion between the one-byte texts of the record
// files and Qt's UTF-16 or UTF-8. Domain code holds texts as std::string of 1252 bytes.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tlv {

// The Unicode character of one 1252 byte. The five bytes 1252 leaves unassigned
// (0x81 0x8D 0x8F 0x90 0x9D) map to the C1 control of the same number, so every byte
// round-trips.
char16_t ansi_to_unicode(unsigned char byte);

// The 1252 byte of a Unicode character; '?' for a character the code page cannot hold.
unsigned char unicode_to_ansi(char32_t ch);

QString ansi_to_qstring(std::string_view bytes);
std::string qstring_to_ansi(const QString& text);

std::string ansi_to_utf8(std::string_view bytes);
std::string utf8_to_ansi(std::string_view utf8);

} // namespace tlv
