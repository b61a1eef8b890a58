/*
 * Places, measures and shrinks tag texts on the one shared print document, and formats the strings
 * the layouts print. Callers give positions in tenths of an inch, and the factor 144 turns them
 * into the document's twips. Tag-font texts go through tagtextinroom, which has tagfontsizein pick
 * a size that fits across and then down the page; bold Arial texts are sized first and then handed
 * to printboldtextat. The current font is shared state: several measuring functions put it back
 * through tagkeptfont, others leave their own font set, so the order of measuring and printing
 * matters.
 */
#include "tags/taghelpers.h"

#include "bvbs/bcgeometry.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/numbers.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/bendshape.h"
#include "tags/tagrun.h"
#include "tags/tagtextclear.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace tlv {

double tagoriginx() { return -10.0 * cfg.tagoffsety; }
double tagoriginy() { return -10.0 * cfg.tagoffsetx; }
double tagrowy(double y0, double row) { return y0 + static_cast<double>(static_cast<float>(row) * tagrow); }

namespace {

// The span down the page of the text's letters set at y tenths in the document's current font.
std::optional<taginkspan> taginkincurrentfont(std::string_view text, double y) {
    // The ink box is measured from the text's top in twips, so dividing by 144 and adding y gives
    // places on the page in tenths. A text without ink has no span, and callers take that as
    // nothing to keep clear of.
    const std::optional<printdoc::inkbox> ink = VSPrinter().textink(rtrimnul(text));
    if (!ink) return std::nullopt;
    return taginkspan{y + ink->y1 / 144, y + ink->y2 / 144};
}

// The largest size from `size` down (not below 4) at which the text's letters, set at y tenths
// in the current font, end above `floor` tenths. The font's size is left changed.
double taginksizeabove(std::string_view text, double size, double y, double floor) {
    // Each round scales the size by the space there is over the space the letters take, cut down
    // to a tenth of a point. With y 10, floor 12 and letters ending at 12.5, 20 points becomes 20
    // x 2 / 2.5 = 16. The next round measures again, as letters need not scale exactly.
    constexpr double smallest = 4;
    printdoc& d = VSPrinter();
    for (int round = 0; round < 8 && size > smallest; ++round) {
        d.set_fontsize(size);
        const std::optional<taginkspan> ink = taginkincurrentfont(text, y);
        if (!ink || ink->bottom <= floor) return size;
        // A floor at or above the text's top leaves no height at all, and the ratio below would
        // turn zero or negative.
        if (floor <= y) return smallest;
        // The letters' foot moves up with the size, measured from the text's top.
        size = std::max(smallest, std::floor(size * (floor - y) / (ink->bottom - y) * 10) / 10);
    }
    // Reached when the size is down at the smallest or the rounds are used up; this last size has
    // not been measured, and the document may still hold the one before, so the caller has to set
    // it.
    return size;
}

// The document's font, put back when the measure is done.
struct tagkeptfont {
    // The font is read when the object is made and put back when its scope ends, so it must be
    // declared before the first font change. A return value that measures text is worked out
    // before the destructor runs. Colour and position are not kept.
    printdoc& d = VSPrinter();
    std::string name = d.fontname();
    double size = d.fontsize();
    bool bold = d.fontbold(), italic = d.fontitalic();
    ~tagkeptfont() {
        d.set_fontname(name);
        d.set_fontsize(size);
        d.set_fontbold(bold);
        d.set_fontitalic(italic);
    }
};

// The size of the tag font (set) at which the text at (x, y) tenths ends inside `room` tenths
// and the tag's right edge, and its letters above `floor` tenths; `fits` false when that is
// below the tag's smallest size (and below the size asked). The font's size is left changed.
double tagfontsizein(std::string_view shown, double x, double y, double room, double floor, bool* fits = nullptr) {
    // The caller must have set the tag font already, since its present size is the one asked for
    // and the upper limit of the result.
    printdoc& d = VSPrinter();
    const double asked = d.fontsize();
    // Nothing runs past the tag's right edge: an upright text that would is set smaller too.
    if (d.textangle() == 0) room = std::min(room, tagrightinside() - x);
    // Width comes before height: the second step can only lower the size, which keeps the text
    // inside its room. Without room the width step is skipped and the text is reported as not
    // fitting.
    if (room > 0) d.set_fontsize(fittingfontsize(shown, d.fontsize(), room * 144));
    // A floor of 1e9 stands for no floor and saves the ink measuring.
    if (floor < 1e9) d.set_fontsize(taginksizeabove(shown, d.fontsize(), y, floor));
    // The lower of the two sizes is the limit, so a font that starts below the smallest size and
    // is not shrunk still counts as fitting. With a limit of 5, 12 points shrunk to 4.5 fails,
    // while 4.5 kept at 4.5 passes.
    if (fits) *fits = room > 0 && d.fontsize() >= std::min(asked, tagsmallestpoints);
    return d.fontsize();
}

// The text in the tag font at (x, y) tenths, set smaller in its place when it is wider than
// `room` tenths or its letters would reach below `floor` tenths; the tag font's size is put
// back after.
void tagtextinroom(printcolour colour, std::string_view text, double x, double y, double room, double floor = 1e9) {
    // This must come before settagfont, as a blank text is to leave the current font alone.
    if (isblank(text)) return;
    printdoc& d = VSPrinter();
    settagfont();
    const std::string shown = rtrimnul(text);
    const double size = d.fontsize();
    bool fits = true;
    tagfontsizein(shown, x, y, room, floor, &fits);
    // A text that does not fit is noted and still printed, at the size reached.
    if (!fits) notetagtextunfitted(shown);
    d.set_currentx(x * 144);
    d.set_currenty(y * 144);
    d.set_textcolor(colour);
    d.text(shown);
    // The colour goes back to 0, not to what it was before the call; the tag font stays set, with
    // its full size again.
    d.set_textcolor(0);
    d.set_fontsize(size);
}

} // namespace

