// The form base: controls from a table, lookup by name, the loaded-form registry and the modal
// show.
#include "platform/form.h"

#include "platform/ansi.h"
#include "platform/screen.h"
#include "platform/spreadgrid.h"
#include "platform/typeahead.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QScreen>
#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <QWindow>
#include <QtDebug>

#include <algorithm>
#include <map>
#include <set>

namespace tlv {

namespace {

double screen_dpi() {
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->logicalDotsPerInch();
    return 96.0;
}

int round_away(double x) { return static_cast<int>(x < 0 ? x - 0.5 : x + 0.5); }

std::string upper_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

// The loaded forms, most recently activated first.
std::vector<form*>& registry() {
    static std::vector<form*> forms;
    return forms;
}

modal_hook& current_hook() {
    static modal_hook hook;
    return hook;
}

// An Alt letter that no button of the window takes does nothing, as on the desktop the program
// was made for: Qt's text boxes would type the letter.
class unused_alt_letters final : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mods = k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (mods != Qt::AltModifier) return false;
        const bool letter = (k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) ||
                            (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9);
        if (!letter) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !qobject_cast<form*>(w->window())) return false;
        // Only where the letter would be typed: other widgets ignore it on their own.
        return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
    }
};

// Selects a text box's text whenever it gets the focus. A click gives the focus before the
// box places its caret, so the selection is made once the event that gave the focus is done.
class whole_selection final : public QObject {
  public:
    whole_selection(QLineEdit* box, std::function<void()> on_focus)
        : QObject(box), box_(box), on_focus_(std::move(on_focus)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != box_ || e->type() != QEvent::FocusIn) return false;
        if (static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason) return false;
        if (on_focus_) on_focus_();
        box_->selectAll();
        QPointer<QLineEdit> box = box_;
        QTimer::singleShot(0, box_, [box] {
            if (box && box->hasFocus()) box->selectAll();
        });
        return false;
    }

  private:
    QLineEdit* box_;
    std::function<void()> on_focus_;
};

void keep_unused_alt_letters_out() {
    static unused_alt_letters filter;
    static bool installed = false;
    if (installed || !qApp) return;
    qApp->installEventFilter(&filter);
    installed = true;
}

// A form's command button with the Alt letter the form gives it. Its caption stays as set (code
// reads it back); the letter is painted underlined and held as a shortcut of the window. A
// caption with its own '&' keeps Qt's own mnemonic.
class form_command_button final : public QPushButton {
  public:
    form_command_button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

    // Gives the letter at `index` of the present caption (-1: none).
    void give_letter(int index) {
        if (shortcut_ != 0) releaseShortcut(shortcut_);
        shortcut_ = 0;
        index_ = index;
        given_for_ = text();
        given_ = true;
        if (index >= 0) {
            const QChar c = given_for_.at(index).toUpper();
            const int key = c.isDigit() ? Qt::Key_0 + (c.unicode() - '0') : Qt::Key_A + (c.unicode() - 'A');
            shortcut_ = grabShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key))));
        }
        update();
    }
    // The letter given for the present caption, upper case; 0 for none.
    QChar letter() const {
        if (!given_ || given_for_ != text() || index_ < 0) return QChar();
        return text().at(index_).toUpper();
    }
    bool caption_changed() const { return given_ && given_for_ != text(); }

  protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Shortcut && shortcut_ != 0 &&
            static_cast<QShortcutEvent*>(e)->shortcutId() == shortcut_) {
            if (isEnabled() && isVisible() && !caption_changed()) {
                setFocus(Qt::ShortcutFocusReason);
                click();
            }
            return true;
        }
        return QPushButton::event(e);
    }
    void paintEvent(QPaintEvent* e) override {
        if (caption_changed())
            if (auto* f = qobject_cast<form*>(window())) f->access_caption_changed(this);
        const int room = width() - 8;
        const bool wraps = room > 0 && fontMetrics().horizontalAdvance(text()) > room &&
                           height() >= 2 * fontMetrics().height() + 4;
        if (wraps) {
            // A caption wider than a tall button is broken into lines, as such buttons show it.
            QStylePainter p(this);
            QStyleOptionButton opt;
            initStyleOption(&opt);
            opt.text.clear();
            p.drawControl(QStyle::CE_PushButtonBevel, opt);
            QString caption = text();
            if (!letter().isNull()) caption.insert(index_, QLatin1Char('&'));
            p.drawItemText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                           palette(), isEnabled(), caption, QPalette::ButtonText);
            return;
        }
        if (letter().isNull()) {
            QPushButton::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.text = text();
        opt.text.insert(index_, QLatin1Char('&'));
        p.drawControl(QStyle::CE_PushButton, opt);
    }

  private:
    int shortcut_ = 0;
    int index_ = -1;
    QString given_for_;
    bool given_ = false;
};

