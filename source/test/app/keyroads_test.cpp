// Every screen of the master menu opened and left by keys only, at the installation of a first
// start: the menu is shown and has the focus again at the end of each road. The printouts of
// the jobs screen and the bar-list screen run by keys to their PDF, with the focus back on the
// screen that printed.
#include "app/startup_fixture.h"

#include "barlistscreen/barlstopen.h"
#include "barlistscreen/frmbarlst.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/form.h"
#include "platform/spreadgrid.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "platform/printers.h"
#include "support/key_answers.h"
#include "support/keyboard_walk.h"
#include "support/pdf_reader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tlv {

namespace {

// Processes events until `done` holds or `ms` have passed; whether it holds.
bool keyroads_wait(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QTest::qWait(10);
    return done();
}

class keyroads_test : public menu_test {
  protected:
    keyroads_test() {
        markallnoticesseen();
        // Job masters with no jobs yet, as the jobs screen leaves them.
        write("C:\\TALVERN\\DATA\\jobmas.TXT", "");
        write("C:\\TALVERN\\DATA\\ejobmas.TXT", "");
        drive.write_file("C:\\TALVERN\\DATA\\REL\\keep.TXT", "");
        install_menu_links(nullptr);
        startmenu();
        menu->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(menu.get()));
    }
    ~keyroads_test() override {
        for (form* f : loaded_forms())
            if (f != menu.get()) f->hide();
    }

    // The shown window of the program that is not the menu (nullptr when none).
    static form* shownscreen(const form* menu) {
        for (form* f : loaded_forms())
            if (f != menu && f->isVisible()) return f;
        return nullptr;
    }

    void keyonfocus(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        if (!w) w = QApplication::activeWindow();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, key, mods);
    }

    // The PDF files in the PDF folder of the installation.
    static std::vector<std::filesystem::path> pdffiles() {
        std::vector<std::filesystem::path> out;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(pdf_folder(), ec))
            if (e.path().extension() == ".pdf" || e.path().extension() == ".PDF") out.push_back(e.path());
        return out;
    }

    // The words of the one PDF written since `before` was taken (empty when none or more than
    // one was written, or it cannot be read).
    static std::string newpdfwords(const std::vector<std::filesystem::path>& before) {
        std::vector<std::filesystem::path> made;
        for (const auto& p : pdffiles())
            if (std::find(before.begin(), before.end(), p) == before.end()) made.push_back(p);
        if (made.size() != 1) return "";
        const pdf_contents pdf = read_pdf(made.front());
        std::string words;
        for (const auto& page : pdf.words)
            for (const pdf_word& w : page) words += w.text + " ";
        return pdf.ok && pdf.pages > 0 ? words : "";
    }

    // Presses Alt+`letter` in `from`, waits until another screen is the active window, runs
    // `inside` on it, presses Esc there and checks that `from` is the active window again.
    // The name of the screen reached ("" when none became active).
    std::string road(form& from, char letter, const std::function<void(form&)>& inside = {}) {
        std::string shown;
        QTimer poll;
        poll.setInterval(30);
        int rounds = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* screen = qobject_cast<form*>(QApplication::activeWindow());
            if (++rounds > 200) { // never became the active window: end the road, the test fails
                poll.stop();
                for (form* f : loaded_forms())
                    if (f != &from && f != menu.get() && f->isVisible()) f->hide();
                return;
            }
            if (!screen || screen == &from) return;
            poll.stop();
            shown = screen->name();
            expect_every_button_reachable_by_keys(*screen);
            if (inside) inside(*screen);
            if (QApplication::activeWindow() == screen) keyonfocus(Qt::Key_Escape);
        });
        poll.start();
        keyonfocus(Qt::Key(letter >= 'A' ? Qt::Key_A + (letter - 'A') : Qt::Key_0 + (letter - '0')),
                   Qt::AltModifier);
        EXPECT_TRUE(keyroads_wait([&] { return !shown.empty(); }, 8000)) << "no screen became active";
        EXPECT_TRUE(keyroads_wait([&] { return from.isVisible() && QApplication::activeWindow() == &from; }, 3000))
            << shown << " left, " << from.name() << " is not the active window";
        return shown;
    }
};

} // namespace

