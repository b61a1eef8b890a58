// Tag styles 16, 23 and 33 as drawn: the arrangements of 16, the rounded origin and the fitted
// texts of 23, the two-ended form of 33 with its lower end upside down, and on each the PDF417
// symbol that decodes to the record built.
#include "tags/codetags.h"

#include "bender/tagfields_fixture.h"
#include "common/dates.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "records/jobline.h"
#include "support/fake_printers.h"
#include "support/page_boxes.h"
#include "support/pdf_reader.h"
#include "support/symbol_reader.h"
#include "support/temp_drive.h"
#include "tags/tagbarcodeblock.h"
#include "tags/taghelpers.h"
#include "tags/tagrun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace tlv;

namespace {

struct BarcodeTags : ::testing::Test {
    temp_drive drive{"C"};
    tagfieldarray f;
    tagbendset bend = emptybendfields();
    tagfieldarray drawn;

    void SetUp() override {
        reset_all_state();
        release_VSPrinter();
        barcodestdformat = true;
        app.imperialmode = true;
        app.imperialsizes = true;
        fix_system_date(2026, 12, 17);
        f = test::tagfields("U", "A384 B96"); // the 10-00 of the tag, out to out
        f[1] = "R5";
        f[2] = "12";
        f[3] = "#5";
        f[4] = "10-00";
        f[5] = "A1";
        f[6] = "ACME CONTRACTORS";
        f[7] = "NORTH BRIDGE";
        f[8] = "DECK";
        f[32] = "TAG #7";
        f[35] = "125";
        f[36] = "60";
        f[37] = "1234";
        f[38] = "3048";
        bend[12] = "U";
        VSPrinter().startdoc();
    }
    void TearDown() override { release_VSPrinter(); }

