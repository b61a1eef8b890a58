// Style 14: the job and bar texts twice, an upper copy from the tag origin and a lower copy
// from the lower origin (preference line 209), in one of three arrangements (preference line
// 264: 2 plain, 3 large figures, else standard); then the texts of the tag face. The blocks
// after them (customer block, picture, codes, release symbol, rotated job text, KRB record)
// are in tagstyle14codes.cpp.
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "records/shiprec.h"
#include "store/custswitches.h"
#include "tags/bigfiguretags.h"
#include "tags/lstexport.h"
#include "tags/tagrun.h"
#include "tags/tagstyle14parts.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/tagtextclear.h"

#include <algorithm>

namespace tlv {

namespace {

void bold14(std::string_view text, double x, double y, float size) { printboldtextat(text, x, y, size, 0); }

// The bundle text of a row (" 10 OF 112" as " 10/112") at its place from x. Where it would end
// within half a tenth of the next text on its row (at `before`, tenths), it moves left, no
// nearer the mark before it than a blank (`after`, where the mark ends), and is set smaller
// where that is not room enough: a run of 100 bundles or more, or a domestic job's " DOM".
void bundlerow(std::string_view field40, double x, double y, double after, double before) {
    const std::string text = replaceall(field40, " OF ", "/");
    if (isblank(text)) return;
    const double end = before - 0.5;
    const double start = after + tagfontwidth(" ");
    if (tagfonttextend(text, x, y) <= end && x >= start) {
        tagtextxy(text, x, y);
        return;
    }
    const std::string t = trimvalue(text);
    const double at = std::max(start, std::min(x, end - tagfontwidth(t)));
    tagtextfit(t, at, y, end - at);
}

struct copy14 {
    tagfieldarray& f;
    const tag14frame& t;
    int k;      // 0 the upper copy, 1 the lower
    double yk;  // y0 or y1

    const std::string& field(int i) const { return tagfield(f, static_cast<std::size_t>(i)); }
    std::string trimmed(int i) const { return trimvalue(field(i)); }
    double p(double a) const { return t.rows(29.0 * k + a); }
    double q(double a) const { return t.rows(29.25 * k + a); }
    double r(double a) const { return t.rows(29.5 * k + a); }

    void plain() const {
        const double x0 = t.x0, y0 = t.y0;
        const double R = t.rows(29.0 * k) + 9.5;
        tagtextxy(field(6), x0 + 8, yk + R);
        tagtextxy(field(7), x0 + 8, yk + R + 3);
        tagtextxy(field(37), x0 + 8, yk + R + 6);
        tagtextxy(field(1), x0 + 27, yk + R + 6);
        tagtextxy(field(2), x0 + 4, yk + R + 9);
        tagtextxy(t.sizetext, x0 + 11, yk + R + 9);
        if (k == 0) {
            tagtextxy(field(4), x0 + 22, yk + R + 9);
        } else {
            tagtextxy(field(4), x0 + 18, yk + R + 9);
            tagtextxy("Cut  " + trimmed(38), x0 + 25, yk + R + 9);
        }
        tagtextxy(field(5), x0 + 4, yk + R + 12);
        const bool weight = k == 1 || !hideweights;
        bundlerow(field(40), x0 + 11, yk + R + 12, tagfonttextend(field(5), x0 + 4, yk + R + 12),
                  weight && !isblank(field(35)) ? x0 + 20 : tagrightinside());
        if (weight) tagtextxy(field(35), x0 + 20, yk + R + 12);
        tagtextxy(field(8), x0 + 2, y0 + R + 15);
        tagtextxy(field(36), x0 + 4, y0 + R + 18);
        tagtextxy(t.orderno, x0 + 11, y0 + R + 18);
        tagtextxy(t.tagnumber, x0 + 24, y0 + R + 18);
    }

