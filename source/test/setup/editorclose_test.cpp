// Every setup file editor on the installation a first start writes, on a full and on a read-only
// drive: closing says once what was not saved and why, asks "Leave it anyway?" with No first,
// and No keeps the editor open with what was typed and the keyboard on it; once the drive takes
// the write again, closing saves.
#include "setup/frmbenddeduct.h"
#include "setup/frmbundling.h"
#include "setup/frmcompanypick.h"
#include "setup/frmgetmacros.h"
#include "setup/frmstocklap.h"
#include "setup/frmmaterial.h"
#include "setup/frmunitpric.h"

#include "bending/pinsizes.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/spreadgrid.h"
#include "store/bundling.h"
#include "store/fileversion.h"
#include "store/materialfile.h"
#include "store/stocklap.h"
#include "store/wholefile.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "support/test_clock.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>

namespace tlv {
namespace editorclosetest {

struct editor_case {
    const char* name;
    std::function<std::unique_ptr<form>()> open;
    std::function<spreadgrid&(form&)> grid;
    // Puts the typed text into the cell as the editor takes a typed cell.
    std::function<void(form&, int row, int col, const std::string&)> type;
    int row, col;
    // One text a fault: each differs from what the file holds after the save before.
    std::array<const char*, 2> typed;
    const char* title;
    // The file the editor holds while it is open (which another workstation may save).
    std::function<std::string(form&)> heldpath;
    // The questions the first opening asks, answered.
    std::function<void(scripted_dialogs&)> firstquestions;
};

template <typename F>
editor_case editor(const char* name, std::function<void(F&)> after, int row, int col, std::array<const char*, 2> typed,
                   const char* title) {
    return {name,
            [after] {
                auto f = std::make_unique<F>();
                if (after) after(*f);
                return std::unique_ptr<form>(std::move(f));
            },
            [](form& f) -> spreadgrid& { return static_cast<F&>(f).grid(); },
            [](form& f, int r, int c, const std::string& text) {
                F& e = static_cast<F&>(f);
                e.grid().set_text(r, c, text);
                if constexpr (requires { e.vaSpread1_Change(c, r); }) e.vaSpread1_Change(c, r);
            },
            row,
            col,
            typed,
            title,
            {},
            {}};
}

editor_case holding(editor_case e, std::function<std::string(form&)> path) {
    e.heldpath = std::move(path);
    return e;
}

std::vector<editor_case> editors() {
    return {
        holding(editor<frmBenddeduct>("bend deductions", {}, 2, 3, {"3.3", "4.4"}, "Bend Deductions File"),
                [](form&) { return pinsizefilepath("PINSIZES"); }),
        holding(editor<frmBundling>("bundling", [](frmBundling& f) { f.newfile(); }, 1, 1, {"300", "400"}, "Bundling File"),
                [](form& f) { return bundlingfilepath(static_cast<frmBundling&>(f).currentbundlingfile); }),
        holding(editor<frmGetmacros>("macros", [](frmGetmacros& f) { f.newfile(); }, 1, 4, {"KEPT", "HELD"}, "Macro"),
                [](form& f) {
                    auto& m = static_cast<frmGetmacros&>(f);
                    return m.filepath(m.currentmacrofile);
                }),
        holding(editor<frmStocklap>("stock and lap", {}, 4, 1, {"30-00", "31-00"}, "Stock and Lap"),
                [](form&) { return cfg.systemfolder + "Stockla3.TXT"; }),
        [] {
            editor_case e = editor<frmUnitPric>("unit pricing", [](frmUnitPric& f) { f.newfile(); }, 1, 2,
                                                {"12.5", "13.5"}, "Unit Pricing");
            e.heldpath = [](form& f) {
                auto& u = static_cast<frmUnitPric&>(f);
                return u.filepath(u.unitpricname);
            };
            e.firstquestions = [](scripted_dialogs& d) {
                d.expect_message("Initialize it with Size/Gr Short Names", vbYes)
                    .expect_input("Enter Size Mode: I or S or H", "I");
            };
            return e;
        }(),
        holding(editor<frmCompanypick>("company letterheads", {}, 1, 1, {"HARBOUR STEEL", "PIER STEEL"}, "Company"),
                [](form&) { return frmCompanypick::companyarraypath(); }),
    };
}

class SetupEditorOnAFailingDrive : public ::testing::Test {
  protected:
    temp_drive drive{"C", temp_drive::fill::install};
    test_clock clock;
    recording_sound sound;
    scripted_dialogs dialogs;

