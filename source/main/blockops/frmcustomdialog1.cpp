// The block-operation dialog: its controls, opening, size and place, the Enter key, the
// browse button, the field events and each function's configuration and Okay.
#include "blockops/frmcustomdialog1.h"

#include "barlistscreen/barlstlinks.h"
#include "barlistscreen/frmbarlst.h"
#include "blockops/drivecopy.h"
#include "blockops/rangecommands.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/frmjobmaster.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/jobtotals.h"
#include "store/lastused.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>

namespace tlv {

namespace customdialog {

using k = control_kind;

// Line break for the captions and messages. Labels and check boxes get it through `shown`, which
// turns it into a plain newline.
constexpr const char* crlf = "\r\n";

// The order of the rows matters: the constructor copies it as the first tab order, with Text1 to
// Text5 at 0 to 4, cmdOkay at 5 and cmdCancel at 6. The table also drives showonly and the height
// computed in configure, so a control missing here would be neither hidden nor measured.
const control_spec controls[] = {
    {"Text1", k::text_box, "", 4200, 2160, 1095, 495},
    {"Text2", k::text_box, "", 4200, 2880, 1095, 495},
    {"Text3", k::text_box, "", 4200, 3600, 1095, 495},
    {"Text4", k::text_box, "", 4200, 4320, 1095, 495},
    {"Text5", k::text_box, "", 4200, 5040, 1095, 495},
    {"cmdOkay", k::command_button, "Okay", 4200, 120, 1095, 495},
    {"cmdCancel", k::command_button, "Cancel", 4200, 840, 1095, 495},
    {"Label1", k::label, "", 120, 2160, 3975, 495},
    {"Label2", k::label, "", 120, 2880, 3975, 495},
    {"Label3", k::label, "", 120, 3600, 3975, 495},
    {"Label4", k::label, "", 120, 4320, 3975, 495},
    {"Label5", k::label, "", 120, 5040, 3975, 495},
    {"Option1", k::option_button, "", 2760, 120, 1215, 495},
    {"Option2", k::option_button, "", 2760, 840, 1215, 495},
    {"Label6", k::label, "", 120, 240, 2535, 495},
    {"Label7", k::label, "", 120, 960, 2535, 615},
    {"Check1", k::check_box, "", 120, 1440, 5055, 495},
    {"Command1", k::command_button, "Browse Path", 4200, 1560, 1095, 495},
};

// The pointer leads into the static table and stays valid for the whole run. It is null for a name
// that is not in the table, so test it before use.
const control_spec* specof(std::string_view name) {
    for (const control_spec& c : controls)
        if (sametext(c.name, name)) return &c;
    return nullptr;
}

// The caption of a control with its line breaks as the toolkit shows them.
QString shown(const std::string& text) { return ansi_to_qstring(replaceall(text, crlf, "\n")); }

} // namespace customdialog

// --- Workers ---------------------------------------------------------------------------------

blockops_workers& blockopsworkers() {
    // One table shared by the whole program. The reset hook is registered once, on first use; it
    // empties the table and puts back the job screen entries, while the other entries stay empty
    // until they are set again. Callers therefore test an entry before they call it.
    static blockops_workers workers;
    static const bool registered = register_state_reset([] {
        workers = blockops_workers{};
        install_jobscreen_workers();
    });
    (void)registered;
    return workers;
}

// Each entry looks up the job screen when it is called instead of keeping a pointer, so a job
// screen that was closed and reopened is found again. With no job screen loaded the call does
// nothing.
void install_jobscreen_workers() {
    blockops_workers& w = blockopsworkers();
    w.Copyestimatestofloppy = [](std::int16_t first, std::int16_t last, const std::string& drive) {
        if (frmJobmaster* j = loadedjobmaster()) j->Copyestimatestofloppy(first, last, drive);
    };
    w.Deleteestimates = [](std::int16_t first, std::int16_t last) {
        if (frmJobmaster* j = loadedjobmaster()) j->Deleteestimates(first, last);
    };
    // tfsuccess is left as the caller set it when no job screen is loaded, so the caller has to
    // start it at false.
    w.Copyjobwithrelstofromfloppy = [](const std::string& jobno, const std::string& fdrive, const std::string& renameto,
                                       bool tofloppy, bool& tfsuccess) {
        if (frmJobmaster* j = loadedjobmaster()) j->Copyjobwithrelstofromfloppy(jobno, fdrive, renameto, tofloppy, tfsuccess);
    };
    w.Copyjobstofromarchivedrive = [](const std::string& drive, bool toarchive, int xdeletejobs) {
        if (frmJobmaster* j = loadedjobmaster()) j->Copyjobstofromarchivedrive(drive, toarchive, xdeletejobs != 0);
    };
}

// --- The form --------------------------------------------------------------------------------

frmCustomdialog1::frmCustomdialog1() : form("frmCustomdialog1", "Form1", 5310, 5760, customdialog::controls) {
    // The window gets a title and a close button but no minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The filter goes on the controls themselves because Enter and the focus changes reach them,
    // not the form. eventFilter then handles them in one place.
    for (const control_spec& c : customdialog::controls) {
        taborder_.emplace_back(c.name);
        if (QWidget* w = control(c.name)) w->installEventFilter(this);
    }
    on_click("cmdOkay", [this] { cmdOkay_Click(); });
    on_click("cmdCancel", [this] { cmdCancel_Click(); });
    on_click("Command1", [this] { Command1_Click(); });
    on_click("Option1", [this] { option1_Click(); });
    on_click("Option2", [this] { option2_Click(); });
    set_cancel_button("cmdCancel");
}

frmCustomdialog1::~frmCustomdialog1() = default;

// Position in the dialog's own tab order, counted from 0, or -1 for an unknown name. Hidden
// controls and labels keep their places in the count.
int frmCustomdialog1::tabindex(std::string_view name) const {
    for (std::size_t i = 0; i < taborder_.size(); ++i)
        if (sametext(taborder_[i], name)) return static_cast<int>(i);
    return -1;
}

// Moves one control and lets the others close up around it. From the starting order, cmdOkay to 3
// and then cmdCancel to 4 gives Text1, Text2, Text3, cmdOkay, cmdCancel, Text4. Since each move
// shifts its neighbours, the configurations call this with rising positions.
void frmCustomdialog1::settabindex(std::string_view name, int position) {
    const int at = tabindex(name);
    if (at < 0) return;
    const std::string moved = taborder_[static_cast<std::size_t>(at)];
    taborder_.erase(taborder_.begin() + at);
    // The limit is taken after the removal, so a position past the end puts the control last.
    position = std::clamp(position, 0, static_cast<int>(taborder_.size()));
    taborder_.insert(taborder_.begin() + position, moved);
}

// The lenient reading: text that is no usable line number becomes 0 without a message. typedline
// is the strict one, which refuses the entry and tells the user.
std::int16_t frmCustomdialog1::linenumber(std::string_view box) const {
    const QLineEdit* t = textbox(box);
    return t ? intunder32000(val(qstring_to_ansi(t->text()))) : 0;
}

// Sets the visibility of each control in the table, so nothing is left over from the form's first
// state. Okay and Cancel are shown without being named.
void frmCustomdialog1::showonly(std::initializer_list<const char*> names) {
    for (const control_spec& c : customdialog::controls) {
        bool on = sametext(c.name, "cmdOkay") || sametext(c.name, "cmdCancel");
        for (const char* n : names) on = on || sametext(c.name, n);
        if (QWidget* w = control(c.name)) w->setVisible(on);
    }
    // The option buttons carry no text of their own; Label6 and Label7 beside them explain the
    // choice.
    for (const char* n : {"Option1", "Option2"})
        if (QRadioButton* o = option(n)) o->setText(QString());
    // Each function that offers a choice starts on the first one, so the meaning given to Option1
    // is also its default.
    if (QRadioButton* o = option("Option1")) o->setChecked(true);
}

// Tries the kinds of control in turn and writes to the first that fits the name; an unknown name
// is ignored. `selected` matters for text boxes alone, where it lets the first key typed replace
// the default.
void frmCustomdialog1::settext(const char* name, const std::string& t, bool selected) {
    if (QLineEdit* e = textbox(name)) {
        e->setText(ansi_to_qstring(t));
        if (selected) e->selectAll();
    } else if (QLabel* l = label(name)) {
        l->setText(customdialog::shown(t));
    } else if (QCheckBox* c = checkbox(name)) {
        c->setText(customdialog::shown(t));
    } else if (QPushButton* b = button(name)) {
        b->setText(ansi_to_qstring(t));
    }
}

// Gives the text as typed, untrimmed, and an empty string for a name that is not a text box.
std::string frmCustomdialog1::text(const char* name) const {
    const QLineEdit* e = textbox(name);
    return e ? qstring_to_ansi(e->text()) : std::string();
}

// What the first choice means depends on the function: multiply in 3, add in 4 and 7, copy to the
// drive or archive in 5, 12 and 13, erase and replace in 10. Function 1 reads Option2 instead, as
// its erase flag.
bool frmCustomdialog1::option1() const { return option("Option1")->isChecked(); }
bool frmCustomdialog1::checked() const { return checkbox("Check1")->isChecked(); }

// Searches the loaded forms at each call, so it does not hold on to a closed screen. It is null
// when the bar-list screen is not loaded, which configure and cmdOkay_Click both test.
frmBarlst* frmCustomdialog1::barlist() const {
    for (form* f : loaded_forms())
        if (sametext(f->name(), "frmBarlst")) return dynamic_cast<frmBarlst*>(f);
    return nullptr;
}

// --- Opening ------------------------------------------------------------------------------------

void frmCustomdialog1::configure(std::int16_t functionnumber) {
    // Set before anything else, because the focus and option handlers branch on it, and the
    // setFocus at the end of this method can already reach Text1_GotFocus.
    dialogfunction = functionnumber;
    button("Command1")->setVisible(false);
    switch (functionnumber) {
    case 1: configureforinsertfile(1); break;
    case 2: configurefordeletelines(); break;
    case 3: configureformultdivide(); break;
    case 4: configureformarkprefix(); break;
    case 5: configureforcopytofromfloppy(); break;
    case 6: configureforinsertfileold(); break;
    case 7: configureforSorT(); break;
    case 8: configureforcopytofloppyseveralestimates(); break;
    case 9: configurefordeleteseveralestimates(); break;
    case 10: configurefordetailingselectivetakeoff(); break;
    case 11: configureforinsertfile(11); break;
    case 12: configureforjobandrelscopytofromfloppy(); break;
    case 13: configureforcopyjobstofromarchive(); break;
    default: break;
    }
    // Height: the lowest visible control and 720 below it.
    int height = 0;
    // isHidden is asked because the dialog is not on screen yet. Function 2 ends with Text2 at
    // 2880, so its height is 2880 + 495 + 720 = 4095; function 5 ends with Text1 at 2160 and gets
    // 3375.
    for (const control_spec& c : customdialog::controls) {
        const QWidget* w = control(c.name);
        if (w && !w->isHidden()) height = std::max(height, c.top + c.height + 720);
    }
    if (height > 0) dialogheight = height;
    setFixedSize(width(), twips_to_pixels(dialogheight)); // a fixed single border
    // Comes after the height, which dialogtop needs. When a bar-list screen is loaded this
    // replaces the left position that a configuration may have set; without one that position
    // stands.
    if (frmBarlst* b = barlist()) {
        const QRect g = b->frameGeometry();
        dialogleft = pixels_to_twips(g.width()) - dialogwidth - 72;
        dialogtop = pixels_to_twips(g.height()) - dialogheight - 1080;
    }
    place_frame_at(QPoint(twips_to_pixels(dialogleft), twips_to_pixels(dialogtop)));
    // The toolkit's Tab key follows the same order.
    QWidget* previous = nullptr;
    // Labels take no focus and are skipped. The chain is built after the configuration has moved
    // its controls, otherwise Tab and Enter would go different ways.
    for (const std::string& n : taborder_) {
        QWidget* w = control(n);
        if (!w || w->focusPolicy() == Qt::NoFocus) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
    // The first usable control in the tab order gets the focus, not always Text1. In function 8
    // Text2 was moved to 0, so the cursor starts there while Text1 keeps its preset drive.
    for (const std::string& n : taborder_) {
        QWidget* w = control(n);
        if (w && !w->isHidden() && w->focusPolicy() != Qt::NoFocus && n.rfind("Label", 0) != 0) {
            w->setFocus();
            break;
        }
    }
}

void frmCustomdialog1::main(std::int16_t functionnumber) {
    // Everything is laid out before the window appears. show_modal then keeps control until Okay,
    // Cancel or the close button ends the dialog.
    configure(functionnumber);
    // Its Okay deletes lines or jobs: nothing typed before it showed is its own.
    if (functionnumber == 2 || functionnumber == 9) keys_typed_ahead_not_for(this);
    show_modal(*this);
}

void showcustomdialog1(std::int16_t functionnumber) {
    // A new dialog each time, so tab order, texts and ticks from an earlier function cannot carry
    // over.
    frmCustomdialog1 dialog;
    dialog.main(functionnumber);
}

// --- Keys and field events ------------------------------------------------------------------------

bool frmCustomdialog1::eventFilter(QObject* watched, QEvent* e) {
    // Enter is taken before the control sees it, and returning true ends it there. On Okay or
    // Cancel it therefore moves the focus on instead of pressing the button.
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            int code = 13;
            Form_KeyPress(code);
            return true;
        }
    }
    const QString name = watched->objectName();
    if (e->type() == QEvent::FocusIn && name.compare(QLatin1String("Text1"), Qt::CaseInsensitive) == 0) Text1_GotFocus();
    // leaving_ blocks a second entry: the handlers show messages and set the focus, which causes
    // further focus events while the first is still being handled.
    if (e->type() == QEvent::FocusOut && !leaving_) {
        // Focus that goes to another window (a message box) is not the user leaving the box.
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            leaving_ = true;
            if (name.compare(QLatin1String("Text1"), Qt::CaseInsensitive) == 0) Text1_LostFocus();
            if (name.compare(QLatin1String("Text3"), Qt::CaseInsensitive) == 0) Text3_LostFocus();
            leaving_ = false;
        }
    }
    // Focus events go on to the control after the handlers have run; taking them here would stop
    // the box from updating its cursor and selection.
    return form::eventFilter(watched, e);
}

