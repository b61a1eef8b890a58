// The totals chart engine.
#include "weights/totalsengine.h"

#include "barlist/barlinelist.h"
#include "barlist/barlinestatus.h"
#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "barlist/linepredicates.h"
#include "bending/linelength.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/materials.h"
#include "common/text.h"
#include "core/settings.h"
#include "detailing/accunits.h"
#include "records/jobline.h"
#include "platform/busypointer.h"
#include "records/matline.h"
#include "weights/bundlingtable.h"
#include "weights/linetests.h"
#include "weights/lineweight.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tlv {

namespace {

constexpr double poundstokilograms = 0.4536;

// One run over a line range: the options, the chart, and the last material looked up (the
// table and the size mode cannot change during a run).
class chart_run {
  public:
    chart_run(totals_chart& chart, const chart_options& options)
        : chart_(chart), o_(options), columns_(options.twelvecoatings ? 12 : 5) {
        chart_.resize(matcount, columns_);
        if (o_.estimating && o_.stockrule && !o_.nostockrule) {
            outcome_.error = refreshbundling(curjobline.Jobnumber.view());
            stockrule_ = outcome_.error.empty();
        }
    }

    void addrange(std::int32_t first, std::int32_t last, const std::vector<barline>& lines) {
        const std::int64_t top = static_cast<std::int64_t>(lines.size()) - 1;
        const std::int64_t lo = first < 1 ? 1 : first;
        const std::int64_t hi = last > top ? top : last;
        for (std::int64_t i = lo; i <= hi; ++i) addcounted(lines[static_cast<std::size_t>(i)]);
    }

    chart_outcome finish() {
        categorytotals();
        totalrow();
        return outcome_;
    }

  private:
    // Step of the range: which lines count and how.
    void addcounted(const barline& given) {
        // The code in its table form, as the tests read it; the line is copied only when that
        // form differs from the code it has (a blank code, NULs or blanks, reads the same).
        const codeform& form = codeformof(given.code);
        std::optional<barline> changed;
        if (form.code.view() != given.code.view() && !(form.blank && isblank(given.code))) {
            changed = given;
            changed->code = form.code;
        }
        const barline& line = changed ? *changed : given;
        const bool fcn = form.fcn;
        if (fcn ? !o_.estimating : !realline(line, form)) return;
        if (fcn) {
            const bool mesh = ismeshline(line);
            if (!mesh && !o_.prodlines) {
                std::vector<barline> bars;
                double weight = 0;
                barline generated = line;
                const fcnbars_outcome made = fcngeneratebarlines(generated, bars, weight);
                if (!made.built) {
                    ++outcome_.notexpanded;
                    return;
                }
                if (made.failedsteps > 0) {
                    ++outcome_.incomplete;
                    return;
                }
                for (std::size_t b = 1; b < bars.size(); ++b) addline(bars[b], true);
                return;
            }
            if (mesh && o_.prodlines) return;
        }
        addline(line, false);
    }

    // A code as hasfcncode leaves it and whether it names a function code; the table does not
    // change during a run, so each code is looked up once.
    struct codeform {
        fixedtext<4> code;
        bool fcn = false;
        bool coded = false; // the code in its table form names a function code
        bool blank = false; // the table form is blank
    };
    const codeform& codeformof(const fixedtext<4>& given) {
        // Most lines of a list have the code of the line before (none at all).
        if (lastcodeform_ && lastcode_ == given) return *lastcodeform_;
        const std::string key(given.view());
        if (const auto found = codeforms_.find(key); found != codeforms_.end()) {
            lastcode_ = given;
            lastcodeform_ = &found->second;
            return found->second;
        }
        barline probe{};
        probe.code = given;
        codeform f;
        f.fcn = hasfcncode(probe);
        f.code = probe.code;
        std::string tableform = probe.code.str();
        f.coded = fcnlookup(tableform) >= 2;
        f.blank = isblank(f.code);
        if (codeforms_.size() >= 4096) codeforms_.clear();
        lastcode_ = given;
        lastcodeform_ = &codeforms_.emplace(key, f).first->second;
        return *lastcodeform_;
    }

