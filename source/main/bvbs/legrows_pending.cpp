// Empty stand-ins of the leg-table blocks not written yet: a type of such a block finds no
// row and gives no geometry. The file that writes a block removes its stand-in here.
#include "bvbs/bcrows.h"

namespace tlv {

void addlegrows_dtot29(bcrowlist&) {}
void addlegrows_t34tot50(bcrowlist&) {}
void addlegrows_continuation(bcrowlist&) {}
void addlegrows_t1to46a(bcrowlist&) {}
void addlegrows_s3atot31(bcrowlist&) {}
void addlegrows_3ato9fx(bcrowlist&) {}
void addlegrows_9btosp1(bcrowlist&) {}
void addlegrows_t3to1b(bcrowlist&) {}
void addlegrows_3d(bcrowlist&) {}

} // namespace tlv
