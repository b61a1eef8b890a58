// A record's legs and arcs add up to its length. Bar lines of every bend type a leg-table row
// names, over a table of dimension sets in an imperial job and a metric one, are given the
// letters their type uses, solved and checked as the bar list leaves them, at the installation
// a first start writes; their tags are built as the run builds them. Each record is read by the
// guideline's rules (support/bvbs_reader), not by the program's own sum: its straight legs, each
// arc its radius times the angle it turns through, each leg in space its x y z distance and each
// run of a spiral its turns at their pitch add up to its length l within the record's rounding:
// - l is written in whole inches, cut down, or millimetres, from a tag length rounded to the
//   inch (to 4 or 5 mm in a metric job): one inch, or 5 mm;
// - an arc's angle is written in whole degrees and its radius in whole units of the tag: half a
//   degree of its radius, and half a unit of radius over its angle;
// - a spiral's radius is cut down to whole units: a unit of radius a turn; a leg in space is
//   three whole numbers: half a unit each.
// Where a tag carries no record, it prints NO BAR CODE and the run names its line; where that is
// because its legs do not add up, the line check said so when the line was left.
#include "tags/tagbarcodeblock.h"

#include "app/startup.h"
#include "barlist/bendletters.h"
#include "barlist/linecheck.h"
#include "bending/linelength.h"
#include "bending/pinsizes.h"
#include "common/dimletters.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "records/barline.h"
#include "store/barlinerange.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"
#include "support/bvbs_reader.h"
#include "support/default_answers.h"
#include "support/temp_drive.h"
#include "tags/tagbarcode.h"
#include "tags/tagrecord_fixture.h"
#include "tags/tagtexts.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tlv::test {
namespace {

constexpr double pi = 3.14159265358979;

constexpr std::string_view lineletters = "ABCDEFGJOHKR"; // a bar line's dim[1..12]

// A set of the twelve dimensions in quarter inches, in the order of `lineletters`; a metric job
// takes their millimetres.
using dimset = std::array<long, 12>;

std::vector<dimset> dimsets() {
    std::vector<dimset> sets = {
        //A   B    C    D    E   F   G    J    O    H   K    R
        {48, 240, 192, 120, 60, 36, 48, 100, 600, 50, 40, 144},
        // An arc of a quarter turn (C of R 144), of a half turn (B and C of R 96); a hoop with a
        // tail and no lap (K 0).
        {48, 240, 226, 120, 60, 36, 48, 100, 600, 50, 40, 144},
        {48, 302, 302, 120, 60, 36, 48, 100, 600, 50, 40, 96},
        {120, 48, 48, 48, 48, 48, 48, 48, 96, 24, 0, 30},
        {24, 96, 96, 96, 96, 96, 24, 48, 192, 48, 48, 96},
        {200, 300, 100, 100, 200, 100, 100, 5, 101, 30, 20, 100},
    };
    test::addrandomdims(sets, 136, 6);
    return sets;
}

// A line of the type with the set's dimensions of its letters, its lengths worked out as the bar
// list works them out.
barline setline(const std::string& type, const dimset& d, bool metric) {
    barline l{};
    l.line = 7;
    l.qty = 5;
    l.szgr = metric ? "15M" : "5";
    l.typ = type;
    l.mark = "M7";
    const std::string used = bendtypedimletters(type);
    for (std::size_t i = 0; i < lineletters.size(); ++i)
        if (used.find(lineletters[i]) != std::string::npos)
            l.dim[static_cast<int>(i) + 1] = static_cast<std::int32_t>(metric ? std::lround(d[i] * 6.35) : d[i]);
    bool bad = false;
    calctagcutlen(l, bad, false, 0);
    return l;
}

tagfieldarray lineTag(const barline& l, std::string_view size, bool metric) { return linetagfields(l, size, metric); }

double number(const std::string& s) { return val(s); }

// The bar a record carries and how far its own rounding and l's (l from a tag length rounded to
// the inch, or to 4 or 5 mm) may put it from l.
recordbar barof(const bvbsread& r, bool metric) {
    recordbar bar = recordbarof(r, metric);
    bar.rounding += metric ? 5 : 1;
    return bar;
}

// Line 7 of 24 bars of the size, type and dimensions, its lengths worked out as the bar list does.
barline typedline(const char* size, const char* type, const std::vector<std::pair<char, std::int32_t>>& dims) {
    barline l{};
    l.line = 7;
    l.qty = 24;
    l.szgr = size;
    l.typ = type;
    for (const auto& [letter, value] : dims) l.dim[dimletterposition(std::string_view(&letter, 1))] = value;
    bool bad = false;
    calctagcutlen(l, bad, false, 0);
    return l;
}

// The record reads, its l is `length` and its geometry, up to the check block, is `geometry`.
void expectlengthandgeometry(const std::string& record, const char* length, const char* geometry) {
    const bvbsread read = readbvbs(record);
    EXPECT_TRUE(read.ok()) << record;
    EXPECT_EQ(read.header('l'), length);
    const std::string from = record.substr(record.find("@G"));
    EXPECT_EQ(from.substr(0, from.rfind("C")), geometry);
}

class TagRecordSum : public ::testing::Test {
  protected:
    temp_drive drive{"C", temp_drive::fill::install};
    default_answers answers;

