// Test fixture of the bar-line checker: a line built from letters ("A28 B96 G28"), a size-5
// rebar material, and a run of the checker against a script of the boxes it must show, in
// order and with their exact texts, counting the error sounds.
#pragma once

#include "barlist/linecheck.h"

#include "bender/bendercode.h"
#include "bending/bendcount.h"
#include "bending/dims_fixture.h"
#include "common/material_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "records/barline.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv::test {

// One box the checker is to show, and the answer it gets.
struct box {
    bool input = false;
    std::string title;
    std::string text;
    int style = vbOKOnly + vbExclamation;
    int answer = vbOK;
    std::string reply; // input boxes
    bool cancel = false;
};

// A message box with its title, text, style and answer.
inline box message(std::string title, std::string text, int style, int answer = vbOK) {
    box b;
    b.title = std::move(title);
    b.text = std::move(text);
    b.style = style;
    b.answer = answer;
    return b;
}
inline box warning(std::string text, std::string title = "Line 3 WARNING!") {
    return message(std::move(title), std::move(text), vbOKOnly + vbExclamation);
}
inline box question(std::string title, std::string text, int answer) {
    return message(std::move(title), std::move(text), vbYesNo + vbDefaultButton2, answer);
}
inline box asked(std::string title, std::string text, std::string reply, bool cancel = false) {
    box b;
    b.input = true;
    b.title = std::move(title);
    b.text = std::move(text);
    b.reply = std::move(reply);
    b.cancel = cancel;
    return b;
}

inline const std::string dur = "For the duration of this Talvern session (until you exit Talvern):\r\n\r\n";

inline barline checkbar(const char* type, const char* dims, std::int32_t taglen = 0, std::int32_t qty = 1,
                   const char* size = "5") {
    barline l{};
    l.szgr = size;
    l.qty = qty;
    l.typ = type;
    l.dim = dims_of(dims);
    l.taglen = taglen;
    l.cutlen = taglen;
    return l;
}

// Puts the boxes into the script of the dialogs.
inline void expect(scripted_dialogs& d, const std::vector<box>& script) {
    for (const box& b : script) {
        if (!b.input) {
            d.expect_message(b.text, b.answer, b.title, b.style);
        } else if (b.cancel) {
            d.expect_input_cancelled(b.text);
        } else {
            d.expect_input(b.text, b.reply, b.title);
        }
    }
}

struct checked {
    bool haserror = false;
    bool changed = false;
    int sounds = 0;
};

// A case of a rule group: the line, the boxes with messages on, the error result and the
// number of error sounds; with messages off the same result and only `silent` boxes.
struct linecase {
    const char* what;
    barline line;
    std::vector<box> boxes;
    bool haserror;
    int sounds;
    std::vector<box> silent = {};
    bool force = false;
};

class LineCheck : public ::testing::Test {
protected:
    void SetUp() override {
        drive.write_file("C:\\windows\\media\\chord.wav", "RIFF");
        app.barlistingmode = true;
        cfg.parmline153 = true; // no bend deductions: cut lengths equal tag lengths
        install_bendercode_builder(bendercodestring); // the program's bend counts
        cfg.parmline79 = true;  // the missing-dimension check is on
        put_material(1, "R", "I", "5", "#5", 1.043);
        put_material(2, "R", "I", "4", "#4", 0.668);
        // The cases' lengths are their own: with bar codes off no line is held against the
        // record its tags would carry (the cases of that check turn them on).
        cfg.parmline377 = true;
    }

    // Runs the checker with the script; every box shown must match the script exactly.
    checked run(barline& line, const std::vector<box>& script, bool showmsg = true, bool force = false,
                std::int16_t lineno = 3) {
        scripted_dialogs d;
        expect(d, script);
        const std::size_t before = sound.played.size();
        checked r;
        r.haserror = !showmsg; // the checker clears it on entry
        checkbarlistline(line, lineno, showmsg, r.haserror, force, r.changed);
        r.sounds = static_cast<int>(sound.played.size() - before);
        const auto& shown = d.shown();
        EXPECT_EQ(shown.size(), script.size());
        for (std::size_t i = 0; i < shown.size() && i < script.size(); ++i) {
            EXPECT_EQ(shown[i].text, script[i].text) << "box " << i;
            EXPECT_EQ(shown[i].title, script[i].title) << "box " << i;
        }
        return r;
    }

    // Each case with messages, then a fresh copy of its line without them.
    void run_cases(const std::vector<linecase>& cases) {
        for (const linecase& c : cases) {
            SCOPED_TRACE(c.what);
            fresh_switches();
            barline loud = c.line;
            const checked shown = run(loud, c.boxes, true, c.force);
            EXPECT_EQ(shown.haserror, c.haserror);
            EXPECT_EQ(shown.sounds, c.sounds);
            fresh_switches();
            barline quiet = c.line;
            const checked silent = run(quiet, c.silent, false, c.force);
            EXPECT_EQ(silent.haserror, c.haserror) << "without messages";
        }
        fresh_switches();
    }

    // The answers of earlier cases put back.
    static void fresh_switches() {
        linecheckswitches = linecheck_switches{};
        cfg.hookwarnoff = false;
        cfg.tagzerowarnoff = false;
    }

    temp_drive drive{"C"};
    recording_sound sound;
};

} // namespace tlv::test
