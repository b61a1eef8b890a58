// The running bar-list numbers of a printout, taken page by page under the preferences' lock.
#include "printouts/barlistnumbers.h"

#include "common/number.h"
#include "core/settings.h"
#include "core/state.h"
#include "printouts/printoutstate.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"

#include <string>
#include <vector>

namespace tlv {

namespace {

struct numbers_state {
    std::vector<std::int16_t> taken; // the first copy's numbers, page by page
    std::size_t next = 0;            // the page of the copy being drawn
    bool said = false;               // a number that could not be taken was said
};

numbers_state& numbers() {
    static numbers_state state;
    return state;
}

const bool numbers_reset_registered = register_state_reset([] { numbers() = {}; });

// The next number of line 37, taken now (with `peek` only read: a counting pass takes none);
// none when the line holds none above 0.
std::optional<std::int16_t> takenumber(bool peek = false) {
    numbers_state& s = numbers();
    std::int16_t number = 0;
    std::string held;
    const store_result take = takeparmcounter(
        37,
        [&number, peek](const std::string& stored) -> std::optional<std::string> {
            // Read whole: a value that is no whole number gives no number.
            bool fits = true;
            number = to_int16(outsidecount(stored).value_or(0), &fits);
            if (!fits || number < 1 || number == INT16_MAX) {
                number = 0;
                return std::nullopt;
            }
            if (peek) return std::nullopt;
            return prefnumbertext(number + 1);
        },
        held);
    if (!take) {
        if (!s.said) {
            s.said = true;
            saycounternottaken(37, take.error, "the pages print without a bar-list number.");
        }
        return std::nullopt;
    }
    if (peek) return number > 0 ? std::optional<std::int16_t>(number) : std::nullopt;
    cfg.parmline37 = number > 0 ? static_cast<std::int16_t>(number + 1) : std::int16_t{0};
    if (number < 1) return std::nullopt;
    s.taken.push_back(number);
    return number;
}

} // namespace

void barlistnumbersstart() { numbers() = {}; }

void barlistnumberscopy() { numbers().next = 0; }

std::optional<std::int16_t> barlistnumberforpage() {
    numbers_state& s = numbers();
    if (s.next < s.taken.size()) return s.taken[s.next++];
    const std::optional<std::int16_t> number = takenumber();
    if (number) s.next = s.taken.size();
    return number;
}

std::optional<std::int16_t> barlistnumberfirst() {
    numbers_state& s = numbers();
    if (!s.taken.empty()) return s.taken.front();
    // A counting pass takes no number: it is told the one the next drawn page would take.
    return takenumber(countingpass());
}

} // namespace tlv
