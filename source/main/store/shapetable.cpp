// The custom bend-shape table.
#include "store/shapetable.h"

#include "core/state.h"

namespace tlv {

std::vector<shaperec> shapetable(2);

namespace {
const bool shapetable_reset_registered = register_state_reset([] { shapetable.assign(2, shaperec{}); });
} // namespace

int shapetablecount() { return shapetable.empty() ? 0 : static_cast<int>(shapetable.size()) - 1; }

} // namespace tlv
