// The load list after a tag run and the layout routines it shares with the master bundle
// check list (printouts/masterbundle.cpp).
#include "printouts/loadlistprint.h"

#include "barlist/marks.h"
#include "bending/bendtypecodes.h"
#include "common/coating.h"
#include "common/colour.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/bendfields.h"
#include "pictures/bendshape.h"
#include "platform/dialogs.h"
#include "weights/summarylines.h"
#include "printouts/printoutstate.h"
#include "printouts/printsession.h"
#include "printouts/scrapallowance.h"
#include "records/matline.h"
#include "store/barlistfile.h"
#include "store/totalschart.h"
#include "tags/loadlist.h"
#include "tags/taglistoptions.h"
#include "tags/tagrun.h"
#include "weights/totalsengine.h"
#include "weights/lineweight.h"

#include <cmath>

namespace tlv {

namespace loadlistprint_detail {

// Texts and load list rows are placed in lines of textline, while drawloadlistbox alone counts in
// gridline, so the same y means two different heights: 2.5 is 600 twips for a text and 450 for
// that box. No printtopoffset is added to either.
constexpr double colwidth = 144;  // twips a tenth of an inch
constexpr double textline = 240;  // twips a line of 1/6 inch
constexpr double gridline = 180;  // twips a line of 1/8 inch

// Indexed by cell number; elements 1 to 7 are right ends measured from the row's left edge. The
// offsets do not rise with the index: cell 6 (LENGTH) ends at 34, before cell 5 (MARK) at 47 and
// cell 4 (TYPE) at 56.
constexpr double rowoffsets[8] = {0, 6, 13, 22, 56, 47, 34, 73};

// Heading and data have separate positions because a right-aligned heading may need to end further
// right than its figures: "Pieces" ends at 75, its values at 74.
struct checkcolumn {
    const char* heading;
    double headingat, rowat;
    bool right;
};
// Element 0 is the fallback for cells beyond the eleventh: no offset and left-aligned.
constexpr checkcolumn checkcolumns[12] = {
    {"", 0, 0, false},
    {"Master Bundle", 12, 10, true}, {"Load", 15, 15, false}, {"Color/Shape", 22, 22, false},
    {"Size", 34, 33, true},          {"Grade", 42, 41, true}, {"Coating", 45, 45, false},
    {"Bend", 56, 56, true},          {"No. Of Tags", 67, 63, true}, {"Pieces", 75, 74, true},
    {"Lbs", 84, 83, true},           {"Longest", 94, 93, true},
};

// Rows print their text before their box, so the box must stay unfilled; the caller's brush comes
// back afterwards.
void outline(printdoc& doc, double x1, double y1, double x2, double y2) {
    const std::int16_t brush = doc.brushstyle();
    doc.set_brushstyle(1);
    doc.drawrectangle(x1, y1, x2, y2);
    doc.set_brushstyle(brush);
}

// The text is a reference, and right alignment strips its leading blanks in the caller's string
// too. Name, size and bold are all set before textwidth, because the width depends on them. Bold
// stays on after the call.
void boldtext(std::string& text, double x, double y, bool right, double size) {
    printdoc& doc = printtarget();
    if (!isblank(cfg.listfontname)) doc.set_fontname(cfg.listfontname);
    doc.set_fontsize(size);
    doc.set_fontbold(true);
    double at = x * colwidth;
    if (right) {
        text = ltrimnul(text);
        at -= doc.textwidth(text);
    }
    doc.set_currenty(y * textline);
    doc.set_currentx(at);
    doc.text(text);
}

} // namespace loadlistprint_detail

// --- Layout routines ---------------------------------------------------------------------------

void printloadlisttextsize(std::string& text, double x, double y, bool right, double size) {
    loadlistprint_detail::boldtext(text, x, y, right, size > 0 ? size : 14);
}
void printloadlisttext(std::string& text, double x, double y, bool right) { printloadlisttextsize(text, x, y, right, 0); }
// Unlike the load list text, the size goes through unchanged: a 0 here does not turn into 14
// points.
void printchecklisttext(std::string& text, double x, double y, bool right, double size) {
    loadlistprint_detail::boldtext(text, x, y, right, size);
}

void printloadlistrow(const std::vector<std::string>& cells, double x, double y) {
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (isblank(cells[k])) continue;
        std::string t = rtrimnul(cells[k]);
        // Cell 0 and cells beyond the seventh print left-aligned at x itself, so a caller can put
        // free text at the row's left edge.
        const bool column = k >= 1 && k <= 7;
        printloadlisttext(t, x + (column ? loadlistprint_detail::rowoffsets[k] : 0), y, column);
    }
}

