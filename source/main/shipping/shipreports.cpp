// The shipper listings and the stock received versus shipments comparison of the shipment
// screen.
#include "shipping/shipreports.h"

#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/formshow.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/ansi.h"
#include "platform/drives.h"
#include "printing/printtext.h"
#include "records/matline.h"
#include "shipping/shipgridrules.h"
#include "shipping/zzzship.h"
#include "store/barlistfile.h"
#include "store/certfile.h"
#include "store/letterheads.h"
#include "store/shipperfile.h"
#include "store/smallsettings.h"
#include "store/textlines.h"
#include "weights/chartmath.h"
#include "weights/chartreports.h"
#include "weights/totalsengine.h"

#include <QApplication>
#include <QPushButton>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace tlv {

namespace shipreports {

constexpr const char* listingtitle = "Shippers/Invoices Listings";
constexpr const char* stocktitle = "Stock Received Versus Rebar Shipments Comparison Report";
// Used both inside the message boxes and as the line end of the listing text.
constexpr const char* nl = "\r\n";

// The weight reports' received-versus-shipped table, 36 lines a page, rows by material name,
// weights in pounds; it writes the temporary text file (a failed write is told there).
bool recdvsshippedstandard(const recdvsshipped_args& a) {
    totals_chart received = a.received, shipped = a.shipped; // the printer folds its charts
    chart_titles titles;
    titles.title1 = a.title;
    titles.title2 = a.heading1;
    titles.title3 = a.heading2;
    titles.linesperpage = 36;
    titles.matnames = true;
    return recdvsshippedchart(received, shipped, false, titles);
}
// The comparison report calls the table through this pointer, so install_recdvsshippedchart can
// put another writer in its place. It starts as the standard one and is not null, because a null
// argument there brings the standard one back.
recdvsshipped_fn recdvsshipped = recdvsshippedstandard;

// A line of blanks written into by column (column 1 the first character); a text overwrites
// as many characters as it has and nothing past the line's end.
struct textline {
    std::string s;
    explicit textline(int width) : s(static_cast<std::size_t>(width), ' ') {}
    // A column below 1 writes nothing at all, and a text that runs past the last column loses its
    // tail. The width of the line therefore stays what the constructor set.
    void put(std::string_view text, int column) {
        if (column < 1) return;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const std::size_t at = static_cast<std::size_t>(column - 1) + i;
            if (at >= s.size()) break;
            s[at] = text[i];
        }
    }
    // The text is padded on the left and its last `width` characters are written: "3576" in 9
    // becomes five blanks and the four digits. The blanks overwrite what stood there, and a text
    // longer than the width loses its leading characters.
    void putright(std::string_view text, int column, int width) {
        std::string t = std::string(static_cast<std::size_t>(width), ' ') + std::string(text);
        put(t.substr(t.size() - static_cast<std::size_t>(width)), column);
    }
};

// Halves to even, as the column rule of the headings rounds.
int roundcolumn(double x) { return static_cast<int>(std::nearbyint(x)); }

// Gives a sort key of exactly n characters: "ab" with n = 4 becomes "AB" and two blanks, and a
// longer text is cut. Two texts that agree in their first n characters get the same key.
std::string padcut(std::string_view text, std::size_t n) {
    std::string t = ucase(trimvalue(text));
    t.resize(n, ' ');
    return t;
}

// The whole pounds of a release slot's text 5, as digits.
std::int64_t slotpounds(const shiprec& rec, int slot) {
    return to_int64(std::trunc(val(trimvalue(rec.shiprels(slot, 5))))); // 0 for a number beyond any weight
}

// Both ends count as inside. The dates are compared by their sort keys, not as typed, and a date
// that gives no key is outside any range.
bool inrange(std::string_view mmddyy, std::string_view from, std::string_view to) {
    const std::string d = datesortkey(mmddyy);
    return !d.empty() && d >= datesortkey(from) && d <= datesortkey(to);
}

// A path that cannot be resolved and a file whose size cannot be read both give 0, so the caller's
// comparison with the record size fails and the file is passed over.
std::uintmax_t filebytes(std::string_view path) {
    const native_path p = resolve_path(path);
    std::error_code ec;
    if (!p.ok) return 0;
    const std::uintmax_t n = std::filesystem::file_size(p.path, ec);
    return ec ? 0 : n;
}

