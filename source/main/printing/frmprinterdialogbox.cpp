// The printer dialog.
#include "platform/typeahead.h"
#include "printing/frmprinterdialogbox.h"

#include "common/number.h"
#include "common/printsettings.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/printstate.h"
#include "platform/ansi.h"
#include "platform/printdoc.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace tlv {

namespace {
// Shows a modal printer dialog and turns the user's choice into the shared print state. The table
// below places the controls, and the methods look them up by these names. Form_Activate fills them
// from the print state when the dialog is first shown, a click or arrow key copies the list's
// printer into the text box, and closing ends in Form_Unload, which stores the printer and
// orientation unless the dialog was cancelled. The copies are stored separately, as soon as an
// edited box is left or confirmed.
const std::array<control_spec, 10> controls = {{
    {"Label2", control_kind::label, "Selected Printer", 120, 120, 3000, 255},
    {"txtPrinter", control_kind::text_box, "Default", 120, 400, 4200, 330},
    {"lstPrinters", control_kind::list_box, "", 120, 840, 4200, 1800},
    {"txtFontnameandsize", control_kind::text_box, "Font", 120, 2760, 4200, 330},
    {"Label1", control_kind::label, "Copies", 4560, 120, 1200, 255},
    {"txtCopies", control_kind::text_box, "1", 4560, 400, 600, 330},
    {"optPortrait", control_kind::option_button, "Portrait", 4560, 900, 1300, 300},
    {"optLandscape", control_kind::option_button, "Landscape", 4560, 1230, 1300, 300},
    {"cmdOkay", control_kind::command_button, "Okay", 4560, 1800, 1300, 420},
    {"cmdCancel", control_kind::command_button, "Cancel", 4560, 2340, 1300, 420},
}};
} // namespace

frmPrinterdialogbox::frmPrinterdialogbox() : form("frmPrinterdialogbox", "Printer Dialog Box", 6000, 3300, controls) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The two boxes only show; the keys go from the list to the copies and the buttons.
    textbox("txtPrinter")->setReadOnly(true);
    textbox("txtPrinter")->setFocusPolicy(Qt::NoFocus);
    textbox("txtFontnameandsize")->setFocusPolicy(Qt::NoFocus);
    textbox("txtCopies")->installEventFilter(this);
    // textEdited fires for typing, not for setText, so the 1 put in by the check does not mark the
    // box as unchecked again.
    connect(textbox("txtCopies"), &QLineEdit::textEdited, this, [this] { copies_checked_ = false; });
    on_click("lstPrinters", [this] { lstPrinters_Click(); });
    on_dblclick("lstPrinters", [this] { lstPrinters_DblClick(); });
    on_click("cmdOkay", [this] { cmdOkay_Click(); });
    on_click("cmdCancel", [this] { cmdCancel_Click(); });
    // The list's current line follows the keys; the arrows choose a printer as a click does.
    connect(list("lstPrinters"), &QListWidget::currentRowChanged, this, [this] { lstPrinters_Click(); });
}

