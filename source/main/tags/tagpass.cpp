// A pass of the tag run: the file loop, the stock run's gathering and the pass set-up of a
// file. The tag loop of a file and the end of the run are in tagloop.cpp.
#include "tags/tagpass.h"

#include "barlist/linecategories.h"
#include "barlist/sizecodemode.h"
#include "barlist/sortaccumulate.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/printsettings.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/dialogs.h"
#include "platform/printdoc.h"
#include "printing/frmprinterdialogbox.h"
#include "printing/printoutname.h"
#include "store/barlistfile.h"
#include "store/custswitches.h"
#include "tags/loadlist.h"
#include "tags/satocommands.h"
#include "tags/straightcut.h"
#include "tags/tagcount.h"
#include "tags/tagfileloop.h"
#include "tags/tagpage.h"
#include "tags/tagpasssetup.h"

namespace tlv {

namespace {

const std::string crlf = "\r\n";

// The name of a tag kind in messages.
std::string tagkindname(std::int16_t kind) {
    switch (kind) {
    case 1: return "Talvern tags, uncoated";
    case 2: return "Talvern tags, epoxy";
    case 3: return "customer tags, uncoated";
    case 4: return "customer tags, epoxy";
    default: return "tags";
    }
}

// A starting number box, asked again while the answer is above 32767. Nothing when the run
// must end (Cancel, or no positive number).
std::optional<std::int16_t> askstartnumber(const std::string& prompt, const std::string& title) {
    for (;;) {
        const std::string answer = inputbox(prompt, title, "1");
        const startnumber n = readstartnumber(answer);
        if (n.what == startnumber::kind::accepted) return n.value;
        if (n.what == startnumber::kind::endrun) return std::nullopt;
        if (n.what == startnumber::kind::refused) {
            saytypedvaluerefused(title, answer, n.why, "whole numbers from 1 to 32767");
            continue;
        }
        playerrorsound();
        msgbox("The number must be from 1 to 32767.", vbExclamation, title);
    }
}

// A bar list of the run that did not read: it is left out of the pass.
void sayunreadlist(const std::string& name, const std::string& error, bool tagspass) {
    playerrorsound();
    msgbox(name + ": the bar list could not be read: " + error + crlf + crlf +
               "Its lines are not printed and not marked as tagged.",
           vbCritical, tagspass ? "Tag Printing" : "Load List Printing");
}

// A file with at least one bent rebar line.
bool hasbentrebar(const std::vector<barline>& lines) {
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (isbentline(lines[i]) && rebarsizeonline(lines[i])) return true;
    return false;
}

} // namespace


void runtagpass(tagrun& run) {
    tagpass pass(run);
    pass.runpass();
    run.closefiles = nullptr;
}

tagfillrun tagpass::fillrun() const {
    tagfillrun f;
    f.tagspass = r.tagspass;
    f.passimperial = v.imperialfile;
    f.lengthfieldformat = r.lengthfieldformat;
    f.talverntagpass = v.talverntagpass;
    f.customeroske = iscustomeroske();
    f.nocustombundling = nobundling;
    f.mastertagorder = tagrunprinted;
    f.tagrunletter = tagrunletter;
    f.masterbundle = v.masterbundle;
    f.taglistrow = r.fileindex;
    f.tagchars = r.tagchars;
    f.pairstart = static_cast<std::int16_t>(v.counters.pairstart);
    f.eighthswanted = tagrunflags[1];
    return f;
}

bool tagpass::previewatend() const {
    // Line 411 asks for one document of separate tags; a sheet style lays its tags on sheets
    // whatever it says, so its runs follow line 385 alone.
    return tagruncheck1 ? cfg.parmline385 : cfg.parmline411;
}

bool tagpass::sheetmode() const { return barcodesheetsrun || previewatend(); }

void tagpass::runpass() {
    r.closefiles = [this] { closefiles(); };
    if (r.combinedrun > 0) {
        combinedcourse();
        return;
    }
    if (cfg.parmline302 && cfg.installcode == 20) {
        stockrungather();
        return;
    }
    filelooppass();
    if (r.ended) return;
    if (!r.firstpass) runsummary();
    if (r.krbwanted && krbsctcollected()) writekrbsctfiles();
    if (!r.firstpass) endrun();
}

// --- The file loop ---------------------------------------------------------------------------

void tagpass::filelooppass() {
    const bool shipper = !isblank(tagrunshipperno);
    for (r.fileindex = 1; r.fileindex <= r.filecount && !r.ended; ++r.fileindex) {
        const std::string name = tagfilelist(r.fileindex, 1);
        if (isblank(name)) continue;
        if (r.fileindex > 1 && cfg.parmline90) v.counters.nexttagnumber = 1;
        v.listpath = barlistfilepath(name);
        const bool fileimperial = barlistisimperial(v.listpath);
        const fileunits units =
            tagfileunits(tagfilelist(r.fileindex, 2), fileimperial, tagrunstate4 && cfg.parmline76);
        v.imperialfile = units.imperial;
        // The file's own units decide its formats, whatever job the run was started with.
        r.lengthfieldformat = applytagunitformat(tagunitformatof(units.imperial, fileimperial, r.metricdimsimperial));
        v.unitsagree = units.unitsagree;
        r.filelines.assign(2, barline{});
        v.marks.clear();
        // A list that does not read is neither tagged nor written back.
        const store_result read = fgetahbarlstwithheader(v.listpath, r.filelines);
        v.listunread = !read;
        if (v.listunread) {
            r.filelines.assign(2, barline{});
            sayunreadlist(name, read.error, r.tagspass);
        }
        setunitsfromjob();

        if (loadlistfilestart(r) && cfg.parmline90) v.counters.nexttagnumber = 1;

        if (r.loadlistpass || !(tagrunstate4 || tagrunstate5)) {
            passsetup();
        } else {
            const std::string matcode = currelline.Matcode.str();
            auto subpass = [&](bool talvern) {
                v.talverntagpass = talvern;
                ++v.supplyruns;
                v.printerkind = tagcountkind(!talvern, matcode);
                if (sametext(matcode, "10")) v.printerkind = talvern ? 2 : 4;
                const std::string port = dorwtagportmap(1, v.printerkind);
                tagportnumber = trimvalue(port);
                tagprinter = ucase(trimvalue(dorwtagportmap(2, v.printerkind)));
                labelprinterflag = tagprinter.find("SATO") != std::string::npos;
                v.printerport = static_cast<std::int16_t>(labelportnumber(port).value_or(0));
                passsetup();
            };
            if (dorwtagchoice[1] && hasbentrebar(r.filelines)) subpass(true);
            if (!r.ended && dorwtagchoice[2]) subpass(false);
            v.talverntagpass = false;
        }
        if (r.ended) return;

        loadlistfileend(r);
        if (r.firstpass) continue;
        const bool more = shipper && r.loadlistpass && r.fileindex < r.filecount;
        if (v.counters.nexttagnumber > 0 && r.loadlistpass) {
            if (!more || sametext(r.runfilename, "zshipper")) printloadlistoffile(r);
        }
        writebacklines();
    }
}

// --- The stock run ---------------------------------------------------------------------------

void tagpass::stockrungather() {
    std::vector<tagfilewriteback> marked;
    std::vector<barline> gathered(1);
    for (int row = 1; row <= r.filecount; ++row) {
        const std::string name = tagfilelist(row, 1);
        if (isblank(name)) continue;
        v.listpath = barlistfilepath(name);
        v.unitsagree = true;
        std::vector<barline> lines(2);
        // A list that does not read is neither gathered nor marked, nor are its units the run's.
        if (const store_result read = fgetahbarlstwithheader(v.listpath, lines); !read) {
            sayunreadlist(name, read.error, true);
            setunitsfromjob();
            continue;
        }
        v.imperialfile = tagfileunits(tagfilelist(row, 2), true, tagrunstate4 && cfg.parmline76).imperial;
        const jobline job = curjobline;
        const relline rel = currelline;
        const std::string filetag = (filenamenodat(v.listpath).substr(std::min<std::size_t>(3, filenamenodat(v.listpath).size())) +
                                     "      ")
                                        .substr(0, 5);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            barline& line = lines[i];
            if (line.comment.view().find("STK") == std::string_view::npos && rebarsizeonline(line)) {
                barline copy = line;
                copy.commentexpanded = filetag;
                if (overridetagged && sametext(copy.fab.view(), "T")) copy.fab = "";
                gathered.push_back(copy);
            }
            line.fab = "T";
        }
        // Marked only once the run's tags have printed (below).
        marked.push_back({v.listpath, std::move(lines), job, rel, 0, {}});
        setunitsfromjob();
    }
    stockpgroups(gathered);
    stockmarknumbers(gathered);
    stockmergelines(gathered);
    if (gathered.size() < 2) {
        playerrorsound();
        msgbox("No Rebar Tags to Print in the Selected File(s)", vbOKOnly, "");
        endrun();
        return;
    }
    sortandaccumulate(gathered, 99);
    std::vector<barline> ordered(1);
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 1; i < gathered.size(); ++i)
            if (isblank(gathered[i].structure.view()) == (pass == 1)) ordered.push_back(gathered[i]);
    r.filelines = std::move(ordered);
    // The merged lines print in the units of the last file read.
    r.lengthfieldformat = applytagunitformat(tagunitformatof(v.imperialfile, app.imperialmode, r.metricdimsimperial));
    loadlistfilestart(r);
    r.fileindex = 1;
    passsetup();
    // A T mark means the tag printed: the merged lines stand for every line of the files, so
    // the files are marked only when the run went to its end and every tag printed.
    if (!r.ended && v.counters.tagsprinted > 0 && mergedtagsprinted()) writebacktagfiles(marked, false);
    endrun();
}

