// F-field status tests and the bend pictures of a range of lines.
#include "barlist/barlinestatus.h"

#include "barlist/linecategories.h"
#include "common/bendpicturefiles.h"
#include "common/text.h"

#include <algorithm>

namespace tlv {

// Tests the F field for two codes and gathers the bend pictures of a range of lines without
// repeats. The picture list, like the line array, leaves element 0 unused, and the range is
// clamped to the lines there are.
bool istcode(std::string_view fab) { return sametext(fab, "T"); }

bool isscode(std::string_view fab) { return sametext(fab, "S"); }

void collectbendpictures(const std::vector<barline>& lines, std::int16_t first, std::int16_t last,
                         std::vector<std::string>& pictures, bool listpictures) {
    const int end = std::min<int>(last, static_cast<int>(lines.size()) - 1);
    bool any = false;
    for (int i = std::max<int>(first, 1); i <= end; ++i) {
        const barline& line = lines[static_cast<std::size_t>(i)];
        if (!isbentline(line) || line.qty <= 0) continue;
        const std::string name = bendpicturevariant(ucase(trimvalue(line.typ)), line.lab, listpictures ? 2 : 3);
        // The first picture found goes into element 1, over what stood there. Entries after it are
        // kept and count in the repeat test below; when no line qualifies, the list stays as it
        // was.
        if (!any) {
            any = true;
            if (pictures.size() < 2) pictures.resize(2);
            pictures[1] = name;
            continue;
        }
        const bool present = std::any_of(pictures.begin() + 1, pictures.end(),
                                         [&](const std::string& p) { return sametext(p, name); });
        if (!present) pictures.push_back(name);
    }
}

} // namespace tlv
