// The grade input of an element's bars and the footing length in front of a note.
#include "detailing/fcngradenote.h"

#include "barlist/fcnlines.h"
#include "barlist/linepredicates.h"
#include "common/barsize.h"
#include "common/materials.h"
#include "common/text.h"
#include "records/matline.h"

namespace tlv {

namespace fcngradenoteparts {

// Rewrites finished bar lines in place. One pass swaps a bar's size text for a material of the
// wanted grade, trying spelled names first and then searching the materials table by tag grade.
// The other pass shortens the first bar's note until a given text fits in front of it. Both treat
// element 0 of the list as unused.
constexpr std::size_t notewidth = 23;

// The first material (line number) of the size whose tag grade is the grade and whose code
// leads back to it; 0 when none.
int materialbytaggrade(std::string_view size, std::string_view grade) {
    const std::int16_t number = sizenumberfromtext(size);
    for (int k = 1; k <= matcount && static_cast<std::size_t>(k) < mattable.size(); ++k) {
        const matline& m = mattable[static_cast<std::size_t>(k)];
        if (isblank(m.mat6) || sizenumberfromtext(m.mat6) != number) continue;
        if (!sametext(m.Taggradetoprint, grade)) continue;
        // A name can stand on two table lines. Only the line the lookup itself returns counts,
        // since the caller stores just the name.
        if (materialindex(trimvalue(m.mat6)) == k) return k;
    }
    return 0;
}

} // namespace fcngradenoteparts

void fcngradeapply(std::string_view grade, std::vector<barline>& lines) {
    using namespace fcngradenoteparts;
    std::string g(grade);
    if (isblank(g)) return;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        barline& b = lines[i];
        if (!isrealbarline(b)) continue;
        const std::string s = ucase(trimvalue(b.szgr));
        const std::string t = ucase(trimvalue(g));
        bool found = false;
        // Size 5 with grade 75 tries 575, 5G75, 5GR75, 5A75 and 5-75 in that order.
        for (const char* between : {"", "G", "GR", "A", "-"}) {
            const std::string candidate = s + between + t;
            if (materialindex(candidate) == 0) continue;
            b.szgr = candidate;
            found = true;
            break;
        }
        if (found) continue;
        // Grade 40 may be held as the size plus a bare G. The code falls through, so a tag-grade
        // match below still replaces this choice.
        if (sametext(g, "40") || sametext(g, "G40")) {
            const std::int16_t k = materialindex(s + "G");
            if (k > 0 && static_cast<std::size_t>(k) < mattable.size() &&
                mattable[static_cast<std::size_t>(k)].mat12.view().find("40") != std::string_view::npos)
                b.szgr = s + "G";
        }
        if (g.size() > 1 && sametext(leftchars(g, 1), "G")) {
            g.erase(0, 1);
            // The loop's increment makes this 1. Each restart removes one G and a lone G is kept,
            // so the restarts end.
            i = 0; // again from line 1 with the grade without its G
            continue;
        }
        if (const int k = materialbytaggrade(s, g); k > 0) b.szgr = trimvalue(mattable[static_cast<std::size_t>(k)].mat6);
    }
}

void fconnotetext(std::int16_t linecount, std::vector<barline>& lines, std::string_view front, std::string& note) {
    using namespace fcngradenoteparts;
    if (linecount < 3 || lines.size() < 3) return;
    barline& target = iscommentline(lines[1]) ? lines[2] : lines[1];
    const std::string original = trimvalue(target.comment);
    std::string n = original;
    const auto fits = [&] { return n.size() + front.size() <= notewidth; };
    if (!fits()) {
        using stage = std::vector<std::pair<const char*, const char*>>;
        // Longer patterns come first so that the comma goes with its word. With an 8-character
        // front, CONT TOP STK, BARS (18) needs 26 places; the first stage leaves CONT TOP BARS
        // (13), and 21 fits.
        const std::vector<stage> stages{
            {{" STK,", ""}},
            {{" STOCK,", ""}, {" STOCK", ""}, {" STK,", ""}, {" STK", ""}},
            {{"TOP", "T"}, {"BOT", "B"}},
            {{",", ""}, {"CONT", "CNT"}},
        };
        for (const stage& s : stages) {
            n = ucase(n);
            for (const auto& [from, to] : s) n = replaceall(n, from, to);
            if (fits()) break;
        }
        if (!fits()) {
            note = original;
            return;
        }
    }
    target.comment = std::string(front) + n;
    note = n;
}

} // namespace tlv