void printloadlistheadings(double x, double y) {
    std::vector<std::string> h{"", "TAG", "QTY", "SIZE", "TYPE", "MARK", "LENGTH", ""};
    // The unit follows choice 22, the same one the header's total weight uses, so heading and
    // total agree. With weights hidden the cell stays blank and is skipped, while the row box is
    // still drawn.
    if (!hideweights) h[7] = choiceset(22) ? "KG" : "LBS";
    printloadlistrow(h, x, y);
    drawloadlistrowbox(static_cast<int>(std::lround(y)), x);
}

void printchecklistrow(const std::vector<std::string>& cells, double x, double y, double size, bool headingrow) {
    // Counting starts at 1, so cell 0 never prints.
    for (std::size_t k = 1; k < cells.size(); ++k) {
        if (isblank(cells[k])) continue;
        std::string t = rtrimnul(cells[k]);
        const bool known = k <= 11;
        const auto& c = loadlistprint_detail::checkcolumns[known ? k : 0];
        printchecklisttext(t, x + (headingrow ? c.headingat : c.rowat), y, known && c.right, size);
    }
}

void printchecklistheadings(double x, double y) {
    std::vector<std::string> h(12);
    for (std::size_t k = 1; k <= 11; ++k) h[k] = loadlistprint_detail::checkcolumns[k].heading;
    // The table's "Lbs" is only a placeholder, replaced here according to choice 4.
    h[10] = choiceset(4) ? "Lbs" : "Kg";
    printchecklistrow(h, x, y, 10, true);
}

// The load list header uses y 2.5 and h 10.5, which gives a box from 360 to 2430 twips. That ends
// just above the heading row, whose box starts at 11 x 240 - 120 = 2520.
void drawloadlistbox(double y, double x1, double x2, double h) {
    using namespace loadlistprint_detail;
    outline(printtarget(), x1 * colwidth, y * gridline - 90, x2 * colwidth, y * gridline + h * gridline + 90);
}

// The box is 480 twips high, two text lines, which is the distance between rows in
// loadlistrowposition, so consecutive rows share an edge. A change to one needs the same change to
// the other.
void drawloadlistrowbox(int y, double x) {
    using namespace loadlistprint_detail;
    outline(printtarget(), x * colwidth, y * textline - 120, (x + 75) * colwidth, y * textline + 360);
}

void loadlistrowposition(int count, double& x, int& y, double base) {
    x = 3;
    y = static_cast<int>(round_half_even(count * 2 + base));
}

