// Style 9: the right-column tag at a fixed place on the page (the tag offsets do not move it),
// bold main facts on the right, the tag-font block on the left, the picture or item lines below.
#include "common/printprims.h"
#include "common/text.h"
#include "pictures/bendshape.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/texttags.h"

#include <cmath>

namespace tlv {

void printtagstyle9(tagfieldarray& f, tagbendset& bendset, bool) {
    auto k = [](double r) { return tagrowy(0, r); };
    auto bold = [](std::string_view s, double y) { printboldtextat(s, 54, y, 18.4f, 0); };
    tagframehome();

    // The right column.
    bold(tagfield(f, 38) + " T" + trimvalue(replaceall(tagfield(f, 32), "TAG #", "")), k(1) - 1);
    bold(tagfield(f, 3), k(3) - 1);
    bold(tagfield(f, 2), k(5) - 1);
    bold(tagfield(f, 37), k(7) - 1);
    bold(tagfield(f, 5), k(9) - 1);
    bold(tagfield(f, 36), k(11) - 1);
    bold(tagfield(f, 35), k(13) - 1);
    bold(tagfield(f, 1), k(15) - 1);

    // The left block.
    resetprintfont();
    tagtextxy(tagfield(f, 2), 10, k(1));
    tagtextxy(tagfield(f, 3), 18, k(1));
    tagtextxy(tagfield(f, 4), 24, k(1));
    tagtextxy(tagfield(f, 5), 41, k(1));
    tagtextxy(tagfield(f, 1), 10, k(3));
    // The job number starts a blank after a tag number that reaches its place.
    const std::string tg = replaceall(tagfield(f, 32), "TAG #", "TG");
    tagtextxy(tg, 18, k(3));
    tagtextafter(tagfield(f, 37), 24, k(3), tagfonttextend(tg, 18, k(3)));
    tagtextxy(tagfield(f, 36), 43, k(3));
    tagtextxy(tagfield(f, 6), 10, k(5));
    tagtextxy(tagfield(f, 7), 10, k(6));
    tagtextxy(tagfield(f, 8), 10, k(7));
    tagtextxy(tagfield(f, 41), 46 - static_cast<double>(tagfield(f, 41).size()), k(5));
    tagtextxy(tagfield(f, 42), 46 - static_cast<double>(tagfield(f, 42).size()), k(7));

    // Item lines or the picture.
    // 1.35 inches is 1944 twips in single precision.
    if (tagisitem(f))
        tagitemlines(f, 10, k(12));
    else
        drawbendshapedefault(bendset, 1728, static_cast<std::int32_t>(std::nearbyint(1.35f * 1440)));
    tagframehome();
}

} // namespace tlv
