// Style 7: two tags across the page by the new-tag flag, with the two release symbols very large
// and in the release colours at the outer edge (x 0 beside the left tag, 90 beside the right
// one). Short quantity, size and length print in columns, with a size such as 4/13mm split into
// "#4" and a small "(13)"; longer ones as one line.
#include "common/colour.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/stripcommon.h"
#include "tags/tagframe.h"
#include "tags/striptags.h"
#include "tags/tagtextclear.h"

#include <algorithm>

namespace tlv {

namespace {

void symbol(const std::string& colourname, const std::string& text, double x, double y) {
    if (isblank(text)) return;
    const colourvalue c = colourrgb(colourindex(colourname));
    if (c != 0) VSPrinter().set_colormode(2);
    printboldtextat(text, x, y, 75, c);
}

} // namespace

void printtagstyle7(tagfieldarray& f, tagbendset& bendset, bool newtag) {
    printdoc& doc = VSPrinter();
    const double x0 = newtag ? 1 : 41;
    const double xs = newtag ? 0 : x0 + 49;
    const bool item = tagisitem(f);
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    using strip::row;
    // The left tag reaches to half a tenth before the right tag's first texts (12 tenths into
    // it), so its figures print at their own sizes.
    if (newtag) settagrightedge(41 + 11.5);
    else settagarea(41 + 11.5, 0, 0, 0);

    doc.set_currentx(0);
    doc.set_currenty(0);

    symbol(field(61), field(62), xs, row(1));
    symbol(field(63), field(64), xs, row(10));
    const std::size_t topfrom = tagpageitemcount();
    if (!item) {
        // A metric size with its imperial number in front: 4/13mm becomes #4 and (13).
        std::string bracket;
        const std::string& size = field(3);
        if (size.find('"') == std::string::npos && size.find("mm") != std::string::npos &&
            size.find('/') != std::string::npos) {
            std::string t = "#" + trimvalue(replaceall(size, "mm", ")"));
            t = trimvalue(replaceall(t, "/", " ("));
            const std::size_t open = t.find('(');
            if (open != std::string::npos) bracket = t.substr(open);
            settagfield(f, 3, bracket.empty() ? t : replaceall(t, bracket, ""));
        }
        if (field(2).size() + field(3).size() + field(4).size() <= 13 && field(3).size() <= 4) {
            strip::bold(field(2), x0 + 12, row(2), 26.4);
            strip::bold(field(3), x0 + 22, row(2), 26.4);
            // Measured in the font the size text left behind (Courier 12).
            strip::bold(bracket, x0 + 24 + doc.textwidth(field(3)) / 144, row(3), 13);
            tagboldfit(field(4), x0 + 33, row(2), 26.4, tagrightinside() - (x0 + 33)); // inside the tag
        } else {
            tagboldfit(field(2) + "  " + field(3) + "  " + field(4), x0 + 12, row(2), 26.4, tagrightinside() - (x0 + 12));
        }
    }
    // An item tag goes on here: mark, grade and DOMESTIC print on every tag.
    if (!isblank(field(5))) strip::bold("MK " + field(5), x0 + 12, row(12), 18.4);
    if (!isblank(field(36))) tagboldfit("GR" + field(36), x0 + 35, row(12), 18.4, tagrightinside() - (x0 + 35));
    if (sametext(curjobline.mtrrequired.str(), "D")) strip::bold("DOMESTIC", x0 + 33, row(16.5), 14);

    const std::size_t picturefrom = tagpageitemcount();
    tagpictureblock(f, bendset, x0 + 13, 6.83, x0 + 12, row(6));

    resetprintfont();
    const std::string jobrel = trimvalue(field(37)) + "-" + trimvalue(field(1));
    // The texts of the first row end before the next one begins (the second length's leading
    // blank is its own gap), set smaller in their place when they would not.
    tagtextfit(jobrel, x0 + 12, row(1), jobrel.size() > 8 ? 11.5 : 7.5);
    // The tag number, the weight and the second length keep the tag font's size: where one
    // would run into the next, the next starts a blank after it.
    double end = x0 + 36;
    if (jobrel.size() > 8) {
        const std::string tagweight = field(32) + "  " + field(35);
        tagtextxy(tagweight, x0 + 24, row(1));
        if (!isblank(tagweight)) end = std::max(end, x0 + 24 + tagfontwidth(rtrimnul(tagweight)) + 0.5);
    } else {
        tagtextxy(field(32), x0 + 20, row(1));
        const double weightx = isblank(field(32)) ? x0 + 29 : std::max(x0 + 29, x0 + 20 + tagfontwidth(rtrimnul(field(32))) + 0.5);
        tagtextxy(field(35), weightx, row(1));
        if (!isblank(field(35))) end = std::max(end, weightx + tagfontwidth(rtrimnul(field(35))));
    }
    tagtextxy(" " + field(38), end, row(1));
    // The bundle count stands where the picture's box begins: under the large top line and
    // clear of the picture's ink, set smaller where it would not be.
    tagtextoverpicture(field(51), x0 + 19, row(4), picturefrom, topfrom);
    tagtextxy(leftchars(field(6), 26), x0 + 12, row(13.5));
    tagtextxy(field(7), x0 + 12, row(14.5));
    tagtextxy(field(8), x0 + 12, row(15.5));
    tagtextxy(field(71), x0 + 12, row(16.5));
}

} // namespace tlv
