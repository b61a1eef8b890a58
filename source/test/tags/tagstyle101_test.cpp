// The label layouts 101, 102, 103, 105 and 106 as drawn: every item of a label whose fields
// are all filled, in order, with its place, size and font; the prefixes on blank fields; a
// blank tag; and a PDF page of each.
#include "tags/labeltags.h"

#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "support/page_boxes.h"
#include "support/pdf_reader.h"
#include "support/temp_drive.h"
#include "tags/tagpage.h"
#include "tags/tagdispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using namespace tlv;

namespace {

constexpr double rowunit = 1.66700005531311; // 1.667 at single precision

// An expected item: the text, x in tenths, the row, the bold size (0 the tag font).
struct want {
    const char* text;
    double x, row, points;
};

struct LabelLayouts : ::testing::Test {
    temp_drive drive{"C"};
    tagfieldarray f = newtagfields();
    tagbendset bend{};
    void SetUp() override {
        reset_all_state();
        release_VSPrinter();
        for (int i = 1; i <= 70; ++i) settagfield(f, static_cast<std::size_t>(i), "F" + std::to_string(i) + " ");
        VSPrinter().startdoc();
    }
    void TearDown() override { release_VSPrinter(); }
    std::vector<print_item> draw(int style) {
        VSPrinter().startdoc();
        cfg.installcode = style;
        tagfieldarray copy = f;
        switch (style) {
        case 101: printtagstyle101(copy, bend, true); break;
        case 102: printtagstyle102(copy, bend, false); break; // the flag changes nothing
        case 103: printtagstyle103(copy, bend, true); break;
        case 105: printtagstyle105(copy, bend, true); break;
        case 106: printtagstyle106(copy, bend, true); break;
        }
        return VSPrinter().pages().back().items;
    }
    // `moved`: the items that would stand on the texts before them at their places (style 106's
    // large field 18 on field 64, its field 15 on field 18) and stand clear of them instead.
    static void expect_items(const std::vector<print_item>& got, const std::vector<want>& expected, int style,
                             const std::vector<std::string>& moved = {}) {
        ASSERT_EQ(got.size(), expected.size()) << style;
        for (std::size_t i = 0; i < got.size(); ++i) {
            const want& w = expected[i];
            const print_item& it = got[i];
            const std::string what = std::to_string(style) + " item " + std::to_string(i) + " " + w.text;
            EXPECT_EQ(it.text, w.text) << what;
            if (std::find(moved.begin(), moved.end(), w.text) != moved.end()) {
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_FALSE(ink_box(it)->meets(*ink_box(got[j]))) << what << " over " << got[j].text;
                }
                EXPECT_LT(std::abs(it.y1 - rowunit * w.row * 144) + std::abs(it.x1 - w.x * 144), 1440)
                    << what << " near its place";
                continue;
            }
            if (w.points > 0) { // bold Arial, placed at whole twips cut down
                EXPECT_TRUE(it.bold) << what;
                EXPECT_EQ(it.fontsize, static_cast<double>(static_cast<float>(w.points))) << what;
                EXPECT_EQ(it.x1, std::floor(w.x * 144)) << what;
                EXPECT_EQ(it.y1, std::floor(rowunit * w.row * 144)) << what;
            } else {
                EXPECT_FALSE(it.bold) << what;
                EXPECT_EQ(it.fontname, "courier") << what;
                EXPECT_DOUBLE_EQ(it.x1, w.x * 144) << what;
                EXPECT_DOUBLE_EQ(it.y1, rowunit * w.row * 144) << what;
            }
        }
    }
};

std::vector<want> leftcolumn(double x) {
    return {{"F51", x, 4, 0},  {"F52", x, 5, 0},  {"F53", x, 6, 0},  {"F54", x, 8, 0},  {"F55", x, 9, 0},
            {"F56", x, 10, 0}, {"F57", x, 11, 0}, {"F58", x, 12, 0}, {"F59", x, 13, 0}, {"F60", x, 15, 0},
            {"F61", x, 16, 0}, {"F62", x, 18, 0}, {"F63", x, 19, 0}};
}

