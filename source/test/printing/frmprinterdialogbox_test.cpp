// The printer dialog: its caption, the boxes it shows, the copies typed, the printer chosen
// and what Cancel leaves alone.
#include "printing/frmprinterdialogbox.h"

#include "core/printstate.h"
#include "core/settings.h"
#include "platform/printdoc.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"
#include "support/recording_sound.h"
#include "support/temp_drive.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace tlv {
namespace {

class PrinterDialog : public ::testing::Test {
protected:
    PrinterDialog() {
        cfg.errorsoundfile = "C:\\TALVERN\\error.wav";
        drive.write_file(cfg.errorsoundfile, "RIFF");
        // The members are built before this body runs, so the name comes from the fake printers:
        // Office Laser, the one offered in the tests that set no other. These settings are global,
        // and a test changes the ones it needs before it shows the dialog.
        printername = VSPrinter().device();
        printaskcopies = true;
    }
    // Shows the dialog and runs `act` on it.
    static void show(const std::function<void(form&)>& act) {
        modal_driver driver;
        // The dialog is modal and showprinterdialog returns once it is closed, so the driver has
        // to know beforehand what to do with it. For that reason the action must also close the
        // form.
        driver.expect("frmPrinterdialogbox", act);
        showprinterdialog();
    }
    static std::string text(form& f, const char* box) { return f.textbox(box)->text().toStdString(); }

    temp_drive drive;
    fake_printers printers;
    recording_sound sound;
};

TEST_F(PrinterDialog, CaptionFromTheTitle) {
    for (const auto& c : {std::pair{"Portrait Printout", "Portrait Printout - Printer Dialog Box"},
                          std::pair{"", "Printer Dialog Box"}, std::pair{"  ", "Printer Dialog Box"}}) {
        const char* const caption = c.second;
        // A title of blanks counts as no title, so the caption has no dash before the fixed part.
        printtitle = c.first;
        show([&](form& f) {
            EXPECT_EQ(f.caption(), caption);
            QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton);
        });
    }
}

