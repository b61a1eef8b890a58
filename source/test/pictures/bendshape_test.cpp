// Bend-shape drawing: which picture file a type reads, the dots of a row, the dot size, the
// metafile boxes of custom shapes and named pictures, refused codes, the document values put
// back, and a tag-sized page with a picture and its values as a PDF.
#include "pictures/bendshape.h"

#include "barlist/line_fixture.h"
#include "core/settings.h"
#include "pictures/picture_fixture.h"
#include "platform/printers.h"
#include "support/pdf_reader.h"
#include "support/temp_drive.h"
#include "support/wmf_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Twips, 1440 to the inch, so the pictures stand 1 inch across and 2 inches down. The expected
// places are offsets from this corner.
constexpr std::int32_t X = 1440, Y = 2880;
const char* pix = "C:\\TALVERN\\SYSTEM\\pix\\";

// A dot picture with one byte set at (row, column), 1-based.
std::string pcs_with(int row, int column, unsigned char byte) {
    // Ten rows of 160 bytes, and a zero byte draws no dot. Row 5, column 100 is index 4 * 160 + 99
    // = 739.
    std::string b(1600, '\0');
    b[static_cast<std::size_t>((row - 1) * 160 + column - 1)] = static_cast<char>(byte);
    return b;
}

// SetUp installs the template rows before it opens the document. A test that draws again calls
// startdoc itself, or the items of its earlier drawing would still be counted.
struct shape_test : ::testing::Test {
    temp_drive drive{"C"};
    template_rows rows;
    void SetUp() override {
        rows.install();
        VSPrinter().startdoc();
    }
    void put(const std::string& name, const std::string& bytes) { drive.write_file(std::string(pix) + name, bytes); }
};

// The centres of the dots drawn, relative to (X, Y).
std::vector<std::pair<double, double>> dots() {
    // A box grows evenly about its centre, so centres can be compared whatever the dot size is.
    // They stay in drawing order, which the tests that index them rely on.
    std::vector<std::pair<double, double>> out;
    for (const print_item& r : drawn_boxes()) out.push_back({(r.x1 + r.x2) / 2 - X, (r.y1 + r.y2) / 2 - Y});
    return out;
}

// The three files hold their single dot in different columns, so the x of the dot tells which file
// was read: column 1 gives 24, column 2 gives 48 and column 3, the frame, 72. T goes before the
// name even when the type begins with T, so "T1" reads TT1.PCS.
TEST_F(shape_test, each_type_reads_t_and_its_name_else_the_frame) {
    put("T1.PCS", pcs_with(1, 1, 0x80));
    put("TT1.PCS", pcs_with(1, 2, 0x80));
    put("TBOX.PCS", pcs_with(1, 3, 0x80));
    struct {
        const char* type;
        double x;
    } cases[] = {{"1", 24}, {"T1", 48}, {"Q9", 72}, {"A/B", 72}, {"..", 72}};
    for (const auto& c : cases) {
        VSPrinter().startdoc();
        // Built anew for each case because drawing rewrites the set with trimmed and picture
        // texts.
        bendfieldset f = fields_of(c.type, {});
        drawbendshapedefault(f, X, Y);
        ASSERT_EQ(dots().size(), 1u) << c.type;
        EXPECT_DOUBLE_EQ(dots()[0].first, c.x) << c.type;
        EXPECT_DOUBLE_EQ(dots()[0].second, 180) << c.type;
    }
    // A refused code still gets its type label.
    text_named("TYPE .. ");
}

// The high bit is the top dot. Bit k of row r stands at (8 * r + 8 - k) * 20, so in row 1 bit 7
// gives 180 and bit 0 gives 320.
TEST_F(shape_test, a_full_byte_is_eight_dots_down_the_column) {
    put("T1.PCS", pcs_with(1, 1, 0xFF));
    bendfieldset f = fields_of("1", {});
    drawbendshape(f, X, Y, 1.0, false, true, "");
    const auto d = dots();
    ASSERT_EQ(d.size(), 8u);
    for (int k = 0; k < 8; ++k) {
        EXPECT_DOUBLE_EQ(d[static_cast<std::size_t>(k)].first, 24);
        EXPECT_DOUBLE_EQ(d[static_cast<std::size_t>(k)].second, 180 + 20 * k);
    }
    const print_item box = drawn_boxes()[0];
    EXPECT_DOUBLE_EQ(box.x2 - box.x1, 20) << "dot size 0 draws half-size 10";
    EXPECT_TRUE(box.filled);
    EXPECT_EQ(box.brushcolour, 0);
}

