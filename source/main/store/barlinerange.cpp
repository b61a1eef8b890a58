// Bar-line range removal, line numbering and the dimension letter position.
#include "store/barlinerange.h"

#include "common/dimletters.h"

namespace tlv {

void deletebarlinerange(std::vector<barline>& lines, std::int16_t a, std::int16_t b) {
    const int last = static_cast<int>(lines.size()) - 1;
    // An empty vector gives last = -1, which no range with a of at least 1 can meet, so nothing is
    // indexed.
    if (b <= last && a >= 1 && a <= b) {
        for (int i = a; i <= b; ++i) {
            if (i > 1 && lines[i - 1].noteonnextline != 0) lines[i - 1].noteonnextline = 0;
            lines[i] = barline{};
        }
        // Ascending order matters: each line is read before a later copy overwrites it.
        for (int from = b + 1, to = a; from <= last; ++from, ++to) lines[to] = lines[from];
        for (int i = a + (last - b); i <= last; ++i) lines[i] = barline{};
    }
    setlinenumbers(lines);
}

void setlinenumbers(std::vector<barline>& lines) {
    for (std::size_t i = 1; i < lines.size(); ++i) lines[i].line = static_cast<std::int32_t>(i);
}

std::int16_t dimletterposition(std::string_view letter) {
    auto at = dimletterorder_text.find(letter);
    return at == std::string_view::npos ? std::int16_t{0} : static_cast<std::int16_t>(at + 1);
}

} // namespace tlv
