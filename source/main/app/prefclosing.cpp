// The closing steps of the preference applier, run after the last line at every call:
// the key words of line 3, clamps, derived flags, defaults for blank or zero settings (lines
// 33 and 34 written back) and the emptied shipper table.
#include "app/prefrows.h"

#include "common/dimletters.h"
#include "common/files.h"
#include "common/text.h"
#include "sql/edbcreate.h"

#include <string>

namespace tlv {

namespace {

void keywords(prefpass& p) {
    settings& s = p.s;
    const std::string v = readutext(p.value(3));
    const auto has = [&v](std::string_view word) { return v.find(word) != std::string::npos; };
    s.eraseduplicates = v == "ERASEDUPLICATES";
    s.debugedb = has("DEBUGEDB");
    s.debugbarcode = has("DEBUGBARCODE");
    s.debugtrace = v == "DEBUGTRACE";
    // The two test variants are only ever switched on.
    if (v == "DEBUGBARCODE062513") s.debugbarcode = s.debugbarcode062513 = true;
    if (v == "DEBUGBARCODE080813") s.debugbarcode = s.debugbarcode080813 = true;
    s.debugqbi = v == "DEBUGQBI";
    s.debugjtm = v == "DEBUGJTM";
    s.copyvalidfiles = v == "VALIDDATANDDETCOPYTOFOLDER";
    s.debugsqlconversion = !isblank(sqlconversionkey) && v == ucase(trimvalue(sqlconversionkey));
}

int32_t clamped(int32_t n, int32_t low, int32_t high) {
    return n < low ? low : n > high ? high : n;
}

} // namespace

void applyclosingsteps(prefpass& p) {
    settings& s = p.s;
    keywords(p);

    s.linesperbarlstscreen = clamped(s.linesperbarlstscreen, 25, 50);
    s.linesperjobscreen = clamped(s.linesperjobscreen, 25, 50);

    s.sitecode101 = s.sitevariantcode == 101;
    s.sitecode102 = s.sitevariantcode == 102;
    if (s.sitecode102) s.parmline283 = 0;
    s.tagvariation20 = s.tagvariation == 20;
    // The job-scheduling program is looked for on drive C at every call.
    const bool vistrel = fileexists("c:\\talvern\\vistrel.exe");
    s.vistrelorders = vistrel && s.installcode == 4;
    s.dimletterorderok = isdimletterset(s.dimletterorder);

    // Without the switch button the vertical dimension columns are always on.
    if (!s.dimsswitchallowed) s.vertdims = true;

    if (s.detprintrows == 0) s.detprintrows = 24;
    if (s.parmline248 == 0) s.parmline248 = 30;
    if (!isblank(s.detailerfolder))
        s.detailerfolder = ucase(leftchars(trimvalue(s.detailerfolder), 1)) + ":";
    if (s.logowidth == 0) s.logowidth = 3;
    if (s.logoheight == 0) s.logoheight = 1;
    if (s.parmline174 < 1) s.parmline174 = 1;
    if (s.parmline175 < 1) s.parmline175 = 1;
    if (s.printcopiesdefault < 1) s.printcopiesdefault = 1;
    if (s.parmline582 < 1) s.parmline582 = 1;
    // Outside 0.3 to 1.25 the tag picture has no scale of its own (0).
    if (!(s.tagpicturescale >= 0.3 && s.tagpicturescale <= 1.25)) s.tagpicturescale = 0;
    if (s.logo2width == 0) s.logo2width = 0.75;
    if (s.logo2height == 0) s.logo2height = 0.75;
    if (s.parmline125 == 0) s.parmline125 = 22;
    if (isblank(s.portmapsuffix)) s.portmapsuffix = "M:";
    if (isblank(s.printfontname)) {
        s.printfontname = "Courier";
        p.rewrite(33, "Courier");
    }
    if (s.printfontsize == 0) {
        s.printfontsize = 9.75;
        p.rewrite(34, 9.75);
    }

    s.shippertable = {};
}

} // namespace tlv