// --- The pass set-up of a file ---------------------------------------------------------------

void tagpass::closelabelport() {
    if (!v.labelportopen) return;
    v.labelportopen = false;
    std::string error;
    const std::array<std::int32_t, 5> counts = v.labelcounts;
    v.labelcounts = {};
    // A port that did not close well (its queue refused, held, stopped or aborted the labels)
    // printed none of them: the run ends there and no line of them is marked or counted. After
    // a failed write the reason is said already.
    if (!tlv::closelabelport(error)) {
        if (v.labelwritefailed) return;
        // A run that has ended already (its close at the run's end) is told all the same.
        if (r.ended)
            msgbox("The label printer port " + tagportnumber + ": " + error + crlf + crlf +
                       "No line of its labels is marked as tagged.",
                   vbCritical, "Tag Printing");
        else
            labelwritefailed(error);
        return;
    }
    if (v.labelwritefailed) return;
    bumpprintedtagcounts(counts);
}

bool tagpass::openlabelport() {
    const std::optional<int> port = labelportnumber(tagportnumber);
    const std::string porttext = "LPT" + trimvalue(tagportnumber);
    std::string error;
    if (port && tlv::openlabelport("LPT" + std::to_string(*port), error)) {
        v.labelportopen = true;
        return true;
    }
    playerrorsound();
    msgbox("The label printer port \"" + porttext + "\" of the " + tagkindname(v.printerkind) +
               (port ? " could not be opened: " + error : " is not a port number from 1 to 9."),
           vbCritical, "Tag Printing");
    endrun();
    return false;
}

