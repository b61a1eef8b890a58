// The field formats of the bender data.
#include "bending/benderfields.h"

#include "bending/checkedstep.h"
#include "common/dimletters.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/text.h"
#include "core/tagformatflags.h"

#include <algorithm>
#include <cmath>

namespace tlv {

namespace {

// Characters `from` (1-based) to `from + count - 1`, fewer at the end of the text.
std::string mid(std::string_view text, std::size_t from, std::size_t count) {
    // Without this test substr would throw when the start lies beyond the end of the text.
    if (from > text.size()) return {};
    return std::string(text.substr(from - 1, count));
}

std::string right(std::string_view text, std::size_t n) {
    return std::string(text.size() <= n ? text : text.substr(text.size() - n));
}

std::optional<std::string> angle_from(double whole, std::string_view angle) {
    // An angle larger than the whole gives a negative number that keeps its sign in the field: 90
    // less 100 gives "-10".
    const auto n = roundtoint(whole - val(angle));
    if (!n) return std::nullopt;
    return formatthreedigits(*n);
}

} // namespace

std::string getxxxxtext(std::string_view) { return "XXXX"; }

std::string formatfivedigits(std::string_view text) {
    if (text.find('.') != std::string_view::npos) {
        const double number = valdigits(replaceall(text, ".", ""));
        return right("0000000" + numtext(number), 5);
    }
    std::string field = mid(text, 3, 5);
    // Padding comes before the replacement, so that blanks added here and blanks already in the
    // text both turn into zeros.
    field.resize(5, ' ');
    std::replace(field.begin(), field.end(), ' ', '0');
    return field;
}

std::string benderlengthfield(std::string_view text) {
    if (barcodestdformat) return formatfivedigits(text);
    std::string t = trimvalue(text);
    // Drops one leading character at most, so a prefix of two letters would leave one behind.
    if (!t.empty() && !(t[0] >= '0' && t[0] <= '9')) t.erase(0, 1);
    const double mm = t.find('.') != std::string::npos ? valdigits(t) * 1000 : valdigits(t);
    const auto whole = floortolong(stepvalue(mm));
    // A number that is negative or too large to convert gives "00000". One with more than 5 digits
    // keeps its last 5: 123456 gives "23456".
    return right("00000" + std::to_string(whole && *whole > 0 ? *whole : 0), 5);
}

std::string formatthreedigits(std::int16_t n) { return right("000" + std::to_string(n), 3); }

std::int32_t getdimfromtagfields(std::string_view letter, const std::vector<std::string>& tagfields) {
    const std::int16_t n = dimletterindex(letter);
    if (n == 0) return 0;
    const std::string t = static_cast<std::size_t>(n) < tagfields.size() ? tagfields[static_cast<std::size_t>(n)] : "";
    if (barcodestdformat) {
        // A foot is 48 quarter inches and an inch is 4. Parts missing from a short text are read
        // from empty strings.
        const double quarters = valdigits(mid(t, 3, 2)) * 48 + valdigits(mid(t, 5, 2)) * 4 + valdigits(mid(t, 7, 1));
        return roundtolong(quarters).value_or(0);
    }
    std::string rest = t;
    if (rest.size() > 1 && !(rest[0] >= '0' && rest[0] <= '9')) rest.erase(0, 1);
    return parselengthunits(rest, false);
}

std::string bendanglefromdims(std::string_view longer, std::string_view shorter,
                              const std::vector<std::string>& tagfields) {
    const float a = static_cast<float>(getdimfromtagfields(longer, tagfields));
    float b = static_cast<float>(getdimfromtagfields(shorter, tagfields));
    // Keeps two equal sides from dividing by zero below. When both are 1 the shorter becomes 0,
    // and the next test returns "000".
    if (b > 0 && b == a) b = a - 1;
    // Past this point the longer side is strictly greater, so the square root is taken of a number
    // above 0.
    if (!(b > 0) || !(b < a)) return "000";
    // The arcsine written with an arctangent: sides of 100 and 50 give 50 / 86.6, which is 30
    // degrees, or "030".
    const float angle = static_cast<float>(std::atan(b / std::sqrt(a * a - b * b)) * 180 / engine_pi);
    return formatthreedigits(static_cast<std::int16_t>(whole_part(angle + 0.5)));
}

std::optional<std::string> complementangle90(std::string_view angle) { return angle_from(90, angle); }
std::optional<std::string> supplementangle180(std::string_view angle) { return angle_from(180, angle); }

} // namespace tlv
