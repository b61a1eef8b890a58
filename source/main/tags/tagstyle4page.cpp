#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/printdoc.h"
#include "tags/labeltags.h"
#include "tags/satocommands.h"
#include "tags/taghelpers.h"

#include <algorithm>
#include <utility>

namespace tlv {

// Style 4 on the page: the label printer's tag drawn with the page primitives, left tag for a
// tag that begins a pair, right tag for the second. On a printer whose name holds "SATO" the
// tag moves to where that printer's label starts.
void printtagstyle4page(tagfieldarray& f, tagbendset&, bool newtag) {
    printdoc& doc = VSPrinter();
    const bool sato = ucase(doc.device()).find("SATO") != std::string::npos;
    const double base = sato ? 8.5 : 0, Yp = sato ? -3 : 0, drop = sato ? 0.5 : 0;
    const double loopshift = sato ? -2 : 0, sizeshift = sato ? -2.5 : 0;
    const double leftgrid = sato ? -0.5 : 0, rightgrid = sato ? -0.4 : 0;
    const double B = round_half_even(newtag ? base - 7 : base + 14.5);
    const double G = round_half_even(newtag ? base - 8.5 : base + 13.25);
    const double k = tagrow;
    auto row = [&](double r) { return Yp + k * r; };
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    auto bold = [](const std::string& text, double x, double y, double points) {
        printboldtextat(text, x, y, static_cast<float>(points), 0);
    };

    doc.set_currentx(0);
    doc.set_currenty(0);
    doc.set_currentx(0);
    doc.set_currenty(0);

    // Upper block.
    const std::string& order = field(77);
    bold(order, B + 8, row(8) + drop, order.size() <= 4 ? 48 : order.size() == 5 ? 38.4 : 24);
    if (cfg.parmline190 != 0 && !isblank(field(78))) {
        bold("BEND", B + 8, row(0.5) + drop, 38.4);
        bold(field(78), B + 12, row(4.5) + drop, 38.4);
    }
    const double sizex = B + 13.5 + sizeshift;
    bold(field(2), sizex, row(14) + drop - 1.5, 38.4);
    const labelsizeparts size = labelsizetext(field(3));
    bold(size.first, sizex, row(17) + drop - 1.5, 38.4);
    // The second part follows the first as wide as the first is in the reset font at 38.4.
    doc.set_fontsize(38.4);
    const double w = doc.textwidth(size.first) / 1440;
    bold(size.second, sizex + 10 * w, row(18.5) + drop - 1.5, 18.4);
    bold(field(4), B + 10, row(20) + drop - 1.5, 38.4);

    // Main block: its texts start just inside the label's left edge and end before the next
    // label across.
    const double left = std::max(B + 7, taginsideleft);
    const double labelend = newtag ? B + 21.5 - 0.5 : tagrightinside();
    resetprintfont();
    tagtextxy(field(32), B + 12, row(5.5) - 1.5);
    if (isblank(field(58))) {
        tagtextfit(altlengthtext("Length: " + trimvalue(field(39)) + " mm", field(38)), left, row(24) - 1.5,
                   labelend - left);
    } else {
        tagtextxy(field(58), left, row(22) - 1.5);
        tagtextxy(field(59), left, row(23) - 1.5);
        tagtextxy(field(60), left, row(24) - 1.5);
    }
    // The job number ends a little before the release code after it.
    tagtextfit(field(37), left, row(26), B + (field(76).size() > 8 ? 15.5 : 16) - taginsideleft - left);
    if (field(76).size() > 8)
        bold(field(76), B + 15.5, row(26), 8);
    else
        tagtextxy(field(76), B + 16, row(26));
    tagtextxy(field(35), left, row(28));
    tagtextxy(field(5), B + 16, row(28));
    const double loopx = std::max(B + 7 + loopshift, taginsideleft);
    for (const auto& [i, r] : {std::pair{6, 30.0}, std::pair{7, 32.0}, std::pair{8, 34.0}})
        tagboldfit(trimvalue(field(i)), loopx, row(r), 8, labelend - loopx);
    tagtextxy(field(43), left, row(4));
    tagtextxy(field(44), left, row(5));
    tagtextxy(field(10), left, row(36));
    tagtextxy(field(14), left, row(38));
    tagtextxy(field(36), B + 19, row(38));

    // Dimension grid (A B C D E F G H J K O R), then the eighths beside the dimensions.
    const double columnx[2] = {static_cast<float>(G + 8.5 + leftgrid), static_cast<float>(G + 18.5 + rightgrid)};
    // A dimension with its quarter digit is 11 characters, wider than its column: each is set
    // smaller in its place to end half a tenth before the next column across (on the left
    // tag's right column, the right tag's left column; on the right tag's, the page's edge).
    const double rightleftcolumn =
        static_cast<float>(round_half_even(base + 13.25) + 8.5 + leftgrid);
    const double columnend[2] = {columnx[1], newtag ? rightleftcolumn : tagrightinside() + 0.5};
    for (const labeldimcell& c : labeldimgrid)
        tagtextfit(field(c.field), columnx[c.column], row(c.row), columnend[c.column] - 0.5 - columnx[c.column]);
    for (int i = 1; i <= 12; ++i) {
        const std::int32_t n = tagrunlist4[static_cast<std::size_t>(i)];
        if (n <= 0) continue;
        const labeldimcell* at = &labeldimcellof(14 + i);
        const double x = columnx[at->column] - (newtag ? 0 : 0.1) + 6.85;
        bold(std::to_string(n), x, row(at->row), 6.5);
        bold("_", x, row(at->row) - 0.05, 6.5);
        bold("8", x, row(at->row) + 0.8, 6.5);
    }
}

} // namespace tlv
