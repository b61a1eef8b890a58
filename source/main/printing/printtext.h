// Printing a text report file on the print preview: the one call every screen and report
// that writes a plain text file makes to print it.
#pragma once

#include <cstdint>
#include <string_view>

namespace tlv {

// Prints the text file at `path` (a Windows path) on the print preview after asking to
// proceed under `title` and showing the printer dialog; a line holding the form-feed
// character starts a new page, and at most `pagelimit` pages print. With `drawrules`, rules
// are drawn from line `firstrulerow` on: under every line with `ruleeveryline`, else under
// every second line. Until the print preview exists this prints nothing.
void printtextreport(bool ruleeveryline, bool drawrules, std::int16_t firstrulerow, std::string_view path,
                     std::string_view title, std::int16_t pagelimit);

} // namespace tlv
