// The read-as codes of the preference lines and the walk over a line table.
#include "app/prefrows.h"

#include "app/defaultinstall.h"
#include "common/number.h"
#include "common/text.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"

#include <cfloat>
#include <cmath>

namespace tlv {

std::string prefpass::value(int line) const {
    return lines.value(line);
}

prefnumberfault prefpass::numbercheck(int line) const {
    const std::string v = value(line);
    prefnumberfault fault = checkprefnumber(line, v);
    // Range faults are noted too, although numbervalue still returns their value. The check sees
    // the value with its blanks; only the noted text is trimmed.
    if (fault) noteparmnotread(line, trimvalue(v), fault.why + " (the line holds " + prefnumberholds(line) + ")");
    return fault;
}

std::string prefpass::numbervalue(int line) const {
    const prefnumberfault fault = numbercheck(line);
    // A value with a range fault goes back unchanged so that the typed reader fails on it and the
    // setting is kept: for a 16-bit line "40000" is returned and readinteger gives nothing.
    // "12abc" is replaced by the default text instead.
    return !fault || fault.range ? value(line) : std::string(defaultparmsvalue(line));
}

void prefpass::rewrite(int line, std::string_view text) {
    lines.setvalue(line, text);
    // `changed` refers to the caller's flag. It is only raised here, so one repair among many
    // lines is enough to leave it set.
    changed = true;
}

void prefpass::rewrite(int line, double number) {
    lines.setvaluenumber(line, number);
    changed = true;
}

std::string readtext(std::string_view value) {
    return trimvalue(value);
}

std::string readutext(std::string_view value) {
    return ucase(trimvalue(value));
}

bool readflag(readas code, std::string_view value, std::string_view keyword) {
    switch (code) {
    case readas::Y41:
    case readas::notY41:
    case readas::N41:
    case readas::notN41:
        // The cut comes before the trim so that only column 41 counts: " Y" is true for Y but
        // false for Y41, whose single character is the blank.
        value = value.substr(0, 1);
        break;
    default:
        break;
    }
    const std::string v = readutext(value);
    switch (code) {
    case readas::Y:
    case readas::Y41:
        return v == "Y";
    case readas::notY:
    case readas::notY41:
        return v != "Y";
    case readas::N:
    case readas::N41:
        return v == "N";
    case readas::notN:
    case readas::notN41:
        return v != "N";
    case readas::kw:
        return v == ucase(keyword);
    case readas::is2:
        return readnum(value) == 2;
    default:
        return false;
    }
}

double readnum(std::string_view value) {
    const std::optional<double> x = outsidenumber(value);
    // A text that is no number and a true 0 look the same to the caller. In apply_rows,
    // numbervalue has already put the default in place of a text refused by the check.
    return x && std::isfinite(*x) ? *x : 0;
}

std::optional<int16_t> readinteger(std::string_view value) {
    bool ok = true;
    const int16_t n = to_int16(readnum(value), &ok);
    if (!ok) return std::nullopt;
    return n;
}

std::optional<int32_t> readlongint(std::string_view value) {
    bool ok = true;
    const int32_t n = to_int32(readnum(value), &ok);
    if (!ok) return std::nullopt;
    return n;
}

std::optional<std::string> readchr(std::string_view value) {
    const auto code = readlongint(value);
    if (!code || *code < 0 || *code > 255) return std::nullopt;
    // Going through unsigned char keeps codes 128 to 255 as the byte with that value, whether or
    // not char is signed.
    return std::string(1, static_cast<char>(static_cast<unsigned char>(*code)));
}

std::optional<int32_t> readwhole(std::string_view value) {
    if (isblank(value)) return std::nullopt;
    // Grouping commas are part of a number here ("1,000" is a thousand).
    const std::optional<double> x = outsidenumber(value);
    if (!x) return std::nullopt;
    bool ok = true;
    // The fraction is dropped before the conversion, so 2.7 gives 2.
    const int32_t n = to_int32(whole_part(*x), &ok);
    if (!ok) return std::nullopt;
    return n;
}

std::string readfirst(std::string_view value) {
    return readutext(value).substr(0, 1);
}

namespace {

// Applies one plain row; a value that does not convert leaves the setting alone.
struct row_applier {
    prefpass& pass;
    const prefrow& row;
    std::string value;

    // A rule row has no target, but apply_rows runs it without a visit; std::visit still needs a
    // call for every alternative of the variant.
    void operator()(std::monostate) const {}

    void operator()(bool settings::*m) const { pass.s.*m = readflag(row.code, value, row.keyword); }
    // A double takes either a number or a flag, and the row's code decides: num stores the value
    // read, any other code stores -1 for true and 0 for false.
    void operator()(double settings::*m) const {
        if (row.code == readas::num)
            pass.s.*m = readnum(value);
        else
            pass.s.*m = readflag(row.code, value, row.keyword) ? -1 : 0;
    }
    void operator()(float settings::*m) const {
        const double x = readnum(value);
        // Converting a double beyond the float range is undefined in C++, so such a value is not
        // stored and the setting keeps what it had.
        if (std::fabs(x) <= FLT_MAX) pass.s.*m = static_cast<float>(x);
    }
    void operator()(int16_t settings::*m) const {
        const auto n = readinteger(value);
        if (n) pass.s.*m = *n;
    }
    void operator()(int32_t settings::*m) const {
        const auto n = row.code == readas::whole ? readwhole(value) : readlongint(value);
        if (n) pass.s.*m = *n;
    }
    void operator()(std::string settings::*m) const {
        switch (row.code) {
        case readas::text:
            pass.s.*m = readtext(value);
            break;
        case readas::utext:
            pass.s.*m = readutext(value);
            break;
        case readas::raw:
            pass.s.*m = value;
            break;
        case readas::first:
            pass.s.*m = readfirst(value);
            break;
        case readas::chr:
            // A code outside 0 to 255 gives no character, and the setting is left alone.
            if (const auto c = readchr(value)) pass.s.*m = *c;
            break;
        default:
            break;
        }
    }
};

} // namespace

void apply_rows(prefpass& pass, std::span<const prefrow> rows) {
    for (const prefrow& row : rows) {
        if (row.rule) {
            // The rule runs between its neighbours, so it can use settings made by the rows before
            // it, and the rows after it can overwrite what it sets.
            row.rule(pass);
            continue;
        }
        // The value is fetched at the row's own turn, so a line rewritten by an earlier rule is
        // read with its new text. Two rows on one line each run the check, and each notes a
        // refused value.
        std::visit(row_applier{pass, row, pass.numbervalue(row.line)}, row.target);
    }
}

} // namespace tlv
