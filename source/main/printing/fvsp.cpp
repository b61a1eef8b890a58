// The print preview window.
#include "printing/fvsp.h"

#include "common/files.h"
#include "common/numbers.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/readonlynotice.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/keys.h"
#include "platform/pdfnotice.h"
#include "platform/printdoc.h"
#include "platform/printview.h"
#include "records/jobline.h"
#include "store/heldworkfile.h"
#include "store/printright.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>

namespace tlv {

namespace {

// Several captions here are only starting texts: setcontrols rewrites Label2 and the Show All
// button, and Form_Activate fills the copies box from printcopies.
const std::array<control_spec, 8> controls = {{
    {"Label1", control_kind::label, "Double LEFT Click Below to Zoom IN Double RIGHT Click Below to Zoom OUT", 120, 60,
     3600, 450},
    {"cmdShowallonoroff", control_kind::command_button, "Show All  Is Off", 3840, 60, 1600, 420},
    {"cmdPageup", control_kind::command_button, "Page UP", 5560, 60, 1200, 420},
    {"cmdPagedn", control_kind::command_button, "Page DOWN", 6880, 60, 1200, 420},
    {"Label2", control_kind::label, "Page X of Y", 8200, 150, 1700, 300},
    {"Label3", control_kind::label, "Copies =", 10000, 150, 800, 300},
    {"txtCopies", control_kind::text_box, "1", 10800, 100, 400, 330},
    {"cmdPrint", control_kind::command_button, "Print Page(s)", 11400, 60, 1600, 420},
}};

// Where the preview control stands on the window (twips).
constexpr int view_left = 120;
// The row of controls above ends at 510 twips, so the preview starts clear of it. Form_Activate
// takes the same figure off when it works out the preview's height.
constexpr int view_top = 600;

// The last modification time of a file, as seconds from now (positive in the past); false
// when the file cannot be asked.
bool fileage(std::string_view winpath, double& seconds) {
    // On failure `seconds` is left as it was, so it may be used only after a true result. The
    // error_code form of last_write_time is taken because the file may vanish between the caller's
    // check and this one, and the other form would throw.
    const native_path p = resolve_path(winpath);
    if (!p.ok) return false;
    std::error_code ec;
    const auto t = std::filesystem::last_write_time(p.path, ec);
    if (ec) return false;
    const auto now = std::filesystem::file_time_type::clock::now();
    seconds = std::chrono::duration<double>(now - t).count();
    return true;
}

} // namespace

// Returns false when nothing is to be printed. In a document of 10 pages, "3" gives 3 to 3, "2,99"
// gives 2 to 10, and "0" or ",5" gives all ten.
bool pagerangeofanswer(std::string_view answer, int pagecount, int& first, int& last) {
    std::string a = trimvalue(answer);
    if (isblank(a) || a == ",") return false;
    size_t comma = a.find(',');
    // A comma at the end is dropped, so "2," is read as the single page 2.
    if (comma != std::string::npos && comma + 1 == a.size()) {
        a.pop_back();
        comma = a.find(',');
    }
    // Each page number read whole: one that is no whole number is said, and nothing printed.
    const auto number = [pagecount](std::string_view text, int& into) {
        const std::string t = trimvalue(text);
        // The fault is asked for first because outsidecount is dereferenced below, which needs a
        // text that passed.
        if (const std::string why = outsidecountfault(t); !why.empty()) {
            saytypedvaluerefused("Print Page(s)", t, why, "page numbers from 1 to " + std::to_string(pagecount));
            return false;
        }
        into = smallintfromtext(*outsidecount(t));
        return true;
    };
    if (comma == std::string::npos) {
        int once = 0;
        if (!number(a, once)) return false;
        if (once != 0) {
            // A single page is written twice, "3" becoming "3,3", so that it goes through the same
            // checks as a range. A 0 is left without a comma and falls through to the whole
            // document.
            a += "," + trimvalue(a);
            comma = a.find(',');
        }
    }
    if (comma != std::string::npos && comma > 0 && comma + 1 < a.size()) {
        if (!number(std::string_view(a).substr(0, comma), first) || !number(std::string_view(a).substr(comma + 1), last))
            return false;
        // The end is cut to the page count before the start is compared with it. In 10 pages
        // "12,15" first ends at 10, then 12 lies past the end and the start becomes 1; "7,3"
        // likewise prints pages 1 to 3.
        if (last > pagecount) last = pagecount;
        if (first < 1 || first > last) first = 1;
    } else {
        first = 1;
        last = pagecount;
    }
    return true;
}

// One digit from 1 to 9 is taken as it stands; an empty box, "0", a letter or "12" gives one copy.
int copiesofbox(std::string_view text) {
    const std::string t = trimvalue(text);
    return t.size() == 1 && t[0] >= '1' && t[0] <= '9' ? t[0] - '0' : 1;
}

// The preview shows the shared document of VSPrinter(), which must outlive this window; showFVSP
// sees to that.
FVSP::FVSP() : form("FVSP", "Talvern Print Preview", 13200, 9000, controls) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    view_ = new print_view(this);
    view_->setGeometry(twips_to_pixels(view_left), twips_to_pixels(view_top), twips_to_pixels(12900),
                       twips_to_pixels(8200));
    view_->set_document(&VSPrinter());
    view_->on_keydown = [this](int key, int shift) { return VSPrinter_KeyDown(key, shift); };
    textbox("txtCopies")->setMaxLength(1);
    on_click("cmdShowallonoroff", [this] { cmdShowallonoroff_Click(); });
    on_click("cmdPageup", [this] { cmdPageup_Click(); });
    on_click("cmdPagedn", [this] { cmdPagedn_Click(); });
    on_click("cmdPrint", [this] { cmdPrint_Click(); });
    // Without the right to print, the preview can still be read and paged through; only the print
    // button is disabled, and its tool tip names the right that is lacking.
    if (!reportprintallowed()) {
        button("cmdPrint")->setEnabled(false);
        button("cmdPrint")->setToolTip(ansi_to_qstring(lackedrightstip({"Permit Printing"})));
    }
}