// Walks taborder_ by one place for Enter. KeyAscii is set to 0 to mark the key as used; any other
// key is left untouched.
void frmCustomdialog1::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    const QWidget* active = QApplication::focusWidget();
    int at = -1;
    for (const control_spec& c : customdialog::controls)
        if (control(c.name) == active) at = tabindex(c.name);
    if (at >= 0) {
        // After the last place it goes round to the first.
        const int next = at == static_cast<int>(taborder_.size()) - 1 ? 0 : at + 1;
        const std::string& n = taborder_[static_cast<std::size_t>(next)];
        QWidget* w = control(n);
        // Just the one next place is tried. In function 2 Enter goes Text1, Text2, Okay, Cancel
        // and then stays, because the hidden Text3 comes next.
        if (n.compare(0, 5, "Label") != 0 && n.compare(0, 3, "Opt") != 0 && w && !w->isHidden()) w->setFocus();
    }
    KeyAscii = 0;
}

void frmCustomdialog1::Text1_GotFocus() {
    if (dialogfunction != 10) return;
    QLineEdit* t1 = textbox("Text1");
    // The job prefix is offered only while both names are blank, so coming back to Text1 does not
    // add a list name beside a detailing file already typed in Text2.
    if (isblank(text("Text2")) && isblank(text("Text1"))) settext("Text1", trimvalue(curjobline.Jobnumber) + "-");
    // The cursor goes behind the prefix, so typing continues the name.
    t1->setCursorPosition(static_cast<int>(t1->text().size()));
}

