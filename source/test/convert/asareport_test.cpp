// The printed ASA report reader on hand-made reports: telling reports from interchange files,
// bar lines and their member counts, bent bars completed from the dimension section, the
// printed types' moves, the grade-60 sizes, blocks and the repeated dimension title.
#include "convert/asareport.h"

#include "common/altsize.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "convert/asa_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

using test::asafile;
using test::asaline;

// Feeds hand-made report text to importasareport and compares the bar and comment lines that come
// out. Small builders set each value at its printed column, asafile joins the lines, and run reads
// them into a fresh output. Output lines count from 1, so out.lines[1] is the first one read. The
// fixture sets the global imperial state and the materials before each test, since an unknown size
// is refused. Lengths are held in quarter inches: a printed 10-00 is 480.
class asareport_test : public ::testing::Test {
  protected:
    // Sizes 4, 5 and 14 are the ones put in here; the test of an unknown size relies on 7 not
    // being among them.
    asareport_test() {
        app.imperialmode = true;
        app.metricmode = false;
        app.detailingmode = true;
        app.barlistingmode = false;
        test::put_material(1, "R", "I", "4");
        test::put_material(2, "R", "I", "5");
        test::put_material(3, "R", "I", "14");
        fillaltsizetable();
    }
    static import_output run(const std::string& bytes) {
        import_output out;
        importasareport(bytes, out);
        return out;
    }
};

// A report bar line: member count, multiplier, quantity, size, length, mark, grade, coating, note.
std::string reportbar(std::string count, std::string mult, std::string qty, std::string size, std::string length,
                std::string mark, std::string grade = "", std::string coat = "", std::string note = "") {
    // The starting columns limit the texts: a multiplier has columns 13 to 17, which 9999X fills,
    // and a size has only 25 and 26 before the length begins at 27.
    return asaline({{10, count}, {13, mult}, {18, qty}, {25, size}, {27, length}, {35, mark}, {54, grade},
                    {57, coat}, {60, note}});
}

// A dimension line: size, coating, mark, printed type, then A B C D E F G H J K O by letter index.
std::string dimline(std::string size, std::string coat, std::string mark, std::string type,
                    std::initializer_list<std::pair<int, std::string>> dims) {
    std::string s = asaline({{3, size}, {6, coat}, {9, mark}, {18, type}});
    for (const auto& [n, text] : dims) {
        // Each printed letter takes seven columns from column 25 on, and the last -1 turns the
        // column into a string index: A (1) gives 24 and O (11) gives 94.
        const std::size_t at = static_cast<std::size_t>(25 + 7 * (n - 1) - 1);
        // std::string::replace throws when its start lies past the end, so a short line is first
        // padded with blanks. A line that is long enough stays as it is, so letters may be given
        // in any order.
        if (s.size() < at + 6) s.resize(at + 6, ' ');
        s.replace(at, text.size(), text);
    }
    return s;
}

const std::string title = asaline({{50, "BENDING DIMENSIONS"}});

std::string mark(const import_output& out, std::size_t i) { return trimvalue(out.lines[i].mark.view()); }

TEST_F(asareport_test, ReportOrInterchangeFile) {
    // The NUL case needs its explicit length 4, or the string would end at the first byte. Its
    // literal is split because "\06P" would read the 6 as part of the octal escape. Together the
    // cases show that the record code counts at the start of a line, after blanks and in lower
    // case too, but not in the middle of one.
    const std::pair<std::string, bool> cases[] = {
        {"HEADER\r\n  6r 1 5\r\n", false}, {std::string("\0" "6P\n", 4), false}, {"HEADER 6R inside\r\nMORE\r\n", true}, {"", true},
        {"6Q\r6\r\n", true},
    };
    for (const auto& [bytes, report] : cases) EXPECT_EQ(asareportformdetect(bytes), report) << bytes;
}

