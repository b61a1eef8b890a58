// The getting-started guide the default installation ships as TlvManual.PDF, laid out from its
// text (docs/manual.md) on the print document and written as a PDF file.
//
// The text: the first line is the title; a line starting "# " is a heading; a line starting
// "- " or "1. " (any number) is an item, its later lines indented; a line starting with four
// blanks is shown as it stands in a fixed-width font; any other line is a paragraph, wrapped at
// blanks. Blank lines only separate. A line "![Caption](pictures/name.png)" is a picture: the
// image file (a path relative to the text's folder) drawn with 1024 of its pixels across the
// text's width (a screen of 1024 x 768 the width of the text; no picture wider than the text),
// its aspect kept, with the caption under it; a picture that cannot be read is a line saying so.
#pragma once

#include "platform/printdoc.h"
#include "store/storeresult.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tlv {

// The text shown where a picture's file cannot be read.
std::string manualpicturemissing(std::string_view file, std::string_view caption);

// Starts `doc`, lays the guide out on Letter pages with a footer line on each and ends it
// (with preview on, so nothing is printed). Picture files are looked for under `folder`.
void laymanualpages(printdoc& doc, std::string_view text, const std::filesystem::path& folder = {});

// Writes the guide as a PDF file at the Windows path. The same text gives the same bytes on
// every run (the creation date is a fixed one), so the installation's copy can be compared.
store_result writemanualpdf(const std::string& winpath, std::string_view text,
                            const std::filesystem::path& folder = {});

} // namespace tlv
