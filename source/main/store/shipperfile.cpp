// Shipper files.
#include "store/shipperfile.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "store/dispatch.h"
#include "store/fileaccess.h"
#include "store/fileformat.h"

namespace tlv {

store_result fgetshiprec(std::string_view name, shiprec& rec) {
    if (isblank(name)) return {};
    const std::string path = shipperfilepath(name);
    if (path.empty()) return store_result::failure("invalid shipper number " + std::string(name));
    if (!fileexists(path)) return {};
    // One record is all a shipper file holds: no more is read of a longer file, and a shorter
    // one reads with its missing fields empty (a save writes its bytes back whole).
    opened_file opened = openzipstorefile(path, static_cast<std::size_t>(shipperfileformat.largest()));
    if (!opened.ok) return store_result::failure(opened.error);
    if (!opened.missing) decode_record(opened.bytes, rec);
    discard_work_file(opened);
    return {};
}

store_result fputshiprec(std::string_view name, const shiprec& rec) {
    if (write_blocked(write_gate::data_file)) return {};
    const std::string path = shipperfilepath(name);
    if (path.empty()) return store_result::failure("invalid shipper number " + std::string(name));
    return writefileretry(path, encode_record(rec), write_gate::data_file);
}

} // namespace tlv
