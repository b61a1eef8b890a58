// The SQL database creation from the flat files.
#include "sql/edbcreate.h"

#include "barlist/linecategories.h"
#include "barlist/linecompare.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/jobselection.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "sql/edbcolumns.h"
#include "sql/edbconnect.h"
#include "sql/edbrows.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "store/jobtotals.h"
#include "store/releasefile.h"
#include "store/sqltwin.h"
#include "store/fileaccess.h"

#include <algorithm>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>

#include <array>
#include <cmath>
#include <filesystem>
#include "platform/drives.h"
#include <memory>
#include <initializer_list>

namespace tlv {

std::string sqlconversionkey = "HMZWERMAPQPOZVHPVGRBVMOVCKWQLZBM569795";

namespace edbcreate_detail {

constexpr const char* title = "Talvern SQL Database Creation";
constexpr const char* rangetitle = "Talvern SQL Creation";
constexpr const char* errortitle = "File Conversion Error";

// The tables the erase empties, in order. Only these names ever reach a statement.
constexpr const char* alltables[] = {"Barlines",  "Releases", "Jobs",           "Materials",       "Setupprompts",
                                     "Users",     "Usersloghistory", "Usersprivileges", "Userssetuppref", "FileLocks"};

enum class mode { barlisting, detailing, estimating };

// Sets all three flags together so that exactly one is on. The kinds stored with rows are read
// from these flags at the moment of the call, so the mode must be set before jobrow or listrows
// runs.
void setmode(mode m) {
    app.barlistingmode = m == mode::barlisting;
    app.detailingmode = m == mode::detailing;
    app.estimatingmode = m == mode::estimating;
}

std::string convmodename() {
    if (app.estimatingmode) return "Estimating";
    if (app.detailingmode) return "Detailing";
    return "Barlisting";
}

double seconds_since_midnight() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

// A job range: the list (1-based) and the first and last positions converted.
struct joblist {
    // Element 0 is a filler, so positions match the job line numbers the user types.
    std::vector<jobline> jobs{1};
    std::int32_t first = 0, last = 0;
    // Positions 0 and 0 (nothing chosen) or 5 and 3 convert nothing; 3 and 3 converts one job.
    bool wanted() const { return first > 0 && last >= first; }
};

// The run's state, its connection and its error policy.
class run {
  public:
    // Refers to the variable of the caller, which sees 1 there when the run was ended early.
    std::int32_t& status;
    // True only when every table was emptied. The conversion then leaves out its DELETE
    // statements; otherwise each job first removes its own old rows.
    bool erased;
    // Leaves out detailing lists and estimates, and narrows the deletion of old bar lines to kind
    // 0 so that stored detailing rows survive.
    bool barlistingonly = false;
    bool skip = false;
    std::int32_t total = 0;     // bar-line rows created
    // The key number of the Releases rows. It goes on from one job to the next, and convert puts
    // it back when a job is rolled back.
    std::int32_t relnumber = 0; // running over every job of the run
    std::int32_t position = 0;  // the current line position, for the error box
    std::string current;        // the current job, release or list name
    sql_connection connection;
    std::string connecterror;

    run(std::int32_t& s, bool e) : status(s), erased(e) {}

    // A failing step: true to go on with the next one; false ends the run (status 1).
    bool fault(const std::string& description) {
        // With either switch on, the error is passed over without a box, and status stays as it
        // was.
        if (skip || sqlskiperrors) return true;
        const std::string text = description + "\r\n" + convmodename() + " line " + std::to_string(position) +
                                 " job/release " + current + "\r\n" +
                                 "Error during SQL database conversion. Continue anyway? ";
        if (msgbox(text, vbYesNo, errortitle) != vbYes) {
            status = 1;
            return false;
        }
        if (msgbox("Automatically skip over any other file conversion errors without interruption?",
                   vbYesNo + vbDefaultButton2, errortitle) == vbYes)
            skip = true;
        return true;
    }

    // Runs a statement with bound values; the client's description on failure.
    bool exec(const QString& sql, std::initializer_list<QVariant> values, std::string& error) {
        // The values go to the question marks by position, so their order in the list must follow
        // the statement. Binding also keeps job and release names out of the SQL text.
        QSqlQuery q(connection.db());
        if (!q.prepare(sql)) {
            error = sql_error_text(q.lastError());
            return false;
        }
        int i = 0;
        for (const QVariant& v : values) q.bindValue(i++, v);
        if (q.exec()) return true;
        error = sql_error_text(q.lastError());
        return false;
    }
};

// Prepared inserts of one table on the run's connection.
struct inserter {
    edb_write_plan plan;
    std::unique_ptr<QSqlQuery> query;
    std::string error;

