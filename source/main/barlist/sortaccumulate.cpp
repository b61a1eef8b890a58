// Sort and accumulate of a bar list.
#include "barlist/sortaccumulate.h"

#include "barlist/accumulate.h"
#include "barlist/linecategories.h"
#include "barlist/linepredicates.h"
#include "barlist/sortkeys.h"
#include "barlist/sortorder.h"
#include "common/coating.h"
#include "common/materials.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/busypointer.h"
#include "platform/dialogs.h"
#include "store/smallsettings.h"

#include <algorithm>

namespace tlv {

// Turns a bar list into sorted, merged lines. The entry call first settles the options, through
// the options screen, the preference applier or as they stand, and then runs its passes. A pass
// drops lines that are not real bar lines, sorts keys so that alike lines meet, merges them, and
// sorts fresh keys into the order asked for. The options are the shared sortopts, which a pass may
// rewrite for its mode, so a caller can find them changed afterwards.
sortscreenflags sortscreen;

namespace {

sortlinks installed;

// A state reset also drops the links, so they must be installed again before the options screen
// can show.
const bool sort_reset_registered = register_state_reset([] {
    sortscreen = sortscreenflags{};
    installed = sortlinks{};
});

void modeoverrides(std::int16_t mode) {
    sortoptions& o = sortopts;
    if (mode == sortmode_jobreport) {
        o.sortbysize = o.sortopt6 = o.sortbysizestrfirst = o.sortopt2 = false;
        // With sortopt7 on, the final order goes by size and then length and never looks at
        // straight against bent.
        o.sortopt7 = true;
        o.sortepfirst = false;
    } else if (mode == sortmode_callout || mode == sortmode_printout) {
        o.sortbysize = true;
        o.sortopt6 = o.sortbysizestrfirst = false;
        o.sortopt2 = true;
        o.sortopt7 = o.sortepfirst = false;
        // This undoes settings made just above. fgetparmsort comes last because anything it set
        // earlier would be wiped by these clears.
        if (mode == sortmode_printout && cfg.sitecode101) {
            o.sortbysize = o.sortopt2 = o.dotsort = o.sortopt4 = o.sortbysizestrfirst = false;
            o.sortopt6 = o.sortopt7 = o.sortmarkedfirst = o.sortepfirst = o.sortbycutlen = false;
            fgetparmsort();
        }
    }
}

std::vector<sortaux> keysof(std::vector<barline>& lines, sortkeyset set, bool numeric) {
    std::vector<sortaux> keys(lines.size());
    for (std::size_t k = 1; k < lines.size(); ++k)
        keys[k] = makesortkeys(lines[k], static_cast<std::int32_t>(k), set, numeric);
    return keys;
}

// The lines of each line's vary group pulled forward within its run of one size and one bent
// status, in their order.
void regroupvarygroups(std::vector<barline>& lines) {
    // Groups 1, 2, 1, 2 within one run come out as 1, 1, 2, 2. Lines of group 0 are pulled
    // together in the same way. The scan stops at the first untaken line of another size or bent
    // status, so no line leaves its run.
    const std::size_t m = lines.size() - 1;
    std::vector<bool> taken(lines.size(), false);
    std::vector<barline> out(1);
    out.reserve(lines.size());
    for (std::size_t i = 1; i <= m; ++i) {
        if (taken[i]) continue;
        taken[i] = true;
        out.push_back(lines[i]);
        const bool bent = isbentline(lines[i]);
        for (std::size_t k = i + 1; k <= m; ++k) {
            if (taken[k]) continue;
            if (!sametext(lines[k].szgr, lines[i].szgr) || isbentline(lines[k]) != bent) break;
            if (lines[k].varygroup == lines[i].varygroup) {
                out.push_back(lines[k]);
                taken[k] = true;
            }
        }
    }
    lines = std::move(out);
}

template <typename Pred>
void movefirst(std::vector<barline>& lines, Pred first) {
    std::stable_partition(lines.begin() + 1, lines.end(), first);
}

// One pass; false when the sort has to stop.
bool onepass(std::vector<barline>& lines, std::int16_t mode) {
    // Read before the filter below, so the mark of a line about to be dropped counts too.
    const bool numeric = allmarksnumeric(lines);
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const barline& line = lines[k];
        // Checked before anything is written, so a stop leaves the array untouched by this pass.
        // Blank sizes pass.
        if (!cfg.parmline302 && !isblank(line.szgr) && materialindex(line.szgr) == 0 &&
            sizetableindex(line.szgr) == 0) {
            msgbox("Must Cancel Sorting; Please Add Item To Your Materials File", vbOKOnly,
                   "Material Not On File: " + trimvalue(line.szgr));
            return false;
        }
    }
    // The real bar lines kept in their order, in place (most lines are).
    std::size_t kept = 1;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        if (!isrealbarline(lines[k])) continue;
        if (kept != k) lines[kept] = lines[k];
        ++kept;
    }
    if (kept == 1) {
        lines.assign(2, barline{});
        return false;
    }
    lines.resize(kept);
    lines[0] = barline{};