// The letter a caption marks with '&' (upper case), or 0.
QChar form_marked_letter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&')) continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toUpper();
    }
    return QChar();
}

bool form_letter_usable(QChar c) {
    const QChar u = c.toUpper();
    return (u >= QLatin1Char('A') && u <= QLatin1Char('Z')) || (u >= QLatin1Char('0') && u <= QLatin1Char('9'));
}

// The place in `caption` of its Alt letter: the letters of the first word in turn, then the
// first letters of the other words, then any letter or digit; -1 when every one is taken.
int form_pick_letter(const QString& caption, const std::set<QChar>& taken) {
    auto free_at = [&](qsizetype i) { return form_letter_usable(caption.at(i)) && !taken.count(caption.at(i).toUpper()); };
    qsizetype i = 0;
    while (i < caption.size() && caption.at(i).isSpace()) ++i;
    for (qsizetype j = i; j < caption.size() && !caption.at(j).isSpace(); ++j)
        if (free_at(j)) return int(j);
    for (qsizetype j = 1; j < caption.size(); ++j)
        if (caption.at(j - 1).isSpace() && !caption.at(j).isSpace() && free_at(j)) return int(j);
    for (qsizetype j = 0; j < caption.size(); ++j)
        if (free_at(j)) return int(j);
    return -1;
}

