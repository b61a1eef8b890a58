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
// preference line 377 or an empty text. With "DEBUGBARCODE" the text is shown for change
// first (the change reaches the caller's text; Cancel gives "").
// With `rowroom` above 0 the symbol's rows stack into no more than that many inches (down the
// page upright, across it turned): the fewest data columns from 3 up that do (3 when none do).
// The narrow bar and the QR module print as whole dots of a 300-, 600- or 1200-dot printer
// (platform/barcode.h, printermodule): 0.025 cm becomes 3/300 inch, 0.07 cm 8/300 inch.
void drawpdf417barcode(printdoc& doc, std::string& text, double x, double y, int rotation, double rowroom = 0);

// Set by the tag run while it draws the tags of a bent line that lacks a bend dimension its
// shape needs. A record of such a tag that bends at a leg of length 0 would have the bending
// machine bend twice at one point: no symbol is drawn, "NO BAR CODE" stands in its place.
// `pdf417withheldcount` counts the symbols so left out; the run clears both.
extern bool pdf417withheld;
extern int pdf417withheldcount;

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
