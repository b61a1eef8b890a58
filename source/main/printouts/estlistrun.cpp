// The estimating list printout's run.
#include "printouts/estlistrun.h"

#include "barlist/fcnlines.h"
#include "barlist/linecheck.h"
#include "barlist/linecompare.h"
#include "barlist/linevalues.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/formshow.h"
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
#include "printouts/estlistframe.h"
#include "printouts/estlistlines.h"
#include "printouts/estlisttotals.h"
#include "printouts/frmzelinputs.h"
#include "printouts/printsession.h"
#include "records/jobline.h"
#include "store/smallsettings.h"
#include "weights/lineweight.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace tlv {

namespace estlistrun {

// The choice accepted last, offered as the default the next time. Only 1 to 4 are stored, so
// giving up leaves it as it was.
int lastexpansion = 1;
const bool lastexpansionreset = register_state_reset([] { lastexpansion = 1; });

std::string crlf2() { return "\r\n\r\n"; }

// The expansion choice 1 to 4, or 0 when the user gave up.
int askexpansion() {
    const std::string prompt = "1) Expand printout with : Function Inputs ONLY" + crlf2() +
                               "2) Expand printout with : Generated Barlines ONLY" + crlf2() +
                               "3) Expand printout with : Function Inputs and Barlines" + crlf2() +
                               "4) Replace each Function with its Generated Barlines" + crlf2() +
                               "Please indicate your choice 1-4 below:" + crlf2();
    // Ends only on a usable answer: 3 is kept as the next default and returned, 0 or blank returns
    // 0, and 7 sounds the error and asks again.
    for (;;) {
        const std::string answer = inputbox(prompt, "Estimating Printout Expansion Choice", std::to_string(lastexpansion));
        // Read whole: a text that is no whole number is said and asked again; blank gives up.
        bool blank = false;
        const std::optional<double> typed = typedcountanswer(answer, "expansion choice", "1 to 4, or 0", &blank);
        if (!typed && !blank) continue;
        const double n = typed.value_or(0);
        if (n == 0) return 0;
        if (n >= 1 && n <= 4) {
            lastexpansion = static_cast<int>(n);
            return lastexpansion;
        }
        playerrorsound();
    }
}

// Unlike the expansion question this one cannot be given up: a blank answer sounds the error and
// is asked again, so the result is always 1 to 4. The flags tell whether some line has text in the
// LA, EP and A/D columns.
int askfchoice(bool la, bool ep, bool ad) {
    auto note = [](bool has, const char* what) {
        return std::string(has ? "Note: There is an " : "Note: The ") + what +
               (has ? " value in one or more lines" : " value is currently EMPTY in all lines");
    };
    const std::string prompt = std::string("There are line(s) with a value in the F field.") + "\r\n" +
                               "The F column is normally not printed" + crlf2() +
                               "1) Substitute the F column for the LA column" + "\r\n" + note(la, "LA") + crlf2() +
                               "2) Substitute the F column for the EP column" + "\r\n" + note(ep, "EP") + crlf2() +
                               "3) Substitute the F column for the A/D column" + "\r\n" + note(ad, "A/D") + crlf2() +
                               "4) Omit the F column for this printout" + crlf2() +
                               "Please indicate your choice below:" + crlf2();
    // Suggests the first column that is empty in all lines, where the substitution hides nothing:
    // with LA in use and EP empty it is 2. With all three in use it is 4, leaving F out.
    const int initial = !la ? 1 : !ep ? 2 : !ad ? 3 : 4;
    for (;;) {
        const std::string answer = inputbox(prompt, "Estimating Printout F field choice", std::to_string(initial));
        // Read whole: a text that is no whole number is said and asked again.
        bool blank = false;
        const std::optional<double> typed = typedcountanswer(answer, "F field choice", "1 to 4", &blank);
        if (!typed && !blank) continue;
        if (typed && *typed >= 1 && *typed <= 4) return static_cast<int>(*typed);
        playerrorsound();
    }
}

std::string todaytext() {
    const QDateTime now = QDateTime::currentDateTime();
    std::string t = QLocale::c().toString(now, "dddd, MMM d yyyy").toStdString();
    if (!cfg.parmline529) t += " " + QLocale::c().toString(now, "hh:mm AP").toStdString();
    return t;
}

// The run's end on every way out: the export file closed and reported, the settings put back.
// The list's first heading line stands one line (180 twips) below the paper's top, its
// letters inside the top quarter inch: every item is drawn that much lower while the list
// prints, from an origin put back at its end.
constexpr double toplower = 180;

// The destructor does the work, so each return of runlist and an exception passing through it are
// covered. Each flag is set only after its step has succeeded, and only those steps are undone.
struct runend {
    bool exportopened = false;
    std::string exportpath;
    bool keptsettings = false;
    bool originset = false;
    double keptorigin[2] = {0, 0};
    // Keeps the origin before moving it, so it may be called once per run: a second call would
    // keep the lowered origin and leave later printouts 180 twips too low.
    void lower() {
        printdoc& d = VSPrinter();
        keptorigin[0] = d.originx();
        keptorigin[1] = d.originy();
        d.set_origin(keptorigin[0], keptorigin[1] + toplower);
        originset = true;
    }
    ~runend() {
        if (originset && VSPrinter_loaded()) VSPrinter().set_origin(keptorigin[0], keptorigin[1]);
        if (exportopened) {
            const bool whole = estexportclose();
            if (whole) {
                std::string text = estexportmessage(exportpath);
                const std::string missing = estnotcomputedtext();
                if (!missing.empty()) text += "\r\n" + missing + ": their rows have no bars.";
                msgbox(text, vbOKOnly, "Estimating Barlines Exported");
            } else {
                playerrorsound();
                msgbox("The export file " + exportpath + " could not be written completely.", vbOKOnly | vbCritical,
                       "Estimating Barlines Export");
            }
        }
        if (keptsettings) keepprintsettings(false);
    }
};

} // namespace estlistrun

