// The custom shape file.
#include "store/shapefile.h"

#include "core/settings.h"
#include "common/files.h"
#include "common/text.h"
#include "store/dispatch.h"
#include "store/fileaccess.h"

#include <algorithm>

namespace tlv {

std::string customshapefilepath() {
    return cfg.datadrive + "\\TALVERN\\DATA\\BENDING\\KURVATA.DAT";
}

store_result fgetcustomshapes(std::vector<shaperec>& list, std::string_view path) {
    // The default path is a temporary that lives until this full expression ends, so its view must
    // not be kept in a variable of its own.
    const std::string p =
        ucase(trimvalue(isblank(path) ? std::string_view(customshapefilepath()) : path));
    // Set before any return, so element 1 exists even when the file is missing or cannot be
    // opened.
    list.assign(2, shaperec{});
    if (!fileexists(p)) return {};
    const auto changed = file_day_number(p);
    if (changed && *changed < today_day_number() && !write_blocked(write_gate::data_file))
        copyfileretry(p, replaceall(p, ".DAT", "") + ".BAK", write_gate::data_file);
    opened_file opened = openzipstorefile(p);
    if (!opened.ok) return store_result::failure(opened.error);
    // Whole records only: 2000 bytes at 831 each give n = 2, and the last 338 bytes are ignored.
    const std::size_t n = opened.bytes.size() / record_size<shaperec>;
    if (n > 0) {
        list.assign(n + 1, shaperec{});
        decode_records(opened.bytes, std::span<shaperec>(list).subspan(1));
    }
    discard_work_file(opened);
    return {};
}

} // namespace tlv
