// The one-time notices of new features.
#include "app/upgradenotices.h"

#include "app/prefapply.h"
#include "core/settings.h"
#include "common/files.h"
#include "common/prompts.h"
#include "platform/dialogs.h"
#include "store/featurenotes.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

namespace {

constexpr std::string_view crlf = "\r\n";
constexpr std::string_view frame =
    "Important: Please take a minute now to carefully STUDY this message; it will be shown only once on this "
    "computer!";

// Selects the branch shownotice takes. With none and beep the table's own lines go into a plain
// information box, while last turns them into a Yes/No question. With lines566, lapsplice and
// panelzones the table's lines are not read, which is why those entries leave them empty.
enum class extra { none, beep, lines566, last, lapsplice, panelzones };

// One row of the table. The views point at string literals, which live as long as the program;
// text put together at run time must not be stored here, since nothing would keep it alive.
// linesof makes the copies that can be changed.
struct notice {
    std::string_view marker;
    std::vector<std::string_view> lines; // the heading, then the explanation lines
    // Rows that name no kind get none: a silent information box.
    extra what = extra::none;
};

// The table is built at the first call and shared by reference afterwards. Its order is the order
// of showing, and the row of kind last stays at the end because its question speaks of all
// previous messages. Each marker doubles as a file name, so it must be unique: a reused one would
// keep the new notice hidden wherever the old one was shown, and a renamed one would bring its
// notice back.
const std::vector<notice>& notices() {
    static const std::vector<notice> list = {
        {"mx1",
         {"New Talvern Feature: the RELEASE NUMBER field (on the turqoise Releases screen) is now EXPANDED. You "
          "can have as many as 12 characters.",
          "Every computer running Talvern, and every outside detailer who sends you bar lists, must install this "
          "upgrade.",
          "A release name is the job number, a dash and the release, for example 1234-05A."}},
        {"mx2",
         {"New Talvern Feature: the Setup Preferences file is now EXPANDED from 400 to 800 line items.",
          "Plendrix must be upgraded together with Talvern on every computer that shares this data."}},
        {"mx3",
         {"New Talvern Feature: files you choose to Delete (detailing/barlist releases and estimating lists) will "
          "be Saved.",
          "", // the folder, built with the data drive in use
          "To stop keeping deleted files, set line 407 of the Setup Preferences to N."}},
        {"mx4",
         {"New Talvern Feature: the Macros formulas file is now EXPANDED from 50 to 900 macros.",
          "Detailers and fabricators must upgrade both Talvern and Plendrix to use the larger macros file."}},
        {"mx5",
         {"New Talvern and Plendrix Feature: you can enter a formula in the QUANTITY field.",
          "Use numbers with the operators + - * / and parentheses, for example (12+4)*2.",
          "A result with a fraction is rounded up to the next whole bar; line 466 of the Setup Preferences adds a "
          "value before the rounding."}},
        {"mx6",
         {"New Talvern and Plendrix Feature: FPad Spread Footing (footing pad) function code.",
          "Enter the function code FPAD on a barline and answer its prompts to generate the bars of a spread "
          "footing pad."}},
        {"mx7",
         {"New Talvern and Plendrix Feature: at startup, you can select an alternate DATA DRIVE.",
          "Line 2 of the Setup Preferences names the usual data drive.",
          "Set line 518 to Y to be offered a browse for another data drive at each start, and line 519 to the "
          "drive that browse starts on."}},
        {"mx8",
         {"New Talvern Feature: You can transfer (archive) selected jobs.",
          "On the Jobmaster screen, select the jobs and click the Archive Jobs button.",
          "Example: archive finished jobs to another drive to keep the job list short.",
          "Example: copy jobs to a removable drive to work on them on another computer.",
          "Lines 518 and 519 of the Setup Preferences name the other drive."}},
        // This notice has a marker of its own, so that it is shown like the others.
        {"mx8b",
         {"New Talvern and Plendrix Feature:",
          "On the dark-blue Barline entry screen, you can duplicate the corresponding entry from",
          "the line above: type two points (..) in the field."}},
        {"mx9",
         {"New Talvern and Plendrix Feature:",
          "On the dark-blue Barline entry screen, if in the quantity field you enter: QS",
          "Talvern works out the number of stock bars from the stock length, the lap, the number of runs and the "
          "run length."}},
        {"mx10", {}, extra::lapsplice},
        {"mx11", {}, extra::panelzones},
        {"mx12",
         {"New Talvern Feature:",
          "The Millcut Report can help you identify barline lengths you may want to order special from the mill",
          "Choose it among the report options of the Jobmaster screen and give the smallest weight of a length "
          "to be listed."}},
        {"mx13",
         {"New Talvern and Plendrix Feature:",
          "LINE, GRID, GRIX, CMUV, MLEN, RADI, CIRC, DNUT, VARY, COLV, MACR, 3RT, 3RTS, BDT, BDTS, CTI, CTIS, RTI, "
          "RTIS",
          "In the Spacing input of these function codes, enter Q and a count (for example Q12): the spacing is "
          "worked out for that number of bars."}},
        {"mx14",
         {"New Talvern and Plendrix Feature:",
          "You can print the particular bent shape within each line of the placing list for",
          "each bent bar: set line 551 of the Setup Preferences to Y (always) or A (ask at each printout)."}},
        {"mx15",
         {"New Talvern Feature:", "Now you can have more than 25 lines on the dark-blue barline data entry screen.",
          "Set line 555 of the Setup Preferences to the number of lines you want on that screen."}},
        {"mx16",
         {"New Talvern ESTIMATING Feature:",
          "In any Estimating function, if you type a minus sign (-) in the EXIT box of the toolbar, then",
          "a pop-up list shows the bar lines that the function generates."}},
        {"mx17",
         {"New Talvern and Plendrix Feature:",
          "If you double-left click on a valid function code on the dark-blue screen, --OR--",
          "type it in the code field, the guidelines of that function code are shown."},
         extra::beep},
        {"mx18", {}, extra::lines566},
        {"mx19",
         {"New Talvern and Plendrix Feature:",
          "This applies to Plendrix Detailing, Estimating, and Standalone Detailing.",
          "A job can have a stock and lap file of its own, kept under the job number in the STOCKLAP folder of "
          "the data drive (\\TALVERN\\DATA\\STOCKLAP\\).",
          "A job without one uses the shop's standard stock and lap file."},
         extra::beep},
        {"mx20",
         {"New Talvern Feature:",
          "The F1 Function key is now the 'Advance' key for taking you FORWARD through particular Talvern data "
          "screens.",
          "The ESC key takes you BACK."},
         extra::beep},
        {"mx21",
         {"New Talvern Feature:",
          "Each time you print tags, you choose the large identifying characters which you want printed on the "
          "tags.",
          "With line 587 of the Setup Preferences set, the choices are kept with the release (its note 9)."},
         extra::beep},
        {"mx22",
         {"New Talvern and Plendrix Feature:",
          "As you enter any bend dimension, add the letter H to 'hold' (FB=Field Bend) that bend dimension.",
          "A held dimension is bent in the field; printouts show FB beside it."},
         extra::beep},
        {"mx23",
         {"New Talvern and Plendrix Feature:",
          "As you enter any bend dimension, you can add the letter K to indicate a critical bend dimension (CR).",
          "Printouts show CR beside a critical dimension."},
         extra::beep},
        {"mx24",
         {"New Talvern and Plendrix Feature:",
          "For the Barline entry screen (dark blue screen), you can now choose a White background instead of dark "
          "blue.",
          "Line 597 of the Setup Preferences chooses the white background."},
         extra::beep},
        {"mx25",
         {"New Talvern ESTIMATING Feature:",
          "In any Estimating function, if you type a minus sign followed by R (-R) in the EXIT box of the toolbar, "
          "then",
          "the function line is replaced by the bar lines it generates."},
         extra::beep},
        {"mx26",
         {"New Talvern and Plendrix Feature:",
          "Type L to add up lengths or enter a formula in any Length field in any function code's input boxes.",
          "For example L 10-6 + 4-3 gives 14-9; the operators are + - * / and parentheses."},
         extra::last},
    };
    return list;
}

// Puts the warning on top, then two blank lines, then the given lines with one blank line between
// neighbours and nothing after the last. Lines A and B thus give the warning, two blank lines, A,
// a blank line, B. Callers that add more text must add their own line breaks first.
std::string framed(const std::vector<std::string>& lines) {
    std::string text = std::string(frame) + std::string(crlf) + std::string(crlf) + std::string(crlf);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) text += std::string(crlf) + std::string(crlf);
        text += lines[i];
    }
    return text;
}

