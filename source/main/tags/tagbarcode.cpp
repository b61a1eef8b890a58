// The bar-code symbols of a tag page.
#include "tags/tagbarcode.h"

#include "bending/checkedstep.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/barcode.h"
#include "platform/dialogs.h"
#include "platform/printdoc.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace tlv {

withheldbarcodes barcodewithheld;

namespace {

const bool tagbarcode_reset_registered = register_state_reset([] { barcodewithheld = {}; });

// True when a flat bar's record bends at a leg of length 0 ("l@" or "l0@" followed by a
// bend): the machine would bend twice at one point; or bends through no angle between two
// straight legs ("w0@l" of an offset typed without its offset). Two half turns around an
// empty leg are how the leg table writes a hooked bar whose middle leg is not given; they pass.
bool bendsatemptyleg(std::string_view record) {
    if (!record.starts_with("BF2D@")) return false;
    const std::size_t g = record.find("@G");
    if (g == std::string_view::npos) return false;
    struct leg {
        std::string length;
        int angle = 0;
        bool straight = true;
    };
    std::vector<leg> legs;
    std::size_t at = g + 2;
    while (at < record.size()) {
        const std::size_t end = record.find('@', at);
        if (end == std::string_view::npos) break;
        const std::string_view field = record.substr(at, end - at);
        at = end + 1;
        if (field.empty()) continue;
        if (field[0] == 'l' || field[0] == 'r') legs.push_back({std::string(field.substr(1)), 0, field[0] == 'l'});
        else if (field[0] == 'w' && !legs.empty()) legs.back().angle = to_int32(truncate_toward_zero(val(field.substr(1))));
        else break; // the check block or a test block: the geometry has ended
    }
    for (std::size_t i = 0; i + 1 < legs.size(); ++i)
        if (legs[i].straight && legs[i + 1].straight && legs[i].angle == 0) return true;
    for (std::size_t i = 1; i < legs.size(); ++i) {
        const bool empty = legs[i].length.empty() || val(legs[i].length) == 0;
        if (!empty || legs[i].angle == 0) continue;
        const bool halfturns = std::abs(legs[i].angle) == 180 && std::abs(legs[i - 1].angle) == 180;
        if (!halfturns) return true;
    }
    return false;
}

constexpr std::string_view nobarcodecaption = "NO BAR CODE";

void nobarcodetext(printdoc& doc, double left, double top) {
    doc.set_currentx(left);
    doc.set_currenty(top);
    doc.text(nobarcodecaption);
}

// "NO BAR CODE" in the box (twips) a symbol turned by `turns` quarter turns would fill, 0.01
// inch inside its sides (the symbol's corner is moved to the printer's dots): across it at its
// top-left when it fits; else along a turned symbol's length, turned as the symbol is, when
// that holds it larger; set smaller as far as it must to stay inside the box.
void nobarcodeinbox(printdoc& doc, double left, double top, double width, double height, int turns) {
    constexpr double inset = 0.01 * 1440;
    if (width > 4 * inset && height > 4 * inset) {
        left += inset;
        top += inset;
        width -= 2 * inset;
        height -= 2 * inset;
    }
    const double across = doc.textwidth(nobarcodecaption), high = doc.textheight();
    if (!(across > 0) || !(high > 0)) {
        nobarcodetext(doc, left, top);
        return;
    }
    const double flat = std::min({1.0, width / across, height / high});
    const bool sideways = turns % 2 == 1;
    const double along = sideways ? std::min({1.0, height / across, width / high}) : 0;
    const double scale = along > flat ? along : flat;
    const double points = doc.fontsize();
    if (scale < 1) doc.set_fontsize(points * scale);
    if (along > flat) {
        // Turned a quarter left it reads up from the box's top end; turned right, down.
        const double w = doc.textwidth(nobarcodecaption), h = doc.textheight();
        const std::int16_t angle = doc.textangle();
        doc.set_textangle(turns == 1 ? 900 : 2700);
        if (turns == 1) nobarcodetext(doc, left + (width - h) / 2, top + w);
        else nobarcodetext(doc, left + (width + h) / 2, top);
        doc.set_textangle(angle);
    } else {
        nobarcodetext(doc, left, top);
    }
    if (scale < 1) doc.set_fontsize(points);
}

void notewithheld(nobarcode why) {
    ++barcodewithheld.count;
    if (barcodewithheld.reason == nobarcode::none) barcodewithheld.reason = why;
}

constexpr double twips_per_cm = 1440 / 2.54;
constexpr double narrow_bar_cm = 0.025;

int errorlevel() {
    const auto level = roundtoint(cfg.parmline372);
    if (!level || *level == 0 || *level < 0 || *level > 8) return 2;
    return *level;
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

std::string tagbarcodefield(const std::vector<std::string>& f, std::size_t n) { return n < f.size() ? f[n] : std::string(); }

std::string qrvalue(std::string_view s) { return "\"" + replaceall(s, "\"", "\"\"") + "\""; }

} // namespace

int pdf417columns(std::string_view text, int eclevel) {
    for (int columns = 3; columns <= 30; ++columns)
        if (encodepdf417(text, columns, eclevel)) return columns;
    return 0;
}

namespace {

// The narrow bar as it prints (twips): a whole number of printer dots.
double narrowbar() { return printermodule(narrow_bar_cm * twips_per_cm); }

// The symbol of the text: 3 data columns, or the fewest that hold it; with `rowroom` above 0,
// the fewest from 3 up whose rows stack into that many inches (3 when none do).
std::optional<symbolgrid> tagpdf417grid(std::string_view text, double rowroom) {
    cfg.parmline370 = 3;
    const int level = errorlevel();
    std::optional<symbolgrid> first;
    for (int columns = static_cast<int>(cfg.parmline370); columns <= 30; ++columns) {
        std::optional<symbolgrid> grid = encodepdf417(text, columns, level);
        if (!grid) continue;
        if (!(rowroom > 0) || grid->rows * grid->cellh * narrowbar() <= rowroom * 1440) return grid;
        if (!first) first = std::move(grid);
    }
    return first;
}

int tagpdf417turns(int rotation) { return rotation == 90 ? 1 : rotation == 180 ? 2 : rotation == 270 ? 3 : 0; }

} // namespace

pdf417extent pdf417symbolextent(std::string_view text, int rotation, double rowroom) {
    if (cfg.parmline377 || text.empty()) return {};
    const std::optional<symbolgrid> grid = tagpdf417grid(text, rowroom);
    if (!grid) return {};
    const symbolgrid g = rotategrid(*grid, tagpdf417turns(rotation));
    const double module = narrowbar() / 1440;
    return {g.width * g.cellw * module, g.rows * g.cellh * module};
}

void drawpdf417barcode(printdoc& doc, std::string& text, double x, double y, int rotation, double rowroom) {
    if (cfg.parmline377) return;
    const double left = x * 1440, top = y * 1440;
    if (barcodewithheld.lacksdimension && !text.empty() && bendsatemptyleg(text)) {
        notewithheld(nobarcode::missingdimension);
        // In the place the layout gave the record's symbol, which may be narrower than the text.
        const pdf417extent box = pdf417symbolextent(text, rotation, rowroom);
        if (box.width > 0 && box.height > 0)
            nobarcodeinbox(doc, left, top, box.width * 1440, box.height * 1440, tagpdf417turns(rotation));
        else
            nobarcodetext(doc, left, top);
        return;
    }
    if (cfg.debugbarcode)
        text = inputbox("This is your upcoming barcode. Modify it if you wish.", "Bar Code Debug", text);
    if (text.empty()) return;
    const std::optional<symbolgrid> grid = tagpdf417grid(text, rowroom);
    if (!grid) {
        nobarcodetext(doc, left, top);
        return;
    }
    drawsymbol(doc, rotategrid(*grid, tagpdf417turns(rotation)), left, top, narrowbar());
}

bool nobarcodeshown(nobarcode why) { return !cfg.parmline377 && why != nobarcode::none && why != nobarcode::notdue; }

void drawnobarcode(printdoc& doc, double x, double y, nobarcode why) {
    if (!nobarcodeshown(why)) return;
    notewithheld(why);
    nobarcodetext(doc, x * 1440, y * 1440);
}

double nobarcodewidth() { return VSPrinter().textwidth(nobarcodecaption) / 1440; }

std::string nobarcodemessage(const withheldbarcodes& account, std::string_view line, std::string_view type,
                             std::string_view mark) {
    if (account.count <= 0) return {};
    const std::string who = "Line " + std::string(line) + " (bend type " + std::string(type) + ", mark " +
                            std::string(mark) + ")";
    std::string what;
    switch (account.lacksdimension ? nobarcode::missingdimension : account.reason) {
    case nobarcode::missingdimension: what = " lacks a bend dimension"; break;
    case nobarcode::notype: what = ": its bend type has no bar-code shape"; break;
    case nobarcode::dimensions: what = ": its dimensions make no shape of its bend type that a bar code describes"; break;
    case nobarcode::fullturn: what = " bends an arc past a full turn, which a bar code cannot describe"; break;
    case nobarcode::length: what = ": its legs and arcs do not add up to its length"; break;
    case nobarcode::quantity: what = ": its quantity is more than a bar code holds"; break;
    default: what = ": its bar code could not be made"; break;
    }
    return who + what + ": its tags print \"NO BAR CODE\" in place of the bar code.";
}

std::string buildqrcodetext(const std::vector<std::string>& f, std::string_view release) {
    const std::string tag = trimvalue(replaceall(replaceall(upper(tagbarcodefield(f, 32)), "TAG", ""), "#", ""));
    return qrvalue(trimvalue(tagbarcodefield(f, 37))) + "," + qrvalue(trimvalue(release)) + "," + qrvalue(tag);
}

namespace {
// The QR module of preference line 488 (cm; 0.07 when 0), in twips.
double qrmodule() { return (cfg.jtmqrmodulesize > 0 ? cfg.jtmqrmodulesize : 0.07) * twips_per_cm; }
} // namespace

void barcodeZAR(printdoc& doc, std::string& text, double x, double y) {
    if (!cfg.jobtrackerused || cfg.parmline377) return;
    if (cfg.debugbarcode)
        text = inputbox("This is your upcoming QRcode. Modify it if you wish.", "QRcode Debug", text);
    if (text.empty()) return;
    std::string why;
    const auto grid = encodeqr(text, &why);
    if (!grid) {
        if (cfg.debugbarcode) inputbox("Error in barcodeZAR.", "ZAR QRcode Debug Error", why);
        return;
    }
    drawsymbol(doc, *grid, x * 144, y * 144, qrmodule());
}

double qrcodeside(std::string_view text) {
    if (!cfg.jobtrackerused || cfg.parmline377 || text.empty()) return 0;
    const auto grid = encodeqr(text);
    return grid ? grid->width * printermodule(qrmodule()) / 144 : 0;
}

} // namespace tlv
