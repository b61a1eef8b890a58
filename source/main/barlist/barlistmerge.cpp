// The lines of several bar lists in one array.
#include "barlist/barlistmerge.h"

#include "barlist/linecompare.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "store/barlistfile.h"

namespace tlv {

// Flattens several bar lists into one 1-based array: each name is cut to its file-name part,
// resolved to a path and read into a fresh buffer, whose non-empty lines go behind those of
// earlier names.
void loadbarlistsmerged(const std::vector<std::string>& names, std::vector<barline>& lines,
                        std::int32_t& count) {
    lines.assign(2, barline{});
    count = 0;
    for (std::size_t i = 1; i < names.size(); ++i) {
        const std::string name = ucase(trimvalue(names[i]));
        if (name.empty()) continue;
        const std::string path = barlistfilepath(filenamepart(name));
        if (path.empty()) continue;
        std::vector<barline> read(2, barline{});
        fgetahbarlstwithheader(path, read);
        for (std::size_t k = 1; k < read.size(); ++k) {
            if (isemptybarline(read[k])) continue;
            ++count;
            // Element 1 exists from the start, so growth begins at the second line: count 2 meets
            // size 2.
            if (static_cast<std::size_t>(count) >= lines.size())
                lines.resize(static_cast<std::size_t>(count) + 1);
            lines[static_cast<std::size_t>(count)] = read[k];
        }
    }
}

} // namespace tlv
