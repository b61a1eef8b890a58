// Tag style 4 on the label printer: the bytes of a whole left tag (positions worked out by hand
// at 203.2 dots an inch), the right tag and the label end, the vertical origin by coating, the
// order number, release number, fraction and eighths variants, and data that cannot end a label.
#include "satolabel_fixture.h"

#include "platform/printdoc.h"
#include "tags/tagdispatch.h"
#include "tags/tagrun.h"

using namespace tlv;

namespace {

// Drives the style 4 label layout directly. The fields set here persist in f between draws, so a
// test changes only the fields its case is about and compares the bytes that written() returns.
struct TagStyle4Sato : SatoLabelRun {
    void SetUp() override {
        SatoLabelRun::SetUp();
        // The values exercise particular paths: "#5/#16" is split into "5" and "/16", and " ACME "
        // must lose its outer spaces.
        const std::pair<int, const char*> fields[] = {
            {77, "12345"}, {2, "10"},   {3, "#5/#16"}, {4, "20-6"}, {32, "#12"},   {39, "6096"},  {37, "1234"},
            {76, "R1"},    {35, "668 LB"}, {5, "A1"},  {6, " ACME "}, {7, "JOB"}, {8, "WALL"},  {10, "EPOXY"},
            {14, "STR"},   {36, "60"},
        };
        for (const auto& [i, text] : fields) settagfield(f, static_cast<std::size_t>(i), text);
    }
    void draw(bool newtag) {
        // The layout gets a copy, so whatever it does to its fields cannot leak into a later draw
        // of the same test.
        tagfieldarray copy = f;
        printtagstyle4sato(copy, bend, newtag);
    }
};

} // namespace

TEST_F(TagStyle4Sato, LeftTagByteForByte) {
    draw(true);
    std::string expected = esc("~A~CS6~Z\r\n~A~AX~Z\r\n~A");
    // Listed in the order of writing, since the whole output is compared. Positions are tenths of
    // an inch times 20.32 dots, cut down and not rounded: 24 tenths is 487.68, giving "0487", and
    // 31 tenths is 629.92, giving "0629".
    const struct { const char *h, *v; std::string_view attrs; const char* data; } fields[] = {
        {"0375", "0215", big, "12345"},
        {"0467", "0418", medium, "10"},
        {"0467", "0519", medium, "5"},
        {"", "0560", normal, "/16"}, // two tenths below the first part, no horizontal position
        {"0416", "0621", medium, "20-6"},
        {"0487", "0130", normal, "#12"},
        {"0386", "0726", normal, "Length: 6096 mm"},
        {"0386", "0824", normal, "1234"},
        {"0548", "0824", normal, "R1"},
        {"0325", "0892", normal, "668 LB"},
        {"0528", "0892", normal, "A1"},
        {"0345", "0960", small, "ACME"},
        {"0345", "1028", small, "JOB"},
        {"0345", "1095", small, "WALL"},
        {"0345", "0079", normal, ""},
        {"0345", "0113", normal, ""},
        {"0345", "1163", normal, "EPOXY"},
        {"0345", "1231", normal, "STR"},
        {"0629", "1231", normal, "60"},
        // the dimension grid A B C D E F G H J K O R, blank dimensions written too
        {"0320", "1299", normal, ""}, {"0533", "1299", normal, ""}, {"0320", "1366", normal, ""},
        {"0533", "1366", normal, ""}, {"0320", "1434", normal, ""}, {"0533", "1434", normal, ""},
        {"0320", "1502", normal, ""}, {"0533", "1502", normal, ""}, {"0320", "1570", normal, ""},
        {"0533", "1570", normal, ""}, {"0320", "1637", normal, ""}, {"0533", "1637", normal, ""},
    };
    for (const auto& x : fields) expected += satofieldtext(x.h, x.v, x.attrs, x.data);
    EXPECT_TRUE(satolabelopen);
    EXPECT_EQ(written(), expected + esc("~Q1~Z")); // the run's end closes the lone left tag's label
}

