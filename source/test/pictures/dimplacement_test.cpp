// Dimension placement on bend pictures: template positions, alignments and shifts, turns,
// the type label, coupler words, spiral lines, the dimension list, erase regions, the picture
// texts of dimensions and custom-shape templates.
#include "pictures/dimplacement.h"

#include "common/printprims.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "pictures/picture_fixture.h"
#include "platform/barcode.h"
#include "records/shaperec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tlv::test {
namespace {

constexpr double X = 1000, Y = 2000;

struct placement_test : ::testing::Test {
    template_rows rows;
    void SetUp() override {
        rows.install();
        VSPrinter().startdoc();
    }
    // Places the fields of a found picture at (X, Y) and returns the rows it left.
    picturerows place(bendfieldset& f, double scale = 1, bool found = true, bool printvalues = true) {
        picturerows r = emptypicturerows();
        std::string letters;
        placebenddimensions(f, found, r, X, Y, false, nullptr, letters, scale, printvalues, false);
        return r;
    }
};

TEST_F(placement_test, template_values_start_or_end_at_their_column) {
    cfg.labelstring1 = "\xBD";
    bendfieldset f = fields_of("80", {{1, "   1060"}, {10, "  12062"}});
    place(f);
    const drawn_text a = text_named("1-6");
    EXPECT_DOUBLE_EQ(a.x, X + 288);
    EXPECT_DOUBLE_EQ(a.y, Y + 160);
    EXPECT_EQ(a.font, "courier") << "the tag font at full scale";
    // O: five characters ending at column 14 start at column 10.
    const drawn_text o = text_named("12-6\xBD");
    EXPECT_DOUBLE_EQ(o.x, X + 8 * 144);
    EXPECT_DOUBLE_EQ(o.y, Y + 8 * 160);
    EXPECT_EQ(f[1], "1-6") << "the set holds the picture texts afterwards";
}

TEST_F(placement_test, letters_shift_the_text_by_thirds_of_a_row) {
    bendfieldset f = fields_of("6D", {{6, "   2000"}, {4, "   3000"}, {3, "   1000"}, {5, "   4000"}});
    place(f);
    const drawn_text d = text_named("2-0"); // F: 060227D, up a third
    EXPECT_DOUBLE_EQ(d.x, X + 23 * 144);
    EXPECT_NEAR(d.y, Y + 320 - 53.333, 0.001);
    const drawn_text p = text_named("3-0"); // D: 040721P, as E
    EXPECT_DOUBLE_EQ(p.x, X + 17 * 144);
    EXPECT_DOUBLE_EQ(p.y, Y + 7 * 160);
    EXPECT_NEAR(text_named("1-0").y, Y + 4 * 160 - 53.333, 0.001);        // C: R, up a third
    EXPECT_NEAR(text_named("4-0").y, Y + 5 * 160 - 2 * 53.333, 0.001);    // E: Q, up two thirds
}

TEST_F(placement_test, smaller_scales_use_smaller_fonts) {
    bendfieldset f = fields_of("80", {{1, "   1060"}});
    place(f, 0.8);
    drawn_text a = text_named("1-6");
    EXPECT_EQ(a.font, "Arial");
    EXPECT_EQ(a.size, 8);
    EXPECT_DOUBLE_EQ(a.x, X + 0.8 * 288);
    VSPrinter().startdoc();
    f = fields_of("80", {{1, "   1060"}});
    place(f, 0.5);
    a = text_named("1-6");
    EXPECT_EQ(a.size, 6);
}

TEST_F(placement_test, a_type_with_two_groups_for_a_slot_prints_it_twice) {
    bendfieldset f = fields_of("T88", {{8, "   1000"}});
    place(f);
    int n = 0;
    for (const drawn_text& t : drawn_texts()) n += t.text == "1-0";
    EXPECT_EQ(n, 2);
}

TEST_F(placement_test, spiral_turns_and_double_j) {
    bendfieldset sp = fields_of("SP", {{4, "  12000"}});
    place(sp);
    const drawn_text turns = text_named("12 TURNS");
    EXPECT_DOUBLE_EQ(turns.x, X + 3 * 144);
    EXPECT_DOUBLE_EQ(turns.y, Y + 10 * 160);

    VSPrinter().startdoc();
    bendfieldset s4e = fields_of("S4E", {{11, "   1000"}, {7, "   2000"}});
    place(s4e);
    const drawn_text blank = text_named(" ");
    EXPECT_DOUBLE_EQ(blank.x, X + 5 * 144) << "J at column 7 with A blank is a blank";
    EXPECT_DOUBLE_EQ(text_named("1-0").x, X + (24 - 3 + 1 - 2) * 144) << "J at column 24 with G given";
}

// The label is the 8 characters from "TYPE": a short type keeps a blank behind it.
TEST_F(placement_test, the_type_label_takes_the_first_free_row) {
    bendfieldset f = fields_of("80", {{1, "   1060"}});
    place(f);
    const drawn_text label = text_named("TYPE 80 ");
    EXPECT_DOUBLE_EQ(label.x, X - 144) << "row 1 holds A, so the label goes to row 10";
    EXPECT_DOUBLE_EQ(label.y, Y + 1600);
    // On a reduced picture it stands above the picture, as a first row's label does, not under it.
    VSPrinter().startdoc();
    f = fields_of("80", {{1, "   1060"}});
    place(f, 0.5);
    const drawn_text reduced = text_named("TYPE 80 ");
    EXPECT_DOUBLE_EQ(reduced.x, X - 72);
    EXPECT_DOUBLE_EQ(reduced.y, Y - 144 + 80 - 108);
}

TEST_F(placement_test, the_first_row_label_moves_up_at_every_scale) {
    struct {
        double scale;
        bool switch05;
        double y;
        double size;
    } cases[] = {
        {1, false, Y + 160 - 108, 12},
        {1, true, Y + 160 - 216, 12},
        {0.5, false, Y - 144 + 80 - 108, 7.2},
        {0.5, true, Y - 144 + 80 - 216, 7.2},
    };
    for (const auto& c : cases) {
        VSPrinter().startdoc();
        app.custswitch05 = c.switch05;
        bendfieldset f = fields_of("SP", {{4, "  12000"}});
        place(f, c.scale);
        const drawn_text label = text_named("TYPE SP ");
        EXPECT_DOUBLE_EQ(label.y, c.y) << c.scale << " " << c.switch05;
        EXPECT_DOUBLE_EQ(label.x, X - c.scale * 144);
        EXPECT_NEAR(label.size, c.size, 1e-6);
    }
}

TEST_F(placement_test, no_label_when_a_setting_forbids_it) {
    cfg.parmline302 = true;
    bendfieldset f = fields_of("SP", {{4, "  12000"}});
    place(f);
    for (const drawn_text& t : drawn_texts()) EXPECT_EQ(t.text.find("TYPE"), std::string::npos);
    cfg.parmline302 = false;
    parmdetfactor = true;
    VSPrinter().startdoc();
    f = fields_of("DT", {});
    place(f);
    EXPECT_TRUE(drawn_texts().empty()) << "no coupler words nor label with the detailing flag";
}

TEST_F(placement_test, coupler_words_of_letter_codes) {
    bendfieldset f = fields_of("DT", {});
    place(f);
    const drawn_text word = text_named("TERMINATOR");
    EXPECT_DOUBLE_EQ(word.x, X + 8 * 144);
    EXPECT_DOUBLE_EQ(word.y, Y + 3 * 160);
    EXPECT_DOUBLE_EQ(text_named("TYPE DT ").y, Y + 160 - 108);

    struct {
        const char* code;
        const char* words;
    } names[] = {{"TR1", "THREADED"},        {"DTS", "TERM EE"},
                 {"MT", "TERMINATOR BOTH ENDS"}, {"ua", "STANDARD COUPLER"},
                 {"GP", "POSITION COUPLER"}, {"NCB", "NATIONAL COARSE THREAD"},
                 {"NLT", "NATIONAL COARSE 1 END ONLY"}, {"LKZ", "TERMINATOR TO LK9"},
                 {"RLY", "SA FEMALE"},        {"C", ""},
                 {"80", ""},                  {"TR3", ""}};
    for (const auto& n : names) EXPECT_EQ(couplername(n.code), n.words) << n.code;
}

// A coupler word prints alone (not with the values placed on its row after it), and a value
// whose place is the word's keeps clear of it.
TEST_F(placement_test, a_coupler_word_prints_alone_and_values_keep_clear_of_it) {
    install_dimtemplate_data([](dimtemplatetables& t, const bendfieldset&, bool) {
        t.templates[357] = "RLX020715S030702S"; // B after "SA FEMALE" on its row, C where it stands
    });
    bendfieldset f = fields_of("RLX", {{2, "   2000"}, {3, "   3000"}});
    place(f);
    std::vector<std::string> texts;
    for (const drawn_text& t : drawn_texts()) texts.push_back(t.text);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "SA FEMALE"), 1) << ::testing::PrintToString(texts);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "2-0"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "3-0"), 1);
    const drawn_text word = text_named("SA FEMALE");
    EXPECT_DOUBLE_EQ(word.x, X - 144);
    EXPECT_DOUBLE_EQ(word.y, Y + 7 * 160);
    EXPECT_DOUBLE_EQ(text_named("2-0").x, X + 13 * 144) << "B stays where its template puts it";
    const drawn_text c = text_named("3-0");
    EXPECT_TRUE(std::fabs(c.y - word.y) >= 160 || c.x >= word.x + 9 * 144) << "C moved off the word: " << c.x << " " << c.y;
}

