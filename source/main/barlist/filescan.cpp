// The File Scan and the recompute of bent lines.
#include "barlist/filescan.h"

#include "barlist/arcbars.h"
#include "barlist/barlinelist.h"
#include "barlist/barwidth.h"
#include "barlist/benddimtriples.h"
#include "barlist/fabclasses.h"
#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "barlist/linecheck.h"
#include "barlist/linefigures.h"
#include "barlist/linepredicates.h"
#include "barlist/matchingmarks.h"
#include "bending/bendtypecodes.h"
#include "bending/linelength.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/lengthconv.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"

namespace tlv {

namespace {

// Checks a bar list line by line and recomputes the lengths of its bent lines. The scan walks the
// one-based list and runs the single-line check on the lines that qualify, then, unless cancelled,
// goes on to duplicate marks, the F field summary and the offer to suspend lines. Warnings appear
// as message boxes, and two flags passed by reference carry the user's answers from line to line
// and back to the caller. The recompute works on a copy and replaces the list only when no line
// was refused, and a last routine names the bent lines that have no length.
constexpr std::string_view crlf = "\r\n";

std::string num(std::int32_t n) { return (n < 0 ? "" : " ") + std::to_string(n); }

void warn(std::string_view text, std::int32_t n, int icon = vbExclamation) {
    playerrorsound();
    msgbox(text, vbOKOnly + icon, linewarningtitle(n));
}

// A width in quarter inches as a length text of the job's unit.
std::string widthtext(std::int32_t quarters) { return lengthtotext(quarterstolength(quarters)); }

// A width equal to the limit is still accepted. Both sides are in quarter inches.
bool istoowide(std::int32_t quarters) { return quarters > cfg.parmlen343; }

} // namespace

std::string linewarningtitle(std::int32_t n) { return "Line " + num(n) + " WARNING!"; }

void errorandadjustmentcheck(std::vector<barline>& lines, std::int32_t index, bool& cancel, bool& ignorebentnomark) {
    // Element 0 is no line, so index 0 is turned away together with indexes past the end.
    if (index < 1 || index >= static_cast<std::int32_t>(lines.size())) return;
    barline& line = lines[static_cast<std::size_t>(index)];
    const std::int32_t n = index;
    if (!app.estimatingmode && !marksizematches(line)) {
        if (msgbox("WARNING: Mark does Not Match the Size on Line" + num(n) + "!!", vbOKCancel + vbExclamation, "") ==
            vbCancel) {
            cancel = true;
        }
    }
    bool haserror = false, changed = false;
    // The line number is capped at 32767 because the check takes it as a 16-bit value.
    checkbarlistline(line, static_cast<std::int16_t>(std::min<std::int32_t>(n, 32767)), true, haserror, true,
                     changed);
    // In estimating mode only the general line check above applies; the warnings about marks,
    // widths and tag lengths are left out.
    if (app.estimatingmode) return;

    const bool bent = isbentline(line);
    const std::string type = ucase(trimvalue(line.typ.str()));
    const std::string mark = trimvalue(line.mark.str());
    const std::string prefix = "LINE" + num(n) + " -- ";
    if (!bent && line.cutlen > 0 && line.taglen != line.cutlen) {
        warn("Straight bar line with Cutlength not equal to the Taglength!!", n);
    }
    if (!(type == "9" && cfg.parmline450)) asktype9shipstraight(line, true, prefix);
    std::int32_t lap = -1;
    arcbarsplit(line, true, lap, prefix);
    if (bent && mark.empty() && !ignorebentnomark) {
        playerrorsound();
        const std::string text = "Bent Line with No Mark!!" + std::string(crlf) + std::string(crlf) +
                                 "Click Yes to continue. " + std::string(crlf) +
                                 "click No to ignore all other Bent Lines with no Mark";
        // The answer No is kept in the caller's flag, so later bent lines without a mark pass
        // silently as long as the same flag is handed in.
        if (msgbox(text, vbYesNo + vbExclamation, linewarningtitle(n)) == vbNo) ignorebentnomark = true;
    }
    if (sametext(mark, "Changeme")) warn("Changeme: Line" + num(n) + " needs Mark to be changed!!", n);
    // A bent line with a mark but no quantity needs another line with that mark. A result of 0
    // means none was found, as element 0 holds no line.
    if (bent && line.qty == 0 && !mark.empty() && findlinewithmark(mark, index, lines, 1) == 0) {
        warn("Mark " + mark + " with quantity = 0 does Not Have a Matching Line !!", n);
    }
    // These three types are also judged by dimension 9, the overall length O. The bent width is
    // tested separately below, so one line can bring up both warnings.
    if (type == "10" || type == "S11" || type == "S12") {
        const std::int32_t o = lengthtoquarters(line.dim[9]);
        if (istoowide(o)) {
            warn("Type " + type + ", Mark " + mark + " May be too wide, width = " + lengthtotext(line.dim[9]), n);
        }
    }
    if (const std::int32_t w = bentbarwidth(line); istoowide(w)) {
        warn("Type " + type + ", Mark " + mark + " May be too wide, width = " + widthtext(w), n);
    }
    std::int32_t twotothree = 0;
    if (app.custswitch38 && app.imperialsizes && rebarsizeonline(line)) {
        const std::string size = line.szgr.str();
        const std::int16_t alt = altsizenumber(trimvalue(size));
        // An alternate size number takes precedence; the plain size text is read only when there
        // is none.
        const std::int16_t number = alt > 0 ? alt : sizenumberfromtext(size);
        if (number == 2) {
            // The size is changed without a question, and the user is told only after the
            // remaining checks have run.
            line.szgr = "3";
            ++twotothree;
        }
    }
    if (bent && line.taglen > 0 && line.dim[9] > line.taglen) {
        warn("Overall length (O) is greater than the Tag Length !!", n);
    }
    // Preference line 21: the recutting feature.
    if (cfg.hidelenmode && sametext(line.rccode.str(), "I") && (line.rcshoplen <= 0 || line.k9 <= 0)) {
        warn("Recutting line with recutting code = 'I' has zero ShipQTY and/or zero ShipLen" + std::string(crlf) +
                 std::string(crlf) + "This MUST be fixed prior to Tagging!!",
             n, vbCritical);
    }
    if (bent && isknownbendtype(line.typ.str())) {
        for (std::int32_t t = 1; t <= 5; ++t) {
            std::int32_t q = 0, r = 0, s = 0;
            benddimtriple(line.typ.str(), t, q, r, s);
            // An index of 0 means the bend type has no such side in this triangle. A leg below 1
            // counts as zero while the side at q has a length. The loop stops at the first such
            // triangle, so a line is warned about once.
            if (q > 0 && line.dim[q] > 0 && ((r > 0 && line.dim[r] < 1) || (s > 0 && line.dim[s] < 1))) {
                warn("Warning: Right Triangle has a zero leg !!", n);
                break;
            }
        }
    }
    if (twotothree > 0) {
        errorbeep();
        msgbox("Note: The number of Bar Lines which were just changed from size 2 to size 3 =" + num(twotothree),
               vbOKOnly + vbExclamation, "Error and Adjustment Check");
    }
}

std::string ffieldsummary(const std::vector<barline>& lines) {
    std::int32_t marked = 0, unmarked = 0;
    std::string list;
    int noted = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!isrealbarline(lines[i])) continue;
        if (isblank(lines[i].fab.str())) {
            ++unmarked;
            // The list stops at ten line numbers while the count goes on.
            if (noted < 10) {
                list += num(static_cast<std::int32_t>(i));
                ++noted;
            }
        } else {
            ++marked;
        }
    }
    // With no line marked the empty text tells the scan to show no message.
    if (marked < 1) return "";
    const std::string nl(crlf);
    if (!list.empty()) list = "Line Numbers for (some of) these NOT MARKED lines: " + list;
    return "File Scan has found F field marked with characters" + nl + nl + nl +
           "Valid (production) barlines with F field MARKED with characters         =" + num(marked) + nl + nl + nl +
           "Valid (production) barlines with F field NOT MARKED with characters =" + num(unmarked) + nl + nl + list +
           nl;
}