// The last six characters, the seconds and the AM or PM, are cut off and the AM or PM put back: a
// time of "3:07:45 PM" ends the text as "3:07 PM".
std::string nowtext() {
    const std::string t = system_date_text() + " " + qstring_to_ansi(QTime::currentTime().toString(QStringLiteral("h:mm:ss AP")));
    return t.size() > 6 ? t.substr(0, t.size() - 6) + " " + t.substr(t.size() - 2) : t;
}

// Runs the report with the screen's report flag set and, at every end, clears it, waits a
// second and makes the next activation skip its refresh.
struct reportscope {
    // It must be a named local of the report, made before the first question, so that its
    // destructor runs on each early return as well as at the normal end.
    zzzship& s;
    explicit reportscope(zzzship& screen) : s(screen) { s.printingreport = true; }
    ~reportscope() {
        s.button("cmdCancelreport")->hide();
        // Cleared before the pause, because events run during pauseseconds and what they start
        // should no longer find a report running.
        s.printingreport = false;
        pauseseconds(1);
        s.skipnextactivate = true;
    }
};

} // namespace shipreports

void install_recdvsshippedchart(recdvsshipped_fn fn) {
    shipreports::recdvsshipped = fn ? fn : shipreports::recdvsshippedstandard;
}

// Entry 0 of `folder` is a placeholder and is not looked at. With `all` the files are opened to
// prove that they are shippers, and the ranges and the letter are ignored; without it the choice
// is made from the file names alone and no file is read. The names come back in folder order,
// unsorted.
std::vector<std::string> shippernamesinfolder(const std::vector<std::string>& folder, bool all,
                                              const std::vector<shipper_range>& ranges, std::string_view letter) {
    std::vector<std::string> names;
    for (std::size_t i = 1; i < folder.size(); ++i) {
        const std::string& name = folder[i];
        if (name.empty()) continue;
        if (all) {
            const std::string path = shipperfilepath(name);
            // The size is tested before the file is read as a record, so a file of any other
            // length in the folder is passed over without being loaded.
            if (shipreports::filebytes(path) != static_cast<std::uintmax_t>(record_layout<shiprec>::size)) continue;
            shiprec rec{};
            // The number inside the record has to agree with the file's name, so a shipper file
            // copied under another name is not listed a second time.
            if (!fgetshiprec(name, rec) || !sametext(trimvalue(rec.shipperno), name)) continue;
            names.push_back(name);
            continue;
        }
        // The ranges compare numbers, so the letter is what separates shippers that differ in
        // their first character. An empty letter sets no condition.
        if (!letter.empty() && (name.empty() || ucase(name.substr(0, 1)) != ucase(letter))) continue;
        // A name without a digit has no number to compare with the ranges.
        if (name.find_first_of("0123456789") == std::string::npos) continue;
        const double n = numberfromdigits(name);
        for (const shipper_range& r : ranges)
            if (n >= r.first && n <= r.last) {
                names.push_back(name);
                // One matching range is enough; a name that lies in two overlapping ranges of the
                // same call is returned once.
                break;
            }
    }
    return names;
}

// Text fields are cut or padded to a fixed width and dates are turned into their sort keys, so
// that the keys can be compared as plain text. Any choice outside 2 to 6 sorts by shipper number.
std::string listingsortkey(const shiprec& rec, int sort) {
    switch (sort) {
    case 2: return shipreports::padcut(rec.jobno, 8);
    case 3: return datesortkey(datetommddyy(trimvalue(rec.deliverydate)));
    case 4: return datesortkey(datetommddyy(trimvalue(rec.fabdate)));
    case 5: return shipreports::padcut(rec.customer, 25);
    case 6: return shipreports::padcut(rec.jobname, 25);
    default: return shipreports::padcut(rec.shipperno, 8);
    }
}

