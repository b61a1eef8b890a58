// Line weights.
#include "weights/lineweight.h"

#include "core/settings.h"
#include "core/state.h"
#include "barlist/fcnlines.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/files.h"
#include "common/importrecords.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "platform/dialogs.h"
#include "detailing/accunits.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "store/loadrefusals.h"

#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace tlv {

std::array<std::array<double, 2>, 21> wtmarkuppersize{};
bool wtmarkupon = false;

namespace {

// Whether the mark-up file has been looked for in this run.
bool markupfilesought = false;

fcnweight_generator& generator() {
    static fcnweight_generator g;
    return g;
}

fcnbars_generator& barsgenerator() {
    static fcnbars_generator g;
    return g;
}

const bool lineweight_reset_registered = register_state_reset([] {
    wtmarkuppersize = {};
    wtmarkupon = false;
    markupfilesought = false;
    generator() = nullptr;
    barsgenerator() = nullptr;
});

} // namespace

void install_fcnweight_generator(fcnweight_generator g) { generator() = std::move(g); }

void install_fcnbars_generator(fcnbars_generator g) { barsgenerator() = std::move(g); }

fcnbars_outcome fcngeneratebarlines(const barline& line, std::vector<barline>& bars, double& weight) {
    bars.assign(1, barline{});
    weight = 0;
    if (!barsgenerator()) return {};
    const fcnbars_outcome outcome = barsgenerator()(line, bars, weight);
    if (bars.empty()) bars.assign(1, barline{});
    return outcome;
}

std::string fcnincompletetext(const fcnbars_outcome& outcome) {
    if (!outcome.built) return "";
    if (outcome.failedsteps == 0) return outcome.notice;
    return "The bars of this function line are not complete: " + std::to_string(outcome.failedsteps) +
           (outcome.failedsteps == 1 ? " step" : " steps") +
           " could not be computed (a length or count too large) and were left out.";
}

std::optional<double> lineweightknown(barline& line, bool imperial) {
    std::string code = line.code.str();
    const std::int16_t number = fcnlookup(code);
    if (number < 2) {
        line.code = "";
        return accunitscompute(line, imperial);
    }
    line.code = code;
    if (!app.estimatingmode) return 0.0;
    if (!generator()) return std::nullopt;
    return generator()(line, imperial);
}

double lineweightexpand(barline& line, bool imperial) {
    return lineweightknown(line, imperial).value_or(0);
}

double lineweight(barline& line) { return lineweightexpand(line, !app.metricmode); }

std::int32_t keptlineweight(double w) {
    if (std::abs(w) < 1e9) return static_cast<std::int32_t>(round_half_even(w));
    msgbox("Line Weight Too Large", vbOKOnly);
    return 0;
}

double lineweightplain(const barline& line) { return accunitscompute(line, !app.metricmode); }

double wholeweight(double weight) { return round_half_away(weight); }

namespace {

// The whole part of a product of a weight and a factor of 4 decimals: the product is first
// taken to 6 decimals, which the figures of a printed weight never pass.
double wholeproduct(double weight, double factor) { return std::floor(std::nearbyint(weight * factor * 1e6) / 1e6); }

} // namespace

double wholepoundsofkg(double kilograms) { return wholeproduct(kilograms, 2.2046); }
double wholekgofpounds(double pounds) { return wholeproduct(pounds, 0.4536); }

namespace {

// Why a percentage of the mark-up file cannot be used ("" when it can): the file's percentage
// is read whole and must be one the general mark-up (preference line 67) would take, above 0
// and at most 99; 0 or blank is none (line 67 is used).
std::string markuppercentfault(std::string_view text) {
    const std::optional<double> p = outsidenumber(text);
    if (!p) return "is not a number";
    if (*p < 0) return "is below 0";
    if (*p > 99) return "is more than 99";
    return {};
}

} // namespace

