// The leg plans of the built-in bend types: one table of rows, each row naming its bend types
// and filling the leg plan from the tag's dimensions. The bend type is compared exactly (same
// case, trimmed); where two rows name a type the first one in the table takes it.
//
// Angle arithmetic follows one rule: an angle text is read back by its leading number
// ("045" 45, "0-5" 0, "" 0); a computed angle is rounded to the nearest whole number (a half
// to the even one) and stored as formatthreedigits stores it, so a negative one keeps its
// minus sign and is written "000". A step that fails (a division by zero, the root of a
// negative number, a value beyond 16 bits) changes nothing and the row goes on.
#pragma once

#include "bender/legplan.h"
#include "bending/checkedstep.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// What a row works with: the bend type, the tag fields and the leg plan it fills.
class rowctx {
public:
    rowctx(std::string_view type, const std::vector<std::string>& tagfields, legplan& plan);

    const std::string type;
    legplan& plan;

    // The tag fields the string is written from: the caller's, or the row's own copy once
    // it asked for one (ownfields) to hold a temporary leg length.
    const std::vector<std::string>& fields() const { return *fields_; }
    std::vector<std::string>& ownfields();

    // bendanglefromdims of two dimension letters, and its number.
    std::string th(char longer, char shorter) const;
    double t(char longer, char shorter) const;
    // The dimension value of a letter (getdimfromtagfields).
    double dim(char letter) const;

    // The angle text of bend n ("" outside the plan) and its leading number.
    std::string a(int n) const { return plan.angle(n); }
    double an(int n) const;

    // New legs, every turn "1" and every angle "000".
    rowctx& legs(std::string_view letters);
    // Turns of bends 1, 2, ... as a text of digits ("2112").
    rowctx& turns(std::string_view digits);
    // Every turn the same.
    rowctx& allturns(std::string_view turn);
    // Angles of bends 1, 2, ... as blank-separated texts ("135 090 090 135").
    rowctx& angles(std::string_view texts);
    // Every angle the same.
    rowctx& all(std::string_view angle);

    // Bend n takes a text as it stands.
    void set(int n, std::string_view text) { plan.setangle(n, text); }
    // Bend n takes a computed angle: nearest whole number (half to even), or the whole part
    // (rounded down), stored zero-filled to three characters.
    void num(int n, stepvalue x);
    void floornum(int n, stepvalue x);

private:
    const std::vector<std::string>* fields_;
    std::optional<std::vector<std::string>> own_;
};

// True when the type is one of the codes (exact compare).
inline bool is_one_of(std::string_view type, std::initializer_list<std::string_view> codes) {
    for (std::string_view c : codes)
        if (type == c) return true;
    return false;
}

// A row: its bend types and the code that fills the plan. `fill` gives false when the row
// builds no string (its dimensions do not fit): the builder then returns "".
struct benderrow {
    std::vector<std::string_view> types;
    std::function<bool(rowctx&)> fill;
};
using benderrowlist = std::vector<benderrow>;

// A row of fixed legs, turns and angles (texts as legs, turns and angles take them).
benderrow fixedrow(std::initializer_list<std::string_view> types, std::string_view legs, std::string_view turns,
                   std::string_view angles);

// The row that takes a bend type; nullptr when none does.
const benderrow* findbenderrow(std::string_view type);
// Every bend type some row names, in table order, each once.
std::vector<std::string> benderrowtypes();

// The groups of rows, each appended in its order (the table in benderrows.cpp puts the
// groups in theirs).
void addfirstgrouprows(benderrowlist& rows);
void addpolygonhookrows(benderrowlist& rows);
void addsloperows(benderrowlist& rows);
void addnumbered3to7rows(benderrowlist& rows);
void addnumbered12to71rows(benderrowlist& rows);
void addstirruprows(benderrowlist& rows);
void addarcrows(benderrowlist& rows);
void addt19tot7drows(benderrowlist& rows);
void addstfamilyrows(benderrowlist& rows);
void add13bto48arows(benderrowlist& rows);
void add12btob3rows(benderrowlist& rows);
void adds9etodtsrows(benderrowlist& rows);
void addspecialitemrows(benderrowlist& rows);

} // namespace tlv
