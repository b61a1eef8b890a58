// The detailing printout: the entry, the options, the page geometry, the choice of lines, the
// line loop and the end of the run.
#include "printouts/detailrun.h"

#include "barlist/barlinelist.h"
#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "barlist/linecompare.h"
#include "barlist/linepredicates.h"
#include "barlist/sortaccumulate.h"
#include "barlist/linevalues.h"
#include "printing/printoutname.h"
#include "records/jobline.h"
#include "common/files.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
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
#include "printouts/dettext.h"
#include "printouts/detailironlist.h"
#include "printouts/detailpiecemarks.h"
#include "printouts/detailsheets.h"
#include "printouts/detailtotals.h"
#include "printouts/frmzdlinputs.h"
#include "printouts/printouttests.h"
#include "store/letterheads.h"
#include "printouts/printsession.h"
#include "store/custswitches.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/wholefile.h"
#include "tags/tagrun.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <tuple>

namespace tlv {

namespace detailrun_detail {

// The run in progress, or null between runs. It points at a local variable of
// detailinglistprintout(), so it is good only until that call returns; a run started inside
// another one replaces it and then puts the outer run back.
detailing_run* running = nullptr;
detailingprintout_links standard_links;
// Not owned. While it is null, detailingprintoutlinks() hands out standard_links instead.
detailingprintout_links* installed = nullptr;

// The constant exists for its initializer, which registers the reset. The reset forgets both
// pointers, so neither a run nor a set of links from before it is used afterwards.
const bool detailrun_reset = register_state_reset([] {
    running = nullptr;
    installed = nullptr;
});

// The quarter inch of the paper's edges the layouts leave to the printer (twips).
constexpr double detailing_origin = 360;

// Where the options stop the run: it goes straight to its end.
struct run_cancelled {};

// No is the default button, and whatever comes back other than Yes counts as no.
bool yesno(std::string_view prompt, std::string_view title) {
    return msgbox(prompt, vbYesNo | vbDefaultButton2, title) == vbYes;
}

// The choice an answer holds, read whole (0 for none; a text that is no whole number is said).
double wholeanswer(std::string_view answer) { return typedcountanswer(answer, "choice", "1 to 4").value_or(0); }

// Carries one printout through in order: options() settles the kind, the settings and the
// questions, body() draws, and end() puts the printer back and reports. All that is found out on
// the way is kept in the detailing_run, where the headings, footers and totals behind the links
// read it. The run and the session are held by reference, so both must outlive the runner.
class detailrunner {
  public:
    detailrunner(detailing_run& run, print_session& session) : r(run), session(session) {}

    // Only a cancel is caught here, and it still goes through end(), so origin, print settings and
    // session are put right. Other exceptions leave before end() is done; the caller then has to
    // call dropped().
    void run() {
        try {
            options();
            body();
        } catch (const run_cancelled&) {
            // end() reads this flag to leave out the text copy and the bend-type sheet.
            r.runcancelled = true;
        }
        end();
    }
    // The way out after a failure, which can strike at any stage, even inside end(). The origin
    // and the print settings are put back only if their flags say they are still changed, so
    // nothing is restored twice.
    void dropped() {
        putbackorigin();
        session.drop();
        if (kept) keepprintsettings(false);
        kept = false;
    }

  private:
    detailing_run& r;
    print_session& session;
    // True from keepprintsettings(true) until the matching keepprintsettings(false).
    bool kept = false;
    bool originset = false;
    double keptorigin[2] = {0, 0};

    // The layouts of these printouts place from a printable area a quarter inch inside the
    // paper's edges: the document draws from there while the run draws, and the origin it had
    // is put back before anything else (the bend-type sheets) draws.
    void placeorigin() {
        // A second call must not save again: it would take the run's own 360 twip origin for the
        // one to put back.
        if (originset) return;
        printdoc& d = VSPrinter();
        keptorigin[0] = d.originx();
        keptorigin[1] = d.originy();
        d.set_origin(detailing_origin, detailing_origin);
        originset = true;
    }
    void putbackorigin() {
        if (!originset) return;
        // The flag is cleared first, so end() followed by dropped() puts the origin back once. The
        // loaded test keeps this from reaching for a document that is not there.
        originset = false;
        if (VSPrinter_loaded()) VSPrinter().set_origin(keptorigin[0], keptorigin[1]);
    }

    // run_cancelled has no std::exception base, so the handler around each printed line, which
    // goes on with the next line, would not swallow a cancel.
    [[noreturn]] void cancel() { throw run_cancelled{}; }
    detailing_options& o() { return detopts; }

    // --- the options ------------------------------------------------------------------------

