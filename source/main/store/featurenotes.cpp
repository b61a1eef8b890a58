// The lap-splice, panel zones and Mat List notes.
#include "store/featurenotes.h"

#include "core/settings.h"
#include "common/files.h"
#include "platform/dialogs.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace tlv {

// Builds long instruction texts from lines paired with break counts and shows them in information
// boxes under one shared title. The lap-splice and panel zones notes appear at each call and also
// hand their text back to the caller. The Mat List notice appears only while its marker file is
// absent, and writes that marker itself. The title has external linkage through its extern
// declaration in the header, without which a const at namespace scope would be private to this
// file.
const char* const notice_title = "BEFORE you click okay, first READ this CAREFULLY!";

namespace {

// The lines, each followed by its number of line breaks (CR LF).
std::string notetext(std::initializer_list<std::pair<std::string_view, int>> lines) {
    // The count is of line breaks, not of blank lines: a line with 2 is followed by one blank
    // line, a line with 3 by two. The last line gets its breaks too, so the text ends in CR LF.
    std::string text;
    for (auto [line, breaks] : lines) {
        text += line;
        for (int i = 0; i < breaks; ++i) text += "\r\n";
    }
    return text;
}

// The caller's string is replaced before the box opens, so it already holds the note while the box
// is up. Whatever it held before is lost.
void shownote(std::string& text, std::string built) {
    text = std::move(built);
    msgbox(text, vbInformation, notice_title);
}

} // namespace

// The text gives the code's parts in the order they are typed. Its sample 11BO28E splits into 11,
// B, O, 2, 8 and E, so a change to the code format has to be carried into both the steps and the
// samples.
void getlapsplicenote(std::string& text) {
    shownote(text,
             notetext({
                 {"Important: Please take a minute now to carefully STUDY this message!", 3},
                 {"New Talvern and Plendrix Feature:", 4},
                 {"ACI Tension Lap-Splice Lengths and Compression Lap-Splice lengths are now implemented.", 3},
                 {"In most any field where a length is expected (Macros, too), you enter a code for your lap as "
                  "follows:",
                  2},
                 {"Optional Bar size, A or B for A-class, B-class", 2},
                 {"For compression lap, just enter C, or enter a bar size followed by C", 3},
                 {"For A and B class, follow with either letter T or O", 2},
                 {"and then 1 or 2 for Case 1 or 2 per the ACI manual", 2},
                 {"next add a single digit 3 thru 8 to indicate the PSI", 2},
                 {"last, you can enter an optional E or epoxy", 2},
                 {"usually, there is no need to enter the bar size and E for epoxy because", 2},
                 {"these are known by Plendrix/Talvern based on the function inputs and Release screen or EP field", 3},
                 {"examples: 11C   AT13   11BO28E  (size 11, class B, Other, Case 2, 8000psi, Epoxy)", 3},
                 {"Important! Remember to enter LAP? in any function's lap field to view these instructions again.", 2},
             }));
}

// The zones have no prompts of their own. They borrow those of opening 5 and the inputs after it,
// in pairs of width and distance from the left, except that the first distance goes into the
// height prompt. The quoted prompt names must therefore match what the user sees on the screen.
void getpanelzonesnote(std::string& text) {
    shownote(text,
             notetext({
                 {"Important: Please take a minute now to carefully STUDY this message!", 3},
                 {"New Talvern and Plendrix Feature:", 4},
                 {"Panels can now have from 1 to 4 Vertical Zones which you can specify.", 3},
                 {"These vertical zones will be cleared of all vert bars. Horizontal bars remain the same.", 3},
                 {"To use zones, for the prompt entitled 'Zones enter 1 or ?', you enter 1", 3},
                 {"'# 5 Opg. Width' is where you will enter the Width of the first zone.", 2},
                 {"Instead of '# 5 Opg. Height', you enter the first zone Distance from the left of the Panel.", 3},
                 {"'# 5 Dist from Left' is where you will enter the second zone Width.", 2},
                 {"'# 5 Dist from Botm' is where you will enter the second zone Distance from the left of the Panel.", 3},
                 {"The next 2 inputs are used similarly for zone #3, if needed.", 2},
                 {"The next 2 inputs after that are used similarly for zone #4, if needed.", 3},
                 {"Important! Remember to enter ? for the input 'Zones enter 1 or ?' to view these instructions again.",
                  2},
             }));
}

void showmatlistnotice() {
    // The name is appended directly, so miscfolder has to end with its separator.
    const std::string marker = cfg.miscfolder + "mx0";
    // The marker's presence alone decides; its content is not looked at. Deleting the file brings
    // the notice back.
    if (fileexists(marker)) return;
    // The marker is written before the box opens, so a run that ends while the box is still up
    // does not show the notice again. The result of the write is not used, and the box follows
    // either way.
    writetextfile(marker);
    msgbox(notetext({
               {"Important: Please take a minute now to carefully STUDY this message; it will be shown only once on "
                "this computer!",
                3},
               {"Talvern and Plendrix Feature: You just clicked the 'Mat List ON/OFF' button at the top of your screen.",
                3},
               {"This button is a 'toggle switch' which means that if you click it when it is OFF, it turns it ON;", 1},
               {"if you click it when it is ON, it turns it OFF.", 2},
               {"When you are entering REBAR items, you want this to read 'Mat List OFF'", 2},
               {"When you are entering MESH or ACCESSORIES items, you might like this to be ON,", 1},
               {"so that you get a drop-down list of mesh and accessories on the screen.", 1},
               {"When this list of mesh/accessories appears, start typing the item name until the item you want rises "
                "to the top",
                1},
               {"of the list, and then press ENTER. That item will then automatically appear in the SZ/GR field.", 2},
               {"If you just now accidentally clicked the 'Mat List ON/OFF' button, first click OK below,", 1},
               {"and then single click the 'Mat List ON' button one more time", 2},
           }),
           vbInformation, notice_title);
}

} // namespace tlv
