// The layouts of the data files of fixed records (an optional header, then records back to
// back) and the one check every reader and writer of them makes: a file holding more records
// than its kind can hold, or ending inside a record, is not one the program can read whole.
// Its readers read no more than the largest file of its kind (so memory stays bounded however
// large the file is), say what is wrong and give the part they could read, which the screens
// show read-only; its writers never replace it, so nothing of it is lost by a save.
#pragma once

#include "store/wholefile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

struct record_format {
    std::string_view kind;    // what the file is, as messages name it: "release file"
    std::string_view records; // what its records are: "releases"
    std::int64_t header = 0;  // bytes before the first record
    std::int64_t record = 0;  // bytes of one record
    std::int64_t most = 0;    // the most records it holds; 0: no bound
    // The length of the largest file of the kind; no bound (the largest length) without one.
    constexpr std::int64_t largest() const {
        return most > 0 ? header + record * most : INT64_MAX;
    }
    // What a reader reads of a file at most: the largest file and one more byte, so that a
    // longer file shows itself in what was read.
    constexpr std::size_t readlimit() const {
        return most > 0 ? static_cast<std::size_t>(largest() + 1) : static_cast<std::size_t>(-1);
    }
};

inline constexpr record_format releasefileformat{"release file", "releases", 0, 693, 32767};
inline constexpr record_format jobmasfileformat{"job master file", "jobs", 0, 1000, 32767};
inline constexpr record_format barlistfileformat{"bar list", "lines", 3000, 500, 32767};
inline constexpr record_format materialfileformat{"materials file", "lines", 0, 150, 1500};
// One shipper a file, exactly one record long.
inline constexpr record_format shipperfileformat{"shipper file", "shippers", 0, 21609, 1};
inline constexpr record_format certfileformat{"mill certificate file", "heats", 0, 368, 0};
inline constexpr record_format pricingsidefileformat{"pricing file", "prices", 0, 500, 1};

// The largest file of another system's bar list (ASA, CSV, CSF, TXT, .shp, the earlier
// product's lists) that an import reads: many times the longest such file of the most lines an
// import takes, so only a file that is no bar list at all is refused.
inline constexpr std::int64_t importfilelargest = std::int64_t{16} << 20;

// The sentence that refuses a file of `length` bytes at `path` that is longer than `largest`
// ("" when it is not): what it is (`what`, "a file to insert"), its length and the most.
std::string sizeproblem(std::string_view path, std::int64_t length, std::int64_t largest, std::string_view what);
// Reads a file of at most `largest` bytes whole (read_file_head, no more than one byte past
// `largest`); a longer one fails with the sizeproblem sentence (`what` as there).
file_bytes read_file_within(std::string_view path, std::int64_t largest, std::string_view what);

// The number of whole records a file of `length` bytes holds, no more than the format holds.
std::int64_t wholerecords(const record_format& format, std::int64_t length);

// What keeps a file of `length` bytes at `path` from being read whole, as a sentence naming
// the file: more records than the kind holds, or a last record (or the header) cut short. ""
// when the format holds the file whole; an empty file is whole. `forreading` adds what a
// reader read of it, and records the read state of the file (below); otherwise it ends saying
// that the file is not saved over.
std::string formatproblem(const record_format& format, std::string_view path, std::int64_t length,
                          bool forreading = true);

// --- The read state of the data files ----------------------------------------------------
// What the last read of a file found: whole, failed, or not whole (formatproblem). Every
// reader of a fixed-record file records it (formatproblem with `forreading` does, and the
// retried reads of the file access layer record a read that failed); the write path asks
// readrefusal before it writes anything into a file (replace_file, copies, in-place updates,
// the zip store's save), so no writer of any kind writes into a file whose last read failed or
// was partial: what the program holds of it is not all the file holds.

// The file was read whole (or is not there): writes may go ahead again.
void notereadwhole(std::string_view path);
// The last read of the file failed (or, `partial`, was not whole), for the reason given.
void notereadfailed(std::string_view path, std::string_view why, bool partial = false);
// A read of the whole file succeeded: a failed read recorded before no longer stops writes (a
// partial one does, until the file's own reader finds it whole).
void notereadsucceeded(std::string_view path);
// Why nothing may be written into the file ("" when a write may go ahead): its last read failed
// or was partial.
std::string readrefusal(std::string_view path);

} // namespace tlv
