// The size of the primary screen in twips (1440 an inch at its logical dots per inch), for
// the rules that place and size windows by the screen; 0 when there is no screen.
#pragma once

namespace tlv {

int screen_width_twips();
int screen_height_twips();

} // namespace tlv
