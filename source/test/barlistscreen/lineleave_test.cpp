// The checks made when the cursor leaves a line, on a list of 60 lines (more than two pages of
// 25 rows) driven by real keys and the mouse: each check is about the line left, whatever paged
// the grid, its boxes name that line, no other line is checked, and moving saves nothing new.
#include "barlistscreen/lineproc_fixture.h"

#include "common/files.h"
#include "common/text.h"
#include "platform/typeahead.h"
#include "records/fieldtable.h"
#include "store/wholefile.h"
#include "support/window_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tlv {
namespace {

// A T1 with A to E and no G, its length its legs'.
void nohook(barline& b) {
    b.typ = "T1";
    b.dim = test::dims_of("A8 B48 C72 D48 E72");
    b.taglen = b.cutlen = 248;
}

// Sixty lines of #4, #5 and #6 bars, straight but for sound type 17 lines every tenth line
// from line 5 on, and four that rightly warn when left: 16 and 26 (type 17 with an E), 36 and
// 37 (T1 with A to E and no G).
std::vector<barline> shoplist() {
    std::vector<barline> lines(1);
    const char* sizes[] = {"4", "5", "6"};
    for (int i = 1; i <= 60; ++i) {
        const char* size = sizes[i % 3];
        barline b = test::bar(size, i % 9 + 1);
        b.taglen = 480 + 4 * i;
        b.cutlen = b.taglen;
        b.mark = (std::string(size) + "A" + std::to_string(i)).c_str();
        if (i % 10 == 5) {
            b.typ = "17";
            b.dim = test::dims_of("B24 C12 D24");
            b.taglen = b.cutlen = 60; // its legs, out to out
        }
        lines.push_back(b);
    }
    for (int i : {16, 26}) {
        lines[static_cast<std::size_t>(i)].typ = "17";
        lines[static_cast<std::size_t>(i)].dim = test::dims_of("B24 C12 D24 E6");
    }
    for (int i : {36, 37}) nohook(lines[static_cast<std::size_t>(i)]);
    return lines;
}

class lineleave_test : public test::lineproc_screen {
  protected:
    std::string path;
    std::string before; // the list file as the screen saves it on opening

    lineleave_test() {
        cfg.parmlen343 = 352; // the widest bent bar the shop bends
        cfg.parmline69 = -1;  // no automatic save in the middle of a test
    }
    void openlist(std::vector<barline> lines = shoplist()) {
        open(1, std::move(lines));
        path = barlistfilepath("1234-1");
        EXPECT_TRUE(screen->savebarlst(false));
        before = read_whole_file(path).bytes;
        showscreen();
    }
    // The boxes leaving line n raises, in order.
    static void expect_left(scripted_dialogs& dialogs, int n) {
        const std::string title = "Line " + std::to_string(n) + " WARNING!";
        if (n == 16 || n == 26) {
            dialogs.expect_message("Warning: Bend dimension letter E is not appropriate for bend type 17", vbOK, title);
        } else if (n == 36 || n == 37) {
            dialogs.expect_message("Warning: Type T1, Missing Hook Dimension. A or G is missing!", vbOK, title)
                .expect_message("Turn OFF checking of lines with a Short Hook Length?", vbNo,
                                std::string("Short Hook Length"));
        }
    }
    std::int32_t cursorline() { return screen->barlineforgridrow(screen->zgrid().active_row()); }
    static void key(int qt_key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(qt_key), mods);
    }
    static void type(const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
    }
    // Keys as the fast typist's are written ("\t" Tab, "\x1f" Down), typed one by one into the
    // focused control, each acted on before the next.
    static void type_slowly(const QString& keys) {
        for (const QChar c : keys) {
            if (c == u'\t') key(Qt::Key_Tab);
            else if (c == u'\x1f') key(Qt::Key_Down);
            else QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
        }
    }
    void click(int row, int col) {
        spreadgrid& g = screen->zgrid();
        QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, {}, g.mapTo(screen.get(), g.cell_rect(row, col).center()));
    }
    static std::vector<std::string> titles(const scripted_dialogs& d) {
        std::vector<std::string> out;
        for (const auto& p : d.shown()) out.push_back(p.title);
        return out;
    }
};

