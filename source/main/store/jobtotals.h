// The job totals update: the weights of a release (reltotals and three single totals of the
// relline) and of a job (jobtotals of the jobline) recomputed from the bar lists after work on
// a list, written back to the release file, the release's bar-list header and the job master;
// and the store of the job line, the one short hold of the job-master lock (or, while another
// workstation holds it, a record in the pending updates file). The weights come from the
// installed totals engine; when it cannot count every line (a function-code line whose bars
// cannot be generated yet, a file it could not read) no weight is replaced and the result
// says why. Works on curjobline and currelline. Totals rows: 1-13 the rebar size columns of sizepricecolumn, 16 mesh, 17
// accessories (quantities), 20 the sum of rows 1-16; columns 1 shipped straight, 2 shipped
// bent, 3 unshipped straight, 4 unshipped bent; pounds, whole numbers rounded half to even.
#pragma once

#include "records/jobline.h"
#include "store/storeresult.h"
#include "store/totalschart.h"

#include <map>
#include <string>
#include <vector>

namespace tlv {

// Appends the job number (trimmed by the caller) as one line to the web service's pending-jobs
// file \TALVERN\DATA\JOBTRACKER\VKZjobspending.txt on the data drive (folder made when missing);
// nothing when the file already names the job (compared trimmed, without regard to case).
store_result addtopendingjobs(const std::string& job);
// Takes the jobs off the pending-jobs file (compared trimmed, without regard to case), and the
// blank lines with them; the file goes when nothing is left. Jobs appended meanwhile, here or
// by another workstation, stay.
store_result removefrompendingjobs(const std::vector<std::string>& jobs);
// The deletions the web service has not taken yet, in the order made: the file
// \TALVERN\DATA\JOBTRACKER\VKZdeletespending.txt on the data drive, one a line, the job number
// alone (the whole job) or the job number, a tab and the release number.
struct pendingdelete {
    std::string job;
    std::string release; // "" the whole job
};
// Appends a deletion (numbers trimmed by the caller; folder made when missing); nothing when the
// file already holds it (compared trimmed, without regard to case).
store_result addtopendingdeletes(const pendingdelete& d);
// The deletions the file holds, in its order (none when it is missing).
store_result readpendingdeletes(std::vector<pendingdelete>& out);
// Takes the deletions off the file (a whole job's takes its releases' with it); the file goes
// when nothing is left. Deletions appended meanwhile stay.
store_result removefrompendingdeletes(const std::vector<pendingdelete>& gone);
// updatejobmastotals(false): after work on the current release's bar list.
store_result updatejobmastotalsforcurrel();
// updatejobmastotals(true): after an edited row of the releases screen.
store_result updatejobmastotalsfromrels();
// Recomputes and stores the current job (blank job number: nothing). Without `fromrels` the
// current release (blank release number: nothing at all) gets its weights from its bar list,
// replaces its record in the job's release file (not found: nothing is stored or sent), and
// its bar-list header is rewritten; with `fromrels` the release file is taken as it stands.
// Then the job's totals are summed from the releases, the job line is stored (bar-listing
// pending file, slot `jobsavepending`), the job is put on the web service's pending list
// while it is offline, and the job (and release) are sent when the service is in use. Errors
// of the release file reach the caller; so does, after the rest was stored, the reason the
// release's weights could not be recomputed (its stored weights then stay).
store_result updatejobmastotals(bool fromrels);
// Estimating: cell (20, 3) of the job's totals becomes the total weight of the job's
// estimating list (pounds; kilograms times 2.2046 in metric mode), the other cells stay, and
// the job line is stored (estimating pending file, slot `estjobsavepending`). A file error
// ends it silently; a weight the engine could not compute ends it with the reason, nothing
// stored.
store_result updatejoblinefrombarlst(bool forcefull);

// The current release's weights from its bar list (the production list in detailing mode; a
// bar list counted as production lines in estimating form, without the stock-length rule).
// Fails with the reason, currelline untouched, when no totals engine is installed, the list
// could not be read (or not whole) or the engine could not count every line.
store_result reltotalsfrombarlst();
// curjobline.jobtotals from the releases (1-based), estimate releases left out; an addition
// that would overflow 32 bits is skipped.
void jobtotalsfromrels(const std::vector<relline>& list);
// Adds one release's totals into a job's as jobtotalsfromrels does: nothing for an estimate
// release, an addition that would overflow 32 bits skipped.
void addreltotalstojob(jobline& job, const relline& rel);

// Whether the store in use keeps each release's totals by size (rows 1 to 19), as the release
// files do. The SQL store keeps row 20 alone (and no job totals at all): a paper that prints
// the rows by size has them worked out from the releases' bar lists below.
bool storeholdssizetotals();
// For a paper that prints the totals by size of a job's releases (1-based, as the store gave
// them): with a store that keeps row 20 alone, each named release gets rows 1 to 19 worked out
// from its bar list by the rule the totals update stores them with (under the units of `job`);
// its row 20 stays the stored one. The notes, for the paper: each release whose rows could not
// be worked out (the rows stay 0) and why, and each whose bar list weighs now other than its
// stored weight. With the release files nothing changes and there are no notes. The current
// job, release and units are as they were afterwards.
std::vector<std::string> releasesizetotals(const jobline& job, std::vector<relline>& rels);
// The same for the job's own totals: with a store that keeps row 20 alone, the job's totals
// become the sum of its releases' (read from the store) with their rows by size, as the job
// master's are summed; a release list that could not be read is a note, the totals then stay.
std::vector<std::string> jobsizetotals(jobline& job);
// The same for every job of a list (1-based): the store's releases are read in one statement
// and its bar lists in one more. `releases`, when given, gets each job's releases with their
// rows by size (the job number trimmed and upper-cased: its releases, 1-based).
std::vector<std::string> jobsizetotals(std::vector<jobline>& jobs,
                                       std::map<std::string, std::vector<relline>>* releases = nullptr);
// With a store that keeps no job totals (the SQL store serving the reads, in estimating mode),
// each job of the list (1-based) gets cell (20, 3) of its totals as the estimating update
// stores it: the total weight of its estimating list under the job's units. A list that could
// not be read or weighed leaves the cell as it was. Nothing otherwise.
void estimateweightsfromlists(std::vector<jobline>& jobs);

// Stores curjobline in the job master. With `locksjobmas`: while another workstation holds
// the job-master lock the line goes to the pending updates file (`forjobmas` picks which);
// otherwise the lock is held for the store and freed on every way out, pending updates merged.
// With a slot, only the totals are written in place when the slot holds the job (and
// `forcefull` is off); otherwise the job master is loaded, the first line of the job replaced
// and the file saved (a job not in the file is not written). A job master that could not be
// read (or not whole) is not written: the result says why.
store_result storejobline(bool forjobmas, int slot, bool forcefull);

} // namespace tlv