TEST_F(placement_test, spiral_lines_of_spr) {
    bendfieldset f = fields_of("SPR", {{1, "   5000"}, {6, "   3000"}, {2, "   2000"}, {8, "   1000"}, {4, "   7000"}});
    place(f);
    const drawn_text one = text_named("X TRN BOT= 5    TURNS TOP= 3");
    EXPECT_DOUBLE_EQ(one.x, X + 12 * 144);
    EXPECT_DOUBLE_EQ(one.y, Y - 2.5 * 144 + 9 * 160);
    EXPECT_DOUBLE_EQ(text_named("TURNS BOT= 2   X TRN TOP= 1").y, Y - 1.5 * 144 + 9 * 160);
    EXPECT_DOUBLE_EQ(text_named("TURNS MID=7").y, Y - 0.5 * 144 + 9 * 160);
    VSPrinter().startdoc();
    cfg.parmline377 = true;
    f = fields_of("SPR", {{4, "   7000"}});
    place(f);
    const drawn_text mid = text_named("TURNS MID=7");
    EXPECT_DOUBLE_EQ(mid.x, X + 22 * 144);
    EXPECT_DOUBLE_EQ(mid.y, Y + 1.5 * 144 + 9 * 160);
}

TEST_F(placement_test, without_its_own_picture_the_type_and_optionally_the_list) {
    bendfieldset f = fields_of("Q5", {{1, "   1000"}, {2, "   2000"}, {0, "30"}});
    place(f, 1, false);
    ASSERT_EQ(drawn_texts().size(), 1u);
    const drawn_text label = text_named("TYPE Q5 ");
    EXPECT_DOUBLE_EQ(label.x, X - 144);
    EXPECT_DOUBLE_EQ(label.y, Y + 160 - 108);

    VSPrinter().startdoc();
    cfg.parmline559 = true;
    f = fields_of("Q5", {{1, "   1000"}, {2, "   2000"}, {0, "30"}});
    place(f, 1, false);
    const std::vector<drawn_text> t = drawn_texts();
    ASSERT_EQ(t.size(), 4u);
    const char* lines[] = {"R= 30", "A= 1-0", "B= 2-0"};
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(t[static_cast<std::size_t>(n - 1)].text, lines[n - 1]);
        EXPECT_DOUBLE_EQ(t[static_cast<std::size_t>(n - 1)].x, X - 144 + 1584);
        EXPECT_NEAR(t[static_cast<std::size_t>(n - 1)].y, Y + (n + 1) * 240.0 - 36 - 172.8, 1e-9);
    }
}

