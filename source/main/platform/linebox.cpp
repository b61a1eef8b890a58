/*
 * Fills a one-line text box, then brings the cursor back from the end, where setText leaves it.
 */
#include "platform/linebox.h"

#include <QLineEdit>

namespace tlv {

void settextfromstart(QLineEdit* box, const QString& text) {
    if (!box) return;
    box->setText(text);
    box->setCursorPosition(0);
}

} // namespace tlv
