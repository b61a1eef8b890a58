// Tag style 38 as drawn: three tags a sheet and their slots, the stub's place, the firm name
// column, the quantity row, the release symbols, the variations that change texts, and the
// bar codes read back from a PDF of a full sheet.
#include "bvbs/bcgeometry.h"
#include "bvbs/bvbsrecord.h"
#include "common/colour.h"
#include "platform/printers.h"
#include "records/jobline.h"
#include "store/certfile.h"
#include "store/shipperfile.h"
#include "ruledtags_fixture.h"
#include "support/fake_printers.h"
#include "support/symbol_reader.h"
#include "tags/tagbarcode.h"

#include <QTemporaryDir>

#include <algorithm>

using namespace tlv;
using namespace tlv::test;

namespace {

struct TagStyle38 : RuledTags {
    int style() const override { return 38; }

    // Tags 1 to n of a document through the dispatcher.
    void run(int n) {
        start();
        for (int t = 1; t <= n; ++t) {
            tagsprinted = t;
            printtagbystyle(f, bend, true);
        }
    }
    void one() { run(1); }

    // The tops of the body outlines (6.25 by 3.3 inches) of a page, in tenths.
    std::vector<double> outlines(int page) const {
        std::vector<double> tops;
        for (const auto& it : items(page))
            if (it.kind == item_kind::rectangle && !it.filled && std::fabs(it.x2 - it.x1 - 6.25 * 1440) < 1e-6 &&
                std::fabs(it.y2 - it.y1 - 3.3 * 1440) < 1e-6)
                tops.push_back(it.y1 / 144 - 1); // the outline starts 0.1 inch below Yt
        return tops;
    }
};

TEST_F(TagStyle38, SlotsOfASheet) {
    struct row {
        const char* what;
        int variation;
        double line552;
        int tags;
        std::vector<std::vector<double>> pages; // Yt of each tag, page by page
    } rows_[] = {
        {"three a sheet, the fourth on a new one", 0, 0, 4, {{0.7, 37.3667, 74.0333}, {0.7}}},
        {"the 14-inch sheet", 387, 0, 2, {{0.7, 47.3667}}},
        {"one tag a page", 3851, 0, 2, {{0.7}, {0.7}}},
        {"line 552 lifts the second tag only", 0, 0.1, 3, {{0.7, 36.3667, 74.0333}}},
    };
    for (const auto& r : rows_) {
        SCOPED_TRACE(r.what);
        SetUp();
        cfg.tagvariation = r.variation;
        cfg.parmline552 = r.line552;
        run(r.tags);
        ASSERT_EQ(VSPrinter().pages().size(), r.pages.size());
        for (std::size_t p = 0; p < r.pages.size(); ++p) {
            const auto tops = outlines(static_cast<int>(p));
            ASSERT_EQ(tops.size(), r.pages[p].size());
            for (std::size_t i = 0; i < tops.size(); ++i) EXPECT_NEAR(tops[i], r.pages[p][i], 1e-3);
        }
    }
}

// With line 541 the third tag of a sheet is followed by the colour band page: in variation
// 383 the sheet's release numbers in their colours.
TEST_F(TagStyle38, ColourBandPageAfterTheThirdTag) {
    struct row {
        int tags;
        std::size_t pages;
    } rows_[] = {{2, 1}, {3, 2}, {4, 3}};
    for (const auto& r : rows_) {
        SCOPED_TRACE(r.tags);
        SetUp();
        cfg.parmline541 = true;
        cfg.tagvariation = 383;
        start();
        const char* colours[] = {"RED", "GREEN", "BLUE", "RED"};
        for (int t = 1; t <= r.tags; ++t) {
            settagfield(f, 1, "R" + std::to_string(t));
            settagfield(f, 65, colours[t - 1]);
            tagsprinted = t;
            printtagbystyle(f, bend, true);
        }
        ASSERT_EQ(VSPrinter().pages().size(), r.pages);
        if (r.tags < 3) continue;
        for (int i = 1; i <= 3; ++i) {
            const print_item* band = text("R" + std::to_string(i), 1);
            ASSERT_TRUE(band) << i;
            EXPECT_EQ(band->fontsize, 48);
            EXPECT_EQ(band->angle, 900);
            EXPECT_EQ(band->colour, printcolourvalue(colours[i - 1]));
        }
        EXPECT_EQ(outlines(1).size(), 0u);
    }
}

TEST_F(TagStyle38, StubFollowsTheScaleSetting) {
    for (double scale : {0.0, 0.525}) {
        SCOPED_TRACE(scale);
        SetUp();
        cfg.tagscale = scale;
        one();
        const double Xs = 0.25 + 5.25 - 10 * scale;
        ASSERT_TRUE(text("JOB-REL"));
        EXPECT_EQ(text("JOB-REL")->x1, twips(Xs + 67));
        // The stub's top cell starts at 6.6 inches from its reference.
        bool found = false;
        for (const print_item* it : kind(item_kind::rectangle))
            if (std::fabs(it->x1 - (6.6 + Xs / 10) * 1440) < 1e-6 && std::fabs(it->x2 - (7.75 + Xs / 10) * 1440) < 1e-6)
                found = true;
        EXPECT_TRUE(found);
    }
    // 0.525 puts the stub's reference on the body's: the stub's captions stand at Xt + 67.
    EXPECT_EQ(text("JOB-REL")->x1, twips(0.25 + 67));
}

TEST_F(TagStyle38, KilogramWeights) {
    app.custswitch59 = true;
    settagfield(f, 35, "1000 LB");
    one();
    const auto both = texts("453KG"); // the body's weight and the stub's: 1000 lb are 453.6 kg, cut down
    ASSERT_EQ(both.size(), 2u);
    const print_item* w = both[1];
    EXPECT_EQ(w->x1, twips(0.25 + 5.25 + 67));
    EXPECT_EQ(w->y1, twips(0.7 + rows(18.8)));
    EXPECT_EQ(w->fontsize, 18.4f);
    EXPECT_FALSE(text("1000 LB"));
}

TEST_F(TagStyle38, FirmNameColumn) {
    struct row {
        const char* name;
        const char* printed;
        double size;
        const char* colour;
    } rows_[] = {
        {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRSTU", 14, "BLACK"},
        {"ABCDEFGHIJK", "ABCDEFGHIJK", 18.4, "BLACK"},
        {"ABCDEFGHIJ", "ABCDEFGHIJ", 24, "BLACK"},
        {"  STEEL CO *BLUE*", "STEEL CO", 24, "BLUE"},
        {"STEEL CO *BLUE", "STEEL CO *BLUE", 18.4, "BLACK"},
    };
    for (const auto& r : rows_) {
        SCOPED_TRACE(r.name);
        SetUp();
        tagcompanyname = r.name;
        one();
        const print_item* it = text(r.printed);
        ASSERT_TRUE(it);
        EXPECT_EQ(it->angle, 900);
        EXPECT_NEAR(it->fontsize, r.size, 1e-5);
        EXPECT_EQ(it->colour, printcolourvalue(r.colour));
        EXPECT_EQ(it->x1, twips(0.25 + 3));
        // Centred on the column's middle, 1.75 inches below the reference.
        const double w = referenceboldwidth(r.printed, r.size);
        EXPECT_EQ(it->y1, twips(0.7 + 17.5 + w / 2));
    }
}

TEST_F(TagStyle38, QuantityRowSizeCoatingAndGrade) {
    app.imperialsizes = true;
    struct row {
        const char* size;
        const char* coating;
        const char* grade;
        const char* main;
        const char* tail;
        const char* stub;
        const char* sizecolour;
        const char* gradecolour;
    } rows_[] = {
        {"5/16", "", "GR75", "#5", "/16", "#5/16", "BLACK", "BLUE"},
        {"#5", "EPOXY", "GR75", "#5", "", "#5", "GREEN", "GREEN"},
        {"#5", "EPOXY", "A706", "#5", "", "#5", "GREEN", "RED"},
        {"3/4\"", "", "GR75", "3/4\"", "", "3/4\"", "BLACK", "BLUE"},
    };
    for (const auto& r : rows_) {
        SCOPED_TRACE(r.size);
        SetUp();
        app.imperialsizes = true;
        settagfield(f, 3, r.size);
        settagfield(f, 10, r.coating);
        settagfield(f, 36, r.grade);
        one();
        const double y = twips(0.7 + rows(21) - 3.85);
        const print_item* main = nullptr;
        for (const print_item* it : texts(r.main))
            if (it->y1 == y) main = it;
        ASSERT_TRUE(main);
        EXPECT_EQ(main->x1, twips(0.25 + 20));
        EXPECT_EQ(main->fontsize, 20);
        EXPECT_EQ(main->colour, printcolourvalue(r.sizecolour));
        if (*r.tail) {
            const print_item* tail = text(r.tail);
            ASSERT_TRUE(tail);
            EXPECT_EQ(tail->fontsize, 13);
            EXPECT_EQ(tail->x1, twips(0.25 + 20 + referenceboldwidth(r.main, 20) + 0.5));
            EXPECT_EQ(tail->y1, twips(0.7 + rows(21.65) - 3.85));
        }
        const print_item* stub = nullptr;
        for (const print_item* it : texts(r.stub))
            if (it->y1 == twips(0.7 + rows(5.25))) stub = it;
        ASSERT_TRUE(stub);
        EXPECT_EQ(stub->x1, twips(0.25 + 5.25 + 67));
        const print_item* grade = nullptr;
        for (const print_item* it : texts(r.grade))
            if (it->y1 == y) grade = it;
        ASSERT_TRUE(grade);
        EXPECT_EQ(grade->colour, printcolourvalue(r.gradecolour));
        EXPECT_EQ(grade->x1, twips(0.25 + 43.75));
        if (*r.coating) {
            ASSERT_TRUE(text(r.coating));
            EXPECT_EQ(text(r.coating)->colour, printcolourvalue(r.sizecolour));
        }
    }
}

TEST_F(TagStyle38, GradeSixtyOnlyInTheStubUnlessLine122) {
    for (bool every : {false, true}) {
        SetUp();
        cfg.parmline122 = every;
        settagfield(f, 36, "60");
        one();
        EXPECT_EQ(texts("60").size(), every ? 2u : 1u) << every;
    }
}

TEST_F(TagStyle38, JobNumberSizes) {
    struct row {
        const char* job;
        double size;
        double dy;
    } rows_[] = {{"1234", 20, -2.25}, {"12345", 18, -2}, {"1234567", 12, -1.5}};
    for (const auto& r : rows_) {
        SCOPED_TRACE(r.job);
        SetUp();
        settagfield(f, 37, r.job);
        one();
        const print_item* it = text(r.job);
        ASSERT_TRUE(it);
        EXPECT_EQ(it->fontsize, r.size);
        EXPECT_EQ(it->x1, twips(0.25 + 9));
        EXPECT_EQ(it->y1, twips(0.7 + rows(16.15) + r.dy));
    }
}

TEST_F(TagStyle38, CentimetresInVariation386) {
    app.imperialmode = true;
    cfg.tagvariation = 386;
    settagfield(f, 38, "10-00");
    one();
    ASSERT_TRUE(text("305"));
    EXPECT_EQ(text("305")->y1, twips(0.7 + rows(11.8)));
}

TEST_F(TagStyle38, ReleaseSymbols) {
    const double ybig = twips(0.7 + rows(1) + 0.25), ystub = twips(0.7 + rows(1.1));
    // All three in one colour: one text, 1.75 tenths left, and its stub copy.
    settagfield(f, 61, "RED");
    settagfield(f, 63, "RED");
    settagfield(f, 95, "RED");
    settagfield(f, 62, "A");
    settagfield(f, 64, "B");
    settagfield(f, 96, "C");
    one();
    const auto abc = texts("ABC");
    ASSERT_EQ(abc.size(), 2u);
    EXPECT_EQ(abc[0]->x1, twips(0.25 + 45.25));
    EXPECT_EQ(abc[0]->y1, ybig);
    EXPECT_EQ(abc[0]->fontsize, 65);
    EXPECT_EQ(abc[1]->x1, twips(5.5 + 71.8125));
    EXPECT_EQ(abc[1]->y1, ystub);
    EXPECT_EQ(abc[1]->fontsize, 18.4f);
    for (const print_item* it : abc) EXPECT_EQ(it->colour, printcolourvalue("RED"));
    EXPECT_FALSE(text("A"));

    // Two colours, no third symbol: the second follows the first's width.
    SetUp();
    settagfield(f, 61, "RED");
    settagfield(f, 63, "BLUE");
    settagfield(f, 62, "A");
    settagfield(f, 64, "B");
    one();
    const auto a = texts("A"), b = texts("B");
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(a[0]->x1, twips(0.25 + 47));
    EXPECT_EQ(a[1]->x1, twips(5.5 + 72.25));
    EXPECT_EQ(b[0]->x1, twips(0.25 + (referenceboldwidth("A", 65) + 47) - 0.5));
    EXPECT_EQ(b[0]->colour, printcolourvalue("BLUE"));
    EXPECT_EQ(b[1]->x1, twips(5.5 + 74.5));
}

TEST_F(TagStyle38, ReleaseNumberInVariation383) {
    cfg.tagvariation = 383;
    settagfield(f, 1, "12345");
    settagfield(f, 65, "GREEN");
    settagfield(f, 61, "RED");
    settagfield(f, 62, "A");
    one();
    const print_item* big = nullptr;
    for (const print_item* it : texts("12345"))
        if (it->x1 == twips(0.25 + 47)) big = it;
    ASSERT_TRUE(big);
    EXPECT_EQ(big->colour, printcolourvalue("GREEN"));
    // From 48 points down by 2 to the first size at most 16 whole tenths wide.
    auto wide = [](double s) { return std::nearbyint(referenceboldwidth("12345", s)) > 16; };
    EXPECT_LT(big->fontsize, 48);
    EXPECT_FALSE(wide(big->fontsize));
    EXPECT_TRUE(wide(big->fontsize + 2));
    EXPECT_EQ(big->y1, twips(0.7 + rows(1)));
    // The large symbol gives way; its stub copy turns blue.
    const auto a = texts("A");
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0]->colour, printcolourvalue("Blue"));
    EXPECT_TRUE(text("RELEASE"));
}

