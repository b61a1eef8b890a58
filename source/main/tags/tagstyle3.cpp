// Style 3: a wide left part with the quantity, size and length large and the bend picture, and a
// narrow column of short texts 7 inches from the left edge. Lines 49 (the whole tag, positive to
// the left) and 146 (the left part only, positive to the right) place it; rows of 1.6 tenths
// from the top of the page.
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/printdoc.h"
#include "pictures/bendshape.h"
#include "tags/stripcommon.h"
#include "tags/tagframe.h"
#include "tags/striptags.h"
#include "tags/taghelpers.h"
#include "tags/tagtextclear.h"

#include <algorithm>
#include <optional>
#include <string>

namespace tlv {

namespace {

// Row r of 1.6 tenths (single precision) from the top of the page.
double row3(double r) { return static_cast<double>(1.6f * static_cast<float>(r)); }

} // namespace

void printtagstyle3(tagfieldarray& f, tagbendset& bendset, bool) {
    printdoc& doc = VSPrinter();
    // The settings are single precision, worked in double: 0.05 is a little above 0.05 and
    // gives -1.
    const double xo = round_half_even(-10.0 * static_cast<double>(cfg.parmline49));
    const double xs = round_half_even(10.0 * static_cast<double>(cfg.parmline146));
    const double xl = xs + xo;
    const double xr = xo + 70;
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };

    doc.set_currentx(0);
    doc.set_currenty(0);

    strip::bold(field(2), xl + 12, row3(3.25), 26.4);
    strip::bold(field(3), xl + 22, row3(3.25), 26.4);
    strip::bold(field(4), xl + 35, row3(3.25), 26.4);
    strip::bold(field(32), xr, row3(3.5), 13);
    if (!isblank(field(5))) strip::bold("MK-" + field(5), xl + 12, row3(13.25), 18.4);
    if (!isblank(field(36))) strip::bold("GR" + field(36), xl + 35, row3(13.25), 18.4);
    if (cfg.parmline335) strip::bold(field(99), xl + 48, row3(3.75), 18.4);

    std::string release = trimvalue(field(37) + "-" + field(1));
    if (release.size() <= 9) release = "REL " + release;
    resetprintfont();
    tagtextxy(field(33), xl + 12, row3(1));
    tagtextxy(release, xl + 12, row3(2));
    tagtextxy(field(35), xl + 25, row3(2));
    tagtextxy(field(32), xl + 35, row3(2));
    // The customer and the job name over the lines under them, each set smaller in its place
    // where its letters (descenders, accents) would come within a dot of theirs.
    auto top = [](const std::optional<taginkspan>& ink) { return ink ? ink->top : 1e9; };
    const std::string detailer = " Det:" + field(55);
    const double under17 = std::min(top(tagfontink(field(8), xl + 12, row3(17), 26)),
                                    top(tagfontink(detailer, xl + 38, row3(17))));
    const double under16 = top(tagfontink(field(7), xl + 12, row3(16), 1e9, under17 - taginkwhite));
    tagtextfitabove(leftchars(field(6), 26), xl + 12, row3(15), 1e9, under16 - taginkwhite);
    tagtextxy(" " + field(38), xl + 38, row3(15));
    tagtextfitabove(field(7), xl + 12, row3(16), 1e9, under17 - taginkwhite);
    tagtextfit(field(8), xl + 12, row3(17), 26); // ends where " Det:" begins
    tagtextxy(detailer, xl + 38, row3(17));
    tagtextfit(field(6), xr, row3(2), tagrightinside() - xr); // the customer whole, inside the stub
    tagtextxy("Detailer:" + field(55), xr, row3(5.5));
    tagtextxy("MK-" + field(5), xr, row3(7));
    tagtextxy(rtrimnul(field(2)) + " PCS", xr, row3(8.5));
    tagtextxy(rtrimnul(field(3)), xr, row3(10));
    tagtextxy("LEN = " + trimvalue(field(4)), xr, row3(11.5));
    tagtextxy("TYPE: " + rtrimnul(field(14)), xr, row3(13));
    tagtextxy(release, xr, row3(14.5));
    tagtextxy("CONT# " + field(37), xr, row3(16));

    // The item lines keep this tag's rows of 1.6.
    if (tagisitem(f)) {
        tagtextxy(tagfield(f, 58), xl + 12, row3(7));
        tagtextxy(tagfield(f, 59), xl + 12, row3(9));
        tagtextxy(tagfield(f, 60), xl + 12, row3(11));
    } else {
        drawbendshapedefault(bendset, tagpicturetwips(xl + 13), tagpicturetwips(8.5));
        tagangletext(f, xl + 21, row3(5.4), false); // clear of the picture's strokes
    }
}

} // namespace tlv
