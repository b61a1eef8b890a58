// Whole files on Windows paths, one try each: reading a file's whole content, replacing a
// file atomically (a temporary file in the same folder, flushed, renamed over the old one, so
// a failed or interrupted write leaves the old file as it was), copies made the same way,
// file lengths and file dates, and the test seam that makes those low-level steps fail.
#pragma once

#include "store/dispatch.h"
#include "store/storeresult.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tlv {

enum class read_status { ok, missing, failed };

struct file_bytes {
    read_status status = read_status::failed;
    std::string bytes;       // the whole content when ok (the first bytes, for read_file_head)
    std::string error;       // why it failed
    std::int64_t length = 0; // the file's whole length when ok
};

// Reads the whole file. `missing` when no file (and no folder) has that path.
file_bytes read_whole_file(std::string_view path);
// Reads no more than the first `most` bytes of the file (all of a shorter one), so a file far
// larger than its kind can be costs no more memory than the largest it can be; `length` tells
// how long the file really is.
file_bytes read_file_head(std::string_view path, std::size_t most);

// Reads what read_file_head reads, in pieces into `piece`, each handed to `take` with its place
// in the file as it arrives (every piece full but the last), so a file's bytes pass through the
// cache once and are never held whole. `bytes` of the result stays empty; `length` is the
// file's length.
file_bytes read_file_pieces(std::string_view path, std::size_t most, std::span<char> piece,
                            const std::function<void(std::int64_t at, std::string_view bytes)>& take);

// The error of a read that ended before the length the file had when it was opened: the file
// was cut meanwhile, so what was read is not the file as it stood or as it stands. A reader
// fails such a try (a try again reads the file as it stands now).
std::string cut_while_read(std::string_view path);

// Reads up to `length` bytes of an open file descriptor into `out`; fewer only at the end of
// the file. -1 on a read error.
std::int64_t read_up_to(int fd, char* out, std::size_t length);

// A buffer for reads of a file's bytes that starts on a 4 KB page, with a page to spare. The
// kernel's copy of a read is about ten times slower on some processors when its destination
// stands 1 to 31 bytes ahead of the file's bytes, counted within a page (a heap buffer lands
// there by chance); a destination at the same place in its page as the bytes never is.
class page_buffer {
public:
    static constexpr std::size_t page = 4096;
    explicit page_buffer(std::size_t bytes);
    ~page_buffer();
    page_buffer(const page_buffer&) = delete;
    page_buffer& operator=(const page_buffer&) = delete;

    std::size_t size() const { return bytes_; }
    // Room for size() bytes read from file place `at`: at that place's offset within a page.
    char* for_file_place(std::int64_t at) const { return data_ + static_cast<std::size_t>(at) % page; }

private:
    std::size_t bytes_;
    char* data_;
};

// Replaces the file (or creates it) with exactly `bytes`, atomically. The folder must exist.
// Refused in read-only mode for write_gate::data_file. On failure the old file is untouched
// and no temporary file is left behind. The temporary file ("~NAME.pid.n.tmp" beside it) is
// locked from its creation to the rename; the temporaries of the same file that an
// interrupted save left (nobody holds them and their process is gone, or they are older than
// five minutes) are removed first. A file that holds exactly `bytes` already is left as it is
// (nothing is written, so a read that saves back what it read writes nothing). A file whose
// last read failed or was not whole is never written (readrefusal, fileformat.h). A failure
// carries the system's error number (store_result::code) and says its text.
store_result replace_file(std::string_view path, std::string_view bytes, write_gate gate);

// Removes the stale temporary files of interrupted saves (as replace_file does for its own
// file) in the folder and its subfolders down to `depth` levels; the number removed. Run at
// start-up over the data folders.
int remove_stale_temporaries(std::string_view folder, int depth);

// Copies a plain file over the target atomically, as replace_file does, in pieces (a file of
// any size costs a piece of memory); with `failifexists` an existing target makes it fail.
// True on success.
bool copyfileapi(std::string_view source, std::string_view target, bool failifexists,
                 write_gate gate = write_gate::data_file);
// The same copy (no `failifexists`) with the failure and its error number.
store_result copy_file_over(std::string_view source, std::string_view target, write_gate gate);

// The whole file into `bytes` (indexed 0 .. length - 1). A file that cannot be opened or read,
// and an empty file, are errors.
store_result readfilebytes(std::string_view path, std::string& bytes);

// The length in bytes of a plain file; nothing when it cannot be read.
std::optional<std::int64_t> file_length(std::string_view path);

// The file's last change time (nanoseconds of the file clock); nothing when there is no such
// plain file.
std::optional<std::int64_t> file_change_time(std::string_view path);

// The calendar day (a day number) of the file's last change, in the workstation's time zone;
// nothing when the file cannot be read. today_day_number is the day of system_date_text.
std::optional<std::int64_t> file_day_number(std::string_view path);
std::int64_t today_day_number();
// Whole calendar days from the file's last change to today (0 for a file changed today).
std::optional<std::int64_t> file_age_days(std::string_view path);

// Test seam: faults put into the low-level steps of replace_file (and of everything built
// on it). A count of -1 fails every step from now on; the faults clear at a state reset.
struct io_faults {
    int failing_writes = 0;           // the next n writes of a temporary file fail ...
    std::size_t fail_after_bytes = 0; // ... once this many bytes of it are written
    int failing_renames = 0;          // the next n renames over the target fail
    int error = 0;                    // the error number they fail with (EIO when 0)
    int probe_error = 0;              // the data drive's write probe fails with this error
    // Called before each read(2) of a file's bytes, with the file's descriptor (tests cut or
    // grow the file there, as another program may while it is read).
    std::function<void(int fd)> before_read;
};
io_faults& io_fault_injection();

} // namespace tlv