TEST_F(keyroads_test, every_screen_of_the_menu_opens_by_its_alt_letter_and_esc_brings_the_menu_back) {
    const struct {
        const char* button;
        char letter;
        const char* screen; // the form's name
    } roads[] = {
        {"cmdBarlisting", 'B', "frmJobmaster"},
        {"cmdDetailing", 'D', "frmJobmaster"},
        {"cmdEstimating", 'E', "frmJobmaster"},
        {"cmdShipper", 'I', "zzzship"},
        {"cmdSetup", 'S', "frmSetup"},
    };
    // Modal screens are shown for real: the keys reach them inside their own wait.
    const modal_hook previous = install_modal_hook({});
    for (const auto& road : roads) {
        SCOPED_TRACE(road.button);
        ASSERT_EQ(menu->access_letter(road.button), road.letter);
        std::string shown;
        bool stayedinside = false;
        QTimer poll;
        poll.setInterval(30);
        int rounds = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            form* screen = shownscreen(menu.get());
            if (++rounds > 200) { // never became the active window: end the road, the test fails
                poll.stop();
                if (screen) screen->hide();
                return;
            }
            if (!screen || QApplication::activeWindow() != screen) return;
            poll.stop();
            shown = screen->name();
            // The shipment screen holds Tab in its number box until a shipper is given: its
            // buttons are reached by their letters.
            if (shown == "zzzship") expect_every_button_has_its_own_letter(*screen);
            else expect_every_button_reachable_by_keys(*screen);
            // Ctrl+Tab and Tab walk on inside the screen; the focus never leaves it.
            for (int i = 0; i < 5; ++i) keyonfocus(Qt::Key_Tab, Qt::ControlModifier);
            stayedinside = QApplication::focusWidget() && QApplication::focusWidget()->window() == screen;
            keyonfocus(Qt::Key_Escape);
        });
        poll.start();
        keyonfocus(Qt::Key(Qt::Key_A + (road.letter - 'A')), Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!shown.empty(), 5000);
        EXPECT_EQ(shown, road.screen);
        EXPECT_TRUE(stayedinside);
        QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == menu.get(), 3000);
        EXPECT_EQ(shownscreen(menu.get()), nullptr);
        EXPECT_FALSE(app.programended);
    }
    install_modal_hook(previous);
    // The menu's own Esc presses nothing (one Esc too many must not end the program); EXIT's
    // Alt letter ends it.
    keyonfocus(Qt::Key_Escape);
    EXPECT_FALSE(app.programended);
    EXPECT_TRUE(menu->isVisible());
    const char exitletter = menu->access_letter("cmdExit");
    ASSERT_NE(exitletter, 0);
    keyonfocus(Qt::Key(Qt::Key_A + (exitletter - 'A')), Qt::AltModifier);
    EXPECT_TRUE(app.programended);
}

