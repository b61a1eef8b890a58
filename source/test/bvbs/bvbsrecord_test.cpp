// The BVBS record: header and mandrels, the weight and length texts, the geometry forms, the
// check block, the reverse-bends list, the diagnostic forms and the error box.
#include "bvbs/bvbsrecord.h"

#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace tlv;

namespace {

const char* const plainheader = "Hj@r@i1@p@l@n5@e@d16@g@s64@v@";

std::vector<std::string> tag(std::string_view type) {
    std::vector<std::string> f(101);
    f[14] = std::string(type);
    f[5] = "M1";
    f[32] = "TAG 7";
    return f;
}

std::string header(std::int16_t pieces, std::int16_t d, const bvbsheadervalues& v = {}) {
    return buildbvbsheader(pieces, d, v);
}

} // namespace

TEST(BvbsRecord, GuidelineExampleInMillimetres) {
    barcodestdformat = false;
    std::int16_t pieces = 10, d = 12;
    const std::string h = buildbvbsheader(
        pieces, d, {.j = "TestPDF", .r = "417", .i = "a", .p = "1", .l = "1000", .e = bvbsnumber(0.888), .g = "B500A", .s = "48"});
    EXPECT_EQ(buildbvbsbarcode(tag("2"), "A004000901@B006000000@", h),
              "BF2D@HjTestPDF@r417@ia@p1@l1000@n10@e0.888@d12@gB500A@s48@v@Gl400@w90@l600@w0@C72@\r\n");
}