    void options() {
        const std::vector<barline>& lines = *r.call.lines;
        // Index 0 is a filler, so bar lines count from 1 here and in printlines, and the last line
        // is size() - 1. The lines are copied: what the run changes in worklines does not reach
        // the caller's list.
        r.worklines.assign(1, barline{});
        for (std::size_t k = 1; k < lines.size(); ++k) {
            barline line = lines[k];
            // req and times are multipliers, so a 0 would wipe out the quantity when selectlines()
            // multiplies them. A line with req 0 and times 3 counts as 1 x 3 = 3.
            if (line.req == 0) line.req = 1;
            if (line.times == 0) line.times = 1;
            r.worklines.push_back(line);
        }
        // Comes before detlastline is set, since that is read from the size worklines has after
        // this call.
        if (cfg.placinglineranges) asksortranges(r.worklines);
        r.qztswitch = iscustomerqzt();
        r.leftindent = r.leftshift = 0;
        o().detlandscape = cfg.parmline32;
        o().detcutsheet = cfg.papercustom;
        o().paper11x17 = cfg.paper11x17;
        o().paper85x14 = cfg.paper85x14;
        o().detimperiallengths = app.imperialmode;
        o().detimperialsizes = app.imperialsizes;
        // Weights follow the imperial setting except in one case: with hard metric sizes, and
        // neither custswitch50 nor parmline608 on, pounds are off whatever imperialmode says.
        o().detweightlbs = app.hardmetricsizes && !app.custswitch50 && !cfg.parmline608 ? false : app.imperialmode;
        o().dettotalspage = !cfg.parmline237;
        o().dettotalsonly = false;
        // detopts is shared and outlives the run, so a cancel left from an earlier one has to be
        // cleared before the form is shown.
        o().detchoicescancelled = false;
        o().detfirstline = 1;
        o().detlastline = static_cast<std::int32_t>(r.worklines.size()) - 1;
        o().detnopagenumbers = false;
        o().detprintbendtypes = cfg.parmline152;
        if (!r.call.quiet) {
            show_frmzDLinputs();
            if (o().detchoicescancelled) cancel();
        }
        // Must come before detailkindof(): storekind() sets the four kind options again from one
        // text, so at most one of them is on when the kind is read.
        storekind();
        r.kind = detailkindof(o());
        r.weightfactor = detailweightfactor(app.imperialmode, o(), r.unitsconverted);
        r.textfilewanted = cfg.parmline30;
        printerdialog();
        // Kept only after the dialog. A cancel in the form or in the dialog leaves kept false, and
        // end() then has no print settings to put back.
        keepprintsettings(true);
        kept = true;
        setprintcopies(printcopies);
        variants();
        VSPrinter().set_orientation(r.landscapekind() ? 1 : 0);
        if (!r.landscapekind()) r.portraitlayout = true;
        // With parmline302 on, the run takes one of two special modes, never both: landscape gives
        // vuvovozemode, everything else gives piecemarktagsmode.
        if (cfg.parmline302) {
            r.vuvovozemode = o().detlandscape;
            r.piecemarktagsmode = !o().detlandscape;
        }
        headingquestions();
        titlequestion();
        bottomleftquestion();
        columnquestions();
        // Bin and paper size come after the last question, so a cancel in one of the questions
        // leaves before the paper is changed.
        setpaperbinfromsetup();
        if (r.kind == detailkind::sheet85x14)
            setpaperlegal();
        else if (r.kind == detailkind::sheet11x17)
            setpaper11x17();
        else
            setpaperletter();
    }

    // Line 32 keeps the kind for the next run; it is written only when it changes, and the
    // preferences applied again keep the job's own units.
    void storekind() {
        const std::string value = detailline32value(o());
        if (trimvalue(parmslines.value(32)) != trimvalue(value)) {
            parmslines.setvalue(32, value);
            // A failed write does not stop the run. It is noted for the message in end(), and the
            // flags below are still set from the chosen value.
            if (!putparmline(32).ok) r.fail("The printout kind could not be kept in the preferences.");
            const auto units = std::make_tuple(app.imperialmode, app.metricmode, app.imperialsizes,
                                               app.softmetricsizes, app.hardmetricsizes);
            tagrunapplyparms();
            std::tie(app.imperialmode, app.metricmode, app.imperialsizes, app.softmetricsizes,
                     app.hardmetricsizes) = units;
        }
        // One text decides all four flags, in the settings and in the options alike. "11x17"
        // becomes "11X17" and turns on paper11x17 only; a text that matches none of the four
        // leaves them all off.
        const std::string v = ucase(trimvalue(value));
        cfg.parmline32 = v == "Y";
        cfg.papercustom = v == "C";
        cfg.paper11x17 = v == "11X17";
        cfg.paper85x14 = v == "85X14";
        o().detlandscape = v == "Y";
        o().detcutsheet = v == "C";
        o().paper11x17 = v == "11X17";
        o().paper85x14 = v == "85X14";
        r.placementlisttitle = cfg.parmline8;
    }

    // Fills the shared print settings that the dialog works with, then shows it unless the call is
    // quiet. The kind must be known by now, because only the portrait list takes the list font,
    // whose size falls back to 7.2 when printlinespacing is not above 0.
    void printerdialog() {
        printername = VSPrinter().device();
        printtitle = "Detailing List";
        nameprintout("Detailing List", currentlistname());
        printcancelled = false;
        printaskorientation = false;
        printportrait = false;
        printaskcopies = true;
        printcopies = cfg.parmline175 > 0 ? cfg.parmline175 : std::int16_t{1};
        printshowfont = true;
        const bool listfont = r.kind == detailkind::portrait;
        const std::string name = listfont ? cfg.listfontname : cfg.printfontname;
        const double size = listfont ? (cfg.printlinespacing > 0 ? cfg.printlinespacing : 7.2) : cfg.printfontsize;
        printfont = name + "  " + strnumbertext(size) + " Point";
        if (!r.call.quiet) {
            showprinterdialog();
            if (printcancelled) cancel();
        }
    }
    // A number that is not negative gets a space where the minus sign would stand, so 7.2 comes
    // out with one space before its digits.
    static std::string strnumbertext(double n) { return (n >= 0 ? " " : "") + numtext(n); }

