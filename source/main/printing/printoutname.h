// The name a printout gives its document: the PDF's Title and the printer job's name.
#pragma once

#include <string>
#include <string_view>

namespace tlv {

// The release of the open list (trimmed), else the current job's number, else "".
std::string currentlistname();

// Names the current print document (VSPrinter): `name`, then `of` when it is not blank
// ("Bar List" and "5170-7" give "Bar List 5170-7"). A text report's title loses its leading
// "Printout " or "Printing For " ("Printout Releases Report" names "Releases Report").
void nameprintout(std::string_view name, std::string_view of = "");

} // namespace tlv
