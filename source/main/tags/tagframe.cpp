#include "tags/tagframe.h"

#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/bendshape.h"
#include "platform/printdoc.h"
#include "tags/taghelpers.h"
#include "tags/tagtextclear.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace tlv {

tagframeorigin tagframe(bool rounded) {
    tagframeorigin o;
    o.x0 = tagoriginx();
    o.y0 = tagoriginy();
    if (rounded) {
        o.x0 = round_half_even(o.x0);
        o.y0 = round_half_even(o.y0);
    }
    o.y1 = -10.0 * cfg.tagscale;
    o.y2 = -10.0 * cfg.parmline276;
    return o;
}

void tagframehome() {
    printdoc& d = VSPrinter();
    d.set_currentx(0);
    d.set_currenty(0);
}

bool tagisstraight(const tagbendset& bend, bool anycase) {
    if (bend.size() <= 12) return false;
    const std::string& t = bend[12];
    return (anycase ? ucase(t) : t).find("STR") != std::string::npos;
}

bool tagisitem(const tagfieldarray& fields) { return !isblank(tagfield(fields, 58)); }

void tagitemlines(const tagfieldarray& fields, double x, double y, float boldsize, double room) {
    for (int i = 0; i < 3; ++i) {
        const std::string& t = tagfield(fields, static_cast<std::size_t>(58 + i));
        const double yi = y + 3.334 * i; // two rows of 1.667
        if (boldsize > 0 && room > 0)
            tagboldfit(t, x, yi, boldsize, room);
        else if (boldsize > 0)
            printboldtextat(t, x, yi, boldsize, 0);
        else if (room > 0)
            tagtextfit(t, x, yi, room);
        else
            tagtextxy(t, x, yi);
    }
}

std::int32_t tagpicturetwips(double tenths) { return static_cast<std::int32_t>(round_half_even(tenths * 144)); }

bool tagpictureblock(const tagfieldarray& fields, tagbendset& bend, double px, double py, double itemx,
                     double itemy, float itemboldsize) {
    if (tagisitem(fields)) {
        tagitemlines(fields, itemx, itemy, itemboldsize);
        return false;
    }
    drawbendshapedefault(bend, tagpicturetwips(px), tagpicturetwips(py));
    return true;
}

std::size_t tagpageitemcount() {
    const printdoc& d = VSPrinter();
    return d.pages().empty() ? 0 : d.pages().back().items.size();
}

namespace {

struct tagframeinkbox {
    double x1, y1, x2, y2;
};

// The box an item's ink covers (twips): a text's letters in its own font, a line or shape with
// half its pen around it. None for a text of blanks or a turned text.
std::optional<tagframeinkbox> tagframeitemink(printdoc& d, const print_item& it) {
    const double pen = it.penwidth / 2;
    switch (it.kind) {
    case item_kind::text: {
        if (it.angle != 0 || !d.set_fontname(it.fontname) || !d.set_fontsize(it.fontsize)) return std::nullopt;
        d.set_fontbold(it.bold);
        d.set_fontitalic(it.italic);
        const std::optional<printdoc::inkbox> ink = d.textink(it.text);
        if (!ink) return std::nullopt;
        return tagframeinkbox{it.x1 + ink->x1, it.y1 + ink->y1, it.x1 + ink->x2, it.y1 + ink->y2};
    }
    case item_kind::circle:
        return tagframeinkbox{it.x1 - it.x2 - pen, it.y1 - it.x2 - pen, it.x1 + it.x2 + pen, it.y1 + it.x2 + pen};
    default:
        return tagframeinkbox{std::min(it.x1, it.x2) - pen, std::min(it.y1, it.y2) - pen, std::max(it.x1, it.x2) + pen,
                              std::max(it.y1, it.y2) + pen};
    }
}

} // namespace

