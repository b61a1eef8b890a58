// Tag style 41 as drawn on the page: the top row, the left column and the stub, the heading and
// coating line, the names block, the variations and the codes block (item lines, the BVBS
// symbol, the bend picture and the QR codes).
#include "tags/cardtags.h"

#include "bvbs/bcgeometry.h"
#include "bvbs/bvbsrecord.h"
#include "common/text.h"
#include "pictures/bendshape.h"
#include "platform/printers.h"
#include "store/letterheads.h"
#include "support/fake_printers.h"
#include "support/page_boxes.h"
#include "support/symbol_reader.h"
#include "tags/cardtag_fixture.h"
#include "tags/tagbarcode.h"
#include "tags/taghelpers.h"

#include <QTemporaryDir>

using namespace tlv;
using tlv::test::at;
using tlv::test::cardboldwidth;

namespace {

struct TagStyle41 : test::CardTagTest {
    int style() const override { return 41; }
    void draw() {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle41(copy, b, true);
    }
    // The corner is (1, 1) tenths with both offsets 0.
    static double x(double dx) { return at(1 + dx); }
    // A top-row text at `points` where it fits before `end` tenths from the corner (half a
    // tenth before the next cell), else smaller so that it ends there.
    const print_item* toprow(std::string_view value, double points, double dx, double end, double dy = 1) const {
        for (const print_item* it : texts(value)) {
            if (it->y1 != y(dy)) continue;
            const double room = end - 0.5 - dx;
            if (cardboldwidth(value, points) <= room) {
                EXPECT_EQ(it->fontsize, points) << value << " fits its cell";
            } else {
                EXPECT_LT(it->fontsize, points) << value;
                EXPECT_LE(cardboldwidth(value, it->fontsize), room + 0.01) << value << " ends in its cell";
            }
            return it;
        }
        return nullptr;
    }
    static double y(double dy) { return at(1 + dy); }
};

// Where the quantity's cell begins for its length; the size's cell begins at 2.1 inches.
double q_dx(std::string_view quantity) { return quantity.size() >= 5 ? 12 : quantity.size() == 4 ? 13 : 14; }

TEST_F(TagStyle41, QuantityPlacedByItsLength) {
    const struct {
        const char* quantity;
        double offsety; // inches
        double x;       // twips
    } cases[] = {
        {"12", 0, (1 + 14) * 144},
        {"1234", 0, (1 + 13) * 144},
        {"12345", 0, (1 + 12) * 144},
        {"123456", 0, (1 + 12) * 144},
        // The corner at 0.5 tenths: 14.5 goes to the even 14.
        {"12", 0.05, 14 * 144},
        {"12", 0.15, 14 * 144}, // -0.5 + 14 = 13.5, to 14
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " at " + std::to_string(c.offsety));
        SetUp();
        cfg.tagoffsety = c.offsety;
        settagfield(f, 2, c.quantity);
        draw();
        const print_item* q = toprow(c.quantity, 24, q_dx(c.quantity), 21);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->x1, c.x);
        EXPECT_EQ(q->y1, y(1));
        EXPECT_TRUE(q->bold);
    }
}

TEST_F(TagStyle41, TopRowLengthsAndMark) {
    const struct {
        int field;
        const char* value;
        int variation;
        double points, dx, dy, end;
    } cases[] = {
        // The cut length ends before the quantity, the length before the mark (the mark before
        // the card's side); 4102 swaps the length and the mark.
        {38, "62-48", 0, 24, 2.0, 1, 14},
        {38, "162-48", 0, 24, 0.3, 1, 14},
        {4, "20-06", 0, 24, 35.2, 1, 45},
        {4, "120-06", 0, 20, 35.2, 1, 45},
        {4, "5-06", 0, 24, 36, 1, 45},
        {4, "20-06", 4102, 24, 48.2, 1, 58},
        {4, "120-06", 4102, 20, 48.2, 1, 58},
        {4, "5-06", 4102, 24, 49, 1, 58},
        {5, "A1", 0, 24, 48, 1, 58},
        {5, "WWWWW", 0, 18, 46, 1.75, 58},
        {5, "A1", 4102, 24, 38, 1, 48},
        {5, "WWWWW", 4102, 18, 36, 1.75, 48},
    };
    ASSERT_GT(cardboldwidth("WWWWW", 24), 10);
    ASSERT_LE(cardboldwidth("A1", 24), 10);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " in " + std::to_string(c.variation));
        SetUp();
        cfg.tagvariation = c.variation;
        settagfield(f, static_cast<std::size_t>(c.field), c.value);
        draw();
        const print_item* it = toprow(c.value, c.points, c.dx, c.end, c.dy);
        ASSERT_TRUE(it);
        EXPECT_EQ(it->x1, x(c.dx));
        EXPECT_EQ(it->y1, y(c.dy));
    }
}

