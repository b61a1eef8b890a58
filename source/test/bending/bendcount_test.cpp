#include "bending/bendcount.h"
#include "bending/deductions.h"

#include "core/settings.h"
#include "core/state.h"
#include "bending/benderfields.h"
#include "bending/dims_fixture.h"
#include "bending/pinsizes.h"
#include "store/smallsettings.h"
#include "core/tagformatflags.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace tlv;
using tlv::test::dims_of;

namespace {

// A bender code string of 90-degree bends, or of the given angles: one element a leg, the
// last with "000".
std::string code_of(std::vector<const char*> angles) {
    std::string s;
    for (const char* a : angles) s += std::string("A01000") + a + "1@";
    return s + "A010000000@<XXXX";
}

// Installs a builder that answers `code` and records the tag fields it was given.
struct fake_builder {
    std::string code;
    double shapevalue = 0;
    std::vector<std::string> fields;
    bool stdformat_seen = false;
    int calls = 0;

    explicit fake_builder(std::string c = "") : code(std::move(c)) {
        install_bendercode_builder([this](const std::vector<std::string>& f, double& value, std::int16_t, bool) {
            fields = f;
            stdformat_seen = barcodestdformat;
            value = shapevalue;
            ++calls;
            return code;
        });
    }
    ~fake_builder() { install_bendercode_builder(nullptr); }
};

struct counted {
    std::optional<double> deduction;
    std::int32_t bends = 0;
    std::int16_t cls = 0;
    double pin = 0;
    std::int32_t length = 0;
};

counted count(std::string_view type, const char* dims, std::int16_t size = 8, std::int32_t length = 480) {
    counted c;
    c.length = length;
    c.deduction = bendcount(type, size, dims_of(dims), c.length, c.cls, c.pin, c.bends);
    return c;
}

} // namespace

TEST(Bendcount, BendsByFixedRulesAndLadders) {
    struct { const char* type; const char* dims; std::int32_t bends; } cases[] = {
        {"T20", "", 13},
        {"T22", "A1 B0 C1 D1", 3},
        {"82 ", "C0 E0", 0},
        {"82 ", "C5 E0", 1},
        {"B10", "", 17},
        {"S12", "A5 G0", 1},
        {"25 ", "B1 C1 D0 E1", 3},
        {"26A", "B1 C1 D1 E1", 4},
        // S4C: a run O - D of ten pitches, A, B, F, G all set.
        {"S4C", "O110 D10 J10 A1 B1 F1 G1", 44},
        {"S4A", "O40 B5 F5 D10 J5 A1", 4 * 4 + 3 + 3},
        // The 3A group: run O - B - F - D - 2K, 4 a pitch, 2 more, B and F.
        {"3A ", "O100 B10 D10 K20 J10 H20", 4 * 4 + 2 + 1},
        // Turns of SPR and 9FX: whole feet in imperial mode.
        {"SPR", "A96 B48 D0 F0 J48", 4},
        {"9FX", "J240", 10},
    };
    fake_builder none;
    for (auto c : cases) {
        const counted r = count(c.type, c.dims);
        EXPECT_EQ(r.bends, c.bends) << c.type << " " << c.dims;
        EXPECT_TRUE(r.deduction.has_value()) << c.type;
    }
}

TEST(Bendcount, ImpossibleLaddersAndEarlyExitsGiveZero) {
    struct { const char* type; const char* dims; std::int16_t size; } cases[] = {
        {"S4C", "O105 D10 J10", 8}, // not a whole number of pitches
        {"S4C", "O110 D10 J0", 8},  // no pitch
        {"S4C", "O15 D10 J10", 8},  // a run shorter than the pitch
        {"3A ", "O100 B10 D10 K20 J10 H0", 8}, // no slope
        {"82 ", "C5 E5", 0},        // no size
        {"82 ", "C5 E5", 19},       // beyond the pin table
    };
    for (auto c : cases) {
        const counted r = count(c.type, c.dims, c.size);
        EXPECT_EQ(r.deduction, 0.0) << c.type << " " << c.dims;
        EXPECT_EQ(r.length, 480) << "early exits leave the length alone: " << c.type;
    }
    // Beyond the pin table the bends were counted all the same.
    EXPECT_EQ(count("82 ", "C5 E5", 19).bends, 2);
    // A type listed in preference line 317: no bends, no deduction.
    cfg.parmline317 = "T1,82";
    const counted listed = count("82 ", "C5 E5");
    EXPECT_EQ(listed.bends, 0);
    EXPECT_EQ(listed.deduction, 0.0);
}

