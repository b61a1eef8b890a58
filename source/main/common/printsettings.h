// Keeping and putting back the print document's page and font settings, copies with the
// collating choice, a page on request, and matching a typed printer name or printer port
// against the ones the document knows. Every step the document refuses is skipped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// The settings kept by keepprintsettings(true); 0 or blank while never kept.
extern std::int16_t keptpapersize;
extern double keptfontsize;
extern std::string keptfontname;
extern std::int16_t keptcopies;

// The whole font state kept by keepprintfontsettings(true).
struct kept_font_state {
    double size = 0;             // slot 1
    std::string name;            // slot 2
    bool bold = false;           // slot 3
    bool italic = false;         // slot 4
    bool strikethrough = false;  // slot 5
    bool underline = false;      // slot 6
    std::int16_t weight = 0;     // slot 7
    std::int16_t charset = 0;    // slot 8
    std::int16_t textangle = 0;  // slot 9, tenths of a degree
};
extern kept_font_state keptfontstate;

// A new page when n is above 0; nothing otherwise.
void previewnewpage(std::int16_t n);
// true: keeps paper size, font size, font name and copies; false: puts back each one that was
// kept (above 0, not blank), leaving the others as they are.
void keepprintsettings(bool keep);
// true: keeps the font state; false: puts it back, the sequence run twice.
void keepprintfontsettings(bool keep);
// n of 2 or more: sets the copies, then collates them unless preference line 381 is Y (not
// when the document refused the copies).
void setprintcopies(std::int16_t n);
// The printer of the document's list whose name equals `name` (sametext), as listed; "".
std::string findprintername(std::string_view name);
// Rewrites `port` trimmed and upper-cased; "lpt2" and "2" become "LPT2:". True when the
// result is one of the document's printer ports; false for blank texts, "LPT", "LPTX", 0 or
// 20 and more.
bool isprinterport(std::string& port);

} // namespace tlv
