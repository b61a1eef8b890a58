// Style 20: three blocks of the same texts one above the other (the first from the tag origin,
// the second and third from line 209's origin), each with the release's first note, the job,
// the bar line's note, its 5-character codes, size, lengths, quantity and weight. The first
// block has the full bend picture and, for a note marked "CR", the word CRITICAL; the others a
// reduced picture without dimension texts. Each code is added once to the run's code list.
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "pictures/bendshape.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/stripcommon.h"
#include "tags/tagframe.h"
#include "barlist/marks.h"
#include "tags/striptags.h"
#include "tags/taghelpers.h"
#include "tags/tagtextclear.h"
#include "tags/tagrun.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace tlv {

namespace {

// True when one comma-separated item of the list, trimmed, is the code.
bool listholds(const std::string& list, const std::string& code) {
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (trimvalue(std::string_view(list).substr(start, end - start)) == code) return true;
        start = end + 1;
    }
    return false;
}

// The quotient in its short text form: 2.4, .4, 0.
std::string counttext(std::size_t length) {
    std::string t = numtext(static_cast<double>(length) / 5);
    if (t.starts_with("0.")) t.erase(0, 1);
    return t;
}

// The scale of a stub picture with its corner at `x` twips: the picture scale, or less where
// the picture's dots (its whole box of 160 columns of 24 twips when they are not known) would
// reach past 0.05 inch inside the tag's right edge. A dot's place grows with the scale, its
// size does not.
double stubpicturescale(std::string_view bendtype, double x) {
    const std::optional<picturedotbox> atone = bendpicturedotbox(bendtype, 1), atnone = bendpicturedotbox(bendtype, 0);
    const double fixed = atone && atnone ? atnone->x2 : 0;
    const double grows = atone && atnone && atone->x2 > atnone->x2 ? atone->x2 - atnone->x2 : 160 * 24;
    const double room = tagrightinside() * 144 - x - fixed;
    return std::clamp(room / grows, 0.0, tagpicscale());
}

} // namespace

std::string style20codes(const std::string& field88, std::string& list) {
    const auto n = static_cast<std::size_t>(round_half_even(static_cast<double>(field88.size()) / 5));
    std::string codes;
    for (std::size_t k = 1; k <= n; ++k) {
        if (k > 1) codes += ",";
        const std::string piece = field88.substr(std::min(field88.size(), 5 * k - 5), 5);
        codes += piece;
        // Each code once, compared item by item; a blank piece is never a code.
        const std::string code = trimvalue(piece);
        if (code.empty() || listholds(list, code)) continue;
        list = isblank(list) ? code : trimvalue(list) + "," + code;
    }
    return codes;
}

void printtagstyle20(tagfieldarray& f, tagbendset& bendset, bool) {
    printdoc& doc = VSPrinter();
    const double x0 = tagoriginx();
    const double y0 = tagoriginy();
    const double y1 = -10.0 * cfg.tagscale;
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };

    doc.set_currentx(0);
    doc.set_currenty(0);
    resetprintfont();

    const std::string& note = field(67);
    const bool marked = note.find("P_") != std::string::npos;
    const bool critical = note.find("CR") != std::string::npos;
    const std::string shownnote = trimvalue(replaceall(replaceall(note, "P_", ""), "CR", ""));
    const std::string codes = style20codes(field(88), dtagstext);
    const std::string count = counttext(field(88).size());
    const std::string releasenote = trimvalue(currelline.notes[1].str());
    const std::string job = striptrailingunderscores(trimvalue(field(37)));

    for (int b = 0; b < 3; ++b) {
        const double base = (b == 0 ? y0 : y1) + (b == 0 ? 0 : b == 1 ? 35 : 53);
        auto y = [&](double r, double e) { return base + static_cast<double>(static_cast<float>(r) * tagrow) + e; };
        strip::bold(releasenote, x0 + 3, y(5, 0), 18);
        tagtextxy(job, x0 + 3, y(7, 0));
        if (codes.size() <= 15)
            tagtextxy(codes, x0 + 3, y(7, 3));
        else
            strip::bold(codes, x0 + 3, y(7, 3.5), 6.5);
        tagtextxy(count, x0 + (b == 0 ? 26 : 19), y(7, 3));
        tagtextxy(field(3), x0 + 3, y(7, 6));
        tagtextxy(field(4), x0 + 14, y(7, 6));
        tagtextxy(field(38), x0 + 25, y(7, 6));
        tagtextxy(field(2), x0 + 3, y(7, 9));
        tagtextxy(field(35), x0 + 14, y(7, 9));
        if (marked) tagtextxy(trimvalue(field(89)), x0 + 25, y(7, 9));
        if (b == 0 && critical) tagtextxy("CRITICAL", x0 + 3, y(18.5, 9));
        if (b > 0) {
            // The reduced picture is measured from the tag origin, not from line 209's. Its
            // dots end 0.05 inch inside the tag's right edge: set smaller where they would not.
            tagbendset copy = bendset;
            const double py = (1.75 * b + static_cast<double>(2.85f) + y0 / 10) * 1440;
            const std::int32_t px = static_cast<std::int32_t>(round_half_even((x0 / 10 + 2.2) * 1440));
            drawbendshape(copy, px, tagpicoffset(static_cast<std::int32_t>(round_half_even(py))),
                          stubpicturescale(trimvalue(copy.size() > 12 ? copy[12] : ""), px), false, false, "");
        }
        // The line's note after the block's picture: moved or set smaller clear of its strokes.
        tagtextplace shown;
        shown.text = shownnote;
        shown.x = x0 + (b == 0 ? 19 : 14);
        shown.y = y(7, 0);
        tagtextclear(shown);
    }

    tagpictureblock(f, bendset, x0 + 4, y0 + 23.5, x0 + 2, tagrowy(y0, 20));

    doc.set_currentx(0);
    doc.set_currenty(0);
}

} // namespace tlv
