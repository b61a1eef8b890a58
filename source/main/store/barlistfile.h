// Bar-list files (.DAT production lists, .DET detailing lists, estimates): the marker text at
// byte 1 (optionally followed by the weight text), the job record at byte 201, the release
// record at byte 2001 and the 500-byte lines from byte 3001; their readers and writers with
// the SQL twins and the web upload, the header rewrite, the header getters, and the 500-byte
// pricing side file (.PRI). Line arrays are 1-based: element 0 is not used.
#pragma once

#include "records/barline.h"
#include "records/jobline.h"
#include "store/dispatch.h"
#include "store/storeresult.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// Byte offsets (from 0) of the parts of a bar-list file.
inline constexpr std::size_t barlist_job_offset = 200;
inline constexpr std::size_t barlist_rel_offset = 2000;
inline constexpr std::size_t barlist_lines_offset = 3000;

// Number of whole lines in a bar-list file of that length: (length - 3000) div 500, at least 0.
std::size_t barlistlinecount(std::int64_t filelength);
// The number of lines the site's store holds of the list (storedlinecount); a file that is no
// list of the store (a backup) counts its 500-byte line records after the 3000-byte header.
// 0 when it is missing, shorter than its header or cannot be counted.
std::int16_t barlistlinecount(std::string_view name);

// The lines the site's store holds of a list (name or full path): with the SQL store read, its
// rows of the kind its name gives (listkindof, the file's every line), otherwise the line
// records of its file. 0 for a list that is not there; `read` says why when the store could
// not count, and the caller does nothing that depends on the count.
struct store_count {
    store_result read;
    std::int32_t count = 0;
};
store_count storedlinecount(std::string_view nameorpath);
// Whether the site's store holds the list of the kind its name gives: with the SQL store read,
// rows of that kind (a detailing list is no production list); otherwise its file.
store_answer barlistheld(std::string_view nameorpath);

// `name` is a list name or a full path (barlistfilepath); `path` is used as given.
// A missing list leaves the targets as they were; the line readers then still apply
// altsizesinlines. A file of 3000 bytes or less reads as one empty line; header fields past
// the end of a short file are not read. A read that fails leaves the targets as they were.
// No more of a file is read than the largest list (32,767 lines); a longer file, one ending
// inside a line and one ending inside its header give the lines they could read and a failure
// that says so (fileformat.h). So does a file holding records that are no bar lines (a line
// number below 0 or past 32,767, or a control byte other than a tab or a line end in a text
// field of two characters or more, as random bytes give): its lines are given as read, and
// nothing is written into it until it reads whole. The header readers read the header only.

// The lines of a list (SQL twin unless `forcefile`).
store_result fgetahbarlst(std::string_view name, std::vector<barline>& lines,
                          bool forcefile = false);
// The header into curjobline and currelline (repaired) and the lines.
store_result fgetahbarlstwithheader(std::string_view name, std::vector<barline>& lines);
// The header into job and rel (rel repaired).
store_result fgetahbarlstheaderonly(std::string_view name, jobline& job, relline& rel,
                                    bool forcefile = false);
// The header of the file at a full path itself (a file to import, one on another drive),
// never the SQL store, the zip store or a work copy; a missing file leaves job and rel alone.
store_result fgetbarlstheaderfile(std::string_view path, jobline& job, relline& rel);

// Whether the site's store holds the list (name or full path): with the SQL store read, a
// release row of it or its file; otherwise its file. Every check of whether a list of the
// site is there asks this, never the plain path, so a list held only in the SQL store is
// never taken for a missing one (and written over).
store_answer barlistexists(std::string_view nameorpath);
// For a reader: false only for a list the store said it does not hold. A list the store could
// not answer for is taken as there, so the read that follows fails and says why.
bool barlistheldorunknown(std::string_view nameorpath);

// Header fields of a list of the site (from the SQL store when it is read), trimmed; "" (0)
// when the list is missing. The last two take a full path of a list of the site.
std::string getbarlstlenim(std::string_view name);
std::string getbarlstjobnumber(std::string_view name);
std::string getbarlstjobname(std::string_view name);
std::string getbarlstinspectedby(std::string_view name);
std::string getbarlstjobcolor(std::string_view name);
std::string getbarlstcontact(std::string_view name);
std::string getbarlstphoneno(std::string_view name);
std::int32_t getbarlstepoxylbs(std::string_view name);
std::string getbarlstinputby(std::string_view name);
std::string getbarlstorderno(std::string_view name);
std::string getbarlstbiditem(std::string_view name);
std::string getbarlstmatcode(std::string_view path);
std::string getbarlstmatusage(std::string_view path);
// True unless the list's job record has `lenim` "M" (a missing list is imperial).
bool barlistisimperial(std::string_view name);

// Writers. In read-only mode they do nothing and report success. The file is replaced whole
// and atomically: a failed save leaves the old file, and the file holds exactly the new
// content. A file on disk that the format does not hold whole is never replaced (a failure);
// the header rewrite keeps every byte after the header and refuses such a file too. Nothing is
// written into a list whose last read failed or was partial (readrefusal, fileformat.h).

// The whole list: marker ("TALVRNX", with "ESTMODE" in estimating mode), curjobline,
// currelline (repaired in place first) and every line. With the SQL store in use (and not
// `forcefile`) the twins are written, and the file only in dual-write mode. After the writes
// succeeded, the list is uploaded when the web service is in use.
store_result fputahbarlstwithheader(std::string_view path, const std::vector<barline>& lines,
                                    bool forcefile = false);
// A list file at a path outside the site's store (a removable or an archive drive): the marker
// of the current mode, `job`, `rel` (repaired) and the lines, written whole and atomically;
// never the SQL store, the zip store, a work copy or the web service. Read-only mode fails it.
store_result fputbarlstfile(std::string_view path, const jobline& job, const relline& rel,
                            const std::vector<barline>& lines, write_gate gate = write_gate::data_file);
// Rewrites the marker, the weight text ("   WT = ", the release weight of row 20 of
// reltotals, 10 blanks), job and the repaired rel of an existing list; the lines and the
// other bytes stay. A missing list is not created.
// `forcefile`: the file only, never the SQL store.
store_result fputahbarlstheaderonly(std::string_view path, const jobline& job, const relline& rel,
                                    bool forcefile = false);
// The header rewrite of both the .DAT and the .DET list of the release (each only when it
// exists); nothing for a blank release number.
store_result updatebarlstheaders(const jobline& job, const relline& rel);
// The lines only, from byte 3001; the header bytes of an existing file stay (zero bytes in a
// new file).
store_result fputahbarlst(std::string_view path, const std::vector<barline>& lines);

// The pricing side file: fifty texts of 10 characters (prices[1..50]). The reader gives ten
// blanks for every text the file does not hold (all fifty for a missing file).
store_result fgetbarlstpri(std::string_view path, std::vector<std::string>& prices);
store_result fputbarlstpri(std::string_view path, const std::vector<std::string>& prices);

} // namespace tlv
