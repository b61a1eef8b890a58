// The leg rows of the bend types T3 to 1B, 10B and 9F: the single arc of T3, the checks of
// S20, S21, S31, S19 and S19xx, 1A and 1B with their G leg, the raised arcs of 10B and 9F.
#include "bvbs/bcgeometry.h"
#include "legrows_fixture.h"

#include <gtest/gtest.h>

using namespace tlv;
using test::anglesof;
using test::legplanof;
using test::legtext;
using test::listsof;

TEST(LegRowsT3To1B, ListsAndChecks) {
    const struct {
        const char* type;
        const char* dims;
        const char* lists; // "" when the row builds nothing
    } cases[] = {
        // R = O / 2 = 100 while the legs are assembled: one turn of K = 50 on it, plus a turn;
        // then the tail G.
        {"T3", "O200 K50", "RG|1|389"},
        {"T3", "O1 K50", "RG|1|000"},
        {"T3A", "O200 K50", "ARDG|111|135 389 135"},
        {"T3G", "O200 K50", "ARDG|111|090 389 135"},
        {"S20", "C100 K100 H50", "ABRDG|2112|090 000 180 090"},
        {"S21", "C100 K100 H50", "ABRDG|1111|135 000 180 135"},
        {"S20", "C100 K200 H50", "ABRDG|2112|045 000 090 045"},
        {"S20", "C200 K100 H50", ""},
        {"S21", "C0 K100 H50", ""},
        {"S20", "C100 K100 H0", ""},
        // ang(A,H) 30 + calc5 61 above 90: bend 1 is negative.
        {"S31", "C100 R100 A100 H50", "ABRDG|2112|0-1 000 057 061"},
        {"S31", "C100 R0", ""},
        {"S19", "A100 O100 B100", "BRC|11|000 180"},
        {"S19", "A100 O300 B100", "BRC|11|000 090"},
        {"S19", "A100 O50 B100", ""},
        {"DTS", "A100 O100 B0", ""},
        // The degree factor holds pi as 3.14159: O = A gives 089, O - A = B gives 119.
        {"S19xx", "A100 O100 B100", "BRC|11|000 089"},
        {"DTSxx", "A100 O200 B100", "BRC|11|000 119"},
        {"S19xx", "A100 O300 B100", "BRC|11|000 180"},
        {"S19xx", "A100 O50 B100", ""},
        {"9F", "R0 C100", "ABRFBDBGFBE|2111221112|090 090 000 090 090 090 090 000 090 090"},
        {"9F", "R100 C100", "ABRFBDBGFBE|2111221112|090 062 057 062 090 090 062 057 062 090"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.dims);
        const std::string lists = listsof(c.type, c.dims, {.metric = true});
        if (*c.lists) EXPECT_EQ(lists, c.lists);
        else EXPECT_EQ(legtext(c.type, c.dims, {.metric = true}), "");
    }
    // A negative bend is written 000.
    EXPECT_EQ(anglesof("S31", "C100 R100 A100 H50", {.metric = true}), "000 000 057 061");
}

TEST(LegRowsT3To1B, TemporaryLengthsAndTheTagsFields) {
    EXPECT_EQ(legtext("T3", "O200 K50", {.metric = true}), "*00100389" "1@G00100000" "0@<XXXX");
    // A hoop without a tail: the arc is the last leg and keeps its angle and turn.
    EXPECT_EQ(legtext("T3", "O200 G0", {.metric = true}), "*00100360" "1@<XXXX");
    EXPECT_EQ(legtext("T3B", "O200 K50 D300", {.metric = true}),
              "A00100090" "1@*00100389" "1@D00000090" "1@G00100000" "0@<XXXX");
    EXPECT_EQ(legtext("T15", "H201", {.metric = true}).substr(11, 6), "*00100");
    // S31's arc of length C is bent on the tag's own R (not on half of C): 57 degrees of R 100.
    EXPECT_EQ(legtext("S31", "C100 R100 A100 H50", {.metric = true}).substr(22, 11), "*00100057" "1@");
    EXPECT_EQ(legtext("S31", "C300 R100 A100 H50", {.metric = true}).substr(22, 11), "*00100172" "1@");
    // 9F's G leg is as long as R; the tag's G and R stay as they were.
    const std::string nine_f = legtext("9F", "R80 C100 G300", {.metric = true});
    EXPECT_EQ(nine_f.substr(77, 6), "*00080");
    barcodestdformat = false;
    for (const char* type : {"9F", "T3A", "S20", "S19", "1A"}) {
        SCOPED_TRACE(type);
        auto f = test::tagfields(type, "R80 C100 K100 H50 O200 G300 A100 B100", true);
        const auto before = f;
        std::int64_t reserved = 0;
        buildbcgeometry(f, reserved, 0);
        EXPECT_EQ(f, before);
    }
}

TEST(LegRowsT3To1B, OneAOneBKeepTheirGLeg) {
    // The tag (mode 0) and the bender string (mode 1) alike: the record carries the whole bar.
    for (std::int16_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(legtext("1A", "A100 B100 G100", {.metric = true, .mode = mode}),
                  "A00100180" "1@B00100090" "1@G00100000" "0@<XXXX");
        EXPECT_EQ(legplanof("1B", "A100 B100 G100", {.metric = true, .mode = mode}), "ABG|11|180 090");
    }
}

TEST(LegRowsT3To1B, TenBRaisesItsArcs) {
    const struct {
        const char* dims;
        const char* angles;
    } cases[] = {
        // 60 + 60 + 57 = 177: all three raised.
        {"B105 R100 C105 J100 D100 K100", "000 061 061 058"},
        // 178: bends 2 and 4 raised.
        {"B105 R100 C106 J100 D100 K100", "000 061 061 058"},
        // 175: all three, then bends 2 and 4.
        {"B105 R100 C101 J100 D100 K100", "000 062 059 059"},
        // 179: nothing raised.
        {"B105 R100 C108 J100 D100 K100", "000 060 062 057"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dims);
        EXPECT_EQ(anglesof("10B", c.dims, {.metric = true}), c.angles);
    }
    for (const char* zero : {"R0", "B0", "J0", "C0", "K0", "D0"}) {
        SCOPED_TRACE(zero);
        EXPECT_EQ(legtext("10B", std::string("B105 R100 C105 J100 D100 K100 ") + zero, {.metric = true}), "");
    }
    EXPECT_EQ(legplanof("10B", "B105 R100 C105 J100 D100 K100", {.metric = true}).substr(0, 5), "A***E");
}
