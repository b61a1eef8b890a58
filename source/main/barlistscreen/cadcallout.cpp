// The CAD callout export, its choices and their dialog.
#include "barlistscreen/cadcallout.h"

#include "barlist/barlinelist.h"
#include "barlist/dimtexts.h"
#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "barlist/linecompare.h"
#include "barlist/linepredicates.h"
#include "barlist/sortaccumulate.h"
#include "barlistscreen/frmbarlst.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "records/jobline.h"
#include "store/wholefile.h"
#include "weights/linetests.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>

namespace tlv {

// Writes a chosen range of bar-list lines as a comma-separated text file for a CAD program.
// zacadexport settles the range, shows the choices dialog, has gathercalloutrows copy the wanted
// lines and calloutfilelines turn the copies into text, then replaces the output file and makes
// the copy per release. The dialog and the export share the range, the cancelled mark and
// calloutopts: the dialog fills its boxes from them on loading and writes them back on leaving, so
// they must be set before it loads and read only after it closes.
std::int16_t calloutfirstline = 0, calloutlastline = 0;
bool calloutcancelled = false;

namespace {

// The constant exists for its initializer, which registers the reset when the program starts. A
// range reset to 0 fails the range test in zacadexport, so the next export picks a fresh one.
const bool callout_reset = register_state_reset([] {
    calloutfirstline = calloutlastline = 0;
    calloutcancelled = false;
});

const std::string fifty(50, ' ');

// Only lengthens: a longer text comes back whole, so callers that need an exact width cut the
// result with substr as well.
std::string padto(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// Halves go to the even neighbour, so 2.5 gives "2" and 3.5 gives "4". The text serves only to
// measure column widths.
std::string wholetext(double n) { return trimvalue(numtext(round_half_even(n))); }

// A length as the callout writes it: in the other unit when converting, trimmed.
std::string lengthfield(std::int32_t length, bool convert) { return trimvalue(lengthtotextother(length, convert)); }

// The accessory text of a row without its weight and without "Accessories: ".
std::string accessoryfield(const barline& row) {
    // With parmline612 set, seven blanks stand before each part and no lead word is written;
    // otherwise the word goes in here and is taken out again below.
    const std::string lead = cfg.parmline612 ? std::string(7, ' ') : std::string();
    std::string text = cfg.parmline612 ? "" : "Accessories: ";
    if (row.qty != 0) {
        const double pieces = linetotalpieces(row);
        text += lead + (pieces < 0 ? "" : " ") + numtext(pieces);
    }
    text += " " + lead + trimvalue(row.accunits) + " " + lead + trimvalue(row.accdesc);
    // Cleaning runs first, so commas in the description are already dashes. The removal takes out
    // each "Accessories: " in the text, one typed in the description included.
    text = replaceall(cleancalloutfield(text), "Accessories: ", "");
    return padto(text, 50);
}

// The eleven dimension columns A B C D E F/R G J O H K.
void dimensioncolumns(const barline& row, bool convert, std::vector<std::string>& cols) {
    static constexpr std::array<int, 11> order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (int d : order) {
        std::int32_t value = row.dim[d];
        // Columns 6 and 12 share the one place headed F/R: the twelfth dimension shows only when
        // the sixth is 0. The note text is still asked for under number 6.
        if (d == 6 && value == 0) value = row.dim[12];
        cols.push_back(bartypenotetext(lengthtotextother(value, convert), row.dim, static_cast<std::int16_t>(d),
                                       trimvalue(row.typ)));
    }
}

// The bend schedules pass true and get an empty field for a blank size; the other formats then
// show a bare "#".
std::string sizefield(const barline& row, bool blankwhenblank) {
    if (blankwhenblank && isblank(row.szgr)) return "";
    return "#" + trimvalue(row.szgr);
}

std::string markorlength(const barline& row, bool convert) {
    return isblank(row.mark) ? lengthfield(row.taglen, convert) : trimvalue(row.mark);
}

// Counts the fields for the blank line under the heading, so it must agree with rowcolumns and
// columnheading. Format 5 has 16: quantity, size, length, mark and type, then eleven dimensions.
// Format 2 has no quantity and reaches 16 only with the PREP column. Format 6 leaves
// calloutfilelines before the count is taken.
int columncount(const calloutchoices& c, bool prep) {
    int n = 0;
    switch (c.printkind) {
    case 1:
    case 7: n = 3; break;
    case 2: n = prep ? 16 : 15; break;
    case 3:
    case 4: n = 5; break;
    case 5: n = 16; break;
    default: n = 1; break;
    }
    return n + (c.calloutnotes ? 1 : 0);
}

// The commas here are the field separators, so this text must not pass through cleancalloutfield,
// which would turn them into dashes. A column added here needs its partner in rowcolumns and in
// columncount.
std::string columnheading(const calloutchoices& c, bool prep) {
    static const std::string dims = "_A_,_B_,_C_,_D_,_E_,F/R,_G_,_J_,_O_,_H_,_K_";
    std::string h;
    switch (c.printkind) {
    case 1: h = "QTY,SIZE,MK/LEN"; break;
    case 2: h = std::string(prep ? "PREP," : "") + "SIZE,LENGTH,MARK,TYPE," + dims; break;
    case 3: h = "REQ,QTY,SIZE,LENGTH,MARK"; break;
    case 4: h = "LABEL,NO. REQ.,QTY,SIZE,MK/LEN"; break;
    case 5: h = "QTY,SIZE,LENGTH,MARK,TYPE," + dims; break;
    default: h = "SIZE,LENGTH,MARK"; break;
    }
    if (c.calloutnotes) h += ",________NOTE________";
    return h;
}

// The columns of one row of a tabular format.
std::vector<std::string> rowcolumns(barline& row, const calloutchoices& c, bool convert, bool prep) {
    std::vector<std::string> cols;
    // Only format 2 has a PREP column, even when labor lines were gathered for another format.
    const bool withprep = c.printkind == 2 && prep;
    switch (c.printkind) {
    case 1:
        cols = {numbertowidth(row.qty, 5), sizefield(row, false), markorlength(row, convert)};
        break;
    case 2:
    case 5:
        // The bend schedules: the PREP column or the quantity, then size, length, mark, type and
        // the dimensions.
        if (withprep) cols.push_back(trimvalue(row.lab));
        // A quantity of 0 leaves the field empty but keeps its place, so the later columns do not
        // shift.
        if (c.printkind == 5) cols.push_back(row.qty == 0 ? std::string() : numbertowidth(row.qty, 5));
        cols.push_back(sizefield(row, true));
        cols.push_back(lengthfield(row.taglen, convert));
        cols.push_back(trimvalue(row.mark));
        cols.push_back(trimvalue(row.typ));
        dimensioncolumns(row, convert, cols);
        break;
    case 3:
        // A requirement of 0 stays blank in this format, while format 4 below shows it as 1.
        cols = {row.req == 0 ? std::string(" ") : numbertowidth(row.req, 3), numbertowidth(row.qty, 5),
                sizefield(row, false), lengthfield(row.taglen, convert), trimvalue(row.mark)};
        break;
    case 4:
        cols = {trimvalue(row.detlabel), numbertowidth(row.req == 0 ? 1 : row.req, 5), numbertowidth(row.qty, 5),
                sizefield(row, false), markorlength(row, convert)};
        break;
    default:
        cols = {sizefield(row, false), lengthfield(row.taglen, convert), trimvalue(row.mark)};
        break;
    }
    // The note must stay the last column, because joinrow treats the last one as the note when it
    // fills in dashes.
    if (c.calloutnotes) cols.push_back(trimvalue(cleancalloutfield(rtrimnul(row.comment))));
    // Comment and accessory rows: every column empty but the first (after the PREP column).
    const std::size_t first = withprep ? 1 : 0;
    // A comment line is taken as one only while the choice is on, and it wins over the accessory
    // test.
    const bool commentrow = iscommentline(row) && c.calloutcommentlines;
    const bool accrow = !commentrow && isaccline(row);
    if (commentrow || accrow) {
        const std::string text =
            commentrow ? padto(cleancalloutfield(rtrimnul(row.commentexpanded)), 50).substr(0, 50) : accessoryfield(row);
        // The fields are emptied, not removed, so the row keeps its column count. The note goes
        // too; with a PREP column the text lands in the second field.
        std::fill(cols.begin(), cols.end(), std::string());
        cols[first] = text;
    }
    return cols;
}

// Joins the fields with commas after cleaning each one. Cleaning has to come before joining, or a
// comma typed in a mark or note would open an extra column.
std::string joinrow(std::vector<std::string> cols, const calloutchoices& c) {
    std::string line;
    for (std::size_t k = 0; k < cols.size(); ++k) {
        std::string v = cleancalloutfield(cols[k]);
        // The limit lets the 50-wide comment and accessory texts keep their padding, while numbers
        // padded to 3 or 5 places lose theirs.
        if (v.size() < 40) v = trimvalue(v);
        // With no heading and notes switched on, a blank last field is written as 20 dashes.
        if (k + 1 == cols.size() && isblank(c.printheading) && c.calloutnotes && isblank(v)) v = std::string(20, '-');
        // An empty field becomes one blank, so two commas never stand directly together.
        if (v.empty()) v = " ";
        if (k > 0) line += ",";
        line += v;
    }
    return line;
}

// The detailing callout text of one row (format 6).
struct detailwidths {
    // Widths in characters of the widest quantity, requirement and label. They are measured over
    // all rows before the first text is made, so that the columns line up.
    std::size_t qty = 0, req = 0, label = 0;
    bool severalreq = false;
};

// Builds the line from the middle outwards: quantity first, then the requirement and the label put
// in front, then mark or size and the note behind. With parmline179, 130, 210 and 89 set and
// widths 2, 1 and 2, a row of label A1, requirement 2, quantity 12 and mark 501 starts "|A1 (x2)
// 12 - MK501".
std::string detailtext(barline& row, const detailwidths& w, bool convert) {
    if (iscommentline(row) && calloutopts.calloutcommentlines)
        return padto(cleancalloutfield(rtrimnul(row.commentexpanded)), 50).substr(0, 50);
    if (isaccline(row)) return accessoryfield(row);
    std::string q = trimvalue(numbertowidth(row.qty, 5));
    // Keeps the right-hand digits. The cut also protects the next line, where a text longer than
    // the width would make the unsigned subtraction wrap to a huge count. When no row has a
    // positive quantity the width is 0 and the text becomes empty.
    if (q.size() > w.qty) q = q.substr(q.size() - w.qty);
    std::string text = " " + std::string(w.qty - q.size(), ' ') + q;
    if (w.severalreq && cfg.parmline179) {
        std::string r;
        // Both forms fill the width plus 3. At width 2, "(x12)" takes five places, and a
        // requirement of 0 or 1 gives a point with four blanks.
        if (row.req <= 1) r = "." + std::string(w.req + 2, ' ');
        else r = "(x" + trimvalue(numbertowidth(row.req, 5)) + ")";
        r = padto(r, w.req + 3).substr(0, w.req + 3);
        text = r + text;
    }
    text += " - ";
    if (cfg.parmline130 && w.label > 0) {
        // Stands in for a missing label, at most four dashes: labels up to 6 wide give "----",
        // padded to 7 below.
        const std::string dashes = std::string(std::min<std::size_t>(w.label, 4), '-');
        const std::string label = isblank(row.detlabel) ? dashes : trimvalue(row.detlabel);
        text = padto(label, w.label + 1).substr(0, w.label + 1) + text;
        // The bar goes before real labels only. It is added after the padding, so it makes the
        // line one character longer.
        if (!sametext(trimvalue(label), dashes) && cfg.parmline210) text = "|" + text;
    }
    // Bent or marked bars are named by their mark alone; only an unmarked straight bar shows size
    // and length.
    if (isbentline(row) || !isblank(row.mark)) text += (cfg.parmline89 ? "MK" : "") + trimvalue(row.mark);
    else text += "#" + trimvalue(row.szgr) + " x " + lengthtotextother(row.taglen, convert);
    text += " " + trimvalue(cleancalloutfield(rtrimnul(row.comment)));
    return text;
}

} // namespace

// Leaves calloutimperial alone, since zacadexport sets it from the screen's units at each export.
void calloutdefaults(calloutchoices& c) {
    c.printkind = calloutdefaultkind;
    c.printheading = "BEND SCHEDULE";
    c.calloutdrawboxes = true;
    c.calloutsort = true;
    c.calloutnotes = false;
    c.calloutcommentlines = false;
    c.calloutbentbars = true;
    c.calloutstraightbars = false;
}

// Keeps a text to one field on one line: a comma becomes a dash, and line ends and null characters
// are dropped, so "A,B" with a line end gives "A-B". Use it on single fields or the title, never
// on a joined row.
std::string cleancalloutfield(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        if (ch == '\r' || ch == '\n' || ch == '\0') continue;
        out += ch == ',' ? '-' : ch;
    }
    return out;
}

// Works on copies, so nothing done to the rows later reaches the screen's list. `prep` comes back
// true when a labor line is among the bars taken; one left out by the bent or straight choice does
// not count.
std::vector<barline> gathercalloutrows(const std::vector<barline>& lines, std::int32_t first, std::int32_t lastline,
                                       const calloutchoices& c, bool& prep) {
    // Row 0 is a filler, as the lists count from 1; a result of size 1 therefore means no rows.
    std::vector<barline> rows(1);
    prep = false;
    const std::int32_t count = static_cast<std::int32_t>(lines.size()) - 1;
    const std::int32_t last = std::min<std::int32_t>(lastline, count);
    for (std::int32_t i = std::max<std::int32_t>(1, first); i <= last; ++i) {
        barline line = lines[static_cast<std::size_t>(i)];
        // The test runs on a copy with quantity 1, so a bar line whose own quantity is 0 is still
        // taken as a bar.
        barline one = line;
        one.qty = 1;
        if (isrealbarline(one)) {
            const bool bent = isbentline(line);
            if ((bent && !c.calloutbentbars) || (!bent && !c.calloutstraightbars)) continue;
            if (islaborline(line)) prep = true;
            // The borrowed note may come from the line just after the chosen range; only the end
            // of the list limits it.
            if (line.noteonnextline != 0 && isblank(line.comment) && i + 1 <= count)
                line.comment = lines[static_cast<std::size_t>(i + 1)].comment;
            rows.push_back(line);
            continue;
        }
        if (!c.calloutcommentlines) continue;
        if (iscommentline(line)) {
            line.commentexpanded = padto(rtrimnul(line.commentexpanded), 50);
            rows.push_back(line);
        } else if (isemptybarline(line) || hasfcncode(line)) {
            // An empty line, or one with a function code, becomes a cleared row. A function line
            // with a comment keeps just that comment; otherwise the row is code "C" with 50
            // blanks, which holds the gap in the callout.
            barline empty{};
            clearbarline(empty);
            if (!isemptybarline(line) && !isblank(line.comment)) {
                empty.comment = line.comment;
            } else {
                empty.code = "C";
                empty.commentexpanded = fifty;
            }
            rows.push_back(empty);
        }
    }
    return rows;
}

// Returns the file's lines in order: the box mark "1" or "0", the title, with a title the lines
// under it, then one line per row. It changes both `rows` and `c`, and zacadexport passes
// calloutopts itself, so a change to `c` lasts into the next export.
std::vector<std::string> calloutfilelines(std::vector<barline>& rows, calloutchoices& c, bool convert, bool prep) {
    // A format number the export does not know reads as the default format, in the rows, the
    // blank-fields line and the column heading alike.
    if (c.printkind < 1 || c.printkind > 7) c.printkind = calloutdefaultkind;
    const bool detail = c.printkind == 6;
    // Formats 3 and 4 show the requirement in its own column and keep the entered quantity, as
    // format 6 does under parmline179 or parmline172. The others have no such column and get the
    // line's total pieces.
    if (c.printkind != 3 && c.printkind != 4 && !(detail && (cfg.parmline179 || cfg.parmline172)))
        for (std::size_t i = 1; i < rows.size(); ++i) {
            rows[i].qty = to_int32(linetotalpieces(rows[i]));
            // Format 2 shows no quantity, and the sort would drop a bar line standing at 0, so
            // such a line counts as 1.
            if (c.printkind == 2 && rows[i].qty == 0) rows[i].qty = 1;
        }
    // Comment rows do not survive the sort, so they reach a tabular callout only with sorting off.
    // Format 6 keeps the list's order.
    if (c.calloutsort && !detail) {
        for (std::size_t i = 1; i < rows.size(); ++i) rows[i].fab = "";
        sortandaccumulate(rows, sortmode_callout);
        // The sort keeps only bar lines; with none it leaves one empty line, which is no row.
        if (rows.size() == 2 && !isrealbarline(rows[1])) rows.resize(1);
    }
    if (detail) {
        c.calloutnotes = true;
        c.calloutdrawboxes = false;
    }
    std::vector<std::string> out;
    if (detail) {
        out.push_back("0");
        // A blank title still takes its line, so the rows begin on the third line without a title
        // and on the fourth with one.
        out.push_back(isblank(c.printheading) ? "" : trimvalue(cleancalloutfield(c.printheading)) + fifty);
        if (!isblank(c.printheading)) out.push_back(fifty);
        detailwidths w;
        // This pass must finish before detailtext is called, since each line depends on the widest
        // values of the whole list.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const barline& r = rows[i];
            if (r.qty > 0) w.qty = std::max(w.qty, wholetext(r.qty).size());
            if (r.req > 0) w.req = std::max(w.req, wholetext(r.req).size());
            if (!isblank(r.detlabel)) w.label = std::max(w.label, trimvalue(r.detlabel).size());
            if (r.req > 1) w.severalreq = true;
        }
        for (std::size_t i = 1; i < rows.size(); ++i) out.push_back(trimvalue(cleancalloutfield(detailtext(rows[i], w, convert))) + fifty);
        return out;
    }
    const int n = columncount(c, prep);
    out.push_back(c.calloutdrawboxes ? "1" : "0");
    out.push_back(trimvalue(cleancalloutfield(c.printheading)));
    if (!isblank(c.printheading)) {
        std::string blanks;
        // Three columns give " , , ": three blank fields parted by two commas.
        for (int k = 0; k < n; ++k) blanks += k == 0 ? " " : ", ";
        out.push_back(blanks);
        out.push_back(columnheading(c, prep));
    }
    for (std::size_t i = 1; i < rows.size(); ++i) out.push_back(joinrow(rowcolumns(rows[i], c, convert, prep), c));
    return out;
}

