// Bar-line descriptions of QuickBooks documents.
#include "quickbooks/qbbardesc.h"

#include "barlist/bendtypefamilies.h"
#include "barlist/linecategories.h"
#include "common/barsize.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/matline.h"
#include "weights/bundlingtable.h"

namespace tlv {

namespace qbbardesc_detail {

// Turns a bar line into one line of text for a QuickBooks document and fits it to a fixed width.
// The description is chosen by the first case that applies, in the order accessory, stock,
// straight, bent, and bent bars have their dimensions added. A line that fits no case gives an
// empty text, which passes through the cut unchanged.
const matline* material(std::string_view size) {
    const int m = materialindex(size);
    if (m < 1 || m > matcount || static_cast<std::size_t>(m) >= mattable.size()) return nullptr;
    return &mattable[static_cast<std::size_t>(m)];
}

std::string rtrimblanks(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return std::string(s.substr(0, n));
}

std::string describe(const barline& original) {
    barline line = original;
    const std::string t = trimvalue(line.typ.str());
    const std::string s = trimvalue(line.szgr.str());
    const std::string z = "#" + trimvalue(static_cast<std::int32_t>(sizenumberfromtext(s)));
    const std::string l = trimvalue(lengthtotext(line.taglen));
    if (isaccessoryline(line)) {
        if (ucase(s).find("CABLE") != std::string::npos) {
            std::string len = l;
            // Imperial lengths are in quarter inches, 48 to the foot: 960 prints as 20'. A length
            // that is not whole feet keeps the general length text.
            if (app.imperialmode && line.taglen % 48 == 0) len = trimvalue(line.taglen / 48) + "'";
            return s + " x " + len;
        }
        const matline* m = material(s);
        return m ? s + ": " + m->mat12.str() : std::string();
    }
    const matline* m = material(s);
    const std::string w = m ? m->wtfactor.str() : std::string();
    // Beyond accessories, only rebar sizes and materials whose weight factor is "L" are described.
    if (!(rebarsizeonline(line) || sametext(w, "L"))) return {};
    if (loadbundlingforjob("", line) != 0) return "Stock: " + z + "  " + l;
    if (!isbentline(line)) return "Straight: " + z + "  " + l;
    std::string d;
    if (isstypeor37abc(t) || istorbtype(t)) {
        // "T3" is tested first, so it is named a circle tie even when dimension 1 or 7 is set.
        const char* kind = ucase(t) == "T3"                     ? "Circle Ties: "
                           : (line.dim[1] != 0 || line.dim[7] != 0) ? "Box Ties: "
                                                                    : "Stirrup: ";
        d = kind + z + " - ";
    } else {
        int count = 0;
        for (int n = 1; n <= 7; ++n) count += line.dim[n] > 0;
        // Exactly two positive values among dimensions 1 to 7, with dimensions 10 and 11 equal and
        // above 0.
        if (!isblank(t) && count == 2 && line.dim[10] > 0 && line.dim[10] == line.dim[11]) {
            d = z + "  45 Deg. Corner Bar  ";
        } else if ((sametext(t, "2") && (line.dim[1] == 0 || line.dim[7] == 0)) ||
                   (sametext(t, "17") && (line.dim[2] == 0 || line.dim[4] == 0))) {
            d = "Corner Bars: " + z + " - ";
        } else {
            d = (sametext(t, "8") || sametext(t, "20") ? "\"Z\" Bars: " : std::string("Bent Bar: ")) + z + "  ";
        }
    }
    d += " Typ " + ucase(t) + "  ";
    // The letter for dimension n stands at place n - 1, and the order is not alphabetical:
    // dimension 8 is J, 9 is O, 10 is H and 11 is K.
    static constexpr std::string_view letters = "ABCDEFGJOHKR";
    for (int n = 1; n <= 12; ++n) {
        if (line.dim[n] <= 0) continue;
        d += letters[static_cast<std::size_t>(n - 1)];
        d += "=";
        // Quarter inches again: 50 stands for 12.5 inches. Outside imperial mode the stored number
        // prints as it is.
        d += app.imperialmode ? numtext(line.dim[n] / 4.0) + "\"" : trimvalue(line.dim[n]);
        d += " ";
    }
    return d;
}

} // namespace qbbardesc_detail

std::string qbcutdescription(std::string_view text) {
    std::string d = qbbardesc_detail::rtrimblanks(text);
    if (d.size() <= 49) return d;
    // Looks for the last blank within the first 49 characters, so that no word is split. With that
    // blank at index 44, 45 characters stay, four blanks fill up to 49 and "~" makes 50. Without a
    // blank the text is cut at 49.
    const std::size_t blank = d.find_last_of(' ', 48);
    d.resize(blank == std::string::npos ? 49 : blank + 1);
    d.resize(49, ' ');
    return d + "~";
}

std::string qbibarlinedescription(const barline& line) {
    return qbcutdescription(qbbardesc_detail::describe(line));
}

std::string qbidocumentkindname() {
    // Sales orders win over estimates when both settings are on.
    if (cfg.qbmode == 3 || cfg.qbsalesorders) return "Sales Order";
    if (cfg.qbmode == 4 || cfg.qbmode == 5 || cfg.qbestimates) return "Estimate";
    return "Invoice";
}

} // namespace tlv
