// Shipper files.
#include "store/shipperfile.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "store/dispatch.h"
#include "store/fileaccess.h"
#include "store/fileformat.h"
#include "store/wholefile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tlv {

store_result fgetshiprec(std::string_view name, shiprec& rec) {
    if (isblank(name)) return {};
    const std::string path = shipperfilepath(name);
    if (path.empty()) return store_result::failure("invalid shipper number " + std::string(name));
    if (!fileexists(path)) return {};
    // One record is all a shipper file holds: no more is read of a longer file.
    opened_file opened = openzipstorefile(path, shipperfileformat.readlimit());
    if (!opened.ok) return store_result::failure(opened.error);
    discard_work_file(opened);
    if (opened.missing) return {};
    // A file that is not one whole record (cut short, or longer) is a failed read: its whole
    // record, when it has one, comes with the failure, and no writer writes into the file.
    const std::string problem = formatproblem(shipperfileformat, path, opened.length);
    if (wholerecords(shipperfileformat, opened.length) == 1)
        decode_record(std::string_view(opened.bytes).substr(0, shipperfileformat.record), rec);
    if (!problem.empty()) return store_result::failure(problem);
    return {};
}

store_result fputshiprec(std::string_view name, const shiprec& rec) {
    if (write_blocked(write_gate::data_file)) return {};
    const std::string path = shipperfilepath(name);
    if (path.empty()) return store_result::failure("invalid shipper number " + std::string(name));
    bool seen = false;
    if (!iszipstorefile(path, seen) && fileexists(path)) {
        // A file that is not one whole record is never replaced: what it holds past the record,
        // or the part record, would be lost.
        const std::optional<std::int64_t> length = file_length(path);
        if (!length) return store_result::failure(path + ": its length could not be read, so it is not saved over");
        if (std::string problem = formatproblem(shipperfileformat, path, *length, false); !problem.empty())
            return store_result::failure(std::move(problem));
    }
    return writefileretry(path, encode_record(rec), write_gate::data_file);
}

} // namespace tlv
