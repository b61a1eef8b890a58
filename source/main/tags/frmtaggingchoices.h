// The Tagging Choices screen frmztagsinputs: the bar lists of a tag run with their tag length
// unit and colour-and-symbol pairs, Tags or Load List, and the five switches of the run.
#pragma once

namespace tlv {

// Shows the screen modally on the tag file list and the choice globals (tags/tagrun.h).
void show_frmztagsinputs();

} // namespace tlv
