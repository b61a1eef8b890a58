#include "common/dates.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/cardtags.h"
#include "tags/tagbarcodeblock.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/tagrun.h"
#include "tags/tagtextclear.h"

namespace tlv {

namespace {

void bold40(std::string_view text, double x, double y, double points) {
    printboldtextat(text, x, y, static_cast<float>(points), 0);
}

// r rows of 1.667 tenths (single precision) and a constant, as one offset.
double rows(double r, double plus = 0) { return tagrowy(0, r) + plus; }

} // namespace

void printtagstyle40(tagfieldarray& f, tagbendset& bend, bool) {
    const double X0 = 2 + tagoriginx(), Y0 = 2 + tagoriginy();
    auto raw = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    auto t = [&](int i) { return trimvalue(raw(i)); };
    auto at = [&](std::string_view text, double dx, double dy, double points) { bold40(text, X0 + dx, Y0 + dy, points); };
    // The same inside its cell: set smaller in its place when wider than `room` tenths.
    auto in = [&](std::string_view text, double dx, double dy, double points, double room) {
        tagboldfit(text, X0 + dx, Y0 + dy, points, room);
    };
    const bool item = tagisitem(f);
    const bool straight = tagisstraight(bend);
    const std::string tagno = tagbcnumbertext(raw(32), tagbcnumber::uppertg);

    tagframehome();

    // Names and descriptions.
    resetprintfont();
    at(t(7), 2, 30.25, boldwidth(t(7), 14) > 25 ? 10 : 14);
    at(t(6), 2, 35.25, boldwidth(t(6), 14) > 25 ? 10 : 14);
    {
        const std::string place = t(8);
        double points = 14;
        if (boldwidth(place, 14) > 14) points = boldwidth(place, 10) > 14 ? 7 : 10;
        in(place, 29.5, 15.25, points, 14); // smaller still when 7 points are too wide for its cell
    }
    // The middle column's values and the weight end half a tenth inside their cells (PO# to
    // 3.6, the others to 4.4 and 5.8 inches), set smaller when they would not.
    tagtextfit(raw(54), X0 + 30, Y0 + rows(17, 2), 5.5);
    tagtextfit(trimvalue(currelline.dwgno.str()), X0 + 37, Y0 + rows(17, -3), 6.5);
    tagtextfit(replaceall(ucase(raw(52)), "PCS", ""), X0 + 37, Y0 + rows(17, 2), 6.5);
    if (!isblank(raw(40))) tagtextfit("Bundle" + raw(40), X0 + 30, Y0 + rows(17, 7), 13.5);
    tagtextfit(t(35), X0 + 47, Y0 + rows(17, 7), 10.5);
    at(t(33), 1, 25, boldwidth(t(33), 12) > 27 ? 10 : 12);
    if (!item && straight) tagtextxy(raw(4), X0 + 13, Y0 + 13);
    tagangletext(f, X0 + 1, Y0 + 23, false, 0, {X0 + 0.5, Y0 + 7, X0 + 28.5, Y0 + 27.5}); // in the picture's cell

    // Date line and top band.
    at("DATE PRINTED " + datetommddyy(system_date_text()), 1, rows(16), 6);
    if (!item) {
        const double band = rows(1, -0.1);
        // The size in the SIZE cell with the coating text of a coated bar right after it.
        const std::string size = trimvalue(cardsizetext(raw(3)));
        // The SIZE cell ends at 0.8 inch.
        const double sizepoints = tagboldfitsize(size, 24, 5.5);
        in(size, 2, band, sizepoints, 5.5);
        in(raw(10), 2 + boldwidth(size, sizepoints), band, 24, 5.5 - boldwidth(size, sizepoints));

        const std::string length = cfg.parmline309 ? t(4) : t(38);
        const double lw = boldwidth(length, 24);
        // A long length is narrowed to 9 tenths and starts 0.02 inch clear of the SIZE cell's
        // rule at 0.8 inch.
        if (lw > 9)
            at(length, 8.2, band, 24 * 9 / lw);
        else
            at(length, 10, band, 24);

        const std::string mark = t(5);
        double mw = boldwidth(mark, 24);
        if (mw < 7) {
            at(mark, 24, band, 24);
        } else {
            double points = 24;
            while (mw >= 10 && points > 4) mw = boldwidth(mark, --points);
            at(mark, 21, band, points);
        }

        // Each value ends inside its cell (QTY to 4.2, TAG# to 4.8, RELEASE to 5.8 inches),
        // set smaller when it would not; a tag number of three characters or more starts
        // 0.02 inch clear of the rule at 4.2 inches.
        const double qx = raw(2).size() > 1 ? 35 : 36;
        in(raw(2), qx, band, 24, 41.5 - qx);
        const std::size_t n = tagno.size();
        const double tx = n > 2 ? 42.2 : n == 2 ? 44 : 45;
        in(tagno, tx, band, n > 3 ? 18 : 24, 47.8 - tx);
        const double rx = t(1).size() > 2 ? 49 : 51;
        in(t(1), rx, band, 24, 57.5 - rx);

        // The job number and the grade stand above their rows, half a tenth at 24 points and
        // less in proportion when set smaller, so the tail of a letter under the line ("Q",
        // "J") keeps clear of the cell's bottom rule and the value clear of its caption.
        auto lifted = [&](std::string_view text, double dx, double dy, double points, double room) {
            const double fitted = tagboldfitsize(text, points, room);
            at(text, dx, dy - 0.5 * fitted / 24, fitted);
        };
        lifted(t(37), 31, rows(3.1, 14.5), 24, 12.5); // before 4.4 in
        if (!isblank(raw(36))) lifted(raw(36), 29.75, rows(3.1, 19.5), raw(36).size() > 5 ? 22 : 24, 5.75); // 3.6 in
    }
    // The line's note at the top of the picture's cell, ending at 2.8 inches: set smaller where
    // it would start before the cell or reach down to the picture.
    {
        const std::string text = t(67);
        tagtextplace note;
        note.text = text;
        note.x = X0 + 28;
        note.y = Y0 + 5;
        note.right = true;
        note.points = 12;
        note.cell = {X0 + 0.5, Y0 + 5, X0 + 28.5, Y0 + 7};
        tagtextclear(note);
    }

    // Rules.
    static constexpr double rules[][4] = {
        {0, 0, 5.8, 3.8},   {0, 0, 0.8, 0.5},   {0, 0, 2.0, 0.5},   {0, 0, 3.3, 0.5},   {0, 0, 4.2, 0.5},
        {0, 0, 4.8, 0.5},   {0, 0, 5.8, 0.5},   {0, 0.5, 2.9, 2.8}, {0, 0.5, 2.9, 3.3}, {0, 0.5, 2.9, 3.8},
        {2.9, 0.5, 4.4, 1.3}, {2.9, 1.3, 4.4, 1.8}, {2.9, 1.8, 4.4, 2.3}, {2.9, 2.3, 3.6, 2.8},
        {2.9, 2.3, 4.4, 2.8}, {2.9, 2.8, 3.6, 3.3}, {2.9, 2.8, 4.4, 3.3}, {2.9, 0.5, 4.4, 3.8},
        {4.4, 3.3, 5.8, 3.8},
    };
    for (const auto& r : rules) tagbox(r[0], r[1], r[2], r[3], X0, Y0);

    // Captions.
    struct caption {
        const char* text;
        double dx, dy;
    };
    const double top = rows(0.1), mid = rows(3.1);
    // PLACEMENT LOC all but fills its cell: a fiftieth of an inch further left, it keeps 0.7
    // point of white to either rule.
    const caption captions[] = {
        {"SIZE", 2, top},           {"LENGTH", 10.5, top},           {"MARK", 24, top},
        {"QTY", 35.75, top},        {"TAG#", 42.75, top},            {"RELEASE", 49, top},
        {"COMMENTS", 29.5, mid},    {"PLACEMENT LOC", 29.3, mid + 8}, {"JOB#", 29.5, mid + 13},
        {"GRADE", 29.5, mid + 18},  {"DWG#", 36.5, mid + 18},         {"JOB NAME", 2, mid + 23},
        {"PO#", 29.5, mid + 23},    {"TOT PCS", 36.5, mid + 23},      {"CONTRACTOR", 2, mid + 28},
        {"TOTAL BUNDLES", 29.5, mid + 28}, {"WEIGHT", 47.5, mid + 28},
    };
    for (const caption& c : captions) at(c.text, c.dx, c.dy, 12);

    // Picture block: the picture (also for straight bars and without a symbol), its values
    // clear of the place of the symbol at the right of the middle column, then the symbol; or
    // an item's three lines, each ending half a tenth inside the picture cell (2.9 inches).
    if (item) {
        tagitemlines(f, X0 + 2, Y0 + rows(7), 0, 26.5);
        return;
    }
    std::optional<tagbarcodeafterpicture> block;
    if (!cfg.parmline377 && !hidebarcodes)
        block.emplace(f, cardbarcodeoptions(X0 / 10 + 4.51 - cfg.tagheight, Y0 / 10 + 0.6 - cfg.tagwidth));
    const tagbendset kept = bend;
    tagpictureblock(f, bend, X0 + 2, Y0 + 7, X0 + 2, Y0 + rows(7));
    bend = kept;
    if (block) block->draw();
}

} // namespace tlv