TEST_F(TagStyle38, HideWeightsKeepsTheStubWeight) {
    hideweights = true;
    one();
    EXPECT_EQ(texts("WEIGHT").size(), 1u);
    EXPECT_EQ(text("WEIGHT")->x1, twips(5.5 + 67));
    ASSERT_EQ(texts("410 LB").size(), 1u);
    EXPECT_EQ(text("410 LB")->x1, twips(5.5 + 67));
}

// The mill variant: the heat number of the bar's size from the release's shipper, the mill
// name from the certificate list, which each new document reads afresh.
TEST_F(TagStyle38, MillNameAndHeatNumber) {
    cfg.datadrive = "C:";
    drive.write_file("C:\\TALVERN\\DATA\\SHIPPER\\SHIPFILS\\keep", "");
    drive.write_file("C:\\TALVERN\\DATA\\SHIPPER\\MILLCERT\\keep", "");
    shiprec ship;
    ship.shipsizes[2] = "5";
    ship.shipsizeheats(2, 1) = "H-77";
    ASSERT_TRUE(fputshiprec("S100", ship));
    auto certs = [](std::vector<std::array<const char*, 3>> rows) {
        std::vector<certrec> list(rows.size() + 1);
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (int c = 0; c < 3; ++c) list[i + 1].certfld[c + 1] = rows[i][static_cast<std::size_t>(c)];
        ASSERT_TRUE(fputcertlst(list));
    };
    // The first record of the heat and the size's grade wins over a record of the heat alone.
    certs({{"OTHER MILL", "H-99", "5GR60"}, {"LAST MILL", "H-77", "4GR40"}, {"RIGHT MILL", "H-77", "5GR60"},
           {"LATER MILL", "H-77", "5GR60"}});
    cfg.tagvariation3 = 1;
    currelline.shipperno = "S100";
    one();
    ASSERT_TRUE(text("RIGHT MILL"));
    EXPECT_EQ(text("RIGHT MILL")->x1, twips(0.25 + 45));
    EXPECT_EQ(text("RIGHT MILL")->y1, twips(0.7 + rows(0.7) + 1.75));
    ASSERT_TRUE(text("H-77"));
    EXPECT_EQ(text("H-77")->y1, twips(0.7 + rows(0.7) + 5.25));
    EXPECT_TRUE(text("MILL NAME"));
    EXPECT_TRUE(text("HEAT NUMBER"));

    // A certificate entered since: the next document's first tag reads the list again; a
    // later tag of the same document keeps the list it has.
    certs({{"NEW MILL", "H-77", "5GR60"}, {"OTHER MILL", "H-99", "5GR60"}});
    tagsprinted = 2;
    printtagbystyle(f, bend, true);
    EXPECT_EQ(texts("RIGHT MILL").size(), 2u);
    EXPECT_FALSE(text("NEW MILL"));
    release_VSPrinter();
    one();
    EXPECT_TRUE(text("NEW MILL"));
    EXPECT_FALSE(text("RIGHT MILL"));
}

