// The geometry builder's frame: leg lengths, the letter-code rows, the common leg assembly
// (field bends, trimming, arcs) and the angle entries of the row format.
#include "bvbs/bcgeometry.h"

#include "bender/tagfields_fixture.h"
#include "core/settings.h"
#include "core/tagformatflags.h"

#include <gtest/gtest.h>

#include <string>

using namespace tlv;

namespace {

// Runs a row of the test's own over the tag fields, as the builder runs a row of its table.
std::string runrow(const bcrow& row, std::vector<std::string> fields, std::string_view type = "X") {
    bcrowctx ctx(type, fields, 0, 2);
    return runbcrow(row, ctx);
}

} // namespace

TEST(LegLengthText, ByFormAndCode) {
    const struct {
        bool stdformat, mm;
        const char* text;
        const char* expected;
    } cases[] = {
        {true, false, "A010063", "10063"},  // feet-inch tag, inch code: characters 3-7
        {true, false, "A0100FB63", "10063"}, // the markers do not count
        {true, false, "A01", "10000"},       // padded on the right
        {false, false, "A001250", "01250"},  // metric tag, metric code
        {false, false, "1.25", "01250"},     // metres
        {true, true, "A010063", "03219"},    // feet-inch tag, millimetre code: 10'6 3/4"
        {false, true, "A12.50", "01250"},    // the points go
        {false, false, "", "00000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        barcodestdformat = c.stdformat;
        cfg.parmline327 = c.mm;
        EXPECT_EQ(leglengthtext(c.text), c.expected);
    }
}

TEST(CommonLegAssembly, TwoLegsInFeetAndInches) {
    barcodestdformat = true;
    auto f = test::tagfields("X", "A507 B96");
    const bcrow row{.types = "X", .legs = "AB", .turns = "1", .angles = "090"};
    EXPECT_EQ(runrow(row, f), "A100630901@B020000000@<XXXX");
}

TEST(CommonLegAssembly, FieldBendsAndTrimming) {
    barcodestdformat = false;
    const bcrow abcd{.types = "X", .legs = "ABCD", .turns = "121", .angles = "090 045 090"};
    const struct {
        const char* name;
        const char* dims;
        const char* type;
        const char* expected;
    } cases[] = {
        {"plain", "A100 B200 C300 D400", "X", "A001000901@B002000452@C003000901@D004000000@<XXXX"},
        {"zero legs at both ends dropped", "A0 B200 C300 D0", "X", "B002000452@C003000000@<XXXX"},
        {"type 84 keeps the zero leg at the end", "A0 B200 C300 D0", "84", "B002000452@C003000901@D000000000@<XXXX"},
        {"field bend first merged into the second", "A100FB B200 C300 D400", "X",
         "B003000452@C003000901@D004000000@<XXXX"},
        {"field bends at both ends", "A100FB B200 C300 D400FB", "X", "B003000452@C007000000@<XXXX"},
        {"field bend in the middle", "A100 B200FB C300 D400", "X", ""},
        {"the only leg with a length a field bend", "A100FB B0 C0 D0", "X", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Dimensions "A100FB": the value in millimetres, then the marker.
        auto f = test::tagfields("X", "", true);
        std::string dims = std::string(c.dims) + " ";
        for (std::size_t at = 0, end; (end = dims.find(' ', at)) != std::string::npos; at = end + 1) {
            const std::string word = dims.substr(at, end - at);
            const std::size_t n = 15 + static_cast<std::size_t>(word[0] - 'A');
            const bool fb = word.ends_with("FB");
            const std::string value = fb ? word.substr(1, word.size() - 3) : word.substr(1);
            f[n] = value == "0" ? "" : test::dimtext(word[0], std::stol(value), true) + (fb ? "FB" : "");
        }
        EXPECT_EQ(runrow(abcd, f, c.type), c.expected);
    }
}

// A field bend's leg merged into its neighbour: the 5 length characters are read as the digits
// they hold (a letter ends them, never an exponent: "6D98" is 6), and a merged leg its field
// cannot hold whole (100 feet, 100000 mm) gives no geometry rather than one cut short.
TEST(CommonLegAssembly, FieldBendLegsReadTheirDigitsAndMergeOnlyWhatTheirFieldHolds) {
    const bcrow abcd{.types = "X", .legs = "ABCD", .turns = "121", .angles = "090 045 090"};
    const struct {
        const char* name;
        bool feetinch;
        const char* a; // the tag text of A, a field bend
        const char* b;
        const char* expected;
    } cases[] = {
        {"an exponent letter in the leg", false, "A6D98FB", "B000200", "B002060452@C001000901@D001000000@<XXXX"},
        {"a blank in the leg", false, "A1 200FB", "B000200", "B002010452@C001000901@D001000000@<XXXX"},
        {"merged within 5 digits", false, "A049999FB", "B050000", "B999990452@C001000901@D001000000@<XXXX"},
        {"merged past 5 digits", false, "A099999FB", "B099999", ""},
        {"feet and inches within 99 feet", true, "A0600000FB", "B0390000", "B990000452@C020100901@D020100000@<XXXX"},
        {"feet and inches past 99 feet", true, "A0600000FB", "B0600000", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        barcodestdformat = c.feetinch;
        cfg.parmline327 = false;
        auto f = test::tagfields("X", "", !c.feetinch);
        f[15] = c.a;
        f[16] = c.b;
        EXPECT_EQ(runrow(abcd, f), c.expected);
    }
}

TEST(CommonLegAssembly, ArcsNegativeAndEmptyAngles) {
    barcodestdformat = false;
    auto f = test::tagfields("X", "A100 R50 B200", true);
    // An arc as the last leg keeps its angle and turn; a minus sign writes 000.
    EXPECT_EQ(runrow({.types = "X", .legs = "ABR", .turns = "12", .angles = "0-5 090", .arcs = "R"}, f),
              "A001000001@B002000902@*000500000@<XXXX");
    // A single leg: angle and turn 0000.
    EXPECT_EQ(runrow({.types = "X", .legs = "A", .turns = "", .angles = ""}, f), "A001000000@<XXXX");
    // An empty entry shortens the code; the end trimming then stops at once.
    EXPECT_EQ(runrow({.types = "X", .legs = "AB", .turns = "1", .angles = "-"}, f), "A001001@B002000000@<XXXX");
}

TEST(RowFormat, AngleEntries) {
    barcodestdformat = true;
    auto f = test::tagfields("X", "C200 H100");
    bcrowctx ctx("X", f, 0, 2);
    const bccalc calc = [](bcrowctx& c, int n) { return n == 3 ? std::string("0-5") : c.a(1); };
    ctx.legs("ABCD");
    ctx.set(1, "045");
    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        {"090", "090"}, {"-", ""}, {"ang(C,H)", "030"}, {"90-ang(C,H)", "060"}, {"180-ang(C,H)", "150"},
        {"180-(90-ang(C,H))", "120"}, {"calc1", "045"}, {"90-calc1", "045"}, {"calc3", "0-5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const auto got = bcangleentry(c.entry, ctx, calc, 2);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.expected);
    }
    for (const char* bad : {"ang(C)", "9O", "calc", "ang(Z,H)", "45"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(bcangleentry(bad, ctx, calc, 2).has_value());
        EXPECT_FALSE(bcrowvalid({.types = "X", .legs = "AB", .turns = "1", .angles = bad}));
    }
}

TEST(BuildBcGeometry, LetterCodesAndStraightBars) {
    barcodestdformat = true;
    auto u = test::tagfields("U", "A480 B96");
    std::int64_t reserved = 7;
    EXPECT_EQ(buildbcgeometry(u, reserved, 0), "A100000001@B020000000@<XXXX");
    EXPECT_EQ(reserved, 0);
    auto c = test::tagfields("C", "C480 D96");
    EXPECT_EQ(buildbcgeometry(c, reserved, 0), "C100000001@D020000000@<XXXX");

    // Every dimension blank: no geometry, or with line 328 field 14 becomes STR.
    std::vector<std::string> blank(101);
    blank[14] = "STR";
    cfg.parmline328 = false;
    EXPECT_EQ(buildbcgeometry(blank, reserved, 0), "");
    cfg.parmline328 = true;
    // The build goes on with the type it took: 5's legs, all of zero length.
    blank[14] = "5";
    EXPECT_EQ(buildbcgeometry(blank, reserved, 0), "<XXXX");
    EXPECT_EQ(blank[14], "STR");
    EXPECT_EQ(buildbcgeometry(blank, reserved, 0), "<XXXX");

    // Bar codes off.
    cfg.parmline377 = true;
    EXPECT_EQ(buildbcgeometry(u, reserved, 0), "");
}

TEST(BuildBcGeometry, DimensionFieldsComeBackUnchanged) {
    barcodestdformat = true;
    auto f = test::tagfields("U", "A480 B96");
    const auto before = f;
    std::int64_t reserved = 0;
    buildbcgeometry(f, reserved, 0);
    EXPECT_EQ(f, before);
}