    void names() const {
        const double x0 = t.x0;
        const std::string contractor = trimmed(6);
        const double w = currentwidth(contractor);
        if (t.oske) {
            if (w <= 18)
                tagtextxy(contractor, x0 + 11, yk + r(5.5));
            else if (w < 21)
                tagtextxy(contractor, x0 + 9, yk + r(5.5));
            else
                bold14(contractor, x0 + 9, yk + r(5.5), 9.5f);
        } else if (k == 1 && cfg.tagvariation == 140301 && isblank(contractor)) {
            tagtextxy(field(8), x0 + 11, yk + r(5.5));
        } else if (k == 1 && cfg.tagvariation == 140301) {
            bold14(contractor, x0 + 11, yk + q(5.5) - 0.45, 10);
            bold14(field(8), x0 + 11, yk + q(5.5) + 0.75, 10);
        } else if (contractor.size() < 14 && !app.custswitch06) {
            bold14(contractor, x0 + 11, yk + q(5.5) - 0.15, 18);
        } else if (w > 20) {
            bold14(contractor, x0 + 11, yk + r(5.5), 9.5f);
        } else {
            tagtextxy(contractor, x0 + 11, yk + r(5.5));
        }

        const std::string job = trimmed(7);
        const double jw = currentwidth(job);
        if (job.size() < 14 && app.custswitch06)
            bold14(job, x0 + 11, yk + q(7.5) - 0.15, 18);
        else if (jw > 20)
            bold14(job, x0 + 11, yk + r(7.5), 9.5f);
        else
            tagtextxy(job, x0 + 11, yk + r(7.5));
        tagtextxy(field(37), x0 + 11, yk + r(9.5));
    }

    // Quantity, size and length in large bold type.
    void largefigures() const {
        const double x0 = t.x0;
        const float s = largefiguresize();
        const double dx = 2;
        const double dy = t.y2 - 1.5 + (k == 1 ? 0.5 : 0);
        tagtextxy(field(1), x0 + 29, yk + r(9.5));
        bold14(field(2), x0 + 3 + dx, yk + q(11.75) + dy, s);
        bold14(t.sizetext, x0 + 15 + dx, yk + q(11.75) + dy, s);
        std::string L;
        if (k == 0)
            L = app.custswitch48 ? trimmed(38) : trimmed(4);
        else
            L = app.custswitch03 ? field(4) : field(38);
        const double dxl = trimmed(4).size() > 4 ? 2 - 0.75 : dx;
        const double w = boldwidth(L, s);
        double dl = dxl;
        if (w > 4.75) dl -= w - 4.75;
        dl += 10 * cfg.parmline537;
        const bool big = k == 0 ? L.size() <= 5 : trimvalue(L).size() <= 6;
        // A length moved left by its width starts no nearer the size than half a tenth after
        // it (a length of two figures of feet after "#18"), and is set smaller where it would
        // then end past the tag's right side.
        const double sizeend = x0 + 15 + dx + boldwidth(t.sizetext, s);
        const double lx = std::max(x0 + 24.5 + dl, sizeend + 0.5);
        tagboldfit(L, lx, yk + q(11.75) + dy, big ? s : 10.0f, tagrightinside() - lx);
    }

    void standardfigures() const {
        const double x0 = t.x0;
        tagtextxy(field(1), x0 + 27, yk + r(9.5));
        tagtextxy(field(2), x0 + 3, yk + q(11.75));
        tagtextxy(t.sizetext, x0 + 15, yk + q(11.75));
        tagtextxy(field(4), x0 + 22, yk + q(11.75));
    }