TEST_F(TagStyle41, GradeAndEpoxy) {
    const struct {
        const char* grade;
        const char* coating;
        const char* printed;
        double dx;
    } cases[] = {
        {"2", "BLACK", "2", 30},
        {"40", "BLACK", "40", 28.5},
        {"60", "Epoxy coated", "60E", 28.5},
        {"1.5", "", "1.5", 30},
        {"A615", "", "A615", 28.5}, // not a number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        SetUp();
        settagfield(f, 36, c.grade);
        settagfield(f, 33, c.coating);
        draw();
        const print_item* g = toprow(c.printed, 24, c.dx, 35); // before the length's cell
        ASSERT_TRUE(g);
        EXPECT_EQ(g->x1, x(c.dx));
    }
}

TEST_F(TagStyle41, SizeTexts) {
    const struct {
        const char* field3;
        bool imperial;
        const char* printed;
    } cases[] = {
        {"#5/16", true, "#5"},
        {"5/16", true, "#5"},     // 5 is a rebar size
        {"7/16", true, "7"},      // 7 is not
        {"7/16", false, "16mm"},  // without imperial sizes the part after the "/" decides, and shows
        {"5/22", false, "5"},
        {" 16mm ", true, "16"},
        {"5/8\"", true, "5/8\""}, // a double quote keeps the text
        {"15mm/16", true, "15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field3);
        app.imperialsizes = c.imperial;
        EXPECT_EQ(cardsizetext(c.field3), c.printed);
    }
    app.imperialsizes = true;
    settagfield(f, 3, "#5/16");
    draw();
    ASSERT_TRUE(text("#5", 24));
    EXPECT_EQ(text("#5", 24)->x1, x(22));
    ASSERT_TRUE(text("#5", 8));
    EXPECT_EQ(text("#5", 8)->y1, y(12));
}

TEST_F(TagStyle41, LeftColumnAndStubValues) {
    settagfield(f, 42, "M3");
    draw();
    const struct {
        const char* text;
        double points, dx, dy;
    } cases[] = {
        {"1234", 8, 5.5, 5.5},   {"R12", 8, 5.5, 7},     {"ab", 8, 5.5, 8.5},    {"12", 8, 5.5, 10.5},
        {"#5", 8, 5.5, 12},      {"62-48", 8, 5.5, 13.5}, {"A1", 8, 5.5, 15},    {"60", 8, 5.5, 16.5},
        {"T99", 8, 5.5, 18},     {"1 OF 2", 8, 5.5, 21}, {"120", 8, 5.5, 24},    {"RUN3", 8, 5.5, 29},
        {"**M3**", 8, 5.5, 22.5}, {"7", 8, 5, 31},       {"03/07/26", 8, 7, 34}, {"03/09/26", 8, 7, 35.5},
        {"RUN3", 8, 17, 11.5},   {"1234", 8, 18, 24.5},  {"D-7", 8, 18, 26.375}, {"JK", 8, 32, 24.5},
        {"R12", 8, 30, 26.375},  {"ab", 8, 30, 28.25},   {"1 OF 2", 8, 43, 28.25}, {"120", 8, 43, 30.125},
        {"03/09/26", 8, 43, 32}, {"7", 8, 53, 26.375},   {"**M3**", 8, 53, 31.875}, {"ab", 38, 15, 32.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.dx) + ", " + std::to_string(c.dy));
        bool found = false;
        for (const print_item* it : texts(c.text))
            found = found || (it->fontsize == c.points && it->x1 == x(c.dx) && it->y1 == y(c.dy));
        EXPECT_TRUE(found);
    }
}

