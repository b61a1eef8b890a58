// Style 1: a right-hand column of the main facts in bold and a left block in the tag font,
// with the bend picture or, for an accessory item, its lines and its picture. The origin is
// its own: preference line 93 across, the page top down.
#include "common/colour.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "pictures/bendshape.h"
#include "records/jobline.h"
#include "store/custswitches.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/tagrun.h"
#include "tags/texttags.h"
#include "tags/tagtextclear.h"

#include <cmath>

namespace tlv {

namespace {

double rightalignedx(double x, std::string_view text) { return x - currentwidth(rtrimnul(text)); }
double centeredx(double x, std::string_view text) { return x - currentwidth(rtrimnul(text)) / 2; }

std::string removeall(std::string_view text, std::string_view what) { return replaceall(text, what, ""); }

} // namespace

// The right column's code line: the labour code after "Labor:", then EP and BLK for epoxy
// and black bars, behind field 65 with line 234.
std::string tagstyle1codeline(const tagfieldarray& f) {
    std::string s = removeall(removeall(trimvalue(tagfield(f, 33)), "Material Code:"), "Material:");
    const std::size_t p = s.find("Labor:");
    if (p != std::string::npos) {
        s = removeall(s, " Code");
        s = p + 6 < s.size() ? s.substr(p + 6) : std::string();
        const std::string u = ucase(tagfield(f, 33));
        if (u.find("EPOXY") != std::string::npos) s += "EP ";
        if (u.find("BLACK") != std::string::npos) s += "BLK ";
    }
    if (cfg.parmline234) s = trimvalue(tagfield(f, 65)) + " " + s;
    return s;
}

// The accessory picture of an item tag: field 60 without "Desc:" as a plain file name in the
// accessory pictures folder; "" when the name could reach anywhere else or is blank.
std::string tagstyle1accessorypicture(const tagfieldarray& f) {
    const std::string name = trimvalue(removeall(tagfield(f, 60), "Desc:"));
    if (name.empty() || !is_safe_file_name(name)) return {};
    return cfg.miscfolder + "bendswmf\\accwmf\\" + name + ".wmf";
}

void printtagstyle1(tagfieldarray& f, tagbendset& bendset, bool) {
    const printcolour c = cfg.parmline314 ? printcolourvalue(currelline.relcolor.str()) : 0;
    const double x0 = std::nearbyint(-10 * static_cast<double>(cfg.parmline93));
    auto k = [](double r) { return tagrowy(0, r); };
    auto bold = [&](std::string_view s, double x, double y, float pt) { printboldtextat(s, x, y, pt, c); };
    auto text = [&](std::string_view s, double x, double y) { tagtextxycolor(c, s, x, y); };
    tagframehome();

    // The right column.
    const double rx = x0 + 54;
    bold(tagnumberofrun(tagfield(f, 32)), rx, k(1) - 1, 18.4f);
    bold(tagfield(f, 38), rx, k(3) - 1, 18.4f);
    bold(tagfield(f, 3), rx, k(5) - 1, 18.4f);
    bold(tagfield(f, 2), rx, k(7) - 1, 18.4f);
    if (iscustomerbrantok())
        bold(leftchars(tagfield(f, 7), 12), rx, k(9) - 1 + 0.5, 12);
    else
        bold(tagfield(f, 37), rx, k(9) - 1, 18.4f);
    bold(tagfield(f, 5), rx, k(11) - 1, 18.4f);
    if (cfg.parmline167 != 3) bold(tagfield(f, 36), rx, k(13) - 1, 18.4f);
    if (cfg.parmline167 != 3 && !cfg.parmline335) bold(tagfield(f, 35), rx, k(15) - 1, 18.4f);
    if (cfg.parmline335) bold(tagfield(f, 99), rx, k(15) - 1, 18.4f);
    bold(tagfield(f, 1), rx, k(17) - 1, 18.4f);
    const std::string code = tagstyle1codeline(f);
    bold(code, x0 + 50, k(19) - 1, code.size() <= 11 ? 18.4f : code.size() <= 18 ? 13 : 9);

    // The left block.
    resetprintfont();
    std::string left = tagfield(f, 33);
    if (tagrunflags[0]) {
        if (val(tagfield(f, 51)) > 1) left += "    " + tagfield(f, 51);
    } else if (!isblank(tagfield(f, 40))) {
        left += "    Bundle" + tagfield(f, 40);
    }
    if (cfg.parmline167 == 1) {
        text(left, x0 + 10, static_cast<double>(tagrow) * 19.7);
        text(tagfield(f, 36), centeredx(x0 + 21, tagfield(f, 36)), k(5));
        text(tagfield(f, 32), rightalignedx(x0 + 46, tagfield(f, 32)), k(5));
        text(tagfield(f, 5), centeredx(x0 + 36, tagfield(f, 5)), k(3));
        text(tagfield(f, 37), centeredx(x0 + 43, tagfield(f, 37)), k(3));
        text(tagfield(f, 2), centeredx(x0 + 14, tagfield(f, 2)), k(3));
        text(tagfield(f, 3), centeredx(x0 + 21, tagfield(f, 3)), k(3));
        text(tagfield(f, 4), centeredx(x0 + 28, tagfield(f, 4)), k(3));
        text(tagfield(f, 1), centeredx(x0 + 14, tagfield(f, 1)), k(5));
        text("Dwg #: " + trimvalue(currelline.dwgno.str()), x0 + 27, k(5));
    } else {
        if (cfg.parmline234) {
            left = trimvalue(tagfield(f, 65)) + " " + left;
            const std::string u = ucase(left);
            if (u.find("EPOXY") != std::string::npos && u.find("LABOR") != std::string::npos)
                left = removeall(removeall(u, "LABOR:"), "LABOR");
        }
        text(left, x0 + 10, k(1));
        text(tagfield(f, 36), x0 + 43, k(5));
        // The job number starts a blank after a tag number that reaches its place.
        double tagend = x0 + 18;
        if (cfg.parmline94)
            text(removeall(tagfield(f, 32), "#"), x0 + 38, k(1));
        else {
            const std::string tg = replaceall(tagfield(f, 32), "TAG #", "TG");
            text(tg, x0 + 18, k(5));
            tagend = tagfonttextend(tg, x0 + 18, k(5));
        }
        text(tagfield(f, 5), x0 + 41, k(3));
        tagtextafter(tagfield(f, 37), x0 + 24, k(5), tagend, c);
        text(tagfield(f, 2), x0 + 10, k(3));
        text(tagfield(f, 3), x0 + 18, k(3));
        text(tagfield(f, 4), x0 + 25.5, k(3));
        text(tagfield(f, 1), x0 + 10, k(5));
    }
    const bool item = tagisitem(f);
    if (!item && tagisstraight(bendset, false)) text(tagfield(f, 4), x0 + 23, k(16));
    text(tagfield(f, 6), x0 + 10, k(7));
    text(tagfield(f, 7), x0 + 10, k(9));
    text(tagfield(f, 8), x0 + 10, k(11));
    text(tagfield(f, 41), x0 + 46 - static_cast<double>(tagfield(f, 41).size()), k(7));
    text(tagfield(f, 42), x0 + 46 - static_cast<double>(tagfield(f, 42).size()), k(9));
    const bool note = cfg.parmline149 && !isblank(tagfield(f, 67));
    if (cfg.tagvariation == 14) {
        const std::string coating = isblank(tagfield(f, 33)) ? "Mill Finish/Black" : trimvalue(tagfield(f, 33));
        bold(trimvalue(currelline.notes[1].str()), x0 + 10, k(22.5), 12);
        bold("TAG WEIGHT = " + trimvalue(tagfield(f, 35)), x0 + 28, k(22.5), 12);
        bold(trimvalue(currelline.notes[2].str()), x0 + 10, k(24), 12);
        bold(trimvalue(curjobline.location1.str()) + "  " + coating, x0 + 10, k(25.5), 12);
        bold(trimvalue(currelline.notes[3].str()), x0 + 28, k(24), 12);
    }

    // The picture.
    const std::int32_t px = tagpicturetwips(x0 + 12);
    if (!item) {
        drawbendshapedefault(bendset, px, 2952);
    } else {
        const std::string file = tagstyle1accessorypicture(f);
        if (!file.empty() && fileexists(file)) {
            text(tagfield(f, 58), x0 + 10, k(17));
            text(tagfield(f, 59), x0 + 10, k(18));
            text(tagfield(f, 60), x0 + 10, k(19));
            drawbendshape(bendset, px, 2952, 0.8, false, true, file);
        } else {
            text(tagfield(f, 58), x0 + 10, k(14));
            text(tagfield(f, 59), x0 + 10, k(16));
            text(tagfield(f, 60), x0 + 10, k(18));
        }
    }
    // The note and the bend-angle text after the picture, ending at 4.6 tenths clear of its
    // strokes and values.
    if (note) tagtextclear(trimvalue(tagfield(f, 67)), x0 + 46, k(12.5), true, 0, {}, c);
    // An angle text wider than 2.5 inches starts at 1.8 inches instead.
    if (!item) {
        const bool wide = tagfontwidth(rtrimnul(tagfield(f, 68))) > 25;
        tagangletext(f, wide ? x0 + 18 : x0 + 46, k(note ? 13.5 : 12.5), !wide, 0, {}, c);
    }
    tagframehome();
}

} // namespace tlv
