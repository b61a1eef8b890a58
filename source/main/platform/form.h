// Forms: windows whose controls are built from a control table (name, kind, caption, place and
// size in twips), found by name, with a registry of the loaded forms and the one way to show a
// form modally. Captions and names are Windows-1252 bytes.
//
// A form is loaded while its object lives: it enters the registry when constructed and leaves
// it when destroyed. Event handlers are members named after the control and the event
// (`cmdExit_Click`), wired in the form's constructor:
//     on_click("cmdExit", [this] { cmdExit_Click(); });
#pragma once

#include <QWidget>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace tlv {

enum class control_kind {
    command_button, // QPushButton
    label,          // QLabel, word-wrapped, plain text
    text_box,       // QLineEdit; the caption is its text
    check_box,      // QCheckBox
    option_button,  // QRadioButton; exclusive among the option buttons of one container
    combo_box,      // QComboBox, editable (a form makes it a plain list with setEditable(false))
    list_box,       // QListWidget
    frame,          // QGroupBox titled with the caption; a container
    picture_box,    // QLabel with a sunken border, for pictures; a container
    timer,          // QTimer, stopped, interval 0; place and size are not used
};

// One line of a control table. Place and size are in twips, relative to the container: the
// form's client area, or the frame or picture box named in `container` (listed earlier).
struct control_spec {
    std::string_view name;
    control_kind kind;
    std::string_view caption = "";
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view container = "";
};

// Twips to pixels and back: 1440 twips an inch at the primary screen's logical dots per inch
// (15 twips a pixel at 96 dpi), rounded to the nearest pixel or twip, halves away from zero.
int twips_to_pixels(int twips);
int pixels_to_twips(int pixels);

class form : public QWidget {
    Q_OBJECT

public:
    // Builds the window and its controls. `width` and `height` are the client area in twips.
    // Names are unique within a form (the first of two equal names is found); a control whose
    // container is not in the table sits on the form. The font is Arial 8 point, the size the
    // tables were laid out for.
    form(std::string_view name, std::string_view caption, int width, int height,
         std::span<const control_spec> controls, QWidget* parent = nullptr);
    ~form() override;

    const std::string& name() const { return name_; }
    std::string caption() const;
    void set_caption(std::string_view caption);

    // The control of that name, compared without regard to case; nullptr when there is none
    // or it is of another kind. A timer is not a widget: see timer().
    QWidget* control(std::string_view name) const;
    QPushButton* button(std::string_view name) const;
    QLabel* label(std::string_view name) const;
    QLineEdit* textbox(std::string_view name) const;
    QCheckBox* checkbox(std::string_view name) const;
    QRadioButton* option(std::string_view name) const;
    QComboBox* combo(std::string_view name) const;
    QListWidget* list(std::string_view name) const;
    QGroupBox* frame(std::string_view name) const;
    QLabel* picture(std::string_view name) const;
    QTimer* timer(std::string_view name) const;
    // The kind of a named control; false when there is none.
    bool kind_of(std::string_view name, control_kind& kind) const;

    // Wiring of event handlers; false (and a warning) when the control is missing or has no
    // such event.
    // Click: a command button, check box or option button clicked (also by code, as
    // QAbstractButton::click); a combo box item picked by the user; a list box item clicked.
    bool on_click(std::string_view name, std::function<void()> handler);
    // DblClick: a list box item double-clicked.
    bool on_dblclick(std::string_view name, std::function<void()> handler);
    // Change: the text of a text box or of an editable combo box changed, by the user or code.
    bool on_change(std::string_view name, std::function<void()> handler);
    // Timer: each time a timer's interval has passed while it runs.
    bool on_timer(std::string_view name, std::function<void()> handler);

signals:
    // The form was hidden or closed; ends a modal show.
    void hidden();

protected:
    void hideEvent(QHideEvent* e) override;
    bool event(QEvent* e) override;

private:
    struct entry {
        std::string key; // upper-cased name
        control_kind kind;
        QObject* object;
    };
    const entry* find(std::string_view name) const;

    std::string name_;
    std::vector<entry> controls_;
};

// True when a loaded form has that name (ASCII case ignored, compared as given).
bool form_loaded(std::string_view name);
// The loaded forms, the most recently activated first (a form never activated ranks by load,
// the newest first). Each is a top-level window of this program.
std::vector<form*> loaded_forms();

// Shows a form modally: returns when the form has been hidden, closed or destroyed. With a
// modal hook installed, the hook is called with the form instead (tests drive the form there).
void show_modal(form& f);
using modal_hook = std::function<void(form&)>;
// Installs a modal hook (an empty one restores the real modal show); returns the previous one.
modal_hook install_modal_hook(modal_hook hook);

} // namespace tlv
