// The bar-code symbols of a tag page.
#include "tags/tagbarcode.h"

#include "bending/checkedstep.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/barcode.h"
#include "platform/dialogs.h"
#include "platform/printdoc.h"

namespace tlv {

namespace {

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

std::optional<symbolgrid> tagpdf417grid(std::string_view text) {
    cfg.parmline370 = 3;
    const int level = errorlevel();
    std::optional<symbolgrid> grid;
    for (int columns = static_cast<int>(cfg.parmline370); columns <= 30 && !grid; ++columns)
        grid = encodepdf417(text, columns, level);
    return grid;
}

int tagpdf417turns(int rotation) { return rotation == 90 ? 1 : rotation == 180 ? 2 : rotation == 270 ? 3 : 0; }

} // namespace

pdf417extent pdf417symbolextent(std::string_view text, int rotation) {
    if (cfg.parmline377 || text.empty()) return {};
    const std::optional<symbolgrid> grid = tagpdf417grid(text);
    if (!grid) return {};
    const symbolgrid g = rotategrid(*grid, tagpdf417turns(rotation));
    const double module = narrow_bar_cm / 2.54;
    return {g.width * g.cellw * module, g.rows * g.cellh * module};
}

void drawpdf417barcode(printdoc& doc, std::string& text, double x, double y, int rotation) {
    if (cfg.parmline377) return;
    if (cfg.debugbarcode)
        text = inputbox("This is your upcoming barcode. Modify it if you wish.", "Bar Code Debug", text);
    if (text.empty()) return;
    const std::optional<symbolgrid> grid = tagpdf417grid(text);
    const double left = x * 1440, top = y * 1440;
    if (!grid) {
        doc.set_currentx(left);
        doc.set_currenty(top);
        doc.text("NO BAR CODE");
        return;
    }
    drawsymbol(doc, rotategrid(*grid, tagpdf417turns(rotation)), left, top, narrow_bar_cm * twips_per_cm);
}

std::string buildqrcodetext(const std::vector<std::string>& f, std::string_view release) {
    const std::string tag = trimvalue(replaceall(replaceall(upper(tagbarcodefield(f, 32)), "TAG", ""), "#", ""));
    return qrvalue(trimvalue(tagbarcodefield(f, 37))) + "," + qrvalue(trimvalue(release)) + "," + qrvalue(tag);
}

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
    const double module_cm = cfg.jtmqrmodulesize > 0 ? cfg.jtmqrmodulesize : 0.07;
    drawsymbol(doc, *grid, x * 144, y * 144, module_cm * twips_per_cm);
}

} // namespace tlv
