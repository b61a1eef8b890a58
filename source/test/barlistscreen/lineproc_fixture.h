// The bar-list screen with the line processor installed, on a list written to a fresh data
// drive: one material per bar size, and cells typed as the grid's Change event hands them on.
#pragma once

#include "barlist/line_fixture.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/lineprocessor.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "support/scripted_dialogs.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

namespace tlv::test {

class lineproc_screen : public ::testing::Test {
  protected:
    sound_drive drive;
    scripted_dialogs dialogs;
    std::unique_ptr<frmBarlst> screen;

    lineproc_screen() {
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        makefolder("C:\\TALVERN\\DATA\\ESTIMATE");
        put_material(1, "R", "I", "5", "#5 BAR", 1.043).wtfactor = "L";
        put_material(2, "R", "I", "6", "#6 BAR", 0).wtfactor = "L";
        put_material(3, "R", "I", "4", "#4 BAR", 0.668).keycode = "K4";
        // Dimensions are typed across the row unless a test turns the vertical grid on.
        cfg.dimsswitchallowed = true;
        cfg.vertdims = false;
        curjobline.Jobnumber = "1234";
        currelline.Releasenumber = "1234-1";
        install_lineprocessor();
    }

    // Opens the screen on the lines (element 0 unused; a line number 0 becomes its index) in
    // mode 1 (barlisting), 2 (detailing) or 3 (estimating).
    frmBarlst& open(int m, std::vector<barline> lines) {
        app.barlistingmode = m == 1;
        app.detailingmode = m == 2;
        app.estimatingmode = m == 3;
        for (std::size_t i = 1; i < lines.size(); ++i)
            if (lines[i].line == 0) lines[i].line = static_cast<std::int32_t>(i);
        fputahbarlstwithheader(barlistfilepath("1234-1"), lines);
        screen = std::make_unique<frmBarlst>();
        screen->Form_Load();
        return *screen;
    }
    // Shows the screen opened, active, with the focus in its grid, for real keys.
    void showscreen() {
        screen->show();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        screen->zgrid().set_focus();
    }
    // Types the text into the cell of the line and hands it over as the Change event does.
    void type(std::int32_t line, int column, std::string_view text) {
        const int row = screen->gridrowforbarline(line);
        screen->zgrid().set_text(row, column, text);
        screen->zgrid_Change(column, row);
    }
    barline& line(std::int32_t n) { return screen->barlines[static_cast<std::size_t>(n)]; }
};

} // namespace tlv::test
