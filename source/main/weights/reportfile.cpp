/*
 * Puts a finished report's bytes into one fixed temporary file by a single whole replacement,
 * clearing that path when the replacement fails.
 */
#include "weights/reportfile.h"

#include "common/files.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "store/wholefile.h"

namespace tlv {

bool writetempreport(const textreport& report) {
    if (replace_file(cfg.temptxtpath, report.bytes(), write_gate::always)) return true;
    delete_file_path(cfg.temptxtpath);
    msgbox("File error " + cfg.temptxtpath, vbOKOnly | vbExclamation);
    return false;
}

} // namespace tlv
