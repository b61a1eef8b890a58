// The delivery printout: set-up, the two passes, the document framing, the sections and the
// small services of the straight-bar slot.
#include "printouts/deliveryprintout.h"

#include "barlist/linecategories.h"
#include "barlist/marks.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/numbers.h"
#include "common/printsettings.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "printouts/deliverylayout.h"
#include "printouts/listprims.h"
#include "printouts/printouttests.h"
#include "printouts/printsession.h"
#include "printouts/receivedby.h"
#include "store/custswitches.h"
#include "weights/lineweight.h"
#include "weights/linetests.h"
#include "weights/summarylines.h"

#include <cmath>

namespace tlv {

namespace deliveryprintout_detail {

// Puts the column offset and the drawing switch back however the call ends.
struct offset_guard {
    // These are fixed resting values, not the ones found on entry. The destructor also runs when
    // run() throws, so a failed printout does not leave drawing switched on or the offsets from
    // setup() in force.
    ~offset_guard() {
        printcolumnoffset = 0;
        printtopoffset = 0;
        printdrawing = false;
    }
};

// The firm that makes its copies itself previews each copy as one copy; the printer dialog's
// count is put back afterwards.
struct copies_guard {
    explicit copies_guard(bool one) : active(one), saved(printcopies) {
        // saved already holds the dialog's count here, because the member initialisers run before
        // the constructor body.
        if (active) printcopies = 1;
    }
    ~copies_guard() {
        if (active) printcopies = saved;
    }
    // A copy would write the saved count back a second time when it is destroyed, so copying is
    // ruled out.
    copies_guard(const copies_guard&) = delete;
    copies_guard& operator=(const copies_guard&) = delete;
    bool active;
    std::int16_t saved;
};

// The printer set-up of the printout, taken when its first document starts: a preview window
// lets the print document go when it closes, so the copies after it start their documents on
// the same printer, paper and orientation again.
struct printsetup {
    std::string device;
    std::int16_t orientation = 0, papersize = 0, paperbin = 0;
    std::array<double, 4> margins{};
};
// Lives beyond a single call, so that a later copy can read what the first one stored. An empty
// device name or a paper size of 0 leaves the document's own value alone in restoresetup().
printsetup keptsetup;
const bool keptsetup_reset = register_state_reset([] { keptsetup = printsetup(); });

void keepsetup() {
    const printdoc& doc = VSPrinter();
    keptsetup = {doc.device(),
                 doc.orientation(),
                 doc.papersize(),
                 doc.paperbin(),
                 {doc.marginleft(), doc.margintop(), doc.marginright(), doc.marginbottom()}};
}

void restoresetup() {
    printdoc& doc = VSPrinter();
    if (!keptsetup.device.empty() && doc.device() != keptsetup.device) doc.set_device(keptsetup.device);
    doc.set_orientation(keptsetup.orientation);
    if (keptsetup.papersize != 0 && doc.papersize() != keptsetup.papersize) doc.set_papersize(keptsetup.papersize);
    doc.set_paperbin(keptsetup.paperbin);
    // The indexes follow the order in which keepsetup() fills the array: left, top, right, bottom.
    // Change both together.
    doc.set_marginleft(keptsetup.margins[0]);
    doc.set_margintop(keptsetup.margins[1]);
    doc.set_marginright(keptsetup.margins[2]);
    doc.set_marginbottom(keptsetup.margins[3]);
}

// Returns exactly 15 characters: "Gate 4" gains nine blanks, a longer note loses its tail, and an
// empty one becomes 15 blanks.
std::string padnote(const std::string& note) {
    std::string t = note.substr(0, std::min<std::size_t>(note.size(), 15));
    t.resize(15, ' ');
    return t;
}

} // namespace deliveryprintout_detail

// Two units per row on top of the row height, so row 5 lies at 21 with a height of 11 and at 24
// with 14. It reads the shared row and height, so setup() must have run and the row must be
// current.
double deliveryrowline() { return printflags[1] * 2.0 + printrowheight; }

double deliverylineweight(barline& line) {
    // In the printed unit, as the totals chart weighs the line: pounds, or pounds x 0.4536.
    const double w = lineweightmarkup(line);
    return printweightskg() ? poundstokg(w) : w;
}

std::string stripgrademarks(std::string_view text) {
    std::string t(text);
    if (cfg.installcode != 10) return t;
    if (t.find("60") == std::string::npos && t.find("420") == std::string::npos && t.find("615") == std::string::npos)
        return t;
    // The forms with a dash go first, since removing "60" before "-60" would leave a stray dash.
    // "#5-60" becomes "#5". The marks are removed wherever they stand, so "A615" becomes "A".
    for (const char* mark : {"-615", "615", "-60", "60", "-420", "420"}) t = replaceall(t, mark, "");
    return t;
}

std::string deliverylongbarsummary(const std::vector<barline>& lines, std::string_view jobnumber) {
    // A soft-metric list printed in the other unit names its long bar in imperial terms.
    if (cfg.parmline144 && printweightunits[0] && app.metricmode && app.softmetricsizes)
        return longbarsummary(lines, true, true, jobnumber, false);
    return longestbarsummary(lines, jobnumber, false);
}

// Plain text replacement, whatever the date's layout: "03/15/1998" gives "03/15/98" and "2005"
// gives "05".
std::string deliverydatenocentury(std::string_view date) { return replaceall(replaceall(date, "199", "9"), "200", "0"); }

delivery_notes preparedeliverynotes(const std::array<std::string, 11>& given) {
    delivery_notes out;
    std::array<std::string, 11> n{};
    for (int k = 1; k <= 10; ++k) n[static_cast<std::size_t>(k)] = deliveryprintout_detail::padnote(given[static_cast<std::size_t>(k)]);
    // Must come before the blanks are closed up, while the indexes still mean the positions the
    // caller filled.
    if (cfg.parmline587 && cfg.installcode == 38 && !isblank(n[8])) std::swap(n[8], n[9]);
    // Closes the gaps: k is the next free place, so notes given at 2 and 5 move to 1 and 2. The
    // loop after it fills the remaining places up to 10 with 15 blanks each. Element 0 stays
    // unused.
    int k = 1;
    for (int i = 1; i <= 10; ++i)
        if (!isblank(n[static_cast<std::size_t>(i)])) out.notes[static_cast<std::size_t>(k++)] = n[static_cast<std::size_t>(i)];
    for (; k <= 10; ++k) out.notes[static_cast<std::size_t>(k)] = std::string(15, ' ');
    for (int i = cfg.parmline250 ? 9 : 10; i >= 1; --i)
        if (!isblank(out.notes[static_cast<std::size_t>(i)])) {
            out.last = i;
            break;
        }
    // The fab-date row of tag variation 20 prints even without notes; it is counted here so both
    // passes reserve the same rows for it.
    if (out.last == 0 && cfg.tagvariation20 && !cfg.parmline576) out.last = 1;
    return out;
}

// The sign of number picks the content: a positive number is a line index, a negative one asks for
// the group heading of line -number, and 0 or an index past the list leaves the texts empty. The
// box is drawn in each case.
void deliverystraightslot(std::vector<barline>& lines, std::int32_t number, int column, int rowadvance,
                          bool otherunit, std::string_view gradetext) {
    const std::int16_t savedrow = printflags[1];
    // Moves the shared row for a moment so that deliveryrowline() yields this slot's height. It is
    // put back at the end, because the caller's layout counts on the same variable.
    printflags[1] = static_cast<std::int16_t>(printflags[1] + rowadvance);
    fivetexts t{};
    const bool heading = number < 0;
    if (number < 0 && -number < static_cast<std::int32_t>(lines.size())) {
        t[1] = varygroupheading(lines, -number);
    } else if (number > 0 && number < static_cast<std::int32_t>(lines.size())) {
        barline& line = lines[static_cast<std::size_t>(number)];
        t[1] = numbertowidth(line.qty, 5);
        std::string size, name, grade;
        sizenamegrade(line.szgr.str(), gradetext, size, name, grade);
        std::string s;
        if (rebarsizeonline(line)) {
            if (altsizeonline(line)) {
                s = size;
            } else {
                // The label form is a shared setting, so it is forced for this one call and put
                // back at once.
                const bool forced = app.custswitch05 && app.softmetricsizes;
                const bool savedform = cfg.sizelabelform;
                if (forced) cfg.sizelabelform = true;
                s = stripsizeunit(sizelabelbysetting(size));
                cfg.sizelabelform = savedform;
                if (cfg.parmline144 && otherunit && app.metricmode && app.softmetricsizes)
                    s = "#" + std::to_string(imperialnumberofsize(sizenumberfromtext(size)));
                if (s.size() > 6 && s[0] == '#') s.erase(0, 1);
                // With no grade text given, the label is built afresh from the size and the line's
                // own grade, replacing what was worked out above.
                if (isblank(gradetext)) {
                    s = ucase(addgradetext(sizelabel(size), grade));
                    // The order matters: with the blanks gone and "GR" cut to "G", one test for
                    // "G60" catches each spacing. "#5 GR 75" becomes "#5GR75", "#5G75" and then
                    // "5G75", while "#5 GR 60" ends as "5".
                    s = replaceall(s, " ", "");
                    s = replaceall(s, "GR", "G");
                    s = replaceall(s, "G60", "");
                    s = replaceall(s, "#", "");
                    s = replaceall(s, "AG706", "A706");
                    if (s.size() > 4) s = stripsizeunit(stripsizeunit(s));
                }
            }
            // Added after the shortening, so the coating's characters do not count towards the
            // length tests above.
            s = linecoatingtext(s, line);
        } else {
            s = name;
        }
        t[2] = stripgrademarks(s);
        std::string len;
        if (roundlengthsoption() && otherunit && app.metricmode)
            len = mmtofeetinchtext(line.taglen);
        else
            len = lengthtotextother(line.taglen, otherunit);
        if (cfg.parmline143) len = quartertofraction(len);
        t[3] = len;
        std::string mark = trimvalue(ltrimnul(line.mark.str()));
        const std::string lab = labcodeinparens(line);
        if (!lab.empty()) {
            // The mark gives way to the lab code: it is cut to 12 characters, the code follows
            // whole, and the result is padded to at least 12. "B12" with "(7)" gives "B12(7)" and
            // six blanks. Without a code the mark takes exactly 8.
            mark = (mark.substr(0, std::min<std::size_t>(mark.size(), 12)) + lab);
            if (mark.size() < 12) mark.resize(12, ' ');
        } else {
            mark = mark.substr(0, std::min<std::size_t>(mark.size(), 8));
            mark.resize(8, ' ');
        }
        t[4] = mark;
        if (!cfg.parmline340 && !choiceset(8))
            t[5] = numbertowidth(wholeweight(deliverylineweight(line)), 6);
    }
    // Columns count from 1 and stand 34 units apart, so column 3 starts at 68.
    const int x = (column - 1) * 34;
    const auto at = static_cast<std::int16_t>(std::lround(deliveryrowline()));
    printcolumnheads(t, static_cast<std::int16_t>(x), at, heading);
    drawheadbox(at, x, number > 0);
    printflags[1] = savedrow;
}

void deliverylistprintout(barlistprintrun& run, std::int16_t copy) {
    // Declared before the layout, so it is destroyed after it, whether run() returns or throws.
    const deliveryprintout_detail::offset_guard guard;
    delivery::layout(run, copy).run();
}

namespace delivery {

// The layout refers to the run and its work list and copies neither, so the run must outlive it.
layout::layout(barlistprintrun& run, std::int16_t c) : r(run), lines(run.worklist), copy(c) {
    ub = run.worklines();
}

void layout::setup() {
    printrelcolor = iscustomerporlex();
    // Height and row count belong together: taller rows of 14 leave 22 to a page, rows of 11 leave
    // 24. Change one only with the other.
    printrowheight = cfg.parmline138 ? 14 : 11;
    rowsperpage = cfg.parmline138 ? 22 : 24;
    printcolumnoffset = 3;
    printtopoffset = 90;
    if (cfg.parmline535) cfg.parmline77 = true;
    // The page total is cleared here and not in resetpass(), because body() ends with resetpass()
    // and the drawing pass still needs the total. A restarted count begins again from 0.
    pagetotal = 0;
    headcolflag = false;
    forcedaccpage = false;
    resetpass();
}

// Runs body() twice: first with drawing off to count the pages, then with drawing on. Both passes
// must take the same decisions, so whatever they depend on is settled before the count or reset
// between them.
void layout::run() {
    notes = preparedeliverynotes(r.call.releasenotes);
    // The received-by block's extra lines size the footer in both passes alike.
    recdbylines = 0;
    if (cfg.parmline71) receivedbyblock(recdbylines);
    for (;;) {
        setup();
        try {
            {
                // The inner block ends the counting scope before the drawing pass starts, and also
                // when a restart is thrown out of body().
                const counting_scope counting;
                printdrawing = false;
                body();
            }
            break;
        } catch (const restart_request&) {
            if (restarted)
                throw printout_failure("The landscape bar list cannot place its straight bars: no row is left "
                                       "on the page even with the totals sheet on a page of its own.");
            restarted = true;
            cfg.parmline77 = true;
        }
    }
    if (forcedaccpage) --pagetotal;
    const deliveryprintout_detail::copies_guard copies(printrelcolor && r.copiesmade > 1);
    // setup() is not called again; the resetpass() at the end of the counting pass has already put
    // the pass state back to its start.
    printdrawing = true;
    docstart();
    try {
        body();
    } catch (const restart_request&) {
        throw printout_failure("The landscape bar list laid its pages out differently in its two passes.");
    }
    // Queued before docend(), which may finish the session.
    queuebendtypesheet(choiceset(15), lines, 1, ub,
                       "Bend Types in Release " + r.call.releasename + ", " + trimvalue(r.call.materialusage),
                       r.copiesmade, false, false);
    docend();
}

void layout::docstart() {
    print_session& session = currentprintsession();
    const bool bothunits = choiceset(3);
    const printdoc& doc = VSPrinter();
    // Both tests are needed, since the session can still be open after its print document has
    // gone.
    const bool open = session.opened() && doc.docstarted();
    if (bothunits && r.unitspass == 2 && open) return; // on the page the first units pass left
    // The first call of a printout takes its set-up; a later one that starts a new document
    // puts it back.
    if (copy == 1 && r.unitspass == 1)
        deliveryprintout_detail::keepsetup();
    else if (!open)
        deliveryprintout_detail::restoresetup();
    // An empty page left by a first units pass takes the next copy.
    if (open && !doc.pages().empty() && doc.pages().back().items.empty()) return;
    session.beginpart();
}

void layout::docend() {
    const bool bothunits = choiceset(3);
    // With both units each copy takes two calls, so the last call is the second units pass of the
    // last copy.
    const bool lastcall = copy >= r.copiesmade && (!bothunits || r.unitspass == 2);
    if (bothunits && r.unitspass == 1) {
        // Leaves the document open on a fresh page, which docstart() of the second units pass then
        // prints on.
        VSPrinter().newpage();
    } else if (!printbatch && !r.call.keepdocopen) {
        currentprintsession().finish(false);
    }
    // The kept settings are held through the earlier copies and let go once, after the last call;
    // clearing the flag prevents a second release.
    if (lastcall && r.keptsettings) {
        keepprintsettings(false);
        r.keptsettings = false;
    }
}

// Called before the count and after each finished pass, so both passes start alike. row refers to
// the shared printflags[1], so clearing it here clears it for the drawing services too.
void layout::resetpass() {
    page = 0;
    row = 0;
    instraight = inacc = infooter = inlabor = false;
    bentcount = straightcount = laborcount = othercount = 0;
    firstdone = false;
    slotlist.assign(1, 0);
    slotcount = 0;
    blockrows = 0;
    rowssince = 0;
    prevsize.clear();
    continued = false;
}

bool layout::labourline(std::int32_t i) {
    return cfg.parmline145 && islaborline(lines[static_cast<std::size_t>(i)]);
}

// Puts each listed line into one class, testing labour first, then rebar with a blank type as
// straight, other rebar as bent, and the rest as accessories. The last indexes let the section
// loops stop early: bent, straight, bent gives lastbent 3 and laststraight 2.
void layout::prepare() {
    lastbent = laststraight = lastlabor = 0;
    hasbent = hasmesh = false;
    bentcount = straightcount = laborcount = othercount = 0;
    for (std::int32_t i = 1; i <= ub; ++i) {
        barline& line = lines[static_cast<std::size_t>(i)];
        if (!islistedline(line)) continue;
        if (labourline(i)) {
            ++laborcount;
            lastlabor = i;
        } else if (rebarsizeonline(line)) {
            if (isblank(line.typ.str())) {
                ++straightcount;
                laststraight = i;
            } else {
                ++bentcount;
                lastbent = i;
                hasbent = true;
            }
        } else {
            ++othercount;
            if (ismeshline(line)) hasmesh = true;
        }
    }
    printlinecount = static_cast<std::int16_t>(straightcount);
}

void layout::body() {
    prepare();
    slotlist.assign(1, 0);
    slotcount = 0;
    sections();
    resetpass();
}

void layout::sections() {
    // 1. Bent lines, heavy first.
    if (bentcount > 0) {
        newpage();
        heavyend = 0;
        // heavyend becomes the index before the first bent bar whose size is at or below the
        // limit. With limit 8 and sizes 11, 9, 8, 5 it is 2. It stays 0 if the first line is
        // already light or no light bar is found. Sizes are brought to imperial numbers before the
        // comparison.
        if (cfg.parmline393 > 0) {
            for (std::int32_t i = 1; i <= lastbent; ++i) {
                const barline& line = lines[static_cast<std::size_t>(i)];
                if (!rebarsizeonline(line) || !isbentline(line)) continue;
                int n = sizenumberfromtext(line.szgr.str());
                if (!sametext(trimvalue(curjobline.szish.str()), "I") && !isblank(curjobline.szish.str()))
                    n = imperialbarnumber(n, curjobline.szish.str());
                if (n > 0 && n <= cfg.parmline393) {
                    if (i > 1) heavyend = i - 1;
                    break;
                }
            }
        }
        for (std::int32_t i = 1; i <= lastbent; ++i) {
            values(i);
            const barline& line = lines[static_cast<std::size_t>(i)];
            if (!labourline(i) && rebarsizeonline(line) && isbentline(line)) printedline(i);
        }
        row = static_cast<std::int16_t>(row + 2);
    }
    // 2. Straight bars in columns.
    if (straightcount > 0) {
        instraight = true;
        if (bentcount > 0 && hasbent && cfg.parmline392) {
            newpage();
            rowssince = 0;
        }
        straightsection();
    }
    // 3. Labour lines, printed like bent lines.
    if (cfg.parmline145 && laborcount > 0) {
        prevsize.clear();
        // The labour section borrows the bent section's count and last index. They must be put
        // back, because the accessory step below tests bentcount to learn whether bent lines were
        // printed.
        const std::int32_t savedlast = lastbent;
        const int savedcount = bentcount;
        const bool savedstraight = instraight;
        inlabor = true;
        instraight = false;
        lastbent = lastlabor;
        bentcount = laborcount;
        newpage();
        for (std::int32_t i = 1; i <= lastlabor; ++i) {
            values(i);
            if (labourline(i)) printedline(i);
        }
        row = static_cast<std::int16_t>(row + 2);
        inlabor = false;
        lastbent = savedlast;
        bentcount = savedcount;
        instraight = savedstraight;
    }
    // 4. Accessories and mesh.
    if (othercount > 0) {
        inacc = true;
        if (othercount > rowsperpage - row || (bentcount == 0 && straightcount == 0 && laborcount == 0) ||
            cfg.parmline78) {
            newpage();
            if (cfg.parmline78) forcedaccpage = true;
        }
        accessorysection();
        if (notes.last > 0) row = static_cast<std::int16_t>(row + 1);
    }
    // 5. Notes and signatures.
    int sigrows = 0;
    // The signature rows are reserved before printing: with 3 received-by lines and customer
    // switch 03 on, 2 + 3 + 4 = 9.
    if (cfg.parmline71) sigrows = 2 + recdbylines;
    if (app.custswitch03) sigrows += 4;
    const int noterows = cfg.parmline250 ? 2 : notes.last;
    if (noterows > 0 || sigrows > 0) {
        infooter = true;
        inacc = false;
        // Keeps notes and signatures together on one page. Three note rows and nine signature rows
        // need 12: from row 13 of 24 they just fit, from row 14 only 11 are left and a new page
        // starts.
        if (noterows + sigrows > rowsperpage - row + 1) newpage();
        if (noterows > 0 || cfg.tagvariation20) notesblock();
        signatureblock();
    }
}

// Gives each row left on the page three slots, with element 0 unused: at row 20 of 24 that is 12
// slots in a list of 13. With no row left it throws, which restarts the layout during the count
// but ends the printout with a failure during drawing.
void layout::makeslots() {
    const int left = rowsperpage - row;
    if (left < 1) throw restart_request{};
    slotlist.assign(static_cast<std::size_t>(3 * left) + 1, 0);
    slotcount = 0;
}

} // namespace delivery

} // namespace tlv
