// The leg table of the bar-code geometry builder: its row format, the context a row's rules
// work in, and the order in which the blocks of rows are tested.
//
// A row names its bend types (exact compare, blank-separated), its leg letters, one turn digit
// a bend ("1", "2", or "." for an entry left empty) and one angle entry a bend,
// blank-separated:
//   090 000 135 ...          a literal 3-character angle text
//   ang(X,Y)                 bendanglefromdims of the letters X and Y
//   90-e  180-e              complementangle90 / supplementangle180 of the entry e; e may be
//                            bracketed and nested: 180-(90-ang(C,H)), 90-calc3
//   calcN                    the row's computed entry N: its `calc` rule gives the text
//   -                        an entry left empty
// The entries are worked out in bend order, so a calc rule may read the bends before it.
// Arc letters name the legs the common assembly writes as arcs ("*").
//
// A row runs: `when` (the row applies only while it holds; otherwise the chain goes on),
// `before` (temporary lengths the entries read), the lists and entries, `after` (entries
// derived one from another, hand-over procedures, 3D vectors, or the end of the build). Then
// the outcome decides: the common leg assembly, no geometry, or a text the rule set itself.
//
// Rows are written as designated aggregates:
//   rows.push_back({.types = "T9", .legs = "ABG", .turns = "11", .angles = "135 090"});
//   rows.push_back({.types = "71", .legs = "BCDEF", .turns = "2222",
//                   .angles = "090 090 000 000", .after = type71});
#pragma once

#include "bender/legplan.h"
#include "bending/checkedstep.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tlv {

// A 3D leg: its displacement along x, y and z in the tag's length units.
struct legvector {
    double x = 0;
    double y = 0;
    double z = 0;
};

// How a row ends: the common leg assembly over its lists, no geometry (the empty text), or the
// text the rule put into `bcrowctx::result` (a 3D leg text, a second assembly).
enum class bcoutcome { assemble, nogeometry, result };

class bcrowctx;

using bccondition = std::function<bool(const bcrowctx&)>;
using bcrule = std::function<bcoutcome(bcrowctx&)>;
// Gives the text of the row's computed entry N (calcN) at the bend it stands at; "" leaves
// the entry empty.
using bccalc = std::function<std::string(bcrowctx&, int n)>;

struct bcrow {
    std::string_view types;
    std::string_view legs;
    std::string_view turns;
    std::string_view angles;
    std::string_view arcs = {};
    bccondition when = {};
    bcrule before = {};
    bccalc calc = {};
    bcrule after = {};
};
using bcrowlist = std::vector<bcrow>;

// What a row works with. The tag fields are the builder's own copy: a temporary length
// changes them for this call only.
class bcrowctx {
public:
    bcrowctx(std::string_view type, std::vector<std::string>& fields, std::int16_t mode, std::int32_t d);

    // The bend type as the preface trimmed it, the builder's mode and the bar diameter in
    // quarter inches.
    const std::string type;
    const std::int16_t mode;
    const std::int32_t d;
    // 180 / 3.14159 in single precision (57.29583).
    static constexpr float degreefactor = static_cast<float>(180.0 / 3.14159);

    std::vector<std::string>& fields;
    // Leg letters, bend count, and the 1-based turn and angle lists ("" an empty entry).
    legplan plan;
    std::string arcs;
    std::vector<legvector> vectors;
    // The text of a row that ends with bcoutcome::result.
    std::string result;

    // The dimension of a letter (getdimfromtagfields), in the tag's length units.
    std::int32_t dim(char letter) const;
    // bendanglefromdims of two letters, and the number it reads.
    std::string ang(char longer, char shorter) const;
    int angn(char longer, char shorter) const;

    // New leg letters with one empty turn and angle entry a bend (at least `bends`).
    void legs(std::string_view letters, int bends = -1);
    // The angle and turn texts of bend n ("" outside the lists), and the number an angle reads
    // (its leading number: "045" 45, "0-5" 0, "" 0).
    std::string a(int n) const { return plan.angle(n); }
    int an(int n) const;
    std::string turn(int n) const { return plan.turn(n); }
    // Bend n takes a text as it stands; a bend outside the lists is left alone.
    void set(int n, std::string_view text) { plan.setangle(n, text); }
    void setturn(int n, std::string_view text) { plan.setturn(n, text); }
    // Bend n takes a computed angle: nearest whole number (half to even), or the whole part,
    // written by formatthreedigits. A failed step leaves the entry as it was.
    void num(int n, stepvalue x);
    void floornum(int n, stepvalue x);

    // Puts a temporary length into a letter's field (putleglength); the old text is put back
    // once the row's assembly has run. A length that does not fit 16 bits changes nothing.
    void temporary(char letter, stepvalue length);
    // The same, kept for the rest of the call (rows that leave their value in the field).
    void keep(char letter, stepvalue length);
    // Puts back every temporary length now (a row whose value reaches only its angles).
    void restore();

    // The common leg assembly over the current lists (what bcoutcome::assemble runs), and
    // the 3D leg assembly over the leg vectors.
    std::string assemble2d();
    std::string assemble3d() const;

private:
    friend std::string runbcrow(const bcrow& row, bcrowctx& ctx);
    std::vector<std::pair<std::size_t, std::string>> saved_;
};

// Works out one angle entry of the row format ("" for "-" and an empty text); calcN asks the
// row's calc rule for N at bend `bend`. Nothing for an entry the format does not know.
std::optional<std::string> bcangleentry(std::string_view entry, bcrowctx& ctx, const bccalc& calc, int bend);

// True when every entry of the row is one the format knows; `why` names the first that is not.
bool bcrowvalid(const bcrow& row, std::string* why = nullptr);

// Runs the row over the context and gives the builder's result ("" for no geometry).
std::string runbcrow(const bcrow& row, bcrowctx& ctx);

// The row that takes a bend type in the chain order, or nullptr; `when` is asked with ctx.
const bcrow* findbcrow(std::string_view type, const bcrowctx& ctx);
// Every row of the table in chain order.
const bcrowlist& bcrowtable();

// The blocks of the leg table, in the order the builder tests them after its own letter-code
// rows. Each is filled in its own file (bvbs/legrows_*.cpp); a block's function appends its
// rows in its own order.
void addlegrows_dtot29(bcrowlist& rows);       // D to T29, with S28 S29 and the end hooks
void addlegrows_t34tot50(bcrowlist& rows);     // T34 up to the T50 row
void addlegrows_continuation(bcrowlist& rows); // the 86 types handed to the continuation
                                               // procedure (both groups), TR1 TR2 with R = D + E
void addlegrows_t1to46a(bcrowlist& rows);      // from the T1 row to 46A
void addlegrows_s3atot31(bcrowlist& rows);
void addlegrows_3ato9fx(bcrowlist& rows);
void addlegrows_9btosp1(bcrowlist& rows);
void addlegrows_t3to1b(bcrowlist& rows);       // T3 to 1B, with 10B and 9F
void addlegrows_3d(bcrowlist& rows);           // the out-of-plane types and their 2D rows

} // namespace tlv
