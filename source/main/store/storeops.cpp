// The store operations of the screens: deleting, renaming, copying and importing, on the
// files and in the SQL store.
#include "store/storeops.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "store/barlistfile.h"
#include "store/dispatch.h"
#include "store/fileaccess.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"
#include "store/sqltwin.h"
#include "store/wholefile.h"

namespace tlv {

namespace storeops_detail {

// The two kinds of list a release can have, so a loop over these covers a release completely. The
// estimate kind is left out because an estimate's list is kept under the job number and has its
// own calls.
constexpr std::int32_t listkinds[] = {edb_barlist_kind, edb_detailing_kind};

// The site's path of a list of a kind ("" for a name that cannot stand as a file name).
std::string sitelistpath(std::string_view name, std::int32_t kind) {
    // barlistfilepath is given no kind, so the mode flags in app are set for the length of this
    // call and put back on return. A caller that needs the mode afterwards opens its own
    // list_kind_scope.
    const list_kind_scope mode(kind);
    return barlistfilepath(trimvalue(name));
}

std::string readonlyreason() { return "Talvern runs read-only: nothing is changed."; }

// The name with its leading job number replaced; a name not beginning with it stays.
std::string leadingrenamed(const std::string& name, const std::string& job, const std::string& newjob) {
    // The size test comes first so that a name shorter than the job number stays as it is. With
    // job 123 and new job 456, 123A becomes 456A, 123 alone becomes 456, and 99A is returned
    // unchanged.
    if (name.size() < job.size() || !sametext(name.substr(0, job.size()), job)) return name;
    return newjob + name.substr(job.size());
}

// The store's releases of a job with one named release, every other one kept.
store_result droprelease(const std::string& job, const std::string& release, const std::string& renamed) {
    // Reads the whole release list, rebuilds it and writes it back: an empty `renamed` removes the
    // named release, any other text gives it that number. Lists here count from 1; element 0 is a
    // filler, which is why `kept` starts with one element and the loop at 1.
    std::vector<relline> rels(2);
    if (store_result read = sqltwin().EDBfgetahrellst(job, rels); !read) return read;
    std::vector<relline> kept(1);
    for (std::size_t i = 1; i < rels.size(); ++i) {
        // Blank rows are not carried over, so the list written back has no gaps.
        if (isblank(rels[i].Releasenumber)) continue;
        if (sametext(trimvalue(rels[i].Releasenumber), release)) {
            if (renamed.empty()) continue;
            rels[i].Releasenumber = renamed;
        }
        kept.push_back(rels[i]);
    }
    // When the only release was removed, `kept` holds just the filler element and the job is
    // stored with an empty list.
    return sqltwin().EDBfputahrellst(job, kept);
}

// The store's header of a list (a release row, or for an estimate the job row).
void storeheader(std::string_view path, std::int32_t kind, jobline& job, relline& rel) {
    sqltwin().EDBfgetahbarlstheaderonly(path, job, rel);
    // Only an estimate whose header came back without a job number goes on to the job list; for
    // the other kinds the header stands as it was read.
    if (kind != edb_estimate_kind || !isblank(job.Jobnumber)) return;
    const std::string number = filenamenodatdet(path);
    std::vector<jobline> jobs(2);
    if (!sqltwin().EDBfgetahjoblst(jobs)) return;
    for (std::size_t i = 1; i < jobs.size(); ++i)
        if (sametext(trimvalue(jobs[i].Jobnumber), number)) {
            job = jobs[i];
            break;
        }
    // An estimate has no release of its own, so its number also serves as the release number when
    // none was read. This line is not reached when the job list cannot be read.
    if (isblank(rel.Releasenumber)) rel.Releasenumber = number;
}

bool copyplain(const std::string& from, const std::string& to) {
    // A missing source counts as success, because files such as the zip archive of a release file
    // need not exist. Callers can thus list every possible file without testing for each.
    if (!fileexists(from)) return true;
    makefolder(folderpart(to));
    return copyfileapi(from, to, false, write_gate::data_file);
}

} // namespace storeops_detail

// Switches the shared mode flags to one kind until the object goes out of scope. The old values
// are taken in the initializer list, before the body overwrites them, so scopes can nest: each
// puts back what it found. At most one of the three list modes is on afterwards, and CAD mode is
// off.
list_kind_scope::list_kind_scope(std::int32_t kind)
    : barlisting_(app.barlistingmode), detailing_(app.detailingmode), estimating_(app.estimatingmode), cad_(app.cadmode) {
    app.estimatingmode = kind == edb_estimate_kind;
    app.detailingmode = kind == edb_detailing_kind;
    app.barlistingmode = kind == edb_barlist_kind;
    app.cadmode = false;
}

// Runs on every way out of the enclosing block, early returns included, so no caller has to
// restore the flags by hand.
list_kind_scope::~list_kind_scope() {
    app.barlistingmode = barlisting_;
    app.detailingmode = detailing_;
    app.estimatingmode = estimating_;
    app.cadmode = cad_;
}

bool storecopiesonfiles() { return write_route_for().file; }

// When the write route does not keep the lists as files, the deleting and renaming calls are told
// to deal only with the side files, those that storecopyfile does not pick out.
data_files filesofstoreoperation() { return storecopiesonfiles() ? data_files::all : data_files::side_only; }

// Opens a transaction only when the write route includes the SQL store. Without it the object does
// nothing, so callers can use the same begun, work, commit sequence on either route, putting their
// store calls under sql(). A begin that fails leaves open_ false and its error in begun_.
store_operation::store_operation(std::string_view name) {
    sql_ = write_route_for().sql;
    if (!sql_) return;
    begun_ = sqltwin().EDBbegin(name);
    open_ = begun_.ok;
}

// A transaction still open here was not committed, so it is ended without keeping anything. This
// is what lets the operations below simply return on an error after they have changed rows.
store_operation::~store_operation() {
    if (open_) sqltwin().EDBend(false);
}

// Succeeds at once when there is no SQL store in the route, and repeats the begin error when the
// transaction never opened.
store_result store_operation::commit() {
    if (!sql_) return {};
    if (!open_) return begun_;
    // Cleared before the call, so the destructor does not end the transaction a second time even
    // when this commit fails.
    open_ = false;
    return sqltwin().EDBend(true);
}

// --- Deleting -----------------------------------------------------------------------------------

namespace storeops_detail {

// The store's rows of a job: every list of its releases, the releases, the job's row.
void dropjobrows(const std::string& job, const std::vector<relline>& rels) {
    // The lists are found through the release numbers in `rels`, so the caller must have read the
    // releases before this runs. It opens no transaction itself; both callers hold a
    // store_operation around it.
    for (std::size_t i = 1; i < rels.size(); ++i) {
        const std::string r = trimvalue(rels[i].Releasenumber);
        if (r.empty()) continue;
        for (const std::int32_t kind : listkinds) sqltwin().EDBdeletebarlines(r, kind);
    }
    // A vector with only the filler element 0 stands for an empty release list, so storing it
    // removes the job's releases.
    sqltwin().EDBfputahrellst(job, std::vector<relline>(1));
    sqltwin().EDBdeletejobrow(job, edb_barlist_kind);
}

} // namespace storeops_detail

store_result deletejobrows(std::string_view rawjob) {
    using namespace storeops_detail;
    const std::string job = ucase(trimvalue(rawjob));
    // A blank number, or one that cannot be a file name, is answered with success and nothing is
    // touched.
    if (job.empty() || !is_safe_file_name(rawjob)) return {};
    store_operation op("Deleting job " + job);
    // With no SQL store in the route there are no rows to delete, and the result of begun() is
    // returned as it is.
    if (!op.begun() || !op.sql()) return op.begun();
    std::vector<relline> rels(2);
    // If the releases cannot be read, the return comes before any row is deleted, and the
    // destructor of `op` closes the transaction.
    if (store_result read = sqltwin().EDBfgetahrellst(job, rels); !read) return read;
    dropjobrows(job, rels);
    return op.commit();
}

store_result deleteestimaterows(std::string_view rawjob) {
    const std::string job = ucase(trimvalue(rawjob));
    if (job.empty() || !is_safe_file_name(rawjob)) return {};
    store_operation op("Deleting estimate " + job);
    if (!op.begun() || !op.sql()) return op.begun();
    // An estimate has no release list to walk: its lines are held under the job number itself, so
    // one delete for the lines and one for the row are enough.
    sqltwin().EDBdeletebarlines(job, edb_estimate_kind);
    sqltwin().EDBdeletejobrow(job, edb_estimate_kind);
    return op.commit();
}

// Deletes a job in an order that can stop without loss: the transaction is opened, the releases
// are read, the files are asked whether they can go, the rows are deleted and committed, and the
// files go last. Each refusal up to the commit returns with an error text and no file deleted.
store_op_result deletejobfromstore(std::string_view rawjob, bool alsoarchive) {
    using namespace storeops_detail;
    store_op_result out;
    const std::string job = ucase(trimvalue(rawjob));
    if (job.empty() || !is_safe_file_name(rawjob)) return out;
    if (write_blocked(write_gate::data_file)) return {readonlyreason(), {}};
    store_operation op("Deleting job " + job);
    if (!op.begun()) return {op.begun().error, {}};
    // The releases are read inside the store's transaction: the lines of each go with them.
    std::vector<relline> rels(2);
    if (store_result read = fgetahrellst(job, rels); !read)
        return {"The releases of job " + job + " could not be read: " + read.error, {}};
    // Files that could not all go are not begun on: the job stays whole.
    if (std::string why = deletejobrefusal(job, rels, filesofstoreoperation()); !why.empty())
        return {"The files of job " + job + " cannot be deleted: " + why, {}};
    // The rows are committed before any file goes. A commit that fails therefore leaves the files
    // in place, while a file that cannot go afterwards is not an error but is listed in
    // `leftover`.
    if (op.sql()) {
        dropjobrows(job, rels);
        if (store_result kept = op.commit(); !kept) return {kept.error, {}};
    }
    const delete_result files = deletejobfiles(job, rels, alsoarchive, filesofstoreoperation());
    // The files deliberately kept and those that could not be deleted are handed back as one list,
    // the kept ones first.
    out.leftover = files.kept;
    out.leftover.insert(out.leftover.end(), files.notgone.begin(), files.notgone.end());
    return out;
}

store_op_result deleteestimatefromstore(std::string_view rawjob) {
    using namespace storeops_detail;
    store_op_result out;
    const std::string job = ucase(trimvalue(rawjob));
    if (job.empty() || !is_safe_file_name(rawjob)) return out;
    if (write_blocked(write_gate::data_file)) return {readonlyreason(), {}};
    // Asked before the rows are deleted, since deleteestimaterows commits its own transaction and
    // the rows could not be brought back for a file that refuses.
    if (std::string why = deleteestimaterefusal(job, filesofstoreoperation()); !why.empty())
        return {"The files of estimate " + job + " cannot be deleted: " + why, {}};
    if (store_result kept = deleteestimaterows(job); !kept) return {kept.error, {}};
    const delete_result files = deleteestimatefiles(job, filesofstoreoperation());
    out.leftover = files.kept;
    out.leftover.insert(out.leftover.end(), files.notgone.begin(), files.notgone.end());
    return out;
}

store_op_result deletereleasefromstore(std::string_view rawjob, std::string_view rawrelease) {
    using namespace storeops_detail;
    store_op_result out;
    const std::string job = ucase(trimvalue(rawjob));
    const std::string release = ucase(trimvalue(rawrelease));
    // Only the release number is required. The job number may be blank; then the release's lines
    // are deleted but no release list is edited.
    if (release.empty() || !is_safe_file_name(rawrelease)) return out;
    if (write_blocked(write_gate::data_file)) return {readonlyreason(), {}};
    if (std::string why = deletebarlstrefusal(release, filesofstoreoperation()); !why.empty())
        return {"The files of release " + release + " cannot be deleted: " + why, {}};
    store_operation op("Deleting release " + release);
    if (!op.begun()) return {op.begun().error, {}};
    if (op.sql()) {
        for (const std::int32_t kind : listkinds) sqltwin().EDBdeletebarlines(release, kind);
        // An empty new number makes droprelease leave the release out of the job's list. It runs
        // in the same transaction as the line deletes, so both are kept or neither.
        if (!job.empty()) droprelease(job, release, "");
        if (store_result kept = op.commit(); !kept) return {kept.error, {}};
    }
    const delete_result files = deletebarlstfiles(release, filesofstoreoperation());
    out.leftover = files.kept;
    out.leftover.insert(out.leftover.end(), files.notgone.begin(), files.notgone.end());
    return out;
}

// --- Renaming a release -------------------------------------------------------------------------

namespace storeops_detail {

// The extension of a file name from its first point on ("" when it has none).
std::string extensionpart(const std::string& name) {
    // The first point is used, not the last, so a double extension survives a rename: A1.REL.zip
    // gives .REL.zip, and the file becomes B1.REL.zip rather than B1.zip.
    const std::size_t p = name.find('.');
    return p == std::string::npos ? std::string() : name.substr(p);
}

} // namespace storeops_detail

// Works out a rename without touching a file: `moves` gets the pairs of old and new path, and
// `existingtarget` the first file found in the way. Finding one does not stop the planning, so
// both can be filled, and a caller has to look at `existingtarget` before running the moves.
release_rename planreleaserename(const std::string& oldfile, const std::string& newfile, const std::string& drawingsetting,
                                 bool perjob, data_files which) {
    using namespace storeops_detail;
    release_rename plan;
    const std::string folder = folderpart(oldfile);
    const std::string newbase = ucase(filenamenoext(newfile));
    const std::string oldbase = ucase(filenamenoext(oldfile));
    if (folder.empty() || !is_safe_file_name(oldbase) || !is_safe_file_name(newbase)) {
        // Names that cannot be used are reported through the same field: the wanted path is put in
        // `existingtarget` and no moves are planned.
        plan.existingtarget = newfile;
        return plan;
    }
    const bool sideonly = which == data_files::side_only;
    auto note_existing = [&](const std::string& path) {
        // Only the first file in the way is kept, so later finds do not replace the path that will
        // be named.
        if (plan.existingtarget.empty() && fileexists(path)) plan.existingtarget = path;
    };
    std::vector<std::string> names;
    // Every file with the new base name counts as in the way, whatever its extension, even one
    // that no move would write to. A release B1 that has only a side file still blocks the number.
    listfiles(folderpart(newfile) + newbase + ".*", names);
    for (std::size_t i = 1; i < names.size(); ++i)
        if (!names[i].empty() && !(sideonly && storecopyfile(names[i]))) note_existing(folderpart(newfile) + ucase(names[i]));
    listfiles(folder + oldbase + ".*", names);
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        const std::string name = ucase(names[i]);
        if (sideonly && storecopyfile(name)) continue;
        // Each file keeps its full extension under the new name, so all the files found under the
        // old base move together.
        const std::string target = folder + newbase + extensionpart(name);
        note_existing(target);
        plan.moves.emplace_back(folder + name, target);
    }
    // Drawings are planned only when the drawing setting lies on the data drive, judged by the
    // first two characters: with a data drive of C:, a setting that starts with D: adds no drawing
    // move.
    if (!isblank(drawingsetting) && sametext(leftchars(drawingsetting, 2), leftchars(cfg.datadrive, 2))) {
        std::string dwgfolder = replaceall(folder, "\\BARLISTS\\", "\\CADDWGS\\");
        // With one drawing folder per job, the folder comes from the job now loaded in curjobline,
        // so that job must be the one the release belongs to. If its number cannot be a folder
        // name, the plan is returned without the drawing.
        if (perjob) {
            const std::string job = ucase(trimvalue(curjobline.Jobnumber));
            if (!is_safe_file_name(curjobline.Jobnumber)) return plan;
            dwgfolder += job + "\\";
        }
        const std::string from = dwgfolder + oldbase + ".DWG";
        const std::string to = dwgfolder + newbase + ".DWG";
        note_existing(to);
        // A release need not have a drawing; the move is added only when the file is there.
        if (fileexists(from)) plan.moves.emplace_back(from, to);
    }
    return plan;
}