// The huge room switches off only the caller's limit; tagfontsizein still holds an upright text to
// the tag's right edge.
void tagtextxycolor(printcolour colour, std::string_view text, double x, double y) {
    tagtextinroom(colour, text, x, y, 1e9);
}

void tagtextxy(std::string_view text, double x, double y) { tagtextxycolor(0, text, x, y); }

void tagtextfit(std::string_view text, double x, double y, double room) { tagtextinroom(0, text, x, y, room); }

void tagtextfitabove(std::string_view text, double x, double y, double room, double floor) {
    tagtextinroom(0, text, x, y, room, floor);
}

std::optional<taginkspan> tagboldink(std::string_view text, double y, double points) {
    const tagkeptfont kept;
    setboldarialfont(static_cast<float>(points), 0);
    return taginkincurrentfont(text, y);
}

// Runs the same sizing as tagtextinroom, so the span belongs to the size that is printed. Any
// change to the sizing there has to reach this function too.
std::optional<taginkspan> tagfontink(std::string_view text, double x, double y, double room, double floor) {
    if (isblank(text)) return std::nullopt;
    const tagkeptfont kept;
    settagfont();
    const std::string shown = rtrimnul(text);
    tagfontsizein(shown, x, y, room, floor);
    return taginkincurrentfont(shown, y);
}

double tagfonttextend(std::string_view text, double x, double y) {
    std::string shown = rtrimnul(text);
    // For a text of blanks only, find_last_not_of gives npos, and adding 1 wraps it to 0, so the
    // whole string is erased and x is returned.
    shown.erase(std::min(shown.size(), shown.find_last_not_of(' ') + 1));
    if (shown.empty()) return x;
    const tagkeptfont kept;
    settagfont();
    tagfontsizein(shown, x, y, 1e9, 1e9);
    return x + VSPrinter().textwidth(shown) / 144.0;
}

