// What the setup file editors share when they close: the question after a failed save, and
// how an editor is shown (maximised, a dialog over the window that opened it).
#pragma once

#include "platform/form.h"
#include "store/fileversion.h"
#include "store/storeresult.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// True when the editor may close: the save worked, or the user, asked as every screen asks
// after a failed save (leaveunsaved: "<what> was not saved: <error>", "Leave it anyway?", No
// the default, staying on `stay`), chose to leave and lose the changes.
bool editorcloseafterfailedsave(const store_result& saved, std::string_view what, std::string_view stay,
                                std::string_view title);

// The files an editor holds while the user edits them (held_file each): taken right after the
// editor reads them, checked before each save of the editor (checkbeforesave: one question for
// a file another workstation saved since, theirs kept in KEPT on Yes), remembered again after.
class held_editor_files {
  public:
    // Holds these files as they are on the drive now (a file not there as not there).
    void take(const std::vector<std::string>& paths);
    void release();
    // Asks about each held file another workstation saved meanwhile; then runs the write as
    // this holder's own save and remembers the files as it left them. The failure of No (or of
    // a copy that could not be kept), else the write's result.
    store_result save(std::string_view what, const std::function<store_result()>& write);

  private:
    std::vector<std::unique_ptr<held_file>> files_;
};

// Shows an editor maximised and modal over the active window.
void showsetupeditor(form& f);

} // namespace tlv
