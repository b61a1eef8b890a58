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

void showsetupeditor(form& f) {
    if (QWidget* over = QApplication::activeWindow())
        f.setParent(over, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    f.showMaximized();
    show_modal(f);
}

} // namespace tlv
