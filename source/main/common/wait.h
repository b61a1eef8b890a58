// The one wait of the program: a pause that keeps the windows alive by processing their events.
#pragma once

namespace tlv {

// Waits `seconds` on the monotonic clock (so a wait across midnight ends on time), letting the
// user interface process its pending events round after round until the time has passed.
// Handlers of other windows and timers may run inside the wait. The time is tested before each
// round, so a wait of 0 or less returns at once without processing any event.
void pauseseconds(float seconds);

} // namespace tlv
