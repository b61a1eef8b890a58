// Print screen and the clipboard.
#include "printing/printscreen.h"

#include "core/printstate.h"
#include "core/settings.h"
#include "platform/ansi.h"
#include "platform/form.h"
#include "platform/printdoc.h"
#include "printing/fvsp.h"
#include "printing/printoutname.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

namespace tlv {

namespace {

// Prints screen pictures with the clipboard as the hand-over point: the window grab is put there,
// events run, and the print step reads it back. That step therefore also works alone on whatever
// picture the clipboard holds, and text is read through the same clipboard access.
QWidget* activewindow() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    for (form* f : loaded_forms())
        if (f->isVisible()) return f;
    return nullptr;
}

// Null without a QApplication, since Qt's clipboard needs a GUI application; callers test for it.
QClipboard* clipboard() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::clipboard() : nullptr;
}

} // namespace

void printactivewindow() {
    QClipboard* cb = clipboard();
    if (!cb) return;
    // With no window to grab, the clipboard keeps its content and that is what gets printed.
    if (QWidget* w = activewindow()) cb->setPixmap(w->window()->grab());
    // The clipboard may hand the picture on through the event loop.
    {
        nested_events waiting;
        for (int i = 0; i < 100; ++i) QCoreApplication::processEvents();
    }
    printclipboardpicture();
}

void printclipboardpicture() {
    printcopies = 1;
    printdoc& d = VSPrinter();
    d.set_orientation(1);
    d.set_preview(cfg.parmline168);
    nameprintout("Print Screen");
    d.startdoc();
    // Stays a null image when there is no clipboard.
    QImage picture;
    if (QClipboard* cb = clipboard()) picture = cb->image();
    d.drawpicture(picture, 720, 720, 14400, 10800); // an empty picture is refused: an empty page
    d.enddoc();
    if (cfg.parmline168) showFVSP();
}

void getclipboardtext(std::string& text) {
    // Cleared first, so each early way out leaves "" and not the caller's old text.
    text.clear();
    QClipboard* cb = clipboard();
    if (!cb) return;
    const QMimeData* data = cb->mimeData();
    if (data && data->hasText()) text = qstring_to_ansi(data->text());
}

} // namespace tlv
