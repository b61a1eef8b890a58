// The file access layer under every loader and writer of the data store: where a data file
// is really read from or written to (the file itself, a local work copy, or its zip-store
// archive), whole-file reads and writes under the retry policy, file lengths and the count
// stamps of the job master file.
#pragma once

#include "store/dispatch.h"
#include "store/storeresult.h"
#include "store/wholefile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tlv {

// --- Zip-store membership --------------------------------------------------------------

// True when the zip store is on (`zipstoreon`) and the bare name of the path, upper-cased, is
// JOBMAS.TXT, EJOBMAS.TXT, MATERIAL.TXT, CERTFILE or PARMS.TXT, or ends in ".REL". For such
// a file on the data drive (the path's first two characters are `datadrive`) `seenbefore`
// tells whether its name is in the ring of the 30 names whose archive was read or written
// since start-up; for one on another drive it is false. Otherwise `seenbefore` is untouched.
bool iszipstorefile(std::string_view path, bool& seenbefore);
// Records a zip-store file of the data drive in the ring, once its archive was found (and
// unzipped) or made: a new name goes into the next slot (after slot 30, slot 1). A name is
// never recorded before its archive exists, so a missing file is not taken for an archive.
void notezipstorefile(std::string_view path);
// The ring (slots 1 to 30, "" for an empty slot) and the slot written last (0 at start).
const std::string& recentzipfile(int slot);
int recentzipslot();

// The folder of the zip store's work files: `workfolder` followed by "\" when it is set,
// else `miscfolder`.
std::string zipworkfolder();
// The local work copy of a data file: `miscfolder` followed by its upper-cased, trimmed bare
// name.
std::string localcopypath(std::string_view path);

// --- Loading ---------------------------------------------------------------------------

struct opened_file {
    bool ok = false;             // the content was read, or the file is missing
    bool missing = false;        // no file to read: `bytes` is empty
    std::string bytes;           // the whole content (no more than the open's `most` bytes)
    std::int64_t length = 0;     // the whole length of what was read
    std::string workpath;        // the work file prepared (see openzipstorefile)
    bool made_work_file = false; // an unzipped file or a local copy now exists at workpath
    std::string error;           // why nothing could be read
};

// Reads a data file for a loader. A zip-store file is unzipped from its archive (the path
// followed by ".zip"; an archive not made yet is first made from the plain file, which stays
// as it was) in memory, so a read writes nothing and needs no free space; with
// `workcopyfiles` the file is copied to its local copy and read there (or read itself when 5
// copies failed); otherwise the file is read. `workpath` names the work file of the zip store
// (which the read does not make) or the local copy (also when the copy failed), or the archive
// of a zip-store file whose archive could neither be found nor made, else the trimmed path.
// A failed read is recorded (notereadfailed, fileformat.h), so no writer writes into the file. Failing unzips and reads go through the retry policy and its quit question,
// but a damaged archive (zipdamaged) gives its one unzip message (none while a
// caller_says_read_failure lives) and is not tried again; `ok` is then false, `error` names
// the archive and its damage, and the caller keeps the data it had. No more than `most` bytes are read
// (a loader passes the largest file its kind can be, fileformat.h); `length` tells the rest.
opened_file openzipstorefile(std::string_view path,
                             std::size_t most = static_cast<std::size_t>(-1));
// While one lives, a damaged zip-store archive shows no unzip message of its own: the caller,
// a screen that says a failed read with the read's error, says it once.
class caller_says_read_failure {
  public:
    caller_says_read_failure();
    ~caller_says_read_failure();
    caller_says_read_failure(const caller_says_read_failure&) = delete;
    caller_says_read_failure& operator=(const caller_says_read_failure&) = delete;
};

// Deletes the work file the open made (killfilewithretry), if it made one.
void discard_work_file(const opened_file& opened);

// Reads a file directly (no zip store, no work copy) under the retry policy: a missing file
// is reported as missing at once, a file that cannot be read is retried, then the quit
// question "File error " and the path is asked. No more than `most` bytes are read.
file_bytes readfileretry(std::string_view path, std::size_t most = static_cast<std::size_t>(-1));
// The same read in pieces (read_file_pieces): each try hands the file's pieces to `take` from
// its start.
file_bytes readfileretry(std::string_view path, std::size_t most, std::span<char> piece,
                         const std::function<void(std::int64_t at, std::string_view bytes)>& take);

// --- What the store holds --------------------------------------------------------------
// Every reader asks these, never the plain path: with the zip store on, a data file may live
// only in its archive.

// True when the store holds the data file: for a zip-store file its archive (the path
// followed by ".zip") or, until a first load makes that archive, the plain file; for any other
// file the file itself (a local work copy always has its data file beside it).
bool datafileexists(std::string_view path);
// The length in bytes of the data file's content as a loader reads it: the uncompressed
// content of a zip-store file's archive when there is one, else the plain file's length;
// nothing when the store holds no such file or its length cannot be read.
std::optional<std::int64_t> datafilesize(std::string_view path);
// The whole content of a data file as a loader reads it (openzipstorefile, the work file
// deleted afterwards).
opened_file readdatafile(std::string_view path);

// --- Saving ----------------------------------------------------------------------------

// Replaces the file with the bytes (atomically) under the write retry policy (retry_write: a
// lasting failure such as no space or a read-only drive is not tried again); no question is
// asked, the error (naming the file and the system's reason) goes to the caller, which says
// it once. `before_retry` (when given) runs before each further try.
store_result writefileretry(std::string_view path, std::string_view bytes, write_gate gate,
                            const std::function<void()>& before_retry = {});
// Copies the source over the target (atomically) under the copy retry policy (retry_write).
store_result copyfileretry(std::string_view source, std::string_view target, write_gate gate);

// The zip store's save of a data file: the work file's path (the work folder followed by the
// upper-cased, trimmed bare name). The caller writes the whole content there.
std::string zipspeedupsubjustbeforeput(std::string_view path);
// Zips the work file back into the data file's archive (zipfile says a failure once; it is
// not tried again and no quit question is asked). The work file is deleted afterwards when a work drive is
// set; without one it stays in `miscfolder`. The archive is replaced only by a new archive
// that passed its test.
store_result zipspeedupsubjustafterput(std::string_view path, std::string_view workpath,
                                       write_gate gate);
// The whole save of a zip-store file: zipspeedupsubjustbeforeput, the write of `bytes` into
// the work file, zipspeedupsubjustafterput.
store_result putzipstorefile(std::string_view path, std::string_view bytes, write_gate gate);

// --- Lengths and stamps ----------------------------------------------------------------

// The length of the file in bytes, retried while it cannot be read; 0 when it never could.
std::int64_t filelenretry(std::string_view path);

// The count stamps of the job master file of n records: `firstcount` gets jobupdcount of
// slot 1, and with `checklast` `lastcount` that of slot n, each only where its jobmarker
// reads 2468; the others keep the caller's values.
void getrecordretry(std::string_view path, int n, std::int16_t& firstcount, std::int16_t& lastcount,
                    bool checklast);

} // namespace tlv