// On a smaller picture the list is as much smaller, in the values' font, and stays on the
// picture: at half scale its lines stand inside the picture's box, not out past it into the
// tag's texts and symbol beside the picture.
TEST_F(placement_test, the_list_of_a_smaller_picture_stays_on_it) {
    cfg.parmline559 = true;
    bendfieldset f = fields_of("Q5", {{1, "   1000"}, {2, "   2000"}, {3, "   3000"}, {4, "   4000"}, {5, "   5000"},
                                      {6, "   6000"}, {7, "   7000"}, {8, "   8000"}});
    place(f, 0.5, false);
    int lines = 0;
    for (const print_item& it : VSPrinter().pages().back().items) {
        if (it.kind != item_kind::text || it.text.find('=') == std::string::npos) continue;
        ++lines;
        SCOPED_TRACE(it.text);
        EXPECT_EQ(it.fontsize, 6);
        const std::optional<print_box> b = print_item_box(it);
        ASSERT_TRUE(b);
        EXPECT_GE(b->x1, X - 0.5 * 288);
        EXPECT_LE(b->x2, X + 0.5 * 162 * 24);
        EXPECT_GE(b->y1, Y);
        EXPECT_LE(b->y2, Y + 0.5 * 11 * 160 + 20);
    }
    EXPECT_EQ(lines, 8);
    // Nor does the type label run through a line of the list.
    const std::vector<print_item>& items = VSPrinter().pages().back().items;
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const std::optional<print_box> a = print_item_box(items[i]), b = print_item_box(items[j]);
            if (!a || !b || items[i].kind != item_kind::text || items[j].kind != item_kind::text) continue;
            const bool label = items[i].text.rfind("TYPE", 0) == 0 || items[j].text.rfind("TYPE", 0) == 0;
            if (label) {
                EXPECT_FALSE(a->x1 < b->x2 && b->x1 < a->x2 && a->y1 < b->y2 && b->y1 < a->y2)
                    << items[i].text << " over " << items[j].text;
            }
        }
}