    // Without a connection or a usable plan, query stays empty, which convert_range checks before
    // it writes anything.
    bool prepare(run& r, const edb_table& table) {
        if (!r.connection.is_open()) {
            error = r.connecterror;
            return false;
        }
        if (!edb_plan_write(r.connection.db(), table, plan, error)) return false;
        query = std::make_unique<QSqlQuery>(r.connection.db());
        if (query->prepare(plan.insert)) return true;
        error = sql_error_text(query->lastError());
        return false;
    }
    // 1 added, 0 left out (a column the table lacks), -1 failed with `error`.
    int add(const std::vector<QVariant>& keys, const void* record, const edb_mapper& mapper) {
        // The keys carry no names, so they must come in the order of the table's key columns.
        if (!edb_bind_row(plan, *query, keys, record, mapper)) return 0;
        if (query->exec()) return 1;
        error = sql_error_text(query->lastError());
        return -1;
    }
};

QString qtext(const std::string& s) { return ansi_to_qstring(s); }

// The key a list of the working mode is stored under, as the record writer stores it.
std::string listkey(std::string_view name) {
    // The name becomes a file path and is then reduced to a name again. Inserts and deletions of
    // bar lines both use this result, so the old rows are found under exactly the name the new
    // ones get.
    return edb_clean(filenamenodatdet(barlistfilepath(fixfilename(edb_clean(name)))));
}

// One job's conversion: its job row, and its releases with their lists (barlisting range) or
// its estimate (estimating range), in one transaction. False when the run ends.
class jobconversion {
  public:
    jobconversion(run& r, inserter& jobs, inserter& rels, inserter& bars) : r_(r), jobs_(jobs), rels_(rels), bars_(bars) {}

    // True means that the run goes on, not that this job was stored: a job that failed and was
    // passed over also returns true through fault.
    bool convert(const jobline& job, std::int32_t& jobnumber, bool estimating) {
        const std::string key = edb_clean(trimvalue(job.Jobnumber.str()));
        r_.current = key;
        // Both counts are kept before the transaction starts, because the database rollback cannot
        // undo what is counted in memory.
        const std::int32_t savedrel = r_.relnumber;
        const std::int32_t savedtotal = r_.total;
        std::string error;
        if (!r_.connection.is_open()) return r_.fault(r_.connecterror);
        if (!r_.connection.begin(error)) return r_.fault(error);
        const bool ok = estimating ? estimate(job, key, jobnumber, error) : production(job, key, jobnumber, error);
        // A refused commit falls through to the same rollback and reset as a failing step, with
        // the reason in error.
        if (ok && r_.connection.commit(error)) return true;
        // Nothing of this job stays: its rows and its counts go back.
        r_.connection.rollback();
        r_.relnumber = savedrel;
        r_.total = savedtotal;
        return r_.fault(error);
    }

  private:
    run& r_;
    inserter& jobs_;
    inserter& rels_;
    inserter& bars_;

    bool jobrow(const jobline& job, const std::string& key, std::int32_t& jobnumber, std::string& error) {
        const std::int32_t kind = EDBbarestvalue();
        // The kind belongs in the condition: a production job and an estimate may have the same
        // number, and replacing one must not delete the other. Case and surrounding blanks of the
        // stored number are ignored.
        if (!r_.erased && !r_.exec(QStringLiteral("DELETE FROM Jobs WHERE UPPER(TRIM(jobnumber))=UPPER(?) AND barest=?"),
                                   {qtext(ucase(key)), kind}, error))
            return false;
        ++jobnumber;
        const int added = jobs_.add({jobnumber, kind, 0}, &job, edb_mapper{"EDBxrecjobfromjobline"});
        if (added < 0) {
            error = jobs_.error;
            return false;
        }
        // The number was taken before the insert. A row left out gives it back, so the next job
        // stored uses it.
        if (added == 0) --jobnumber;
        return true;
    }

