// The boxes that take a typed number, one table: each box answered with a text that is no
// whole number (or whose numbers are not all whole) says so ("... is not a number", "... is
// not a whole number") and does nothing with it, never the number the text begins with. The
// boxes of screens are driven the same way in their own tests (the preferences and the setup
// printouts, the tag run's starting line and tag number, the stock and lap laps, the job-
// tracking first upload, the materials merge rule).
#include "barlist/line_fixture.h"
#include "barlist/stockqty.h"
#include "barlistscreen/linerangetotals.h"
#include "barlistscreen/rangetotals.h"
#include "common/material_fixture.h"
#include "common/numbers.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/steelarea.h"
#include "printing/fvsp.h"
#include "store/stocklap.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "tags/tagprompts.h"
#include "tags/tagrun.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace tlv {
namespace {

// One box: the prompts its command shows, answered, the refusal among them; the command; what
// stays as it was.
struct boxcase {
    const char* name;
    std::function<void(scripted_dialogs&)> script;
    std::function<void()> run;
    std::function<void()> nothingdone = [] {};
};
void PrintTo(const boxcase& c, std::ostream* os) { *os << c.name; }

std::vector<barline> fivelines() {
    test::put_material(1, "R", "", "5", "", 1.043).wtfactor = "L";
    std::vector<barline> lines(1);
    for (int k = 0; k < 5; ++k) lines.push_back(test::bar("5", 2));
    return lines;
}

void rangetotals() {
    std::string result;
    linerangetotals(false, fivelines(), result, "1234-1");
}

tagrun combined;

const boxcase boxcases[] = {
    {"SteelAreaChoice",
     [](scripted_dialogs& d) {
         d.expect_input("Enter your choice 1-2", "1.5")
             .expect_message("1.5 is not a whole number", vbOK)
             .expect_input("Enter your choice 1-2", "2");
     },
     [] { steelareapctcalc(); }},
    {"EstimateTotalWeightLines",
     [](scripted_dialogs& d) {
         d.expect_input("Enter start line, end line for totals", "2abc,3").expect_message("2abc is not a number", vbOK);
     },
     [] { estimatetotalweight(fivelines()); }},
    {"RangeTotalsWeightPerRange",
     [](scripted_dialogs& d) {
         d.expect_input("Enter start line, end line for totals", "1,5 W45x").expect_message("45X is not a number", vbOK);
     },
     rangetotals},
    {"RangeTotalsLine",
     [](scripted_dialogs& d) {
         d.expect_input("Enter start line, end line for totals", "1.5,3").expect_message("1.5 is not a whole number", vbOK);
     },
     rangetotals},
    {"TagStyle",
     [](scripted_dialogs& d) {
         d.expect_input("tag style number", "12x").expect_message("12X is not a number", vbOK).expect_input_cancelled("tag style number");
     },
     [] {
         cfg.asktagstyle = true;
         cfg.installcode = 7;
         asktagstyle();
     },
     [] { EXPECT_EQ(cfg.installcode, 7); }},
    {"TagStyleVariation",
     [](scripted_dialogs& d) {
         d.expect_input("tag style number", "9").expect_input("variation number", "3x").expect_message("3X is not a number", vbOK);
     },
     [] {
         cfg.asktagstyle = true;
         cfg.tagvariation = 12;
         asktagstyle();
     },
     [] { EXPECT_EQ(cfg.tagvariation, 12); }},
    {"CombinedRun",
     [](scripted_dialogs& d) {
         d.expect_input("NOT a Combined Run", "1.5")
             .expect_message("1.5 is not a whole number", vbOK)
             .expect_input("NOT a Combined Run", "0");
     },
     [] {
         cfg.sitecode101 = true;
         combined = tagrun{};
         combined.combinedrun = 9;
         askcombinedrun(combined);
     },
     [] { EXPECT_EQ(combined.combinedrun, 0); }},
    {"StockQuantityRuns",
     [](scripted_dialogs& d) {
         d.expect_input("This will compute the total quantity of stock bars required", "40-0 , 2-6 , 2x , 90-0")
             .expect_message("2x is not a number", vbOK);
     },
     [] {
         stklaptable(4, 1) = 1920;
         stklaptable(4, 2) = 120;
         qtycalcresult = 5;
         stockqtycalc(test::bar("5", 1));
     },
     [] { EXPECT_EQ(qtycalcresult, 5); }},
    {"StockQuantityLap",
     [](scripted_dialogs& d) {
         d.expect_input("This will compute the total quantity of stock bars required", "40-0 , 2-6x , 2 , 90-0")
             .expect_message("2-6x is not a length", vbOK);
     },
     [] {
         stklaptable(4, 1) = 1920;
         stklaptable(4, 2) = 120;
         qtycalcresult = 5;
         stockqtycalc(test::bar("5", 1));
     },
     [] { EXPECT_EQ(qtycalcresult, 5); }},
    {"PrintPages", [](scripted_dialogs& d) { d.expect_message("2abc is not a number", vbOK); },
     [] {
         int first = 0, last = 0;
         EXPECT_FALSE(pagerangeofanswer("2abc,4", 9, first, last));
     }},
    {"SetupPrintoutLines",
     [](scripted_dialogs& d) {
         d.expect_input("Starting Line Number", "1")
             .expect_input("Ending Line Number", "617.6")
             .expect_message("617.6 is not a whole number", vbOK);
     },
     [] {
         int first = -1, last = -1;
         EXPECT_FALSE(typedprintrange("1", "200", 200, first, last));
     }},
    {"JobLine", [](scripted_dialogs& d) { d.expect_message("2abc is not a number", vbOK); },
     [] { EXPECT_EQ(typedjobline("2abc", "Starting Job Line #"), 0); }},
    {"WholeNumberField", [](scripted_dialogs& d) { d.expect_message("12x is not a number: the field Stock #1", vbOK); },
     [] { EXPECT_FALSE(typedint32("12x", "Stock #1")); }},
};

class typedboxes_test : public ::testing::TestWithParam<boxcase> {
  protected:
    temp_drive drive{"C"};
};

TEST_P(typedboxes_test, ATextThatIsNoWholeNumberIsSaidAndNothingIsDone) {
    const boxcase& c = GetParam();
    scripted_dialogs dialogs;
    c.script(dialogs);
    c.run();
    EXPECT_EQ(dialogs.remaining(), 0u) << "the refusal is said, and no more is asked";
    c.nothingdone();
}

INSTANTIATE_TEST_SUITE_P(Boxes, typedboxes_test, ::testing::ValuesIn(boxcases),
                         [](const ::testing::TestParamInfo<boxcase>& info) { return std::string(info.param.name); });

// Line numbers of a list typed into a box (VSET's and VSETX's range): every number up to 32000
// is the line typed; one past it, which no list holds, is refused and said, never taken for 0.
TEST(typedlinenumbers, ALinePastAnyListIsRefusedNeverTakenForNoLine) {
    temp_drive drive{"C"};
    std::mt19937 random(20261230);
    std::vector<int> numbers{0, 1, 31999, 32000, 32001, 40000, 99999, 2147483647};
    for (int i = 0; i < 200; ++i)
        numbers.push_back(std::uniform_int_distribution<int>(0, 70000)(random));
    for (const int n : numbers) {
        SCOPED_TRACE(n);
        scripted_dialogs dialogs;
        if (n > 32000)
            dialogs.expect_message(
                std::to_string(n) + " is past the last line a list can hold (32000)", vbOK);
        bool blank = true;
        const std::optional<std::int16_t> line =
            typedlinenumber(std::to_string(n), "Ending Line Number", "line numbers", &blank);
        EXPECT_FALSE(blank);
        EXPECT_EQ(line.has_value(), n <= 32000);
        if (line) EXPECT_EQ(*line, n);
        EXPECT_EQ(dialogs.remaining(), 0u) << "a refusal is said";
    }
    bool blank = false;
    EXPECT_FALSE(typedlinenumber("  ", "Ending Line Number", "line numbers", &blank));
    EXPECT_TRUE(blank);
}

} // namespace
} // namespace tlv
