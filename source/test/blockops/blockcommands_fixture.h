// A bar-list screen open on a list of numbered lines, for the block operations' tests.
#pragma once

#include "barlist/line_fixture.h"
#include "barlistscreen/frmbarlst.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tlv::test {

// n lines of #5 bars, quantity 2 each, marks M1.. Mn.
inline std::vector<barline> numberedlines(int n) {
    std::vector<barline> lines(1);
    for (int i = 1; i <= n; ++i) {
        barline b = bar("5", 2);
        b.taglen = 480;
        b.line = i;
        b.mark = "M" + std::to_string(i);
        lines.push_back(b);
    }
    return lines;
}

class blockcommands_screen_test : public ::testing::Test {
  protected:
    sound_drive drive;
    std::unique_ptr<frmBarlst> screen;
    std::string dat;

    blockcommands_screen_test() {
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        makefolder("C:\\TALVERN\\DATA\\REL");
        put_material(1, "R", "I", "5");
        curjobline.Jobnumber = "1234";
        currelline.Releasenumber = "1234-1";
        dat = barlistfilepath("1234-1");
    }
    // Opens the screen (barlisting, detailing or estimating: mode 0, 1, 2) on the lines.
    frmBarlst& open(const std::vector<barline>& lines, int mode = 0) {
        app.barlistingmode = mode == 0;
        app.detailingmode = mode == 1;
        app.estimatingmode = mode == 2;
        if (mode == 2) currelline.Releasenumber = "1234";
        dat = barlistfilepath(trimvalue(currelline.Releasenumber));
        fputahbarlstwithheader(dat, lines);
        screen = std::make_unique<frmBarlst>();
        screen->Form_Load();
        return *screen;
    }
    barline& line(int i) { return screen->barlines[static_cast<std::size_t>(i)]; }
    // The line the cursor is on.
    std::int32_t cursorline() { return screen->barlineforgridrow(screen->zgrid().active_row()); }
};

} // namespace tlv::test
