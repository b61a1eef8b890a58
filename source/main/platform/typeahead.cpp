// Keys typed ahead of a window: held while a window of the program is coming, then given to it.
#include "platform/typeahead.h"

#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/sound.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define TLV_TYPEAHEAD_XCB 1
#endif

#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

// Qt's own way of giving a key to a widget as the window system does: the widget first sees
// whether it overrides a shortcut, then the shortcuts (a button's Alt letter) are tried. True
// when a shortcut took the key. (Exported by Qt's GUI library; its test library uses it.)
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace tlv {

namespace {

// How long a window shown without the focus may keep the keys waiting: the window manager gives
// a new window the focus within a moment; after this the keys go where the focus is.
constexpr int typeahead_focus_wait_ms = 1500;
// A key that follows the one before it this soon was typed on without looking: no one reads a
// box that came up and answers it faster.
constexpr quint64 typist_pace_ms = 300;

#ifdef TLV_TYPEAHEAD_XCB
// Under X11 a key goes to the window that has the X focus when it is typed. While a box comes
// up, that is still the window under it, which the box blocks: Qt drops such keys before any
// of the program sees them. They are taken here from the X connection instead and sent again,
// in the order typed, once the box has the focus, to `via` (a window of the program that
// stays): Qt then gives them to the window with the focus, or, when none has it, to `via`,
// where the holder keeps them for the next window. Keys that come meanwhile wait behind them.
class typeahead_x11_rescue final : public QAbstractNativeEventFilter {
public:
    typeahead_x11_rescue(QWidget* via, std::function<void()> taken) : via_(via), taken_(std::move(taken)) {
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) connection_ = x11->connection();
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (!connection_ || type != "xcb_generic_event_t") return false;
        auto* ev = static_cast<xcb_generic_event_t*>(message);
        const std::uint8_t kind = ev->response_type & 0x7f;
        if (kind == XCB_FOCUS_IN) {
            // The keys typed until now came before this window had the focus.
            focus_in_window_ = reinterpret_cast<const xcb_focus_in_event_t*>(ev)->event;
            focus_in_at_ = latest_;
            return false;
        }
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
        if (ev->response_type & 0x80) { // one sent again, back in its place
            if (outstanding_ > 0) --outstanding_;
            return false;
        }
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(ev);
        latest_ = std::max<quint64>(latest_, key->time);
        if (queue_.empty() && outstanding_ == 0 && !misrouted() && known(key->event)) return false;
        if (queue_.empty()) since_.start();
        queue_.push_back(*reinterpret_cast<xcb_key_press_event_t*>(ev));
        taken_();
        return true;
    }

    bool waiting() const { return !queue_.empty() || outstanding_ > 0; }

    // The time of the last key typed before `w` took the X focus (0: not known), else of the
    // last key typed so far.
    quint64 keys_until_focus_of(const QWidget* w) const {
        if (w && w->windowHandle() && w->windowHandle()->handle() &&
            focus_in_window_ == static_cast<xcb_window_t>(w->winId()))
            return focus_in_at_;
        return latest_;
    }

    // Sends the keys taken again once a window of the program has the focus (checked often).
    void send() {
        if (outstanding_ > 0 && since_.isValid() && since_.elapsed() > typeahead_resend_ms) outstanding_ = 0;
        // Keys that wait too long for the box to take the focus go on all the same (the holder
        // keeps them for the window that takes the typing).
        if (queue_.empty() || (misrouted() && since_.elapsed() <= typeahead_resend_ms * 4)) return;
        if (!via_ || !connection_) {
            queue_.clear();
            return;
        }
        const xcb_window_t to = static_cast<xcb_window_t>(via_->winId());
        for (xcb_key_press_event_t e : queue_) {
            e.event = to;
            e.child = XCB_NONE;
            xcb_send_event(connection_, false, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
            ++outstanding_;
        }
        queue_.clear();
        since_.start();
        xcb_flush(connection_);
    }

private:
    static constexpr int typeahead_resend_ms = 500;

    // A window of the program now: a key typed into a box that has gone since is dropped by Qt.
    static bool known(xcb_window_t w) {
        const QWindowList windows = QGuiApplication::allWindows();
        return std::any_of(windows.begin(), windows.end(), [w](const QWindow* q) {
            return q->handle() && static_cast<xcb_window_t>(q->winId()) == w;
        });
    }

    // A box is up and does not have the focus yet: Qt would drop the key.
    static bool misrouted() {
        QWindow* modal = QGuiApplication::modalWindow();
        QWindow* focus = QGuiApplication::focusWindow();
        return modal && focus != modal && !(focus && modal->isAncestorOf(focus, QWindow::IncludeTransients));
    }

    QPointer<QWidget> via_;
    std::function<void()> taken_;
    xcb_connection_t* connection_ = nullptr;
    std::vector<xcb_key_press_event_t> queue_;
    int outstanding_ = 0;
    quint64 latest_ = 0;
    xcb_window_t focus_in_window_ = XCB_NONE;
    quint64 focus_in_at_ = 0;
    QElapsedTimer since_;
};
#endif

class typeahead_holder final : public QObject {
public:
    static typeahead_holder& instance() {
        static typeahead_holder* holder = new typeahead_holder;
        return *holder;
    }

    void expect(QWidget* w, bool gap, bool keep) {
        if (!qApp || !w) return;
        install();
        w = w->window();
        for (coming& c : coming_)
            if (c.gap == gap && (gap ? c.from : c.window) == w) {
                c.depth = depth_;
                c.since.start();
                if (keep) keep_focus();
                post_check();
                return;
            }
        coming c;
        (gap ? c.from : c.window) = w;
        c.gap = gap;
        c.depth = depth_;
        c.since.start();
        coming_.push_back(c);
        if (keep) keep_focus();
        post_check();
    }

    void next_window(QWidget* from) {
        if (!from) return;
        ++next_window_calls_;
        next_window_from_ = from->window();
        expect(from, true, true);
    }

    void expect_box(QWidget* box, bool road, bool typed_for) {
        if (!qApp || !box) return;
        install();
        // A box asked over another one is not followed: its keys are its own.
        if (!box_.box) {
            box_ = box_seen{};
            box_.box = box->window();
            box_.over = box->parentWidget() ? box->parentWidget()->window() : QApplication::activeWindow();
            box_.road = road;
            box_.typed_for = typed_for;
            box_.depth = depth_ - 1; // the box's own wait has begun
        }
        expect(box, false, false);
    }

    // The box was answered or closed: the keys set aside go on to the screen under it first,
    // then those typed into it that were none of its answers. Those of a box of the unforeseen
    // kind that a running action asked wait for the action's end.
    void box_gone(QWidget* box) {
        box = box->window();
        std::vector<typed_key> keys;
        bool judged = false;
        bool typed_for = false;
        int depth = 0;
        bool read = false;
        QPointer<QWidget> over;
        if (box_.box && box_.box == box) {
            over = box_.over;
            keys = std::move(box_.keys);
            judged = !box_.road;
            typed_for = box_.typed_for;
            depth = box_.depth;
            // Answered by a key typed on without a pause from before it could be seen.
            answered_ahead_ = box_.shown && box_.run_at != 0 && box_.run_at >= latest_key_;
            read = box_.shown && !answered_ahead_;
            // The moment of its answer: a key of a later time was typed after it.
            answered_at_ = latest_seen_;
            answered_in_ = actions_.empty() ? 0 : actions_.back().id;
            box_ = box_seen{};
        } else {
            answered_ahead_ = false;
        }
        take_typed_in([box](const QWidget* w) { return w == box; }, keys);
        if (typed_for) {
            // An input box the user's command asked: what was typed ahead was meant for it, which
            // took none of it; the screen under it must not take it either.
            say_set_aside(presses(keys));
            return;
        }
        if (judged && !actions_.empty() && actions_.back().depth == depth) {
            // The action that asked it is judged when it ends, with the keys typed ahead of it.
            actions_.back().judged = true;
            // Answered once read: what is typed from then on is typed where the typist saw the
            // screen go (the line a search found).
            actions_.back().read_answer_at = read ? latest_key_ : 0;
            actions_.back().read_over = over;
            std::vector<typed_key>& waiting = actions_.back().keys;
            waiting.insert(waiting.end(), keys.begin(), keys.end());
            return;
        }
        keep(std::move(keys));
    }

    void typed_in(QWidget* box, const typed_key& k) {
        if (!qApp || !box) return;
        install();
        box = box->window();
        if (box_.box == box && box_.typed_for) {
            // Meant for an input box that takes none of it: said once the typist pauses, over it.
            say_set_aside(counted(k) ? 1 : 0);
            return;
        }
        for (typed_in_box& t : typed_in_)
            if (t.box == box) {
                t.keys.push_back(k);
                return;
            }
        typed_in_.push_back({box, {k}});
    }

    bool typed_on(const QWidget* box, quint64 timestamp) {
        if (!box || !box_.box || box_.box != box->window() || !box_.shown) return false;
        return typed_on_from(box_.shown_at, box_.run_at, timestamp);
    }

    // The keys typed into box number `box`, not yet given, are withdrawn; false when some were
    // given already (they must not be given twice).
    bool take_box(unsigned box) {
        if (box == 0) return true;
        if (std::find(given_boxes_.begin(), given_boxes_.end(), box) != given_boxes_.end()) return false;
        withdraw(box);
        return true;
    }

    unsigned begin_action(QWidget* at) {
        if (at && qApp) install();
        action_state a;
        a.id = ++action_serial_;
        a.depth = depth_;
        a.at = at ? at->window() : nullptr;
        actions_.push_back(std::move(a));
        return action_serial_;
    }

    void expect_notice(QWidget* w) {
        if (!qApp || !w) return;
        install();
        w = w->window();
        std::erase_if(notices_, [](const QPointer<QWidget>& n) { return n.isNull(); });
        if (std::find(notices_.begin(), notices_.end(), w) == notices_.end()) notices_.push_back(w);
    }

    void refuse_typed_ahead(QWidget* w) {
        if (!qApp || !w) return;
        install();
        w = w->window();
        std::erase_if(refusing_, [](const refusing& r) { return r.window.isNull(); });
        for (const refusing& r : refusing_)
            if (r.window == w) return;
        refusing_.push_back({w});
        if (w->isActiveWindow()) refusing_shown(refusing_.back());
    }

    // A typed value was refused by the error sound alone: the keys after it, typed on without a
    // pause, are set aside (those held now among them).
    void refused_value() {
        if (!qApp) return;
        install();
        begin_refused_run();
        std::size_t count = 0;
        std::erase_if(held_, [this, &count](const typed_key& k) {
            if (!refused_on(k.timestamp)) return false;
            if (counted(k)) ++count;
            return true;
        });
        say_set_aside(count);
    }

    // The keys typed on after the last key the screen has had, without a pause, are not used
    // (those held meanwhile among them: they were typed after it, though given only now).
    void begin_refused_run() { refused_from_ = refused_run_at_ = handled_at_ ? handled_at_ : 1; }

    // True when a key typed at `timestamp` comes on the heels of a refused value or of the last
    // key before a step that did not go on (then, unless only `asked`, it is the last of the run).
    // A key of the same moment as one of the run is of the run (a letter typed with its Shift);
    // one of the moment the run began from, or before, was typed before it.
    bool refused_on(quint64 timestamp, bool asked = false) {
        if (refused_run_at_ == 0 || timestamp <= refused_from_) return false;
        if (timestamp > refused_run_at_ && timestamp - refused_run_at_ > typist_pace_ms) {
            refused_run_at_ = refused_from_ = 0; // a pause: the run has ended
            return false;
        }
        if (!asked) refused_run_at_ = std::max(refused_run_at_, timestamp);
        return true;
    }

    // The keys typed ahead for records now gone, still to be given: set aside; how many presses.
    std::size_t set_aside_for_deleted() { return set_aside_until(~quint64(0)); }

    // Every key still to be given that was typed at or before `until` (or at a time not known).
    std::size_t set_aside_until(quint64 until) {
        const auto before = [until](const typed_key& k) { return k.timestamp == 0 || k.timestamp <= until; };
        std::size_t count = 0;
        const auto take = [&](auto& keys) {
            count += static_cast<std::size_t>(std::count_if(keys.begin(), keys.end(),
                                                            [&](const typed_key& k) { return before(k) && counted(k); }));
            std::erase_if(keys, before);
        };
        take(held_);
        take(box_.keys);
        for (typed_in_box& t : typed_in_) take(t.keys);
        for (action_state& a : actions_) take(a.keys);
        say_set_aside(count);
        return count;
    }

    // Yes to a question whose answer removes or moves lines: the keys typed ahead of it are set
    // aside; those typed on after its answer wait for the screen to say whether its cursor
    // stands on the line they were typed for (keys_typed_after_answer_go_on), and are set aside,
    // all of them, when the step ends without saying so.
    void set_aside_for_moved() {
        if (!qApp) return;
        install();
        const bool known = answered_at_ != 0 && answered_in_ != 0 &&
                           std::any_of(actions_.begin(), actions_.end(), [this](const action_state& a) { return a.id == answered_in_; });
        const quint64 cut = known ? answered_at_ : latest_seen_;
        answered_at_ = 0;
        answered_in_ = 0;
        set_aside_until(cut);
        if (actions_.empty()) {
            moved_ = {cut, 0};
            moved_verdict(false);
            return;
        }
        moved_ = {cut, actions_.back().id};
    }

    // The verdict on the keys typed on after a Yes that removed or moved lines: they go on, in
    // order, or every one of them typed without a pause is set aside with the count.
    void moved_verdict(bool go_on) {
        if (moved_.cut == 0) return;
        const quint64 cut = std::exchange(moved_, moved_wait{}).cut;
        if (!go_on) {
            refused_from_ = refused_run_at_ = cut;
            std::size_t count = 0;
            std::erase_if(held_, [this, &count](const typed_key& k) {
                if (!refused_on(k.timestamp)) return false;
                if (counted(k)) ++count;
                return true;
            });
            say_set_aside(count);
        }
        post_check();
    }

    // A question answered the other way than the keys typed ahead of it expect: they are set
    // aside, and so are the keys typed on at once after them or after an answer typed ahead (the
    // typist did not see where the screen went). A user who answered what they read, with nothing
    // typed ahead, types on as usual.
    void set_aside_not_for_answer() {
        if (!qApp) return;
        install();
        moved_verdict(false);
        if (set_aside_for_deleted() > 0 || answered_ahead_) begin_refused_run();
        answered_ahead_ = false;
    }

    bool action_waits(unsigned id) const {
        return std::any_of(actions_.begin(), actions_.end(),
                           [id](const action_state& a) { return a.id == id && (a.judged || !a.keys.empty()); });
    }

    unsigned next_window_calls() const { return next_window_calls_; }
    const QWidget* next_window_from() const { return next_window_from_; }

    // The action ends: its waiting keys, and `held` (the caller's, merged by their time), go on,
    // or are set aside, and with them the keys held while it worked. `stayed`: the window that
    // said its keys were the next window's and is still there: when that window never came,
    // what was held for it is set aside too; when it came and went, the keys held while the
    // action worked go on.
    void end_action(unsigned id, bool went_on, std::vector<typed_key> held, const QWidget* stayed) {
        const auto it = std::find_if(actions_.begin(), actions_.end(), [id](const action_state& a) { return a.id == id; });
        if (it == actions_.end()) return;
        // Lines moved by a Yes of its, and the screen said nothing of the keys typed on after it.
        if (moved_.cut != 0 && moved_.action == id) moved_verdict(false);
        std::vector<typed_key> keys = merged(std::move(it->keys), std::move(held));
        // A box of its was read and answered, and the screen the typist saw behind it still
        // takes the typing (a search that stopped on a line found; not a menu that closed).
        const quint64 read_at = still_under(it->read_over) ? it->read_answer_at : 0;
        actions_.erase(it);
        const auto untag = [this, id] {
            for (typed_key& k : held_)
                if (k.action == id) k.action = 0;
        };
        if (went_on) {
            untag();
            keep(std::move(keys));
            post_check();
            return;
        }
        std::size_t count = presses(keys);
        bool refused = !stayed;
        if (stayed) {
            const auto before = coming_.size();
            std::erase_if(coming_, [stayed](const coming& c) { return c.gap && c.from == stayed; });
            if (coming_.size() != before) {
                count += presses(held_);
                held_.clear();
                refused = true;
            }
        }
        if (refused) {
            // Held while it worked: not used, but for the keys typed after the answer to a box
            // of its that the typist had read (they were typed where the screen went).
            const auto unused = [id, read_at](const typed_key& k) {
                return k.action == id && (read_at == 0 || k.timestamp <= read_at);
            };
            count += static_cast<std::size_t>(
                std::count_if(held_.begin(), held_.end(), [&unused](const typed_key& k) { return unused(k) && counted(k); }));
            std::erase_if(held_, unused);
            untag();
            // The keys typed on at once after the last one (the answer of its box among them)
            // were typed by a typist who had not seen where the screen stands: not used either.
            // One who read its box and answered it has seen where the screen went: what is typed
            // next goes on.
            if (read_at == 0 || stayed) begin_refused_run();
            answered_ahead_ = false;
        } else {
            untag();
        }
        say_set_aside(count);
        post_check();
    }

    void keep(std::vector<typed_key> keys) {
        if (keys.empty() || !qApp) return;
        install();
        held_.insert(held_.begin(), keys.begin(), keys.end());
        post_check();
    }

    bool holding() const {
        return !held_.empty() || set_aside_count_ > 0 ||
               std::any_of(coming_.begin(), coming_.end(), [this](const coming& c) { return !behind_box(c); });
    }

    // A user's action works in `w` and waits inside (a pause, a notice, a modal window of its),
    // and not for the user's own typing there.
    bool at_work(const QWidget* w) const {
        if (!w) return false;
        w = w->window();
        return std::any_of(actions_.begin(), actions_.end(),
                           [this, w](const action_state& a) { return a.at == w && working(a); });
    }

    void input_wait(bool begins) {
        if (begins) input_waits_.push_back(depth_);
        else if (!input_waits_.empty()) input_waits_.pop_back();
        if (!begins && holding()) post_check();
    }

    bool is_notice(const QWidget* w) const {
        return w && std::any_of(notices_.begin(), notices_.end(),
                                [w](const QPointer<QWidget>& n) { return n == w->window() && n->isVisible(); });
    }

    // The window system's window `watched` is one that takes no key now: a window whose action
    // works, or a notice.
    bool busy_window(const QObject* watched) const {
        const auto of = [watched](const QWidget* w) { return w && w->windowHandle() == watched; };
        for (const action_state& a : actions_)
            if (working(a) && of(a.at)) return true;
        for (const QPointer<QWidget>& n : notices_)
            if (n && n->isVisible() && of(n)) return true;
        return false;
    }

    bool is_keeper(const QWidget* w) const { return w && w == keeper_; }

    void wait_begins() { ++depth_; }
    void wait_ends() {
        if (depth_ > 0) --depth_;
        if (holding()) post_check();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            // Keys from the window system reach a window first; keys sent to a widget (by the
            // program, by a test, by this holder) pass as they are.
            if (!watched->isWindowType()) return false;
            // The keeper takes no key of its own: what reaches it waits for a window.
            if (keeper_ && watched == keeper_->windowHandle()) {
                hold(static_cast<QKeyEvent*>(e));
                return true;
            }
            // Typed on after a value refused by the error sound: not used.
            if (refused_run_at_ != 0) {
                auto* k = static_cast<QKeyEvent*>(e);
                if (refused_on(k->timestamp(), k->type() == QEvent::ShortcutOverride)) {
                    if (k->type() == QEvent::ShortcutOverride) k->accept();
                    else if (k->type() == QEvent::KeyPress) say_set_aside(counted(typed_of(k)) ? 1 : 0);
                    return true;
                }
            }
            if (const quint64 at = static_cast<QKeyEvent*>(e)->timestamp()) {
                latest_seen_ = std::max(latest_seen_, at);
                if (e->type() != QEvent::ShortcutOverride) latest_key_ = at;
            }
            // Typed before a box of the unforeseen kind could be seen, given to it only now (the
            // X connection's keys sent again): the screen's.
            if (box_.shown && box_.box && !box_.road && watched == box_.box->windowHandle() &&
                typed_before_box(static_cast<QKeyEvent*>(e)->timestamp())) {
                auto* k = static_cast<QKeyEvent*>(e);
                if (k->type() == QEvent::ShortcutOverride) k->accept();
                else if (box_.typed_for) say_set_aside(counted(typed_of(k)) ? 1 : 0);
                else if (k->type() == QEvent::KeyPress || !k->isAutoRepeat())
                    box_.keys.push_back(typed_of(k));
                return true;
            }
            // Typed before a window that deletes showed, or typed on from there: none of its own.
            if (refusing* r = refusing_of(watched); r && r->shown) {
                auto* k = static_cast<QKeyEvent*>(e);
                if (typed_on_into(*r, k->timestamp())) {
                    if (k->type() == QEvent::ShortcutOverride) k->accept();
                    else if (k->type() == QEvent::KeyPress) say_set_aside(counted(typed_of(k)) ? 1 : 0);
                    return true;
                }
            }
            if (held_.empty() && (coming_.empty() || ready()) && !busy_window(watched)) {
                if (const quint64 at = static_cast<QKeyEvent*>(e)->timestamp()) handled_at_ = at;
                return false;
            }
            hold(static_cast<QKeyEvent*>(e));
            return true;
        case QEvent::WindowActivate:
            if (box_.box && watched == box_.box) box_shown();
            for (refusing& r : refusing_)
                if (r.window.data() == watched) refusing_shown(r);
            if (holding()) post_check();
            return false;
        case QEvent::Hide:
            if (box_.box && watched == box_.box) box_gone(box_.box);
            [[fallthrough]];
        case QEvent::Show:
            if (holding()) post_check();
            return false;
        default:
            return false;
        }
    }

private:
    struct coming {
        QPointer<QWidget> window;
        bool gap = false; // the window that had the keys went away; the next one is awaited
        QPointer<QWidget> from; // for a gap: the window that went away
        int depth = 0;          // the waits running when it was expected
        bool activated = false;
        QElapsedTimer since;
    };

    // The window a close left waits behind a box that close asks: the keys typed go to the box
    // meanwhile.
    bool behind_box(const coming& c) const {
        return c.gap && c.from && c.from->isVisible() && at_work(c.from) &&
               qobject_cast<QDialog*>(QApplication::activeModalWidget());
    }

    // The keys typed into a box that were none of its answers, until it is answered.
    struct typed_in_box {
        QPointer<QWidget> box;
        std::vector<typed_key> keys;
    };

    // Appends the keys typed into the boxes `which` picks (and into boxes gone since) to `keys`.
    template <class F> void take_typed_in(F which, std::vector<typed_key>& keys) {
        std::vector<typed_in_box> still;
        for (typed_in_box& t : typed_in_) {
            if (t.box && !which(t.box.data())) {
                still.push_back(std::move(t));
                continue;
            }
            keys.insert(keys.end(), t.keys.begin(), t.keys.end());
        }
        typed_in_ = std::move(still);
    }

    // The message box on top, and the keys typed ahead of it.
    struct box_seen {
        QPointer<QWidget> box;
        QPointer<QWidget> over; // the window it was asked over
        bool road = false;    // a road's question: it takes the keys typed ahead of it
        bool typed_for = false; // an input box the user asked: the keys typed ahead of it are not used
        int depth = 0;        // the waits running where it was asked
        bool shown = false;   // the box has been activated
        quint64 shown_at = 0; // the time of the last key typed before that
        quint64 run_at = 0;   // the last key typed on from there without a pause
        std::vector<typed_key> keys; // typed before it could be seen, for the screen (unforeseen kind)
    };

    // A user's action running, and the keys typed ahead of the boxes it asked.
    struct action_state {
        unsigned id = 0;
        int depth = 0; // the waits running when it began
        std::vector<typed_key> keys;
        QPointer<QWidget> at; // the window it works in
        bool judged = false;  // it asked a box of the unforeseen kind
        quint64 read_answer_at = 0; // the time of the answer to its last box, when read first; 0 none
        QPointer<QWidget> read_over; // the window that box was asked over
    };

    // The action waits inside, and not for the user's own typing (typeahead_input_wait).
    bool working(const action_state& a) const {
        return depth_ > a.depth &&
               std::none_of(input_waits_.begin(), input_waits_.end(), [&a](int d) { return d >= a.depth; });
    }

    // A window that deletes, and the keys typed ahead of it (see keys_typed_ahead_not_for).
    struct refusing {
        QPointer<QWidget> window;
        bool shown = false;
        quint64 shown_at = 0; // the time of the last key typed before it had the focus
        quint64 run_at = 0;   // the last key typed on from there without a pause
    };

    refusing* refusing_of(const QObject* watched) {
        for (refusing& r : refusing_)
            if (r.window && r.window->windowHandle() == watched) return &r;
        return nullptr;
    }

    void refusing_shown(refusing& r) {
        if (r.shown) return;
        r.shown = true;
        r.shown_at = r.run_at = keys_before_focus_of(r.window);
    }

    static bool typed_on_into(refusing& r, quint64 timestamp) { return typed_on_from(r.shown_at, r.run_at, timestamp); }

    // True when a key typed at `timestamp` was typed before a window could be seen (`shown_at`),
    // or on from there at a typist's pace, each key within typist_pace_ms of the one before
    // (`run`, the last of them, moves on with it); false when not known.
    static bool typed_on_from(quint64 shown_at, quint64& run, quint64 timestamp) {
        if (timestamp == 0 || shown_at == 0) return false;
        if (timestamp <= run) return true;
        if (timestamp - run > typist_pace_ms) return false;
        run = timestamp;
        return true;
    }

    // The time of the last key typed before `w` had the focus.
    quint64 keys_before_focus_of(const QWidget* w) const {
#ifdef TLV_TYPEAHEAD_XCB
        // Every key passes the X connection first: there, what came before the window's focus.
        if (rescue_) return rescue_->keys_until_focus_of(w);
#endif
        (void)w;
        return latest_key_;
    }

    // Two runs of keys, each in the order typed, as one: by their time (0, not known, last).
    static std::vector<typed_key> merged(std::vector<typed_key> a, std::vector<typed_key> b) {
        if (b.empty()) return a;
        if (a.empty()) return b;
        std::vector<typed_key> out;
        out.reserve(a.size() + b.size());
        const auto at = [](const typed_key& k) { return k.timestamp ? k.timestamp : ~quint64(0); };
        std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out),
                   [&at](const typed_key& x, const typed_key& y) { return at(x) < at(y); });
        return out;
    }

    // A key pressed, as the typist counts them: Shift, Ctrl and Alt on their own are none.
    static bool counted(const typed_key& k) {
        if (k.type != QEvent::KeyPress || k.autorepeat) return false;
        switch (k.key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock: return false;
        default: return true;
        }
    }

    template <class C> static std::size_t presses(const C& keys) {
        return static_cast<std::size_t>(std::count_if(keys.begin(), keys.end(), counted));
    }

    // Withdraws the keys typed into box number `box` that are not yet given; how many presses.
    std::size_t withdraw(unsigned box) {
        std::size_t count = 0;
        const auto of = [box, &count](const typed_key& k) {
            if (k.box != box) return false;
            if (counted(k)) ++count;
            return true;
        };
        std::erase_if(held_, of);
        std::erase_if(box_.keys, of);
        for (typed_in_box& t : typed_in_) std::erase_if(t.keys, of);
        for (action_state& a : actions_) std::erase_if(a.keys, of);
        return count;
    }

    // Keys typed ahead that are not used: the error sound, and once the typist pauses a box says
    // how many (one box for those set aside until then).
    void say_set_aside(std::size_t count) {
        if (count == 0 || !qApp) return;
        if (set_aside_count_ == 0) sounds().beep();
        set_aside_count_ += count;
        if (!set_aside_timer_) {
            set_aside_timer_ = new QTimer(this);
            set_aside_timer_->setSingleShot(true);
            set_aside_timer_->setInterval(static_cast<int>(typist_pace_ms));
            connect(set_aside_timer_, &QTimer::timeout, this, [this] {
                const std::size_t n = std::exchange(set_aside_count_, 0);
                if (n == 0) return;
                const std::string text = n == 1 ? std::string("1 key typed ahead was not used")
                                                : std::to_string(n) + " keys typed ahead were not used";
                msgbox(text + ": the screen is not where they were typed for. Type them again where they belong.",
                       vbOKOnly + vbExclamation, "Keys Typed Ahead");
            });
        }
        set_aside_timer_->start();
    }

    static typed_key typed_of(const QKeyEvent* k) {
        return {k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->timestamp()};
    }

    void box_shown() {
        if (box_.shown) return;
        box_.shown = true;
        box_.shown_at = box_.run_at = keys_before_focus_of(box_.box);
    }

    bool typed_before_box(quint64 timestamp) const { return box_.shown && timestamp <= box_.shown_at; }

    typeahead_holder() {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] { check(); });
    }

    void install() {
        if (installed_) return;
        installed_ = true;
        qApp->installEventFilter(this);
#ifdef TLV_TYPEAHEAD_XCB
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            make_keeper();
            rescue_ = new typeahead_x11_rescue(keeper_, [this] { post_check(); });
            qApp->installNativeEventFilter(rescue_);
        }
