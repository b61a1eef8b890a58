// Opening the bar-list screen.
#include "barlistscreen/barlstopen.h"

#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/lineprocessor.h"
#include "detailing/fcnprompts.h"
#include "common/formshow.h"
#include "core/state.h"
#include "releases/frmrelmaster.h"

#include <QEvent>
#include <QPointer>

#include <QTimer>

namespace tlv {

namespace {

// A screen opened here is deleted by its return; at the system's end no screen comes back and
// its return does not run, so its close then deletes it (once the event loop takes the
// deferred deletion, as the other screens the end closes are).
class barlstopen_endwatch : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Close && app.systemending) watched->deleteLater();
        return false;
    }
};

void barlstopen_deleteatsystemend(frmBarlst* f) { f->installEventFilter(new barlstopen_endwatch(f)); }

} // namespace

frmBarlst* loadshowbarlst(const jobline& job, const relline& release, int modenumber,
                          std::function<void()> on_return) {
    curjobline = job;
    currelline = release;
    app.barlistingmode = modenumber == 1;
    app.detailingmode = modenumber == 2;
    app.estimatingmode = modenumber == 3;
    auto* f = new frmBarlst();
    f->on_return = [f, back = std::move(on_return)] {
        if (back && !barlstlocked) back();
        f->deleteLater();
    };
    barlstopen_deleteatsystemend(f);
    f->Form_Load();
    f->show();
    f->raise();
    f->activateWindow();
    f->zgrid().set_focus();
    return f;
}

void install_barlst_screen() {
    static QPointer<frmBarlst> loaded;
    formshowtargets().getfcnprompts = [](std::string& code, std::int16_t& count, std::vector<std::string>& kinds,
                                         std::vector<std::string>& labels) {
        fcnpromptsbycode(code, count, kinds, labels);
    };
    lineprocneighbours().fcninputs = [](frmBarlst& f, std::int32_t line, bool sizechanged) {
        f.zgridfcnfunctioninputsgetmodifyandcompute(line, sizechanged);
    };
    formshowtargets().loadbarlst = [] {
        // A screen that has closed stays alive until its deletion runs; an opening meanwhile
        // (a Goto List from the screen it returned to) loads a new one, never the closed one.
        if (loaded && !loaded->hasclosed()) return;
        loaded = new frmBarlst();
        loaded->on_return = [f = loaded.data()] {
            if (loaded == f) loaded.clear();
            // The screen it came from: the estimating jobs screen, or the job's releases.
            if (!barlstlocked) {
                if (app.estimatingmode) showjobmaster();
                else show_frmRelmaster(curjobline);
            }
            f->deleteLater();
        };
        barlstopen_deleteatsystemend(loaded.data());
        loaded->Form_Load();
    };
    formshowtargets().showbarlst = [] {
        if (!loaded || loaded->hasclosed()) return;
        loaded->show();
        loaded->raise();
        loaded->activateWindow();
        loaded->zgrid().set_focus();
    };
}

} // namespace tlv
