// The job totals update and the store of the job line.
#include "store/jobtotals.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/lengthconv.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/listname.h"
#include "common/materials.h"
#include "common/jobunitshold.h"
#include "common/number.h"
#include "common/text.h"
#include "store/barlistfile.h"
#include "store/counterlock.h"
#include "store/jobmasfile.h"
#include "store/jobmasmerge.h"
#include "records/matline.h"
#include "store/releasefile.h"
#include "store/dispatch.h"
#include "store/sharedappend.h"
#include "store/sqltwin.h"
#include "store/webclient.h"
#include "store/wholefile.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>

namespace tlv {

namespace {

constexpr const char* noengine = "Weights not computed: the totals engine is not installed.";

std::int32_t rounded(double x) {
    return to_int32(round_half_even(x));
}

// Puts the working mode back when it goes out of scope.
class mode_hold {
  public:
    mode_hold()
        : barlisting_(app.barlistingmode), detailing_(app.detailingmode) {}
    ~mode_hold() {
        app.barlistingmode = barlisting_;
        app.detailingmode = detailing_;
    }
    mode_hold(const mode_hold&) = delete;
    mode_hold& operator=(const mode_hold&) = delete;

  private:
    bool barlisting_, detailing_;
};

std::string jobtotals_pendingfolder() { return cfg.datadrive + "\\TALVERN\\DATA\\JOBTRACKER\\"; }

} // namespace

store_result addtopendingjobs(const std::string& job) {
    const std::string folder = jobtotals_pendingfolder();
    makefolder(folder);
    const std::string path = folder + "VKZjobspending.txt";
    // One line a job: a job already waiting is sent once, however many requests failed.
    if (fileexists(path)) {
        const std::string held = readtextfile(path);
        std::size_t start = 0;
        while (start < held.size()) {
            const std::size_t end = std::min(held.find('\n', start), held.size());
            std::string line = held.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (sametext(line, job)) return {};
            start = end + 1;
        }
    }
    return appendtosharedfile(path, job + "\r\n", 0);
}

store_result removefrompendingjobs(const std::vector<std::string>& jobs) {
    return rewritesharedfile(jobtotals_pendingfolder() + "VKZjobspending.txt", [&jobs](std::string_view held) {
        std::string kept;
        std::size_t start = 0;
        while (start < held.size()) {
            const std::size_t end = std::min(held.find('\n', start), held.size());
            std::string line(held.substr(start, end - start));
            if (!line.empty() && line.back() == '\r') line.pop_back();
            start = end + 1;
            const std::string job = trimvalue(line);
            if (job.empty()) continue;
            bool sent = false;
            for (const std::string& j : jobs) sent = sent || sametext(j, job);
            if (!sent) kept += line + "\r\n";
        }
        return kept;
    });
}

namespace {

std::string pendingdeletespath() { return jobtotals_pendingfolder() + "VKZdeletespending.txt"; }

// A number of the file without the blanks and NULs at its ends, however they mix (so a number
// read, written and read again is the same).
std::string barenumber(std::string_view text) {
    const auto padding = [](char c) { return c == ' ' || c == '\0'; };
    while (!text.empty() && padding(text.front())) text.remove_prefix(1);
    while (!text.empty() && padding(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// The deletion a line of the file names; none for a blank line.
std::optional<pendingdelete> pendingdeleteof(std::string_view line) {
    std::string text(line);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const std::size_t tab = text.find('\t');
    pendingdelete d{barenumber(std::string_view(text).substr(0, tab)),
                    tab == std::string::npos ? std::string() : barenumber(std::string_view(text).substr(tab + 1))};
    if (d.job.empty()) return std::nullopt;
    return d;
}

std::string pendingdeleteline(const pendingdelete& d) { return d.release.empty() ? d.job : d.job + "\t" + d.release; }

void eachline(std::string_view held, const std::function<void(std::string_view)>& each) {
    std::size_t start = 0;
    while (start < held.size()) {
        const std::size_t end = std::min(held.find('\n', start), held.size());
        each(held.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

store_result addtopendingdeletes(const pendingdelete& d) {
    makefolder(jobtotals_pendingfolder());
    // Held already as the reader reads the file: once is enough.
    std::vector<pendingdelete> held;
    if (store_result read = readpendingdeletes(held); !read) return read;
    for (const pendingdelete& e : held)
        if (sametext(e.job, d.job) && sametext(e.release, d.release)) return {};
    return appendtosharedfile(pendingdeletespath(), pendingdeleteline(d) + "\r\n", 0);
}

store_result readpendingdeletes(std::vector<pendingdelete>& out) {
    out.clear();
    const std::string path = pendingdeletespath();
    if (!fileexists(path)) return {};
    const file_bytes file = read_whole_file(path);
    if (file.status != read_status::ok) return store_result::failure("the pending deletions " + path + " could not be read");
    eachline(file.bytes, [&](std::string_view line) {
        if (const auto d = pendingdeleteof(line)) out.push_back(*d);
    });
    return {};
}

store_result removefrompendingdeletes(const std::vector<pendingdelete>& gone) {
    return rewritesharedfile(pendingdeletespath(), [&gone](std::string_view held) {
        std::string kept;
        eachline(held, [&](std::string_view line) {
            const auto d = pendingdeleteof(line);
            if (!d) return;
            bool taken = false;
            for (const pendingdelete& g : gone)
                taken = taken || (sametext(g.job, d->job) && (g.release.empty() || sametext(g.release, d->release)));
            if (!taken) kept += pendingdeleteline(*d) + "\r\n";
        });
        return kept;
    });
}

store_result updatejobmastotalsforcurrel() {
    return updatejobmastotals(false);
}
store_result updatejobmastotalsfromrels() {
    return updatejobmastotals(true);
}

store_result updatejobmastotals(bool fromrels) {
    const std::string job = trimvalue(curjobline.Jobnumber);
    if (job.empty()) return {};
    // Without a release there is no list to sum from; the stored totals stay as they are.
    if (!fromrels && isblank(currelline.Releasenumber)) return {};
    std::vector<relline> rels(2);
    store_result weights;
    if (fromrels) {
        if (store_result read = fgetahrellst(job, rels); !read) return read;
    } else {
        weights = reltotalsfrombarlst();
        if (store_result read = fgetahrellst(job, rels); !read) return read;
        std::size_t found = 0;
        for (std::size_t k = 1; k < rels.size() && found == 0; ++k)
            if (sametext(rels[k].Releasenumber, currelline.Releasenumber)) found = k;
        if (found == 0) return {};
        rels[found] = currelline;
        // The release's bar list and its twin (the production list of a detailing list, and
        // back) carry the same header with the release's weight.
        updatebarlstheaders(curjobline, currelline);
        if (store_result written = fputahrellst(job, rels); !written) return written;
    }
    jobtotalsfromrels(rels);
    // The job and its release are one save for the service.
    const web_save save;
    store_result result = storejobline(true, app.jobsavepending, false);
    if (store_result sent = webputjob(curjobline); !sent && result) result = sent;
    if (!fromrels) webputrel(currelline, curjobline);
    if (!weights) return weights;
    return result;
}

namespace {

// The total weight of a job's estimating list from its lines, as the estimating update stores
// it: pounds, each line weighing whole pounds (a metric estimate's too). None, and nothing said,
// when the chart holds no total row; a failure with the reason when no engine is installed or
// it could not count every line.
store_result weighestimatelines(const std::vector<barline>& lines, std::optional<std::int32_t>& pounds) {
    pounds.reset();
    if (totalsengine() == nullptr) return store_result::failure(noengine);
    totals_chart chart;
    // The job line keeps pounds, each line weighing whole pounds (a metric estimate's too).
    chart_options options = currentchartoptions(true);
    options.kilograms = false;
    const chart_outcome outcome = totalsengine()->fill(lines, chart, options);
    if (!outcome.complete()) return store_result::failure(outcome.message());
    if (chart.materials() < matcount || chart.coatings() < 1) return {};
    pounds = rounded(chart(matcount, 5, 2, 1, 1));
    return {};
}

// The same from the list as the store holds it; none, and nothing said, when it could not be
// read.
store_result weighestimate(const std::string& job, std::optional<std::int32_t>& pounds) {
    pounds.reset();
    if (totalsengine() == nullptr) return store_result::failure(noengine);
    std::vector<barline> lines;
    if (!fgetahbarlst(barlistfilepath(job), lines)) return {};
    return weighestimatelines(lines, pounds);
}

} // namespace

store_result updatejoblinefrombarlst(bool forcefull) {
    const std::string job = trimvalue(curjobline.Jobnumber);
    if (job.empty() || matcount < 1) return {};
    std::optional<std::int32_t> pounds;
    if (store_result weighed = weighestimate(job, pounds); !weighed) return weighed;
    if (!pounds) return {};
    curjobline.jobtotals(20, 3) = *pounds;
    return storejobline(false, app.estjobsavepending, forcefull);
}

namespace {

// What weighing a release's bar list came to.
struct weighing {
    enum class kind { done, noengine, unread, uncounted, incomplete };
    kind what = kind::done;
    std::string why; // the read's error, or what the engine could not count
    explicit operator bool() const { return what == kind::done; }
};

// Adds material m of the chart into row `row` of the release's totals, measure q (2 weight, 1
// quantity); nothing for a row outside the table.
void addmaterialtototals(relline& rel, const totals_chart& chart, int m, int row, int q) {
    if (row < 1 || row > 20) return;
    const double a = chart(m, 1, q, 1, 1);
    const double b = chart(m, 5, q, 1, 1);
    const double c = chart(m, 1, q, 2, 1);
    const double d = chart(m, 5, q, 2, 1);
    auto& t = rel.reltotals;
    t(row, 1) = rounded(t(row, 1) + c);
    t(row, 2) = rounded(t(row, 2) + (d - c));
    t(row, 3) = rounded(t(row, 3) + (a - c));
    t(row, 4) = rounded(t(row, 4) + ((b - a) - (d - c)));
}

// The production list of the release: its .DAT list, also in detailing mode.
std::string productionlistpath(const relline& rel) {
    std::string path = barlistfilepath(rel.Releasenumber);
    if (app.detailingmode) path = replaceall(ucase(path), ".DET", ".DAT");
    return path;
}

// The release's weights from its production list's lines: its totals and its light bent and
// epoxy pounds. `rel` changes only when all of them could be worked out.
weighing weighreleaselines(relline& rel, const std::vector<barline>& lines) {
    if (totalsengine() == nullptr) return {weighing::kind::noengine, noengine};
    // A bar list is totalled as an estimate's production lines would be: categories from the
    // bend types, without the stock-length rule.
    chart_options options = currentchartoptions(false);
    if (app.barlistingmode) {
        options.estimating = true;
        options.prodlines = true;
        options.nostockrule = true;
    }
    // The release keeps pounds: each line weighs whole pounds in the chart, so the totals are
    // rounded once, as the lines are, and every row adds up to the release total.
    options.kilograms = false;
    totals_chart chart;
    const chart_outcome outcome = totalsengine()->fill(lines, chart, options);
    if (!outcome.complete()) return {weighing::kind::uncounted, outcome.message()};
    if (chart.materials() < matcount - 1 || chart.coatings() < 1) return {weighing::kind::incomplete, {}};
    if (isrsrelease(rel.Releasenumber)) absallvalues5d(chart);
    rel.reltotals = {};
    rel.lightbenttotallbs = 0;
    rel.epoxytotallbs = 0;
    rel.epoxytotallbsshipp = 0;
    const bool epoxyrelease = isepoxycoating(trimvalue(rel.Matcode));
    const int epoxygroup = chart.coatings() >= 3 ? 3 : 0;
    for (int m = 1; m <= matcount - 1; ++m) {
        if (chart(m, 5, 1, 1, 1) == 0 && chart(m, 5, 2, 1, 1) == 0) continue;
        switch (materialkind(static_cast<std::int16_t>(m))) {
        case 1: {
            const int row = sizepricecolumn(mattable[static_cast<std::size_t>(m)].mat6);
            rel.lightbenttotallbs = rounded(rel.lightbenttotallbs + chart(m, 3, 2, 1, 1));
            if (epoxyrelease) {
                rel.epoxytotallbs = rounded(rel.epoxytotallbs + chart(m, 5, 2, 1, 1));
                rel.epoxytotallbsshipp = rounded(rel.epoxytotallbsshipp + chart(m, 5, 2, 2, 1));
            } else if (epoxygroup != 0) {
                rel.epoxytotallbs = rounded(rel.epoxytotallbs + chart(m, 5, 2, 1, epoxygroup));
                rel.epoxytotallbsshipp = rounded(rel.epoxytotallbsshipp + chart(m, 5, 2, 2, epoxygroup));
            }
            addmaterialtototals(rel, chart, m, row, 2);
            break;
        }
        case 2:
            addmaterialtototals(rel, chart, m, 16, 2);
            break;
        case 3:
            addmaterialtototals(rel, chart, m, 17, 1);
            break;
        default:
            break; // labour codes (kind 4) have no totals row
        }
    }
    for (int r = 1; r <= 16; ++r)
        for (int c = 1; c <= 4; ++c)
            rel.reltotals(20, c) += rel.reltotals(r, c);
    return {};
}

// The same from the release's production list (a detailing list's .DAT list) as the store
// holds it.
weighing weighrelease(relline& rel) {
    if (totalsengine() == nullptr) return {weighing::kind::noengine, noengine};
    const std::string path = productionlistpath(rel);
    std::vector<barline> lines;
    // Weights from a list that could not be read (or not whole) would be wrong weights.
    store_result read;
    {
        std::optional<mode_hold> keep;
        if (app.detailingmode) {
            keep.emplace();
            app.barlistingmode = true;
            app.detailingmode = false;
        }
        read = fgetahbarlst(path, lines);
    }
    if (!read) return {weighing::kind::unread, read.error};
    return weighreleaselines(rel, lines);
}

} // namespace

store_result reltotalsfrombarlst() {
    const std::string release = trimvalue(currelline.Releasenumber);
    const weighing w = weighrelease(currelline);
    switch (w.what) {
    case weighing::kind::done: return {};
    case weighing::kind::noengine: return store_result::failure(noengine);
    case weighing::kind::unread:
        return store_result::failure("The weights of release " + release + " were not updated: " + w.why);
    case weighing::kind::uncounted:
        return store_result::failure("The weights of release " + release + " were not updated.\r\n" + w.why);
    case weighing::kind::incomplete:
        return store_result::failure("The weights of release " + release +
                                     " were not updated: the totals chart is incomplete.");
    }
    return {};
}

void addreltotalstojob(jobline& job, const relline& rel) {
    if (isestrelease(relnamesuffix(rel.Releasenumber))) return;
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 4; ++c) {
            const std::int64_t sum = static_cast<std::int64_t>(job.jobtotals(r, c)) + rel.reltotals(r, c);
            if (sum >= std::numeric_limits<std::int32_t>::min() && sum <= std::numeric_limits<std::int32_t>::max())
                job.jobtotals(r, c) = static_cast<std::int32_t>(sum);
        }
}

void jobtotalsfromrels(const std::vector<relline>& list) {
    curjobline.jobtotals = {};
    for (std::size_t k = 1; k < list.size(); ++k) addreltotalstojob(curjobline, list[k]);
}

namespace {

// Puts back what working out weights for a paper or a list switches: the current job and
// release, the job's unit flags and rounding flag, and the longest bars the chart engine notes
// for the shipper's papers.
class paper_weights_hold {
  public:
    explicit paper_weights_hold(const jobline& job) : longest_(cfg.shippertable) {
        curjobline = job;
        setunitsfromjob();
    }
    ~paper_weights_hold() { cfg.shippertable = longest_; }
    paper_weights_hold(const paper_weights_hold&) = delete;
    paper_weights_hold& operator=(const paper_weights_hold&) = delete;

  private:
    job_units_hold units_; // made first, put back last
    decltype(cfg.shippertable) longest_;
};

// A reason on one line of a paper: its line breaks and tabs as blanks, runs of blanks as one.
std::string oneline(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        const char c = ch == '\r' || ch == '\n' || ch == '\t' ? ' ' : ch;
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string poundstext(std::int64_t pounds) {
    return std::to_string(pounds) + " lb";
}

std::int64_t rowsum(const relline& rel, int row) {
    std::int64_t sum = 0;
    for (int c = 1; c <= 4; ++c) sum += rel.reltotals(row, c);
    return sum;
}

// The rows by size of a release worked out from its list (`worked`, as `w` says) taken into
// the release as the store gave it: rows 1 to 19, its stored row 20 kept. The paper's notes
// get what could not be worked out, and a list that weighs other than the stored weight.
void takesizes(relline& rel, const relline& worked, const weighing& w, std::vector<std::string>& notes) {
    const std::string release = trimvalue(rel.Releasenumber);
    switch (w.what) {
    case weighing::kind::done:
        break;
    case weighing::kind::unread:
        notes.push_back("Release " + release + ": no weights by size, its bar list could not be read: " + oneline(w.why));
        return;
    case weighing::kind::incomplete:
        notes.push_back("Release " + release + ": no weights by size, the totals chart is incomplete.");
        return;
    default:
        notes.push_back("Release " + release + ": no weights by size. " + oneline(w.why));
        return;
    }
    for (int r = 1; r <= 19; ++r)
        for (int c = 1; c <= 4; ++c) rel.reltotals(r, c) = worked.reltotals(r, c);
    bool same = true;
    for (int c = 1; c <= 4; ++c) same = same && worked.reltotals(20, c) == rel.reltotals(20, c);
    if (!same)
        notes.push_back("Release " + release + ": the weights by size are its bar list's, " +
                        poundstext(rowsum(worked, 20)) + "; its stored weight is " + poundstext(rowsum(rel, 20)) + ".");
}

// The key of a job or list as the store's readers over every job or list give it.
std::string storekey(std::string_view name) { return ucase(trimvalue(name)); }

// The key of a release's production list (its name without .DAT or .DET).
std::string listkey(const relline& rel) { return storekey(filenamenodatdet(productionlistpath(rel))); }

} // namespace

bool storeholdssizetotals() { return !reads_sql(); }

std::vector<std::string> releasesizetotals(const jobline& job, std::vector<relline>& rels) {
    std::vector<std::string> notes;
    if (storeholdssizetotals()) return notes;
    const store_reads reads;
    const paper_weights_hold hold(job);
    for (std::size_t k = 1; k < rels.size(); ++k) {
        if (isblank(rels[k].Releasenumber)) continue;
        relline worked = rels[k];
        const weighing w = weighrelease(worked);
        takesizes(rels[k], worked, w, notes);
    }
    return notes;
}

std::vector<std::string> jobsizetotals(jobline& job) {
    std::vector<std::string> notes;
    const std::string number = trimvalue(job.Jobnumber);
    if (storeholdssizetotals() || number.empty()) return notes;
    const store_reads reads;
    std::vector<relline> rels(2);
    if (store_result read = fgetahrellst(number, rels); !read) {
        notes.push_back("Job " + number + ": no weights by size, its releases could not be read: " + oneline(read.error));
        return notes;
    }
    notes = releasesizetotals(job, rels);
    job.jobtotals = {};
    for (std::size_t k = 1; k < rels.size(); ++k) addreltotalstojob(job, rels[k]);
    return notes;
}

std::vector<std::string> jobsizetotals(std::vector<jobline>& jobs, std::map<std::string, std::vector<relline>>* releases) {
    std::vector<std::string> notes;
    if (storeholdssizetotals()) return notes;
    if (totalsengine() == nullptr) {
        notes.push_back(std::string("No weights by size. ") + noengine);
        return notes;
    }
    const store_reads reads;
    // Every job's releases in one statement, then every production list in one more: each list
    // is weighed as it comes, under the units of its job.
    std::map<std::string, std::size_t> jobof;
    for (std::size_t k = jobs.size(); k-- > 1;)
        if (!isblank(jobs[k].Jobnumber)) jobof[storekey(jobs[k].Jobnumber.view())] = k;
    std::map<std::string, std::vector<relline>> byjob;
    if (store_result read = sqltwin().EDBeachrellst([&](const std::string& job, std::vector<relline>& rels) {
            if (jobof.count(job)) byjob[job] = std::move(rels);
        });
        !read) {
        notes.push_back("No weights by size: the releases could not be read: " + oneline(read.error));
        return notes;
    }
    struct place {
        std::string job;
        std::size_t k;
        relline worked;
        weighing w;
        bool weighed = false;
    };
    std::vector<place> places;
    std::map<std::string, std::vector<std::size_t>> listplaces;
    for (const auto& [job, rels] : byjob)
        for (std::size_t k = 1; k < rels.size(); ++k) {
            if (isblank(rels[k].Releasenumber)) continue;
            listplaces[listkey(rels[k])].push_back(places.size());
            places.push_back({job, k, rels[k], {}, false});
        }
    const auto weigh = [&](place& p, const std::vector<barline>& lines) {
        const paper_weights_hold hold(jobs[jobof.at(p.job)]);
        p.w = weighreleaselines(p.worked, lines);
        p.weighed = true;
    };
    const store_result streamed = sqltwin().EDBeachbarlst(edb_barlist_kind, [&](const std::string& list, std::vector<barline>& lines) {
        const auto found = listplaces.find(list);
        if (found == listplaces.end()) return;
        for (const std::size_t at : found->second) weigh(places[at], lines);
    });
    if (!streamed) notes.push_back("No weights by size: the bar lists could not be read: " + oneline(streamed.error));
    for (place& p : places) {
        // A release whose list holds no line weighs nothing, as an empty list read alone does.
        if (streamed && !p.weighed) weigh(p, {});
        if (p.weighed) takesizes(byjob[p.job][p.k], p.worked, p.w, notes);
    }
    for (std::size_t k = 1; k < jobs.size(); ++k) {
        const auto found = byjob.find(storekey(jobs[k].Jobnumber.view()));
        if (found == byjob.end() || jobof.at(found->first) != k) continue;
        jobs[k].jobtotals = {};
        for (std::size_t r = 1; r < found->second.size(); ++r) addreltotalstojob(jobs[k], found->second[r]);
    }
    if (releases) *releases = std::move(byjob);
    return notes;
}

void estimateweightsfromlists(std::vector<jobline>& jobs) {
    if (!reads_sql() || !app.estimatingmode || matcount < 1 || totalsengine() == nullptr) return;
    std::map<std::string, std::vector<std::size_t>> jobsoflist;
    for (std::size_t k = 1; k < jobs.size(); ++k) {
        const std::string number = trimvalue(jobs[k].Jobnumber);
        // The job number is the list's name in the estimate folder, never a path of its own.
        if (number.empty() || !is_safe_file_name(number) || number.find(':') != std::string::npos) continue;
        jobsoflist[storekey(filenamenodatdet(barlistfilepath(number)))].push_back(k);
    }
    // Every estimate's lines in one statement; a failure is the store's to say.
    sqltwin().EDBeachbarlst(edb_estimate_kind, [&](const std::string& list, std::vector<barline>& lines) {
        const auto found = jobsoflist.find(list);
        if (found == jobsoflist.end()) return;
        for (const std::size_t k : found->second) {
            const paper_weights_hold hold(jobs[k]);
            std::optional<std::int32_t> pounds;
            if (weighestimatelines(lines, pounds) && pounds) jobs[k].jobtotals(20, 3) = *pounds;
        }
    });
}

store_result storejobline(bool forjobmas, int slot, bool forcefull) {
    const std::string job = trimvalue(curjobline.Jobnumber);
    std::optional<jobmas_change> change;
    // Without the job-master lock the line is written under the short lock every job list
    // save takes, so a save elsewhere never writes over it.
    std::optional<counter_lock> shortlock;
    if (!cfg.locksjobmas) shortlock.emplace(jobmasshortlockpath());
    if (cfg.locksjobmas) {
        change.emplace(forjobmas);
        if (!change->held()) return addjoblinetoupdate(curjobline, forjobmas);
    }
    if (slot != 0) {
        bool done = false;
        fputjoblinetotals(curjobline, slot, done);
        if (done && !forcefull) return {};
    }
    // A job master that could not be read (or not whole) is never saved back.
    std::vector<jobline> list;
    if (store_result read = fgetahjoblst(list); !read)
        return store_result::failure("The job line of " + job + " was not stored: " + read.error);
    for (std::size_t k = 1; k < list.size(); ++k) {
        if (sametext(list[k].Jobnumber, job)) {
            list[k] = curjobline;
            return fputahjoblst(list);
        }
    }
    return {};
}

} // namespace tlv
