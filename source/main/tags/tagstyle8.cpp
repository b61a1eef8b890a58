// Style 8: a small tag in the tag font only, two across the page 4 inches apart by the new-tag
// flag: the seven texts the run prepares for it (fields 81 to 87), tag number, mark, quantity,
// size, grade, length and the converted length beside the bend picture.
#include "common/printprims.h"
#include "common/text.h"
#include "platform/printdoc.h"
#include "pictures/bendshape.h"
#include "tags/stripcommon.h"
#include "tags/tagframe.h"
#include "tags/striptags.h"
#include "tags/tagtextclear.h"

namespace tlv {

void printtagstyle8(tagfieldarray& f, tagbendset& bendset, bool newtag) {
    printdoc& doc = VSPrinter();
    const double x0 = newtag ? 0 : 40;
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    using strip::row;
    // The left tag reaches to half a tenth before the right tag's first texts (12 tenths into
    // it), so its figures print at their own sizes.
    if (newtag) settagrightedge(40 + 11.5);
    else settagarea(40 + 11.5, 0, 0, 0);

    doc.set_currentx(0);
    doc.set_currenty(0);

    // Every tag gets the picture of its dimension texts; there are no item lines here.
    drawbendshapedefault(bendset, tagpicturetwips(x0 + 13), tagpicturetwips(17));

    resetprintfont();
    tagtextxy(field(81), x0 + 12, row(1));
    tagtextxy(field(82), x0 + 28, row(1));
    tagtextxy(replaceall(field(32), "TAG #", ""), x0 + 44, row(1));
    tagtextxy(field(83), x0 + 12, row(3));
    tagtextxy(field(84), x0 + 28, row(3));
    tagtextxy(field(85), x0 + 40, row(3));
    tagtextxy(field(86), x0 + 12, row(5));
    tagtextxy(field(5), x0 + 12, row(7));
    tagtextxy(field(2), x0 + 25, row(7));
    tagtextxy(field(3), x0 + 34, row(7));
    tagtextxy(field(36), x0 + 39, row(7));
    tagtextxy(field(4), x0 + 44, row(7));
    tagtextxy(field(87), x0 + 12, row(9));
    tagtextxy(field(38), x0 + 44, row(9));
}

} // namespace tlv
