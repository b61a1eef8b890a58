// Print settings helpers on the print document.
#include "common/printsettings.h"

#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"

namespace tlv {

// Copies settings of the print document into variables and writes them back later, and matches
// typed copies, printer names and ports against what the document reports. keepprintsettings and
// keepprintfontsettings are each called with true before the document is changed and with false
// afterwards. They keep their values apart, so neither puts back what the other kept. A second
// call with true overwrites the first, so keeping does not nest.
std::int16_t keptpapersize = 0;
double keptfontsize = 0;
std::string keptfontname;
std::int16_t keptcopies = 0;
kept_font_state keptfontstate;

namespace {
const bool printsettings_reset_registered = register_state_reset([] {
    keptpapersize = 0;
    keptfontsize = 0;
    keptfontname.clear();
    keptcopies = 0;
    keptfontstate = kept_font_state{};
});

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}
} // namespace

void previewnewpage(std::int16_t n) {
    if (n > 0) VSPrinter().newpage();
}

void keepprintsettings(bool keep) {
    printdoc& d = VSPrinter();
    if (keep) {
        keptpapersize = d.papersize();
        keptfontsize = d.fontsize();
        keptfontname = d.fontname();
        keptcopies = d.copies();
        return;
    }
    // 0 and blank mark a value that was never kept, so calling with false before any call with
    // true changes nothing.
    if (keptpapersize > 0) d.set_papersize(keptpapersize);
    if (keptfontsize > 0) d.set_fontsize(keptfontsize);
    if (!isblank(keptfontname)) d.set_fontname(keptfontname);
    if (keptcopies > 0) d.set_copies(keptcopies);
}

void keepprintfontsettings(bool keep) {
    printdoc& d = VSPrinter();
    kept_font_state& k = keptfontstate;
    if (keep) {
        k.textangle = d.textangle();
        k.size = d.fontsize();
        k.name = d.fontname();
        k.bold = d.fontbold();
        k.italic = d.fontitalic();
        k.strikethrough = d.fontstrikethrough();
        k.underline = d.fontunderline();
        k.weight = d.fontweight();
        k.charset = d.fontcharset();
        return;
    }
    // Unlike keepprintsettings, this path tests no value: it needs an earlier call with true, or
    // the defaults of kept_font_state are written.
    for (int round = 0; round < 2; ++round) {
        d.set_textangle(k.textangle);
        d.set_fontsize(k.size);
        d.set_fontname(k.name);
        d.set_fontbold(k.bold);
        d.set_fontitalic(k.italic);
        d.set_fontstrikethrough(k.strikethrough);
        d.set_fontunderline(k.underline);
        d.set_fontweight(k.weight);
        d.set_fontcharset(k.charset);
        // The size is written again after the name, style, weight and charset, so it has the last
        // word whatever those setters do to it.
        d.set_fontsize(k.size);
    }
}

void setprintcopies(std::int16_t n) {
    if (n < 2) return;
    printdoc& d = VSPrinter();
    d.set_copies(n);
    // The copies are read back because the document may hold fewer than were asked for; collating
    // is set only when at least two are in force.
    if (d.status() != 0 || d.copies() < 2) return;
    d.set_collate(!cfg.parmline381);
}

std::string findprintername(std::string_view name) {
    const printdoc& d = VSPrinter();
    for (int i = 0; i < d.ndevices(); ++i) {
        const std::string listed = d.devices(i);
        if (sametext(listed, name)) return listed;
    }
    return "";
}

bool isprinterport(std::string& port) {
    // The caller's text is rewritten here, before any test, so it stays changed even when the
    // result is false.
    port = upper(trimvalue(port));
    if (isblank(port)) return false;
    if (port.rfind("LPT", 0) == 0 && port.size() >= 4) {
        // "lpt2" arrives as "LPT2"; the part from index 3 gives 2, and the colon is added to make
        // "LPT2:".
        if (round_half_even(val(std::string_view(port).substr(3))) <= 0) return false;
        if (port.back() != ':') port += ':';
    } else {
        const double v = val(port);
        if (!(v > 0 && v < 20)) return false;
        port = "LPT" + trimvalue(v) + ":";
    }
    const printdoc& d = VSPrinter();
    for (int i = 0; i < d.nports(); ++i)
        if (sametext(d.ports(i), port)) return true;
    return false;
}

} // namespace tlv
