// Style 15: a plain tag from its own origin xs (line 95: -(10 x value) / 2, halves to even),
// every y from the top of the page: quantity, size and length large, the bend picture or the
// item lines, the mark large at the foot; a straight bar of a metric job adds its metric length.
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "pictures/bendshape.h"
#include "tags/stripcommon.h"
#include "tags/tagframe.h"
#include "tags/striptags.h"

namespace tlv {

void printtagstyle15(tagfieldarray& f, tagbendset& bendset, bool) {
    printdoc& doc = VSPrinter();
    const double xs = round_half_even(-(10.0 * static_cast<double>(cfg.parmline95)) / 2.0);
    const bool item = tagisitem(f);
    const bool straight = tagisstraight(bendset);
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    using strip::row;

    doc.set_currentx(0);
    doc.set_currenty(0);

    // Only the lower-case unit comes off the size: 16MM stays as it is.
    if (!item) strip::largetopline(f, xs, row(1.7), 38);
    strip::bold(isblank(field(5)) ? std::string() : "MK" + trimvalue(field(5)), xs + 39, row(12), 26.4);

    tagpictureblock(f, bendset, xs + 13, 6, xs + 12, row(6));

    resetprintfont();
    tagtextxy(field(33), xs + 12, 0);
    // Each text ends half a tenth before the next on its row (the large mark beside the
    // material usage), set smaller in its place when it would not.
    tagtextfit(field(37) + "-" + trimvalue(field(1)) + " " + trimvalue(currelline.reldescriptor.str()), xs + 12,
               row(1), 12.5);
    tagtextfit(field(35), xs + 25, row(1), 9.5);
    tagtextxy(field(32), xs + 35, row(1));
    tagtextfit(field(6), xs + 12, row(11.5), 24.5); // the customer whole, set smaller to fit
    tagtextxy(field(7), xs + 12, row(12.5));
    tagtextfit(field(8), xs + 12, row(13.5), 26.5);
    if (straight) {
        tagtextxy(field(38), xs + 23, row(8.5));
        if (!isblank(field(4)) && !app.imperialmode) {
            // Inside the frame's right side.
            const std::optional<picturedotbox> frame = bendpicturedotbox("STR", 1);
            const double room = frame ? xs + 13 + (frame->x2 - 60) / 144 - (xs + 19) : 1e9;
            tagtextfit("Metric Length = " + trimvalue(field(4)), xs + 19, row(9.75), room);
        }
    }
    tagtextxy(" " + field(41), xs + 35, row(12.5));
    tagtextxy(" " + field(42), xs + 35, row(13.5));
    // The bundle count stood at xs + 25 inside the picture's first row, over its dots and
    // dimension texts: it follows the grade on the same row, clear of the picture.
    double bundlex = xs + 45;
    if (!isblank(field(36))) {
        const std::string grade = "GR" + field(36);
        tagtextxy(grade, xs + 45, row(4.3));
        bundlex += tagfontwidth(rtrimnul(grade) + " ");
    }
    tagtextxy(field(51), bundlex, row(4.3));
}

} // namespace tlv
