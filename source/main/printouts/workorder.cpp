// The work order of a tag run.
#include "printouts/workorder.h"

#include "common/dates.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "printouts/listprims.h"
#include "weights/summarylines.h"
#include "printouts/printoutstate.h"
#include "printouts/printsession.h"
#include "printouts/receivedby.h"
#include "records/matline.h"
#include "tags/loadlist.h"
#include "tags/tagrun.h"
#include "weights/totalsengine.h"

#include <cmath>
#include <set>
#include <QTime>

namespace tlv {

namespace workorder_detail {

// Prints the load list table as boxed rows, 25 to a half page and 50 to a page, under a job and
// release header. The table is first regrouped by bar type and given a weight summary; then the
// same page code runs twice, once with drawing off to count the pages and once to draw them. Both
// runs share the page number in printflags[0], the row count in printlinecount and the switch
// workorderdrawing, which the drawing helpers test. Rows are placed first, and the frame, column
// heads and page number follow when a page ends.
constexpr int halfrows = 25;
constexpr double toprow = 25; // 12 + printrowheight
// The whole page is set half a line lower than its lines say, so that the frame's top (half a
// line above line 2) and the page number keep a quarter inch from the paper's top edge.
constexpr double pagedrop = 90;

// The only text primitive of the work order: nothing outside the drawing pass.
void workordertext(std::string text, double x, double line, bool right) {
    if (!workorderdrawing) return;
    printdoc& doc = printtarget();
    if (!isblank(cfg.listfontname)) doc.set_fontname(cfg.listfontname);
    doc.set_fontsize(10.5);
    double at = x * 144;
    if (right) {
        text = ltrimnul(text);
        const std::size_t dash = text.find('-');
        // True for a text such as "3-06": at most four characters with exactly two after the dash.
        // It is measured with one more digit, so it starts a digit's width further left and leaves
        // that room before its right edge.
        const bool short_ = printsketchnote && text.size() <= 4 && dash != std::string::npos && text.size() - dash - 1 == 2;
        at -= doc.textwidth(short_ ? text + "2" : text);
    }
    doc.set_currentx(at);
    doc.set_currenty(line * 180 + pagedrop);
    doc.text(text);
}

void workorderrowtexts(const std::vector<std::string>& texts, double x, double line) {
    // The mark and the length end a quarter column before the rule that ends their columns
    // (the mark ended mid-column, where the summary's "Heavy" ran across the rule before it,
    // and a length of feet, inches and a fraction ran across the rule before the length).
    static constexpr double edges[8] = {0, 4, 8, 13, 17, 24.25, 31.25, 36};
    // Entry 0 is a placeholder, so an index here matches the column number. Each text is
    // right-aligned to its edge, and blank ones are skipped.
    for (std::size_t k = 1; k < texts.size() && k <= 7; ++k)
        if (!isblank(texts[k])) workordertext(rtrimnul(texts[k]), x + edges[k], line, true);
}

void workorderrowbox(double line, double x, bool separators) {
    if (!workorderdrawing) return;
    printdoc& doc = printtarget();
    const double y = line * 180 + pagedrop;
    const std::int16_t brush = doc.brushstyle();
    doc.set_brushstyle(1);
    // The box runs from half a line above the text line to one and a half below, 360 units or two
    // lines. That equals the row step in workorderrowplace, so the boxes of successive rows meet
    // without a gap.
    doc.drawrectangle(x * 144, y - 90, (x + 37) * 144, y + 270);
    doc.set_brushstyle(brush);
    if (!separators) return;
    for (double c : {4.25, 8.25, 13.5, 17.25, 24.5, 31.5}) drawvline(x + c, y - 90, y + 270);
    // Left boxes span columns 3 to 40 and right ones 41 to 78; only a left box gets this further
    // rule at its right edge.
    if (x < 20) drawvline(x + 37, y - 90, y + 270);
}

void workorderheadrow(double x, double line) {
    std::vector<std::string> h{"", "Item", "Qty", "Size", "Bend", "Mark", "Length", ""};
    if (!hideweights) h[7] = choiceset(4) ? "LBS" : "KG";
    workorderrowtexts(h, x, line);
    workorderrowbox(std::round(line), x, true);
}

void workorderrowplace(int count, double& x, double& line) {
    x = count <= halfrows ? 3 : 41;
    line = std::round(toprow + 2.0 * (count <= halfrows ? count : count - halfrows));
}

void workorderpagenumber(int total) {
    // Counted in both passes, drawing or not, which is how the counting pass arrives at the page
    // total.
    ++printflags[0];
    workordertext("Page" + strnumber(printflags[0]) + " of " + std::to_string(total), 76, 1.8, true);
}

// Zero and negative weights become an empty text, which workorderrowtexts then leaves out.
std::string weighttext(double w) { return w > 0 ? numbertowidth(w, 7) : std::string(); }

// Holds references only, so the lines, job and release must outlive it. One object serves both
// passes, and tagcount has to be set before a page is drawn.
class workorder {
  public:
    workorder(const std::vector<barline>& lines, const jobline& job, const relline& rel)
        : lines_(lines), job_(job), rel_(rel) {}

