// The length formula evaluator. It rewrites the formula text step by step: each step
// replaces an operator or function with its operands by the number it gives.
#include "common/formula.h"

#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/geometry.h"
#include "core/state.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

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

// The text machine: the formula text rewritten step by step. It is the definition of the
// evaluator; the compiled form below gives the same numbers where it applies.
double evaluate_text(std::string_view formula, std::span<const std::int32_t> dims) {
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

// --- The compiled form -------------------------------------------------------------------
//
// A formula is parsed once into a short program over numbers, kept by its text. Running the
// program gives the text machine's number: each operator step is rounded as the machine
// rounds it, and where the machine reads a result back from its text the program reads the
// same number (`text_value`). Formulas outside the plain grammar (numbers, letters, PI,
// functions, parentheses, one sign before an operand) and the one case where a sign meets a
// negative operand ("2X-A" with A below 0, which the machine reads as text) are left to the
// text machine.

constexpr std::int64_t powers_of_ten[19] = {1,
                                            10,
                                            100,
                                            1000,
                                            10000,
                                            100000,
                                            1000000,
                                            10000000,
                                            100000000,
                                            1000000000,
                                            10000000000,
                                            100000000000,
                                            1000000000000,
                                            10000000000000,
                                            100000000000000,
                                            1000000000000000,
                                            10000000000000000,
                                            100000000000000000,
                                            1000000000000000000};
constexpr std::int64_t exact_integers = std::int64_t{1} << 53;

// x rounded to 12 decimals as decimaltext rounds it (halves away from zero on its
// 15-significant-digit form), as a count of 10^-12 and a sign. False when the count would
// not fit; the caller then takes the text route.
bool twelve_places(double x, std::int64_t& count, bool& negative) {
    negative = false;
    count = 0;
    if (x == 0) return true;
    char buf[48];
    const auto written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    if (written.ec != std::errc()) return false;
    const char* p = buf;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    std::int64_t digits = 0;
    for (; p < written.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits = digits * 10 + (*p - '0');
    if (p == written.ptr) return false;
    int exponent = 0;
    const auto parsed = std::from_chars(p + 1 + (p[1] == '+'), written.ptr, exponent);
    if (parsed.ec != std::errc()) return false;
    // digits x 10^(exponent - 14): `decimals` places after the point.
    const int decimals = 14 - exponent;
    if (decimals <= 12) {
        const int up = 12 - decimals;
        if (up > 3) return false;
        count = digits * powers_of_ten[up];
    } else {
        const int drop = decimals - 12;
        if (drop <= 15) {
            count = digits / powers_of_ten[drop];
            if ((digits / powers_of_ten[drop - 1]) % 10 >= 5) ++count;
        }
    }
    if (count == 0) negative = false; // an all-zero result loses its sign
    return true;
}

bool small_whole(double v) { return std::fabs(v) < 1e15 && v == std::trunc(v); }

// round_function, and what the text machine reads back from a number it wrote
// (read_number(number_text(v))): the same number.
double text_value(double v) {
    if (small_whole(v)) return v == 0 ? 0.0 : v;
    std::int64_t count = 0;
    bool negative = false;
    if (!twelve_places(v, count, negative) || count >= exact_integers) return round_function(v);
    const double y = static_cast<double>(count) / 1e12;
    return negative ? -y : y;
}

// round_step.
double step_value(double v) {
    if (small_whole(v)) return v == 0 ? 0.0 : v;
    std::int64_t count = 0;
    bool negative = false;
    if (!twelve_places(v, count, negative)) return round_step(v);
    std::int64_t five = count / powers_of_ten[7];
    if ((count / powers_of_ten[6]) % 10 >= 5) ++five;
    if (five == 0) return 0.0;
    const double y = static_cast<double>(five) / 1e5;
    return negative ? -y : y;
}

enum class opcode : std::uint8_t { number, letter, negate, add, subtract, multiply, divide, larger,
                                   function, reread };
enum class function_kind : std::uint8_t { sqrt, sin, cos, tan, arcsin, arccos, arctan };

struct instruction {
    opcode op;
    std::uint8_t arg = 0; // the letter's index 1..12, or the function_kind
    double value = 0;     // a number's value
};

constexpr std::size_t max_stack = 64;

struct program {
    std::vector<instruction> code;
};

// Recursive descent over the prepared text (blanks and commas gone, upper case, "*" as "X").
class formula_parser {
  public:
    explicit formula_parser(std::string_view text) : t_(text) {}

    bool parse(program& out) {
        bool canonical = false;
        if (!larger(canonical) || at_ != t_.size()) return false;
        if (!canonical) emit({opcode::reread});
        out.code = std::move(code_);
        return depth_ok(out);
    }

  private:
    std::string_view t_;
    std::size_t at_ = 0;
    int nesting_ = 0;
    std::vector<instruction> code_;

    char peek() const { return at_ < t_.size() ? t_[at_] : '\0'; }
    void emit(instruction i) { code_.push_back(i); }

    // Each parse step reports whether its result is already a number the text machine would
    // read back unchanged.
    bool larger(bool& canonical) {
        if (!sum(canonical)) return false;
        while (peek() == '>') {
            ++at_;
            bool right = false;
            if (!sum(right)) return false;
            emit({opcode::larger});
            canonical = true;
        }
        return true;
    }
    bool sum(bool& canonical) {
        if (!product(canonical)) return false;
        while (peek() == '+' || peek() == '-') {
            const opcode op = peek() == '+' ? opcode::add : opcode::subtract;
            ++at_;
            bool right = false;
            if (!product(right)) return false;
            emit({op});
            canonical = true;
        }
        return true;
    }
    bool product(bool& canonical) {
        if (!signed_operand(canonical)) return false;
        while (peek() == 'X' || peek() == '/') {
            const opcode op = peek() == 'X' ? opcode::multiply : opcode::divide;
            ++at_;
            bool right = false;
            if (!signed_operand(right)) return false;
            emit({op});
            canonical = true;
        }
        return true;
    }
    bool signed_operand(bool& canonical) {
        if (peek() != '-') return operand(canonical);
        ++at_;
        if (!operand(canonical)) return false;
        emit({opcode::negate});
        canonical = false; // "-0" reads back as 0
        return true;
    }
    bool number_literal(bool& canonical) {
        const std::size_t from = at_;
        int points = 0, digits = 0;
        while (at_ < t_.size() && digit_or_point(t_[at_])) {
            if (t_[at_] == '.') ++points;
            else ++digits;
            ++at_;
        }
        if (digits == 0 || points > 1) return false;
        const double v = read_number(t_.substr(from, at_ - from));
        canonical = read_number(number_text(v)) == v;
        emit({opcode::number, 0, v});
        return true;
    }
    bool parenthesis(bool& canonical) {
        if (peek() != '(' || ++nesting_ > 40) return false;
        ++at_;
        bool inner = false;
        if (!larger(inner) || peek() != ')') return false;
        ++at_;
        --nesting_;
        if (!inner) emit({opcode::reread});
        canonical = true;
        return true;
    }
    bool operand(bool& canonical) {
        const char c = peek();
        if ((c >= '0' && c <= '9') || c == '.') return number_literal(canonical);
        if (c == '(') return parenthesis(canonical);
        static constexpr struct {
            std::string_view name;
            function_kind kind;
        } functions[] = {{"SQRT", function_kind::sqrt},     {"ARCSIN", function_kind::arcsin},
                         {"ARCCOS", function_kind::arccos}, {"ARCTAN", function_kind::arctan},
                         {"SIN", function_kind::sin},       {"COS", function_kind::cos},
                         {"TAN", function_kind::tan}};
        for (const auto& f : functions) {
            if (t_.substr(at_, f.name.size()) != f.name) continue;
            at_ += f.name.size();
            bool argument = false;
            const char next = peek();
            if (next == '(') {
                if (!parenthesis(argument)) return false;
            } else if ((next >= '0' && next <= '9') || next == '.') {
                if (!number_literal(argument)) return false;
            } else {
                return false;
            }
            emit({opcode::function, static_cast<std::uint8_t>(f.kind)});
            canonical = true;
            return true;
        }
        if (t_.substr(at_, 2) == "PI") {
            at_ += 2;
            const double v = read_number(pi_text);
            canonical = read_number(number_text(v)) == v;
            emit({opcode::number, 0, v});
            return true;
        }
        const std::size_t letter = dimension_letters.find(c);
        if (c == '\0' || letter == std::string_view::npos) return false;
        ++at_;
        emit({opcode::letter, static_cast<std::uint8_t>(letter + 1)});
        canonical = true;
        return true;
    }

    static bool depth_ok(const program& p) {
        std::size_t depth = 0;
        for (const auto& i : p.code) {
            switch (i.op) {
            case opcode::number:
            case opcode::letter: ++depth; break;
            case opcode::add:
            case opcode::subtract:
            case opcode::multiply:
            case opcode::divide:
            case opcode::larger: --depth; break;
            default: break;
            }
            if (depth > max_stack) return false;
        }
        return true;
    }
};

// Runs the program; false when the text machine must decide (a sign before a negative
// operand). The SQRT error sounds are counted and played only for a finished run.
bool run_program(const program& p, std::span<const std::int32_t> dims, double& result) {
    double stack[max_stack] = {};
    std::size_t top = 0;
    int sounds = 0;
    for (const auto& i : p.code) {
        switch (i.op) {
        case opcode::number: stack[top++] = i.value; break;
        case opcode::letter:
            stack[top++] = i.arg < dims.size() ? static_cast<double>(dims[i.arg]) : 0.0;
            break;
        case opcode::negate: {
            const double c = stack[top - 1];
            if (c < 0) return false;
            stack[top - 1] = -c;
            break;
        }
        case opcode::function: {
            const double x = stack[top - 1];
            double v = 0;
            switch (static_cast<function_kind>(i.arg)) {
            case function_kind::sqrt:
                if (x < 0) ++sounds;
                else v = std::sqrt(x);
                break;
            case function_kind::sin: v = std::sin(x); break;
            case function_kind::cos: v = std::cos(x); break;
            case function_kind::tan: v = std::tan(x); break;
            case function_kind::arcsin: v = arcsine(x); break;
            case function_kind::arccos: v = arccosine(x); break;
            case function_kind::arctan: v = std::atan(x); break;
            }
            if (!std::isfinite(v)) v = x;
            stack[top - 1] = text_value(v);
            break;
        }
        case opcode::reread: stack[top - 1] = text_value(stack[top - 1]); break;
        default: {
            const double b = stack[--top];
            const double a = stack[top - 1];
            double v = 0;
            switch (i.op) {
            case opcode::add: v = a + b; break;
            case opcode::subtract: v = a - b; break;
            case opcode::multiply: v = a * b; break;
            case opcode::divide: v = b == 0 ? 0 : a / b; break;
            default: v = a > b ? a : b; break;
            }
            if (!std::isfinite(v)) v = a;
            const double y = step_value(v);
            // Below a million a rounded step reads back from its text unchanged.
            stack[top - 1] = std::fabs(y) < 1e6 ? y : text_value(y);
            break;
        }
        }
    }
    if (top != 1) return false;
    result = stack[0];
    for (int s = 0; s < sounds; ++s) playerrorsound();
    return true;
}

// The prepared text of a formula, as the text machine prepares it.
std::string prepared_text(std::string_view formula) {
    std::string t;
    for (char c : formula)
        if (c != ',' && c != ' ') t.push_back(c);
    return replaceall(ucase(t), "*", "X");
}

struct text_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Compiled programs by formula text; an empty program marks a formula left to the text
// machine. Cleared when it grows past its bound (formulas are few: shapes, legs, macros).
struct program_cache {
    std::unordered_map<std::string, program, text_hash, std::equal_to<>> programs;
    std::size_t compilations = 0;
};
constexpr std::size_t cache_bound = 4096;

program_cache& cache() {
    static program_cache c;
    return c;
}
const bool cache_reset_registered = register_state_reset([] { cache() = program_cache{}; });

const program& compiled(std::string_view formula) {
    program_cache& c = cache();
    if (auto found = c.programs.find(formula); found != c.programs.end()) return found->second;
    if (c.programs.size() >= cache_bound) c.programs.clear();
    ++c.compilations;
    program p;
    const std::string text = prepared_text(formula);
    bool ascii = true;
    for (char ch : text) ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
    if (!ascii || !formula_parser(text).parse(p)) p.code.clear();
    return c.programs.emplace(std::string(formula), std::move(p)).first->second;
}

} // namespace

double formulaevaluate(std::string_view formula, std::span<const std::int32_t> dims) {
    const program& p = compiled(formula);
    double result = 0;
    if (!p.code.empty() && run_program(p, dims, result)) return result;
    return evaluate_text(formula, dims);
}

double formulaevaluate_by_text(std::string_view formula, std::span<const std::int32_t> dims) {
    return evaluate_text(formula, dims);
}

std::size_t formula_compilations() { return cache().compilations; }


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
