/*
 * Reads the current mode flags and site codes on each call, storing nothing.
 */
#include "barlist/sizecodemode.h"

#include "core/settings.h"
#include "core/state.h"

namespace tlv {

bool ossizecodeimperial() {
    return app.parmsossizemode && app.imperialmode && !cfg.sitecode101 && !cfg.sitecode102;
}

} // namespace tlv
