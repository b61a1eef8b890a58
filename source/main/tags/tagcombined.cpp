// The combined run of site code 101: the lines of the chosen bar lists merged into one list,
// sorted and accumulated, printed as one bar list (release "COM") and/or as one run of tags;
// after the tags printed, each list's lines are marked tagged and its release's date tagged
// and the job totals brought up to date.
#include "tags/tagpass.h"

#include "barlist/barlistmerge.h"
#include "barlist/sortaccumulate.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/dialogs.h"
#include "store/barlistfile.h"
#include "store/jobtotals.h"
#include "tags/loadlist.h"
#include "tags/tagtexts.h"

namespace tlv {

namespace tagcombined {

const char* const title = "Fenwarth Combined Run";

// A list that reads: the store holds it and its header loads.
bool listloads(const std::string& path) {
    if (!barlistheldorunknown(path)) return false;
    jobline job;
    relline rel;
    return fgetahbarlstheaderonly(path, job, rel).ok;
}

void skipped(const std::string& name, const std::string& why) {
    msgbox(name + ": " + why + " It is left out of the combined run and not marked.", vbExclamation, title);
}

} // namespace tagcombined

void tagpass::combinedcourse() {
    r.combinedfiles.clear();
    for (int row = 1; row <= r.filecount; ++row) {
        const std::string name = ucase(trimvalue(tagfilelist(row, 1)));
        if (!isblank(name)) r.combinedfiles.push_back(name);
    }
    if (r.combinedfiles.empty()) {
        // Nothing started yet: the run ends at once, the caller's job and release back.
        r.ended = true;
        curjobline = r.savedjobline;
        currelline = r.savedrelline;
        setunitsfromjob();
        labelprinterflag = false;
        return;
    }
    // The printer is put back as it is now when the run ends.
    keepprinter();
    // A list that does not load takes no part: an empty read never replaces a bar list.
    std::vector<std::string> loaded;
    for (const std::string& name : r.combinedfiles) {
        if (tagcombined::listloads(barlistfilepath(name)))
            loaded.push_back(name);
        else
            tagcombined::skipped(name, "This bar list could not be read.");
    }
    r.combinedfiles = std::move(loaded);

    std::vector<std::string> names(1);
    names.insert(names.end(), r.combinedfiles.begin(), r.combinedfiles.end());
    std::int32_t count = 0;
    r.filelines.assign(1, barline{});
    loadbarlistsmerged(names, r.filelines, count);
    const int choice = r.combinedrun;
    if (count > 0) {
        sortandaccumulate(r.filelines, 99);
        if (choice == 1 || choice == 3) {
            loadlistprintoutrequest request;
            request.kind = loadlistprintoutrequest::form::combinedbarlist;
            request.lines = &r.filelines;
            request.jobnumber = trimvalue(curjobline.Jobnumber.str());
            request.releasename = "COM";
            request.first = true;
            loadlistlinks().runlistprintout(request);
        }
    }
    if (count > 0 && (choice == 2 || choice == 3)) {
        askcombinedruntexts(r);
        openloadlistfile(r, false);
        const bool imperial = sametext(curjobline.lenim.view(), "I");
        barcodestdformat = imperial;
        r.lengthfieldformat = imperial;
        app.imperialmode = imperial;
        app.metricmode = !imperial;
        v.imperialfile = imperial;
        v.unitsagree = true;
        v.listpath.clear(); // the merged lines are never written back as one list
        r.fileindex = 1;
        passsetup();
        if (!r.ended) combinedrunmark();
    }
    endrun();
}

void tagpass::combinedrunmark() {
    // A T mark says the tags printed: nothing after a cancel, nothing when none printed, and
    // nothing unless every tag printed (the merged lines stand for every line of the lists).
    if (r.ended || v.counters.tagsprinted <= 0 || !mergedtagsprinted()) return;
    const std::string releasecode = v.texts.materialcode;
    const jobline job = curjobline;
    const relline rel = currelline;
    for (const std::string& name : r.combinedfiles) {
        const std::string path = barlistfilepath(name);
        std::vector<barline> lines(2);
        const store_result read = barlistheldorunknown(path) ? fgetahbarlst(path, lines) : store_result::failure("not found");
        if (!read.ok) {
            tagcombined::skipped(name, "This bar list could not be read again.");
            continue;
        }
        for (std::size_t k = 1; k < lines.size(); ++k) {
            barline& line = lines[k];
            if (!r.epoxytags &&
                ucase(materiallabortext(releasecode, line.ep.view(), sizename(line.lab.view()))).find("EP") !=
                    std::string::npos)
                continue;
            line.fab = "T";
        }
        store_result result = fputahbarlst(path, lines);
        if (result.ok) result = fgetahbarlstheaderonly(path, curjobline, currelline);
        if (result.ok) {
            currelline.datetagged = datetommddyy(system_date_text());
            result = fputahbarlstheaderonly(path, curjobline, currelline);
        }
        if (result.ok) result = updatejobmastotalsforcurrel();
        if (!result.ok) msgbox(name + ": " + result.error, vbCritical, "Tag Printing");
    }
    curjobline = job;
    currelline = rel;
}

} // namespace tlv
