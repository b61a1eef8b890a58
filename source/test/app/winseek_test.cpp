// The browse dialog: starting from the seek texts, browsing, the tree search with its order,
// Cancel and Reset, the results at closing, the keyboard, and the data-drive browse of the
// preference applier shown through it.
#include "app/winseek.h"

#include "app/prefapply.h"
#include "core/settings.h"
#include "core/state.h"
#include "store/parmslines.h"
#include "support/modal_driver.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "support/test_clock.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace tlv {
namespace {

namespace fs = std::filesystem;

// Keeps the order of the list from top to bottom, so comparing with a vector checks the search
// order as well as the matches.
std::vector<std::string> found_files(winseek& w) {
    std::vector<std::string> out;
    QListWidget* l = w.list("lstFoundFiles");
    for (int i = 0; i < l->count(); ++i) out.push_back(l->item(i)->text().toStdString());
    return out;
}

// The text includes the ampersand that marks the access key, so expected captions are written as
// "&Reset" or "O&kay".
std::string caption_of(winseek& w, const char* name) { return w.button(name)->text().toStdString(); }

// A small tree on C: (and a root with one folder on D:).
class winseek_test : public ::testing::Test {
  protected:
    // The dialog picks up the seek texts from app while it is constructed. They are therefore set
    // here, and a test that needs others must change them before it creates its winseek.
    winseek_test() {
        for (const char* f : {"C:\\Tree\\root.txt", "C:\\Tree\\notes.doc", "C:\\Tree\\Alpha\\a1.txt",
                              "C:\\Tree\\Alpha\\a2.TXT", "C:\\Tree\\Alpha\\Sub\\deep.txt",
                              "C:\\Tree\\Beta\\b1.txt", "C:\\Tree\\Empty\\other.doc", "D:\\top.txt",
                              "D:\\X\\g.txt"})
            drives.write_file(f, "x");
        app.seektitle = "Browse for Job Notes File";
        app.seekpattern = "*.txt";
        app.seekdrive = "C:";
        // Written in lower case on purpose of the checks below: the dialog reports the folder as
        // C:\Tree, in the spelling found on the drive.
        app.seekfolder = "c:\\tree\\";
    }

