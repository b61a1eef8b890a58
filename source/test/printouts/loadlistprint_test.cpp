// The load list after a tag run: pages and their numbers, the row cells and headings, the
// bend pictures, hidden weights, the signature rows, the header's weight, release and
// delivery texts, the load symbol, and the web service's header rewrite.
#include "printouts/loadlistprint.h"

#include "common/datapaths.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "printouts/printoutstate.h"
#include "printouts/printsession.h"
#include "support/fake_printers.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "tags/loadlist.h"
#include "tags/tagrun.h"
#include "weights/chart_fixture.h"
#include "weights/totalsengine.h"

#include "printouts_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace tlv::test {
namespace {

// Builds a table row whose cells count from 1; cells 0 and 8 are not filled. The mark is M and the
// tag number, so a test can find one tag's row by it, and the length carries two underscores that
// must not reach the page.
loadlisttablerow tagrow(int tag, std::string size = "#5", std::string type = "STR", std::string weight = "104") {
    loadlisttablerow r{};
    r[1] = std::to_string(tag);
    r[2] = "10";
    r[3] = size;
    r[4] = "10-00__";
    r[5] = "M" + std::to_string(tag);
    r[6] = type;
    r[7] = weight;
    r[9] = "1";
    return r;
}

// The right end of a text item, measured in its own font.
double rightend(const print_item& it) {
    printdoc& doc = VSPrinter();
    // textwidth() measures in the font now set, so name, size and boldness have to come from the
    // item. The printer keeps that font afterwards.
    doc.set_fontname(it.fontname);
    doc.set_fontsize(it.fontsize);
    doc.set_fontbold(it.bold);
    return it.x1 + doc.textwidth(it.text);
}

// Items that stand in the picture column (6.2 inches on) on the page.
int pictureitems(int page = 1) {
    int n = 0;
    // The pages vector counts from 0 and page from 1. Texts are left out, so that cells reaching
    // past 8928 twips are not taken for a picture; one twip is allowed for rounding.
    for (const print_item& it : VSPrinter().pages()[static_cast<std::size_t>(page - 1)].items)
        if (it.kind != item_kind::text && it.x1 >= 6.2 * 1440 - 1) ++n;
    return n;
}

// Holds what a load list is printed from: chart materials and engine, a job, a release and one bar
// line. Tests change these and the global settings, call print() and then read the pages from
// VSPrinter().
class LoadListPrint : public ::testing::Test {
  protected:
    void SetUp() override {
        put_chart_materials();
        install_chart_engine();
        job.Jobnumber = "J100";
        job.customer = "ACME BUILDERS";
        job.Jobname = "NORTH BRIDGE";
        rel.Releasenumber = "J100-01";
    }
    void tags(int n) {
        // Row 0 stays empty so that index and tag number agree. assign() throws the earlier rows
        // away, which lets a test call this again for each case.
        loadlisttable.assign(1, loadlisttablerow{});
        for (int t = 1; t <= n; ++t) loadlisttable.push_back(tagrow(t));
    }
    void print() {
        // The session is open just for the printing itself; the pages stay readable after it
        // closes.
        printsession_scope scope;
        printloadlist(lines, job, rel);
    }
    std::optional<fake_printers> printers{std::in_place};
    // The length 480 is ten feet in quarter inches, so the line holds 100 feet of #5.
    std::vector<barline> lines = list({bar("#5", 10, 480)});
    jobline job;
    relline rel;
};

TEST_F(LoadListPrint, PagesFollowOneRowsPerPageValue) {
    const struct {
        int tags;
        bool line440, tracker;
        int pages;
    } cases[] = {
        {25, false, false, 1}, {26, false, false, 2}, {20, true, false, 1},
        {21, true, false, 2},  {20, false, true, 1},  {21, false, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tags << " tags, line 440 " << c.line440 << ", tracker " << c.tracker);
        temp_drive drive;
        scripted_dialogs dialogs; // no bar-list file there: nothing to rewrite
        cfg.parmline440 = c.line440;
        cfg.jobtrackerused = c.tracker;
        tags(c.tags);
        print();
        ASSERT_EQ(VSPrinter().pagecount(), c.pages);
        for (int p = 1; p <= c.pages; ++p)
            EXPECT_FALSE(text_item("Page " + std::to_string(p) + " of " + std::to_string(c.pages), p).text.empty());
        const int last = c.tags - (c.pages - 1) * (c.line440 || c.tracker ? 20 : 25);
        EXPECT_FALSE(text_item("M" + std::to_string(c.tags), c.pages).text.empty());
        EXPECT_EQ(text_item("M" + std::to_string(c.tags), c.pages).y1, (last * 2 + 11) * 240.0);
    }
}

TEST_F(LoadListPrint, CellsEndAtTheirColumnsUnderTheirHeadings) {
    loadlisttable.assign(1, loadlisttablerow{});
    // The type is a bend number because STR would not be printed. The weight has leading blanks
    // that must be gone on the page, where the cell is looked up as 104.
    loadlisttable.push_back(tagrow(7, "#5", "17", "  104"));
    print();
    const double row = 13 * 240;
    const struct {
        const char* text;
        double heading, cell;
        const char* heading_text;
    } cells[] = {
        {"7", 6, 6, "TAG"},          {"10", 13, 13, "QTY"},   {"#5", 22, 22, "SIZE"}, {"10-00", 34, 34, "LENGTH"},
        {"M7", 47, 47, "MARK"},      {"17", 56, 56, "TYPE"},  {"104", 73, 73, "LBS"},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.text);
        print_item cell;
        for (const print_item& it : items_of(item_kind::text))
            if (it.text == c.text && it.y1 == row) cell = it;
        ASSERT_FALSE(cell.text.empty());
        // Columns count from an offset of 3, so the tag cell ends at (3 + 6) * 144 = 1296.
        // Comparing right ends checks the alignment whatever the length of the text.
        EXPECT_NEAR(rightend(cell), (3 + c.cell) * 144, 1);
        print_item head;
        for (const print_item& it : items_of(item_kind::text))
            if (it.text == c.heading_text && it.y1 == 11 * 240) head = it;
        ASSERT_FALSE(head.text.empty());
        EXPECT_NEAR(rightend(head), (3 + c.heading) * 144, 1);
        EXPECT_TRUE(cell.bold);
        EXPECT_EQ(cell.fontsize, 14);
    }
    // Left to right: TAG QTY SIZE LENGTH MARK TYPE LBS.
    std::vector<print_item> heads;
    // Sorting by x1 makes the check independent of the order in which the headings were drawn.
    for (const print_item& it : items_of(item_kind::text))
        if (it.y1 == 11 * 240) heads.push_back(it);
    std::sort(heads.begin(), heads.end(), [](const auto& a, const auto& b) { return a.x1 < b.x1; });
    std::string order;
    for (const auto& h : heads) order += h.text + " ";
    EXPECT_EQ(order, "TAG QTY SIZE LENGTH MARK TYPE LBS ");
}

