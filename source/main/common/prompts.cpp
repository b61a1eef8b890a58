// Sounds, the continue question, the timed display box, the window finder and small state
// operations.
#include "common/prompts.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/files.h"
#include "common/text.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/form.h"
#include "platform/sound.h"
#include "records/barline.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace tlv {

// Plays the completion and error sounds, puts questions and notices in message boxes, starts the
// timed display box and finds one of the program's windows by its title. The notices about a
// failed save go through playerrorsound, and so through playsound, before their box opens. The
// display box itself is drawn by a function installed from outside, which gets its text and
// seconds through the shared variables here.
std::string displaytext;
float displayseconds = 0;
bool proceedanswer = false;

namespace {

std::function<void()>& display_box() {
    // As a static inside the function it is built on the first call, so code that runs during
    // static initialization can already use it.
    static std::function<void()> show;
    return show;
}

const bool registered = register_state_reset([] {
    displaytext.clear();
    displayseconds = 0;
    proceedanswer = false;
    // A test that installed the program's links must not leave the display box to the next.
    display_box() = nullptr;
});

constexpr std::string_view crlf = "\r\n";
constexpr std::string_view media = "C:\\windows\\media\\";

std::string media_file(std::string_view name) { return std::string(media) + std::string(name); }

bool is_none(std::string_view setting) { return sametext(setting, "NONE"); }

} // namespace

// --- Sounds ----------------------------------------------------------------------------

void playsound(std::int16_t kind) {
    // Stays empty for kinds other than 1 and 2, which then end in silence.
    std::string file;
    if (kind == 1) {
        // Tested before the default is chosen, so "NONE" silences the sound and does not fall back
        // to tada.wav.
        if (is_none(cfg.donesoundfile)) return;
        file = media_file("tada.wav");
        // The preference replaces the default only when its file exists; a wrong name still gives
        // the default sound.
        if (!isblank(cfg.donesoundfile) && fileexists(cfg.donesoundfile)) file = cfg.donesoundfile;
    } else if (kind == 2) {
        if (is_none(cfg.errorsoundfile)) return;
        file = media_file("music~16.wav");
        if (!fileexists(file)) file = media_file("ir_begin.wav");
        if (!isblank(cfg.errorsoundfile) && fileexists(cfg.errorsoundfile)) file = cfg.errorsoundfile;
        // The last two fallbacks are tried only when neither the preference nor the earlier media
        // files were found. If chord.wav is missing too, file still names it and the existence
        // tests below decide.
        if (!fileexists(file)) file = media_file("Windows XP Error.wav");
        if (!fileexists(file)) file = media_file("chord.wav");
    }
    if (file.empty()) return;
    if (!fileexists(file)) {
        // Tries the other Windows folder name: C:\windows\media\tada.wav becomes
        // C:\winnt\media\tada.wav. The first path is kept when the second does not exist either.
        const std::string older = replaceall(file, "\\windows\\", "\\winnt\\");
        if (fileexists(older)) file = older;
    }
    if (!fileexists(file)) return;
    // The setting and the media names are Windows paths, so they are turned into a path of the
    // running system before playing; one that cannot be resolved plays nothing.
    const native_path native = resolve_path(file);
    if (native.ok) sounds().play_wave(native.path);
}

void playdonesound() { playsound(1); }

void playerrorsound() { playsound(2); }

bool errorbeep() {
    if (!is_none(cfg.donesoundfile)) sounds().beep();
    return true;
}

// --- Questions and notices -------------------------------------------------------------

bool askproceed(std::string_view title) {
    std::string text = "Do you want to continue ?";
    if (isblank(title)) {
        text += std::string(crlf) + std::string(crlf) + "Click YES below to proceed:";
    } else {
        text += std::string(crlf) + std::string(crlf) + std::string(crlf);
        text += "Click YES below to proceed with:";
        text += std::string(crlf) + std::string(crlf);
        text += title;
    }
    proceedanswer = msgbox(text, vbYesNo + vbQuestion + vbRoadQuestion, title) == vbYes;
    return proceedanswer;
}

void saynotsaved(std::string_view what, std::string_view why, std::string_view title) {
    playerrorsound();
    msgbox(std::string(what) + " was not saved: " + std::string(why), vbOKOnly + vbExclamation, title);
}

bool leaveunsaved(std::string_view what, std::string_view why, std::string_view stay, std::string_view title) {
    // Tested before the sound and the box, because a modal question would hold up the ending of
    // the system.
    if (app.systemending) {
        // Nobody is there to answer: the screen is left, and the log of the session says why.
        std::fprintf(stderr, "Talvern: %s was not saved: %s\n", ansi_to_utf8(what).c_str(),
                     ansi_to_utf8(why).c_str());
        return true;
    }
    playerrorsound();
    return msgbox(std::string(what) + " was not saved: " + std::string(why) +
                      "\r\n\r\nLeave it anyway? What was typed since the last save is then lost. No stays on " +
                      std::string(stay) + ".",
                  vbYesNo + vbExclamation + vbDefaultButton2, title) == vbYes;
}

void showdisplaybox(std::string_view text, float seconds) {
    // Both values must be stored before the box is called: the installed function takes no
    // arguments and can only read them from here.
    displaytext = std::string(text);
    displayseconds = seconds;
    if (display_box()) display_box()();
}

void install_display_box(std::function<void()> show) { display_box() = std::move(show); }

std::string findtopwindow(std::string_view text1, std::string_view text2) {
    // The cast gives null both without an application object and with one that has no widgets, so
    // the widget calls below run only under a QApplication.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return "";
    // Topmost first, as far as Qt tells: the active window, the forms by their last
    // activation, then the other top-level windows.
    std::vector<QWidget*> windows;
    // Skips null, which activeWindow gives when no window of the program is active, and windows
    // already listed, so each window keeps its first and topmost place.
    auto add = [&windows](QWidget* w) {
        if (w && std::find(windows.begin(), windows.end(), w) == windows.end()) windows.push_back(w);
    };
    add(QApplication::activeWindow());
    for (form* f : loaded_forms()) add(f);
    for (QWidget* w : QApplication::topLevelWidgets()) add(w);
    for (QWidget* w : windows) {
        if (!w->isWindow() || !w->isVisible() || w->parentWidget()) continue;
        // The title is converted to ANSI before the search, so text1 and text2 are compared with
        // it byte by byte and must be ANSI too.
        const std::string title = qstring_to_ansi(w->windowTitle().left(1024));
        if (title.empty() || title.starts_with("VBBubble")) continue;
        // An empty text is found in every string, so with text1 or text2 empty the first window
        // that passed the tests above is returned.
        if (title.find(text1) != std::string::npos || title.find(text2) != std::string::npos)
            return trimvalue(title);
    }
    return "";
}

// --- Small state operations ------------------------------------------------------------

bool isformloaded(std::string_view name) { return form_loaded(trimvalue(name)); }

void setbarlistingmode() {
    // The three flags are written together so that no earlier mode stays on beside this one.
    app.barlistingmode = true;
    app.detailingmode = false;
    app.estimatingmode = false;
}

bool allvalueszero(const barline& line) {
    for (int i = 1; i <= 49; ++i)
        if (line.dfinputs[i] != 0) return false;
    return true;
}

std::string pinsizesfileext() { return app.altbenddatafiles ? "ALT" : "TXT"; }

} // namespace tlv