#endif
    }

    void make_keeper() {
        if (keeper_) return;
        keeper_ = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        keeper_->setObjectName(QStringLiteral("typeahead_keeper"));
        keeper_->setFocusPolicy(Qt::StrongFocus);
        keeper_->setGeometry(0, 0, 1, 1);
        // Shown from the start and while the program runs, so that it can take the focus at
        // once, before the window that has it goes.
        keeper_->show();
    }

    void hold(QKeyEvent* k) {
        // A shortcut must not act on the key now: the window it was meant for is not there yet.
        if (k->type() == QEvent::ShortcutOverride) {
            k->accept();
            return;
        }
        if (k->type() == QEvent::KeyRelease && k->isAutoRepeat()) return;
        typed_key t = typed_of(k);
        // Held while an action works: it goes on or is set aside with that action's keys.
        for (auto a = actions_.rbegin(); a != actions_.rend(); ++a)
            if (working(*a)) {
                t.action = a->id;
                break;
            }
        held_.push_back(t);
        post_check();
    }

    void post_check() {
        if (!timer_.isActive()) timer_.start();
        if (check_posted_) return;
        check_posted_ = true;
        QTimer::singleShot(0, this, [this] {
            check_posted_ = false;
            check();
        });
    }

    // The window that takes the user's typing now: the box on top, else the active window.
    static QWidget* input_window() {
        if (QWidget* modal = QApplication::activeModalWidget()) return modal;
        return QApplication::activeWindow();
    }

    // `w` is still shown and no other window takes the typing (the focus on its way back to it
    // from a box that has gone counts as its).
    bool still_under(const QWidget* w) const {
        if (!w || w == keeper_ || !w->isVisible()) return false;
        const QWidget* now = input_window();
        return !now || now == w || now == keeper_ || !now->isVisible();
    }

    bool ready() const {
        QWidget* w = input_window();
        if (!w || w == keeper_ || !w->isVisible() || !w->isActiveWindow()) return false;
        // A notice takes no key; a window whose action works takes its keys once it has ended.
        if (is_notice(w) || at_work(w)) return false;
        for (const coming& c : coming_) {
            if (c.window == w) return false;
            // The window the keys are leaving (a screen closing, modal or not) takes none.
            if (c.gap && c.from == w) return false;
            // A screen on its way: the keys are its own, not the one they reach meanwhile. A box
            // on top (its first question) takes them; a modal screen under it (the setup menu
            // a setup editor is opened from) does not.
            if (!QApplication::activeModalWidget()) return false;
            if (c.window && !qobject_cast<QDialog*>(c.window.data()) && !qobject_cast<QDialog*>(w)) return false;
        }
        return true;
    }

    void resolve() {
        std::vector<coming> still;
        for (coming& c : coming_) {
            const bool settled = depth_ <= c.depth;
            const qint64 age = c.since.elapsed();
            if (c.gap) {
                // Another window has the focus, or none came in the time a new window takes. While
                // the window left works on its close (a save, a question of its), the keys wait
                // for the window that comes after it, however long that takes: a box it asks is
                // not that window.
                QWidget* active = QApplication::activeWindow();
                const bool closing = c.from && c.from->isVisible() && at_work(c.from);
                const bool another = active && active != c.from && active != keeper_ && active->isVisible() &&
                                     !(closing && qobject_cast<QDialog*>(active));
                if (another || (age > typeahead_focus_wait_ms && !closing)) continue;
            } else if (!c.window) {
                continue; // closed
            } else if (age > typeahead_focus_wait_ms) {
                continue; // keys never wait longer than a new window takes to come and open
            } else if (settled && !c.window->isVisible()) {
                continue; // hidden, or loaded and not shown
            } else if (settled && c.window->isActiveWindow()) {
                continue; // it has the focus and its opening (the waits of its showing) has ended
            } else if (settled && !held_.empty() && !c.activated &&
                       (!QApplication::activeModalWidget() || QApplication::activeModalWidget() == c.window)) {
                // Shown and not given the focus (a box above it has gone): the keys typed are
                // for it, so it takes the focus as the window manager would give it.
                c.activated = true;
                c.window->activateWindow();
            }
            still.push_back(c);
        }
        coming_ = std::move(still);
    }

    void check() {
#ifdef TLV_TYPEAHEAD_XCB
        if (rescue_) rescue_->send();
#endif
        resolve();
        release_keyboard();
        // Keys wait with the focus nowhere else (the keeper has it, or no window of the program):
        // the screen last used takes them.
        if (!held_.empty() && coming_.empty() && !QApplication::activeModalWidget()) {
            QWidget* active = QApplication::activeWindow();
            if (!active || active == keeper_)
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w != keeper_ && w->isVisible() && w->windowType() == Qt::Window) {
                        w->activateWindow();
                        break;
                    }
        }
        // A box whose keys were set aside or typed into it and that went without an answer:
        // they go on all the same.
        if (!box_.box && !box_.keys.empty()) {
            std::vector<typed_key> keys = std::move(box_.keys);
            box_ = box_seen{};
            keep(std::move(keys));
        }
        if (std::any_of(typed_in_.begin(), typed_in_.end(), [](const typed_in_box& t) { return t.box.isNull(); })) {
            std::vector<typed_key> keys;
            take_typed_in([](const QWidget*) { return false; }, keys);
            keep(std::move(keys));
        }
        if (box_.box && box_.box->isActiveWindow()) box_shown();
        while (!held_.empty() && ready()) {
            // Typed on after a Yes that moved lines: they wait for the screen's cursor.
            if (moved_.cut != 0 && held_.front().timestamp > moved_.cut) break;
            const typed_key k = held_.front();
            held_.pop_front();
            if (box_.box && !box_.road && input_window() == box_.box && typed_before_box(k.timestamp)) {
                if (box_.typed_for) say_set_aside(counted(k) ? 1 : 0);
                else box_.keys.push_back(k);
            } else if (refusing_shown_now(input_window()) || refused_on(k.timestamp)) {
                // Held for a window that deletes: typed before it could take them.
                say_set_aside(counted(k) ? 1 : 0);
            } else {
                if (k.box != 0) note_given(k.box);
                if (k.timestamp) handled_at_ = k.timestamp;
                give(k);
            }
            resolve();
        }
        if (!holding() && !rescue_waiting() && !keyboard_kept_) timer_.stop();
    }

    bool rescue_waiting() const {
#ifdef TLV_TYPEAHEAD_XCB
        return rescue_ && (rescue_->waiting() || QGuiApplication::modalWindow());
#else
        return false;
#endif
    }

    // Under X11, once the window that has the focus is unmapped, the keys typed go to no window
    // of the program until the window manager gives the focus to another: the program's own
    // one-pixel window takes the X focus first, and what reaches it is held. The window manager
    // may still put the focus on a window of its own for a moment as it sees the window go (a
    // key typed then would reach no window of the program): until the next window has the
    // focus, the keyboard is the program's, the keys that would go elsewhere coming to the
    // one-pixel window.
    void keep_focus() {
#ifdef TLV_TYPEAHEAD_XCB
        if (!keeper_ || !keeper_->isVisible()) return;
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection()) return;
        // Straight to the X server, ahead of the window's unmapping: no moment without a focus.
        const auto keeper = static_cast<xcb_window_t>(keeper_->winId());
        xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_PARENT, keeper, XCB_CURRENT_TIME);
        // Keys for a window of the program still go to it (owner events); a refused grab (another
        // program holds the keyboard) leaves things as they were.
        xcb_grab_keyboard(x11->connection(), 1, keeper, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        xcb_flush(x11->connection());
        keyboard_kept_ = true;
        keyboard_kept_since_.start();
        if (!timer_.isActive()) timer_.start();
#endif
    }

    // The keyboard is given back once no window awaits the focus after one that went, or after
    // the time a new window takes to come.
    void release_keyboard() {
#ifdef TLV_TYPEAHEAD_XCB
        if (!keyboard_kept_) return;
        const bool awaited = std::any_of(coming_.begin(), coming_.end(), [](const coming& c) { return c.gap; });
        if (awaited && keyboard_kept_since_.elapsed() <= typeahead_focus_wait_ms) return;
        keyboard_kept_ = false;
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection()) return;
        xcb_ungrab_keyboard(x11->connection(), XCB_CURRENT_TIME);
        xcb_flush(x11->connection());