// Job tracking goes first and gives 70 whatever the other arguments are. Compression multiplies
// the count: 60 becomes 150 by the factor 2.5, while 66 becomes 138.6 by the factor 2.1 and rounds
// to 139.
std::int32_t estlastlinefor(std::int32_t lines, bool compress, bool tracking) {
    if (tracking) return 70;
    if (!compress) return lines;
    return static_cast<std::int32_t>(round_half_even(lines * (lines < 65 ? 2.5 : 2.1)));
}

// An empty result means no export; runlist then prints the list without opening a file. The job
// number is put in capitals before it is tested as a file name.
std::string estexportpath(std::string_view jobnumber) {
    const std::optional<std::string> name = safe_file_name(ucase(jobnumber));
    if (!name || name->empty()) return "";
    std::string folder = trimvalue(cfg.estcsvfolder);
    // A setting counts only when its second character is a colon; the length test keeps shorter
    // texts from being indexed. "D:\LISTS" gets its closing backslash here, because the file name
    // is appended directly.
    if (folder.size() >= 2 && folder[1] == ':') {
        if (!folder.ends_with("\\")) folder += "\\";
    } else {
        folder = cfg.datadrive + "\\TALVERN\\DATA\\ESTIMATE\\EXPORT\\";
    }
    return folder + *name + ".CSV";
}

// The steps follow the way the file is written: fields are parted by commas alone and never
// quoted, hence the comma delimiter and the qualifier {NONE}.
std::string estexportmessage(const std::string& path) {
    const std::string nl = "\r\n";
    return "Your Excel compatible file with all barlines from this Estimate is: " + nl + nl + path + nl + nl +
           "To open in Excel: " + nl + "Open and Run Excel by itself, not by clicking on a file name." + nl +
           "Click on DATA." + nl + "Click on FROM TEXT." + nl + "Browse to, then click on " + path + nl +
           "Click on IMPORT." + nl + "Accept DELIMITED, click on NEXT." + nl +
           "Click to REMOVE TAB, then click on COMMA." + nl + "Change TEXT QUALIFIER to {NONE}. Click NEXT." + nl +
           "Choose TEXT, not GENERAL." + nl + "Click on the LENGTH column to highlight that column. Click TEXT." +
           nl + "Click FINISH." + nl + "Click OKAY." + nl;
}

// Reads the current job and release records, so both must be loaded before the call. Members not
// set here, such as the report mode and tracking switches, keep the defaults of estlist_call.
estlist_call estlistcallforcurrent(std::string_view) {
    estlist_call c;
    c.jobnumber = curjobline.Jobnumber.str();
    c.releasename = currelline.Releasenumber.str();
    c.customer = curjobline.customer.str();
    c.jobname = curjobline.Jobname.str();
    c.location = curjobline.Citystzip.str();
    if (!isblank(currelline.Materialusage)) c.location += "  " + currelline.Materialusage.str();
    c.drawing = currelline.dwgno.str();
    c.matcode = currelline.Matcode.str();
    c.grade = currelline.grade.str();
    return c;
}

