// The bar-list printout driver: selection, choices, prompts, document set-up, hand-overs and
// the passes.
#include "printouts/barlistprintout.h"

#include "barlist/barlinelist.h"
#include "barlist/barlistmerge.h"
#include "barlist/linevalues.h"
#include "barlist/recut.h"
#include "barlist/sortaccumulate.h"
#include "common/coating.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/lengthconv.h"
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
#include "printing/printoutname.h"
#include "printouts/barlistnumbers.h"
#include "printouts/frmzblinputs.h"
#include "printouts/printoutstate.h"
#include "printouts/printouttests.h"
#include "printouts/printpass.h"
#include "printouts/printsession.h"
#include "store/custswitches.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/releasefile.h"
#include "store/smallsettings.h"
#include "store/unitpricing.h"
#include "tags/tagrun.h"
#include "weights/linetests.h"

#include <algorithm>
#include <cmath>

namespace tlv {

namespace {

// Points at the run that lives on the stack of barlistprintout, so it is valid only while that
// call is active; it is null when no printout runs.
barlistprintrun* running = nullptr;
// Set at the end of a printout; a call without lines returns early and leaves the previous result
// standing.
bool lastfailed = false;

const bool barlistprintout_reset_registered = register_state_reset([] {
    running = nullptr;
    lastfailed = false;
});

// Where a printout stops: the common end (nothing drawn, or the document ends) or the exit
// alone (a hand-over that ended the printout itself).
enum class stop { end, exit };
// Thrown by stopat and caught in run(). It is no std::exception, so the handlers in
// barlistprintout would not take it: stopat may be used only below steps().
struct stopped {
    stop at;
};

// Reads the style as it stands now, and the style changes during a run: modulestate puts in the
// chosen one, bendschedule sets -1 for the schedules, layoutswitches may force 2. The same test
// can therefore answer differently before and after those steps.
bool isstyle(int s) { return cfg.barliststyle == s; }
bool schedule() { return choiceset(5) || choiceset(6); }
bool schedulesorunitprice() { return schedule() || choiceset(13); }

std::string unitpricfolder() { return readdatadrive() + "\\Talvern\\DATA\\UNITPRIC\\"; }

// Carries one printout through its steps in a fixed order. The steps share the run record, the
// global print state and the choices, and any step can end the printout by throwing through
// stopat.
class barlistdriver {
  public:
    barlistdriver(barlistprintrun& run, print_session& session) : r(run), session(session) {}

    // A normal finish and stop::end both pass through end(); stop::exit skips it. Both go on to
    // exitstep(). Any other exception leaves here without either, and barlistprintout then calls
    // fail().
    void run() {
        try {
            steps();
            end();
        } catch (const stopped& s) {
            if (s.at == stop::end) end();
        }
        exitstep();
    }
    // The counterpart of end() after an error: the session is dropped instead of finished, the
    // settings kept by copies() are released if copies() was reached, and the shared state is
    // reset as on a normal exit.
    void fail() {
        session.drop();
        if (r.keptsettings) keepprintsettings(false);
        r.keptsettings = false;
        exitstep();
    }

  private:
    barlistprintrun& r;
    print_session& session;
    const barlistprintout_call& c() const { return r.call; }

    [[noreturn]] void stopat(stop at) { throw stopped{at}; }
    [[noreturn]] void nobars() {
        if (c().interactive) msgbox("No Bars For Printout", vbOKOnly, "Barlisting Printout");
        stopat(stop::end);
    }

