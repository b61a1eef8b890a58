// The customer tag choice form: the port map read with its defaults, the access code that
// unlocks the eight boxes, the file written after an unlock, and the warning when neither
// tag kind is ticked.
#include "tags/frmcustomertagchoice.h"

#include "common/passwordhash.h"
#include "core/settings.h"
#include "platform/ansi.h"
#include "support/keyboard_walk.h"
#include "support/modal_driver.h"
#include "tags/tagrun.h"
#include "tags/tagrun_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Opens the modal form zzaskdorwtag, works its real controls and checks what is left in
// dorwtagchoice and in the port map file. A form test hands show() a callback, which the modal
// driver runs against the open form and which closes the form itself; the results are checked once
// show() has returned. Message boxes are scripted on dialogs before the step that raises them. The
// port map is read as dorwtagportmap(1, kind) for the port and dorwtagportmap(2, kind) for the
// name, with kinds 1 to 4.
class customertagchoice_test : public tagrun_test_base {
protected:
    modal_driver driver;

    customertagchoice_test() {
        // Style 4 is the starting point here: the form opens with nothing ticked. A test for
        // another style overrides it before it calls show().
        cfg.installcode = 4;
        cfg.systemfolder = "C:\\TALVERN\\SYSTEM\\";
    }

    void show(std::function<void(zzaskdorwtag&)> act) {
        // The expectation has to stand before the form is shown, because the call below returns
        // only when the form is closed. The cast is unchecked and relies on the form name given
        // here.
        driver.expect("zzaskdorwtag", [act](form& f) { act(static_cast<zzaskdorwtag&>(f)); });
        show_zzaskdorwtag();
    }
    static std::string box(zzaskdorwtag& f, const char* name) { return qstring_to_ansi(f.textbox(name)->text()); }
    static void type(zzaskdorwtag& f, const char* name, const char* text) { f.textbox(name)->setText(QString::fromLatin1(text)); }
    static void tickandclose(zzaskdorwtag& f) {
        // Closing with neither kind ticked raises a warning, so one is ticked first by tests that
        // script no such message.
        f.checkbox("Check1")->setChecked(true);
        f.close();
    }
};

TEST_F(customertagchoice_test, WithoutAPortMapEveryKindIsPort1AndSato) {
    show([](zzaskdorwtag& f) {
        EXPECT_EQ(f.caption(), "Dorwick Supply Company Tagging Choices");
        for (const char* port : {"txtTalverntagblackport", "txtTalverntagepoxyport", "txtCustomertagblackport",
                                 "txtCustomertagepoxyport"}) {
            EXPECT_EQ(box(f, port), "1") << port;
            EXPECT_TRUE(f.textbox(port)->isReadOnly()) << port;
        }
        EXPECT_EQ(box(f, "txtCustomertagepoxyname"), "SATO");
        EXPECT_EQ(f.textbox("txtPassword")->echoMode(), QLineEdit::Password);
        tickandclose(f);
    });
    EXPECT_FALSE(drive.exists(portmappath())); // closing without the code writes nothing
    // Index 1 follows Check1 and index 2 follows Check2: 1 for ticked, 0 for not.
    EXPECT_EQ(dorwtagchoice[1], 1);
    EXPECT_EQ(dorwtagchoice[2], 0);
}

