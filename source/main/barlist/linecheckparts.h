// The steps of the bar-line checker (barlist/linecheck.h), shared by its source files.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv::linecheck {

inline const std::string crlf = "\r\n";

// What every step works with.
struct context {
    barline& line;
    std::int16_t lineno;
    bool showmsg;
    bool& haserror;
    bool& changed;
    std::string typu;  // the bend type trimmed and upper-cased
    std::string typtr; // the bend type trimmed
    std::int32_t inch; // 4 quarter inches, or 25 millimetres
    // Why the length of this bent line cannot be worked out ("" when it can): said with the
    // first warning shown, or on its own at the end.
    std::string unworked = {};
    mutable bool unworkedsaid = false;

    std::int32_t d(int n) const { return n >= 1 && n <= 12 ? line.dim[n] : 0; }
    // "Line 12 WARNING!"
    std::string title() const;
    // The error sound and the warning box, when messages are on; the first box shown for a line
    // whose length cannot be worked out says so under its text.
    void show(std::string_view text) const;
    void show(std::string_view text, std::string_view title) const;
    // haserror, and the warning.
    void fail(std::string_view text) const;
    // "The length of this line cannot be worked out: <why>." and what becomes of its tags.
    std::string unworkednote() const;
    bool is(std::initializer_list<std::string_view> types) const;
};

// A step either lets the next one run or ends the checking.
enum class next { go, end };

// Fixed rules per bend type.
next hooksnotzero(context& c);       // both hooks zero (T1, S1 ... S9 family)
next halfofb(context& c);            // T21, T54: D about half of B
next t4rules(context& c);            // T4, T4A: hooks, inputs, right triangle
next type11(context& c);             // 11: H at least R, C the quarter circle of R
next s12s16(context& c);             // S12, S16: H and K against O
next oppositesides(context& c);      // T1, T1A, T2, T6, 25, 26
next closingtypes(context& c);       // S11, 22, 22A, 21, T7, T7A, T7C (always end)
next type14(context& c);             // 14: triangle legs and missing dimensions

// Recompute-and-compare checks.
next righttriangles(context& c);     // the bend type's right triangles
next arcs(context& c);               // 9C, 9D; the 9 family and 37, 9A, 37A-37C
next type13(context& c);             // 13, 13A, 13B, 13C
next type10(context& c);             // 10 (always end)

// Hook lengths and the J hook dialog.
void hooklengths(context& c);        // against the standard (never an error)
next jhook(context& c);              // J hook height dialog

// Galloping bend types.
next gallopingr(context& c);         // R, F and G
next gallopingo(context& c);         // O from the number of C legs

} // namespace tlv::linecheck
