// Bar sizes and size modes.
#include "common/barsize.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/altsize.h"
#include "common/lengthconv.h"
#include "common/number.h"
#include "common/text.h"
#include "common/metricbarsize.h"
#include "records/barline.h"
#include "records/jobline.h"

#include <array>

namespace tlv {

namespace {

// Imperial bar number and soft metric size of the same bar.
constexpr std::array<std::array<int16_t, 2>, 12> imperial_soft{{
    {3, 10}, {4, 13}, {5, 16}, {6, 19}, {7, 22}, {8, 25},
    {9, 29}, {10, 32}, {11, 36}, {14, 43}, {18, 57}, {20, 63}}};

// Hard metric size and the imperial bar number it stands for.
constexpr std::array<std::array<int16_t, 2>, 8> hard_imperial{{
    {10, 4}, {15, 5}, {20, 7}, {25, 8}, {30, 10}, {35, 11}, {45, 14}, {55, 18}}};

bool has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string number_text(double x) { return numtext(x); }

// Turns the mode flags back into the letter that imperialbarnumber takes. With no flag on it
// answers "I", so size numbers are then taken as imperial.
const char* current_size_letter() {
    if (app.hardmetricsizes) return "H";
    if (app.softmetricsizes) return "S";
    return "I";
}

} // namespace

// --- Modes -----------------------------------------------------------------------------------

void setunitsfromjob() {
    // The imperial default is set first because setsizemode leaves the flags as they are for a
    // blank or unknown letter; without it the previous job's mode would stay on.
    app.imperialsizes = true;
    app.softmetricsizes = false;
    app.hardmetricsizes = false;
    setsizemode(ucase(trimvalue(leftchars(curjobline.szish.view(), 1))));

    app.imperialmode = true;
    app.metricmode = false;
    if (ucase(trimvalue(leftchars(curjobline.lenim.view(), 1))) == "M") {
        app.imperialmode = false;
        app.metricmode = true;
    }
    setjobroundflag(curjobline);
}

void setsizemode(std::string_view letter) {
    // Each known letter writes all three flags, which keeps at most one size mode on. Code that
    // sets a single flag by itself would break that.
    const std::string l = ucase(trimvalue(letter));
    if (l == "I") {
        app.imperialsizes = true;
        app.softmetricsizes = false;
        app.hardmetricsizes = false;
    } else if (l == "S") {
        app.imperialsizes = false;
        app.softmetricsizes = true;
        app.hardmetricsizes = false;
    } else if (l == "H") {
        app.imperialsizes = false;
        app.softmetricsizes = false;
        app.hardmetricsizes = true;
    }
}

std::string unitsdescription() {
    std::string size;
    if (app.hardmetricsizes) size = "Hard Metric";
    else if (app.softmetricsizes) size = "Soft Metric";
    else if (app.imperialsizes) size = "Imperial";
    return size + " Sizes - " + (app.imperialmode ? "Imperial Lengths" : "Metric Lengths");
}

std::string sizemodedescription() {
    const std::string d = unitsdescription();
    // None of the size names holds a "-", so the first one found is the separator between the two
    // halves.
    return d.substr(0, d.find('-'));
}

std::string lengthmodedescription() {
    const std::string d = unitsdescription();
    const auto p = d.find('-');
    return p == std::string::npos ? std::string() : d.substr(p + 1);
}

std::string modename() {
    if (app.barlistingmode) return "Barlisting";
    if (app.detailingmode) return "Detailing";
    if (app.estimatingmode) return "Estimating";
    return {};
}

std::string productname() { return app.cadmode ? "Plendrix" : "Talvern"; }

std::string weightunit(int16_t flag) {
    // The flag works the opposite way round in weightunitlabel: the unit from weightunit(1) goes
    // with the label from weightunitlabel(0).
    const bool pounds = flag != 0 ? app.imperialmode : !app.imperialmode;
    return pounds ? "LB" : "KG";
}

std::string weightunitlabel(int16_t flag) {
    const bool pounds = flag == 0 ? app.imperialmode : !app.imperialmode;
    return pounds ? "(LBS)" : "(KG)";
}

// --- Size numbers ----------------------------------------------------------------------------

int16_t softmetricsize(int16_t imperial) {
    for (const auto& row : imperial_soft) {
        if (row[0] == imperial) return row[1];
    }
    return 0;
}

int16_t imperialbarnumber(double number, std::string_view mode) {
    // Rounding first makes the equality tests against the table figures compare whole numbers. A
    // half goes to the even neighbour, so 12.5 becomes 12.
    const double n = round_half_even(number);
    const std::string m = ucase(trimvalue(mode));
    if (m != "S" && m != "H") return to_int16(n);
    if (m == "S") {
        for (const auto& row : imperial_soft) {
            // The table is searched before the ranges below, and the order matters: soft 63 is
            // found here as 20, while hard 63 is in no row and falls through to 18.
            if (row[1] == n) return row[0];
        }
    } else {
        for (const auto& row : hard_imperial) {
            if (row[0] == n) return row[1];
        }
    }
    // These ranges catch sizes that the formula would turn into bar numbers the tables do not
    // have: 40 mm would come out as 13 and 50 mm as 16, where 14 and 18 are wanted. For smaller
    // sizes the formula serves: 12 mm gives 3.78, plus a half, cut to 4.
    if (n >= 37 && n <= 46) return 14;
    if (n >= 47 && n <= 65) return 18;
    // The millimetre figure as a diameter in eighths of an inch, halves up.
    return to_int16(whole_part(n * 0.03937 * 8 + 0.5));
}

int16_t imperialnumberofsize(double number) {
    // The number must be in the current job's own size mode. One that is already imperial would be
    // converted a second time in a metric job.
    return imperialbarnumber(number, current_size_letter());
}

int16_t sizenumberfromtext(std::string_view text) {
    const std::string_view trimmed = trimview(text);
    // The usual size, digits alone or after "#" ("5", "#11"), is its whole number, read once
    // and without a copy; any other text is read as a number, then after its "#".
    const std::string_view digits = trimmed.size() >= 2 && trimmed[0] == '#' ? trimmed.substr(1) : trimmed;
    std::uint64_t whole = 0;
    // At most 15 digits, so that the running total cannot overflow and converts to double exactly.
    // Longer digit runs take the slower path below.
    bool plain = !digits.empty() && digits.size() <= 15;
    for (std::size_t i = 0; plain && i < digits.size(); ++i) {
        plain = digits[i] >= '0' && digits[i] <= '9';
        whole = whole * 10 + static_cast<std::uint64_t>(digits[i] - '0');
    }
    double n = 0;
    // Alternate names are tested before the general reading, because the number in the fraction
    // form is not the one in front: 5/8" is size 5, and 1 1/4" is size 10.
    if (isaltsize(trimmed)) {
        n = altsizenumber(trimmed);
    } else if (plain) {
        n = static_cast<double>(whole);
    } else {
        std::string s = ucase(trimmed);
        // "D" and "E" would read as an exponent, "-" as a grade separator.
        if (s.size() > 1) {
            for (char cut : {'D', 'E', '-'}) {
                // Cuts at the first such character unless it opens the text: "6E2" becomes "6" and
                // "5-60" becomes "5", while "D12" and "-5" keep their first character.
                const auto p = s.find(cut);
                if (p != std::string::npos && p >= 1) s.resize(p);
            }
        }
        n = round_half_even(valdigits(s));
        // Second try for a text such as "#5A615", where a "#" in front can keep the number from
        // being read.
        if (n == 0 && s.size() >= 2 && s[0] == '#') n = round_half_even(valdigits(s.substr(1)));
    }
    // Tested before the cast, since converting a double that does not fit in int16_t is undefined.
    if (n > 32000 || n < -32768) return 0;
    return static_cast<int16_t>(n);
}

int16_t sizeslot(int16_t size) {
    // Hard metric sizes are sorted by their own figure without conversion, and their slots start
    // at 14, after the 13 imperial ones. Zero, negative sizes and those above 999 get no slot.
    if (app.hardmetricsizes) {
        if (size >= 1 && size <= 14) return 14;
        if (size >= 15 && size <= 19) return 15;
        if (size >= 20 && size <= 24) return 16;
        if (size >= 25 && size <= 29) return 17;
        if (size >= 30 && size <= 34) return 18;
        if (size >= 35 && size <= 44) return 19;
        if (size >= 45 && size <= 54) return 20;
        if (size >= 55 && size <= 999) return 21;
        return 0;
    }
    // A soft metric 16 becomes bar 5 and lands in slot 4. Bar 20, from soft 63, has no slot and
    // gives 0, so callers must allow for 0 before using the result as an index.
    const int16_t n = app.softmetricsizes ? imperialnumberofsize(size) : size;
    if (n >= 2 && n <= 12) return static_cast<int16_t>(n - 1);
    if (n == 14) return 12;
    if (n == 18) return 13;
    return 0;
}

int16_t sizepricecolumn(std::string_view text) {
    const std::string t = trimvalue(text);
    // Has to come before the number is read: "5S" would otherwise count as bar 5 and be priced in
    // column 4.
    if (isaltsize(t)) return 13;
    int16_t n = sizenumberfromtext(t);
    if (!app.imperialsizes) n = imperialnumberofsize(n);
    // Price columns differ from the slots of sizeslot. Size 12 has slot 11 there but goes to
    // column 13 here, so 14 and 18 sit one column lower than their slots.
    if (n >= 2 && n <= 11) return static_cast<int16_t>(n - 1);
    if (n == 14) return 11;
    if (n == 18) return 12;
    return 13;
}

std::string sizecolumnheading(int16_t column) {
    // Columns 1 to 10 hold bars 2 to 11, so the heading is the column plus one. This follows the
    // numbering of sizepricecolumn, not that of sizeslot.
    if (column >= 1 && column <= 10) return number_text(column + 1);
    switch (column) {
    case 11: return "14";
    case 12: return "18";
    case 13: return "Other";
    case 16: return "Mesh";
    case 17: return "Acc QTY";
    case 20: return "Total";
    default: return {};
    }
}

// --- Grades ------------------------------------------------------------------------------------

std::string gradeofsizetext(std::string_view text) {
    // Texts that name one of these two specifications are searched for a known grade anywhere in
    // them, and "706" wins over the others. With "615" but no known grade the result is empty,
    // even if a "G" follows.
    if (has(text, "706") || has(text, "615")) {
        if (has(text, "60") || has(text, "706")) return has(text, "706") ? "706" : "60";
        if (has(text, "40")) return "40";
        if (has(text, "75")) return "75";
        return {};
    }
    // "GR" is looked for before "G", as a search for "G" alone would turn "6GR60" into "R60"
    // instead of "60".
    auto p = text.find("GR");
    if (p != std::string_view::npos) return std::string(text.substr(p + 2));
    p = text.find('G');
    if (p != std::string_view::npos) return std::string(text.substr(p + 1));
    return {};
}

std::string sizepartofcode(std::string_view code) {
    auto p = code.find("GR");
    if (p == std::string_view::npos) p = code.find('G');
    // With the "G" in front there is no size part to cut off, so "GR60" comes back whole rather
    // than empty.
    if (p == std::string_view::npos || p == 0) return trimvalue(code);
    return trimvalue(code.substr(0, p));
}

std::string addgradetext(std::string_view text, std::string_view grade) {
    // The grade is looked for anywhere in the text, not only after "Gr": "5" with grade "60"
    // becomes "5 Gr60", and adding it again changes nothing.
    if (isblank(grade) || has(text, grade)) return std::string(text);
    return std::string(text) + " Gr" + std::string(grade);
}

// --- Checks and codes ------------------------------------------------------------------------

bool marksizematches(const barline& line) {
    const std::string d = fromfirstdigit(trimvalue(line.mark));
    if (!cfg.marksizecheck || app.estimatingmode) return true;
    const int16_t n = sizenumberfromtext(line.szgr);
    // The size decides how many digits of the mark count. Mark "A1101" on size 11 is compared by
    // "11", mark "512" on size 5 by "5". The size is used as written, so a metric 16 expects a
    // mark whose digits start with 16.
    const std::string r = leftchars(d, n > 9 ? 2 : 1) + "  ";
    const double lead = valdigits(r);
    if (lead > 0 && n > 0) return lead == n;
    return true;
}

int16_t hlmlevel(std::string_view code) {
    const std::string c = ucase(trimvalue(code));
    if (c == "1" || c == "H") return 1;
    if (c == "2" || c == "L") return 2;
    if (c == "3" || c == "M") return 3;
    return 0;
}

// --- Size labels -------------------------------------------------------------------------------

std::string convertsizelabel(std::string_view text, int16_t flag) {
    if (flag == 0) return std::string(text);
    // The text is read as hard metric whatever the job's mode is. "15W" goes from 15 to bar 5,
    // then to soft 16, and ends as "16W".
    const int16_t k = imperialbarnumber(valdigits(text), "H");
    if (k == 0) return std::string(text);
    // The new size replaces the first two characters, so the old size is expected to fill exactly
    // those. The padding keeps substr from throwing on a shorter text.
    const std::string padded = std::string(text) + "    ";
    return trimvalue(number_text(softmetricsize(k)) + padded.substr(2));
}

std::string sizelabel(std::string_view text) {
    const std::string t(text);
    std::string label;
    if (!app.imperialsizes) {
        label = t + "mm";
    } else {
        const std::string trimmed = trimvalue(t);
        label = !trimmed.empty() && trimmed.back() == 'S' ? t : "#" + t;
    }
    if (cfg.parmline384 && app.hardmetricsizes) {
        label = "#" + t;
    } else if (metricsizeflagtest(sizenumberfromtext(t), app.hardmetricsizes)) {
        // A code that already carries its unit ("15M") prints as it is, not as "15Mm".
        const std::string trimmed = trimvalue(t);
        const bool hasunit = !trimmed.empty() && (trimmed.back() == 'M' || trimmed.back() == 'm');
        label = hasunit ? trimmed : t + "m";
    }
    // Comes last so that it sees the final label, whichever branch made it.
    if (app.custswitch09 || app.custswitch26) label = stripsizeunit(label);
    return label;
}

std::string stripsizeunit(std::string_view text) {
    const std::string r = replaceall(text, "mm", "");
    // After "mm" is gone, "16mm" is already "16" and only a label such as "20m" still needs its
    // last letter dropped. A text of one character is left alone.
    if (r.size() > 1) {
        const std::string rt = rtrimnul(r);
        if (!rt.empty() && (rt.back() == 'm' || rt.back() == 'M')) {
            return leftchars(trimvalue(r), static_cast<int>(r.size()) - 1);
        }
    }
    return r;
}

bool softmetricsizelabel(std::string_view text) {
    // Compares all the digits of the text with its beginning, so they must form one run at the
    // front: "16W" passes, while "W16", "1W6" and plain "16" do not.
    const std::string digits = digitsonly(text);
    return !digits.empty() && digits.size() < text.size() &&
           sametext(digits, leftchars(text, static_cast<int>(digits.size())));
}

std::string sizelabelformode(std::string_view text, int16_t flag) {
    std::string label = sizelabel(text);
    // The plain label stands in these cases, and also further down when no partner size is found,
    // as for imperial 12, which has no soft metric size.
    if (app.parmsossizemode || flag == 0 || app.hardmetricsizes) return label;
    const double lead = valdigits(text);
    if (app.imperialsizes) {
        if (sametext(text, "18J")) return "18J";
        const int16_t m = softmetricsize(to_int16(lead));
        // Imperial size first, then soft metric, in both modes: 5 in an imperial job and 16 in a
        // soft metric one both print "5/16mm".
        if (m != 0) label = number_text(lead) + "/" + number_text(m) + "mm";
    } else if (app.softmetricsizes) {
        const int16_t k = imperialnumberofsize(lead);
        if (softmetricsizelabel(text)) {
            // Only the leading digits are exchanged and the rest is kept: "16W" becomes "#5W".
            // softmetricsizelabel has made sure that the digits stand in front, so their count is
            // also where the rest begins.
            label = "#" + number_text(k) + std::string(text.substr(digitsonly(text).size()));
        } else if (k != 0) {
            label = number_text(k) + "/" + number_text(lead) + "mm";
        }
    }
    return label;
}

std::string sizelabelbysetting(std::string_view text) {
    return sizelabelformode(text, cfg.sizelabelform ? -1 : 0);
}

} // namespace tlv
