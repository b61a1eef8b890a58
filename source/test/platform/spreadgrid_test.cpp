#include "platform/spreadgrid.h"
#include "platform/keys.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QTest>
#include <gtest/gtest.h>

using namespace tlv;

struct rec : spreadgrid_listener {
    void on_change(spreadgrid&, int c, int r) override { printf("Change %d,%d\n", c, r); }
    void on_click(spreadgrid&, int c, int r) override { printf("Click %d,%d\n", c, r); }
    void on_dbl_click(spreadgrid&, int c, int r) override { printf("DblClick %d,%d\n", c, r); }
    void on_leave_cell(spreadgrid&, int c, int r, int nc, int nr, bool&) override { printf("Leave %d,%d>%d,%d\n", c, r, nc, nr); }
    void on_got_focus(spreadgrid&) override { printf("Got\n"); }
    void on_lost_focus(spreadgrid&) override { printf("Lost\n"); }
};
TEST(SpreadGridProbe, Focus) {
    rec rr;
    QWidget form;
    auto* lay = new QVBoxLayout(&form);
    auto* g = new spreadgrid(&form, 5, 4);
    auto* other = new QLineEdit(&form);
    g->set_listener(&rr);
    lay->addWidget(g); lay->addWidget(other);
    form.resize(500, 300);
    form.show();
    form.activateWindow();
    bool active = QTest::qWaitForWindowActive(&form);
    g->set_focus();
    printf("active %d focus %s has %d\n", active, QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "null", g->has_focus());
    QTest::keyClick(QApplication::focusWidget(), 'a');
    printf("editing %d focus %s text %s\n", g->editing(), QApplication::focusWidget()->metaObject()->className(), g->text(1,1).c_str());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    printf("editing %d focus %s text %s active %d,%d\n", g->editing(), QApplication::focusWidget()->metaObject()->className(), g->text(1,1).c_str(), g->active_row(), g->active_col());
    {
    QRect r = g->cell_rect(2,2);
    QWidget* w = g->childAt(r.center());
    QTest::mouseDClick(w, Qt::LeftButton, {}, w->mapFrom(g, r.center()));
    printf("active after first dclick %d,%d popup %p\n", g->active_row(), g->active_col(), (void*)QApplication::activePopupWidget());
    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(g, g->cell_rect(3,3).center()));
    printf("active after click %d,%d popup %p\n", g->active_row(), g->active_col(), (void*)QApplication::activePopupWidget());
    }
    g->set_cell_kind(grid_block::cell(1,3), cell_kind::combo);
    g->set_combo_items(grid_block::cell(1,3), {"one","two","three"});
    g->set_combo_list_only(grid_block::cell(1,3), false);
    g->setactivecell(1,3);
    QTest::keyClick(QApplication::focusWidget(), 'x');
    printf("editing %d focus %s text %s\n", g->editing(), QApplication::focusWidget()->metaObject()->className(), g->text(1,3).c_str());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    g->set_combo_list_only(grid_block::cell(1,3), true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    printf("editing %d focus %s popup %p\n", g->editing(), QApplication::focusWidget()->metaObject()->className(), (void*)QApplication::activePopupWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    printf("editing %d focus %s text %s\n", g->editing(), QApplication::focusWidget()->metaObject()->className(), g->text(1,3).c_str());
    QRect r = g->cell_rect(2,2);
    QWidget* w = g->childAt(r.center());
    printf("rect %d,%d %dx%d child %s\n", r.x(), r.y(), r.width(), r.height(), w ? w->metaObject()->className() : "null");
    printf("popup %p\n", (void*)QApplication::activePopupWidget());
    QTest::mouseDClick(w, Qt::LeftButton, {}, w->mapFrom(g, r.center()));
    printf("active %d,%d\n", g->active_row(), g->active_col());
    QTest::mouseClick(other, Qt::LeftButton);
    printf("focus %s has %d\n", QApplication::focusWidget()->metaObject()->className(), g->has_focus());
}
