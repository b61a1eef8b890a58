// Opening the bar-list screen.
#include "barlistscreen/barlstopen.h"

#include "barlistscreen/frmbarlst.h"
#include "core/state.h"

#include <QTimer>

namespace tlv {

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
    f->Form_Load();
    f->show();
    f->raise();
    f->activateWindow();
    f->zgrid().set_focus();
    return f;
}

} // namespace tlv
