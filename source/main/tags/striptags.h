// Strip, multi-copy and unit-equivalent tags. The strip tags sit two across the page, placed by
// the new-tag flag or by an origin of their own (styles 2, 3, 6, 7, 8 and 15); the multi-copy
// tags print their texts two or three times, one copy under the other (12, and 20 with its code
// list and reduced pictures); the unit-equivalent tags add the bar's size, grade and lengths in
// the other unit system (21, 28, 34 and 39, through tags/unitequivalents.h).
//
// Each prints one tag from the dispatcher's copies of the tag's texts; none keeps state between
// tags, except style 20, which adds the codes it prints to the run's code list (dtagstext).
#pragma once

#include "tags/tagdispatch.h"

#include <string>

namespace tlv {

// Quantity, size and length large across the top; left or right by the new-tag flag (lines 93
// and 95); variation 202 adds the logo picture at the right.
void printtagstyle2(tagfieldarray& fields, tagbendset& bendset, bool newtag);
// A wide left part and a narrow right column 7 inches across (lines 49 and 146).
void printtagstyle3(tagfieldarray& fields, tagbendset& bendset, bool newtag);
// Two across, 4.6 inches apart (line 96), with DOMESTIC or FS.
void printtagstyle6(tagfieldarray& fields, tagbendset& bendset, bool newtag);
// Two across with the release symbols in colour at the outer edges; a size such as 4/13mm is
// split into #4 and (13).
void printtagstyle7(tagfieldarray& fields, tagbendset& bendset, bool newtag);
// A small tag in the tag font, two across 4 inches apart.
void printtagstyle8(tagfieldarray& fields, tagbendset& bendset, bool newtag);
// A plain tag from its own origin (line 95); a metric straight bar adds its metric length.
void printtagstyle15(tagfieldarray& fields, tagbendset& bendset, bool newtag);
// A bundle tag printed twice, three times with variation 1202 (the third copy by line 209).
void printtagstyle12(tagfieldarray& fields, tagbendset& bendset, bool newtag);
// Three blocks of the same texts with the bar line's codes; adds new codes to dtagstext.
void printtagstyle20(tagfieldarray& fields, tagbendset& bendset, bool newtag);
// Style 20's code text: field 88 read as round(length / 5) codes of 5 characters (the last may
// be shorter), joined by ","; each code that no comma-separated item of `list` equals is added
// to it, trimmed (a blank piece never is).
std::string style20codes(const std::string& field88, std::string& list);
// A labelled-field tag with a large routing and coating code and the metric size equivalent.
void printtagstyle21(tagfieldarray& fields, tagbendset& bendset, bool newtag);
// A ruled table with the size, grade and length converted to the other unit system; a note
// "TEST TAG" makes a test tag.
void printtagstyle28(tagfieldarray& fields, tagbendset& bendset, bool newtag);
// One tag a page in both unit systems; a straight bar of customer switch 38 that the default
// bundling table knows carries the bender bar code in place of its picture.
void printtagstyle34(tagfieldarray& fields, tagbendset& bendset, bool newtag);
// A large bundle tag for one of two firms (variation 3901 or any other), with the firm's
// telephone number from its setting (lines 651 and 652).
void printtagstyle39(tagfieldarray& fields, tagbendset& bendset, bool newtag);

} // namespace tlv