    SetupEditorOnAFailingDrive() {
        cfg.datadrive = "C:";
        cfg.systemdrive = "C:";
        cfg.systemfolder = "C:\\TALVERN\\SYSTEM\\";
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
        fgetahmaterials();
        fgetpinsizes();
        loadstklapdefault();
    }
    ~SetupEditorOnAFailingDrive() override { io_fault_injection() = {}; }
};

TEST_F(SetupEditorOnAFailingDrive, ClosingSaysOnceKeepsTheTypedTextAndTheKeyboard) {
    const struct {
        const char* name;
        int error;
        const char* reason;
    } faults[] = {{"a full drive", ENOSPC, "No space left on device"}, {"a read-only drive", EROFS, "Read-only file system"}};
    for (const editor_case& e : editors()) {
        for (std::size_t k = 0; k < std::size(faults); ++k) {
            const auto& fault = faults[k];
            SCOPED_TRACE(std::string(e.name) + " on " + fault.name);
            if (e.firstquestions && k == 0) e.firstquestions(dialogs);
            std::unique_ptr<form> f = e.open();
            f->show();
            f->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
            spreadgrid& g = e.grid(*f);
            g.set_focus();
            e.type(*f, e.row, e.col, e.typed[k]);
            const std::string shown = g.text(e.row, e.col);
            io_fault_injection().failing_writes = -1;
            io_fault_injection().error = fault.error;
            const std::size_t before = dialogs.messages().size();
            dialogs.expect_message("was not saved", vbNo, std::string(e.title), vbYesNo + vbExclamation + vbDefaultButton2);
            f->close();
            EXPECT_EQ(dialogs.remaining(), 0u);
            ASSERT_EQ(dialogs.messages().size(), before + 1) << "one failed save, one message";
            const std::string said = dialogs.messages()[before];
            EXPECT_NE(said.find(fault.reason), std::string::npos) << said;
            EXPECT_NE(said.find("Leave it anyway?"), std::string::npos) << said;
            EXPECT_EQ(said.find("saved:"), said.find("not saved:") + 4) << "never said saved: " << said;
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(g.text(e.row, e.col), shown) << "what was typed stays";
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->window(), f.get());
            io_fault_injection() = {};
            f->close();
            EXPECT_FALSE(f->isVisible()) << "the drive takes the write again: the editor saves and closes";
        }
    }
}

// Two workstations on each editor's file: what the other saved after the editor read it is not
// written over unasked. No keeps their file and the typed text; Yes keeps their file byte for
// byte in KEPT, then saves and closes.
TEST_F(SetupEditorOnAFailingDrive, AFileAnotherWorkstationSavedMeanwhileIsAskedAboutAndKept) {
    for (const editor_case& e : editors()) {
        SCOPED_TRACE(e.name);
        if (e.firstquestions) e.firstquestions(dialogs);
        std::unique_ptr<form> f = e.open();
        f->show();
        spreadgrid& g = e.grid(*f);
        const std::string path = e.heldpath(*f);
        drive.write_file(path, drive.read_file(path) + "\r\n");
        const std::string theirs = drive.read_file(path);
        e.type(*f, e.row, e.col, e.typed[0]);
        const std::string shown = g.text(e.row, e.col);
        dialogs.expect_message("Another workstation saved", vbNo, std::string("Saved on Another Workstation"),
                               vbYesNo + vbExclamation + vbDefaultButton2)
            .expect_message("was not saved: another workstation saved " + path, vbNo, std::string(e.title));
        f->close();
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(drive.read_file(path), theirs);
        EXPECT_EQ(g.text(e.row, e.col), shown);

        dialogs.expect_message("Another workstation saved", vbYes)
            .expect_message("What the other workstation saved is kept as " + keptcopyfolder(), vbOK);
        f->close();
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_FALSE(f->isVisible());
        EXPECT_NE(drive.read_file(path), theirs) << "saved over";
        bool kept = false;
        for (const auto& entry : std::filesystem::directory_iterator(drive.path(keptcopyfolder())))
            if (std::filesystem::is_regular_file(entry) && drive.read_file(keptcopyfolder() + entry.path().filename().string()) == theirs)
                kept = true;
        EXPECT_TRUE(kept) << "their file is kept byte for byte";
    }
}

// Each editor shown from the setup menu is the top modal window from its first showing: a box
// closing over it gives the keyboard back to it, not to the menu behind (which the window
// manager and Qt otherwise hand the activation to, and which then takes no key).
TEST_F(SetupEditorOnAFailingDrive, EachEditorIsTheTopModalWindowOverTheMenu) {
    const struct {
        const char* name;
        void (*show)();
    } shows[] = {
        {"frmMaterial", show_frmMaterial},   {"frmBundling", show_frmBundling},   {"frmBenddeduct", show_frmBenddeduct},
        {"frmCompanypick", show_frmCompanypick}, {"frmStocklap", show_frmStocklap}, {"frmGetmacros", show_frmGetmacros},
        {"frmUnitPric", show_frmUnitPric},
    };
    form menu("frmSetup", "Talvern Setup Menu", 6000, 6000, {});
    menu.setWindowModality(Qt::ApplicationModal);
    menu.show();
    menu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    const modal_hook previous = install_modal_hook({});
    for (const auto& s : shows) {
        SCOPED_TRACE(s.name);
        if (std::string(s.name) == "frmUnitPric")
            dialogs.expect_message("Initialize it with Size/Gr Short Names", vbYes)
                .expect_input("Enter Size Mode: I or S or H", "I");
        std::string topmodal;
        QTimer poll;
        poll.setInterval(20);
        int rounds = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (++rounds < 200 && (!modal || modal == &menu)) return;
            poll.stop();
            topmodal = modal ? modal->objectName().toStdString() : "";
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != &menu && w->isVisible() && w->objectName() == s.name) w->hide();
        });
        poll.start();
        s.show();
        EXPECT_EQ(topmodal, s.name);
    }
    install_modal_hook(previous);
    menu.hide();
}