    // Mark, bundle and weight row.
    void markrow() const {
        const double x0 = t.x0;
        const double dk = t.large && k == 1 ? 0.5 : 0;
        const double dw = t.large ? 1.5 : 0;
        const std::string& mark = field(5);
        const double y = yk + p(14) + dk;
        double markend = x0;
        if (t.large) {
            if (mark.size() <= 4) {
                bold14(mark, x0 + 6, yk + p(13.7) + dk, 16);
                markend = x0 + 6 + boldwidth(trimvalue(mark), 16);
            } else {
                tagtextxy(mark, x0 + 6, y);
                markend = tagfonttextend(mark, x0 + 6, y);
            }
        } else {
            const double x = x0 + (mark.size() <= 4 ? 5 : 2);
            tagtextxy(mark, x, yk + p(14));
            markend = tagfonttextend(mark, x, yk + p(14));
        }
        // The weight (with the cut length or the F code before it) after the bundle text.
        const bool weight = k == 1 || !hideweights;
        std::string after;
        double afterx = 0;
        if (t.large) {
            if (!isblank(field(79)) && cfg.askcodenumbers) {
                after = trimmed(79) + "  " + trimmed(35);
                afterx = x0 + 22 + dw;
            } else {
                after = field(35);
                afterx = x0 + 25 + dw;
            }
        } else if (k == 0) {
            after = field(35);
            afterx = x0 + 24;
        } else if (app.custswitch03) {
            after = field(35);
            afterx = x0 + 22;
        } else {
            after = trimmed(38) + "  " + trimmed(35);
            afterx = x0 + 22;
        }
        if (!weight) after.clear();
        bundlerow(field(40), x0 + 15, y, markend, isblank(after) ? tagrightinside() : afterx);
        // The lower copy's bundle text ends in " DOM" on a domestic job.
        if (t.domestic) settagfield(f, 40, field(40) + " DOM");
        tagtextxy(after, afterx, y);
    }

    void ending() const {
        const double x0 = t.x0, y0 = t.y0;
        const double dk = t.large && k == 1 ? 0.5 : 0;
        if (k == 1 && cfg.parmline284) tagtextxy(field(32), x0 + 15, yk + p(15.7) + dk);
        if (k == 0 && cfg.parmline335) tagtextxy(field(99), x0 + 6, y0 + t.rows(19.5));
        if (t.oske) {
            const std::string heat = tag14heatnumber(f, t);
            if (!isblank(heat)) {
                tagtextxy("Heat " + heat, x0 + 18, y0 + t.rows(30));
                tagtextxy("Heat " + heat, x0 + 18, y0 + t.rows(41));
            }
        }
    }

