// A screen's job list saved over the job master as another workstation left it: the jobs the
// screen did not touch are taken as stored now, the jobs another workstation added since the
// screen read the list are kept, those it deleted stay deleted, a job both changed keeps the
// fields each side changed, and only a field both changed to different values (or a job one
// changed and the other deleted, whichever side deleted it, or both made under one number) is
// a clash for the user to settle. A job renamed here that another workstation changed keeps
// the other's changes under its new number. Jobs are known by their numbers (trimmed, any
// case); lists are 1-based.
#pragma once

#include "records/jobline.h"
#include "store/storeresult.h"

#include <functional>
#include <string>
#include <vector>

namespace tlv {

struct joblist_merge {
    std::vector<jobline> list;          // what to save: 1-based, at least one line
    std::vector<std::string> clashes;   // the jobs both sides changed, in the screen's order
    std::vector<std::string> added;     // jobs another workstation added, kept at the end
    std::vector<std::string> gone;      // jobs another workstation deleted, left out
    bool stored_changed = false;        // the stored list is not the one the screen read
};

// Two job records hold the same job data: the save stamps of slots 1 and n are no part of it.
bool samejobrecord(const jobline& a, const jobline& b);

// `base`: the job master as the screen read (or last saved) it; `mine`: the screen's list;
// `stored`: the job master as stored now. The screen's lines keep their places (a line it did
// not touch takes the stored record, or leaves when another workstation deleted the job, and a
// job both changed is the stored record with the fields the screen changed); jobs added
// elsewhere follow in their stored order. A clash takes the screen's fields when `minewins`
// (a job the screen deleted stays deleted), else the stored record (a job the screen deleted
// and the other workstation changed follows the screen's jobs).
joblist_merge mergejoblists(const std::vector<jobline>& base, const std::vector<jobline>& mine,
                            const std::vector<jobline>& stored, bool minewins);

// The short lock under which the current mode's job master is read, changed and written back
// in one step by any workstation (whatever the job-master lock): flock on JOBMAS.LCK (or
// EJOBMAS.LCK) beside the file.
std::string jobmasshortlockpath();

// Under that lock: reads the job master as stored (a read that fails changes nothing and is
// the result), lets `change` work on it, and writes it back when `change` returns true (with
// `shortened` the file takes exactly the list's lines: fputahjoblstshortened). The list as
// read, or as written (with the SQL store as read back), is left in `stored`.
store_result changestoredjoblist(std::vector<jobline>& stored,
                                 const std::function<bool(std::vector<jobline>& list)>& change,
                                 bool shortened = false);

} // namespace tlv