    void body(int total) {
        // Both counters start from zero in each pass, so that the two passes break pages at the
        // same rows.
        printflags[0] = 0;
        printlinecount = 0;
        const std::int32_t rows = loadlisttablerows();
        for (std::int32_t r = 1; r <= rows; ++r) {
            ++printlinecount;
            // The count stays within 1 to 50 because endpage sets it back to 0 after row 50; going
            // on with another value would place rows outside the page.
            if (printlinecount < 1 || printlinecount > 2 * halfrows)
                throw printout_failure("problem with 'nostr' - call programmer");
            const loadlisttablerow& row = loadlisttable[static_cast<std::size_t>(r)];
            std::vector<std::string> texts(8);
            // Table fields 4 and 6 change places: the bend column takes field 6 and the length
            // column field 4. The summary rows built by workorderregroup pass through the same
            // mapping, so their "Light" stands in the length column and "Heavy" in the mark
            // column.
            static constexpr int from[8] = {0, 1, 2, 3, 6, 5, 4, 7};
            for (std::size_t k = 1; k <= 7; ++k) texts[k] = replaceall(row[static_cast<std::size_t>(from[k])], "_", "");
            texts[4] = replaceall(texts[4], "STR", "");
            // A type's heading row ("Type: Heavy") is wider than the column its text stands
            // in: its box has no column rules to run across.
            const bool typeheading = isblank(row[1]) && row[5].rfind("Type: ", 0) == 0;
            double x = 0, line = 0;
            workorderrowplace(printlinecount, x, line);
            workorderrowtexts(texts, x, line);
            workorderrowbox(line, x, !printpending && !typeheading);
            // A full page ends at once, and a new one is started only if rows remain. With 120
            // rows, pages end after rows 50 and 100, and the last 20 rows are left for the call
            // after the loop.
            if (printlinecount == 2 * halfrows) endpage(total, r < rows);
        }
        // After exactly 50 or 100 rows the count is already 0, so no empty page follows.
        if (printlinecount > 0) endpage(total, false);
    }

    std::int32_t tagcount = 0;

  private:
    const std::vector<barline>& lines_;
    const jobline& job_;
    const relline& rel_;

    void endpage(int total, bool more) {
        // The frame must come before the page number: it knows the first page by printflags[0]
        // still being 0, and workorderpagenumber raises it.
        frame();
        workorderheadrow(3, toprow);
        // The right half gets its heads only when a row stands there, so this test has to precede
        // the reset of printlinecount.
        if (printlinecount > halfrows) workorderheadrow(41, toprow);
        printlinecount = 0;
        workorderpagenumber(total);
        if (workorderdrawing && more) printtarget().newpage();
    }