    // A job of the installation: imperial (#5, feet-inch tags) or metric (15M, millimetres).
    void job(bool metric) { installationjob(metric); }
};

TEST_F(TagRecordSum, EveryRecordAddsUpToItsLengthOrItsTagSaysNoBarCode) {
    const std::vector<std::string> types = tabletypes();
    ASSERT_GT(types.size(), 360u);
    std::vector<std::string> faults;
    auto fault = [&faults](std::string text) {
        if (faults.size() < 40) faults.push_back(std::move(text));
    };
    for (const bool metric : {false, true}) {
        job(metric);
        int records = 0;
        std::set<std::string> recorded;
        for (const std::string& type : types) {
            if (type == "STR") continue; // a straight bar gets no record at the installation
            for (const dimset& d : dimsets()) {
                barline l = setline(type, d, metric);
                if (l.taglen <= 0) continue; // no length: the run prints no tag
                bool said = false, changed = false;
                checkbarlistline(l, 7, false, said, false, changed);
                const tagfieldarray f = lineTag(l, metric ? "15M" : "#5", metric);
                std::string where = type + (metric ? " mm:" : " in:");
                for (std::size_t i = 0; i < lineletters.size(); ++i)
                    if (l.dim[static_cast<int>(i) + 1] != 0)
                        where += " " + std::string(1, lineletters[i]) + std::to_string(l.dim[static_cast<int>(i) + 1]);
                where += " length " + std::to_string(l.taglen);
                nobarcode why = nobarcode::none;
                const std::string record = tagbarcoderecord(f, {}, nullptr, &why);
                if (record.empty()) {
                    withheldbarcodes account;
                    account.count = 1;
                    account.reason = why;
                    if (!nobarcodeshown(why) || nobarcodemessage(account, "7", type, "M7").find("Line 7 (") != 0)
                        fault(where + ": no record, and the tag does not say NO BAR CODE");
                    if (why == nobarcode::length && !said)
                        fault(where + ": its legs do not add up and the line check let it through");
                    continue;
                }
                ++records;
                recorded.insert(type);
                const bvbsread read = readbvbs(record);
                for (const std::string& broken : read.faults) fault(where + ": " + broken + " in " + record);
                const recordbar bar = barof(read, metric);
                const double length = number(read.header('l'));
                if (!(std::fabs(bar.length - length) <= bar.rounding))
                    fault(where + ": the record's bar is " + numtext(bar.length) + " long, its l " + numtext(length) +
                          " (" + record.substr(record.find("@G")) + ")");
            }
        }
        // The shapes of one arc whose length is C, the hoop with its tail, the hooked bars with
        // their G leg and the spirals carry records where their dimensions agree.
        for (const char* type : {"11", "32", "40", "49", "T3", "1A", "1B", "SP", "T99", "T36", "10"})
            EXPECT_TRUE(recorded.count(type)) << type << (metric ? " mm" : " in");
        EXPECT_GT(records, 2000) << (metric ? "mm" : "in");
    }
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

// The lines the records did not add up for: a hoop with a tail and arcs of types 11 and 32
// whose C is no quarter turn of R, in both units, as a bar list holds them.
TEST_F(TagRecordSum, TheLinesThatDidNotAddUp) {
    const struct {
        bool metric;
        const char* type;
        const char* size; // the line's, and the tag's
        const char* tagsize;
        std::vector<std::pair<char, std::int32_t>> dims;
        const char* length;   // the record's l
        const char* geometry; // from "@G", its check block left off
    } cases[] = {
        // One full turn of the hoop on O 600 (1885 mm of bar) and then its tail G.
        {true, "T3", "15M", "15M", {{'O', 600}, {'G', 300}}, "2184", "@Gr300@w360@l300@w0@"},
        // 48" of arc on R 36" turns through 76 degrees (a quarter turn is 56.5"): 12 + 60 + 48 + 30.
        {false, "11", "9", "#9", {{'A', 48}, {'B', 240}, {'C', 192}, {'D', 120}, {'R', 144}}, "150",
         "@Gl12@w180@l60@w0@r36@w76@l30@w0@"},
        // 60" on R 72": 48 degrees; 12 + 84 + 60 + 30.
        {false, "32", "11", "#11", {{'A', 48}, {'B', 336}, {'C', 240}, {'D', 120}, {'R', 288}}, "186",
         "@Gl12@w180@l84@w0@r72@w48@l30@w0@"},
        {true, "11", "15M", "15M", {{'A', 300}, {'B', 2000}, {'C', 1000}, {'D', 900}, {'R', 2682}}, "4200",
         "@Gl300@w180@l2000@w0@r2682@w21@l900@w0@"},
        {true, "32", "15M", "15M", {{'A', 300}, {'B', 2000}, {'C', 1500}, {'D', 1000}, {'R', 2000}}, "4800",
         "@Gl300@w180@l2000@w0@r2000@w43@l1000@w0@"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.metric ? " mm" : " in"));
        job(c.metric);
        const barline l = typedline(c.size, c.type, c.dims);
        const std::string record = tagbarcoderecord(lineTag(l, c.tagsize, c.metric), {});
        ASSERT_FALSE(record.empty());
        expectlengthandgeometry(record, c.length, c.geometry);
    }
}

// Bars of the arc types as a detailer types them (the arc's length and radius; the solver works
// out its chord and rise, or the half circle's length), in three sizes of each unit: each tag
// carries a record whose legs and arcs add up to its l, read by the guideline's rules.
TEST_F(TagRecordSum, UsualArcBarsCarryRecordsThatAddUp) {
    const struct {
        bool metric;
        const char* type;
        const char* size; // the line's
        const char* tagsize;
        std::vector<std::pair<char, std::int32_t>> dims; // as typed
        const char* length;   // the record's l
        const char* geometry; // from "@G", its check block left off
    } cases[] = {
        // An arc under half its circle, the angle from the rise the solver works out.
        {false, "9", "4", "#4", {{'B', 96}, {'R', 72}}, "24", "@Gr18@w76@"},
        {false, "9", "8", "#8", {{'B', 240}, {'R', 144}}, "60", "@Gr36@w95@"},
        {true, "9", "10M", "10M", {{'B', 600}, {'R', 450}}, "600", "@Gr450@w76@"},
        // Over half: 37, and 9A.
        {false, "37", "11", "#11", {{'B', 480}, {'R', 96}}, "120", "@Gr24@w286@"},
        {true, "37", "35M", "35M", {{'B', 6000}, {'R', 1200}}, "6000", "@Gr1200@w286@"},
        {false, "9A", "8", "#8", {{'B', 576}, {'R', 144}}, "144", "@Gr36@w229@"},
        {true, "9A", "20M", "20M", {{'B', 3000}, {'R', 600}}, "3000", "@Gr600@w286@"},
        // A half circle between two legs: B is the solver's, R x pi.
        {false, "10", "4", "#4", {{'A', 48}, {'C', 48}, {'R', 72}}, "81", "@Gl12@w0@r18@w-180@l12@w0@"},
        {true, "10", "35M", "35M", {{'A', 600}, {'C', 600}, {'R', 900}}, "4027", "@Gl600@w0@r900@w-180@l600@w0@"},
        // An arc of length C between two legs.
        {false, "81", "8", "#8", {{'B', 96}, {'C', 144}, {'D', 96}, {'R', 192}}, "84", "@Gl24@w0@r48@w42@l24@w0@"},
        {true, "81", "20M", "20M", {{'B', 600}, {'C', 900}, {'D', 600}, {'R', 1200}}, "2100",
         "@Gl600@w0@r1200@w43@l600@w0@"},
        // The arc's length C from H, D and R.
        {false, "S33", "8", "#8", {{'E', 48}, {'D', 96}, {'B', 144}, {'R', 72}, {'H', 48}}, "110",
         "@Gl12@w60@l24@w0@r18@w120@l36@w0@"},
        {true, "S33", "20M", "20M", {{'E', 300}, {'D', 600}, {'B', 900}, {'R', 450}, {'H', 300}}, "2742",
         "@Gl300@w60@l600@w0@r450@w120@l900@w0@"},
        // Hooked bars round a half circle, C its length.
        {false, "T59", "8", "#8", {{'A', 48}, {'B', 96}, {'D', 96}, {'E', 48}, {'G', 48}, {'R', 36}}, "112",
         "@Gl12@w135@l24@w0@r9@w-180@l24@w90@l12@w135@l12@w0@"},
        {true, "T36", "20M", "20M", {{'A', 300}, {'B', 600}, {'D', 600}, {'E', 300}, {'G', 300}, {'R', 225}}, "2807",
         "@Gl300@w90@l600@w0@r225@w-180@l600@w90@l300@w90@l300@w0@"},
        {true, "T60", "20M", "20M", {{'A', 300}, {'B', 600}, {'D', 600}, {'G', 300}, {'R', 225}}, "2507",
         "@Gl300@w90@l600@w0@r225@w-180@l600@w90@l300@w0@"},
        // Parallel legs round a half circle of diameter A (O as wide as A).
        {false, "S19", "8", "#8", {{'A', 48}, {'B', 144}, {'C', 144}, {'O', 48}}, "91", "@Gl36@w0@r6@w180@l36@w0@"},
        {true, "DTS", "20M", "20M", {{'A', 300}, {'B', 900}, {'C', 900}, {'O', 300}}, "2271",
         "@Gl900@w0@r150@w180@l900@w0@"},
        // A hoop of one turn with its tail.
        {false, "T3", "8", "#8", {{'O', 600}, {'G', 48}}, "483", "@Gr75@w360@l12@w0@"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.tagsize);
        job(c.metric);
        const barline l = typedline(c.size, c.type, c.dims);
        EXPECT_EQ(trimvalue(l.typ), c.type);
        const std::string record = tagbarcoderecord(lineTag(l, c.tagsize, c.metric), {});
        ASSERT_FALSE(record.empty());
        expectlengthandgeometry(record, c.length, c.geometry);
        const recordbar bar = barof(readbvbs(record), c.metric);
        EXPECT_LE(std::fabs(bar.length - number(c.length)), bar.rounding) << record;
    }
}

// A shallow arc whose rise rounds to a quarter inch: the angle of that rise would bend a shorter
// arc than the bar's length, so the arc turns through the angle its length spans on R. Its tag
// carries the record, and the line check has nothing to say.
TEST_F(TagRecordSum, AShallowArcTurnsThroughTheAngleOfItsLength) {
    job(false);
    barline l{};
    l.line = 7;
    l.qty = 24;
    l.szgr = "8";
    l.typ = "9";
    l.dim[dimletterposition("B")] = 48;  // 1 ft of arc
    l.dim[dimletterposition("R")] = 480; // on a radius of 10 ft: a rise of 0.15 in
    bool bad = false;
    calctagcutlen(l, bad, false, 0);
    nobarcode why = nobarcode::none;
    const std::string record = tagbarcoderecord(lineTag(l, "#8", false), {}, nullptr, &why);
    EXPECT_EQ(why, nobarcode::none);
    expectlengthandgeometry(record, "12", "@Gr120@w6@");
    bool said = false, changed = false;
    checkbarlistline(l, 7, true, said, false, changed);
    for (const std::string& shown : answers.shown)
        EXPECT_FALSE(shown.starts_with("Warning: The legs and arcs of this bar do not add up to its Tag Length!"));
}

} // namespace
} // namespace tlv::test
