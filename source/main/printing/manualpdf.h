// The getting-started guide the default installation ships as TlvManual.PDF, laid out from its
// text (docs/manual.txt) on the print document and written as a PDF file.
//
// The text: the first line is the title; a line starting "# " is a heading; a line starting
// "- " or "1. " (any number) is an item, its later lines indented; a line starting with four
// blanks is shown as it stands in a fixed-width font; any other line is a paragraph, wrapped at
// blanks. Blank lines only separate.
#pragma once

#include "platform/printdoc.h"
#include "store/storeresult.h"

#include <string>
#include <string_view>

namespace tlv {

// Starts `doc`, lays the guide out on Letter pages with a footer line on each and ends it
// (with preview on, so nothing is printed).
void laymanualpages(printdoc& doc, std::string_view text);

// Writes the guide as a PDF file at the Windows path. The same text gives the same bytes on
// every run (the creation date is a fixed one), so the installation's copy can be compared.
store_result writemanualpdf(const std::string& winpath, std::string_view text);

} // namespace tlv
