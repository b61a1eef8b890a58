// The tag loop of a file: the line tests, the per-line work (header and line fields, the
// line's weight and bundles, its tags), the T marks, the alignment question with its
// re-print, the end of the file, the write-back of the lines, the run summary and the end.
#include "tags/tagpass.h"

#include "barlist/barlinestatus.h"
#include "barlist/linefigures.h"
#include "barlist/linepredicates.h"
#include "barlist/missingdim.h"
#include "barlist/recut.h"
#include "common/barsize.h"
#include "bender/bcgeomhelpers.h"
#include "common/dates.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/matline.h"
#include "platform/dialogs.h"
#include "platform/printdoc.h"
#include "bending/linelength.h"
#include "printouts/printouttests.h"
#include "printing/fvsp.h"
#include "store/barlistfile.h"
#include "store/custswitches.h"
#include "store/jobtotals.h"
#include "store/releasefile.h"
#include "tags/colourband.h"
#include "tags/tagbundles.h"
#include "tags/tagcount.h"
#include "tags/tagdispatch.h"
#include "tags/tagsummary.h"
#include "weights/totalsengine.h"
#include "tags/loadlist.h"
#include "tags/satocommands.h"
#include "tags/tagbarcode.h"
#include "tags/taglinefields.h"
#include "tags/tagpage.h"
#include "tags/tagprompts.h"
#include "tags/tagrecut.h"
#include "tags/tagtexts.h"
#include "tags/tagtextclear.h"

#include <algorithm>

namespace tlv {

namespace {

const std::string crlf = "\r\n";
tagdrawer* installed_drawer = nullptr;

// A number as the summary and the titles write it: a leading blank where the sign would stand.
std::string signedtext(std::int32_t n) { return n < 0 ? trimvalue(n) : " " + trimvalue(n); }

bool countsbefore(int style) { return style == 24 || style == 36 || style == 38 || style == 42; }
bool recutvariant() { return tagrunstate5 || iscustomeroske(); }
bool isrecut(const barline& line) {
    const std::string code = ucase(trimvalue(line.rccode.view()));
    return code == "R" || code == "I";
}

store_result writefile(const std::string& path, const std::vector<barline>& lines, bool tags) {
    store_result result = fputahbarlst(path, lines);
    if (result.ok && tags) result = updatejobmastotalsforcurrel();
    return result;
}

// The run's steps around each tag of a line, and the tag drawn through the dispatcher.
class passdrawer : public tagdrawer {
public:
    passdrawer(tagpass& pass, barline& line, const taglinevalues& values, std::vector<std::int32_t> copy)
        : p(pass), line_(line), values_(values), pieces_(std::move(copy)) {}