TEST(BvbsRecord, FormsOfTheProgram) {
    const struct {
        const char* name;
        const char* type;
        bool stdformat;
        const char* legtext;
        const char* geometry;
    } cases[] = {
        {"inches", "2", true, "A100630901@B020000000@", "BF2D@%Gl126.75@w90@l24@w0@C89@"},
        {"3D vectors", "6B", true, "x0@y0@z-6@x12@y0@z0@x20@y15@z0@x12@y0@z0@x0@y0@z6@",
         "BF3D@%Gx0@y0@z-6@x12@y0@z0@x20@y15@z0@x12@y0@z0@x0@y0@z6@C66@"},
        {"spiral", "SP", true, "r150@w360@n2@g50@n8@g75@n1@g50@", "BFWE@%Gr150@w360@n2@g50@n8@g75@n1@g50@C67@"},
        {"zero millimetres", "2", false, "A000000901@B006000000@", "BF2D@%Gl0@w90@l600@w0@C"},
        {"arc leg and turn 2", "2", false, "A004000452@*003000901@", "BF2D@%Gl400@w-45@r300@w90@C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        barcodestdformat = c.stdformat;
        std::string expected = c.geometry;
        expected.replace(expected.find('%'), 1, plainheader);
        const std::string got = buildbvbsbarcode(tag(c.type), c.legtext, plainheader);
        EXPECT_EQ(got.substr(0, expected.size()), expected);
        EXPECT_TRUE(got.ends_with("@\r\n"));
    }
}

// The geometry as the guideline takes it, the same bar: bends after straight legs within
// -180 to 180, an arc of radius 0 as the bend it is, an arc of no angle as a leg of length 0, the
// last straight leg bending nothing; an arc past a full turn gives no record and no error box.
TEST(BvbsRecord, GeometryAsTheGuidelineTakesIt) {
    const struct {
        const char* name;
        bool stdformat;
        const char* legtext;
        const char* geometry; // "" for no record
        bvbsrefusal why;
    } cases[] = {
        {"-245 is +115", false, "A012000901@B002402452@C007500000@", "Gl1200@w90@l240@w115@l750@w0@C", bvbsrefusal::none},
        {"+200 is -160", false, "A012000901@B002402001@C007500000@", "Gl1200@w90@l240@w-160@l750@w0@C", bvbsrefusal::none},
        {"-458 is -98", false, "A012004582@B002400000@", "Gl1200@w-98@l240@w0@C", bvbsrefusal::none},
        {"180 both ways kept", false, "A012001801@B000001802@C007500000@", "Gl1200@w180@l0@w-180@l750@w0@C",
         bvbsrefusal::none},
        {"a full turn of arc", false, "A012000001@*003003601@B007500000@", "Gl1200@w0@r300@w360@l750@w0@C",
         bvbsrefusal::none},
        {"past a full turn", false, "A012000001@*003003611@B007500000@", "", bvbsrefusal::fullturn},
        {"arc of radius 0 bends at B", false, "A012001352@B002400001@*000002701@D007500000@",
         "Gl1200@w-135@l240@w-90@l750@w0@C", bvbsrefusal::none},
        {"arc of radius 0 after an arc", false, "A012000001@*003000901@*000000902@D007500000@",
         "Gl1200@w0@r300@w90@l0@w-90@l750@w0@C", bvbsrefusal::none},
        {"arc of radius 0 first", false, "*000000901@D007500000@", "Gl750@w0@C", bvbsrefusal::none},
        {"arc of no angle inside", false, "A012000901@*003000001@D007500000@", "Gl1200@w90@l0@w0@l750@w0@C",
         bvbsrefusal::none},
        {"arc of no angle last", false, "A012000451@*003000001@", "Gl1200@w0@C", bvbsrefusal::none},
        {"nothing left", false, "*000000901@", "", bvbsrefusal::noshape},
        {"inches, l0", true, "A100630901@B000001801@C020000000@", "Gl126.75@w90@l0@w180@l24@w0@C", bvbsrefusal::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        barcodestdformat = c.stdformat;
        scripted_dialogs dialogs; // none may show
        bvbsrefusal why = bvbsrefusal::error;
        const std::string got = buildbvbsbarcode(tag("2"), c.legtext, "H", &why);
        EXPECT_EQ(why, c.why);
        if (*c.geometry == 0) {
            EXPECT_EQ(got, "");
            continue;
        }
        EXPECT_EQ(got.substr(0, 6 + std::string(c.geometry).size()), std::string("BF2D@H") + c.geometry);
    }
}

TEST(BvbsRecord, ArcEndTestBlockAndCsv) {
    barcodestdformat = false;
    cfg.parmline374 = 3;
    EXPECT_NE(buildbvbsbarcode(tag("2"), "A004000452@*003000901@", "H").find("Gl400@w-45@r300@w90@l1@w0@C"),
              std::string::npos);
    cfg.parmline374 = 0;
    cfg.debugbarcode062513 = true;
    std::string block = "P";
    for (int k = 0; k < 10; ++k) block += "1234567890";
    block += "@";
    EXPECT_NE(buildbvbsbarcode(tag("2"), "A004000000@", "H").find("Gl400@w0@" + block + "C"), std::string::npos);
    // The spiral gets no test block.
    EXPECT_EQ(buildbvbsbarcode(tag("SP"), "r1@", "H").find("P1234"), std::string::npos);
    cfg.debugbarcode062513 = false;

    cfg.debugbarcode080813 = true;
    auto f = tag("2");
    for (std::size_t n = 1; n <= 8; ++n) f[n] = " v" + std::to_string(n) + " ";
    f[6] = "Job \"North\"";
    EXPECT_EQ(buildbvbsbarcode(f, "A004000000@", "H"),
              "\"v1\",\"v2\",\"v3\",\"v4\",\"v5\",\"Job \"\"North\"\"\",\"v7\",\"v8\"");
}

TEST(BvbsRecord, ReverseBendsListSwapsTheSigns) {
    temp_drive drive("C");
    cfg.datadrive = "C:";
    drive.write_file("C:\\talvern\\data\\bending\\reversebendslist.txt", "17\r\n 2 \r\n");
    barcodestdformat = false;
    EXPECT_NE(buildbvbsbarcode(tag("2"), "A004000901@B006000000@", "H").find("Gl400@w-90@l600@w0@"), std::string::npos);
    EXPECT_NE(buildbvbsbarcode(tag("3"), "A004000901@B006000000@", "H").find("Gl400@w90@"), std::string::npos);
}

TEST(BvbsRecord, ReverseBendsListKeepsItsFirst300Lines) {
    temp_drive drive("C");
    cfg.datadrive = "C:";
    std::string lines;
    for (int n = 1; n <= 301; ++n) lines += "X" + std::to_string(n) + "\r\n";
    drive.write_file("C:\\talvern\\data\\bending\\reversebendslist.txt", lines);
    scripted_dialogs dialogs;
    dialogs.expect_message("more than 300", vbOK);
    EXPECT_TRUE(isreversebendtype("X300"));
    EXPECT_FALSE(isreversebendtype("X301"));
    // Read once a run: told once, and a changed file is not read again.
    drive.write_file("C:\\talvern\\data\\bending\\reversebendslist.txt", "X301\r\n");
    EXPECT_FALSE(isreversebendtype("X301"));
}

TEST(BvbsRecord, BadLegTextShowsTheErrorBox) {
    barcodestdformat = false;
    const struct {
        const char* type;
        std::string legtext;
    } cases[] = {
        {"2", "A00400090@B006000000@"},
        {"2", "A004000901@B006000000"},
        {"2", "A0040x0901@"},
        // A 3D record takes only x, y and z values: 2D leg codes, a stray byte or a value cut
        // short would make a record no bender reads.
        {"25", std::string("C0033\x01" "A0901@D000000901@E0020]0000@<XXXX")},
        {"6B", "A004000901@B006000000@"},
        {"6B", std::string("x12@y\x01@z0@")},
        {"6B", "x12@y0@z"},
        {"6B", "x12@y@z0@"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.legtext);
        scripted_dialogs dialogs;
        dialogs.expect_message(std::string("Bend Type ") + c.type + "    Mark M1    TAG 7", vbOK, "Error creating Bar Code",
                               vbCritical);
        EXPECT_EQ(buildbvbsbarcode(tag(c.type), c.legtext, "H"), "");
    }
}

TEST(BvbsCheckBlock, Sums) {
    EXPECT_EQ(bvbscheckblock("abcde@"), "C78@");
    // 67 + 29 = 96, a multiple of 32: 96; 67 + 28 leaves 31: 65.
    EXPECT_EQ(bvbscheckblock(std::string(1, static_cast<char>(29))), "C96@");
    EXPECT_EQ(bvbscheckblock(std::string(1, static_cast<char>(28))), "C65@");
    // Bytes above 127 count as their Windows-1252 codes.
    EXPECT_EQ(bvbscheckblock("\xBD"), "C" + std::to_string(96 - (189 + 67) % 32) + "@");
}

TEST(BvbsHeader, FieldsAndMandrels) {
    EXPECT_EQ(header(5, 16), plainheader);
    std::int16_t pieces = 1, d = 13;
    EXPECT_EQ(buildbvbsheader(pieces, d, {}), "Hj@r@i1@p@l@n1@e@d12@g@s48@v@");
    EXPECT_EQ(d, 12);
    const struct {
        std::int16_t d;
        const char* s;
    } mandrels[] = {{28, "s112@"}, {29, "s240@"}, {31, "s240@"}, {32, "s275@"}, {36, "s305@"},
                    {43, "s465@"}, {56, "s465@"}, {57, "s610@"}};
    for (const auto& m : mandrels) {
        SCOPED_TRACE(m.d);
        EXPECT_NE(header(1, m.d).find(m.s), std::string::npos);
    }
    app.custswitch57 = true;
    EXPECT_NE(header(1, 12).find("s50@"), std::string::npos);
    EXPECT_NE(header(1, 10).find("s40@"), std::string::npos);
    app.custswitch63 = true;
    EXPECT_NE(header(1, 12).find("s50@"), std::string::npos);
    EXPECT_NE(header(1, 19).find("s112@"), std::string::npos);
    app.custswitch57 = app.custswitch63 = false;
    // A given mandrel stands; m and b only when given.
    EXPECT_EQ(header(1, 12, {.s = "99", .m = "x", .b = "y"}), "Hj@r@i1@p@l@n1@e@d12@g@s99@mx@by@v@");
}

TEST(BvbsHeader, ValuesCannotAddFields) {
    EXPECT_EQ(header(1, 12, {.j = "J\r\n1", .p = "1@l9999", .v = std::string("a\x01" "b")}),
              "HjJ1@r@i1@p1l9999@l@n1@e@d12@g@s48@vab@");
}

TEST(BvbsHeader, WeightAndLengthTexts) {
    const struct {
        bool mm;
        const char* weight;
        bool inpounds;
        const char* expected;
    } weights[] = {{true, "100.6", true, "45"}, {false, "100.6", true, "101"},
                   // A metric tag's kilograms stay kilograms, with line 327 or without it.
                   {false, "10", false, "10"}, {false, "60.3", false, "60"}, {true, "10.5", false, "10"}};
    for (const auto& w : weights) {
        SCOPED_TRACE(w.weight);
        cfg.parmline327 = w.mm;
        EXPECT_EQ(bcweighttext(w.weight, w.inpounds), w.expected);
    }
    cfg.parmline327 = false;
    // A metric tag's millimetres stay millimetres without line 327 too.
    EXPECT_EQ(bclengthtext("1000", "", false), "1000");
    EXPECT_EQ(bclengthtext(" 13500", "", false), "13500");
    EXPECT_EQ(bclengthtext("10-06", "", true), "126");
    cfg.parmline327 = true;
    EXPECT_EQ(bclengthtext(" 1000 ", "", false), "1000");
    EXPECT_EQ(bclengthtext("10-06", "", true), "3200");
    cfg.parmline615 = true;
    EXPECT_EQ(bclengthtext("1000", "1200", false), "1200");
    EXPECT_EQ(bclengthtext("1000", " ", false), "1000");
}

TEST(BvbsRecord, ThreeDTypes) {
    for (const char* t : {"25", "26a", "6B", "SPR", " 2E "}) EXPECT_TRUE(isbendtype3d(t)) << t;
    for (const char* t : {"2", "6", "SP"}) EXPECT_FALSE(isbendtype3d(t)) << t;
    cfg.parmline439 = true;
    EXPECT_FALSE(isbendtype3d("6B"));
    // Line 462 bends 25 from four right angles: its record is 2D; 25B stays 3D.
    cfg.parmline439 = false;
    cfg.parmline462 = true;
    EXPECT_FALSE(isbendtype3d(" 25 "));
    EXPECT_TRUE(isbendtype3d("25B"));
    barcodestdformat = false;
    const std::string r = buildbvbsbarcode(tag("25"), "B001000901@C002000901@D003000000@", "H");
    EXPECT_EQ(r.substr(0, r.find("@C") + 1), "BF2D@HGl100@w90@l200@w90@l300@w0@");
}

TEST(BvbsRecord, CadSpiralPolygonAsLegPairs) {
    barcodestdformat = false;
    app.cadmode = true;
    const std::string r = buildbvbsbarcode(tag("SP"), "A001500901@B002000000@<XXXX", "H");
    EXPECT_EQ(r.substr(0, r.find("@C") + 1), "BFWE@HGl150@w90@l200@w0@");
    app.cadmode = false;
    EXPECT_EQ(buildbvbsbarcode(tag("SP"), "r150@w360@", "H").substr(0, 16), "BFWE@HGr150@w360");
}


// The bar a leg text describes, in the record's units, and how far the record's rounding may
// put it from the tag's length: its own rounding, and the rounding the tag length had.
TEST(BvbsRecord, TheBarOfALegText) {
    reset_all_state();
    constexpr double pi = 3.14159265358979;
    const struct {
        const char* name;
        bool metric; // a metric job's millimetres, or an imperial job's inches
        const char* type;
        const char* legtext;
        double length, rounding;
        bool roundto5 = false, roundinches = false; // preference lines 362 and 15
    } cases[] = {
        // 400 mm, a quarter turn on 300 mm, 600 mm; the arc half a degree of its radius and half a
        // millimetre of radius over its angle off. A sum of whole millimetres had no rounding.
        {"flat, mm", true, "2", "A004000901@*003000901@B006000000@", 1000 + 150 * pi, 300 * pi / 360 + 0.5 * pi / 2},
        {"flat, closing text", true, "2", "A004000901@*003000901@B006000000@<XXXX", 1000 + 150 * pi,
         300 * pi / 360 + 0.5 * pi / 2},
        // Cut down to 5 mm where line 362 asks for it.
        {"flat, mm to 5", true, "2", "A004000901@*003000901@B006000000@", 1000 + 150 * pi,
         5 + 300 * pi / 360 + 0.5 * pi / 2, true},
        // 10-06 3/4 and 2-00 in inches; l in whole inches, cut down from the quarter.
        {"flat, inches", false, "2", "A100630901@B020000000@", 150.75, 0.75},
        // A length the option rounded to the inch: half an inch, and no quarter is cut from l.
        {"flat, inches rounded", false, "2", "A100630901@B020000000@", 150.75, 0.5, false, true},
        // A hoop's length is rounded to 4 quarter inches.
        {"hoop, inches", false, "T3", "*001003601@<XXXX", 10 * 2 * pi, 0.75 + 0.5 + 10 * pi / 360 + 0.125 * 2 * pi},
        // Two legs in space of 6 and 13 inches, each of three whole numbers.
        {"in space", false, "6B", "x0@y0@z-6@x12@y5@z0@", 19, 0.75 + 2 * 0.75},
        // Two closed turns of radius 150 mm and two at a pitch of 75; a millimetre of radius a
        // turn, and the millimetre its length is cut down by.
        {"spiral", true, "SP", "r150@w360@n1@g50@n2@g75@n1@g50@",
         2 * std::hypot(300 * pi, 50) + 2 * std::hypot(300 * pi, 75), 1 + 4 * 2 * pi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.imperialmode = !c.metric;
        app.metricmode = c.metric;
        barcodestdformat = !c.metric;
        cfg.roundto5 = c.roundto5;
        cfg.roundlengths = c.roundinches;
        const auto bar = bvbslegtextlength(c.legtext, c.type);
        ASSERT_TRUE(bar);
        EXPECT_NEAR(bar->length, c.length, 1e-9);
        EXPECT_NEAR(bar->rounding, c.rounding, 1e-9);
        EXPECT_TRUE(bvbslegsaddup(c.legtext, c.type, c.length + c.rounding - 1e-6));
        EXPECT_FALSE(bvbslegsaddup(c.legtext, c.type, c.length + c.rounding + 0.01));
        EXPECT_TRUE(bvbslegsaddup(c.legtext, c.type, c.length - c.rounding + 1e-6));
        EXPECT_FALSE(bvbslegsaddup(c.legtext, c.type, c.length - c.rounding - 0.01));
    }
    cfg.roundto5 = false;
    cfg.roundlengths = false;
    // Texts that are no bar: no length, and nothing adds up.
    for (const char* text : {"", "A0040", "x1@y2@", "r150@w360@n2@"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(bvbslegtextlength(text, text[0] == 'x' ? "6B" : "2"));
        EXPECT_FALSE(bvbslegsaddup(text, "2", 0));
    }
}
