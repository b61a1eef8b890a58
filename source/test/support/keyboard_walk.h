// Walking a shown form by keys as a user does: Tab (Ctrl+Tab out of a grid) round all its
// controls, and the check that every shown button can be reached and has its own Alt letter.
#pragma once

#include <QWidget>

#include <vector>

namespace tlv {

class form;

// Presses Tab from the focused control of `f` (Ctrl+Tab while the focus is in a grid) until
// the focus comes back to where it began or leaves the form; the controls it stood on, in
// order (a grid once, by its view). At most `limit` keys.
std::vector<QWidget*> tab_walk(form& f, int limit = 400);

// Every shown, enabled command button of `f` is on its Tab walk and has an Alt letter no other
// button of the form has (test failures name the buttons).
void expect_every_button_reachable_by_keys(form& f);
// The same without the walk: every shown, enabled button has an Alt letter of its own.
void expect_every_button_has_its_own_letter(form& f);
void expect_buttons_by_keys(form& f, bool walk_too);

} // namespace tlv