TEST_F(keyroads_test, every_setup_editor_opens_by_its_alt_letter_and_esc_brings_the_setup_menu_back) {
    const modal_hook previous = install_modal_hook({});
    const struct {
        const char* button;
        const char* screen;
    } editors[] = {
        {"cmdSetuppreferences", "frmGetparms"}, {"cmdMaterials", "frmMaterial"},   {"frmBundlings", "frmBundling"},
        {"frmBenddeducts", "frmBenddeduct"}, {"frmCompanies", "frmCompanypick"}, {"cmdStocklap", "frmStocklap"},
        {"cmdUnitPric", "frmUnitPric"},      {"cmdMacros", "frmGetmacros"},
    };
    // The unit pricing files screen offers to fill the empty default file of a first start.
    dialogs.expect_message("File is empty; Initialize it", vbNo);
    const std::string setup = road(*menu, 'S', [&](form& s) {
        std::set<char> letters;
        for (const auto& e : editors) {
            SCOPED_TRACE(e.button);
            const char letter = s.access_letter(e.button);
            ASSERT_NE(letter, 0);
            EXPECT_TRUE(letters.insert(letter).second) << "two buttons with " << letter;
            EXPECT_EQ(road(s, letter), e.screen);
        }
        EXPECT_NE(s.access_letter("cmdExit"), 0) << "Return has its letter too";
        // Each caption's first free letter where the others allow it.
        EXPECT_EQ(s.access_letter("cmdSetuppreferences"), 'S');
        EXPECT_EQ(s.access_letter("cmdMaterials"), 'M');
        EXPECT_EQ(s.access_letter("frmBundlings"), 'B');
        EXPECT_EQ(s.access_letter("frmBenddeducts"), 'E');
        EXPECT_EQ(s.access_letter("frmCompanies"), 'C');
    });
    EXPECT_EQ(setup, "frmSetup");
    install_modal_hook(previous);
}

TEST_F(keyroads_test, the_file_buttons_of_the_setup_editors_by_their_letters_end_back_in_the_editors_grid) {
    const modal_hook previous = install_modal_hook({});
    // Each editor's Create and Delete by their letters: the new file is made, the delete is
    // declined at its question (whose default is No), and the focus is in the editor's grid
    // after each; Esc then leaves the editor for the setup menu (checked by the road).
    const struct {
        const char* button;
        const char* create;
        const char* remove;
        const char* created;
        const char* sure;
    } editors[] = {
        {"frmBundlings", "cmdCreateandeditnewbundling", "cmdDeleteafile", "1234 -- Bundling file created",
         "Delete Bundling File 1234 -- Are You Sure??"},
        {"cmdMacros", "cmdCreateandeditnewmacroformulasfile", "cmdDeleteafile",
         "1234 -- Macro Formulas file created", "Delete Macro Formulas File 1234 -- Are You Sure??"},
    };
    road(*menu, 'S', [&](form& s) {
        for (const auto& e : editors) {
            SCOPED_TRACE(e.button);
            const std::string shown = road(s, s.access_letter(e.button), [&](form& ed) {
                auto press = [&](const char* button) {
                    const char letter = ed.access_letter(button);
                    ASSERT_NE(letter, 0) << button;
                    keyonfocus(Qt::Key(letter >= 'A' ? Qt::Key_A + (letter - 'A') : Qt::Key_0 + (letter - '0')),
                               Qt::AltModifier);
                    QApplication::processEvents();
                    auto* grid = ed.findChild<spreadgrid*>();
                    ASSERT_NE(grid, nullptr);
                    EXPECT_TRUE(grid->has_focus()) << button << " leaves the focus outside the grid";
                };
                dialogs.expect_input("Enter the Job Number", "1234");
                if (std::string(e.button) == "cmdMacros") dialogs.expect_input("Copy from existing Macros file", "");
                dialogs.expect_message(e.created, vbOK);
                press(e.create);
                dialogs.expect_input("to Delete", "1234");
                dialogs.expect_message(e.sure, vbNo, std::nullopt, vbYesNo + vbDefaultButton2);
                dialogs.expect_message("No Action Taken", vbOK);
                press(e.remove);
                EXPECT_EQ(dialogs.remaining(), 0u);
            });
            EXPECT_FALSE(shown.empty());
        }
    });
    install_modal_hook(previous);
}

