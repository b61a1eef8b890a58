// The function-code table: the 34 codes a bar line's code field can hold, each with the
// one-line help text of the bar-list screen's pick list. The index of an entry is the number
// of its function; the order of the entries is part of their meaning (abbreviations find the
// first entry they begin).
#pragma once

#include <string>
#include <vector>

namespace tlv {

// 1-based, indexes 1 to 34 (element 0 is empty): the code in its first four characters, in
// mixed case and filled out with blanks, then ": " and the help text ("RTi : RECTANGULAR TIE
// (NOT SEISMIC)"). Entry 28 (RANG) is empty unless the CAD detailing mode was on when the
// table was built. Built at start-up and by every state reset.
extern std::vector<std::string> fcntable;

// Builds the table anew (reads app.cadmode for entry 28).
void fcncodetableinit();

} // namespace tlv