// Checks or tidies Text1 when the user leaves it. Function 13 wants a bare drive and function 10 a
// list name; the other functions do nothing here.
void frmCustomdialog1::Text1_LostFocus() {
    if (dialogfunction == 13) {
        std::string s = ucase(trimvalue(text("Text1")));
        // A single letter is completed before the tests, so "a" becomes "A:" and goes on to the
        // drive check.
        if (s.size() == 1) {
            s += ":";
            settext("Text1", s);
        }
        if (!isblank(s) && s.size() > 2) {
            playerrorsound();
            msgbox(s + " is not a valid drive!" + customdialog::crlf + customdialog::crlf + "File/Folder Paths are not allowed", vbCritical,
                   "Invalid Drive");
            // "A:\JOBS" is cut back to "A:" after the message, so the next time the user leaves
            // the box the length test passes and the drive itself is checked.
            settext("Text1", leftchars(s, 2));
            textbox("Text1")->setFocus();
        } else if (!isblank(s) && !isvaliddrive(s)) {
            playerrorsound();
            msgbox(s + " is not a valid drive!", vbCritical, "Invalid Drive");
            textbox("Text1")->setFocus();
        }
    } else if (dialogfunction == 10) {
        settext("Text1", ucase(text("Text1")));
        // The list and the detailing file exclude each other. A name left in Text1 empties Text2,
        // so to use Text2 the user has to clear Text1 first.
        if (!isblank(text("Text1"))) settext("Text2", "");
    }
}

// Accepts letters and digits after trimming and putting in capitals; an empty box passes. The
// first other character, such as the dash in "1-2", gives one message and brings the focus back.
// The box itself is not rewritten.
void frmCustomdialog1::Text3_LostFocus() {
    if (dialogfunction != 10) return;
    const std::string s = ucase(trimvalue(text("Text3")));
    for (char c : s) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) continue;
        msgbox(s + " is not a valid entry! Please try again.", vbExclamation, "Invalid Entry");
        textbox("Text3")->setFocus();
        return;
    }
}

