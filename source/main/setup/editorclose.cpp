#include "setup/editorclose.h"

#include "common/prompts.h"
#include "platform/dialogs.h"

#include <QApplication>

namespace tlv {

bool editorcloseafterfailedsave(const store_result& saved, std::string_view what, std::string_view stay,
                                std::string_view title) {
    if (saved) return true;
    return leaveunsaved(what, saved.error, stay, title);
}

void held_editor_files::take(const std::vector<std::string>& paths) {
    files_.clear();
    for (const std::string& path : paths) {
        files_.push_back(std::make_unique<held_file>());
        files_.back()->take(path);
    }
}

void held_editor_files::release() { files_.clear(); }

store_result held_editor_files::save(std::string_view what, const std::function<store_result()>& write) {
    for (const auto& held : files_)
        if (store_result same = checkbeforesave(*held, what); !same) return same;
    store_result written;
    {
        const held_save ownsave;
        written = write();
    }
    // What this save left (also of a file it wrote only in part) is this holder's.
    for (const auto& held : files_) held->saved();
    return written;
}

void showsetupeditor(form& f) {
    if (QWidget* over = QApplication::activeWindow())
        f.setParent(over, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Modal from its first showing: the modality of a window already shown takes no effect,
    // and a box closing over it would hand the keyboard to the modal window behind it.
    f.setWindowModality(Qt::ApplicationModal);
    f.showMaximized();
    show_modal(f);
}

} // namespace tlv
