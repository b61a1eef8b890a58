// The operand dialog of the insert, convert and takeoff commands.
#include "blockops/frmblockinsert.h"

#include "barlistscreen/frmbarlst.h"
#include "blockops/convertlist.h"
#include "blockops/insertfile.h"
#include "blockops/insertlist.h"
#include "blockops/takeoff.h"
#include "common/files.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "records/jobline.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tlv {

namespace {

using k = control_kind;

// Columns are name, kind, caption, left, top, width and height, in twips. The operand rows stand
// 720 apart (2160, 2880, 3600, 4320) and are 495 high, and configure works out the window height
// from those same numbers, so moving a row here means changing its `lowest` values too.
const control_spec frmblockinsert_controls[] = {
    {"Label6", k::label, "", 120, 120, 2535, 615},
    {"Label7", k::label, "", 120, 960, 2535, 615},
    {"Option1", k::option_button, "", 2760, 120, 1215, 495},
    {"Option2", k::option_button, "", 2760, 840, 1215, 495},
    {"cmdOkay", k::command_button, "Okay", 4200, 120, 1095, 495},
    {"cmdCancel", k::command_button, "Cancel", 4200, 840, 1095, 495},
    {"Check1", k::check_box, "", 120, 1440, 5055, 495},
    {"Command1", k::command_button, "Browse File", 4200, 1560, 1095, 495},
    {"Label1", k::label, "", 120, 2160, 3975, 495},
    {"Text1", k::text_box, "", 4200, 2160, 1095, 495},
    {"Label2", k::label, "", 120, 2880, 3975, 495},
    {"Text2", k::text_box, "", 4200, 2880, 1095, 495},
    {"Label3", k::label, "", 120, 3600, 3975, 495},
    {"Text3", k::text_box, "", 4200, 3600, 1095, 495},
    {"Label4", k::label, "", 120, 4320, 3975, 495},
    {"Text4", k::text_box, "", 4200, 4320, 1095, 495},
};

// The line number of a box: its leading number, 0 when above 32000.
std::int32_t frmblockinsert_number(QLineEdit* box) {
    return intunder32000(val(qstring_to_ansi(box->text())));
}

std::string frmblockinsert_text(QLineEdit* box) { return qstring_to_ansi(box->text()); }

} // namespace

// showblockinsert asks this before it builds the dialog. A new function number needs a place here,
// a case in configure and a case in cmdOkay_Click.
bool blockinsertfunction(int function) { return function == 1 || function == 6 || function == 10 || function == 11; }

// The bar-list screen is held by reference and must outlive the dialog. The function number is
// fixed at construction, and configure runs last because it needs the controls to exist.
frmBlockinsert::frmBlockinsert(frmBarlst& screen, int function)
    : form("frmBlockinsert", "", 5310, 5040, frmblockinsert_controls), screen_(screen), function_(function) {
    on_click("cmdOkay", [this] { cmdOkay_Click(); });
    on_click("cmdCancel", [this] { close(); });
    on_click("Command1", [this] { Command1_Click(); });
    set_cancel_button("cmdCancel");
    configure();
}