// A value keeps 0.04 inch (58 twips) between its line and a symbol on the page, or the place
// kept for the symbol the tag draws after its picture; with no clear place at its size it is
// set smaller; with none at any size it keeps its own (and the symbol moves instead).
TEST_F(placement_test, values_keep_clear_of_a_symbol_and_of_the_place_kept_for_one) {
    settagfont();
    const double w = VSPrinter().textwidth("1-6"), h = VSPrinter().textheight();
    VSPrinter().set_fontsize(12 * 0.85);
    const double wsmall = VSPrinter().textwidth("1-6"), hsmall = VSPrinter().textheight();
    const double ax = X + 288, ay = Y + 160; // A's place on type 80
    // The hole a smaller A fits in at its place, and the kept boxes round it.
    const double hx1 = ax - 1 - 58, hy1 = ay - 1 - 58, hx2 = ax + wsmall + 1 + 58, hy2 = ay + hsmall + 1 + 58;
    ASSERT_GT(w, wsmall + 2);
    enum class what { kept, symbol, hole, everywhere };
    for (const what c : {what::kept, what::symbol, what::hole, what::everywhere}) {
        SCOPED_TRACE(static_cast<int>(c));
        VSPrinter().startdoc();
        std::vector<std::unique_ptr<picturekeepclear>> kept;
        std::vector<print_box> away; // what A keeps clear of
        if (c == what::kept) {
            kept.push_back(std::make_unique<picturekeepclear>(ax, ay, ax + w, ay + h));
            away.push_back({ax, ay, ax + w, ay + h});
        } else if (c == what::symbol) {
            const std::optional<symbolgrid> grid = encodepdf417("BF2D@Hj@Gl400@w0@C70@\r\n", 3, 2);
            ASSERT_TRUE(grid);
            drawsymbol(VSPrinter(), *grid, ax, ay, 14.4);
            away.push_back(*print_item_box(VSPrinter().pages().back().items.front()));
        } else if (c == what::hole) {
            for (const print_box& b : {print_box{-1e5, -1e5, hx1, 1e5}, print_box{hx2, -1e5, 1e5, 1e5},
                                       print_box{hx1, -1e5, hx2, hy1}, print_box{hx1, hy2, hx2, 1e5}}) {
                kept.push_back(std::make_unique<picturekeepclear>(b.x1, b.y1, b.x2, b.y2));
                away.push_back(b);
            }
        } else {
            kept.push_back(std::make_unique<picturekeepclear>(-1e5, -1e5, 1e5, 1e5));
        }
        bendfieldset f = fields_of("80", {{1, "   1060"}});
        place(f);
        const std::vector<print_item>& items = VSPrinter().pages().back().items;
        const auto a = std::find_if(items.begin(), items.end(), [](const print_item& it) { return it.text == "1-6"; });
        ASSERT_NE(a, items.end());
        const print_box b = *print_item_box(*a);
        for (const print_box& o : away) {
            const double dx = std::max({0.0, o.x1 - b.x2, b.x1 - o.x2}), dy = std::max({0.0, o.y1 - b.y2, b.y1 - o.y2});
            EXPECT_GE(std::hypot(dx, dy), 58 - 1e-6) << "A at " << a->x1 << ", " << a->y1;
        }
        EXPECT_EQ(a->fontsize < 12, c == what::hole) << a->fontsize;
        if (c == what::hole || c == what::everywhere) {
            EXPECT_DOUBLE_EQ(a->x1, ax);
            EXPECT_DOUBLE_EQ(a->y1, ay);
        } else {
            EXPECT_FALSE(a->x1 == ax && a->y1 == ay) << "A moved";
        }
    }
}