// Builds the whole listing in memory. The shippers must come already sorted; this function applies
// the delivery and fab date filters and leaves the order alone. Detail lines go through `body`,
// which counts them and starts the pages, while the closing totals go through `write` and
// therefore do not start a new page.
std::string shipperlistingtext(const std::vector<shiprec>& shippers, const listing_choices& c,
                               std::string_view company, std::string_view now) {
    using shipreports::textline;
    // The column numbers below are laid out for these widths: the job name in portrait takes
    // columns 55 to 75, and the pounds in landscape take 107 to 115. Changing a width means moving
    // the columns with it.
    const int W = c.landscape ? 115 : 75;
    const int P = c.landscape ? 40 : 50;
    std::string out;
    int bodylines = 0, pages = 0, listed = 0;
    std::int64_t reporttotal = 0;
    auto write = [&](const std::string& line) { out += line + shipreports::nl; };
    auto heading = [&] {
        ++pages;
        // The form feed stands on a line of its own between two pages; the first page has none, so
        // the printout does not begin with an empty sheet.
        if (pages > 1) write("\f");
        textline l1(W);
        const std::string delivery = c.alldelivery ? std::string("SHIPPERS FOR DELIVERY DATES: ALL DATES")
                                                   : "SHIPPERS DELIVERED " + c.deliverystart + " THRU " + c.deliveryend;
        const std::string co = trimvalue(company);
        // Centred, but not before the second column after the company name. In portrait the 38
        // characters of the ALL DATES text would start at (75 - 38) / 2 = 18.5, rounded to 18; a
        // company name of 30 characters moves them to column 32.
        l1.put(delivery, std::max(static_cast<int>(co.size()) + 2,
                                  shipreports::roundcolumn((W - static_cast<double>(delivery.size())) / 2)));
        l1.put(co, 1);
        const std::string page = "PAGE " + std::to_string(pages);
        // Ends in the last column: "PAGE 1" in a width of 75 starts at 70. It is put last, so the
        // page number stays whole when the middle text reaches that far.
        l1.put(page, W - static_cast<int>(page.size()) + 1);
        write(l1.s);
        textline l2(W);
        const std::string range =
            (sametext(c.starttext, "ALL") || c.starttext.empty() ? std::string("ALL Shipper Numbers")
                                                                 : "SHIPPER # FROM " + c.starttext + " THRU " + c.endtext) +
            std::string(7, ' ') + (c.fabfilter ? "Fab Dates From " + c.fabstart + " thru " + c.fabend : std::string("ALL Fab Dates"));
        const int at = shipreports::roundcolumn((W - static_cast<double>(range.size())) / 2);
        if (at >= 1) {
            // The range goes in first and the time over it, so the time stays readable where the
            // two meet.
            l2.put(range, at);
            l2.put(now, 1);
        } else {
            // Too wide to centre: the range text takes the line from column 1.
            l2.put(now, 1);
            l2.put(range, 1);
        }
        write(l2.s);
        write("");
        textline cols(W);
        if (c.landscape) {
            cols.put("SHIPPER#", 1);
            cols.put("DELIVERY", 11);
            cols.put("CONTRACTOR", 20);
            cols.put("JOB NAME", 46);
            cols.put("LBS", 113);
            if (c.releaselines) {
                cols.put("RELEASE", 72);
                cols.put("MATERIAL", 85);
            }
        } else {
            cols.put("SHIPPER#", 1);
            cols.put("JOB#", 11);
            cols.put("DELIVERY", 21);
            cols.put("FAB DATE", 31);
            cols.put("CONTRACTOR", 41);
            cols.put("JOB NAME", 55);
        }
        write(cols.s);
        write("");
    };
    auto body = [&](const std::string& line) {
        ++bodylines;
        if ((bodylines - 1) % P == 0) heading();
        write(line);
    };
    for (const shiprec& rec : shippers) {
        const std::string d = datetommddyy(trimvalue(rec.deliverydate));
        // An empty `d` means that the delivery date is blank or cannot be read as a date. Such a
        // shipper is kept or dropped by `undated` alone, whatever delivery range was entered.
        if (!d.empty()) {
            if (!c.alldelivery && !shipreports::inrange(d, c.deliverystart, c.deliveryend)) continue;
        } else if (!c.undated) {
            continue;
        }
        // With the fab date filter on, a shipper without a readable fab date drops out, since an
        // empty date is in no range.
        if (c.fabfilter && !shipreports::inrange(datetommddyy(trimvalue(rec.fabdate)), c.fabstart, c.fabend)) continue;
        // Counted after the filters, so the total at the end matches the shippers printed.
        ++listed;
        textline line(W);
        if (!c.landscape) {
            line.put(trimvalue(rec.shipperno), 1);
            line.put(trimvalue(rec.jobno), 11);
            line.put(d, 21);
            line.put(datetommddyy(trimvalue(rec.fabdate)), 31);
            line.put(leftchars(trimvalue(rec.customer), 12), 41);
            line.put(leftchars(trimvalue(rec.jobname), 21), 55);
            body(line.s);
            continue;
        }
        line.put(trimvalue(rec.shipperno), 1);
        line.put(d, 11);
        line.put(leftchars(trimvalue(rec.customer), 12), 20);
        line.put(leftchars(trimvalue(rec.jobname), 21), 46);
        std::int64_t total = 0;
        int last = 0;
        // Finds the highest slot in use rather than the first blank one, because a blank slot may
        // stand between two used ones.
        for (int r = 1; r <= 30; ++r)
            if (!isblank(rec.shiprels(r, 1))) last = r;
        // A shipper without releases still gets its line, with no pounds, and is counted.
        if (last == 0) {
            body(line.s);
            continue;
        }
        for (int r = 1; r <= 30; ++r) {
            // With detail lines, each later slot starts on an empty line so that the shipper's
            // number and names are not repeated. Without them the same line is kept through the
            // loop, because it is printed once, at the last used slot.
            if (r > 1 && c.releaselines) line = textline(W);
            if (!isblank(rec.shiprels(r, 1))) {
                line.put(trimvalue(rec.shiprels(r, 1)), 72);
                line.put(trimvalue(rec.shiprels(r, 3)), 85);
                const std::int64_t lbs = shipreports::slotpounds(rec, r);
                line.putright(std::to_string(lbs), 107, 9);
                total += lbs;
                reporttotal += lbs;
                if (c.releaselines) body(line.s);
            }
            if (r == last) {
                if (!c.releaselines) {
                    // Without detail lines the slots were written over one another from column 72
                    // on. That part is blanked (index 71 is column 72) before the summary goes in,
                    // or the ends of longer release numbers and materials would show through.
                    line.s.replace(71, line.s.size() - 71, line.s.size() - 71, ' ');
                    line.put(std::to_string(last) + (last == 1 ? " Release" : " Releases"), 85);
                    line.putright(std::to_string(total), 107, 9);
                    body(line.s);
                } else {
                    textline rule(W);
                    rule.put("---------", 107);
                    body(rule.s);
                    textline sum(W);
                    sum.put("SHIPPER TOTAL", 93);
                    sum.putright(std::to_string(total), 107, 9);
                    body(sum.s);
                    body("");
                }
                // Slots beyond the last used one are blank, so nothing is left to print or add.
                break;
            }
        }
    }
    write("");
    textline end(W);
    end.put("Total Shippers", 54);
    // Six characters from column 70 end at 75, the last column of the portrait page, so the same
    // line fits both formats.
    end.put(numbertowidth(listed, 6), 70);
    // The pounds are added up in the landscape branch alone; the portrait branch leaves the loop
    // body before reading any weight.
    if (c.landscape) {
        end.put("REPORT TOTAL", 94);
        end.putright(std::to_string(reporttotal), 107, 9);
    }
    write(end.s);
    return out;
}

