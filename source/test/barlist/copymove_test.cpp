/*
 * Checks a copy, move or markup command from the typed answer to the changed list of bar lines.
 * parsecopymoveanswer turns the text into a line range, factor, in-place flag and comment count;
 * copymovedescription and copymovecommenttexts word that result, and copymovechange applies it to
 * a vector whose element 0 is unused. The steps depend on each other in that order, because the
 * comment texts are built from the description and are then handed to the change. The list tests
 * name each line after its original position, so one string shows where everything landed.
 */
#include "barlist/copymove.h"

#include "common/text.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

// One typed answer and what it must parse to. The fields from start to comments are compared only
// when status is ok, so rows with another status fill them with zeros; converted is compared for
// every row.
struct answer_case {
    const char* answer;
    copymove_status status;
    std::int32_t start, end;
    double factor;
    bool inplace;
    int comments;
    const char* converted;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// answer_case. It makes a failing case show the typed answer instead of the bytes of the struct.
void PrintTo(const answer_case& c, std::ostream* os) { *os << '"' << c.answer << '"'; }

class copymove_answers : public ::testing::TestWithParam<answer_case> {};

TEST_P(copymove_answers, AreReadAsTheyShould) {
    const answer_case& c = GetParam();
    // The list is taken to have 40 lines, which is why the rows ending in 9999 or 40000 expect an
    // end of 40.
    const copymove_answer a = parsecopymoveanswer(c.answer, 40);
    EXPECT_EQ(a.status, c.status);
    EXPECT_EQ(a.converted, c.converted);
    if (c.status != copymove_status::ok) return;
    EXPECT_EQ(a.start, c.start);
    EXPECT_EQ(a.end, c.end);
    EXPECT_NEAR(a.factor, c.factor, 1e-12);
    EXPECT_EQ(a.inplace, c.inplace);
    EXPECT_EQ(a.commentlines, c.comments);
}

using S = copymove_status;
// A signed markup is added to 1 and a percentage is divided by 100: "M+.25" gives 1.25, "M-33%"
// gives 1 - 0.33 = 0.67, "M133%" gives 1.33. Without an M, or with an M and no number, the factor
// is 0, whereas "M+0" gives 1. A bare C asks for one comment line and C2 for two. Line numbers
// outside the list are pulled to 1 or 40, so "5,0" is still ok with its start behind its end.
const answer_case answer_cases[] = {
    {"7", S::ok, 7, 7, 0, false, 0, "7"},
    {"10,25", S::ok, 10, 25, 0, false, 0, "10,25"},
    {"10-25", S::ok, 10, 25, 0, false, 0, "10,25"},
    {" 10.25 ", S::ok, 10, 25, 0, false, 0, "10,25"},
    {"1,9999M1.25", S::ok, 1, 40, 1.25, false, 0, "1,9999M1.25"},
    {"10,25M+.25", S::ok, 10, 25, 1.25, false, 0, "10,25M+.25"},
    {"5,6M-33%C", S::ok, 5, 6, 0.67, false, 1, "5,6M-33%C"},
    {"7,9M133%", S::ok, 7, 9, 1.33, false, 0, "7,9M133%"},
    {"1,12m.75c2", S::ok, 1, 12, 0.75, false, 2, "1,12M.75C2"},
    {"10-25M+25%", S::ok, 10, 25, 1.25, false, 0, "10,25M+25%"},
    {"10,25MO+.25C2", S::ok, 10, 25, 1.25, true, 2, "10,25MO+.25C2"},
    {"5,6MO-33%C", S::ok, 5, 6, 0.67, true, 1, "5,6MO-33%C"},
    {"10,25M+0", S::ok, 10, 25, 1, false, 0, "10,25M+0"},
    {"10,25M0", S::ok, 10, 25, 0, false, 0, "10,25M0"},
    {"10,25MC", S::ok, 10, 25, 0, false, 1, "10,25MC"},
    {"10,25 M 1. 25", S::ok, 10, 25, 1.25, false, 0, "10,25 M 1. 25"},
    // A separator just before the M stays as typed, so the end line does not read.
    {"10-25-M1.5", S::ok, 10, 1, 1.5, false, 0, "10,25-M1.5"},
    {"0,3", S::ok, 1, 3, 0, false, 0, "0,3"},
    {"5,0", S::ok, 5, 1, 0, false, 0, "5,0"},
    {"X,3", S::ok, 1, 3, 0, false, 0, "X,3"},
    {"3,40000", S::ok, 3, 40, 0, false, 0, "3,40000"},
    {"M1.25", S::nolinenumbers, 0, 0, 0, false, 0, "M1,25"},
    {"m-5.5", S::nolinenumbers, 0, 0, 0, false, 0, "M,5,5"},
    {"", S::noanswer, 0, 0, 0, false, 0, ""},
    {"10,", S::noanswer, 0, 0, 0, false, 0, "10,"},
    {",5", S::noanswer, 0, 0, 0, false, 0, ",5"},
};

INSTANTIATE_TEST_SUITE_P(cases, copymove_answers, ::testing::ValuesIn(answer_cases));

// The end of 40000 is above 32767, the largest signed 16-bit value, so the line numbers must be
// held in a wider type. The list length of 50000 keeps the clamping out of play.
TEST(copymove_answers_long, LineNumbersPast32000ReadInALongList) {
    const copymove_answer a = parsecopymoveanswer("32001-40000", 50000);
    EXPECT_EQ(a.start, 32001);
    EXPECT_EQ(a.end, 40000);
}

// The line count in the texts includes both ends: 10 thru 25 is 25 - 10 + 1 = 16. Start and end
// texts depend on the markup and not on the comment count, since "10,25M1.25" asks for no comment
// lines and still gets both. A factor below 1 turns the wording to Markdown, and an in-place
// answer drops the verb and the target line.
TEST(copymove_texts, DescriptionsAndCommentTexts) {
    struct {
        const char* answer;
        const char* verb;
        std::int32_t target;
        const char* description;
        const char* start;
        const char* end;
    } cases[] = {
        {"10,25", "Copy", 40, "Copy Lines 10 thru 25 to Line 40", "", ""},
        {"10,25", "Copy (reverse order)", 40, "Copy (reverse order) Lines 10 thru 25 to Line 40", "", ""},
        {"10,25", "Move", 40, "Move Lines 10 thru 25 to Line 40", "", ""},
        {"10,25M1.25", "Copy", 40, "Copy and Markup Lines 10 thru 25, Markup value = 1.25",
         "Start Markup of 16 line(s) , Markup value = 1.25", "End Markup of 16 line(s) , Markup value = 1.25"},
        {"5,6MO-33%C", "Copy", 40, "Markdown Lines 5 thru 6, Markdown value = .67",
         "Start Markdown of 2 line(s) , Markdown value = .67", "End Markdown of 2 line(s) , Markdown value = .67"},
        {"10,25MO+.25C2", "Copy", 40, "Markup Lines 10 thru 25, Markup value = 1.25",
         "Start Markup of 16 line(s) , Markup value = 1.25", "End Markup of 16 line(s) , Markup value = 1.25"},
    };
    for (const auto& c : cases) {
        const copymove_answer a = parsecopymoveanswer(c.answer, 40);
        // The description is made first because copymovecommenttexts takes it as input.
        const std::string d = copymovedescription(a, c.verb, c.target);
        EXPECT_EQ(d, c.description);
        std::string s, e;
        copymovecommenttexts(a, d, s, e);
        EXPECT_EQ(s, c.start);
        EXPECT_EQ(e, c.end);
    }
    // Numbers keep a place for the sign, blank when positive, and drop the zero before the decimal
    // point. A repeating fraction is rounded to 15 digits.
    EXPECT_EQ(copymovenumber(10), " 10");
    EXPECT_EQ(copymovenumber(2.0 / 3), " .666666666666667");
    EXPECT_EQ(copymovenumber(-0.5), "-.5");
}

// A list of `n` lines whose structure names their original position ("L3").
std::vector<barline> numbered(std::int32_t n, std::int32_t emptyat = 0) {
    // One element more than n, because lines are numbered from 1 and element 0 stays unused.
    std::vector<barline> lines(static_cast<std::size_t>(n) + 1);
    for (std::int32_t i = 1; i <= n; ++i) {
        // The default emptyat of 0 never matches, since i starts at 1; any other value leaves that
        // line with no structure and no quantity.
        if (i == emptyat) continue;
        lines[static_cast<std::size_t>(i)].structure = "L" + std::to_string(i);
        lines[static_cast<std::size_t>(i)].qty = i;
    }
    return lines;
}

// Joins the lines from 1 on into one string: the structure name if there is one, otherwise the
// comment in brackets, otherwise "_" for a line with neither. Comparing this string checks the
// order, the count and the inserted comments together.
std::string names(const std::vector<barline>& lines) {
    std::string s;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string t = trimvalue(lines[i].structure.str());
        const std::string c = trimvalue(lines[i].commentexpanded.str());
        s += (s.empty() ? "" : " ") + (t.empty() ? (c.empty() ? "_" : "[" + c + "]") : t);
    }
    return s;
}

