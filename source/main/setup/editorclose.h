// What the setup file editors share when they close: the question after a failed save, and
// how an editor is shown (maximised, a dialog over the window that opened it).
#pragma once

#include "platform/form.h"
#include "store/storeresult.h"

#include <string>
#include <string_view>

namespace tlv {

// True when the editor may close: the save worked, or the user, asked as every screen asks
// after a failed save (leaveunsaved: "<what> was not saved: <error>", "Leave it anyway?", No
// the default, staying on `stay`), chose to leave and lose the changes.
bool editorcloseafterfailedsave(const store_result& saved, std::string_view what, std::string_view stay,
                                std::string_view title);

// Shows an editor maximised and modal over the active window.
void showsetupeditor(form& f);

} // namespace tlv
