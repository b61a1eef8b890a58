// The company letterheads editor on a fixture letterhead file: activation by number and
// Enter, the save on entering the number box, which companyx.TXT is written, the list
// printout's lines and pages, view-only opening and a failed save.
#include "setup/frmcompanypick.h"

#include "app/menulinks.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/spreadgrid.h"
#include "store/letterheads.h"
#include "store/wholefile.h"
#include "support/modal_driver.h"
#include "support/recording_sound.h"
#include "support/readonly_keys.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace tlv {
namespace companypicktest {

// Every test starts with miscfile on the drive. datafile is absent unless a test writes it, and
// its presence decides which of the two the editor reads and saves. compfile receives the one
// letterhead that was activated.
constexpr const char* miscfile = "C:\\TALVERN\\SYSTEM\\misc\\companyx.TXT";
constexpr const char* datafile = "C:\\TALVERN\\DATA\\MISC\\companyx.TXT";
constexpr const char* compfile = "C:\\TALVERN\\SYSTEM\\misc\\comp.TXT";

// `count` named companies ("CO n", street, city, "555-n", fax), then empty ones up to 200.
std::string companies(int count) {
    std::string bytes;
    // Five CRLF-ended lines for each of the 200 companies, empty or not, so the text has 1000 line
    // ends whatever `count` is; the save test counts on that number.
    for (int c = 1; c <= 200; ++c) {
        const std::string n = std::to_string(c);
        if (c <= count)
            bytes += "CO " + n + "\r\nSTREET " + n + "\r\nCITY " + n + "\r\n555-" + n + "\r\nFAX " + n + "\r\n";
        else
            bytes += "\r\n\r\n\r\n\r\n\r\n";
    }
    return bytes;
}

class CompanyPick : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order, so the drive and the scripted dialogs outlast the
    // screen that uses them.
    temp_drive drive;
    recording_sound sound;
    scripted_dialogs dialogs;
    std::unique_ptr<frmCompanypick> screen;

    CompanyPick() {
        cfg.datadrive = "C:";
        // Ten named companies make number 11 the first empty one, which the refused activations
        // use.
        drive.write_file(miscfile, companies(10));
    }
    // A screen the test left open is hidden, not closed: close() goes through the save, which
    // could write files or raise a question no test has queued.
    ~CompanyPick() override {
        if (screen) {
            screen->hide();
            screen.reset();
        }
    }
    // The grid is filled once this returns, so a test writes the files it wants read before
    // calling it. The window is not shown; tests with real keys do that themselves.
    frmCompanypick& open() {
        screen = std::make_unique<frmCompanypick>();
        return *screen;
    }
    // Calls the Enter handler directly, so no focus or visible window is needed. The number box's
    // GotFocus handler, which saves, is not called here.
    void enter(std::string_view text) {
        screen->textbox("txtWhichone")->setText(QString::fromLatin1(text.data(), static_cast<int>(text.size())));
        screen->txtWhichone_Enter();
    }
};

TEST_F(CompanyPick, EnterActivatesANamedCompany) {
    open();
    // Columns follow the order of the five lines in the file, so column 4 of row 7 is the fourth
    // line of company 7.
    EXPECT_EQ(screen->grid().text(7, 4), "555-7");
    // Answers are queued before the call that raises the message, because the handler runs to its
    // end inside enter().
    dialogs.expect_message("Company File # 7 - CO 7 has just been activated.", vbOK, std::string("Company "));
    enter("7");
    EXPECT_EQ(screen->grid().active_row(), 7);
    EXPECT_EQ(drive.read_file(compfile), "CO 7\r\nSTREET 7\r\nCITY 7\r\n555-7\r\nFAX 7\r\n");

    // A null message stands for "nothing is said": blanks in the box are ignored, while letters
    // get the same message as a number outside 1 to 200. Number 11 is in range but has no name.
    struct {
        const char* typed;
        const char* message;
    } refused[] = {{"0", "Company File must be from 1 to 200"}, {"201", "Company File must be from 1 to 200"},
                   {"99999", "Company File must be from 1 to 200"}, {"AB", "Company File must be from 1 to 200"},
                   {"11", "Company File name is empty!"}, {"  ", nullptr}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.typed);
        if (r.message) dialogs.expect_message(r.message, vbOK, std::string("Company "));
        enter(r.typed);
        // Checked in each round, so a message that did not come is reported under the text that
        // should have brought it.
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
    // None of the refusals touched the letterhead activated first.
    EXPECT_EQ(drive.read_file(compfile), "CO 7\r\nSTREET 7\r\nCITY 7\r\n555-7\r\nFAX 7\r\n");
}

