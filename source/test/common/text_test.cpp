/*
 * Pins the text helpers: trimming and blankness, comparison, replacing and counting, splitting,
 * digit scanning, caret stripping and file lines. Many tests walk a table of inputs and results,
 * while blankness, letter pairs and code keys are checked over generated sets of texts against a
 * rule stated in other terms. The splitters that fill a caller's array use it from index 1 and
 * report the count separately, so the count, not the array's size, tells how much was found. Texts
 * with NUL bytes carry the s suffix, because a plain literal would end at its first NUL.
 */
#include "common/text.h"

#include "records/barline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace tlv;
using namespace std::string_literals;

namespace {
// A 1-based array of n usable entries.
std::vector<std::string> slots(size_t n) { return std::vector<std::string>(n + 1); }
} // namespace

TEST(TextTrim, NulsAndBlanksEachSideInOnePass) {
    // Each side gives up its NULs first and then its blanks, and does not go back. So "\0 \0"
    // empties, while " \0 " keeps its NUL, which came to the edge after the NUL step was over. A
    // tab is no blank.
    struct { std::string text, trimmed; } cases[] = {
        {"\0\0AB  "s, "AB"}, {" \0 "s, "\0"s}, {"\0 \0"s, ""}, {"AB\t", "AB\t"},
        {"  A B  ", "A B"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(trimvalue(c.text), c.trimmed) << c.text;
    EXPECT_EQ(trimvalue(nullptr), "");
    EXPECT_EQ(trimvalue(5), "5");
    EXPECT_EQ(trimvalue(-12.5), "-12.5");
    // One run of NULs and one of blanks go, then the scan stops at the second NUL; the other end
    // is left alone.
    EXPECT_EQ(ltrimnul("\0 \0A "s), "\0A "s);
    EXPECT_EQ(rtrimnul(" A\0 \0"s), " A\0"s);
}

TEST(TextTrim, BlankAndSameText) {
    // A text may be blank although trimming leaves something: " \0 " trims to one NUL and counts
    // as blank. " \0 \0 " does not, since a blank remains between its two NULs.
    struct { std::string text; bool blank; } blanks[] = {
        {"", true}, {"   ", true}, {"\0\0\0"s, true}, {"\0 \0"s, true}, {" \0 "s, true},
        {"\t", false}, {" \0 \0 "s, false}, {"a", false}};
    for (const auto& c : blanks) EXPECT_EQ(isblank(c.text), c.blank) << c.text.size();
    EXPECT_TRUE(sametext(" abc", "ABC\0"s));
    EXPECT_TRUE(sametext("", "   "));
    EXPECT_FALSE(sametext("A B", "AB"));
    EXPECT_TRUE(sametext("\xe9t\xe9", "\xc9T\xc9")); // accented letters of the code page
}

// Every text of up to 10 bytes of blanks, NULs and a letter, across the eight-byte words the
// test reads: blank exactly when it holds nothing but blanks and NULs and trimming its blanks
// leaves no blank.
TEST(TextTrim, BlankOverEveryShortTextOfBlanksNulsAndALetter) {
    const char alphabet[] = {' ', '\0', 'x'};
    std::vector<std::string> texts{""};
    for (std::size_t from = 0, length = 1; length <= 10; ++length) {
        // Fixing the end before the pushes makes each round extend just the texts of the previous
        // length. With three letters and ten rounds that gives 88,573 texts, the empty one
        // included.
        const std::size_t to = texts.size();
        for (std::size_t i = from; i < to; ++i)
            for (char c : alphabet) texts.push_back(texts[i] + c);
        from = to;
    }
    for (const std::string& t : texts) {
        // Without the s suffix the set would end at the NUL and hold the blank alone, and texts
        // with NULs would be judged wrongly.
        const bool only = t.find_first_not_of(" \0"s) == std::string::npos;
        const bool expected = only && trimview(t).find(' ') == std::string_view::npos;
        ASSERT_EQ(isblank(t), expected) << "text of " << t.size() << " bytes: " << std::hash<std::string>{}(t);
    }
}

// Every pair of bytes is the same letter exactly when the code page's capitals of the two are.
TEST(TextCompare, SameUpperOfEveryPairOfBytesIsTheirCapitalsCompared) {
    // The counters are int because a char cannot reach 256, and the loop would not end.
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            const std::string x(1, static_cast<char>(a)), y(1, static_cast<char>(b));
            ASSERT_EQ(sameupper(x, y), ucase(x) == ucase(y)) << a << " " << b;
            // The same pair again inside a longer text, behind an equal digit and before an A/a
            // pair, so the answer must not depend on the pair's position.
            ASSERT_EQ(sameupper("5" + x + "A", "5" + y + "a"), ucase(x) == ucase(y)) << a << " " << b;
        }
    EXPECT_FALSE(sameupper("AB", "ABC"));
}

// The key of a code names it alone: two texts of up to 7 bytes have one key exactly when they
// are the same bytes, and no longer text has the key of one of them.
TEST(TextCompare, CodeKeysOfShortTextsAreDistinct) {
    using namespace codekeys;
    // Blank and NUL are in the alphabet so that "A", "A " and "A\0" must get three different keys;
    // a key that ignored trailing filler would fail.
    const char alphabet[] = {'A', 'a', '1', ' ', '\0'};
    std::vector<std::string> texts{""};
    for (std::size_t from = 0, length = 1; length <= 4; ++length) {
        const std::size_t to = texts.size();
        for (std::size_t i = from; i < to; ++i)
            for (char c : alphabet) texts.push_back(texts[i] + c);
        from = to;
    }
    texts.push_back("ABCDEFG");
    // Two texts sharing a key would leave the set smaller than the list, which holds 781 generated
    // texts and the 7-byte one.
    std::set<std::uint64_t> keys;
    for (const std::string& t : texts) keys.insert(codekey(t));
    EXPECT_EQ(keys.size(), texts.size());
    // Both begin with ABCDEFG, so a key made by cutting the text to 7 bytes would be found in the
    // set.
    for (const std::string longer : {"ABCDEFGH", "ABCDEFGHIJKL"})
        EXPECT_EQ(keys.count(codekey(longer)), 0u) << longer;
    EXPECT_EQ("T21"_code, codekey("T21"));
    EXPECT_NE("T21"_code, codekey("T21 "));
    EXPECT_NE("T21"_code, codekey("t21"));
}

TEST(TextCompare, ByCharacterCodeOfTheCodePage) {
    EXPECT_LT(compare_codes("10", "9"), 0);
    EXPECT_LT(compare_codes("A", "AB"), 0);
    EXPECT_EQ(compare_codes("AB", "AB"), 0);
    EXPECT_GT(compare_codes("a", "B"), 0);
    // The euro sign (byte 0x80) is U+20AC, after every Latin-1 letter such as 0xE9.
    EXPECT_GT(compare_codes("\x80", "\xe9"), 0);
}

TEST(TextReplace, RestartRule) {
    // Text formed by a replacement and its neighbours is searched again: SSSQQQ loses its middle
    // SQ, becomes SSQQ, then SQ, then nothing. A replacement that itself holds the sought text is
    // put in once, as with "\n" to "\r\n"; searching it again would never end.
    struct { const char *text, *sought, *replacement, *result; } cases[] = {
        {"a    b", "  ", " ", "a b"},
        {"a     b", "  ", " ", "a b"},
        {"x;;;;y;;", ";;", ";", "x;y;"},
        {"abc", "", "x", "abc"},
        {"abab", "ab", "ab", "abab"},
        {"a\nb\n", "\n", "\r\n", "a\r\nb\r\n"},
        {" ", " ", "  ", "  "},
        {"aXbX", "X", "", "ab"},
        {"aab", "ab", "b", "b"}, // what the replacement forms with its left neighbour goes too
        {"SSSQQQ", "SQ", "", ""}, // each removal re-forms one, behind the last start
        {"xSSSQQQ", "SQ", "", "x"},
        {"aaabbb", "ab", "", ""},
        {"Abc", "a", "z", "Abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(replaceall(c.text, c.sought, c.replacement), c.result) << c.text << " / " << c.sought;
}

TEST(TextCount, OverlappingOccurrences) {
    // The count moves on one character after a find, so "aaa" holds "aa" at its first and second
    // place. An empty sought text counts once per character.
    struct { const char *text, *sought; int count; } cases[] = {
        {"aaa", "aa", 2}, {"S90+S90", "S90", 2}, {"", "x", 0}, {"abc", "", 3}, {"", "", 0},
        {"abc", "d", 0}, {"aaaa", "a", 4}};
    for (const auto& c : cases) EXPECT_EQ(countoccurrences(c.text, c.sought), c.count) << c.text;
}

TEST(TextSplit, SplittextKeepsBlankPiecesAndStopsAtAnEmptyField) {
    // An empty field ends the split, so 40 is never reached and ",a,b" gives nothing. A field of
    // blanks is a piece like another, unless the whole text is blank.
    struct { const char* text; int count; std::vector<std::string> pieces; } cases[] = {
        {"30,35,,40", 2, {"30", "35"}},
        {"a, ,b", 3, {"a", " ", "b"}},
        {",a,b", 0, {}},
        {"a,b,", 2, {"a", "b"}},
        {"one", 1, {"one"}},
        {"   ", 0, {}},
    };
    for (const auto& c : cases) {
        auto pieces = slots(20);
        int count = -1;
        splittext(',', c.text, pieces, count);
        EXPECT_EQ(count, c.count) << c.text;
        for (size_t i = 0; i < c.pieces.size(); ++i) EXPECT_EQ(pieces[i + 1], c.pieces[i]) << c.text;
    }
}

TEST(TextSplit, SplitbycharKeepsEveryPiece) {
    using v = std::vector<std::string>;
    // Pieces start at index 0 here, and n separators give n + 1 pieces, the empty one after a
    // trailing comma included.
    EXPECT_EQ(splitbychar("a,b,,c,", ","), (v{"a", "b", "", "c", ""}));
    EXPECT_EQ(splitbychar("no separator", ","), (v{"no separator"}));
    EXPECT_EQ(splitbychar("", ","), (v{""}));
    EXPECT_EQ(splitbychar("a@b", "@@"), (v{"a@b"})) << "a longer separator matches no character";
    std::string many;
    for (int i = 0; i < 30; ++i) many += "x@";
    EXPECT_EQ(splitbychar(many, "@").size(), 31u) << "no limit";
}

TEST(TextSplit, LimitsAndArraySizes) {
    std::string many;
    // 25 pieces are offered and the count ends at 20. That is a limit of its own, not the array's
    // size: the six pieces given to an array of four are counted in full.
    for (int i = 1; i <= 25; ++i) many += std::to_string(i) + ",";
    auto pieces = slots(20);
    int count = 0;
    splittext(',', many, pieces, count);
    EXPECT_EQ(count, 20);
    EXPECT_EQ(pieces[20], "20");
    splitcommas(many, pieces, count);
    EXPECT_EQ(count, 20);

    // A piece past the array's last index is counted but not stored.
    auto four = slots(4);
    splittext(';', "a;b;c;d;e;f", four, count);
    EXPECT_EQ(count, 6);
    ASSERT_EQ(four.size(), 5u);
    EXPECT_EQ(four[4], "d");

    // A blank text leaves the array as it was.
    auto kept = slots(3);
    kept[1] = "old";
    splittext(',', " ", kept, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(kept[1], "old");
}

TEST(TextSplit, SplitcommasSkipsBlankPieces) {
    std::vector<std::string> pieces; // grown to indexes 1..20
    int count = 0;
    splitcommas("a, ,b", pieces, count);
    // The blank piece is skipped and b moves up to index 2; splittext counts three pieces in the
    // same text.
    EXPECT_EQ(count, 2);
    ASSERT_GE(pieces.size(), 21u);
    EXPECT_EQ(pieces[1], "a");
    EXPECT_EQ(pieces[2], "b");
}

TEST(TextSplit, SplitlinesTreatsEveryBreakAsOneAndGrowsTheArray) {
    // One usable index for three lines, so the call has to enlarge the array.
    std::vector<std::string> pieces(2);
    int count = 0;
    splitlines("one\r\n\r\ntwo\nthree", pieces, count);
    EXPECT_EQ(count, 3);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[1], "one");
    EXPECT_EQ(pieces[2], "two");
    EXPECT_EQ(pieces[3], "three");

    // A text that starts with a line break yields nothing, even though a line follows.
    splitlines("\r\nline", pieces, count);
    EXPECT_EQ(count, 0);
    // The blank line is passed over, so b becomes piece 2, and the trailing breaks add no piece.
    splitlines("a\n   \nb\r\r", pieces, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(pieces[2], "b");
}

TEST(TextCsvField, FieldsByCommas) {
    // Fields count from 1, and a number outside the text gives an empty field. Apostrophes are
    // dropped, while double quotes and the blanks around a field are kept.
    struct { const char* text; int n; const char* field; } cases[] = {
        {"a,b,c", 3, "c"}, {"a,b,c", 4, ""}, {"don't,x", 1, "dont"}, {"a, b ,c", 2, " b "},
        {",a", 1, ""}, {",a", 2, "a"}, {"a,b,c", 0, ""}, {"a,b,c", -1, ""}, {"  ", 1, ""},
        {"a,\"q\",c", 2, "\"q\""}, {"a,b ", 2, "b "}};
    for (const auto& c : cases) EXPECT_EQ(csvfield(c.text, c.n), c.field) << c.text << " #" << c.n;
}

TEST(TextDigits, DigitHelpers) {
    EXPECT_EQ(digitsonly("A1-2 b3"), "123");
    EXPECT_TRUE(alldigits("0042"));
    EXPECT_FALSE(alldigits(" 42"));
    EXPECT_FALSE(alldigits(""));
    EXPECT_FALSE(startswithnondigit("  7A"));
    EXPECT_TRUE(startswithnondigit(" A7"));
    EXPECT_FALSE(startswithnondigit("   "));

    // A text without digits comes back whole from both functions. uptolastdigit also leaves "5B"
    // whole, where the first character is the only digit, though it cuts "12AB" to "12".
    struct { const char *text, *from, *upto; } cases[] = {
        {"A12B", "12B", "A12"}, {"  AB12", "12", "  AB12"}, {"AB", "AB", "AB"},
        {"12AB", "12AB", "12"}, {"5B", "5B", "5B"}, {"7", "7", "7"}, {"", "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(fromfirstdigit(c.text), c.from) << c.text;
        EXPECT_EQ(uptolastdigit(c.text), c.upto) << c.text;
    }
    EXPECT_EQ(uptolastdigit("12AB  \0"s), "12");
}

TEST(TextSmallHelpers, UnquoteLeftcharsPlural) {
    // A pair of quotes with nothing between them stays, as does a quote on one side only.
    EXPECT_EQ(unquote("\"\""), "\"\"");
    EXPECT_EQ(unquote("\"x\""), "x");
    EXPECT_EQ(unquote("\"x"), "\"x");
    EXPECT_EQ(leftchars("abc", 2), "ab");
    EXPECT_EQ(leftchars("abc", 9), "abc");
    EXPECT_EQ(leftchars("abc", -1), "");
    EXPECT_EQ(pluralsuffix(1), "");
    EXPECT_EQ(pluralsuffix(0), "s");
    EXPECT_EQ(pluralsuffix(2), "s");
}

TEST(TextStripCarets, BothCommentFieldsRewrittenInPlace) {
    barline line;
    line.comment = "SEE ^DETAIL^ 4";
    line.commentexpanded = "plain";
    EXPECT_TRUE(stripcarets(line));
    // The field keeps its width of 30: the 12 characters left are followed by 18 blanks.
    EXPECT_EQ(line.comment.str(), "SEE DETAIL 4" + std::string(18, ' '));
    EXPECT_EQ(line.commentexpanded.str(), "plain" + std::string(45, ' '));
    // The result tells whether a caret was found, so a second call on the same line says false.
    EXPECT_FALSE(stripcarets(line));

    barline other;
    other.commentexpanded = "^";
    EXPECT_TRUE(stripcarets(other));
    EXPECT_EQ(other.commentexpanded.str(), std::string(50, ' '));
    EXPECT_EQ(other.comment.str(), std::string(30, '\0')); // never assigned, left alone
}

TEST(FileLines, EveryLineBreakKindEndsALine) {
    // CR LF counts as one break and a lone CR as one too. A final break adds no empty line after
    // it, but empty lines in between are kept, unlike in splitlines.
    struct { const char* bytes; std::vector<std::string> lines; } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\n", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(tlv::split_file_lines(c.bytes), c.lines) << c.bytes;
}
