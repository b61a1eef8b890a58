// The frame of the preference applier: the drive lines, the data-drive browse, the folders
// and the order in which the line tables and the closing steps run.
#include "app/prefapply.h"

#include "app/prefrows.h"
#include "core/settings.h"
#include "core/state.h"
#include "common/files.h"
#include "common/prompts.h"
#include "common/text.h"
#include "platform/dialogs.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/sqltwin.h"

namespace tlv {

namespace {

constexpr std::string_view product_title = "Talvern";
constexpr std::string_view crlf = "\r\n";

// State of the data-drive browse, kept for the whole run.
struct browse_state {
    bool altdriveasked = false;   // the browse was offered in this run
    std::string altdrivepath;     // start text of the browse, then the folder chosen
    std::string altdriveletter;   // first two characters of that folder, upper-cased
    bool altdriveinforce = false; // a drive chosen by the browse is in force
};
browse_state browse;

prefapply_links standard_links;
prefapply_links* installed_links = nullptr;

const bool browse_reset_registered = register_state_reset([] { browse = browse_state{}; });

// The drive rules of lines 1 and 2: "" gives "C:", "D" gives "D:", "DE" gives "D:"; any
// other text stays as it is.
std::string normaliseddrive(std::string drive) {
    if (drive.empty()) return "C:";
    if (drive.size() == 1) return drive + ":";
    if (drive.size() == 2 && drive[1] != ':') return drive.substr(0, 1) + ":";
    return drive;
}

// The browse for another data drive, offered at most once a run; a drive chosen there is
// put back at every later application while line 518 asks for the browse.
void datadrivebrowse(settings& s, prefapply_links& links) {
    if (!s.askdatadrive) return;
    if (browse.altdriveasked) {
        if (browse.altdriveinforce) s.datadrive = browse.altdriveletter;
        return;
    }
    browse.altdriveasked = true;
    const std::string title = "Browse for DATA DRIVE";
    if (msgbox("Browse for DATA DRIVE?", vbYesNo + vbDefaultButton2, title) != vbYes) return;
    for (;;) {
        browse.altdrivepath = s.altdatadrive;
        const std::string chosen =
            links.browse_for_folder(title, "TALVERN", leftchars(browse.altdrivepath, 2),
                                    browse.altdrivepath + "\\TALVERN\\");
        if (folderexists(chosen)) {
            browse.altdrivepath = trimvalue(chosen);
            browse.altdriveletter = ucase(leftchars(chosen, 2));
            if (!sametext(browse.altdriveletter, s.datadrive) &&
                folderexists(browse.altdriveletter + "\\TALVERN\\DATA\\")) {
                s.datadrive = browse.altdriveletter;
                browse.altdriveinforce = true;
                playdonesound();
                s.chosendatadrive = s.datadrive;
                msgbox(std::string("For the duration of this ") + std::string(product_title) +
                           " session," + std::string(crlf) + std::string(crlf) +
                           "the DATA DRIVE is changed to " + s.datadrive,
                       vbOKOnly, "DATA DRIVE is " + s.datadrive);
                return;
            }
        }
        playerrorsound();
        const std::string first =
            browse.altdriveletter + (sametext(browse.altdriveletter, s.datadrive)
                                         ? " is your usual DATA DRIVE"
                                         : " is an INVALID DATA DRIVE");
        const std::string again = first + std::string(crlf) + std::string(crlf) + "Try Again?";
        if (msgbox(again, vbYesNo + vbCritical, first) != vbYes) {
            msgbox("DATA DRIVE reverts to the usual drive, namely " + s.datadrive, vbOKOnly,
                   "DATA DRIVE is " + s.datadrive);
            return;
        }
    }
}

} // namespace

std::string prefapply_links::browse_for_folder(std::string_view caption, std::string_view,
                                               std::string_view, std::string_view folder) {
    return ui().pick_folder(caption, folder);
}

bool prefapply_links::edbinuse() {
    return EDBinuse();
}

bool prefapply_links::sqlstoreavailable() {
    return tlv::sqlstoreavailable();
}

bool prefapply_links::userhasprivilege(std::string_view) {
    return false;
}

std::string prefapply_links::username() {
    return sqltwin().username();
}

bool prefapply_links::jobtrackeroff() {
    return false;
}

bool prefapply_links::custswitch25() {
    return false;
}

prefapply_links& preflinks() {
    return installed_links ? *installed_links : standard_links;
}

void install_prefapply_links(prefapply_links* links) {
    installed_links = links;
}

void applyparmslines(bool& changed) {
    settings& s = cfg;
    prefpass pass{parmslines, s, changed, preflinks()};
    clearparmsnotread();

    s.systemdrive = readtext(pass.value(1));
    s.datadrive = readtext(pass.value(2));
    // Only the system drive turns a three-character C: root ("c:\") into "C:".
    if (s.systemdrive.size() == 3 && ucase(s.systemdrive.substr(0, 2)) == "C:")
        s.systemdrive = "C:";
    s.systemdrive = normaliseddrive(s.systemdrive);
    s.datadrive = normaliseddrive(s.datadrive);

    s.askdatadrive = readflag(readas::Y, pass.value(518));
    s.altdatadrive = readtext(pass.value(519));
    datadrivebrowse(s, pass.links);

    s.systemfolder = s.systemdrive + "\\TALVERN\\SYSTEM\\";
    s.miscfolder = s.systemfolder + "misc\\";
    s.acadfolder = s.systemdrive + "\\TALVERN\\SYSTEM\\ACAD\\";
    s.temptxtpath = s.miscfolder + "TEMP.TXT";

    apply_rows(pass, preflines_3_201());
    apply_rows(pass, preflines_202_425());
    apply_rows(pass, preflines_426_618());
    applyclosingsteps(pass);
}

void applyparms() {
    bool changed = false;
    applyparmslines(changed);
}

} // namespace tlv
