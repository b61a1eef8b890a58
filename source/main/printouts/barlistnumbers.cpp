// The running bar-list numbers of a printout, taken page by page under the preferences' lock.
#include "printouts/barlistnumbers.h"

#include "common/number.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "platform/printdoc.h"
#include "core/state.h"
#include "printouts/printoutstate.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tlv {

namespace {

struct numbers_state {
    std::vector<std::int16_t> taken; // the first copy's numbers, page by page
    std::size_t next = 0;            // the page of the copy being drawn
    bool said = false;               // a number that could not be taken was said
    // Every number taken for the document that is open, in the order taken, with the pages
    // of it the number is drawn on (every copy's): settled when the document ends.
    struct drawnnumber {
        std::int16_t number = 0;
        std::vector<int> pages;
    };
    std::vector<drawnnumber> drawn;
};

numbers_state& numbers() {
    static numbers_state state;
    return state;
}

const bool numbers_reset_registered = register_state_reset([] { numbers() = {}; });

// The number is drawn on the page of the open document being drawn now.
void notedrawn(std::int16_t number) {
    if (!VSPrinter_loaded() || !VSPrinter().docstarted()) return;
    const int page = VSPrinter().pagecount();
    std::vector<numbers_state::drawnnumber>& drawn = numbers().drawn;
    for (auto d = drawn.rbegin(); d != drawn.rend(); ++d)
        if (d->number == number) {
            d->pages.push_back(page);
            return;
        }
}

// The numbers taken for pages none of which printed are given back while line 37 still holds
// the number after the last of them (no other workstation took one since): the last run of
// them, one after the other. Those that cannot be given back are said.
void settledocument(const pagestaken& taken) {
    std::vector<numbers_state::drawnnumber> drawn = std::move(numbers().drawn);
    numbers().drawn.clear();
    auto printed = [&](const numbers_state::drawnnumber& d) {
        return std::any_of(d.pages.begin(), d.pages.end(), [&](int p) { return taken.page(p); });
    };
    std::vector<std::int16_t> unprinted;
    for (const auto& d : drawn)
        if (!printed(d)) unprinted.push_back(d.number);
    if (unprinted.empty()) return;
    // The run given back: the last numbers taken, none printed, one after the other.
    std::size_t from = drawn.size();
    while (from > 0 && !printed(drawn[from - 1]) &&
           (from == drawn.size() || drawn[from - 1].number + 1 == drawn[from].number))
        --from;
    bool back = false;
    if (from < drawn.size()) {
        const std::int16_t first = drawn[from].number, after = static_cast<std::int16_t>(drawn.back().number + 1);
        std::string held;
        const store_result put = takeparmcounter(
            37,
            [&](const std::string& stored) -> std::optional<std::string> {
                bool fits = true;
                back = to_int16(outsidecount(stored).value_or(0), &fits) == after && fits;
                if (!back) return std::nullopt;
                return prefnumbertext(first);
            },
            held);
        back = back && put.ok;
        if (back) {
            cfg.parmline37 = first;
            unprinted.resize(unprinted.size() - (drawn.size() - from));
        }
    }
    if (unprinted.empty()) return;
    std::string list;
    for (std::size_t i = 0; i < unprinted.size(); ++i)
        list += (i == 0 ? "" : i + 1 == unprinted.size() ? " and " : ", ") + std::to_string(unprinted[i]);
    msgbox("The bar-list number" + std::string(unprinted.size() == 1 ? " " : "s ") + list + " did not print and " +
               (unprinted.size() == 1 ? "is" : "are") +
               " used up: another workstation took a bar-list number meanwhile, or a later page printed.",
           vbOKOnly + vbExclamation, "Bar List No");
}

const bool numbers_settle_registered = [] {
    on_document_end(settledocument);
    return true;
}();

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
    if (VSPrinter_loaded() && VSPrinter().docstarted()) s.drawn.push_back({number, {}});
    return number;
}

} // namespace

void barlistnumbersstart() { numbers() = {}; }

void barlistnumberscopy() { numbers().next = 0; }

std::optional<std::int16_t> barlistnumberforpage() {
    numbers_state& s = numbers();
    std::optional<std::int16_t> number;
    if (s.next < s.taken.size()) {
        number = s.taken[s.next++];
    } else {
        number = takenumber();
        if (number) s.next = s.taken.size();
    }
    if (number) notedrawn(*number);
    return number;
}

std::optional<std::int16_t> barlistnumberfirst() {
    numbers_state& s = numbers();
    if (!s.taken.empty()) return s.taken.front();
    // A counting pass takes no number: it is told the one the next drawn page would take.
    return takenumber(countingpass());
}

} // namespace tlv
