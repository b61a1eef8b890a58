// Style 6: two tags across the page, the one with the new-tag flag at the left and the next
// 4.6 inches further right (line 96 widens the gap on both sides); quantity, size and length
// large, DOMESTIC or FS by the job's mill-test code. Every y is from the top of the page.
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/stripcommon.h"
#include "tags/tagframe.h"
#include "tags/striptags.h"
#include "tags/taghelpers.h"
#include "tags/tagtextclear.h"

#include <algorithm>
#include <optional>
#include <string>

namespace tlv {

void printtagstyle6(tagfieldarray& f, tagbendset& bendset, bool newtag) {
    printdoc& doc = VSPrinter();
    const double half = 10.0 * static_cast<double>(cfg.parmline96) / 2.0;
    const double x0 = round_half_even(newtag ? -half : half + 46);
    const bool item = tagisitem(f);
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    using strip::row;
    // The left tag reaches to half a tenth before the right tag's first texts (12 tenths into
    // it), so its figures print at their own sizes.
    if (newtag) settagrightedge(round_half_even(half + 46) + 11.5);
    else settagarea(round_half_even(half + 46) + 11.5, 0, 0, 0);

    doc.set_currentx(0);
    doc.set_currenty(0);

    // The picture first: where its values reach up under the large top line (a crank's rise
    // over its top leg), the line stands higher by as much, 20 twips of white between.
    const std::size_t picturefrom = tagpageitemcount();
    tagpictureblock(f, bendset, x0 + 13, 6.8, x0 + 12, row(7));
    double top = row(2.25);
    if (!item) {
        // It rises no higher than a dot of white under the mark and job number over it; where
        // the picture's values reach up further, the line is set smaller between the two.
        double ceiling = 0;
        for (const auto& [text, x] : {std::pair{isblank(field(5)) ? std::string() : "MK" + field(5), x0 + 12},
                                      std::pair{field(37), x0 + 34}})
            if (const std::optional<taginkspan> ink = tagboldink(text, row(0.5), 18.4)) ceiling = std::max(ceiling, ink->bottom);
        const std::string line[] = {field(2), strip::sizewithoutmm(field(3)), field(4)};
        double points = 26.4;
        if (const std::optional<double> ink = taginktop(picturefrom, x0 + 12, tagrightinside())) {
            setboldarialfont(26.4f, 0);
            double below = 0, above = 1e9; // the line's lowest and highest ink about its y, tenths
            for (const std::string& t : line)
                if (const std::optional<printdoc::inkbox> b = doc.textink(rtrimnul(t))) {
                    below = std::max(below, b->y2 / 144);
                    above = std::min(above, b->y1 / 144);
                }
            resetprintfont();
            top = std::min(top, *ink - 20.0 / 144 - below);
            if (ceiling > 0 && above < 1e9 && top + above < ceiling + taginkwhite) {
                // A smaller size brings its letters' top nearer its own: place and fit again.
                for (int round = 0; round < 3; ++round) {
                    top = ceiling + taginkwhite - above * points / 26.4;
                    for (const std::string& t : line) // figures a shop reads: not below 8 points
                        points = std::min(points, std::max(8.0, tagboldsizeabove(t, 26.4, top, *ink - 20.0 / 144)));
                }
                top = ceiling + taginkwhite - above * points / 26.4;
            }
        }
        strip::largetopline(f, x0, top, 4, points);
    }
    if (!isblank(field(5))) strip::bold("MK" + field(5), x0 + 12, row(0.5), 18.4);
    // Just under the picture's lowest labels, and a blank after the weight below it (x0 + 25
    // in the tag font), so the two read apart. When it would reach within a blank of the tag
    // number (x0 + 35 on the row under it), it stands a blank after the tag number on its
    // row instead, its letters on the same line as the tag number's: over it they would crowd.
    const std::string caption = sametext(curjobline.mtrrequired.str(), "D") ? "DOMESTIC" : "FS";
    const double weightend = isblank(field(35)) ? x0 + 25 : x0 + 25 + tagfontwidth(rtrimnul(field(35))) + 1;
    double captionx = std::max(x0 + 30, weightend), captiony = row(11.4);
    const std::string tagnumber = rtrimnul(field(32));
    const std::size_t lead = tagnumber.find_first_not_of(' ');
    if (lead != std::string::npos) {
        const double numberx = x0 + 35 + tagfontwidth(tagnumber.substr(0, lead));
        const std::optional<taginkspan> number = tagfontink(tagnumber, x0 + 35, row(12.5));
        const std::optional<taginkspan> letters = tagboldink(caption, row(12.5), 16);
        if (number && letters && captionx + boldwidth(caption, 16) + 1 > numberx) {
            captionx = tagfonttextend(tagnumber, x0 + 35, row(12.5)) + 1;
            captiony = row(12.5) + number->bottom - letters->bottom;
        }
    }
    strip::bold(caption, captionx, captiony, 16);
    strip::bold(field(37), x0 + 34, row(0.5), 18.4);
    // Set a little higher than its row so its letters keep clear of the customer below.
    strip::bold(field(1), x0 + 12, row(11.8), trimvalue(field(1)).size() > 9 ? 14 : 18.4);

    resetprintfont();
    if (sametext(field(14), "STR")) tagtextxy(field(4), x0 + 24, row(7.5));
    tagtextxy(field(35), x0 + 25, row(12.5));
    tagtextxy(field(32), x0 + 35, row(12.5));
    tagtextxy(leftchars(field(6), 26), x0 + 12, row(13.5));
    tagtextxy(field(7), x0 + 12, row(14.5));
    tagtextxy(" " + field(38), x0 + 40, row(14.5));
    tagtextxy(field(71), x0 + 12, row(15.5));
    tagtextxy(field(73), x0 + 12, row(16.5));
    tagtextxy(field(40), x0 + 42, row(16.5));
}

} // namespace tlv