TEST_F(TagStyle4Sato, APairIsOneLabelAndTheRightTagEndsIt) {
    draw(true);
    // A different tag number tells the two tags apart in the shared output: "#12" belongs at 24
    // tenths and "#13" 21 tenths further right, 45 x 20.32 = 914.4, so "0914".
    settagfield(f, 32, "#13");
    draw(false);
    EXPECT_FALSE(satolabelopen);
    const std::string all = written();
    EXPECT_EQ(all.find(esc("~A~CS6~Z\r\n~A~AX~Z\r\n~A")), 0u);
    EXPECT_EQ(all.find(esc("~A~CS6")), all.rfind(esc("~A~CS6"))); // one set-up for the two tags
    EXPECT_TRUE(holds(all, satofieldtext("0487", "0130", normal, "#12")));
    EXPECT_TRUE(holds(all, satofieldtext("0914", "0130", normal, "#13")));
    const std::string rightend = satofieldtext("0970", "1637", normal, "") + esc("~Q1~Z");
    // Equal lengths mean the output stops with these bytes: the right tag's last grid field, R,
    // and then the label end, with nothing after it.
    EXPECT_EQ(all.size() - all.rfind(rightend), rightend.size());
    // the right tag's places: the "second" columns
    for (const char* h : {"0802", "0894", "0843", "0812", "0975", "0751", "0955", "0772", "1056", "0756", "0970"})
        EXPECT_TRUE(holds(all, esc("~H") + h)) << h;
}

TEST_F(TagStyle4Sato, CoatingChoosesTheVerticalOrigin) {
    cfg.parmline177 = 0.2;
    // Both settings are in inches: 0.5 lifts the tag number by 101.6 dots, from "0130" to "0028",
    // and 0.2 by 40.64, to "0089". Two different values are needed to show which line was applied.
    cfg.parmline178 = 0.5;
    cfg.parmline190 = 1;
    settagfield(f, 78, "F");
    struct { const char* coating; const char* tagnumberv; } cases[] = {
        {"EPOXY", "0028"},        // line 178: 5 tenths up (Y0 -8)
        {"galv", "0089"},         // line 177: 2 tenths up (Y0 -5)
        {"Black Epoxy", "0089"},  // BLACK found after upper-casing
        {"PLAIN", "0028"},
    };
    for (const auto& c : cases) {
        settagfield(f, 10, c.coating);
        draw(true);
        const std::string all = written();
        EXPECT_TRUE(holds(all, satofieldtext("0487", c.tagnumberv, normal, "#12"))) << c.coating;
        // "BEND" and field 78 never move
        EXPECT_TRUE(holds(all, satofieldtext("0325", "0022", medium, "BEND"))) << c.coating;
        EXPECT_TRUE(holds(all, satofieldtext("0426", "0115", medium, "F"))) << c.coating;
        std::string error;
        // The port is opened again after each written(), so that the next coating has somewhere to
        // write and is judged on its own label.
        ASSERT_TRUE(openlabelport("LPT1:", error)) << error;
    }
}

// Each row changes one field and looks for one expected piece of the label. The limits are tested
// from both sides: six characters keep the big order number, seven turn it narrow and move it from
// "0375" to "0355".
TEST_F(TagStyle4Sato, Variants) {
    struct row {
        const char* what;
        int field;
        const char* text;
        bool newtag;
        std::string expected;
    } rows[] = {
        {"order of 7 characters is narrow, 1 tenth left", 77, "1234567", true, satofieldtext("0355", "0215", narrow, "1234567")},
        {"order of 6 characters is big", 77, "123456", true, satofieldtext("0375", "0215", big, "123456")},
        {"release of 9 characters is small, half a tenth left", 76, "123456789", true, satofieldtext("0538", "0824", small, "123456789")},
        {"a fraction moves the left length 2 tenths left", 4, "20-6\xBD", true, satofieldtext("0375", "0621", medium, "20-6\xBD")},
        {"not on the right tag", 4, "20-6\xBD", false, satofieldtext("0843", "0621", medium, "20-6\xBD")},
        {"a size with a double quote is not split", 3, "5/8\"", true, satofieldtext("0467", "0519", medium, "5/8\"") + satofieldtext("", "0560", normal, "")},
        {"a mark cannot end a label or set a copy count", 5, "~Q9~Z", true, satofieldtext("0528", "0892", normal, "Q9Z")},
    };
    for (const auto& r : rows) {
        // The rows share f, so the old text is put back after each one; otherwise a long order
        // number or a fraction would carry over into the following rows.
        const std::string saved = tagfield(f, static_cast<std::size_t>(r.field));
        settagfield(f, static_cast<std::size_t>(r.field), esc(r.text));
        draw(r.newtag);
        const std::string all = written();
        EXPECT_TRUE(holds(all, r.expected)) << r.what;
        // Finding "Q9Z" as plain data is not enough by itself, because a copy count of 9 could
        // still stand elsewhere in the output; this rules it out.
        if (r.field == 5) { EXPECT_EQ(all.find(esc("~Q9")), std::string::npos) << r.what; }
        settagfield(f, static_cast<std::size_t>(r.field), saved);
        std::string error;
        ASSERT_TRUE(openlabelport("LPT1:", error)) << error;
    }
}

