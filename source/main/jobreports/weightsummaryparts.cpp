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

// A guard object copies the process-wide job, mode, unit and option state when it is built and
// writes it back when it goes out of scope, so a summary can switch jobs and modes while it runs.
// The lines of a release become a chart through the totals engine under options fixed here, and
// outcomes that did not finish are gathered into one note. A chart then goes to the installed
// printer function if there is one, otherwise to the estimate list printout.
state_guard::state_guard()
    : job_(curjobline), app_(app), choices_(reportchoices), line397_(cfg.parmline397),
      estlistqty_(esttotals().estlistqty) {}

// Of app only these eight flags are written back, although the whole appstate was copied; a change
// to another member outlives the guard.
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
    // A colon anywhere gives "", so "12:3" never becomes part of a path.
    if (trimmed.empty() || trimmed.find(':') != std::string::npos || !is_safe_file_name(name)) return "";
    return trimmed;
}

void emptychart(totals_chart& chart) {
    chart.resize(matcount, 12);
}

chart_outcome releasechartof(const std::vector<barline>& lines, totals_chart& chart, bool prodlines) {
    chart_options options;
    options.estimating = true;
    // The flag is read at call time, so the unit mode of the lines' job must be set before the
    // call.
    options.imperial = app.imperialmode;
    options.prodlines = prodlines;
    options.twelvecoatings = true;
    options.stockrule = true;
    options.rebaronly = cfg.parmline398;
    // The summaries print pounds: each line of a metric job weighs whole pounds in the chart
    // (its lengths stay feet), so that the rows add up to the totals as the lines do.
    options.kilograms = false;
    return totalschartfromlines(lines, chart, options);
}

void noteoutcome(const chart_outcome& outcome, std::string& note) {
    if (outcome.complete()) return;
    // Line breaks become "; " to keep the note on one line. The repeat test looks for the text
    // anywhere in the note: "A" and then "B" give "A; B", and a second "B" changes nothing.
    const std::string text = replaceall(outcome.message(), "\r\n", "; ");
    if (text.empty() || note.find(text) != std::string::npos) return;
    note += (note.empty() ? "" : "; ") + text;
}

summary_printer& installedprinter() {
    static summary_printer printer;
    // Registered once, on the first call. The reset empties this same object, after which
    // printsummarychart uses the estimate list printout again.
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
    // The flag is shared by the program: cleared first so that an earlier cancel is not taken for
    // this one, and cleared again after it is read.
    printcancelled = false;
    estimatinglistprint(std::vector<barline>(1), call, printed);
    const bool cancelled = printcancelled;
    printcancelled = false;
    return !cancelled;
}

} // namespace tlv
