// The bar-list screen's top and bottom buttons: the mode toggles, the production/detailing
// switch, the CAD callout call, the length mode, the recut rules, the length conversion chart,
// saving and the buttons that open the two menus.
#include "barlistscreen/frmbarlst.h"

#include "barlist/barlistcreate.h"
#include "barlist/barlistservices.h"
#include "barlist/fcnlines.h"
#include "barlist/recut.h"
#include "barlistscreen/barlstlinks.h"
#include "barlistscreen/barlstmenus.h"
#include "barlistscreen/lengthchart.h"
#include "barlistscreen/rangetotals.h"
#include "common/barsize.h"
#include "common/files.h"
#include "common/readonlynotice.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "printing/frmviewfile.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/featurenotes.h"
#include "store/macrofile.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"

#include <QApplication>

#include <algorithm>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace tlv {

namespace {

// Runs the click handlers of the bar-list form: a handler changes a mode flag or a setting, or
// calls another screen, then redraws what depends on it and usually puts the focus back in the
// grid. Handlers that pass the stored list on, to the other list or to a menu, save first; they
// stop only when the save returns false and savefailure holds a text, so a false result without a
// text lets them go on. The handlers share the barlines, the mode flags in app, the settings in
// cfg and the form's own modes. Accessories and recutting exclude each other, and the barlisting
// and detailing flags are swapped together before reloadinmode loads the screen again.
constexpr const char* crlf = "\r\n";

// Writes a Y/N preference value into column 41, saves that line alone and applies the
// preferences again. A failed save is said and the line keeps what is stored; false then.
bool togglepreference(int line, bool on) {
    // The value is set inside the callback, so the change is part of the save step and its outcome
    // decides what the line keeps. The preferences are applied again whether or not the save
    // succeeded, and callers use the result to put their own cfg field back.
    const bool saved = saveparmlines({line}, [&] { parmslines.setvalue(line, on ? "Y" : "N"); }).ok;
    barlstlinks().applyparms();
    return saved;
}

// Loads the screen again in the mode just set; the window keeps the height its grown grid and
// the controls below it need (a second load places the window at its design height).
void reloadinmode(frmBarlst& f) {
    f.formloadsub();
    // The controls' lowest edge plus 8 pixels is the height needed. The window only ever grows
    // here, and no further than the screen's available height less the frame: a needed 900 on a
    // screen that leaves 850 gives 850.
    const int bottom = f.childrenRect().bottom() + 8;
    const QRect avail = available_area();
    const int most = avail.height() - f.frame_margins().top() - f.frame_margins().bottom();
    if (bottom > f.height()) f.resize(f.width(), std::min(bottom, most));
}

} // namespace

void frmBarlst::cmdExit_Click() {
    // An open function code list blocks leaving; the form stays as it is until that list is
    // closed.
    if (lstFunctioncodes()->isVisible()) {
        playerrorsound();
        msgbox("Before leaving this screen, Please leave the detailing function code list", vbOKOnly,
               "Exiting Barlist Screen");
        return;
    }
    close();
}

void frmBarlst::cmdEntrytips_Click() {
    showentrytips();
    zgrid().set_focus();
}