// The jobs are deleted on the side they are copied from, so the caption of Check1 has to change
// with the direction. option2_Click does the same for the other choice.
void frmCustomdialog1::option1_Click() {
    if (dialogfunction == 13 && option1())
        settext("Check1", "Delete Jobs from Data Drive " + cfg.datadrive + " after copying");
}

void frmCustomdialog1::option2_Click() {
    if (dialogfunction == 13 && option("Option2")->isChecked())
        settext("Check1", "Delete Jobs from Archive Drive after copying");
}

// --- Browse ------------------------------------------------------------------------------------------

void frmCustomdialog1::Command1_Click() {
    // These are the three functions whose configurations show the browse button.
    if (dialogfunction == 5) browsefolder();
    else if (dialogfunction == 13) browsearchive();
    else if (dialogfunction == 6) browseimportfile();
}

namespace customdialog {
// The worker takes no arguments. The browse methods set title, pattern, drive and folder in the
// app.seek fields before the call and read app.seekresultpath, and for a file app.seekresultfile,
// after it. With no worker set the user is told so.
void runbrowse() {
    if (blockopsworkers().browse) blockopsworkers().browse();
    else barlstnotavailable("The browse window");
}
} // namespace customdialog

// Starts from the last drive or folder used, or F when there is none, and stores the result as the
// new last one.
void frmCustomdialog1::browsefolder() {
    std::string start;
    fgetlastcptf(start);
    if (isblank(start)) start = "F";
    browsepath = ucase(trimvalue(start));
    app.seektitle = option1() ? "Copy File TO USB Flash Drive or Path: Browse for FOLDER"
                              : "Copy File FROM USB Flash Drive or Path: Browse for FOLDER";
    app.seekpattern = "*.D?T";
    // A start of C:\TEMP is split into the drive "C:" and the folder "\TEMP"; a bare "F" gives an
    // empty folder.
    app.seekdrive = leftchars(browsepath, 2);
    app.seekfolder = browsepath.size() > 2 ? browsepath.substr(2) : std::string();
    customdialog::runbrowse();
    // The result is taken only when that folder exists. Otherwise browsepath keeps the starting
    // value, which is then stored and shown.
    if (folderexists(app.seekresultpath)) browsepath = trimvalue(app.seekresultpath);
    if (!isblank(browsepath)) {
        fputlastcptf(browsepath);
        settext("Text1", trimvalue(browsepath));
    }
}

void frmCustomdialog1::browsearchive() {
    // The data drive cannot be its own archive. Choosing it the first time opens the window once
    // more; the second time Text1 is emptied and the browse ends.
    for (int round = 1; round <= 2; ++round) {
        std::string start;
        fgetlastadtf(start);
        start = ucase(trimvalue(start));
        // Only the drive part of the last entry is used, since function 13 works with whole
        // drives.
        if (start.size() > 2) start = start.substr(0, 2);
        if (isblank(start)) start = "A";
        browsepath = start;
        app.seektitle = option1() ? "Copy Job(s) TO Archive: Browse for DRIVE" : "Copy Job(s) FROM Archive: Browse for DRIVE";
        app.seekpattern = "TALVERN";
        app.seekdrive = leftchars(browsepath, 2);
        app.seekfolder = browsepath.size() > 2 ? browsepath.substr(2) : std::string();
        customdialog::runbrowse();
        if (folderexists(app.seekresultpath)) browsepath = trimvalue(app.seekresultpath);
        // Whatever folder was picked is cut down to its drive, so A:\OLD becomes "A:". This has to
        // come before the comparison with the data drive, which a longer path would not match.
        browsepath = leftchars(ucase(trimvalue(browsepath)), 2);
        if (sametext(browsepath, cfg.datadrive)) {
            playerrorsound();
            if (round == 2) settext("Text1", "");
            continue;
        }
        // Reached only for an accepted drive, so a refused one is not remembered.
        fputlastadtf(browsepath);
        settext("Text1", browsepath);
        return;
    }
}

// Picks the file for function 6 and puts its bare name in Text1. The folder goes into
// app.seekdrive and app.seekfolder, so the next browse opens there.
void frmCustomdialog1::browseimportfile() {
    app.seektitle = "Browse for Import  File";
    app.seekpattern = "*.*";
    // A place remembered from an earlier browse goes first, then the import path, then the data
    // drive.
    if (isblank(app.seekdrive)) {
        if (isblank(cfg.importpath)) {
            app.seekdrive = cfg.datadrive;
            app.seekfolder.clear();
        } else {
            app.seekdrive = leftchars(cfg.importpath, 2);
            app.seekfolder = cfg.importpath;
        }
    }
    customdialog::runbrowse();
    const std::string folder = app.seekresultpath;
    if (!isblank(folder)) {
        app.seekdrive = leftchars(folder, 2);
        app.seekfolder = folder;
    }
    // Has to come before the path is joined, because folder.back() needs a folder that is not
    // empty.
    if (isblank(folder) || isblank(app.seekresultfile)) {
        playerrorsound();
        return;
    }
    const std::string path = folder + (folder.back() == '\\' ? "" : "\\") + app.seekresultfile;
    if (!fileexists(path)) {
        playerrorsound();
        return;
    }
    pauseseconds(0.25f);
    playdonesound();
    std::string name = filenamepart(path);
    const std::string upper = ucase(folder);
    // The folder itself does not reach the box, so its mark is added to the name: JOB1 from a
    // folder containing TEK becomes JOB1.TEK. ASA is tested first and wins when both are present.
    if (upper.find("ASA") != std::string::npos) name += ".ASA";
    else if (upper.find("TEK") != std::string::npos) name += ".TEK";
    settext("Text1", trimvalue(name));
}

// --- Configurations -------------------------------------------------------------------------------

