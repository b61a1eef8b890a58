// The storing and showing rules of function inputs.
#include "detailing/fcninputstore.h"

#include "common/lengthtext.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "detailing/fcnprompts.h"

#include <cmath>
#include <cstdlib>

namespace tlv {

namespace fcninputstore_rules {

// The number at the start of the text, rounded halves to even; 0 for none or one out of range.
std::int32_t leadingwhole(std::string_view text) {
    // Rounding comes before the range test, so a value that rounds up past the 32-bit limit is
    // caught as well; casting it unchecked would be undefined.
    const double v = round_half_even(val(trimvalue(text)));
    if (!std::isfinite(v) || v > 2147483647.0 || v < -2147483648.0) return 0;
    return static_cast<std::int32_t>(v);
}

std::int32_t lengthof(std::string_view text) {
    std::string t = ucase(trimvalue(text));
    return parselength(t);
}

// The length as a trimmed text, empty for 0.
std::string lengthshown(std::int32_t v) {
    return v == 0 ? std::string() : trimvalue(lengthtotext(v));
}

// Keeps the tail of a longer text: a text of nine characters loses its first two.
std::string last7(std::string t) {
    return t.size() > 7 ? t.substr(t.size() - 7) : t;
}

// The size test keeps a lone "[" or an empty text from counting as a bracketed entry.
bool bracketed(std::string_view t) {
    return t.size() >= 2 && t.front() == '[' && t.back() == ']';
}

// The two inputs that may hold a negative length, typed and shown in square brackets. Storing and
// showing both ask here, so a value written as "[...]" comes back as "[...]".
bool signedlength(std::int16_t fcnnumber, int q) {
    return (fcnnumber == fcnno_dnut && q == 8) || (fcnnumber == fcnno_colm && q == 12);
}

// Two questions share one element: 51 and 52 give 1, 53 and 54 give 2, 73 gives 12. The odd
// question is the low half of the element, the even one the high half.
int beamelement(int q) {
    return q % 2 == 1 ? (q - 49) / 2 : (q - 50) / 2;
}

std::string normalised(const barline& line) {
    std::string s = line.commentexpanded.str();
    while (!s.empty() && s.back() == '\0')
        s.pop_back();
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    if (isblank(s)) s.clear();
    // The padding lets the column arithmetic of the callers work on a short or empty text: the
    // last DRPR place starts at column 49 with width 2 and so ends exactly at 50. A longer text
    // keeps its extra characters.
    if (s.size() < 50) s.append(50 - s.size(), ' ');
    return s;
}

} // namespace fcninputstore_rules

std::int32_t packedhighget(std::int32_t value) {
    // 120036 gives 12. Floor rounds downwards, so -5 gives -1 where an integer division would give
    // 0.
    return static_cast<std::int32_t>(std::floor(value / 10000.0));
}
std::int32_t packedlowget(std::int32_t value) {
    // 120036 gives 36; a negative value gives a negative remainder.
    return value % 10000;
}

bool colmtextinputplace(int q, int& start, int& width) {
    // The fields lie back to back in columns 1 to 20, so widening one means moving those behind
    // it. For a question outside 51 to 54 `start` and `width` stay untouched.
    static constexpr int starts[] = {1, 8, 14, 15}, widths[] = {7, 6, 1, 6};
    if (q < 51 || q > 54) return false;
    start = starts[q - 51];
    width = widths[q - 51];
    return true;
}

bool drprtextinputplace(int q, int& start, int& width) {
    // The fourteen places follow each other without a gap through columns 1 to 50, each start
    // being the previous start plus its width.
    static constexpr int starts[] = {1, 7, 9, 12, 13, 15, 17, 19, 25, 31, 37, 40, 46, 49};
    static constexpr int widths[] = {6, 2, 3, 1, 2, 2, 2, 6, 6, 6, 3, 6, 3, 2};
    if (q < 51 || q > 64) return false;
    start = starts[q - 51];
    width = widths[q - 51];
    return true;
}

void fcntextfieldwrite(barline& line, int start, int width, std::string_view text) {
    std::string s = fcninputstore_rules::normalised(line);
    std::string t = trimvalue(text);
    // The cut must come before the padding: the pad count below is unsigned and would wrap round
    // for a text longer than the width.
    if (static_cast<int>(t.size()) > width) t.resize(static_cast<std::size_t>(width));
    t.append(static_cast<std::size_t>(width) - t.size(), ' ');
    // The text is now exactly `width` characters, so the replacement leaves the fields behind it
    // in their columns. Columns count from 1, hence the minus one.
    s.replace(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(width), t);
    line.commentexpanded = s;
}

std::string fcntextfieldread(const barline& line, int start, int width) {
    return trimvalue(fcninputstore_rules::normalised(line).substr(
        static_cast<std::size_t>(start - 1), static_cast<std::size_t>(width)));
}

std::string panlidget(const barline& line) {
    return fcntextfieldread(line, 43, 6);
}

void fcninputstore(barline& line, std::int16_t fcnnumber, int q, std::int16_t kind,
                   std::string_view text) {
    using namespace fcninputstore_rules;
    const std::string t = trimvalue(text);
    int start = 0, width = 0;
    // For extended inputs the code and question number alone pick the place and the conversion;
    // `kind` is not looked at. A question no branch names reaches the return with nothing stored.
    if (q >= 51) {
        if (fcnnumber == fcnno_beam && q <= 73) {
            const std::int32_t v = lengthof(t);
            std::int32_t& e = line.dim[beamelement(q)];
            // Each half is replaced with the other kept: 120036 becomes 120048 when 48 is typed
            // into the odd question, and 150036 when 15 is typed into the even one.
            if (q % 2 == 1)
                e = (e / 10000) * 10000 + v;
            else
                e = v * 10000 + (e - packedhighget(e) * 10000);
        } else if (fcnnumber == fcnno_colm && colmtextinputplace(q, start, width)) {
            fcntextfieldwrite(line, start, width, t);
        } else if (fcnnumber == fcnno_drpr && drprtextinputplace(q, start, width)) {
            fcntextfieldwrite(line, start, width, t);
        } else if (fcnnumber == fcnno_drpr && q == 65) {
            line.dim[12] = textcodenumber(t);
        } else if ((fcnnumber == fcnno_panl || fcnnumber == fcnno_fcon) && q <= 58) {
            // Six columns a question: 51 starts at column 1, 52 at 7 and 58 at 43, the place
            // panlidget reads.
            fcntextfieldwrite(line, 6 * (q - 51) + 1, 6, t);
        } else if (fcnnumber == fcnno_panl && q == 59) {
            line.dim[12] = textcodenumber(t);
        } else if (fcnnumber == fcnno_panl && q == 62) {
            // Whatever positive number is typed, the flag is stored as 1.
            line.dim[9] = val(t) > 0 ? 1 : 0;
        } else if (fcnnumber == fcnno_panl && q >= 63 && q <= 70) {
            line.dim[q - 62] = lengthof(t);
        }
        return;
    }
    if (q < 1 || q > 49) return;
    // Short texts are packed into a number, lengths are parsed, and any other kind is read as a
    // whole number.
    if (kind == fcnkind_shorttext)
        line.dfinputs[q] = textcodenumber(t);
    else if (kind != fcnkind_length)
        line.dfinputs[q] = leadingwhole(t);
    else if (signedlength(fcnnumber, q) && bracketed(t)) {
        // The brackets are taken off before parsing and the sign is put on afterwards.
        std::string inner;
        for (char c : t)
            if (c != '[' && c != ']') inner += c;
        line.dfinputs[q] = -lengthof(inner);
    } else
        line.dfinputs[q] = lengthof(t);
}

// The reverse of fcninputstore, with the same split by code and question. A change to a place or a
// packing there has to be matched here, or a shown cell stored again would change its value.
std::string fcninputshow(const barline& line, std::int16_t fcnnumber, int q, std::int16_t kind) {
    using namespace fcninputstore_rules;
    int start = 0, width = 0;
    if (q >= 51) {
        if (fcnnumber == fcnno_beam && q <= 73) {
            const std::int32_t e = line.dim[beamelement(q)];
            return lengthshown(q % 2 == 1 ? packedlowget(e) : packedhighget(e));
        }
        if ((fcnnumber == fcnno_panl || fcnnumber == fcnno_fcon) && q <= 58) {
            const std::string field = fcntextfieldread(line, 6 * (q - 51) + 1, 6);
            // FCON 53, 54 and 57 show as stored. The other FCON fields are parsed and written out
            // again as lengths, so one that parses to 0 shows empty.
            if (fcnnumber == fcnno_fcon && q != 53 && q != 54 && q != 57)
                return lengthshown(lengthof(field));
            return field;
        }
        if ((fcnnumber == fcnno_panl && q == 59) || (fcnnumber == fcnno_drpr && q == 65))
            return textfromcodenumber(line.dim[12]);
        if (fcnnumber == fcnno_panl && q == 62)
            return line.dim[9] >= 1 ? std::to_string(line.dim[9]) : std::string();
        if (fcnnumber == fcnno_panl && q >= 63 && q <= 70)
            return last7(lengthshown(line.dim[q - 62]));
        if (fcnnumber == fcnno_drpr && drprtextinputplace(q, start, width)) {
            const std::string field = fcntextfieldread(line, start, width);
            // These five fields hold lengths and are reformatted; the other DRPR fields show as
            // stored.
            if (q == 51 || q == 58 || q == 59 || q == 60 || q == 62)
                return lengthshown(lengthof(field));
            return field;
        }
        if (fcnnumber == fcnno_colm && colmtextinputplace(q, start, width)) {
            const std::string field = fcntextfieldread(line, start, width);
            // 52 and 54 are lengths; 53 (crank Y/N) shows as stored, so a second pass through
            // the sub-grid keeps it.
            if (q == 52 || q == 54) return lengthshown(lengthof(field));
            return ucase(field);
        }
        return "";
    }
    if (q < 1 || q > 49) return "";
    const std::int32_t v = line.dfinputs[q];
    if (kind == fcnkind_shorttext) return textfromcodenumber(v);
    if (kind != fcnkind_length) {
        std::int32_t n = v;
        return trimvalue(parsequantity(n));
    }
    // This returns ahead of the seven-character cut below, which could otherwise take off the
    // opening bracket and make the text read back as positive.
    if (v < 0 && signedlength(fcnnumber, q)) return "[" + lengthshown(-v) + "]";
    return last7(lengthshown(v));
}

} // namespace tlv
