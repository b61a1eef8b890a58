// Converting a detailing list to estimate lines and an estimate to detailing lines.
#include "blockops/convertlist.h"

#include "barlist/barlinelist.h"
#include "barlist/fcnlines.h"
#include "barlist/linefigures.h"
#include "barlist/linepredicates.h"
#include "barlistscreen/frmbarlst.h"
#include "blockops/blockopsnav.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"
#include "store/barlistfile.h"
#include "weights/lineweight.h"

namespace tlv {

namespace {

// Brings a range of lines from an estimate or a detailing list into the open list, converted to
// the other kind. The command at the end checks the name, asks the user, reads the source and
// limits the range, then hands the lines to one of the two conversions, which work on copies. The
// result waits in the screen's insertbuffer and is inserted only when no line was refused. Lists
// here are 1-based: element 0 is an unused slot, so a size of 1 means no lines.
constexpr const char* convertlist_crlf = "\r\n";

barline convertlist_comment(std::string_view text) {
    barline c{};
    c.code = "C";
    c.commentexpanded = text;
    return c;
}

// One estimate line made a detailing line; `plain`: not a generated line. Why the line it
// makes cannot come in ("" when it can): the quantity it folds its multipliers into does not
// fit, or a figure of it is none its cell shows (a list saved so would open read-only).
std::string convertlist_line(barline& w, bool plain) {
    // A deduct line, say a total of -3 pieces, keeps its place but loses its quantity. The total
    // is rounded first, so -0.4 does not count as negative. Generated lines skip this test.
    if (plain && round_half_even(linetotalpieces(w)) < 0) {
        w.qty = w.req = w.times = 0;
        w.estmult = 0;
    }
    bool fits = true;
    // In barlisting mode the whole piece count goes into qty, and the factors are cleared so that
    // they are not applied a second time.
    if (app.barlistingmode) {
        w.qty = to_int32(round_half_even(linetotalpieces(w)), &fits);
        w.req = w.times = 0;
        w.estmult = 0;
    } else if (w.estmult > 0) {
        // Outside barlisting mode only estmult is folded in, so 3 times a qty of 4 gives 12, while
        // req and times stay. The product is formed as a double so that to_int32 can judge its
        // range.
        w.qty = to_int32(round_half_even(static_cast<double>(w.estmult) * w.qty), &fits);
    }
    // Cleared before t is read below, so a former M line is treated like one with no type.
    if (sametext(w.typ.view(), "M")) w.typ = "";
    w.adde = "";
    w.structure = "";
    w.plusminus = "";
    w.lineweightlbs = 0;
    // The tag length stands in for a missing cut length, but this lasts only for types other than
    // blank, H and L, whose cut length is cleared two lines on.
    if (w.cutlen == 0) w.cutlen = w.taglen;
    const std::string t = trimvalue(ucase(w.typ.view()));
    if (t.empty() || t == "H" || t == "L") w.cutlen = 0;
    w.taglenentered = w.cutlenentered = 0;
    w.estmult = 0;
    if (app.barlistingmode) w.fab = "";
    // Reported only now, so w is already changed when a reason comes back; the caller must not
    // insert it.
    if (!fits) return "its quantity with its multipliers folded in is more than a quantity holds";
    return barlinefigurenotshown(w, app.imperialmode);
}

} // namespace

std::vector<barline> estimatelinestodetailing(const std::vector<barline>& source, std::int32_t start,
                                              std::int32_t end, std::vector<convertrefusal>& refused) {
    std::vector<barline> out(1);
    refused.clear();
    for (std::int32_t i = start; i <= end; ++i) {
        barline w = source[static_cast<std::size_t>(i)];
        // The structure text has no field in a converted line, so outside barlisting mode it
        // becomes a comment line ahead of its line, even when that line is then dropped or
        // refused.
        if (!app.barlistingmode && !isblank(w.structure.view())) out.push_back(convertlist_comment(w.structure.view()));
        w.structure = "";
        if (hasfcncode(w) && !iscommentline(w)) {
            std::vector<barline> bars;
            double units = 0;
            const barline& functionline = w;
            const fcnbars_outcome made = fcngeneratebarlines(functionline, bars, units);
            if (!made.built) {
                refused.push_back({i, "its function " + trimvalue(w.code.view()) +
                                          " could not be expanded into bar lines in this version of Talvern"});
                continue;
            }
            // A function with no units, or negative ones, adds no bar lines and is not counted as
            // a refusal.
            if (units <= 0) continue;
            for (std::size_t g = 1; g < bars.size(); ++g) {
                barline& b = bars[g];
                // Barlisting mode drops a generated line only when both its weight and its pieces
                // are zero; the other mode keeps them all.
                if (lineweight(b) != 0 || !app.barlistingmode || linetotalpieces(b) != 0) {
                    if (const std::string why = convertlist_line(b, false); !why.empty()) {
                        refused.push_back({i, "a bar line its function makes: " + why});
                        // One reason is enough, so a function line is refused at most once, under
                        // its line number in the source.
                        break;
                    }
                    out.push_back(b);
                }
            }
            continue;
        }
        // Barlisting mode leaves out comment lines and lines of zero pieces. This must be tested
        // before convertlist_line, which can set a negative total to zero.
        if ((!iscommentline(w) && linetotalpieces(w) != 0) || !app.barlistingmode) {
            if (const std::string why = convertlist_line(w, true); !why.empty()) refused.push_back({i, why});
            out.push_back(w);
        }
    }
    return out;
}

std::vector<barline> detailinglinestoestimate(const std::vector<barline>& source, std::int32_t start,
                                              std::int32_t end, const relline& rel, bool putbendinnote) {
    std::vector<barline> out(1);
    const std::string matcode = trimvalue(ucase(rel.Matcode.view()));
    for (std::int32_t i = start; i <= end; ++i) {
        barline b = source[static_cast<std::size_t>(i)];
        b.adde = "";
        // The line is now a comment made of the function code, " Follows: " and the old comment,
        // and the steps below run on that.
        if (hasfcncode(b) && !iscommentline(b))
            b = convertlist_comment(b.code.str() + " Follows: " + b.comment.str());
        const std::int16_t bendclass = bendclassofline(b);
        if (bendclass == 1 || bendclass == 2) {
            // The note must be taken before typ is overwritten. A T1 line gets "T1]" followed by
            // the first 26 characters of its comment.
            if (putbendinnote && !isblank(b.typ.view())) b.comment = b.typ.str() + "]" + b.comment.str().substr(0, 26);
            b.typ = bendclass == 1 ? "H" : "L";
        }
        if (rebarsizeonline(b)) {
            // The release's material code fills only a blank ep, and not when that code begins
            // with B.
            if ((matcode.empty() || matcode[0] != 'B') && isblank(b.ep.view())) b.ep = rel.Matcode.view();
            // In a grade 40 release, a size that does not mention 40 is rewritten as its number
            // plus G, so size 4 becomes "4G", provided the size table knows that name.
            if (sametext(rel.grade.view(), "40") && b.szgr.str().find("40") == std::string::npos) {
                const std::string g = std::to_string(sizenumberfromtext(b.szgr.view())) + "G";
                if (isknownsize(g)) b.szgr = g;
            }
        }
        b.fab = "";
        b.structure = "";
        b.relcode = 0;
        for (int d = 1; d <= 12; ++d) b.dim[d] = 0;
        b.varygroup = 0;
        // Weighed after the type, coating, size and dimensions have changed, but while estmult
        // still holds its value. Half pounds round to even: 12.5 gives 12 and 13.5 gives 14.
        b.lineweightlbs = to_int32(round_half_even(lineweight(b)));
        b.estmult = 0;
        out.push_back(b);
    }
    return out;
}

void insertconverteddetailingfiletoorfromestimate(frmBarlst& screen, std::string_view zfile, std::int32_t insertline,
                                                   std::int32_t copyfilestartline, std::int32_t copyfileendline,
                                                   bool putbendinnote, bool toest) {
    if (screen.listreadonly() || !typednameok(zfile)) return;
    std::string path = barlistfilepath(zfile);
    if (path.empty()) return;
    // The source lies on the other side, so both folder and extension are swapped:
    // \ESTIMATE\5678-2.DAT becomes \BARLISTS\5678-2.DET when toest is set, and the reverse
    // otherwise.
    if (toest)
        path = replaceall(replaceall(path, "\\ESTIMATE\\", "\\BARLISTS\\"), ".DAT", ".DET");
    else
        path = replaceall(replaceall(path, "\\BARLISTS\\", "\\ESTIMATE\\"), ".DET", ".DAT");
    insertline = insertlinewithin(screen, insertline);
    const std::string name = trimvalue(zfile);
    if (!fileexists(path)) {
        playerrorsound();
        msgbox(name + (toest ? " - Detailing File Not Found" : " - Estimating File Not Found"));
        return;
    }
    std::int32_t start = copyfilestartline, end = copyfileendline;
    // 1 thru 9999 stands for the whole list in this caption; the real end is set once the file has
    // been read.
    const std::string range = (start == 1 && end == 9999) ? std::string("Copy All Lines")
                                                          : "Copy Lines" + signednumber(start) + " thru" + signednumber(end);
    if (msgbox(std::string(toest ? "Convert Detailing File" : "Convert Estimating File") + convertlist_crlf +
                   "Are you SURE",
               vbYesNo + vbQuestion, range + " from File " + name + " at Line" + signednumber(insertline)) != vbYes) {
        returntoline(screen, insertline);
        return;
    }
    // The lines from the insertion on move down: no key typed on after the answer was typed for
    // the line the cursor then stands on.
    keys_typed_ahead_for_moved_lines();
    std::vector<barline> source;
    if (!fgetahbarlst(path, source)) {
        returntoline(screen, insertline);
        return;
    }
    const std::int32_t count = static_cast<std::int32_t>(source.size()) - 1;
    if (start < 1) start = 1;
    if (end > count) end = count;
    if (end < start) end = start;
    if (end > count) {
        msgbox("Invalid line numbers to copy from:" + signednumber(start) + " thru" + signednumber(end), vbOKOnly,
               "COPY FAIILED: Invalid Line Numbers");
        returntoline(screen, insertline);
        return;
    }
    std::vector<convertrefusal> refused;
    if (toest) {
        jobline job{};
        relline rel{};
        fgetahbarlstheaderonly(path, job, rel);
        screen.insertbuffer = detailinglinestoestimate(source, start, end, rel, putbendinnote);
    } else {
        for (std::int32_t i = start; i <= end; ++i) {
            if (!sametext(source[static_cast<std::size_t>(i)].plusminus.view(), "-")) continue;
            if (msgbox(std::string("Warning: One or more line in this Estimate has a Negative Quantity!") +
                           convertlist_crlf + convertlist_crlf + "Suggest you Cancel and investigate",
                       vbOKCancel + vbExclamation + vbDefaultButton2, "Warning: Line(s) have Negative Quantity!") != vbOK) {
                returntoline(screen, insertline);
                return;
            }
            msgbox(std::string("ERROR WARNING: Proceeding with INVALID Conversion!") + convertlist_crlf +
                       convertlist_crlf + "Negative Quantity line(s) will be IGNORED (NOT SUBTRACTED) !!!",
                   vbOKOnly + vbExclamation, "ERROR WARNING: Line(s) have Negative Quantity!");
            // One negative line is enough to ask about, so the user answers once for the whole
            // range.
            break;
        }
        screen.insertbuffer = estimatelinestodetailing(source, start, end, refused);
    }
    // Every line of the range comes in, or none: a line that cannot is named, the list unchanged.
    if (!refused.empty()) {
        std::string named;
        for (std::size_t k = 0; k < refused.size() && k < 10; ++k)
            named += std::string(convertlist_crlf) + "Line" + signednumber(refused[k].line) + ": " + refused[k].why;
        if (refused.size() > 10) named += std::string(convertlist_crlf) + "...";
        playerrorsound();
        msgbox(signednumber(static_cast<std::int32_t>(refused.size())) + " line(s) of the estimate " + name +
                   " cannot be converted:" + named + convertlist_crlf + convertlist_crlf + "No line was inserted.",
               vbOKOnly + vbExclamation, "Convert Estimating File");
        // Leaves just the unused slot, so the partly converted lines do not linger in the screen's
        // buffer.
        screen.insertbuffer.assign(1, barline{});
        returntoline(screen, insertline);
        return;
    }
    if (screen.insertbuffer.size() > 1) screen.insertarraylines(insertline);
    returntoline(screen, insertline);
}

} // namespace tlv
