// The mill cert report.
#include "shipping/millcertreport.h"

#include "common/dates.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/listname.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/printsettings.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/picture.h"
#include "platform/printdoc.h"
#include "printing/frmprinterdialogbox.h"
#include "printing/fvsp.h"
#include "printing/printoutname.h"
#include "records/matline.h"
#include "shipping/millcertrules.h"
#include "shipping/shipdocprint.h"
#include "store/barlistfile.h"
#include "store/letterheads.h"
#include "store/pdfdocuments.h"
#include "store/textlines.h"

#include <QTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace tlv {

namespace certreport {

constexpr double table_points = 7.5;
constexpr double small_points = 6.5;
// Rows are 180 twips high. A size that would start at last_row or later begins a new page, and the
// certification text starts at block_row whatever the length of the table.
constexpr std::int16_t last_row = 59;
constexpr std::int16_t block_row = 52;
constexpr const char* ovanter = "Ovanter Rebar";

// Which heats a pass over the shipper prints. A shipment with both kinds is printed in two passes,
// unmarked and then marked; otherwise one pass takes all.
enum class section { all, unmarked, marked };

// One run: the inputs, the letterhead and the rows printed.
struct run {
    // The shipper and the cert list are held by reference, so a run must not outlive the caller's
    // records.
    const shiprec& rec;
    const std::vector<certrec>& certs;
    bool wide = false;
    letterhead company{};
    // Filled by printheatrow in printing order. A heat shipped under two sizes is in here twice,
    // and the PDF step then handles it twice.
    std::vector<std::string> heats;
};

// Texts of a section row through the row printer, at the table size.
void printcells(const std::array<std::string, 26>& cells, bool wide) {
    // The row printer takes its text size from cfg.printlinespacing, so that setting is borrowed
    // for these cells and put back at the end. A return added in between would leave the changed
    // size to the rest of the program.
    const double kept = cfg.printlinespacing;
    cfg.printlinespacing = table_points;
    printdoc& doc = VSPrinter();
    for (int c = 1; c <= (wide ? 25 : 23); ++c) {
        // Columns 4 and 5 have no place in either layout; their elements exist so that the index
        // stays equal to the column number.
        if (c == 4 || c == 5) continue;
        std::string text = cells[static_cast<std::size_t>(c)];
        if (c == 2) text = heatnumbase(text);
        if (isblank(text)) continue;
        double x = certreportcolumnx(c, wide);
        if (c == 1 || c == 2) {
            // The font and size must be set before the text is measured, because textwidth answers
            // for the current font.
            if (!isblank(cfg.listfontname)) doc.set_fontname(trimvalue(cfg.listfontname));
            doc.set_fontsize(table_points);
            // The mill company may take 0.7 inch (1008 twips) and the heat number 0.5 inch (720
            // twips). A wider text is printed at the small size and moved left, the company from 4
            // to 3.1 and the heat number from 13 to 12.5, to gain room before the next column.
            const double limit = c == 1 ? 0.7 * 1440 : 0.5 * 1440;
            if (doc.textwidth(text) > limit) {
                cfg.printlinespacing = small_points;
                x -= c == 1 ? 0.9 : 0.5;
            }
        }
        printlisttextat(text, x, shipdocline, c >= 6);
        cfg.printlinespacing = table_points;
    }
    cfg.printlinespacing = kept;
}

// The index is the printed column, and the order has to agree with values() for the same layout.
// The two layouts differ: column 12 is " CU" in the wide one and " NI" in the other.
std::array<std::string, 26> headings(bool wide) {
    if (wide)
        return {"", "Mill Co.", "Heat #", "Size / Grade", "", "", " C", " MN", " P", " S", " SI", " SN", " CU", " NI",
                " CR", " MO", " V", " CB", " CE", "Yield-Mpa", "Yield-kgi", "Ten-Mpa", "Ten-kgi", " %", " EL", " BD"};
    return {"",     "Mill Co.", "Heat #", "Size / Grade Description", "", "", " C", " MN", " P", " S", " SI", " CR",
            " NI",  " CU",      " MO",    " V", " CE", "Yield-psi", "Yield-Mpa", "Tens-psi", "Tens-Mpa", " EL", " BD",
            " WT.%", "",        ""};
}

// Puts the fields of a cert record into the order of headings(). The narrow layout takes fields 6
// to 23 straight across, while the wide one reorders them from column 11 on: " CU" in column 12
// comes from field 13, and " NI" in column 13 from field 12.
std::array<std::string, 26> values(const certrec& r, const std::string& sizegrade, bool wide) {
    auto f = [&](int n) { return trimvalue(r.certfld[n]); };
    std::array<std::string, 26> v{};
    v[2] = f(2);
    v[3] = trimvalue(sizegrade);
    for (int c = 6; c <= 10; ++c) v[static_cast<std::size_t>(c)] = f(c);
    if (wide) {
        v[1] = f(1);
        // Field 5 holds two values, taken apart by certhalf: the first half goes under " SN" here
        // and the second under " CB" in column 17.
        v[11] = trimvalue(certhalf(r, 5, 1));
        v[12] = f(13);
        v[13] = f(12);
        v[14] = f(11);
        v[15] = f(14);
        v[16] = f(15);
        v[17] = trimvalue(certhalf(r, 5, 2));
        v[18] = f(16);
        v[19] = f(18);
        v[20] = f(17);
        v[21] = f(20);
        v[22] = f(19);
        v[23] = f(23);
        v[24] = f(21);
        v[25] = f(22);
    } else {
        // The mark "*IP" is taken out of the company name in this layout, so it does not show on
        // the customer's report.
        v[1] = trimvalue(replaceall(replaceall(r.certfld[1].str(), "*IP", ""), "*ip", ""));
        for (int c = 11; c <= 23; ++c) v[static_cast<std::size_t>(c)] = f(c);
    }
    return v;
}

void printheading(run& r) {
    printdoc& doc = VSPrinter();
    const std::string logo = putcompanyindexinname(cfg.logofile);
    bool drawn = false;
    if (!isblank(logo) && fileexists(logo)) {
        const picture pic = loadpicture(logo);
        const double w = cfg.logowidth * 1440, h = cfg.logoheight * 1440;
        // The logo is centred on x 50, which is 7200 twips, and starts a tenth of an inch from the
        // top: a width of 4 inches (5760 twips) begins at 4320. The result is kept because a
        // picture that could not be drawn falls back to the company lines, as a blank name or a
        // missing file does.
        drawn = doc.drawpicture(pic, 50 * 144 - w / 2, 0.1 * 1440, w, h);
    }
    if (!drawn) {
        for (int i = 1; i <= 5; ++i) {
            const std::string line = i == 1 && app.custswitch22 ? std::string(ovanter) : r.company[static_cast<std::size_t>(i)];
            if (!isblank(line)) printcentredtext(trimvalue(line), 50, 2 * i + 3, 13, 0);
        }
    }
    const shiprec& s = r.rec;
    auto row = [](std::int16_t line, const std::string& label, const std::string& value) {
        printlisttextat(label, 3, line, false);
        printlisttextat(": " + value, 15, line, false);
    };
    row(8, "Shipper Number", trimvalue(s.shipperno));
    printlisttextat("Report Date: ", 89, 8, true);
    printlisttextat(replaceall(system_date_text(), "/", "-"), 90, 8, false);
    row(10, "Customer Name", trimvalue(s.customer));
    printlisttextat("Material: ", 89, 10, true);
    printlisttextat("REINFORCING STEEL", 90, 10, false);
    row(12, "Job Number", trimvalue(s.jobno));
    const std::string load = trimvalue(s.loadnumber);
    // A load number is printed when it consists of digits alone; "12A" is left out. Going through
    // a number drops leading zeros, so "007" prints as 7.
    if (!load.empty() && load.find_first_not_of("0123456789") == std::string::npos)
        printlisttextat("Load No: " + numtext(val(load)), 25, 12, false);
    if (app.custswitch22) {
        printlisttextat("Inspected By: ", 89, 12, true);
        // The inspector is looked up from the first release, also when the shipper lists several.
        printlisttextat(getbarlstinspectedby(trimvalue(s.shiprels(1, 1))), 90, 12, false);
    }
    row(14, "Job Name", trimvalue(s.jobname));
    std::string releases;
    // Empty slots among the 30 are passed over, and the blanks put before the first name are
    // trimmed off when the row is printed.
    for (int i = 1; i <= 30; ++i) {
        const std::string name = trimvalue(s.shiprels(i, 1));
        if (!name.empty()) releases += "   " + relnamesuffix(name);
    }
    row(16, "Releases", trimvalue(releases));
    drawlinebox(19, 3, 100);
    // The factor 1.25 turns a row of 180 twips into the tenths of an inch (144 twips) that
    // printcentredtext works in: row 19 becomes 23.75, the same height as the box drawn above.
    printcentredtext("RECORD OF PHYSICAL AND CHEMICAL TEST REPORT", 50, 19 * 1.25, 13, 0);
    // Every caller relies on this fixed row after the heading. Those that go on with the table add
    // 2, so the column headings stand on row 23 and the first heat on row 25.
    shipdocline = 21;
}

// The room of a heading's cell in twips: from the cell's left rule (or the band's left edge)
// to a right-aligned heading's place, or from a left-aligned heading's place to the next rule.
double headingroom(double x, bool right) {
    // The rules alone do not close the outer cells, so the band's edges are added; 3 and 100 have
    // to match the values given to drawcertrowgrid.
    std::vector<double> edges = certrowrules();
    edges.push_back(3);
    edges.push_back(100);
    double room = 1e9;
    for (const double e : edges)
        if (right ? e < x : e > x) room = std::min(room, std::abs(x - e));
    // A rule 3 tenths away leaves 3 * 144 - 36 = 396 twips.
    return room * 144 - 36; // a little clear of the rule
}

// A heading or value at the small size (or `points`), right-aligned or from its place, at a
// row offset in twips.
void smallheading(const std::string& text, double x, double down, bool right, double points = small_points) {
    printdoc& doc = VSPrinter();
    doc.set_fontname(shipdocfontname());
    doc.set_fontsize(points);
    // A right-aligned text starts its own width to the left of x, so the font and size above must
    // be set before it is measured. The row below is turned into twips: row 25 is 4500, and a
    // negative offset moves the text up.
    doc.set_currentx(x * 144 - (right ? doc.textwidth(text) : 0));
    doc.set_currenty(shipdocline * 180.0 + down);
    doc.text(text);
}

// The largest size below the small one, in half points down to 4.5, at which a text fits its
// room (4.5 when none does): a word or a figure is never broken.
double fittingpoints(const std::string& text, double room) {
    printdoc& doc = VSPrinter();
    doc.set_fontname(shipdocfontname());
    // Sizes 6, 5.5 and 5 are tried in turn, and 4.5 is returned without being measured. The
    // document may be left at another size than the one returned, so the caller has to set it, as
    // smallheading does.
    double points = small_points - 0.5;
    for (; points > 4.5; points -= 0.5) {
        doc.set_fontsize(points);
        if (doc.textwidth(text) <= room) break;
    }
    return points;
}

// The texts of a row from column 3 on: one wider than its cell prints at the small size, and
// one wider still in two lines of the band, broken after a hyphen or at a blank where the
// longer line is shortest, and smaller when even that line does not fit (at the table size "Yield-psi" and its neighbours ran over one
// another, " CE" and the rules; in the 25-column layout a size and grade such as "ASTM A615
// GRADE 60" ran across two rules and over the carbon and manganese). A text of one word, a
// figure such as "0.012", is never broken: it prints on its line at the size that fits.
void printfittedcells(const std::array<std::string, 26>& texts, bool wide) {
    // Texts that need special treatment are printed in the loop and emptied in this copy; what is
    // left goes to printcells at the table size. Columns 1 and 2 are not looked at here, since
    // printcells narrows them itself.
    std::array<std::string, 26> fitting = texts;
    printdoc& doc = VSPrinter();
    for (int c = 3; c <= (wide ? 25 : 23); ++c) {
        const std::string text = texts[static_cast<std::size_t>(c)];
        if (c == 4 || c == 5 || isblank(text)) continue;
        const double x = certreportcolumnx(c, wide);
        // This must agree with the alignment in printcells, as the free room lies to the left of a
        // right-aligned text and to the right of the others.
        const bool right = c >= 6;
        const double room = headingroom(x, right);
        doc.set_fontname(shipdocfontname());
        doc.set_fontsize(table_points);
        if (doc.textwidth(text) <= room) continue;
        fitting[static_cast<std::size_t>(c)].clear();
        doc.set_fontsize(small_points);
        if (doc.textwidth(text) <= room) {
            smallheading(text, x, 0, right);
            continue;
        }
        // Two lines, broken after a hyphen inside the text or at a blank, where the longer
        // line is shortest; smaller still when that line does not fit at the small size.
        const std::string word = trimvalue(text);
        std::size_t cut = std::string::npos;
        double longest = 0;
        // The scan leaves out the first and last character, so the sign of "-0.5" is no place to
        // break and neither line can be empty.
        for (std::size_t at = 1; at + 1 < word.size(); ++at) {
            // A hyphen stays on the first line, while a blank is trimmed away: "Yield-psi" becomes
            // "Yield-" and "psi".
            const std::size_t end = word[at] == ' ' ? at : word[at] == '-' ? at + 1 : std::string::npos;
            if (end == std::string::npos) continue;
            const double w = std::max(doc.textwidth(trimvalue(word.substr(0, end))), doc.textwidth(trimvalue(word.substr(end))));
            // Each break is judged by its longer line. "ASTM A615 GRADE 60" has longer lines of
            // 13, 9 and 15 characters at its three blanks, so with letters of similar width it is
            // broken before GRADE. On a tie the later break wins.
            if (cut == std::string::npos || w <= longest) {
                cut = end;
                longest = w;
            }
        }
        // One word or figure ("0.012", "-0.5"): on its line, smaller.
        if (cut == std::string::npos) {
            smallheading(word, x, 0, right, fittingpoints(word, room));
            continue;
        }
        const std::string first = trimvalue(word.substr(0, cut)), second = trimvalue(word.substr(cut));
        // The wider line sets the size for both, so the two halves of a text look alike. The
        // widths compared here are still those at the small size set before the scan.
        const double points =
            longest <= room ? small_points : fittingpoints(doc.textwidth(first) >= doc.textwidth(second) ? first : second, room);
        // The lines stand 50 twips above and 90 below the row's own position, 140 apart, so that
        // both stay in the band of one table row.
        smallheading(first, x, -50, right, points);
        smallheading(second, x, 90, right, points);
    }
    printcells(fitting, wide);
}

void printcolumnheadings(bool wide) {
    drawcertrowgrid(shipdocline, 3, 100, true);
    printfittedcells(headings(wide), wide);
    shipdocline += 2;
}

// printheading puts shipdocline back to its fixed row, so the steps below give a new page the same
// layout as the first one.
void newpagewithheadings(run& r) {
    shipdocnewpage();
    printheading(r);
    shipdocline += 2;
    printcolumnheadings(r.wide);
}

} // namespace certreport