TEST(Bendcount, MoreBendsThanABenderMakesAreRefusedWithoutCountingThem) {
    fake_builder none;
    app.imperialmode = false; // metric: a 9FX turn is one unit of J
    const struct {
        const char* type;
        const char* dims;
        std::int32_t bends; // 0: refused
    } cases[] = {
        {"9FX", "J100000000", 0}, // 2 x 10^8 bends
        {"9FX", "J5000", 10000},  // the most a bar can have
        {"9FX", "J5001", 0},
        {"S4B", "O400000000 J1", 0}, // 1.6 x 10^9 bends of a ladder
        {"S4B", "O2499 J1", 2499 * 4 + 3},
    };
    for (const auto& c : cases) {
        const counted r = count(c.type, c.dims);
        if (c.bends == 0) {
            EXPECT_FALSE(r.deduction.has_value()) << c.type << " " << c.dims;
            EXPECT_EQ(r.bends, 0) << c.type << " " << c.dims;
            EXPECT_NE(bendcountrefusal().find(" bends: no bender makes more than 10000 on one bar."),
                      std::string::npos)
                << bendcountrefusal();
        } else {
            EXPECT_TRUE(r.deduction.has_value()) << c.type << " " << c.dims;
            EXPECT_EQ(r.bends, c.bends) << c.type << " " << c.dims;
            EXPECT_EQ(bendcountrefusal(), "");
        }
    }
    count("9FX", "J100000000");
    EXPECT_EQ(bendcountrefusal(),
              "Bend type 9FX with these dimensions has 200000000 bends: no bender makes more than "
              "10000 on one bar. Check the dimensions.");
}

TEST(Bendcount, DeductionOfNinetyDegreeBends) {
    // Two bends of the default #8 heavy deduction 2.8: 5.6 inches, less the half inch of the
    // weight rounding, doubled to half inches.
    const counted two = count("82 ", "C5 E5");
    EXPECT_EQ(two.cls, 1);
    EXPECT_DOUBLE_EQ(two.pin, 3.0);
    ASSERT_TRUE(two.deduction);
    EXPECT_NEAR(*two.deduction, 2 * (5.6 - 0.5), 1e-9);
    // The table's entry replaces the default; size 12 uses the column of size 11.
    bdtablereal[1][8] = 2.0f;
    EXPECT_NEAR(*count("82 ", "C5 E5").deduction, 2 * (4.0 - 0.5), 1e-9);
    bdtablereal[1][11] = 1.5f;
    EXPECT_NEAR(*count("82 ", "C5 E5", 12).deduction, 2 * (3.0 - 0.5), 1e-9);
    // Size 13 has no default: its bends add nothing.
    EXPECT_EQ(count("82 ", "C5 E5", 13).deduction, 0.0);
    // Preference line 16 rounds to whole numbers: 5.6 - 0.5 is 5.1, so 5, doubled.
    bdtablereal = {};
    cfg.roundlengths2 = true;
    EXPECT_EQ(count("82 ", "C5 E5").deduction, 10.0);
}

TEST(Bendcount, PinDiameterFromTheNearestSetEntry) {
    bdtableint[1][4] = 12; // quarter inches
    EXPECT_DOUBLE_EQ(count("82 ", "C5 E5", 8).pin, 3.0);
    bdtableint[1][8] = 16;
    EXPECT_DOUBLE_EQ(count("82 ", "C5 E5", 8).pin, 4.0);
    bdtableint[1][8] = 0;
    bdtableint[1][7] = 14;
    EXPECT_DOUBLE_EQ(count("82 ", "C5 E5", 8).pin, 3.5);
    bdtableint[1][7] = 0;
    bdtableint[1][4] = 0;
    bdtableint[1][10] = 20; // only above: searched upward
    EXPECT_DOUBLE_EQ(count("82 ", "C5 E5", 8).pin, 5.0);
}

