// The size of the primary screen in twips (1440 an inch at its logical dots per inch), for
// the rules that place and size windows by the screen; 0 when there is no screen.
#pragma once

#include <QRect>

namespace tlv {

int screen_width_twips();
int screen_height_twips();

// Tests put a screen of their own (its available area in pixels) in place of the real one;
// an empty rectangle puts the real one back. available_area() and the sizes above give it.
void set_screen_area_for_tests(QRect area);
bool screen_area_overridden();

} // namespace tlv
