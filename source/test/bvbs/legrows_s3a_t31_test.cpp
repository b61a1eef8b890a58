// The leg rows of the bend types S3A to T31: the slope rows S3A, T21 and T54, 48A and 48B,
// the order check of S26 and S24, the temporary lengths of T42, T51, T63 and S22, and the
// stirrup series.
#include "legrows_fixture.h"

#include <gtest/gtest.h>

using namespace tlv;
using test::anglesof;
using test::legplanof;
using test::legtext;

TEST(LegRowsS3AToT31, ComputedAngles) {
    const struct {
        const char* type;
        const char* dims;
        const char* angles;
    } cases[] = {
        {"S3A", "H0 K50", "135 000 000 090 090 135"},
        {"S3A", "H50 K50", "135 135 135 090 090 135"},
        {"S3A", "H20 K10", "135 117 117 090 090 135"},
        {"T21", "C100 E100", "090 090 090 090 090 030 120 060 120 060"},
        {"T21", "C120 E100", "090 090 090 090 090 037 106 074 106 074"},
        {"T21", "C100 E0", "090 090 090 090 090 090 000 180 000 180"},
        {"T21", "C200 E100", "090 090 090 090 090 090 000 180 000 180"},
        {"T21", "C0 E100", "090 090 090 090 090 000 180 000 180 000"},
        {"T54", "C120 E100", "135 090 090 090 090 037 106 074 106 074"},
        {"48A", "B100 K50 C100 R34", "030 130 020"},
        {"48B", "B100 K50 C100 R34", "150 130 160"},
        {"S26", "C100 K50 D100 J71", "135 015 060"},
        {"S24", "C100 K50 D100 J71", "015 060 060 015"},
        // ang(C,K) not below ang(D,J): no legs.
        {"S26", "C100 K71 D100 J50", ""},
        {"S24", "C100 K50 D100 J50", ""},
        {"T23", "G100 H34 D100 K50", "180 090 060 080"},
        {"T24", "D100 K50", "180 090 060 060"},
        {"T39", "E100 H50 F100 R34", "090 090 090 030 080 070 090 090"},
        {"T38", "F100 H50", "090 090 090 090 120 030 090 090"},
        {"48C", "B100 K50 E100 R34", "060 090 020"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.dims);
        EXPECT_EQ(anglesof(c.type, c.dims), c.angles);
    }
}

TEST(LegRowsS3AToT31, TemporaryLengths) {
    const struct {
        const char* type;
        const char* dims;
        bool metric;
        std::int32_t d;
        const char* text;
    } cases[] = {
        // T42, H 100 and d 5 quarter inches: R = 44, A = 47.5 to the even 48, D = O - H.
        {"T42", "K100 H100 O300", false, 5, "K020100002@*00110180" "2@D040200002@*01000180" "2@D040200000@<XXXX"},
        // In a millimetre tag the allowance of 2 quarter inches is 13 mm.
        {"T42", "K100 H100 O300", true, 5, "K001000002@*00038180" "2@D002000002@*00048180" "2@D002000000@<XXXX"},
        // R = nearest(J / 2): 2.5 goes to 2, 3.5 to 4.
        {"T51", "J5 D100 H50", true, 0, "A001000901@B001000302@C001000002@*00002180" "1@D001000301@E001000000@<XXXX"},
        {"T63", "J7 D100 H50", true, 0,
         "A001000901@B001000302@C001000002@*00004180" "1@D001000301@E001000902@G001000000@<XXXX"},
        {"S22", "C100 B100 J50", true, 0, "B001000001@*00032150" "1@D001000301@E001000000@<XXXX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.dims);
        EXPECT_EQ(legtext(c.type, c.dims, {.metric = c.metric, .d = c.d}), c.text);
    }
}

TEST(LegRowsS3AToT31, StirrupSeries) {
    // Every leg given, so that none at the end is dropped.
    const char* all = "H100 K100 O100 J100 R100";
    EXPECT_EQ(legplanof("B15", all), "ABCDEFGJOHK|2222222222|090 090 090 090 090 090 090 090 090 090");
    EXPECT_EQ(legplanof("B12", all), "ABCDEFEDGDHK|22222222222|135 090 090 090 090 090 090 090 090 090 090");
    EXPECT_EQ(legplanof("B10", all),
              "ABCBDBEBFBGBHBRBJKJA|1111111111111111111|135 090 090 090 090 090 090 090 090 090 090 090 090 090 090 "
              "090 090 090 135");
    for (const char* type : {"B5A", "B15", "B18"}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(anglesof(type, "").find("135"), std::string::npos);
    }
}