    // The order matters: the choices decide the style and units, the filters must run before the
    // test for bars, and the print settings are kept before paper and orientation change them.
    void steps() {
        start();
        select();
        if (r.worklines() < 1) nobars();
        // From here qty holds the line's total pieces, and piecesasqty tells the layouts so. The
        // loop starts at 1 because element 0 of the work list is a placeholder. The caller's lines
        // are untouched, since the work list holds copies.
        if ((!c().interactive && !printbatch) || sortscreen.sortnot) {
            for (std::size_t k = 1; k < r.worklist.size(); ++k)
                r.worklist[k].qty = static_cast<std::int32_t>(round_half_even(linetotalpieces(r.worklist[k])));
            r.piecesasqty = true;
        }
        // Load lists and the tag run skip the choices screen, which would otherwise clear choice
        // 16. It is cleared here, because a cancel left over from an earlier printout would stop
        // this one a few lines below.
        const bool tagrunpart = choiceset(19) || choiceset(20) || tagrunprinted;
        if (tagrunpart) setchoice(16, false);
        if (c().interactive && !tagrunpart) choices();
        // Choice 16 is the cancel mark; the printer dialog's cancel sets it too.
        if (choiceset(16)) stopat(stop::end);
        cutlengths();
        site101filter();
        modulestate();
        bendschedule();
        unitsstep();
        // Taken after the filters, so it describes what is left to print. A bend schedule needs at
        // least one bent line; the other printouts need a line of some kind.
        const line_kinds kinds = linekindflags(r.worklist);
        if ((!kinds.bent && choiceset(6)) || (!kinds.bent && !kinds.straight && !kinds.other)) nobars();
        if (c().interactive) printertexts();
        if (choiceset(13)) completejobreport();
        // checklist() does not return: it throws stop::exit after handing over.
        if (choiceset(12)) checklist();
        // The second half: printer dialog, set-up, hand-overs, passes.
        if (c().interactive) {
            showprinterdialog();
            if (printcancelled) {
                setchoice(16, true);
                stopat(stop::end);
            }
        }
        // From here the printout is set up. copies() comes before paper(), so the settings are
        // kept before they change, and handovers() comes after orientation(), because the tag run
        // overrides the orientation.
        nameprint();
        copies();
        styletitle();
        paper();
        layoutswitches();
        orientation();
        handovers();
        notelineandtagid();
        passes();
    }

    // --- Part one: the entry, the selection, the choices ------------------------------------

    void start() {
        printrelcolor = iscustomerporlex();
        printflag6 = iscustomerbruntel();
        setjobroundflag(curjobline);
        printxoffset = 0;
        // With this preference on, the job's own scrap percentage replaces the one in the
        // settings.
        if (cfg.parmline252) cfg.scrappercent = val(curjobline.jobscrap.str());
        printunitprice = false;
        // The default page length; modulestate, paper and layoutswitches replace it, and the last
        // one to apply wins.
        r.pagelength = 72;
    }

    void select() {
        const std::vector<barline>& lines = *c().lines;
        r.worklist.assign(1, barline{});
        // Looks at all the caller's lines, including those the selection below leaves out;
        // checklist() uses the result to decide whether to ask about them.
        for (std::size_t k = 1; k < lines.size(); ++k)
            if (!isblank(lines[k].szgr.str()) && linetotalpieces(lines[k]) == 0) r.zeroqtylines = true;
        // Two rounds put the lines without a rebar size first and those with one after them, each
        // group in its old order. With lines A (rebar), B (not) and C (rebar) the work list
        // becomes B, A, C.
        if ((isstyle(2) || isstyle(5)) && cfg.parmline271) {
            for (int round = 0; round < 2; ++round)
                for (std::size_t k = 1; k < lines.size(); ++k)
                    if (islistedline(lines[k]) && rebarsizeonline(lines[k]) == (round == 1)) r.worklist.push_back(lines[k]);
            return;
        }
        // In detailing mode at this site, lines that islistedline would refuse are taken as well.
        const bool all = cfg.sitecode101 && app.detailingmode;
        for (std::size_t k = 1; k < lines.size(); ++k)
            if (all || islistedline(lines[k])) r.worklist.push_back(lines[k]);
    }