    // Starts again from the settings each time, because fixlayoutvariants() works on r.variants
    // itself. titlequestion() calls it once more after a new title is accepted.
    void variants() {
        r.variants = {cfg.parmline47, cfg.parmline131, cfg.parmline141, cfg.parmline142};
        fixlayoutvariants(r.variants, r.kind);
    }

    void headingquestions() {
        const detailkind k = r.kind;
        if (k != detailkind::bendingdetails && k != detailkind::labellist && k != detailkind::varybars) return;
        // These three kinds print no totals page, whatever the form or the settings chose.
        o().dettotalspage = false;
        if (k == detailkind::labellist) {
            r.labellisttitle = inputbox("Enter Label List Title (can be changed or erased) ", "Label List Heading",
                                        "LABEL LIST");
            const int answer = msgbox("Print Release # in Label List Heading", vbYesNoCancel | vbDefaultButton2,
                                      "LABEL LIST");
            // Cancel ends the whole run, while No only leaves the release out of the heading.
            if (answer == vbCancel) cancel();
            if (answer == vbYes) r.releaseheadingtext = "Release " + trimvalue(r.call.releasenumber);
        }
        r.headingword = isblank(r.labellisttitle) ? "Sub-Heading" : "Heading";
        // A quiet run takes yes without asking, since the message box is not reached when quiet is
        // true. Varying bars skip the question altogether.
        if (k != detailkind::varybars)
            r.headingeverypage = r.call.quiet || msgbox("Do you want a " + r.headingword + " on Every Page",
                                                        vbYesNo, "Bending Details/ Label List Printout") == vbYes;
        if (k != detailkind::labellist) return;
        // The question is whether to include notes, but the field holds the opposite, so No sets
        // it. The fixed 2.125 inch indent is offered only when notes are left out.
        r.labelnotesomit = msgbox("Do you want to Include Notes ", vbYesNo, "Label List Printout") == vbNo;
        if (r.labelnotesomit)
            r.labelindent2125 =
                msgbox("Do you want to Indent Label List 2.125 inches ", vbYesNo, "Label List Printout Indent") == vbYes;
        if (!r.labelindent2125) {
            // Read whole: a text that is no number is said, and nothing is printed.
            const std::string typed = inputbox("Enter Label List indent left inches, example 1.25 ", "Label List Indent", "");
            const std::optional<double> v = outsidenumber(typed);
            if (!v) {
                saytypedvaluerefused("Label List Indent", typed, outsidenumberfault(typed), "inches from 0 to 4");
                cancel();
            }
            // Indents are held at ten units to the inch: 1.25 typed becomes 12.5. The limit of 40
            // is therefore 4 inches, and a number outside 0 to 40 is taken as no indent.
            r.labelindent = v ? *v * 10 : 0;
            if (r.labelindent > 40 || r.labelindent < 0) r.labelindent = 0;
        }
    }

    void titlequestion() {
        const detailkind k = r.kind;
        if (!cfg.parmline54 || !(r.placementlist() || k == detailkind::cutsheet)) return;
        const std::string answer = inputbox("Enter Placement List Title", "Placement List Heading", r.placementlisttitle);
        // A blank title is not an empty heading: it stops the run.
        if (isblank(answer)) cancel();
        r.placementlisttitle = answer;
        variants();
    }

    void bottomleftquestion() {
        if (cfg.placementbottomtext != 1) return;
        const std::string prompt =
            "Placement List Bottom Left Text choice.\r\n\r\n\r\n1 = 'NO FABRICATION CAN START etc.'\r\n\r\n2 = "
            "'ERECTION\r\n\r\n3 = 'SHOP'\r\n\r\n4 = no text (blank)\r\n\r\n\r\nEnter your choice 1-4 below\r\n";
        for (int round = 0; round < 1000; ++round) {
            const double n = wholeanswer(inputbox(prompt, "Placement List Bottom Left Text choice.", ""));
            if (n >= 1 && n <= 4) return;
            playerrorsound();
        }
    }