TEST_F(TagStyle4Sato, ItemLinesReplaceTheLengthLine) {
    settagfield(f, 58, "MESH ITEM");
    settagfield(f, 59, "4 SHEETS");
    settagfield(f, 60, "Desc: 6x6");
    draw(true);
    const std::string all = written();
    EXPECT_FALSE(holds(all, "Length:"));
    // Joining the three fields also checks that they follow one another directly. They stand one
    // row of 1.667 tenths apart, about 34 dots: 0689, 0723, 0757.
    EXPECT_TRUE(holds(all, satofieldtext("0345", "0689", small, "MESH ITEM") + satofieldtext("0345", "0723", small, "4 SHEETS") +
                               satofieldtext("0345", "0757", small, "Desc: 6x6")));
}

// Field 38 is printed as it stands in the place of the length line, without the "Length:" and "mm"
// that surround field 39 otherwise.
TEST_F(TagStyle4Sato, LengthLineIsFieldThirtyEightWithLine53) {
    cfg.parmline53 = true;
    settagfield(f, 38, "20'-6\"");
    draw(true);
    EXPECT_TRUE(holds(written(), satofieldtext("0386", "0726", normal, "20'-6\"")));
}

TEST_F(TagStyle4Sato, EighthsStandBesideTheirDimension) {
    settagfield(f, 15, "5");
    // The list is indexed by the dimension's place in the grid, A being 1 and B 2, and holds the
    // number of eighths. The stack stands 6.85 tenths past the column: (15.75 + 6.85) x 20.32 =
    // 459.2, so "0459".
    tagrunlist4[1] = 3;  // A, left column
    draw(true);
    settagfield(f, 16, "7");
    // A's entry is cleared before the right tag is drawn, leaving B as the only dimension with
    // eighths there.
    tagrunlist4[1] = 0;
    tagrunlist4[2] = 5;  // B on the right tag: its right column, less a tenth
    draw(false);
    const std::string all = written();
    EXPECT_TRUE(holds(all, satofieldtext("0533", "1637", normal, "") + satofieldtext("0459", "1271", normal, "3") +
                               satofieldtext("0457", "1285", normal, "-") + satofieldtext("0459", "1285", normal, "-") +
                               satofieldtext("0460", "1285", normal, "-") + satofieldtext("0459", "1299", normal, "8")));
    // The right column works out as (47.75 - 0.1 + 6.85) x 20.32 = 1107.4, so "1107". The eighths
    // come after the grid but before the label end, or they would fall outside the label.
    EXPECT_TRUE(holds(all, satofieldtext("1107", "1271", normal, "5") + satofieldtext("1105", "1285", normal, "-") +
                               satofieldtext("1107", "1285", normal, "-") + satofieldtext("1108", "1285", normal, "-") +
                               satofieldtext("1107", "1299", normal, "8") + esc("~Q1~Z")));
}

TEST_F(TagStyle4Sato, DispatcherSendsStyle4ToTheLabelPrinterOnlyForALabelPrinter) {
    cfg.installcode = 4;
    labelprinterflag = true;
    printtagbystyle(f, bend, true);
    EXPECT_TRUE(satolabelopen);
    EXPECT_TRUE(holds(written(), satofieldtext("0487", "0130", normal, "#12")));
    // The page printer must stay untouched: either it has no page at all or its last page holds no
    // items.
    EXPECT_TRUE(VSPrinter().pages().empty() || VSPrinter().pages().back().items.empty());
}

TEST_F(TagStyle4Sato, AFailedWriteReachesTheRunWithThePortsReason) {
    std::string error;
    // The port is closed on purpose before printing; the text left in error is not looked at, as
    // the reason is checked on the exception.
    closelabelport(error);
    cfg.installcode = 4;
    labelprinterflag = true;
    // No port: the layout ends at its first write, and the dispatcher hands the failure on.
    try {
        printtagbystyle(f, bend, true);
        // Reached only when nothing was thrown, so a swallowed write failure fails the test.
        ADD_FAILURE() << "a label that was not written passed as printed";
    } catch (const labelport_error& e) {
        EXPECT_EQ(std::string(e.what()), "The printer port is not open.");
    }
    // The flag still stands after the failed write, so it tells that a label was begun, not that
    // its bytes reached the port.
    EXPECT_TRUE(satolabelopen);
}