TEST_F(shape_test, dots_follow_the_scale_and_a_blank_byte_is_a_dot) {
    std::string b(1600, '\0');
    b[160 * 2 + 9] = ' '; // row 3, column 10: bit 5
    put("T1.PCS", b);
    bendfieldset f = fields_of("1", {});
    drawbendshape(f, X, Y, 0.5, false, true, "");
    ASSERT_EQ(dots().size(), 1u);
    // Half scale halves the steps, 24 to 12 across and 20 to 10 down, which puts the dot at (120,
    // 270).
    EXPECT_DOUBLE_EQ(dots()[0].first, 10 * 12);
    EXPECT_DOUBLE_EQ(dots()[0].second, (8 * 3 + 8 - 5) * 10);
}

TEST_F(shape_test, dot_size_zero_becomes_ten_in_memory_only) {
    put("T1.PCS", pcs_with(1, 1, 0x80));
    for (float size : {0.0f, -3.0f}) {
        // Set again on each pass, since the drawing before it left 10 here.
        cfg.parmline27 = size;
        VSPrinter().startdoc();
        bendfieldset f = fields_of("1", {});
        drawbendshapedefault(f, X, Y);
        EXPECT_EQ(cfg.parmline27, 10.0f);
        EXPECT_DOUBLE_EQ(drawn_boxes()[0].x2 - drawn_boxes()[0].x1, 20);
    }
    EXPECT_FALSE(drive.exists("C:\\TALVERN\\SYSTEM\\PARMS.TXT")) << "the preferences are not written";
    cfg.parmline27 = 15;
    // Without a new document, the first box would still be the 20 wide one of the drawing before.
    VSPrinter().startdoc();
    bendfieldset f = fields_of("1", {});
    drawbendshapedefault(f, X, Y);
    EXPECT_DOUBLE_EQ(drawn_boxes()[0].x2 - drawn_boxes()[0].x1, 30) << "the same size at every scale";
}

TEST_F(shape_test, values_go_on_first_and_dots_over_them) {
    // The blanks round the type must go before the file name is made, or T80.PCS would not be
    // found. "   1060" is 1 foot, 06 inches and no fraction, hence "1-6".
    bendfieldset f = fields_of(" 80 ", {{1, "   1060"}});
    // Column 100 keeps the dot out of the region that a blank G clears on type 80, rows 4 to 10 of
    // columns 1 to 42. Inside it the dot would be lost.
    put("T80.PCS", pcs_with(5, 100, 0x01));
    drawbendshapedefault(f, X, Y);
    const auto& items = VSPrinter().pages().back().items;
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items.front().kind, item_kind::text);
    EXPECT_EQ(items.back().kind, item_kind::rectangle);
    EXPECT_DOUBLE_EQ(text_named("1-6").x, X + 288);
    EXPECT_EQ(f[12], "80");
    EXPECT_EQ(f[1], "1-6");
}

TEST_F(shape_test, the_document_values_are_put_back) {
    put("T1.PCS", pcs_with(1, 1, 0x80));
    printdoc& doc = VSPrinter();
    // Dots are filled with colour 0, so drawing has to change this brush. Reading the same colour
    // afterwards shows that it was put back.
    doc.set_brushcolor(0x00FF00);
    doc.set_brushstyle(1);
    doc.set_fontitalic(true);
    doc.set_fontbold(true);
    bendfieldset f = fields_of("1", {});
    drawbendshapedefault(f, X, Y);
    EXPECT_EQ(doc.brushcolor(), 0x00FF00);
    EXPECT_EQ(doc.brushstyle(), 1);
    EXPECT_TRUE(doc.fontitalic());
    EXPECT_TRUE(doc.fontbold());
}

struct custom_test : shape_test {
    std::size_t z1 = 0;
    void SetUp() override {
        shape_test::SetUp();
        // The table outlives a test, so shapes and templates left by an earlier one are dropped
        // first.
        shapetable.clear();
        add_shape("Z1", "", "AB");
        // An index stays right when a test adds another shape, where a reference into the table
        // might not.
        z1 = shapetable.size() - 1;
        drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\bendswmf\\Z1.wmf", line_picture_wmf());
        // A decoy: reading it would draw eight boxes, so a page without boxes shows that the
        // metafile was used instead.
        put("TZ1.PCS", pcs_with(1, 1, 0xFF));
    }
    // Returns copies, so a list stays usable after the next startdoc. A page must be open.
    static std::vector<print_item> metafiles() {
        std::vector<print_item> out;
        for (const print_item& it : VSPrinter().pages().back().items)
            if (it.kind == item_kind::metafile) out.push_back(it);
        return out;
    }
};