#endif
    }

    bool refusing_shown_now(const QWidget* w) const {
        return w && std::any_of(refusing_.begin(), refusing_.end(),
                                [w](const refusing& r) { return r.window == w && r.shown; });
    }

    void note_given(unsigned box) {
        if (std::find(given_boxes_.begin(), given_boxes_.end(), box) != given_boxes_.end()) return;
        given_boxes_.push_back(box);
        if (given_boxes_.size() > 16) given_boxes_.erase(given_boxes_.begin());
    }

    static void give(const typed_key& k) {
        QWidget* w = input_window();
        if (!w) return;
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != w) target = w->focusWidget();
        if (!target) target = w;
        if (k.type == QEvent::KeyPress &&
            qt_sendShortcutOverrideEvent(target, k.timestamp, k.key, k.modifiers, k.text, k.autorepeat, 1))
            return;
        QKeyEvent event(k.type, k.key, k.modifiers, k.text, k.autorepeat);
        event.setTimestamp(k.timestamp);
        QCoreApplication::sendEvent(target, &event);
    }

    std::vector<coming> coming_;
    std::deque<typed_key> held_;
    QTimer timer_;
    QPointer<QWidget> keeper_;
#ifdef TLV_TYPEAHEAD_XCB
    typeahead_x11_rescue* rescue_ = nullptr;