void frmBarlst::cmdBarlistingordetailing_Click() {
    if (listreadonly()) return;
    // Both paths come from whichever list is open: the replacement that does not apply leaves the
    // path unchanged, so dat and det are right in either mode.
    const std::string dat = replaceall(barlistpath, ".DET", ".DAT");
    const std::string det = replaceall(barlistpath, ".DAT", ".DET");
    // The other list is made from this one as stored: one that was not saved stays on the screen.
    if (!savebarlst(true) && !savefailure.empty()) return saynotsaved("The list", savefailure, "Save");
    // Detailing to production. The first question settles whether the production list is made
    // again, the second whether to switch at all. Cancel at either one leaves the mode and the
    // production list untouched.
    if (app.detailingmode) {
        std::string action, text;
        int style = vbYesNoCancel;
        // Both lists as the store holds them, each of its own kind.
        const store_answer held = barlistheld(dat);
        // A failed read and a missing file are kept apart: datexists is false for both, but the
        // failure travels on in tagged.read below and ends in the refusal, not in the "Not Found"
        // question.
        const bool datexists = held.read && held.yes;
        bool refused = false;
        store_answer tagged = datexists ? filehastaggedorsuspended(dat) : store_answer{held.read, false};
        const store_count detlines = datexists ? storedlinecount(det) : store_count{};
        const store_count datlines = datexists ? storedlinecount(dat) : store_count{};
        // The first failed read among the tag check and the two line counts is the one reported.
        if (tagged.read && !detlines.read) tagged.read = detlines.read;
        if (tagged.read && !datlines.read) tagged.read = datlines.read;
        if (!tagged.read) {
            // Whether the production list was tagged, or how long it is, is not known: it is not
            // made again over.
            playerrorsound();
            text = "The Barlist File could not be read: " + tagged.read.error + crlf + crlf + "BARLIST UPDATE NOT ALLOWED!!!";
            style = vbOKOnly + vbExclamation;
            refused = true;
        } else if (datexists && detlines.count < datlines.count) {
            text = std::string("WARNING: Barlist File Has More Lines Than the Detailing File!") + crlf +
                   "Suggest you answer --NO-- to recreating Barlist from Detailing file, and investigate!";
            // The second button, No, is the default here: with 40 detailing lines against 55
            // production lines, pressing Enter does not shorten the production list.
            style = vbYesNoCancel + vbCritical + vbDefaultButton2;
            action = "Recreating Barlist from (SMALLER!) Detailing List ?!";
        } else if (tagged.yes) {
            playerrorsound();
            const std::string B =
                std::string("Barlist File Found, but line(s) have T (tagged) or S (Suspended from Optimum Shearing).") +
                crlf + crlf + "This indicates file has been Tagged - Probably NOT OKAY TO RECREATE!!";
            if (cfg.protecttaggedbarlist) {
                playerrorsound();
                text = B + crlf + crlf + "Per your Talvern Setup Preference on line 247," + crlf + crlf +
                       "BARLIST UPDATE NOT ALLOWED!!!";
                style = vbOKOnly + vbExclamation;
                refused = true;
            } else {
                text = B + crlf + "It is suggested you investigate before Recreating Barlist." + crlf + crlf +
                       "Recreate Barlist from Detailing File (suggested answer is CANCEL or NO)?";
                style = vbYesNoCancel + vbExclamation + vbDefaultButton3;
                action = "Recreating Barlist from Detailing List, overriding T and S lines";
            }
        } else if (datexists) {
            text = std::string("Barlist File Found, no line has T (Tagged) or S (Suspended from Optimum Shearing).") +
                   crlf + "This indicates file has Not been Tagged - Okay to Recreate Barlist." + crlf + crlf +
                   "Recreate Barlist from Detailing File?";
            style = vbYesNoCancel + vbQuestion;
            action = "Recreating Barlist from Detailing List";
        } else {
            text = "Barlist File Not Found. Create Barlist from Detailing File?";
            style = vbYesNoCancel + vbQuestion;
            action = "Creating New Barlist from Detailing List";
        }
        const int first = msgbox(text, style, "Go To Barlist");
        if (first == vbCancel) {
            zgrid().set_focus();
            return;
        }
        // A refusal shows only an OK button and drops the recreation, not the switch: the user
        // still reaches the second question and can open the production list as it stands.
        const bool recreate = first == vbYes && !refused;
        if (!recreate) {
            playerrorsound();
            action = std::string(crlf) + crlf + "NOT RECREATING PRODUCTION BARLIST!!!";
        }
        // The style of the second question hangs on the word "overriding" in the action text,
        // which only the tagged-lines case contains. Rewording that text would change the icon and
        // take away Cancel as the default button.
        const bool overriding = action.find("overriding") != std::string::npos;
        if (msgbox("Switching to Barlisting Mode; " + action,
                   overriding ? vbOKCancel + vbExclamation + vbDefaultButton2 : vbOKCancel + vbQuestion,
                   "Go To Barlist") == vbCancel) {
            zgrid().set_focus();
            return;
        }
        if (recreate) barlistcreationallowed(det);
        // The flags change only after the last chance to cancel and after the list was made, and
        // before the reload, which loads the screen in the mode they name.
        app.barlistingmode = true;
        app.detailingmode = false;
        reloadinmode(*this);
        return;
    }
    if (app.barlistingmode) {
        // No is the starting answer, so a read failure or a detailing list with real content
        // reaches the switch without the copy being made.
        int answer = vbNo;
        // The detailing list as the store holds it; one the store could not tell of is not
        // made again over.
        const store_answer detheld = barlistheld(det);
        const store_count detlines = detheld.read && detheld.yes ? storedlinecount(det) : store_count{};
        const store_count datlines = detheld.read && detheld.yes ? storedlinecount(dat) : store_count{};
        // The reads are tested in the order they depend on each other; the counts are taken only
        // when the detailing list is known to exist.
        const store_result read = !detheld.read ? detheld.read : !detlines.read ? detlines.read : datlines.read;
        if (!read) {
            playerrorsound();
            msgbox("The Detailing File could not be read: " + read.error + crlf + crlf + "It is not made again from the Barlist.",
                   vbOKOnly + vbExclamation, "Go To Detailing");
        } else if (!detheld.yes)
            answer = msgbox("Detailing File Not Found, but the Barlist File Exists. Create from Barlist?",
                            vbYesNo + vbQuestion, "File Not Found");
        else if (detlines.count < datlines.count && detlines.count <= 1)
            answer = msgbox("Detailing File Exists, but is either empty, or has only 1 line. Create from Barlist?",
                            vbYesNo + vbQuestion, "Detailing File Looks Empty");
        if (answer == vbYes) copydattodet(dat);
        // The switch happens whatever was answered above; the setting only chooses between a
        // message and a sound to announce it.
        if (cfg.parmline184) msgbox("Switching to Detailing List", vbOKOnly, "Go To Detailing");
        else playdonesound();
        app.barlistingmode = false;
        app.detailingmode = true;
        reloadinmode(*this);
    }
}

