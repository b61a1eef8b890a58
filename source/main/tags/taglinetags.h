// The tags of one line of a tag run: for each bundle the per-tag fields (pieces, weight, tag
// number, "k OF n", line index) are written into the tag fields and the tag goes to the tag
// drawer, first and second positions alternating across lines unless every tag starts its
// own page.
#pragma once

#include "pictures/bendfields.h"
#include "tags/tagfields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// Where the tags of a line go (the tag canvas's style dispatcher in a run).
class tagdrawer {
public:
    virtual ~tagdrawer() = default;
    // One tag: the fields, the bend field set it is drawn with, and whether it starts a new
    // tag place (first position) or shares the place of the one before (second position).
    virtual void drawtag(const tagfieldarray& fields, const bendfieldset& set, bool newtag) = 0;
};

// What the run keeps from line to line.
struct linetagcounters {
    std::int32_t nexttagnumber = 1; // below 0: no tag numbers
    int pairstart = 1;              // 1: the next tag takes the first position
    std::int32_t tagsprinted = 0;
};

// One line's values for its tags.
struct linetags {
    std::vector<std::int32_t> bundles; // pieces of each bundle
    std::int32_t pieces = 0;           // P
    double displayweight = 0;          // the line's weight in the display unit
    int tagstyle = 0;
    bool poundsunit = true;            // "LB" after the weight, else "KG"
    bool decimals = false;             // weights written "####.00"
    bool hidecounts = false;           // preference line 187: fields 40, 51, 52 empty
    bool hideweight = false;           // weights are not printed
    std::int32_t lineindex = 0;
    std::int32_t linecount = 0;        // lines of the file
    bool tagspass = true;
    bool reprintfirsttag = false;      // every tag starts its own page
    std::string fab;                   // the F field; a group code goes into field 79
    bool groupselecton = false;        // preference line 278
    bendfieldset firstset = emptybendfields();
    bendfieldset secondset = emptybendfields();
    bendfieldset laterset = emptybendfields();
};

// Writes fields 51 and 52 of the line, then each bundle's fields, and draws the tags in a
// tags pass (a line without bundles draws none). The tag number grows by one per tag, drawn
// or listed; every field the line filled is left for the caller to clear.
void taglinebundles(const linetags& line, tagfieldarray& fields, linetagcounters& counters,
                    tagdrawer& drawer);

} // namespace tlv