// The texts a layout drew on the page are kept clear of as the page holds them when the
// picture is placed: one drawn after an earlier picture of the page too, none of a page or a
// document before.
TEST_F(placement_test, values_keep_clear_of_the_texts_their_page_holds_when_placed) {
    const double ax = X + 288, ay = Y + 160; // A's place on type 80
    auto layouttext = [&] {
        settagfont();
        VSPrinter().set_currentx(ax);
        VSPrinter().set_currenty(ay);
        VSPrinter().text("JOB 99");
    };
    // A new page's first items, far from the picture, as many as the page before held.
    auto fartexts = [&] {
        for (int n = 0; n < 40; ++n) {
            VSPrinter().set_currentx(X + 9000);
            VSPrinter().set_currenty(Y + 100 * n);
            VSPrinter().text("FAR");
        }
    };
    struct pagecase {
        const char* name;
        bool keptclear;
        std::function<void()> before; // on a new document, before the picture at (X, Y)
    };
    const pagecase cases[] = {
        {"drawn on the page", true, layouttext},
        {"drawn after an earlier picture of the page", true,
         [&] {
             bendfieldset other = fields_of("80", {{1, "   1060"}});
             picturerows r = emptypicturerows();
             std::string letters;
             placebenddimensions(other, true, r, X + 6000, Y, false, nullptr, letters, 1, true, false);
             layouttext();
         }},
        {"on the page before", false,
         [&] {
             layouttext();
             bendfieldset earlier = fields_of("80", {{1, "   1060"}});
             place(earlier);
             VSPrinter().newpage();
             fartexts();
         }},
        {"in the document before", false,
         [&] {
             layouttext();
             bendfieldset earlier = fields_of("80", {{1, "   1060"}});
             place(earlier);
             VSPrinter().startdoc();
             fartexts();
         }},
    };
    for (const pagecase& c : cases) {
        SCOPED_TRACE(c.name);
        VSPrinter().startdoc();
        c.before();
        bendfieldset f = fields_of("80", {{1, "   1060"}});
        place(f);
        const std::vector<print_item>& items = VSPrinter().pages().back().items;
        const auto a = std::find_if(items.rbegin(), items.rend(), [](const print_item& it) { return it.text == "1-6"; });
        ASSERT_NE(a, items.rend());
        EXPECT_EQ(a->x1 != ax || a->y1 != ay, c.keptclear) << "A at " << a->x1 << ", " << a->y1;
    }
}

