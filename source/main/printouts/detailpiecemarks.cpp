// The piecemark tag sheets of the detailing printout.
#include "printouts/detailpiecemarks.h"

#include "barlist/marks.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "printouts/printoutstate.h"
#include "records/jobline.h"
#include "tags/tagfileloop.h"

#include <cmath>

namespace tlv {

bool piecemarktagof(const barline& line, const std::string& releasenumber, piecemark_tag& tag) {
    const std::string note = trimvalue(line.comment.str());
    if (!sametext(note.substr(0, 3), "PM,")) return false;
    const std::string rest = note.substr(3);
    const std::size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0) return false;
    const std::string after = rest.substr(dash + 1);
    const std::size_t comma = after.find(',');
    if (comma == std::string::npos || comma == 0) return false;
    tag.mark = marknumberbeforedash(line.comment.str());
    const double count = val(after.substr(comma + 1));
    tag.count = std::to_string(static_cast<long long>(std::isfinite(count) ? std::trunc(count) : 0));
    tag.text = after.substr(0, comma);
    tag.releasehead = striptrailingunderscores(trimvalue(releasenumber.substr(0, 3)));
    tag.releasetail = releasenumber.size() > 3 ? trimvalue(releasenumber.substr(3)) : "";
    tag.accessory = trimvalue(line.accdesc.str());
    return true;
}

void piecemarktagsheet(detailing_run& r) {
    const std::string release = currelline.Releasenumber.str();
    const double offset = -8 * cfg.parmline318;
    const auto m = static_cast<std::int32_t>(r.printlines.size()) - 1;
    bool printed = false;
    for (r.curline = 1; r.curline <= m; ++r.curline) {
        piecemark_tag tag;
        if (!piecemarktagof(r.printlines[static_cast<std::size_t>(r.curline)], release, tag)) continue;
        if (printed) printtarget().newpage();
        printed = true;
        for (int k = 1; k <= 4; ++k) {
            const double rowline = 10.0 * (k - 1);
            const double y1 = 1.25 * (rowline + 1 + offset), y2 = 1.25 * (rowline + 4 + offset);
            printboldtextat(tag.mark, 3, y1, 13, 0);
            printboldtextat(tag.releasehead, 16, y1, 13, 0);
            printboldtextat(tag.count, 28, y1, 13, 0);
            printboldtextat(tag.text, 3, y2, 13, 0);
            printboldtextat(tag.releasetail, 16, y2, 13, 0);
            printboldtextat(tag.accessory, 28, y2, 13, 0);
        }
    }
}

} // namespace tlv
