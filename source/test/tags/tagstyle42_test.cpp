// Tag style 42 as drawn: six tags a page in two columns, the right column's shift, the job
// number's size, the grade rule, the Hide Weights choice, the fitted firm name, the symbols,
// the size texts, REM tags, and a full sheet written to PDF.
#include "common/colour.h"
#include "platform/printers.h"
#include "records/jobline.h"
#include "ruledtags_fixture.h"
#include "support/fake_printers.h"
#include "support/pdf_reader.h"

#include <QTemporaryDir>

using namespace tlv;
using namespace tlv::test;

namespace {

struct TagStyle42 : RuledTags {
    int style() const override { return 42; }

    void run(int n) {
        start();
        for (int t = 1; t <= n; ++t) {
            tagsprinted = t;
            printtagbystyle(f, bend, true);
        }
    }
    void one() { run(1); }

    // The corners (XB, YB) of the tags of a page, from their left parts (4.1 by 2.5 inches).
    std::vector<std::pair<double, double>> bases(int page) const {
        std::vector<std::pair<double, double>> out;
        for (const print_item* it : kind(item_kind::rectangle, page))
            if (std::fabs(it->x2 - it->x1 - 4.1 * 1440) < 1e-6 && std::fabs(it->y2 - it->y1 - 2.5 * 1440) < 1e-6)
                out.emplace_back(it->x1 / 144 - 2, it->y1 / 144 - 1);
        return out;
    }
    const print_item* at(std::string_view t, double x, double y) const {
        for (const print_item* it : texts(t))
            if (it->x1 == twips(x) && it->y1 == twips(y)) return it;
        return nullptr;
    }
};

TEST_F(TagStyle42, SixTagsAPageInTwoColumns) {
    for (int variation : {0, 4202}) {
        SCOPED_TRACE(variation);
        SetUp();
        cfg.tagvariation = variation;
        run(7);
        ASSERT_EQ(VSPrinter().pages().size(), 2u);
        const double right = variation == 4202 ? 56.25 : 54.25;
        const std::vector<std::pair<double, double>> expected = {
            {0.25, 1}, {0.25, 1 + 83.0 / 3}, {0.25, 1 + 166.0 / 3}, {right, 1}, {right, 1 + 83.0 / 3}, {right, 1 + 166.0 / 3}};
        const auto first = bases(0);
        ASSERT_EQ(first.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_NEAR(first[i].first, expected[i].first, 1e-6) << i;
            EXPECT_NEAR(first[i].second, expected[i].second, 1e-6) << i;
        }
        const auto second = bases(1);
        ASSERT_EQ(second.size(), 1u);
        EXPECT_NEAR(second[0].first, 0.25, 1e-6);
        EXPECT_NEAR(second[0].second, 1, 1e-6);
    }
}

TEST_F(TagStyle42, JobNumberSize) {
    struct row {
        const char* job;
        double size;
        double y; // the 13-point number 0.22 tenth above its row, clear of the rules above and below
    } rows_[] = {{"123456", 13, 19.78}, {"1234567", 11, 20}};
    for (const auto& r : rows_) {
        SCOPED_TRACE(r.job);
        SetUp();
        settagfield(f, 37, r.job);
        one();
        const print_item* it = at(r.job, 0.25 + 8, 1 + r.y);
        ASSERT_TRUE(it);
        EXPECT_EQ(it->fontsize, r.size);
    }
}

TEST_F(TagStyle42, GradeRule) {
    struct row {
        const char* grade;
        const char* coating;
        bool line122;
        const char* colour; // "" when the data row shows no grade
    } rows_[] = {
        {"GR60", "", false, ""},
        {"GR60", "", true, "BLUE"},
        {"A706", "EPOXY", false, "RED"},
        {"GR75", "EPOXY", false, "GREEN"},
        {"GR75", "PB", false, "PURPLE"},
    };
    for (const auto& r : rows_) {
        SCOPED_TRACE(r.grade + std::string(" ") + r.coating);
        SetUp();
        settagfield(f, 36, r.grade);
        settagfield(f, 10, r.coating);
        cfg.parmline122 = r.line122;
        one();
        const print_item* it = at(r.grade, 0.25 + 33.25, 1 + 24);
        if (!*r.colour) {
            EXPECT_FALSE(it);
        } else {
            ASSERT_TRUE(it);
            EXPECT_EQ(it->colour, printcolourvalue(r.colour));
        }
        // The right column shows the grade whatever the rule.
        EXPECT_TRUE(at(r.grade, 0.25 + 5.25 + 40.5, 1 + ((2.5 / 9) * 3 + 0.1) * 10 + 1));
    }
}

TEST_F(TagStyle42, HideWeights) {
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide);
        SetUp();
        hideweights = hide;
        one();
        // The captions stand a fiftieth of a tenth below their cells' tops.
        EXPECT_EQ(static_cast<bool>(at("WEIGHT", 0.25 + 37.25, 1 + 24 + 0.02)), !hide);
        EXPECT_EQ(static_cast<bool>(at("410 LB", 0.25 + 37.5, 1 + 24.75)), !hide);
        EXPECT_TRUE(at("WEIGHT", 0.25 + 45.5, 1 + ((2.5 / 9) * 8 + 0.1) * 10 + 0.02));
        EXPECT_TRUE(at("410 LB", 0.25 + 5.25 + 40.5, 1 + ((2.5 / 9) * 8 + 0.1) * 10 + 1));
    }
}