void loadmarkuppersize() {
    if (markupfilesought) return;
    markupfilesought = true;
    const std::string path = cfg.miscfolder + "markuppersize.txt";
    if (!fileexists(path)) return;
    wtmarkupon = true;
    // The file's lines as it holds them: an editor's byte-order mark is no part of the first size.
    const std::string bytes = readfileasheld(path);
    const import_records file(bytes);
    const std::vector<std::string_view>& lines = file.lines();
    refusedvalues refused;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string l(lines[i]);
        const std::size_t first = l.find(',');
        if (first == std::string::npos) continue;
        // The size is read whole: "5x" names no size.
        const std::string sizetext = l.substr(0, first);
        const std::optional<double> size = outsidecount(sizetext);
        if (!size) {
            refused.add(i + 1, l, "the size " + trimvalue(sizetext) + " " + outsidecountfault(sizetext));
            continue;
        }
        if (*size < 1 || *size > 20) continue;
        auto& row = wtmarkuppersize[static_cast<std::size_t>(*size)];
        const std::size_t second = l.find(',', first + 1);
        const std::string plain = l.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        const std::string epoxy = second == std::string::npos ? std::string() : l.substr(second + 1);
        // A percentage the general mark-up would not take is named, and line 67 is used for it.
        for (const auto& [text, into, what] : {std::tuple{&plain, &row[0], "plain"}, std::tuple{&epoxy, &row[1], "epoxy"}}) {
            if (const std::string why = markuppercentfault(*text); !why.empty()) {
                refused.add(i + 1, l, std::string("the ") + what + " percentage " + trimvalue(*text) + " " + why);
                *into = 0;
            } else {
                *into = *outsidenumber(*text);
            }
        }
    }
    if (!refused.empty()) {
        playerrorsound();
        msgbox("The weight mark-up file " + path + " holds percentages that cannot be used:" + refused.lines() +
                   "\r\n\r\nThose sizes take the mark-up of preference line 67 (" + numtext(cfg.scrappercent) +
                   "%). Mend the file to use its own percentages.",
               vbOKOnly | vbExclamation, "Weight Mark-up File");
    }
}

namespace {

// The weight w with the scrap mark-up of the line's size.
double withmarkup(const barline& line, double w) {
    if (!(cfg.scrappercent > 0) || cfg.scrappercent > 99) return w;
    if (!wtmarkupon) loadmarkuppersize();
    double m = 0;
    if (wtmarkupon) {
        std::int16_t n = sizenumberfromtext(line.szgr);
        if (app.metricmode) n = imperialnumberofsize(n);
        if (n >= 1 && n <= 20) {
            const auto& row = wtmarkuppersize[static_cast<std::size_t>(n)];
            m = row[0];
            const bool epoxy = isepoxycoating(line.ep) || isepoxycoating(currelline.Matcode);
            if (epoxy && row[1] > 0) m = row[1];
        }
    }
    if (m == 0) m = cfg.scrappercent;
    return (m + 100) / 100 * w;
}

} // namespace

double lineweightmarkup(barline& line) { return withmarkup(line, lineweight(line)); }

std::optional<double> lineweightmarkupknown(barline& line) {
    const std::optional<double> w = lineweightknown(line, !app.metricmode);
    if (!w) return std::nullopt;
    return withmarkup(line, *w);
}

double linemultiplier(const barline& line) {
    auto one_for_zero = [](double v) { return v == 0 ? 1.0 : v; };
    const double m = one_for_zero(line.req) * one_for_zero(line.estmult) * one_for_zero(line.times);
    return trimvalue(line.plusminus) == "-" ? -m : m;
}

double roundlenforwt(double value, std::int32_t length, bool allownegative) {
    double x = cfg.parmline295 ? value : value - 0.5;
    if (cfg.roundlengths2) {
        if (app.imperialmode) {
            switch (length % 4) {
            case 1: x -= 0.25; break;
            case 2: x -= 0.5; break;
            case 3: x += 0.25; break;
            default: break;
            }
        }
        x = whole_part(x + 0.5);
    }
    if (cfg.parmline593 == 0 && !allownegative && x < 0) x = 0;
    return x;
}

} // namespace tlv