TEST_F(keyroads_test, the_jobs_screen_buttons_by_their_letters_give_the_focus_back_to_its_grid) {
    const modal_hook previous = install_modal_hook({});
    // The jobs screen of a first start: its sort buttons, Entry Tips and Del Empty Ln pressed by
    // their letters each end with the focus in the job grid; Esc then brings the menu back.
    const char* buttons[] = {"Command1", "Command2", "Command3", "Command4", "cmdEntrytips",
                             "cmdTruncatejobmasemptylinesatend"};
    dialogs.expect_message("There are no empty Job Lines to erase", vbOK);
    const std::string shown = road(*menu, 'B', [&](form& jobs) {
        auto* grid = jobs.findChild<spreadgrid*>();
        ASSERT_NE(grid, nullptr);
        for (const char* button : buttons) {
            SCOPED_TRACE(button);
            const char letter = jobs.access_letter(button);
            ASSERT_NE(letter, 0);
            // A viewer the button opens (in a wait of its own) is left by Esc.
            QTimer viewer;
            viewer.setInterval(30);
            QObject::connect(&viewer, &QTimer::timeout, [&] {
                QWidget* active = QApplication::activeWindow();
                if (active && active != &jobs && active != menu.get()) keyonfocus(Qt::Key_Escape);
            });
            viewer.start();
            keyonfocus(Qt::Key(letter >= 'A' ? Qt::Key_A + (letter - 'A') : Qt::Key_0 + (letter - '0')),
                       Qt::AltModifier);
            EXPECT_TRUE(keyroads_wait([&] { return QApplication::activeWindow() == &jobs; }, 3000));
            viewer.stop();
            EXPECT_TRUE(grid->has_focus());
        }
        EXPECT_EQ(dialogs.remaining(), 0u);
    });
    EXPECT_EQ(shown, "frmJobmaster");
    install_modal_hook(previous);
}

TEST_F(keyroads_test, a_road_that_shows_no_screen_brings_the_menu_back) {
    // A screen that hides itself and shows nothing after it (as the estimating road once did).
    menu->hide();
    check_no_window_left();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(app.programended);
    // After the program ended nothing comes back.
    menu->hide();
    app.programended = true;
    check_no_window_left();
    EXPECT_FALSE(menu->isVisible());
}

// ---- printing by keys ----------------------------------------------------------------------------

TEST_F(keyroads_test, the_jobs_screens_report_prints_to_a_pdf_by_its_letter_and_the_focus_comes_back_to_its_grid) {
    const modal_hook previous = install_modal_hook({});
    const auto before = pdffiles();
    // The report's questions with the answers of a plain report of every job.
    dialogs.expect_message("Report on Production Barlists", vbYes)
        .expect_input("Weights: (T)agged lines", "T")
        .expect_message("Print 'TAGGED'", vbNo)
        .expect_input("0) DO NOT SORT", "0")
        .expect_input("Enter job start line", "1, 1")
        .expect_input("Use a range of Tag Dates", "ALL")
        .expect_input("Valid Material Codes follow", "ALL")
        .expect_message("Show Only Jobs With Unshipped Tonnage", vbNo)
        .expect_message("Show All Releases also", vbNo)
        .expect_message("Show Contractor Name", vbNo)
        .expect_message("Show Job Name", vbYes)
        .expect_message("Show Tons rather than Lbs", vbNo)
        .expect_message("Show Start Date rather than Contact", vbNo)
        .expect_message("Show the Millcut Report", vbNo)
        .expect_message("Export Job Report to File", vbNo)
        .expect_message("Click YES below to proceed with:", vbYes)
        .expect_input("Enter Starting page number, Ending page number", "1, 99")
        .expect_message("Printed to the PDF file", vbOK, std::string(talvern_pdf_printer));
    // The report is shown first (Esc leaves the viewer), then printed: Return in the printer
    // box, Print Page(s) by its letter in the preview, and Esc there.
    key_answers boxes(printout_by_keys({{"frmViewfilebig", {[](form& f) { key_answers::type(f, Qt::Key_Escape); }}}}));
    const std::string shown = road(*menu, 'B', [&](form& jobs) {
        key_answers::press(jobs, "cmdReport");
        EXPECT_TRUE(keyroads_wait([&] { return QApplication::activeWindow() == &jobs; }, 5000));
        auto* grid = jobs.findChild<spreadgrid*>();
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(grid->has_focus());
    });
    EXPECT_EQ(shown, "frmJobmaster");
    EXPECT_EQ(boxes.answered(), (std::vector<std::string>{"frmViewfilebig", "frmPrinterdialogbox", "FVSP"}));
    EXPECT_NE(newpdfwords(before).find("Job"), std::string::npos);
    install_modal_hook(previous);
}

