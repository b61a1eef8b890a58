// The job sorts: one key per used job line, sorted with the permutation, then whole records
// moved into the new order.
#include "jobs/frmjobmaster.h"

#include "barlist/linecompare.h"
#include "common/dates.h"
#include "common/number.h"
#include "common/sorting.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"

#include <cstdio>

namespace tlv {

namespace {

// Knows capitals only, so callers upper-case the text first.
bool isletter(char c) { return c >= 'A' && c <= 'Z'; }
bool isdigitchar(char c) { return c >= '0' && c <= '9'; }

std::string lastchars(const std::string& s, std::size_t n) { return s.size() <= n ? s : s.substr(s.size() - n); }

// Leading blanks make numbers of different length compare correctly as text; a value wider than
// `width` is left whole.
std::string rightaligned(long long v, int width) {
    std::string t = std::to_string(v);
    if (static_cast<int>(t.size()) < width) t.insert(0, static_cast<std::size_t>(width) - t.size(), ' ');
    return t;
}

// Also cuts text longer than `width`, so the result has exactly that length.
std::string padded(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}

} // namespace

// Takes one key per job line, with element 0 unused, and needs jobarray to hold at least as many
// elements as `keys`. With fewer than two jobs it returns without touching the page or the focus.
void frmJobmaster::finishsort(std::vector<std::string>& keys, bool ascending, bool blankslast) {
    const int n = static_cast<int>(keys.size()) - 1;
    if (n < 2) return;
    std::vector<std::int32_t> order(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) order[static_cast<std::size_t>(i)] = i;
    shellsortrecords(keys, order, ascending, blankslast);
    // The records are copied first because writing them in place would overwrite some not yet
    // moved. order[i] names the old row that goes to row i: with order 0, 3, 1, 2 the old row 3
    // lands in row 1.
    std::vector<jobline> before(jobarray.begin(), jobarray.begin() + n + 1);
    for (int i = 1; i <= n; ++i) {
        const int from = order[static_cast<std::size_t>(i)];
        if (from >= 1 && from <= n) jobarray[static_cast<std::size_t>(i)] = before[static_cast<std::size_t>(from)];
    }
    showjoblinepage(1);
    focusgrid();
}

// Sorts by job number, choosing the key form from the whole list. schemea needs every number to
// start with a digit and a letter, schemec three letters followed by a numeric rest; a single job
// that does not fit, a blank one included, turns that form off for all.
void frmJobmaster::command1clicksub(int /*code*/) {
    const int n = lastusedjobline(jobarray);
    std::vector<std::string> jn(static_cast<std::size_t>(n) + 1);
    bool schemea = n >= 1, schemec = n >= 1;
    for (int i = 1; i <= n; ++i) {
        jn[static_cast<std::size_t>(i)] = trimvalue(jobarray[static_cast<std::size_t>(i)].Jobnumber);
        const std::string u = ucase(jn[static_cast<std::size_t>(i)]);
        if (!(u.size() >= 3 && isdigitchar(u[0]) && isletter(u[1]))) schemea = false;
        if (!(u.size() >= 4 && isletter(u[0]) && isletter(u[1]) && isletter(u[2]) && isnumeric(u.substr(3))))
            schemec = false;
    }
    if (schemea) schemec = false;
    std::vector<std::string> keys(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        std::string j = jn[static_cast<std::size_t>(i)];
        // One letter after a numeric job number is dropped, so 1234A gets the same key as 1234.
        if (j.size() > 2 && isnumeric(j.substr(0, j.size() - 1)) && isletter(ucase(j.substr(j.size() - 1))[0]))
            j.pop_back();
        std::string key;
        // Zero-filling puts 950 (00000950) before 1200 (00001200), which plain text order would
        // reverse.
        if (isnumeric(j)) key = lastchars("00000000" + j, 8);
        else key = ucase(padded(j, 8));
        // The letter in second place does not count: 5A123 becomes 5000123.
        if (schemea) key = j.substr(0, 1) + lastchars("00000000" + (j.size() > 2 ? j.substr(2) : std::string()), 6);
        // The three letters do not count either: ABC123 becomes 00123, the same key as XYZ123.
        if (schemec) key = lastchars("00000000" + (j.size() > 3 ? j.substr(3) : std::string()), 5);
        keys[static_cast<std::size_t>(i)] = key;
    }
    const bool ascending = !cfg.parmline68;
    finishsort(keys, ascending, ascending);
}

void frmJobmaster::command2clicksub(int /*code*/) {
    const int n = lastusedjobline(jobarray);
    std::vector<std::string> keys(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) keys[static_cast<std::size_t>(i)] = ucase(trimvalue(jobarray[static_cast<std::size_t>(i)].Jobname));
    finishsort(keys, true, false);
}

void frmJobmaster::command3clicksub(int code) {
    const int n = lastusedjobline(jobarray);
    std::vector<std::string> keys(static_cast<std::size_t>(n) + 1);
    // Code 32 selects the company index only while the setting is on; otherwise the customer name
    // is the key.
    const bool byindex = cfg.asksortcustomer && code == 32;
    for (int i = 1; i <= n; ++i) {
        const jobline& j = jobarray[static_cast<std::size_t>(i)];
        std::string head;
        if (byindex) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%03d", static_cast<int>(j.companyindex));
            head = buf;
        } else {
            head = ucase(trimvalue(j.customer));
        }
        // The row number at the end keeps jobs with equal heads in their present order. Padding
        // the head to 30 makes it start in the same column, and aligning it right puts row 2
        // before row 12.
        keys[static_cast<std::size_t>(i)] = padded(head, 30) + rightaligned(i, 5);
    }
    finishsort(keys, true, false);
}

