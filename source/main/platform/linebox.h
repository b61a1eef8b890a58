// One-line text boxes.
#pragma once

class QLineEdit;
class QString;

namespace tlv {

// Sets the box's text and shows it from its first character, so a long prompt is read from
// its start rather than scrolled to its end.
void settextfromstart(QLineEdit* box, const QString& text);

} // namespace tlv
