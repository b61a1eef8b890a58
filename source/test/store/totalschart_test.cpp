// The options a chart run takes from the working mode and the report options, the scope that
// puts report options back after an error, and the text of an incomplete run.
#include "store/totalschart.h"

#include "core/settings.h"
#include "core/state.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tlv::test {
namespace {

// The chart options are read from global state: the mode flags in app, the preferences in cfg and
// the switches in reportchoices. The tests set these globals directly or through
// report_choices_scope, whose end must restore the switches. The outcome tests need no globals,
// since they fill in a chart_outcome by hand and compare its text.
TEST(chart_options, map_the_mode_report_options_and_preference_lines) {
    app.estimatingmode = true;
    app.metricmode = true;
    app.imperialmode = false;
    cfg.parmline397 = cfg.parmline398 = true;
    chart_options o = currentchartoptions(true);
    EXPECT_TRUE(o.estimating && !o.imperial && o.stockrule && o.rebaronly && o.countlabor);
    EXPECT_FALSE(o.prodlines || o.nostockrule || o.twelvecoatings);
    {
        report_choices_scope scope{2, 3, 4};
        o = currentchartoptions(false);
        EXPECT_TRUE(o.prodlines && o.nostockrule && o.twelvecoatings);
    }
    // The scope restores earlier values, so this holds only if the three switches were off when
    // the scope began.
    EXPECT_FALSE(reportchoices[2] || reportchoices[3] || reportchoices[4]);
}

TEST(chart_options, the_scope_puts_the_options_back_after_an_error) {
    reportchoices[3] = true;
    try {
        report_choices_scope scope{2, 4, 99};
        // Unwinding destroys the scope before the handler runs, so the checks below see the
        // switches already restored.
        throw std::runtime_error("a failed report");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(reportchoices[2]);
    EXPECT_TRUE(reportchoices[3]) << "what was on before stays on";
    EXPECT_FALSE(reportchoices[4]);
}

TEST(chart_outcome, names_what_was_not_counted) {
    chart_outcome o;
    EXPECT_TRUE(o.complete());
    EXPECT_EQ(o.message(), "");
    o.error = "The bundling file default could not be read.";
    // A count of one takes the singular wording, and the error text follows on its own line after
    // a CRLF.
    o.notexpanded = 1;
    EXPECT_EQ(o.message(), "Weights not computed: 1 function-code line needs the function-code bar "
                           "generator, which is not in this version yet.\r\nThe bundling file "
                           "default could not be read.");
    chart_outcome partial;
    partial.incomplete = 2;
    EXPECT_FALSE(partial.complete());
    EXPECT_EQ(partial.message(), "Weights not computed: the bars of 2 function-code lines could not all be "
                                 "generated (a length or count too large).");
}

} // namespace
} // namespace tlv::test