// Each early return leaves `activatethisafter` empty, so the caller gets a window to bring forward
// only after a complete export with parmline236 set.
void frmBarlst::zacadexport(std::string& activatethisafter) {
    activatethisafter.clear();
    calloutopts.calloutimperial = app.imperialmode;
    calloutcancelled = false;
    // A format of 0 means no choices are held yet. The defaults go in first, so that reading the
    // kept choices can replace them.
    if (calloutopts.printkind == 0) {
        calloutdefaults(calloutopts);
        fgetstddetalc();
    }
    // Line numbers are held in 16 bits, so the count stops at 32767.
    const std::int16_t count = static_cast<std::int16_t>(std::min<std::int32_t>(linecount(), 32767));
    if (calloutlastline > count || calloutfirstline < 1 ||
        calloutfirstline > calloutlastline) {
        calloutfirstline = clickedfirstline >= 1 && clickedfirstline <= count ? clickedfirstline
                                   : calloutopts.printkind == 2                           ? std::int16_t{1}
                                                                                      : count;
        calloutlastline = clickedlastline >= 1 && clickedlastline <= count ? clickedlastline : count;
    }
    {
        frmzALinputs dialog;
        dialog.Form_Load();
        show_modal(dialog);
    }
    if (calloutcancelled) return;
    // From here on each way out must restore the cursor; a cancelled export has already left.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The chosen length unit is only compared with the screen's, so lengths are converted when the
    // two differ and in either direction.
    const bool convert = calloutopts.calloutimperial != app.imperialmode;
    // The dialog checks against 32767, not against the list's length, so the end is cut here. A
    // start past the end of the list then gathers no rows and gets the message below.
    if (calloutlastline > count) calloutlastline = count;
    bool prep = false;
    std::vector<barline> rows = gathercalloutrows(barlines, calloutfirstline, calloutlastline, calloutopts, prep);
    if (rows.size() < 2) {
        QApplication::restoreOverrideCursor();
        msgbox("No Bars For Callout", vbOKOnly, "Autocad Callout");
        return;
    }
    const std::vector<std::string> lines = calloutfilelines(rows, calloutopts, convert, prep);
    playdonesound();
    showdisplaybox("Creating Callout", 0.3f);
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    // The folder is joined as it stands and has to end in its own separator; the copy folder
    // further down gets one added when it lacks it.
    const std::string target = cfg.acadfolder + "ACADLIST.TXT";
    makefolder(cfg.acadfolder);
    const store_result written = replace_file(target, bytes, write_gate::always);
    if (!written) {
        QApplication::restoreOverrideCursor();
        playerrorsound();
        msgbox("The callout file " + target + " could not be written: " + written.error, vbOKOnly + vbExclamation,
               "Autocad Callout");
        return;
    }
    const std::string folder = ucase(trimvalue(cfg.acadcopyfolder));
    if (!folder.empty()) {
        // The copy per release keeps to its folder: the release number must be a plain name.
        const std::string release = trimvalue(currelline.Releasenumber);
        std::string why;
        // By now the main file is written and stays, whatever becomes of the copy.
        if (!is_safe_file_name(release + ".TXT")) {
            why = "the release number " + release + " is no plain file name";
        } else {
            makefolder(folder);
            const std::string copy = folder + (folder.ends_with('\\') ? "" : "\\") + release + ".TXT";
            if (!copyfileapi(target, copy, false, write_gate::always)) why = copy + " could not be written";
        }
        if (!why.empty()) {
            QApplication::restoreOverrideCursor();
            playerrorsound();
            msgbox("The release copy of the callout file was not made: " + why, vbOKOnly + vbExclamation,
                   "Autocad Callout");
            return;
        }
    }
    if (cfg.parmline236) activatethisafter = findtopwindow("IntelliCAD", "AutoCAD");
    QApplication::restoreOverrideCursor();
}

