// Further length text forms: fractions, inches only, foot and inch marks, the fixed digit
// run, metres and odd eighths.
#include "common/lengthforms.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/text.h"
#include "core/tagformatflags.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tlv {

namespace {

// Writes lengths in the special forms of printouts and tags, and reads two of those forms back.
// The inch forms start from the standard text of lengthtotext or lengthtotextunits and let
// quartertofraction swap its quarter digit for a configured character. inchtextquarters looks for
// the same characters through fraction_for, so a text reads back only under the label settings and
// tagprintersato state it was written with. lengthtofixedtext and fixedtextquarters form a second
// pair, bound to exact column positions; a change to one layout needs the other changed too.
constexpr char inch_mark = '"';

// The zeros fill the digits only and the sign comes in front, so -6 in width 2 is "-06"; a longer
// number is not cut.
std::string digits(std::int64_t v, std::size_t width) {
    std::string s = numtext(static_cast<double>(v < 0 ? -v : v));
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

// The fraction character configured for a quarter digit ("" when none).
std::string fraction_for(char quarterdigit) {
    switch (quarterdigit) {
    case '1': return tagprintersato ? cfg.labelstring2alt : cfg.labelstring2;
    case '2': return tagprintersato ? cfg.labelstring1alt : cfg.labelstring1;
    case '3': return tagprintersato ? cfg.labelstring3alt : cfg.labelstring3;
    default: return {};
    }
}

std::int64_t floor_quarter_inches(std::int32_t length) {
    const std::int64_t n = length;
    // Rounds down below zero as well: -5 gives -((5 + 3) / 4) = -2.
    return n >= 0 ? n / 4 : -((-n + 3) / 4);
}

// Inches and the fraction character of a length below `limit` quarter inches, or the
// standard text when no fraction character stands for its quarter digit.
std::string inches_with_fraction(std::int32_t length, const std::string& standard) {
    const std::string fraction = quartertofraction(standard);
    if (fraction == rtrimnul(standard)) return standard; // no fraction character configured
    // The inches come from the length, as the standard text splits off the feet: 195 gives 48,
    // followed by the character for 3 quarters.
    return numtext(static_cast<double>(floor_quarter_inches(length))) + fraction.back() + inch_mark;
}

bool whole_inches(std::int32_t length) { return length % 4 == 0; }

std::string inches_text(std::int32_t length) {
    return numtext(static_cast<double>(length / 4)) + inch_mark;
}

} // namespace

std::string quartertofraction(std::string_view text) {
    const std::string t = rtrimnul(text);
    const std::size_t dash = t.find('-');
    // A quarter digit is there only when three characters follow the dash, as in "5-063". A blank
    // quarter has been trimmed off by now, and "5-06" goes back as it is.
    if (dash == std::string::npos || t.size() != dash + 4) return t;
    const std::string fraction = fraction_for(t.back());
    if (fraction.empty() || isblank(fraction)) return t;
    return t.substr(0, dash + 3) + fraction;
}

std::string lengthtotextinches(std::int32_t length) {
    if (app.imperialmode && whole_inches(length)) return inches_text(length);
    return lengthtotext(length);
}

std::string lengthtotextinchesunder49(std::int32_t length) {
    const std::string standard = lengthtotext(length);
    // 196 quarters are 49 inches. Negative lengths pass this test too, and whole ones are written
    // as inches.
    if (!app.imperialmode || length >= 196) return standard;
    if (whole_inches(length)) return inches_text(length);
    return cfg.parmline548 ? inches_with_fraction(length, standard) : standard;
}

std::string lengthtotextinchesunder37(std::int32_t length) {
    return lengthtotextinchesunder37units(length, app.imperialmode);
}

std::string lengthtotextinchesunder37units(std::int32_t length, bool imperial) {
    const std::string standard = lengthtotextunits(length, imperial);
    if (!imperial || length >= 148) return standard;
    if (whole_inches(length)) return inches_text(length);
    return inches_with_fraction(length, standard);
}

std::string inchestextwithfraction(std::int32_t length) {
    const std::string text = lengthtotextinchesunder37units(length, true);
    // A dash left in the text means that no fraction character was found and the standard form
    // came back. Lengths of 0 or less leave here, which keeps the index below within 0 to 3: 18
    // gives 4 and written[2], so '4.5"'.
    if (length <= 0 || length >= 148 || whole_inches(length) || text.find('-') == std::string::npos) return text;
    static const char* const written[] = {"", ".25", ".5", ".75"};
    return std::to_string(length / 4) + written[length % 4] + inch_mark;
}

std::int32_t inchtextquarters(std::string_view text) {
    std::string t = trimvalue(text);
    if (!t.empty() && t.back() == inch_mark) t.pop_back();
    auto digitsonly = [](std::string_view s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    for (char quarter : {'1', '2', '3'}) {
        const std::string f = fraction_for(quarter);
        if (f.empty() || isblank(f) || t.size() <= f.size() || !t.ends_with(f)) continue;
        const std::string inches = t.substr(0, t.size() - f.size());
        if (digitsonly(inches)) return to_int32(val(inches) * 4 + (quarter - '0'));
    }
    if (digitsonly(t)) return to_int32(val(t) * 4);
    // Inches and the quarter as a decimal: "4.5".
    for (const auto& [written, quarter] : {std::pair{".25", 1}, std::pair{".5", 2}, std::pair{".75", 3}}) {
        const std::string_view f(written);
        if (t.size() <= f.size() || !t.ends_with(f)) continue;
        const std::string inches = t.substr(0, t.size() - f.size());
        if (digitsonly(inches)) return to_int32(val(inches) * 4 + quarter);
    }
    // Without this test the parser would take the point in a text such as "4.7" for the mark
    // between feet and inches.
    if (t.find('-') == std::string::npos) return 0;
    const std::int32_t q = parselengthunits(t, true);
    return q > 0 ? q : 0;
}

std::string feetinchmarks(std::string_view text) {
    std::string s = quartertofraction(trimvalue(text));
    std::size_t dash = s.find('-');
    if (dash != std::string::npos && sametext(s.substr(dash, 2), "-0")) s.erase(dash + 1, 1);
    dash = s.find('-');
    if (dash != std::string::npos) s = s.substr(0, dash) + "'" + trimvalue(s.substr(dash)) + inch_mark;
    // Catches a quarter written as 0: "5-000" has lost one zero above and stands here as 5'-00",
    // which becomes 5'-0".
    return replaceall(s, std::string("-00") + inch_mark, std::string("-0") + inch_mark);
}

std::string lengthtofixedtext(std::int32_t quarters, std::string& text) {
    const std::int64_t a = quarters;
    if (a == 0) {
        text = std::string(7, ' ');
    } else if (a < 4800) {
        // 267 quarters leave q = 3 and i = 66, so 5 feet 6 inches and the text "   5063". The
        // limit of 4800 above is 100 feet, where the feet need a third place.
        const std::int64_t q = a % 4;
        const std::int64_t i = (a - q) / 4;
        const std::int64_t inches = i % 12;
        const std::int64_t feet = i / 12;
        const std::string feetpart = feet >= 0 && feet < 10 ? " " + digits(feet, 1) : digits(feet, 2);
        text = "  " + feetpart + digits(inches, 2) + (q == 0 ? std::string(" ") : digits(q, 1));
    } else {
        std::int64_t inches = (a / 2) / 2; // the quarters are dropped, not rounded
        const std::int64_t feet = inches / 12;
        inches %= 12;
        text = " " + digits(feet, 3) + digits(inches, 2);
    }
    return text;
}

std::int32_t fixedtextquarters(std::string_view text) {
    // Exactly as written (a trimmed text could be millimetres right-aligned), trailing NULs aside;
    // the quarter place of a length without quarters is a blank.
    std::string t(text.substr(0, text.find_last_not_of('\0') + 1));
    // Lets a length without quarters pass the digit checks below. Seven blanks still give -1, as
    // no digit stands in the feet places.
    if (t.size() == 7 && t.back() == ' ') t.back() = '0';
    auto alldigits = [](std::string_view s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    auto number = [](std::string_view s) {
        std::int32_t n = 0;
        for (char c : s)
            if (c != ' ') n = n * 10 + (c - '0');
        return n;
    };
    if (t.size() == 7 && t.compare(0, 2, "  ") == 0) {
        const std::string_view feet = std::string_view(t).substr(2, 2), inch = std::string_view(t).substr(4, 2),
                               q = std::string_view(t).substr(6, 1);
        const bool feetok = alldigits(feet) || (feet[0] == ' ' && alldigits(feet.substr(1)));
        // The ranges tell a length from another number in the same columns: "   1500" would be 1
        // foot 50 inches and is refused.
        if (!feetok || !alldigits(inch) || !alldigits(q) || number(inch) > 11 || number(q) > 3) return -1;
        return (number(feet) * 12 + number(inch)) * 4 + number(q);
    }
    if (t.size() == 6 && t[0] == ' ') {
        const std::string_view feet = std::string_view(t).substr(1, 3), inch = std::string_view(t).substr(4, 2);
        if (!alldigits(feet) || !alldigits(inch) || number(inch) > 11) return -1;
        return (number(feet) * 12 + number(inch)) * 4;
    }
    return -1;
}

std::string mmtometerstext(double millimetres) {
    std::string number;
    if (millimetres != 0 && std::isfinite(millimetres)) {
        // Keeps the rounded value well inside 64 bits before the cast, which is undefined for a
        // double out of range.
        if (std::fabs(millimetres) < 1e15) {
            // "##.000": three decimals, halves away from zero, no digit before the point below 1.
            const std::int64_t thousandths = static_cast<std::int64_t>(round_half_away(std::fabs(millimetres)));
            const std::int64_t whole = thousandths / 1000;
            number = (whole == 0 ? std::string() : numtext(static_cast<double>(whole))) + "." +
                     digits(thousandths % 1000, 3);
            // A value such as -0.4 rounds to 0 thousandths and is written without a sign.
            if (millimetres < 0 && thousandths != 0) number = "-" + number;
        } else {
            number = numtext(millimetres / 1000);
        }
    }
    // 123456 mm makes "123.456", of which "23.456" is kept.
    if (number.size() >= 6) return number.substr(number.size() - 6);
    return std::string(6 - number.size(), ' ') + number;
}

std::int32_t lengthtofractioninch(double exactmm, std::string& text, bool quarterdigit) {
    std::string t = text;
    if (quarterdigit) {
        const std::string trimmed = trimvalue(t);
        const std::size_t dash = trimmed.find('-');
        if (dash != std::string::npos && trimmed.size() == dash + 4) t = trimmed.substr(0, trimmed.size() - 1);
    } else {
        for (const std::string* f : {&cfg.labelstring1, &cfg.labelstring2, &cfg.labelstring3})
            if (!f->empty()) t = replaceall(t, *f, "");
    }
    // The parser may rewrite its argument, so it works on the copy, and the caller's text changes
    // only when an odd eighth is found.
    const std::int32_t n = parselengthunits(t, true);
    const double m = n * 25.4 / 4;
    // The distance above the whole inches, rounded to eighths: for "5-06", n is 264 and m 1676.4,
    // so 1685.925 mm lies 9.525 mm above and gives 3. Even counts are quarters, which the ordinary
    // text can show, and a length below the text or an inch or more above it gives 0 as well.
    const double e = whole_part((exactmm - m) / 25.4 * 8 + 0.5);
    if (e == 1 || e == 3 || e == 5 || e == 7) {
        text = t;
        return static_cast<std::int32_t>(e);
    }
    return 0;
}

std::int32_t endsineighth(std::string_view text) {
    // Shorter texts must leave here, or size() - 3 would wrap around and substr would throw. The
    // ending is compared untrimmed, so a blank after the fraction gives 0.
    if (text.size() <= 2) return 0;
    const std::string_view last = text.substr(text.size() - 3);
    if (last == "1/8") return 1;
    if (last == "3/8") return 3;
    if (last == "5/8") return 5;
    if (last == "7/8") return 7;
    return 0;
}

} // namespace tlv