void printloadsymbol(double x, double y) {
    const std::string symbol = loadlistsymbol;
    if (isblank(symbol)) return;
    printdoc& doc = printtarget();
    const std::string savedname = doc.fontname();
    const double savedsize = doc.fontsize();
    // Except with installcode 38, a symbol of three or more characters prints whole, smaller and
    // in colour 0, whatever the three colours are.
    if (symbol.size() > 2 && cfg.installcode != 38) {
        printtextatkeepfont(symbol, x, y, 24, 0);
        return;
    }
    const std::string c1 = trimvalue(loadlistcolour1), c2 = trimvalue(loadlistcolour2), c3 = trimvalue(loadlistcolour3);
    const double at = y - 0.75;
    // No colour at all gives one piece in colour 0. Three equal colours, or a single character,
    // give one piece in the first colour, and only the remaining case is split into characters.
    if (c1.empty() && c2.empty() && c3.empty()) {
        printtextatkeepfont(symbol, x + 4, at, 42, 0);
    } else if ((sametext(c1, c2) && sametext(c1, c3)) || symbol.size() == 1) {
        printtextatkeepfont(symbol, x + 4, at, 42, printcolourvalue(c1));
    } else {
        printtextatkeepfont(symbol.substr(0, 1), x + 2, at, 42, printcolourvalue(c1));
        printtextatkeepfont(symbol.substr(1, 1), x + 7, at, 42, printcolourvalue(c2));
        // The third piece is the symbol's last character, so of a four-character symbol the third
        // one does not print.
        if (symbol.size() > 2) printtextatkeepfont(symbol.substr(symbol.size() - 1), x + 11, at, 42, printcolourvalue(c3));
    }
    // The saved name and size are set after the reset, so they are what the caller finds again.
    resetprintfont();
    doc.set_fontname(savedname);
    doc.set_fontsize(savedsize);
}

// totalinkg tells the unit of the total and kilograms the unit wanted; the figure is converted
// only when the two differ. 1000 kg shown in pounds becomes 2204.6, and wholeweight is applied
// after the conversion, not before.
std::string loadlistheaderweight(double total, bool totalinkg, bool kilograms) {
    double shown = total;
    if (kilograms && !totalinkg) shown = poundstokg(total);
    if (!kilograms && totalinkg) shown = total * 2.2046;
    return trimvalue(numbertowidth(wholeweight(shown), 7)) + (kilograms ? " KG" : " LBS");
}

// --- The load list ------------------------------------------------------------------------------------

namespace loadlistprint_detail {

// One object prints one list. It keeps references, so the lines, the job and the release must
// outlive run(); the release is not const because its last tag number may be rewritten. Rows are
// drawn as they come, counted by nostr_, and finishpage adds the header around them, so everything
// the header shows has to be worked out before the first row.
class loadlistprinter {
  public:
    loadlistprinter(const std::vector<barline>& lines, const jobline& job, relline& release)
        : lines_(lines), job_(job), rel_(release) {}

    void run() {
        printdoc& doc = VSPrinter();
        doc.set_orientation(0);
        doc.set_textangle(0);
        doc.set_brushstyle(1);
        doc.set_penwidth(0);
        currentprintsession().beginpart();
        // The header names a material only when this is true, since one coating and grade must
        // then hold for all lines.
        uniform_ = samecoatgradeall(rel_, lines_);
        // The prefix is matched in any case. It forces the header's five-row layout and adds a
        // release row.
        scn_ = ucase(trimvalue(rel_.notes[2].str())).starts_with("SCN:");
        setchoice(2, app.imperialmode);
        setchoice(4, app.imperialmode);
        weighttotal();
        const std::int32_t n = loadlisttablerows();
        // One rows-per-page value serves the page count and the pages.
        perpage_ = (app.custswitch51 || cfg.parmline440 || cfg.jobtrackerused) ? 20 : 25;
        // The first tag row stands two lines below this base. The lower base goes with the
        // header's own shift under the same switch, so both have to change together.
        base_ = app.custswitch51 ? 21 : 11;
        // 25 tags at 25 a page give 1 page and 26 give 2; an empty table still counts as one page,
        // matching the page printed at the end.
        pages_ = n < 1 ? 1 : (n - 1) / perpage_ + 1;
        if (cfg.jobtrackerused) rewriteheader(n);
        nostr_ = 0;
        bool pending = false;
        for (std::int32_t t = 1; t <= n; ++t) {
            pending = true;
            ++nostr_;
            tagrow(loadlisttable[static_cast<std::size_t>(t)]);
            // The signature rows are added before the page test, so they stay on the page of the
            // last tag even when they take nostr_ past perpage_. That is why the test below is >=
            // and not ==.
            if (t == n && cfg.parmline440) signaturerows();
            if (nostr_ >= perpage_) {
                finishpage(t < n);
                pending = false;
            }
        }
        // This finishes a partly filled last page. When the last tag has just filled a page,
        // pending is false and no extra page follows; an empty table gets one page with header and
        // headings only.
        if (pending || n < 1) finishpage(false);
    }