TEST_F(asareport_test, MemberCountMultiplierAndQuantity) {
    const import_output out = run(asafile({
        reportbar("", "", "3", "5", "10-00", ""),
        reportbar("2", "   3X", "4", "5", "10-00", ""),
        reportbar("", "", "5", "5", "12-00", ""),
        reportbar("", "", "", "5", "12-00", "", "", "", "NOTE TEXT"),
    }));
    ASSERT_EQ(out.count(), 4u);
    EXPECT_EQ(out.lines[1].req, 0);
    // The multiplier 3X times the printed quantity 4.
    EXPECT_EQ(out.lines[2].qty, 12);
    EXPECT_EQ(out.lines[2].req, 2);
    EXPECT_EQ(out.lines[3].req, 2) << "carried to the next bars";
    // 12-00 is 144 inches, or 576 quarter inches.
    EXPECT_EQ(out.lines[3].taglen, 576);
    EXPECT_EQ(out.lines[4].qty, 0) << "blank quantity";
    EXPECT_EQ(out.lines[4].comment.view().substr(0, 16), "NOTE TEXT       ");
}

TEST_F(asareport_test, ABarLineOfAnUnknownSizeIsNamed) {
    const import_output out = run(asafile({
        reportbar("", "", "3", "5", "10-00", ""),
        reportbar("", "", "4", "7", "10-00", ""),
        reportbar("", "", "5", "4", "12-00", ""),
    }));
    ASSERT_EQ(out.count(), 2u);
    EXPECT_EQ(out.lines[2].qty, 5);
    EXPECT_EQ(importproblemstext(out), "1 line was not read: line 2: the size 7 is not in the materials.");
}

// A multiplier times a quantity past the limits of a bar line (40,000 or 999,890,001) or below
// 0 is not taken and is named; the lines before and after come as before.
TEST_F(asareport_test, AQuantityPastTheLimitsOfABarLineIsNamed) {
    const import_output out = run(asafile({
        reportbar("", "", "3", "5", "10-00", ""),
        reportbar("", "  10X", "4000", "5", "10-00", ""),
        reportbar("", "9999X", "99999", "5", "10-00", ""),
        reportbar("", "", "-12", "5", "10-00", ""),
        reportbar("", "   8X", "4000", "4", "12-00", ""),
    }));
    ASSERT_EQ(out.count(), 2u);
    EXPECT_EQ(out.lines[1].qty, 3);
    // 8 times 4000 is still taken while 10 times 4000 is not, so the limit lies between these two
    // products.
    EXPECT_EQ(out.lines[2].qty, 32000);
    EXPECT_EQ(importproblemstext(out),
              "3 lines were not read: line 2: the quantity 40000 does not fit a bar line; line 3: the quantity "
              "99999 does not fit a bar line; line 4: the quantity -12 is below 0.");
}

TEST_F(asareport_test, ExactlyEighteenNeedsAMarkAndMarksMatchOnSixCharacters) {
    // The last digit of a printed length counts quarters: 0-042 is 4 inches and 2 quarters, 18
    // units. The marks 4A1001 and 4A10011 agree in their first six characters, so both bars must
    // find the same dimension line.
    const import_output out = run(asafile({
        reportbar("", "", "1", "5", "0-042", ""),
        reportbar("", "", "1", "5", "0-042", "M18"),
        reportbar("", "", "2", "5", "", "4A1001"),
        reportbar("", "", "3", "5", "", "4A10011"),
        reportbar("", "", "4", "5", "20-00", "4A1001"),
        title,
        dimline(" 4", "E ", "4A1001", "2", {{1, "1-00"}, {2, "2-00"}}),
        dimline("05", "", " 4A100", "2", {{1, "9-00"}}),
    }));
    ASSERT_EQ(out.count(), 4u) << "a length of 18 without a mark is no bar line";
    EXPECT_EQ(mark(out, 1), "M18");
    EXPECT_EQ(out.lines[1].taglen, 0);
    for (std::size_t i : {2u, 3u}) {
        // The bars are printed with size 5; the 4 comes from the dimension line and replaces it.
        EXPECT_EQ(trimvalue(out.lines[i].szgr.view()), "4") << i;
        EXPECT_EQ(trimvalue(out.lines[i].typ.view()), "2") << i;
        // The dimension line of mark 4A100 prints 9-00, which would give 432 here if it were
        // matched.
        EXPECT_EQ(out.lines[i].dim[1], 48) << i;
        EXPECT_EQ(out.lines[i].dim[2], 96) << i;
        EXPECT_EQ(out.lines[i].ep.view().substr(0, 1), "E") << i;
    }
    EXPECT_EQ(mark(out, 4), "") << "a bar with a length reads no mark";
    EXPECT_EQ(trimvalue(out.lines[4].typ.view()), "");
}

