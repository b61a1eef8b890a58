// The pricing report and the bend unit price report.
#include "pricing/pricingreport.h"

#include "barlist/barlinelist.h"
#include "barlist/fcnlines.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "store/dispatch.h"
#include "store/fileaccess.h"
#include "store/letterheads.h"
#include "store/pricingfiles.h"
#include "store/textlines.h"
#include "weights/chartprices.h"
#include "weights/linegroups.h"

#include <algorithm>
#include <cmath>

namespace tlv {

// Builds the pricing report and the bend labor report as lists of text lines, placing texts by
// column in a column_text that the methods hand along. pricingreportlines lays out the whole list,
// then the comment page, then regroups the lines and prices one structure after another in the
// same pricing_state, so each section overwrites the charts and values of the one before. Shared
// fees are therefore taken from a copy made at the start, which is put back at the end.
void column_text::step(int col) {
    const std::size_t n = static_cast<std::size_t>(std::max(col, 1) - 1);
    if (line_.size() > n) end();
    if (line_.size() < n) line_.resize(n, ' ');
}
void column_text::end() {
    lines_.push_back(line_);
    line_.clear();
}
// Characters outside the written text stay, so several texts can share a line; where two overlap,
// the later one wins.
void column_text::over(int col, std::string_view text) {
    const std::size_t at = static_cast<std::size_t>(std::max(col, 1) - 1);
    if (line_.size() < at + text.size()) line_.resize(at + text.size(), ' ');
    line_.replace(at, text.size(), text);
}
void column_text::pagebreak() {
    if (!line_.empty()) end();
    lines_.push_back(std::string(1, '\f'));
}

namespace pricingreport_detail {

std::string rightin(std::string_view text, std::size_t w) {
    std::string t = std::string(w, ' ') + std::string(text);
    return t.substr(t.size() - w);
}

// zformatrtjustify: Fstr, the pattern, trimmed, right-justified in the pattern's width.
std::string rtjustify(double x, std::string_view pattern) {
    std::string t = trimvalue(formatnumbertext(Fstr(x), pattern));
    // Commas are not counted in the width: "#,###,###.00" gives 10, which 123,456.00 fills
    // exactly.
    std::size_t w = 0;
    for (char c : pattern)
        if (c != ',') ++w;
    return w == 0 ? t : rightin(t, w);
}

std::string fmt(double x, std::string_view pattern) { return formatnumbertext(Fstr(x), pattern); }

std::string todaytext() {
    std::string d = system_date_text();
    for (char& c : d)
        if (c == '/') c = '-';
    return d;
}

std::string timetext() {
    // The 12-hour text is turned back into hours 0 to 23 for pricingtimetext: 12 AM becomes 0, 12
    // PM stays 12, 03 PM becomes 15.
    const std::string t = system_time_ampm();
    int hour = std::atoi(t.substr(0, 2).c_str());
    const int minute = t.size() >= 5 ? std::atoi(t.substr(3, 2).c_str()) : 0;
    const bool pm = t.find("PM") != std::string::npos;
    if (pm && hour < 12) hour += 12;
    if (!pm && hour == 12) hour = 0;
    return pricingtimetext(hour, minute);
}

// The price comes from the column of the active pricingmode, held as a whole number of
// ten-thousandths: 125000 gives 12.5. A row outside mattable or a mode other than 1 to 3 gives 0.
double materialprice(int row) {
    if (row < 1 || static_cast<std::size_t>(row) >= mattable.size()) return 0;
    const matline& m = mattable[static_cast<std::size_t>(row)];
    const currency& c = pricingmode == 1 ? m.price1 : pricingmode == 2 ? m.price2 : m.price3;
    if (pricingmode < 1 || pricingmode > 3) return 0;
    return static_cast<double>(c.tenthousandths) / 10000.0;
}

// One line of the size table. A row without pieces is left out, but row matcount is the total and
// is printed even at zero.
void sizerow(column_text& out, const pricing_state& s, int i) {
    const pricing_chart& c = s.chart;
    const bool total = i == matcount;
    if (c(i, 5, 1, 1) == 0 && !total) return;
    const matline* m = i >= 1 && static_cast<std::size_t>(i) < mattable.size() ? &mattable[static_cast<std::size_t>(i)] : nullptr;
    std::string unit = m ? ucase(trimvalue(m->priceunits)) : "";
    // Rebar is priced by the hundredweight: a rebar row without a price unit (the delivered
    // materials) shows its pounds as a weight row does.
    if (m && unit.empty() && sametext(m->category, "R")) unit = "W";
    out.step(20);
    out.put(total || !m ? std::string("TOTAL") : std::string(m->mat12));
    // Mill/stock pounds come off the row when the pricing leaves those lines out; when it includes
    // them, nothing is subtracted.
    const double mill = s.switches.includesmillstock ? 0 : c(i, 4, 2, 1);
    if (s.switches.showlinearfeet && !total && m && unit == "W" && m->lbsperunit > 0 && sametext(m->category, "R")) {
        out.step(32);
        // Feet are worked back from the pounds: 1,002 lb at 0.668 per unit gives 1,500LF. The
        // figure and LF fill columns 32 to 42, so the step to 43 below stays on the same line.
        const double feet = (c(i, 5, 2, 1) - mill) / m->lbsperunit;
        if (feet != 0) out.put(rightin(fmt(std::floor(feet + 0.5), "##,###,###"), 9) + "LF");
    }
    if (total || unit == "W") {
        out.step(43);
        out.put(rightin(fmt(total ? s.rebarlbs : c(i, 5, 2, 1) - mill, "##,###,###"), 10));
    } else {
        out.step(35);
        if (unit == "B") {
            const double pieces = round_half_even(c(i, 5, 1, 1) - c(i, 4, 1, 1));
            out.put(rightin(fmt(materialpackcount(static_cast<std::int32_t>(pieces), i), "##,###,###"), 10) + " Bag");
        } else if (unit == "F") {
            out.put(rightin(fmt(c(i, 5, 3, 1) - c(i, 4, 3, 1), "##,###,###"), 10) + " LF");
        } else {
            out.put(rightin(fmt(c(i, 5, 1, 1) - c(i, 4, 1, 1), "##,###,###"), 10));
        }
    }
    if (total || materialkind(static_cast<std::int16_t>(i)) < 2) {
        out.end();
        return;
    }
    // Both forms of the mark end in column 53, one character from 53 or four from 50, so the
    // prices line up whatever the unit.
    if (unit == "W") {
        out.step(53);
        out.put("@");
    } else {
        out.step(50);
        out.put("@   ");
    }
    out.put(rtjustify(materialprice(i), "###.00"));
    out.put(" = $");
    out.put(rtjustify(materialunitprice(i, c(i, 5, 1, 1), c(i, 5, 2, 1), c(i, 5, 3, 1)), "#,###,###.00"));
    out.end();
}

// Writes one section. For the label XXALL the values are printed as they came in; for a structure
// the caller has already set the charts and weights of first..last, and s is repriced from them
// before the totals are printed.
void onestructure(column_text& out, pricing_state& s, const std::string& label, std::int32_t first,
                  std::int32_t last, const std::array<std::string, 51>& labels,
                  const pricing_state& whole) {
    const bool all = label == "XXALL";
    // Header.
    out.end();
    {
        const std::string left = "FILE " + trimvalue(curjobline.Jobnumber) + " PP:" + std::to_string(pricingmode);
        const std::string right = " " + ucase(weekdayshort(system_date_text())) + " " + todaytext() + " " + timetext();
        std::string line = left;
        if (line.size() + right.size() < 75) line.resize(75 - right.size(), ' ');
        line += right;
        letterhead lh;
        getletterhead(lh, curjobline.companyindex, false);
        const std::string company = trimvalue(lh[1]);
        // The company name is centered on 80 columns (20 characters start at column 30) and left
        // out when the three texts are too long together. The test also keeps `at` at 3 or more,
        // so at - 1 cannot go below zero.
        if (left.size() + right.size() + company.size() < 75) {
            const std::size_t at = static_cast<std::size_t>((80 - static_cast<int>(company.size())) / 2);
            if (line.size() < at - 1 + company.size()) line.resize(at - 1 + company.size(), ' ');
            line.replace(at - 1, company.size(), company);
        }
        out.put(line);
        out.end();
    }
    out.put(trimvalue(curjobline.Jobname));
    out.step(30);
    out.put("** PRICING REPORT **");
    out.end();
    {
        // Three texts are written over one blank line. The customer comes after the structure
        // title, so a long customer name covers the title.
        out.put(std::string(75, ' '));
        if (!all) {
            const std::string st = "STRUCTURE: " + label;
            // Centers the title near column 42: 26 characters start at 29. Halves go to the even
            // number, so 27 characters count as 14 and 25 as 12.
            const int col = 42 - static_cast<int>(round_half_even(static_cast<double>(st.size()) / 2));
            out.over(std::max(col, 1), st);
        }
        out.over(1, trimvalue(curjobline.customer));
        const std::string bid = trimvalue(curjobline.biddate);
        if (!bid.empty()) {
            const std::string t = "Bid Date " + bid;
            out.over(std::max(76 - static_cast<int>(t.size()), 1), t);
        }
        out.end();
    }
    out.end();
    out.end();
    // Size table.
    out.step(20);
    out.put("  SIZE              QTY       LBS");
    out.end();
    out.step(20);
    out.put(std::string(33, '*'));
    out.end();
    for (int i = 1; i <= matcount - 1; ++i) {
        if (i > 1 && materialkind(static_cast<std::int16_t>(i - 1)) == 1 && materialkind(static_cast<std::int16_t>(i)) > 1)
            out.end();
        sizerow(out, s, i);
    }
    out.end();
    sizerow(out, s, matcount);
    if (all && s.switches.showalltons) {
        out.step(51);
        out.put(fmt(s.alltons, "#####.0") + " TONS REBAR+MESH+ACC");
    }
    out.end();
    // A structure is priced again on its own lines.
    if (!all) {
        // The extras come before the sum and the fees before the quote, so neither is made from
        // figures the previous section left in s. The fees are shared out of `whole`: with a fee
        // of 100.00 and a first structure of a quarter of the weight, s then holds 25, which the
        // next structure must not share again.
        computebendingextra(s);
        computesizeextra(s);
        computeepoxyextrapersize(s);
        computesumtotaldolpercwt(s);
        computemillandmal(s, first, last);
        // An alternate add is a price of its own: it carries its share of the fees too.
        for (int n : {pvix::mindetailingfee, pvix::deliverycharge, pvix::misccharge})
            s.settext(n, Priceprorate(s, whole.pv[static_cast<std::size_t>(n)]));
        computequote(s);
    }
    // Totals.
    out.step(51);
    out.put(fmt(s.rebartons, "#####.0") + " TONS");
    if (s.chart(matcount, 4, 2, 1) != 0) {
        out.step(62);
        out.put(s.switches.includesmillstock ? "INCL MILL/STK" : "EXCL MILL CUT");
    }
    out.end();
    out.end();
    out.step(51);
    out.put("$" + fmt(s.value(pvix::quote), "#,###,###.00"));
    std::string suffix;
    if (s.value(pvix::tax) > 0) suffix = " W/TAX";
    if (s.value(pvix::deliverycharge) > 0) suffix += std::string(s.value(pvix::tax) > 0 ? " &" : "") + " W/DELV ";
    if (!isblank(suffix)) {
        out.step(62);
        out.put(suffix);
    }
    out.end();
    out.end();
    out.end();
    for (int i = 24; i <= 46; ++i) {
        out.step(15);
        const std::string& lab = labels[static_cast<std::size_t>(i)];
        // A rate of 0.0825 gives "(8.25%) TAX $", right-justified to 20 characters so it ends
        // where the other labels do.
        if (i == pvix::tax && s.value(pvix::taxrate) != 0)
            out.put(rightin("(" + trimvalue(fmt(s.value(pvix::taxrate) * 100, "##.####")) + "%) " + trimvalue(lab), 20));
        else out.put(lab);
        if (s.value(i) != 0) {
            out.step(36);
            std::string shown = pricingdisplaytext(i, s.value(i));
            shown.resize(10, ' ');
            out.put(shown);
        }
        if (i == pvix::bendingextracwt) {
            // The row's own figure is already written; the notes after it read lightbendcwt and
            // heavybendcwt. The whole-list section skipped the repricing above, so this is its
            // first call here. With 50 hundredweight and a light rate of .40 the note reads Lt =
            // $20.00.
            computebendingextra(s);
            if (s.lightbendcwt != 0)
                out.put("  Lt = $" + trimvalue(rtjustify(s.value(pvix::cwt) * s.lightbendcwt, "#####.00")));
            if (s.heavybendcwt != 0)
                out.put("  Hvy = $" + trimvalue(rtjustify(s.value(pvix::cwt) * s.heavybendcwt, "#####.00")));
        }
        out.end();
    }
    out.end();
    if (all) {
        std::string end = "END OF PRICING REPORT FOR ALL STRUCTURES";
        if (s.addsleftout != 0)
            end += " (excl" + std::to_string(s.addsleftout) + " ADD" + (s.addsleftout == 1 ? ")" : "s)");
        if (s.deductskept != 0)
            end += " (incl" + std::to_string(s.deductskept) + " DEDUCT" + (s.deductskept == 1 ? ")" : "s)");
        out.put(end);
        out.end();
        if (s.notcomputed > 0) {
            out.put(std::to_string(s.notcomputed) + " function-code lines not computed");
            out.end();
        }
    } else {
        out.put("END OF PRICING REPORT FOR STRUCTURE: " + label);
        out.end();
        // Only a structure ends its page here; after the whole list commentpage does it, whether
        // or not comments are printed.
        out.pagebreak();
    }
}

// Looks for a comment with text first, so the question is not asked for a list that has none. An
// empty `ask` or a refusal ends the page and leaves `printed` false.
void commentpage(column_text& out, const pricing_state& s, const std::function<bool()>& ask, bool& printed) {
    printed = false;
    bool any = false;
    for (std::size_t i = 1; i < s.lines.size() && !any; ++i)
        any = iscommentline(s.lines[i]) && !isblank(std::string(s.lines[i].commentexpanded));
    if (!any || !ask || !ask()) {
        out.pagebreak();
        return;
    }
    printed = true;
    out.put("Comment Lines follow on the next page");
    out.end();
    out.pagebreak();
    out.put(".");
    out.end();
    for (std::size_t i = 1; i < s.lines.size(); ++i) {
        if (!iscommentline(s.lines[i])) continue;
        out.put(trimvalue(std::string(s.lines[i].commentexpanded)));
        out.end();
    }
    out.end();
    out.pagebreak();
}

} // namespace pricingreport_detail

std::string pricingsectionlabel(const barline& first, bool& alternateadd) {
    alternateadd = false;
    // The letter counts as add or deduct only with something after it: "a1" gives ADD 1, while a
    // lone "A" stays A and leaves the flag false.
    std::string code = ucase(trimvalue(std::string(first.adde)));
    if (code.size() > 1 && code[0] == 'A') {
        code = "ADD " + code.substr(1);
        alternateadd = true;
    }
    if (code.size() > 1 && code[0] == 'D') code = "DED " + code.substr(1);
    std::string structure(first.structure);
    structure.resize(15, ' ');
    return code.empty() ? structure : code + "> " + structure;
}

std::vector<std::string> pricingreportlines(pricing_state& s, const std::function<bool()>& askcomments,
                                            bool& commentsprinted) {
    std::array<std::string, 51> labels;
    for (auto& l : labels) l = std::string(20, ' ');
    const std::pair<int, const char*> texts[] = {
        {24, "  ($/CWT) BASE PRICE"}, {25, " FREIGHT TO OUR YARD"}, {26, "          SIZE EXTRA"},
        {27, "         GRADE EXTRA"}, {28, "         EPOXY EXTRA"}, {29, "       BENDING EXTRA"},
        {30, "   DETAILING PER CWT"}, {31, "          MARKUP CWT"}, {32, " SUM TOTAL $ PER CWT"},
        {33, "  MULTIPLY TIMES CWT"}, {35, "          SUBTOTAL $"}, {37, " MILL CUT OR STOCK $"},
        {38, " MINIMUM DET. FEE  $"}, {40, "         WIRE MESH $"}, {41, "       ACCESSORIES $"},
        {42, "             LABOR $"}, {43, "     MISCELLANEOUS $"}, {44, "     PRE-TAX TOTAL $"},
        {45, "               TAX $"}, {46, "             QUOTE $"}};
    for (const auto& [n, t] : texts) labels[static_cast<std::size_t>(n)] = t;
    labels[39] = s.switches.untaxeddelivery ? "(Untaxed) DELIVERY $" : "          DELIVERY $";

    const pricing_state whole = s;
    // Priceprorate needs the whole list's weight, so it is kept before rebarlbs becomes that of a
    // single structure. Being set after the copy, it returns to its old value with the restore.
    s.wholerebarlbs = s.rebarlbs;
    column_text out;
    const std::int32_t last = static_cast<std::int32_t>(s.lines.size()) - 1;
    pricingreport_detail::onestructure(out, s, "XXALL", 1, last, labels, whole);
    pricingreport_detail::commentpage(out, s, askcomments, commentsprinted);
    const line_groups groups = groupbystructure(s.lines);
    for (std::int32_t k = 1; k <= groups.count; ++k) {
        const std::int32_t first = groups.groups[static_cast<std::size_t>(k)].start;
        const std::int32_t end = groups.groups[static_cast<std::size_t>(k)].end;
        // Rebuilds the charts and weights for this structure's lines alone; false takes the range
        // as it is, so an alternate add gets its own figures.
        totalschartsandvarsforpricing(s, first, end, false);
        bool add = false;
        const std::string label = pricingsectionlabel(s.lines[static_cast<std::size_t>(first)], add);
        pricingreport_detail::onestructure(out, s, label, first, end, labels, whole);
    }
    if (!out.current().empty()) out.end();
    // The copy also holds the lines in their order before the grouping, so the regrouped ones are
    // moved aside and put back after the restore.
    std::vector<barline> regrouped = std::move(s.lines);
    s = whole;
    s.lines = std::move(regrouped);
    return out.lines();
}

// The path is set first, so the caller has it on a failure as well. When the old file cannot be
// removed, the report is not built and s is untouched; when the write fails, the comment question
// has already been dealt with.
bool writepricingreport(pricing_state& s, const std::function<bool()>& askcomments, bool& commentsprinted,
                        std::string& path, std::string& error) {
    path = cfg.miscfolder + "pricing.txt";
    if (fileexists(path) && !delete_file_path(path)) {
        error = "The old pricing report " + path + " could not be removed.";
        return false;
    }
    const std::vector<std::string> lines = pricingreportlines(s, askcomments, commentsprinted);
    const store_result r = writetextlines(path, lines, write_gate::always, file_retry::retry);
    if (!r.ok) {
        error = "The pricing report " + path + " could not be written.";
        return false;
    }
    return true;
}

std::vector<std::string> bendunitpricereportlines(const pricing_state& s) {
    using pricingreport_detail::fmt;
    column_text out;
    // Starting at 25 lets the first line of the list open page 1 with the same test that turns the
    // later pages.
    int page = 0, onpage = 25;
    double total = 0;
    const auto header = [&] {
        ++page;
        if (page > 1) out.pagebreak();
        std::string left = "BEND LABOR FOR EST " + trimvalue(curjobline.Jobnumber) + " " + trimvalue(curjobline.Jobname);
        const std::string right = pricingreport_detail::todaytext() + "   PAGE " + std::to_string(page);
        if (left.size() + right.size() < 75) left.resize(75 - right.size(), ' ');
        out.put(left + right);
        out.end();
        out.end();
        out.over(1, "Line#");
        out.over(21, "Type");
        out.over(31, "Length");
        out.over(41, "Qty");
        out.over(51, "Unit$");
        out.over(65, "Line$");
        out.end();
        out.end();
        onpage = 0;
    };
    for (std::size_t i = 1; i < s.lines.size(); ++i) {
        // Tested before the code is looked at: after 25 coded lines any further line starts a new
        // page, even one without a code. If the 25th ends the list, the total stays on its page.
        if (onpage >= 25) header();
        const barline& l = s.lines[i];
        const std::string code = bendunitcode(std::string(l.comment));
        if (code.empty()) continue;
        const double price = bendunitprice(l);
        const double pieces = linetotalpieces(l);
        total += price;
        out.over(1, " " + std::to_string(i));
        out.over(21, code);
        out.over(31, trimvalue(lengthtotext(l.taglen)));
        out.over(41, wholefiguretext(std::floor(pieces)));
        // A line of no pieces has no price per piece.
        if (pieces != 0) out.over(51, fmt(price / pieces, "######.0000"));
        const std::string line = fmt(price, "######.0000");
        // Ends the figure in column 71: "123.4500" starts at 64.
        out.over(std::max(72 - static_cast<int>(line.size()), 1), line);
        out.end();
        out.end();
        ++onpage;
    }
    // A list without lines never reaches the header in the loop, so the total gets its page here.
    if (page == 0) header();
    out.end();
    out.over(36, "TOTAL BENDING LABOR $ " + fmt(total, "######.00"));
    out.end();
    return out.lines();
}

} // namespace tlv
