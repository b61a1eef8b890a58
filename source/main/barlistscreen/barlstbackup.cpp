// The bar-list backup copy.
#include "barlistscreen/barlstbackup.h"

#include "barlistscreen/barlstcells.h"
#include "common/files.h"
#include "core/settings.h"
#include "store/fileaccess.h"
#include "store/fileformat.h"
#include "store/retry.h"
#include "store/sqltwin.h"
#include "store/wholefile.h"

namespace tlv {

bool backupmaybe(std::string_view barlistpath) {
    if (EDBinuse() && !cfg.sqlreadflat) return true;
    if (!fileexists(barlistpath)) return true;
    // A file longer than any list is no list to keep: its backup would be no smaller.
    if (file_length(barlistpath).value_or(0) > barlistfileformat.largest()) return false;
    const std::string backup = barlstbackuppath(barlistpath);
    return retry_step(copy_retry, [&] {
        if (fileexists(backup)) {
            const auto have = file_length(backup);
            const auto want = file_length(barlistpath);
            if (!have || !want) return false;
            if (*have >= *want) return true;
        }
        return copyfileapi(barlistpath, backup, false);
    });
}

} // namespace tlv
