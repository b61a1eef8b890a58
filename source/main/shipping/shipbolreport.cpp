// The bill of lading and the loading report.
#include "shipping/shipbolreport.h"

#include "common/printprims.h"
#include "common/printsettings.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/printdoc.h"
#include "printing/frmprinterdialogbox.h"
#include "printing/fvsp.h"
#include "printing/printoutname.h"
#include "shipping/shipdocprint.h"
#include "shipping/shipdocs.h"
#include "store/totalschart.h"

#include <QDateTime>
#include <QLocale>

#include <cstdio>
#include <vector>

namespace tlv {

namespace bolreport {

// One run: the questions' answers and the page count of the finished document (0 on the
// first pass, when the footers are only placed).
struct run {
    // 1 is the loading report, 2 the bill of lading, 3 the invoice; printbolreport accepts only
    // the first two.
    std::int32_t kind = 2;
    bool perrelease = false;
    int pagecount = 0;
    // Built once per run, so both passes and every footer carry the same time.
    std::string printed;
    // Borrowed, not owned: the record must outlive the run, and it stays unchanged because the
    // drawing works on the copy in work.
    const shiprec* caller = nullptr;
    shiprec work{};
};

// Points to a local of the print function while the passes run and is null otherwise. The page
// break callback receives only a record, so footer and totaltags find the run through this; they
// must not be called outside the passes.
run* current = nullptr;

void footer() {
    run& r = *current;
    // Counted before the text is made, so a pass that starts at 0 prints page 1 on its first
    // footer.
    ++shipdocpage;
    const auto row = static_cast<std::int16_t>(shipdocpagelines + 2);
    printlisttextat(r.printed, shipdoc.leftmargin, row, false);
    // A per release report shows the release in slot 1 of the working copy, where releasecopy has
    // put it, instead of a page number.
    const std::string right = r.perrelease ? trimvalue(r.work.shiprels(1, 1)) : bolpagetext(shipdocpage, r.pagecount);
    printlisttextat(right, shipdoc.pagewidth, row, true);
}

// Drawn once by releasebody after its last footer, one row above the footer's row, and only for a
// loading report with a positive count.
void totaltags() {
    if (current->kind == 1 && current->work.shipx4 > 0)
        printlisttextat("Total Tags: " + std::to_string(current->work.shipx4), 50,
                        static_cast<std::int16_t>(shipdocpagelines + 1), false);
}

// The footer has to be drawn before the new page begins, or it would land on the wrong page. Table
// headings are not repeated here; the caller draws its own again afterwards.
void pagebreak(const shiprec& rec) {
    footer();
    shipdocnewpage();
    pageheaderblock(rec);
}

// Gives the highest filled slot, not the number of filled ones: with releases in slots 1 and 4 it
// returns 4, and with none it returns 0.
int lastslot(const shiprec& rec) {
    for (int i = 30; i >= 1; --i)
        if (!isblank(trimvalue(rec.shiprels(i, 1)))) return i;
    return 0;
}

// The caller's record reduced to slot r in slot 1, its size chart rebuilt from that release.
void releasecopy(run& r, int slot) {
    // Starts from the caller's record each time, because the release before has overwritten the
    // working copy.
    r.work = *r.caller;
    for (int i = 1; i <= 30; ++i) {
        // The chart numbers are cleared for the chosen slot too, since they are rebuilt below from
        // the release's own file.
        for (int n = 1; n <= 100; ++n) r.work.shipnums(i, n) = 0;
        if (i == slot) continue;
        for (int t = 1; t <= 6; ++t) r.work.shiprels(i, t) = "";
    }
    for (int t = 1; t <= 6; ++t) r.work.shiprels(1, t) = r.caller->shiprels(slot, t).str();
    r.work.shiprels(1, 1) = trimvalue(r.caller->shiprels(slot, 1));
    // The chosen slot was skipped in the clearing loop. For slot 3 its texts now stand in slot 1,
    // so slot 3 is emptied to keep the release from appearing twice; for slot 1 this would erase
    // the release itself.
    if (slot != 1)
        for (int t = 1; t <= 6; ++t) r.work.shiprels(slot, t) = "";
    // The release's own longest bars are gathered in a table of their own; the shipment
    // screen's table of the whole shipper is put back as it was.
    const auto shipperlongest = cfg.shippertable;
    // relweightfromfile collects into this shared table, so it must be empty before the call; its
    // result is taken into shipdoc before the saved table goes back.
    for (auto& row : cfg.shippertable) row.fill(0);
    totals_chart chart;
    std::string usage;
    relweightfromfile(trimvalue(r.work.shiprels(1, 1)), true, usage, chart);
    shipdoc.longest = cfg.shippertable;
    shipdoc.ownlongest = true;
    cfg.shippertable = shipperlongest;
    std::int32_t rows = 0;
    shippersizechart(r.work, chart, rows);
    sizechartmaprows(r.work, *r.caller);
    shipdoc.heatrecord = r.caller;
    // Only slot 1 is filled now, so releasebody draws a single row.
    shipdoc.releasecount = 1;
}

// Draws the release table, its totals and notes, then the signature block for a bill of lading or
// the size chart for a loading report, and closes the last page. The caller must already have
// drawn the page header and set shipdoc.releasecount.
void releasebody(run& r) {
    const shiprec& rec = r.work;
    releasetablestart(rec);
    releasetableheadingblock();
    for (int i = 1; i <= shipdoc.releasecount; ++i) {
        // Tested before a row is drawn, so a new page is opened only when there is another row to
        // put on it.
        if (shipdocline >= shipdocpagelines) {
            pagebreak(rec);
            releasetableheadingblock();
        }
        releaserowblock(rec, i);
    }
    releasetotalsblock(rec);
    unworkednotesblock(rec);
    // A locked shipper prints what went on the load, and says which releases changed since.
    shippedchangesblock(rec, r.perrelease ? "Its size chart below is of its bar list as it is now."
                                          : "The weights on this paper are those of the load.");
    if (r.kind == 2) {
        if (shipdocline + 28 >= shipdocpagelines) pagebreak(rec);
        signatureblock(rec);
    } else {
        // The test bars block is printed only when the shipper goes to the default delivery place.
        // It reserves 12 lines; otherwise the 0 leaves just the test for a full page.
        const int testbars = sametext(rec.deliverto.str(), cfg.defaultdeliverto) ? 12 : 0;
        if (shipdocline + testbars >= shipdocpagelines) pagebreak(rec);
        if (testbars == 12) testbarsblock();
        sizechartblock(rec);
    }
    // pagebreak closes only the pages before, so the last page gets its footer here.
    footer();
    totaltags();
}

// The whole document once.
void body(run& r) {
    printdoc& d = VSPrinter();
    d.startdoc();
    setpaperletter();
    shipdocline = 0;
    shipdocpage = 0;
    // Record, line, page and release count are set again for each pass, since a per release pass
    // leaves them at its last release. Both passes must lay out alike, or the page count of the
    // first would not fit the second.
    r.work = *r.caller;
    shipdoc.releasecount = lastslot(r.work);
    shipdoc.heatrecord = nullptr;
    shipdoc.ownlongest = false;
    pageheaderblock(r.work);
    if (!r.perrelease) {
        releasebody(r);
        return;
    }
    bool first = true;
    for (int slot = 1; slot <= 30; ++slot) {
        if (isblank(trimvalue(r.caller->shiprels(slot, 1)))) continue;
        releasecopy(r, slot);
        // A plain new page is enough, because releasebody has already drawn the footer of the
        // release before.
        if (!first) shipdocnewpage();
        pageheaderblock(r.work);
        first = false;
        releasebody(r);
    }
    // With no release in any slot the loop draws nothing, so the body is drawn once for the
    // shipper as a whole.
    if (first) releasebody(r);
}

// Puts the answers into shipdoc and the run. It must run before the unit and the title are
// settled, and only once, ahead of both passes.
void askquestions(run& r, const shiprec& rec) {
    const std::string title = loadingreporttitle("Loading Report");
    const bool metricshipper = sametext(rec.shipx1b.str(), "M");
    // The question is left out under custswitch12, and for a metric shipper in parmsossizemode
    // unless custswitch37 is on. The default button is No, which keeps the shipper's own unit.
    if (!app.custswitch12 && !(app.parmsossizemode && metricshipper && !app.custswitch37)) {
        const std::string q = metricshipper ? "Instead of Metric, Print Report in IMPERIAL?"
                                            : "Instead of Imperial, Print Report in METRIC?";
        if (msgbox(q, vbYesNo + vbQuestion + vbDefaultButton2, "Report") == vbYes) {
            shipdoc.switchunits = true;
            const std::string note = metricshipper ? "IMPORTANT NOTE: Instead of Metric, this Report will be printed in IMPERIAL"
                                                   : "IMPORTANT NOTE: Instead of Imperial, this Report will be printed in METRIC";
            msgbox(note, vbOKOnly + vbInformation, note);
        }
    }
    if (r.kind == 2 && cfg.askhideweights)
        shipdoc.hideweights = msgbox("Hide Weights on this Bill of Lading", vbYesNo + vbQuestion + vbDefaultButton2,
                                     "Bill of Lading Weights") == vbYes;
    if (r.kind == 1 && (cfg.installcode == 32 || cfg.installcode == 38)) {
        const std::string typed = trimvalue(inputbox("Enter One or Two Large Characters for heading:", title + " Characters", ""));
        // The first character goes to bigchar1 and the rest to bigchar2: "AB" gives "A" and "B". A
        // single character or an empty answer leaves bigchar2 empty, and the second colour is then
        // not asked.
        if (typed.size() > 1) {
            shipdoc.bigchar1 = typed.substr(0, 1);
            shipdoc.bigchar2 = typed.substr(1);
        } else {
            shipdoc.bigchar1 = typed;
        }
        shipdoc.bigcolour1 = inputbox("Enter COLOR of First Large Character:", "Color of Character 1", "");
        if (!isblank(shipdoc.bigchar2))
            shipdoc.bigcolour2 = inputbox("Enter COLOR of Second Large Character:", "Color of Character 2", shipdoc.bigcolour1);
    }
    if (r.kind == 1 && !app.custswitch05 && !app.custswitch12) {
        const std::string q = title + ": Do you want a single page report combining all releases?\r\n\r\n" +
                              " Yes = Single page report combining all releases.\r\n\r\n" +
                              " No = Multiple page report. One page for each Release.\r\n\r\n";
        // No means one page or more per release. When the question is not asked, perrelease stays
        // false and the releases are combined.
        r.perrelease = msgbox(q, vbYesNo + vbQuestion, title) == vbNo;
    }
}

std::string printedline() {
    const QDateTime now = QDateTime::currentDateTime();
    // A fixed English locale keeps the day and month names independent of the system's language.
    const QLocale c(QLocale::English);
    return "Report Printed " + c.toString(now, "dddd, MMM d yyyy").toStdString() + " " +
           c.toString(now, "hh:mm AP").toStdString();
}

} // namespace bolreport

std::string bolpagetext(int page, int count) {
    return "Page " + std::to_string(page) + " of  " + std::to_string(count);
}

bool printbolreport(const shiprec& rec, std::int32_t kind) {
    if (kind != 1 && kind != 2) return false;
    bolreport::run r;
    r.kind = kind;
    r.caller = &rec;
    // Clears what the run before left behind, such as the answers on units, weights and large
    // characters.
    shipdoc = shipdocrun{};
    shipdockind = kind;
    shipdocline = 0;
    shipdocpage = 0;
    // The default applies only while no page length is set; one set earlier is kept.
    if (shipdocpagelines == 0) shipdocpagelines = 78;
    shipdoc.tablecolumns = kind == 2 ? 8 : 7;
    shipdoc.shipperimperial = !sametext(rec.shipx1b.str(), "M");
    shipdoc.changes = shippedchanges(rec);
    printdoc& doc = VSPrinter();
    printername = doc.device();
    printcancelled = false;
    printaskorientation = false;
    printaskcopies = true;
    printcopies = 1;
    printtitle = kind == 1 ? loadingreporttitle("Loading Report") : std::string("Bill of Lading");
    nameprintout(kind == 1 ? "Loading Report" : "Bill of Lading", shipdocname(rec));
    // A setting of zero or less still gives one copy.
    if (kind == 2) printcopies = std::max<std::int32_t>(1, cfg.parmline582);
    printshowfont = true;
    printfont = printfontcaption(shipdocfontname(), shipdocfontsize());
    showprinterdialog();
    // Leaves before keepprintsettings(true), so that call is always matched by the one with false
    // at the end.
    if (printcancelled) return false;
    keepprintsettings(true);
    setprintcopies(printcopies);
    setpaperbinfromsetup();
    setpaperletter();
    doc.set_orientation(0);
    setpaperbinfromsetup();
    bolreport::askquestions(r, rec);
    // Metric when exactly one of the two reasons holds: an imperial shipper with switched units
    // (true and true) or a metric one without (false and false).
    shipdoc.metric = shipdoc.shipperimperial == shipdoc.switchunits;
    shipdoc.doctitle = kind == 2 ? std::string("BILL OF LADING")
                                 : loadingreporttitle("LOADING REPORT") + (r.perrelease ? " PER RELEASE" : "");
    shipdoc.pagebreak = bolreport::pagebreak;
    r.printed = bolreport::printedline();
    bolreport::current = &r;
    doc.set_preview(cfg.parmline168);
    // The footers need the page count: a first pass counts the pages, the second prints.
    bolreport::body(r);
    // Read after the first pass and before the second restarts the document, so the footers can
    // say "of" the final number.
    r.pagecount = doc.pagecount();
    bolreport::body(r);
    bolreport::current = nullptr;
    bool printed = doc.enddoc(); // a refusal is said by enddoc
    // Previewed, it printed when Print Page(s) got a page of it taken.
    if (cfg.parmline168) printed = !showFVSP().none();
    keepprintsettings(false);
    return printed;
}

// Lines are 1-based, element 0 being unused. The changes are looked up when the caller passes
// none. The result is what enddoc reported, and false on a cancelled dialog.
bool printinvoicereport(const shiprec& rec, const std::vector<invoiceline>& lines, double totalweight,
                        const std::vector<shippedchange>* changes) {
    bolreport::run r;
    r.kind = 3;
    r.caller = &rec;
    shipdoc = shipdocrun{};
    invoicetab = invoicetable{};
    shipdockind = 3;
    shipdocline = 0;
    shipdocpage = 0;
    if (shipdocpagelines == 0) shipdocpagelines = 78;
    shipdoc.tablecolumns = 6;
    shipdoc.metric = sametext(rec.shipx1b.str(), "M");
    shipdoc.changes = changes != nullptr ? *changes : shippedchanges(rec);
    printdoc& doc = VSPrinter();
    printername = doc.device();
    printcancelled = false;
    printaskorientation = false;
    printaskcopies = true;
    printcopies = 1;
    printtitle = "Invoice";
    nameprintout("Invoice", shipdocname(rec));
    printshowfont = true;
    printfont = printfontcaption(shipdocfontname(), shipdocfontsize());
    const bool qbdocument = cfg.qbmode >= 3 && cfg.qbmode <= 5;
    // For these QuickBooks modes no dialog is shown, so printcancelled keeps the false set above
    // and the run goes on.
    if (!qbdocument) showprinterdialog();
    if (printcancelled) return false;
    keepprintsettings(true);
    setprintcopies(printcopies);
    setpaperbinfromsetup();
    setpaperletter();
    doc.set_orientation(0);
    setpaperbinfromsetup();
    // Only one of the two questions is asked, QuickBooks coming before the accounting export.
    if (app.qbactive)
        invoicetab.handover = msgbox(trimvalue(rec.shipperno) + ": Add this " + invoicelink().kindname() + " to QuickBooks",
                                     vbYesNo + vbQuestion, "QuickBooks Interface") == vbYes;
    else if (!isblank(cfg.parmline214group))
        invoicetab.handover = msgbox("Export Invoices to Accounting", vbYesNo + vbQuestion, "Accounting Interface") == vbYes;
    shipdoc.doctitle = "INVOICE";
    shipdoc.pagebreak = bolreport::pagebreak;
    r.printed = bolreport::printedline();
    bolreport::current = &r;
    doc.set_preview(cfg.parmline168);
    // Saved outside invoicetab, because each pass clears that table.
    const bool handover = invoicetab.handover;
    // Two passes for the page count; only the second one exports.
    for (int pass = 1; pass <= 2; ++pass) {
        doc.startdoc();
        setpaperletter();
        // Without this reset the second pass would add to the lines and totals gathered by the
        // first.
        invoicetab = invoicetable{};
        invoicetab.handover = pass == 2 && handover;
        shipdocline = 0;
        shipdocpage = 0;
        r.work = rec;
        pageheaderblock(r.work);
        invoicetableheadingblock();
        for (std::size_t j = 1; j < lines.size(); ++j) {
            if (shipdocline >= shipdocpagelines) {
                bolreport::pagebreak(r.work);
                invoicetableheadingblock();
            }
            invoicelineblock(r.work, lines, static_cast<int>(j));
        }
        invoicetotalblock();
        shippedchangesblock(r.work, "This invoice prices the bar lists as they are now.");
        bolreport::footer();
        if (pass == 1) r.pagecount = doc.pagecount();
    }
    bolreport::current = nullptr;
    // Stays false unless a create call below succeeds; the closing message for a QuickBooks
    // document depends on it.
    bool created = false;
    // A QuickBooks document of its own (sales order, estimate) is made as it is drawn.
    if (app.qbactive && handover && qbdocument) created = invoicelink().create(invoicetab.qblines, rec, totalweight);
    const bool printed = doc.enddoc(); // a refusal is said by enddoc
    // The accounting export follows what printed: the pages a preview's Print Page(s) got taken.
    bool exported = printed;
    if (!qbdocument && cfg.parmline168) exported = !showFVSP().none();
    // An invoice reaches QuickBooks once it printed.
    if (app.qbactive && handover && !qbdocument) {
        if (exported)
            created = invoicelink().create(invoicetab.qblines, rec, totalweight);
        else
            msgbox("The invoice did not print, so it is not added to QuickBooks.", vbOKOnly + vbExclamation,
                   "QuickBooks Interface");
    }
    // Called whether or not the invoice printed, with the outcome as its argument, and after both
    // passes have filled the table.
    invoiceexportprinted(exported);
    if (qbdocument) {
        const std::string kind = invoicelink().kindname();
        if (created && handover) {
            playdonesound();
            msgbox("Quickbooks " + kind + " " + trimvalue(rec.shipperno) + " Created", vbOKOnly, "");
        } else {
            playerrorsound();
            msgbox("NO Quickbooks " + kind + " Created", vbOKOnly, "");
        }
    }
    keepprintsettings(false);
    return printed;
}

} // namespace tlv
