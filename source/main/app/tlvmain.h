// The master menu window, TlvMain: the program's first window (its menu comes later).
#pragma once

#include "platform/form.h"

namespace tlv {

class TlvMain : public form {
public:
    explicit TlvMain(QWidget* parent = nullptr);
};

} // namespace tlv
