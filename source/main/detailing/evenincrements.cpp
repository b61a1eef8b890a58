// The even-increments question and pass of a varying-bar group.
#include "detailing/evenincrements.h"

#include "barlist/linecategories.h"
#include "bending/linelength.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "store/barlinerange.h"

#include <optional>
#include <string>

namespace tlv {

// Turns a typed answer such as B=1/2 into a step per dimension letter, then resets the
// intermediate bars of a varying group to whole multiples of those steps. The question clears the
// table and hands a nonblank answer to the reader, which fills it; the pass later takes its steps
// from the same table. That table is their only link, so the pass has to run after the question
// for its own group and before another answer overwrites the steps.
std::array<std::int32_t, 13> evenincrements{};

namespace evenincrements_detail {

const bool steps_reset = register_state_reset([] { evenincrements.fill(0); });

std::string prompt() {
    const std::string n = "\r\n";
    return "Enter Imperial increments,  examples follow:" + n + n +
           "When you are specifying more than one, separate with comma(s)" + n + n +
           "Allowable fractions are: 1/2 or 1/4 or 3/4" + n + n + n +
           "the following makes B increment in 1/2 inch increments" + n + n + "B=1/2" + n + n + n +
           "in the following: A increments 1.5 inches, B 1 inch, G 2 inches" + n + n + "A= 1  1/2 , B=1 , G=2 " +
           n + n + n + n;
}

} // namespace evenincrements_detail

void evenincrementsread(std::string_view answer, bool& given) {
    given = false;
    evenincrements.fill(0);
    std::string a = ucase(trimvalue(answer));
    if (a.empty()) return;
    // The closing comma ends the last field like the others, so the loop reads them all alike;
    // fields after the twelfth are ignored.
    if (a.back() != ',') a += ',';
    for (int i = 1; i <= 12; ++i) {
        const std::string field = trimvalue(csvfield(a, i));
        const std::size_t p = field.find('=');
        if (p == std::string::npos || p == 0 || p + 1 >= field.size()) continue;
        const std::int16_t position = dimletterposition(field.substr(0, 1));
        std::string value = trimvalue(field.substr(p + 1));
        std::int32_t quarters = 0;
        if (value.find("1/2") != std::string::npos) quarters = 2;
        else if (value.find("1/4") != std::string::npos) quarters = 1;
        else if (value.find("3/4") != std::string::npos) quarters = 3;
        value = trimvalue(replaceall(replaceall(replaceall(value, "1/2", ""), "1/4", ""), "3/4", ""));
        // The inches read whole: "6x" is no increment, never 6 inches; the answer is refused
        // and said, and no increment is kept.
        const std::optional<double> inches = value.empty() ? std::optional<double>(0) : outsidenumber(value);
        if (!inches) {
            // One unreadable value drops the steps already stored from earlier fields too, so an
            // answer is never half applied.
            evenincrements.fill(0);
            given = false;
            saytypedvaluerefused("Even Increments", field, "is not a number", "a letter, = and inches (A=6, B=1 1/2)");
            return;
        }
        // Whole inches and the fraction join in quarter inches: "1  1/2" leaves 1 with quarters 2,
        // so 1 * 4 + 2 = 6. A decimal goes to the nearest quarter, ties to even: 6.125 gives 24.5,
        // stored as 24.
        const double step = round_half_even(*inches * 4 + quarters);
        if (step <= 0) continue;
        given = true;
        // A letter that names no dimension stores nothing, but counts as given.
        if (position >= 1 && position <= 12 && step < 2147483647.0) {
            evenincrements[static_cast<std::size_t>(position)] = static_cast<std::int32_t>(step);
        }
    }
}

void evenincrementsask(const barline& first, bool& given) {
    given = false;
    if (!isbentline(first) || !cfg.parmline356) return;
    // Cleared before the question, so a blank answer leaves no steps of an earlier group behind.
    evenincrements.fill(0);
    const std::string answer = inputbox(evenincrements_detail::prompt(), "Varying Bars Even Increments Feature", "");
    if (isblank(answer)) return;
    evenincrementsread(answer, given);
}

void evenincrementspass(std::vector<barline>& lines, std::int32_t count, bool longestfirst) {
    // Lines count from 1, so the vector must hold count + 1 elements; below three bars there is
    // none in between.
    if (count < 3 || static_cast<std::int32_t>(lines.size()) <= count) return;
    barline& base = lines[static_cast<std::size_t>(longestfirst ? count : 1)];
    const barline& first = lines[1];
    const barline& last = lines[static_cast<std::size_t>(count)];
    for (std::int32_t i = 2; i <= count - 1; ++i) {
        barline& b = lines[static_cast<std::size_t>(i)];
        if (!isbentline(b)) continue;
        for (int j = 1; j <= 12; ++j) {
            const std::int32_t step = evenincrements[static_cast<std::size_t>(j)];
            if (b.dim[j] <= 0 || step <= 0) continue;
            if (app.metricmode && i == 2) {
                // The base moves up to the next whole quarter inch, so the steps start on one.
                const double target = whole_part(base.dim[j] * 0.03937 * 4) + 1;
                while (base.dim[j] * 0.03937 * 4 < target) ++base.dim[j];
            }
            const std::int32_t between = longestfirst ? count - i : i - 1;
            double change = static_cast<double>(between) * step;
            // Quarter inches become whole millimetres, raised by one before the cut: 12 quarters
            // are 76.2 mm and give 77.
            if (app.metricmode) change = whole_part(change * 25.4 / 4 + 1);
            // A dimension may shrink while the bar gets longer; the steps are then taken off the
            // base.
            const bool falls = longestfirst ? first.dim[j] < last.dim[j] : first.dim[j] > last.dim[j];
            if (falls) change = -change;
            b.dim[j] = to_int32(truncate_toward_zero(base.dim[j] + change));
        }
        bool bad = false;
        // The cut length depends on the dimensions just rewritten, so it is worked out again here.
        calctagcutlen(b, bad, false, 0);
    }
}

} // namespace tlv
