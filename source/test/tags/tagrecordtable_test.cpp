// Every bend type the leg tables know, in an imperial job (records in inches, or in
// millimetres with preference line 327) and a metric one, over several sets of dimensions:
// fixed sets (among them the one that gave S9L a bend of -245 degrees), sets at the edges of the
// shapes' angles (rises of almost nothing and of almost the whole leg, arcs of a half turn, of a
// full turn and past it) and random ones (every letter 2 in to 20 ft), each of the letters the
// type uses, the tag's length that of its dimensions. Each tag's record is
// built through the tag chain and read by the guideline's rules (support/bvbs_reader: header
// keys and values, every bend after a straight leg within 180 degrees, arcs within a full turn,
// the check sum), and the bar a flat record draws is the bar of the bend picture's legs and
// angles: the legs, turns and angles of the type's leg-table row, as its leg text carries them,
// each bend taken as the formula gives it. A tag without a record has the reason it prints NO
// BAR CODE for: no tag is left with neither.
#include "tags/tagbarcodeblock.h"

#include "barlist/bendletters.h"
#include "bvbs/bcgeometry.h"
#include "bvbs/bcrows.h"
#include "bvbs/bvbsrecord.h"
#include "common/number.h"
#include "support/bvbs_reader.h"
#include "support/temp_drive.h"
#include "tags/tagrecord_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace tlv;

namespace {

constexpr std::string_view letters = "ABCDEFGHKOJR";

// A set of the twelve dimensions in quarter inches, in the order of `letters`.
using dimset = std::array<long, 12>;

// The set's dimensions of the letters the bend type uses, as a bar list holds them.
std::string dimsettext(const dimset& d, bool metric, const std::string& used) {
    std::string out;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (used.find(letters[i]) == std::string::npos) continue;
        const long v = metric ? std::lround(d[i] * 6.35) : d[i];
        out += std::string(1, letters[i]) + std::to_string(v) + " ";
    }
    return out;
}

std::vector<dimset> dimsets() {
    std::vector<dimset> sets = {
        {480, 96, 240, 120, 60, 36, 300, 50, 40, 600, 100, 30},
        {200, 300, 100, 100, 200, 100, 100, 30, 20, 101, 5, 100},
        {120, 48, 48, 48, 48, 48, 48, 24, 24, 96, 48, 30},
        {960, 960, 960, 960, 960, 960, 960, 480, 480, 960, 480, 480},
        {24, 24, 24, 24, 24, 24, 24, 12, 12, 24, 12, 12},
        // Rises of almost nothing, of the whole leg and of all but a quarter of it.
        {200, 200, 200, 200, 200, 200, 200, 1, 1, 200, 1, 1},
        {200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200},
        {200, 200, 200, 200, 200, 200, 200, 199, 199, 200, 199, 199},
        // Arcs of a half turn, of a full turn, and past it, on radii of 100.
        {314, 314, 314, 100, 100, 100, 100, 100, 100, 200, 100, 100},
        {628, 628, 628, 100, 100, 100, 100, 100, 100, 200, 100, 100},
        {640, 640, 640, 100, 100, 100, 100, 100, 100, 200, 100, 100},
        // No C and no radius: the slope forms (13B and 13C bend at B instead of an arc).
        {480, 96, 0, 120, 60, 36, 300, 50, 40, 600, 100, 0},
    };
    test::addrandomdims(sets, 117, 20);
    return sets;
}

// The bar of a 2D leg text, each bend as the row gives it (turn 1 to the left, 2 to the right),
// lengths in the record's units: inches of the feet-inch digits, or millimetres.
std::vector<test::barpiece> legtextbar(const std::string& legtext, bool inches) {
    std::vector<test::barelement> elements;
    for (std::size_t at = 0; at + 11 <= legtext.size() && legtext[at] != '<'; at += 11) {
        const std::string code = legtext.substr(at, 11);
        double length = val(code.substr(1, 5));
        if (inches) length = val(code.substr(1, 2)) * 12 + val(code.substr(3, 2)) + val(code.substr(5, 1)) / 4;
        const double angle = val(code.substr(6, 3));
        elements.push_back({code[0] == '*', length, code[9] == '1' ? angle : -angle});
    }
    return test::piecesof(elements);
}