TEST_F(LoadListPrint, PicturesForRebarTypesOnly) {
    // The drive is filled as an installation for the pictures. An ending such as (LB) does no
    // harm, as 17 (LB) shows, but the unknown bend ZZ9 gets no picture, nor does a size that is no
    // rebar, even with type STR.
    temp_drive drive("C", temp_drive::fill::install);
    put_material(7, "R", "I", "5", "", 1.043);
    const struct {
        const char* size;
        const char* type;
        bool picture;
    } cases[] = {
        {"#5", "STR", true},       {"#5", "17", true},   {"#5", "17 (LB)", true},
        {"#5", "ZZ9 (LB)", false}, {"#5", "ZZ9", false}, {"ACCESSORIES CHAIRS", "STR", false},
        {"CHR", "STR", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " / " + c.type);
        loadlisttable.assign(1, loadlisttablerow{});
        loadlisttable.push_back(tagrow(1, c.size, c.type));
        print();
        EXPECT_EQ(pictureitems() > 0, c.picture);
        release_VSPrinter();
    }
}

TEST_F(LoadListPrint, StraightBarShowsNoTypeAndUnderscoresNeverPrint) {
    tags(1);
    print();
    for (const std::string& t : all_texts()) {
        EXPECT_EQ(t.find('_'), std::string::npos) << t;
        EXPECT_NE(t, "STR");
    }
}