void frmBarlst::zgrid_RightClick(int column, int) {
    if (column == 23 && (app.detailingmode || app.estimatingmode)) Findtextinnoteorcommentmaybereplace();
}

// ---- the choices dialog ---------------------------------------------------------------------------

namespace {

using k = control_kind;

// The names are the keys by which the code below finds the controls, so a rename must be made in
// both places. A control naming a frame is placed relative to that frame.
constexpr std::array<control_spec, 25> dialog_controls{{
    {"Frame2", k::frame, "", 240, 120, 7335, 1815},
    {"optLenimperial", k::option_button, "IMPERIAL Callout Lengths", 480, 360, 4695, 495, "Frame2"},
    {"optLenmetric", k::option_button, "METRIC Callout Lengths", 480, 960, 5175, 495, "Frame2"},
    {"Frame1", k::frame, "Format: Bend Schedule ", 240, 2160, 11055, 2775},
    {"Label3", k::label, "HEADING Title (leave blank for no heading)", 240, 360, 3255, 255, "Frame1"},
    {"Label1", k::label, "FIRST Line in File to Callout", 240, 1680, 2055, 255, "Frame1"},
    {"txtLinenumberstart", k::text_box, "", 2400, 1680, 855, 285, "Frame1"},
    {"Label2", k::label, "LAST Line in File for Callout", 240, 2280, 2055, 255, "Frame1"},
    {"txtLinenumberend", k::text_box, " ", 2400, 2280, 855, 285, "Frame1"},
    {"chkStrbars", k::check_box, "Include STRAIGHT BARS", 3960, 480, 2175, 495, "Frame1"},
    {"chkIncludenotes", k::check_box, "Include NOTE field in callout", 3960, 840, 2895, 495, "Frame1"},
    {"txtALheading", k::text_box, "Bar Schedule", 480, 2880, 3015, 285},
    {"chkBentbars", k::check_box, "Include BENT BARS", 4200, 2280, 2175, 495},
    {"chkIncludecommentlines", k::check_box, "Include COMMENT lines", 4200, 3360, 3255, 495},
    {"chkSort", k::check_box, "SORT Lines for callout", 4200, 3720, 2175, 495},
    {"chkDrawboxes", k::check_box, "Draw BOXES around callouts", 4200, 4080, 2775, 495},
    {"optFormat1", k::option_button, "Format: Qty, Size, Mark or Length", 7800, 2400, 3135, 300},
    {"optFormat2", k::option_button, "Format: Bend Schedule ", 7800, 2745, 2295, 300},
    {"optFormat5", k::option_button, "Format: Bend/Bar Schedule with Quantity", 7800, 3100, 3255, 300},
    {"optFormat3", k::option_button, "Format: Req, Qty, Size, Length, Mark", 7800, 3450, 3255, 300},
    {"optFormat4", k::option_button, "Format: Label, Qty, Size, Mk or Len, Spac", 7785, 3800, 3405, 300},
    {"optFormat6", k::option_button, "Format: Detailing Callout", 7785, 4150, 3375, 300},
    {"optFormat7", k::option_button, "Format: Size, Length, Mark", 7785, 4500, 3255, 300},
    {"cmdOkay", k::command_button, "Okay", 10080, 240, 1215, 495},
    {"cmdCancel", k::command_button, "Cancel", 10080, 1440, 1215, 495},
}};

// Read in both directions, to fill the boxes and to store them, so a check box added here and in
// the control table needs no further code.
const std::array<std::pair<const char*, bool calloutchoices::*>, 6> checkboxes{{
    {"chkStrbars", &calloutchoices::calloutstraightbars},
    {"chkIncludenotes", &calloutchoices::calloutnotes},
    {"chkBentbars", &calloutchoices::calloutbentbars},
    {"chkIncludecommentlines", &calloutchoices::calloutcommentlines},
    {"chkSort", &calloutchoices::calloutsort},
    {"chkDrawboxes", &calloutchoices::calloutdrawboxes},
}};

// The number in the button's name is the format number; the buttons stand on the screen in the
// order 1, 2, 5, 3, 4, 6, 7.
std::string formatoption(int n) { return "optFormat" + std::to_string(n); }

// A line number box read whole: 0, which the range check refuses, for a text that is no whole
// number ("2abc", "1 2", "2.5"), never the number it begins with.
double roundedtext(QLineEdit* box) { return outsidecount(qstring_to_ansi(box->text())).value_or(0); }

} // namespace

