// The text-report printers.
#include "printing/printtext.h"

#include "common/colour.h"
#include "common/files.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/printsettings.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "platform/drives.h"
#include "platform/printdoc.h"
#include "printing/frmprinterdialogbox.h"
#include "printing/fvsp.h"
#include "printing/printoutname.h"
#include "store/letterheads.h"
#include "store/wholefile.h"

#include <QImage>
#include <QString>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace tlv {

namespace {

constexpr char formfeed = '\x0C';
constexpr std::string_view marker_tag = "~~LLLC";
constexpr std::string_view load_list_title = "LOAD LIST FOR RECENTLY PRINTED TAGS";

// How one of the two printers lays its lines out.
struct report_layout {
    double depth = textreportdepth;
    std::int32_t x = 360;      // where each line starts (twips): the left margin, a quarter inch
    std::int16_t slotcount = 80;   // character slotcount per line
    float width = 8;           // inches the slotcount are spread over
    double ruleright = 78;     // right edge of the frames, tenths of an inch
    bool loadlist = false;     // the symbol step at the first page break, the logo
};

struct rule_choice {
    bool ruleeveryline = false;
    bool drawrules = false;
    std::int16_t firstrulerow = 0;
};

// The load-list symbol: the marker lines of the file and the symbol printed from them.
class symbol_marks {
public:
    explicit symbol_marks(bool on) : on_(on) {}

    // A marker line's text after "~~LLLC". The first of the file is taken at once, a later
    // one waits for the next symbol step.
    void marker(std::string_view text) {
        if (!seen_) {
            seen_ = true;
            if (on_) parse(text);
            step();
            return;
        }
        pending_ = std::string(text);
    }
    bool seen() const { return seen_; }

    // Takes a pending marker and prints the symbol, when there is one.
    void step() {
        if (!on_) return;
        if (pending_) {
            parse(*pending_);
            pending_.reset();
        }
        if (isblank(loadlistsymbol)) return;
        const std::string& s = loadlistsymbol;
        if (s.size() > 4) {
            printtextatkeepfont(s, 58, 12, 24, 0);
        } else if (s.size() >= 3) {
            printtextatkeepfont(s, 64, 12, 24, 0);
        } else if (isblank(loadlistcolour1) && isblank(loadlistcolour2)) {
            printtextatkeepfont(s, 68, 11.25, 42, 0);
        } else if (s.size() == 1 || sametext(loadlistcolour1, loadlistcolour2)) {
            printtextatkeepfont(s, 68, 11.25, 42, printcolourvalue(loadlistcolour1));
        } else {
            printtextatkeepfont(s.substr(0, 1), 66, 11.25, 42, printcolourvalue(loadlistcolour1));
            printtextatkeepfont(s.substr(s.size() - 1), 71, 11.25, 42, printcolourvalue(loadlistcolour2));
        }
        resetprintfont();
        printdoc& d = VSPrinter();
        d.set_fontname(cfg.printfontname);
        d.set_fontsize(cfg.printfontsize);
    }

private:
    // "symbol,colour1,colour2". A part is taken only up to a comma that is there; what is
    // after the last comma is the second colour.
    static void parse(std::string_view m) {
        loadlistsymbol.clear();
        loadlistcolour1.clear();
        loadlistcolour2.clear();
        std::string rest(m);
        if (rest.size() <= 1) return;
        auto take = [&rest](std::string& into) {
            const size_t comma = rest.find(',');
            if (comma == std::string::npos) return;
            into = rest.substr(0, comma);
            rest = rest.substr(comma + 1);
        };
        take(loadlistsymbol);
        if (rest.size() <= 1) return;
        take(loadlistcolour1);
        if (rest.size() <= 1) return;
        loadlistcolour2 = trimvalue(rest);
    }

