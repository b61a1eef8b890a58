// The releases screen's size layouts: the number of lines per page, the enlarged layout for
// more than 25 lines (form and grid grow, the controls below the grid move down, a count the
// screen cannot hold is lowered in steps of 5 and kept as the preference), and the place of
// the paging scroll bar beside the grid's data rows. Sizes are twips.
#include "releases/frmrelmaster.h"

#include "common/number.h"
#include "core/settings.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace tlv {

namespace {

double tw(int pixels) { return pixels_to_twips(pixels); }
int px(double twips) { return twips_to_pixels(static_cast<int>(std::lround(twips))); }

} // namespace

void frmRelmaster::zzzsetvalueforxor25lines() {
    screenlines = cfg.linesperjobscreen;
    if (screenlines <= 0 || screenlines > 50) screenlines = 25;
}

void frmRelmaster::zfrmadjustforxor25lines() {
    if (cfg.linesperjobscreen <= 25) return;
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != grid_) w->setVisible(true);
    if (savedlayout_.done) {
        resize(px(savedlayout_.formwidth), px(savedlayout_.formheight));
        move(px(savedlayout_.formleft), px(savedlayout_.formtop));
        grid_->setGeometry(grid_->x(), px(savedlayout_.gridtop), px(savedlayout_.gridwidth), px(savedlayout_.gridheight));
        return;
    }
    savedlayout_.done = true;
    const QRect screen = available_area();
    const double screenwidth = tw(screen.width()), screenheight = tw(screen.height());
    double formwidth = tw(width()), formheight = tw(height());
    double formleft = tw(x() - screen.x()), formtop = tw(y() - screen.y());
    double gridheight = tw(grid_->height());
    const float ratio = static_cast<float>(formwidth / screenwidth);
    if (ratio >= 0.9f) {
        formwidth = screenwidth;
        formheight = screenheight;
        formleft = 0;
        formtop = 0;
    } else {
        formwidth *= 1.1;
        bool lowered = false;
        for (;;) {
            tallgridheight = gridheight * 0.994 * (cfg.linesperjobscreen - 25) / 26;
            if (formheight + tallgridheight < screenheight - formtop) break;
            // Never below the designed 25 lines: fewer would shrink the grid under its rows.
            if (cfg.linesperjobscreen <= 25) {
                tallgridheight = 0;
                break;
            }
            cfg.linesperjobscreen = std::max(25, static_cast<int>(std::floor((cfg.linesperjobscreen - 1) / 5.0)) * 5);
            lowered = true;
        }
        if (lowered) {
            // The lower count holds after the next start too; on a failed save (said) the line
            // keeps the stored count, and the session shows the rows that fit.
            const int fitting = cfg.linesperjobscreen;
            if (!cfg.readonlymode)
                saveparmlines({566}, [fitting] { parmslines.setvalue(566, numtext(static_cast<double>(fitting))); });
            // What applying the preferences again does to this setting.
            cfg.linesperjobscreen = std::clamp(cfg.linesperjobscreen, 25, 50);
        }
        formheight += tallgridheight;
        gridheight += tallgridheight + 0.04 * 1440;
        formheight *= 1.01;
        if (lowered && cfg.linesperjobscreen == 25) formheight *= 1.01;
        formleft = screenwidth - formwidth * 1.005;
        formtop = screenheight - formheight * 1.005;
        grid_->resize(grid_->width(), px(gridheight));
        if (cfg.linesperjobscreen > 25) zzzfrmadjustmanycontrolstopsettingdownward();
    }
    resize(px(formwidth), px(formheight));
    move(screen.x() + px(formleft), screen.y() + px(formtop));
    savedlayout_.formwidth = formwidth;
    savedlayout_.formheight = formheight;
    savedlayout_.formleft = formleft;
    savedlayout_.formtop = formtop;
    savedlayout_.gridtop = tw(grid_->y());
    savedlayout_.gridwidth = tw(grid_->width());
    savedlayout_.gridheight = tw(grid_->height());
}

void frmRelmaster::zzzfrmadjustmanycontrolstopsettingdownward() {
    const double limit = tw(grid_->y()) + (tw(grid_->height()) - tallgridheight);
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w == grid_ || w == vsb_) continue;
        if (tw(w->y()) > limit) w->move(w->x(), px(tw(w->y()) + tallgridheight));
    }
}

void frmRelmaster::zfrmrelmasteradjustvsbCurrenttopindex(bool narrowgrid) {
    const double sbwidth = tw(vsb_->sizeHint().width());
    double gridwidth = tw(grid_->width());
    if (narrowgrid) {
        gridwidth -= 1.2 * sbwidth;
        grid_->resize(px(gridwidth), grid_->height());
    }
    double x = tw(grid_->x()) + gridwidth;
    if (x > tw(width())) x = tw(width()) - 2 * sbwidth;
    const double gridheight = tw(grid_->height());
    vsb_->setGeometry(px(x), px(tw(grid_->y()) + gridheight / (screenlines + 1)), px(sbwidth),
                      px(screenlines * gridheight / (screenlines + 1)));
}

} // namespace tlv
