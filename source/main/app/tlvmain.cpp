// The master menu window.
#include "app/tlvmain.h"

namespace tlv {

TlvMain::TlvMain(QWidget* parent) : form("TlvMain", "Talvern", 9600, 7200, {}, parent) {}

} // namespace tlv
