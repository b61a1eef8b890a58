// The timed display box: a borderless window in the middle of the screen that shows
// `displaytext` in large type inside a black frame and closes itself after `displayseconds`
// (common/prompts.h).
#pragma once

#include "platform/form.h"

class QPaintEvent;
class QShowEvent;

namespace tlv {

class frmZZDisplaybox : public form {
    Q_OBJECT

public:
    // The width of the black frame around the window, pixels.
    static constexpr int framewidth = 4;

    frmZZDisplaybox();

    // Sizes and places the window (half the screen wide, a quarter high, a quarter of the
    // width from the left and three eighths of the height from the top), clears the caption
    // and starts Timer1 with displayseconds x 1000 ms (rounded; 0 or less closes at once).
    void Form_Activate();
    // Closes the window, which ends its modal show.
    void Timer1_Timer();

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool activated_ = false;
};

// Loads the display box, shows it modally and unloads it when it has closed itself.
void show_frmZZDisplaybox();
// Makes showdisplaybox use this window; called once at start-up.
void install_frmZZDisplaybox();

} // namespace tlv
