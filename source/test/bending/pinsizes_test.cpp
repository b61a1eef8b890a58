#include "bending/pinsizes.h"

#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "store/wholefile.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace tlv;

namespace {

constexpr const char* pins_txt = "C:\\TALVERN\\DATA\\BENDING\\PINSIZES.TXT";
constexpr const char* pins_alt = "C:\\TALVERN\\DATA\\BENDING\\PINSIZES.ALT";
constexpr const char* deducts_txt = "C:\\TALVERN\\DATA\\BENDING\\PINSIZ90.TXT";

// The numbers 1..n, one a line.
std::string numbered(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += " " + std::to_string(i) + " \r\n";
    return s;
}

// n lines of 0, the rest of a file of 36 numbers.
std::string zeros(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "0\r\n";
    return s;
}

} // namespace

TEST(Fgetpinsizes, ValuesGoToTheUsedColumnsClassByClass) {
    temp_drive drive;
    drive.write_file(pins_txt, numbered(36));
    drive.write_file(deducts_txt, "1.8, .5 2.25\n" + zeros(33));
    fgetpinsizes();
    EXPECT_EQ(bdtableint[1][2], 1);
    EXPECT_EQ(bdtableint[1][11], 10);
    EXPECT_EQ(bdtableint[1][14], 11);
    EXPECT_EQ(bdtableint[1][18], 12);
    EXPECT_EQ(bdtableint[2][2], 13);
    EXPECT_EQ(bdtableint[3][18], 36);
    EXPECT_EQ(bdtableint[1][1], 0);
    EXPECT_EQ(bdtableint[1][12], 0);
    // Commas and blanks separate numbers too.
    EXPECT_FLOAT_EQ(bdtablereal[1][2], 1.8f);
    EXPECT_FLOAT_EQ(bdtablereal[1][3], 0.5f);
    EXPECT_FLOAT_EQ(bdtablereal[1][4], 2.25f);
    EXPECT_FLOAT_EQ(bdtablereal[1][5], 0);
}

TEST(Fgetpinsizes, SizeCodeModeReadsEveryColumn) {
    temp_drive drive;
    drive.write_file(pins_txt, numbered(36));
    app.parmsossizemode = true;
    fgetpinsizes();
    for (int c = 1; c <= 18; ++c) {
        EXPECT_EQ(bdtableint[1][c], c);
        EXPECT_EQ(bdtableint[2][c], 18 + c);
        EXPECT_EQ(bdtableint[3][c], 0);
    }
}

TEST(Fgetpinsizes, MissingFilesGiveZerosAndAltFallsBackToTxt) {
    temp_drive drive;
    bdtableint[1][2] = 99;
    fgetpinsizes();
    EXPECT_EQ(bdtableint[1][2], 0);
    EXPECT_EQ(bdtablereal[1][2], 0);

    drive.write_file(pins_txt, numbered(36));
    app.altbenddatafiles = true;
    fgetpinsizes();
    EXPECT_EQ(bdtableint[1][2], 1);
    // A later write goes to the ALT file, not back to the TXT one.
    bdtableint[1][2] = 15;
    ASSERT_TRUE(fputpinsizes().ok);
    EXPECT_TRUE(drive.exists(pins_alt));
    EXPECT_EQ(drive.read_file(pins_txt), numbered(36));
    fgetpinsizes();
    EXPECT_EQ(bdtableint[1][2], 15);
}

TEST(Fputpinsizes, PrintFormAndRoundTrip) {
    temp_drive drive;
    drive.write_file(pins_txt, "");
    bdtableint[1][2] = 15;
    bdtableint[3][3] = -4; // the class no editor shows keeps what its table holds
    bdtablereal[1][2] = 1.8f;
    bdtablereal[1][3] = 0.5f;
    bdtablereal[2][18] = 2.75f;
    bdtablereal[1][4] = 12.3456793f; // needs 8 digits to read back the same
    bdtablereal[1][5] = -0.000123456789f;
    bdtablereal[3][2] = 3.40282e38f;
    ASSERT_TRUE(fputpinsizes().ok);
    const std::string pins = drive.read_file(pins_txt);
    EXPECT_EQ(pins.substr(0, 6), " 15 \r\n");
    EXPECT_NE(pins.find("\r\n-4 \r\n"), std::string::npos);
    EXPECT_EQ(std::count(pins.begin(), pins.end(), '\n'), 36);
    const std::string deducts = drive.read_file(deducts_txt);
    EXPECT_EQ(deducts.substr(0, 26), " 1.8 \r\n .5 \r\n 12.345679 \r\n");

    const auto ints = bdtableint;
    const auto reals = bdtablereal;
    bdtableint = {};
    bdtablereal = {};
    fgetpinsizes();
    EXPECT_EQ(bdtableint, ints);
    EXPECT_EQ(bdtablereal, reals);
}

