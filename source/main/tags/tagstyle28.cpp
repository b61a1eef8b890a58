// Style 28: a header with date, job, release and tag number; a ruled table of quantity, size,
// grade and total length in large letters with, under size, grade and length, their values in
// the other unit system; mark, bend type and weight; the bend picture. A note of "TEST TAG"
// makes a test tag with its heading and blanks for the mill and heat numbers.
#include "common/barsize.h"
#include "common/dates.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "tags/stripcommon.h"
#include "tags/striptags.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/unitequivalents.h"

#include <optional>
#include <string>

namespace tlv {

void printtagstyle28(tagfieldarray& f, tagbendset& bendset, bool) {
    printdoc& doc = VSPrinter();
    const double xa = round_half_even(tagoriginx() + 5);
    const double ya = round_half_even(tagoriginy());
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    auto t = [&](int i) { return trimvalue(field(i)); };
    auto row = [&](double r) { return tagrowy(ya, r); };
    using strip::bold;

    // The table's rules: a heading band from 8 to 9.67 and columns divided at 11 and 29.
    doc.set_brushstyle(1);
    const double rules[4][4] = {{0, 8, 45, 15}, {0, 9.67, 45, 15}, {0, 8, 11, 15}, {0, 8, 29, 15}};
    for (const auto& r : rules)
        doc.drawrectangle((xa + r[0]) * 144, (ya + r[1]) * 144, (xa + r[2]) * 144, (ya + r[3]) * 144);

    const bool test = sametext(field(67), "TEST TAG");
    // The size without the "#" of a bar number or the unit of a metric size ("13mm"), as the
    // size value prints it.
    const std::string sizekey = trimvalue(replaceall(replaceall(ucase(field(3)), "MM", ""), "#", ""));
    const bool rebar = isrebarmaterial(sizekey);

    bold(field(65), xa + 38, row(0.5), 10);
    bold("Date W: " + datetommddyy(system_date_text()), xa + 2, row(2), 7.5);
    bold("Job:", xa + 24, row(2), 7.5);
    tagboldfit(field(37) + "-" + t(1), xa + 27, row(2) - 0.5, 12, 10.5); // before "Tag#"
    bold("Tag#", xa + 38, row(2), 7.5);
    tagtextxy(replaceall(field(91), " OF ", "/"), xa + 41, row(2) - 0.5);
    // The contractor and the names line over the table, each set smaller in its place where
    // its letters (descenders, accents) would come down to the line or the rule under it.
    const std::string names = t(7) + "  " + t(8);
    const double namessize = tagboldsizeabove(names, 10, row(3.7), ya + 8 - doc.penwidth() / 288 - tagrulewhite);
    const std::optional<taginkspan> namesink = tagboldink(names, row(3.7), namessize);
    const double under = namesink ? namesink->top : ya + 8;
    bold(field(6), xa + 2, row(2.85), tagboldsizeabove(field(6), 12, row(2.85), under - taginkwhite));
    bold(names, xa + 2, row(3.7), namessize);
    bold("QTY", xa + 4, row(4.9), 8.5);
    bold("SIZE", xa + 14, row(4.9), 8.5);
    bold("GRADE", xa + 21, row(4.9), 8.5);
    bold("Total Length", xa + 31, row(4.9), 8.5);
    bold(t(2), xa + 4, row(6), 22);
    bold(trimvalue(replaceall(ucase(field(3)), "MM", "")), xa + 13, row(6), 22);
    bold(t(36), xa + 20, row(6), 22);
    bold(t(38), xa + 31, row(6), 22);
    if (test) {
        bold("TEST BAR TAG", xa + 2, row(9), 18);
        bold("Mill # __________  Heat # _________", xa + 2, row(11), 14);
    }
    if (rebar) {
        if (ucase(t(14)) == "STR") tagtextxy(field(4), xa + 14, row(12.5));
        const std::int16_t n = sizenumberfromtext(app.imperialsizes ? sizekey : field(3));
        bold(trimvalue(sizeequivalent(n, app.imperialsizes)), xa + 13, row(7.75), 12);
        // Only grades 40, 60 and 75 have a metric grade; any other prints nothing.
        bold(metricgradeof(val(field(36))), xa + 20, row(7.75), 12);
        std::string length = field(38);
        bold(otherunitlengthofjob(length), xa + 31, row(7.75), 12);
    }
    bold("Mark:", xa + 33, row(12.5), 7.5);
    if (!isblank(field(5))) bold(field(5), xa + 38, row(12), 12);
    bold("Bend:", xa + 33, row(14.5), 7.5);
    if (!tagisitem(f) && !tagisstraight(bendset)) bold(bendset[12], xa + 38, row(14.35), 10);
    bold("Weight:", xa + 33, row(16.5), 7.5);
    bold(trimvalue(replaceall(ucase(field(35)), "LB", "")), xa + 38, row(16.35), 10);

    tagpictureblock(f, bendset, xa + 3, ya + 15.5, xa + 10, row(12));
}

} // namespace tlv
