// Column arrangement files: reader and writer.
#include "store/columnfiles.h"

#include "common/files.h"
#include "store/textlines.h"

#include <array>

namespace tlv {

namespace {

constexpr int estimatecomparerow = 39;
constexpr std::array<std::string_view, 7> estimatecomparedefault = {"EstCompar", "39", "8", "ON",
                                                                    "39",        "8",  "ON"};

} // namespace

void fgetremapfile(std::string_view path, text_table& table, std::string& mode) {
    mode.clear();
    if (!fileexists(path)) return;
    const text_file in = readtextlines(path, file_retry::once);
    if (in.lines.empty()) return;
    mode = in.lines[0];
    std::size_t next = 1;
    for (int r = 1; r <= table.rows(); ++r) {
        for (int f = 1; f <= table.fields(); ++f) {
            if (next >= in.lines.size()) {
                if (r == estimatecomparerow) {
                    for (int d = 1; d <= table.fields() && d <= 7; ++d)
                        table(r, d) =
                            std::string(estimatecomparedefault[static_cast<std::size_t>(d - 1)]);
                }
                return;
            }
            table(r, f) = in.lines[next++];
        }
    }
}

store_result fputremapfile(std::string_view path, const text_table& table, std::string_view mode) {
    std::vector<std::string> lines{std::string(mode)};
    for (int r = 1; r <= table.rows(); ++r)
        for (int f = 1; f <= table.fields(); ++f)
            lines.push_back(table(r, f));
    return writetextlines(path, lines, write_gate::data_file, file_retry::once);
}

} // namespace tlv