TEST_F(placement_test, custom_shapes_place_by_their_letters_or_list_them) {
    shaperec shape{};
    shape.shapetype = "Z1";
    shape.shapex12 = "AB";
    shape.shapex6[1] = "A0104S";
    shape.shapex6[3] = "b0208e";
    EXPECT_EQ(customshapetemplate(shape), " Z1010104S020208E");
    bendfieldset f = fields_of("Z1", {{1, "   1000"}, {2, "   2000"}});
    picturerows r = emptypicturerows();
    std::string letters = shape.shapex12.str();
    placebenddimensions(f, false, r, X, Y, true, &shape, letters, 1, true, false);
    EXPECT_DOUBLE_EQ(text_named("1-0").x, X + 2 * 144);
    EXPECT_DOUBLE_EQ(text_named("2-0").x, X + (8 - 3 + 1 - 2) * 144);
    text_named("TYPE Z1 ");

    // An entry that ends in neither S nor E: no template, the list of the shape's letters.
    for (const char* bad : {"A0104X", "A010", "X0104S"}) {
        VSPrinter().startdoc();
        shape.shapex6[1] = bad;
        EXPECT_EQ(customshapetemplate(shape), "") << bad;
        f = fields_of("Z1", {{1, "   1000"}, {2, "   2000"}});
        letters = shape.shapex12.str();
        placebenddimensions(f, false, r, X, Y, true, &shape, letters, 1, true, false);
        const drawn_text a = text_named("A= 1-0");
        EXPECT_DOUBLE_EQ(a.x, X - 144);
        EXPECT_DOUBLE_EQ(a.y, Y + 2 * 240 - 36);
        EXPECT_DOUBLE_EQ(text_named("B= 2-0").y, Y + 3 * 240 - 36);
    }
}

TEST_F(placement_test, erase_regions_clear_the_bytes_of_blank_dimensions) {
    bendfieldset f = fields_of("80", {{2, "   1000"}, {7, "   2000"}}); // A blank
    picturerows r = emptypicturerows();
    for (int j = 1; j <= 10; ++j) r[static_cast<std::size_t>(j)].assign(160, '\xFF');
    std::string letters;
    placebenddimensions(f, true, r, X, Y, false, nullptr, letters, 1, false, false);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(r[static_cast<std::size_t>(j)].substr(0, 18), std::string(18, '\0')) << j;
        EXPECT_EQ(r[static_cast<std::size_t>(j)][18], '\xFF') << j;
    }
    EXPECT_EQ(r[4], std::string(160, '\xFF')) << "rows of given dimensions stay";
    EXPECT_TRUE(drawn_texts().empty()) << "nothing printed without printvalues";

    f = fields_of("80", {{1, "   1000"}, {2, "   1000"}}); // G blank: rows 4-10, columns 1-42
    for (int j = 1; j <= 10; ++j) r[static_cast<std::size_t>(j)].assign(160, '\xFF');
    placebenddimensions(f, true, r, X, Y, false, nullptr, letters, 1, false, false);
    EXPECT_EQ(r[3], std::string(160, '\xFF'));
    EXPECT_EQ(r[10].substr(0, 42), std::string(42, '\0'));
    EXPECT_EQ(r[10][42], '\xFF');
}

// A value whose place would stand on dots takes another: a byte 32 is dots wherever it stands
// in its row (the picture draws it), also as the row's last byte.
TEST_F(placement_test, a_value_moves_off_the_dots_of_a_row_ending_in_a_blank_byte) {
    struct placed {
        double x, y;
        char dots;
    };
    auto placewith = [&](bool fardot) {
        VSPrinter().startdoc();
        // B and G given, so that no erase region clears the dots.
        bendfieldset f = fields_of("80", {{1, "   1060"}, {2, "   2000"}, {7, "   3000"}});
        picturerows r = emptypicturerows();
        r[1][14] = ' '; // under "1-6" at column 15
        if (fardot) r[1][59] = '\x01';
        std::string letters;
        placebenddimensions(f, true, r, X, Y, false, nullptr, letters, 1, true, false);
        const drawn_text t = text_named("1-6");
        return placed{t.x, t.y, r[1][14]};
    };
    const placed inside = placewith(true), atend = placewith(false);
    ASSERT_TRUE(inside.x != X + 288 || inside.y != Y + 160 || inside.dots == '\0')
        << "the value left its place or the dots under it";
    EXPECT_DOUBLE_EQ(atend.x, inside.x);
    EXPECT_DOUBLE_EQ(atend.y, inside.y);
    EXPECT_EQ(atend.dots, inside.dots);
}

