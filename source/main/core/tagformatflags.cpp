// The tag run's length-format switches.
#include "core/tagformatflags.h"

#include "core/state.h"

namespace tlv {

bool barcodestdformat = false;
bool tagprintersato = false;

namespace {
const bool reset_registered = register_state_reset([] {
    barcodestdformat = false;
    tagprintersato = false;
});
} // namespace

} // namespace tlv