    // Lets at most one extra column onto a sheet: bend shape, REL field or line weight. In each
    // setting Y means print, A means ask, and other letters mean no. If the shape setting is Y or
    // A and so is one of the other two, a single menu decides between them.
    void columnquestions() {
        const detailkind k = r.kind;
        if (r.vuvovozemode || o().detlandscape) return;
        if (k != detailkind::sheet11x17 && k != detailkind::sheet85x14 && k != detailkind::cutsheet) return;
        // An empty setting counts as a space, which is neither Y nor A. Go by the use below rather
        // than the setting names: c579 decides the REL field and c580 the line weight.
        const auto first = [](const std::string& s) { return s.empty() ? ' ' : s[0]; };
        const char c551 = first(cfg.parmline551), c579 = first(cfg.printbarshapes), c580 = first(cfg.printrelcolumn);
        const auto ya = [](char c) { return c == 'Y' || c == 'A'; };
        if (ya(c551) && (ya(c579) || ya(c580))) {
            const std::string prompt =
                "Print either the picture of the Bend Shape on each line\r\n<<OR>>\r\nPrint the REL (Fab) Field on "
                "each line\r\n<<OR>>\r\nPrint the Line weight on each line\r\n\r\n\r\n1) Print the picture of the "
                "Bend Shape\r\n\r\n2) Print the REL (Fab) Field\r\n\r\n3) Print the Line Weight on each "
                "line\r\n\r\n4) Print NONE of the above\r\n\r\n\r\nPlease enter your choice below (1-4)\r\n";
            // The rounds are bounded, so a prompt that keeps giving unusable answers cannot hold
            // the run for ever. After the last one, no column is chosen here.
            for (int round = 0; round < 1000; ++round) {
                const double n = wholeanswer(inputbox(prompt, "Print Bend Shape OR REL Field OR Line Weight?", "1"));
                if (n >= 1 && n <= 4) {
                    r.printshapes = n == 1;
                    r.printrelfield = n == 2;
                    r.printlineweights = n == 3;
                    return;
                }
                playerrorsound();
            }
            return;
        }
        if (c551 == 'Y') r.printshapes = true;
        if (c551 == 'A')
            r.printshapes = yesno("Do you want to print the bent bar shape on each line?", "Placement List Print Shapes?");
        if (c579 == 'Y') r.printrelfield = true;
        if (c579 == 'A')
            r.printrelfield = yesno("Do you want to print the F (REL) column on each line?", "Placement List F/REL Column?");
        // The line weight is considered only when the REL setting is neither Y nor A. With both at
        // Y only the REL field prints, and a No to the REL question does not bring up the weight
        // question.
        if (!ya(c579)) {
            if (c580 == 'Y') r.printlineweights = true;
            if (c580 == 'A')
                r.printlineweights = yesno("Do you want to print the Line Weight column on each line?",
                                           "Placement List Line Weight Column?");
        }
    }

    // --- the run ------------------------------------------------------------------------------

    void syncdettext() {
        // The text routines read this shared state instead of the run. It is cleared first so
        // nothing stays from an earlier printout, and filled after geometry(), which works out
        // leftindent and leftshift.
        detailing_text_state& t = dettextstate;
        t = detailing_text_state{};
        t.paper11x17 = r.kind == detailkind::sheet11x17;
        t.paper85x14 = r.kind == detailkind::sheet85x14;
        t.detlandscape = o().detlandscape;
        t.detcutsheet = r.kind == detailkind::cutsheet;
        t.detbendingdetails = r.kind == detailkind::bendingdetails;
        t.detlabellist = r.kind == detailkind::labellist;
        t.detvarystrbars = r.kind == detailkind::varybars;
        t.vuvovozemode = r.vuvovozemode;
        t.leftindent = r.leftindent;
        t.leftshift = r.leftshift;
    }

    void body() {
        session.beginpart();
        placeorigin();
        // The layout follows the orientation the document now reports, not the kind that was asked
        // for; geometry() branches on this flag.
        r.portraitlayout = VSPrinter().orientation() == 0;
        geometry();
        syncdettext();
        selectlines();
        r.pagenumber = 0;
        // The line where the body starts, below a heading whose depth depends on the kind.
        // vuvovozemode overrides whatever the kind gave.
        switch (r.kind) {
        case detailkind::bendingdetails:
        case detailkind::labellist:
        case detailkind::varybars: r.bodytop = 4; break;
        case detailkind::sheet85x14: r.bodytop = 11; break;
        case detailkind::cutsheet:
        case detailkind::sheet11x17: r.bodytop = 7; break;
        default: r.bodytop = 13;
        }
        if (r.vuvovozemode) r.bodytop = 23;
        detailingprintout_links& links = detailingprintoutlinks();
        // A cut sheet can have its totals on a page of their own ahead of the list. totalsfirst
        // then keeps the totals from being printed again after the list.
        if (!o().dettotalsonly && r.kind == detailkind::cutsheet && cfg.parmline39) {
            links.totalspage(r);
            r.endpage();
            r.totalsfirst = true;
        }
        if (o().dettotalsonly) {
            links.totalspage(r);
            return;
        }
        r.runhideweights = o().dethideweights;
        r.nototalspage = !o().dettotalspage || r.vuvovozemode;
        // The chart choices are settled before the first line is drawn, and only when a totals
        // page will be printed.
        if (!r.nototalspage) links.chartchoices(r);
        r.detlinecount = static_cast<std::int32_t>(r.printlines.size()) - 1;
        r.linefields.fill(0);
        r.linedims.fill(0);
        printlistbody();
        if (r.piecemarktagsmode) return;
        const detailkind k = r.kind;
        if (k == detailkind::bendingdetails || k == detailkind::labellist || k == detailkind::varybars) {
            // Below the last row, not on it (the row's line is where its texts stand), and on
            // the varying list below the deepest of the page's three blocks.
            if (k == detailkind::varybars) r.pageline = std::max(r.pageline, r.pagedeepestline);
            r.pageline += 2;
            if (k == detailkind::bendingdetails && app.custswitch31) r.pageline += 3;
            dettextat("APPROVED BY _____________________________      DATE ___________________", 8, r.pageline, false);
            return;
        }
        if (!r.totalsfirst && !r.nototalspage) links.totalspage(r);
        r.pagenumberprint();
    }

