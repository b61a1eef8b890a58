// Quantities, dimension formulas, percentages, guarded conversions, fixed-width numbers,
// packed codes and small arithmetic tests.
#include "common/numbers.h"

#include "core/settings.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "platform/dialogs.h"
// The formula evaluator is a pure function of the text and number helpers; typed dimension
// entries are evaluated with it.
#include "common/formula.h"

#include <array>
#include <climits>
#include <cmath>
#include <limits>

namespace tlv {

namespace {

// Quantities and lengths typed from this value on are refused.
constexpr double entry_limit = 100000;

// The product a quantity text stands for ("3 x 4" becomes "12"); any other text stays.
void quantity_product(std::string& text) {
    const std::string upper = ucase(text);
    size_t mark = upper.find('X');
    if (mark == std::string::npos) mark = upper.find('*');
    if (mark != std::string::npos && mark >= 1) {
        const std::string before = text.substr(0, mark);
        const std::string after = text.substr(mark + 1);
        if (isnumeric(before) && isnumeric(after)) {
            const double product = val(before) * val(after);
            if (std::isfinite(product)) text = numtext(product);
        }
    }
}

// The steps of parsequantity on the value's text; the text may be rewritten.
std::string quantity_text(std::string& text) {
    quantity_product(text);
    if (isnumeric(text) && val(text) >= entry_limit) {
        text = "0";
        playerrorsound();
    }
    const double lead = val(text);
    return lead > 0 ? formatnumber(lead, "#####") + " " : std::string();
}

} // namespace

std::string parsequantity(std::string& value) { return quantity_text(value); }

std::optional<std::string> typedquantity(std::string_view typed, std::string_view field) {
    std::string text = trimvalue(typed);
    quantity_product(text);
    if (isnumeric(text) && val(text) >= entry_limit) {
        saytypednumbertoolarge(field, typed, "quantities up to " + numtext(entry_limit - 1));
        return std::nullopt;
    }
    return quantity_text(text);
}

std::string parsequantity(std::int32_t& value) {
    std::string text = std::to_string(value);
    const std::string before = text;
    std::string shown = quantity_text(text);
    if (text != before) value = to_int32(val(text));
    return shown;
}

std::string parsequantity(double& value) {
    std::string text = numtext(value);
    const std::string before = text;
    std::string shown = quantity_text(text);
    if (text != before) value = val(text);
    return shown;
}

std::int32_t evaluateformulatext(std::string_view entry) {
    const std::string text = trimvalue(entry);
    static const std::array<std::int32_t, 13> no_dimensions{};
    double value = formulaevaluate(text, no_dimensions);
    if (text.find('/') != std::string::npos) value += cfg.formularoundupadd;
    value = round_up(value);
    if (!std::isfinite(value)) return 0;
    if (value >= entry_limit) {
        playerrorsound();
        return 0;
    }
    return value > 0 ? to_int32(value) : 0;
}

std::string parsepercentfactor(std::string_view text) {
    double number = val(replaceall(text, "%", ""));
    if (!text.empty() && text.back() == '%') number /= 100;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) number += 1;
    const float single = static_cast<float>(number);
    if (!std::isfinite(single)) return {};
    return trimvalue(numtext(single));
}

std::string percentfactorfault(std::string_view text) {
    std::string t = trimvalue(text);
    if (!t.empty() && t.back() == '%') t.pop_back();
    if (isblank(t)) return "is not a number";
    return outsidenumberfault(t, outsideform::column);
}

std::string numbertowidth(double x, std::int16_t n) {
    if (n <= 0) return {};
    const size_t width = static_cast<size_t>(n);
    if (!std::isfinite(x)) return std::string(width, ' ');
    if (n >= 2 && x >= std::pow(10.0, n)) {
        const std::string pattern = n == 2 ? "#" : "#." + std::string(width - 3, '0');
        const std::string t = formatnumber(x / 1000000, pattern) + "M";
        if (t.size() <= width) return t;
        const size_t point = t.find('.');
        // The point's position counted from 1 lies in 2..n-1: cut the decimals to fit.
        if (point != std::string::npos && point + 1 >= 2 && point + 1 <= width - 1)
            return t.substr(0, width - 1) + "M";
        return t;
    }
    const std::string whole = numtext(whole_part(x));
    if (whole.size() >= width) return whole.substr(whole.size() - width);
    return std::string(width - whole.size(), ' ') + whole;
}

std::string formatnumbertext(std::string_view text, std::string_view pattern) {
    return formatnumber(val(text), pattern);
}

double valnocommas(std::string_view text) { return val(replaceall(text, ",", "")); }

void saytypednumbertoolarge(std::string_view field, std::string_view typed, std::string_view holds) {
    playerrorsound();
    msgbox(std::string(trimvalue(typed)) + " cannot be held by the field " + std::string(trimvalue(field)) +
               ": it holds " + std::string(holds) + ".\r\n\r\nThe number is not taken.",
           vbOKOnly | vbExclamation, "Number Too Large: " + std::string(trimvalue(field)));
}