// Carries out the moves in order, all or none: at the first that fails, the ones already made are
// reversed and `failed` names the file that would not move. Only plan.moves is read here.
bool runreleaserename(const release_rename& plan, std::string& failed) {
    for (std::size_t i = 0; i < plan.moves.size(); ++i) {
        if (rename_file_path(plan.moves[i].first, plan.moves[i].second)) continue;
        failed = plan.moves[i].first;
        // Counts down from the move before the failed one. If move 2 fails, move 1 is undone and
        // then move 0.
        for (std::size_t j = i; j-- > 0;) rename_file_path(plan.moves[j].second, plan.moves[j].first);
        return false;
    }
    return true;
}

// Returns why a number cannot be given to a release, or "" when it is free. A store that cannot
// answer also gives a reason, so doubt blocks the rename instead of allowing it.
std::string releasenumbertaken(std::string_view rawnumber) {
    using namespace storeops_detail;
    if (!EDBinuse()) return "";
    const std::string number = ucase(trimvalue(rawnumber));
    bool held = false;
    if (store_result r = sqltwin().EDBrelexists(number, held); !r)
        return "Whether release " + number + " is held in the SQL store could not be told: " + r.error;
    if (held) return "The SQL store holds a release " + number;
    // Lines can be held under a number that no release row carries, so both kinds of list are
    // asked as well as the releases.
    for (const std::int32_t kind : listkinds) {
        if (store_result r = sqltwin().EDBbarlinesheld(number, kind, held); !r)
            return "Whether release " + number + " is held in the SQL store could not be told: " + r.error;
        if (held) return "The SQL store holds lines of a release " + number;
    }
    return "";
}

