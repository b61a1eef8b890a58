// The totals chart, the report options and the installed totals engine.
#include "store/totalschart.h"

#include "core/settings.h"
#include "core/state.h"

#include <cassert>
#include <cmath>

namespace tlv {

// Holds the totals in one flat vector, keeps the program-wide report flags and engine pointer, and
// words the result of a run. A report_choices_scope sets flags for a while, and
// currentchartoptions copies them, with the mode and preference settings, into the chart_options
// that a run is given. A state reset clears the flags and removes the engine.
std::array<bool, 11> reportchoices{};

namespace {

totals_engine* engine = nullptr;
const bool totals_reset_registered = register_state_reset([] {
    reportchoices = {};
    engine = nullptr;
});

constexpr int categories = 5;
constexpr int measures = 4; // 0..3
constexpr int sets = 2;

} // namespace

void totals_chart::resize(int materials, int coatings) {
    materials_ = materials > 0 ? materials : 0;
    coatings_ = coatings > 0 ? coatings : 0;
    // The cast on the first factor makes the whole product std::size_t instead of int. assign
    // replaces old values too, so a resize to the same size still zeroes the chart. 3 materials
    // and 5 coatings give 3 * 5 * 4 * 2 * 5 = 600 cells.
    cells_.assign(static_cast<std::size_t>(materials_) * categories * measures * sets * coatings_,
                  0.0);
}

std::size_t totals_chart::index(int material, int category, int measure, int set,
                                int coating) const {
    assert(material >= 1 && material <= materials_ && category >= 1 && category <= categories &&
           measure >= 0 && measure < measures && set >= 1 && set <= sets && coating >= 1 &&
           coating <= coatings_);
    // Coating varies fastest and material slowest; measure alone counts from 0. With 5 coatings,
    // (2, 1, 2, 1, 3) goes 1, 5, 22, 44 and ends at cell 222.
    std::size_t i = static_cast<std::size_t>(material - 1);
    i = i * categories + static_cast<std::size_t>(category - 1);
    i = i * measures + static_cast<std::size_t>(measure);
    i = i * sets + static_cast<std::size_t>(set - 1);
    return i * static_cast<std::size_t>(coatings_) + static_cast<std::size_t>(coating - 1);
}

double& totals_chart::operator()(int material, int category, int measure, int set, int coating) {
    return cells_[index(material, category, measure, set, coating)];
}

double totals_chart::operator()(int material, int category, int measure, int set,
                                int coating) const {
    return cells_[index(material, category, measure, set, coating)];
}

void absallvalues5d(totals_chart& chart) {
    for (double& v : chart.cells())
        v = std::fabs(v);
}

// The whole array is saved before any flag is set. Flags are only added, so an inner scope keeps
// those of the outer one, and scopes must end in reverse order.
report_choices_scope::report_choices_scope(std::initializer_list<int> on) : saved_(reportchoices) {
    for (const int option : on)
        if (option >= 1 && option <= 10) reportchoices[static_cast<std::size_t>(option)] = true;
}

report_choices_scope::~report_choices_scope() { reportchoices = saved_; }

chart_options currentchartoptions(bool countlabor) {
    // kilograms and countunworked keep their defaults here; a caller that wants them sets them on
    // the returned copy.
    chart_options o;
    o.estimating = app.estimatingmode;
    o.imperial = app.imperialmode;
    o.prodlines = reportchoices[2];
    o.nostockrule = reportchoices[3];
    o.twelvecoatings = reportchoices[4];
    o.stockrule = cfg.parmline397;
    o.rebaronly = cfg.parmline398;
    o.countlabor = countlabor;
    return o;
}

std::string chart_outcome::message() const {
    std::string text;
    // Up to three parts, joined by CR LF without a leading or trailing line end. unworked and
    // leftout add no text, as they do not affect complete() either.
    if (notexpanded > 0)
        text = "Weights not computed: " + std::to_string(notexpanded) +
               (notexpanded == 1 ? " function-code line needs" : " function-code lines need") +
               " the function-code bar generator, which is not in this version yet.";
    if (incomplete > 0) {
        if (!text.empty()) text += "\r\n";
        text += "Weights not computed: the bars of " + std::to_string(incomplete) +
                (incomplete == 1 ? " function-code line" : " function-code lines") +
                " could not all be generated (a length or count too large).";
    }
    if (!error.empty()) {
        if (!text.empty()) text += "\r\n";
        text += error;
    }
    return text;
}

totals_engine* totalsengine() {
    return engine;
}

void install_totals_engine(totals_engine* e) {
    engine = e;
}

} // namespace tlv