#endif
    box_seen box_;
    std::vector<typed_in_box> typed_in_;
    std::vector<action_state> actions_;
    std::vector<QPointer<QWidget>> notices_;
    std::vector<int> input_waits_; // the depths at which the waits for the user's typing began
    std::vector<refusing> refusing_;
    quint64 refused_run_at_ = 0;      // the last key of the run after a refused value; 0 none
    quint64 refused_from_ = 0;        // the last key before that run began
    std::size_t set_aside_count_ = 0; // keys set aside, to be said
    QTimer* set_aside_timer_ = nullptr; // says so once the typist pauses
    unsigned action_serial_ = 0;
    unsigned next_window_calls_ = 0;
    QPointer<QWidget> next_window_from_;
    std::vector<unsigned> given_boxes_; // boxes some of whose typed keys were given (the latest)
    quint64 latest_key_ = 0; // the time of the last key that reached a window of the program
    quint64 handled_at_ = 0; // the time of the last key given to the screen (held ones at their turn)
    bool answered_ahead_ = false; // the last box was answered by a key typed ahead of it
    quint64 latest_seen_ = 0; // the greatest time of a key seen (a shortcut's key among them)
    quint64 answered_at_ = 0; // the moment the last box followed was answered; 0 none
    unsigned answered_in_ = 0; // the action running when it was
    // Keys typed on after a Yes that moved lines, waiting for the screen's word on its cursor.
    struct moved_wait {
        quint64 cut = 0;     // the answer's moment; 0 none waiting
        unsigned action = 0; // the action whose end sets them aside when nothing was said
    } moved_;
    int depth_ = 0;
    bool installed_ = false;
    bool check_posted_ = false;
    bool keyboard_kept_ = false; // the keyboard is the program's while the next window comes
    QElapsedTimer keyboard_kept_since_;
};

} // namespace

