// The SQL twins of the data-store readers and writers (EDBfgetahbarlst ...), reached through
// an interface the SQL back end installs; until it does, a "not in use" twin answers every
// call with a failure and touches nothing. `EDBinuse` is the switch every reader and writer
// asks first.
#pragma once

#include "records/barline.h"
#include "records/jobline.h"
#include "store/storeresult.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The SQL store is in use: `sqlstore` is set and `sqlonetimecreate` is not.
bool EDBinuse();

// The list kinds of bar-line rows (`bardetest`) and the job kinds of job rows (`barest`).
inline constexpr std::int32_t edb_barlist_kind = 0;
inline constexpr std::int32_t edb_detailing_kind = 1;
inline constexpr std::int32_t edb_estimate_kind = 2;

// The kind of list a list name or path names, the one the files road keeps it as: a list of
// the estimating folder is an estimate, a .DET a detailing list, a .DAT a production list,
// whatever the working mode; a name without a folder or an extension takes them from the
// working mode (barlistfilepath). Every SQL read and write of a list takes its kind from this.
std::int32_t listkindof(std::string_view nameorpath);

// Each call reads or writes the SQL store and reports its own errors to the user ("Error
// during ... Continue anyway?"); a result that is not ok means the user abandoned the call
// or the store could not serve it. Arrays are 1-based (element 0 is not used).
class sql_twin {
  public:
    virtual ~sql_twin() = default;

    // Bar lists: the lines of a list (name or full path), of the kind its name gives
    // (listkindof); its header: read, the release row and its job's row; written, the release
    // row alone (the job's row is the job list's, as the job master file is on the files).
    virtual store_result EDBfgetahbarlst(std::string_view name, std::vector<barline>& lines);
    virtual store_result EDBfgetahbarlstheaderonly(std::string_view path, jobline& job,
                                                   relline& rel);
    virtual store_result EDBfputahbarlst(std::string_view name, const std::vector<barline>& lines);
    virtual store_result EDBfputahbarlstheaderonly(std::string_view path, const jobline& job,
                                                   const relline& rel);
    // The releases of a job.
    virtual store_result EDBfgetahrellst(std::string_view job, std::vector<relline>& list);
    virtual store_result EDBfputahrellst(std::string_view job, const std::vector<relline>& list);
    // The job master list of the current list kind.
    virtual store_result EDBfgetahjoblst(std::vector<jobline>& list);
    virtual store_result EDBfputahjoblst(const std::vector<jobline>& list);
    // The materials table `mattable` (read: sized 1..1500).
    virtual store_result EDBfgetahmaterials();
    virtual store_result EDBfputahmaterials();
    // The preference values of a user as the store holds them, into columns 41 to 100 of
    // `parmslines`: the user's rows, and the site's counters (preference_lines::counters) over
    // them. A line of neither keeps what it held and is listed in `missing` (the store
    // switches never are: the store holds them for nobody). Not ok when the store could not be
    // read; the lines are then as they were. And the 800 labels (element k of `prompts`,
    // 1..800, 40 characters).
    virtual store_result EDBgetparms(std::string_view user, std::vector<int>& missing);
    virtual store_result EDBgetparmsprompts(std::vector<std::string>& prompts);
    virtual store_result EDBputparms(std::string_view user);
    // The values of `lines` alone (columns 41 to 100 of those lines of `parmslines`), in one
    // transaction: the user's other rows stay as the store holds them. A server that cannot be
    // reached shows no box of its own: the caller says the failure.
    virtual store_result EDBputparmlines(std::string_view user, const std::vector<int>& lines);
    // The site's counter of preference line `n` (one of preference_lines::counters), taken in
    // the store, one value for the whole site whichever user takes it: the value stored now
    // (columns 41 to 100 as the row holds them, blank-padded to 60) goes to `advance`, and the
    // value it returns is written in its place by one statement, only while the row still holds
    // what was read; a take of another workstation in between is read again and given to
    // `advance` anew. So no value is handed out twice. A site that holds no value of the line
    // yet starts from `seed`, or from a greater number a user's own row of the line holds (a
    // store kept per user before). `held` gets the value read last; nothing is written when
    // `advance` returns none. No box of its own: the caller says a failure.
    virtual store_result EDBtakesitecounter(int n, const std::string& seed,
                                            const std::function<std::optional<std::string>(const std::string&)>& advance,
                                            std::string& held);
    // The site's counters of `lines` set to the values of those lines of `parmslines` (a value
    // typed in Setup Preferences), in one transaction. No box of its own when the server cannot
    // be reached: the caller says the failure.
    virtual store_result EDBputsitecounters(const std::vector<int>& lines);
    // The creation of the store from the files: every account (ADMIN among them, made or not)
    // gets a row of each line it holds none of, from the lines in use (the site's preferences);
    // and each counter the site holds no value of gets the line's value in use (or the greater
    // number a user's row holds). Rows and counters the store holds stay.
    virtual store_result EDBgivesiteparms();
    virtual store_result EDBputparmsprompts();
    // The job-master lock row: whether it is held (and by whom, since when); set or clear it.
    virtual bool EDBLocjobmasfileis(std::string& name, std::string& timeset);
    virtual store_result EDBLocjobmasfilenow(bool set);
    // Whether the store holds a release row for the list (name or path): `exists` is set when
    // the store answered; not ok when it could not (not in use, the server lost), `exists`
    // then false.
    virtual store_result EDBrelexists(std::string_view name, bool& exists);
    // The logged-in user of the SQL store; "" when nobody is logged in.
    virtual std::string username();