TEST_F(CompanyPick, EnteringTheNumberBoxSavesTheGridAtOnce) {
    open();
    screen->grid().set_text(3, 2, "NEW STREET 3");
    // The cursor starts in column 2, so finding it in column 1 afterwards shows that the handler
    // moved it and kept the row.
    screen->grid().setactivecell(3, 2);
    screen->txtWhichone_GotFocus();
    const std::string bytes = drive.read_file(miscfile);
    EXPECT_NE(bytes.find("CO 3\r\nNEW STREET 3\r\nCITY 3\r\n"), std::string::npos);
    // 200 companies of five lines each: the save writes the empty companies too.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 1000);
    EXPECT_EQ(screen->grid().active_row(), 3);
    EXPECT_EQ(screen->grid().active_col(), 1);
    EXPECT_FALSE(drive.exists(datafile)) << "the misc folder's file is written when the data drive has none";
}

TEST_F(CompanyPick, TheDataDrivesFileIsWrittenWhenItExists) {
    drive.write_file(datafile, companies(2));
    open();
    // Row 3 is empty only in datafile, which names two companies; miscfile names ten. The blank
    // cell therefore tells which file was read.
    EXPECT_EQ(screen->grid().text(3, 1), "");
    screen->grid().set_text(3, 1, "THIRD");
    screen->close();
    EXPECT_NE(drive.read_file(datafile).find("THIRD"), std::string::npos);
    EXPECT_EQ(drive.read_file(miscfile), companies(10));
}

TEST_F(CompanyPick, TheListPrintsFiftyCompaniesAPage) {
    drive.write_file(miscfile, companies(120));
    // Fills comptable, from which the lines are made; no screen is needed for the printout.
    fgetcompanyfile();
    comptable(2, 1) = "";
    comptable(2, 4) = "";
    const std::vector<std::string> lines = companylistlines(1, 120);
    EXPECT_EQ(lines[0], std::string(26, ' ') + "Talvern Company Name File");
    EXPECT_EQ(lines[3].substr(34, 12), "Phone Number");
    EXPECT_EQ(lines[3].substr(70), "Line ");
    // The phone number starts at column 34 (4 + 30) and the line number at column 70 (34 + 5 +
    // 31), under the headings checked above.
    EXPECT_EQ(lines[5], "CO 1" + std::string(30, ' ') + "555-1" + std::string(31, ' ') + "[1]");
    EXPECT_EQ(lines[6], std::string(70, ' ') + "[2]") << "a blank company";
    // 120 companies at 50 a page make pages of 50, 50 and 20, with a form feed between pages and
    // none after the last.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\x0c"), 2) << "three pages";
    EXPECT_EQ(lines[5 + 50], "\x0c");
    EXPECT_EQ(lines[5 + 50 + 1], lines[0]);
    EXPECT_EQ(lines.back(), std::string(75, '*'));
    // Five heading lines, 120 companies, six lines for each of the two page breaks (the form feed
    // and a new heading) and the closing row of stars: 138.
    EXPECT_EQ(lines.size(), 5u + 120u + 2u * 6u + 1u);
}

TEST_F(CompanyPick, ViewOnlyWritesNothing) {
    // Switched on before open(), so that the screen opens locked, and off again only after
    // close(), so that closing too runs in read-only mode.
    cfg.readonlymode = true;
    open();
    EXPECT_TRUE(screen->grid().locked(1, 1));
    expect_readonly_notice_once(*screen, screen->grid(), dialogs, "Talvern is in read-only mode");
    dialogs.expect_message("viewing only", vbOK);
    enter("7");
    screen->close();
    cfg.readonlymode = false;
    EXPECT_FALSE(drive.exists(compfile));
    EXPECT_EQ(drive.read_file(miscfile), companies(10));
}