// The colour marks: the thin release band, the two large bands of the variations that draw
// them, and their colours.
TEST_F(TagStyle38, ColourBands) {
    struct row {
        const char* what;
        int variation;
        int variation3;
        const char* type; // bend type, "STR" for a straight bar
        std::vector<std::pair<double, const char*>> bands; // left edge (tenths from Xt) and colour
    } rows_[] = {
        {"the thin band alone", 0, 0, "2", {{45, "GREEN"}}},
        {"red bands on a bent bar", 3810, 0, "2", {{65, "RED"}, {65, "RED"}, {45, "GREEN"}}},
        {"none on a straight bar", 3810, 0, "STR", {{45, "GREEN"}}},
        {"black bands", 3851, 0, "2", {{65, "BLACK"}, {65, "BLACK"}, {45, "BLACK"}}},
        {"no bands in the mill variant", 0, 1, "2", {}},
        {"383: the large bands only", 383, 0, "STR", {{65, "RED"}, {65, "BLUE"}}},
    };
    for (const auto& r : rows_) {
        SCOPED_TRACE(r.what);
        SetUp();
        cfg.tagvariation = r.variation;
        cfg.tagvariation3 = r.variation3;
        settagfield(f, 65, "GREEN");
        if (r.variation != 3810) {
            settagfield(f, 61, "RED");
            settagfield(f, 63, "BLUE");
        }
        if (std::string_view(r.type) != "STR") bentbar(r.type);
        one();
        std::vector<std::pair<double, printcolour>> got;
        for (const print_item* it : kind(item_kind::rectangle))
            if (it->filled) got.emplace_back(it->x1 / 144 - 0.25, it->brushcolour);
        ASSERT_EQ(got.size(), r.bands.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].first, r.bands[i].first, 1e-6) << i;
            EXPECT_EQ(got[i].second, printcolourvalue(r.bands[i].second)) << i;
        }
    }
}

