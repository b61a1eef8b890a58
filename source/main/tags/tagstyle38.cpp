// Tag style 38: three ruled bundle tags a sheet (one a page in variation 3851). Each tag is a
// body with a stub to its right: heading, release symbols and colour bands, the data rows,
// the ruled form with its captions and the firm name column, then the bar's BVBS symbol, the
// QR code or a second PDF417 symbol, and the bend picture.
#include "common/lengthconv.h"
#include "common/colour.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/printsettings.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "bvbs/bvbsrecord.h"
#include "pictures/bendshape.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "store/lastused.h"
#include "store/shipperfile.h"
#include "tags/colourband.h"
#include "tags/lstexport.h"
#include "tags/ruledtags.h"
#include "tags/tagbarcodeblock.h"
#include "tags/tagbarcode.h"
#include "tags/taghelpers.h"
#include "tags/tagpage.h"
#include "tags/tagrun.h"
#include "tags/tagtextclear.h"
#include "weights/lineweight.h"

#include <algorithm>
#include <cmath>

namespace tlv {

namespace {

// The tag's references and the switches every step reads.
struct form38 {
    // Holds references, not copies, so the settagfield calls on fields 10, 35 and 51 change the
    // caller's own tag, and addkrblstrecord at the end gets the changed texts.
    form38(tagfieldarray& fields, tagbendset& b) : f(fields), bend(b) {}
    tagfieldarray& f;
    tagbendset& bend;
    std::int32_t v = 0;
    std::int32_t slot = 1;
    // Origins in tenths of an inch: Xt and Yt for the body, Xs for the stub, which shares Yt.
    // Times 144 gives twips, as 1440 twips make an inch.
    double Xt = 0, Yt = 0, Xs = 0;
    bool mill = false;   // custswitch22 or tagvariation3 1
    bool v383 = false;   // variation 383 in force
    bool item = false;   // field 58 not blank
    bool straight = false;
    printcolour blue = 0;
    shiprec ship;
    // Stays false when the shipper number is blank or the record was not read; millnames checks it
    // before it looks at ship.
    bool shipread = false;

