/*
 * Fills the tag fields that are the same for a whole release or a whole bar line, before single
 * tags are made. loadreleasetexts collects the job's texts, releaseheaderfields writes them to the
 * fields and loads the bundling limits, and linetagstart adds what belongs to one line. Its result
 * tells the caller to end the run, skip the line or go on to tags. The steps share `texts`, whose
 * material code the header step may replace by a two-letter one that the line step reads. The
 * installation code picks many of the branches.
 */
#include "tags/tagheader.h"

#include "barlist/linecategories.h"
#include "barlist/linevalues.h"
#include "bending/bendtypecodes.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/listname.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/dialogs.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "tags/tagtexts.h"

namespace tlv {

namespace {

bool state4() { return cfg.installcode == 4; }
bool state5() { return cfg.installcode == 5; }
bool state31() {
    const int c = cfg.installcode;
    return c == 10 || c == 31 || c == 32 || c == 40;
}

// The coating text of codes 4 and 5 by the first character of the material code.
std::string customer_coating_text(char c) {
    // The character is compared as it stands, so a small letter gives an empty text.
    switch (c) {
    case 'B': return "BLACK";
    case 'G': return "GALVANIZED";
    case 'S': return "STAINLESS";
    case '1': return "10 MIL EPOXY";
    case '7': return "7 MIL EPOXY";
    default: return {};
    }
}

std::string two_letter_code31(const std::string& c) {
    // The whole code is compared, so that "IP" is told from other codes. It has to come in upper
    // case. An unknown code gives two blanks, not an empty text.
    if (c == "B") return "  ";
    if (c == "G") return "GA";
    if (c == "S") return "SS";
    if (c == "P") return "PB";
    if (c == "IP") return "IP";
    if (c == "F") return "FS";
    if (isepoxycoating(c)) return "EP";
    return "  ";
}

std::string two_letter_code38(char c) {
    // Only the first character counts, so a result fed in again gives itself: "GA" stays "GA" and
    // "EP" stays "EP".
    switch (c) {
    case 'G': return "GA";
    case 'P': return "PB";
    case 'F': return "FS";
    case 'E':
    case '1':
    case '7': return "EP";
    default: return "  ";
    }
}

std::string without_blanks(std::string_view text) {
    std::string s;
    for (char c : text)
        if (c != ' ') s += c;
    return s;
}

void load_bundling(const tagfillrun& run, const releasetexts& texts, tagbundlelimits& bundles) {
    std::string name = "default";
    const std::string& job = texts.jobnumber;
    // The job number becomes part of a path, so it is tested before the path is built. When a test
    // fails or the job has no file, the name stays "default".
    if (!run.nocustombundling && !isblank(job) && is_safe_file_name(job)) {
        const std::string path = bundlingfilepath(job);
        if (!path.empty() && fileexists(path)) name = job;
    }
    loadbundlinglimits(name, bundles.limits, bundles.stock);
}

std::int16_t mesh_size_number(const std::string& size) {
    const std::string s = ucase(trimvalue(size));
    // The full names come first, because the first-letter tests below would give "RW2.9" 23
    // instead of 19.
    if (s == "RW2.9") return 19;
    if (s == "SW2.9") return 20;
    if (s == "RW1.4") return 21;
    if (s == "SW1.4") return 22;
    if (!s.empty() && s.front() == 'R') return 23;
    if (!s.empty() && s.front() == 'S') return 24;
    return 0;
}

} // namespace

releasetexts loadreleasetexts() {
    const jobrelheader h = getjobrelheader();
    releasetexts t;
    t.customer = h.customer;
    t.jobname = h.jobname;
    t.materialusage = h.materialusage;
    // Taken from the current job line, unlike the other texts, which come from the header.
    t.jobnumber = trimvalue(curjobline.Jobnumber);
    t.releasename = h.releasenumber;
    t.drawingnumber = h.dwgno;
    t.grade = h.grade;
    t.materialcode = h.matcode;
    return t;
}

bool releaseheaderfields(const tagfillrun& run, releasetexts& texts, tagfieldarray& fields,
                         tagbundlelimits& bundles) {
    settagfield(fields, 6, texts.customer);
    settagfield(fields, 7, texts.jobname);
    settagfield(fields, 8, texts.materialusage);
    // clearlinetagfields can keep field 11 from line to line, so it is emptied here for a new
    // release.
    if (state31()) settagfield(fields, 11, "");
    if (state4() || state5()) {
        const std::string code = trimvalue(texts.materialcode);
        std::string text = code.empty() ? std::string() : customer_coating_text(code.front());
        // Only a tags pass of code 4 stops here. Fields 6 to 8 are already set by then, but the
        // bundling limits are not loaded.
        if (state4() && run.tagspass && isblank(text)) {
            msgbox("MUST TERMINATE TAGS BECAUSE THE MATERIAL CODE IS INVALID (B,G,1,7)", vbOKOnly, "");
            return false;
        }
        // Centres the text in 18 characters: "BLACK" has 5, so (18 - 5) / 2 gives 6 blanks before
        // it. The size test keeps the unsigned subtraction from wrapping.
        const std::size_t lead = text.size() < 18 ? (18 - text.size()) / 2 : 0;
        settagfield(fields, 10, std::string(lead, ' ') + text);
    }
    if (state31()) {
        const std::string code = two_letter_code31(ucase(trimvalue(texts.materialcode)));
        settagfield(fields, 10, code);
        texts.materialcode = code;
    } else if (cfg.installcode == 38 && !state4() && !state5()) {
        const std::string code = two_letter_code38(texts.materialcode.empty() ? ' ' : texts.materialcode.front());
        settagfield(fields, 10, code);
        // Written back because linetagstart prints this code on lines without a coating of their
        // own.
        texts.materialcode = code;
    }
    load_bundling(run, texts, bundles);
    return true;
}

linestart linetagstart(const tagfillrun& run, releasetexts& texts, barline& line, tagfieldarray& fields,
                       tagbundlelimits& bundles, taglinevalues& values) {
    // In a master tag order the release fields are filled again for each line, so a bad material
    // code can end the run in the middle of the list.
    if (run.mastertagorder) {
        if (!releaseheaderfields(run, texts, fields, bundles)) return linestart::endrun;
        settagfield(fields, 42, run.tagrunletter + trimvalue(run.masterbundle));
    }
    // Changes the caller's line, so later steps see the cut length too: a tag length of 0 with a
    // cut length of 240 becomes 240. It stays 0 only when both are 0.
    if (line.taglen == 0 && line.cutlen != 0) line.taglen = line.cutlen;
    if (isbentline(line)) {
        linedimsprintorder(true, line, values.dims);
    } else {
        // Without this a straight bar would carry the dimensions of the bent line before it.
        values.dims = newtagdimensions();
    }
    if (line.qty == 0) return linestart::notag;
    if (materialindex(line.szgr) == 0 && sizetableindex(line.szgr) == 0) return linestart::notag;
    if (cfg.installcode == 38) {
        // clearlinetagfields leaves field 10 alone, so the coating of the line before has to be
        // removed here. The line's own coating then goes before the release's.
        settagfield(fields, 10, "");
        if (isblank(line.ep)) {
            if (!sametext(texts.materialcode, "B")) settagfield(fields, 10, texts.materialcode);
        } else {
            const std::string ep = trimvalue(line.ep);
            settagfield(fields, 10, isepoxycoating(ep) ? "EP" : ep);
        }
    }
    if (run.talverntagpass && !isbentline(line)) return linestart::notag;
    // A global, set only for lines that get this far; a skipped line leaves it as it was.
    tagrunflag2 = sametext(line.typ, "35") && line.dim[8] == 0;
    settagfield(fields, 1,
                cfg.installcode == 6 || cfg.installcode == 23 ? texts.releasename : relnamesuffix(texts.releasename));
    settagfield(fields, 37, texts.jobnumber);
    values.linepieces = line.qty;
    if (run.customeroske || state5()) {
        // Reset for each line under these two conditions; otherwise this function leaves the recut
        // quantity untouched.
        values.recutquantity = 0;
        if (isrecutline(line) && cfg.hidelenmode) {
            // The full quantity is saved before the pieces are changed. With quantity 10 and k9 4,
            // the recut quantity is 10 and the pieces 4, or 0 when the code is "R". The line's own
            // quantity stays.
            values.recutquantity = values.linepieces;
            values.linepieces = line.rccode.view() == "R" ? 0 : line.k9;
        }
    }
    std::string size, name, grade;
    sizenamegrade(line.szgr, texts.grade, size, name, grade);
    settagfield(fields, 36, grade);
    settagfield(fields, 66, trimvalue(line.detlabel));
    settagfield(fields, 67, trimvalue(line.comment));
    // Tested first, since an alternate size is a rebar size too and would otherwise get the "#" or
    // label form and the conversion to an imperial number.
    if (rebarsizeonline(line) && altsizeonline(line)) {
        settagfield(fields, 3, size);
        values.linesizenumber = sizenumberfromtext(size);
    } else if (rebarsizeonline(line)) {
        if (app.parmsossizemode) {
            settagfield(fields, 3, "#" + without_blanks(dropg40g60(size)));
        } else {
            // Styles 10, 31, 32 and 40 label an imperial size with its metric one ("4/13mm").
            // A job in metric sizes gets its own size alone: its label form would put the
            // imperial bar number first ("4/13mm" of 13), and the tag prints that part as the
            // size. Preference line 18 is the shop's own choice of form and is kept.
            const bool styleform =
                app.imperialsizes && ((cfg.installcode == 32 && !app.custswitch53) || (run.tagspass && state31()));
            const bool form = cfg.sizelabelform || styleform;
            settagfield(fields, 3, sizelabelformode(size, form ? 1 : 0));
            // Replaces the label just set when the name is shorter than 8 characters and has no
            // "GR" in either case.
            if (cfg.installcode == 7 && ucase(name).find("GR") == std::string::npos && name.size() < 8)
                settagfield(fields, 3, trimvalue(name));
        }
        // Runs after the forms above, because it adds to whatever they left: "#5" becomes "#5B".
        if (cfg.installcode == 13 && sametext(texts.grade, "B60"))
            settagfield(fields, 3, trimvalue(tagfield(fields, 3)) + "B");
        // Read from the size and not from field 3, which may hold a label of two sizes. A metric
        // job's number is then converted, so a regular rebar's number is imperial.
        values.linesizenumber = sizenumberfromtext(size);
        if (!app.imperialsizes) values.linesizenumber = imperialnumberofsize(values.linesizenumber);
    } else {
        values.linesizenumber = ismeshline(line) ? mesh_size_number(size) : 0;
        // After the length step above, a tag length of 0 means the line has no cut length either;
        // code 1 then shows the name instead of the size.
        settagfield(fields, 3, cfg.installcode == 1 && line.taglen == 0 ? trimvalue(name) : size);
    }
    return linestart::tag;
}

} // namespace tlv
