#include "tags/tagframe.h"

#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/bendshape.h"
#include "platform/printdoc.h"
#include "tags/taghelpers.h"

namespace tlv {

tagframeorigin tagframe(bool rounded) {
    tagframeorigin o;
    o.x0 = tagoriginx();
    o.y0 = tagoriginy();
    if (rounded) {
        o.x0 = round_half_even(o.x0);
        o.y0 = round_half_even(o.y0);
    }
    o.y1 = -10.0 * cfg.tagscale;
    o.y2 = -10.0 * cfg.parmline276;
    return o;
}

void tagframehome() {
    printdoc& d = VSPrinter();
    d.set_currentx(0);
    d.set_currenty(0);
}

bool tagisstraight(const tagbendset& bend, bool anycase) {
    if (bend.size() <= 12) return false;
    const std::string& t = bend[12];
    return (anycase ? ucase(t) : t).find("STR") != std::string::npos;
}

bool tagisitem(const tagfieldarray& fields) { return !isblank(tagfield(fields, 58)); }

void tagitemlines(const tagfieldarray& fields, double x, double y, float boldsize, double room) {
    for (int i = 0; i < 3; ++i) {
        const std::string& t = tagfield(fields, static_cast<std::size_t>(58 + i));
        const double yi = y + 3.334 * i; // two rows of 1.667
        if (boldsize > 0 && room > 0)
            tagboldfit(t, x, yi, boldsize, room);
        else if (boldsize > 0)
            printboldtextat(t, x, yi, boldsize, 0);
        else if (room > 0)
            tagtextfit(t, x, yi, room);
        else
            tagtextxy(t, x, yi);
    }
}

std::int32_t tagpicturetwips(double tenths) { return static_cast<std::int32_t>(round_half_even(tenths * 144)); }

bool tagpictureblock(const tagfieldarray& fields, tagbendset& bend, double px, double py, double itemx,
                     double itemy, float itemboldsize) {
    if (tagisitem(fields)) {
        tagitemlines(fields, itemx, itemy, itemboldsize);
        return false;
    }
    drawbendshapedefault(bend, tagpicturetwips(px), tagpicturetwips(py));
    return true;
}

void tagfield68(const tagfieldarray& fields, double x, double y) {
    if (cfg.parmline238) tagtextxy(trimvalue(tagfield(fields, 68)), x, y);
}

} // namespace tlv