    // Sets the defaults before the inputs form is shown, so choices left from an earlier printout
    // do not carry over into it.
    void choices() {
        setchoice(14, cfg.parmline558);
        setchoice(15, cfg.parmline152);
        setchoice(2, app.imperialmode);
        setchoice(4, app.imperialmode && !cfg.sitecode101);
        for (int e : {5, 6, 7, 8}) setchoice(e, false);
        // The page length for the schedules; modulestate copies it to the run.
        tagprintchoices[9] = 75;
        // Style 0 counts as style 1. The site code then forces 2 and the customer switch forces 5;
        // when both are on, 5 wins because it is set last.
        std::int16_t style = cfg.barliststyle == 0 ? std::int16_t{1} : cfg.barliststyle;
        if (cfg.sitecode101) style = 2;
        if (app.custswitch01) style = 5;
        tagprintchoices[10] = style;
        for (int e : {16, 12, 13, 11}) setchoice(e, false);
        // Choice 11 leads to the recut list in handovers(). It is preset when the release has
        // recut lines or, in a batch, when the job's fabrication rule is neither empty nor NONE.
        if (cfg.hidelenmode) {
            if (filehasrecutlines(c().releasename)) setchoice(11, true);
            const std::string rule = trimvalue(curjobline.fabrule.str());
            if (printbatch && !rule.empty() && !sametext(rule, "NONE")) setchoice(11, true);
        }
        show_frmzBLinputs();
    }

    void cutlengths() {
        if (!(cfg.parmline546 && choiceset(14))) return;
        // A line without a cut length keeps its tag length.
        for (std::size_t k = 1; k < r.worklist.size(); ++k)
            if (r.worklist[k].cutlen > 0) r.worklist[k].taglen = r.worklist[k].cutlen;
    }

    void site101filter() {
        if (!cfg.sitecode101) return;
        // 2 keeps the lines without epoxy and 3 those with it; other values keep everything. An
        // epoxy material code on the release makes all its lines epoxy, so choice 2 then leaves
        // nothing and the printout ends with the no-bars message.
        const std::int16_t which = tagprintchoices[17];
        if (which != 2 && which != 3) return;
        const bool releaseepoxy = isepoxycoating(c().materialcode);
        std::vector<barline> kept(1);
        for (std::size_t k = 1; k < r.worklist.size(); ++k) {
            const bool epoxy = releaseepoxy || isepoxycoating(r.worklist[k].ep.str());
            if ((which == 2 && !epoxy) || (which == 3 && epoxy)) kept.push_back(r.worklist[k]);
        }
        r.worklist = std::move(kept);
        if (r.worklines() < 1) nobars();
    }

    void modulestate() {
        printunitprice = choiceset(13);
        printstyle1rules = cfg.parmline157 && tagprintchoices[10] == 1;
        printflags[0] = 0;
        printrowheight = 13;
        // The chosen style goes into the shared settings, where isstyle() reads it. bendschedule()
        // may replace it with -1 right after, and exitstep() uses tagprintchoices[10] to put it
        // back.
        cfg.barliststyle = tagprintchoices[10];
        printxoffset5 = cfg.barliststyle == 5 ? 2.5 : 0;
        // Unit pricing is tested first, so its 65 rows win over the schedule's page length and the
        // row height stays 13.
        if (choiceset(13)) {
            r.pagelength = 65;
        } else if (schedule()) {
            printrowheight = 5;
            r.pagelength = tagprintchoices[9];
        }
        printdotschedule = choiceset(5);
        printbendschedule = choiceset(6);
    }

    void bendschedule() {
        if (choiceset(6)) {
            // Blanks the type on a line when the next one has the same mark, so the last line of a
            // run keeps it. With marks A1, A1, A1, B2 the type stays on the third A1 and on B2.
            // Only neighbours are compared, so equal marks must already stand together.
            for (std::size_t k = 2; k < r.worklist.size(); ++k) {
                const std::string mark = r.worklist[k].mark.str();
                if (!isblank(mark) && sametext(mark, r.worklist[k - 1].mark.str())) r.worklist[k - 1].typ = "";
            }
        }
        if (!schedule()) return;
        // With -1 the isstyle() tests for the numbered styles all fail, so a schedule skips their
        // special cases, while tests such as "below 4" still hold. exitstep() restores the chosen
        // style.
        cfg.barliststyle = -1;
        if (choiceset(6))
            r.bendheadingwanted = msgbox("Print Heading for this Bend Schedule", vbYesNo | vbDefaultButton2,
                                         "Bend Schedule Heading") == vbYes;
    }