FVSP::~FVSP() = default;

void FVSP::showEvent(QShowEvent* e) {
    form::showEvent(e);
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

// However the window is closed, the shared document leaves preview mode here.
void FVSP::closeEvent(QCloseEvent* e) {
    // Form_QueryUnload: the document is done with.
    VSPrinter().set_preview(false);
    form::closeEvent(e);
}

void FVSP::Form_Activate() {
    tagdocument = tagprintpreview;
    printdoc& doc = VSPrinter();
    // With no document in preview there is nothing to show, so the window closes as soon as it
    // activates.
    if (!doc.preview()) {
        close();
        return;
    }
    if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->availableGeometry());
    // The sizes are read after the window has been set to the screen's free area. At 15 twips a
    // pixel, a client height of 1040 pixels gives 15600 - 600 - 720 = 14280 twips for the preview.
    const int h = pixels_to_twips(height()) - view_top - 720;
    const int w = pixels_to_twips(width()) - view_left - 360;
    if (h > 0 && w > 0) view_->resize(twips_to_pixels(w), twips_to_pixels(h));
    unsetCursor();
    textbox("txtCopies")->setText(ansi_to_qstring(trimvalue(printcopies)));
    // The document itself is set to one copy because printpages repeats the printing for the
    // number in the box; a count in both places would multiply.
    doc.set_copies(1);
    view_->setFocus();
    setcontrols();
}

// The buttons that change the page or the view call this last, so that the label, the Show All
// caption and the picture agree with the new state.
void FVSP::setcontrols() {
    const printdoc& doc = VSPrinter();
    if (view_->viewmode() == print_view::all_pages) {
        label("Label2")->setText(QString(" %1 Pages").arg(doc.pagecount()));
        button("cmdShowallonoroff")->setText("Show All is ON");
    } else {
        label("Label2")->setText(QString("Page %1 of %2").arg(doc.previewpage()).arg(doc.pagecount()));
        button("cmdShowallonoroff")->setText("Show All is OFF");
    }
    view_->refresh();
}

