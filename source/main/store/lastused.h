// Last-used value files: one-line text files that remember a value between runs, most in the
// misc folder on the workstation's own drive C: (the tag company name, the last release list,
// archive and removable-drive targets, import place, shipper, job, certificate line and
// stock-and-lap set), two on the data drive shared by all (the ASA control code, the highest
// shipper number) and the cached path of the PDF reader.
//
// Readers give the first item of the first line as delimited input reads it, trimmed (the
// whole line for the PDF reader path), and "" when the file is missing or holds no value.
// Writers replace the file with the one value, in double quotes when it holds a comma (so that
// it reads back whole); every writer but fputshiphigh leaves the file alone for a blank value. Failures give no value or write nothing, without a message (the shipper's two
// writers give the failure to their screen, which says it); the readers of lasttcn, lastlist,
// lastadtf, lastcptf and lastimpo retry a failing read.
#pragma once

#include "store/storeresult.h"

#include <string>
#include <string_view>

namespace tlv {

// The company name printed on tags, remembered in lasttcn.TXT.
extern std::string tagcompanyname;

// lasttcn.TXT: into and from tagcompanyname (unchanged when there is nothing to read).
void fgetlasttcn();
void fputlasttcn();
// lastlist.TXT: the release number of the bar list last opened; not kept in estimating mode
// (the reader gives "" and the writer writes nothing).
void fgetlastlist(std::string& value);
void fputlastlist(std::string_view value);
// lastadtf.TXT: the drive or folder last used to copy jobs to or from an archive.
void fgetlastadtf(std::string& value);
void fputlastadtf(std::string_view value);
// lastcptf.TXT: the drive last used to copy a job to or from a removable drive.
void fgetlastcptf(std::string& value);
void fputlastcptf(std::string_view value);
// lastimpo.TXT: the place last used by the import and merge of bar-list files.
void fgetlastimpo(std::string& value);
void fputlastimpo(std::string_view value);
// lastship.TXT: the shipper number last used. A blank number writes nothing and succeeds.
void fgetlastship(std::string& value);
store_result fputlastship(std::string_view value);
// The path of lastship.TXT (misc folder on C:), for callers that put its bytes back exactly.
std::string lastshippath();
// lastjob.TXT (lastest.TXT in estimating mode): the job last opened.
void fgetlastjob(std::string& value);
void fputlastjob(std::string_view value);
// lastcert.TXT: the last mill certificate line (no writer).
void fgetlastcert(std::string& value);
// laststklap.TXT: the active stock-and-lap set (1, 2 or 3).
void fgetlaststklap(std::string& value);
void fputlaststklap(std::string_view value);

// controlcodelast.TXT in \TALVERN\DATA\: the ASA control code last entered. The writer keeps
// the value as given (not trimmed).
std::string fgetcontrolcodelast();
void fputcontrolcodelast(std::string_view value);

// shiphigh.TXT in \TALVERN\DATA\shipper\: the highest shipper number, into `highestshipperno`.
// Without the file the number moves there from preference line 81: highestshipperno takes
// the line's value (trimmed) and the file is written; once it is, columns 41 to 50 of the
// line become blanks and that line alone is saved (a failed save is said; the line keeps the
// number, which the file now overrides).
void fgetshiphigh();
// Writes highestshipperno as it is, also when blank.
store_result fputshiphigh();
// The path of shiphigh.TXT on the data drive.
std::string shiphighpath();

// acrobatpathfile.txt in `miscfolder`: the PDF reader's path, the whole first line.
std::string fgetacrobatpath();

} // namespace tlv