TEST_F(PrinterDialog, ShowsThePrinterThePrintersTheFontAndThePresetCopies) {
    printshowfont = true;
    printfont = "Courier   9.75 Point";
    printcopies = 3;
    show([&](form& f) {
        EXPECT_EQ(text(f, "txtPrinter"), "Office Laser");
        EXPECT_TRUE(f.textbox("txtPrinter")->isReadOnly());
        QListWidget* l = f.list("lstPrinters");
        ASSERT_EQ(l->count(), 3);
        EXPECT_EQ(l->item(1)->text().toStdString(), "Shop Tags");
        EXPECT_EQ(text(f, "txtFontnameandsize"), "Courier   9.75 Point");
        EXPECT_TRUE(f.textbox("txtFontnameandsize")->isReadOnly());
        EXPECT_EQ(text(f, "txtCopies"), "3");
        // isVisibleTo asks whether the control would show along with its form, so the answer does
        // not depend on the form being on screen at that moment.
        EXPECT_FALSE(f.option("optPortrait")->isVisibleTo(&f));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    EXPECT_TRUE(printcancelled);

    printshowfont = false;
    printaskcopies = false;
    printcopies = 1;
    // Reset by hand after the Escape above, so the check after the second dialog shows that Okay
    // does not set it.
    printcancelled = false;
    show([&](form& f) {
        EXPECT_FALSE(f.textbox("txtFontnameandsize")->isVisibleTo(&f));
        EXPECT_FALSE(f.textbox("txtCopies")->isVisibleTo(&f));
        EXPECT_FALSE(f.label("Label1")->isVisibleTo(&f));
        QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton);
    });
    EXPECT_FALSE(printcancelled);
}

struct copies_case {
    const char* typed;
    bool refused;
    int copies;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// copies_case. Without it a failing case would be shown as raw bytes.
void PrintTo(const copies_case& c, std::ostream* os) { *os << "typed \"" << c.typed << '"'; }

class PrinterDialogCopies : public PrinterDialog, public ::testing::WithParamInterface<copies_case> {};

// Typed, then left with Tab; the Okay afterwards keeps what the box was left with.
TEST_P(PrinterDialogCopies, AreCheckedWhenTheBoxIsLeft) {
    const copies_case& c = GetParam();
    // The preset differs from 1, so a refused entry is seen to put 1 in the box and not to bring
    // the preset back.
    printcopies = 4;
    show([&](form& f) {
        QLineEdit* box = f.textbox("txtCopies");
        box->setFocus();
        // Selecting the preset makes the typed text replace it; otherwise the keys would be added
        // to the 4. Tab then moves the focus away, which starts the check.
        box->selectAll();
        QTest::keyClicks(box, c.typed);
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(text(f, "txtCopies"), c.refused ? std::string("1") : std::string(c.typed));
        EXPECT_EQ(sound.played.size(), c.refused ? 1u : 0u);
        QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton);
    });
    EXPECT_EQ(printcopies, c.copies);
    EXPECT_EQ(sound.played.size(), c.refused ? 1u : 0u); // checked once
}

INSTANTIATE_TEST_SUITE_P(Typed, PrinterDialogCopies,
                         ::testing::Values(copies_case{"12", true, 1}, copies_case{"0", true, 1},
                                           copies_case{"ab", true, 1}, copies_case{"2ab", true, 1},
                                           copies_case{"2.6", true, 1}, copies_case{"1 2", true, 1},
                                           copies_case{"9", false, 9}),
                         [](const auto& info) {
                             // Test names may hold letters, digits and underscores and must be
                             // unique, so other characters become underscores: "2.6" gives
                             // typed_2_6 and "1 2" gives typed_1_2. Adding "1.2" would clash with
                             // the latter.
                             std::string name = "typed_";
                             for (char ch : std::string(info.param.typed))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST_F(PrinterDialog, CopiesTypedAndEnterArePrinted) {
    show([&](form& f) {
        QLineEdit* box = f.textbox("txtCopies");
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "5");
        // Enter accepts the dialog from inside the box, so the 5 has to be taken over although the
        // focus never left it.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(printcopies, 5);
    EXPECT_FALSE(printcancelled);
}

TEST_F(PrinterDialog, ThePrinterChosenIsOfferedNextTime) {
    show([&](form& f) {
        QListWidget* l = f.list("lstPrinters");
        EXPECT_EQ(l->currentRow(), 0); // on the printer offered
        // Moving in the list changes the name in the box at once; the document's printer is set
        // when the dialog is accepted, here by Enter in the list.
        QTest::keyClick(l, Qt::Key_Down); // Shop Tags
        EXPECT_EQ(text(f, "txtPrinter"), "Shop Tags");
        QTest::keyClick(l, Qt::Key_Return);
    });
    EXPECT_EQ(printername, "Shop Tags");
    EXPECT_EQ(VSPrinter().device(), "Shop Tags");
    // With previews off the document lives on, and the next printout offers its printer.
    printername = VSPrinter().device();
    show([&](form& f) {
        EXPECT_EQ(text(f, "txtPrinter"), "Shop Tags");
        f.close(); // the close box counts as Okay
    });
    EXPECT_FALSE(printcancelled);
    EXPECT_EQ(VSPrinter().device(), "Shop Tags");
}

TEST_F(PrinterDialog, CancelKeepsThePrinter) {
    show([&](form& f) {
        // The choice reaches the box, as it would before Okay, but Cancel passes it on neither to
        // printername nor to the document.
        f.list("lstPrinters")->setCurrentRow(1);
        EXPECT_EQ(text(f, "txtPrinter"), "Shop Tags");
        QTest::mouseClick(f.button("cmdCancel"), Qt::LeftButton);
    });
    EXPECT_TRUE(printcancelled);
    EXPECT_EQ(printername, "Office Laser");
    EXPECT_EQ(VSPrinter().device(), "Office Laser");
}

TEST_F(PrinterDialog, AnUnknownNameLeavesTheDocumentsPrinter) {
    // An empty name matches none of the printers, so Okay has nothing to select: the name stays
    // empty and the document keeps the printer it had.
    printername = "";
    show([&](form& f) { QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton); });
    EXPECT_EQ(printername, "");
    EXPECT_EQ(VSPrinter().device(), "Office Laser");
}

TEST_F(PrinterDialog, TheOrientationWhenAsked) {
    printaskorientation = true;
    show([&](form& f) {
        EXPECT_TRUE(f.option("optPortrait")->isVisibleTo(&f));
        f.option("optPortrait")->setChecked(true);
        QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton);
    });
    EXPECT_TRUE(printportrait);
}

} // namespace
} // namespace tlv
