// Style 11: the right-column tag with a grid of the bend type and dimension texts in place of
// a bend picture. The origin is its own: preference line 93 across, the page top down.
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "records/jobline.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/texttags.h"

#include <cmath>

namespace tlv {

void printtagstyle11(tagfieldarray& f, tagbendset& bendset, bool) {
    const double x0 = std::nearbyint(-10 * static_cast<double>(cfg.parmline93));
    auto k = [](double r) { return tagrowy(0, r); };
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    tagframehome();

    // The right column.
    const double rx = x0 + 54;
    const std::string right[] = {tagnumberofrun(field(32)), field(38), field(3), field(2), field(37), field(5),
                                 field(36), field(35), field(1),
                                 replaceall(replaceall(field(33), "Material Code:", ""), "Labor Code:", "")};
    for (int i = 0; i < 10; ++i) printboldtextat(right[i], rx, k(1 + 2 * i) - 1, 18.4f, 0);

    // The left block.
    resetprintfont();
    std::string code = field(33);
    if (!isblank(field(40))) code += "    Bundle" + field(40);
    tagtextxy(code, x0 + 10, k(1));
    tagtextxy(field(2), x0 + 10, k(3));
    tagtextxy(field(3), x0 + 16, k(3));
    tagtextxy(field(4), x0 + 22, k(3));
    if (!tagisitem(f) && tagisstraight(bendset)) tagtextxy(field(4), x0 + 23, k(16));
    tagtextxy(field(5), x0 + 31, k(3));
    tagtextxy(field(37), x0 + 41, k(3));
    tagtextxy(field(1), x0 + 10, k(5));
    tagtextxy(field(36), x0 + 16, k(5));
    tagtextxy("Dwg #: " + trimvalue(currelline.dwgno.str()), x0 + 22, k(5));
    tagtextxy(field(6), x0 + 10, k(7));
    tagtextxy(field(7), x0 + 10, k(9));
    tagtextxy(field(8), x0 + 10, k(11));
    // Right-aligned by their characters, a tenth each, trailing blanks counted.
    tagtextxy(field(41), x0 + 46 - static_cast<double>(field(41).size()), k(7));
    tagtextxy(field(42), x0 + 46 - static_cast<double>(field(42).size()), k(9));

    // The bend type and the dimension texts.
    const double c1 = x0 + 11.5, c2 = c1 + 10, c3 = c1 + 20, c4 = c1 + 30;
    const double r1 = 22, r2 = std::nearbyint(r1 + 3.3), r3 = std::nearbyint(r2 + 3.3);
    tagtextxy(field(14), c1 - 1.5, r1);
    tagtextxy(field(15), c2, r1);
    tagtextxy(field(16), c3, r1);
    tagtextxy(field(17), c4, r1);
    tagtextxy(field(18), c1, r2);
    tagtextxy(field(19), c2, r2);
    tagtextxy(isblank(field(26)) ? field(20) : field(26), c3, r2);
    tagtextxy(field(21), c4, r2);
    tagtextxy(field(22), c1, r3);
    tagtextxy(field(25), c2, r3);
    tagtextxy(field(23), c3, r3);
    tagtextxy(field(24), c4, r3);

    // Item lines.
    if (tagisitem(f)) tagitemlines(f, x0 + 10, k(14));
    tagframehome();
}

} // namespace tlv
