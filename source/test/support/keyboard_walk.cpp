/*
 * Checks that a form's buttons can be worked without a mouse. One check presses Tab until the
 * focus comes round and looks for the buttons among the widgets met; the other asks for an Alt
 * letter no other button shares. Both public checks run through expect_buttons_by_keys, which
 * reports with EXPECT, so one run names all the buttons at fault.
 */
#include "support/keyboard_walk.h"

#include "platform/ansi.h"
#include "platform/form.h"
#include "platform/spreadgrid.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace tlv {

namespace {
spreadgrid* keyboard_walk_grid_of(QWidget* w) {
    // Starts at the widget itself, so a grid and an editor inside it both find the grid.
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* g = qobject_cast<spreadgrid*>(p)) return g;
    return nullptr;
}
} // namespace

std::vector<QWidget*> tab_walk(form& f, int limit) {
    std::vector<QWidget*> seen;
    QWidget* start = QApplication::focusWidget();
    // The walk needs the focus inside the form beforehand; otherwise it is empty.
    if (!start || start->window() != &f) return seen;
    for (int i = 0; i < limit; ++i) {
        QWidget* w = QApplication::focusWidget();
        if (!w || w->window() != &f) break;
        // In the first round `w` is the start itself, hence the check on `seen`. With A, B, C the
        // fourth round meets A again and stops.
        if (!seen.empty() && w == start) break;
        // Tab may circle without passing the start; repeats are left out and `limit` ends the
        // walk.
        if (std::find(seen.begin(), seen.end(), w) == seen.end()) seen.push_back(w);
        QTest::keyClick(w, Qt::Key_Tab, keyboard_walk_grid_of(w) ? Qt::ControlModifier : Qt::NoModifier);
    }
    return seen;
}

void expect_every_button_reachable_by_keys(form& f) { expect_buttons_by_keys(f, true); }

void expect_every_button_has_its_own_letter(form& f) { expect_buttons_by_keys(f, false); }

void expect_buttons_by_keys(form& f, bool walk_too) {
    const std::vector<QWidget*> walk = walk_too ? tab_walk(f) : std::vector<QWidget*>{};
    std::map<char, std::string> letters;
    for (QPushButton* b : f.findChildren<QPushButton*>()) {
        if (!b->isVisible() || !b->isEnabled() || b->window() != &f) continue;
        const std::string name = qstring_to_ansi(b->objectName());
        const std::string caption = qstring_to_ansi(b->text());
        if (walk_too) {
            EXPECT_NE(std::find(walk.begin(), walk.end(), b), walk.end())
                << f.name() << ": Tab never reaches " << name << " (\"" << caption << "\")";
        }
        const char letter = f.access_letter(name);
        EXPECT_NE(letter, 0) << f.name() << ": " << name << " (\"" << caption << "\") has no Alt letter";
        // Skipped, or two buttons without a letter would also be reported as sharing one.
        if (letter == 0) continue;
        // emplace keeps the first holder of a letter, so the message can name both buttons.
        auto [it, fresh] = letters.emplace(letter, name);
        EXPECT_TRUE(fresh) << f.name() << ": Alt+" << letter << " is both " << it->second << " and " << name;
    }
}

} // namespace tlv
