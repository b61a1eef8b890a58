// The block-operation dialog frmCustomdialog1: one small modal dialog that asks the inputs of
// thirteen operations of the bar-list and jobs screens (copy lines in, delete, multiply or
// divide, mark prefix, drive copy, outside files, F-field letters, estimate copies and
// deletions, selective takeoff, conversion, job copies and the archive drive). It shows the
// controls the operation needs, checks line ranges, and on Okay hands the values to the
// operation's worker while it is still on screen.
#pragma once

#include "platform/form.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tlv {

class frmBarlst;

// The workers the dialog calls that live in other rooms. The bar-list workers of the file
// inserts, the selective takeoff and the conversion are installed where they are built; an
// empty one tells the user that it is not there yet. The jobs-screen workers default to the
// loaded jobs screen.
struct blockops_workers {
    std::function<void(frmBarlst&, const std::string& zfile, std::int16_t insertline, std::int16_t copyfilestartline,
                       std::int16_t copyfileendline, bool deletelinesfrompreexistingfile, bool eraseffields)>
        insertfileatlinex;
    std::function<void(frmBarlst&, const std::string& zfile, std::int16_t insertline)> insertfileatlinexold;
    std::function<void(frmBarlst&, const std::string& zfilebar, const std::string& zfiledet,
                       const std::string& ffieldindex, bool replacefile)>
        detailingselectivetakeoff;
    std::function<void(frmBarlst&, const std::string& zfile, std::int16_t insertline, std::int16_t copyfilestartline,
                       std::int16_t copyfileendline, bool putbendinnote, bool toest)>
        insertconverteddetailingfiletoorfromestimate;
    std::function<void(std::int16_t first, std::int16_t last, const std::string& drive)> Copyestimatestofloppy;
    std::function<void(std::int16_t first, std::int16_t last)> Deleteestimates;
    std::function<void(const std::string& jobno, const std::string& fdrive, const std::string& renameto, bool tofloppy,
                       bool& tfsuccess)>
        Copyjobwithrelstofromfloppy;
    std::function<void(const std::string& archivedrive, bool toarchive, int xdeletejobs)> Copyjobstofromarchivedrive;
    // The browse window winseek on the seek values of `app`, modally.
    std::function<void()> browse;
};
blockops_workers& blockopsworkers();
// The jobs-screen workers on the loaded jobs screen (the defaults; a state reset puts them back).
void install_jobscreen_workers();

class frmCustomdialog1 : public form {
    Q_OBJECT

public:
    frmCustomdialog1();
    ~frmCustomdialog1() override;

    // Configures, sizes and places the dialog for the function and shows it modally.
    void main(std::int16_t functionnumber);
    // The configuration, height and place of `main` without the modal show.
    void configure(std::int16_t functionnumber);

    void cmdOkay_Click();
    void cmdCancel_Click();
    void Command1_Click();
    void Form_KeyPress(int& KeyAscii);
    void option1_Click();
    void option2_Click();
    void Text1_GotFocus();
    void Text1_LostFocus();
    void Text3_LostFocus();

    // Tab positions: the control's place in the tab order (0 .. 17); setting one moves the
    // controls between its old and its new place by one.
    int tabindex(std::string_view name) const;
    void settabindex(std::string_view name, int position);
    const std::vector<std::string>& taborder() const { return taborder_; }

    // The line number read from a text box: its leading number through intunder32000.
    std::int16_t linenumber(std::string_view box) const;

    std::int16_t dialogfunction = 0;
    std::string browsepath;
    // The form's size and place in twips as the opening set them.
    int dialogwidth = 5310, dialogheight = 5760, dialogleft = 1125, dialogtop = 1650;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void showonly(std::initializer_list<const char*> names);
    void settext(const char* name, const std::string& text, bool selected = false);
    std::string text(const char* name) const;
    bool option1() const;
    bool checked() const;
    // The line range of a range command: Text1 and Text2 each read whole (typedline), then a
    // first line below 1 or a last line below the first is "Invalid Line Numbers". False, with
    // the dialog left open, when either is refused.
    bool rangeok(std::int16_t& first, std::int16_t& last);
    // The line number typed into a box, read whole: a text that is no whole number is refused
    // and said, naming the box's field, and the box gets the focus with its text selected
    // (nothing); a whole number above 32000 reads as 0, as linenumber reads it.
    std::optional<std::int16_t> typedline(const char* box, std::string_view field);
    // The factor of Text3, read whole (percentfactorfault; with Option1, "%" and a leading
    // sign as parsepercentfactor reads them, and Text3 rewritten so); nothing when refused.
    std::optional<float> typedfactor();
    // Refuses the typed text of a box: the message, and the box gets the focus, text selected.
    void refusetyped(const char* box, std::string_view field, std::string_view why, std::string_view holds);
    // True when the box holds a plain file name; otherwise says so with what the box takes
    // (`accepted`), gives the box the focus with its text selected, and the dialog stays open
    // with everything typed.
    bool filenameaccepted(const char* box, std::string_view accepted);
    frmBarlst* barlist() const;

    void configureforinsertfile(int fnum);
    void configurefordeletelines();
    void configureformultdivide();
    void configureformarkprefix();
    void configureforcopytofromfloppy();
    void configureforinsertfileold();
    void configureforSorT();
    void configureforcopytofloppyseveralestimates();
    void configurefordeleteseveralestimates();
    void configurefordetailingselectivetakeoff();
    void configureforjobandrelscopytofromfloppy();
    void configureforcopyjobstofromarchive();

    void browsefolder();
    void browsearchive();
    void browseimportfile();
    void estimatejoblinefromdetailing();

    std::vector<std::string> taborder_;
    bool leaving_ = false;
};

// Opens the dialog for the function (frmCustomdialog1.main).
void showcustomdialog1(std::int16_t functionnumber);

} // namespace tlv