store_op_result renamereleaseinstore(std::string_view rawjob, std::string_view rawold, std::string_view rawnew,
                                     const release_rename& plan, std::vector<std::pair<std::string, std::string>>& moved) {
    using namespace storeops_detail;
    // Emptied at the start and filled only after the commit, so a caller that finds pairs in
    // `moved` knows the whole rename went through.
    moved.clear();
    const std::string job = ucase(trimvalue(rawjob));
    const std::string oldnumber = ucase(trimvalue(rawold));
    const std::string newnumber = ucase(trimvalue(rawnew));
    if (write_blocked(write_gate::data_file)) return {readonlyreason(), {}};
    // Checked before the transaction opens and before any file moves, so a number in use ends the
    // call with nothing to undo.
    if (std::string taken = releasenumbertaken(newnumber); !taken.empty()) return {taken, {}};
    store_operation op("Renaming release " + oldnumber);
    if (!op.begun()) return {op.begun().error, {}};
    if (op.sql()) {
        for (const std::int32_t kind : listkinds) sqltwin().EDBrenamebarlines(oldnumber, newnumber, kind);
        // Given a new number, droprelease keeps the release at its place in the job's list and
        // changes only its number. With a blank job there is no list to edit.
        if (!job.empty()) droprelease(job, oldnumber, newnumber);
    }
    // The files move inside the store's transaction: a file that cannot move keeps every row.
    std::string failed;
    // runreleaserename has put its own files back by now, and returning without a commit lets the
    // destructor of `op` drop the renamed rows.
    if (!runreleaserename(plan, failed)) return {"the file " + failed + " could not be renamed", {}};
    if (store_result kept = op.commit(); !kept) {
        // The files have already moved when the commit fails, so they are moved back, last one
        // first, to match the rows that kept the old number.
        for (std::size_t j = plan.moves.size(); j-- > 0;) rename_file_path(plan.moves[j].second, plan.moves[j].first);
        return {kept.error, {}};
    }
    moved = plan.moves;
    return {};
}

