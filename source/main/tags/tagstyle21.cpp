// Style 21: a labelled-field tag. A column of short labelled lines down the left edge, a heading
// row with a large routing and coating code, the mark (or length) and the material usage, a
// small table of quantity, size, length or mark and grade, a right-hand column of release,
// colour, tag number, bundle and job texts, and the bend picture in the lower middle. A job in
// imperial sizes also gets the metric size and grade of the bar.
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

void printtagstyle21(tagfieldarray& f, tagbendset& bendset, bool) {
    const double x0 = tagoriginx();
    const double y0 = tagoriginy();
    const std::int32_t v = cfg.tagvariation;
    const bool item = tagisitem(f);
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    auto t = [&](int i) { return trimvalue(field(i)); };
    auto row = [&](double r) { return tagrowy(y0, r); };
    auto cut = [](const std::string& s, int n) { return leftchars(s, n); };

    tagframehome();

    std::string code, word;
    tagcoatingcode(field(33), trimvalue(field(69)), code, word);
    const std::string remainder = trimvalue(replaceall(replaceall(ucase(field(33)), "EPOXY", ""), "LABOR:", ""));
    const std::string tagnumber = trimvalue(replaceall(field(32), "TAG #", ""));
    const std::string weight = tagweightnumber(f);
    const std::string colour = trimvalue(currelline.relcolor.str());
    // The table heading and value test the bend type as written; the straight length any case.
    const bool straight = tagisstraight(bendset, false);

    // Heading row.
    resetprintfont();
    strip::bold(code, x0 + 1, row(1), code.size() < 5 ? 35 : 25);
    // The mark ends half a tenth before the coating word or the material usage, the usage
    // inside the tag: each set smaller in its place when it would not.
    tagboldfit(isblank(field(5)) ? t(4) : t(5), x0 + 17, row(1), 45, (isblank(word) ? 45 : 33) - 17 - 0.5);
    if (!isblank(word)) tagboldfit(word, x0 + 33, row(1), 22, 11.5);
    if (v == 2102) strip::bold(field(70), x0 + 40, row(2), 18);
    // The material usage whole, set smaller to end inside the tag.
    tagboldfit(t(8), x0 + 45, row(1), 45, tagrightinside() - (x0 + 45));
    resetprintfont();

    // Left column and middle table.
    if (!isblank(remainder)) tagtextxy(cut(remainder, 13), x0 + 1, row(4));
    tagtextfit(t(6), x0 + 1, row(5), 15.5); // the customer whole, ending before the table
    const std::string left[] = {"QTY: " + t(2),      "SIZE: " + t(3),   "LENG: " + t(38),     "MK: " + t(5),
                                "COLOR: " + colour, "REL: " + t(1),    "CONT: " + t(37),     "TAG#: " + tagnumber,
                                "BIN#: " + t(41),   tagweightcaption(f, "LB: ") + weight};
    for (int i = 0; i < 10; ++i) tagtextxy(cut(left[i], 14), x0 + 1, row(6 + i));
    tagboldfit("Gr: " + t(36), x0 + 1, row(16), 18, 15.5); // the whole grade
    tagtextxy("QTY", x0 + 17, row(6));
    tagtextxy("SIZE", x0 + 24, row(6));
    tagtextxy(straight ? "MARK" : "LENG", x0 + 32, row(6));
    tagtextfit("GRD " + t(36), x0 + 38, row(6), 6.5);
    tagboldfit(t(2), x0 + 17, row(7), 22, 6.5);
    tagboldfit(t(3), x0 + 24, row(7), 22, 7.5);
    tagboldfit(straight ? t(5) : t(4), x0 + 32, row(7), 22, 12.5); // before the right column

    // Middle notes. The angle text is measured in the font the text before it left: the tag
    // font after a printed size line, else Courier 12.
    if (!item) tagtextxy(metricsizeline(f), x0 + 17, row(9));
    tagangletext(f, x0 + 42, row(10), true);
    if (!item && tagisstraight(bendset)) {
        strip::bold(field(4), x0 + 27, row(13.5), 15);
        if (app.metricmode) strip::bold(field(38), x0 + 27, row(15), 15);
    }

    // Right column.
    tagtextxy("REL: " + field(1), x0 + 45, row(6));
    tagtextxy("COLOR: " + colour, x0 + 60, row(6));
    if (v == 2102)
        strip::bold(t(37), x0 + 45, row(7), 24);
    else
        tagtextxy(t(6), x0 + 45, row(7));
    const std::string tagnumbertext = cut("TAG#: " + tagnumber, 14);
    tagtextxy(tagnumbertext, x0 + 45, row(9));
    // A blank after a tag number that reaches its place.
    if (!isblank(field(40)))
        tagtextafter("BDL " + t(40), x0 + 56, row(9), tagfonttextend(tagnumbertext, x0 + 45, row(9)));
    tagtextxy(cut("CONT: " + t(37), 14), x0 + 45, row(11));
    if (v == 2102)
        strip::bold(cut(t(8), 12), x0 + 45, row(13), 24);
    else
        tagboldfit(field(7), x0 + 45, row(13), 18, tagrightinside() - (x0 + 45));
    tagtextxy(field(67), x0 + 45, row(15));
    if (cfg.parmline467) {
        // Measured in the tag font when the note was printed, else in Courier 12.
        if (currentwidth(t(8)) > 20)
            strip::bold(t(8), x0 + 45, row(16), 8);
        else
            tagtextxy(t(8), x0 + 45, row(16));
        if (!isblank(field(66))) {
            tagboxthick(6.4, 2.55, 7.3, 2.85, x0, y0);
            strip::bold(field(66), x0 + 65, row(15.25), 18);
        }
    } else {
        tagtextxy(t(8), x0 + 45, row(16));
    }

    tagpictureblock(f, bendset, x0 + 17, y0 + 17, x0 + 17, row(12));
    tagframehome();
}

} // namespace tlv