  private:
    const std::vector<barline>& lines_;
    const jobline& job_;
    relline& rel_;
    bool uniform_ = false, scn_ = false;
    int perpage_ = 25, pages_ = 1, page_ = 0, nostr_ = 0;
    double base_ = 11;
    double totalweight_ = 0; // the chart's total (whole line weights), in the job's unit
    // The header is drawn on each page, so the summary is built on the first one and kept;
    // longestmade_ is a separate flag because an empty summary is a valid result.
    std::string longest_;
    bool longestmade_ = false;

    void weighttotal() {
        totals_chart chart;
        totalschartfromlines(lines_, chart, currentchartoptions(false));
        // The total is read only after this call has worked on the chart, so its changes to the
        // chart count in the total.
        scrappersizeprint(chart);
        // The total comes from the chart's entry at matcount; when there is none, or the chart
        // holds fewer materials, the weight is 0.
        const double total = matcount >= 1 && chart.materials() >= matcount ? chart(matcount, 5, 2, 1, 1) : 0;
        totalweight_ = total;
    }

    void rewriteheader(std::int32_t n) {
        // The field holds 16 bits, so a list of 40000 tags stores 32767 instead of wrapping to a
        // negative number.
        rel_.lasttagnumber = static_cast<std::int16_t>(std::min<std::int32_t>(n, 32767));
        const std::string path = barlistfilepath(trimvalue(rel_.Releasenumber.str()));
        const store_result r = fputahbarlstheaderonly(path, job_, rel_);
        // A failed write is only reported; the list still prints, and the release in memory keeps
        // the new number.
        if (!r)
            msgbox("The last tag number could not be written to the bar list " + path + ": " + r.error,
                   vbOKOnly | vbExclamation, "Load List");
    }

    void tagrow(const loadlisttablerow& row) {
        std::vector<std::string> cells(8);
        for (std::size_t k = 1; k <= 7; ++k) cells[k] = replaceall(row[k], "_", "");
        // The table row holds length and type the other way round from the headings, so the swap
        // puts the type in cell 4 and the length in cell 6.
        std::swap(cells[4], cells[6]);
        // A straight bar prints an empty type, and the picture code below turns that blank back
        // into "STR".
        cells[4] = replaceall(cells[4], "STR", "");
        if (hideweights) cells[7].clear();
        drawrow(cells);
        std::string type = trimvalue(cells[4]);
        if (type.empty()) type = "STR";
        // A suffix in brackets is dropped for the picture only: "17(A)" is looked up as "17",
        // while the printed cell keeps its full text. If nothing stands before the bracket, the
        // type counts as straight.
        if (!type.empty() && type.back() == ')') type = trimvalue(type.substr(0, type.find('(')));
        if (type.empty()) type = "STR";
        if (pictured(row[3]) && (type == "STR" || isknownbendtype(type))) picture(row, type);
    }

    // The position comes from nostr_, which must be raised before the call.
    void drawrow(const std::vector<std::string>& cells) {
        double x = 3;
        int y = 0;
        loadlistrowposition(nostr_, x, y, base_);
        printloadlistrow(cells, x, y);
        drawloadlistrowbox(y, x);
    }

