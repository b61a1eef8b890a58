// Tag style 20 as drawn: the code list of field 88 and the run's list of codes, the count text,
// the three blocks from the tag origin and line 209, CRITICAL in the first block only, the
// reduced pictures of blocks 1 and 2 and the item lines of block 0.
#include "tags/striptags.h"

#include "records/jobline.h"
#include "tags/striptag_fixture.h"
#include "tags/tagrun.h"

using namespace tlv;
using namespace tlv::test;

namespace {

struct TagStyle20 : striptag_test {
    void SetUp() override {
        striptag_test::SetUp();
        cfg.installcode = 20;
        settagfield(f, 2, "12");
        settagfield(f, 3, "#5");
        settagfield(f, 4, "20-06");
        settagfield(f, 35, "250 LB");
        settagfield(f, 37, "J77__");
        settagfield(f, 38, "6248");
        settagfield(f, 88, "A001 A002 ");
        currelline.notes[1] = "RUSH";
        dtagstext.clear();
    }
    void draw() {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle20(copy, b, false);
    }
    // The centres of the picture dots drawn, in drawing order.
    std::vector<std::pair<double, double>> dots() const {
        std::vector<std::pair<double, double>> out;
        for (const auto& it : items())
            if (it.kind == item_kind::rectangle && it.filled) out.push_back({(it.x1 + it.x2) / 2, (it.y1 + it.y2) / 2});
        return out;
    }
};

TEST_F(TagStyle20, CodesOfField88) {
    const struct {
        const char* field88;
        const char* codes;
        const char* list;
    } cases[] = {
        {"A001 A002 ", "A001 ,A002 ", "A001,A002"},   // 10 characters: 2 codes
        {"A001 A002 B", "A001 ,A002 ", "A001,A002"},  // 11 (2.2): still 2
        {"A001 A002 B12", "A001 ,A002 ,B12", "A001,A002,B12"}, // 13 (2.6): 3, the last short
        {"A0", "", ""},                               // 2 (0.4): none
        {"A001      A002 ", "A001 ,     ,A002 ", "A001,A002"}, // a blank piece is no code
        {"", "", ""},
    };
    for (const auto& c : cases) {
        std::string list;
        EXPECT_EQ(style20codes(c.field88, list), c.codes) << c.field88;
        EXPECT_EQ(list, c.list) << c.field88;
    }
}

TEST_F(TagStyle20, RunListTakesEachCodeOnce) {
    // The pieces carry their trailing blank; an earlier code equal to a longer one's start
    // (A00) is no match for it.
    for (const char* codes : {"A001 ", "A001 ", "A002 ", "A00  ", "A002 A001 "}) {
        settagfield(f, 88, codes);
        draw();
    }
    EXPECT_EQ(dtagstext, "A001,A002,A00");
    std::string list = " A001 , B7 ";
    style20codes("B7   C1   ", list);
    EXPECT_EQ(list, "A001 , B7,C1");
}

TEST_F(TagStyle20, CountText) {
    const struct {
        const char* field88;
        const char* count;
    } cases[] = {{"A001 A002 AB", "2.4"}, {"AB", ".4"}, {"", "0"}, {"A001 A002 ", "2"}};
    for (const auto& c : cases) {
        SetUp();
        settagfield(f, 88, c.field88);
        draw();
        const auto counts = all(c.count);
        ASSERT_EQ(counts.size(), 3u) << c.field88;
        EXPECT_DOUBLE_EQ(counts[0]->x1, 26 * 144);
        EXPECT_DOUBLE_EQ(counts[1]->x1, 19 * 144);
    }
}

TEST_F(TagStyle20, ThreeBlocks) {
    const struct {
        double line203, line209;
    } cases[] = {{0, 0}, {-1, -2}};
    for (const auto& c : cases) {
        SetUp();
        cfg.tagoffsetx = c.line203;
        cfg.tagscale = c.line209;
        draw();
        const double y0 = -10 * c.line203, y1 = -10 * c.line209;
        const double bases[] = {y0, y1 + 35, y1 + 53};
        const auto notes = all("RUSH");
        const auto jobs = all("J77");
        const auto codes = all("A001 ,A002");
        const auto weights = all("250 LB");
        ASSERT_EQ(notes.size(), 3u);
        ASSERT_EQ(jobs.size(), 3u);
        ASSERT_EQ(codes.size(), 3u);
        ASSERT_EQ(weights.size(), 3u);
        for (int b = 0; b < 3; ++b) {
            SCOPED_TRACE(b);
            EXPECT_TRUE(notes[b]->bold);
            EXPECT_EQ(notes[b]->fontsize, 18);
            EXPECT_EQ(notes[b]->y1, std::floor((bases[b] + tagrowy(0, 5)) * 144));
            EXPECT_DOUBLE_EQ(jobs[b]->y1, (bases[b] + tagrowy(0, 7)) * 144);
            EXPECT_DOUBLE_EQ(codes[b]->y1, (bases[b] + tagrowy(0, 7) + 3) * 144);
            EXPECT_FALSE(codes[b]->bold);
            EXPECT_DOUBLE_EQ(weights[b]->y1, (bases[b] + tagrowy(0, 7) + 9) * 144);
            EXPECT_DOUBLE_EQ(weights[b]->x1, 14 * 144);
        }
        // The full picture of block 0, then the reduced ones of blocks 1 and 2, which move with
        // line 203, not line 209.
        const auto d = dots();
        ASSERT_EQ(d.size(), 3u);
        EXPECT_EQ(d[2].first - 24, 4 * 144); // drawn last: the full picture at (4, y0 + 23.5)
        EXPECT_EQ(d[2].second - 180, std::nearbyint((y0 + 23.5) * 144));
        EXPECT_EQ(d[0].first - 12, 22 * 144);
        EXPECT_EQ(d[0].second - 90, 6624 + y0 * 144);
        EXPECT_EQ(d[1].second - 90, 9144 + y0 * 144);
    }
}

TEST_F(TagStyle20, NoteMarkersAndLongCodeText) {
    settagfield(f, 67, "P_CRANE CREW");
    settagfield(f, 89, " COLUMN ");
    settagfield(f, 88, "A001 A002 A003 ");
    draw();
    // "CR" goes also inside words.
    const auto notes = all("ANE CREW");
    ASSERT_EQ(notes.size(), 0u);
    const auto shown = all("ANE EW");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_DOUBLE_EQ(shown[0]->x1, 19 * 144);
    EXPECT_DOUBLE_EQ(shown[1]->x1, 14 * 144);
    const print_item* critical = at("CRITICAL");
    ASSERT_TRUE(critical);
    EXPECT_DOUBLE_EQ(critical->y1, (tagrowy(0, 18.5) + 9) * 144);
    EXPECT_EQ(all("COLUMN").size(), 3u);
    const auto codes = all("A001 ,A002 ,A003");
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_TRUE(codes[0]->bold);
    EXPECT_EQ(codes[0]->fontsize, 6.5f);
    EXPECT_EQ(codes[0]->y1, std::floor((tagrowy(0, 7) + 3.5) * 144));
}

// On its 3.5-inch stock, a picture whose dots fill its width: the reduced pictures keep their
// corner and are set smaller where their dots would reach past 0.05 inch inside the right
// edge; at a scale that fits they keep it.
TEST_F(TagStyle20, ReducedPicturesEndInsideTheTag) {
    std::string row(1600, '\0');
    row[0] = row[159] = static_cast<char>(0x80); // columns 1 and 160 of row 1
    drive.write_file("C:\\TALVERN\\SYSTEM\\pix\\TSTR.PCS", row);
    const struct {
        double scale;
        bool smaller;
    } cases[] = {{0, true}, {0.8, true}, {0.3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        SetUp();
        drive.write_file("C:\\TALVERN\\SYSTEM\\pix\\TSTR.PCS", row);
        VSPrinter().set_paperwidth(5040);
        cfg.tagpicturescale = c.scale;
        draw();
        std::vector<const print_item*> reduced;
        for (const auto& it : items())
            if (it.kind == item_kind::rectangle && it.filled && reduced.size() < 4) reduced.push_back(&it);
        ASSERT_EQ(reduced.size(), 4u); // two dots of each reduced picture, drawn before the full one
        // Dots stand 24 twips a column apart at scale 1.
        const double scale = (reduced[1]->x1 - reduced[0]->x1) / (159 * 24);
        EXPECT_EQ(scale < (c.scale > 0 ? c.scale : 0.5) - 1e-9, c.smaller) << scale;
        for (const print_item* dot : reduced) EXPECT_LE(dot->x2, (35 - 0.5) * 144 + 0.5);
        // The corner stays 2.2 inches in: column 1's dot stands a column from it.
        EXPECT_NEAR((reduced[0]->x1 + reduced[0]->x2) / 2 - 24 * scale, 22 * 144, 0.5);
    }
}

TEST_F(TagStyle20, ItemLinesReplaceOnlyTheFirstPicture) {
    settagfield(f, 58, "ACCESSORIES ITEM");
    settagfield(f, 59, "50 EA");
    settagfield(f, 60, "CHAIRS");
    draw();
    EXPECT_EQ(dots().size(), 2u);
    const print_item* first = at("ACCESSORIES ITEM");
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->x1, 2 * 144);
    EXPECT_DOUBLE_EQ(first->y1, rowtwips(20));
}

TEST_F(TagStyle20, PdfPage) {
    printtagbystyle(f, bend, true);
    const auto words = pdfwords();
    EXPECT_EQ(std::count(words.begin(), words.end(), "RUSH"), 3);
}

} // namespace