// An option button of a group: Tab into the group stands on its chosen option, as Windows
// does (Qt gives Tab to the option that had the focus last, else to the first in the order).
class form_option_button final : public QRadioButton {
  public:
    form_option_button(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
        // Chosen by the program or the user: only the chosen option of the group takes Tab.
        QObject::connect(this, &QAbstractButton::toggled, this, [this](bool on) {
            if (!on || !autoExclusive() || !parentWidget()) return;
            for (QRadioButton* b : parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                if (b->autoExclusive())
                    b->setFocusPolicy(b == this ? Qt::FocusPolicy(b->focusPolicy() | Qt::TabFocus)
                                                : Qt::FocusPolicy(b->focusPolicy() & ~Qt::TabFocus));
        });
    }
};

QWidget* make_widget(control_kind kind, const QString& caption, QWidget* parent) {
    switch (kind) {
    case control_kind::command_button: return new form_command_button(caption, parent);
    case control_kind::label: {
        auto* l = new QLabel(caption, parent);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    case control_kind::text_box: return new QLineEdit(caption, parent);
    case control_kind::check_box: return new QCheckBox(caption, parent);
    case control_kind::option_button: return new form_option_button(caption, parent);
    case control_kind::combo_box: {
        auto* c = new QComboBox(parent);
        c->setEditable(true);
        c->setEditText(caption);
        return c;
    }
    case control_kind::list_box: return new QListWidget(parent);
    case control_kind::frame: return new QGroupBox(caption, parent);
    case control_kind::picture_box: {
        auto* p = new QLabel(parent);
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return p;
    }
    case control_kind::timer: return nullptr;
    }
    return nullptr;
}

// The frame margins last seen on a framed window of ours: the guess for a window the window
// manager has not framed yet.
QMargins& last_margins() {
    static QMargins m;
    return m;
}

bool frameless(const QWidget& w) {
    const Qt::WindowFlags f = w.windowFlags();
    const Qt::WindowType type = w.windowType();
    return (f & Qt::FramelessWindowHint) || type == Qt::SplashScreen || type == Qt::Popup || type == Qt::ToolTip;
}

} // namespace

int twips_to_pixels(int twips) { return round_away(twips * screen_dpi() / 1440.0); }

int pixels_to_twips(int pixels) { return round_away(pixels * 1440.0 / screen_dpi()); }

namespace {
QRect& screen_area_override() {
    static QRect area;
    return area;
}
} // namespace

void set_screen_area_for_tests(QRect area) { screen_area_override() = area; }
bool screen_area_overridden() { return !screen_area_override().isEmpty(); }

QRect available_area() {
    if (!screen_area_override().isEmpty()) return screen_area_override();
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->availableGeometry();
    return QRect(0, 0, 1024, 768);
}

QRect client_for_frame(QRect frame, QMargins margins, QRect available) {
    QRect f = frame;
    if (!available.isEmpty()) {
        f.setWidth(std::min(f.width(), available.width()));
        f.setHeight(std::min(f.height(), available.height()));
        f.moveLeft(std::clamp(f.left(), available.left(), available.right() + 1 - f.width()));
        f.moveTop(std::clamp(f.top(), available.top(), available.bottom() + 1 - f.height()));
    }
    QRect client = f.marginsRemoved(margins);
    client.setWidth(std::max(client.width(), 1));
    client.setHeight(std::max(client.height(), 1));
    return client;
}

form::form(std::string_view name, std::string_view caption, int width, int height,
           std::span<const control_spec> controls, QWidget* parent)
    : QWidget(parent, Qt::Window), name_(name) {
    keep_unused_alt_letters_out();
    // The keys typed from now until the form is up are its own (unless it is never shown).
    expect_window(this);
    setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    setWindowTitle(ansi_to_qstring(caption));
    setFont(QFont(QStringLiteral("Arial"), 8));
    resize(twips_to_pixels(width), twips_to_pixels(height));
    for (const control_spec& spec : controls) {
        QObject* object = nullptr;
        if (spec.kind == control_kind::timer) {
            auto* t = new QTimer(this);
            // A form's timer never fires before its interval (a coarse timer may fire 5% early,
            // closing a timed box before its time).
            t->setTimerType(Qt::PreciseTimer);
            t->setInterval(0);
            object = t;
        } else {
            QWidget* holder = this;
            if (!spec.container.empty()) {
                const entry* c = find(spec.container);
                if (c && (c->kind == control_kind::frame || c->kind == control_kind::picture_box))
                    holder = static_cast<QWidget*>(c->object);
            }
            QWidget* w = make_widget(spec.kind, ansi_to_qstring(spec.caption), holder);
            w->setGeometry(twips_to_pixels(spec.left), twips_to_pixels(spec.top), twips_to_pixels(spec.width),
                           twips_to_pixels(spec.height));
            object = w;
        }
        object->setObjectName(ansi_to_qstring(spec.name));
        controls_.push_back({upper_ascii(spec.name), spec.kind, object});
    }
    registry().insert(registry().begin(), this);
}

form::~form() { std::erase(registry(), this); }

std::string form::caption() const { return qstring_to_ansi(windowTitle()); }

void form::set_caption(std::string_view caption) { setWindowTitle(ansi_to_qstring(caption)); }

const form::entry* form::find(std::string_view name) const {
    const std::string key = upper_ascii(name);
    for (const entry& e : controls_)
        if (e.key == key) return &e;
    return nullptr;
}

bool form::kind_of(std::string_view name, control_kind& kind) const {
    const entry* e = find(name);
    if (e) kind = e->kind;
    return e != nullptr;
}

QWidget* form::control(std::string_view name) const {
    const entry* e = find(name);
    return e && e->kind != control_kind::timer ? static_cast<QWidget*>(e->object) : nullptr;
}

#define TLV_CONTROL_GETTER(fn, type, k)                                                          \
    type* form::fn(std::string_view name) const {                                                \
        const entry* e = find(name);                                                             \
        return e && e->kind == control_kind::k ? static_cast<type*>(e->object) : nullptr;        \
    }
TLV_CONTROL_GETTER(button, QPushButton, command_button)
TLV_CONTROL_GETTER(label, QLabel, label)
TLV_CONTROL_GETTER(textbox, QLineEdit, text_box)
TLV_CONTROL_GETTER(checkbox, QCheckBox, check_box)
TLV_CONTROL_GETTER(option, QRadioButton, option_button)
TLV_CONTROL_GETTER(combo, QComboBox, combo_box)
TLV_CONTROL_GETTER(list, QListWidget, list_box)
TLV_CONTROL_GETTER(frame, QGroupBox, frame)
TLV_CONTROL_GETTER(picture, QLabel, picture_box)
TLV_CONTROL_GETTER(timer, QTimer, timer)
#undef TLV_CONTROL_GETTER

namespace {
// Where the user's typing goes: the window that takes it, its control with the focus, and the
// active cell of a grid there.
struct typing_place {
    QPointer<QWidget> window, focus;
    int row = 0, col = 0;

