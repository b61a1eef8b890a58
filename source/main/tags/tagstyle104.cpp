#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "platform/printdoc.h"
#include "tags/labeltags.h"
#include "tags/taghelpers.h"
#include "tags/tagpage.h"
#include "tags/tagtextclear.h"

#include <cmath>

namespace tlv {

// Three labels a page (one with variation 3851), each in a slot 11/3 inch high, from the tag's
// number in the run. The tag-number line wraps at its commas over as many rows as it needs
// beyond 4 inches and pushes the rows below it down; the second column at 7 inches holds short
// texts cut to 12 characters.
void printtagstyle104(tagfieldarray& f, tagbendset&, bool) {
    printdoc& doc = VSPrinter();
    doc.set_currentx(0);
    doc.set_currenty(0);
    const std::int32_t n = tagnumber();
    const tagsheetslot slot = tagslot(n, tagrunvalue);
    const double y0 = (10.0 * (slot.slot - 1) * 11) / 3 - 2;
    if (n > 1 && slot.slot == 1) tagpagestep();
    settagarea(0, (slot.slot - 1) * 10.0 * 11 / 3, 0, slot.slot * 10.0 * 11 / 3); // its third of the sheet
    doc.set_currentx(0);
    doc.set_currenty(0);

    auto field = [&](int i) { return trimvalue(tagfield(f, static_cast<std::size_t>(i))); };
    auto small = [&](const std::string& text, double x, double row) { tagtextxy(trimvalue(text), x, y0 + tagrow * row); };
    // A large text, and a small one of the top rows, ends half a tenth before the next text of
    // its row or the second column at 7 inches: set smaller in its place when it would not.
    // The dimensions (fields 15 to 26) in the length form of the job, not their digits ("4-00",
    // not "400"); a large one starts where its digits did, after the blanks of the fixed form.
    auto dimension = [&](int i, bool large) {
        const std::string& raw = tagfield(f, static_cast<std::size_t>(i));
        std::string text = tagdimtext(raw);
        if (large && !isblank(text)) text.insert(0, raw.size() - ltrimnul(raw).size(), ' ');
        return text;
    };
    auto large = [&](int i, double x, double row, double points, double room) {
        const std::string text = i >= 15 && i <= 26 ? dimension(i, true) : tagfield(f, static_cast<std::size_t>(i));
        tagboldfit(text, x, y0 + tagrow * row, points, room);
    };
    auto smallfit = [&](const std::string& text, double x, double row, double room) {
        tagtextfit(trimvalue(text), x, y0 + tagrow * row, room);
    };

    resetprintfont();
    smallfit(field(1), 37, 3, 6.5);
    smallfit(field(2), 44, 3, 6.5);
    smallfit(field(3), 51, 3, 18.5);
    small(field(51), 12, 4);
    small(field(52), 12, 5);
    small(field(53), 12, 6);

    // The tag-number line, measured in the font the items above left.
    std::string T = "Tag#: " + field(65);
    const double W = doc.textwidth(T) / 144;
    int L = 1;
    if (W <= 40) {
        small(T, 22, 6);
    } else {
        L = static_cast<int>(std::floor(W / 40)) + 1;
        const std::size_t chunk = static_cast<std::size_t>(round_half_even(static_cast<double>(T.size()) / L));
        for (int i = 1; i <= L; ++i) {
            const std::size_t q = T.find(',', chunk > 0 ? chunk - 1 : 0);
            std::string line;
            if (q != std::string::npos) {
                line = T.substr(0, q + 1);
                T.erase(0, q + 1);
            } else {
                line = T;
                T.clear();
            }
            small(line, 22, 5 + i);
        }
    }
    const double e = L - 1;

    for (int i = 7; i <= 10; ++i) small(field(i), 34, e + i);
    small(field(11), 27, e + 15.5);
    small(field(12), 27, e + 16.5);
    constexpr std::pair<int, double> leftcolumn[] = {{54, 8},  {55, 9},  {56, 10}, {57, 11}, {58, 12},
                                                     {59, 13}, {60, 15}, {61, 16}, {62, 18}, {63, 19}};
    for (const auto& [i, row] : leftcolumn) small(field(i), 12, row);

    // The second column.
    constexpr std::pair<int, double> second[] = {{51, 2}, {52, 3}, {53, 4}, {54, 5},  {55, 6},
                                                 {57, 7}, {58, 8}, {60, 9}, {61, 10}, {62, 11}};
    for (const auto& [i, row] : second) small(field(i), 70, row);
    // Whole, set smaller to end inside the tag.
    const double secondroom = tagrightinside() - 70;
    smallfit(field(8), 70, 12, secondroom);
    smallfit(field(9), 70, 13, secondroom);
    smallfit(field(10), 70, 14, secondroom);
    smallfit(field(12), 70, 15, secondroom);
    smallfit(field(64), 70, 16, secondroom);
    smallfit("ID=" + trimvalue(dimension(18, false)), 70, 17, secondroom);

    large(64, 12, 20, 26.4, tagrightinside() - 12);
    large(4, 37, 4, 26.4, 6.5);
    large(5, 44, 4, 26.4, 6.5);
    large(6, 51, 4, 26.4, 18.5);
    large(16, 32, e + 10, 65, 37.5);
    large(18, 32, e + 17, e > 0 ? 38 : 65, 37.5);
}

} // namespace tlv