void frmPrinterdialogbox::showEvent(QShowEvent* e) {
    form::showEvent(e);
    // A window can be shown more than once; filling it again would add the printers to the list a
    // second time.
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

void frmPrinterdialogbox::Form_Activate() {
    set_caption(isblank(printtitle) ? std::string("Printer Dialog Box") : printtitle + " - Printer Dialog Box");
    textbox("txtPrinter")->setText(ansi_to_qstring(printername));
    option("optPortrait")->setVisible(printaskorientation);
    option("optLandscape")->setVisible(printaskorientation);
    QLineEdit* font = textbox("txtFontnameandsize");
    if (printshowfont) {
        font->setText(ansi_to_qstring(printfont));
        font->setReadOnly(true);
    } else {
        font->hide();
    }
    textbox("txtCopies")->setVisible(printaskcopies);
    label("Label1")->setVisible(printaskcopies);
    if (printaskcopies && printcopies > 1) textbox("txtCopies")->setText(ansi_to_qstring(trimvalue(printcopies)));
    // The number offered counts as checked, so leaving the box unedited changes nothing in
    // printcopies.
    copies_checked_ = true;
    const printdoc& doc = VSPrinter();
    QListWidget* l = list("lstPrinters");
    // The list starts on the printer offered (else its first line) without choosing it, so
    // the arrows go on from there and opening the dialog changes nothing.
    l->blockSignals(true);
    int current = 0;
    for (int i = 0; i < doc.ndevices(); ++i) {
        l->addItem(ansi_to_qstring(doc.devices(i)));
        if (sametext(doc.devices(i), printername)) current = i;
    }
    if (l->count() > 0) l->setCurrentRow(current);
    l->blockSignals(false);
    l->setFocus();
}

void frmPrinterdialogbox::lstPrinters_Click() {
    // currentItem is null when the list has no current line; the box then keeps the printer
    // offered.
    if (QListWidgetItem* item = list("lstPrinters")->currentItem()) textbox("txtPrinter")->setText(item->text());
}

void frmPrinterdialogbox::lstPrinters_DblClick() { lstPrinters_Click(); }

void frmPrinterdialogbox::txtCopies_LostFocus() {
    // Set first, so Okay followed by Form_Unload checks only once: "12" gives one error sound and
    // 1 in the box, and the dialog still closes, with one copy.
    copies_checked_ = true;
    QLineEdit* box = textbox("txtCopies");
    // Read whole: a text that is no whole number ("2abc", "2.6") is refused as one past 1 to 9.
    const double v = outsidecount(qstring_to_ansi(box->text())).value_or(0);
    if (v < 1 || v > 9) {
        box->setText("1");
        printcopies = 1;
        playerrorsound();
    } else {
        printcopies = static_cast<std::int16_t>(v);
    }
}

void frmPrinterdialogbox::cmdOkay_Click() {
    // Copies typed and confirmed with Enter never left the box: check them now.
    if (printaskcopies && !copies_checked_) txtCopies_LostFocus();
    // The key handler tests this button, so a repeated Enter does not run Okay again while the
    // dialog closes.
    button("cmdOkay")->setEnabled(false);
    button("cmdCancel")->setEnabled(false);
    close();
}

void frmPrinterdialogbox::cmdCancel_Click() {
    // Must come before close(), which leads to Form_Unload, where this is read.
    printcancelled = true;
    close();
}

void frmPrinterdialogbox::Form_Unload() {
    // A close event can come more than once; the values are stored the first time only.
    if (unloaded_) return;
    unloaded_ = true;
    if (printcancelled) return;
    if (printaskcopies && !copies_checked_) txtCopies_LostFocus();
    printername = qstring_to_ansi(textbox("txtPrinter")->text());
    // printportrait is false whenever the orientation was not asked for.
    printportrait = printaskorientation && option("optPortrait")->isChecked();
    VSPrinter().set_device(findprintername(printername));
}

void frmPrinterdialogbox::closeEvent(QCloseEvent* e) {
    Form_Unload();
    form::closeEvent(e);
}

void frmPrinterdialogbox::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (button("cmdOkay")->isEnabled()) cmdOkay_Click();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        keys_for_next_window(this); // what is typed after Esc is the next window's
        cmdCancel_Click();
        return;
    }
    form::keyPressEvent(e);
}

bool frmPrinterdialogbox::eventFilter(QObject* watched, QEvent* e) {
    // Losing the focus checks the copies only while the dialog is open and the text was edited
    // since the last check. The event is passed on afterwards, so the box still handles it.
    if (watched == textbox("txtCopies") && e->type() == QEvent::FocusOut && isVisible() && !unloaded_ &&
        !copies_checked_)
        txtCopies_LostFocus();
    return form::eventFilter(watched, e);
}

void showprinterdialog() {
    // Built anew for each call, so the once-only flags start clear; the caller finds the answer in
    // the print state.
    frmPrinterdialogbox dialog;
    show_modal(dialog);
}

} // namespace tlv
