// Style 2: a bar tag in one of two places across the page, chosen by the new-tag flag; the
// quantity, size and length large across the top, the mark and grade under the picture, the
// job texts in the tag font; variation 202 adds the firm's logo picture at the right place.
#include "common/files.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/picture.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/stripcommon.h"
#include "tags/tagframe.h"
#include "tags/striptags.h"
#include "tags/tagtextclear.h"

namespace tlv {

void printtagstyle2(tagfieldarray& f, tagbendset& bendset, bool newtag) {
    printdoc& doc = VSPrinter();
    // Both settings are single precision, worked in double; halves go to even: -2.5 becomes -2
    // and 42.5 becomes 42.
    const double half = 10.0 * static_cast<double>(cfg.parmline95) / 2.0;
    const double shift = 10.0 * static_cast<double>(cfg.parmline93);
    const double xright = round_half_even(half + 40.0);
    const double x0 = newtag ? round_half_even(round_half_even(-half) - shift)
                             : round_half_even(xright - shift);
    const bool item = tagisitem(f);
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    using strip::row;
    // The left tag reaches to half a tenth before the right tag's first texts (12 tenths into
    // it), so its figures print at their own sizes.
    if (newtag) settagrightedge(round_half_even(xright - shift) + 11.5);
    else settagarea(round_half_even(xright - shift) + 11.5, 0, 0, 0);

    doc.set_currentx(0);
    doc.set_currenty(0);

    // Large texts.
    const std::size_t topfrom = tagpageitemcount();
    if (!item) strip::largetopline(f, x0, row(3), 4);
    if (!isblank(field(5))) strip::bold("MK" + field(5), x0 + 12, row(13), 18.4);
    const std::string tail = " " + trimvalue(curjobline.mtrrequired.str());
    tagboldfit(isblank(field(36)) ? " " + tail : "GR" + field(36) + tail, x0 + 35, row(13), 18.4,
               tagrightinside() - (x0 + 35)); // inside the tag

    // Picture.
    const std::size_t picturefrom = tagpageitemcount();
    tagpictureblock(f, bendset, x0 + 13, 8.5, x0 + 12, row(7));

    // Tag-font texts.
    resetprintfont();
    tagtextxy(field(33), x0 + 12, row(1));
    tagtextxy(trimvalue(field(37) + "-" + field(1)), x0 + 12, row(2));
    tagtextxy(field(35), x0 + 25, row(2));
    tagtextxy(field(32), x0 + 35, row(2));
    tagtextfit(field(6), x0 + 12, row(14.5), 24.5); // whole, ending before the cut length
    tagtextxy(" " + field(38), x0 + 37, row(14.5));
    tagtextxy(field(7), x0 + 12, row(15.5));
    tagtextxy(field(8), x0 + 12, row(16.5));
    if (tagisstraight(bendset)) tagtextxy(field(4), x0 + 23, row(8.5));
    tagtextxy(" " + field(41), x0 + 35, row(15.5));
    tagtextxy(" " + field(42), x0 + 35, row(16.5));
    // The bundle count stands where the picture's box begins: under the large top line and
    // clear of the picture's ink, set smaller where it would not be.
    tagtextoverpicture(field(51), x0 + 19, row(5), picturefrom, topfrom);
    double r = 4.7;
    if (cfg.parmline149 && !isblank(field(67))) {
        r = isblank(field(51)) ? 5.1 : 5.9;
        tagtextclear(trimvalue(field(67)), x0 + 43, row(r), true);
    }
    tagangletext(f, x0 + 46, row(r + 1), true);

    // The logo, always at the right place; a missing or unreadable file draws nothing.
    if (cfg.tagvariation == 202) {
        const std::string logo = "C:\\talvern\\system\\misc\\taglogo.wmf";
        if (fileexists(logo)) {
            const picture pic = loadpicture(logo);
            if (!pic.empty()) doc.drawpicture(pic, (xright + 10) * 144, 720, 4320, 3240);
        }
    }
}

} // namespace tlv
