// Style 39: one large bundle tag for one of two firms, chosen by the tag variation (3901 or any
// other): the firm's heading with its telephone number (a setting per firm), a big job and
// release line, the coating code and material word, the mark, a column of labelled values down
// the left edge, the job texts, the quantity, size and length block with the metric size and
// grade of an imperial bar, the tag number, bundle, grade and weight at the right, and the bend
// picture or the item lines. Some texts follow line 203 (YA) and some stay where they are.
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/stripcommon.h"
#include "tags/striptags.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/unitequivalents.h"
#include "tags/tagtextclear.h"

namespace tlv {

void printtagstyle39(tagfieldarray& f, tagbendset& bendset, bool) {
    const double XA = tagoriginx();
    const double YA = tagoriginy();
    const double L = 13;
    const bool marquel = cfg.tagvariation == 3901;
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    auto t = [&](int i) { return trimvalue(field(i)); };
    auto T = [](double n) { return tagrowy(0, n); };
    auto cut14 = [](const std::string& s) { return leftchars(s, 14); };
    using strip::bold;

    tagframehome();
    resetprintfont();

    std::string code, word;
    tagcoatingcode(field(33), marquel ? std::string() : trimvalue(field(69)), code, word);
    const std::string heading = marquel ? "MARQUEL STEEL, INC.  " + cfg.tag39phone3901 + " "
                                        : "HALVORN MATERIALS, INC.  " + cfg.tag39phoneother + " ";
    tagtextxy(heading, XA + 17, YA + T(0.8));
    bold(trimvalue(leftchars("JOB " + t(37), 14)) + "  REL " + t(1), XA + 17, T(1.8), 32);
    bold(code, XA + 1, T(1), code.size() >= 5 ? 18 : 22);
    // The mark ends half a tenth before the coating word or the pin, set smaller when it
    // would not.
    const double markend = !isblank(word) ? XA + 40 : !isblank(field(94)) ? XA + 45 : tagrightinside() + 0.5;
    tagboldfit(isblank(field(5)) ? t(38) : "MK" + t(5), XA + 17, T(4.7), 32, markend - 0.5 - (XA + 17));
    if (!isblank(word)) bold(word, XA + 40, isblank(field(94)) ? T(5) : T(4.5), 28);
    if (!isblank(field(94))) tagtextxy("PIN: " + t(94), XA + 45, YA + T(7));

    resetprintfont();
    const std::string tagnumber = trimvalue(replaceall(field(32), "TAG #", ""));
    const std::string weight = tagweightcaption(f, "LB: ") + tagweightnumber(f);
    auto left = [&](const std::string& text, double y, double points = 8) { bold(text, XA + 1, y, points); };
    if (marquel) {
        left("Job: " + field(37), YA + T(3));
        left(t(6), YA + T(4.5));
        left(cut14("QTY: " + t(2)), YA + T(6));
        left(cut14("SIZE: " + t(3)), YA + T(7.5));
        left(cut14("LENG: " + t(4)), YA + T(9));
        left(cut14("MK: " + t(5)), YA + T(10.5));
        left(cut14(weight), YA + T(12));
        tagboldfit("Gr: " + t(36), XA + 1, T(13.5), 14, 15.5); // the whole grade
        left("Bar List Line # " + t(69), T(16));
    } else {
        std::string coating = trimvalue(replaceall(replaceall(ucase(field(33)), "EPOXY", ""), "LABOR:", ""));
        coating = trimvalue(replaceall(coating, "COATED", ""));
        if (!isblank(coating)) {
            coating = replaceall(coating, "  ", " ");
            left(leftchars(coating, 13), YA + T(4));
        }
        tagboldfit(t(6), XA + 1, YA + T(5), 8, 15.5); // the customer whole, ending before the block
        left(cut14("QTY: " + t(2)), YA + T(6));
        left(cut14("SIZE: " + t(3)), YA + T(7));
        left(cut14("LENG: " + t(4)), YA + T(8));
        left(cut14("MK: " + t(5)), YA + T(9));
        left(cut14("COLOR: " + trimvalue(currelline.relcolor.str())), YA + T(10));
        left(cut14("REL: " + t(1)), YA + T(11));
        left(cut14("CONT: " + t(37)), YA + T(12));
        left(cut14("TAG#: " + tagnumber), YA + T(13));
        left(cut14("BIN#: " + t(41)), YA + T(14));
        left(cut14(weight), YA + T(15));
        tagboldfit("Gr: " + t(36), XA + 1, T(16), 14, 15.5);
    }

    // The captions and values of the lower block test the bend type as stored.
    const bool straight = tagisstraight(bendset, false);
    const bool item = tagisitem(f);
    bold(field(8), XA + 17, YA + T(8), 18);
    tagtextxy(t(6), XA + 17, YA + T(10));
    bold(field(7), XA + 17, YA + T(12), 18);
    tagtextxy("QTY", XA + 17, YA + T(6) + L);
    tagtextxy("SIZE", XA + 24, YA + T(6) + L);
    if (straight) {
        tagtextxy("MARK", XA + 32, YA + T(6) + L);
    } else {
        tagtextxy("CUTLEN", XA + 32, YA + T(6) + L);
        tagtextxy("TAGLEN", XA + 42, YA + T(6) + L);
    }
    // Each value ends half a tenth before the next column, set smaller when it would not.
    tagboldfit(t(2), XA + 17, T(7) + L, 22, 6.5);
    tagboldfit(t(3), XA + 24, T(7) + L, 22, 7.5);
    if (straight) {
        tagboldfit(t(5), XA + 32, T(7) + L, 22, tagrightinside() - (XA + 32));
    } else {
        tagboldfit(t(38), XA + 32, T(7) + L, 22, 9.5);
        tagboldfit(t(4), XA + 42, T(7) + L, 22, tagrightinside() - (XA + 42));
    }
    if (!item) tagtextxy(metricsizeline(f), XA + 17, YA + T(9) + L);
    tagangletext(f, XA + 42, YA + T(10) + L, true);
    if (!item && tagisstraight(bendset)) {
        bold(field(4), XA + 27, T(13.5) + L, 15);
        if (app.metricmode) bold(field(38), XA + 27, T(15) + L, 15);
    }
    tagtextxy(cut14("TAG#: " + tagnumber), XA + 45, YA + T(10));
    if (!isblank(field(40))) tagtextxy("BDL " + t(40), XA + 52, YA + T(11));
    tagtextxy(field(67), XA + 45, YA + T(18.75));
    tagtextxy("GRD " + t(36), XA + 45, YA + T(16.75));
    tagtextxy(cut14(weight), XA + 45, YA + T(17.75));

    tagpictureblock(f, bendset, XA + 17, YA + 31, XA + 17, YA + T(20));
    tagframehome();
}

} // namespace tlv
