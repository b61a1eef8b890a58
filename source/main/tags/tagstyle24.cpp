#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/printdoc.h"
#include "tags/labeltags.h"
#include "tags/tagbarcodeblock.h"
#include "tags/taghelpers.h"

#include <algorithm>

namespace tlv {

// Small bar-code labels filling a sheet row by row: the grid of preference lines 321 to 326
// (rows and labels in a row below 1 count as 1), the place from the label's number in the run,
// two text lines and the bender bar code, which Hide Bender Bar Codes does not stop here.
void printtagstyle24(tagfieldarray& f, tagbendset&, bool newtag) {
    printdoc& doc = VSPrinter();
    const std::int32_t rows = std::max<std::int32_t>(1, cfg.labelrows);
    const std::int32_t across = std::max<std::int32_t>(1, cfg.labelsacross);
    // The run counts a pair's first label before drawing it and its second after: the second
    // (the one drawn without the new-tag flag) takes the place after the first.
    const std::int32_t n = std::max<std::int32_t>(1, tagnumber() + (newtag ? 0 : 1));
    const tagsheetslot place = tagslot(n, rows * across);
    if (n > 1 && place.slot == 1) tagpagestep();
    const std::int32_t r = (place.slot - 1) / across + 1;
    const std::int32_t c = place.slot - (r - 1) * across;
    const double X = (c - 1) * cfg.labelpitchx * 10 - 10 * cfg.labeloffsetx;
    const double Y = (r - 1) * cfg.labelpitchy * 10 - 10 * cfg.labeloffsety;

    doc.set_currentx(0);
    doc.set_currenty(0);
    resetprintfont();
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    tagtextxy(trimvalue(field(2)) + "  " + trimvalue(field(3)) + "  " + field(38) + "  " + field(5) + " Typ " +
                  trimvalue(field(14)),
              X - 3, Y - tagrow * 1.3);
    // The tag number ends clear of the symbol at X + 5 (set smaller when "TAG # 14" would not).
    tagtextfit(trimvalue(field(32)), X - 3, Y + tagrow * 1.5, 7.5);

    tagbarcodeoptions options;
    options.x = X / 10 + 0.5;
    options.y = Y / 10 + 0.02; // clear under the first text line
    options.length = tagbclength::direct;
    options.honourhide = false;
    tagbarcodeblock(f, options);
}

} // namespace tlv
