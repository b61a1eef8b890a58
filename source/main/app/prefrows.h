// The read-as codes of the preference lines and the row tables that drive the applier: a
// plain row reads one line by one code into one setting; a rule row runs code at its place
// in the order. Used by the preference applier's own files only.
#pragma once

#include "app/prefnumbers.h"
#include "core/settings.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tlv {

class preference_lines;
class prefapply_links;

// How a line's value becomes a setting.
enum class readas {
    text,  // trimmed
    utext, // trimmed, upper-cased
    raw,   // untrimmed, blanks included
    Y,     // trimmed and upper-cased equals "Y"
    notY,  // ... does not equal "Y"
    N,     // ... equals "N"
    notN,  // ... does not equal "N" (a blank value is true)
    kw,    // ... equals the row's key word, upper-cased
    Y41,   // Y, notY, N, notN of the one character in column 41
    notY41,
    N41,
    notN41,
    num,       // the number the value is, read whole (prefnumbers.h)
    sng,       // num in single precision
    integer,   // num, a whole number, 16-bit; out of range: not converted
    longint,   // the same, 32-bit
    chr,       // the one character whose code is the longint (0 to 255)
    integer41, // one digit, 0 to 9
    is2,       // num equals 2
    whole,     // the whole value is a number (a blank one is none); rounded down, 32-bit
    first,     // the first character of utext
};

// One call of the applier: the lines, the settings, the caller's changed flag and the
// links to the rest of the program.
struct prefpass {
    preference_lines& lines;
    settings& s;
    bool& changed;
    prefapply_links& links;

    // The value of a line (columns 41 to 100, blanks included).
    std::string value(int line) const;
    // The check of a line that holds a number (checkprefnumber); a value refused is noted as a
    // line not read (noteparmnotread) with its text, why and what the line holds.
    prefnumberfault numbercheck(int line) const;
    // The value of a line that holds a number, as it stands when it is one in the line's form
    // or one its setting cannot hold (reading it then leaves the setting as it was); otherwise
    // the line's default value (defaultparmsvalue), the line noted as not read. The value of
    // any other line as it stands.
    std::string numbervalue(int line) const;
    // Puts a repaired value back into the line from column 41 and sets `changed`.
    void rewrite(int line, std::string_view text);
    void rewrite(int line, double number);
};

using prefrule = void (*)(prefpass&);

namespace prefcode {
consteval bool gives_flag(readas c) {
    switch (c) {
    case readas::Y:
    case readas::notY:
    case readas::N:
    case readas::notN:
    case readas::kw:
    case readas::Y41:
    case readas::notY41:
    case readas::N41:
    case readas::notN41:
    case readas::is2:
        return true;
    default:
        return false;
    }
}
consteval bool gives_text(readas c) {
    return c == readas::text || c == readas::utext || c == readas::raw || c == readas::chr ||
           c == readas::first;
}
// A code that does not fit the setting's kind stops the compilation here.
consteval void require(bool fits) {
    if (!fits) throw "read-as code does not fit the kind of the setting";
}
} // namespace prefcode

// A row of a line table. The constructors check at compile time that the code gives the
// kind of the setting; a flag may also go into a double (as -1 or 0).
struct prefrow {
    using target_t =
        std::variant<std::monostate, bool settings::*, int16_t settings::*, int32_t settings::*,
                     double settings::*, float settings::*, std::string settings::*>;
    int line = 0;
    readas code = readas::text;
    target_t target;
    std::string_view keyword;
    prefrule rule = nullptr;

    consteval prefrow(int l, readas c, bool settings::*m) : line(l), code(c), target(m) {
        prefcode::require(prefcode::gives_flag(c) && c != readas::kw);
    }
    consteval prefrow(int l, readas c, bool settings::*m, std::string_view k)
        : line(l), code(c), target(m), keyword(k) {
        prefcode::require(c == readas::kw && !k.empty());
    }
    consteval prefrow(int l, readas c, double settings::*m) : line(l), code(c), target(m) {
        prefcode::require(c == readas::num || (prefcode::gives_flag(c) && c != readas::kw));
    }
    consteval prefrow(int l, readas c, float settings::*m) : line(l), code(c), target(m) {
        prefcode::require(c == readas::sng);
    }
    consteval prefrow(int l, readas c, int16_t settings::*m) : line(l), code(c), target(m) {
        prefcode::require(c == readas::integer || c == readas::integer41);
    }
    consteval prefrow(int l, readas c, int32_t settings::*m) : line(l), code(c), target(m) {
        prefcode::require(c == readas::longint || c == readas::whole);
    }
    consteval prefrow(int l, readas c, std::string settings::*m) : line(l), code(c), target(m) {
        prefcode::require(prefcode::gives_text(c));
    }
    // A rule: code run at this place of the order; `l` is the line it concerns.
    consteval prefrow(int l, prefrule r) : line(l), rule(r) {}
};

// Applies the rows in order: each plain row reads its line into its setting, each rule row
// runs. A value that does not convert leaves its setting as it was.
void apply_rows(prefpass& pass, std::span<const prefrow> rows);

// The read-as codes as functions, for the rules. Each takes a line's value (a number read
// whole: a value that is none reads 0); the optional ones give nothing when the value does
// not convert.
std::string readtext(std::string_view value);
std::string readutext(std::string_view value);
bool readflag(readas code, std::string_view value, std::string_view keyword = {});
double readnum(std::string_view value);
std::optional<int16_t> readinteger(std::string_view value);
std::optional<int32_t> readlongint(std::string_view value);
std::optional<std::string> readchr(std::string_view value);
std::optional<int32_t> readwhole(std::string_view value);
std::string readfirst(std::string_view value);

// The line tables, in the order of application; each table's rules live beside it.
std::span<const prefrow> preflines_3_201();
std::span<const prefrow> preflines_202_425();
std::span<const prefrow> preflines_426_618();

// The closing steps run after the last line.
void applyclosingsteps(prefpass& pass);

} // namespace tlv