TEST_F(asareport_test, PrintedTypesAndTheirMoves) {
    // Printed letters: 1 A, 2 B, 3 C, 4 D, 5 E, 6 F, 7 G, 8 H, 9 J, 10 K, 11 O.
    scripted_dialogs dialogs;
    // One message is scripted for two spirals: X1 gets its D from J and K, while X2 has neither.
    // After the answer No the import goes on, and all five bars are kept.
    dialogs.expect_message("Bad Spiral line", vbNo);
    const import_output out = run(asafile({
        reportbar("", "", "1", "5", "", "X1"),
        reportbar("", "", "1", "5", "", "X2"),
        reportbar("", "", "1", "5", "", "N29"),
        reportbar("", "", "1", "5", "", "N19"),
        reportbar("", "", "1", "5", "", "NT3"),
        title,
        dimline("5", "", "X1", "X", {{6, "0-010"}, {8, "0-020"}, {9, "0-072"}, {10, "0"}, {11, "0-040"}}),
        dimline("5", "", "X2", "X", {{6, "0-010"}, {8, "0-020"}}),
        dimline("5", "", "N29", "29", {{1, "1-00"}, {4, "1-00"}, {8, "0-060"}, {10, "0-080"}}),
        dimline("5", "", "N19", "19", {{1, "1-00"}, {4, "1-00"}, {8, "0-060"}, {10, "0-080"}}),
        dimline("5", "", "NT3", "T3", {{3, "1-00"}, {6, "0-040"}, {7, "2-00"}}),
    }));
    ASSERT_EQ(out.count(), 5u);
    const barline& x1 = out.lines[1];
    EXPECT_EQ(trimvalue(x1.typ.view()), "SP");
    // J is printed 0-072, which is 7 inches and 2 quarters, or 30 units, and K adds 0.
    EXPECT_EQ(x1.dim[4], 30) << "D = J + K";
    EXPECT_EQ(x1.dim[3], 4) << "C from F";
    EXPECT_EQ(x1.dim[1], 8) << "A from H";
    EXPECT_EQ(x1.dim[2], 16) << "B from O";
    // A moved value must not stay in its old slot as well, or the bar would carry it twice.
    for (int k : {6, 8, 9, 10, 11}) EXPECT_EQ(x1.dim[k], 0) << k;
    EXPECT_EQ(out.lines[2].dim[4], 0) << "J and K both 0";
    // N29 and N19 print the same dimensions, so any difference between them comes from the printed
    // type alone. A 29 is stored as 19 but must not go through the moves of a printed 19
    // afterwards.
    const barline& n29 = out.lines[3];
    EXPECT_EQ(trimvalue(n29.typ.view()), "19");
    // Stored slots are not numbered like the printed letters: K is printed as number 10 but held
    // in slot 11, and R has slot 12.
    EXPECT_EQ(n29.dim[11], 32) << "K kept: no moves of the 19 row";
    EXPECT_EQ(n29.dim[10], 24);
    const barline& n19 = out.lines[4];
    EXPECT_EQ(n19.dim[11], 24) << "K = H with D above 0";
    EXPECT_EQ(n19.dim[6], 32) << "F = K";
    const barline& t3 = out.lines[5];
    EXPECT_EQ(trimvalue(t3.typ.view()), "T3");
    EXPECT_EQ(t3.dim[3], 0);
    EXPECT_EQ(t3.dim[7], 0);
    EXPECT_EQ(t3.dim[11], 96) << "K from G";
    EXPECT_EQ(t3.dim[12], 16) << "R takes F";
    EXPECT_EQ(t3.dim[6], 0);
}