std::optional<double> taginktop(std::size_t from, double x1, double x2) {
    printdoc& d = VSPrinter();
    if (d.pages().empty()) return std::nullopt;
    const std::string keptname = d.fontname();
    const double keptsize = d.fontsize();
    const bool keptbold = d.fontbold(), keptitalic = d.fontitalic();
    std::optional<double> top;
    const std::vector<print_item>& items = d.pages().back().items;
    for (std::size_t i = from; i < items.size(); ++i)
        if (const std::optional<tagframeinkbox> b = tagframeitemink(d, items[i]); b && b->x1 < x2 * 144 && x1 * 144 < b->x2)
            top = std::min(top.value_or(b->y1 / 144), b->y1 / 144);
    d.set_fontname(keptname);
    d.set_fontsize(keptsize);
    d.set_fontbold(keptbold);
    d.set_fontitalic(keptitalic);
    return top;
}

void tagtextoverpicture(std::string_view text, double x, double y, std::size_t picturefrom, std::size_t abovefrom) {
    if (isblank(text)) return;
    printdoc& d = VSPrinter();
    const std::string shown = rtrimnul(text);
    // The picture's ink, measured before the tag font is set for the text.
    const std::string keptname = d.fontname();
    const double keptsize = d.fontsize();
    const bool keptbold = d.fontbold(), keptitalic = d.fontitalic();
    std::vector<tagframeinkbox> picture, above;
    if (!d.pages().empty()) {
        const std::vector<print_item>& items = d.pages().back().items;
        for (std::size_t i = picturefrom; i < items.size(); ++i)
            if (const std::optional<tagframeinkbox> b = tagframeitemink(d, items[i])) picture.push_back(*b);
        for (std::size_t i = abovefrom; i < picturefrom && i < items.size(); ++i)
            if (const std::optional<tagframeinkbox> b = tagframeitemink(d, items[i]); b && b->y1 < y * 144)
                above.push_back(*b);
    }
    d.set_fontname(keptname);
    d.set_fontsize(keptsize);
    d.set_fontbold(keptbold);
    d.set_fontitalic(keptitalic);

    settagfont();
    const double tagsize = d.fontsize();
    constexpr double white = 20, smallest = 8;
    // Below the ink over its letters, the same white between.
    if (const std::optional<printdoc::inkbox> ink = d.textink(shown); ink && !above.empty()) {
        constexpr double abovewhite = white;
        const double x1 = x * 144 + ink->x1, x2 = x * 144 + ink->x2;
        double lowest = -1e18;
        for (const tagframeinkbox& b : above)
            if (b.x1 < x2 + abovewhite && x1 < b.x2 + abovewhite) lowest = std::max(lowest, b.y2);
        if (y * 144 + ink->y1 < lowest + abovewhite) y = (lowest + abovewhite - ink->y1) / 144;
    }
    // The size at which the text starting at `from` ends inside the tag and its letters clear
    // of the picture's ink under them; 0 when ink reaches up to its letters' top.
    auto widthfit = [&](double from) {
        const double room = tagrightinside() - from;
        return room > 0 ? fittingfontsize(shown, tagsize, room * 144) : tagsize;
    };
    auto fitting = [&](double from) {
        double size = widthfit(from);
        for (int round = 0; round < 8; ++round) {
            d.set_fontsize(size);
            const std::optional<printdoc::inkbox> ink = d.textink(shown);
            if (!ink) return size;
            const double x1 = from * 144 + ink->x1, x2 = from * 144 + ink->x2, top = y * 144 + ink->y1;
            double floor = 1e18;
            for (const tagframeinkbox& b : picture)
                if (b.x1 < x2 + white && x1 < b.x2 + white && b.y2 > top) floor = std::min(floor, b.y1);
            if (y * 144 + ink->y2 + white <= floor) return size;
            if (floor - white <= top) return 0.0;
            // The letters grow down from the text's top with the size.
            size = std::floor(size * (floor - white - y * 144) / ink->y2 * 10) / 10 - 0.1;
            if (size < 1) return 0.0;
        }
        return 0.0;
    };
    double at = x, size = fitting(at);
    if (size < smallest) {
        // Start a blank after the ink that reaches into the first letters from the left (a
        // label no wider than an inch), so that the two read apart, where that leaves the
        // text larger.
        d.set_fontsize(tagsize);
        const double blank = d.textwidth(" ");
        d.set_fontsize(size > 0 ? size : tagsize);
        if (const std::optional<printdoc::inkbox> ink = d.textink(shown)) {
            const double x1 = x * 144 + ink->x1, top = y * 144 + ink->y1;
            double after = x1;
            for (const tagframeinkbox& b : picture)
                if (b.x1 < x1 && b.x2 + white > x1 && b.y2 > top && b.x2 - b.x1 < 1440)
                    after = std::max(after, b.x2 + blank);
            const double moved = x + (after - x1) / 144;
            if (after > x1)
                if (const double there = fitting(moved); there > size) at = moved, size = there;
        }
    }
    // Nothing clears: the text as wide as the tag lets it, in its place. Below the tag's
    // smallest size the run names the line.
    const bool clear = size > 0;
    if (!clear) size = widthfit(x);
    if (!clear || size < std::min(tagsize, tagsmallestpoints)) notetagtextunfitted(shown);
    d.set_fontsize(size);
    d.set_currentx(at * 144);
    d.set_currenty(y * 144);
    d.set_textcolor(0);
    d.text(shown);
    d.set_fontsize(tagsize);
}