    static bool pictured(const std::string& sizefield) {
        if (sametext(trimvalue(leftchars(sizefield, 11)), "ACCESSORIES")) return false;
        std::string size = replaceall(sizefield, "#", "");
        // A trailing non-digit is dropped only when the size is not recognised as it stands, so a
        // material whose name ends in a letter keeps it.
        if (!isrebarmaterial(size) && size.size() > 1 && !isdigittext(size.substr(size.size() - 1)))
            size.pop_back();
        if (cfg.sizelabelform && size.find('/') != std::string::npos) size = size.substr(0, size.find('/'));
        return isrebarmaterial(size);
    }

    void picture(const loadlisttablerow& row, const std::string& type) {
        barline bar;
        bar.qty = 1;
        bar.szgr = "4";
        bar.typ = type == "STR" ? std::string() : type;
        for (std::size_t k = 1; k <= 12; ++k)
            if (!isblank(row[9 + k])) bar.dim[static_cast<int>(k)] = 1;
        tagdimarray dims = newtagdimensions();
        linedimsprintorder(true, bar, dims);
        std::vector<std::string> fields = newtagfields();
        std::string typetext;
        bendfieldset set = emptybendfields(), alt = emptybendfields();
        std::vector<std::int32_t> eighths;
        fillbendfieldsforprint(true, true, 1, "", dims, bar, false, fields, typetext, set, alt, eighths, false);
        // A row is 480 twips, a third of an inch, hence row_ / 3.0 below. The header shift of ten
        // text lines equals five rows, which is the difference between + 4 and - 1. The first
        // picture then starts at 2.063 inches, or 2971 twips, just above its row box at 3000.
        const double row_ = app.custswitch51 ? nostr_ + 4 : nostr_ - 1;
        const auto x = static_cast<std::int32_t>(std::lround(6.2 * 1440));
        const auto y = static_cast<std::int32_t>(std::lround((2.063 + row_ / 3.0) * 1440));
        drawbendshape(set, x, y, 0.25, false, false, "");
    }

    void signaturerows() {
        std::vector<std::string> cells(8);
        // The first row stays empty and separates the signatures from the last tag.
        ++nostr_;
        drawrow(cells);
        for (const char* text : {" LOADER:                           CHECKER:", " RECEIVED BY:                           DATE:"}) {
            ++nostr_;
            drawrow(cells);
            // The signature texts start at the row's left edge.
            double x = 3;
            int y = 0;
            loadlistrowposition(nostr_, x, y, base_);
            std::string t = std::string("__  ") + text;
            printloadlisttext(t, x + 0.5, y, false);
        }
    }

    // The header prints page_ + 1, so page_ may grow only after it. nostr_ returns to 0 so the
    // next tag starts at the top, and a new page is opened only when more tags follow, which
    // avoids a blank last sheet.
    void finishpage(bool more) {
        header();
        printloadlistheadings(3, base_);
        nostr_ = 0;
        ++page_;
        if (more) VSPrinter().newpage();
    }

    // --- The page header ---