void shipperlistingsreport(zzzship& screen) {
    using namespace std::string_literals;
    const char* title = shipreports::listingtitle;
    const std::string nl = shipreports::nl;
    shipreports::reportscope scope(screen);
    // What is listed is what the screen shows: the shown shipper is saved first, unless the
    // bill-of-lading options keep shipper numbers strictly in turn (line 1 "Y").
    if (!shipopts.shipperflag1) screen.saveshippermaybe(false, false);
    msgbox("Note: Currently, the HIGHEST Shipper number is: " + nl + nl + cfg.highestshipperno, vbOKOnly, title);
    listing_choices c;
    c.landscape = msgbox("Landscape report format with weights?", vbYesNo, title) == vbYes;
    if (c.landscape) c.releaselines = msgbox("Include Release detail lines?", vbYesNo, title) == vbYes;
    c.starttext = ucase(trimvalue(inputbox("Note: If you leave Starting Shipper # as 'ALL'," + nl +
                                               "please allow a minute or two for the data" + nl +
                                               "to be compiled for this report" + nl + nl + "Enter Starting Shipper/Invoice #",
                                           title, "ALL")));
    // An empty answer ends the report with the error sound. The same holds for the other questions
    // answered with text, up to the choice of sort.
    if (c.starttext.empty()) return playerrorsound();
    const bool all = sametext(c.starttext, "ALL");
    if (!all) {
        c.endtext = ucase(trimvalue(inputbox("Enter Ending Shipper/Invoice #", title, c.starttext)));
        if (c.endtext.empty()) return playerrorsound();
        c.startno = numberfromdigits(c.starttext);
        c.endno = numberfromdigits(c.endtext);
        // The ends are compared by the numbers their digits give, not as text, so "999" to "1000"
        // is a valid range.
        if (c.endno < c.startno) return playerrorsound();
    }
    // The question is the reverse of the flag: Yes leaves undated shippers out, and anything else,
    // including the preset No, lists them.
    c.undated = msgbox("Show Only Shippers With a Delivery Date", vbYesNo | vbQuestion | vbDefaultButton2, title) != vbYes;
    // Takes four characters from the seventh on, which relies on a date text with two digits each
    // for month and day: "05/01/2025" gives "2025".
    const std::string year = system_date_text().substr(6, 4);
    const std::string today = datetommddyy(system_date_text());
    // When undated shippers are listed the proposal is ALL, otherwise the first of January of this
    // year.
    const std::string dstart =
        trimvalue(inputbox("Enter Starting Delivery Date (or ALL)", title, c.undated ? "ALL"s : "01-01-" + year));
    if (dstart.empty()) return playerrorsound();
    if (!sametext(dstart, "ALL")) {
        c.alldelivery = false;
        c.deliverystart = datetommddyy(dstart);
        c.deliveryend = datetommddyy(inputbox("Enter Ending Delivery Date", title, today));
        // A start or end that cannot be read as a date ends the report here, before any file is
        // read.
        if (c.deliverystart.empty() || c.deliveryend.empty()) return;
    }
    std::string fstart = trimvalue(inputbox("Enter Starting Fab Date", title, "ALL"));
    if (fstart.empty()) return playerrorsound();
    // A readable date is brought to the common form first; what is left unchanged is either ALL or
    // a text that fails the date test below.
    if (!datetommddyy(fstart).empty()) fstart = datetommddyy(fstart);
    if (!sametext(fstart, "ALL")) {
        c.fabfilter = true;
        c.fabstart = datetommddyy(fstart);
        c.fabend = datetommddyy(inputbox("Enter Ending Fab Date", title, today));
        if (c.fabstart.empty() || c.fabend.empty()) return;
    }
    const std::string sortprompt = nl + nl + "1 = Sort by Shipper#" + nl + nl + "2 = Sort by Job#" + nl + nl +
                                   "3 = Sort by Delivery Date" + nl + nl + "4 = Sort by Fab Date" + nl + nl +
                                   "5 = Sort by Contractor" + nl + nl + "6 = Sort by Job Name" + nl + nl + nl +
                                   "Please Enter Your Choice of Sort (1-6)" + nl;
    // Read whole: a text that is no whole number ("1.5", "2x") is said, and nothing is listed.
    bool blank = false;
    const std::optional<double> sort = typedcountanswer(inputbox(sortprompt, title, "1"), "choice of sort", "1 to 6", &blank);
    if (!sort && !blank) return;
    // A number above 6 becomes 7 and a blank answer 0, so that the two lines below can tell them
    // apart: 0 ends with the error sound, while 7 falls back to sorting by shipper number. An
    // answer of 9 thus lists by shipper number.
    c.sort = sort && *sort <= 6 ? static_cast<std::int32_t>(*sort) : sort ? 7 : 0;
    if (c.sort == 0) return playerrorsound();
    if (c.sort < 0 || c.sort > 6) c.sort = 1;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Gives the pointer back on each way out. Override cursors are stacked, so `on` makes sure
    // that this one is taken off once even though `off` is called by hand and again by the
    // destructor.
    struct cursorback {
        bool on = true;
        void off() {
            if (on) QApplication::restoreOverrideCursor();
            on = false;
        }
        ~cursorback() { off(); }
    } cursor;
    std::vector<std::string> folder;
    listfiles(cfg.datadrive + "\\TALVERN\\DATA\\shipper\\shipfils\\*.*", folder);
    // "A100" gives "A", so the range takes names beginning with A; a start that begins with a
    // digit gives no letter. The ending number's letter plays no part.
    const std::string letter =
        !all && !c.starttext.empty() && !(c.starttext[0] >= '0' && c.starttext[0] <= '9') ? c.starttext.substr(0, 1) : "";
    // Cleared before the button appears, so a request left over from an earlier run cannot stop
    // this one at the first file.
    screen.cancelreport = false;
    screen.button("cmdCancelreport")->show();
    std::vector<shiprec> shippers;
    for (const std::string& name : shippernamesinfolder(folder, all, {{c.startno, c.endno}}, letter)) {
        shiprec rec{};
        // The record is read again here because the folder search returns names only; a file that
        // cannot be read now is left out.
        if (fgetshiprec(name, rec)) shippers.push_back(rec);
        // Events run between files, so that Cancel Report can stop the run.
        pauseseconds(0.01f);
        if (screen.cancelreport) {
            // The request is used up here. Nothing has been written yet, and the return lets the
            // two scope objects restore the pointer and hide the button.
            screen.cancelreport = false;
            return;
        }
    }
    // Entry 0 is a placeholder: the sort works on lists that begin at 1, so key i belongs to
    // shippers[i - 1].
    std::vector<std::string> keys{""};
    for (const shiprec& rec : shippers) keys.push_back(listingsortkey(rec, c.sort));
    std::vector<std::int32_t> order;
    finishsort(order, keys, true, c.sort == 3 || c.sort == 4);
    std::vector<shiprec> sorted;
    // `order` holds 1-based positions, hence the minus 1: if order[1] is 3, the first shipper
    // printed is shippers[2].
    for (std::size_t i = 1; i < order.size(); ++i) sorted.push_back(shippers[static_cast<std::size_t>(order[i] - 1)]);
    letterhead company;
    fgetcompfile(company);
    const std::string text = shipperlistingtext(sorted, c, company[1], shipreports::nowtext());
    writetextlines(cfg.temptxtpath, split_file_lines(text), write_gate::always, file_retry::retry);
    // The normal pointer must be back before the viewer opens, since the user works in that
    // window.
    cursor.off();
    printshipperlisting(c.landscape);
}

