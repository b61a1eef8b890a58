// Bundling files: the text table and the two number tables.
#include "store/bundling.h"

#include "core/settings.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "store/textlines.h"

#include <string>

namespace tlv {

std::string bundlingfolder() { return cfg.datadrive + "\\TALVERN\\DATA\\BUNDLING\\"; }

namespace {

std::int32_t roundedvalue(const std::string& text) {
    return to_int32(textvalue(text));
}

} // namespace

std::string bundlingfilepath(std::string_view name) { return data_file_path(bundlingfolder(), name); }

read_status fgetbundlingfile(std::string_view name, text_table& table, file_retry how) {
    const std::string folder = bundlingfolder();
    makefolder(folder);
    const std::string path = data_file_path(folder, name);
    if (path.empty() || !fileexists(path)) return read_status::missing;
    const text_file in = readtextlines(path, how);
    if (in.status != read_status::ok) return in.status;
    table.reset(bundlingrows, bundlingvalues);
    std::size_t next = 0;
    for (int r = 1; r <= bundlingrows; ++r)
        for (int v = 1; v <= bundlingvalues && next < in.lines.size(); ++v)
            table(r, v) = in.lines[next++];
    return read_status::ok;
}

store_result fputbundlingfile(std::string_view name, const text_table& table) {
    const std::string path = data_file_path(bundlingfolder(), name);
    if (path.empty()) return store_result::failure("Invalid bundling file name");
    std::vector<std::string> lines;
    for (int r = 1; r <= bundlingrows && r <= table.rows(); ++r)
        for (int v = 1; v <= bundlingvalues && v <= table.fields(); ++v)
            lines.push_back(table(r, v));
    return writetextlines(path, lines, write_gate::data_file, file_retry::retry);
}

int bundlingsizerow(int filerow) {
    if (filerow >= 1 && filerow <= 10) return filerow + 1;
    if (filerow == 11) return 14;
    if (filerow == 12) return 18;
    if (filerow >= 13 && filerow <= 24) return filerow + 6;
    return 0;
}

store_result loadbundlinglimits(std::string_view name, bundlelimits_table& limits,
                                bundlestock_table& stock, file_retry how) {
    limits = bundlelimits_table{};
    stock = bundlestock_table{};
    text_table texts(bundlingrows, bundlingvalues);
    if (fgetbundlingfile(name, texts, how) == read_status::failed)
        return store_result::failure("The bundling file " + std::string(name) +
                                     " could not be read.");
    for (int i = 1; i <= bundlingrows; ++i) {
        const int s = bundlingsizerow(i);
        if (s == 0) continue;
        for (int v = 1; v <= 8; ++v) {
            if (v % 2 == 1)
                limits(s, 1, (v + 1) / 2) = roundedvalue(texts(i, v));
            else
                limits(s, 2, v / 2) = roundedvalue(texts(i, v));
        }
        for (int v = 9; v <= 18; ++v) {
            const int w = v - 8;
            if (w % 2 == 1) {
                stock(s, 1, (w + 1) / 2) = roundedvalue(texts(i, v));
            } else {
                std::string text = texts(i, v);
                stock(s, 2, w / 2) = parselengthunits(text, true);
            }
        }
    }
    return {};
}

} // namespace tlv
