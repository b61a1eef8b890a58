// The heading blocks of the bill of lading, the loading report and the invoice per release.
#include "shipping/shipdocs.h"

#include "common/altsize.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/colour.h"
#include "common/lengthconv.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/listname.h"
#include "common/files.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/picture.h"
#include "platform/printdoc.h"
#include "printouts/printouttests.h"
#include "shipping/shipdocprint.h"
#include "records/barline.h"
#include "records/matline.h"
#include "store/barlistfile.h"
#include "store/letterheads.h"
#include "weights/chartfigures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace tlv {

// Prints the blocks of the shipping documents one below the other: heading, release table, notes,
// signature lines or test bars, and size chart. Each takes its data from the shipper record,
// shares its run state in shipdoc, and prints at shipdocline, which it normally leaves at the next
// free line. The heading must come first, since it sets the page width and company texts that
// later blocks use. In the release table, releasetablestart clears the sums, the rows add to them,
// and releasetotalsblock prints them. The size chart turns each stored row into eleven texts,
// converting sizes, weights and lengths when the units are switched.
shipdocrun shipdoc;

namespace shipdocfield {

// A stored field at its full width, unused characters as blanks.
template <std::size_t N>
std::string padded(const fixedtext<N>& field) {
    // Unused characters become blanks instead of being trimmed, so that a short or empty date does
    // not pull the time printed after it to the left.
    std::string s = field.str();
    for (char& ch : s)
        if (ch == '\0') ch = ' ';
    return s;
}

} // namespace shipdocfield

double shipdocpaircolumn(std::string_view label) {
    // A label wider than its 12 columns puts its colon and value a quarter column after it,
    // not over its last letters.
    const double width = VSPrinter().textwidth(label) / 144;
    // The label is measured in the font now set, so it has to be printed first, as shipdocleftpair
    // does. A label 10 columns wide puts the value 12 columns from the margin, one of 13.5 puts it
    // at 13.75.
    return shipdoc.leftmargin + std::max(12.0, width + 0.25);
}

// Returns the column of the value, so that a second line of the same field can be set under the
// first.
double shipdocleftpair(std::string_view label, std::string_view value) {
    printlisttextat(label, shipdoc.leftmargin, shipdocline, false);
    const double at = shipdocpaircolumn(label);
    printlisttextat(": " + trimvalue(value), at, shipdocline, false);
    return at;
}

// The label ends one column before the value starts: at a page width of 75 that is 64 and 65.
// Unlike in the left pair, the label brings its own colon.
void shipdocrightpair(std::string_view label, std::string_view value) {
    printlisttextat(label, shipdoc.pagewidth - 11, shipdocline, true);
    printlisttextat(trimvalue(value), shipdoc.pagewidth - 10, shipdocline, false);
}

void pageheaderblock(const shiprec& rec) {
    // Set here for the blocks that follow, which centre texts or count columns from the right
    // edge.
    shipdoc.pagewidth = 75;
    letterhead& company = shipdoc.company;
    // Emptied before reading, so that no text of an earlier letterhead remains if the file gives
    // none.
    company = letterhead{};
    fgetcompfile(company);
    printdoc& doc = VSPrinter();
    const std::string logo = putcompanyindexinname(cfg.logofile);
    bool drawn = false;
    // A logo file that is there but holds no picture the program reads counts as missing: the
    // letterhead and the title print in its place, the title once.
    const picture pic = !isblank(logo) && fileexists(logo) ? loadpicture(logo) : picture{};
    if (!pic.empty()) {
        // The logo is drawn at 85 percent with its right edge on the page width. A width of 2
        // gives a left edge at 75 - 17 = 58 columns (8352 twips) and 2448 twips of picture, which
        // ends at 10800, column 75.
        drawn = doc.drawpicture(pic, (shipdoc.pagewidth - 8.5 * cfg.logowidth) * 144, 0,
                                0.85 * cfg.logowidth * 1440, 0.85 * cfg.logoheight * 1440);
        if (drawn) printcentredtext(shipdoc.doctitle, 14, 2, 18, 0);
    }
    // Also reached when there was a picture but it could not be drawn, so the page still gets its
    // company name and title.
    if (!drawn) {
        printcentredtext(trimvalue(company[1]), shipdoc.pagewidth / 2, 3, 18, 0);
        printcentredtext(shipdoc.doctitle, shipdoc.pagewidth / 2, 6, 18, 0);
    }
    if (!isblank(shipdoc.bigchar1) || !isblank(shipdoc.bigchar2)) {
        printboldtextat(ucase(shipdoc.bigchar1), 57, 26, 65, printcolourvalue(shipdoc.bigcolour1));
        printboldtextat(ucase(shipdoc.bigchar2), 65, 26, 65, printcolourvalue(shipdoc.bigcolour2));
    }
    shipdocline = 8;
    shipdocleftpair("Shipper Number", rec.shipperno.str());
    shipdocrightpair(trimvalue(company[1]) + " Job No: ", rec.jobno.str());
    shipdocline += 2;
    shipdocleftpair("Project Name", rec.jobname.str());
    shipdocrightpair("Load No: ", rec.loadnumber.str());
    shipdocline += 2;
    if (shipdockind == 2) boladdressblock(rec);
    else deliveryinfoblock(rec);
    shipdocline += 2;
}

