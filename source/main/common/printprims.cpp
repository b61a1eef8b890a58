// The print primitives.
#include "common/printprims.h"

#include <algorithm>
#include <array>

#include "common/materials.h"
#include "common/number.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "records/barline.h"

#include <cmath>

namespace tlv {

void resetprintfont() {
    printdoc& d = VSPrinter();
    for (int round = 0; round < 2; ++round) {
        d.set_fontname("courier");
        d.set_fontbold(false);
        d.set_fontsize(10.4);
        d.set_fontsize(12);
        d.set_textcolor(0);
    }
}

void setroman8font() {
    printdoc& d = VSPrinter();
    for (int round = 0; round < 2; ++round) {
        d.set_fontname("roman-8");
        d.set_fontbold(false);
        d.set_fontitalic(true);
        d.set_fontsize(cfg.printfontsize);
        d.set_textcolor(0);
    }
}

void settagfont() {
    printdoc& d = VSPrinter();
    d.set_fontname(isblank(cfg.tagfontname) ? std::string("courier") : cfg.tagfontname);
    d.set_fontsize(cfg.tagfontsize == 0 ? 12.0 : cfg.tagfontsize);
    d.set_fontbold(cfg.tagfontbold);
    d.set_textcolor(0);
}

void setboldarialfont(float size, printcolour colour) {
    printdoc& d = VSPrinter();
    for (int round = 0; round < 2; ++round) {
        d.set_fontname("Courier");
        d.set_fontname("Arial");
        d.set_fontbold(true);
        d.set_fontsize(size);
        d.set_textcolor(colour);
    }
}

double fittingfontsize(std::string_view text, double size, double room) {
    printdoc& d = VSPrinter();
    const double kept = d.fontsize();
    d.set_fontsize(size);
    const double width = d.textwidth(text);
    d.set_fontsize(kept);
    if (width <= room || width <= 0) return size;
    // Widths grow with the size (one unhinted font engine); a tenth of a point below keeps
    // the rounding of the glyph advances inside the room.
    return std::max(1.0, std::floor(size * room / width * 10) / 10 - 0.1);
}

namespace {
// Bold or plain Arial of the size and colour at whole twips, the text trimmed, then the font reset.
void placetextat(std::string_view text, double x, double y, float size, printcolour colour, bool bold) {
    setboldarialfont(size, colour);
    printdoc& d = VSPrinter();
    d.set_fontbold(bold);
    d.set_currentx(std::floor(x * 144));
    d.set_currenty(std::floor(y * 144));
    d.text(rtrimnul(text));
    resetprintfont();
}
} // namespace

void printboldtextat(std::string_view text, double x, double y, float size, printcolour colour) {
    placetextat(text, x, y, size, cfg.tagvariation == 3851 ? 0 : colour, true);
}

void printplaintextat(std::string_view text, double x, double y, float size, printcolour colour) {
    placetextat(text, x, y, size, colour, false);
}

void printcentredtext(std::string_view text, double x, double y, float size, printcolour colour) {
    setboldarialfont(size, colour);
    printdoc& d = VSPrinter();
    const double w = d.textwidth(text);
    d.set_currentx((x - w / 144 / 2) * 144);
    d.set_currenty(y * 144);
    d.text(text);
    resetprintfont();
}

void printtextatkeepfont(std::string_view text, double x, double y, float size, printcolour colour) {
    setboldarialfont(size, colour);
    printdoc& d = VSPrinter();
    d.set_currentx(x * 144);
    d.set_currenty(y * 144);
    d.text(text);
}

void printspacedtext(std::string_view text, std::int32_t x, std::int32_t y, std::int16_t slotcount, float width) {
    if (isblank(text)) return;
    printdoc& d = VSPrinter();
    const double step = static_cast<double>(width) * 1440.0 / (slotcount + 1.0);
    const double edge = d.textwidth("E");
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = text[i];
        // A blank leaves no ink; the places of the others do not depend on it.
        if (c == ' ' || c == '\0') continue;
        const double prev = i == 0 ? edge : d.textwidth(text.substr(i - 1, 1));
        const double next = i + 1 == n ? edge : d.textwidth(text.substr(i + 1, 1));
        d.set_currentx(x + step * static_cast<double>(i + 1) + (prev - next) / 4 - d.textwidth(text.substr(i, 1)) / 2);
        d.set_currenty(y);
        d.text(text.substr(i, 1));
    }
}

std::string printfontcaption(std::string_view name, double size) {
    const std::string shown = isblank(name) ? VSPrinter().fontname() : trimvalue(name);
    return shown + "  " + numtext(size) + " Point";
}

void setpaperletter() { VSPrinter().set_papersize(paper_letter); }

namespace {
void setpaperorusersize(std::int16_t code, double width, double height) {
    printdoc& d = VSPrinter();
    if (!d.set_papersize(code)) pauseseconds(0.001f);
    if (d.papersize() == code) return;
    if (!d.set_papersize(paper_user)) pauseseconds(0.001f);
    if (!d.set_paperwidth(width)) pauseseconds(0.001f);
    if (!d.set_paperheight(height)) pauseseconds(0.001f);
}
} // namespace

void setpaper11x17() { setpaperorusersize(paper_11x17, 15840, 24480); }

void setpaperlegal() { setpaperorusersize(paper_legal, 12240, 20160); }

void setpaperbinfromsetup() {
    if (cfg.papersource != 0) VSPrinter().set_paperbin(cfg.papersource);
}

void drawreportline(bool boxed, std::int16_t row, double left, double right, std::int16_t) {
    printdoc& d = VSPrinter();
    const double y = row * 1440.0 / 6;
    const double top = y - 1440.0 / 40;
    const double bottom = boxed ? y + 1440.0 / 6 - 36 : y + 2880.0 / 6 - 36;
    d.set_brushstyle(1); // an outline
    d.drawrectangle(left * 1440 / 10, top, right * 1440 / 10, bottom);
}

double linearfeetfromweight(const barline& line) {
    return lengthfromweight(line.lineweightlbs, line.szgr) / 48.0;
}

printcolour palettecolour(int n) {
    static constexpr std::array<printcolour, 16> colours = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    return colours[static_cast<std::size_t>(std::clamp(n, 0, 15))];
}

} // namespace tlv