void expect_window(QWidget* window) { typeahead_holder::instance().expect(window, false, false); }

void keys_for_next_window(QWidget* from) { typeahead_holder::instance().next_window(from); }

bool is_typeahead_keeper(const QWidget* w) { return typeahead_holder::instance().is_keeper(w); }

void expect_box(QWidget* box, bool road, bool typed_for) {
    typeahead_holder::instance().expect_box(box, road, typed_for);
}

void window_went_away(QWidget* window, bool keep_focus) {
    if (window) typeahead_holder::instance().box_gone(window);
    if (window && window->isActiveWindow()) typeahead_holder::instance().expect(window, true, keep_focus);
}

void expect_notice(QWidget* window) { typeahead_holder::instance().expect_notice(window); }

void keys_typed_ahead_not_for(QWidget* window) { typeahead_holder::instance().refuse_typed_ahead(window); }

void keys_typed_after_refused_value() { typeahead_holder::instance().refused_value(); }

void keys_typed_ahead_for_deleted() { typeahead_holder::instance().set_aside_for_moved(); }

void keys_typed_ahead_for_moved_lines() { typeahead_holder::instance().set_aside_for_moved(); }

void keys_typed_after_answer_go_on() { typeahead_holder::instance().moved_verdict(true); }

void keys_typed_ahead_not_for_answer() { typeahead_holder::instance().set_aside_not_for_answer(); }