void boladdressblock(const shiprec& rec) {
    // The first release stands for the whole shipper in the job colour, initials, contact and
    // phone. When it is blank, no bar list is asked for any of them.
    const std::string first = trimvalue(rec.shiprels(1, 1));
    shipdocleftpair("Address", rec.location1.str());
    shipdocrightpair("Customer Job #: ", rec.customerjobno.str());
    shipdocline += 2;
    shipdocleftpair("City", rec.citystzip.str());
    shipdocrightpair("P.O. Number: ", rec.pojobno.str());
    shipdocline += 2;
    shipdocleftpair("Contractor Name", rec.customer.str());
    shipdocrightpair("Date Ordered: ", rec.dateordered.str());
    shipdocline += 2;
    if (app.custswitch37) shipdocleftpair("Job Color", ucase(isblank(first) ? "" : getbarlstjobcolor(first)));
    else shipdocleftpair("Load Color", ucase(rec.shipx8.str()));
    // The detailer's initials take this place when there are some and the site setting is on.
    // Otherwise the P/S number is printed, and that only for a shipper going to the default
    // deliver-to.
    const std::string initials = isblank(first) ? "" : getbarlstinputby(first);
    if (!isblank(initials) && cfg.sitecode102) {
        shipdocrightpair("Detailer: ", initials);
    } else if (sametext(rec.deliverto.str(), cfg.defaultdeliverto)) {
        shipdocrightpair(cfg.defaultdeliverto + " P/S No: ", rec.coaterno.str());
    }
    const std::string contact = isblank(first) ? "" : getbarlstcontact(first);
    const std::string phone = isblank(first) ? "" : getbarlstphoneno(first);
    if ((!isblank(contact) || !isblank(phone)) && !app.custswitch12) {
        shipdocline += 2;
        printlisttextat("Contact: ", shipdoc.pagewidth - 31, shipdocline, true);
        printlisttextat(contact, shipdoc.pagewidth - 30, shipdocline, false);
        printlisttextat("Phone: ", shipdoc.pagewidth - 51, shipdocline, true);
        printlisttextat(phone, shipdoc.pagewidth - 50, shipdocline, false);
    }
    shipdocline += 2;
}

void deliveryinfoblock(const shiprec& rec) {
    shipdocleftpair("Contractor Name", rec.customer.str());
    shipdocrightpair("Customer Job #: ", rec.customerjobno.str());
    shipdocline += 2;
    shipdocleftpair("City", rec.citystzip.str());
    shipdocrightpair("P.O. Number: ", rec.pojobno.str());
    shipdocline += 2;
    printlisttextat("Delivery Day   " + ucase(weekdayname(rec.deliverydate.str())), 3, shipdocline, false);
    printlisttextat("Date   " + shipdocfield::padded(rec.deliverydate) + " " + shipdocfield::padded(rec.deliverytime), shipdoc.leftmargin + 18,
                    shipdocline, false);
    shipdocrightpair("Deliver To: ", rec.deliverto.str());
    if (shipdockind == 3) {
        for (int i = 1; i <= 11; ++i) {
            if (isblank(rec.shiprels(i, 1).str())) break;
            const auto row = static_cast<std::int16_t>(shipdocline + 2 + i);
            if (i == 11) {
                printlisttextat("And other releases", shipdoc.pagewidth - 31, row, false);
                break;
            }
            printlisttextat(trimvalue(rec.shiprels(i, 1)), shipdoc.pagewidth - 31, row, false);
            printlisttextat(trimvalue(rec.shiprels(i, 3)), shipdoc.pagewidth - 21, row, false);
        }
    }
    // Three lines rather than two, which puts "Tested Job" level with the first release of the
    // invoice's list.
    shipdocline += 3;
    shipdocleftpair("Tested Job", rec.testedjob.str());
    shipdocline += 2;
    shipdocleftpair("Fab Date", rec.fabdate.str());
    shipdocline += 2;
    accessoriesblock(rec);
}

// Takes four rows, eight lines in all, whether or not the fields are filled, so what follows does
// not shift with the data.
void accessoriesblock(const shiprec& rec) {
    shipdocleftpair("Accessories", rec.accessories1.str());
    shipdocline += 2;
    printlisttextat(": " + trimvalue(rec.accessories2), shipdoc.leftmargin + 12, shipdocline, false);
    shipdocline += 2;
    const double at = shipdocleftpair("Special Instructions", rec.instructions1.str());
    shipdocline += 2;
    // Uses the column that the first line returned, because "Special Instructions" can be wider
    // than the usual 12 columns and its value then stands further right.
    printlisttextat(": " + trimvalue(rec.instructions2), at, shipdocline, false);
    shipdocline += 2;
}

namespace shipdoctable {

// A whole number with one leading blank; empty for 0, "??" for one that could not be computed.
std::string weightcell(double w) {
    const std::optional<std::int64_t> n = wholefigure(w);
    if (!n) return " " + std::string(uncomputedfigure);
    return *n == 0 ? std::string() : " " + std::to_string(*n);
}

// Rows are printed from whatever the cells hold, so a text left over from the row before would
// appear again.
void clearcells() { shipdoc.rowcells.fill(std::string()); }

} // namespace shipdoctable

// Must run once before the rows of a table, with releasecount already set: the sums start at zero
// here, and the two flags need a look at all the releases before the first row is printed.
void releasetablestart(const shiprec& rec) {
    shipdoc.tableweight = 0;
    shipdoc.rawweight = 0;
    shipdoc.epoxylbs = 0;
    shipdoc.allsamejob = true;
    shipdoc.anyepoxy = false;
    const std::string job = trimvalue(rec.jobno);
    for (int i = 1; i <= shipdoc.releasecount; ++i) {
        const std::string r = trimvalue(rec.shiprels(i, 1));
        if (getbarlstepoxylbs(r) > 0) shipdoc.anyepoxy = true;
        // What is left of the release name without its suffix is compared with the job. If the
        // suffix of "3000-12" is "12", then "3000-" remains and loses its dash. One release of
        // another job is enough to make all the rows print full names.
        std::string jobpart = r.substr(0, r.size() - std::min(r.size(), relnamesuffix(r).size()));
        if (!jobpart.empty() && jobpart.back() == '-') jobpart.pop_back();
        if (!sametext(jobpart, job)) shipdoc.allsamejob = false;
    }
}