// --- Copies between the site and files elsewhere --------------------------------------------------

std::int64_t listfilebytes(std::string_view name, std::int32_t kind) {
    using namespace storeops_detail;
    const std::string path = sitelistpath(name, kind);
    if (path.empty()) return 0;
    // When lists are read from files, the size is that of the file, and 0 when it is missing or
    // its length cannot be told.
    if (!reads_sql()) return fileexists(path) ? file_length(path).value_or(0) : 0;
    // The scope inside sitelistpath has ended, so the mode is set again for the store's read.
    const list_kind_scope mode(kind);
    std::vector<barline> lines;
    if (!sqltwin().EDBfgetahbarlst(path, lines) || lines.size() < 2) return 0;
    // The size the list would have as a file: the offset at which the lines start plus one record
    // per line. Element 0 is not counted, so a vector of 4 elements gives the offset plus 3
    // records.
    return static_cast<std::int64_t>(barlist_lines_offset + (lines.size() - 1) * record_size<barline>);
}

store_result listtofile(std::string_view name, std::int32_t kind, std::string_view target, bool& written,
                        write_gate gate) {
    using namespace storeops_detail;
    // `written` tells two successes apart: a list that was copied, and one that does not exist,
    // for which the result is also a success but no file is made.
    written = false;
    const std::string path = sitelistpath(name, kind);
    if (path.empty()) return store_result::failure("invalid bar-list name " + std::string(name));
    const std::string to(target);
    if (!reads_sql()) {
        if (!fileexists(path)) return {};
        makefolder(folderpart(to));
        if (!copyfileapi(path, to, false, gate)) return store_result::failure(path + " could not be copied to " + to);
        written = true;
        return {};
    }
    const list_kind_scope mode(kind);
    std::vector<barline> lines;
    if (store_result read = sqltwin().EDBfgetahbarlst(path, lines); !read) return read;
    // Only the filler element came back, so the store holds no such list and no empty file is made
    // of it.
    if (lines.size() < 2) return {};
    jobline job{};
    relline rel{};
    // The store keeps header and lines apart, so both are fetched and put together into one file
    // in the bar-list form.
    storeheader(path, kind, job, rel);
    makefolder(folderpart(to));
    store_result put = fputbarlstfile(to, job, rel, lines, gate);
    written = put.ok;
    return put;
}

