// The Job Report's gathering: the chosen job lines, their filters and the weights of each job
// from its stored totals, its releases' totals or its detailing files.
#include "jobreports/jobreport.h"

#include "barlist/barlistservices.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/lengthconv.h"
#include "common/text.h"
#include "core/state.h"
#include "records/matline.h"
#include "store/barlistfile.h"
#include "store/jobtotals.h"
#include "store/releasefile.h"
#include "store/smallsettings.h"
#include "store/totalschart.h"
#include "weights/totalsengine.h"

#include <algorithm>

namespace tlv {

namespace jobreportbody {

// Puts back the current job, the working modes and the unit flags a report switches.
class units_guard {
public:
    // All of app is copied, but the destructor puts back only its mode and size flags, so a change
    // to any other member of app during the report outlives the guard.
    units_guard() : job_(curjobline), app_(app), noround_(jobnoround), sorts_(sortopts) {}
    ~units_guard() {
        curjobline = job_;
        app.estimatingmode = app_.estimatingmode;
        app.barlistingmode = app_.barlistingmode;
        app.detailingmode = app_.detailingmode;
        app.imperialmode = app_.imperialmode;
        app.metricmode = app_.metricmode;
        app.imperialsizes = app_.imperialsizes;
        app.softmetricsizes = app_.softmetricsizes;
        app.hardmetricsizes = app_.hardmetricsizes;
        jobnoround = noround_;
        sortopts = sorts_;
    }
    units_guard(const units_guard&) = delete;
    units_guard& operator=(const units_guard&) = delete;

private:
    jobline job_;
    appstate app_;
    bool noround_;
    sortoptions sorts_;
};

} // namespace jobreportbody

// A refused name is noted through failedfile, so it turns up in the closing "could not be read"
// line, and callers take "" as the sign to skip the record. With barlist off the bare trimmed name
// comes back, for the caller to extend or to look up as a job.
std::string jobreport::recordpath(const std::string& name, bool barlist) {
    const std::string trimmed = trimvalue(name);
    // A name from a record is a file name inside its folder, never a path of its own.
    if (!is_safe_file_name(name) || trimmed.find(':') != std::string::npos) {
        failedfile(trimmed);
        return "";
    }
    return barlist ? barlistfilepath(trimmed) : trimmed;
}

// A job's releases can be walked up to three times in one run, so the same failure would come back
// with each pass. The search keeps each name once, in the order first met, and the count at the
// end of the report rests on that.
void jobreport::failedfile(const std::string& what) {
    for (const std::string& f : failedfiles_)
        if (f == what) return;
    failedfiles_.push_back(what);
}

// Delivery is judged from the date alone, with the system date as the upper bound, so the same
// release can count as unshipped today and as shipped in a later run.
bool jobreport::releasedeliveredtest(const relline& r) const {
    return datebetween(r.datetodeliver.view(), "01-01-2000", system_date_text());
}

// The weight of one release comes from its detailing list. The method switches the current job,
// the units and the detailing mode for the lookup and puts them back before it returns, because
// the loops that call it go on testing the modes. A refused name skips the lookup but still passes
// through the restoring steps and gives 0.
double jobreport::detailingweight(const jobline& job, const relline& r) {
    const bool estimating = app.estimatingmode, barlisting = app.barlistingmode, detailing = app.detailingmode;
    const jobline saved = curjobline;
    double weight = 0;
    std::string path = recordpath(r.Releasenumber.str(), false);
    if (!path.empty()) {
        app.detailingmode = true;
        // Upper-casing comes first so that the extension is found whatever its case in the path.
        path = replaceall(ucase(barlistfilepath(path)), ".DAT", ".DET");
        // setunitsfromjob takes no argument, so the job has to be the current one before the call.
        // The same order is kept when the saved job is put back.
        curjobline = job;
        setunitsfromjob();
        std::vector<barline> lines(2);
        // The detailing list as the store holds it (its rows with the SQL store).
        const store_answer held = barlistheld(path);
        // There are three outcomes here: a store that can't be asked is noted as a failed file, a
        // release with no detailing list gives 0 without a note, and a list that is held but can't
        // be loaded is noted too.
        if (!held.read) {
            failedfile(path);
        } else if (held.yes) {
            if (!fgetahbarlst(path, lines)) {
                failedfile(path);
            } else {
                blankfcnandcommentlines(lines);
                totals_chart chart;
                // Pounds, each line of a metric job whole pounds, as the release keeps them.
                chart_options options = currentchartoptions(false);
                options.kilograms = false;
                totalschartfromlines(lines, chart, options);
                // With no materials, or a chart that holds fewer than matcount, the weight stays 0
                // and the chart isn't indexed.
                if (matcount >= 1 && chart.materials() >= matcount) weight = chart(matcount, 5, 2, 1, 1);
            }
        }
    }
    curjobline = saved;
    setunitsfromjob();
    // The modes go back last, so the saved values stand whatever setunitsfromjob leaves in them.
    app.estimatingmode = estimating;
    app.barlistingmode = barlisting;
    app.detailingmode = detailing;
    return weight;
}

// Pass 0 adds the weights of the matching releases into w for the job line. Pass 1 leaves w alone
// and works out a weight for each release to print, and pass 2 only gathers bar lines. The
// material and date filters are shared by the three passes, so they pick the same releases.
void jobreport::jobrepreleases(const jobline& job, int pass, weights& w) {
    const bool jobpass = pass == 0, linespass = pass == 1, millcutpass = pass == 2;
    // Passes 0 and 1 both fill the size sums, so each starts from zero and a job that runs both
    // isn't counted twice. Pass 2 must leave the sums alone, because jobloop prints the size block
    // from them afterwards.
    if (!millcutpass) sizeweights_ = {};
    const std::string jobname = recordpath(job.Jobnumber.str(), false);
    if (jobname.empty()) return;
    std::vector<relline> rels(2);
    if (!fgetahrellst(jobname, rels)) {
        failedfile(jobname + ".REL");
        return;
    }
    // Entry 0 is not used, so a list with one blank entry at index 1 means a job without releases.
    if (rels.size() < 2 || (rels.size() == 2 && isblank(rels[1].Releasenumber))) return;
    if (o.jobrepsizebreakdown && !millcutpass && !o.jobrepdetfiles && !storeholdssizetotals()) {
        // The store keeps each release's totals row alone: the rows by size are those worked
        // out from the releases' bar lists when the report began; releases changed since are
        // worked out again.
        std::vector<relline>& sized = sizedbyjob_[ucase(jobname)];
        // A job not seen before gets an empty vector from the map, which differs in size from rels
        // and so forces the rows to be worked out. Otherwise the release numbers must agree one by
        // one, in order.
        bool same = sized.size() == rels.size();
        for (std::size_t k = 1; same && k < rels.size(); ++k) same = sametext(sized[k].Releasenumber, rels[k].Releasenumber);
        if (!same) {
            sized = rels;
            for (std::string& note : releasesizetotals(job, sized))
                if (std::find(sizenotes_.begin(), sizenotes_.end(), note) == sizenotes_.end())
                    sizenotes_.push_back(std::move(note));
        }
        // Only the totals are taken from the worked-out rows; dates and material codes stay those
        // just read.
        for (std::size_t k = 1; k < rels.size(); ++k) rels[k].reltotals = sized[k].reltotals;
    }
    for (std::size_t k = 1; k < rels.size(); ++k) {
        const relline& r = rels[k];
        // A blank material code counts as "B" and the epoxy codes fold into "EP", so a release
        // without a code is kept when the chosen material is "B".
        if (!o.jobrepmaterial.empty()) {
            std::string code = ucase(trimvalue(r.Matcode));
            if (code.empty()) code = "B";
            else if (isepoxycoating(code)) code = "EP";
            if (!sametext(code, o.jobrepmaterial)) continue;
        }
        if (isblank(r.Releasenumber)) continue;
        // Only these two kinds of date belong to a release. Bid and start dates belong to the job
        // and are tested in jobloop.
        if (o.jobrepdaterange && (o.jobrepdatekind == "Tag Date" || o.jobrepdatekind == "Delivery Date")) {
            const std::string_view date = o.jobrepdatekind == "Tag Date" ? r.datetagged.view() : r.datetodeliver.view();
            if (!datebetween(date, o.datestart, o.dateend)) continue;
        }
        if (millcutpass) {
            // In estimating mode jobloop has already collected from the job's own bar list, so
            // nothing is taken from the releases.
            if (!app.estimatingmode) {
                const std::string path = recordpath(r.Releasenumber.str(), true);
                if (!path.empty()) millcutcollect(path, job);
            }
            continue;
        }
        std::string line = linespass ? startreleaseline(r) : std::string();
        weights one;
        // Pass 0 sums into the caller's weights; otherwise the fresh struct of this turn holds one
        // release alone.
        weights& into = jobpass ? w : one;
        if (o.jobrepdetfiles) {
            // The whole detailing weight goes in as shipped. Only the total column is printed with
            // this option, so the split doesn't show.
            into.shipped += detailingweight(job, r);
        } else {
            const auto& t = r.reltotals;
            if (o.jobrepbydelivery) {
                // Row 20 holds the totals over the sizes, with shipped weight in columns 1 and 2
                // and unshipped in 3 and 4. With 1000, 500, 200 and 300, a delivered release adds
                // 2000 to shipped by delivery date, while the other branch gives 1500 shipped and
                // 500 unshipped.
                const double all = double(t(20, 1)) + t(20, 2) + t(20, 3) + t(20, 4);
                (releasedeliveredtest(r) ? into.shipped : into.unshipped) += all;
            } else {
                into.shipped += double(t(20, 1)) + t(20, 2);
                into.unshipped += double(t(20, 3)) + t(20, 4);
            }
            if (o.jobrepsizebreakdown)
                for (int row = 1; row <= 20; ++row)
                    for (int col = 1; col <= 4; ++col) sizeweights_(row, col) += t(row, col);
        }
        if (linespass) {
            weightcolumns(line, one.unshipped, one.shipped, false);
            jobrepprintrelease(line);
        }
    }
    if (linespass && !o.jobrepsizebreakdown) jobrepprintrelease(blankline(75));
}

void jobreport::jobloop() {
    const std::vector<jobline>& jobs = *c_.jobarray;
    // Index 0 is unused, so the last job is at size() - 1: an end line of 120 over 81 entries
    // stops at 80.
    const int last = std::min<int>(o.jobrependline, static_cast<int>(jobs.size()) - 1);
    for (int i = std::max(1, o.jobrepstartline); i <= last; ++i) {
        const jobline job = jobs[static_cast<std::size_t>(i)];
        if (o.jobrepselected) {
            bool picked = false;
            for (const std::string& s : o.selectedjobs) picked = picked || sametext(job.Jobnumber, s);
            if (!picked) continue;
        }
        if (app.estimatingmode && o.jobrepdaterange) {
            const std::string_view date = o.jobrepdatekind == "Bid Date" ? job.biddate.view() : job.startdate.view();
            if (!datebetween(date, o.datestart, o.dateend)) continue;
        }
        if (o.jobrepphonerange) {
            // The comparison is by text, so a blank phone number sorts first and passes only when
            // phonestart is empty too.
            const std::string phone = ucase(trimvalue(job.phoneno));
            if (phone < o.phonestart || phone > o.phoneend) continue;
        }
        if (o.millcuton) {
            millcutunits(job);
            if (app.estimatingmode) {
                const std::string path = recordpath(job.Jobnumber.str(), true);
                if (!path.empty()) millcutcollect(path, job);
            }
        }
        std::string line = startjobline(i, job);
        weights w;
        // The stored job totals can't be split by delivery date, material or detailing file, so
        // these options add the weights up from the releases.
        if (o.jobrepbydelivery || !o.jobrepmaterial.empty() || o.jobrepdetfiles || o.jobreprelpass) {
            jobrepreleases(job, 0, w);
        } else {
            w.unshipped = double(job.jobtotals(20, 3)) + job.jobtotals(20, 4);
            // A job with nothing unshipped is dropped below under this option, so its shipped
            // weight isn't read.
            if (w.unshipped != 0 || !o.jobrepunshippedonly)
                w.shipped = double(job.jobtotals(20, 1)) + job.jobtotals(20, 2);
        }
        weightcolumns(line, w.unshipped, w.shipped, o.jobrepsummarylayout);
        // A job with 0 unshipped and 500 shipped passes the zero filter but not the unshipped-only
        // one.
        const bool listed = !(o.jobrepignorezero && w.unshipped == 0 && w.shipped == 0) &&
                            !(o.jobrepunshippedonly && w.unshipped == 0);
        if (listed) {
            // The TOTALS line adds the listed jobs only, whatever the source of the weights.
            grandunshipped_ += w.unshipped;
            grandshipped_ += w.shipped;
            jobrepprintjob(line, job);
            // With a material or detailing files this pass runs even when release lines are off;
            // jobrepprintrelease then prints nothing.
            if (!o.jobrepmaterial.empty() || o.jobrepdetfiles || o.jobrepshowreleases) {
                weights unused;
                jobrepreleases(job, 1, unused);
            }
            if (o.millcuton) {
                weights unused;
                jobrepreleases(job, 2, unused);
            }
        }
        if (o.jobrepsizebreakdown) {
            int cells = 0;
            for (int row = 1; row <= 20; ++row)
                for (int col = 1; col <= 4; ++col) cells += sizeweights_(row, col) != 0;
            if (cells > 0) jobrepsizeblock(job);
            else out_.blank();
        }
    }
}

std::string jobreport::jobrepbody() {
    // The guard comes first so that its destructor restores the state however the function is
    // left.
    jobreportbody::units_guard guard;
    out_ = textreport{};
    jobreplinecount_ = 0;
    jobreppagecount_ = 0;
    grandunshipped_ = grandshipped_ = contracttons_ = 0;
    millcutlines_.assign(1, barline{});
    millcutunitsset_ = false;
    unexpanded_ = 0;
    failedfiles_.clear();
    sizedbyjob_.clear();
    sizenotes_.clear();
    if (o.jobrepsizebreakdown && !o.jobrepdetfiles && !storeholdssizetotals()) {
        // Every job's releases and lines read in two statements, not a job at a time.
        const std::vector<jobline>& jobs = *c_.jobarray;
        std::vector<jobline> range(1);
        for (int i = std::max(1, o.jobrepstartline); i <= o.jobrependline && i < static_cast<int>(jobs.size()); ++i)
            range.push_back(jobs[static_cast<std::size_t>(i)]);
        // The range has the same bounds as jobloop, and jobrepreleases then finds its rows in
        // sizedbyjob_ without working them out again.
        sizenotes_ = jobsizetotals(range, &sizedbyjob_);
    }
    jobloop();
    // The reload has to wait for jobloop, which walks the array by line number in its sorted
    // order.
    if (o.jobrepsortchoice > 0 && c_.reload) c_.reload();
    jobreptotalsline();
    if (o.millcuton) {
        // The job pass is needed even for the Millcut Report alone, since it gathers the bar
        // lines. Its text is then dropped and the counters restart, so the numbering begins at
        // page 1.
        if (o.millcutonly) {
            out_ = textreport{};
            jobreppagecount_ = 0;
            jobreplinecount_ = 0;
        }
        millcutreport();
    }
    // These notes are added after the text may have been replaced above, so they appear in a run
    // with Millcut alone as well.
    if (!failedfiles_.empty()) {
        std::string names;
        for (const std::string& f : failedfiles_) names += (names.empty() ? "" : ", ") + f;
        out_.blank();
        out_.line(std::to_string(failedfiles_.size()) + (failedfiles_.size() == 1 ? " file" : " files") +
                  " could not be read: " + names);
    }
    if (!sizenotes_.empty()) out_.blank();
    for (const std::string& note : sizenotes_) out_.wrapped(note, 75);
    return out_.bytes();
}

} // namespace tlv
