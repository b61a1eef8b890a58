// The iron list: the locations and bar kinds of its matrix, the rows of its grid, and whole
// runs: the matrix page, the cells of the bent lines and the rows of the straight bars.
#include "printouts/detailironlist.h"

#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "printouts/detailoptions.h"
#include "store/parmslines.h"
#include "platform/printers.h"
#include "support/fake_printers.h"
#include "support/pdf_reader.h"
#include "support/line_arrays.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "weights/chart_fixture.h"

#include "printouts_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace tlv::test {
namespace {

barline ironbar(std::string_view size, std::int32_t qty, std::string_view note, std::string_view mark = "",
                std::string_view typ = "", std::int32_t taglen = 240) {
    barline b = bar(size, qty, taglen, typ);
    b.comment = note;
    b.mark = mark;
    if (!typ.empty()) b.dim[1] = 48;
    return b;
}

// --- locations and bar kinds ---------------------------------------------------------------

TEST(DetailIronMatrix, LocationsSortedByTheirPiecemarkRange) {
    const auto lines = lines_of({ironbar("#5", 1, "XP1-B"), ironbar("#5", 1, "XP1-A"), ironbar("", 0, "PM,1-B,5"),
                                 ironbar("", 0, "PM,1-A,2"), ironbar("", 0, "PM,1-A,3"), ironbar("#5", 1, "XP2-A")});
    const iron_locations l = ironlocations(lines);
    ASSERT_EQ(l.entries.size(), 3u);
    EXPECT_EQ(l.entries[0].location, "A");
    EXPECT_EQ(l.entries[0].marknumber, "1");
    EXPECT_EQ(l.entries[1].location, "A");
    EXPECT_EQ(l.entries[1].marknumber, "2");
    EXPECT_EQ(l.entries[2].location, "B");
    EXPECT_FALSE(l.overflow);
}

TEST(DetailIronMatrix, CellsAndTotalsByKindAndLocation) {
    const auto lines = lines_of({
        ironbar("#5", 2, "XP1-EAST"), ironbar("#5", 3, "XP1-EAST"), // one cell
        ironbar("#4", 7, "SL1-WEST"),                                // a second kind, a second row
        ironbar("#6", 9, "XI1-"),                                    // no location: a column, nothing counted
        ironbar("#5", 4, "XR1-EAST"),                                // not a counted prefix
    });
    const iron_matrix m = ironmatrix(lines, ironlocations(lines));
    ASSERT_EQ(m.keys, (std::vector<std::string>{"#5", "#4", "#6"}));
    ASSERT_EQ(m.cells.size(), 2u);
    EXPECT_EQ(m.cells[0][0], 5);
    EXPECT_EQ(m.totals[0], 5);
    EXPECT_EQ(m.cells[1][1], 7);
    EXPECT_FALSE(m.cells[0][1].has_value());
    EXPECT_FALSE(m.totals[2].has_value());
    EXPECT_FALSE(m.locationsbeyond);
}

TEST(DetailIronMatrix, SuffixesOfXpAndSpNotes) {
    struct suffix_case {
        const char* note;
        const char* key;
    };
    const suffix_case cases[] = {
        {"XP1-EAST,W_", "#5@@W_"}, {"SP1-WEST,4-6", "#5@@4-6"}, {"SP1-WEST,A-B", "#5"},
        {"XL1-EAST,W_", "#5"},     {"SI1-EAST,4-6", "#5"},      {"XP1-EAST", "#5"},
    };
    for (const suffix_case& c : cases) {
        const auto lines = lines_of({ironbar("#5", 1, c.note)});
        const iron_matrix m = ironmatrix(lines, ironlocations(lines));
        ASSERT_EQ(m.keys.size(), 1u) << c.note;
        EXPECT_EQ(m.keys[0], c.key) << c.note;
    }
}

TEST(DetailIronMatrix, LocationsPast98CountInTheTotalsOnly) {
    std::vector<barline> lines(1);
    for (int k = 1; k <= 120; ++k) lines.push_back(ironbar("#5", 2, "XP1-LOC" + std::to_string(k)));
    const iron_locations l = ironlocations(lines);
    EXPECT_EQ(l.entries.size(), 100u);
    EXPECT_TRUE(l.overflow);
    const iron_matrix m = ironmatrix(lines, l);
    EXPECT_EQ(m.cells.size(), 98u);
    EXPECT_EQ(m.totals[0], 240);
    EXPECT_TRUE(m.locationsbeyond);
    long long drawn = 0;
    for (const auto& row : m.cells) drawn += row[0].value_or(0);
    EXPECT_EQ(drawn, 196);
}

TEST(DetailIronMatrix, AtMost33Kinds) {
    std::vector<barline> lines(1);
    for (int k = 1; k <= 35; ++k) lines.push_back(ironbar("K" + std::to_string(k), 1, "XP1-EAST"));
    const iron_matrix m = ironmatrix(lines, ironlocations(lines));
    EXPECT_EQ(m.keys.size(), 33u);
    EXPECT_TRUE(m.kindsoverflow);
}

TEST(DetailIronMatrix, GridRowsUnderTheMatrix) {
    EXPECT_EQ(irongridrows(5), 7);
    EXPECT_EQ(irongridrows(6), 6);
    EXPECT_EQ(irongridrows(8), 5);
    EXPECT_EQ(irongridrows(20), 1);
    EXPECT_EQ(irongridrows(21), 0);
}

// --- whole runs -------------------------------------------------------------------------------

// A whole run draws from a quarter-inch origin of the paper (twips).
constexpr double ironlistrunorigin = 360;

class DetailIronList : public ::testing::Test {
  protected:
    void SetUp() override {
        put_chart_materials();
        put_material(5, "R", "I", "#6", "", 1.502);
        cfg.parmline168 = false;
        cfg.parmline302 = true;
        cfg.listfontname = "courier";
        cfg.printfontname = "Arial";
        cfg.printfontsize = 9;
        app.imperialmode = true;
        app.metricmode = false;
        detopts = detailing_options{};
        parmslines.setvalue(32, "     Y");
        cfg.parmline32 = true;
        cfg.papercustom = cfg.paper11x17 = cfg.paper85x14 = false;
    }
    void TearDown() override { cfg.parmline302 = false; }
    void run(const std::vector<barline>& lines) {
        detailing_call call;
        call.lines = &lines;
        call.jobnumber = "J1";
        call.releasenumber = "R7";
        call.quiet = true;
        detailinglistprintout(call);
    }
    // The texts of a page that read `text` once trimmed.
    static std::vector<print_item> texts(std::string_view text, int page = 1) {
        std::vector<print_item> out;
        for (const print_item& it : items_of(item_kind::text, page))
            if (trimvalue(it.text) == text) out.push_back(it);
        return out;
    }
    // The cells of a page: the marks "M1.." printed.
    static int cellmarks(int page) {
        int n = 0;
        for (const print_item& it : items_of(item_kind::text, page)) n += trimvalue(it.text).starts_with("M1");
        return n;
    }
    temp_drive drive;
    std::optional<fake_printers> printers{std::in_place};
};

TEST_F(DetailIronList, CellsOfBentLinesAndRowsOfStraightBars) {
    scripted_dialogs none;
    run(lines_of({
        ironbar("#5", 2, "", "A1", "17"), ironbar("#5", 3, "", "A1", "17"), // one cell of 6 (with the straight A1)
        ironbar("#6", 4, "", "A1", "17"),                                   // a second cell
        ironbar("#5", 1, "STK", "S1"), ironbar("#5", 2, "", "S2"), ironbar("#5", 3, "", "S3"), // one row of 6
        ironbar("#5", 2, "cr", "S4", "", 120),                              // lower-case cr: no word
        ironbar("#4", 1, "MICRO", "S5"),                                    // CR inside a word
        ironbar("#5", 1, "", "A1"),                                         // drawn as a cell already
    }));
    ASSERT_EQ(VSPrinter().pagecount(), 1);
    EXPECT_FALSE(text_item(" - IRON LIST").text.empty());
    // Two cells in the first grid column, 0.65 inch apart from 2.8 inches down, each with its
    // quantity 9 tenths into the cell.
    const std::vector<print_item> marks = texts("A1");
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(marks[0].x1, ironlistrunorigin + 0.5 * 144, 0.5);
    EXPECT_NEAR(marks[0].y1, ironlistrunorigin + (28 + 3) * 144, 0.5);
    EXPECT_NEAR(marks[1].y1 - marks[0].y1, 0.65 * 1440, 0.5);
    std::vector<std::string> quantities;
    for (const print_item& mark : marks)
        for (const print_item& it : items_of(item_kind::text))
            if (it.y1 == mark.y1 && it.x1 > ironlistrunorigin + 6 * 144 && it.x1 < ironlistrunorigin + 10 * 144) quantities.push_back(trimvalue(it.text));
    std::sort(quantities.begin(), quantities.end());
    EXPECT_EQ(quantities, (std::vector<std::string>{"4", "6"})) << "A1 #6, and A1 #5 with its straight line";
    // Straight rows: #5 20-0 summed, #5 10-0, #4; the straight A1 is in its cell.
    ASSERT_EQ(texts("STOCK").size(), 1u);
    EXPECT_EQ(texts("CRITICAL").size(), 1u);
    EXPECT_EQ(texts("#5").size(), 2u);
    EXPECT_EQ(texts("#4").size(), 1u);
    const print_item stock = texts("STOCK").at(0);
    bool summed = false;
    for (const print_item& it : items_of(item_kind::text))
        summed = summed || (it.y1 == stock.y1 && trimvalue(it.text) == "6" && it.x1 > 90 * 144);
    EXPECT_TRUE(summed) << "1 + 2 + 3 on the STOCK row";
    // Every note is a location (the whole note when it has no dash): three rows, no kinds.
    EXPECT_NEAR(text_item("TOTALS").y1 - text_item("LOCATION").y1, 4 * 2 * 180, 0.5);
    EXPECT_EQ(texts("MICRO").size(), 1u) << "its location row; the straight row shows CRITICAL, not the note";
    EXPECT_FALSE(text_item("Received By:").text.empty());
}

TEST_F(DetailIronList, TwentyOneCellsAPageAndNoEmptyPage) {
    const auto marks = [](int n) {
        std::vector<barline> v(1);
        for (int k = 1; k <= n; ++k) v.push_back(ironbar("#5", 1, "", "M" + std::to_string(100 + k), "17"));
        return v;
    };
    {
        scripted_dialogs none;
        run(marks(21));
    }
    EXPECT_EQ(VSPrinter().pagecount(), 1);
    // Without locations the matrix is its label row and at once the totals row.
    EXPECT_NEAR(text_item("TOTALS").y1 - text_item("LOCATION").y1, 2 * 180, 0.5);
    // The page as a landscape letter PDF read back.
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("iron.pdf").toStdString();
    print_job job{&VSPrinter(), {1}, 1, true, 1};
    ASSERT_TRUE(write_pdf(pdf, job));
    const pdf_contents read = read_pdf(pdf);
    ASSERT_TRUE(read.ok);
    std::vector<std::string> words;
    for (const pdf_word& w : read.words[0]) words.push_back(w.text);
    for (const char* word : {"IRON", "LOCATION", "TOTALS", "M121", "Rebar"})
        EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
    EXPECT_NEAR(read.page_widths[0], 15840, 2);
    {
        scripted_dialogs none;
        run(marks(22));
    }
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_EQ(cellmarks(2), 1);
    EXPECT_TRUE(text_item("LOCATION", 2).text.empty()) << "the matrix is the first page's";
    EXPECT_FALSE(text_item(" - IRON LIST", 2).text.empty());
    // The straight bars list of the later page starts at line 8.
    EXPECT_NEAR(text_item("Rebar Length", 2).y1, ironlistrunorigin + 8 * 180, 0.5);
}

TEST_F(DetailIronList, TallMatrixLeavesFiveGridRows) {
    // Seven locations: the matrix's last location row is 8, so a page holds 15 cells.
    std::vector<barline> lines(1);
    for (int k = 1; k <= 16; ++k)
        lines.push_back(ironbar("#5", 1, "XP1-L" + std::to_string((k - 1) % 7 + 1), "M" + std::to_string(100 + k), "17"));
    scripted_dialogs none;
    run(lines);
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_EQ(cellmarks(1), 15);
    EXPECT_EQ(cellmarks(2), 1);
    EXPECT_EQ(texts("L7").size(), 1u);
    EXPECT_EQ(texts("16").size(), 1u) << "the totals row";
}

TEST_F(DetailIronList, MatrixWithoutRoomPutsTheGridOnTheNextPage) {
    // Twenty locations leave no grid row under the matrix (its last location row is 21).
    std::vector<barline> lines(1);
    for (int k = 1; k <= 20; ++k) lines.push_back(ironbar("#5", 1, "XP1-L" + std::to_string(k), "", "", 12 * k));
    lines.push_back(ironbar("#4", 1, "", "M101", "17"));
    scripted_dialogs none;
    run(lines);
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_EQ(cellmarks(1), 0);
    EXPECT_EQ(cellmarks(2), 1);
    EXPECT_FALSE(text_item("L20", 1).text.empty());
}

TEST_F(DetailIronList, MoreThan98LocationsWarnOnce) {
    std::vector<barline> lines(1);
    for (int k = 1; k <= 120; ++k) lines.push_back(ironbar("#5", 1, "XP1-LOC" + std::to_string(k), "", "", 12 * k));
    scripted_dialogs dialogs;
    dialogs.expect_message("more than 98 locations", vbOK);
    run(lines);
    int warnings = 0;
    for (const std::string& m : dialogs.messages()) warnings += m.find("98 locations") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    int totals = 0;
    for (int page = 1; page <= VSPrinter().pagecount(); ++page) totals += static_cast<int>(texts("120", page).size());
    EXPECT_EQ(totals, 1) << "every location in the totals row";
}

TEST_F(DetailIronList, LongMatrixGoesOnToTheNextPageUnderItsLabels) {
    // Thirty locations: 24 rows reach the foot of the first page's body, 6 go on the next.
    std::vector<barline> lines(1);
    for (int k = 1; k <= 30; ++k) lines.push_back(ironbar("#5", 1, "XP1-L" + std::to_string(k), "", "", 12 * k));
    lines.push_back(ironbar("#4", 1, "", "M101", "17"));
    scripted_dialogs none;
    run(lines);
    ASSERT_GE(VSPrinter().pagecount(), 2);
    EXPECT_FALSE(text_item("Done By:", 1).text.empty());
    EXPECT_TRUE(text_item("Done By:", 2).text.empty());
    EXPECT_TRUE(text_item("TOTALS", 1).text.empty());
    for (const print_item& it : items_of(item_kind::text, 1)) {
        if (it.text.find("By:") == std::string::npos) {
            EXPECT_LT(it.y1, ironlistrunorigin + 58 * 180) << it.text;
        }
    }
    EXPECT_FALSE(text_item("LOCATION", 2).text.empty());
    EXPECT_FALSE(text_item(" - IRON LIST", 2).text.empty());
    EXPECT_NEAR(text_item("TOTALS", 2).y1, ironlistrunorigin + 22 * 180, 0.5);
    EXPECT_EQ(texts("30", 2).size(), 1u) << "the totals cell";
    EXPECT_EQ(cellmarks(2), 1) << "the grid under the matrix's last page";
}

} // namespace
} // namespace tlv::test
