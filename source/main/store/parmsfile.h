// The setup preferences file \TALVERN\SYSTEM\PARMS.TXT on the drive of PARMSDRV.TXT: 800
// lines of 100 characters, each ended by CR LF, read into `parmslines` (or from the SQL store
// for a logged-in user), merged with the queued prompt lines of PARMS.que, handed to the
// preference applier, and written back with its backup PARMS.BAK and the zip store. The
// preferences stay writable in read-only mode.
#pragma once

#include "store/storeresult.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The choices of the jobs screen's extra column: element 0 "NONE", elements 1 to 10 from
// misc\recut.TXT (when `hidelenmode` is on).
extern std::array<std::string, 11> jobmascols;

// The preferences file's path: readdatadrive() + "\TALVERN\SYSTEM\PARMS.TXT".
std::string parmsfilepath();

// Reads the lines (file lines longer than 100 characters are cut, shorter ones padded with
// blanks, missing ones blank; with the SQL store the user's rows with the site's counters over
// them, a line without a row read from the file, the site's preferences, and a store that could
// not be read leaving the lines held as they were, with the failure), merges PARMS.que (relabelling the lines in use, adding those
// after them, then keeping it as PARMS.quf and deleting it), applies the lines to the
// settings, fills jobmascols, and writes the lines back when the queue added lines or the
// applier repaired any (the latter outside the SQL store).
// A file that is no text of preference lines (a NUL or other control byte, a line after line
// 800 that is not blank, empty, or more than four times the size the writer writes) is said
// once in the run with its path and kept as it is: the run goes on from the default lines
// (install_parms_defaults, with the drive of PARMSDRV.TXT as lines 1 and 2), the queue is
// left for a later read, and no writer of this file writes over it until a read takes a file
// again. The result is then a failure naming the file. So are the user's rows when a line
// without a row cannot be read from the file (refused as above, or unreadable): never blank.
store_result getparms();
// Writes the lines: to the SQL store for the logged-in user (and on to the file only in
// dual-write mode); the file (replaced atomically) unless line 1 has no value; PARMS.BAK
// when it is missing or more than 30 days old, made of the file as it was before the write
// (of the new file when there was none); and the zip store's archive when it is on.
// Nothing at all while customer switch 4 keeps the file in the TAGSSAVEDOC mode; a failure,
// and nothing written to the file, while the file is one the last read refused.
// A save writes what was read or typed: a counter (preference_lines::counters) not changed
// since it was read or taken stays as the store holds it now (in the file, under the
// preferences' lock, the line held then takes that value; with the SQL store the site's counter
// is written only when typed); from lines read from the SQL store the file keeps its own store
// switches (lines 468 and 469, which the store holds for nobody) unless they were typed.
store_result putparms();
// Writes lines `lines` alone, for a setting a screen changes by itself (a toggle, a counter,
// a page size) and for values that several workstations count on (the running bar-list
// number): under the preferences' lock (an flock on PARMS.LCK beside the file) the file is
// read again once (its archive with the zip store on a work drive), those lines replaced by
// the lines held in memory and the file replaced, so the other lines keep what the file
// holds (another workstation's change is not overwritten). With the SQL store only those
// rows of the logged-in user are written, a counter's line as the site's counter (and the
// file's lines too in dual-write mode). A
// missing or empty file is written whole from the lines held; a file that cannot be read again, or
// that the last read refused, is not written (a failure naming it). Numbers outside 1 to 800
// are passed over.
store_result putparmlines(std::initializer_list<int> lines);
store_result putparmline(int n);
// A counter a preference line holds (one of preference_lines::counters: the next order number,
// the running bar-list number, the accounting export number), taken at the moment it is handed
// out, one value for the site whichever user takes it: the value the store holds now (the file
// under the preferences' lock, read again; with the SQL store the site's counter, taken by one
// statement, started from the line held when the site has none yet, and in dual-write mode the
// file's line follows) goes to `advance` as its 60 characters, and the value
// `advance` returns is written in its place; nothing is written when it returns none. `held`
// gets what the store held, and line `n` held in memory takes what the store holds after the
// take, so what a screen offers is what the store held. A failure, with nothing taken, when the
// store could not be read again or written, or holds a file the last read refused, or the line
// counts nothing; `held` is then the line held in memory.
store_result takeparmcounter(int n, const std::function<std::optional<std::string>(const std::string& held)>& advance,
                             std::string& held);

// Says a counter that could not be taken as a failed save of its line is said: "Setup
// Preferences line <n> (<its label>) was not saved: <why>; <consequence>", titled "Preferences
// Not Saved".
void saycounternottaken(int n, std::string_view why, std::string_view consequence);

// What a screen does with such a change: `change` sets the lines held, which are then
// written alone (putparmlines). On a failure the held lines go back to what they held before
// `change`, so nothing unsaved holds for the session, and "Setup Preferences line <n>
// (<its label>) was not saved: <why>" is said (saynotsaved, titled "Preferences Not Saved");
// the caller puts back any setting it set from them. The result of the write.
store_result saveparmlines(std::initializer_list<int> lines, const std::function<void()>& change);

// The preference applier getparms calls (applyparmslines of the start-up layer, which
// installs it); without one the lines are read and not applied. An empty function removes it.
void install_parms_applier(std::function<void(bool& changed)> applier);
// The default lines a run starts from when the file is refused (the default installation's
// lines, which the start-up layer installs); without one the lines are blank.
void install_parms_defaults(std::function<void()> defaults);
// The lines in force are not the site's: the last read refused the preferences file, or the
// user's rows in the SQL store, and the run goes on from the defaults. Where the site keeps its
// data (the SQL store, the zip store, work copies) is among the lines not taken, so such a run
// writes nothing: a write could land in the store the site does not use.
bool parmsrefused();
// A line of the preferences that the last application did not read as it is written (a
// number not in its line's form, app/prefnumbers.h): its number, its text and why.
struct parmnotread {
    int line = 0;
    std::string text;
    std::string why;
};
// The applier starts the list at each application and notes each such line (a line noted
// again replaces its note). After its application getparms says the lines not said before in
// the run, once, naming where they came from (the file, or the user's rows in the SQL store),
// each with its label, its text and why, as a refused file is said.
void clearparmsnotread();
void noteparmnotread(int line, std::string_view text, std::string_view why);
const std::vector<parmnotread>& parmsnotread();

// Applies the lines held to the settings with the installed applier (nothing without one),
// for a screen that changed a line.
void applyheldparms();

} // namespace tlv
