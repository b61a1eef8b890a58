// Run files of the optimum-shearing program: names, the .BWS writer and the .INP reader.
#include "store/osrunfiles.h"

#include "core/settings.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "common/wait.h"
#include "store/retry.h"
#include "store/wholefile.h"

#include <span>

namespace tlv {

namespace {

// File steps of the run files wait longer between tries than the other data files.
constexpr retry_policy osrun_retry{file_step_retry.tries, 0.1f};

} // namespace

std::string osrunfolder() {
    return cfg.datadrive + "\\talvern\\data\\osrunid\\";
}

// Asking for a name also creates the folder, even when the id turns out to be unusable.
std::string osruninpname(std::string_view id) {
    const std::string folder = osrunfolder();
    makefolder(folder);
    return data_file_path(folder, id, ".INP");
}

std::string osruntxtname(std::string_view id) {
    return replaceall(ucase(osruninpname(id)), ".INP", ".TXT");
}

// An empty path passes unchanged through the upper-casing and both replacements, so an unusable id
// still shows as an empty name here.
std::string osrunbwsname(std::string_view id) {
    return replaceall(osruntxtname(id), ".TXT", ".BWS");
}

// The count only chooses between writing and deleting; the number of records comes from the array.
// A count of 1 with four elements writes three records, 1500 bytes.
store_result fputosrunbws(std::int32_t count, const std::vector<barline>& lines,
                          std::string_view id) {
    const std::string path = osrunbwsname(id);
    store_result result;
    if (path.empty()) {
        result = store_result::failure("Invalid run id: " + std::string(id));
    } else if (count <= 0) {
        if (fileexists(path)) killfilewithretry(path);
    } else {
        // The size test keeps subspan(1) off an empty array, where it would be undefined; with no
        // lines the file is written empty.
        const std::span<const barline> records = lines.size() > 1
                                                     ? std::span<const barline>(lines).subspan(1)
                                                     : std::span<const barline>();
        const std::string bytes = encode_records(records);
        // The bytes are encoded once beforehand, so each try writes the same content.
        result = retry_write(osrun_retry, [&] { return replace_file(path, bytes, write_gate::always); });
    }
    pauseseconds(0.1f);
    return result;
}

store_result fgetosruninp(std::string_view id, osrunrec& rec) {
    // Tested before the name is built, so a blank id does not create the folder.
    if (isblank(id)) return {};
    const std::string path = osruninpname(id);
    if (path.empty() || !fileexists(path)) return {};
    const file_bytes in = read_whole_file(path);
    if (in.status == read_status::missing) return {};
    if (in.status != read_status::ok) return store_result::failure(in.error);
    // Cleared only once the read has succeeded, so the returns above leave the caller's record
    // intact.
    rec = osrunrec{};
    decode_record(in.bytes, rec);
    return {};
}

} // namespace tlv
