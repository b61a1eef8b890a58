// The sort options dialog.
#include "setup/frmsortoptions.h"

#include "barlist/sortaccumulate.h"
#include "common/prompts.h"
#include "store/smallsettings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <string_view>

namespace tlv {

namespace {

// These sizes use the units of the control table below. Its lowest control ends at 4800 + 300 =
// 5100 and Frame2 reaches 120 + 7320 = 7440 across, so a further row at the bottom needs a larger
// formheight.
constexpr int formwidth = 7560, formheight = 5460;
constexpr int rowh = 300;

// Each entry gives name, kind, caption, left, top, width and height, then the container where it
// is not the form itself. The helpers below look the controls up by these names, and a name that
// matches nothing is passed over silently, so a renamed control must be renamed in the handlers,
// in dotdisabled and in unload too.
const std::array<control_spec, 17> sortcontrols = {{
    {"chkSortnot", control_kind::check_box, "Do NOT Sort", 240, 180, 3000, rowh},
    {"cmdCancel", control_kind::command_button, "Cancel", 4560, 120, 1200, 400},
    {"cmdOkay", control_kind::command_button, "Okay", 6000, 120, 1200, 400},
    {"optSortbylength", control_kind::option_button, "Sort By Length", 240, 660, 2400, rowh},
    {"optSortbymark", control_kind::option_button, "Sort By Mark", 2880, 660, 2400, rowh},
    {"Frame2", control_kind::frame, "", 120, 1020, 7320, 1860},
    {"optSortallbentfirst", control_kind::option_button,
     "Sort by placing all bent bars first, then all straight bars", 120, 240, 7000, rowh, "Frame2"},
    {"optSortallstrfirst", control_kind::option_button,
     "Sort by placing all straight bars first, then all bent bars", 120, 560, 7000, rowh, "Frame2"},
    {"optSortbysize", control_kind::option_button,
     "Sort by size; bent 8, str 8, bent 7, str 7, bent 6, str 6, etc.", 120, 880, 7000, rowh, "Frame2"},
    {"optSortbysizestrfirst", control_kind::option_button,
     "Sort by size; str 8, bent 8, str 7, bent 7, str 6, bent 6, etc.", 120, 1200, 7000, rowh, "Frame2"},
    {"optSortbylengthwithinsizemixingbentandstr", control_kind::option_button,
     "Sort by Length within Size, Mixing Bent and Straight together", 120, 1520, 7000, rowh, "Frame2"},
    {"chkVarygroupsort", control_kind::check_box, "Keep all varying bars grouped together", 240, 3000,
     7000, rowh},
    {"chkSortallnonemptyepfieldlinesfirst", control_kind::check_box,
     "Group together all lines with the EP field not empty (Epoxy bars) ", 240, 3360, 7000, rowh},
    {"chkDotsort", control_kind::check_box,
     "DOT Sort - sorts by mark (ignoring size prefix within the mark)", 240, 3720, 7000, rowh},
    {"chkSortallmarkedbeforeallnonmarked", control_kind::check_box,
     "All Bars are Straight: Sort all Marked bars before all Unmarked bars", 240, 4080, 7000, rowh},
    {"chkSortbycutlengthnottaglength", control_kind::check_box, "Sort by CUT length instead of Tag length",
     240, 4440, 7000, rowh},
    {"chkSortallmeshandaccessoriesfirst", control_kind::check_box,
     "Sort all Mesh and Accessories items first, followed by rebar items", 240, 4800, 7000, rowh},
}};

// The choices DOT sort turns off while it is ticked.
constexpr std::array<std::string_view, 12> dotdisabled = {
    "chkVarygroupsort",      "chkSortallmarkedbeforeallnonmarked",        "chkSortbycutlengthnottaglength",
    "chkSortallnonemptyepfieldlinesfirst", "chkSortallmeshandaccessoriesfirst", "optSortbylength",
    "optSortbymark",         "optSortallbentfirst",                       "optSortallstrfirst",
    "optSortbysize",         "optSortbysizestrfirst", "optSortbylengthwithinsizemixingbentandstr"};

void setcheck(form& f, std::string_view name, bool on) {
    if (QCheckBox* c = f.checkbox(name)) c->setChecked(on);
}
// Only ever turns an option on; clearing the one chosen before is left to the exclusive behaviour
// of radio buttons that share a parent.
void setoption(form& f, std::string_view name) {
    if (QRadioButton* o = f.option(name)) o->setChecked(true);
}
// Looks for a check box first, then an option button. An unknown name reads as false, which unload
// would store like an unticked choice.
bool checked(const form& f, std::string_view name) {
    if (QCheckBox* c = f.checkbox(name)) return c->isChecked();
    if (QRadioButton* o = f.option(name)) return o->isChecked();
    return false;
}

} // namespace

// The click handlers write straight into the shared sortopts and sortscreen, then the activation
// part resets the flags, loads the saved options and shows them. The final values are collected
// later by unload.
frmSortoptions::frmSortoptions(QWidget* parent)
    : form("frmSortoptions", "Sort Options", formwidth, formheight, sortcontrols, parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    set_cancel_button("cmdCancel");

    on_click("chkDotsort", [this] {
        sortopts.dotsort = checked(*this, "chkDotsort");
        zenable();
    });
    on_click("chkSortallmarkedbeforeallnonmarked",
             [this] { sortopts.sortmarkedfirst = checked(*this, "chkSortallmarkedbeforeallnonmarked"); });
    on_click("chkSortallmeshandaccessoriesfirst",
             [this] { sortopts.sortmeshaccfirst = checked(*this, "chkSortallmeshandaccessoriesfirst"); });
    on_click("chkSortallnonemptyepfieldlinesfirst",
             [this] { sortopts.sortepfirst = checked(*this, "chkSortallnonemptyepfieldlinesfirst"); });
    on_click("chkSortbycutlengthnottaglength",
             [this] { sortopts.sortbycutlen = checked(*this, "chkSortbycutlengthnottaglength"); });
    // This flag is in sortscreen, not in sortopts, so unload does not save it and each new dialog
    // starts with it cleared.
    on_click("chkSortnot", [this] { sortscreen.sortnot = checked(*this, "chkSortnot"); });
    on_click("cmdOkay", [this] { hide(); });
    on_click("cmdCancel", [this] {
        sortscreen.sortcancelled = true;
        hide();
    });

    // Activation.
    sortscreen.sortnot = false;
    sortscreen.sortcancelled = false;
    setcheck(*this, "chkSortnot", false);
    // While sortaccumulate is set the sort cannot be declined here. unload clears that flag, so it
    // has to be set again before each showing that needs it.
    if (QCheckBox* c = checkbox("chkSortnot")) c->setEnabled(!sortscreen.sortaccumulate);
    // Must come before the controls are set: o refers to sortopts itself and shows what was
    // loaded.
    fgetparmsort();
    const sortoptions& o = sortopts;
    // Four flags describe five options, and the first true one wins: with sortopt7 and sortbysize
    // both set, the length within size option is shown. With none set it is optSortbysize, which
    // is why unload stores no flag for that option. The flag sortbysize belongs to
    // optSortallbentfirst, here and in unload alike.
    if (o.sortopt7) setoption(*this, "optSortbylengthwithinsizemixingbentandstr");
    else if (o.sortbysizestrfirst) setoption(*this, "optSortbysizestrfirst");
    else if (o.sortbysize) setoption(*this, "optSortallbentfirst");
    else if (o.sortopt6) setoption(*this, "optSortallstrfirst");
    else setoption(*this, "optSortbysize");
    setoption(*this, o.sortopt2 ? "optSortbymark" : "optSortbylength");
    setcheck(*this, "chkVarygroupsort", o.sortopt4);
    setcheck(*this, "chkSortallnonemptyepfieldlinesfirst", o.sortepfirst);
    setcheck(*this, "chkDotsort", o.dotsort);
    setcheck(*this, "chkSortallmarkedbeforeallnonmarked", o.sortmarkedfirst);
    setcheck(*this, "chkSortbycutlengthnottaglength", o.sortbycutlen);
    setcheck(*this, "chkSortallmeshandaccessoriesfirst", o.sortmeshaccfirst);
    // Reads chkDotsort, so it has to follow the setcheck calls above.
    zenable();
    if (QWidget* first = button("cmdOkay")) first->setFocus();
}

// Greys the listed choices without clearing them. A choice ticked before DOT sort keeps its tick,
// is still stored by unload, and is usable again as soon as DOT sort is unticked.
void frmSortoptions::zenable() {
    const bool on = !checked(*this, "chkDotsort");
    for (std::string_view name : dotdisabled)
        if (QWidget* w = control(name)) w->setEnabled(on);
}

void frmSortoptions::unload() {
    sortscreen.sortaccumulate = false;
    // Starts from a fresh sortoptions, so a field that is not set below goes back to its default
    // instead of keeping its old value.
    sortoptions o;
    o.sortbysize = checked(*this, "optSortallbentfirst");
    o.sortopt2 = checked(*this, "optSortbymark");
    o.dotsort = checked(*this, "chkDotsort");
    o.sortopt4 = checked(*this, "chkVarygroupsort");
    o.sortbysizestrfirst = checked(*this, "optSortbysizestrfirst");
    o.sortopt6 = checked(*this, "optSortallstrfirst");
    o.sortopt7 = checked(*this, "optSortbylengthwithinsizemixingbentandstr");
    o.sortmarkedfirst = checked(*this, "chkSortallmarkedbeforeallnonmarked");
    o.sortepfirst = checked(*this, "chkSortallnonemptyepfieldlinesfirst");
    o.sortbycutlen = checked(*this, "chkSortbycutlengthnottaglength");
    o.sortmeshaccfirst = checked(*this, "chkSortallmeshandaccessoriesfirst");
    // Has to precede fputparmsort, which is handed no options of its own.
    sortopts = o;
    // The options hold for this session all the same.
    if (const store_result saved = fputparmsort(); !saved) saynotsaved("The sort options", saved.error, "Sort Options");
}

// Okay and Cancel merely hide the dialog, so the controls still hold their state when unload reads
// them after show_modal returns. Without that call nothing would be written to the file and
// sortaccumulate would stay set.
void show_frmSortoptions() {
    frmSortoptions f;
    show_modal(f);
    f.unload();
    f.close();
}

} // namespace tlv