void frmBarlst::cmdAccessoriesonoroff_Click() {
    if (recuttingmode) {
        playerrorsound();
        msgbox(std::string("Please turn OFF the Recutting Mode") + crlf + "Before you click ACC", vbOKOnly,
               "Click Recut");
        return;
    }
    accessoriesmode = !accessoriesmode;
    // The bar line under the active row is worked out before setupgrid rebuilds the grid, so the
    // same line can be made active afterwards.
    const std::int32_t L = barlineforgridrow(zgrid().active_row());
    clock().process_events();
    setupgrid();
    zgrid().set_focus();
    // The row below the last line gives linecount() + 1, which is no stored line: with 20 lines,
    // row 21 falls through to the search below.
    if (L >= 1 && L <= linecount()) {
        showbarlinepage(top());
        zactivateindex(L, Leftmostcolpermode());
        return;
    }
    clock().process_events();
    std::int32_t target = linecount();
    if (accessoriesmode) {
        // Turning the mode on goes to the first accessory line. When there is none, a blank line
        // is added at the end, numbered, and the scroll range is widened before that line is
        // activated. Turning it off goes to the last line.
        target = 0;
        for (std::int32_t i = 1; i <= linecount() && target == 0; ++i)
            if (isaccline(barlines[static_cast<std::size_t>(i)])) target = i;
        if (target == 0) {
            barlines.push_back(barline{});
            renumberlines();
            target = linecount();
            setvsbrange();
        }
    }
    zactivateindex(target, Leftmostcolpermode());
    clock().process_events();
}

void frmBarlst::cmdVertdimsonoroff_Click() {
    const bool vertical = !cfg.vertdims;
    cfg.vertdims = vertical;
    // cfg is changed before the save and put back if the save fails, so the screen shows what is
    // stored. Topbuttonsset comes after this, so that the buttons show the final state.
    if (!togglepreference(29, vertical)) cfg.vertdims = !vertical;
    Topbuttonsset();
    zgrid().set_focus();
}

void frmBarlst::cmdMatlistonoff_Click() {
    errorbeep();
    const bool on = !cfg.matliston;
    if (on) showmatlistnotice();
    cfg.matliston = on;
    if (!togglepreference(162, on)) cfg.matliston = !on;
    Topbuttonsset();
    zgrid().set_focus();
}

void frmBarlst::cmdMaterialsfile_Click() {
    barlstlinks().materialseditor();
    zgrid().set_focus();
}

void frmBarlst::cmdSetup_Click() {
    barlstlinks().setupmenu();
    // The setup menu may have changed settings that the open list depends on, so the units, the
    // job's macros and the caption are derived again on return.
    setunitsfromjob();
    fgetmacrosfile(trimvalue(curjobline.Jobnumber));
    set_caption(captionaddmacro(caption()));
    zgrid().set_focus();
}