// The returned end can be passed as `after` for the next text on the row, and a blank text hands
// the old end on unchanged. With x 10, `after` 12 and a blank 0.3 wide, the text starts at 12.3.
double tagtextafter(std::string_view text, double x, double y, double after, printcolour colour) {
    if (isblank(rtrimnul(text))) return after;
    double blank = 0;
    {
        // The inner scope puts the caller's font back before anything prints; without it a blank
        // text width measurement would leave the tag font behind.
        const tagkeptfont kept;
        blank = tagfontwidth(" ");
    }
    const double at = std::max(x, after + blank);
    tagtextxycolor(colour, text, at, y);
    return tagfonttextend(text, at, y);
}

double tagboldsizeclearof(std::string_view text, double x, double y, double points, std::string_view other,
                          double otherx, double othery) {
    const std::optional<taginkspan> below = tagfontink(other, otherx, othery);
    if (!below) return points;
    const tagkeptfont kept;
    const std::string shown = rtrimnul(other);
    // Leading blanks of the other text take up width but show nothing, so the clearance is
    // measured to its first visible letter.
    const double from = otherx + tagfontwidth(shown.substr(0, shown.find_first_not_of(' ')));
    constexpr double white = 0.5;
    double size = points;
    // Either clearance is enough: ending left of the other text, or standing above it. The width
    // is tried first, and the ink is measured only when the two overlap across the page.
    while (size > 8) {
        if (x + boldwidth(text, size) <= from - white) break;
        const std::optional<taginkspan> ink = tagboldink(text, y, size);
        if (!ink || ink->bottom <= below->top - white) break;
        size -= 0.5;
    }
    return size;
}

double tagboldsizeabove(std::string_view text, double points, double y, double floor) {
    const tagkeptfont kept;
    setboldarialfont(static_cast<float>(points), 0);
    return taginksizeabove(text, points, y, floor);
}

// The caller has to print at the changed `y`, as the returned size was fitted for that place and
// not for the one passed in.
double tagboldsizebetween(std::string_view text, double points, double& y, double ceiling, double floor) {
    const double pen = VSPrinter().penwidth() / 2 / 144; // the rule's pen reaches above its line
    double size = points;
    // A smaller size brings the letters' top nearer the text's top: move and fit again.
    for (int round = 0; round < 4; ++round) {
        const std::optional<taginkspan> ink = tagboldink(text, y, size);
        if (!ink) return size;
        // Moving comes before fitting because it lowers the letters' foot as well. With the
        // ceiling at 10 and letters starting at 10.02, y grows by 0.03 to leave the 0.05 of white.
        if (ink->top < ceiling + taginkwhite) y += ceiling + taginkwhite - ink->top;
        const double fitted = tagboldsizeabove(text, size, y, floor - pen - tagrulewhite);
        // An unchanged size means the letters measured above are the ones to print, so neither
        // limit can be broken by another round.
        if (fitted == size) break;
        size = fitted;
    }
    return size;
}

// Corners are in inches but the origin is in tenths, hence the division by 10 before the step to
// twips: x1 0.5 with x0 -1 gives 0.4 inch, or 576 twips. The brush style stays set afterwards.
void tagbox(double x1, double y1, double x2, double y2, double x0, double y0) {
    printdoc& d = VSPrinter();
    d.set_brushstyle(1);
    d.drawrectangle((x1 + x0 / 10) * 1440, (y1 + y0 / 10) * 1440, (x2 + x0 / 10) * 1440, (y2 + y0 / 10) * 1440);
}

void tagboxthick(double x1, double y1, double x2, double y2, double x0, double y0) {
    printdoc& d = VSPrinter();
    const double pen = d.penwidth();
    d.set_penwidth(30);
    tagbox(x1, y1, x2, y2, x0, y0);
    d.set_penwidth(pen);
}