    // The lines of one list in the working mode, stored under `name` with the mode's kind.
    bool listrows(const std::string& name, std::string& error) {
        std::vector<barline> lines(1);
        // Reads the list that belongs to the working mode, so the caller sets the mode first; the
        // kind below comes from the same flags.
        const store_result loaded = fgetahbarlstwithheader(name, lines);
        if (!loaded.ok) {
            error = loaded.error;
            return false;
        }
        const std::int32_t kind = EDBbardetestvalue();
        const QString qkey = qtext(listkey(name));
        // Every line the file holds, an empty one too, at its place: as the record writer.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            r_.position = static_cast<std::int32_t>(i);
            // The position i is the last key: the lines of a three-line list are stored as 1, 2
            // and 3, which keeps their order in the file.
            const int added = bars_.add({kind, 0, qkey, static_cast<int>(i)}, &lines[i], edb_mapper{"EDBxrecbarlinefrombarline"});
            if (added < 0) {
                error = bars_.error;
                return false;
            }
            // A row left out is not an error and is not counted, so the total in the report is
            // that of rows really added.
            if (added == 0) continue;
            ++r_.total;
            if (r_.total % 5000 == 0) showdisplaybox(" " + std::to_string(r_.total) + " Barlines . . .", 0.1f);
        }
        return true;
    }

    bool production(const jobline& job, const std::string& key, std::int32_t& jobnumber, std::string& error) {
        // Must come before jobrow, which takes the kind of the job row from the mode.
        setmode(mode::barlisting);
        if (!jobrow(job, key, jobnumber, error)) return false;
        // All releases of the job go at once before the loop, so one that has since left the flat
        // file does not stay in the store.
        if (!r_.erased &&
            !r_.exec(QStringLiteral("DELETE FROM Releases WHERE UPPER(jobnumber)=UPPER(?)"), {qtext(ucase(key))}, error))
            return false;
        std::vector<relline> releases(1);
        const store_result loaded = fgetahrellst(key, releases);
        if (!loaded.ok) {
            error = loaded.error;
            return false;
        }
        for (std::size_t i = 1; i < releases.size(); ++i) {
            const relline& rel = releases[i];
            // An empty place in the release list has no name to store lines under, so it takes
            // neither a row nor a number.
            if (isblank(rel.Releasenumber.str())) continue;
            const std::string relname = trimvalue(rel.Releasenumber.str());
            r_.position = static_cast<std::int32_t>(i);
            r_.current = relname;
            if (!r_.erased) {
                const QString relkey = qtext(ucase(listkey(relname)));
                // In a barlisting-only run the detailing rows are not written again, so they must
                // not be deleted. Otherwise all rows under the name go, as both lists follow.
                const bool ok = r_.barlistingonly
                                    ? r_.exec(QStringLiteral("DELETE FROM Barlines WHERE UPPER(releasenumber)=UPPER(?) AND bardetest=0"),
                                              {relkey}, error)
                                    : r_.exec(QStringLiteral("DELETE FROM Barlines WHERE UPPER(releasenumber)=UPPER(?)"), {relkey}, error);
                if (!ok) return false;
            }
            ++r_.relnumber;
            const int added = rels_.add({r_.relnumber, qtext(key)}, &rel, edb_mapper{"EDBxrecreleasefromrelline"});
            if (added < 0) {
                error = rels_.error;
                return false;
            }
            // The release's number is given back, but its lists are still converted below, since
            // their rows hang on the name and not on this number.
            if (added == 0) --r_.relnumber;
            setmode(mode::barlisting);
            if (!listrows(relname, error)) return false;
            if (!r_.barlistingonly) {
                setmode(mode::detailing);
                const bool ok = listrows(relname, error);
                // The mode is put back before the result is looked at, so a failed detailing list
                // does not leave the detailing flag on.
                setmode(mode::barlisting);
                if (!ok) return false;
            }
        }
        return true;
    }

