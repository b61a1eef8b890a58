// Marks of generated lines.
#include "barlist/generatedmarks.h"

#include "barlist/linecompare.h"
#include "barlist/marks.h"
#include "common/number.h"
#include "common/text.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace tlv {

namespace {

constexpr int most_tries = 1000;

// The fields that do not make two lines different bars are cleared in a copy.
barline bar_of(const barline& line) {
    barline b = line;
    b.line = 0;
    b.req = 0;
    b.times = 0;
    b.qty = 0;
    b.plusminus = fixedtext<1>{};
    b.estmult = 0;
    b.code = fixedtext<4>{};
    b.comment = fixedtext<30>{};
    b.commentexpanded = fixedtext<50>{};
    b.noteonnextline = 0;
    b.cutlen = 0;
    return b;
}

// Where the number part of a mark (its trailing digits) begins; the size when it has none.
std::size_t number_start(const std::string& mark) {
    // "B07" gives 1, "123" gives 0 because the whole mark is number, and "A12B" gives 4, its size,
    // because digits before a final letter do not count.
    std::size_t i = mark.size();
    while (i > 0 && isdigittext(std::string_view(mark).substr(i - 1, 1))) --i;
    return i;
}

} // namespace

void matchnewlinemarks(const std::vector<barline>& listlines, std::vector<barline>& newlines) {
    // Shared by all the new lines and not reset between them, so a number passed for one line is
    // not tried again for a later one, even under another letter prefix.
    std::int64_t running = 0;
    for (std::size_t i = 1; i < newlines.size(); ++i) {
        // Kept because the mark may be changed several times before the search gives up, and the
        // line must then get back the mark it came with.
        const std::string original = newlines[i].mark.str();
        for (int tries = 0;; ++tries) {
            if (isblank(newlines[i].mark)) break;
            const std::string m = trimvalue(newlines[i].mark);
            const barline mine = bar_of(newlines[i]);
            std::string last;
            // Notes a line with the same mark but a different bar. The last such line supplies the
            // prefix of the next mark, while the running number only ever rises. If "A5" collides,
            // "A6" is tried; if that names another bar too, "A7" follows.
            auto collide = [&](const barline& other) {
                if (!sametext(other.mark, m) || samelineignoringf(bar_of(other), mine)) return;
                last = trimvalue(other.mark);
                // A colliding mark without trailing digits leaves the running number alone, so
                // "AB" becomes "AB1" when no number has been seen yet.
                if (const std::size_t at = number_start(last); at < last.size())
                    running = std::max<std::int64_t>(running, to_int64(truncate_toward_zero(valdigits(last.substr(at)))));
            };
            for (std::size_t j = 1; j < listlines.size(); ++j) collide(listlines[j]);
            // Earlier new lines are compared under the marks they have already been given, later
            // ones under the marks they came with.
            for (std::size_t j = 1; j < newlines.size(); ++j)
                if (j != i) collide(newlines[j]);
            if (last.empty()) break;

            const std::string next = last.substr(0, number_start(last)) + std::to_string(running + 1);
            const fixedtext<8> marked(next);
            // "ABCDEFGH" would become "ABCDEFGH1", which the cut to 8 characters turns back into
            // itself. Without this test the same collision would repeat until the tries ran out.
            if (marked == newlines[i].mark || tries + 1 >= most_tries) {
                newlines[i].mark = original;
                msgbox("The generated line with mark " + trimvalue(original) +
                           " names a different bar than the line that already has this mark, and no free mark "
                           "could be made from it. The line keeps its mark; please change one of them.",
                       vbExclamation, "Marks of Generated Lines");
                break;
            }
            newlines[i].mark = marked;
        }
    }
}

} // namespace tlv