    bool on_;
    bool seen_ = false;
    std::optional<std::string> pending_;
};

// The logo of load lists (preference lines 194 to 196) at the top of the page.
void drawlogo(const QImage& logo) {
    VSPrinter().drawpicture(logo, (3.8 - cfg.logowidth * 0.41) * 1440, 0, cfg.logowidth * 0.9 * 1440,
                            cfg.logoheight * 0.82 * 1440);
}

QImage loadlogo() {
    const native_path p = resolve_path(putcompanyindexinname(cfg.logofile));
    QImage img;
    if (p.ok) img.load(QString::fromStdString(p.path.string()));
    return img;
}

// Lays the lines of the file out on the started document. `logo` is drawn at each load-list
// title when it holds a picture.
void printlines(std::string_view path, const report_layout& layout, const rule_choice& rules, std::int16_t pagelimit,
                symbol_marks& marks, const QImage& logo) {
    const file_bytes file = read_whole_file(path);
    if (file.status != read_status::ok) return;
    printdoc& d = VSPrinter();
    bool pendingbreak = false;
    bool pageinked = false; // a line with text stands on this page
    int breaks = 0;
    int linecount = 0;
    double y = 0; // where the last printed line stands
    for (const std::string& line : split_file_lines(file.bytes)) {
        const size_t at = line.find(marker_tag);
        if (at != std::string::npos) {
            marks.marker(std::string_view(line).substr(at + marker_tag.size()));
            continue;
        }
        std::string content = replaceall(line, std::string(1, formfeed), "");
        const bool blank = isblank(content);
        // A form feed before the text breaks the page before this line; one after the text
        // (or a line of only form feeds) makes this line the last of its page.
        const size_t firsttext = line.find_first_not_of(formfeed);
        const bool leadingff = !blank && firsttext > 0;
        const bool trailingff = firsttext == std::string::npos ? line.find(formfeed) != std::string::npos
                                                               : line.find(formfeed, firsttext) != std::string::npos;
        if (!blank && (pendingbreak || (leadingff && pageinked))) {
            pendingbreak = false;
            ++breaks;
            if (breaks == 1 && layout.loadlist && isblank(tagrunshipperno)) marks.step();
            if (breaks >= pagelimit) break;
            d.newpage();
            d.set_currentx(0);
            d.set_currenty(0);
            y = 0;
            linecount = 0;
            pageinked = false;
            marks.step();
        }
        if (y > layout.depth || trailingff) pendingbreak = true;
        ++linecount;
        const int row = linecount + 2;
        if (!blank) {
            y = row * 240.0;
            d.set_currentx(layout.x);
            d.set_currenty(y);
            if (!logo.isNull() && content.find(load_list_title) != std::string::npos) {
                drawlogo(logo);
                content = replaceall(content, load_list_title, std::string(load_list_title.size(), ' '));
                content = "  LOAD LIST" + content.substr(0, 12) + (content.size() > 22 ? content.substr(22) : "");
            }
            printspacedtext(rtrimnul(content), layout.x, static_cast<std::int32_t>(y), layout.slotcount, layout.width);
            pageinked = true;
        }
        if (rules.drawrules && row >= rules.firstrulerow &&
            (rules.ruleeveryline ? !blank : row % 2 == 0))
            drawreportline(rules.ruleeveryline, static_cast<std::int16_t>(row), layout.x / 144.0,
                           layout.ruleright + layout.x / 144.0);
    }
}

// The printer dialog's values both printers set before showing it.
void dialogvalues(std::string_view orientationtitle) {
    printername = VSPrinter().device();
    printaskorientation = false;
    printcancelled = false;
    printaskcopies = true;
    printcopies = 1;
    printtitle = std::string(orientationtitle);
    printshowfont = true;
}

std::string fonttext(std::string_view name, double size) {
    return std::string(name) + "  " + numtext(size) + " Point";
}

void clearsymbol() {
    loadlistsymbol.clear();
    loadlistcolour1.clear();
    loadlistcolour2.clear();
}

} // namespace