// A picture's strokes are ink a value keeps clear of: on a picture of dots everywhere but one
// clear window, the value moves into the window, far across the picture or set smaller where
// it is too narrow for the value's size, rather than print over dots it takes out.
TEST_F(placement_test, a_value_takes_a_clear_window_before_it_takes_dots_out) {
    printdoc& doc = VSPrinter();
    settagfont();
    const double points = doc.fontsize();
    const std::optional<printdoc::inkbox> ink = doc.textink("1-6");
    ASSERT_TRUE(ink);
    const double width = ink->x2 - ink->x1;
    // A window of n dot columns taken out leaves 24 n + 4 twips clear between the dots left;
    // the value needs its width and 10 twips each side.
    const int fullcolumns = static_cast<int>(std::ceil((width + 16) / 24)) + 4; // room for a step of 48
    const int narrowcolumns = static_cast<int>(std::ceil((0.85 * width + 16) / 24)) + 1;
    ASSERT_LT(24 * narrowcolumns + 4, width + 20) << "the narrow window is too narrow for the value's size";
    struct windowcase {
        const char* name;
        int firstcolumn, columns;
        bool smaller;
    };
    for (const windowcase& c : {windowcase{"by its place, too narrow for its size", 10, narrowcolumns, true},
                                windowcase{"far across the picture", 110, fullcolumns, false}}) {
        SCOPED_TRACE(c.name);
        doc.startdoc();
        picturerows r = emptypicturerows();
        for (std::size_t j = 1; j <= 10; ++j) r[j].assign(picturecolumns, '\xFF');
        // Dot rows 9 to 32 (Y + 180 to Y + 640, the first four of row 1 to 4) of the window's columns taken out.
        for (int col = c.firstcolumn; col < c.firstcolumn + c.columns; ++col)
            for (int d = 9; d <= 32; ++d) {
                const int j = (d - 1) / 8, k = 8 * j + 8 - d;
                char& byte = r[static_cast<std::size_t>(j)][static_cast<std::size_t>(col - 1)];
                byte = static_cast<char>(static_cast<unsigned char>(byte) & ~(1u << k));
            }
        const picturerows before = r;
        // B and G given, so that no erase region clears the dots.
        bendfieldset f = fields_of("80", {{1, "   1060"}, {2, "   2000"}, {7, "   3000"}});
        std::string letters;
        placebenddimensions(f, true, r, X, Y, false, nullptr, letters, 1, true, false);
        const drawn_text t = text_named("1-6");
        doc.set_fontsize(t.size);
        const std::optional<printdoc::inkbox> at = doc.textink("1-6");
        ASSERT_TRUE(at);
        // No dot of the picture as it was drawn for lies under the value's letters.
        int under = 0;
        for (std::size_t j = 1; j <= 10; ++j)
            for (std::size_t col = 1; col <= picturecolumns; ++col)
                for (int k = 0; k < 8; ++k) {
                    if (!(static_cast<unsigned char>(before[j][col - 1]) & (1u << k))) continue;
                    const double dx = X + 24.0 * static_cast<double>(col), dy = Y + 20.0 * (8.0 * static_cast<double>(j) + 8 - k);
                    under += dx + 10 > t.x + at->x1 && dx - 10 < t.x + at->x2 && dy + 10 > t.y + at->y1 &&
                             dy - 10 < t.y + at->y2;
                }
        EXPECT_EQ(under, 0) << "at (" << t.x << ", " << t.y << ") size " << t.size;
        if (c.smaller) EXPECT_LT(t.size, points);
        else EXPECT_DOUBLE_EQ(t.size, points);
    }
}

// The arc 9 sets its radius R at column 25 of row 6: an imperial radius in the fixed
// feet-inch form reads as its picture text, a metric one keeps its millimetres.
TEST_F(placement_test, the_radius_reads_as_the_other_dimensions_do) {
    struct {
        const char* given;
        const char* printed;
    } cases[] = {{"   500 ", "5-0"}, {"   0063", "6\xBE\""}, {"900", "900"}};
    cfg.labelstring3 = "\xBE";
    for (const auto& c : cases) {
        VSPrinter().startdoc();
        bendfieldset f = fields_of("9", {{0, c.given}, {2, "   6080"}});
        place(f);
        const drawn_text r = text_named(c.printed);
        EXPECT_DOUBLE_EQ(r.x, X + 23 * 144) << c.given;
        EXPECT_DOUBLE_EQ(r.y, Y + 6 * 160) << c.given;
        EXPECT_EQ(f[0], c.printed) << "the set holds the picture text of R too";
    }
}