    temp_drive drives{"CD"};
    test_clock clock;
};

TEST_F(winseek_test, load_starts_at_the_seek_folder_with_the_seek_pattern) {
    winseek w;
    EXPECT_EQ(w.caption(), "Browse for Job Notes File");
    EXPECT_EQ(w.textbox("txtSearchSpec")->text().toStdString(), "*.txt");
    EXPECT_EQ(w.drives().drive(), "C:");
    EXPECT_EQ(w.folders().path(), "C:\\Tree");
    // Alpha, Beta and Empty are listed by name. Sub lies one level deeper and is not among them.
    ASSERT_EQ(w.folders().count(), 3);
    EXPECT_EQ(w.folders().item(0), "C:\\Tree\\Alpha");
    EXPECT_EQ(w.folders().item(2), "C:\\Tree\\Empty");
    EXPECT_EQ(w.files().path(), "C:\\Tree");
    ASSERT_EQ(w.files().count(), 1);
    EXPECT_EQ(w.files().item(0), "root.txt");
    // The window is not shown in this test, so isVisible would be false for every child.
    // isVisibleTo tells whether the picture would appear once the window does.
    EXPECT_FALSE(w.picture("Picture2")->isVisibleTo(&w));
    EXPECT_EQ(w.label("lblCount")->text().toStdString(), "0");
}

// Neither the unmapped drive nor the missing folder stops the loading: the folder list stays at
// the current folder and the caption is still set.
TEST_F(winseek_test, start_settings_that_cannot_be_applied_are_skipped) {
    app.seekdrive = "Q:";
    app.seekfolder = "C:\\No\\Such\\Folder";
    winseek w;
    EXPECT_EQ(w.folders().path(), seek_current_folder());
    EXPECT_EQ(w.caption(), "Browse for Job Notes File");
}

TEST_F(winseek_test, changing_the_drive_moves_the_folder_list_and_a_failure_goes_back) {
    winseek w;
    w.drives().set_drive("D:");
    // The test calls the change handler itself after setting the drive; it is the handler that
    // moves the folder list, and the file list follows.
    w.drvList_Change();
    EXPECT_EQ(w.folders().path(), "D:\\");
    EXPECT_EQ(w.files().path(), "D:\\");

    // A drive that is mapped but not ready: the drive list returns to the folder's drive.
    w.folders().set_path("C:\\Tree");
    fs::remove_all(drives.folder('D'));
    w.drives().set_drive("D:");
    w.drvList_Change();
    EXPECT_EQ(w.folders().path(), "C:\\Tree");
    EXPECT_EQ(w.drives().drive(), "C:");
}

// Subfolders are entered from the last to the first, and a folder's own files come after those of
// its subfolders. Empty gives nothing, Beta gives b1, Alpha gives deep from Sub before a1 and a2,
// and root.txt of the starting folder comes last. The pattern ignores case, so a2.TXT counts for
// *.txt.
TEST_F(winseek_test, search_lists_subfolders_last_to_first_and_each_folders_files_after_them) {
    winseek w;
    w.cmdSearch_Click();
    EXPECT_EQ(found_files(w), (std::vector<std::string>{
                                  "C:\\Tree\\Beta\\b1.txt",
                                  "C:\\Tree\\Alpha\\Sub\\deep.txt",
                                  "C:\\Tree\\Alpha\\a1.txt",
                                  "C:\\Tree\\Alpha\\a2.TXT",
                                  "C:\\Tree\\root.txt",
                              }));
    // The counter counts the files found, with the blank of the sign.
    EXPECT_EQ(w.label("lblCount")->text().toStdString(), " 5");
    // The folder list is back where the search started; the dialog shows the results.
    EXPECT_EQ(w.folders().path(), "C:\\Tree");
    EXPECT_EQ(w.files().path(), "C:\\Tree");
    EXPECT_EQ(caption_of(w, "cmdSearch"), "&Reset");
    EXPECT_EQ(caption_of(w, "cmdExit"), "O&kay");
    EXPECT_TRUE(w.picture("Picture2")->isVisibleTo(&w));
    EXPECT_FALSE(w.picture("Picture1")->isVisibleTo(&w));
}

// The root case checks that a path which already ends in a backslash gets no second one:
// D:\top.txt. Beta has no subfolders, so the search consists of its own files, and a pattern
// without matches leaves the list empty.
TEST_F(winseek_test, found_paths_from_a_root_and_from_a_folder_without_subfolders) {
    struct {
        const char* folder;
        const char* pattern;
        std::vector<std::string> found;
    } cases[] = {
        {"D:\\", "*.txt", {"D:\\X\\g.txt", "D:\\top.txt"}},
        {"C:\\Tree\\Beta", "*.*", {"C:\\Tree\\Beta\\b1.txt"}},
        {"C:\\Tree", "*.doc", {"C:\\Tree\\Empty\\other.doc", "C:\\Tree\\notes.doc"}},
        {"C:\\Tree", "none*", {}},
    };
    for (const auto& c : cases) {
        app.seekfolder = c.folder;
        app.seekpattern = c.pattern;
        // A new dialog for each case, because the seek texts are read at construction.
        winseek w;
        w.cmdSearch_Click();
        EXPECT_EQ(found_files(w), c.found) << c.folder << " " << c.pattern;
    }
}

TEST_F(winseek_test, a_folder_that_cannot_be_read_is_skipped_and_the_search_goes_on) {
    winseek w;
    // Alpha disappears after the tree was listed, before the search reaches it.
    clock.on_events = [&] { fs::remove_all(drives.path("C:\\Tree\\Alpha")); };
    w.cmdSearch_Click();
    // The three files below Alpha are missing while Beta before it and the starting folder after
    // it are still listed, which gives a count of 2. Repeated runs of the hook do no harm, since
    // remove_all accepts a path that no longer exists.
    EXPECT_EQ(found_files(w), (std::vector<std::string>{"C:\\Tree\\Beta\\b1.txt", "C:\\Tree\\root.txt"}));
    EXPECT_EQ(w.label("lblCount")->text().toStdString(), " 2");
    EXPECT_EQ(caption_of(w, "cmdSearch"), "&Reset");
}

TEST_F(winseek_test, cancel_keeps_the_matches_so_far_and_stays_in_the_results) {
    winseek w;
    // Counts the calls of the event hook, one for each folder entered: 1 is Tree, 2 Empty, 3 Beta
    // and 4 Alpha.
    int rounds = 0;
    clock.on_events = [&] {
        // Cancel is pressed as the fourth folder (Alpha, after Tree, Empty and Beta) is entered.
        if (++rounds == 4) {
            // During a search the exit button serves as Cancel, so this click ends the search and
            // leaves the dialog open.
            EXPECT_EQ(caption_of(w, "cmdExit"), "Cancel");
            w.cmdExit_Click();
        }
    };
    w.cmdSearch_Click();
    // b1 was listed before the cancel. root.txt is absent because the files of Tree would have
    // been listed after all its subfolders.
    EXPECT_EQ(found_files(w), (std::vector<std::string>{"C:\\Tree\\Beta\\b1.txt"}));
    EXPECT_EQ(w.label("lblCount")->text().toStdString(), " 1");
    EXPECT_EQ(caption_of(w, "cmdSearch"), "&Reset");
    EXPECT_EQ(caption_of(w, "cmdExit"), "O&kay");
    EXPECT_TRUE(w.picture("Picture2")->isVisibleTo(&w));
    EXPECT_EQ(w.folders().path(), "C:\\Tree");
}

// The same button searches and resets, depending on its state. After the reset the counter shows
// "0" without the leading blank that a search result carries.
TEST_F(winseek_test, reset_empties_the_results_and_browses_at_the_current_folder) {
    winseek w;
    w.cmdSearch_Click();
    w.cmdSearch_Click(); // "&Reset"
    EXPECT_TRUE(found_files(w).empty());
    EXPECT_EQ(w.label("lblCount")->text().toStdString(), "0");
    EXPECT_EQ(caption_of(w, "cmdSearch"), "&Search");
    EXPECT_TRUE(w.picture("Picture1")->isVisibleTo(&w));
    EXPECT_FALSE(w.picture("Picture2")->isVisibleTo(&w));
    EXPECT_EQ(w.folders().path(), seek_current_folder());
}

// Highlighting moves the selection but not the path of the folder list. While the two differ, the
// click opens the highlighted folder and leaves the button at "&Search"; the next click finds them
// equal and searches from Alpha.
TEST_F(winseek_test, the_first_search_after_highlighting_another_folder_only_opens_it) {
    winseek w;
    w.folders().highlight(0);
    EXPECT_EQ(w.folders().highlighted(), "C:\\Tree\\Alpha");
    w.cmdSearch_Click();
    EXPECT_EQ(w.folders().path(), "C:\\Tree\\Alpha");
    EXPECT_EQ(w.files().count(), 2);
    EXPECT_TRUE(found_files(w).empty());
    EXPECT_EQ(caption_of(w, "cmdSearch"), "&Search");
    w.cmdSearch_Click();
    EXPECT_EQ(found_files(w), (std::vector<std::string>{"C:\\Tree\\Alpha\\Sub\\deep.txt",
                                                        "C:\\Tree\\Alpha\\a1.txt", "C:\\Tree\\Alpha\\a2.TXT"}));
}

TEST_F(winseek_test, closing_leaves_the_file_lists_folder_and_its_selected_file) {
    {
        // The dialog is modal, so show_winseek does not return until it is closed. The driver must
        // exist beforehand to act on the form from inside that call.
        modal_driver driver([](form& f) { f.close(); });
        show_winseek();
        EXPECT_EQ(app.seekresultpath, "C:\\Tree");
        // Without a selected file the result name is empty, while the folder is still handed back.
        EXPECT_EQ(app.seekresultfile, "");
    }
    {
        modal_driver driver([](form& f) {
            auto& w = static_cast<winseek&>(f);
            w.folders().highlight(0);
            // Leaving the folder list opens the highlighted folder, which fills the file list with
            // a1.txt and a2.TXT. Without this step item 1 would not exist, as C:\Tree has a single
            // matching file.
            w.dirList_LostFocus();
            w.list("filList")->item(1)->setSelected(true);
            w.cmdExit_Click();
        });
        show_winseek();
        EXPECT_EQ(app.seekresultpath, "C:\\Tree\\Alpha");
        EXPECT_EQ(app.seekresultfile, "a2.TXT");
    }
}

TEST_F(winseek_test, keyboard_alone_opens_a_folder_searches_and_closes) {
    winseek w;
    w.show();
    w.activateWindow();
    // Focus belongs to the active window: QApplication::focusWidget gives null while the
    // application has none, so the rest of the test depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QListWidget* dirs = w.list("dirList");
    dirs->setFocus();
    // Down from the current folder highlights its first subfolder; Enter opens it.
    QTest::keyClick(dirs, Qt::Key_Down);
    EXPECT_EQ(w.folders().highlighted(), "C:\\Tree\\Alpha");
    QTest::keyClick(dirs, Qt::Key_Return);
    EXPECT_EQ(w.folders().path(), "C:\\Tree\\Alpha");
    // Alt+C goes to the pattern box; a new pattern, then Enter searches.
    QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
    QLineEdit* spec = w.textbox("txtSearchSpec");
    ASSERT_EQ(QApplication::focusWidget(), spec);
    // The selected text is replaced by the typing; otherwise the new characters would join the
    // "*.txt" already in the box.
    spec->selectAll();
    QTest::keyClicks(spec, "deep*");
    QTest::keyClick(spec, Qt::Key_Return);
    EXPECT_EQ(found_files(w), (std::vector<std::string>{"C:\\Tree\\Alpha\\Sub\\deep.txt"}));
    // Enter on the focused Reset button resets; Tab to Okay and Enter closes.
    EXPECT_EQ(QApplication::focusWidget(), w.button("cmdSearch"));
    QTest::keyClick(w.button("cmdSearch"), Qt::Key_Return);
    EXPECT_EQ(caption_of(w, "cmdSearch"), "&Search");
    w.button("cmdExit")->setFocus();
    QTest::keyClick(w.button("cmdExit"), Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.unloaded());
}

// The applier's data-drive browse through the dialog.
TEST_F(winseek_test, the_data_drive_browse_shows_winseek_and_takes_its_folder) {
    // Writing the marker also creates D:\TALVERN, the folder where the dialog is expected to open.
    drives.write_file("D:\\TALVERN\\DATA\\marker", "");
    parmslines.setvalue(1, "C:");
    parmslines.setvalue(2, "C:");
    parmslines.setvalue(518, "Y");
    parmslines.setvalue(519, "D:");
    // The links object is installed by address, so it must live through applyparmslines. It is
    // uninstalled with a null pointer before the test ends and destroys it.
    winseek_links links(preflinks());
    install_prefapply_links(&links);

    scripted_dialogs dialogs;
    // The Yes leads to the browse dialog, and the second message confirms the drive chosen there.
    dialogs.expect_message("Browse for DATA DRIVE?", vbYes)
        .expect_message("the DATA DRIVE is changed to D:", vbOK, "DATA DRIVE is D:");
    modal_driver driver;
    driver.expect("winseek", [](form& f) {
        auto& w = static_cast<winseek&>(f);
        EXPECT_EQ(w.caption(), "Browse for DATA DRIVE");
        EXPECT_EQ(w.textbox("txtSearchSpec")->text().toStdString(), "TALVERN");
        EXPECT_EQ(w.drives().drive(), "D:");
        EXPECT_EQ(w.folders().path(), "D:\\TALVERN");
        // Closing without any change keeps D:\TALVERN as the resulting folder, from which the
        // applier takes the drive D: checked at the end.
        w.cmdExit_Click();
    });
    bool changed = false;
    applyparmslines(changed);
    install_prefapply_links(nullptr);
    EXPECT_EQ(cfg.datadrive, "D:");
    EXPECT_EQ(cfg.chosendatadrive, "D:");
}

} // namespace
} // namespace tlv
