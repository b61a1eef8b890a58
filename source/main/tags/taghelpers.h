// What every tag layout draws with: texts placed in tenths of an inch from the tag origin, the
// row unit, ruled boxes, and the small text formatters that many layouts share.
//
// The tag origin: X0 = -10 x tagoffsety (preference line 204) across, Y0 = -10 x tagoffsetx
// (line 203) down, in tenths; positive settings move the print left and up. Rows are 1.667
// tenths (six to the inch), at single precision.
#pragma once

#include "platform/printdoc.h"
#include "tags/tagfields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

inline constexpr float tagrow = 1.667f;

// The origin of the tag in tenths.
double tagoriginx();
double tagoriginy();
// Row r from y0: y0 + r x 1.667 (single precision).
double tagrowy(double y0, double row);

// The text in the tag font at (x, y) tenths, trailing blanks and NULs removed; a blank text
// prints nothing and leaves the font as it was. An upright text that would end past 0.05 inch
// inside the tag's right edge is set smaller in its place to end there (the tag font's size
// is put back after).
void tagtextxycolor(printcolour colour, std::string_view text, double x, double y);
void tagtextxy(std::string_view text, double x, double y);
// The same, set smaller in its place when it is wider than `room` tenths (the room a field
// has before the next text, rule or symbol), so it ends inside it. A text that ends inside
// its room (or the tag) only below 5 points has its line named by the run
// (tagtextsunfitted, tags/tagtextclear.h); so has one the fits of bold texts below set so.
void tagtextfit(std::string_view text, double x, double y, double room);

// A box from (x1, y1) to (x2, y2) inches from the origin (x0, y0) tenths, not filled; the
// thick one with a pen of 30 twips, the pen put back after.
void tagbox(double x1, double y1, double x2, double y2, double x0, double y0);
void tagboxthick(double x1, double y1, double x2, double y2, double x0, double y0);
void tagboxorthick(bool thick, double x1, double y1, double x2, double y2, double x0, double y0);

// A size text AxB as 17 characters: A right-aligned in 5, two blanks, "x", a blank, B.
std::string dimxdimtext(std::string_view text);
// A dimension text of the tag's bend fields (tag fields 15 to 26, the bend field set) as a
// length of the job prints: the fixed feet-inch digits as the feet-inch text of the tag's
// length with its fraction ('   106 ' "1-06", '   0042' "-04½"), any other text (a metric
// job's millimetres) trimmed; an "FB" or "CR" mark stays in front.
std::string tagdimtext(std::string_view dim);
// Millimetres shown as metres: 6100 gives 6.10, 123 gives .12, 61.00 gives 61.0.
// A metric job's length (millimetres) as a tag prints it beside an imperial one's "7-09 FT":
// the metres with their unit ("2330" gives "2.33m"); "" for a blank length.
std::string tagmetreslength(std::string_view millimetres);
std::string decimalpointtext(std::string_view text);
// The bottom-of-tag text of the tag's bar-list file (the run's bottom-text table).
std::string lookupdashpairtext(std::string_view firstkey, std::string_view secondkey);
// The position text of the bar code: the mark, or with preference line 375 the mark, "-" and
// the bend type ("STR" counting as empty): "A1-T1".
std::string bvbspositiontext(const tagfieldarray& fields);
// The trimmed field; field 4 is the cut length (field 38, as it stands) when preference line
// 374 is 2.
std::string tagfieldtext(std::int32_t field, const tagfieldarray& fields);
// A weight caption in the unit of the tag's weight (field 35): a caption written for pounds
// ("LB: ", "LBS:") says kilograms ("KG: ", "KGS:") when the weight is in kilograms.
std::string tagweightcaption(const tagfieldarray& fields, std::string_view poundscaption);
// The tag's weight (field 35) without its unit, trimmed: " 136LB" gives "136", " 60KG" "60".
std::string tagweightnumber(const tagfieldarray& fields);
// True when the tag may carry a bender bar code: bar codes not hidden and a geometry of more
// than 5 characters.
bool tagbarcodeavailable(const tagfieldarray& fields);
// The scale of the bend picture: preference line 584 when above 0, else 0.5.
double tagpicscale();
// A picture position moved to make room for a larger bend picture (twips).
std::int32_t tagpicoffset(std::int32_t twips);
// The character sizes of the style-5 label (elements 39, 41, 44, 50 of a 1-based array).
void settagstyle5sizes(std::int16_t* sizes, double dotsperinch);

// Widths in tenths of an inch, as the print document measures them: in its current font (the
// font the element before left behind), in the tag font, and in bold Arial of `points`. The
// last two leave that font set, as the layouts measure a text before printing it.
double currentwidth(std::string_view text);
double tagfontwidth(std::string_view text);
double boldwidth(std::string_view text, double points);

