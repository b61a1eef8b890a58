// The questions of a tag run: their order, texts, titles and defaults, the answers each one
// takes, the answers that ask again and the Cancels that end the run.
#include "tags/tagrun.h"

#include "common/dates.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "tags/tagprompts.h"
#include "tags/tagrun_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace tlv::test {
namespace {

// The dialog script is the specification here: each test queues the prompts it expects in order,
// with the answers to give, then reads the choices from run, cfg and the globals. Tests that need
// a second run build a fresh tagrun, since answers stay in the object.
class tagrunoptions_test : public tagrun_test_base {
protected:
    tagrun run;

    tagrunoptions_test() {
        curjobline = jobline{};
        currelline = relline{};
        curjobline.Jobnumber = "1234";
        curjobline.lenim = "I";
    }

    // Turns the flags into a set of group numbers, so a failed comparison prints the groups
    // themselves. Element 0 is skipped because groups run from 1 to 99.
    static std::set<int> wanted(const std::array<bool, 100>& flags) {
        std::set<int> out;
        for (int n = 1; n <= 99; ++n)
            if (flags[static_cast<std::size_t>(n)]) out.insert(n);
        return out;
    }
};

// Each answer decides what comes next: style 7 becomes 4, the empty variation becomes 0, No to
// style 4 turns it into 5, and only style 5 brings up the mark question. Asking for the mark
// before the swap would test the wrong style.
TEST_F(tagrunoptions_test, AsksInOrderWithTheirTextsTitlesAndDefaults) {
    cfg.asktagstyle = true;
    cfg.installcode = 7;
    cfg.tagvariation = 12;
    cfg.tagstyleswap45 = true;
    cfg.asktagdate = true;
    cfg.askcodenumbers = true;
    // The clock is fixed so the date offered is known. The answer is the next day, typed without
    // leading zeros, to show that the run keeps the typed date and pads it to 03/10/26.
    fix_system_date(2026, 3, 9);
    dialogs.expect_input("Enter the tag style number you want:", "4", std::string("Tagstyle"))
        .expect_input("Enter the (optional) tag style variation number you want:", "", std::string("Tagstyle Variation Number"))
        .expect_message("Use Tag Style 4?", vbNo, std::string("Dorwick=4, Wendle=5"), vbYesNo)
        .expect_input("Enter M for mark only, N for no mark, A for all :", "a", std::string("Tagstyle 5 MNA"))
        .expect_input("Enter Tag Date", "3/10/26", std::string("Tag Date"))
        .expect_input("Enter Code Numbers to print (enter=ALL) :\r\nExample: 1,3,4,22,99", "3,7",
                      std::string("Code Numbers for Tag Printing"));
    ASSERT_TRUE(tagrunoptionsbefore(run));

    const auto& shown = dialogs.shown();
    // For an input box, detail holds the default text it was shown with. Six prompts also prove
    // that no further question slipped in.
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0].detail, "7");        // the current style
    EXPECT_EQ(shown[1].detail, "12");       // the current variation
    EXPECT_EQ(shown[4].detail, "03/09/26"); // today
    EXPECT_EQ(shown[5].detail, "ALL");
    EXPECT_EQ(cfg.installcode, 5); // No swapped 4 for 5, for this run and the later ones
    EXPECT_EQ(cfg.tagvariation, 0);
    EXPECT_TRUE(tagrunstate5);
    EXPECT_FALSE(tagrunstate4);
    EXPECT_EQ(run.markchoice, 3);
    EXPECT_EQ(run.tagdate, "03/10/26");
    EXPECT_EQ(wanted(groupwanted), (std::set<int>{3, 7}));
    EXPECT_EQ(run.loadlistpath, "C:\\TALVERN\\SYSTEM\\misc\\loadlist.TXT");
    EXPECT_EQ(run.bundlingfolder, "X:\\TALVERN\\DATA\\BUNDLING\\");
}