std::vector<want> operator+(std::vector<want> a, const std::vector<want>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST_F(LabelLayouts, EveryItemInOrderAtItsPlace) {
    // Large texts are passed as they stand (the primitive drops the trailing blank).
    const std::vector<want> s101 = std::vector<want>{
        {"F64", 0.5, 22, 26.4}, {"F4", 39, 4, 26.4}, {"F5", 48, 4, 26.4}, {"F6", 57, 4, 26.4}, {"F16", 15, 10, 75},
        {"F18", 15, 18, 75},  {"F1", 39, 3, 0},    {"F2", 48, 3, 0},    {"F3", 57, 3, 0},    {"F7", 37, 7, 0},
        {"F8", 37, 8, 0},     {"F9", 37, 9, 0},    {"F10", 37, 10, 0},  {"F11", 15, 16, 0},  {"F13", 40, 16, 0},
        {"F12", 15, 17, 0},   {"F14", 40, 17, 0},  {"F15", 40, 25, 0}} + leftcolumn(0.5);
    const std::vector<want> s102 = std::vector<want>{
        {"F64", 0.5, 20.5, 26.4}, {"F4", 24, 4, 26.4}, {"F5", 33, 4, 26.4}, {"F6", 42, 4, 26.4}, {"F16", 15, 10, 75},
        {"F18", 15, 18, 75},    {"F1", 24, 3, 0},    {"F2", 33, 3, 0},    {"F3", 42, 3, 0},    {"F7", 22, 7, 0},
        {"F8", 22, 8, 0},       {"F9", 22, 9, 0},    {"F10", 22, 10, 0},  {"F11", 10, 16, 0},  {"F12", 10, 17, 0},
        {"DWG: F14", 35, 19, 0}, {"F15", 35, 21.5, 0}} + leftcolumn(0.5);
    // The left columns placed at -5 and -7.5 tenths would stand off the label: they show from
    // half a tenth inside its left edge.
    std::vector<want> col103 = leftcolumn(0.5);
    col103.insert(col103.begin() + 3, {"Tag#: F65", 7.5, 6, 0});
    const std::vector<want> s103 = std::vector<want>{
        {"F64", 2.5, 20.5, 26.4}, {"F4", 17.5, 4, 26.4}, {"F5", 24.5, 4, 26.4}, {"F6", 31.5, 4, 26.4},
        {"F16", 12.5, 10, 65},    {"F18", 12.5, 18, 75}, {"F1", 17.5, 3, 0},    {"F2", 24.5, 3, 0},
        {"F3", 31.5, 3, 0},       {"F7", 14.5, 7, 0},    {"F8", 14.5, 8, 0},    {"F9", 14.5, 9, 0},
        {"F10", 14.5, 10, 0},     {"F11", 7.5, 16, 0},   {"F12", 7.5, 17, 0}} + col103;
    const std::vector<want> s105 = std::vector<want>{
        {"F64", 11, 20.5, 26.4}, {"F4", 32, 4, 26.4}, {"F5", 41, 4, 26.4}, {"F6", 50, 4, 26.4}, {"F16", 28, 10, 75},
        {"F18", 26, 18.5, 45},   {"F1", 32, 3, 0},    {"F2", 41, 3, 0},    {"F3", 50, 3, 0},    {"F7", 33, 7, 0},
        {"F8", 33, 8, 0},        {"F9", 33, 9, 0},    {"F10", 33, 10, 0},  {"F11", 26, 16, 0},  {"F12", 26, 17, 0},
        {"DWG: F14", 46, 19, 0}, {"F15", 46, 21.5, 0}} + leftcolumn(11);
    const std::vector<want> s106 = {
        {"F4", 7, 4, 26.4},      {"F5", 16, 4, 26.4}, {"F6", 25, 4, 26.4}, {"F64", 1, 19, 26.4}, {"F16", 3, 10, 75},
        {"F18", 1, 18.5, 45},    {"F1", 7, 3, 0},     {"F2", 16, 3, 0},    {"F3", 25, 3, 0},     {"F7", 8, 7, 0},
        {"F8", 8, 8, 0},         {"F9", 8, 9, 0},     {"F10", 8, 10, 0},   {"F11", 1, 16, 0},    {"F12", 1, 17, 0},
        {"DWG: F14", 21, 19, 0}, {"F15", 1, 21.5, 0}, {"F62", 1, 18, 0}};
    const std::pair<int, const std::vector<want>*> styles[] = {{101, &s101}, {102, &s102}, {103, &s103}, {105, &s105}, {106, &s106}};
    for (const auto& [style, expected] : styles)
        expect_items(draw(style), *expected, style, style == 106 ? std::vector<std::string>{"F18", "F15"} : std::vector<std::string>{});
}

// The legs of a bent bar stand in the job's length form, as its length does: the imperial
// stirrup T1's A 0-4 1/2 and B and D 1-6 (fields 15, 16 and 18 in their fixed digits) read
// "-042" and "1-06", not "0042" and "106"; a metric job's millimetres stand as they are.
TEST_F(LabelLayouts, LegsInTheJobsLengthForm) {
    for (const bool metric : {false, true}) {
        settagfield(f, 15, metric ? "95" : "   0042");
        settagfield(f, 16, metric ? "460" : "   106 ");
        settagfield(f, 18, metric ? "460" : "   106 ");
        for (const int style : {101, 102, 103, 105, 106}) {
            SCOPED_TRACE(std::to_string(style) + (metric ? " metric" : " imperial"));
            std::vector<std::string> texts;
            for (const print_item& it : draw(style))
                if (it.kind == item_kind::text) texts.push_back(trimvalue(it.text));
            auto count = [&](const char* t) { return std::count(texts.begin(), texts.end(), std::string(t)); };
            EXPECT_EQ(count(metric ? "460" : "1-06"), 2) << "B and D";
            EXPECT_EQ(count("106") + count("0042"), 0);
            if (style != 103) {
                EXPECT_EQ(count(metric ? "95" : "-042"), 1) << "A";
            }
        }
    }
}

TEST_F(LabelLayouts, PrefixesStandOnBlankFields) {
    settagfield(f, 14, "  ");
    settagfield(f, 65, "");
    struct { int style; const char* text; bool present; } cases[] = {
        {101, "DWG:", false}, {102, "DWG:", true}, {105, "DWG:", true}, {106, "DWG:", true},
        {103, "Tag#:", true}, {101, "Tag#:", false}, {103, "DWG:", false}, // trailing blanks are dropped
    };
    for (const auto& c : cases) {
        bool found = false;
        for (const print_item& it : draw(c.style)) found = found || it.text == c.text;
        EXPECT_EQ(found, c.present) << c.style << " " << c.text;
    }
}

TEST_F(LabelLayouts, ABlankTagDrawsNothingVisible) {
    f = newtagfields();
    for (int style : {101, 102, 103, 105, 106}) {
        for (const print_item& it : draw(style)) {
            const bool prefix = it.text == "DWG:" || it.text == "Tag#:";
            EXPECT_TRUE(prefix || it.text.empty()) << style << " '" << it.text << "'";
        }
    }
}

TEST_F(LabelLayouts, APdfPageOfEachOnItsLabelSize) {
    struct { int style; double width, height; } cases[] = {
        {101, 11520, 6480}, {102, 11520, 5040}, {103, 6480, 9360}, {105, 5760, 8640},
    };
    for (const auto& c : cases) {
        cfg.installcode = c.style;
        settaguserpaper(true, false);
        settagpage();
        VSPrinter().startdoc();
        tagfieldarray copy = f;
        printtagbystyle(copy, bend, true);
        const std::filesystem::path pdf = drive.folder() / ("label" + std::to_string(c.style) + ".pdf");
        ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 1})) << c.style;
        const pdf_contents read = read_pdf(pdf);
        ASSERT_TRUE(read.ok) << c.style;
        ASSERT_EQ(read.pages, 1) << c.style;
        // the stock's size; the page set-up may turn it to landscape
        EXPECT_NEAR(std::min(read.page_widths[0], read.page_heights[0]), std::min(c.width, c.height), 20) << c.style;
        EXPECT_NEAR(std::max(read.page_widths[0], read.page_heights[0]), std::max(c.width, c.height), 20) << c.style;
        bool big = false;
        for (const pdf_word& w : read.words[0]) big = big || w.text == "F16";
        EXPECT_TRUE(big) << c.style;
    }
}
