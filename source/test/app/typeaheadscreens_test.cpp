// Keys typed ahead into each screen of the master menu as it opens, at the installation of a
// first start: the command's key, then at once the keys of a line, given as the window system
// gives them (to the window that has the focus when each comes, each with its time) while the
// screen is made, shown and given the focus; and keys typed while a box a typed value raises
// comes up. Each cell holds what was typed, once, in order; the file the screen saves holds it,
// and every other record of it is as it was, byte for byte.
#include "app/typeahead_fixture.h"

#include "barlistscreen/frmbarlst.h"

#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace tlv {

// ---- the jobs screen in each mode -----------------------------------------------------------------

TEST_F(typeahead_screens_test, the_jobs_screen_of_each_mode_takes_a_job_line_typed_as_its_command_is_pressed) {
    const struct {
        char command;
        const char* mode;
        const char* file;
        int jobs; // on file before
        const char* job;
    } modes[] = {
        {'B', "barlisting", "C:\\TALVERN\\DATA\\jobmas.TXT", 2, "W5830"},
        {'D', "detailing", "C:\\TALVERN\\DATA\\jobmas.TXT", 3, "W5831"}, // the same file, the job above on it
        {'E', "estimating", "C:\\TALVERN\\DATA\\ejobmas.TXT", 1, "E5832"},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        const std::string before = read(m.file);
        constexpr std::size_t slot = 1000;
        std::vector<std::string> cells;
        EXPECT_TRUE(typeahead(m.command, "frmJobmaster",
                              "{End}{End}{Down}" + QString::fromLatin1(m.job) + "\tVesterhavn Kaiwall Blk C\tLindqvist Anlegg & Betong\tI\tI\t",
                              [&](form& f) {
                                  spreadgrid* g = f.findChild<spreadgrid*>();
                                  ASSERT_NE(g, nullptr);
                                  const int row = g->active_row();
                                  for (int col = 1; col <= 3; ++col) cells.push_back(g->text(row, col));
                              }));
        EXPECT_EQ(cells, (std::vector<std::string>{m.job, "Vesterhavn Kaiwall Blk C", "Lindqvist Anlegg & Betong"}));
        app.barlistingmode = m.command == 'B' || m.command == 'D';
        app.estimatingmode = m.command == 'E';
        std::vector<jobline> saved(2);
        EXPECT_TRUE(fgetahjoblst(saved));
        ASSERT_EQ(saved.size(), static_cast<std::size_t>(m.jobs + 2));
        const jobline& typed = saved.back();
        EXPECT_EQ(trimvalue(typed.Jobnumber), m.job);
        EXPECT_EQ(trimvalue(typed.Jobname), "Vesterhavn Kaiwall Blk C");
        EXPECT_EQ(trimvalue(typed.customer), "Lindqvist Anlegg & Betong");
        const std::string after = read(m.file);
        // One slot more; the jobs on file are as they were but for the count stamp that the
        // first and the last slot carry (its marker and count, 4 bytes).
        EXPECT_EQ(after.size(), before.size() + slot);
        constexpr std::size_t stampat = 937, stampsize = 4;
        for (std::size_t at = 0; at < before.size(); at += slot) {
            SCOPED_TRACE(at / slot + 1);
            EXPECT_EQ(after.substr(at, stampat), before.substr(at, stampat));
            EXPECT_EQ(after.substr(at + stampat + stampsize, slot - stampat - stampsize),
                      before.substr(at + stampat + stampsize, slot - stampat - stampsize));
        }
        app.barlistingmode = app.estimatingmode = app.detailingmode = false;
        // The master menu is back, with the focus, for the next mode.
        EXPECT_TRUE(ahead_wait([&] { return QApplication::activeWindow() == menu.get(); }, 3000));
    }
}

// ---- the estimate ----------------------------------------------------------------------------

// From the estimating jobs screen the estimate list of the job is opened by its button's letter
// and an estimate line typed at once: code, sign and times left empty, 12 of size 5 at 20 ft.
TEST_F(typeahead_screens_test, the_estimate_takes_the_line_typed_as_it_opens) {
    std::string row;
    EXPECT_TRUE(typeahead('E', "frmJobmaster", "", [&](form& jobs) {
        EXPECT_TRUE(typeahead(jobs.access_letter("cmdMenubutton"), "frmBarlst", "\t\t\t12\t5\t20\t",
                              [&](form& f) { row = aheadrow(f, 21); }));
    }));
    EXPECT_EQ(row, "row 1 col 21: [] [] [] [] [] [] [] [] [1] [] [] [] [] [] [12 ] [  5] [] [   20-00 ] [] [] []");
    app.estimatingmode = true;
    std::vector<barline> lines;
    EXPECT_TRUE(fgetahbarlst("E1", lines, true));
    app.estimatingmode = false;
    ASSERT_EQ(lines.size(), 2u) << "one line, nothing typed twice";
    EXPECT_EQ(lines[1].qty, 12);
    EXPECT_EQ(trimvalue(lines[1].szgr), "5");
    EXPECT_EQ(lines[1].taglen, 960) << "20 ft in quarter inches";
}

// ---- the setup editors ------------------------------------------------------------------------

// From the setup menu (itself opened by its letter) each editor opened by its letter takes the
// keys typed as it opens, moving keys and all, not the setup menu under it; the file it saves
// holds them, and every other line of it is as it was.
TEST_F(typeahead_screens_test, the_materials_and_preferences_editors_take_the_keys_typed_as_they_open) {
    const struct {
        char letter;
        const char* screen;
        const char* typed;
        std::string (*file)();
        std::size_t record;  // the length of its records (0: lines ending in CR LF)
        int line;            // the record typed into (1-based; the materials: the line the keys reach)
        const char* row;     // the grid's active row once the keys are in
        std::vector<std::string> fields; // the fields of that record, as the editor reads them
    } editors[] = {
        {'M', "frmMaterial", "{End}{End}{Down}A\tB\tCHAIR", materialfilepath, 150, 0,
         "row 10 col 3: [A] [B] [CHAIR]", {"A", "B", "CHAIR"}},
        {'S', "frmGetparms", "{Down}{Down}{Down}189\r", parmsfilepath, 0, 4,
         "row 5 col 2: [Character for a quarter inch] []", {"Character for a half inch", "189"}},
    };
    const auto records = [](const std::string& text, std::size_t size) {
        std::vector<std::string> out;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = size ? at + size : text.find("\r\n", at);
            out.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
            at = end == std::string::npos ? text.size() : end + (size ? 0 : 2);
        }
        return out;
    };
    for (const auto& e : editors) {
        SCOPED_TRACE(e.screen);
        const bool materials = std::string_view(e.screen) == "frmMaterial";
        const std::vector<std::string> was = records(read(e.file()), e.record);
        ASSERT_GE(was.size(), 10u) << e.file();
        std::string row;
        int line = e.line;
        if (materials) dialogs.expect_message("have been Saved", vbOK);
        EXPECT_TRUE(typeahead('S', "frmSetup", "", [&](form&) {
            EXPECT_TRUE(typeahead(e.letter, e.screen, QString::fromLatin1(e.typed),
                                  [&](form& f) {
                                      row = aheadrow(f, static_cast<int>(e.fields.size()));
                                      if (auto* m = qobject_cast<frmMaterial*>(&f)) line = m->matlineforgridrow(m->grid().active_row());
                                  }));
        }));
        EXPECT_EQ(row, e.row);
        const std::vector<std::string> now = records(read(e.file()), e.record);
        ASSERT_EQ(now.size(), was.size());
        for (std::size_t i = 0; i < was.size(); ++i) {
            if (materials && static_cast<int>(i) == line && isblank(was[i])) {
                EXPECT_EQ(now[i].substr(0, 5), "A ACC") << "the accessories line a save adds to a table without one";
            } else if (static_cast<int>(i) + 1 != line) {
                EXPECT_EQ(now[i], was[i]) << "record " << i + 1;
            }
        }
        std::vector<std::string> fields;
        if (materials) {
            fgetahmaterials();
            EXPECT_TRUE(isblank(was[static_cast<std::size_t>(line - 1)])) << "a line that was empty";
            for (int col = 1; col <= 3; ++col) fields.push_back(matfieldtext(line, col));
        } else {
            const std::string& typed = now[static_cast<std::size_t>(line - 1)];
            fields = {trimvalue(typed.substr(0, 40)), trimvalue(typed.substr(40))};
        }
        EXPECT_EQ(fields, e.fields);
    }
}

