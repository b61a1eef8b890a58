// The master-bundle order of a tag run's second pass: the tag entries gathered in the first
// pass are grouped into master bundles, and each master bundle's MASTER BUNDLE tag prints
// before its tags; the order ends the run after the master bundle check list and the load
// list.
#include "tags/tagpass.h"

#include "common/text.h"
#include "core/printstate.h"
#include "core/state.h"
#include "tags/cardtags.h"
#include "tags/loadlist.h"
#include "tags/masterbundles.h"
#include "tags/tagdispatch.h"
#include "tags/tagrecut.h"

namespace tlv {

namespace tagmaster {

// The texts of the run's release characters, by key "job-release" (the master tag's title).
dashpairtable titles() {
    dashpairtable table;
    for (int row = 1; row <= 30; ++row) table.emplace_back(tagrunlist2(row, 1), tagrunlist2(row, 2));
    return table;
}

} // namespace tagmaster

void tagpass::mastertagorder() {
    mastertagsmode = false;
    groupmasterbundles(r.filelines, v.bundles.limits);
    tagrunprinted = true;
    // The load list that ends the order lists the tags printed in it.
    v.masterorder = true;
    loadlisttable.assign(1, loadlisttablerow{});
    const dashpairtable titles = tagmaster::titles();
    for (std::size_t row = 1; row < tagruntable.size() && !r.ended; ++row) {
        const tagrunentry entry = tagruntable[row];
        // An entry without a line of this file (the one empty entry of a run without tags).
        if (entry[3] < 1 || static_cast<std::size_t>(entry[3]) >= r.filelines.size()) continue;
        const bool newbundle = row == 1 || entry[1] != tagruntable[row - 1][1];
        if (newbundle) {
            // The page turns only when the page holds something: never a blank page.
            if (row > 1) tagpagestep();
            tagfieldarray fields = newtagfields();
            if (masterbundletagfields(static_cast<std::int32_t>(row), r.filelines, v.texts, titles, fields))
                printmasterbundletag(fields);
            aftertag();
            if (r.ended) return;
            if (row == 1) tagpagestep();
        }
        ++tagrunlinecount;
        v.currentline = static_cast<std::int16_t>(entry[3]);
        v.masterbundle = entry[1];
        v.masterpieces = entry[4];
        if (v.firstprintedline == 0) v.firstprintedline = v.currentline;
        linework();
        if (r.ended) return;
        marklinetagged();
    }
}

void tagpass::mastertagsend() {
    closeloadlistfiles();
    // The T marks of the tags printed are kept as at the end of every file (once printing was
    // confirmed in the preview).
    writebacklines();
    runsummary();
    loadlistprintoutrequest request;
    request.lines = &r.filelines;
    request.jobnumber = trimvalue(curjobline.Jobnumber.str());
    request.first = r.fileindex == 1 || !isblank(tagrunshipperno);
    request.kind = loadlistprintoutrequest::form::masterchecklist;
    loadlistlinks().runlistprintout(request);
    request.kind = loadlistprintoutrequest::form::masterloadlist;
    loadlistlinks().runlistprintout(request);
    tagruntable.assign(2, tagrunentry{});
    mastertagsmode = false;
    tagrunprinted = false;
    endrun();
}

} // namespace tlv
