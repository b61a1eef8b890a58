/*
 * Turns tag field texts into the strings and point sizes that the large-figure layouts print. The
 * functions do not call one another and keep nothing between calls, so a layout may use them in
 * any order. Only printlargesize draws; the others return a value.
 */
#include "tags/bigfiguretags.h"

#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"

namespace tlv {

std::string tagnumbertext(std::string_view field32, bool tagfirst, bool trimmed, std::string_view suffix) {
    std::string t(field32);
    // "TA#G 5" shows the difference: hash first gives "TAG 5" and then " 5", while TAG first finds
    // no "TAG" and leaves "TAG 5".
    if (tagfirst)
        t = replaceall(replaceall(t, "TAG", ""), "#", "");
    else
        t = replaceall(replaceall(t, "#", ""), "TAG", "");
    if (trimmed) t = trimvalue(t);
    return t + std::string(suffix);
}

std::string shortcoatingtext(std::string_view field33) {
    const std::string up = ucase(field33);
    const bool coated = up.find("GALVANIZED") != std::string::npos || up.find("COATED") != std::string::npos;
    if (!coated || up.find("LABOR:") == std::string::npos) return std::string(field33);
    std::string t = replaceall(up, "GALVANIZED", "GALV");
    t = replaceall(t, "STAINLESS", "SS");
    t = replaceall(t, "COATED", "");
    return replaceall(t, "LABOR:", "");
}

sizeheadtail splitsizetext(std::string_view field3) {
    sizeheadtail s;
    s.head = trimvalue(field3);
    const std::size_t slash = s.head.find('/');
    if (s.head.find('"') == std::string::npos && slash != std::string::npos) {
        s.tail = s.head.substr(slash);
        s.head.resize(slash);
    }
    return s;
}

float largefiguresize() { return cfg.parmline275 > 0 ? static_cast<float>(cfg.parmline275) : 28.0f; }

void printlargesize(std::string_view size, double sizex, double y, float points, std::string_view length,
                    double lengthx, float lengthpoints, double lengthroom) {
    const std::size_t first = length.find_first_not_of(' ');
    // Leading blanks are measured at the size the length really prints at. With lengthx 30, blanks
    // 2 and sizex 10 the size gets 30 + 2 - 0.5 - 10 = 21.5 tenths.
    const double blanks = first == std::string_view::npos || first == 0
                              ? 0
                              : boldwidth(length.substr(0, first), tagboldfitsize(length, lengthpoints, lengthroom));
    tagboldfit(size, sizex, y, points, lengthx + blanks - 0.5 - sizex);
}

} // namespace tlv
