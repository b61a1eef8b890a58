// The card tags: tag styles 41 and 40 and the MASTER BUNDLE tag. Each is one ruled card 5.8 by
// 3.8 inches on a page of its own, drawn from the tag origin (tags/taghelpers.h) with an inner
// grid of its own; texts in bold Arial unless told, positions in tenths from the card corner.
#pragma once

#include "tags/tagbarcodeblock.h"
#include "tags/tagdispatch.h"
#include "tags/taghelpers.h"

#include <functional>
#include <string>
#include <string_view>

namespace tlv {

// Style 41: the bundle card with the top row, the left and middle columns, the heading, the
// stub, variations 4102 to 4105, the bottom text and the codes block (item lines, or the BVBS
// symbol, the bend picture and one or two QR codes).
void printtagstyle41(tagfieldarray& fields, tagbendset& bendset, bool newtag);

// Style 40: the cell card with the 24-point top band and the BVBS symbol at the right.
void printtagstyle40(tagfieldarray& fields, tagbendset& bendset, bool newtag);

// The MASTER BUNDLE tag of the master bundle whose texts the run has put in the tag fields
// (1 run date, 3 bundle number, 4 tag count, 5 job, 6 release, 7 control code, 8 size, 9 grade,
// 10 "BENT" or "STR", 11 drawing, 12 weight, 14 "T.O.", 24 job name, 25 customer, 29 release
// description). The tag run calls it directly, for every tag style; it starts its own page by
// the page rule of the dispatcher (`tagpagestep`), so the run needs no page request before it.
void printmasterbundletag(tagfieldarray& fields);

// Shared by the cards.

// Runs one step of a card: a step that fails is left out, and the next one runs.
template <class F>
void cardstep(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

// The size text of tag field 3 as the cards print it: trimmed, "mm" removed; a text with no
// double quote and a "/" keeps the part before the "/", with "#" put in front of a rebar size
// (the part itself with imperial sizes, the part after the "/" without) unless it has one.
// Without imperial sizes a rebar size shows the metric part after the "/" with "mm" ("4/13mm"
// gives "13mm").
std::string cardsizetext(std::string_view field3);
// From `start` down one point at a time while `toowide(width in tenths)` holds, not below 4.
double cardfitsize(std::string_view text, double start, const std::function<bool(double)>& toowide);
// Where the cards' PDF417 symbol stands (inches from the page corner) and how its record is
// built: the lengths through `tagfieldtext`, the tag number without "TAG", "TG" and "#", the
// diameter after a "/" of the size, key j the job number "-" the release number.
tagbarcodeoptions cardbarcodeoptions(double x, double y);

// The middle block of the style-41 card with its corner (cx, cy) tenths: the item lines of a
// non-bar item, else the BVBS symbol, the bend picture and the QR code (twice with preference
// line 492); ends in the tag font.
void drawtagstyle41codes(tagfieldarray& fields, tagbendset& bendset, double cx, double cy);

} // namespace tlv