// Shows and then prints the text found at the temporary path, so the listing must have been
// written there first. The viewer takes its title, path and widths from the shared `viewfile`
// fields, which is why they are set before it is opened.
void printshipperlisting(bool landscape) {
    const char* title = shipreports::listingtitle;
    viewfile.viewfiletitle = title;
    viewfile.viewfilepath = cfg.temptxtpath;
    viewfile.viewfilecols = static_cast<std::int16_t>(landscape ? 80 : 0);
    viewfile.viewfilewide = 0;
    showviewfilebig();
    if (landscape) printwidetextreport(cfg.temptxtpath, title, 200, 115, 10.5f, false, 10.3f, true, false, 0, false, false);
    else printtextreport(false, cfg.parmline35, 4, cfg.temptxtpath, "Printout Shipper Listing", 9999);
}

// ---- stock received versus shipments ----------------------------------------------------------

std::vector<shipper_range> stockreportranges(std::string_view text, std::string* refused) {
    std::vector<shipper_range> ranges;
    std::string why;
    // A shipper number read whole: none of its own gives no range at all.
    const auto number = [&why](std::string_view t) -> double {
        const std::string n = trimvalue(t);
        std::string fault = outsidecountfault(n);
        // The number is looked at only after the fault text came back empty, because outsidecount
        // has no value to give for a text that is not a count. Zero is refused here as well.
        if (fault.empty() && *outsidecount(n) < 1) fault = "is not a shipper number";
        // The first fault is the one kept and reported, even when later numbers are bad too.
        if (!fault.empty() && why.empty()) why = "the shipper number " + n + " " + fault;
        return fault.empty() ? *outsidecount(n) : 0;
    };
    // Fields are numbered from 1, and the first blank field ends the list; that is also how the
    // end of the text is noticed.
    for (int k = 1;; ++k) {
        const std::string field = trimvalue(csvfield(text, k));
        if (field.empty()) break;
        const std::size_t dash = field.find('-');
        shipper_range r;
        // "12345-12360" gives both ends, while "12372" is a range of one number. A dash in first
        // place does not split the field, so the whole of it goes through the number check.
        if (dash != std::string::npos && dash >= 1) {
            r.first = number(field.substr(0, dash));
            r.last = number(field.substr(dash + 1));
        } else {
            r.first = r.last = number(field);
        }
        ranges.push_back(r);
    }
    if (why.empty()) return ranges;
    // One bad number discards all the ranges, so no report is made from part of the entry. A blank
    // text also returns an empty list but leaves `refused` untouched, which is how a caller tells
    // the two apart.
    if (refused) *refused = why;
    return {};
}

