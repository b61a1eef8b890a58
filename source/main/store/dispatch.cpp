// The store dispatch rule and the read-only gate.
#include "store/dispatch.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/files.h"
#include "common/text.h"
#include "platform/drives.h"
#include "store/sqltwin.h"
#include "store/wholefile.h"

#include <cerrno>
#include <system_error>

#include <unistd.h>

namespace tlv {

namespace {

// Decides whether a write may happen and whether it goes to the SQL twin, the flat file or both.
// The probe of the data drive sets one flag shared by the whole run, and write_blocked joins it
// with the read-only setting. A writer passes the gate first and then takes its route.
bool drivereadonly = false;
const bool drivereadonly_reset_registered = register_state_reset([] { drivereadonly = false; });

} // namespace

bool write_blocked(write_gate gate) {
    return gate == write_gate::data_file && (cfg.readonlymode || drivereadonly);
}

std::string probedatadrive() {
    const std::string drive = trimvalue(cfg.datadrive);
    for (const std::string& folder : {drive + "\\TALVERN\\DATA", drive + "\\"}) {
        const native_path r = resolve_path(folder);
        if (!r.ok) continue;
        const int injected = io_fault_injection().probe_error;
        // A probe that succeeds leaves the flag as it is, so a drive once found read-only stays so
        // until a state reset.
        if (injected == 0 && ::access(r.path.c_str(), W_OK) == 0) return {};
        const int error = injected != 0 ? injected : errno;
        // A folder that is not there says nothing about the drive, so the root is tried next.
        // Errors outside these two groups do not make the run read-only.
        if (error == ENOENT || error == ENOTDIR) continue;
        if (error == EROFS || error == EACCES || error == EPERM) {
            drivereadonly = true;
            return std::generic_category().message(error);
        }
        return {};
    }
    return {};
}

bool datadrivereadonly() {
    return drivereadonly;
}

write_gate gate_for(std::string_view path) {
    const std::string name = ucase(trimvalue(filenamepart(trimvalue(path))));
    const bool preferences =
        name == "PARMS.TXT" || name == "PARMS.BAK" || name == "PARMS.QUE" || name == "PARMS.QUF";
    return preferences ? write_gate::always : write_gate::data_file;
}

bool reads_sql(bool forcefile) {
    return !forcefile && EDBinuse() && !cfg.sqlreadflat;
}

write_route write_route_for(bool forcefile) {
    if (forcefile || !EDBinuse()) return {false, true};
    return {true, cfg.sqldualwrite};
}

} // namespace tlv
