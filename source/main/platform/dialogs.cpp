// The Qt message, input and file dialogs, and the switch to an installed implementation.
#include "platform/dialogs.h"

#include "platform/ansi.h"
#include "platform/drives.h"
#include "platform/form.h"
#include "platform/typeahead.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace tlv {

namespace {

constexpr const char* default_title = "Talvern";

bool unattended_run = false;

// A box can be shown and answered: there is a widget application and someone at the screen.
bool have_widgets() {
    return !unattended_run && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// The window a box is asked over: the box on top, else the active window. Just after another
// box was answered no window may be active yet (or only the keeper of the keys typed, or the
// box that went): the window that box was asked over, when it is still shown.
QWidget* dialog_parent() {
    static QPointer<QWidget> last;
    const auto usable = [](QWidget* w) { return w && w->isVisible() && !is_typeahead_keeper(w); };
    QWidget* w = QApplication::activeModalWidget();
    if (!usable(w)) w = QApplication::activeWindow();
    if (!usable(w)) w = usable(last) ? last.data() : nullptr;
    last = w;
    return w;
}

// When a box closes and no window of the program has the activation (a window system that
// gives it back to none, or it is still the box's, or only the keeper of the keys typed has
// it), the window it was asked over gets it again, with the control that had the focus: the
// keyboard stays on the screen that asked.
class dialogs_focus_return {
  public:
    explicit dialogs_focus_return(QWidget* over) : window_(over), focus_(QApplication::focusWidget()) {}
    ~dialogs_focus_return() {
        QWidget* active = QApplication::activeWindow();
        if (!window_ || !window_->isVisible() || (active && active->isVisible() && !is_typeahead_keeper(active))) return;
        window_->activateWindow();
        if (focus_ && focus_->isVisible() && focus_->window() == window_) focus_->setFocus(Qt::OtherFocusReason);
    }
    dialogs_focus_return(const dialogs_focus_return&) = delete;
    dialogs_focus_return& operator=(const dialogs_focus_return&) = delete;

  private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

// A prompt's text for a Qt label: the Windows line break (CR LF) and a lone CR become LF.
QString prompt_text(std::string_view prompt) {
    QString text = ansi_to_qstring(prompt);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString title_text(std::string_view title) {
    return title.empty() ? QString::fromLatin1(default_title) : ansi_to_qstring(title);
}

// The width a dialog needs to show its whole title: the title in the bold dialog font, and
// room for the window manager's icon and buttons; at most the screen's available width.
int title_width(const QWidget& dialog) {
    QFont bold = dialog.font();
    bold.setBold(true);
    constexpr int window_buttons = 160;
    int width = QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + window_buttons;
    if (const QScreen* s = dialog.screen()) width = std::min(width, s->availableGeometry().width());
    return width;
}

// A message box sizes itself to its layout: a spacer as wide as the title widens it.
void fit_title(QMessageBox& box) {
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(title_width(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

struct button_set {
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons; // in Windows order
    int escape_answer;     // the answer Escape or the close box gives
    bool escape_allowed;   // false: Escape and the close box do nothing, as on Windows
};

// Escape answers the button that goes ahead with nothing: Cancel, or No in a Yes/No box (a
// Windows Yes/No box ignores Escape, which left a person at the keyboard with no way out but
// to choose); a box whose No throws work away says so with vbEscapeYes.

button_set buttons_of(int style) {
    using B = QMessageBox;
    switch (style & 7) {
    case vbOKCancel: return {{{B::Ok, vbOK}, {B::Cancel, vbCancel}}, vbCancel, true};
    case vbAbortRetryIgnore:
        return {{{B::Abort, vbAbort}, {B::Retry, vbRetry}, {B::Ignore, vbIgnore}}, vbAbort, false};
    case vbYesNoCancel: return {{{B::Yes, vbYes}, {B::No, vbNo}, {B::Cancel, vbCancel}}, vbCancel, true};
    case vbYesNo: return {{{B::Yes, vbYes}, {B::No, vbNo}}, (style & vbEscapeYes) ? vbYes : vbNo, true};
    case vbRetryCancel: return {{{B::Retry, vbRetry}, {B::Cancel, vbCancel}}, vbCancel, true};
    default: return {{{B::Ok, vbOK}}, vbOK, true};
    }
}

QMessageBox::Icon icon_of(int style) {
    switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// What was typed into the last message box ahead of its answer (see take_message_typeahead).
std::string& message_typeahead_buffer() {
    static std::string typed;
    return typed;
}

// The message boxes shown so far (see message_boxes_shown).
unsigned& message_box_count() {
    static unsigned count = 0;
    return count;
}

// A key event on its way from the control with the focus up to its window, to be noted once. The
// next key's event may be made at the same address, so the key and its time are compared too.
class key_seen {
public:
    bool is(const QEvent* e) const {
        const auto* k = static_cast<const QKeyEvent*>(e);
        return event_ && e == event_ && e->type() == type_ && k->key() == key_ && k->timestamp() == timestamp_;
    }
    void note(const QEvent* e) {
        const auto* k = static_cast<const QKeyEvent*>(e);
        event_ = e;
        type_ = e->type();
        key_ = k->key();
        timestamp_ = k->timestamp();
    }
    void clear() { event_ = nullptr; }

private:
    const QEvent* event_ = nullptr;
    QEvent::Type type_ = QEvent::None;
    int key_ = 0;
    quint64 timestamp_ = 0;
};

// Notes the characters typed into a message box that are none of its answers: a printable
// key that is not a button's letter (Space presses the focused button). A Tab after such
// characters is noted as "\t" (it went on to the next cell), and the Return or Enter that
// answers after them as "\r": it ended the typing. Each key noted, the keys that do nothing in
// a box (Up, Down, Home, End, pages, BackSpace, Delete), and Left, Right and Shift+Tab typed on
// as a Tab is, are kept as typed for the screen under the box (typed_into_box): the typist did
// not see the box.
//
// A key typed ahead of the box (before it could be seen, or on from there without a pause:
// typed_on_into_box) never answers it by a letter: letters, digits, Space and Tab are text. A
// box of the unforeseen kind takes no key typed ahead at all, Return, Escape and Alt letters
// among them: each is kept for the screen. A road's question (vbRoadQuestion) is answered by a
// Return, Escape or Alt letter typed ahead.
class message_typeahead_filter : public QObject {
public:
    message_typeahead_filter(QMessageBox& box, unsigned number, bool road) : box_(box), number_(number), road_(road) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Shortcut) {
            // A button's Alt letter answers at the moment it is pressed, not a flash later: the
            // keys typed on after it are the screen's, never the box's.
            auto* b = qobject_cast<QAbstractButton*>(watched);
            if (!b || b->window() != &box_ || static_cast<QShortcutEvent*>(e)->isAmbiguous() || !b->isEnabled()) return false;
            b->click();
            return true;
        }
        if (e->type() == QEvent::ShortcutOverride) {
            // An Alt letter typed on without seeing a box of the unforeseen kind: none of its
            // buttons takes it as a shortcut (the box's filter keeps it below).
            if (road_ || !mine(watched)) return false;
            auto* k = static_cast<QKeyEvent*>(e);
            if (!typed_on_into_box(&box_, k->timestamp())) return false;
            k->accept();
            return true;
        }
        if (e->type() == QEvent::KeyRelease) {
            seen_.clear();
            auto* k = static_cast<QKeyEvent*>(e);
            if (!k->isAutoRepeat() && mine(watched)) {
                const auto pressed = std::find(kept_.begin(), kept_.end(), k->key());
                if (pressed != kept_.end()) {
                    kept_.erase(pressed);
                    keep(k);
                    // A kept key's release presses no button either (Space, Return).
                    return true;
                }
            }
            return false;
        }
        if (e->type() != QEvent::KeyPress) return false;
        // A key goes to the box's focus widget, then up to the box when not taken: noted once.
        if (watched == &box_ && seen_.is(e)) {
            seen_.clear();
            return false;
        }
        if (!mine(watched)) return false;
        if (watched != &box_) seen_.note(e);
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->isAutoRepeat() && k->text().isEmpty() && !moves_in_lines(k->key())) return false;
        const bool ahead = typed_on_into_box(&box_, k->timestamp());
        const bool modified = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        std::string& typed = message_typeahead_buffer();
        const bool after_text = !typed.empty() && typed.back() != '\r';
        if (ahead && !road_) {
            // The typist did not see it: every key is the screen's, none answers it.
            if (!modified) note(k);
            press(k);
            return true;
        }
        if (modified) {
            // A Ctrl key (Ctrl+End) is the screen's; an Alt letter of one of its buttons answers
            // it (a road's question, typed ahead too). Any other Alt letter (a screen's command)
            // is the screen's too: it goes on after the answer, or is set aside with the count.
            if (modifier_only(k->key()) || ((k->modifiers() & Qt::AltModifier) && buttons_letter(k->key())))
                return false;
            press(k);
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (after_text) typed += '\r';
            return false;
        }
        // After typed characters, or typed ahead, or on at a typist's pace after a key the box
        // kept for the screen, a Tab or an arrow is the typist's way to the next cell, not to the
        // next button: the button chosen at first stays chosen.
        const bool typing_on = after_text || ahead || typing_on_after_kept(k->timestamp());
        if (k->key() == Qt::Key_Tab) {
            if (!typing_on) return false;
            typed += '\t';
            press(k);
            return true;
        }
        if (moves_about_buttons(k->key())) {
            if (!typing_on) return false;
            press(k);
            return true;
        }
        // Keys that do nothing in a box (Up, Down, pages, Home, End, BackSpace, Delete) move
        // about the screen's lines and cells.
        if (moves_in_lines(k->key())) {
            press(k);
            return true;
        }
        const QString text = k->text();
        // A blank between typed characters, or typed ahead, is one of them ("BLOCK C WALLS"
        // typed on while the box came up), not the Space that presses a button.
        if (text == QStringLiteral(" ") && typing_on) {
            typed += ' ';
            press(k);
            return true;
        }
        if (text.size() != 1 || text[0] == QChar(' ') || !text[0].isPrint()) {
            // Typed ahead, a key the box has no use for (F2, Insert) is the screen's as well.
            if (!ahead || k->key() == Qt::Key_Escape || modifier_only(k->key())) return false;
            press(k);
            return true;
        }
        // A button's letter answers only when pressed while the box shows, at that moment.
        if (!ahead)
            for (QAbstractButton* b : box_.buttons()) {
                const QKeySequence letter = QKeySequence::mnemonic(b->text());
                if (letter.isEmpty() || letter[0].key() != k->key()) continue;
                if (!b->isEnabled()) return false;
                b->click();
                return true;
            }
        typed += qstring_to_ansi(text);
        press(k);
        // Typed ahead, a letter is kept from the box, which would take a button's letter.
        return ahead;
    }

private:
    static bool modifier_only(int key) {
        return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr ||
               key == Qt::Key_Meta || key == Qt::Key_CapsLock;
    }
    // The key is a button's letter (Y of "&Yes").
    bool buttons_letter(int key) const {
        for (QAbstractButton* b : box_.buttons()) {
            const QKeySequence letter = QKeySequence::mnemonic(b->text());
            if (!letter.isEmpty() && letter[0].key() == key) return true;
        }
        return false;
    }
    static bool moves_about_buttons(int key) {
        return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Backtab;
    }
    static bool moves_in_lines(int key) {
        switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            return true;
        default:
            return false;
        }
    }
    bool mine(const QObject* watched) const {
        return watched == &box_ || (box_.focusWidget() && watched == box_.focusWidget());
    }
    // The text of a key typed into the box (for take_message_typeahead).
    static void note(const QKeyEvent* k) {
        std::string& typed = message_typeahead_buffer();
        if (k->key() == Qt::Key_Tab) typed += '\t';
        else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (!typed.empty() && typed.back() != '\r') typed += '\r';
        } else if (k->text().size() == 1 && k->text()[0].isPrint())
            typed += qstring_to_ansi(k->text());
    }
    void press(const QKeyEvent* k) {
        if (!k->isAutoRepeat()) kept_.push_back(k->key());
        if (k->timestamp() != 0) kept_at_ = k->timestamp();
        keep(k);
    }
    // A key at `timestamp` follows one the box kept for the screen at a typist's pace.
    bool typing_on_after_kept(quint64 timestamp) const {
        return kept_at_ != 0 && timestamp >= kept_at_ && timestamp - kept_at_ <= typist_pace_ms;
    }
    static constexpr quint64 typist_pace_ms = 300;
    void keep(const QKeyEvent* k) {
        typed_into_box(&box_, {k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->timestamp(), number_});
    }

    QMessageBox& box_;
    const unsigned number_;
    const bool road_;
    key_seen seen_;
    std::vector<int> kept_; // keys kept whose release is to come
    quint64 kept_at_ = 0;   // the time of the last key kept for the screen
};

// The keys typed on, without a pause, into an input box from before it could be seen: none of
// them is its text or its answer. Each is kept for the screen under it (a check of a typed value
// asked it) or set aside with the count (the user's command asked it: they were meant for it).
class input_typeahead_filter : public QObject {
public:
    explicit input_typeahead_filter(QDialog& box) : box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        const QEvent::Type type = e->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w->window() != &box_) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (type == QEvent::KeyRelease) {
            seen_.clear();
            const auto pressed = std::find(kept_.begin(), kept_.end(), k->key());
            if (k->isAutoRepeat() || pressed == kept_.end()) return false;
            kept_.erase(pressed);
            keep(k);
            return true;
        }
        if (seen_.is(e) || !typed_on_into_box(&box_, k->timestamp())) return false;
        if (type == QEvent::ShortcutOverride) {
            k->accept();
            return true;
        }
        seen_.note(e); // it may come to the box again, from the control that did not take it
        if (!k->isAutoRepeat()) kept_.push_back(k->key());
        keep(k);
        return true;
    }

private:
    void keep(const QKeyEvent* k) {
        typed_into_box(&box_, {k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->timestamp(), 0});
    }

    QDialog& box_;
    key_seen seen_;
    std::vector<int> kept_; // keys kept whose release is to come
};

// A message box that, like the Windows one, ignores Escape and its close box when it has no
// answer for them (Abort/Retry/Ignore).
class windows_message_box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool escape_allowed = true;

