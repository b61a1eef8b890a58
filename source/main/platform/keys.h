// Key codes and shift states as the screens know them (the Windows virtual-key numbers),
// translated from Qt keys in this one place.
#pragma once

#include <Qt>

namespace tlv {

// The virtual-key numbers the screens test for most often.
enum vk : int {
    vk_back = 8,
    vk_tab = 9,
    vk_return = 13,
    vk_shift = 16,
    vk_control = 17,
    vk_menu = 18, // Alt
    vk_escape = 27,
    vk_space = 32,
    vk_prior = 33, // Page Up
    vk_next = 34,  // Page Down
    vk_end = 35,
    vk_home = 36,
    vk_left = 37,
    vk_up = 38,
    vk_right = 39,
    vk_down = 40,
    vk_insert = 45,
    vk_delete = 46,
    vk_f1 = 112, // F2..F24 follow in order
    vk_f2 = 113,
    vk_f4 = 115,
    vk_f12 = 123,
};

// Shift-state bits, added together.
enum shift_bit : int { shift_mask = 1, ctrl_mask = 2, alt_mask = 4 };

// The virtual-key number of a Qt key (QKeyEvent::key()) with its modifiers. Letters give
// their capital (65-90) whatever the shift state; a shifted symbol gives the key it sits on
// in the US layout ('!' gives '1', '+' gives the =/+ key 187); keypad digits and operators
// give the numeric-keypad numbers (96-111) when `mods` holds Qt::KeypadModifier.
// 0 for a key without a virtual-key number.
int vk_from_qt(int qt_key, Qt::KeyboardModifiers mods);

// The shift state of Qt modifiers: 1 Shift, 2 Ctrl, 4 Alt.
int shift_state(Qt::KeyboardModifiers mods);

} // namespace tlv