// ---- the shipment screen ------------------------------------------------------------------------

// INVOICE, then at once N (the next shipper) Return and the job number Return: the shipper is
// claimed, the job is its job, and the keys go on to the next box.
TEST_F(typeahead_screens_test, the_shipment_screen_takes_the_shipper_and_job_typed_as_it_opens) {
    dialogs.expect_message("Shipper Not Found - Add It To File?", vbYes);
    std::string boxes;
    EXPECT_TRUE(typeahead('I', "zzzship", "N\r6101\r", [&](form& f) {
        boxes = f.textbox("txtShipperno")->text().toStdString() + " / " + f.textbox("txtJobno")->text().toStdString() +
                " / " + (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
    }));
    EXPECT_EQ(boxes, "1 / 6101 / cboLoadcolor");
    shiprec saved{};
    ASSERT_TRUE(fgetshiprec("1", saved));
    EXPECT_EQ(trimvalue(saved.jobno), "6101");
    EXPECT_EQ(trimvalue(saved.customer), "O'Brien & Sons \"North\" Lt");
}

// The job number typed while the new shipper is being opened (the screen rests a moment after
// it, the typist does not) is taken when the Return after it leaves the box: the job is the
// shipper's and the keys go on to the next box, never back into the job number.
TEST_F(typeahead_screens_test, the_job_typed_while_a_new_shipper_opens_is_taken_by_the_return_after_it) {
    dialogs.expect_message("Shipper Not Found - Add It To File?", vbYes);
    bool typed = false;
    clk.on_events = [&] {
        form* f = shownform("zzzship");
        if (typed || !f || dialogs.remaining() != 0 || f->textbox("txtShipperno")->text() != u"1") return;
        typed = true;
        typist.type(QStringLiteral("6101\r"));
    };
    std::string boxes;
    EXPECT_TRUE(typeahead('I', "zzzship", "", [&](form& f) {
        // The screen is there and ready: N and Return, the question answered Yes.
        typist.type(QStringLiteral("N\r"));
        ahead_wait([] { return !keys_held_ahead(); }, 3000);
        boxes = aheadplace(f, 0) + " / " + f.textbox("txtCustomer")->text().toStdString();
    }));
    clk.on_events = {};
    EXPECT_TRUE(typed);
    EXPECT_EQ(boxes, "1 / 6101 / cboLoadcolor / O'Brien & Sons \"North\" Lt");
}

// INVOICE, then at once N and Return twice, as the shipment screen's road goes: the second Return,
// typed before "Shipper Not Found - Add It To File?" could be seen, answers it (Yes, chosen at
// first) and moves nothing: the cursor waits in Our Job Number, where the Down typed after it
// opens the jobs list.
TEST_F(typeahead_screens_test, the_return_typed_ahead_for_the_new_shipper_question_answers_it) {
    tlv::dialogs* const previous = &ui();
    install_dialogs(&qt_dialogs());
    // A box left up (a Return that did not answer it) is closed, so the test ends.
    QTimer stuck;
    QObject::connect(&stuck, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
    });
    stuck.start(6000);
    std::string place, title;
    struct titles : QObject {
        std::string* into = nullptr;
        bool eventFilter(QObject* watched, QEvent* e) override {
            if (e->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
                *into += static_cast<QWidget*>(watched)->windowTitle().toStdString() + ";";
            return false;
        }
    } seen;
    seen.into = &title;
    qApp->installEventFilter(&seen);
    int listed = -1; // the lines of the jobs list Down opened; -1 not shown
    EXPECT_TRUE(typeahead('I', "zzzship", "N\r\r{Down}", [&](form& f) {
        place = aheadplace(f, 0);
        if (QListWidget* jobs = f.list("lstContractorjobjobno"); jobs && jobs->isVisible()) listed = jobs->count();
    }));
    qApp->removeEventFilter(&seen);
    install_dialogs(previous);
    EXPECT_EQ(title, "1;") << "one question, of shipper 1";
    EXPECT_EQ(place, "1 /  / txtJobno");
    EXPECT_EQ(listed, 2) << "Down in Our Job Number opens the jobs list: 6101 and 6102";
    shiprec saved{};
    EXPECT_TRUE(fgetshiprec("1", saved)) << "the shipper was added";
}

// ---- keys across a box a typed value raises ---------------------------------------------------------

namespace {

// Types the keys across the first message box that comes up: `during` while it comes (typed
// into the screen, before the box could be seen), `answer` into the box once it has the focus.
// A box that follows it (the one that says how many keys typed ahead were not used) is read and
// answered by Return; its text is kept. (Posted calls, not a timer: the box may come up inside a
// timer's call, where Qt fires no other timer.)
struct box_typist : QObject {
    ahead_typist* typist = nullptr;
    std::vector<ahead_key> during, answer;
    bool shown = false, answered = false;
    QString title;
    QPointer<QWidget> box;
    std::vector<std::string> later; // the texts of the boxes that followed, answered
    QPointer<QMessageBox> next;
    void answer_when_seen(QPointer<QWidget> which, const std::vector<ahead_key>& keys) {
        if (!which) return;
        if (QApplication::activeModalWidget() != which || !which->isActiveWindow() ||
            QGuiApplication::focusWindow() != which->windowHandle()) {
            QMetaObject::invokeMethod(this, [this, which, &keys] { answer_when_seen(which, keys); }, Qt::QueuedConnection);
            return;
        }
        if (which == box) answered = true;
        else if (auto* m = qobject_cast<QMessageBox*>(which.data())) later.push_back(m->text().toStdString());
        typist->clock += 2000; // the typist reads the box first
        typist->type(keys);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* m = qobject_cast<QMessageBox*>(watched);
        if (e->type() != QEvent::Show || !m) return false;
        if (!shown) {
            shown = true;
            box = m;
            title = box->windowTitle();
            typist->type(during);
            QMetaObject::invokeMethod(this, [this] { answer_when_seen(box, answer); }, Qt::QueuedConnection);
        } else if (m != box && m != next) {
            next = m;
            static const std::vector<ahead_key> enter = ahead_keys(QStringLiteral("\r"));
            QMetaObject::invokeMethod(this, [this, which = QPointer<QWidget>(m)] { answer_when_seen(which, enter); },
                                      Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace


// On each screen a typed value raises a box (a character the files cannot keep, an empty job
// number, a size not in the materials, a category not taken, a shipper not on file); the typist
// goes on while it comes up, then answers it by Return once it can be seen. What was typed while
// it came goes on where it was typed for, after the answer, once; then the keys typed after.
TEST_F(typeahead_screens_test, keys_typed_while_a_box_a_typed_value_raises_comes_up_go_on_where_they_were_typed_for) {
    tlv::dialogs* const previous = &ui();
    struct step {
        char letter; // 0: the letter of the jobs screen's hand-on button (Releases, Estimate List)
        const char* screen;
    };
    const struct {
        const char* name;
        std::vector<step> road; // from the master menu, the last the screen typed into
        const char* place;      // typed ahead as it opens
        const char* box;        // the keys that raise the box
        const char* during;     // typed while it comes up
        const char* after;      // typed once it is answered
        int cols;
        const char* title; // the box's
        const char* shown; // where the keys went
        const char* answer = "\r"; // typed into the box once it can be seen
        const char* unused = nullptr; // what the box after it says of the keys not used
    } cases[] = {
        {"a character no file keeps, in a job name", {{'B', "frmJobmaster"}}, "{End}{End}{Down}W5833\tx", "\u015D",
         "abcd", "ef\tC\tI\tI\t", 3, "Character Not Taken", "row 3 col 6: [W5833] [xabcdef] [C]"},
        // The cursor is kept where the box was raised: what was typed on for the next cell is
        // not used, and the typist, having read the box, types it again.
        {"an empty job number, estimating", {{'E', "frmJobmaster"}}, "{End}{End}{Down}", "\t", "Vesterhavn",
         "E5834\tVesterhavn\tC\tI\tI\t", 3, "Talvern", "row 2 col 8: [E5834] [Vesterhavn] [C]", "\r",
         "10 keys typed ahead were not used"},
        {"a size not in the materials, in the estimate", {{'E', "frmJobmaster"}, {0, "frmBarlst"}}, "\t\t\t12\t", "20\t",
         "20\tA1", "5\t20\t", 21, "Talvern",
         "row 1 col 21: [] [] [] [] [] [] [] [] [1] [] [] [] [] [] [12 ] [  5] [] [   20-00 ] [] [] []", "\r",
         "5 keys typed ahead were not used"},
        {"a category the materials do not take", {{'S', "frmSetup"}, {'M', "frmMaterial"}}, "{End}{End}{Down}", "X\t",
         "B\tCHAIR", "", 3, "Material File", "row 10 col 3: [] [B] [CHAIR]"},
        {"a character no file keeps, in a preference", {{'S', "frmSetup"}, {'S', "frmGetparms"}}, "{Down}{Down}{Down}18",
         "\u015D", "9", "\r{Up}", 2, "Character Not Taken", "row 4 col 2: [Character for a half inch] [189]"},
        // Y and N inside a number: refused as Enter leaves the line, which keeps its value; the
        // N typed on goes to the next line, where the Enter had taken the cursor.
        {"a number its line does not take, in a preference", {{'S', "frmSetup"}, {'S', "frmGetparms"}},
         "{Down}{Down}{Down}{Down}{Down}{Down}", "1Y\r", "N", "\r{Up}{Up}", 2,
         "Value Not Taken: Preference line 7 (Tag style (installation code))",
         "row 7 col 2: [Tag style (installation code)] [14]"},
        {"a shipper not on file", {{'I', "zzzship"}}, "", "N\r", "6101\r", "", 0, "1", "1 / 6101 / cboLoadcolor"},
        {"a shipper not on file, the job typed on as the answer goes (the next shipper, 2)", {{'I', "zzzship"}}, "",
         "N\r", "", "", 0, "2", "2 / 6101 / cboLoadcolor", "\r6101\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box_typist boxes;
        boxes.typist = &typist;
        boxes.during = ahead_keys(QString::fromUtf8(c.during));
        boxes.answer = ahead_keys(QString::fromLatin1(c.answer));
        std::string shown;
        if (std::string_view(c.road.back().screen) == "frmMaterial")
            dialogs.expect_message("have been Saved", vbOK);
        install_dialogs(&qt_dialogs());
        std::function<void(std::size_t)> open = [&](std::size_t at) {
            const step& s = c.road[at];
            const bool last = at + 1 == c.road.size();
            const auto inside = [&](form& f) {
                if (!last) return open(at + 1);
                qApp->installEventFilter(&boxes);
                typist.type(QString::fromUtf8(c.box));
                const std::size_t following = c.unused ? 1 : 0;
                ahead_wait(
                    [&] {
                        return boxes.answered && boxes.later.size() == following &&
                               !qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    },
                    5000);
                ahead_wait([&] { return !keys_held_ahead() && QApplication::activeWindow() == &f; }, 3000);
                qApp->removeEventFilter(&boxes);
                typist.type(QString::fromUtf8(c.after));
                ahead_wait([&] { return !keys_held_ahead(); }, 3000);
                shown = aheadplace(f, c.cols);
                // What closing says (the materials saved) is answered by the script.
                install_dialogs(previous);
            };
            char letter = s.letter;
            if (!letter)
                if (auto* jobs = qobject_cast<form*>(QApplication::activeWindow())) letter = jobs->access_letter("cmdMenubutton");
            EXPECT_TRUE(typeahead(letter, s.screen, last ? QString::fromUtf8(c.place) : QString(), inside));
        };
        open(0);
        EXPECT_TRUE(boxes.shown);
        EXPECT_TRUE(boxes.answered);
        EXPECT_EQ(boxes.title.toStdString(), c.title);
        EXPECT_EQ(shown, c.shown);
        ASSERT_EQ(boxes.later.size(), c.unused ? 1u : 0u);
        if (c.unused) {
            EXPECT_EQ(boxes.later[0].substr(0, std::strlen(c.unused)), c.unused);
        }
    }
    install_dialogs(previous);
}

// ---- the key typed after a screen's closing Esc ------------------------------------------------

// Esc on a screen that saves as it closes, and at once the key of a button on the window that
// comes back (the master menu, the setup menu, the estimating jobs screen): the key is that
// window's and opens its screen; the screen closed takes none of it. The key comes right after
// Esc has been acted on, or while the screen is closing (the window system still gives it to
// the screen then).
TEST_F(typeahead_screens_test, the_key_typed_at_once_after_esc_is_the_next_windows) {
    struct step {
        const char* button; // on the window the step starts from; nullptr: the jobs screen's hand-on
        const char* screen;
    };
    const struct {
        const char* name;
        std::vector<step> road; // from the master menu to the screen closed by Esc
        const char* back;       // the window that comes back
        step next;              // the button pressed there by its letter, and its screen
        const char* asked = nullptr; // a question its opening asks (answered No)
        bool remap = false;          // the setup menu offers Rearrange Columns
    } cases[] = {
        {"the jobs screen", {{"cmdBarlisting", "frmJobmaster"}}, "TlvMain", {"cmdSetup", "frmSetup"}},
        {"the preferences", {{"cmdSetup", "frmSetup"}, {"cmdSetuppreferences", "frmGetparms"}}, "frmSetup",
         {"cmdMaterials", "frmMaterial"}},
        {"the materials", {{"cmdSetup", "frmSetup"}, {"cmdMaterials", "frmMaterial"}}, "frmSetup",
         {"cmdSetuppreferences", "frmGetparms"}},
        {"the bundling files", {{"cmdSetup", "frmSetup"}, {"frmBundlings", "frmBundling"}}, "frmSetup",
         {"cmdMaterials", "frmMaterial"}},
        {"the bend deductions", {{"cmdSetup", "frmSetup"}, {"frmBenddeducts", "frmBenddeduct"}}, "frmSetup",
         {"cmdMaterials", "frmMaterial"}},
        {"the company names", {{"cmdSetup", "frmSetup"}, {"frmCompanies", "frmCompanypick"}}, "frmSetup",
         {"cmdMaterials", "frmMaterial"}},
        {"the stock and lap file", {{"cmdSetup", "frmSetup"}, {"cmdStocklap", "frmStocklap"}}, "frmSetup",
         {"cmdMaterials", "frmMaterial"}},
        {"the unit pricing files", {{"cmdSetup", "frmSetup"}, {"cmdUnitPric", "frmUnitPric"}}, "frmSetup",
         {"cmdMaterials", "frmMaterial"}, "File is empty; Initialize it"},
        {"the macro formulas", {{"cmdSetup", "frmSetup"}, {"cmdMacros", "frmGetmacros"}}, "frmSetup",
         {"cmdMaterials", "frmMaterial"}},
        {"the column arrangement", {{"cmdSetup", "frmSetup"}, {"cmdRemap", "frmRemap"}}, "frmSetup",
         {"cmdMaterials", "frmMaterial"}, nullptr, true},
        {"the estimate", {{"cmdEstimating", "frmJobmaster"}, {nullptr, "frmBarlst"}}, "frmJobmaster",
         {nullptr, "frmBarlst"}},
        {"the releases screen", {{"cmdBarlisting", "frmJobmaster"}, {nullptr, "frmRelmaster"}}, "frmJobmaster",
         {nullptr, "frmRelmaster"}},
        {"the bar list", {{"cmdBarlisting", "frmJobmaster"}, {nullptr, "frmRelmaster"}, {"cmdGotolist", "frmBarlst"}},
         "frmRelmaster", {"cmdGotolist", "frmBarlst"}},
        {"the shipment screen", {{"cmdShipper", "zzzship"}}, "TlvMain", {"cmdSetup", "frmSetup"}},
        {"the tag choices", {{"cmdTaggingdirect", "frmztagsinputs"}}, "TlvMain", {"cmdSetup", "frmSetup"}},
    };
    const auto letter_of = [](const char* button) {
        auto* from = qobject_cast<form*>(QApplication::activeWindow());
        if (!from) return '\0';
        return from->access_letter(button ? button : "cmdMenubutton");
    };
    for (const bool whileclosing : {false, true})
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(whileclosing ? "typed while it closes" : "typed after Esc");
        std::string came;
        QPointer<form> closed;
        // Types the next key once, as the screen's close begins.
        typed_as_it_closes closing;
        // The next screen is looked for once the keys are typed, and closed; the screen typed
        // into may be modal, so the test returns from it first (its wait ends as it closes).
        QTimer poll;
        poll.setInterval(10);
        int rounds = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            form* next = shownform(c.next.screen);
            if (++rounds > 600) {
                poll.stop();
                return;
            }
            if (!next || (closed && next == closed.data() && closed->isVisible()) ||
                QApplication::activeWindow() != next || keys_held_ahead())
                return;
            poll.stop();
            came = next->name();
            next->close();
        });
        if (c.asked) dialogs.expect_message(c.asked, vbNo);
        if (c.remap) cfg.remapallowed = true;
        char handon = 0; // the jobs screen's hand-on letter, read while it is up
        char again = 0;  // the next button's letter, where the road pressed it too (its window is made again)
        std::function<void(std::size_t)> open = [&](std::size_t at) {
            const step& s = c.road[at];
            const bool last = at + 1 == c.road.size();
            const char letter = letter_of(s.button);
            ASSERT_NE(letter, '\0');
            if (!s.button) handon = letter;
            if (s.button && c.next.button && std::strcmp(s.button, c.next.button) == 0) again = letter;
            EXPECT_TRUE(typeahead(letter, s.screen, QString(), [&](form& f) {
                if (!last) return open(at + 1);
                // The letter of the next button, as the window that comes back gives it.
                char nextletter = c.next.button ? again : handon;
                for (form* w : loaded_forms())
                    if (w->name() == c.back && c.next.button) nextletter = w->access_letter(c.next.button);
                ASSERT_NE(nextletter, '\0');
                closed = &f;
                poll.start();
                const QString next = QStringLiteral("{Alt+") + QChar(nextletter) + u'}';
                if (whileclosing) {
                    closing.type = [&typist = typist, next] { typist.type(next); };
                    f.installEventFilter(&closing);
                    typist.type(QStringLiteral("{Esc}"));
                } else {
                    typist.type(QStringLiteral("{Esc}") + next);
                }
            }));
        };
        open(0);
        ahead_wait([&] { return !poll.isActive(); }, 7000);
        if (closed) closed->removeEventFilter(&closing);
        EXPECT_EQ(came, c.next.screen);
        EXPECT_FALSE(closed && closed->isVisible()) << "the screen closed by Esc";
    }
}

// ---- a shop's day, typed at a fast typist's pace --------------------------------------------------

// Releases of 8201: Ctrl+End, Down and the new release typed at once, Y and N in its description
// ("Yard Retaining Wall Ph 3"), no Return: the "Add New Release" question takes no letter of it
// and stays up; once the typist has read it, Return answers it, the keys go into the new line
// after its prefix, and that Return moves nothing. The releases on file stay as they were.
TEST_F(typeahead_shop_test, a_new_release_typed_across_its_question) {
    // The releases as the screen saves them when nothing is typed.
    releases("8201", "8201-1", {});
    const std::vector<relline> before = releasesof("8201");
    ASSERT_EQ(before.size(), 4u);
    box_reader reader(typist);
    std::string number, usage;
    releases("8201", "8201-1", [&](form& f) {
        typist.type(QStringLiteral("{Ctrl+End}{Down}4\tYard Retaining Wall Ph 3"));
        ahead_wait([&] { return !keys_held_ahead() && !QApplication::activeModalWidget() && reader.titles.size() == 1; },
                   8000);
        spreadgrid* g = f.findChild<spreadgrid*>();
        ASSERT_NE(g, nullptr);
        number = g->text(g->active_row(), 1);
        usage = g->text(g->active_row(), g->active_col());
        typist.type(QStringLiteral("\t"));
        ahead_wait([] { return !keys_held_ahead(); }, 3000);
    });
    EXPECT_EQ(reader.titles, std::vector<std::string>{"Add New Release 8201-   (At Line 4)"});
    EXPECT_EQ(number, "8201-4");
    EXPECT_EQ(usage, "Yard Retaining Wall Ph 3") << "the Return that answered moved nothing";
    const std::vector<relline> now = releasesof("8201");
    ASSERT_EQ(now.size(), 5u);
    for (std::size_t i = 1; i <= 3; ++i) EXPECT_EQ(encode_record(now[i]), encode_record(before[i])) << "release " << i;
    EXPECT_EQ(trimvalue(now[3].Materialusage), "Wingwall O'Hara Side 3");
    EXPECT_EQ(trimvalue(now[4].Releasenumber), "8201-4");
    EXPECT_EQ(trimvalue(now[4].Materialusage), "Yard Retaining Wall Ph 3");
}

// The list of 8207-1, typed at once: Ctrl+End to line 8, Down, Esc, then the road to a new
// release and its list (Ctrl+End, Down, Return for "Add New Release", the release and its
// description, the Barlist letter, Alt+N for the master-mark offer, two lines). Leaving line 8
// warns, which the typist did not foresee: none of the keys typed ahead answers the warning or
// the question after it (Return, Y and N among them); once they are read and answered the keys
// go on along their road. Release 8207-1 and its list are as the screen saves them untouched,
// byte for byte; the new release and its list hold what was typed.
TEST_F(typeahead_shop_test, a_warning_on_leaving_a_line_in_the_middle_of_a_stream) {
    // The files as the screens save them when nothing is typed.
    releases("8207", "8207-1", [&](form& rels) {
        EXPECT_TRUE(typeahead(rels.access_letter("cmdGotolist"), "frmBarlst", "", {}));
    });
    const std::vector<std::string> listbefore = records_of(listof("8207-1"));
    const std::vector<relline> relsbefore = releasesof("8207");
    box_reader reader(typist);
    std::string typed;
    releases("8207", "8207-1", [&](form& rels) {
        const QString list(QChar(rels.access_letter("cmdGotolist")));
        EXPECT_TRUE(typeahead(list[0].toLatin1(), "frmBarlst",
                              "{Ctrl+End}{Down}{Esc}{Ctrl+End}{Down}\r2\tShaft Lift 2 Walls Yard\t{Alt+" + list +
                                  "}{Alt+N}5\t4\t20-0\t\t4Y1{Down}6\t5\t12-6\t\t5N2{Down}",
                              [&](form&) { typed = trimvalue(currelline.Releasenumber); }));
    });
    // Two warnings (no G, no tag length), each followed by its question, answered by the
    // Return pressed once it was read (No, chosen at first): the Y and N typed ahead answer none.
    EXPECT_EQ(reader.count("Line 8 WARNING!"), 2) << testing::PrintToString(reader.texts);
    EXPECT_EQ(std::count_if(reader.texts.begin(), reader.texts.end(),
                            [](const std::string& t) { return t.find("Do you want to Turn OFF checking") != std::string::npos; }),
              2);
    EXPECT_EQ(reader.count("Add New Release 8207-"), 1);
    EXPECT_EQ(reader.count("Talvern Master Mark System"), 1);
    EXPECT_EQ(reader.count("Keys Typed Ahead"), 0);
    EXPECT_EQ(typed, "8207-2");
    EXPECT_EQ(records_of(listof("8207-1")), listbefore) << "the list left is as it was";
    const std::vector<relline> now = releasesof("8207");
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(encode_record(now[1]), encode_record(relsbefore[1])) << "release 8207-1 is as it was";
    EXPECT_EQ(trimvalue(now[2].Releasenumber), "8207-2");
    EXPECT_EQ(trimvalue(now[2].Materialusage), "Shaft Lift 2 Walls Yard");
    const std::vector<barline> added = listof("8207-2");
    ASSERT_GE(added.size(), 3u);
    EXPECT_EQ(added[1].qty, 5);
    EXPECT_EQ(trimvalue(added[1].mark), "4Y1");
    EXPECT_EQ(added[1].taglen, 960);
    EXPECT_EQ(added[2].qty, 6);
    EXPECT_EQ(trimvalue(added[2].mark), "5N2");
    EXPECT_EQ(added[2].taglen, 600);
    for (std::size_t i = 3; i < added.size(); ++i) EXPECT_EQ(added[i].qty, 0) << "line " << i;
}

// The metric list of 8208-1 (soft metric sizes, millimetres): a new line typed at once with size
// 15, which no soft metric size is. The size is refused and the cursor kept in Sz/Gr: the keys
// typed on for the cells after it (the length, N and Y in the mark, Down) are not used, none
// lands in another cell or line, and a box says how many. Typed again once that is read, the
// line goes in. Lines 1 to 8 are as they were, byte for byte.
TEST_F(typeahead_shop_test, a_refused_size_on_a_metric_list) {
    releases("8208", "8208-1", [&](form& rels) {
        EXPECT_TRUE(typeahead(rels.access_letter("cmdGotolist"), "frmBarlst", "", {}));
    });
    const std::vector<std::string> listbefore = records_of(listof("8208-1"));
    box_reader reader(typist);
    std::string refused, retyped;
    releases("8208", "8208-1", [&](form& rels) {
        EXPECT_TRUE(typeahead(rels.access_letter("cmdGotolist"), "frmBarlst", "{Ctrl+End}{Down}4\t15\t11500\t\tNY2{Down}",
                              [&](form& list) {
                                  ahead_wait(
                                      [&] {
                                          return reader.count("Keys Typed Ahead") == 1 && !keys_held_ahead() &&
                                                 QApplication::activeWindow() == &list;
                                      },
                                      5000);
                                  refused = aheadrow(list, 0);
                                  typist.type(QStringLiteral("16\t11500\t\t16Y9\t"));
                                  ahead_wait([] { return !keys_held_ahead(); }, 3000);
                                  retyped = aheadrow(list, 0);
                              }));
    });
    EXPECT_EQ(reader.titles, (std::vector<std::string>{"Talvern", "Keys Typed Ahead"}));
    ASSERT_EQ(reader.texts.size(), 2u);
    EXPECT_EQ(reader.texts[0].substr(0, 16), "Material Code 15");
    EXPECT_EQ(reader.texts[1].substr(0, 36), "11 keys typed ahead were not used: t");
    EXPECT_EQ(refused, "row 9 col 16:") << "the cursor kept in Sz/Gr";
    EXPECT_EQ(retyped.substr(0, 6), "row 9 ") << retyped;
    const std::vector<barline> now = listof("8208-1");
    ASSERT_GE(now.size(), 10u);
    const std::vector<std::string> records = records_of(now);
    for (std::size_t i = 0; i < listbefore.size(); ++i) EXPECT_EQ(records[i], listbefore[i]) << "line " << i + 1;
    EXPECT_EQ(now[9].qty, 4);
    EXPECT_EQ(trimvalue(now[9].szgr), "16");
    EXPECT_EQ(now[9].taglen, 11500);
    EXPECT_EQ(trimvalue(now[9].mark), "16Y9");
    for (std::size_t i = 10; i < now.size(); ++i) EXPECT_EQ(now[i].qty, 0) << "line " << i;
}

// The jobs screen: a new job typed without its size and length modes, then at once Esc and the
// setup menu's letter with "Ok Cancel Yes No" (the box's own letters among them) after it.
// "WARNING: 1 Job(s) Missing SZ and/or LN code" takes none of them; once read, Return answers it
// (Cancel, chosen at first) and the screen stays, so those keys are not used: a box says how
// many, and the setup menu is not opened. The modes typed then and the job saved, every other
// job is as it was, byte for byte.
TEST_F(typeahead_shop_test, a_warning_on_closing_the_jobs_screen) {
    EXPECT_TRUE(typeahead('B', "frmJobmaster", "", {}));
    std::vector<jobline> before(1);
    ASSERT_TRUE(fgetahjoblst(before));
    box_reader reader(typist);
    bool stayed = false, setup = false;
    std::string row;
    EXPECT_TRUE(typeahead('B', "frmJobmaster", "{End}{End}{Down}W5899\tNorth Yard Pier\tNelson & Young\t", [&](form& f) {
        // Typed at once: what follows Esc comes while the warning comes up.
        reader.onward = QStringLiteral("{Alt+S}Ok Cancel Yes No");
        typist.type(QStringLiteral("{Esc}"));
        ahead_wait(
            [&] { return reader.count("Keys Typed Ahead") == 1 && !keys_held_ahead() && QApplication::activeWindow() == &f; },
            6000);
        stayed = f.isVisible();
        setup = shownform("frmSetup") != nullptr;
        row = aheadrow(f, 5);
        typist.type(QStringLiteral("I\tI\t"));
        ahead_wait([] { return !keys_held_ahead(); }, 3000);
    }));
    EXPECT_EQ(reader.count("WARNING"), 1) << testing::PrintToString(reader.titles);
    EXPECT_TRUE(stayed);
    EXPECT_FALSE(setup);
    for (const std::string& t : reader.texts)
        if (t.find("typed ahead were not used") != std::string::npos) {
            EXPECT_EQ(t.substr(0, 3), "17 ") << t;
        }
    EXPECT_EQ(row, "row 5 col 4: [W5899] [North Yard Pier] [Nelson & Young] [] []") << "the cursor put in Sz";
    std::vector<jobline> now(1);
    ASSERT_TRUE(fgetahjoblst(now));
    ASSERT_EQ(now.size(), before.size() + 1);
    for (std::size_t i = 1; i < before.size(); ++i) EXPECT_EQ(encode_record(now[i]), encode_record(before[i])) << i;
    const jobline& typed = now.back();
    EXPECT_EQ(trimvalue(typed.Jobnumber), "W5899");
    EXPECT_EQ(trimvalue(typed.Jobname), "North Yard Pier");
    EXPECT_EQ(trimvalue(typed.customer), "Nelson & Young");
    EXPECT_EQ(trimvalue(typed.szish), "I");
    EXPECT_EQ(trimvalue(typed.lenim), "I");
}

// ---- keys typed while a screen works ---------------------------------------------------------------

// On the lists of 8207-1 and of the metric job 8208, keys typed at once while the screen works:
// a Save (Alt+V, the "Saving File" notice up), the mark check's input box on its way (answered N,
// M and Y), the warning of a bar over 60 feet on its way, and Esc with
// the keys for the releases screen typed while the list closes and saves. Each key goes into the
// cell it was typed for, once, in order; the box takes none of them as its answer; every line on
// file before is as it was, byte for byte.
TEST_F(typeahead_shop_test, keys_typed_while_the_list_saves_checks_or_closes_go_where_they_were_typed_for) {
    const auto inlist = [&](std::string_view job, std::string_view rel, const std::function<void(form&)>& inside) {
        releases(job, rel, [&](form& rels) { EXPECT_TRUE(typeahead(rels.access_letter("cmdGotolist"), "frmBarlst", "", inside)); });
    };
    // The lists as the screen saves them when nothing is typed.
    inlist("8207", "8207-1", {});
    inlist("8208", "8208-1", {});
    const auto waitlist = [](form& list) {
        ahead_wait([&] { return !keys_held_ahead() && no_box() && QApplication::activeWindow() == &list; },
                   6000);
    };
    const struct {
        const char* name;
        const char* job;
        const char* rel;
        const char* typed;                   // typed at once from the empty line after the list
        const char* during = nullptr;        // typed while "Saving File" shows (after Alt+V)
        const char* whilebox = nullptr;      // typed while the box comes up
        std::vector<std::string> lines;      // the lines added, as saved
        std::vector<std::string> boxes = {}; // their titles
        const char* answer = "\r";           // the box's answer, once read
        const char* setaside = nullptr;      // what the box of keys not used says
        const char* box = "Mark does not match size"; // the box `whilebox` is typed across
    } cases[] = {
        {"a save, imperial", "8207", "8207-1", "", "9\t6\t30-0\t\t6YY{Down}8\t4\t31-0\t\t4NN7{Down}", nullptr,
         {"9 6 1440 6YY", "8 4 1488 4NN7"}},
        {"a save, metric", "8208", "8208-1", "", "9\t16\t9150\t\t16YN9{Down}3\t10\t2500\t\t10NY3{Down}", nullptr,
         {"9 16 9150 16YN9", "3 10 2500 10NY3"}},
        // The mark is erased and the cursor kept on it to type it again: the next line typed
        // while the box came is not used.
        {"the mark check", "8207", "8207-1", "77\t3\t29-3\t\tYN1{Down}", nullptr, "8\t4\t12-0\t\t4B1{Down}",
         {"77 3 1404 "}, {"Mark does not match size", "WARNING: Erasing Mark", "Keys Typed Ahead"}, "\r",
         "14 keys typed ahead were not used"},
        // Answered by a change of the mark, or by Y (the check off for now), the move from the mark
        // goes on: the next line, typed while the box came, goes into its own cells, every key.
        {"the mark check answered M", "8207", "8207-1", "77\t3\t29-3\t\tYN1\t", nullptr,
         "{Down}8\t4\t12-0\t\t4B1{Down}", {"77 3 1404 3YN1", "8 4 576 4B1"}, {"Mark does not match size"}, "M\r"},
        {"the mark check answered Y", "8207", "8207-1", "66\t5\t18-6\t\t4A2\t", nullptr,
         "{Down}9\t6\t21-0\t\t6C3{Down}", {"66 5 888 4A2", "9 6 1008 6C3"}, {"Mark does not match size"}, "Y\r"},
        // A bar over 60 feet is warned of as its line is left: the next line typed meanwhile is
        // typed where the cursor went.
        {"a bar over 60 feet", "8207", "8207-1", "5\t4\t65-0\t\t4A1{Down}", nullptr, "8\t4\t12-0\t\t4B1{Down}",
         {"5 4 3120 4A1", "8 4 576 4B1"}, {"Line 16 WARNING!"}, "\r", nullptr, "Line 16 WARNING!"},
    };
    const bool marksizecheck = cfg.marksizecheck;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> before = records_of(listof(c.rel));
        box_reader reader(typist);
        if (c.whilebox)
            reader.scripts = {{c.box, QString::fromLatin1(c.whilebox), QString::fromLatin1(c.answer)}};
        inlist(c.job, c.rel, [&](form& list) {
            // To the empty line after the list (leaving the last line of 8207-1 warns: read and
            // answered, those boxes are not the case's).
            typist.type(QStringLiteral("{Ctrl+End}{Down}"));
            waitlist(list);
            reader.titles.clear();
            reader.texts.clear();
            if (c.during) {
                const typed_while_shown saving(typist, "frmZZDisplaybox", QString::fromLatin1(c.during));
                typist.type(QStringLiteral("{Alt+") + QChar(list.access_letter("cmdSavefile")) + u'}');
                ahead_wait([&] { return saving.done && !shownform("frmZZDisplaybox"); }, 5000);
                EXPECT_TRUE(saving.done) << "the notice showed";
            }
            typist.type(QString::fromLatin1(c.typed));
            waitlist(list);
        });
        cfg.marksizecheck = marksizecheck; // Y turned it off for now
        EXPECT_EQ(reader.titles, c.boxes) << testing::PrintToString(reader.texts);
        if (c.whilebox) {
            if (std::string_view(c.box) == "Mark does not match size") {
                EXPECT_EQ(reader.inputs, std::vector<std::string>{"N"}) << "the box offered N, whatever was typed";
            }
            EXPECT_EQ(setaside(reader), c.setaside ? c.setaside : "");
        }
        const std::vector<barline> now = listof(c.rel);
        const std::vector<std::string> records = records_of(now);
        ASSERT_GE(records.size(), before.size() + c.lines.size());
        for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(records[i], before[i]) << "line " << i + 1;
        std::vector<std::string> added;
        for (std::size_t i = before.size() + 1; i < now.size(); ++i)
            if (now[i].qty != 0) added.push_back(shopline(now[i]));
        EXPECT_EQ(added, c.lines);
    }
    // Esc and at once, while the list closes and saves, the keys of the releases screen that comes
    // back: a new release after the last one (Return answers "Add New Release") and its usage.
    const std::vector<std::string> listbefore = records_of(listof("8207-1"));
    const std::vector<relline> relsbefore = releasesof("8207");
    box_reader reader(typist);
    releases("8207", "8207-1", [&](form& rels) {
        EXPECT_TRUE(typeahead(rels.access_letter("cmdGotolist"), "frmBarlst", "", [&](form& list) {
            typed_as_it_closes closing;
            closing.type = [&] { typist.type(QStringLiteral("{Ctrl+End}{Down}\r2\tNyack Ramp Y-Line\t")); };
            list.installEventFilter(&closing);
            typist.type(QStringLiteral("{Esc}"));
            list.removeEventFilter(&closing);
        }));
        // The releases screen has the typing again once every key is in.
        ahead_wait([] { return !keys_held_ahead() && no_box() && shownform("frmRelmaster") &&
                               QApplication::activeWindow() == shownform("frmRelmaster"); }, 3000);
    });
    EXPECT_EQ(reader.titles, std::vector<std::string>{"Add New Release 8207-   (At Line 2)"});
    EXPECT_EQ(records_of(listof("8207-1")), listbefore) << "the list closed is as it was";
    const std::vector<relline> rels = releasesof("8207");
    ASSERT_EQ(rels.size(), relsbefore.size() + 1);
    EXPECT_EQ(encode_record(rels[1]), encode_record(relsbefore[1])) << "release 8207-1 is as it was";
    EXPECT_EQ(trimvalue(rels[2].Releasenumber), "8207-2");
    EXPECT_EQ(trimvalue(rels[2].Materialusage), "Nyack Ramp Y-Line");
}

// Releases of 8201: Ctrl+End, Down and at once the key that opens the list (for the new release
// the question offers). Answered No by Esc, there is no new release: that key is not used, the
// error sound and a box say so, no list opens and the releases stay as they were.
TEST_F(typeahead_shop_test, a_key_typed_ahead_of_the_new_release_question_answered_no_is_counted) {
    releases("8201", "8201-1", {});
    const std::vector<relline> before = releasesof("8201");
    ASSERT_EQ(before.size(), 4u);
    box_reader reader(typist);
    bool listopened = false;
    releases("8201", "8201-1", [&](form& f) {
        // The list's key is typed while the question comes up, before it could be seen.
        reader.scripts = {{"Add New Release", QStringLiteral("{Alt+") + QChar(f.access_letter("cmdGotolist")) + u'}',
                           QStringLiteral("{Esc}")}};
        typist.type(QStringLiteral("{Ctrl+End}{Down}"));
        ahead_wait([&] { return reader.count("Keys Typed Ahead") == 1 && no_box() && !keys_held_ahead(); }, 6000);
        listopened = shownform("frmBarlst") != nullptr;
    });
    EXPECT_EQ(reader.count("Add New Release 8201-"), 1) << testing::PrintToString(reader.titles);
    EXPECT_EQ(setaside(reader), "1 key typed ahead was not used");
    EXPECT_FALSE(listopened);
    const std::vector<relline> now = releasesof("8201");
    ASSERT_EQ(now.size(), before.size());
    for (std::size_t i = 1; i < now.size(); ++i) EXPECT_EQ(encode_record(now[i]), encode_record(before[i])) << "release " << i;
}

// Keys typed ahead of a box the list's step asks, where the step leaves the typing elsewhere or
// does not go on: the error scan answered by a Return and a second one typed on at once (each box
// comes once), and a save on leaving that fails (a full drive:
// Esc, then "Yes N y", Tab, "Nyack" while it closes). They are set aside with the error sound and
// a box says how many; no line changes but what the step itself does.
TEST_F(typeahead_shop_test, keys_typed_ahead_of_a_box_of_the_lists_step_are_counted_when_the_step_does_not_go_on) {
    // Opens the list of 8207-1, presses `button` of its Misc. Menu (none: no menu), runs `after`
    // on the list; the boxes are read and answered by `reader`.
    const auto inlist = [&](box_reader& reader, const char* button, const std::function<void(form&)>& after) {
        releases("8207", "8207-1", [&](form& rels) {
            EXPECT_TRUE(typeahead(rels.access_letter("cmdGotolist"), "frmBarlst", "", [&](form& list) {
                if (button) {
                    EXPECT_TRUE(typeahead(list.access_letter("cmdMiscmenu"), "frmMiscmenu", "", [&](form& menu) {
                        typist.type(QStringLiteral("{Alt+") + QChar(menu.access_letter(button)) + u'}');
                    }));
                }
                if (after) after(list);
                ahead_wait([&] { return !keys_held_ahead() && no_box() && QApplication::activeWindow() == &list; },
                           6000);
            }));
        });
        (void)reader;
    };
    // The error scan, answered by a Return each, then by two Returns each.
    std::vector<std::string> boxes;
    {
        box_reader reader(typist);
        inlist(reader, "cmdErrorandadjustmentscan", {});
        boxes = reader.titles;
    }
    const std::vector<std::string> scanned = records_of(listof("8207-1"));
    ASSERT_GE(boxes.size(), 2u) << "the T1 line without its G warns";
    {
        box_reader reader(typist);
        reader.scripts = {{"Keys Typed Ahead", QString(), QStringLiteral("\r")}, {"", QString(), QStringLiteral("\r\r")}};
        inlist(reader, "cmdErrorandadjustmentscan", {});
        std::vector<std::string> counted = boxes;
        counted.push_back("Keys Typed Ahead");
        EXPECT_EQ(reader.titles, counted) << "each box once, then the count";
        EXPECT_EQ(setaside(reader), std::to_string(boxes.size()) + " keys typed ahead were not used");
    }
    EXPECT_EQ(records_of(listof("8207-1")), scanned);
    // A save on leaving that fails: the list stays, the keys typed after Esc are not typed into it.
    // (A line changed before, so that leaving has something to write: a list nobody changed is
    // written as the bytes its file holds, which a full drive does not refuse.)
    std::vector<barline> changed = listof("8207-1");
    ASSERT_GE(changed.size(), 2u);
    changed[1].structure = "WALL W2";
    {
        box_reader reader(typist);
        reader.scripts = {{"Bar List Not Saved", QStringLiteral("Yes N y\tNyack")}};
        std::string rowbefore, rowafter;
        bool stayed = false;
        inlist(reader, nullptr, [&](form& list) {
            static_cast<frmBarlst&>(list).barlines[1].structure = "WALL W2";
            typist.type(QStringLiteral("{Ctrl+End}{Down}"));
            ahead_wait([] { return !keys_held_ahead(); }, 3000);
            rowbefore = aheadrow(list, 20);
            {
                const test::failing_drive full(test::drive_faults[0]);
                typist.type(QStringLiteral("{Esc}"));
                ahead_wait([&] { return reader.count("Keys Typed Ahead") == 1 && no_box(); }, 6000);
            }
            ahead_wait([&] { return !keys_held_ahead() && QApplication::activeWindow() == &list; }, 3000);
            stayed = list.isVisible();
            rowafter = aheadrow(list, 20);
        });
        EXPECT_EQ(reader.count("Bar List Not Saved"), 1) << testing::PrintToString(reader.titles);
        EXPECT_EQ(setaside(reader), "13 keys typed ahead were not used");
        EXPECT_TRUE(stayed);
        EXPECT_EQ(rowafter, rowbefore);
    }
    EXPECT_EQ(records_of(listof("8207-1")), records_of(changed)) << "saved once the drive had room, as it was";
}

// The jobs screen at a fast typist's pace, with a junk job 8299 after the others. Its number
// erased, Return, and while "Delete Job 8299 and ALL of its Releases?" comes up "Yes N y", Down,
// "Nyack" (Alt+N, then Alt+Y, read and pressed once it shows): answered No the job stays as it
// was, answered Yes it goes; either way the keys typed ahead of the question are not typed into
// a job. From Ln of the empty line after the jobs, a job typed as if from Job #:
// the 6 is refused by the error sound alone and the keys typed on after it are not used. In
// estimating mode, Delete Jobs and at once the Return and the lines meant for another screen: the
// deleting form takes none of them. Each time a box says how many keys were not used; every
// job other than the one deleted is as it was, byte for byte but the count stamp a save writes.
TEST_F(typeahead_shop_test, keys_typed_for_a_deleted_job_or_after_a_refused_mode_are_counted_not_typed_elsewhere) {
    app.barlistingmode = true;
    std::vector<jobline> jobs = jobsbefore;
    jobs.push_back(aheadjob("8299", "Junk Job Yes No Nyack", "O'Nolan Yards"));
    ASSERT_TRUE(fputahjoblst(jobs));
    app.barlistingmode = false;
    const std::string file = "C:\\TALVERN\\DATA\\jobmas.TXT";
    // The jobs as the screen saves them when nothing is typed; the count stamp (4 bytes at 937
    // of the first and last slot) left out.
    const auto slots = [&] {
        std::vector<std::string> out;
        const std::string bytes = read(file);
        for (std::size_t at = 0; at + 1000 <= bytes.size(); at += 1000) {
            std::string slot = bytes.substr(at, 1000);
            if (slot.find_first_not_of(std::string(1, '\0')) == std::string::npos) continue;
            out.push_back(slot.substr(0, 937) + slot.substr(941));
        }
        return out;
    };
    EXPECT_TRUE(typeahead('B', "frmJobmaster", "", {}));
    std::vector<std::string> before = slots();
    ASSERT_EQ(before.size(), 5u);
    const auto waitjobs = [](form& f) {
        ahead_wait([&] { return !keys_held_ahead() && no_box() && QApplication::activeWindow() == &f; }, 6000);
    };
    // Answered No (Alt+N), then Yes: the keys typed ahead of the question are set aside either
    // way, and only a Yes takes the job away.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        box_reader reader(typist);
        reader.scripts = {{"Delete Job 8299", QStringLiteral("Yes N y{Down}Nyack"),
                           yes ? QStringLiteral("{Alt+Y}") : QStringLiteral("{Alt+N}")}};
        EXPECT_TRUE(typeahead('B', "frmJobmaster", "", [&](form& f) {
            typist.type(QStringLiteral("{Ctrl+End}"));
            waitjobs(f);
            typist.type(QStringLiteral(" {BS}{BS}{BS}{BS}{BS}\r"));
            waitjobs(f);
        }));
        EXPECT_EQ(reader.titles, (std::vector<std::string>{"Delete Job 8299 and ALL of its Releases?", "Keys Typed Ahead"}));
        EXPECT_EQ(setaside(reader), "13 keys typed ahead were not used");
        if (yes) before.pop_back();
        EXPECT_EQ(slots(), before) << (yes ? "8299 gone, the others as they were" : "every job as it was");
    }
    {
        box_reader reader(typist);
        EXPECT_TRUE(typeahead('B', "frmJobmaster", "", [&](form& f) {
            typist.type(QStringLiteral("{Ctrl+End}\t\t\t\t"));
            waitjobs(f);
            typist.type(QStringLiteral("{Down}"));
            waitjobs(f);
            typist.type(QStringLiteral("6302\tNY-NJ Pylon Ny\tO'Nolan Yards\tI\tI{Down}{Shift+Tab}{Shift+Tab}{Shift+Tab}{Shift+Tab}"));
            waitjobs(f);
        }));
        EXPECT_EQ(reader.titles, std::vector<std::string>{"Keys Typed Ahead"});
        EXPECT_EQ(setaside(reader), "37 keys typed ahead were not used");
        EXPECT_EQ(slots(), before) << "no job typed into another line";
    }
    {
        const std::string estimates = read("C:\\TALVERN\\DATA\\ejobmas.TXT");
        box_reader reader(typist);
        std::string first = "?", last = "?";
        EXPECT_TRUE(typeahead('E', "frmJobmaster", "", [&](form& jobs) {
            EXPECT_TRUE(typeahead(jobs.access_letter("cmdDeletejobs"), "frmCustomdialog1", "\r1\t1\r", [&](form& f) {
                ahead_wait([&] { return reader.count("Keys Typed Ahead") == 1; }, 3000);
                waitjobs(f);
                first = f.textbox("Text2")->text().toStdString();
                last = f.textbox("Text3")->text().toStdString();
            }));
        }));
        EXPECT_EQ(reader.titles, std::vector<std::string>{"Keys Typed Ahead"});
        EXPECT_EQ(setaside(reader), "5 keys typed ahead were not used");
        EXPECT_EQ(first, "");
        EXPECT_EQ(last, "");
        EXPECT_EQ(read("C:\\TALVERN\\DATA\\ejobmas.TXT"), estimates) << "no estimate deleted";
    }
}

// Setup Preferences, typed at once: Alt+F, "tag style" and Return into the Find box as it comes.
// The box takes none of it (it offers its own, empty, text) and a box says how many keys were
// not used; typed again once the box is read, the search runs. While "TAG STYLE found on Line7"
// comes up, Esc, 13, Return, Esc, Alt+M: the found box takes none of them (Esc is pressed once it
// is read); the search ends on line 7 and the keys typed ahead are not used: a box says so, line
// 7 still holds 14 and the materials screen is not opened. Typed again, 13 goes into line 7;
// every other line of PARMS.TXT is as it was.
TEST_F(typeahead_screens_test, a_value_typed_through_the_preferences_find_box_is_counted_when_not_used) {
    tlv::dialogs* const previous = &ui();
    install_dialogs(&qt_dialogs());
    const std::string before = read(parmsfilepath());
    std::string found, retyped;
    bool materials = false;
    {
        box_reader reader(typist);
        reader.scripts = {{"Search the Parameters", QStringLiteral("tag style\r"), QStringLiteral("tag style\r")},
                          {"Parameters Search", QStringLiteral("{Esc}13\r{Esc}{Alt+M}"), QStringLiteral("{Esc}")}};
        EXPECT_TRUE(typeahead('S', "frmSetup", "", [&](form& setup) {
            EXPECT_TRUE(typeahead(setup.access_letter("cmdSetuppreferences"), "frmGetparms", "", [&](form& prefs) {
                typist.type(QStringLiteral("{Alt+") + QChar(prefs.access_letter("cmdFind")) + u'}');
                ahead_wait([&] { return reader.count("Keys Typed Ahead") == 2 && !keys_held_ahead() && no_box(); },
                           5000);
                materials = shownform("frmMaterial") != nullptr;
                found = aheadrow(prefs, 2);
                typist.type(QStringLiteral("13\r"));
                ahead_wait([] { return !keys_held_ahead(); }, 3000);
                retyped = aheadrow(prefs, 2);
            }));
        }));
        EXPECT_EQ(reader.titles, (std::vector<std::string>{"Search the Parameters", "Keys Typed Ahead", "Parameters Search",
                                                           "Keys Typed Ahead"}));
        EXPECT_EQ(reader.inputs, std::vector<std::string>{""}) << "the Find box offers its own text";
        EXPECT_EQ(setasides(reader), (std::vector<std::string>{"10 keys typed ahead were not used",
                                                               "6 keys typed ahead were not used"}));
    }
    install_dialogs(previous);
    EXPECT_FALSE(materials);
    EXPECT_EQ(found, "row 7 col 2: [Tag style (installation code)] [14]");
    EXPECT_EQ(retyped, "row 8 col 2: [Detailing printouts] []");
    const std::string after = read(parmsfilepath());
    const std::size_t at = before.find("Tag style (installation code)");
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = before.find("\r\n", at);
    EXPECT_EQ(after.substr(0, at), before.substr(0, at));
    EXPECT_EQ(trimvalue(after.substr(at + 40, after.find("\r\n", at) - at - 40)), "13");
    EXPECT_EQ(after.substr(after.find("\r\n", at)), before.substr(end)) << "the lines after line 7 as they were";
}

// Setup Preferences: Find "one-time sql", the box "ONE-TIME SQL found on Line469" read and
// answered by Esc, and the value typed on at once, as a user who has read where the search
// stopped does: every letter goes into line 469, none is set aside, and no box says so.
TEST_F(typeahead_screens_test, a_value_typed_at_once_after_the_found_box_is_read_goes_into_the_line_found) {
    tlv::dialogs* const previous = &ui();
    install_dialogs(&qt_dialogs());
    std::string typed;
    {
        box_reader reader(typist);
        reader.scripts = {{"Search the Parameters", QString(), QStringLiteral("one-time sql\r")},
                          {"Parameters Search", QString(), QStringLiteral("{Esc}XEDBONETIMECREATE\r")}};
        EXPECT_TRUE(typeahead('S', "frmSetup", "", [&](form& setup) {
            EXPECT_TRUE(typeahead(setup.access_letter("cmdSetuppreferences"), "frmGetparms", "", [&](form& prefs) {
                typist.type(QStringLiteral("{Alt+") + QChar(prefs.access_letter("cmdFind")) + u'}');
                ahead_wait([&] { return reader.count("Parameters Search") == 1 && !keys_held_ahead() && no_box(); },
                           5000);
                ahead_wait([] { return !keys_held_ahead(); }, 3000);
                spreadgrid* grid = prefs.findChild<spreadgrid*>();
                ASSERT_NE(grid, nullptr);
                grid->commitpendingedit();
                typed = grid->text(469, 2);
            }));
        }));
        EXPECT_EQ(reader.titles, (std::vector<std::string>{"Search the Parameters", "Parameters Search"}));
        EXPECT_EQ(setaside(reader), "");
    }
    install_dialogs(previous);
    EXPECT_EQ(typed, "XEDBONETIMECREATE");
    std::vector<std::string> lines;
    const std::string after = read(parmsfilepath());
    for (std::size_t at = 0, end; at < after.size(); at = end + 2) {
        end = after.find("\r\n", at);
        if (end == std::string::npos) end = after.size();
        lines.push_back(after.substr(at, end - at));
    }
    ASSERT_GE(lines.size(), 469u);
    EXPECT_EQ(trimvalue(lines[468].substr(40)), "XEDBONETIMECREATE");
}

} // namespace tlv