    const std::string& fld(int i) const { return tagfield(f, static_cast<std::size_t>(i)); }
    std::string t(int i) const { return trimvalue(fld(i)); }
    // Yt + k rows.
    double row(double k) const { return Yt + static_cast<double>(static_cast<float>(k) * tagrow); }
};


// ---- Heading and the left part of the body -----------------------------------------------

void colourmarks(form38& g) {
    // Two separate jobs: the origin word for 3811 and 3812, then the colour bands. Origin codes
    // other than D, F and X leave the word empty and print nothing.
    const std::int32_t v = g.v;
    if (v == 3811 || v == 3812) {
        const std::string m = curjobline.mtrrequired.str();
        std::string origin;
        if (sametext(m, "D")) origin = "DOMESTIC";
        else if (sametext(m, "F")) origin = "FOREIGN";
        else if (sametext(m, "X")) origin = "MIXED";
        if (!origin.empty()) {
            printdoc& d = VSPrinter();
            // The angle is in tenths of a degree, so 900 turns the text a quarter. It stays in
            // force for later prints, hence the return to 0 below.
            d.set_textangle(900);
            const printcolour red = printcolourvalue("RED");
            printboldtextat(origin, 65, g.Yt + 27, 24, red);
            if (v == 3811) printboldtextat(origin, 68, g.Yt + 27, 24, red);
            d.set_textangle(0);
            resetprintfont();
        }
    }
    // Tests the setting itself and not g.mill, which is also true under customer switch 22; that
    // switch keeps its bands.
    if (cfg.tagvariation3 == 1) return;

    const double y1 = (g.Yt / 10 + 0.8 * tagrow / 6) * 1440;
    // 3810 and 3851 get the two tall bands only for a bent bar; 383 gets them for item lines and
    // straight bars too. The type must equal STR here, whereas g.straight accepts any type that
    // contains it.
    const bool large = ((v == 3810 || v == 3851) && !g.item && !sametext(ucase(g.bend[12]), "STR")) || g.v383;
    if (large) {
        // Later tests override earlier ones, so their order is the priority: the field's own
        // colour, then red for 3810, then field 65 under tagvariation2 2, and last 0 for 3851,
        // whatever came before.
        auto colour = [&](int field) {
            printcolour c = printcolourvalue(g.fld(field));
            if (v == 3810) c = printcolourvalue("RED");
            if (cfg.tagvariation2 == 2 && !isblank(g.fld(65))) c = printcolourvalue(g.fld(65));
            if (v == 3851) c = 0;
            return c;
        };
        const double x1 = (g.Xt + 65) / 10 * 1440, x2 = (g.Xt + 70.75) / 10 * 1440;
        // Variation 3810 draws both bands even when fields 61 and 63 are blank, as its colour does
        // not come from them. Each band is 1.45 inches high and the second starts 1.6 below the
        // first, which leaves a gap of 0.15 inch.
        if (!isblank(g.fld(61)) || v == 3810) ruledband(colour(61), x1, y1, x2, y1 + 1.45 * 1440);
        if (!isblank(g.fld(63)) || v == 3810) ruledband(colour(63), x1, y1 + 1.6 * 1440, x2, y1 + (1.45 + 1.6) * 1440);
        // 383 ends here, without the field 65 band across the top; the other variations go on to
        // it.
        if (g.v383) return;
    }
    if (!isblank(g.fld(65))) {
        const printcolour c = v == 3851 ? 0 : printcolourvalue(g.fld(65));
        ruledband(c, (g.Xt + 45) / 10 * 1440, y1, (g.Xt + 64) / 10 * 1440, (g.Yt / 10 + 1.2 * tagrow / 6) * 1440);
    }
}

// Besides printing, this rewrites field 51 in the tag. Its positions match the cells and captions
// that form draws afterwards, so a row moved here has to move there too.
void heading(form38& g) {
    const std::int32_t v = g.v;
    const double Xt = g.Xt;
    // The job name and customer end half a tenth before their rows' rule (6.45 inches with the
    // mill names, else 4.35), the description before 4.35; each stands on its cell's rule
    // (0.45, 0.8 and 1.15 inches).
    const double right = g.mill ? 64.5 : 43.5;
    // The last argument is the room in tenths of an inch: 64.5 - 0.5 - 9 = 55 with the mill names,
    // 43.5 - 0.5 - 9 = 34 without. The description's cell ends at 4.35 inches either way.
    tagboldfitonrule(g.fld(7), Xt + 9, g.Yt + 4.5, 14, right - 0.5 - 9);
    tagboldfitonrule(g.fld(6), Xt + 9, g.Yt + 8, 14, right - 0.5 - 9);
    tagboldfitonrule(g.fld(8), Xt + 9, g.Yt + 11.5, 14, 43.5 - 0.5 - 9, v == 384 ? printcolourvalue(g.fld(65)) : 0);
    colourmarks(g);

    if (v == 382) tagtextxy(trimvalue(currelline.shipperno.str()), Xt + 56, g.row(11.1));
    if (app.custswitch68) tagtextxy(g.fld(72) + "  " + g.fld(73), Xt + 9, g.row(14.4) + 10);
    if (v != 388 && v != 3811) {
        // The last test that holds decides the value. form picks this cell's caption by the same
        // switch and variations in the same order, so a new case has to be added in both places.
        std::string bid = trimvalue(currelline.relbiditem.str());
        if (app.custswitch31) bid = currelline.shipperno.str();
        if (v == 385) bid = trimvalue(currelline.dwgno.str());
        if (v == 3812) bid = trimvalue(currelline.datetodeliver.str());
        // A text of more than 8 characters starts 1.5 tenths further left to gain room.
        tagtextxy(bid, bid.size() > 8 ? Xt + 54.5 : Xt + 56, g.row(14.4) - 2);
    }
    const std::string order = app.custswitch22 ? curjobline.contact.str() : g.fld(54);
    if (v == 389)
        printboldtextat(order, Xt + 55, g.row(17) - 3, 14, printcolourvalue("RED"));
    else
        tagtextxy(order, Xt + 56, g.row(17) - 3);

    const double y19 = g.row(19) - 3;
    tagtextxy(ruledshorttag(g.fld(32), true), Xt + 9, y19);
    tagtextxy(replaceall(ucase(g.fld(52)), "PCS", ""), Xt + 16, y19);
    // BDLS has to go before BDL: the other way round, "3 BDLS" would leave an S behind. The result
    // is stored in the tag, not only printed.
    settagfield(g.f, 51, replaceall(ucase(replaceall(ucase(g.fld(51)), "BDLS", "")), "BDL", ""));
    // Replaces the bundle text just stored: "2 OF 5" in field 40 becomes "2/5".
    if (app.custswitch69 && !isblank(g.fld(40))) settagfield(g.f, 51, replaceall(g.fld(40), " OF ", "/"));
    std::string bundles = g.t(51);
    if (cfg.parmline92) bundles += "  " + trimvalue(std::to_string(tagruncounts[0]));
    tagtextxy(bundles, cfg.parmline92 ? Xt + 24 : Xt + 25, y19);

    const std::string comment = g.t(33);
    const printcolour red = printcolourvalue("RED");
    // Takes 12 points, then 10, if the comment is at most 2 inches wide. Otherwise it takes 8
    // without measuring again and starts a tenth further left.
    if (boldwidth(comment, 12) <= 20)
        printboldtextat(comment, Xt + 32, y19, 12, red);
    else if (boldwidth(comment, 10) <= 20)
        printboldtextat(comment, Xt + 32, y19, 10, red);
    else
        printboldtextat(comment, Xt + 31, y19, 8, red);

    // Variation 385 is tested last and so wins over customer switch 22, in step with the caption
    // that form chooses for this cell.
    std::string job = g.fld(57);
    if (app.custswitch22) job = curjobline.inspectedby.str();
    if (v == 385) job = trimvalue(currelline.datetodeliver.str());
    tagtextxy(job, Xt + 56, y19);
    if (!hideweights) tagtextxy(g.t(35), Xt + 56, g.row(22) - 5);

    const bool barcode = tagbarcodeavailable(g.f);
    // A straight bar's length is printed as text in the picture cell. With a bar code on the tag
    // it moves 7 tenths to the left and 0.9 of a tenth up.
    if (!g.item && g.straight) {
        if (barcode)
            tagtextxy(g.fld(4), Xt + 17, g.row(11) - 1.9);
        else
            tagtextxy(g.fld(4), Xt + 24, g.row(11) - 1);
    }
    if (cfg.parmline238) {
        // In the row under the rule at 1.15 inches (drawn with the form after it).
        const std::string text = trimvalue(g.fld(68));
        if (barcode) // ending at 2.7 inches, or further right from 1 inch where it is wider
            tagtextclear(text, Xt + 27, g.row(7.5) - 1.2, true, boldwidth(text, 10) > 25 ? 7 : 10,
                         {Xt + 10, g.Yt + 11.5, Xt + 62, g.Yt + 15});
        else
            tagtextclear(text, Xt + 62, g.row(7.5), true, 0, {Xt + 10, g.Yt + 11.5, Xt + 62, g.Yt + 15});
    }
    // The notes count from 1, so note 1 stands one row below Yt + 33 and note 4 four rows below;
    // element 0 is not printed.
    if (v == 387)
        for (int i = 1; i <= 4; ++i)
            printboldtextat(trimvalue(currelline.notes[i].str()), Xt + 25, g.Yt + 33 + i * tagrow, 14, 0);
}

// ---- Release symbols --------------------------------------------------------------------

void symbols(form38& g) {
    // Symbols are printed twice: large in the body from Xt, and at 18.4 points in the stub from
    // Xs. The sizes and shifts worked out first serve both.
    const double Xt = g.Xt, Xs = g.Xs;
    float size = g.mill ? 32.0f : 65.0f;
    double R = g.mill ? 5.4 : 0;
    if (g.v383) {
        const std::string release = g.t(1);
        float s = release.size() > 3 ? 48.0f : 65.0f;
        // Cancels the 0.25 added in the print below, which puts the release exactly on row 1. The
        // value stays in force for ystub, so the stub symbols move up with it.
        R = -0.25;
        while (s > 4 && std::nearbyint(boldwidth(release, s)) > 16) s -= 2;
        printboldtextat(release, Xt + 47, g.row(1) + R + 0.25, s, printcolourvalue(g.fld(65)));
    }
    // Moves the first symbols 1.75 tenths to the left to make room for a third one in field 96;
    // mill tags get the shift even without a third.
    double H = g.mill || !isblank(g.fld(96)) ? 1.75 : 0;
    const double ybig = g.row(1) + R + 0.25, ystub = g.row(1.1) + R;
    const printcolour c61 = printcolourvalue(g.fld(61)), c63 = printcolourvalue(g.fld(63)),
                      c95 = printcolourvalue(g.fld(95));

    if (!isblank(g.fld(62))) {
        // currentwidth measures in the font in force, so this font has to be set before the two
        // symbols are measured.
        setboldarialfont(size, 0);
        const double w = std::nearbyint(std::nearbyint(currentwidth(g.fld(62))) + currentwidth(g.fld(64)));
        if (w > 12) size = 65;
        const double X1 = g.mill ? 45 : 47;
        // When all three colours are the same, the symbols go out as one text, whose letters then
        // follow each other at natural distance. The return keeps them from being printed a second
        // time one by one.
        if (sametext(g.fld(61), g.fld(63)) && sametext(g.fld(61), g.fld(95))) {
            const std::string all = g.t(62) + g.t(64) + g.t(96);
            printboldtextat(all, Xt + X1 - H, ybig, size, c61);
            printboldtextat(all, Xs + 72.25 - 0.25 * H, ystub, 18.4f, c61);
            return;
        }
        if (!g.v383) printboldtextat(g.fld(62), Xt + X1 - H, ybig, size, c61);
        // On mill tags only the first body symbol is shifted; from here on the stub symbols and
        // the second body symbol stand at their plain places.
        if (g.mill) H = 0;
        printboldtextat(g.fld(62), Xs + 72.25 - 0.25 * H, ystub, 18.4f, g.v383 ? g.blue : c61);
    }
    if (!isblank(g.fld(64))) {
        // Outside mill tags the second symbol follows the first one's measured width. A first
        // symbol 8 tenths wide puts it at 8 + 47 - 0.5 = 54.5, or at 52.75 when a third symbol
        // brings the 1.75 shift. Mill tags use a fixed place.
        const double X2 = g.mill ? 48 : boldwidth(g.fld(62), size) + 47;
        if (!g.v383) printboldtextat(g.fld(64), Xt + X2 - (g.mill ? 1.5 : 0.5) - H, ybig, size, c63);
        printboldtextat(g.fld(64), g.mill ? Xs + 73.9 - 0.5 * H : Xs + 74.5 - 0.5 * H, ystub, 18.4f,
                        g.v383 ? g.blue : c63);
    }
    if (!isblank(g.fld(96))) {
        const double X3 = g.mill ? boldwidth(g.fld(96), size) + 42 : 53;
        if (!g.v383) printboldtextat(g.fld(96), Xt + 4.5 + X3, ybig, size, c95);
        printboldtextat(g.fld(96), Xs + 75.5, ystub, 18.4f, g.v383 ? g.blue : c95);
    }
}

// ---- Data rows and the stub -------------------------------------------------------------

std::string originof(const form38& g, const ruledsize& s) {
    // The results start with a space because callers append them directly to a size or to field
    // 10. Outside 383, for a size that is not rebar, or for another code, the result is empty and
    // appending it changes nothing.
    if (!g.v383 || !isrebarmaterial(replaceall(s.main, "#", ""))) return "";
    const std::string m = curjobline.mtrrequired.str();
    if (sametext(m, "F")) return " IMP";
    if (sametext(m, "D")) return " DOM";
    if (sametext(m, "N")) return " NAF";
    return "";
}

// The mill name and heat number of the bar's size from the release's shipper and the
// certificate list.
void millnames(const form38& g, std::string& mill, std::string& heat) {
    // Both results are cleared first, so each early return leaves them empty and bodyrows has no
    // old name to print.
    mill.clear();
    heat.clear();
    const std::string size = replaceall(g.fld(3), "#", "");
    if (!g.shipread || !isrebarmaterial(size)) return;
    // The sizes count from 1 and the first match decides. If that entry has no heat number, the
    // search does not go on to a later entry of the same size, and the mill stays empty as well.
    for (int i = 1; i <= 35; ++i)
        if (sametext(g.ship.shipsizes[i].str(), size)) {
            heat = trimvalue(g.ship.shipsizeheats(i, 1).str());
            break;
        }
    if (heat.empty()) return;
    const std::int16_t m = materialindex(size);
    // False takes the list as it stands; printtagstyle38 has asked for the fresh reading at the
    // start of the run.
    const std::vector<certrec>& list = ruledcertlist(false);
    for (std::size_t k = 1; k < list.size(); ++k) {
        const certrec& c = list[k];
        // Each certificate of this heat sets the mill, but only one that also matches the
        // material's mat12 ends the search. Without such a match, the name from the last
        // certificate of the heat remains.
        if (!sametext(c.certfld[2].str(), heat)) continue;
        mill = trimvalue(c.certfld[1].str());
        if (m != 0 && sametext(mattable[m].mat12.str(), c.certfld[3].str())) break;
    }
}

// Field 38 in centimetres (variation 386): "10-00" gives "305".
std::string centimetres(std::string_view length) {
    std::string text(length);
    const std::int32_t quarters = parselength(text);
    // Adding 5 before the last digit is cut rounds to the nearest centimetre. "10-00" is 120
    // inches, or 3048 mm; 3053 without its last digit is 305. Without the 5 it would give 304.
    const std::int32_t mm = exactmmofquarters(quarters, unitround::nearest) + 5;
    std::string t = trimvalue(lengthtotextunits(mm, false));
    // pop_back on an empty string is undefined, hence the test.
    if (!t.empty()) t.pop_back();
    return t;
}

// Fills the job row, the quantity row, the mill names and the whole stub. It also changes field 10
// under 383. The captions and rules around these texts come later from form, at matching rows.
void bodyrows(form38& g) {
    const std::int32_t v = g.v;
    const double Xt = g.Xt, Yt = g.Yt, Xs = g.Xs;
    {
        // The left edge is the right end at 6.3 inches less the measured width, so the text ends
        // there however long it is.
        const std::string printed = ruledprintedtext();
        printboldtextat(printed, Xt + 63 - boldwidth(printed, 6), g.row(6.3), 6, 0);
    }
    // The row's texts keep white from its captions and from the rule under it (2.75 inches)
    // whatever letters they hold: a tailed letter sets its text a little smaller.
    const std::optional<taginkspan> caption = tagboldink("JOB #", g.row(15.7) - 2, 6.5);
    // Each ends half a tenth before its cell's right rule (`end`), set smaller where it would not.
    auto onrow = [&](const std::string& text, double x, double y, double points, printcolour colour,
                     double end = 1e9) {
        // An end of 1e9 means no right limit: the size then depends only on the height between the
        // caption and the rule.
        const double room = end - 0.5 - x;
        // The width is settled first and the height second, so the result respects both. If the
        // caption has no ink to measure, the text's own y serves as the upper limit.
        const double s =
            tagboldsizebetween(text, end < 1e9 ? tagboldfitsize(text, points, room) : points, y,
                               caption ? caption->bottom : y, Yt + 27.5);
        if (end < 1e9) tagboldfit(text, x, y, s, room, colour);
        else printboldtextat(text, x, y, static_cast<float>(s), colour);
    };
    const std::string job = g.t(37);
    // Up to 4 characters print at 20 points, 5 or 6 at 18, longer ones at 12. The smaller sizes
    // start a little lower in the row.
    if (job.size() <= 4) onrow(job, Xt + 9, g.row(16.15) - 2.25, 20, 0);
    else if (job.size() <= 6) onrow(job, Xt + 9, g.row(16.15) - 2, 18, 0);
    else onrow(job, Xt + 9, g.row(16.15) - 1.5, 12, 0);
    if (v == 385) {
        const std::string jr = trimvalue(g.t(37) + "-" + g.t(1));
        // Shrinks the joined job and release by 2 points at a time until it is narrower than 1.4
        // inches, stopping at 4 points. onrow may still reduce it for height.
        float s = 20;
        while (s > 4 && boldwidth(jr, s) >= 14) s -= 2;
        onrow(jr, Xt + 20, g.row(16.15) - 2.25, s, 0);
    } else {
        onrow(g.t(1), Xt + 20, g.row(16.15) - 2.25, 20, 0);
    }
    onrow(g.t(5), Xt + 37, g.row(16.15) - 2.25, 20, cfg.tagvariation2 == 1 ? 0 : g.blue, Xt + 54); // 5.4 in

    // No coating needs a value of its own, because 0 is itself a colour that is printed here.
    const printcolour none = -1;
    if (!g.item) {
        const double y = g.row(21) - 3.85;
        printboldtextat(g.fld(2), Xt + 10, y, 20, 0);
        const ruledsize s = ruledsplitsize(g.fld(3), true);
        // Appends to the stored field, not to a copy, so this must run once per tag: a second pass
        // would add the origin again.
        if (g.v383) settagfield(g.f, 10, g.fld(10) + originof(g, s));
        const printcolour coat = ruledcoatingcolour(g.fld(10), none);
        printboldtextat(s.main, Xt + 20, y, 20, coat == none ? 0 : coat);
        const double wa = boldwidth(trimvalue(s.main), 20);
        printboldtextat(s.tail, Xt + 20 + wa + 0.5, g.row(21.65) - 3.85, 13, 0);
        const double wb = currentwidth(trimvalue(s.tail)); // in the font the print left: Courier 12
        printboldtextat(g.fld(10), Xt + 20 + wa + wb, y, 20,
                        coat != none ? coat : (g.v383 ? printcolourvalue("RED") : 0));
        // Parameter 570 alone selects field 4 over the cut length; parameter 309 does so only
        // while parmsossizemode is off.
        const bool length4 = (cfg.parmline309 && !app.parmsossizemode) || cfg.parmline570;
        const std::string len = length4 ? g.t(4) : g.t(38);
        const double w = boldwidth(len, 20);
        // Width grows in step with the point size, so scaling by 9 / w brings a long text to 0.9
        // inch, which ends before the grade at 43.75. A text 12 tenths wide at 20 points prints at
        // 20 * 9 / 12 = 15.
        printboldtextat(len, Xt + 34, y, w > 9 ? static_cast<float>(20 * 9 / w) : 20.0f, 0);
        const std::string& grade = g.fld(36);
        if (ruledgradeshown(grade)) {
            // A grade containing 706 is red whatever the coating; otherwise the coating's colour
            // applies, and blue where there is none.
            const printcolour c = grade.find("706") != std::string::npos ? printcolourvalue("RED")
                                                                           : (coat != none ? coat : g.blue);
            printboldtextat(grade, Xt + 43.75, y, grade.size() > 5 ? 22.0f : 20.0f, c);
        }
    }
    if (g.mill) {
        std::string mill, heat;
        millnames(g, mill, heat);
        printboldtextat(mill, Xt + 45, g.row(0.7) + 1.75, 10, 0);
        printboldtextat(heat, Xt + 45, g.row(0.7) + 5.25, 10, 0);
    }
    // The note of a tag with a bar code; one without is set after its picture (picturenote).
    if (cfg.parmline149 && tagbarcodeavailable(g.f)) {
        bool moved = false;
        // For these five bend types the note starts 1.2 inches further right than for the others.
        for (const char* type : {"6E", "T18", "46", "43", "5"}) moved = moved || sametext(g.fld(14), type);
        tagtextclear(trimvalue(g.t(67)), moved ? Xt + 22 : Xt + 10, g.row(14.5) - 1.6, false, 10, {},
                     printcolourvalue("RED"));
    }

    // The stub: its texts end half a tenth before its right side (7.75 inches).
    const double x = Xs + 67;
    auto at = [&](std::string_view text, double tx, double y, double points, printcolour colour) {
        // The room is a fixed 10 tenths and does not follow tx. It is right because each call
        // below passes x, which is Xs + 67; a text placed further right would need less room.
        tagboldfit(text, tx, y, points, 77.5 - 0.5 - 67, colour);
    };
    std::string tag = ruledshorttag(g.fld(32), true);
    if (cfg.parmline92) tag += "/" + trimvalue(std::to_string(tagruncounts[0]));
    at(tag, x, g.row(1.1), 18.4f, 0);
    at(g.t(2), x, g.row(3.2), 18.4f, 0);
    const ruledsize s = ruledsplitsize(g.fld(3), true);
    at(trimvalue(s.main + s.tail + originof(g, s)), x, g.row(5.25), 18.4f, 0);
    at(g.t(36), x, g.row(7.4), 18.4f, v == 3811 ? g.blue : 0);
    at(g.t(4), x, g.row(9.45), 18.4f, 0);
    at(v == 386 ? centimetres(g.t(38)) : g.t(38), x, g.row(11.8), 18.4f, 0);
    const std::string mark = g.t(5);
    at(mark, x, g.row(14), mark.size() <= 6 ? 18.4f : (mark.size() == 7 ? 16.0f : 15.0f), 0);
    const std::string jr = trimvalue(g.t(37) + "-" + g.t(1));
    at(jr, x, g.row(16.4), jr.size() <= 6 ? 18.4f : (jr.size() <= 10 ? 12.0f : 10.0f), 0);
    at(g.t(35), x, g.row(18.8), 18.4f, 0);
}

// ---- The ruled form, its captions and the firm name ---------------------------------------

void form(form38& g) {
    const std::int32_t v = g.v;
    const double Xt = g.Xt, Yt = g.Yt, Xs = g.Xs;
    auto box = [&](double x1, double y1, double x2, double y2) { tagbox(x1, y1, x2, y2, Xt, Yt); };
    box(0.2, 0.1, 6.45, 3.4);
    box(0.2, 0.1, 0.8, 3.4);
    const double right = g.mill ? 6.45 : 4.35;
    box(0.8, 0.1, right, 0.45);
    box(0.8, 0.1, right, 0.8);
    box(0.8, 0.1, 4.35, 1.15);
    box(0.8, 0.1, 6.45, 1.15);
    // The boxes share their left edge and grow to the right, so their right sides become the
    // column rules of the row. The loops below work in the same way.
    for (double x : {1.9, 3.5, 5.4, 6.45}) box(0.8, 2.4, x, 2.75);
    if (v == 382) box(5.4, 1.7, 6.45, 2.05);
    // Decides both the box here and its caption further down.
    const bool sacbox = !(g.v383 || v == 388 || v == 3811);
    if (sacbox && !app.custswitch69) box(5.4, 2.05, 6.45, 3.4);
    for (double x : {1.45, 2.2, 3.0, 5.4, 6.45}) box(0.8, 2.75, x, 3.05);
    for (double x : {1.9, 3.35, 4.35, 5.4, 6.45}) box(0.8, 3.05, x, 3.4);
    // These boxes share their bottom at 3.4 inches, and each top adds one rule between the stub's
    // rows. They are placed from Xs, so the stub moves as a whole against the body.
    for (double y : {0.1, 0.45, 0.8, 1.15, 1.5, 1.85, 2.25, 2.6, 3.05, 3.4}) tagbox(6.6, y, 7.75, 3.4, Xs, Yt);

    ruledcaption("JOB NAME", Xt + 9, g.row(0.7));
    std::string symbolcap = g.mill ? "MILL NAME" : "RELEASE/LOAD SYMBOL";
    if (g.v383) symbolcap = "RELEASE";
    ruledcaption(symbolcap, Xt + 45, g.row(0.7));
    ruledcaption("TAG NO", Xs + 67, g.row(0.7));
    ruledcaption("CUSTOMER", Xt + 9, g.row(2.75));
    if (g.mill) ruledcaption("HEAT NUMBER", Xt + 45, g.row(2.75));
    ruledcaption("QUANTITY", Xs + 67, g.row(2.75));
    ruledcaption("DESCRIPTION", Xt + 9, g.row(4.9));
    ruledcaption("SIZE", Xs + 67, g.row(4.9));
    ruledcaption("GRADE", Xs + 67, g.row(7));
    ruledcaption("LENGTH", Xs + 67, g.row(9.1));
    ruledcaption("CUT LENGTH", Xs + 67, g.row(11.2));
    ruledcaption("MARK", Xs + 67, g.row(13.6));
    if (v == 382) ruledcaption("SHIPPER #", Xt + 55, g.row(13.6 - 2.1 - 1));
    if (sacbox) {
        std::string sac = "SAC";
        // Later tests win, so switch 31 or variation 385 or 3812 puts a caption back even where
        // switch 69 has emptied it.
        if (app.custswitch69) sac = "";
        if (app.custswitch31) sac = "CONTROL #";
        if (v == 385) sac = "PIECE MARK";
        if (v == 3812) sac = "DELIVERY DATE";
        ruledcaption(sac, Xt + 55, g.row(13.6) - 2);
    }
    const double y157 = g.row(15.7) - 2;
    ruledcaption("JOB #", Xt + 9, y157);
    ruledcaption("RELEASE", Xt + 20, y157);
    ruledcaption("MARK", Xt + 36, y157);
    ruledcaption(v == 385 ? "ID #" : (app.custswitch22 ? "CONTACT" : "CUSTOMER PO"), Xt + 55, y157);
    ruledcaption("JOB-REL", Xs + 67, g.row(15.7));
    if (v == 382) ruledcaption(trimvalue(currelline.shipperno.str()), Xt + 78, g.row(15.7));
    const double y184 = g.row(18.4) - 3;
    ruledcaption("TAG NO", Xt + 9, y184);
    ruledcaption("TOTAL PIECES", Xt + 14.75, y184);
    // The caption all but fills its cell: centred in it, with 0.7 point of white to either rule.
    ruledcaption(cfg.parmline92 ? "BUNDLES/TAGS" : "TOTAL BUNDLES", Xt + 22.19, y184);
    ruledcaption("COMMENTS", Xt + 31, y184);
    ruledcaption(v == 385 ? "BED" : (app.custswitch22 ? "INSPECTED BY" : "CUSTOMER JOB NO"), Xt + 55, y184);
    ruledcaption("QUANTITY", Xt + 9, g.row(18.4));
    ruledcaption("SIZE", Xt + 20, g.row(18.4));
    ruledcaption("LENGTH", Xt + 35, g.row(18.4));
    ruledcaption("GRADE", Xt + 45, g.row(18.4));
    if (!hideweights) ruledcaption("WEIGHT", Xt + 55, g.row(18.4));
    ruledcaption("WEIGHT", Xs + 67, g.row(18.4));

    // The firm name runs up the left column, centred on its middle; a name that ends in a
    // colour between "*" prints in that colour.
    printdoc& d = VSPrinter();
    d.set_textangle(900);
    std::string name = trimvalue(tagcompanyname);
    printcolour colour = 0;
    // "NORTH YARD *RED*" is split at its first star: the name becomes "NORTH YARD" and the rest,
    // without its stars, gives the colour. A name that does not end in a star prints whole, in
    // colour 0.
    if (!name.empty() && name.back() == '*') {
        const std::string part = trimvalue(name.substr(name.find('*')));
        name = trimvalue(name.substr(0, name.find('*')));
        colour = printcolourvalue(replaceall(part, "*", ""));
    }
    float size = name.size() > 20 ? 14.0f : (name.size() > 10 ? 18.4f : 24.0f);
    setboldarialfont(size, colour);
    double w = currentwidth(name);
    // A name wider than 3.2 inches is reduced once, by 2 points. The width must be measured again,
    // as the centring below uses it.
    if (w > 32) {
        size -= 2;
        setboldarialfont(size, colour);
        w = currentwidth(name);
    }
    // 17.5 is the middle of the column, which runs from 1 to 34 tenths. The turned text climbs
    // from its starting point, so it starts half its width below the middle: a width of 20 starts
    // at Yt + 27.5.
    printboldtextat(name, Xt + 3, Yt + 17.5 + w / 2, size, colour);
    d.set_textangle(0);
}

// ---- Item lines, bar codes and the bend picture -------------------------------------------

void qrstep(form38& g) {
    printdoc& d = VSPrinter();
    // The job tracker symbol takes precedence over the PDF417 one. When it is off, picturepart
    // calls this only for 387 and 388, so one of the two branches at the end always applies.
    if (cfg.jobtrackerused) {
        std::string text = buildqrcodetext(g.f, trimvalue(currelline.Releasenumber.str()));
        // A long job or release number's larger symbol rises to end 0.06 inch above the SAC
        // cell's rule at 2.05 inches.
        const double top = std::min(g.row(1) + 14.2 - cfg.jtmqroffsetx, g.Yt + 20.5 - 0.6 - qrcodeside(text));
        barcodeZAR(d, text, 59.5 + g.Xt / 10 - cfg.jtmqroffsety, top);
        return;
    }
    std::string text = buildbarcodecsvtext(g.f);
    if (g.v == 387)
        drawpdf417barcode(d, text, g.Xt / 10 + 4.5 - cfg.tagheight, g.Yt / 10 + 3.46 - cfg.tagwidth, 90);
    else if (g.v == 388)
        drawpdf417barcode(d, text, g.Xt / 10 + 5.5 - cfg.tagheight, g.Yt / 10 + 1.16 - cfg.tagwidth, 180);
}

// An item tag gets its three lines and at most the QR or PDF417 symbol, with no bend picture or
// BVBS record. For the others the BVBS symbol's place is worked out before the picture is drawn,
// since the picture has to leave it free.
void picturepart(form38& g) {
    const bool qr = cfg.jobtrackerused || g.v == 387 || g.v == 388;
    if (g.item) {
        tagtextxy(g.fld(58), g.Xt + 12, g.row(8));
        tagtextxy(g.fld(59), g.Xt + 12, g.row(10));
        tagtextxy(g.fld(60), g.Xt + 12, g.row(12));
        if (qr) qrstep(g);
        return;
    }
    // The symbol is drawn after the picture, whose values keep clear of its place.
    const bool coded = !cfg.parmline377 && !hidebarcodes;
    ruledrecord r;
    symbolplace place;
    bool held = false; // a symbol, or "NO BAR CODE" in its place
    if (coded) {
        r = ruledbvbsrecord(g.f, ruledshorttag(g.fld(32), true), false);
        // Upright in the picture cell in the default variation: turned, the symbol is as tall
        // as the cell and would touch its rules.
        place.x = g.Xt / 10 + (g.v == 388 ? 3.3 : 3.5) - cfg.tagheight;
        place.y = g.Yt / 10 + (g.v == 388 ? 1.16 : 1.17) - cfg.tagwidth;
        place.rotation = g.v == 388 ? 90 : 0;
        if (g.v == 387) {
            place.x = g.Xt / 10 + 0.5 - cfg.tagheight;
            place.y = g.Yt / 10 + 3.46 - cfg.tagwidth;
            place.rotation = 90;
        }
        held = !r.text.empty() || nobarcodeshown(r.why);
    }
    if (qr) qrstep(g);
    {
        // keep lives until the end of this block, so it is in force while the picture is drawn and
        // gone before drawtagrecord prints the symbol in that place.
        const tagsymbolkeepclear keep(coded ? r.text : std::string(), place);
        // Reduced beside "NO BAR CODE" as beside a symbol: the full picture reaches into its place.
        if (!held) {
            // Xt and Yt are tenths, so times 144 gives twips; 1872 and 1620 twips are 1.3 and
            // 1.125 inches from the tag's origin.
            drawbendshapedefault(g.bend, static_cast<std::int32_t>(std::nearbyint(g.Xt * 144 + 1872)),
                                 static_cast<std::int32_t>(std::nearbyint(g.Yt * 144 + 1620)));
        } else {
            // The picture works on a copy, so g.bend still holds the tag's own texts when
            // addkrblstrecord receives it.
            tagbendset copy = g.bend;
            const auto x = static_cast<std::int32_t>(std::nearbyint((g.Xt / 10 + 1.1) * 1440));
            const std::int32_t y = tagpicoffset(static_cast<std::int32_t>(std::nearbyint((g.Yt / 10 + 1.5) * 1440)));
            drawbendshape(copy, x, y, tagpicscale(), false, true, "");
            settagfont();
        }
    }
    if (!coded) return;
    const bool drawn = drawtagrecord(r.text, r.why, place);
    if (drawn && g.v383 && sametext(g.fld(69), "welbrobender2")) {
        const printcolour c = g.v == 3851 ? 0 : printcolourvalue("ORANGE");
        const double x1 = (g.Xt / 10 + 3.3 - cfg.tagheight) * 1440, y1 = (g.Yt / 10 + 1.2) * 1440;
        ruledband(c, x1, y1, x1 + 0.1 * 1440, y1 + 1.15 * 1440);
    }
}

// The note of a tag without a bar code (a straight bar's among them), set flush right in the
// picture cell after the picture, so that it fits round the picture's strokes as they stand.
void picturenote(form38& g) {
    // The exact opposite of the test in bodyrows, so a tag gets its note from one of the two
    // places and not from both. The two tests have to be changed together.
    if (!cfg.parmline149 || tagbarcodeavailable(g.f)) return;
    tagtextclear(trimvalue(g.t(67)), g.Xt + 53, g.row(14.5) - 2, true, 12, {}, printcolourvalue("RED"));
}

} // namespace

// Prints one tag of the run. The set-up comes first because each step reads it from form38. The
// steps then run in a fixed order: heading and bodyrows rewrite fields, and picturenote has to
// follow the picture it fits around.
void printtagstyle38(tagfieldarray& f, tagbendset& bendset, bool) {
    form38 g(f, bendset);
    g.v = cfg.tagvariation;
    g.mill = app.custswitch22 || cfg.tagvariation3 == 1;
    // Kept apart from g.v because 383 can be in force while g.v holds another variation, as the
    // test for 3851 under v383 in picturepart shows.
    g.v383 = tagvar383inforce() == 383;
    g.item = !isblank(tagfield(f, 58));
    g.straight = ucase(bendset[12]).find("STR") != std::string::npos;

    // Mill data: the release's shipper and, once a run, the certificate list read afresh.
    const std::int32_t number = tagnumber();
    if (g.mill) {
        const std::string shipper = trimvalue(currelline.shipperno.str());
        if (!shipper.empty()) {
            g.shipread = static_cast<bool>(fgetshiprec(shipper, g.ship));
            // Called for its effect, not its result: true on the first tag has the list read
            // again, and later tags reuse it.
            ruledcertlist(number <= 1);
        }
    }
    g.blue = printcolourvalue("Blue");

    const tagsheetslot place = tagslot(number, tagrunvalue);
    g.slot = place.slot;
    // The sheet's length in inches. Slots are a third of it apart, in tenths: 110 / 3 = 36.67 for
    // 11 inches and 46.67 for 14.
    const double P = g.v == 387 ? 14 : 11;
    double D = 0;
    // A positive value, in inches, moves the tag up. Slots 2 and 3 have separate corrections that
    // do not add up.
    if (g.slot == 2 && cfg.parmline552 != 0) D = 10 * cfg.parmline552;
    if (g.slot == 3 && cfg.parmline553 != 0) D = 10 * cfg.parmline553;
    g.Xt = tagoriginx() + 0.25;
    g.Yt = tagoriginy() + 0.7 - D + (g.slot - 1) * 10 * P / 3;
    g.Xs = g.Xt + 5.25 - 10 * cfg.tagscale;

    // The first tag of the run makes no page step; later ones do so when they open a new sheet.
    if (number > 1 && g.slot == 1) tagpagestep();
    if (g.v != 3851) settagarea(0, (g.slot - 1) * 10 * P / 3, 0, g.slot * 10 * P / 3); // its third of the sheet
    printdoc& d = VSPrinter();
    d.set_currentx(0);
    d.set_currenty(0);

    // Must come before heading and bodyrows, which both print field 35. The new text ends in KG,
    // so the weight is not converted twice.
    if (app.custswitch59 && tagfield(f, 35).find("LB") != std::string::npos)
        settagfield(f, 35, wholefiguretext(wholekgofpounds(val(tagfield(f, 35)))) + "KG");

    // Each true is closed by a false before the next group starts. symbols shares its pair with
    // bodyrows, and picturepart with picturenote; a new step belongs inside one of these pairs.
    keepprintfontsettings(true);
    heading(g);
    keepprintfontsettings(false);
    keepprintfontsettings(true);
    symbols(g);
    bodyrows(g);
    keepprintfontsettings(false);
    keepprintfontsettings(true);
    form(g);
    keepprintfontsettings(false);
    keepprintfontsettings(true);
    picturepart(g);
    picturenote(g);
    keepprintfontsettings(false);

    // The sheet's tags feed the colour band page, printed after the third.
    if (cfg.parmline541) {
        // tagcodes keeps its entries between calls, so slots 1 and 2 wait there for the third tag.
        // A sheet that ends earlier gets no band page from here.
        tagcodes(g.slot, 1) = trimvalue(tagfield(f, 1));
        tagcodes(g.slot, 2) = tagfield(f, 65);
        if (g.slot == 3) printcolourbandpage();
    }
    // Comes last, so the record is made from the fields as changed above: the cleaned bundle text,
    // the weight in KG and, under 383, the origin in field 10.
    addkrblstrecord(f, bendset);
}

} // namespace tlv