frmzALinputs::frmzALinputs() : form("frmzALinputs", "Autocad Callout Choices", 11535, 5175, dialog_controls) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    on_click("cmdOkay", [this] { cmdOkay_Click(); });
    on_click("cmdCancel", [this] { cmdCancel_Click(); });
    set_cancel_button("cmdCancel");
    select_whole_on_focus(textbox("txtALheading"), [this] { txtALheading_GotFocus(); });
}

void frmzALinputs::txtALheading_GotFocus() {
    QLineEdit* box = textbox("txtALheading");
    const QString trimmed = ansi_to_qstring(rtrimnul(qstring_to_ansi(box->text())));
    if (trimmed != box->text()) box->setText(trimmed);
}

void frmzALinputs::Form_Load() {
    const QRect a = available_area();
    const int h = a.height() * 5 / 8;
    // An area of 1600 by 800 gives a window of 1550 by 500 at 25, 150: centred, with equal margins
    // left and right.
    setGeometry(a.x() + a.width() / 64, a.y() + (a.height() - h) / 2, a.width() * 31 / 32, h);
    Form_Activate();
}

void frmzALinputs::Form_Activate() { Publicvariablesget(); }

void frmzALinputs::Publicvariablesget() {
    // Puts a reversed range in order in the shared variables themselves, before the boxes show it.
    if (calloutlastline < calloutfirstline) std::swap(calloutlastline, calloutfirstline);
    textbox("txtLinenumberstart")->setText(QString::number(calloutfirstline));
    textbox("txtLinenumberend")->setText(QString::number(calloutlastline));
    option(calloutopts.calloutimperial ? "optLenimperial" : "optLenmetric")->setChecked(true);
    for (int n = 1; n <= 7; ++n) {
        QRadioButton* o = option(formatoption(n));
        // Qt does not let the checked button of an exclusive group be unchecked directly, so
        // exclusiveness is lifted while each button is set.
        o->setAutoExclusive(false);
        o->setChecked(n == calloutopts.printkind);
        o->setAutoExclusive(true);
    }
    textbox("txtALheading")->setText(ansi_to_qstring(calloutopts.printheading));
    for (const auto& [name, member] : checkboxes) checkbox(name)->setChecked(calloutopts.*member);
    cancelpressed_ = calloutcancelled;
}