    void draw(int style) {
        tagfieldarray fc = f;
        tagbendset bc = bend;
        if (style == 16) printtagstyle16(fc, bc, false);
        else if (style == 23) printtagstyle23(fc, bc, false);
        else printtagstyle33(fc, bc, false);
        drawn = fc;
    }
    void fresh() {
        release_VSPrinter();
        VSPrinter().startdoc();
    }
    const std::vector<print_item>& items() const { return VSPrinter().pages().back().items; }
    const print_item* find(std::string_view text) const {
        for (const auto& it : items())
            if (it.kind == item_kind::text && it.text == text) return &it;
        return nullptr;
    }
    const print_item* item(item_kind kind) const {
        for (const auto& it : items())
            if (it.kind == kind) return &it;
        return nullptr;
    }
    int count(item_kind kind) const {
        int n = 0;
        for (const auto& it : items()) n += it.kind == kind;
        return n;
    }
    static double row(double r) { return std::floor(tagrowy(0, r) * 144); }
};

TEST_F(BarcodeTags, Style16Arrangements) {
    struct row_ {
        int arrangement;
        double heading, foot;
        const char* firstfoot;
    };
    f[62] = "X";
    f[64] = "Y";
    f[93] = "WXYZ";
    for (const row_& c : {row_{1, 6.5, 30, "A"}, row_{2, 30.5, 6.5, "W"}, row_{4, 6.5, 30, "W"}}) {
        SCOPED_TRACE(c.arrangement);
        fresh();
        cfg.parmline283 = c.arrangement;
        draw(16);
        ASSERT_TRUE(find("ACME CONTRACTORS"));
        EXPECT_EQ(find("ACME CONTRACTORS")->y1, row(c.heading));
        ASSERT_TRUE(find(c.firstfoot));
        EXPECT_EQ(find(c.firstfoot)->fontsize, 60);
        EXPECT_EQ(find(c.firstfoot)->y1, row(c.foot));
        EXPECT_EQ(find("BENDER:_____") != nullptr, c.arrangement == 2);
        EXPECT_EQ(find("Tag Date") != nullptr, c.arrangement == 2); // with a symbol: its own line
    }
    // Arrangement 1's foot: the initials and the two release symbols.
    cfg.parmline283 = 0;
    fresh();
    draw(16);
    EXPECT_TRUE(find("N"));
    EXPECT_TRUE(find("X"));
    EXPECT_TRUE(find("Y"));
    // Arrangement 3: no foot, the grade line without the weight.
    cfg.parmline283 = 3;
    fresh();
    draw(16);
    EXPECT_FALSE(find("W"));
    EXPECT_FALSE(find("A"));
    EXPECT_TRUE(find("  Grade 60"));
}

// The heading block and the foot as an office types them: descenders, a slashed O, the tail
// of Q and a ring over a capital keep white from the line under or over them, and the 60-point
// foot letters, W and M the widest, keep white between them, in every arrangement with a foot.
TEST_F(BarcodeTags, Style16HeadingOfSmallLettersAndWideFootLetters) {
    f[6] = "Wellerman-\xD8stby Quay";
    f[7] = "Morgan Jetty Approach";
    f[8] = "Piers and Quay Slabs";
    f[62] = "W";
    f[64] = "M";
    f[93] = "WMWM";
    curjobline.location1 = "\xC5sgate Yard";
    for (const int arrangement : {1, 2, 4}) {
        SCOPED_TRACE(arrangement);
        fresh();
        cfg.parmline283 = arrangement;
        draw(16);
        const print_page& page = VSPrinter().pages().back();
        for (const std::string& fault : touching_text_faults(page, 5)) ADD_FAILURE() << fault;
        for (const std::string& fault : text_faults(page)) ADD_FAILURE() << fault;
        std::vector<const print_item*> foot;
        for (const auto& it : items())
            if (it.kind == item_kind::text && it.fontsize == 60) foot.push_back(&it);
        ASSERT_EQ(foot.size(), 4u);
        EXPECT_EQ(foot[0]->x1, std::floor(1 * 144.0)); // the first at its place
        for (std::size_t i = 1; i < foot.size(); ++i)
            EXPECT_GE(foot[i]->x1, text_end(*foot[i - 1]) + 0.25 * 144 - 1) << foot[i]->text;
    }
}

TEST_F(BarcodeTags, Style16FittingAndQuantityLine) {
    f[6] = "A CONTRACTOR WITH A RATHER LONG NAME INDEED";
    draw(16);
    const print_item* c = find(f[6]);
    ASSERT_TRUE(c);
    EXPECT_LT(c->fontsize, 15);
    EXPECT_LT(print_text_width(f[6], "Arial", c->fontsize, true, false) / 1440.0, 3.5);
    EXPECT_GE(print_text_width(f[6], "Arial", c->fontsize + 1, true, false) / 1440.0, 3.5);

    EXPECT_EQ(style16quantityline(f, bend), "12 - #5 x [3048]");
    bend[12] = "STR";
    EXPECT_EQ(style16quantityline(f, bend), "12 - #5  x 10-00");
    f[4] = "";
    EXPECT_EQ(style16quantityline(f, bend), "12 - #5");

    fresh();
    bend[12] = "U";
    f[3] = "#5 EPOXY COATED GRADE 60 BAR";
    draw(16);
    const print_item* q = find(style16quantityline(f, bend));
    ASSERT_TRUE(q);
    EXPECT_EQ(q->fontsize, 20);
}

TEST_F(BarcodeTags, Style16SymbolTurnedAndPictureReduced) {
    f[3] = "#5/#16";
    draw(16);
    const print_item* bars = item(item_kind::bars);
    ASSERT_TRUE(bars);
    tagbarcodeoptions o;
    o.slashsize = true;
    o.jobrelease = true;
    o.tagnumber = tagbcnumber::uppertg;
    const std::string record = tagbarcoderecord(f, o);
    EXPECT_NE(record.find("@d16@"), std::string::npos);
    EXPECT_NE(record.find("@Hj1234-R5@"), std::string::npos);
    if (symbol_reader_available()) {
        EXPECT_EQ(decode_page_symbols(VSPrinter(), 0, symbol_format::pdf417), std::vector<std::string>{record});
    }

    // Hidden bar codes: no symbol, the straight length at x0 + 12, the picture at scale 1.
    hidebarcodes = true;
    bend[12] = "STR";
    fresh();
    draw(16);
    EXPECT_EQ(count(item_kind::bars), 0);
    ASSERT_TRUE(find("10-00"));
    EXPECT_EQ(find("10-00")->x1, 12 * 144);
}

TEST_F(BarcodeTags, Style23OriginAndSizes) {
    draw(23);
    ASSERT_TRUE(find("MKA1"));
    EXPECT_EQ(find("MKA1")->x1, 6 * 144);
    EXPECT_EQ(find("MKA1")->fontsize, 26);
    // 0.25 inch each way: x0 -2.5 rounds to X 2 (+5 first: 2.5 to 2), Y -2.5 to -2.
    cfg.tagoffsety = 0.25;
    cfg.tagoffsetx = 0.25;
    fresh();
    draw(23);
    EXPECT_EQ(find("MKA1")->x1, 3 * 144);
    EXPECT_EQ(find("MKA1")->y1, std::floor((-2 + static_cast<double>(6 * 1.667f)) * 144));

    cfg.tagoffsety = 0;
    cfg.tagoffsetx = 0;
    f[5] = "A1234567890";
    fresh();
    draw(23);
    ASSERT_TRUE(find("MKA1234567890"));
    // 22 points, and smaller still where that would run into the release number at X + 20.
    EXPECT_LT(find("MKA1234567890")->fontsize, 22);
    EXPECT_LE(find("MKA1234567890")->x1 +
                  print_text_width("MKA1234567890", "Arial", find("MKA1234567890")->fontsize, true, false),
              find("R5")->x1 - 72);
    EXPECT_EQ(find("R5")->fontsize, 22); // a short release follows the mark's size
    f[5] = "A12345";
    fresh();
    draw(23);
    EXPECT_EQ(find("MKA12345")->fontsize, 22); // over 1.8 inches at 26 points, fits at 22
    f[1] = "R12345678";
    fresh();
    draw(23);
    EXPECT_EQ(find("R12345678")->fontsize, 18);

    // Lengths, measured in the bold face they print in, on the 4-inch tag: 42 points where the
    // length ends inside the tag, else the largest size from 36 down by 2 that does.
    f[1] = "R5";
    const struct {
        const char* length;
        double points;
    } lengths[] = {{"10-0", 42}, {"10-00", 34}, {"100-00", 28}};
    for (const auto& l : lengths) {
        SCOPED_TRACE(l.length);
        f[4] = l.length;
        fresh();
        VSPrinter().set_paperwidth(4 * 1440);
        draw(23);
        ASSERT_TRUE(find(l.length));
        EXPECT_EQ(find(l.length)->fontsize, l.points);
        EXPECT_LE(find(l.length)->x1 + print_text_width(l.length, "Arial", l.points, true, false), 4 * 1440 - 72);
    }
    f[3] = "15mm";
    fresh();
    draw(23);
    EXPECT_TRUE(find("15mm")); // a metric size keeps its unit
}

TEST_F(BarcodeTags, Style23SteelOriginAndNote) {
    struct row_ {
        const char* mtr;
        int variation;
        bool sw25;
        const char* word;
    };
    for (const row_& c : {row_{"D", 0, false, "DOMESTIC"}, row_{"F", 0, false, "FS"}, row_{"", 0, true, ""},
                          row_{"D", 2302, false, ""}}) {
        SCOPED_TRACE(std::string(c.mtr) + std::to_string(c.variation));
        fresh();
        curjobline.mtrrequired = c.mtr;
        cfg.tagvariation = c.variation;
        app.custswitch25 = c.sw25;
        draw(23);
        EXPECT_EQ(find("DOMESTIC") != nullptr, std::string(c.word) == "DOMESTIC");
        EXPECT_EQ(find("FS") != nullptr, std::string(c.word) == "FS");
    }
    cfg.tagvariation = 0;
    app.custswitch25 = false;
    cfg.parmline149 = true;
    f[67] = "NOTE";
    fresh();
    draw(23);
    ASSERT_TRUE(find("NOTE"));
    EXPECT_DOUBLE_EQ(find("NOTE")->x1, 25 * 144); // beside the symbol
    hidebarcodes = true;
    fresh();
    draw(23);
    EXPECT_DOUBLE_EQ(find("NOTE")->x1, 5 * 144);
    EXPECT_EQ(count(item_kind::bars), 0);
}

TEST_F(BarcodeTags, Style33Form) {
    currelline.datetodeliver = "12/20/26";
    draw(33);
    EXPECT_EQ(count(item_kind::rectangle), 19);
    const print_item* customer = nullptr;
    int turned = 0;
    for (const auto& it : items())
        if (it.kind == item_kind::text) {
            if (it.text == "Customer" && it.angle == 0) customer = &it;
            turned += it.angle == 1800;
        }
    ASSERT_TRUE(customer);
    EXPECT_EQ(customer->fontsize, 6.5);
    EXPECT_EQ(turned, 7 + 4 + 5); // labels, tag-font texts and bold texts of the lower end
    const print_item* lower = nullptr;
    for (const auto& it : items())
        if (it.kind == item_kind::text && it.text == "12 #5  3048") lower = &it;
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->angle, 1800);
    EXPECT_EQ(lower->fontsize, 36);
    EXPECT_TRUE(find("12 #5  10-00"));
    EXPECT_TRUE(find("7")); // "TAG #" removed
}