store_result releasestofile(std::string_view rawjob, std::string_view target, bool& written) {
    written = false;
    const std::string job = ucase(trimvalue(rawjob));
    const std::string path = releasefilepath(cfg.datadrive, job);
    if (path.empty()) return store_result::failure("invalid job number " + job);
    const std::string to(target);
    if (!reads_sql()) {
        if (!fileexists(path)) return {};
        makefolder(folderpart(to));
        if (!copyfileapi(path, to, false, write_gate::data_file))
            return store_result::failure(path + " could not be copied to " + to);
        written = true;
        return {};
    }
    std::vector<relline> rels(2);
    if (store_result read = sqltwin().EDBfgetahrellst(job, rels); !read) return read;
    bool named = false;
    // A file is written only if at least one row has a number; a list of nothing but blank rows
    // counts as no releases and leaves `written` false.
    for (std::size_t i = 1; i < rels.size(); ++i) named = named || !isblank(rels[i].Releasenumber);
    if (!named) return {};
    makefolder(folderpart(to));
    store_result put = fputrellstfile(to, rels);
    written = put.ok;
    return put;
}

store_result listfromfile(std::string_view rawsource, std::string_view name, std::int32_t kind,
                          const std::pair<jobline, relline>* header) {
    using namespace storeops_detail;
    const std::string source(rawsource);
    const std::string path = sitelistpath(name, kind);
    if (path.empty()) return store_result::failure("invalid bar-list name " + std::string(name));
    if (!fileexists(source)) return store_result::failure(source + " was not found");
    if (write_blocked(write_gate::data_file)) return store_result::failure(readonlyreason());
    const write_route route = write_route_for();
    const list_kind_scope mode(kind);
    if (route.sql) {
        std::vector<barline> lines(2);
        // The source is read completely before the transaction opens, so a list that cannot be
        // read leaves the stored one as it was.
        if (store_result read = fgetahbarlst(source, lines, true); !read)
            return store_result::failure("The list " + source + " could not be read: " + read.error);
        store_operation op("Copying " + filenamepart(source));
        if (!op.begun()) return op.begun();
        sqltwin().EDBfputahbarlst(path, lines);
        // Without a header from the caller only the lines are stored. With one, lines and header
        // are kept or dropped together.
        if (header) sqltwin().EDBfputahbarlstheaderonly(path, header->first, header->second);
        if (store_result kept = op.commit(); !kept) return kept;
    }
    // Reached only after the commit has succeeded, so a failed copy is reported while the lines in
    // the SQL store are already kept.
    if (route.file && !copyfileapi(source, path, false, write_gate::data_file))
        return store_result::failure(source + " could not be copied to " + path);
    return {};
}