bool noscale(barline&, double) { return true; }
// Scales the quantity and cuts any fraction toward zero, so that a test can see which lines were
// given to the callback and how often: a quantity of 2 with factor 2 must end as 4, not 8.
bool doublescale(barline& l, double f) {
    l.qty = static_cast<std::int32_t>(l.qty * f);
    return true;
}

// The range lands in front of the target line. An empty target in the middle is used up, so the
// 12-line moves end with 11 lines, but an empty last line stays behind the copied ones. The answer
// "4,2" parses as ok and must leave the list alone.
TEST(copymove_change, CopiesAndMovesLandWhereTheyShould) {
    struct {
        const char* name;
        std::int32_t count, emptyat;
        const char* answer;
        bool move;
        std::int32_t target;
        const char* after;
    } cases[] = {
        {"CopyOntoEmptyLastLine", 10, 10, "3,4", false, 10, "L1 L2 L3 L4 L5 L6 L7 L8 L9 L3 L4 _"},
        {"MoveDownOntoEmptyLine", 12, 8, "3,4", true, 8, "L1 L2 L5 L6 L7 L3 L4 L9 L10 L11 L12"},
        {"MoveUpOntoEmptyLine", 12, 3, "8,9", true, 3, "L1 L2 L8 L9 L4 L5 L6 L7 L10 L11 L12"},
        {"CopyOneLine", 5, 0, "2", false, 4, "L1 L2 L3 L2 L4 L5"},
        {"StartBeyondEndChangesNothing", 5, 0, "4,2", false, 5, "L1 L2 L3 L4 L5"},
    };
    for (const auto& c : cases) {
        auto lines = numbered(c.count, c.emptyat);
        const copymove_answer a = parsecopymoveanswer(c.answer, c.count);
        copymovechange(lines, a, c.move, false, c.target, "", "", noscale);
        EXPECT_EQ(names(lines), c.after) << c.name;
    }
}