// With the program's own message boxes: after No to the question of a failed save, the
// keyboard is on the materials screen that asked (not on the menu behind it), and keys work
// there.
TEST_F(SetupEditorOnAFailingDrive, AfterNoTheKeyboardIsOnTheScreenThatAsked) {
    tlv::dialogs* scripted = &ui();
    install_dialogs(&qt_dialogs());
    form menu("frmSetup", "Talvern Setup Menu", 6000, 6000, {});
    menu.setWindowModality(Qt::ApplicationModal);
    menu.show();
    menu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    const modal_hook previous = install_modal_hook({});
    int stage = 0;
    std::string focusedwindow;
    int linebefore = 0, lineafter = 0;
    QTimer poll;
    poll.setInterval(20);
    int rounds = 0;
    int settling = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* screen = qobject_cast<frmMaterial*>(modal);
        if (++rounds > 250) { // the screen never came up as the top modal window: end, the test fails
            poll.stop();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "frmMaterial" && w->isVisible()) w->hide();
            return;
        }
        if (stage == 0 && screen && QApplication::activeWindow() == screen) {
            stage = 1;
            QTimer::singleShot(0, [] {
                io_fault_injection().failing_writes = -1;
                io_fault_injection().error = ENOSPC;
                for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QTest::keyClicks(QApplication::focusWidget(), "LONGNAMEX");
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            });
        } else if (stage == 1 && modal && modal->inherits("QMessageBox")) {
            stage = 2;
            QTimer::singleShot(0, [modal] { QTest::keyClick(modal, Qt::Key_N); });
        } else if (stage == 2 && screen && (QApplication::focusWidget() || ++settling > 25)) {
            // The activation the box gives back arrives as a window-system event: it is waited
            // for a moment (a focus on the wrong window still fails below).
            stage = 3;
            io_fault_injection() = {};
            QWidget* focus = QApplication::focusWidget();
            focusedwindow = focus ? focus->window()->objectName().toStdString() : "";
            linebefore = screen->matlineforgridrow(screen->grid().active_row());
            if (focus) QTest::keyClick(focus, Qt::Key_Down);
            lineafter = screen->matlineforgridrow(screen->grid().active_row());
            poll.stop();
            // Leaving without the change: Yes to the question the next close asks is not needed,
            // the drive takes the write again.
            io_fault_injection() = {};
            QTimer::singleShot(0, [screen] {
                QTimer::singleShot(50, [] {
                    if (QWidget* box = QApplication::activeModalWidget(); box && box->inherits("QMessageBox"))
                        QTest::keyClick(box, Qt::Key_Return);
                });
                screen->close();
            });
        }
    });
    poll.start();
    show_frmMaterial();
    install_modal_hook(previous);
    install_dialogs(scripted);
    io_fault_injection() = {};
    menu.hide();
    EXPECT_EQ(stage, 3);
    EXPECT_EQ(focusedwindow, "frmMaterial");
    EXPECT_EQ(lineafter, linebefore + 1) << "Down reaches the screen";
}

} // namespace editorclosetest
} // namespace tlv