void frmCustomdialog1::configureforinsertfile(int fnum) {
    // Serves functions 1 and 11, which share the four boxes and the line defaults. Estimating mode
    // changes the captions, and in function 11 also the direction of the conversion.
    const bool est = app.estimatingmode;
    if (fnum == 1) {
        set_caption("Copy a file at Line . . .");
        showonly({"Label6", "Label7", "Option1", "Option2", "Check1", "Label1", "Label2", "Label3", "Label4", "Text1",
                  "Text2", "Text3", "Text4"});
        settext("Label6", "Do not erase lines from pre-existing file after they are copied");
        settext("Label7", "ERASE lines from pre-existing file after they are copied - CAREFUL!!");
        settext("Check1", std::string("Erase all F fields entries from the New copied lines") + customdialog::crlf +
                              "For example, 'T' , 'S' , and ALL other F field entries will be Erased");
        settext("Label1", est ? "Pre-existing Estimate file from which to copy ex. E1234"
                              : "Other (pre-existing) file from which to copy ex. 1234-001");
        // Estimate names do not start with the job number, as the example E1234 shows, so the
        // prefix is offered outside estimating mode only. It is not selected, so typing continues
        // after it.
        if (!est && !isblank(curjobline.Jobnumber)) {
            settext("Text1", trimvalue(curjobline.Jobnumber) + "-");
            textbox("Text1")->setCursorPosition(static_cast<int>(textbox("Text1")->text().size()));
        }
        settext("Label3", "START LINE # to copy from the other (pre-existing) file");
        settext("Label4", "ENDING LINE # to copy from the other (pre-existing) file");
    } else {
        set_caption(est ? "Convert Detailing file and insert at Line . . ." : "Convert Estimating file and insert at Line . . .");
        if (est) showonly({"Check1", "Label1", "Label2", "Label3", "Label4", "Text1", "Text2", "Text3", "Text4"});
        else showonly({"Label1", "Label2", "Label3", "Label4", "Text1", "Text2", "Text3", "Text4"});
        settext("Label6", "");
        settext("Label7", "");
        settext("Check1", "Embed Bend Type at the start of each Estimating note field");
        settext("Label1", est ? "Detailing file to convert to Estimating ex. 1234-001"
                              : "Estimating file to convert to Detailing ex. 99E0123");
        settext("Label3", est ? "START LINE # to copy from the Detailing file" : "START LINE # to copy from the Estimating file");
        settext("Label4", est ? "ENDING LINE # to copy from the Detailing file" : "ENDING LINE # to copy from the Estimating file");
    }
    checkbox("Check1")->setChecked(false);
    settext("Label2", "LINE # in current file where you want these (new) lines");
    settext("Text2", "1", true);
    settext("Text3", "1", true);
    settext("Text4", "9999", true);
    settabindex("Text1", 0);
    settabindex("Text2", 1);
    settabindex("Text3", 2);
    settabindex("Text4", 3);
    settabindex("cmdOkay", 4);
    settabindex("cmdCancel", 5);
}

// The boxes are left empty on purpose of the layout: no range is offered, and the user has to type
// both ends before lines are deleted.
void frmCustomdialog1::configurefordeletelines() {
    set_caption("Delete a Group of Lines");
    showonly({"Label1", "Label2", "Text1", "Text2"});
    settext("Label1", "Enter STARTING Line # of the Group of Lines to Delete");
    settext("Label2", "Enter ENDING   Line # of the Group of Lines to Delete");
    settabindex("Text1", 0);
    settabindex("Text2", 1);
    settabindex("cmdOkay", 2);
    settabindex("cmdCancel", 3);
}

void frmCustomdialog1::configureformultdivide() {
    set_caption("Multiply/Divide a Group of Lines By Factor");
    // The decimal option exists for estimates alone. cmdOkay_Click checks that the box is shown
    // before it reads the tick.
    if (app.estimatingmode)
        showonly({"Label6", "Label7", "Option1", "Option2", "Check1", "Label1", "Label2", "Label3", "Text1", "Text2", "Text3"});
    else showonly({"Label6", "Label7", "Option1", "Option2", "Label1", "Label2", "Label3", "Text1", "Text2", "Text3"});
    settext("Label6", "MULTIPLY lines by a factor");
    settext("Label7", "DIVIDE lines by a divisor");
    settext("Check1", "Decimal Value applies to MULT, examples  1.33   +33%   .75   -25%");
    checkbox("Check1")->setChecked(false);
    settext("Label1", "Enter STARTING Line # of the Group of Lines");
    settext("Label2", "Enter ENDING   Line # of the Group of Lines");
    settext("Label3", app.estimatingmode ? "Enter number by which to multiply/divide"
                                         : "Enter integral whole number by which to multiply/divide");
    // Text1 to Text3 already stand at 0 to 2 from the control table, so only the buttons need
    // moving up behind them.
    settabindex("cmdOkay", 3);
    settabindex("cmdCancel", 4);
}

void frmCustomdialog1::configureformarkprefix() {
    set_caption("Add/Remove a Mark Prefix from Lines");
    showonly({"Label6", "Label7", "Option1", "Option2", "Label1", "Label2", "Label3", "Text1", "Text2", "Text3"});
    settext("Label6", "Add (in the front) a Mark Prefix");
    settext("Label7", "Remove (from in front) a Mark Prefix");
    settext("Label1", "Enter STARTING Line # of the Group of Lines");
    settext("Label2", "Enter ENDING   Line # of the Group of Lines");
    settext("Label3", "Enter the mark prefix to add/remove, example: A");
    settabindex("cmdOkay", 3);
    settabindex("cmdCancel", 4);
}

void frmCustomdialog1::configureforcopytofromfloppy() {
    set_caption("Copy File To/From USB Flash Drive or Path");
    showonly({"Label6", "Label7", "Option1", "Option2", "Label1", "Text1", "Command1"});
    settext("Label6", "Copy from computer disk file to USB Flash Drive (or path)");
    settext("Label7", "Copy from USB Flash Drive (or path) to computer disk file - CAREFUL!");
    settext("Label1", "Enter the USB Flash Drive or path, example: F");
    std::string last;
    fgetlastcptf(last);
    // Offers the entry stored by the last copy or browse, selected so that it can be typed over.
    settext("Text1", isblank(last) ? std::string("F") : last, true);
    settabindex("cmdOkay", 1);
    settabindex("cmdCancel", 2);
}