    bool estimate(const jobline& job, const std::string& key, std::int32_t& jobnumber, std::string& error) {
        setmode(mode::estimating);
        if (!jobrow(job, key, jobnumber, error)) return false;
        // An estimate has no releases: its one list is stored under the job's own key with kind 2,
        // and only rows of that kind are replaced.
        if (!r_.erased && !r_.exec(QStringLiteral("DELETE FROM Barlines WHERE UPPER(releasenumber)=UPPER(?) AND bardetest=2"),
                                   {qtext(ucase(listkey(key)))}, error))
            return false;
        return listrows(key, error);
    }
};

// Asks for a list's range ("S" picks the jobs on the selection screen). False when the run ends.
bool ask_range(run& r, joblist& list, const std::vector<jobline>& master, const std::string& name, bool cancelonzero) {
    const std::string answer =
        inputbox(name + "\r\n\r\nEnter Starting jobline for conversion\r\nor, to select particular jobs, type: S", rangetitle, "1");
    if (sametext(trimvalue(answer), "S")) {
        prodselection& sel = prodstate();
        // Emptied down to the filler at 0, so picks left from an earlier selection are not
        // converted again.
        sel.prodjoblist.assign(1, std::string());
        openproductionreport(master);
        if (sel.prodcancelled) {
            playerrorsound();
            r.status = 1;
            return false;
        }
        list.jobs.assign(1, jobline{});
        for (std::size_t k = 1; k < sel.prodjoblist.size(); ++k) {
            jobline found{};
            for (std::size_t i = 1; i < master.size(); ++i)
                if (!isblank(master[i].Jobnumber.str()) && sametext(trimvalue(master[i].Jobnumber.str()), trimvalue(sel.prodjoblist[k]))) {
                    // The first job line with the number wins. A pick found nowhere still adds a
                    // default jobline, so the list keeps one entry per pick.
                    found = master[i];
                    break;
                }
            list.jobs.push_back(found);
        }
        list.first = 1;
        // Three picks make a list of four with the filler, so the range is 1 to 3. With no pick,
        // last is 0 and wanted() turns the range down.
        list.last = static_cast<std::int32_t>(list.jobs.size()) - 1;
        return true;
    }
    // Read whole: a text that is no whole number is said, and the run ends.
    const auto jobline = [&r](const std::string& typed, const char* field, std::int32_t& into) {
        bool blank = false;
        const std::optional<double> n = typedcountanswer(typed, field, "job line numbers", &blank);
        // The cap keeps the cast within 32 bits: 5000000000 becomes 1000000000, which
        // convert_range then limits to the length of the list.
        into = n ? static_cast<std::int32_t>(std::min(*n, 1e9)) : 0;
        if (n || blank) return true;
        r.status = 1;
        return false;
    };
    if (!jobline(answer, "Starting jobline", list.first)) return false;
    // Set for a barlisting-only run, where a 0 leaves nothing to convert and so cancels. In a full
    // run a 0 only skips this range, and the other can still be converted.
    if (cancelonzero && list.first == 0) {
        playerrorsound();
        r.status = 1;
        return false;
    }
    if (list.first == 0) return true;
    // The answer offered is the last job line in use, so accepting both defaults converts the
    // whole master.
    if (!jobline(inputbox(name + ": enter Ending jobline for conversion ", rangetitle,
                          " " + std::to_string(lastusedjobline(master))),
                 "Ending jobline", list.last))
        return false;
    if (cancelonzero && list.last == 0) {
        playerrorsound();
        r.status = 1;
        return false;
    }
    return true;
}

// Converts one range. False when the run ends.
bool convert_range(run& r, const joblist& list, bool estimating) {
    if (!list.wanted()) return true;
    inserter jobs, rels, bars;
    // When the user goes on after a failure here, the other inserts are still prepared, so each
    // failure is reported; the test after them decides whether anything can be written.
    if (!jobs.prepare(r, edb_jobs()) && !r.fault(jobs.error)) return false;
    if (!estimating && !rels.prepare(r, edb_releases()) && !r.fault(rels.error)) return false;
    if (!bars.prepare(r, edb_barlines()) && !r.fault(bars.error)) return false;
    if (!jobs.query || (!estimating && !rels.query) || !bars.query) return true; // nothing can be written
    jobconversion conversion(r, jobs, rels, bars);
    // Job numbers start again at 1 in each range. Production jobs and estimates stay apart by the
    // kind in the second key.
    std::int32_t jobnumber = 0;
    const std::int32_t last = std::min<std::int32_t>(list.last, static_cast<std::int32_t>(list.jobs.size()) - 1);
    for (std::int32_t i = list.first; i <= last; ++i) {
        const jobline& job = list.jobs[static_cast<std::size_t>(i)];
        if (isblank(job.Jobnumber.str())) continue;
        showdisplaybox(convmodename(), 0.1f);
        r.position = i;
        // Each job has its own transaction, so jobs committed earlier stay in the store when the
        // run ends at this one.
        if (!conversion.convert(job, jobnumber, estimating)) return false;
    }
    return true;
}

// The size/grade a line of the size-number rewrite gets; `changed` false when it stays.
std::string sizenumber_of(const barline& line, bool& changed) {
    static const std::array<const char*, 6> kept = {"2P10L", "8P10E", "8P10B", "4P10B", "SS", "2C"};
    barline probe = line;
    std::string szgr = trimvalue(line.szgr.str());
    changed = false;
    // Blank size/grades (empty and comment lines) are left as they are.
    if (isblank(szgr) || ismeshline(line) || isaccessoryline(probe) || altsizeonline(line)) return szgr;
    // Tested before the trailing E is cut, or 8P10E would lose its last letter. Upper and lower
    // case match alike, and the text is returned as it was typed.
    for (const char* k : kept)
        if (ucase(szgr) == k) return szgr;
    // The E goes only when the text already gives a size number above 0 and has another character
    // before it, so a lone E is never emptied.
    if (sizenumberfromtext(szgr) > 0 && szgr.size() >= 2 && (szgr.back() == 'E' || szgr.back() == 'e')) szgr.pop_back();
    changed = true;
    return std::to_string(sizenumberfromtext(szgr));
}

// The size-number rewrite of the production bar lists of a range, in place, each file copied to
// a ".BAK" beside it first. A release without a bar-list file gets none.
bool rewrite_sizenumbers(run& r, const joblist& list) {
    setmode(mode::barlisting);
    const std::int32_t last = std::min<std::int32_t>(list.last, static_cast<std::int32_t>(list.jobs.size()) - 1);
    for (std::int32_t j = list.first; j <= last; ++j) {
        const jobline& job = list.jobs[static_cast<std::size_t>(j)];
        if (isblank(job.Jobnumber.str())) continue;
        // The units are set from the current job, so it has to be in place before this job's lists
        // are read and written.
        curjobline = job;
        setunitsfromjob();
        std::vector<relline> releases(1);
        fgetahrellst(trimvalue(job.Jobnumber.str()), releases);
        for (std::size_t i = 1; i < releases.size(); ++i) {
            const relline rel = releases[i];
            if (isblank(rel.Releasenumber.str())) continue;
            const std::string name = trimvalue(rel.Releasenumber.str());
            r.current = name;
            r.position = static_cast<std::int32_t>(i);
            const std::string path = barlistfilepath(name);
            const native_path native = resolve_path(path);
            // Tested before reading, so a release without a list is passed over quietly instead of
            // raising an error box.
            if (!native.ok || !std::filesystem::exists(native.path)) continue;
            std::vector<barline> lines(1);
            const store_result loaded = fgetahbarlstwithheader(name, lines);
            if (!loaded.ok) {
                if (!r.fault(loaded.error)) return false;
                continue;
            }
            for (std::size_t k = 1; k < lines.size(); ++k) {
                barline& l = lines[k];
                bool changed = false;
                const std::string szgr = sizenumber_of(l, changed);
                if (changed) l.szgr = szgr;
                // A line without an entry of its own takes the release's Matcode; an entry already
                // there is never overwritten.
                if (!isblank(rel.Matcode.str()) && isblank(l.ep.str())) l.ep = trimvalue(rel.Matcode.str());
            }
            std::error_code ec;
            std::filesystem::path backup = native.path;
            backup += ".BAK";
            // An older backup is replaced, so after a second run the .BAK holds the result of the
            // first, not the list from before it.
            std::filesystem::copy_file(native.path, backup, std::filesystem::copy_options::overwrite_existing, ec);
            if (ec) {
                if (!r.fault("The bar list " + path + " could not be backed up: " + ec.message())) return false;
                // Without its backup a list is not rewritten, and the loop goes on to the next
                // release.
                continue;
            }
            const store_result written = fputahbarlst(path, lines);
            if (!written.ok) {
                if (!r.fault(written.error)) return false;
                continue;
            }
            // updatejobmastotalsforcurrel takes no arguments and works from the current job and
            // release, so both are set just before it, after the new list is on disk.
            curjobline = job;
            currelline = rel;
            updatejobmastotalsforcurrel();
            pauseseconds(0.1);
        }
    }
    return true;
}

// Puts the mode flags back and clears the skip switch however the run ends.
struct run_guard {
    // The flags are copied as the guard is made, so it has to stand before the first setmode of
    // the run.
    bool barlisting = app.barlistingmode, detailing = app.detailingmode, estimating = app.estimatingmode;
    ~run_guard() {
        app.barlistingmode = barlisting;
        app.detailingmode = detailing;
        app.estimatingmode = estimating;
        sqlskiperrors = false;
    }
};

} // namespace edbcreate_detail

