// The mark of a bar line when the user leaves it: the same-bar check (another line describes
// the same bar under a different mark: take its mark?) and the next mark of a bent line whose
// mark is still empty ("N" next within the bar size, "NN" next over all sizes). The user's
// answers can turn either step off, or make it automatic, until the program ends.
// Line arrays are 1-based: element 0 is not used.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// What the answers of this run of the program have settled; all off at the start.
struct nextmark_answers {
    bool autoemptytomatching = false; // an empty mark takes an identical line's mark unasked
    bool emptymarkcheckoff = false;   // lines with an empty mark are left alone
    std::string nextmarkreply;        // the last next-mark answer, the box's default ("N")
    bool autonextmark = false;        // the next mark is made with nextmarkreply unasked
    bool autonextmarkasked = false;   // the question that sets autonextmark has been asked
    bool nextmarkoff = false;         // the next-mark step is off
};
extern nextmark_answers nextmarkanswers;

// Looks after the mark of line `index` (see above). `changed` becomes true when the line is
// given a mark; it is never cleared here. The same-bar check can turn samebarcheck off.
void nextmarkgenerate(std::int32_t index, std::vector<barline>& lines, bool& changed);

} // namespace tlv
