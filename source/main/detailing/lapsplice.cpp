// Lap-splice codes and the built-in lap-splice length table.
#include "detailing/lapsplice.h"

#include "common/barsize.h"
#include "common/coating.h"
#include "common/number.h"
#include "common/text.h"
#include "core/state.h"
#include "store/featurenotes.h"

#include <array>

namespace tlv {

namespace lapsplicetable {

// Inches of the tension lap splices: classes A then B, strength digits 3 to 8 each, one row
// per bar size (#3 to #11, #14, #18), columns by position, case and coating: T 1 black,
// T 1 epoxy, T 2 black, T 2 epoxy, O 1 black, O 1 epoxy, O 2 black, O 2 epoxy. The values
// are the tabulated ones (several lie within a thousandth of an inch of the rounding step of
// the formula they come from, so the formula is not used).
using sizerows = std::array<std::array<std::int16_t, 8>, 11>;
// Indexed as table, row, column: the 12 tables are six strengths of class A followed by six of
// class B, the rows are those of sizerow, and the columns are computed in laplenfromtableinches.
// Changing the order of any of them means changing that arithmetic too. The #14 and #18 rows of
// class B repeat those of class A.
constexpr std::array<sizerows, 12> tension{{
    // class A
    {{ // 3000 psi
        { 22,  28,  32,  42,  17,  25,  25,  37}, // #3
        { 29,  38,  43,  56,  22,  33,  33,  50}, // #4
        { 36,  47,  54,  70,  28,  41,  41,  62}, // #5
        { 43,  56,  64,  84,  33,  50,  50,  74}, // #6
        { 63,  82,  94, 123,  48,  72,  72, 108}, // #7
        { 72,  93, 107, 140,  55,  82,  82, 124}, // #8
        { 81, 105, 121, 158,  62,  93,  93, 139}, // #9
        { 91, 119, 136, 178,  70, 105, 105, 157}, // #10
        {101, 132, 151, 197,  78, 116, 116, 174}, // #11
        {121, 158, 181, 237,  93, 139, 139, 209}, // #14
        {161, 210, 241, 316, 124, 186, 186, 278}, // #18
    }},
    {{ // 4000 psi
        { 19,  24,  28,  37,  15,  22,  22,  32}, // #3
        { 25,  33,  37,  49,  19,  29,  29,  43}, // #4
        { 31,  41,  47,  61,  24,  36,  36,  54}, // #5
        { 37,  49,  56,  73,  29,  43,  43,  64}, // #6
        { 54,  71,  81, 106,  42,  63,  63,  94}, // #7
        { 62,  81,  93, 121,  48,  71,  71, 107}, // #8
        { 70,  91, 105, 137,  54,  81,  81, 121}, // #9
        { 79, 103, 118, 154,  61,  91,  91, 136}, // #10
        { 87, 114, 131, 171,  67, 101, 101, 151}, // #11
        {105, 137, 157, 205,  81, 121, 121, 181}, // #14
        {139, 182, 209, 273, 107, 161, 161, 241}, // #18
    }},
    {{ // 5000 psi
        { 17,  22,  25,  33,  13,  19,  19,  29}, // #3
        { 22,  29,  33,  44,  17,  26,  26,  38}, // #4
        { 28,  36,  42,  54,  22,  32,  32,  48}, // #5
        { 33,  44,  50,  65,  26,  38,  38,  58}, // #6
        { 49,  63,  73,  95,  37,  56,  56,  84}, // #7
        { 55,  72,  83, 108,  43,  64,  64,  96}, // #8
        { 63,  82,  94, 122,  48,  72,  72, 108}, // #9
        { 70,  92, 105, 138,  54,  81,  81, 122}, // #10
        { 78, 102, 117, 153,  60,  90,  90, 135}, // #11
        { 94, 122, 140, 183,  72, 108, 108, 162}, // #14
        {125, 163, 187, 244,  96, 144, 144, 216}, // #18
    }},
    {{ // 6000 psi
        { 15,  20,  23,  30,  12,  18,  18,  26}, // #3
        { 20,  27,  31,  40,  16,  24,  24,  35}, // #4
        { 25,  33,  38,  50,  20,  29,  29,  44}, // #5
        { 31,  40,  46,  60,  24,  35,  35,  53}, // #6
        { 44,  58,  66,  87,  34,  51,  51,  77}, // #7
        { 51,  66,  76,  99,  39,  58,  58,  87}, // #8
        { 57,  75,  85, 112,  44,  66,  66,  99}, // #9
        { 64,  84,  96, 126,  49,  74,  74, 111}, // #10
        { 71,  93, 107, 140,  55,  82,  82, 123}, // #11
        { 86, 112, 128, 168,  66,  99,  99, 148}, // #14
        {114, 149, 171, 223,  88, 131, 131, 197}, // #18
    }},
    {{ // 7000 psi
        { 14,  19,  21,  28,  12,  16,  16,  25}, // #3
        { 19,  25,  28,  37,  15,  22,  22,  33}, // #4
        { 24,  31,  35,  46,  18,  27,  27,  41}, // #5
        { 28,  37,  42,  55,  22,  33,  33,  49}, // #6
        { 41,  54,  61,  80,  32,  47,  47,  71}, // #7
        { 47,  61,  70,  92,  36,  54,  54,  81}, // #8
        { 53,  69,  79, 103,  41,  61,  61,  91}, // #9
        { 59,  78,  89, 116,  46,  69,  69, 103}, // #10
        { 66,  86,  99, 129,  51,  76,  76, 114}, // #11
        { 79, 103, 119, 155,  61,  91,  91, 137}, // #14
        {106, 138, 158, 207,  81, 122, 122, 182}, // #18
    }},
    {{ // 8000 psi
        { 13,  17,  20,  26,  12,  15,  15,  23}, // #3
        { 18,  23,  26,  35,  14,  20,  20,  30}, // #4
        { 22,  29,  33,  43,  17,  25,  25,  38}, // #5
        { 26,  35,  40,  52,  20,  30,  30,  46}, // #6
        { 38,  50,  58,  75,  30,  44,  44,  66}, // #7
        { 44,  57,  66,  86,  34,  51,  51,  76}, // #8
        { 49,  65,  74,  97,  38,  57,  57,  85}, // #9
        { 56,  73,  83, 109,  43,  64,  64,  96}, // #10
        { 62,  81,  93, 121,  48,  71,  71, 107}, // #11
        { 74,  97, 111, 145,  57,  85,  85, 128}, // #14
        { 99, 129, 148, 193,  76, 114, 114, 171}, // #18
    }},
    // class B
    {{ // 3000 psi
        { 28,  37,  42,  55,  22,  32,  32,  48}, // #3
        { 37,  49,  56,  73,  29,  43,  43,  64}, // #4
        { 47,  61,  70,  91,  36,  54,  54,  80}, // #5
        { 56,  73,  84, 109,  43,  64,  64,  96}, // #6
        { 81, 106, 122, 159,  63,  94,  94, 140}, // #7
        { 93, 121, 139, 182,  72, 107, 107, 161}, // #8
        {105, 137, 157, 205,  81, 121, 121, 181}, // #9
        {118, 154, 177, 231,  91, 136, 136, 204}, // #10
        {131, 171, 196, 256, 101, 151, 151, 226}, // #11
        {121, 158, 181, 237,  93, 139, 139, 209}, // #14
        {161, 210, 241, 316, 124, 186, 186, 278}, // #18
    }},
    {{ // 4000 psi
        { 24,  32,  36,  47,  19,  28,  28,  42}, // #3
        { 32,  42,  48,  63,  25,  37,  37,  56}, // #4
        { 40,  53,  60,  79,  31,  47,  47,  70}, // #5
        { 48,  63,  72,  95,  37,  56,  56,  84}, // #6
        { 70,  92, 106, 138,  54,  81,  81, 122}, // #7
        { 80, 105, 121, 158,  62,  93,  93, 139}, // #8
        { 91, 119, 136, 178,  70, 105, 105, 157}, // #9
        {102, 133, 153, 200,  79, 118, 118, 177}, // #10
        {113, 148, 170, 222,  87, 131, 131, 196}, // #11
        {105, 137, 157, 205,  81, 121, 121, 181}, // #14
        {139, 182, 209, 273, 107, 161, 161, 241}, // #18
    }},
    {{ // 5000 psi
        { 22,  28,  33,  42,  17,  25,  25,  38}, // #3
        { 29,  38,  43,  57,  22,  33,  33,  50}, // #4
        { 36,  47,  54,  71,  28,  42,  42,  62}, // #5
        { 43,  57,  65,  85,  33,  50,  50,  75}, // #6
        { 63,  82,  94, 123,  49,  73,  73, 109}, // #7
        { 72,  94, 108, 141,  55,  83,  83, 124}, // #8
        { 81, 106, 122, 159,  63,  94,  94, 140}, // #9
        { 91, 119, 137, 179,  70, 105, 105, 158}, // #10
        {101, 133, 152, 199,  78, 117, 117, 175}, // #11
        { 94, 122, 140, 183,  72, 108, 108, 162}, // #14
        {125, 163, 187, 244,  96, 144, 144, 216}, // #18
    }},
    {{ // 6000 psi
        { 20,  26,  30,  39,  16,  23,  23,  34}, // #3
        { 26,  35,  40,  52,  20,  31,  31,  46}, // #4
        { 33,  43,  49,  64,  25,  38,  38,  57}, // #5
        { 40,  52,  59,  77,  31,  46,  46,  68}, // #6
        { 58,  75,  86, 113,  44,  66,  66,  99}, // #7
        { 66,  86,  98, 129,  51,  76,  76, 114}, // #8
        { 74,  97, 111, 145,  57,  85,  85, 128}, // #9
        { 83, 109, 125, 163,  64,  96,  96, 144}, // #10
        { 93, 121, 139, 181,  71, 107, 107, 160}, // #11
        { 86, 112, 128, 168,  66,  99,  99, 148}, // #14
        {114, 149, 171, 223,  88, 131, 131, 197}, // #18
    }},
    {{ // 7000 psi
        { 18,  24,  28,  36,  16,  21,  21,  32}, // #3
        { 25,  32,  37,  48,  19,  28,  28,  42}, // #4
        { 31,  40,  46,  60,  24,  35,  35,  53}, // #5
        { 37,  48,  55,  72,  28,  42,  42,  63}, // #6
        { 53,  70,  80, 104,  41,  61,  61,  92}, // #7
        { 61,  80,  91, 119,  47,  70,  70, 105}, // #8
        { 69,  90, 103, 134,  53,  79,  79, 119}, // #9
        { 77, 101, 116, 151,  59,  89,  89, 133}, // #10
        { 86, 112, 128, 168,  66,  99,  99, 148}, // #11
        { 79, 103, 119, 155,  61,  91,  91, 137}, // #14
        {106, 138, 158, 207,  81, 122, 122, 182}, // #18
    }},
    {{ // 8000 psi
        { 17,  23,  26,  34,  16,  20,  20,  30}, // #3
        { 23,  30,  34,  45,  18,  26,  26,  40}, // #4
        { 29,  37,  43,  56,  22,  33,  33,  49}, // #5
        { 34,  45,  51,  67,  26,  40,  40,  59}, // #6
        { 50,  65,  75,  98,  38,  58,  58,  86}, // #7
        { 57,  74,  85, 111,  44,  66,  66,  98}, // #8
        { 64,  84,  96, 126,  49,  74,  74, 111}, // #9
        { 72,  94, 108, 142,  56,  83,  83, 125}, // #10
        { 80, 105, 120, 157,  62,  93,  93, 139}, // #11
        { 74,  97, 111, 145,  57,  85,  85, 128}, // #14
        { 99, 129, 148, 193,  76, 114, 114, 171}, // #18
    }},
}};

// Inches of the compression lap splices, the same rows; none for #14 and #18.
constexpr std::array<std::int16_t, 11> compression{12, 15, 19, 23, 27, 30, 34, 38, 43, 0, 0};

// The row of an imperial bar number; -1 for a size the table does not hold.
int sizerow(std::int32_t size) {
    // Sizes 3 to 11 fill rows 0 to 8 without a gap; 14 and 18 follow as rows 9 and 10. The same
    // row number indexes both the tension and the compression array.
    if (size >= 3 && size <= 11) return size - 3;
    if (size == 14) return 9;
    if (size == 18) return 10;
    // Sizes such as 12 or 13 get here; callers must test for the negative value before using it as
    // an index.
    return -1;
}

// Brings typed text into the form the parser expects: lapspecparse converts to upper case itself
// but does not skip blanks, so "11 B O 2 8" has to become "11BO28" first.
std::string cleaned(std::string_view text) { return replaceall(ucase(trimvalue(text)), " ", ""); }

bool isdigitchar(char c) { return c >= '0' && c <= '9'; }

} // namespace lapsplicetable

// Takes the size off the front and the suffix off the back, then reads the remaining letters and
// digits from left to right. "11BO28E" loses "11" and "E", and "BO28" yields class B, position O,
// case 2, strength 8. It does not report failure: parts not reached stay empty, and callers must
// check the ones they need.
lapspecparts lapspecparse(std::string_view text) {
    lapspecparts p;
    std::string rest = ucase(text);
    const std::int16_t n = sizenumberfromtext(rest);
    // The range is wider than the table: 12 is accepted here and finds no row later. A number
    // outside it is left in the text, where it stops the reading at the class letter.
    if (n >= 3 && n <= 18) {
        p.size = std::to_string(n);
        // Removes as many characters as the number has digits: one up to 9, two from 10.
        rest.erase(0, n <= 9 ? 1 : 2);
    }
    // The length test protects a lone class letter: in "11C" only "C" is left by now, and it must
    // not be taken for a suffix.
    if (rest.size() > 1) {
        const char last = rest.back();
        if (!lapsplicetable::isdigitchar(last)) {
            if (isepoxycoating(std::string(1, last))) p.epoxy = "E";
            // A final non-digit goes whether or not it marks epoxy, so an incomplete "AT" is
            // reduced to "A" and ends up without a position.
            rest.pop_back();
        }
    }
    // Moves one character from the front of the rest into a part if it is among the allowed ones.
    // On a mismatch it changes nothing, so the part stays empty.
    const auto take = [&rest](std::string& part, std::string_view allowed) {
        if (rest.empty() || allowed.find(rest.front()) == std::string_view::npos) return false;
        part = rest.substr(0, 1);
        rest.erase(0, 1);
        return true;
    };
    // Class C is complete at this point, as compression laps have no position, case or strength.
    if (!take(p.lapclass, "ABC") || p.lapclass == "C") return p;
    // The || stops at the first failure, so a case is never read without a position before it.
    if (!take(p.position, "TO") || !take(p.lapcase, "12")) return p;
    // The result is ignored on purpose: a missing strength just stays empty, and both callers deal
    // with that themselves.
    take(p.strength, "345678");
    return p;
}

// Stricter than lapspecparse, which accepts partial codes. A true result does not promise a
// length: "12AT13" passes, but the table has no row for #12.
bool islapspec(std::string_view text) {
    // Handled before the parsing because it is a request for the note, not a code. The text
    // returned in the local string is not used.
    if (sametext(replaceall(text, " ", ""), "LAP?")) {
        std::string note;
        getlapsplicenote(note);
        return false;
    }
    const std::string t = lapsplicetable::cleaned(text);
    // A quick filter ahead of the parser: a code contains either a C or one of the four class and
    // position pairs. It only rules text out. "BOLT" passes because of "BO", then fails below for
    // want of a case digit.
    bool pair = t.find('C') != std::string::npos;
    for (const char* two : {"AT", "AO", "BT", "BO"}) pair = pair || t.find(two) != std::string::npos;
    if (!pair) return false;
    const lapspecparts p = lapspecparse(t);
    // Strength is required here although the parser treats it as optional, so "AT1" is not a code.
    if (p.lapclass == "A" || p.lapclass == "B")
        return !p.position.empty() && !p.lapcase.empty() && !p.strength.empty();
    if (p.lapclass != "C") return false;
    if (t == "C") return true;
    // The parser ignores what follows the C, so the text itself is checked: everything before the
    // last character must be a number. "11C" leaves "11" and passes; "C5" leaves "C" and "11CE"
    // leaves "11C", and both fail.
    const std::string size = t.substr(0, t.size() - 1);
    if (!isnumeric(size)) return false;
    const double v = val(size);
    // Stops at 11 because the compression table has no lengths for #14 and #18.
    return v >= 3 && v <= 11;
}

// Does not rely on islapspec having been called: each part is checked before it becomes an index,
// and whatever does not fit gives 0.
std::int32_t laplenfromtableinches(std::string_view text, std::int16_t size, bool epoxy) {
    const lapspecparts p = lapspecparse(lapsplicetable::cleaned(text));
    // The code can switch epoxy on but not off; without an E the caller's flag stands.
    if (p.epoxy == "E") epoxy = true;
    // The rows are imperial bar numbers, so a size from a metric job is converted first. A size
    // written in the code replaces it unconverted.
    std::int32_t barsize = app.imperialsizes ? size : imperialnumberofsize(size);
    if (valdigits(p.size) >= 3) barsize = to_int32(valdigits(p.size)); // 0 (no row) beyond any size
    const int row = lapsplicetable::sizerow(barsize);
    if (row < 0) return 0;
    // Coating and strength have no effect on a compression lap. The zeros stored for #14 and #18
    // come back as "no length".
    if (p.lapclass == "C") return lapsplicetable::compression[static_cast<std::size_t>(row)];
    if (p.lapclass != "A" && p.lapclass != "B") return 0;
    // An absent strength becomes 0, which the range test below turns away.
    const int strength = p.strength.empty() ? 0 : to_int32(truncate_toward_zero(val(p.strength)));
    // Guards the index arithmetic: only strengths 3 to 8 keep the table number within 0 to 11, and
    // an unknown position or case would otherwise count silently as T or 1.
    if (strength < 3 || strength > 8 || (p.position != "T" && p.position != "O") ||
        (p.lapcase != "1" && p.lapcase != "2"))
        return 0;
    // Strength 3 is the first table of each class, so A with 3 gives 0 and B with 8 gives 6 + 8 -
    // 3 = 11, the last.
    const int table = (p.lapclass == "B" ? 6 : 0) + strength - 3;
    // Position weighs 4, case 2 and coating 1, which gives each combination its own column from 0
    // to 7.
    const int column = (p.position == "O" ? 4 : 0) + (p.lapcase == "2" ? 2 : 0) + (epoxy ? 1 : 0);
    // "AT13" on a black #5 reads table 0, row 2, column 0, which is 36 in. "11BO28E" reads table
    // 11, row 8, column 7, which is 139 in.
    return lapsplicetable::tension[static_cast<std::size_t>(table)][static_cast<std::size_t>(row)]
                                  [static_cast<std::size_t>(column)];
}

// Converts whole inches to the job's unit: 36 in becomes 144 quarter inches, or 914.4 and so 914
// mm. A 0 stays 0 in both units, so callers can still recognise a missing length.
std::int32_t laplenfromtable(std::string_view text, std::int16_t size, bool epoxy) {
    const std::int32_t inches = laplenfromtableinches(text, size, epoxy);
    if (app.imperialmode) return inches * 4;
    return static_cast<std::int32_t>(round_half_even(inches * 25.4));
}

} // namespace tlv