// By keys alone: Space ticks the tag kind the form opens on, OK by its Alt letter closes it
// (nothing ticked, the warning's Cancel keeps it open), and every button is reached by Tab.
TEST_F(customertagchoice_test, AKeyboardUserTicksAKindAndClosesTheFormByOk) {
    // One answer for two presses of OK: the second press comes with a kind ticked and must ask
    // nothing. The remaining() check at the end shows that the first press did ask.
    dialogs.expect_message("Warning: You have chosen neither Talvern Tags nor Customer Tags", vbCancel,
                           std::string("Tag Choices"), vbOKCancel + vbDefaultButton2);
    show([](zzaskdorwtag& f) {
        expect_every_button_reachable_by_keys(f);
        QPushButton* ok = f.button("cmdOkay");
        ASSERT_TRUE(ok->isVisible() && ok->isEnabled());
        EXPECT_EQ(ok->text(), "OK");
        const char letter = f.access_letter("cmdOkay");
        ASSERT_NE(letter, 0);
        auto pressok = [&] {
            // Turns the letter into a Qt key by its distance from 'A': for 'O' that is 14, and
            // Qt::Key_A + 14 is Qt::Key_O. This holds for capital letters only.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_A + (letter - 'A')), Qt::AltModifier);
        };
        // pressok sends its key to whichever widget has the focus, so a known control gets it
        // first, and again after the warning.
        f.checkbox("Check1")->setFocus();
        pressok();
        EXPECT_TRUE(f.isVisible()) << "the warning's Cancel keeps the form open";
        f.checkbox("Check1")->setFocus();
        QTest::keyClick(f.checkbox("Check1"), Qt::Key_Space);
        EXPECT_TRUE(f.checkbox("Check1")->isChecked());
        pressok();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(dorwtagchoice[1], 1);
    EXPECT_EQ(dorwtagchoice[2], 0);
}

// A port map of fewer lines than the 8 it is written with is cut short: said once, the
// standard ports kept, and never saved over.
TEST_F(customertagchoice_test, AShortPortMapIsRefusedAndKeepsTheStandardPorts) {
    // Three whole lines: port and name of kind 1, then the port of kind 2. None of them may be
    // used, so even kind 1 reads "1" and "SATO" below.
    drive.write_file(portmappath(), "2\r\nLP2\r\n3\r\n");
    dialogs.expect_message("The port map " + portmappath() + " is cut short: it holds 3 lines, where it is written with 8.",
                           vbOK, std::string("Tagging Choices"));
    dorwtagportmapget();
    for (int kind = 1; kind <= 4; ++kind) {
        EXPECT_EQ(dorwtagportmap(1, kind), "1");
        EXPECT_EQ(dorwtagportmap(2, kind), "SATO");
    }
    dorwtagportmapget(); // said once
    EXPECT_FALSE(dorwtagportmapwrite());
    EXPECT_EQ(drive.read_file(portmappath()), "2\r\nLP2\r\n3\r\n");
}

TEST_F(customertagchoice_test, TheRightCodeUnlocksTheBoxesAndClosingWritesTheMap) {
    ASSERT_TRUE(settagportaccesscode("QRST").ok);
    const std::string stored = drive.read_file(tagportaccesscodepath());
    EXPECT_EQ(stored.find("QRST"), std::string::npos); // only the hash is kept
    // The hash is the first line of the file, so the text is cut at the first carriage return
    // before it is checked.
    EXPECT_TRUE(ispasswordhash(stored.substr(0, stored.find('\r'))));

    dialogs.expect_message("You have permission to remap the tag printer ports.", vbOK, std::string("Remap Ports"));
    show([](zzaskdorwtag& f) {
        // Blanks around the code and the case of its letters do not count: this matches the stored
        // "QRST".
        type(f, "txtPassword", "  qrst ");
        f.button("cmdRemapports")->click();
        EXPECT_TRUE(f.unlocked());
        EXPECT_FALSE(f.textbox("txtCustomertagblackport")->isReadOnly());
        EXPECT_EQ(box(f, "txtPassword"), ""); // the typed code is not kept
        type(f, "txtCustomertagblackport", "4");
        type(f, "txtCustomertagblackname", "Zebra 2");
        tickandclose(f);
    });
    EXPECT_EQ(drive.read_file(portmappath()), "1\r\nSATO\r\n1\r\nSATO\r\n4\r\nZebra 2\r\n1\r\nSATO\r\n");
    EXPECT_EQ(dorwtagportmap(1, 3), "4");
}

TEST_F(customertagchoice_test, AWrongCodeOrNoCodeUnlocksNothing) {
    for (const char* code : {"QRST", ""}) {
        ASSERT_TRUE(settagportaccesscode(code).ok);
        for (const char* typed : {"QRSU", ""}) {
            // Scripted anew inside both loops, since each pairing of stored and typed code opens
            // its own form and asks once.
            dialogs.expect_message("First you must enter the correct password in the box below.", vbOK,
                                   std::string("Remap Ports"));
            show([typed](zzaskdorwtag& f) {
                type(f, "txtPassword", typed);
                f.button("cmdRemapports")->click();
                EXPECT_FALSE(f.unlocked());
                EXPECT_TRUE(f.textbox("txtTalverntagblackport")->isReadOnly());
                tickandclose(f);
            });
        }
    }
    EXPECT_FALSE(tagportaccessgranted("")); // none set: nothing unlocks
    EXPECT_FALSE(drive.exists(portmappath()));
}

TEST_F(customertagchoice_test, NeitherKindTickedWarnsAndCancelKeepsTheFormOpen) {
    // The answers are used in order: Cancel for the first close, which leaves the form open, then
    // OK for the second, which lets it close with both choices at 0.
    dialogs.expect_message("Warning: You have chosen neither Talvern Tags nor Customer Tags", vbCancel,
                           std::string("Tag Choices"), vbOKCancel + vbDefaultButton2)
        .expect_message("Warning: You have chosen neither Talvern Tags nor Customer Tags", vbOK);
    show([](zzaskdorwtag& f) {
        f.close();
        EXPECT_TRUE(f.isVisible());
        f.close();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(dorwtagchoice[1], 0);
    EXPECT_EQ(dorwtagchoice[2], 0);
}

TEST_F(customertagchoice_test, Style5OpensWithCustomerTagsTickedAndTalvernTagsHidden) {
    cfg.installcode = 5;
    show([](zzaskdorwtag& f) {
        EXPECT_EQ(f.caption(), "Wendle Steel Company Tagging Choices");
        // isHidden() asks whether the control itself was hidden, whereas isVisible() would also be
        // false if only its parent were not shown.
        EXPECT_TRUE(f.checkbox("Check1")->isHidden());
        EXPECT_TRUE(f.checkbox("Check2")->isChecked());
        // No warning is scripted: the form opened with Check2 ticked, so one kind is already
        // chosen.
        f.close();
    });
    EXPECT_EQ(dorwtagchoice[2], 1);
}

TEST_F(customertagchoice_test, FromTheOptimumShearingProgramOnlyKind4Shows) {
    // Set before the form opens. One control each of kinds 1, 3 and 4 is then sampled, and only
    // the kind 4 box may remain.
    fromsekvo = true;
    show([](zzaskdorwtag& f) {
        EXPECT_TRUE(f.textbox("txtTalverntagblackport")->isHidden());
        EXPECT_TRUE(f.textbox("txtCustomertagblackname")->isHidden());
        EXPECT_FALSE(f.textbox("txtCustomertagepoxyport")->isHidden());
        EXPECT_EQ(f.label("Label5")->text().toStdString(), "Customer Tags Epoxy/Black");
        EXPECT_TRUE(f.checkbox("Check2")->isChecked());
        f.close();
    });
}

} // namespace
} // namespace tlv::test
