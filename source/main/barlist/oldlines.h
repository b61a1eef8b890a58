// The older-format line records (the earlier product's detailing line, also the intermediate
// form of the foreign-list importers) turned into bar lines: quantity, size-grade, lengths,
// mark, bend type, dimensions, labor and coating codes and the collected notes, each line's
// dependent lengths computed and its weight added up.
#pragma once

#include "records/barline.h"
#include "records/oldrecords.h"

#include <string>
#include <vector>

namespace tlv {

// Converts records 1..n into lines 1..n (both 1-based, element 0 unused), n being the last
// record with a quantity or a size (1 when none has). Each converted record's coating number
// is cleared. `weight` grows by the weight of every converted line; notes[i] (when present
// and not blank) becomes line i's note, cut to 30 characters. `lines` is made at least as
// long as `records`.
void importrecstobarlines(std::vector<olddetline>& records, std::vector<barline>& lines, double& weight,
                          const std::vector<std::string>& notes);

} // namespace tlv