void tagpass::labelwritefailed(const std::string& reason) {
    if (v.labelwritefailed || r.ended) return;
    v.labelwritefailed = true;
    playerrorsound();
    msgbox("The label printer port \"LPT" + trimvalue(tagportnumber) + "\" of the " + tagkindname(v.printerkind) +
               " did not take the label: " + reason + crlf + crlf + "The run ends here; no line is marked as tagged.",
           vbCritical, "Tag Printing");
    endrun();
}

void tagpass::startdocument() {
    printdoc& doc = VSPrinter();
    if (!v.rundevice.empty() && doc.device() != v.rundevice) doc.set_device(v.rundevice);
    if (std::string port = v.runport; isprinterport(port) && doc.port() != port) doc.set_port(port);
    settaguserpaper(r.tagspass, labelprinterflag);
    settagpage();
    doc.set_preview(cfg.parmline168);
    if (sheetmode()) doc.set_preview(true);
    // Every document of the run carries its name (the PDF's title, the printer job's name):
    // a document printed at its end forgets the name it had.
    nameprintout("Tags", currentlistname());
    doc.startdoc();
    r.printed.startdocument();
    ++v.documentsstarted;
    v.counters.documenttags = 0;
    tagpagepending = false;
}

void tagpass::askexport() {
    std::string folder = trimvalue(cfg.loadlistexportdrive);
    if (!isblank(folder)) {
        std::string drive = replaceall(ucase(trimvalue(leftchars(folder, 2))), ":", "");
        if (drive.size() != 1 || drive < "A" || drive > "Z" || !isvaliddrive(drive)) {
            msgbox("Drive " + drive + crlf + crlf +
                       "This export drive is invalid or unavailable. Loadlist export is not allowed.",
                   vbCritical, "See Setup Preference Line 274. Invalid Export Drive " + drive);
            return;
        }
        makefolder(folder);
    }
    const std::optional<std::string> path = tagexportpath(folder, v.texts.releasename);
    if (!path) return;
    if (msgbox("Export to Ascii Text File?", vbYesNo, *path) != vbYes) return;
    if (fileexists(*path)) {
        msgbox("Ascii export file already exists. Recreation of this file is not allowed.", vbCritical, *path);
        return;
    }
    v.markafterexport = msgbox("Mark all lines with T for Tagged?", vbYesNo, "Ascii Export") == vbYes;
    v.exporton = openloadlistexport(*path, v.texts.releasename);
    // Without the export nothing is marked after it.
    if (!v.exporton) v.markafterexport = false;
}

