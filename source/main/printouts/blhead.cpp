// The page headings of the bar-list printout: the choice of heading, the standard heading of
// styles 1, 2 and 4 (and of the schedules and the unit price listing), the paged layout's,
// the laser layout's of site 101, the bare values of the style-3 forms and the style-5
// letterhead and detail headings.
#include "printouts/blpass.h"

#include "common/coating.h"
#include "common/colour.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/listname.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/picture.h"
#include "platform/printdoc.h"
#include "printouts/listprims.h"
#include "printouts/printoutstate.h"
#include "printouts/receivedby.h"
#include "tags/taglistoptions.h"
#include "tags/tagrun.h"
#include "weights/summarylines.h"

namespace tlv {

namespace blhead_detail {

// Each printout has one configured style, so at most one of these tests is true at a time. Style 5
// reaches the paged, laser and standard headings only when a unit price listing is printed;
// otherwise printpageheading sends it to its own letterhead.
bool style(int s) { return cfg.barliststyle == s; }
bool style125() { return style(1) || style(2) || style(5); }
// While this is true the helpers below draw nothing. They still return the same answers as in the
// drawing pass, so the layout choices that hang on them come out alike in both.
bool counting() { return countingpass() || printpageflags[1] != 0; }

// Bold Arial texts of the print preview primitives (x and y in tenths of an inch, lowered by
// the list's top offset as the list texts are), none while a counting pass runs.
void keepfont(std::string_view text, double x, double y, float size, printcolour colour = 0) {
    // The top offset is in twips, and 144 twips make a tenth of an inch: an offset of 720 lowers
    // the text by 5 tenths. The left offset is not added here, so a caller that needs it adds
    // printxoffset to x itself.
    if (counting()) return;
    printtextatkeepfont(text, x, y + printtopoffset / 144, size, colour);
}
void centred(std::string_view text, double x, double y, float size) {
    if (counting()) return;
    printcentredtext(text, x, y + printtopoffset / 144, size, 0);
}
// The width of a text in bold Arial of that size, in tenths of an inch.
double boldwidth(std::string_view text, float size) {
    // Measuring needs the font set on the shared printer document, so its name, size and bold are
    // saved first and put back afterwards. Without that, the next list text would come out in the
    // measuring font.
    printdoc& doc = VSPrinter();
    const std::string name = doc.fontname();
    const double points = doc.fontsize();
    const bool bold = doc.fontbold();
    setboldarialfont(size, 0);
    const double w = doc.textwidth(text) / 144;
    doc.set_fontname(name);
    doc.set_fontsize(points);
    doc.set_fontbold(bold);
    return w;
}
// The customer name at 14 point, or 12 when it is wider than 2.5 inches at 14.
void customername(const std::string& name, double x, double y) {
    // A name of exactly 25 tenths still prints at 14 point; only a wider one drops to 12. The
    // width is measured once, so a very long name at 12 point is not shrunk further.
    keepfont(name, x, y, boldwidth(name, 14) > 25 ? 12.0f : 14.0f);
}
// The start is worked back from the right edge: a text 12 tenths wide with right at 75 starts at
// 63. The same size must go to the measuring and the printing, or the edge no longer lines up.
void keepfontrightat(std::string_view text, double right, double y, float size) {
    keepfont(text, right - boldwidth(text, size), y, size);
}

// The logo picture at (x, y) w x h inches (twips from inches). A file that is there but does
// not load counts as missing, and the user is told once in the printout.
bool drawlogo(barlistprintrun& run, const std::string& path, double x, double y, double w, double h) {
    // False tells the caller that no logo stands on the page, which makes it print the letterhead
    // lines instead. A blank or absent file gives no message.
    if (isblank(path) || !fileexists(path)) return false;
    const picture pic = loadpicture(path);
    if (pic.empty()) {
        blpassstate& s = blstate(run);
        // The flag lives in the pass state because the heading is drawn again on further pages; a
        // local flag would bring the message box up each time.
        if (!s.logonotice) {
            s.logonotice = true;
            msgbox("The logo picture " + path + " could not be read; the letterhead prints in its place.",
                   vbOKOnly | vbExclamation, "Barlisting Printout");
        }
        return false;
    }
    // A counting pass skips the drawing but still returns true, so the caller takes the logo
    // branch in both passes. Here the offset is added undivided, since y is already in twips.
    if (!counting()) VSPrinter().drawpicture(pic, x, y + printtopoffset, w, h);
    return true;
}

std::string t(const auto& field) { return trimvalue(field.str()); }

// The columns are in tenths of an inch, as the width test in printstandardheading shows when it
// multiplies them by 144. The texts at colc are placed to end there, those at cola and colb to
// start there.
void setcolumns(blpassstate& s) {
    s.cola = 0;
    s.colb = 30;
    s.colc = 75;
}

// A grade text of 60 gives GR60 after the coating name. The GR is added even when both fields are
// blank, so a caller that wants no line in that case has to test the fields first, as
// printstandardheading does.
std::string materialtext(const barlistprintrun& run) {
    return coatingname(run.call.materialcode) + " " + "GR" + run.call.gradetext;
}

// The empty first entry lets the month number serve as the index without subtracting one: 3 gives
// Mar.
const char* const monthnames[] = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace blhead_detail

// The parts are cut at fixed positions, so the system date must keep its two-digit month and day.
// 03/07/YYYY gives the weekday name followed by ", Mar 7 YYYY"; the conversion to a number drops
// the leading zeros.
std::string headinglongdate() {
    const std::string today = system_date_text(); // MM/DD/YYYY
    const int month = std::stoi(today.substr(0, 2));
    const int day = std::stoi(today.substr(3, 2));
    return weekdayname(today) + ", " + blhead_detail::monthnames[month] + " " + std::to_string(day) + " " +
           today.substr(6);
}

std::string headingdashdate() { return replaceall(system_date_text(), "/", "-"); }

// Besides the letterhead this can change the page length of the run. Only a length of exactly 72
// is raised to 76, so calling it again on the next page does not add to it and any other length
// stays as it was.
void loadheadingletterhead(barlistprintrun& run) {
    blpassstate& s = blstate(run);
    s.letter = {};
    getletterhead(s.letter, curjobline.companyindex, false);
    if (printpageflags[0] != 0 && blhead_detail::style125() && app.custswitch17 && run.pagelength == 72)
        run.pagelength = 76;
}

// The order of the tests decides: the laser layout wins over the paged one, and both win over
// style 3. A unit price listing in style 5 fails the first test and, with neither layout set, ends
// at the standard heading.
void printpageheading(barlistprintrun& run) {
    if (blhead_detail::style(5) && !printunitprice) {
        printstyle5letterhead(run);
        // The detail heading follows the letterhead unless printflags[0] is set; customer switch
        // 37 prints it even then.
        if (printflags[0] == 0 || app.custswitch37) printstyle5detailhead(run);
    } else if (printlaserlayout) {
        printlaserheading(run);
    } else if (printpageflags[0] != 0) {
        printpagedheading(run);
    } else if (blhead_detail::style(3)) {
        printstyle3heading(run);
    } else {
        printstandardheading(run);
    }
}

// --- The standard heading ------------------------------------------------------------------------

namespace blhead_detail {

void releaseline(barlistprintrun& run) {
    blpassstate& s = blstate(run);
    const std::string labor = threadlaborsummary(run.worklist, 1, run.worklines());
    if (printunitprice || !style125()) return;
    std::string rel;
    // In styles 2 and 5 the delivery and fab dates appear here when parmline251 is on, and on the
    // delivery line of printstandardheading when it is off. The two tests must stay opposite, or
    // the dates print twice or not at all.
    if (cfg.parmline251) {
        if (!isblank(currelline.relcolor.str())) rel = "Rel: " + ucase(t(currelline.relcolor));
        if (!isblank(currelline.datetodeliver.str()))
            rel += std::string(isblank(rel) ? "" : "   ") + "Deliver: " + t(currelline.datetodeliver);
        if (!isblank(currelline.datetofab.str())) rel += "   Fab Date: " + t(currelline.datetofab);
    }
    const bool both = !isblank(rel) && !isblank(labor);
    if (both) {
        printtextat(rel, s.cola, 8.4, false);
        printtextat(labor, s.cola, 9.8, false);
    } else if (!isblank(rel)) {
        printtextat(rel, s.cola, 8.4, false);
    } else if (!isblank(labor)) {
        printtextat(labor, s.cola, 8.4, false);
    }
    if ((style(2) || style(5)) && !isblank(curjobline.jobcolor.str())) {
        // The 18-point colour changes the printer font, so the name is kept and the print font
        // reset before the following heading texts. The colour sits 2 tenths of an inch lower when
        // two lines stand above it.
        const std::string fontname = VSPrinter().fontname();
        centred(ucase(t(curjobline.jobcolor)), 20, both ? 13.0 : 11.0, 18);
        VSPrinter().set_fontname(fontname);
        resetprintfont();
    }
    if (app.custswitch24) printtextat("24 HRS. FOR ANY SHORTAGE", s.cola, 11.2, false);
}

} // namespace blhead_detail

// The tag ID in 28-point bold and, under customer switch 51, the long-bar text (computed once).
void printheadingtagidline(barlistprintrun& run) {
    blpassstate& s = blstate(run);
    if (!isblank(run.tagidtext)) {
        const bool bold = VSPrinter().fontbold();
        // The start is colc less 24 on paged layouts and less 22 otherwise, that is 51 or 53
        // tenths from the left.
        blhead_detail::keepfont(run.tagidtext, s.colc - (printpageflags[0] != 0 ? 24 : 22), 9.8, 28);
        VSPrinter().set_fontbold(bold);
    }
    if (!app.custswitch51) return;
    // A text once found is kept in the pass state and reused by later headings. A blank one is
    // looked up again at the next heading.
    if (!s.longbarknown || isblank(s.longbartext)) {
        s.longbartext = blsummarytextlinks().longestbarsummary(run.worklist, curjobline.Jobnumber.str(), false);
        s.longbarknown = true;
        // The search runs on an upper-case copy, so STOCK is found in any letter case, while the
        // cut is made on the text as it stands. With STOCK at zero-based position 12, the first 8
        // characters stay: the word, the four characters before it and all that follows are
        // dropped.
        const auto p = ucase(s.longbartext).find("STOCK");
        // Cut before the stock part: p - 5 characters of a 1-based position, none when p <= 5.
        if (p != std::string::npos) s.longbartext = p + 1 > 5 ? s.longbartext.substr(0, p + 1 - 5) : std::string();
    }
    printtextat(s.longbartext, s.colc, 11.2, true);
}

void printstandardheading(barlistprintrun& run) {
    using namespace blhead_detail;
    blpassstate& s = blstate(run);
    const barlistprintout_call& c = run.call;
    setcolumns(s);
    printtextat(s.scheduletitle, s.colb, printrowheight - 3, false);
    // The DOT schedule prints these four lines each time, the bend schedule only when its heading
    // is wanted. Without it, a bend schedule page carries just the title printed above.
    if (printdotschedule || (printbendschedule && run.bendheadingwanted)) {
        // A line lower than the paper's top edge: at line 0 the first line stood inside the
        // quarter inch a printer cannot print.
        printtextat(c.releasename, s.cola, 1.4, false);
        printtextat(c.customername, s.cola, 2.8, false);
        printtextat("Job Name: " + c.jobname, s.colc, 1.4, true);
        printtextat("Usage: " + c.materialusage, s.colc, 2.8, true);
    }
    // The schedules end here, before the logo, letterhead, release and tag ID lines.
    if (printdotschedule || printbendschedule) return;
    // The lines are cleared before loading so that nothing from an earlier letterhead can remain
    // in them.
    s.letter = {};
    getletterhead(s.letter, curjobline.companyindex, false);
    const std::string logo = putcompanyindexinname(cfg.logofile);
    // The logo is centred 3.8 inches from the left: a width of 2 inches puts its left edge at 2.8
    // inches, or 4032 twips. The result is kept because the location line below also needs to know
    // whether letterhead text stands in the middle column.
    const bool letterhead =
        !drawlogo(run, logo, (3.8 - cfg.logowidth / 2) * 1440, 144, cfg.logowidth * 1440, cfg.logoheight * 1440);
    if (letterhead)
        for (int k = 1; k <= 5; ++k) printtextat(s.letter[static_cast<std::size_t>(k)], s.colb, 1.4 * k, false);
    const std::string release =
        (style(2) || style(5)) && cfg.parmline293
            ? "Job: " + t(curjobline.Jobnumber) + "     Release:" + relnamesuffix(filenamenodat(c.releasename))
            : "Release Number " + filenamenodat(c.releasename) + " " + t(currelline.reldescriptor);
    printtextat(release, s.colc, 1.4, true);
    printtextat(headinglongdate(), s.colc, 2.8, true);
    // With parmline176 the customer comes first in large type and the job below it with any bid
    // item; otherwise the job is on top and the customer on the second line, both in list type.
    if (style125() && cfg.parmline176 && !printunitprice) {
        customername(c.customername, s.cola + printxoffset, 0.7);
        std::string job = c.jobname;
        if (!isblank(currelline.relbiditem.str())) job += "  SAC Bid Item: " + t(currelline.relbiditem);
        printtextat(job, s.cola, 2.8, false);
    } else {
        printtextat(c.jobname, s.cola, 1.4, false);
        printtextat(c.customername, s.cola, 2.8, false);
    }
    printtextat(c.materialusage, s.cola, 4.2, false);
    if (printunitprice) {
        std::string order;
        if (!isblank(run.shipmentfilter)) order = "Shipment: " + run.shipmentfilter + "   ";
        if (!isblank(currelline.orderno.str())) order += "Order #: " + t(currelline.orderno);
        printtextat(order, s.cola, 8.4, false);
    }
    if (style125()) {
        std::string location = t(curjobline.location1);
        if (style(1) && !isblank(c.drawingnumber)) {
            // A location and drawing that would run into the letterhead's fourth line leave
            // the drawing to the right column of their line.
            const std::string dwg = "  Dwg: " + c.drawingnumber;
            // The width depends on the font in force, so the list font has to be set before
            // measuring.
            setlistfont();
            // The letterhead's fourth line is at 1.4 * 4 = 5.6, the same line as the location. The
            // text starts at column 0, and one tenth is kept as a gap, so with colb at 30 the
            // drawing moves to the right column once location and drawing together are wider than
            // 4320 - 144 = 4176 twips. With a logo there is no such line to run into.
            if (letterhead && (s.cola + 1) * 144 + printtarget().textwidth(location + dwg) > s.colb * 144)
                printtextat(trimvalue(dwg), s.colc, 5.6, true);
            else
                location += dwg;
        }
        printtextat(location, s.cola, 5.6, false);
    }
    const bool materialblank = isblank(c.materialcode) && isblank(c.gradetext);
    if (style(2) || style(5)) {
        std::string city = t(curjobline.Citystzip);
        if (!isblank(currelline.inputby.str())) city += "    By: " + currelline.inputby.str();
        if (!isblank(city)) printtextat(city, s.cola, 7.0, false);
        std::string delivery;
        if (!cfg.parmline251) {
            if (!isblank(currelline.datetodeliver.str())) delivery = "Deliver: " + t(currelline.datetodeliver);
            if (!isblank(currelline.datetofab.str())) delivery += "   Fab Date: " + t(currelline.datetofab);
        }
        if (!isblank(delivery)) delivery += "  ";
        delivery += t(currelline.fabinfo);
        // Trimming first removes the two blanks left when the fab info is empty, so the
        // certificate text always follows the rest at the same distance.
        if (app.custswitch02) {
            if (sametext(curjobline.mtrrequired.str(), "S")) delivery = trimvalue(delivery) + "  " + "STATE CERTS REQUIRED";
            if (sametext(curjobline.mtrrequired.str(), "Y")) delivery = trimvalue(delivery) + "  " + "MILL CERTS REQUIRED";
        }
        if (!isblank(delivery)) printtextat(delivery, s.cola, 9.8, false);
        // The joining blank alone counts as blank, so a job with neither contact nor phone prints
        // no Contact label.
        const std::string contact = t(curjobline.contact) + " " + t(curjobline.phoneno);
        if (!isblank(contact)) printtextat("Contact: " + contact, s.cola, 11.2, false);
        if (!isblank(c.drawingnumber)) printtextat("Drawing " + c.drawingnumber, s.colc, 4.2, true);
        if (!materialblank) printtextat("Material " + materialtext(run), s.colc, 5.6, true);
    } else {
        // Style 1 is left out because its drawing number was already printed with the location.
        if (!style(1) && !isblank(c.drawingnumber)) printtextat("Drawing " + c.drawingnumber, s.cola, 5.6, false);
        if (!materialblank) printtextat("Material " + materialtext(run), s.cola, 7.0, false);
    }
    releaseline(run);
    printheadingtagidline(run);
}

// --- The paged-layout heading --------------------------------------------------------------------

void printpagedheading(barlistprintrun& run) {
    using namespace blhead_detail;
    // Nothing below runs in a counting pass, the letterhead lookup included.
    if (counting()) return;
    blpassstate& s = blstate(run);
    const barlistprintout_call& c = run.call;
    setcolumns(s);
    // This call may also raise the page length of the run, so it is more than a lookup of the
    // company name used on the next line.
    loadheadingletterhead(run);
    centred(s.letter[1], 40, 0.5, 18);
    customername(c.customername, s.cola + printxoffset, 3.08);
    printtextat(s.scheduletitle, s.colb, printrowheight - 3, false);
    printtextat(c.jobname, s.cola, 4.2, false);
    if (!isblank(curjobline.location1.str())) printtextat(t(curjobline.location1), s.cola, 5.6, false);
    if (!isblank(curjobline.Citystzip.str())) printtextat(t(curjobline.Citystzip), s.cola, 7.0, false);
    printtextat(c.materialusage, s.cola, 8.4, false);
    printtextat(headinglongdate(), s.colc, 2.8, true);
    if (app.custswitch17) {
        printtextat("Job#: " + t(curjobline.Jobnumber) + "    " + "Rel#: " + t(currelline.Releasenumber), s.colc, 4.2,
                    true);
    } else {
        // These texts end at 75 tenths, the same edge as colc, so the 14-point lines align with
        // the list-type lines of the right column.
        keepfontrightat("Job#: " + (printrelcolor ? t(currelline.Releasenumber) : t(curjobline.Jobnumber)), 75, 5.04,
                        14);
    }
    if (!isblank(c.drawingnumber)) keepfontrightat("Drawing#: " + c.drawingnumber, 75, 7.14, 14);
    printtextat("Material: " + materialtext(run), s.colc, 7.7, true);
    if (!isblank(currelline.datetodeliver.str()))
        printtextat("DELIVERY DATE: " + t(currelline.datetodeliver), s.colb, 5.6, false);
    if (!isblank(currelline.fabinfo.str())) printtextat("FAB INFO: " + t(currelline.fabinfo), s.colb, 7.0, false);
    printtextat("Complete: " + t(currelline.inputby), s.colb, 8.4, false);
    printheadingtagidline(run);
    if (app.custswitch24) printtextat("24 HRS. FOR ANY SHORTAGE", s.cola, 11.2, false);
}

// --- The laser-layout heading --------------------------------------------------------------------

void printlaserheading(barlistprintrun& run) {
    using namespace blhead_detail;
    blpassstate& s = blstate(run);
    setcolumns(s);
    keepfont("Fenwarth Reinforcing Steel Co. Ltd.", 19, 0.5, 22);
    std::string logo = putcompanyindexinname(cfg.logofile2);
    // The fallback is stored in the settings, so later headings start from it. If that file is
    // absent too, the heading goes on without a logo.
    if (!fileexists(logo)) cfg.logofile2 = logo = "c:\\talvern\\system\\misc\\ourlogo.wmf";
    if (fileexists(logo)) {
        cfg.logo2width = 1.6;
        cfg.logo2height = 1.0;
        drawlogo(run, logo, 0, 0, 1.6 * 1440, 1.0 * 1440);
    }
    const std::string release = trimvalue(currelline.Releasenumber.str());
    // A release name of COM prints co/ as the sheet; otherwise the suffix of the release number is
    // followed by a slash, so a suffix of 12 gives "12  /  " with the place after it left open.
    const std::string sheet = sametext(run.call.releasename, "COM") ? "co/" : relnamesuffix(release) + "  /  ";
    // The release's own material code decides this, while epoxyinlist speaks of the lines. Epoxy
    // lines in a release of another material add "& EPOXY" to the grade; an epoxy release gets the
    // large word further down instead, so the two marks never appear together.
    const bool epoxyrelease = ucase(coatingname(currelline.Matcode.str())).find("EPOXY") != std::string::npos;
    std::string grade = t(currelline.grade);
    if (run.epoxyinlist && !epoxyrelease) grade += " & EPOXY";
    struct row {
        const char* left;
        std::string leftvalue;
        const char* middle;
        std::string middlevalue;
        const char* right;
        std::string rightvalue;
    };
    const row rows[4] = {
        {"Contractor:", t(curjobline.customer), "", "", "Rel. # / Sheet #:", sheet},
        {"Project No.:", t(curjobline.Jobnumber), "", "", "Refer to Drawing:", t(currelline.dwgno)},
        {"Project Name:", t(curjobline.Jobname), "Detailer:", t(currelline.inputby), "Revision:",
         t(currelline.revision)},
        {"Location:", t(curjobline.location1), "Date:", headingdashdate(), "Material(Mpa):", grade},
    };
    for (int k = 1; k <= 4; ++k) {
        const row& r = rows[k - 1];
        const double line = 2 * k + 5;
        drawstylegridlines(static_cast<std::int16_t>(line), 0, 76, false);
        printtextat(r.left, 10, line, true);
        printtextat(r.leftvalue, 11, line, false);
        printtextat(r.middle, 35, line, true);
        printtextat(r.middlevalue, 36, line, false);
        printtextat(r.right, 65, line, true);
        printtextat(r.rightvalue, 66, line, false);
    }
    if (epoxyrelease) keepfont("EPOXY", s.colc - 22, 17.2, 40);
    keepfont(run.call.materialusage, s.cola, 19, 18);
}

// --- The style-3 heading -------------------------------------------------------------------------

void printstyle3heading(barlistprintrun&) {
    using blhead_detail::t;
    struct value {
        std::string text;
        double column, line;
    };
    // Only values are printed, without labels, so each column and line has to match its place on
    // the form. The factor 8.0 / 6 rescales a line position: 5 becomes 6.67 and 7 becomes 9.33.
    // All values come from the current job and release, none from the run.
    const value values[] = {
        {t(curjobline.Jobnumber), 46, 4},
        {t(currelline.Releasenumber) + " " + t(currelline.reldescriptor), 62, 4},
        {t(curjobline.Jobname), 46, 5 * 8.0 / 6},
        {t(curjobline.customer), 46, 7 * 8.0 / 6},
        {t(currelline.inputby), 74, 7 * 8.0 / 6},
        {t(currelline.dateordered), 1, 12},
        {t(currelline.grade), 14, 12},
        {t(currelline.datetodeliver), 23, 12},
        {t(currelline.dwgno), 38, 12},
        {t(currelline.Materialusage), 50, 12},
    };
    for (const value& v : values) printtextat(v.text, v.column, v.line, false);
}

// --- The style-5 headings ------------------------------------------------------------------------

void printstyle5letterhead(barlistprintrun& run) {
    using namespace blhead_detail;
    blpassstate& s = blstate(run);
    const barlistprintout_call& c = run.call;
    setcolumns(s);
    const double l = printxoffset5;
    if (!isblank(run.tagidtext)) keepfont(run.tagidtext, l + 48, 10, 22);
    s.letter = {};
    getletterhead(s.letter, curjobline.companyindex, false);
    const std::string logo = putcompanyindexinname(cfg.logofile);
    double w = cfg.logowidth, h = cfg.logoheight;
    // The labels of the first block end at column 30, so the logo must stay clear of them. With l
    // at 0, a logo 2.8 inches wide or more is reduced to three quarters both ways, 2.8 becoming
    // 2.1. Only the local sizes change, not the settings.
    if (10 * cfg.logowidth >= 30 - l - 2) {
        w *= 0.75;
        h *= 0.75;
    }
    if (!drawlogo(run, logo, l * 144, 144, w * 1440, h * 1440))
        for (int k = 1; k <= 5; ++k) printtextat(s.letter[static_cast<std::size_t>(k)], s.cola, 1.4 * k, false);
    const std::string material = coatingname(c.materialcode) + " " + "GR" + c.gradetext;
    struct row {
        const char* blabel;
        std::string bvalue;
        const char* clabel;
        std::string cvalue;
    };
    std::array<row, 5> rows;
    std::string releasename;
    // Customer switch 01 selects a second arrangement: the order number gives way to the city
    // line, the material moves to the right block, and the release number is shortened to its
    // suffix.
    if (!app.custswitch01) {
        releasename = t(currelline.Releasenumber);
        rows = {row{"Contractor:", c.customername, "Order No.:", t(currelline.orderno)},
                row{"Project:", c.jobname, "Release No.:", releasename},
                row{"Location:", t(curjobline.location1), "Release Date:",
                    app.custswitch44 ? t(currelline.dateordered) : t(currelline.datetagged)},
                row{"Material For:", c.materialusage, "Contract No.:", t(curjobline.Jobnumber)},
                row{"Material:", material, "Drawing No.:", trimvalue(c.drawingnumber)}};
    } else {
        releasename = trimvalue(relnamesuffix(currelline.Releasenumber.str()));
        rows = {row{"Contractor:", c.customername, "Contract No.:", t(curjobline.Jobnumber)},
                row{"Project:", c.jobname, "Release No.:", releasename},
                row{"Location:", t(curjobline.location1), "Release Date:", t(currelline.datetagged)},
                row{"", t(curjobline.Citystzip), "Drawing No.:", trimvalue(c.drawingnumber)},
                row{"Material For:", c.materialusage, "Material:", material}};
    }
    // This is the room in tenths kept for the right-hand values. A release name of up to 9
    // characters puts the labels' end at 68, a longer one at 66.
    const double w9 = releasename.size() > 9 ? 9 : 7;
    for (int k = 1; k <= 5; ++k) {
        const row& r = rows[static_cast<std::size_t>(k) - 1];
        const double line = 1.4 * k;
        printtextat(r.blabel, 30, line, true);
        printtextat(r.bvalue, 31, line, false);
        printtextat(r.clabel, 75 - w9, line, true);
        // Under switch 01 the fifth right-hand value is the material, which can be long. It starts
        // where its label ends and runs to the right; ending it at 75 like the others could carry
        // it back over the label.
        const bool leftvalue = app.custswitch01 && k == 5;
        printtextat(r.cvalue, leftvalue ? 75 - w9 : 75, line, !leftvalue);
    }
    if (app.custswitch26) printtextat("*** CUT SHEET ***", 38, 9.8, true);
    const std::string labor = threadlaborsummary(run.worklist, 1, run.worklines());
    // Once the list index has passed the last work line, the labor text moves up from 9.8 to 9.1.
    if (!isblank(labor)) printtextat(labor, s.cola, s.index > run.worklines() ? 9.1 : 9.8, false);
    if (app.custswitch29) {
        if (cfg.parmline587) {
            loadsavetaglistoptions(true, 0);
            tagfilelist(1, 1) = t(currelline.Releasenumber);
            loadsavetaglistoptions(true, 0);
        }
        // Each of the three marks takes two neighbouring fields, the colour first and the text
        // after it: 61 and 62, 63 and 64, 95 and 96. The array must therefore reach at least index
        // 96.
        tagfieldarray fields(101);
        tagcoloursfromtaglist(1, fields);
        keepfont(fields[62], 48, 8.8, 48, printcolourvalue(fields[61]));
        keepfont(fields[64], 53, 8.8, 48, printcolourvalue(fields[63]));
        keepfont(fields[96], 58, 8.8, 48, printcolourvalue(fields[95]));
        // The marks are set in 48 point, so the print font is reset before any further text.
        resetprintfont();
    }
}

void printstyle5detailhead(barlistprintrun&) {
    using blhead_detail::t;
    const double top = printrowheight;
    const double l = printxoffset5;
    const bool drawing = printdrawing;
    // The box is to be drawn whatever the current drawing setting, so the flag is forced on for
    // this one call and then put back for the list that follows.
    printdrawing = true;
    drawboxmargin(static_cast<std::int16_t>(top), l, l + 76, 4);
    printdrawing = drawing;
    // The setting names the authority in two labels; when it is blank they read "D.O.T.:" and
    // "D.O.T. ID#:".
    std::string p = trimvalue(cfg.parmline87);
    if (isblank(p)) p = "D.O.T.";
    struct pair {
        std::string label, value;
    };
    std::array<std::array<pair, 3>, 3> rows = {{
        {pair{p + ":", t(curjobline.dot)}, pair{"Inspector:", t(curjobline.inspectedby)},
         pair{"Input By:", t(currelline.inputby)}},
        {pair{p + " ID#:", t(curjobline.idno)}, pair{"Contact:", t(curjobline.contact)},
         pair{"Detailer:", trimvalue(cfg.parmline45)}},
        {pair{"Delivery Date:", t(currelline.datetodeliver)}, pair{"Phone:", t(curjobline.phoneno)},
         pair{"Phone:", trimvalue(cfg.parmline46)}},
    }};
    // Install code 10 replaces four of the nine cells. It has to come before the year is shortened
    // below, because the fab date then stands in the delivery date's cell.
    if (cfg.installcode == 10) {
        rows[2][0] = pair{"Fab Date:", t(currelline.datetofab)};
        rows[0][1] = pair{"Load Color:", t(curjobline.loadcolor)};
        rows[1][1] = pair{"Release Symbol:", t(currelline.relsymbol)};
        rows[2][1] = pair{"Release Color:", t(currelline.relcolor)};
    }
    // The year is shortened within the text: 1998 becomes 98 and 2005 becomes 05.
    rows[2][0].value = replaceall(replaceall(rows[2][0].value, "199", "9"), "200", "0");
    static constexpr double labelat[3] = {11, 30, 61};
    for (int k = 1; k <= 3; ++k) {
        const double line = top + 1.333 * (k - 1);
        for (int g = 0; g < 3; ++g) {
            // The cell is a copy, so the cut and the captions below leave the table itself alone.
            pair cell = rows[static_cast<std::size_t>(k) - 1][static_cast<std::size_t>(g)];
            // The cut keeps the third column, whose values start at 62, from running off the right
            // side. It comes before the caption lookup and so applies to the standard value.
            if (g == 2) cell.value = leftchars(cell.value, 16);
            // The cells are numbered down each column, 1 to 9: the second row of the middle column
            // has k = 2 and g = 1 and is note 5. A new order of rows or columns would attach the
            // captions to other cells.
            const int note = 3 * g + k;
            getnotecaption(note, true, cell.label);
            getnotecaption(note, false, cell.value);
            printtextat(cell.label, labelat[g], line, true);
            printtextat(cell.value, labelat[g] + 1, line, false);
        }
    }
}

} // namespace tlv
