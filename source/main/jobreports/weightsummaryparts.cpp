// The shared parts of the weight summaries: the state guard, record names, release charts and
// the printer of one summary chart.
#include "jobreports/weightsummaryparts.h"

#include "common/datapaths.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "jobreports/weightsummary.h"
#include "printouts/estlistframe.h"
#include "printouts/estlistrun.h"
#include "printouts/estlisttotals.h"
#include "records/matline.h"
#include "weights/totalsengine.h"

namespace tlv {

namespace weightsummaryparts {

state_guard::state_guard()
    : job_(curjobline), app_(app), choices_(reportchoices), line397_(cfg.parmline397),
      estlistqty_(esttotals().estlistqty) {}

state_guard::~state_guard() {
    curjobline = job_;
    app.estimatingmode = app_.estimatingmode;
    app.barlistingmode = app_.barlistingmode;
    app.detailingmode = app_.detailingmode;
    app.imperialmode = app_.imperialmode;
    app.metricmode = app_.metricmode;
    app.imperialsizes = app_.imperialsizes;
    app.softmetricsizes = app_.softmetricsizes;
    app.hardmetricsizes = app_.hardmetricsizes;
    reportchoices = choices_;
    cfg.parmline397 = line397_;
    esttotals().estlistqty = estlistqty_;
}

std::string recordname(std::string_view name) {
    const std::string trimmed = trimvalue(name);
    if (trimmed.empty() || trimmed.find(':') != std::string::npos || !is_safe_file_name(trimmed)) return "";
    return trimmed;
}

void emptychart(totals_chart& chart) {
    chart.resize(matcount, 12);
}

void kilogramstopounds(totals_chart& chart) {
    for (int m = 1; m <= chart.materials(); ++m)
        for (int k = 1; k <= 5; ++k)
            for (int q = 2; q <= 3; ++q)
                for (int s = 1; s <= 2; ++s)
                    for (int g = 1; g <= chart.coatings(); ++g) {
                        double& cell = chart(m, k, q, s, g);
                        if (cell != 0) cell *= 2.2046;
                    }
}

chart_outcome releasechartof(const std::vector<barline>& lines, totals_chart& chart, bool prodlines) {
    chart_options options;
    options.estimating = true;
    options.imperial = app.imperialmode;
    options.prodlines = prodlines;
    options.twelvecoatings = true;
    options.stockrule = true;
    options.rebaronly = cfg.parmline398;
    const chart_outcome outcome = totalschartfromlines(lines, chart, options);
    if (app.metricmode) kilogramstopounds(chart);
    return outcome;
}

void noteoutcome(const chart_outcome& outcome, std::string& note) {
    if (outcome.complete()) return;
    const std::string text = replaceall(outcome.message(), "\r\n", "; ");
    if (text.empty() || note.find(text) != std::string::npos) return;
    note += (note.empty() ? "" : "; ") + text;
}

summary_printer& installedprinter() {
    static summary_printer printer;
    static const bool reset = register_state_reset([] { installedprinter() = nullptr; });
    (void)reset;
    return printer;
}

} // namespace weightsummaryparts

void install_summary_printer(summary_printer printer) {
    weightsummaryparts::installedprinter() = std::move(printer);
}

bool printsummarychart(const summary_print& p, const totals_chart& chart) {
    if (weightsummaryparts::installedprinter()) return weightsummaryparts::installedprinter()(p, chart);
    estlist_call call;
    call.jobnumber = p.jobnumber;
    call.reportmode = true;
    call.reporttitle = p.title;
    call.reportheading1 = p.heading1;
    call.reportheading2 = p.heading2;
    call.trackingmarks = p.tracking;
    call.trackinggrandtotals = p.grandtotals;
    call.reportnote = p.note;
    totals_chart printed = chart;
    printcancelled = false;
    estimatinglistprint(std::vector<barline>(1), call, printed);
    const bool cancelled = printcancelled;
    printcancelled = false;
    return !cancelled;
}

} // namespace tlv