void tagboxorthick(bool thick, double x1, double y1, double x2, double y2, double x0, double y0) {
    if (thick)
        tagboxthick(x1, y1, x2, y2, x0, y0);
    else
        tagbox(x1, y1, x2, y2, x0, y0);
}

std::string dimxdimtext(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::string(text);
    const std::string a = trimvalue(text.substr(0, x));
    const std::string b = trimvalue(text.substr(x + 1));
    // Built 19 characters wide and cut by two at the front. "12x24" puts "   12" in columns 0 to
    // 4, the "x" in 7 and "24" from 9; limiting the second part to 8 characters keeps the total at
    // 17. A text without a lower-case "x" is returned as it came.
    std::string field(9, ' ');
    field += "x";
    field += std::string(9, ' ');
    std::string an = numbertowidth(std::atof(a.c_str()), 5);
    an.resize(5, ' ');
    field.replace(2, 5, an);
    std::string bn = b.substr(0, 8);
    field.replace(11, bn.size(), bn);
    return field.substr(2);
}

std::string tagdimtext(std::string_view dim) {
    std::string mark;
    std::string_view t = dim;
    if (t.substr(0, 2) == "FB" || t.substr(0, 2) == "CR") {
        mark = std::string(t.substr(0, 2));
        t.remove_prefix(2);
    }
    const std::int32_t quarters = fixedtextquarters(t);
    // A text that gives no positive length, a zero one included, prints as its own trimmed
    // characters.
    if (quarters <= 0) return mark + trimvalue(t);
    return mark + trimvalue(quartertofraction(trimvalue(lengthtotextunits(quarters, true))));
}

std::string tagmetreslength(std::string_view millimetres) {
    return isblank(millimetres) ? std::string() : decimalpointtext(millimetres) + "m";
}

std::string decimalpointtext(std::string_view text) {
    std::string t = trimvalue(text);
    // The last digit is cut, not rounded: 6100 and 6109 both become 610 and then 6.10. A text that
    // already has a point only loses its last character.
    if (t.size() > 1) t.pop_back();
    if (t.find('.') == std::string::npos && t.size() > 1) {
        if (t.size() == 2)
            t = "." + t;
        else
            t = t.substr(0, t.size() - 2) + "." + t.substr(t.size() - 2);
    }
    if (cfg.sitecode101 && cfg.tagvariation == 252) t += "0";
    return t;
}

// The first matching row wins. A key with a dash must equal second key, "-", first key; a key
// without one must equal the first key alone. So a general row placed above a pair row hides it.
std::string lookupdashpairtext(std::string_view firstkey, std::string_view secondkey) {
    const std::string first = trimvalue(firstkey);
    const std::string pair = trimvalue(secondkey) + "-" + first;
    const int style = cfg.installcode;
    const bool v2302 = style == 23 && cfg.tagvariation == 2302;
    std::string result;
    for (int row = 1; row <= 30; ++row) {
        const std::string key = trimvalue(tagrunlist2(row, 1));
        const std::string text = trimvalue(tagrunlist2(row, 2));
        bool pairmatch = false, releasematch = false;
        if (key.find('-') != std::string::npos) {
            if (sametext(key, pair)) pairmatch = true;
            else if (v2302) {
                // At variation 2302 a dash row that does not match leaves its text as a fallback,
                // the last such row counting; it is returned only when no row matches.
                std::string t = text;
                t.resize(4, ' ');
                result = t;
                continue;
            } else
                continue;
        } else if (!key.empty() && sametext(key, first)) {
            releasematch = true;
        }
        if (!pairmatch && !releasematch) continue;
        std::size_t width = 4;
        if (cfg.tagvariation == 1302 && pairmatch) width = 10;
        else if (app.custswitch32) width = pairmatch ? 8 : 6;
        else if (app.custswitch01) width = 5;
        else if (style == 41) width = 8;
        // The width is an upper limit, not a fixed length: "AB" gets five blanks and is cut to 4
        // at width 4, but stays 7 long at widths 8 and 10.
        std::string padded = text + std::string(width == 6 ? 6 : 5, ' ');
        if (padded.size() > width) padded.resize(width);
        return padded;
    }
    return result;
}

