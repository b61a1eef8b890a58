// Style 30 as drawn: the names, the quantity line and its fitting, the 60-point letters, the
// job and code lines, straight bars, the stub on its own offset, both pictures from the same
// texts, item tags, and the page written as a PDF.
#include "texttag_fixture.h"

#include "common/printprims.h"
#include "support/page_boxes.h"

using namespace tlv;
using namespace tlv::test;

namespace {

struct TagStyle30 : TextTag {
    void SetUp() override {
        begin(30);
        set(1, "5");
        set(2, "12");
        set(3, "#5");
        set(4, "20-00");
        set(5, "5A01");
        set(6, "RIVER BUILDERS");
        set(7, "HARBOR PLANT");
        set(8, "FOOTINGS");
        set(32, "TAG #17");
        set(35, "560 LBS");
        set(37, "1234");
        set(38, "19-10");
        set(40, "2 OF 3");
        set(62, "2");
        set(64, "K");
        bend[12] = "T1";
    }
    void draw() {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle30(copy, b, true);
    }
};

TEST_F(TagStyle30, PlacesWithZeroOffsets) {
    draw();
    struct row {
        const char* text;
        double x, y, pt;
    } rows[] = {
        {"RIVER BUILDERS", 2, 10.002, 15}, // a fifth of an inch in, as the texts under them
        {"HARBOR PLANT", 2, 7.25f * 1.667f, 15},
        {"12 - #5 x [19-10]", 1, 20.004, 24},
        {"12 - #5 x [19-10]", 1, 35.5f * 1.667f, 16},
        {"R", 1, 45.009, 60},
        {"H", 7.5, 45.009, 60},
        {"2", 16.5, 45.009, 60},
        {"K", 24, 45.009, 60},
        {"MARK  5A01   Code: RH2K", 2, 38.1f * 1.667f, 10}, // between the job line and the stub picture
        {"1234-5 560 LBS  Tag 2 / 3  TAG #17", 2, 25.25f * 1.667f, 10},
        {"1234-5 560 LBS  Tag 2 / 3  TAG #17", 2, 37 * 1.667f, 10},
        {"RIVER BUILDERS", 2, 33.25f * 1.667f, 10},
        {"FOOTINGS", 2, 34.75f * 1.667f, 10},
    };
    for (const auto& r : rows) {
        const print_item* it = at(r.text, r.x, r.y);
        ASSERT_TRUE(it) << r.text << " at " << r.y;
        EXPECT_EQ(it->fontsize, r.pt) << r.text;
        EXPECT_TRUE(it->bold) << r.text;
    }
    ASSERT_TRUE(at("MARK  5A01", 2, 10.75f * 1.667f));
    EXPECT_EQ(at("MARK  5A01", 2, 10.75f * 1.667f)->fontname, "courier");
    EXPECT_EQ(texts("20-00").size(), 2u); // tag and stub, in the tag font
}

TEST_F(TagStyle30, NamesStepDownWhenLong) {
    const std::string long26(26, 'A');
    set(6, long26);
    set(8, long26);
    draw();
    // 14 points past 25 characters, smaller still to end inside the tag.
    ASSERT_TRUE(at(long26, 2, 10.002));
    EXPECT_LT(at(long26, 2, 10.002)->fontsize, 14);
    EXPECT_LE(text_end(*at(long26, 2, 10.002)), VSPrinter().paperwidth() - 72 + 1);
    ASSERT_TRUE(at(long26, 2, 8.5f * 1.667f));
    EXPECT_LE(at(long26, 2, 8.5f * 1.667f)->fontsize, 10);
    SetUp();
    set(6, std::string(12, 'A'));
    draw();
    EXPECT_EQ(at(std::string(12, 'A'), 2, 10.002)->fontsize, 15);
}

TEST_F(TagStyle30, QuantityLineFitsThreeAndAThirdInches) {
    set(38, "100-00 AND SOME MORE");
    draw();
    const std::string line = "12 - #5 x [100-00 AND SOME MORE]";
    ASSERT_GT(print_text_width(line, "Arial", 24, true, false), 3.3 * 1440);
    EXPECT_EQ(at(line, 1, 20.004)->fontsize, 20);
    // The stub's line stands on the row of its tag length (x 22.5): a line this long is set
    // smaller from 16 points to end half a tenth before it.
    const print_item* stub = at(line, 1, 35.5f * 1.667f);
    ASSERT_TRUE(stub);
    EXPECT_LT(stub->fontsize, 16);
    EXPECT_LE(text_end(*stub), (22.5 - 0.5) * 144 + 1);
}

TEST_F(TagStyle30, StraightBars) {
    struct row {
        const char* type;
        const char* length;
        bool metric;
        const char* line;
        bool big;
    } rows[] = {
        {"STR", "20-00", false, "12 - #5  x 20-00", true},
        {"STR", "", false, "12 - #5", false},
        {"STR", "6096", true, "12 - #5  x 6096", true},
        {"str", "20-00", false, "12 - #5 x [19-10]", true}, // straight only without regard to case
    };
    for (const auto& r : rows) {
        SetUp();
        app.metricmode = r.metric;
        bend[12] = r.type;
        set(4, r.length);
        draw();
        const std::string what = std::string(r.type) + " [" + r.length + "]";
        EXPECT_TRUE(at(r.line, 1, 20.004)) << what;
        if (r.big) {
            EXPECT_TRUE(at(r.length, 12, 18.5f * 1.667f)) << what;
            EXPECT_TRUE(at(r.length, 12, 18.5f * 1.667f + 38)) << what;
        }
        EXPECT_EQ(at("19-10", 12, 20 * 1.667f) != nullptr, r.metric) << what;
    }
}

// Names as an office types them, on the tag and the stub: small letters with descenders, a
// slashed O, the tail of Q, and initials of the widest capitals. No name's letters come within
// a dot of the text under them, the large letters keep white between them, and a name of
// capitals whose letters leave that white keeps its size.
TEST_F(TagStyle30, NamesOfSmallLettersAndWideInitialsKeepWhite) {
    const struct {
        const char* customer;
        const char* job;
        bool keepsize;
    } cases[] = {
        {"Lindqvist-\xD8" "degaard Anlegg", "Vesterhavn Kaiwall Reserv", false},
        {"Wellerman-Gruenwald Struc", "Hollister Creek Bridge Ap", false},
        {"QUIGLEY & SONS", "MARSH JETTY", false},
        {"MORTON BUILDERS", "WAYPOINT HARBOR", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.customer);
        SetUp();
        set(6, c.customer);
        set(7, c.job);
        set(8, "Piers and Quay Slabs");
        draw();
        for (const std::string& fault : touching_text_faults(pages().at(0), 5)) ADD_FAILURE() << fault;
        for (const std::string& fault : text_faults(pages().at(0))) ADD_FAILURE() << fault;
        const print_item* first = at(std::string(1, c.customer[0]), 1, 45.009);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->fontsize, 60);
        const print_item* second = text(std::string(1, c.job[0]));
        ASSERT_TRUE(second);
        EXPECT_EQ(second->fontsize, 60);
        EXPECT_GE(second->x1, std::max(7.5 * 144, text_end(*first) + 0.25 * 144 - 1));
        EXPECT_TRUE(at("2", 16.5, 45.009)); // the symbols keep their places
        EXPECT_TRUE(at("K", 24, 45.009));
        if (c.keepsize) {
            ASSERT_TRUE(at(c.customer, 2, 10.002));
            EXPECT_EQ(at(c.customer, 2, 10.002)->fontsize, 15);
            ASSERT_TRUE(at(c.customer, 2, 33.25f * 1.667f));
            EXPECT_EQ(at(c.customer, 2, 33.25f * 1.667f)->fontsize, 10);
        }
    }
}