void frmJobmaster::command4clicksub(int code) {
    const int n = lastusedjobline(jobarray);
    std::vector<std::string> keys(static_cast<std::size_t>(n) + 1);
    // The bid date needs both estimating mode and code 42; any other code that arrives here sorts
    // by start date.
    const bool bid = app.estimatingmode && code == 42;
    for (int i = 1; i <= n; ++i) {
        const jobline& j = jobarray[static_cast<std::size_t>(i)];
        keys[static_cast<std::size_t>(i)] = datesortkey(trimvalue(bid ? j.biddate : j.startdate));
    }
    finishsort(keys, true, false);
}

void frmJobmaster::jobsortbyunshippedtonssub(int /*code*/) {
    const int n = lastusedjobline(jobarray);
    std::vector<std::string> keys(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        const jobline& j = jobarray[static_cast<std::size_t>(i)];
        // Both totals are added into one number of fixed width, so 950 and 12000 compare by size;
        // the descending sort then puts 12000 first.
        keys[static_cast<std::size_t>(i)] = rightaligned(static_cast<long long>(j.jobtotals(20, 3)) + j.jobtotals(20, 4), 12);
    }
    finishsort(keys, false, false);
}

// The four buttons: the code recorded (with job locking), the question of Sort Cust. and Sort
// Date, the sort, and the cursor back on the job used last.
void frmJobmaster::sortbutton(int code) {
    if (cfg.locksjobmas) jobscreen.jobsortcode = code;
    // No changes the code to 32 here, while in the date question below it is Yes that changes it
    // to 42.
    if (code == 31 && cfg.asksortcustomer &&
        msgbox("Sort by Customer rather than Company Index", vbYesNo, "Sort by Customer/Company Index") == vbNo)
        code = 32;
    if (code == 41 && app.estimatingmode &&
        msgbox("Sort by Bid Date (rather than Start Date) ", vbYesNo, "Choose Sort Field") == vbYes)
        code = 42;
    // Recorded a second time because an answer may have changed the code.
    if (cfg.locksjobmas) jobscreen.jobsortcode = code;
    // The job number is remembered, not the row, since the sort moves the records; the row is
    // looked up again afterwards.
    const std::string job = trimvalue(jobarray[static_cast<std::size_t>(Zlastjobline(""))].Jobnumber);
    switch (code) {
    case 1: command1clicksub(code); break;
    case 2: command2clicksub(code); break;
    case 31:
    case 32: command3clicksub(code); break;
    default: command4clicksub(code); break;
    }
    zactivateindex(Zlastjobline(job), Leftmostcolpermode());
    // The cursor is on that job in the grid, where the next keys go (as after the other buttons).
    focusgrid();
}

} // namespace tlv
