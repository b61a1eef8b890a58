// Text tags with symbols and stubs: tags without bar codes. The sheets of three (31) and eight
// (36) with large release symbols; the tags with a tear-off stub (37, 35, 30, the last with
// 60-point letters and two pictures); the right-column tags (1 with accessory pictures, 9 at a
// fixed place, 11 with a dimension grid, 10 with 75-point symbols and a colour band).
//
// Each prints one tag on the current print document from the dispatcher's copies of the tag's
// texts; none reads the new-tag flag.
#pragma once

#include "platform/printdoc.h"
#include "tags/tagdispatch.h"
#include "tags/taghelpers.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace tlv {

void printtagstyle31(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle36(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle37(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle35(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle30(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle1(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle9(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle11(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle10(tagfieldarray& fields, tagbendset& bendset, bool newtag);

// Style 1's right-column code line (field 33 from its labour code on) and the file of an
// item's accessory picture ("" when field 60 names none that may be read).
std::string tagstyle1codeline(const tagfieldarray& fields);
std::string tagstyle1accessorypicture(const tagfieldarray& fields);

// The telephone line under the firm heading of style 36 (customer switch 32): a setting of
// these layouts, empty until set (no preference line gives it yet); emptied by a state reset.
extern std::string tagheadingphone;

// --- What several of these layouts share ---------------------------------------------------

// The mark blue (red 50, green 100, blue 225) and the epoxy green (tag colour 4) of 31 and 10.
printcolour texttagblue();
printcolour texttaggreen();
// A release symbol colour: the tag palette colour of the name (black for a name it does not
// know).
printcolour symbolcolour(std::string_view name);
// The width of the text in the document's current font (currentwidth) rounded to whole
// tenths, halves to even.
double currentwholewidth(std::string_view text);

// The two release symbols (fields 62 and 64 in the colours of 61 and 63) on one row: the first
// at `left` + `gap`, the second after it. Both start at 75 points and drop to 65 together when
// their whole widths add up to more than 12 tenths. The second starts at `left` + the first's
// width + `gap`, the sum rounded; with `roundfirst` the first's width is rounded on its own
// before. A symbol in a colour sets the document to colour.
void drawreleasesymbols(const tagfieldarray& fields, double left, double gap, double y, bool roundfirst);

// True when field 10 holds "EP" (exact case): the bar is epoxy coated.
bool epoxytag(const tagfieldarray& fields);
// True when the grade (field 36) prints: not blank and, unless preference line 122 is set,
// holding none of "60", "420" and "400".
bool gradeprints(const tagfieldarray& fields);
// The size text cut at its first "/" (splitsizetext): the size part in bold `points` (green on
// an epoxy bar) at each x of `xs` on row y, the grade part ("/420") at 13 points just right of it on row `gradey`, then the coating text a quarter tenth
// further right, in bold `points`, green on an epoxy bar.
void drawsizegradecoating(const tagfieldarray& fields, std::initializer_list<double> xs, double y, double gradey,
                          float points);

// The tag number of field 32 with every "TAG" and then every "#" removed (with `hashfirst`
// every "#" first), trimmed: TAG #12 gives 12.
std::string tagnumberdigits(std::string_view text, bool hashfirst = false);
// With preference line 92, the tag number without its "#", " of" and the run's total as a
// whole number is written (a blank before one of 0 or more): 12# gives "12 of 40". Without
// the line the tag number as it stands.
std::string tagnumberofrun(std::string_view text);

} // namespace tlv