void FVSP::cmdPagedn_Click() {
    printdoc& doc = VSPrinter();
    // Paging always leaves the Show All view, even when the page cannot move, as on the last page
    // or in an empty document.
    view_->set_viewmode(print_view::single_page);
    if (doc.pagecount() > 0) {
        if (doc.previewpage() < doc.pagecount())
            doc.set_previewpage(doc.previewpage() + 1);
        else
            playerrorsound();
    }
    setcontrols();
}

// Show All goes to page 1 and sets showallflag. The first Page UP after it therefore only returns
// to the single page, clearing the flag without the error sound; the next one on page 1 sounds.
void FVSP::cmdPageup_Click() {
    printdoc& doc = VSPrinter();
    view_->set_viewmode(print_view::single_page);
    if (doc.pagecount() > 0) {
        if (doc.previewpage() > 1)
            doc.set_previewpage(doc.previewpage() - 1);
        else if (showallflag)
            showallflag = false;
        else
            playerrorsound();
    }
    setcontrols();
}

void FVSP::cmdShowallonoroff_Click() {
    printdoc& doc = VSPrinter();
    if (view_->viewmode() == print_view::all_pages) {
        view_->set_viewmode(print_view::single_page);
        doc.set_previewpage(1);
    } else {
        showallflag = true;
        doc.set_previewpage(1);
        view_->set_viewmode(print_view::all_pages);
    }
    setcontrols();
}

// True tells the preview that the key has been dealt with. The shift state is not looked at, so
// Ctrl with Page Up pages like Page Up alone.
bool FVSP::VSPrinter_KeyDown(int keycode, int) {
    if (keycode == vk_prior) {
        cmdPageup_Click();
        return true;
    }
    if (keycode == vk_next) {
        cmdPagedn_Click();
        return true;
    }
    return false;
}

void FVSP::cmdPrint_Click() {
    printdoc& doc = VSPrinter();
    std::string device = doc.device();
    for (char& c : device)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    // The device name is put in capitals first, so "pdf" in any case is found. The release number
    // goes to the clipboard before the page question and stays there if that is cancelled.
    if (device.find("PDF") != std::string::npos && cfg.jobtrackerused) {
        if (QClipboard* cb = QGuiApplication::clipboard()) {
            cb->clear();
            cb->setText(ansi_to_qstring(trimvalue(currelline.Releasenumber.view())));
        }
    }
    const int count = doc.pagecount();
    bool cancelled = false;
    const std::string answer =
        inputbox("Enter Starting page number, Ending page number to print (separate with comma)", "Print Page(s)",
                 "1, " + std::to_string(count), &cancelled);
    // The range starts as the whole document, which is also the answer offered: pressing Enter on
    // "1, 10" prints all ten pages.
    int first = 1, last = count;
    if (cancelled || !pagerangeofanswer(answer, count, first, last)) return;
    // The window closes after a print only when the pages went out: after a failure the
    // message says Print Page(s) tries again, so it stays.
    if (printpages(first, last) && cfg.parmline173) close();
}

// Returns true only when every copy went out, which cmdPrint_Click needs to know before it closes
// the window. In tag print mode the pages go to a file instead and the copies box is not read.
bool FVSP::printpages(int first, int last) {
    printdoc& doc = VSPrinter();
    if (tagprintmode) return savetagdocument(first, last);
    if (first > last) return false;
    // The pages count as printed (printdoc::taken) only as far as the printer or the PDF
    // file took them.
    bool printed = true;
    const int copies = copiesofbox(qstring_to_ansi(textbox("txtCopies")->text()));
    // The print call stands before `&& printed`, so the remaining copies are still tried after one
    // fails, while a single failure keeps the result false.
    for (int c = 1; c <= copies; ++c) {
        if (cfg.parmline565) view_->hide();
        // Tag documents can go out last page first, with one call for each page: pages 2 to 4 are
        // sent as 4, 3, 2.
        if (cfg.parmline574 && tagdocument) {
            for (int i = last; i >= first; --i) printed = doc.printdoc_range(i, i) && printed;
        } else {
            printed = doc.printdoc_range(first, last) && printed;
        }
        if (cfg.parmline565) view_->show();
    }
    tellpdffiles();
    // The tag mark is cleared only after success, so a retry after a failure keeps the same page
    // order.
    if (printed) {
        tagdocument = false;
        return true;
    }
    playerrorsound();
    // The printer's own reason when it gave one (a PDF file that could not be written).
    const std::string why = doc.printfailure();
    msgbox(!why.empty() ? why + "\r\n\r\nPrint Page(s) tries again."
                        : "The pages could not be printed on " +
                              (isblank(doc.device()) ? std::string("the printer") : doc.device()) +
                              ".\r\n\r\nNothing is counted as printed; Print Page(s) tries again.",
           vbExclamation, "Print Page(s)");
    return false;
}

