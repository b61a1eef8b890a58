// The dimension letters of bend types: the whole built-in table, the settings that change
// entries, the numeric table by leading number, custom shapes, and the two letter queries.
#include "barlist/bendletters.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/text.h"
#include "barlist/line_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

using test::add_shape;

// The built-in entries, one line per letter string: "letters: code, code, ...".
constexpr std::string_view listed_entries = R"(
A: CB, DAB, DB, DPB, DT, DTB, DTF, DTT, LK9, LKX, LKY, LKZ, NC, NCB, NLT, U, UA, UP
C: C
D: D, DA, DP
AB: 112, 555, A, AA, AP, DTH, N, UX
AG: G, GP, GT
BC: E, W
ABC: CX
ABG: 2A, 2B, M, MT, T9, T9A, T17
ABJ: 111
BCD: S10
OHK: T42
ABCD: 2D, 2E, 12B, 20A, SP, SR, T27, T99
ABCG: T32
ABCO: DTS, S19
ABGJ: 1A, 1B, T5
ABHK: OL
AGHO: T15
AGOH: S11
AGOK: T3A, T3B, T3G, T3H
BCDE: 43, 72
BCDH: 44
BHOR: 9A
CDHK: RL, RR, RT
ABCDE: 72B
ABCDG: S4, S5, S6
ABCDR: 49
ABCEJ: T5A
ACGHK: T3C, T3D, T3E, T3J
BCDEF: 26A, 42, 45
BCDHK: 36A, P
CDEHK: RLX
ABCDEF: 72C, HJ, S5A, SPS
ABCDEG: 41, B5, T2, T6, T10, T21, T28, T54
ABCDEJ: 47
ABCDGH: S1, S2, S2A, S3
ABCDGJ: S7A, S7B, T5B
ABCDGK: T24
ABCDGR: T60
ABCDHK: 83, S23
ABCDRO: 40
ABCGHK: T3M
ABCGJH: 24A
ABCHKR: 10C
ABCOHK: 12C
ABGHOR: 9B, 9E, 9G, 9H, 9L, 37A, 37B, 37C
ACDEGJ: 26C
ACDGHK: S9J, T3N
ACDHKJ: T29
ACGHKO: T3F
BCDEFG: 75
BCDEFK: 71
BCDEHK: 74, 74A, 74B
BCDOHR: 81
BCEFHK: GU
ABCDEFG: 45A, B4, B7, B8, B9, T1A, T1B, T30, T31, T33
ABCDEGH: T1
ABCDEGJ: B14, S9R
ABCDEGK: ST
ABCDEGR: T36, T59
ABCDEHK: H12, H13, H14, S2D, S32
ABCDGHK: S2B, S3B, S9A, S9D, S9F, S9K, S9L, S9M, S9Q, S20, S21, T12, T13, T22, T23, T25
ABCDGJH: S7, S8, S9
ABCDHKO: RLY
ABCDHKR: S31
ABCDJHK: 12A
ABCGHKO: T3K
ABCGJHK: T9B
ABCGOHR: 80
ABGJHKR: 9C, 9D
ABGOHKR: S12, S16
BCDEFGK: S4D
BCDEFHK: 26B, 48, 72A, 82, 82A, S5B
BCDEHKO: TR1
BCDEJHK: T61
BCDFJHK: CU
BCDOHKR: SP1
ABCDEFGH: 39, B11, B16, B19
ABCDEFGJ: B6, S4E, T20
ABCDEFGK: B5A
ABCDEFHK: S9N, T41
ABCDEFJG: T34, T55
ABCDEGHK: S9B, S9S, T4, T4A, T7, T7B, T7G, T8, T35
ABCDEHKO: TR2
ABCDEHOR: 9F
ABCDEJHK: T51
ABCDEOKR: 13B
ABCDFJHK: T52
ABCDGHKJ: T26
ABCDGHKO: T3L, T3P
ABCDGJHK: T56, T66
ABCDGOHK: 6B, 6C, 6F
ABCDGOHR: 10A, 80A
ABCDHKJR: S9T, S9U
ABCDHKRJ: 48A, 48B
ABCEFGHK: T89, T92
ABCGJHKR: 74C, 74D, 74E
ABCGJOHK: 5B
ABDEGHOR: 9M
ACDEGOHK: 7A, 7B
BCDEFGHK: 36B, S5C
BCDEHKRJ: 48C
BCDEJHKR: S26
BCDEOHKR: S33
BCDGHOKR: 13A
BCDJOHKR: S24, S25
ABCDEFGHJ: B1, B2
ABCDEFGHK: B12, S9C, T11, T38, T64, T87
ABCDEFGJH: T19
ABCDEFGJK: B17
ABCDEFJHK: T48
ABCDEFOHK: 6D, 6E
ABCDEGJHK: H15, H16, S9G, T7A, T7C, T14, T37, T57, T63, T67
ABCDEJHKR: 84, T43, T45, T58
ABCDEJOKR: 10B
ABCDEOHKR: 13C
ABCDGJHKR: S2C
ABCDGJOHK: 5A, 6A
ABCJOHKRG: T44
ACDEGJOHK: 7C, 7D
BCDEFJHKR: 25B
BCDEJOHKR: S22, S30
ABCDEFGHJK: B3
ABCDEFGJHK: B13
ABCDEFGJOR: S4A, S4B, S4C
ABCDEFGOHK: 3E, 4B, 14X, 23A, T88
ABCDEGHKJR: T7E, T7F
ABCDEGJHKR: S9P, S28, S29
ABCDEJOHKR: 9FX, 46B, 46C
ABCDEKJOHR: T62
ABCDFJOHKR: T46
ACDEFGJHKR: T40
BCDEFJOHKR: 33A, 33B
ABCDEFGHJOK: 22A
ABCDEFGHKJR: S27, T7D
ABCDEFGJHKR: B10, S9H, T39, T47, T90
ABCDEFGJOHK: 3D, B2A, B15, SPR, T18
ABCDEFGOHKR: 4A
ABCDEFJOHKR: 35A, 35B, T50
ABCDEGJOHKR: T53
ABCDEFGJOHKR: 2C, 3A, 3B, 3C, 3F, 4C, 15, B18, S9E, S34, T91, T93
)";