TEST_F(lineleave_test, EveryWayOfLeavingALineChecksThatLineAndNoOther) {
    using keys = std::function<void()>;
    struct leave_case {
        const char* what;
        int from;              // the line the cursor is put on first
        keys moves;
        std::vector<int> left; // the lines whose checks raise boxes, in order
        int to;                // the line the cursor ends on
    };
    const leave_case cases[] = {
        {"Ctrl+End from line 1", 1, [] { key(Qt::Key_End, Qt::ControlModifier); }, {}, 60},
        {"End End from line 1", 1, [] { key(Qt::Key_End), key(Qt::Key_End); }, {}, 60},
        {"Ctrl+End from line 26", 26, [] { key(Qt::Key_End, Qt::ControlModifier); }, {26}, 60},
        {"Ctrl+Home from line 51", 51, [] { key(Qt::Key_Home, Qt::ControlModifier); }, {}, 1},
        {"Home Home from line 51", 51, [] { key(Qt::Key_Home), key(Qt::Key_Home); }, {}, 1},
        {"Ctrl+Home from line 36", 36, [] { key(Qt::Key_Home, Qt::ControlModifier); }, {36}, 1},
        {"Page Down from line 11", 11, [] { key(Qt::Key_PageDown); }, {}, 26},
        {"Page Down from line 16", 16, [] { key(Qt::Key_PageDown); }, {16}, 26},
        {"Page Up from line 37", 37, [] { key(Qt::Key_PageUp); }, {37}, 1},
        {"Page Up from line 51", 51, [] { key(Qt::Key_PageUp); }, {}, 26},
        {"Down on the last row, twice", 25, [] { key(Qt::Key_Down), key(Qt::Key_Down); }, {26}, 27},
        {"Up on the first row", 26, [] { key(Qt::Key_Up); }, {26}, 25},
        {"the mouse on another page, the page scrolled by the bar", 37,
         [this] {
             screen->vsbCurrenttopindex()->triggerAction(QAbstractSlider::SliderPageStepSub);
             ASSERT_EQ(screen->top(), 1);
             click(3, 15);
         },
         {37}, 3},
    };
    for (const leave_case& c : cases) {
        SCOPED_TRACE(c.what);
        scripted_dialogs d;
        openlist();
        if (HasFatalFailure()) return;
        screen->zactivateindex(c.from, screen->Leftmostcolpermode());
        ASSERT_EQ(cursorline(), c.from);
        ASSERT_TRUE(d.shown().empty()) << "line 1 is sound";
        for (int n : c.left) expect_left(d, n);
        c.moves();
        EXPECT_EQ(cursorline(), c.to);
        EXPECT_EQ(d.remaining(), 0u) << "the line left was checked";
        std::vector<std::string> want;
        for (int n : c.left) {
            want.push_back("Line " + std::to_string(n) + " WARNING!");
            if (n == 36 || n == 37) want.push_back("Short Hook Length");
        }
        EXPECT_EQ(titles(d), want);
        // Nothing was typed: the list saves as it was read, byte for byte.
        EXPECT_EQ(screen->linecount(), 60);
        EXPECT_TRUE(screen->savebarlst(true));
        const std::string after = read_whole_file(path).bytes;
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(std::mismatch(after.begin(), after.end(), before.begin(), before.end()).first - after.begin(),
                  static_cast<std::ptrdiff_t>(after.size()))
            << "the first byte saved differently";
        screen->hide();
        screen.reset();
    }
}

// Ctrl+End typed before the list has opened: line 1 is left, which is sound, so no box comes
// (not the warning of the line the last page shows on its first row).
TEST_F(lineleave_test, CtrlEndTypedAheadOfTheOpeningChecksOnlyLineOne) {
    open(1, shoplist());
    QCoreApplication::postEvent(screen->zgrid().focusProxy() ? screen->zgrid().focusProxy() : &screen->zgrid(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier));
    showscreen();
    QTest::qWait(50);
    EXPECT_EQ(cursorline(), 60);
    EXPECT_EQ(titles(dialogs), std::vector<std::string>{});
}