void tagpass::passsetup() {
    loadlistpassstart();
    v.texts = loadreleasetexts();
    if (!releaseheaderfields(fillrun(), v.texts, r.tagfields, v.bundles)) {
        endrun();
        return;
    }
    v.counters.pairstart = 1;

    if (r.tagspass) {
        const bool newdocument = tagrunstate4 || tagrunstate5 || r.fileindex == 1;
        if (cfg.installcode == 5 && !labelprinterflag) {
            // Style 5 writes label-printer commands only: without a label printer no tag of it
            // could print.
            playerrorsound();
            msgbox("Tag style 5 prints on a SATO label printer only, and the port map names \"" + tagprinter +
                       "\" for the " + tagkindname(v.printerkind) + "." + crlf + crlf + "No tags are printed.",
                   vbCritical, "Tag Printing");
            endrun();
            return;
        }
        if (labelprinterflag) {
            if (newdocument && !openlabelport()) return;
        } else {
            keepprinter();
            choosetagprinter();
            if (!(tagrunstate4 || tagrunstate5) && r.fileindex == 1 && !v.printerdialogshown) {
                v.printerdialogshown = true;
                printername = VSPrinter().device();
                printaskorientation = false;
                printcancelled = false;
                printportrait = false;
                printaskcopies = false;
                printcopies = 1;
                printtitle = "Tag Printing";
                nameprintout("Tags", currentlistname());
                printshowfont = true;
                printfont = cfg.tagfontname + "  " + numtext(cfg.tagfontsize) + " Point";
                showprinterdialog();
                if (printcancelled) {
                    endrun();
                    return;
                }
                v.rundevice = VSPrinter().device();
                v.runport = VSPrinter().port();
            }
            if (newdocument) startdocument();
        }
    }

    if (!r.firstpass) {
        r.startline = 1;
        v.starttagnumber = 1;
        if (r.fileindex == 1) {
            if (tagrunstate4 && v.savedstartline != 0) {
                r.startline = v.savedstartline;
                v.starttagnumber = v.savedstarttagnumber;
                v.counters.nexttagnumber = v.savedstarttagnumber;
            } else {
                const std::string title = r.tagspass ? "Tag Printing" : "Loadlist Printing";
                if (!mastertagsmode) {
                    const auto line = askstartnumber(
                        "Enter starting Line Number (NOT tag number) in barlist file (enter=1) :", title);
                    if (!line) {
                        endrun();
                        return;
                    }
                    r.startline = *line;
                }
                v.savedstartline = r.startline;
                if (!(tagrunstate4 || tagrunstate5) && !mastertagsmode) {
                    const auto number = askstartnumber("Enter starting tag number (enter=1) :", title);
                    if (!number) {
                        endrun();
                        return;
                    }
                    v.starttagnumber = *number;
                }
                if (v.starttagnumber < 1) v.starttagnumber = 1;
                v.counters.nexttagnumber = v.starttagnumber;
                v.savedstarttagnumber = v.starttagnumber;
                if (r.loadlistpass) {
                    if (cfg.parmline514 != 2 && cfg.parmline514 != 3)
                        v.totalweightline = msgbox("Print Total Weight Line?", vbYesNo, title) == vbYes;
                    if (cfg.loadlistexport) askexport();
                }
            }
        }
        r.nexttagnumber = static_cast<std::int16_t>(v.counters.nexttagnumber);
    }

    loadlistrun& list = loadliststate();
    list.totalweightline = v.totalweightline;
    list.passimperial = v.imperialfile;
    list.unitsagree = v.unitsagree;
    list.codenumbers = cfg.askcodenumbers && !sametext(r.grouplist, "ALL") ? r.grouplist : "";

    const auto count = static_cast<std::int32_t>(r.filelines.size()) - 1;
    v.recordsscanned += count - r.startline + 1;

    std::size_t saved = r.filelines.size();
    v.filelinecount = saved;
    if (r.testtags) {
        testtagoptions options;
        options.overridetagged = overridetagged;
        options.testbarlength = r.testbarlength;
        options.imperialmode = app.imperialmode;
        options.imperialsizes = app.imperialsizes;
        options.sizemode = curjobline.szish.str();
        saved = addtesttaglines(r.filelines, options);
    }
    tagloopfile();
    if (r.testtags && r.filelines.size() > saved) r.filelines.resize(saved);
}

} // namespace tlv