std::string certsizegrade(int m) {
    // A number outside the material table gives an empty text instead of reading past it. Element
    // 0 counts as no material.
    if (m < 1 || static_cast<std::size_t>(m) >= mattable.size()) return "";
    std::string size, name, grade;
    materialsizeparts(static_cast<int16_t>(m), "", size, name, grade);
    // A material without its own cert text prints under its plain name.
    const std::string printed = trimvalue(mattable[static_cast<std::size_t>(m)].Millcerttoprint);
    if (printed.empty()) return name;
    // The size is the name's first word up to a hyphen: "#5" of "#5 GR60" and of "#5-60".
    const std::string first = name.substr(0, name.find_first_of(" -"));
    if (first.empty()) return printed;
    // Whole words are compared, with hyphens taken as blanks, so the size is not put in twice. For
    // "#5", a text "#5-A615" prints as it is and "A615 GR60" becomes "#5 A615 GR60"; a "#50" in
    // the text does not count as "#5".
    for (const std::string& word : splitbychar(replaceall(printed, "-", " "), " "))
        if (sametext(word, first)) return printed;
    return first + " " + printed;
}

namespace certreport {

// The material whose name the size-grade column prints, 0 when the heat is not found.
int16_t rowmaterial(const run& r, std::string_view size, std::string_view heat, const certrec& first) {
    const std::string sizetext = trimvalue(size);
    // The size is looked up by its full text and then by its first four characters. The result
    // counts only if some record has both this heat and that material's name, which picks the
    // shipped size when one heat is on file for several.
    int16_t a = materialindex(sizetext);
    if (a == 0) a = findmaterial(trimvalue(leftchars(sizetext, 4)), false, true, 4);
    if (a > 0) {
        const std::string name = mattable[static_cast<std::size_t>(a)].mat12.str();
        for (std::size_t i = 1; i < r.certs.size(); ++i)
            if (sametext(r.certs[i].certfld[2], heat) && sametext(r.certs[i].certfld[3], name)) return a;
    }
    const int16_t b = materialindex(sizetext);
    if (b == 0) return 0;
    if (sametext(first.certfld[3], mattable[static_cast<std::size_t>(b)].mat12)) return b;
    // The size is known but the heat is on file under another material. The material of the heat's
    // first record is then printed, or the shipped size when the table does not know that name.
    const int16_t named = findmaterial(trimvalue(first.certfld[3]), true, false, 0);
    return named > 0 ? named : b;
}

void printheatrow(run& r, section which, std::string_view size, const std::string& heat) {
    // The first record with this heat number decides whether the heat counts as marked and
    // supplies the values, also when more records carry the same number.
    const certrec* found = nullptr;
    for (std::size_t i = 1; i < r.certs.size() && !found; ++i)
        if (sametext(r.certs[i].certfld[2], heat)) found = &r.certs[i];
    // The two tests split the heats between the passes, so a heat with a record prints in one of
    // them; with section::all both let it through. A heat without a record passes them and is
    // reported below.
    if (found && which == section::unmarked && certmarked(*found)) return;
    if (found && which == section::marked && !certmarked(*found)) return;
    const int16_t m = found ? rowmaterial(r, size, heat, *found) : 0;
    if (m == 0) {
        msgbox(heat + ": Heat Not Found in Database", vbOKOnly | vbCritical, "");
        // The row is left empty in the table, and the heat is not added to r.heats, so no PDF is
        // looked for.
        shipdocline += 2;
        return;
    }
    const std::string sizegrade = certsizegrade(m);
    r.heats.push_back(heat);
    drawcertrowgrid(shipdocline, 3, 100, false);
    printfittedcells(values(*found, sizegrade, r.wide), r.wide);
    shipdocline += 2;
}

void printcertification(const run& r, section which, bool unmarkedheats) {
    std::array<std::string, 5> lines = {
        "", "THE ABOVE MATERIAL DESCRIBED HEREIN HAS BEEN MADE AND TESTED IN ACCORDANCE WITH ASTM-A615 AND OR ASTM-A-706",
        "WE HEREBY CERTIFY THE ABOVE DATA TO BE CORRECT AS CONTAINED IN OUR COMPANY RECORDS.",
        "WE FURTHER CERTIFY ALL MANUFACTURING PROCESSES FOR REINFORCING STEEL IN THESE MATERIALS OCCURRED",
        "IN THE UNITED STATES OF AMERICA"};
    const std::string textfile = cfg.datadrive + "\\TALVERN\\DATA\\SHIPPER\\MILLCERT\\MILLCERTTEXT.TXT";
    if (fileexists(textfile)) {
        const text_file file = readtextlines(textfile, file_retry::once);
        for (std::size_t i = 1; i <= 4; ++i) lines[i] = i <= file.lines.size() ? file.lines[i - 1] : std::string();
    }
    const bool more = cfg.certprintkind != 2 && cfg.certprintkind != 3 &&
                      (app.custswitch22 || (which != section::marked && unmarkedheats));
    double row = block_row;
    auto line = [&](const std::string& text, float points) {
        if (!isblank(text)) printcentredtext(trimvalue(text), 50, row * 1.25, points, 0);
    };
    // The row moves on for an empty line too. Four lines take rows 52 to 55, the company 56 and
    // the signature 59, which is last_row; with two lines the company is on 54 and the signature
    // on 57.
    for (std::size_t i = 1; i <= (more ? 4u : 2u); ++i, ++row) line(lines[i], 7);
    line(app.custswitch22 ? std::string(ovanter) : trimvalue(r.company[1]), 7);
    row += 3;
    line("BY: " + std::string(47, '_'), 10);
}

void printsection(run& r, section which, bool continuing, bool unmarkedheats) {
    // With `continuing` the caller has already begun the page and printed the headings; printing
    // them again here would put them on top of each other.
    if (!continuing) {
        printheading(r);
        shipdocline += 2;
        printcolumnheadings(r.wide);
    }
    // The last filled size slot ends the table. Empty slots before it are still visited, so a gap
    // in the sizes does not cut off those after it.
    int lastslot = 0;
    for (int i = 1; i <= 35; ++i)
        if (!isblank(r.rec.shipsizes[i])) lastslot = i;
    for (int i = 2; i <= lastslot; ++i) {
        if (shipdocline >= last_row) newpagewithheadings(r);
        for (int h = 1; h <= 3; ++h) {
            const std::string heat = trimvalue(r.rec.shipsizeheats(i, h));
            if (!heat.empty()) printheatrow(r, which, r.rec.shipsizes[i], heat);
        }
    }
    // The certification starts on row 52 of the current page, so a table that has come this far
    // would run into it. The new page has no column headings, because no more heats follow.
    if (shipdocline >= 50) {
        shipdocnewpage();
        printheading(r);
    }
    printcertification(r, which, unmarkedheats);
}

} // namespace certreport