// Copies the releases first and then each list, every piece of work handed to `step`, which runs
// it and decides by its answer; the first false ends the copy. What was copied before that stays
// at the target.
bool copyjobout(std::string_view rawjob, const std::vector<relline>& rels, const job_elsewhere& to, const store_step& step,
                const std::function<bool(std::int64_t)>& room) {
    using namespace storeops_detail;
    const std::string job = ucase(trimvalue(rawjob));
    if (!reads_sql()) {
        // The release file and its zip-store archive as they are.
        const std::string local = releasefilepath(cfg.datadrive, job);
        std::vector<std::pair<std::string, std::string>> files{{local, to.relfile}};
        if (cfg.zipstoreon) files.emplace_back(local + ".zip", to.relfile + ".zip");
        for (const auto& file : files)
            if (!step([&] { return copyplain(file.first, file.second); })) return false;
    } else if (!step([&] {
                   bool written = false;
                   return static_cast<bool>(releasestofile(job, to.relfile, written));
               })) {
        return false;
    }
    std::int64_t total = 0;
    for (std::size_t i = 1; i < rels.size(); ++i) {
        const std::string r = ucase(trimvalue(rels[i].Releasenumber));
        // The same names are passed over here as in the copying loop below, so the total covers
        // just the lists that will be copied.
        if (r.empty() || !is_safe_file_name(rels[i].Releasenumber)) continue;
        for (const std::int32_t kind : listkinds) total += listfilebytes(r, kind);
    }
    // Asked once, with the bytes of all the lists together, before the first list is written. An
    // empty function means no check. The release file is already copied and is not part of the
    // total.
    if (room && !room(total)) return false;
    for (std::size_t i = 1; i < rels.size(); ++i) {
        const std::string r = ucase(trimvalue(rels[i].Releasenumber));
        if (r.empty() || !is_safe_file_name(rels[i].Releasenumber)) continue;
        for (const std::int32_t kind : listkinds) {
            const std::string there = to.barfolder + filenamepart(sitelistpath(r, kind));
            const bool ok = step([&] {
                // The flag is not looked at: a release often has only one of the two kinds, and a
                // missing list counts as done.
                bool written = false;
                return static_cast<bool>(listtofile(r, kind, there, written));
            });
            if (!ok) return false;
        }
    }
    return true;
}