TEST_F(asareport_test, GradeSixtySizesCoatingsAndDeclaredWeight) {
    const import_output out = run(asafile({
        reportbar("", "", "1", "4", "10-00", "", "60", "G "),
        reportbar("", "", "1", "14", "10-00", "", "60"),
        reportbar("", "", "1", "5", "10-00", "", "40"),
        "TOTAL WEIGHT: 1234.5 LBS",
        "WEIGHT: 99",
    }));
    ASSERT_EQ(out.count(), 3u);
    // Grade 60 alone does not change a size: 4 becomes 1/2" while 14 stays as printed, and the
    // grade 40 bar keeps its 5.
    EXPECT_EQ(trimvalue(out.lines[1].szgr.view()), "1/2\"");
    EXPECT_EQ(out.lines[1].ep.view(), "G ");
    EXPECT_EQ(trimvalue(out.lines[2].szgr.view()), "14");
    EXPECT_EQ(trimvalue(out.lines[3].szgr.view()), "5");
    EXPECT_DOUBLE_EQ(out.declaredweight, 1234.5) << "the first weight line wins";
}

TEST_F(asareport_test, HeadingsBlocksAndTheLastDimensionTitle) {
    const import_output out = run(asafile({
        " : PLAN OF FOOTINGS:",
        " :SECTION A:",
        " -NOTE IN SECTION   PAGE: 1",
        reportbar("", "", "2", "5", "10-00", ""),
        "VARYING BARS",
        "  MARK V1 TO MARK V2 ",
        "  OTHER TEXT",
        "-----",
        "PAGE: 2",
        title,
        dimline("5", "", "V1", "2", {{1, "1-00"}}),
        reportbar("", "", "7", "5", "10-00", ""),
        title,
        reportbar("", "", "9", "5", "10-00", ""),
    }));
    std::vector<std::string> got;
    for (std::size_t i = 1; i <= out.count(); ++i) {
        const barline& b = out.lines[i];
        // Comment and bar lines go into one list of texts, so a single comparison checks their
        // kind, order and content.
        got.push_back(trimvalue(b.code.view()) == "C" ? "C:" + trimvalue(b.commentexpanded.view())
                                                      : "B:" + mark(out, i) + "/" + std::to_string(b.qty));
    }
    // Outer colons are dropped and an inner one becomes a blank, while the dashes and the line
    // PAGE: 2 give nothing. The varying pair gives its own text and then a bar of quantity 0 for
    // each end mark. The bar of quantity 9 stands after the last title and is not read.
    const std::vector<std::string> want = {
        "C:PLAN OF FOOTINGS", "C:SECTION A", "C:-NOTE IN SECTION   PAGE  1", "B:/2", "C:VARYING BARS",
        "C:MARK V1 TO MARK V2", "B:V1/0", "B:V2/0", "C:OTHER TEXT", "B:/7",
    };
    EXPECT_EQ(got, want) << "the main pass stops before the last title";
    // The dimension line of V1 lies between the two titles and still completes the bar.
    EXPECT_EQ(trimvalue(out.lines[7].typ.view()), "2");
    EXPECT_EQ(out.lines[7].dim[1], 48);
}

TEST_F(asareport_test, AnEmptyReportAndLineEnds) {
    import_output out;
    // A value set beforehand shows that an empty report leaves the declared weight alone instead
    // of clearing it.
    out.declaredweight = 5;
    importasareport("", out);
    EXPECT_EQ(out.count(), 0u);
    EXPECT_DOUBLE_EQ(out.declaredweight, 5);
    EXPECT_DOUBLE_EQ(out.convertedweight, 0);
    const std::string l = reportbar("", "", "2", "5", "10-00", "");
    // With a line end that was not recognised, both bars would run together and the count would
    // not be 2.
    for (const char* end : {"\n", "\r\n", "\r"}) EXPECT_EQ(run(l + end + l + end).count(), 2u);
}

} // namespace
} // namespace tlv
