// The CAD callout export: a range of the bar list written as ACADLIST.TXT, the comma-separated
// file the CAD detailing program reads to place callouts and bend or bar schedules, in one of
// seven formats; the choices that last while the program runs (kept in stddetalc.txt) and the
// dialog that edits them.
#pragma once

#include "platform/form.h"
#include "records/barline.h"
#include "store/smallsettings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The line range of the export (1-based; 0 = none), cleared when the bar-list screen closes,
// and whether the choices dialog was left with Cancel. The other choices are `calloutopts`
// (store/smallsettings.h), kept in stddetalc.txt.
extern std::int16_t calloutfirstline, calloutlastline;
extern bool calloutcancelled;

// The choices of a first export without a settings file.
void calloutdefaults(calloutchoices& c);

// A text field made fit for the comma-separated file: commas become dashes (as Zcleancommas
// does), and CR, LF and NUL are removed so that no field can break a line.
std::string cleancalloutfield(std::string_view text);

// The rows of lines first..last of `lines` (1-based; the result is 1-based too) by the
// choices: bar rows (bent or straight as chosen), and with comment lines chosen the comment,
// empty and function-code lines; `prep` is set when a bar row is a labor line.
std::vector<barline> gathercalloutrows(const std::vector<barline>& lines, std::int32_t first, std::int32_t last,
                                       const calloutchoices& c, bool& prep);

// The file's lines (without line ends) for the rows, which this changes (quantities, F field,
// the sort): `convert` writes every length in the unit other than the job's. A format outside
// 1..7 is taken as the default format (and `c` keeps it).
std::vector<std::string> calloutfilelines(std::vector<barline>& rows, calloutchoices& c, bool convert, bool prep);

// The choices dialog "Autocad Callout Choices".
class frmzALinputs : public form {
    Q_OBJECT

public:
    frmzALinputs();
    void Form_Load();
    void Form_Activate();
    void Publicvariablesget();
    void Publicvariablesset();
    void leavingform();
    void cmdOkay_Click();
    void cmdCancel_Click();
    // The heading box, when it gets the focus: its trailing NULs and blanks go, and its text is
    // selected whole (also after a click), so typing replaces it.
    void txtALheading_GotFocus();
    // The line range check of every closing; false refuses it.
    bool Form_QueryUnload();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool cancelpressed_ = false;
    bool closing_ = false;
    bool choicesunkeptsaid_ = false; // a choices file that could not be written is said once
};

} // namespace tlv