    void header() {
        const double top = app.custswitch51 ? 10.2 : 0;
        // top counts sixths of an inch and the symbol's position tenths, so 10.2 lines become 17.
        printloadsymbol(50, top * 10 / 6 + 1.75);
        // The box's top is half an eighth lower than its line (a quarter inch from the paper's
        // top edge); its bottom stays.
        drawloadlistbox(app.custswitch51 ? 16.5 : 2.5, 3, 78, 10.5);
        if (app.custswitch51) {
            if (!longestmade_) {
                longest_ = longestbarsummary(lines_, trimvalue(job_.Jobnumber.str()), false);
                const std::size_t p = ucase(longest_).find("STOCK");
                // The cut also takes the four characters before "STOCK"; when fewer than four
                // stand there, nothing is left.
                if (p != std::string::npos) longest_ = longest_.substr(0, p >= 4 ? p - 4 : 0);
                longestmade_ = true;
            }
            say(longest_, 4, top);
        }
        say(datetommddyy(system_date_text()), 4, top + 2);
        std::string title = isblank(loadlistsymbol) ? "LOAD LIST FOR RECENTLY PRINTED TAGS" : "LOAD LIST FOR RECENT TAGS";
        if (app.custswitch46) title = replaceall(title, "LOAD", "CHECK");
        say(title, 19.5, top + 2);
        say("Page " + std::to_string(page_ + 1) + " of " + std::to_string(pages_), 75, top + 2, true);

        std::string material;
        if (uniform_) {
            material = coatingname(trimvalue(rel_.Matcode.str()));
            const std::string grade = trimvalue(rel_.grade.str());
            // The comma is set only when a coating name precedes the grade, so a bare grade does
            // not start with one.
            if (!grade.empty()) material = trimvalue(material + (isblank(material) ? "" : ", ") + "GRADE " + grade);
            material = "Material: " + material;
        }
        const bool five = scn_ || !isblank(material);
        // Row 4 of the four-row layout stands under row 3 like the others.
        const double layout[2][5] = {{4.0, 5.5, 7.0, 8.5, 10.0}, {3.7, 4.95, 6.2, 7.45, 8.7}};
        // Four rows are spaced 1.5 lines apart and five rows 1.25, so that both fit the same
        // header box.
        double rows[5];
        for (int k = 0; k < 5; ++k) rows[k] = layout[five ? 1 : 0][k] + top;

        pair("Contractor", job_.customer.str(), rows[0]);
        pair("Project Name", job_.Jobname.str(), rows[1]);
        pair("Material For", rel_.Materialusage.str(), rows[2]);
        const std::string location = leftchars(trimvalue(job_.location1.str()) + "  " + trimvalue(job_.location2.str()) +
                                                   "  " + trimvalue(job_.Citystzip.str()),
                                               75);
        // These 1.9 inches are kept free at the right for the delivery date, which can share the
        // location's row.
        const double reserve = isblank(rel_.datetodeliver.str()) ? 0 : 1.9;
        // Under this switch the customer's job number takes the place of the location, and the
        // delivery, release and material rows are left out as well.
        if (app.custswitch13) {
            if (!isblank(job_.customerjobno.str())) pair("Customer Job", job_.customerjobno.str(), rows[3]);
        } else {
            if (!isblank(rel_.relbiditem.str())) {
                // Both labels in their values' bold Arial (in the document's font "SAC" stood
                // off its value's line), each value fitted smaller than its label dropped to
                // the label's baseline (a long location's colon stood above "Location").
                setboldarialfont(10, 0);
                std::string label = "SAC";
                printloadlisttextsize(label, 4, rows[3] - 0.15, false, 10);
                const double size =
                    fitted(": " + leftchars(trimvalue(rel_.relbiditem.str()), 75), 16.5, rows[3] - 0.15, 10, reserve, 10);
                label = "Location";
                // The label takes the size the first value reached, at most 10 points. It is then
                // passed on as labelpoints, so a location fitted smaller still drops to this
                // label's baseline.
                const double locationlabel = std::min(size, labelsize);
                printloadlisttextsize(label, 4, rows[3] + 0.55, false, locationlabel);
                fitted(":" + location, 16.5, rows[3] + 0.55, 10, reserve, locationlabel);
            } else {
                labelat("Location", 4, rows[3]);
                fitted(": " + location, 16.5, rows[3], 16.5, reserve);
            }
            if (app.custswitch24) say("24 HRS. FOR ANY SHORTAGE", 76, rows[3], true);
            std::string delivery = trimvalue(rel_.relcolor.str());
            if (!isblank(rel_.datetodeliver.str()))
                delivery = "Deliver: " + trimvalue(rel_.datetodeliver.str()) + "  " + delivery;
            // Row 3's right end holds the shortage note under customer switch 24.
            if (!isblank(delivery)) say(delivery, 77.5, (scn_ || app.custswitch24) ? rows[4] : rows[3], true);
            if (scn_) {
                labelat("Gondrake Rel. #", 4, rows[4]);
                say(": " + trimvalue(rel_.notes[1].str()) + std::string(10, ' ') + trimvalue(rel_.notes[2].str()), 16.5,
                    rows[4]);
            }
            std::string line = material + "   ";
            if (!isblank(rel_.orderno.str())) line += "   PO " + trimvalue(rel_.orderno.str()) + "   ";
            if (!isblank(rel_.dwgno.str())) line += "   Dwg " + trimvalue(rel_.dwgno.str());
            // Centred on column 40 by counting one column per character: a line of 40 characters
            // starts at column 20.
            if (!isblank(line)) say(line, 40 - line.size() * 0.5, rows[4]);
        }

        const std::string release = trimvalue(rel_.Releasenumber.str());
        // The value ends at column 75, so a long release number grows to the left; its label moves
        // with it, to 54 for 10 characters and 50 for 14.
        const double r = release.size() > 9 ? 64.0 - static_cast<double>(release.size()) : 55.0;
        rightrow("Job #", 55, trimvalue(job_.Jobnumber.str()), rows[0]);
        rightrow("Release", r, release, rows[1]);
        if (!hideweights) rightrow("Total Wt", 55, loadlistheaderweight(totalweight_, !app.imperialmode, choiceset(22)), rows[2]);
    }