// Gives the column of cell k, which is not in the order of the numbers: with the order column on,
// cell 7 takes the first place and cells 1 to 3 move right by ten. Only the weight, cell 5, is
// placed by its right edge.
double releasecolumnx(int k, bool& rightalign) {
    const bool bol = shipdockind == 2;
    const double m = shipdoc.leftmargin;
    const double col4 = bol ? m + 57 : 53;
    rightalign = k == 5;
    const bool order = cfg.parmline458;
    switch (k) {
    case 1: return m + 1 + (order ? 10 : 0);
    case 2: return m + 11 + (order ? 10 : 0);
    case 3: return m + 16 + (order ? 10 : 0);
    case 4: return col4;
    case 5: return bol ? m + 72 : 67;
    case 6: return bol ? 67 : 71;
    // Kept 9.25 columns before the colour and rounded to a whole column: 53 - 9.25 = 43.75 gives
    // 44 on the loading report.
    case 7: return order ? m + 1 : std::nearbyint(col4 - 9.25);
    default: return 77;
    }
}

void releaserowprintblock() {
    // Limited to the columns of this document and to the eight that have a place. Blank cells are
    // skipped.
    for (int k = 1; k <= shipdoc.tablecolumns && k <= 8; ++k) {
        const std::string& text = shipdoc.rowcells[static_cast<std::size_t>(k)];
        if (isblank(text)) continue;
        bool right = false;
        const double x = releasecolumnx(k, right);
        printlisttextat(text, x, shipdocline, right);
    }
}

// Drawn with the same grid and column routine as the rows, so that a change of columns moves
// heading and rows together. It adds nothing to the sums.
void releasetableheadingblock() {
    shipdoctable::clearcells();
    auto& c = shipdoc.rowcells;
    c[1] = "RELEASE #";
    c[2] = "SYM";
    c[3] = "MATERIAL FOR";
    c[4] = "COLOR";
    if (!shipdoc.hideweights) c[5] = shipdoc.metric ? "KG" : "LBS";
    c[6] = shipdockind == 2 ? "" : "SEQ";
    c[7] = cfg.parmline458 ? "ORDER #" : "SAC";
    drawshipdocrowgrid(shipdocline, shipdoc.leftmargin, 76, true, false);
    releaserowprintblock();
    shipdocline += 2;
}

// Filling the cells also builds the table's sums: column 5 adds the weight and column 7 the epoxy
// pounds. A table with fewer than seven columns therefore collects no epoxy weight, and printing a
// row twice would count it twice.
void releaserowblock(const shiprec& rec, int slot) {
    shipdoctable::clearcells();
    auto& c = shipdoc.rowcells;
    const std::string r = trimvalue(rec.shiprels(slot, 1));
    for (int k = 1; k <= shipdoc.tablecolumns; ++k) {
        switch (k) {
        case 1: c[1] = shipdoc.allsamejob ? relnamesuffix(r) : r; break;
        case 2: case 3: case 6: c[static_cast<std::size_t>(k)] = trimvalue(rec.shiprels(slot, k)); break;
        // The colour is stored as a number in text form; a blank or unreadable one counts as 0.
        case 4: c[4] = colourname(to_int16(truncate_toward_zero(std::atof(trimvalue(rec.shiprels(slot, 4)).c_str())))); break;
        case 5: {
            // The bill of lading weighs the bar list, unless it changed since the bill of lading
            // of a locked shipper: then the weight that went on the load.
            const bool shipped = shipdockind != 2 || shippedchangeof(r) != nullptr;
            // A bar list whose weight cannot be had counts as 0 here.
            double w = shipped ? std::atof(trimvalue(rec.shiprels(slot, 5)).c_str()) : barlistfiletotalwt(r).value_or(0);
            const double raw = w;
            // Kilograms are rounded per row and the rounded figures are summed, so that the total
            // agrees with the rows above it. Three releases of 100 lb print 45 each and total 135,
            // though 300 lb at once would give 136. The raw weight keeps the unrounded figure for
            // the split below the totals.
            if (shipdoc.metric && w > 0) w = std::floor(w * 0.4536 + 0.5);
            shipdoc.tableweight += w;
            shipdoc.rawweight += raw;
            c[5] = shipdoctable::weightcell(w);
            break;
        }
        case 7:
            c[7] = cfg.parmline458 ? getbarlstorderno(r) : getbarlstbiditem(r);
            shipdoc.epoxylbs += getbarlstepoxylbs(r);
            break;
        case 8: c[8] = shipdoc.anyepoxy ? getbarlstmatcode(barlistfilepath(r)) : ""; break;
        default: break;
        }
        // Hidden weights are removed from the cell only after they have been added to the sums.
        if (shipdoc.hideweights) c[5].clear();
    }
    drawshipdocrowgrid(shipdocline, shipdoc.leftmargin, 76, false, false);
    releaserowprintblock();
    shipdocline += 2;
}

