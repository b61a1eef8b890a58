// The Production Report: the run, the gathering of the chosen jobs' bar lines into the totals
// by size, the tag-batch figures and the four tables of the report text.
#include "jobreports/prodreport.h"

#include "barlist/linecategories.h"
#include "bvbs/bcnotes.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/fixedwidth.h"
#include "common/formshow.h"
#include "common/lengthconv.h"
#include "common/lengthtext.h"
#include "common/listname.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/frmjobmaster.h"
#include "jobs/jobselection.h"
#include "platform/busypointer.h"
#include "platform/dialogs.h"
#include "printing/printtext.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"
#include "tags/tagbundles.h"
#include "weights/lineweight.h"
#include "weights/reportfile.h"

#include <algorithm>
#include <cmath>

namespace tlv {

namespace prodreportparts {

// The same eleven sizes that countedsize lets through. layout prints one row for each entry here,
// so a size added only to countedsize would go into the Totals row with no row of its own.
constexpr int sizes[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 18};
constexpr const char* defaultbreaks = "30,35,40,45,50,55";

// Gate for addline, which uses the size as a row of totals and as an index into the seen flags. It
// also keeps row 20 free for the totals.
bool countedsize(int size) {
    return (size >= 3 && size <= 11) || size == 14 || size == 18;
}

// A name from a record as one file name in its folder, or "" when it cannot be one.
std::string plainname(const std::string& name) {
    // The safety check runs on the name as given, while the trimmed text is what comes back. A
    // colon is refused separately because on Windows it can name a drive or a stream rather than a
    // plain file.
    const std::string t = trimvalue(name);
    if (t.empty() || !is_safe_file_name(name) || t.find(':') != std::string::npos) return "";
    return t;
}

// The trimmed text right-aligned in 8 characters from column `col`.
void right8(std::string& line, int col, std::string_view text) { putat(line, col, rightaligned(trimvalue(text), 8)); }

// A cell whose value (without "%") is 0 prints as "-".
std::string dashrule(const std::string& text) { return val(replaceall(text, "%", "")) == 0 ? "-" : text; }

// 1 of 4 gives "25.0%". A whole of zero or below, which RS releases can bring about by
// subtracting, gives empty text instead of a division, and dashrule then decides how the cell
// prints.
std::string percent(double part, double whole) {
    return whole > 0 ? formatnumber(part * 100 / whole, "###.0") + "%" : std::string();
}

// First column of a text centred on the 75-column line: 25 characters start at column 25. A text
// too long for the line would give zero or less and is held at column 1.
int centred(std::size_t length) { return std::max(1, (75 - static_cast<int>(length)) / 2); }

} // namespace prodreportparts

namespace prp = prodreportparts;

// The count is checked first, then every piece by itself, and only then the order.
bool prodreport::breaksaccepted(const std::vector<std::string>& pieces) {
    if (pieces.size() != 6) return false;
    // Each break read whole: "20x" is no break, never 20 feet.
    for (const std::string& p : pieces)
        if (!outsidecountfault(p).empty()) return false;
    // outsidecount can be dereferenced here because every piece has passed outsidecountfault
    // above. The rise must be strict, so 30,30 is refused; addline relies on it, taking the first
    // range whose upper limit holds the bar.
    for (std::size_t k = 1; k < pieces.size(); ++k)
        if (!(*outsidecount(pieces[k]) > *outsidecount(pieces[k - 1]))) return false;
    return true;
}

// The loop ends only with an accepted answer, and a blank answer counts as the default breaks.
// Call it before prodbody, since readbreaks takes its seven ranges from breaklist.
void prodreport::askbreaks() {
    std::string& kept = *c_.lengthbreaktext;
    if (isblank(kept)) kept = prp::defaultbreaks;
    for (;;) {
        std::string a = inputbox("Enter 6 length breaks in whole feet\r\n\r\n(separate with commas)",
                                 "Production Report 7 Length Breaks", kept);
        if (isblank(a)) a = prp::defaultbreaks;
        // Stored before it is checked, through the reference into the screen's own string, so a
        // refused answer is offered again for correction and an accepted one is there at the next
        // run.
        kept = a;
        std::vector<std::string> split(21);
        int count = 0;
        splittext(',', a, split, count);
        std::vector<std::string> pieces;
        for (int k = 1; k <= count && k < static_cast<int>(split.size()); ++k)
            pieces.push_back(split[static_cast<std::size_t>(k)]);
        if (count >= static_cast<int>(split.size())) pieces.push_back(""); // more than fit: never six
        if (breaksaccepted(pieces)) {
            // Slot 0 is a filler, so break k stands at index k, as readbreaks and layout expect.
            breaklist.assign(1, std::string());
            breaklist.insert(breaklist.end(), pieces.begin(), pieces.end());
            return;
        }
        // A break that is no whole number is said; six rising breaks are asked again.
        for (const std::string& p : pieces)
            if (const std::string why = outsidecountfault(p); !why.empty()) {
                // Only the first faulty piece is reported. A wrong number of pieces, or breaks
                // that do not rise, get just the sound below before the prompt returns.
                saytypedvaluerefused("length break", p, why, "whole feet");
                break;
            }
        playerrorsound();
    }
}

// The letters are tested before the number, so a type such as "26T" is category 3 although 26
// alone is category 4. Any other type that is not blank, "17" for example, falls through to 2.
int prodreport::bundlecategory(std::string_view typ) {
    const std::string t = ucase(trimvalue(typ));
    if (t.empty()) return 1;
    if (t.find('S') != std::string::npos || t.find('T') != std::string::npos) return 3;
    const double n = val(t);
    if (n == 15 || n == 25 || n == 26) return 4;
    return 2;
}

// Limits are settled in three steps: 200 pieces and 3000 pounds by default, then the loaded row
// for this size and category if it has a piece limit, then a stock rate for the tag length if
// there is one. Although const, the method rewrites the mutable stock_ table on the way.
prodreport::bundlecount prodreport::bundlesofline(const barline& line, int size, double pounds) const {
    const int category = bundlecategory(line.typ.view());
    double maxpieces = 200, maxpounds = 3000;
    bool stockrate = false;
    if (bundlelimits(size, 1, category) != 0) {
        maxpieces = bundlelimits(size, 1, category);
        maxpounds = bundlelimits(size, 2, category);
        if (maxpounds < 1) maxpounds = 3000;
        // The table holds this size's row of the stock bundles and zeros elsewhere.
        if (stockrow_ >= 0 && stockrow_ != size) stock_[static_cast<std::size_t>(stockrow_)] = {};
        // The row is copied afresh even when the size is the same as last time, because
        // loadbundles may have loaded another job's table in between. A size above 18 copies
        // nothing and leaves stockrow_ at -1, so there is no row to clear on the next call.
        stockrow_ = -1;
        for (int k = 1; k <= 5 && size <= 18; ++k) {
            stock_[static_cast<std::size_t>(size)][1][static_cast<std::size_t>(k)] = stockbundles(size, 1, k);
            stock_[static_cast<std::size_t>(size)][2][static_cast<std::size_t>(k)] = stockbundles(size, 2, k);
            stockrow_ = size;
        }
        // Zero means no stock rate for this length. Any other answer replaces the piece limit,
        // raises the pound limit to 32000 and makes the count decide below, whatever parmline17
        // says.
        const std::int16_t pieces = ratebysizelookup(category, size, line.taglen, stock_);
        if (pieces != 0) {
            maxpieces = pieces;
            maxpounds = 32000;
            stockrate = true;
        }
    }
    bundlecount b;
    // Taking one off the quantity keeps a full bundle from opening another: at 200 a bundle, 400
    // pieces give floor(399/200) + 1 = 2, and 401 give 3.
    b.bypieces = static_cast<int>(std::floor((line.qty - 1) / maxpieces)) + 1;
    b.byweight = static_cast<int>(std::floor(pounds / maxpounds)) + 1;
    bundleshare share;
    share.pieces = line.qty;
    share.maxpieces = static_cast<std::int32_t>(maxpieces);
    share.maxpounds = static_cast<std::int32_t>(maxpounds);
    share.pounds = pounds;
    // Weight is shared pro rata: with 900 pounds in 300 pieces, 100 pieces weigh 300. The function
    // is set only for a positive quantity, since it divides by it.
    if (line.qty > 0) share.poundsof = [&](std::int32_t count) { return pounds / line.qty * count; };
    share.countdecides = !cfg.parmline17 || stockrate;
    share.evensplit = cfg.parmline17;
    b.shared = static_cast<int>(sharebundles(share).size());
    return b;
}

// Each amount goes into the size's row and row 20 together, so the totals need no summing later.
// With sign 1, 4000 pounds in 100 pieces of 20 feet add 2 tons, 100 pieces and 2000 feet; with -1
// the same amounts are taken off.
void prodreport::addto(int size, int column, double sign, double pounds, double pieces, double feet) {
    for (int row : {size, 20}) {
        totals(row, column, 1) += sign * pounds / 2000;
        totals(row, column, 2) += sign * pieces;
        totals(row, column, 3) += sign * pieces * feet;
    }
}

// Fills column 1 with everything, 2 or 4 with straight or bent, 6 to 8 with the ranges around the
// two length breaks, 24 to 30 with the seven ranges, 9 to 14 with batch figures and 16 or 18 with
// bends. The percentage columns 3, 5, 17 and 19 stay empty because layout works them out, and it
// copies 15 from 4.
void prodreport::addline(barline& line, int size, std::string_view path) {
    const double pounds = lineweight(line);
    const double pieces = line.qty;
    const std::int32_t quarters = lengthtoquarters(line.taglen);
    // A foot is 48 quarter inches, so 984 quarters are 20.5 feet. The range tests below compare
    // the whole quarters, which keeps a bar exactly on a break free of rounding.
    const double feet = quarters / 48.0;
    // processrelease sets the sign once for all lines of a release; a call from elsewhere works it
    // out from the path.
    const double sign = releasesign_ ? *releasesign_ : releasesign(path);
    const bool bent = isbentline(line);
    addto(size, 1, sign, pounds, pieces, feet);
    addto(size, bent ? 4 : 2, sign, pounds, pieces, feet);
    if (!breaksread_) readbreaks();
    // A bar equal to either break belongs to the middle range. With breaks of 20 and 40 feet (960
    // and 1920 quarters), 959 goes to column 6, 960 and 1920 to 7, and 1921 to 8.
    addto(size, quarters < breakquarters_[0] ? 6 : quarters <= breakquarters_[1] ? 7 : 8, sign, pounds, pieces, feet);
    // Column 30 is for bars above the last break. The first limit that holds the bar wins: with
    // the default breaks a 36-foot bar, 1728 quarters, passes 30 and 35 and stops at 40, k = 3,
    // column 26. Break k sits at index k + 1 because the two length breaks take the first two
    // slots.
    int column = 30;
    for (int k = 1; k <= sevencount_; ++k)
        if (quarters <= breakquarters_[static_cast<std::size_t>(k + 1)]) {
            column = 23 + k;
            break;
        }
    addto(size, column, sign, pounds, pieces, feet);
    // The batch figures: the size row only, unit 1, without the RS sign.
    const int bundles = std::max(1, bundlesofline(line, size, pounds).bundles());
    // Tons in one bundle of this line, compared below for the smallest and largest. The count was
    // raised to at least 1, so the division holds for a line that makes no bundle.
    const double t = pounds / 2000 / bundles;
    const auto s = static_cast<std::size_t>(size);
    totals(size, 9, 1) += bundles;
    // The table starts at zero, so without the seen flag the smallest weight would stay 0 for
    // good. The largest needs no flag, as it can climb from zero.
    if (!seenweight_[s] || totals(size, 10, 1) > t) totals(size, 10, 1) = t;
    if (totals(size, 11, 1) < t) totals(size, 11, 1) = t;
    // Length is weighted by bundles for the average: two bundles of 20 feet and one of 50 give 90
    // over 3, or 30 feet.
    totals(size, 12, 1) += feet * bundles;
    if (!seenlength_[s] || totals(size, 13, 1) > feet) totals(size, 13, 1) = feet;
    if (totals(size, 14, 1) < feet) totals(size, 14, 1) = feet;
    seenweight_[s] = seenlength_[s] = true;
    if (bent) {
        // Slot 0 stays unused, as the dimensions count from 1.
        std::int32_t dims[13] = {};
        for (int k = 1; k <= 12; ++k) dims[k] = line.dim[k];
        addto(size, Bendsinbar(dims) < 2 ? 16 : 18, sign, pounds, pieces, feet);
    }
}

// The name is put in capitals before the test, so the case of the path does not matter.
double prodreport::releasesign(std::string_view path) { return isrsrelease(ucase(filenamenodat(path))) ? -1 : 1; }

void prodreport::readbreaks() {
    // The two length breaks, then the six of the seven ranges as feet, in quarter inches.
    std::string b1 = prodstate().prodchoicea[1], b2 = prodstate().prodchoicea[2];
    breakquarters_[0] = parselengthunits(b1, true);
    breakquarters_[1] = parselengthunits(b2, true);
    // Held to six so that index k + 1 stays within the eight slots. While breaklist has only its
    // filler the count is 0, and every line then goes to column 30.
    sevencount_ = std::min(6, static_cast<int>(breaklist.size()) - 1);
    for (int k = 1; k <= sevencount_; ++k) {
        // Whole feet become a feet-inches text: "30" is parsed as "30-0", giving 1440 quarters.
        std::string b = breaklist[static_cast<std::size_t>(k)] + "-0";
        breakquarters_[static_cast<std::size_t>(k + 1)] = parselengthunits(b, true);
    }
    breaksread_ = true;
}

// Uses the job's own bundling file when it exists, otherwise the one named "default". Both tables
// are cleared first so that the last job's limits cannot carry over when the load fails.
void prodreport::loadbundles(const std::string& jobnumber) {
    const std::string own = bundlingfilepath(jobnumber);
    const std::string name = !jobnumber.empty() && !own.empty() && fileexists(own) ? jobnumber : "default";
    bundlelimits = {};
    stockbundles = {};
    if (!loadbundlinglimits(name, bundlelimits, stockbundles)) failed(bundlingfilepath(name));
}

// Keeps one entry per name, so a default bundling file that fails for ten jobs is listed and
// counted once.
void prodreport::failed(const std::string& what) {
    if (std::find(failedfiles.begin(), failedfiles.end(), what) == failedfiles.end()) failedfiles.push_back(what);
}

void prodreport::processrelease(const std::string& name) {
    const std::string plain = prp::plainname(name);
    if (plain.empty()) {
        failed(trimvalue(name));
        return;
    }
    const std::string path = barlistfilepath(plain);
    // A bar list turned away here is passed over without an entry in failedfiles, unlike one that
    // fails to read below.
    if (!barlistheldorunknown(path)) return;
    std::vector<barline> lines(2);
    if (!fgetahbarlst(path, lines)) {
        failed(path);
        return;
    }
    releasesign_ = releasesign(path);
    for (std::size_t k = 1; k < lines.size(); ++k) {
        barline& l = lines[k];
        // The size text becomes an imperial number before the gate, because countedsize and the
        // rows of totals go by that number.
        const int size = imperialnumberofsize(sizenumberfromtext(l.szgr.view()));
        if (rebarsizeonline(l) && prp::countedsize(size)) addline(l, size, path);
    }
    // Cleared so that a later addline outside this loop does not take over this release's sign.
    releasesign_.reset();
}

// Reads one job's releases and passes on those that meet the date, estimate and location tests. A
// job whose name or release list cannot be used is noted in failedfiles and adds nothing.
void prodreport::processjob(const jobline& job, bool datefilter) {
    const prodselection& s = prodstate();
    curjobline = job;
    showdisplaybox("Job " + trimvalue(job.Jobnumber), 0.3f);
    setunitsfromjob();
    const std::string jobnumber = prp::plainname(job.Jobnumber.str());
    if (jobnumber.empty()) {
        failed(trimvalue(job.Jobnumber));
        return;
    }
    std::vector<relline> rels(2);
    if (!fgetahrellst(jobnumber, rels)) {
        failed(jobnumber + ".REL");
        return;
    }
    // Must come before the releases, as addline counts bundles by whatever limits are loaded at
    // that moment.
    loadbundles(jobnumber);
    for (std::size_t k = 1; k < rels.size(); ++k) {
        const relline& r = rels[k];
        // Unless both ends of the range read as dates, the filter is off and no release is dropped
        // for its date.
        if (datetommddyy(s.prodchoiceb[1]).empty() || datetommddyy(s.prodchoiceb[2]).empty()) datefilter = false;
        if (datefilter) {
            std::string_view date;
            // The choice must stay in step with datewords in layout, which names the date in the
            // heading; a value outside 2 to 4 means the delivery date in both.
            switch (s.prodoption2) {
            case 2: date = r.datetagged.view(); break;
            case 3: date = r.dateordered.view(); break;
            case 4: date = r.datetofab.view(); break;
            default: date = r.datetodeliver.view(); break;
            }
            if (!datebetween(date, s.prodchoiceb[1], s.prodchoiceb[2])) continue;
        }
        if (isestrelease(relnamesuffix(r.Releasenumber.view()))) continue;
        // A blank location means the same as "ALL". Otherwise the release must name the same
        // location, both sides trimmed.
        const std::string fab = trimvalue(s.prodfablocation);
        if (!fab.empty() && !sametext(fab, "ALL") && !sametext(trimvalue(r.fablocation), fab)) continue;
        // Skipped here because processrelease would put a blank name among the failed files.
        if (isblank(r.Releasenumber)) continue;
        processrelease(r.Releasenumber.str());
    }
}

// Everything gathered by an earlier run is cleared first, including breaksread_, so that the first
// counted line reads the breaks afresh.
std::string prodreport::prodbody() {
    totals = {};
    breaksread_ = false;
    seenweight_.fill(false);
    seenlength_.fill(false);
    failedfiles.clear();
    const prodselection& s = prodstate();
    const std::vector<jobline>& jobs = *c_.jobarray;
    const auto listed = [&](const std::string& number) {
        for (std::size_t k = 1; k < s.prodjoblist.size(); ++k)
            if (sametext(s.prodjoblist[k], number)) return true;
        return false;
    };
    // Jobs are processed in the order of the selection list, each entry taking the first job with
    // its number. An entry that matches no job is passed over.
    for (std::size_t k = 1; k < s.prodjoblist.size(); ++k) {
        const std::string& entry = s.prodjoblist[k];
        if (isblank(entry)) continue;
        for (std::size_t i = 1; i < jobs.size(); ++i)
            if (sametext(jobs[i].Jobnumber.view(), entry)) {
                processjob(jobs[i], s.prodoption1);
                break;
            }
    }
    // With prodoption1 set, the listed jobs were filtered by date and nothing more is added.
    // Without it they were taken whole, and the other jobs now add their releases within the
    // range; the listed test keeps a chosen job from being counted twice.
    if (!s.prodoption1)
        for (std::size_t i = 1; i < jobs.size(); ++i)
            if (!isblank(jobs[i].Jobnumber) && !listed(jobs[i].Jobnumber.str())) processjob(jobs[i], true);
    return layout();
}

std::string prodreport::layout() {
    prodselection& s = prodstate();
    // The unit picks the third index of totals for tables 1, 2 and 4; a value outside 1 to 3 falls
    // back to tons.
    const int u = s.prodnumberformat >= 1 && s.prodnumberformat <= 3 ? s.prodnumberformat : 1;
    static const char* const words[] = {"", "Tons", "Pieces", "Ln.Ft."};
    static const char* const shortwords[] = {"", "Tons", "Pcs.", "LnFt"};
    const std::string word = words[u], shortword = shortwords[u];
    const std::string format = u == 1 ? "######.0" : "########";
    const auto value = [&](int row, int column) { return formatnumber(totals(row, column, u), format); };
    const auto label = [](std::string& line, int row) {
        putat(line, 1, row == 20 ? std::string("Totals") : numbertowidth(row, 4));
    };
    std::vector<int> rows(std::begin(prp::sizes), std::end(prp::sizes));
    std::vector<int> rowsandtotal = rows;
    rowsandtotal.push_back(20);
    textreport out;

    // Heading.
    std::string title = "Production Report " + word + ": ";
    // Slot 0 of the list is a filler, so it is not counted as a job.
    const std::size_t entries = s.prodjoblist.size() > 0 ? s.prodjoblist.size() - 1 : 0;
    if (entries == 1) {
        title += " Job " + trimvalue(s.prodjoblist[1]);
    } else if (entries > 1) {
        title += " " + std::to_string(entries) + " Jobs, Job " + s.prodjoblist[1] + " thru Job " + s.prodjoblist.back();
    }
    std::string line = blankline(75);
    putat(line, prp::centred(title.size()), title);
    // This writes to the shared selection, not to a copy, so a blank location stays "All" after
    // the report.
    if (isblank(s.prodfablocation)) s.prodfablocation = "All";
    if (!sametext(trimvalue(s.prodfablocation), "ALL")) putat(line, 1, "Fab Loc. " + trimvalue(s.prodfablocation));
    out.line(line);
    std::string dates;
    if (isblank(s.prodchoiceb[1])) {
        dates = "No Date Range";
    } else {
        static const char* const datewords[] = {"", "Delivery Date", "Date Tagged", "Date Ordered", "Date Fabbed"};
        const int d = s.prodoption2 >= 1 && s.prodoption2 <= 4 ? s.prodoption2 : 1;
        dates = std::string(s.prodoption1 ? "-AND-" : "-OR- any release with") + " a " + datewords[d] + " Range of " +
                "  " + s.prodchoiceb[1] + " thru " + s.prodchoiceb[2];
    }
    line = blankline(75);
    putat(line, prp::centred(dates.size()), dates);
    out.line(line);
    out.blank();

    // Table 1.
    const std::string b1 = trimvalue(s.prodchoicea[1]), b2 = trimvalue(s.prodchoicea[2]);
    line = blankline(75);
    putat(line, 1, "Size");
    prp::right8(line, 9, word);
    putat(line, 17, "  StrTot");
    putat(line, 25, "  %ofTot");
    putat(line, 33, "  BntTot");
    putat(line, 42, " %ofTot");
    // Even feet lose their inches, so a break of "20-00" heads the column as "<20'", while "20-06"
    // stays as it is.
    putat(line, 49, "    <" + replaceall(b1, "-00", "'"));
    putat(line, 57, "  >" + replaceall(b1, "-00", "") + "<" + replaceall(b2, "-00", ""));
    putat(line, 65, "    >" + replaceall(b2, "-00", "'"));
    out.line(line);
    for (int row : rowsandtotal) {
        line = blankline(75);
        label(line, row);
        // Column j prints from position 8 * j + 1, that is 9 to 65. Columns 3 and 5 show the
        // column to their left as a share of column 1.
        for (int j = 1; j <= 8; ++j) {
            const std::string cell = j == 3 || j == 5 ? prp::percent(totals(row, j - 1, u), totals(row, 1, u)) : value(row, j);
            prp::right8(line, 8 * j + 1, prp::dashrule(cell));
        }
        out.line(line);
    }
    out.blank();
    out.blank();

    // Table 2.
    line = blankline(75);
    putat(line, 1, "Size");
    prp::right8(line, 9, word);
    for (int k = 1; k <= 6; ++k) {
        const std::string b = k < static_cast<int>(breaklist.size()) ? breaklist[static_cast<std::size_t>(k)] : "";
        // Headings start one column further right than the figures, at 18 against 17, so the
        // digits line up and the foot mark hangs past them.
        prp::right8(line, 18 + 8 * (k - 1), "<=" + b + "'");
    }
    prp::right8(line, 66, ">" + (breaklist.size() > 6 ? breaklist[6] : std::string()) + "'");
    out.line(line);
    for (int row : rowsandtotal) {
        line = blankline(75);
        label(line, row);
        prp::right8(line, 9, value(row, 1));
        for (int c = 24; c <= 30; ++c) prp::right8(line, 17 + 8 * (c - 24), value(row, c));
        out.line(line);
    }
    out.blank();
    out.blank();

    // Table 3: the tag batches, always in pounds and lengths.
    const std::string batch = "Batch (Tag) Data";
    line = blankline(75);
    // Centres the words over the batch columns: 7/9 of 75 is 58.33, less 16 characters leaves
    // 42.33, rounded to 42 and halved to column 21.
    putat(line, static_cast<int>(std::round(7.0 / 9 * 75 - static_cast<double>(batch.size()))) / 2, batch);
    out.line(line);
    line = blankline(75);
    putat(line, 1, "Size");
    const char* const batchheads[] = {"  AvgLbs", "  MinLbs", "  MaxLbs", "  AvgLen", "  MinLen", "  MaxLen"};
    for (int k = 0; k < 6; ++k) putat(line, 9 + 8 * k, batchheads[k]);
    out.line(line);
    const auto length = [](double quarters) {
        return lengthtotextunits(static_cast<std::int32_t>(std::round(quarters)), true);
    };
    // No Totals row here, since addline keeps the batch figures for the size rows only.
    for (int row : rows) {
        const double count = totals(row, 9, 1);
        // Batch weights are held in tons and lengths in feet, so they are turned back with 2000
        // and 48. A size without bundles leaves its averages empty rather than divide by zero.
        const std::string cells[] = {
            count > 0 ? formatnumber(totals(row, 1, 1) * 2000 / count, "########") : std::string(),
            formatnumber(totals(row, 10, 1) * 2000, "########"),
            formatnumber(totals(row, 11, 1) * 2000, "########"),
            count > 0 ? length(totals(row, 12, 1) * 48 / count) : std::string(),
            length(totals(row, 13, 1) * 48),
            length(totals(row, 14, 1) * 48),
        };
        line = blankline(75);
        label(line, row);
        for (int k = 0; k < 6; ++k) prp::right8(line, 9 + 8 * k, prp::dashrule(cells[k]));
        out.line(line);
    }
    out.formfeed();
    out.blank();
    out.blank();
    out.blank();

    // Table 4: bent bars by their bends.
    const std::string bent = "Bent " + shortword;
    line = blankline(75);
    putat(line, (50 - static_cast<int>(bent.size())) / 2, bent);
    out.line(line);
    line = blankline(75);
    putat(line, 1, "Size");
    putat(line, 9, shortword + "Bend");
    putat(line, 17, " OneBend");
    putat(line, 25, "  %ofTot");
    putat(line, 33, "  >1Bend");
    putat(line, 41, "  %ofTot");
    out.line(line);
    for (int row : rowsandtotal) {
        // Repeats the bent total next to the bend columns so the loop below can run straight from
        // 15 to 19. It is set, not added, so calling layout again does not double it.
        totals(row, 15, u) = totals(row, 4, u);
        line = blankline(75);
        label(line, row);
        for (int j = 15; j <= 19; ++j) {
            const std::string cell =
                j == 17 || j == 19 ? prp::percent(totals(row, j - 1, u), totals(row, 15, u)) : value(row, j);
            prp::right8(line, 8 * (j - 14) + 1, prp::dashrule(cell));
        }
        out.line(line);
    }
    // Said in the report itself, so that a reader knows the totals lack what these files held.
    if (!failedfiles.empty()) {
        std::string names;
        for (const std::string& f : failedfiles) names += (names.empty() ? "" : ", ") + f;
        out.blank();
        out.line(std::to_string(failedfiles.size()) + (failedfiles.size() == 1 ? " file" : " files") +
                 " could not be read: " + names);
    }
    return out.bytes();
}

// Runs selection, breaks, gathering, file, viewer and printout in that order. Cancelling the
// selection leaves before anything is asked or written, and both ways out give the focus back to
// the grid if the screen supplied a function for it.
void prodreport::cmdProductionreport_Click() {
    openproductionreport(*c_.jobarray, true);
    if (prodstate().prodcancelled) {
        if (c_.focusgrid) c_.focusgrid();
        return;
    }
    bool written = false;
    {
        // Lives only in this block, so the busy pointer ends before the viewer opens.
        busy_pointer busy;
        askbreaks();
        textreport file;
        file.text(prodbody());
        written = writetempreport(file);
    }
    // If the file could not be written, both viewer and printout are skipped, as each reads it
    // from temptxtpath.
    if (written) {
        viewfile.viewfiletitle = "Production Report";
        viewfile.viewfilepath = cfg.temptxtpath;
        viewfile.viewfilecols = 0;
        viewfile.viewfilewide = 0;
        showviewfilebig();
        printtextreport(false, cfg.parmline35, 3, cfg.temptxtpath, "Production Report", 9999);
    }
    if (c_.focusgrid) c_.focusgrid();
}

void runprodreport(prodreport_context& context) {
    // A new object for every run starts with empty totals and breaks; only the text of the last
    // breaks answer lives on, in the context's string.
    prodreport r(context);
    r.cmdProductionreport_Click();
}

} // namespace tlv
