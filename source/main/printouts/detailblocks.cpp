// Fixed blocks of the detailing sheets.
#include "printouts/detailblocks.h"

#include "bending/bendtypecodes.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/printprims.h"
#include "pictures/bendfields.h"
#include "pictures/bendshape.h"
#include "tags/tagfields.h"
#include "tags/taglistoptions.h"
#include "weights/linetests.h"
#include "common/text.h"
#include "platform/printdoc.h"
#include "printouts/dettext.h"
#include "printouts/printoutstate.h"
#include "printouts/printouttests.h"
#include "records/jobline.h"
#include "weights/lineweight.h"

#include <array>
#include <cmath>
#include <exception>
#include <string>

namespace tlv {

namespace detailblocks_detail {
// The firm that backs the notice to the contractor.
constexpr const char* noticefirm = "the fabricator";
} // namespace detailblocks_detail

// Prints at fixed positions on the sheet, with no regard to the current row.
void contractornotice() {
    printcentredtext("RECEIVED BY  ___________________ DATE _________", 56.5, 56.75, 12, 0);
    printcentredtext("NOTICE TO CONTRACTOR AND STEEL PLACER", 56.5, 58.75, 12, 0);
    // At 9 points the words of each line stand apart and end inside the frame.
    setboldarialfont(9, 0);
    // Sentences are split into pieces because some words are printed with a different last flag.
    // The start columns are set by hand for this font size, so changing a text or the size means
    // moving the pieces that follow it.
    plaintextat("Backcharges", 37, 48.4, false, true, true);
    plaintextat("for corrective work", 46.5, 48.4, false, true, false);
    plaintextat("will not be accepted", 58.5, 48.4, false, true, true);
    plaintextat("unless", 71, 48.4, false, true, false);
    plaintextat("Authorized in writing", 34.5, 49.6, false, true, false);
    plaintextat(std::string("by: ") + detailblocks_detail::noticefirm, 48.5, 49.6, false, true, false);
    plaintextat("Before", 62, 49.6, false, true, true);
    plaintextat("any such costs are", 66.8, 49.6, false, true, false);
    plaintextat("incurred. Claims for shortages/damaged goods must be made within", 35.4, 50.8, false, true, false);
    plaintextat("7 days of delivery to qualify for credit or replacement consideration.", 36, 52, false, true, false);
    printdoc& doc = printtarget();
    // Pen width and brush style belong to the shared print target, so both are kept and put back
    // after the frame; otherwise later drawing would use this frame's settings.
    const double pen = doc.penwidth();
    doc.set_penwidth(100);
    const std::int16_t brush = doc.brushstyle();
    doc.set_brushstyle(1);
    const double y = 45 * 180;
    // In lines of 180 twips the frame runs from 44.5 to 54: y is 8100, the top 8010 and the bottom
    // 9720.
    doc.drawrectangle(33.65 * 144, y - 90, 79.35 * 144, y + 180 + 1440);
    doc.set_brushstyle(brush);
    doc.set_penwidth(pen);
    dettextat("", 37, 52, false);
}

// Rows 52, 54, 56, 58 and 60 have a label. Up to row 53 it is printed as sheet text; below that it
// is centred small print at 1.25 times the row, and a row without a label prints nothing there.
void colourcodelabel(int row, double x) {
    const char* label = row == 52 ? "COLOR CODE:" : row == 54 ? "AREA" : row == 56 ? "BNDLS" : row == 58 ? "PLTS"
                      : row == 60 ? "BSK" : "";
    if (row <= 53) {
        dettextat(label, x + 1, row, false);
        return;
    }
    if (*label) printcentredtext(label, x + 1.8, row * 1.25, 7.5, 0);
    if (row != 54) return;
    static constexpr std::array<const char*, 7> areas{"2E2", "2D2", "0E2", "3B1", "3C1", "3D1", "3E1"};
    // 67.5 is 54 x 1.25, the height of the "AREA" label, so the codes stand beside it: the first
    // at x + 5.55, the seventh at x + 28.05.
    for (std::size_t k = 1; k <= areas.size(); ++k) printcentredtext(areas[k - 1], x + 1.8 + 3.75 * static_cast<double>(k), 67.5, 7.5, 0);
}

void mtrmarks() {
    const std::string mtr = ucase(trimvalue(curjobline.mtrrequired.str()));
    // Case and outer blanks do not matter. "Y" prints the first mark, "D" prints both, and any
    // other value, blank included, prints nothing.
    if (mtr != "Y" && mtr != "D") return;
    printcentredtext("MTR'S REQUIRED", 15, 58, 28, 0);
    if (mtr == "D") printcentredtext("DOMESTIC", 15, 55, 28, 0);
}

// Draws a small picture of the line's bend at x, y. Lines that are not rebar and types that are
// not known leave the place empty, and these returns come before any print state is touched.
void printlinebendshape(const barline& line, double x, double y, bool values) {
    std::string type = trimvalue(line.typ.str());
    if (!isrebarmaterial(line.szgr.view())) return;
    // A blank type stands for a straight bar and is called "STR" here to pass the type test; the
    // copy gets the blank type back.
    if (type.empty()) type = "STR";
    if (type != "STR" && !isknownbendtype(type)) return;
    // The picture is made from a copy with quantity 1 and size "4", so the line's own quantity and
    // size play no part in it and the caller's line stays unchanged.
    barline copy = line;
    copy.qty = 1;
    copy.szgr = "4";
    copy.typ = type == "STR" ? std::string() : type;
    printdoc& doc = printtarget();
    // The font is kept outside the try block and restored after the catch, so it comes back also
    // when drawing stops halfway.
    const std::string keepname = doc.fontname();
    const double keepsize = doc.fontsize();
    const bool keepbold = doc.fontbold(), keepitalic = doc.fontitalic();
    try {
        tagdimarray dims = newtagdimensions();
        linedimsprintorder(true, copy, dims);
        std::vector<std::string> fields = newtagfields();
        std::string typetext;
        bendfieldset set = emptybendfields(), alt = emptybendfields();
        std::vector<std::int32_t> eighths;
        fillbendfieldsforprint(true, true, 1, "", dims, copy, false, fields, typetext, set, alt, eighths, false);
        // Positions are turned into whole twips at 144 to the unit: a y of 11.5 becomes 1656.
        drawbendshape(set, static_cast<std::int32_t>(std::lround(x * 144)), static_cast<std::int32_t>(std::lround(y * 144)),
                      0.22, false, values, "");
    } catch (const std::exception&) {
        // A picture that cannot be drawn leaves the row without it.
    }
    doc.set_fontname(keepname);
    doc.set_fontsize(keepsize);
    doc.set_fontbold(keepbold);
    doc.set_fontitalic(keepitalic);
}

// Prints one extra per line, chosen in a fixed order: weight first, then the release field, then
// the bend picture. With several options on, the later ones are not printed.
void printplacingextra(detailing_run& r) {
    const double line = r.pageline;
    if (!r.printshapes && !r.printrelfield && !r.printlineweights) return;
    double top = 0, x = 0;
    if (r.kind == detailkind::cutsheet && r.pageline >= 8) {
        top = 1.25 * r.pageline - 1, x = 30;
    } else if (r.kind == detailkind::sheet11x17 && r.pageline >= 8) {
        top = 1.25 * r.pageline - 1, x = r.anydetlabel ? 30 : 39;
    } else if (r.kind == detailkind::sheet85x14 && r.pageline >= 12) {
        top = 1.25 * r.pageline - 1, x = 43;
    }
    if (!(top > 0)) return;
    // Index 0 of printlines is not a printable line, so curline must be at least 1 and inside the
    // list; otherwise the place stays empty.
    const bool online = r.curline >= 1 && r.curline < static_cast<std::int32_t>(r.printlines.size());
    // The figure comes from r.lineweightout, not from the line, so that field must already hold
    // the weight of curline when this runs.
    if (r.printlineweights) {
        if (online)
            dettextat(isunworkedline(r.printlines[static_cast<std::size_t>(r.curline)])
                          ? std::string(unworkedfigure)
                          : wholefiguretext(wholeweight(r.lineweightout)),
                      x + 4, line, true);
        return;
    }
    if (r.printrelfield) {
        if (online) dettextat(ffieldtext(r.printlines[static_cast<std::size_t>(r.curline)]), x + 1, line, false);
        return;
    }
    if (online) printlinebendshape(r.printlines[static_cast<std::size_t>(r.curline)], x, top, false);
}

} // namespace tlv
