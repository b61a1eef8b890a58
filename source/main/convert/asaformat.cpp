// The ASA interchange file's shared column readers and writers.
#include "convert/asaformat.h"

#include "common/number.h"
#include "common/text.h"
#include "convert/importnumber.h"

namespace tlv::asa {

std::vector<std::string> filelines(std::string_view bytes) { return split_file_lines(bytes); }

bool isinterchangefile(std::string_view bytes) {
    for (const std::string& line : split_file_lines(bytes)) {
        const std::string t = ucase(ltrimnul(line));
        if (t.rfind("6R", 0) == 0 || t.rfind("6P", 0) == 0) return true;
    }
    return false;
}

std::optional<double> number(std::string_view line, int first, int width) {
    return outsidenumber(columns(line, first, width), outsideform::column);
}

std::int16_t field16(double value, bool& overflow) {
    // A whole number that fits, what the columns hold, is the field as it stands.
    if (value >= -32768.0 && value <= 32767.0 && static_cast<double>(static_cast<std::int16_t>(value)) == value)
        return static_cast<std::int16_t>(value);
    bool ok = false;
    const std::int16_t v = to_int16(value, &ok);
    if (!ok) overflow = true;
    return ok ? v : 0;
}

namespace {

int asaformat_width(bool shortfield, bool metric) { return metric && !shortfield ? 6 : 5; }

} // namespace

std::string fieldlengthtext(std::string_view line, int column, bool shortfield, bool metric) {
    return trimvalue(columns(line, column, asaformat_width(shortfield, metric)));
}

bool fieldlength(std::string_view line, int column, bool shortfield, bool metric, std::int16_t& value, std::string& why) {
    value = 0;
    const std::string_view field = columns(line, column, asaformat_width(shortfield, metric));
    // Columns past the end of the line are blank, 0 in either form: the dimensions a bend does
    // not use stand there in a record written without its trailing blanks.
    if (field.empty()) return true;
    double v = 0;
    if (metric) {
        const std::optional<double> n = outsidenumber(field, outsideform::column); // read once
        if (std::string fault = countfault(n); !fault.empty()) {
            why = std::move(fault);
            return false;
        }
        v = *n;
    } else {
        const std::optional<std::int32_t> q = importfeetinches(field, 2);
        if (!q) {
            why = "is not a length in feet, inches and quarters (FFIIQ)";
            return false;
        }
        v = *q;
    }
    if (v > 32767) {
        why = "is longer than a length field holds";
        return false;
    }
    value = static_cast<std::int16_t>(v);
    return true;
}

char coatingchar(std::string_view gradefield) {
    // Looked for in place in either case, in one pass: only the ASCII letter in either case
    // clears bit 5 to these letters, and the one latest in the order of looking (E, G, S, W)
    // wins wherever it stands.
    int found = 0; // the rank of the latest letter found, 0 for none
    for (const char g : gradefield) {
        int rank = 0;
        switch (g & ~0x20) {
        case 'E': rank = 1; break;
        case 'G': rank = 2; break;
        case 'S': rank = 3; break;
        case 'W': rank = 4; break;
        default: break;
        }
        if (rank > found) found = rank;
    }
    return found ? "EGSW"[found - 1] : '\0';
}

recordline::recordline(int width) : line_(static_cast<std::size_t>(width > 0 ? width : 0), ' ') {}

void recordline::put(int column, std::string_view text) {
    if (column < 1) return;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(column - 1) + i;
        if (at >= line_.size()) break;
        line_[at] = text[i];
    }
}

void recordline::right(int column, int width, std::string_view text) {
    if (width <= 0) return;
    const std::size_t w = static_cast<std::size_t>(width);
    if (text.size() >= w) put(column, text.substr(text.size() - w));
    else put(column, std::string(w - text.size(), ' ') + std::string(text));
}

void recordline::left(int column, int width, std::string_view text) {
    if (width <= 0) return;
    const std::size_t w = static_cast<std::size_t>(width);
    if (text.size() >= w) put(column, text.substr(0, w));
    else put(column, std::string(text) + std::string(w - text.size(), ' '));
}

std::string recordline::finish() const { return rtrimnul(line_); }

} // namespace tlv::asa