TEST_F(TagStyle41, CaptionsOfTheCard) {
    draw();
    const struct {
        const char* caption;
        double dx, dy;
    } cases[] = {
        {"QUANTITY", 14, 0.1667}, {"LENGTH", 37, 0.1667}, {"MARK", 47, 0.1667}, {"BNDL:", 1, 21},
        {"MB:", 1, 22.5},         {"LBS:", 1, 24},        {"TAG#:", 1, 31},     {"RUN DATE:", 1, 34},
        {"SHIP:", 1, 35.5},       {"PIN:", 14, 7},        {"SESSION:", 14, 10}, {"DETAILER:", 26, 24.5},
        {"SHIP:", 39, 32},        {"BIN:", 49, 30.125},   {"MB:", 49, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " at " + std::to_string(c.dy));
        bool found = false;
        for (const print_item* it : texts(c.caption))
            found = found || (it->fontsize == 7 && it->x1 == x(c.dx) && it->y1 == y(c.dy));
        EXPECT_TRUE(found);
    }
}

TEST_F(TagStyle41, QrCodeOnTheStubMovesTheLeftColumn) {
    cfg.jtmqrcodeonstub = true;
    draw();
    const struct {
        const char* caption;
        double dy;
    } captions[] = {{"BNDL:", 20}, {"MB:", 21.3}, {"LBS:", 22.6}, {"RUN:", 23.9},
                    {"TAG#:", 25.2}, {"RUN DATE:", 26.5}, {"SHIP:", 27.8}};
    for (const auto& c : captions) {
        SCOPED_TRACE(c.caption);
        bool found = false;
        for (const print_item* it : texts(c.caption)) found = found || (it->x1 == x(1) && it->y1 == y(c.dy));
        EXPECT_TRUE(found);
    }
    // The tag number as stored, 12 points below the bottom text's 38, in its place.
    const print_item* number = text("TAG #7", 26);
    ASSERT_TRUE(number);
    EXPECT_EQ(number->x1, x(15));
    EXPECT_EQ(number->y1, y(33.5));
    EXPECT_FALSE(text("ab", 38));
    // The short tag number in 12 points beside both "TAG#:" and the stub's "TAG:".
    bool left = false, right = false;
    for (const print_item* it : texts("7")) {
        left = left || (it->fontsize == 12 && it->x1 == x(5) && it->y1 == y(24.7));
        right = right || (it->fontsize == 12 && it->x1 == x(53) && it->y1 == y(25.975));
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
    // The job name line, and no rule at 3.35 inches in the left column.
    ASSERT_TRUE(text("Main Bridge", 16));
    EXPECT_EQ(text("Main Bridge", 16)->x1, x(31));
    for (const print_item* r : kinds(item_kind::rectangle))
        EXPECT_FALSE(r->x1 == 144 && r->x2 == 0.1 * 1440 + 1.2 * 1440 && r->y2 == 0.1 * 1440 + 3.35 * 1440);
}

TEST_F(TagStyle41, QorvinHidesAZeroWeight) {
    for (const char* weight : {"0", "", "120"}) {
        SCOPED_TRACE(weight);
        SetUp();
        app.custswitch56 = true;
        settagfield(f, 35, weight);
        draw();
        const bool shown = std::string(weight) == "120";
        EXPECT_EQ(texts("LBS:").size(), shown ? 2u : 0u);
        EXPECT_EQ(texts("120").size(), shown ? 2u : 0u);
        EXPECT_TRUE(texts("0").empty());
        EXPECT_TRUE(texts("BNDL:").size() == 1); // only the stub's
    }
}

TEST_F(TagStyle41, QorvinHeadingFromItsSettings) {
    app.custswitch56 = true;
    cfg.qorvintownline = "Harbor City";
    draw();
    for (const auto& [line, dy] : {std::pair{"Qorvin Supply Inc", 33.5}, std::pair{"Harbor City", 34.9}}) {
        SCOPED_TRACE(line);
        const print_item* it = text(line, 10);
        ASSERT_TRUE(it);
        EXPECT_EQ(it->x1, x(49 - cardboldwidth(line, 10) / 2));
        EXPECT_EQ(it->y1, y(dy));
    }
    // Names with the job name between, from 9 points.
    ASSERT_TRUE(text("Main Bridge", 9));
    EXPECT_EQ(text("Main Bridge", 9)->y1, y(30.75));
    EXPECT_EQ(text("Acme Steel", 9)->y1, y(29.5));
    EXPECT_EQ(text("Footings", 9)->y1, y(32.0));
}

TEST_F(TagStyle41, LetterheadHeading) {
    comptable(1, 1) = "Steelco";
    comptable(1, 4) = "Ph. 123";
    curjobline.companyindex = 1;
    draw();
    const print_item* heading = text("Steelco  123", 8);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->x1, x(57 - cardboldwidth("Steelco  123", 8)));
    EXPECT_EQ(heading->y1, y(22.5));
    SetUp();
    app.custswitch46 = true;
    comptable(1, 1) = "Steelco";
    curjobline.companyindex = 1;
    draw();
    for (const auto& it : items()) EXPECT_EQ(it.text.find("Steelco"), std::string::npos);
}