    // Answered: until the window under the box has the focus again, keys typed wait for it.
    void done(int r) override {
        window_went_away(this, true);
        QMessageBox::done(r);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (!escape_allowed && e->key() == Qt::Key_Escape) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (!escape_allowed) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }
};

// An input box that, answered, keeps the keys typed next for the window under it.
class typeahead_input_dialog : public QInputDialog {
public:
    using QInputDialog::QInputDialog;
    void done(int r) override {
        window_went_away(this, true);
        QInputDialog::done(r);
    }
};

std::string picked_path(const QString& picked) {
    if (picked.isEmpty()) return "";
    const QByteArray utf8 = picked.toUtf8();
    return windows_path(std::filesystem::path(std::u8string(utf8.begin(), utf8.end())));
}

QString start_folder(std::string_view winfolder) {
    native_path p = resolve_path(winfolder);
    if (!p.ok) return QString();
    const std::u8string u8 = p.path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(u8.data()), static_cast<qsizetype>(u8.size()));
}

class qt_dialogs_impl : public dialogs {
public:
    int message(std::string_view prompt, int style, std::string_view title) override {
        const button_set set = buttons_of(style);
        if (!have_widgets()) {
            std::fprintf(stderr, "%s: %s\n", ansi_to_utf8(title.empty() ? default_title : title).c_str(),
                         ansi_to_utf8(prompt).c_str());
            return set.escape_answer;
        }
        QWidget* parent = dialog_parent();
        windows_message_box box(parent);
        // A box of a program that has no window of its own up (at start-up, before the master
        // menu) could open behind another program's windows, unseen: it stays on top.
        if (!parent) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        box.setWindowTitle(title_text(title));
        box.setTextFormat(Qt::PlainText);
        box.setText(prompt_text(prompt));
        box.setIcon(icon_of(style));
        fit_title(box);
        std::vector<std::pair<QPushButton*, int>> answers;
        QPushButton* escape = nullptr;
        for (auto [kind, answer] : set.buttons) {
            QPushButton* b = box.addButton(kind);
            // OK beside Cancel is pressed by its letter, as Yes and No are (Alt+O, or O in the box).
            if (kind == QMessageBox::Ok && set.buttons.size() > 1) b->setText(QStringLiteral("&OK"));
            answers.emplace_back(b, answer);
            if (answer == set.escape_answer) escape = b;
        }
        size_t def = static_cast<size_t>((style & 0xF00) / vbDefaultButton2);
        if (def >= answers.size()) def = 0;
        box.setDefaultButton(answers[def].first);
        box.escape_allowed = set.escape_allowed;
        if (set.escape_allowed) box.setEscapeButton(escape);
        else box.setWindowFlag(Qt::WindowCloseButtonHint, false);
        message_typeahead_buffer().clear();
        ++message_box_count();
        // A button pressed hides the box without done(): the keys typed next wait all the same.
        QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&box] { window_went_away(&box, true); });
        const bool road = (style & vbRoadQuestion) != 0;
        message_typeahead_filter typeahead(box, message_box_count(), road);
        qApp->installEventFilter(&typeahead);
        {
            const dialogs_focus_return back(parent);
            nested_events waiting;
            // Keys typed while the box comes up wait until it is up: then a road's question
            // takes them, and the other boxes leave them to the screen (expect_box).
            expect_box(&box, road);
            box.exec();
        }
        qApp->removeEventFilter(&typeahead);
        for (auto [b, answer] : answers)
            if (box.clickedButton() == b) return answer;
        return set.escape_answer;
    }

    std::string input(std::string_view prompt, std::string_view title, std::string_view initial,
                      bool* cancelled) override {
        return ask(prompt, title, initial, cancelled, false);
    }

    std::string hidden_input(std::string_view prompt, std::string_view title, bool* cancelled) override {
        return ask(prompt, title, "", cancelled, true);
    }

    std::string check_input(std::string_view prompt, std::string_view title, std::string_view initial,
                            bool* cancelled) override {
        return ask(prompt, title, initial, cancelled, false, true);
    }

    std::string ask(std::string_view prompt, std::string_view title, std::string_view initial, bool* cancelled,
                    bool hidden, bool unforeseen = false) {
        if (cancelled) *cancelled = true;
        if (!have_widgets()) return "";
        typeahead_input_dialog dlg(dialog_parent());
        if (hidden) dlg.setTextEchoMode(QLineEdit::Password);
        dlg.setWindowTitle(title_text(title));
        dlg.setLabelText(prompt_text(prompt));
        dlg.setTextValue(ansi_to_qstring(initial));
        // The dialog's layout sets its size from the controls: the label widens it.
        constexpr int margins = 24;
        for (QLabel* l : dlg.findChildren<QLabel*>()) {
            l->setTextFormat(Qt::PlainText);
            l->setMinimumWidth(title_width(dlg) - margins);
        }
        // The offered text is selected, as on Windows: typing replaces it, Enter takes it.
        if (auto* box = dlg.findChild<QLineEdit*>())
            QTimer::singleShot(0, box, [box] {
                box->selectAll();
            });
        // The prompt shows as it is: the label the dialog gives the box as its buddy once shown
        // would take an "&" (a customer's "Berg & Son") as a shortcut marker.
        QTimer::singleShot(0, &dlg, [&dlg] {
            for (QLabel* l : dlg.findChildren<QLabel*>()) {
                if (!l->buddy()) continue;
                const QString text = l->text();
                l->setBuddy(nullptr);
                l->clear();
                l->setText(text);
            }
        });
        int shown;
        {
            // No input box takes a key typed before it could be seen: it shows its own offer. The
            // keys typed ahead of one the user's command asks were meant for it and are set aside
            // with the count; those of one a check asks are the screen's.
            input_typeahead_filter typeahead(dlg);
            qApp->installEventFilter(&typeahead);
            nested_events waiting;
            expect_box(&dlg, false, !unforeseen);
            shown = dlg.exec();
            qApp->removeEventFilter(&typeahead);
        }
        if (shown != QDialog::Accepted) return "";
        if (cancelled) *cancelled = false;
        return qstring_to_ansi(dlg.textValue());
    }

    std::string open_file(std::string_view title, std::string_view folder, std::string_view filter) override {
        if (!have_widgets()) return "";
        nested_events waiting;
        return picked_path(QFileDialog::getOpenFileName(dialog_parent(), ansi_to_qstring(title),
                                                        start_folder(folder), ansi_to_qstring(filter)));
    }

    std::string save_file(std::string_view title, std::string_view folder, std::string_view filter) override {
        if (!have_widgets()) return "";
        nested_events waiting;
        return picked_path(QFileDialog::getSaveFileName(dialog_parent(), ansi_to_qstring(title),
                                                        start_folder(folder), ansi_to_qstring(filter)));
    }

    std::string pick_folder(std::string_view title, std::string_view folder) override {
        if (!have_widgets()) return "";
        nested_events waiting;
        return picked_path(
            QFileDialog::getExistingDirectory(dialog_parent(), ansi_to_qstring(title), start_folder(folder)));
    }
};