// Turns mill certificates into bar lines, so that received stock can be weighed by the same chart
// code as shipped bars. Entry 0 of both lists is a placeholder, and certificates without a
// readable date inside the range are left out.
std::vector<barline> stockreceivedlines(const std::vector<certrec>& certs, std::string_view from, std::string_view to) {
    std::vector<barline> lines(1);
    for (std::size_t k = 1; k < certs.size(); ++k) {
        const std::string f5 = std::string(certs[k].certfld[5]);
        // Field 5 carries two facts: the pounds in its first 8 characters and the date received in
        // its last 8.
        const std::string received = f5.size() >= 8 ? f5.substr(f5.size() - 8) : f5;
        const std::string d = datetommddyy(received);
        if (d.empty() || !shipreports::inrange(d, from, to)) continue;
        barline line{};
        const std::string grade = trimvalue(certs[k].certfld[3]);
        int m = 0;
        // The material table is searched from 1, within both its count and its real size, and the
        // first match wins. A blank grade matches nothing.
        for (int i = 1; i <= matcount && i < static_cast<int>(mattable.size()) && !m; ++i)
            if (!grade.empty() && trimvalue(mattable[static_cast<std::size_t>(i)].mat12) == grade) m = i;
        if (m > 0) {
            const matline& mat = mattable[static_cast<std::size_t>(m)];
            line.qty = 1;
            line.szgr = trimvalue(mat.mat6);
            // The weight received is expressed as one piece of the length that would weigh as
            // much: 1,000 lb at 0.5 lb per unit is 2,000 units, times 48 gives 96,000. Without a
            // unit weight there is no division and the length stays as it was.
            if (mat.lbsperunit > 0)
                line.taglen = to_int32(round_half_away(val(f5.substr(0, 8)) / mat.lbsperunit * 48));
        }
        lines.push_back(line);
    }
    return lines;
}

