// A bar-list screen on a list of a few lines in a chosen mode, on a temporary data drive with
// scripted dialogs, for the tests of the insert, convert and takeoff commands.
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
#include "store/filelocks.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tlv::test {

class blockops_fixture : public ::testing::Test {
  protected:
    sound_drive drive;
    scripted_dialogs dialogs;
    std::unique_ptr<frmBarlst> screen;

    blockops_fixture() {
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        makefolder("C:\\TALVERN\\DATA\\ESTIMATE");
        makefolder("C:\\TALVERN\\DATA\\REL");
        makefolder("C:\\TALVERN\\SYSTEM\\misc");
        createlockfile();
        put_material(1, "R", "I", "5");
        put_material(2, "R", "I", "11");
        curjobline.Jobnumber = "1234";
        currelline.Releasenumber = "1234-1";
    }

    static void mode(int m) {
        app.barlistingmode = m == 1;
        app.detailingmode = m == 2;
        app.estimatingmode = m == 3;
    }
    // Lines of size 5, 480 long, with these marks ("" none).
    static std::vector<barline> marked(const std::vector<std::string>& marks) {
        std::vector<barline> lines(1);
        for (std::size_t i = 0; i < marks.size(); ++i) {
            barline b = bar("5", 2);
            b.taglen = 480;
            b.line = static_cast<std::int32_t>(i + 1);
            b.mark = marks[i];
            lines.push_back(b);
        }
        return lines;
    }
    // Writes a list (with the current job and release in its header) under a name.
    static void putlist(std::string_view name, const std::vector<barline>& lines) {
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath(name), lines));
    }
    // The screen on list 1234-1 holding these lines.
    frmBarlst& open(int m, const std::vector<barline>& lines) {
        mode(m);
        putlist("1234-1", lines);
        screen = std::make_unique<frmBarlst>();
        screen->Form_Load();
        return *screen;
    }
    std::vector<std::string> marks() const {
        std::vector<std::string> out;
        for (std::int32_t i = 1; i <= screen->linecount(); ++i)
            out.push_back(trimvalue(screen->barlines[static_cast<std::size_t>(i)].mark.view()));
        return out;
    }
};

} // namespace tlv::test
