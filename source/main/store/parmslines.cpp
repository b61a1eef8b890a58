// The setup preference lines in memory.
#include "store/parmslines.h"

#include "core/state.h"
#include "common/number.h"

namespace tlv {

namespace {

// Keeps slots 1 to 800 at exactly 100 characters, so the accessors can cut by column without
// checking lengths. Text that is stored goes through fitted, which cuts or pads it, and a number
// outside the range reads as empty or blank and writes nothing.
bool inrange(int n) {
    return n >= 1 && n <= preference_lines::count;
}

std::string fitted(std::string_view text, size_t width) {
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

// Registered before parmslines, defined further down, is constructed; the lambda touches that
// object only when it is called.
const bool parmslines_reset_registered = register_state_reset([] { parmslines.clear(); });

} // namespace

preference_lines::preference_lines() {
    clear();
}

void preference_lines::clear() {
    // Slot 0 must stay empty: line() hands it out by reference for a number outside the range.
    lines_[0].clear();
    for (int n = 1; n <= count; ++n)
        lines_[n].assign(width, ' ');
}

const std::string& preference_lines::line(int n) const {
    return inrange(n) ? lines_[n] : lines_[0];
}

void preference_lines::setline(int n, std::string_view text) {
    if (inrange(n)) lines_[n] = fitted(text, width);
}

std::string preference_lines::label(int n) const {
    // valuecolumn counts from 1, so 41 - 1 = 40 is both the label's length and the value's offset.
    return inrange(n) ? lines_[n].substr(0, valuecolumn - 1) : std::string();
}

std::string preference_lines::value(int n) const {
    return inrange(n) ? lines_[n].substr(valuecolumn - 1) : std::string();
}

char preference_lines::valuechar(int n) const {
    return inrange(n) ? lines_[n][valuecolumn - 1] : ' ';
}

void preference_lines::setlabel(int n, std::string_view text) {
    if (inrange(n)) lines_[n].replace(0, valuecolumn - 1, fitted(text, valuecolumn - 1));
}

void preference_lines::setvalue(int n, std::string_view text) {
    if (inrange(n)) lines_[n].replace(valuecolumn - 1, valuewidth, fitted(text, valuewidth));
}

void preference_lines::setvaluenumber(int n, double number) {
    setvalue(n, prefnumbertext(number));
}

std::string prefnumbertext(double number) {
    const std::string text = numtext(number);
    return text.front() == '-' ? text : " " + text;
}

preference_lines parmslines;

} // namespace tlv
