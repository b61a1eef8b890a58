// The file access layer: zip-store membership and its ring, the loaders' open, the zip
// store's save, and retried whole-file reads, writes and lengths.
#include "store/fileaccess.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/files.h"
#include "common/text.h"
#include "common/wait.h"
#include "store/fileformat.h"
#include "store/fileversion.h"
#include "store/retry.h"
#include "store/zipstore.h"

#include <array>

#include <zip.h>

namespace tlv {

namespace {

// Finds where a data file's bytes really are, in its zip archive, a local work copy or the plain
// file, and reads or replaces them under the retry policies. Loaders enter through
// openzipstorefile, which tries the archive first and falls back to the copy or the file. Failed
// reads are noted under the data file's path, and the zip store's saves ask for that note before
// they replace an archive. A ring of recent archive names, shared by loads and saves, spares
// repeated checks for the archive. A save writes the work file first, zips it second and records
// the name last.
constexpr int ring_slots = 30;

// The slot is the one written last, 0 while the ring is empty. Names are upper-cased and bare,
// without folder or drive, and the extra element lets slots be numbered from 1 to 30.
struct zip_ring {
    int slot = 0;
    std::array<std::string, ring_slots + 1> names{}; // element 0 is not used
};
zip_ring ring;
const bool ring_reset_registered = register_state_reset([] { ring = zip_ring{}; });

// Expects a name already upper-cased, since the comparisons are exact. The length test keeps the
// offset of the last four characters from wrapping below zero on a short name.
bool is_zip_store_name(const std::string& name) {
    return name == "JOBMAS.TXT" || name == "EJOBMAS.TXT" || name == "MATERIAL.TXT" ||
           name == "CERTFILE" || name == "PARMS.TXT" ||
           (name.size() >= 4 && name.compare(name.size() - 4, 4, ".REL") == 0);
}

std::string file_error(std::string_view path) {
    return "File error " + std::string(path);
}

// Low byte first, whatever the machine's own order: the bytes A4 09 give 0x09A4, which is 2468.
// The unsigned casts stop a byte above 7F from spreading its sign into the high half. The caller
// has to make sure that offset + 1 is inside the string.
std::int16_t int16_at(const std::string& bytes, std::size_t offset) {
    const auto lo = static_cast<unsigned char>(bytes[offset]);
    const auto hi = static_cast<unsigned char>(bytes[offset + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

// Reads the file into the result (ok or missing), under the retry policy.
void read_into(opened_file& out, std::string_view path, std::size_t most) {
    file_bytes in = readfileretry(path, most);
    out.length = in.length;
    out.ok = in.status != read_status::failed;
    out.missing = in.status == read_status::missing;
    out.bytes = std::move(in.bytes);
    out.error = std::move(in.error);
}

} // namespace

// --- Zip-store membership --------------------------------------------------------------

bool iszipstorefile(std::string_view path, bool& seenbefore) {
    const std::string trimmed = trimvalue(path);
    const std::string name = ucase(filenamepart(trimmed));
    if (!cfg.zipstoreon || !is_zip_store_name(name)) return false;
    seenbefore = false;
    // The ring keeps no drive, so a file elsewhere with the same bare name must leave before the
    // search, or it would pass for the one on the data drive.
    if (!sametext(leftchars(trimmed, 2), cfg.datadrive)) return true;
    for (int s = 1; s <= ring_slots; ++s) {
        if (!isblank(ring.names[s]) && sametext(ring.names[s], name)) {
            seenbefore = true;
            return true;
        }
    }
    return true;
}

void notezipstorefile(std::string_view path) {
    bool seen = false;
    const std::string trimmed = trimvalue(path);
    // The drive is tested again because a file on another drive also comes back as a member not
    // seen before. Leaving on a seen name keeps duplicates out of the ring.
    if (!iszipstorefile(trimmed, seen) || seen || !sametext(leftchars(trimmed, 2), cfg.datadrive))
        return;
    // Slot 0 leads to 1, 29 to 30, and 30 back to 1, where the oldest name is overwritten.
    ring.slot = ring.slot % ring_slots + 1;
    ring.names[ring.slot] = ucase(filenamepart(trimmed));
}

// The static empty string gives an out-of-range slot something lasting to refer to.
const std::string& recentzipfile(int slot) {
    static const std::string none;
    return slot >= 1 && slot <= ring_slots ? ring.names[slot] : none;
}

int recentzipslot() {
    return ring.slot;
}

std::string zipworkfolder() {
    const std::string drive = trimvalue(cfg.workfolder);
    return drive.empty() ? cfg.miscfolder : drive + "\\";
}

std::string localcopypath(std::string_view path) {
    return cfg.miscfolder + ucase(trimvalue(filenamepart(trimvalue(path))));
}

// --- Loading ---------------------------------------------------------------------------

namespace {
// A count rather than a flag, so that when lifetimes nest, the end of the inner one does not bring
// the message back while the outer one still lives.
int callers_saying_read_failure = 0;
} // namespace

caller_says_read_failure::caller_says_read_failure() { ++callers_saying_read_failure; }
caller_says_read_failure::~caller_says_read_failure() { --callers_saying_read_failure; }

opened_file openzipstorefile(std::string_view path, std::size_t most) {
    opened_file out;
    const std::string p = trimvalue(path);
    out.workpath = p;
    bool seen = false;
    if (iszipstorefile(p, seen)) {
        const std::string archive = p + ".zip";
        out.workpath = archive;
        // A name in the ring skips the look at the disk.
        bool use = seen || fileexists(archive);
        // The first load makes the archive from the plain file, which stays as it was.
        if (!use && fileexists(p) && !write_blocked(gate_for(p))) {
            // The archive's presence afterwards decides, not zipfile's result. When it could not
            // be made, the load goes on below with the plain file.
            zipfile(p, archive, gate_for(p));
            use = fileexists(archive);
        }
        if (use) {
            const std::string name = filenamepart(p);
            const std::string folder = zipworkfolder();
            // A damaged archive says so once: trying again cannot mend its bytes. Failures
            // that may pass (a read, the work file's write) are tried again.
            // The entry is unzipped in memory: a read needs no free space on any drive.
            int damaged = ZIP_ER_OK;
            std::optional<std::string> content;
            const bool unzipped = retry_or_ask(
                unzip_retry,
                [&] {
                    const file_bytes in = read_whole_file(archive);
                    // A failed read of the archive is put into libzip's codes, so it takes the
                    // same path as a failed unzip.
                    int code = in.status == read_status::ok        ? ZIP_ER_OK
                               : in.status == read_status::missing ? ZIP_ER_OPEN
                                                                   : ZIP_ER_READ;
                    if (code == ZIP_ER_OK) {
                        content = unzipentry(in.bytes, name, code);
                        if (content) return true;
                    }
                    // True ends the retries here without meaning success. The damaged code, tested
                    // after the loop, turns it into a failure.
                    if (zipdamaged(code)) {
                        damaged = code;
                        return true;
                    }
                    reportunzipfailure(archive, name, code);
                    return false;
                },
                file_error(archive));
            if (damaged != ZIP_ER_OK && callers_saying_read_failure == 0) reportunzipfailure(archive, name, damaged);
            if (!unzipped || damaged != ZIP_ER_OK || !content) {
                // A damaged archive names its damage, so the caller's notice says what is wrong.
                out.error = damaged != ZIP_ER_OK ? archive + ": " + zipresulttext(damaged) : file_error(archive);
                // Noted under the data file's path, not the archive's, because the save functions
                // ask readrefusal with that path.
                notereadfailed(p, out.error);
                return out;
            }
            notezipstorefile(p);
            out.workpath = folder + name;
            out.ok = true;
            // The length is taken before the cut: content of 5000 bytes with a limit of 1000 gives
            // length 5000 and 1000 bytes, which is how a caller sees that something was left out.
            out.length = static_cast<std::int64_t>(content->size());
            if (content->size() > most) content->resize(most);
            out.bytes = std::move(*content);
            return out;
        }
    }
    bool copied = false;
    if (cfg.workcopyfiles) {
        out.workpath = localcopypath(p);
        if (fileexists(p)) {
            // The copy goes to the private misc folder, so it uses the gate that stays open in
            // read-only mode. If every try fails, the data file itself is read below.
            copied = retry_step(copy_retry, [&] {
                return copyfileapi(p, out.workpath, false, write_gate::always);
            });
        }
        out.made_work_file = copied;
    }
    read_into(out, copied ? out.workpath : p, most);
    return out;
}

// Content unzipped in memory leaves made_work_file false, so nothing is deleted for it.
void discard_work_file(const opened_file& opened) {
    if (opened.made_work_file) killfilewithretry(opened.workpath);
}

namespace {

// The retries of a read (`read_once`, which says how many bytes it read) and what its end
// says of the file: a read that failed stops the writes into the file; a whole read lets them
// go again only for a file its kind's reader has not found partial since (that reader records it).
file_bytes read_with_retries(std::string_view path, const std::function<file_bytes(std::int64_t& read)>& read_once) {
    file_bytes in;
    std::int64_t read = 0;
    retry_or_ask(
        file_step_retry,
        [&] {
            // Each try starts again from nothing, so bytes counted in a failed try cannot make a
            // later short read look whole.
            read = 0;
            in = read_once(read);
            return in.status != read_status::failed;
        },
        file_error(path));
    // Reading 1000 bytes of a file of 5000 is neither a failure nor a whole read, so an earlier
    // note against the file stays in force. A missing file has no content to protect and counts as
    // a success.
    if (in.status == read_status::failed) notereadfailed(path, in.error);
    else if (in.status == read_status::missing || read == in.length) notereadsucceeded(path);
    return in;
}

} // namespace

file_bytes readfileretry(std::string_view path, std::size_t most) {
    return read_with_retries(path, [&](std::int64_t& read) {
        file_bytes in = read_file_head(path, most);
        read = static_cast<std::int64_t>(in.bytes.size());
        return in;
    });
}

file_bytes readfileretry(std::string_view path, std::size_t most, std::span<char> piece,
                         const std::function<void(std::int64_t at, std::string_view bytes)>& take) {
    return read_with_retries(path, [&](std::int64_t& read) {
        return read_file_pieces(path, most, piece, [&](std::int64_t at, std::string_view bytes) {
            // The end of the latest piece is the count so far: a piece of 904 bytes at 4096 makes
            // 5000. After a failed try the pieces start over at 0, so take must be able to begin
            // again.
            read = at + static_cast<std::int64_t>(bytes.size());
            take(at, bytes);
        });
    });
}

// --- What the store holds --------------------------------------------------------------

bool datafileexists(std::string_view path) {
    const std::string p = trimvalue(path);
    bool seen = false;
    if (iszipstorefile(p, seen) && fileexists(p + ".zip")) return true;
    return fileexists(p);
}

std::optional<std::int64_t> datafilesize(std::string_view path) {
    const std::string p = trimvalue(path);
    bool seen = false;
    // The uncompressed size is given, so it can be compared with limits meant for the content.
    if (iszipstorefile(p, seen) && fileexists(p + ".zip")) return getzippedfilesize(p + ".zip");
    if (!fileexists(p)) return std::nullopt;
    return file_length(p);
}

opened_file readdatafile(std::string_view path) {
    opened_file opened = openzipstorefile(path);
    // The bytes are already in memory, so the work file can go. The result still carries its path
    // and made_work_file, which no longer show that the file exists.
    discard_work_file(opened);
    return opened;
}

// --- Saving ----------------------------------------------------------------------------

store_result writefileretry(std::string_view path, std::string_view bytes, write_gate gate,
                            const std::function<void()>& before_retry) {
    if (write_blocked(gate)) return store_result::failure(std::string(path) + ": read-only mode");
    // Lives until the return, so it spans all the tries and not just one.
    const held_file_write noted(path);
    return retry_write(
        file_step_retry, [&] { return replace_file(path, bytes, gate); }, before_retry);
}

store_result copyfileretry(std::string_view source, std::string_view target, write_gate gate) {
    if (write_blocked(gate)) return store_result::failure(std::string(target) + ": read-only mode");
    const held_file_write noted(target);
    store_result copied = retry_write(copy_retry, [&] { return copy_file_over(source, target, gate); });
    if (!copied) copied.error = "cannot copy " + std::string(source) + " to " + std::string(target) + ": " + copied.error;
    return copied;
}

std::string zipspeedupsubjustbeforeput(std::string_view path) {
    // With no work drive set, this is the same path as localcopypath gives.
    return zipworkfolder() + ucase(trimvalue(filenamepart(trimvalue(path))));
}

store_result zipspeedupsubjustafterput(std::string_view path, std::string_view workpath,
                                       write_gate gate) {
    if (write_blocked(gate)) return store_result::failure(std::string(path) + ": read-only mode");
    // Content that could not be read must not be replaced by what the caller holds instead. When
    // the store no longer has the file there is nothing to lose, and the save goes on.
    if (std::string refused = readrefusal(path); !refused.empty() && datafileexists(path))
        return store_result::failure(std::move(refused));
    const std::string archive = trimvalue(path) + ".zip";
    const held_file_write noted(path);
    // zipfile says what failed itself; its failure carries no error number, so it is not
    // tried again (a write asks no quit question: the caller says what was not saved).
    const store_result zipped = retry_write(zipback_retry, [&] {
        const bool ok = zipfile(workpath, archive, gate);
        pauseseconds(0.02f);
        return ok ? store_result{} : store_result::failure("cannot zip " + std::string(workpath) + " into " + archive);
    });
    if (!zipped) return zipped;
    // Reached only once the archive has been made, which keeps the ring's rule that a recorded
    // name has an archive.
    notezipstorefile(path);
    if (!isblank(cfg.workfolder)) killfilewithretry(workpath);
    return {};
}

store_result putzipstorefile(std::string_view path, std::string_view bytes, write_gate gate) {
    if (write_blocked(gate)) return store_result::failure(std::string(path) + ": read-only mode");
    // Asked before the work file is written, so a refused save leaves the old work file alone. The
    // step after the put asks again, for callers that use the two steps directly.
    if (std::string refused = readrefusal(path); !refused.empty() && datafileexists(path))
        return store_result::failure(std::move(refused));
    const std::string workpath = zipspeedupsubjustbeforeput(path);
    // The work file is private and takes the open gate; the caller's own gate is applied to the
    // archive in the next step.
    if (store_result written = writefileretry(workpath, bytes, write_gate::always); !written)
        return written;
    return zipspeedupsubjustafterput(path, workpath, gate);
}

// --- Lengths and stamps ----------------------------------------------------------------

std::int64_t filelenretry(std::string_view path) {
    // An empty file and one whose length could never be read both give 0, so the result cannot
    // tell them apart.
    std::int64_t length = 0;
    retry_or_ask(
        file_step_retry,
        [&] {
            auto n = file_length(path);
            if (n) length = *n;
            return n.has_value();
        },
        file_error(path));
    return length;
}

void getrecordretry(std::string_view path, int n, std::int16_t& firstcount, std::int16_t& lastcount,
                    bool checklast) {
    // Offsets within a record of 1000 bytes: the marker is at 937 and the count right after it at
    // 939, two bytes each. For n = 3 the last slot starts at 2000, its marker is at 2937 and its
    // count at 2939, so at least 2941 bytes are needed.
    constexpr std::size_t slot = 1000, marker = 937, count = 939;
    constexpr std::int16_t valid = 2468;
    pauseseconds(0.01f);
    // Only the slots that hold the stamps are needed: slot 1, and slot n when it is checked.
    const std::size_t through = static_cast<std::size_t>(checklast && n > 1 ? n : 1) * slot;
    const file_bytes in = readfileretry(path, through);
    // A missing or unreadable file leaves both counts as the caller set them, so the caller should
    // give them starting values it can recognise.
    if (in.status == read_status::ok) {
        const std::string& b = in.bytes;
        if (b.size() >= count + 2 && int16_at(b, marker) == valid) firstcount = int16_at(b, count);
        if (checklast && n >= 1) {
            const std::size_t base = (static_cast<std::size_t>(n) - 1) * slot;
            if (b.size() >= base + count + 2 && int16_at(b, base + marker) == valid)
                lastcount = int16_at(b, base + count);
        }
    }
    pauseseconds(0.01f);
}

} // namespace tlv