    // Sets the page's limits in the layout's own lines and columns: the note column, the last line
    // and the right edge. pagebreaks() measures pageline against pagelastline.
    void geometry() {
        if (r.portraitlayout) {
            r.notecolumn = 60;
            r.pagelastline = 75;
            if (r.kind == detailkind::labellist && cfg.parmline336 >= 1) r.pagelastline = cfg.parmline336;
            r.rightedge = 76;
            if (r.kind == detailkind::labellist) {
                r.rightedge = r.labelnotesomit ? 36 : 60;
                r.leftindent = r.labelindent + (r.labelindent2125 ? 21.25 : 0);
                // The indent moves the right edge along with the text. A label list with notes and
                // a 1.25 inch indent gives 60 + 12.5 = 72.5, which rounds half to even, so 72;
                // without notes and with the 2.125 inch indent it is 36 + 21.25 = 57.25, so 57.
                r.rightedge = static_cast<std::int32_t>(round_half_even(r.rightedge + r.leftindent));
            } else {
                r.leftshift = cfg.parmline394 * 10;
                r.rightedge = static_cast<std::int32_t>(round_half_even(76 + r.leftshift));
            }
            return;
        }
        r.notecolumn = 82;
        r.pagelastline = 58;
        // Later lines override earlier ones, so vuvovozemode's 56 holds whatever the kind.
        if (r.kind == detailkind::cutsheet) r.pagelastline = 50;
        if (r.kind == detailkind::sheet11x17) r.pagelastline = 66;
        if (r.vuvovozemode) r.pagelastline = 56;
        r.rightedge = r.kind == detailkind::bendingdetails ? 100 : 105;
        if (r.kind == detailkind::sheet85x14) {
            r.lines85x14 = 24;
            r.rightedge = 135;
        }
        if (r.kind == detailkind::sheet11x17) {
            // 0 and anything from 33 up become 32, while 20 stays 20. pagebreaks() takes a
            // remainder by this number, so a 0 must not get through.
            r.lines11x17 = cfg.parmline248 == 0 || cfg.parmline248 >= 33 ? 32 : cfg.parmline248;
            r.rightedge = 165;
        }
    }

    // --- the choice of lines ----------------------------------------------------------------

    void selectlines() {
        // Builds printlines from worklines: cuts the range, filters by kind, and reshapes each
        // copy for the layout. The range is held to 1 at the low end and to the last used line at
        // the high end; if nothing is left in it, the list still gets one blank line.
        const detailkind k = r.kind;
        std::vector<barline>& w = r.worklines;
        const std::int32_t n = static_cast<std::int32_t>(w.size()) - 1;
        std::int32_t last = std::min(o().detlastline, n);
        if (lastusedbarline(w) < last) last = lastusedbarline(w);
        const std::int32_t first = std::max<std::int32_t>(1, o().detfirstline);
        bool withzero = false;
        if (k == detailkind::bendingdetails) {
            for (std::int32_t i = first; i <= last; ++i) {
                // The tests run on a copy with quantity 1, so they judge the line as if it had
                // pieces, while the zero is looked for on the real line. One such line is enough
                // to ask, hence the break.
                barline one = w[static_cast<std::size_t>(i)];
                one.qty = 1;
                if (isrealbarline(one) && isbentline(one) && linetotalpieces(w[static_cast<std::size_t>(i)]) == 0) {
                    withzero = msgbox("Also Include those bent lines with QTY=0 ?",
                                      vbYesNo | vbQuestion | vbDefaultButton2, "Bending Details") == vbYes;
                    break;
                }
            }
        }
        const bool apart = k == detailkind::labellist && cfg.parmline501;
        const bool folds = !(r.variants.p47 || r.variants.p141 || r.variants.p142);
        r.printlines.assign(1, barline{});
        for (std::int32_t i = first; i <= last; ++i) {
            // A reference on purpose: the repaired counts and codes stay in worklines, which is
            // read again further down.
            barline& line = w[static_cast<std::size_t>(i)];
            if (line.times < 1) line.times = 1;
            if (!apart) {
                // times is folded into req without changing the product: req 2 and times 3 become
                // req 6 and times 1. Only a label list with parmline501 on keeps the two apart.
                line.req *= line.times;
                line.times = 1;
            }
            if (r.vuvovozemode && line.comment.str().find("XR") != std::string::npos) continue;
            if (!isblank(line.detlabel.str())) r.anydetlabel = true;
            // Varying bars are straight lines with a rebar size that belong to a vary group; group
            // 0 means none.
            if (k == detailkind::varybars && (isbentline(line) || !rebarsizeonline(line) || line.varygroup == 0)) continue;
            if (k == detailkind::bendingdetails) {
                barline one = line;
                if (withzero) one.qty = std::max(one.qty, 1);
                if (!isbentline(one) || !(isrealbarline(one) || isunworkedline(one))) continue;
            }
            if (k == detailkind::labellist && !isrealbarline(line) && !isunworkedline(line) && !iscommentline(line))
                continue;
            if (sametext(trimvalue(line.code.str()), "NONE")) line.code = "";
            // An empty line is not dropped. It is wiped, given code C, and holds its place in the
            // list.
            if (isemptybarline(line)) {
                line = barline{};
                line.code = "C";
            }
            barline copy = line;
            // Quantity, fab and relcode are made the same on every line, so they cannot differ
            // between lines when sortandcut() sorts and accumulates.
            if (k == detailkind::bendingdetails) {
                copy.qty = 1;
                copy.fab = "";
                copy.relcode = 0;
            }
            // Borrows the note from the following line. The bound is the whole list, not the
            // chosen range, so the last chosen line can still take a note from just beyond it, but
            // the index never passes the end.
            if (k == detailkind::labellist && line.noteonnextline != 0 && isblank(line.comment.str()) && i < n)
                copy.comment = w[static_cast<std::size_t>(i) + 1].comment;
            if (k == detailkind::cutsheet || r.vuvovozemode) {
                // Without the layout variants the multipliers go into the quantity: qty 4 with req
                // 6 and times 1 becomes qty 24, and req and times are set to 0. With a variant,
                // req stays separate and is at least 1.
                if (folds && copy.req >= 2) {
                    copy.qty = copy.qty * copy.req * copy.times;
                    copy.req = 0;
                    copy.times = 0;
                } else if (!folds && copy.req < 1) {
                    copy.req = 1;
                }
            }
            // On a cut sheet, a line with hook dimensions gives up its comment to a line of its
            // own right after it, so one work line can become two print lines.
            const bool notealone = k == detailkind::cutsheet && !isblank(copy.comment.str()) && hashookdims(copy);
            barline note;
            if (notealone) {
                note.comment = copy.comment;
                copy.comment = "";
            }
            r.printlines.push_back(copy);
            if (notealone) r.printlines.push_back(note);
        }
        // The line loop and the sort then have at least one line after the filler.
        if (r.printlines.size() == 1) r.printlines.push_back(barline{});
        if (k == detailkind::sheet85x14) markpicturepairs();
        if (r.vuvovozemode) {
            for (std::size_t i = 1; i < r.printlines.size(); ++i)
                if (!rebarsizeonline(r.printlines[i])) r.printlines[i] = barline{};
            sortandcut();
            for (std::size_t i = 1; i < w.size(); ++i)
                if (!rebarsizeonline(w[i])) r.printlines.push_back(w[i]);
        }
        if (k == detailkind::bendingdetails) {
            // The sort keeps bar lines with a length; a line whose length could not be worked
            // out follows them, so it is shown and named, never left out.
            std::vector<barline> unworked;
            for (std::size_t i = 1; i < r.printlines.size(); ++i)
                if (isunworkedline(r.printlines[i])) unworked.push_back(r.printlines[i]);
            sortandcut();
            // sortandcut() leaves one blank line when nothing is used. It is removed here so the
            // unworked lines start at index 1 and not below an empty row.
            if (!unworked.empty() && lastusedbarline(r.printlines) < 1) r.printlines.resize(1);
            r.printlines.insert(r.printlines.end(), unworked.begin(), unworked.end());
        }
    }

