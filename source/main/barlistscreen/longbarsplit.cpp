// The long straight bar split.
#include "barlistscreen/longbarsplit.h"

#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "barlistscreen/frmbarlst.h"
#include "common/lengthconv.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/stockruns.h"
#include "platform/dialogs.h"

namespace tlv {

namespace {

// A number as message texts write it: one leading blank when not negative.
std::string str(double n) {
    return (n < 0 ? "" : " ") + numtext(n);
}

} // namespace

std::string longbarwarning(const barline& line) {
    barline c = line;
    if (!rebarsizeonline(c) || isbentline(c) || hasfcncode(c)) return "";
    // The limits below are in quarter inches, 48 to the foot, so a metric length is converted
    // first: 60 feet is 2880 and 40 feet is 1920. Each test is strict, so a bar of exactly 2880
    // passes the 60-foot rule.
    const std::int32_t L = app.metricmode ? mmtoquarters(c.taglen) : c.taglen;
    const double M = cfg.maxstraightlen;
    const bool toolong = (M == 0 && L > 2880) || (cfg.warn40ft && L > 1920) || (M > 0 && L > M * 48);
    if (!toolong) return "";
    if (M > 0) return "Warning: Tag length is over" + str(whole_part(M)) + " feet!";
    if (cfg.warn40ft) return "Warning: Tag length is over 40 feet!";
    return "Warning: Tag length is over 60 feet!";
}

void longbarsplitlines(const barline& c, std::int32_t stock, std::int32_t lap, std::vector<barline>& buffer) {
    std::int32_t N = 0, K = 0, Q = 0, overrun = 0;
    double feet = 0;
    stockbarsforrun(c.taglen, stock, lap, N, K, Q, feet, 0, 0, overrun);
    // Each slot starts as a copy of `c`, so mark, size and the other fields carry over and only
    // quantity, length and notes change below. N counts the full bars and K the closing bars of
    // one run, and Q is the closing bar's length.
    std::vector<barline> out(N > 0 && K > 0 ? 3 : 2, c);
    out[0] = barline{};
    if (N > 0) {
        // A line that takes no full stock bar comes back as it was.
        barline& full = out[1];
        full.qty = c.qty * N;
        full.taglen = stock;
        std::string A = std::to_string(c.qty) + " run" + (c.qty > 1 ? "s" : "");
        // A single full bar with nothing after it has no lap, so its note gives the runs alone.
        if (N > 1 || (N == 1 && Q > 0)) {
            const std::string laptext = trimvalue(lengthtotext(lap));
            // The spaced form adds 6 characters and the tight one 4. With 17 characters of run and
            // lap text the note comes to 23; with 18 the tight form gives 22.
            A += (A.size() + laptext.size() < 18 ? ", Lap " : ",Lap") + laptext;
        }
        if (isblank(c.comment) && !cfg.parmline530) full.comment = A;
    }
    if (out.size() == 3) {
        barline& closing = out[2];
        closing.qty = c.qty * K;
        closing.taglen = Q;
        if (!cfg.parmline530)
            closing.comment = "1 run=" + std::to_string(N / K) + stocklentext(stock) + "+ 1 short";
        // The copied mark would otherwise name two lengths, so the closing bar loses it unless it
        // is as long as the stock bar.
        if (!isblank(out[1].mark) && sametext(trimvalue(out[1].mark), trimvalue(closing.mark)) &&
            out[1].taglen != closing.taglen)
            closing.mark = "";
    }
    // `buffer` is replaced only now, after the last read of `c`, so `c` may even be one of its
    // elements.
    buffer = std::move(out);
}

bool longstraightbarmaybesplit(const std::vector<barline>& lines, std::int32_t index, std::vector<barline>& buffer) {
    buffer.assign(2, barline{});
    if (!app.detailingmode || index < 1 || index >= static_cast<std::int32_t>(lines.size())) return false;
    const barline& c = lines[static_cast<std::size_t>(index)];
    const std::string warning = longbarwarning(c);
    if (warning.empty()) return false;
    playerrorsound();
    std::int32_t lap = 0, stock = 0;
    // This call takes the lap before the stock, while longbarsplitlines takes the stock first.
    // Both are plain integers, so the compiler would not notice a swap.
    stklapforsize(c, lap, stock);
    // A warning the typist could not foresee: the keys typed ahead of it are the list's.
    const std::string answer = checkinputbox(warning + "\r\nsplit line?", "Line" + str(index),
                                        lengthtotext(stock) + " , " + lengthtotext(lap));
    // An answer without a comma, or with the comma first or last, leaves S and P at 0. The test S
    // > P && P > 0 then fails and the line stays whole.
    const std::size_t comma = answer.find(',');
    std::int32_t S = 0, P = 0;
    if (comma != std::string::npos && comma > 0 && comma + 1 < answer.size()) {
        // Each length read whole: a text that is no length is said, and the line is not split.
        const std::optional<std::int32_t> typedstock = typedlengthanswer(answer.substr(0, comma), "stock length");
        // The lap is read only once the stock length is good, so one answer brings at most one
        // refusal.
        const std::optional<std::int32_t> typedlap =
            typedstock ? typedlengthanswer(answer.substr(comma + 1), "lap length") : std::optional<std::int32_t>();
        if (!typedstock || !typedlap) return false;
        S = *typedstock;
        P = *typedlap;
    }
    if (!(S > P && P > 0)) return false; // stockrunlappable: a lap shorter than the stock
    longbarsplitlines(c, S, P, buffer);
    return true;
}

bool longstraightbarmaybesplit(frmBarlst& f, std::int32_t index) {
    return longstraightbarmaybesplit(f.barlines, index, f.insertbuffer);
}

} // namespace tlv