// Returns one text for each table that failed; an empty result means all were emptied. The
// deletions share no transaction, so tables emptied before a failure stay empty.
std::vector<std::string> EDBerasealltables() {
    using namespace edbcreate_detail;
    std::vector<std::string> failed;
    sql_connection c;
    std::string error;
    const bool open = EDBopenconnection(c, error);
    for (const char* table : alltables) {
        if (!open) {
            // Without a connection each table is listed with the same reason, so the caller cannot
            // mistake this for a complete erase.
            failed.push_back(std::string(table) + ": " + error);
            continue;
        }
        QSqlQuery q(c.db());
        // A table name cannot be bound as a value, so it is joined into the statement; it comes
        // only from the constant list above.
        if (!q.exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table)))
            failed.push_back(std::string(table) + ": " + sql_error_text(q.lastError()));
    }
    return failed;
}

std::string EDBmaketables() {
    sql_connection c;
    std::string error;
    // A connection that cannot be opened also returns "", so the caller shows no box about tables
    // for it.
    if (!EDBopenconnection(c, error)) return "";
    return edb_make_tables(c, error) ? std::string() : error;
}

// Runs in three stages: the questions, with both job masters read; then the jobs, production
// before estimates; then the materials, prompts and site preferences. Since the questions come
// first, cancelling during them leaves the database untouched. Each stage returns as soon as fault
// or a cancelled answer ends the run, and status carries that to the caller.
void EDBconvertflatfiles(std::int32_t& status, bool erased) {
    using namespace edbcreate_detail;
    // Made first, so each return below puts back the mode and clears sqlskiperrors.
    run_guard guard;
    run r(status, erased);
    // The size-number rewrite of the files: for the administrator only.
    const bool rewrite = cfg.debugsqlconversion && app.adminuser;
    if (rewrite) {
        r.barlistingonly = true;
        sqlskiperrors = true;
    } else if (cfg.sqlonetimecreate &&
        msgbox("In case errors occur during the upcoming file creation, do you want to\r\n\r\n"
               "automatically skip over any other file conversion errors without interruption?",
               vbYesNo + vbDefaultButton2, "Database File Conversion") == vbYes) {
        r.skip = true;
        // Two switches for two kinds of box: r.skip silences those of run::fault, and
        // sqlskiperrors those of the store operations behind the later steps.
        sqlskiperrors = true;
    }
    if (!rewrite)
        r.barlistingonly = msgbox("Do you want to convert Barlisting only (excludes Detailing, Estimating)",
                                  vbYesNo + vbDefaultButton2, rangetitle) == vbYes;

    // A job master that could not be read (or not whole) would make a store without its jobs.
    auto readmaster = [](std::vector<jobline>& list) {
        const store_result read = [&] {
            // Lives only for the read, so the failure is told once, in the box below, and later
            // reads are not affected.
            const caller_says_read_failure saying;
            return fgetahjoblst(list);
        }();
        if (!read) {
            playerrorsound();
            msgbox("The job master file could not be read: " + read.error + "\r\n\r\nNothing was converted.",
                   vbOKOnly + vbExclamation, "Database File Conversion");
        }
        return read.ok;
    };
    // The same function reads both masters, and the mode decides which, so it is set before each
    // read.
    setmode(mode::barlisting);
    std::vector<jobline> master(1);
    if (!readmaster(master)) return;
    joblist production;
    production.jobs = master;
    if (!ask_range(r, production, master, "BARLISTING/DETAILING", r.barlistingonly)) return;

    joblist estimates;
    if (!r.barlistingonly) {
        setmode(mode::estimating);
        std::vector<jobline> emaster(1);
        if (!readmaster(emaster)) return;
        estimates.jobs = emaster;
        if (!ask_range(r, estimates, emaster, "ESTIMATING", false)) return;
    }

    if (rewrite) {
        if (production.wanted()) rewrite_sizenumbers(r, production);
        return;
    }
    // The result is not looked at here: when the connection is closed, preparing the inserts fails
    // with connecterror, and fault puts it to the user.
    EDBopenconnection(r.connection, r.connecterror);
    const double start = seconds_since_midnight();
    setmode(mode::barlisting);
    if (!convert_range(r, production, false)) return;
    if (!r.barlistingonly) {
        setmode(mode::estimating);
        if (!convert_range(r, estimates, true)) return;
    }
    setmode(mode::barlisting);
    showdisplaybox("Materials table . . .", 0.1f);
    {
        const store_result m = sqltwin().EDBfputahmaterials();
        if (!m.ok && !r.fault(m.error)) return;
    }
    {
        // The prompts of the preference lines: with the store in use every user's preferences
        // screen shows its lines with these (and Find searches them).
        const store_result p = sqltwin().EDBputparmsprompts();
        if (!p.ok && !r.fault(p.error)) return;
    }
    {
        // Every account, ADMIN among them, holds the site's preferences (the lines in use), and
        // the site's counters start from them.
        const store_result p = sqltwin().EDBgivesiteparms();
        if (!p.ok && !r.fault(p.error)) return;
    }
    // Reached only by a run that came to its end, so one ended early will offer the one-time
    // question again.
    cfg.sqlonetimecreate = false;
    const double end = seconds_since_midnight();
    msgbox(edbcreate_report(start, end, r.total), vbOKOnly, title);
    playdonesound();
    showdisplaybox(" " + std::to_string(r.total) + " Barlines . . .", 0.9f);
    // The folder itself is the switch: the CSV export runs only where someone has made it.
    if (folderexists(cfg.datadrive + "\\TALVERN\\DATA\\SQLTOCSV\\")) EDBexporttocsv();
}

