// The tag run's entry, its shared state and its end.
#include "tags/tagrun.h"

#include "common/barsize.h"
#include "common/files.h"
#include "common/lengthconv.h"
#include "common/printsettings.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/dialogs.h"
#include "platform/printdoc.h"
#include "store/barlistfile.h"
#include "store/bundling.h"
#include "store/custswitches.h"
#include "store/letterheads.h"
#include "tags/frmtaggingchoices.h"
#include "tags/loadlist.h"
#include "tags/tagdispatch.h"
#include "tags/tagpage.h"
#include "tags/tagpass.h"
#include "tags/tagprompts.h"

#include <cassert>

namespace tlv {

// --- The tag file list ---------------------------------------------------------------------

std::string& tagfiletable::operator()(int row, int col) {
    // The texts lie row by row in one array, so (2, 1) is cell 8 and (30, 8) is cell 239. The
    // range is checked by assert alone, which does nothing in a build with NDEBUG.
    assert(row >= 1 && row <= rows && col >= 1 && col <= cols);
    return cells_[static_cast<std::size_t>((row - 1) * cols + (col - 1))];
}
const std::string& tagfiletable::operator()(int row, int col) const {
    assert(row >= 1 && row <= rows && col >= 1 && col <= cols);
    return cells_[static_cast<std::size_t>((row - 1) * cols + (col - 1))];
}
void tagfiletable::clear() {
    for (std::string& s : cells_) s.clear();
}
void tagfiletable::clearrow(int row) {
    for (int c = 1; c <= cols; ++c) (*this)(row, c).clear();
}
int tagfiletable::lastfilled() const {
    // Searching from the bottom means blank rows in between are counted: with rows 1 and 3 filled
    // the answer is 3. Code that loops up to this number has to expect empty rows.
    for (int r = rows; r >= 1; --r)
        if (!isblank((*this)(r, 1))) return r;
    return 0;
}

tagfiletable tagfilelist;

bool printtagschoice = true;
bool overridetagged = false;
bool overridesuspended = false;
bool hideweights = false;
bool nobundling = false;
bool hidebarcodes = false;
bool tagchoicescancelled = false;
bool fromsekvo = false;
bool tagchoicesstyle4 = false;
bool tagchoicesstyle5 = false;

bool tagrunstate = false;
std::int32_t tagruncount = 0;
std::int32_t tagrunbundles = 0;
std::int32_t tagruncount2 = 0;
std::int32_t tagrunlinecount = 0;
bool tagrunflag = false;
std::string tagruntext1;
std::string tagruntext2;
std::vector<std::string> tagrunlist3(1);
std::array<std::int16_t, 10> tagruncounts{};
std::array<bool, 10> tagrunflags{};
std::int32_t tagsprinted = 0;
bool mastertagsmode = false;
std::string tagrunletter;
std::vector<tagrunentry> tagruntable(2);
bool tagrunprinted = false;
std::string loadlisttitle;
bool barcodesheetsrun = false;
bool tagruncheck1 = false;
bool reprintfirsttag = false;
bool labelprinterflag = false;
bool tagrunstate4 = false;
bool tagrunstate5 = false;
bool tagrunstate31 = false;
std::array<bool, 100> groupwanted{};
std::string dtagstext;
array2d<std::string, 30, 2> tagrunlist2;

std::array<std::int16_t, 3> dorwtagchoice{};
array2d<std::string, 2, 4> dorwtagportmap;

std::string tagprinter;
std::string tagportnumber;
std::string keptdevice;
std::string keptport;

namespace {

// The constant exists only so that the reset is registered while the program's statics are set up.
// The values must match the definitions above, including printtagschoice as true and the starting
// sizes of tagrunlist3 and tagruntable; a new run global needs a line here as well.
const bool tagrun_reset = register_state_reset([] {
    tagfilelist.clear();
    printtagschoice = true;
    overridetagged = overridesuspended = hideweights = nobundling = hidebarcodes = false;
    tagchoicescancelled = fromsekvo = tagchoicesstyle4 = tagchoicesstyle5 = false;
    tagrunstate = false;
    tagruncount = tagrunbundles = tagruncount2 = tagrunlinecount = 0;
    tagrunflag = false;
    tagruntext1.clear();
    tagruntext2.clear();
    tagrunlist3.assign(1, "");
    tagruncounts.fill(0);
    tagrunflags.fill(false);
    tagsprinted = 0;
    mastertagsmode = false;
    tagrunletter.clear();
    tagruntable.assign(2, tagrunentry{});
    tagrunprinted = false;
    loadlisttitle.clear();
    barcodesheetsrun = tagruncheck1 = reprintfirsttag = labelprinterflag = false;
    tagrunstate4 = tagrunstate5 = tagrunstate31 = false;
    groupwanted.fill(false);
    dtagstext.clear();
    tagrunlist2 = {};
    dorwtagchoice.fill(0);
    dorwtagportmap = {};
    tagprinter.clear();
    tagportnumber.clear();
    keptdevice.clear();
    keptport.clear();
});

tagrun_links standard_links;
// Null means standard_links is used. The state resets in this file leave this pointer alone, so
// whoever installs links must put nullptr back before destroying them.
tagrun_links* installed_links = nullptr;
tagrun_app_links app_links;
// After a state reset both functions are empty, and they do nothing until they are installed
// again.
const bool tagrun_links_reset = register_state_reset([] { app_links = {}; });

// Step 5: the file list, kept for a second run of the same single file.
void preparefilelist(const tagrun& run) {
    // The old list stays only when there is no shipper number, row 2 is blank and row 1 already
    // names this file. That preserves the colours and symbols in columns 3 to 8 of row 1 when the
    // same file is run again.
    const bool keep = isblank(tagrunshipperno) && isblank(tagfilelist(2, 1)) &&
                      sametext(tagfilelist(1, 1), filenamenodat(run.runfilename));
    if (!keep) tagfilelist.clear();
    if (sametext(run.runfilename, "zshipper") && !isblank(tagrunshipperno)) loadshipperfilelist();
    if (!isblank(run.runfilename)) {
        // In a shipper run row 1 belongs to the list just loaded, so the marker name "zshipper"
        // must not overwrite it.
        if (!sametext(run.runfilename, "zshipper")) tagfilelist(1, 1) = ucase(filenamenodat(run.runfilename));
        tagfilelist(1, 2) = barlistisimperial(run.runfilename) ? "Imperial" : "Metric";
    }
}

// Back to the caller's job and release, with their units.
void restorecallerrecords(const tagrun& run) {
    curjobline = run.savedjobline;
    currelline = run.savedrelline;
    // Comes last because it is given no job and so depends on curjobline being back already.
    setunitsfromjob();
}

// A run that ends before its passes: nothing was printed, so no printer or document to put
// back; the caller's job and release are.
void endbeforeprinting(tagrun& run) {
    restorecallerrecords(run);
    labelprinterflag = false;
    run.ended = true;
}

// The passes of the run (steps 9 and 10): two when the first only gathers the tag count or
// the master bundle list.
void runpasses(tagrun& run) {
    startloadlistrun();
    // mastertagsmode counts for load lists as well as tags; the settings after it ask for a
    // counting pass only when tags are printed.
    const bool twopasses = mastertagsmode ||
                           (run.tagspass && (cfg.installcode == 17 || cfg.installcode == 35 || cfg.parmline92));
    auto onepass = [&run] {
        askcombinedrun(run);
        if (run.ended) return;
        tagrunlinks().runpass(run);
    };
    if (twopasses) {
        run.firstpass = true;
        const bool tags = run.tagspass;
        const bool loadlist = run.loadlistpass;
        // The first pass runs as a load list whatever the user chose, so the real choice is kept
        // in the two locals and put back before the second pass.
        run.tagspass = false;
        run.loadlistpass = true;
        onepass();
        if (run.ended) return;
        // The line count starts again, otherwise the second pass would add to the lines of the
        // first. tagruncounts is left as it is, since its element 0 carries the number of tags
        // over.
        tagrunlinecount = 0;
        run.firstpass = false;
        run.tagspass = tags;
        run.loadlistpass = loadlist;
    } else {
        run.firstpass = false;
    }
    onepass();
    // A pass may already have ended the run itself.
    if (!run.ended) endofrun(run);
}

} // namespace

// --- The passes --------------------------------------------------------------------------------

void tagrun_links::runpass(tagrun& run) { runtagpass(run); }

tagrun_links& tagrunlinks() { return installed_links ? *installed_links : standard_links; }
void install_tagrun_links(tagrun_links* links) { installed_links = links; }

void install_tagrun_app_links(tagrun_app_links links) { app_links = std::move(links); }
void tagrunapplyparms() {
    // Calling an empty std::function throws, hence the test.
    if (app_links.applyparms) app_links.applyparms();
}

// --- The printer around a run ---------------------------------------------------------------------

void keepprinter() {
    // Has to run before choosetagprinter changes the document, because restoretagprinter puts back
    // whatever these two texts hold.
    keptdevice = VSPrinter().device();
    keptport = VSPrinter().port();
}

void choosetagprinter() {
    printdoc& doc = VSPrinter();
    // A printer chosen for the pass wins over the settings, and its port comes only from
    // tagportnumber.
    if (!isblank(tagprinter)) {
        doc.set_device(findprintername(tagprinter));
        // The port is tested on a local copy, so the shared text cannot be changed by the test.
        std::string port = tagportnumber;
        if (isprinterport(port)) doc.set_port(port);
        return;
    }
    // Bar code sheets, and the tagruncheck1 variant under parmline385, stay on the document's
    // present printer, unless that variant has a printer named in parmline506group. The port from
    // the settings is applied in either case.
    if (barcodesheetsrun || (tagruncheck1 && cfg.parmline385)) {
        if (tagruncheck1 && cfg.parmline385 && !isblank(cfg.parmline506group))
            doc.set_device(findprintername(cfg.parmline506group));
    } else {
        doc.set_device(findprintername(cfg.tagprintername));
    }
    std::string port = cfg.tagprinterport;
    if (isprinterport(port)) doc.set_port(port);
}

void restoretagprinter() {
    printdoc& doc = VSPrinter();
    doc.set_device(findprintername(keptdevice));
    std::string port = keptport;
    if (isprinterport(port)) doc.set_port(port);
}

// --- The end of a run --------------------------------------------------------------------------------

void endofrun(tagrun& run) {
    if (run.ended) return;
    // Set before the work starts, so a further call made during or after the ending returns at
    // once and nothing is closed or restored twice.
    run.ended = true;
    tagpagepending = false;
    // The document is ended while the tag printer is still selected; restoring the printer first
    // would change the device under an open document.
    endtagdocument(run);
    if (run.closefiles) run.closefiles();
    // Dropped after use so that nothing the pass bound into the function is kept or called once
    // the pass is over.
    run.closefiles = nullptr;
    restoretagprinter();
    // Runs before the caller's records go back, so any change it makes to the current job or
    // release is undone by the next step.
    if (cfg.parmline302 && cfg.installcode == 20) stockrunreleasenotes();
    restorecallerrecords(run);
    labelprinterflag = false;
    if (app_links.periodicsync) app_links.periodicsync();
}

// --- The entry ------------------------------------------------------------------------------------------

void printtagrun(bool tagswanted, std::string_view runfilename) {
    // Step 2: the document-loading service loop takes the place of a run.
    if (app.custswitch04 && ucase(trimvalue(cfg.tagdocmode)).find("TAGSLOADDOC") != std::string::npos) {
        tagsloaddocloop();
        return;
    }

    tagrun run;
    run.tagswanted = tagswanted;
    run.runfilename = std::string(runfilename);

    // Step 3: the start of a normal run.
    setjobroundflag(curjobline);
    // Values left by an earlier run are cleared here, but tagfilelist is not, because
    // preparefilelist still has to compare it with this run's file.
    tagrunstate = false;
    tagruncount = 0;
    tagrunbundles = 0;
    run.summarytagsonly = false;
    tagrunflag = false;
    tagruntext1.clear();
    tagruntext2.clear();
    tagrunlist3.assign(1, "");
    run.combinedrun = 0;
    tagruncheck1 = false;
    tagrunlinecount = 0;
    resettagdispatch();
    run.customerflag = iscustomerstrelvan();
    getletterheadoption();
    if (cfg.parmline302 && cfg.installcode == 20) dtagstext.clear();
    usejobscrap();
    if (cfg.askcodenumbers) groupwanted.fill(true);
    // Taken before the bar list is read and the options are asked, as every ending puts these
    // copies back.
    run.savedjobline = curjobline;
    run.savedrelline = currelline;
    if (isblank(tagrunshipperno)) {
        run.filelines.assign(2, barline{});
        // A failed read is only noted here and does not stop the run at this point.
        if (!isblank(run.runfilename) && !sametext(run.runfilename, "zshipper"))
            run.runfileunread = !fgetahbarlstwithheader(run.runfilename, run.filelines);
    }

    // Step 4: the options before the Tagging Choices screen.
    run.tagspass = tagswanted;
    run.loadlistpass = !tagswanted;
    if (!tagrunoptionsbefore(run)) return;

    // Step 5: the file list.
    preparefilelist(run);

    // Step 6: the Tagging Choices screen.
    printtagschoice = run.tagspass;
    overridetagged = overridesuspended = fromsekvo = tagchoicescancelled = false;
    hideweights = hidebarcodes = nobundling = false;
    tagchoicesstyle4 = tagrunstate4;
    tagchoicesstyle5 = tagrunstate5;
    show_frmztagsinputs();
    if (tagchoicescancelled) {
        // Lowered again so the cancel does not linger in the shared switch after this run.
        tagchoicescancelled = false;
        endbeforeprinting(run);
        return;
    }
    run.tagspass = printtagschoice;
    run.loadlistpass = !printtagschoice;

    // Step 7: the run's set-up.
    run.loadlistheadings.fill("");
    run.bendfields.fill("");
    run.bendfields2.fill("");
    run.bundlingtable = {};
    run.straightlengthtable = {};
    loadbundlinglimits("default", run.bundlingtable, run.straightlengthtable);
    // Counted after the screen has closed, so rows the user added or removed there are included.
    run.filecount = tagfilelist.lastfilled();
    // The check receives the run as const and cannot end it, so the caller's records are put back
    // here.
    if (!tagrunchecks(run)) {
        endbeforeprinting(run);
        return;
    }

    // Steps 8 and later: the bottom characters and master tags, then the passes.
    if (!tagrunoptionsafter(run)) return;
    runpasses(run);
}

void printshippertags(std::string_view shipperno) {
    tagrunshipperno = trimvalue(shipperno);
    printtagrun(true, "zshipper");
    // Emptied because later runs test this text: a number left behind would make an ordinary run
    // skip reading its file and clear the kept file list.
    tagrunshipperno.clear();
}

} // namespace tlv
