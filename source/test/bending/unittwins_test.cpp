// Every built-in bend type computed twice: an imperial line of #8 bars in quarter inches and
// its metric twin of soft metric 25 bars (the same bar) in millimetres. The twin's dimensions
// are the imperial ones converted exactly: every imperial dimension is a multiple of 5 inches
// (20 quarters = 127 mm), and a turn or loop count held in a dimension is converted as a
// count (48 quarters a turn in imperial mode, the count itself in metric mode), not as a
// length. The metric tag length, cut length and weight then agree with the imperial ones
// converted, within what the two units round.
#include "app/defaultinstall.h"
#include "bender/bendercode.h"
#include "bending/bendcount.h"
#include "bending/bendtypecodes.h"
#include "bending/dims_fixture.h"
#include "bending/linelength.h"
#include "common/barsize.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/accunits.h"
#include "records/barline.h"
#include "weights/lineweight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace tlv::test {
namespace {

// A line's lengths and weight as the program keeps them.
struct twinfigures {
    std::int32_t taglen = 0;
    std::int32_t cutlen = 0;
    double pounds = 0;
    bool bad = false;
};

// The units of a job in imperial lengths and sizes, or in metric lengths and soft metric sizes.
void twinjobunits(bool metric) {
    app.imperialmode = !metric;
    app.metricmode = metric;
    setsizemode(metric ? "S" : "I");
}

twinfigures twinmeasure(const std::string& type, const benddims& dims, const char* size) {
    barline line{};
    line.qty = 1;
    line.szgr = size;
    line.typ = type;
    line.dim = {};
    for (int k = 1; k <= 12; ++k) line.dim[k] = dims[k];
    twinfigures f;
    solveandcalclens(line, f.bad, false, 0, false);
    f.taglen = line.taglen;
    f.cutlen = line.cutlen;
    f.pounds = accunitscompute(line, app.imperialmode);
    return f;
}

enum twinletter : int { tA = 1, tB, tC, tD, tE, tF, tG, tJ, tO, tH, tK, tR };

// Letters (dims numbers) that hold a count, not a length, on a type: spiral turns, the loops
// of a 9FX, the standard-form mark R of the ladders.
std::set<int> twincountletters(const std::string& type) {
    if (type == "SP" || type == "SPS" || type == "T99") return {tD};
    if (type == "SPR") return {tA, tB, tD, tF, tJ};
    if (type == "9FX") return {tJ};
    if (type == "3A" || type == "3B" || type == "3C" || type == "3D" || type == "3F" || type == "15" ||
        type == "S4A" || type == "S4B" || type == "S4C")
        return {tR};
    return {};
}

// The imperial dimension sets of a type: legs of several lengths alone; legs with the
// heights, diagonal, radius and spacing letters too; an arc's chord, height and radius. The
// shapes that need their own (turns, loops, ladders whose runs take the spacing a whole number
// of times) are given theirs.
std::vector<std::string> twinimperialdims(const std::string& type) {
    static const std::map<std::string, std::vector<std::string>> own = {
        // Round spirals: 25 in across, 5 in pitch, 10 turns (held as 10-0); T99 with its height.
        {"SP", {"B100 C20 D480", "B400 C40 D144"}},
        {"SPS", {"B100 C20 D480 E240 F120"}},
        {"T99", {"A1200 B100 C20 D480"}},
        // Rectangular spiral: 2 finishing turns each end, 10 turns at 5 in, 3 at 10 in.
        {"SPR", {"A96 B480 C20 D144 E40 J96 H200 K100"}},
        // 9FX: 3 loops.
        {"9FX", {"A240 B100 C60 D40 E120 J144 R200"}},
    };
    if (const auto it = own.find(type); it != own.end()) return it->second;
    // The ladders in their standard form (R a plain 2): B, D, E, K and the spacing J 25 in,
    // the run O 250 in, so that every run the length and the bend count take is whole spacings.
    if (twincountletters(type).count(tR)) return {"A240 B100 C60 D100 E100 H60 K100 J100 O1000 R96"};
    return {"A480 B240 C120 D160 E100 F60 G40", "A480 B240 C120 D160 E100 F60 G40 H100 K140 O200 R160 J80",
            "A240 B480 G40 H100 O400 R240"};
}

benddims twinmetricdims(const std::string& type, const benddims& imperial) {
    const std::set<int> counts = twincountletters(type);
    benddims metric{};
    for (int k = 1; k <= 12; ++k) {
        const std::int32_t q = imperial[k];
        EXPECT_EQ(q % (counts.count(k) ? 48 : 20), 0) << type << " dim " << k << ": not exactly convertible";
        metric[k] = counts.count(k) ? q / 48 : q / 20 * 127;
    }
    return metric;
}

class UnitTwins : public testing::Test {
protected:
    void SetUp() override {
        makedefaultmaterials();
        install_bendercode_builder(bendercodestring);
    }
    void TearDown() override { install_bendercode_builder(nullptr); }
};

} // namespace