    void draw() const {
        if (t.oske && k == 1) {
            tagtextxy(field(38), t.x0 + 22, t.y0 + t.rows(39));
            return;
        }
        if (t.plain) {
            plain();
        } else {
            names();
            if (t.large)
                largefigures();
            else
                standardfigures();
            markrow();
        }
        ending();
    }
};

// The texts after the two copies.
void facetexts(tagfieldarray& f, const tag14frame& t, tagbendset& bend) {
    const double x0 = t.x0, y0 = t.y0;
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    auto row = [&](double a) { return y0 + t.rows(a); };
    if (!t.plain) {
        const double e = t.large ? -0.5 : 0;
        const std::string usage = trimvalue(field(8));
        if (t.large) {
            if (currentwidth(usage) > 25)
                bold14(usage, x0 + 7, row(16) - 0.5, 9.5f);
            else
                tagtextxy(usage, x0 + 7, row(16) - 0.5);
            if (app.custswitch33) {
                bold14(t.orderno, x0 + 7, row(18) - 1, 16);
                bold14(field(36), x0 + 18, row(14.43) - 1, 14);
                bold14(field(36), x0 + 18, t.y1 + t.rows(43.73) - 1, 14);
            } else {
                bold14(field(36), x0 + 7, row(18) - 1, 16);
            }
        } else {
            tagtextxy(usage, x0 + 2, row(16));
            tagtextxy(field(36), x0 + 6, row(18));
        }
        tagtextxy(trimvalue(currelline.dwgno.str()), x0 + 19, row(18) + e);
        tagtextxy(t.tagnumber, x0 + 30, row(18) + e);
    }

    if (!isblank(field(94)) && app.custswitch31) {
        tagtextxy(trimvalue(field(33)) + "  PIN: " + trimvalue(field(94)), x0 + 2, row(31));
    } else {
        if (t.domestic) bold14("DOMESTIC", x0 + 2, row(29.5), 18);
        tagtextxy(field(33), x0 + 2, row(31));
    }
    if (!tagisitem(f) && t.straight) {
        // Beside a symbol the frame is drawn smaller (tag14picture): the length stands in it.
        const bool reduced = !t.oske && tagbarcodeavailable(f);
        const double a = !t.oske && !cfg.parmline377 && !hidebarcodes ? 2 : 4;
        if (!(reduced && tagtextinpicture(field(4), "STR", tagpicturetwips(x0 + a),
                                          tagpicoffset(tagpicturetwips(y0 + 34)), tagpicscale())))
            tagtextxy(field(4), x0 + 13, row(23.5));
    }
    if (t.oske && !t.straight) tagtextxy(tag14specialbendnote(f, bend), x0 + 6, row(23.5));
    tagtextxy(field(41), x0 + 34 - static_cast<double>(field(41).size()), row(28));
    tagtextxy(field(42), x0 + 34 - static_cast<double>(field(42).size()), row(29));
    if (t.oske) {
        const std::string job = ucase(field(7));
        if (job.find("NJDOT") != std::string::npos || job.find("PADOT") != std::string::npos)
            bold14("DOT", x0 + 17, row(29), 50);
    }
    if (cfg.tag14shipperno) bold14(trimvalue(currelline.shipperno.str()), x0 + 26, row(0.5), 22);
}

} // namespace

// The note and the bend-angle text after the picture and the symbols, clear of them: the note
// ending at 3.4 tenths (3.1 in the plain arrangement, 2.7 for the customer variant), the angle
// text at 3.4 (3.0).
void tag14notes(const tagfieldarray& f, const tag14frame& t) {
    if (!isblank(tagfield(f, 67)) && cfg.parmline149)
        tagtextclear(trimvalue(tagfield(f, 67)), t.x0 + (t.oske ? 27 : t.plain ? 31 : 34), t.y0 + t.rows(19.5), true);
    if (!cfg.parmline238) return;
    const std::string& angles = tagfield(f, 68);
    const std::string text = trimvalue(t.oske ? replaceall(angles, "Angles", "Ang") : angles);
    tagtextclear(text, t.x0 + (t.oske ? 30 : 34), t.y0 + t.rows(isblank(tagfield(f, 67)) ? 19.5 : 20.5), true);
}

void printtagstyle14(tagfieldarray& f, tagbendset& bend, bool) {
    tag14frame t;
    const tagframeorigin o = tagframe();
    t.x0 = o.x0;
    t.y0 = o.y0;
    t.y1 = o.y1;
    t.y2 = o.y2;
    t.plain = cfg.parmline264 == 2;
    t.large = cfg.parmline264 == 3;
    t.oske = iscustomeroske();
    t.domestic = sametext(curjobline.mtrrequired.str(), "D");
    t.straight = tagisstraight(bend);
    t.sizetext = replaceall(tagfield(f, 3), "mm", "m");
    t.tagnumber = tagnumbertext(tagfield(f, 32), false, false);
    t.orderno = trimvalue(currelline.orderno.str());
    settagfield(f, 5, trimvalue(tagfield(f, 5)));

    tagframehome();
    if (t.oske) tag14loadshipper(t);
    resetprintfont();
    for (int k = 0; k <= 1; ++k) copy14{f, t, k, k == 0 ? t.y0 : t.y1}.draw();
    facetexts(f, t, bend);
    if (t.oske) tag14customerblock(f, t);
    tag14picture(f, t, bend);
    tag14notes(f, t);
    tag14releasesymbol(f, t);
    printfittedboldtextat(trimvalue(tagfield(f, 37)) + "-" + trimvalue(tagfield(f, 1)), 2.9, 5.45, 90, 1.85);
    tagframehome();
    addkrblstrecord(f, bend);
}

} // namespace tlv