    void frame() {
        if (workorderdrawing)
            for (double h : {21.0, 5.5, 12.0, 16.5}) {
                printdoc& doc = printtarget();
                const std::int16_t brush = doc.brushstyle();
                doc.set_brushstyle(1);
                doc.drawrectangle(3 * 144, 2 * 180 - 90 + pagedrop, 78 * 144, (2 + h) * 180 + 90 + pagedrop);
                doc.set_brushstyle(brush);
            }
        if (printflags[0] == 0) {
            std::int16_t count = 0;
            const std::vector<std::string> block = split_file_lines(receivedbyblock(count));
            for (std::size_t k = 0; k < block.size(); ++k) workordertext(block[k], 76, 80 + 1.5 * static_cast<double>(k), true);
            const std::string now =
                system_date_text() + " " + QTime::currentTime().toString("hh:mm").toStdString();
            workordertext("Report Printed " + longdatetime(now), 4, 83, false);
            std::string longest = longestbarsummary(lines_, trimvalue(job_.Jobnumber.str()), false);
            // The one known case: a summary without "Stock" prints whole.
            const std::size_t stock = longest.find("Stock");
            if (stock != std::string::npos) longest = longest.substr(0, stock);
            workordertext(trimvalue(longest), 76, 20, true);
            workordertext("# Tags:" + strnumber(tagcount), 76, 22, true);
        }
        const auto t = [](const std::string& s) { return trimvalue(s); };
        workordertext("BID: " + t(rel_.reldescriptor.str()), 40, 2, false);
        // An empty field is NULs: it prints nothing after its label.
        workordertext(rtrimnul("AC: " + rel_.reldescriptor.str()), 40, 4, false);
        workordertext("SAC: " + t(rel_.relbiditem.str()), 40, 6, false);
        workordertext("DET: " + t(rel_.inputby.str()), 50, 4, false);
        workordertext(rtrimnul("LAB: " + job_.inspectedby.str()), 50, 6, false);
        workordertext("MTR? " + t(job_.mtrrequired.str()), 60, 6, false);
        workordertext("JOB DESC", 5, 8, false);
        workordertext(t(job_.Jobname.str()), 8, 9.5, false);
        workordertext(t(job_.location1.str()), 8, 11, false);
        workordertext(t(app.custswitch22 ? job_.Citystzip.str() : job_.location2.str()), 8, 12.5, false);
        workordertext("CUSTOMER", 35, 8, false);
        workordertext(t(job_.customer.str()), 38, 9.5, false);
        workordertext(t(job_.phoneno.str()), 38, 11, false);
        workordertext("DATE WANTED " + t(rel_.datetodeliver.str()), 38, 12.5, false);
        workordertext("TIME WANTED ", 58, 12.5, false);
        workordertext("ORDER DATE", 5, 15, false);
        workordertext("SHIP VIA " + t(rel_.notes[10].str()), 21, 15, false);
        workordertext("DWG# ", 38, 15, false);
        workordertext("JOB-REL ", 62, 15, false);
        workordertext(t(rel_.dateordered.str()), 8, 16.5, false);
        workordertext(t(rel_.dwgno.str()), 41, 16.5, false);
        workordertext(t(rel_.Releasenumber.str()), 65, 16.5, false);
        workordertext(t(rel_.Materialusage.str()), 8, 20.5, false);
    }
};

} // namespace workorder_detail

// Builds a new table and puts it in place of loadlisttable at the end. Each type scans the whole
// old table, so rows keep their order within a group. Rows with a type outside 1 to 4 are left
// behind, among them the summary of an earlier regrouping, so a repeated call does not pile up
// summaries.
void workorderregroup(const totals_chart& chart, double factor) {
    std::vector<loadlisttablerow> rows(1);
    static const char* const names[5] = {"", "Type: Straight", "Type: Heavy", "Type: Light", "Type: Other"};
    for (int t = 1; t <= 4; ++t) {
        bool met = false;
        for (std::size_t r = 1; r < loadlisttable.size(); ++r) {
            if (val(loadlisttable[r][9]) != t) continue;
            // A type row of a former regrouping is a row of its type again; it is not doubled.
            const bool typerow = isblank(loadlisttable[r][1]) && loadlisttable[r][5] == names[t];
            if (!met && !typerow) {
                loadlisttablerow head{};
                head[5] = names[t];
                // The type row carries its group's number, so a later regrouping finds it again
                // among the rows of that type.
                head[9] = " " + std::to_string(t);
                rows.push_back(head);
            }
            met = true;
            rows.push_back(loadlisttable[r]);
        }
    }
    loadlisttablerow spacer{};
    // Type 5 marks each summary row, which keeps them out of the four groups and out of the tag
    // count.
    spacer[9] = " 5";
    rows.push_back(spacer);
    loadlisttablerow heading = spacer;
    heading[1] = "Size";
    heading[3] = "Str";
    heading[4] = "Light";
    heading[5] = "Heavy";
    heading[7] = "Total";
    rows.push_back(heading);
    const int materials = std::min(matcount, chart.materials());
    for (int k = 1; k <= materials; ++k) {
        const std::string code = mattable[static_cast<std::size_t>(k)].mat6.str();
        // The row at matcount is the total and is kept even when it has no pieces; another row
        // needs a rebar code and a piece count above 0.
        if (k != matcount && !(isrebarmaterial(code) && chart(k, 5, 1, 1, 1) > 0)) continue;
        loadlisttablerow row = spacer;
        row[1] = k == matcount ? "TOT" : trimvalue(code);
        // Each cell is rounded on its own after the factor, halves to the even number: 2.5 becomes
        // 2 and 3.5 becomes 4. The printed columns may therefore differ slightly from the printed
        // total.
        const auto w = [&](int c) { return workorder_detail::weighttext(round_half_even(chart(k, c, 2, 1, 1) * factor)); };
        row[3] = w(1);
        // Category 3 is light and 2 is heavy, so the two are taken in reverse order to fit the
        // heading. Category 4 has no column of its own here.
        row[4] = w(3);
        row[5] = w(2);
        row[7] = w(5);
        rows.push_back(row);
    }
    loadlisttable = std::move(rows);
}

void workorderprintout(const std::vector<barline>& lines, const jobline& job, const relline& release) {
    // The printout works on its own copies, so a change to the caller's records while it runs does
    // not reach the pages. They are declared before the workorder object that refers to them.
    const jobline jobcopy = job;
    const relline relcopy = release;
    printrowheight = 13;
    setchoice(2, app.imperialmode);
    setchoice(4, app.imperialmode);
    // Choice 4 decides between "LBS" and "KG" in the column heads.
    printweightunits = {false, false};
    printwtfactor = 1;
    printwtunit = hideweights ? "" : app.imperialmode ? "LB" : "KG";
    totals_chart chart;
    totalschartfromlines(lines, chart, currentchartoptions(false));
    // Regrouping comes before the tag count and both passes, since all of them read the regrouped
    // table.
    workorderregroup(chart, printwtfactor);
    workorder_detail::workorder w(lines, jobcopy, relcopy);
    // The tags are the different tag numbers of the bundle rows (types 1 to 4); the heading
    // and size rows of the summary hold no tag number in their first column.
    std::set<std::string> tags;
    // The set counts a tag once however many bundles carry it: tags 1, 1 and 2 give 2.
    for (std::size_t r = 1; r < loadlisttable.size(); ++r) {
        const int type = to_int32(truncate_toward_zero(val(loadlisttable[r][9])));
        const std::string tag = trimvalue(rtrimnul(loadlisttable[r][1]));
        if (type >= 1 && type <= 4 && !tag.empty()) tags.insert(tag);
    }
    w.tagcount = static_cast<std::int32_t>(tags.size());
    int total = 0;
    {
        const counting_scope counting;
        workorderdrawing = false;
        w.body(0);
        // Read before the drawing pass, whose body sets printflags[0] back to 0.
        total = printflags[0];
    }
    workorderdrawing = true;
    currentprintsession().beginpart();
    try {
        w.body(total);
    } catch (...) {
        // Drawing is switched off on failure too, or the flag would stay set for later calls of
        // the drawing helpers.
        workorderdrawing = false;
        throw;
    }
    workorderdrawing = false;
}

} // namespace tlv