// An answer without commas is expected to split into numbers of at most two digits: 121 gives 21
// and 1, not 12, while 12 stays one group and does not also select 1 or 2. An empty answer selects
// no group at all.
TEST_F(tagrunoptions_test, TheCodeNumbersAnswerWantsTheGroupsItNames) {
    const struct {
        const char* answer;
        std::set<int> groups;
    } cases[] = {
        {"1,3,4,22,99", {1, 3, 4, 22, 99}},
        {"12", {12}},
        {"121", {21, 1}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(wanted(groupsfromanswer(c.answer)), c.groups) << c.answer;

    // ALL in any case keeps every group.
    cfg.askcodenumbers = true;
    // The word ALL is matched before any numbers are read; taken as a list it would name no group.
    // The stored text is in capitals whatever the user typed.
    dialogs.expect_input("Enter Code Numbers to print", "all");
    ASSERT_TRUE(tagrunoptionsbefore(run));
    EXPECT_EQ(run.grouplist, "ALL");
    EXPECT_EQ(wanted(groupwanted).size(), 99u);
}

TEST_F(tagrunoptions_test, TheMarkChoiceTakesOnlyItsThreeLetters) {
    cfg.installcode = 5;
    const struct {
        const char* answer;
        int choice;
    } cases[] = {{"m", 1}, {" a ", 3}, {"N", 2}};
    for (const auto& c : cases) {
        // A new run for each case, so a choice left by the previous answer cannot pass for this
        // one. Blanks and case are ignored: " a " counts as A and gives 3.
        tagrun one;
        dialogs.expect_input("Enter M for mark only", c.answer);
        ASSERT_TRUE(tagrunoptionsbefore(one));
        EXPECT_EQ(one.markchoice, c.choice) << c.answer;
    }
    // Checked before the wrong answers below, because the sounds add up over the whole test: 0 so
    // far, then one each for X and the empty text.
    EXPECT_EQ(errorsounds(), 0);

    // A wrong answer and an empty one ask again with the error sound.
    dialogs.expect_input("Enter M for mark only", "X").expect_input("Enter M for mark only", "")
        .expect_input("Enter M for mark only", "M");
    ASSERT_TRUE(tagrunoptionsbefore(run));
    EXPECT_EQ(run.markchoice, 1);
    EXPECT_EQ(errorsounds(), 2);
}

// Cancel has to undo what the run changed before it returns false: the job record comes back from
// savedjobline, the label printer flag is cleared, and ended is set for code that looks at the run
// later.
TEST_F(tagrunoptions_test, CancelOfTheMarkChoiceEndsTheRunWithTheCallersRecords) {
    cfg.installcode = 5;
    run.savedjobline.Jobnumber = "CALLER";
    curjobline.Jobnumber = "OTHER";
    labelprinterflag = true;
    dialogs.expect_input_cancelled("Enter M for mark only");
    EXPECT_FALSE(tagrunoptionsbefore(run));
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(trimvalue(curjobline.Jobnumber.view()), "CALLER");
    EXPECT_FALSE(labelprinterflag);
}

// The limits are tried from just outside, 0 and 43. All five refused answers make the error sound,
// but only the two that are not whole numbers also bring a message. The variation is asked once a
// style is accepted.
TEST_F(tagrunoptions_test, TheTagStyleTakesOneToFortyTwo) {
    cfg.asktagstyle = true;
    cfg.installcode = 7;
    // Read whole: "AB" and "38.4" are said and asked again, never style 0 or 38.
    dialogs.expect_input("tag style number", "0").expect_input("tag style number", "43")
        .expect_input("tag style number", "").expect_input("tag style number", "AB")
        .expect_message("AB is not a number", vbOK)
        .expect_input("tag style number", "38.4")
        .expect_message("38.4 is not a whole number", vbOK)
        .expect_input("tag style number", "38").expect_input("variation number", "3");
    asktagstyle();
    EXPECT_EQ(cfg.installcode, 38);
    EXPECT_EQ(cfg.tagvariation, 3);
    EXPECT_EQ(errorsounds(), 5);
}

// No variation prompt is scripted, because Cancel of the style leaves before that question. Both
// settings outlive the run, so neither may be half changed.
TEST_F(tagrunoptions_test, CancelOfTheTagStyleKeepsStyleAndVariation) {
    cfg.asktagstyle = true;
    cfg.installcode = 7;
    cfg.tagvariation = 12;
    dialogs.expect_input_cancelled("tag style number");
    asktagstyle();
    EXPECT_EQ(cfg.installcode, 7);
    EXPECT_EQ(cfg.tagvariation, 12);
}

// With setting y, master tags are on without a question, so the letter is the first prompt. Two
// characters, a digit and an empty text are each refused with a beep rather than the error sound;
// b is accepted and stored as B.
TEST_F(tagrunoptions_test, TheMasterBundleLetterIsOneLetter) {
    cfg.installcode = 41;
    cfg.parmline411 = true;
    cfg.parmline604 = "y";
    dialogs.expect_input("Master Bundle Identifying Letter", "AB")
        .expect_input("Master Bundle Identifying Letter", "1")
        .expect_input("Master Bundle Identifying Letter", "")
        .expect_input("Master Bundle Identifying Letter", "b");
    ASSERT_TRUE(tagrunoptionsafter(run));
    EXPECT_TRUE(mastertagsmode);
    EXPECT_EQ(tagrunletter, "B");
    EXPECT_EQ(sound.beeps, 3);
    // With 41 the bottom characters are asked too, but the list is empty: no prompt.
}

// Setting A asks first, with No as the default button, and the letter follows only after Yes.
// Cancel there ends the whole run, not just the master tags.
TEST_F(tagrunoptions_test, MasterTagsAreAskedWithSettingAAndCancelOfTheLetterEndsTheRun) {
    cfg.installcode = 41;
    cfg.parmline411 = true;
    cfg.parmline604 = "A";
    dialogs.expect_message("Print Master Tags", vbYes, std::string("Print Master Tags"),
                           vbYesNo + vbQuestion + vbDefaultButton2)
        .expect_input_cancelled("Master Bundle Identifying Letter");
    EXPECT_FALSE(tagrunoptionsafter(run));
    EXPECT_TRUE(run.ended);

    // A load-list run never prints master tags.
    tagrun loadlist;
    // The questions after the screen look at tagspass, whereas those before the passes look at
    // tagswanted. No prompt is scripted, so the load list must skip both questions and leave the
    // mode off.
    loadlist.tagspass = false;
    EXPECT_TRUE(tagrunoptionsafter(loadlist));
    EXPECT_FALSE(mastertagsmode);
}

// The choice is read whole: a text that is no whole number is said and asked again.
TEST_F(tagrunoptions_test, TheCombinedRunChoiceIsAWholeNumber) {
    cfg.sitecode101 = true;
    const struct {
        const char* answer;
        int choice;
        const char* refused; // said, then "1" is typed
    } cases[] = {{"3", 3, nullptr}, {"", 0, nullptr}, {"7", 0, nullptr}, {"2.4", 1, "2.4 is not a whole number"},
                 {"X", 1, "X is not a number"}};
    // The same run serves all cases, so each answer must overwrite the last: after 3, the empty
    // text has to bring the choice back to 0. A whole number outside the choices, such as 7, also
    // means 0 without a message, while 2.4 and X are refused and asked again.
    for (const auto& c : cases) {
        dialogs.expect_input("0 (empty) = NOT a Combined Run", c.answer, std::string("Fenwarth Combined Run?"));
        if (c.refused) dialogs.expect_message(c.refused, vbOK).expect_input("0 (empty) = NOT a Combined Run", "1");
        askcombinedrun(run);
        EXPECT_EQ(run.combinedrun, c.choice) << c.answer;
    }
    EXPECT_EQ(dialogs.shown()[0].detail, "0");
}

TEST_F(tagrunoptions_test, TestTagsDefaultToYesOnlyWhenTheJobAsksForMillCertificates) {
    cfg.installcode = 28;
    for (const char* mtr : {"T", "N"}) {
        tagrun one;
        curjobline.mtrrequired = mtr;
        // The default button is the only difference between the two rounds: T leaves Yes as the
        // default, N moves it to No. Yes is answered both times, so testtags follows the answer
        // and not the MTR field.
        const int style = vbYesNo + (std::string(mtr) == "T" ? 0 : vbDefaultButton2);
        dialogs.expect_message("Your MTR field for job 1234 is currently set to: " + std::string(mtr), vbYes,
                               std::string("TEST Tags"), style);
        ASSERT_TRUE(tagrunoptionsbefore(one));
        EXPECT_TRUE(one.testtags);
    }
    // A load-list run does not ask.
    tagrun loadlist;
    loadlist.tagswanted = false;
    ASSERT_TRUE(tagrunoptionsbefore(loadlist));
    EXPECT_FALSE(loadlist.testtags);
}

// Style 28, the code numbers and the bar code sheets would each bring up a question in a run from
// a bar list. The shipper number alone suppresses them, and the start line falls to 1.
TEST_F(tagrunoptions_test, AShipperRunAsksNoneOfTheFileQuestions) {
    cfg.installcode = 28;
    cfg.askcodenumbers = true;
    cfg.offerbarcodesheets = true;
    tagrunshipperno = "77";
    ASSERT_TRUE(tagrunoptionsbefore(run)); // the script expects nothing
    EXPECT_EQ(run.startline, 1);
}

// No is the default, so the style changes only on a deliberate Yes. The new style is written to
// cfg.installcode, where later steps read it.
TEST_F(tagrunoptions_test, BarCodeSheetsSwitchTheStyleTo24) {
    cfg.offerbarcodesheets = true;
    cfg.installcode = 7;
    dialogs.expect_message("Instead of tags, print Bar Code Sheets?", vbYes, std::string("Bar Code Sheets"),
                           vbYesNo + vbDefaultButton2);
    ASSERT_TRUE(tagrunoptionsbefore(run));
    EXPECT_TRUE(barcodesheetsrun);
    EXPECT_EQ(cfg.installcode, 24);
    EXPECT_FALSE(tagruncheck1);
}

TEST_F(tagrunoptions_test, MetricJobsBendDimensionsFollowTheAnswerUnlessLine309) {
    curjobline.lenim = "M";
    app.metricmode = true;
    app.imperialmode = false;
    cfg.installcode = 4;
    cfg.askimperialdims = true;
    cfg.sitecode102 = true; // both formats follow the job's unit first
    dialogs.expect_message("Imperial rather than Metric Bend Dimensions?", vbYes, std::string("Tag Bend Dimensions"));
    ASSERT_TRUE(tagrunoptionsbefore(run));
    EXPECT_TRUE(barcodestdformat);
    EXPECT_FALSE(run.lengthfieldformat); // keeps the job's unit
    EXPECT_FALSE(tagoptionoff);

    cfg.parmline309 = true;
    tagrun again;
    dialogs.expect_message("Imperial rather than Metric Bend Dimensions?", vbYes);
    ASSERT_TRUE(tagrunoptionsbefore(again));
    EXPECT_FALSE(barcodestdformat);
    EXPECT_TRUE(tagoptionoff);
}

TEST_F(tagrunoptions_test, TheLinesOfTheStartingFileAreCheckedForSuspendedAndPrintableLines) {
    // Builds lines that differ only in their F field, with an empty element 0 because bar lists
    // count from 1.
    const auto lines = [](std::initializer_list<const char*> fabs) {
        std::vector<barline> out(1);
        for (const char* f : fabs) {
            barline l{};
            l.qty = 1;
            l.szgr = "4";
            l.taglen = 480;
            l.fab = f;
            out.push_back(l);
        }
        return out;
    };
    // A full path in small letters, while the messages must show A1: folder and extension are
    // dropped and the name is put in capitals.
    run.runfilename = "x:\\talvern\\data\\barlists\\a1.dat";

    // S and T both keep a line from printing, so this file brings two messages, first for the
    // suspended line and then for having no tags left.
    run.filelines = lines({"S", "T"});
    dialogs.expect_message("Release A1\r\n\r\nOne or more barlines has S for Suspended!\r\n\r\nTags WILL NOT PRINT for "
                           "Suspended lines\r\n(Unless you click on 'Override S')",
                           vbOK, std::string("Tag Printing: SUSPENDED BARLINE(S) WARNING!"), vbOKOnly + vbExclamation)
        .expect_message("A1: No tags to print for file? \r\n\r\n(Unless you click on 'Override T')", vbOK,
                        std::string("Tag Printing"), vbOKOnly);
    ASSERT_TRUE(tagrunoptionsbefore(run));

    tagrun loadlist;
    loadlist.tagswanted = false;
    loadlist.runfilename = "A1";
    loadlist.filelines = lines({"S", ""});
    dialogs.expect_message("One or more barlines has S", vbOK, std::string("Load List Printing: SUSPENDED LINE(S) WARNING!"));
    ASSERT_TRUE(tagrunoptionsbefore(loadlist));

    tagrun printable;
    printable.runfilename = "A1";
    // The line with 3 still prints, and one such line is enough to keep the no-tags message away
    // although the other has T.
    printable.filelines = lines({"T", "3"});
    ASSERT_TRUE(tagrunoptionsbefore(printable)); // no message
}

} // namespace
} // namespace tlv::test