void releasetotalsblock(const shiprec& rec) {
    shipdoctable::clearcells();
    auto& c = shipdoc.rowcells;
    if (shipdockind == 1) {
        const std::string first = trimvalue(rec.shiprels(1, 1));
        c[3] = app.custswitch37 ? "JOB COLOR: " + ucase(trimvalue(isblank(first) ? "" : getbarlstjobcolor(first)))
                                : "LOAD COLOR: " + ucase(trimvalue(rec.shipx8));
    }
    if (!shipdoc.hideweights) {
        c[4] = "TOTAL";
        c[5] = shipdoctable::weightcell(shipdoc.tableweight);
        // The bill of lading then shows both units in one cell, worked from the raw weight: 2000
        // lb gives 907 kg. That text is long, so the word "TOTAL" moves to cell 7, out of its way.
        if (shipdockind == 2 && app.custswitch05) {
            c[4].clear();
            c[7] = "TOTAL";
            c[5] = " " + wholefiguretext(std::floor(shipdoc.rawweight / 2.2046 + 0.5)) + "kg" + std::string(11, ' ') +
                   " " + wholefiguretext(shipdoc.rawweight) + "lb";
        }
    }
    drawshipdocrowgrid(shipdocline, shipdoc.leftmargin, 76, true, true);
    releaserowprintblock();
    // Without epoxy the block takes three lines; with it two more rows follow and it takes four.
    if (shipdoc.epoxylbs == 0) {
        shipdocline += 3;
        return;
    }
    c[7] = "Epoxy";
    c[5] = shipdoc.hideweights ? "" : " " + std::to_string(shipdoc.epoxylbs) + " lb";
    shipdocline += 2;
    releaserowprintblock();
    c[7] = "Uncoated";
    // The uncoated part is what remains of the raw weight: 5000 lb with 1200 lb of epoxy leaves
    // 3800 lb.
    c[5] = shipdoc.hideweights
               ? ""
               : " " + wholefiguretext(shipdoc.rawweight - shipdoc.epoxylbs) + " lb";
    shipdocline += 1;
    releaserowprintblock();
    shipdocline += 1;
}

namespace shipdocnote {

// One note under a table at the left margin: on two lines after its first "; " when it is wider
// than the tables, both lines on one page.
void print(const shiprec& rec, const std::string& text) {
    printdoc& doc = VSPrinter();
    const double room = (76 - shipdoc.leftmargin) * 144; // the tables' width, twips
    std::vector<std::string> rows{text};
    // The list font is set before the width is measured, since that is the font the note is
    // printed in.
    doc.set_fontname(shipdocfontname());
    doc.set_fontsize(shipdocfontsize());
    const std::size_t cut = rows[0].find("; ");
    if (doc.textwidth(rows[0]) > room && cut != std::string::npos) {
        rows.push_back("   " + rows[0].substr(cut + 2));
        // The first line keeps its semicolon; the second is indented by three blanks instead of
        // the blank that followed it.
        rows[0].resize(cut + 1);
    }
    if (shipdocline + 2 * static_cast<int>(rows.size() - 1) >= shipdocpagelines) {
        if (shipdoc.pagebreak != nullptr) shipdoc.pagebreak(rec);
        else shipdocnewpage();
    }
    for (const std::string& row : rows) {
        printlisttextat(row, shipdoc.leftmargin, shipdocline, false);
        shipdocline += 2;
    }
}

} // namespace shipdocnote

void unworkednotesblock(const shiprec& rec) {
    // The bar lists are read again here, so the notes need nothing kept from weighing. A release
    // with several such lines gets a note for each.
    for (int i = 1; i <= shipdoc.releasecount; ++i)
        for (const std::string& text : unworkedreleaselines(trimvalue(rec.shiprels(i, 1))))
            shipdocnote::print(rec, std::string(unworkedfigure) + " " + text);
}

// The result points into shipdoc.changes and holds only while that list is left as it is. Null
// means that no change is listed for the release.
const shippedchange* shippedchangeof(std::string_view release) {
    for (const shippedchange& c : shipdoc.changes)
        if (sametext(c.release, release)) return &c;
    return nullptr;
}

void shippedchangesblock(const shiprec& rec, std::string_view what) {
    bool any = false;
    // Walks the shipper's 30 slots rather than the list of changes, so the notes come in the order
    // of the releases, and a change whose release is not on the shipper prints nothing.
    for (int i = 1; i <= 30; ++i) {
        const std::string release = trimvalue(rec.shiprels(i, 1));
        const shippedchange* c = release.empty() ? nullptr : shippedchangeof(release);
        if (c == nullptr) continue;
        shipdocnote::print(rec, shippedchangetext(rec, *c, shipdoc.metric));
        any = true;
    }
    // The closing sentence makes sense only under a note, so it is left out when none was printed.
    if (any && !what.empty()) shipdocnote::print(rec, std::string(what));
}

// A blank date gives rules to fill in by hand for day, date and time together, even when a time is
// stored.
std::string signaturedeliveryline(const shiprec& rec) {
    const std::string u12(12, '_');
    if (isblank(rec.deliverydate.str()))
        return "Delivery Day" + u12 + "   Date" + u12 + "   Time" + u12;
    return "Delivery Day   " + ucase(weekdayname(rec.deliverydate.str())) + "       " + "Date   " +
           shipdocfield::padded(rec.deliverydate) + " " + shipdocfield::padded(rec.deliverytime);
}

