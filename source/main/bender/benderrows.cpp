// The table of leg-plan rows and what every row works with.
#include "bender/benderrows.h"

#include "bending/benderfields.h"
#include "common/number.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace tlv {

namespace {

// The groups in dispatch order.
benderrowlist build_table() {
    benderrowlist rows;
    // The order decides which row wins when two groups name the same type, so moving a group can
    // change the plan of a type without any error.
    addfirstgrouprows(rows);
    addpolygonhookrows(rows);
    addsloperows(rows);
    addnumbered3to7rows(rows);
    addnumbered12to71rows(rows);
    addstirruprows(rows);
    addarcrows(rows);
    addt19tot7drows(rows);
    addstfamilyrows(rows);
    add13bto48arows(rows);
    add12btob3rows(rows);
    adds9etodtsrows(rows);
    addspecialitemrows(rows);
    return rows;
}

const benderrowlist& table() {
    // Built once and left unchanged, because index() keeps pointers to these rows and views of
    // their type names.
    static const benderrowlist rows = build_table();
    return rows;
}

// Type -> its row; the first row that names a type keeps it.
const std::unordered_map<std::string_view, const benderrow*>& index() {
    static const auto map = [] {
        std::unordered_map<std::string_view, const benderrow*> m;
        for (const benderrow& r : table())
            for (std::string_view t : r.types) m.emplace(t, &r);
        return m;
    }();
    return map;
}

} // namespace

rowctx::rowctx(std::string_view t, const std::vector<std::string>& tagfields, legplan& p)
    : type(t), plan(p), fields_(&tagfields) {}

std::vector<std::string>& rowctx::ownfields() {
    // The first call copies the tag fields and points fields_ at the copy, so later th, t and dim
    // calls see the changes while the caller's fields stay as they were. Further calls return the
    // same copy.
    if (!own_) {
        own_ = *fields_;
        fields_ = &*own_;
    }
    return *own_;
}

std::string rowctx::th(char longer, char shorter) const {
    return bendanglefromdims(std::string_view(&longer, 1), std::string_view(&shorter, 1), fields());
}

double rowctx::t(char longer, char shorter) const { return val(th(longer, shorter)); }

double rowctx::dim(char letter) const { return getdimfromtagfields(std::string_view(&letter, 1), fields()); }

// Reads back an angle already in the plan, so the bend must be set before another is worked out
// from it.
double rowctx::an(int n) const { return val(a(n)); }

rowctx& rowctx::legs(std::string_view letters) {
    plan.start(letters);
    return *this;
}

rowctx& rowctx::turns(std::string_view digits) {
    // One digit a bend, from bend 1: "121" sets bends 1 to 3. Bends past the text keep their turn.
    for (std::size_t i = 0; i < digits.size(); ++i) plan.setturn(static_cast<int>(i) + 1, digits.substr(i, 1));
    return *this;
}

rowctx& rowctx::allturns(std::string_view turn) {
    // Runs over the bend count of the plan, so the legs must be set first.
    for (int n = 1; n <= plan.bends; ++n) plan.setturn(n, turn);
    return *this;
}

rowctx& rowctx::angles(std::string_view texts) {
    int n = 1;
    std::size_t i = 0;
    while (i < texts.size()) {
        const std::size_t end = std::min(texts.find(' ', i), texts.size());
        // Only a non-empty piece takes a bend number, so extra blanks don't skip a bend: "090
        // 135" sets bends 1 and 2.
        if (end > i) plan.setangle(n++, texts.substr(i, end - i));
        i = end + 1;
    }
    return *this;
}

rowctx& rowctx::all(std::string_view angle) {
    for (int n = 1; n <= plan.bends; ++n) plan.setangle(n, angle);
    return *this;
}

void rowctx::num(int n, stepvalue x) {
    // A value that can't be rounded to 16 bits leaves the angle as it was.
    if (const auto v = roundtoint(x)) set(n, formatthreedigits(*v));
}

void rowctx::floornum(int n, stepvalue x) {
    // Drops the fraction where num rounds: 44.7 gives 44 here and 45 there.
    const auto v = floortolong(x);
    if (v && *v >= INT16_MIN && *v <= INT16_MAX) set(n, formatthreedigits(static_cast<std::int16_t>(*v)));
}

benderrow fixedrow(std::initializer_list<std::string_view> types, std::string_view legs, std::string_view turns,
                   std::string_view angles) {
    // The lambda keeps views, not copies, so the three texts must outlive the table, as string
    // literals do.
    return {types, [legs, turns, angles](rowctx& r) {
                r.legs(legs).turns(turns).angles(angles);
                return true;
            }};
}

const benderrow* findbenderrow(std::string_view type) {
    const auto& m = index();
    const auto it = m.find(type);
    return it == m.end() ? nullptr : it->second;
}

std::vector<std::string> benderrowtypes() {
    std::vector<std::string> types;
    std::unordered_set<std::string_view> seen;
    for (const benderrow& r : table())
        for (std::string_view t : r.types)
            if (seen.insert(t).second) types.emplace_back(t);
    return types;
}

} // namespace tlv
