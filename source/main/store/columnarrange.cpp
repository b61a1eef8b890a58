// Column arrangements: the standard tables, the arrangement files and their check.
#include "store/columnarrange.h"

#include "core/settings.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "platform/dialogs.h"
#include "store/columnfiles.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tlv {

namespace {

struct standard_column {
    std::string_view name;
    int chars;
    bool on;          // jobs screen, or releases screen
    bool estimate_on; // estimating jobs screen
};

// Rows 21 to 30 are the ten estimating notes.
constexpr std::array<standard_column, 20> job_columns_1_20 = {{
    {"Job #", 8, true, true},
    {"Job Name", 25, true, true},
    {"Contractor", 25, true, true},
    {"Sz", 1, true, true},
    {"Ln", 1, true, true},
    {"Ctons", 5, true, false},
    {"Shpd", 6, true, false},
    {"Unsh", 6, true, true},
    {"Start Date", 8, true, true},
    {"Bid Date", 8, false, true},
    {"Location 1", 30, true, false},
    {"Location 2", 30, true, false},
    {"City, ST  Zip", 30, true, false},
    {"P.O. #", 15, true, false},
    {"Phone #", 15, true, true},
    {"D.O.T.", 15, true, true},
    {"I. D. #", 15, true, true},
    {"Inspected By", 15, true, false},
    {"Contact", 15, true, true},
    {"Fabrication Union Rule", 33, true, false},
}};
constexpr std::array<standard_column, 9> job_columns_31_39 = {{
    {"Customer Job #", 15, true, false},
    {"Load #", 4, true, false},
    {"Co.", 2, true, true},
    {"Job Color", 8, true, true},
    {"MU Switch", 1, true, true},
    {"MTR", 1, true, true},
    {"Scrap", 5, true, true},
    {"Qtr", 1, true, true},
    {"EstCompar", 8, true, true},
}};
// Rows 20 to 29 are the ten notes; rows 2 and 3 show only with preference line 244.
constexpr std::array<standard_column, 19> release_columns_1_19 = {{
    {"Rel. #", 12, true, true},
    {"DESC", 5, false, false},
    {"SAC Bid Item", 12, false, false},
    {"Material Usage", 30, true, true},
    {"Mat.", 2, true, true},
    {"Grd", 3, true, true},
    {"Ord Date", 8, true, true},
    {"Tag Date", 8, true, true},
    {"Tons", 6, true, true},
    {"Shpd", 6, true, true},
    {"Unsh", 6, true, true},
    {"Dwg #", 8, true, true},
    {"Revision", 8, true, true},
    {"Order No", 8, true, true},
    {"Delivery Date", 8, true, true},
    {"Fab Date", 8, true, true},
    {"Fab Location", 10, true, true},
    {"Fab Information", 20, true, true},
    {"By", 3, true, true},
}};
constexpr std::array<standard_column, 3> release_columns_30_32 = {{
    {"Shipper #", 11, true, true},
    {"Rel Color", 11, true, true},
    {"Load #", 11, true, true},
}};

constexpr int job_rows = 39;
constexpr int release_rows = 32;
// Row 20 (the union rule of the job screens, the first note of the releases screen) may be
// widened beyond its standard width up to this many characters.
constexpr int wide_row = 20;
constexpr int wide_row_chars = 35;

std::string onoff(bool on) { return on ? "ON" : "OFF"; }

void setrow(text_table& t, int row, std::string_view name, int chars, bool on) {
    t(row, remap_name) = std::string(name);
    t(row, remap_stdcol) = trimvalue(row);
    t(row, remap_stdchars) = trimvalue(chars);
    t(row, remap_stdonoff) = onoff(on);
    t(row, remap_newcol) = t(row, remap_stdcol);
    t(row, remap_newchars) = t(row, remap_stdchars);
    t(row, remap_newonoff) = t(row, remap_stdonoff);
}

// A failure of the check: with messages, the error sound and an OK/Cancel box. False when
// the user cancelled.
bool report(bool showmessages, const std::string& text, const std::string& title) {
    if (!showmessages) return true;
    playerrorsound();
    return msgbox(text, vbOKCancel, title) != vbCancel;
}

} // namespace