namespace shipdocsign {

// y in tenths of an inch of the line below row r.
double below(int r) { return (r + 1) * 10.0 / 8.0; }

void left(const std::string& text) { printlisttextat(text, shipdoc.leftmargin, shipdocline, false); }

void centred(const std::string& text, float points) {
    printcentredtext(ucase(text), std::floor(shipdoc.pagewidth / 2), below(shipdocline), points, 0);
}

void footer() {
    const std::string u(22, '_');
    const int variant = cfg.parmline166;
    // Without a footer the line does not move at all. A setting above 4 prints no text but still
    // takes the two lines below.
    if (variant < 1) return;
    shipdocline += 2;
    switch (variant) {
    case 1:
        // The telephone text comes from the letterhead that pageheaderblock read, so the heading
        // has to be printed before this.
        left("2 HOUR UNLOADING LIMIT. AFTER 2 HOURS, $75.00 PER HOUR. ANY QUESTIONS, PLEASE CALL " +
             trimvalue(shipdoc.company[4]) + ".");
        shipdocline += 2;
        left("Time Arrived:" + u);
        shipdocline += 2;
        left("Time Departed:" + u);
        shipdocline += 2;
        break;
    case 2:
        centred("CLAIMS FOR SHORTAGES/DAMAGED GOODS MUST BE MADE WITHIN 3 DAYS OF DELIVERY", 10);
        shipdocline += 2;
        centred("TO QUALIFY FOR REPLACEMENT CONSIDERATION.", 10);
        shipdocline += 2;
        break;
    case 3:
        for (const char* line : {"Please note that any discrepancies with your order must be submitted within three (3) days of delivery.",
                                 "Custom orders are non-returnable and non-refundable. Returns will ONLY be accepted on",
                                 "stock length bars and a restocking fee of 25% of the total order will be levied.",
                                 "All prices based on current market conditions and are subject to change without prior notification."}) {
            printboldtextat(ucase(line), shipdoc.leftmargin, below(shipdocline), 9, 0);
            shipdocline += 1;
        }
        break;
    case 4:
        // The small offsets spread the three texts, which are set larger than a one-line step
        // suits: the steps between them become 1.65 and 1.45 tenths of an inch instead of 1.25.
        printboldtextat("NOTICE TO RECEIVERS:", shipdoc.leftmargin, below(shipdocline) - 0.2, 12, 0);
        shipdocline += 1;
        printboldtextat("Please check each item on attached Barlist(s) carefully, Brexel's Rebar will not be responsible for any exceptions",
                        shipdoc.leftmargin, below(shipdocline) + 0.2, 10, 0);
        shipdocline += 1;
        printboldtextat("to goods unless notified within twenty four hours and noted on this document.", shipdoc.leftmargin,
                        below(shipdocline) + 0.4, 10, 0);
        shipdocline += 1;
        break;
    default: break;
    }
}

} // namespace shipdocsign

void signatureblock(const shiprec& rec) {
    const std::string u(22, '_');
    shipdocline += 2;
    // The bill of lading's address block has no accessories, so they are printed here; the
    // delivery block of the other documents has them in the heading.
    accessoriesblock(rec);
    shipdocline += 2;
    if (app.custswitch22) {
        // Placed from the bottom of the page rather than below the last block: with 80 lines it
        // stands at 76 x 1.25 = 95 tenths of an inch. The rest of the block is left out.
        printcentredtext(ucase("RECEIVED BY ____________________________________     DATE _________________"),
                         std::floor(shipdoc.pagewidth / 2), (shipdocpagelines - 4) * 10.0 / 8.0, 12, 0);
        return;
    }
    shipdocsign::left("Picked Up By" + u + "   Company" + u + "   Date" + u);
    shipdocline += 2;
    if (app.custswitch21) shipdocsign::left("Trailer/Container No" + u + "   Shipper" + "   Quenby Reinforcing");
    if (app.custswitch05) shipdocsign::left("Trailer/Container No" + u + "   Shipper" + "   Durnell Rebar Fabricators");
    // Twenty underscores a blank here: at twenty-two the line ran past the paper's right edge.
    const std::string w(20, '_');
    shipdocsign::left("Trailer/Container No" + w + "   Shipper" + w + "   Cell" + w);
    shipdocline += 2;
    if (app.custswitch05) shipdocsign::left("Truck License No. " + u);
    // The space is taken even when no licence line was printed, so the delivery line keeps its
    // place.
    shipdocline += 2;
    shipdocsign::centred(signaturedeliveryline(rec), 12);
    shipdocline += 4;
    shipdocsign::left("Received By:" + u + "   Date" + u + "   Time" + u);
    shipdocline += 2;
    shipdocsign::left("Company" + u);
    shipdocline += 2;
    shipdocsign::footer();
}

void testbarsblock() {
    const std::string u(13, '_');
    const std::string d = cfg.defaultdeliverto;
    for (const std::string& line : {u + d + " Production Test Bars",
                                    "To " + d + "    Day" + u + "   Date" + u + "   Time" + u,
                                    "Picked Up By" + u + "   Company" + u, "Date" + u + "   Time" + u,
                                    "Received at " + d + "   By:" + u + "   Date" + u + "   Time" + u}) {
        // The line moves before printing, which leaves the starting line free; the five texts and
        // the closing step take twelve lines.
        shipdocline += 2;
        shipdocsign::left(line);
    }
    shipdocline += 2;
}

