/*
 * Turns the bundles of one line into tags, rewriting the same field array for each bundle and
 * passing it to the drawer. A bundle is first completed and listed through listtag; only in a tags
 * pass does it go on to drawtag and the print counts. The counters outlive the call, so tag
 * numbers and the alternation of first and second positions run on from line to line. A false
 * result means that the drawer stopped the line part way.
 */
#include "tags/taglinetags.h"

#include "common/number.h"
#include "common/text.h"
#include "tags/tagbundles.h"
#include "weights/lineweight.h"

#include <algorithm>

namespace tlv {

namespace {

// A mesh or item line names its pieces in field 59 ("Qty : 12"); a bundle of fewer says its own.
void itemquantitytext(tagfieldarray& fields, std::int32_t quantity, std::int32_t b) {
    // A negative quantity, the default, marks a line without an item quantity; a bundle holding
    // the full quantity already has the right text.
    if (quantity < 0 || b == quantity) return;
    const std::string was = "Qty : " + trimvalue(quantity);
    const std::string now = "Qty : " + trimvalue(b);
    settagfield(fields, 59, replaceall(tagfield(fields, 59), was, now));
}

} // namespace

bool taglinebundles(const linetags& line, tagfieldarray& fields, linetagcounters& counters,
                    tagdrawer& drawer) {
    const auto n = static_cast<std::int32_t>(line.bundles.size());
    const bundlecounttexts counts = bundlecounts(n, line.pieces, line.tagstyle, line.hidecounts);
    settagfield(fields, 51, counts.field51);
    settagfield(fields, 52, counts.field52);
    // The bundles share the line's weight: each is the whole weight (hundredths where weights
    // print with decimals) of its running pieces less that of the pieces before it, so that a
    // line's tags and load-list rows add up to the line's weight as the bar list prints it.
    const bool decimals = line.decimals && line.displayweight < 10000;
    // Shares are differences of running totals, so rounding in one is taken up by the next. A
    // weight of 100 over 4 pieces in bundles of 3 and 1 gives running weights of 75 and 100, hence
    // shares of 75 and 25.
    const double places = decimals ? 100 : 1;
    const auto runningweight = [&](std::int64_t pieces) {
        // From the last piece on, the full weight is used undivided, so the shares end exactly on
        // it and extra pieces add nothing.
        const double exact = pieces >= line.pieces ? line.displayweight : line.displayweight / line.pieces * pieces;
        return wholeweight(exact * places) / places;
    };
    std::int64_t done = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        drawer.beforetag(k, fields);
        const std::int32_t b = line.bundles[static_cast<std::size_t>(k - 1)];
        // A one-tag line stops after its first tag whatever its count; otherwise the first bundle
        // of 0 ends the line, later bundles included. The drawer's beforetag has already run for
        // the k that stops here.
        if (line.onetag ? k > 1 : b == 0) break;
        settagfield(fields, 2, b < 1 ? "" : trimvalue(b));
        itemquantitytext(fields, line.itemquantity, b);
        std::string weight;
        if (line.recutweight) {
            weight = line.recutweight(b);
        } else if (line.pieces >= 1) {
            const double share = runningweight(done + std::max(b, 0)) - runningweight(done);
            // The share is already this bundle's weight, so it is passed as one piece of one.
            weight = bundleweighttext(share, 1, 1, line.tagstyle, line.poundsunit, decimals);
        }
        done += std::max(b, 0);
        if (line.hideweight) weight.clear();
        // Taken after the hiding rule but before small weights are blanked: a share of 0.75 prints
        // no weight yet still reaches listtag as 0.75.
        const double rowweight = val(weight);
        if (whole_part(rowweight) < 1) weight.clear();
        settagfield(fields, 35, weight);
        if (counters.nexttagnumber < 0) {
            settagfield(fields, 32, "");
        } else {
            settagfield(fields, 32, tagnumbertext(counters.nexttagnumber, line.tagstyle));
            settagfield(fields, 34, "");
            drawer.numbered(counters.nexttagnumber, b, n);
            ++counters.nexttagnumber;
        }
        if (line.groupselecton) {
            const std::string fab = trimvalue(line.fab);
            if (!sametext(fab, "S") && !sametext(fab, "T")) settagfield(fields, 79, fab);
        }
        settagfield(fields, 91, " " + trimvalue(line.lineindex) + " OF " + trimvalue(line.linecount));
        settagfield(fields, 40, bundleoftext(k, n, line.hidecounts));
        drawer.listtag(fields, rowweight);
        // A listing pass ends here: the tag number has moved on, but the pair position and the
        // print counts have not.
        if (!line.tagspass) continue;
        // Flipped before it is read: a stored 1 becomes 0 and means first position, the next flip
        // gives 1 and means second.
        if (!line.reprintfirsttag) counters.pairstart = counters.pairstart == 1 ? 0 : 1;
        const bool first = line.reprintfirsttag || counters.pairstart == 0;
        if (first) {
            drawer.beforefirst();
            if (line.countbefore) {
                ++counters.tagsprinted;
                ++counters.documenttags;
            }
            if (!line.summaryonly) {
                // With countbefore, first positions draw with firstset whatever the bundle;
                // otherwise only the line's first bundle does.
                const bendfieldset& set = k == 1 || line.countbefore ? line.firstset : line.laterset;
                drawer.drawtag(fields, set, true);
                if (drawer.stopped()) return false;
            }
            // A first position ends its place only when each tag has its own page; in pairs,
            // aftertag waits for the second. A true result leaves before the count below.
            if (line.reprintfirsttag && !line.summaryonly && drawer.aftertag()) return false;
            if (!line.countbefore) {
                ++counters.tagsprinted;
                ++counters.documenttags;
            }
            drawer.counted(fields, true);
        } else {
            drawer.drawtag(fields, k == 1 ? line.secondset : line.laterset, false);
            if (drawer.stopped() || drawer.aftertag()) return false;
            ++counters.tagsprinted;
            ++counters.documenttags;
            drawer.counted(fields, false);
        }
    }
    return true;
}

} // namespace tlv