void saytypedvaluerefused(std::string_view field, std::string_view typed, std::string_view why,
                          std::string_view holds) {
    playerrorsound();
    msgbox(std::string(trimvalue(typed)) + " " + std::string(why) + ": the field " + std::string(trimvalue(field)) +
               " holds " + std::string(holds) + ".\r\n\r\nThe value is not taken.",
           vbOKOnly | vbExclamation, "Value Not Taken: " + std::string(trimvalue(field)));
}

namespace {

// The typed value converted by `convert` when it fits; otherwise the refusal naming the range
// of Int.
template <typename Int, Int (*convert)(double, bool*)>
std::optional<Int> typedwhole(double value, std::string_view field, std::string_view typed) {
    bool fits = false;
    const Int n = convert(value, &fits);
    if (fits) return n;
    saytypednumbertoolarge(field, typed,
                           "whole numbers from " + std::to_string(std::numeric_limits<Int>::min()) + " to " +
                               std::to_string(std::numeric_limits<Int>::max()));
    return std::nullopt;
}

} // namespace

std::optional<std::int32_t> typedint32(double value, std::string_view field, std::string_view typed) {
    return typedwhole<std::int32_t, to_int32>(value, field, typed);
}

std::optional<std::int16_t> typedint16(double value, std::string_view field, std::string_view typed) {
    return typedwhole<std::int16_t, to_int16>(value, field, typed);
}

std::optional<std::int32_t> typedint32(std::string_view typed, std::string_view field) {
    return typedint32(val(trimvalue(typed)), field, typed);
}

std::int16_t intunder32000(double x) {
    if (x > 32000) return 0;
    return to_int16(x);
}

namespace {
bool within(double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; }
} // namespace

std::int16_t smallintfromtext(std::string_view value) {
    if (!isnumeric(value)) return 0;
    return smallintfromtext(val(value));
}

std::int16_t smallintfromtext(double value) {
    return within(value, -32000, 32000) ? to_int16(value) : 0;
}

std::int32_t longfromtext(std::string_view value) {
    if (!isnumeric(value)) return 0;
    return longfromtext(val(value));
}

std::int32_t longfromtext(double value) {
    return within(value, -2000000000.0, 2000000000.0) ? to_int32(value) : 0;
}

std::int32_t numberfromdigits(std::string_view text) {
    const std::string digits = digitsonly(text);
    if (digits.empty()) return 0;
    bool ok = false;
    const std::int32_t n = to_int32(val(digits), &ok);
    return ok ? n : 0;
}

std::string yesnocode(std::string_view value) {
    const std::string t = ucase(trimvalue(value));
    if (t == "N" || t == "NO") return "N";
    if (t == "Y" || t == "YES") return "Y";
    return std::string(value);
}

std::int32_t texthashupper(std::string_view text) {
    const std::string t = ucase(trimvalue(text));
    const size_t n = t.size();
    std::int64_t sum = 0;
    for (size_t i = n; i >= 1; --i) {
        const std::int64_t code = static_cast<unsigned char>(t[i - 1]);
        const size_t power = n - i;
        if (code == 0) continue;
        // 100^5 already passes the int32 range, whatever the code.
        if (power > 4) continue;
        std::int64_t contribution = code;
        for (size_t p = 0; p < power; ++p) contribution *= 100;
        if (sum + contribution > INT32_MAX) continue;
        sum += contribution;
    }
    return static_cast<std::int32_t>(sum);
}

std::string textfromcodenumber(std::int32_t code) {
    std::string out;
    if (code < 0) return out;
    for (int i = 0; i < 4; ++i) {
        const int pair = code % 100;
        if (pair == 0) break;
        out.insert(out.begin(), static_cast<char>(pair));
        code /= 100;
    }
    return out;
}

std::string symbolcharcode(std::string_view symbol) {
    if (isblank(symbol)) return "0";
    const int code = static_cast<unsigned char>(symbol.front());
    if (code >= 65) return std::to_string(code - 54);
    return numtext(val(symbol) + 1);
}

std::string digitorletter(std::int16_t code) {
    if (code <= 0) return {};
    if (code <= 10) return std::string(1, static_cast<char>('0' + code - 1));
    const int c = 65 + code - 11;
    if (c > 255) return {};
    return std::string(1, static_cast<char>(c));
}

bool validindex(std::int16_t index, std::int32_t count) { return index >= 1 && index <= count; }

bool withinlimit(std::int32_t value, bool flag) { return value <= (flag ? 5 : 15); }

bool divideseven(std::int32_t a, std::int32_t b) {
    if (b == 0) return false;
    // In 64 bits: INT32_MIN / -1 does not fit 32.
    return static_cast<std::int64_t>(a) % b == 0;
}

std::int32_t roundupmultiple(std::int32_t a, std::int32_t b) {
    if (a <= 0 || b <= 0) return a;
    if (b >= a) return b;
    const std::int64_t m = (static_cast<std::int64_t>(a) + b - 1) / b * b;
    return m > INT32_MAX ? a : static_cast<std::int32_t>(m);
}

} // namespace tlv