TEST(copymove_change, ACopyTakesTheTargetsFFieldAndTheMarkUp) {
    auto lines = numbered(4);
    lines[1].fab = "T";
    lines[4].fab = "";
    const copymove_answer a = parsecopymoveanswer("1,1M2C2", 4);
    std::string s, e;
    copymovecommenttexts(a, copymovedescription(a, "Copy", 4), s, e);
    copymovechange(lines, a, false, false, 4, s, e, doublescale);
    EXPECT_EQ(names(lines), "L1 L2 L3 [Start Markup of 1 line(s) , Markup value = 2] L1 "
                            "[End Markup of 1 line(s) , Markup value = 2] L4");
    EXPECT_EQ(trimvalue(lines[5].fab.str()), "");
    EXPECT_EQ(lines[5].qty, 2);
    EXPECT_EQ(lines[1].qty, 1);
    EXPECT_EQ(trimvalue(lines[4].code.str()), "C");
}

// With MO the range itself is scaled and the target 5 receives nothing. "+1" means a factor of 1 +
// 1 = 2. The start comment pushes L2 to index 3 and L3 to index 4, hence quantities 2 * 2 = 4 and
// 3 * 2 = 6 there.
TEST(copymove_change, AMarkUpInPlaceCopiesNothing) {
    auto lines = numbered(5);
    const copymove_answer a = parsecopymoveanswer("2,3MO+1C2", 5);
    copymovechange(lines, a, false, false, 5, "S", "E", doublescale);
    EXPECT_EQ(names(lines), "L1 [S] L2 L3 [E] L4 L5");
    EXPECT_EQ(lines[3].qty, 4);
    EXPECT_EQ(lines[4].qty, 6);
}

TEST(copymove_change, AReversedCopyTurnsTheRangeAround) {
    auto lines = numbered(4);
    // The fourth argument asks for reverse order; the third, false here, would make it a move.
    copymovechange(lines, parsecopymoveanswer("1,3", 4), false, true, 4, "", "", noscale);
    EXPECT_EQ(names(lines), "L1 L2 L3 L3 L2 L1 L4");
}

} // namespace
