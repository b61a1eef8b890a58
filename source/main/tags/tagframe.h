// What the tag layouts share around their own tables: the origins of a tag and its lower
// parts, the bend-picture block (the picture, or the three lines of an item that is not a
// bent bar), the straight-bar test and the extra field 68.
//
// Positions are tenths of an inch from the page corner. x0 follows preference line 204 and
// y0 line 203 (`tagoriginx`, `tagoriginy`); y1 follows line 209 and y2 line 276, each -10
// times the setting.
#pragma once

#include "platform/printdoc.h"
#include "tags/tagdispatch.h"
#include "tags/tagfields.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

struct tagframeorigin {
    double x0 = 0, y0 = 0; // the tag
    double y1 = 0;         // the lower part or further copy of some layouts (line 209)
    double y2 = 0;         // a further part of some layouts (line 276)
};

// The origins of the current settings. With `rounded` x0 and y0 are whole tenths (halves to
// even), as some layouts take them.
tagframeorigin tagframe(bool rounded = false);

// Sets the page's current position to 0, 0 (the opening and closing of a layout).
void tagframehome();

// True when element 12 of the bend fields (the bend type or "STR") holds "STR", upper-cased
// first when `anycase`.
bool tagisstraight(const tagbendset& bend, bool anycase = true);

// True when the tag is for an item that is not a bent bar (field 58 not blank).
bool tagisitem(const tagfieldarray& fields);

// Fields 58, 59 and 60 at x, the first at y and each two rows below the one before; in the
// tag font, or in bold Arial of `boldsize` points when it is above 0. With `room` above 0 a
// line wider than `room` tenths is set smaller in its place to end inside it.
void tagitemlines(const tagfieldarray& fields, double x, double y, float boldsize = 0, double room = 0);

// The bend-picture block: with field 58 blank the default picture with its top-left corner
// at (px, py) tenths (whole twips, halves to even); else the item lines at (itemx, itemy).
// True when the picture was drawn. `bend` holds the picture texts afterwards.
bool tagpictureblock(const tagfieldarray& fields, tagbendset& bend, double px, double py, double itemx,
                     double itemy, float itemboldsize = 0);

// How many items the current page holds: taken before a picture is drawn, it tells
// tagtextoverpicture which items are the picture's.
std::size_t tagpageitemcount();

// A text in the tag font at (x, y) tenths over a bend picture whose items begin at page item
// `picturefrom` (a split line's bundle count under the large top line). It keeps its place and
// is set smaller in it when it would run past the tag's right edge or its letters would come
// within 20 twips of the ink drawn under them since `picturefrom` (dots, frame lines and picture
// texts alike). When that would leave it under 8 points, it starts after the picture's ink that
// reaches into its first letters from the left (the type label beside the picture's first row)
// instead. Nothing for a blank text. With `abovefrom` below `picturefrom`, the items from
// `abovefrom` that start above the text (the large top line over it) keep 0.03 inch of white
// over its letters too: the text moves down to clear their ink first.
void tagtextoverpicture(std::string_view text, double x, double y, std::size_t picturefrom,
                        std::size_t abovefrom = static_cast<std::size_t>(-1));

// The top of the highest ink (tenths) that the page's items from `from` on draw between x1
// and x2 tenths; none when they draw none there.
std::optional<double> taginktop(std::size_t from, double x1, double x2);

// The twips of a picture corner in tenths: rounded to the nearest, halves to even.
std::int32_t tagpicturetwips(double tenths);

// One text of a row of bold figures: its place (tenths), size and colour.
struct tagrowtext {
    std::string text;
    double x = 0;
    double points = 0;
    printcolour colour = 0;
};

// A row of bold Arial texts at y (tenths), each at its place and size where they clear each
// other by `gap` tenths and the last ends by `end`. Where a text would run into the next, the
// next starts `gap` after it; where the row would then run past `end`, texts move left of
// their places (not before the first's place); only a row that is still too wide is set
// smaller, all its texts alike and none below 8 points. Blank texts take no room.
void tagboldrow(const std::vector<tagrowtext>& texts, double y, double end, double gap = 0.5);

// Field 68 (the bend-angle text) trimmed, in the tag font at (x, y), when line 238 is set.
void tagfield68(const tagfieldarray& fields, double x, double y);

} // namespace tlv
