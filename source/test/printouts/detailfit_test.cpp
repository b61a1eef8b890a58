// The detailing printouts as a fresh installation prints them: a list of three sizes, bent and
// straight, for a job whose names fill their fields, printed in imperial and in metric units,
// each kind read back from the print document.
#include "printouts/detailrun.h"

#include "app/prefapply.h"
#include "common/barsize.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/dimtemplatedata.h"
#include "platform/form.h"
#include "platform/printdoc.h"
#include "printouts/detailoptions.h"
#include "records/jobline.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"
#include "support/page_boxes.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include "printouts_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

namespace tlv::test {
namespace {

enum class fit_units { imperial, metric };

class DetailFit : public ::testing::Test {
  protected:
    DetailFit() : drive("C", temp_drive::fill::install) {
        install_parms_applier([](bool& changed) { applyparmslines(changed); });
    }
    ~DetailFit() override { install_parms_applier({}); }

    void SetUp() override {
        ASSERT_TRUE(getparms().ok);
        ASSERT_TRUE(fgetahmaterials().ok);
        install_shipped_dimtemplates();
        detopts = detailing_options{};
    }

    // The job and release of the list: every name as long as its field.
    static void job(fit_units units) {
        curjobline = jobline{};
        currelline = relline{};
        curjobline.Jobnumber = "J2026081";
        curjobline.Jobname = "NORTHWEST REGIONAL HOSPIT";
        curjobline.customer = "CONSOLIDATED CONCRETE WOR";
        curjobline.location1 = "4400 INDUSTRIAL PARKWAY SOUTH";
        curjobline.location2 = "BUILDING C LOADING DOCK AREA";
        curjobline.Citystzip = "SPRINGFIELD IL 62704-1234";
        curjobline.pojobno = "PO-88812";
        curjobline.szish = units == fit_units::metric ? "H" : "I";
        curjobline.lenim = units == fit_units::metric ? "M" : "I";
        currelline.Releasenumber = "J2026081-R1";
        currelline.Materialusage = "LEVEL 2 DECK AND BEAMS EAST";
        currelline.inputby = "JMK";
        currelline.dateordered = "12-14-26";
        currelline.notes[1] = "EAST WING POUR";
        setunitsfromjob();
    }

    // Forty-six lines (or `count`): bent and straight bars of three sizes, enough for two
    // sheets and two pages of iron-list cells, and two piecemark lines whose locations fill
    // the note.
    static std::vector<barline> lines(fit_units units, int count = 46) {
        const bool metric = units == fit_units::metric;
        const char* sizes[3] = {metric ? "10M" : "4", metric ? "15M" : "5", metric ? "20M" : "6"};
        std::vector<barline> v(1);
        for (int k = 1; k <= count; ++k) {
            barline b{};
            b.szgr = sizes[k % 3];
            b.qty = k == 44 ? 120 : 4 + k; // one of three digits
            b.mark = std::string(k % 2 ? "B" : "S") + std::to_string(100 + k);
            if (k % 2) {
                b.typ = k % 4 == 1 ? "17" : "2";
                b.dim[1] = metric ? 1200 : 48 + 4 * k;
                b.dim[2] = metric ? 2200 : 96;
                if (b.typ.str() == "17") b.dim[6] = metric ? 300 : 12;
                b.taglen = metric ? 3700 : 156 + 4 * k;
            } else {
                b.taglen = metric ? 6000 + 100 * k : 480 + 12 * k;
            }
            b.comment = k == 2 ? "XP1-EAST FOOTING" : k == 4 ? "XP2-WEST FOOTING" : "";
            v.push_back(b);
        }
        for (const char* note : {"PM,1-EAST FOOTING LOADING,12", "PM,2-WEST RETAINING WALL B,4"}) {
            barline pm{};
            pm.comment = note;
            pm.accdesc = "CHAIRS 3 IN";
            v.push_back(pm);
        }
        return v;
    }

    // Prints the list as the kind named by preference line 32's value ("     N" portrait,
    // "     Y" landscape, "     C" cut sheet, "11X17", "85x14"), the iron list or piecemark
    // tags with line 302.
    void print(std::string_view kind, fit_units units, bool line302 = false, std::vector<barline> given = {}) {
        job(units);
        list = given.empty() ? lines(units) : std::move(given);
        const std::string v = ucase(trimvalue(kind));
        parmslines.setvalue(32, kind);
        cfg.parmline32 = v == "Y";
        cfg.papercustom = v == "C";
        cfg.paper11x17 = v == "11X17";
        cfg.paper85x14 = v == "85X14";
        cfg.parmline302 = line302;
        detailing_call call;
        call.lines = &list;
        call.jobnumber = curjobline.Jobnumber.str();
        call.releasenumber = currelline.Releasenumber.str();
        call.jobname = curjobline.Jobname.str();
        call.customer = curjobline.customer.str();
        call.materialusage = currelline.Materialusage.str();
        call.grade = grade;
        call.quiet = true;
        scripted_dialogs answers;
        if (detopts.detlabellist) answerlabellist(answers);
        modal_driver preview;
        pages.clear();
        docfaults.clear();
        preview.expect("FVSP", [&](form& f) {
            pages = VSPrinter().pages();
            docfaults = print_document_faults(VSPrinter());
            f.close();
        });
        detailinglistprintout(call);
    }