int remaprows(remap_screen screen) { return screen == remap_screen::releases ? release_rows : job_rows; }

std::string remapfilepath(remap_screen screen) {
    switch (screen) {
    case remap_screen::jobs: return cfg.miscfolder + "rmjob.dat";
    case remap_screen::releases: return cfg.miscfolder + "rmrel.dat";
    case remap_screen::estimating: return cfg.miscfolder + "rmejob.dat";
    }
    return {};
}

text_table standardremaptable(remap_screen screen) {
    text_table t(remaprows(screen), remap_fields);
    if (screen == remap_screen::releases) {
        int row = 1;
        for (const standard_column& c : release_columns_1_19) {
            const bool on = (row == 2 || row == 3) ? cfg.parmline244 : c.on;
            setrow(t, row++, c.name, c.chars, on);
        }
        for (int note = 1; note <= 10; ++note) setrow(t, row++, "Note #" + trimvalue(note), 15, true);
        for (const standard_column& c : release_columns_30_32) setrow(t, row++, c.name, c.chars, c.on);
        return t;
    }
    const bool estimating = screen == remap_screen::estimating;
    int row = 1;
    for (const standard_column& c : job_columns_1_20) {
        std::string_view name = c.name;
        if (cfg.parmline72 && row == 2) name = "Contractor";
        if (cfg.parmline72 && row == 3) name = "Job Name";
        if (estimating && row == 8) name = "Tons";
        setrow(t, row++, name, c.chars, estimating ? c.estimate_on : c.on);
    }
    for (int note = 1; note <= 10; ++note)
        setrow(t, row++, "Estimating Note #" + trimvalue(note), 30, estimating);
    for (const standard_column& c : job_columns_31_39)
        setrow(t, row++, c.name, c.chars, estimating ? c.estimate_on : c.on);
    return t;
}

namespace {

// A column position or count of characters of the table, a whole number read whole; -1 for a
// text that is none ("3x", "2.5"), which no check takes.
double columnarrange_whole(const std::string& text) { return outsidecount(text).value_or(-1); }

} // namespace

bool checkremaparray(const text_table& table, bool showmessages) {
    const int n = table.rows();
    bool ok = true;
    for (int i = 1; i <= n; ++i) {
        const std::string title = "Col Name:" + trimvalue(table(i, remap_name));

        const std::string& col = table(i, remap_newcol);
        if (isblank(col) || columnarrange_whole(col) < 1 || columnarrange_whole(col) > n) {
            ok = false;
            if (!report(showmessages, "'New Col Position' must be between 2 and" + trimvalue(n), title))
                return false;
        }

        const std::string& chars = table(i, remap_newchars);
        const double stdchars = columnarrange_whole(table(i, remap_stdchars));
        const double limit = i == wide_row ? std::max(stdchars, double(wide_row_chars)) : stdchars;
        if (isblank(chars) || columnarrange_whole(chars) < 1 || columnarrange_whole(chars) > limit) {
            ok = false;
            if (!report(showmessages,
                        "'New Max Char' must be between 1 and" + trimvalue(table(i, remap_stdchars)), title))
                return false;
        }

        const std::string& onoffv = table(i, remap_newonoff);
        if (isblank(onoffv) || !(sametext(onoffv, "ON") || sametext(onoffv, "OFF"))) {
            ok = false;
            if (!report(showmessages, "'New ON or OFF' must be either: ON or OFF", title)) return false;
        }
    }
    for (int p = 1; p <= n; ++p) {
        int count = 0;
        for (int i = 1; i <= n; ++i)
            if (columnarrange_whole(table(i, remap_newcol)) == p) ++count;
        if (count != 1) {
            ok = false;
            if (!report(showmessages,
                        "New column position" + trimvalue(p) + " appears" + trimvalue(count) + " times!",
                        "Invalid New Column Position Entries"))
                return false;
        }
    }
    return ok;
}

text_table activeremaptable(remap_screen screen) {
    if (cfg.remapallowed) {
        text_table t(remaprows(screen), remap_fields);
        std::string mode;
        fgetremapfile(remapfilepath(screen), t, mode);
        if (sametext(mode, "Custom") && checkremaparray(t, false)) return t;
    }
    return standardremaptable(screen);
}

} // namespace tlv