void keep_keys_ahead(std::vector<typed_key> keys) { typeahead_holder::instance().keep(std::move(keys)); }

std::vector<typed_key> keys_of_typed_text(std::string_view typed) {
    std::vector<typed_key> keys;
    for (const char c : typed) {
        typed_key k;
        if (c == '\r') {
            k.key = Qt::Key_Return;
            k.text = QStringLiteral("\r");
        } else if (c == '\t') {
            k.key = Qt::Key_Tab;
            k.text = QStringLiteral("\t");
        } else {
            const QChar ch(ansi_to_unicode(static_cast<unsigned char>(c)));
            k.key = ch.toUpper().unicode();
            k.text = QString(ch);
        }
        keys.push_back(k);
        k.type = QEvent::KeyRelease;
        keys.push_back(k);
    }
    return keys;
}

void typed_into_box(QWidget* box, const typed_key& key) { typeahead_holder::instance().typed_in(box, key); }

bool typed_on_into_box(const QWidget* box, quint64 timestamp) {
    return typeahead_holder::instance().typed_on(box, timestamp);
}

bool take_keys_typed_into_box(unsigned box) { return typeahead_holder::instance().take_box(box); }

bool keys_held_ahead() { return typeahead_holder::instance().holding(); }

typeahead_action::typeahead_action(QWidget* at)
    : id_(typeahead_holder::instance().begin_action(at)),
      next_window_calls_(typeahead_holder::instance().next_window_calls()) {}

typeahead_action::~typeahead_action() {
    if (!ended_) typeahead_holder::instance().end_action(id_, true, {}, nullptr);
}

bool typeahead_action::keys_wait() const { return typeahead_holder::instance().action_waits(id_); }

bool typeahead_action::left(const QWidget* from) const {
    const typeahead_holder& h = typeahead_holder::instance();
    return from && h.next_window_calls() != next_window_calls_ && h.next_window_from() == from->window();
}

void typeahead_action::end(bool went_on, std::vector<typed_key> held, const QWidget* stayed) {
    if (ended_) return;
    ended_ = true;
    typeahead_holder::instance().end_action(id_, went_on, std::move(held), stayed ? stayed->window() : nullptr);
}

typeahead_input_wait::typeahead_input_wait() { typeahead_holder::instance().input_wait(true); }

typeahead_input_wait::~typeahead_input_wait() { typeahead_holder::instance().input_wait(false); }

void typeahead_wait_begins() { typeahead_holder::instance().wait_begins(); }

void typeahead_wait_ends() { typeahead_holder::instance().wait_ends(); }

} // namespace tlv