TEST_F(LoadListPrint, HideWeightsBlanksColumnHeadingAndTotal) {
    hideweights = true;
    tags(2);
    print();
    const std::vector<std::string> texts = all_texts();
    for (const char* gone : {"104", "LBS", "Total Wt", "104 LBS"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), gone), 0) << gone;
}

TEST_F(LoadListPrint, SignatureRowsFollowTheLastTagAlsoOnAFullPage) {
    cfg.parmline440 = true;
    for (int n : {3, 20}) {
        SCOPED_TRACE(n);
        tags(n);
        print();
        ASSERT_EQ(VSPrinter().pagecount(), 1);
        const print_item loader = text_item("LOADER:");
        const print_item received = text_item("RECEIVED BY:");
        EXPECT_EQ(loader.text, "__   LOADER:                           CHECKER:");
        EXPECT_EQ(loader.x1, 3.5 * 144);
        EXPECT_EQ(loader.y1, ((n + 2) * 2 + 11) * 240.0);
        EXPECT_EQ(received.y1, ((n + 3) * 2 + 11) * 240.0);
        EXPECT_EQ(received.x1, 3.5 * 144);
        release_VSPrinter();
    }
}

// The exact total converted, then rounded once, halves up: 12345 lb are 5599.69 kg, 1000 kg
// are 2204.6 lb, 6006.7 kg print 6007 (the totals chart's figure, not a cut-down 6006).
TEST_F(LoadListPrint, HeaderWeightConversions) {
    // The first flag gives the unit of the total and the second the unit to print, so a conversion
    // is needed only where they differ. 12344.5 lies on the half and goes up to 12345.
    const struct {
        double total;
        bool totalinkg, kilograms;
        const char* printed;
    } cases[] = {
        {12345, false, true, "5600 KG"}, {1000, true, false, "2205 LBS"}, {12345, false, false, "12345 LBS"},
        {1000, true, true, "1000 KG"},   {6006.7, true, true, "6007 KG"}, {12344.5, false, false, "12345 LBS"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loadlistheaderweight(c.total, c.totalinkg, c.kilograms), c.printed) << c.total;
}

TEST_F(LoadListPrint, HeaderTotalWeightCoversTheWholeList) {
    tags(1);
    print();
    EXPECT_FALSE(text_item("Total Wt").text.empty());
    EXPECT_EQ(text_item(" LBS").text, "104 LBS"); // ten 10-foot #5 bars
    // Choice 22 turns the printed total to kilograms: 104.3 lb are 47.3 kg, shown as 47. The first
    // print is released so that the KG text can only come from the second.
    setchoice(22, true);
    release_VSPrinter();
    print();
    EXPECT_EQ(text_item(" KG").text, "47 KG");
}

TEST_F(LoadListPrint, LongReleaseMovesTheReleaseLabel) {
    // The longer number moves its label three columns to the left. The colon keeps its distance of
    // 7.5 columns from the label, at 62.5 or 59.5, and is allowed one twip in height.
    for (const auto& [name, at] : {std::pair{"J100-01", 55.0}, std::pair{"J100-01-ABCD", 52.0}}) {
        rel.Releasenumber = name;
        tags(1);
        print();
        EXPECT_EQ(text_item("Release").x1, at * 144) << name;
        bool colon = false;
        for (const print_item& it : items_of(item_kind::text))
            colon = colon || (it.text == ":" && it.x1 == (at + 7.5) * 144 && std::abs(it.y1 - (5.5 * 240 + 2 * 0.905 * 20)) < 1);
        EXPECT_TRUE(colon) << name;
        release_VSPrinter();
    }
}

TEST_F(LoadListPrint, DeliveryTextRowByLayoutAndShortageNote) {
    rel.datetodeliver = "12/20/26";
    rel.orderno = "PO7";
    const struct {
        bool scn, shortage;
        double delivery, orderline;
    } cases[] = {
        {false, false, 8.5, 10.0}, // four rows: row 4 stands under row 3
        {false, true, 10.0, 10.0},
        {true, false, 8.7, 8.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "SCN " << c.scn << " switch 24 " << c.shortage);
        rel.notes[2] = c.scn ? "scn: 55" : "";
        app.custswitch24 = c.shortage;
        tags(1);
        print();
        EXPECT_EQ(text_item("Deliver: 12/20/26").y1, c.delivery * 240);
        EXPECT_EQ(text_item("PO PO7").y1, c.orderline * 240);
        EXPECT_EQ(!text_item("24 HRS. FOR ANY SHORTAGE").text.empty(), c.shortage);
        EXPECT_EQ(!text_item("Gondrake Rel. #").text.empty(), c.scn);
        release_VSPrinter();
    }
}

TEST_F(LoadListPrint, LoadSymbolByLettersAndColours) {
    // Two letters are printed apart when their colours differ: AB in RED and BLUE gives two texts.
    // RED and red count as one colour, so AB then stays whole. Three letters stay together at the
    // smaller size 24 unless the install code is 38.
    const struct {
        const char* symbol;
        const char* c1;
        const char* c2;
        const char* c3;
        std::int16_t install;
        std::vector<std::string> texts;
        double size;
    } cases[] = {
        {"A", "RED", "BLUE", "GREEN", 0, {"A"}, 42},
        {"AB", "RED", "BLUE", "", 0, {"A", "B"}, 42},
        {"AB", "RED", "red", "RED", 0, {"AB"}, 42},
        {"ABC", "RED", "BLUE", "GREEN", 0, {"ABC"}, 24},
        {"ABC", "RED", "BLUE", "GREEN", 38, {"A", "B", "C"}, 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol + std::string(" ") + std::to_string(c.install));
        // printloadsymbol() is called directly and not through print(), so the test starts the
        // document itself.
        VSPrinter().startdoc();
        loadlistsymbol = c.symbol;
        loadlistcolour1 = c.c1;
        loadlistcolour2 = c.c2;
        loadlistcolour3 = c.c3;
        cfg.installcode = c.install;
        printloadsymbol(50, 1.75);
        std::vector<std::string> seen;
        for (const print_item& it : items_of(item_kind::text)) {
            seen.push_back(it.text);
            EXPECT_EQ(it.fontsize, c.size);
        }
        EXPECT_EQ(seen, c.texts);
        release_VSPrinter();
    }
}

TEST_F(LoadListPrint, TrackerRewritesTheHeaderAndReportsAFailure) {
    temp_drive drive;
    cfg.jobtrackerused = true;
    // A folder where the bar-list file should be: the rewrite cannot read it.
    std::filesystem::create_directories(drive.path(barlistfilepath("J100-01")));
    tags(3);
    {
        scripted_dialogs dialogs;
        // The store asks twice (reading, then writing) whether to quit.
        dialogs.expect_message("Quit Talvern?", vbNo).expect_message("Quit Talvern?", vbNo);
        dialogs.expect_message("could not be written", vbOK, std::string("Load List"));
        print();
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
    // The last tag number is set on the caller's release although the file could not be written,
    // and the failed rewrite does not stop the print.
    EXPECT_EQ(rel.lasttagnumber, 3);
    EXPECT_FALSE(text_item("M3").text.empty()) << "the list goes on";
}

} // namespace
} // namespace tlv::test