void frmCustomdialog1::configureforinsertfileold() {
    set_caption("Copy Old Orvanel file at Line . . .");
    showonly({"Label1", "Label2", "Text1", "Text2", "Command1"});
    // The button's caption in the control table is "Browse Path"; this function picks a file, not
    // a folder.
    settext("Command1", "Browse File");
    settext("Label1", "NAME of old Orvanel file to insert ex. 1234-001");
    settext("Label2", "Enter the LINE # where you want to insert the file");
    settabindex("Text1", 0);
    settabindex("Text2", 1);
    settabindex("cmdOkay", 2);
    settabindex("cmdCancel", 3);
}

void frmCustomdialog1::configureforSorT() {
    set_caption("Add/Remove F field (S, T, etc.) from Lines");
    showonly({"Label6", "Label7", "Option1", "Option2", "Label1", "Label2", "Label3", "Text1", "Text2", "Text3"});
    settext("Label6", "Add letter to F (fabrication) field");
    settext("Label7", "Remove letter from Fabrication field");
    settext("Label1", "Enter STARTING Line # of the Group of Lines");
    settext("Label2", "Enter ENDING   Line # of the Group of Lines");
    settext("Label3", "Enter the letter to add/remove, example: T");
    // T is offered ready to be typed over. Okay puts the entry in capitals, so a small letter does
    // as well.
    settext("Text3", "T", true);
    settabindex("cmdOkay", 3);
    settabindex("cmdCancel", 4);
}

namespace customdialog {
// Three eighths of the usable screen width, in twips: a width of 15360 gives 5760. configure
// replaces this when the bar-list screen is loaded.
int threeeighthsleft() { return pixels_to_twips(available_area().width()) * 3 / 8; }
} // namespace customdialog

void frmCustomdialog1::configureforcopytofloppyseveralestimates() {
    set_caption("Copy Several Estimating Jobs To USB Flash Drive");
    showonly({"Label1", "Label2", "Label3", "Text1", "Text2", "Text3"});
    settext("Label1", "Enter the USB Flash Drive letter, example: F");
    settext("Text1", "F", true);
    settext("Label2", "Enter FIRST Line Number of Jobs to be Copied:");
    settext("Label3", "Enter LAST  Line Number of Jobs to be Copied:");
    dialogleft = customdialog::threeeighthsleft();
    // Moving these four to the front pushes Text1 behind them, giving Text2, Text3, cmdOkay,
    // cmdCancel, Text1. The drive is preset, so the user starts with the line numbers.
    settabindex("Text2", 0);
    settabindex("Text3", 1);
    settabindex("cmdOkay", 2);
    settabindex("cmdCancel", 3);
}

void frmCustomdialog1::configurefordeleteseveralestimates() {
    set_caption("CAREFUL!! DELETE Several Estimating Jobs");
    // Uses rows 2 and 3 as function 8 does, so in both functions Text2 is the first job line and
    // Text3 the last. No drive is needed, so row 1 stays hidden.
    showonly({"Label2", "Label3", "Text2", "Text3"});
    settext("Label2", "Enter FIRST Line Number of Jobs to be Deleted:");
    settext("Label3", "Enter LAST  Line Number of Jobs to be Deleted:");
    dialogleft = customdialog::threeeighthsleft();
    settabindex("Text2", 0);
    settabindex("Text3", 1);
    settabindex("cmdOkay", 2);
    settabindex("cmdCancel", 3);
}

void frmCustomdialog1::configurefordetailingselectivetakeoff() {
    const bool bar = app.barlistingmode;
    set_caption(bar ? "BARLIST Selective Takeoff" : "Detailing Selective Takeoff");
    // In bar-listing mode there is no detailing file to name. Okay tests whether Text2 is hidden
    // and then passes an empty name.
    if (bar) showonly({"Label6", "Label7", "Option1", "Option2", "Label1", "Label3", "Text1", "Text3"});
    else showonly({"Label6", "Label7", "Option1", "Option2", "Label1", "Label2", "Label3", "Text1", "Text2", "Text3"});
    settext("Label6", bar ? "ERASE Barlist and Replace with the selected Barlines - CAREFUL!!"
                          : "ERASE Barlist/Detlist and Replace with Detailing Lines - CAREFUL!!");
    settext("Label7", bar ? "APPEND the selected Barlines to the end of existing lines in the Barlist File"
                          : "APPEND Detailing Lines to the end of existing lines in the Barlist/Detlist File");
    settext("Label1", "Enter Barlist File name to Copy To example 1234-01");
    settext("Label2", "-OR- Detailing File (usually leave this box empty)");
    settext("Label3", "F field selection number (1,2,3,etc.)");
    settabindex("Text1", 0);
    settabindex("Text2", 1);
    settabindex("Text3", 2);
    settabindex("cmdOkay", 3);
    settabindex("cmdCancel", 4);
}

void frmCustomdialog1::configureforjobandrelscopytofromfloppy() {
    set_caption("Copy Job + Releases To/From USB drive");
    showonly({"Label6", "Label7", "Option1", "Option2", "Label1", "Label2", "Label3", "Text1", "Text2", "Text3"});
    settext("Label6", "Copy From computer disk file To USB Flash Drive");
    settext("Label7", "Copy From USB Flash Drive To computer disk file - CAREFUL!");
    settext("Label1", "Enter the USB Flash Drive letter, example: F");
    settext("Text1", "F", true);
    settext("Label2", "Enter the Job Number to be Copied:");
    settext("Label3", "To Rename (only if FROM USB), Enter NEW Job #:");
    dialogleft = customdialog::threeeighthsleft();
    // The preset drive in Text1 ends up behind the buttons, so the focus starts on the job number.
    // Okay passes the boxes in another order than they are shown: job, drive, new name.
    settabindex("Text2", 0);
    settabindex("Text3", 1);
    settabindex("cmdOkay", 2);
    settabindex("cmdCancel", 3);
}

