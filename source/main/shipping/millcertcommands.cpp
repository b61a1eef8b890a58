// The Mill Cert Database screen's buttons: the four sorts, the search for a heat number, the
// purge of old heats, the wide hardcopy, the vertical view of a row and the entry tips.
#include "shipping/zzzcert.h"

#include "barlist/linecompare.h"
#include "common/dates.h"
#include "common/formshow.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/sorting.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/screen.h"
#include "printing/frmviewfile.h"
#include "printing/printtext.h"
#include "shipping/millcertrules.h"
#include "store/textlines.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tlv {

// ---- sorts ----------------------------------------------------------------------------------------

void zzzcert::finishsort(const std::vector<std::string>& keys, bool ascending) {
    // Keys are 1-based with element 0 unused, so n is the number of rows to sort. With fewer than
    // two rows the method leaves before the page is redrawn or the focus moved.
    const int n = static_cast<int>(keys.size()) - 1;
    if (n < 2) return;
    std::vector<std::string> sorted = keys;
    // The order starts as 0, 1, 2 ... n and is rearranged together with the copied keys, so that
    // afterwards order[i] tells which old row belongs in place i. Rows with the keys C, A, B
    // sorted ascending give 2, 3, 1: row 1 is then filled from old row 2.
    std::vector<std::int32_t> order(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) order[static_cast<std::size_t>(i)] = i;
    sortrecords(sorted, order, ascending);
    // The rows are overwritten in place, so they are read from this copy; without it row 1 would
    // be lost as soon as another row was moved onto it. Rows after n keep their place.
    std::vector<certrec> temp(certrecs.begin(), certrecs.begin() + n + 1);
    for (int i = 1; i <= n; ++i) certrecs[static_cast<std::size_t>(i)] = temp[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
    showcertrecpage(1);
    zgrid().set_focus();
}

// The common path of the four sort buttons. The open cell is committed first, so that a text still
// being typed counts in its key. Company, heat number and size-grade sort ascending and the date
// descending.
void zzzcert::sortby(int kind) {
    zgrid().commitpendingedit();
    const int n = lastusedcertrec(certrecs);
    const auto by = static_cast<certsort>(kind);
    finishsort(certsortkeys(certrecs, n, by), by != certsort::date);
}

void zzzcert::cmdSortbycompany_Click() { sortby(static_cast<int>(certsort::company)); }
void zzzcert::cmdSortbyheatno_Click() { sortby(static_cast<int>(certsort::heatnumber)); }
void zzzcert::cmdSortbysizegrade_Click() { sortby(static_cast<int>(certsort::sizegrade)); }
void zzzcert::cmdSortbydate_Click() { sortby(static_cast<int>(certsort::date)); }

// ---- search ---------------------------------------------------------------------------------------

void zzzcert::cmdSearchbyheatno_Click() {
    zgrid().commitpendingedit();
    const std::string answer = trimvalue(inputbox("Enter Heat # to search for", "Search Heat #", trimvalue(lastsearchheat)));
    // A blank answer leaves before lastsearchheat is replaced, so the heat searched for earlier is
    // offered again next time.
    if (isblank(answer)) return;
    lastsearchheat = answer;
    // The search starts at row 1 each time and stops at the first match, so of two rows with the
    // same heat number the upper one is shown, also when the search is repeated.
    for (int i = 1; i <= count(); ++i) {
        if (sametext(certcolumntext(certrecs[static_cast<std::size_t>(i)], 2, false), answer)) {
            zgrid().set_focus();
            zactivateindex(i, 2);
            playdonesound();
            return;
        }
    }
    const std::string text = "Heat # " + answer + " not found.";
    msgbox(text, vbOKOnly | vbExclamation, text);
    playerrorsound();
    zgrid().set_focus();
}

// ---- purge ----------------------------------------------------------------------------------------

void zzzcert::cmdDeleteoldheats_Click() {
    zgrid().commitpendingedit();
    // Both questions have No as their default button, so pressing Enter does not start the purge.
    // The second one repeats the typed date before a row is dropped.
    const int style = vbYesNo | vbQuestion | vbDefaultButton2;
    if (msgbox("Delete Heat Records Older than a Particular Date", style, "Delete Heats") != vbYes)
        return zgrid().set_focus();
    const std::string date = inputbox("Enter Date - older records will be deleted!", "Delete Heat Records", "01/01/2019");
    if (isblank(date)) return zgrid().set_focus();
    if (msgbox("Delete Heat Records Older than " + date, style, "Delete Heats") != vbYes) return zgrid().set_focus();
    bool dropped = false;
    certworkrecs = purgeoldheats(certrecs, date, dropped);
    // The flag is raised here and not lowered when nothing was dropped: an earlier change still
    // waiting to be saved stays pending and is written below along with the purge.
    if (dropped) certlistchanged = true;
    certrecs = certworkrecs;
    certworkrecs.clear();
    // The purged list is read back from the file only once it is there: a list that could not
    // be saved stays on the screen, still to be saved.
    if (certlistchanged && loadok) {
        // On failure certlistchanged stays true and the page is redrawn from certrecs in memory,
        // which already holds the purged list.
        if (const store_result r = writelist(); !r) {
            saynotsaved("The mill cert file", r.error, "Mill Certs Not Saved");
            resetarraytotallines(count());
            showcertrecpage(1);
            zactivaterowcol(1, 1);
            zgrid().set_focus();
            return;
        }
        certlistchanged = false;
    }
    resetarraytotallines(count());
    setnewmasmode();
    // This comes after setnewmasmode so that read-only mode has the last word on the grid's lock.
    if (cfg.readonlymode) zgrid().set_locked(grid_block::all(), true);
    zgrid().set_focus();
}

// ---- hardcopy -------------------------------------------------------------------------------------

void zzzcert::cmdPrinthardcopy_Click() {
    zgrid().commitpendingedit();
    const char* title = "Mill Cert Hardcopy";
    // Each read whole: a text that is no whole number is refused and said, and nothing printed.
    bool blank = false;
    // No value comes back both for a refused text and for a blank one; the blank flag tells them
    // apart. A refused text ends the printing here, while a blank one goes on as 0 and is turned
    // down by the range test below.
    const std::optional<double> from =
        typedcountanswer(inputbox("Enter Starting Line Number to Print", title, "1"), "Starting Line Number",
                         "line numbers", &blank);
    if (!from && !blank) return;
    const std::optional<double> to =
        typedcountanswer(inputbox("Enter Ending Line Number to Print", title, " " + std::to_string(count())),
                         "Ending Line Number", "line numbers", &blank);
    if (!to && !blank) return;
    // The cap of 1e9 keeps the conversion to int within range, since a larger typed number would
    // overflow it.
    const int first = static_cast<int>(std::min(from.value_or(0), 1e9));
    int last = static_cast<int>(std::min(to.value_or(0), 1e9));
    // An end past the list is drawn back to its last row. With 40 rows, 5 to 999 prints 5 to 40,
    // while 41 to 50 becomes 41 to 40 and is refused.
    last = std::min(last, count());
    if (first < 1 || last < first) {
        playerrorsound();
        msgbox("Invalid Line Numbers", vbOKOnly, title);
        return zgrid().set_focus();
    }
    const std::vector<std::string> lines =
        millcerthardcopylines(certrecs, first, last, datetommddyy(system_date_text()), chemistry_, app.custswitch22);
    // The viewer and the printout below both take the report from this file, so a failed write has
    // to stop here, or they would work from whatever the file held before.
    if (!writetextlines(cfg.temptxtpath, lines, write_gate::always, file_retry::retry)) {
        playerrorsound();
        msgbox("The report could not be written to " + cfg.temptxtpath, vbOKOnly | vbExclamation, title);
        return zgrid().set_focus();
    }
    viewfile.viewfiletitle = "Mill Cert Database";
    viewfile.viewfilepath = cfg.temptxtpath;
    viewfile.viewfilecols = 80;
    viewfile.viewfilewide = 160;
    showviewfilebig();
    printwidetextreport(cfg.temptxtpath, "Mill Cert Database Printout", 200, 202, 7.5f, false, 10.3f, true, false, 0,
                        false, false);
    zgrid().set_focus();
}

// ---- vertical view and entry tips -------------------------------------------------------------------

std::vector<std::string> zzzcert::certviewvertically(int row) {
    // The texts come from the grid cells, with row 0 as the headings, so the view shows what the
    // screen shows. Element 0 of both lists stays empty to let the column number serve as index.
    std::vector<std::string> headings(certgridcols + 1), values(certgridcols + 1);
    for (int c = 1; c <= certgridcols; ++c) {
        headings[static_cast<std::size_t>(c)] = zcelltext(0, c);
        values[static_cast<std::size_t>(c)] = zcelltext(row, c);
    }
    const std::vector<std::string> lines = millcertverticallines(headings, values);
    writetextlines(cfg.temptxtpath, lines, write_gate::always, file_retry::once);
    return lines;
}

void zzzcert::zgrid_RightClick(int col, int row) {
    // A grid row is turned into its place in the whole list: with 26 at the top of the page, row 3
    // is record 28. Row 0 holds the headings, and empty rows after the last record are refused
    // with the error sound.
    const int rec = certpagetop + row - 1;
    if (row < 1 || row > 25 || rec < 1 || rec > count()) {
        playerrorsound();
        return;
    }
    // The edit is committed before the cells are read, so the view includes a text just typed.
    zgrid().commitpendingedit();
    const std::vector<std::string> lines = certviewvertically(row);
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
    const double sw = screen_width_twips(), sh = screen_height_twips();
    // The window takes 52% of the screen's width and ends 108 twips short of its right edge: on a
    // screen of 28800 twips it is 14976 wide and starts at 13716.
    const double width = 0.52 * sw, height = 0.8 * sh;
    show_frmViewfile("View MILL CERT " + trimvalue(zcelltext(row, 1)) +
                         "   . . . . . .     (Click on X to EXIT) > > > > ",
                     text, sw - width - 108, 1008, width, height);
    zgrid().set_focus();
    // A click left of the first column gives column 0 or less, which is moved to column 1 so that
    // a real cell becomes active.
    zactivaterowcol(row, std::max(col, 1));
}

void zzzcert::cmdEntrytips_Click() {
    showentrytips();
    zgrid().set_focus();
}

} // namespace tlv