TEST(Bendcount, AnglesFromTheBenderCodeString) {
    bdtableint[1][8] = bdtableint[2][8] = 16; // a 4-inch pin, heavy and light
    fake_builder b(code_of({"045"}));
    // 45 degrees on a 4-inch pin with a 1-inch bar: 2(R / cos - R) / tan - arc with R = 3.
    const counted r = count("5  ", "A12 B12");
    EXPECT_EQ(r.bends, 1);
    ASSERT_TRUE(r.deduction);
    EXPECT_NEAR(*r.deduction, 2 * (0.9145 - 0.5), 2e-3);

    // A 135-degree bend of a type outside the obtuse lists adds nothing.
    b.code = code_of({"135"});
    EXPECT_EQ(count("5  ", "A12 B12").deduction, 0.0);
    // Of a listed type it adds the deduction of 45 degrees; T12 halves it.
    EXPECT_NEAR(*count("T13", "A12 B12").deduction, 2 * (0.9145 - 0.5), 2e-3);
    EXPECT_EQ(count("T12", "A12 B12").deduction, 0.0); // 0.457 less the half inch: nothing
    // T7F adds the 90-degree deduction once more for each bend.
    b.code = code_of({"090", "090"});
    EXPECT_NEAR(*count("T7F", "A12 B12").deduction, 2 * (4 * 2.8 - 0.5), 1e-6);
    // Type 9 counts its bends but deducts nothing.
    const counted nine = count("9  ", "A12 B12");
    EXPECT_EQ(nine.bends, 2);
    EXPECT_EQ(nine.deduction, 0.0);
    // Without a string the count is -1 and nothing is deducted.
    b.code.clear();
    EXPECT_EQ(count("5  ", "A12 B12").bends, -1);
}

TEST(Bendcount, SpecialItemsAreCountedAsTheirShape) {
    fake_builder b(code_of({"090"}));
    // RL is counted as type 16 and adds its own extra value (1 inch for a #5).
    const counted rl = count("RL ", "A12 B12", 5);
    EXPECT_EQ(b.fields[14], " 16");
    ASSERT_TRUE(rl.deduction);
    EXPECT_NEAR(*rl.deduction, 2 * (1.8 + 1.0 - 0.5), 1e-6);
    // 555 skips the count: (extra + 0.25) x 2 rounded down, the family factor of size 9
    // doubled when B is set.
    const counted item = count("555", "A12 B1", 9);
    EXPECT_EQ(item.bends, 0);
    EXPECT_EQ(item.deduction, -11.0); // (-5.74 + 0.25) x 2 = -10.98, rounded down
}

TEST(Bendcount, ReadsItsOwnTagTextsInTheFixedFormWhateverTheSetting) {
    // A metric job whose bar codes use the plain millimetre form: the bend count still builds
    // and reads its own texts as quarter-inch digits.
    app.metricmode = true;
    app.imperialmode = false;
    barcodestdformat = false;
    std::int32_t seen = -1;
    install_bendercode_builder([&](const std::vector<std::string>& fields, double&, std::int16_t, bool) {
        seen = getdimfromtagfields("A", fields);
        return code_of({"090"});
    });
    const counted r = count("5  ", "A1000 B300");
    install_bendercode_builder(nullptr);
    EXPECT_EQ(seen, 157); // 1000 mm in quarter inches
    EXPECT_EQ(r.bends, 1);
    EXPECT_FALSE(barcodestdformat) << "the setting is put back";
}

TEST(Bendcount, RoundQuartersToInch) {
    struct { std::int32_t in, out; } cases[] = {{12, 12}, {13, 12}, {14, 12}, {15, 16}, {0, 0}, {-1, 0}, {-6, 0},
                                                {INT32_MAX, INT32_MAX - 3}, // no multiple of 4 above it
                                                {INT32_MAX - 1, INT32_MAX - 3}, {INT32_MAX - 4, INT32_MAX - 3}};
    for (auto c : cases) {
        std::int32_t q = c.in;
        EXPECT_EQ(roundquarterstoinch(q), c.out) << c.in;
        EXPECT_EQ(q, c.out);
    }
    // The bend count rounds the caller's length in imperial mode.
    EXPECT_EQ(count("82 ", "C5 E5", 8, 487).length, 488);
}