namespace tlv::test {
namespace {

// The tag run's two engine forms through the load list's standard links.
TEST_F(LoadListPrint, TagRunFormsReachTheLoadListAndTheWorkOrder) {
    // Both forms go through loadlistlinks() with requests that differ only in kind, and each is
    // recognised by a text looked for on its page.
    const struct {
        loadlistprintoutrequest::form kind;
        const char* shows;
    } cases[] = {
        {loadlistprintoutrequest::form::plainloadlist, "LOAD LIST FOR RECENTLY PRINTED TAGS"},
        {loadlistprintoutrequest::form::bycontrolcode, "JOB DESC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        tags(3);
        loadlistprintoutrequest request;
        request.kind = c.kind;
        // The request holds a pointer to the lines, so they must outlive the call; here the
        // fixture owns them.
        request.lines = &lines;
        request.jobnumber = "J100";
        const auto before = tagprintchoices;
        scripted_dialogs none;
        EXPECT_TRUE(loadlistlinks().barlistprintout(request));
        EXPECT_EQ(tagprintchoices, before) << "the choices are put back";
        EXPECT_FALSE(text_item(c.shows).text.empty());
        EXPECT_FALSE(text_item("M3").text.empty());
        release_VSPrinter();
    }
}

} // namespace
} // namespace tlv::test