    // Sorts and accumulates in place, then cuts off the unused tail. If 40 lines shrink to 25 used
    // ones the size becomes 26, counting the filler; with none used, one line still remains.
    void sortandcut() {
        sortandaccumulate(r.printlines, sortmode_printout);
        const std::int32_t used = std::max<std::int32_t>(1, lastusedbarline(r.printlines));
        r.printlines.resize(static_cast<std::size_t>(used) + 1);
    }

    // Marks two comment lines in a row, each blank, already marked or starting with "@@@", as room
    // for a picture. Text after "@@@" on the first is kept behind the marker: "@@@ Footing"
    // becomes "@@ABCWXYZ@@Footing".
    void markpicturepairs() {
        const std::string marker = "@@ABCWXYZ@@";
        const auto qualifies = [&](const barline& line) {
            const std::string t = line.commentexpanded.str();
            return iscommentline(line) &&
                   (isblank(t) || sametext(trimvalue(t), marker) || sametext(t.substr(0, 3), "@@@"));
        };
        const std::int32_t m = static_cast<std::int32_t>(r.printlines.size()) - 1;
        for (std::int32_t i = 1; i <= m - 2; ++i) {
            barline& a = r.printlines[static_cast<std::size_t>(i)];
            barline& b = r.printlines[static_cast<std::size_t>(i) + 1];
            if (!qualifies(a) || !qualifies(b)) continue;
            const std::string t = a.commentexpanded.str();
            a.commentexpanded = sametext(t.substr(0, 3), "@@@") ? marker + trimvalue(t.substr(3)) : marker;
            b.commentexpanded = marker;
        }
    }

    // --- the line loop ------------------------------------------------------------------------

    void newpage() {
        // Draws the page heading only. Column headings are left to the callers, because the first
        // page in vuvovozemode goes without them.
        r.pageopen = true;
        detailingprintout_links& links = detailingprintoutlinks();
        if (r.sheetkind())
            links.sheetheading(r);
        else if (r.vuvovozemode && r.kind == detailkind::landscape)
            links.ironlistheading(r);
        else
            r.pageheading();
    }