TEST(Calclinebd, SpiralsAreExemptTrimmed) {
    fake_builder b(code_of({"090"}));
    for (const char* type : {"SP ", "SP", "SPS", "T99"}) {
        std::int16_t size = 8;
        benddims d = dims_of("A12 B12");
        std::int32_t length = 480, bends = 77;
        EXPECT_EQ(calclinebd(type, size, d, length, bends), 0) << type;
        EXPECT_EQ(bends, 77) << type;
    }
    EXPECT_EQ(b.calls, 0);
}

TEST(Calclinebd, UnitsOfTheJob) {
    bdtablereal[1][8] = 4.0f;
    std::int16_t size = 8;
    benddims d = dims_of("C5");
    std::int32_t length = 480, bends = 0;
    // One bend of 4 inches: 3.5 after the weight rounding, 7 half inches, 14 quarters.
    EXPECT_EQ(calclinebd("82 ", size, d, length, bends), 14);
    EXPECT_EQ(bends, 1);

    // Metric lengths, imperial sizes: the length goes in as quarter inches and 14 quarters
    // come back as 89 mm.
    app.metricmode = true;
    app.imperialmode = false;
    length = 1000;
    EXPECT_EQ(calclinebd("82 ", size, d, length, bends), 89);
    EXPECT_EQ(length, 157);

    // Soft metric sizes: the caller's size becomes the imperial bar number.
    app.imperialsizes = false;
    app.softmetricsizes = true;
    size = 25;
    EXPECT_EQ(calclinebd("82 ", size, d, length, bends), 89);
    EXPECT_EQ(size, 8);

    // Preference line 153: no deduction, the bends still counted.
    cfg.parmline153 = true;
    bends = 0;
    d = dims_of("C5 E5");
    EXPECT_EQ(calclinebd("82 ", size, d, length, bends), 0);
    EXPECT_EQ(bends, 2);
}

TEST(Calclinebd, SizeCodeModeUsesTheCodePosition) {
    app.parmsossizemode = true;
    parmsossizes = {};
    parmsossizes[1] = "18";
    parmsossizes[2] = "14";
    parmsossizes[3] = "11";
    parmsossizes[4] = "9";
    bdtablereal[1][3] = 254.0f; // millimetres: 10 inches
    std::int16_t size = 10;
    benddims d = dims_of("C5");
    std::int32_t length = 481, bends = 0;
    // Imperial lengths: 10 inches less the half inch, rounded to 10, as 40 quarters; not
    // doubled again. The length is rounded to the inch.
    EXPECT_EQ(calclinebd("82 ", size, d, length, bends), 40);
    EXPECT_EQ(size, 3);
    EXPECT_EQ(length, 480);
    // Metric lengths: the millimetres as they are, the length not converted.
    app.metricmode = true;
    app.imperialmode = false;
    size = 10;
    length = 1000;
    EXPECT_EQ(calclinebd("82 ", size, d, length, bends), 254);
    EXPECT_EQ(length, 1000);
    // A size without a code has position 0 and no deduction.
    parmsossizes = {};
    size = 10;
    EXPECT_EQ(calclinebd("82 ", size, d, length, bends), 0);
    EXPECT_EQ(size, 0);
}

TEST(Bendcount, CodesAreCountedTrimmedWithoutCase) {
    const struct {
        std::string type;
        const char* dims;
        std::optional<std::int32_t> bends; // nothing: no fixed rule, so no count without the builder
    } cases[] = {
        {"b10", "", 17},
        {std::string("B10\0", 4), "", 17},
        {" T20 ", "", 13},
        {"B1", "", 12},
        {"B100", "", std::nullopt},
        {"t2", "", std::nullopt},
        {"3a", "O100 B10 D10 K20 J10 H20", 4 * 4 + 2 + 1},
        {" 3A\0", "O100 B10 D10 K20 J10 H20", 4 * 4 + 2 + 1},
        {"s4c", "O110 D10 J10 A1 B1 F1 G1", 44},
    };
    for (const auto& c : cases) {
        reset_all_state();
        const counted r = count(c.type, c.dims);
        if (c.bends) {
            EXPECT_EQ(r.bends, *c.bends) << c.type;
            EXPECT_TRUE(r.deduction.has_value()) << c.type;
        } else {
            EXPECT_FALSE(r.deduction.has_value()) << c.type;
        }
    }
}
