// Converting a detailing list to estimate lines and an estimate to detailing lines.
#include "blockops/convertlist.h"

#include "barlist/barlinelist.h"
#include "barlist/fcnlines.h"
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

constexpr const char* convertlist_crlf = "\r\n";

barline convertlist_comment(std::string_view text) {
    barline c{};
    c.code = "C";
    c.commentexpanded = text;
    return c;
}

// One estimate line made a detailing line; `plain`: not a generated line.
void convertlist_line(barline& w, bool plain) {
    if (plain && round_half_even(linetotalpieces(w)) < 0) {
        w.qty = w.req = w.times = 0;
        w.estmult = 0;
    }
    if (app.barlistingmode) {
        w.qty = to_int32(round_half_even(linetotalpieces(w)));
        w.req = w.times = 0;
        w.estmult = 0;
    } else if (w.estmult > 0) {
        w.qty = to_int32(round_half_even(static_cast<double>(w.estmult) * w.qty));
    }
    if (sametext(w.typ.view(), "M")) w.typ = "";
    w.adde = "";
    w.structure = "";
    w.plusminus = "";
    w.lineweightlbs = 0;
    if (w.cutlen == 0) w.cutlen = w.taglen;
    const std::string t = trimvalue(ucase(w.typ.view()));
    if (t.empty() || t == "H" || t == "L") w.cutlen = 0;
    w.taglenentered = w.cutlenentered = 0;
    w.estmult = 0;
    if (app.barlistingmode) w.fab = "";
}

} // namespace

std::vector<barline> estimatelinestodetailing(const std::vector<barline>& source, std::int32_t start,
                                              std::int32_t end, int& leftout) {
    std::vector<barline> out(1);
    leftout = 0;
    for (std::int32_t i = start; i <= end; ++i) {
        barline w = source[static_cast<std::size_t>(i)];
        if (!app.barlistingmode && !isblank(w.structure.view())) out.push_back(convertlist_comment(w.structure.view()));
        w.structure = "";
        if (hasfcncode(w) && !iscommentline(w)) {
            std::vector<barline> bars;
            double units = 0;
            const barline& functionline = w;
            const fcnbars_outcome made = fcngeneratebarlines(functionline, bars, units);
            if (!made.built) {
                ++leftout;
                continue;
            }
            if (units <= 0) continue;
            for (std::size_t g = 1; g < bars.size(); ++g) {
                barline& b = bars[g];
                if (lineweight(b) != 0 || !app.barlistingmode || linetotalpieces(b) != 0) {
                    convertlist_line(b, false);
                    out.push_back(b);
                }
            }
            continue;
        }
        if ((!iscommentline(w) && linetotalpieces(w) != 0) || !app.barlistingmode) {
            convertlist_line(w, true);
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
        if (hasfcncode(b) && !iscommentline(b))
            b = convertlist_comment(b.code.str() + " Follows: " + b.comment.str());
        const std::int16_t bendclass = bendclassofline(b);
        if (bendclass == 1 || bendclass == 2) {
            if (putbendinnote && !isblank(b.typ.view())) b.comment = b.typ.str() + "]" + b.comment.str().substr(0, 26);
            b.typ = bendclass == 1 ? "H" : "L";
        }
        if (rebarsizeonline(b)) {
            if ((matcode.empty() || matcode[0] != 'B') && isblank(b.ep.view())) b.ep = rel.Matcode.view();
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
    int leftout = 0;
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
            break;
        }
        screen.insertbuffer = estimatelinestodetailing(source, start, end, leftout);
    }
    if (screen.insertbuffer.size() > 1) screen.insertarraylines(insertline);
    if (leftout > 0)
        msgbox(signednumber(leftout) +
                   " function line(s) of the estimate could not be expanded into bar lines in this version of "
                   "Talvern and were left out.",
               vbExclamation, "Convert Estimating File");
    returntoline(screen, insertline);
}

} // namespace tlv
