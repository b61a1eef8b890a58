// Tag style 33: a two-ended ruled form 3.8 x 8.3 inches. The upper end carries the material
// usage, the customer rows, the quantity line, the bend picture and the PDF417 symbol; the
// lower end repeats the main texts upside down, so the tag reads from either end of a bundle.
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/bendshape.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/codetags.h"
#include "tags/tagbarcodeblock.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/tagtextclear.h"

namespace tlv {

namespace {

constexpr double k = static_cast<double>(1.667f);

void bold33(std::string_view text, double x, double y, float points) { printboldtextat(text, x, y, points, 0); }

} // namespace

std::string style33quantityline(const tagfieldarray& f, std::string_view length) {
    // A metric size keeps its unit ("13mm"): "#13" would read as an imperial bar.
    const std::string line = tagfield(f, 2) + " " + trimvalue(tagfield(f, 3));
    return line + "  " + trimvalue(length);
}

void printtagstyle33(tagfieldarray& f, tagbendset& bend, bool) {
    printdoc& doc = VSPrinter();
    const tagframeorigin o = tagframe();
    const double x0 = o.x0, y0 = o.y0;
    doc.set_currentx(0);
    doc.set_currenty(0);

    // The form: nineteen rectangles whose shared corners leave the rules.
    static constexpr double boxes[19][4] = {
        {0.1, 0.1, 3.9, 8.4},  {0.1, 0.1, 3.9, 0.9},  {0.1, 0.1, 3.9, 1.4},  {0.1, 0.1, 3.9, 1.65},
        {0.1, 0.1, 3.9, 1.9},  {2.9, 1.9, 3.9, 2.15}, {0.1, 0.1, 3.9, 2.15}, {3.3, 2.15, 3.9, 2.65},
        {0.1, 0.1, 3.9, 2.65}, {0.1, 0.1, 3.9, 6.4},  {0.1, 6.4, 1.4, 6.65}, {0.1, 6.65, 1.4, 6.9},
        {0.1, 6.4, 2.3, 6.9},  {3.9, 0.1, 0.1, 6.9},  {3.9, 0.1, 0.1, 7.4},  {0.7, 7.4, 0.1, 7.9},
        {3.9, 0.1, 0.1, 7.9},  {3.9, 7.9, 2.6, 8.4},  {3.9, 7.9, 1.2, 8.4}};
    for (const auto& b : boxes) tagbox(b[0], b[1], b[2], b[3], x0, y0);
    const double base = y0 + k * 8.4;
    const struct {
        const char* text;
        double x, dy;
    } upright[] = {{"Customer", 2, 0},  {"Job Name", 2, 2.5}, {"Ship Date", 2, 5}, {"Wt.", 30, 5},
                   {"Grade", 34.5, 7.5}, {"Job #", 2, 50},     {"Tag #", 17, 50},   {"Release #", 2, 52.5}},
      turned[] = {{"Customer", 37, 60},  {"Job #", 11, 60}, {"Ship Date", 37, 57.5}, {"Release #", 11, 57.5},
                  {"Grade", 5.5, 65},    {"Weight", 21, 70}, {"Tag #", 8, 70}};
    for (const auto& l : upright) bold33(l.text, x0 + l.x, base + l.dy, 6.5f);
    doc.set_textangle(1800);
    for (const auto& l : turned) bold33(l.text, x0 + l.x, base + l.dy, 6.5f);
    doc.set_textangle(0);

    // The picture area: an item's lines, or the bend picture and the bar code.
    if (tagisitem(f)) {
        tagtextxy(tagfield(f, 58), x0 + 12, y0 + k * 20);
        tagtextxy(tagfield(f, 59), x0 + 12, y0 + k * 22);
        tagtextxy(tagfield(f, 60), x0 + 12, y0 + k * 24);
    } else {
        tagbarcodeoptions bc;
        bc.x = x0 / 10 + 0.21 - cfg.tagheight; // clear of the form's left side
        bc.y = y0 / 10 + 4.5 - cfg.tagwidth;
        tagbarcodeafterpicture block(f, bc); // the picture's values clear of the symbol's place
        drawbendshapedefault(bend, tagpicturetwips(x0 + 3), tagpicturetwips(y0 + 28));
        block.draw();
    }

    // The field texts.
    resetprintfont();
    const std::string usage = trimvalue(tagfield(f, 8));
    const float usagesize = usage.size() > 20 ? 16 : usage.size() > 12 ? 24 : 32;
    const std::string date = trimvalue(currelline.datetodeliver.str());
    const std::string number = replaceall(ucase(tagfield(f, 32)), "TAG #", "");
    auto linesize = [](const std::string& line) {
        return print_text_width(line, "Arial", 36, true, false) / 1440.0 > 3.3 ? 28.0f : 36.0f;
    };
    const bool item = tagisitem(f);
    // Every text ends half a tenth inside its cell of the form (the form's right side at 3.9
    // inches), set smaller in its place when it would not; the turned stub's texts run to the
    // left of their place, so their room is measured leftwards.
    auto fit = [&](std::string_view text, double x, double y, double points, double room) {
        tagboldfit(text, x0 + x, y, points, room);
    };
    fit(tagfield(f, 8), 2, y0 + k * 5.5, usagesize, 36.5);
    // The customer and the job name stand on their cells' rules (1.65 and 1.9 inches).
    tagboldfitonrule(tagfield(f, 6), x0 + 7, y0 + 16.5, 14, 31.5);
    tagboldfitonrule(tagfield(f, 7), x0 + 7, y0 + 19, 14, 31.5);
    fit(date, 7, y0 + k * 5.5 + 10, 14, 24.5);
    tagtextfit(trimvalue(tagfield(f, 35)), x0 + 32, y0 + k * 5.5 + 10, 6.5);
    fit(trimvalue(tagfield(f, 36)), 34, y0 + k * 5.5 + 13.25, 20, 4.5);
    if (!item) {
        const std::string upper = style33quantityline(f, tagfield(f, 4));
        fit(upper, 2, y0 + k * 12.75, linesize(upper), 30.5); // before the Grade cell at 3.3 in
        if (tagisstraight(bend)) {
            bold33(tagfield(f, 4), x0 + 13.5, y0 + k * 20, 15);
            if (app.metricmode) bold33(tagfield(f, 38), x0 + 13.5, y0 + k * 22, 15);
        }
    }
    tagtextfit(tagfield(f, 37), x0 + 7, y0 + k * 38.5, 6.5);       // the Job # cell ends at 1.4 in
    tagtextfit(tagfield(f, 1), x0 + 7, y0 + k * 38.5 + 2.5, 6.5);  // the Release # cell too
    tagtextfit(number, x0 + 17, y0 + k * 39.25, 5.5);              // the Tag # cell at 2.3 in
    fit(trimvalue(tagfield(f, 5)), 25, y0 + k * 38.5, 20, 13.5);

    doc.set_textangle(1800);
    // Turned: the customer ends before the turned "Job #" caption, the job number and release
    // before the form's left side.
    tagtextfit(tagfield(f, 6), x0 + 32, y0 + k * 38.5 + 9.75, 20.5);
    tagtextfit(tagfield(f, 37), x0 + 6, y0 + k * 38.5 + 9.75, 4.5);
    tagtextfit(date, x0 + 32, y0 + k * 38.5 + 7.25, 20.5);
    tagtextfit(tagfield(f, 1), x0 + 6, y0 + k * 38.5 + 7.25, 4.5);
    if (!item) {
        const std::string lower = style33quantityline(f, tagfield(f, 38));
        fit(lower, 38, y0 + k * 47.5, linesize(lower), 30.5); // beside the grade cell (0.7 in)
    }
    fit(trimvalue(tagfield(f, 36)), 6, y0 + k * 38.5 + 14, 20, 4.5);
    fit(trimvalue(tagfield(f, 5)), 37, y0 + k * 46 + 5.5, 14, 10.5);
    fit(trimvalue(tagfield(f, 35)), 21, y0 + k * 46 + 6, 12, 8.5);
    fit(number, 8, y0 + k * 46 + 6, 16, 6.5);
    doc.set_textangle(0);

    if (cfg.parmline149 && !isblank(tagfield(f, 67))) tagtextclear(trimvalue(tagfield(f, 67)), x0 + 2, y0 + k * 36);
}

} // namespace tlv