// The units round differently: the imperial engine keeps the length in whole quarter inches
// (6.35 mm; floored for the spirals and some curves, rounded for the rest) where the metric one
// keeps whole millimetres (1 mm), and a 25 bar is 0.4 mm thinner than a #8, which the hoops and
// curves that take the bar's diameter off their bend (pi x 0.4 mm) show. An imperial line
// weighs whole pounds (plus 0.5, rounded down), a metric line its exact pounds (kilograms are
// rounded once, where they print); the lengths' difference adds under 0.1 lb.
constexpr double twinlengthtolerance = 6.35 + 1 + 3.14159 * 0.4;
constexpr double twinpoundtolerance = 0.6;

// The hoops T3, T3A, T3B, T3G, T3H and CX (preference line 302) take their length to the
// nearest multiple of 4 of the job's unit, as meant: a whole inch in imperial, 4 mm in metric,
// so the two may lie a further half inch apart.
double twintolerance(const std::string& type) {
    const bool tofour = type == "T3" || type == "T3A" || type == "T3B" || type == "T3G" || type == "T3H" || type == "CX";
    return twinlengthtolerance + (tofour ? 12.7 : 0);
}

TEST_F(UnitTwins, EveryBendTypeAgreesInBothUnits) {
    const std::vector<std::string> codes = builtinbendtypecodes();
    ASSERT_GT(codes.size(), 300u);
    int measured = 0;
    for (const std::string& type : codes) {
        for (const std::string& dims : twinimperialdims(type)) {
            SCOPED_TRACE("type " + type + ", imperial " + dims);
            const benddims imperialin = dims_of(dims);
            const benddims metricin = twinmetricdims(type, imperialin);

            twinjobunits(false);
            const twinfigures imp = twinmeasure(type, imperialin, "8");
            twinjobunits(true);
            const twinfigures met = twinmeasure(type, metricin, "25");

            EXPECT_EQ(imp.bad, met.bad);
            EXPECT_NEAR(met.taglen, imp.taglen * 6.35, twintolerance(type));
            EXPECT_NEAR(met.cutlen, imp.cutlen * 6.35, twintolerance(type));
            EXPECT_NEAR(met.pounds, imp.pounds, twinpoundtolerance);
            if (imp.taglen > 0) ++measured;
        }
    }
    // Every type has at least one set it measures (the tolerance would pass two zeros).
    EXPECT_GT(measured, static_cast<int>(codes.size()));
}

// The metric spiral of a shop's list, 6 of 25 soft metric, 600 mm across at a 150 mm pitch: its
// turn count is held as the count. Ten turns (the twin of an imperial D of 10-0): two flat
// turns of 3.14159 x 600 and eight pitched ones of 1890.889 mm (360 chords of a degree, each
// rising 150 / 360), 18897.02 mm, floored to 18897; no bend deduction on a spiral; 18897 mm x
// 0.15748 / 48 = 51.999 ft x 2.670 lb = 165.53 lb, 75 kg a bar and 451 kg the line. A D typed
// as 3000 is 3000 turns: 5,672,655 mm and 22,540 kg a bar.
TEST_F(UnitTwins, MetricSpiralLine) {
    twinjobunits(true);
    struct spiralcase {
        std::int32_t turns;
        std::int32_t length;
        double kgperbar;
        double kgline;
    };
    for (const spiralcase c : {spiralcase{10, 18897, 75, 451}, spiralcase{3000, 5672655, 22540, 135240}}) {
        SCOPED_TRACE(std::to_string(c.turns) + " turns");
        benddims d = dims_of("B600 C150");
        d[tD] = c.turns;
        const twinfigures bar = twinmeasure("SP", d, "25");
        EXPECT_EQ(bar.taglen, c.length);
        EXPECT_EQ(bar.cutlen, c.length);
        EXPECT_EQ(wholeweight(poundstokg(bar.pounds)), c.kgperbar);
        EXPECT_EQ(wholeweight(poundstokg(6 * bar.pounds)), c.kgline);
    }
    // The imperial twin: 3023 quarter inches (62-11 3/4), 168 lb a bar.
    twinjobunits(false);
    const twinfigures imperial = twinmeasure("SP", dims_of("B96 C24 D480"), "8");
    EXPECT_EQ(imperial.taglen, 3023);
    EXPECT_EQ(imperial.pounds, 168);
}

} // namespace tlv::test