// The finished pages are written to a work file and then copied to the target. Neither file may
// exist when this starts, since another workstation may still be using them.
bool FVSP::savetagdocument(int first, int last) {
    // The target is whatever follows the marker in the setting, trimmed: "TAGSSAVEDOC
    // C:\out\tags.dat" gives "C:\out\tags.dat".
    const size_t at = cfg.tagdocmode.find("TAGSSAVEDOC");
    const std::string target =
        trimvalue(at == std::string::npos ? std::string() : cfg.tagdocmode.substr(at + std::string("TAGSSAVEDOC").size()));
    const std::string work = cfg.miscfolder + "savedocf.tmp";
    // A work file no saving program holds was left by one that was killed.
    sweepabandonedworkfile(work);
    // The other workstation takes the target away; wait for it, but not for ever.
    for (int round = 0; fileexists(target) || fileexists(work); ++round) {
        // Each round waits 5 seconds, so the wait is given up after 24 rounds, 120 seconds plus
        // the time the messages stand open.
        if (round == 24) {
            msgbox("Tag Printing Work File still in use; the tag document was not saved.", vbExclamation,
                   "Print Page(s)");
            return false;
        }
        playerrorsound();
        if (msgbox("Tag Printing Work File in use, please wait a few more seconds . . .", vbOKCancel,
                   "Print Page(s)") == vbCancel)
            return false;
        pauseseconds(5);
        double age = 0;
        // A work file more than 60 seconds old is deleted as left behind. The age is taken without
        // its sign because clocks of two machines can differ and make a file seem to come from the
        // future. The target is never deleted here.
        if (fileexists(work) && fileage(work, age) && std::fabs(age) > 60) {
            killfilewithretry(work);
            pauseseconds(0.5f);
        }
    }
    // Asked after the wait and before the first write, so a refusal leaves no file behind.
    if (!print_allowed()) return false;
    // The work file is held from its writing until it is deleted.
    heldworkfile held;
    if (!held.write(work, VSPrinter().saved_bytes(first, last))) return false;
    pauseseconds(0.1f);
    const bool copied = copy_file_path(work, target, false);
    pauseseconds(0.1f);
    // The work file is released before the copy's result is looked at, so it does not stay behind
    // after a failed copy and hold up the next save.
    held.release();
    pauseseconds(0.1f);
    if (!copied) {
        playerrorsound();
        msgbox("The tag document could not be copied to " + target + "; it was not saved.", vbExclamation,
               "Print Page(s)");
        return false;
    }
    // No page went through printdoc_range on this path, so the pages are marked as taken here;
    // otherwise showFVSP would report none.
    VSPrinter().note_taken(first, last);
    return true;
}

// The inner block destroys the window before the document is released, because its preview still
// points at that document. The pages taken are copied out before the release as well.
pagestaken showFVSP() {
    {
        FVSP window;
        show_modal(window);
    }
    pagestaken taken = VSPrinter().taken();
    release_VSPrinter();
    return taken;
}

// Ends the document and reports which pages were taken. With none started the result is empty;
// without a preview it comes straight from enddoc; with one, from what the user prints in the
// window.
pagestaken endandshowdocument() {
    printdoc& doc = VSPrinter();
    if (!doc.docstarted()) return {};
    if (!doc.preview()) {
        doc.enddoc();
        return doc.taken();
    }
    // The document is finished before the window opens, so the page count shown there is the final
    // one.
    doc.enddoc();
    return showFVSP();
}

} // namespace tlv
