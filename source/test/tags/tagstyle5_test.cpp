// Tag style 5 on the label printer: a whole left tag byte for byte (positions worked out by
// hand), the horizontal offset of line 452 with its halves-to-even bases, the vertical offset
// of line 202, the EPOXY caption and the padding of the symbol and colour.
#include "satolabel_fixture.h"

#include "tags/tagdispatch.h"

using namespace tlv;

namespace {

// Prints tag style 5 to the fixture's label port and compares the commands that reached it with
// records built by satofieldtext. SetUp fills a complete tag in f, draw prints a copy of it as the
// left tag (newtag true) or the right one, and written() gives the output back. One test pins a
// whole tag, record by record and in order; the others change a setting or a field and look for
// single records. Tests that print several cases open the port again after reading each one.
struct TagStyle5 : SatoLabelRun {
    void SetUp() override {
        SatoLabelRun::SetUp();
        const std::pair<int, const char*> fields[] = {
            {10, "EPOXY"}, {77, "12345"}, {2, "10"}, {3, "#5/#16"}, {4, "20-6"}, {39, "6096"}, {37, "1234"},
            {76, "R1"},    {35, "668 LB"}, {5, "A1"}, {6, "ACME"},  {7, "JOB"},   {8, "WALL"},  {36, "60"},
            {12, "12x24"}, {62, "*"},     {61, "RED"}, {32, "#12"}, {14, "T1"},   {15, "5"},
        };
        for (const auto& [i, text] : fields) settagfield(f, static_cast<std::size_t>(i), text);
    }
    void draw(bool newtag) {
        tagfieldarray copy = f;
        printtagstyle5(copy, bend, newtag);
    }
};

} // namespace

TEST_F(TagStyle5, LeftTagByteForByte) {
    draw(true);
    std::string expected = esc("~A~CS6~Z\r\n~A~AX~Z\r\n~A");
    // The records are joined into one string, so their order counts too. Size "#5/#16" makes two
    // of them: "5" in medium, then "/16" in normal with an empty horizontal position. Field 10
    // also prints twice, as the caption at 0186 and again at 1214.
    const struct { const char *h, *v; std::string_view attrs; const char* data; } fields[] = {
        {"0325", "0186", medium, "EPOXY"},
        {"0375", "0255", big, "12345"},
        {"0467", "0479", medium, "10"},
        {"0467", "0580", medium, "5"},
        {"", "0398", normal, "/16"},
        {"0416", "0682", medium, "20-6"},
        {"0386", "0787", normal, "Length: 6096 mm"},
        {"0386", "0885", normal, "1234"},
        {"0548", "0885", normal, "R1"},
        {"0325", "0953", normal, "668 LB"},
        {"0568", "0953", normal, "A1"},
        {"0345", "1021", small, "ACME"},
        {"0345", "1089", small, "JOB"},
        {"0345", "1156", small, "WALL"},
        {"0345", "1214", normal, "EPOXY"},
        {"0629", "1282", normal, "60"},
        {"0345", "1333", narrow, "   12  x 24      "},
        {"0345", "1444", huge, " *"},
        {"0375", "1629", medium, "  RED"},
    };
    for (const auto& x : fields) expected += satofieldtext(x.h, x.v, x.attrs, x.data);
    // no tag number, bend type, threading notes, dimension grid or eighths in this style
    EXPECT_EQ(written(), expected + esc("~Q1~Z"));
}

TEST_F(TagStyle5, HorizontalOffsetRoundsTheBasesHalvesToEven) {
    // The cases fit unrounded bases of 1.5 and 23, less ten times the offset. At 0.05 the right
    // base is 22.5 and becomes 22; at 0.1 the left one is 0.5 and becomes 0. Rounding halves up
    // would give 23 (0894) and 1 (0447), so these two cases tell the roundings apart.
    struct { double offset; const char *lefth, *righth; } cases[] = {
        {0, "0467", "0894"},     // B 2 and 23
        {0.05, "0447", "0873"},  // B 1 and 22 (22.5 to even)
        {0.1, "0426", "0873"},   // B 0 (0.5 to even) and 22
    };
    for (const auto& c : cases) {
        cfg.tagstyle5offset = c.offset;
        draw(true);
        draw(false);
        const std::string all = written();
        EXPECT_TRUE(holds(all, satofieldtext(c.lefth, "0479", medium, "10"))) << c.offset;
        EXPECT_TRUE(holds(all, satofieldtext(c.righth, "0479", medium, "10"))) << c.offset;
        std::string error;
        ASSERT_TRUE(openlabelport("LPT1:", error)) << error;
    }
}

TEST_F(TagStyle5, VerticalOffsetMovesAllButTheCaptionAndTheSecondSizePart) {
    // 0.8 inch is about 162 dots at 203 to the inch, and a positive value moves texts up: the "5"
    // goes from 0580 to 0418.
    cfg.parmline202 = 0.8;
    draw(true);
    const std::string all = written();
    EXPECT_TRUE(holds(all, satofieldtext("0325", "0186", medium, "EPOXY")));
    // Searched as one string, so "/16" must come straight after the moved "5" while keeping its
    // own 0398.
    EXPECT_TRUE(holds(all, satofieldtext("0467", "0418", medium, "5") + satofieldtext("", "0398", normal, "/16")));
    EXPECT_TRUE(holds(all, satofieldtext("0375", "1466", medium, "  RED")));
}

TEST_F(TagStyle5, CaptionSymbolAndColourTexts) {
    // An empty absent text means the row checks only what must be there. The caption needs EPOXY
    // in capitals, while the text at 1214 prints field 10 as typed.
    struct { int field; const char* text; std::string absent, present; } rows[] = {
        {10, "Epoxy", satofieldtext("0325", "0186", medium, "EPOXY"), satofieldtext("0345", "1214", normal, "Epoxy")},
        {62, " AB ", "", satofieldtext("0345", "1444", huge, "AB")},
        {62, "", "", satofieldtext("0345", "1444", huge, " ")},
        {61, "BLACK", "", satofieldtext("0375", "1629", medium, " BLACK")},
        {77, "1234567", "", satofieldtext("0375", "0255", medium, "1234567")}, // medium, same place
    };
    for (const auto& r : rows) {
        // Kept as a copy and put back below, so that each row differs from the SetUp tag in one
        // field only.
        const std::string saved = tagfield(f, static_cast<std::size_t>(r.field));
        settagfield(f, static_cast<std::size_t>(r.field), r.text);
        draw(true);
        const std::string all = written();
        if (!r.absent.empty()) { EXPECT_FALSE(holds(all, r.absent)) << r.text; }
        EXPECT_TRUE(holds(all, r.present)) << r.text;
        settagfield(f, static_cast<std::size_t>(r.field), saved);
        std::string error;
        ASSERT_TRUE(openlabelport("LPT1:", error)) << error;
    }
}

TEST_F(TagStyle5, DispatcherAlwaysSendsStyle5ToTheLabelPrinter) {
    cfg.installcode = 5;
    printtagbystyle(f, bend, true);
    // A new mark tells the two tags apart: A2 lands 427 dots right of A1, the same step as from
    // 0467 to 0894.
    settagfield(f, 5, "A2");
    printtagbystyle(f, bend, false);
    const std::string all = written();
    EXPECT_TRUE(holds(all, satofieldtext("0568", "0953", normal, "A1")));
    EXPECT_TRUE(holds(all, satofieldtext("0995", "0953", normal, "A2") ));
    EXPECT_EQ(all.substr(all.size() - 5), esc("~Q1~Z"));
}
