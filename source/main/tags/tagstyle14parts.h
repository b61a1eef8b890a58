// The parts of tag style 14 that tagstyle14.cpp (the two copies and the face texts) and
// tagstyle14codes.cpp (the blocks after them) share.
#pragma once

#include "records/shiprec.h"
#include "tags/tagdispatch.h"
#include "tags/taghelpers.h"

#include <string>

namespace tlv {

// What one style-14 tag computes once: origins, arrangement, variant and derived texts.
struct tag14frame {
    double x0 = 0, y0 = 0; // the tag origin
    double y1 = 0;         // the lower copy's origin (-10 x preference line 209)
    double y2 = 0;         // the large figures' shift (-10 x preference line 276)
    bool plain = false;    // preference line 264 is 2
    bool large = false;    // preference line 264 is 3 (else the standard arrangement)
    bool oske = false;     // the customer variant
    bool domestic = false; // the job's mill-test code is "D"
    bool straight = false; // the bend field type holds "STR"
    std::string sizetext;  // field 3 with "mm" written "m"
    std::string tagnumber; // field 32 without "#" and then "TAG", not trimmed
    std::string orderno;   // the release's order number, trimmed
    shiprec shipper{};     // the release's shipper (customer variant)
    bool shipperloaded = false;

    // Rows of 1.667 tenths (single precision): a x h.
    double rows(double a) const { return a * static_cast<double>(tagrow); }
};

// The release's shipper record (customer variant): read when the release names a shipper;
// "loaded" also when its file is missing (the record then stays empty).
void tag14loadshipper(tag14frame& t);
// The heat number of the tag's size in the shipper's size chart (first heat column); "" when
// the shipper is not loaded, the size is no rebar material or not in the chart.
std::string tag14heatnumber(const tagfieldarray& fields, const tag14frame& t);
// The special-bend note of the customer variant, from copies of fields 15 to 25: the fields
// that the bar code and the KRB record read stay as they are.
std::string tag14specialbendnote(const tagfieldarray& fields, const tagbendset& bend);
// "BEND IN FIELD", the union rule and the cutting texts (customer variant).
void tag14customerblock(const tagfieldarray& fields, const tag14frame& t);
// The QR code, then the item lines or the bend picture, then the bender bar code (not with
// preference line 377 or Hide Bender Bar Codes), clear of the picture's values.
void tag14picture(const tagfieldarray& fields, const tag14frame& t, tagbendset& bend);
// "*" and the release symbol (fields 62 and 64), large at the top and small in the lower copy.
void tag14releasesymbol(const tagfieldarray& fields, const tag14frame& t);

} // namespace tlv
