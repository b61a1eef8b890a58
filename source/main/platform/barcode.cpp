// The bar-code symbols over libzint.
#include "platform/barcode.h"

#include "platform/printdoc.h"

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tlv {

namespace {

struct zint_deleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
using zint_ptr = std::unique_ptr<zint_symbol, zint_deleter>;

// The two options depend on the symbology: for PDF417 the error-correction level and the columns,
// for QR the level and the version, 0 meaning automatic. `why` may be null and is filled only when
// the encoding itself fails.
std::optional<symbolgrid> encode(int symbology, std::string_view bytes, int option1, int option2, std::string* why) {
    zint_ptr s(ZBarcode_Create());
    if (!s) return std::nullopt;
    s->symbology = symbology;
    s->input_mode = DATA_MODE;
    s->option_1 = option1;
    s->option_2 = option2;
    const int rc = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<int>(bytes.size()));
    // Codes below ZINT_ERROR are warnings; the symbol exists and is used.
    if (rc >= ZINT_ERROR) {
        if (why) *why = s->errtxt;
        return std::nullopt;
    }
    symbolgrid g;
    g.width = s->width;
    g.rows = s->rows;
    if (g.width <= 0 || g.rows <= 0) return std::nullopt;
    g.modules.assign(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.rows), '0');
    // libzint packs eight modules to a byte, lowest bit first: column 10 is bit 2 of byte 1.
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.width; ++c)
            if ((s->encoded_data[r][c >> 3] >> (c & 7)) & 1)
                g.modules[static_cast<std::size_t>(r * g.width + c)] = '1';
    // The rows of a stacked symbol share one height (3 modules for PDF417).
    if (symbology == BARCODE_PDF417) g.cellh = std::max(1, static_cast<int>(std::lround(s->row_height[0] > 0 ? s->row_height[0] : 3)));
    return g;
}

} // namespace

std::string symbolgrid::text() const {
    std::string out;
    out.reserve(modules.size() + static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        if (r) out += '\n';
        out.append(modules, static_cast<std::size_t>(r * width), static_cast<std::size_t>(width));
    }
    return out;
}

std::optional<symbolgrid> encodepdf417(std::string_view bytes, int columns, int eclevel, std::string* why) {
    // Out-of-range arguments return nothing and leave `why` untouched.
    if (columns < 1 || columns > 30 || eclevel < 0 || eclevel > 8) return std::nullopt;
    // A PDF417 row is 17 modules per data column plus 69 for the start and stop patterns and the
    // two row indicators, so 4 columns must come out 137 wide.
    auto grid = encode(BARCODE_PDF417, bytes, eclevel, columns, why);
    // libzint widens a symbol whose data does not fit the columns asked for: that is no fit.
    if (grid && grid->width != 69 + 17 * columns) {
        if (why) *why = "too long for " + std::to_string(columns) + " columns";
        return std::nullopt;
    }
    return grid;
}

std::optional<symbolgrid> encodeqr(std::string_view bytes, std::string* why) {
    return encode(BARCODE_QRCODE, bytes, 2, 0, why);
}

symbolgrid rotategrid(const symbolgrid& g, int quarterturns) {
    // The remainder of a negative number is negative in C++; adding 4 brings it into 0 to 3, so -1
    // becomes 3.
    quarterturns = ((quarterturns % 4) + 4) % 4;
    if (quarterturns == 0) return g;
    symbolgrid out;
    const bool swap = quarterturns % 2 == 1;
    out.width = swap ? g.rows : g.width;
    out.rows = swap ? g.width : g.rows;
    // The cell's shape turns with the grid: a PDF417 cell 1 wide and 3 high becomes 3 wide and 1
    // high.
    out.cellw = swap ? g.cellh : g.cellw;
    out.cellh = swap ? g.cellw : g.cellh;
    out.modules.assign(g.modules.size(), '0');
    for (int r = 0; r < out.rows; ++r)
        for (int c = 0; c < out.width; ++c) {
            // Finds the source cell for each target cell. With 3 columns, 2 rows and one turn,
            // target (0, 0) reads row 0, column 2: the top right corner moves to the top left.
            int sr = 0, sc = 0;
            if (quarterturns == 1) { sr = c; sc = g.width - 1 - r; }        // counter-clockwise
            else if (quarterturns == 2) { sr = g.rows - 1 - r; sc = g.width - 1 - c; }
            else { sr = g.rows - 1 - c; sc = r; }
            out.modules[static_cast<std::size_t>(r * out.width + c)] = g.dark(sr, sc) ? '1' : '0';
        }
    return out;
}

double printermodule(double twips) {
    // There are 1440 twips to the inch, so a dot is 4.8 twips. A module of 10 twips becomes 2
    // dots, 9.6 twips; one of 1 twip is raised to a single dot, 4.8.
    constexpr double dot = 1440.0 / 300;
    return std::max(1.0, std::round(twips / dot)) * dot;
}

bool drawsymbol(printdoc& doc, const symbolgrid& grid, double x, double y, double module) {
    // Written as a negation so that a NaN module is refused too.
    if (grid.width <= 0 || grid.rows <= 0 || !(module > 0)) return false;
    constexpr double dot = 1440.0 / 300;
    // The module is rounded before the far corner is worked out from it, so the box spans a whole
    // number of dots per module.
    module = printermodule(module);
    x = std::round(x / dot) * dot;
    y = std::round(y / dot) * dot;
    return doc.drawbars(grid.text(), x, y, x + grid.width * grid.cellw * module, y + grid.rows * grid.cellh * module);
}

} // namespace tlv