void errorandadjustmentscan(std::vector<barline>& lines, bool& cancel, bool allowsuspend, bool& ignorebentnomark) {
    const std::int32_t last = static_cast<std::int32_t>(lines.size()) - 1;
    // Cancel is looked at before each line, so the line on which it was chosen is still checked to
    // its end.
    for (std::int32_t i = 1; i <= last && !cancel; ++i) {
        barline& line = lines[static_cast<std::size_t>(i)];
        // Lines with a rebar size are taken whatever their quantity; others need a quantity and a
        // tag length of at least 1 and no function code. The code test runs only for lines without
        // a rebar size, and it rewrites their code field.
        if (rebarsizeonline(line) || (!hasfcncode(line) && line.qty >= 1 && line.taglen >= 1)) {
            errorandadjustmentcheck(lines, i, cancel, ignorebentnomark);
        }
    }
    if (cancel) return;
    if (!app.estimatingmode) checkduplicatemarks(lines, 1, last, false);
    if (app.detailingmode) {
        if (const std::string summary = ffieldsummary(lines); !summary.empty()) {
            msgbox(summary, vbOKOnly, "File Scan F field results");
        }
    }
    // The question stands last in the condition so that it appears only when the other three hold.
    if (allowsuspend && app.barlistingmode && cfg.parmline310 > 0 &&
        msgbox("Mark Untagged Stock and Automatic Stirrup Bender Lines with 'S'", vbYesNo,
               "Suspend Lines from Optimum Shearing") == vbYes) {
        for (std::size_t i = 1; i < lines.size(); ++i) {
            barline& line = lines[i];
            // A line whose F field already holds something keeps it.
            if (isblank(line.fab.str()) &&
                untaggedlinekind(line, cfg.parmline310, app.imperialmode, app.imperialsizes) > 0) {
                line.fab = "S";
            }
        }
    }
}