TEST_F(TagStyle41, CoatingLine) {
    const struct {
        bool sent, qorvin;
        int variation;
        const char* line;
    } cases[] = {
        {true, false, 0, "SENT 03/07/26 E PIN: 4"},
        {false, false, 0, "E PIN: 4"},
        {false, true, 0, "E"},
        {false, false, 4105, "E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        SetUp();
        app.custswitch24 = c.sent;
        app.custswitch56 = c.qorvin;
        cfg.tagvariation = c.variation;
        settagfield(f, 33, "E");
        settagfield(f, 94, "4");
        draw();
        const print_item* it = text(c.line, 8);
        ASSERT_TRUE(it);
        EXPECT_EQ(it->x1, x(57 - cardboldwidth(c.line, 8)));
        EXPECT_EQ(it->y1, y(21));
    }
}

TEST_F(TagStyle41, RunDateUnlessSwitch23Alone) {
    for (auto [s23, s24, shown] : {std::tuple{false, false, true}, std::tuple{true, false, false},
                                   std::tuple{true, true, true}}) {
        SCOPED_TRACE(std::to_string(s23) + std::to_string(s24));
        SetUp();
        app.custswitch23 = s23;
        app.custswitch24 = s24;
        draw();
        EXPECT_EQ(!texts("RUN DATE:").empty(), shown);
        EXPECT_EQ(text("03/07/26", 8) != nullptr, shown);
    }
}

// The names block as an office types it, three lines close or two apart: each name's
// descenders, a slashed O and the tail of Q keep white from the name under it, as the ring of
// an A does from the name over it, and names of capitals keep their size.
TEST_F(TagStyle41, NamesOfSmallLettersKeepWhiteBetweenThem) {
    const struct {
        bool close;
        const char* customer;
        const char* job;
        const char* usage;
        double points; // of capitals
    } cases[] = {
        {false, "Lindqvist-\xD8" "degaard Anlegg", "Main Bridge", "Reservoir Walls, Piers and Bas", 0},
        {true, "Quigley Supply", "\xC5sgate Jetty Approach", "Piers and Quay", 0},
        {false, "ACME STEEL", "MAIN BRIDGE", "FOOTINGS", 12},
        {true, "ACME STEEL", "MAIN BRIDGE", "FOOTINGS", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.customer);
        SetUp();
        app.custswitch56 = c.close;
        settagfield(f, 6, c.customer);
        settagfield(f, 7, c.job);
        settagfield(f, 8, c.usage);
        draw();
        std::vector<const print_item*> names;
        for (const char* name : c.close ? std::vector{c.customer, c.job, c.usage} : std::vector{c.customer, c.usage}) {
            const auto found = texts(name);
            ASSERT_FALSE(found.empty()) << name;
            names.push_back(found.front());
        }
        for (std::size_t i = 0; i + 1 < names.size(); ++i) {
            EXPECT_GE(ink_box(*names[i + 1])->y1 - ink_box(*names[i])->y2, 5) << names[i]->text;
            if (c.points > 0) {
                EXPECT_EQ(names[i]->fontsize, c.points) << names[i]->text;
            }
        }
    }
}

TEST_F(TagStyle41, Variation4105NamesLine) {
    cfg.tagvariation = 4105;
    settagfield(f, 6, "Acme Steel and Wire of the Northern Counties");
    settagfield(f, 8, "Footings and piers");
    draw();
    const std::string line = "*AB* ACME STEEL AND WIRE OF THE NORTHERN COUNTIES FOOTINGS AND PIERS";
    double expected = 25;
    while (cardboldwidth(line, expected) >= 43) --expected;
    ASSERT_LT(expected, 25);
    const auto lines = texts(line);
    ASSERT_EQ(lines.size(), 2u);
    for (const print_item* it : lines) {
        EXPECT_EQ(it->fontsize, expected);
        EXPECT_EQ(it->x1, x(14));
        EXPECT_EQ(it->y1, y(32));
    }
    ASSERT_TRUE(text("Main Bridge", 18));
    EXPECT_EQ(text("Main Bridge", 18)->y1, y(35));
    ASSERT_TRUE(text("03/09/26", 8));
    bool shipat53 = false;
    for (const print_item* it : texts("03/09/26")) shipat53 = shipat53 || (it->x1 == x(53) && it->y1 == y(36));
    EXPECT_TRUE(shipat53);
    EXPECT_FALSE(text("ab", 38)); // no bottom text
    EXPECT_TRUE(texts("PIN:").empty());
}

TEST_F(TagStyle41, BottomText) {
    app.custswitch60 = true;
    settagfield(f, 61, "Red");
    draw();
    const print_item* it = text("ab R12", 38);
    ASSERT_TRUE(it);
    EXPECT_EQ(it->x1, x(15));
    EXPECT_EQ(it->y1, y(32.75));
    EXPECT_EQ(it->colour, 0);
    EXPECT_EQ(VSPrinter().colormode(), 2);
    // Variation 4102 fits it to 16 tenths from 38 points.
    SetUp();
    cfg.tagvariation = 4102;
    tagrunlist2(1, 2) = "WIDEWIDE";
    draw();
    double expected = 38;
    while (cardboldwidth("WIDEWIDE", expected) > 16) --expected;
    ASSERT_LT(expected, 38);
    ASSERT_TRUE(text("WIDEWIDE", expected));
}

TEST_F(TagStyle41, StraightBarLength) {
    settagfield(f, 14, "STR");
    settagfield(f, 4, "20-06");
    bend[12] = "STR";
    draw();
    // No geometry, so no bar code: the length at 35 tenths, dy 13, in the tag font.
    bool found = false;
    for (const print_item* it : texts("20-06"))
        found = found || (it->fontsize != 24 && it->x1 == 36 * 144 && it->y1 == 14 * 144);
    EXPECT_TRUE(found);
    SetUp();
    settagfield(f, 58, "CHAIRS");
    bend[12] = "STR";
    draw();
    for (const print_item* it : texts("20-06")) EXPECT_EQ(it->fontsize, 24);
}

// The codes block.

TEST_F(TagStyle41, ItemLinesInPlaceOfTheCodes) {
    cfg.jobtrackerused = true;
    settagfield(f, 58, "ACCESSORY");
    settagfield(f, 59, "CHAIRS");
    settagfield(f, 60, "BOX OF 50");
    draw();
    const struct {
        const char* text;
        double y;
    } lines[] = {{"ACCESSORY", 1 + 11.669}, {"CHAIRS", 1 + 15.003}, {"BOX OF 50", 1 + 18.337}};
    for (const auto& l : lines) {
        SCOPED_TRACE(l.text);
        ASSERT_EQ(texts(l.text).size(), 1u);
        EXPECT_EQ(texts(l.text)[0]->x1, 24 * 144);
        EXPECT_NEAR(texts(l.text)[0]->y1, l.y * 144, 0.01);
    }
    EXPECT_TRUE(kinds(item_kind::bars).empty());
    // Nothing of the bend picture: the items are those of the card without the codes.
    const std::size_t with = items().size();
    SetUp();
    settagfield(f, 58, "ACCESSORY");
    draw();
    EXPECT_EQ(items().size(), with);
}

// Items of the bend picture drawn alone at (x, y) twips.
std::vector<print_item> picturealone(tagbendset bend, std::int32_t x, std::int32_t y, double scale) {
    release_VSPrinter();
    VSPrinter().startdoc();
    if (scale == 1)
        drawbendshapedefault(bend, x, y);
    else
        drawbendshape(bend, x, y, scale, false, true, "");
    std::vector<print_item> out = VSPrinter().pages().back().items;
    release_VSPrinter();
    return out;
}

bool holds(const std::vector<print_item>& page, const std::vector<print_item>& part) {
    for (const auto& p : part) {
        bool found = false;
        for (const auto& it : page)
            found = found || (it.kind == p.kind && it.x1 == p.x1 && it.y1 == p.y1 && it.x2 == p.x2 &&
                              it.y2 == p.y2 && it.text == p.text);
        if (!found) return false;
    }
    return true;
}

TEST_F(TagStyle41, HiddenBarCodesPictureAloneAndTheQrCodeStays) {
    hidebarcodes = true;
    cfg.jobtrackerused = true;
    draw();
    const std::vector<print_item> page = items();
    const auto bars = kinds(item_kind::bars);
    ASSERT_EQ(bars.size(), 1u); // the QR code only
    EXPECT_EQ(bars[0]->x1, (0.1 + 22.4) * 144);
    const std::vector<print_item> picture = picturealone(bend, (1 + 24) * 144, 144 + 1080, 1);
    ASSERT_FALSE(picture.empty());
    EXPECT_TRUE(holds(page, picture));
}

TEST_F(TagStyle41, BarCodeBesideTheSmallerPicture) {
    draw();
    const std::vector<print_item> page = items();
    const auto bars = kinds(item_kind::bars);
    ASSERT_EQ(bars.size(), 1u);
    const std::vector<print_item> picture =
        picturealone(bend, 144 + 3168, tagpicoffset(144 + 1800), tagpicscale());
    ASSERT_FALSE(picture.empty());
    EXPECT_TRUE(holds(page, picture));
}

TEST_F(TagStyle41, Variation4105MovesTheSymbolAndThePicture) {
    cfg.tagvariation = 4105;
    cfg.tagheight = 0.2;
    cfg.tagwidth = 0.1;
    draw();
    const std::vector<print_item> page = items();
    // The symbol drawn alone at the place the card gives it.
    std::string record = tagbarcoderecord(f, cardbarcodeoptions(0, 0));
    ASSERT_FALSE(record.empty());
    release_VSPrinter();
    VSPrinter().startdoc();
    drawpdf417barcode(VSPrinter(), record, 0.1 + 4.2 - 0.2, 0.1 + 0.9 - 0.1, 0);
    const std::vector<print_item> symbol = VSPrinter().pages().back().items;
    ASSERT_EQ(symbol.size(), 1u);
    EXPECT_TRUE(holds(page, symbol));
    EXPECT_TRUE(holds(page, picturealone(bend, 144 + 4320, 144 + 1080, 1)));
}

TEST_F(TagStyle41, QrPlaces) {
    const struct {
        bool qorvin;
        double offsety, offsetx; // inches
        double x, y;             // tenths
    } cases[] = {
        {false, 0, 0, 0.1 + 22.4, 1.667f + 18.5},
        {true, 0, 0, 0.1 + 6.5, 1.667f + 23.5},
        // An inch across moves the code a tenth; an inch down moves it only with its cell.
        {false, 1, 0, -0.9 + 22.4, 1.667f + 18.5},
        {false, 0, 1, 0.1 + 22.4, 1.667f + 18.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.offsety) + " " + std::to_string(c.offsetx));
        SetUp();
        hidebarcodes = true;
        cfg.jobtrackerused = true;
        app.custswitch56 = c.qorvin;
        cfg.tagoffsety = c.offsety;
        cfg.tagoffsetx = c.offsetx;
        draw();
        const auto bars = kinds(item_kind::bars);
        ASSERT_EQ(bars.size(), 1u);
        // The corner on the 1/300-inch grid of the page (half a dot, 2.4 twips, at most). Out of
        // the Qorvin place the code rises to end 0.06 inch above its cell's foot (2.4 inches
        // below the card's corner) when it would pass it.
        EXPECT_NEAR(bars[0]->x1, c.x * 144, 2.4);
        const double foot = (1 - 10 * c.offsetx + 24 - 0.6) * 144;
        const double y = c.qorvin ? c.y * 144 : std::min(c.y * 144, foot - (bars[0]->y2 - bars[0]->y1));
        EXPECT_NEAR(bars[0]->y1, y, 2.4);
    }
    // Line 377 stops the QR code too.
    SetUp();
    cfg.jobtrackerused = true;
    cfg.parmline377 = true;
    draw();
    EXPECT_TRUE(kinds(item_kind::bars).empty());
}

