/*
 * Builds the load list of a tag run as text, page by page, and prints it or passes its rows to the
 * bar-list printout. One shared state holds the open text, page and line counts, release and
 * running weight. A file is opened first; each row then calls for a page heading when its release
 * changes or the page is full, adds its weight and may also go to an export file and a table. The
 * file's end writes the total before the text goes to disk, and printing works from that saved
 * text or from the table.
 */
#include "tags/loadlist.h"

#include "barlist/barlinestatus.h"
#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "barlist/linepredicates.h"
#include "common/barsize.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/fixedwidth.h"
#include "common/materials.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/printdoc.h"
#include "printing/printtext.h"
#include "printouts/barlistprintout.h"
#include "printouts/printoutstate.h"
#include "printouts/transsheet.h"
#include "records/jobline.h"
#include "store/wholefile.h"
#include "tags/straightcut.h"
#include "tags/tagexport.h"
#include "tags/taghelpers.h"
#include "tags/taglistoptions.h"
#include "weights/lineweight.h"
#include "weights/summarylines.h"

#include <fstream>
#include <memory>

namespace tlv {

// Row 0 is a placeholder so that printed rows count from 1; each reset keeps it, and
// loadlisttablerows leaves it out of the count.
std::vector<loadlisttablerow> loadlisttable(1);

namespace {

loadlistrun state;
std::string textpath; // where the open load-list text goes
// Null while no export is open. Dropping the stream closes the file.
std::unique_ptr<std::ofstream> exportfile;

loadlist_links standard_links;
// Not owned. Null means that the standard links are used.
loadlist_links* installed = nullptr;

// Returns everything to the starting state, including the installed links; startloadlistrun has to
// save those around the call.
void resetall() {
    state = loadlistrun{};
    textpath.clear();
    exportfile.reset();
    loadlisttable.assign(1, loadlisttablerow{});
    installed = nullptr;
}

// The value itself is not used; initialising it registers resetall at program start.
const bool loadlist_reset_registered = register_state_reset(resetall);

bool shipperrun() { return !isblank(tagrunshipperno); }

void writeline(loadlisttext& out, std::string_view text) {
    out.write(text);
    out.endline();
}

void setheadings(tagrun& run) {
    auto& h = run.loadlistheadings;
    // Entries count from 1 to match the nine printed columns. When weights are hidden heading 7 is
    // empty, and headingblock then draws no stars under it.
    h = {};
    h[1] = "TAG";
    h[2] = "QTY";
    h[3] = "SIZE";
    h[4] = "LENGTH";
    h[5] = "MARK";
    h[6] = "TYPE";
    h[7] = hideweights ? "" : state.passimperial ? "WT LBS" : "WT KG.";
    h[8] = app.custswitch16 ? "START" : "GRADE";
    h[9] = app.custswitch16 ? "STOP" : "FB/SH";
}

std::string shippingtext(const tagfieldarray& f) {
    std::string t = "  ";
    if (!isblank(currelline.shipperno.str())) t += "SHIPPER: " + trimvalue(currelline.shipperno.str()) + "  ";
    // The job's load colour comes before tag field 61, and the line's release symbol before the
    // three symbol fields joined together. The words "LOAD COLOR:" are there even without a
    // colour, so the result is never blank.
    const std::string loadcolor = trimvalue(curjobline.loadcolor.str());
    t += "LOAD COLOR: " + (loadcolor.empty() ? trimvalue(tagfield(f, 61)) : loadcolor) + "  ";
    if (!isblank(currelline.relsymbol.str())) {
        t += "RELEASE SYMBOL: " + trimvalue(currelline.relsymbol.str()) + "   ";
    } else if (!isblank(tagfield(f, 62)) || !isblank(tagfield(f, 64)) || !isblank(tagfield(f, 96))) {
        t += "RELEASE SYMBOL: " + trimvalue(tagfield(f, 62) + tagfield(f, 64) + tagfield(f, 96)) + "   ";
    }
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return ucase(t);
}

std::string colourtext() {
    std::string t = "  ";
    if (tagrunstate31) return t;
    const std::string rel = trimvalue(currelline.relcolor.str());
    const std::string job = trimvalue(curjobline.jobcolor.str());
    if (!rel.empty() && !job.empty()) t += "REL COLOR = " + rel + ",  JOB COLOR = " + job;
    else if (!rel.empty()) t += "RELEASE COLOR : " + rel;
    else if (!job.empty()) t += "JOB COLOR     : " + job;
    return t;
}

std::string deliverytext(const tagrun& run) {
    std::string t;
    if (tagrunstate31) return t;
    if (!isblank(currelline.datetodeliver.str()))
        t = " DELIVERY DATE   : " + trimvalue(currelline.datetodeliver.str());
    if (run.customerflag) {
        // Shortens the label to make room for the tag note: " DELIVERY DATE   : 5/1" becomes "
        // DELIVER: 5/1". The caller cuts the whole text to 38 characters.
        if (!isblank(t)) t = replaceall(t, "Y DATE   ", "");
        t += " TAGS: " + trimvalue(currelline.notes[2].str());
    }
    return t;
}

void headingblock(tagrun& run) {
    const tagfieldarray& f = run.tagfields;
    loadlisttext& out = state.text;
    std::string contract = " CONTRACT NUMBER : " + trimvalue(curjobline.Jobnumber.str());
    if (!isblank(currelline.relbiditem.str())) contract += "  SAC=" + trimvalue(currelline.relbiditem.str());
    const std::string ticket = " DELIVERY TICKET : " + trimvalue(currelline.Releasenumber.str()) + " " +
                               trimvalue(currelline.reldescriptor.str());
    const std::string contractor = "  CONTRACTOR    : " + tagfield(f, 6);
    const std::string project = "  PROJECT NAME  : " + tagfield(f, 7);
    std::string material = "  MATERIAL FOR  : " + tagfield(f, 8);
    if (!isblank(state.codenumbers)) material = rtrimnul(material) + "  Codes=" + state.codenumbers;
    const std::string shipping = shippingtext(f);
    const std::string address =
        "  " + leftchars(trimvalue(curjobline.location1.str()) + "  " + trimvalue(curjobline.location2.str()) + "  " +
                             trimvalue(curjobline.Citystzip.str()),
                         75);

    // Two texts side by side, each cut to 38 characters. The second begins at column 40, so a long
    // left text cannot run into it.
    const auto pair = [&](const std::string& left, const std::string& right) {
        out.write(leftchars(left, 38));
        out.tab(40);
        out.write(leftchars(right, 38));
        out.endline();
    };
    if (app.custswitch27) {
        pair(project, contract);
        pair(contractor, ticket);
    } else {
        pair(contractor, contract);
        pair(project, ticket);
    }
    out.write(colourtext());
    out.tab(40);
    out.write(leftchars(deliverytext(run), 38));
    out.endline();
    // Here the shipping text shares the material line and is cut to 38 characters; otherwise the
    // material has the line to itself at full length.
    if (tagrunstate5) {
        out.write(leftchars(material, 38));
        out.tab(40);
        out.write(leftchars(shipping, 38));
    } else {
        out.write(rtrimnul(material));
    }
    out.endline();
    // The shipping text gets a line of its own only in this state; in the others that line holds
    // the address.
    if (!isblank(shipping) && tagrunstate31) writeline(out, shipping);
    else if (!isblank(address)) writeline(out, address);

    const auto& lines = run.filelines;
    // Bar lines count from 1, so the last index is one less than the size.
    writeline(out, "  " + threadlaborsummary(lines, 1, static_cast<std::int32_t>(lines.size()) - 1));
    const auto& h = run.loadlistheadings;
    for (int k = 1; k <= 9; ++k) {
        // The first column starts at 3 and column k at 9 * k - 8, which gives 10 for the second,
        // 19 for the third and 73 for the ninth. The stars below use the same stops.
        out.tab(k == 1 ? 3 : 9 * k - 8);
        out.write(h[static_cast<std::size_t>(k)]);
    }
    out.endline();
    const std::string stars(25, '*');
    for (int k = 1; k <= 9; ++k) {
        out.tab(k == 1 ? 3 : 9 * k - 8);
        // As many stars as the heading has characters: "SIZE" gets four.
        out.write(leftchars(stars, static_cast<int>(h[static_cast<std::size_t>(k)].size())));
    }
    out.endline();
    out.endline();
}

// The table row of a printed row (forms 2 and 3).
void addtablerow(const std::vector<std::string>& texts, const barline& line) {
    loadlisttablerow row{};
    for (int c = 1; c <= 9; ++c) row[static_cast<std::size_t>(c)] = texts[static_cast<std::size_t>(c)];
    // Table columns 10 to 21 come from texts 16 to 27, so the row texts must reach at least index
    // 27.
    for (int c = 10; c <= 21; ++c) row[static_cast<std::size_t>(c)] = texts[static_cast<std::size_t>(c + 6)];
    // The category is "1" for straight bars, "2" for bend class 1, "3" for class 2 or other bent
    // bars, and "4" for lines without a rebar size. It replaces the ninth printed text copied
    // above.
    std::string category = "4";
    if (rebarsizeonline(line)) {
        const std::int16_t bendclass = bendclassofline(line);
        category = bendclass == 1 ? "2" : bendclass == 2 ? "3" : isbentline(line) ? "3" : "1";
    }
    row[9] = category;
    barline copy = line;
    // In the form by control code an accessory shows its description in the type column and no
    // size.
    if (cfg.parmline514 == 3 && isaccline(copy)) {
        row[3].clear();
        row[6] = trimvalue(accessorylinetext(line, true, false, true));
    }
    loadlisttable.push_back(std::move(row));
}

// The name of the current file: its row of the tag file list, else the run's file.
std::string currentfilename(const tagrun& run) {
    // The index is checked first because a run need not come from the tag file list.
    if (run.fileindex >= 1 && run.fileindex <= tagfiletable::rows && !isblank(tagfilelist(run.fileindex, 1)))
        return filenamenodat(trimvalue(tagfilelist(run.fileindex, 1)));
    return filenamenodat(run.runfilename);
}

} // namespace

loadlistrun& loadliststate() { return state; }

void startloadlistrun() {
    // The links are kept across the reset, so links installed before a run stay in force during
    // it.
    loadlist_links* links = installed;
    resetall();
    installed = links;
    clearkrbsctrecords();
}

std::int32_t loadlisttablerows() { return static_cast<std::int32_t>(loadlisttable.size()) - 1; }

// --- Files -------------------------------------------------------------------------------------

bool openloadlistfile(tagrun& run, bool keepopen) {
    // Page 0 makes the next row set the column headings and begin a new page, even when the text
    // stays open.
    state.page = 0;
    // True means that the file goes on in the text already open; only the running weight starts
    // again. False means that a new, empty text was begun for the run's path.
    if (keepopen && state.fileopen) {
        state.releasetotalweight = 0;
        return true;
    }
    state.text = loadlisttext{};
    state.fileopen = true;
    textpath = run.loadlistpath;
    return false;
}

bool loadlistfilestart(tagrun& run) {
    // In a shipper run's load-list pass all files share one text: the first opens it and the later
    // ones add to it.
    return openloadlistfile(run, shipperrun() && run.loadlistpass && run.fileindex > 1);
}

// With no release remembered, the next row counts as the start of a new one and gets a heading.
void loadlistpassstart() { state.release.clear(); }

bool flushloadlistfile() {
    // No path means that no text was begun, which counts as success.
    if (textpath.empty()) return true;
    // The whole text replaces the file each time, so this can be called while the text is still
    // growing and again after it is closed.
    const store_result r = replace_file(textpath, state.text.text(), write_gate::always);
    if (r) return true;
    playerrorsound();
    msgbox("The load list could not be written to " + textpath + ": " + r.error, vbOKOnly | vbCritical,
           "Load List");
    return false;
}

bool closeloadlistfile(bool formfeed) {
    // A form feed separates two files of a shared text, which stays open and is not yet written to
    // disk.
    if (formfeed) {
        writeline(state.text, "\f");
        return true;
    }
    const bool written = !state.fileopen || flushloadlistfile();
    // The text counts as closed even when writing failed; the return value tells the caller of the
    // failure.
    state.fileopen = false;
    return written;
}

bool loadlistfileend(tagrun& run) {
    // The total goes into the text before closing writes it out. Only the last file of a shipper
    // run really closes the text; the earlier ones end in a form feed.
    loadlistreleasetotal(run);
    return closeloadlistfile(shipperrun() && run.loadlistpass && run.fileindex < run.filecount);
}

void closeloadlistfiles() {
    closeloadlistexport();
    if (state.fileopen) flushloadlistfile();
    state.fileopen = false;
}

bool openloadlistexport(std::string_view path, std::string_view release) {
    // An export still open is closed first, and the failure mark is cleared for the new one.
    closeloadlistexport();
    state.exportfailed = false;
    const native_path native = resolve_path(path);
    // Binary mode keeps the "\r\n" written after each record exactly as given, and an existing
    // file is emptied.
    auto file = native.ok ? std::make_unique<std::ofstream>(native.path, std::ios::binary | std::ios::trunc)
                          : std::unique_ptr<std::ofstream>();
    if (!file || !*file) {
        playerrorsound();
        msgbox("The export file " + std::string(path) + " cannot be made. Loadlist export is not done.",
               vbOKOnly | vbCritical, path);
        return false;
    }
    // The state is changed only after the file has opened, so a failed attempt leaves the export
    // off.
    exportfile = std::move(file);
    state.exporton = true;
    state.exportpath = path;
    state.exportrelease = release;
    return true;
}

void closeloadlistexport() {
    // The failure mark is left standing, so that loadlistexportfailed can still report it after
    // the file is closed.
    exportfile.reset();
    state.exporton = false;
}

bool loadlistexportfailed() { return state.exportfailed; }

// --- Rows, pages and totals --------------------------------------------------------------------

void loadlistrow(tagrun& run, const barline& line, double rowweight) {
    // The first pass puts nothing in the load list: no row, weight or export record.
    if (run.firstpass) return;
    // Each row counts as two lines, hence the doubling of the preference. The default of 44 gives
    // 22 rows to a page.
    if (state.linesperpage == 0) state.linesperpage = static_cast<std::int16_t>(cfg.parmline40 != 0 ? 2 * cfg.parmline40 : 44);
    // The heading comes before this row's weight is added, because a change of release prints the
    // total of the release before it, and that must not include this row.
    loadlistpageheading(run);
    ++state.lines;
    tagfieldarray& f = run.tagfields;
    const std::vector<std::string> texts = loadlistrowtexts(line, f, rowweight, hideweights);
    // The total is the sum of the rows it prints.
    state.releasetotalweight += rowweight;
    addlightloadlistweight(line, rowweight);
    writeloadlistcolumns(state.text, texts, line, f);
    ++state.lines;
    if (state.lines % 50 != 0) state.text.endline();
    // While LLREPAGE stands in the misc folder the release is forgotten after each row, so the
    // next row starts a page with its own heading. Otherwise the release is kept for comparison
    // with the next row.
    state.release = fileexists(cfg.miscfolder + "LLREPAGE") ? std::string() : tagfield(f, 1);
    if (state.exporton && exportfile) {
        *exportfile << tagexportrecord(state.exportrelease, rowweight, line, f) << "\r\n";
        // Flushing after each record brings a write error to light at this row and not at some
        // later one.
        exportfile->flush();
        if (!*exportfile) {
            // The mark is set before closing, which leaves it alone, and the export stays off for
            // the rows that follow. The load list itself goes on.
            state.exportfailed = true;
            closeloadlistexport();
            playerrorsound();
            msgbox("The export file " + state.exportpath +
                       " could not be written whole (the drive may be full or read-only). The export stops here, "
                       "and no line is marked as tagged after it.",
                   vbOKOnly | vbCritical, state.exportpath);
        }
    }
    if (cfg.parmline514 == 2 || cfg.parmline514 == 3) addtablerow(texts, line);
    if (run.krbwanted) addkrbsctrecord(line, f, texts[1]);
}

void loadlistmastertagrow(const barline& line, const tagfieldarray& fields, double rowweight) {
    // Adds to the table alone; the text, the running weight and the export are not touched.
    addtablerow(loadlistrowtexts(line, fields, rowweight, hideweights), line);
}

std::string loadlisttitleline(std::int16_t page, std::string_view runid) {
    // The line starts as 110 blanks and the parts are put in at fixed columns, so a missing run id
    // does not shift the page number.
    std::string line(110, ' ');
    putat(line, 1, "  " + replaceall(system_date_text(), "/", "-") + " ");
    putat(line, 24, "LOAD LIST FOR RECENTLY PRINTED TAGS");
    if (!isblank(runid)) putat(line, 59, " RUN ID " + std::string(runid));
    putat(line, 70, "Page " + formatnumbertext(std::to_string(page), "##"));
    return line;
}

void loadlistpageheading(tagrun& run) {
    tagfieldarray& f = run.tagfields;
    if (state.page == 0) setheadings(run);
    // A row stays on the page only if its release is the same, a page has been started and lines
    // are left on it.
    const bool samepage = state.release == tagfield(f, 1) && state.page != 0 && state.lines < state.linesperpage;
    if (!samepage) {
        loadlisttext& out = state.text;
        if (shipperrun() && run.loadlistpass) {
            // The colours and symbol must be fetched for this file before the line below can be
            // put together from them.
            tagcoloursfromtaglist(run.fileindex, f);
            loadlistsymboltexts(f);
            writeline(out, "~~LLLC" + loadlistsymbol + "," + loadlistcolour1 + "," + loadlistcolour2);
        }
        // A new release first closes the old one with its total, then starts again at page 1.
        // Setting the page to 0 also keeps the next test from writing a second form feed; that one
        // is for a full page of the same release.
        if (state.release != tagfield(f, 1)) {
            loadlistreleasetotal(run);
            if (state.page > 0) out.write("\f");
            state.page = 0;
        }
        if (state.page > 0) writeline(out, "\f");
        ++state.page;
        state.lines = 0;
        // A totals page is printed ahead of the text, so the text's first page is numbered 2.
        const bool totalsfirst = cfg.parmline513 && !shipperrun();
        writeline(out, loadlisttitleline(static_cast<std::int16_t>(state.page + (totalsfirst ? 1 : 0)),
                                         trimvalue(tagfield(f, 53))));
        out.endline();
        headingblock(run);
    }
    // Done for every row, not just for new pages, since the tag fields change from row to row.
    loadlistsymboltexts(f);
}

std::string loadlisttotaltext(double total, bool unitsagree) {
    std::string t = numbertowidth(wholeweight(total), 6) + " " + weightunit(unitsagree ? 1 : 0);
    // This form is right-aligned in 8 places with one decimal and has no unit: 1234.5 becomes "
    // 1234.5". Without "KG" in it, the pounds below are not added either.
    if (app.custswitch03 && app.metricmode) {
        const std::string s = std::string(8, ' ') + trimvalue(formatnumbertext(trimvalue(total), "######.0"));
        t = s.substr(s.size() - 8);
    }
    // Adds the weight in pounds at 2.2046 to the kilogram: 1000 kg is 2204.6 before it is made a
    // whole weight.
    if (app.softmetricsizes && app.metricmode && t.find("KG") != std::string::npos)
        t += "   " + numbertowidth(wholeweight(total * 2.2046), 6) + " LB";
    return t;
}

void loadlistreleasetotal(tagrun& /*run*/) {
    std::string receivedby;
    if (cfg.parmline440)
        receivedby = app.custswitch20 ? " RECEIVED BY:      SIGNED:     DATE:" : " RECEIVED BY:              DATE:";
    // A zero total prints nothing, not even the receipt line.
    if ((state.totalweightline || cfg.parmline440) && state.releasetotalweight != 0) {
        loadlisttext& out = state.text;
        out.endline();
        if (!isblank(receivedby)) out.write(receivedby);
        if (state.totalweightline) {
            // Both receipt texts end before column 41, so the total fits on the same line.
            out.tab(41);
            out.write("TOTAL WEIGHT:");
            out.tab(55);
            out.write(loadlisttotaltext(state.releasetotalweight, state.unitsagree));
            out.endline();
        }
    }
    // Zeroed whether or not it was printed, so a second call, as at the next heading after a
    // file's end, prints no total again.
    state.releasetotalweight = 0;
}

void loadlistsymboltexts(const tagfieldarray& f) {
    // The first case sets only the symbol, the second the symbol and three colours. In other
    // installations these texts stay as they were.
    if (app.custswitch01 || cfg.installcode == 41) {
        loadlistsymbol = lookupdashpairtext(tagfield(f, 1), tagfield(f, 37));
    } else if (cfg.installcode == 32 || cfg.installcode == 38) {
        loadlistsymbol = tagfield(f, 62) + tagfield(f, 64) + tagfield(f, 96);
        loadlistcolour1 = tagfield(f, 61);
        loadlistcolour2 = tagfield(f, 63);
        loadlistcolour3 = tagfield(f, 95);
    }
}

// --- Printing ----------------------------------------------------------------------------------

loadlist_links& loadlistlinks() { return installed ? *installed : standard_links; }
// Passing null goes back to the standard links. The pointer is only stored, so the object must
// outlive its use here.
void install_loadlist_links(loadlist_links* links) { installed = links; }

namespace {

// The totals page of the run's lines: the only-totals page in style 2, 75 lines a page, the
// weights in the request's unit and no schedule, left open for the load-list text; the
// choices and the style are put back afterwards. True when the page is in the open document.
bool loadlisttotalspage(const loadlistprintoutrequest& request) {
    // The printout reads its settings from globals, so they are saved here, changed for this one
    // call and restored before returning.
    const auto savedchoices = tagprintchoices;
    const std::int16_t savedstyle = cfg.barliststyle;
    for (int e : {5, 6, 11, 12, 13, 16}) setchoice(e, false);
    setchoice(7, true);
    setchoice(2, app.imperialmode);
    setchoice(4, request.weightsimperial);
    tagprintchoices[9] = request.pagelength;
    tagprintchoices[10] = request.barliststyle;
    cfg.barliststyle = request.barliststyle;
    barlistprintout_call call = barlistcallforcurrent(*request.lines, request.jobnumber);
    // The release notes count from 1 and the headings from 0, so heading 0 becomes note 1.
    for (std::size_t n = 1; n <= 10; ++n) call.releasenotes[n] = request.headings[n - 1];
    call.interactive = request.first;
    call.keepdocopen = request.keepopen;
    ::tlv::barlistprintout(call);
    // All three must hold, because the caller goes on to print the text into this same open
    // document.
    const bool printed = !barlistprintoutfailed() && VSPrinter_loaded() && VSPrinter().docstarted();
    tagprintchoices = savedchoices;
    cfg.barliststyle = savedstyle;
    return printed;
}

// The bar-list printout's load list of the table rows (the plain form, choice 20) or the work
// order of the rows by control code (choice 19, with the file's unit in 22); the choices are
// put back afterwards. True when it printed.
bool loadlistprintoutform(const loadlistprintoutrequest& request) {
    const auto savedchoices = tagprintchoices;
    const bool plain = request.kind == loadlistprintoutrequest::form::plainloadlist;
    setchoice(20, plain);
    setchoice(19, !plain);
    setchoice(22, !plain && request.metric);
    barlistprintout_call call = barlistcallforcurrent(*request.lines, request.jobnumber);
    call.interactive = request.first;
    call.keepdocopen = request.keepopen;
    ::tlv::barlistprintout(call);
    // A printout cancelled by the user counts as not printed.
    const bool printed = !barlistprintoutfailed() && !printcancelled;
    tagprintchoices = savedchoices;
    return printed;
}

} // namespace

bool loadlist_links::barlistprintout(const loadlistprintoutrequest& request) {
    // Both forms dereference the lines, so a request without them is refused here.
    if (!request.lines) return false;
    if (request.kind == loadlistprintoutrequest::form::totalspage) return loadlisttotalspage(request);
    return loadlistprintoutform(request);
}

// The full name reaches the free function; the bare name would call this method again without end.
void loadlist_links::materialtransactionsheet() { ::tlv::materialtransactionsheet(); }

void printloadlistoffile(tagrun& run) {
    if (!run.loadlistpass) return;
    const std::int32_t form = cfg.parmline514;
    const std::vector<barline>& lines = run.filelines;
    // For the forms from 2 up, tagged lines are left out unless overridden, so a file without an
    // untagged bar line ends here with a message and prints nothing.
    if (form >= 2 && !overridetagged) {
        bool any = false;
        for (std::size_t k = 1; k < lines.size() && !any; ++k)
            any = isrealbarline(lines[k]) && !istcode(lines[k].fab.str());
        if (!any) {
            playerrorsound();
            msgbox(currentfilename(run) + ": All lines have been tagged - no lines for Loadlist!",
                   vbOKOnly | vbExclamation, "Load List Canceled");
            return;
        }
    }
    // The text is complete on disk before anything prints it (a shipper run's text is still
    // open and growing).
    if (!flushloadlistfile()) return;

    loadlistprintoutrequest request;
    request.jobnumber = trimvalue(curjobline.Jobnumber.str());
    // The printout may ask the user for the first file of a run; later files follow without
    // asking. In a shipper run it may ask each time.
    request.first = run.fileindex == 1 || shipperrun();
    if (form == 2 || form == 3) {
        // The copy has the full size and a skipped line stays empty in it, so the others keep
        // their line numbers. It lives until the end of this block, which covers the call that
        // uses its address.
        std::vector<barline> untagged(lines.size());
        for (std::size_t k = 1; k < lines.size(); ++k) {
            const std::string fab = lines[k].fab.str();
            if (istcode(fab) && !overridetagged) continue;
            if (isscode(fab) && !overridesuspended) continue;
            untagged[k] = lines[k];
        }
        request.lines = &untagged;
        request.kind = form == 3 ? loadlistprintoutrequest::form::bycontrolcode
                                 : loadlistprintoutrequest::form::plainloadlist;
        if (form == 3) request.metric = sametext(tagfilelist(run.fileindex, 2), "Metric");
        loadlistlinks().barlistprintout(request);
        // The rows have been used, so the table goes back to its placeholder and the next file
        // does not print them again. These forms return without printing the text.
        loadlisttable.assign(1, loadlisttablerow{});
        return;
    }

    const std::string title = "LOADLIST Printing For " + currentfilename(run);
    const auto printtext = [&](bool askfirst, bool docstarted) {
        printtextreportfile(true, cfg.parmline35, 13, askfirst, run.loadlistpath, title, 9999, docstarted, false,
                            true);
    };
    if (cfg.parmline513 && !shipperrun()) {
        request.kind = loadlistprintoutrequest::form::totalspage;
        request.lines = &lines;
        request.headings[0] = "** Load List Totals Page **";
        // The totals page does not ask, and it leaves its document open so that the load-list text
        // can follow on a new page.
        request.first = false;
        request.keepopen = true;
        request.weightsimperial = app.imperialmode;
        request.pagelength = 75;
        request.barliststyle = 2;
        if (loadlistlinks().barlistprintout(request)) {
            VSPrinter().newpage();
            printtext(false, true);
            return;
        }
        // Without the totals page the text still prints in a document of its own.
    }
    // The text starts its own document here, so the user may be asked first, under the same rule
    // as above.
    printtext(run.fileindex == 1 || shipperrun(), false);
    if (app.custswitch09) loadlistlinks().materialtransactionsheet();
}

} // namespace tlv
