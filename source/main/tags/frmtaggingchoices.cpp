// The Tagging Choices screen.
#include "tags/frmtaggingchoices.h"

#include "tags/tagrun.h"

namespace tlv {

void show_frmztagsinputs() { tagchoicescancelled = true; }

} // namespace tlv