    void printlistbody() {
        if (r.piecemarktagsmode) {
            detailingprintoutlinks().piecemarktags(r);
            return;
        }
        const std::int32_t m = r.detlinecount;
        r.pagerowcount = 0;
        // vuvovozemode goes through the list twice on the same page; this flag is true during the
        // first pass.
        r.bentpass = r.vuvovozemode;
        r.breakmarkcount = 0;
        // Counted before the loop because a mark anywhere in the list changes the rules for every
        // page: pagebreaks() then stops breaking by line count.
        for (std::int32_t i = 1; i <= m; ++i)
            if (ispagebreakmark(r.printlines[static_cast<std::size_t>(i)])) ++r.breakmarkcount;
        r.firstlineonpage = 0;
        for (r.curline = 1; r.curline <= m; ++r.curline) {
            r.islastline = r.curline == m;
            r.setlinevalues();
            barline& line = r.printlines[static_cast<std::size_t>(r.curline)];
            // The first page is opened by the first line that finds none open. After that
            // pagebreaks() decides, and a false from it means the line was only a mark and is not
            // printed.
            if (!r.pageopen) {
                r.listtitle = isblank(r.placementlisttitle) ? "** REBAR CUT SHEET & SHIPPING LIST **"
                                                              : "** " + trimvalue(r.placementlisttitle) + " **";
                r.pagefirstcount = 0;
                newpage();
                if (!r.vuvovozemode) r.printcolumnheadings();
            } else if (!pagebreaks(line, r.bentpass)) {
                continue;
            }
            r.applybackquotes(line);
            dettextstate.emphasisline = r.emphasisline;
            try {
                r.printline();
            } catch (const printout_failure&) {
                // Caught ahead of the general handler so that it ends the run. Any other exception
                // costs just its own line, which is named in the message at the end.
                throw;
            } catch (const std::exception& e) {
                r.fail("Line " + std::to_string(r.curline) + " was not printed: " + e.what());
            }
            dettextstate.emphasisline = false;
            // End of the first pass: back to the first body line and to the top of the list.
            // curline is set to 0 because the loop adds 1 before the next round.
            if (r.vuvovozemode && r.bentpass && r.curline >= m) {
                r.bentpass = false;
                r.pageline = r.firstbodyline;
                r.curline = 0;
                continue;
            }
            r.lastlinedone = r.curline;
            if (r.firstlineonpage == 0) r.firstlineonpage = r.curline;
        }
        // A chart on the list's only page ends that page itself, under its footer.
        if (r.totalsonpageone) return;
        if (r.sheetkind()) detailingprintoutlinks().sheetfooter(r);
        // Ends the list's page only when a totals page is to follow. Otherwise the page stays
        // open, so body() can still add to it.
        if (!r.nototalspage && !r.totalsfirst) r.endpage();
    }

    // The vary-block and page-break rules before a line of an open page; false when the line
    // is a page-break mark that starts the new page unprinted.
    bool pagebreaks(const barline& line, bool bentpass) {
        bool breaknow = false;
        // A new vary group moves to the next of the page's three blocks, starting again at the
        // top. When the third is in use, pageline is set to 500, beyond the last line in either
        // orientation, which forces a new page below.
        if (r.kind == detailkind::varybars && r.curline >= 2 &&
            line.varygroup != r.printlines[static_cast<std::size_t>(r.curline) - 1].varygroup) {
            if (r.varyblock < 3) {
                r.pagerowcount = 0;
                r.pageline = 0;
                ++r.varyblock;
                r.linesincebreak = true;
                return true;
            }
            r.pageline = 500;
        }
        const std::int32_t groupcount = r.curline - r.skippedcount - 1 - r.extrarows;
        const std::int32_t plaincount = r.curline - r.skippedcount - 1;
        const bool firstpass = r.vuvovozemode && bentpass;
        // Sheet kinds normally break by count, so the depth of the page matters to them only when
        // the list has its own marks. The first pass of vuvovozemode does not break on depth
        // either, unless there are marks.
        if (r.pageline >= r.pagelastline && (r.breakmarkcount > 0 || (!r.sheetkind() && !firstpass))) breaknow = true;
        // linesincebreak is false for the line right after a break. Without it, an extra row that
        // holds the count at the same multiple would break the page again at once.
        if (r.breakmarkcount == 0 && r.linesincebreak) {
            if (r.kind == detailkind::cutsheet && plaincount % 22 == 0) breaknow = true;
            if (r.kind == detailkind::sheet11x17 && groupcount % r.lines11x17 == 0) breaknow = true;
            if (r.kind == detailkind::sheet85x14 && groupcount % r.lines85x14 == 0) breaknow = true;
        }
        const bool mark = ispagebreakmark(line);
        if (mark) breaknow = true;
        if (!breaknow) {
            r.linesincebreak = true;
            return true;
        }
        // A full block of varying bars goes on in the next block of the same page. Only a mark or
        // a full third block starts a new page.
        if (r.kind == detailkind::varybars && r.varyblock < 3 && !mark) {
            r.pagerowcount = 0;
            r.pageline = 0;
            ++r.varyblock;
            r.linesincebreak = true;
            return true;
        }
        r.varyblock = 1;
        // The footer belongs to the page being left, so it is drawn before endpage(); the count
        // and heading after that are for the new page.
        if (r.sheetkind()) detailingprintoutlinks().sheetfooter(r);
        r.endpage();
        r.pageline = 0;
        r.pagefirstcount = groupcount;
        newpage();
        r.printcolumnheadings();
        r.linesincebreak = false;
        // The loop skips its own bookkeeping for a mark, so the mark is recorded as done here.
        if (mark) {
            r.lastlinedone = r.curline;
            return false;
        }
        return true;
    }

    // --- the end ----------------------------------------------------------------------------