TEST_F(TagStyle30, StubMovesWithLine209Only) {
    cfg.tagscale = -0.5;
    cfg.tagoffsety = 0.3;
    draw();
    EXPECT_TRUE(at("MARK  5A01   Code: RH2K", -1, 38.1f * 1.667f + 5));
    EXPECT_TRUE(at("RIVER BUILDERS", -1, 10.002));
    EXPECT_TRUE(at("R", -2, 45.009));
    SetUp();
    cfg.tagoffsetx = 0.5;
    draw();
    EXPECT_TRUE(at("R", 1, 40.009));
    EXPECT_TRUE(at("MARK  5A01   Code: RH2K", 2, 38.1f * 1.667f));
}

TEST_F(TagStyle30, NoMarkNoTagCount) {
    set(5, "");
    set(40, "");
    draw();
    for (const auto& it : items()) EXPECT_EQ(it.text.find("MARK"), std::string::npos) << it.text;
    EXPECT_TRUE(text("1234-5 560 LBS  TAG #17"));
}

TEST_F(TagStyle30, BothPicturesFromTheSameTexts) {
    picture_probe();
    bend[1] = "12";
    draw();
    std::vector<std::pair<double, double>> dots;
    for (const auto& it : items())
        if (it.kind == item_kind::rectangle && it.x2 - it.x1 == 20) dots.emplace_back(it.x1 + 10 - 24, it.y1 + 10 - 180);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(dots[0], std::make_pair(288.0, 3648.0));
    EXPECT_EQ(dots[1], std::make_pair(288.0, 9360.0)); // 6.5 in: its type label clear of the code line
    // Whatever the first picture made of the texts, the second shows the same (its type label
    // stands just above its first row of dots).
    auto picturetexts = [&](double top) {
        std::vector<std::pair<std::string, double>> out;
        for (const auto& it : items())
            if (it.kind == item_kind::text && it.y1 < top + 1760 &&
                (it.y1 >= top || (it.text.starts_with("TYPE") && it.y1 >= top - 300)))
                out.emplace_back(it.text, it.y1 - top);
        return out;
    };
    ASSERT_FALSE(picturetexts(3648).empty());
    EXPECT_EQ(picturetexts(3648), picturetexts(9360));
}

TEST_F(TagStyle30, ItemTagOnTagAndStub) {
    picture_probe();
    bend[12] = "STR";
    set(58, "ACCESSORIES ITEM");
    set(59, "100 EA");
    set(60, "CHAIRS");
    draw();
    EXPECT_FALSE(pictureat());
    EXPECT_TRUE(at("ACCESSORIES ITEM", 2, 16 * 1.667f));
    EXPECT_TRUE(at("CHAIRS", 2, 20 * 1.667f + 38));
    EXPECT_FALSE(at("20-00", 12, 18.5f * 1.667f));
}

TEST_F(TagStyle30, PageAsPdf) {
    draw();
    const pdf_contents pdf = as_pdf();
    ASSERT_TRUE(pdf.ok);
    for (const char* w : {"RIVER", "FOOTINGS", "5A01"}) EXPECT_TRUE(has_word(pdf, 0, w)) << w;
}

} // namespace
