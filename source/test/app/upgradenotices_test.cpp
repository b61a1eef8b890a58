// The one-time notices: shown once each in their order, the question of line 566, the offer
// to show them all again, and the Mat List notice.
#include "app/upgradenotices.h"

#include "app/defaultinstall.h"
#include "core/settings.h"
#include "common/files.h"
#include "store/featurenotes.h"
#include "store/parmslines.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tlv {

namespace {

// The trailing backslash matters, because marker names are appended straight to this path, so
// "mx18" becomes C:\TALVERN\SYSTEM\misc\mx18.
constexpr const char* misc = "C:\\TALVERN\\SYSTEM\\misc\\";

class notices_test : public ::testing::Test {
protected:
    // An installation older than the notices: the default one without their markers.
    notices_test() : drive("C", temp_drive::fill::install) {
        // The loop after this call deletes by prefix: rfind with start 0 can match at the
        // beginning of the name alone, so a file with "mx" further in stays.
        makedefaultparmslines();
        for (const auto& e : std::filesystem::directory_iterator(drive.path(misc)))
            if (e.path().filename().string().rfind("mx", 0) == 0) std::filesystem::remove(e.path());
    }
    // Queues one full round of 27 notices. Two of them are questions: number 19 asks about the
    // lines, and number 27 offers the review. A No to number 27 starts another round, so a caller
    // passing vbNo must queue a second round as well.
    void expectall(int lastanswer = vbYes, int lines566answer = vbNo) {
        for (int i = 1; i <= 27; ++i)
            dialogs.expect_message("STUDY this message", i == 19 ? lines566answer : i == 27 ? lastanswer : vbOK);
    }
    // Writes 27 markers for the 27 notices. Because mx8b sits between mx8 and mx9, later notices
    // are one ahead of their marker number: notice 19 belongs to mx18 and notice 27 to mx26. The
    // marker mx0 is left out, as it belongs to the Mat List notice.
    void markall() {
        for (int i = 1; i <= 26; ++i) drive.write_file(misc + std::string("mx") + std::to_string(i), "text\r\n");
        drive.write_file(misc + std::string("mx8b"), "text\r\n");
    }
    temp_drive drive;
    scripted_dialogs dialogs;
    recording_sound sound;
};

} // namespace

TEST_F(notices_test, the_markers_of_a_new_installation_hold_back_every_notice) {
    writeupgrademarkers();
    showupgradenotices();
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(notices_test, an_older_installation_shows_every_notice_once_in_order) {
    expectall();
    showupgradenotices();
    const auto& shown = dialogs.shown();
    // An assertion that stops the test, since the checks after it index up to shown[26]. Indexes
    // count from 0, so shown[18] is notice 19.
    ASSERT_EQ(shown.size(), 27u);
    EXPECT_NE(shown[0].text.find("the RELEASE NUMBER field"), std::string::npos);
    EXPECT_NE(shown[2].text.find("They are saved in C:\\talvern\\data\\deleted\\"), std::string::npos);
    EXPECT_NE(shown[8].text.find("you can duplicate the corresponding entry from"), std::string::npos);
    EXPECT_NE(shown[10].text.find("ACI Tension Lap-Splice Lengths"), std::string::npos);
    EXPECT_NE(shown[11].text.find("Vertical Zones"), std::string::npos);
    EXPECT_EQ(shown[18].title, "Click YES to increase Job and Release lines");
    EXPECT_EQ(shown[18].style, vbYesNo);
    EXPECT_EQ(shown[26].title, "BEFORE you click Yes or No, first READ this CAREFULLY!");
    EXPECT_EQ(shown[26].style, vbYesNo + vbInformation);
    EXPECT_TRUE(shown[26].text.ends_with("\r\n\r\nAfter reading this message, Click YES to proceed <OR> Click NO to "
                                         "review ALL previous 'new features' messages:"));
    EXPECT_EQ(shown[0].title, notice_title);
    EXPECT_TRUE(shown[0].text.starts_with("Important: Please take a minute now to carefully STUDY this message; it "
                                          "will be shown only once on this computer!\r\n\r\n\r\nNew Talvern Feature:"));
    // mx17 to mx26 are ten markers, hence ten beeps.
    EXPECT_EQ(sound.beeps, 10) << "the notices from mx17 on beep";

    const size_t before = dialogs.shown().size();
    showupgradenotices();
    EXPECT_EQ(dialogs.shown().size(), before) << "the second start shows none";
}

TEST_F(notices_test, yes_to_the_lines_question_raises_line_566_and_saves_it) {
    markall();
    // With this one marker gone, the lines question is the single notice due, so one queued answer
    // is enough.
    killfilewithretry(misc + std::string("mx18"));
    dialogs.expect_message("Would you like Talvern to increase the lines", vbYes,
                           "Click YES to increase Job and Release lines");
    showupgradenotices();
    EXPECT_EQ(parmslines.value(566).substr(0, 2), "50");
    EXPECT_EQ(cfg.linesperjobscreen, 50);
    const std::string file = drive.read_file("C:\\TALVERN\\SYSTEM\\PARMS.TXT");
    EXPECT_EQ(file.substr(565 * 102 + 40, 2), "50");
}

// The first round ends in No and the second in Yes, which stops the repetition: 27 + 27 = 54
// dialogs.
TEST_F(notices_test, no_to_the_last_notice_shows_every_notice_again) {
    expectall(vbNo);
    expectall(vbYes);
    showupgradenotices();
    EXPECT_EQ(dialogs.shown().size(), 54u);
    EXPECT_EQ(dialogs.remaining(), 0u);
}

TEST_F(notices_test, the_mat_list_notice_shows_once_per_computer) {
    // One answer is queued for two calls, so the second call has to stay silent because of the
    // marker mx0 left by the first.
    dialogs.expect_message("You just clicked the 'Mat List ON/OFF' button", vbOK, notice_title, vbInformation);
    showmatlistnotice();
    showmatlistnotice();
    EXPECT_TRUE(fileexists(misc + std::string("mx0")));
}

// Each call shows its dialog and also hands text back through its reference argument. The opening
// of the lap text lacks the "shown only once" wording of the one-time notices, since these notes
// can be asked for again.
TEST_F(notices_test, the_on_demand_notes_give_their_text) {
    dialogs.expect_message("Remember to enter LAP?", vbOK).expect_message("'Zones enter 1 or ?'", vbOK);
    std::string lap, zones;
    getlapsplicenote(lap);
    getpanelzonesnote(zones);
    EXPECT_TRUE(lap.starts_with("Important: Please take a minute now to carefully STUDY this message!\r\n\r\n\r\n"
                                "New Talvern and Plendrix Feature:\r\n\r\n\r\n\r\n"));
    EXPECT_TRUE(zones.ends_with("to view these instructions again.\r\n\r\n"));
}

} // namespace tlv
