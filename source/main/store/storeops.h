// The store operations the screens offer, each through one door that takes both roads: the
// files, and the SQL store. With the SQL store in use an operation's rows change in one
// transaction or not at all: a store that refuses or is lost midway leaves every row as it was,
// and the operation is refused with the store's reason. The files whose records the SQL store
// keeps as rows (release files, bar lists, detailing lists, estimates and their backups) are
// the store's only while the writers write them: with the SQL store in use and no file copies
// (line 470 empty) they stay as they are. The files only the files hold (documents, drawings,
// pricing side files, the detailing companions) follow the job or the release on both roads.
//
// The operations and their doors:
//   jobs screen, a job's number erased ....................... deletejobfromstore
//   jobs screen (estimating), a number erased; Delete Jobs ... deleteestimatefromstore
//   jobs screen, a job's number changed ....................... changejobnumber (store/renumber.h)
//   releases screen, a release's number erased ............... deletereleasefromstore
//   releases screen, a release's number changed .............. renamereleaseinstore
//   jobs screen, Copy Job to (to a removable drive) ........... copyjobout
//   jobs screen, Copy Job to (from it, maybe renumbered) ...... copyjobin
//   jobs screen (estimating), Save Jobs ....................... listtofile
//   jobs screen, Archive Jobs (both ways, moved or not) ....... copyjobtofromarchive (store/archivecopy.h)
//   jobs screen, Import and Merge (a new list or over one) .... importlistintostore
//   bar-list screen, the list to and from a removable drive ... listtofile, listfromfile
//   setup, the copy of every valid list ....................... listtofile
#pragma once

#include "records/barline.h"
#include "records/jobline.h"
#include "store/deletefiles.h"
#include "store/dispatch.h"
#include "store/storeresult.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tlv {

// The working mode of one list kind (edb_barlist_kind, edb_detailing_kind, edb_estimate_kind)
// for a scope: a list's path and the SQL twin's rows follow it; the mode comes back after.
class list_kind_scope {
  public:
    explicit list_kind_scope(std::int32_t kind);
    ~list_kind_scope();
    list_kind_scope(const list_kind_scope&) = delete;
    list_kind_scope& operator=(const list_kind_scope&) = delete;

  private:
    bool barlisting_, detailing_, estimating_, cad_;
};

// The files whose records the SQL store keeps are written by the site's writers: the SQL store
// is not in use, or its file copies are written too.
bool storecopiesonfiles();
// What a store operation does to the files: all of them, or only those the SQL store keeps no
// rows of.
data_files filesofstoreoperation();

// The SQL store's part of one store operation, begun when made while the SQL store is in use:
// every call of the twin until commit() is one transaction; without commit() nothing of it is
// kept.
class store_operation {
  public:
    explicit store_operation(std::string_view name);
    ~store_operation();
    store_operation(const store_operation&) = delete;
    store_operation& operator=(const store_operation&) = delete;

    // The SQL store takes part.
    bool sql() const { return sql_; }
    // Why the store could not begin it (a server that cannot be reached); ok when it did, or
    // without the SQL store.
    const store_result& begun() const { return begun_; }
    // Keeps the store's part: a failure of any call inside, or of the commit, keeps nothing.
    store_result commit();

  private:
    bool sql_ = false;
    bool open_ = false;
    store_result begun_;
};

struct store_op_result {
    std::string refused;               // not done, and nothing was changed: why
    std::vector<std::string> leftover; // done, but these files stayed (no kept copy, not removable)
    bool done() const { return refused.empty(); }
};

// --- Deleting -----------------------------------------------------------------------------------

// A job with its releases and every list of them (production and detailing): their rows and
// the job's row, and the files (with `alsoarchive` also the releases' copies in the detailers'
// archive). The job master itself is saved by the jobs screen after it.
store_op_result deletejobfromstore(std::string_view job, bool alsoarchive);
// An estimating job's estimate: its lines, its job row and DATA\ESTIMATE\<job>.*.
store_op_result deleteestimatefromstore(std::string_view job);
// A release of a job: its lists (production and detailing), its release row, and its files
// (through deletebarlstfiles into DATA\DELETED\BARLISTS\). A new release of the number starts
// empty.
store_op_result deletereleasefromstore(std::string_view job, std::string_view release);

// --- Renaming a release -------------------------------------------------------------------------

struct release_rename {
    // (old path, new path) of every file that moves, bar-list files first, the drawing last.
    std::vector<std::pair<std::string, std::string>> moves;
    // A file that already holds the new number (the first one found); "" when there is none.
    std::string existingtarget;
};