    static typing_place now() {
        typing_place p;
        p.window = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
        p.focus = QApplication::focusWidget();
        for (QWidget* w = p.focus; w; w = w->parentWidget())
            if (auto* g = qobject_cast<spreadgrid*>(w)) {
                p.focus = g;
                p.row = g->active_row();
                p.col = g->active_col();
                break;
            }
        return p;
    }
    bool operator==(const typing_place& o) const {
        return window == o.window && focus == o.focus && row == o.row && col == o.col;
    }
};

bool not_wired(const std::string& form_name, std::string_view control, const char* event) {
    qWarning("%s: no control %.*s with a %s event", form_name.c_str(), static_cast<int>(control.size()),
             control.data(), event);
    return false;
}
} // namespace

std::function<void()> form::guarded(std::function<void()> handler) {
    return [this, h = std::move(handler)] { run_command(h); };
}

bool form::run_command(const std::function<void()>& command) {
    if (commands_running_ > 0) return false;
    QPointer<form> alive(this);
    struct scope {
        QPointer<form>& f;
        explicit scope(QPointer<form>& form) : f(form) { ++f->commands_running_; }
        ~scope() {
            if (f) --f->commands_running_;
        }
    } running(alive);
    // The keys typed while the command works wait for it. They, and the keys typed ahead of a box
    // the command asks, go on where it went on: a command that left its screen for another (a
    // close, Releases) and finds it still standing did not; a command that asked a box of the
    // unforeseen kind went on only if the typing is still where it was (a search that stopped on
    // a line found, a scan that closed its menu did not; a save that failed did).
    const typing_place before = typing_place::now();
    typeahead_action action(this);
    command();
    if (!alive) return true;
    const bool left = action.left(alive.data());
    const bool stayed = left && alive->isVisible();
    const bool went_on = left ? !stayed : !action.keys_wait() || typing_place::now() == before;
    action.end(went_on, {}, stayed ? alive.data() : nullptr);
    return true;
}

bool form::on_click(std::string_view name, std::function<void()> handler) {
    const entry* e = find(name);
    if (!e) return not_wired(name_, name, "Click");
    if (e->kind == control_kind::command_button) {
        // The button Esc presses leaves the screen: what is typed from its key on is the next
        // window's, however it was pressed.
        QPointer<QPushButton> b = static_cast<QPushButton*>(e->object);
        handler = [this, b, h = std::move(handler)] {
            if (b && b == escape_button()) keys_for_next_window(this);
            h();
        };
    }
    handler = guarded(std::move(handler));
    switch (e->kind) {
    case control_kind::command_button:
    case control_kind::check_box:
    case control_kind::option_button:
        connect(static_cast<QAbstractButton*>(e->object), &QAbstractButton::clicked, this,
                [h = std::move(handler)] { h(); });
        return true;
    case control_kind::combo_box:
        connect(static_cast<QComboBox*>(e->object), &QComboBox::activated, this, [h = std::move(handler)] { h(); });
        return true;
    case control_kind::list_box:
        connect(static_cast<QListWidget*>(e->object), &QListWidget::itemClicked, this,
                [h = std::move(handler)] { h(); });
        return true;
    default: return not_wired(name_, name, "Click");
    }
}

bool form::on_dblclick(std::string_view name, std::function<void()> handler) {
    const entry* e = find(name);
    if (!e || e->kind != control_kind::list_box) return not_wired(name_, name, "DblClick");
    handler = guarded(std::move(handler));
    connect(static_cast<QListWidget*>(e->object), &QListWidget::itemDoubleClicked, this,
            [h = std::move(handler)] { h(); });
    return true;
}

bool form::on_change(std::string_view name, std::function<void()> handler) {
    const entry* e = find(name);
    if (e && e->kind == control_kind::text_box) {
        connect(static_cast<QLineEdit*>(e->object), &QLineEdit::textChanged, this, [h = std::move(handler)] { h(); });
        return true;
    }
    if (e && e->kind == control_kind::combo_box) {
        connect(static_cast<QComboBox*>(e->object), &QComboBox::editTextChanged, this,
                [h = std::move(handler)] { h(); });
        return true;
    }
    return not_wired(name_, name, "Change");
}

bool form::on_timer(std::string_view name, std::function<void()> handler) {
    const entry* e = find(name);
    if (!e || e->kind != control_kind::timer) return not_wired(name_, name, "Timer");
    connect(static_cast<QTimer*>(e->object), &QTimer::timeout, this, [h = std::move(handler)] { h(); });
    return true;
}

void form::set_cancel_button(std::string_view name) { cancel_ = std::string(name); }

QPushButton* form::escape_button() const {
    if (!cancel_.empty()) return button(cancel_);
    for (const entry& e : controls_) {
        if (e.kind != control_kind::command_button) continue;
        const bool exitname = e.key == "CMDCLOSE" || e.key == "CMDCANCEL" ||
                              (e.key.size() >= 4 && e.key.compare(e.key.size() - 4, 4, "EXIT") == 0);
        auto* b = static_cast<QPushButton*>(e.object);
        if (exitname && b->isVisible()) return b;
    }
    return nullptr;
}

char form::access_letter(std::string_view name) const {
    QPushButton* b = button(name);
    if (!b) return 0;
    QChar c = form_marked_letter(b->text());
    if (auto* fb = dynamic_cast<form_command_button*>(b); fb && c.isNull()) c = fb->letter();
    return c.isNull() ? 0 : static_cast<char>(c.toLatin1());
}

void form::assign_access_letters() {
    std::set<QChar> marked;
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (QChar c = form_marked_letter(b->text()); !c.isNull()) marked.insert(c);
    for (QLabel* l : findChildren<QLabel*>())
        if (l->textFormat() != Qt::PlainText)
            if (QChar c = form_marked_letter(l->text()); !c.isNull()) marked.insert(c);
    std::vector<form_command_button*> order;
    for (const entry& e : controls_) {
        if (e.kind != control_kind::command_button) continue;
        auto* b = dynamic_cast<form_command_button*>(static_cast<QObject*>(e.object));
        if (!b) continue;
        if (!form_marked_letter(b->text()).isNull()) b->give_letter(-1);
        else order.push_back(b);
    }
    // Each button its first free choice in table order; where a caption has no letter left, a
    // button before it moves on to another of its own (a matching of buttons to letters), so
    // every button gets one whenever the captions allow it.
    std::vector<std::vector<int>> choices(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::set<QChar> mine = marked;
        for (int at; (at = form_pick_letter(order[i]->text(), mine)) >= 0;) {
            choices[i].push_back(at);
            mine.insert(order[i]->text().at(at).toUpper());
        }
    }
    std::vector<int> places(order.size(), -1);
    std::map<QChar, std::size_t> owner;
    // A free letter of its own first; else one whose button can move to another (the fewest
    // moves: each moved button too looks for a free letter first).
    std::function<bool(std::size_t, std::set<QChar>&)> take = [&](std::size_t i, std::set<QChar>& tried) {
        for (int at : choices[i]) {
            const QChar c = order[i]->text().at(at).toUpper();
            if (owner.count(c) || tried.count(c)) continue;
            owner[c] = i;
            places[i] = at;
            return true;
        }
        for (int at : choices[i]) {
            const QChar c = order[i]->text().at(at).toUpper();
            if (!tried.insert(c).second) continue;
            auto it = owner.find(c);
            if (it == owner.end() || it->second == i) continue;
            const std::size_t other = it->second;
            if (take(other, tried)) {
                owner[c] = i;
                places[i] = at;
                return true;
            }
        }
        return false;
    };
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (int at : choices[i]) {
            const QChar c = order[i]->text().at(at).toUpper();
            if (owner.count(c)) continue;
            owner[c] = i;
            places[i] = at;
            break;
        }
        if (places[i] >= 0) continue;
        std::set<QChar> tried;
        take(i, tried);
    }
    for (std::size_t i = 0; i < order.size(); ++i) order[i]->give_letter(places[i]);
}

