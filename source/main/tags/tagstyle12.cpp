// Style 12: a plain bundle tag in the tag font, its texts printed twice one copy under the
// other, three times with variation 1202 (the third copy 42.5 rows down plus line 209); the
// bend picture or the item lines between the copies. Across from line 93; no vertical origin.
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/stripcommon.h"
#include "tags/tagframe.h"
#include "tags/striptags.h"

namespace tlv {

void printtagstyle12(tagfieldarray& f, tagbendset& bendset, bool) {
    printdoc& doc = VSPrinter();
    const double x0 = round_half_even(-10.0 * static_cast<double>(cfg.parmline93));
    const double y2 = -10.0 * cfg.tagscale;
    const int copies = cfg.tagvariation == 1202 ? 3 : 2;
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    using strip::row;

    doc.set_currentx(0);
    doc.set_currenty(0);

    std::string first = field(33);
    if (!isblank(field(40))) first += "    Bundle" + field(40);
    const std::string drawing = trimvalue(currelline.dwgno.str());
    for (int c = 0; c < copies; ++c) {
        resetprintfont();
        // Rows of the copy, held in single precision as the row unit is.
        const float r = c == 0 ? 0.0f : c == 1 ? 9.5f : static_cast<float>(5.5 * 6 + 9.5 + y2 / tagrow);
        auto y = [&](double line) { return static_cast<double>(static_cast<float>(line + r) * tagrow); };
        tagtextxy(first, x0 + 15, y(1));
        tagtextxy(field(2), x0 + 10, y(3));
        tagtextxy(field(3), x0 + 16, y(3));
        tagtextxy(field(c == 0 ? 38 : 4), x0 + 22, y(3));
        tagtextxy(field(5), x0 + 33, y(3));
        tagtextxy(field(37), x0 + 10, y(5));
        tagtextxy(field(1), x0 + 20, y(5));
        tagtextxy(field(36), x0 + 27, y(5));
        tagtextxy(drawing, x0 + 33, y(5));
        tagtextxy(field(6), x0 + 10, y(7));
        if (c == 1) {
            tagtextxy(field(7), x0 + 10, y(9));
            tagtextxy(field(8), x0 + 10, y(11));
            tagtextxy(field(35), x0 + 10, row(36));
        } else {
            tagtextxy(field(35), x0 + 10, y(9));
        }
    }

    const bool item = tagisitem(f);
    if (!item && tagisstraight(bendset)) tagtextxy(field(4), x0 + 23, row(29));
    tagpictureblock(f, bendset, x0 + 12, 44, x0 + 10, row(25));

    doc.set_currentx(0);
    doc.set_currenty(0);
}

} // namespace tlv