// New lines typed at the foot of the list: each Down leaves the line just typed, which is
// sound, so no box comes; Down past the first empty line stays on it, and what is typed there
// is the next line, with no blank line saved before it.
TEST_F(lineleave_test, LinesTypedAtTheFootCheckOnlyThemselvesAndLeaveNoBlankLine) {
    openlist();
    if (HasFatalFailure()) return;
    std::vector<barline> list(1);
    ASSERT_TRUE(fgetahbarlst(path, list, true));
    key(Qt::Key_End, Qt::ControlModifier);
    for (const char* qty : {"7", "8", "9"}) {
        key(Qt::Key_Down);
        type(qty);
    }
    key(Qt::Key_Down);
    EXPECT_EQ(cursorline(), 64);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(cursorline(), 64) << "Down past the first empty line stays there";
    EXPECT_EQ(screen->linecount(), 64);
    type("4");
    key(Qt::Key_Up);
    EXPECT_EQ(titles(dialogs), std::vector<std::string>{});
    EXPECT_TRUE(screen->savebarlst(true));
    std::vector<barline> saved(1);
    ASSERT_TRUE(fgetahbarlst(path, saved, true));
    ASSERT_EQ(saved.size(), 65u) << "61..64 typed, no blank line between";
    for (int i = 1; i <= 60; ++i)
        EXPECT_EQ(encode_record(saved[static_cast<std::size_t>(i)]), encode_record(list[static_cast<std::size_t>(i)]))
            << "line " << i;
    const int qty[] = {7, 8, 9, 4};
    for (int i = 61; i <= 64; ++i) EXPECT_EQ(saved[static_cast<std::size_t>(i)].qty, qty[i - 61]) << "line " << i;
}

// Leaving line 60, a T1 with A to E and no G, raises two boxes in a row: "Line 60 WARNING!" and
// the "Short Hook Length" question. The typist goes on with lines 61 and 62 meanwhile, as the
// window system gives the keys: some while each box comes up, some into each box before it is
// seen to be there, then Return answers each (the question's default, No). Every key goes on,
// once, in order, into the line it was typed for: the list saved is byte for byte the one saved
// when the same keys are typed slowly with each box answered as it comes.
TEST_F(lineleave_test, KeysTypedAcrossTwoBoxesOfALineLeftGoIntoTheLinesTypedOnce) {
    std::vector<barline> lines = shoplist();
    nohook(lines[60]);
    const QString line61 = QStringLiteral("8\t6\t15-0\t\t6F61\x1f");
    const QString line62 = QStringLiteral("4\t4\t8-0\t\t4F62\x1f");
    const auto saved_bytes = [this] {
        EXPECT_TRUE(screen->savebarlst(true));
        return read_whole_file(path).bytes;
    };

    // Slowly: each key acted on, each box answered as it comes.
    std::string slow;
    {
        scripted_dialogs d;
        openlist(lines);
        if (HasFatalFailure()) return;
        d.expect_message("Warning: Type T1, Missing Hook Dimension. A or G is missing!", vbOK, "Line 60 WARNING!")
            .expect_message("Turn OFF checking of lines with a Short Hook Length?", vbNo, std::string("Short Hook Length"));
        screen->zactivateindex(60, screen->Leftmostcolpermode());
        type_slowly(QStringLiteral("\x1f") + line61 + line62);
        EXPECT_EQ(d.remaining(), 0u);
        EXPECT_EQ(cursorline(), 63);
        slow = saved_bytes();
        screen->hide();
        screen.reset();
    }
    std::vector<barline> saved(1);
    ASSERT_TRUE(fgetahbarlst(path, saved, true));
    ASSERT_EQ(saved.size(), 63u);
    struct want_line {
        int line, qty;
        const char* size;
        std::int32_t taglen;
        const char* mark;
    };
    for (const want_line w : {want_line{61, 8, "6", 720, "6F61"}, want_line{62, 4, "4", 384, "4F62"}}) {
        SCOPED_TRACE(w.line);
        const barline& b = saved[static_cast<std::size_t>(w.line)];
        EXPECT_EQ(b.qty, w.qty);
        EXPECT_EQ(trimvalue(b.szgr), w.size);
        EXPECT_EQ(b.taglen, w.taglen);
        EXPECT_EQ(trimvalue(b.mark), w.mark);
    }

    // Fast, by real boxes: the keys split across them as a typist's come.
    openlist(lines);
    if (HasFatalFailure()) return;
    std::vector<barline> before_lines(1);
    ASSERT_TRUE(fgetahbarlst(path, before_lines, true));
    screen->zactivateindex(60, screen->Leftmostcolpermode());
    tlv::dialogs* const scripted = &ui();
    install_dialogs(&qt_dialogs());
    {
        test::fast_typist typist(screen->windowHandle(),
                                 {{line61.left(3), line61.mid(3) + line62.left(1)}, {line62.mid(1, 4), line62.mid(5)}});
        typist.type(QStringLiteral("\x1f"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return typist.answered() == 2 && !keys_held_ahead(); }, 5000));
        EXPECT_EQ(typist.titles(), (std::vector<QString>{"Line 60 WARNING!", "Short Hook Length"}));
    }
    install_dialogs(scripted);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(cursorline(), 63);
    EXPECT_EQ(take_message_typeahead(), "") << "nothing given twice";
    const std::string fast = saved_bytes();
    EXPECT_EQ(fast.size(), slow.size());
    EXPECT_EQ(std::mismatch(fast.begin(), fast.end(), slow.begin(), slow.end()).first - fast.begin(),
              static_cast<std::ptrdiff_t>(fast.size()))
        << "the first byte saved differently";
    std::vector<barline> fast_lines(1);
    ASSERT_TRUE(fgetahbarlst(path, fast_lines, true));
    ASSERT_EQ(fast_lines.size(), 63u);
    for (int i = 1; i <= 62; ++i)
        EXPECT_EQ(encode_record(fast_lines[static_cast<std::size_t>(i)]),
                  encode_record(i <= 60 ? before_lines[static_cast<std::size_t>(i)] : saved[static_cast<std::size_t>(i)]))
            << "line " << i;
}