void form::access_caption_changed(QPushButton* changed) {
    auto* fb = dynamic_cast<form_command_button*>(changed);
    if (!fb) return;
    std::set<QChar> taken;
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (b == changed) continue;
        QChar c = form_marked_letter(b->text());
        if (auto* other = dynamic_cast<form_command_button*>(b); other && c.isNull()) c = other->letter();
        if (!c.isNull()) taken.insert(c);
    }
    if (!form_marked_letter(fb->text()).isNull()) {
        fb->give_letter(-1);
        return;
    }
    const int at = form_pick_letter(fb->text(), taken);
    if (at >= 0) fb->give_letter(at);
    else assign_access_letters(); // every letter of the new caption is taken: all anew
}

// Each grid of the form takes its place in the Tab order where it stands: after the last
// control above it (or left of it on its line), so Ctrl+Tab from the grid reaches the controls
// below it.
void form::place_grids_in_tab_order() {
    const std::vector<spreadgrid*> grids = [this] {
        std::vector<spreadgrid*> out;
        for (spreadgrid* g : findChildren<spreadgrid*>())
            if (g->window() == this) out.push_back(g);
        return out;
    }();
    if (grids.empty()) return;
    auto inside_grid = [&](const QWidget* w) {
        for (const spreadgrid* g : grids)
            if (w == g || g->isAncestorOf(w)) return true;
        return false;
    };
    auto takes_tab = [&](const QWidget* w) {
        return !inside_grid(w) && w->window() == this && (w->focusPolicy() & Qt::TabFocus);
    };
    for (spreadgrid* g : grids) {
        // Only a grid that its screen made after its controls and left at the end of the
        // order; a screen that set its own order keeps it.
        bool last = true;
        for (QWidget* w = g->nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
            if (takes_tab(w)) last = false;
        if (!last) continue;
        const QPoint at = g->mapTo(this, QPoint(0, 0));
        QWidget* before = nullptr;
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
            if (!takes_tab(w)) continue;
            const QPoint p = w->mapTo(this, QPoint(0, 0));
            if (p.y() < at.y() || (p.y() == at.y() && p.x() < at.x())) before = w;
        }
        if (!before) continue;
        // Qt moves no widget without a focus policy of its own; the grid's focus is its view's.
        // (Setting the grid's policy sets its view's too: both are put back.)
        QWidget* proxy = g->focusProxy();
        const Qt::FocusPolicy policy = g->focusPolicy();
        const Qt::FocusPolicy proxypolicy = proxy ? proxy->focusPolicy() : Qt::NoFocus;
        g->setFocusPolicy(Qt::TabFocus);
        QWidget::setTabOrder(before, g);
        g->setFocusPolicy(policy);
        if (proxy) proxy->setFocusPolicy(proxypolicy);
    }
}