TEST_F(keyroads_test, the_bar_list_printouts_by_their_letters_end_on_a_pdf_and_the_focus_back_in_the_list) {
    const modal_hook previous = install_modal_hook({});
    const struct {
        int mode;
        const char* print;   // the Barlisting Menu's button
        const char* choices; // the printout's choices form
    } cases[] = {
        {1, "cmdPrintbarlst", "frmzBLinputs"},
        {2, "cmdddetailinglist", "frmzDLinputs"},
        {3, "cmdEstlist", "frmzELinputs"},
    };
    makefolder("C:\\TALVERN\\DATA\\BARLISTS");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.print);
        jobline job{};
        job.Jobnumber = "1234";
        job.Jobname = "PARK GARAGE NORTH";
        job.customer = "CITY WORKS";
        job.szish = "I";
        job.lenim = "I";
        relline rel{};
        rel.Releasenumber = "1234-1";
        rel.Materialusage = "FOOTINGS";
        app.barlistingmode = c.mode == 1;
        app.detailingmode = c.mode == 2;
        app.estimatingmode = c.mode == 3;
        std::vector<barline> lines(1);
        const char* sizes[] = {"4", "5", "8"};
        for (int i = 1; i <= 12; ++i) {
            barline b{};
            b.szgr = sizes[i % 3];
            b.qty = 2 * i;
            if (i % 2 == 0) { // bent: an L of two legs
                b.typ = "2";
                b.dim[1] = 12 * i;
                b.dim[2] = 36;
            }
            b.line = i;
            b.taglen = 240 + 12 * i;
            b.mark = ("M" + std::to_string(100 + i)).c_str();
            lines.push_back(b);
        }
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath("1234-1"), lines).ok);
        const auto before = pdffiles();
        frmBarlst* screen = loadshowbarlst(job, rel, c.mode, {});
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        // The menu's button prints; a menu still shown after it is left by Esc.
        key_answers boxes(printout_by_keys({{"frmBarlstmenu", {[&](form& m) {
                                                  key_answers::press(m, c.print);
                                                  if (m.isVisible()) key_answers::type(m, Qt::Key_Escape);
                                              }}}}));
        if (c.mode == 1)
            dialogs.expect_message("Do you want to Sort this Barlist?", vbNo).expect_input("note line at the top of page 1", "");
        dialogs.expect_input("Enter Starting page number, Ending page number", "1, 99")
            .expect_message("Printed to the PDF file", vbOK, std::string(talvern_pdf_printer));
        if (c.mode == 1) dialogs.expect_message("Create asa barlist file", vbNo);
        key_answers::press(*screen, "cmdMenubuttons");
        EXPECT_TRUE(keyroads_wait([&] { return QApplication::activeWindow() == screen; }, 5000));
        EXPECT_TRUE(screen->zgrid().has_focus());
        EXPECT_EQ(boxes.answered(),
                  (std::vector<std::string>{"frmBarlstmenu", c.choices, "frmPrinterdialogbox", "FVSP"}));
        EXPECT_NE(newpdfwords(before).find("1234"), std::string::npos);
        EXPECT_EQ(dialogs.remaining(), 0u);
        screen->hide();
        screen->deleteLater();
        QApplication::processEvents();
    }
    install_modal_hook(previous);
}

} // namespace tlv
