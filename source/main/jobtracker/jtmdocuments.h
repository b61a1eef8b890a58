// Documents of the job-tracking client: the tag-number list file a printed load list leaves
// for its release (one line a tag), its lines as load-line objects, the JSON body of a PDF
// upload, the file upload itself and the sweep of the three PDF hand-over folders (PDFTAGS,
// PDFLOADLISTS and PDFMILLCERTS of the data drive's JOBTRACKER folder, each with an ARCHIVE
// twin beside it). A PDF leaves its folder only after a 2xx upload and a good archive copy; names from
// a listing or a run record must be plain file names, anything else stays where it is.
#pragma once

#include "jobtracker/jtmclient.h"
#include "tags/loadlist.h"

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// --- Tag-number list files -------------------------------------------------------------------

// `datadrive` + \TALVERN\DATA\JOBTRACKER\PDFLOADLISTS\TAGNUMBERSLISTPERRELEASE\ .
std::string jtmtagnumbersfolder();
// The lines (without line ends) of a load-list table (rows from 1, columns 1..21): one per
// tag number of a row's tag text ("12", "12-15"; commas dropped; 0 or reversed: none), 23
// comma-separated fields (the 21 columns cleaned, the epoxy flag, the labor code). A field
// that holds a comma or begins with a double quote is written between double quotes, each
// inner one doubled; every other field as it stands.
std::vector<std::string> jtmtagnumberslines(const std::vector<loadlisttablerow>& table);
// Writes the release's file from `loadlisttable` (service in use and a release number that
// is a plain file name only), every line ended by CR LF.
void jtmtagnumberslistwrite(std::string_view relno);

// --- Load lines and the upload body ---------------------------------------------------------

// The 23-key object of one tag-number list line, each field as it was written (apostrophes and
// double quotes too; a quoted field read whole, its commas kept); "" while the service is not
// in use.
std::string jtmloadlinejson(std::string_view line);
// "[" the objects of lines 1..n of a 1-based array (element 0 unused) "]".
std::string jtmloadlinesarray(const std::vector<std::string>& lines);
// The body {"jobNo","releaseNo"[,"loadlines"],"documentData"}. A load list ("LOADLISTS/" in
// the path, any case) carries the lines of its release's tag-number list file when that file
// exists and its first line is not blank.
std::string jtmdocumentjson(std::string_view relno, std::string_view jobno, std::string_view urlpath,
                            std::string_view documentdata);

// --- File upload and the hand-over folders ---------------------------------------------------

// Uploads one file to base address + `urlpath` by the create-or-replace rule (a load list's PUT
// with "?tracking=false"). Nothing is sent with the service off, for a missing or unreadable
// file, or when the checks before a request fail (a mill certificate needs no numbers; the
// others show the numbers message, and the reply is `refused`). The reply of the upload (not
// sent: `sent` false).
jtm_reply jtmputfile(std::string_view path, std::string_view urlpath, std::string_view jobno, std::string_view relno);

// `datadrive` + \TALVERN\DATA\JOBTRACKER\ .
std::string jtmfolder();
// Empties the hand-over folders as far as the service takes their files (see above); a file
// the upload refused for good is archived and deleted after its one message. Does nothing
// while a sweep runs already.
void jtmpdffoldersupload();

} // namespace tlv
