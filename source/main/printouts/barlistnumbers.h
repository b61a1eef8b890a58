// The running bar-list numbers of a printout (preference line 37, "Bar List No:"; 0 = not
// used). Each drawn page of the first copy takes the next number from the preferences at the
// moment it prints, read and advanced under their lock (with the SQL store, in the user's
// row), so two workstations printing at once never print the same number; the later copies
// print the numbers the first copy took, page for page. A number counts only once a page it
// is drawn on printed: when the document ends (platform/printdoc.h, on_document_end), the
// last numbers taken whose pages did not print (a refused or held print, a preview closed
// unprinted) are given back while line 37 still holds the next one; any other that did not
// print is said as used up.
#pragma once

#include <cstdint>
#include <optional>

namespace tlv {

// A printout's copies start: no number is taken yet.
void barlistnumbersstart();
// A copy starts: its pages print the first copy's numbers from the first on.
void barlistnumberscopy();
// The number of the page being drawn: the first copy's number of this page, or the next one
// taken now. None while line 37 holds no number above 0 (`parmline37` is then 0) or when it
// could not be taken (said once a printout): the page prints no number.
std::optional<std::int16_t> barlistnumberforpage();
// The number the copy's first page prints (taken now for the first copy; in a counting pass
// only read), for the release's drawing number; none as above.
std::optional<std::int16_t> barlistnumberfirst();

} // namespace tlv
