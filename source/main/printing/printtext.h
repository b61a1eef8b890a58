// The two text-report printers: the reports other screens first write as plain text files
// (job, release, shipper and production reports, setup listings, the checklist, the load list)
// are laid out on the print document line by line, six lines to the inch, in fixed character
// slots, with pages broken by form feeds and by the page depth, optional frames around the
// lines and, for load lists, the release symbol in colour and the logo.
//
// Form feeds: a line holding one is the last line of its page; the next line with text
// starts the next page, so a form feed never leaves an empty page. A line that begins with a
// form feed and holds text after it starts the new page itself with that text (the load
// list's title after a release change).
#pragma once

#include <cstdint>
#include <string_view>

namespace tlv {

// The page depth of the portrait text printer, Int(9.45 x 1440) twips: the line read while
// the last printed line stands below it is the last of its page.
inline constexpr double textreportdepth = 13608;
// The page depth of the wide (landscape) printer: the portrait printer's 1.55-inch allowance
// at the foot of a landscape Letter page, 12240 - 2232 twips.
inline constexpr double widetextreportdepth = 10008;

// Prints the text file at `path` (a Windows path) on the print document.
// - `askfirst`: ask to proceed under `title` and show the printer dialog first; No or Cancel
//   sets printcancelled and reads nothing (no preview is shown, a started document is left
//   as it is).
// - `docstarted`: the caller has set up and started the document; `keepdocopen`: the document
//   is not ended and not previewed, so several files can go into one document.
// - `drawrules`: frames from row `firstrulerow` on, around every printed line with
//   `ruleeveryline`, else around every even row (two rows high).
// - `pagelimit`: at most this many pages.
// - `loadlistmarks`: obey the "~~LLLC" symbol marker lines and print the release symbol
//   (loadlistsymbol, loadlistcolour1, loadlistcolour2, which are cleared at the end).
// A title holding "LOADLIST PRINTING" takes the load-list copies and logo preferences.
void printtextreportfile(bool ruleeveryline, bool drawrules, std::int16_t firstrulerow, bool askfirst,
                         std::string_view path, std::string_view title, std::int16_t pagelimit, bool docstarted,
                         bool keepdocopen, bool loadlistmarks);

// The standard text report: asks first, its own document, no load-list marks.
void printtextreport(bool ruleeveryline, bool drawrules, std::int16_t firstrulerow, std::string_view path,
                     std::string_view title, std::int16_t pagelimit);

// Prints a text file of long lines across a landscape Letter page: each line from 288 twips,
// its characters in `slotcount` slots over `linewidth` inches, in `fontsize` points (0 is 9.75) of
// the document's font, or as much smaller as keeps a character inside its slot (the printer
// dialog names the size printed); frames from column 0 to 103. Always asks first (No leaves
// printcancelled as it was) and ends its own document. `portrait`, `spaced` and
// `loadlistmarks` are taken as every caller passes them: landscape, spaced, no marks.
void printwidetextreport(std::string_view path, std::string_view title, std::int16_t pagelimit, std::int16_t slotcount,
                         float fontsize, bool portrait, float linewidth, bool spaced, bool drawrules,
                         std::int16_t firstrulerow, bool ruleeveryline, bool loadlistmarks);

} // namespace tlv