TEST_F(custom_test, a_small_custom_shape_is_its_metafile_in_a_small_box_without_values) {
    bendfieldset f = fields_of("z1", {{1, "   1000"}});
    drawbendshape(f, X, Y, 0.25, false, true, "");
    const auto m = metafiles();
    ASSERT_EQ(m.size(), 1u);
    // The margin is 0.01 inch. The box is 1.6 by 0.9 inches times the scale, here 0.4 by 0.225.
    // The lower case type still finds shape Z1.
    EXPECT_DOUBLE_EQ(m[0].x1, X + 14.4);
    EXPECT_DOUBLE_EQ(m[0].y1, Y + 14.4);
    EXPECT_DOUBLE_EQ(m[0].x2 - m[0].x1, 0.4 * 1440);
    EXPECT_DOUBLE_EQ(m[0].y2 - m[0].y1, 0.225 * 1440);
    EXPECT_TRUE(drawn_texts().empty());
    EXPECT_TRUE(drawn_boxes().empty()) << "a custom shape never reads its dot picture";
}

TEST_F(custom_test, a_full_size_custom_shape_lists_or_places_its_values) {
    bendfieldset f = fields_of("Z1", {{1, "   1000"}, {2, "   2000"}});
    drawbendshapedefault(f, X, Y);
    auto m = metafiles();
    ASSERT_EQ(m.size(), 1u);
    // Without a template the values are listed from X - 144, and the picture starts 1008 twips in,
    // to the right of where the list begins.
    EXPECT_DOUBLE_EQ(m[0].x1, X + 0.7 * 1440) << "short letters";
    EXPECT_DOUBLE_EQ(m[0].x2 - m[0].x1, 2.2 * 1440);
    EXPECT_DOUBLE_EQ(text_named("A= 1-0").x, X - 144);
    text_named("TYPE Z1 ");

    VSPrinter().startdoc();
    // Letter A, row 01, column 04, S for a text that starts there. Column 4 lies (4 - 2) * 144 =
    // 288 twips from X.
    shapetable[z1].shapex6[1] = "A0104S";
    f = fields_of("Z1", {{1, "   1000"}});
    drawbendshapedefault(f, X, Y);
    m = metafiles();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_DOUBLE_EQ(m[0].x1, X + 0.3 * 1440) << "a shape with a template";
    EXPECT_DOUBLE_EQ(m[0].y1, Y + 0.2 * 1440);
    EXPECT_DOUBLE_EQ(m[0].x2 - m[0].x1, 2.4 * 1440);
    EXPECT_DOUBLE_EQ(m[0].y2 - m[0].y1, 1440);
    EXPECT_DOUBLE_EQ(text_named("1-0").x, X + 2 * 144);
}

TEST_F(custom_test, a_missing_metafile_still_places_the_values) {
    add_shape("Z2", "", "A");
    bendfieldset f = fields_of("Z2", {{1, "   1000"}});
    drawbendshapedefault(f, X, Y);
    EXPECT_TRUE(metafiles().empty());
    text_named("A= 1-0");
}

TEST_F(custom_test, a_named_picture_is_small_and_bare_and_a_missing_one_draws_nothing) {
    drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\bendswmf\\accwmf\\HOOK.wmf", line_picture_wmf());
    bendfieldset f = fields_of("1", {{1, "   1000"}});
    drawbendshape(f, X, Y, 0.5, false, true, "C:\\TALVERN\\SYSTEM\\misc\\bendswmf\\accwmf\\HOOK.wmf");
    const auto m = metafiles();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_DOUBLE_EQ(m[0].x2 - m[0].x1, 1.6 * 0.5 * 1440);
    EXPECT_DOUBLE_EQ(m[0].y2 - m[0].y1, 0.9 * 0.5 * 1440);
    EXPECT_TRUE(drawn_texts().empty());

    VSPrinter().startdoc();
    // Nothing stands in for a missing named picture: no frame, no values and no type label.
    drawbendshape(f, X, Y, 1, false, true, "C:\\TALVERN\\SYSTEM\\misc\\bendswmf\\accwmf\\NONE.wmf");
    EXPECT_TRUE(VSPrinter().pages().back().items.empty());
}

