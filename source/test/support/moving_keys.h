// The keys a grid screen moves the cursor with, each tried after text typed into a cell, on
// the first, a middle and the last row of a 25-row page.
#pragma once

#include <Qt>

#include <array>

namespace tlv {

struct moving_key {
    const char* name;
    int key; // a Qt::Key
};

inline constexpr std::array<moving_key, 8> moving_keys = {{{"Up", Qt::Key_Up},
                                                           {"Down", Qt::Key_Down},
                                                           {"Page Up", Qt::Key_PageUp},
                                                           {"Page Down", Qt::Key_PageDown},
                                                           {"Home", Qt::Key_Home},
                                                           {"End", Qt::Key_End},
                                                           {"Enter", Qt::Key_Return},
                                                           {"Tab", Qt::Key_Tab}}};

inline constexpr std::array<int, 3> page_rows_tried = {1, 13, 25};

} // namespace tlv