    void drawtag(const tagfieldarray& fields, const bendfieldset& set, bool newtag) override {
        // The dispatcher numbers the tag within its document.
        tagsprinted = p.v.counters.documenttags;
        try {
            if (installed_drawer) {
                installed_drawer->drawtag(fields, set, newtag);
            } else {
                tagfieldarray f = fields;
                tagbendset b = set;
                printtagbystyle(f, b, newtag);
            }
        } catch (const labelport_error& e) {
            p.labelwritefailed(e.what());
            return;
        }
        // A tag on a page of the document prints when that page does (a label printer's port
        // took its label or ended the run). It stands on the page the layout left: a sheet
        // style turns its own pages. A style without a layout drew it nowhere. Its kind's tag
        // count takes it once it printed: the port closed well, or its page was taken.
        const std::int16_t kind = p.v.printerkind >= 1 && p.v.printerkind <= 4 ? p.v.printerkind : std::int16_t{0};
        if (labelprinterflag) {
            if (kind) ++p.v.labelcounts[static_cast<std::size_t>(kind)];
            return;
        }
        const printdoc& doc = VSPrinter();
        const bool drawn = doc.docstarted() && (installed_drawer || tagstyleavailable(cfg.installcode));
        p.r.printed.drawn(drawn ? doc.pagecount() : 0, p.r.fileindex, p.v.currentline, p.v.talverntagpass, kind);
    }
    bool stopped() override { return p.r.ended; }
    void beforetag(std::int32_t k, tagfieldarray& fields) override {
        if (!recutvariant()) return;
        tagfillrun run;
        run.passimperial = p.v.imperialfile;
        run.customeroske = iscustomeroske();
        recuttagfields(run, line_, values_.recutquantity, pieces_, k, fields);
    }
    void numbered(std::int32_t number, std::int32_t b, std::int32_t n) override {
        if (p.r.firstpass) tagruncounts[0] = static_cast<std::int16_t>(number);
        if (mastertagsmode) {
            // The table starts as one empty entry, which the first tag's entry takes.
            tagrunentry e{};
            e[1] = 0;
            e[2] = number;
            e[3] = p.v.currentline;
            e[4] = b;
            e[5] = n;
            const auto column = static_cast<std::size_t>(++p.r.masterbundlecount);
            if (tagruntable.size() <= column) tagruntable.resize(column + 1);
            tagruntable[column] = e;
        }
    }
    void listtag(const tagfieldarray& fields, double rowweight) override {
        p.v.linehadtag = true;
        if (p.r.loadlistpass && !p.r.firstpass) loadlistrow(p.r, line_, rowweight);
        else if (p.v.masterorder && p.r.tagspass && !p.r.firstpass) loadlistmastertagrow(line_, fields, rowweight);
    }
    void beforefirst() override { p.newpageifpending(); }
    bool aftertag() override {
        tagsprinted = p.v.counters.documenttags;
        const std::int32_t before = p.v.documentsstarted;
        p.aftertag();
        if (p.v.reprintwanted || p.r.ended) return true;
        // The tag just drawn, still to be counted, belongs to the document that ended before
        // the question: the new document's first tag is number 1.
        if (p.v.documentsstarted != before) p.v.counters.documenttags = countsbefore(cfg.installcode) ? 0 : -1;
        return false;
    }
    void counted(const tagfieldarray& fields, bool first) override {
        const int style = cfg.installcode;
        if (first) {
            if (style == 24) ++tagruncount2;
            if (!countsbefore(style)) ++tagrunlinecount;
            if (cfg.sitecode101) {
                if (tagfield(fields, 33).find("EP") != std::string::npos)
                    ++tagruncount;
                else
                    ++tagrunbundles;
            }
        }
        if (p.v.talverntagpass) ++p.v.talverntagsprinted;
    }

private:
    tagpass& p;
    barline& line_;
    const taglinevalues& values_;
    std::vector<std::int32_t> pieces_;
};

} // namespace

void install_tagpass_drawer(tagdrawer* drawer) { installed_drawer = drawer; }

// --- The end of the run -----------------------------------------------------------------------

void tagpass::closefiles() {
    closelabelport();
    closeloadlistfiles();
    v.exporton = false;
}

void tagpass::endrun() { endofrun(r); }

bool tagpass::finishdocument() {
    if (endtagdocument(r)) return true;
    // The printer did not take the document (said by the document): none of its tags printed,
    // so the run ends here, no line of them marked and no summary counting them.
    endrun();
    return false;
}

namespace {

bool nothingdrawn(const printdoc& doc) {
    return std::all_of(doc.pages().begin(), doc.pages().end(), [](const print_page& p) { return p.items.empty(); });
}

// The files that waited for the document: each with the marks of its lines whose tags printed.
void writewaitingfiles(tagrun& run) {
    std::vector<tagfilewriteback> files;
    for (tagfilewriteback& f : run.printed.takewaiting())
        if (run.printed.keepmarks(f)) files.push_back(std::move(f));
    writebacktagfiles(files, true);
}

} // namespace

bool endtagdocument(tagrun& run) {
    printdoc& doc = VSPrinter();
    tagpagepending = false;
    bool refused = false;
    run.lastdocumentunprinted = run.lastdocumentfailed = false;
    if (doc.docstarted()) {
        pagestaken taken;
        const bool hadtags = run.printed.hastags();
        if (!hadtags && nothingdrawn(doc)) {
            // A document begun for tags that never came (the rest of a one-tag run after the
            // alignment question) would print a blank tag.
            doc.discarddoc();
        } else {
            const bool preview = doc.preview();
            taken = endandshowdocument();
            refused = !preview && taken.none();
        }
        run.lastdocumentunprinted = hadtags && taken.none();
        run.lastdocumentfailed = taken.failed();
        run.printed.settle(taken, taken.failed());
        bumpprintedtagcounts(run.printed.takeprintedcounts());
    }
    writewaitingfiles(run);
    return !refused;
}

// --- The tag loop of a file -------------------------------------------------------------------

std::string tagpass::linetesttitle(std::int16_t index) const { return "Line " + signedtext(index) + " CRITICAL WARNING!"; }

bool tagpass::linewanted(barline& line) {
    if (cfg.sitecode101 && !r.epoxytags &&
        ucase(materiallabortext(v.texts.materialcode, line.ep.view(), sizename(line.lab.view()))).find("EP") !=
            std::string::npos)
        return false;
    if (!tagmarkletsprint(line, overridetagged, overridesuspended)) return false;
    if (cfg.askcodenumbers && !sametext(r.grouplist, "ALL")) {
        const double n = round_half_even(valdigits(line.fab.view()));
        if (n < 1 || n > 99 || !groupwanted[static_cast<std::size_t>(n)]) return false;
    }
    if (sametext(line.rccode.view(), "I") && cfg.hidelenmode && (line.rcshoplen <= 0 || line.k9 <= 0)) {
        playerrorsound();
        msgbox("Recutting line with recutting code = 'I' has zero ShipQTY and/or zero ShipLen" + crlf + crlf +
                   "This MUST be fixed - TAG SKIPPED!!",
               vbCritical, linetesttitle(v.currentline));
        ++v.recutskipped;
        return false;
    }
    if (isunworkedline(line)) {
        // A tag without a length cannot be cut or bent to: the line gets none, and is named
        // once a run (the counting pass of a two-pass run leaves it out without a word). A
        // length below 0 is such a line too, said so before any figure of it is found too long.
        if (r.firstpass) return false;
        playerrorsound();
        const std::string mark = trimvalue(line.mark.view());
        const std::string why = lengthnotworkedout(line);
        msgbox("The length of this line cannot be worked out" + (mark.empty() ? std::string() : " (mark " + mark + ")") +
                   ": " + (why.empty() ? std::string() : why + "; ") + "a tag would carry no length and no weight." +
                   crlf + crlf + "This MUST be fixed - TAG SKIPPED!!",
               vbCritical, linetesttitle(v.currentline));
        ++v.unworkedskipped;
        return false;
    }
    // A line holding a figure its tag cannot print whole (a length past the tag's width, as a
    // list saved before typed lengths were checked can hold) gets no tag: printed cut, its
    // length and weight would not be of one bar. Said once a run, in the pass that prints.
    if (const std::string why = barlinefigurenotshown(line, app.imperialmode); !why.empty()) {
        if (!r.firstpass) {
            const std::string mark = trimvalue(line.mark.view());
            playerrorsound();
            msgbox("Line " + trimvalue(v.currentline) + (mark.empty() ? "" : " (mark " + mark + ")") + " of " +
                       v.listpath + " holds a figure its tag cannot print whole: " + why + "." + crlf + crlf +
                       "TAG NOT PRINTED: mend the line in the bar list.",
                   vbCritical, linetesttitle(v.currentline));
            ++v.unprintableskipped;
        }
        return false;
    }
    if (recutvariant() && line.rccode.view() == "R") return false;
    if (tagrunstate5 && r.markchoice != 3) {
        const bool nomark = isblank(line.mark.view());
        if (nomark && r.markchoice == 1) return false;
        if (!nomark && r.markchoice == 2) return false;
    }
    if (barcodesheetsrun) {
        if (!bendtypehasbcgeometry(line.typ.view())) return false;
        ++tagruncount2;
    }
    if (line.qty <= 0) {
        barline one = line;
        one.qty = 1;
        if (isrealbarline(one)) ++v.zeroqtylines;
    }
    return true;
}

void tagpass::tagloopfile() {
    v.printedlines.assign(1, barline{});
    v.firstprintedline = 0;
    if (cfg.sitecode101) {
        tagruncount = 0;
        tagrunbundles = 0;
        tagrunstate = false;
    }
    if (mastertagsmode && !r.firstpass) {
        mastertagorder();
        if (!r.ended) endoffile();
        return;
    }
    const auto last = static_cast<std::int32_t>(r.filelines.size()) - 1;
    for (;;) {
        for (std::int32_t cur = r.startline; cur <= last && !r.ended;) {
            v.currentline = static_cast<std::int16_t>(cur);
            barline& line = r.filelines[static_cast<std::size_t>(cur)];
            if (!linewanted(line)) {
                ++cur;
                continue;
            }
            ++tagrunlinecount;
            if (v.firstprintedline == 0) v.firstprintedline = v.currentline;
            linework();
            if (r.ended) return;
            if (sheetmode()) {
                if (!barcodesheetsrun) marklinetagged();
                ++cur;
            } else if (v.reprintwanted) {
                restartfile(true);
                cur = r.startline;
            } else {
                marklinetagged();
                if (cfg.sitecode101) v.printedlines.push_back(line);
                ++cur;
            }
        }
        if (r.ended) return;
        const bool halfpair = !sheetmode() && v.counters.pairstart == 0 && r.tagspass;
        if (halfpair) {
            aftertag();
            if (r.ended) return;
            if (v.reprintwanted) {
                restartfile(false);
                continue;
            }
        }
        break;
    }
    endoffile();
}

void tagpass::restartfile(bool fromline) {
    v.reprintwanted = false;
    v.counters.pairstart = 1;
    r.printed.restart(r.fileindex, v.talverntagpass);
    if (v.firstprintedline >= 1 && static_cast<std::size_t>(v.firstprintedline) < r.filelines.size())
        r.filelines[static_cast<std::size_t>(v.firstprintedline)].fab = "";
    v.counters.nexttagnumber = v.starttagnumber;
    v.counters.tagsprinted = 0;
    if (fromline) {
        tagrunbundles = 0;
        tagruncount = 0;
    }
}

void tagpass::marklinetagged() {
    if (!((r.tagspass && !v.talverntagpass) || v.markafterexport)) return;
    // A T mark says the line's tags were printed: a line that got none keeps its mark.
    if (!v.linehadtag) return;
    markline(v.currentline);
    const std::string date = datetommddyy(r.tagdate);
    currelline.datetagged = isblank(date) ? datetommddyy(system_date_text()) : date;
    currelline.lasttagnumber = static_cast<std::int16_t>(v.counters.tagsprinted);
}

void tagpass::markline(std::int16_t index) {
    if (index < 1 || static_cast<std::size_t>(index) >= r.filelines.size()) return;
    barline& line = r.filelines[static_cast<std::size_t>(index)];
    const bool known = std::any_of(v.marks.begin(), v.marks.end(), [index](const auto& m) { return m.first == index; });
    if (!known) v.marks.emplace_back(index, line.fab.str());
    line.fab = "T";
}

void tagpass::linework() {
    barline& line = r.filelines[static_cast<std::size_t>(v.currentline)];
    v.linehadtag = false;
    const tagfillrun fill = fillrun();
    taglinevalues values;
    const linestart start = linetagstart(fill, v.texts, line, r.tagfields, v.bundles, values);
    if (start == linestart::endrun) {
        endrun();
        return;
    }
    if (start == linestart::notag) {
        clearlinetagfields(r.tagfields, tagrunstate31);
        return;
    }
    taglineresult out;
    filltaglinefields(fill, v.texts, line, r.tagfields, values, out);

    // The first tag number and the weight of the line.
    const std::int32_t pieces = values.linepieces;
    const int style = cfg.installcode;
    if (v.counters.nexttagnumber >= 0) {
        settagfield(r.tagfields, 53, "");
        settagfield(r.tagfields, 32, tagnumbertext(v.counters.nexttagnumber, style));
    }
    const std::optional<double> known = taglineweight(pieces, out.lengthused, line);
    double weight = known.value_or(0);
    double pounds = app.imperialmode ? weight : weight * 2.2046;
    if (recutvariant()) {
        double other = weight;
        recutweight(line, pieces, weight, other);
        pounds = weight;
    }
    // In the job's own unit the line weighs what the bar list weighs it (a metric line's
    // kilograms as worked out, not turned into pounds and back, which is 6.6 ppm more).
    double display = v.unitsagree ? (app.imperialmode ? pounds : recutvariant() ? pounds * 0.4536 : weight)
                                  : (app.imperialmode ? pounds * 0.4536 : pounds);
    if (recutvariant()) {
        double other = display;
        recutweight(line, pieces, display, other);
    }

    // The bundles.
    std::vector<std::int32_t> bundles;
    bool onetag = false;
    if (tagrunprinted) {
        bundles = {v.masterpieces};
    } else if (style == 24) {
        bundles = {pieces};
    } else if (recutvariant() && cfg.hidelenmode && sametext(line.rccode.view(), "R")) {
        bundles = {0};
        onetag = true;
    } else {
        bundleline b;
        b.pieces = pieces;
        b.bendtype = out.bendtypetext;
        b.sizenumber = values.linesizenumber;
        b.rebar = rebarsizeonline(line);
        const auto mat = materialindex(line.szgr.view());
        b.materialperbundle = mat > 0 ? mattable[static_cast<std::size_t>(mat)].tagqtyperbundle : 0;
        b.talverntagpass = v.talverntagpass;
        b.straightpass124 = cfg.parmline124;
        b.taglen = line.taglen;
        b.tagstyle = style;
        b.linepounds = pounds;
        if (style == 4) {
            const double w4 = taglineweight(line.qty, line.taglen, line).value_or(0);
            b.style4pounds = app.imperialmode ? w4 : w4 * 2.2046;
        }
        b.evensplit = cfg.parmline17;
        if (known) {
            const std::int32_t length = style == 4 ? line.taglen : out.lengthused;
            b.poundsof = [&line, length](std::int32_t count) {
                const double w = taglineweight(count, length, line).value_or(0);
                return app.imperialmode ? w : w * 2.2046;
            };
        }
        bundles = splitbundles(b, v.bundles.limits, v.bundles.stock, v.straightrate);
    }
    std::vector<std::int32_t> copy(bundles.size() + 2, 0);
    for (std::size_t k = 0; k < bundles.size(); ++k) copy[k + 1] = bundles[k];

    linetags tags;
    tags.bundles = bundles;
    tags.pieces = pieces;
    tags.displayweight = known ? display : 0;
    tags.tagstyle = style;
    tags.poundsunit = weightunit(v.unitsagree ? 1 : 0) == "LB";
    tags.decimals = app.custswitch03 && app.metricmode && display < 10000;
    tags.hidecounts = cfg.parmline187;
    tags.hideweight = hidetagweights(r.tagspass) || !known;
    tags.lineindex = v.currentline;
    tags.linecount = static_cast<std::int32_t>(r.filelines.size()) - 1;
    tags.tagspass = r.tagspass;
    tags.reprintfirsttag = reprintfirsttag;
    tags.fab = line.fab.str();
    tags.groupselecton = cfg.askcodenumbers;
    tags.firstset = out.fieldset1;
    v.lastbendset = out.fieldset1;
    tags.secondset = out.fieldset2;
    if (bundles.size() > 1) bendfieldsfromtagfields(r.tagfields, out.lengthtext, tags.laterset);
    tags.summaryonly = r.summarytagsonly;
    tags.countbefore = countsbefore(style);
    tags.onetag = onetag;
    if (!rebarsizeonline(line)) tags.itemquantity = line.qty;
    if (recutvariant() && cfg.hidelenmode && isrecut(line)) {
        tags.recutweight = [&line, pieces](std::int32_t b) {
            double w = 0;
            double other = 0;
            recutweight(line, b < 1 || b >= pieces ? pieces : b, w, other);
            return " " + trimvalue(whole_part(w));
        };
    }

    passdrawer drawer(*this, line, values, copy);
    // A bent bar without a bend dimension its shape needs gets no bar code: its record would
    // hold a leg of length 0. A tag that should carry a record and has none prints "NO BAR
    // CODE"; the line is named once, whatever number of its tags did.
    // A text of its tags that fits its place nowhere, even at the smallest size, is named the
    // same way.
    barcodewithheld = {};
    barcodewithheld.lacksdimension = r.tagspass && lacksbenddimension(line);
    tagtextsunfitted = {};
    taglinebundles(tags, r.tagfields, v.counters, drawer);
    const withheldbarcodes account = barcodewithheld;
    const unfittedtagtexts unfitted = tagtextsunfitted;
    barcodewithheld = {};
    tagtextsunfitted = {};
    for (const std::string& said :
         {nobarcodemessage(account, trimvalue(v.currentline), trimvalue(line.typ.view()), trimvalue(line.mark.view())),
          unfittedtextmessage(unfitted, trimvalue(v.currentline), trimvalue(line.typ.view()),
                              trimvalue(line.mark.view()))}) {
        if (said.empty()) continue;
        playerrorsound();
        msgbox(said, vbExclamation, "Tag Printing");
    }
    if (!v.counters.documenttags) tagsprinted = 0;
    r.nexttagnumber = static_cast<std::int16_t>(v.counters.nexttagnumber);
    if (r.ended) return;
    clearlinetagfields(r.tagfields, tagrunstate31);
}

// --- Around each tag --------------------------------------------------------------------------

// The run's page request between tags: a tag drawn, the next starts a page. A sheet style
// turns its own pages at slot 1 (the dispatcher's page rule), so the run leaves them alone.
void tagpass::newpageifpending() {
    if (sheetmode() || tagsheetstyle(cfg.installcode)) return;
    if (r.tagspass && !labelprinterflag && !r.firstpass && tagpagepending) {
        tagpagepending = false;
        VSPrinter().newpage();
    }
}

void tagpass::aftertag() {
    try {
        satoendlabel();
    } catch (const labelport_error& e) {
        labelwritefailed(e.what());
        return;
    }
    settagpagepending();
    if (v.alignmentconfirmed) return;
    v.reprintwanted = false;
    if (labelprinterflag) return;
    const bool portknown = v.printerport >= 0 && v.printerport <= 10;
    const bool portaligned = portknown && v.alignedports[static_cast<std::size_t>(v.printerport)];
    if (!(r.fileindex == 1 || (v.talverntagpass && !portaligned))) return;
    int answer = vbNo;
    if (!sheetmode()) {
        if (cfg.asktagalignment) {
            // What was drawn so far goes to the printer before the question; the run goes on
            // in a new document.
            if (!finishdocument()) return; // the printer did not take the tags so far
            if (r.lastdocumentunprinted) {
                // A preview closed without printing its tag, or whose print failed (said): the
                // alignment cannot be judged from a tag that did not print. It is offered again;
                // No ends the run, no line of it marked.
                const std::string what = reprintfirsttag ? "The first tag" : "The first 2 tags";
                const std::string why = r.lastdocumentfailed ? "the printer or the PDF file did not take it"
                                                                  : "the preview was closed without printing it";
                if (msgbox(what + " did not print (" + why + ")." + crlf + crlf + "Print " +
                               (reprintfirsttag ? "it" : "them") + " again? No ends the run here; no line is marked "
                                                                     "as tagged.",
                           vbYesNo | vbQuestion, "Tag Alignment") == vbYes) {
                    startdocument();
                    v.reprintwanted = true;
                    return;
                }
                writebacklines();
                endrun();
                return;
            }
            startdocument();
            const std::string first = reprintfirsttag ? "Do you need to re-print the first tag ?"
                                                      : "Do you need to re-print the first 2 tags ?";
            answer = msgbox(first + crlf + crlf + "If tags are aligned, answering NO will print all tags without intervention",
                            vbYesNoCancel | vbQuestion | vbDefaultButton2, "Tag Alignment");
        } else {
            newpageifpending();
        }
    }
    if (answer == vbYes) {
        v.reprintwanted = true;
        return;
    }
    if (answer == vbNo) {
        if (portknown) v.alignedports[static_cast<std::size_t>(v.printerport)] = true;
        v.alignmentconfirmed = true;
        return;
    }
    // Cancel: the line of the tag printed is tagged (when its tags printed), the file written
    // back, the run ends.
    if (r.tagspass && !v.talverntagpass) markline(v.currentline);
    writebacklines();
    endrun();
}

// --- The end of a file ------------------------------------------------------------------------

void tagpass::blankpagesafterfile() {
    if (!r.tagspass) return;
    const bool last = r.fileindex >= r.filecount;
    const int n = last ? cfg.parmline98 : cfg.parmline97;
    const bool pending = tagpagepending;
    for (int i = 0; i < n; ++i) {
        tagpagepending = true;
        newpageifpending();
    }
    tagpagepending = pending;
}

void tagpass::endoffile() {
    // The counting pass of a two-pass run has no document to end or show.
    if (r.firstpass) return;
    const bool last = r.fileindex >= r.filecount;
    // A run previewed at its end shows its tag document (whose pages may print in reverse) or,
    // in the document-saving mode, saves it for another workstation.
    if (tagruncheck1) {
        if (last) {
            printcolourbandpage();
            tagprintpreview = cfg.parmline385;
            finishdocument();
            tagprintpreview = false;
        }
        return;
    }
    if (cfg.parmline411) {
        if (last) {
            const bool savedoc = app.custswitch04 && ucase(cfg.tagdocmode).find("TAGSSAVEDOC") != std::string::npos;
            bool& mode = savedoc ? tagprintmode : tagprintpreview;
            mode = true;
            const bool printed = finishdocument();
            mode = false;
            if (!printed) return;
        }
        if (tagrunprinted) mastertagsend();
        return;
    }
    if (barcodesheetsrun) {
        if (last && !finishdocument()) return;
        return;
    }
    if (r.tagspass && cfg.sitecode101) {
        settagfield(r.tagfields, 93, r.tagchars);
        newpageifpending();
        tagrunstate = true;
        sitetotalstags();
        tagrunstate = false;
    }
    if (r.tagspass) blankpagesafterfile();
    if (tagrunflag || cfg.parmline302 || tagrunstate5 || tagrunstate4 || last) {
        if (labelprinterflag) {
            closelabelport();
        } else {
            finishdocument();
        }
    }
}

// The totals tags of a file at site 101: the chart of the file's printed lines (counted as an
// estimate), then the uncoated totals tag and the epoxy one, each when tags of its kind printed.
void tagpass::sitetotalstags() {
    app.barlistingmode = false;
    app.estimatingmode = true;
    totalschartfromlines(v.printedlines, tagbundles, currentchartoptions(false));
    app.barlistingmode = true;
    app.estimatingmode = false;
    auto draw = [this] {
        tagsprinted = v.counters.documenttags;
        tagfieldarray f = r.tagfields;
        tagbendset b = v.lastbendset;
        try {
            if (installed_drawer)
                installed_drawer->drawtag(f, b, true);
            else
                printtagbystyle(f, b, true);
        } catch (const labelport_error& e) {
            labelwritefailed(e.what());
        }
    };
    if (tagrunbundles > 0) {
        draw();
        if (tagruncount > 0) {
            tagpagepending = true;
            newpageifpending();
        }
    }
    if (tagruncount > 0) {
        tagrunbundles = 0;
        draw();
        tagruncount = 0;
    }
}

// --- Writing the lines back -------------------------------------------------------------------

void tagpass::writebacklines() {
    if (cfg.parmline302 && cfg.installcode == 20) return;
    if (!(r.tagspass || v.markafterexport)) return;
    if (isblank(v.listpath) || v.listunread) return;
    // Test-tag lines are never written back.
    std::vector<barline> lines = r.filelines;
    if (r.testtags && lines.size() > v.filelinecount && v.filelinecount > 0) lines.resize(v.filelinecount);
    tagfilewriteback file{v.listpath, std::move(lines), curjobline, currelline, r.fileindex, std::move(v.marks)};
    v.marks.clear();
    if (!r.tagspass) {
        // A load list's marks after its export stand only when the export file took its rows.
        if (loadlistexportfailed()) return;
        if (r.printed.keepmarks(file)) writebacktagfiles({file}, false);
        return;
    }
    if (!labelprinterflag && VSPrinter().docstarted()) {
        // The file's tags are in the document still open: its lines are marked as tagged as
        // far as that document's pages print.
        r.printed.wait(std::move(file));
        return;
    }
    if (r.printed.keepmarks(file)) writebacktagfiles({file}, true);
}

bool tagpass::mergedtagsprinted() {
    const std::int32_t lost = r.printed.lost();
    if (lost == 0) return true;
    playerrorsound();
    msgbox((lost >= v.counters.tagsprinted ? std::string("No tag of the run printed")
                                           : trimvalue(lost) + " of the run's " + trimvalue(v.counters.tagsprinted) +
                                                 " tags did not print") +
               ": its bar lists are not marked as tagged.",
           vbExclamation, "Tag Printing");
    return false;
}

// --- The end of a stock run -------------------------------------------------------------------

void stockrunreleasenotes() {
    dtagstext = (trimvalue(dtagstext) + std::string(45, ' ')).substr(0, 45);
    for (int row = 1; row <= tagfiletable::rows; ++row) {
        const std::string name = trimvalue(tagfilelist(row, 1));
        if (isblank(name)) continue;
        std::vector<relline> rels;
        if (!fgetahrellst(leftchars(name, 3), rels).ok) continue;
        for (std::size_t i = 1; i < rels.size(); ++i) {
            if (!sametext(rels[i].Releasenumber.view(), name)) continue;
            relline rel = rels[i];
            rel.notes[8] = dtagstext.substr(0, 15);
            rel.notes[9] = dtagstext.substr(15, 15);
            rel.notes[10] = dtagstext.substr(30, 15);
            rel.datetagged = datetommddyy(system_date_text());
            relline header;
            fgetahbarlstheaderonly(name, curjobline, header);
            currelline = rel;
            const store_result result = updatejobmastotalsforcurrel();
            if (!result.ok) msgbox(name + ": " + result.error, vbCritical, "Tag Printing");
            break;
        }
    }
}

// --- The summary ------------------------------------------------------------------------------

std::string tagsummarytext(const tagsummarycounts& c) {
    std::string text;
    auto line = [&text](const std::string& label, std::int32_t n) { text += label + signedtext(n) + "\r\n"; };
    if (c.style4) line("DORWICK SUPPLY RUNS =", c.supplyruns);
    line("RECORDS SCANNED =", c.recordsscanned);
    if (c.printingfailed)
        text += "TAGS PRINTED = 0  (the printer or the PDF file did not take them)\r\n";
    else if (c.printingcancelled)
        text += "TAGS PRINTED = 0  (Operator cancelled printing)\r\n";
    else
        line("TAGS PRINTED =", c.tagsprinted);
    if (c.style4) {
        const std::int32_t own = std::min(c.talverntagsprinted, c.tagsprinted);
        line("TALVERN TAGS PRINTED =", own);
        line("CUSTOMER TAGS PRINTED =", c.tagsprinted - own);
    }
    if (c.recutskipped > 0) line("ERROR: RECUTTING TAGS SKIPPED =", c.recutskipped);
    if (c.unworkedskipped > 0) line("ERROR: LINES WITHOUT A LENGTH, TAGS SKIPPED =", c.unworkedskipped);
    if (c.unprintableskipped > 0)
        line("ERROR: LINES WITH FIGURES A TAG CANNOT PRINT, TAGS SKIPPED =", c.unprintableskipped);
    if (c.zeroqtylines != 0) line("ERROR: Line(s) with Quantity Zero =", c.zeroqtylines);
    return text;
}

std::string tagpass::runsummarytext() const {
    tagsummarycounts c;
    c.style4 = tagrunstate4;
    c.supplyruns = v.supplyruns;
    c.recordsscanned = v.recordsscanned;
    // Only the tags a printer or a PDF file took count; a run whose tags none took says so.
    c.tagsprinted = std::max(0, v.counters.tagsprinted - r.printed.lost());
    c.printingcancelled = v.counters.tagsprinted > 0 && c.tagsprinted == 0;
    c.printingfailed = c.printingcancelled && r.printed.lostfailed() > 0;
    c.talverntagsprinted = std::max(0, v.talverntagsprinted - r.printed.losttalvern());
    c.recutskipped = v.recutskipped;
    c.unworkedskipped = v.unworkedskipped;
    c.unprintableskipped = v.unprintableskipped;
    c.zeroqtylines = v.zeroqtylines;
    return tagsummarytext(c);
}

void tagpass::runsummary() {
    const std::string text = runsummarytext();
    if (r.tagspass) msgbox(text, vbOKOnly, "Tag Printing");
}

namespace {

// The tags of a file printed but its bar list could not be written: the lines whose tags
// printed are named, so that nobody prints them a second time.
void saytagsprintedunmarked(const tagfilewriteback& f, const std::string& error) {
    std::vector<std::int16_t> printed;
    // The marks still standing after the ledger took back those of tags that did not print.
    for (const auto& [line, before] : f.marks)
        if (line >= 1 && static_cast<std::size_t>(line) < f.lines.size() &&
            istcode(f.lines[static_cast<std::size_t>(line)].fab.view()))
            printed.push_back(line);
    std::sort(printed.begin(), printed.end());
    printed.erase(std::unique(printed.begin(), printed.end()), printed.end());
    std::string lines;
    for (std::size_t i = 0; i < printed.size() && i < 20; ++i)
        lines += (i == 0 ? "" : i + 1 == printed.size() ? " and " : ", ") + std::to_string(printed[i]);
    if (printed.size() > 20) lines += " and " + std::to_string(printed.size() - 20) + " more";
    const std::string which = printed.empty() ? std::string("The tags of ") + f.path
                                              : std::string(printed.size() == 1 ? "The tags of line " : "The tags of lines ") +
                                                    lines + " of " + f.path;
    playerrorsound();
    msgbox(which + " printed, but the bar list could not be written: " + error + ".\r\n\r\n" +
               (printed.size() == 1 ? "That line is" : "Those lines are") +
               " not marked as tagged (\"T\"): mark them, or leave them out of the next run, so that their tags do "
               "not print twice.",
           vbCritical, "Tag Printing");
}

} // namespace

void writebacktagfiles(const std::vector<tagfilewriteback>& files, bool totals) {
    const jobline job = curjobline;
    const relline rel = currelline;
    for (const tagfilewriteback& f : files) {
        curjobline = f.job;
        currelline = f.rel;
        const store_result result = writefile(f.path, f.lines, totals);
        if (!result.ok) saytagsprintedunmarked(f, result.error);
    }
    curjobline = job;
    currelline = rel;
}

} // namespace tlv
