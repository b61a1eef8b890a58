// The Barlisting Menu and the Misc. Menu of the bar-list screen, and the screen's hand-offs to
// the printouts and runs they start.
#include "barlistscreen/barlstmenus.h"

#include "barlist/filescan.h"
#include "barlist/linevalues.h"
#include "barlist/sortaccumulate.h"
#include "barlistscreen/barlstlinks.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/linerangetotals.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/formshow.h"
#include "common/listname.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/jobtotals.h"
#include "store/lastused.h"
#include "store/sqltwin.h"
#include "tags/lstexport.h"

#include <QApplication>
#include <QPushButton>

#include <array>

namespace tlv {

// Runs the two pop-up menus of the bar-list screen and the screen methods that start its printouts
// and tag runs. A button calls a method of the screen the menu was opened for or goes through
// barlstlinks(), and closing a menu gives the focus back to the grid. Both menus read the mode
// flags in `app` while loading to set captions and disable buttons. Tag runs, and bar-list
// printouts outside one detailing case, first sort and accumulate the list and stop if
// sortscreen.sortcancelled is then set.
bool shipperscreenmode = false;
// The ending of the last accepted export name, offered again with the next one so that the
// location code need not be retyped; blank until the first export.
std::string asafileending;

namespace {

const bool menus_reset = register_state_reset([] {
    shipperscreenmode = false;
    asafileending.clear();
});

constexpr const char* crlf = "\r\n";
using k = control_kind;

// Each row gives name, kind, caption, left, top, width and height, in the units of the form's 3375
// by 6075: the frame ends at 240 + 2895 = 3135, inside the form. The names are the keys for
// on_click and button. A doubled && shows as one ampersand in Qt. The row count is part of the
// array's type and has to change with the rows.
constexpr std::array<control_spec, 9> barlstmenu_controls{{
    {"Shape1", k::frame, "", 240, 120, 2895, 5775},
    {"cmdSortandaccumulate", k::command_button, "Sort && Accumulate Barlist", 480, 240, 2415, 495},
    {"cmdPrintbarlst", k::command_button, "Print Barlist 8.5 x 11", 480, 960, 2415, 495},
    {"cmdPrinttags", k::command_button, "Print Tags ", 480, 1680, 2415, 495},
    {"cmdLoadlist", k::command_button, "Print Loadlist", 480, 2400, 2415, 495},
    {"cmdddetailinglist", k::command_button, "Print Placement List", 480, 3120, 2415, 495},
    {"cmdEstlist", k::command_button, "Print Estimating List", 480, 3840, 2415, 495},
    {"cmdPricing", k::command_button, "Pricing", 480, 4560, 2415, 495},
    {"cmdBarlstmenuexit", k::command_button, "Exit", 480, 5280, 2415, 495},
}};

constexpr std::array<control_spec, 16> miscmenu_controls{{
    {"Shape1", k::frame, "", 240, 120, 2895, 8775},
    {"cmdViewotalschart", k::command_button, "Totals Chart", 480, 360, 2415, 375},
    {"cmdInsertfile", k::command_button, "Copy Barlist/Detlist File", 480, 890, 2415, 375},
    {"cmdInsertoldbarlist", k::command_button, "Copy OLD Orvanel Bar/Det File", 480, 1500, 2415, 375},
    {"cmdDeletelines", k::command_button, "Delete a Group of Lines", 480, 2070, 2415, 375},
    {"cmdMultordivide", k::command_button, "Multiply/Divide Lines by Factor", 480, 2640, 2415, 375},
    {"cmdApplystripmarkprefix", k::command_button, "Apply/Strip a Mark Prefix", 480, 3210, 2415, 375},
    {"cmdCopytofromfloppy", k::command_button, "Copy This File To/From Floppy", 480, 3780, 2415, 375},
    {"cmdApplyremoveSorT", k::command_button, "Apply/Remove S or T", 480, 4350, 2415, 375},
    {"cmdMassageallbentlines", k::command_button, "Recompute All Tag/Cut Lengths", 480, 4920, 2415, 375},
    {"cmdErrorandadjustmentscan", k::command_button, "Scan for Errors/Adjustments", 480, 5490, 2415, 375},
    {"cmdDetailingselectivetakeoff", k::command_button, "Detailing Selective Takeoff", 480, 6080, 2415, 375},
    {"cmdReverttobackup", k::command_button, "Revert to Backup File", 480, 6650, 2415, 375},
    {"cmdConvertdetailingfile", k::command_button, "Convert Detailing File to Est.", 480, 7220, 2415, 375},
    {"cmdMarksupdateotherrelsinthisjob", k::command_button, "Update Marks in other Releases", 480, 7790, 2415, 375},
    {"cmdMiscmenuexit", k::command_button, "Exit", 480, 8360, 2415, 375},
}};

// A menu without a border at the right edge of the screen, `top` twips down.
void placeatrightedge(form& f, int top, int width, int height) {
    // Qt hides a visible widget when its window flags change, so this is meant for a window that
    // is not shown yet.
    f.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    const QRect avail = available_area();
    const int w = twips_to_pixels(width), h = twips_to_pixels(height);
    // The left edge is counted back from the right end of the usable area: at 15 twips to the
    // pixel a 3375-twip menu starts 225 pixels plus the margin before it. avail.x() and avail.y()
    // matter where that area does not begin at 0.
    f.setGeometry(avail.x() + avail.width() - w - twips_to_pixels(144), avail.y() + twips_to_pixels(top), w, h);
}

// A blank stands where the sign would be: 5 gives " 5" and -5 gives "-5", so the texts that use it
// end in "=" without a blank.
std::string str(double n) { return (n < 0 ? "" : " ") + numtext(n); }

} // namespace

// ---- Barlisting Menu ----------------------------------------------------------------------------

frmBarlstmenu::frmBarlstmenu(frmBarlst& screen)
    : form("frmBarlstmenu", "Barlisting Menu", 3375, 6075, barlstmenu_controls), screen_(screen) {
    set_cancel_button("cmdBarlstmenuexit");
    // The names must match the control table letter for letter, including the three d's of
    // cmdddetailinglist.
    on_click("cmdSortandaccumulate", [this] { cmdSortandaccumulate_Click(); });
    on_click("cmdPrintbarlst", [this] { cmdprintbarlst_Click(); });
    on_click("cmdPrinttags", [this] { cmdPrinttags_Click(); });
    on_click("cmdLoadlist", [this] { cmdLoadlist_Click(); });
    on_click("cmdddetailinglist", [this] { cmdddetailinglist_Click(); });
    on_click("cmdEstlist", [this] { cmdEstlist_Click(); });
    on_click("cmdPricing", [this] { cmdPricing_Click(); });
    on_click("cmdBarlstmenuexit", [this] { cmdBarlstmenuexit_Click(); });
}

// Buttons are only switched off here, apart from the placement button in barlisting mode. The
// checks add up, so the last one can disable a button that the mode left on.
void frmBarlstmenu::Form_Load() {
    placeatrightedge(*this, 1100, 3375, 6075);
    QPushButton* placement = button("cmdddetailinglist");
    auto disable = [this](std::initializer_list<const char*> names) {
        for (const char* n : names) button(n)->setEnabled(false);
    };
    if (app.estimatingmode)
        disable({"cmdSortandaccumulate", "cmdPrintbarlst", "cmdLoadlist", "cmdPrinttags", "cmdddetailinglist"});
    if (app.detailingmode) {
        disable({"cmdSortandaccumulate", "cmdPrintbarlst", "cmdLoadlist", "cmdPrinttags", "cmdEstlist", "cmdPricing"});
        if (cfg.papercustom) placement->setText(QStringLiteral("Cut Sheet && Shipping List"));
        // With both settings on, this caption replaces the one set just before it.
        if (cfg.parmline302) placement->setText(QStringLiteral("Iron List"));
    }
    if (app.barlistingmode) {
        placement->setEnabled(true);
        // The same button opens the shipment screen in this mode; its click handler tests the same
        // flag, so caption and action have to change together.
        placement->setText(QStringLiteral("Print Invoice or B.O.L."));
        disable({"cmdEstlist", "cmdPricing"});
    }
    // Only the tag button depends on this right; the load list stays available without it.
    if (EDBinuse() && !userrights.ALLOWPRINTINGTAGS) disable({"cmdPrinttags"});
}

void frmBarlstmenu::cmdSortandaccumulate_Click() {
    screen_.Sortandaccumulatemaybe();
    cmdBarlstmenuexit_Click();
}

void frmBarlstmenu::cmdprintbarlst_Click() {
    screen_.wrapalaserfrovorak();
    // The ASA export is offered after the printout in barlisting mode only, and custswitch04 turns
    // the offer off.
    if (app.custswitch04 || !app.barlistingmode) return;
    asaexport();
}

// Asks in turn for the control code, file name, job number and release number. A blank answer to
// any of them ends the export with the failure message, while answering No to the first question
// ends it silently. True means the file was created.
bool frmBarlstmenu::asaexport() {
    currelline.Releasenumber = ucase(currelline.Releasenumber);
    const std::string R = trimvalue(currelline.Releasenumber);
    if (msgbox("Create asa barlist file", vbYesNo, "File Creation") != vbYes) return false;
    // One message for the failed export, with why when it was not the user's own blank answer.
    const auto failed = [](const std::string& why) {
        playerrorsound();
        msgbox(why.empty() ? std::string("File NOT created") : "File NOT created: " + why, vbOKOnly,
               "File Creation FAILED");
        return false;
    };
    const std::string L = fgetcontrolcodelast();
    const std::string codeprompt =
        (isblank(L) ? std::string() : "Note: The most recently entered control code was: " + L + crlf + crlf) +
        "Enter Control Code (2 or 3 or 4 characters): ";
    std::string C;
    for (;;) {
        C = ucase(trimvalue(inputbox(codeprompt, "File Creation", "")));
        if (C.empty()) return failed("");
        // The code is tested with its L because that is how it goes into the file name. An empty
        // result asks again, before the length of 2 to 4 characters is checked.
        if (validfilename("L" + C).empty()) continue;
        if (C.size() >= 2 && C.size() <= 4) break;
        playerrorsound();
    }
    // .XXX marks a location code not yet filled in. With code AB the first offer is LAB.XXX, which
    // the loop below refuses until the ending is replaced, for example by LAB.01.
    if (isblank(asafileending)) asafileending = ".XXX";
    std::string N;
    for (;;) {
        const std::string prompt = std::string("asa file name: ") + crlf + crlf +
                                   "First Mouse Click to the right, and then, " + crlf +
                                   (asafileending.find(".XXX") != std::string::npos ? "" : "if necessary, ") +
                                   "replace " + asafileending + " with the location code";
        N = ucase(trimvalue(inputbox(prompt, "File Creation", "L" + C + asafileending)));
        if (N.empty()) return failed("");
        if (N.find(".XXX") != std::string::npos) {
            playerrorsound();
            continue;
        }
        // The name is a plain file name inside the export folder: no folder, drive or "..".
        if (!is_safe_file_name(N)) {
            playerrorsound();
            msgbox("Invalid Name: " + N, vbOKOnly + vbCritical, "File Creation");
            continue;
        }
        break;
    }
    const std::size_t point = N.find('.');
    // Everything from the first point on is remembered: LAB.01 leaves .01. This happens before the
    // remaining questions, so the ending is kept even if the export is then given up. A name
    // without a point leaves the old ending alone.
    if (point != std::string::npos) asafileending = ucase(trimvalue(N.substr(point)));
    curjobline.Jobnumber = ucase(curjobline.Jobnumber);
    // The typed job number only goes into the file; the job record keeps its own, upper-cased. The
    // release number below is handled alike.
    const std::string J = inputbox("Enter Job Number", "File Creation", trimvalue(curjobline.Jobnumber));
    if (isblank(J)) return failed("");
    const std::string E = inputbox("Enter Release Number", "File Creation", relnamesuffix(R));
    if (isblank(E)) return failed("");
    // The question appears only with parmline618 on. The scan is told not to offer marking lines
    // S, and its outcome does not hold up the export.
    if (cfg.parmline618 && msgbox("Scan for errors/adjustments prior to creating asa barlist file?", vbYesNo,
                                  "File Creation") == vbYes)
        errorandadjustmentscansub(screen_, false);
    // An error text is passed on to the message; an empty one means the user stopped it, and then
    // the plain "File NOT created" is shown.
    if (const store_result created = barlstlinks().asafilecreate(N, R, J, E, C); !created) return failed(created.error);
    playdonesound();
    // The control code is remembered only once the file exists, and the next export names it in
    // its first prompt.
    fputcontrolcodelast(C);
    msgbox("File Successfully Created: " + N + crlf + crlf + "Created from Talvern File: " + R + crlf + crlf +
               "Embedded Job Number: " + J + crlf + crlf + "Embedded Release Number: " + E + crlf + crlf +
               "Embedded Control Code: " + C,
           vbOKOnly, "File Creation");
    return true;
}

void frmBarlstmenu::cmdPrinttags_Click() {
    screen_.wrapdtags(true);
    cmdBarlstmenuexit_Click();
}

void frmBarlstmenu::cmdLoadlist_Click() { screen_.wrapdtags(false); }

void frmBarlstmenu::cmdddetailinglist_Click() {
    if (app.barlistingmode) {
        updatejobmastotalsforcurrel();
        pauseseconds(0.05f);
        // Set before the modal screen opens, so that code running inside it sees the flag; it
        // stays true after the screen returns.
        shipperscreenmode = true;
        barlstlinks().shipmentscreen();
        pauseseconds(0.05f);
    } else {
        screen_.wrapdarlstsu();
    }
    pauseseconds(0.1f);
    cmdBarlstmenuexit_Click();
}

void frmBarlstmenu::cmdEstlist_Click() { screen_.wrapestlist(); }
void frmBarlstmenu::cmdPricing_Click() { barlstlinks().pricingscreen(); }

// The menu is closed before the focus is set, so that the keyboard goes to the grid and not to a
// window on its way out.
void frmBarlstmenu::cmdBarlstmenuexit_Click() {
    close();
    screen_.zgrid().set_focus();
}

// ---- the screen's hand-offs -----------------------------------------------------------------------

void frmBarlst::wrapdtags(bool tagsnotloadlist) {
    // The right to print tags is checked here as well as on the menu's button.
    if (tagsnotloadlist && EDBinuse() && !userrights.ALLOWPRINTINGTAGS) {
        playerrorsound();
        msgbox("You do not have the right to print tags.", vbOKOnly + vbExclamation, "Print Tags");
        return;
    }
    Sortandaccumulatemaybe();
    // A cancelled sort stops the run before any record is cleared or anything is printed.
    if (sortscreen.sortcancelled) return;
    // Decided once, so that the clearing before the run and the offer after it follow the same
    // answer.
    const bool krbconsole = fileexists("c:\\krbfiles\\") || cfg.sitecode101;
    // Records of an earlier run are dropped first, so the LST files can hold only what this run
    // collects. They are cleared again after the question, whichever answer was given.
    if (krbconsole) clearkrblstrecords();
    if (!barlstlinks().printtagrun(tagsnotloadlist, barlistpath)) return;
    pauseseconds(0.1f);
    // The run is given the file's path, not the lines in memory, so the lines are loaded again
    // before the scroll range and the units are set from them and the job.
    reloadbarlines();
    setvsbrange();
    pauseseconds(0.1f);
    setunitsfromjob();
    if (krbconsole) {
        playdonesound();
        if (msgbox("Generate LST file(s) for KRB Console", vbYesNo, "Generate LST file(s) for KRB Console") == vbYes)
            barlstlinks().writekrblstfiles();
        clearkrblstrecords();
    }
}

void frmBarlst::wrapalaserfrovorak() {
    // Detailing with sitecode101 prints the lines in the order they stand; in the other cases the
    // list is sorted first and a cancelled sort prints nothing.
    if (!(cfg.sitecode101 && app.detailingmode)) {
        Sortandaccumulatemaybe();
        if (sortscreen.sortcancelled) return;
    }
    barlstlinks().barlistprintout(barlines, trimvalue(curjobline.Jobnumber));
}

void frmBarlst::wrapestlist() {
    const std::string usage = trimvalue(currelline.Materialusage);
    const std::string city = trimvalue(curjobline.Citystzip);
    // Usage and city are joined by two blanks, "FOOTINGS" and "ERIE" giving "FOOTINGS  ERIE".
    // Without a usage the city stands alone, with no leading blanks.
    const std::string description = usage.empty() ? city : usage + "  " + city;
    barlstlinks().estimatinglistprint(barlines, description);
}

void frmBarlst::wrapdarlstsu() {
    if (cfg.sitecode101) {
        wrapalaserfrovorak();
        // With sitecode101 the bar-list printout serves as the placement list. The mode flags are
        // then set to detailing whatever they were, also when that printout did not take place.
        app.detailingmode = true;
        app.barlistingmode = false;
        return;
    }
    barlstlinks().detailinglistprintout(barlines);
}

// ---- Misc. Menu -------------------------------------------------------------------------------------

frmMiscmenu::frmMiscmenu(frmBarlst& screen)
    : form("frmMiscmenu", "Misc. Menu", 3375, 9000, miscmenu_controls), screen_(screen) {
    set_cancel_button("cmdMiscmenuexit");
    on_click("cmdViewotalschart", [this] { cmdViewotalschart_Click(); });
    // The number is the operation code of customdialog and the flag says whether the menu closes
    // afterwards. Only operation 6, the old-file copy, leaves it open.
    on_click("cmdInsertfile", [this] { customoperation(1, true); });
    on_click("cmdInsertoldbarlist", [this] { customoperation(6, false); });
    on_click("cmdDeletelines", [this] { customoperation(2, true); });
    on_click("cmdMultordivide", [this] { customoperation(3, true); });
    on_click("cmdApplystripmarkprefix", [this] { customoperation(4, true); });
    on_click("cmdCopytofromfloppy", [this] { customoperation(5, true); });
    on_click("cmdApplyremoveSorT", [this] { customoperation(7, true); });
    on_click("cmdMassageallbentlines", [this] { cmdMassageallbentlines_Click(); });
    on_click("cmdErrorandadjustmentscan", [this] { cmdErrorandadjustmentscan_Click(); });
    on_click("cmdDetailingselectivetakeoff", [this] { customoperation(10, true); });
    on_click("cmdReverttobackup", [this] { cmdReverttobackup_Click(); });
    on_click("cmdConvertdetailingfile", [this] { customoperation(11, true); });
    on_click("cmdMarksupdateotherrelsinthisjob", [this] { cmdMarksupdateotherrelsinthisjob_Click(); });
    on_click("cmdMiscmenuexit", [this] { cmdMiscmenuexit_Click(); });
}

void frmMiscmenu::Form_Load() {
    placeatrightedge(*this, 55, 3375, 9000);
    auto text = [this](const char* name, const char* caption) { button(name)->setText(QString::fromLatin1(caption)); };
    if (app.detailingmode) {
        text("cmdInsertfile", "Copy Talvern Detailing File");
        text("cmdInsertoldbarlist", "Copy OLD DOS Detailing File");
    }
    if (app.barlistingmode) {
        text("cmdInsertfile", "Copy Talvern Barlist File");
        text("cmdInsertoldbarlist", "Copy OLD DOS Barlist File");
        text("cmdDetailingselectivetakeoff", "BARLIST Selective Takeoff");
    }
    if (app.estimatingmode) {
        text("cmdInsertfile", "Copy Talvern Estimate File");
        text("cmdInsertoldbarlist", "Copy OLD DOS Estimate File");
        text("cmdApplyremoveSorT", "Apply/Remove F Field Values");
        for (const char* n : {"cmdApplystripmarkprefix", "cmdInsertoldbarlist", "cmdMassageallbentlines",
                              "cmdMarksupdateotherrelsinthisjob", "cmdDetailingselectivetakeoff"})
            button(n)->setEnabled(false);
    }
    // Both the state and the caption go by mode. The last caption is what remains when neither
    // estimating nor detailing is on, so it also stands on the disabled button when no mode is
    // set.
    button("cmdConvertdetailingfile")->setEnabled(app.estimatingmode || app.detailingmode || app.barlistingmode);
    text("cmdConvertdetailingfile", app.estimatingmode  ? "Convert Detailing File to Est."
                                    : app.detailingmode ? "Convert Est. File to Detailing"
                                                        : "Convert Est. File to Barlist");
}

void frmMiscmenu::customoperation(int operation, bool closemenu) {
    // The answer is not looked at: with `closemenu` the menu closes whether the operation ran or
    // not.
    barlstlinks().customdialog(screen_, operation);
    if (closemenu) cmdMiscmenuexit_Click();
}

void frmMiscmenu::cmdViewotalschart_Click() {
    // The chart is shown only when charttofile reports success, because the viewer opens the
    // temporary text file it wrote.
    if (screen_.charttofile()) showchart();
    cmdMiscmenuexit_Click();
}

void frmMiscmenu::showchart() {
    // `viewfile` is shared with the viewer, so its fields have to be filled before showviewfilebig
    // is called. The offer to print follows only when the viewer answers true.
    viewfile.viewfiletitle = app.estimatingmode ? "Estimating Totals Chart" : "Totals Chart";
    viewfile.viewfilepath = cfg.temptxtpath;
    viewfile.viewfilecols = 84;
    viewfile.viewfilewide = 0;
    if (showviewfilebig()) offertoprinttempreport(viewfile.viewfiletitle);
}

void frmMiscmenu::cmdMassageallbentlines_Click() {
    // The menu closes after the step, which leaves the list's cursor where it stood: what is
    // typed from now on (across the totals box too) is the list's, and goes on there.
    keys_for_next_window(this);
    std::int32_t T = 0, E = 0;
    std::string stopped;
    // A false answer adds no message here; the standard link has already shown its own.
    if (barlstlinks().massageallbentlines(screen_, T, E, stopped)) {
        if (!stopped.empty()) {
            // Every line or none: the lines that could not take it are named, and none changed.
            playerrorsound();
            msgbox(stopped, vbOKOnly + vbExclamation, "Recomputed Tag and Cut Lengths");
        } else {
            // The lines whose length cannot be worked out are named under the counts.
            const std::string unworked = unworkedbentlinesnote(screen_.barlines);
            // T counts the bent lines and E those with a typed length, so T - E were recomputed:
            // 12 and 3 are reported as 9. A note on lines that could not be worked out is added
            // below and turns the box into a warning.
            msgbox("Total Bent Lines =" + str(T) + crlf + crlf + "Bent Lines with Entered Tag or Cut Length(s) =" +
                       str(E) + crlf + crlf + "Bent Lines Recomputed =" + str(T - E) + crlf +
                       (unworked.empty() ? std::string() : crlf + unworked + crlf),
                   unworked.empty() ? vbOKOnly : vbOKOnly + vbExclamation, "Recomputed Tag and Cut Lengths");
        }
    }
    cmdMiscmenuexit_Click();
}

void errorandadjustmentscansub(frmBarlst& screen, bool suspendoffer) {
    bool cancelled = false;
    // Qt stacks override cursors, so this needs exactly one restore. It comes before the message
    // box, which would otherwise show the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ran = barlstlinks().errorandadjustmentscan(screen, suspendoffer, cancelled);
    QApplication::restoreOverrideCursor();
    // The closing message appears only if the scan ran, and a cancelled scan counts as one that
    // ran.
    if (ran)
        msgbox(cancelled ? "Error Scan has been Cancelled" : "All Lines Have Been Scanned", vbOKOnly,
               "Error and Adjustment Scan");
}

void frmMiscmenu::cmdErrorandadjustmentscan_Click() {
    errorandadjustmentscansub(screen_, true);
    cmdMiscmenuexit_Click();
}

void frmMiscmenu::cmdReverttobackup_Click() {
    // The menu closes after this call whatever came of it, since no result is asked for.
    screen_.Reverttobackupfile();
    cmdMiscmenuexit_Click();
}

void frmMiscmenu::cmdMarksupdateotherrelsinthisjob_Click() {
    barlstlinks().marksupdateotherrels(screen_);
    cmdMiscmenuexit_Click();
}

// Handlers reach this after their work is done, so the menu stays open behind any dialog they
// show.
void frmMiscmenu::cmdMiscmenuexit_Click() {
    close();
    screen_.zgrid().set_focus();
}

} // namespace tlv