void tagboldrow(const std::vector<tagrowtext>& texts, double y, double end, double gap) {
    std::vector<const tagrowtext*> shown;
    for (const tagrowtext& t : texts)
        if (!isblank(t.text)) shown.push_back(&t);
    if (shown.empty()) return;
    const std::size_t n = shown.size();
    auto widths = [&](double scale) {
        std::vector<double> w(n);
        for (std::size_t i = 0; i < n; ++i) w[i] = boldwidth(rtrimnul(shown[i]->text), shown[i]->points * scale);
        resetprintfont();
        return w;
    };
    // Places: from the left, each at its own or after the one before; then from the right,
    // each before the next or the row's end; never before the first text's place.
    auto place = [&](const std::vector<double>& w) {
        std::vector<double> x(n);
        for (std::size_t i = 0; i < n; ++i) x[i] = i == 0 ? shown[0]->x : std::max(shown[i]->x, x[i - 1] + w[i - 1] + gap);
        double limit = end;
        for (std::size_t i = n; i-- > 0;) {
            x[i] = std::min(x[i], limit - w[i]);
            limit = x[i] - gap;
        }
        return x;
    };
    double scale = 1;
    std::vector<double> w = widths(scale);
    std::vector<double> x = place(w);
    if (x[0] < shown[0]->x) {
        // Too wide for its room: all smaller alike, to fit between the first place and the end.
        double total = 0, smallest = 1e9;
        for (std::size_t i = 0; i < n; ++i) total += w[i], smallest = std::min(smallest, shown[i]->points);
        const double room = end - shown[0]->x - gap * static_cast<double>(n - 1);
        scale = room > 0 ? std::floor(room / total * 1000) / 1000 : 0;
        scale = std::min(1.0, std::max(scale, 8.0 / smallest));
        w = widths(scale);
        x = place(w);
        x[0] = std::max(x[0], shown[0]->x);
        for (std::size_t i = 1; i < n; ++i) x[i] = std::max(x[i], x[i - 1] + w[i - 1] + gap);
    }
    for (std::size_t i = 0; i < n; ++i)
        printboldtextat(shown[i]->text, x[i], y, static_cast<float>(shown[i]->points * scale),
                        shown[i]->colour);
}

void tagfield68(const tagfieldarray& fields, double x, double y) { tagangletext(fields, x, y, false); }

} // namespace tlv
