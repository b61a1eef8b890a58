// The stock quantity calculator.
#include "barlist/stockqty.h"

#include "core/state.h"
#include "barlist/lengthentry.h"
#include "common/barsize.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "detailing/stockruns.h"
#include "platform/dialogs.h"
#include "store/stocklap.h"

#include <cmath>
#include <string>
#include <vector>

namespace tlv {

std::int32_t qtycalcresult = 0;

namespace {

const bool result_reset = register_state_reset([] { qtycalcresult = 0; });

constexpr std::string_view prompt =
    "This will compute the total quantity of stock bars required given the following 4 values:\r\n"
    "\r\n"
    "The Stock length (example 40-0)\r\n"
    "\r\n"
    "The Lap length (example 2-6)\r\n"
    "\r\n"
    "The Total quantity of bar runs (example 10)\r\n"
    "\r\n"
    "The Length of one bar run (example 9000-0)\r\n"
    "\r\n"
    "\r\n"
    "First, click to the Right in the box below\r\n"
    "so that you do not erase the defaults, \r\n"
    "then enter/modify your 4 values (separate with commas):";

// The stock-and-lap table value in the job's length unit: the table holds millimetres for
// hard-metric sizes and quarter inches otherwise.
std::int32_t table_length(std::int32_t value) {
    if (app.hardmetricsizes && app.imperialmode) return to_int32(value * 4 * 0.03937);
    if (!app.hardmetricsizes && !app.imperialmode) return to_int32(value / 4.0 * 25.4);
    return value;
}

// The text split at commas into at most 20 parts (the last one keeps the rest).
std::vector<std::string> split_parts(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (;;) {
        const std::size_t comma = parts.size() + 1 < 20 ? text.find(',', at) : std::string_view::npos;
        parts.emplace_back(text.substr(at, comma - at));
        if (comma == std::string_view::npos) return parts;
        at = comma + 1;
    }
}

} // namespace

void stockqtycalc(const barline& line) {
    std::string sizetext = trimvalue(line.szgr);
    if (sizetext.empty()) sizetext = app.hardmetricsizes ? "15" : app.softmetricsizes ? "13" : "4";
    const std::int16_t size = to_int16(valdigits(sizetext));
    const std::int16_t slot = sizeslot(size);
    std::int32_t stock = 0, lap = 0;
    if (slot > 0) {
        stock = table_length(stklaptable(slot, 1));
        lap = table_length(stklaptable(slot, 2));
    }
    const std::string defaults =
        trimvalue(lengthtotext(stock)) + " , " + trimvalue(lengthtotext(lap)) + " , 1 , 9000-0 ";
    const std::string answer = inputbox(prompt, "Stock Quantity: Enter your 4 values", defaults);

    const std::vector<std::string> parts = split_parts(answer);
    if (parts.size() != 4) {
        playerrorsound();
        return;
    }
    // The stock and run lengths read whole: a text that is no length is said, nothing done.
    const std::optional<std::int32_t> typedstock = typedlengthanswer(parts[0], "stock length");
    if (!typedstock) return;
    const std::int32_t stocklen = *typedstock;
    // The lap: a lap-splice code becomes its length text, which is read whole like the rest.
    const std::optional<std::int32_t> typedlap =
        typedlengthanswer(parselengthentry(trimvalue(parts[1]), line, true), "lap length");
    if (!typedlap) return;
    const std::int32_t laplen = *typedlap;
    // The number of runs is read whole: a text that is no whole number is said, nothing done.
    const std::optional<double> typedruns = typedcountanswer(parts[2], "number of runs", "whole numbers from 1 up");
    if (!typedruns) {
        if (isblank(parts[2])) playerrorsound();
        return;
    }
    const double runs = *typedruns;
    const std::optional<std::int32_t> typedrun = typedlengthanswer(parts[3], "run length");
    if (!typedrun) return;
    const std::int32_t runlen = *typedrun;
    if (stocklen <= 0 || runs < 1 || runlen <= 0) {
        playerrorsound();
        return;
    }
    if (!stockrunlappable(runlen, stocklen, laplen)) {
        playerrorsound();
        msgbox(stockrunrefusal(runlen, stocklen, laplen), vbOKOnly | vbExclamation, "Stock Quantity");
        return;
    }
    std::int32_t full = 0, shortcount = 0, lastbar = 0, overrun = 0;
    double feet = 0;
    stockbarsforrun(runlen, stocklen, laplen, full, shortcount, lastbar, feet, 0, 0, overrun);
    if (full == 0 && shortcount == 0) {
        playerrorsound();
        return;
    }
    double total = runs * full;
    if (lastbar > 0) total += std::ceil(runs * lastbar / stocklen);
    bool fits = true;
    const std::int32_t result = to_int32(total, &fits);
    if (!fits) {
        playerrorsound();
        return;
    }
    qtycalcresult = result;
}

} // namespace tlv
