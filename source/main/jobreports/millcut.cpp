// The Millcut Report: the bar lines of the reported releases (or estimates) in the units of the
// first reported job, sorted by size and length, merged, optionally combined across marks,
// each line that reaches the weight limit on a line of its own.
#include "jobreports/jobreport.h"

#include "barlist/barlinelist.h"
#include "barlist/dimtexts.h"
#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "barlist/linecompare.h"
#include "barlist/sortaccumulate.h"
#include "bending/metricround.h"
#include "common/barsize.h"
#include "common/dimletters.h"
#include "common/files.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/text.h"
#include "core/state.h"
#include "store/barlistfile.h"
#include "store/smallsettings.h"
#include "weights/lineweight.h"

#include <cmath>

namespace tlv {

namespace millcutparts {

// The test for a line that can be cut: at least one piece, a length, a size, rebar, and no minus
// sign. Lines tagged T drop out only when the report is limited to unshipped bars.
bool qualifies(const barline& l, bool skiptagged) {
    if (l.qty < 1 || l.taglen < 1) return false;
    if (skiptagged && sametext(l.fab, "T")) return false;
    if (sametext(l.plusminus, "-")) return false;
    return rebarsizeonline(l) && !isblank(l.szgr);
}

void clearmultipliers(barline& l) {
    // The total has to be taken before the multipliers are cleared. A line that comes to 24 pieces
    // in all then has a plain quantity of 24, and nothing later can multiply it again.
    l.qty = static_cast<std::int32_t>(std::lround(linetotalpieces(l)));
    l.estmult = 0;
    l.req = 0;
    l.times = 0;
}

std::string rightin(std::string_view text, std::size_t width) { return rightaligned(trimvalue(text), width); }

} // namespace millcutparts

namespace mcp = millcutparts;

void jobreport::millcutunits(const jobline& job) {
    // Only the first call has an effect: the first reported job fixes the units, and lines of
    // later jobs are converted to them.
    if (millcutunitsset_) return;
    millcutunitsset_ = true;
    millcutimperial_ = sametext(job.lenim, "I");
    const std::string sizes = ucase(trimvalue(job.szish));
    app.imperialsizes = sizes == "I";
    app.softmetricsizes = sizes == "S";
    app.hardmetricsizes = sizes == "H";
}

// Reads one list, converts its lines and adds them to millcutlines_. It relies on millcutunits
// having run before, because each conversion compares the job's units with millcutimperial_.
void jobreport::millcutcollect(const std::string& path, const jobline& job) {
    // The list as the store holds it (its rows with the SQL store).
    const store_answer held = barlistheld(path);
    if (!held.read) {
        failedfile(path);
        return;
    }
    // A list that is not held is passed over quietly, whereas one whose state or content cannot be
    // read is reported as failed.
    if (!held.yes) return;
    std::vector<barline> lines(2);
    if (!fgetahbarlst(path, lines)) {
        failedfile(path);
        return;
    }
    if (app.estimatingmode) {
        // The bars made from function lines are gathered apart and appended after the loop. Adding
        // to lines while it runs would invalidate the reference l and send the new bars through
        // the expansion too.
        std::vector<barline> generated;
        for (std::size_t k = 1; k < lines.size(); ++k) {
            barline& l = lines[k];
            if (sametext(l.plusminus, "-") || !hasfcncode(l) || iscommentline(l)) continue;
            std::vector<barline> bars;
            double units = 0;
            const fcnbars_outcome made = fcngeneratebarlines(l, bars, units);
            // A line whose bars cannot be made is counted and shown, never taken as no bars.
            if (!made.built || made.failedsteps > 0) ++unexpanded_;
            if (!made.built || !(units > 0)) continue;
            for (std::size_t b = 1; b < bars.size(); ++b) {
                barline bar = bars[b];
                mcp::clearmultipliers(bar);
                generated.push_back(bar);
            }
        }
        for (const barline& bar : generated)
            if (bar.qty >= 1 && bar.taglen >= 1 && !sametext(bar.plusminus, "-") && rebarsizeonline(bar) &&
                !isblank(bar.szgr))
                lines.push_back(bar);
    }
    const bool jobimperial = sametext(job.lenim, "I");
    const bool jobsizesimperial = sametext(job.szish, "I");
    const std::string listname = trimvalue(filenamenodatdet(path));
    for (std::size_t k = 1; k < lines.size(); ++k) {
        barline l = lines[k];
        if (!mcp::qualifies(l, o.jobrepunshippedonly)) {
            // An empty record takes the place of a line that does not qualify; millcutreport drops
            // it because its quantity is 0.
            millcutlines_.emplace_back();
            continue;
        }
        // The structure field is borrowed to carry the list's name to the RELEASE column of
        // millcutline, and is left empty when marks are combined.
        l.structure = "";
        if (!o.millcutcombine) l.structure = listname;
        // Cleared only now, since the check for tagged lines above still needed it.
        l.fab = "";
        l.relcode = 0;
        mcp::clearmultipliers(l);
        // The cut length takes the place of the tag length, so sorting, merging and printing all
        // follow it. A line without one keeps its tag length.
        if (o.millcutcutlengths && l.cutlen > 0) l.taglen = l.cutlen;
        const std::string type = trimvalue(l.typ);
        if (millcutimperial_ && !jobimperial) {
            // The factor is 4 / 25.4, from millimetres to quarter inches, always rounded down:
            // 1000 gives 157.48 and so 157. Exempt dimensions are not lengths of this kind and are
            // scaled by 48 instead, so 2 becomes 96.
            l.taglen = static_cast<std::int32_t>(std::floor(l.taglen * 0.15748));
            for (int d = 1; d <= 12; ++d)
                l.dim[d] = isroundexempt(type, d) ? l.dim[d] * 48
                                                  : static_cast<std::int32_t>(std::floor(l.dim[d] * 0.15748));
        } else if (!millcutimperial_ && jobimperial) {
            // The way back rounds to the nearest whole number: 158 quarter inches give 1003.3 and
            // so 1003.
            l.taglen = static_cast<std::int32_t>(round_half_even(l.taglen * 25.4 / 4));
            for (int d = 1; d <= 12; ++d)
                l.dim[d] = static_cast<std::int32_t>(
                    round_half_even(isroundexempt(type, d) ? l.dim[d] / 48.0 : l.dim[d] * 25.4 / 4));
        }
        // Sizes are converted apart from lengths, because a job can have its lengths in one system
        // and its sizes in the other.
        if (millcutimperial_ && !jobsizesimperial)
            l.szgr = trimvalue(std::to_string(imperialbarnumber(sizenumberfromtext(l.szgr), trimvalue(job.szish))));
        else if (!millcutimperial_ && jobsizesimperial)
            l.szgr = trimvalue(std::to_string(softmetricsize(sizenumberfromtext(l.szgr))));
        millcutlines_.push_back(l);
    }
}

void jobreport::millcutreport() {
    app.imperialmode = millcutimperial_;
    app.metricmode = !millcutimperial_;
    // The records of lines that did not qualify are left out before the sort.
    std::vector<barline> lines(1);
    for (std::size_t k = 1; k < millcutlines_.size(); ++k)
        if (millcutlines_[k].qty > 0 && millcutlines_[k].taglen > 0) lines.push_back(millcutlines_[k]);
    {
        // The sort's own choices hold for this sort only: the saved sort options stay as the
        // user made them.
        const sortoptions saved = sortopts;
        if (lines.size() > 1) sortandaccumulate(lines, sortmode_jobreport);
        sortopts = saved;
    }
    const std::size_t n = lines.size() - 1;
    std::vector<bool> differentmarks(lines.size(), false);
    if (o.millcutcombine) {
        // Each line takes in the later lines of the same bar. The marks and quantities are blanked
        // in the copies A and B, so that these two never keep equal bars apart.
        for (std::size_t a = 1; a < n; ++a) {
            if (lines[a].taglen < 1 || lines[a].qty == 0) continue;
            barline A = lines[a];
            A.qty = 0;
            A.mark = "";
            for (std::size_t b = a + 1; b <= n; ++b) {
                barline B = lines[b];
                // The lines are expected longest first, so the first shorter one ends the search;
                // changing the sort order would break this.
                if (B.taglen < A.taglen) break;
                if (B.qty == 0) continue;
                B.qty = 0;
                B.mark = "";
                std::string difference;
                if (!samelineignoringf(A, B) && !samelinemirroredag(A, B) && !samelinemirroredbcde(A, B, difference))
                    continue;
                // The marks are compared on the stored lines, as the copies have none. The flag
                // later prints a star beside the mark that remains.
                if (!sametext(lines[a].mark, lines[b].mark)) differentmarks[a] = true;
                lines[a].qty += lines[b].qty;
                // A quantity of 0 marks the line as taken in: the later passes and the printing
                // loop skip it.
                lines[b].qty = 0;
            }
        }
    }
    jobreplinecount_ = 0;
    if (unexpanded_ > 0) {
        countline(true, 25);
        out_.line(std::to_string(unexpanded_) + " function line" + (unexpanded_ == 1 ? "" : "s") +
                  " could not be made into bars and " + (unexpanded_ == 1 ? "is" : "are") + " not in this report");
    }
    for (std::size_t k = 1; k <= n; ++k) {
        barline& l = lines[k];
        if (l.taglen <= 0 || l.qty <= 0) continue;
        double weight = lineweight(l);
        if (!millcutimperial_) weight *= 0.4536;
        // The weight is cut to a whole number before the limit is applied. With a limit of 100 kg,
        // 220 pounds give 99.79, count as 99 and are left out; 221 pounds give 100.2 and are
        // printed.
        weight = std::floor(weight);
        if (weight < o.millcutminweight) continue;
        countline(true, 25);
        millcutline(l, differentmarks[k], weight);
    }
}

// The column positions are the same ones millcutline uses for its values, so the two have to be
// changed together.
void jobreport::millcutpageheader() {
    if (app.estimatingmode) lineA("MILLCUT REPORT - ESTIMATING", 27);
    else if (app.detailingmode) lineA("MILLCUT REPORT - DETAILING", 27);
    else lineA("MILLCUT REPORT - BARLISTING", 27);
    subtitles();
    std::string h = blankline(75);
    putat(h, 3, "QUANTITY");
    putat(h, 15, "    SIZE");
    putat(h, 27, o.millcutcutlengths ? "  CUTLEN" : "  TAGLEN");
    putat(h, 39, "    MARK");
    putat(h, 49, "TYP");
    if (!o.millcutcombine) putat(h, 55, "RELEASE");
    putat(h, 68, millcutimperial_ ? "     LBS" : "      KG");
    out_.line(h);
    out_.blank();
    if (o.jobrepshowcontractor && o.jobrepshowjobname) out_.blank();
    if (o.jobrepsummarylayout) out_.blank();
}

void jobreport::millcutline(const barline& l, bool differentmarks, double weight) {
    std::string line = blankline(75);
    putat(line, 3, mcp::rightin(std::to_string(l.qty), 8));
    putat(line, 15, mcp::rightin(l.szgr, 8));
    putat(line, 27, mcp::rightin(lengthtotextunits(l.taglen, millcutimperial_), 8));
    // The mark fills the eight places from 39, so the star falls directly behind it and before the
    // type at 49.
    if (differentmarks) putat(line, 47, "*");
    putat(line, 39, mcp::rightin(l.mark, 8));
    putat(line, 49, mcp::rightin(l.typ, 3));
    if (!o.millcutcombine) putat(line, 55, trimvalue(l.structure));
    putat(line, 68, mcp::rightin(numtext(weight), 8));
    out_.line(line);
    // A combined bent bar has its dimensions on a second line; other bars get a blank line there,
    // so each entry takes two lines.
    if (o.millcutcombine && isbentline(l)) {
        std::string dims;
        const std::string type = trimvalue(l.typ);
        for (int d = 1; d <= 12; ++d) {
            if (l.dim[d] <= 0) continue;
            std::string v = trimvalue(lengthtotextunits(l.dim[d], millcutimperial_));
            v = trimvalue(bartypenotetext(v, l.dim, static_cast<std::int16_t>(d), type));
            appendfbcrmark(v, static_cast<std::int16_t>(d), l.holddims, false);
            // The length is tested before a dimension is added: at 60 characters one more still
            // goes in, at 66 the rest is replaced by "ETC."
            if (dims.size() > 65) {
                dims += " ETC.";
                break;
            }
            dims += dimletter(static_cast<std::int16_t>(d)) + "=" + v + " ";
        }
        out_.line(dims);
    } else {
        out_.blank();
    }
}

} // namespace tlv