    // Runs once before the dialogs and again in each units pass, because passes() may switch
    // choices 2 and 4 and layoutswitches() may have changed the style and preference 134 since.
    void unitsstep() {
        printweightunits[0] = choiceset(2) != app.imperialmode;
        if (choiceset(4) == app.imperialmode) {
            printweightunits[1] = false;
            printwtfactor = 1;
        } else {
            printweightunits[1] = true;
            // Converts from the program's own unit to the printed one: 100 lb prints as 45.36 kg,
            // and 100 kg as 220.46 lb.
            printwtfactor = app.imperialmode ? 0.4536 : 2.2046;
        }
        printwtunit = choiceset(4) ? "LB" : "KG";
        // An empty unit text suits the list styles, and the schedules too, since their style is
        // -1.
        if (cfg.barliststyle < 4 && (cfg.parmline134 || choiceset(8))) printwtunit.clear();
    }

    // The document's name: the printout and the release it is of (the number alone, without
    // the descriptor a batch entry carries).
    void nameprint() {
        const bool loadlist = choiceset(19) || choiceset(20) || tagrunprinted;
        std::string release = trimvalue(c().releasename);
        // Cuts at the first blank, so "1234 EAST" names the document 1234.
        if (const std::size_t blank = release.find(' '); blank != std::string::npos) release.resize(blank);
        if (release.empty()) release = currentlistname();
        nameprintout(!loadlist                         ? "Bar List"
                     : tagrunprinted && !choiceset(20) ? "Master Bundle Check List"
                                                       : "Load List",
                     release);
    }

    void printertexts() {
        const std::string tracked = findprintername(cfg.parmline490);
        if (choiceset(20) && cfg.jobtrackerused && !tracked.empty())
            VSPrinter().set_device(tracked);
        else if (!isblank(cfg.parmline609))
            VSPrinter().set_device(findprintername(cfg.parmline609));
        // Read back after the choice above, so the printer name shown is the one the print
        // document holds.
        printername = VSPrinter().device();
        printaskorientation = false;
        printaskcopies = true;
        printshowfont = true;
        printcancelled = false;
        printcopies = cfg.parmline174;
        printtitle = "Bar List Printout";
        if (choiceset(19) || choiceset(20) || tagrunprinted) {
            printcopies = cfg.printcopiesdefault;
            printtitle = "Load List Printout";
            if (tagrunprinted)
                printtitle = (choiceset(20) ? "Load List Printout for control code "
                                            : "Master Bundle Check List Printout for control code ") +
                             loadlisttitle;
        }
        // Schedules count as list styles here, their style being -1. Sizes that are not usable
        // fall back: a list size of 0 gives 7.2, and a print size of 7 or less gives 10.5. Unit
        // pricing then takes 11 with the list font.
        const bool listfont = cfg.barliststyle == 5 || cfg.barliststyle < 4;
        const std::string name = listfont ? cfg.listfontname : cfg.printfontname;
        double size = listfont ? (cfg.printlinespacing > 0 ? cfg.printlinespacing : 7.2)
                               : (cfg.printfontsize > 7 ? cfg.printfontsize : 10.5);
        if (choiceset(13)) size = 11;
        printfont = printfontcaption(choiceset(13) ? cfg.listfontname : name, size);
        if (choiceset(13)) unitpricingprompts();
        printheaderfield = datetommddyy(system_date_text());
        // A blank answer keeps today's date, already set above.
        if (cfg.barliststyle == 4 && !choiceset(13) && cfg.parmline266) {
            const std::string answer = inputbox("Enter Landscape Barlist Date", "Landscape Bar List", printheaderfield);
            if (!isblank(answer)) printheaderfield = datetommddyy(answer);
        }
    }

