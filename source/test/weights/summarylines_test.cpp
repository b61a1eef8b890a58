// The accessories text of a line and the labour codes summary of a line range.
#include "weights/summarylines.h"

#include "barlist/line_fixture.h"
#include "common/material_fixture.h"
#include "core/settings.h"
#include "core/state.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

class summarylines : public ::testing::Test {
  protected:
    summarylines() { reset_all_state(); }
    ~summarylines() override { reset_all_state(); }

    static barline chairs() {
        barline line = bar("ACC", 12);
        line.accunits = "EA";
        line.accdesc = "CHAIRS";
        line.acclbs = 150;
        return line;
    }
};

TEST_F(summarylines, AccessoryTextForms) {
    const barline line = chairs();
    const struct {
        bool jobunits, showweight, tagform, metricjob, indent;
        const char* text;
    } cases[] = {
        {true, true, false, false, false, "Accessories:  12 EA CHAIRS  (150 LBS)"},
        {true, false, false, false, false, "Accessories:  12 EA CHAIRS"},
        {true, false, true, false, false, " EA CHAIRS"},                    // the tag run's plain form
        {true, true, false, true, false, "Accessories:  12 EA CHAIRS  (68 KG)"}, // 150 x 0.4536 = 68.04
        {false, true, false, true, false, "Accessories:  12 EA CHAIRS  (150 LBS)"},
        {true, false, false, false, true, "        12        EA        CHAIRS"},
    };
    for (const auto& c : cases) {
        app.metricmode = c.metricjob;
        app.imperialmode = !c.metricjob;
        cfg.parmline612 = c.indent;
        EXPECT_EQ(accessorylinetext(line, c.jobunits, c.showweight, c.tagform), c.text) << c.text;
    }
}

TEST_F(summarylines, LabourCodesOnceEachInOrder) {
    put_material(1, "L", "", "TH", "THREADED");
    put_material(2, "L", "", "CP", "COUPLER");
    std::vector<barline> lines(6);
    lines[1].lab = "TH";
    lines[2].lab = "CP";
    lines[3].lab = "th";
    lines[5].lab = "CP";
    EXPECT_EQ(threadlaborsummary(lines, 1, 5), "THREADING/LABOR:  TH = THREADED,  CP = COUPLER");
    EXPECT_EQ(threadlaborsummary(lines, 4, 99), "THREADING/LABOR:  CP = COUPLER"); // past the end: skipped
    EXPECT_EQ(threadlaborsummary(lines, 4, 4), "");
}

} // namespace
} // namespace tlv::test
