// The job master file (JOBMAS.TXT, EJOBMAS.TXT when estimating, in \TALVERN\DATA\): one
// 1000-byte jobline record per job, no header. A save stamps slot 1 and slot n (n records)
// with jobmarker 2468 and jobupdcount n, so a reader notices a save under way elsewhere; the
// loader makes the daily backups .BAK and .bac. Beside it the pending updates file
// (JOBMAS.UPD, EJOBMAS.UPD) collects job lines changed while another workstation holds the
// job-master lock; the holder merges it before it frees the lock. Job lists are 1-based:
// element 0 is not used.
#pragma once

#include "records/jobline.h"
#include "store/storeresult.h"

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

inline constexpr std::int16_t jobmarkervalid = 2468;
inline constexpr int jobmasmaxslots = 32767;

// The upper-cased path of the current mode's job master file on a drive ("X:").
std::string jobmasfilepath(std::string_view drive);
// The upper-cased path of a pending updates file on the data drive: JOBMAS.UPD when
// `forjobmas`, else EJOBMAS.UPD (the caller's choice, not the mode).
std::string jobmasupdpath(bool forjobmas);

// Loads the current mode's job master of the data drive (the SQL store when it serves the
// reads). The result fails when the list could not be read (it is then left as it was), and
// when the file is not one its format holds whole (more than 32,767 slots, or a last slot cut
// short: the list then holds its whole slots up to 32,767); a caller that would write the
// list back stops on a failure. A fresh installation without the file reads as no jobs.
store_result fgetahjoblst(std::vector<jobline>& list);
// Loads the job master of a drive. The list is sized to the file's slots (or the count stamp
// of slot 1, when larger; at least one record), read whole and re-read once after 0.05 s
// when slot `first` lacks its stamp (a save under way); the stamps are then cleared in
// memory (kept with the zip store, site variant 101, work copies or the SQL store switch).
// On the data drive a missing file in an existing data folder is a fresh installation with no
// jobs yet: `ok` false, the list left alone, no question, no failure. A missing file whose
// data folder cannot be reached asks whether to quit (Yes ends the program); on another drive
// it gives `ok` false silently and leaves the list alone. `ok` is false, and the result a
// failure, when the file could not be read (the list is then left as it was) or is not one
// the format holds whole (as for fgetahjoblst).
store_result fgetahjoblstfromdrive(std::vector<jobline>& list, std::string_view drive, bool& ok);

// Saves the list to the data drive (fputahjoblsttodrive).
store_result fputahjoblst(std::vector<jobline>& list);
// Saves the list: nothing in read-only mode; the SQL store when in use (and the file only in
// dual-write mode); the zip store or the file (through a local work copy with `workcopyfiles`)
// otherwise, replaced atomically. Records 1 and n get the count stamps; a file with more slots
// than the list first lengthens the list with empty records (outside the zip store), so the
// file never gets shorter; a file the format does not hold whole is not replaced (a failure). The stamps are read back and the save repeated (a bounded number
// of passes) while they differ.
store_result fputahjoblsttodrive(std::vector<jobline>& list, std::string_view drive);
// The same on the data drive, except that the file takes exactly the list's records: a file
// with more slots gets shorter. The file is replaced atomically, so a failed save leaves the
// old file whole.
store_result fputahjoblstshortened(std::vector<jobline>& list);

// Writes the record's jobtotals into that slot of the current mode's file on the data drive,
// in place, when the slot holds the same job (Jobnumber and Jobname, sametext); `done` tells
// whether it did. Nothing (done false) in read-only mode, with the zip store, with the SQL
// store in use, for a blank job number, or for a slot outside the file.
void fputjoblinetotals(const jobline& record, int slot, bool& done);

// Reads a pending updates file into `list` (sized to its records, at least one) and sets
// `exists`; a missing file leaves both alone. With `deleteafter` the file is then deleted.
void fgetjobmasupd(std::vector<jobline>& list, bool forjobmas, bool& exists, bool deleteafter);
// Replaces a pending updates file with the list (nothing in read-only mode).
store_result fputjobmasupd(const std::vector<jobline>& list, bool forjobmas);
// Adds a job line to a pending updates file as its last record (the first when there is no
// file). Appends of several workstations never overwrite each other. Nothing in read-only
// mode.
store_result addjoblinetoupdate(const jobline& job, bool forjobmas);
// Merges a pending updates file into the current mode's job master: the file is taken over
// (so records appended meanwhile go to a new file and wait for the next merge), each record
// with a job number replaces the first job line of that number (later records win; records of
// jobs no longer listed are dropped; `changed` is set when one replaced a line), and the job
// master is saved. Nothing in read-only mode or without a file. When the job master cannot
// be loaded, or the merged job master cannot be saved, the records go back into the pending
// updates file.
void updatejobsfromfile(bool forjobmas, bool& changed);

// Removes the lines without a job number and every later line repeating an earlier job
// number (sametext), keeping the order; a list without any job number stays as it was.
void erasedupjoblines(std::vector<jobline>& list);

// The job-master lock taken to change job lines, freed on every way out. When this
// workstation holds it already (`jobmasmodified`, for example the jobs screen's permission to
// modify jobs), the change goes on under it and frees it at the end all the same. When it is
// taken the pending updates are merged first, so a pending line never overwrites a newer
// change; before it is freed they are merged again. Used only while `locksjobmas` is on.
class jobmas_change {
  public:
    explicit jobmas_change(bool forjobmas);
    ~jobmas_change();
    jobmas_change(const jobmas_change&) = delete;
    jobmas_change& operator=(const jobmas_change&) = delete;

    // True while this workstation holds the lock through this object; false when another
    // workstation holds it (the change then goes to the pending updates file).
    bool held() const { return held_; }
    // Merges the pending updates, frees the lock and clears `jobmasmodified` (once).
    void release();

  private:
    bool forjobmas_;
    bool held_ = false;
};

} // namespace tlv
