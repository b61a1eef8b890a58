// Sounds and their fallbacks, the continue question, the display box values, the window
// finder and the small state operations.
#include "common/prompts.h"

#include "core/settings.h"
#include "core/state.h"
#include "platform/form.h"
#include "records/barline.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include <memory>
#include <string>
#include <vector>

namespace tlv {
namespace {

// One row of the sound table: the files that exist, the two preference lines, the kind asked for
// and the one file that must be played. Kind 1 is the done sound, kind 2 the error sound; another
// kind stays silent.
struct sound_case {
    const char* what;
    std::vector<const char*> files; // present on drive C:, written with this case
    const char* donesound;          // preference line 135
    const char* errorsound;         // preference line 297
    std::int16_t kind;
    const char* played;             // Windows path, "" for silence
};

// GoogleTest finds this by the argument's type and prints the row's name in messages instead of
// its raw bytes.
void PrintTo(const sound_case& c, std::ostream* os) { *os << c.what; }

class sounds_test : public ::testing::TestWithParam<sound_case> {};

TEST_P(sounds_test, choose_the_file_in_order) {
    const sound_case& c = GetParam();
    // Only the files a case lists are written to this drive, so the fallback order doesn't depend
    // on the sounds of the machine running the test.
    temp_drive drive;
    recording_sound player;
    for (const char* f : c.files) drive.write_file(f, "RIFF");
    cfg.donesoundfile = c.donesound;
    cfg.errorsoundfile = c.errorsound;
    playsound(c.kind);
    if (std::string(c.played).empty()) {
        EXPECT_TRUE(player.played.empty());
    } else {
        ASSERT_EQ(player.played.size(), 1u);
        // The player receives the real path, so the Windows path of the case is translated through
        // the drive before comparing.
        EXPECT_EQ(player.played[0], drive.path(c.played));
    }
}

// For errors the order is music, irbegin, xperror, chord. For the done sound there is only tada. A
// user's own file comes before these if it exists.
constexpr const char* tada = "C:\\windows\\media\\tada.wav";
constexpr const char* music = "C:\\windows\\media\\music~16.wav";
constexpr const char* irbegin = "C:\\windows\\media\\ir_begin.wav";
constexpr const char* xperror = "C:\\windows\\media\\Windows XP Error.wav";
constexpr const char* chord = "C:\\windows\\media\\chord.wav";
constexpr const char* mine = "C:\\SOUNDS\\MINE.WAV";

// The word "none", in either case and with blanks around it, silences only its own kind. A missing
// own file isn't silence: the search goes on with the defaults, and the winnt folder is tried for
// older systems.
INSTANTIATE_TEST_SUITE_P(
    kinds, sounds_test,
    ::testing::Values(
        sound_case{"done default", {tada}, "", "", 1, tada},
        sound_case{"done default, any case on disk", {"C:\\WINDOWS\\Media\\TADA.WAV"}, "", "", 1, tada},
        sound_case{"done own file", {tada, mine}, mine, "", 1, mine},
        sound_case{"done own file missing", {tada}, mine, "", 1, tada},
        sound_case{"done silenced", {tada, mine}, " none ", "", 1, ""},
        sound_case{"done nothing there", {}, "", "", 1, ""},
        sound_case{"done older folder", {"C:\\winnt\\media\\tada.wav"}, "", "", 1, "C:\\winnt\\media\\tada.wav"},
        sound_case{"error default", {music, irbegin}, "", "", 2, music},
        sound_case{"error second", {irbegin, xperror}, "", "", 2, irbegin},
        sound_case{"error own file", {music, mine}, "", mine, 2, mine},
        sound_case{"error own file missing", {music}, "", mine, 2, music},
        sound_case{"error own file missing, third", {xperror, chord}, "", mine, 2, xperror},
        sound_case{"error fourth", {chord}, "", mine, 2, chord},
        sound_case{"error older folder", {"C:\\winnt\\media\\chord.wav"}, "", "", 2, "C:\\winnt\\media\\chord.wav"},
        sound_case{"error silenced", {music}, "", "NONE", 2, ""},
        sound_case{"error not silenced by line 135", {music}, "NONE", "", 2, music},
        sound_case{"other kind", {tada, music}, "", "", 3, ""}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes an underscore: "done silenced" turns into "done_silenced". Two rows whose names
        // differ only in punctuation would clash.
        std::string name;
        // The cast is needed because isalnum is undefined for negative char values.
        for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(sound_shorthands, play_their_kind_and_the_beep_follows_line_135) {
    temp_drive drive;
    recording_sound player;
    drive.write_file(tada, "RIFF");
    drive.write_file(music, "RIFF");
    playdonesound();
    playerrorsound();
    ASSERT_EQ(player.played.size(), 2u);
    EXPECT_EQ(player.played[0], drive.path(tada));
    EXPECT_EQ(player.played[1], drive.path(music));

    // The beep returns true whether or not it sounds, so only the player's count tells. It listens
    // to the done sound's setting: silencing the error sound still lets the second beep through,
    // while "  None" for the done sound stops the third.
    EXPECT_TRUE(errorbeep());
    cfg.errorsoundfile = "NONE";
    EXPECT_TRUE(errorbeep());
    EXPECT_EQ(player.beeps, 2);
    cfg.donesoundfile = "  None";
    EXPECT_TRUE(errorbeep());
    EXPECT_EQ(player.beeps, 2);
}

TEST(askproceed, asks_yes_or_no_and_keeps_the_answer) {
    {
        // The inner block ends this script before the next one is set up. A blank text asks the
        // plain question, with no "proceed with" part.
        scripted_dialogs script;
        script.expect_message("Do you want to continue ?\r\n\r\nClick YES below to proceed:", vbYes, "",
                              vbYesNo + vbQuestion + vbRoadQuestion);
        EXPECT_TRUE(askproceed("  "));
        EXPECT_TRUE(proceedanswer);
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_EQ(script.shown()[0].text, "Do you want to continue ?\r\n\r\nClick YES below to proceed:");
        EXPECT_EQ(script.shown()[0].style, vbYesNo + vbQuestion + vbRoadQuestion);
    }
    scripted_dialogs script;
    // The expected text is only a part of the message; the full wording is checked on the shown
    // text below. The answer is returned and also left in proceedanswer, where later code can read
    // it.
    script.expect_message("Job Weight Report", vbNo, "Job Weight Report");
    EXPECT_FALSE(askproceed("Job Weight Report"));
    EXPECT_FALSE(proceedanswer);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text,
              "Do you want to continue ?\r\n\r\n\r\nClick YES below to proceed with:\r\n\r\nJob Weight Report");
}

TEST(showdisplaybox, stores_its_values_before_the_box_shows) {
    std::vector<std::pair<std::string, float>> seen;
    // The box reads the two globals at the moment it is shown, so the recorded pair proves they
    // were set first.
    install_display_box([&seen] { seen.emplace_back(displaytext, displayseconds); });
    showdisplaybox("Creating Callout", 0.3f);
    // The installed function refers to the local seen, so it must be taken out before this test
    // ends.
    install_display_box({});
    showdisplaybox("Saving File", 0.2f); // no box installed: only the values change
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, "Creating Callout");
    EXPECT_FLOAT_EQ(seen[0].second, 0.3f);
    EXPECT_EQ(displaytext, "Saving File");
}

// The caller owns the window, and it goes away at the end of the test, so it can't be found by a
// later one.
std::unique_ptr<QWidget> window(const char* title, bool show = true) {
    auto w = std::make_unique<QWidget>();
    w->setWindowTitle(QString::fromLatin1(title));
    w->resize(100, 100);
    if (show) w->show();
    return w;
}

TEST(findtopwindow, finds_visible_own_windows_by_part_of_their_title) {
    // None of these three may be found: the first was never shown, the second is passed over for
    // its VBBubble title though it contains "AutoCAD", and the third has neither word.
    auto hidden = window("AutoCAD hidden", false);
    auto bubble = window("VBBubble AutoCAD");
    auto other = window("Job Master");
    EXPECT_EQ(findtopwindow("IntelliCAD", "AutoCAD"), "");

    QWidget owner;
    owner.setWindowTitle("Owner");
    // The Qt::Window flag makes this a window with its own title bar, yet it still belongs to
    // owner, which also deletes it. Such an owned window is not reported even when its title fits.
    auto* owned = new QWidget(&owner, Qt::Window);
    owned->setWindowTitle("AutoCAD owned");
    owner.show();
    owned->show();
    EXPECT_EQ(findtopwindow("IntelliCAD", "AutoCAD"), "");

    // The title comes back without the blanks around it.
    auto first = window("  Drawing1 - IntelliCAD  ");
    EXPECT_EQ(findtopwindow("IntelliCAD", "AutoCAD"), "Drawing1 - IntelliCAD");
    EXPECT_EQ(findtopwindow("intellicad", "autocad"), ""); // exact case
}

TEST(findtopwindow, prefers_the_active_window_when_several_match) {
    auto a = window("AutoCAD A");
    auto b = window("AutoCAD B");
    b->activateWindow();
    // Activation arrives as an event, so the queue must be worked off before asking which window
    // is active. Some platforms refuse activation, and then the test is skipped rather than
    // failed.
    QApplication::processEvents();
    if (QApplication::activeWindow() != b.get()) GTEST_SKIP() << "window activation not available here";
    EXPECT_EQ(findtopwindow("IntelliCAD", "AutoCAD"), "AutoCAD B");
    // Moving to the other window rules out that the finder merely returns the last one created.
    a->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(findtopwindow("IntelliCAD", "AutoCAD"), "AutoCAD A");
}

TEST(small_state, forms_modes_inputs_and_pin_size_files) {
    {
        // The form counts as loaded for as long as the object lives, so the block's end unloads
        // it. The lookup ignores case and blanks around the name.
        form f("frmBarlst", "Bar List", 1000, 1000, {});
        EXPECT_TRUE(isformloaded(" FRMBARLST "));
        EXPECT_FALSE(isformloaded("frmJobmaster"));
    }
    EXPECT_FALSE(isformloaded("frmBarlst"));

    // Both other modes are set beforehand to show that choosing bar listing clears them.
    app.detailingmode = true;
    app.estimatingmode = true;
    setbarlistingmode();
    EXPECT_TRUE(app.barlistingmode);
    EXPECT_FALSE(app.detailingmode);
    EXPECT_FALSE(app.estimatingmode);

    barline line{};
    EXPECT_TRUE(allvalueszero(line));
    line.dfinputs[0] = 7; // input 0 is not looked at
    EXPECT_TRUE(allvalueszero(line));
    // The first, a middle and the last looked-at input are tried, each in a fresh line. The value
    // is -1 because a negative input also counts as not zero.
    for (int i : {1, 25, 49}) {
        barline l{};
        l.dfinputs[i] = -1;
        EXPECT_FALSE(allvalueszero(l)) << i;
    }

    EXPECT_EQ(pinsizesfileext(), "TXT");
    app.altbenddatafiles = true;
    EXPECT_EQ(pinsizesfileext(), "ALT");
}

} // namespace
} // namespace tlv