TEST_F(TagStyle41, BarCodeGeometryAndDiameter) {
    std::vector<std::string> copy = f;
    std::int64_t reserved = 0;
    const std::string whole = buildbcgeometry(copy, reserved, 0);
    ASSERT_GT(whole.size(), 5u);
    const std::string record = tagbarcoderecord(f, cardbarcodeoptions(0, 0));
    EXPECT_NE(record.find(whole), std::string::npos); // T99 keeps the closing characters
    EXPECT_NE(record.find("Hj1234-R12@r7@"), std::string::npos) << record;
    // Another two-dimensional type loses them.
    settagfield(f, 14, "X99");
    copy = f;
    const std::string other = buildbcgeometry(copy, reserved, 0);
    if (other.size() > 5) {
        const std::string r = tagbarcoderecord(f, cardbarcodeoptions(0, 0));
        EXPECT_EQ(r.find(other), std::string::npos);
        EXPECT_NE(r.find(other.substr(0, other.size() - 5)), std::string::npos);
    }
    settagfield(f, 14, "T99");
    const struct {
        const char* size;
        bool imperial;
        const char* diameter;
    } cases[] = {{"#4/16", true, "@d16@"}, {"#4", true, "@d12@"}, {"16mm", false, "@d16@"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        app.imperialsizes = c.imperial;
        settagfield(f, 3, c.size);
        EXPECT_NE(tagbarcoderecord(f, cardbarcodeoptions(0, 0)).find(c.diameter), std::string::npos) << tagbarcoderecord(f, cardbarcodeoptions(0, 0));
    }
    // A quantity the header cannot hold draws no symbol.
    settagfield(f, 2, "40000");
    EXPECT_EQ(tagbarcoderecord(f, cardbarcodeoptions(0, 0)), "");
}

#ifdef TALVERN_HAVE_ZXING
TEST_F(TagStyle41, PdfPageSymbolsDecode) {
    if (!symbol_reader_available()) GTEST_SKIP() << "no symbol reader";
    fake_printers printers;
    // Variation 4105 keeps the middle of the card free for the PDF417 symbol; smaller modules
    // and a tenth up keep both QR codes on the 4-inch page and clear of the stub's rows.
    cfg.tagvariation = 4105;
    cfg.jobtrackerused = true;
    cfg.jtmqrcodeonstub = true;
    cfg.jtmqrmodulesize = 0.05;
    cfg.jtmqroffsetx = 1;
    draw();
    const std::string record = tagbarcoderecord(f, cardbarcodeoptions(0, 0));
    const std::string qr = buildqrcodetext(f, "R12");
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("card41.pdf").toStdString();
    ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 2}));
    // In drawing order: the PDF417 symbol, then the QR code and its copy on the stub.
    const auto pdf417 = decode_page_symbols(VSPrinter(), 0, symbol_format::pdf417, pdf);
    const auto qrcodes = decode_page_symbols(VSPrinter(), 0, symbol_format::qrcode, pdf);
    ASSERT_EQ(pdf417.size(), 3u);
    ASSERT_EQ(qrcodes.size(), 3u);
    EXPECT_EQ(pdf417[0], record);
    EXPECT_EQ(qrcodes[1], qr);
    EXPECT_EQ(qrcodes[2], qr);
}
#endif

TEST_F(TagStyle41, ThroughTheDispatcherAPageEach) {
    cfg.parmline411 = true;
    for (int t = 0; t < 3; ++t) {
        tagsprinted = t;
        printtagbystyle(f, bend, true);
    }
    ASSERT_EQ(VSPrinter().pages().size(), 3u);
    for (const auto& p : VSPrinter().pages()) EXPECT_FALSE(p.items.empty());
}

} // namespace
