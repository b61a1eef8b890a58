// The sort keys of bar lines.
#include "barlist/sortkeys.h"

#include "barlist/linecategories.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "store/smallsettings.h"
#include "weights/linetests.h"

namespace tlv {

namespace {

// Reduces a bar line to a small record of keys that can be compared without the line. makesortkeys
// builds the record from the mark, size, length and category routines, and the options in sortopts
// choose between a DOT key and the ordinary set. Numeric padding of marks depends on a test over
// the whole list, which the caller makes beforehand and passes in. Keys hold the options of the
// moment, so they must be made again when those change.
bool isdigitchar(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string markprefix(std::string_view mark) {
    const std::string t = trimvalue(mark);
    for (std::size_t i = 0; i < t.size(); ++i)
        if (isdigitchar(t[i])) return t.substr(0, i);
    return t;
}

std::string zeropadafterdash(std::string& text) {
    text = trimvalue(text);
    const std::size_t p = text.find('-');
    // Only the first dash counts: in "A-1-2" the rest is "1-2", which is not all digits, so the
    // text is returned unpadded.
    if (p == std::string::npos || p + 1 >= text.size()) return text;
    for (std::size_t i = p + 1; i < text.size(); ++i)
        if (!isdigitchar(text[i])) return text;
    const std::size_t zeros = text.size() < 8 ? 8 - text.size() : 0;
    return text.substr(0, p + 1) + std::string(zeros, '0') + text.substr(p + 1);
}

std::int32_t sizesortkey(std::string_view size, std::int32_t position) {
    const std::int32_t m = materialindex(size);
    const std::int32_t s = sizetableindex(size);
    if (m == 0 && s == 0) return 0;
    const std::int32_t k = materialkind(static_cast<std::int16_t>(m));
    const std::int32_t offset = (sametext(size, "ACC") || m == 0) ? -position : (5 - k) * 1000;
    // Tested after the offset, so it also overrides the position rule for an "ACC" of these kinds.
    if (sortopts.sortmeshaccfirst && (k == 2 || k == 3)) return m;
    return m + offset;
}

std::int32_t sortlength(const barline& line) {
    if (sortopts.sortbycutlen && line.cutlen > 0) return line.cutlen;
    return line.taglen;
}

std::string dotmarkkey(std::string_view mark) {
    const std::string prefix = markprefix(mark);
    std::string z = "Z-" + fromfirstdigit(mark);
    const std::string padded = replaceall(zeropadafterdash(z), "Z-", "");
    // Seven or eight digits leave no room for zeros: the number is then kept unpadded.
    const std::size_t room = prefix.size() < 8 ? 8 - prefix.size() : 0;
    if (padded.size() <= room) return prefix + padded;
    // Digits are lost from the left: "ABCD123" has room for 4 of "000123" and gives "ABCD0123".
    return prefix + padded.substr(padded.size() - room);
}

bool isnumericmark(std::string_view mark) {
    const std::string t = ucase(trimvalue(mark));
    // A blank mark does not stop a list from counting as numeric.
    if (isblank(t)) return true;
    if (t.find_first_of("DE-") != std::string::npos) return false;
    std::size_t i = 0;
    if (t[0] == '+') i = 1;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (isdigitchar(t[i])) {
            digits = true;
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // A lone "+" or "." has no digit and is refused.
    return digits;
}

bool allmarksnumeric(const std::vector<barline>& lines) {
    for (std::size_t k = 1; k < lines.size(); ++k)
        if (!isnumericmark(lines[k].mark)) return false;
    return true;
}

sortaux makesortkeys(barline& line, std::int32_t position, sortkeyset set, bool numericmarks) {
    sortaux a;
    if (sortopts.dotsort) {
        a.markkey = dotmarkkey(line.mark);
    } else {
        a.lengthkey = sortlength(line);
        a.sizekey = sizesortkey(line.szgr, position);
        a.bentclass = isbentline(line) ? 1 : 0;
        const bool accessory = isaccessoryline(line);
        // The sign puts these lines at the right end of the list. With sortmeshaccfirst on, they
        // get 2 under sortbysize, where higher classes lead, and otherwise -2, which leads in the
        // other orders.
        if (accessory || ismeshline(line))
            a.bentclass = (sortopts.sortbysize != sortopts.sortmeshaccfirst) ? -2 : 2;
        // Padding makes 7 sort before 12, as "00000007" against "00000012". The first set keeps
        // marks as text, so "7.5" and "7.50" stay different there. Blank marks stay blank for the
        // marked-first test.
        if (set == sortkeyset::second && numericmarks && !isblank(line.mark)) {
            std::string n = numtext(valdigits(trimvalue(line.mark)));
            if (n.size() < 8) n.insert(0, 8 - n.size(), '0');
            a.markkey = n;
        } else {
            a.markkey = trimvalue(line.mark);
        }
    }
    a.labkey = trimvalue(line.lab);
    a.ffieldkey = trimvalue(ffieldtext(line));
    a.epkey = trimvalue(line.ep);
    a.lineindex = position;
    return a;
}

} // namespace tlv