// On a full drive the letterhead is not written: the company is said not activated, once,
// never "activated".
TEST_F(CompanyPick, AnActivationThatCouldNotBeWrittenIsNotSaidActivated) {
    open();
    // The fault is injected after open(), so that only the writing of the letterhead meets it, and
    // cleared before the checks.
    io_fault_injection().failing_writes = -1;
    io_fault_injection().error = ENOSPC;
    const std::size_t before = dialogs.messages().size();
    dialogs.expect_message("Company File # 7 was not activated", vbOK, std::string("Company "));
    enter("7");
    io_fault_injection() = {};
    EXPECT_EQ(dialogs.messages().size(), before + 1);
    // The expected text above is only a part of the message, so the rest is searched for the
    // wording of a success.
    EXPECT_EQ(dialogs.messages().back().find("has just been activated"), std::string::npos);
    EXPECT_FALSE(drive.exists(compfile));
}

TEST_F(CompanyPick, AFailedSaveKeepsTheWindowOpen) {
    open();
    screen->grid().set_text(1, 1, "CHANGED");
    io_fault_injection().failing_writes = -1;
    // One failed save, one question.
    dialogs.expect_message("The list of company names was not saved", vbNo, std::nullopt, vbYesNo + vbExclamation + vbDefaultButton2);
    // Answering No keeps the window and the edit. With the fault cleared, the second close() below
    // saves the same edit and asks nothing.
    screen->close();
    io_fault_injection() = {};
    EXPECT_EQ(screen->grid().text(1, 1), "CHANGED");
    screen->close();
    EXPECT_NE(drive.read_file(miscfile).find("CHANGED"), std::string::npos);
}

// By keys: Ctrl+Tab from the grid goes to the number box; after an activation the focus stays
// there, so the next number typed replaces the number, never the activated company's name.
TEST_F(CompanyPick, ByKeysTheBoxIsOneStepFromTheGridAndKeepsTheNextNumber) {
    open();
    screen->show();
    screen->activateWindow();
    // The keys below go to whatever widget has the focus, which is null while no window of the
    // program is active; hence the assertion before going on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    screen->grid().set_focus();
    QLineEdit* box = screen->textbox("txtWhichone");
    // Looks the focus up at each call, so the keys land where a user's would, even if a handler
    // has moved the focus.
    const auto typed = [](const char* keys) { QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(keys)); };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), box);
    dialogs.expect_message("Company File # 7 - CO 7 has just been activated.", vbOK, std::string("Company "));
    typed("7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(screen->grid().active_row(), 7);
    EXPECT_EQ(QApplication::focusWidget(), box);
    dialogs.expect_message("Company File # 3 - CO 3 has just been activated.", vbOK, std::string("Company "));
    // The box still holds 7. Were the 3 appended, it would read 73, an empty company, and the
    // expected message would not come.
    typed("3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialogs.remaining(), 0u);
    // Had the activation left the focus in the grid, the 3 would have gone into a cell and
    // replaced this name.
    EXPECT_EQ(screen->grid().text(7, 1), "CO 7");
    EXPECT_EQ(drive.read_file(compfile), "CO 3\r\nSTREET 3\r\nCITY 3\r\n555-3\r\nFAX 3\r\n");
    // Tab goes on to Print HARDCOPY and into the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), screen->button("cmdPrint"));
    screen->hide();
}

// Nothing typed: entering the box and closing write nothing, so a full drive asks nothing.
TEST_F(CompanyPick, NothingTypedWritesNothingAndAsksNothing) {
    open();
    // With every write failing, an attempted save would show itself by a question; the empty
    // message list proves that none was tried.
    io_fault_injection().failing_writes = -1;
    io_fault_injection().error = ENOSPC;
    screen->txtWhichone_GotFocus();
    screen->close();
    io_fault_injection() = {};
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(drive.read_file(miscfile), companies(10));
}

TEST_F(CompanyPick, TheSetupMenuLinkOpensTheEditorModally) {
    modal_driver driver;
    // The link returns only when the modal window is closed, so the step that closes it has to be
    // queued beforehand.
    driver.expect("frmCompanypick", [](form& f) { f.close(); });
    EXPECT_TRUE(menulinks().showcompanypick());
    EXPECT_EQ(driver.remaining(), 0u);
}

} // namespace companypicktest
} // namespace tlv
