// The tags of one line of a tag run: for each bundle the per-tag fields (pieces, weight, tag
// number, "k OF n", line index) are written into the tag fields and the tag goes to the tag
// drawer, first and second positions alternating across lines unless every tag starts its
// own page.
#pragma once

#include "pictures/bendfields.h"
#include "tags/tagfields.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tlv {

// Where the tags of a line go (the tag canvas's style dispatcher in a run), and the run's
// steps around each tag. Only drawtag must be given; the others do nothing by default.
class tagdrawer {
public:
    virtual ~tagdrawer() = default;
    // One tag: the fields, the bend field set it is drawn with, and whether it starts a new
    // tag place (first position) or shares the place of the one before (second position).
    virtual void drawtag(const tagfieldarray& fields, const bendfieldset& set, bool newtag) = 0;
    // Before the per-tag fields of tag k (1-based): the recut fields of the recut variants.
    virtual void beforetag(std::int32_t /*k*/, tagfieldarray& /*fields*/) {}
    // Tag number `number` was given to a bundle of `pieces` of `bundles`.
    virtual void numbered(std::int32_t /*number*/, std::int32_t /*pieces*/, std::int32_t /*bundles*/) {}
    // The per-tag fields are complete (drawn or not): the load-list row; `rowweight` is the
    // numeric value of field 35 (the bundle's share of the line's weight), which the load list
    // totals.
    virtual void listtag(const tagfieldarray& /*fields*/, double /*rowweight*/) {}
    // Before a tag in the first position: the page turned when one is due.
    virtual void beforefirst() {}
    // After a tag that ends a place (every tag when each starts its own page, else the
    // second of a pair): the alignment step. True when the first tags are to be printed
    // again: the line stops at once.
    virtual bool aftertag() { return false; }
    // True when the run ended at the tag just drawn (a label its printer did not take): the
    // line stops at once and that tag is not counted.
    virtual bool stopped() { return false; }
    // A tag was counted as printed (first position: also `first`).
    virtual void counted(const tagfieldarray& /*fields*/, bool /*first*/) {}
};

// What the run keeps from line to line.
struct linetagcounters {
    std::int32_t nexttagnumber = 1; // below 0: no tag numbers
    int pairstart = 1;              // 1: the next tag takes the first position
    std::int32_t tagsprinted = 0;   // the run's tags
    std::int32_t documenttags = 0;  // the tags of the current document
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
    bool summaryonly = false;          // only summary tags: first positions are not drawn
    bool countbefore = false;          // tag styles 24, 36, 38, 42: a tag is counted before it is drawn
    bool onetag = false;               // the recut line of the recut variants: one tag, no piece count
    std::int32_t itemquantity = -1;    // a line that is no rebar: its quantity (field 59's "Qty :")
    // The weight text of a recut tag of b pieces (before the hiding rule); unset: the share
    // of the display weight.
    std::function<std::string(std::int32_t)> recutweight;
};

// Writes fields 51 and 52 of the line, then each bundle's fields, and draws the tags in a
// tags pass (a line without bundles draws none). The tag number grows by one per tag, drawn
// or listed; every field the line filled is left for the caller to clear. False when the
// drawer's alignment step asked for a re-print (the line stopped).
bool taglinebundles(const linetags& line, tagfieldarray& fields, linetagcounters& counters,
                    tagdrawer& drawer);

} // namespace tlv
