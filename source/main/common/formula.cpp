// The length formula evaluator. It rewrites the formula text step by step: each step
// replaces an operator or function with its operands by the number it gives.
#include "common/formula.h"

#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/geometry.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tlv {

namespace {

constexpr std::string_view dimension_letters = "ABCDEFGJOHKR";
constexpr const char* pi_text = "3.14159";

bool digit_or_point(char c) { return (c >= '0' && c <= '9') || c == '.'; }
bool operator_char(char c) { return c == '+' || c == '-' || c == 'X' || c == '/' || c == '>'; }

// An optional minus sign, then digits with at most one point (a second point ends the
// number); no digits read as 0.
double read_number(std::string_view s) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && s[i] == '-') {
        negative = true;
        ++i;
    }
    std::string digits;
    bool point = false, any = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
            any = true;
        } else if (c == '.' && !point) {
            digits.push_back(c);
            point = true;
        } else {
            break;
        }
    }
    if (!any) return 0;
    const double v = val(digits);
    return negative ? -v : v;
}

// A number as formula text: 12 decimals at most, trailing zeros dropped, the point kept
// ("5.", "0.5"); 0 is "0". Never in exponent form.
std::string number_text(double v) {
    std::string s = decimaltext(v, 12);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (s == "." || s == "0." || s == "-0.") return "0";
    return v == 0 ? "0" : s;
}

// An arithmetic step's rounding: to 12, then to 5 decimals, halves away from zero.
double round_step(double v) { return val(rounddecimaltext(decimaltext(v, 12), 5)); }
// A function's rounding: to 12 decimals.
double round_function(double v) { return val(decimaltext(v, 12)); }

// End of the right operand that starts at `from`: an optional minus, then the run of
// digits and points.
size_t right_operand_end(const std::string& t, size_t from) {
    size_t r = from;
    if (r < t.size() && t[r] == '-') ++r;
    while (r < t.size() && digit_or_point(t[r])) ++r;
    return r;
}

// Start of the left operand that ends before `at`: the run of digits and points, with a
// minus sign in front when that stands at the start or directly after an operator.
size_t left_operand_start(const std::string& t, size_t at) {
    size_t l = at;
    while (l > 0 && digit_or_point(t[l - 1])) --l;
    if (l > 0 && t[l - 1] == '-' && (l == 1 || operator_char(t[l - 2]))) --l;
    return l;
}

// Applies the one-character operator at `at` and writes its result in place.
void apply_operator(std::string& t, size_t at) {
    const size_t l = left_operand_start(t, at);
    const size_t r = right_operand_end(t, at + 1);
    const double a = read_number(std::string_view(t).substr(l, at - l));
    const double b = read_number(std::string_view(t).substr(at + 1, r - at - 1));
    double v = 0;
    switch (t[at]) {
    case 'X': v = a * b; break;
    case '/': v = b == 0 ? 0 : a / b; break;
    case '+': v = a + b; break;
    case '-': v = a - b; break;
    case '>': v = a > b ? a : b; break;
    default: v = a; break;
    }
    // A step that would overflow is not applied: the left operand stands.
    if (!std::isfinite(v)) v = a;
    t.replace(l, r - l, number_text(round_step(v)));
}

double apply_function(std::string_view name, double x) {
    if (name == "SQRT") {
        if (x < 0) {
            playerrorsound();
            return 0;
        }
        return std::sqrt(x);
    }
    if (name == "SIN") return std::sin(x);
    if (name == "COS") return std::cos(x);
    if (name == "TAN") return std::tan(x);
    if (name == "ARCSIN") return arcsine(x);
    if (name == "ARCCOS") return arccosine(x);
    if (name == "ARCTAN") return std::atan(x);
    return 0;
}

// PI and the letters, then X and /, then + and -, then ">".
std::string formula_arithmetic(std::string t, std::span<const std::int32_t> dims) {
    t = replaceall(t, "PI", pi_text);
    for (size_t i = 0; i < dimension_letters.size(); ++i) {
        const size_t index = i + 1;
        const std::int32_t value = index < dims.size() ? dims[index] : 0;
        t = replaceall(t, dimension_letters.substr(i, 1), std::to_string(value));
    }
    for (;;) {
        const size_t at = t.find_first_of("X/");
        if (at == std::string::npos) break;
        apply_operator(t, at);
    }
    for (;;) {
        t = replaceall(t, "--", "+");
        // A minus counts as an operator only behind a number; elsewhere it is a sign. (Behind
        // a stray character it would give back a negative number and never end.)
        size_t at = std::string::npos;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '+' || (t[i] == '-' && i > 0 && digit_or_point(t[i - 1]))) {
                at = i;
                break;
            }
        }
        if (at == std::string::npos) at = t.find('>');
        if (at == std::string::npos) break;
        apply_operator(t, at);
    }
    return number_text(read_number(t));
}

// One formula without parentheses: its functions first, then its arithmetic.
std::string formula_flat_evaluate(std::string t, std::span<const std::int32_t> dims) {
    for (;;) {
        size_t at = t.find("SQRT");
        size_t length = 4;
        if (at == std::string::npos) {
            at = t.find("ARC");
            length = 6;
        }
        if (at == std::string::npos) {
            length = 3;
            for (const char* name : {"SIN", "COS", "TAN"}) {
                at = t.find(name);
                if (at != std::string::npos) break;
            }
        }
        if (at == std::string::npos) break;
        length = std::min(length, t.size() - at);
        const std::string name = t.substr(at, length);
        const size_t r = right_operand_end(t, at + length);
        const double x = read_number(std::string_view(t).substr(at + length, r - at - length));
        double v = apply_function(name, x);
        // As with the operators, a result that is not finite is not applied.
        if (!std::isfinite(v)) v = x;
        t.replace(at, r - at, number_text(round_function(v)));
    }
    return formula_arithmetic(std::move(t), dims);
}

} // namespace

double formulaevaluate(std::string_view formula, std::span<const std::int32_t> dims) {
    std::string t;
    for (char c : formula)
        if (c != ',' && c != ' ') t.push_back(c);
    t = replaceall(ucase(t), "*", "X");

    for (size_t open = t.find('('); open != std::string::npos; open = t.find('(')) {
        for (;;) {
            const size_t close = t.find(')', open + 1);
            if (close == std::string::npos) {
                t.replace(open, 1, "0");
                break;
            }
            const size_t inner = t.find('(', open + 1);
            if (inner != std::string::npos && inner < close) {
                open = inner;
                continue;
            }
            const std::string value = formula_flat_evaluate(t.substr(open + 1, close - open - 1), dims);
            t.replace(open, close - open + 1, value);
            break;
        }
    }
    return read_number(formula_flat_evaluate(std::move(t), dims));
}

double formulaevaluate(std::string_view formula, const based_array<std::int32_t, 0, 12>& dims) {
    return formulaevaluate(formula, std::span<const std::int32_t>(dims.items));
}

bool isformula(std::string_view text) {
    std::string t = ucase(trimvalue(text));
    bool has_operation = false;
    for (const char* op : {"+", "-", "*", "X", "/", "SQRT", "SIN", "COS", "TAN", "ARCSIN", "ARCTAN"})
        if (t.find(op) != std::string::npos) has_operation = true;
    if (!has_operation) return false;
    for (const char* removed : {"+", "-", "*", "X", "/", "ARCSIN", "ARCCOS", "ARCTAN", "SQRT", "SIN",
                                "COS", "TAN", "."})
        t = replaceall(t, removed, "");
    return alldigits(trimvalue(t));
}

} // namespace tlv