    // isrealbarline, with what rests on the code and the size alone looked up once a run.
    bool realline(const barline& line, const codeform& form) {
        if (form.coded || linetotalpieces(line) == 0) return false;
        // The lines of a list come in runs of one size: the size of the line before first.
        if (!lastsizeform_ || !(lastsize_ == line.szgr)) {
            std::string key(line.szgr.view());
            auto found = sizeforms_.find(key);
            if (found == sizeforms_.end()) {
                if (sizeforms_.size() >= 4096) sizeforms_.clear();
                found = sizeforms_.emplace(std::move(key), sizeform{isblank(line.szgr), rebarsizeonline(line)}).first;
            }
            lastsize_ = line.szgr;
            lastsizeform_ = &found->second;
        }
        if (lastsizeform_->blank) return false;
        if (!lastsizeform_->rebar || ((line.taglen != 0 || line.cutlen != 0) && !holdslengthbelowzero(line)))
            return true;
        if (!o_.countunworked) {
            ++outcome_.leftout;
            return false;
        }
        ++outcome_.unworked;
        return true;
    }

    // The bend class of a line, which rests on its size and bend type alone while the tables
    // stay as they are: worked out once for each pair a run meets.
    int bendclass(const barline& line, bool estimating) {
        std::string key(line.szgr.view());
        key.append(line.typ.view());
        if (const auto found = bendclasses_.find(key); found != bendclasses_.end()) return found->second;
        const int category = bendclassofline(line, estimating);
        if (bendclasses_.size() >= 4096) bendclasses_.clear();
        bendclasses_.emplace(std::move(key), category);
        return category;
    }

    int materialrow(const barline& line) {
        const std::string_view text = trimview(line.szgr.view());
        if (text.empty() || text != lasttext_) {
            lasttext_.assign(text);
            lastrow_ = materialindex(text);
        }
        return lastrow_;
    }

    void addline(const barline& line, bool generated) {
        int category = generated || !o_.estimating || o_.prodlines
                           ? bendclass(line, o_.estimating) + 1
                           : hlmlevel(line.typ.view()) + 1;
        if (stockrule_ && stockbundlequantity(line) != 0) category = 4;
        const int row = materialrow(line);
        if (row <= 0 || row >= matcount || category < 1 || category > 4) return;

        const bool tagged = istcode(line.fab.view());
        const int g = linecoatinggroup(line, o_.twelvecoatings);
        const bool groupok = g >= 1 && g <= columns_;
        auto cell = [&](int measure, int set, int column) -> double& {
            return chart_(row, category, measure, set, column);
        };

        cell(0, 1, 1) += 1;
        if (materialkind(static_cast<std::int16_t>(row)) == 2) {
            const double s = meshunits(line);
            if (o_.estimating) {
                cell(1, 1, 1) += s;
                if (groupok) cell(1, 1, g) += s;
                if (tagged) cell(1, 2, 1) += s;
            } else {
                for (int column : {1, 2}) {
                    cell(1, 1, column) += s;
                    if (tagged) cell(1, 2, column) += s;
                }
            }
        } else {
            const double p = linetotalpieces(line);
            cell(1, 1, 1) += p;
            if (o_.estimating && groupok) {
                cell(1, 1, g) += p;
                cell(0, 1, g) += 1;
            }
            if (tagged) cell(1, 2, 1) += p;
        }

        if (o_.countlabor && !isblank(line.lab)) {
            const int lr = materialindex(line.lab.view());
            if (lr >= 1 && lr <= matcount - 1) chart_(lr, 1, 1, 1, 1) += linetotalpieces(line);
        }

        // A line weighs a whole number of the chart's unit, as every paper prints it, so that a
        // total is the sum of the line weights it covers (a metric line's exact pounds become
        // whole kilograms, or whole pounds, here, once; an imperial line weighs whole pounds
        // already).
        double w = accunitscompute(line, o_.imperial);
        if (o_.kilograms.value_or(!o_.imperial)) w *= poundstokilograms;
        w = wholeweight(w);
        cell(2, 1, 1) += w;
        if (o_.estimating && groupok) {
            cell(2, 1, g) += w;
            auto& longest = cfg.shippertable;
            if (row < 100 && longest[static_cast<std::size_t>(row)][static_cast<std::size_t>(g)] < line.taglen)
                longest[static_cast<std::size_t>(row)][static_cast<std::size_t>(g)] = line.taglen;
            if (tagged) cell(2, 2, g) += w;
        }
        if (o_.estimating && cfg.shippertable[100][1] < line.taglen)
            cfg.shippertable[100][1] = line.taglen;
        if (tagged) cell(2, 2, 1) += w;

        if (sametext(mattable[static_cast<std::size_t>(row)].wtfactor.view(), "F")) {
            const double f = linetotalfeet(line, o_.imperial);
            cell(3, 1, 1) += f;
            if (o_.estimating && groupok) cell(3, 1, g) += f;
            if (tagged) cell(3, 2, 1) += f;
        }
    }