std::vector<std::string> linesof(const notice& n) {
    std::vector<std::string> lines(n.lines.begin(), n.lines.end());
    // The drive is only known at run time and the table is built once, so the path is filled into
    // the copy at each call. Index 1 is the empty placeholder in the mx3 row; if lines are added
    // or moved there, this index must follow. With a data drive of "D:" the line ends in
    // D:\talvern\data\deleted\.
    if (n.marker == "mx3") lines[1] = "They are saved in " + cfg.datadrive + "\\talvern\\data\\deleted\\";
    return lines;
}

// Line 566 gets "50" in columns 41 and 42; that line is saved alone and the preferences are
// applied (a failed save is said, and the line keeps what is stored).
void raisejoblines() {
    saveparmlines({566}, [] {
        std::string line = parmslines.line(566);
        // valuecolumn counts from 1 and the string from 0, hence the minus one: column 41 is index
        // 40. Two characters are overwritten, so what follows them keeps its column. The line must
        // reach at least to the column before, because replace throws when the start lies beyond
        // the end.
        line.replace(preference_lines::valuecolumn - 1, 2, "50");
        parmslines.setline(566, line);
    });
    applyparms();
}

// The 40 in the message is only an example; Yes sets 50. Any other answer leaves the preferences
// untouched, and as the marker is already written by then, the question does not come back by
// itself.
void asklines566() {
    const std::string text =
        framed({"New Talvern Feature:",
                "Now you can have more than 25 lines on the Jobmaster screen and the Releases screen.",
                "For example, if you set the Talvern Setup Preference on line 566 to 40",
                "then you will have 40 lines per screen for Jobs and Releases.",
                "Would you like Talvern to increase the lines on the Jobmaster and the Releases screen for you now?"});
    if (msgbox(text, vbYesNo, "Click YES to increase Job and Release lines") == vbYes) raisejoblines();
}