// A value whose letters at its template's place would reach past the picture's box (where a
// layout may draw its cell's rule or have the tag's edge) takes the nearest place inside it.
TEST_F(placement_test, a_value_ends_inside_the_picture_across) {
    for (const double scale : {1.0, 0.8}) {
        VSPrinter().startdoc();
        bendfieldset f = fields_of("9", {{0, "  10110"}, {2, "   6080"}});
        place(f, scale);
        const drawn_text r = text_named("10-11");
        // In the font the value printed in: the tag font at full scale, bold Arial 8 below.
        if (scale > 0.9) settagfont();
        else setboldarialfont(8, 0);
        const std::optional<printdoc::inkbox> ink = VSPrinter().textink("10-11");
        ASSERT_TRUE(ink);
        const double right = X + (picturecolumns + 2) * 24 * scale - 20; // the box less 1/72 inch
        const double step = 48 * scale;
        EXPECT_DOUBLE_EQ(r.y, Y + 6 * 160 * scale) << "moved across only, at scale " << scale;
        EXPECT_LE(r.x + ink->x2, right) << "at scale " << scale;
        EXPECT_GT(r.x + ink->x2 + step, right) << "the nearest place, at scale " << scale;
    }
}

TEST_F(placement_test, the_tables_fill_once_and_again_for_the_bar_dependent_types) {
    bendfieldset f = fields_of("4", {});
    place(f);
    place(f);
    EXPECT_EQ(rows.fills, 1);
    EXPECT_EQ(rows.refreshes, 1);
    f = fields_of("3A", {});
    place(f);
    EXPECT_EQ(rows.fills, 2) << "a 3A bar fills the tables again";
    EXPECT_EQ(dimtemplates().templates[100].substr(0, 3), " 80");
}

TEST(placement_without_data, found_pictures_list_their_given_values) {
    VSPrinter().startdoc();
    bendfieldset f = fields_of("80", {{1, "   1000"}});
    picturerows r = emptypicturerows();
    std::string letters;
    placebenddimensions(f, true, r, X, Y, false, nullptr, letters, 1, true, false);
    EXPECT_DOUBLE_EQ(text_named("A= 1-0").x, X - 144 + 1584);
}

TEST(dim_text_for_picture, short_texts_with_fractions_and_marks) {
    cfg.labelstring1 = "\xBD";
    cfg.labelstring2 = "\xBC";
    cfg.labelstring3 = "\xBE";
    struct {
        const char* text;
        const char* type;
        const char* picture;
    } cases[] = {
        {"   3031", "2", "3-3\xBC"},
        {"  12062", "2", "12-6\xBD"},
        {"  10103", "2", "10-10\xBE"},
        {"   3000", "2", "3-0"},
        {"   0063", "2", "6\xBE\""},
        {"   0003", "2", "\xBE\""},
        {"   0000", "2", ""},
        {"FB   3031", "2", "FB3-3\xBC"},
        {"CR   3031FB", "2", "CR3-3\xBC"},
        {"FB   3031CR", "2", "CR3-3\xBC"},
        {"FB", "2", "FB"},
        {"", "2", ""},
        // Millimetres keep their figures.
        {"1200", "2", "1200"},
        {"2200FB", "2", "FB2200"},
    };
    for (const auto& c : cases) EXPECT_EQ(dimtextforpicture(c.text, c.type), c.picture) << c.text;

    cfg.parmline515 = true;
    EXPECT_EQ(dimtextforpicture("   3031", "S1"), "39\xBC\"") << "S types in inches";
    EXPECT_EQ(dimtextforpicture("   3030", "T5"), "39\"");
    EXPECT_EQ(dimtextforpicture("   3031", "2"), "3-3\xBC");

    tagoptionoff = true;
    EXPECT_EQ(dimtextforpicture("FB1.500", "2"), "FB1.500") << "metric texts as they come";
    tagoptionoff = false;
    cfg.sitecode101 = true;
    EXPECT_EQ(dimtextforpicture("   3031", "2"), "3-3") << "no fractions for site 101";
}

} // namespace
} // namespace tlv::test