// Hides the operand controls, then each case shows and fills its own. The size, the tab order and
// the place follow, since they depend on what the case left visible.
void frmBlockinsert::configure() {
    auto show = [this](std::initializer_list<const char*> names, bool visible) {
        for (const char* n : names) control(n)->setVisible(visible);
    };
    // Builds the control names from the row number, so row 2 is Label2 and Text2. The default is
    // left selected, so the first key typed replaces it.
    auto row = [this](int n, const char* caption, const std::string& text) {
        const std::string i = std::to_string(n);
        label("Label" + i)->setText(ansi_to_qstring(caption));
        textbox("Text" + i)->setText(ansi_to_qstring(text));
        textbox("Text" + i)->selectAll();
    };
    // Okay and Cancel are not in this list, so they stay on for each function.
    show({"Label6", "Label7", "Option1", "Option2", "Check1", "Command1", "Label1", "Text1", "Label2", "Text2",
          "Label3", "Text3", "Label4", "Text4"},
         false);
    // Job 1234 gives "1234-", which leaves the user only the rest of the list name to type. A
    // blank job number gives an empty string rather than a lone dash.
    const std::string jobdash =
        isblank(curjobline.Jobnumber.view()) ? std::string() : trimvalue(curjobline.Jobnumber.view()) + "-";
    // The bottom edge of row 2, which is the last row function 6 shows. The cases with more rows
    // raise it.
    int lowest = 2880 + 495;
    switch (function_) {
    case 1:
        set_caption("Copy a file at Line . . .");
        show({"Label6", "Label7", "Option1", "Option2", "Check1", "Label1", "Text1", "Label2", "Text2", "Label3",
              "Text3", "Label4", "Text4"},
             true);
        label("Label6")->setText(ansi_to_qstring("Do not erase lines from pre-existing file after they are copied"));
        label("Label7")->setText(ansi_to_qstring("ERASE lines from pre-existing file after they are copied - CAREFUL!!"));
        // Option1 is the choice that keeps the source lines. Okay passes Option2 as the erase
        // flag, so erasing has to be picked on purpose.
        option("Option1")->setChecked(true);
        checkbox("Check1")->setText(ansi_to_qstring("Erase all F fields entries from the New copied lines\nFor example, "
                                                    "'T' , 'S' , and ALL other F field entries will be Erased"));
        row(1,
            app.estimatingmode ? "Pre-existing Estimate file from which to copy ex. E1234"
                               : "Other (pre-existing) file from which to copy ex. 1234-001",
            app.estimatingmode ? std::string() : jobdash);
        // Undoes the selection made by row, so that typing goes on after the job prefix instead of
        // replacing it.
        textbox("Text1")->deselect();
        row(2, "LINE # in current file where you want these (new) lines", "1");
        row(3, "START LINE # to copy from the other (pre-existing) file", "1");
        row(4, "ENDING LINE # to copy from the other (pre-existing) file", "9999");
        lowest = 4320 + 495;
        break;
    case 6:
        set_caption("Copy Old Orvanel file at Line . . .");
        show({"Label1", "Text1", "Label2", "Text2", "Command1"}, true);
        row(1, "NAME of old Orvanel file to insert ex. 1234-001", "");
        row(2, "Enter the LINE # where you want to insert the file", "");
        break;
    case 10:
        set_caption(app.barlistingmode ? "BARLIST Selective Takeoff" : "Detailing Selective Takeoff");
        show({"Label6", "Label7", "Option1", "Option2", "Label1", "Text1", "Label2", "Text2", "Label3", "Text3"}, true);
        // The row is hidden again after the shared list was shown. The box stays empty, so Okay
        // hands over an empty detailing file name in this mode.
        if (app.barlistingmode) show({"Label2", "Text2"}, false);
        label("Label6")->setText(ansi_to_qstring(app.barlistingmode ? "ERASE Barlist and Replace with the selected Barlines - CAREFUL!!"
                                                    : "ERASE Barlist/Detlist and Replace with Detailing Lines - CAREFUL!!"));
        label("Label7")->setText(ansi_to_qstring(
            app.barlistingmode ? "APPEND the selected Barlines to the end of existing lines in the Barlist File"
                               : "APPEND Detailing Lines to the end of existing lines in the Barlist/Detlist File"));
        // In this function Option1 is the choice that erases and replaces, the reverse of its
        // meaning in function 1, and cmdOkay_Click passes it as such.
        option("Option1")->setChecked(true);
        row(1, "Enter Barlist File name to Copy To example 1234-01", jobdash);
        textbox("Text1")->deselect();
        row(2, "-OR- Detailing File (usually leave this box empty)", "");
        row(3, "F field selection number (1,2,3,etc.)", "");
        lowest = 3600 + 495;
        break;
    case 11:
        set_caption(app.estimatingmode ? "Convert Detailing file and insert at Line . . ."
                                       : "Convert Estimating file and insert at Line . . .");
        show({"Label1", "Text1", "Label2", "Text2", "Label3", "Text3", "Label4", "Text4"}, true);
        // The bend type option belongs to the conversion into an estimate. In the other direction
        // Check1 stays hidden, and Okay tests the mode again before it reads the box.
        if (app.estimatingmode) {
            show({"Check1"}, true);
            checkbox("Check1")->setText(ansi_to_qstring("Embed Bend Type at the start of each Estimating note field"));
        }
        row(1,
            app.estimatingmode ? "Detailing file to convert to Estimating ex. 1234-001"
                               : "Estimating file to convert to Detailing ex. 99E0123",
            "");
        row(2, "LINE # in current file where you want these (new) lines", "1");
        row(3, app.estimatingmode ? "START LINE # to copy from the Detailing file" : "START LINE # to copy from the Estimating file",
            "1");
        row(4, app.estimatingmode ? "ENDING LINE # to copy from the Detailing file"
                                  : "ENDING LINE # to copy from the Estimating file",
            "9999");
        lowest = 4320 + 495;
        break;
    default: break;
    }
    // Adds 360 below the last row. With four rows the bottom is 4815 and the height 5175; with two
    // it is 3375 and 3735.
    setFixedSize(twips_to_pixels(5310), twips_to_pixels(lowest + 720 - 360));
    // Tab and Enter walk the boxes, then Okay and Cancel.
    QWidget* previous = nullptr;
    for (const char* n : {"Text1", "Text2", "Text3", "Text4", "cmdOkay", "cmdCancel", "Command1"}) {
        QWidget* w = control(n);
        // isVisibleTo is used because the dialog is not on screen yet, when isVisible would be
        // false for each control. Hidden boxes are left out of the chain.
        if (!w->isVisibleTo(this)) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
    // Towards the lower right corner of the bar-list screen.
    const QRect bar = screen_.frameGeometry();
    // Needs the final size, so it comes after setFixedSize. The dialog's corner lands 72 twips in
    // from the right edge of the bar-list window and 1080 up from its bottom.
    place_frame_at(QPoint(bar.right() - frameGeometry().width() - twips_to_pixels(72),
                          bar.bottom() - frameGeometry().height() - twips_to_pixels(1080)));
    // Each of the four functions shows Text1, so the focus has somewhere to go.
    textbox("Text1")->setFocus();
}

// The boxes are read and the command runs before close, whatever its outcome. In functions 1, 6
// and 11 a blank name runs no command and the dialog just closes.
void frmBlockinsert::cmdOkay_Click() {
    QLineEdit* t1 = textbox("Text1");
    const std::string text1 = frmblockinsert_text(t1);
    switch (function_) {
    case 1:
        if (!isblank(text1))
            insertfileatlinex(screen_, text1, frmblockinsert_number(textbox("Text2")),
                              frmblockinsert_number(textbox("Text3")), frmblockinsert_number(textbox("Text4")),
                              option("Option2")->isChecked(), checkbox("Check1")->isChecked());
        break;
    case 6:
        if (!isblank(text1)) insertfileatlinexold(screen_, text1, frmblockinsert_number(textbox("Text2")), false);
        break;
    case 10:
        // There is no blank test here, because the target may be named in either Text1 or Text2.
        // The list name and the selection are put in capitals; the detailing file name goes on as
        // typed.
        detailingselectivetakeoff(screen_, ucase(text1), frmblockinsert_text(textbox("Text2")),
                                  trimvalue(ucase(frmblockinsert_text(textbox("Text3")))),
                                  option("Option1")->isChecked());
        break;
    case 11:
        // The last argument gives the direction: true in estimating mode, where a detailing list
        // becomes an estimate, and false for the reverse.
        if (!isblank(text1))
            insertconverteddetailingfiletoorfromestimate(
                screen_, text1, frmblockinsert_number(textbox("Text2")), frmblockinsert_number(textbox("Text3")),
                frmblockinsert_number(textbox("Text4")), app.estimatingmode && checkbox("Check1")->isChecked(),
                app.estimatingmode);
        break;
    default: break;
    }
    close();
}

// Lets the user pick a file and puts its name, without the folder, in Text1. The folder is kept in
// the app.seek fields, which outlive the dialog, so the next browse starts where this one ended.
void frmBlockinsert::Command1_Click() {
    if (isblank(app.seekdrive)) {
        // With nothing remembered, browsing starts at the import path, or at the root of the data
        // drive when no path is set. An import path of C:\IMPORT gives the drive C: and the whole
        // path as the folder.
        if (isblank(cfg.importpath)) {
            app.seekdrive = cfg.datadrive;
            app.seekfolder.clear();
        } else {
            app.seekdrive = cfg.importpath.substr(0, 2);
            app.seekfolder = cfg.importpath;
        }
    }
    // The backslash matters: on Windows a bare "C:" means the current folder of that drive, not
    // its root.
    const std::string start = isblank(app.seekfolder) ? app.seekdrive + "\\" : app.seekfolder;
    const std::string path = ui().open_file("Browse for Import  File", start, "All files (*)");
    if (isblank(path)) {
        playerrorsound();
        return;
    }
    std::string folder = folderpart(path);
    // The folder is stored without its closing backslash.
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    app.seekresultpath = folder;
    app.seekresultfile = filenamepart(path);
    app.seekdrive = folder.substr(0, 2);
    app.seekfolder = folder;
    // The folder is already remembered at this point, so a file that does not exist leaves Text1
    // alone but still moves the start of the next browse.
    if (!fileexists(path)) {
        playerrorsound();
        return;
    }
    playdonesound();
    std::string name = filenamepart(path);
    const std::string up = ucase(folder);
    // The folder is not shown in the box, so a mark taken from it is added to the name: JOB1.CSF
    // from C:\ASA\IN becomes JOB1.CSF.ASA. The match is on any part of the path, and ASA wins when
    // both occur.
    if (up.find("ASA") != std::string::npos) name += ".ASA";
    else if (up.find("TEK") != std::string::npos) name += ".TEK";
    textbox("Text1")->setText(ansi_to_qstring(trimvalue(name)));
}

void frmBlockinsert::keyPressEvent(QKeyEvent* e) {
    // Enter in a text box acts like Tab and is not passed on to the form. Anywhere else, as on a
    // button, the form handles it as usual.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && qobject_cast<QLineEdit*>(focusWidget())) {
        focusNextChild();
        return;
    }
    form::keyPressEvent(e);
}

// The dialog is local and modal, so by the time this returns Okay's command has finished. True
// means the dialog was shown; it is also returned after Cancel.
bool showblockinsert(frmBarlst& screen, int function) {
    if (!blockinsertfunction(function)) return false;
    frmBlockinsert dialog(screen, function);
    show_modal(dialog);
    return true;
}

} // namespace tlv