TEST_F(TagStyle38, ItemTagPrintsItsLinesInPlaceOfTheBar) {
    bentbar();
    settagfield(f, 58, "ACCESSORY");
    settagfield(f, 59, "CHAIRS");
    one();
    ASSERT_TRUE(text("ACCESSORY"));
    EXPECT_EQ(text("ACCESSORY")->x1, 0.25 * 144 + 12 * 144);
    EXPECT_TRUE(kind(item_kind::bars).empty());
    EXPECT_FALSE(text("20-06") && text("20-06")->fontsize == 20);
}

// The geometry keeps its last 5 characters for spirals and bars bent in space only.
TEST_F(TagStyle38, GeometryEnding) {
    for (const char* type : {"2", "2A", "SP"}) {
        SCOPED_TRACE(type);
        SetUp();
        bentbar(type);
        // Two turns of the spiral on B 198": 103-08 of bar.
        if (std::string_view(type) == "SP") settagfield(f, 4, "103-08");
        std::vector<std::string> copy = f;
        std::int64_t reserved = 0;
        const std::string geometry = buildbcgeometry(copy, reserved, 0);
        ASSERT_GT(geometry.size(), 5u);
        const ruledrecord rec = ruledbvbsrecord(f, "7", false);
        ASSERT_TRUE(rec.geometry);
        if (std::string_view(type) == "2") {
            // The header runs from the type block to the geometry block.
            const std::size_t h = rec.text.find("@H") + 1, g = rec.text.find("@G") + 1;
            const std::string header = rec.text.substr(h, g - h);
            EXPECT_EQ(rec.text, buildbvbsbarcode(copy, geometry.substr(0, geometry.size() - 5), header));
        } else {
            EXPECT_NE(rec.text.find(geometry), std::string::npos) << rec.text;
        }
    }
}

