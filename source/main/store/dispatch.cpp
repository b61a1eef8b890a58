// The store dispatch rule and the read-only gate.
#include "store/dispatch.h"

#include "core/settings.h"
#include "common/files.h"
#include "common/text.h"
#include "store/sqltwin.h"

namespace tlv {

bool write_blocked(write_gate gate) {
    return gate == write_gate::data_file && cfg.readonlymode;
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