    // A store operation of several writes (a job deleted with its releases and lines, a job
    // renamed, a copy into the store): between EDBbegin and EDBend every call above and below
    // works in one transaction on one connection and asks nothing; its first failure ends it.
    // EDBend(true) commits unless a call failed; otherwise, or with false, nothing is kept. The
    // failure names the call and why (a lost server too). One operation at a time.
    virtual store_result EDBbegin(std::string_view operation);
    virtual store_result EDBend(bool commit);
    // The bar-line rows of one list kind under a release key (a list name or path, as the
    // bar-line writer makes its key): whether the store holds any, removing them, giving
    // them another key.
    virtual store_result EDBbarlinesheld(std::string_view name, std::int32_t kind, bool& held);
    // How many rows (the list's lines) the store holds of the list and kind.
    virtual store_result EDBbarlinescount(std::string_view name, std::int32_t kind, std::int32_t& count);
    virtual store_result EDBdeletebarlines(std::string_view name, std::int32_t kind);
    virtual store_result EDBrenamebarlines(std::string_view from, std::string_view to, std::int32_t kind);
    // The job's rows of one job kind: whether the store holds one, removing, renumbering.
    virtual store_result EDBjobheld(std::string_view job, std::int32_t kind, bool& held);
    virtual store_result EDBdeletejobrow(std::string_view job, std::int32_t kind);
    virtual store_result EDBrenamejobrow(std::string_view from, std::string_view to, std::int32_t kind);

    // Reads for work over every job or list (the weights of all jobs, of every estimate), one
    // statement each, streamed: `each` gets every job's releases (1-based, in line order) with
    // the job's key, or every list of one kind (bar-line rows of `kind`) with the list's key,
    // one after another in the order of the keys. A key is the job number, or the list name as
    // the bar-line writer keys it (file name without .DAT or .DET), trimmed and upper-cased.
    // Not ok when the store could not be read; what `each` got before stands.
    virtual store_result EDBeachrellst(const std::function<void(const std::string& job, std::vector<relline>& rels)>& each);
    virtual store_result EDBeachbarlst(std::int32_t kind,
                                       const std::function<void(const std::string& list, std::vector<barline>& lines)>& each);

    // Many reads in a row (the weights worked out from each release's lines for a paper):
    // between EDBbeginreads and EDBendreads the calls above share one connection instead of
    // opening one each, and a call that ends at once (the server not reached, the connection
    // lost) shows no box: the caller says the failure with the call's result. Pairs nest.
    // Nothing but reads is made meanwhile. The "not in use" twin does nothing.
    virtual void EDBbeginreads();
    virtual void EDBendreads();
};

// EDBbeginreads for the life of the object, when the SQL store serves the reads.
class store_reads {
  public:
    store_reads();
    ~store_reads();
    store_reads(const store_reads&) = delete;
    store_reads& operator=(const store_reads&) = delete;

  private:
    bool on_ = false;
};

// The twin in use: the "not in use" one unless the SQL back end installed its own.
sql_twin& sqltwin();
// True when the SQL back end installed its twin; until then the SQL store's switches are
// not taken and the program runs on its files.
bool sqlstoreavailable();
// Says once a run (OK button) that the SQL store is not available and the program runs on
// its files.
void saysqlstorenotavailable();
// Installs a twin; nullptr puts the "not in use" one back. Not owned.
void install_sql_twin(sql_twin* twin);

} // namespace tlv