namespace shipdocchart {

// The coating index of a two-character code (blank, B and BL 2, the coating codes 3 on).
int coatingindexofcode(std::string_view code) {
    // A scratch bar line with just its coating set goes through the rule for real lines, so the
    // chart and the weights agree on what a code means.
    barline b{};
    b.ep = code;
    return linecoatingindex(b);
}

// Printed metric: the shipper's unit unless the units are switched.
bool printmetric() { return shipdoc.shipperimperial == shipdoc.switchunits; }

std::string replaceevery(std::string s, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains the sought text
    // is not replaced again. The sought text must not be empty, or the loop would not end.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// The index is not checked; callers pass one that materialindex has found.
std::string mat12of(int m) { return trimvalue(mattable[static_cast<std::size_t>(m)].mat12); }

// The size text of a row before the coating code is split off.
std::string sizetext(const shiprec& rec, int k) {
    std::string s = rec.shipsizes[k].str();
    for (char& ch : s)
        if (ch == '\0') ch = ' ';
    // A name cut to four characters before its coating was added can read "#4G1EP"; the grade is
    // written out again so that it is recognised below.
    if (s.find("G1EP") != std::string::npos) s = replaceevery(s, "G1EP", "G100EP");
    if (s.find("SM") != std::string::npos) {
        static const char* const diameters[] = {"1 1/8\"", "1 1/4\"", "1 3/8\"", "1 1/2\""};
        // The bar number becomes its diameter and the coating stays behind it: "9SMEP" gives 1
        // 1/8"EP, and "11SM" gives 1 3/8".
        if (ucase(trimvalue(s.substr(0, 3))) == "9SM") s = trimvalue(diameters[0] + s.substr(std::min<std::size_t>(3, s.size())));
        for (int n = 10; n <= 12; ++n)
            if (ucase(trimvalue(s.substr(0, 4))) == std::to_string(n) + "SM")
                s = trimvalue(diameters[n - 9] + s.substr(std::min<std::size_t>(4, s.size())));
    }
    if (shipdoc.switchunits) {
        if (const int m = materialindex(trimvalue(s)); m > 0) s = mat12of(m);
        std::string converted;
        // The conversion works from the stored text, not from the long name set just before. That
        // name stays only when the size has no converted form.
        if (sizechartconvertedsize(rec, rec.shipsizes[k].str(), converted)) s = converted;
        return s;
    }
    if (const int m = materialindex(trimvalue(s)); m > 0) {
        s = mat12of(m);
    } else {
        // A coated size is not a material itself, so its bare code is looked up for the long name
        // and the coating put back behind it. If the last two characters are no coating code, the
        // text stays as stored.
        std::string b = stripcoatingcode(s);
        if (const int mb = materialindex(b); mb > 0) b = mat12of(mb);
        // The suffix is read off the trimmed text, so that a short size keeps its coating.
        const std::string t = trimvalue(s);
        if (t.size() >= 2) {
            const std::string c = t.substr(t.size() - 2);
            if (coatingindexofcode(c) >= 2) s = b + c;
        }
    }
    return s;
}

// The weight cell of weight column w.
std::string weighttext(const shiprec& rec, int k, int w) {
    double v = rec.shipsizewts(k, w);
    // Switched weights are rounded down: 1000 lb prints as 453 kg, and 2 lb becomes 0 and prints
    // nothing.
    if (shipdoc.switchunits) v = std::floor(v * (shipdoc.shipperimperial ? 0.4536 : 2.2046));
    if (v == 0) return "";
    return wholefiguretext(std::floor(v));
}

// Tries the whole size, then its first four characters, and last a material whose code begins with
// those four. The last step finds "#4G100" for a stored "#4G1EP". 0 means no material was found,
// 100 is the totals row.
int rowmaterial(const shiprec& rec, int k) {
    if (k == 1) return 100;
    const std::string t = trimvalue(rec.shipsizes[k]);
    if (const int m = materialindex(t); m > 0) return m;
    const std::string four = t.substr(0, std::min<std::size_t>(4, t.size()));
    if (const int m = materialindex(four); m > 0) return m;
    for (int m = 1; m < static_cast<int>(mattable.size()); ++m) {
        const std::string code = trimvalue(mattable[static_cast<std::size_t>(m)].mat6);
        if (!four.empty() && code.compare(0, four.size(), four) == 0) return m;
    }
    return 0;
}

std::string longtext(const shiprec& rec, int k, int m) {
    if (m == 0 || m > 100) return "";
    // A run with longest bars of its own reads those; otherwise the table that weighing the bar
    // lists raised is used.
    const auto& table = shipdoc.ownlongest ? shipdoc.longest : cfg.shippertable;
    std::int32_t len = 0;
    if (m == 100) {
        len = table[100][1];
    } else {
        const std::string t = rec.shipsizes[k].str();
        const std::size_t g = t.find("G100");
        // The coating is read behind "G100" when the grade is written out, else from the fifth
        // character, where shippersizename puts it: "#4  EP" gives "EP". A size without a code
        // counts as uncoated.
        const std::string code = g != std::string::npos ? t.substr(g + 4, 2) : (t.size() > 4 ? t.substr(4, 2) : "");
        const int ci = coatingindexofcode(code);
        if (ci >= 0 && ci <= 12) len = table[static_cast<std::size_t>(m)][static_cast<std::size_t>(ci)];
    }
    if (len == 0) return "";
    // Lengths are quarter inches on an imperial shipper and millimetres on a metric one. Switched,
    // 480 quarters times 25.4 / 4 gives 3048 mm, and 3048 times 0.15748 gives 480 again.
    std::string text;
    // The length as the bar list and the load list print it (rounded to the inch with preference
    // line 15); its empty quarter place is left off, a quarter digit is shown.
    if (!shipdoc.switchunits) text = lengthtotext(roundlengthifset(len));
    else if (shipdoc.shipperimperial) text = lengthtotextunits(static_cast<std::int32_t>(std::lround(len * 25.4 / 4)), false);
    else text = lengthtotextunits(static_cast<std::int32_t>(std::lround(len * 0.15748)), true);
    // Only a text with a dash has a quarter place to drop; a plain number such as 3050 has to keep
    // its last zero.
    if (text.find('-') != std::string::npos && (text.ends_with(' ') || text.ends_with('0'))) text.pop_back();
    return text;
}

void printrow(const std::array<std::string, 11>& cells) {
    for (int c = 0; c <= 10; ++c) {
        const std::string& text = cells[static_cast<std::size_t>(c)];
        if (isblank(text)) continue;
        bool right = false;
        const double x = sizechartcolumnx(c, right);
        printlisttextat(text, x, shipdocline, right);
    }
}

void heading() {
    const bool metric = printmetric();
    std::array<std::string, 11> h{"SIZE", "MAT", "STRT", "HEAVY", "LIGHT", metric ? "TOT KG" : "TOT LB",
                                  "LONG", "MILL 1", "MILL 2", "MILL 3", "OPERATOR"};
    // With this setting the last column shows the running length instead of the operator;
    // sizechartcells and sizechartcolumnx follow the same setting.
    if (cfg.parmline301) h[10] = metric ? "LN Meters" : "LN. FT.";
    shipdoc.chartcells = h;
    drawfixedrowgrid(shipdocline, shipdoc.leftmargin, 76, true);
    printrow(h);
    shipdocline += 2;
}

void breakpage(const shiprec& rec) {
    // The document's own page break is used when one is set. Neither way prints the chart's
    // heading, so a break inside the chart must be followed by heading().
    if (shipdoc.pagebreak != nullptr) shipdoc.pagebreak(rec);
    else shipdocnewpage();
}

} // namespace shipdocchart

// The weights and the longest bar, cells 2 to 6, are placed by their right edges six columns
// apart, from margin + 17 to margin + 41. The mills follow from margin + 43 in steps of eight. The
// size column alone misses the final shift of two.
double sizechartcolumnx(int c, bool& rightalign) {
    const double m = shipdoc.leftmargin;
    rightalign = c >= 2 && c <= 6;
    double x = 0;
    if (c == 0) return m + 1;
    if (c == 1) x = m + 7;
    else if (c == 2) x = m + 15;
    else if (c <= 6) x = m + 9 + (c - 1) * 6;
    else x = m + 41 + (c - 7) * 8;
    // The last column and its rule stand 0.85 and one column further left, so that
    // "OPERATOR" ends inside the frame's inner edge and starts clear of its rule.
    if (c == 10) x -= 0.85;
    if (c == 10 && cfg.parmline301) {
        x = m + 71;
        rightalign = true;
    }
    return x + 2;
}

namespace shipdocchart {

// The leading digits of a text read as a number and the text after them; false when it does
// not begin with a digit.
bool leadingnumber(std::string_view t, int& number, std::string& rest) {
    std::size_t n = 0;
    while (n < t.size() && n < 4 && t[n] >= '0' && t[n] <= '9') ++n;
    // At most four digits are taken, so the number cannot overflow; a fifth would stay in the
    // rest. "13 GR420" gives 13 and " GR420".
    if (n == 0) return false;
    number = std::atoi(std::string(t.substr(0, n)).c_str());
    rest = std::string(t.substr(n));
    return true;
}

std::string withoutblanks(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

} // namespace shipdocchart

// Gives the size in the other unit system. When it returns false `out` is untouched, and sizetext
// keeps the name it already has.
bool sizechartconvertedsize(const shiprec& rec, std::string_view stored, std::string& out) {
    std::string t(stored);
    for (char& ch : t)
        if (ch == '\0') ch = ' ';
    t = trimvalue(t);
    const bool tometric = shipdoc.shipperimperial;
    const bool imperialjob = sametext(rec.shipx1a.str(), "I");
    // The shipper's unit and its stored size mode must agree on the direction, otherwise nothing
    // is converted.
    if (tometric != imperialjob || t.empty()) return false;
    // A metric shipper without its size mode letter converts by the current job's.
    const std::string mode = ucase(trimvalue(rec.shipx1a));
    // A result of 0 means that the size has no counterpart, and the callers below then give up the
    // conversion.
    const auto convert = [&](int n) -> int {
        if (tometric) return softmetricsize(static_cast<std::int16_t>(n));
        return mode == "S" || mode == "H" ? imperialbarnumber(n, mode) : imperialnumberofsize(n);
    };
    const std::size_t dash = t.find('-');
    // With this switch a text with a dash converts just the number before it and keeps the rest:
    // "4-12" becomes "13-12". Anything but digits before the dash stops it.
    if (dash != std::string::npos && dash >= 1 && app.custswitch05) {
        int n = 0;
        std::string rest;
        if (!shipdocchart::leadingnumber(t.substr(0, dash), n, rest) || !rest.empty() || convert(n) == 0) return false;
        out = std::to_string(convert(n)) + t.substr(dash);
        return true;
    }
    // A material's size converts its long name (#4 GR60 gives 13 GR420), the coating after it.
    std::string body = t;
    std::string coating;
    bool longname = false;
    const std::string bare = stripcoatingcode(t);
    if (const int m = materialindex(bare); m > 0 && !bare.empty() && t.size() >= bare.size()) {
        coating = trimvalue(t.substr(bare.size()));
        body = shipdocchart::mat12of(m);
        longname = true;
    }
    // The sign is dropped because the number must come first; it is put back in front of an
    // imperial result.
    if (!body.empty() && body[0] == '#') body.erase(0, 1);
    int n = 0;
    std::string rest;
    if (!shipdocchart::leadingnumber(body, n, rest) || convert(n) == 0) return false;
    // A short code loses its blanks and gets its grade written out, while a long name keeps its
    // inner blanks and loses just the trailing ones. If nothing follows the number, the rest ends
    // up empty.
    rest = !longname ? shipdocchart::withoutblanks(shipdocchart::replaceevery(rest, "G1EP", "G100EP"))
                           : rest.substr(0, rest.find_last_not_of(' ') + 1);
    out = (tometric ? "" : "#") + std::to_string(convert(n)) + rest;
    // The grade changes with the size: "13 GR60" becomes "13 GR420". Going back, both 420 and 400
    // become 60. The coating is added afterwards, so it is not part of this replacement.
    if (tometric) out = shipdocchart::replaceevery(out, "60", "420");
    else out = shipdocchart::replaceevery(shipdocchart::replaceevery(out, "420", "60"), "400", "60");
    out += coating;
    return true;
}

// Matches the rows of a release's chart to the caller's by size text, because the same size can
// stand in different rows of the two. A size the caller lacks stays at 0, and its heats are then
// left blank. Needed before the cells are made when heatrecord is set.
void sizechartmaprows(const shiprec& release, const shiprec& caller) {
    shipdoc.sizerowmap.fill(0);
    for (int k = 1; k <= 35; ++k) {
        const std::string mine = ucase(trimvalue(release.shipsizes[k]));
        if (mine.empty()) continue;
        for (int j = 1; j <= 35; ++j)
            if (ucase(trimvalue(caller.shipsizes[j])) == mine) {
                shipdoc.sizerowmap[static_cast<std::size_t>(k)] = j;
                break;
            }
    }
}

int sizechartcount(const shiprec& rec) {
    // Counts up to the last named row, so a blank row in between is included; 0 when none is
    // named.
    for (int k = 35; k >= 1; --k)
        if (!isblank(rec.shipsizes[k].str())) return k;
    return 0;
}

std::array<std::string, 11> sizechartcells(const shiprec& rec, int k) {
    std::array<std::string, 11> cells{};
    std::string s = k == 1 ? std::string("TOTALS") : trimvalue(shipdocchart::sizetext(rec, k));
    cells[0] = s;
    if (k != 1 && trimvalue(s).size() >= 2) {
        const std::string c = s.substr(s.size() - 2);
        // The coating moves to its own cell: "#4 GR60EP" gives "#4 GR60" and "EP". A size without
        // a coating code shows "B".
        if (shipdocchart::coatingindexofcode(c) >= 2) {
            cells[0] = trimvalue(s.substr(0, s.size() - 2));
            // A grade that lost its last zero is completed: "#4G10" prints as "#4G100".
            if (cells[0].find("G10") != std::string::npos && cells[0].find("G100") == std::string::npos) cells[0] += "0";
            cells[1] = trimvalue(c);
        }
        if (isblank(cells[1])) cells[1] = "B";
    }
    // Weights 1 to 4 go to cells 2 to 5, so weight 4, the total, stands under the heading for
    // total kilograms or pounds.
    for (int w = 1; w <= 4; ++w) cells[static_cast<std::size_t>(w + 1)] = shipdocchart::weighttext(rec, k, w);
    const int m = shipdocchart::rowmaterial(rec, k);
    cells[6] = shipdocchart::longtext(rec, k, m);
    // Pages per release print the heats the caller's chart holds for the same size.
    const shiprec* heats = &rec;
    int heatrow = k;
    if (shipdoc.heatrecord != nullptr) {
        heats = shipdoc.heatrecord;
        heatrow = shipdoc.sizerowmap[static_cast<std::size_t>(k)];
    }
    if (heatrow >= 1)
        for (int h = 1; h <= 4; ++h) cells[static_cast<std::size_t>(h + 6)] = trimvalue(heats->shipsizeheats(heatrow, h));
    // The running length replaces the fourth heat. The totals row, material 100, is not worked
    // out, and a material without a weight per foot gets a blank cell.
    if (cfg.parmline301 && m >= 1 && m <= 99) {
        const double per = mattable[static_cast<std::size_t>(m)].lbsperunit;
        cells[10].clear();
        if (per > 0) {
            double w = rec.shipsizewts(k, 4);
            // The weight per foot is in pounds, so a metric shipper's kilograms are turned into
            // pounds first.
            if (!shipdoc.shipperimperial) w *= 2.2046;
            double v = w / per;
            if (shipdocchart::printmetric()) v *= 0.001 * 25.4 * 12;
            // Nearly any fraction is rounded up. 668 lb at 0.668 lb per foot is 1000 ft; in metres
            // that is 304.8, which prints as 305.
            const std::optional<std::int64_t> feet = wholefigure(std::floor(v + 0.9));
            cells[10] = feet ? formatnumbertext(std::to_string(*feet), "###,###") : std::string(uncomputedfigure);
        }
    }
    return cells;
}

void sizechartblock(const shiprec& rec) {
    const int count = sizechartcount(rec);
    if (shipdocline + 2 + 2 * count >= shipdocpagelines) shipdocchart::breakpage(rec);
    printcentredtext(trimvalue(rec.fordom), std::floor(shipdoc.pagewidth / 2), shipdocline * 10.0 / 8 - 1.5, 18, 0);
    shipdocline += 2;
    shipdocchart::heading();
    for (int i = 1; i <= count; ++i) {
        // Row 1 holds the totals but is printed last, in the thick box: three rows come in the
        // order 2, 3, 1.
        const int k = i < count ? i + 1 : 1;
        // A chart longer than a page still breaks here between rows, and its heading is repeated
        // on the new page.
        if (shipdocline >= shipdocpagelines) {
            shipdocchart::breakpage(rec);
            shipdocchart::heading();
        }
        shipdoc.chartcells = sizechartcells(rec, k);
        drawfixedrowgrid(shipdocline, shipdoc.leftmargin, 76, k == 1);
        shipdocchart::printrow(shipdoc.chartcells);
        shipdocline += 2;
    }
}

} // namespace tlv