    void unitpricingprompts() {
        r.shipmentfilter = inputbox(ffieldcaption("Enter Shipment Number to match F Field (empty=all lines)"),
                                    "Unit Pricing List");
        r.freighttext = inputbox("Enter Freight Price per Ton", "Unit Pricing List");
        // The price is read whole: one that is no number is said, and nothing is printed.
        if (const std::string why = outsidenumberfault(r.freighttext); !isblank(r.freighttext) && !why.empty()) {
            saytypedvaluerefused("Freight Price per Ton", r.freighttext, why, "a price per ton");
            stopat(stop::end);
        }
        r.taxtext = inputbox("Enter Tax, example: 15% VAT", "Unit Pricing List");
        // Asks until the name is blank or names an existing file. The bound keeps the loop finite,
        // and since a refused name is cleared, running out of rounds leaves no special file and
        // layout() falls back to the job's pricing.
        for (int round = 0; round < 1000; ++round) {
            r.specialpricingfile =
                trimvalue(inputbox("Enter Special Pricing File name (or leave empty)\r\nExamples:  CASH  CONTRACT  GROUP1",
                                   "Unit Pricing List"));
            if (isblank(r.specialpricingfile)) break;
            // A name is only ever looked up inside the pricing folder.
            if (is_safe_file_name(r.specialpricingfile) && fileexists(unitpricfolder() + r.specialpricingfile)) break;
            playerrorsound();
            msgbox(r.specialpricingfile + ": Special Pricing File NOT FOUND", vbOKOnly);
            r.specialpricingfile.clear();
        }
    }

    void completejobreport() {
        if (msgbox("Unit Price Report for the Complete Job", vbYesNo | vbDefaultButton2) != vbYes) return;
        r.completejob = true;
        // The placeholder plus one blank line: if no release qualifies, the report still has a
        // line to print instead of the selected release's bars.
        r.worklist.assign(2, barline{});
        const std::string startanswer = inputbox("Enter Starting tag Date", "", "ALL");
        const bool alldates = sametext(startanswer, "ALL");
        std::string first, last;
        if (alldates) {
            r.tagdatestext = "For All Tag Dates";
        } else {
            first = datetommddyy(startanswer);
            last = datetommddyy(inputbox("Enter Ending Tag Date", "", datetommddyy(system_date_text())));
            // A start or end date that cannot be turned into a date ends the printout.
            if (first.empty() || last.empty()) stopat(stop::end);
            r.tagdatestext = "For Tag Dates " + first + " thru " + last;
        }
        std::vector<relline> releases;
        fgetahrellst(trimvalue(curjobline.Jobnumber.str()), releases);
        std::vector<std::string> names;
        for (std::size_t k = 1; k < releases.size(); ++k) {
            const std::string name = ucase(trimvalue(releases[k].Releasenumber.str()));
            if (name.empty()) continue;
            // With a date range, releases without a tag date are left out; with ALL they are kept.
            if (!alldates) {
                const std::string tagged = datetommddyy(releases[k].datetagged.str());
                if (tagged.empty() || !datebetween(tagged, first, last)) continue;
            }
            names.push_back(name);
        }
        if (names.empty()) return;
        std::int32_t count = 0;
        // The merged bars of the named releases replace the work list; with none loaded it goes
        // back to the single blank line.
        r.worklist.assign(1, barline{});
        loadbarlistsmerged(names, r.worklist, count);
        if (count > 0)
            sortandaccumulate(r.worklist, 99);
        else
            r.worklist.assign(2, barline{});
    }

    // A batch takes the caller's full lines without asking. An interactive run asks only if there
    // are zero-quantity lines, and otherwise takes the full lines too; a run that is neither
    // prints the filtered work list.
    void checklist() {
        bool withzero = false;
        if (printbatch)
            withzero = true;
        else if (c().interactive && r.zeroqtylines)
            withzero = msgbox("Include lines with QTY=0 ?", vbYesNo | vbQuestion | vbDefaultButton2,
                              "Check List Printout") == vbYes;
        else
            withzero = c().interactive;
        barlistprintoutlinks().checklistprintout(r, withzero ? *c().lines : r.worklist);
        // In a batch the choice stays set for the entries that follow.
        if (!printbatch) setchoice(12, false);
        stopat(stop::exit);
    }