namespace estlistrun {

// The questions that can end the run early come before the print session opens. Then the working
// copy is built and one of three ways is taken: the caller's chart alone in report mode, the
// totals alone, or the list and then the totals. `chart` is what prints in report mode and is
// filled otherwise.
void runlist(const std::vector<barline>& callerlines, const estlist_call& call, totals_chart& chart) {
    estlist_state& s = estlist();
    s = estlist_state{};
    s.call = call;
    // Saved over the rebuilding of the totals state below, which would otherwise drop the caller's
    // choice of quantities instead of percentages.
    const bool qty = esttotals().estlistqty; // set by the job report that calls
    esttotals() = esttotals_state{};
    esttotals().estlistqty = qty;
    // Declared before the print session's scope and so destroyed after it: the session closes
    // first, then the origin, the export and the settings are dealt with.
    runend end;

    printername = VSPrinter().device();
    printcancelled = false;
    printaskorientation = false;
    printportrait = false;
    printaskcopies = true;
    printcopies = 1;
    printtitle = "Estimating List";
    printshowfont = true;
    printfont = printfontcaption(cfg.listfontname, estlistfontsize());
    estchoices.estlenimperial = app.imperialmode;
    // Cleared because report mode does not show the choices form: a cancel left from an earlier
    // list would end the report at the test below.
    estchoices.estcancelled = false;
    nameprintout(call.reportmode ? call.reporttitle : std::string("Estimating List"),
                 trimvalue(curjobline.Jobnumber.view()));
    if (call.reportmode) {
        printtitle = call.reporttitle;
        estchoices.estlenimperial = !app.parmsossizemode;
    } else {
        showestlistchoices();
    }
    if (estchoices.estcancelled) return;

    estlist_listing how;
    how.grade = call.grade;
    if (!call.reportmode && estchoices.estexpanded && !estchoices.esttotalsonly && !estchoices.estsubtotalsbyf) {
        how.expansion = askexpansion();
        if (how.expansion == 0) return;
    }
    if (!call.reportmode && estchoices.estexportcsv) {
        estchoices.estexpanded = true;
        // Overrides the answer given above, so the export holds generated bars in place of
        // function lines wherever the bars are known.
        how.expansion = 4;
        const std::string path = estexportpath(call.jobnumber);
        if (!path.empty()) {
            makefolder(folderpart(path));
            std::string why;
            if (estexportopen(path, why)) {
                end.exportopened = true;
                end.exportpath = path;
            } else {
                playerrorsound();
                msgbox("The export file " + path + " could not be opened (" + why +
                           "). The estimating list prints without it.",
                       vbOKOnly | vbExclamation, "Estimating Barlines Export");
            }
        }
    }
    s.halfspacing = false;
    // A setting of 0 means 60; others are held between 40 and 80, so 30 gives 40. The limits apply
    // before the compression factor, which can take the result well past 80.
    s.lastline = estlastlinefor(std::clamp<std::int32_t>(cfg.parmline66 ? cfg.parmline66 : 60, 40, 80),
                                estchoices.estcompress, call.trackingmarks);

    showprinterdialog();
    if (printcancelled) return;
    keepprintsettings(true);
    end.keptsettings = true;

    // Units.
    if (estchoices.estlenimperial == app.imperialmode) {
        s.lenconverted = false;
        s.weightfactor = 1;
    } else {
        s.lenconverted = true;
        // Converts from the program's own unit to the printed one: 1000 lb print as 453.6 kg, and
        // 1000 kg as 2204.6 lb.
        s.weightfactor = app.imperialmode ? 0.4536 : 2.2046;
    }
    // Outside report mode the weight unit is a choice of its own and replaces the factor derived
    // from the length unit, so the two can differ. The site codes on the next line win over both,
    // in report mode too.
    if (!call.reportmode) s.weightfactor = estchoices.estweightlbs == app.imperialmode ? 1 : app.imperialmode ? 0.4536 : 2.2046;
    if ((cfg.sitecode101 || cfg.sitecode102) && app.imperialmode) s.weightfactor = 0.4536;

    if (app.hardmetricsizes && (estchoices.esttotalsonly || estchoices.estsubtotalsbyf))
        esttotals().softmetricweights = msgbox("Convert Total Weights to Soft Metric Sizes?",
                                               vbYesNo | vbQuestion | vbDefaultButton2, "Estimating Totals Printout") == vbYes;
    if (cfg.parmline404) {
        const std::string answer = inputbox("For heading, Enter Estimate List Date", "Estimate List Date", todaytext());
        s.listdate = trimvalue(answer).size() <= 8 ? datetommddyy(trimvalue(answer)) : answer;
    }

    printsession_scope scope;
    end.lower();
    if (printcopies >= 2) setprintcopies(printcopies);
    setpaperbinfromsetup();
    setpaperletter();
    VSPrinter().set_orientation(0);
    if (!isblank(cfg.listfontname)) VSPrinter().set_fontname(trimvalue(cfg.listfontname));
    scope.session().beginpart();

    // The working copy.
    std::vector<barline> work{barline{}};
    std::vector<barline> original;
    if (!call.reportmode) {
        // The totals are worked out from the function lines themselves, not from the bars put in
        // their place, so the lines as received are kept beside the working copy.
        if (how.expansion == 4) original = callerlines;
        for (std::size_t i = 1; i < callerlines.size(); ++i) {
            barline line = callerlines[i];
            if (isemptybarline(line)) continue;
            barline probe = line;
            if (app.estimatingmode && hasfcncode(probe) && !iscommentline(probe) && !lineweightknown(probe, app.imperialmode))
                ++s.notcomputed;
            if (how.expansion == 4 && hasfcncode(probe) && !iscommentline(probe)) {
                std::vector<barline> bars{barline{}};
                double weight = 0;
                const fcnbars_outcome outcome = fcngeneratebarlines(probe, bars, weight);
                if (outcome.complete() && bars.size() > 1) {
                    // The first bar takes over the function line's comment, number, structure and
                    // A/D text, so a structure that starts at the function line still starts in
                    // the list.
                    bars[1].comment = line.comment;
                    bars[1].line = line.line;
                    bars[1].structure = line.structure;
                    bars[1].adde = line.adde;
                    for (std::size_t k = 1; k < bars.size(); ++k) work.push_back(bars[k]);
                    bool error = false, changed = false;
                    checkbarlistline(probe, static_cast<std::int16_t>(i), true, error, false, changed);
                    continue;
                }
                // Bars not known: the function line stays, its weight reads "Not Calc".
            }
            bool error = false, changed = false;
            // `i` is the position in the caller's list; positions in `work` differ once empty
            // lines are skipped or bars are inserted.
            checkbarlistline(line, static_cast<std::int16_t>(i), true, error, false, changed);
            work.push_back(line);
        }
    }
    // The totals add their own line count to this value to place each row.
    s.firstline = estchoices.estcompress ? 18 : 13;
    setpaperletter();
    estprintat(" ", 0, 0, false);

    if (call.reportmode) {
        esttotalsheading();
        esttotals().bodyline = 0;
        esttotals().chart = &chart;
        printtotalsblock();
        estpagenumber();
        scope.session().finish(false);
        return;
    }
    if (estchoices.esttotalsonly || estchoices.estsubtotalsbyf) {
        esttotalspart(work, how.expansion == 4 ? &original : nullptr, chart);
        scope.session().finish(false);
        return;
    }
    bool hasf = false, hasla = false, hasep = false, hasad = false;
    for (std::size_t i = 1; i < work.size(); ++i) {
        hasf = hasf || !isblank(work[i].fab);
        hasla = hasla || !isblank(work[i].lab);
        hasep = hasep || !isblank(work[i].ep);
        hasad = hasad || !isblank(work[i].adde);
    }
    // Asked only when some line has an F value; otherwise the default 4 leaves the column out.
    if (hasf) how.fchoice = askfchoice(hasla, hasep, hasad);
    estlistlines(work, how);
    // Closed before the totals because estprintrow writes to an open export file, and the totals
    // use it for the comments printed after them.
    estexportclose(); // a failed write is reported by the run's end
    esttotalspart(work, how.expansion == 4 ? &original : nullptr, chart);
    scope.session().finish(false);
}

} // namespace estlistrun

// When the message shows, runlist has been left and its locals are destroyed. A run the user
// cancelled returns normally and shows nothing here.
void estimatinglistprint(const std::vector<barline>& callerlines, const estlist_call& call, totals_chart& chart) {
    std::string failure;
    try {
        estlistrun::runlist(callerlines, call, chart);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (failure.empty()) return;
    // The document is dropped unseen; the run's end has closed the export and put the print
    // settings back.
    if (VSPrinter_loaded()) release_VSPrinter();
    msgbox("The estimating list stopped: " + failure, vbOKOnly | vbExclamation, "Estimating List");
}

void install_estimatinglist(std::function<void()> browse) {
    formshowtargets().showestlistchoices = [] { show_frmzELinputs(); };
    install_estlist_browse(std::move(browse));
}

} // namespace tlv