    // Two points of the bold Arial ascent, in lines: a 12-point label's baseline meets its
    // 14-point value's.
    static constexpr double labeldrop = 2 * 0.905 * 20 / textline;
    // The text is taken by value, so the stripping done for right alignment does not reach the
    // caller's string.
    static void say(std::string text, double x, double y, bool right = false) { printloadlisttext(text, x, y, right); }
    // The header's labels print at 12 points, on the line of their 14-point values: at 14
    // points "Project Name", "Material For" and "Total Wt" ran under the colons and values
    // that follow them.
    static constexpr double labelsize = 12;
    static void labelat(std::string label, double x, double y) {
        printloadlisttextsize(label, x, y + labeldrop, false, labelsize);
    }
    static void pair(const std::string& label, const std::string& value, double y) {
        labelat(label, 4, y);
        say(": " + trimvalue(value), 16.5, y);
    }
    // The colon stands at a fixed 7.5 columns after the label, and the value is aligned by its
    // right end at column 75.
    static void rightrow(const std::string& label, double x, const std::string& value, double y) {
        labelat(label, x, y);
        labelat(":", x + 7.5, y);
        say(value, 75, y, true);
    }
    // The value at the largest size from `size` down, by half points, whose width and the
    // reserve stay under 6.2 inches; the size reached.
    static double fitted(std::string value, double x, double y, double size, double reserve, double labelpoints = 0) {
        printdoc& doc = printtarget();
        setboldarialfont(static_cast<float>(size), 0);
        // With a reserve of 1.9 the text must be narrower than 4.3 inches. The font is set again
        // after each half point, since textwidth measures in the current font; at 1 point the loop
        // stops even if the text is still too wide.
        while (size > 1 && doc.textwidth(value) / 1440.0 + reserve >= 6.2) {
            size -= 0.5;
            setboldarialfont(static_cast<float>(size), 0);
        }
        // On the baseline of a label of `labelpoints` in the same font, when one is given.
        const double drop = labelpoints > size ? 0.905 * 20 * (labelpoints - size) / textline : 0;
        // The drop is the difference of the two ascents: an 8-point value beside a 10-point label
        // moves down 0.905 x 20 x 2 / 240 = 0.15 lines.
        printloadlisttextsize(value, x, y + drop, false, size);
        return size;
    }
};

} // namespace loadlistprint_detail

// A new printer object for each call starts the page count, the row count and the kept summary
// afresh.
void printloadlist(const std::vector<barline>& lines, const jobline& job, relline& release) {
    loadlistprint_detail::loadlistprinter(lines, job, release).run();
}

} // namespace tlv