TEST_F(TagStyle42, FirmNameFitsTheColumn) {
    struct row {
        const char* name;
        double start;
    } rows_[] = {{"ABCDEFGHIJKLMNOPQRSTUVWXY", 14}, {"ABCDEFGHIJ", 24}, {"ABCDEFGHIJKLMNO", 18.4}};
    for (const auto& r : rows_) {
        SCOPED_TRACE(r.name);
        SetUp();
        tagcompanyname = std::string("  ") + r.name + " ";
        one();
        EXPECT_EQ(tagcompanyname, r.name);
        double size = r.start;
        while (referenceboldwidth(r.name, size) > 22) size -= 2;
        const print_item* it = text(r.name);
        ASSERT_TRUE(it);
        EXPECT_EQ(it->angle, 900);
        EXPECT_NEAR(it->fontsize, size, 1e-5);
        const double w = referenceboldwidth(r.name, size);
        EXPECT_LE(w, 22);
        EXPECT_EQ(it->x1, twips(0.25 + 2.5));
        EXPECT_EQ(it->y1, twips(1 + 25.5 - (24 - w) * 0.5));
    }
    // The 25-character name needs more than one step down from 14 points.
    EXPECT_GT(referenceboldwidth("ABCDEFGHIJKLMNOPQRSTUVWXY", 14), 22);
}

TEST_F(TagStyle42, ReleaseAndLoadSymbols) {
    settagfield(f, 61, "RED");
    settagfield(f, 62, "W");
    settagfield(f, 63, "BLUE");
    settagfield(f, 64, "7");
    one();
    const double y = 1 + 0.75 + 1.667f;
    const print_item* release = at("W", 0.25 + 33, y);
    ASSERT_TRUE(release);
    EXPECT_EQ(release->fontsize, 44);
    EXPECT_EQ(release->colour, printcolourvalue("RED"));
    const print_item* load = at("7", 0.25 + 33 + std::nearbyint(referenceboldwidth("W", 44)), y);
    ASSERT_TRUE(load);
    EXPECT_EQ(load->colour, printcolourvalue("BLUE"));
    EXPECT_TRUE(at("W", 0.25 + 5.25 + 45.25, y));
    EXPECT_TRUE(at("7", 0.25 + 5.25 + 46.25, y));
    EXPECT_EQ(at("7", 0.25 + 5.25 + 46.25, y)->fontsize, 9);
}

TEST_F(TagStyle42, SizeAndLengthOfTheDataRowAndTheRightColumn) {
    app.imperialsizes = true;
    settagfield(f, 3, "5/16");
    one();
    EXPECT_TRUE(at("#5", 0.25 + 17.25, 1 + 24)); // a quarter tenth right, clear of its caption
    EXPECT_TRUE(at("20-06", 0.25 + 24.75, 1 + 24)); // the length too, clear of "LEN"
    EXPECT_TRUE(at("#5/16", 0.25 + 5.25 + 40.5, 1 + ((2.5 / 9) * 2 + 0.1) * 10 + 1));
}

TEST_F(TagStyle42, RemTagsShowTheQuantityLine) {
    tagrunflags[0] = true;
    settagfield(f, 1, "rem");
    settagfield(f, 5, "Rem");
    start();
    tagsprinted = 1;
    printtagstyle42(f, bend, true);
    ASSERT_TRUE(text("REMS"));
    EXPECT_EQ(text("REMS")->colour, printcolourvalue("RED"));
    EXPECT_TRUE(at("12 x #5 x 20-06", 0.25 + 6, 1 + 8.1 * 1.667f));
    EXPECT_FALSE(at("20-06", 0.25 + 15, 1 + 13.5)); // no straight-bar length
    // Without the mode flag the same tag is an ordinary straight bar.
    SetUp();
    settagfield(f, 1, "rem");
    settagfield(f, 5, "Rem");
    start();
    tagsprinted = 1;
    printtagstyle42(f, bend, true);
    EXPECT_FALSE(text("REMS"));
    EXPECT_TRUE(at("20-06", 0.25 + 15, 1 + 13.5));
}

TEST_F(TagStyle42, FullSheetToPdf) {
    fake_printers printers;
    QTemporaryDir dir;
    settagfield(f, 65, "GREEN");
    settagfield(f, 62, "A");
    run(6);
    const std::filesystem::path pdf = dir.filePath("sheet.pdf").toStdString();
    ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 2}));
    const QImage page = render_pdf_page(pdf, 0, 50);
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 11 * 50, 1); // landscape: 11 by 8.5 inches
    EXPECT_NEAR(page.height(), 8.5 * 50, 1);
    EXPECT_EQ(bases(0).size(), 6u);
}

} // namespace