void form::keyPressEvent(QKeyEvent* e) {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (focused && focused->window() != this) focused = nullptr;
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // The cancel button, else the exit button, else the window's own close.
        if (escape_ignored_) {
            e->accept();
            return;
        }
        QPushButton* b = escape_button();
        if (b && b->isEnabled() && b->isVisible()) {
            b->click();
        } else if (!b && cancel_.empty()) {
            keys_for_next_window(this);
            close();
        }
        e->accept();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && focused) {
        if (focused->isEnabled()) focused->click();
        e->accept();
        return;
    }
    if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && focused) {
        focusNextPrevChild(e->key() == Qt::Key_Down);
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

namespace {
std::function<void()>& no_window_left_link() {
    static std::function<void()> link;
    return link;
}

// A moment after a form was hidden (the next screen is shown in that moment, or a message box
// stands), the program looks whether any of its windows is left.
void form_schedule_window_check() {
    if (!no_window_left_link() || !qApp) return;
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(qApp);
        timer->setSingleShot(true);
        timer->setInterval(400);
        QObject::connect(timer, &QTimer::timeout, [] { check_no_window_left(); });
    }
    timer->start();
}
} // namespace

void form::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous()) return;
    expect_window(this);
    QWidget* active = QApplication::activeWindow();
    if (active == this || is_typeahead_keeper(active)) active = nullptr;
    if (!active)
        for (form* f : registry())
            if (f != this && f->isVisible()) {
                active = f;
                break;
            }
    opener_ = active;
    assign_access_letters();
    if (!grids_placed_) {
        grids_placed_ = true;
        place_grids_in_tab_order();
    }
}

