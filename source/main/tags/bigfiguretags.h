// The large-figure tags (styles 14, 19 and 27: quantity, size and length in large bold type,
// an upper and a lower copy) and the two-part bar tags with a lower column (13, 17 and 18).
// Styles 13, 14, 17 and 18 carry the BVBS bender bar code; 14 also the job-tracking QR code.
// Styles 14 and 27 add the tag's KRB console record.
//
// What the layouts share is here: the tag number without "TAG" and "#", the coating words of
// field 33 shortened, the size text split at "/", the large point size, and the fitting of a
// bold text to a width.
#pragma once

#include "platform/printdoc.h"
#include "tags/tagdispatch.h"
#include "tags/taghelpers.h"

#include <string>
#include <string_view>

namespace tlv {

void printtagstyle13(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle14(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle17(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle18(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle19(tagfieldarray& fields, tagbendset& bendset, bool newtag);
void printtagstyle27(tagfieldarray& fields, tagbendset& bendset, bool newtag);

// The text in bold Arial, black, turned by `angle` degrees, at (x, y) inches from the page
// corner, at the largest whole size from 48 points down at which it is narrower than
// `maxwidth` inches (4 points at least). Only with preference line 594; the text angle is 0
// again afterwards and the font reset.
void printfittedboldtextat(std::string_view text, double x, double y, double angle, double maxwidth);

// The tag number of field 32 without its "TAG" and "#" (exact case, every one). `tagfirst`
// removes "TAG" before "#" (which matters for "#TAG" / "TA#G" texts); `trimmed` trims the
// result (else a leading blank left by "TAG #12" stays); `suffix` is appended last.
// "TAG #12": " 12" (hash first, untrimmed), "12" trimmed; "Tag #12": "Tag 12".
std::string tagnumbertext(std::string_view field32, bool tagfirst, bool trimmed, std::string_view suffix = "");

// Field 33 with its coating words shortened when it names GALVANIZED or COATED together with
// "LABOR:" (upper-cased, GALVANIZED to GALV, STAINLESS to SS, COATED and LABOR: removed);
// otherwise the text unchanged. "Galvanized Labor: 12" gives "GALV  12".
std::string shortcoatingtext(std::string_view field33);

// A size text split at its first "/" when it holds no inch mark: "#5/#16" gives head "#5" and
// tail "/#16"; "5/8\"" and "#5" stay whole (empty tail). The head is trimmed.
struct sizeheadtail {
    std::string head;
    std::string tail;
};
sizeheadtail splitsizetext(std::string_view field3);

// The point size of the large quantity, size and length texts: preference line 275 when
// above 0, else 28.
float largefiguresize();

// The large size text at (sizex, y) tenths in bold Arial of `points`, set smaller in its place
// so that it ends half a tenth before the large length's first letter: the length is printed
// at `lengthx` at `lengthpoints`, fitted to `lengthroom` (a metric size such as "13mm" is
// wider than its room at the large size).
void printlargesize(std::string_view size, double sizex, double y, float points, std::string_view length,
                    double lengthx, float lengthpoints, double lengthroom);

// The largest size from `start` down by `step` at which `fits(width)` holds for the text's
// width in bold Arial (tenths of an inch); the loop stops at 4 points.
template <class Fits>
float fitboldsize(std::string_view text, float start, float step, Fits fits) {
    float size = start;
    while (size > 4 && !fits(boldwidth(text, size))) size -= step;
    return size < 4 ? 4 : size;
}

} // namespace tlv