    // The label list's questions, answered as a new user would: the offered title, the release
    // in the heading, the notes included and no indent.
    static void answerlabellist(scripted_dialogs& answers) {
        answers.expect_input("Enter Label List Title", "LABEL LIST")
            .expect_message("Print Release # in Label List Heading", vbYes)
            .expect_message("Do you want to Include Notes", vbYes)
            .expect_input("Enter Label List indent left inches", "");
    }

    // The faults of every page of the preview that name one of `texts`.
    std::vector<std::string> faultsnaming(std::initializer_list<const char*> texts) const {
        std::vector<std::string> out;
        for (std::size_t p = 0; p < pages.size(); ++p)
            for (const std::string& f : print_page_faults(pages[p]))
                for (const char* t : texts)
                    if (f.find(t) != std::string::npos) {
                        out.push_back("page " + std::to_string(p + 1) + ": " + f);
                        break;
                    }
        return out;
    }

    temp_drive drive;
    std::optional<fake_printers> printers{std::in_place};
    std::string grade = "60"; // the release's grade; blank prints each size with its own grade
    std::vector<barline> list;
    std::vector<print_page> pages; // the pages the preview showed
    std::vector<std::string> docfaults; // print_document_faults of the previewed document
};

// The cells of the iron list give the dimensions in the job's unit: millimetres keep their
// figures (A 1200, B 2200), feet-inch texts read as such.
TEST_F(DetailFit, IronListCellsGiveTheDimensionsInTheJobsUnit) {
    const struct {
        fit_units units;
        std::vector<std::string> expected;
    } cases[] = {
        {fit_units::metric, {"1200", "2200"}},
        {fit_units::imperial, {"1-7", "2-0"}},
    };
    for (const auto& c : cases) {
        print("     Y", c.units, true);
        ASSERT_FALSE(pages.empty());
        std::vector<std::string> cells;
        for (const print_item& it : pages[0].items)
            if (it.kind == item_kind::text && it.fontname == "Arial" && it.fontsize == 6) cells.push_back(trimvalue(it.text));
        ASSERT_FALSE(cells.empty());
        for (const std::string& e : c.expected)
            EXPECT_NE(std::find(cells.begin(), cells.end(), e), cells.end()) << e;
        for (const std::string& t : cells) EXPECT_FALSE(t.ends_with("-")) << t;
    }
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

// The 8.5 x 14 sheet: the total weight ends inside the delivery block's frame, and the four
// dimension notes at its foot stand apart, inside the frame.
TEST_F(DetailFit, LegalSheetWeightAndNotesStayInsideTheFrame) {
    for (fit_units u : {fit_units::imperial, fit_units::metric}) {
        SCOPED_TRACE(u == fit_units::metric ? "metric" : "imperial");
        print("85x14", u);
        ASSERT_GE(pages.size(), 2u);
        const std::vector<std::string> faults =
            faultsnaming({"Total Wt", "Colour:", "out to out", "where critical", "Standard hooks", "Slopes on shear"});
        EXPECT_TRUE(faults.empty()) << joined(faults);
        bool total = false;
        for (const print_item& it : pages[0].items) total = total || it.text.starts_with(u == fit_units::metric ? "Total Wt KG " : "Total Wt LBS ");
        EXPECT_TRUE(total);
    }
}

// A piecemark tag's long location is set smaller so it ends before the release number.
TEST_F(DetailFit, PiecemarkLocationsKeepOffTheReleaseNumber) {
    print("     N", fit_units::imperial, true);
    ASSERT_EQ(pages.size(), 2u);
    const std::vector<std::string> faults = faultsnaming({"EAST FOOTING LOADING", "WEST RETAINING WALL B", "26081-R1"});
    EXPECT_TRUE(faults.empty()) << joined(faults);
    int locations = 0;
    for (const print_item& it : pages[1].items) locations += it.text == "WEST RETAINING WALL B";
    EXPECT_EQ(locations, 4);
}

// The weight summary page (preference line 39) of the cut sheet: the notice to the contractor
// keeps its words apart and inside its frame, clear of "DATE SHIPPED".
TEST_F(DetailFit, WeightSummaryNoticeStaysInsideItsFrame) {
    cfg.parmline39 = true;
    for (fit_units u : {fit_units::imperial, fit_units::metric}) {
        SCOPED_TRACE(u == fit_units::metric ? "metric" : "imperial");
        print("     C", u);
        ASSERT_GE(pages.size(), 2u);
        bool notice = false;
        for (const print_item& it : pages[0].items) notice = notice || it.text == "Backcharges";
        EXPECT_TRUE(notice) << "the summary page comes first";
        const std::vector<std::string> faults =
            faultsnaming({"Backcharges", "corrective", "not be accepted", "\"unless\"", "Authorized", "fabricator",
                          "Before", "costs are", "incurred", "7 days", "DATE SHIPPED"});
        EXPECT_TRUE(faults.empty()) << joined(faults);
    }
}

// Bend types without a picture list their dimensions in the iron list's cells (preference
// line 559): every cell's list in the same small font, inside its cell, clear of the next
// column's marks.
TEST_F(DetailFit, IronListDimensionListsKeepToTheirCells) {
    cfg.parmline559 = true;
    job(fit_units::imperial);
    std::vector<barline> bent(1);
    for (int k = 1; k <= 10; ++k) {
        barline b{};
        b.szgr = "5";
        b.qty = 3;
        b.typ = std::to_string(89 + k); // no picture of these types
        b.mark = "M" + std::to_string(100 + k);
        b.dim[1] = 48;
        b.dim[2] = 96;
        b.dim[3] = 24;
        b.dim[4] = 36;
        b.taglen = 300;
        bent.push_back(b);
    }
    print("     Y", fit_units::imperial, true, bent);
    ASSERT_EQ(pages.size(), 1u);
    int lists = 0;
    for (const print_item& it : pages[0].items) {
        if (it.kind != item_kind::text || it.text.size() < 3 || it.text.substr(1, 2) != "= ") continue;
        lists += it.text.starts_with("A= ");
        EXPECT_EQ(it.fontsize, 6) << it.text;
        // Cells are 2.4 inches wide from the quarter-inch origin.
        const double cellright = (std::floor((it.x1 - 360) / 3456) + 1) * 3456 + 360;
        const std::optional<page_box> box = ink_box(it);
        ASSERT_TRUE(box);
        EXPECT_LE(box->x2, cellright) << it.text;
    }
    EXPECT_EQ(lists, 10);
    std::vector<std::string> overprints;
    for (const std::string& f : faultsnaming({"A= ", "B= ", "C= ", "D= ", "M10"}))
        if (f.find(" lies over ") != std::string::npos) overprints.push_back(f);
    EXPECT_TRUE(overprints.empty()) << joined(overprints);
}

// Hard metric sizes print as they are named, on the rows and on the long-bar line of the
// totals page.
TEST_F(DetailFit, HardMetricSizesPrintAsNamed) {
    print("     C", fit_units::metric);
    ASSERT_GE(pages.size(), 2u);
    std::string longbar;
    int sizes = 0;
    for (const print_page& page : pages)
        for (const print_item& it : page.items) {
            if (it.kind != item_kind::text) continue;
            EXPECT_EQ(it.text.find("Mm"), std::string::npos) << it.text;
            sizes += trimvalue(it.text) == "20M";
            if (it.text.starts_with("Long bar is:")) longbar = it.text;
        }
    EXPECT_GT(sizes, 0);
    EXPECT_TRUE(longbar.starts_with("Long bar is:  size 15M, Str, 10600 mm")) << longbar;
}

// The iron list's matrix: a location that fills its note ends inside the frame.
TEST_F(DetailFit, IronListLongLocationsEndInsideTheFrame) {
    print("     Y", fit_units::imperial, true);
    ASSERT_GE(pages.size(), 2u);
    const std::vector<std::string> faults = faultsnaming({"EAST FOOTING", "WEST RETAINING"});
    std::vector<std::string> crossings;
    for (const std::string& f : faults)
        if (f.find("0.25-in margin") == std::string::npos) crossings.push_back(f);
    EXPECT_TRUE(crossings.empty()) << joined(crossings);
}

// The cut sheet: the title clears the firm's name above it, the release number of the title
// block clears the drawn-by row.
TEST_F(DetailFit, CutSheetTitleAndReleaseNumberStandClear) {
    for (fit_units u : {fit_units::imperial, fit_units::metric}) {
        SCOPED_TRACE(u == fit_units::metric ? "metric" : "imperial");
        print("     C", u);
        ASSERT_GE(pages.size(), 2u);
        std::vector<std::string> overprints;
        for (const std::string& f : faultsnaming({"REBAR CUT SHEET", "J2026081-R1"}))
            if (f.find(" lies over ") != std::string::npos) overprints.push_back(f);
        EXPECT_TRUE(overprints.empty()) << joined(overprints);
    }
}

// A size with its grade, printed for a release of blank grade, prints whole at its column's
// place, set smaller than the run font so it ends before the rule right of it; only on the
// varying list's narrow blocks it starts nearer the block's edge.
TEST_F(DetailFit, SizeWithItsGradePrintsWholeAtItsPlace) {
    const struct {
        const char* kind;
        bool detailing_options::*choice;
        double x; // tenths of an inch from the printable area's edge
    } cases[] = {
        {"     Y", nullptr, 10},
        {"     C", nullptr, 8},
        {"11X17", nullptr, 62},
        {"85x14", nullptr, 32},
        {"     N", &detailing_options::detbendingdetails, 1},
        {"     N", &detailing_options::detlabellist, 21},
        {"     N", &detailing_options::detvarystrbars, 0.2},
    };
    grade = "";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.choice ? " with a choice" : ""));
        detopts = detailing_options{};
        if (c.choice) detopts.*c.choice = true;
        std::vector<barline> given = lines(fit_units::metric);
        if (c.choice == &detailing_options::detvarystrbars)
            for (std::size_t k = 1; k < given.size(); ++k)
                if (isblank(given[k].typ) && !isblank(given[k].szgr)) given[k].varygroup = 1;
        print(c.kind, fit_units::metric, false, given);
        ASSERT_FALSE(pages.empty());
        int sizes = 0;
        for (const print_item& it : pages[0].items) {
            if (it.kind != item_kind::text || trimvalue(it.text) != "20M Gr400W") continue;
            ++sizes;
            EXPECT_NEAR(it.x1, 360 + 144 * c.x, 0.5);
            EXPECT_LT(it.fontsize, 9.75);
        }
        EXPECT_GT(sizes, 0);
    }
}

