// The columns of the bar-list grid per working mode: heading, width, typing limit, alignment
// and lock of each field column, the field prompts, and which columns are shown for the mode,
// the accessories and recutting modes and the settings.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tlv {

struct barlst_column {
    int column = 0;
    std::string heading;
    double width = 0;
    int limit = 0; // 0: no limit
    bool right = false;
    bool locked = false;
};

// The settings of every field column for the current mode, in set-up order (1, 2, Ep, 5, 6,
// 7, Rq, 9, 11, "+" in estimating mode, X, 15, 16, 18, 19, Mark, 21, 23, 25..36, 37..43).
std::vector<barlst_column> barlstcolumnsettings(bool accessoriesmode);

// Writes the field prompts of the current mode into `prompts` (index = column, 0..50);
// entries the mode does not write keep their text.
void fillcolumnprompts(std::array<std::string, 51>& prompts);

// Visibility of columns 0..43 after the mode's hide and show steps, starting from `shown`
// (the grid's present state).
void setmodevisiblecolumns(std::array<bool, 44>& shown, bool accessoriesmode, bool recuttingmode,
                           bool multfieldhasvalues);

} // namespace tlv