std::string bvbspositiontext(const tagfieldarray& fields) {
    const std::string mark = trimvalue(tagfield(fields, 5));
    if (!cfg.bvbstypeinpos) return mark;
    std::string type = trimvalue(tagfield(fields, 14));
    if (sametext(type, "STR")) type.clear();
    // The dash stays for a straight bar, so mark A1 with type STR gives "A1-".
    return mark + "-" + type;
}

std::string tagweightcaption(const tagfieldarray& fields, std::string_view poundscaption) {
    if (ucase(tagfield(fields, 35)).find("KG") == std::string::npos) return std::string(poundscaption);
    return replaceall(poundscaption, "LB", "KG");
}

std::string tagweightnumber(const tagfieldarray& fields) {
    return trimvalue(replaceall(replaceall(tagfield(fields, 35), "LB", ""), "KG", ""));
}

std::string tagfieldtext(std::int32_t field, const tagfieldarray& fields) {
    if (cfg.parmline374 == 2 && field == 4) return tagfield(fields, 38);
    return trimvalue(tagfield(fields, static_cast<std::size_t>(field)));
}

bool tagbarcodeavailable(const tagfieldarray& fields) {
    if (cfg.parmline377 || hidebarcodes) return false;
    try {
        // The geometry builder takes a list it may change, so it works on a copy, made long enough
        // for the highest field number. An exception from it counts as no bar code, and the tag
        // can still print.
        std::vector<std::string> copy = fields;
        if (copy.size() < tagfieldcount + 1) copy.resize(tagfieldcount + 1);
        std::int64_t reserved = 0;
        return buildbcgeometry(copy, reserved, 0).size() > 5;
    } catch (...) {
        return false;
    }
}

double tagpicscale() { return cfg.tagpicturescale > 0 ? cfg.tagpicturescale : 0.5; }

std::int32_t tagpicoffset(std::int32_t twips) {
    if (cfg.installcode == 14) return twips;
    // Reads the setting itself, not tagpicscale, so an unset scale moves nothing. At 0.75 a
    // position of 1000 becomes 712; scales up to 0.5 leave it alone.
    const double s = cfg.tagpicturescale;
    double p = twips;
    if (s > 0.8) p -= 504;
    else if (s >= 0.7) p -= 288;
    else if (s > 0.5) p -= 216;
    return static_cast<std::int32_t>(std::lround(p));
}

// The array must reach at least index 50. Sizes are cut to whole dots: at 203 dots per inch they
// are 30, 21, 32 and 26.
void settagstyle5sizes(std::int16_t* sizes, double value) {
    sizes[39] = static_cast<std::int16_t>(std::floor(value * 0.15));
    sizes[41] = static_cast<std::int16_t>(std::floor(value * 0.105));
    sizes[44] = static_cast<std::int16_t>(std::floor(value * 0.16));
    sizes[50] = static_cast<std::int16_t>(std::floor(value * 0.13));
}

double currentwidth(std::string_view text) { return VSPrinter().textwidth(text) / 144.0; }

double tagfontwidth(std::string_view text) {
    settagfont();
    return currentwidth(text);
}

double boldwidth(std::string_view text, double points) {
    setboldarialfont(static_cast<float>(points), 0);
    return currentwidth(text);
}

double tagbottominside() {
    const printdoc& d = VSPrinter();
    // On a page turned to orientation 1 the paper's width runs down the page. A run of 5760 twips
    // is 40 tenths and gives 39.5.
    return (d.orientation() == 1 ? d.paperwidth() : d.paperheight()) / 144.0 - 0.5;
}

