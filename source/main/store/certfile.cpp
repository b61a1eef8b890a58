// The mill certificate file.
#include "store/certfile.h"

#include "core/settings.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/wait.h"
#include "store/dispatch.h"
#include "store/fileaccess.h"

#include <algorithm>

namespace tlv {

store_result fgetcertlst(std::vector<certrec>& list) {
    const std::string path = certfilepath();
    opened_file opened = openzipstorefile(path);
    if (!opened.ok) return store_result::failure(opened.error);
    const std::size_t n = opened.bytes.size() / record_size<certrec>;
    list.assign(std::max<std::size_t>(n, 1) + 1, certrec{});
    decode_records(opened.bytes, std::span<certrec>(list).subspan(1));
    if (cfg.workcopyfiles || cfg.zipstoreon) discard_work_file(opened);
    return {};
}

store_result fputcertlst(const std::vector<certrec>& list) {
    if (write_blocked(write_gate::data_file)) return {};
    if (list.size() <= 2) return {};
    const std::string path = certfilepath();
    const std::string image = encode_records(std::span<const certrec>(list).subspan(1));
    bool seen = false;
    if (iszipstorefile(path, seen)) return putzipstorefile(path, image, write_gate::data_file);
    store_result written = writefileretry(path, image, write_gate::data_file);
    if (!written) return written;
    pauseseconds(0.1f);
    const struct {
        const char* extension;
        std::int64_t days;
    } backups[] = {{".BAK", 1}, {".BAC", 3}};
    for (const auto& b : backups) {
        const std::string backup = path + b.extension;
        const auto age = file_age_days(backup);
        if (!age || *age > b.days) {
            copyfileretry(path, backup, write_gate::data_file);
            pauseseconds(0.1f);
        }
    }
    return written;
}

} // namespace tlv
