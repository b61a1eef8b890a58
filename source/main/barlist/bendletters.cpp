// Dimension letters of bend types.
#include "barlist/bendletters.h"

#include "core/settings.h"
#include "core/state.h"
#include "bending/bendtypecodes.h"
#include "common/bendtypegroups.h"
#include "common/dimletters.h"
#include "common/number.h"
#include "common/text.h"
#include "store/shapetable.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

namespace tlv {

namespace {

// The letter of dim[n] stands at index n - 1; bendtypeusesletter and nextusedletterindex depend on
// this order and on there being twelve letters.
constexpr std::string_view all_letters = dimletterorder_text;

struct letter_row {
    std::string_view letters;
    std::string_view codes; // separated by single blanks
};

// The built-in entries: letters, then the codes that have them. T3 and 46 depend on settings
// and are decided in code. A letter a type's length uses is a letter of the type: S11 adds its
// tails A and G to its length, and T7C's bends are angled by B and J as T7A's are.
constexpr letter_row explicit_rows[] = {
    {"A", "CB DAB DB DPB DT DTB DTF DTT LK9 LKX LKY LKZ NC NCB NLT U UA UP"},
    {"C", "C"},
    {"D", "D DA DP"},
    {"AB", "112 555 A AA AP DTH N UX"},
    {"AG", "G GP GT"},
    {"BC", "E W"},
    {"ABC", "CX"},
    {"ABG", "2A 2B M MT T9 T9A T17"},
    {"ABJ", "111"},
    {"BCD", "S10"},
    {"OHK", "T42"},
    {"ABCD", "2D 2E 12B 20A SP SR T27 T99"},
    {"ABCG", "T32"},
    {"ABCO", "DTS S19"},
    {"ABGJ", "1A 1B T5"},
    {"ABHK", "OL"},
    {"AGHO", "T15"},
    {"AGOH", "S11"},
    {"AGOK", "T3A T3B T3G T3H"},
    {"BCDE", "43 72"},
    {"BCDH", "44"},
    {"BHOR", "9A"},
    {"CDHK", "RL RR RT"},
    {"ABCDE", "72B"},
    {"ABCDG", "S4 S5 S6"},
    {"ABCDR", "49"},
    {"ABCEJ", "T5A"},
    {"ACGHK", "T3C T3D T3E T3J"},
    {"BCDEF", "26A 42 45"},
    {"BCDHK", "36A P"},
    {"CDEHK", "RLX"},
    {"ABCDEF", "72C HJ S5A SPS"},
    {"ABCDEG", "41 B5 T2 T6 T10 T21 T28 T54"},
    {"ABCDEJ", "47"},
    {"ABCDGH", "S1 S2 S2A S3"},
    {"ABCDGJ", "S7A S7B T5B"},
    {"ABCDGK", "T24"},
    {"ABCDGR", "T60"},
    {"ABCDHK", "83 S23"},
    {"ABCDRO", "40"},
    {"ABCGHK", "T3M"},
    {"ABCGJH", "24A"},
    {"ABCHKR", "10C"},
    {"ABCOHK", "12C"},
    {"ABGHOR", "9B 9E 9G 9H 9L 37A 37B 37C"},
    {"ACDEGJ", "26C"},
    {"ACDGHK", "S9J T3N"},
    {"ACDHKJ", "T29"},
    {"ACGHKO", "T3F"},
    {"BCDEFG", "75"},
    {"BCDEFK", "71"},
    {"BCDEHK", "74 74A 74B"},
    {"BCDOHR", "81"},
    {"BCEFHK", "GU"},
    {"ABCDEFG", "45A B4 B7 B8 B9 T1A T1B T30 T31 T33"},
    {"ABCDEGH", "T1"},
    {"ABCDEGJ", "B14 S9R"},
    {"ABCDEGK", "ST"},
    {"ABCDEGR", "T36 T59"},
    {"ABCDEHK", "H12 H13 H14 S2D S32"},
    {"ABCDGHK", "S2B S3B S9A S9D S9F S9K S9L S9M S9Q S20 S21 T12 T13 T22 T23 T25"},
    {"ABCDGJH", "S7 S8 S9"},
    {"ABCDHKO", "RLY"},
    {"ABCDHKR", "S31"},
    {"ABCDJHK", "12A"},
    {"ABCGHKO", "T3K"},
    {"ABCGJHK", "T9B"},
    {"ABCGOHR", "80"},
    {"ABGJHKR", "9C 9D"},
    {"ABGOHKR", "S12 S16"},
    {"BCDEFGK", "S4D"},
    {"BCDEFHK", "26B 48 72A 82 82A S5B"},
    {"BCDEHKO", "TR1"},
    {"BCDEJHK", "T61"},
    {"BCDFJHK", "CU"},
    {"BCDOHKR", "SP1"},
    {"ABCDEFGH", "39 B11 B16 B19"},
    {"ABCDEFGJ", "B6 S4E T20"},
    {"ABCDEFGK", "B5A"},
    {"ABCDEFHK", "S9N T41"},
    {"ABCDEFJG", "T34 T55"},
    {"ABCDEGHK", "S9B S9S T4 T4A T7 T7B T7G T8 T35"},
    {"ABCDEHKO", "TR2"},
    {"ABCDEHOR", "9F"},
    {"ABCDEJHK", "T51"},
    {"ABCDEOKR", "13B"},
    {"ABCDFJHK", "T52"},
    {"ABCDGHKJ", "T26"},
    {"ABCDGHKO", "T3L T3P"},
    {"ABCDGJHK", "T56 T66"},
    {"ABCDGOHK", "6B 6C 6F"},
    {"ABCDGOHR", "10A 80A"},
    {"ABCDHKJR", "S9T S9U"},
    {"ABCDHKRJ", "48A 48B"},
    {"ABCEFGHK", "T89 T92"},
    {"ABCGJHKR", "74C 74D 74E"},
    {"ABCGJOHK", "5B"},
    {"ABDEGHOR", "9M"},
    {"ACDEGOHK", "7A 7B"},
    {"BCDEFGHK", "36B S5C"},
    {"BCDEHKRJ", "48C"},
    {"BCDEJHKR", "S26"},
    {"BCDEOHKR", "S33"},
    {"BCDGHOKR", "13A"},
    {"BCDJOHKR", "S24 S25"},
    {"ABCDEFGHJ", "B1 B2"},
    {"ABCDEFGHK", "B12 S9C T11 T38 T64 T87"},
    {"ABCDEFGJH", "T19"},
    {"ABCDEFGJK", "B17"},
    {"ABCDEFJHK", "T48"},
    {"ABCDEFOHK", "6D 6E"},
    {"ABCDEGJHK", "H15 H16 S9G T7A T7C T14 T37 T57 T63 T67"},
    {"ABCDEJHKR", "84 T43 T45 T58"},
    {"ABCDEJOKR", "10B"},
    {"ABCDEOHKR", "13C"},
    {"ABCDGJHKR", "S2C"},
    {"ABCDGJOHK", "5A 6A"},
    {"ABCJOHKRG", "T44"},
    {"ACDEGJOHK", "7C 7D"},
    {"BCDEFJHKR", "25B"},
    {"BCDEJOHKR", "S22 S30"},
    {"ABCDEFGHJK", "B3"},
    {"ABCDEFGJHK", "B13"},
    {"ABCDEFGJOR", "S4A S4B S4C"},
    {"ABCDEFGOHK", "3E 4B 14X 23A T88"},
    {"ABCDEGHKJR", "T7E T7F"},
    {"ABCDEGJHKR", "S9P S28 S29"},
    {"ABCDEJOHKR", "9FX 46B 46C"},
    {"ABCDEKJOHR", "T62"},
    {"ABCDFJOHKR", "T46"},
    {"ACDEFGJHKR", "T40"},
    {"BCDEFJOHKR", "33A 33B"},
    {"ABCDEFGHJOK", "22A"},
    {"ABCDEFGHKJR", "S27 T7D"},
    {"ABCDEFGJHKR", "B10 S9H T39 T47 T90"},
    {"ABCDEFGJOHK", "3D B2A B15 SPR T18"},
    {"ABCDEFGOHKR", "4A"},
    {"ABCDEFJOHKR", "35A 35B T50"},
    {"ABCDEGJOHKR", "T53"},
    {"ABCDEFGJOHKR", "2C 3A 3B 3C 3F 4C 15 B18 S9E S34 T91 T93"},
};

// Splits the rows into one entry per code on first use. Keys and values are views into the string
// literals of explicit_rows, so they stay valid for the whole run. A code entered in two rows
// would keep the letters of the earlier one, since emplace leaves an existing key alone.
const std::unordered_map<std::string_view, std::string_view>& explicit_table() {
    static const auto table = [] {
        std::unordered_map<std::string_view, std::string_view> t;
        for (const letter_row& r : explicit_rows) {
            std::string_view codes = r.codes;
            while (!codes.empty()) {
                const std::size_t blank = codes.find(' ');
                t.emplace(codes.substr(0, blank), r.letters);
                codes = blank == std::string_view::npos ? std::string_view{} : codes.substr(blank + 1);
            }
        }
        return t;
    }();
    return table;
}

// The table by leading number 1..37 (slot 0 unused; an empty slot means all twelve letters),
// built on first use with the settings in force then.
std::optional<std::array<std::string_view, 38>> numeric_cache;
// Registers the reset while the program's statics are initialised. Dropping the cache makes the
// next numeric_table call read the settings afresh; without it, slots 19, 35 and 36 would keep the
// letters of the earlier settings.
const bool numeric_reset = register_state_reset([] { numeric_cache.reset(); });

// The returned reference points into the cache, so it must not be kept across a state reset.
const std::array<std::string_view, 38>& numeric_table() {
    if (!numeric_cache) {
        numeric_cache = std::array<std::string_view, 38>{
            "",           "ABGJ",     "ABG",        "ABCDEFGJOHK", "ABCDEFGOHK", "ABCDGJOHK",  "ABCDGOHK",
            "ACDEGJOHK",  "ABG",      "BHOR",       "ABCOR",       "ABCDJOHR",   "ABCDEJOHK",  "BCDGJHOKR",
            "ABCDEHOK",   "",         "ABCDHK",     "BCD",         "ABCJ",       "",           "BCD",
            "ABCDJHK",    "ABCDEFGHJOK", "ABCDEFGOHK", "ABGJ",      "BCDEFHK",    "BCDEF",      "ABCDGOHK",
            "",           "",         "",           "",            "ABCDHJOKR",  "BCDOHK",     "BCDFJHK",
            "",           "",         "BHOR"};
        auto& t = *numeric_cache;
        // These three slots are left empty in the list above because their letters depend on
        // settings. Slots 15 and 28 to 31 stay empty.
        t[19] = cfg.sitecode101 ? "BCDHOK" : "BCDFHJOK";
        t[35] = cfg.altbendnumbers ? "ABCDEJOHKR" : "ABCDEFJOHKR";
        t[36] = cfg.parmline287 ? "BCHK" : "ABCHK";
    }
    return *numeric_cache;
}

// The order of the tests decides the result: a listed code takes its own row before any general
// rule can apply. 7A is listed and gets ACDEGOHK, while 8A is not and gets all twelve letters
// through the test for A, not the ABG of type 8.
std::string_view builtin_letters(const std::string& padded, const std::string& code) {
    // Read from the settings at each call, unlike slots 19, 35 and 36, which keep their cached
    // letters until a reset.
    if (code == "T3") return cfg.parmline290 ? "OK" : "GOK";
    if (code == "46") return cfg.altbendnumbers ? "ABCDGHK" : "BCDEFHK";
    const auto& table = explicit_table();
    if (auto it = table.find(code); it != table.end()) return it->second;
    if (isbendtype37group(code)) return "ABGHOR";
    if (isbendtype3group(code)) return all_letters;
    if (padded.find('A') != std::string::npos) return all_letters;
    // Only the number counts from here on, so 8B takes the ABG of type 8. The range test keeps the
    // index inside the 38 slots; a number outside it gives all letters.
    const double n = round_half_even(val(padded));
    if (n >= 1 && n <= 37) return numeric_table()[static_cast<std::size_t>(n)];
    return all_letters;
}

} // namespace

std::string bendtypedimletters(std::string_view type) {
    // Padding before the cut gives short and empty types three characters too, while a longer one
    // loses its tail: "T1ABC" becomes "T1A".
    const std::string padded = (trimvalue(type) + "   ").substr(0, 3);
    const std::string code = trimvalue(padded);
    if (const std::int32_t shape = findcustomshape(padded); shape > 0) {
        // A custom shape whose letters are blank falls through to the built-in tables.
        const std::string own = trimvalue(shapetable[static_cast<std::size_t>(shape)].shapex12.view());
        if (!own.empty()) return own;
    }
    const std::string_view letters = builtin_letters(padded, code);
    // An empty slot of the numeric table ends up here: type 28 gets all twelve letters.
    return std::string(letters.empty() ? all_letters : letters);
}

std::vector<std::string> bendtypedimlettercodes() {
    std::vector<std::string> out;
    auto add = [&out](std::string_view code) {
        for (const std::string& c : out)
            if (c == code) return;
        out.emplace_back(code);
    };
    for (const letter_row& r : explicit_rows) {
        std::string_view codes = r.codes;
        while (!codes.empty()) {
            const std::size_t blank = codes.find(' ');
            add(codes.substr(0, blank));
            codes = blank == std::string_view::npos ? std::string_view{} : codes.substr(blank + 1);
        }
    }
    add("T3");
    add("46");
    const auto& numbers = numeric_table();
    // Slot 0 is unused. Slots 28 to 31 are empty and are not listed; 15 is empty too but has come
    // in through its explicit row.
    for (std::size_t n = 1; n < numbers.size(); ++n)
        if (!numbers[n].empty()) add(std::to_string(n));
    return out;
}

std::string bendtypelengthletters(std::string_view type) {
    // With parmline290 set, the built-in T3 is prompted as OK and becomes OKG here; otherwise GOK
    // already holds G and is left as it is. A custom shape named T3 keeps its own letters
    // unchanged.
    std::string letters = bendtypedimletters(type);
    // The T3 hoop adds its tail G also when the prompts leave G out (preference line 290).
    if (trimvalue(type) == "T3" && letters.find('G') == std::string::npos && findcustomshape("T3") == 0)
        letters += 'G';
    return letters;
}

bool bendtypeusesletter(std::string_view type, std::int16_t n) {
    // Must come before the lookup: n - 1 is converted to an unsigned index, so 0 would turn into a
    // huge one.
    if (n < 1 || n > 12) return false;
    return bendtypedimletters(type).find(all_letters[static_cast<std::size_t>(n - 1)]) != std::string::npos;
}

// Steps through the used dimensions when the caller passes each result back as after, until 0.
// Type 2 (ABG) gives 1, 2, 7 and then 0. The order is that of the dim positions, not of the
// prompts: T7E has H before J in its letters, but J (8) is returned before H (10).
std::int16_t nextusedletterindex(std::string_view type, std::int16_t& after) {
    if (after < 0) after = 0;
    const std::string letters = bendtypedimletters(type);
    // The int counter keeps after + 1 from overflowing at the top of the int16 range; an after of
    // 12 or more skips the loop and gives 0.
    for (int i = after + 1; i <= 12; ++i)
        if (letters.find(all_letters[static_cast<std::size_t>(i - 1)]) != std::string::npos)
            return static_cast<std::int16_t>(i);
    return 0;
}

} // namespace tlv