// Shows one notice (its marker written first); false when it asks for every notice again.
bool shownotice(const notice& n) {
    // The name is appended directly, so miscfolder has to end with its separator. The same
    // expression is used in writeupgrademarkers and showupgradenotices, and the three must stay
    // alike or shown notices would not be recognised.
    const std::string marker = cfg.miscfolder + std::string(n.marker);
    std::string text;
    switch (n.what) {
    // The text is fetched by a function of its own, and the string it receives is not used here
    // afterwards.
    case extra::lapsplice: writetextfile(marker); getlapsplicenote(text); return true;
    case extra::panelzones: writetextfile(marker); getpanelzonesnote(text); return true;
    case extra::lines566:
        errorbeep();
        writetextfile(marker);
        asklines566();
        return true;
    case extra::last: {
        writetextfile(marker);
        errorbeep();
        text = framed(linesof(n)) + std::string(crlf) + std::string(crlf) +
               "After reading this message, Click YES to proceed <OR> Click NO to review ALL previous 'new "
               "features' messages:";
        // Only No asks for another round; any other answer counts as read.
        return msgbox(text, vbYesNo + vbInformation, "BEFORE you click Yes or No, first READ this CAREFULLY!") !=
               vbNo;
    }
    case extra::beep:
        // The marker comes before the box, so a program that ends while the message is open does
        // not show it again at the next start.
        writetextfile(marker);
        errorbeep();
        break;
    case extra::none: writetextfile(marker); break;
    }
    msgbox(framed(linesof(n)), vbInformation, notice_title);
    return true;
}

} // namespace

void writeupgrademarkers() {
    for (const notice& n : notices()) writetextfile(cfg.miscfolder + std::string(n.marker));
}

// Returns once a walk reaches the end without a No to the final question. Example: if only the
// marker of mx26 is missing, just that notice appears; No then shows all 27 in turn, ending with
// the same question, and this repeats until it is answered otherwise.
void showupgradenotices() {
    bool showall = false;
    for (;;) {
        bool again = false;
        for (const notice& n : notices()) {
            // The marker is tested just before each notice, and not at all once a full showing was
            // asked for.
            if (!showall && fileexists(cfg.miscfolder + std::string(n.marker))) continue;
            if (!shownotice(n)) {
                again = true;
                break;
            }
        }
        if (!again) return;
        showall = true;
    }
}

} // namespace tlv
