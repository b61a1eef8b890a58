// The steel area calculator: column and rebar areas, the message and the choice loop.
#include "detailing/steelarea.h"

#include "core/state.h"
#include "core/settings.h"
#include "support/recording_sound.h"
#include "support/temp_drive.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

// A data drive with an error sound file, so the error sounds can be counted.
struct steelarea_sounds {
    // Both members are built before the constructor body runs, so the drive is in place when the
    // file is written to it. The setting spells the file name in another letter case than the one
    // it was written with.
    temp_drive drive{"C"};
    recording_sound sound;
    steelarea_sounds() {
        drive.write_file("C:\\err.wav", "RIFF");
        cfg.errorsoundfile = "C:\\ERR.WAV";
    }
    int errorsounds() const { return static_cast<int>(sound.played.size()); }
};

// An answer reads quantity, bar size, a second bar size, then the column: two sides make a
// rectangle, one makes a circle. 12 bars of size 4 have 2.36 square inches, and a second size 4
// doubles that to 4.71; a second size of 0 adds nothing. The sides 2-4 are 28 inches, so 28 x 28 =
// 784, and 4.71 / 784 gives .60 percent. Values below one carry no leading zero.
TEST(Steelarea, ImperialColumns) {
    struct tcase {
        const char* answer;
        const char* column; // the column line of the message
        const char* area;
        const char* rebar;
        const char* percent; // "" when the column area is zero
    } const cases[] = {
        {"12,4,4,2-4,2-4", "Rect Col =2-4 x 2-4", "784.00", "4.71", ".60"},
        {"12,4,5,2-4,3-6", "Rect Col =2-4 x 3-6", "1176.00", "6.04", ".51"},
        {"12,4,5,3-6", "Circ Col Diameter =3-6", "1385.44", "6.04", ".44"},
        {"12,4,0,2-4,2-4", "Rect Col =2-4 x 2-4", "784.00", "2.36", ".30"},
        {"12,4,4", "Circ Col Diameter =", ".00", "4.71", ""},
    };
    for (const auto& c : cases) {
        const std::string m = steelareamessage(c.answer);
        EXPECT_NE(m.find(std::string("Your inputs were: ") + c.answer + "\r\n\r\n"), std::string::npos) << m;
        EXPECT_NE(m.find("Bar Qty = 12\r\n"), std::string::npos) << m;
        EXPECT_NE(m.find(std::string(c.column) + "\r\n"), std::string::npos) << m;
        EXPECT_NE(m.find(std::string("Column Area = ") + c.area + " square inches"), std::string::npos) << m;
        EXPECT_NE(m.find(std::string("Total Rebar Area = ") + c.rebar + " square inches"), std::string::npos) << m;
        if (*c.percent) {
            EXPECT_NE(m.find(std::string("Rebar/Column Area Percentage = ") + c.percent + " %"), std::string::npos)
                << m;
        } else {
            // The text is 45 characters long, so this also proves that the error ends the message
            // and no percentage follows it.
            EXPECT_EQ(m.substr(m.size() - 45), "Error: Column area is zero! Please try again.");
        }
    }
}

// In metric mode the bar size is the diameter in millimetres: four bars of 20 give 4 x 3.14159 x
// 10 x 10 = 1256.6, which is .79 percent of 400 x 400.
TEST(Steelarea, MetricColumnInSquareMillimetres) {
    app.imperialmode = false;
    app.metricmode = true;
    app.imperialsizes = false;
    const steelarea_result r = steelareacompute("4,20,0,400,400");
    EXPECT_DOUBLE_EQ(r.columnarea, 160000.0);
    EXPECT_NEAR(r.rebararea, 4 * 3.14159 * 100, 1e-9);
    const std::string m = steelareamessage("4,20,0,400,400");
    EXPECT_NE(m.find("Column Area = 160000.00 square mm"), std::string::npos) << m;
    EXPECT_NE(m.find("Rebar/Column Area Percentage = .79 %"), std::string::npos) << m;
}

// The order of the script is part of the test. The first call uses seven steps, up to the answer
// 0, which leaves three for the second call; that one ends on the answer 2. An answer of 3 only
// sounds the error, while -1 and 1.5 also show a message.
TEST(Steelareapctcalc, ChoicesAskAgainRoundAndEnd) {
    steelarea_sounds sound;
    scripted_dialogs d;
    d.expect_input("Enter your choice 1-2", "3")
        .expect_input("Enter your choice 1-2", "-1")
        .expect_message("-1 is below 0", vbOK)
        .expect_input("Enter your choice 1-2", "1")
        .expect_input("Enter Qty, Bar Size", "12,4,4,2-4,2-4")
        .expect_message("Percentage = .60 %", vbOK, std::string("Steel to Concrete area percentage"))
        .expect_input("Enter your choice 1-2", "0")
        .expect_input("Enter your choice 1-2", "1.5")
        .expect_message("1.5 is not a whole number", vbOK)
        .expect_input("Enter your choice 1-2", "2");
    steelareapctcalc(); // 0 ends
    EXPECT_EQ(d.remaining(), 3u);
    steelareapctcalc(); // 1.5 is no choice: said and asked again, never rounded to 2
    EXPECT_EQ(d.remaining(), 0u);
    EXPECT_EQ(sound.errorsounds(), 3); // 3, -1 and 1.5
}

// The script holds exactly as many wrong answers as the loop has rounds, so a round more or less
// would show as a missing or a leftover step.
TEST(Steelareapctcalc, GivesUpAfterItsRounds) {
    steelarea_sounds sound;
    scripted_dialogs d;
    for (int i = 0; i < steelarearounds; ++i) d.expect_input("Enter your choice 1-2", "7");
    steelareapctcalc();
    EXPECT_EQ(d.remaining(), 0u);
    EXPECT_EQ(sound.errorsounds(), steelarearounds);
}

} // namespace
} // namespace tlv