namespace storeops_detail {

// A job coming in from files elsewhere, as its release file names it.
struct incoming_job {
    // `newjob` equals `job` when the number is kept, so the code that stores the job can use
    // `newjob` in both cases.
    std::string job, newjob;
    bool renaming = false;
    bool found = false;           // the release file is there
    std::vector<relline> rels;    // as the release file holds them
    std::vector<relline> renamed; // with the new leading number
};

// Reads the release file and checks that every release takes the new number; false (with
// `out.refused` said, or the step given up) when the copy cannot go on.
bool readincoming(incoming_job& in, const job_elsewhere& from, const store_step& step, job_copy_in& out) {
    in.rels.assign(2, relline{});
    store_result read;
    if (!step([&] {
            // `read` lives outside the step, so the error of the last try is still at hand for the
            // message once the step gives up.
            read = fgetrellstfile(from.relfile, in.rels, in.found);
            return read.ok;
        })) {
        // If the read itself was fine, no text is set, and the caller sees a copy that is not done
        // with `refused` empty.
        if (!read) out.refused = "The releases of job " + in.job + " could not be read: " + read.error;
        return false;
    }
    if (in.renaming) {
        // Every release must begin with the old number and stay within 12 characters renamed.
        for (std::size_t i = 1; i < in.rels.size(); ++i) {
            const std::string r = ucase(trimvalue(in.rels[i].Releasenumber));
            if (r.empty()) continue;
            // The length is checked on the renamed number. Going from job 1234 to 123456, the
            // release 1234ABCDEFG has 11 characters but would become 123456ABCDEFG with 13, so it
            // is refused. The first such release ends the check, before anything is stored or
            // copied.
            if (r.size() < in.job.size() || !sametext(r.substr(0, in.job.size()), in.job))
                out.refused = "Release Name prefix does not match Job: " + r + " versus " + in.job;
            else if (leadingrenamed(r, in.job, in.newjob).size() > 12)
                out.refused = "Release Name would be too long: " + leadingrenamed(r, in.job, in.newjob);
            if (!out.refused.empty()) return false;
        }
    }
    // Both lists are needed: the incoming files are named by the old numbers in `rels`, while the
    // numbers in `renamed` are the ones to be stored.
    in.renamed = in.rels;
    for (std::size_t i = 1; i < in.renamed.size(); ++i) {
        const std::string r = ucase(trimvalue(in.renamed[i].Releasenumber));
        if (!r.empty() && in.renaming) in.renamed[i].Releasenumber = leadingrenamed(r, in.job, in.newjob);
    }
    return true;
}

// The job line comes from the first list's header, with the number the job takes.
void takerecord(job_copy_in& out, const jobline& header, const std::string& newjob) {
    // Once a job number is set, later calls change nothing. When both the SQL store and the files
    // are written, the header taken in the first part therefore stays.
    if (!isblank(out.record.Jobnumber)) return;
    out.record = header;
    out.record.Jobnumber = newjob;
}

// The SQL store's part: every list read first, then the releases and the lines stored in one
// transaction (the step again repeats the whole of it).
bool storeincoming(const incoming_job& in, const job_elsewhere& from, const store_step& step, job_copy_in& out) {
    struct list_in {
        std::string name;
        std::int32_t kind;
        std::vector<barline> lines;
    };
    std::vector<list_in> lists;
    for (std::size_t i = 1; i < in.rels.size(); ++i) {
        const std::string r = ucase(trimvalue(in.rels[i].Releasenumber));
        if (r.empty() || !is_safe_file_name(in.rels[i].Releasenumber)) continue;
        for (const std::int32_t kind : listkinds) {
            const std::string there = from.barfolder + filenamepart(sitelistpath(r, kind));
            // A release need not have both kinds of list, so a missing file is passed over and is
            // not an error.
            if (!fileexists(there)) continue;
            // The file was found under the old number; from here on the list carries the new one.
            list_in list{leadingrenamed(r, in.job, in.newjob), kind, std::vector<barline>(2)};
            jobline header{};
            relline rel{};
            // Lines and header are read in one step, so a repeated try reads both again and they
            // come from the same reading.
            if (!step([&] {
                    store_result read = fgetahbarlst(there, list.lines, true);
                    if (read) read = fgetbarlstheaderfile(there, header, rel);
                    return read.ok;
                }))
                return false;
            takerecord(out, header, in.newjob);
            lists.push_back(std::move(list));
        }
    }
    store_result stored;
    const bool ok = step([&] {
        // Opened inside the step, so each try has its own transaction. A try that fails closes it
        // without keeping rows before the next one begins.
        store_operation op("Copying job " + in.newjob + " in");
        if (!op.begun()) {
            stored = op.begun();
            return false;
        }
        // If there was no release file, the releases the store already holds for this number are
        // left alone instead of being replaced by an empty list.
        if (in.found) sqltwin().EDBfputahrellst(in.newjob, in.renamed);
        for (const list_in& list : lists) {
            // The path depends on the mode flags, so they are set for each list; otherwise both
            // kinds of a release would be stored under the path of whichever mode was on.
            const list_kind_scope mode(list.kind);
            sqltwin().EDBfputahbarlst(barlistfilepath(list.name), list.lines);
        }
        stored = op.commit();
        return stored.ok;
    });
    // The message is given only when the store reported an error. If the step ended the copy for
    // another reason, `refused` stays empty.
    if (!ok && !stored)
        out.refused = "Job " + in.newjob + " could not be stored: " + stored.error + "\r\n\r\nNothing of it was stored.";
    return ok;
}

// The files' part: the release file and each list copied, a renamed list's header rewritten.
bool copyincoming(const incoming_job& in, const job_elsewhere& from, const store_step& step, job_copy_in& out) {
    const std::string datarel = trimvalue(cfg.datadrive) + "\\TALVERN\\DATA\\REL\\";
    // The release file takes the new job number as its name at once, but its contents still hold
    // the old release numbers until the last step here rewrites them.
    std::vector<std::pair<std::string, std::string>> relfiles{{from.relfile, datarel + in.newjob + ".REL"}};
    if (cfg.zipstoreon) relfiles.emplace_back(from.relfile + ".zip", datarel + in.newjob + ".REL.zip");
    for (const auto& file : relfiles)
        if (!step([&] { return copyplain(file.first, file.second); })) return false;
    for (std::size_t i = 1; i < in.rels.size(); ++i) {
        const std::string r = ucase(trimvalue(in.rels[i].Releasenumber));
        if (r.empty() || !is_safe_file_name(in.rels[i].Releasenumber)) continue;
        for (const std::int32_t kind : listkinds) {
            const std::string there = from.barfolder + filenamepart(sitelistpath(r, kind));
            const std::string local = sitelistpath(leadingrenamed(r, in.job, in.newjob), kind);
            const bool ok = step([&] {
                if (!fileexists(there)) return true;
                if (!copyplain(there, local)) return false;
                jobline header{};
                relline rel{};
                // The header is read from the local copy, which is also the one rewritten, so the
                // incoming file is never changed.
                if (!fgetbarlstheaderfile(local, header, rel)) return false;
                if (in.renaming) {
                    // The renamed list's header carries the new numbers.
                    header.Jobnumber = in.newjob;
                    // The release number is taken from the header and only its leading job number
                    // is replaced; a number that does not begin with the old job stays as it is.
                    rel.Releasenumber = leadingrenamed(ucase(trimvalue(rel.Releasenumber)), in.job, in.newjob);
                    const list_kind_scope mode(kind);
                    if (!fputahbarlstheaderonly(local, header, rel, true)) return false;
                }
                takerecord(out, header, in.newjob);
                return true;
            });
            if (!ok) return false;
        }
    }
    // Without a new number the copied release file is already right.
    if (!in.renaming) return true;
    return step([&] {
        // Each try writes from its own copy, so in.renamed stays as it was read if the step has to
        // be repeated.
        std::vector<relline> list = in.renamed;
        return static_cast<bool>(fputahrellst(in.newjob, list));
    });
}

incoming_job incomingof(std::string_view rawjob, std::string_view rawnewjob) {
    incoming_job in;
    in.job = ucase(trimvalue(rawjob));
    in.newjob = ucase(trimvalue(rawnewjob));
    // A blank new number means the job keeps its own. A new number that sametext finds equal to
    // the old is no renaming either, so no header is rewritten for it.
    if (in.newjob.empty()) in.newjob = in.job;
    in.renaming = !sametext(in.newjob, in.job);
    return in;
}

} // namespace storeops_detail