void frmzALinputs::Publicvariablesset() {
    // Clamping comes before the cast, because converting a value outside the 16-bit range is
    // undefined: 40000 is stored as 32767.
    calloutfirstline = static_cast<std::int16_t>(std::clamp(roundedtext(textbox("txtLinenumberstart")), -32768.0, 32767.0));
    calloutlastline = static_cast<std::int16_t>(std::clamp(roundedtext(textbox("txtLinenumberend")), -32768.0, 32767.0));
    calloutopts.calloutimperial = option("optLenimperial")->isChecked();
    // With no format button checked, the earlier format stays.
    for (int n = 1; n <= 7; ++n)
        if (option(formatoption(n))->isChecked()) calloutopts.printkind = static_cast<std::int16_t>(n);
    calloutopts.printheading = qstring_to_ansi(textbox("txtALheading")->text());
    for (const auto& [name, member] : checkboxes) calloutopts.*member = checkbox(name)->checkState() != Qt::Unchecked;
    calloutcancelled = cancelpressed_;
}

// Runs twice on Okay, once from the button and once from the closing check, so the mark keeps a
// failed save from being reported twice.
void frmzALinputs::leavingform() {
    Publicvariablesset();
    // The choices hold for this run; a file that could not keep them for the next one is said.
    if (const store_result kept = fputstddetalc(); !kept && !choicesunkeptsaid_) {
        choicesunkeptsaid_ = true;
        saynotsaved("The Autocad callout choices", kept.error, "Autocad Callout Choices");
    }
}