// Every page of a detailing printout: every item inside the 0.25-in margin, no text over
// another, none across a rule or a frame. Printed for a release of grade 60 and for one whose
// grade is blank, as a new release is: then each size prints with its own grade ("#5 Gr60",
// "20M Gr400W").
struct fit_case {
    const char* name;
    const char* kind;     // preference line 32
    bool line302;         // the iron list (landscape) or the piecemark tags (any other kind)
    bool summary = false; // the weight summary page first (preference line 39)
    bool detailing_options::*choice = nullptr; // a kind of the choices form beside line 32's
    int count = 46;                            // bar lines of the list
};

void PrintTo(const fit_case& c, std::ostream* os) { *os << c.name; }

class DetailFitPages : public DetailFit, public ::testing::WithParamInterface<fit_case> {};

TEST_P(DetailFitPages, PagesFitInsideTheMarginWithTextsApartAndOffTheRules) {
    cfg.parmline39 = GetParam().summary;
    if (GetParam().choice) detopts.*GetParam().choice = true;
    for (const char* releasegrade : {"60", ""})
    for (fit_units u : {fit_units::imperial, fit_units::metric}) {
        SCOPED_TRACE(std::string(u == fit_units::metric ? "metric" : "imperial") + ", release grade \"" + releasegrade + "\"");
        grade = releasegrade;
        std::vector<barline> given = lines(u, GetParam().count);
        // The varying list prints the straight bars of the vary groups: groups of fifteen.
        if (GetParam().choice == &detailing_options::detvarystrbars)
            for (std::size_t k = 1; k < given.size(); ++k)
                if (isblank(given[k].typ) && !isblank(given[k].szgr)) given[k].varygroup = 1 + static_cast<std::int32_t>(k / 30);
        print(GetParam().kind, u, GetParam().line302, given);
        ASSERT_GE(pages.size(), 2u);
        EXPECT_TRUE(docfaults.empty()) << joined(docfaults);
    }
}

INSTANTIATE_TEST_SUITE_P(kinds, DetailFitPages,
                         ::testing::Values(fit_case{"Portrait", "     N", false}, fit_case{"Landscape", "     Y", false},
                                           fit_case{"CutSheet", "     C", false}, fit_case{"Sheet11x17", "11X17", false}, fit_case{"Sheet85x14", "85x14", false},
                                           fit_case{"IronList", "     Y", true}, fit_case{"PiecemarkTags", "     N", true},
                                           fit_case{"WeightSummary", "     C", false, true},
                                           fit_case{"BendingDetails", "     N", false, false, &detailing_options::detbendingdetails, 92},
                                           fit_case{"LabelList", "     N", false, false, &detailing_options::detlabellist},
                                           fit_case{"VaryingStraightBars", "     N", false, false, &detailing_options::detvarystrbars, 240}),
                         [](const ::testing::TestParamInfo<fit_case>& i) { return std::string(i.param.name); });

} // namespace
} // namespace tlv::test