    // --- Part two: set-up, hand-overs, passes -------------------------------------------------

    void copies() {
        keepprintsettings(true);
        r.keptsettings = true;
        // copiesmade is how often the passes draw the list. If the printer accepts the wanted
        // number it drops to 1: for 3 copies, a device that reports 3 back gets one drawing, and
        // one that reports 1 gets three. With printrelcolor the copies are drawn one by one.
        r.copiesmade = printcopies;
        if (!printrelcolor && cfg.parmline168) r.copiesmade = 1;
        if (!printrelcolor && r.copiesmade > 1) {
            setprintcopies(r.copiesmade);
            if (VSPrinter().copies() >= r.copiesmade) r.copiesmade = 1;
        }
        if (r.copiesmade < 1) r.copiesmade = 1;
    }

    void styletitle() {
        if (!(cfg.parmline413 && isstyle(2) && !schedulesorunitprice())) return;
        const std::string answer = inputbox("Enter Barlist Title", "Bar List Heading", "**** BAR SCHEDULE ****");
        if (!isblank(answer)) r.barlisttitle = trimvalue(answer);
    }

    void paper() {
        setpaperbinfromsetup();
        // Runs after modulestate(), so legal paper's 102 rows replace the earlier length.
        // Schedules match none of these styles and stay on letter paper with their own length.
        if (cfg.parmline299 && (isstyle(1) || isstyle(2) || isstyle(5))) {
            setpaperlegal();
            r.pagelength = 102;
        } else {
            setpaperletter();
        }
    }

    void layoutswitches() {
        printpageflags[0] = 0;
        printlaserlayout = false;
        const bool style125 = isstyle(1) || isstyle(2) || isstyle(5);
        // The site's layout forces style 2 and sets its own row height and page length over those
        // of paper(). Clearing preference 134 lets the weight unit return when unitsstep() runs
        // again.
        if (cfg.sitecode101 && style125) {
            printrowheight = 19;
            r.pagelength = 76;
            printlaserlayout = true;
            cfg.barliststyle = 2;
            cfg.parmline134 = false;
        } else if (cfg.parmline288 == 2 && !schedulesorunitprice() && style125) {
            // Asks printpass() for a counting pass ahead of the real one.
            printpageflags[0] = 1;
        }
    }

    void orientation() {
        const bool portrait =
            choiceset(19) || choiceset(20) || choiceset(13) || (!choiceset(11) && cfg.barliststyle != 4);
        VSPrinter().set_orientation(portrait ? 0 : 1);
    }

    // Returns only when the bar list itself is to be printed; otherwise another printout does the
    // work and the run stops here. The tag run is tested first because choice 20 means a different
    // hand-over inside it.
    void handovers() {
        barlistprintout_links& links = barlistprintoutlinks();
        if (tagrunprinted) {
            if (choiceset(20)) {
                VSPrinter().set_orientation(0);
                links.printloadlist(r);
            } else {
                VSPrinter().set_orientation(1);
                links.printmasterbundlechecklist(r);
            }
        } else if (choiceset(20)) {
            links.printloadlist(r);
            links.jtmtagnumberslistwrite(trimvalue(c().releaserecord.Releasenumber.str()));
        } else if (choiceset(19)) {
            links.workorderprintout(r);
        } else if (choiceset(11)) {
            links.recutlistprintout(r);
        } else {
            return;
        }
        stopat(stop::end);
    }

