// The logo picture: a few filled shapes and block letters from a 5 x 7 pattern, encoded as
// an RLE8 Windows bitmap.
#include "setup/logopicture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tlv {

namespace {

enum colour : std::uint8_t { navy, white, steel, darksteel, lightblue, colour_count };

// Blue, green, red of each palette entry.
constexpr std::array<std::array<std::uint8_t, 3>, colour_count> palette = {{
    {0x5A, 0x24, 0x10}, // navy
    {0xFF, 0xFF, 0xFF}, // white
    {0xA8, 0xA4, 0x9C}, // steel
    {0x5C, 0x58, 0x54}, // dark steel (the ribs)
    {0xE0, 0xB0, 0x70}, // light blue (the frame)
}};

struct glyph {
    char ch;
    std::array<std::string_view, 7> rows;
};

// The letters the logo uses, 5 x 7, '#' for a dot.
constexpr glyph glyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'G', {" ####", "#    ", "#    ", "#  ##", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {',', {"     ", "     ", "     ", "     ", "     ", "  #  ", " #   "}},
    {' ', {"     ", "     ", "     ", "     ", "     ", "     ", "     "}},
};

class canvas {
public:
    canvas() : pixels_(static_cast<size_t>(logo_width) * logo_height, navy) {}

    void fill(int left, int top, int width, int height, colour c) {
        for (int y = std::max(top, 0); y < std::min(top + height, logo_height); ++y)
            for (int x = std::max(left, 0); x < std::min(left + width, logo_width); ++x)
                pixels_[static_cast<size_t>(y) * logo_width + static_cast<size_t>(x)] = c;
    }

    // Block letters, each dot `scale` pixels square, one dot column between letters; the
    // text centred across the picture with its top at `top`.
    void text(std::string_view s, int top, int scale, colour c) {
        const int advance = 6 * scale;
        int left = (logo_width - (static_cast<int>(s.size()) * advance - scale)) / 2;
        for (char ch : s) {
            for (const glyph& g : glyphs) {
                if (g.ch != ch) continue;
                for (int r = 0; r < 7; ++r)
                    for (int col = 0; col < 5; ++col)
                        if (g.rows[static_cast<size_t>(r)][static_cast<size_t>(col)] == '#')
                            fill(left + col * scale, top + r * scale, scale, scale, c);
            }
            left += advance;
        }
    }

    std::uint8_t at(int x, int y) const { return pixels_[static_cast<size_t>(y) * logo_width + static_cast<size_t>(x)]; }

private:
    std::vector<std::uint8_t> pixels_;
};

// A deformed bar with two 90-degree bends down at its ends, its ribs across it.
void bentbar(canvas& c) {
    constexpr int left = 140, right = 644, top = 262, thick = 18, leg = 70;
    c.fill(left, top, right - left, thick, steel);
    c.fill(left, top, thick, leg, steel);
    c.fill(right - thick, top, thick, leg, steel);
    for (int x = left + thick + 6; x < right - thick - 4; x += 14) c.fill(x, top, 4, thick, darksteel);
    for (int y = top + thick + 6; y < top + leg - 4; y += 14) {
        c.fill(left, y, thick, 4, darksteel);
        c.fill(right - thick, y, thick, 4, darksteel);
    }
}

void put16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Rows from the bottom up, each as runs of (count, colour) ended by 0 0; then 0 1.
std::string rle8(const canvas& c) {
    std::string out;
    for (int y = logo_height - 1; y >= 0; --y) {
        int x = 0;
        while (x < logo_width) {
            const std::uint8_t v = c.at(x, y);
            int run = 1;
            while (x + run < logo_width && run < 255 && c.at(x + run, y) == v) ++run;
            out += static_cast<char>(run);
            out += static_cast<char>(v);
            x += run;
        }
        out += '\0';
        out += '\0';
    }
    out += '\0';
    out += '\1';
    return out;
}

} // namespace

std::string logopicture() {
    canvas c;
    c.fill(12, 12, logo_width - 24, 3, lightblue);
    c.fill(12, logo_height - 15, logo_width - 24, 3, lightblue);
    c.fill(12, 12, 3, logo_height - 24, lightblue);
    c.fill(logo_width - 15, 12, 3, logo_height - 24, lightblue);
    c.text("TALVERN", 118, 14, white);
    bentbar(c);
    c.text("REBAR DETAILING, TAGS AND SHIPPING", 392, 3, white);

    const std::string data = rle8(c);
    constexpr std::uint32_t headers = 14 + 40 + 4 * colour_count;
    std::string bmp = "BM";
    put32(bmp, headers + static_cast<std::uint32_t>(data.size()));
    put32(bmp, 0);
    put32(bmp, headers);
    put32(bmp, 40);
    put32(bmp, logo_width);
    put32(bmp, logo_height); // positive: bottom-up
    put16(bmp, 1);           // planes
    put16(bmp, 8);           // bits a pixel
    put32(bmp, 1);           // BI_RLE8
    put32(bmp, static_cast<std::uint32_t>(data.size()));
    put32(bmp, 3780); // 96 dpi in pixels a metre
    put32(bmp, 3780);
    put32(bmp, colour_count);
    put32(bmp, 0);
    for (const auto& bgr : palette) {
        for (std::uint8_t b : bgr) bmp += static_cast<char>(b);
        bmp += '\0';
    }
    return bmp + data;
}

} // namespace tlv
