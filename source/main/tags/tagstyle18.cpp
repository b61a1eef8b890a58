// Style 18: a bar tag with the bar code beside the picture. From the top: contractor, job name
// and material usage in bold; the job, drawing number, grade and weight row; the length, mark,
// tag number and converted length row; quantity, size and mark in very large type; then the
// bend picture (reduced when a symbol, or "NO BAR CODE" in its place, was drawn) or the item
// lines. Variations 2, 1802, 1803 and 1804 and customer switches 4 and 18 change single
// elements.
#include "common/lengthconv.h"
#include "common/lengthtext.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/bigfiguretags.h"
#include "tags/tagbarcodeblock.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/tagrun.h"
#include "tags/tagtextclear.h"

#include <cmath>

namespace tlv {

namespace {

void bold18(std::string_view text, double x, double y, float size) { printboldtextat(text, x, y, size, 0); }

// Field 38 in whole millimetres (variation 1802): a last character that stands for a half,
// a quarter or three quarters of an inch becomes its quarter digit before the text is read.
std::string millimetretext(const std::string& field38) {
    std::string text = field38;
    if (!text.empty()) {
        // The last character, whole when it takes several bytes.
        std::size_t start = text.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        const std::string last = text.substr(start);
        std::string digit = last;
        if (digit == cfg.labelstring1) digit = "2";
        if (digit == cfg.labelstring2) digit = "1";
        if (digit == cfg.labelstring3) digit = "3";
        if (last == cfg.labelstring1 || last == cfg.labelstring2 || last == cfg.labelstring3)
            text = text.substr(0, start) + digit;
    }
    const std::int32_t quarters = parselength(text);
    const std::int32_t mm = exactmmofquarters(quarters, unitround::nearest);
    return trimvalue(lengthtotextunits(mm, false));
}

std::string tagnumber18(const tagfieldarray& f) {
    const std::string& t = tagfield(f, 32);
    if (cfg.parmline92) {
        const std::int16_t count = tagruncounts[0];
        const std::string number = count < 0 ? std::to_string(count) : " " + std::to_string(count);
        return trimvalue(replaceall(replaceall(t, "#", "") + " of" + number, "TAG", ""));
    }
    if (cfg.tagvariation == 2) return tagnumbertext(t, false, true);
    return tagfield(f, 40);
}

} // namespace

void printtagstyle18(tagfieldarray& f, tagbendset& bend, bool) {
    printdoc& doc = VSPrinter();
    const tagframeorigin o = tagframe();
    const double x0 = o.x0, y0 = o.y0, y1 = o.y1;
    const double k = static_cast<double>(tagrow);
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    auto row = [&](double r) { return y0 + k * r; };
    auto lower = [&](double r) { return y0 + y1 + k * r; };

    tagframehome();

    // The bar code, placed from the tag origin: a quarter inch right of the reduced picture's
    // dimension texts, which stand at x0 / 10 + 1.5 to 2.2.
    tagbarcodeoptions bc;
    bc.x = x0 / 10 + 2.25;
    bc.y = y0 / 10 + 3.1;
    bc.length = tagbclength::field4direct;
    // The symbol is drawn last, clear of the texts and the picture; they are laid out for it
    // from its record.
    nobarcode why = nobarcode::none;
    std::string record = tagbarcoderecord(f, bc, nullptr, &why);
    const bool drawn = !record.empty() && !cfg.parmline377;
    const bool held = drawn || nobarcodeshown(why);

    // The texts.
    resetprintfont();
    for (const auto& [i, r] : {std::pair{6, 6.0}, {7, 8.25}, {8, 10.5}}) {
        if (field(i).size() >= 20)
            tagtextxy(field(i), x0 + 3, row(r));
        else
            bold18(field(i), x0 + 3, row(r), 16);
    }
    if (cfg.tagvariation == 1803) {
        const std::string jobrel = trimvalue(field(37)) + "-" + trimvalue(field(1));
        bold18(jobrel, x0 + 3, row(12.75), fitboldsize(jobrel, 14, 0.5f, [](double w) { return w < 7.1; }));
    } else {
        // Each text of the two rows ends half a tenth before the next column.
        tagtextfit(field(37), x0 + 3, row(12.75), 6.5);
    }
    std::string dwg = trimvalue(currelline.dwgno.str());
    if (isblank(dwg)) dwg = "NONE";
    tagtextfit(dwg, x0 + 10, row(12.75), 8.5);
    std::string grade = trimvalue(field(36));
    if (ucase(field(33)).find("EPOXY") != std::string::npos) grade = "E/" + grade;
    tagtextfit(grade, x0 + 19, row(12.75), 8.5);
    tagtextxy(replaceall(field(35), "LB", ""), x0 + 28, row(12.75));
    tagtextfit(app.custswitch18 ? field(1) : field(4), x0 + 3, row(15), 6.5);
    tagtextfit(field(5), x0 + 10, row(15), 8.5);
    tagtextfit(tagnumber18(f), x0 + 19, row(15), 8.5);
    tagtextxy(cfg.tagvariation == 1802 ? millimetretext(field(38)) : field(38), x0 + 28, row(15));
    // The large mark shrinks in 2-point steps until narrower than 15 tenths, and moves down as
    // it shrinks.
    const std::string mark = trimvalue(isblank(field(5)) ? field(4) : field(5));
    const float s = fitboldsize(mark, 32, 2, [](double w) { return std::nearbyint(w) < 15; });
    const double markw = std::nearbyint(boldwidth(mark, s));
    const double markx = x0 + 21 + 5 - markw / 2;

    bold18(field(2), x0 + 3, lower(29), 24);
    const sizeheadtail size = splitsizetext(field(3));
    // The size and its tail end a tenth before the mark (a word's space at its size), the size
    // set smaller when they would not (a metric size such as "13mm" is wider than "#4").
    const double tailw = isblank(size.tail) ? 0 : 0.5 + boldwidth(size.tail, 8);
    const float headpoints = fitboldsize(size.head, 24, 1, [&](double w) {
        return x0 + 11 + w + tailw <= markx - 1;
    });
    bold18(size.head, x0 + 11, lower(29) + (24 - headpoints) / 72.0 * 10, headpoints);
    const double headw = std::nearbyint(boldwidth(size.head, headpoints));
    bold18(size.tail, x0 + 11 + 0.5 + headw, lower(30), 8);

    bold18(mark, markx, y0 + y1 + k * 28.2 + 4.6 - s / 72.0 * 10, s);

    if (!tagisitem(f) && tagisstraight(bend)) {
        if (drawn)
            bold18(field(4), x0 + 10, row(19), 10);
        else
            bold18(field(4), x0 + 14, row(19), 22);
    }
    {
        double r = 16.5;
        if (cfg.tagvariation == 2 && !isblank(field(67))) r = drawn ? 17.5 : 17;
        // Flush right as measured in the reset print font (Courier 12), ending by 3.3 tenths (3.1
        // beside no symbol).
        resetprintfont();
        const double end = drawn ? x0 + 33 : x0 + 31;
        const double w = VSPrinter().textwidth(field(68)) / 144.0;
        tagangletext(f, end - w, row(r), false, drawn ? 10 : 0, {end - w, 0, end + 0.5, 1e6});
    }
    if (app.custswitch04) {
        const std::string place = trimvalue(field(74)) + "  " + trimvalue(field(54));
        bold18(place, x0 + 3, lower(25.75), place.size() >= 20 ? 18 : 24);
        bold18(replaceall(field(33), "LABOR:", ""), x0 + 3, lower(25), 10);
    } else if (cfg.tagvariation == 2) {
        tagtextxy(field(67), x0 + 3, row(25.5));
        tagtextxy(field(33), x0 + 3, row(26.5));
    }

    // The steel origin (variation 1804).
    if (cfg.tagvariation == 1804) {
        const std::string code = curjobline.mtrrequired.str();
        std::string origin;
        if (sametext(code, "D")) origin = "DOMESTIC";
        else if (sametext(code, "F")) origin = "FOREIGN";
        else if (sametext(code, "X")) origin = "MIXED";
        if (!isblank(origin)) {
            doc.set_textangle(0);
            bold18(origin, x0 + 3, lower(27), 14);
            doc.set_textangle(0);
            resetprintfont();
        }
    }

    // The picture or the item lines.
    if (tagisitem(f)) {
        tagitemlines(f, x0 + 5, row(18));
    } else {
        const auto x = static_cast<std::int32_t>(std::nearbyint((x0 / 10 + 0.5) * 1440));
        const auto y = static_cast<std::int32_t>(std::nearbyint((y0 / 10 + 2.95) * 1440));
        // Reduced beside "NO BAR CODE" as beside a symbol: the full picture reaches into its place.
        const tagsymbolkeepclear keep(cfg.parmline377 ? std::string() : record, tagsymbolplace(bc));
        tagbarcodepicture(bend, x, y, held);
    }
    drawtagrecord(record, why, tagsymbolplace(bc));

    tagframehome();
}

} // namespace tlv
