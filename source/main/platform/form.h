// Forms: windows whose controls are built from a control table (name, kind, caption, place and
// size in twips), found by name, with a registry of the loaded forms and the one way to show a
// form modally. Captions and names are Windows-1252 bytes.
//
// A form is loaded while its object lives: it enters the registry when constructed and leaves
// it when destroyed. Event handlers are members named after the control and the event
// (`cmdExit_Click`), wired in the form's constructor:
//     on_click("cmdExit", [this] { cmdExit_Click(); });
//
// Command handlers (Click, DblClick) do not run inside one another: while one handler of a
// form runs - a pause or a message box lets events in - a further click, Enter or F1 on that
// form is dropped, so a key pressed twice quickly runs the command once.
//
// Windows are placed by their frame (title bar and borders included), inside the available
// area of the screen, so the title bar is always on the screen.
//
// The keyboard rule every form keeps: Tab and Shift+Tab move through the controls (a grid sits
// in that order where it stands on the form, and is left by Ctrl+Tab and Ctrl+Shift+Tab);
// every command button has an Alt letter, shown underlined: the one its caption marks with
// '&', else one the form picks from the caption (the letters of its first word, then the first
// letters of the others, then any letter or digit) that no other control of the form uses;
// Esc presses the cancel button, else the form's exit button (a command button named
// ...Exit, cmdClose or cmdCancel), else closes the form as its window's close does. A form
// that is hidden gives the focus back to the window that was active when it was shown, and
// when no window of the program is left shown the installed `no_window_left` link runs.
//
// A form is never deleted under a handler of its own. The waits inside handlers (a pause, a
// modal window, a message box) let keys and clicks in, and one of those may close a form that
// deletes itself on closing while the handler that waits still runs on it: each wait is a
// `nested_events`, and a form loaded when a wait began is deleted only once that wait (and
// every outer one that holds it) has ended.
#pragma once

#include <QMargins>
#include <QPointer>
#include <QRect>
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

// The available area of the primary screen (without panels and task bars), in pixels.
QRect available_area();
// The client rectangle of a window whose frame should be `frame`: the frame moved, and
// shrunk where it is larger, to lie inside `available`, less the frame's `margins`. The
// client is at least 1 x 1 pixel.
QRect client_for_frame(QRect frame, QMargins margins, QRect available);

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

    // The button that Esc presses from anywhere in the form (once no control took the key);
    // "" for none (the form's exit button, see above). A disabled or hidden button is not
    // pressed.
    void set_cancel_button(std::string_view name);
    // Esc does nothing on this form, not even close it (the master menu, which a stray Esc must
    // not end).
    void set_escape_ignored(bool on = true) { escape_ignored_ = on; }
    // The button Esc presses now (the cancel button, else the exit button); nullptr when Esc
    // closes the form.
    QPushButton* escape_button() const;

    // The Alt letter of a command button of this form (upper case; 0 for none). The letters
    // are given when the form is shown and again when a caption changes.
    char access_letter(std::string_view name) const;
    // Gives every command button its Alt letter now.
    void assign_access_letters();

    // True while a command handler of this form runs.
    bool command_running() const { return commands_running_ > 0; }
    // Runs `command` as a command handler: not at all while another one of this form runs.
    // False when it was dropped.
    bool run_command(const std::function<void()>& command);

    // Places the window by its frame: the frame's outer rectangle (pixels, screen
    // coordinates) becomes `frame`, kept inside the available area; the client area is what
    // the frame leaves. Until the window manager has framed the window the frame is taken
    // to be as wide as the last one seen; the place is set again once the real frame is known.
    void place_frame(QRect frame);
    // The same keeping the client area's size: the frame's top-left corner at `topleft`, or
    // with `centred` the frame centred in the available area.
    void place_frame_at(QPoint topleft);
    void place_frame_centred();
    // The frame's margins: the window manager's once it has framed the window, else the last
    // ones seen on another window (none for a window without a frame).
    QMargins frame_margins() const;

Q_SIGNALS:
    // The form was hidden or closed; ends a modal show.
    void hidden();

protected:
    // Keys no control took: Esc presses the cancel button; Enter presses the command button
    // that has the focus; Up and Down move from a command button to the previous or next
    // control.
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool event(QEvent* e) override;

private:
    struct entry {
        std::string key; // upper-cased name
        control_kind kind;
        QObject* object;
    };
    const entry* find(std::string_view name) const;
    std::function<void()> guarded(std::function<void()> handler);
    void apply_placement();
    void place_grids_in_tab_order();

  public:
    // A command button's caption changed since its letter was given (called by the button).
    void access_caption_changed(QPushButton* b);

  private:
    friend class nested_events;

    std::string name_;
    std::vector<entry> controls_;
    int commands_running_ = 0;
    // Waits now running that hold this form's deletion, and a deletion that came meanwhile.
    int deletion_holds_ = 0;
    bool deletion_held_ = false;
    std::string cancel_;
    bool escape_ignored_ = false;
    // The placement asked for, set again when the frame's margins become known.
    enum class placement { none, frame, topleft, centred };
    placement placement_ = placement::none;
    QRect wanted_;
    QMargins placed_with_;
    // The window that was active when this one was shown: it gets the focus back.
    QPointer<QWidget> opener_;
    bool grids_placed_ = false;
};

// Event processing inside a handler: a pause, a modal window, a message box. While one lives,
// the forms loaded when it began are not deleted; a deletion asked for meanwhile (a form that
// deletes itself on closing, or deleteLater) happens once the last wait holding the form has
// ended, after the handler that waited has returned.
class nested_events {
  public:
    nested_events();
    ~nested_events();
    nested_events(const nested_events&) = delete;
    nested_events& operator=(const nested_events&) = delete;

  private:
    std::vector<QPointer<form>> held_;
};

// A text box whose whole text is selected each time it gets the focus, however it got it (by
// Tab, by code or by a click), so typing replaces the text. `on_focus` runs first when given
// (a screen's GotFocus that tidies the text).
void select_whole_on_focus(QLineEdit* box, std::function<void()> on_focus = {});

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

// Runs when a form was hidden and, a moment later, no window of the program is shown (the
// program puts its master menu back); returns the previous link.
std::function<void()> install_no_window_left(std::function<void()> link);
// True when a window of the program (not a popup or tool tip) is shown.
bool program_window_shown();
// The check behind the link, at once (a test need not wait for it).
void check_no_window_left();

} // namespace tlv
