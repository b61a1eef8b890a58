// The bar-code symbols of a tag page: the BVBS record as a PDF417 symbol, and the QR code that
// names the job, release and tag for the job-tracking service.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

class printdoc;
class picturekeepclear;
class tagkeepbox;
enum class nobarcode;

// Where a tag's PDF417 symbol may stand: its top-left corner at (x, y) inches from the page
// corner, turned counter-clockwise by `rotation` (90, 180 and 270; any other value upright),
// its rows stacked into `rowroom` inches as below, and the area of its tag it stays inside
// (inches from the page corner; all 0: the page, 0.05 inch in from its edges).
struct symbolplace {
    double x = 0, y = 0;
    int rotation = 0;
    double rowroom = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Draws the text as a PDF417 symbol at its place. Narrow bar 0.025 cm, 3 data columns (more
// when the text does not fit 3; "NO BAR CODE" in its place when it fits none), error level
// from preference line 372 (2 when 0). Nothing with preference line 377 or an empty text.
// The symbol stands inside its tag's area and 0.04 inch clear of everything its page holds
// already (texts, rules, pictures, other symbols): of the column counts from 3 up, the first
// at which it does so at its corner, or moved left just far enough to end clear of what lies
// on its right (a text, a rule or the area's edge), or right just far enough to start clear
// of one that reaches past its corner, or down just below one that reaches into its top half.
// Where it does at none, the same search runs out to the page's edge (when the place gives
// no area); where it does nowhere, it stands at its corner as the layout gives it, when it is
// inside the area (or the page) there and no text's letters nor symbol reach into it further
// than 0.04 inch both ways (a rule under it, or a text near it, does not stop it). Where it is not, "NO BAR CODE" stands in its place
// (clear of the rest, set smaller where it must be, whole inside the tag's area), counted for
// the run as a record too large for its place (nobarcode::room); a text that fits no symbol at
// all puts it there too, counted as a record longer than any symbol holds (nobarcode::toolong). A record withheld for a missing dimension
// (`barcodewithheld`) prints "NO BAR CODE" inside the box its symbol would fill: across it,
// or along a turned symbol turned as it is, set smaller where it must be to stay inside. With
// "DEBUGBARCODE" the text is shown for change first (the change reaches the caller's text;
// Cancel gives ""). With `rowroom` above 0 the symbol's rows stack into no more than that
// many inches (down the page upright, across it turned) where a column count allows.
// The narrow bar and the QR module print as whole dots of a 300-, 600- or 1200-dot printer
// (platform/barcode.h, printermodule): 0.025 cm becomes 3/300 inch, 0.07 cm 8/300 inch.
// True when the symbol was drawn; else `why`, when given, says why "NO BAR CODE" stands there
// (room, missingdimension), or is left as it was.
bool drawpdf417barcode(printdoc& doc, std::string& text, const symbolplace& place, nobarcode* why = nullptr);
bool drawpdf417barcode(printdoc& doc, std::string& text, double x, double y, int rotation, double rowroom = 0);

// Why a tag of a bar-code style carries no record.
enum class nobarcode {
    none,             // it carries one
    notdue,           // none is due: bar codes off or hidden, a straight bar, an item, a size the
                      // bar-code size list leaves out, a bar in space with line 438
    missingdimension, // a bent bar lacking a bend dimension its shape needs
    notype,           // its bend type has no bar-code shape
    dimensions,       // its dimensions make no shape of its bend type
    fullturn,         // it bends an arc past a full turn
    length,           // its legs and arcs do not add up to its length
    quantity,         // its quantity is more than a record holds
    room,             // its symbol is larger than its place on the tag holds
    toolong,          // its record is longer than any symbol holds
    error,            // the record could not be built (the error box said so)
};

// The tag run's account of the tags of one line that print "NO BAR CODE" in place of a symbol,
// so that the run names the line once. `lacksdimension` is set while the run draws the tags of
// a bent line that lacks a bend dimension its shape needs: a record of such a tag that bends at
// a leg of length 0 would have the bending machine bend twice at one point, so no symbol is
// drawn. `count` counts the tags, `reason` is the first reason; the run clears the account.
struct withheldbarcodes {
    bool lacksdimension = false;
    int count = 0;
    nobarcode reason = nobarcode::none;
};
extern withheldbarcodes barcodewithheld;

// "NO BAR CODE" in the place of a symbol, counted for the run (nothing with preference line
// 377): at its corner, upright, or along a turned symbol's place turned as it is, clear of what
// the page holds there and inside the tag's area, set smaller where it must be.
void drawnobarcode(printdoc& doc, const symbolplace& place, nobarcode why);
void drawnobarcode(printdoc& doc, double x, double y, nobarcode why);
// True when drawnobarcode prints the text for `why`: the tag was due a symbol and has none.
bool nobarcodeshown(nobarcode why);
// The width in inches of that text.
double nobarcodewidth();

// The run's message naming a line whose tags printed "NO BAR CODE" ("" when none did).
std::string nobarcodemessage(const withheldbarcodes& account, std::string_view line, std::string_view type,
                             std::string_view mark);

// The box in inches from the page corner that drawpdf417barcode fills with the text's symbol
// at its place on the document's current page (the width and height of the symbol as drawn,
// turned or not, at the corner it takes); 0 x 0 when it draws none there.
struct pdf417extent {
    double x = 0, y = 0, width = 0, height = 0;
};
pdf417extent pdf417symbolextent(const printdoc& doc, std::string_view text, const symbolplace& place);

// While one lives, the bend pictures drawn keep their values, words and type label clear of
// the box the text's symbol fills at its place on the current page as the page is now
// (pdf417symbolextent), so that the symbol drawn after the picture stands there: the
// picture's texts move, or are set smaller, before the symbol does; so do the tag's texts it
// fits (tagtextclear) while it lives. Nothing is kept clear when no symbol would be drawn.
class tagsymbolkeepclear {
  public:
    tagsymbolkeepclear(std::string_view text, const symbolplace& place);
    ~tagsymbolkeepclear();
    tagsymbolkeepclear(const tagsymbolkeepclear&) = delete;
    tagsymbolkeepclear& operator=(const tagsymbolkeepclear&) = delete;

  private:
    std::unique_ptr<picturekeepclear> keep_;
    std::unique_ptr<tagkeepbox> texts_;
};

// "job","release","tag": field 37, the release text, field 32 upper-cased without "TAG" and
// "#"; each trimmed, an embedded quote doubled.
std::string buildqrcodetext(const std::vector<std::string>& tagfields, std::string_view release);

// Draws the text as a QR code at (x, y) tenths of an inch, modules of preference line 488 cm
// (0.07 when 0); only while the job-tracking service is in use and bar codes are on.
void barcodeZAR(printdoc& doc, std::string& text, double x, double y);
// The side in tenths of an inch of the QR code barcodeZAR draws for the text; 0 when none.
double qrcodeside(std::string_view text);

// The PDF417 columns chosen for a text (3, or the fewest that fit up to 30); 0 when none does.
int pdf417columns(std::string_view text, int eclevel);

} // namespace tlv