void frmCustomdialog1::configureforcopyjobstofromarchive() {
    set_caption("Copy Job(s) To/From Archive Drive");
    showonly({"Label6", "Label7", "Option1", "Option2", "Check1", "Label1", "Text1", "Command1"});
    settext("Command1", "Browse Drive");
    settext("Label6", "copy from Data Drive " + cfg.datadrive + " to Archive");
    settext("Label7", "copy from Archive to " + cfg.datadrive + "   CAREFUL");
    // Matches Option1, which showonly has just checked. The option handlers change the text when
    // the direction changes.
    settext("Check1", "Delete Jobs from Data Drive " + cfg.datadrive + " after copying");
    checkbox("Check1")->setChecked(false);
    // The example shows the configured archive drive, or A: when none is set. The value put in
    // Text1 comes from the last archive drive used instead.
    settext("Label1", "Enter the Archive Drive, example: " + (isblank(cfg.altdatadrive) ? std::string("A:") : cfg.altdatadrive));
    std::string last;
    fgetlastadtf(last);
    settext("Text1", isblank(last) ? std::string("A:") : last, true);
    settabindex("cmdOkay", 1);
    settabindex("cmdCancel", 2);
}

// --- Okay and Cancel ----------------------------------------------------------------------------------

void frmCustomdialog1::refusetyped(const char* box, std::string_view field, std::string_view why,
                                   std::string_view holds) {
    // The message names the field, the typed text, the reason and what the box takes. The focus
    // and selection come after it, so the user can type the new value straight away.
    saytypedvaluerefused(field, text(box), why, holds);
    if (QLineEdit* e = textbox(box)) {
        e->setFocus();
        e->selectAll();
    }
}

// An empty result means the entry was refused and the user has been told, so the caller just
// returns and the dialog stays open.
std::optional<std::int16_t> frmCustomdialog1::typedline(const char* box, std::string_view field) {
    const std::string typed = text(box);
    if (const std::string why = outsidecountfault(typed); !why.empty()) {
        refusetyped(box, field, why, "a line number");
        return std::nullopt;
    }
    return intunder32000(outsidecount(typed).value_or(0));
}

// Reads the factor for function 3. As in typedline, an empty result means the message has already
// been shown.
std::optional<float> frmCustomdialog1::typedfactor() {
    const std::string typed = trimvalue(text("Text3"));
    const char* field = "Multiply/Divide Factor";
    // Only a multiplication reads a percentage and a leading sign.
    if (option1()) {
        if (const std::string why = percentfactorfault(typed); !why.empty()) {
            refusetyped("Text3", field, why, "a number or a percentage (2, 1.33, .75, +33%, -25%)");
            return std::nullopt;
        }
        // The parsed factor is written back and then read from the box, so the user sees the
        // number that is applied: +33% stands for 1.33 and -25% for .75.
        settext("Text3", parsepercentfactor(typed));
        return static_cast<float>(val(text("Text3")));
    }
    // A divisor has to be a plain number. A blank box has no fault text of its own, so it gets "is
    // not a number".
    if (const std::string why = outsidenumberfault(typed, outsideform::column); !why.empty() || isblank(typed)) {
        refusetyped("Text3", field, why.empty() ? "is not a number" : why, "a number");
        return std::nullopt;
    }
    return static_cast<float>(outsidenumber(typed, outsideform::column).value_or(0));
}

// The start is checked first and a refusal ends the check, so the user gets one message at a time.
// Use the two results only when this returns true.
bool frmCustomdialog1::rangeok(std::int16_t& first, std::int16_t& last) {
    const std::optional<std::int16_t> from = typedline("Text1", "STARTING Line #");
    if (!from) return false;
    const std::optional<std::int16_t> to = typedline("Text2", "ENDING Line #");
    if (!to) return false;
    first = *from;
    last = *to;
    // Equal numbers are allowed and mean a single line. A range such as 10 to 5, or one that
    // starts at 0, is refused.
    if (last < first || first < 1) {
        msgbox("Invalid Line Numbers", vbOKOnly);
        return false;
    }
    return true;
}

// Tests the trimmed name; an empty fault text means it can be used. On a fault the message gives
// the reason and then `accepted`, and the dialog stays open with the name selected.
bool frmCustomdialog1::filenameaccepted(const char* box, std::string_view accepted) {
    const std::string name = trimvalue(text(box));
    const std::string_view why = file_name_fault(name);
    if (why.empty()) return true;
    playerrorsound();
    const std::string crlf = customdialog::crlf;
    msgbox(name + std::string(why) + crlf + crlf + std::string(accepted),
           vbOKOnly | vbExclamation, caption());
    if (QLineEdit* e = textbox(box)) {
        e->setFocus();
        e->selectAll();
    }
    return false;
}

void frmCustomdialog1::cmdCancel_Click() { close(); }

