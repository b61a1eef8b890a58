#include "common/printprims.h"
#include "common/text.h"
#include "platform/printdoc.h"
#include "tags/labeltags.h"
#include "tags/taghelpers.h"
#include "tags/tagtextclear.h"

#include <algorithm>
#include <vector>

namespace tlv {

namespace {

// One item of a label: a field in bold Arial of `points` (large), or in the tag font behind a
// prefix (small, trimmed, blank ones skipped); x in tenths, the row in rows of 1.667 tenths.
struct labelitem {
    int field;
    double x, row;
    double points = 0; // 0: small
    const char* prefix = "";
    double endx = 0; // where the next item of its row begins (tenths); 0 the label's right edge
};

// The rows of the left column, fields 51 to 63.
constexpr std::pair<int, double> leftcolumn[] = {{51, 4},  {52, 5},  {53, 6},  {54, 8},  {55, 9},  {56, 10}, {57, 11},
                                                 {58, 12}, {59, 13}, {60, 15}, {61, 16}, {62, 18}, {63, 19}};

struct labelplaces {
    double f64x, f64row;           // large field 64
    double f4x, f5x, f6x;          // large fields 4, 5, 6 at row 4; small fields 1, 2, 3 at row 3
    double f16x, f16pt, f18x, f18row, f18pt;
    double dimx;                   // fields 7 to 10, rows 7 to 10
    double f11x;                   // fields 11 and 12, rows 16 and 17
    double leftx;                  // the left column
};

std::vector<labelitem> labelitems(int style) {
    static const labelplaces places[] = {
        {0, 22, 39, 48, 57, 15, 75, 15, 18, 75, 37, 15, 0},        // 101
        {0, 20.5, 24, 33, 42, 15, 75, 15, 18, 75, 22, 10, -5},     // 102
        {2.5, 20.5, 17.5, 24.5, 31.5, 12.5, 65, 12.5, 18, 75, 14.5, 7.5, -7.5}, // 103
        {},
        {11, 20.5, 32, 41, 50, 28, 75, 26, 18.5, 45, 33, 26, 11},  // 105
        {1, 19, 7, 16, 25, 3, 75, 1, 18.5, 45, 8, 1, 1},            // 106
    };
    const labelplaces& p = places[style - 101];
    std::vector<labelitem> items;
    const labelitem f64{64, p.f64x, p.f64row, 26.4};
    if (style != 106) items.push_back(f64);
    items.push_back({4, p.f4x, 4, 26.4, "", p.f5x});
    items.push_back({5, p.f5x, 4, 26.4, "", p.f6x});
    items.push_back({6, p.f6x, 4, 26.4});
    if (style == 106) items.push_back(f64);
    items.push_back({16, p.f16x, 10, p.f16pt});
    // On 105 and 106 the drawing number stands on field 18's row: it ends before it.
    items.push_back({18, p.f18x, p.f18row, p.f18pt, "", style == 105 ? 46.0 : style == 106 ? 21.0 : 0.0});
    items.push_back({0, 0, 0, -1}); // the font is reset here
    items.push_back({1, p.f4x, 3, 0, "", p.f5x});
    items.push_back({2, p.f5x, 3, 0, "", p.f6x});
    items.push_back({3, p.f6x, 3});
    for (int i = 7; i <= 10; ++i) items.push_back({i, p.dimx, static_cast<double>(i)});
    items.push_back({11, p.f11x, 16});
    if (style == 101) items.push_back({13, 40, 16});
    items.push_back({12, p.f11x, 17});
    switch (style) {
    case 101: items.push_back({14, 40, 17}); items.push_back({15, 40, 25}); break;
    case 102: items.push_back({14, 35, 19, 0, "DWG: "}); items.push_back({15, 35, 21.5}); break;
    case 105: items.push_back({14, 46, 19, 0, "DWG: "}); items.push_back({15, 46, 21.5}); break;
    case 106: items.push_back({14, 21, 19, 0, "DWG: "}); items.push_back({15, 1, 21.5}); break;
    default: break;
    }
    if (style == 106) {
        items.push_back({62, 1, 18});
    } else {
        for (const auto& [field, row] : leftcolumn) {
            items.push_back({field, p.leftx, row});
            if (style == 103 && field == 53) items.push_back({65, 7.5, 6, 0, "Tag#: "});
        }
    }
    return items;
}

void printlabel(tagfieldarray& f, int style) {
    printdoc& doc = VSPrinter();
    doc.set_currentx(0);
    doc.set_currenty(0);
    // The last small text printed, to follow it on its row when a text moved up would stand
    // on it.
    double lastx = -1e9, lasty = -1e9, lastend = 0;
    // Where the last small text of the current row ends.
    double rowy = -1e9, rowend = 0;
    double largey = -1e9, largeend = 0; // the same of the large texts
    for (const labelitem& it : labelitems(style)) {
        if (it.points < 0) {
            resetprintfont();
            continue;
        }
        const double y = tagrow * it.row;
        // The dimensions (fields 15 to 26) in the length form of the job, not their digits; a
        // large one starts where its digits did (after the blanks of the fixed form), so that
        // it keeps clear of the small text that ends under its place.
        const std::string& raw = tagfield(f, static_cast<std::size_t>(it.field));
        std::string text = raw;
        if (it.field >= 15 && it.field <= 26) {
            text = tagdimtext(raw);
            if (it.points > 0 && !isblank(text)) text.insert(0, raw.size() - ltrimnul(raw).size(), ' ');
        }
        // Each text ends inside its room (half a tenth before the next item of its row, or the
        // label's right edge) and stands clear of the texts before it (a large figure over a
        // small one under it): moved, then set smaller (tagtextclear). One placed on or left of
        // the page's edge shows from just inside it. Nothing runs past the label's foot either:
        // a large text is set smaller still to end inside it, a small one stands as much
        // higher as it needs.
        const double x = std::max(it.x, taginsideleft);
        const double foot = tagbottominside();
        const double end = it.endx > 0 ? it.endx - 0.5 : tagrightinside();
        if (it.points > 0) {
            setboldarialfont(static_cast<float>(it.points), 0);
            const double high = doc.textheight() / 144;
            resetprintfont();
            const double points = high > foot - y ? std::max(4.0, it.points * (foot - y) / high) : it.points;
            // It may start as far left as the large text before it on its row leaves.
            tagtextplace p;
            p.text = text;
            p.x = x;
            p.y = y;
            p.points = points;
            p.cell = {std::abs(y - largey) < 0.01 ? std::min(x, largeend + 0.5) : x, 0, end, foot + 0.5};
            const tagtextset set = tagtextclear(p);
            if (!isblank(text)) {
                largey = y;
                largeend = set.end;
            }
        } else {
            settagfont();
            const std::string shown = it.prefix + trimvalue(text);
            const double high = doc.textheight() / 144;
            double tx = x, ty = y;
            if (ty + high > foot) {
                ty = foot - high;
                if (tx == lastx && ty < lasty + high) { // on the text above: after it on its row
                    tx = lastend + 1;
                    ty = lasty;
                }
            }
            // A small text may start as far left as the text before it on its row leaves.
            const double from = std::abs(ty - rowy) < 0.01 ? std::min(tx, rowend + 0.5) : std::min(tx, taginsideleft);
            tagtextplace p;
            p.text = shown;
            p.x = tx;
            p.y = ty;
            p.cell = {from, 0, end, foot + 0.5};
            const tagtextset set = tagtextclear(p);
            if (!isblank(shown)) {
                lastx = tx;
                lasty = ty;
                lastend = set.end;
                rowy = ty;
                rowend = set.end;
            }
        }
    }
}

} // namespace

void printtagstyle101(tagfieldarray& f, tagbendset&, bool) { printlabel(f, 101); }
void printtagstyle102(tagfieldarray& f, tagbendset&, bool) { printlabel(f, 102); }
void printtagstyle103(tagfieldarray& f, tagbendset&, bool) { printlabel(f, 103); }
void printtagstyle105(tagfieldarray& f, tagbendset&, bool) { printlabel(f, 105); }
void printtagstyle106(tagfieldarray& f, tagbendset&, bool) { printlabel(f, 106); }

} // namespace tlv