    void notelineandtagid() {
        if (!c().interactive || schedulesorunitprice()) return;
        // The note is cut to 75 characters and is not asked for when pages are counted first or in
        // a batch.
        if ((isstyle(1) || isstyle(2)) && printpageflags[0] == 0 && !printbatch)
            r.noteline = inputbox("If you want a note line at the top of page 1,\r\nEnter it now", "Enter Note Line")
                             .substr(0, 75);
        if (app.custswitch01 || app.custswitch51 || (isstyle(4) && cfg.tagvariation20)) {
            const std::string prompt = trimvalue(filenamenodat(c().releasename)) + "\r\n" + trimvalue(c().jobname) +
                                       "\r\n" + trimvalue(c().customername) + "\r\n" +
                                       trimvalue(c().materialusage) + "\r\n\r\n" +
                                       "For Barlist Heading, Enter Tag ID# below:\r\n";
            const std::string jobname = trimvalue(c().jobname), customer = trimvalue(c().customername);
            // The suggested ID is the first letter of the job name and of the customer: job
            // "Bridge" for "Harbor" gives "BH". An empty name adds nothing.
            const std::string initial = jobname.substr(0, 1) + customer.substr(0, 1);
            r.tagidtext = inputbox(prompt, "Enter from 1 to 4 Characters to print on the Barlist Heading", initial);
        }
    }

    void passes() {
        const bool landscape = cfg.barliststyle == 4 && !choiceset(13);
        const bool bothunits = choiceset(3) && !choiceset(13);
        // With choice 3 the list is drawn twice, first in imperial units and then in metric;
        // without it the loop ends after one pass.
        for (r.unitspass = 1; r.unitspass <= 2; ++r.unitspass) {
            if (bothunits) {
                setchoice(2, r.unitspass == 1);
                setchoice(4, r.unitspass == 1);
            }
            unitsstep();
            eighths();
            varygroups();
            if (landscape)
                landscapeprintout();
            else
                printpass();
            if (!bothunits) break;
        }
        if (landscape) stopat(stop::exit);
    }

    void eighths() {
        // Asked only when a metric program prints converted lengths, so with both units the
        // question belongs to the first pass.
        if (cfg.vistrelorders && cfg.eighthsoption && app.metricmode && printweightunits[0])
            printflag7 = msgbox("Print eighths in this barlist", vbYesNo | vbDefaultButton2, "Barlist - Use Eighths") ==
                         vbYes;
    }

    void varygroups() {
        if (!(isstyle(1) || isstyle(2) || isstyle(4)) || schedulesorunitprice() || sortopts.sortopt4) return;
        bool found = false;
        const bool together = checkvarygroups(r.worklist, found);
        // Style 4 asks as soon as a vary group is found; styles 1 and 2 ask only if
        // checkvarygroups also returns true. A batch prints the messages without asking.
        if (!found || !(together || isstyle(4))) return;
        if (printbatch) {
            r.varysuppress = false;
            return;
        }
        r.varysuppress = msgbox("Print 'Vary Group Follows' messages?", vbYesNo,
                                "Print 'Vary Group Follows' messages") != vbYes;
    }

    void landscapeprintout() {
        // Every copy prints the bar-list numbers the first copy took.
        barlistnumbersstart();
        for (std::int16_t copy = 1; copy <= r.copiesmade; ++copy) {
            barlistnumberscopy();
            if (cfg.parmline37 != 0)
                if (const std::optional<std::int16_t> first = barlistnumberfirst())
                    currelline.dwgno = strnumberpadded(*first);
            barlistprintoutlinks().deliverylistprintout(r, copy);
        }
        if (!printbatch) {
            saveparmlines({28}, [] { parmslines.setvaluenumber(28, 4); });
            tagrunapplyparms();
        }
    }

    void printpass() {
        printxoffset = 0;
        // The schedules and the unit price listing keep the same left offset: at 0 their grids
        // and headings began at the paper's edge.
        if (isstyle(1) || isstyle(2) || schedulesorunitprice()) printxoffset = 10 * cfg.parmline547;
        // The pre-printed forms of style 3 keep their places.
        printtopoffset = isstyle(3) ? 0 : 90;
        if (printpageflags[0] != 0) {
            {
                // The same layout runs once to count. What it leaves in printflags[0] is kept in
                // printpageflags[2], and printflags[0] must return to 0 or the real pass would go
                // on from the counted value.
                const counting_scope counting;
                printpageflags[1] = 1;
                layout(true);
            }
            printpageflags[2] = printflags[0];
            printflags[0] = 0;
            printpageflags[1] = 0;
        }
        layout(false);
    }