TEST(Fputpinsizes, AFailedWriteSaysSoAndKeepsTheOldFile) {
    temp_drive drive;
    drive.write_file(pins_txt, numbered(36));
    bdtableint[1][2] = 15;
    io_fault_injection().failing_renames = -1;
    const store_result r = fputpinsizes();
    io_fault_injection() = {};
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("PINSIZES"), std::string::npos) << r.error;
    EXPECT_EQ(drive.read_file(pins_txt), numbered(36));

    // Read-only mode refuses the write, and says so.
    cfg.readonlymode = true;
    EXPECT_FALSE(fputpinsizes().ok);
    EXPECT_EQ(drive.read_file(pins_txt), numbered(36));
}

// Numbers the editor would refuse (a negative diameter, one past 16 bits or longer than a
// length cell shows whole, a deduction past a 4-byte number) beside numbers it takes: the
// refused ones are said in one message at loading, naming the file, each line, its class and
// size and why, and taken as 0; the rest read as written, and a save writes them back so that
// they read the same.
TEST(Fgetpinsizes, NumbersTheEditorWouldRefuseAreSaidOnceAndTakenAsZero) {
    temp_drive drive;
    scripted_dialogs dialogs;
    struct pin {
        std::size_t line;
        int cls, size;
        const char* text;
        std::int16_t taken;
        std::string why; // "" when taken
    } pins[] = {
        {1, 1, 2, "-2", 0, "a diameter below 0"},
        {2, 1, 3, "32768", 0, "more than the 16 bits of the table hold"},
        {3, 1, 4, "1600", 1600, ""},
        {4, 1, 5, "4801", 0, "longer than a length cell shows whole (lengths up to 999-11, and quarter inches below 100 feet)"},
        {5, 1, 6, "15.5", 0, "not a whole number"},
        {6, 1, 7, "1E+30", 0, "more than the 16 bits of the table hold"},
        {7, 1, 8, "12abc", 0, "not a number"},
        {25, 3, 2, "-4", -4, ""},  // the third class is kept as read
        {26, 3, 3, "-40000", 0, "more than the 16 bits of the table hold"},
    };
    std::vector<std::string> lines(36, " 0 ");
    std::string message = "The bend deduction file " + std::string(pins_txt) + " holds numbers that cannot be kept:";
    const char* classes[] = {"", "heavy bending", "light bending", "class 3"};
    for (const pin& p : pins) {
        lines[p.line - 1] = p.text;
        if (!p.why.empty())
            message += "\r\nline " + std::to_string(p.line) + " \"" + p.text + "\" (pin diameter, " + classes[p.cls] +
                       ", size " + std::to_string(p.size) + ": " + p.why + ")";
    }
    std::string file;
    for (const std::string& l : lines) file += l + "\r\n";
    drive.write_file(pins_txt, file);
    // Several numbers a line: the line of each is named.
    drive.write_file(deducts_txt, "12.3456793, 1E39\r\n-1.5 0.000001234567\r\n-3.5E+38 4\r\n" + zeros(30));
    message += "\r\n\r\nThey are taken as blank. Mend them in the Bend Deduction Files.";
    dialogs.expect_message(message, vbOK, std::string("Bend Deduction Files"));
    dialogs.expect_message("The bend deduction file " + std::string(deducts_txt) +
                               " holds numbers that cannot be kept:\r\nline 1 \"1E39\" (deduction, heavy bending, size 3: "
                               "more than a 4-byte number holds)\r\nline 3 \"-3.5E+38\" (deduction, heavy bending, size "
                               "6: more than a 4-byte number holds)\r\n\r\n",
                           vbOK, std::string("Bend Deduction Files"));
    fgetpinsizes();
    EXPECT_EQ(dialogs.remaining(), 0u);
    for (const pin& p : pins) EXPECT_EQ(bdtableint[static_cast<std::size_t>(p.cls)][static_cast<std::size_t>(p.size)], p.taken) << p.text;
    EXPECT_EQ(bdtablereal[1][2], 12.3456793f);
    EXPECT_EQ(bdtablereal[1][3], 0.0f);
    EXPECT_EQ(bdtablereal[1][4], -1.5f);
    EXPECT_EQ(bdtablereal[1][5], 0.000001234567f);
    EXPECT_EQ(bdtablereal[1][6], 0.0f);
    EXPECT_EQ(bdtablereal[1][7], 4.0f);

    fgetpinsizes(); // the next load says nothing again
    const auto ints = bdtableint;
    const auto reals = bdtablereal;
    ASSERT_TRUE(fputpinsizes().ok);
    bdtableint = {};
    bdtablereal = {};
    fgetpinsizes();
    EXPECT_EQ(bdtableint, ints) << "what the reader took, the writer keeps";
    EXPECT_EQ(bdtablereal, reals);

    app.parmsossizemode = true; // millimetres: the 16 bits are the limit
    drive.write_file(pins_txt, " 32767 \r\n-1\r\n" + zeros(52));
    drive.write_file(deducts_txt, zeros(54));
    dialogs.expect_message("line 2 \"-1\" (pin diameter, heavy bending, size 2: a diameter below 0)", vbOK);
    fgetpinsizes();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(bdtableint[1][1], 32767);
    EXPECT_EQ(bdtableint[1][2], 0);
    app.parmsossizemode = false;
}