    // Must come before the keys are made, since makesortkeys and both sort orders read these
    // options.
    modeoverrides(mode);

    // Folding comes before the keys, whose positions must refer to the list as the fold left it.
    if (mode != sortmode_callout) foldquantities(lines);
    std::vector<sortaux> keys = keysof(lines, sortkeyset::first, numeric);
    sortkeys(keys, sortorder::first, lines);
    std::vector<barline> accumulated = accumulatelines(lines, keys);
    // Merging gives a new array, so the old positions no longer fit and the keys are made again.
    keys = keysof(accumulated, sortkeyset::second, numeric);
    sortkeys(keys, sortorder::final, accumulated);
    // Every line is written over: line 0 as a new one, the others in the final order.
    lines.resize(accumulated.size());
    lines[0] = barline{};
    for (std::size_t k = 1; k < keys.size(); ++k)
        lines[k] = accumulated[static_cast<std::size_t>(keys[k].lineindex)];
    // Pulling group members forward would break the pure size and length order of sortopt7, so
    // that order is left alone.
    if (sortopts.sortopt4 && !sortopts.sortopt7) regroupvarygroups(lines);

    if (sortopts.sortepfirst) movefirst(lines, [](const barline& l) { return !isblank(l.ep); });
    // Run last, this split outranks the one above. An uncoated, an epoxy and another coated line
    // become epoxy, other, uncoated after the first and other, uncoated, epoxy after this one.
    if (cfg.sitecode101) movefirst(lines, [](const barline& l) { return !isepoxycoating(l.ep); });
    return true;
}

} // namespace

void install_sort_links(sortlinks links) {
    installed = std::move(links);
}

void sortandaccumulate(std::vector<barline>& lines, std::int16_t mode) {
    if (lines.empty()) lines.resize(1);
    // Mode 89 applies the preferences instead, and modes 90 to 99 take the options as they stand.
    const bool asks = mode < sortmode_shipment || mode > sortmode_printout;
    if (asks) {
        if (installed.showsortoptions) installed.showsortoptions();
        // "Do NOT Sort" and Cancel answer this call only.
        const bool stop = sortscreen.sortnot || sortscreen.sortcancelled;
        sortscreen.sortnot = sortscreen.sortcancelled = false;
        if (stop) return;
    } else if (mode == sortmode_shipment && installed.applyparms) {
        installed.applyparms();
    }
    if (sortopts.dotsort) {
        // Clearing sortopt4 keeps the vary-group regrouping from disturbing the DOT mark order.
        sortopts.sortopt2 = true;
        sortopts.sortopt4 = sortopts.sortmarkedfirst = sortopts.sortbycutlen = false;
    }
    // Each further pass starts from the result of the one before, and a pass that returns false
    // ends the loop.
    const int passes = cfg.sitecode101 ? 5 : 1;
    busy_pointer busy;
    for (int pass = 0; pass < passes; ++pass)
        if (!onepass(lines, mode)) break;
}

} // namespace tlv