dialogs* installed = nullptr;

} // namespace

dialogs& qt_dialogs() {
    static qt_dialogs_impl impl;
    return impl;
}

dialogs& ui() { return installed ? *installed : qt_dialogs(); }

void install_dialogs(dialogs* d) { installed = d; }

void set_unattended(bool on) { unattended_run = on; }

int msgbox(std::string_view prompt, int style, std::string_view title) {
    return ui().message(prompt, style, title);
}

unsigned message_boxes_shown() { return message_box_count(); }

std::string take_message_typeahead() {
    std::string typed;
    typed.swap(message_typeahead_buffer());
    // The keys go on by themselves unless taken here; once some have gone on, none is taken.
    if (!typed.empty() && !take_keys_typed_into_box(message_box_count())) return "";
    return typed;
}


std::string inputbox(std::string_view prompt, std::string_view title, std::string_view initial, bool* cancelled) {
    return ui().input(prompt, title, initial, cancelled);
}

std::string checkinputbox(std::string_view prompt, std::string_view title, std::string_view initial, bool* cancelled) {
    return ui().check_input(prompt, title, initial, cancelled);
}

std::string passwordbox(std::string_view prompt, std::string_view title, bool* cancelled) {
    return ui().hidden_input(prompt, title, cancelled);
}

} // namespace tlv
