// The print preview window: the page range answers, paging by keys and buttons with the page
// indicator and the sounds, the copies and the reverse order of tag documents, the PDF printer
// clipboard and the message naming its file, the right to print, and saving tag documents for another workstation.
#include "printing/fvsp.h"

#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "platform/printview.h"
#include "records/jobline.h"
#include "support/drive_faults.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "support/test_clock.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include "support/keyboard_walk.h"
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <ostream>
#include <string>

#include <chrono>
#include <filesystem>

namespace tlv {
namespace {

// One row of the page range table. first and last are compared only where prints is true, so the
// zeros in the other rows stand for nothing. refused separates an answer that brings up a message
// from a blank one or a lone comma, which prints nothing and scripts no message.
struct range_case {
    const char* answer;
    bool prints;
    int first, last;
    bool refused = false; // a page number that is no whole number: said, nothing printed
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter of
// a failing case; without it the struct would be printed as raw bytes.
void PrintTo(const range_case& c, std::ostream* os) { *os << "answer \"" << c.answer << '"'; }

// A test name of a typed text: its letters and digits, '_' for any other character.
std::string typedname(std::size_t index, const char* typed) {
    // The index keeps the names distinct and gives even an empty answer a usable one, as
    // GoogleTest refuses duplicate names. "2,4" at index 0 becomes case0_2_4, and the empty answer
    // at index 11 becomes case11_.
    std::string name = "case" + std::to_string(index) + "_";
    // The cast matters because std::isalnum is undefined for a negative char.
    for (const char* p = typed; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

class PageRange : public ::testing::TestWithParam<range_case> {};

TEST_P(PageRange, OfAFivePageDocument) {
    const range_case& c = GetParam();
    // -7 is no page of the document, so a printing row whose range was left unset fails the
    // comparisons below.
    int first = -7, last = -7;
    scripted_dialogs dialogs;
    // The message is scripted before the call, since pagerangeofanswer asks and answers within it.
    if (c.refused) dialogs.expect_message("is not a", vbOK, std::string("Value Not Taken: Print Page(s)"));
    EXPECT_EQ(pagerangeofanswer(c.answer, 5, first, last), c.prints);
    if (c.prints) {
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
    }
}

// The rows fix how an answer is bent into pages 1 to 5. A start of 0 is raised to 1 and an end of
// 99 is cut to 5. A start after the end falls back to page 1, so "5,2" gives 1 to 2 and not 2 to
// 5. "3," means page 3 alone, while ",5" starts at page 1. Blanks around a number are ignored, but
// "2x" or "1.5" refuses the whole answer.
INSTANTIATE_TEST_SUITE_P(Answers, PageRange,
                         ::testing::Values(range_case{"2,4", true, 2, 4}, range_case{"3", true, 3, 3},
                                           range_case{"3,", true, 3, 3}, range_case{"0,3", true, 1, 3},
                                           range_case{"5,2", true, 1, 2}, range_case{"2,99", true, 2, 5},
                                           range_case{",5", true, 1, 5}, range_case{"abc", false, 0, 0, true},
                                           range_case{"2x,4", false, 0, 0, true}, range_case{"1.5", false, 0, 0, true},
                                           range_case{" 1, 5 ", true, 1, 5}, range_case{"", false, 0, 0},
                                           range_case{"  ", false, 0, 0}, range_case{",", false, 0, 0}),
                         [](const auto& info) { return typedname(info.index, info.param.answer); });

// A box that holds no usable digit still gives one copy, and so does 0, so the result in these
// cases is never below 1.
TEST(CopiesBox, ADigitOrOne) {
    EXPECT_EQ(copiesofbox("3"), 3);
    EXPECT_EQ(copiesofbox("9"), 9);
    EXPECT_EQ(copiesofbox("0"), 1);
    EXPECT_EQ(copiesofbox("x"), 1);
    EXPECT_EQ(copiesofbox(""), 1);
}

// Tests work on the one document behind VSPrinter(): document() fills it, then showFVSP() shows it
// and runs the callback given to the modal driver. Both the document and the callback must
// therefore be ready before showFVSP(). Closing the window releases the document, so a test that
// shows the window twice has to build it twice.
class PreviewWindow : public ::testing::Test {
protected:
    PreviewWindow() {
        cfg.errorsoundfile = "C:\\TALVERN\\error.wav";
        // The configured sound path names a file that exists on the temporary drive, so going past
        // the first or last page has something to play.
        drive.write_file(cfg.errorsoundfile, "RIFF");
    }
    // A previewed document of n pages, page i holding the text "page i".
    static void document(int n) {
        printdoc& d = VSPrinter();
        d.set_preview(true);
        d.startdoc();
        for (int i = 1; i <= n; ++i) {
            // startdoc already opens page 1, so a new page is started only before the later ones.
            // Five pages take four calls; a call on the first pass would add an empty page and
            // make the indicator read "of 6".
            if (i > 1) d.newpage();
            d.set_fontsize(40);
            d.set_currentx(1440);
            d.set_currenty(1440);
            d.text("page " + std::to_string(i));
        }
        d.enddoc();
    }
    static std::string indicator(form& f) { return f.label("Label2")->text().toStdString(); }
    // The key is sent straight to the view widget, so a test can page without the window being
    // active.
    static void key(FVSP& w, Qt::Key k) { QTest::keyClick(w.view(), k); }

    // Members are built in this order and before the constructor's body, which already writes to
    // the drive; they are destroyed in reverse, so the drive outlives the printers and the sound.
    temp_drive drive;
    fake_printers printers;
    recording_sound sound;
};

TEST_F(PreviewWindow, PagesByKeysWithTheIndicatorAndTheSound) {
    document(5);
    modal_driver driver;
    driver.expect("FVSP", [&](form& f) {
        auto& w = static_cast<FVSP&>(f);
        EXPECT_EQ(w.caption(), "Talvern Print Preview");
        EXPECT_EQ(indicator(w), "Page 1 of 5");
        EXPECT_EQ(w.button("cmdShowallonoroff")->text().toStdString(), "Show All is OFF");
        key(w, Qt::Key_PageDown);
        EXPECT_EQ(indicator(w), "Page 2 of 5");
        key(w, Qt::Key_PageUp);
        EXPECT_EQ(indicator(w), "Page 1 of 5");
        EXPECT_TRUE(sound.played.empty());
        key(w, Qt::Key_PageUp); // already on page 1
        EXPECT_EQ(sound.played.size(), 1u);
        // Four steps lead from page 1 to page 5 and each one moves, so the count of sounds stays
        // at 1 until the fifth key finds no further page.
        for (int i = 0; i < 4; ++i) key(w, Qt::Key_PageDown);
        EXPECT_EQ(indicator(w), "Page 5 of 5");
        EXPECT_EQ(sound.played.size(), 1u);
        key(w, Qt::Key_PageDown); // the last page
        EXPECT_EQ(sound.played.size(), 2u);
        EXPECT_EQ(indicator(w), "Page 5 of 5");

        QTest::mouseClick(w.button("cmdShowallonoroff"), Qt::LeftButton);
        EXPECT_EQ(indicator(w), " 5 Pages");
        EXPECT_EQ(w.button("cmdShowallonoroff")->text().toStdString(), "Show All is ON");
        EXPECT_EQ(w.view()->viewmode(), print_view::all_pages);
        // In the all-pages view Page Up has somewhere to go, namely back to the single-page view,
        // so it is not an error. The next Page Up starts from page 1 of that view and is one.
        key(w, Qt::Key_PageUp); // right after Show All: back to page 1 without a sound
        EXPECT_EQ(indicator(w), "Page 1 of 5");
        EXPECT_EQ(sound.played.size(), 2u);
        key(w, Qt::Key_PageUp); // a second time there: the sound
        EXPECT_EQ(sound.played.size(), 3u);
        QTest::mouseClick(w.button("cmdShowallonoroff"), Qt::LeftButton);
        QTest::mouseClick(w.button("cmdShowallonoroff"), Qt::LeftButton); // off again: page 1
        EXPECT_EQ(indicator(w), "Page 1 of 5");
        w.close();
    });
    showFVSP();
    EXPECT_FALSE(VSPrinter_loaded()); // released with the window
    EXPECT_TRUE(printers.jobs.empty());
}

TEST_F(PreviewWindow, ItsButtonsHaveLettersAndEscClosesIt) {
    document(2);
    modal_driver driver;
    bool closed = false;
    driver.expect("FVSP", [&](form& f) {
        auto& w = static_cast<FVSP&>(f);
        // The window is really shown here, because isVisible() turning false says something only
        // about a window that was visible before the Esc key.
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.view()->setFocus();
        expect_every_button_has_its_own_letter(w);
        EXPECT_NE(w.access_letter("cmdPrint"), 0) << "Print Page(s)";
        key(w, Qt::Key_Escape);
        closed = !w.isVisible();
    });
    showFVSP();
    // Checked after the show as well as set in the callback: the flag stays false if the callback
    // never ran.
    EXPECT_TRUE(closed);
    EXPECT_TRUE(printers.jobs.empty());
}

TEST_F(PreviewWindow, ATagDocumentPrintsInReverseThenAscending) {
    document(4);
    cfg.parmline574 = true;
    tagprintpreview = true;
    printcopies = 3;
    // One answer is scripted for each of the two prints; the same range is given both times, so
    // that only the order of the pages differs.
    scripted_dialogs dialogs;
    dialogs.expect_input("Enter Starting page number", "1, 4", std::string("Print Page(s)"))
        .expect_input("Enter Starting page number", "1, 4");
    modal_driver driver;
    driver.expect("FVSP", [&](form& f) {
        auto& w = static_cast<FVSP&>(f);
        EXPECT_EQ(w.textbox("txtCopies")->text().toStdString(), "3");
        // The box asks for 3 copies while the document's own setting stays at 1: the copies are
        // made as separate jobs, each a full run through the pages. Handing the number to the
        // printer as well would multiply them.
        EXPECT_EQ(VSPrinter().copies(), 1);
        QTest::mouseClick(w.button("cmdPrint"), Qt::LeftButton);
        // taken() counts pages of the document, not sheets: twelve pages were printed here, but
        // only four different ones.
        EXPECT_EQ(VSPrinter().taken().count(), 4);
        EXPECT_EQ(printers.printed_pages(), (std::vector<int>{4, 3, 2, 1, 4, 3, 2, 1, 4, 3, 2, 1}));
        // Emptied so that the next checks see the second print alone, which runs upward: reversing
        // applies to the first print only.
        printers.jobs.clear();
        QTest::mouseClick(w.button("cmdPrint"), Qt::LeftButton);
        EXPECT_EQ(printers.jobs.size(), 3u);
        EXPECT_EQ(printers.printed_pages(), (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}));
        w.close();
    });
    showFVSP();
    EXPECT_EQ(dialogs.shown()[0].detail, "1, 4");
}

TEST_F(PreviewWindow, ARangeTheBoxCopiesAndClosingAfterPrint) {
    document(5);
    cfg.parmline173 = true;
    scripted_dialogs dialogs;
    dialogs.expect_input("Enter Starting page number", "2,3");
    modal_driver driver;
    driver.expect("FVSP", [&](form& f) {
        auto& w = static_cast<FVSP&>(f);
        // The text goes through the same rule as copiesofbox("x"), which gives 1.
        w.textbox("txtCopies")->setText("x"); // no digit: one copy
        QTest::mouseClick(w.button("cmdPrint"), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible()); // preference line 173
    });
    // The caller is told the pages printed, and only those.
    const pagestaken taken = showFVSP();
    EXPECT_EQ(taken.count(), 2);
    EXPECT_TRUE(taken.page(2) && taken.page(3));
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].pages, (std::vector<int>{2, 3}));
    EXPECT_EQ(printers.jobs[0].copies, 1);
}

// A print the printer does not take (a PDF file that cannot be written) is said, and nothing
// of it counts as printed; the window stays open for the next try even where it closes after
// a print, and closes after the print that was taken.
TEST_F(PreviewWindow, APrintThePrinterDoesNotTakeIsSaidAndNotConfirmed) {
    document(2);
    ASSERT_TRUE(VSPrinter().set_device("Talvern PDF"));
    cfg.parmline173 = true;
    // The fake printer now reports failure for the job it is given; it is switched back inside the
    // callback, between the two clicks.
    printers.succeed = false;
    scripted_dialogs dialogs;
    dialogs.expect_input("Enter Starting page number", "1, 2")
        .expect_message("The pages could not be printed on Talvern PDF.", vbOK, std::string("Print Page(s)"))
        .expect_input("Enter Starting page number", "1, 2");
    modal_driver driver;
    driver.expect("FVSP", [&](form& f) {
        // Shown explicitly, since the test depends on the window staying visible after the failed
        // print and vanishing after the good one.
        f.show();
        QTest::mouseClick(f.button("cmdPrint"), Qt::LeftButton);
        EXPECT_TRUE(VSPrinter().taken().none());
        EXPECT_TRUE(f.isVisible());
        printers.succeed = true;
        QTest::mouseClick(f.button("cmdPrint"), Qt::LeftButton);
        EXPECT_EQ(VSPrinter().taken().count(), 2);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(showFVSP().count(), 2);
    // The fake printer records the refused job too, so there are two jobs although only the second
    // one counted its pages.
    EXPECT_EQ(printers.jobs.size(), 2u);
    EXPECT_EQ(sound.played.size(), 1u);
}

// The built-in PDF printer on a full drive: the preview's Print says the file and the reason,
// leaves no file and confirms nothing; with room again the same Print writes the PDF.
TEST_F(PreviewWindow, APdfTheDriveCannotTakeIsSaidWithItsReasonAndNotConfirmed) {
    document(2);
    // The Qt printer system replaces the fake one for this test, so that a real file is written or
    // fails to be. The fake is put back after the show.
    install_printer_system(&qt_printers());
    ASSERT_TRUE(VSPrinter().set_device("Talvern PDF"));
    const std::filesystem::path folder = drive.path("C:\\TALVERN\\PDF");
    // The folder has to exist beforehand, as std::filesystem::is_empty throws for a path that is
    // not there.
    std::filesystem::create_directories(folder);
    scripted_dialogs dialogs;
    // Both messages are matched only as far as "Talvern-", because the rest of the file name
    // differs from run to run.
    dialogs.expect_input("Enter Starting page number", "1, 2")
        .expect_message("The printout could not be written to the PDF file\r\n\r\nC:\\TALVERN\\PDF\\Talvern-", vbOK,
                        std::string("Print Page(s)"), vbExclamation)
        .expect_input("Enter Starting page number", "1, 2")
        .expect_message("Printed to the PDF file\r\n\r\nC:\\TALVERN\\PDF\\Talvern-", vbOK, std::string("Talvern PDF"));
    modal_driver driver;
    driver.expect("FVSP", [&](form& f) {
        {
            // The drive is full only within this block; its end gives the room back before the
            // second click.
            full_drive full;
            QTest::mouseClick(f.button("cmdPrint"), Qt::LeftButton);
        }
        EXPECT_TRUE(VSPrinter().taken().none());
        EXPECT_TRUE(std::filesystem::is_empty(folder));
        QTest::mouseClick(f.button("cmdPrint"), Qt::LeftButton);
        EXPECT_EQ(VSPrinter().taken().count(), 2);
        f.close();
    });
    showFVSP();
    install_printer_system(&printers);
    // The first message is the failure. Its end is compared separately, since the changing file
    // name stands in the middle of the text.
    const std::string told = dialogs.messages().at(0);
    const std::string end = "\r\n\r\n" + full_drive::reason() +
                            ". No file was left; nothing of the printout is counted as printed.\r\n\r\nPrint Page(s) tries again.";
    // Without this check a shorter message would make the unsigned subtraction below wrap around,
    // and substr would throw instead of the test failing plainly.
    ASSERT_GE(told.size(), end.size());
    EXPECT_EQ(told.substr(told.size() - end.size()), end) << told;
    // Exactly one file after two tries: the failed one left nothing beside the good PDF.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(PreviewWindow, ACancelledRangePrintsNothing) {
    document(2);
    scripted_dialogs dialogs;
    dialogs.expect_input_cancelled("Enter Starting page number");
    modal_driver driver;
    driver.expect("FVSP", [&](form& f) {
        QTest::mouseClick(f.button("cmdPrint"), Qt::LeftButton);
        // Asked while the window is open, because closing it releases the document and its record
        // of taken pages.
        EXPECT_TRUE(VSPrinter().taken().none());
        f.close();
    });
    showFVSP();
    EXPECT_TRUE(printers.jobs.empty());
}

TEST_F(PreviewWindow, WithPreviewOffItClosesAtOnce) {
    document(1);
    // This must come after document(), which turns the preview on.
    VSPrinter().set_preview(false);
    modal_driver driver;
    driver.expect("FVSP", [](form& f) { EXPECT_FALSE(f.isVisible()); });
    showFVSP();
}

TEST_F(PreviewWindow, APdfPrinterWithTheWebServiceGetsTheReleaseName) {
    document(1);
    ASSERT_TRUE(VSPrinter().set_device(talvern_pdf_printer));
    cfg.jobtrackerused = true;
    // The leading blanks are there to be trimmed: the clipboard is expected to hold "R-17".
    currelline.Releasenumber = "  R-17";
    // A known old text shows that the clipboard was really replaced and did not hold the release
    // name from before.
    QApplication::clipboard()->setText("old");
    scripted_dialogs dialogs;
    dialogs.expect_input_cancelled("Enter Starting page number");
    modal_driver driver;
    driver.expect("FVSP", [&](form& f) {
        QTest::mouseClick(f.button("cmdPrint"), Qt::LeftButton);
        f.close();
    });
    showFVSP();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "R-17"); // even though cancelled
}

TEST_F(PreviewWindow, PrintingToThePdfPrinterSaysOnceWhereTheFilesWent) {
    document(2);
    ASSERT_TRUE(VSPrinter().set_device(talvern_pdf_printer));
    // The fake printer reports this path as the file it wrote, which lets the message be compared
    // with the full name.
    printers.pdf_file = drive.path("C:\\TALVERN\\PDF\\Talvern-20261217-101500.pdf");
    scripted_dialogs dialogs;
    dialogs.expect_input("Enter Starting page number", "1, 2")
        .expect_message("Printed to the PDF file\r\n\r\nC:\\TALVERN\\PDF\\Talvern-20261217-101500.pdf\r\n", vbOK,
                        std::string("Talvern PDF"));
    modal_driver driver;
    driver.expect("FVSP", [&](form& f) {
        QTest::mouseClick(f.button("cmdPrint"), Qt::LeftButton);
        EXPECT_EQ(printers.jobs.size(), 1u);
        EXPECT_EQ(dialogs.messages().size(), 1u) << "told after the print, while the preview is open";
        f.close();
    });
    showFVSP();
    // Counted again after closing, so that a second message given on the way out would be noticed.
    EXPECT_EQ(dialogs.messages().size(), 1u) << "once";
}

TEST_F(PreviewWindow, WithoutTheRightToPrintTheButtonIsOff) {
    document(1);
    cfg.sqlstore = true;
    userrights.ALLOWREPORTPRINT = false;
    modal_driver driver;
    driver.expect("FVSP", [&](form& f) {
        EXPECT_FALSE(f.button("cmdPrint")->isEnabled());
        f.close();
    });
    showFVSP();
}

// Adds the setup in which Print saves the chosen pages to a file instead of printing them. The
// range question and the record of taken pages work as in the plain preview.
class TagDocumentSaving : public PreviewWindow {
protected:
    TagDocumentSaving() {
        // The setting holds a word and, after a blank, the path the pages are saved to.
        cfg.tagdocmode = "TAGSSAVEDOC C:\\TALVERN\\SHARED\\TAGS.DOC";
        // The two small files are written for their folders: the target's and the one that holds
        // the work file.
        drive.write_file("C:\\TALVERN\\SHARED\\keep", "");
        drive.write_file(cfg.miscfolder + "keep", "");
        tagprintmode = true;
    }
    test_clock clock;
};

TEST_F(TagDocumentSaving, ThePagesGoToTheTargetAndNothingPrints) {
    document(3);
    scripted_dialogs dialogs;
    dialogs.expect_input("Enter Starting page number", "2,3");
    modal_driver driver;
    driver.expect("FVSP", [&](form& f) {
        QTest::mouseClick(f.button("cmdPrint"), Qt::LeftButton);
        f.close();
    });
    // The pages saved for the other workstation count as handed on; no other.
    const pagestaken taken = showFVSP();
    EXPECT_EQ(taken.count(), 2);
    EXPECT_TRUE(taken.page(2) && taken.page(3));
    EXPECT_TRUE(printers.jobs.empty());
    // The work file is gone after a successful save; only the target remains.
    EXPECT_FALSE(drive.exists(cfg.miscfolder + "savedocf.tmp"));
    ASSERT_TRUE(drive.exists("C:\\TALVERN\\SHARED\\TAGS.DOC"));
    // Loading the target into a fresh document proves that it is a complete document and holds
    // just the two chosen pages of the three.
    printdoc back;
    ASSERT_TRUE(back.loaddoc(drive.path("C:\\TALVERN\\SHARED\\TAGS.DOC")));
    EXPECT_EQ(back.pagecount(), 2);
    EXPECT_NE(back.dump().find("\"page 2\""), std::string::npos);
}

// A work file left by a killed program (fresh, held by nobody) is swept without a wait; one a
// saving program holds is waited for.
TEST_F(TagDocumentSaving, AWorkFileWhoseWriterIsGoneIsSwept) {
    const std::string work = cfg.miscfolder + "savedocf.tmp";
    // The held round has to come first. It expects no target to load, and the second round creates
    // one that would still be there if the order were turned round.
    for (bool held : {true, false}) {
        SCOPED_TRACE(held ? "held" : "left by a killed program");
        drive.write_file(work, "left by a crash");
        // The file is opened in both rounds and locked in only one, so it is the lock that marks
        // it as in use, not an open descriptor.
        const int fd = ::open(drive.path(work).c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        // flock locks belong to the open file description, so this lock stands in the way of
        // another open of the same file even within one process. The test can thus play the other
        // program.
        if (held) { ASSERT_EQ(::flock(fd, LOCK_EX), 0); }
        document(1);
        scripted_dialogs dialogs;
        dialogs.expect_input("Enter Starting page number", "1");
        if (held) dialogs.expect_message("Tag Printing Work File in use", vbCancel);
        modal_driver driver;
        driver.expect("FVSP", [&](form& f) {
            QTest::mouseClick(f.button("cmdPrint"), Qt::LeftButton);
            f.close();
        });
        showFVSP();
        ::close(fd);
        printdoc back;
        EXPECT_EQ(back.loaddoc(drive.path("C:\\TALVERN\\SHARED\\TAGS.DOC")), !held);
        EXPECT_EQ(drive.exists(work), held);
        // The save leaves a held work file alone, so the test removes it before the next round.
        if (held) std::filesystem::remove(drive.path(work));
    }
}

TEST_F(TagDocumentSaving, TheWaitEndsOnCancelOrAfter24Rounds) {
    // Here the obstacle is the target itself: a tag document already lies there, and it must not
    // be overwritten. The message speaks of the work file in this case too.
    drive.write_file("C:\\TALVERN\\SHARED\\TAGS.DOC", "taken by nobody");
    for (bool cancel : {true, false}) {
        // Built anew in each round, since closing the window released the last one.
        document(1);
        scripted_dialogs dialogs;
        dialogs.expect_input("Enter Starting page number", "1");
        if (cancel) {
            dialogs.expect_message("Tag Printing Work File in use", vbCancel);
        } else {
            // Each OK waits one more round. After the 24th the save gives up and says so, while
            // Cancel ends the wait at the first question with no further message.
            for (int i = 0; i < 24; ++i) dialogs.expect_message("Tag Printing Work File in use", vbOK);
            dialogs.expect_message("the tag document was not saved", vbOK);
        }
        modal_driver driver;
        driver.expect("FVSP", [&](form& f) {
            QTest::mouseClick(f.button("cmdPrint"), Qt::LeftButton);
            f.close();
        });
        // Both ways out count no page as handed on, leave the old target as it was and keep no
        // work file behind.
        EXPECT_TRUE(showFVSP().none());
        EXPECT_EQ(drive.read_file("C:\\TALVERN\\SHARED\\TAGS.DOC"), "taken by nobody");
        EXPECT_FALSE(drive.exists(cfg.miscfolder + "savedocf.tmp"));
        EXPECT_TRUE(printers.jobs.empty());
    }
}

} // namespace
} // namespace tlv