struct listed_code {
    std::string code;
    std::string letters;
};

// Turns the text table into one pair per code. The line "AG: G, GP, GT" becomes three pairs that
// share the letters AG, in the order of the text.
std::vector<listed_code> listed_codes() {
    std::vector<listed_code> out;
    std::string_view rest_of_text = listed_entries;
    while (!rest_of_text.empty()) {
        const std::size_t eol = rest_of_text.find('\n');
        const std::string line(rest_of_text.substr(0, eol));
        // Without a further line break the rest becomes empty, which ends the loop; otherwise it
        // starts just behind the break.
        rest_of_text = eol == std::string_view::npos ? std::string_view{} : rest_of_text.substr(eol + 1);
        const auto colon = line.find(':');
        // Skips lines without a colon, such as the empty one that follows the opening of the raw
        // string.
        if (colon == std::string::npos) continue;
        const std::string letters = line.substr(0, colon);
        std::string rest = line.substr(colon + 1);
        std::size_t at = 0;
        while (at <= rest.size()) {
            const std::size_t comma = rest.find(',', at);
            // After the last comma find returns npos, and npos - at is a very large count; substr
            // cuts it at the end of the text, so the last code needs no case of its own.
            const std::string code = trimvalue(std::string_view(rest).substr(at, comma - at));
            if (!code.empty()) out.push_back({code, letters});
            if (comma == std::string::npos) break;
            // Moves past the comma. The space behind it stays in the next piece and is removed by
            // trimvalue.
            at = comma + 1;
        }
    }
    return out;
}

// The answer with every dimension letter, in the order that the letter indexes follow: A is 1, G
// is 7, J is 8, O is 9, H is 10 and R is 12. H standing after O is easy to get wrong.
constexpr const char* twelve = "ABCDEFGJOHKR";

TEST(Bendtypedimletters, EveryListedCodeGivesItsLetters) {
    const auto codes = listed_codes();
    // Guards the parser above: if it lost lines, the loop would check fewer codes and still pass.
    // A code added to the text has to raise this number.
    ASSERT_EQ(codes.size(), 348u);
    // The letter strings are compared as they stand, so their order counts and not just which
    // letters occur.
    for (const auto& c : codes) EXPECT_EQ(bendtypedimletters(c.code), c.letters) << c.code;
}

// The lookup goes in steps: trim, cut to three characters, look for an exact entry, then try the
// number groups. So "3D" finds its entry, but "3d" misses it and gets the answer of the 3-group,
// which has R as well.
TEST(Bendtypedimletters, CodesCompareExactlyButTheGroupsIgnoreCase) {
    struct tcase {
        const char* type;
        const char* letters;
    } const cases[] = {
        {"  S12 ", "ABGOHKR"},     // trimmed
        {"s12", twelve},           // lower case matches no entry and no leading number
        {"3D", "ABCDEFGJOHK"},     // its own entry stands before the 3-group
        {"3d", twelve},            // the 3-group ignores case
        {"3c", twelve},
        {"37b", "ABGHOR"},         // the 37-group ignores case
        {"S9EX", "ABCDEFGJOHKR"},  // cut to 3 characters: S9E
        {"", twelve},              // a straight bar
        {"2C", twelve},            // an entry without letters
    };
    for (const auto& c : cases) EXPECT_EQ(bendtypedimletters(c.type), c.letters) << "'" << c.type << "'";
}