// Where a text set flush right on the tag ends: 0.05 inch inside the right edge of the tag,
// in tenths. The tag's right edge is the page's, or where the next tag across the page begins
// on a page of several side by side (settagrightedge; the dispatcher clears it before each
// tag).
double tagrightinside();
void settagrightedge(double tenths); // 0: the page's edge
// Where a text set at the tag's left edge starts: the same 0.05 inch inside it, in tenths.
inline constexpr double taginsideleft = 0.5;
// The same 0.05 inch inside the page's bottom edge, in tenths.
double tagbottominside();
// A text in the tag font set so that its last character that is not a blank ends at `endx`
// tenths; nothing for a blank text.
void tagtextrightxy(std::string_view text, double endx, double y);

// The text in the tag font centred in the dots of the picture of `bendtype` (a straight bar's
// frame) drawn with its corner at (x, y) twips at `scale`, set smaller when wider than the
// frame's inside; false, with nothing printed, when the picture's dots are not known.
bool tagtextinpicture(std::string_view text, std::string_view bendtype, double x, double y, double scale);

// The text in bold Arial of `points` at (x, y) tenths (printboldtextat), set smaller in its
// place when it is wider than `room` tenths, so it ends inside it.
void tagboldfit(std::string_view text, double x, double y, double points, double room, printcolour colour = 0);
// The size tagboldfit prints the text at.
double tagboldfitsize(std::string_view text, double points, double room);
// The text fitted as tagboldfit fits it, set from the rule under it at `rule` tenths rather
// than from its top: the foot of its lowest letters (a g, j, p, q or y, a "Q"'s tail) keeps
// 1.25 points of white above the rule's pen, whatever letters the text holds.
void tagboldfitonrule(std::string_view text, double x, double rule, double points, double room,
                      printcolour colour = 0);

// Where the letters of a text set at y tenths begin and end down the page (tenths): from the
// top of its highest letter (an accent or ring over a capital reaches above the capitals) to
// the foot of its lowest (the descenders of g, p, q and y, the tail of Q and the stroke of a
// slashed O reach below the line the capitals stand on). In bold Arial of `points`, or in the
// tag font at the size tagtextxy, tagtextfit or tagtextfitabove (with `room` and `floor`)
// prints it at x; none for a blank text. The font in use is left as it was.
struct taginkspan {
    double top = 0, bottom = 0;
};
std::optional<taginkspan> tagboldink(std::string_view text, double y, double points);
std::optional<taginkspan> tagfontink(std::string_view text, double x, double y, double room = 1e9,
                                     double floor = 1e9);
// Where the last letter of a text ends across the page (tenths) as tagtextxy prints it at
// (x, y); x for a blank text. The font in use is left as it was.
double tagfonttextend(std::string_view text, double x, double y);
// The text in the tag font at x, or a blank after `after` (where the text before it on its row
// ends, tenths) when that is further right, so the two never run into each other. Where its
// last letter ends (tenths); `after` for a blank text.
double tagtextafter(std::string_view text, double x, double y, double after, printcolour colour = 0);
// The size from `points` down by half points (not below 8) at which a text in bold Arial set
// at (x, y) keeps half a tenth of white from a text in the tag font at (otherx, othery) that
// stands lower on the page: it ends that far before that text's first letter, or its letters
// (a bracket's foot) end that far above that text's. `points` when the other text is blank.
double tagboldsizeclearof(std::string_view text, double x, double y, double points, std::string_view other,
                          double otherx, double othery);
// The white (tenths) a text's letters keep from the letters under them, a dot of a 203-dpi
// tag printer; and from a rule under them, two dots, as the rule's pen too is printed in
// whole dots.
inline constexpr double taginkwhite = 0.05;
inline constexpr double tagrulewhite = 0.1;
// The largest size from `points` down (not below 4) at which the letters of the text, set in
// bold Arial at y tenths, end above `floor` tenths down the page: a text's top stays where it
// is and its letters grow down with the size, so a name of small letters with descenders is
// set smaller where a name of capitals keeps its size.
double tagboldsizeabove(std::string_view text, double points, double y, double floor);
// A text in bold Arial of `points` set at `y` tenths in a cell between a caption whose letters
// end at `ceiling` and a rule drawn at `floor` (tenths down the page): moved down where its highest
// letters would come within a dot of the caption, then set smaller where its lowest (a Q's
// tail, a J) would come within two dots of the rule. Capitals and figures that fit are left
// as they are; `y` is where to set it.
double tagboldsizebetween(std::string_view text, double points, double& y, double ceiling, double floor);
// The text in the tag font as tagtextfit sets it, set smaller in its place also where its
// letters would reach below `floor` tenths.
void tagtextfitabove(std::string_view text, double x, double y, double room, double floor);

// The largest size from `start` down by `step` (not below `smallest` points) at which the
// text fits `width` tenths in bold Arial; `smallest` when none does.
double fittagfontsize(std::string_view text, double start, double step, double width, double smallest = 4);

} // namespace tlv
