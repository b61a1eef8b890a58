// The leg table of the bar-code geometry builder: the row context, the angle entries of the
// row format, the run of one row and the table in chain order.
#include "bvbs/bcrows.h"

#include "bender/bcgeomhelpers.h"
#include "bending/benderfields.h"
#include "bvbs/bcgeometry.h"
#include "common/dimletters.h"
#include "common/number.h"

#include <algorithm>

namespace tlv {

namespace {

// The blank-separated words of a text.
std::vector<std::string_view> words(std::string_view s) {
    // The words are views into `s`, so its text must outlive them. Runs of blanks give no empty
    // words.
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < s.size() && s[i] != ' ') ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

bool isletter(char c) { return dimletterindex(std::string_view(&c, 1)) > 0; }

// A literal angle: exactly three characters, digits (a stored "0-5" or "-25" too).
bool isliteral(std::string_view e) {
    return e.size() == 3 && std::all_of(e.begin(), e.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

// The entry without one pair of enclosing brackets.
std::string_view unbracket(std::string_view e) {
    if (e.size() >= 2 && e.front() == '(' && e.back() == ')') return e.substr(1, e.size() - 2);
    return e;
}

// Parses one entry; with ctx null only checks it. Nothing for an entry the format does not know.
std::optional<std::string> entry(std::string_view e, bcrowctx* ctx, const bccalc* calc, int bend) {
    // Brackets come off at each level of the recursion, which is how a nested entry such as
    // 180-(90-ang(C,H)) is read.
    e = unbracket(e);
    if (e == "-" || e.empty()) return std::string();
    if (isliteral(e)) return std::string(e);
    if (e.size() == 8 && e.substr(0, 4) == "ang(" && e[5] == ',' && e[7] == ')' && isletter(e[4]) && isletter(e[6]))
        return ctx ? ctx->ang(e[4], e[6]) : std::string("000");
    if (e.size() > 4 && e.substr(0, 4) == "calc" &&
        std::all_of(e.begin() + 4, e.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // When only checking, a fixed text stands in for the computed angle: no calc rule runs,
        // and an entry wrapped around calcN can still be checked.
        if (!ctx) return std::string("000");
        if (!calc || !*calc) return std::string();
        return (*calc)(*ctx, static_cast<int>(val(e.substr(4))));
    }
    for (std::string_view base : {std::string_view("90-"), std::string_view("180-")}) {
        if (e.size() > base.size() && e.substr(0, base.size()) == base) {
            // The inner entry is worked out first, so 180-(90-ang(C,H)) takes the angle, then its
            // complement, then the supplement of that. An unknown inner entry makes the whole
            // entry unknown, while a failed complement or supplement gives an empty text.
            const auto inner = entry(e.substr(base.size()), ctx, calc, bend);
            if (!inner) return std::nullopt;
            if (!ctx) return inner;
            const auto v = base.size() == 3 ? complementangle90(*inner) : supplementangle180(*inner);
            return v ? *v : std::string();
        }
    }
    return std::nullopt;
}

bool validturns(std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return c == '1' || c == '2' || c == '.'; });
}

// The letter-code rows the builder tests first.
void addlettercoderows(bcrowlist& rows) {
    rows.push_back({.types = "STR CB DAB DB DPB DT DTB DTF DTT NC NCB NLT U UA UP", .legs = "AB", .turns = "1",
                    .angles = "000"});
    rows.push_back({.types = "C", .legs = "CD", .turns = "1", .angles = "000"});
}

// Compares whole words, so a type "T1" is not found in a row that lists only "T10".
bool holds(std::string_view types, std::string_view type) {
    for (std::string_view w : words(types))
        if (w == type) return true;
    return false;
}

} // namespace

bcrowctx::bcrowctx(std::string_view type_, std::vector<std::string>& fields_, std::int16_t mode_, std::int32_t d_)
    : type(type_), mode(mode_), d(d_), fields(fields_) {}

std::int32_t bcrowctx::dim(char letter) const { return getdimfromtagfields(std::string_view(&letter, 1), fields); }

std::string bcrowctx::ang(char longer, char shorter) const {
    return bendanglefromdims(std::string_view(&longer, 1), std::string_view(&shorter, 1), fields);
}

int bcrowctx::angn(char longer, char shorter) const { return static_cast<int>(val(ang(longer, shorter))); }

// Replaces the letters and clears every turn and angle, so entries must be set after this call.
// The bend count is the larger of `bends` and one less than the letters: "ABG" alone gives 2
// bends. The lists get one more element because bends count from 1.
void bcrowctx::legs(std::string_view letters, int bends) {
    plan.legs = std::string(letters);
    const int count = std::max(bends, static_cast<int>(letters.size()) - 1);
    plan.bends = static_cast<std::int16_t>(std::max(count, 0));
    plan.turns.assign(static_cast<std::size_t>(plan.bends) + 1, std::string());
    plan.angles.assign(static_cast<std::size_t>(plan.bends) + 1, std::string());
}

int bcrowctx::an(int n) const { return static_cast<int>(val(a(n))); }

void bcrowctx::num(int n, stepvalue x) {
    if (const auto v = roundtoint(x)) set(n, formatthreedigits(*v));
}

void bcrowctx::floornum(int n, stepvalue x) {
    const auto v = floortolong(x);
    // The range is tested before the cast, since narrowing a larger value would write a different
    // angle.
    if (v && *v >= INT16_MIN && *v <= INT16_MAX) set(n, formatthreedigits(static_cast<std::int16_t>(*v)));
}

void bcrowctx::temporary(char letter, stepvalue length) {
    const auto v = floortolong(length);
    if (!v || *v < INT16_MIN || *v > INT16_MAX) return;
    const std::int16_t field = dimletterindex(std::string_view(&letter, 1));
    if (field <= 0 || static_cast<std::size_t>(field) >= fields.size()) return;
    // The old text is saved before it is overwritten. A second temporary length for the same
    // letter saves the first one, which `restore` relies on.
    saved_.emplace_back(static_cast<std::size_t>(field), fields[static_cast<std::size_t>(field)]);
    putleglength(std::string_view(&letter, 1), *v, fields);
}

// Nothing is saved here, so the length survives `restore`, unless the same letter was given a
// temporary length earlier in the row: its saved text then comes back.
void bcrowctx::keep(char letter, stepvalue length) {
    const auto v = floortolong(length);
    if (!v || *v < INT16_MIN || *v > INT16_MAX) return;
    putleglength(std::string_view(&letter, 1), *v, fields);
}

void bcrowctx::restore() {
    // Goes backwards so that the oldest text wins. If a field held "10" and was set to 20 and then
    // 30, the saved texts are "10" and "20"; writing "20" first and "10" last brings back the
    // original.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) fields[it->first] = it->second;
    saved_.clear();
}

std::string bcrowctx::assemble2d() { return commonlegassembly(plan, arcs, fields, type); }

std::string bcrowctx::assemble3d() const { return threedlegassembly(vectors); }

std::optional<std::string> bcangleentry(std::string_view e, bcrowctx& ctx, const bccalc& calc, int bend) {
    return entry(e, &ctx, &calc, bend);
}

bool bcrowvalid(const bcrow& row, std::string* why) {
    // Checking stops at the first failure, and `why` is written only then; it may be null.
    auto fail = [why](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
    if (words(row.types).empty()) return fail("no bend types");
    if (!validturns(row.turns)) return fail("turns '" + std::string(row.turns) + "'");
    for (char c : row.legs)
        if (!isletter(c)) return fail("leg letter '" + std::string(1, c) + "'");
    for (std::string_view e : words(row.angles))
        if (!entry(e, nullptr, nullptr, 0)) return fail("angle entry '" + std::string(e) + "'");
    return true;
}

std::string runbcrow(const bcrow& row, bcrowctx& ctx) {
    // Every way out of the row passes through here. The assembly reads the fields, so it must run
    // while the temporary lengths are still in them; `restore` comes after it.
    auto finish = [&ctx](bcoutcome outcome) {
        std::string out;
        if (outcome == bcoutcome::assemble) out = ctx.assemble2d();
        else if (outcome == bcoutcome::result) out = ctx.result;
        ctx.restore();
        return out;
    };
    // An outcome other than assemble ends the row before its lists are filled. Otherwise the lists
    // are rebuilt below, so of what `before` does, changes to the fields and vectors last but leg
    // letters, turns, angles and arcs do not.
    if (row.before) {
        const bcoutcome o = row.before(ctx);
        if (o != bcoutcome::assemble) return finish(o);
    }
    const std::vector<std::string_view> angles = words(row.angles);
    // The longest of the three lists sets the bend count: "BCDEF" with turns "2222" and four
    // angles gives 4 bends. Entries missing from a shorter list stay empty.
    ctx.legs(row.legs, static_cast<int>(std::max(row.turns.size(), angles.size())));
    ctx.arcs = std::string(row.arcs);
    for (std::size_t i = 0; i < row.turns.size(); ++i)
        if (row.turns[i] != '.') ctx.setturn(static_cast<int>(i) + 1, std::string_view(&row.turns[i], 1));
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const int bend = static_cast<int>(i) + 1;
        // Each angle is stored before the next entry is read, so calc rules can use earlier bends.
        // An unknown entry leaves its bend empty.
        if (const auto text = entry(angles[i], &ctx, &row.calc, bend)) ctx.set(bend, *text);
    }
    return finish(row.after ? row.after(ctx) : bcoutcome::assemble);
}

const bcrowlist& bcrowtable() {
    // Built once, on the first call, and constant afterwards, so pointers from `findbcrow` stay
    // valid. The rows hold views, so their texts must live as long as the table. The order of the
    // calls decides which row wins when several name the same type.
    static const bcrowlist table = [] {
        bcrowlist rows;
        addlettercoderows(rows);
        addlegrows_dtot29(rows);
        addlegrows_t34tot50(rows);
        addlegrows_continuation(rows);
        addlegrows_t1to46a(rows);
        addlegrows_s3atot31(rows);
        addlegrows_3ato9fx(rows);
        addlegrows_9btosp1(rows);
        addlegrows_t3to1b(rows);
        addlegrows_3d(rows);
        return rows;
    }();
    return table;
}

// The first match wins. A row whose `when` refuses is passed over and the search goes on, so a
// later row can take the same type; a row without `when` always applies.
const bcrow* findbcrow(std::string_view type, const bcrowctx& ctx) {
    for (const bcrow& row : bcrowtable())
        if (holds(row.types, type) && (!row.when || row.when(ctx))) return &row;
    return nullptr;
}

} // namespace tlv