// These codes have no entry, so the whole leading number decides: "13Z" goes by 13, not by 1, and
// "1X" gets the letters of 1. A type that starts with a letter, such as "S35", or with a number
// that has no slot gets all twelve.
TEST(Bendtypedimletters, TypesWithoutEntryGoByLeadingNumber) {
    struct tcase {
        const char* type;
        const char* letters;
    } const cases[] = {
        {"17B", "BCD"}, {"27A", twelve}, {"1X", "ABGJ"}, {"13Z", "BCDGJHOKR"}, {"14", "ABCDEHOK"},
        {"15Q", twelve}, {"28", twelve}, {"31", twelve}, {"32", "ABCDHJOKR"}, {"37", "BHOR"},
        {"38", twelve}, {"S35", twelve}, {"0", twelve}, {"8C", "ABG"}, {"99", twelve},
    };
    for (const auto& c : cases) EXPECT_EQ(bendtypedimletters(c.type), c.letters) << c.type;
}

// The same two types are asked before and after the settings change, without a reset in between.
// T3 loses its G and 46 gets a different set, so neither answer may be stored.
TEST(Bendtypedimletters, SettingDependentEntries) {
    EXPECT_EQ(bendtypedimletters("T3"), "GOK");
    EXPECT_EQ(bendtypedimletters("46"), "BCDEFHK");
    cfg.parmline290 = true;
    cfg.altbendnumbers = true;
    // These two read their settings on every call.
    EXPECT_EQ(bendtypedimletters("T3"), "OK");
    EXPECT_EQ(bendtypedimletters("46"), "ABCDGHK");
}

// The numeric table is filled on first use and then kept, so a setting changed later has no effect
// on it. Settings must therefore be in place before the first lookup of a numbered type.
TEST(Bendtypedimletters, NumericSlotsTakeTheSettingsOfTheirFirstUse) {
    EXPECT_EQ(bendtypedimletters("19"), "BCDFHJOK");
    EXPECT_EQ(bendtypedimletters("35"), "ABCDEFJOHKR");
    EXPECT_EQ(bendtypedimletters("36"), "ABCHK");
    cfg.sitecode101 = true;
    cfg.altbendnumbers = true;
    cfg.parmline287 = true;
    EXPECT_EQ(bendtypedimletters("19"), "BCDFHJOK") << "kept from the first use";

    // Drops the stored table. The settings are assigned again after it, ahead of the next lookup,
    // and now the answers change: type 19 loses F and J, type 35 loses F, and type 36 loses A.
    reset_all_state();
    cfg.sitecode101 = true;
    cfg.altbendnumbers = true;
    cfg.parmline287 = true;
    // "19X" has no entry and shares the slot of 19, so it shows the new settings too.
    EXPECT_EQ(bendtypedimletters("19X"), "BCDHOK");
    EXPECT_EQ(bendtypedimletters("35"), "ABCDEJOHKR");
    EXPECT_EQ(bendtypedimletters("36"), "BCHK");
}

TEST(Bendtypedimletters, CustomShapeLettersWin) {
    // The spaces around the letters must be trimmed away. T44 has a built-in entry with nine
    // letters, so the answer "OHK" can come from the custom shape alone.
    add_shape("T44", "", " OHK ");
    add_shape("S12");
    EXPECT_EQ(bendtypedimletters("t44"), "OHK") << "shape names ignore case";
    EXPECT_EQ(bendtypedimletters("S12"), "ABGOHKR") << "a shape without letters falls through";
}

// Type 13A uses BCDGHOKR. Indexes run from 1 to 12; 0 and 13 give false even for the empty type,
// which uses all twelve letters, so a caller may ask outside the range.
TEST(Bendtypeusesletter, ByIndexOfTheLetterOrder) {
    EXPECT_TRUE(bendtypeusesletter("13A", 7));   // G
    EXPECT_FALSE(bendtypeusesletter("13A", 1));  // A
    EXPECT_TRUE(bendtypeusesletter("13A", 12));  // R
    EXPECT_FALSE(bendtypeusesletter("", 0));
    EXPECT_FALSE(bendtypeusesletter("", 13));
    EXPECT_TRUE(bendtypeusesletter("", 12));
}

// The search follows the index order, not the order of the type's letter string: 13A lists H
// before O, yet after G comes O, because O is 9 and H is 10. After D, at 4, it passes the unused E
// and F and stops at G, 7. A result of 0 means that no used letter is left, as for type C after 3.
TEST(Nextusedletterindex, SearchesAfterTheGivenIndex) {
    struct tcase {
        const char* type;
        std::int16_t after;
        std::int16_t next;
        std::int16_t after_then;
    } const cases[] = {
        {"13A", 4, 7, 4},   // BCDGHOKR: G after D
        {"13A", 7, 9, 7},   // then O (J is not used)
        {"13A", 12, 0, 12},
        {"13A", -3, 2, 0},  // a negative start is set to 0
        {"T62", 0, 1, 0},
        {"C", 3, 0, 3},
    };
    for (const auto& c : cases) {
        // A copy, because the start index is passed by reference and can be changed: -3 comes back
        // as 0. The last check shows that the other starts keep their value, so a caller must move
        // the index on by itself.
        std::int16_t after = c.after;
        EXPECT_EQ(nextusedletterindex(c.type, after), c.next) << c.type << " after " << c.after;
        EXPECT_EQ(after, c.after_then);
    }
}

} // namespace
} // namespace tlv