#ifdef TALVERN_HAVE_ZXING
// A full sheet of three bar tags to PDF: each BVBS symbol, and the second symbol of
// variations 387 (CSV of fields 1 to 8) and 388, or the QR code, reads back as built. At
// their own places the 388 symbol and the QR code cross the body's right edge and the third
// 387 pair runs off the sheet; the settings for the symbols' places move them clear.
TEST_F(TagStyle38, SymbolsOfAFullSheetDecode) {
    fake_printers printers;
    QTemporaryDir dir;
    struct row {
        int variation;
        bool tracker;
        double left, up, qrleft; // lines 366, 365 (inches) and 487 (tenths)
    } rows_[] = {{0, false, 0, 0, 0}, {387, false, 0, 0.1, 0}, {388, false, 0.3, 0, 0}, {388, true, 0, 0, 3}};
    for (const auto& r : rows_) {
        SCOPED_TRACE(r.variation);
        SetUp();
        cfg.tagvariation = r.variation;
        cfg.jobtrackerused = r.tracker;
        cfg.tagheight = r.left;
        cfg.tagwidth = r.up;
        cfg.jtmqroffsety = r.qrleft;
        bentbar();
        start();
        std::vector<std::string> records, seconds;
        for (int t = 1; t <= 3; ++t) {
            settagfield(f, 32, "TAG #" + std::to_string(t));
            settagfield(f, 5, "A" + std::to_string(t));
            tagsprinted = t;
            printtagbystyle(f, bend, true);
            records.push_back(ruledbvbsrecord(f, std::to_string(t), false).text);
            if (r.tracker)
                seconds.push_back(buildqrcodetext(f, ""));
            else if (r.variation == 387 || r.variation == 388)
                seconds.push_back(buildbarcodecsvtext(f));
        }
        const std::filesystem::path pdf = dir.filePath("sheet.pdf").toStdString();
        ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 2}));
        auto read = [&](symbol_format format) {
            std::vector<std::string> out;
            for (const std::string& s : decode_page_symbols(VSPrinter(), 0, format, pdf))
                if (s != "<not read>") out.push_back(s);
            return out;
        };
        // In any order: a tag's second symbol is drawn before its picture, the bar's after it.
        auto pdf417 = read(symbol_format::pdf417);
        std::vector<std::string> expected;
        for (int t = 0; t < 3; ++t) {
            expected.push_back(records[t]);
            if (!r.tracker && !seconds.empty()) expected.push_back(seconds[t]);
        }
        std::sort(pdf417.begin(), pdf417.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(pdf417, expected);
        if (r.tracker) {
            EXPECT_EQ(read(symbol_format::qrcode), seconds);
        }
    }
}
#endif

} // namespace