void form::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (!e->spontaneous()) {
        // The window this one was opened from has the focus again.
        QWidget* back = opener_;
        QWidget* active = QApplication::activeWindow();
        if (is_typeahead_keeper(active)) active = nullptr;
        const bool reactivate =
            back && back != this && back->isVisible() && (!active || active == this || !active->isVisible());
        // Keys typed from now wait for the window that takes the focus next.
        window_went_away(this, !reactivate);
        if (reactivate) {
            back->raise();
            back->activateWindow();
        }
    }
    Q_EMIT hidden();
    form_schedule_window_check();
}

// --- Placement -------------------------------------------------------------------------------

void form::place_frame(QRect frame) {
    placement_ = placement::frame;
    wanted_ = frame;
    apply_placement();
}

void form::place_frame_at(QPoint topleft) {
    placement_ = placement::topleft;
    wanted_ = QRect(topleft, size());
    apply_placement();
}

void form::place_frame_centred() {
    placement_ = placement::centred;
    wanted_ = QRect(QPoint(0, 0), size());
    apply_placement();
}

QMargins form::frame_margins() const {
    if (frameless(*this)) return {};
    if (isVisible() && windowHandle()) {
        const QMargins real = windowHandle()->frameMargins();
        if (!real.isNull()) return last_margins() = real;
    }
    return last_margins();
}

void form::apply_placement() {
    const QMargins m = frame_margins();
    placed_with_ = m;
    const QRect available = available_area();
    QRect frame = wanted_;
    if (placement_ != placement::frame) frame = QRect(wanted_.topLeft(), wanted_.size().grownBy(m));
    if (placement_ == placement::centred) frame.moveCenter(available.center());
    const QRect client = client_for_frame(frame, m, available);
    if (minimumSize() == maximumSize()) setFixedSize(client.size());
    else resize(client.size());
    // A window's position is its frame's.
    move(client.topLeft() - QPoint(m.left(), m.top()));
}