// The renames that give the files of `oldfile` (a bar-list path) the base name of `newfile`:
// every file of the old name with any extension in its folder (with `side_only` those the SQL
// store keeps no rows of), and the drawing when the CAD program keeps drawings on the data
// drive (`drawingsetting`: line 4 of its settings file; `perjob`: drawings in a folder per
// job). Any existing file of the new name among them is reported.
release_rename planreleaserename(const std::string& oldfile, const std::string& newfile, const std::string& drawingsetting,
                                 bool perjob, data_files which = data_files::all);
// Runs the renames in order; an existing target is never replaced. When one fails, the ones
// done are renamed back and `failed` names the file; false then.
bool runreleaserename(const release_rename& plan, std::string& failed);
// Whether the SQL store holds anything under the release number (a release row of any job, or
// lines): "" when it holds nothing (or is not in use); otherwise why the number is taken, or
// why that could not be told.
std::string releasenumbertaken(std::string_view number);
// Renames release `oldnumber` of `job` to `newnumber`: its lines and its release row, and its
// files as `plan` (made with filesofstoreoperation()) moves them. A file that cannot be renamed
// puts every file back and changes no row; a store that cannot take it puts the files back.
// `moved` gets the files that took their new names.
store_op_result renamereleaseinstore(std::string_view job, std::string_view oldnumber, std::string_view newnumber,
                                     const release_rename& plan,
                                     std::vector<std::pair<std::string, std::string>>& moved);

// --- Copies between the site and files elsewhere --------------------------------------------------

// Runs one step of a copy with the caller's retry (the USB copy's "Error saving JOB" box);
// false when the user gave it up.
using store_step = std::function<bool(const std::function<bool()>& work)>;

// The size in bytes the list's file has, or would have as a file (a list of the SQL store);
// 0 when the site holds none of it.
std::int64_t listfilebytes(std::string_view name, std::int32_t kind);
// What the site holds of a list of kind `kind` (edb_barlist_kind, edb_detailing_kind,
// edb_estimate_kind) written as the file `target` elsewhere: the site's file copied as it is,
// or, with the SQL store read, a list file made of the store's header and lines. `written`
// false when the site holds none of it.
store_result listtofile(std::string_view name, std::int32_t kind, std::string_view target, bool& written,
                        write_gate gate = write_gate::data_file);
// The job's releases as the release file `target` elsewhere, the same way.
store_result releasestofile(std::string_view job, std::string_view target, bool& written);
// The file `source` elsewhere taken as the site's list `name` of kind `kind`: copied over the
// site's file, or its lines (and, when `header` is given, those job and release records as
// its header) stored in one transaction.
store_result listfromfile(std::string_view source, std::string_view name, std::int32_t kind,
                          const std::pair<jobline, relline>* header);

// A job's release file and the folder of its lists outside the site.
struct job_elsewhere {
    std::string relfile;   // the release file
    std::string barfolder; // the folder of the .DAT and .DET lists, ending in a backslash
};

// The job's release file and then each release's .DAT and .DET list to `to`, each a step.
// `room` is asked after the release file with the bytes the lists take; false stops. False
// when a step was given up or `room` stopped it.
bool copyjobout(std::string_view job, const std::vector<relline>& rels, const job_elsewhere& to, const store_step& step,
                const std::function<bool(std::int64_t)>& room);

struct job_copy_in {
    bool done = false;
    std::string refused; // a release name the new number does not fit; nothing was changed
    jobline record;      // the job line the first copied list's header gives
};
// The job `job` from `from` into the site under `newjob` ("" or the same: unchanged): its
// release file and the lists of its releases (their leading job number renewed). With the SQL
// store everything is read first and stored in one transaction; with the files each file is
// copied (and a renamed list's header rewritten). Each read or write is a step.
job_copy_in copyjobin(std::string_view job, std::string_view newjob, const job_elsewhere& from, const store_step& step);

// The SQL store's part of copyjobin alone (the archive restore copies the files itself):
// done at once without the SQL store.
job_copy_in copyjobrowsin(std::string_view job, const job_elsewhere& from, const store_step& step);
// The SQL store's part of deleting a job alone (the archive's move deletes the files itself),
// in one transaction; ok at once without the SQL store.
store_result deletejobrows(std::string_view job);
store_result deleteestimaterows(std::string_view job);

// --- Importing a list -----------------------------------------------------------------------------

struct list_import {
    bool copied = false;  // the list reached the store
    store_result merged;  // the merge's result (when copied)
};
// The incoming file `source` made the site's list `dest` (a path of the site) of the current
// mode and merged by `merge`, given the file whose header it merges (the site's list with the
// files, the incoming file itself with the SQL store). With the SQL store the lines and the
// merge are one transaction, and no file is copied into the data folder without file copies.
// `nocopy` (a rebuild from the site's own files) merges `dest` as it is.
list_import importlistintostore(std::string_view source, std::string_view dest, bool nocopy,
                                const std::function<store_result(const std::string& headerfile)>& merge);

} // namespace tlv