TEST_F(BarcodeTags, Style33Texts) {
    struct row_ {
        const char* usage;
        double size;
    };
    for (const row_& c : {row_{"ABCDEFGHIJKL", 32}, row_{"ABCDEFGHIJKLM", 24}, row_{"ABCDEFGHIJKLMNOPQRSTU", 16}}) {
        fresh();
        f[8] = c.usage;
        draw(33);
        ASSERT_TRUE(find(c.usage));
        EXPECT_EQ(find(c.usage)->fontsize, c.size) << c.usage;
    }
    f[3] = "15mm";
    EXPECT_EQ(style33quantityline(f, f[4]), "12 15mm  10-00");
    f[3] = "15MM";
    EXPECT_EQ(style33quantityline(f, f[4]), "12 15MM  10-00");
    // An item: its lines, no quantity line, picture or symbol.
    f[58] = "ACCESSORIES ITEM";
    f[59] = "4 EA";
    f[60] = "CHAIRS";
    fresh();
    draw(33);
    EXPECT_TRUE(find("ACCESSORIES ITEM"));
    EXPECT_EQ(count(item_kind::bars), 0);
    EXPECT_FALSE(find("12 15MM  10-00"));
}

TEST_F(BarcodeTags, PdfPagesDecode) {
    fake_printers printers;
    QTemporaryDir dir;
    for (int style : {16, 23, 33}) {
        SCOPED_TRACE(style);
        fresh();
        draw(style);
        const std::filesystem::path pdf = dir.filePath("tag.pdf").toStdString();
        ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 2}));
        ASSERT_TRUE(read_pdf(pdf).ok);
        if (!symbol_reader_available()) continue;
        tagbarcodeoptions o;
        if (style == 16) {
            o.slashsize = true;
            o.jobrelease = true;
            o.tagnumber = tagbcnumber::uppertg;
        }
        EXPECT_EQ(decode_page_symbols(VSPrinter(), 0, symbol_format::pdf417, pdf),
                  std::vector<std::string>{tagbarcoderecord(f, o)});
    }
}

} // namespace