// The range is checked during close(), so a refused range leaves the dialog open.
void frmzALinputs::cmdOkay_Click() {
    leavingform();
    close();
}

// Cancel stops the export but still stores and saves the choices made in the dialog.
void frmzALinputs::cmdCancel_Click() {
    cancelpressed_ = true;
    leavingform();
    closing_ = true; // Cancel closes without the range check
    close();
}

// Decides whether the dialog may close. Closing by the title bar also comes through here without
// the cancel mark, so it exports just as Okay does.
bool frmzALinputs::Form_QueryUnload() {
    QLineEdit* start = textbox("txtLinenumberstart");
    QLineEdit* end = textbox("txtLinenumberend");
    bool ok = true;
    const double first = roundedtext(start);
    // Line numbers beyond a 16-bit whole number are invalid as well.
    const auto toolarge = [](double v) { return v > 32767; };
    // A refused start becomes 1 at once, and the end is then tested against that: 5 to 3 gives one
    // message and leaves 1 to 3 in the boxes, still open for another Okay.
    if (roundedtext(end) < first || first <= 0 || toolarge(first)) {
        playerrorsound();
        msgbox("Invalid Starting Line Number ", vbOKOnly, "");
        start->setText(QStringLiteral("1"));
        ok = false;
    }
    const double last = roundedtext(end);
    if (roundedtext(start) > last || last <= 0 || toolarge(last)) {
        playerrorsound();
        msgbox("Invalid Ending Line Number ", vbOKOnly, "");
        end->setText(QString::number(calloutlastline));
        ok = false;
    }
    // Stores the boxes even when the range was refused, so the shared range follows the corrected
    // values.
    leavingform();
    return ok;
}

void frmzALinputs::closeEvent(QCloseEvent* e) {
    // `closing_` is set only by Cancel and is tested first, so a cancelled dialog closes whatever
    // its line boxes hold.
    if (!closing_ && !Form_QueryUnload()) {
        e->ignore();
        return;
    }
    closing_ = false;
    form::closeEvent(e);
}

} // namespace tlv