// Weighs the lines into a chart of their own and adds that to `target`, so repeated calls
// accumulate. `target` must already be sized, and the units must be set from the job beforehand,
// as both callers do. The lines are taken by value because they are changed here.
void addstockreportchart(std::vector<barline> lines, totals_chart& target) {
    for (barline& l : lines) {
        // A line whose size is not rebar keeps its place but counts no pieces, so it adds no
        // weight to the comparison.
        if (!rebarsizeonline(l)) l.qty = 0;
        l.lab = "";
    }
    totals_chart chart;
    chart.resize(matcount, 5);
    // Pounds, each line of a metric job whole pounds, so that the rows add up to the totals.
    chart_options options = currentchartoptions(false);
    // Set after the current options are fetched, so the report stays in pounds whatever they say.
    options.kilograms = false;
    totalschartfromlines(lines, chart, options);
    addtotalsarray5d(chart, target, true);
}

void shipmentsversusstockreceivedcomparisonreport(zzzship& screen) {
    const char* title = shipreports::stocktitle;
    const std::string nl = shipreports::nl;
    // The current job is shared state, and the loop below overwrites its units for each release.
    // The copy is declared before `end`, which refers to it, so it still exists when the
    // destructor puts it back.
    const jobline savedjob = curjobline;
    struct endstep {
        zzzship& s;
        const jobline& job;
        bool hourglass = false;
        // The flag keeps the wait pointer from being stacked twice, and lets `idle` be called
        // before the viewer and again at the end without taking off someone else's pointer.
        void busy() {
            if (!hourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
            hourglass = true;
        }
        void idle() {
            if (hourglass) QApplication::restoreOverrideCursor();
            hourglass = false;
        }
        ~endstep() {
            s.button("cmdCancelreport")->hide();
            curjobline = job;
            idle();
            s.zgrid().set_focus();
        }
    } end{screen, savedjob};
    totals_chart shipped, received;
    std::string heading1, heading2;
    for (;;) {
        if (msgbox("For multiple ranges of shipper numbers, this report compares the rebar in production barlist (.DAT) files" +
                       nl + "versus the Stock Received for a date range as found in the Mill Cert Database" + nl + nl,
                   vbOKCancel, title) == vbCancel)
            return;
        shipped.resize(matcount, 5);
        received.resize(matcount, 5);
        // The entry is kept on the screen object, so it is proposed again after a refused answer
        // and at the next run.
        screen.stockrptranges = inputbox("Enter one or more Ranges of Shipper Numbers" + nl + nl +
                                             "Example: 12345-12360,12372,12375,13001-13099" + nl,
                                         title, screen.stockrptranges);
        if (isblank(screen.stockrptranges)) {
            playerrorsound();
            continue;
        }
        // A shipper number that is none is said, and the ranges are asked again.
        if (std::string refused; stockreportranges(screen.stockrptranges, &refused).empty() && !refused.empty()) {
            playerrorsound();
            msgbox(refused + ".\r\n\r\nNo report was made: enter the ranges again.", vbOKOnly | vbExclamation, title);
            continue;
        }
        heading1 = "For Shippers " + trimvalue(screen.stockrptranges);
        const std::string today = datetommddyy(system_date_text());
        // Proposes the first day of the current month when no usable date is remembered:
        // "05/17/25" becomes "05/" + "01" + "/25".
        if (datetommddyy(screen.stockrptfromdate).empty()) screen.stockrptfromdate = today.substr(0, 3) + "01" + today.substr(5);
        if (datetommddyy(screen.stockrpttodate).empty()) screen.stockrpttodate = today;
        screen.stockrptfromdate = inputbox("Enter Starting stock received Date", title, screen.stockrptfromdate);
        // An unreadable start date stays as typed, fails the test below, and is replaced by the
        // first of the month when the questions come round again.
        if (!datetommddyy(screen.stockrptfromdate).empty()) screen.stockrptfromdate = datetommddyy(screen.stockrptfromdate);
        screen.stockrpttodate = datetommddyy(inputbox("Enter Ending stock received Date", title, screen.stockrpttodate));
        if (datetommddyy(screen.stockrptfromdate).empty() || datetommddyy(screen.stockrpttodate).empty()) {
            playerrorsound();
            continue;
        }
        break;
    }
    heading2 = "For Stock Received Dates " + screen.stockrptfromdate + " thru " + screen.stockrpttodate;

    end.busy();
    screen.button("cmdCancelreport")->show();
    pauseseconds(0.05f);
    std::vector<std::string> folder;
    listfiles(cfg.datadrive + "\\TALVERN\\DATA\\shipper\\shipfils\\*.*", folder);
    const std::vector<shipper_range> ranges = stockreportranges(screen.stockrptranges);
    // The folder is listed once; each range takes its names in number order.
    for (const shipper_range& r : ranges) {
        // Sorted by number first and by name second, so names with equal numbers, such as "0100"
        // and "100", still come in a fixed order.
        std::vector<std::pair<double, std::string>> names;
        // Keeps names made of digits alone; a shipper with a letter, or a file name with an
        // extension, takes no part even if its digits fall in the range.
        for (const std::string& name : shippernamesinfolder(folder, false, {r}, ""))
            if (std::all_of(name.begin(), name.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
                names.emplace_back(numberfromdigits(name), name);
        std::sort(names.begin(), names.end());
        for (const auto& [number, name] : names) {
            // Leaves just the loop over names; the test after it clears the request and ends the
            // report.
            if (screen.cancelreport) break;
            shiprec rec{};
            if (!fgetshiprec(name, rec)) continue;
            for (int s = 1; s <= 30; ++s) {
                const std::string release = trimvalue(rec.shiprels(s, 1));
                if (release.empty()) continue;
                // Each shipper carries its own units for size and length. They have to be in force
                // before the bar list is read and weighed, or the release would be taken in the
                // units of the one before.
                curjobline.szish = rec.shipx1a;
                curjobline.lenim = rec.shipx1b;
                setunitsfromjob();
                std::vector<barline> lines(2);
                fgetahbarlst(barlistfilepath(release), lines);
                addstockreportchart(lines, shipped);
            }
            // Lets events run after each shipper, so that a click on the cancel button is seen
            // before the next name.
            pauseseconds(0.01f);
        }
        if (screen.cancelreport) {
            screen.cancelreport = false;
            return;
        }
    }
    // The button goes away here because the request is not looked at again from this point on.
    screen.button("cmdCancelreport")->hide();
    fgetcertlst(screen.zcertlist);
    const std::vector<barline> stock = stockreceivedlines(screen.zcertlist, screen.stockrptfromdate, screen.stockrpttodate);
    // After the loop the current job still holds the units of the last release weighed; the stock
    // lines are weighed under fixed ones, so the received side does not depend on which shipper
    // came last.
    curjobline.lenim = "I";
    curjobline.szish = "I";
    setunitsfromjob();
    addstockreportchart(stock, received);
    // When the table could not be written there is nothing to show, and the failure has already
    // been told by the standard writer.
    if (!shipreports::recdvsshipped({received, shipped, title, heading1, heading2})) return;
    viewfile.viewfiletitle = title;
    viewfile.viewfilepath = cfg.temptxtpath;
    viewfile.viewfilecols = 88;
    viewfile.viewfilewide = 0;
    // Given back before the viewer opens; the destructor's own call then finds nothing to do.
    end.idle();
    showviewfilebig();
    printwidetextreport(cfg.temptxtpath, title, 200, 115, 10.5f, false, 10.3f, true, false, 0, false, false);
}

} // namespace tlv
