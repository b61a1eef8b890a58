// Bar-code symbols: bytes encoded as a PDF417 or QR module grid (over libzint, the bytes taken
// as they are), turned by quarter turns, and drawn as a vector item of the print document.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

class printdoc;

// A module grid: `rows` rows of `width` cells, row-major, '1' a dark cell. A cell is `cellw`
// modules wide and `cellh` high: a PDF417 row is one row of cells 3 modules high.
struct symbolgrid {
    int width = 0;
    int rows = 0;
    std::string modules;
    int cellw = 1;
    int cellh = 1;

    bool dark(int row, int col) const { return modules[static_cast<std::size_t>(row * width + col)] == '1'; }
    // The grid as the print document's bars item takes it: rows joined by "\n".
    std::string text() const;
};

// The most characters any PDF417 symbol holds: every one of its data codewords carrying two
// characters of text compaction. A longer record fits no symbol.
constexpr std::size_t pdf417maxchars = 1850;

// PDF417 of the bytes with `columns` data columns and error-correction level 0 to 8; nothing
// when the bytes do not fit that many columns (or another encoding error, told in *why).
std::optional<symbolgrid> encodepdf417(std::string_view bytes, int columns, int eclevel, std::string* why = nullptr);
// QR code of the bytes (automatic size, level M); nothing when they do not fit.
std::optional<symbolgrid> encodeqr(std::string_view bytes, std::string* why = nullptr);

// The grid turned counter-clockwise by quarter turns (1 is 90 degrees, 2 180, 3 270).
symbolgrid rotategrid(const symbolgrid& grid, int quarterturns);

// The module a printer prints readable: the nearest whole number (at least one) of 1/300 inch
// to `twips`, so that a 300-, 600- or 1200-dot printer, and a PDF rendered at any of them,
// gives every module of a symbol the same whole number of dots.
double printermodule(double twips);

// Draws the grid with its top-left corner at (x, y) twips, each module `module` twips square
// as a printer prints it (printermodule), the corner on the 1/300-inch grid of the page.
bool drawsymbol(printdoc& doc, const symbolgrid& grid, double x, double y, double module);

} // namespace tlv