namespace {

// Why the length of a bent line cannot be worked out, as the recompute's notes say it.
std::string unworkedwhy(const barline& line) {
    // The specific reason comes first; a length below zero and then zero lengths are named only
    // when there is none.
    std::string why = lengthnotworkedout(line);
    if (why.empty()) why = holdslengthbelowzero(line) ? "it holds a length below 0" : "its tag and cut length are 0";
    return why;
}

std::string linenamed(std::size_t i, const barline& line) {
    const std::string mark = trimvalue(line.mark.str());
    return "Line" + num(static_cast<std::int32_t>(i)) + (mark.empty() ? "" : " (" + mark + ")");
}

} // namespace

std::string massageallbentlines(std::vector<barline>& lines, std::int32_t& all, std::int32_t& entered) {
    std::vector<barline> work = lines;
    std::int32_t bent = 0, typed = 0, refused = 0;
    std::string named;
    for (std::size_t i = 1; i < work.size(); ++i) {
        barline& line = work[i];
        if (!isbentline(line) || !isknownbendtype(line.typ.str())) continue;
        ++bent;
        if (line.taglenentered != 0 || line.cutlenentered != 0) ++typed;
        // Lengths that were not typed are zeroed before the calculation, so an old result cannot
        // pass for a new one.
        if (line.taglenentered == 0) line.taglen = 0;
        if (line.cutlenentered == 0) line.cutlen = 0;
        bool bad = false;
        calctagcutlen(line, bad, false, 0);
        // A line whose lengths were worked out must be worked out again, and shown whole.
        std::string why;
        // Only a change for the worse refuses a line. One that had no workable length before, or
        // whose figure could not be shown before, does not hold up the others for that same
        // reason.
        if (isunworkedline(line) && !isunworkedline(lines[i])) why = unworkedwhy(line);
        else if (barlinefigurenotshown(lines[i], app.imperialmode).empty()) why = barlinefigurenotshown(line, app.imperialmode);
        if (why.empty()) continue;
        // Each refused line is counted, but only the first ten are named. The name is taken from
        // the untouched list.
        if (++refused <= 10) named += std::string(crlf) + linenamed(i, lines[i]) + ": " + why;
    }
    // Returning before the move leaves the caller's list and both totals as they were.
    if (refused > 0)
        return "Bent Lines whose Lengths could not be Worked Out Again =" + num(refused) + named +
               (refused > 10 ? std::string(crlf) + "..." : std::string()) + std::string(crlf) + std::string(crlf) +
               "No line was recomputed.";
    lines = std::move(work);
    // The counts are added to what the caller passes in, so totals can run over several lists and
    // must be set before the first call.
    all += bent;
    entered += typed;
    return {};
}

std::string unworkedbentlinesnote(const std::vector<barline>& lines) {
    std::int32_t count = 0;
    std::string named;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const barline& line = lines[i];
        // Unlike the recompute, this also takes bent lines whose bend type is not known.
        if (!isbentline(line) || !isunworkedline(line)) continue;
        // Past the tenth line only the count grows; the dots at the end of the note stand for the
        // rest.
        if (++count > 10) continue;
        named += std::string(crlf) + linenamed(i, line) + ": " + unworkedwhy(line);
    }
    if (count == 0) return {};
    return "Bent Lines whose Length cannot be Worked Out =" + num(count) + named +
           (count > 10 ? std::string(crlf) + "..." : std::string()) + std::string(crlf) +
           "Their tags will be skipped and their bars are in no weight total.";
}

} // namespace tlv
