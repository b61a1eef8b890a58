// The label-printer command layer: dot numbers, the bytes of one field, the start and end of
// a label, the style-4 length text, and what reaches the port file.
#include "tags/satocommands.h"

#include "core/settings.h"
#include "core/state.h"
#include "support/temp_ports.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

// Checks label-printer output byte for byte, from single numbers up to whole labels. The plain
// tests call text builders that need no port, while the SatoPort tests send labels to a port
// routed to a file and compare what lands there. Start, field and end calls share the
// satolabelopen flag, and closing the port ends a label still open.
const std::string E(1, '\x1B');

std::string bytesof(std::initializer_list<int> v) {
    std::string s;
    for (int b : v) s.push_back(static_cast<char>(b));
    return s;
}

} // namespace

TEST(SatoCommands, DotNumbersAreCutDownAndKeptWithinFourDigits) {
    // The values fit (x + 10) * 20.32 cut down: 5 gives 304.8 and so 0304. By that rule -11 and
    // 500 would give -20 and 10363, hence the clamps to 0000 and 9999.
    struct { double x; const char* h; } across[] = {
        {0, "0203"}, {1.5, "0233"}, {5, "0304"}, {40, "1016"}, {10.5, "0416"}, {-10, "0000"},
        {-11, "0000"}, // a negative number is clamped, never "-020"
        {500, "9999"}, // five digits are clamped, never cut to their last four
    };
    for (const auto& c : across) EXPECT_EQ(satohorizontal(c.x), c.h) << c.x;
    struct { double y; const char* v; } down[] = {{0, "0005"}, {1.5, "0035"}, {3, "0066"}, {9, "0187"}, {-8, "0000"}};
    for (const auto& c : down) EXPECT_EQ(satovertical(c.y), c.v) << c.y;
}

TEST(SatoCommands, OneFieldIsPositionCommandsAndData) {
    // ESC H 0304, ESC V 0066, the two command strings, then the digits 1234. The first six bytes
    // are the H command, which a true last argument leaves out.
    const std::string golden = bytesof({27, 72, 48, 51, 48, 52, 27, 86, 48, 48, 54, 54, 27, 80, 83, 27, 76, 48, 50,
                                        48, 51, 27, 88, 66, 49, 49, 50, 51, 52});
    EXPECT_EQ(satofieldbytes("1234", E + "PS" + E + "L0203", E + "XB1", 5, 3, false), golden);
    EXPECT_EQ(satofieldbytes("1234", E + "PS" + E + "L0203", E + "XB1", 0, 3, true), golden.substr(6));
    EXPECT_EQ(satofieldbytes(" 12 ", "", "", 0, 0, false), E + "H0203" + E + "V0005 12 "); // data not trimmed
}

TEST(SatoCommands, DataLosesItsControlBytesButCommandsDoNot) {
    // Without their ESC, the Q9 and Z in the data are plain letters and cannot end the label
    // early. The byte BD lies above 127 and stays.
    EXPECT_EQ(satodatatext(E + "Q9" + E + "Z\r\n\t\x7F" "A\x01" "\xBD"), "Q9ZA\xBD");
    EXPECT_EQ(satofieldbytes(E + "Q9" + E + "Z", E + "PR", E + "WB1", 0, 0, true), E + "V0005" + E + "PR" + E + "WB1Q9Z");
}

TEST(SatoCommands, LengthTextFollowsPreferenceLine53) {
    const std::string length = "Length: 6096 mm", other = "20'-0\"";
    EXPECT_EQ(altlengthtext(length, other), length);
    cfg.parmline53 = true;
    EXPECT_EQ(altlengthtext(length, other), other);
}

struct SatoPort : ::testing::Test {
    temp_ports ports;
    // Declared after ports, because members are initialised in that order and this one calls it.
    std::filesystem::path out = ports.route_to_file("LPT1:");
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(openlabelport("LPT1:", error)) << error;
    }
    std::string written() {
        std::string error;
        EXPECT_TRUE(closelabelport(error)) << error;
        return temp_ports::read(out);
    }
};

TEST_F(SatoPort, ALabelIsStartedAndEndedOnce) {
    satolabelstart({E + "A" + E + "CS6" + E + "Z"});
    EXPECT_TRUE(satolabelopen);
    satofieldat("7", "", "", 0, 0, false);
    satoendlabel();
    EXPECT_FALSE(satolabelopen);
    satoendlabel(); // nothing open: nothing written
    // The set-up commands and their CR LF come before the ESC A that opens the label; V00057 is
    // position 0005 followed by the data 7.
    EXPECT_EQ(written(), E + "A" + E + "CS6" + E + "Z\r\n" + E + "A" + E + "H0203" + E + "V00057" + E + "Q1" + E + "Z");
}

TEST_F(SatoPort, AStartEndsALabelLeftOpenAndTheCloseEndsTheLast) {
    satolabelstart({});
    satofieldat("1", "", "", 0, 0, true);
    satolabelstart({});
    satofieldat("2", "", "", 0, 0, true);
    EXPECT_EQ(written(), E + "A" + E + "V00051" + E + "Q1" + E + "Z" + E + "A" + E + "V00052" + E + "Q1" + E + "Z");
    EXPECT_FALSE(satolabelopen);
}

TEST(SatoCommandsNoPort, WritingWithoutAnOpenPortIsAnErrorAndKeepsTheLabelOpen) {
    satolabelopen = true;
    // The flag may drop only once the end is written, so a failed write leaves it set.
    EXPECT_THROW(satoendlabel(), labelport_error);
    EXPECT_TRUE(satolabelopen);
    EXPECT_THROW(satofieldat("1", "", "", 0, 0, false), labelport_error);
}

TEST(SatoCommandsNoPort, APortOutsideTheTableDoesNotOpen) {
    temp_ports ports;
    std::string error;
    EXPECT_FALSE(openlabelport("LPT4:", error));
    EXPECT_NE(error.find("LPT4:"), std::string::npos) << error;
    EXPECT_FALSE(labelportopen());
}
