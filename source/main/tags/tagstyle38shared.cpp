// The rules the ruled sheet forms (styles 38, 32 and 42) share.
#include "bvbs/bcgeometry.h"
#include "bvbs/bvbsrecord.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/colour.h"
#include "common/dates.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "store/certfile.h"
#include "tags/ruledtags.h"
#include "tags/tagbarcodeblock.h"
#include "tags/taghelpers.h"

#include <QLocale>
#include <QTime>

#include <cmath>

namespace tlv {

namespace {

std::vector<certrec> certlist;
bool certlistread = false;
const bool certreset = register_state_reset([] {
    certlist.clear();
    certlistread = false;
});

} // namespace

ruledsize ruledsplitsize(std::string_view sizetext, bool hashfront) {
    ruledsize s;
    s.main = replaceall(trimvalue(sizetext), "mm", "");
    const std::size_t p = s.main.find('/');
    if (s.main.find('"') != std::string::npos || p == std::string::npos) return s;
    s.tail = s.main.substr(p);
    s.main.resize(p);
    if (isaltsize(s.main)) return s;
    const bool rebar = app.imperialsizes ? isrebarmaterial(s.main) : isrebarmaterial(replaceall(s.tail, "/", ""));
    if (rebar && s.main.find('#') == std::string::npos) s.main = hashfront ? "#" + s.main : s.main + "#";
    return s;
}

printcolour ruledcoatingcolour(std::string_view coating, printcolour otherwise) {
    if (coating.find("EP") != std::string_view::npos) return printcolourvalue("Green");
    if (coating.find("PB") != std::string_view::npos) return printcolourvalue("Purple");
    if (coating.find("IP") != std::string_view::npos) return printcolourvalue("Brown");
    return otherwise;
}

bool ruledgradeshown(std::string_view grade) {
    if (isblank(grade)) return false;
    if (cfg.parmline122) return true;
    for (const char* g : {"60", "420", "400"})
        if (grade.find(g) != std::string_view::npos) return false;
    return true;
}

std::string ruledshorttag(std::string_view tagtext, bool tg) {
    std::string t = replaceall(ucase(tagtext), "TAG", "");
    if (tg) t = replaceall(t, "TG", "");
    return trimvalue(replaceall(t, "#", ""));
}

std::string ruledprintedtext() {
    // MM/DD/YYYY to mm/dd/yy.
    std::string date = system_date_text();
    if (date.size() == 10) date.erase(6, 2);
    const QString time = QLocale::c().toString(QTime::currentTime(), "hh:mm AP");
    return "Printed " + date + " " + time.toStdString();
}

ruledrecord ruledbvbsrecord(const tagfieldarray& f, std::string_view shorttag, bool withp) {
    // The bar diameter: the second size of "5/16", else the size itself.
    const std::string s = trimvalue(tagfield(f, 3));
    const std::size_t slash = s.find('/');
    std::int16_t d = 0;
    if (slash != std::string::npos && slash > 0) {
        d = sizenumberfromtext(s.substr(slash + 1));
    } else {
        const std::string plain = trimvalue(replaceall(replaceall(tagfield(f, 3), "mm", ""), "#", ""));
        d = isaltsize(plain) ? altsizenumber(plain) : sizenumberfromtext(plain);
        if (app.imperialsizes) d = softmetricsize(d);
    }

    bvbsheadervalues v;
    v.j = trimvalue(tagfield(f, 37)) + "-" + trimvalue(tagfield(f, 1));
    v.r = std::string(shorttag);
    v.i = bvbspositiontext(f);
    if (withp) v.p = std::string(shorttag);
    v.l = app.custswitch05 ? bclengthtext(tagfieldtext(38, f), tagfieldtext(38, f), true)
                           : bclengthtext(tagfieldtext(4, f), tagfieldtext(38, f), app.imperialmode);
    v.e = bcweighttext(tagfield(f, 35), app.imperialmode);
    v.s = tagbcmandreltext(f);
    const tagrecord r = tagbvbsrecord(f, d, v);
    return {r.geometry, r.text, r.why};
}

const std::vector<certrec>& ruledcertlist(bool reload) {
    if (reload || !certlistread) {
        fgetcertlst(certlist);
        certlistread = true;
    }
    return certlist;
}

void ruledband(printcolour colour, double x1, double y1, double x2, double y2) {
    printdoc& d = VSPrinter();
    d.set_brushstyle(0);
    d.set_brushcolor(colour);
    d.drawrectangle(x1, y1, x2, y2);
}

void ruledcaption(std::string_view text, double x, double y) { printboldtextat(text, x, y, 6.5f, 0); }

} // namespace tlv
