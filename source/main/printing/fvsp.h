// The print preview window: shows the print document (platform/printdoc.h) one page at a time
// or all at once, and prints a range of its pages in a number of copies. In the tag run's
// document-saving mode the chosen pages are saved for another workstation instead.
#pragma once

#include "platform/form.h"
#include "platform/printdoc.h"

#include <cstdint>
#include <string>
#include <string_view>

class QCloseEvent;
class QShowEvent;

namespace tlv {

class print_view;

// The page range of an answer to "Enter Starting page number, Ending page number to print":
// "2,4" 2 to 4, "3" or "3," 3 only, a first page below 1 or above the last is 1, a last page
// above the count is the count; a leading comma gives every page. Each page number is read
// whole: one that is no whole number ("2abc", "1.5") is said (saytypedvaluerefused) and gives
// false. False (nothing to print) also for a blank answer or a lone comma.
bool pagerangeofanswer(std::string_view answer, int pagecount, int& first, int& last);

// The number of copies in the window's copies box: its digit 1 to 9, else 1.
int copiesofbox(std::string_view text);

class FVSP : public form {
    Q_OBJECT

public:
    // Form_Load: without the right to print reports, Print Page(s) is disabled.
    FVSP();
    ~FVSP() override;

    void Form_Activate();
    void setcontrols();
    void cmdPageup_Click();
    void cmdPagedn_Click();
    void cmdShowallonoroff_Click();
    void cmdPrint_Click();
    // Print Page(s) for pages first..last once the range is known: printed in the copies of
    // the box (or, in the document-saving mode, saved for the other workstation). False when
    // the pages were not taken, which is said; the window then stays open to try again.
    bool printpages(int first, int last);
    // Page Up and Page Down page the document; true when the key was one of them.
    bool VSPrinter_KeyDown(int keycode, int shift);

    print_view* view() const { return view_; }
    bool tagdocument = false; // the document is the tag run's
    bool showallflag = false; // Show All was switched on since the last Page UP on page 1

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The document-saving mode: the pages into the file named in the tag document mode; false
    // when they did not go there.
    bool savetagdocument(int first, int last);

    print_view* view_ = nullptr;
    bool activated_ = false;
};

// Shows the print preview window modally on the current document; when it closes the document
// is released, so the next printout starts a fresh one. With previews off it closes at once.
// The answer is the pages of the document a printer or a PDF file took: those Print Page(s)
// got printed (none when the window was closed without), or with previews off those printed
// when the document ended.
pagestaken showFVSP();

// Ends the current document and, when it is a preview, shows it: the pages a printer or a PDF
// file took, from Print Page(s) or, printed at the end, all of them or none. Every printout
// that marks or counts what it printed reads its marks from this.
pagestaken endandshowdocument();

} // namespace tlv