bool form::event(QEvent* e) {
    // A wait of a handler still runs below: the deletion comes when the wait has ended.
    if (e->type() == QEvent::DeferredDelete && deletion_holds_ > 0) {
        deletion_held_ = true;
        return true;
    }
    // The window manager framed the window: place it again with the real frame.
    if ((e->type() == QEvent::Move || e->type() == QEvent::Show || e->type() == QEvent::Resize) &&
        placement_ != placement::none && isVisible() && windowHandle() && !frameless(*this)) {
        const QMargins real = windowHandle()->frameMargins();
        if (!real.isNull() && real != placed_with_) QTimer::singleShot(0, this, [this] { apply_placement(); });
    }
    if (e->type() == QEvent::WindowActivate) {
        auto& forms = registry();
        auto it = std::find(forms.begin(), forms.end(), this);
        if (it != forms.end()) std::rotate(forms.begin(), it, it + 1);
    }
    return QWidget::event(e);
}

void select_whole_on_focus(QLineEdit* box, std::function<void()> on_focus) {
    if (!box) return;
    box->installEventFilter(new whole_selection(box, std::move(on_focus)));
}

bool form_loaded(std::string_view name) {
    const std::string key = upper_ascii(name);
    for (const form* f : registry())
        if (upper_ascii(f->name()) == key) return true;
    return false;
}

std::vector<form*> loaded_forms() { return registry(); }

nested_events::nested_events() {
    typeahead_wait_begins();
    const std::vector<form*>& forms = registry();
    held_.reserve(forms.size());
    for (form* f : forms) {
        ++f->deletion_holds_;
        held_.emplace_back(f);
    }
}

nested_events::~nested_events() {
    typeahead_wait_ends();
    for (QPointer<form>& f : held_) {
        if (!f || --f->deletion_holds_ > 0 || !f->deletion_held_) continue;
        f->deletion_held_ = false;
        // Posted from here, the deletion runs once the handler that waited has returned.
        QCoreApplication::postEvent(f.data(), new QDeferredDeleteEvent());
    }
}

void show_modal(form& f) {
    // The forms below (the caller's among them) stay while the modal form is up.
    nested_events waiting;
    // A form its caller showed already (maximised) before this wait began is awaited from
    // here, so the keys typed ahead of it go to it once it has the focus, not after the time
    // a window may take to come.
    expect_window(&f);
    if (current_hook()) {
        // Called through a copy: the hook may install another while it runs.
        modal_hook hook = current_hook();
        hook(f);
        return;
    }
    QPointer<form> alive(&f);
    QEventLoop loop;
    QObject::connect(&f, &form::hidden, &loop, &QEventLoop::quit);
    QObject::connect(&f, &QObject::destroyed, &loop, &QEventLoop::quit);
    f.setWindowModality(Qt::ApplicationModal);
    f.show();
    f.raise();
    f.activateWindow();
    if (f.isVisible()) loop.exec();
    if (alive) alive->setWindowModality(Qt::NonModal);
}

std::function<void()> install_no_window_left(std::function<void()> link) {
    std::function<void()> previous = std::move(no_window_left_link());
    no_window_left_link() = std::move(link);
    return previous;
}

bool program_window_shown() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->isWindow() || is_typeahead_keeper(w)) continue;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop) continue;
        return true;
    }
    return false;
}

void check_no_window_left() {
    if (!no_window_left_link() || program_window_shown()) return;
    std::function<void()> link = no_window_left_link();
    link();
}

modal_hook install_modal_hook(modal_hook hook) {
    modal_hook previous = std::move(current_hook());
    current_hook() = std::move(hook);
    return previous;
}

} // namespace tlv
