// The bender bar code of a tag: the leg geometry, the header values and the BVBS record of the
// tag, drawn as a PDF417 symbol at the layout's place, and the job tracker's QR code.
//
// No symbol is drawn, and the drawn flag stays off, when bar codes are hidden on the Tagging
// Choices screen (every style but 24 honours it), when the geometry has 5 characters or fewer,
// when the quantity is beyond what the header holds (above 32767) or when the record builder
// gives no text, or when the record's legs and arcs would not add up to the tag's length (field
// 4) within the record's rounding (bvbslegsaddup). A tag that should carry a record and has
// none prints "NO BAR CODE" in the symbol's place, so the operator at the bender knows to key
// the bar in. Preference line 377 stops every symbol inside the builders.
#pragma once

#include "bvbs/bvbsrecord.h"
#include "tags/tagbarcode.h"
#include "tags/tagdispatch.h"
#include "tags/tagfields.h"
#include "tags/tagtextclear.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tlv {

// Where fields 4 and 38 (the length inputs) come from.
enum class tagbclength {
    fieldtext,   // both through `tagfieldtext` (field 38 for 4 with line 374 = 2)
    direct,      // both as they stand in the array
    field4direct // field 4 as it stands, field 38 through `tagfieldtext`
};

// How the tag number (field 32) is cleaned for key r.
enum class tagbcnumber {
    upper,    // upper-cased, every "TAG" then every "#" removed: "Tag #12" gives "12"
    keepcase, // every "#" then every "TAG" removed, case kept: "Tag #12" gives "Tag 12"
    uppertg   // upper-cased, every "TAG", "TG", then "#" removed
};

struct tagbarcodeoptions {
    double x = 0, y = 0; // inches from the page corner
    int rotation = 0;    // degrees
    tagbclength length = tagbclength::fieldtext;
    tagbcnumber tagnumber = tagbcnumber::upper;
    bool slashsize = false;  // the diameter of a size "a/b" is b, as it stands (style 16)
    bool jobrelease = false; // key j is job number "-" release number (style 16)
    bool honourhide = true;  // false only for style 24
    bool withtagnumber = true; // key r holds the tag number (empty on style 25)
    double rowroom = 0;        // inches the symbol's rows may stack into (0: 3 columns as they come)
    // The tag's area the symbol stays inside, inches from the page corner (all 0: the page, 0.05
    // inch in from its edges); see symbolplace.
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The place drawpdf417barcode takes from the options.
symbolplace tagsymbolplace(const tagbarcodeoptions& options);

struct tagbarcoderesult {
    bool geometry = false; // the geometry had more than 5 characters
    bool drawn = false;    // the symbol was drawn
    bool held = false;     // the symbol or "NO BAR CODE" stands in the symbol's place
    std::string record;    // the record drawn, CR LF at its end; empty when none
    nobarcode why = nobarcode::none; // why there is no record
};

// True when a tag should carry a record: a bent bar (field 14 not blank and not STR, which the
// run writes for straight bars and items) of a size the bar-code size list takes, while bar
// codes are on; a bar in space not while line 438 leaves its leg text empty.
bool tagbarcodedue(const tagfieldarray& fields);

// The record of a tag from the header values its layout chooses and the diameter of key d: the
// geometry without its closing text (BF2D), the quantity (key n) from field 2, the header and
// the record. Every bar-code layout builds its record here. When there is none, `why` says why:
// a tag that is not due gets notdue; one that is due gets the reason its tag prints NO BAR CODE.
struct tagrecord {
    std::string text;      // CR LF at its end; empty when none
    bool geometry = false; // the geometry had more than 5 characters
    nobarcode why = nobarcode::none;
};
tagrecord tagbvbsrecord(const tagfieldarray& fields, std::int16_t diameter, bvbsheadervalues values);

// Draws the record as a PDF417 symbol at its place, or, when there is none for a reason, or it
// stands clear nowhere in its place (`why` becomes room), "NO BAR CODE" there; true when a
// symbol was drawn.
bool drawtagrecord(std::string& record, nobarcode& why, const symbolplace& place);
bool drawtagrecord(std::string& record, nobarcode& why, double x, double y, int rotation, double rowroom = 0);

// The cleaned tag number of key r.
std::string tagbcnumbertext(std::string_view field32, tagbcnumber rule);

// The diameter of key d from field 3: "mm" and "#" removed, the alternate size names, the soft
// metric size on jobs in imperial sizes; with `slashsize` the number after the first "/".
std::int16_t tagbcdiameter(std::string_view field3, bool slashsize);

// The mandrel of key s, one rule for every style's record: the line's pin in millimetres
// from field 94 (a metric job's pin from the bend tables as it stands; an imperial job's inch
// pin, '4"' or '3½"', converted; at site 101 its pin code as it stands, "36" for a 10); empty
// where the line has no pin (or field 94 reads none), so that the header takes the mandrel of
// the bar's diameter.
std::string tagbcmandreltext(const tagfieldarray& fields);

// The record of the tag without drawing it; `geometry` reports a geometry of more than 5
// characters, `why` why there is no record. Empty when no symbol would be drawn.
std::string tagbarcoderecord(const tagfieldarray& fields, const tagbarcodeoptions& options, bool* geometry = nullptr,
                             nobarcode* why = nullptr);

// Builds the record and draws the symbol on the current print document.
tagbarcoderesult tagbarcodeblock(const tagfieldarray& fields, const tagbarcodeoptions& options);

// The block of a layout that draws its picture first: the record is built at once and the
// place its symbol takes is kept clear (tagsymbolkeepclear) until `draw`, which draws it
// there as tagbarcodeblock does, the picture's values then standing clear of it. A tag due a
// symbol that has none keeps the place of its "NO BAR CODE" clear of the texts it fits
// (tagtextclear) the same way.
class tagbarcodeafterpicture {
  public:
    // `keepclear` false: nothing is drawn before `draw`, so nothing need keep clear.
    tagbarcodeafterpicture(const tagfieldarray& fields, const tagbarcodeoptions& options, bool keepclear = true);
    ~tagbarcodeafterpicture();
    tagbarcodeafterpicture(const tagbarcodeafterpicture&) = delete;
    tagbarcodeafterpicture& operator=(const tagbarcodeafterpicture&) = delete;
    // The symbol, or "NO BAR CODE", will stand in the symbol's place: a layout that draws a
    // smaller picture beside it asks before it draws the picture.
    bool held() const;
    tagbarcoderesult draw();

  private:
    symbolplace place_;
    tagbarcoderesult result_;
    std::optional<tagsymbolkeepclear> keep_;
    std::unique_ptr<tagkeepbox> caption_; // the place of its "NO BAR CODE"
};

// The bend picture after the block (styles 13, 18 and 41): reduced (the picture scale, moved up
// as the scale asks) when the block held the symbol's place (the result's `held`: a symbol, or
// "NO BAR CODE" in its place, which the full picture would run into), else the default
// picture, at (x, y) twips.
void tagbarcodepicture(tagbendset& bend, std::int32_t x, std::int32_t y, bool held);

// The job tracker's QR code (job, release, tag number) at (x, y) tenths, when the tracker is
// in use.
void tagqrcode(const tagfieldarray& fields, double x, double y);
// The side in tenths of the QR code tagqrcode draws for the tag; 0 when none.
double tagqrcodeside(const tagfieldarray& fields);

} // namespace tlv