bool samebar(const std::vector<test::barpiece>& a, const std::vector<test::barpiece>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double turn = std::fmod(std::fabs(a[i].heading - b[i].heading), 360);
        if (a[i].arc != b[i].arc || std::fabs(a[i].length - b[i].length) > 1e-6 || std::min(turn, 360 - turn) > 1e-6 ||
            std::fabs(a[i].sweep - b[i].sweep) > 1e-6)
            return false;
    }
    return true;
}

struct tally {
    int records = 0, withheld = 0, notadding = 0;
    std::vector<std::string> faults;
    void fault(std::string text) {
        if (faults.size() < 40) faults.push_back(std::move(text));
        else if (faults.size() == 40) faults.push_back("...");
    }
};

// One tag of the type over the set: its record read, or the reason it prints NO BAR CODE.
void checktag(const std::string& type, const dimset& d, bool metric, tally& t) {
    // A straight bar's tag carries its one length (line 328 makes it A).
    const std::string dims = dimsettext(d, metric, type == "STR" ? "A" : bendtypedimletters(type));
    const std::string where = type + (metric ? " mm " : " in ") + dims + (cfg.parmline439 ? " (line 439)" : "") +
                              (cfg.parmline327 ? " (line 327)" : "");
    const tagfieldarray f = test::recordtagfields(type, dims, metric);
    nobarcode why = nobarcode::none;
    const std::string record = tagbarcoderecord(f, {}, nullptr, &why);
    if (record.empty()) {
        // Random dimensions rarely make arcs whose lengths and radii agree: such a record
        // would not add up to its tag's length (the record-sum test's rule), and is counted
        // apart.
        ++(why == nobarcode::length ? t.notadding : t.withheld);
        if (why == nobarcode::none || why == nobarcode::notdue || why == nobarcode::error)
            t.fault(where + ": no record and no NO BAR CODE");
        return;
    }
    ++t.records;
    const test::bvbsread read = test::readbvbs(record);
    for (const std::string& fault : read.faults) t.fault(where + ": " + fault + " in " + record);
    if (read.type != "BF2D") return;
    std::vector<std::string> copy = f;
    std::int64_t reserved = 0;
    const std::string legs = buildbcgeometry(copy, reserved, 0);
    const auto want = legtextbar(legs, !metric && !cfg.parmline327);
    const auto got = test::bvbspieces(read);
    if (!samebar(got, want))
        t.fault(where + ": the record draws " + test::piecestext(got) + " where the row's legs draw " +
                test::piecestext(want) + " (" + record + ")");
}

} // namespace

TEST(TagRecordTable, EveryRecordReadsByTheGuidelineAndDrawsTheBarOfItsLegs) {
    temp_drive drive{"C"};
    const std::vector<std::string> types = test::tabletypes();
    ASSERT_GT(types.size(), 360u);
    const std::vector<dimset> sets = dimsets();
    tally t;
    // An imperial job's records in inches, and in millimetres with line 327; a metric job's.
    for (const auto& [metric, line327] : {std::pair{false, false}, std::pair{false, true}, std::pair{true, false}})
        for (const std::string& type : types) {
            // A straight bar gets its record while line 328 is on; a bar in space is also
            // bent flat from its 2D row while line 439 is on.
            for (bool line439 : {false, true}) {
                reset_all_state();
                test::recordunits(metric);
                cfg.parmline327 = line327;
                cfg.parmline328 = type == "STR";
                if (line439 && !isbendtype3d(type)) continue;
                cfg.parmline439 = line439;
                for (const dimset& d : sets) checktag(type, d, metric, t);
            }
        }
    std::string all;
    for (const std::string& f : t.faults) all += f + "\n";
    EXPECT_TRUE(t.faults.empty()) << all;
    // Most tags carry records; the rest print NO BAR CODE.
    EXPECT_GT(t.records, 10 * t.withheld);
}
