// The form base: controls from a table, lookup by name, the loaded-form registry and the modal
// show.
#include "platform/form.h"

#include "platform/ansi.h"
#include "platform/screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtDebug>

#include <algorithm>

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

QWidget* make_widget(control_kind kind, const QString& caption, QWidget* parent) {
    switch (kind) {
    case control_kind::command_button: return new QPushButton(caption, parent);
    case control_kind::label: {
        auto* l = new QLabel(caption, parent);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    case control_kind::text_box: return new QLineEdit(caption, parent);
    case control_kind::check_box: return new QCheckBox(caption, parent);
    case control_kind::option_button: return new QRadioButton(caption, parent);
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
    command();
    return true;
}

bool form::on_click(std::string_view name, std::function<void()> handler) {
    const entry* e = find(name);
    if (!e) return not_wired(name_, name, "Click");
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

void form::keyPressEvent(QKeyEvent* e) {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (focused && focused->window() != this) focused = nullptr;
    if (e->key() == Qt::Key_Escape && !cancel_.empty()) {
        if (QPushButton* b = button(cancel_); b && b->isEnabled() && b->isVisible()) b->click();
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

void form::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    Q_EMIT hidden();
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

bool form_loaded(std::string_view name) {
    const std::string key = upper_ascii(name);
    for (const form* f : registry())
        if (upper_ascii(f->name()) == key) return true;
    return false;
}

std::vector<form*> loaded_forms() { return registry(); }

void show_modal(form& f) {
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

modal_hook install_modal_hook(modal_hook hook) {
    modal_hook previous = std::move(current_hook());
    current_hook() = std::move(hook);
    return previous;
}

} // namespace tlv