    void layout(bool counting) {
        // Cleared first because layout() can run several times for one run.
        r.epoxyinlist = false;
        if (cfg.sitecode101)
            for (std::size_t k = 1; k < r.worklist.size(); ++k)
                if (ucase(trimvalue(r.worklist[k].ep.str())).starts_with("E")) r.epoxyinlist = true;
        if (choiceset(13)) {
            // The special file comes first, then the job number. A name that is blank, not a plain
            // file name or has no file in the pricing folder falls back to "default".
            std::string name = isblank(r.specialpricingfile) ? trimvalue(c().jobnumber) : r.specialpricingfile;
            if (isblank(name) || !is_safe_file_name(name) || !fileexists(unitpricfolder() + name)) name = "default";
            fgetunitpricfile(unitpricfolder() + name, r.unitpricetable);
        }
        // A counting pass must not open a part in the session, since it draws nothing to print.
        if (!counting) session.beginpart();
        if (choiceset(7) && !schedulesorunitprice()) {
            onlytotalspage(r);
            return;
        }
        printlistcopies(r);
    }

    // --- The end ---------------------------------------------------------------------------------

    void end() {
        // In a batch, or when the caller keeps the document open, it is left unfinished so that
        // more can be added to it.
        if (!c().keepdocopen && !printbatch) session.finish(false);
        if (r.keptsettings) keepprintsettings(false);
        r.keptsettings = false;
    }

    // Runs after every outcome, failure included, so that the next printout does not inherit the
    // -1 style, the offsets or the work list.
    void exitstep() {
        r.worklist.assign(1, barline{});
        if (cfg.barliststyle < 0) cfg.barliststyle = tagprintchoices[10];
        printxoffset5 = 0;
        printtopoffset = 0;
    }

    static std::string strnumberpadded(std::int16_t n) {
        // A blank stands where a minus sign would, then the text is filled to 8 characters: 57
        // becomes a blank, 57 and five blanks. A 16-bit number needs at most 6, so nothing is cut
        // off.
        std::string t = (n >= 0 ? " " : "") + std::to_string(n);
        t.resize(8, ' ');
        return t;
    }
};

} // namespace

barlistprintrun* currentbarlistrun() { return running; }
bool barlistprintoutfailed() { return lastfailed; }

void barlistprintout(const barlistprintout_call& call) {
    if (!call.lines) return;
    barlistprintrun run;
    run.call = call;
    // The outer run is remembered and put back at the end, so a printout started from within
    // another leaves the outer one current.
    barlistprintrun* outer = running;
    running = &run;
    // Declared before the driver, which holds references to its session and to the run; both must
    // outlive it.
    printsession_scope scope;
    barlistdriver driver(run, scope.session());
    std::string failure;
    try {
        driver.run();
    } catch (const printout_failure& f) {
        failure = f.what();
    } catch (const std::exception& e) {
        failure = std::string("The bar-list printout stopped: ") + e.what();
    }
    // The session is dropped before the message is shown, so the box appears with the failed
    // printout already cleaned up.
    if (!failure.empty()) {
        driver.fail();
        msgbox(failure, vbOKOnly | vbExclamation, "Barlisting Printout");
    }
    lastfailed = !failure.empty();
    running = outer;
}

barlistprintout_call barlistcallforcurrent(const std::vector<barline>& lines, std::string_view jobnumber) {
    const jobrelheader h = getjobrelheader();
    barlistprintout_call call;
    // Only the address is stored: the vector must live until the printout made from this call has
    // returned.
    call.lines = &lines;
    call.spare = "0";
    call.jobnumber = trimvalue(jobnumber);
    call.releasename = h.releasenumber;
    call.customername = h.customer;
    call.jobname = h.jobname;
    call.materialusage = h.materialusage;
    call.drawingnumber = h.dwgno;
    call.materialcode = h.matcode;
    call.gradetext = h.grade;
    call.releasenotes = h.notes;
    call.interactive = true;
    call.keepdocopen = false;
    call.jobrecord = curjobline;
    call.releaserecord = currelline;
    return call;
}

} // namespace tlv