// A `return` inside a case keeps the dialog open so that an entry can be corrected; a `break`
// leads to close at the end. The commands run while the dialog is still up, which lets them and
// the follow-up in function 11 read its boxes.
void frmCustomdialog1::cmdOkay_Click() {
    blockops_workers& w = blockopsworkers();
    frmBarlst* f = barlist();
    const std::int16_t fn = dialogfunction;
    // Functions 1 to 7, 10 and 11 pass the bar-list screen on by reference, so without it they
    // close and do nothing. Functions 8, 9, 12 and 13 go through the job screen instead.
    const bool onlist = fn >= 1 && fn <= 7 ? true : fn == 10 || fn == 11;
    if (onlist && !f) {
        close();
        return;
    }
    auto missing = [](const char* what) { barlstnotavailable(what); };
    switch (fn) {
    case 1:
        // A blank name counts as nothing to do and closes the dialog, while a name that cannot be
        // used keeps it open.
        if (isblank(text("Text1"))) break;
        if (!filenameaccepted("Text1", "Type the NAME of the list only, ex. 1234-001: it is taken from this job's lists."))
            return;
        if (w.insertfileatlinex)
            w.insertfileatlinex(*f, text("Text1"), linenumber("Text2"), linenumber("Text3"), linenumber("Text4"),
                                option("Option2")->isChecked(), checked());
        else missing("Copying the lines of another list");
        break;
    case 2: {
        std::int16_t first = 0, last = 0;
        if (!rangeok(first, last)) return;
        deletearraylinesask(*f, first, last);
        break;
    }
    case 3: {
        std::int16_t first = 0, last = 0;
        if (!rangeok(first, last)) return;
        const std::optional<float> factor = typedfactor();
        if (!factor) return;
        // A hidden box cannot be seen or cleared by the user, so its tick counts only while it is
        // shown, which is in estimating mode.
        const int applytomult = !checkbox("Check1")->isHidden() && checked() ? 1 : 0;
        multiplydividelinesask(*f, first, last, *factor, option1(), applytomult);
        break;
    }
    case 4: {
        std::int16_t first = 0, last = 0;
        if (!rangeok(first, last)) return;
        // The prefix goes on exactly as typed, without trimming or capitals, unlike the F field
        // letter in function 7.
        std::string prefix = text("Text3");
        bool add = option1();
        markprefixask(*f, first, last, prefix, add);
        break;
    }
    case 5: {
        std::string fdrive = trimvalue(text("Text1"));
        // Stored before the copy, because copytofromfloppyask rewrites its argument: typing "f"
        // stores "f", not the rewritten letter or folder. The entry is also kept when the copy
        // does not succeed.
        if (!isblank(fdrive)) fputlastcptf(fdrive);
        copytofromfloppyask(*f, fdrive, option1());
        break;
    }
    case 6: {
        if (isblank(text("Text1"))) break;
        // This folder serves the wording of the message only; the command is given just the name
        // from the box.
        std::string folder = trimvalue(cfg.importpath);
        if (isblank(folder)) folder = "the import folder";
        if (!filenameaccepted("Text1", "Type the NAME of the file only, ex. 1234-001 or JOB1.CSF: it is taken from " +
                                           folder + " (Setup Preferences line 99), or from the folder of the last "
                                           "Browse File. To take a file from another folder, press Browse File."))
            return;
        if (w.insertfileatlinexold) w.insertfileatlinexold(*f, text("Text1"), linenumber("Text2"));
        else missing("Inserting an outside file");
        break;
    }
    case 7: {
        std::int16_t first = 0, last = 0;
        if (!rangeok(first, last)) return;
        std::string code = ucase(text("Text3"));
        SorTask(*f, first, last, code, option1());
        break;
    }
    case 8:
        if (w.Copyestimatestofloppy) w.Copyestimatestofloppy(linenumber("Text2"), linenumber("Text3"), text("Text1"));
        break;
    case 9:
        if (w.Deleteestimates) w.Deleteestimates(linenumber("Text2"), linenumber("Text3"));
        break;
    case 10:
        if (w.detailingselectivetakeoff)
            w.detailingselectivetakeoff(*f, text("Text1"), textbox("Text2")->isHidden() ? std::string() : text("Text2"),
                                        text("Text3"), option1());
        else missing("The selective takeoff");
        break;
    case 11:
        if (isblank(text("Text1"))) break;
        if (w.insertconverteddetailingfiletoorfromestimate)
            w.insertconverteddetailingfiletoorfromestimate(*f, text("Text1"), linenumber("Text2"), linenumber("Text3"),
                                                           linenumber("Text4"), checked(), app.estimatingmode);
        else missing("Converting between detailing lists and estimates");
        // Offered in one direction only: a detailing list that was turned into an estimate can
        // also supply the text of the job line.
        if (app.estimatingmode) estimatejoblinefromdetailing();
        break;
    case 12: {
        bool success = false;
        if (w.Copyjobwithrelstofromfloppy)
            w.Copyjobwithrelstofromfloppy(text("Text2"), text("Text1"), text("Text3"), option1(), success);
        break;
    }
    case 13:
        if (w.Copyjobstofromarchivedrive) w.Copyjobstofromarchivedrive(text("Text1"), option1(), checked() ? 1 : 0);
        break;
    default: break;
    }
    close();
}

// Fills blank fields of the current estimate's job line from the header of the detailing file
// named in Text1. It runs before the dialog closes, as it still needs that box.
void frmCustomdialog1::estimatejoblinefromdetailing() {
    // The name is about to become part of a path, so anything but a plain file name ends here.
    if (!is_safe_file_name(text("Text1"))) return;
    // barlistfilepath follows the present mode, so the estimate path is turned into the detailing
    // one: ...\ESTIMATE\1234-001.DAT becomes ...\BARLISTS\1234-001.DET.
    const std::string path = replaceall(replaceall(barlistfilepath(text("Text1")), "\\ESTIMATE\\", "\\BARLISTS\\"), ".DAT", ".DET");
    if (!fileexists(path)) return;
    playdonesound();
    const std::string crlf = customdialog::crlf;
    // The second button, No, is the default, so a stray Enter leaves the job line as it is.
    if (msgbox("Do you want to copy information from the Detailing job line" + crlf +
                   "to the Estimating job line as follows:" + crlf + crlf +
                   "Job name, Contractor, Locations to notes 1 and 2, Address to note 3 ?" + crlf,
               vbYesNo + vbDefaultButton2, "Copy info from the Detailing job line to the Estimate job line") != vbYes)
        return;
    jobline& j = curjobline;
    // With all five fields filled there is nothing to take, so the file is not read.
    if (!isblank(j.Jobname) && !isblank(j.customer) && !isblank(j.enotes[1]) && !isblank(j.enotes[2]) &&
        !isblank(j.enotes[3]))
        return;
    jobline d{};
    relline r{};
    fgetahbarlstheaderonly(path, d, r);
    bool filled = false;
    // Copies only into a blank field and only from one that has text, so what the user entered is
    // kept. `filled` records whether anything changed.
    auto take = [&filled](auto& field, const auto& from) {
        if (!isblank(field) || isblank(from)) return;
        field = trimvalue(from);
        filled = true;
    };
    take(j.Jobname, d.Jobname);
    take(j.customer, d.customer);
    take(j.enotes[1], d.location1);
    take(j.enotes[2], d.location2);
    take(j.enotes[3], d.Citystzip);
    // The job line is stored only when at least one field was taken over.
    if (filled) updatejoblinefrombarlst(true);
}

} // namespace tlv