    void categorytotals() {
        for (int m = 1; m <= matcount - 1; ++m)
            for (int c = 1; c <= 4; ++c)
                for (int s = 1; s <= 2; ++s)
                    for (int k = 1; k <= columns_; ++k) {
                        if (chart_(m, c, 1, s, k) == 0 && chart_(m, c, 2, s, k) == 0) continue;
                        for (int q = 0; q <= 3; ++q) chart_(m, 5, q, s, k) += chart_(m, c, q, s, k);
                    }
    }

    void totalrow() {
        const bool rebaronly = o_.estimating && o_.rebaronly && !o_.prodlines;
        for (int m = 1; m <= matcount - 1; ++m) {
            const bool weight = !rebaronly || materialkind(static_cast<std::int16_t>(m)) == 1;
            for (int c = 1; c <= 5; ++c)
                for (int s = 1; s <= 2; ++s)
                    for (int k = 1; k <= columns_; ++k) {
                        if (chart_(m, c, 1, s, k) == 0 && chart_(m, c, 2, s, k) == 0) continue;
                        chart_(matcount, c, 0, s, k) += chart_(m, c, 0, s, k);
                        chart_(matcount, c, 1, s, k) += chart_(m, c, 1, s, k);
                        if (weight) chart_(matcount, c, 2, s, k) += chart_(m, c, 2, s, k);
                    }
        }
    }

    totals_chart& chart_;
    const chart_options o_;
    const int columns_;
    bool stockrule_ = false;
    chart_outcome outcome_;
    std::string lasttext_;
    int lastrow_ = 0;
    std::unordered_map<std::string, codeform> codeforms_;
    std::unordered_map<std::string, int> bendclasses_;
    struct sizeform {
        bool blank = false, rebar = false;
    };
    std::unordered_map<std::string, sizeform> sizeforms_;
    // The entries of the line before (the maps' entries stay where they are until cleared,
    // and a clear is followed by the insertion that sets these again).
    fixedtext<4> lastcode_;
    const codeform* lastcodeform_ = nullptr;
    fixedtext<12> lastsize_;
    const sizeform* lastsizeform_ = nullptr;
};

class engine_impl final : public totals_engine {
  public:
    chart_outcome fill(const std::vector<barline>& lines, totals_chart& chart,
                       const chart_options& options) override {
        return totalschartfromlines(lines, chart, options);
    }
};

} // namespace

chart_outcome totalschartaccumulate(std::int32_t first, std::int32_t last,
                                    const std::vector<barline>& lines, totals_chart& chart,
                                    const chart_options& options) {
    busy_pointer busy;
    chart_run run(chart, options);
    run.addrange(first, last, lines);
    return run.finish();
}

chart_outcome totalschartfromlines(const std::vector<barline>& lines, totals_chart& chart,
                                   const chart_options& options) {
    const auto last = static_cast<std::int32_t>(lines.empty() ? 0 : lines.size() - 1);
    return totalschartaccumulate(1, last, lines, chart, options);
}

chart_outcome totalschartrebar(const std::vector<barline>& lines, totals_chart& chart,
                               bool stockonly, const chart_options& options) {
    std::vector<barline> work(lines.size());
    std::string error;
    if (stockonly) error = refreshbundling(curjobline.Jobnumber.view());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!isrebarmaterial(lines[i].szgr.view())) continue;
        if (stockonly && (!error.empty() || stockbundlequantity(lines[i]) == 0)) continue;
        work[i] = lines[i];
    }
    chart_options o = options;
    o.countlabor = false;
    chart_outcome outcome = totalschartfromlines(work, chart, o);
    if (outcome.error.empty()) outcome.error = error;
    return outcome;
}

totals_engine& chartengine() {
    static engine_impl engine;
    return engine;
}

void install_chart_engine() { install_totals_engine(&chartengine()); }

} // namespace tlv