    void end() {
        // First, because the bend-type sheet queued below draws from the document's former origin.
        putbackorigin();
        // The text copy is written only for a run that was not cancelled and uses none of the four
        // layout variants. A line still being built is passed on first, so that it is not missing
        // from the file.
        if (r.textfilewanted && !r.runcancelled && !(r.variants.p47 || r.variants.p131 || r.variants.p141 || r.variants.p142)) {
            if (!r.textline.empty()) r.dettextline("", 0, true);
            const std::string path = pathondrivec(cfg.miscfolder + "detlist.TXT");
            if (!replace_file(path, r.textfile, write_gate::always).ok)
                r.fail("The text copy " + path + " could not be written.");
        }
        // Needs an opened session, so a run that never got as far as printing queues no bend-type
        // sheet.
        if (!r.vuvovozemode && !r.piecemarktagsmode && !r.runcancelled && session.opened()) {
            letterhead lh{};
            getletterhead(lh, curjobline.companyindex, false);
            queuebendtypesheet(o().detprintbendtypes, r.printlines, 1, static_cast<std::int32_t>(r.printlines.size()) - 1,
                               lh[1], printcopies, r.kind == detailkind::sheet11x17, r.kind == detailkind::sheet85x14);
        }
        if (!r.failures.empty()) {
            std::string text = "The detailing printout is not complete:";
            for (const std::string& f : r.failures) text += "\r\n" + f;
            msgbox(text, vbOKOnly | vbExclamation, "Detailing List");
        }
        // The session is finished while this run's print settings still hold; the kept ones come
        // back after it.
        session.finish(false);
        if (VSPrinter_loaded()) VSPrinter().set_fontitalic(false);
        if (kept) keepprintsettings(false);
        kept = false;
        dettextstate = detailing_text_state{};
    }
};

} // namespace detailrun_detail

void detailing_run::fail(const std::string& what) {
    // The same text is kept once, so a fault that repeats is told once. Messages that carry a line
    // number differ and are all listed.
    if (std::find(failures.begin(), failures.end(), what) == failures.end()) failures.push_back(what);
}

void detailingprintout_links::sheetheading(detailing_run& run) {
    if (run.kind == detailkind::sheet85x14) return heading85x14(run);
    if (run.kind == detailkind::sheet11x17) return heading11x17(run);
    // The remaining sheet kind is the cut sheet; newpage() calls this only when sheetkind() is
    // true.
    cutsheetheading(run);
}
void detailingprintout_links::sheetfooter(detailing_run& run) { detailsheetfooter(run); }
void detailingprintout_links::ironlistheading(detailing_run& run) { vuvovozeheading(run); }
void detailingprintout_links::ironlistcells(detailing_run& run) { ironlistcellsofline(run); }
void detailingprintout_links::piecemarktags(detailing_run& run) { piecemarktagsheet(run); }
void detailingprintout_links::chartchoices(detailing_run& run) { detailchartchoices(run); }
void detailingprintout_links::totalspage(detailing_run& run) { detailtotalspage(run); }

// The one place that chooses between installed and standard links; the run reaches headings,
// footers, charts and totals through it.
detailingprintout_links& detailingprintoutlinks() {
    return detailrun_detail::installed ? *detailrun_detail::installed : detailrun_detail::standard_links;
}
// Only the pointer is kept, so the object must live for as long as it is installed. Null brings
// the standard links back.
void install_detailingprintout_links(detailingprintout_links* links) { detailrun_detail::installed = links; }

detailing_call detailingcallforcurrent(const std::vector<barline>& lines) {
    const jobrelheader h = getjobrelheader();
    detailing_call call;
    // The call points at the caller's vector, which must stay alive and in place until the
    // printout has copied its lines.
    call.lines = &lines;
    call.jobnumber = trimvalue(curjobline.Jobnumber.str());
    call.releasenumber = trimvalue(h.releasenumber);
    call.customer = trimvalue(h.customer);
    call.jobname = trimvalue(h.jobname);
    call.materialusage = trimvalue(h.materialusage);
    call.dwgno = trimvalue(h.dwgno);
    call.matcode = trimvalue(h.matcode);
    call.grade = trimvalue(h.grade);
    return call;
}

// Null when no printout is running; the pointer must not be held beyond the run.
detailing_run* currentdetailingrun() { return detailrun_detail::running; }

void detailinglistprintout(const detailing_call& call) {
    if (!call.lines) return;
    detailing_run run;
    run.call = call;
    detailing_run* outer = detailrun_detail::running;
    detailrun_detail::running = &run;
    // Declared after the run and before the runner. Destruction goes the other way, so the runner
    // is gone before the session it refers to, and the session before the run.
    printsession_scope scope;
    detailrun_detail::detailrunner runner(run, scope.session());
    std::string failure;
    try {
        runner.run();
    } catch (const printout_failure& f) {
        failure = f.what();
    } catch (const std::exception& e) {
        failure = std::string("The detailing printout stopped: ") + e.what();
    }
    // The clean-up and the message come after the handlers, from the text they saved. A cancelled
    // run does not get here with a text, because run() deals with the cancel itself.
    if (!failure.empty()) {
        runner.dropped();
        dettextstate = detailing_text_state{};
        msgbox(failure, vbOKOnly | vbExclamation, "Detailing List");
    }
    detailrun_detail::running = outer;
}

} // namespace tlv