// The page scrolled by the user with the scroll bar (its trough, the wheel), then keys typed:
// the cursor stays on the line it stood on. It follows that line while the page shows it;
// where the page no longer shows it, the first key brings its page back. What is typed goes
// into that line only, a pending edit is stored before the page moves, and no line is checked
// that the cursor did not leave (line 36, a warning line, stands on row 11 of the next page).
TEST_F(lineleave_test, ScrollBarMovesThePageNotTheLineTyped) {
    using action = std::function<void(QScrollBar&)>;
    const action wheel_down = [](QScrollBar& bar) {
        QWheelEvent w(QPointF(4, 40), bar.mapToGlobal(QPointF(4, 40)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&bar, &w);
    };
    const action trough_down = [](QScrollBar& bar) {
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, bar.height() - bar.width() - 4));
    };
    struct scroll_case {
        const char* what;
        const char* before; // typed on line 11 before the scroll, not yet stored
        action scroll;
        int top;            // the page's first line after the scroll
        const char* keys;   // typed after it: digits, t for Tab, d for Down
        int to;             // the line the cursor ends on
        int top_after;      // the page's first line then
    };
    const scroll_case cases[] = {
        {"the wheel: the line stays on the page", "", wheel_down, 4, "7t", 11, 4},
        {"the trough: the line leaves the page, the first key brings it back", "", trough_down, 26, "7t", 11, 1},
        {"the trough, then Down: from the line stood on", "", trough_down, 26, "7d", 12, 1},
        {"typed, then the wheel: the edit is stored first", "7", wheel_down, 4, "t", 11, 4},
        {"typed, then the trough", "7", trough_down, 26, "t", 11, 1},
    };
    for (const scroll_case& c : cases) {
        SCOPED_TRACE(c.what);
        scripted_dialogs d;
        openlist();
        if (HasFatalFailure()) return;
        std::vector<barline> list(1);
        ASSERT_TRUE(fgetahbarlst(path, list, true));
        screen->zactivateindex(11, screen->Leftmostcolpermode());
        ASSERT_EQ(cursorline(), 11);
        type(c.before);
        QScrollBar& bar = *screen->vsbCurrenttopindex();
        c.scroll(bar);
        EXPECT_EQ(screen->top(), c.top);
        if (c.top == 4) {
            EXPECT_EQ(cursorline(), 11) << "the cursor follows its line";
        }
        for (const char* k = c.keys; *k; ++k) {
            if (*k == 't') key(Qt::Key_Tab);
            else if (*k == 'd') key(Qt::Key_Down);
            else type(std::string(1, *k).c_str());
        }
        EXPECT_EQ(cursorline(), c.to);
        EXPECT_EQ(screen->top(), c.top_after);
        EXPECT_EQ(titles(d), std::vector<std::string>{}) << "line 11 is sound and no other line was left";
        EXPECT_TRUE(screen->savebarlst(true));
        std::vector<barline> saved(1);
        ASSERT_TRUE(fgetahbarlst(path, saved, true));
        ASSERT_EQ(saved.size(), 61u);
        EXPECT_EQ(saved[11].qty, 7);
        for (int i = 1; i <= 60; ++i)
            if (i != 11) {
                EXPECT_EQ(encode_record(saved[static_cast<std::size_t>(i)]), encode_record(list[static_cast<std::size_t>(i)]))
                    << "line " << i;
            }
        screen->hide();
        screen.reset();
    }
}

} // namespace
} // namespace tlv
