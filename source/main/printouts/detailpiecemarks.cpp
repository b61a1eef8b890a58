// The piecemark tag sheets of the detailing printout.
#include "printouts/detailpiecemarks.h"

#include "barlist/marks.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/printdoc.h"
#include "printouts/printoutstate.h"
#include "records/jobline.h"
#include "tags/tagfileloop.h"

#include <algorithm>
#include <cmath>

namespace tlv {

namespace detailpiecemarks_detail {

// The tag size, 13 points, or the largest quarter point (down to 5) at which the bold text
// fits the room before the next column (tenths of an inch), so a long location does not run
// over the release number beside it.
float fittedsize(const std::string& text, double room) {
    // The width must be measured in the font the tag prints in, so bold 13 point is set before
    // textwidth and the print font is put back afterwards for whoever prints next.
    printdoc& doc = VSPrinter();
    setboldarialfont(13, 0);
    doc.set_fontbold(true);
    const double width = doc.textwidth(rtrimnul(text));
    resetprintfont();
    if (width <= room * 144) return 13;
    // Width grows in proportion to the font size, so the size is scaled by room over width and cut
    // down to a quarter point. Room 12.5 is 1800 units; a text 2500 wide gives 9.36, which becomes
    // 9.25.
    const double size = std::floor(13 * room * 144 / width * 4) / 4;
    return static_cast<float>(std::max(5.0, size));
}

void tagtext(const std::string& text, double x, double y, double room) {
    printboldtextat(text, x, y, fittedsize(text, room), 0);
}

} // namespace detailpiecemarks_detail

bool piecemarktagof(const barline& line, const std::string& releasenumber, piecemark_tag& tag) {
    const std::string note = trimvalue(line.comment.str());
    if (!sametext(note.substr(0, 3), "PM,")) return false;
    const std::string rest = note.substr(3);
    // "PM,A5-North wall,12" leaves "A5-North wall,12": the dash ends the mark, the first comma
    // after it ends the text, and 12 is the count. A dash or comma in first place is refused. The
    // tag is not written until both are found.
    const std::size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0) return false;
    const std::string after = rest.substr(dash + 1);
    const std::size_t comma = after.find(',');
    if (comma == std::string::npos || comma == 0) return false;
    tag.mark = marknumberbeforedash(line.comment.str());
    const double count = val(after.substr(comma + 1));
    tag.count = std::isfinite(count) ? wholefiguretext(std::trunc(count)) : "0";
    tag.text = after.substr(0, comma);
    tag.releasehead = striptrailingunderscores(trimvalue(releasenumber.substr(0, 3)));
    // A release of three characters or fewer has no tail; the size test also keeps substr from
    // throwing on a shorter one.
    tag.releasetail = releasenumber.size() > 3 ? trimvalue(releasenumber.substr(3)) : "";
    tag.accessory = trimvalue(line.accdesc.str());
    return true;
}

void piecemarktagsheet(detailing_run& r) {
    const std::string release = currelline.Releasenumber.str();
    const double offset = -8 * cfg.parmline318;
    // Slot 0 of printlines is no line, so the last index is the size less one, and an empty list
    // gives -1 and no pass.
    const auto m = static_cast<std::int32_t>(r.printlines.size()) - 1;
    bool printed = false;
    for (r.curline = 1; r.curline <= m; ++r.curline) {
        piecemark_tag tag;
        if (!piecemarktagof(r.printlines[static_cast<std::size_t>(r.curline)], release, tag)) continue;
        if (printed) printtarget().newpage();
        printed = true;
        for (int k = 1; k <= 4; ++k) {
            const double rowline = 10.0 * (k - 1);
            // With parmline318 at 0 the upper texts stand at 1.25, 13.75, 26.25 and 38.75 and the
            // lower ones 3.75 further down. A parmline318 of 0.5 lowers each value by 5.
            const double y1 = 1.25 * (rowline + 1 + offset), y2 = 1.25 * (rowline + 4 + offset);
            using detailpiecemarks_detail::tagtext;
            tagtext(tag.mark, 3, y1, 12.5);
            tagtext(tag.releasehead, 16, y1, 11.5);
            tagtext(tag.count, 28, y1, 54.5);
            tagtext(tag.text, 3, y2, 12.5);
            tagtext(tag.releasetail, 16, y2, 11.5);
            tagtext(tag.accessory, 28, y2, 54.5);
        }
    }
}

} // namespace tlv
