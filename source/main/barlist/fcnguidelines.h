// The guidelines of a function code: its section of the user-manual text file
// (\TALVERN\SYSTEM\MISC\TLVMANUA.TXT on the system drive), shown in the big text viewer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The manual lines of the code's section: from the first line holding "Talvern >>" and the
// section's number up to, not including, the next line holding the number of the section
// after it ("ESTIMATING" ends the last one); trailing blanks and NULs removed, at most 500
// lines, trailing blank lines dropped when more than one was taken. Codes compare trimmed and
// without regard to case. Empty for a code without a section or a missing manual (which
// sounds the error sound).
std::vector<std::string> fcnguidelinelines(std::string_view code);

// Trims the code, writes the title ("*****************  <code>: Guidelines from the Talvern
// Manual for Function Code <code> *****************"), an empty line, the section and an
// empty line to temptxtpath and shows it in the big text viewer (90 % of the screen wide, at
// the top left, with Exit and Print buttons), modally; the viewer's values are put back
// afterwards. The viewer is shown also for a code without a section.
void showfcnguidelines(std::string& code);

} // namespace tlv