// Works on whole seconds since midnight. Started at 86390.7 and ended at 20.2, the run counts 20 -
// 86390 + 86400 = 30 seconds; with 1500 lines that makes 20 seconds per 1000.
std::string edbcreate_report(double start, double end, std::int32_t barlines) {
    const auto number = [](long long n) { return (n < 0 ? std::string() : std::string(" ")) + std::to_string(n); };
    const long long s = static_cast<long long>(start);
    const long long e = static_cast<long long>(end);
    long long duration = e - s;
    if (duration < 0) duration += 86400; // the run passed midnight
    std::string text;
    text += "Time Started (in seconds) =" + number(s) + "\r\n\r\n";
    text += "Time Completed (in seconds) =" + number(e) + "\r\n\r\n";
    text += "Duration Seconds =" + number(duration) + "\r\n\r\n";
    text += "Total Database Barlines Created =" + number(barlines) + "\r\n\r\n";
    text += "Seconds per 1000 barlines = ";
    // With no lines created the rate would divide by zero, so the text says n/a.
    text += barlines > 0 ? formatnumbertext(trimvalue(static_cast<double>(duration) * 1000.0 / barlines), "####.00")
                         : std::string("n/a");
    text += "\r\n";
    return text;
}

void EDBcreatedatabase() {
    using namespace edbcreate_detail;
    bool erased = false;
    // The tables come first, because the erase and the inserts need them. A failure is shown, but
    // the user may still go on.
    if (const std::string why = EDBmaketables(); !why.empty())
        msgbox("The tables of the SQL database could not be made:\r\n\r\n" + why, vbOKOnly | vbExclamation, title);
    if (msgbox("Erase pre-existing SQL database records prior to re-creation? \r\n\r\n"
               "This also empties the user accounts, their log history, privileges and setup preferences, "
               "the setup prompts and the file locks.",
               vbYesNo + vbDefaultButton2, title) == vbYes) {
        const std::vector<std::string> failed = EDBerasealltables();
        if (failed.empty()) {
            msgbox("All pre-existing SQL database records were just Erased.", vbOKOnly, title);
            // Set only when no table failed. After a partial erase it stays false, so the
            // conversion still deletes old rows job by job and leaves no duplicates of them.
            erased = true;
        } else {
            std::string text = "These tables could not be erased:";
            for (const std::string& f : failed) text += "\r\n" + f;
            text += "\r\n\r\nTheir rows are replaced job by job instead.";
            msgbox(text, vbOKOnly, title);
        }
    }
    std::int32_t status = 0;
    EDBconvertflatfiles(status, erased);
    if (status == 0) {
        playdonesound();
        msgbox("Talvern SQL Database created", vbOKOnly);
    } else {
        playerrorsound();
        msgbox("Talvern SQL Database creation cancelled by user", vbOKOnly);
    }
}

} // namespace tlv
