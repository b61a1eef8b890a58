// Fuzz target of what the SQL store takes from outside (libFuzzer): the connection text of
// EDBconnectstring.txt and the values of table columns written by other programs.
//
// The input's first line is a connection text, every later line a column value. The text must
// parse or be refused without a fault, and its shown form must hold no password value; each
// value must convert to an integer and to currency, or be refused, without a fault, and an
// integer taken from a decimal text must be that text's number rounded.
//
// Main path: parse_sql_target
#include "platform/drives.h"
#include "platform/sqldb.h"
#include "sql/edbrows.h"

#include <QString>
#include <QVariant>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tlv::clear_drives();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t eol = input.find('\n');
    const std::string text = input.substr(0, eol);

    tlv::sql_target target;
    std::string error;
    if (!tlv::parse_sql_target(text, "TALVERNEDB", target, error) && error.empty()) std::abort();
    const std::string shown = tlv::masked_connect_text(text);
    // Every "password=" or "pwd=" pair of the shown text holds asterisks only (checked on texts
    // without quotes or braces, where every ';' ends a pair).
    const bool plain = text.find_first_of("'\"{") == std::string::npos;
    std::string lower;
    for (char c : shown) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    for (std::string_view key : {"password", "pwd"}) {
        if (!plain) break;
        for (std::size_t at = lower.find(key); at != std::string::npos; at = lower.find(key, at + 1)) {
            std::size_t before = at;
            while (before > 0 && lower[before - 1] == ' ') --before;
            const bool starts = before == 0 || lower[before - 1] == ';';
            std::size_t eq = at + key.size();
            while (eq < lower.size() && lower[eq] == ' ') ++eq;
            if (!starts || eq >= lower.size() || lower[eq] != '=') continue;
            // Up to the next pair: the asterisks, then nothing but the next ';'.
            std::size_t k = eq + 1;
            while (k < lower.size() && lower[k] == '*') ++k;
            if (k < lower.size() && lower[k] != ';') std::abort();
        }
    }

    std::size_t from = eol == std::string::npos ? input.size() : eol + 1;
    while (from < input.size()) {
        const std::size_t end = std::min(input.find('\n', from), input.size());
        const QString value = QString::fromLatin1(input.data() + from, static_cast<qsizetype>(end - from));
        const std::optional<long long> n = tlv::edb_integer(QVariant(value));
        (void)tlv::edb_tenthousandths(QVariant(value));
        bool isnumber = false;
        const double d = value.trimmed().toDouble(&isnumber);
        if (n && isnumber && std::isfinite(d) && std::fabs(d) < 1e15 && std::fabs(static_cast<double>(*n) - d) > 0.5)
            std::abort();
        from = end + 1;
    }
    return 0;
}
