// The document-loading service loop of the tag run: a workstation that prints the tag
// documents another workstation saved into the file named in preference line 412. It waits
// in a small window with a Stop button; each file found is loaded (the print document's
// checked loader), deleted and printed. A failing step is tried three times, then reported
// in the window, and the loop waits for the next file.
#include "tags/tagrun.h"

#include "common/files.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/form.h"
#include "platform/printdoc.h"
#include "store/parmslines.h"

#include <QCloseEvent>
#include <QLabel>

#include <array>
#include <functional>

namespace tlv {

namespace {

using k = control_kind;

const std::array<control_spec, 3> controls = {{
    {"lblWaiting", k::label, "", 240, 240, 6000, 720},
    {"lblStatus", k::label, "", 240, 1080, 6000, 960},
    {"cmdStop", k::command_button, "Stop", 2640, 2160, 1215, 420},
}};

class frmTagsloaddoc : public form {
public:
    explicit frmTagsloaddoc(const std::string& file)
        : form("frmTagsloaddoc", "Tag Documents", 6480, 2760, controls) {
        label("lblWaiting")->setText(ansi_to_qstring("Waiting for tag documents in " + file + " . . ."));
        on_click("cmdStop", [this] { stopped = true; });
        set_cancel_button("cmdStop");
    }
    void status(const std::string& text) { label("lblStatus")->setText(ansi_to_qstring(text)); }
    bool stopped = false;

protected:
    void closeEvent(QCloseEvent* e) override {
        stopped = true;
        form::closeEvent(e);
    }
};

constexpr int tries = 3;
constexpr float waitseconds = 5.0f;

// Runs a step up to three times; false when every try failed.
bool trystep(const std::function<bool()>& step) {
    for (int i = 0; i < tries; ++i)
        if (step()) return true;
    return false;
}

} // namespace

void tagsloaddocloop() {
    const bool trace = sametext(trimvalue(parmslines.value(3)), "TAGSLOADDOCTRACE");
    const std::string mode = ucase(trimvalue(cfg.tagdocmode));
    const std::size_t at = mode.find("TAGSLOADDOC");
    const std::string file = at == std::string::npos ? std::string()
                                                     : trimvalue(trimvalue(cfg.tagdocmode).substr(at + 11));
    auto tracebox = [trace](const std::string& text) {
        if (trace) msgbox(text, vbOKOnly, "");
    };

    frmTagsloaddoc window(file);
    window.show();
    printdoc& doc = VSPrinter();
    while (!window.stopped && !app.programended) {
        if (!file.empty() && fileexists(file)) {
            window.status("Printing " + file + " . . .");
            tracebox(file + " File exists");
            keepprinter();
            choosetagprinter();
            doc.set_preview(true);
            tracebox("loaddoc starts now");
            const native_path native = resolve_path(file);
            const bool loaded = native.ok && trystep([&] { return doc.loaddoc(native.path); });
            if (!loaded) {
                // The file stays out of the way of the next document, kept for a look.
                const std::string kept = file + ".BAD";
                if (fileexists(kept)) delete_file_path(kept);
                const bool moved = rename_file_path(file, kept);
                window.status("The tag document " + file + " could not be loaded" +
                              (moved ? "; it was kept as " + kept + "." : " and could not be moved aside."));
                restoretagprinter();
            } else {
                tracebox("loaddoc just completed");
                pauseseconds(0.2f);
                const bool deleted = trystep([&] { return delete_file_path(file) || !fileexists(file); });
                if (!deleted) {
                    // Printing it now would print it again at the next look: it waits.
                    window.status("The tag document " + file + " could not be deleted; it was not printed.");
                } else {
                    tracebox(file + " File just deleted");
                    printaskcopies = false;
                    printcopies = 1;
                    doc.set_copies(1);
                    tracebox("tag printing starts now");
                    const bool printed = trystep([&] { return doc.printdoc_range(1, doc.pagecount()); });
                    tracebox("tag printing statement completed");
                    window.status(printed ? "Printed the tag document of " + file + "."
                                          : "The tag document of " + file + " could not be printed.");
                }
                restoretagprinter();
                tracebox("TALVERN program will loop now, waiting for next file . . .");
            }
        }
        const double until = clock().now() + waitseconds;
        while (!window.stopped && !app.programended && clock().now() < until) pauseseconds(0.25f);
    }
    window.close();
}

} // namespace tlv
