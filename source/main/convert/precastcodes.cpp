// The precast plant's bend codes and their dimension moves.
#include "convert/precastcodes.h"

#include "common/text.h"

#include <array>
#include <string_view>

namespace tlv {

namespace precastcodes {

// Dimension letters by their element of dim (A B C D E F G J O H K R).
enum letter : int { A = 1, B, C, D, E, F, G, J, O, H, K, R };

// One move: `to` takes the old value of `from` (or, with `plus`, the sum of `from` and `plus`).
struct move {
    int to;
    int from;
    int plus = 0;
};

struct code_row {
    std::string_view code;
    std::string_view newtyp; // empty: typ keeps its text
    std::array<move, 8> moves;
    int movecount;
    std::array<int, 4> zeros;
    int zerocount;
};

// clang-format off
constexpr code_row rows[] = {
    {"ST", "",    {{{G, A}, {K, F}}}, 2, {F}, 1},
    {"JH", "T5",  {{{A, B}, {B, A}, {G, C}}}, 3, {C}, 1},
    {"OL", "",    {{{H, C}, {K, D}}}, 2, {C, D}, 2},
    {"U",  "UX",  {}, 0, {}, 0},
    {"CB", "CX",  {}, 0, {}, 0},
    {"SB", "19",  {{{B, A}, {C, B}, {D, C}, {H, E}, {K, D}}}, 5, {A, E}, 2},
    {"SZ", "33",  {{{B, A}, {C, B}, {D, C}, {H, D}, {K, E}}}, 5, {A, E}, 2},
    {"C",  "1",   {{{A, B}, {B, A}, {G, B}}}, 3, {}, 0},
    {"J",  "1",   {{{A, B}, {B, A}}}, 2, {}, 0},
    {"L",  "S10", {{{B, A}, {C, B}}}, 2, {A}, 1},
    {"CL", "36",  {{{B, A}, {C, B}, {H, C}, {K, D}}}, 4, {A, D}, 2},
    {"HL", "2B",  {{{G, C}}}, 1, {C}, 1},
    {"CS", "T2",  {{{D, B}, {E, C}, {G, A}}}, 3, {}, 0},
    {"OS", "26A", {{{B, A}, {D, B}, {E, C}, {F, A}}}, 4, {A}, 1},
    {"CU", "CU",  {{{B, A}, {C, B}, {D, C}, {H, E}, {J, G}, {K, C}}}, 6, {A, E, G}, 3},
    {"HU", "S4",  {{{B, C}, {C, B}, {D, C}, {G, A}}}, 4, {}, 0},
    {"OU", "14",  {{{B, A}, {C, B}, {D, C}, {H, E}, {K, G}}}, 5, {A, E, F, G}, 4},
    {"V",  "74",  {{{C, A}, {D, A}, {K, B}}}, 3, {A, B}, 2},
    {"HV", "74",  {{{B, A}, {C, B}, {D, B}, {E, A}, {K, C}}}, 5, {A}, 1},
    {"Z",  "20",  {{{B, A}, {C, B}, {D, C}}}, 3, {A}, 1},
    {"SS", "T1",  {{{D, B}, {E, C}, {G, A}}}, 3, {}, 0},
    {"GJ", "HJ",  {}, 0, {}, 0},
    {"DS", "T4",  {{{K, J}}}, 1, {F}, 1},
    {"TS", "T7A", {{{K, F}}}, 1, {F}, 1},
    {"HB", "T18", {{{B, A}, {C, B}, {D, C}, {E, D}, {H, G}, {J, H}, {K, H}, {O, F, G}}}, 8, {A, F, G}, 3},
    {"CR", "3",   {{{B, A}, {C, B}, {D, C}, {E, B}, {F, A}, {H, D}}}, 6, {A}, 1},
    {"UU", "S5",  {}, 0, {}, 0},
};
// clang-format on

} // namespace precastcodes

void precastbendtypetranslate(barline& line) {
    const std::string key = trimvalue(ucase(replaceall(line.typ.view(), " ", "")));
    for (const precastcodes::code_row& row : precastcodes::rows) {
        if (key != row.code) continue;
        const auto old = line.dim;
        for (int i = 0; i < row.movecount; ++i) {
            const precastcodes::move& m = row.moves[static_cast<std::size_t>(i)];
            line.dim[m.to] = old[m.from] + (m.plus ? old[m.plus] : 0);
        }
        for (int i = 0; i < row.zerocount; ++i) line.dim[row.zeros[static_cast<std::size_t>(i)]] = 0;
        if (!row.newtyp.empty()) line.typ = row.newtyp;
        return;
    }
}

} // namespace tlv
