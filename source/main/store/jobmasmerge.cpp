// The merge of a screen's job list into the job master as stored, and the short lock it is
// read and written under.
#include "store/jobmasmerge.h"

#include "common/text.h"
#include "core/settings.h"
#include "records/fieldtable.h"
#include "store/counterlock.h"
#include "store/dispatch.h"
#include "store/fileaccess.h"
#include "store/jobmasfile.h"

#include <map>

namespace tlv {

namespace jobmasmerge_detail {

std::string jobkey(const jobline& j) { return ucase(trimvalue(j.Jobnumber)); }

// The first line of each job number in a 1-based list.
std::map<std::string, std::size_t> firstlines(const std::vector<jobline>& list) {
    std::map<std::string, std::size_t> at;
    for (std::size_t i = 1; i < list.size(); ++i) {
        const std::string key = jobkey(list[i]);
        if (!key.empty()) at.emplace(key, i);
    }
    return at;
}

std::string recordimage(jobline j) {
    j.jobmarker = 0;
    j.jobupdcount = 0;
    return encode_record(j);
}

// A job both sides changed, field by field: the stored record with the fields the screen
// changed laid over it. So the job keeps what the other workstation changed where the screen
// typed nothing (a load number it took, the totals of a list it saved). `clashed` tells
// whether a field the screen changed was changed there too, to another value; the screen's
// value then stands only when `minewins`.
jobline fieldmerge(const jobline& was, const jobline& mine, const jobline& now, bool minewins, bool& clashed) {
    const std::string b = recordimage(was), m = recordimage(mine), s = recordimage(now);
    std::string out = encode_record(now);
    clashed = false;
    for (const field_desc& f : record_layout<jobline>::fields()) {
        const auto at = static_cast<std::size_t>(f.offset), n = static_cast<std::size_t>(f.bytes());
        if (m.compare(at, n, b, at, n) == 0) continue; // the screen left it as read
        const bool theirs = s.compare(at, n, b, at, n) != 0 && s.compare(at, n, m, at, n) != 0;
        if (theirs) clashed = true;
        if (!theirs || minewins) out.replace(at, n, m, at, n);
    }
    return decode_record<jobline>(out);
}

} // namespace jobmasmerge_detail

bool samejobrecord(const jobline& a, const jobline& b) {
    return jobmasmerge_detail::recordimage(a) == jobmasmerge_detail::recordimage(b);
}

joblist_merge mergejoblists(const std::vector<jobline>& base, const std::vector<jobline>& mine,
                            const std::vector<jobline>& stored, bool minewins) {
    using namespace jobmasmerge_detail;
    joblist_merge out;
    out.list.assign(1, jobline{});
    const std::map<std::string, std::size_t> inbase = firstlines(base), instored = firstlines(stored),
                                             inmine = firstlines(mine);
    // The stored list is the one read when it holds the same jobs, record for record.
    out.stored_changed = inbase.size() != instored.size();
    for (auto b = inbase.begin(), s = instored.begin(); !out.stored_changed && b != inbase.end(); ++b, ++s)
        out.stored_changed = b->first != s->first || !samejobrecord(base[b->second], stored[s->second]);

    // A job of the screen that is not in what it read, stored now under the same number by a
    // rename of a job the screen no longer lists (the store renames the job's row itself), is
    // the screen's job: no clash.
    auto renamedfromread = [&](const jobline& now) {
        for (const auto& [key, at] : inbase) {
            if (inmine.count(key)) continue;
            jobline was = base[at];
            was.Jobnumber = now.Jobnumber;
            if (samejobrecord(was, now)) return true;
        }
        return false;
    };
    // The job of what was read that the screen renamed to `row` (its number alone changed),
    // when the stored list still holds it under its old number: "" for none.
    auto renamedhere = [&](const jobline& row) -> std::string {
        for (const auto& [key, at] : inbase) {
            if (inmine.count(key) || !instored.count(key)) continue;
            jobline was = base[at];
            was.Jobnumber = row.Jobnumber;
            if (samejobrecord(was, row)) return key;
        }
        return "";
    };
    // The jobs of what was read that the screen renamed, each taken as the renamed line's.
    std::map<std::string, bool> renamed;

    for (std::size_t i = 1; i < mine.size(); ++i) {
        const jobline& row = mine[i];
        const std::string key = jobkey(row);
        // A blank line, or a second line of a number, keeps its place as it is.
        if (key.empty() || inmine.at(key) != i) {
            out.list.push_back(row);
            continue;
        }
        const std::string number = trimvalue(row.Jobnumber);
        const auto b = inbase.find(key);
        const auto s = instored.find(key);
        const jobline* now = s == instored.end() ? nullptr : &stored[s->second];
        auto clash = [&] {
            out.clashes.push_back(number);
            if (minewins) out.list.push_back(row);
            else if (now) out.list.push_back(*now);
        };
        if (b != inbase.end()) {
            const jobline& was = base[b->second];
            if (samejobrecord(row, was)) {
                // Not touched here: as stored now, or gone with the other workstation's deletion.
                if (now) out.list.push_back(*now);
                else out.gone.push_back(number);
            } else if (now && (samejobrecord(*now, was) || samejobrecord(*now, row))) {
                out.list.push_back(row);
            } else if (now) {
                // Changed on both sides: each side's fields are kept, and only a field both
                // changed is a clash.
                bool clashed = false;
                const jobline merged = fieldmerge(was, row, *now, minewins, clashed);
                if (clashed) out.clashes.push_back(number);
                out.list.push_back(clashed && !minewins ? *now : merged);
            } else {
                clash();
            }
            continue;
        }
        // Renamed here from a job another workstation changed meanwhile: the other's changes
        // go with the new number, and only a field both changed is a clash.
        if (!now) {
            if (const std::string from = renamedhere(row); !from.empty()) {
                renamed[from] = true;
                jobline was = base[inbase.at(from)];
                was.Jobnumber = row.Jobnumber;
                jobline theirs = stored[instored.at(from)];
                theirs.Jobnumber = row.Jobnumber;
                bool clashed = false;
                const jobline merged = fieldmerge(was, row, theirs, minewins, clashed);
                if (clashed) out.clashes.push_back(number);
                out.list.push_back(clashed && !minewins ? theirs : merged);
                continue;
            }
        }
        // Added (or renamed to this number) here.
        if (!now || samejobrecord(*now, row) || renamedfromread(*now)) out.list.push_back(row);
        else clash();
    }
    // A job the screen deleted that another workstation changed meanwhile is a clash: its
    // deletion stands only when `minewins`; otherwise the stored record stays, after the
    // screen's jobs.
    std::vector<jobline> keptthere;
    for (const auto& [key, at] : inbase) {
        if (inmine.count(key) || renamed.count(key)) continue;
        const auto s = instored.find(key);
        if (s == instored.end() || samejobrecord(stored[s->second], base[at])) continue;
        out.clashes.push_back(trimvalue(stored[s->second].Jobnumber));
        if (!minewins) keptthere.push_back(stored[s->second]);
    }
    bool anyadded = false;
    if (!keptthere.empty()) {
        while (out.list.size() > 1 && isblank(out.list.back().Jobnumber)) out.list.pop_back();
        anyadded = true;
        for (jobline& j : keptthere) out.list.push_back(std::move(j));
    }
    // The jobs another workstation added go after the screen's last job.
    for (std::size_t i = 1; i < stored.size(); ++i) {
        const std::string key = jobkey(stored[i]);
        if (key.empty() || instored.at(key) != i || inmine.count(key) || inbase.count(key)) continue;
        if (!anyadded) {
            while (out.list.size() > 1 && isblank(out.list.back().Jobnumber)) out.list.pop_back();
            anyadded = true;
        }
        out.list.push_back(stored[i]);
        out.added.push_back(trimvalue(stored[i].Jobnumber));
    }
    if (out.list.size() < 2) out.list.resize(2);
    return out;
}

std::string jobmasshortlockpath() { return counterlockpath(jobmasfilepath(cfg.datadrive)); }

store_result changestoredjoblist(std::vector<jobline>& stored,
                                 const std::function<bool(std::vector<jobline>& list)>& change, bool shortened) {
    const counter_lock lock(jobmasshortlockpath());
    std::vector<jobline> list(2);
    store_result read;
    {
        // The caller says a failed read, with what it means for its own step.
        const caller_says_read_failure saying;
        read = fgetahjoblst(list);
    }
    if (!read) return read;
    if (list.size() < 2) list.resize(2);
    if (!change(list)) {
        stored = std::move(list);
        return {};
    }
    const store_result written = shortened ? fputahjoblstshortened(list) : fputahjoblst(list);
    // The SQL store gives its rows back in its own form: the list is what a read now gives,
    // so the next merge compares like with like.
    if (written && reads_sql()) {
        std::vector<jobline> again(2);
        const caller_says_read_failure saying;
        if (fgetahjoblst(again)) list = std::move(again);
    }
    stored = std::move(list);
    return written;
}

} // namespace tlv
