// The tag run's length-format switches.
#include "core/tagformatflags.h"

#include "core/state.h"

namespace tlv {

bool barcodestdformat = false;
bool tagprintersato = false;
bool tagoptionoff = false;
bool tagrunflag2 = false;
bool parmdetfactor = false;

namespace {
// The start values are repeated here, so a flag added above without its line in this reset would
// carry over from one test to the next.
const bool tagformatflags_reset_registered = register_state_reset([] {
    barcodestdformat = false;
    tagprintersato = false;
    tagoptionoff = false;
    tagrunflag2 = false;
    parmdetfactor = false;
});
} // namespace

} // namespace tlv