// A refused name gives an empty path. The type is checked before T goes in front, so "CON" is
// refused although TCON.PCS would not be a device name.
TEST(bend_picture_files, names_go_through_the_path_check) {
    temp_drive drive;
    EXPECT_EQ(bendpcsfile("T1"), "C:\\TALVERN\\SYSTEM\\pix\\TT1.PCS");
    EXPECT_EQ(bendpcsfile("a\\b"), "");
    EXPECT_EQ(bendpcsfile("*"), "");
    EXPECT_EQ(bendpcsfile("CON"), "");
    EXPECT_EQ(customshapemetafile("z1"), "C:\\TALVERN\\SYSTEM\\misc\\bendswmf\\new\\Z1.wmf");
    EXPECT_EQ(customshapemetafile("../"), "");
    EXPECT_EQ(bendframefile(), "C:\\TALVERN\\SYSTEM\\pix\\TBOX.PCS");
}

TEST(bend_picture_page, a_tag_sized_page_with_a_t1_picture_and_its_values_as_pdf) {
    temp_drive drive;
    template_rows rows;
    rows.install();
    std::string pcs(1600, '\0');
    // 0x18 sets bits 4 and 3, two dots one above the other in each of 141 columns.
    for (int c = 10; c <= 150; ++c) pcs[static_cast<std::size_t>(160 * 4 + c - 1)] = '\x18'; // a line along row 5
    drive.write_file("C:\\TALVERN\\SYSTEM\\pix\\TT1.PCS", pcs);

    printdoc& doc = VSPrinter();
    ASSERT_TRUE(doc.set_papersize(paper_user));
    ASSERT_TRUE(doc.set_paperwidth(4 * 1440));
    ASSERT_TRUE(doc.set_paperheight(3 * 1440));
    doc.startdoc();
    bendfieldset f = fields_of("T1", {{1, "   1060"}, {2, "  12062"}});
    // Half an inch in from both edges. The 160 columns of 24 twips end at 720 + 3840 = 4560,
    // inside the page width of 5760.
    drawbendshapedefault(f, 720, 720);

    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("tag.pdf").toStdString();
    ASSERT_TRUE(write_pdf(pdf, print_job{&doc, {1}, 1, true, 2}));
    const pdf_contents c = read_pdf(pdf);
    ASSERT_TRUE(c.ok);
    ASSERT_EQ(c.pages, 1);
    EXPECT_NEAR(c.page_widths[0], 4 * 1440, 1);
    std::vector<std::string> words;
    for (const pdf_word& w : c.words[0]) words.push_back(w.text);
    // The label is drawn as one text, but the reader gives single words, so its two parts are
    // looked for separately.
    for (const char* want : {"1-6", "12-6", "TYPE", "T1"})
        EXPECT_NE(std::find(words.begin(), words.end(), want), words.end()) << want;
    for (const pdf_word& w : c.words[0])
        if (w.text == "1-6") {
            EXPECT_NEAR(w.x, 720 + 3 * 144, 20);
        }

    // The dots of row 5 (bits 4 and 3: dot rows 44 and 45) as ink across the picture.
    const QImage img = render_pdf_page(pdf, 0, 144);
    // The page is rendered at 144 pixels to the inch, so a twip is 0.1 pixel and a dot 20 twips
    // wide covers about 2 pixels.
    const double px = 144.0 / 1440;
    // Dot row 44 is at 720 + 44 * 20 = 1600 twips, pixel row 160.
    const int y = static_cast<int>((720 + (8 * 5 + 8 - 4) * 20) * px);
    int inked = 0;
    for (int col = 20; col <= 140; col += 10) {
        // Samples the centre of a dot, as the gaps between dots are 4 twips wide. Column 20 is at
        // 1200 twips, pixel 120, and the steps of 10 up to column 140 make 13 samples.
        const int x = static_cast<int>((720 + col * 24) * px);
        if (qGray(img.pixel(x, y)) < 128) ++inked;
    }
    EXPECT_EQ(inked, 13);
    // Pixel 84, well left of the first dot's edge near 95. An all-dark page would pass the count
    // above but fail here.
    EXPECT_GT(qGray(img.pixel(static_cast<int>((720 + 5 * 24) * px), y)), 200) << "no dots before column 10";
}

} // namespace
} // namespace tlv::test