double tagrightinside() {
    // The tag stock's width across the page as it is turned, whatever paper the printer has,
    // or the tag's own area on a page it shares.
    return tagarea().right - 0.5;
}

void tagtextrightxy(std::string_view text, double endx, double y) {
    const std::size_t last = text.find_last_not_of(' ');
    if (last == std::string_view::npos) return;
    const std::string_view shown = text.substr(0, last + 1);
    tagtextxy(shown, endx - tagfontwidth(shown), y);
}

bool tagtextinpicture(std::string_view text, std::string_view bendtype, double x, double y, double scale) {
    const std::optional<picturedotbox> box = bendpicturedotbox(bendtype, scale);
    if (!box) return false;
    const std::string shown = trimvalue(text);
    // A blank text still returns true, because the result tells whether the frame is known, not
    // whether something was printed.
    if (shown.empty()) return true;
    printdoc& d = VSPrinter();
    settagfont();
    const double size = d.fontsize();
    const double inside = box->x2 - box->x1 - 2 * 60; // clear of the frame's sides
    if (inside > 0) d.set_fontsize(fittingfontsize(shown, size, inside));
    const double w = d.textwidth(shown), h = d.textheight();
    d.set_currentx(x + (box->x1 + box->x2 - w) / 2);
    // Half of what the text leaves free goes on each side: a frame from 100 to 1100 and a text 400
    // wide start it 400 from the picture's corner. Width and height must be read after the size is
    // set.
    d.set_currenty(y + (box->y1 + box->y2 - h) / 2);
    d.text(shown);
    d.set_fontsize(size);
    return true;
}

double tagboldfitsize(std::string_view text, double points, double room) {
    setboldarialfont(static_cast<float>(points), 0);
    // As printed: leading blanks move the text, trailing ones are left off.
    const double size = fittingfontsize(rtrimnul(text), points, room * 144);
    resetprintfont();
    return size;
}

namespace {
// Notes a bold text that ends inside its room only below the tag's smallest size.
void notboldfit(std::string_view text, double size, double points, double room) {
    // No room at all counts as unfitted whatever the size; otherwise the limit is the one
    // tagfontsizein uses.
    if (!isblank(text) && (room <= 0 || size < std::min(points, tagsmallestpoints))) notetagtextunfitted(text);
}
} // namespace

void tagboldfit(std::string_view text, double x, double y, double points, double room, printcolour colour) {
    const double size = tagboldfitsize(text, points, room);
    notboldfit(text, size, points, room);
    printboldtextat(text, x, y, static_cast<float>(size), colour);
}

void tagboldfitonrule(std::string_view text, double x, double rule, double points, double room, printcolour colour) {
    const double size = tagboldfitsize(text, points, room);
    notboldfit(text, size, points, room);
    printdoc& d = VSPrinter();
    const double pen = d.penwidth();
    // tagboldfitsize has reset the font, so the bold one is set again at the fitted size before
    // its height is read.
    setboldarialfont(static_cast<float>(size), 0);
    const double foot = d.textheight(); // the line's top to the foot of its lowest letters, twips
    resetprintfont();
    // The 25 twips are the 1.25 points of white. A pen of 20 and a height of 200 put the top (10 +
    // 25 + 200) / 144 = 1.63 tenths above the rule.
    printboldtextat(text, x, rule - (pen / 2 + 25 + foot) / 144, static_cast<float>(size), colour);
}

double fittagfontsize(std::string_view text, double start, double step, double width, double smallest) {
    double size = start;
    while (size > smallest && print_text_width(text, "Arial", size, true, false) / 144.0 > width) size -= step;
    // A step can jump past the limit: from 10 by 4 the sizes run 10, 6, 2, and 4 is returned.
    // `step` must be above 0, or the loop does not end for a text that is too wide.
    return size < smallest ? smallest : size;
}

} // namespace tlv