void frmBarlst::cmdAutocadcall_Click() {
    const int answer = msgbox(std::string(crlf) + "You can TYPE the Starting and Ending Line Numbers" + crlf +
                                  "--OR--  You can CLICK on Start line - CLICK on End line" + crlf + crlf +
                                  "Do you want to CLICK the line numbers?" + crlf,
                              vbYesNoCancel, "Autocad Callout Lines");
    std::string activatethisafter;
    if (answer == vbNo) {
        zacadexport(activatethisafter);
    } else if (answer == vbYes) {
        // Picking by click: the two line numbers start at zero, meaning not yet clicked, and the
        // loop below waits until both are filled in or the mode is switched off.
        cadpickmode = true;
        cadpickstart = cadpickend = 0;
        zgrid().set_focus();
        double since = clock().now();
        while (cadpickmode && (cadpickstart == 0 || cadpickend == 0)) {
            pauseseconds(0.02f);
            // After ten seconds without a complete pick the user is asked whether to go on. OK
            // starts another ten seconds, while Cancel clears cadpickmode, which ends the loop and
            // skips the export.
            if (clock().now() - since >= 10) {
                const int r = msgbox(cadpickstart == 0 ? "Waiting for you to click starting line"
                                                       : "Waiting for you to click ending line",
                                     vbOKCancel, "Autocad Call");
                if (r == vbCancel) cadpickmode = false;
                since = clock().now();
            }
        }
        if (cadpickmode) {
            cadpickmode = false;
            cadcalloutstart = static_cast<std::int16_t>(cadpickstart);
            cadcalloutend = static_cast<std::int16_t>(cadpickend);
            // The clicked range is also stored as the first and last clicked line, and both pairs
            // are set before zacadexport runs.
            clickedfirstline = cadcalloutstart;
            clickedlastline = cadcalloutend;
            button("cmdAutocadcall")->setFocus();
            zacadexport(activatethisafter);
        }
    }
    zgrid().set_focus();
    // The export can name a window by its caption. The first loaded form whose trimmed caption
    // matches is brought to the front, after the grid has taken the focus.
    if (!isblank(activatethisafter))
        for (form* f : loaded_forms())
            if (trimvalue(f->caption()) == activatethisafter) {
                f->raise();
                f->activateWindow();
                break;
            }
}

void frmBarlst::cmdLenmode_Click() {
    // The active cell is read first, because the page is drawn again below and the cell has to be
    // made active once more at the end.
    const int row = zgrid().active_row(), col = zgrid().active_col();
    reversedlengthmode = !reversedlengthmode;
    // While lengths are shown in the other unit the whole grid is locked, so a converted text
    // cannot be typed back and stored as if it were in the job's unit.
    zgrid().set_locked(grid_block{1, 1, zgrid().maxrows(), zgrid().maxcols()}, reversedlengthmode);
    if (reversedlengthmode) {
        // The letters are assigned before one is looked up for the notice; without a letter the
        // notice leaves out the Alt hint.
        assign_access_letters();
        const char letter = access_letter("cmdLenmode");
        zgrid().set_readonly_notice(readonlynotice(
            "the lengths are shown in the other unit. Press Length Mode" +
            (letter ? std::string(" (Alt+") + letter + ")" : std::string()) + " again to enter data."));
        Topbuttonshide();
        button("cmdMiscmenu")->setVisible(false);
        button("cmdMenubuttons")->setVisible(false);
        button("cmdExit")->setVisible(true);
        // This button is shown after the top buttons are hidden, because pressing it again is the
        // way out of the mode.
        button("cmdLenmode")->setVisible(true);
        savedcaption = caption();
        set_caption("You are temporarily in REVERSED LENGTH MODE -- Click on 'Length Mode' to return");
    } else {
        button("cmdMiscmenu")->setVisible(true);
        button("cmdMenubuttons")->setVisible(true);
        Topbuttonsshow();
        // The caption saved on entry is restored on the way out, and setupgrid then sets the grid
        // up again for normal entry.
        set_caption(savedcaption);
        setupgrid();
    }
    showbarlinepage(top());
    zgrid().set_focus();
    shadedrow = 0; // the page was drawn again: shade the active row anew
    zactivaterowcol(row, col);
    errorbeep();
}