double certreportcolumnx(int col, bool wide) {
    if (col == 1) return 4;
    if (col == 2) return 13;
    if (col == 3) return 20;
    // Columns 6 to 16 stand 3 tenths apart from 36.5 to 66.5, 17 to 20 stand 5 apart from 71 to
    // 86, and the rest 4 apart from 91. The wide layout moves all of them 8 to the left, which
    // makes room for two more: column 23 in the narrow layout and 25 in the wide one both end at
    // 99, just inside the band's edge at 100.
    double x = col <= 16 ? 36.5 + 3 * (col - 6) : col <= 20 ? 71 + 5 * (col - 17) : 91 + 4 * (col - 21);
    if (wide && col >= 5) x -= 8;
    return x;
}

certreport_result printcertreport(const shiprec& rec, const std::vector<certrec>& certs) {
    using namespace certreport;
    run r{rec, certs, false, {}, {}};
    r.wide = cfg.certprintkind == 2;
    // Both kinds are counted before anything prints, because the split into two sections and the
    // certification text depend on the whole shipment. All records of a heat are looked at, so one
    // heat can set both flags. An unmarked record that fails certunmarkedwithcompany sets neither.
    bool markedheats = false, unmarkedheats = false;
    for (int i = 1; i <= 35; ++i) {
        for (int h = 1; h <= 3; ++h) {
            const std::string heat = trimvalue(rec.shipsizeheats(i, h));
            if (heat.empty()) continue;
            for (std::size_t c = 1; c < certs.size(); ++c) {
                if (!sametext(certs[c].certfld[2], heat)) continue;
                if (certmarked(certs[c])) markedheats = true;
                else if (certunmarkedwithcompany(certs[c])) unmarkedheats = true;
            }
        }
    }
    printdoc& doc = VSPrinter();
    printername = doc.device();
    printtitle = "Mill Cert Report";
    nameprintout("Mill Cert Report", shipdocname(rec));
    // The printer dialog works through these shared variables, so they are set before it is shown.
    // The cancel flag is cleared first, or one left from an earlier printout could stop this one.
    printcancelled = false;
    printaskorientation = false;
    printaskcopies = true;
    printcopies = 1;
    printshowfont = true;
    char size[32];
    std::snprintf(size, sizeof size, " %g", cfg.printfontsize);
    printfont = trimvalue(cfg.printfontname) + "  " + size + " Point";
    showprinterdialog();
    certreport_result result;
    if (!printcancelled) {
        // This call and the one with false at the end form a pair around the printing; an exit
        // added between them has to make the second call too.
        keepprintsettings(true);
        setprintcopies(printcopies);
        printdoc& d = VSPrinter();
        setpaperbinfromsetup();
        setpaperletter();
        d.set_orientation(1);
        d.set_margintop(0);
        d.set_marginright(0);
        d.set_marginbottom(0);
        d.set_marginleft(0);
        d.set_preview(cfg.parmline168);
        d.startdoc();
        setpaperletter();
        // The company lines are filled before the first section, as both the page heading and the
        // certification print from them.
        fgetcompfile(r.company);
        // The unmarked heats come first with their own certification. The marked ones then start
        // on a new page that already has its headings, which is why the second call passes true
        // for `continuing`.
        if (markedheats && unmarkedheats) {
            printsection(r, section::unmarked, false, unmarkedheats);
            newpagewithheadings(r);
            printsection(r, section::marked, true, unmarkedheats);
        } else {
            printsection(r, section::all, false, unmarkedheats);
        }
        const std::string now =
            longdatetime(system_date_text() + " " + QTime::currentTime().toString("HH:mm").toStdString());
        // Two rows below the signature line, which stands on the last row.
        printlisttextat("Printed " + now, 3, last_row + 2, false);
        // Printed only when the printer took the document (a refusal is said by enddoc).
        result.printed = d.enddoc();
        if (cfg.parmline168) showFVSP();
        keepprintsettings(false);
    }
    // The page count is shared with the other shipping documents, so it is put back for the next
    // one, after a cancelled dialog as well.
    shipdocpage = 0;
    result.heats = r.heats;
    // This runs after a cancelled dialog too; the list is then empty, since heats are collected
    // while their rows print.
    certreportpdfstep(result.heats);
    return result;
}

