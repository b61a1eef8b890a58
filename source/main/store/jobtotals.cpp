// The job totals update and the store of the job line.
#include "store/jobtotals.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/listname.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/text.h"
#include "store/barlistfile.h"
#include "store/counterlock.h"
#include "store/jobmasfile.h"
#include "store/jobmasmerge.h"
#include "records/matline.h"
#include "store/releasefile.h"
#include "store/sharedappend.h"
#include "store/webclient.h"

#include <algorithm>
#include <cstdint>
#include <limits>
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
    store_result result = storejobline(true, app.jobsavepending, false);
    if (store_result sent = webputjob(curjobline); !sent && result) result = sent;
    if (!fromrels) webputrel(currelline, curjobline);
    if (!weights) return weights;
    return result;
}

store_result updatejoblinefrombarlst(bool forcefull) {
    const std::string job = trimvalue(curjobline.Jobnumber);
    if (job.empty() || matcount < 1) return {};
    if (totalsengine() == nullptr) return store_result::failure(noengine);
    std::vector<barline> lines;
    if (!fgetahbarlst(barlistfilepath(job), lines)) return {};
    totals_chart chart;
    // The job line keeps pounds, each line weighing whole pounds (a metric estimate's too).
    chart_options options = currentchartoptions(true);
    options.kilograms = false;
    const chart_outcome outcome = totalsengine()->fill(lines, chart, options);
    if (!outcome.complete()) return store_result::failure(outcome.message());
    if (chart.materials() < matcount || chart.coatings() < 1) return {};
    curjobline.jobtotals(20, 3) = rounded(chart(matcount, 5, 2, 1, 1));
    return storejobline(false, app.estjobsavepending, forcefull);
}

store_result reltotalsfrombarlst() {
    if (totalsengine() == nullptr) return store_result::failure(noengine);
    std::string path = barlistfilepath(currelline.Releasenumber);
    std::vector<barline> lines;
    if (app.detailingmode) path = replaceall(ucase(path), ".DET", ".DAT");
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
    if (!read)
        return store_result::failure("The weights of release " + trimvalue(currelline.Releasenumber) +
                                     " were not updated: " + read.error);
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
    if (!outcome.complete())
        return store_result::failure("The weights of release " +
                                     trimvalue(currelline.Releasenumber) +
                                     " were not updated.\r\n" + outcome.message());
    if (chart.materials() < matcount - 1 || chart.coatings() < 1)
        return store_result::failure("The weights of release " +
                                     trimvalue(currelline.Releasenumber) +
                                     " were not updated: the totals chart is incomplete.");
    if (isrsrelease(currelline.Releasenumber)) absallvalues5d(chart);
    currelline.reltotals = {};
    currelline.lightbenttotallbs = 0;
    currelline.epoxytotallbs = 0;
    currelline.epoxytotallbsshipp = 0;
    const bool epoxyrelease = isepoxycoating(trimvalue(currelline.Matcode));
    const int epoxygroup = chart.coatings() >= 3 ? 3 : 0;
    for (int m = 1; m <= matcount - 1; ++m) {
        if (chart(m, 5, 1, 1, 1) == 0 && chart(m, 5, 2, 1, 1) == 0) continue;
        switch (materialkind(static_cast<std::int16_t>(m))) {
        case 1: {
            const int row = sizepricecolumn(mattable[static_cast<std::size_t>(m)].mat6);
            currelline.lightbenttotallbs =
                rounded(currelline.lightbenttotallbs + chart(m, 3, 2, 1, 1));
            if (epoxyrelease) {
                currelline.epoxytotallbs = rounded(currelline.epoxytotallbs + chart(m, 5, 2, 1, 1));
                currelline.epoxytotallbsshipp =
                    rounded(currelline.epoxytotallbsshipp + chart(m, 5, 2, 2, 1));
            } else if (epoxygroup != 0) {
                currelline.epoxytotallbs =
                    rounded(currelline.epoxytotallbs + chart(m, 5, 2, 1, epoxygroup));
                currelline.epoxytotallbsshipp =
                    rounded(currelline.epoxytotallbsshipp + chart(m, 5, 2, 2, epoxygroup));
            }
            addmaterialtoreltotals(chart, m, row, 2);
            break;
        }
        case 2:
            addmaterialtoreltotals(chart, m, 16, 2);
            break;
        case 3:
            addmaterialtoreltotals(chart, m, 17, 1);
            break;
        default:
            break; // labour codes (kind 4) have no totals row
        }
    }
    for (int r = 1; r <= 16; ++r)
        for (int c = 1; c <= 4; ++c)
            currelline.reltotals(20, c) += currelline.reltotals(r, c);
    return {};
}

void addmaterialtoreltotals(const totals_chart& chart, int m, int row, int q) {
    if (row < 1 || row > 20) return;
    const double a = chart(m, 1, q, 1, 1);
    const double b = chart(m, 5, q, 1, 1);
    const double c = chart(m, 1, q, 2, 1);
    const double d = chart(m, 5, q, 2, 1);
    auto& t = currelline.reltotals;
    t(row, 1) = rounded(t(row, 1) + c);
    t(row, 2) = rounded(t(row, 2) + (d - c));
    t(row, 3) = rounded(t(row, 3) + (a - c));
    t(row, 4) = rounded(t(row, 4) + ((b - a) - (d - c)));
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