void printtextreportfile(bool ruleeveryline, bool drawrules, std::int16_t firstrulerow, bool askfirst,
                         std::string_view path, std::string_view title, std::int16_t pagelimit, bool docstarted,
                         bool keepdocopen, bool loadlistmarks) {
    bool logoon = false;
    bool kept = false;
    if (askfirst) {
        if (!askproceed(title)) {
            printcancelled = true;
            clearsymbol();
            return;
        }
        dialogvalues("Portrait Printout");
        if (ucase(title).find("LOADLIST PRINTING") != std::string::npos) {
            logoon = cfg.parmline512 && fileexists(putcompanyindexinname(cfg.logofile));
            if (cfg.printcopiesdefault > 1) printcopies = cfg.printcopiesdefault;
        }
        printtitle = "Portrait Printout";
        printfont = fonttext(cfg.printfontname, cfg.printfontsize);
        showprinterdialog();
        if (printcancelled) {
            clearsymbol();
            return;
        }
        keepprintsettings(true);
        kept = true;
        setprintcopies(printcopies);
    }
    printdoc& d = VSPrinter();
    if (!docstarted) {
        nameprintout(title);
        d.set_orientation(0);
        d.set_margintop(0);
        d.set_marginright(0);
        d.set_marginbottom(0);
        d.set_marginleft(360);
        setpaperbinfromsetup();
        d.set_fontname(cfg.printfontname);
        d.set_fontsize(cfg.printfontsize);
        setpaperletter();
        d.set_preview(cfg.parmline168);
        d.startdoc();
    }
    symbol_marks marks(loadlistmarks);
    report_layout layout;
    layout.loadlist = true;
    printlines(path, layout, {ruleeveryline, drawrules, firstrulerow}, pagelimit, marks,
               logoon ? loadlogo() : QImage());
    // The symbol the caller left, when the file carried none.
    if (!marks.seen()) marks.step();
    if (!keepdocopen) {
        VSPrinter().enddoc();
        if (cfg.parmline168) showFVSP();
    }
    if (kept) keepprintsettings(false);
    clearsymbol();
}

void printtextreport(bool ruleeveryline, bool drawrules, std::int16_t firstrulerow, std::string_view path,
                     std::string_view title, std::int16_t pagelimit) {
    printtextreportfile(ruleeveryline, drawrules, firstrulerow, true, path, title, pagelimit, false, false, false);
}

namespace printtextparts {

// The size the wide printer's characters take: the asked one, or smaller (in quarter points)
// when a character of it would be wider than its slot, so that neighbours never overprint.
double fittingfontsize(printdoc& d, double asked, std::int16_t slotcount, float linewidth) {
    if (slotcount < 1) return asked;
    const double slot = static_cast<double>(linewidth) * 1440 / (slotcount + 1);
    d.set_fontsize(asked);
    const double widest = d.textwidth("W");
    if (widest <= slot) return asked;
    return std::floor(asked * slot / widest * 4) / 4;
}

} // namespace printtextparts

void printwidetextreport(std::string_view path, std::string_view title, std::int16_t pagelimit, std::int16_t slotcount,
                         float fontsize, bool, float linewidth, bool, bool drawrules, std::int16_t firstrulerow,
                         bool ruleeveryline, bool) {
    if (!askproceed(title)) return;
    dialogvalues("Landscape Printout");
    nameprintout(title);
    const double asked = fontsize == 0 ? 9.75 : static_cast<double>(fontsize);
    printdoc& d = VSPrinter();
    // The lines are set one character a slot: they print in the printouts' font (a fixed-pitch
    // one at the installation), not in whatever font the document was left in, whose narrow
    // letters would stand apart in their slots.
    if (!isblank(cfg.printfontname)) d.set_fontname(cfg.printfontname);
    const double size = printtextparts::fittingfontsize(d, asked, slotcount, linewidth);
    d.set_fontsize(size);
    printfont = fonttext(d.fontname(), d.fontsize());
    showprinterdialog();
    if (printcancelled) return;
    keepprintsettings(true);
    setprintcopies(printcopies);
    printdoc& doc = VSPrinter();
    doc.set_orientation(1);
    doc.set_margintop(0);
    doc.set_marginright(0);
    doc.set_marginbottom(0);
    // A quarter inch, as the portrait printer: at 0.2 inch the first letters stood inside the
    // paper's unprintable edge.
    doc.set_marginleft(360);
    setpaperbinfromsetup();
    doc.set_fontsize(size);
    setpaperletter();
    doc.set_preview(cfg.parmline168);
    doc.startdoc();
    report_layout layout;
    layout.depth = widetextreportdepth;
    layout.x = static_cast<std::int32_t>(doc.marginleft());
    layout.slotcount = slotcount;
    layout.width = linewidth;
    layout.ruleright = 103;
    symbol_marks nomarks(false);
    printlines(path, layout, {ruleeveryline, drawrules, firstrulerow}, pagelimit, nomarks, QImage());
    VSPrinter().enddoc();
    if (cfg.parmline168) showFVSP();
    keepprintsettings(false);
}

} // namespace tlv