void certreportpdfstep(const std::vector<std::string>& heats) {
    const std::string folder = cfg.datadrive + "\\TALVERN\\DATA\\SHIPPER\\MILLCERTPDF\\";
    // On the first use the folder is created and explained, and the step ends there, as a new
    // folder has no certificates to open.
    if (!folderexists(folder)) {
        makefolder(folder);
        msgbox("New Feature: You can view/print each individual mill cert for a shipment\r\n\r\n\r\n"
               "You must save them in PDF format in the following folder:\r\n\r\n"
               "X:\\TALVERN\\DATA\\SHIPPER\\MILLCERTPDF\\\r\n\r\n"
               "where X: is your data drive as specified on line 2 of your Setup Preferences\r\n\r\n"
               "Please note that the above folder has just been created for you.\r\n\r\n\r\n"
               "example (4321 is the heat #): C:\\TALVERN\\DATA\\SHIPPER\\MILLCERTPDF\\4321.PDF\r\n\r\n",
               vbOKOnly, "");
        return;
    }
    std::vector<std::string> names;
    listfiles(folder + "*.PDF", names);
    // The names start at element 1, so a size below 2 means that the folder holds no PDF. The step
    // then ends without a message for each heat.
    if (names.size() < 2 || names[1].empty()) return;
    const std::size_t total = heats.size();
    for (std::size_t n = 0; n < total; ++n) {
        const std::string& heat = heats[n];
        // A heat that cannot stand as a file name has no certificate in the folder.
        const std::string path = is_safe_file_name(heat) ? folder + trimvalue(heat) + ".PDF" : std::string();
        // An empty path, from a heat that cannot be a file name, takes the same way as a missing
        // file: the heat is named with its place in the list, such as 2 of 5, and the loop goes on
        // with the next one.
        if (!path.empty() && fileexists(path)) {
            openpdffile(path, "View/Print Mill Cert for heat # " + heat);
        } else {
            playerrorsound();
            msgbox("Heat mill cert pdf Not Found for heat#: " + heat + " (" + std::to_string(n + 1) + " of" +
                       std::to_string(total) + ")",
                   vbOKOnly, "");
        }
    }
    playdonesound();
    const std::string done = "View/Print mill cert pdf files for heats: task completed";
    msgbox(done + "\r\n\r\nPress Enter to Continue", vbOKOnly, done);
}

} // namespace tlv