void frmBarlst::cmdRecuttingonoroff_Click() {
    // The counterpart of the check in cmdAccessoriesonoroff_Click: whichever of the two modes is
    // on must be turned off before the other can start.
    if (accessoriesmode) {
        playerrorsound();
        msgbox(std::string("Please turn OFF the Accessories Mode") + crlf + "Before you click Recutting", vbOKOnly,
               "Click ACC OFF");
        return;
    }
    barlstlinks().recuttingonoroff(*this);
    zgrid().set_focus();
}

namespace {

// The job's recut rule on every line, or only on those whose R/I code is blank; `clear` also
// clears the code of every line.
void recutlines(frmBarlst& f, bool everyline, std::string_view title) {
    // A read-only list is not even asked about. In that case and after a declined question no line
    // changes, but the first page is still shown below.
    if (!f.listreadonly() && askproceed(title)) {
        for (std::int32_t i = 1; i <= f.linecount(); ++i) {
            barline& b = f.barlines[static_cast<std::size_t>(i)];
            if (!everyline && !isblank(b.rccode)) continue;
            std::int32_t waste = 0;
            bool needs = false;
            computerecutforline(true, trimvalue(curjobline.fabrule), b, waste, needs);
            // Cleared after the computation, so the line ends with a blank code whatever it held
            // before or was given by the rule.
            if (everyline) b.rccode = "";
        }
    }
    clock().process_events();
    f.zgrid().set_focus();
    clock().process_events();
    f.showbarlinepage(1);
}

} // namespace

void frmBarlst::cmdRecutalllines_Click() { recutlines(*this, true, "Recut All Lines EVEN THOSE WITH R AND I"); }
void frmBarlst::cmdRecutallbutRorIlines_Click() {
    recutlines(*this, false, "Recut All Lines Except those with R or I");
}

void frmBarlst::cmdConvert_Click() {
    const std::string answer =
        inputbox("Enter one or more lengths (separate with comma)", "Convert Imperial Length to/from Metric");
    // A blank answer, such as an empty entry, shows no chart.
    if (!isblank(answer)) msgbox(lengthconversionchart(answer), vbOKOnly, "Length Conversion Chart");
    zgrid().set_focus();
}

void frmBarlst::cmdSavefile_Click() {
    if (!isEnabled()) return;
    QPushButton* save = button("cmdSavefile");
    // The button stays disabled until the save and any failure message are done, so a second click
    // cannot start another save in between.
    save->setEnabled(false);
    playdonesound();
    showdisplaybox("Saving File", 0.2f);
    if (!savebarlst(false) && !savefailure.empty()) saynotsaved("The list", savefailure, "Save");
    zgrid().set_focus();
    save->setEnabled(true);
}

void frmBarlst::cmdMenubuttons_Click() {
    // The menus work on the stored list (tags, printouts): one that was not saved is not handed on.
    if (!savebarlstifchanged() && !savefailure.empty()) return saynotsaved("The list", savefailure, "Barlisting Menu");
    // With this switch on and the tagged list locked, the menu is not offered at all and the other
    // routine runs in its place.
    if (app.custswitch25 && taggedlistlocked) {
        wrapalaserfrovorak();
    } else {
        frmBarlstmenu menu(*this);
        menu.Form_Load();
        show_modal(menu);
        // When this flag is set after the menu closes, it is cleared, the lines are loaded again
        // and the scroll range follows their new number, before the page is drawn.
        if (shipperscreenmode) {
            shipperscreenmode = false;
            pauseseconds(0.1f);
            reloadbarlines();
            setvsbrange();
            pauseseconds(0.1f);
        }
    }
    showbarlinepage(1);
}

void frmBarlst::cmdMiscmenu_Click() {
    // Unlike cmdMenubuttons_Click, nothing is reloaded or redrawn here after the menu closes.
    if (!savebarlstifchanged() && !savefailure.empty()) return saynotsaved("The list", savefailure, "Misc. Menu");
    frmMiscmenu menu(*this);
    menu.Form_Load();
    show_modal(menu);
}

void frmBarlst::cmdTotalweight_Click() {
    // Estimating works out its total from the lines alone; the other modes also pass the list's
    // name, without its extension.
    if (app.estimatingmode) {
        estimatetotalweight(barlines);
    } else {
        barlstlinks().linerangetotals(barlines, filenamenodat(barlistpath));
    }
    zgrid().set_focus();
}

} // namespace tlv