// Reads and checks the release file first, then fills the SQL store, then the files, as far as the
// write route asks for each. `done` is set only when all of it went through. If it is not set,
// `refused` holds the reason, or is empty when a step was given up without one.
job_copy_in copyjobin(std::string_view rawjob, std::string_view rawnewjob, const job_elsewhere& from, const store_step& step) {
    using namespace storeops_detail;
    job_copy_in out;
    incoming_job in = incomingof(rawjob, rawnewjob);
    if (write_blocked(write_gate::data_file)) {
        out.refused = readonlyreason();
        return out;
    }
    if (!readincoming(in, from, step, out)) return out;
    const write_route route = write_route_for();
    // The store comes first because it is kept or dropped as a whole: if it fails, no local file
    // has been written yet.
    if (route.sql && !storeincoming(in, from, step, out)) return out;
    if (route.file && !copyincoming(in, from, step, out)) return out;
    out.done = true;
    return out;
}

// Does only the SQL store's part of copyjobin, under the job's own number. With no SQL store in
// the write route there is nothing to do, and that counts as done.
job_copy_in copyjobrowsin(std::string_view rawjob, const job_elsewhere& from, const store_step& step) {
    using namespace storeops_detail;
    job_copy_in out;
    incoming_job in = incomingof(rawjob, "");
    if (!write_route_for().sql) {
        out.done = true;
        return out;
    }
    if (!readincoming(in, from, step, out)) return out;
    if (!storeincoming(in, from, step, out)) return out;
    out.done = true;
    return out;
}

// --- Importing a list -----------------------------------------------------------------------------

list_import importlistintostore(std::string_view rawsource, std::string_view rawdest, bool nocopy,
                                const std::function<store_result(const std::string& headerfile)>& merge) {
    list_import out;
    const std::string source(rawsource);
    const std::string dest(rawdest);
    // The list already stands at its destination, so only the merge runs, on that file, and the
    // list counts as copied.
    if (nocopy) {
        out.copied = true;
        out.merged = merge(dest);
        return out;
    }
    // A missing source returns with `copied` false and `merged` untouched, so a caller must look
    // at `copied` first.
    if (!fileexists(source)) return out;
    const write_route route = write_route_for();
    if (!route.sql) {
        out.copied = copyfileapi(source, dest, false);
        if (out.copied) out.merged = merge(dest);
        return out;
    }
    // A list that cannot be read is not stored over the one the store holds.
    std::vector<barline> lines(2);
    if (!fgetahbarlst(source, lines, true)) return out;
    store_operation op("Importing " + filenamepart(source));
    if (!op.begun()) {
        out.merged = op.begun();
        return out;
    }
    sqltwin().EDBfputahbarlst(dest, lines);
    // Copied before the commit, so a failed copy returns with the transaction open and the
    // destructor of `op` drops the lines just stored.
    if (route.file && !copyfileapi(source, dest, false)) return out;
    out.copied = true;
    // The merge takes the incoming file's own header: the store has no header of a new list.
    out.merged = merge(source);
    if (!out.merged) {
        // Nothing of it is kept in the store; a file copy made with it stays.
        out.copied = route.file;
        return out;
    }
    // The commit waits for the merge, so the imported lines are kept only if the merge succeeded
    // as well. A failed commit is reported through `merged`, which then carries the store's error.
    if (store_result kept = op.commit(); !kept) {
        out.copied = false;
        out.merged = kept;
    }
    return out;
}

} // namespace tlv
