// The body of the estimating list and its export file.
#include "printouts/estlistlines.h"

#include "barlist/fcnlines.h"
#include "barlist/generatedlines.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/formshow.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "barlist/linecategories.h"
#include "common/printprims.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/panlsqft.h"
#include "platform/drives.h"
#include "platform/printdoc.h"
#include "printouts/estlistframe.h"
#include "printouts/printouttests.h"
#include "store/smallsettings.h"
#include "store/textlines.h"
#include "weights/lineweight.h"
#include "weights/linetests.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <memory>

namespace tlv {

namespace estlistbody {

// Describes where a row text goes: position is in tenths of an inch before the left margin is
// added, and a right-aligned text ends there instead of starting there.
struct slot {
    double position;
    bool right;
    const char* heading;
};
// Slots 1 to 17 (element 0 unused).
constexpr std::array<slot, 18> rowslots = {{{0, false, ""},
                                         {4, false, "LA"},
                                         {6, false, "EP"},
                                         {8, false, "A/D"},
                                         {11, false, "STRUCTURE"},
                                         {27, true, "REQ"},
                                         {28, false, "CODE"},
                                         {32.75, false, "+"},
                                         {36.25, true, "X"},
                                         {40, true, "QTY"},
                                         {41, false, "SZ/GR"},
                                         {54, true, "LENGTH"},
                                         {55.65, false, "B"},
                                         {57.5, false, "COMMENT"},
                                         {75.5, true, "LINE LB"},
                                         {3, true, "LINE"},
                                         {20, false, "MULT"},
                                         {0, false, ""}}};
// The room a row text leaves between itself and a column rule, in tenths of an inch.
constexpr double rulegap = 0.2;
// Export field f (1..16) takes slot fieldslot[f].
constexpr std::array<int, 17> fieldslot = {0, 15, 1, 2, 3, 4, 16, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// A non-null out means an export is under way. The failed flag outlives the writer, so the result
// can still be asked for after closing.
struct exportfile {
    std::unique_ptr<std::ofstream> out;
    bool failed = false;
};
exportfile exporter;
// Replacing the object destroys an open stream, which also closes its file.
const bool exporterreset = register_state_reset([] { exporter = exportfile{}; });

// The slots live in the shared state and keep their texts after printing, so each new row has to
// clear them or columns it does not fill would repeat the previous row.
void clearrow() {
    for (std::string& t : estlist().rowtext) t.clear();
}

std::string widthtext(double v, int n) { return numbertowidth(v, static_cast<std::int16_t>(n)); }

// The F field's slot (1, 2, 3) for the choice, 0 when it is not shown.
int fslot(const estlist_listing& how) { return how.fchoice >= 1 && how.fchoice <= 3 ? how.fchoice : 0; }

// Two leading grave accents in a comment mark the line for emphasis.
bool isgrave2(std::string_view t) { return t.size() >= 2 && t[0] == '`' && t[1] == '`'; }

// The printed weight of a line, or "Not Calc" when the bars of its function are not known.
std::string weighttext(barline& line) {
    // With this preference the weight column stays empty, and estcolumnheads blanks its heading to
    // match.
    if (cfg.parmline511) return "";
    if (isunworkedline(line)) return std::string(8 - 2, ' ') + unworkedfigure;
    const std::optional<double> known = lineweightknown(line, app.imperialmode);
    if (!known) return "Not Calc";
    // In the printed unit and whole, as the totals add the line up: pounds, or pounds x 0.4536.
    const double w = wholeweight(estweightsinkg() ? poundstokg(*known) : *known);
    // The replacement texts "Too Big!" and "Not Calc" are eight characters long, the same width as
    // a formatted weight.
    if (w >= 2000000000.0) return "Too Big!";
    return widthtext(w, 8);
}

// The unit text brings its own leading blank and closing parenthesis, so a quantity of 120 with a
// size of "#5" becomes "#5  (120 LnFt)". With a size present the length slot is emptied, since the
// longer text describes the line; without one the quantity takes the length slot itself.
void specialquantity(estrow_texts& t, double q, std::string_view unit, bool known = true) {
    const std::string qt = known ? trimvalue(widthtext(q, 8)) : std::string("Not Calc");
    if (!t[10].empty()) {
        t[10] += "  (" + qt + std::string(unit);
        t[11].clear();
    } else {
        t[11] = "(" + qt + std::string(unit);
    }
}

// Reads the listing of the generated lines back from the temporary text file.
std::vector<std::string> readgenerated(const std::string& path) {
    // Starting with one blank row drops leading blank lines: each overwrites that row until a line
    // with text arrives, and later blank lines are kept. The lines "", "A", "", "B" give "A", "",
    // "B", and an empty listing still gives one blank row.
    std::vector<std::string> rows{""};
    const text_file f = readtextlines(path, file_retry::once);
    for (const std::string& l : f.lines) {
        if (!isblank(rows.front())) rows.emplace_back();
        rows.back() = l;
    }
    return rows;
}

// Prints the extra rows below a function line, each in a plain box so that its text may cross the
// columns. The shared row count advances with each one, so the following list line continues
// underneath.
void printexpansion(const std::vector<std::string>& rows, bool generated, const estlist_listing& how) {
    estlist_state& s = estlist();
    for (const std::string& r : rows) {
        const double y = s.firstline + 2 + 2 * s.row;
        estplainbox(y, 0, 76);
        clearrow();
        const std::string marks = std::string(8, ' ');
        if (generated) {
            const std::string t = trimvalue(r);
            const std::string unit = t.size() >= 3 ? t.substr(t.size() - 3) : t;
            // A generated row of at least 67 characters that ends in a weight unit is split after
            // character 66. The front part prints from the first slot and the weight moves to the
            // comment slot, where the weights line up.
            if (t.size() >= 67 && (sametext(trimvalue(unit), "LB") || sametext(trimvalue(unit), "KG"))) {
                s.rowtext[1] = marks + ">>>>    " + t.substr(0, 66);
                const double w = val(ltrimnul(t.substr(66)));
                std::string n = (w >= 0 ? " " : "") + trimvalue(numtext(w));
                n = std::string(8, ' ') + n;
                // Keeping the last eight characters right-aligns the number: 125 becomes five
                // blanks and "125", followed by the unit.
                s.rowtext[13] = n.substr(n.size() - 8) + unit;
            } else {
                s.rowtext[1] = marks + ">>    " + r;
            }
        } else {
            s.rowtext[1] = marks + ">>    " + r;
        }
        estprintrow(y);
        ++s.row;
        if (y >= s.lastline && how.expansion != 1) {
            s.pagepending = true;
            estnewpage();
            s.pagetitle = "** ESTIMATING BAR LIST **";
            const bool e = s.emphasis;
            // The header and column heads must not take on the emphasis of the marked line being
            // expanded, which resumes once they are printed.
            s.emphasis = false;
            estpageheader();
            estcolumnheads(how);
            s.emphasis = e;
        }
    }
}

// Counts the rows an expansion will need, so that the page can be changed before its line prints.
// It builds the actual rows to do so, and works on a copy because estinputrows writes the
// looked-up code back into its line.
int reserverows(barline& line, std::int32_t index, const estlist_listing& how) {
    barline copy = line;
    if (!hasfcncode(copy) || iscommentline(copy) || !estchoices.estexpanded) return 0;
    if (how.expansion == 1) return static_cast<int>(estinputrows(copy).size());
    if (how.expansion == 2 || how.expansion == 3) return static_cast<int>(estgeneratedrows(copy, index).size());
    return 0;
}

} // namespace estlistbody

// Uses the shortest decimal form without its leading zero and cuts it to five characters without
// rounding: 0.75 gives ".75" and 12.3456 gives "12.34". Zero, negative and unit multipliers print
// nothing.
std::string estmulttext(float mult) {
    if (cfg.parmline456 || mult <= 0 || mult == 1.0f) return "";
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, mult);
    std::string t(buf, r.ptr);
    if (t.starts_with("0.")) t.erase(0, 1);
    t = trimvalue(t);
    return t.substr(0, 5);
}

// Prints whatever the row slots hold and, while an export is open, writes the same slots as one
// record. The box routine must run first, since it decides whether texts are held to their
// columns. Headings and expansion rows come through here too and so reach the export file.
void estprintrow(double y) {
    estlist_state& s = estlist();
    printdoc& d = VSPrinter();
    for (int k = 1; k <= 17; ++k) {
        const std::string& t = s.rowtext[static_cast<std::size_t>(k)];
        if (isblank(t)) continue;
        // The room runs from the text's anchor to the next rule in its direction: slot 5 ends at
        // 27 with a rule at 23.5, which leaves 3.5 - 0.2 = 3.3 tenths.
        const auto& sl = estlistbody::rowslots[static_cast<std::size_t>(k)];
        const double x = sl.position + estleftmargin();
        // In a row of the list's columns a text keeps inside its column: one wider prints smaller.
        const double room = s.columnsrow ? std::abs(sl.position - estnextrule(sl.position, sl.right)) - estlistbody::rulegap
                                       : 1e9;
        if (k == 13) {
            // An earlier slot may have left a smaller fitted size in force, so the list size is
            // set again before measuring.
            d.set_fontsize(estlistfontsize());
            if (d.textwidth(trimvalue(t)) / 144 > 12) {
                const double saved = cfg.printlinespacing;
                // estprintatfit takes its starting size from this setting through estlistfontsize,
                // so a long comment lowers it for one call. A 22-character comment starts at 7
                // points and may still shrink to its room. The values must stay between 4 and 10
                // or estlistfontsize would ignore them.
                cfg.printlinespacing = t.size() <= 20 ? 8 : t.size() <= 25 ? 7 : 6;
                estprintatfit(t, x, y, sl.right, room);
                cfg.printlinespacing = saved;
                continue;
            }
        }
        estprintatfit(sl.right ? ltrimnul(t) : t, x, y, sl.right, room);
    }
    if (estexportisopen()) {
        *estlistbody::exporter.out << estexportrow() << "\r\n";
        // The flag stays set once a write fails, so estexportclose reports the failure even if
        // later rows go through.
        if (!*estlistbody::exporter.out) estlistbody::exporter.failed = true;
    }
}

std::string estexportrow() {
    std::string row;
    for (int f = 1; f <= 16; ++f) {
        const std::string& t = estlist().rowtext[static_cast<std::size_t>(estlistbody::fieldslot[static_cast<std::size_t>(f)])];
        // Fields are not quoted, so a comma inside a text becomes a blank; otherwise it would
        // shift the fields after it.
        row += trimvalue(replaceall(t, ",", " "));
        if (f < 16) row += ",";
    }
    return row;
}

void estcolumnheads(const estlist_listing& how) {
    estlist_state& s = estlist();
    estlistbody::clearrow();
    for (int k = 1; k <= 16; ++k) s.rowtext[static_cast<std::size_t>(k)] = estlistbody::rowslots[static_cast<std::size_t>(k)].heading;
    // The F field takes over one of the first three columns, so its heading replaces LA, EP or
    // A/D. estlinerow uses the same slot for the values.
    if (const int f = estlistbody::fslot(how)) s.rowtext[static_cast<std::size_t>(f)] = "F";
    if (cfg.parmline456) s.rowtext[16].clear();
    s.rowtext[14] = cfg.parmline511 ? "" : estweightsinkg() ? "LINE KG" : "LINE LB";
    const double y = s.firstline;
    estlinebox(y, 0, 76);
    estprintrow(y);
}

// Only fills the slots; drawing the box and printing are left to the caller.
void estlinerow(barline& line, const estlist_listing& how) {
    estrow_texts& t = estlist().rowtext;
    estlistbody::clearrow();
    if (line.line > 0) t[15] = estlistbody::widthtext(line.line, 4);
    if (iscommentline(line)) {
        // A comment without a structure starts at the left edge. With one, the structure keeps its
        // own column and the comment begins at the CODE column.
        if (isblank(line.structure)) {
            t[1] = line.commentexpanded.str();
        } else {
            t[4] = line.structure.str();
            t[6] = line.commentexpanded.str();
        }
        return;
    }
    t[1] = line.lab.str();
    t[2] = line.ep.str();
    t[3] = line.adde.str();
    // Has to follow the three assignments above, because the chosen F field overwrites one of
    // them.
    if (const int f = estlistbody::fslot(how)) t[static_cast<std::size_t>(f)] = line.fab.str();
    t[4] = line.structure.str();
    t[16] = estmulttext(line.estmult);
    if (line.req > 0) t[5] = estlistbody::widthtext(line.req, 5);
    t[6] = line.code.str();
    t[7] = line.plusminus.str();
    if (line.times > 0) t[8] = estlistbody::widthtext(line.times, 5);
    else if (app.estimatingmode && cfg.parmline607) t[8] = estlistbody::widthtext(1, 5);
    if (line.qty != 0) t[9] = estlistbody::widthtext(line.qty, 5);
    std::string size, name, grade;
    sizenamegrade(line.szgr.str(), how.grade, size, name, grade);
    // Rebar shows its size label with the grade, except that an alternate size prints bare; other
    // material prints its name.
    std::string sz = rebarsizeonline(line) ? (altsizeonline(line) ? size : addgradetext(sizelabel(size), grade)) : name;
    if (cfg.estlistnograde)
        for (const char* g : {"Gr60", "Gr420", "Gr400"}) sz = replaceall(sz, g, "");
    t[10] = sz;
    t[11] = isunworkedline(line) ? std::string(unworkedfigure) : lengthtotextother(line.taglen, estlist().lenconverted);
    t[12] = trimvalue(line.typ);
    t[13] = line.comment.str();
    const std::string code = trimvalue(line.code);
    // The special quantities come after the size and length slots are filled, because
    // specialquantity reads the first and may clear the second.
    if (sametext(code, "LINE")) estlistbody::specialquantity(t, linearfeetfromweight(line), " LnFt)");
    if (sametext(code, "PANL")) {
        // The computation receives a copy, so nothing it changes reaches the line being listed.
        barline work = line;
        estlistbody::specialquantity(t, panlsqftcompute(work), " SqFt)");
    }
    if (sametext(code, "GRID") || sametext(code, "GRIX")) estlistbody::specialquantity(t, panelsqft(line), " SqFt)");
    if (ismeshline(line)) estlistbody::specialquantity(t, meshsqft(line), " SqFt)");
    t[14] = estlistbody::weighttext(line);
}

// Builds "LABEL = value" rows from the prompts of the line's function. The code is looked up first
// and written back, so the caller's line is changed. At least one row comes back, a blank one when
// no input has a value.
std::vector<std::string> estinputrows(barline& line) {
    std::string code = line.code.str();
    fcnlookup(code);
    line.code = code;
    // The prompts come through a form hook; until it is set, a message row stands in for the
    // inputs.
    if (!formshowtargets().getfcnprompts) return {"The function inputs are not there yet"};
    std::int16_t count = 0;
    std::vector<std::string> kinds, labels;
    std::string c = trimvalue(code);
    getfcnprompts(c, count, kinds, labels);
    std::vector<std::string> rows;
    std::string row;
    // Prompts are numbered from 1, and at most 49 are read. The size checks on labels and kinds
    // allow for vectors shorter than the count.
    for (int j = 1; j <= count && j <= 49; ++j) {
        const std::string label = j < static_cast<int>(labels.size()) ? labels[static_cast<std::size_t>(j)] : "";
        if (isblank(label) || line.dfinputs[j] == 0) continue;
        const std::string kind = j < static_cast<int>(kinds.size()) ? trimvalue(kinds[static_cast<std::size_t>(j)]) : "";
        std::string value;
        if (kind == "0") value = lengthtotextother(line.dfinputs[j], estlist().lenconverted);
        else if (kind == "3") value = textfromcodenumber(line.dfinputs[j]);
        else value = numbertowidth(line.dfinputs[j], 8);
        const std::string item = trimvalue(replaceall(ucase(label), ":", "")) + " = " + trimvalue(value);
        // An item is not split between rows. The four blanks after each earlier item count as
        // well: a row of 96 characters and an item of 5 make 101, so the item starts a new row.
        if (row.size() + item.size() > 100) {
            if (!isblank(row)) rows.push_back(row);
            row.clear();
        }
        row += item + "    ";
    }
    if (!isblank(row)) rows.push_back(row);
    if (rows.empty()) rows.emplace_back();
    return rows;
}

// Generates the function's bars, has them written out as a text listing and reads that back as
// rows. An incomplete generation returns a single message row, so a partial set of bars is not
// listed.
std::vector<std::string> estgeneratedrows(barline& line, std::int32_t index) {
    // Element 0 is a placeholder, as in the list itself, whose lines also start at 1.
    std::vector<barline> bars{barline{}};
    double weight = 0;
    const fcnbars_outcome outcome = fcngeneratebarlines(line, bars, weight);
    if (!outcome.complete()) return {"NOT COMPUTED"};
    const std::string title = trimvalue(line.code) + " function on line " + std::to_string(index) + " -- Derived Barlines Follow";
    fcngeneratedlinestext(line, bars, title, false);
    return estlistbody::readgenerated(cfg.temptxtpath);
}

// Drives the list: each line gets its page check, slots, box, printed row and expansion in that
// order. The header and heads must come before estlinerow, because the column heads use the same
// slots.
void estlistlines(std::vector<barline>& lines, const estlist_listing& how) {
    estlist_state& s = estlist();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        barline& line = lines[i];
        const auto index = static_cast<std::int32_t>(i);
        if (!s.pagepending) {
            s.pagepending = true;
            s.pagetitle = "** ESTIMATING BAR LIST **";
            estpageheader();
            estcolumnheads(how);
        } else {
            const int r = estlistbody::reserverows(line, index, how);
            const double lasty = s.firstline + 2 * s.row;
            if (lasty >= s.lastline - 2.5 * r) {
                estnewpage();
                s.pagetitle = "** ESTIMATING BAR LIST **";
                estpageheader();
                estcolumnheads(how);
            }
        }
        s.emphasis = estlistbody::isgrave2(line.comment.view()) || estlistbody::isgrave2(line.commentexpanded.view());
        if (s.emphasis) {
            // The marks are removed from the caller's own lines, after the test above has read
            // them. Grave accents go from the whole text, not just its start.
            line.comment = replaceall(line.comment.str(), "`", "");
            line.commentexpanded = replaceall(line.commentexpanded.str(), "`", "");
        }
        estlinerow(line, how);
        const double y = s.firstline + 2 + 2 * s.row;
        if (iscommentline(line)) estplainbox(y, 0, 76);
        else estlinebox(y, 0, 76);
        estprintrow(y);
        ++s.row;
        // The function-code test gets a copy, so the listed line is not handed to it directly.
        barline probe = line;
        if (estchoices.estexpanded && hasfcncode(probe) && !iscommentline(line)) {
            if (how.expansion == 1 || how.expansion == 3) estlistbody::printexpansion(estinputrows(line), false, how);
            if (how.expansion == 2 || how.expansion == 3)
                estlistbody::printexpansion(estgeneratedrows(line, index), true, how);
        }
        s.emphasis = false;
        // An expansion that ended in a page change left this false with the new header already
        // printed. Setting it again keeps the next line from printing a second header on that
        // page.
        s.pagepending = true;
    }
    // Numbers and ends the last page. When no page was begun, as with an empty list, it only
    // resets the row count.
    estnewpage();
}

bool estexportopen(const std::string& winpath, std::string& why) {
    // Drops any previous export first, closing its file and clearing its failure flag, even if the
    // new path then turns out to be unusable.
    estlistbody::exporter = {};
    const native_path p = resolve_path(winpath);
    if (!p.ok) {
        why = p.error;
        return false;
    }
    // Binary mode writes the row endings exactly as given, without newline translation; an
    // existing file is emptied.
    auto out = std::make_unique<std::ofstream>(p.path, std::ios::binary | std::ios::trunc);
    if (!out->is_open()) {
        why = "it could not be opened for writing";
        return false;
    }
    // Installed only once the file is open, so estexportisopen does not report a writer that
    // failed to open.
    estlistbody::exporter.out = std::move(out);
    return true;
}

bool estexportisopen() { return estlistbody::exporter.out != nullptr; }

bool estexportclose() {
    auto& e = estlistbody::exporter;
    if (!e.out) return !e.failed;
    e.out->close();
    // Closing flushes buffered rows, so a full disk may show up only here and the stream has to be
    // checked once more. With no file open, the function returns the result kept from before.
    if (e.out->fail()) e.failed = true;
    e.out.reset();
    return !e.failed;
}

} // namespace tlv
