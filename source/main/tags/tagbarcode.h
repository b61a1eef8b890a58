// The bar-code symbols of a tag page: the BVBS record as a PDF417 symbol, and the QR code that
// names the job, release and tag for the job-tracking service.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

class printdoc;

// Draws the text as a PDF417 symbol with its top-left corner at (x, y) inches, turned
// counter-clockwise by `rotation` (90, 180 and 270; any other value draws it upright). Narrow
// bar 0.025 cm, 3 data columns (more when the text does not fit 3; "NO BAR CODE" in its place
// when it fits none), error level from preference line 372 (2 when 0). Nothing with
// preference line 377 or an empty text. A record withheld for a missing dimension
// (`barcodewithheld`) prints "NO BAR CODE" inside the box its symbol would fill: across it,
// or along a turned symbol turned as it is, set smaller where it must be to stay inside.
// With "DEBUGBARCODE" the text is shown for change
// first (the change reaches the caller's text; Cancel gives "").
// With `rowroom` above 0 the symbol's rows stack into no more than that many inches (down the
// page upright, across it turned): the fewest data columns from 3 up that do (3 when none do).
// The narrow bar and the QR module print as whole dots of a 300-, 600- or 1200-dot printer
// (platform/barcode.h, printermodule): 0.025 cm becomes 3/300 inch, 0.07 cm 8/300 inch.
void drawpdf417barcode(printdoc& doc, std::string& text, double x, double y, int rotation, double rowroom = 0);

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

// "NO BAR CODE" at (x, y) inches, in the place of a symbol, counted for the run (nothing with
// preference line 377).
void drawnobarcode(printdoc& doc, double x, double y, nobarcode why);
// True when drawnobarcode prints the text for `why`: the tag was due a symbol and has none.
bool nobarcodeshown(nobarcode why);
// The width in inches of that text.
double nobarcodewidth();

// The run's message naming a line whose tags printed "NO BAR CODE" ("" when none did).
std::string nobarcodemessage(const withheldbarcodes& account, std::string_view line, std::string_view type,
                             std::string_view mark);

// The width and height in inches of the symbol drawpdf417barcode draws for the text turned by
// `rotation`; 0 x 0 when it draws none.
struct pdf417extent {
    double width = 0, height = 0;
};
pdf417extent pdf417symbolextent(std::string_view text, int rotation, double rowroom = 0);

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
