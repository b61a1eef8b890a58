#include "tags/taglinetags.h"

#include "common/number.h"
#include "common/text.h"
#include "tags/tagbundles.h"

namespace tlv {

void taglinebundles(const linetags& line, tagfieldarray& fields, linetagcounters& counters,
                    tagdrawer& drawer) {
    const auto n = static_cast<std::int32_t>(line.bundles.size());
    const bundlecounttexts counts = bundlecounts(n, line.pieces, line.tagstyle, line.hidecounts);
    settagfield(fields, 51, counts.field51);
    settagfield(fields, 52, counts.field52);
    for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t b = line.bundles[static_cast<std::size_t>(k - 1)];
        if (b == 0) break;
        settagfield(fields, 2, b < 1 ? "" : trimvalue(b));
        std::string weight = bundleweighttext(line.displayweight, line.pieces, b, line.tagstyle,
                                              line.poundsunit, line.decimals);
        if (line.hideweight || whole_part(val(weight)) < 1) weight.clear();
        settagfield(fields, 35, weight);
        if (counters.nexttagnumber < 0) {
            settagfield(fields, 32, "");
        } else {
            settagfield(fields, 32, tagnumbertext(counters.nexttagnumber, line.tagstyle));
            settagfield(fields, 34, "");
            ++counters.nexttagnumber;
        }
        if (line.groupselecton) {
            const std::string fab = trimvalue(line.fab);
            if (!sametext(fab, "S") && !sametext(fab, "T")) settagfield(fields, 79, fab);
        }
        settagfield(fields, 91, " " + trimvalue(line.lineindex) + " OF " + trimvalue(line.linecount));
        settagfield(fields, 40, bundleoftext(k, n, line.hidecounts));
        if (!line.tagspass) continue;
        if (!line.reprintfirsttag) counters.pairstart = counters.pairstart == 1 ? 0 : 1;
        const bool first = line.reprintfirsttag || counters.pairstart == 0;
        const bendfieldset& set = k == 1 ? (first ? line.firstset : line.secondset) : line.laterset;
        drawer.drawtag(fields, set, first);
        ++counters.tagsprinted;
    }
}

} // namespace tlv
