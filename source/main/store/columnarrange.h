// Column arrangements of the jobs, estimating jobs and releases screens: the arrangement
// table (one row per standard column, seven texts: name, standard position, width and ON/OFF,
// new position, width and ON/OFF), the standard table of each screen, the file that keeps a
// screen's arrangement, and the check an arrangement must pass before a screen uses it.
#pragma once

#include "store/setuptables.h"

#include <string>

namespace tlv {

enum class remap_screen {
    jobs = 1,       // jobs screen, barlisting and detailing mode: rmjob.dat
    releases = 2,   // releases screen: rmrel.dat
    estimating = 3, // jobs screen in estimating mode: rmejob.dat
};

// The fields of an arrangement row.
enum remap_field : int {
    remap_name = 1,
    remap_stdcol = 2,
    remap_stdchars = 3,
    remap_stdonoff = 4,
    remap_newcol = 5,
    remap_newchars = 6,
    remap_newonoff = 7,
};
inline constexpr int remap_fields = 7;

// Rows of the screen's table: 39 for both job screens, 32 for the releases screen.
int remaprows(remap_screen screen);
// The screen's arrangement file in `miscfolder`.
std::string remapfilepath(remap_screen screen);
// The standard arrangement of the screen (rows x 7; fields 5 to 7 equal fields 2 to 4). The
// job tables swap the names of rows 2 and 3 when `parmline72` is on; the releases table shows
// rows 2 and 3 only when `parmline244` is on.
text_table standardremaptable(remap_screen screen);

// True when the table passes every rule: new positions 1 to n, each used exactly once; new
// widths 1 to the standard width (row 20 up to 35); ON/OFF "ON" or "OFF" (sametext). With
// `showmessages` each failure plays the error sound and shows an OK/Cancel box; Cancel ends the
// check at once with false. Without it nothing is shown.
bool checkremaparray(const text_table& table, bool showmessages);

// The arrangement a screen shows: its file's table when `remapallowed` is on, the file's mode
// is "Custom" (sametext) and the table passes the check (silently); otherwise the standard one.
text_table activeremaptable(remap_screen screen);

} // namespace tlv
